// Urgent signs in the engine: a Yes to one records the sign and shows its
// advice instead of scoring; Previous takes it back, Start Again clears it,
// adding a condition keeps it; a knowledge base without the UrgentSigns table
// behaves as one from before urgent signs.

#include "app/Catalogue.h"
#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "kb/Schema.h"
#include "tests/Fixture.h"

#include <QtTest>

using namespace Module1;

namespace {

// Croup: 1 (weight 2, Aconite) -> 2, an urgent sign "now" -> 3, an urgent
// sign "today" -> 4 (weight 3, Aconite and Belladonna) -> 5 (Belladonna) -> 99.
// Fever: 1 (weight 2, Belladonna) -> 2, an urgent sign "now" that ends the
// questions with its Yes.
const char* const kKb = R"sql(
INSERT INTO Remedies VALUES (1, 'Aconite', 'Aconite', '', '', ''), (2, 'Belladonna', 'Belladonna', '', '', '');
INSERT INTO Conditions VALUES ('Croup', 5), ('Fever', 2);
INSERT INTO Questions VALUES ('Croup', 1, 'Is the cough barking?', 2, 2, 0),
  ('Croup', 2, 'Is breathing hard work?', 1, 3, 0), ('Croup', 3, 'Is there a rash?', 1, 4, 4),
  ('Croup', 4, 'Is it worse at midnight?', 3, 5, 0), ('Croup', 5, 'Is the voice hoarse?', 1, 99, 0),
  ('Fever', 1, 'Is the face hot?', 2, 2, 0),
  ('Fever', 2, 'Is the child floppy?', 1, 99, 0);
INSERT INTO RemsForAQuestion VALUES ('Croup', 1, 1), ('Croup', 4, 1), ('Croup', 4, 2), ('Croup', 5, 2),
  ('Fever', 1, 2);
)sql";

// Each row is a condition, a question number, a level and the advice text. WithSigns puts it after
// kb::kUrgentSignsSql, so the rows are inserted into a table that already exists.
const char* const kSigns = R"sql(
INSERT INTO UrgentSigns VALUES ('Croup', 2, 'now', 'Hard breathing needs help. Call 112 now.'),
  ('Croup', 3, 'today', 'A rash needs a doctor today.'), ('Fever', 2, 'now', 'A floppy child needs help now.');
)sql";

// Dropping the last two parts gives the same questions and remedies with no UrgentSigns table;
// withoutTheTableNothingChanges compares the two.
QString WithSigns() {
  return QString::fromUtf8(kKb) + QString::fromUtf8(kb::kUrgentSignsSql) + QString::fromUtf8(kSigns);
}

// Each letter goes to AnswerLetter, and the step it returns is not checked. A letter that is not
// accepted fails the check and returns from this helper only.
void Answer(const QString& condition, const QString& letters) {
  ChooseCondition(condition);
  OpenQuestions();
  for (const QChar a : letters) {
    Step step;
    QVERIFY(AnswerLetter(a, &step));
  }
}

// The standing signs as "Condition question level".
QStringList Signs() {
  // Listed in UrgentSigns order, which is the order in which the signs were recorded.
  QStringList s;
  for (const tUrgentSignRef& u : UrgentSigns)
    s << QStringLiteral("%1 %2 %3").arg(u->sCondition).arg(u->QuestionNo).arg(u->Level);
  return s;
}

// The advice shown, as "level heading: text".
QStringList Advice() {
  // Every advice the recorder was shown, including advice for a sign later taken back. Any level
  // other than Now prints as "today".
  QStringList s;
  for (const auto& a : fixture::Recorder().advice)
    s << QStringLiteral("%1 %2: %3").arg(a.level == UrgentLevel::Now ? "now" : "today", a.heading, a.text);
  return s;
}

// Only Aconite (1) and Belladonna (2) exist in kKb; index 0 is never read.
QList<qint64> Scores() {
  return {RemedyScores[1], RemedyScores[2]};
}

}  // namespace

