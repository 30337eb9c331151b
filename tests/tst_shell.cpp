// The application shell: the main window, the splash window and the start-up sequence.

#include "app/Startup.h"
#include "engine/Consultation.h"
#include "tests/Fixture.h"
#include "tests/UiTest.h"
#include "ui/Pictures.h"
#include "ui/Splash.h"
#include "ui/WidgetsFrontend.h"
#include "ui/Window1.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

using Module1::WindowId;
using ui::Dialogs;
using ui::Windows;
using uitest::Jpeg;
using uitest::Near;
using uitest::Page;

namespace {

const char* const kThreeRemedies = R"sql(
INSERT INTO Remedies VALUES (1, 'Arnica', 'Arnica', 'Leopard''s bane', 'Arnica montana', 'Plant');
INSERT INTO Remedies VALUES (2, 'Belladonna', 'Belladonna', 'Deadly nightshade', 'Atropa belladonna', 'Plant');
INSERT INTO Remedies VALUES (3, 'Chamomilla', 'Chamomilla', 'German chamomile', 'Matricaria recutita', 'Plant');
)sql";

// A window that stands in for a tile's target while a test runs: it records a modal
// show and ends it at once.
class TileTarget : public ui::Window {
 public:
  static inline int shownModally = 0;

 protected:
  void CreateControls() override { SetDesignSize(100, 100); }
  void showEvent(QShowEvent* e) override {
    ui::Window::showEvent(e);
    if (windowModality() == Qt::ApplicationModal) ++shownModally;
    QTimer::singleShot(0, this, [] { Windows::Close<TileTarget>(); });
  }
};

}  // namespace

Q_DECLARE_METATYPE(Module1::WindowId)

class TestShell : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void window1Design();
  void window1Controls_data();
  void window1Controls();
  void window1TilesPaintFittedAtTopLeft();
  void window1TilesBlankWithoutPictures();
  void window1TileClicksOpenTheirWindowsModally_data();
  void window1TileClicksOpenTheirWindowsModally();
  void window1LeftTileBringsTheOpenConsultationForward_data();
  void window1LeftTileBringsTheOpenConsultationForward();
  void window1CloseQuits();
  void window1CloseBoxQuitsWhenAlone();
  void window1SizesRemedyScores_data();
  void window1SizesRemedyScores();

  void splashDesign();
  void splashIgnoresInputAndHandsOverToWindow1();
  void splashCloseRequestHandsOverAtOnce();

  void startup_data();
  void startup();
};

void TestShell::init() {
  Dialogs::Reset();
  Module1::InitGlobals();
}

void TestShell::cleanup() {
  QCOMPARE(Dialogs::PendingAnswers(), 0);
  uitest::CloseAllWindows();
  Module1::InitGlobals();
  Module1::SetFrontend(nullptr);
}

void TestShell::window1Design() {
  Window1& w = Windows::Get<Window1>();
  QCOMPARE(w.windowTitle(), QStringLiteral("Pelmo v2.1"));
  QCOMPARE(w.size(), QSize(400, 570));
  QCOMPARE(w.minimumSize(), QSize(64, 64));
  QVERIFY(w.maximumWidth() > 400);  // resizable
  const Qt::WindowFlags f = w.windowFlags();
  QVERIFY(f & Qt::WindowCloseButtonHint);
  QVERIFY(f & Qt::WindowMinimizeButtonHint);
  QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
  QCOMPARE(w.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xFF));
  QVERIFY(w.autoFillBackground());
  QCOMPARE(w.Canvas3->Backdrop(), Pictures::Pelmoimage());

  // Close follows the right edge; everything else stays where it was designed.
  Windows::Show<Window1>();
  w.resize(500, 600);
  QCOMPARE(w.BevelButton2->geometry(), QRect(120, 514, 260, 27));
  QCOMPARE(w.Canvas2->geometry(), QRect(200, 190, 200, 300));
}

void TestShell::window1Controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("size");  // 0: no font of its own
  QTest::addColumn<bool>("italic");
  QTest::newRow("Canvas1") << "Canvas1" << QRect(0, 190, 200, 300) << "" << 0 << false;
  QTest::newRow("Canvas2") << "Canvas2" << QRect(200, 190, 200, 300) << "" << 0 << false;
  QTest::newRow("BevelButton2") << "BevelButton2" << QRect(120, 514, 160, 27) << "Close" << 15 << false;
  QTest::newRow("Label2") << "Label2" << QRect(72, 135, 257, 28) << "The Homeopathic Advisor" << 18 << true;
  QTest::newRow("Label3") << "Label3" << QRect(95, 167, 211, 18) << "Click an image below to start" << 15 << false;
  // The tiles' names are a line of their font high, so no descender is cut off.
  QTest::newRow("Label4") << "Label4" << QRect(0, 494, 200, 19) << "Acute Consultation" << 15 << false;
  QTest::newRow("Label5") << "Label5" << QRect(200, 494, 200, 19) << "Remedies" << 15 << false;
  QTest::newRow("Canvas3") << "Canvas3" << QRect(124, 0, 153, 123) << "" << 0 << false;
}

