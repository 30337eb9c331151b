// pelmo-kbc: a small content tree compiles into a resource folder that reads
// back as written; malformed sources fail without touching what was there.

#include "kb/Database.h"
#include "kb/Schema.h"
#include "tests/Tools.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Files = QMap<QString, QByteArray>;

// The fever page fragment is kept in one constant because pagesAreCompleteUtf8Pages checks that it
// reappears unchanged between <body> and </body>. The degree sign also puts a non-ASCII character
// through the UTF-8 path.
const char* const kFeverPage = "<h1>Fever</h1>\n<p>Seek help at once for a temperature of 38 °C in a baby.</p>";

// The sources: three remedies, Fever (1 Yes -> 2, No -> 3; 2 -> 99; 3 -> 4;
// 4, an urgent sign "now", -> 5, past the end) and Teething (1 -> 2; 2 Yes ->
// 3, No -> 99; 3, an urgent sign "today", -> 99), English texts.
Files Sources() {
  Files f;
  // The order of this array fixes RemedyNo: aconite is 1, belladonna 2 and chamomilla 3, which is
  // what the Remedies, RemsForAQuestion and RemedyConditionInfo rows in roundTrip expect. The
  // "image" value names the picture under art/remedies.
  f["remedies.json"] = R"([{"key": "aconite", "image": "Aconite", "source": "plant"},
    {"key": "belladonna", "image": "Belladonna", "source": "plant"},
    {"key": "chamomilla", "image": "Chamomilla", "source": "plant"}])";
  // Question 2 has no "noNext" and question 3 gives "noNext": 0, and both come out as 0 in the
  // Questions table. Question 4 has "next": 5, one past the last question, which the compiler
  // accepts as the end.
  f["conditions/fever.json"] = R"({"id": "fever", "questions": [
    {"no": 1, "weight": 2, "next": 2, "noNext": 3, "remedies": ["aconite", "belladonna"]},
    {"no": 2, "weight": 3, "next": 99, "remedies": ["belladonna"]},
    {"no": 3, "weight": 1, "next": 4, "noNext": 0, "remedies": ["chamomilla", "aconite"]},
    {"no": 4, "weight": 1, "next": 5, "remedies": [], "urgent": "now"}]})";
  f["conditions/teething.json"] = R"({"id": "teething", "questions": [
    {"no": 1, "weight": 3, "next": 2, "remedies": ["chamomilla"]},
    {"no": 2, "weight": 1, "next": 3, "noNext": 99, "remedies": ["belladonna"]},
    {"no": 3, "weight": 1, "next": 99, "remedies": [], "urgent": "today"}]})";
  // Each key here must match a key in remedies.json, and each remedy needs all four members; the
  // "remedy text missing" row drops commonName to test that.
  f["text/en/remedies.json"] = R"({
    "aconite": {"name": "Aconite", "fullName": "Aconitum napellus", "commonName": "Monkshood", "origin": "Flowering plant"},
    "belladonna": {"name": "Belladonna", "fullName": "Atropa belladonna", "commonName": "Deadly nightshade",
                   "origin": "Whole plant"},
    "chamomilla": {"name": "Chamomilla", "fullName": "Matricaria recutita", "commonName": "German chamomile",
                   "origin": "Whole plant"}})";
  // Question texts and urgent advice are keyed by the question number as a string. The malformed
  // rows rely on the exact spacing and line breaks of this raw string, so reformatting it makes
  // their replace calls match nothing.
  f["text/en/conditions/fever.json"] = R"({"name": "Fever",
    "questions": {"1": "Did it come on suddenly?", "2": "Is the face red and hot?", "3": "Is the child cross?",
                  "4": "Is the child floppy?"},
    "info": {"aconite": "Sudden onset.", "belladonna": "Red hot face.", "chamomilla": "Cross and hot."},
    "urgent": {"4": "A floppy child needs help. Call 112 now."}})";
  f["text/en/conditions/teething.json"] = R"({"name": "Teething",
    "questions": {"1": "Does the baby want carrying?", "2": "Are the gums hot?", "3": "Is there a rash?"},
    "info": {"chamomilla": "Angry teething.", "belladonna": "Hot gums."},
    "urgent": {"3": "A rash with teething is not from the teeth. See a doctor today."}})";
  // The nine text files a language needs are remedies.json, two condition .json files, two
  // condition pages, three remedy pages and Instructions.html. The "incomplete language" messages
  // count against these nine.
  f["text/en/conditions/fever.html"] = kFeverPage;
  f["text/en/conditions/teething.html"] = "<p>Teething.</p>";
  f["text/en/remedies/aconite.html"] = "<h2>Keynotes</h2><p>Sudden.</p>";
  f["text/en/remedies/belladonna.html"] = "<p>Heat, redness, <a href=\"https://example.org/b\">more</a>.</p>";
  f["text/en/remedies/chamomilla.html"] = "<ul><li>Anger</li></ul>";
  f["text/en/Instructions.html"] = "<p>How to read the results.</p>";
  return f;
}

// The German texts: the English ones with the condition names translated.
Files German() {
  // Each text/en/ file becomes a text/de/ file; mid(8) strips the eight characters of "text/en/".
  // Only the two exact condition "name" members are replaced, so remedy names stay in English.
  const Files english = Sources();
  Files f;
  for (auto it = english.cbegin(); it != english.cend(); ++it) {
    if (!it.key().startsWith("text/en/")) continue;
    QByteArray bytes = it.value();
    bytes.replace("\"name\": \"Fever\"", "\"name\": \"Fieber\"")
        .replace("\"name\": \"Teething\"", "\"name\": \"Zahnen\"");
    f["text/de/" + it.key().mid(8)] = bytes;
  }
  return f;
}

