// A corpus of broken knowledge bases and content files, one row per kind of
// fault. Each is checked, simulated and opened in every window with a
// consultation. Every case must end without a crash, a sanitizer report or a
// hang (each case runs under a time limit), with the knowledge base and every
// content file byte-identical afterwards, and with `check` finding the fault
// (exit 1).

#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Schema.h"
#include "kb/Statements.h"
#include "tests/Tools.h"
#include "tests/UiTest.h"
#include "ui/Presentation.h"
#include "ui/Window1.h"
#include "ui/WidgetsFrontend.h"
#include "ui/browser/RemMM.h"
#include "ui/browser/wRemedy.h"
#include "ui/consultation/Information.h"
#include "ui/consultation/wAcute.h"
#include "ui/consultation/wChart.h"
#include "ui/consultation/wDisclaimer.h"
#include "ui/consultation/wQuestions.h"
#include "ui/consultation/wResults.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

using Files = QMap<QString, QByteArray>;
using ui::Windows;

namespace {

// The time one case may take before the process is ended as hung. Generous:
// the sanitizer build runs many times slower.
constexpr int kCaseLimitSeconds = 300;

// Fever: 1 Yes -> 2, No -> 3; 2 -> 99; 3 -> 4, past the last question.
// Teething: 1 -> 2; 2 Yes -> 3, past the last, No -> 99.
const char* const kBaseline = R"sql(
INSERT INTO Remedies VALUES (1, 'Aconite', 'Aconite', 'Monkshood', 'Aconitum napellus', 'Plant'),
  (2, 'Belladonna', 'Belladonna', 'Deadly nightshade', 'Atropa belladonna', 'Plant'),
  (3, 'Chamomilla', 'Chamomilla', 'German chamomile', 'Matricaria recutita', 'Plant');
INSERT INTO Conditions VALUES ('Fever', 3), ('Teething', 2);
INSERT INTO Questions VALUES ('Fever', 1, 'Sudden?', 2, 2, 3), ('Fever', 2, 'Red face?', 3, 99, 0),
  ('Fever', 3, 'Irritable?', 1, 4, 0), ('Teething', 1, 'Angry?', 3, 2, 0), ('Teething', 2, 'Hot gums?', 1, 3, 99);
INSERT INTO RemsForAQuestion VALUES ('Fever', 1, 1), ('Fever', 1, 2), ('Fever', 2, 2), ('Fever', 3, 3),
  ('Fever', 3, 1), ('Teething', 1, 3), ('Teething', 2, 2);
INSERT INTO RemedyConditionInfo VALUES ('Fever', 1, 'Sudden.'), ('Fever', 2, 'Red.'), ('Fever', 3, 'Cross.'),
  ('Teething', 3, 'Angry.'), ('Teething', 2, 'Hot.');
)sql";

// The condition names and remedy picture names that match the rows the baseline inserts; both
// lists are passed to WriteResourceFolder together with the baseline.
const QStringList kConditions{"Fever", "Teething"};
const QStringList kRemedyImages{"Aconite", "Belladonna", "Chamomilla"};

// What happens to the knowledge-base file itself after it is written.
enum class Damage { None, Empty, Truncated, Garbage, Text, HeaderThenGarbage };

// A condition renamed in every table.
QString Rename(const QString& from, const QString& to) {
  // Only the new name is escaped, by doubling each single quote so it stays inside the SQL
  // literal: Fe'ver would become 'Fe''ver'. The old name is inserted as it stands, so it must hold
  // no single quote. The two-argument arg() fills %1 and %2 in one pass, so a percent sign in
  // either name is not expanded again.
  QString quoted = to;
  quoted.replace(QLatin1Char('\''), QLatin1String("''"));
  return QStringLiteral(
             "UPDATE Conditions SET Description='%2' WHERE Description='%1';"
             "UPDATE Questions SET Description='%2' WHERE Description='%1';"
             "UPDATE RemsForAQuestion SET Description='%2' WHERE Description='%1';"
             "UPDATE RemedyConditionInfo SET Condition='%2' WHERE Condition='%1';")
      .arg(from, quoted);
}

// Pseudo-random bytes, the same on every run.
QByteArray Garbage(int size, quint32 seed) {
  // A generator seeded with a fixed value gives the same sequence every time, so each row's
  // garbage is the same on every run. bounded(256) yields 0 to 255, one full byte.
  QRandomGenerator random(seed);
  QByteArray bytes(size, '\0');
  for (char& c : bytes) c = char(random.bounded(256));
  return bytes;
}

