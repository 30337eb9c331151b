// The remedy browser: the remedy list (wRemedy) and the monograph window (RemMM).

#include "tests/Fixture.h"
#include "tests/UiTest.h"
#include "ui/Pictures.h"
#include "ui/Window1.h"
#include "ui/browser/RemMM.h"
#include "ui/browser/wRemedy.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>
#include <set>

using Module1::WindowId;
using ui::Dialogs;
using uitest::Jpeg;
using uitest::Near;
using uitest::Page;
using ui::Windows;

namespace {

// Inserted out of name order, with numbers that differ from the list positions.
// Columns: RemedyNo, RemName, RemImage, CommonName, FullName, RemOrigin.
const char* const kRemedies = R"sql(
INSERT INTO Remedies VALUES (3, 'Zincum', 'Zincum', 'Zinc', 'Zincum metallicum', 'The metal zinc.');
INSERT INTO Remedies VALUES (1, 'Belladonna', 'Belladonna', 'Deadly nightshade', 'Atropa belladonna',
                             'The whole flowering plant.');
INSERT INTO Remedies VALUES (7, 'Arnica', 'Arnica', 'Leopard''s bane', 'Arnica montana', 'The fresh root.');
INSERT INTO Remedies VALUES (2, 'Calendula', 'Calendula', 'Marigold', 'Calendula officinalis', 'The flowers.');
INSERT INTO Remedies VALUES (5, 'Bellis', 'Bellis', 'Daisy', 'Bellis perennis', 'The whole plant.');
INSERT INTO Remedies VALUES (4, 'Apis', 'Apis', 'Honey bee', 'Apis mellifica', 'The whole bee.');
)sql";

// The colour of a window's pixel at x, y in device-independent pixels.
QColor PixelAt(const QImage& shot, int x, int y) {
  const qreal r = shot.devicePixelRatio();
  return shot.pixelColor(qRound(x * r), qRound(y * r));
}

// Runs `f` from inside W's modal wait, as soon as W is visible. The timer polls, so it
// does not matter when the event loop first runs.
template <class W>
void WhenShown(std::function<void(W&)> f) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, f] {
    W* w = Windows::Existing<W>();
    if (!w || !w->isVisible()) return;
    timer->stop();
    // The timer, and this handler with it, may be deleted while `f` waits in a modal show.
    const std::function<void(W&)> run = f;
    timer->deleteLater();
    run(*w);
  });
  timer->start();
}

// What a monograph showed while it was open.
struct Seen {
  bool shown = false;
  QString remID;
  QString name;
  bool listHidden = false;
  bool modal = false;
};

// Records what RemMM shows and closes it, with Previous or the window's close box.
void RecordAndCloseRemMM(Seen* seen, bool withPrevious) {
  WhenShown<RemMM>([seen, withPrevious](RemMM& m) {
    seen->shown = true;
    seen->remID = Module1::RemID;
    seen->name = m.TextField1->text();
    wRemedy* list = Windows::Existing<wRemedy>();
    seen->listHidden = list && !list->isVisible();
    seen->modal = m.isModal();
    if (withPrevious)
      QTest::mouseClick(m.BevelButton1, Qt::LeftButton);
    else
      m.close();
  });
}

// A double-click as the platform delivers it: press, release, double-click, release.
void DoubleClick(QWidget* widget, const QPoint& at) {
  QTest::mousePress(widget, Qt::LeftButton, {}, at);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// Clicks the middle of the first link to `href` in the viewer, clicked in the middle.
bool ClickLink(QTextBrowser* viewer, const QString& href) {
  for (QTextBlock b = viewer->document()->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (!f.charFormat().isAnchor() || f.charFormat().anchorHref() != href) continue;
      QTextCursor c(viewer->document());
      c.setPosition(f.position() + f.length() / 2);
      const QPoint at = viewer->cursorRect(c).center();
      QTest::mouseClick(viewer->viewport(), Qt::LeftButton, {}, at);
      return true;
    }
  }
  return false;
}

}  // namespace

class TestBrowser : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  // wRemedy
  void listDesign();
  void listControls_data();
  void listControls();
  void listRowsInQueryOrderWithHiddenCells();
  void selectedRowsNumberReachesRemMM_data();
  void selectedRowsNumberReachesRemMM();
  void selectWithNothingSelectedDoesNothing_data();
  void selectWithNothingSelectedDoesNothing();
  void listWithoutKnowledgeBase();
  void pictureNumberAlwaysWithinRange();
  void scenicPictureFittedAtTopLeft();
  void keyboardSearch_data();
  void keyboardSearch();
  void previousClosesTheList();
  void quitEndsTheApplication();
  void fromTheMainWindowsTile();

  // RemMM
  void monographDesign();
  void monographControls_data();
  void monographControls();
  void monographShowsTheRecord();
  void pictureCentred_data();
  void pictureCentred();
  void pageAndPictureEachOptional_data();
  void pageAndPictureEachOptional();
  void unsafeImageNameCountsAsMissing_data();
  void unsafeImageNameCountsAsMissing();
  void numberWithoutRecord_data();
  void numberWithoutRecord();
  void twoShowingsKeepNothingFromTheFirst();
  void linksOpenInTheBrowserAndNothingRemoteLoads();
  void openedByIdFromOtherWindows();
  void monographWithoutKnowledgeBaseQuits();
};

