// Remedy scoring: Yes adds evidence, Previous takes the latest Yes back,
// Start Again clears the consultation.

#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "kb/Statements.h"
#include "tests/Fixture.h"

#include <QtTest>

using namespace Module1;

namespace {

// Remedies 1..9. Sore throat: question 1 (weight 3) links 4 and 9; question 2
// has no links. Cough: question 1 has the same text as Sore throat's question
// 1 and links 5; question 2 links 5 as well. Rash: a link to remedy 12, which
// does not exist.
const char* const kScoreKb = R"sql(
INSERT INTO Remedies VALUES (1, 'R1', 'R1', '', '', ''), (2, 'R2', 'R2', '', '', ''), (3, 'R3', 'R3', '', '', ''),
  (4, 'R4', 'R4', '', '', ''), (5, 'R5', 'R5', '', '', ''), (6, 'R6', 'R6', '', '', ''), (7, 'R7', 'R7', '', '', ''),
  (8, 'R8', 'R8', '', '', ''), (9, 'R9', 'R9', '', '', '');
INSERT INTO Conditions VALUES ('Sore throat', 3), ('Cough', 2), ('Rash', 1);
INSERT INTO Questions VALUES ('Sore throat', 1, 'Is it worse on swallowing?', 3, 2, 0),
  ('Sore throat', 2, 'Is the voice hoarse?', 1, 3, 0), ('Sore throat', 3, 'Is it on the left?', 2, 99, 0),
  ('Cough', 1, 'IS IT WORSE ON SWALLOWING?', 2, 2, 0), ('Cough', 2, 'Is it dry?', 4, 99, 0),
  ('Rash', 1, 'Itchy?', 1, 99, 0);
INSERT INTO RemsForAQuestion VALUES ('Sore throat', 1, 4), ('Sore throat', 1, 9), ('Sore throat', 3, 5),
  ('Cough', 1, 5), ('Cough', 2, 5), ('Rash', 1, 12);
)sql";

void Begin(const QString& condition) {
  ChooseCondition(condition);
  OpenQuestions();
}

}  // namespace

class TestScoring : public QObject {
  Q_OBJECT
 private slots:
  void yesAddsWeightAndEvidence();
  void previousAfterYesTakesItBack();
  void questionWithoutLinks();
  void twoConditionsAddUp();
  void takingBackKeepsOtherConditionsEvidence();
  void clearRemScoresLeavesSlotZero();
  void remedyOutsideTheTableIsReported();
  void startAgainClearsTheConsultation();
};

void TestScoring::yesAddsWeightAndEvidence() {
  fixture::Kb kb(QString::fromUtf8(kScoreKb));
  Begin(QStringLiteral("Sore throat"));
  AnswerYes();
  for (qint64 r = 1; r <= 9; ++r) QCOMPARE(RemedyScores[r], (r == 4 || r == 9) ? 3 : 0);
  QCOMPARE(QValues.size(), 1);
  QCOMPARE(QValues[0]->sQuestion, QStringLiteral("Is it worse on swallowing?"));
  QCOMPARE(QValues[0]->Remedy.values(), (std::vector<qint64>{4, 9}));
  QVERIFY(fixture::Recorder().messages.isEmpty());
}

void TestScoring::previousAfterYesTakesItBack() {
  fixture::Kb kb(QString::fromUtf8(kScoreKb));
  Begin(QStringLiteral("Sore throat"));
  AnswerYes();
  AnswerPrevious();
  QCOMPARE(CurrentQuestion, 1);
  for (qint64 r = 0; r <= 9; ++r) QCOMPARE(RemedyScores[r], 0);
  QCOMPARE(QValues.size(), 0);
}

void TestScoring::questionWithoutLinks() {
  fixture::Kb kb(QString::fromUtf8(kScoreKb));
  Begin(QStringLiteral("Sore throat"));
  AnswerNo();  // to question 2, which links no remedy
  AnswerYes();
  QCOMPARE(fixture::Recorder().messages,
           QStringList{"None: " + kb::S9_QuestionRemedies(QStringLiteral("Sore throat"), 2).text});
  QCOMPARE(fixture::Recorder().messages[0],
           QStringLiteral("None: select * from RemsForAQuestion where Description=\"Sore throat\" and QuestionNo=2;"));
  for (qint64 r = 0; r <= 9; ++r) QCOMPARE(RemedyScores[r], 0);
  QCOMPARE(QValues.size(), 1);
  QCOMPARE(QValues[0]->Remedy.values(), std::vector<qint64>{0});
}

