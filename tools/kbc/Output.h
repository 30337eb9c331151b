#pragma once
// Writing one language's resource folder: the knowledge base, its pages and
// its pictures.

#include "tools/kbc/Content.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kbc {

// The knowledge base of one language as the bytes of an SQLite file; empty
// with *error set when SQLite fails.
QByteArray BuildDatabase(const Content& content, const Language& language, QString* error);

// A page fragment wrapped into a complete UTF-8 page with the shared style sheet.
QByteArray WrapPage(const QString& language, const QString& title, const QString& fragment);

// Writes the resource folder `folder` for `language`: pages and pictures
// first, the knowledge base last (through a temporary file that replaces the
// old one only when complete), then removes files that no longer belong
// there. Pictures missing from `artDir` are skipped and listed in `missing`.
// Returns an error text, empty on success.
QString WriteLanguage(const Content& content, const Language& language, const QString& artDir, const QString& folder,
                      QStringList& missing);

}  // namespace kbc