void TestBrowser::init() {
  Dialogs::Reset();
  Module1::InitGlobals();
  Windows::SetAutoQuit(false);
}

void TestBrowser::cleanup() {
  QCOMPARE(Dialogs::PendingAnswers(), 0);
  uitest::CloseAllWindows();
  Windows::SetAutoQuit(false);
  Module1::InitGlobals();
  Module1::SetFrontend(nullptr);
}

// ---------------------------------------------------------------- wRemedy

void TestBrowser::listDesign() {
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  QVERIFY(!Windows::AutoQuit());
  wRemedy& w = Windows::Get<wRemedy>();
  QVERIFY(Windows::AutoQuit());  // switched on by opening
  QCOMPARE(w.windowTitle(), QStringLiteral("Remedies"));
  QCOMPARE(w.size(), QSize(512, 520));
  QCOMPARE(w.minimumSize(), QSize(64, 64));
  QVERIFY(w.maximumWidth() > 512);
  const Qt::WindowFlags f = w.windowFlags();
  QVERIFY(f & Qt::WindowCloseButtonHint);
  QVERIFY(f & Qt::WindowMinimizeButtonHint);
  QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
  QVERIFY(!w.autoFillBackground());  // no background colour of its own

  QCOMPARE(w.Listbox1->selectionMode(), QAbstractItemView::SingleSelection);
  QCOMPARE(w.Listbox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(w.Listbox1->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  QVERIFY(w.Listbox1->frameShape() != QFrame::NoFrame);

  // Everything keeps its place when the window grows.
  Windows::Show<wRemedy>();
  w.resize(700, 700);
  QCOMPARE(w.Listbox1->geometry(), QRect(0, 45, 256, 360));
  QCOMPARE(w.BevelButton3->geometry(), QRect(372, 427, 120, 84));
}

void TestBrowser::listControls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("size");  // 0: no font of its own
  QTest::addColumn<QString>("icon");
  QTest::newRow("Listbox1") << "Listbox1" << QRect(0, 45, 256, 360) << "" << 15 << "";
  QTest::newRow("Canvas1") << "Canvas1" << QRect(256, 45, 256, 360) << "" << 0 << "";
  QTest::newRow("BevelButton1") << "BevelButton1" << QRect(196, 427, 120, 84) << "Previous" << 15 << "Previous";
  QTest::newRow("BevelButton3") << "BevelButton3" << QRect(372, 427, 120, 84) << "Quit" << 15 << "Quit";
  QTest::newRow("Label1") << "Label1" << QRect(256, 24, 256, 21) << "Beauty Scenes" << 15 << "";
  QTest::newRow("Label2") << "Label2" << QRect(0, 0, 512, 20)
                          << "Please highlight a remedy you wish to view and choose Select" << 15 << "";
  QTest::newRow("BevelButton2") << "BevelButton2" << QRect(20, 427, 120, 84) << "Select" << 15 << "SelectContinue";
}

void TestBrowser::listControls() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);
  QFETCH(int, size);
  QFETCH(QString, icon);
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  wRemedy& w = Windows::Get<wRemedy>();
  QWidget* control = w.findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(control->geometry(), geometry);
  QVERIFY(control->isEnabled());
  if (auto* label = qobject_cast<QLabel*>(control)) {
    QCOMPARE(label->text(), text);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    QVERIFY(label->autoFillBackground());  // opaque
    QVERIFY(!label->wordWrap());
  }
  if (auto* button = qobject_cast<QToolButton*>(control)) {
    QCOMPARE(button->text(), text);
    const QPixmap* expected = icon == "Previous" ? Pictures::Previous()
                              : icon == "Quit"   ? Pictures::Quit()
                                                 : Pictures::SelectContinue();
    QVERIFY(expected);
    QVERIFY(!button->icon().isNull());
    // The button's icon is the application picture itself.
    const QSize px = expected->size();
    QImage shown = button->icon().pixmap(px, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    shown.setDevicePixelRatio(expected->devicePixelRatio());
    QCOMPARE(shown, expected->toImage().convertToFormat(QImage::Format_ARGB32));
  }
  if (size > 0) {
    QCOMPARE(control->font().family(), QStringLiteral("San Serif"));
    QCOMPARE(control->font().pixelSize(), size);
  }
}

void TestBrowser::listRowsInQueryOrderWithHiddenCells() {
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  wRemedy& w = Windows::Show<wRemedy>();
  const QStringList numbers{"4", "7", "1", "5", "2", "3"};
  const QStringList images{"Apis", "Arnica", "Belladonna", "Bellis", "Calendula", "Zincum"};
  const QStringList names{"Apis", "Arnica", "Belladonna", "Bellis", "Calendula", "Zincum"};
  QCOMPARE(w.Listbox1->count(), 6);
  for (int row = 0; row < 6; ++row) {
    QCOMPARE(w.Cell(row, 0), numbers[row]);
    QCOMPARE(w.Cell(row, 1), images[row]);
    QCOMPARE(w.Cell(row, 2), names[row]);
    QCOMPARE(w.Listbox1->item(row)->text(), names[row]);  // only the name is visible
  }
  QVERIFY(w.Listbox1->selectedItems().isEmpty());
}

