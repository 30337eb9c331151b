// pelmo-kbc: compiles the knowledge-base sources (content/) into one resource
// folder per language: Resources/<lang>/Pelmodata.rsd with its pages and pictures.

#include "tools/kbc/Content.h"
#include "tools/kbc/Output.h"

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <cstdio>

namespace {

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
  if (const int done = app::ParseCommandLine(args, QStringLiteral("pelmo-kbc"), app.arguments()); done >= 0) return done;
  if (args.positionalArguments().size() != 2) args.showHelp(2);
  const QString contentDir = args.positionalArguments().at(0);
  const QString outDir = args.positionalArguments().at(1);
  if (!QFileInfo(contentDir).isDir()) {
    Print(stderr, QStringLiteral("pelmo-kbc: %1 is not a folder").arg(contentDir));
    return 2;
  }

  QStringList errors, notes;
  const kbc::Content content = kbc::ReadContent(contentDir, errors, notes);
  for (const QString& n : notes) Print(stdout, QStringLiteral("pelmo-kbc: ") + n);
  if (!errors.isEmpty()) {
    for (const QString& e : errors) Print(stderr, QStringLiteral("error: ") + e);
    Print(stderr, QStringLiteral("pelmo-kbc: %1 error(s) in the sources; nothing was written").arg(errors.size()));
    return 1;
  }

  if (!QDir().mkpath(outDir)) {
    Print(stderr, QStringLiteral("pelmo-kbc: cannot create %1").arg(outDir));
    return 1;
  }
  QSet<QString> missing;
  QSet<QString> written;
  for (const kbc::Language& lang : content.languages) {
    QStringList absent;
    const QString error =
        kbc::WriteLanguage(content, lang, args.value(QStringLiteral("art")), QDir(outDir).filePath(lang.code), absent);
    if (!error.isEmpty()) {
      Print(stderr, QStringLiteral("pelmo-kbc: %1: %2").arg(lang.code, error));
      return 1;
    }
    for (const QString& a : absent) missing.insert(a);
    written.insert(lang.code);
    Print(stdout, QStringLiteral("pelmo-kbc: %1: %2 conditions, %3 remedies")
                      .arg(lang.code)
                      .arg(content.conditions.size())
                      .arg(content.remedies.size()));
  }
  if (!missing.isEmpty()) {
    QStringList sorted = missing.values();
    sorted.sort();
    Print(stdout, QStringLiteral("pelmo-kbc: %1 picture(s) not in the art folder (first: %2)")
                      .arg(sorted.size())
                      .arg(sorted.first()));
  }

  // A language folder that this run did not write (its texts were removed or
  // are incomplete) would be out of date: it goes.
  const QDir out(outDir);
  for (const QString& d : out.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (d.size() == 2 && !written.contains(d) &&
        QFileInfo(out.filePath(d + QStringLiteral("/Pelmodata.rsd"))).exists()) {
      QDir(out.filePath(d)).removeRecursively();
      Print(stdout, QStringLiteral("pelmo-kbc: removed %1, which no complete language fills").arg(out.filePath(d)));
    }
  }
  if (content.languages.isEmpty()) Print(stdout, QStringLiteral("pelmo-kbc: no complete language; nothing written"));
  return 0;
}
