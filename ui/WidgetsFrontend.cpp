#include "ui/WidgetsFrontend.h"

#include "ui/Dialogs.h"
#include "ui/Windows.h"

namespace ui {

void WidgetsFrontend::ShowMessage(const QString& text) {
  Dialogs::Message(text);
}

Module1::DialogButton WidgetsFrontend::AskQuestion(const QString& message, const QString& action,
                                                   const QString& alternate) {
  Dialogs::Question q;
  q.icon = QMessageBox::Question;
  q.message = message;
  q.action = action;
  q.alternate = alternate;
  q.actionVisible = true;
  q.alternateVisible = true;
  q.cancelVisible = false;
  return Dialogs::Ask(q);
}

void WidgetsFrontend::ShowWindow(Module1::WindowId window) {
  Windows::Show(window);
}

void WidgetsFrontend::CloseWindow(Module1::WindowId window) {
  Windows::Close(window);
}

}  // namespace ui