void TestBrowser::selectedRowsNumberReachesRemMM_data() {
  QTest::addColumn<bool>("doubleClick");
  QTest::addColumn<bool>("withPrevious");  // false: the window's close box
  QTest::newRow("Select, then Previous") << false << true;
  QTest::newRow("Select, then close box") << false << false;
  QTest::newRow("double-click, then Previous") << true << true;
}

void TestBrowser::selectedRowsNumberReachesRemMM() {
  QFETCH(bool, doubleClick);
  QFETCH(bool, withPrevious);
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  wRemedy& w = Windows::Show<wRemedy>();
  const int row = 3;  // Bellis, remedy number 5

  Seen first;
  RecordAndCloseRemMM(&first, withPrevious);
  {
    uitest::Watchdog watchdog("first monograph");
    if (doubleClick) {
      const QRect r = w.Listbox1->visualItemRect(w.Listbox1->item(row));
      DoubleClick(w.Listbox1->viewport(), r.center());
    } else {
      w.Listbox1->setCurrentRow(row);
      QTest::mouseClick(w.BevelButton2, Qt::LeftButton);
    }
  }
  QVERIFY(first.shown);
  QCOMPARE(first.remID, QStringLiteral("5"));
  QCOMPARE(first.name, QStringLiteral("Bellis"));
  QVERIFY(first.listHidden);
  QVERIFY(first.modal);
  QCOMPARE(Module1::RemID, QStringLiteral("5"));

  // Back in the list: the same window, visible, with its selection.
  QCOMPARE(Windows::Existing<wRemedy>(), &w);
  QVERIFY(w.isVisible());
  QCOMPARE(w.Listbox1->selectedItems().size(), 1);
  QCOMPARE(w.Listbox1->row(w.Listbox1->selectedItems().first()), row);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!Windows::Existing<RemMM>());

  // Select again opens the same, still selected remedy.
  Seen again;
  RecordAndCloseRemMM(&again, true);
  {
    uitest::Watchdog watchdog("second monograph");
    QTest::mouseClick(w.BevelButton2, Qt::LeftButton);
  }
  QVERIFY(again.shown);
  QCOMPARE(again.remID, QStringLiteral("5"));
  QCOMPARE(again.name, QStringLiteral("Bellis"));
  QVERIFY(w.isVisible());
}

void TestBrowser::selectWithNothingSelectedDoesNothing_data() {
  QTest::addColumn<bool>("open");
  QTest::newRow("remedies listed") << true;
  QTest::newRow("no knowledge base: an empty list") << false;
}

void TestBrowser::selectWithNothingSelectedDoesNothing() {
  QFETCH(bool, open);
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  if (!open) Module1::MyDB.reset();
  Module1::RemID = QStringLiteral("untouched");
  wRemedy& w = Windows::Show<wRemedy>();
  QCOMPARE(w.Listbox1->count(), open ? 6 : 0);
  {
    uitest::Watchdog watchdog("Select with nothing selected");
    QTest::mouseClick(w.BevelButton2, Qt::LeftButton);
    // A double-click below the last row hits no row either.
    DoubleClick(w.Listbox1->viewport(), QPoint(100, 340));
  }
  QVERIFY(!Windows::Existing<RemMM>());
  QCOMPARE(Module1::RemID, QStringLiteral("untouched"));
  QVERIFY(w.isVisible());
}

void TestBrowser::listWithoutKnowledgeBase() {
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  for (int n = 1; n <= wRemedy::kPictures; ++n)
    kb.addFile(QStringLiteral("nicepic%1.jpg").arg(n), Jpeg(QSize(64, 48), Qt::green));
  Module1::MyDB.reset();
  wRemedy& w = Windows::Show<wRemedy>();
  QCOMPARE(w.Listbox1->count(), 0);
  QCOMPARE(w.oPicture.size(), QSize(64, 48));  // the picture works as usual
  QVERIFY(Windows::AutoQuit());
}

