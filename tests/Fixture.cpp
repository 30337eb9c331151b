#include "tests/Fixture.h"

#include "engine/Module1.h"
#include "kb/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace fixture {

const char* const kSchema = kb::kSchemaSql;

QString WriteDatabase(const QString& path, const QString& sql) {
  QFile::remove(path);
  sqlite3* db = nullptr;
  if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK) {
    const QString e = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_close(db);
    return e;
  }
  char* err = nullptr;
  QString result;
  if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
    result = QString::fromUtf8(err ? err : "error");
    sqlite3_free(err);
  }
  sqlite3_close(db);
  return result;
}

Kb::Kb(const QString& sql) {
  Module1::InitGlobals();
  Recorder() = RecordingFrontend();
  Module1::SetFrontend(&Recorder());
  const QString error = WriteDatabase(m_dir.filePath(Module1::kDBName), QString::fromUtf8(kSchema) + sql);
  if (!error.isEmpty()) qFatal("fixture SQL failed: %s", qPrintable(error));
  Module1::kAppResFolder = QDir::toNativeSeparators(m_dir.path());
  Module1::GetDatabase();
  Module1::SizeRemedyScores();
}

Kb::~Kb() {
  Module1::InitGlobals();
  Module1::SetFrontend(nullptr);
}

void Kb::addFile(const QString& relativePath, const QByteArray& bytes) {
  const QString path = m_dir.filePath(relativePath);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  f.write(bytes);
}

Module1::DialogButton RecordingFrontend::AskQuestion(const QString& message, const QString&, const QString&) {
  questions << message;
  if (answers.empty()) return Module1::DialogButton::Cancel;
  const Module1::DialogButton b = answers.front();
  answers.erase(answers.begin());
  return b;
}

RecordingFrontend& Recorder() {
  static RecordingFrontend r;
  return r;
}

}  // namespace fixture
