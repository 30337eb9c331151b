// Question navigation: walking a condition's question graph.

#include "app/Catalogue.h"
#include "engine/Frontend.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"

namespace Module1 {
namespace {

kb::ResultSet Run(const kb::Statement& s) {
  if (!MyDB) return kb::ResultSet();
  return MyDB->select(s);
}

}  // namespace

void ObtainNoOfQuestions() {
  const kb::ResultSet rs = Run(kb::S8_Condition(selCondition));
  NoOfQuestions = rs.integer(QStringLiteral("NoOfQuestions"));
}

void ObtainQuestions() {
  const kb::ResultSet rs = Run(kb::S6_Question(selCondition, CurrentQuestion));
  CurrentQuestionText = rs.text(QStringLiteral("TheQuestion"));
  CurrentQuestionValue = rs.integer(QStringLiteral("QuestionValue"));
}

qint64 NextQuestionNoFor(bool yesPath) {
  const kb::ResultSet rs = Run(kb::S5_NextQuestion(selCondition, CurrentQuestion));
  const qint64 noNext = rs.integer(QStringLiteral("NoNextQuestionNo"));
  const qint64 next = !yesPath && noNext > 0 ? noNext : rs.integer(QStringLiteral("NextQuestionNo"));
  // A question number outside the step-back table (0 and below, 41 to 98; a
  // missing question row reads as 0) is refused before anything changes.
  if (next < 1 || (next > kMaxQuestionNo && next < kEndMarker))
    ThrowOutOfBounds("next question", next, kMaxQuestionNo + 1);
  return next;
}

void GetNextQuestionNo(bool yesPath) {
  NxtQNo = NextQuestionNoFor(yesPath);
  // The end marker 99 (or more) records no way back.
  if (NxtQNo < kEndMarker) PrevQs[NxtQNo] = CurrentQuestion;
}

void GetPreviousQuestionNo() {
  // A question with no recorded way back stays where it is.
  const qint64 back = PrevQs[CurrentQuestion];
  if (back > 0) CurrentQuestion = back;
  const kb::ResultSet rs = Run(kb::S7_PreviousQuestion(selCondition, CurrentQuestion));
  CurrentQuestionText = rs.text(QStringLiteral("TheQuestion"));
  CurrentQuestionValue = rs.integer(QStringLiteral("QuestionValue"));
}

void ClearPrevQs() {
  for (qint64 i = 1; i <= kMaxQuestionNo; ++i) PrevQs[i] = 0;
}

void ShowResults() {
  Frontend& ui = CurrentFrontend();
  const DialogButton b = ui.AskQuestion(Catalogue::sAddConditionQ(), Catalogue::sYes(), Catalogue::sNo());
  if (b == DialogButton::Action) {
    SelConditions += kConditionSeparator;
    ui.CloseWindow(WindowId::wQuestions);
    ui.ShowWindow(WindowId::wAcute);
  } else if (b == DialogButton::Alternate) {
    ui.CloseWindow(WindowId::wQuestions);
    ui.ShowWindow(WindowId::wResults);
  }
}

}  // namespace Module1
