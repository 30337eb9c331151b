// Question navigation and the answer actions: Yes, Don't know, No, Previous
// and the add-condition question at the end.

#include "app/Catalogue.h"
#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "tests/Fixture.h"

#include <QtTest>

using namespace Module1;

namespace {

// Cold: 1 -> 2; 2 Yes -> 4, No -> 5; 3 Yes -> 99 (end), No -> 4; 4 -> 5;
// 5 Yes -> 6, No -> 99; 6 Yes -> 3 (the last question by number).
// Flu: question 2's Yes leads to 45, outside the step-back table.
const char* const kNavKb = R"sql(
INSERT INTO Remedies VALUES (1, 'Aconite', 'Aconite', '', '', '');
INSERT INTO Remedies VALUES (2, 'Belladonna', 'Belladonna', '', '', '');
INSERT INTO Remedies VALUES (3, 'Pulsatilla', 'Pulsatilla', '', '', '');
INSERT INTO Conditions VALUES ('Cold', 6);
INSERT INTO Conditions VALUES ('Flu', 3);
INSERT INTO Questions VALUES ('Cold', 1, 'Q1 sudden?', 2, 2, 0);
INSERT INTO Questions VALUES ('Cold', 2, 'Q2 chilly?', 3, 4, 5);
INSERT INTO Questions VALUES ('Cold', 3, 'Q3 thirsty?', 1, 99, 4);
INSERT INTO Questions VALUES ('Cold', 4, 'Q4 runny?', 2, 5, 0);
INSERT INTO Questions VALUES ('Cold', 5, 'Q5 night?', 1, 6, 99);
INSERT INTO Questions VALUES ('Cold', 6, 'Q6 tired?', 4, 3, 0);
INSERT INTO Conditions VALUES ('Wide', 150);
INSERT INTO Questions VALUES ('Wide', 1, 'W1', 1, 99, 99);
INSERT INTO Questions VALUES ('Flu', 1, 'F1', 1, 2, 0);
INSERT INTO Questions VALUES ('Flu', 2, 'F2', 1, 45, 0);
INSERT INTO RemsForAQuestion VALUES ('Cold', 1, 1);
INSERT INTO RemsForAQuestion VALUES ('Cold', 1, 2);
INSERT INTO RemsForAQuestion VALUES ('Cold', 2, 2);
INSERT INTO RemsForAQuestion VALUES ('Cold', 2, 3);
INSERT INTO RemsForAQuestion VALUES ('Cold', 3, 1);
INSERT INTO RemsForAQuestion VALUES ('Cold', 4, 3);
INSERT INTO RemsForAQuestion VALUES ('Cold', 5, 2);
INSERT INTO RemsForAQuestion VALUES ('Cold', 6, 1);
INSERT INTO RemsForAQuestion VALUES ('Flu', 1, 1);
INSERT INTO RemsForAQuestion VALUES ('Flu', 2, 1);
)sql";

// ChooseCondition sets the condition before OpenQuestions loads its question 1, as opening()
// checks.
void Begin(const QString& condition) {
  ChooseCondition(condition);
  OpenQuestions();
}

// Skips index 0, so the list holds remedies 1 to 3 in order. Example: a Yes to Cold question 1
// (value 2, remedies 1 and 2) gives {2, 2, 0}.
QList<qint64> Scores() {
  QList<qint64> s;
  for (qint64 i = 1; i <= RemedyScores.lastIndex(); ++i) s << RemedyScores[i];
  return s;
}

}  // namespace

// The tests work on Module1's global state; each builds a fixture::Kb from kNavKb before acting.
class TestNavigation : public QObject {
  Q_OBJECT
 private slots:
  void opening();
  void nextQuestionNo_data();
  void nextQuestionNo();
  void noThenPreviousReturns();
  void endOfQuestions_data();
  void endOfQuestions();
  void endMarkerWithManyQuestions();
  void dontKnowMovesByNumber();
  void dontKnowThenPreviousReturnsToTheQuestionLeft();
  void previousOnQuestionOne();
  void onlyTheLatestYesIsTakenBack();
  void showResults_data();
  void showResults();
  void clearPrevQs();
  void nextNumberOutsideTheTableIsReported();
  void previousWithoutWayBackStays();
  void takingBackAChoice_data();
  void takingBackAChoice();
};