// A whole JPEG of some size with a picture in it.
QByteArray RealJpeg() {
  // The picture is 64 by 48 pixels; brokenPictureShowsNothing expects exactly that size back for
  // the pictures that are shown.
  return uitest::Jpeg(QSize(64, 48), QColor(40, 120, 200));
}

// The JPEG with its declared size changed to `side` x `side` pixels.
QByteArray JpegDeclaring(int side) {
  // The height and width are patched inside the first SOF0 segment. In that segment the marker
  // takes 2 bytes, the length 2 and the precision 1, followed by the 16-bit big-endian height (+5,
  // +6) and width (+7, +8). For a side of 65000, which is 0xFDE8, each pair becomes FD E8. The
  // pixel data is left as it is, so it no longer matches the declared size.
  QByteArray bytes = RealJpeg();
  const qsizetype sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
  // qFatal ends the whole run, since every row that uses this picture would be meaningless without
  // the marker.
  if (sof < 0) qFatal("no SOF0 marker in the test picture");
  bytes[sof + 5] = char(side >> 8);
  bytes[sof + 6] = char(side & 0xFF);
  bytes[sof + 7] = char(side >> 8);
  bytes[sof + 8] = char(side & 0xFF);
  return bytes;
}

// Returns an empty array when the file cannot be opened, so a caller gets no bytes rather than an
// error.
QByteArray Read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file below `dir`, hidden ones too, with a digest of its bytes.
QMap<QString, QByteArray> Snapshot(const QString& dir) {
  // The map is keyed by the path relative to `dir` and holds a SHA-256 digest for each file. Two
  // snapshots are therefore equal only when the same files exist with the same bytes, so a file
  // that is created, removed or changed anywhere below, hidden ones included, makes them differ.
  QMap<QString, QByteArray> s;
  for (QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories); it.hasNext();) {
    const QString p = it.next();
    s[QDir(dir).relativeFilePath(p)] = QCryptographicHash::hash(Read(p), QCryptographicHash::Sha256);
  }
  return s;
}

// Ends the process when a case runs past its time limit: a hang in a layout
// or a loop would otherwise block the test for ever. It watches from its own
// thread, since a hung main thread delivers no timer.
class TimeLimit {
 public:
  // The watcher thread starts as soon as the object is built and waits on the condition variable
  // for up to `seconds`. `what` is kept as a raw pointer, so it must stay valid until the
  // destructor has run.
  TimeLimit(const char* what, int seconds)
      : m_thread([this, what, seconds] {
          std::unique_lock<std::mutex> lock(m_mutex);
          // With a predicate, wait_for returns false only when the time has run out and m_finished
          // is still false. Spurious wakeups are absorbed, and an early finish is seen even if the
          // notify came before the wait.
          if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; }))
            qFatal("the case \"%s\" passed its time limit of %d s: something hangs", what, seconds);
        }) {}
  // The flag is set under the lock before notify_all, so the watcher cannot miss it between its
  // check and its wait. The join must come before destruction, because destroying a joinable
  // std::thread calls std::terminate.
  ~TimeLimit() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_finished = true;
    }
    m_done.notify_all();
    m_thread.join();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_done;
  bool m_finished = false;
  // Declared last on purpose: members are built in declaration order, so the mutex, the condition
  // variable and the flag exist before the thread that uses them starts.
  std::thread m_thread;
};

// A sanitizer's report, in the output of a tool run.
bool SanitizerReport(const tools::Result& r) {
  // Looks for the phrases sanitizers write to standard error: "runtime error" from the
  // undefined-behaviour checks, and the tool names that end in "Sanitizer".
  return r.err.contains(QLatin1String("runtime error")) || r.err.contains(QLatin1String("Sanitizer")) ||
         r.err.contains(QLatin1String("LeakSanitizer"));
}

// Lets a shown window lay out and paint, and paints it once more into a picture.
void Settle(QWidget* w) {
  // The first processEvents lets pending show and layout events run. grab() then forces a full
  // paint into a pixmap, so painting code runs even offscreen. The second processEvents handles
  // whatever that paint queued. A null `w`, for a window that did not open, skips the grab. A
  // failed QVERIFY returns only from Settle: QTest records the failure and the caller goes on.
  QCoreApplication::processEvents();
  if (w) {
    const QPixmap shot = w->grab();
    QVERIFY(!shot.isNull());
  }
  QCoreApplication::processEvents();
}

