#include "engine/Consultation.h"

#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"

namespace Module1 {
namespace {

// Each answer first works out everything that could be out of range (next
// question numbers, remedy numbers, sums of scores) and only then changes the
// consultation: a refused answer leaves the state exactly as it was.

// The question that Don't know moves on to must fit the step-back table.
void CheckDontKnowStep() {
  const qint64 to = CurrentQuestion + 1;
  if (to <= NoOfQuestions && to > kMaxQuestionNo) ThrowOutOfBounds("next question", to, kMaxQuestionNo + 1);
}

// Previous over a Yes takes its scores back: the question returned to and
// its remedies must fit, as when the Yes was given.
void CheckPrevious() {
  if (!bClickedYes || !MyDB) return;
  const qint64 back = PrevQs[CurrentQuestion] > 0 ? PrevQs[CurrentQuestion] : CurrentQuestion;
  for (const tUrgentSignRef& s : UrgentSigns)
    if (s->sCondition == selCondition && s->QuestionNo == back) return;  // an urgent sign scored nothing
  const kb::ResultSet question = MyDB->select(kb::S7_PreviousQuestion(selCondition, back));
  kb::ResultSet remedies = MyDB->select(kb::S10_QuestionRemediesBack(selCondition, back));
  ScoresWith(remedies, question.integer(QStringLiteral("QuestionValue")), false);
}

}  // namespace

void ChooseCondition(const QString& description) {
  selCondition = description;
  SelConditions += selCondition;
  CurrentQuestion = 1;
}

void OpenQuestions() {
  ObtainNoOfQuestions();
  ObtainQuestions();
}

Step AnswerYes() {
  NextQuestionNoFor(true);  // refused here, before any score changes
  // An urgent sign scores nothing: its advice is shown instead, and the walk
  // goes on as after any Yes.
  if (!RecordUrgentSign()) AddUpRemedies();
  GetNextQuestionNo(true);
  CurrentQuestion = NxtQNo;
  if (CurrentQuestion > NoOfQuestions || CurrentQuestion == kEndMarker) {
    ShowResults();
    return Step::QuestionsEnded;
  }
  ObtainQuestions();
  bClickedYes = true;
  return Step::ShowQuestion;
}

Step AnswerDontKnow() {
  // The branch calls keep the way back of the branch's target up to date; the
  // walk itself goes on with the next question by number.
  if (NextQuestionNoFor(true) == kEndMarker) NextQuestionNoFor(false);
  CheckDontKnowStep();
  GetNextQuestionNo(true);
  if (NxtQNo == kEndMarker) GetNextQuestionNo(false);
  const qint64 left = CurrentQuestion;
  CurrentQuestion = CurrentQuestion + 1;
  if (CurrentQuestion > NoOfQuestions) {
    ShowResults();
    return Step::QuestionsEnded;
  }
  // Previous from here returns to the question just left.
  PrevQs[CurrentQuestion] = left;
  ObtainQuestions();
  bClickedYes = false;
  return Step::ShowQuestion;
}

Step AnswerNo() {
  GetNextQuestionNo(false);
  CurrentQuestion = NxtQNo;
  // The end marker 99 ends the walk here because it exceeds NoOfQuestions.
  if (CurrentQuestion > NoOfQuestions) {
    ShowResults();
    return Step::QuestionsEnded;
  }
  ObtainQuestions();
  bClickedYes = false;
  return Step::ShowQuestion;
}

void AnswerPrevious() {
  if (CurrentQuestion != 1) {
    CheckPrevious();
    GetPreviousQuestionNo();
    if (bClickedYes && !TakeBackUrgentSign()) DeductRemedies();
  }
  ObtainQuestions();
  bClickedYes = false;
}

bool AnswerLetter(QChar letter, Step* step) {
  switch (letter.toLatin1()) {
    case 'y':
      *step = AnswerYes();
      return true;
    case 'n':
      *step = AnswerNo();
      return true;
    case 'd':
      *step = AnswerDontKnow();
      return true;
    case 'p':
      AnswerPrevious();
      *step = Step::ShowQuestion;
      return true;
    default:
      return false;
  }
}

void StartAgain() {
  SelConditions.clear();
  ClearRemScores();
  ClearPrevQs();
  for (qint64 i = 0; i <= aQuestions.lastRow(); ++i)
    for (qint64 j = 0; j <= aQuestions.lastColumn(); ++j) aQuestions(i, j).clear();
  aQuestions.resize(0, 0);
  QValues.clear();
  ClearUrgentSigns();
}

void AddCondition() {
  SelConditions += kConditionSeparator;
}

void TakeBackCondition() {
  if (!selCondition.isEmpty() && SelConditions.endsWith(selCondition)) SelConditions.chop(selCondition.size());
  // The condition answered before this choice, if any: the last name before
  // the separator that an added condition leaves at the end.
  QString before = SelConditions;
  if (before.endsWith(kConditionSeparator)) before.chop(kConditionSeparator.size());
  const qsizetype cut = before.lastIndexOf(kConditionSeparator);
  selCondition = cut < 0 ? before : before.mid(cut + kConditionSeparator.size());
}

bool TakeBackAddCondition() {
  if (!SelConditions.endsWith(kConditionSeparator)) return false;
  SelConditions.chop(kConditionSeparator.size());
  return true;
}

}  // namespace Module1
