/*
 * Keeps the single frontend that engine calls go through. It starts as, and falls back to, a
 * silent frontend that shows nothing and answers every question with Cancel.
 */
#include "engine/Frontend.h"

namespace Module1 {
namespace {

class SilentFrontend final : public Frontend {
 public:
  void ShowMessage(const QString&) override {}
  DialogButton AskQuestion(const QString&, const QString&, const QString&) override { return DialogButton::Cancel; }
  void ShowWindow(WindowId) override {}
  void CloseWindow(WindowId) override {}
};

SilentFrontend g_silent;
Frontend* g_frontend = &g_silent;

}  // namespace

void Frontend::ShowUrgentAdvice(UrgentLevel, const QString& heading, const QString& text) {
  ShowMessage(heading + QStringLiteral("\n\n") + text);
}

void SetFrontend(Frontend* frontend) {
  // Null restores the silent frontend, so CurrentFrontend never dereferences a null pointer.
  g_frontend = frontend ? frontend : &g_silent;
}

Frontend& CurrentFrontend() {
  return *g_frontend;
}

}  // namespace Module1
