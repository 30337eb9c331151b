#include "app/Startup.h"

#include "app/Catalogue.h"
#include "app/Pelmo_v2.h"
#include "engine/Frontend.h"
#include "engine/Module1.h"
#include "ui/Splash.h"
#include "ui/WidgetsFrontend.h"
#include "ui/Windows.h"

#include <QDir>
#include <QFileInfo>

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

int RunPelmo(int argc, char** argv) {
  Module1::InitGlobals();
  Pelmo_v2 app(argc, argv);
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