// Shows the window, paints it, closes it, and then closes any other window it opened, so the next
// window starts from a clean screen.
template <class W>
void ShowAndClose() {
  Windows::Show<W>();
  Windows::SetAutoQuit(false);
  Settle(Windows::Existing<W>());
  Windows::Close<W>();
  uitest::CloseAllWindows();
}

}  // namespace

// Three data-driven tests: whole-corpus survival, picture loading, and bounded text display.
class TestFaultCorpus : public QObject {
  Q_OBJECT
 private slots:
  // QTest calls init before, and cleanup after, every data row of every test function, so each row
  // starts from fresh globals.
  void init();
  void cleanup();
  void faultIsSurvivedAndFound_data();
  void faultIsSurvivedAndFound();
  void brokenPictureShowsNothing_data();
  void brokenPictureShowsNothing();
  void textsAreShownBounded_data();
  void textsAreShownBounded();

 private:
  void DriveWindows(const QString& folder);
  // Lives as long as the test object. It is handed to Module1 in init and withdrawn in cleanup, so
  // Module1 never keeps a frontend between rows.
  ui::WidgetsFrontend m_frontend;
};

// Dialogs answer themselves for the whole case. DriveWindows switches this off only around
// printing the chart, where it queues explicit answers.
void TestFaultCorpus::init() {
  Module1::InitGlobals();
  ui::Dialogs::Reset();
  ui::Dialogs::SetAutoAnswer(true);
  Module1::SetFrontend(&m_frontend);
}

// Undoes init in reverse order: the frontend is detached before the globals are reset.
void TestFaultCorpus::cleanup() {
  uitest::CloseAllWindows();
  ui::Dialogs::SetAutoAnswer(false);
  ui::Dialogs::Reset();
  Module1::SetFrontend(nullptr);
  Module1::InitGlobals();
}

