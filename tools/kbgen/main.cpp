// pelmo-kbgen: writes a large knowledge base for benchmarks and tests.
//
//   pelmo-kbgen [--remedies N] [--conditions N] [--questions N] [--links N]
//               [--seed N] [--no-indexes] OUTPUT
//
// OUTPUT is a folder (the knowledge base becomes OUTPUT/Pelmodata.rsd) or a
// file ending in .rsd. The defaults are 10000 remedies, 200 conditions of 40
// questions and 12 remedies per question.

#include "tools/kbgen/Generator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  // The defaults shown in the help are taken from a default-built Sizes, so they always match the
  // generator's own defaults.
  parser.setApplicationDescription(QStringLiteral("Writes a large knowledge base that passes pelmo-kb check."));
  parser.addHelpOption();
  const kbgen::Sizes defaults;
  const QCommandLineOption remedies(QStringLiteral("remedies"), QStringLiteral("Number of remedies."),
                                    QStringLiteral("N"), QString::number(defaults.remedies));
  const QCommandLineOption conditions(QStringLiteral("conditions"), QStringLiteral("Number of conditions."),
                                      QStringLiteral("N"), QString::number(defaults.conditions));
  const QCommandLineOption questions(QStringLiteral("questions"), QStringLiteral("Questions per condition (1..40)."),
                                     QStringLiteral("N"), QString::number(defaults.questions));
  const QCommandLineOption links(QStringLiteral("links"), QStringLiteral("Remedies linked to each question."),
                                 QStringLiteral("N"), QString::number(defaults.links));
  const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the drawn names and links."),
                                QStringLiteral("N"), QString::number(defaults.seed));
  const QCommandLineOption noIndexes(QStringLiteral("no-indexes"), QStringLiteral("Leave out the lookup indexes."));
  parser.addOptions({remedies, conditions, questions, links, seed, noIndexes});
  parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("Folder or .rsd file to write."));
  // process handles --help itself and exits on an unknown option.
  parser.process(app);
  // showHelp ends the program with exit code 2.
  if (parser.positionalArguments().size() != 1) parser.showHelp(2);

  kbgen::Sizes sizes;
  // each reports on the most recent conversion only, and ok accumulates all of them. A value that
  // does not parse becomes 0, and the whole run stops below with exit code 2.
  bool ok = true, each = true;
  sizes.remedies = parser.value(remedies).toInt(&each);
  ok &= each;
  sizes.conditions = parser.value(conditions).toInt(&each);
  ok &= each;
  sizes.questions = parser.value(questions).toInt(&each);
  ok &= each;
  sizes.links = parser.value(links).toInt(&each);
  ok &= each;
  // The seed is unsigned 64-bit, so it is parsed with toULongLong rather than toInt.
  sizes.seed = parser.value(seed).toULongLong(&each);
  ok &= each;
  // Number ranges, such as negative sizes or links above remedies, are not checked here. Generate
  // rejects them and returns a message.
  sizes.indexes = !parser.isSet(noIndexes);
  if (!ok) {
    std::fprintf(stderr, "pelmo-kbgen: the sizes and the seed are whole numbers\n");
    return 2;
  }

  QString output = parser.positionalArguments().first();
  // The match is case-sensitive: "out.RSD" is taken as a folder name, and the file is written
  // inside it as Pelmodata.rsd.
  if (!output.endsWith(QLatin1String(".rsd"))) {
    if (!QDir().mkpath(output)) {
      std::fprintf(stderr, "pelmo-kbgen: cannot create %s\n", qPrintable(output));
      return 1;
    }
    output = QDir(output).filePath(QStringLiteral("Pelmodata.rsd"));
  }
  const QString error = kbgen::Generate(output, sizes);
  if (!error.isEmpty()) {
    std::fprintf(stderr, "pelmo-kbgen: %s\n", qPrintable(error));
    return 1;
  }
  // The absolute path is printed, so a relative OUTPUT argument is still clear.
  std::printf("pelmo-kbgen: %s: %d remedies, %d conditions of %d questions, %d links per question\n",
              qPrintable(QFileInfo(output).absoluteFilePath()), sizes.remedies, sizes.conditions, sizes.questions,
              sizes.links);
  return 0;
}
