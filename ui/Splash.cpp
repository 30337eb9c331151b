#include "ui/Splash.h"

#include "ui/Errors.h"
#include "ui/Pictures.h"
#include "ui/Window1.h"

#include <QCloseEvent>

PELMO_REGISTER_WINDOW(Module1::WindowId::Splash, Splash)

void Splash::CreateControls() {
  SetTitle(QStringLiteral("Pelmo v2.1"));
  SetDesignSize(322, 251);
  SetFrame(Frame::PlainBox);
  SetResizable(false);
  SetCentredOnMainScreen(true);

  Canvas1 = new ui::Canvas(this, {0, 0, 322, 251}, QStringLiteral("Canvas1"));
  Canvas1->SetBackdrop(Pictures::mearth());

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(4500);
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, [this] { ui::RunHandler([this] { Timer1Action(); }); });
  Timer1->start();
}

void Splash::closeEvent(QCloseEvent* event) {
  if (Timer1 && Timer1->isActive()) {
    // Closed before its time: the main window takes over now, as the timer would have.
    Timer1->stop();
    event->ignore();
    QTimer::singleShot(0, this, [this] { ui::RunHandler([this] { Timer1Action(); }); });
    return;
  }
  ui::Window::closeEvent(event);
}

void Splash::Timer1Action() {
  ui::Windows::Show<Window1>();
  ui::Windows::Close<Splash>();
}