void TestBrowser::pictureNumberAlwaysWithinRange() {
  // The draw itself: many draws, never 0 or 30, both ends reached.
  std::set<int> drawn;
  for (int i = 0; i < 5000; ++i) {
    const int n = wRemedy::DrawPictureNumber();
    QVERIFY2(n >= 1 && n <= 29, qPrintable(QString::number(n)));
    drawn.insert(n);
  }
  QVERIFY(drawn.count(1) && drawn.count(29));

  // Opening the window: each picture file has its own width, so the picture shown tells
  // which file was taken. The files just outside the range, and a name with a leading
  // zero, are there to be wrongly taken.
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  for (int n = 0; n <= 30; ++n)
    kb.addFile(QStringLiteral("nicepic%1.jpg").arg(n), Jpeg(QSize(8 * (n + 1), 8), Qt::gray));
  kb.addFile(QStringLiteral("nicepic07.jpg"), Jpeg(QSize(500, 8), Qt::gray));
  std::set<int> opened;
  for (int i = 0; i < 60; ++i) {
    wRemedy& w = Windows::Get<wRemedy>();
    const int n = w.PictureNumber;
    QVERIFY2(n >= 1 && n <= 29, qPrintable(QString::number(n)));
    QCOMPARE(w.oPicture.size(), QSize(8 * (n + 1), 8));
    opened.insert(n);
    uitest::CloseAllWindows();
  }
  QVERIFY(opened.size() > 1);  // a fresh draw at every opening
}

void TestBrowser::scenicPictureFittedAtTopLeft() {
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  // Whichever number is drawn: 100 x 250 in the 256 x 360 canvas becomes 144 x 360.
  for (int n = 1; n <= wRemedy::kPictures; ++n)
    kb.addFile(QStringLiteral("nicepic%1.jpg").arg(n), Jpeg(QSize(100, 250), Qt::blue));
  wRemedy& w = Windows::Show<wRemedy>();
  QCOMPARE(w.oPicture.size(), QSize(100, 250));
  const QImage shot = w.grab().toImage();
  const QColor window = w.palette().color(QPalette::Window);
  QVERIFY(Near(PixelAt(shot, 256 + 2, 45 + 2), Qt::blue));
  QVERIFY(Near(PixelAt(shot, 256 + 141, 45 + 357), Qt::blue));
  QVERIFY(Near(PixelAt(shot, 256 + 147, 45 + 100), window));
  QVERIFY(Near(PixelAt(shot, 256 + 250, 45 + 2), window));

  // No picture file: the canvas stays blank.
  uitest::CloseAllWindows();
  for (int n = 1; n <= wRemedy::kPictures; ++n)
    QVERIFY(QFile::remove(QDir(kb.folder()).filePath(QStringLiteral("nicepic%1.jpg").arg(n))));
  wRemedy& bare = Windows::Show<wRemedy>();
  QVERIFY(bare.oPicture.isNull());
  const QImage blank = bare.grab().toImage();
  QVERIFY(Near(PixelAt(blank, 256 + 2, 45 + 2), window));
}

void TestBrowser::keyboardSearch_data() {
  // Apis, Arnica, Belladonna, Bellis, Calendula, Zincum
  QTest::addColumn<int>("selectedFirst");  // -1: none
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("expected");  // empty: nothing selected
  QTest::newRow("one letter: the first name with it") << -1 << "a"
                                                      << "Apis";
  QTest::newRow("several letters") << -1 << "bell"
                                   << "Belladonna";
  QTest::newRow("a longer prefix moves on") << -1 << "belli"
                                            << "Bellis";
  QTest::newRow("letter case ignored") << -1 << "CAL"
                                       << "Calendula";
  QTest::newRow("from a later selection, back to the first") << 5 << "b"
                                                             << "Belladonna";
  QTest::newRow("from an earlier selection") << 0 << "zi"
                                             << "Zincum";
  QTest::newRow("from within the names with that letter") << 3 << "b"
                                                          << "Belladonna";
  QTest::newRow("the same letter again: the next name") << -1 << "bb"
                                                        << "Bellis";
  QTest::newRow("and again: round to the first") << -1 << "bbb"
                                                 << "Belladonna";
  QTest::newRow("nothing begins so: no selection") << -1 << "x"
                                                   << "";
  QTest::newRow("nothing begins so: the selection stays") << 3 << "q"
                                                          << "Bellis";
}

void TestBrowser::keyboardSearch() {
  QFETCH(int, selectedFirst);
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  wRemedy& w = Windows::Show<wRemedy>();
  // The list has the keyboard focus, as when the window has just opened. Focus alone
  // marks no row, so the search starts from the top.
  QApplication::setActiveWindow(&w);
  w.Listbox1->setFocus(Qt::ActiveWindowFocusReason);
  QVERIFY(w.Listbox1->hasFocus());
  QVERIFY(!w.Listbox1->currentItem());
  if (selectedFirst >= 0) w.Listbox1->setCurrentRow(selectedFirst);
  // Every key of `typed` belongs to one search, however slowly the test runs.
  const int interval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(600000);
  QTest::keyClicks(w.Listbox1, typed);
  QApplication::setKeyboardInputInterval(interval);
  const QList<QListWidgetItem*> selected = w.Listbox1->selectedItems();
  if (expected.isEmpty()) {
    QVERIFY(selected.isEmpty());
  } else {
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first()->text(), expected);
    QCOMPARE(w.Listbox1->currentItem(), selected.first());
  }
  QVERIFY(!Windows::Existing<RemMM>());  // typing opens nothing
}

