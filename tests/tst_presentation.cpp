// Presentation helpers: picture fitting, centring, the font routines and the
// application pictures.

#include "tests/UiTest.h"
#include "ui/Pictures.h"
#include "ui/Presentation.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>

namespace {

using FontRoutine = void (*)(QWidget*);
using PictureAccessor = const QPixmap* (*)();

}  // namespace

Q_DECLARE_METATYPE(FontRoutine)
Q_DECLARE_METATYPE(PictureAccessor)

class TestPresentation : public QObject {
  Q_OBJECT
 private slots:
  void cleanup();

  void fitTopLeft_data();
  void fitTopLeft();
  void fitCentred_data();
  void fitCentred();
  void drawFittedPaintsOnlyTheFittedRectangle_data();
  void drawFittedPaintsOnlyTheFittedRectangle();

  void centredPosition_data();
  void centredPosition();
  void centreFormUsesTheMainScreen();

  void fontRoutines_data();
  void fontRoutines();

  void applicationPictures_data();
  void applicationPictures();
  void pictureKeptAfterFirstLoadAndRetriedAfterFailure();
};

void TestPresentation::cleanup() {
  ui::SetMainScreenAvailableSizeForTesting(QSize());
  uitest::CloseAllWindows();
}

void TestPresentation::fitTopLeft_data() {
  QTest::addColumn<QSize>("canvas");
  QTest::addColumn<QSize>("picture");
  QTest::addColumn<QRect>("expected");
  QTest::newRow("larger, same shape") << QSize(200, 300) << QSize(400, 600) << QRect(0, 0, 200, 300);
  QTest::newRow("small square enlarged") << QSize(200, 300) << QSize(100, 100) << QRect(0, 0, 200, 200);
  QTest::newRow("301 x 200 -> 200 x 133") << QSize(200, 300) << QSize(301, 200) << QRect(0, 0, 200, 133);
  QTest::newRow("half rounds away from zero") << QSize(5, 10) << QSize(2, 1) << QRect(0, 0, 5, 3);
  QTest::newRow("tall picture") << QSize(200, 300) << QSize(100, 600) << QRect(0, 0, 50, 300);
  QTest::newRow("empty picture draws nothing") << QSize(200, 300) << QSize(0, 0) << QRect();
}

void TestPresentation::fitTopLeft() {
  QFETCH(QSize, canvas);
  QFETCH(QSize, picture);
  QFETCH(QRect, expected);
  QCOMPARE(ui::FitTopLeft(canvas, picture), expected);
}

void TestPresentation::fitCentred_data() {
  QTest::addColumn<QSize>("canvas");
  QTest::addColumn<QSize>("picture");
  QTest::addColumn<QRect>("expected");
  // The monograph canvas.
  QTest::newRow("400 x 300 in 277 x 225") << QSize(277, 225) << QSize(400, 300) << QRect(0, 8, 277, 208);
  QTest::newRow("100 x 100 in 277 x 225") << QSize(277, 225) << QSize(100, 100) << QRect(26, 0, 225, 225);
  // The condition list's canvas: white bands above and below a wide picture.
  QTest::newRow("wide in 277 x 258") << QSize(277, 258) << QSize(300, 100) << QRect(0, 83, 277, 92);
  // The disclaimer canvas: a relatively taller picture at full height, centred across.
  QTest::newRow("tall in 254 x 184") << QSize(254, 184) << QSize(100, 400) << QRect(104, 0, 46, 184);
  QTest::newRow("odd spare truncated") << QSize(10, 10) << QSize(3, 10) << QRect(3, 0, 3, 10);
  QTest::newRow("empty picture draws nothing") << QSize(277, 225) << QSize(0, 10) << QRect();
}

void TestPresentation::fitCentred() {
  QFETCH(QSize, canvas);
  QFETCH(QSize, picture);
  QFETCH(QRect, expected);
  QCOMPARE(ui::FitCentred(canvas, picture), expected);
}

