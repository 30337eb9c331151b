/*
 * Locates the resource folder from the executable's place and the system locale, finds content
 * files in it with a case-insensitive fallback, and screens page bytes before they are shown. The
 * Module1 routines open the database into MyDB and size RemedyScores. GetResourceFolder has to run
 * before GetDatabase and ContentFile, since both read kAppResFolder.
 */
#include "kb/KnowledgeBase.h"

#include "app/Catalogue.h"
#include "engine/Frontend.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

namespace kb {

QString LanguageForLocale(const QString& localeName) {
  // "de_DE" gives "de" and "tr_TR" gives "tr"; "fr_FR", "C" or an empty name give "en".
  const QString code = localeName.left(2);
  if (code == QLatin1String("de") || code == QLatin1String("tr")) return code;
  return QStringLiteral("en");
}

QString ResourceFolderFor(const QString& executableDir, const QString& language) {
  QDir dir(executableDir);
  // The parent of the executable's folder, e.g. /opt/app/bin gives /opt/app, so the candidates are
  // /opt/app/Resources and /opt/app/share/pelmo/Resources.
  const QDir parent(QFileInfo(dir.absolutePath()).dir().absolutePath());
  // "Resources" beside the executable's folder (a build tree, a portable copy) comes first;
  // an installed program keeps it in <prefix>/share/pelmo/Resources. When neither exists
  // the first place is named, so that the missing-folder message shows where it was sought.
  QString resources = parent.filePath(QStringLiteral("Resources"));
  const QString installed = parent.filePath(QStringLiteral("share/pelmo/Resources"));
  if (!QFileInfo(resources).isDir() && QFileInfo(installed).isDir()) resources = installed;
  return QDir::toNativeSeparators(QDir(resources).filePath(language));
}

QString ExecutableDir() {
  if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
  // Without an application object, the executable's path comes from the /proc/self/exe link, with
  // the last path part cut off: "/usr/bin/pelmo" gives "/usr/bin".
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

bool IsPlainFileName(const QString& name) {
  // Rejects names such as "", ".", "..", ".hidden", "a/b", "a\b" and any name that holds a NUL
  // character.
  return !name.isEmpty() && !name.startsWith(QLatin1Char('.')) && !name.contains(QLatin1Char('/')) &&
         !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString FindContentFile(const QString& root, const QString& folder, const QString& name) {
  if (root.isEmpty() || !IsPlainFileName(name)) return QString();
  QDir dir(QDir::fromNativeSeparators(root));
  if (!folder.isEmpty() && !dir.cd(folder)) {
    // The sub-folder itself may differ in letter case.
    const QStringList subs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    bool found = false;
    for (const QString& s : subs)
      if (s.compare(folder, Qt::CaseInsensitive) == 0) found = dir.cd(s);
    if (!found) return QString();
  }
  // The exact name is tried first, so it wins over a file whose name differs only in case.
  const QFileInfo exact(dir.filePath(name));
  if (exact.isFile()) return exact.filePath();
  const QStringList files = dir.entryList(QDir::Files);
  for (const QString& f : files)
    if (f.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(f);
  return QString();
}

QString PageProblem(const QByteArray& bytes) {
  if (bytes.size() > kMaxPageBytes)
    return QStringLiteral("it is %1 bytes long; at most %2 are shown").arg(bytes.size()).arg(kMaxPageBytes);
  if (bytes.contains('\0')) return QStringLiteral("it holds a NUL byte");
  QStringDecoder decode(QStringDecoder::Utf8);
  const QString text = decode(bytes);
  if (decode.hasError()) return QStringLiteral("it is not UTF-8 text");
  int run = 0;
  for (const QChar c : text) {
    // run counts the characters since the last white space; 5001 of them in a row exceed
    // kMaxPageWord.
    run = c.isSpace() ? 0 : run + 1;
    if (run > kMaxPageWord)
      return QStringLiteral("it holds a word of more than %1 characters without a space").arg(kMaxPageWord);
  }
  return QString();
}

QString ContentFile(const QString& name) {
  return FindContentFile(Module1::kAppResFolder, QString(), name);
}

QString ContentFile(const QString& folder, const QString& name) {
  return FindContentFile(Module1::kAppResFolder, folder, name);
}

}  // namespace kb

namespace Module1 {

void GetResourceFolder() {
  kAppResFolder = kb::ResourceFolderFor(kb::ExecutableDir(), kb::LanguageForLocale(QLocale::system().name()));
}

void GetDatabase() {
  const QDir folder(QDir::fromNativeSeparators(kAppResFolder));
  const QString file = folder.filePath(kDBName);
  // An empty folder text is rejected first, because QDir treats an empty path as the current
  // folder.
  if (kAppResFolder.isEmpty() || !folder.exists() || !QFileInfo(file).isFile()) {
    CurrentFrontend().ShowMessage(Catalogue::sUnableLocatedb());
    return;
  }
  MyDB = kb::Database::open(file);
  // A file that is no database, or a database without the tables and columns
  // that the statements read, cannot serve a consultation.
  if (MyDB && !MyDB->schemaProblem().isEmpty()) MyDB.reset();
  if (!MyDB) CurrentFrontend().ShowMessage(Catalogue::sUnabledatabase());
}

// Walks from the first row and leaves the cursor on the match, or past the last row when no row
// matches.
bool FindStrRecord(kb::ResultSet& rs, const QString& column, qint64 number) {
  rs.MoveFirst();
  while (!rs.EOF_()) {
    if (rs.integer(column) == number) return true;
    rs.MoveNext();
  }
  return false;
}

void SizeRemedyScores() {
  if (!MyDB) return;
  const kb::ResultSet rs = MyDB->select(kb::S1_RemedyNumbers());
  if (!rs.ok()) return;
  // One slot more than there are remedy rows, e.g. 30 rows give 31 entries. Added slots start at 0
  // and existing values are kept. A failed select leaves the scores as they were.
  RemedyScores.resize(rs.rowCount() + 1, 0);
}

}  // namespace Module1
