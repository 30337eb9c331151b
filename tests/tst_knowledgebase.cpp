// Knowledge-base access: statement texts, opening, reading, searching, and the
// resource folder with its content files.

#include "app/Catalogue.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/KnowledgeBase.h"
#include "kb/Statements.h"
#include "tests/Fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Module1;

namespace {

// Fever claims 4 questions but has only question 1, whose NoNextQuestionNo is NULL, and its links
// also name question 2. The second condition's name holds double quotes, and remedy 1's doubled
// apostrophe stores a single quote.
const char* const kSmallKb = R"sql(
INSERT INTO Remedies VALUES (1, 'Arnica', 'Arnica', 'Leopard''s bane', 'Arnica montana', 'Mountain plant');
INSERT INTO Remedies VALUES (2, 'Belladonna', 'Belladonna', 'Deadly nightshade', 'Atropa belladonna', 'Plant');
INSERT INTO Remedies VALUES (3, 'Chamomilla', 'Chamomilla', 'German chamomile', 'Matricaria recutita', 'Plant');
INSERT INTO Conditions VALUES ('Fever', 4);
INSERT INTO Conditions VALUES ('Say "ah"', 1);
INSERT INTO Questions VALUES ('Fever', 1, 'Sudden?', 2, 2, NULL);
INSERT INTO Questions VALUES ('Say "ah"', 1, 'Quoted?', 1, 99, 0);
INSERT INTO RemsForAQuestion VALUES ('Fever', 1, 2);
INSERT INTO RemsForAQuestion VALUES ('Fever', 1, 1);
INSERT INTO RemsForAQuestion VALUES ('Fever', 2, 2);
)sql";

// SHA-256 of the whole file, or an empty array when it cannot be opened; comparing it before and
// after shows whether the file was changed.
QByteArray Digest(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

// Slots built on fixture::Kb and the GetDatabase slots all work through the globals MyDB,
// kAppResFolder and the recorded frontend, so each slot sets what it reads.
class TestKnowledgeBase : public QObject {
  Q_OBJECT
 private slots:
  void statementTexts_data();
  void statementTexts();
  void boundValuesKeepQuotesHarmless();
  void nullsReadAsZeroAndEmpty();
  void columnsByNameIgnoreCase();
  void findStrRecord();
  void sortByTextFollowsTheLanguage_data();
  void sortByTextFollowsTheLanguage();
  void getDatabaseMissing_data();
  void getDatabaseMissing();
  void getDatabaseNotADatabase_data();
  void getDatabaseNotADatabase();
  void getDatabaseOpensReadOnly();
  void getDatabaseInAnyFolder_data();
  void getDatabaseInAnyFolder();
  void remedyScoresSizedFromRemedies_data();
  void remedyScoresSizedFromRemedies();
  void languageForLocale_data();
  void languageForLocale();
  void resourceFolderBesideExecutableFolder_data();
  void resourceFolderBesideExecutableFolder();
  void contentFiles_data();
  void contentFiles();
};

// Each text is compared character for character, including which ones end in a semicolon and how
// keywords are cased. Values appear inside the text in double quotes, while
// boundValuesKeepQuotesHarmless shows that the lookups treat them as data.
void TestKnowledgeBase::statementTexts_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("expected");
  const QString dq = QStringLiteral("\"");
  QTest::newRow("1") << kb::S1_RemedyNumbers().text << "SELECT RemedyNo FROM Remedies ORDER BY RemedyNo;";
  QTest::newRow("2") << kb::S2_RemedyList().text << "SELECT RemedyNo, RemImage, RemName FROM Remedies ORDER BY RemName";
  QTest::newRow("3") << kb::S3_Remedy("17").text << "select * from remedies where RemedyNo=17";
  QTest::newRow("4") << kb::S4_Conditions().text << "SELECT Description FROM Conditions ORDER BY Description;";
  QTest::newRow("5") << kb::S5_NextQuestion("Common Cold", 3).text
                     << "select * from Questions where Description=" + dq + "Common Cold" + dq + " and QuestionNo=3";
  QTest::newRow("6") << kb::S6_Question("Common Cold", 3).text
                     << "select * from Questions where Description=" + dq + "Common Cold" + dq + " and QuestionNo=3;";
  QTest::newRow("7") << kb::S7_PreviousQuestion("Fever", 12).text
                     << "select * from Questions where Description=" + dq + "Fever" + dq + " and QuestionNo=12;";
  QTest::newRow("8") << kb::S8_Condition("Fever").text
                     << "select * from Conditions where Description=" + dq + "Fever" + dq;
  QTest::newRow("9") << kb::S9_QuestionRemedies("Fever", 2).text
                     << "select * from RemsForAQuestion where Description=" + dq + "Fever" + dq + " and QuestionNo=2;";
  QTest::newRow("10") << kb::S10_QuestionRemediesBack("Fever", 2).text
                      << "select * from RemsForAQuestion where Description=" + dq + "Fever" + dq + " and QuestionNo=2";
  QTest::newRow("11") << kb::S11_RemedyNames().text << "select RemedyNo, RemName from Remedies;";
  QTest::newRow("12") << kb::S12_RemedyName(5).text << "Select * from Remedies where RemedyNo=5;";
  QTest::newRow("13") << kb::S13_LinksWithRemedies().text
                      << "SELECT * FROM RemsForAQuestion INNER JOIN Remedies ON RemsForAQuestion.Remedyno = "
                         "Remedies.remedyno;";
  QTest::newRow("14") << kb::S14_RemedyConditionInfo("Fever", 4).text
                      << "Select * from RemedyConditionInfo where Condition=" + dq + "Fever" + dq + " and RemedyNo=4;";
  QTest::newRow("15") << kb::S15_InfoRemedy(-2).text << "Select * from Remedies where RemedyNo=-2;";
}

