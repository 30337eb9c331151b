#include "app/Pelmo_v2.h"

#include "ui/Errors.h"
#include "ui/Pictures.h"
#include "ui/Presentation.h"
#include "ui/Windows.h"

#include <QIcon>
#include <QStyleFactory>

Pelmo_v2::Pelmo_v2(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Pelmo"));
  setApplicationVersion(QString::fromLatin1(kVersion));
  setOrganizationName(QStringLiteral("Pelmo"));
  // Window managers match the windows to the desktop entry by this name; every window
  // shows the application icon.
  setDesktopFileName(QStringLiteral("net.pelmo_advisor.Pelmo"));
  if (const QPixmap* icon = Pictures::AppIcon()) setWindowIcon(QIcon(*icon));
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) setStyle(fusion);
  ui::InstallFontSubstitution();
  ui::Windows::SetAutoQuit(false);
}

bool Pelmo_v2::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ui::ReportUncaughtError(std::current_exception());
  }
  return false;
}