void TestFaultCorpus::faultIsSurvivedAndFound_data() {
  QTest::addColumn<QString>("sql");  // applied to the baseline
  QTest::addColumn<int>("damage");   // a Damage to the knowledge-base file
  // A null value removes the file and any other value replaces it. QByteArray() is null, but
  // QByteArray("") is empty and not null. So "empty pictures" writes zero-byte files, while "a
  // picture missing" deletes CondImages/Fever.jpg.
  QTest::addColumn<Files>("files");  // content files replaced (or, when empty, removed)
  QTest::addColumn<int>("checkStatus");
  // No content files touched.
  const Files none;
  // Every row built here expects check to exit with 1. Only the baseline row, added directly,
  // expects 0.
  auto row = [&](const QString& name, const QString& sql, Damage damage = Damage::None, const Files& files = {}) {
    QTest::newRow(qPrintable(name)) << sql << int(damage) << files << 1;
  };

  // The harness itself: the baseline is sound and passes.
  QTest::newRow("baseline") << QString() << int(Damage::None) << none << 0;

  // The file.
  row("empty file", {}, Damage::Empty);
  // The damage rows pass no SQL, so the file that gets damaged is the knowledge base as
  // WriteResourceFolder wrote it.
  row("truncated", {}, Damage::Truncated);
  row("garbage", {}, Damage::Garbage);
  row("text, not a database", {}, Damage::Text);
  row("SQLite header, then garbage", {}, Damage::HeaderThenGarbage);
  // SQLite stores WAL mode in the database file itself, so any later reader may create side files
  // next to it. The final snapshot comparison would see those files.
  row("WAL journal mode", QStringLiteral("PRAGMA journal_mode=WAL"));

  // Tables and columns.
  for (const char* table : {"Conditions", "Questions", "RemsForAQuestion", "Remedies", "RemedyConditionInfo"})
    row(QStringLiteral("table %1 missing").arg(table), QStringLiteral("DROP TABLE %1").arg(table));
  // section() splits at the dot: "Questions.NextQuestionNo" becomes ALTER TABLE Questions DROP
  // COLUMN NextQuestionNo.
  for (const char* column : {"Conditions.NoOfQuestions", "Questions.NextQuestionNo", "Questions.NoNextQuestionNo",
                             "RemsForAQuestion.RemedyNo", "Remedies.RemName", "RemedyConditionInfo.Information"})
    row(QStringLiteral("column %1 missing").arg(column),
        QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
            .arg(QString(column).section('.', 0, 0), QString(column).section('.', 1)));

  // NULL, negative, huge and text values in every number column, in its first row.
  const QList<QPair<const char*, const char*>> values{{"NULL", "NULL"},
                                                      {"negative", "-5"},
                                                      {"zero", "0"},
                                                      {"huge", "9223372036854775807"},
                                                      {"most negative", "-9223372036854775808"},
                                                      {"text", "'abc'"},
                                                      {"fraction", "2.5"},
                                                      {"beyond the integer range", "1e30"}};
  // Rows come from the schema's own column list, so every INTEGER column gets every value. For
  // example, Conditions.NoOfQuestions with "negative" yields the row "Conditions.NoOfQuestions
  // negative" with UPDATE Conditions SET NoOfQuestions=-5 WHERE rowid=1.
  for (const kb::SchemaColumn& col : kb::kSchemaColumns) {
    if (QLatin1String(col.type) != QLatin1String("INTEGER")) continue;
    for (const auto& [name, value] : values) {
      // Only these two pairs are left out. Every other value goes into every INTEGER column,
      // NoNextQuestionNo included.
      const bool fine = QLatin1String(col.column) == QLatin1String("NoNextQuestionNo") &&
                        (QLatin1String(name) == QLatin1String("NULL") || QLatin1String(name) == QLatin1String("zero"));
      if (fine) continue;  // no value, or 0: a No follows NextQuestionNo
      row(QStringLiteral("%1.%2 %3").arg(col.table, col.column, name),
          QStringLiteral("UPDATE %1 SET %2=%3 WHERE rowid=1").arg(col.table, col.column, value));
    }
  }
  // The weight beyond any sum: every Yes to the question overflows a score.
  row("weights that overflow a score",
      "UPDATE Questions SET QuestionValue=9223372036854775807 WHERE Description='Fever' AND QuestionNo IN (1, 2)");
  // In the baseline, remedy 2 is linked to both Fever questions 1 and 2. Yes to both adds a weight
  // of -9223372036854775807 twice, which goes past the most negative 64-bit value, just as the row
  // above goes past the largest.
  row("weights that underflow a score",
      "UPDATE Questions SET QuestionValue=-9223372036854775807 WHERE Description='Fever' AND QuestionNo IN (1, 2)");

  // The question graph.
  row("circle through Yes", "UPDATE Questions SET NextQuestionNo=1 WHERE Description='Fever' AND QuestionNo=2");
  // Teething question 1 already leads to 2, so a No at 2 returns to 1.
  row("circle through No", "UPDATE Questions SET NoNextQuestionNo=1 WHERE Description='Teething' AND QuestionNo=2");
  row("circle through Don't know",
      "UPDATE Questions SET NextQuestionNo=99, NoNextQuestionNo=0 "
      "WHERE Description='Teething' AND QuestionNo=1;"
      "UPDATE Questions SET NextQuestionNo=1 WHERE Description='Teething' AND QuestionNo=2");
  row("step back", "UPDATE Questions SET NextQuestionNo=2 WHERE Description='Fever' AND QuestionNo=3");
  row("next to itself",
      "UPDATE Questions SET NextQuestionNo=1, NoNextQuestionNo=1 WHERE Description='Fever' AND "
      "QuestionNo=1");
  // 50 is one value inside the range the row's name gives.
  row("next 41 to 98", "UPDATE Questions SET NextQuestionNo=50 WHERE Description='Fever' AND QuestionNo=1");
  row("No to 41 to 98", "UPDATE Questions SET NoNextQuestionNo=98 WHERE Description='Fever' AND QuestionNo=1");
  // Claims 45 questions while only three Fever rows exist.
  row("40 questions and more", "UPDATE Conditions SET NoOfQuestions=45 WHERE Description='Fever'");
  row("question 1 missing", "DELETE FROM Questions WHERE Description='Fever' AND QuestionNo=1");
  row("question reached by Yes missing", "DELETE FROM Questions WHERE Description='Fever' AND QuestionNo=2");
  row("every question missing", "DELETE FROM Questions");
  // The baseline's remedies are numbered 1 to 3, so 7 and 0 name no row.
  row("link to a remedy beyond the table", "INSERT INTO RemsForAQuestion VALUES ('Fever', 1, 7)");
  row("link to remedy 0", "INSERT INTO RemsForAQuestion VALUES ('Fever', 2, 0)");
  row("no remedies", "DELETE FROM Remedies");

  // Duplicate rows.
  row("condition twice", "INSERT INTO Conditions VALUES ('Fever', 3)");
  // Same condition and number as an existing row, so two rows share the key (Fever, 2).
  row("question twice", "INSERT INTO Questions VALUES ('Fever', 2, 'Red face again?', 2, 3, 0)");
  row("link twice", "INSERT INTO RemsForAQuestion VALUES ('Fever', 2, 2)");
  row("remedy twice", "INSERT INTO Remedies VALUES (2, 'Belladonna', 'Belladonna', '', '', '')");
  row("information twice", "INSERT INTO RemedyConditionInfo VALUES ('Fever', 1, 'Again.')");

  // Names that the statements quote and that name files.
  row("condition with a path separator", Rename("Fever", "../Fever"));
  row("condition with a double quote", Rename("Fever", "Fe\"ver"));
  row("condition with quotes and SQL", Rename("Fever", "Fever\" OR \"1\"=\"1"));
  row("condition with a backslash", Rename("Fever", "Fe\\ver"));
  row("remedy picture name with a path", "UPDATE Remedies SET RemImage='../../Pelmodata' WHERE RemedyNo=1");
  row("remedy picture name with a double quote", "UPDATE Remedies SET RemImage='Acon\"ite' WHERE RemedyNo=1");
  row("empty remedy picture name", "UPDATE Remedies SET RemImage='' WHERE RemedyNo=1");

  // Oversized texts and control characters.
  const QString megabyte = QString(QStringLiteral("Is the fever high and does it come on fast? ")).repeated(24000);
  row("question of a megabyte",
      QStringLiteral("UPDATE Questions SET TheQuestion='%1' WHERE Description='Fever' AND QuestionNo=1").arg(megabyte));
  // A single 200000-character word offers no place to break a line.
  row("question without spaces",
      QStringLiteral("UPDATE Questions SET TheQuestion='%1' WHERE Description='Fever' AND QuestionNo=1")
          .arg(QString(200000, QLatin1Char('W'))));
  row("remedy name without spaces",
      QStringLiteral("UPDATE Remedies SET RemName='%1' WHERE RemedyNo=2").arg(QString(5000, QLatin1Char('M'))));
  row("remedy name of a megabyte", QStringLiteral("UPDATE Remedies SET RemName='%1', CommonName='%1', FullName='%1', "
                                                  "RemOrigin='%1' WHERE RemedyNo=1")
                                       .arg(megabyte));
  row("condition name without spaces", Rename("Teething", QString(3000, QLatin1Char('T'))));
  row("information of a megabyte",
      QStringLiteral("UPDATE RemedyConditionInfo SET Information='%1' WHERE Condition='Fever'").arg(megabyte));
  // SQLite's char() builds characters from code points, so the stored texts hold control
  // characters that a literal cannot easily carry, char(0) among them.
  row("control characters",
      "UPDATE Questions SET TheQuestion='Red' || char(0) || char(7) || char(27) || '[31m' || "
      "char(8) || char(13) || 'face?' WHERE Description='Fever' AND QuestionNo=2;"
      "UPDATE Remedies SET RemName='Bella' || char(1) || char(8238) || 'donna' WHERE RemedyNo=2");
  row("empty texts",
      "UPDATE Questions SET TheQuestion='' WHERE Description='Fever';"
      "UPDATE Remedies SET RemName='' WHERE RemedyNo=1");

  // Urgent signs.
  row("urgent signs with a broken level and number",
      "CREATE TABLE UrgentSigns (Description TEXT, QuestionNo INTEGER, Level TEXT, Advice TEXT);"
      "INSERT INTO UrgentSigns VALUES ('Fever', 'x', 'soon', ''), ('Fever', 2, 'now', NULL), ('Nowhere', 1, 'now', "
      "'Go.')");
  row("urgent signs without their columns", "CREATE TABLE UrgentSigns (Description TEXT)");

  // Pictures.
  const QByteArray jpeg = RealJpeg();
  // 6 named pictures plus nicepic1 to nicepic29 gives 35 files, all with the same bytes.
  auto everyPicture = [&](const QByteArray& bytes) {
    Files f;
    for (const char* p : {"Sick.jpg", "Family.jpg", "CondImages/Fever.jpg", "RemImages/Aconite.jpg",
                          "RemImages/Belladonna.jpg", "RemImages/Chamomilla.jpg"})
      f[p] = bytes;
    for (int n = 1; n <= 29; ++n) f[QStringLiteral("nicepic%1.jpg").arg(n)] = bytes;
    return f;
  };
  row("truncated pictures", {}, Damage::None, everyPicture(jpeg.left(jpeg.size() / 2)));
  row("pictures cut after the header", {}, Damage::None, everyPicture(jpeg.left(24)));
  row("empty pictures", {}, Damage::None, everyPicture(QByteArray("")));
  row("pictures of absurd declared size", {}, Damage::None, everyPicture(JpegDeclaring(65000)));
  // FF D8 FF opens a JPEG, so a decoder starts parsing before it reaches the random bytes.
  row("garbage pictures", {}, Damage::None, everyPicture(QByteArray("\xFF\xD8\xFF", 3) + Garbage(4000, 7)));
  row("a picture missing", {}, Damage::None, {{"CondImages/Fever.jpg", QByteArray()}});

  // Pages.
  auto everyPage = [&](const QByteArray& bytes) {
    Files f;
    for (const char* p : {"Instructions.htm", "CondRTF/Fever.htm", "CondRTF/Teething.htm", "RemRTF/Aconite.htm",
                          "RemRTF/Belladonna.htm", "RemRTF/Chamomilla.htm"})
      f[p] = bytes;
    return f;
  };
  row("pages of a megabyte", {}, Damage::None,
      everyPage(uitest::Page(QStringLiteral("<p>") + megabyte + QStringLiteral("</p>"))));
  row("pages of one long word", {}, Damage::None,
      everyPage(uitest::Page(QStringLiteral("<p>") + QString(300000, QLatin1Char('w')) + QStringLiteral("</p>"))));
  row("garbage pages", {}, Damage::None, everyPage(Garbage(20000, 11)));
  // The explicit length keeps the NUL. Without it, the constructor would stop at the first NUL and
  // write only "<p>a".
  row("pages with NUL bytes", {}, Damage::None, everyPage(QByteArray("<p>a\0b</p>", 10)));
  row("a page missing", {}, Damage::None, {{"RemRTF/Aconite.htm", QByteArray()}});
}

