#pragma once
// The engine shows nothing itself. Where a routine must tell the user something
// or move between windows (the "None: " message, the database messages, the
// add-condition question), it calls the installed Frontend: the windows install
// one that shows real dialogs, the command-line tools and the tests install
// their own.

#include <QString>

namespace Module1 {

enum class WindowId { Window1, Splash, wAcute, wDisclaimer, wQuestions, wResults, wChart, Information, wRemedy, RemMM };

enum class DialogButton { Action, Alternate, Cancel };

// How soon an urgent sign needs medical help.
enum class UrgentLevel { Now, Today };

class Frontend {
 public:
  virtual ~Frontend() = default;
  // A simple message box with one button.
  virtual void ShowMessage(const QString& text) = 0;
  // A modal question with the question icon, an action and an alternate
  // button; the cancel button is hidden.
  virtual DialogButton AskQuestion(const QString& message, const QString& action, const QString& alternate) = 0;
  // The advice of an urgent sign, shown at once with one OK button: a warning
  // for `Now`, information for `Today`, under the level's heading. Without an
  // override it is shown as a simple message.
  virtual void ShowUrgentAdvice(UrgentLevel level, const QString& heading, const QString& text);
  // Window flow that the engine drives: show (non-modal) and close.
  virtual void ShowWindow(WindowId window) = 0;
  virtual void CloseWindow(WindowId window) = 0;
};

// Installs the frontend (not owned); null installs one that does nothing and
// answers every question with Cancel.
void SetFrontend(Frontend* frontend);
Frontend& CurrentFrontend();

}  // namespace Module1
