// pelmo-kb simulate: whole consultations through the engine's answer actions,
// on a small knowledge base and on the shipped one.

#include "kb/Database.h"
#include "kb/Schema.h"
#include "kb/Statements.h"
#include "tests/Tools.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>

namespace {

// Fever: 1 Yes -> 2, No -> 3; 2 -> 99; 3 -> 4, past the end.
// Teething: 1 -> 2; 2 Yes -> 3 (past the end), No -> 99.
// Bare: one question without remedies. Broken: question 1 leads to 45.
const char* const kKb = R"sql(
INSERT INTO Remedies VALUES (1, 'Aconite', 'Aconite', '', '', ''), (2, 'Belladonna', 'Belladonna', '', '', ''),
  (3, 'Chamomilla', 'Chamomilla', '', '', '');
INSERT INTO Conditions VALUES ('Fever', 3), ('Teething', 2), ('Bare', 1), ('Broken', 2);
INSERT INTO Questions VALUES ('Fever', 1, 'Sudden?', 2, 2, 3), ('Fever', 2, 'Red face?', 3, 99, 0),
  ('Fever', 3, 'Irritable?', 1, 4, 0), ('Teething', 1, 'Angry?', 3, 2, 0), ('Teething', 2, 'Hot gums?', 1, 3, 99),
  ('Bare', 1, 'Unlinked?', 1, 99, 0), ('Broken', 1, 'Jump?', 1, 45, 0), ('Broken', 2, 'Never?', 1, 99, 0);
INSERT INTO RemsForAQuestion VALUES ('Fever', 1, 1), ('Fever', 1, 2), ('Fever', 2, 2), ('Fever', 3, 3),
  ('Fever', 3, 1), ('Teething', 1, 3), ('Teething', 2, 2), ('Broken', 1, 1);
)sql";

// Croup: 1 (weight 2, Aconite) -> 2, an urgent sign "now" -> 3 (Chamomilla) -> 99.
const char* const kUrgentKb = R"sql(
INSERT INTO Remedies VALUES (1, 'Aconite', 'Aconite', '', '', ''), (2, 'Belladonna', 'Belladonna', '', '', ''),
  (3, 'Chamomilla', 'Chamomilla', '', '', '');
INSERT INTO Conditions VALUES ('Croup', 3);
INSERT INTO Questions VALUES ('Croup', 1, 'Barking?', 2, 2, 0), ('Croup', 2, 'Hard breathing?', 1, 3, 0),
  ('Croup', 3, 'Cross?', 1, 99, 0);
INSERT INTO RemsForAQuestion VALUES ('Croup', 1, 1), ('Croup', 3, 3);
CREATE TABLE UrgentSigns (Description TEXT, QuestionNo INTEGER, Level TEXT, Advice TEXT);
INSERT INTO UrgentSigns VALUES ('Croup', 2, 'now', 'Call 112 now.');
)sql";

// Turns alternating condition and answer strings into the tool's arguments, and the i + 1 < size
// test drops a trailing element that has no partner. For {"Fever", "yy"} it gives simulate <kb>
// --condition Fever --answers yy --json.
QStringList Args(const QString& kb, const QStringList& run, bool json = true) {
  QStringList args{"simulate", kb};
  for (int i = 0; i + 1 < run.size(); i += 2) args << "--condition" << run[i] << "--answers" << run[i + 1];
  if (json) args << "--json";
  return args;
}

// Reads standard output as one JSON document. On a parse error both streams are printed as a
// warning and an empty object comes back, so the checks that follow fail on missing keys rather
// than here.
QJsonObject Json(const tools::Result& r) {
  QJsonParseError e;
  const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8(), &e);
  if (e.error != QJsonParseError::NoError) qWarning("not JSON: %s\n%s", qPrintable(r.out), qPrintable(r.err));
  return doc.object();
}

// The shipped knowledge base read directly, to work out what a consultation
// must give without the engine.
struct Question {
  // On Yes, value is added to every linked remedy and the walk goes to next. After No it goes to
  // noNext, or to next when noNext is 0 or below.
  qint64 value, next, noNext;
  QString text;
  QList<qint64> remedies;
  QString urgent;  // the urgent sign's level, or empty
};