// There are seven named pictures plus 29 scenes, 36 in all, which is the count the "wrong art
// folder" row expects. roundTrip compares copied pictures against a fresh Art(), so tools::Jpeg
// must return the same bytes on every call.
Files Art() {
  Files f;
  for (const char* p : {"conditions/fever.jpg", "conditions/teething.jpg", "remedies/Aconite.jpg",
                        "remedies/Belladonna.jpg", "remedies/Chamomilla.jpg", "Sick.jpg", "Family.jpg"})
    f[p] = tools::Jpeg(p);
  // The scenes are nicepic1.jpg to nicepic29.jpg. The compiler copies them flat into the language
  // folder; roundTrip looks for nicepic1.jpg and nicepic29.jpg there.
  for (int n = 1; n <= 29; ++n) f[QStringLiteral("scenes/nicepic%1.jpg").arg(n)] = tools::Jpeg();
  return f;
}

// Writes every entry under dir with its key as the relative path. The malformed rows call this a
// second time with a small map, to replace single files of a tree that was already written.
void WriteTree(const QString& dir, const Files& files) {
  for (auto it = files.cbegin(); it != files.cend(); ++it) tools::Write(dir, it.key(), it.value());
}

// Returns an empty array when the file cannot be opened, so a missing output file makes a
// comparison fail instead of stopping the test.
QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below `dir` with a digest of its bytes.
QMap<QString, QByteArray> Snapshot(const QString& dir) {
  QMap<QString, QByteArray> s;
  // QDir::Files without QDir::Hidden leaves out hidden entries. The ".pelmo-kbc-manifest" dot-file
  // is therefore not part of a snapshot.
  for (QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString p = it.next();
    // Keys are relative paths such as "en/Pelmodata.rsd" and values are SHA-256 digests. Two
    // snapshots compare equal only when they hold the same set of files with the same bytes.
    s[QDir(dir).relativeFilePath(p)] = QCryptographicHash::hash(Read(p), QCryptographicHash::Sha256);
  }
  return s;
}

// The rows of a statement, each as its cells joined by "|".
QStringList Rows(const kb::Database& db, const QString& sql) {
  QStringList rows;
  kb::ResultSet rs = db.selectSql(sql);
  // The cursor is walked with MoveFirst, EOF_ and MoveNext. Cells are numbered from 1 to
  // columnCount inclusive, so a three-column row such as "Fever|1|1" joins cells 1 to 3.
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
    QStringList cells;
    for (int c = 1; c <= rs.columnCount(); ++c) cells << rs.text(c);
    rows << cells.join('|');
  }
  return rows;
}

// A 40-question condition whose last question runs past the end with 41.
Files FortyQuestions() {
  // Both texts are built without trailing commas: each entry after the first starts with ",". For
  // example, q = 2 adds `,{"no": 2, "weight": 1, "next": 3, ...}` and `,"2": "Q2?"`.
  QByteArray questions, texts;
  for (int q = 1; q <= 40; ++q) {
    questions += QStringLiteral("%1{\"no\": %2, \"weight\": 1, \"next\": %3, \"remedies\": [\"aconite\"]}")
                     .arg(q > 1 ? "," : "")
                     .arg(q)
                     .arg(q + 1)
                     .toUtf8();
    texts += QStringLiteral("%1\"%2\": \"Q%2?\"").arg(q > 1 ? "," : "").arg(q).toUtf8();
  }
  // Only the long condition's files are returned; the test overlays them on Sources(), so fever
  // and teething stay valid. Question 40's "next" is 41, one past the end. This is accepted for
  // fever's 4 questions, but here it is rejected because it passes 40.
  return {{"conditions/long.json", "{\"id\": \"long\", \"questions\": [" + questions + "]}"},
          {"text/en/conditions/long.json",
           "{\"name\": \"Long\", \"questions\": {" + texts + "}, \"info\": {\"aconite\": \"Fits.\"}}"},
          {"text/en/conditions/long.html", "<p>Long.</p>"}};
}

}  // namespace

// Each slot builds its own content and art trees in a QTemporaryDir, runs the compiler process and
// checks its exit status, its messages and the files it leaves.
class TestKbCompiler : public QObject {
  Q_OBJECT
 private slots:
  void roundTrip();
  void pagesAreCompleteUtf8Pages();
  void malformedSourcesFailAndWriteNothing_data();
  void malformedSourcesFailAndWriteNothing();
  void languages();
  void renamedFilesLeaveNothingBehind();
  void missingPicturesFailAndKeepTheOutput_data();
  void missingPicturesFailAndKeepTheOutput();
  void oneErrorPerFault_data();
  void oneErrorPerFault();
  void removesOnlyItsOwnFiles();

 private:
  // Runs the compiler as `--art <art> <content> <out>` and returns its exit status and its
  // standard output and error text as a tools::Result.
  tools::Result compile(const QString& content, const QString& art, const QString& out) {
    return tools::Run(tools::kCompiler, {"--art", art, content, out});
  }
};