void TestFaultCorpus::faultIsSurvivedAndFound() {
  QFETCH(QString, sql);
  QFETCH(int, damage);
  QFETCH(Files, files);
  QFETCH(int, checkStatus);
  // The limit covers the whole case, from building the folder to the final comparison.
  TimeLimit limit(QTest::currentDataTag(), kCaseLimitSeconds);

  // Everything is written inside a temporary directory that is removed when the case ends. The
  // resource folder is its "en" subfolder.
  QTemporaryDir tmp;
  const QString folder = tmp.filePath(QStringLiteral("en"));
  tools::WriteResourceFolder(folder, QString::fromUtf8(kBaseline), kConditions, kRemedyImages);
  const QString kbFile = QDir(folder).filePath(Module1::kDBName);
  // With SQL, the knowledge base is built again from the schema, the baseline and the row's
  // statements. The trailing semicolon ends the last statement, since the rows give statements
  // like "DROP TABLE Remedies" without one.
  if (!sql.isEmpty()) {
    const QString error = fixture::WriteDatabase(
        kbFile, QString::fromUtf8(fixture::kSchema) + QString::fromUtf8(kBaseline) + sql + QLatin1Char(';'));
    QVERIFY2(error.isEmpty(), qPrintable(error));
  }
  // The sound bytes set the sizes for the damage. Truncated keeps the first half. Garbage and
  // HeaderThenGarbage keep the same length, the latter with the first 100 bytes, the SQLite
  // header, left intact. Text writes 35 bytes 200 times, 7000 bytes in all.
  const QByteArray sound = Read(kbFile);
  switch (Damage(damage)) {
    case Damage::None:
      break;
    case Damage::Empty:
      tools::Write(folder, Module1::kDBName, QByteArray());
      break;
    case Damage::Truncated:
      tools::Write(folder, Module1::kDBName, sound.left(sound.size() / 2));
      break;
    case Damage::Garbage:
      tools::Write(folder, Module1::kDBName, Garbage(sound.size(), 3));
      break;
    case Damage::Text:
      tools::Write(folder, Module1::kDBName, QByteArray("Conditions, questions and remedies\n").repeated(200));
      break;
    case Damage::HeaderThenGarbage:
      tools::Write(folder, Module1::kDBName, sound.left(100) + Garbage(sound.size() - 100, 5));
      break;
  }
  // Removing a file that does not exist fails the case, so each row's removal must name a file the
  // folder really holds.
  for (auto it = files.cbegin(); it != files.cend(); ++it) {
    if (it.value().isNull())
      QVERIFY(QFile::remove(QDir(folder).filePath(it.key())));
    else
      tools::Write(folder, it.key(), it.value());
  }
  // Taken after all setup, so only changes made by check, simulate or the windows can make the
  // final comparison fail.
  const QMap<QString, QByteArray> before = Snapshot(tmp.path());

  // check finds it and names its place.
  const tools::Result check = tools::Run(tools::kKbTool, {"check", folder});
  QVERIFY2(!SanitizerReport(check), qPrintable(check.err));
  QVERIFY2(check.status == checkStatus, qPrintable(check.out + check.err));
  // The folder is named "en", so a report that names where the problem lies begins with it.
  if (checkStatus == 1) QVERIFY2(check.out.startsWith(QStringLiteral("en")), qPrintable(check.out));

  // simulate ends normally: a consultation, or a refusal (2).
  const QList<QStringList> runs{
      {"--condition", "Fever", "--answers", "yyyyyy"},
      {"--condition", "Fever", "--answers", "nnnnn"},
      {"--condition", "Teething", "--answers", "dddd"},
      {"--condition", "Fever", "--answers", "ypdpyy", "--condition", "Teething", "--answers", "yy"},
      {"--condition", "Fever", "--answers", "ypppy", "--json"},
  };
  // A status other than 0 or 2, such as that of a crash or an abort, fails the row. A sanitizer
  // message fails it even when the status is accepted.
  for (const QStringList& answers : runs) {
    const tools::Result r = tools::Run(tools::kKbTool, QStringList{"simulate", folder} + answers);
    QVERIFY2(!SanitizerReport(r), qPrintable(r.err));
    QVERIFY2(r.status == 0 || r.status == 2, qPrintable(QStringLiteral("%1: %2").arg(r.status).arg(r.err)));
  }

  // Every window, offscreen, with a consultation.
  DriveWindows(folder);

  // Any byte changed, or any file added or removed below the temporary directory, by any of the
  // three stages fails here.
  QCOMPARE(Snapshot(tmp.path()), before);
}