void TestPresentation::drawFittedPaintsOnlyTheFittedRectangle_data() {
  QTest::addColumn<int>("fit");
  QTest::addColumn<QRect>("expected");
  QTest::newRow("top-left") << static_cast<int>(ui::Fit::TopLeft) << QRect(0, 0, 200, 200);
  QTest::newRow("centred") << static_cast<int>(ui::Fit::Centred) << QRect(0, 50, 200, 200);
}

void TestPresentation::drawFittedPaintsOnlyTheFittedRectangle() {
  QFETCH(int, fit);
  QFETCH(QRect, expected);
  QImage red(100, 100, QImage::Format_RGB32);
  red.fill(Qt::red);
  const QPixmap picture = QPixmap::fromImage(red);
  QImage surface(200, 300, QImage::Format_RGB32);
  surface.fill(Qt::white);
  {
    QPainter p(&surface);
    ui::DrawFitted(p, surface.size(), picture, static_cast<ui::Fit>(fit));
  }
  for (int y = 0; y < surface.height(); y += 5) {
    for (int x = 0; x < surface.width(); x += 5) {
      const QColor expectedColour = expected.contains(x, y) ? QColor(Qt::red) : QColor(Qt::white);
      if (surface.pixelColor(x, y) != expectedColour)
        QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(surface.pixelColor(x, y).name())));
    }
  }
}

void TestPresentation::centredPosition_data() {
  QTest::addColumn<QSize>("available");
  QTest::addColumn<QSize>("window");
  QTest::addColumn<QPoint>("expected");
  QTest::newRow("even spare") << QSize(800, 600) << QSize(400, 570) << QPoint(200, 15);
  QTest::newRow("1039 spare pixels give 519") << QSize(1439, 900) << QSize(400, 570) << QPoint(519, 165);
  QTest::newRow("overflow of 3 gives -1") << QSize(397, 567) << QSize(400, 570) << QPoint(-1, -1);
  QTest::newRow("larger overflow") << QSize(1024, 500) << QSize(750, 601) << QPoint(137, -50);
}

void TestPresentation::centredPosition() {
  QFETCH(QSize, available);
  QFETCH(QSize, window);
  QFETCH(QPoint, expected);
  QCOMPARE(ui::CentredPosition(available, window), expected);
}

void TestPresentation::centreFormUsesTheMainScreen() {
  QWidget window;
  window.resize(400, 570);
  ui::SetMainScreenAvailableSizeForTesting(QSize(1439, 567));
  Module1::CentreForm(&window);
  QCOMPARE(window.geometry(), QRect(519, -1, 400, 570));

  // Without a prepared size, the primary screen's own available area is used.
  ui::SetMainScreenAvailableSizeForTesting(QSize());
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  Module1::CentreForm(&window);
  QCOMPARE(window.geometry().topLeft(), ui::CentredPosition(screen, QSize(400, 570)));
  QCOMPARE(window.size(), QSize(400, 570));
}

void TestPresentation::fontRoutines_data() {
  QTest::addColumn<FontRoutine>("routine");
  QTest::addColumn<int>("size");
  QTest::newRow("SetFontLabel") << FontRoutine(&Module1::SetFontLabel) << 15;
  QTest::newRow("SetFontText") << FontRoutine(&Module1::SetFontText) << 15;
  QTest::newRow("SetFontListBox") << FontRoutine(&Module1::SetFontListBox) << 15;
  QTest::newRow("SetFontBtn") << FontRoutine(&Module1::SetFontBtn) << 15;
  QTest::newRow("SetfontTextArea") << FontRoutine(&Module1::SetfontTextArea) << 15;
  QTest::newRow("SetFontBtnSmall") << FontRoutine(&Module1::SetFontBtnSmall) << 14;
  QTest::newRow("SetfontTextAreaSmall") << FontRoutine(&Module1::SetfontTextAreaSmall) << 14;
}