void TestShell::window1Controls() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);
  QFETCH(int, size);
  QFETCH(bool, italic);
  Window1& w = Windows::Get<Window1>();
  QWidget* control = w.findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(control->geometry(), geometry);
  QVERIFY(control->isEnabled());
  if (auto* label = qobject_cast<QLabel*>(control)) {
    QCOMPARE(label->text(), text);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(!label->autoFillBackground());  // transparent
  }
  if (auto* button = qobject_cast<QToolButton*>(control)) {
    QCOMPARE(button->text(), text);
    QVERIFY(button->icon().isNull());
    QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::black));
  }
  if (size > 0) {
    QCOMPARE(control->font().family(), QStringLiteral("San Serif"));
    QCOMPARE(control->font().pixelSize(), size);
    QCOMPARE(control->font().italic(), italic);
  }
}

void TestShell::window1TilesPaintFittedAtTopLeft() {
  fixture::Kb kb(QString::fromUtf8(kThreeRemedies));
  kb.addFile(QStringLiteral("Sick.jpg"), Jpeg(QSize(400, 600), Qt::red));       // fills the tile
  kb.addFile(QStringLiteral("nicepic1.jpg"), Jpeg(QSize(100, 100), Qt::blue));  // enlarged, letter case differs
  Window1& w = Windows::Show<Window1>();
  QCOMPARE(w.oPic1.size(), QSize(400, 600));
  QCOMPARE(w.oPic2.size(), QSize(100, 100));
  const QImage shot = w.grab().toImage();
  const qreal r = shot.devicePixelRatio();
  auto at = [&](int x, int y) { return shot.pixelColor(qRound(x * r), qRound(y * r)); };
  // Left tile: 0,190 200 x 300, all picture.
  QVERIFY(Near(at(2, 192), Qt::red));
  QVERIFY(Near(at(197, 487), Qt::red));
  // Right tile: a 200 x 200 picture at its top-left, the lower 100 pixels blank.
  QVERIFY(Near(at(203, 192), Qt::blue));
  QVERIFY(Near(at(397, 387), Qt::blue));
  QVERIFY(Near(at(300, 395), Qt::white));
  QVERIFY(Near(at(300, 485), Qt::white));
}

void TestShell::window1TilesBlankWithoutPictures() {
  fixture::Kb kb(QString::fromUtf8(kThreeRemedies));
  Window1& w = Windows::Show<Window1>();
  QVERIFY(w.oPic1.isNull());
  QVERIFY(w.oPic2.isNull());
  const QImage shot = w.grab().toImage();
  const qreal r = shot.devicePixelRatio();
  QVERIFY(Near(shot.pixelColor(qRound(100 * r), qRound(300 * r)), Qt::white));
  QVERIFY(Near(shot.pixelColor(qRound(300 * r), qRound(300 * r)), Qt::white));
}

void TestShell::window1TileClicksOpenTheirWindowsModally_data() {
  QTest::addColumn<QString>("tile");
  QTest::addColumn<WindowId>("target");
  QTest::addColumn<int>("key");  // 0: a mouse click
  QTest::newRow("left tile: wAcute") << "Canvas1" << WindowId::wAcute << 0;
  QTest::newRow("right tile: wRemedy") << "Canvas2" << WindowId::wRemedy << 0;
  QTest::newRow("left tile by Enter") << "Canvas1" << WindowId::wAcute << int(Qt::Key_Return);
  QTest::newRow("right tile by Space") << "Canvas2" << WindowId::wRemedy << int(Qt::Key_Space);
}

