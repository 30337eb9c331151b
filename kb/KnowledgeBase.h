#pragma once
// The resource folder and its content files.
//
// GetResourceFolder, GetDatabase and FindStrRecord are declared with the other
// Module1 routines in engine/Module1.h; this header adds the pieces that can
// be used on their own.

#include <QString>

namespace kb {

// The language folder for a locale identifier: "de" and "tr" for locales whose
// first two characters are those codes, "en" for any other.
QString LanguageForLocale(const QString& localeName);

// The resource folder for a language, found from the executable's folder: its parent,
// then "Resources" (or, when that does not exist, the installed "share/pelmo/Resources"),
// then the language.
QString ResourceFolderFor(const QString& executableDir, const QString& language);

// The folder that holds the running executable.
QString ExecutableDir();

// True when `name` can be used as a plain file name inside its folder: not
// empty, no path separator, no leading dot. Names built from knowledge-base
// values that fail this count as missing files.
bool IsPlainFileName(const QString& name);

// Looks up a content file of the resource folder `root`: `folder` is empty or
// a sub-folder such as "CondImages". Returns the path of the existing file or
// an empty text. Letter case is ignored where the exact name is missing, so
// "Nicepic1.jpg" and "nicepic1.jpg" find the same file.
QString FindContentFile(const QString& root, const QString& folder, const QString& name);

// A page is shown only when it is UTF-8 text of at most kMaxPageBytes bytes
// with no NUL byte and no word (a run without white space) longer than
// kMaxPageWord characters: laying out a longer one takes a text viewer
// minutes. PageProblem says what is wrong with `bytes`, or is empty.
inline constexpr qint64 kMaxPageBytes = 256 * 1024;
inline constexpr int kMaxPageWord = 5000;
QString PageProblem(const QByteArray& bytes);

// The same in the chosen resource folder (Module1::kAppResFolder).
QString ContentFile(const QString& name);
QString ContentFile(const QString& folder, const QString& name);

}  // namespace kb