// Question rows are condition, number, text, value, Yes target, No target; the Conditions row's
// number becomes NoOfQuestions, 6 for Cold, and question 1's value is 2.
void TestNavigation::opening() {
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  Begin(QStringLiteral("Cold"));
  QCOMPARE(selCondition, QStringLiteral("Cold"));
  QCOMPARE(SelConditions, QStringLiteral("Cold"));
  QCOMPARE(CurrentQuestion, 1);
  QCOMPARE(NoOfQuestions, 6);
  QCOMPARE(CurrentQuestionText, QStringLiteral("Q1 sudden?"));
  QCOMPARE(CurrentQuestionValue, 2);
  QCOMPARE(bClickedYes, false);
}

// Rows follow the Cold table; a No target of 0, as on question 1, means No takes the Yes branch.
void TestNavigation::nextQuestionNo_data() {
  QTest::addColumn<qint64>("question");
  QTest::addColumn<bool>("yesPath");
  QTest::addColumn<qint64>("next");
  QTest::newRow("yes follows NextQuestionNo") << qint64(1) << true << qint64(2);
  QTest::newRow("no without a No branch follows the Yes branch") << qint64(1) << false << qint64(2);
  QTest::newRow("no with a No branch") << qint64(2) << false << qint64(5);
  QTest::newRow("yes to the end marker") << qint64(3) << true << qint64(99);
  QTest::newRow("no branch away from the end marker") << qint64(3) << false << qint64(4);
  QTest::newRow("no to the end marker") << qint64(5) << false << qint64(99);
}

// GetNextQuestionNo only computes NxtQNo and records the way back in PrevQs[next]; CurrentQuestion
// does not move.
void TestNavigation::nextQuestionNo() {
  QFETCH(qint64, question);
  QFETCH(bool, yesPath);
  QFETCH(qint64, next);
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  selCondition = QStringLiteral("Cold");
  CurrentQuestion = question;
  const CheckedArray<qint64> before = PrevQs;
  GetNextQuestionNo(yesPath);
  QCOMPARE(NxtQNo, next);
  QCOMPARE(CurrentQuestion, question);
  // For rows reaching 99 the loop, which covers entries 0 to 40, only checks that none of them
  // changed.
  for (qint64 i = 0; i <= 40; ++i) {
    if (i == next)
      QCOMPARE(PrevQs[i], question);
    else
      QCOMPARE(PrevQs[i], before[i]);
  }
}

void TestNavigation::noThenPreviousReturns() {
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  Begin(QStringLiteral("Cold"));
  QCOMPARE(AnswerYes(), Step::ShowQuestion);
  QCOMPARE(CurrentQuestion, 2);
  QCOMPARE(bClickedYes, true);
  // Question 2's No target is 5, and PrevQs[5] now holds 2, which Previous then uses.
  QCOMPARE(AnswerNo(), Step::ShowQuestion);
  QCOMPARE(CurrentQuestion, 5);
  QCOMPARE(CurrentQuestionText, QStringLiteral("Q5 night?"));
  QCOMPARE(bClickedYes, false);
  AnswerPrevious();
  QCOMPARE(CurrentQuestion, 2);
  QCOMPARE(CurrentQuestionText, QStringLiteral("Q2 chilly?"));
  QCOMPARE(CurrentQuestionValue, 3);
  // The step taken back was a No: the Yes to question 1 keeps its scores.
  QCOMPARE(Scores(), (QList<qint64>{2, 2, 0}));
  // Only question 1's answer is kept; the No to question 2 left no entry.
  QCOMPARE(QValues.size(), 1);
}

