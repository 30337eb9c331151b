#include "app/Startup.h"

#include "app/Catalogue.h"
#include "app/CommandLine.h"
#include "app/Pelmo_v2.h"
#include "engine/Frontend.h"
#include "engine/Module1.h"
#include "kb/KnowledgeBase.h"
#include "ui/Splash.h"
#include "ui/WidgetsFrontend.h"
#include "ui/Windows.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>

namespace app {

void Startup(const QString& resourceFolder) {
  Module1::nScaler = 1.0f;
  if (resourceFolder.isEmpty())
    Module1::GetResourceFolder();
  else
    Module1::kAppResFolder = QDir::toNativeSeparators(resourceFolder);
  Catalogue::InstallTranslations(QFileInfo(QDir::fromNativeSeparators(Module1::kAppResFolder)).fileName());
  Module1::GetDatabase();
  ui::Windows::Show<Splash>();
}

namespace {

void DescribeOptions(QCommandLineParser& parser, const QCommandLineOption& printResources) {
  parser.setApplicationDescription(
      QStringLiteral("Pelmo helps you choose a traditional homeopathic remedy for an acute complaint.\n"
                     "The standard Qt options (for example -platform offscreen) are accepted as well."));
  parser.addOption(printResources);
}

// --print-resources: where the knowledge base is sought for the current locale, and whether
// it is there. Needs no window system.
int PrintResources() {
  const QString folder =
      kb::ResourceFolderFor(kb::ExecutableDir(), kb::LanguageForLocale(QLocale::system().name()));
  const QFileInfo database(QDir(QDir::fromNativeSeparators(folder)).filePath(QStringLiteral("Pelmodata.rsd")));
  const bool found = database.isFile() && database.isReadable() && database.size() > 0;
  std::fprintf(stdout, "Resource folder: %s\nKnowledge base: %s (%s)\n", qPrintable(folder),
               qPrintable(QDir::toNativeSeparators(database.filePath())), found ? "found" : "missing");
  return found ? 0 : 1;
}

}  // namespace

int RunPelmo(int argc, char** argv) {
  const QCommandLineOption printResources(
      QStringLiteral("print-resources"),
      QStringLiteral("Print the resource folder for the current locale and whether its knowledge base is there, "
                     "then exit (0 found, 1 missing)."));
  {
    // Help, version and the resource folder answer before any window system is needed.
    QStringList raw;
    for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser early;
    DescribeOptions(early, printResources);
    const int done =
        ParseCommandLine(early, QStringLiteral("pelmo"), raw, /*tolerateUnknown=*/true, QStringLiteral("Pelmo"));
    if (done >= 0) return done;
    if (early.isSet(printResources)) return PrintResources();
  }
  Module1::InitGlobals();
  Pelmo_v2 app(argc, argv);
  {
    // The toolkit has taken its own options off the line; anything left must be ours.
    QCommandLineParser strict;
    DescribeOptions(strict, printResources);
    const int done = ParseCommandLine(strict, QStringLiteral("pelmo"), app.arguments(), false, QStringLiteral("Pelmo"));
    if (done >= 0) return done;
    if (!strict.positionalArguments().isEmpty())
      return UsageError(strict, QStringLiteral("pelmo"),
                        QStringLiteral("unexpected argument '%1'").arg(strict.positionalArguments().first()));
  }
  ui::WidgetsFrontend frontend;
  Module1::SetFrontend(&frontend);
  Startup();
  const int result = app.exec();
  ui::Windows::CloseAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Module1::SetFrontend(nullptr);
  return result;
}

}  // namespace app
