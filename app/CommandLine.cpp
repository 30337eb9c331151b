#include "app/CommandLine.h"

#include <cstdio>

namespace app {

const char* Version() {
  return PELMO_VERSION;
}

namespace {

// The usage line names the program as users type it, not by the path it was started from.
QString HelpText(const QCommandLineParser& parser, const QString& programName) {
  QString text = parser.helpText();
  const QString prefix = QStringLiteral("Usage: ");
  if (text.startsWith(prefix)) {
    const int lineEnd = text.indexOf(QLatin1Char('\n'));
    int end = text.indexOf(QLatin1Char(' '), prefix.size());
    if (end < 0 || (lineEnd >= 0 && end > lineEnd)) end = lineEnd;
    if (end > 0) text.replace(prefix.size(), end - prefix.size(), programName);
  }
  return text;
}

}  // namespace

int ParseCommandLine(QCommandLineParser& parser, const QString& programName, const QStringList& arguments,
                     bool tolerateUnknown, const QString& versionName) {
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Print this help and exit."));
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Print the version and exit."));
  parser.addOption(help);
  parser.addOption(version);
  // Single-dash words are whole options ("-reverse", "-style"), never bundles of letters.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const bool parsed = parser.parse(arguments);
  // --help and --version win over anything else on the line, as users expect.
  if (parser.isSet(help)) {
    std::fputs(qPrintable(HelpText(parser, programName)), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::fprintf(stdout, "%s %s\n", qPrintable(versionName.isEmpty() ? programName : versionName), Version());
    return 0;
  }
  if (!parsed && !tolerateUnknown) return UsageError(parser, programName, parser.errorText());
  return -1;
}

int UsageError(const QCommandLineParser& parser, const QString& programName, const QString& reason) {
  std::fprintf(stderr, "%s: %s\n\n%s", qPrintable(programName), qPrintable(reason),
               qPrintable(HelpText(parser, programName)));
  return 2;
}

}  // namespace app