void TestKnowledgeBase::statementTexts() {
  QFETCH(QString, text);
  QFETCH(QString, expected);
  QCOMPARE(text, expected);
}

void TestKnowledgeBase::boundValuesKeepQuotesHarmless() {
  // The lookups below go through MyDB, which is open on kSmallKb for this slot.
  fixture::Kb kb(QString::fromUtf8(kSmallKb));
  // A description holding double quotes selects its own row and nothing else.
  kb::ResultSet rs = MyDB->select(kb::S8_Condition(QStringLiteral("Say \"ah\"")));
  QVERIFY(rs.ok());
  QCOMPARE(rs.rowCount(), 1);
  // Columns can be read by name, and this row's NoOfQuestions is 1.
  QCOMPARE(rs.integer(QStringLiteral("NoOfQuestions")), 1);
  // A value that would close the literal and add SQL of its own finds nothing.
  rs = MyDB->select(kb::S8_Condition(QStringLiteral("x\" or \"1\"=\"1")));
  QVERIFY(rs.ok());
  QCOMPARE(rs.rowCount(), 0);
  // RemID is text: a number finds its remedy; anything else finds nothing.
  QCOMPARE(MyDB->select(kb::S3_Remedy("2")).text(QStringLiteral("Remname")), QStringLiteral("Belladonna"));
  QCOMPARE(MyDB->select(kb::S3_Remedy("2 or 1=1")).rowCount(), 0);
  // An empty RemID also finds nothing.
  QCOMPARE(MyDB->select(kb::S3_Remedy(QString())).rowCount(), 0);
}

void TestKnowledgeBase::nullsReadAsZeroAndEmpty() {
  fixture::Kb kb(QString::fromUtf8(kSmallKb));
  const kb::ResultSet rs = MyDB->select(kb::S5_NextQuestion(QStringLiteral("Fever"), 1));
  QCOMPARE(rs.rowCount(), 1);
  // NULL reads as 0 through integer and as the empty string through text, while the neighbouring
  // column reads 2 as stored.
  QCOMPARE(rs.integer(QStringLiteral("NoNextQuestionNo")), 0);
  QCOMPARE(rs.text(QStringLiteral("NoNextQuestionNo")), QString());
  QCOMPARE(rs.integer(QStringLiteral("NextQuestionNo")), 2);
  // No row at all: every read gives 0 or the empty text.
  const kb::ResultSet none = MyDB->select(kb::S6_Question(QStringLiteral("Fever"), 9));
  QVERIFY(none.ok());
  QVERIFY(none.EOF_());
  QCOMPARE(none.integer(QStringLiteral("QuestionValue")), 0);
  QCOMPARE(none.text(QStringLiteral("TheQuestion")), QString());
  // A statement SQLite rejects reports it, and reads nothing.
  const kb::ResultSet bad = MyDB->selectSql(QStringLiteral("select * from NoSuchTable"));
  QVERIFY(!bad.ok());
  QVERIFY(!bad.error().isEmpty());
  QCOMPARE(bad.rowCount(), 0);
}