void TestFaultCorpus::DriveWindows(const QString& folder) {
  using namespace Module1;
  // Native separators are used, so on Windows the folder is given with backslashes.
  kAppResFolder = QDir::toNativeSeparators(folder);
  // After this, MyDB may be null when the knowledge base cannot be opened. The code below checks
  // for that before each database use.
  GetDatabase();
  SizeRemedyScores();

  ShowAndClose<Window1>();
  ShowAndClose<wAcute>();
  ShowAndClose<wRemedy>();

  QStringList conditions;
  // Without a database the list stays empty, so no consultation runs and only the outcome windows
  // are shown.
  if (MyDB)
    for (kb::ResultSet rs = MyDB->select(kb::S4_Conditions()); !rs.EOF_(); rs.MoveNext()) conditions << rs.text(1);
  // The answers, as the buttons give them: Yes, Don't know, No, Previous.
  const QString pattern = QStringLiteral("ydnpyypdnyyyy");
  // At most the first three conditions are consulted, which keeps duplicated or renamed conditions
  // from lengthening the case.
  for (const QString& condition : conditions.mid(0, 3)) {
    ChooseCondition(condition);
    ShowAndClose<wDisclaimer>();
    Windows::Show<wQuestions>();
    Settle(Windows::Existing<wQuestions>());
    for (const QChar answer : pattern) {
      wQuestions* w = Windows::Existing<wQuestions>();
      if (!w || !w->isVisible()) break;
      ui::BevelButton* button = answer == 'y'   ? w->BevelButton1
                                : answer == 'd' ? w->BevelButton2
                                : answer == 'n' ? w->BevelButton3
                                                : w->BevelButton4;
      button->click();
      Settle(Windows::Existing<wQuestions>());
    }
    // Closed before AddCondition, so each condition's windows are gone before the next one is
    // chosen.
    uitest::CloseAllWindows();
    AddCondition();
  }

  // The outcome: results, chart (shown and printed), information and monographs.
  ShowAndClose<wResults>();
  // Automatic answers are off, so the two answers queued below are the ones printing receives: a
  // confirmation first, then the PDF path.
  ui::Dialogs::SetAutoAnswer(false);
  try {
    const qint64 maximum = BuildChartTable();
    wChart& chart = Windows::Get<wChart>();
    // A QScrollBar takes an int, so the table's maximum is clamped: 5,000,000,000 would become
    // 2147483647.
    chart.ScrollBar1->setMaximum(static_cast<int>(qMin<qint64>(maximum, INT_MAX)));
    Windows::Show<wChart>();
    Settle(&chart);
    // Scrolling to the end makes the last rows of the table paint as well.
    chart.ScrollBar1->setValue(chart.ScrollBar1->maximum());
    Settle(&chart);
    QTemporaryDir pdf;
    ui::Dialogs::SetNextAnswer(ui::Dialogs::Answer::Confirm());
    ui::Dialogs::SetNextAnswer(ui::Dialogs::Answer::PrintTo(pdf.filePath("chart.pdf")));
    chart.Print();
    QVERIFY(QFileInfo(pdf.filePath("chart.pdf")).size() > 0);
  } catch (const OutOfBounds&) {
    // Refused as the window refuses it; nothing to draw.
  }
  // Restored before the information windows, which may ask questions of their own.
  ui::Dialogs::SetAutoAnswer(true);
  uitest::CloseAllWindows();
  for (qint64 k = 0; k < 2; ++k) {
    // Falls back to remedies 1 and 2 when no best remedy was scored. For example, BestRem[0] of 0
    // gives InfoRem 1.
    InfoRem = BestRem[k] > 0 ? BestRem[k] : k + 1;
    ShowAndClose<Information>();
    if (!MyDB) continue;  // the monograph window quits the application without a knowledge base
    RemID = QString::number(InfoRem);
    ShowAndClose<RemMM>();
  }
}