struct ShippedCondition {
  QString name;
  // The condition's NoOfQuestions, which is the highest question number a walk may visit.
  qint64 count;
  std::map<qint64, Question> questions;
};

// Builds one entry per condition, sorted by Description, with its questions keyed by number. The
// links and urgent levels are then filled into those entries by question number.
QList<ShippedCondition> ReadShipped(const kb::Database& db) {
  QList<ShippedCondition> conditions;
  kb::ResultSet c = db.selectSql("SELECT Description, NoOfQuestions FROM Conditions ORDER BY Description");
  for (; !c.EOF_(); c.MoveNext()) {
    ShippedCondition sc{c.text(1), c.integer(2), {}};
    // One statement binds the condition's name. Only its SQL is swapped for the link and
    // urgent-sign queries below, so all three read the same condition.
    kb::Statement s{QString(),
                    "SELECT QuestionNo, QuestionValue, NextQuestionNo, NoNextQuestionNo, TheQuestion "
                    "FROM Questions WHERE Description=?",
                    {sc.name}};
    for (kb::ResultSet q = db.select(s); !q.EOF_(); q.MoveNext())
      sc.questions[q.integer(1)] = Question{q.integer(2), q.integer(3), q.integer(4), q.text(5), {}, {}};
    s.sql = "SELECT QuestionNo, RemedyNo FROM RemsForAQuestion WHERE Description=?";
    for (kb::ResultSet l = db.select(s); !l.EOF_(); l.MoveNext()) sc.questions[l.integer(1)].remedies << l.integer(2);
    s.sql = "SELECT QuestionNo, Level FROM UrgentSigns WHERE Description=?";
    for (kb::ResultSet u = db.select(s); !u.EOF_(); u.MoveNext()) sc.questions[u.integer(1)].urgent = u.text(2);
    conditions << sc;
  }
  return conditions;
}

// Answers a condition's questions by `pick` (given the answer count so far)
// until they end; adds the scores of every Yes, and its urgent sign where it
// is one. Returns the answer letters.
template <typename Pick>
QString Walk(const ShippedCondition& c, Pick pick, std::map<qint64, qint64>& scores, QStringList& yesTexts,
             QStringList& signs) {
  QString answers;
  // The walk starts at question 1 and stops once the next number leaves 1..count, as 99 or 0 do.
  // The size check ends a circle after 41 letters, which the caller then rejects.
  qint64 q = 1;
  while (q >= 1 && q <= c.count && answers.size() <= 40) {
    const auto it = c.questions.find(q);
    if (it == c.questions.end()) break;  // the engine must then find the answers short
    const Question& row = it->second;
    const QChar a = pick(answers.size());
    answers += a;
    // A Yes to an urgent sign scores nothing and adds no chart text. The sign is kept once, as
    // "condition number level", which is the same form the test later builds from the tool's
    // urgent_signs, even when it is reached again.
    if (a == 'y' && !row.urgent.isEmpty()) {
      const QString sign = QStringLiteral("%1 %2 %3").arg(c.name).arg(q).arg(row.urgent);
      if (!signs.contains(sign)) signs << sign;
      q = row.next;
    } else if (a == 'y') {
      for (const qint64 r : row.remedies) scores[r] += row.value;
      yesTexts << row.text.toCaseFolded();
      q = row.next;
    } else {
      // No, and any other letter, follows noNext when it is positive and otherwise next. For a row
      // like Croup's question 2 (next 3, noNext 0), a No goes on to 3.
      q = row.noNext > 0 ? row.noNext : row.next;
    }
  }
  return answers;
}

}  // namespace

// m_dir keeps the small knowledge base on disk across every slot, and m_kb is its language folder,
// set once in initTestCase.
class TestKbSimulate : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void jsonOutcome();
  void consultations_data();
  void consultations();
  void noRemedyMessage();
  void urgentSigns_data();
  void urgentSigns();
  void textOutcome();
  void answersThatDoNotFit_data();
  void answersThatDoNotFit();
  void shippedKnowledgeBase_data();
  void shippedKnowledgeBase();

 private:
  QTemporaryDir m_dir;
  QString m_kb;
};

