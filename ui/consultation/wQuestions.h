#pragma once
// wQuestions: one question of the chosen condition at a time, with Yes, Don't know, No,
// Previous and Start Again. Each answer goes to the consultation engine; the window shows
// the question the engine moved to, or is closed by the engine when the questions end.
//
// Keyboard: the first letter of an answer's caption gives that answer (Y, D, N in
// English), Backspace is Previous.

#include "ui/Controls.h"
#include "ui/Windows.h"

class QTextEdit;

class wQuestions : public ui::Window {
  Q_OBJECT
 public:
  ui::Canvas* Canvas1 = nullptr;
  ui::Label* Label1 = nullptr;
  QTextEdit* Question = nullptr;
  ui::BevelButton* BevelButton1 = nullptr;  // Yes
  ui::BevelButton* BevelButton2 = nullptr;  // Don't know
  ui::BevelButton* BevelButton3 = nullptr;  // No
  ui::BevelButton* BevelButton4 = nullptr;  // Previous
  ui::BevelButton* BevelButton6 = nullptr;  // Start Again

  // The answer button that a typed text gives, or nullptr: the one answer (Yes, Don't
  // know, No) whose caption starts with the text's first letter, letter case ignored.
  ui::BevelButton* AnswerForKey(const QString& text) const;

 protected:
  void CreateControls() override;
  void Open() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Display();
};