void TestScoring::twoConditionsAddUp() {
  fixture::Kb kb(QString::fromUtf8(kScoreKb));
  fixture::Recorder().answers = {DialogButton::Action, DialogButton::Alternate};
  Begin(QStringLiteral("Sore throat"));
  AnswerNo();
  AnswerNo();
  QCOMPARE(AnswerYes(), Step::QuestionsEnded);  // question 3 links 5 with weight 2
  QCOMPARE(SelConditions, QStringLiteral("Sore throat; "));
  Begin(QStringLiteral("Cough"));
  QCOMPARE(SelConditions, QStringLiteral("Sore throat; Cough"));
  AnswerNo();
  QCOMPARE(AnswerYes(), Step::QuestionsEnded);  // weight 4 on remedy 5
  QCOMPARE(RemedyScores[5], 6);
  QCOMPARE(SelConditions, QStringLiteral("Sore throat; Cough"));
}

void TestScoring::takingBackKeepsOtherConditionsEvidence() {
  fixture::Kb kb(QString::fromUtf8(kScoreKb));
  fixture::Recorder().answers = {DialogButton::Action};
  Begin(QStringLiteral("Sore throat"));
  AnswerYes();  // "Is it worse on swallowing?" for 4 and 9
  AnswerNo();
  AnswerYes();  // question 3 ends the condition
  Begin(QStringLiteral("Cough"));
  AnswerYes();  // the same text in capitals, for 5
  QCOMPARE(QValues.size(), 3);
  AnswerPrevious();  // takes back Cough's question 1 only
  QCOMPARE(RemedyScores[4], 3);
  QCOMPARE(RemedyScores[9], 3);
  QCOMPARE(RemedyScores[5], 2);
  QCOMPARE(QValues.size(), 2);
  QCOMPARE(QValues[0]->sQuestion, QStringLiteral("Is it worse on swallowing?"));
  QCOMPARE(QValues[0]->Remedy.values(), (std::vector<qint64>{4, 9}));
  QCOMPARE(QValues[1]->sQuestion, QStringLiteral("Is it on the left?"));
}

void TestScoring::clearRemScoresLeavesSlotZero() {
  fixture::Kb kb(QString::fromUtf8(kScoreKb));
  for (qint64 r = 0; r <= 9; ++r) RemedyScores[r] = r * 10 - 30;
  ClearRemScores();
  QCOMPARE(RemedyScores[0], -30);
  for (qint64 r = 1; r <= 9; ++r) QCOMPARE(RemedyScores[r], 0);
}

void TestScoring::remedyOutsideTheTableIsReported() {
  fixture::Kb kb(QString::fromUtf8(kScoreKb));
  Begin(QStringLiteral("Rash"));
  QVERIFY_THROWS_EXCEPTION(OutOfBounds, AnswerYes());
  QCOMPARE(RemedyScores.lastIndex(), 9);
  for (qint64 r = 0; r <= 9; ++r) QCOMPARE(RemedyScores[r], 0);
}

void TestScoring::startAgainClearsTheConsultation() {
  fixture::Kb kb(QString::fromUtf8(kScoreKb));
  Begin(QStringLiteral("Sore throat"));
  AnswerYes();
  AnswerNo();
  GetBestRemedy();
  BuildChartTable();
  QVERIFY(aQuestions.rowCount() > 0);
  StartAgain();
  QCOMPARE(SelConditions, QString());
  for (qint64 r = 1; r <= 9; ++r) QCOMPARE(RemedyScores[r], 0);
  for (qint64 i = 1; i <= 40; ++i) QCOMPARE(PrevQs[i], 0);
  QCOMPARE(QValues.size(), 0);
  QCOMPARE(aQuestions.rowCount(), 0);
  QCOMPARE(aQuestions.columnCount(), 0);
}

QTEST_GUILESS_MAIN(TestScoring)
#include "tst_scoring.moc"
