// An answer that meets a number outside its table (a next question 41 to 98 or
// below 1, a remedy beyond the score table, a score beyond the integer range)
// is refused with OutOfBounds and leaves the consultation exactly as it was.

#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "tests/Fixture.h"

#include <QtTest>
#include <limits>

using namespace Module1;

namespace {

// Remedies 1 to 3. Each condition leads to one kind of fault:
//   Far      question 1 goes on to 50 after a Yes and to 60 after a No
//   Zero     question 1 goes on to 0
//   Gap      question 2 has no row (a missing row reads as next 0)
//   Beyond   question 1 links remedy 7
//   Nought   question 1 links remedy 0, which is no remedy
//   Huge     question 1 weighs the largest integer, question 2 weighs 5: both link remedy 1
//   Sink     like Huge, below: the smallest integer and 5 taken away from it
//   Long     45 questions: Don't know on question 40 moves on to 41
const char* const kKb = R"sql(
INSERT INTO Remedies VALUES (1, 'Aconite', 'Aconite', '', '', ''), (2, 'Belladonna', 'Belladonna', '', '', ''),
  (3, 'Chamomilla', 'Chamomilla', '', '', '');
INSERT INTO Conditions VALUES ('Far', 3), ('Zero', 3), ('Gap', 3), ('Beyond', 3), ('Nought', 3), ('Huge', 3),
  ('Sink', 3), ('Long', 45);
INSERT INTO Questions VALUES ('Far', 1, 'F1', 2, 50, 60), ('Far', 2, 'F2', 1, 3, 0), ('Far', 3, 'F3', 1, 99, 0);
INSERT INTO Questions VALUES ('Zero', 1, 'Z1', 2, 0, 2), ('Zero', 2, 'Z2', 1, 3, 0), ('Zero', 3, 'Z3', 1, 99, 0);
INSERT INTO Questions VALUES ('Gap', 1, 'G1', 2, 2, 0), ('Gap', 3, 'G3', 1, 99, 0);
INSERT INTO Questions VALUES ('Beyond', 1, 'B1', 2, 2, 0), ('Beyond', 2, 'B2', 1, 3, 0), ('Beyond', 3, 'B3', 1, 99, 0);
INSERT INTO Questions VALUES ('Nought', 1, 'N1', 2, 2, 0), ('Nought', 2, 'N2', 1, 3, 0), ('Nought', 3, 'N3', 1, 99, 0);
INSERT INTO Questions VALUES ('Huge', 1, 'H1', 9223372036854775807, 2, 0), ('Huge', 2, 'H2', 5, 3, 0),
  ('Huge', 3, 'H3', 1, 99, 0);
INSERT INTO Questions VALUES ('Sink', 1, 'S1', -9223372036854775808, 2, 0), ('Sink', 2, 'S2', -5, 3, 0),
  ('Sink', 3, 'S3', 1, 99, 0);
INSERT INTO Questions VALUES ('Long', 1, 'L1', 1, 40, 0), ('Long', 40, 'L40', 1, 99, 0);
INSERT INTO RemsForAQuestion VALUES ('Far', 1, 1), ('Far', 2, 2), ('Zero', 1, 1), ('Gap', 1, 1), ('Beyond', 1, 2),
  ('Beyond', 1, 7), ('Beyond', 2, 2), ('Nought', 1, 0), ('Huge', 1, 1), ('Huge', 2, 1), ('Huge', 2, 2), ('Sink', 1, 1), ('Sink', 2, 1),
  ('Long', 1, 3), ('Long', 40, 3);
)sql";

// Everything an answer may change, as text.
QStringList State() {
  QStringList s;
  s << QStringLiteral("selCondition %1, SelConditions %2").arg(selCondition, SelConditions)
    << QStringLiteral("CurrentQuestion %1, NxtQNo %2, NoOfQuestions %3")
           .arg(CurrentQuestion)
           .arg(NxtQNo)
           .arg(NoOfQuestions)
    << QStringLiteral("question %1, weight %2, clicked Yes %3")
           .arg(CurrentQuestionText)
           .arg(CurrentQuestionValue)
           .arg(bClickedYes);
  QStringList prev, scores;
  for (const qint64 p : PrevQs) prev << QString::number(p);
  for (const qint64 r : RemedyScores) scores << QString::number(r);
  s << QStringLiteral("PrevQs ") + prev.join(',') << QStringLiteral("scores ") + scores.join(',');
  for (const tQuestionRef& q : QValues) {
    QStringList remedies;
    for (const qint64 r : q->Remedy) remedies << QString::number(r);
    s << QStringLiteral("evidence %1: %2").arg(q->sQuestion, remedies.join(','));
  }
  s << QStringLiteral("urgent signs %1").arg(UrgentSigns.size());
  return s;
}

}  // namespace