class TestUrgent : public QObject {
  Q_OBJECT
 private slots:
  void answers_data();
  void answers();
  void addingAConditionKeepsAndStartAgainClears();
  void yesThatEndsTheQuestions();
  void withoutTheTableNothingChanges_data();
  void withoutTheTableNothingChanges();
  void notice();
  void signShortText_data();
  void signShortText();
};

// Traced on kKb. With "yyyy", Yes to 1 gives Aconite 2, the Yes answers to 2 and 3 record signs
// and add nothing, and Yes to 4 adds 3 to both, giving {5, 3} with question 5 current. The
// evidence lists only the keynote questions, never the signs' questions.
void TestUrgent::answers_data() {
  QTest::addColumn<QString>("letters");
  QTest::addColumn<QStringList>("signs");
  QTest::addColumn<QStringList>("advice");
  QTest::addColumn<QList<qint64>>("scores");
  QTest::addColumn<QStringList>("evidence");
  QTest::addColumn<qint64>("question");
  const QString now = QStringLiteral("now Get help now: Hard breathing needs help. Call 112 now.");
  const QString today = QStringLiteral("today See a doctor today: A rash needs a doctor today.");
  const QStringList barking{"Is the cough barking?"};
  QTest::newRow("Yes to a sign for now") << "yy" << QStringList{"Croup 2 now"} << QStringList{now}
                                         << QList<qint64>{2, 0} << barking << qint64(3);
  QTest::newRow("Yes to both signs, then a keynote")
      << "yyyy" << QStringList{"Croup 2 now", "Croup 3 today"} << QStringList{now, today} << QList<qint64>{5, 3}
      << QStringList{"Is the cough barking?", "Is it worse at midnight?"} << qint64(5);
  QTest::newRow("No and Don't know record nothing")
      << "ynd" << QStringList() << QStringList() << QList<qint64>{2, 0} << barking << qint64(4);
  QTest::newRow("Previous takes the sign back and keeps the evidence before it")
      << "yyp" << QStringList() << QStringList{now} << QList<qint64>{2, 0} << barking << qint64(2);
  QTest::newRow("Previous over the later sign keeps the earlier one")
      << "yyyp" << QStringList{"Croup 2 now"} << QStringList{now, today} << QList<qint64>{2, 0} << barking << qint64(3);
  QTest::newRow("Yes again after Previous")
      << "yypy" << QStringList{"Croup 2 now"} << QStringList{now, now} << QList<qint64>{2, 0} << barking << qint64(3);
  QTest::newRow("Previous over a plain Yes leaves the signs")
      << "yyyyp" << QStringList{"Croup 2 now", "Croup 3 today"} << QStringList{now, today} << QList<qint64>{2, 0}
      << barking << qint64(4);
}

void TestUrgent::answers() {
  QFETCH(QString, letters);
  QFETCH(QStringList, signs);
  QFETCH(QStringList, advice);
  QFETCH(QList<qint64>, scores);
  QFETCH(QStringList, evidence);
  QFETCH(qint64, question);
  fixture::Kb kb(WithSigns());
  // Alternate is the prepared reply to the recorder's dialog. Tests that end more consultations
  // prepare one for each.
  fixture::Recorder().answers = {DialogButton::Alternate};
  Answer(QStringLiteral("Croup"), letters);
  QCOMPARE(Signs(), signs);
  QCOMPARE(Advice(), advice);
  QCOMPARE(Scores(), scores);
  QStringList texts;
  // QValues holds the answered questions that count as evidence, by their text.
  for (const tQuestionRef& q : QValues) texts << q->sQuestion;
  QCOMPARE(texts, evidence);
  QCOMPARE(CurrentQuestion, question);
  // An urgent sign is no question without remedies: no "None: " message.
  QCOMPARE(fixture::Recorder().messages, QStringList());
}