void TestKbSimulate::initTestCase() {
  m_kb = m_dir.filePath("en");
  // Writes kKb once. jsonOutcome, consultations, noRemedyMessage, textOutcome and
  // answersThatDoNotFit all read this folder, while urgentSigns writes its own.
  tools::WriteResourceFolder(m_kb, kKb, {}, {});
}

void TestKbSimulate::jsonOutcome() {
  // Fever "yy": question 1 (weight 2) gives Aconite and Belladonna 2 each, question 2 (weight 3)
  // lifts Belladonna to 5, and its next 99 ends the walk. Strongly holds since 5 > 2 + 1. The
  // three empty places keep num 0, and the chart has a name row and a score row before one row per
  // Yes.
  const tools::Result r = tools::Run(tools::kKbTool, Args(m_kb, {"Fever", "yy"}));
  QCOMPARE(r.status, 0);
  const QJsonObject expected = QJsonDocument::fromJson(R"({
    "sel_conditions": "Fever",
    "best": [{"num": 2, "name": "Belladonna", "score": 5}, {"num": 1, "name": "Aconite", "score": 2},
             {"num": 0, "name": "", "score": 0}, {"num": 0, "name": "", "score": 0}, {"num": 0, "name": "", "score": 0}],
    "strongly": true,
    "scores": {"1": 2, "2": 5},
    "chart": [["", "Belladonna", "Aconite", "", "", ""], ["", "5", "2", "", "", ""],
              ["Sudden?", "Y", "Y", "", "", ""], ["Red face?", "Y", "-", "", "", ""]],
    "messages": [],
    "urgent_signs": []})")
                                   .object();
  QCOMPARE(Json(r), expected);
}

void TestKbSimulate::consultations_data() {
  QTest::addColumn<QStringList>("run");
  QTest::addColumn<QString>("selConditions");
  QTest::addColumn<QString>("scores");
  QTest::addColumn<QString>("leading");  // num:score of the filled places
  QTest::addColumn<bool>("strongly");
  // Fever "ny": No on 1 goes to 3, whose Yes gives Chamomilla and Aconite 1 each, then 4 is past
  // the end. Teething "yy" adds 3 to Chamomilla and 1 to Belladonna. The totals are 1, 1, 4, the
  // tie lists remedy 1 before 2, and 4 > 1 + 1 makes it strong.
  QTest::newRow("two conditions add up") << QStringList{"Fever", "ny", "Teething", "yy"} << "Fever; Teething"
                                         << R"({"1": 1, "2": 1, "3": 4})"
                                         << "3:4 1:1 2:1" << true;
  // "p" withdraws question 1's Yes. The n then leads to 3, whose Yes leaves Aconite and Chamomilla
  // at 1 each, too close together for strongly.
  QTest::newRow("Previous takes the Yes back") << QStringList{"Fever", "ypny"} << "Fever"
                                               << R"({"1": 1, "3": 1})"
                                               << "1:1 3:1" << false;
  // Each d goes to the following number, 1, 2 then 3, ignoring question 2's next 99, and nothing
  // scores.
  QTest::newRow("Don't know moves on by number") << QStringList{"Fever", "ddd"} << "Fever"
                                                 << "{}"
                                                 << "" << false;
  // Yes on 1 gives Chamomilla 3, and No on 2 takes noNext 99 and ends.
  QTest::newRow("No branch to the end") << QStringList{"Teething", "yn"} << "Teething"
                                        << R"({"3": 3})"
                                        << "3:3" << false;
  // The two runs add up: Chamomilla gets 3 + 3 = 6, and Belladonna gets 1 from the first run only.
  QTest::newRow("a condition twice") << QStringList{"Teething", "yy", "Teething", "yn"} << "Teething; Teething"
                                     << R"({"2": 1, "3": 6})"
                                     << "3:6 2:1" << true;
}

