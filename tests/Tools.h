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

// A whole JPEG picture of 8 x 8 grey pixels; `comment` (at most 65533 bytes) is
// carried in a comment segment, so that pictures can differ.
inline QByteArray Jpeg(const QByteArray& comment = QByteArray()) {
  static const QByteArray grey(
      "\xFF\xD8\xFF\xE0\x00\x10\x4A\x46\x49\x46\x00\x01\x01\x01\x00\x64\x00\x64\x00\x00\xFF\xDB\x00\x43"
      "\x00\x50\x37\x3C\x46\x3C\x32\x50\x46\x41\x46\x5A\x55\x50\x5F\x78\xC8\x82\x78\x6E\x6E\x78\xF5\xAF"
      "\xB9\x91\xC8\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
      "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xC0\x00\x0B\x08\x00\x08"
      "\x00\x08\x01\x01\x11\x00\xFF\xC4\x00\x1F\x00\x00\x01\x05\x01\x01\x01\x01\x01\x01\x00\x00\x00\x00"
      "\x00\x00\x00\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\xFF\xC4\x00\xB5\x10\x00\x02\x01\x03"
      "\x03\x02\x04\x03\x05\x05\x04\x04\x00\x00\x01\x7D\x01\x02\x03\x00\x04\x11\x05\x12\x21\x31\x41\x06"
      "\x13\x51\x61\x07\x22\x71\x14\x32\x81\x91\xA1\x08\x23\x42\xB1\xC1\x15\x52\xD1\xF0\x24\x33\x62\x72"
      "\x82\x09\x0A\x16\x17\x18\x19\x1A\x25\x26\x27\x28\x29\x2A\x34\x35\x36\x37\x38\x39\x3A\x43\x44\x45"
      "\x46\x47\x48\x49\x4A\x53\x54\x55\x56\x57\x58\x59\x5A\x63\x64\x65\x66\x67\x68\x69\x6A\x73\x74\x75"
      "\x76\x77\x78\x79\x7A\x83\x84\x85\x86\x87\x88\x89\x8A\x92\x93\x94\x95\x96\x97\x98\x99\x9A\xA2\xA3"
      "\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9"
      "\xCA\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xF1\xF2\xF3\xF4"
      "\xF5\xF6\xF7\xF8\xF9\xFA\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x9E\xBF\xFF\xD9",
      332);
  if (comment.isEmpty()) return grey;
  const int length = int(comment.size()) + 2;
  return grey.left(2) + QByteArray("\xFF\xFE", 2) + char(length >> 8) + char(length & 0xFF) + comment + grey.mid(2);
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
