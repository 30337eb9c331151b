#pragma once
// What each button of the consultation does to the consultation state. The
// windows call these and render the state afterwards; the command-line tools
// and the tests call the very same functions.

#include <QString>

namespace Module1 {

// What the question window does after an answer.
enum class Step {
  ShowQuestion,    // CurrentQuestionText holds the question to show
  QuestionsEnded,  // ShowResults has run: the question window is closed
};

// The condition list's choice: records the condition and starts at question 1.
void ChooseCondition(const QString& description);

// The question window opens: the condition's last question number and question 1.
void OpenQuestions();

Step AnswerYes();
Step AnswerDontKnow();
Step AnswerNo();
// Steps back one question; a Yes given just before is taken back with it.
void AnswerPrevious();

// One answer given as a letter, as the command-line tools take them: y Yes,
// n No, d Don't know, p Previous (which always shows a question). Returns false
// for any other letter, which answers nothing.
bool AnswerLetter(QChar letter, Step* step);

// Start Again: a new, empty consultation.
void StartAgain();

// The results window's Add condition: the next condition's answers add to the scores.
void AddCondition();

// Previous on the disclaimer: takes back the name the condition list's choice
// appended, so the selected conditions read exactly as before the choice and
// selCondition names the condition answered last (empty when there is none).
void TakeBackCondition();

// Previous on the condition list: true when the list was opened to add a
// condition, whose separator is then taken back (the results show again,
// unchanged); false when no condition has been answered yet.
bool TakeBackAddCondition();

}  // namespace Module1