void TestKbSimulate::consultations() {
  QFETCH(QStringList, run);
  QFETCH(QString, selConditions);
  QFETCH(QString, scores);
  QFETCH(QString, leading);
  QFETCH(bool, strongly);
  const tools::Result r = tools::Run(tools::kKbTool, Args(m_kb, run));
  QVERIFY2(r.status == 0, qPrintable(r.err));
  const QJsonObject o = Json(r);
  QCOMPARE(o["sel_conditions"].toString(), selConditions);
  QCOMPARE(o["scores"].toObject(), QJsonDocument::fromJson(scores.toUtf8()).object());
  QStringList places;
  // Only filled places (num above 0) enter the "num:score" list, while the next check still
  // demands all five places.
  for (const QJsonValue& b : o["best"].toArray())
    if (b["num"].toInteger() > 0)
      places << QStringLiteral("%1:%2").arg(b["num"].toInteger()).arg(b["score"].toInteger());
  QCOMPARE(places.join(' '), leading);
  QCOMPARE(o["best"].toArray().size(), 5);
  QCOMPARE(o["strongly"].toBool(), strongly);
}

void TestKbSimulate::noRemedyMessage() {
  // Bare's question links no remedy, so its Yes yields a message quoting the lookup statement and
  // no score.
  const tools::Result r = tools::Run(tools::kKbTool, Args(m_kb, {"Bare", "y"}));
  QCOMPARE(r.status, 0);
  const QJsonObject o = Json(r);
  QCOMPARE(o["messages"].toArray(),
           QJsonArray{"None: select * from RemsForAQuestion where Description=\"Bare\" and QuestionNo=1;"});
  QCOMPARE(o["scores"].toObject(), QJsonObject());
  // The record of the Yes still gets its row, under no remedy.
  QCOMPARE(o["chart"].toArray().size(), 3);
}

void TestKbSimulate::urgentSigns_data() {
  QTest::addColumn<QStringList>("run");
  QTest::addColumn<int>("signs");  // how often the sign is listed: once, however often reported
  QTest::addColumn<QString>("scores");
  // In yyy, weight 2 on question 1 gives Aconite 2, the sign on 2 scores nothing, and question 3
  // gives Chamomilla 1. The other rows reach the same scores because only question 2's answer
  // changes, and the second Croup run in the last row answers No to both scoring questions.
  QTest::newRow("Yes to the sign") << QStringList{"Croup", "yyy"} << 1 << R"({"1": 2, "3": 1})";
  QTest::newRow("No to the sign") << QStringList{"Croup", "yny"} << 0 << R"({"1": 2, "3": 1})";
  QTest::newRow("Previous takes it back") << QStringList{"Croup", "yypny"} << 0 << R"({"1": 2, "3": 1})";
  QTest::newRow("another condition keeps it, reported twice")
      << QStringList{"Croup", "yyy", "Croup", "nyn"} << 1 << R"({"1": 2, "3": 1})";
}

void TestKbSimulate::urgentSigns() {
  QFETCH(QStringList, run);
  QFETCH(int, signs);
  QFETCH(QString, scores);
  QTemporaryDir dir;
  // Each row writes a fresh kUrgentKb, which creates its own UrgentSigns table.
  tools::WriteResourceFolder(dir.filePath("en"), kUrgentKb, {}, {});
  const tools::Result r = tools::Run(tools::kKbTool, Args(dir.filePath("en"), run));
  QVERIFY2(r.status == 0, qPrintable(r.err));
  const QJsonObject o = Json(r);
  QJsonArray expected;
  for (int i = 0; i < signs; ++i)
    expected.append(QJsonObject{{"condition", "Croup"},
                                {"question_no", 2},
                                {"question", "Hard breathing?"},
                                {"level", "now"},
                                {"advice", "Call 112 now."}});
  QCOMPARE(o["urgent_signs"].toArray(), expected);
  QCOMPARE(o["scores"].toObject(), QJsonDocument::fromJson(scores.toUtf8()).object());
  // The sign is no evidence and no question without remedies.
  QCOMPARE(o["messages"].toArray(), QJsonArray());
  // Two header rows plus one for each scoring Yes, on questions 1 and 3; a Yes to the sign adds no
  // row.
  QCOMPARE(o["chart"].toArray().size(), 2 + 2);

  // The text outcome names it too.
  const tools::Result text = tools::Run(tools::kKbTool, Args(dir.filePath("en"), run, false));
  QCOMPARE(text.status, 0);
  // The block appears only when a sign was kept; with none, the text must lack it.
  QCOMPARE(text.out.contains("\nUrgent signs:\n  now: Croup, question 2: Hard breathing?\n    Call 112 now.\n"),
           signs > 0);
}