// Traces on Cold: ydy goes 1, 2, 3 by number, then Yes to 99; ynn goes 1, 2, 5, then No to 99,
// above NoOfQuestions 6; ynyyy goes 1, 2, 5, 6, back to 3 by question 6's Yes, then 99; ynyd goes
// 1, 2, 5, 6, then Don't know to 7, above 6, so the walk ends at 7.
void TestNavigation::endOfQuestions_data() {
  QTest::addColumn<QString>("answers");  // y, n, d; the last one must end the questions
  QTest::addColumn<qint64>("finalQuestion");
  QTest::newRow("yes to 99 ends") << "ydy" << qint64(99);
  QTest::newRow("no to 99 ends because it exceeds NoOfQuestions") << "ynn" << qint64(99);
  QTest::newRow("a Yes branch back to an earlier number, then 99") << "ynyyy" << qint64(99);
  QTest::newRow("don't know on the last question ends") << "ynyd" << qint64(7);
}

void TestNavigation::endOfQuestions() {
  QFETCH(QString, answers);
  QFETCH(qint64, finalQuestion);
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  Begin(QStringLiteral("Cold"));
  for (int i = 0; i < answers.size(); ++i) {
    const QChar a = answers[i];
    const Step s = a == 'y' ? AnswerYes() : a == 'n' ? AnswerNo() : AnswerDontKnow();
    const bool last = i == answers.size() - 1;
    // Every answer before the last must show another question.
    QCOMPARE(s, last ? Step::QuestionsEnded : Step::ShowQuestion);
  }
  QCOMPARE(CurrentQuestion, finalQuestion);
  // Ending the walk asks the add-condition question exactly once.
  QCOMPARE(fixture::Recorder().questions, QStringList{Catalogue::sAddConditionQ()});
}

void TestNavigation::endMarkerWithManyQuestions() {
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  // With NoOfQuestions above 99, only a Yes treats 99 as the end.
  Begin(QStringLiteral("Wide"));
  // With 150 questions, the No target 99 is an ordinary question number and is shown.
  QCOMPARE(AnswerNo(), Step::ShowQuestion);
  QCOMPARE(CurrentQuestion, 99);
  // Begin again restarts at question 1 of Wide, so the Yes is taken from W1.
  Begin(QStringLiteral("Wide"));
  QCOMPARE(AnswerYes(), Step::QuestionsEnded);
}

void TestNavigation::dontKnowMovesByNumber() {
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  Begin(QStringLiteral("Cold"));
  AnswerYes();  // at question 2, whose Yes leads to 4
  // Don't know moves to the next number, 3, not to the Yes target 4.
  QCOMPARE(AnswerDontKnow(), Step::ShowQuestion);
  QCOMPARE(CurrentQuestion, 3);
  QCOMPARE(CurrentQuestionText, QStringLiteral("Q3 thirsty?"));
  QCOMPARE(PrevQs[4], 2);  // the branch's target still learns its way back
  QCOMPARE(bClickedYes, false);
  // Question 3's Yes ends the walk: Don't know then takes the No branch's record.
  QCOMPARE(AnswerDontKnow(), Step::ShowQuestion);
  QCOMPARE(CurrentQuestion, 4);
  // Neither Don't know added anything; only question 1's Yes has scored.
  QCOMPARE(Scores(), (QList<qint64>{2, 2, 0}));
}

void TestNavigation::dontKnowThenPreviousReturnsToTheQuestionLeft() {
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  Begin(QStringLiteral("Cold"));
  AnswerYes();
  AnswerDontKnow();  // 2 -> 3 by number
  // Previous from 3 returns to 2, the question left by the Don't know, not to a Yes predecessor.
  AnswerPrevious();
  QCOMPARE(CurrentQuestion, 2);
  QCOMPARE(CurrentQuestionText, QStringLiteral("Q2 chilly?"));
  QCOMPARE(Scores(), (QList<qint64>{2, 2, 0}));
}