void TestKnowledgeBase::columnsByNameIgnoreCase() {
  fixture::Kb kb(QString::fromUtf8(kSmallKb));
  const kb::ResultSet rs = MyDB->select(kb::S12_RemedyName(3));
  // Names match whatever their letter case. Indices count from 1, so column 1 holds 3 and column 2
  // the text Chamomilla, while 0, 99 or an unknown name give empty text.
  QCOMPARE(rs.text(QStringLiteral("Remname")), QStringLiteral("Chamomilla"));
  QCOMPARE(rs.text(QStringLiteral("REMNAME")), QStringLiteral("Chamomilla"));
  QCOMPARE(rs.text(2), QStringLiteral("Chamomilla"));
  QCOMPARE(rs.integer(1), 3);
  QCOMPARE(rs.text(QStringLiteral("NoSuchColumn")), QString());
  QCOMPARE(rs.text(0), QString());
  QCOMPARE(rs.text(99), QString());
}

void TestKnowledgeBase::findStrRecord() {
  fixture::Kb kb(QString::fromUtf8(kSmallKb));
  // No row has question 7, so a search on the empty set fails.
  kb::ResultSet empty = MyDB->selectSql(QStringLiteral("select * from RemsForAQuestion where QuestionNo = 7"));
  QVERIFY(!FindStrRecord(empty, QStringLiteral("RemedyNo"), 2));

  kb::ResultSet rs = MyDB->select(kb::S13_LinksWithRemedies());
  // The join keeps the three links, each with its remedy's row.
  QCOMPARE(rs.rowCount(), 3);
  // Two rows carry remedy 2: the search stops on the first of them.
  QVERIFY(FindStrRecord(rs, QStringLiteral("Remedyno"), 2));
  QCOMPARE(rs.integer(QStringLiteral("QuestionNo")), 1);
  QCOMPARE(rs.text(QStringLiteral("Remname")), QStringLiteral("Belladonna"));
  // Every search starts again from the first row.
  QVERIFY(FindStrRecord(rs, QStringLiteral("Remedyno"), 1));
  QCOMPARE(rs.text(QStringLiteral("Remname")), QStringLiteral("Arnica"));
  // A failed search leaves the set at its end.
  QVERIFY(!FindStrRecord(rs, QStringLiteral("Remedyno"), 3));
  QVERIFY(rs.EOF_());
}

void TestKnowledgeBase::sortByTextFollowsTheLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QStringList>("sorted");
  // Turkish puts dotless Işık before dotted İshal, where a plain code order would not.
  QTest::newRow("Turkish") << "tr" << QStringList{"Yol", "Şok", "İshal", "Uçuk", "Öksürük", "Ateş", "Işık"}
                           << QStringList{"Ateş", "Işık", "İshal", "Öksürük", "Şok", "Uçuk", "Yol"};
  // German sorts Ärger with A, ahead of Fieber, and Übelkeit with U.
  QTest::newRow("German") << "de" << QStringList{"Zahnen", "Übelkeit", "Fieber", "Ärger"}
                          << QStringList{"Ärger", "Fieber", "Übelkeit", "Zahnen"};
  // "cough" stays before "Cough" only because it came first in the input.
  QTest::newRow("English, letter case ignored, equal names keep their order")
      << "en" << QStringList{"cough", "Burns", "Cough", "arnica"} << QStringList{"arnica", "Burns", "cough", "Cough"};
}

void TestKnowledgeBase::sortByTextFollowsTheLanguage() {
  QFETCH(QString, language);
  QFETCH(QStringList, names);
  QFETCH(QStringList, sorted);
  QString sql;
  for (const QString& n : names) sql += QStringLiteral("INSERT INTO Conditions VALUES ('%1', 1);").arg(n);
  fixture::Kb kb(sql);
  // The language is given by appending its code as the last folder of kAppResFolder before
  // NameCollator is taken.
  kAppResFolder = kAppResFolder + QStringLiteral("/") + language;
  kb::ResultSet rs = MyDB->selectSql(QStringLiteral("SELECT Description, NoOfQuestions FROM Conditions"));
  rs.MoveNext();
  // Sorts by column 1, the Description.
  rs.SortByText(1, NameCollator());
  QStringList got;
  for (; !rs.EOF_(); rs.MoveNext()) got << rs.text(1);
  QCOMPARE(got, sorted);
}

void TestKnowledgeBase::getDatabaseMissing_data() {
  QTest::addColumn<bool>("makeFolder");
  QTest::newRow("no resource folder") << false;
  QTest::newRow("folder without the knowledge base") << true;
}