void TestFaultCorpus::brokenPictureShowsNothing_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<bool>("shown");
  const QByteArray jpeg = RealJpeg();
  QTest::newRow("whole") << jpeg << true;
  // Bytes after the end marker must not stop an otherwise whole picture from showing.
  QTest::newRow("whole, with padding after its end") << jpeg + QByteArray(16, '\0') << true;
  QTest::newRow("truncated") << jpeg.left(jpeg.size() - 40) << false;
  QTest::newRow("only its header") << jpeg.left(24) << false;
  QTest::newRow("empty") << QByteArray("") << false;
  QTest::newRow("absurd declared size") << JpegDeclaring(65000) << false;
  // One pixel past ui::kMaxPictureSide checks the limit itself, not just an absurd value.
  QTest::newRow("declared size just beyond the limit") << JpegDeclaring(ui::kMaxPictureSide + 1) << false;
  // Begins and ends with the JPEG start and end markers, with nothing valid between them.
  QTest::newRow("garbage after a JPEG start") << QByteArray("\xFF\xD8\xFF", 3) + Garbage(3000, 9) + "\xFF\xD9" << false;
}

void TestFaultCorpus::brokenPictureShowsNothing() {
  QFETCH(QByteArray, bytes);
  QFETCH(bool, shown);
  QTemporaryDir tmp;
  tools::Write(tmp.path(), "picture.jpg", bytes);
  const QPixmap picture = ui::OpenPicture(tmp.filePath("picture.jpg"));
  QCOMPARE(!picture.isNull(), shown);
  // A picture that is shown keeps its own 64 by 48 size; it is neither scaled nor replaced.
  if (shown) QCOMPARE(picture.size(), QSize(64, 48));
}

