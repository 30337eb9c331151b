// pelmo-kbc: compiles the knowledge-base sources (content/) into one resource
// folder per language: Resources/<lang>/Pelmodata.rsd with its pages and pictures.

#include "tools/kbc/Content.h"
#include "tools/kbc/Output.h"

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

// qPrintable converts to the local 8-bit encoding. The newline is appended before the conversion,
// so each call writes exactly one line.
void Print(FILE* to, const QString& line) {
  std::fputs(qPrintable(line + QLatin1Char('\n')), to);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser args;
  args.setApplicationDescription(
      QStringLiteral("Compiles the knowledge-base sources into Resources/<lang>/ for every complete language."));
  args.addOption({QStringLiteral("art"), QStringLiteral("Folder of the generated pictures."), QStringLiteral("dir")});
  args.addPositionalArgument(QStringLiteral("content"), QStringLiteral("The sources (content/)."));
  args.addPositionalArgument(QStringLiteral("resources"), QStringLiteral("The Resources folder to write."));
  // A non-negative result means the parser already handled the request (for example help or a bad
  // option), and it becomes the exit code.
  if (const int done = app::ParseCommandLine(args, QStringLiteral("pelmo-kbc"), app.arguments()); done >= 0) return done;
  // showHelp exits the process with code 2.
  if (args.positionalArguments().size() != 2) args.showHelp(2);
  const QString contentDir = args.positionalArguments().at(0);
  const QString outDir = args.positionalArguments().at(1);
  if (!QFileInfo(contentDir).isDir()) {
    Print(stderr, QStringLiteral("pelmo-kbc: %1 is not a folder").arg(contentDir));
    return 2;
  }

  QStringList errors, notes;
  const kbc::Content content = kbc::ReadContent(contentDir, errors, notes);
  // Notes are printed even when errors follow, and they go to stdout while the errors go to
  // stderr.
  for (const QString& n : notes) Print(stdout, QStringLiteral("pelmo-kbc: ") + n);
  if (!errors.isEmpty()) {
    for (const QString& e : errors) Print(stderr, QStringLiteral("error: ") + e);
    Print(stderr, QStringLiteral("pelmo-kbc: %1 error(s) in the sources; nothing was written").arg(errors.size()));
    return 1;
  }

  // Everything is worked out before anything is written: a missing picture
  // leaves the earlier output exactly as it was.
  const QString artDir = args.value(QStringLiteral("art"));
  QList<kbc::OutputFile> files;
  QStringList missing;
  // Each language's files are appended to the same list, so one failure anywhere stops the run
  // before any language is written.
  for (const kbc::Language& lang : content.languages) {
    const QString error = kbc::PlanLanguage(content, lang, artDir, files, missing);
    if (!error.isEmpty()) {
      Print(stderr, QStringLiteral("pelmo-kbc: %1: %2; nothing was written").arg(lang.code, error));
      return 1;
    }
  }
  // The same picture can be missing for several languages, so the list is de-duplicated and sorted
  // before it is printed.
  if (!missing.isEmpty()) {
    missing.removeDuplicates();
    missing.sort();
    // These two lines point at the likely cause before the list itself is printed.
    if (artDir.isEmpty())
      Print(stderr, QStringLiteral("error: no art folder given (--art); the pictures cannot be copied"));
    else if (!QFileInfo(artDir).isDir())
      Print(stderr, QStringLiteral("error: the art folder %1 does not exist").arg(artDir));
    Print(stderr, QStringLiteral("error: %1 picture(s) are missing from the art folder %2: %3")
                      .arg(missing.size())
                      .arg(artDir, missing.join(QStringLiteral(", "))));
    Print(stderr, QStringLiteral("pelmo-kbc: pictures are missing; nothing was written"));
    return 1;
  }

  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(outDir)) {
    Print(stderr, QStringLiteral("pelmo-kbc: cannot create %1").arg(outDir));
    return 1;
  }
  QStringList removed;
  // If WriteOutput fails partway, it returns an error text, and the exit code is then 1.
  const QString error = kbc::WriteOutput(outDir, files, removed);
  if (!error.isEmpty()) {
    Print(stderr, QStringLiteral("pelmo-kbc: %1").arg(error));
    return 1;
  }
  // The counts come from the shared content, so every language prints the same numbers.
  for (const kbc::Language& lang : content.languages)
    Print(stdout, QStringLiteral("pelmo-kbc: %1: %2 conditions, %3 remedies")
                      .arg(lang.code)
                      .arg(content.conditions.size())
                      .arg(content.remedies.size()));
  if (!removed.isEmpty())
    Print(stdout, QStringLiteral("pelmo-kbc: removed %1 file(s) that an earlier run wrote and the sources no longer "
                                 "make (first: %2)")
                      .arg(removed.size())
                      .arg(QDir(outDir).filePath(removed.first())));
  // WriteOutput has already run, with an empty list in this case. By its stated rule, files that
  // earlier runs listed in the manifest have been removed.
  if (content.languages.isEmpty()) Print(stdout, QStringLiteral("pelmo-kbc: no language has texts; nothing written"));
  return 0;
}
