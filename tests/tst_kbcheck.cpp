// pelmo-kb check: a sound resource folder passes; each fault that breaks what
// the application relies on is found and reported with where it is.

#include "kb/QuestionGraph.h"
#include "tests/Tools.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fever: 1 Yes -> 2, No -> 3; 2 -> 99; 3 -> 4, one past the last question.
// Teething: 1 -> 2; 2 Yes -> 3 (past the last), No -> 99.
QString Baseline(const QString& fever = QStringLiteral("Fever"), const QString& teething = QStringLiteral("Teething")) {
  return QStringLiteral(R"sql(
INSERT INTO Remedies VALUES (1, 'Aconite', 'Aconite', 'Monkshood', 'Aconitum napellus', 'Plant'),
  (2, 'Belladonna', 'Belladonna', 'Deadly nightshade', 'Atropa belladonna', 'Plant'),
  (3, 'Chamomilla', 'Chamomilla', 'German chamomile', 'Matricaria recutita', 'Plant');
INSERT INTO Conditions VALUES ('%1', 3), ('%2', 2);
INSERT INTO Questions VALUES ('%1', 1, 'Sudden?', 2, 2, 3), ('%1', 2, 'Red face?', 3, 99, 0),
  ('%1', 3, 'Irritable?', 1, 4, 0), ('%2', 1, 'Angry?', 3, 2, 0), ('%2', 2, 'Hot gums?', 1, 3, 99);
INSERT INTO RemsForAQuestion VALUES ('%1', 1, 1), ('%1', 1, 2), ('%1', 2, 2), ('%1', 3, 3), ('%1', 3, 1),
  ('%2', 1, 3), ('%2', 2, 2);
INSERT INTO RemedyConditionInfo VALUES ('%1', 1, 'Sudden.'), ('%1', 2, 'Red.'), ('%1', 3, 'Cross.'),
  ('%2', 3, 'Angry.'), ('%2', 2, 'Hot.');
)sql")
      .arg(fever, teething);
}

// The baseline with an urgent sign in each condition: Fever 3 -> 4, "now",
// -> 5 (past the end); Teething 2 Yes -> 3, "today", -> 99.
QString WithSigns(const QString& fever = QStringLiteral("Fever"),
                  const QString& teething = QStringLiteral("Teething")) {
  return Baseline(fever, teething) + QStringLiteral(R"sql(
UPDATE Conditions SET NoOfQuestions=NoOfQuestions+1;
INSERT INTO Questions VALUES ('%1', 4, 'Floppy?', 1, 5, 0), ('%2', 3, 'Rash?', 1, 99, 0);
CREATE TABLE UrgentSigns (Description TEXT, QuestionNo INTEGER, Level TEXT, Advice TEXT);
INSERT INTO UrgentSigns VALUES ('%1', 4, 'now', 'Call 112 now.'), ('%2', 3, 'today', 'See a doctor today.');
)sql")
                                         .arg(fever, teething);
}

const QStringList kRemedyImages{"Aconite", "Belladonna", "Chamomilla"};

// Applies one fault: files to remove and files to add ("path" or "path=content").
void Alter(const QString& dir, const QStringList& remove, const QStringList& add) {
  // Each removal must succeed, so a row that names a file the fixture folder does not hold fails
  // at this point, with the file name as the message, rather than producing a misleading check
  // result. Only Alter returns on that failure; the calling test goes on.
  for (const QString& f : remove) QVERIFY2(QFile::remove(QDir(dir).filePath(f)), qPrintable(f));
  for (const QString& f : add) {
    // The path is the text before the first '='; with no '=' it is the whole entry.
    const QString path = f.section(QLatin1Char('='), 0, 0);
    // Everything after the first '=' is the content, so "RemRTF/Aconite.htm=" writes an empty file
    // and "Pelmodata.rsd=plain text, not SQLite" overwrites the database with text. An entry
    // without '=' gets a valid JPEG if its name ends in .jpg in any letter case (so
    // "RemImages/ACONITE.JPG" counts), and a tiny HTML page otherwise.
    const QByteArray bytes = f.contains(QLatin1Char('=')) ? f.section(QLatin1Char('='), 1).toUtf8()
                             : path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ? tools::Jpeg()
                                                                                         : QByteArray("<p>page</p>");
    tools::Write(dir, path, bytes);
  }
}

// A condition of 40 questions, each leading to the next, whose last question
// leads to 41.
QString FortyQuestions() {
  // Every question links remedy 1 and the condition has information for remedy 1, so the only
  // fault the check can find is the branch out of question 40. Callers also have to add the Long
  // condition's picture and page, because WriteResourceFolder is given only Fever and Teething.
  QString sql = QStringLiteral(
      "INSERT INTO Conditions VALUES ('Long', 40);\n"
      "INSERT INTO RemedyConditionInfo VALUES ('Long', 1, 'Fits.');\n");
  // The last pass, q = 40, writes NextQuestionNo 41.
  for (int q = 1; q <= 40; ++q)
    sql += QStringLiteral(
               "INSERT INTO Questions VALUES ('Long', %1, 'Q%1?', 1, %2, 0);\n"
               "INSERT INTO RemsForAQuestion VALUES ('Long', %1, 1);\n")
               .arg(q)
               .arg(q + 1);
  return sql;
}