void TestKbSimulate::textOutcome() {
  const tools::Result r = tools::Run(tools::kKbTool, Args(m_kb, {"Fever", "yy"}, false));
  QCOMPARE(r.status, 0);
  for (const char* line : {"Conditions: Fever\n", "  1. Belladonna (remedy 2), score 5\n",
                           "  2. Aconite (remedy 1), score 2\n", "  3. -\n", "Strongly indicated: yes\n"})
    QVERIFY2(r.out.contains(line), qPrintable(r.out));
  // The chart row for question 2 shows Y under Belladonna and - under Aconite.
  QVERIFY2(r.out.contains(QRegularExpression(R"(\n  Red face\?\s+Y\s+-\n)")), qPrintable(r.out));
}

void TestKbSimulate::answersThatDoNotFit_data() {
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<QString>("expected");
  const QString kb = QStringLiteral("KB");  // replaced by the knowledge base
  // In Fever, question 1 leads to 2 and no letter is left for it.
  QTest::newRow("answers run out") << Args(kb, {"Fever", "y"})
                                   << "the answers for \"Fever\" ran out before its questions ended: question 2 "
                                      "(\"Red face?\") waits for an answer";
  // Question 2's next 99 ends Fever after two letters, so the third letter is surplus.
  QTest::newRow("answers go on") << Args(kb, {"Fever", "yyy"})
                                 << "the questions of \"Fever\" end after letter 2 of \"yyy\"; \"y\" is left over";
  // n then y on Fever reaches question 4, which is past the end, so the d is left over.
  QTest::newRow("first of two goes on") << Args(kb, {"Fever", "nyd", "Teething", "yy"})
                                        << "the questions of \"Fever\" end after letter 2 of \"nyd\"; \"d\" is left "
                                           "over";
  QTest::newRow("no answers") << Args(kb, {"Fever", ""}) << "the answers for \"Fever\" ran out";
  QTest::newRow("unknown condition") << Args(kb, {"Flu", "y"})
                                     << "unknown condition \"Flu\"; the conditions are: Bare, Broken, Fever, Teething";
  QTest::newRow("unknown answer") << Args(kb, {"Fever", "yx"}) << "unknown answer \"x\" for \"Fever\"";
  QTest::newRow("condition without answers")
      << QStringList{"simulate", kb, "--condition", "Fever"} << "every --condition needs its --answers";
  QTest::newRow("no condition") << QStringList{"simulate", kb} << "give at least one --condition";
  // Broken question 1's next 45 lies outside the engine's range, and the tool reports the raised
  // exception instead of a result.
  QTest::newRow("engine out of bounds")
      << Args(kb, {"Broken", "y"})
      << "the engine raised OutOfBounds (next question 45 outside 0..40) at question 1 of "
         "\"Broken\"";
  // "absent" is not replaced by the knowledge base path and names no folder.
  QTest::newRow("no knowledge base") << Args("absent", {"Fever", "y"}) << "cannot open the knowledge base";
}

void TestKbSimulate::answersThatDoNotFit() {
  QFETCH(QStringList, args);
  QFETCH(QString, expected);
  // Replaces only an argument that is exactly KB, so text that merely contains KB is left alone.
  args.replaceInStrings(QRegularExpression("^KB$"), m_kb);
  const tools::Result r = tools::Run(tools::kKbTool, args);
  // Every mismatch must go to standard error, with status 2 and nothing on standard output.
  QVERIFY2(r.err.contains(expected), qPrintable(r.err));
  QCOMPARE(r.out, QString());
  QCOMPARE(r.status, 2);
}

void TestKbSimulate::shippedKnowledgeBase_data() {
  QTest::addColumn<QString>("pattern");  // the answers, repeated as needed
  // Each pattern repeats letter by letter through a condition's walk.
  QTest::newRow("all Yes") << "y";
  QTest::newRow("all No") << "n";
  QTest::newRow("No then Yes") << "ny";
  QTest::newRow("Yes, Yes, No") << "yyn";
}