class TestRefusedAnswers : public QObject {
  Q_OBJECT
 private slots:
  void refusedAnswerChangesNothing_data();
  void refusedAnswerChangesNothing();
  void consultationGoesOnAfterARefusal();
};

void TestRefusedAnswers::refusedAnswerChangesNothing_data() {
  QTest::addColumn<QString>("condition");
  QTest::addColumn<QString>("before");  // answers given first, as letters
  QTest::addColumn<QChar>("refused");   // the answer that is refused
  QTest::newRow("Yes to a next question 41 to 98") << "Far"
                                                   << "" << QChar('y');
  QTest::newRow("No to a next question 41 to 98") << "Far"
                                                  << "" << QChar('n');
  QTest::newRow("Don't know whose branch leads to 41 to 98") << "Far"
                                                             << "" << QChar('d');
  QTest::newRow("Yes to a next question 0") << "Zero"
                                            << "" << QChar('y');
  QTest::newRow("Yes on a question without a row") << "Gap"
                                                   << "y" << QChar('y');
  QTest::newRow("No on a question without a row") << "Gap"
                                                  << "y" << QChar('n');
  QTest::newRow("Yes linking a remedy beyond the table") << "Beyond"
                                                         << "" << QChar('y');
  QTest::newRow("Yes linking remedy 0") << "Nought"
                                        << "" << QChar('y');
  QTest::newRow("Yes whose score overflows") << "Huge"
                                             << "y" << QChar('y');
  QTest::newRow("Yes whose score underflows") << "Sink"
                                              << "y" << QChar('y');
  QTest::newRow("Don't know onto question 41") << "Long"
                                               << "y" << QChar('d');
}

void TestRefusedAnswers::refusedAnswerChangesNothing() {
  QFETCH(QString, condition);
  QFETCH(QString, before);
  QFETCH(QChar, refused);
  fixture::Kb kb(QString::fromUtf8(kKb));
  ChooseCondition(condition);
  OpenQuestions();
  Step step = Step::ShowQuestion;
  for (const QChar a : before) {
    QVERIFY(AnswerLetter(a, &step));
    QCOMPARE(step, Step::ShowQuestion);
  }
  const QStringList state = State();
  const QStringList messages = fixture::Recorder().messages;
  bool raised = false;
  try {
    AnswerLetter(refused, &step);
  } catch (const OutOfBounds&) {
    raised = true;
  }
  QVERIFY(raised);
  QCOMPARE(State(), state);
  QCOMPARE(fixture::Recorder().messages, messages);
  QVERIFY(fixture::Recorder().windows.empty());
}

void TestRefusedAnswers::consultationGoesOnAfterARefusal() {
  // The refused Yes leaves question 1 on screen: its No leads on as usual.
  fixture::Kb kb(QString::fromUtf8(kKb));
  ChooseCondition(QStringLiteral("Beyond"));
  OpenQuestions();
  Step step = Step::ShowQuestion;
  QVERIFY_THROWS_EXCEPTION(OutOfBounds, AnswerLetter(QChar('y'), &step));
  QVERIFY(AnswerLetter(QChar('n'), &step));
  QCOMPARE(CurrentQuestion, qint64(2));
  QCOMPARE(CurrentQuestionText, QStringLiteral("B2"));
  QVERIFY(AnswerLetter(QChar('y'), &step));
  QCOMPARE(RemedyScores[2], qint64(1));
  QVERIFY(AnswerLetter(QChar('p'), &step));
  QCOMPARE(CurrentQuestion, qint64(2));
  QCOMPARE(RemedyScores[2], qint64(0));
  QVERIFY(QValues.isEmpty());
}

QTEST_GUILESS_MAIN(TestRefusedAnswers)
#include "tst_refusedanswers.moc"
