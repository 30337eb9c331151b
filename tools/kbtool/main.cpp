// pelmo-kb: checks knowledge bases and runs consultations on them from the
// command line.

#include "tools/kbtool/Check.h"
#include "tools/kbtool/Report.h"
#include "tools/kbtool/Simulate.h"

#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout), err(stderr);
  QCommandLineParser args;
  args.setApplicationDescription(QStringLiteral(
      "pelmo-kb check KB-OR-FOLDER [--allow-missing-urgent]\n"
      "    Verifies a knowledge base (Pelmodata.rsd), a resource folder (Resources/en) or a\n"
      "    Resources folder (every language, and the languages against each other).\n"
      "pelmo-kb simulate KB --condition NAME --answers SEQ [--condition NAME --answers SEQ ...] [--json]\n"
      "    Runs a consultation; SEQ holds one letter per answer: y Yes, n No, d Don't know, p Previous.\n"
      "pelmo-kb report KB-OR-FOLDER\n"
      "    A balance report for authors: each remedy's highest reachable score and keynote questions per\n"
      "    condition, and what to look at (weak remedies, bundled questions, urgent signs with links)."));
  args.addPositionalArgument(QStringLiteral("command"), QStringLiteral("check, simulate or report"));
  args.addPositionalArgument(QStringLiteral("kb"), QStringLiteral("Knowledge base or folder"));
  args.addOption(
      {QStringLiteral("condition"), QStringLiteral("A condition to consult (simulate)."), QStringLiteral("name")});
  args.addOption({QStringLiteral("answers"), QStringLiteral("Its answers (simulate)."), QStringLiteral("seq")});
  args.addOption({QStringLiteral("json"), QStringLiteral("Print the outcome as one JSON object (simulate).")});
  args.addOption(
      {QStringLiteral("allow-missing-urgent"), QStringLiteral("Let conditions without an urgent sign pass (check).")});
  if (const int done = app::ParseCommandLine(args, QStringLiteral("pelmo-kb"), app.arguments()); done >= 0) return done;

  const QStringList positional = args.positionalArguments();
  const QString command = positional.value(0);
  if (positional.size() != 2 || (command != QLatin1String("check") && command != QLatin1String("simulate") &&
                                 command != QLatin1String("report"))) {
    err << args.helpText();
    return 2;
  }
  if (command == QLatin1String("report")) {
    if (args.isSet(QStringLiteral("condition")) || args.isSet(QStringLiteral("answers")) ||
        args.isSet(QStringLiteral("json")) || args.isSet(QStringLiteral("allow-missing-urgent"))) {
      err << "pelmo-kb report takes no options\n";
      return 2;
    }
    return kbtool::Report(positional.at(1), out);
  }
  if (command == QLatin1String("check")) {
    if (args.isSet(QStringLiteral("condition")) || args.isSet(QStringLiteral("answers")) ||
        args.isSet(QStringLiteral("json"))) {
      err << "pelmo-kb check takes no options but --allow-missing-urgent\n";
      return 2;
    }
    kbtool::CheckOptions options;
    options.allowMissingUrgent = args.isSet(QStringLiteral("allow-missing-urgent"));
    return kbtool::Check(positional.at(1), out, options);
  }

  if (args.isSet(QStringLiteral("allow-missing-urgent"))) {
    err << "pelmo-kb simulate does not take --allow-missing-urgent\n";
    return 2;
  }
  const QStringList conditions = args.values(QStringLiteral("condition"));
  const QStringList answers = args.values(QStringLiteral("answers"));
  if (conditions.size() != answers.size()) {
    err << "pelmo-kb simulate: every --condition needs its --answers\n";
    return 2;
  }
  QList<kbtool::ConditionAnswers> run;
  for (int i = 0; i < conditions.size(); ++i) run.append({conditions[i], answers[i]});
  return kbtool::Simulate(positional.at(1), run, args.isSet(QStringLiteral("json")), out, err);
}