void TestNavigation::previousOnQuestionOne() {
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  Begin(QStringLiteral("Cold"));
  // Question 1 has no way back, so Previous stays there with no scores and no answers kept.
  AnswerPrevious();
  QCOMPARE(CurrentQuestion, 1);
  QCOMPARE(CurrentQuestionText, QStringLiteral("Q1 sudden?"));
  QCOMPARE(Scores(), (QList<qint64>{0, 0, 0}));
  QCOMPARE(QValues.size(), 0);
}

void TestNavigation::onlyTheLatestYesIsTakenBack() {
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  Begin(QStringLiteral("Cold"));
  AnswerYes();  // Q1, weight 2: remedies 1 and 2
  AnswerYes();  // Q2, weight 3: remedies 2 and 3
  QCOMPARE(CurrentQuestion, 4);
  // Question 1 adds 2 to remedies 1 and 2; question 2 adds 3 to remedies 2 and 3, giving {2, 5,
  // 3}.
  QCOMPARE(Scores(), (QList<qint64>{2, 5, 3}));
  AnswerPrevious();
  QCOMPARE(CurrentQuestion, 2);
  // Previous subtracts question 2's 3 from remedies 2 and 3.
  QCOMPARE(Scores(), (QList<qint64>{2, 2, 0}));
  AnswerPrevious();
  QCOMPARE(CurrentQuestion, 1);
  // The second Previous moves back but leaves question 1's scores, since only the most recent Yes
  // is taken back.
  QCOMPARE(Scores(), (QList<qint64>{2, 2, 0}));
  QCOMPARE(QValues.size(), 1);
  QCOMPARE(QValues[0]->sQuestion, QStringLiteral("Q1 sudden?"));
}

void TestNavigation::showResults_data() {
  QTest::addColumn<int>("button");
  QTest::addColumn<QString>("selConditions");
  QTest::addColumn<int>("next");  // window shown after wQuestions closes, -1 for none
  // Action appends the "; " separator and reopens the condition list; Alternate opens the results;
  // Cancel leaves the questions window open.
  QTest::newRow("Yes adds a condition") << int(DialogButton::Action) << "Cold; " << int(WindowId::wAcute);
  QTest::newRow("No shows the results") << int(DialogButton::Alternate) << "Cold" << int(WindowId::wResults);
  QTest::newRow("dismissed does nothing") << int(DialogButton::Cancel) << "Cold" << -1;
}

void TestNavigation::showResults() {
  QFETCH(int, button);
  QFETCH(QString, selConditions);
  QFETCH(int, next);
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  Begin(QStringLiteral("Cold"));
  AnswerYes();
  // The queued button is the answer the recorder gives to the add-condition dialog.
  fixture::Recorder().answers = {DialogButton(button)};
  ShowResults();
  QCOMPARE(SelConditions, selConditions);
  const auto& w = fixture::Recorder().windows;
  if (next < 0) {
    QVERIFY(w.empty());
  } else {
    // Entries pair a flag with a window: false with wQuestions first, then true with the window
    // that follows.
    QCOMPARE(w.size(), size_t(2));
    QVERIFY(!w[0].first);
    QCOMPARE(w[0].second, WindowId::wQuestions);
    QVERIFY(w[1].first);
    QCOMPARE(int(w[1].second), next);
  }
  // The scores gathered so far stay in every case.
  QCOMPARE(Scores(), (QList<qint64>{2, 2, 0}));
}

void TestNavigation::clearPrevQs() {
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  // Every entry 0 to 40 is made nonzero so that the reset shows.
  for (qint64 i = 0; i <= 40; ++i) PrevQs[i] = i + 1;
  ClearPrevQs();
  QCOMPARE(PrevQs[0], 1);
  // ClearPrevQs zeroes entries 1 to 40 and leaves entry 0 as it was.
  for (qint64 i = 1; i <= 40; ++i) QCOMPARE(PrevQs[i], 0);
}