void TestShell::window1TileClicksOpenTheirWindowsModally() {
  QFETCH(QString, tile);
  QFETCH(WindowId, target);
  QFETCH(int, key);
  // No pictures at all: the tiles still react.
  Window1& w = Windows::Show<Window1>();
  auto* canvas = w.findChild<ui::Canvas*>(tile);
  QVERIFY(canvas);

  const Windows::Entry previous =
      Windows::Register(target, {[]() -> ui::Window& { return Windows::Get<TileTarget>(); },
                                 []() -> ui::Window* { return Windows::Existing<TileTarget>(); }});
  TileTarget::shownModally = 0;
  {
    uitest::Watchdog watchdog("tile click");
    if (key == 0) {
      QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(100, 150));
    } else {
      QVERIFY(canvas->focusPolicy() & Qt::TabFocus);  // Tab reaches the tile
      QTest::keyClick(canvas, Qt::Key(key));
    }
  }
  if (previous.get)
    Windows::Register(target, previous);
  else
    Windows::Unregister(target);
  QCOMPARE(TileTarget::shownModally, 1);
  QVERIFY(w.isVisible());  // the main window stays beneath
}

void TestShell::window1LeftTileBringsTheOpenConsultationForward_data() {
  QTest::addColumn<QString>("open");
  QTest::newRow("condition list") << "wAcute";
  QTest::newRow("disclaimer") << "wDisclaimer";
  QTest::newRow("results") << "wResults";
}

void TestShell::window1LeftTileBringsTheOpenConsultationForward() {
  QFETCH(QString, open);
  fixture::Kb kb(QString::fromUtf8(kThreeRemedies));
  Module1::ChooseCondition(QStringLiteral("Cold"));
  Module1::RemedyScores[1] = 4;
  WindowId id;
  QVERIFY(Windows::IdForName(open, &id));
  Window1& w = Windows::Show<Window1>();
  Windows::Show(id);
  ui::Window* consultation = Windows::Existing(id);
  QVERIFY(consultation && consultation->isVisible());
  {
    // A second consultation would wait in a modal condition list: the watchdog would trip.
    uitest::Watchdog watchdog("left tile");
    QTest::mouseClick(w.Canvas1, Qt::LeftButton, {}, QPoint(100, 150));
    QTest::keyClick(w.Canvas1, Qt::Key_Return);
  }
  // The consultation goes on where it was: the same window, the same choice.
  QCOMPARE(Windows::Existing(id), consultation);
  QVERIFY(consultation->isVisible());
  QCOMPARE(Module1::SelConditions, QStringLiteral("Cold"));
  QCOMPARE(Module1::RemedyScores[1], qint64(4));
  if (id != WindowId::wAcute) QVERIFY(!Windows::Existing(WindowId::wAcute));
  Windows::SetAutoQuit(false);  // the condition list turned it on
}

void TestShell::window1CloseQuits() {
  Window1& w = Windows::Show<Window1>();
  QTimer::singleShot(0, &w, [&w] { QTest::mouseClick(w.BevelButton2, Qt::LeftButton); });
  uitest::Watchdog watchdog("Close");
  QCOMPARE(QCoreApplication::exec(), 0);
}

void TestShell::window1CloseBoxQuitsWhenAlone() {
  Window1& w = Windows::Show<Window1>();
  QTimer::singleShot(0, &w, [&w] { w.close(); });
  uitest::Watchdog watchdog("close box");
  QCOMPARE(QCoreApplication::exec(), 0);
}

void TestShell::window1SizesRemedyScores_data() {
  QTest::addColumn<QString>("sql");
  QTest::addColumn<bool>("open");
  QTest::addColumn<qint64>("size");
  QTest::newRow("three remedies: highest index 3") << QString::fromUtf8(kThreeRemedies) << true << qint64(4);
  QTest::newRow("no remedies: highest index 0") << QString() << true << qint64(1);
  QTest::newRow("no knowledge base: not resized") << QString::fromUtf8(kThreeRemedies) << false << qint64(0);
}

void TestShell::window1SizesRemedyScores() {
  QFETCH(QString, sql);
  QFETCH(bool, open);
  QFETCH(qint64, size);
  fixture::Kb kb(sql);
  Module1::RemedyScores.clear();  // the fixture sizes it; Window1 must do so itself
  if (!open) Module1::MyDB.reset();
  Windows::Get<Window1>();
  QCOMPARE(Module1::RemedyScores.size(), size);
}

void TestShell::splashDesign() {
  Splash& s = Windows::Get<Splash>();
  QCOMPARE(s.windowTitle(), QStringLiteral("Pelmo v2.1"));
  QCOMPARE(s.size(), QSize(322, 251));
  QCOMPARE(s.minimumSize(), QSize(322, 251));
  QCOMPARE(s.maximumSize(), QSize(322, 251));
  QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
  QCOMPARE(s.Canvas1->geometry(), QRect(0, 0, 322, 251));
  QCOMPARE(s.Canvas1->Backdrop(), Pictures::mearth());
  QCOMPARE(s.Timer1->interval(), 4500);
  QVERIFY(s.Timer1->isSingleShot());
  QVERIFY(s.Timer1->isActive());
}

