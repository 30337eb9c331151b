/*
 * Turns read and validated content into the files of each language folder and writes them to an
 * output folder. PlanLanguage only plans: it lists HTML pages wrapped around the fragments with
 * one style sheet, pictures to copy from an art folder, and a SQLite database built in memory by
 * BuildDatabase. WriteOutput then writes the plan in order, leaving files that already hold the
 * same bytes untouched. It uses a manifest of earlier runs' paths to delete only files that those
 * runs wrote and this run did not.
 */
#include "tools/kbc/Output.h"

#include "kb/Schema.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <sqlite3.h>
#include <cstdio>
#include <memory>
#include <variant>
#include <vector>

namespace kbc {
namespace {

// The style of every page. The pages are shown by Qt's rich-text viewer in
// small panes (about 320 to 560 pixels wide), so sizes are modest and the
// rules stay within what that engine renders: it sizes headings only by
// keyword, relative to the viewer's font.
const char* const kStyleSheet = R"css(
body { margin: 6px; font-family: "DejaVu Sans", "Segoe UI", "Helvetica Neue", sans-serif; font-size: 9pt; color: #2b3035; }
h1 { font-size: x-large; font-weight: bold; color: #2d5f4f; margin-top: 0px; margin-bottom: 6px; }
h2 { font-size: large; font-weight: bold; color: #2d5f4f; margin-top: 10px; margin-bottom: 4px; }
h3 { font-size: medium; font-weight: bold; color: #4a5560; margin-top: 8px; margin-bottom: 3px; }
p { margin-top: 0px; margin-bottom: 6px; line-height: 120%; }
ul, ol { margin-top: 0px; margin-bottom: 6px; margin-left: 18px; -qt-list-indent: 0; }
li { margin-bottom: 2px; line-height: 120%; }
a { color: #245f8f; }
table { margin-top: 2px; margin-bottom: 8px; border-collapse: collapse; }
th { background-color: #e6efe9; color: #2d5f4f; font-weight: bold; text-align: left; padding: 3px; border: 1px solid #c8d6ce; }
td { padding: 3px; border: 1px solid #c8d6ce; vertical-align: top; }
)css";

using Value = std::variant<qint64, QString>;

// One in-memory SQLite database, filled by prepared statements.
class Db {
 public:
  // Once any step fails, the first message is kept and every later call does nothing.
  Db() {
    if (sqlite3_open(":memory:", &m_db) != SQLITE_OK) fail();
  }
  ~Db() { sqlite3_close(m_db); }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  const QString& error() const { return m_error; }

  // Skipped once an error is recorded.
  void exec(const char* sql) {
    if (m_error.isEmpty() && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
  }

  void insert(const char* table, const std::vector<Value>& values) {
    if (!m_error.isEmpty()) return;
    // With three values this builds "INSERT INTO <table> VALUES (?, ?, ?)". The table name goes
    // into the text and the values are bound.
    QByteArray sql = QByteArray("INSERT INTO ") + table + " VALUES (";
    for (size_t i = 0; i < values.size(); ++i) sql += i ? ", ?" : "?";
    sql += ")";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &st, nullptr) != SQLITE_OK) return fail();
    // Finalizes the statement on every path after a successful prepare.
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> guard(st, sqlite3_finalize);
    for (size_t i = 0; i < values.size(); ++i) {
      const int index = static_cast<int>(i) + 1;
      if (const qint64* n = std::get_if<qint64>(&values[i])) {
        sqlite3_bind_int64(st, index, *n);
      } else {
        const QByteArray t = std::get<QString>(values[i]).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text before t goes out of scope.
        sqlite3_bind_text(st, index, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      }
    }
    // A single-row insert must finish with SQLITE_DONE.
    if (sqlite3_step(st) != SQLITE_DONE) fail();
  }

  QByteArray bytes() {
    if (!m_error.isEmpty()) return QByteArray();
    sqlite3_int64 size = 0;
    // With flags 0, SQLite returns a copy it allocated, which is copied into the QByteArray and
    // then freed.
    unsigned char* data = sqlite3_serialize(m_db, "main", &size, 0);
    if (!data) {
      fail();
      return QByteArray();
    }
    QByteArray result(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    sqlite3_free(data);
    return result;
  }

 private:
  void fail() {
    // When there is no handle at all, the error is given as "out of memory".
    if (m_error.isEmpty()) m_error = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory");
  }
  sqlite3* m_db = nullptr;
  QString m_error;
};

// Writes `bytes` to `path` through a temporary file that then takes the
// file's place, unless the file already holds exactly them. (Not QSaveFile:
// its flush to disk for every page would make each build wait.)
QString Save(const QString& path, const QByteArray& bytes) {
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.size() == bytes.size() && existing.readAll() == bytes)
    return QString();
  existing.close();
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return QStringLiteral("cannot create the folder of ") + path;
  const QString temporary = path + QStringLiteral(".part");
  QFile f(temporary);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush()) {
    const QString error = QStringLiteral("cannot write %1: %2").arg(temporary, f.errorString());
    f.remove();
    return error;
  }
  f.close();
  if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
    QFile::remove(temporary);
    return QStringLiteral("cannot replace ") + path;
  }
  return QString();
}

// The first of `candidates` (paths below the art folder) that exists.
QString FindPicture(const QString& artDir, const QStringList& candidates) {
  // Candidates are tried in order, and an empty string means none exists.
  for (const QString& c : candidates) {
    const QString p = QDir(artDir).filePath(c);
    if (QFileInfo(p).isFile()) return p;
  }
  return QString();
}

}  // namespace

// Creates the schema, inserts every row in one transaction, then adds the lookup indexes. Remedies
// are numbered by position + 1, and those numbers link questions and info to remedies. Conditions
// are keyed by the language's condition name, not by id. On failure it returns empty bytes and
// writes the first SQLite message to *error, if given.
QByteArray BuildDatabase(const Content& content, const Language& language, QString* error) {
  Db db;
  db.exec(kb::kSchemaSql);
  db.exec(kb::kUrgentSignsSql);
  db.exec("BEGIN");
  QMap<QString, qint64> number;
  for (int i = 0; i < content.remedies.size(); ++i) {
    const Remedy& rem = content.remedies[i];
    const RemedyText t = language.remedies.value(rem.key);
    number[rem.key] = i + 1;
    db.insert("Remedies", {qint64(i + 1), t.name, rem.image, t.commonName, t.fullName, t.origin});
  }
  for (const Condition& c : content.conditions) {
    const ConditionText t = language.conditions.value(c.id);
    // A condition row holds its name and its number of questions.
    db.insert("Conditions", {t.name, qint64(c.questions.size())});
    for (const Question& q : c.questions) {
      db.insert("Questions",
                {t.name, qint64(q.no), t.questions[q.no], qint64(q.weight), qint64(q.next), qint64(q.noNext)});
      for (const QString& key : q.remedies) db.insert("RemsForAQuestion", {t.name, qint64(q.no), number[key]});
    }
    for (const QString& key : c.linkedRemedies()) db.insert("RemedyConditionInfo", {t.name, number[key], t.info[key]});
    for (const Question& q : c.questions)
      if (!q.urgent.isEmpty()) db.insert("UrgentSigns", {t.name, qint64(q.no), q.urgent, t.urgent[q.no]});
  }
  db.exec("COMMIT");
  // Built after the rows are in, which is faster than keeping them up to date.
  db.exec(kb::kLookupIndexesSql);
  const QByteArray bytes = db.bytes();
  if (error) *error = db.error();
  return bytes;
}

QByteArray WrapPage(const QString& language, const QString& title, const QString& fragment) {
  // The title is HTML-escaped, but the fragment goes in as it is, trimmed, because its markup was
  // checked when it was read.
  const QString page = QStringLiteral(
                           "<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                           "<title>%2</title>\n<style type=\"text/css\">%3</style>\n</head>\n<body>\n%4\n</body>\n"
                           "</html>\n")
                           .arg(language, title.toHtmlEscaped(), QString::fromUtf8(kStyleSheet), fragment.trimmed());
  return page.toUtf8();
}

QString PlanLanguage(const Content& content, const Language& language, const QString& artDir, QList<OutputFile>& files,
                     QStringList& missing) {
  // Every planned path lies under "<code>/". Pages are named by condition name and by remedy
  // image.
  const QString root = language.code + QLatin1Char('/');
  // A page entry carries bytes; a copy entry carries the source path and no bytes.
  auto page = [&](const QString& relative, const QByteArray& bytes) { files.append({root + relative, bytes, {}}); };
  auto copy = [&](const QString& relative, const QStringList& candidates) {
    const QString from = FindPicture(artDir, candidates);
    if (from.isEmpty())
      missing << candidates.first();
    else
      files.append({root + relative, {}, from});
  };

  page(QStringLiteral("Instructions.htm"), WrapPage(language.code, QString(), language.instructions));
  for (const Condition& c : content.conditions) {
    const ConditionText t = language.conditions.value(c.id);
    page(QStringLiteral("CondRTF/%1.htm").arg(t.name), WrapPage(language.code, t.name, t.page));
    copy(QStringLiteral("CondImages/%1.jpg").arg(t.name), {QStringLiteral("conditions/%1.jpg").arg(c.id)});
  }
  for (const Remedy& rem : content.remedies) {
    const RemedyText t = language.remedies.value(rem.key);
    page(QStringLiteral("RemRTF/%1.htm").arg(rem.image), WrapPage(language.code, t.name, t.page));
    copy(QStringLiteral("RemImages/%1.jpg").arg(rem.image), {QStringLiteral("remedies/%1.jpg").arg(rem.image)});
  }
  // The two scene pictures are looked for at the art root first, and the numbered ones in scenes/
  // first.
  for (const QString name : {"Sick.jpg", "Family.jpg"}) copy(name, {name, QStringLiteral("scenes/") + name});
  for (int n = 1; n <= 29; ++n) {
    const QString name = QStringLiteral("nicepic%1.jpg").arg(n);
    copy(name, {QStringLiteral("scenes/") + name, name});
  }
  // The knowledge base last, so that it never appears before its files.
  QString error;
  const QByteArray db = BuildDatabase(content, language, &error);
  // On a database error the list already holds the pages and pictures, but the error text is
  // returned.
  if (!error.isEmpty()) return QStringLiteral("SQLite: ") + error;
  page(QStringLiteral("Pelmodata.rsd"), db);
  return QString();
}

// Returns the manifest's paths. A missing manifest gives an empty list, so nothing is deleted on a
// first run. Empty lines and '#' comments are skipped.
QStringList ReadManifest(const QString& outDir) {
  QStringList paths;
  QFile f(QDir(outDir).filePath(QLatin1String(kManifestName)));
  if (!f.open(QIODevice::ReadOnly)) return paths;
  for (const QByteArray& raw : f.readAll().split('\n')) {
    const QString line = QString::fromUtf8(raw);
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    // Only plain paths inside the output folder: nothing the manifest says
    // can reach beyond it.
    const QString clean = QDir::cleanPath(line);
    // For example "a/./b" cleans to "a/b", which differs from the line, so it is dropped. Absolute
    // paths, leading "..", "/../" and backslashes are dropped too.
    if (clean != line || QDir::isAbsolutePath(line) || line.startsWith(QLatin1String("..")) ||
        line.contains(QLatin1String("/../")) || line.contains(QLatin1Char('\\')))
      continue;
    paths << line;
  }
  return paths;
}

namespace {

QString WriteManifest(const QString& outDir, QStringList paths) {
  // The sorted, duplicate-free list goes through Save, so an unchanged manifest is left alone. Its
  // '#' header line is skipped by ReadManifest.
  paths.removeDuplicates();
  paths.sort();
  QByteArray bytes("# Files written by pelmo-kbc; it removes only files listed here.\n");
  for (const QString& p : paths) bytes += p.toUtf8() + '\n';
  return Save(QDir(outDir).filePath(QLatin1String(kManifestName)), bytes);
}

}  // namespace

QString WriteOutput(const QString& outDir, const QList<OutputFile>& files, QStringList& removed) {
  // Writes in order and stops at the first failure.
  const QDir out(QFileInfo(outDir).absoluteFilePath());
  const QStringList before = ReadManifest(out.path());
  QStringList written;
  QString error;
  for (const OutputFile& f : files) {
    QByteArray bytes = f.bytes;
    if (!f.copyFrom.isEmpty()) {
      QFile from(f.copyFrom);
      if (!from.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(f.copyFrom, from.errorString());
        break;
      }
      bytes = from.readAll();
    }
    error = Save(out.filePath(f.path), bytes);
    if (!error.isEmpty()) break;
    written << f.path;
  }
  if (!error.isEmpty()) {
    // What this run wrote is ours as well as what earlier runs wrote.
    WriteManifest(out.path(), before + written);
    return error;
  }

  // What an earlier run wrote and this one did not goes; nothing else does.
  const QSet<QString> now(written.cbegin(), written.cend());
  QStringList kept;
  for (const QString& p : before) {
    if (now.contains(p)) continue;
    const QFileInfo info(out.filePath(p));
    // A path that no longer exists is dropped from the manifest.
    if (!info.exists() && !info.isSymLink()) continue;
    // Folders, symbolic links and files that cannot be removed stay listed for a later run. Only
    // the first such failure is returned.
    if (!info.isFile() || info.isSymLink() || !QFile::remove(info.filePath())) {
      kept << p;
      if (error.isEmpty()) error = QStringLiteral("cannot remove ") + info.filePath();
      continue;
    }
    removed << p;
    // Folders that this leaves empty go too.
    for (QDir dir = info.dir(); dir.path() != out.path() && dir.path().startsWith(out.path() + QLatin1Char('/'));) {
      const QString name = dir.dirName();
      if (!dir.cdUp() || !dir.rmdir(name)) break;
    }
  }
  // Files kept from earlier runs stay in the manifest, so a later run can still try to remove
  // them.
  const QString manifestError = WriteManifest(out.path(), written + kept);
  return error.isEmpty() ? manifestError : error;
}

}  // namespace kbc