void TestNavigation::nextNumberOutsideTheTableIsReported() {
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  Begin(QStringLiteral("Flu"));
  AnswerYes();
  QCOMPARE(CurrentQuestion, 2);
  // Question 2's Yes target 45 lies past the step-back table, so AnswerYes raises OutOfBounds and
  // the failed step leaves CurrentQuestion at 2.
  QVERIFY_THROWS_EXCEPTION(OutOfBounds, AnswerYes());
  QCOMPARE(CurrentQuestion, 2);
}

void TestNavigation::previousWithoutWayBackStays() {
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  selCondition = QStringLiteral("Cold");
  CurrentQuestion = 4;
  // No answer in this test recorded a way back to 4, so GetPreviousQuestionNo keeps 4 and loads
  // its text.
  GetPreviousQuestionNo();
  QCOMPARE(CurrentQuestion, 4);
  QCOMPARE(CurrentQuestionText, QStringLiteral("Q4 runny?"));
}

// The steps of the condition list and the disclaimer, as letters: c chooses
// Cold, f chooses Flu, a is Add condition, b is Previous on the disclaimer
// (takes the choice back), l is Previous on the condition list.
void TestNavigation::takingBackAChoice_data() {
  QTest::addColumn<QString>("steps");
  QTest::addColumn<QString>("selConditions");
  QTest::addColumn<QString>("selCondition");
  QTest::addColumn<bool>("backToResults");  // what the last l answered

  // Traces: cafb gives Cold, then "Cold; " by Add, then "Cold; Flu", and b returns to "Cold; "
  // with Cold chosen; a following l drops the separator to "Cold" and answers true. In cacbl, b
  // takes back the second Cold and l restores the separator-free "Cold".
  QTest::newRow("first choice taken back") << "cb"
                                           << ""
                                           << "" << false;
  QTest::newRow("first choice taken back, then another") << "cbf"
                                                         << "Flu"
                                                         << "Flu" << false;
  QTest::newRow("list Previous with nothing answered") << "cbl"
                                                       << ""
                                                       << "" << false;
  QTest::newRow("added choice taken back") << "cafb"
                                           << "Cold; "
                                           << "Cold" << false;
  QTest::newRow("added choice taken back, then another") << "cafbf"
                                                         << "Cold; Flu"
                                                         << "Flu" << false;
  QTest::newRow("list Previous returns to the results") << "cal"
                                                        << "Cold"
                                                        << "Cold" << true;
  QTest::newRow("added choice and separator taken back") << "cafbl"
                                                         << "Cold"
                                                         << "Cold" << true;
  // Taking back the third choice restores both the list with its separator and the previous
  // selCondition, Flu.
  QTest::newRow("third condition taken back") << "cafacb"
                                              << "Cold; Flu; "
                                              << "Flu" << false;
  QTest::newRow("same condition twice") << "cacbl"
                                        << "Cold"
                                        << "Cold" << true;
}

void TestNavigation::takingBackAChoice() {
  QFETCH(QString, steps);
  QFETCH(QString, selConditions);
  QFETCH(QString, selCondition);
  QFETCH(bool, backToResults);
  fixture::Kb kb(QString::fromUtf8(kNavKb));
  // Holds only what the last l returned; false when no l step is given.
  bool answered = false;
  // The steps act in order on the shared Module1 state, so each one sees the effect of those
  // before it.
  for (const QChar step : steps) {
    switch (step.toLatin1()) {
      case 'c':
        ChooseCondition(QStringLiteral("Cold"));
        break;
      case 'f':
        ChooseCondition(QStringLiteral("Flu"));
        break;
      case 'a':
        AddCondition();
        break;
      case 'b':
        TakeBackCondition();
        break;
      case 'l':
        answered = TakeBackAddCondition();
        break;
      default:
        QFAIL("unknown step");
    }
  }
  QCOMPARE(SelConditions, selConditions);
  // The qualifier is needed because the local selCondition fetched above hides Module1's global.
  QCOMPARE(Module1::selCondition, selCondition);
  QCOMPARE(answered, backToResults);
}

// The tests drive Module1 directly and need no GUI application.
QTEST_GUILESS_MAIN(TestNavigation)
#include "tst_navigation.moc"