void TestUrgent::addingAConditionKeepsAndStartAgainClears() {
  fixture::Kb kb(WithSigns());
  fixture::Recorder().answers = {DialogButton::Alternate, DialogButton::Alternate};
  // "yynnn" records Croup's sign for now and ends the questions. The Fever consultation's "yn"
  // then adds Belladonna 2 while the Croup sign stays.
  Answer(QStringLiteral("Croup"), QStringLiteral("yynnn"));
  QCOMPARE(Signs(), QStringList{"Croup 2 now"});
  // The results window's Add condition.
  AddCondition();
  Answer(QStringLiteral("Fever"), QStringLiteral("yn"));
  QCOMPARE(SelConditions, QStringLiteral("Croup; Fever"));
  QCOMPARE(Signs(), QStringList{"Croup 2 now"});
  QCOMPARE(Scores(), (QList<qint64>{2, 2}));
  StartAgain();
  QCOMPARE(Signs(), QStringList());
  QCOMPARE(UrgentNoticeHeading(), QString());
}

void TestUrgent::yesThatEndsTheQuestions() {
  // The advice comes first, then the questions end as after any Yes.
  fixture::Kb kb(WithSigns());
  fixture::Recorder().answers = {DialogButton::Alternate};
  ChooseCondition(QStringLiteral("Fever"));
  OpenQuestions();
  // Yes to Fever's question 2 records a sign whose next question is 99, so this Yes ends the
  // questions and shows the advice first.
  QCOMPARE(AnswerYes(), Step::ShowQuestion);
  QCOMPARE(AnswerYes(), Step::QuestionsEnded);
  QCOMPARE(Advice(), QStringList{"now Get help now: A floppy child needs help now."});
  QCOMPARE(fixture::Recorder().questions, QStringList{Catalogue::sAddConditionQ()});
  QCOMPARE(Signs(), QStringList{"Fever 2 now"});
  // Only question 1 is evidence; the sign's question is not added to QValues.
  QCOMPARE(QValues.size(), qint64(1));
}

void TestUrgent::withoutTheTableNothingChanges_data() {
  QTest::addColumn<QString>("letters");
  QTest::newRow("every Yes") << "yyyy";
  QTest::newRow("Yes, Previous, Yes") << "yypyyy";
  QTest::newRow("Yes and No") << "yynn";
}

void TestUrgent::withoutTheTableNothingChanges() {
  // Without the table the signs' questions are ordinary questions that link no
  // remedy: their Yes leaves evidence and the "None: " message, as always; the
  // scores are those of the knowledge base with the table.
  QFETCH(QString, letters);
  // Scores are first taken with the table in a separate scope, so the first fixture::Kb is gone
  // before the second is made.
  QList<qint64> withTable;
  {
    fixture::Kb kb(WithSigns());
    fixture::Recorder().answers = {DialogButton::Alternate};
    Answer(QStringLiteral("Croup"), letters);
    withTable = Scores();
  }
  fixture::Kb kb(QString::fromUtf8(kKb));
  fixture::Recorder().answers = {DialogButton::Alternate};
  Answer(QStringLiteral("Croup"), letters);
  QCOMPARE(Scores(), withTable);
  QCOMPARE(Signs(), QStringList());
  QCOMPARE(Advice(), QStringList());
  QCOMPARE(UrgentNoticeText(), QString());
  QStringList none, evidence;
  for (const tQuestionRef& q : QValues) evidence << q->sQuestion;
  for (const QString& m : fixture::Recorder().messages) none << m;
  if (letters == QLatin1String("yynn")) {
    QCOMPARE(evidence, (QStringList{"Is the cough barking?", "Is breathing hard work?"}));
    QCOMPARE(none, QStringList{"None: select * from RemsForAQuestion where Description=\"Croup\" and QuestionNo=2;"});
  } else {
    QCOMPARE(evidence, (QStringList{"Is the cough barking?", "Is breathing hard work?", "Is there a rash?",
                                    "Is it worse at midnight?"}));
    // Questions 2 and 3 link no remedy. "yyyy" says Yes to each once, giving two messages, while
    // "yypyyy" says Yes to question 2 twice, giving three.
    QCOMPARE(none.size(), letters == QLatin1String("yyyy") ? 2 : 3);
  }
}

