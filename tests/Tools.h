#pragma once
// Running the knowledge-base tools from the tests, and small resource folders
// for them to work on.

#include "tests/Fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace tools {

// Built by CMake beside the tests.
inline const QString kKbTool = QStringLiteral(PELMO_KB_TOOL);
inline const QString kCompiler = QStringLiteral(PELMO_KBC);
inline const QString kShippedResources = QStringLiteral(PELMO_RESOURCES);

struct Result {
  int status = -1;
  QString out;
  QString err;
};

inline Result Run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  Result r;
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit) {
    r.err = QStringLiteral("did not finish normally: ") + p.errorString();
    return r;
  }
  r.status = p.exitCode();
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

inline QByteArray Jpeg() {
  return QByteArray("\xFF\xD8\xFF\xE0 picture", 12);
}

// Writes `bytes` to `dir`/`relative`, making the folders on the way.
inline void Write(const QString& dir, const QString& relative, const QByteArray& bytes) {
  const QString path = QDir(dir).filePath(relative);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
  f.write(bytes);
}

// A resource folder: the knowledge base from SQL, and every content file for
// the given condition names and remedy picture names.
inline void WriteResourceFolder(const QString& dir, const QString& sql, const QStringList& conditions,
                                const QStringList& remedyImages) {
  QDir().mkpath(dir);
  const QString error = fixture::WriteDatabase(
      QDir(dir).filePath(QStringLiteral("Pelmodata.rsd")),
      QStringLiteral("BEGIN;") + QString::fromUtf8(fixture::kSchema) + sql + QStringLiteral(";COMMIT;"));
  if (!error.isEmpty()) qFatal("fixture SQL failed: %s", qPrintable(error));
  const QByteArray page("<html><body><p>Page</p></body></html>");
  Write(dir, QStringLiteral("Instructions.htm"), page);
  Write(dir, QStringLiteral("Sick.jpg"), Jpeg());
  Write(dir, QStringLiteral("Family.jpg"), Jpeg());
  for (int n = 1; n <= 29; ++n) Write(dir, QStringLiteral("nicepic%1.jpg").arg(n), Jpeg());
  for (const QString& c : conditions) {
    Write(dir, QStringLiteral("CondImages/%1.jpg").arg(c), Jpeg());
    Write(dir, QStringLiteral("CondRTF/%1.htm").arg(c), page);
  }
  for (const QString& r : remedyImages) {
    Write(dir, QStringLiteral("RemImages/%1.jpg").arg(r), Jpeg());
    Write(dir, QStringLiteral("RemRTF/%1.htm").arg(r), page);
  }
}

}  // namespace tools