void TestKbCompiler::roundTrip() {
  QTemporaryDir tmp;
  WriteTree(tmp.filePath("content"), Sources());
  WriteTree(tmp.filePath("art"), Art());
  // Compiles into an output folder that does not exist yet. The expected output lists the notes
  // for de and tr before the summary for en.
  const tools::Result r = compile(tmp.filePath("content"), tmp.filePath("art"), tmp.filePath("Resources"));
  QVERIFY2(r.status == 0, qPrintable(r.err));
  // The languages without texts are named; English is compiled.
  QCOMPARE(r.out, QStringLiteral("pelmo-kbc: language \"de\" has no texts yet (no folder text/de); it is not compiled\n"
                                 "pelmo-kbc: language \"tr\" has no texts yet (no folder text/tr); it is not compiled\n"
                                 "pelmo-kbc: en: 2 conditions, 3 remedies\n"));

  QString error;
  // The database is opened from the en folder, which shows the compiler writes one folder per
  // language. On failure, error holds the reason.
  const auto db = kb::Database::open(tmp.filePath("Resources/en/Pelmodata.rsd"), &error);
  QVERIFY2(db, qPrintable(error));
  // Exactly the five tables and the urgent signs', with their columns in order and their types.
  QCOMPARE(
      Rows(*db, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"),
      QStringList({"Conditions", "Questions", "Remedies", "RemedyConditionInfo", "RemsForAQuestion", "UrgentSigns"}));
  // and the lookup indexes beside them, on the five tables only.
  QCOMPARE(Rows(*db, "SELECT tbl_name || '.' || name FROM sqlite_master WHERE type='index' ORDER BY name"),
           QStringList({"Conditions.ConditionsByDescription", "RemedyConditionInfo.InformationByRemedy",
                        "RemsForAQuestion.LinksByQuestion", "RemsForAQuestion.LinksByRemedy",
                        "Questions.QuestionsByQuestion", "Remedies.RemediesByNumber"}));
  // Compares the compiled schema with kSchemaColumns followed by kUrgentSignColumns, one
  // "Table.Column TYPE" entry per declared column.
  QStringList columns, expected;
  QList<kb::SchemaColumn> schema(std::begin(kb::kSchemaColumns), std::end(kb::kSchemaColumns));
  schema.append(QList<kb::SchemaColumn>(std::begin(kb::kUrgentSignColumns), std::end(kb::kUrgentSignColumns)));
  for (const kb::SchemaColumn& c : schema) {
    expected << QStringLiteral("%1.%2 %3").arg(c.table, c.column, c.type);
    if (!columns.isEmpty() && columns.last().startsWith(QString(c.table) + '.')) continue;
    for (const QString& row : Rows(*db, QStringLiteral("SELECT name, type FROM pragma_table_info('%1')").arg(c.table)))
      columns << QStringLiteral("%1.%2 %3").arg(c.table, row.section('|', 0, 0), row.section('|', 1, 1));
  }
  QCOMPARE(columns, expected);

  // RemedyNo is the position in remedies.json + 1.
  QCOMPARE(Rows(*db, "SELECT * FROM Remedies ORDER BY rowid"),
           QStringList({"1|Aconite|Aconite|Monkshood|Aconitum napellus|Flowering plant",
                        "2|Belladonna|Belladonna|Deadly nightshade|Atropa belladonna|Whole plant",
                        "3|Chamomilla|Chamomilla|German chamomile|Matricaria recutita|Whole plant"}));
  // NoOfQuestions is the highest question number; the description is the English name.
  QCOMPARE(Rows(*db, "SELECT * FROM Conditions ORDER BY rowid"), QStringList({"Fever|4", "Teething|3"}));
  // The cells are condition, question number, text, weight, next and noNext. Missing or zero
  // noNext becomes 0, and Teething 2 keeps its explicit 99.
  QCOMPARE(Rows(*db, "SELECT * FROM Questions ORDER BY rowid"),
           QStringList({"Fever|1|Did it come on suddenly?|2|2|3", "Fever|2|Is the face red and hot?|3|99|0",
                        "Fever|3|Is the child cross?|1|4|0", "Fever|4|Is the child floppy?|1|5|0",
                        "Teething|1|Does the baby want carrying?|3|2|0", "Teething|2|Are the gums hot?|1|3|99",
                        "Teething|3|Is there a rash?|1|99|0"}));
  // Links keep the order of each "remedies" list: Fever 3 lists chamomilla then aconite, giving 3
  // then 1. The urgent questions, Fever 4 and Teething 3, have no rows.
  QCOMPARE(
      Rows(*db, "SELECT * FROM RemsForAQuestion ORDER BY rowid"),
      QStringList({"Fever|1|1", "Fever|1|2", "Fever|2|2", "Fever|3|3", "Fever|3|1", "Teething|1|3", "Teething|2|2"}));
  // Each row holds a condition, a RemedyNo and the info text. Teething gives chamomilla (3) before
  // belladonna (2), and the rows keep that order rather than sorting by number.
  QCOMPARE(Rows(*db, "SELECT * FROM RemedyConditionInfo ORDER BY rowid"),
           QStringList({"Fever|1|Sudden onset.", "Fever|2|Red hot face.", "Fever|3|Cross and hot.",
                        "Teething|3|Angry teething.", "Teething|2|Hot gums."}));
  // An urgent sign links no remedy; its level and advice are in UrgentSigns.
  QCOMPARE(Rows(*db, "SELECT * FROM UrgentSigns ORDER BY rowid"),
           QStringList({"Fever|4|now|A floppy child needs help. Call 112 now.",
                        "Teething|3|today|A rash with teething is not from the teeth. See a doctor today."}));
  // Integers are stored as integers.
  QCOMPARE(Rows(*db,
                "SELECT DISTINCT typeof(QuestionNo), typeof(NextQuestionNo), typeof(NoNextQuestionNo) "
                "FROM Questions"),
           QStringList({"integer|integer|integer"}));

  // Pictures are copied under the language's names, beside the pages.
  const QString en = tmp.filePath("Resources/en/");
  // A condition picture is renamed from its id to the condition's name in this language (fever.jpg
  // becomes Fever.jpg). A remedy picture keeps its "image" name.
  QCOMPARE(Read(en + "CondImages/Fever.jpg"), Art()["conditions/fever.jpg"]);
  QCOMPARE(Read(en + "RemImages/Chamomilla.jpg"), Art()["remedies/Chamomilla.jpg"]);
  QCOMPARE(Read(en + "Sick.jpg"), Art()["Sick.jpg"]);
  QCOMPARE(Read(en + "Family.jpg"), Art()["Family.jpg"]);
  QStringList files = Snapshot(en).keys();
  // 1 database + 1 Instructions.htm + 2 conditions × (page and picture) + 3 remedies × (page and
  // picture) + Sick and Family + 29 scenes = 43. The manifest is hidden, so it is not counted.
  // languages expects the same 43 when the German folder is removed.
  QCOMPARE(files.size(), 1 + 1 + 2 * 2 + 3 * 2 + 2 + 29);
  for (const char* f : {"Pelmodata.rsd", "Instructions.htm", "CondRTF/Teething.htm", "RemRTF/Aconite.htm",
                        "nicepic1.jpg", "nicepic29.jpg"})
    QVERIFY2(files.contains(f), f);

  // And the result satisfies the checker.
  const tools::Result check = tools::Run(tools::kKbTool, {"check", tmp.filePath("Resources/en")});
  // The kbtool checker reads the compiled folder independently. Its output is shown when it fails.
  QVERIFY2(check.status == 0, qPrintable(check.out));
}

// A condition page is wrapped into a whole HTML document: the language goes in the html tag, the
// condition name in the title, and a UTF-8 charset meta tag is added.
void TestKbCompiler::pagesAreCompleteUtf8Pages() {
  QTemporaryDir tmp;
  WriteTree(tmp.filePath("content"), Sources());
  WriteTree(tmp.filePath("art"), Art());
  QCOMPARE(compile(tmp.filePath("content"), tmp.filePath("art"), tmp.filePath("out")).status, 0);
  const QString page = QString::fromUtf8(Read(tmp.filePath("out/en/CondRTF/Fever.htm")));
  QVERIFY(page.startsWith("<!DOCTYPE html>\n<html lang=\"en\">"));
  QVERIFY(page.contains("<meta charset=\"utf-8\">"));
  QVERIFY(page.contains("<title>Fever</title>"));
  QVERIFY(page.contains("<style type=\"text/css\">"));
  QVERIFY(page.contains("<body>\n" + QString::fromUtf8(kFeverPage) + "\n</body>"));
  QVERIFY(page.endsWith("</html>\n"));
  // Every page shares the one style sheet.
  const auto style = [](const QString& p) { return p.section("<style", 1).section("</style>", 0, 0); };
  QCOMPARE(style(QString::fromUtf8(Read(tmp.filePath("out/en/RemRTF/Belladonna.htm")))), style(page));
  QCOMPARE(style(QString::fromUtf8(Read(tmp.filePath("out/en/Instructions.htm")))), style(page));
}

// Each row gives files to overlay on a compiled tree and a part of the error message that must
// follow. The replaced lambda takes its bytes by value, so fever and feverText stay unchanged from
// row to row.
void TestKbCompiler::malformedSourcesFailAndWriteNothing_data() {
  QTest::addColumn<Files>("change");
  QTest::addColumn<QString>("expected");
  const QByteArray fever = Sources()["conditions/fever.json"];
  const QByteArray feverText = Sources()["text/en/conditions/fever.json"];
  auto replaced = [](QByteArray bytes, const char* from, const char* to) { return bytes.replace(from, to); };

  QTest::newRow("JSON syntax") << Files{{"conditions/fever.json", replaced(fever, "\"weight\": 3,", "\"weight\": 3")}}
                               << "conditions/fever.json: line 3, column";
  QTest::newRow("misspelt member") << Files{{"conditions/fever.json", replaced(fever, "noNext\": 3", "nonext\": 3")}}
                                   << "conditions/fever.json: question entry 1: unknown member \"nonext\"";
  // The four entries are now numbered 1, 7, 3 and 4. The message still expects 1 to 4 and names 2
  // as the first gap.
  QTest::newRow("gap in the numbers") << Files{{"conditions/fever.json", replaced(fever, "\"no\": 2", "\"no\": 7")}}
                                      << "questions must be numbered 1 to 4 without gaps; 2 is missing";
  QTest::newRow("number twice") << Files{{"conditions/fever.json", replaced(fever, "\"no\": 2", "\"no\": 1")}}
                                << "question number 1 is used twice";
  // A next value may be a question of the condition (1..4), 99 or 5, which is one past the four
  // questions. 45 is none of these.
  QTest::newRow("next out of range") << Files{{"conditions/fever.json",
                                               replaced(fever, "\"next\": 99", "\"next\": 45")}}
                                     << "conditions/fever.json: question 2: next 45 is neither a question of this "
                                        "condition (1..4), 99 nor 5";
  QTest::newRow("noNext out of range") << Files{{"conditions/fever.json",
                                                 replaced(fever, "\"noNext\": 3", "\"noNext\": -2")}}
                                       << "question 1: noNext -2 is neither a question";
  QTest::newRow("next 41 after 40 questions") << FortyQuestions()
                                              << "conditions/long.json: question 40: next 41 lies outside the "
                                                 "step-back table (questions go up to 40); end with 99";
  // Question 3 pointing to 1 is at or below its own number, which would loop back. Question 1's
  // noNext of 1 below is the same fault on the No branch.
  QTest::newRow("step back") << Files{{"conditions/fever.json", replaced(fever, "\"next\": 4", "\"next\": 1")}}
                             << "fever.json: question 3: next 1 steps back (at or below the question's own number 3)";
  QTest::newRow("No steps back") << Files{{"conditions/fever.json", replaced(fever, "\"noNext\": 3", "\"noNext\": 1")}}
                                 << "fever.json: question 1: noNext 1 steps back";
  QTest::newRow("an incomplete language")
      << Files{{"text/de/remedies.json", German()["text/de/remedies.json"]}}
      << "text/de: the language is incomplete: 8 of its 9 text files are missing (first: text/de/Instructions.html)";
  QTest::newRow("weight") << Files{{"conditions/fever.json", replaced(fever, "\"weight\": 3", "\"weight\": 4")}}
                          << "weight 4 must be 1, 2 or 3";
  QTest::newRow("weight not a whole number")
      << Files{{"conditions/fever.json", replaced(fever, "\"weight\": 3", "\"weight\": 2.5")}}
      << "question entry 2: \"weight\" must be a whole number";
  QTest::newRow("unknown remedy") << Files{{"conditions/fever.json",
                                            replaced(fever, "[\"belladonna\"]", "[\"arnica\"]")}}
                                  << "remedy \"arnica\" is not in remedies.json";
  QTest::newRow("question without remedies")
      << Files{{"conditions/fever.json", replaced(fever, "[\"belladonna\"]", "[]")}}
      << "\"remedies\" must list at least one remedy";
  // Urgent signs.
  const QByteArray teething = Sources()["conditions/teething.json"];
  const QByteArray teethingText = Sources()["text/en/conditions/teething.json"];
  QTest::newRow("urgent sign with a remedy")
      << Files{{"conditions/fever.json",
                replaced(fever, "\"remedies\": [], \"urgent\"", "\"remedies\": [\"aconite\"], \"urgent\"")}}
      << "fever.json: question entry 4: an urgent sign links no remedy: \"remedies\" must be []";
  QTest::newRow("unknown urgent level") << Files{{"conditions/teething.json",
                                                  replaced(teething, "\"today\"", "\"soon\"")}}
                                        << "teething.json: question entry 3: \"urgent\" must be \"now\" or \"today\"";
  QTest::newRow("urgent level not a text")
      << Files{{"conditions/teething.json", replaced(teething, "\"today\"", "true")}}
      << "teething.json: question entry 3: \"urgent\" must be \"now\" or \"today\"";
  // An urgent sign's weight must be 1; question 4 is given 3 instead.
  QTest::newRow("urgent sign with a weight")
      << Files{{"conditions/fever.json", replaced(fever, "\"weight\": 1, \"next\": 5", "\"weight\": 3, \"next\": 5")}}
      << "fever.json: question entry 4: an urgent sign has the weight 1";
  // Removing the only member leaves `"urgent": {}`, so question 3, an urgent sign, has no advice.
  QTest::newRow("advice missing")
      << Files{{"text/en/conditions/teething.json",
                replaced(teethingText, "\"3\": \"A rash with teething is not from the teeth. See a doctor today.\"",
                         "")}}
      << "text/en/conditions/teething.json: urgent: \"3\" is missing";
  // The pattern includes the comma, newline and four spaces of the raw string, so the member is
  // removed together with its separator and the JSON stays valid.
  QTest::newRow("advice member missing")
      << Files{{"text/en/conditions/fever.json",
                replaced(feverText, ",\n    \"urgent\": {\"4\": \"A floppy child needs help. Call 112 now.\"}", "")}}
      << "text/en/conditions/fever.json: \"urgent\" is missing";
  // Advice made only of a space counts as empty.
  QTest::newRow("advice empty") << Files{{"text/en/conditions/fever.json",
                                          replaced(feverText, "A floppy child needs help. Call 112 now.", " ")}}
                                << "text/en/conditions/fever.json: urgent: the advice for question 4 is empty";
  QTest::newRow("advice for a question that is no urgent sign")
      << Files{{"text/en/conditions/fever.json", replaced(feverText, "\"urgent\": {", "\"urgent\": {\"2\": \"Go.\", ")}}
      << "text/en/conditions/fever.json: urgent: unknown member \"2\"";
  QTest::newRow("id other than the file name")
      << Files{{"conditions/fever.json", replaced(fever, "\"id\": \"fever\"", "\"id\": \"flu\"")}}
      << "\"id\" must be \"fever\", the file's name";
  QTest::newRow("remedy picture name") << Files{{"remedies.json",
                                                 replaced(Sources()["remedies.json"], "\"Aconite\"", "\"Aco.nite\"")}}
                                       << "image \"Aco.nite\" must be letters and digits only";
  QTest::newRow("remedy key twice") << Files{{"remedies.json",
                                              replaced(Sources()["remedies.json"], "\"chamomilla\"", "\"aconite\"")}}
                                    << "key \"aconite\" is used twice";
  QTest::newRow("condition name with a slash")
      << Files{{"text/en/conditions/fever.json", replaced(feverText, "\"Fever\"", "\"Fever/flu\"")}}
      << "name \"Fever/flu\" must not hold / \\ \" or control characters";
  QTest::newRow("condition name with a leading dot")
      << Files{{"text/en/conditions/fever.json", replaced(feverText, "\"Fever\"", "\".Fever\"")}}
      << "name \".Fever\" must not hold";
  QTest::newRow("condition name too long")
      << Files{{"text/en/conditions/fever.json", replaced(feverText, "\"Fever\"", "\"Fever with a long name\"")}}
      << "name \"Fever with a long name\" is longer than 20 characters";
  // Fever is renamed "teething" in lower case, and the clash with Teething's name is still found,
  // so names are compared without regard to case.
  QTest::newRow("two conditions of one name")
      << Files{{"text/en/conditions/fever.json", replaced(feverText, "\"Fever\"", "\"teething\"")}}
      << "name \"Teething\" is also the name of condition \"fever\"";
  QTest::newRow("question text missing") << Files{{"text/en/conditions/fever.json",
                                                   replaced(feverText, "\"2\": \"Is the face red and hot?\", ", "")}}
                                         << "text/en/conditions/fever.json: questions: \"2\" is missing";
  // 151 characters is one over the 150-character limit the message names.
  QTest::newRow("question text too long")
      << Files{{"text/en/conditions/fever.json",
                replaced(feverText, "Is the child cross?", QByteArray(151, 'x').constData())}}
      << "question 3: the question is longer than 150 characters";
  // Swapping chamomilla's entry for an unknown "x" keeps the JSON valid; only the missing
  // chamomilla message is checked.
  QTest::newRow("information missing") << Files{{"text/en/conditions/fever.json",
                                                 replaced(feverText, "\"chamomilla\": \"Cross and hot.\"",
                                                          "\"x\": \"\"")}}
                                       << "fever.json: info: \"chamomilla\" is missing";
  QTest::newRow("information for an unlinked remedy")
      << Files{{"text/en/conditions/teething.json", replaced(Sources()["text/en/conditions/teething.json"],
                                                             "\"info\": {", "\"info\": {\"aconite\": \"No.\", ")}}
      << "teething.json: info: unknown member \"aconite\"";
  QTest::newRow("remedy text missing") << Files{{"text/en/remedies.json",
                                                 replaced(Sources()["text/en/remedies.json"],
                                                          "\"commonName\": \"Monkshood\", ", "")}}
                                       << "text/en/remedies.json: aconite: \"commonName\" is missing";
  // Line numbers count within the fragment: the script sits on its second line.
  QTest::newRow("script in a page") << Files{{"text/en/remedies/aconite.html", "<p>x</p>\n<script>alert(1)</script>"}}
                                    << "aconite.html: line 2: \"<script\" is not allowed in a page fragment";
  QTest::newRow("style attribute") << Files{{"text/en/Instructions.html", "<p style=\"color:red\">x</p>"}}
                                   << "Instructions.html: line 1: \"style=\" is not allowed";
  QTest::newRow("picture in a page") << Files{{"text/en/conditions/fever.html", "<p><img src=\"x.png\"></p>"}}
                                     << "fever.html: line 1: \"<img\" is not allowed";
  QTest::newRow("link that is no web address") << Files{{"text/en/Instructions.html", "<a href=\"other.htm\">x</a>"}}
                                               << "link \"other.htm\" is not a web address";
  QTest::newRow("empty page") << Files{{"text/en/remedies/chamomilla.html", "  \n"}} << "chamomilla.html: is empty";
  // A lone 0xE9 byte followed by "<" is not a valid UTF-8 sequence, so decoding the page fails.
  QTest::newRow("not UTF-8") << Files{{"text/en/remedies/aconite.html", "<p>caf\xE9</p>"}}
                             << "aconite.html: is not valid UTF-8";
  QTest::newRow("text of no condition") << Files{{"text/en/conditions/flu.json", "{}"}}
                                        << "text/en/conditions/flu.json: belongs to no condition";
  QTest::newRow("not a language folder") << Files{{"text/english/remedies.json", "{}"}}
                                         << "text/english: is not a two-letter language folder";
}

// Compiles the valid sources first so there is output to protect, then overlays the faulty files
// and compiles again. The run must fail with status 1, print the specific error and the summary
// line, and leave every visible output file byte for byte as it was.
void TestKbCompiler::malformedSourcesFailAndWriteNothing() {
  QFETCH(Files, change);
  QFETCH(QString, expected);
  QTemporaryDir tmp;
  WriteTree(tmp.filePath("content"), Sources());
  WriteTree(tmp.filePath("art"), Art());
  const QString out = tmp.filePath("Resources");
  QCOMPARE(compile(tmp.filePath("content"), tmp.filePath("art"), out).status, 0);
  const QMap<QString, QByteArray> before = Snapshot(out);

  WriteTree(tmp.filePath("content"), change);
  const tools::Result r = compile(tmp.filePath("content"), tmp.filePath("art"), out);
  QVERIFY2(r.err.contains(expected), qPrintable(r.err));
  QVERIFY2(r.err.contains("error(s) in the sources; nothing was written"), qPrintable(r.err));
  QCOMPARE(r.status, 1);
  QCOMPARE(Snapshot(out), before);
}

// Takes German through the states of having no texts, having all of them, missing one and having
// them removed.
void TestKbCompiler::languages() {
  QTemporaryDir tmp;
  const QString content = tmp.filePath("content"), art = tmp.filePath("art"), out = tmp.filePath("Resources");
  WriteTree(content, Sources());
  WriteTree(art, Art());

  // A language with no texts at all is not compiled, with a note.
  tools::Result r = compile(content, art, out);
  QCOMPARE(r.status, 0);
  QVERIFY2(r.out.contains("language \"de\" has no texts yet (no folder text/de); it is not compiled"),
           qPrintable(r.out));
  QVERIFY(!QFileInfo::exists(out + "/de"));

  // Complete, it gets its own folder, with the German names on its condition files.
  WriteTree(content, German());
  r = compile(content, art, out);
  QCOMPARE(r.status, 0);
  // Summaries come de before en. endsWith is used because earlier lines may hold other notes, such
  // as the one for tr.
  QVERIFY2(r.out.endsWith("pelmo-kbc: de: 2 conditions, 3 remedies\npelmo-kbc: en: 2 conditions, 3 remedies\n"),
           qPrintable(r.out));
  QVERIFY(QFileInfo::exists(out + "/de/CondRTF/Zahnen.htm"));
  QCOMPARE(Read(out + "/de/CondImages/Fieber.jpg"), Art()["conditions/fever.jpg"]);
  QVERIFY(Read(out + "/de/CondRTF/Fieber.htm").contains("<html lang=\"de\">"));
  const tools::Result check = tools::Run(tools::kKbTool, {"check", out + "/de"});
  QVERIFY2(check.status == 0, qPrintable(check.out));
  QVERIFY2(check.out.contains("de (2 conditions"), qPrintable(check.out));

  // One text file missing: an error, and the German folder stays as it was.
  const QMap<QString, QByteArray> before = Snapshot(out);
  // Removing one page makes the language incomplete again: 1 of 9 missing. The whole run then
  // fails, and the German folder written by the previous run must stay.
  QVERIFY(QFile::remove(content + "/text/de/conditions/teething.html"));
  r = compile(content, art, out);
  QCOMPARE(r.status, 1);
  QVERIFY2(r.err.contains("text/de: the language is incomplete: 1 of its 9 text files are missing (first: "
                          "text/de/conditions/teething.html)"),
           qPrintable(r.err));
  QCOMPARE(Snapshot(out), before);

  // Its texts removed altogether, the files that the compiler wrote for it go.
  QVERIFY(QDir(content + "/text/de").removeRecursively());
  r = compile(content, art, out);
  QCOMPARE(r.status, 0);
  // The 43 files are a whole language folder as counted in roundTrip. The compiler removes them
  // because an earlier run wrote them, and en is kept.
  QVERIFY2(r.out.contains("removed 43 file(s) that an earlier run wrote"), qPrintable(r.out));
  QVERIFY(!QFileInfo::exists(out + "/de"));
  QVERIFY(QFileInfo::exists(out + "/en/Pelmodata.rsd"));
}

void TestKbCompiler::missingPicturesFailAndKeepTheOutput_data() {
  // "no-art" names a folder that does not exist. "content" names a folder that exists but holds
  // none of the 36 pictures.
  QTest::addColumn<QString>("art");  // the art folder given, relative to the temporary folder
  QTest::addColumn<QString>("remove");
  QTest::addColumn<QString>("expected");
  QTest::newRow("art folder missing") << "no-art" << QString() << "error: the art folder ";
  QTest::newRow("wrong art folder") << "content" << QString() << "error: 36 picture(s) are missing from the art folder";
  // The %1 is filled with the absolute art path by the test, since the message names the folder.
  QTest::newRow("one picture missing") << "art"
                                       << "remedies/Belladonna.jpg"
                                       << "error: 1 picture(s) are missing from the art folder %1: "
                                          "remedies/Belladonna.jpg";
}

void TestKbCompiler::missingPicturesFailAndKeepTheOutput() {
  QFETCH(QString, art);
  QFETCH(QString, remove);
  QFETCH(QString, expected);
  QTemporaryDir tmp;
  WriteTree(tmp.filePath("content"), Sources());
  WriteTree(tmp.filePath("art"), Art());
  const QString out = tmp.filePath("Resources");
  QCOMPARE(compile(tmp.filePath("content"), tmp.filePath("art"), out).status, 0);
  const QMap<QString, QByteArray> before = Snapshot(out);

  // The picture is removed only after a first successful compile, so there is output that the
  // failing run must not change.
  if (!remove.isEmpty()) QVERIFY(QFile::remove(tmp.filePath("art/" + remove)));
  const tools::Result r = compile(tmp.filePath("content"), tmp.filePath(art), out);
  QCOMPARE(r.status, 1);
  QVERIFY2(r.err.contains(expected.contains("%1") ? expected.arg(tmp.filePath(art)) : expected), qPrintable(r.err));
  // A picture error ends the run with its own summary line, separate from the source-error
  // summary.
  QVERIFY2(r.err.endsWith("pelmo-kbc: pictures are missing; nothing was written\n"), qPrintable(r.err));
  QCOMPARE(Snapshot(out), before);
}

// Each row changes one member of question 2 or 4 in fever.json. The compiler must report exactly
// one error for it, not follow-up errors such as a range check on a value it could not read.
void TestKbCompiler::oneErrorPerFault_data() {
  QTest::addColumn<QByteArray>("from");
  QTest::addColumn<QByteArray>("to");
  QTest::addColumn<QString>("expected");
  QTest::newRow("weight as text") << QByteArray("\"weight\": 3,") << QByteArray("\"weight\": \"3\",")
                                  << "question entry 2: \"weight\" must be a whole number";
  // Replacing with an empty array removes the member and its comma entirely.
  QTest::newRow("weight missing") << QByteArray("\"weight\": 3,") << QByteArray()
                                  << "question entry 2: \"weight\" is missing";
  QTest::newRow("next as text") << QByteArray("\"next\": 99,") << QByteArray("\"next\": \"end\",")
                                << "question entry 2: \"next\" must be a whole number";
  QTest::newRow("number as text") << QByteArray("\"no\": 2,") << QByteArray("\"no\": \"2\",")
                                  << "question entry 2: \"no\" must be a whole number";
  QTest::newRow("urgent sign's weight as text")
      << QByteArray("\"weight\": 1, \"next\": 5") << QByteArray("\"weight\": \"1\", \"next\": 5")
      << "question entry 4: \"weight\" must be a whole number";
}

void TestKbCompiler::oneErrorPerFault() {
  QFETCH(QByteArray, from);
  QFETCH(QByteArray, to);
  QFETCH(QString, expected);
  QTemporaryDir tmp;
  Files sources = Sources();
  // Guards against a pattern that no longer matches Sources(), which would otherwise run the test
  // on unchanged, valid sources.
  QVERIFY(sources["conditions/fever.json"].contains(from));
  sources["conditions/fever.json"].replace(from, to);
  WriteTree(tmp.filePath("content"), sources);
  WriteTree(tmp.filePath("art"), Art());
  const tools::Result r = compile(tmp.filePath("content"), tmp.filePath("art"), tmp.filePath("Resources"));
  QCOMPARE(r.status, 1);
  // Only lines starting with "error: " are counted, so notes and the summary line are ignored.
  const QStringList errors = r.err.split('\n').filter(QRegularExpression("^error: "));
  QCOMPARE(errors.size(), 1);
  QVERIFY2(errors.first().contains(expected), qPrintable(r.err));
}

// The output folder holds the user's files next to the compiled ones: README.txt is written before
// the first run, and Mine.jpg and notes/today.txt after it.
void TestKbCompiler::removesOnlyItsOwnFiles() {
  QTemporaryDir tmp;
  const QString content = tmp.filePath("content"), art = tmp.filePath("art"), out = tmp.filePath("Resources");
  WriteTree(content, Sources());
  WriteTree(art, Art());
  // The user's own files, in the output folders, before and after the first run.
  tools::Write(out, "README.txt", "mine");
  QCOMPARE(compile(content, art, out).status, 0);
  tools::Write(out, "en/CondImages/Mine.jpg", tools::Jpeg());
  tools::Write(out, "en/notes/today.txt", "mine");

  QByteArray text = Sources()["text/en/conditions/fever.json"];
  // Renaming Fever to "High fever" makes Fever.htm and Fever.jpg stale, so the compiler must
  // remove exactly these 2 files and keep the user's three.
  tools::Write(content, "text/en/conditions/fever.json", text.replace("\"Fever\"", "\"High fever\""));
  const tools::Result r = compile(content, art, out);
  QCOMPARE(r.status, 0);
  QVERIFY2(r.out.contains("removed 2 file(s)"), qPrintable(r.out));
  QVERIFY(!QFileInfo::exists(out + "/en/CondRTF/Fever.htm"));
  QVERIFY(!QFileInfo::exists(out + "/en/CondImages/Fever.jpg"));
  QCOMPARE(Read(out + "/README.txt"), QByteArray("mine"));
  QCOMPARE(Read(out + "/en/CondImages/Mine.jpg"), tools::Jpeg());
  QCOMPARE(Read(out + "/en/notes/today.txt"), QByteArray("mine"));

  // A manifest that names a path outside the output folder removes nothing there.
  tools::Write(tmp.path(), "outside.txt", "mine");
  // Appends entries that climb out of the output folder. The next run has nothing stale of its
  // own, so any removal could only come from these lines, and outside.txt must survive.
  QFile manifest(out + "/.pelmo-kbc-manifest");
  QVERIFY(manifest.open(QIODevice::Append));
  manifest.write("../outside.txt\nen/../../outside.txt\n");
  manifest.close();
  QCOMPARE(compile(content, art, out).status, 0);
  QCOMPARE(Read(tmp.filePath("outside.txt")), QByteArray("mine"));
}

// After the rename, the new files carry the name with its space, the old ones are gone, and the
// checker still accepts the folder.
void TestKbCompiler::renamedFilesLeaveNothingBehind() {
  QTemporaryDir tmp;
  const QString content = tmp.filePath("content"), art = tmp.filePath("art"), out = tmp.filePath("Resources");
  WriteTree(content, Sources());
  WriteTree(art, Art());
  QCOMPARE(compile(content, art, out).status, 0);
  QByteArray text = Sources()["text/en/conditions/fever.json"];
  tools::Write(content, "text/en/conditions/fever.json", text.replace("\"Fever\"", "\"High fever\""));
  QCOMPARE(compile(content, art, out).status, 0);
  QVERIFY(QFileInfo::exists(out + "/en/CondRTF/High fever.htm"));
  QVERIFY(QFileInfo::exists(out + "/en/CondImages/High fever.jpg"));
  QVERIFY(!QFileInfo::exists(out + "/en/CondRTF/Fever.htm"));
  QVERIFY(!QFileInfo::exists(out + "/en/CondImages/Fever.jpg"));
  const tools::Result check = tools::Run(tools::kKbTool, {"check", out + "/en"});
  QVERIFY2(check.status == 0, qPrintable(check.out));
}

// Runs the test slots with a QCoreApplication; these tests need no GUI.
QTEST_GUILESS_MAIN(TestKbCompiler)
#include "tst_kbcompiler.moc"
