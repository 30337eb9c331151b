#pragma once
// The command lines of Pelmo's executables share one behaviour: --help prints the usage
// and exits 0, --version prints "<name> <version>" and exits 0, and a wrong command line
// (an unknown option, a missing value) prints the reason and the usage and exits 2.

#include <QCommandLineParser>
#include <QStringList>

namespace app {

// The version of every executable, set by the build from the project's version.
const char* Version();

// Parses `arguments` (the program name first) with --help and --version added. Returns -1
// when the program goes on, or the exit status when it is done (help, version, error).
// The output goes to stdout (help, version) or stderr (errors). With `tolerateUnknown` a
// wrong command line is let through (for a first look before the toolkit takes its own
// options off the line).
// `versionName` names the program in the version line (the program name when empty).
int ParseCommandLine(QCommandLineParser& parser, const QString& programName, const QStringList& arguments,
                     bool tolerateUnknown = false, const QString& versionName = QString());

// Prints a wrong command line's reason and the usage to stderr; returns 2.
int UsageError(const QCommandLineParser& parser, const QString& programName, const QString& reason);

}  // namespace app