void TestFaultCorpus::textsAreShownBounded_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("limit");
  QTest::addColumn<QString>("shown");
  QTest::newRow("short, unchanged") << "Red face?" << 200 << "Red face?";
  QTest::newRow("line breaks and tabs kept") << "Red\nface\t?" << 200 << "Red\nface\t?";
  // The three control characters and 0x7f each become one space: "Red" + three spaces + "[31m" +
  // one space.
  QTest::newRow("control characters become spaces")
      << QStringLiteral("Red") + QChar(0) + QChar(7) + QChar(27) + QStringLiteral("[31m") + QChar(0x7f) << 200
      << "Red   [31m ";
  QTest::newRow("exactly the limit") << QString(200, 'x') << 200 << QString(200, 'x');
  // The cut keeps 199 characters and adds the ellipsis, so the result is exactly the limit of 200.
  QTest::newRow("longer, cut with an ellipsis") << QString(5000, 'x') << 200 << QString(199, 'x') + QChar(0x2026);
  // A surrogate pair cut in two would show a broken character.
  const QString smiley = QString::fromUcs4(U"\U0001F600");
  // 198 x's and two pairs make 202 UTF-16 units. Keeping 199 would end on a high surrogate, so
  // that half is dropped as well, leaving 198 x's and the ellipsis, 199 units.
  QTest::newRow("no half of a pair left")
      << QString(198, 'x') + smiley + smiley << 200 << QString(198, 'x') + QChar(0x2026);
}

void TestFaultCorpus::textsAreShownBounded() {
  QFETCH(QString, text);
  QFETCH(int, limit);
  QFETCH(QString, shown);
  // ShownText takes a limit counted in UTF-16 units, as the surrogate row shows.
  QCOMPARE(ui::ShownText(text, limit), shown);
}

PELMO_UI_TEST_MAIN(TestFaultCorpus)
#include "tst_faultcorpus.moc"