void TestKbSimulate::shippedKnowledgeBase() {
  // Every shipped condition in one consultation, answered by a pattern, worked
  // out from the tables and compared with what the engine gives.
  QFETCH(QString, pattern);
  const QString folder = tools::kShippedResources + "/en";
  if (!QFileInfo::exists(folder + "/Pelmodata.rsd")) QSKIP("no shipped English knowledge base in this build");
  const auto db = kb::Database::open(folder + "/Pelmodata.rsd");
  QVERIFY(db);
  const QList<ShippedCondition> conditions = ReadShipped(*db);
  QVERIFY(!conditions.isEmpty());

  std::map<qint64, qint64> scores;
  QStringList run, names, yesTexts, signs;
  for (const ShippedCondition& c : conditions) {
    // The answer index restarts at 0 for each condition, so "yyn" begins anew at every condition.
    const QString answers = Walk(
        c, [&](int i) { return pattern.at(i % pattern.size()); }, scores, yesTexts, signs);
    // A walk that reached 41 letters through a circle fails here with the condition's name.
    QVERIFY2(answers.size() <= 40, qPrintable(c.name));
    run << c.name << answers;
    names << c.name;
  }
  const tools::Result r = tools::Run(tools::kKbTool, Args(folder, run));
  QVERIFY2(r.status == 0, qPrintable(r.err));
  const QJsonObject o = Json(r);
  QCOMPARE(o["sel_conditions"].toString(), names.join("; "));
  QCOMPARE(o["messages"].toArray(), QJsonArray());
  QStringList reported;
  for (const QJsonValue& u : o["urgent_signs"].toArray())
    reported << QStringLiteral("%1 %2 %3")
                    .arg(u["condition"].toString())
                    .arg(u["question_no"].toInteger())
                    .arg(u["level"].toString());
  // Signs must come in the walk's order, each once across all conditions.
  QCOMPARE(reported, signs);

  QJsonObject expectedScores;
  QList<qint64> positive;
  for (const auto& [remedy, score] : scores) {
    // Zero totals are left out of expectedScores, and only positive totals compete for the leading
    // places.
    if (score != 0) expectedScores.insert(QString::number(remedy), score);
    if (score > 0) positive << score;
  }
  QCOMPARE(o["scores"].toObject(), expectedScores);

  // The leading five: the highest positive scores, best first, with their names.
  std::sort(positive.begin(), positive.end(), std::greater<qint64>());
  // Pads with zeros, or cuts, to exactly five, so empty places expect score 0; totals 7 and 4
  // become 7, 4, 0, 0, 0.
  positive.resize(5, 0);
  const QJsonArray best = o["best"].toArray();
  const QJsonArray chart = o["chart"].toArray();
  for (int k = 0; k < 5; ++k) {
    const qint64 num = best[k]["num"].toInteger();
    QCOMPARE(best[k]["score"].toInteger(), positive[k]);
    // An empty place is checked only for its zero score.
    if (num == 0) continue;
    QCOMPARE(scores[num], positive[k]);
    // The name read from Remedies must match both the best entry and the chart's column k + 1.
    const kb::ResultSet name = db->selectSql(QStringLiteral("SELECT RemName FROM Remedies WHERE RemedyNo=%1").arg(num));
    QCOMPARE(best[k]["name"].toString(), name.text(1));
    QCOMPARE(chart[0][k + 1].toString(), name.text(1));
    QCOMPARE(chart[1][k + 1].toString(), QString::number(positive[k]));
  }
  // Strong means the leader beats the second by at least 2 and the second has scored. So 5 and 3
  // pass, while 5 and 4, or 4 and 0, do not.
  QCOMPARE(o["strongly"].toBool(), positive[0] > positive[1] + 1 && positive[1] >= 1);
  // A row for every Yes; the first ones carry the distinct question texts
  // (compared without regard to case) in the order answered.
  QCOMPARE(chart.size(), 2 + yesTexts.size());
  QStringList texts;
  for (int row = 2; row < chart.size(); ++row)
    if (!chart[row][0].toString().isEmpty()) texts << chart[row][0].toString().toCaseFolded();
  yesTexts.removeDuplicates();
  QCOMPARE(texts, yesTexts);
}

QTEST_GUILESS_MAIN(TestKbSimulate)
#include "tst_kbsimulate.moc"