void TestBrowser::previousClosesTheList() {
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  wRemedy& w = Windows::Show<wRemedy>();
  w.Listbox1->setCurrentRow(1);
  QTest::mouseClick(w.BevelButton1, Qt::LeftButton);
  QVERIFY(!Windows::Existing<wRemedy>());
  // The next opening builds the list anew.
  wRemedy& again = Windows::Get<wRemedy>();
  QCOMPARE(again.Listbox1->count(), 6);
  QVERIFY(again.Listbox1->selectedItems().isEmpty());
}

void TestBrowser::quitEndsTheApplication() {
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  wRemedy& w = Windows::Show<wRemedy>();
  QTimer::singleShot(0, &w, [&w] { QTest::mouseClick(w.BevelButton3, Qt::LeftButton); });
  uitest::Watchdog watchdog("Quit");
  QCOMPARE(QCoreApplication::exec(), 0);
  QVERIFY(!Windows::Existing<RemMM>());  // nothing else was opened on the way
}

void TestBrowser::fromTheMainWindowsTile() {
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  Window1& home = Windows::Show<Window1>();
  Seen seen;
  bool listModal = false;
  WhenShown<wRemedy>([&](wRemedy& w) {
    listModal = w.isModal();
    w.Listbox1->setCurrentRow(1);  // Arnica, remedy 7
    RecordAndCloseRemMM(&seen, true);
    QTest::mouseClick(w.BevelButton2, Qt::LeftButton);
  });
  {
    uitest::Watchdog watchdog("main window tile");
    QTest::mouseClick(home.Canvas2, Qt::LeftButton, {}, QPoint(100, 150));
  }
  QVERIFY(listModal);
  QVERIFY(seen.shown);
  QCOMPARE(seen.remID, QStringLiteral("7"));
  QCOMPARE(seen.name, QStringLiteral("Arnica"));
  wRemedy* w = Windows::Existing<wRemedy>();
  QVERIFY(w && w->isVisible());  // shown again after the monograph
  QVERIFY(home.isVisible());
}

// ---------------------------------------------------------------- RemMM

void TestBrowser::monographDesign() {
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  Module1::RemID = QStringLiteral("7");
  RemMM& m = Windows::Get<RemMM>();
  QCOMPARE(m.windowTitle(), QStringLiteral("Remedy Information"));
  QCOMPARE(m.size(), QSize(600, 502));
  QCOMPARE(m.minimumSize(), QSize(64, 64));
  QVERIFY(m.maximumWidth() > 600);
  const Qt::WindowFlags f = m.windowFlags();
  QVERIFY(f & Qt::WindowCloseButtonHint);
  QVERIFY(f & Qt::WindowMinimizeButtonHint);
  QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
  QVERIFY(!m.autoFillBackground());
  QVERIFY(!Windows::AutoQuit());  // only the list switches automatic quit on
}

void TestBrowser::monographControls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<int>("size");  // 0: no font of its own
  QTest::addColumn<bool>("readOnly");
  QTest::newRow("TextField1") << "TextField1" << QRect(26, 16, 264, 22) << 15 << false;
  QTest::newRow("TextField4") << "TextField4" << QRect(26, 44, 264, 22) << 15 << false;
  QTest::newRow("BevelButton1") << "BevelButton1" << QRect(244, 412, 120, 84) << 15 << false;
  QTest::newRow("TextArea2") << "TextArea2" << QRect(26, 122, 263, 119) << 15 << true;
  QTest::newRow("Canvas1") << "Canvas1" << QRect(306, 16, 277, 225) << 0 << false;
  QTest::newRow("HTMLViewer1") << "HTMLViewer1" << QRect(26, 255, 557, 145) << 0 << true;
  QTest::newRow("TextArea1") << "TextArea1" << QRect(26, 72, 264, 44) << 15 << false;
}

void TestBrowser::monographControls() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(int, size);
  QFETCH(bool, readOnly);
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  Module1::RemID = QStringLiteral("7");
  RemMM& m = Windows::Get<RemMM>();
  QWidget* control = m.findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(control->geometry(), geometry);
  QVERIFY(control->isEnabled());
  if (auto* field = qobject_cast<QLineEdit*>(control)) {
    QCOMPARE(field->isReadOnly(), readOnly);
    QVERIFY(field->hasFrame());
  }
  if (auto* area = qobject_cast<QPlainTextEdit*>(control)) {
    QCOMPARE(area->isReadOnly(), readOnly);
    QVERIFY(area->frameShape() != QFrame::NoFrame);
  }
  if (auto* button = qobject_cast<QToolButton*>(control)) {
    QCOMPARE(button->text(), QStringLiteral("Previous"));
    QVERIFY(!button->icon().isNull());
  }
  if (size > 0) {
    QCOMPARE(control->font().family(), QStringLiteral("San Serif"));
    QCOMPARE(control->font().pixelSize(), size);
  }
}

