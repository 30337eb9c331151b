#include "ui/WidgetsFrontend.h"

#include "ui/Dialogs.h"
#include "ui/Windows.h"

#include <QCoreApplication>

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

void WidgetsFrontend::ShowUrgentAdvice(Module1::UrgentLevel level, const QString& heading, const QString& text) {
  Dialogs::Ask(UrgentAdviceDialog(level, heading, text));
}

Dialogs::Question UrgentAdviceDialog(Module1::UrgentLevel level, const QString& heading, const QString& text) {
  Dialogs::Question q;
  q.icon = level == Module1::UrgentLevel::Now ? QMessageBox::Warning : QMessageBox::Information;
  q.heading = heading;
  q.message = text;
  // Qt's own OK, in the language of its installed translation.
  q.action = QCoreApplication::translate("QPlatformTheme", "OK");
  q.actionVisible = true;
  q.alternateVisible = false;
  q.cancelVisible = false;
  return q;
}

void WidgetsFrontend::ShowWindow(Module1::WindowId window) {
  Windows::Show(window);
}

void WidgetsFrontend::CloseWindow(Module1::WindowId window) {
  Windows::Close(window);
}

}  // namespace ui
