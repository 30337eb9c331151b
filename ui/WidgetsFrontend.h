#pragma once
// The engine's Frontend for the widgets application: messages and the add-condition
// question go through the dialog seam, window changes through the window registry.

#include "engine/Frontend.h"
#include "ui/Dialogs.h"

namespace ui {

class WidgetsFrontend final : public Module1::Frontend {
 public:
  void ShowMessage(const QString& text) override;
  Module1::DialogButton AskQuestion(const QString& message, const QString& action, const QString& alternate) override;
  void ShowUrgentAdvice(Module1::UrgentLevel level, const QString& heading, const QString& text) override;
  void ShowWindow(Module1::WindowId window) override;
  void CloseWindow(Module1::WindowId window) override;
};

// The dialog that shows an urgent sign's advice: a warning for a sign that needs
// help now, information for one that needs a doctor today; the level's heading
// over the advice and one OK button.
Dialogs::Question UrgentAdviceDialog(Module1::UrgentLevel level, const QString& heading, const QString& text);

}  // namespace ui