void TestBrowser::monographShowsTheRecord() {
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  kb.addFile(QStringLiteral("RemRTF/Arnica.htm"), Page(QStringLiteral("<h1>Arnica montana</h1><p>For bruises.</p>")));
  kb.addFile(QStringLiteral("RemImages/Arnica.jpg"), Jpeg(QSize(60, 40), Qt::yellow));
  Module1::RemID = QStringLiteral("7");
  RemMM& m = Windows::Show<RemMM>();
  QCOMPARE(m.TextField1->text(), QStringLiteral("Arnica"));
  QCOMPARE(m.TextArea1->toPlainText(), QStringLiteral("Leopard's bane"));
  QCOMPARE(m.TextField4->text(), QStringLiteral("Arnica montana"));
  QCOMPARE(m.TextArea2->toPlainText(), QStringLiteral("The fresh root."));
  QCOMPARE(Module1::RemImage, QStringLiteral("Arnica"));
  QVERIFY(m.HTMLViewer1->toPlainText().contains(QStringLiteral("For bruises.")));
  QCOMPARE(m.oPicture.size(), QSize(60, 40));
}

void TestBrowser::pictureCentred_data() {
  QTest::addColumn<QSize>("picture");
  QTest::addColumn<QRect>("drawn");  // in the 277 x 225 canvas
  QTest::newRow("400 x 300: scale 0.6925") << QSize(400, 300) << QRect(0, 8, 277, 208);
  QTest::newRow("100 x 100: enlarged") << QSize(100, 100) << QRect(26, 0, 225, 225);
  QTest::newRow("exactly the canvas") << QSize(277, 225) << QRect(0, 0, 277, 225);
  QTest::newRow("wide: offset 98.5 truncated") << QSize(1000, 100) << QRect(0, 98, 277, 28);
}

void TestBrowser::pictureCentred() {
  QFETCH(QSize, picture);
  QFETCH(QRect, drawn);
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  kb.addFile(QStringLiteral("RemImages/Arnica.jpg"), Jpeg(picture, Qt::red));
  Module1::RemID = QStringLiteral("7");
  RemMM& m = Windows::Show<RemMM>();
  QCOMPARE(m.oPicture.size(), picture);
  QCOMPARE(m.PictureRect(), drawn);

  const QImage shot = m.grab().toImage();
  const QPoint c = m.Canvas1->pos();
  const QColor window = m.palette().color(QPalette::Window);
  auto at = [&](int x, int y) { return PixelAt(shot, c.x() + x, c.y() + y); };
  QVERIFY(Near(at(drawn.left() + 1, drawn.top() + 1), Qt::red));
  QVERIFY(Near(at(drawn.right() - 1, drawn.bottom() - 1), Qt::red));
  if (drawn.left() > 1) QVERIFY(Near(at(drawn.left() - 2, drawn.center().y()), window));
  if (drawn.top() > 1) QVERIFY(Near(at(drawn.center().x(), drawn.top() - 2), window));
  if (drawn.right() < 275) QVERIFY(Near(at(drawn.right() + 2, drawn.center().y()), window));
  if (drawn.bottom() < 223) QVERIFY(Near(at(drawn.center().x(), drawn.bottom() + 2), window));
}

void TestBrowser::pageAndPictureEachOptional_data() {
  QTest::addColumn<bool>("page");
  QTest::addColumn<bool>("picture");
  QTest::newRow("page, no picture") << true << false;
  QTest::newRow("picture, no page") << false << true;
  QTest::newRow("neither") << false << false;
}

void TestBrowser::pageAndPictureEachOptional() {
  QFETCH(bool, page);
  QFETCH(bool, picture);
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  if (page) kb.addFile(QStringLiteral("RemRTF/Calendula.htm"), Page(QStringLiteral("<p>Marigold for cuts.</p>")));
  if (picture) kb.addFile(QStringLiteral("RemImages/Calendula.jpg"), Jpeg(QSize(50, 50), Qt::red));
  // The other remedy's files are there too and must not be taken.
  kb.addFile(QStringLiteral("RemRTF/Arnica.htm"), Page(QStringLiteral("<p>Arnica page.</p>")));
  kb.addFile(QStringLiteral("RemImages/Arnica.jpg"), Jpeg(QSize(80, 20), Qt::blue));
  Module1::RemID = QStringLiteral("2");
  RemMM& m = Windows::Show<RemMM>();
  QCOMPARE(m.TextField1->text(), QStringLiteral("Calendula"));
  QCOMPARE(m.HTMLViewer1->toPlainText().contains(QStringLiteral("Marigold for cuts.")), page);
  if (!page) {
    QVERIFY(m.HTMLViewer1->toPlainText().isEmpty());
    QVERIFY(m.HTMLViewer1->source().isEmpty());
  }
  QCOMPARE(!m.oPicture.isNull(), picture);
  const QImage shot = m.grab().toImage();
  const QPoint centre = m.Canvas1->geometry().center();
  QCOMPARE(Near(PixelAt(shot, centre.x(), centre.y()), Qt::red), picture);
  if (!picture) QVERIFY(Near(PixelAt(shot, centre.x(), centre.y()), m.palette().color(QPalette::Window)));
  QVERIFY(Dialogs::Shown().isEmpty());  // nothing reported
}