// Renames a condition in all four tables at once, keeping them consistent, so a bad name is the
// only fault. RemedyConditionInfo names the column Condition where the other tables use
// Description.
QString Rename(const QString& from, const QString& to) {
  return QStringLiteral(
             "UPDATE Conditions SET Description='%2' WHERE Description='%1';"
             "UPDATE Questions SET Description='%2' WHERE Description='%1';"
             "UPDATE RemsForAQuestion SET Description='%2' WHERE Description='%1';"
             "UPDATE RemedyConditionInfo SET Condition='%2' WHERE Condition='%1';")
      .arg(from, to);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Most tests build resource folders in a temporary directory and run
// kKbTool as a separate process. They then check its standard output and its exit status: 0 for no
// problems, 1 for problems found, and 2 for nothing to check.
class TestKbCheck : public QObject {
  Q_OBJECT
 private slots:
  void soundFolderPasses_data();
  void soundFolderPasses();
  void faultIsReported_data();
  void faultIsReported();
  void databaseFileAlone();
  void languagesAgree();
  void languageFolderMissing_data();
  void languageFolderMissing();
  void circlesFollowEveryAnswer_data();
  void circlesFollowEveryAnswer();
  void languagesDiffer_data();
  void languagesDiffer();
  void nothingToCheck();
  void urgentSigns_data();
  void urgentSigns();
  void urgentSignsInEveryLanguage_data();
  void urgentSignsInEveryLanguage();
};

// In these rows sql is appended to Baseline, remove names files to delete, and add names files to
// write. Every row must still end in a clean report.
void TestKbCheck::soundFolderPasses_data() {
  QTest::addColumn<QString>("sql");
  QTest::addColumn<QStringList>("remove");
  QTest::addColumn<QStringList>("add");
  QTest::newRow("baseline") << QString() << QStringList() << QStringList();
  // The update matches only Fever's question 3, since Teething has no third question. Its Yes
  // branch of 30 lies far above NoOfQuestions 3 but inside 1..40, which shows that any end above
  // the last question passes, not only the one just past it.
  QTest::newRow("end above the last question")
      << "UPDATE Questions SET NextQuestionNo=30 WHERE QuestionNo=3" << QStringList() << QStringList();
  // A No branch of 4 from Fever's question 1 is one past its last question (3), so it ends the
  // path instead of being reported.
  QTest::newRow("No branch past the last question")
      << "UPDATE Questions SET NoNextQuestionNo=4 WHERE Description='Fever' AND QuestionNo=1" << QStringList()
      << QStringList();
  // The scenic picture and a remedy picture are swapped for copies whose names differ only in
  // letter case, and the check must still find both files.
  QTest::newRow("picture names differ in letter case")
      << QString() << QStringList{"nicepic1.jpg", "RemImages/Aconite.jpg"}
      << QStringList{"Nicepic1.jpg", "RemImages/ACONITE.JPG"};
}

void TestKbCheck::soundFolderPasses() {
  QFETCH(QString, sql);
  QFETCH(QStringList, remove);
  QFETCH(QStringList, add);
  QTemporaryDir tmp;
  // The folder is named "en", and that name prefixes every report line and appears in the summary.
  const QString dir = tmp.filePath(QStringLiteral("en"));
  // The ';' closes the row's statement; for an empty sql it is a harmless lone semicolon.
  tools::WriteResourceFolder(dir, Baseline() + sql + ';', {"Fever", "Teething"}, kRemedyImages);
  Alter(dir, remove, add);
  const tools::Result r = tools::Run(tools::kKbTool, {"check", dir});
  // The summary must match exactly. The 2 conditions and 3 remedies are the counts Baseline
  // inserts.
  QCOMPARE(r.out, QStringLiteral("pelmo-kb check: no problems in en (2 conditions, 3 remedies, 43 files)\n"));
  QCOMPARE(r.status, 0);
}

// Each expected text only has to occur somewhere in the output, so several rows give just the
// start of a longer message.
void TestKbCheck::faultIsReported_data() {
  QTest::addColumn<QString>("sql");
  QTest::addColumn<QStringList>("remove");
  QTest::addColumn<QStringList>("add");
  QTest::addColumn<QString>("expected");
  const QStringList none;
  auto row = [&](const char* name, const QString& sql, const QStringList& remove, const QStringList& add,
                 const QString& expected) { QTest::newRow(name) << sql << remove << add << expected; };

  // Remedy numbers.
  row("remedy numbers with a gap", "UPDATE Remedies SET RemedyNo=5 WHERE RemedyNo=3", none, none,
      "en: remedy number 3 is missing (numbers must be exactly 1 to 3)");
  // This is the same change as the gap row: moving remedy 3 to 5 produces two reports, a missing 3
  // and an out-of-range 5, and each row checks one of them.
  row("remedy number outside 1..N", "UPDATE Remedies SET RemedyNo=5 WHERE RemedyNo=3", none, none,
      "en: remedy 5 (Chamomilla): the remedy number lies outside 1..3");
  // After the update two remedies carry number 1, and the report names the second one, Belladonna.
  row("remedy number twice", "UPDATE Remedies SET RemedyNo=1 WHERE RemedyNo=2", none, none,
      "en: remedy 1 (Belladonna): the remedy number is used twice");
  // With every remedy deleted, this single report is what the row expects.
  row("no remedies", "DELETE FROM Remedies", none, none, "en: there are no remedies");
  // Question numbers and branches.
  row("question number above 40", "INSERT INTO Questions VALUES ('Teething', 41, 'Q?', 1, 99, 0)", none, none,
      "en: condition \"Teething\", question 41: the question number lies outside 1..40");
  // Question 5 is inside 1..40 but above Teething's NoOfQuestions of 2, so it is reported as never
  // asked rather than as out of range.
  row("question beyond NoOfQuestions", "INSERT INTO Questions VALUES ('Teething', 5, 'Q?', 1, 99, 0)", none, none,
      "en: condition \"Teething\", question 5: the question lies beyond NoOfQuestions (2) and is never asked");
  // Fever already has a question 2, so this insert makes a duplicate.
  row("question twice", "INSERT INTO Questions VALUES ('Fever', 2, 'Again?', 1, 99, 0)", none, none,
      "en: condition \"Fever\": question 2 appears twice");
  // Both this row and the next pin the allowed NoOfQuestions to 1..40, one on each side.
  row("NoOfQuestions above 40", "UPDATE Conditions SET NoOfQuestions=41 WHERE Description='Teething'", none, none,
      "en: condition \"Teething\": NoOfQuestions 41 lies outside 1..40");
  row("NoOfQuestions 0", "UPDATE Conditions SET NoOfQuestions=0 WHERE Description='Teething'", none, none,
      "en: condition \"Teething\": NoOfQuestions 0 lies outside 1..40");
  // The step-back table covers 1..40, so a branch to 45 is reported even though it would end the
  // path.
  row("next outside the step-back table",
      "UPDATE Questions SET NextQuestionNo=45 WHERE Description='Fever' AND QuestionNo=2", none, none,
      "en: condition \"Fever\", question 2: NextQuestionNo 45 lies outside the step-back table (1..40)");
  // Unlike the baseline, where one past the last question ends the path, 41 after a 40th question
  // falls outside the step-back table. The row adds the Long condition's picture and page so that
  // no missing-file report appears.
  row("next 41 after the 40th question", FortyQuestions(), none, {"CondImages/Long.jpg", "CondRTF/Long.htm"},
      "en: condition \"Long\", question 40: NextQuestionNo 41 lies outside the step-back table (1..40)");
  // Baseline uses 0 freely as a NoNextQuestionNo, yet as a NextQuestionNo 0 is reported. It is not
  // a question (1..3), not an end above 3, and not 99.
  row("next 0", "UPDATE Questions SET NextQuestionNo=0 WHERE Description='Fever' AND QuestionNo=3", none, none,
      "en: condition \"Fever\", question 3: NextQuestionNo 0 is neither a question (1..3), an end above 3 nor 99");
  // 100 is neither inside the question range, nor an end within 40, nor 99.
  row("next above 99", "UPDATE Questions SET NextQuestionNo=100 WHERE Description='Fever' AND QuestionNo=3", none, none,
      "en: condition \"Fever\", question 3: NextQuestionNo 100 is neither a question");
  // The out-of-range rule applies to the No branch as well as the Yes branch.
  row("No branch outside the step-back table",
      "UPDATE Questions SET NoNextQuestionNo=60 WHERE Description='Teething' AND QuestionNo=2", none, none,
      "en: condition \"Teething\", question 2: NoNextQuestionNo 60 lies outside the step-back table (1..40)");
  // A negative No branch gets the "neither a question" message, not the step-back one.
  row("negative No branch", "UPDATE Questions SET NoNextQuestionNo=-1 WHERE Description='Teething' AND QuestionNo=2",
      none, none, "en: condition \"Teething\", question 2: NoNextQuestionNo -1 is neither a question");
  // Fever's question 1 answers Yes with 2, so deleting question 2 leaves a branch into nothing;
  // the report names where that branch comes from.
  row("reachable question missing", "DELETE FROM Questions WHERE Description='Fever' AND QuestionNo=2", none, none,
      "en: condition \"Fever\": question 2 can be reached (from question 1 by Yes) but does not exist");
  // Question 1 is reached from the start, not from another question.
  row("question 1 missing", "DELETE FROM Questions WHERE Description='Teething' AND QuestionNo=1", none, none,
      "en: condition \"Teething\": question 1 can be reached (from the start) but does not exist");
  // Fever's question 1 answers No with 3, so the No branch is named as the way in.
  row("question reached by a No branch missing", "DELETE FROM Questions WHERE Description='Fever' AND QuestionNo=3",
      none, none, "en: condition \"Fever\": question 3 can be reached (from question 1 by No) but does not exist");
  // From question 3, a Yes branch to 1 points back to an earlier question.
  row("step back by Yes", "UPDATE Questions SET NextQuestionNo=1 WHERE Description='Fever' AND QuestionNo=3", none,
      none, "en: condition \"Fever\", question 3: NextQuestionNo 1 steps back (at or below the question's own number)");
  // The same step-back rule applies to the No branch.
  row("step back by No", "UPDATE Questions SET NoNextQuestionNo=1 WHERE Description='Teething' AND QuestionNo=2", none,
      none, "en: condition \"Teething\", question 2: NoNextQuestionNo 1 steps back");
  // A branch to the question's own number also counts as stepping back, because the rule is "at or
  // below".
  row("next to itself", "UPDATE Questions SET NextQuestionNo=2 WHERE Description='Fever' AND QuestionNo=2", none, none,
      "en: condition \"Fever\", question 2: NextQuestionNo 2 steps back");
  // An empty question text is reported.
  row("question asks nothing", "UPDATE Questions SET TheQuestion='' WHERE Description='Fever' AND QuestionNo=2", none,
      none, "en: condition \"Fever\", question 2: TheQuestion is empty");
  // Weights must be 1, 2 or 3; this row and the next test each side.
  row("weight 0", "UPDATE Questions SET QuestionValue=0 WHERE Description='Fever' AND QuestionNo=2", none, none,
      "en: condition \"Fever\", question 2: QuestionValue 0 is not 1, 2 or 3");
  row("weight 4", "UPDATE Questions SET QuestionValue=4 WHERE Description='Fever' AND QuestionNo=2", none, none,
      "en: condition \"Fever\", question 2: QuestionValue 4 is not 1, 2 or 3");
  // The largest 64-bit value is reported with its full digits rather than wrapping around or being
  // cut short.
  row("huge weight",
      "UPDATE Questions SET QuestionValue=9223372036854775807 WHERE Description='Fever' AND QuestionNo=2", none, none,
      "en: condition \"Fever\", question 2: QuestionValue 9223372036854775807 is not 1, 2 or 3");
  // Values that are no whole numbers are read as some other number.
  row("weight as text", "UPDATE Questions SET QuestionValue='two' WHERE Description='Fever' AND QuestionNo=2", none,
      none, "en: Questions row 2: QuestionValue holds 'two', which is not a whole number");
  // An unreadable number is reported by table and row position, counting inserted rows from 1.
  // Fever's question 2 is the second row of Questions.
  row("question number not whole", "UPDATE Questions SET QuestionNo=2.5 WHERE Description='Fever' AND QuestionNo=2",
      none, none, "en: Questions row 2: QuestionNo holds 2.5, which is not a whole number");
  // RemsForAQuestion row 3 is ('Fever', 2, 2); 1e30 is stored as a real number and is shown as
  // 1.0e+30.
  row("number beyond the integer range",
      "UPDATE RemsForAQuestion SET RemedyNo=1e30 WHERE Description='Fever' AND QuestionNo=2", none, none,
      "en: RemsForAQuestion row 3: RemedyNo holds 1.0e+30, which is not a whole number");
  // SQLite's || joins '2' and 'x' into the text '2x', which cannot be read as a question number.
  row("next as text", "UPDATE Questions SET NextQuestionNo='2' || 'x' WHERE Description='Fever' AND QuestionNo=1", none,
      none, "en: Questions row 1: NextQuestionNo holds '2x', which is not a whole number");
  // NULL gets its own message, "holds no value", instead of "not a whole number".
  row("weight without a value", "UPDATE Questions SET QuestionValue=NULL WHERE Description='Fever' AND QuestionNo=2",
      none, none, "en: Questions row 2: QuestionValue holds no value");
  // Remedies row 3 is Chamomilla.
  row("remedy number without a value", "UPDATE Remedies SET RemedyNo=NULL WHERE RemedyNo=3", none, none,
      "en: Remedies row 3: RemedyNo holds no value");
  // Names that the statements quote and that name files.
  row("double quote in a description", Rename("Teething", "Tee\"thing"), none, none,
      "en: condition \"Tee\"thing\": the description is empty or holds a double quote");
  // This row and the next reuse one message and expect longer and longer prefixes of it, so the
  // message must list all the banned forms.
  row("path separator in a description", Rename("Teething", "Tee/thing"), none, none,
      "en: condition \"Tee/thing\": the description is empty or holds a double quote, a path separator");
  row("leading dot in a description", Rename("Teething", ".Teething"), none, none,
      "en: condition \".Teething\": the description is empty or holds a double quote, a path separator or a "
      "leading dot");
  // "\\" in the C++ literal puts a single backslash into the SQL, and a backslash counts as a path
  // separator.
  row("backslash in a RemImage", "UPDATE Remedies SET RemImage='Bella\\donna' WHERE RemedyNo=2", none, none,
      "en: remedy 2 (Belladonna): RemImage \"Bella\\donna\" is empty or holds a double quote, a path separator");
  // A leading dot in a picture name is also rejected.
  row("leading dot in a RemImage", "UPDATE Remedies SET RemImage='.Belladonna' WHERE RemedyNo=2", none, none,
      "en: remedy 2 (Belladonna): RemImage \".Belladonna\" is empty or holds");
  // A double quote in a picture name is rejected.
  row("double quote in a RemImage", "UPDATE Remedies SET RemImage='Bella\"donna' WHERE RemedyNo=2", none, none,
      "en: remedy 2 (Belladonna): RemImage \"Bella\"donna\" is empty or holds");
  // Adding a second Fever row to Conditions is reported once, against its name.
  row("condition listed twice", "INSERT INTO Conditions VALUES ('Fever', 3)", none, none,
      "en: condition \"Fever\" is listed twice");
  // Rows in another table for a condition that Conditions does not list are reported.
  row("rows of an unlisted condition", "INSERT INTO Questions VALUES ('Flu', 1, 'Q?', 1, 99, 0)", none, none,
      "en: Questions has rows for condition \"Flu\", which Conditions does not list");
  // Links and remedy-for-condition information.
  row("question without remedies", "DELETE FROM RemsForAQuestion WHERE Description='Fever' AND QuestionNo=2", none,
      none, "en: condition \"Fever\", question 2: the question links no remedy");
  // A link to a remedy that does not exist is reported.
  row("link to a remedy that does not exist", "INSERT INTO RemsForAQuestion VALUES ('Fever', 2, 9)", none, none,
      "en: condition \"Fever\", question 2: the question links remedy 9, which does not exist");
  // Question 7 does not exist in Fever.
  row("link from a question that does not exist", "INSERT INTO RemsForAQuestion VALUES ('Fever', 7, 1)", none, none,
      "en: condition \"Fever\", question 7: RemsForAQuestion links a question that does not exist");
  // ('Fever', 2, 2) already exists in Baseline, so this insert repeats the link.
  row("remedy linked twice", "INSERT INTO RemsForAQuestion VALUES ('Fever', 2, 2)", none, none,
      "en: condition \"Fever\": question 2 links remedy 2 twice");
  // Fever already has information for remedy 1, so this adds a second row.
  row("information twice", "INSERT INTO RemedyConditionInfo VALUES ('Fever', 1, 'Again.')", none, none,
      "en: condition \"Fever\": RemedyConditionInfo has two rows for remedy 1");
  // Information for remedy 9 is reported because that remedy does not exist.
  row("information for a remedy that does not exist", "INSERT INTO RemedyConditionInfo VALUES ('Fever', 9, 'No.')",
      none, none, "en: condition \"Fever\": RemedyConditionInfo has a row for remedy 9, which does not exist");
  // Teething's question 1 links remedy 3, so the remedy still needs an information row after this
  // deletion.
  row("information missing", "DELETE FROM RemedyConditionInfo WHERE Condition='Teething' AND RemedyNo=3", none, none,
      "en: condition \"Teething\", remedy 3 (Chamomilla): the remedy is linked but RemedyConditionInfo has no row");
  // A text of one space counts as empty, so blank text is treated like no text.
  row("information empty", "UPDATE RemedyConditionInfo SET Information=' ' WHERE Condition='Fever' AND RemedyNo=1",
      none, none, "en: condition \"Fever\", remedy 1 (Aconite): the RemedyConditionInfo text is empty");
  // Schema.
  row("table missing", "DROP TABLE RemedyConditionInfo", none, none, "en: table RemedyConditionInfo is missing");
  // Dropping one column must be named down to table and column.
  row("column missing", "ALTER TABLE Remedies DROP COLUMN RemOrigin", none, none,
      "en: column Remedies.RemOrigin is missing");
  // The table is recreated after Baseline's inserts, so Conditions ends up empty. The row only
  // checks that the column's declared type is reported.
  row("column of another type", "DROP TABLE Conditions; CREATE TABLE Conditions (Description TEXT, NoOfQuestions TEXT)",
      none, none, "en: column Conditions.NoOfQuestions has the type TEXT, not INTEGER");
  // The database file is replaced by plain text, so it cannot be opened as SQLite.
  row("not a database", QString(), {"Pelmodata.rsd"}, {"Pelmodata.rsd=plain text, not SQLite"},
      "en: Pelmodata.rsd cannot be opened");
  // Content files.
  row("condition picture missing", QString(), {"CondImages/Fever.jpg"}, none,
      "en: condition \"Fever\": CondImages/Fever.jpg is missing");
  // This row and the three after it each delete one condition or remedy file and expect the owner
  // and the path in the report.
  row("condition page missing", QString(), {"CondRTF/Teething.htm"}, none,
      "en: condition \"Teething\": CondRTF/Teething.htm is missing");
  row("remedy picture missing", QString(), {"RemImages/Aconite.jpg"}, none,
      "en: remedy 1 (Aconite): RemImages/Aconite.jpg is missing");
  row("remedy page missing", QString(), {"RemRTF/Chamomilla.htm"}, none,
      "en: remedy 3 (Chamomilla): RemRTF/Chamomilla.htm is missing");
  // This row and the three after it each delete one fixed file that the folder needs.
  row("instructions missing", QString(), {"Instructions.htm"}, none, "en: Instructions.htm is missing");
  row("Sick.jpg missing", QString(), {"Sick.jpg"}, none, "en: Sick.jpg is missing");
  row("Family.jpg missing", QString(), {"Family.jpg"}, none, "en: Family.jpg is missing");
  row("a scenic picture missing", QString(), {"nicepic17.jpg"}, none, "en: nicepic17.jpg is missing");
  // The removed file is nicepic1.jpg, but the report spells it Nicepic1.jpg: the check's own
  // spelling of the name, matched without regard to letter case.
  row("the first scenic picture missing", QString(), {"nicepic1.jpg"}, none, "en: Nicepic1.jpg is missing");
  // The file keeps its .jpg name but holds GIF bytes, so the check must look at the content, not
  // only the extension.
  row("picture that is no JPEG", QString(), {"Sick.jpg"}, {"Sick.jpg=GIF89a"}, "en: Sick.jpg is not a JPEG picture");
  row("empty page", QString(), {"RemRTF/Aconite.htm"}, {"RemRTF/Aconite.htm="},
      "en: remedy 1 (Aconite): RemRTF/Aconite.htm is empty");
  // A run of 6000 letters with no break exceeds the 5000-character limit on one word.
  row("page with an endless word", QString(), {"RemRTF/Aconite.htm"},
      {QStringLiteral("RemRTF/Aconite.htm=<p>") + QString(6000, QLatin1Char('w')) + QStringLiteral("</p>")},
      "en: remedy 1 (Aconite): RemRTF/Aconite.htm is not shown: it holds a word of more than 5000 characters");
  // Each repeated line is 26 bytes, and 26 × 12000 = 312000, which is above the 262144-byte (256
  // KiB) limit on a shown page.
  row("page too long", QString(), {"Instructions.htm"},
      {QStringLiteral("Instructions.htm=") + QStringLiteral("<p>Read the results. </p>\n").repeated(12000)},
      "en: Instructions.htm is not shown: it is 312000 bytes long; at most 262144 are shown");
  // A page for Flu, a condition that is not listed, is reported as belonging to no condition.
  row("page of no condition", QString(), none, {"CondRTF/Flu.htm"}, "en: CondRTF/Flu.htm belongs to no condition");
  // A picture for Arnica, which is not a remedy, is reported as belonging to no remedy.
  row("picture of no remedy", QString(), none, {"RemImages/Arnica.jpg"},
      "en: RemImages/Arnica.jpg belongs to no remedy");
}

// Beyond the expected report, every faulty folder must end its output with the problem count line
// and exit with status 1. On failure both standard output and standard error are printed.
void TestKbCheck::faultIsReported() {
  QFETCH(QString, sql);
  QFETCH(QStringList, remove);
  QFETCH(QStringList, add);
  QFETCH(QString, expected);
  QTemporaryDir tmp;
  const QString dir = tmp.filePath(QStringLiteral("en"));
  tools::WriteResourceFolder(dir, Baseline() + sql + ';', {"Fever", "Teething"}, kRemedyImages);
  Alter(dir, remove, add);
  const tools::Result r = tools::Run(tools::kKbTool, {"check", dir});
  QVERIFY2(r.out.contains(expected), qPrintable(r.out + r.err));
  QVERIFY2(r.out.endsWith(QStringLiteral(" problem(s) found\n")), qPrintable(r.out));
  QCOMPARE(r.status, 1);
}

// Given a single database file rather than a folder, the tool checks tables only. Here the schema
// SQL is passed explicitly, whereas the folder tests hand WriteResourceFolder only the row SQL.
void TestKbCheck::databaseFileAlone() {
  // A knowledge base on its own: its tables are checked, no content files.
  QTemporaryDir tmp;
  const QString file = tmp.filePath(QStringLiteral("Pelmodata.rsd"));
  // An empty returned string means the database was written.
  QCOMPARE(fixture::WriteDatabase(file, QString::fromUtf8(fixture::kSchema) + Baseline()), QString());
  tools::Result r = tools::Run(tools::kKbTool, {"check", file});
  // This summary has no file count, and the report names the file, not a language folder.
  QCOMPARE(r.out, QStringLiteral("pelmo-kb check: no problems in Pelmodata.rsd (2 conditions, 3 remedies)\n"));
  QCOMPARE(r.status, 0);

  // The test rewrites the same file and relies on the new content replacing the old. With all of
  // Teething's links gone, its first question links nothing.
  QCOMPARE(fixture::WriteDatabase(file, QString::fromUtf8(fixture::kSchema) + Baseline() +
                                            "DELETE FROM RemsForAQuestion WHERE Description='Teething';"),
           QString());
  r = tools::Run(tools::kKbTool, {"check", file});
  QVERIFY2(r.out.contains("Pelmodata.rsd: condition \"Teething\", question 1: the question links no remedy"),
           qPrintable(r.out));
  QCOMPARE(r.status, 1);
}

// All three folders share one structure under translated condition names, and the check runs on
// their parent directory.
void TestKbCheck::languagesAgree() {
  QTemporaryDir tmp;
  tools::WriteResourceFolder(tmp.filePath("en"), Baseline(), {"Fever", "Teething"}, kRemedyImages);
  tools::WriteResourceFolder(tmp.filePath("de"), Baseline("Fieber", "Zahnen"), {"Fieber", "Zahnen"}, kRemedyImages);
  tools::WriteResourceFolder(tmp.filePath("tr"), Baseline("Ates", "Dis"), {"Ates", "Dis"}, kRemedyImages);
  const tools::Result r = tools::Run(tools::kKbTool, {"check", tmp.path()});
  // The summary lists the languages in the order en, de, tr.
  QCOMPARE(r.out, QStringLiteral("pelmo-kb check: no problems in en (2 conditions, 3 remedies, 43 files), "
                                 "de (2 conditions, 3 remedies, 43 files), tr (2 conditions, 3 remedies, 43 files)\n"));
  QCOMPARE(r.status, 0);
}

void TestKbCheck::languageFolderMissing_data() {
  QTest::addColumn<QString>("missing");
  QTest::newRow("en") << "en";
  QTest::newRow("de") << "de";
  QTest::newRow("tr") << "tr";
}

void TestKbCheck::languageFolderMissing() {
  // The application looks for each of the three; a missing one makes its
  // users' start-up fail.
  QFETCH(QString, missing);
  QTemporaryDir tmp;
  // The name pairs are aligned by index with languages.
  const QStringList names[] = {{"Fever", "Teething"}, {"Fieber", "Zahnen"}, {"Ates", "Dis"}};
  const QStringList languages{"en", "de", "tr"};
  for (int i = 0; i < 3; ++i)
    if (languages[i] != missing)
      tools::WriteResourceFolder(tmp.filePath(languages[i]), Baseline(names[i][0], names[i][1]), names[i],
                                 kRemedyImages);
  const tools::Result r = tools::Run(tools::kKbTool, {"check", tmp.path()});
  // %1 appears twice, so the de row expects "de: the language folder de is missing".
  QVERIFY2(r.out.contains(QStringLiteral("%1: the language folder %1 is missing\n").arg(missing)), qPrintable(r.out));
  QCOMPARE(r.status, 1);
}

void TestKbCheck::circlesFollowEveryAnswer_data() {
  QTest::addColumn<QList<qint64>>("graph");  // next, noNext of questions 1, 2, ...
  QTest::addColumn<QList<qint64>>("circle");
  // The pairs are Q1 (2, 3), Q2 (3, 0) and Q3 (99, 0). Every path runs out, so no circle is
  // expected.
  QTest::newRow("every path ends") << QList<qint64>{2, 3, 3, 0, 99, 0} << QList<qint64>{};
  // Q1 Yes goes to 2 and Q2 Yes goes to 1. The circle is listed from its first question back to
  // that question: 1, 2, 1.
  QTest::newRow("Yes") << QList<qint64>{2, 0, 1, 0} << QList<qint64>{1, 2, 1};
  // Both Yes branches end at 99, but the No branches go 1 → 2 → 1.
  QTest::newRow("No") << QList<qint64>{99, 2, 99, 1} << QList<qint64>{1, 2, 1};
  // Question 1 ends after a Yes or a No, but Don't know moves on to 2, whose
  // Yes comes back to 1.
  QTest::newRow("Don't know") << QList<qint64>{99, 0, 1, 0} << QList<qint64>{1, 2, 1};
}

// Consecutive pairs become Branches{next, noNext} keyed by question numbers from 1; a trailing odd
// value would be ignored. The question count passed to FindCircle is the number of pairs.
void TestKbCheck::circlesFollowEveryAnswer() {
  QFETCH(QList<qint64>, graph);
  QFETCH(QList<qint64>, circle);
  std::map<qint64, kb::Branches> questions;
  for (int i = 0; i + 1 < graph.size(); i += 2) questions[i / 2 + 1] = kb::Branches{graph[i], graph[i + 1]};
  QCOMPARE(kb::FindCircle(questions, qint64(questions.size())), circle);
}

void TestKbCheck::languagesDiffer_data() {
  QTest::addColumn<QString>("sql");  // applied to the German knowledge base
  QTest::addColumn<QStringList>("remove");
  QTest::addColumn<QStringList>("add");
  QTest::addColumn<QString>("expected");
  const QStringList none;
  // The English folder stays as written and serves as the reference, so each difference is
  // reported against the German folder with what en has.
  QTest::newRow("file missing") << QString() << QStringList{"RemRTF/Aconite.htm"} << none
                                << "de: RemRTF/Aconite.htm is missing (en has it)";
  QTest::newRow("file only in one language")
      << QString() << none << QStringList{"extra.jpg"} << "de: extra.jpg is not in en";
  // The German folder holds a picture under the English condition name, which belongs to no German
  // condition.
  QTest::newRow("condition picture under the English name")
      << QString() << QStringList{"CondImages/Fieber.jpg"} << QStringList{"CondImages/Fever.jpg"}
      << "de: CondImages/Fever.jpg belongs to no condition";
  // In Baseline, Fieber's question 2 has weight 3, next 99 and No next 0. The report gives the
  // German triple and then the English one.
  QTest::newRow("other weight") << "UPDATE Questions SET QuestionValue=1 WHERE Description='Fieber' AND QuestionNo=2"
                                << none << none
                                << "de: condition \"Fieber\" (\"Fever\" in en): question 2 has weight 1, next 99, No "
                                   "next 0; en has 3, 99, 0";
  // This changes Fieber's question 1 No branch from 3 to 0, so its triple becomes (2, 2, 0)
  // against en's (2, 2, 3).
  QTest::newRow("other branch") << "UPDATE Questions SET NoNextQuestionNo=0 WHERE Description='Fieber' AND QuestionNo=1"
                                << none << none
                                << "de: condition \"Fieber\" (\"Fever\" in en): question 1 has weight 2, next 2, No "
                                   "next 0; en has 2, 2, 3";
  // The row expects the differing NoOfQuestions, reported as 2 against en's 3.
  QTest::newRow("other NoOfQuestions")
      << "UPDATE Conditions SET NoOfQuestions=2 WHERE Description='Fieber';"
         "UPDATE Questions SET NextQuestionNo=3 WHERE Description='Fieber' AND QuestionNo=3"
      << none << none << "de: condition \"Fieber\" (\"Fever\" in en): NoOfQuestions 2, en has 3";
  QTest::newRow("question missing") << "DELETE FROM Questions WHERE Description='Zahnen' AND QuestionNo=2" << none
                                    << none << "de: condition \"Zahnen\" (\"Teething\" in en): question 2 is missing";
  // Adding a link from question 2 to remedy 1 changes the set of remedies the condition's
  // questions link.
  QTest::newRow("other links") << "INSERT INTO RemsForAQuestion VALUES ('Fieber', 2, 1)" << none << none
                               << "de: condition \"Fieber\" (\"Fever\" in en): its questions link other remedies";
  QTest::newRow("other information") << "INSERT INTO RemedyConditionInfo VALUES ('Zahnen', 1, 'Extra.')" << none << none
                                     << "de: condition \"Zahnen\" (\"Teething\" in en): it has information for other "
                                        "remedies";
  // Zahnen is removed from every table together with its two files, so the difference shows up as
  // a condition count. The message keeps the plural "conditions" even for 1.
  QTest::newRow("condition missing")
      << "DELETE FROM Conditions WHERE Description='Zahnen'; DELETE FROM Questions WHERE Description='Zahnen';"
         "DELETE FROM RemsForAQuestion WHERE Description='Zahnen';"
         "DELETE FROM RemedyConditionInfo WHERE Condition='Zahnen'"
      << QStringList{"CondImages/Zahnen.jpg", "CondRTF/Zahnen.htm"} << none << "de: 1 conditions, en has 2";
  // The picture file and the RemImage column are renamed together, so the German folder is
  // consistent in itself but differs from en.
  QTest::newRow("other remedy picture name")
      << "UPDATE Remedies SET RemImage='Akonit' WHERE RemedyNo=1" << QStringList{"RemImages/Aconite.jpg"}
      << QStringList{"RemImages/Akonit.jpg"}
      << "de: remedy 1 has the picture name \"Akonit\", in en remedy 1 has \"Aconite\"";
  QTest::newRow("no knowledge base") << QString() << QStringList{"Pelmodata.rsd"} << none
                                     << "de: Pelmodata.rsd is missing";
}

// Only en and de are written, so the missing tr folder is also reported on every run. The test
// therefore checks for the expected text and for status 1, not for an exact output.
void TestKbCheck::languagesDiffer() {
  QFETCH(QString, sql);
  QFETCH(QStringList, remove);
  QFETCH(QStringList, add);
  QFETCH(QString, expected);
  QTemporaryDir tmp;
  tools::WriteResourceFolder(tmp.filePath("en"), Baseline(), {"Fever", "Teething"}, kRemedyImages);
  tools::WriteResourceFolder(tmp.filePath("de"), Baseline("Fieber", "Zahnen") + sql + ';', {"Fieber", "Zahnen"},
                             kRemedyImages);
  Alter(tmp.filePath("de"), remove, add);
  const tools::Result r = tools::Run(tools::kKbTool, {"check", tmp.path()});
  QVERIFY2(r.out.contains(expected), qPrintable(r.out + r.err));
  QCOMPARE(r.status, 1);
}

void TestKbCheck::nothingToCheck() {
  QTemporaryDir tmp;
  // A path that does not exist gives status 2, apart from the status 1 used for faults.
  tools::Result r = tools::Run(tools::kKbTool, {"check", tmp.filePath("absent")});
  QVERIFY2(r.out.contains("does not exist"), qPrintable(r.out));
  QCOMPARE(r.status, 2);
  // An empty directory holds no knowledge base, which also gives status 2.
  r = tools::Run(tools::kKbTool, {"check", tmp.path()});
  QVERIFY2(r.out.contains("holds no knowledge base"), qPrintable(r.out));
  QCOMPARE(r.status, 2);
}

// In these rows sql is the whole script, not an addition to Baseline, so each row chooses whether
// UrgentSigns exists.
void TestKbCheck::urgentSigns_data() {
  QTest::addColumn<QString>("sql");
  QTest::addColumn<QStringList>("options");
  QTest::addColumn<QString>("expected");  // empty: no problems
  const QStringList none;
  QTest::newRow("a sign in every condition") << WithSigns() << none << QString();
  // Without an UrgentSigns table the check skips urgent signs altogether and passes.
  QTest::newRow("written before urgent signs: checked without them") << Baseline() << none << QString();
  // Once the table exists, each condition needs a sign; with it empty, Fever is reported.
  QTest::newRow("a condition without a sign")
      << Baseline() + "CREATE TABLE UrgentSigns (Description TEXT, QuestionNo INTEGER, Level TEXT, Advice TEXT);"
      << none << "en: condition \"Fever\": the condition has no urgent sign";
  // The option lets conditions without a sign pass.
  QTest::newRow("a condition without a sign, let pass")
      << Baseline() + "CREATE TABLE UrgentSigns (Description TEXT, QuestionNo INTEGER, Level TEXT, Advice TEXT);"
      << QStringList{"--allow-missing-urgent"} << QString();
  // Question 4 is Fever's urgent sign, and linking it to a remedy is reported.
  QTest::newRow("a sign that links a remedy")
      << WithSigns() + "INSERT INTO RemsForAQuestion VALUES ('Fever', 4, 1)" << none
      << "en: condition \"Fever\", question 4: the question is an urgent "
         "sign but links remedies";
  // Only Teething's sign is question 3, so just that row's level changes.
  QTest::newRow("an unknown level") << WithSigns() + "UPDATE UrgentSigns SET Level='soon' WHERE QuestionNo=3" << none
                                    << "en: condition \"Teething\", question 3: the urgent sign has the level "
                                       "\"soon\", not \"now\" or \"today\"";
  // Advice of a single space counts as none.
  QTest::newRow("no advice") << WithSigns() + "UPDATE UrgentSigns SET Advice=' ' WHERE QuestionNo=4" << none
                             << "en: condition \"Fever\", question 4: the urgent sign has no advice";
  QTest::newRow("a sign of no question") << WithSigns() + "INSERT INTO UrgentSigns VALUES ('Fever', 9, 'now', 'Go.')"
                                         << none
                                         << "en: condition \"Fever\", question 9: UrgentSigns lists a question that "
                                            "does not exist";
  // A second row for Fever's question 4 lists the same sign twice, with a different level.
  QTest::newRow("a sign twice") << WithSigns() + "INSERT INTO UrgentSigns VALUES ('Fever', 4, 'today', 'Go.')" << none
                                << "en: condition \"Fever\": question 4 is listed twice as an urgent sign";
  QTest::newRow("a sign of an unlisted condition")
      << WithSigns() + "INSERT INTO UrgentSigns VALUES ('Flu', 1, 'now', 'Go.')" << none
      << "en: UrgentSigns has rows for condition \"Flu\", which Conditions does not list";
  // UrgentSigns has to have all four columns, or the missing one is named.
  QTest::newRow("a column missing") << Baseline() +
                                           "CREATE TABLE UrgentSigns (Description TEXT, QuestionNo INTEGER, Level TEXT)"
                                    << none << "en: column UrgentSigns.Advice is missing";
  // Fever's sign moves from question 4 to question 1, and question 1's links are deleted. Question
  // 1 may now link nothing, but question 4, no longer a sign and linking nothing, is reported.
  QTest::newRow("a question without links that is no sign")
      << WithSigns() +
             "DELETE FROM UrgentSigns WHERE QuestionNo=4; INSERT INTO UrgentSigns VALUES ('Fever', 1, "
             "'now', 'Go.'); DELETE FROM RemsForAQuestion WHERE Description='Fever' AND QuestionNo=1"
      << none << "en: condition \"Fever\", question 4: the question links no remedy";
}

void TestKbCheck::urgentSigns() {
  QFETCH(QString, sql);
  QFETCH(QStringList, options);
  QFETCH(QString, expected);
  QTemporaryDir tmp;
  const QString dir = tmp.filePath(QStringLiteral("en"));
  tools::WriteResourceFolder(dir, sql + ';', {"Fever", "Teething"}, kRemedyImages);
  // Options go between "check" and the folder path.
  const tools::Result r = tools::Run(tools::kKbTool, QStringList{"check"} + options + QStringList{dir});
  if (expected.isEmpty()) {
    QCOMPARE(r.out, QStringLiteral("pelmo-kb check: no problems in en (2 conditions, 3 remedies, 43 files)\n"));
    QCOMPARE(r.status, 0);
  } else {
    QVERIFY2(r.out.contains(expected), qPrintable(r.out + r.err));
    QCOMPARE(r.status, 1);
  }
}

// The german column is the whole German script, and expected is the one report that must appear.
void TestKbCheck::urgentSignsInEveryLanguage_data() {
  QTest::addColumn<QString>("german");
  QTest::addColumn<QString>("expected");  // empty: no problems
  QTest::newRow("alike") << WithSigns("Fieber", "Zahnen") << QString();
  // Zahnen's sign changes from today to now.
  QTest::newRow("another level")
      << WithSigns("Fieber", "Zahnen") + "UPDATE UrgentSigns SET Level='now' WHERE QuestionNo=3"
      << "de: condition \"Zahnen\" (\"Teething\" in en): its urgent signs are questions 3 now, in en 3 today";
  // Deleting Fieber's sign leaves it with "(none)" against en's question 4 now.
  QTest::newRow("a sign missing") << WithSigns("Fieber", "Zahnen") + "DELETE FROM UrgentSigns WHERE QuestionNo=4"
                                  << "de: condition \"Fieber\" (\"Fever\" in en): its urgent signs are questions "
                                     "(none), in en 4 now";
  // Blank advice in one language is reported as a plain fault of that folder, without the
  // comparison with en.
  QTest::newRow("no advice in one language")
      << WithSigns("Fieber", "Zahnen") + "UPDATE UrgentSigns SET Advice='' WHERE QuestionNo=3"
      << "de: condition \"Zahnen\", question 3: the urgent sign has no advice";
  // Dropping the table in de alone is reported per condition, against en.
  QTest::newRow("no table in one language")
      << WithSigns("Fieber", "Zahnen") + "DROP TABLE UrgentSigns"
      << "de: condition \"Fieber\" (\"Fever\" in en): en has urgent signs and de has not";
}

// en and tr both carry signs, so only the German folder differs. On a clean run only the status is
// checked, with the output shown on failure.
void TestKbCheck::urgentSignsInEveryLanguage() {
  QFETCH(QString, german);
  QFETCH(QString, expected);
  QTemporaryDir tmp;
  tools::WriteResourceFolder(tmp.filePath("en"), WithSigns(), {"Fever", "Teething"}, kRemedyImages);
  tools::WriteResourceFolder(tmp.filePath("de"), german + ';', {"Fieber", "Zahnen"}, kRemedyImages);
  tools::WriteResourceFolder(tmp.filePath("tr"), WithSigns("Ates", "Dis"), {"Ates", "Dis"}, kRemedyImages);
  const tools::Result r = tools::Run(tools::kKbTool, {"check", tmp.path()});
  if (expected.isEmpty()) {
    QVERIFY2(r.status == 0, qPrintable(r.out));
  } else {
    QVERIFY2(r.out.contains(expected), qPrintable(r.out + r.err));
    QCOMPARE(r.status, 1);
  }
}

// QTEST_GUILESS_MAIN provides a main without a GUI application. The .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestKbCheck)
#include "tst_kbcheck.moc"