void TestPresentation::fontRoutines() {
  QFETCH(FontRoutine, routine);
  QFETCH(int, size);
  QLabel control(QStringLiteral("Sample"));
  QFont design(QStringLiteral("Serif"));
  design.setPointSize(30);
  design.setItalic(true);
  design.setBold(true);
  design.setUnderline(true);
  control.setFont(design);

  routine(&control);

  const QFont f = control.font();
  QCOMPARE(f.family(), QStringLiteral("San Serif"));
  QCOMPARE(f.pixelSize(), size);
  // Style stays as the design set it.
  QVERIFY(f.italic());
  QVERIFY(f.bold());
  QVERIFY(f.underline());
  // The name resolves to an installed sans-serif face.
  const QString face = QFontInfo(f).family();
  QVERIFY2(ui::SanSerifFaces().contains(face), qPrintable(face));
}

void TestPresentation::applicationPictures_data() {
  QTest::addColumn<PictureAccessor>("accessor");
  QTest::addColumn<QSize>("size");
  const QSize icon(48, 48), badge(24, 24);
  QTest::newRow("StartOver") << PictureAccessor(&Pictures::StartOver) << icon;
  QTest::newRow("Previous") << PictureAccessor(&Pictures::Previous) << icon;
  QTest::newRow("No") << PictureAccessor(&Pictures::No) << icon;
  QTest::newRow("AddAnotherCondition") << PictureAccessor(&Pictures::AddAnotherCondition) << icon;
  QTest::newRow("DontKnow") << PictureAccessor(&Pictures::DontKnow) << icon;
  QTest::newRow("Pelmoimage") << PictureAccessor(&Pictures::Pelmoimage) << QSize(153, 123);
  QTest::newRow("stronglysmall") << PictureAccessor(&Pictures::stronglysmall) << QSize(32, 32);
  QTest::newRow("Info") << PictureAccessor(&Pictures::Info) << icon;
  QTest::newRow("Quit") << PictureAccessor(&Pictures::Quit) << icon;
  QTest::newRow("SelectContinue") << PictureAccessor(&Pictures::SelectContinue) << icon;
  QTest::newRow("Green") << PictureAccessor(&Pictures::Green) << badge;
  QTest::newRow("Yellow") << PictureAccessor(&Pictures::Yellow) << badge;
  QTest::newRow("Red") << PictureAccessor(&Pictures::Red) << badge;
  QTest::newRow("Blue") << PictureAccessor(&Pictures::Blue) << badge;
  QTest::newRow("Grey") << PictureAccessor(&Pictures::Grey) << badge;
  QTest::newRow("mearth") << PictureAccessor(&Pictures::mearth) << QSize(322, 251);
}

void TestPresentation::applicationPictures() {
  QFETCH(PictureAccessor, accessor);
  QFETCH(QSize, size);
  const QPixmap* first = accessor();
  QVERIFY(first);
  QVERIFY(!first->isNull());
  // The same object every call, not a copy.
  QCOMPARE(accessor(), first);
  // Laid out at the design size, drawn at twice that for high-density screens.
  QCOMPARE(first->deviceIndependentSize().toSize(), size);
  QCOMPARE(first->devicePixelRatio(), 2.0);
}

void TestPresentation::pictureKeptAfterFirstLoadAndRetriedAfterFailure() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("late.png"));
  ui::PictureSlot slot(path);
  QVERIFY(!slot.Get());  // no file yet: no picture

  QImage image(10, 6, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QVERIFY(image.save(path));
  const QPixmap* loaded = slot.Get();  // tried again
  QVERIFY(loaded);
  QCOMPARE(loaded->size(), QSize(10, 6));

  QVERIFY(QFile::remove(path));
  QCOMPARE(slot.Get(), loaded);  // kept: the file is not read again
}

PELMO_UI_TEST_MAIN(TestPresentation)
#include "tst_presentation.moc"