void TestBrowser::unsafeImageNameCountsAsMissing_data() {
  QTest::addColumn<QString>("image");
  QTest::addColumn<QString>("pagePath");     // where a file of that name would be
  QTest::addColumn<QString>("picturePath");  // found if the name were used as a path
  QTest::newRow("parent folder") << "../Secret"
                                 << "Secret.htm"
                                 << "Secret.jpg";
  QTest::newRow("sub-folder") << "sub/Arnica"
                              << "RemRTF/sub/Arnica.htm"
                              << "RemImages/sub/Arnica.jpg";
  QTest::newRow("backslash") << "sub\\Arnica"
                             << "RemRTF/sub\\Arnica.htm"
                             << "RemImages/sub\\Arnica.jpg";
  QTest::newRow("leading dot") << ".Hidden"
                               << "RemRTF/.Hidden.htm"
                               << "RemImages/.Hidden.jpg";
  QTest::newRow("empty") << ""
                         << "RemRTF/.htm"
                         << "RemImages/.jpg";
}

void TestBrowser::unsafeImageNameCountsAsMissing() {
  QFETCH(QString, image);
  QFETCH(QString, pagePath);
  QFETCH(QString, picturePath);
  QString sql = QStringLiteral("INSERT INTO Remedies VALUES (1, 'Odd', '%1', 'Odd one', 'Oddus', 'Nowhere.');")
                    .arg(QString(image).replace(QLatin1Char('\''), QStringLiteral("''")));
  fixture::Kb kb(sql);
  kb.addFile(pagePath, Page(QStringLiteral("<p>Should not be shown.</p>")));
  kb.addFile(picturePath, Jpeg(QSize(40, 40), Qt::red));
  Module1::RemID = QStringLiteral("1");
  RemMM& m = Windows::Show<RemMM>();
  QCOMPARE(m.TextField1->text(), QStringLiteral("Odd"));  // the record itself is shown
  QCOMPARE(Module1::RemImage, image);
  QVERIFY(m.HTMLViewer1->toPlainText().isEmpty());
  QVERIFY(m.HTMLViewer1->source().isEmpty());
  QVERIFY(m.oPicture.isNull());
  QVERIFY(Dialogs::Shown().isEmpty());
}

void TestBrowser::numberWithoutRecord_data() {
  QTest::addColumn<QString>("remID");
  QTest::newRow("a number no remedy carries") << "42";
  QTest::newRow("not a number") << "7 or 1=1";
  QTest::newRow("empty") << "";
}

void TestBrowser::numberWithoutRecord() {
  QFETCH(QString, remID);
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  kb.addFile(QStringLiteral("RemRTF/Arnica.htm"), Page(QStringLiteral("<p>Arnica page.</p>")));
  kb.addFile(QStringLiteral("RemImages/Arnica.jpg"), Jpeg(QSize(80, 20), Qt::blue));
  Module1::RemImage = QStringLiteral("Arnica");  // left by an earlier showing
  Module1::RemID = remID;
  RemMM& m = Windows::Show<RemMM>();
  QCOMPARE(m.TextArea2->toPlainText(), QStringLiteral("No further information available for this remedy"));
  QVERIFY(m.TextField1->text().isEmpty());
  QVERIFY(m.TextField4->text().isEmpty());
  QVERIFY(m.TextArea1->toPlainText().isEmpty());
  QVERIFY(m.HTMLViewer1->toPlainText().isEmpty());
  QVERIFY(m.oPicture.isNull());
  QCOMPARE(Module1::RemImage, QStringLiteral("Arnica"));  // not written
  QVERIFY(Dialogs::Shown().isEmpty());
}

void TestBrowser::twoShowingsKeepNothingFromTheFirst() {
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  kb.addFile(QStringLiteral("RemRTF/Arnica.htm"), Page(QStringLiteral("<p>Arnica page.</p>")));
  kb.addFile(QStringLiteral("RemImages/Arnica.jpg"), Jpeg(QSize(80, 20), Qt::blue));
  kb.addFile(QStringLiteral("RemRTF/Zincum.htm"), Page(QStringLiteral("<p>Zincum page.</p>")));

  auto showModally = [](const QString& remID, std::function<void(RemMM&)> look) {
    Module1::RemID = remID;
    WhenShown<RemMM>([look](RemMM& m) {
      look(m);
      QTest::mouseClick(m.BevelButton1, Qt::LeftButton);
    });
    uitest::Watchdog watchdog("monograph");
    Windows::ShowModal(WindowId::RemMM);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };

  // Arnica: every field, its page and picture. Then Zincum: no picture of its own.
  QStringList first, second, third;
  bool firstPicture = false, secondPicture = true, thirdPicture = true;
  auto fields = [](RemMM& m) {
    return QStringList{m.TextField1->text(), m.TextField4->text(), m.TextArea1->toPlainText(),
                       m.TextArea2->toPlainText(), m.HTMLViewer1->toPlainText().trimmed()};
  };
  showModally(QStringLiteral("7"), [&](RemMM& m) {
    first = fields(m);
    firstPicture = !m.oPicture.isNull();
  });
  QVERIFY(!Windows::Existing<RemMM>());
  showModally(QStringLiteral("3"), [&](RemMM& m) {
    second = fields(m);
    secondPicture = !m.oPicture.isNull();
  });
  showModally(QStringLiteral("99"), [&](RemMM& m) {
    third = fields(m);
    thirdPicture = !m.oPicture.isNull();
  });
  QCOMPARE(first, QStringList({"Arnica", "Arnica montana", "Leopard's bane", "The fresh root.", "Arnica page."}));
  QVERIFY(firstPicture);
  QCOMPARE(second, QStringList({"Zincum", "Zincum metallicum", "Zinc", "The metal zinc.", "Zincum page."}));
  QVERIFY(!secondPicture);
  QCOMPARE(third, QStringList({"", "", "", "No further information available for this remedy", ""}));
  QVERIFY(!thirdPicture);
  QCOMPARE(Module1::RemImage, QStringLiteral("Zincum"));  // the last remedy shown
}