void TestKnowledgeBase::getDatabaseMissing() {
  QFETCH(bool, makeFolder);
  QTemporaryDir dir;
  // Globals are reset and a fresh recorder becomes the frontend, so the only messages seen are
  // this slot's.
  InitGlobals();
  fixture::Recorder() = fixture::RecordingFrontend();
  SetFrontend(&fixture::Recorder());
  const QString folder = dir.filePath(QStringLiteral("Resources/en"));
  if (makeFolder) QDir().mkpath(folder);
  // In the first row this folder does not exist at all.
  kAppResFolder = folder;
  GetDatabase();
  // Exactly one message, the same for a missing folder and for a missing file.
  QCOMPARE(fixture::Recorder().messages,
           QStringList{QStringLiteral("Unable to locate database.  Reinstall the application.")});
  QVERIFY(!MyDB);
  // The failed open must not leave an empty file behind.
  QVERIFY(!QFile::exists(QDir(folder).filePath(kDBName)));
  // Removes the recorder so later slots do not report into it.
  SetFrontend(nullptr);
}

void TestKnowledgeBase::getDatabaseNotADatabase_data() {
  QTest::addColumn<QByteArray>("bytes");  // the file as written, unless `sql` makes it
  QTest::addColumn<QString>("sql");
  // All five cases must give the same message: foreign text, an empty file, a database lacking the
  // tables, one table renamed and one column renamed.
  QTest::newRow("text") << QByteArray(
                               "This is a page of text, not a database, and it is long enough to have a "
                               "header.")
                               .repeated(20)
                        << QString();
  QTest::newRow("empty file") << QByteArray() << QString();
  QTest::newRow("database without tables") << QByteArray() << "CREATE TABLE Other (x INTEGER);";
  QTest::newRow("a table missing")
      << QByteArray()
      << QString::fromUtf8(fixture::kSchema).replace("CREATE TABLE RemedyConditionInfo", "CREATE TABLE Other");
  QTest::newRow("a column missing")
      << QByteArray() << QString::fromUtf8(fixture::kSchema).replace("NoNextQuestionNo INTEGER", "NoNext INTEGER");
}

void TestKnowledgeBase::getDatabaseNotADatabase() {
  QFETCH(QByteArray, bytes);
  QFETCH(QString, sql);
  QTemporaryDir dir;
  InitGlobals();
  fixture::Recorder() = fixture::RecordingFrontend();
  SetFrontend(&fixture::Recorder());
  const QString path = dir.filePath(kDBName);
  // An empty sql means the bytes are written as they stand; otherwise a real SQLite file is built
  // from sql.
  if (sql.isEmpty()) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  } else {
    const QString error = fixture::WriteDatabase(path, sql);
    QVERIFY2(error.isEmpty(), qPrintable(error));
  }
  const QByteArray before = Digest(path);
  kAppResFolder = dir.path();
  GetDatabase();
  QCOMPARE(fixture::Recorder().messages, QStringList{QStringLiteral("Unable to connect to database")});
  QVERIFY(!MyDB);
  // The refused file keeps its exact bytes.
  QCOMPARE(Digest(path), before);
  // Hidden files are listed too, so a journal or lock left by the attempt would show here.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{kDBName});
  SetFrontend(nullptr);
}

void TestKnowledgeBase::getDatabaseInAnyFolder_data() {
  // The file is opened by an address: characters that mean something in one
  // are kept as they are in the folder's name.
  QTest::addColumn<QString>("folder");
  QTest::newRow("space") << "Program Files";
  // Each of these characters has a meaning in an address, yet must stay part of the folder name.
  QTest::newRow("hash and question mark") << "a#b?c=d";
  // "100%20off" must be kept as typed, not read as "100 off".
  QTest::newRow("percent") << "100%20off";
  QTest::newRow("letters beyond ASCII") << QStringLiteral("Pelmo Türkçe Übersicht");
}