void TestShell::splashIgnoresInputAndHandsOverToWindow1() {
  Splash& s = Windows::Show<Splash>();
  QTest::keyClick(&s, Qt::Key_Escape);
  QTest::keyClick(&s, Qt::Key_Return);
  QTest::mouseClick(s.Canvas1, Qt::LeftButton);
  QCOMPARE(Windows::Existing<Splash>(), &s);
  QVERIFY(s.isVisible());
  QVERIFY(!Windows::Existing<Window1>());

  bool window1ShownWhenSplashClosed = false;
  connect(&s, &ui::Window::HiddenOrClosed, this, [&] {
    Window1* w = Windows::Existing<Window1>();
    window1ShownWhenSplashClosed = w && w->isVisible();
  });
  QTRY_VERIFY_WITH_TIMEOUT(!Windows::Existing<Splash>(), 30000);
  QVERIFY(window1ShownWhenSplashClosed);
  QVERIFY(Windows::Existing<Window1>()->isVisible());
}

void TestShell::splashCloseRequestHandsOverAtOnce() {
  Splash& s = Windows::Show<Splash>();
  QPointer<Splash> guard(&s);
  s.close();  // as the window manager's close does, long before the timer
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Never a process without a window: the main window has taken over.
  QVERIFY(!guard);
  QVERIFY(!Windows::Existing<Splash>());
  QVERIFY(Windows::Existing<Window1>() && Windows::Existing<Window1>()->isVisible());
}

void TestShell::startup_data() {
  QTest::addColumn<QString>("database");  // "none", "garbage" or "good"
  QTest::addColumn<QStringList>("messages");
  QTest::newRow("complete installation") << "good" << QStringList();
  QTest::newRow("knowledge base missing")
      << "none" << QStringList{"Unable to locate database.  Reinstall the application."};
  QTest::newRow("not a database") << "garbage" << QStringList{"Unable to connect to database"};
}

void TestShell::startup() {
  QFETCH(QString, database);
  QFETCH(QStringList, messages);
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("en"));
  QVERIFY(QDir().mkpath(folder));
  const QString kb = QDir(folder).filePath(Module1::kDBName);
  if (database == "good") {
    QCOMPARE(fixture::WriteDatabase(kb, QString::fromUtf8(fixture::kSchema) + kThreeRemedies), QString());
  } else if (database == "garbage") {
    QFile f(kb);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
  }
  Module1::nScaler = 3.0f;
  ui::WidgetsFrontend frontend;
  Module1::SetFrontend(&frontend);
  bool splashExistedAtMessage = false;
  for (int i = 0; i < messages.size(); ++i)
    Dialogs::SetNextAnswer(Dialogs::Answer::Ok().Then(
        [&] { splashExistedAtMessage = splashExistedAtMessage || Windows::Existing<Splash>(); }));

  app::Startup(folder);

  QCOMPARE(Dialogs::ShownTexts(), messages);  // exactly these, nothing more
  QVERIFY(!splashExistedAtMessage);           // the message comes first
  Splash* splash = Windows::Existing<Splash>();
  QVERIFY(splash && splash->isVisible());  // then the splash, whatever happened
  QCOMPARE(Module1::kAppResFolder, QDir::toNativeSeparators(folder));
  QCOMPARE(Module1::nScaler, 1.0f);
  QCOMPARE(Module1::MyDB != nullptr, database == "good");
  QVERIFY(!Windows::AutoQuit());
  // The application object carries the version and the catalogue.
  QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("2.1.0"));
  QCOMPARE(Pelmo_v2::sClose(), QStringLiteral("Close"));
  // Window managers match the windows to the desktop entry, and every window shows the
  // application icon (the splash as the first, the main window after it).
  QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("net.pelmo_advisor.Pelmo"));
  const QIcon icon = QApplication::windowIcon();
  QVERIFY(!icon.isNull());
  const QImage shown = icon.pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage drawn = Pictures::AppIcon()->toImage().scaled(64, 64, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QCOMPARE(shown.size(), QSize(64, 64));
  for (const QPoint& at : {QPoint(32, 8), QPoint(8, 32), QPoint(32, 32), QPoint(1, 1)})
    QVERIFY2(uitest::Near(shown.pixelColor(at), drawn.pixelColor(at)) && shown.pixelColor(at).alpha() == drawn.pixelColor(at).alpha(),
             qPrintable(QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())));
  QCOMPARE(splash->windowIcon().cacheKey(), icon.cacheKey());
}

PELMO_UI_TEST_MAIN(TestShell)
#include "tst_shell.moc"