void TestUrgent::notice() {
  fixture::Kb kb(WithSigns());
  fixture::Recorder().answers = {DialogButton::Alternate, DialogButton::Alternate, DialogButton::Alternate};
  QCOMPARE(UrgentNoticeHeading(), QString());
  QCOMPARE(UrgentNoticeText(), QString());
  // Today's sign alone: the notice says to see a doctor today.
  Answer(QStringLiteral("Croup"), QStringLiteral("ynynn"));
  QVERIFY(!UrgentNow());
  QCOMPARE(UrgentNoticeHeading(), Catalogue::UrgentTodayHeading());
  QCOMPARE(UrgentNoticeText(),
           Catalogue::UrgentNoticeIntro() + "\n\u2022 Is there a rash?\n" + Catalogue::UrgentNoticeToday());
  // A sign for now leads; a sign reported twice is named once.
  AddCondition();
  // The second Croup consultation adds the now sign and the rash sign again; Fever's "yy" adds its
  // now sign, making four records. The notice names each question once, in the order first
  // reported.
  Answer(QStringLiteral("Croup"), QStringLiteral("yyynn"));
  AddCondition();
  Answer(QStringLiteral("Fever"), QStringLiteral("yy"));
  QCOMPARE(UrgentSigns.size(), qint64(4));
  QVERIFY(UrgentNow());
  QCOMPARE(UrgentNoticeHeading(), Catalogue::UrgentNowHeading());
  QCOMPARE(UrgentNoticeText(), Catalogue::UrgentNoticeIntro() +
                                   "\n\u2022 Is there a rash?\n\u2022 Is breathing hard work?\n\u2022 Is the child "
                                   "floppy?\n" +
                                   Catalogue::UrgentNoticeNow());
}

void TestUrgent::signShortText_data() {
  QTest::addColumn<QString>("question");
  QTest::addColumn<QString>("shortText");
  // Eighty-nine letters and a question mark make exactly 90 characters, the longest text kept
  // whole.
  const QString ninety = QString(QLatin1Char('a')).repeated(89) + QLatin1Char('?');
  QTest::newRow("a short question stays whole") << "Is there a rash?"
                                                << "Is there a rash?";
  QTest::newRow("white space is made single") << "  Is the child\n  floppy? "
                                              << "Is the child floppy?";
  QTest::newRow("90 characters stay whole") << ninety << ninety;
  QTest::newRow("a longer one is cut at a word")
      << "Is the child floppy, hard to wake, or not interested in anything around them, even a favourite toy?"
      << "Is the child floppy, hard to wake, or not interested in anything around them, even a\u2026";
  QTest::newRow("a comma before the cut is dropped")
      << "Does the child breathe fast and hard with the ribs sucked in at each breath, grunting, or flaring the "
         "nostrils?"
      << "Does the child breathe fast and hard with the ribs sucked in at each breath, grunting\u2026";
  QTest::newRow("a word longer than half the limit is cut inside")
      << QStringLiteral("Is it ") + QString(QLatin1Char('x')).repeated(100)
      << QStringLiteral("Is it ") + QString(QLatin1Char('x')).repeated(82) + QChar(0x2026);
}

void TestUrgent::signShortText() {
  QFETCH(QString, question);
  QFETCH(QString, shortText);
  QCOMPARE(UrgentSignShortText(question), shortText);
  // Every row's result must be at most 90 characters, the cut included.
  QVERIFY(UrgentSignShortText(question).size() <= 90);
}

QTEST_GUILESS_MAIN(TestUrgent)
#include "tst_urgent.moc"