void TestKnowledgeBase::getDatabaseInAnyFolder() {
  QFETCH(QString, folder);
  QTemporaryDir dir;
  InitGlobals();
  fixture::Recorder() = fixture::RecordingFrontend();
  SetFrontend(&fixture::Recorder());
  const QString resources = QDir(dir.path()).filePath(folder);
  QVERIFY(QDir().mkpath(resources));
  const QString error = fixture::WriteDatabase(QDir(resources).filePath(kDBName),
                                               QString::fromUtf8(fixture::kSchema) + QString::fromUtf8(kSmallKb));
  QVERIFY2(error.isEmpty(), qPrintable(error));
  // Native separators, such as backslashes on Windows, must work too.
  kAppResFolder = QDir::toNativeSeparators(resources);
  GetDatabase();
  QVERIFY(fixture::Recorder().messages.isEmpty());
  QVERIFY(MyDB);
  // kSmallKb holds three remedies.
  QCOMPARE(MyDB->select(kb::S1_RemedyNumbers()).rowCount(), 3);
  // Nothing appears beside it: no journal, no lock file.
  QCOMPARE(QDir(resources).entryList(QDir::Files | QDir::Hidden), QStringList{kDBName});
  // Closes the knowledge base before dir removes its folder at the end of the scope.
  MyDB.reset();
  SetFrontend(nullptr);
}

void TestKnowledgeBase::getDatabaseOpensReadOnly() {
  fixture::Kb kb(QString::fromUtf8(kSmallKb));
  QVERIFY(MyDB);
  QVERIFY(fixture::Recorder().messages.isEmpty());
  const QString path = QDir(kb.folder()).filePath(kDBName);
  const QByteArray before = Digest(path);
  // A write through this connection fails, and both the rows and the file's bytes stay the same.
  const kb::ResultSet write = MyDB->selectSql(QStringLiteral("DELETE FROM Remedies"));
  QVERIFY(!write.ok());
  QCOMPARE(MyDB->select(kb::S1_RemedyNumbers()).rowCount(), 3);
  QCOMPARE(Digest(path), before);
  // A path that does not exist is not created.
  const QString ghost = QDir(kb.folder()).filePath(QStringLiteral("ghost.rsd"));
  // open gives no database for a missing path.
  QVERIFY(!kb::Database::open(ghost));
  QVERIFY(!QFile::exists(ghost));
}

void TestKnowledgeBase::remedyScoresSizedFromRemedies_data() {
  QTest::addColumn<QString>("sql");
  QTest::addColumn<qint64>("lastIndex");
  // lastIndex follows the highest remedy number: 3 with three remedies, 0 with none.
  QTest::newRow("three remedies") << QString::fromUtf8(kSmallKb) << qint64(3);
  QTest::newRow("no remedies") << QString() << qint64(0);
}

void TestKnowledgeBase::remedyScoresSizedFromRemedies() {
  QFETCH(QString, sql);
  QFETCH(qint64, lastIndex);
  // Globals are reset first, so the scores stay empty until a knowledge base is opened.
  InitGlobals();
  QVERIFY(RemedyScores.isEmpty());  // before the main window opens
  fixture::Kb kb(sql);
  QCOMPARE(RemedyScores.lastIndex(), lastIndex);
  // Resizing keeps what is held.
  RemedyScores[lastIndex] = 7;
  SizeRemedyScores();
  QCOMPARE(RemedyScores[lastIndex], 7);
}

void TestKnowledgeBase::languageForLocale_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("language");
  // Only the language part counts, so de and tr map to themselves whatever the region, and every
  // other case here falls back to en.
  QTest::newRow("German") << "de_DE"
                          << "de";
  QTest::newRow("Swiss German") << "de_CH"
                                << "de";
  QTest::newRow("Turkish") << "tr_TR"
                           << "tr";
  QTest::newRow("British English") << "en_GB"
                                   << "en";
  QTest::newRow("French") << "fr_FR"
                          << "en";
  QTest::newRow("C") << "C"
                     << "en";
  QTest::newRow("empty") << ""
                         << "en";
  // The match is case-sensitive, so DE is not read as de.
  QTest::newRow("upper case is another code") << "DE_de"
                                              << "en";
}

void TestKnowledgeBase::languageForLocale() {
  QFETCH(QString, locale);
  QFETCH(QString, language);
  QCOMPARE(kb::LanguageForLocale(locale), language);
}