void TestBrowser::linksOpenInTheBrowserAndNothingRemoteLoads() {
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  kb.addFile(QStringLiteral("RemRTF/Arnica.htm"),
             Page(QStringLiteral("<p><a href=\"https://example.org/arnica\">Read more</a> "
                                 "<a href=\"Belladonna.htm\">Belladonna</a></p>"
                                 "<p><img src=\"https://example.org/remote.png\"><img src=\"local.png\"></p>")));
  kb.addFile(QStringLiteral("RemRTF/Belladonna.htm"), Page(QStringLiteral("<p>Belladonna page.</p>")));
  QImage dot(4, 4, QImage::Format_RGB32);
  dot.fill(Qt::green);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  dot.save(&buffer, "PNG");
  kb.addFile(QStringLiteral("RemRTF/local.png"), png);

  Module1::RemID = QStringLiteral("7");
  RemMM& m = Windows::Show<RemMM>();
  const QUrl page = m.HTMLViewer1->source();
  QVERIFY(page.isLocalFile());

  // A web address goes to the user's browser; the page stays.
  Dialogs::SetNextAnswer(Dialogs::Answer::AddressOpened());
  QVERIFY(ClickLink(m.HTMLViewer1, QStringLiteral("https://example.org/arnica")));
  QCOMPARE(Dialogs::Shown().size(), 1);
  QCOMPARE(Dialogs::Shown()[0].kind, Dialogs::Kind::OpenAddress);
  QCOMPARE(Dialogs::Shown()[0].text, QStringLiteral("https://example.org/arnica"));
  QCOMPARE(m.HTMLViewer1->source(), page);

  // Any other link is ignored.
  QVERIFY(ClickLink(m.HTMLViewer1, QStringLiteral("Belladonna.htm")));
  QCOMPARE(m.HTMLViewer1->source(), page);
  QVERIFY(!m.HTMLViewer1->toPlainText().contains(QStringLiteral("Belladonna page.")));
  QCOMPARE(Dialogs::Shown().size(), 1);

  // Pictures beside the page load; nothing is fetched from elsewhere.
  QVERIFY(m.HTMLViewer1->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("local.png"))).isValid());
  QVERIFY(
      !m.HTMLViewer1->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("https://example.org/remote.png")))
           .isValid());
}

void TestBrowser::openedByIdFromOtherWindows() {
  // The results and information windows open the monograph by its id after setting RemID.
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  QVERIFY(Windows::IsRegistered(WindowId::RemMM));
  QVERIFY(Windows::IsRegistered(WindowId::wRemedy));
  Module1::RemID = QStringLiteral("1");
  QString name;
  WhenShown<RemMM>([&](RemMM& m) {
    name = m.TextField1->text();
    QTest::mouseClick(m.BevelButton1, Qt::LeftButton);
  });
  {
    uitest::Watchdog watchdog("monograph by id");
    Windows::ShowModal(WindowId::RemMM);
  }
  QCOMPARE(name, QStringLiteral("Belladonna"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!Windows::Existing(WindowId::RemMM));
}

void TestBrowser::monographWithoutKnowledgeBaseQuits() {
  fixture::Kb kb(QString::fromUtf8(kRemedies));
  kb.addFile(QStringLiteral("RemImages/Arnica.jpg"), Jpeg(QSize(80, 20), Qt::blue));
  Module1::MyDB.reset();
  Module1::RemID = QStringLiteral("7");
  QTimer::singleShot(0, [] { Windows::ShowModal(WindowId::RemMM); });
  uitest::Watchdog watchdog("monograph without knowledge base");
  QCOMPARE(QCoreApplication::exec(), 0);
  RemMM* m = Windows::Existing<RemMM>();
  QVERIFY(m);
  QVERIFY(m->TextField1->text().isEmpty());
  QVERIFY(m->TextArea2->toPlainText().isEmpty());  // not even the no-record text
  QVERIFY(m->oPicture.isNull());
  QVERIFY(Dialogs::Shown().isEmpty());  // no message
}

PELMO_UI_TEST_MAIN(TestBrowser)
#include "tst_browser.moc"
