#pragma once
// The engine's Frontend for the widgets application: messages and the add-condition
// question go through the dialog seam, window changes through the window registry.

#include "engine/Frontend.h"

namespace ui {

class WidgetsFrontend final : public Module1::Frontend {
 public:
  void ShowMessage(const QString& text) override;
  Module1::DialogButton AskQuestion(const QString& message, const QString& action, const QString& alternate) override;
  void ShowWindow(Module1::WindowId window) override;
  void CloseWindow(Module1::WindowId window) override;
};

}  // namespace ui
