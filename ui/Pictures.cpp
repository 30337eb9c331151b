#include "ui/Pictures.h"

#include <QCoreApplication>
#include <QImageReader>
#include <algorithm>
#include <vector>

namespace ui {
namespace {

std::vector<PictureSlot*>& Slots() {
  static std::vector<PictureSlot*> registered;
  return registered;
}

void ForgetAll() {
  for (PictureSlot* slot : Slots()) slot->Forget();
}

}  // namespace

PictureSlot::PictureSlot(QString path, qreal devicePixelRatio) : m_path(std::move(path)), m_ratio(devicePixelRatio) {
  Slots().push_back(this);
}

PictureSlot::~PictureSlot() {
  auto& registered = Slots();
  registered.erase(std::remove(registered.begin(), registered.end(), this), registered.end());
}

const QPixmap* PictureSlot::Get() {
  if (m_picture) return m_picture.get();
  QImageReader reader(m_path);
  const QImage image = reader.read();
  if (image.isNull()) return nullptr;
  // Pictures are dropped before the application object goes, while they can still be.
  static const bool cleanup = [] {
    qAddPostRoutine(&ForgetAll);
    return true;
  }();
  Q_UNUSED(cleanup);
  m_picture = std::make_unique<QPixmap>(QPixmap::fromImage(image));
  m_picture->setDevicePixelRatio(m_ratio);
  return m_picture.get();
}

void PictureSlot::Forget() {
  m_picture.reset();
}

QString ApplicationPicturePath(const QString& file) {
  return QStringLiteral(":/pictures/") + file;
}

}  // namespace ui

#define PELMO_PICTURE(accessor, file)                                                   \
  const QPixmap* accessor() {                                                           \
    static ui::PictureSlot slot(ui::ApplicationPicturePath(QStringLiteral(file)), 2.0); \
    return slot.Get();                                                                  \
  }

namespace Pictures {

PELMO_PICTURE(StartOver, "StartOver.png")
PELMO_PICTURE(Previous, "Previous.png")
PELMO_PICTURE(No, "No.png")
PELMO_PICTURE(AddAnotherCondition, "AddAnotherCondition.png")
PELMO_PICTURE(DontKnow, "DontKnow.png")
PELMO_PICTURE(Pelmoimage, "Pelmo.image.png")
PELMO_PICTURE(stronglysmall, "stronglysmall.png")
PELMO_PICTURE(Info, "Info.png")
PELMO_PICTURE(Quit, "Quit.png")
PELMO_PICTURE(SelectContinue, "SelectContinue.png")
PELMO_PICTURE(Green, "Green.jpg")
PELMO_PICTURE(Yellow, "Yellow.jpg")
PELMO_PICTURE(Red, "Red.jpg")
PELMO_PICTURE(Blue, "Blue.jpg")
PELMO_PICTURE(Grey, "Grey.jpg")
PELMO_PICTURE(mearth, "m.earth.png")
PELMO_PICTURE(AppIcon, "AppIcon.png")

}  // namespace Pictures