void TestKnowledgeBase::resourceFolderBesideExecutableFolder_data() {
  QTest::addColumn<QStringList>("folders");  // made under a temporary <root>
  QTest::addColumn<QString>("exeDir");       // relative to <root>
  QTest::addColumn<QString>("expected");     // relative to <root>
  // For an executable folder X, two places are looked at: Resources/<lang> beside X, and
  // share/pelmo/Resources/<lang> beside X.
  QTest::newRow("build tree or portable copy") << QStringList{"bin", "Resources/de"} << "bin"
                                               << "Resources/de";
  QTest::newRow("installed") << QStringList{"usr/bin", "usr/share/pelmo/Resources/de"} << "usr/bin"
                             << "usr/share/pelmo/Resources/de";
  // The Resources folder beside X wins though it holds only en, so de is named inside it without
  // existing; the trailing slash on bin changes nothing.
  QTest::newRow("both: the folder beside wins") << QStringList{"bin", "Resources/en", "share/pelmo/Resources/de"}
                                                << "bin/"
                                                << "Resources/de";
  // With neither place present, the one beside is returned.
  QTest::newRow("neither: the first place is named") << QStringList{"opt/pelmo/bin"} << "opt/pelmo/bin"
                                                     << "opt/pelmo/Resources/de";
  // "file:" entries are made as plain files, and a file named Resources is passed over for the
  // share folder.
  QTest::newRow("a file named Resources is no folder")
      << QStringList{"bin", "share/pelmo/Resources/de", "file:Resources"} << "bin"
      << "share/pelmo/Resources/de";
}

void TestKnowledgeBase::resourceFolderBesideExecutableFolder() {
  QFETCH(QStringList, folders);
  QFETCH(QString, exeDir);
  QFETCH(QString, expected);
  QTemporaryDir root;
  QVERIFY(root.isValid());
  for (const QString& f : folders) {
    // mid(5) strips the "file:" prefix.
    if (f.startsWith(QLatin1String("file:"))) {
      QFile file(root.filePath(f.mid(5)));
      QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
      QVERIFY(QDir(root.path()).mkpath(f));
    }
  }
  // fromNativeSeparators lets the result compare with root.filePath's forward slashes.
  QCOMPARE(QDir::fromNativeSeparators(kb::ResourceFolderFor(root.filePath(exeDir), QStringLiteral("de"))),
           root.filePath(expected));
}

void TestKnowledgeBase::contentFiles_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("found");  // relative path expected, empty for none
  // Names and folders are matched ignoring letter case, and the path found carries the spelling on
  // disk.
  QTest::newRow("fixed name") << ""
                              << "Sick.jpg"
                              << "Sick.jpg";
  QTest::newRow("other letter case") << ""
                                     << "nicepic1.jpg"
                                     << "Nicepic1.jpg";
  QTest::newRow("in a folder") << "CondImages"
                               << "Common Cold.jpg"
                               << "CondImages/Common Cold.jpg";
  QTest::newRow("folder in other case") << "condimages"
                                        << "Common Cold.jpg"
                                        << "CondImages/Common Cold.jpg";
  // CondRTF exists but holds only Other.htm, so this file is missing.
  QTest::newRow("missing") << "CondRTF"
                           << "Fever.htm"
                           << "";
  // RemRTF is never made, so here the folder itself is missing.
  QTest::newRow("missing folder") << "RemRTF"
                                  << "Arnica.htm"
                                  << "";
  // Names that hold a / or \, start with a dot, are empty or name a folder give nothing, even
  // where a file exists at that path.
  QTest::newRow("path separator") << "CondImages"
                                  << "../Sick.jpg"
                                  << "";
  QTest::newRow("backslash") << "CondImages"
                             << "..\\Sick.jpg"
                             << "";
  QTest::newRow("leading dot") << ""
                               << ".hidden.jpg"
                               << "";
  QTest::newRow("empty name") << "CondImages"
                              << ""
                              << "";
  QTest::newRow("a folder is no file") << ""
                                       << "CondImages"
                                       << "";
}

void TestKnowledgeBase::contentFiles() {
  QFETCH(QString, folder);
  QFETCH(QString, name);
  QFETCH(QString, found);
  fixture::Kb kb(QString::fromUtf8(kSmallKb));
  kb.addFile(QStringLiteral("Sick.jpg"));
  kb.addFile(QStringLiteral("Nicepic1.jpg"));
  kb.addFile(QStringLiteral(".hidden.jpg"));
  kb.addFile(QStringLiteral("CondImages/Common Cold.jpg"));
  kb.addFile(QStringLiteral("CondRTF/Other.htm"));
  // The one-argument form looks in the knowledge base folder itself, and the other in the named
  // subfolder.
  const QString path = folder.isEmpty() ? kb::ContentFile(name) : kb::ContentFile(folder, name);
  if (found.isEmpty())
    QCOMPARE(path, QString());
  else
    QCOMPARE(QDir(kb.folder()).relativeFilePath(path), found);
}

QTEST_GUILESS_MAIN(TestKnowledgeBase)
#include "tst_knowledgebase.moc"
