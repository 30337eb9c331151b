#pragma once
// The application's own pictures (button icons, header logo, splash picture, rank
// badges), embedded in the program. One accessor each: the first call loads the picture
// and keeps it for the rest of the run, every later call returns the same object; a
// picture that cannot be loaded gives nullptr, and the next call tries again.
//
// The files are drawn at twice their size in device-independent pixels (a 48-pixel icon
// is a 96-pixel file), so they stay sharp on high-density screens; the pictures carry a
// device pixel ratio of 2 and lay out at their design size.

#include <QPixmap>
#include <QString>
#include <memory>

namespace ui {

// A picture loaded on first use and kept.
class PictureSlot {
 public:
  explicit PictureSlot(QString path, qreal devicePixelRatio = 1.0);
  ~PictureSlot();
  PictureSlot(const PictureSlot&) = delete;
  PictureSlot& operator=(const PictureSlot&) = delete;

  const QPixmap* Get();
  // Drops the kept picture (the application does so when it ends).
  void Forget();

 private:
  QString m_path;
  qreal m_ratio;
  std::unique_ptr<QPixmap> m_picture;
};

// The resource path of an application picture file, e.g. ":/pictures/Quit.png".
QString ApplicationPicturePath(const QString& file);

}  // namespace ui

namespace Pictures {

const QPixmap* StartOver();            // "StartOver.png"
const QPixmap* Previous();             // "Previous.png"
const QPixmap* No();                   // "No.png"
const QPixmap* AddAnotherCondition();  // "AddAnotherCondition.png"
const QPixmap* DontKnow();             // "DontKnow.png"
const QPixmap* Pelmoimage();           // "Pelmo.image.png", the header logo (153 × 123)
const QPixmap* stronglysmall();        // "stronglysmall.png"
const QPixmap* Info();                 // "Info.png"
const QPixmap* Quit();                 // "Quit.png"
const QPixmap* SelectContinue();       // "SelectContinue.png"
const QPixmap* Green();                // "Green.jpg", rank badges
const QPixmap* Yellow();               // "Yellow.jpg"
const QPixmap* Red();                  // "Red.jpg"
const QPixmap* Blue();                 // "Blue.jpg"
const QPixmap* Grey();                 // "Grey.jpg"
const QPixmap* mearth();               // "m.earth.png", the splash picture (322 × 251)
const QPixmap* AppIcon();              // "AppIcon.png", the application icon (128 × 128)

}  // namespace Pictures
