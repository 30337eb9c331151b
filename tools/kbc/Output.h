#pragma once
// Writing one language's resource folder: the knowledge base, its pages and
// its pictures.

#include "tools/kbc/Content.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kbc {

// The knowledge base of one language as the bytes of an SQLite file; empty
// with *error set when SQLite fails.
QByteArray BuildDatabase(const Content& content, const Language& language, QString* error);

// A page fragment wrapped into a complete UTF-8 page with the shared style sheet.
QByteArray WrapPage(const QString& language, const QString& title, const QString& fragment);

// The list of files that the compiler wrote, kept in the output folder: only
// the files listed there are ever removed.
inline constexpr char kManifestName[] = ".pelmo-kbc-manifest";

// One file of the output.
struct OutputFile {
  QString path;      // relative to the output folder: "en/CondRTF/Fever.htm"
  QByteArray bytes;  // the contents, unless
  QString copyFrom;  // a picture of the art folder is copied
};

// Adds the files of `language`'s resource folder to `files`: pages and
// pictures first, the knowledge base last. Pictures that `artDir` lacks are
// listed in `missing` (by their name in the art folder). Returns an error
// text, empty on success.
QString PlanLanguage(const Content& content, const Language& language, const QString& artDir, QList<OutputFile>& files,
                     QStringList& missing);

// The files that earlier runs wrote into `outDir`, from its manifest.
QStringList ReadManifest(const QString& outDir);

// Writes `files` below `outDir` (each through a temporary file that replaces
// the old one only when complete), then removes the files that an earlier run
// wrote and this one did not, listing them in `removed`, and keeps the
// manifest. A file that the compiler did not write is never removed. Returns
// an error text, empty on success.
QString WriteOutput(const QString& outDir, const QList<OutputFile>& files, QStringList& removed);

}  // namespace kbc
