// The consultation windows: the condition list, the disclaimer, the questions, the results
// and the remedy information, each on its own and all together in a whole consultation
// that starts at the main window's left tile.

#include "app/Catalogue.h"
#include "ui/browser/RemMM.h"
#include "engine/Consultation.h"
#include "tests/Fixture.h"
#include "tests/UiTest.h"
#include "ui/Pictures.h"
#include "ui/Presentation.h"
#include "ui/WidgetsFrontend.h"
#include "ui/Window1.h"
#include "ui/HtmlViewer.h"
#include "ui/consultation/Information.h"
#include "ui/consultation/wAcute.h"
#include "ui/consultation/wChart.h"
#include "ui/consultation/wDisclaimer.h"
#include "ui/consultation/wQuestions.h"
#include "ui/consultation/wResults.h"

#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest/qtestspontaneevent.h>
#include <stdexcept>

using Module1::DialogButton;
using Module1::WindowId;
using ui::Dialogs;
using ui::Windows;
using uitest::Jpeg;
using uitest::Near;
using uitest::Page;

namespace {

// Remedies 1 to 6; "Cold" and "Flu" make the consultation of the whole-flow test;
// "Loop" goes back to its first question after a Yes on its last; "Short" ends at 99
// after a Yes on its first; "x/b" and ".Hidden" are names that are no plain file names.
const char* const kKb = R"sql(
INSERT INTO Remedies VALUES (1, 'Aconite', 'Aconite', '', '', '');
INSERT INTO Remedies VALUES (2, 'Belladonna', 'Belladonna', '', '', '');
INSERT INTO Remedies VALUES (3, 'Chamomilla', 'Chamomilla', '', '', '');
INSERT INTO Remedies VALUES (4, 'Drosera', 'Drosera', '', '', '');
INSERT INTO Remedies VALUES (5, 'Euphrasia', 'Euphrasia', '', '', '');
INSERT INTO Remedies VALUES (6, 'Ferrum Phos', 'FerrumPhos', '', '', '');
INSERT INTO Conditions VALUES ('Flu', 2);
INSERT INTO Conditions VALUES ('Cold', 4);
INSERT INTO Conditions VALUES ('Loop', 2);
INSERT INTO Conditions VALUES ('Short', 3);
INSERT INTO Conditions VALUES ('x/b', 1);
INSERT INTO Conditions VALUES ('.Hidden', 1);
INSERT INTO Questions VALUES ('Cold', 1, 'Did it start suddenly?', 2, 2, 3);
INSERT INTO Questions VALUES ('Cold', 2, 'Is the sufferer chilly?', 3, 3, 0);
INSERT INTO Questions VALUES ('Cold', 3, 'Is the sufferer thirsty?', 1, 4, 0);
INSERT INTO Questions VALUES ('Cold', 4, 'Is it worse at night?', 2, 5, 0);
INSERT INTO Questions VALUES ('Flu', 1, 'Do the limbs ache?', 2, 2, 0);
INSERT INTO Questions VALUES ('Flu', 2, 'Is there shivering?', 1, 3, 0);
INSERT INTO Questions VALUES ('Loop', 1, 'L1', 1, 2, 0);
INSERT INTO Questions VALUES ('Loop', 2, 'L2', 1, 1, 0);
INSERT INTO Questions VALUES ('Short', 1, 'S1', 1, 99, 2);
INSERT INTO Questions VALUES ('Short', 2, 'S2', 1, 3, 0);
INSERT INTO Questions VALUES ('Short', 3, 'S3', 1, 4, 0);
INSERT INTO Questions VALUES ('x/b', 1, 'AB1', 1, 2, 0);
INSERT INTO Questions VALUES ('.Hidden', 1, 'H1', 1, 2, 0);
INSERT INTO RemsForAQuestion VALUES ('Cold', 1, 1);
INSERT INTO RemsForAQuestion VALUES ('Cold', 1, 2);
INSERT INTO RemsForAQuestion VALUES ('Cold', 2, 2);
INSERT INTO RemsForAQuestion VALUES ('Cold', 3, 3);
INSERT INTO RemsForAQuestion VALUES ('Cold', 4, 1);
INSERT INTO RemsForAQuestion VALUES ('Flu', 1, 1);
INSERT INTO RemsForAQuestion VALUES ('Flu', 1, 3);
INSERT INTO RemsForAQuestion VALUES ('Flu', 2, 4);
INSERT INTO RemsForAQuestion VALUES ('Loop', 1, 5);
INSERT INTO RemsForAQuestion VALUES ('Loop', 2, 5);
INSERT INTO RemsForAQuestion VALUES ('Short', 1, 6);
INSERT INTO RemsForAQuestion VALUES ('Short', 2, 6);
INSERT INTO RemsForAQuestion VALUES ('Short', 3, 6);
INSERT INTO RemedyConditionInfo VALUES ('Cold', 1, 'Aconite suits a cold that comes on after a dry wind.');
INSERT INTO RemedyConditionInfo VALUES ('Flu', 1, 'Aconite suits the first hours of a flu.');
INSERT INTO RemedyConditionInfo VALUES ('Cold', 2, 'Belladonna suits a hot, red cold.');
)sql";

// The colour of a widget's pixel at (x, y) in its own coordinates, as painted.
QColor PixelAt(QWidget& window, QWidget& control, int x, int y) {
  // The window is grabbed whole, so anything painted over the control shows up in the sampled
  // colour as well.
  const QImage shot = window.grab().toImage();
  // Grabs are in device pixels, so logical points are scaled: at a ratio of 2, the point (10, 20)
  // reads the pixel at (20, 40).
  const qreal r = shot.devicePixelRatio();
  // mapTo needs control to be window itself or one of its descendants.
  const QPoint p = control.mapTo(&window, QPoint(x, y));
  return shot.pixelColor(qRound(p.x() * r), qRound(p.y() * r));
}

template <class W>
W* Visible() {
  // Returns null both for a window that was never made or has been closed, and for one that exists
  // but is hidden, such as wAcute after Continue.
  W* w = Windows::Existing<W>();
  return w && w->isVisible() ? w : nullptr;
}

// What the stand-ins saw when they were shown.
struct Shown {
  // Which registered window was shown, so tests can tell the disclaimer, questions, results, list
  // and monograph apart.
  WindowId id;
  // The modality when shown, which tells a modal open (ApplicationModal) from a plain show
  // (NonModal).
  Qt::WindowModality modality;
  QWidget* sheetOver;  // the window a sheet covers, or null
  // A copy of Module1::RemID at show time, which tells which remedy a monograph was opened for.
  QString remId;
  // A copy of Module1::InfoRem at show time.
  qint64 infoRem;
};
// Every show of any StandIn, in order. Cleared in init, so a test's checks count only its own
// shows.
std::vector<Shown> g_shown;
// How many StandIns are showing right now. Raised in showEvent and lowered in hideEvent;
// Scenario::Next holds back while it is above zero.
int g_standInsOpen = 0;

// A window that stands in for another one (the monograph, or a window a test does not
// look into): it records its show and closes itself at once, ending a modal wait.
template <WindowId Id>
class StandIn : public ui::Window {
 protected:
  // A fixed 100 x 100 design with no controls, because the window only has to be shown and
  // recorded.
  void CreateControls() override { SetDesignSize(100, 100); }
  // Records the show and the globals it saw before anything else can change them, then counts
  // itself as open.
  void showEvent(QShowEvent* e) override {
    ui::Window::showEvent(e);
    g_shown.push_back({Id, windowModality(), parentWidget(), Module1::RemID, Module1::InfoRem});
    ++g_standInsOpen;
    // The close is posted rather than done here, so it runs once the show has returned and any
    // modal loop has started. It goes through Windows::Close so the registry forgets the window,
    // and the timer's context drops the close if the window is gone first.
    QTimer::singleShot(0, this, [] { Windows::Close<StandIn<Id>>(); });
  }
  // Balances the count raised in showEvent, so a StandIn that is hidden or closed stops holding up
  // Scenario.
  void hideEvent(QHideEvent* e) override {
    --g_standInsOpen;
    ui::Window::hideEvent(e);
  }
};

// Puts a stand-in in the registry for the life of the object.
template <WindowId Id>
class ScopedStandIn {
 public:
  // Windows::Register returns the entry it replaces; that entry is kept so the destructor can put
  // it back. The entry pairs a maker (Get) with a lookup (Existing), both pointing at this Id's
  // StandIn.
  ScopedStandIn() {
    m_previous = Windows::Register(Id, {[]() -> ui::Window& { return Windows::Get<StandIn<Id>>(); },
                                        []() -> ui::Window* { return Windows::Existing<StandIn<Id>>(); }});
  }
  // Closes the StandIn first, so no window of the type being dropped stays open. Then it restores
  // the replaced entry, or unregisters the Id when there was none, which is what an empty get
  // means.
  ~ScopedStandIn() {
    Windows::Close<StandIn<Id>>();
    if (m_previous.get)
      Windows::Register(Id, m_previous);
    else
      Windows::Unregister(Id);
  }

 private:
  // The registry entry this object displaced; an empty get means the Id had no entry before.
  Windows::Entry m_previous;
};

// Runs the steps of a scenario one after another from the event loop. Each step
// schedules the next before it runs, so a step that opens a modal window waits in it
// while the following steps go on; a step waits while a stand-in is open. Run returns when the last step has ended and
// every wait that the steps opened is over (a wait left open trips the watchdog). After a failed check the remaining
// steps are skipped and every window is closed.
class Scenario {
 public:
  // Steps run in the order they are added. Add them all before Run, because Next keeps a reference
  // into this vector while a step runs.
  void Step(std::function<void()> body) { m_steps.push_back(std::move(body)); }
  void Run() {
    QEventLoop loop;
    m_loop = &loop;
    // Fails the test if the scenario has not finished within 60 seconds, for example when a modal
    // window is left waiting.
    uitest::Watchdog watchdog("scenario", 60000);
    // The first step is posted instead of called, so it runs inside loop.exec and every modal wait
    // it opens nests inside this loop.
    QTimer::singleShot(0, &loop, [this] { Next(); });
    loop.exec();
    // All steps ran only when m_next reached the count. The check is skipped after a failure,
    // because the failure is already recorded and the rest was skipped on purpose.
    if (!QTest::currentTestFailed()) QCOMPARE(m_next, m_steps.size());
  }

 private:
  void Next() {
    // While a StandIn is showing, this reposts itself and waits, so the next step never runs while
    // the StandIn's own close is still pending.
    if (g_standInsOpen > 0 && !QTest::currentTestFailed()) {
      QTimer::singleShot(0, m_loop, [this] { Next(); });
      return;
    }
    if (QTest::currentTestFailed() || m_next == m_steps.size()) {
      // After a failure, closing every window ends any modal loop still open, so control can
      // unwind back to this loop before it quits.
      if (QTest::currentTestFailed()) Windows::CloseAll();
      m_loop->quit();
      return;
    }
    // m_next moves on before the body runs, because the body may not return for a long time: it
    // can block inside a modal window's loop.
    std::function<void()>& body = m_steps[m_next++];
    // Posting the next step before running this one is what lets a step that blocks in a modal
    // exec be followed. The posted Next runs inside that nested loop, where it can act on the
    // modal window; for example, step 1 clicks Chart and step 2 closes the chart from within the
    // chart's own wait.
    QTimer::singleShot(0, m_loop, [this] { Next(); });
    body();
  }
  std::vector<std::function<void()>> m_steps;
  size_t m_next = 0;
  QEventLoop* m_loop = nullptr;
};

void Click(QAbstractButton* b) {
  // QVERIFY returns from Click on failure, so a missing or hidden button fails the test and is
  // never clicked.
  QVERIFY(b);
  QVERIFY(b->isVisible());
  QTest::mouseClick(b, Qt::LeftButton);
}

// A double-click as the mouse delivers it: a click, then the second press.
void DoubleClick(QWidget* w, const QPoint& at) {
  // mouseDClick alone sends only the second press, so the click comes first to give the widget the
  // press/release/double-click order it gets from a real mouse.
  QTest::mouseClick(w, Qt::LeftButton, {}, at);
  QTest::mouseDClick(w, Qt::LeftButton, {}, at);
}

QString Text(QTextEdit* edit) {
  return edit->toPlainText();
}

QImage IconImage(const QIcon& icon) {
  // Both icons are drawn at 48 x 48 logical, which is 96 x 96 at a ratio of 2, so comparing the
  // images compares what is painted rather than the icon objects.
  return icon.pixmap(QSize(48, 48), 2.0).toImage();
}

}  // namespace

// Tests the consultation windows one at a time and then as a whole, against the knowledge base in
// kKb and a fresh set of Module1 globals for each test function.
class TestConsultation : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void windowDesigns_data();
  void windowDesigns();
  void controls_data();
  void controls();

  void acuteListsConditionsAndDrawsThePicture();
  void acuteWithoutKnowledgeBase();
  void acuteChoosing_data();
  void acuteChoosing();
  void acuteNothingToChoose_data();
  void acuteNothingToChoose();
  void acuteComesBackWithTheChoice();
  void acuteButtons();
  void acuteContinueReportsErrors_data();
  void acuteContinueReportsErrors();

  void disclaimerShowsNamePictureAndPage();
  void disclaimerFileNames_data();
  void disclaimerFileNames();
  void disclaimerButtons();
  void disclaimerPageFollowsTheWindowSize_data();
  void disclaimerPageFollowsTheWindowSize();
  void pagesAreLocalAndWebLinksOpenInTheBrowser();

  void questionsAnswers_data();
  void questionsAnswers();
  void questionsEnd_data();
  void questionsEnd();
  void questionsStartAgain();
  void questionsKeyboard_data();
  void questionsKeyboard();
  void questionsKeyboardInGerman();

  void resultsRanking_data();
  void resultsRanking();
  void resultsStronglyIndicatedMark();
  void resultsRemedyButtonsOpenTheMonograph();
  void resultsAndInformationOpenTheRealMonograph();
  void resultsInformationByMouseKeyboardAndMenu_data();
  void resultsInformationByMouseKeyboardAndMenu();
  void resultsStartAgainAndAddCondition();
  void acutePreviousAfterAddConditionReturnsToTheResults();
  void resultsChartIsASheet();
  void resultsWithoutInstructions();
  void quitButtons_data();
  void quitButtons();

  void informationTexts_data();
  void informationTexts();
  void informationMoreInfo();
  void informationPreviousWithoutResults();

  void wholeConsultation();

 private:
  // The knowledge base the windows read. It is made by OpenKb, or directly by a test that needs a
  // different one, and released in cleanup after the windows close.
  std::unique_ptr<fixture::Kb> m_kb;
  // The frontend OpenKb installs in Module1; cleanup removes it again.
  ui::WidgetsFrontend m_frontend;
  std::unique_ptr<QWidget> m_keeper;
  void OpenKb();
};

void TestConsultation::init() {
  // Clears queued dialog answers and recorded dialogs, and resets the consultation globals, so no
  // test sees another's state.
  Dialogs::Reset();
  Module1::InitGlobals();
  g_shown.clear();
  g_standInsOpen = 0;
  // Stays open through each test, so that closing a consultation window never closes
  // the application's last window.
  m_keeper = std::make_unique<QWidget>();
  m_keeper->show();
}

void TestConsultation::cleanup() {
  // Every answer queued with SetNextAnswer must have been used by a dialog; one left over means an
  // expected dialog never appeared.
  QCOMPARE(Dialogs::PendingAnswers(), 0);
  // Showing wAcute turns auto-quit on (see acuteListsConditionsAndDrawsThePicture), so it is
  // turned off before the windows are closed.
  Windows::SetAutoQuit(false);
  uitest::CloseAllWindows();
  m_keeper.reset();
  // The windows are closed before the knowledge base is released, and the globals are reset again
  // after both.
  m_kb.reset();
  Module1::InitGlobals();
  Module1::SetFrontend(nullptr);
  // An empty size undoes the screen size that windowDesigns sets.
  ui::SetMainScreenAvailableSizeForTesting(QSize());
}

void TestConsultation::OpenKb() {
  // The SQL in kKb fills the fixture's tables; the frontend is installed only after the knowledge
  // base exists.
  m_kb = std::make_unique<fixture::Kb>(QString::fromUtf8(kKb));
  Module1::SetFrontend(&m_frontend);
}

// ---------------------------------------------------------------- layout

void TestConsultation::windowDesigns_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QSize>("size");
  // Only wAcute is drawn on white; the others keep the palette's window colour.
  QTest::addColumn<bool>("white");  // white background; else the platform's
  QTest::newRow("wAcute") << "wAcute"
                          << "Conditions" << QSize(512, 520) << true;
  QTest::newRow("wDisclaimer") << "wDisclaimer"
                               << "Disclaimer" << QSize(625, 344) << false;
  QTest::newRow("wQuestions") << "wQuestions"
                              << "Question" << QSize(600, 263) << false;
  QTest::newRow("wResults") << "wResults"
                            << "Pelmo Recommended Remedies" << QSize(760, 480) << false;
  QTest::newRow("Information") << "Information"
                               << "Pelmo" << QSize(514, 363) << false;
}

void TestConsultation::windowDesigns() {
  QFETCH(QString, window);
  QFETCH(QString, title);
  QFETCH(QSize, size);
  QFETCH(bool, white);
  OpenKb();
  // A screen smaller than the window: CentreForm gives half the (negative) spare room.
  ui::SetMainScreenAvailableSizeForTesting(QSize(1000, 501));
  // Windows that show the condition or a question read these when they are made, so they are set
  // before Windows::Get.
  Module1::selCondition = QStringLiteral("Cold");
  Module1::CurrentQuestion = 1;
  WindowId id;
  QVERIFY(Windows::IdForName(window, &id));
  ui::Window* w = Windows::Get(id);
  QVERIFY(w);
  QCOMPARE(w->windowTitle(), title);
  QCOMPARE(w->size(), size);
  // A maximum width above the design width means the window can be widened.
  QVERIFY(w->maximumWidth() > size.width());  // resizable
  const Qt::WindowFlags f = w->windowFlags();
  QVERIFY(f & Qt::WindowCloseButtonHint);
  QVERIFY(f & Qt::WindowMinimizeButtonHint);
  // The window has close and minimise buttons but no maximise button.
  QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
  QCOMPARE(w->autoFillBackground(), white);
  if (white) QCOMPARE(w->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xFF));
  if (window != QLatin1String("Information"))  // the sheet is placed over the results instead
    QCOMPARE(w->pos(), QPoint((1000 - size.width()) / 2, (501 - size.height()) / 2));

  // No control moves or grows with the window but the disclaimer's: its page grows,
  // its name widens, and its picture and buttons keep to the right.
  Windows::ShowWindow(*w);
  QHash<QString, QRect> before;
  // Only named direct children are tracked; unnamed helper widgets are left out.
  for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!c->objectName().isEmpty()) before[c->objectName()] = c->geometry();
  // The window grows by 100 x 80; each tracked control's new geometry is then compared with its
  // old one.
  w->resize(size + QSize(100, 80));
  for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (c->objectName().isEmpty()) continue;
    const QString n = c->objectName();
    // On the disclaimer, the page grows by the full 100 x 80, the name label widens by 100 only,
    // and every other named control moves 100 to the right.
    if (window == QLatin1String("wDisclaimer") && n == QLatin1String("HTMLViewer1"))
      QCOMPARE(c->geometry(), before[n].adjusted(0, 0, 100, 80));
    else if (window == QLatin1String("wDisclaimer") && n == QLatin1String("Label1"))
      QCOMPARE(c->geometry(), before[n].adjusted(0, 0, 100, 0));
    else if (window == QLatin1String("wDisclaimer"))
      QCOMPARE(c->geometry(), before[n].translated(100, 0));
    else
      QCOMPARE(c->geometry(), before[c->objectName()]);
  }
}

void TestConsultation::controls_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  // Rows whose caption depends on content ("*") check everything else but the text.
  QTest::addColumn<QString>("text");  // caption or text; "*" not compared
  // A negative size checks the font family but not the pixel size; see the link button's row.
  QTest::addColumn<int>("size");      // pixel size of its font; 0: no font of its own
  // The name of a Pictures pixmap to match; an empty name means the button must have no icon.
  QTest::addColumn<QString>("icon");  // application picture
  QTest::addColumn<bool>("focus");    // takes the keyboard focus (buttons with Tab)

  const QString any = QStringLiteral("*");
  // Each row is named "window control" and starts with those two columns, so the rows below list
  // only geometry, text, size, icon and focus.
  auto row = [](const char* w, const char* n) -> QTestData& {
    return QTest::addRow("%s %s", w, n) << QString::fromLatin1(w) << QString::fromLatin1(n);
  };
  // The condition list is the first control that takes the keyboard focus; acuteChoosing relies on
  // that.
  row("wAcute", "Listbox1") << QRect(0, 0, 235, 412) << any << 15 << "" << true;
  row("wAcute", "Canvas1") << QRect(235, 0, 277, 258) << any << 0 << "" << false;
  row("wAcute", "TextArea1") << QRect(235, 258, 277, 154)
                             << "For the latest information on Pelmo\nwhy not visit our web site?\n\nSimply click on "
                                "the link below."
                             << 14 << "" << true;
  // The link's caption is Catalogue::sLink() itself, and its font size is not fixed (-1).
  row("wAcute", "BevelButton4") << QRect(235, 392, 277, 20) << Catalogue::sLink() << -1 << "" << true;
  row("wAcute", "BevelButton2") << QRect(29, 424, 120, 84) << "Continue" << 15 << "SelectContinue" << true;
  row("wAcute", "BevelButton1") << QRect(195, 424, 120, 84) << "Previous" << 15 << "Previous" << true;
  row("wAcute", "BevelButton3") << QRect(372, 424, 120, 84) << "Quit" << 15 << "Quit" << true;

  row("wDisclaimer", "Label1") << QRect(20, 6, 585, 31) << "Cold" << 15 << "" << false;
  row("wDisclaimer", "HTMLViewer1") << QRect(20, 43, 319, 281) << any << 0 << "" << true;
  row("wDisclaimer", "Canvas1") << QRect(351, 43, 254, 184) << any << 0 << "" << false;
  row("wDisclaimer", "BevelButton1") << QRect(351, 239, 120, 84) << "Continue" << 15 << "SelectContinue" << true;
  row("wDisclaimer", "BevelButton2") << QRect(485, 239, 120, 84) << "Previous" << 15 << "Previous" << true;

  row("wQuestions", "Canvas1") << QRect(20, 20, 32, 32) << any << 0 << "" << false;
  row("wQuestions", "Label1") << QRect(64, 20, 523, 32) << "Cold" << 15 << "" << false;
  row("wQuestions", "Question") << QRect(20, 64, 519, 97) << "Did it start suddenly?" << 15 << "" << true;
  row("wQuestions", "BevelButton1") << QRect(0, 173, 120, 84) << "Yes" << 15 << "SelectContinue" << true;
  row("wQuestions", "BevelButton2") << QRect(120, 173, 120, 84) << "Don't know" << 15 << "DontKnow" << true;
  row("wQuestions", "BevelButton3") << QRect(240, 173, 120, 84) << "No" << 15 << "No" << true;
  row("wQuestions", "BevelButton4") << QRect(360, 173, 120, 84) << "Previous" << 15 << "Previous" << true;
  row("wQuestions", "BevelButton6") << QRect(480, 173, 120, 84) << "Start Again" << 15 << "StartOver" << true;

  row("wResults", "Label1") << QRect(10, 10, 348, 58) << Catalogue::sIndicated() << 15 << "" << false;
  // With scores 9 to 5 for remedies 1 to 5, ranks 1 to 5 hold Aconite to Euphrasia; each rank has
  // its own coloured icon, from Green down to Grey.
  row("wResults", "bvlRem1") << QRect(10, 80, 150, 32) << "Aconite" << 15 << "Green" << true;
  row("wResults", "picBuy1") << QRect(202, 80, 156, 30) << any << 0 << "" << false;
  row("wResults", "bvlRem2") << QRect(10, 150, 150, 32) << "Belladonna" << 15 << "Yellow" << true;
  row("wResults", "bvlRem3") << QRect(10, 220, 150, 32) << "Chamomilla" << 15 << "Red" << true;
  row("wResults", "bvlRem4") << QRect(10, 284, 150, 32) << "Drosera" << 15 << "Blue" << true;
  row("wResults", "bvlRem5") << QRect(10, 348, 150, 32) << "Euphrasia" << 15 << "Grey" << true;
  // Information buttons have only an icon, so they carry no text and no font of their own.
  row("wResults", "bvlInfo1") << QRect(165, 80, 32, 32) << "" << 0 << "Info" << true;
  row("wResults", "bvlInfo5") << QRect(165, 348, 32, 32) << "" << 0 << "Info" << true;
  // The no-remedies message sits where ranks 4 and 5 go; resultsRanking shows it is visible only
  // when no remedy is ranked.
  row("wResults", "TextField6") << QRect(10, 314, 348, 64) << "" << 15 << "" << true;
  row("wResults", "HTMLViewer1") << QRect(360, 10, 392, 370) << any << 0 << "" << true;
  row("wResults", "BevelButton1") << QRect(0, 390, 190, 84) << "Start Again" << 15 << "StartOver" << true;
  row("wResults", "BevelButton6") << QRect(190, 390, 190, 84) << "Chart" << 15 << "Info" << true;
  row("wResults", "BevelButton3") << QRect(380, 390, 190, 84) << "Add condition" << 14 << "AddAnotherCondition" << true;
  row("wResults", "BevelButton2") << QRect(570, 390, 190, 84) << "Quit" << 15 << "Quit" << true;

  // The condition and remedy are labelled by read-only text controls, which is why they take
  // focus; informationTexts checks that they are read-only.
  row("Information", "Label1") << QRect(20, 21, 241, 23) << "Cold" << 15 << "" << true;
  row("Information", "Label2") << QRect(266, 21, 241, 23) << "Aconite" << 15 << "" << true;
  row("Information", "TextArea1") << QRect(20, 66, 474, 197) << "Aconite suits a cold that comes on after a dry wind."
                                  << 15 << "" << true;
  row("Information", "BevelButton1") << QRect(119, 267, 120, 84) << "Previous" << 15 << "Previous" << true;
  row("Information", "BevelButton2") << QRect(276, 267, 120, 84) << "More info" << 15 << "Info" << true;
}

void TestConsultation::controls() {
  QFETCH(QString, window);
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);
  QFETCH(int, size);
  QFETCH(QString, icon);
  QFETCH(bool, focus);
  OpenKb();
  // Sets selCondition to Cold, which the disclaimer and question labels show, and Cold's question
  // 1 text.
  Module1::ChooseCondition(QStringLiteral("Cold"));
  // InfoRem 1 is Aconite, whose Cold text the Information rows expect.
  Module1::InfoRem = 1;
  // Scores 9, 8, 7, 6, 5 for remedies 1 to 5 fill all five result ranks in remedy order.
  for (qint64 r = 1; r <= 5; ++r) Module1::RemedyScores[r] = 10 - r;  // five leading remedies
  WindowId id;
  QVERIFY(Windows::IdForName(window, &id));
  ui::Window* w = Windows::Get(id);
  QWidget* control = w->findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(control->geometry(), geometry);

  if (text != QLatin1String("*")) {
    // The text is read according to the control's type; a control of any other type fails the row
    // when a text is expected.
    if (auto* b = qobject_cast<QAbstractButton*>(control))
      QCOMPARE(b->text(), text);
    else if (auto* l = qobject_cast<QLabel*>(control))
      QCOMPARE(l->text(), text);
    else if (auto* e = qobject_cast<QTextEdit*>(control))
      QCOMPARE(e->toPlainText(), text);
    else if (auto* f = qobject_cast<QLineEdit*>(control))
      QCOMPARE(f->text(), text);
    else
      QFAIL("a control without text");
  }
  // Zero skips the font checks; any other size checks the family, and a positive size also checks
  // the pixel size.
  if (size != 0) {
    QCOMPARE(control->font().family(), QStringLiteral("San Serif"));
    if (size > 0) QCOMPARE(control->font().pixelSize(), size);
  }
  if (auto* b = qobject_cast<QAbstractButton*>(control)) {
    if (icon.isEmpty()) {
      QVERIFY(b->icon().isNull());
    } else {
      const QPixmap* picture = nullptr;
      // Finds the Pictures pixmap named in the row; an unknown name leaves picture null and fails
      // the row.
      for (auto [n, p] : std::initializer_list<std::pair<const char*, const QPixmap*>>{
               {"SelectContinue", Pictures::SelectContinue()},
               {"Previous", Pictures::Previous()},
               {"Quit", Pictures::Quit()},
               {"DontKnow", Pictures::DontKnow()},
               {"No", Pictures::No()},
               {"StartOver", Pictures::StartOver()},
               {"Info", Pictures::Info()},
               {"AddAnotherCondition", Pictures::AddAnotherCondition()},
               {"Green", Pictures::Green()},
               {"Yellow", Pictures::Yellow()},
               {"Red", Pictures::Red()},
               {"Blue", Pictures::Blue()},
               {"Grey", Pictures::Grey()}})
        if (icon == QLatin1String(n)) picture = p;
      QVERIFY(picture);
      QCOMPARE(IconImage(b->icon()), IconImage(QIcon(*picture)));
    }
  }
  // Compares only whether the control takes focus at all, not which focus policy it has.
  QCOMPARE(control->focusPolicy() != Qt::NoFocus, focus);
}

// ---------------------------------------------------------------- wAcute

void TestConsultation::acuteListsConditionsAndDrawsThePicture() {
  OpenKb();
  // The picture is 400 x 100 and is drawn scaled down to fit the 277-wide canvas.
  m_kb->addFile(QStringLiteral("Family.jpg"), Jpeg(QSize(400, 100), Qt::red));  // wider than the canvas
  // Auto-quit is off before the list is shown and on after, so showing wAcute is what turns it on.
  QVERIFY(!Windows::AutoQuit());
  wAcute& w = Windows::Show<wAcute>();
  QStringList rows;
  for (int i = 0; i < w.Listbox1->count(); ++i) rows << w.Listbox1->item(i)->text();
  // '.' sorts before letters, so ".Hidden" comes first, and "x/b" sorts after "Short".
  QCOMPARE(rows, (QStringList{".Hidden", "Cold", "Flu", "Loop", "Short", "x/b"}));  // alphabetical
  QCOMPARE(w.Listbox1->selectionMode(), QAbstractItemView::SingleSelection);
  QVERIFY(w.Listbox1->selectedItems().isEmpty());
  QVERIFY(Windows::AutoQuit());
  // oPic1 holds the picture at its file size; it is scaled only when drawn.
  QCOMPARE(w.oPic1.size(), QSize(400, 100));
  // 277 x 69 at the canvas's full width, centred: white above and below.
  QVERIFY(Near(PixelAt(w, *w.Canvas1, 138, 129), Qt::red));
  QVERIFY(Near(PixelAt(w, *w.Canvas1, 2, 129), Qt::red));
  QVERIFY(Near(PixelAt(w, *w.Canvas1, 138, 40), Qt::white));
  QVERIFY(Near(PixelAt(w, *w.Canvas1, 138, 220), Qt::white));
}

void TestConsultation::acuteWithoutKnowledgeBase() {
  OpenKb();
  m_kb->addFile(QStringLiteral("Family.jpg"), Jpeg(QSize(40, 40), Qt::red));
  // With no database, the list stays empty and, although Family.jpg exists, no picture is loaded.
  Module1::MyDB.reset();
  wAcute& w = Windows::Show<wAcute>();
  QCOMPARE(w.Listbox1->count(), 0);
  QVERIFY(w.oPic1.isNull());
  QVERIFY(Windows::AutoQuit());
  // A missing knowledge base shows no error dialog.
  QCOMPARE(Dialogs::Shown().size(), 0);
}

void TestConsultation::acuteChoosing_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("before");  // SelConditions before the choice
  QTest::newRow("Continue") << "continue"
                            << "";
  QTest::newRow("double-click") << "double-click"
                                << "";
  QTest::newRow("arrow keys and Enter") << "keys"
                                        << "";
  // A choice made while a condition is already chosen is appended to the "Flu; " left by an
  // earlier Add condition.
  QTest::newRow("Continue, a second condition") << "continue"
                                                << "Flu; ";
}

void TestConsultation::acuteChoosing() {
  QFETCH(QString, how);
  QFETCH(QString, before);
  OpenKb();
  // The disclaimer is replaced by a StandIn, so the test sees its show without opening the real
  // window.
  ScopedStandIn<WindowId::wDisclaimer> disclaimer;
  Module1::SelConditions = before;
  // Set to 3 beforehand so the reset to 1 on choosing can be seen.
  Module1::CurrentQuestion = 3;
  wAcute& w = Windows::Show<wAcute>();
  if (how == QLatin1String("keys")) {
    // Keys are only handled in the active window, and activation is what gives the list its first
    // focus.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.Listbox1);
    QVERIFY(w.Listbox1->selectedItems().isEmpty());
    QTest::keyClick(w.Listbox1, Qt::Key_Down);  // selects the first row
    QCOMPARE(w.Listbox1->selectedItems().value(0)->text(), QStringLiteral(".Hidden"));
    // The second Down moves the single selection from ".Hidden" to "Cold".
    QTest::keyClick(w.Listbox1, Qt::Key_Down);
    QCOMPARE(w.Listbox1->selectedItems().size(), 1);
    // Return on the list chooses the selected row, as Continue does.
    QTest::keyClick(w.Listbox1, Qt::Key_Return);
  } else {
    // Row 1 is "Cold" in the sorted list.
    w.Listbox1->item(1)->setSelected(true);
    if (how == QLatin1String("continue")) {
      Click(w.BevelButton2);
    } else {
      const QRect r = w.Listbox1->visualItemRect(w.Listbox1->item(1));
      // The double-click lands on the centre of Cold's row in the list's viewport, where item
      // clicks are handled.
      DoubleClick(w.Listbox1->viewport(), r.center());
    }
  }
  QCOMPARE(Module1::selCondition, QStringLiteral("Cold"));
  QCOMPARE(Module1::SelConditions, before + QStringLiteral("Cold"));
  QCOMPARE(Module1::CurrentQuestion, qint64(1));
  QCOMPARE(g_shown.size(), size_t(1));
  QCOMPARE(g_shown[0].id, WindowId::wDisclaimer);
  // The disclaimer opens as a plain window, not a modal one.
  QCOMPARE(g_shown[0].modality, Qt::NonModal);
  QVERIFY(!w.isVisible());  // hidden, not closed
  QCOMPARE(Windows::Existing<wAcute>(), &w);
}

void TestConsultation::acuteNothingToChoose_data() {
  QTest::addColumn<bool>("emptyTable");
  QTest::newRow("no row selected") << false;
  QTest::newRow("no conditions at all") << true;
}

void TestConsultation::acuteNothingToChoose() {
  QFETCH(bool, emptyTable);
  if (emptyTable) {
    // An empty SQL script gives a knowledge base with no conditions, so the list has no rows.
    m_kb = std::make_unique<fixture::Kb>(QString());
    Module1::SetFrontend(&m_frontend);
  } else {
    OpenKb();
  }
  ScopedStandIn<WindowId::wDisclaimer> disclaimer;
  wAcute& w = Windows::Show<wAcute>();
  // Continue, Return and a double-click on empty space are each tried with nothing selected; none
  // of them may choose or open anything.
  Click(w.BevelButton2);
  QTest::keyClick(w.Listbox1, Qt::Key_Return);
  DoubleClick(w.Listbox1->viewport(), QPoint(50, 300));  // below the rows
  QVERIFY(g_shown.empty());
  QVERIFY(w.isVisible());
  QVERIFY(Module1::selCondition.isEmpty());
  QVERIFY(Module1::SelConditions.isEmpty());
}

void TestConsultation::acuteComesBackWithTheChoice() {
  OpenKb();
  ScopedStandIn<WindowId::wDisclaimer> disclaimer;
  wAcute& w = Windows::Show<wAcute>();
  w.Listbox1->item(2)->setSelected(true);  // Flu
  Click(w.BevelButton2);
  Module1::SelConditions += QStringLiteral("; ");  // the way back for a further condition
  // Showing wAcute by Id reuses the hidden window instead of making a new one, and the earlier
  // selection is kept.
  Windows::Show(WindowId::wAcute);
  QCOMPARE(&Windows::Get<wAcute>(), &w);
  QVERIFY(w.isVisible());
  QCOMPARE(w.Listbox1->selectedItems().value(0)->text(), QStringLiteral("Flu"));
  Click(w.BevelButton2);  // choosing again at once re-chooses it
  // The same condition is appended a second time, giving "Flu; Flu", since choosing does not check
  // for duplicates.
  QCOMPARE(Module1::SelConditions, QStringLiteral("Flu; Flu"));
}

void TestConsultation::acuteButtons() {
  OpenKb();
  // The main window is shown first, so there is a window to come back to after Previous.
  Windows::Show<Window1>();
  wAcute& w = Windows::Show<wAcute>();
  // The link: the address itself, whole, opened in the browser.
  QVERIFY(w.BevelButton4->fontMetrics().horizontalAdvance(Catalogue::sLink()) <= w.BevelButton4->width());
  QVERIFY(w.BevelButton4->autoRaise());
  // The queued answer takes the open-address request, so Click returns at once and no browser is
  // started.
  Dialogs::SetNextAnswer(Dialogs::Answer::AddressOpened());
  Click(w.BevelButton4);
  QCOMPARE(Dialogs::Shown().size(), 1);
  QCOMPARE(Dialogs::Shown()[0].kind, Dialogs::Kind::OpenAddress);
  QCOMPARE(Dialogs::Shown()[0].text, Catalogue::sLink());
  // Typing into the invitation changes nothing else.
  QTest::keyClicks(w.TextArea1, QStringLiteral("abc"));
  // Typed text does not choose a condition.
  QVERIFY(Module1::selCondition.isEmpty());
  // Previous closes the list; the main window is in front again.
  QPointer<wAcute> guard(&w);
  Click(w.BevelButton1);
  QVERIFY(!Windows::Existing<wAcute>());
  // Deletion is deferred, so posted deletes are run before checking the guard.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!guard);
  QVERIFY(Visible<Window1>());
  // A later show makes and fills a fresh list.
  QCOMPARE(Windows::Show<wAcute>().Listbox1->count(), 6);
}

void TestConsultation::acuteContinueReportsErrors_data() {
  QTest::addColumn<bool>("outOfBounds");
  QTest::addColumn<QString>("message");
  // An out_of_range error gets its own message; any other exception gets the general one.
  QTest::newRow("index out of range") << true << "An OutOfBounds Exception error has occurred!";
  QTest::newRow("any other error") << false << "An exception has occurred.";
}

void TestConsultation::acuteContinueReportsErrors() {
  QFETCH(bool, outOfBounds);
  QFETCH(QString, message);
  OpenKb();
  // A disclaimer window that cannot be made.
  const Windows::Entry previous =
      Windows::Register(WindowId::wDisclaimer, {[outOfBounds]() -> ui::Window& {
                                                  // The maker throws before returning a window, so the
                                                  // failure happens inside the Continue handler while
                                                  // it opens the disclaimer.
                                                  if (outOfBounds) throw std::out_of_range("no such slot");
                                                  throw std::runtime_error("cannot make the window");
                                                },
                                                []() -> ui::Window* { return nullptr; }});
  wAcute& w = Windows::Show<wAcute>();
  w.Listbox1->item(1)->setSelected(true);
  // Ok answers the error dialog that Continue shows, so Click returns.
  Dialogs::SetNextAnswer(Dialogs::Answer::Ok());
  Click(w.BevelButton2);
  // The real entry is put back before any check, so a failing check cannot leave the throwing
  // maker registered for later tests.
  Windows::Register(WindowId::wDisclaimer, previous);
  QCOMPARE(Dialogs::ShownTexts(), QStringList{message});
  // What ran before the error stays done.
  QCOMPARE(Module1::selCondition, QStringLiteral("Cold"));
  QCOMPARE(Module1::SelConditions, QStringLiteral("Cold"));
  // The list had already hidden itself before the failed show, and it stays hidden.
  QVERIFY(!w.isVisible());
}

// ---------------------------------------------------------------- wDisclaimer

void TestConsultation::disclaimerShowsNamePictureAndPage() {
  OpenKb();
  // 100 x 400 is scaled down to fit the 184-high canvas.
  m_kb->addFile(QStringLiteral("CondImages/Cold.jpg"), Jpeg(QSize(100, 400), Qt::blue));  // taller than the canvas
  m_kb->addFile(QStringLiteral("CondRTF/Cold.htm"), Page(QStringLiteral("<h1>About colds</h1><p>Rest.</p>")));
  Module1::selCondition = QStringLiteral("Cold");
  wDisclaimer& w = Windows::Show<wDisclaimer>();
  QCOMPARE(w.Label1->text(), QStringLiteral("Cold"));
  // The name label paints its own background.
  QVERIFY(w.Label1->autoFillBackground());  // opaque
  QCOMPARE(w.Label1->alignment(), Qt::AlignCenter);
  QVERIFY(w.HTMLViewer1->isVisible());
  QVERIFY(w.HTMLViewer1->toPlainText().contains(QStringLiteral("About colds")));
  QVERIFY(w.HTMLViewer1->isReadOnly());
  QCOMPARE(w.oPicture.size(), QSize(100, 400));
  // 46 x 184 at full height, centred across: the window's own background beside it.
  QVERIFY(Near(PixelAt(w, *w.Canvas1, 127, 92), Qt::blue));
  QVERIFY(Near(PixelAt(w, *w.Canvas1, 127, 2), Qt::blue));
  // An exact compare: the canvas leaves the window's own colour, not white, beside the picture.
  QCOMPARE(PixelAt(w, *w.Canvas1, 20, 92), w.palette().color(QPalette::Window));
  // Asked for again while open: unchanged, even for another condition.
  Module1::selCondition = QStringLiteral("Flu");
  QCOMPARE(&Windows::Show<wDisclaimer>(), &w);
  QCOMPARE(w.Label1->text(), QStringLiteral("Cold"));
}

void TestConsultation::disclaimerFileNames_data() {
  QTest::addColumn<QString>("condition");
  // Also the name selCondition is set to; an empty name means no files are added at all.
  QTest::addColumn<QString>("file");  // the content files' base name, below CondImages and CondRTF
  QTest::addColumn<bool>("found");
  // The name need not be in the Conditions table, because selCondition is set directly and the
  // files are looked up by that name.
  QTest::newRow("the name exactly, spaces and all") << "Hay Fever"
                                                    << "Hay Fever" << true;
  QTest::newRow("no files") << "Cold"
                            << "" << false;
  QTest::newRow("a path separator") << "x/b"
                                    << "x/b" << false;
  QTest::newRow("a backslash") << "a\\b"
                               << "a\\b" << false;
  QTest::newRow("a leading dot") << ".Hidden"
                                 << ".Hidden" << false;
  // Only the plain name finds its files: names with a separator, a backslash, a leading dot or a
  // parent step load neither the picture nor the page.
  QTest::newRow("a way out of the folder") << "../Secret"
                                           << "../Secret" << false;
}

void TestConsultation::disclaimerFileNames() {
  QFETCH(QString, condition);
  QFETCH(QString, file);
  QFETCH(bool, found);
  OpenKb();
  if (!file.isEmpty()) {
    for (const char* folder : {"CondImages", "CondRTF"}) {
      // An unrelated file in each folder means the folders exist even in rows where the named
      // files are not used.
      m_kb->addFile(QString::fromLatin1(folder) + QStringLiteral("/Other.txt"));
      const QString base = QString::fromLatin1(folder) + QLatin1Char('/') + file;
      // A picture and a page are stored under the row's base name in each of the two folders.
      m_kb->addFile(base + QStringLiteral(".jpg"), Jpeg(QSize(20, 20), Qt::green));
      m_kb->addFile(base + QStringLiteral(".htm"), Page(QStringLiteral("<p>The page</p>")));
    }
  }
  Module1::selCondition = condition;
  wDisclaimer& w = Windows::Show<wDisclaimer>();
  // The label shows the condition exactly as given, whether or not its files were found.
  QCOMPARE(w.Label1->text(), condition);
  QCOMPARE(!w.oPicture.isNull(), found);
  QCOMPARE(w.HTMLViewer1->toPlainText().contains(QStringLiteral("The page")), found);
  // A missing or refused file name shows no dialog.
  QCOMPARE(Dialogs::Shown().size(), 0);
}

void TestConsultation::disclaimerButtons() {
  OpenKb();
  // Questions are replaced by a StandIn that records its modal show and closes itself, ending the
  // wait Continue enters.
  ScopedStandIn<WindowId::wQuestions> questions;
  Module1::ChooseCondition(QStringLiteral("Cold"));
  // Continue: closes itself, then the questions, modally.
  {
    wDisclaimer& w = Windows::Show<wDisclaimer>();
    // Fails the test if the modal wait that Continue opens does not end.
    uitest::Watchdog watchdog("Continue");
    // Click only returns after the StandIn has closed, so by the next check the disclaimer has
    // already closed itself.
    Click(w.BevelButton1);
    QVERIFY(!Windows::Existing<wDisclaimer>());
    QCOMPARE(g_shown.size(), size_t(1));
    QCOMPARE(g_shown[0].id, WindowId::wQuestions);
    QCOMPARE(g_shown[0].modality, Qt::ApplicationModal);
  }
  // Previous: closes itself and shows the list; the choice is taken back, so that the
  // next choice does not run on from this name.
  Windows::Show<wDisclaimer>();
  // Previous both closes the disclaimer and clears the choice.
  Click(Windows::Get<wDisclaimer>().BevelButton2);
  QVERIFY(!Windows::Existing<wDisclaimer>());
  QVERIFY(Visible<wAcute>());
  QCOMPARE(Module1::selCondition, QString());
  QCOMPARE(Module1::SelConditions, QString());
  // With the choice cleared, a new choice gives "Flu" alone instead of being appended to "Cold".
  Module1::ChooseCondition(QStringLiteral("Flu"));
  QCOMPARE(Module1::SelConditions, QStringLiteral("Flu"));
  // Closed by the program it only closes.
  Windows::Show<wDisclaimer>().close();
  QVERIFY(!Windows::Existing<wDisclaimer>());
  QCOMPARE(g_shown.size(), size_t(1));
  QCOMPARE(Module1::SelConditions, QStringLiteral("Flu"));
  // Its close box (a close from the window system) turns the choice down, as Previous does.
  {
    wDisclaimer& w = Windows::Show<wDisclaimer>();
    QCloseEvent byWindowSystem;
    // Marks the close event as coming from the window system, which is how the window tells the
    // close box from a programmatic close.
    QSpontaneKeyEvent::setSpontaneous(&byWindowSystem);
    QCoreApplication::instance()->notify(&w, &byWindowSystem);  // sendEvent would clear the flag
    // Runs the disclaimer's deferred delete, so Existing reports it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QVERIFY(!Windows::Existing<wDisclaimer>());
  QCOMPARE(Module1::selCondition, QString());
  QCOMPARE(Module1::SelConditions, QString());
  // Neither kind of close opened the questions.
  QCOMPARE(g_shown.size(), size_t(1));
}

void TestConsultation::disclaimerPageFollowsTheWindowSize_data() {
  QTest::addColumn<QSize>("size");
  // Smaller by 100 x 44: the page becomes 219 x 237, and the picture and buttons move 100 to the
  // left.
  QTest::newRow("smaller") << QSize(525, 300);
  QTest::newRow("widened") << QSize(1025, 344);
  QTest::newRow("larger") << QSize(900, 700);
}

void TestConsultation::disclaimerPageFollowsTheWindowSize() {
  QFETCH(QSize, size);
  OpenKb();
  Module1::selCondition = QStringLiteral("Cold");
  wDisclaimer& w = Windows::Show<wDisclaimer>();
  w.resize(size);
  // Offsets from the 625 x 344 design size; with "larger", dx = 275 and dy = 356, so the page is
  // 594 x 637 and the picture starts at x = 626.
  const int dx = size.width() - 625, dy = size.height() - 344;
  QCOMPARE(w.HTMLViewer1->geometry(), QRect(20, 43, 319 + dx, 281 + dy));
  QCOMPARE(w.Canvas1->geometry(), QRect(351 + dx, 43, 254, 184));
  QCOMPARE(w.BevelButton1->geometry(), QRect(351 + dx, 239, 120, 84));
  QCOMPARE(w.BevelButton2->geometry(), QRect(485 + dx, 239, 120, 84));
  // Nothing overlaps: the page ends left of the picture and the buttons.
  for (QWidget* beside :
       {static_cast<QWidget*>(w.Canvas1), static_cast<QWidget*>(w.BevelButton1), static_cast<QWidget*>(w.BevelButton2)})
    QVERIFY(!w.HTMLViewer1->geometry().intersects(beside->geometry()));
  // The picture ends at y = 43 + 184 = 227, above the buttons' top at 239.
  QVERIFY(!w.Canvas1->geometry().intersects(w.BevelButton1->geometry()));
}

void TestConsultation::pagesAreLocalAndWebLinksOpenInTheBrowser() {
  OpenKb();
  // A local image beside the page's folder, reached by "../CondImages/dot.png" from the page.
  m_kb->addFile(QStringLiteral("CondImages/dot.png"), Jpeg(QSize(8, 8), Qt::red));
  m_kb->addFile(
      QStringLiteral("CondRTF/Cold.htm"),
      Page(QStringLiteral("<p><a href=\"https://example.org/more\">Read more</a></p>"
                          "<p><img src=\"../CondImages/dot.png\"><img src=\"https://example.org/x.png\"></p>"
                          "<p><a href=\"#end\">To the end</a></p>"
                          "<p><a href=\"Other.htm\">Another page</a></p>") +
           QStringLiteral("<p>line</p>").repeated(60) + QStringLiteral("<p><a name=\"end\">The end</a></p>")));
  Module1::selCondition = QStringLiteral("Cold");
  wDisclaimer& w = Windows::Show<wDisclaimer>();
  ui::HtmlViewer* v = w.HTMLViewer1;
  QTextDocument* doc = v->document();
  // The page was loaded from a local file URL; relative links and images resolve against it.
  const QUrl base = v->source();
  // The relative image resolves inside the knowledge base and is loaded.
  QVERIFY(doc->resource(QTextDocument::ImageResource, base.resolved(QUrl(QStringLiteral("../CondImages/dot.png"))))
              .isValid());
  // The web image is not fetched, so the document holds no resource for it.
  QVERIFY(!doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("https://example.org/x.png"))).isValid());
  // http addresses count as not local, just like the https ones in the page.
  QVERIFY(!ui::HtmlViewer::IsLocal(QUrl(QStringLiteral("http://example.org/"))));

  // Finds the link text, puts the cursor one character into it, scrolls it into view and clicks
  // the centre of the cursor's rectangle, which lands on the link.
  auto clickOn = [&](const QString& text) {
    const QTextCursor c = doc->find(text);
    QVERIFY(!c.isNull());
    QTextCursor inside(doc);
    inside.setPosition(c.selectionStart() + 1);
    v->ensureCursorVisible();
    v->setTextCursor(inside);
    v->ensureCursorVisible();
    const QPoint at = v->cursorRect(inside).center();
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, at);
  };
  // A web link goes to the browser, and the page stays.
  Dialogs::SetNextAnswer(Dialogs::Answer::AddressOpened());
  clickOn(QStringLiteral("Read more"));
  QCOMPARE(Dialogs::Shown().size(), 1);
  QCOMPARE(Dialogs::Shown()[0].kind, Dialogs::Kind::OpenAddress);
  QCOMPARE(Dialogs::Shown()[0].text, QStringLiteral("https://example.org/more"));
  // The page itself does not change after a web link is opened.
  QCOMPARE(v->source(), base);
  // An anchor of the page scrolls to it; another page is not followed.
  QCOMPARE(v->verticalScrollBar()->value(), 0);
  clickOn(QStringLiteral("To the end"));
  QVERIFY(v->verticalScrollBar()->value() > 0);
  // Back to the top before the next link, so any scrolling is measured from zero.
  v->verticalScrollBar()->setValue(0);
  clickOn(QStringLiteral("Another page"));
  // A link to another page is not followed and opens no dialog.
  QCOMPARE(v->source(), base);
  QCOMPARE(Dialogs::Shown().size(), 1);
}

// ---------------------------------------------------------------- wQuestions

void TestConsultation::questionsAnswers_data() {
  QTest::addColumn<QString>("condition");
  // Each letter is one click; any letter other than Y, D or N is Previous.
  QTest::addColumn<QString>("answers");       // Y(es), D(on't know), N(o), P(revious)
  QTest::addColumn<QString>("question");      // shown afterwards
  QTest::addColumn<QList<qint64>>("scores");  // remedies 1 to 3
  // How many answers are still recorded in Module1::QValues.
  QTest::addColumn<int>("evidence");          // records in QValues
  using S = QList<qint64>;
  QTest::newRow("Previous on question 1") << "Cold"
                                          << "P"
                                          << "Did it start suddenly?" << S{0, 0, 0} << 0;
  // Cold question 1 has a score of 2 for remedies 1 and 2, and its Yes goes to question 2.
  QTest::newRow("Yes moves along the Yes branch") << "Cold"
                                                  << "Y"
                                                  << "Is the sufferer chilly?" << S{2, 2, 0} << 1;
  QTest::newRow("Yes, Previous takes the Yes back") << "Cold"
                                                    << "YP"
                                                    << "Did it start suddenly?" << S{0, 0, 0} << 0;
  // The first Previous takes back question 2's Belladonna +3; the second one returns to question 1
  // but keeps its Yes, leaving {2, 2, 0} and one record.
  QTest::newRow("Yes, Yes, Previous, Previous: only the second is taken back")
      << "Cold"
      << "YYPP"
      << "Did it start suddenly?" << S{2, 2, 0} << 1;
  // Question 1's No goes to question 3; No adds no score.
  QTest::newRow("No follows the No branch") << "Cold"
                                            << "N"
                                            << "Is the sufferer thirsty?" << S{0, 0, 0} << 0;
  QTest::newRow("No, Previous") << "Cold"
                                << "NP"
                                << "Did it start suddenly?" << S{0, 0, 0} << 0;
  QTest::newRow("Don't know moves on by number") << "Cold"
                                                 << "D"
                                                 << "Is the sufferer chilly?" << S{0, 0, 0} << 0;
  // Don't know twice goes from question 1 to 2 to 3; Previous returns to 2.
  QTest::newRow("Don't know, Previous returns") << "Cold"
                                                << "DDP"
                                                << "Is the sufferer chilly?" << S{0, 0, 0} << 0;
  // No goes to question 3; Yes there adds 1 to Chamomilla and goes to question 4; Previous returns
  // to 3 and takes the 1 back.
  QTest::newRow("No, Yes, Previous") << "Cold"
                                     << "NYP"
                                     << "Is the sufferer thirsty?" << S{0, 0, 0} << 0;
}

void TestConsultation::questionsAnswers() {
  QFETCH(QString, condition);
  QFETCH(QString, answers);
  QFETCH(QString, question);
  QFETCH(QList<qint64>, scores);
  QFETCH(int, evidence);
  OpenKb();
  Module1::ChooseCondition(condition);
  wQuestions& w = Windows::Show<wQuestions>();
  // Cold has 4 questions in the Conditions table.
  QCOMPARE(Module1::NoOfQuestions, qint64(4));
  for (const QChar a : answers) {
    // Anything but Y, D or N clicks Previous.
    QAbstractButton* b = a == 'Y'   ? w.BevelButton1
                         : a == 'D' ? w.BevelButton2
                         : a == 'N' ? w.BevelButton3
                                    : w.BevelButton4;
    Click(b);
  }
  QCOMPARE(Text(w.Question), question);
  // The window's text and Module1's current question text must agree.
  QCOMPARE(Module1::CurrentQuestionText, question);
  QCOMPARE(w.Label1->text(), condition);
  // RemedyScores is indexed by remedy number, so entry 0 is not compared.
  for (int r = 0; r < scores.size(); ++r) QCOMPARE(Module1::RemedyScores[r + 1], scores[r]);
  QCOMPARE(Module1::QValues.size(), qint64(evidence));
  QVERIFY(Visible<wQuestions>());
  QCOMPARE(Dialogs::Shown().size(), 0);
}

void TestConsultation::questionsEnd_data() {
  QTest::addColumn<QString>("condition");
  QTest::addColumn<QString>("answers");  // the last one ends the questions
  QTest::addColumn<bool>("addAnother");
  // Loop's question 2 is its last; Don't know there ends the questions even though its Yes points
  // back to question 1.
  QTest::newRow("Don't know on the last question, though its Yes leads back") << "Loop"
                                                                              << "DD" << false;
  // Short's question 1 sends Yes to 99, beyond its 3 questions, so the questions end at once.
  QTest::newRow("Yes leading to 99 on question 1") << "Short"
                                                   << "Y" << false;
  // No goes to question 3, Don't know to 4, and Yes on 4 points to 5, past Cold's 4 questions.
  QTest::newRow("Yes past the last question, add another") << "Cold"
                                                           << "NDY" << true;
  // Question 4's No is 0; with Cold's 4 questions this ends the questions as well.
  QTest::newRow("No past the last question") << "Cold"
                                             << "NDN" << false;
}

void TestConsultation::questionsEnd() {
  QFETCH(QString, condition);
  QFETCH(QString, answers);
  QFETCH(bool, addAnother);
  OpenKb();
  // Both places the end can lead to are replaced, so the test sees which one opens.
  ScopedStandIn<WindowId::wResults> results;
  ScopedStandIn<WindowId::wAcute> acute;
  Module1::ChooseCondition(condition);
  wQuestions& w = Windows::Show<wQuestions>();
  bool openWhenAsked = false;
  // Action answers Yes (add another) and Alternate answers No. Then runs while the question is
  // being asked, to record whether the questions window is still showing at that point.
  Dialogs::SetNextAnswer(Dialogs::Answer::Button(addAnother ? DialogButton::Action : DialogButton::Alternate).Then([&] {
    openWhenAsked = Visible<wQuestions>() != nullptr;
  }));
  // No Previous here, since every letter is an answer.
  for (const QChar a : answers) Click(a == 'Y' ? w.BevelButton1 : a == 'D' ? w.BevelButton2 : w.BevelButton3);
  QCOMPARE(Dialogs::ShownTexts(), QStringList{"Do you want to add another condition?"});
  QCOMPARE(Dialogs::Shown()[0].question.action, QStringLiteral("Yes"));
  QCOMPARE(Dialogs::Shown()[0].question.alternate, QStringLiteral("No"));
  // The question is asked before the questions window closes.
  QVERIFY(openWhenAsked);
  QVERIFY(!Windows::Existing<wQuestions>());
  QCOMPARE(g_shown.size(), size_t(1));
  QCOMPARE(g_shown[0].id, addAnother ? WindowId::wAcute : WindowId::wResults);
  // Yes to another condition appends "; " for the next choice; No leaves the conditions as they
  // were.
  QCOMPARE(Module1::SelConditions, condition + (addAnother ? QStringLiteral("; ") : QString()));
}

void TestConsultation::questionsStartAgain() {
  OpenKb();
  Module1::ChooseCondition(QStringLiteral("Flu"));
  // Two conditions, so Start Again is seen clearing more than one.
  Module1::SelConditions = QStringLiteral("Cold; Flu");
  wQuestions& w = Windows::Show<wQuestions>();
  Click(w.BevelButton1);  // Yes: scores and evidence
  // Fills the table so that Start Again has rows to clear.
  Module1::aQuestions.resize(3, 4);
  // Flu's question 1 adds 2 to Aconite.
  QCOMPARE(Module1::RemedyScores[1], qint64(2));
  // Start Again clears all the consultation state, closes the questions and shows the list.
  Click(w.BevelButton6);
  QVERIFY(Module1::SelConditions.isEmpty());
  for (qint64 r = 0; r < Module1::RemedyScores.size(); ++r) QCOMPARE(Module1::RemedyScores[r], qint64(0));
  for (qint64 q = 0; q <= Module1::kMaxQuestionNo; ++q) QCOMPARE(Module1::PrevQs[q], qint64(0));
  QCOMPARE(Module1::QValues.size(), qint64(0));
  QCOMPARE(Module1::aQuestions.rowCount(), qint64(0));
  QVERIFY(!Windows::Existing<wQuestions>());
  QVERIFY(Visible<wAcute>());
  QCOMPARE(Dialogs::Shown().size(), 0);
}

void TestConsultation::questionsKeyboard_data() {
  // Keys are sent to the window, not to a widget, so they reach whichever control has the focus.
  QTest::addColumn<QString>("keys");  // typed; "\b" is Backspace
  QTest::addColumn<bool>("toQuestionArea");
  QTest::addColumn<QString>("question");
  QTest::addColumn<qint64>("score1");
  QTest::newRow("y is Yes") << "y" << false << "Is the sufferer chilly?" << qint64(2);
  QTest::newRow("Y is Yes too") << "Y" << false << "Is the sufferer chilly?" << qint64(2);
  QTest::newRow("n is No") << "n" << false << "Is the sufferer thirsty?" << qint64(0);
  QTest::newRow("d is Don't know") << "d" << false << "Is the sufferer chilly?" << qint64(0);
  QTest::newRow("Backspace is Previous") << "y\b" << false << "Did it start suddenly?" << qint64(0);
  // Only y, n and d answer; 'p' is not Previous.
  QTest::newRow("other letters do nothing") << "xqp" << false << "Did it start suddenly?" << qint64(0);
  // Yes on question 1 goes to question 2, whose No is 0, so No moves on to question 3.
  QTest::newRow("with the question's text focused") << "yn" << true << "Is the sufferer thirsty?" << qint64(2);
}

void TestConsultation::questionsKeyboard() {
  QFETCH(QString, keys);
  QFETCH(bool, toQuestionArea);
  QFETCH(QString, question);
  QFETCH(qint64, score1);
  OpenKb();
  Module1::ChooseCondition(QStringLiteral("Cold"));
  wQuestions& w = Windows::Show<wQuestions>();
  // Keys go to the active window as the platform delivers them.
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  if (toQuestionArea) {
    // Clicking into the question text gives it the focus; the answer keys must still work from
    // there.
    QTest::mouseClick(w.Question->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), w.Question);
  }
  // Keys go through the QWindow, the way the platform delivers them, rather than to a single
  // widget.
  QWindow* target = w.windowHandle();
  for (const QChar k : keys) {
    if (k == '\b')
      QTest::keyClick(target, Qt::Key_Backspace);
    else
      QTest::keyClick(target, k.toLatin1());
  }
  QCOMPARE(Text(w.Question), question);
  QCOMPARE(Module1::RemedyScores[1], score1);
  // The captions stay the catalogue's.
  QCOMPARE(w.BevelButton1->text(), QStringLiteral("Yes"));
  QCOMPARE(w.BevelButton2->text(), QStringLiteral("Don't know"));
  QCOMPARE(w.BevelButton3->text(), QStringLiteral("No"));
  // A chord is no answer.
  QTest::keyClick(target, 'y', Qt::ControlModifier);
  QCOMPARE(Text(w.Question), question);
}

void TestConsultation::questionsKeyboardInGerman() {
  // Installs the German catalogue, which changes the captions, and with them the letters that
  // answer.
  QVERIFY(Catalogue::InstallTranslations(QStringLiteral("de")));
  OpenKb();
  Module1::ChooseCondition(QStringLiteral("Cold"));
  wQuestions& w = Windows::Show<wQuestions>();
  QCOMPARE(w.BevelButton1->text(), QStringLiteral("Ja"));
  // A letter answers the button whose caption starts with it, whatever its case: "j" for Ja, "W"
  // for the second button, "n" for No.
  QCOMPARE(w.AnswerForKey(QStringLiteral("j")), w.BevelButton1);
  QCOMPARE(w.AnswerForKey(QStringLiteral("W")), w.BevelButton2);
  QCOMPARE(w.AnswerForKey(QStringLiteral("n")), w.BevelButton3);
  // The English letter "y" answers nothing once the captions are German.
  QCOMPARE(w.AnswerForKey(QStringLiteral("y")), nullptr);
  QTest::keyClick(&w, 'j');
  QCOMPARE(Text(w.Question), QStringLiteral("Is the sufferer chilly?"));
  // The English catalogue is restored; captions set from German stay as they are until changed.
  Catalogue::InstallTranslations(QStringLiteral("en"));
  // Two answers that start alike: their letter answers neither.
  w.BevelButton2->setText(QStringLiteral("nicht sicher"));
  // After the change, two captions start with "n", so "n" answers neither, while "j" still answers
  // Yes.
  QCOMPARE(w.AnswerForKey(QStringLiteral("n")), nullptr);
  QCOMPARE(w.AnswerForKey(QStringLiteral("j")), w.BevelButton1);
}

// ---------------------------------------------------------------- wResults

void TestConsultation::resultsRanking_data() {
  // Listed in remedy order, Aconite to Ferrum Phos.
  QTest::addColumn<QList<qint64>>("scores");  // remedies 1 to 6
  QTest::addColumn<QStringList>("names");     // shown, best first
  QTest::addColumn<bool>("mark");
  using S = QList<qint64>;
  // Scores 6, 4, 1, 3, 2, 1 give Aconite, Belladonna, Drosera, Euphrasia, then Chamomilla ahead of
  // Ferrum Phos on their tie of 1; 6 against 4 shows the mark.
  QTest::newRow("five of six, strongly indicated")
      << S{6, 4, 1, 3, 2, 1} << QStringList{"Aconite", "Belladonna", "Drosera", "Euphrasia", "Chamomilla"} << true;
  QTest::newRow("three remedies: ranks 4 and 5 hidden")
      << S{0, 4, 0, 5, 0, 3} << QStringList{"Drosera", "Belladonna", "Ferrum Phos"} << false;
  // 5 against 4 does not show the mark.
  QTest::newRow("best 5, second 4: no mark") << S{4, 5, 0, 0, 0, 0} << QStringList{"Belladonna", "Aconite"} << false;
  QTest::newRow("a single remedy: no mark") << S{0, 0, 9, 0, 0, 0} << QStringList{"Chamomilla"} << false;
  // With no positive score, no rank is shown and the no-remedies message appears.
  QTest::newRow("no positive score") << S{0, 0, 0, 0, 0, 0} << QStringList{} << false;
}

void TestConsultation::resultsRanking() {
  QFETCH(QList<qint64>, scores);
  QFETCH(QStringList, names);
  QFETCH(bool, mark);
  OpenKb();
  // The instructions page fills the viewer beside the ranks.
  m_kb->addFile(QStringLiteral("Instructions.htm"), Page(QStringLiteral("<p>How to read the results</p>")));
  Module1::selCondition = QStringLiteral("Cold");
  for (int r = 0; r < scores.size(); ++r) Module1::RemedyScores[r + 1] = scores[r];
  wResults& w = Windows::Show<wResults>();
  // Both buttons of a rank are visible only when a remedy fills that rank.
  for (int rank = 1; rank <= 5; ++rank) {
    const bool shown = rank <= names.size();
    QCOMPARE(w.RemedyButton(rank)->isVisible(), shown);
    QCOMPARE(w.InfoButton(rank)->isVisible(), shown);
    if (shown) {
      QCOMPARE(w.RemedyButton(rank)->text(), names[rank - 1]);
      // The information button's tooltip pairs the condition with the remedy's name.
      QCOMPARE(w.InfoButton(rank)->toolTip(), QStringLiteral("Cold: ") + names[rank - 1]);
    }
  }
  QCOMPARE(w.picBuy1->isVisible(), mark);
  QCOMPARE(w.TextField6->isVisible(), names.isEmpty());
  // "... the following remedies are well indicated" stands only above remedies.
  QCOMPARE(w.Label1->isVisible(), !names.isEmpty());
  if (names.isEmpty())
    QCOMPARE(Text(w.TextField6),
             QStringLiteral("No remedies have been found that correspond to your answers. Please try again."));
  for (QAbstractButton* b :
       {static_cast<QAbstractButton*>(w.BevelButton1), static_cast<QAbstractButton*>(w.BevelButton2),
        static_cast<QAbstractButton*>(w.BevelButton3), static_cast<QAbstractButton*>(w.BevelButton6)})
    QVERIFY(b->isVisible());
  // The instructions appear whether or not any remedy was ranked.
  QVERIFY(w.HTMLViewer1->toPlainText().contains(QStringLiteral("How to read the results")));
  // Legible captions: dark on white in every rank.
  for (int rank = 1; rank <= 5; ++rank) {
    // Captions are black on white in all five ranks.
    QCOMPARE(w.RemedyButton(rank)->palette().color(QPalette::ButtonText), QColor(0, 0, 0));
    QCOMPARE(w.RemedyButton(rank)->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0xFF));
  }
}

void TestConsultation::resultsStronglyIndicatedMark() {
  OpenKb();
  // 6 against 4, enough for the mark.
  Module1::RemedyScores[1] = 6;
  Module1::RemedyScores[2] = 4;
  wResults& w = Windows::Show<wResults>();
  QVERIFY(w.picBuy1->isVisible());
  // The mark is filled with this blue right into its corners.
  QVERIFY(Near(PixelAt(w, *w.picBuy1, 4, 4), QColor(0, 0, 192)));
  QVERIFY(Near(PixelAt(w, *w.picBuy1, w.picBuy1->width() - 2, w.picBuy1->height() - 2), QColor(0, 0, 192)));
  // White text across the middle, on one line.
  const QImage shot = w.grab().toImage();
  const qreal r = shot.devicePixelRatio();
  // Cropped 2 pixels at the top and left to skip the painted edge.
  const QRect mark = w.picBuy1->geometry().adjusted(2, 2, 0, 0);  // inside the painted edge
  int inkColumns = 0, inkRows = 0;
  for (int x = mark.left(); x <= mark.right(); ++x) {
    bool ink = false;
    for (int y = mark.top(); y <= mark.bottom(); ++y)
      ink = ink || shot.pixelColor(qRound(x * r), qRound(y * r)).red() > 128;  // the blue has no red
    inkColumns += ink;
  }
  for (int y = mark.top(); y <= mark.bottom(); ++y) {
    bool ink = false;
    for (int x = mark.left(); x <= mark.right(); ++x)
      ink = ink || shot.pixelColor(qRound(x * r), qRound(y * r)).red() > 128;  // the blue has no red
    inkRows += ink;
  }
  QVERIFY(inkColumns > 60);  // "Strongly indicated" in bold 12
  // Ink rows from 6 to 16 mean a single line of text; two lines would need more.
  QVERIFY(inkRows >= 6 && inkRows <= 16);
}

void TestConsultation::resultsRemedyButtonsOpenTheMonograph() {
  OpenKb();
  ScopedStandIn<WindowId::RemMM> monograph;
  // Scores 3, 2, 1 put Aconite, Belladonna and Chamomilla in ranks 1 to 3.
  for (qint64 r = 1; r <= 3; ++r) Module1::RemedyScores[r] = 4 - r;
  wResults& w = Windows::Show<wResults>();
  {
    uitest::Watchdog watchdog("remedy button");
    // Rank 3 is Chamomilla, remedy 3; the monograph opens modally and its StandIn closes it again,
    // so Click returns.
    Click(w.bvlRem3);
  }
  QCOMPARE(g_shown.size(), size_t(1));
  QCOMPARE(g_shown[0].id, WindowId::RemMM);
  QCOMPARE(g_shown[0].modality, Qt::ApplicationModal);
  // RemID is set before the monograph shows, so the StandIn records remedy 3.
  QCOMPARE(g_shown[0].remId, QStringLiteral("3"));
  QVERIFY(Visible<wResults>());  // stays beneath
  // An empty place opens nothing.
  w.OpenMonograph(5);
  QCOMPARE(g_shown.size(), size_t(1));
}

void TestConsultation::resultsAndInformationOpenTheRealMonograph() {
  OpenKb();
  Module1::selCondition = QStringLiteral("Cold");
  // Belladonna 4 and Chamomilla 1, so rank 2 is Chamomilla and rank 1 is Belladonna.
  Module1::RemedyScores[2] = 4;
  Module1::RemedyScores[3] = 1;
  wResults& w = Windows::Show<wResults>();
  // The real monograph and sheet wait modally, so each click is one step and the next step acts
  // inside that wait.
  Scenario s;
  s.Step([&] { Click(w.bvlRem2); });
  s.Step([&] {
    RemMM* m = Visible<RemMM>();
    QVERIFY(m);
    QCOMPARE(m->windowModality(), Qt::ApplicationModal);
    QCOMPARE(m->TextField1->text(), QStringLiteral("Chamomilla"));
    Click(m->BevelButton1);  // Previous: back to the results
  });
  s.Step([&] {
    QVERIFY(!Visible<RemMM>());
    // Rank 1's information: the sheet for Belladonna.
    Click(w.bvlInfo1);
  });
  s.Step([&] {
    Information* info = Visible<Information>();
    QVERIFY(info);
    Click(info->BevelButton2);  // More info: the sheet closes, the monograph opens
  });
  s.Step([&] {
    QVERIFY(!Windows::Existing<Information>());
    RemMM* m = Visible<RemMM>();
    QVERIFY(m);
    QCOMPARE(m->TextField1->text(), QStringLiteral("Belladonna"));
    Click(m->BevelButton1);
  });
  s.Run();
  QCOMPARE(Visible<wResults>(), &w);
  // RemID holds the remedy of the last monograph shown.
  QCOMPARE(Module1::RemID, QStringLiteral("2"));
}

void TestConsultation::resultsInformationByMouseKeyboardAndMenu_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("information button") << "button";
  QTest::newRow("Enter on the focused information button") << "enter";
  QTest::newRow("Space on the focused information button") << "space";
  QTest::newRow("the remedy button's context menu") << "menu";
}

void TestConsultation::resultsInformationByMouseKeyboardAndMenu() {
  QFETCH(QString, how);
  OpenKb();
  Module1::selCondition = QStringLiteral("Cold");
  Module1::RemedyScores[1] = 2;
  // Remedy 2 scores 5 and remedy 1 scores 2, so Aconite is rank 2 and the checks are on a rank
  // other than the first.
  Module1::RemedyScores[2] = 5;  // Belladonna first, Aconite second
  wResults& w = Windows::Show<wResults>();
  QCOMPARE(w.bvlRem2->text(), QStringLiteral("Aconite"));

  // Keyboard rows need the window active so that focus and keys go to it.
  if (how != QLatin1String("button") && how != QLatin1String("menu")) {
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.bvlInfo1);  // the first information button has the focus
  }
  Scenario s;
  s.Step([&] {
    if (how == QLatin1String("button")) {
      Click(w.bvlInfo2);
    } else if (how == QLatin1String("menu")) {
      emit w.bvlRem2->customContextMenuRequested(QPoint(10, 10));  // waits while the menu is open
    } else {
      // Tab goes from rank 1's information button to rank 2's remedy, and then to its information
      // button.
      QTest::keyClick(&w, Qt::Key_Tab);  // on to the second remedy, then its information
      QCOMPARE(QApplication::focusWidget(), w.bvlRem2);
      QTest::keyClick(w.bvlRem2, Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), w.bvlInfo2);
      QTest::keyClick(w.bvlInfo2, how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Space);
    }
  });
  // For the menu row this runs inside the menu's own wait, where the popup can be inspected and
  // clicked.
  s.Step([&] {
    if (how != QLatin1String("menu")) return;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Cold: Aconite"));
    QCOMPARE(menu->actions()[1]->text(), QStringLiteral("Remedy Information"));
    // The first entry, named after the condition and remedy, opens the information.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions()[0]).center());
  });
  s.Step([&] {
    Information* info = Visible<Information>();
    QVERIFY(info);
    // InfoRem is the rank 2 remedy, Aconite, not rank 2 itself.
    QCOMPARE(Module1::InfoRem, qint64(1));
    QCOMPARE(info->parentWidget(), &w);  // a sheet over the results
    // The sheet belongs to the results window and blocks only that window.
    QCOMPARE(info->windowModality(), Qt::WindowModal);
    QCOMPARE(info->Label1->text(), QStringLiteral("Cold"));
    QCOMPARE(info->Label2->text(), QStringLiteral("Aconite"));
    QCOMPARE(Text(info->TextArea1), QStringLiteral("Aconite suits a cold that comes on after a dry wind."));
    Click(info->BevelButton1);  // Previous: back to the results
  });
  s.Run();
  QVERIFY(!Windows::Existing<Information>());
  QCOMPARE(Visible<wResults>(), &w);
  QCOMPARE(w.bvlRem1->text(), QStringLiteral("Belladonna"));  // the same results, not ranked again
}

void TestConsultation::resultsStartAgainAndAddCondition() {
  OpenKb();
  Module1::SelConditions = QStringLiteral("Cold");
  Module1::RemedyScores[2] = 3;
  // One answer record, so Add condition can be seen keeping it.
  Module1::QValues.append(std::make_shared<Module1::tQuestion>());
  {
    wResults& w = Windows::Show<wResults>();
    // Add condition keeps the scores and answers, appends "; " and swaps the results for the list.
    Click(w.BevelButton3);  // Add condition
    QCOMPARE(Module1::SelConditions, QStringLiteral("Cold; "));
    QCOMPARE(Module1::RemedyScores[2], qint64(3));
    QCOMPARE(Module1::QValues.size(), qint64(1));
    QVERIFY(!Windows::Existing<wResults>());
    QVERIFY(Visible<wAcute>());
  }
  // The list is hidden, so that being visible again afterwards shows Start Again opened it.
  Windows::Hide<wAcute>();
  {
    wResults& w = Windows::Show<wResults>();
    // A filled 2 x 2 table, so Start Again is seen emptying it in both dimensions.
    Module1::aQuestions.resize(2, 2);
    Module1::aQuestions(1, 1) = QStringLiteral("Y");
    Click(w.BevelButton1);  // Start Again
    QVERIFY(Module1::SelConditions.isEmpty());
    QCOMPARE(Module1::RemedyScores[2], qint64(0));
    QCOMPARE(Module1::QValues.size(), qint64(0));
    QCOMPARE(Module1::aQuestions.rowCount(), qint64(0));
    QCOMPARE(Module1::aQuestions.columnCount(), qint64(0));
    QVERIFY(!Windows::Existing<wResults>());
    QVERIFY(Visible<wAcute>());
  }
  QCOMPARE(Dialogs::Shown().size(), 0);
}

void TestConsultation::acutePreviousAfterAddConditionReturnsToTheResults() {
  OpenKb();
  Module1::ChooseCondition(QStringLiteral("Cold"));
  // Belladonna 3 and Drosera 1 make the ranks checked after returning.
  Module1::RemedyScores[2] = 3;
  Module1::RemedyScores[4] = 1;
  {
    wResults& w = Windows::Show<wResults>();
    Click(w.BevelButton3);  // Add condition
  }
  wAcute* list = Visible<wAcute>();
  QVERIFY(list);
  QCOMPARE(Module1::SelConditions, QStringLiteral("Cold; "));
  // With a condition already answered, Previous takes off the trailing "; " and shows the results
  // again as they were.
  Click(list->BevelButton1);  // Previous: the results, unchanged
  QVERIFY(!Windows::Existing<wAcute>());
  wResults* results = Visible<wResults>();
  QVERIFY(results);
  QCOMPARE(Module1::SelConditions, QStringLiteral("Cold"));
  QCOMPARE(Module1::selCondition, QStringLiteral("Cold"));
  QCOMPARE(results->bvlRem1->text(), QStringLiteral("Belladonna"));
  QCOMPARE(results->bvlRem2->text(), QStringLiteral("Drosera"));
  QCOMPARE(Module1::RemedyScores[2], qint64(3));
  // Without a condition answered, Previous only closes the list.
  Windows::CloseAll();
  // With everything cleared, there are no answered conditions, so Previous opens no results.
  Module1::StartAgain();
  Click(Windows::Show<wAcute>().BevelButton1);
  QVERIFY(!Windows::Existing<wAcute>());
  QVERIFY(!Windows::Existing<wResults>());
}

void TestConsultation::resultsChartIsASheet() {
  OpenKb();
  Module1::SelConditions = QStringLiteral("Cold");
  Module1::RemedyScores[1] = 3;
  wResults& w = Windows::Show<wResults>();
  Scenario s;
  // The chart opens modally; the next step runs inside its wait.
  s.Step([&] { Click(w.BevelButton6); });
  s.Step([&] {
    wChart* chart = Visible<wChart>();
    QVERIFY(chart);
    QCOMPARE(chart->parentWidget(), &w);
    // The title is "Chart: " followed by the conditions, here only Cold.
    QCOMPARE(chart->windowTitle(), QStringLiteral("Chart: Cold"));
    // Closing the chart ends its wait, and the scenario can finish.
    chart->close();
  });
  s.Run();
  QVERIFY(Visible<wResults>());
}

void TestConsultation::resultsWithoutInstructions() {
  OpenKb();
  Module1::RemedyScores[1] = 3;
  wResults& w = Windows::Show<wResults>();
  // Without Instructions.htm the viewer is empty and no error is shown, while the ranks still
  // fill.
  QVERIFY(w.HTMLViewer1->toPlainText().isEmpty());
  QCOMPARE(w.bvlRem1->text(), QStringLiteral("Aconite"));
  QCOMPARE(Dialogs::Shown().size(), 0);
}

void TestConsultation::quitButtons_data() {
  QTest::addColumn<QString>("window");
  QTest::newRow("wAcute") << "wAcute";
  QTest::newRow("wResults") << "wResults";
}

void TestConsultation::quitButtons() {
  QFETCH(QString, window);
  OpenKb();
  WindowId id;
  QVERIFY(Windows::IdForName(window, &id));
  ui::Window* w = Windows::Get(id);
  Windows::ShowWindow(*w);
  // The Quit button has a different name in each window.
  auto* quit = w->findChild<QAbstractButton*>(window == QLatin1String("wAcute") ? "BevelButton3" : "BevelButton2");
  QCOMPARE(quit->text(), QStringLiteral("Quit"));
  // The click is posted so that it runs inside QCoreApplication::exec below.
  QTimer::singleShot(0, quit, [quit] { QTest::mouseClick(quit, Qt::LeftButton); });
  uitest::Watchdog watchdog("Quit");
  // Quit must end the application's event loop with status 0; the watchdog fails the test if it
  // does not.
  QCOMPARE(QCoreApplication::exec(), 0);
}

// ---------------------------------------------------------------- Information

void TestConsultation::informationTexts_data() {
  QTest::addColumn<QString>("condition");
  QTest::addColumn<qint64>("remedy");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("text");
  // The text shown when the pair has no information row.
  const QString none = Information::NotAvailableText();
  QTest::newRow("information for the pair") << "Cold" << qint64(2) << "Belladonna"
                                            << "Belladonna suits a hot, red cold.";
  // Belladonna has a row for Cold but not for Flu.
  QTest::newRow("the same remedy, another condition") << "Flu" << qint64(2) << "Belladonna" << none;
  QTest::newRow("the last condition's information") << "Flu" << qint64(1) << "Aconite"
                                                    << "Aconite suits the first hours of a flu.";
}

void TestConsultation::informationTexts() {
  QFETCH(QString, condition);
  QFETCH(qint64, remedy);
  QFETCH(QString, name);
  QFETCH(QString, text);
  OpenKb();
  // Both conditions are listed, but only selCondition picks which text appears.
  Module1::SelConditions = QStringLiteral("Cold; Flu");
  Module1::selCondition = condition;
  Module1::InfoRem = remedy;
  Information& w = Windows::Show<Information>();
  QCOMPARE(w.Label1->text(), condition);
  QCOMPARE(w.Label2->text(), name);
  QCOMPARE(Text(w.TextArea1), text);
  // All three fields are read-only.
  QVERIFY(w.Label1->isReadOnly() && w.Label2->isReadOnly() && w.TextArea1->isReadOnly());
  // The condition is shown in dark red and the remedy in dark blue.
  QCOMPARE(w.Label1->palette().color(QPalette::Text), QColor(128, 64, 64));
  QCOMPARE(w.Label2->palette().color(QPalette::Text), QColor(0, 0, 128));
  QCOMPARE(Information::NotAvailableText(),
           QStringLiteral("Specific information on this remedy for the current condition is not available. Please "
                          "be sure to request further information on this remedy using the button provided."));
}

void TestConsultation::informationMoreInfo() {
  OpenKb();
  ScopedStandIn<WindowId::RemMM> monograph;
  Module1::selCondition = QStringLiteral("Cold");
  Module1::InfoRem = 2;
  Information& w = Windows::Show<Information>();
  {
    uitest::Watchdog watchdog("More info");
    // More info closes the sheet and opens the monograph modally; its StandIn closes it again, so
    // Click returns.
    Click(w.BevelButton2);
  }
  QVERIFY(!Windows::Existing<Information>());
  // RemID is set from InfoRem before the monograph opens.
  QCOMPARE(Module1::RemID, QStringLiteral("2"));
  QCOMPARE(g_shown.size(), size_t(1));
  QCOMPARE(g_shown[0].id, WindowId::RemMM);
  QCOMPARE(g_shown[0].modality, Qt::ApplicationModal);
  QCOMPARE(g_shown[0].remId, QStringLiteral("2"));
}

void TestConsultation::informationPreviousWithoutResults() {
  OpenKb();
  ScopedStandIn<WindowId::wResults> results;
  Module1::selCondition = QStringLiteral("Cold");
  Module1::InfoRem = 1;
  Information& w = Windows::Show<Information>();
  {
    uitest::Watchdog watchdog("Previous");
    // With no results window open, Previous shows the results modally; here a StandIn takes them.
    Click(w.BevelButton1);
  }
  QVERIFY(!Windows::Existing<Information>());
  QCOMPARE(g_shown.size(), size_t(1));
  QCOMPARE(g_shown[0].id, WindowId::wResults);
  QCOMPARE(g_shown[0].modality, Qt::ApplicationModal);
}

// ---------------------------------------------------------------- a whole consultation

void TestConsultation::wholeConsultation() {
  OpenKb();
  // The monograph is replaced by a StandIn; the other windows are real and wait modally in turn.
  ScopedStandIn<WindowId::RemMM> monograph;
  Window1& home = Windows::Show<Window1>();
  // Gives a marker text when no questions window is showing, so a comparison names the missing
  // window instead of failing on a null window.
  auto question = [] {
    wQuestions* q = Visible<wQuestions>();
    return q ? Text(q->Question) : QStringLiteral("(no question window)");
  };
  // Clears any earlier selection, selects the one row whose text matches exactly, and presses
  // Continue.
  auto choose = [](const QString& condition) {
    wAcute* a = Visible<wAcute>();
    QVERIFY(a);
    const auto rows = a->Listbox1->findItems(condition, Qt::MatchExactly);
    QCOMPARE(rows.size(), 1);
    a->Listbox1->clearSelection();
    rows[0]->setSelected(true);
    Click(a->BevelButton2);
  };

  Scenario s;
  // The main window's left tile opens the condition list modally.
  s.Step([&] { QTest::mouseClick(home.Canvas1, Qt::LeftButton, {}, QPoint(100, 150)); });
  s.Step([&] {
    wAcute* a = Visible<wAcute>();
    QVERIFY(a);
    QCOMPARE(a->windowModality(), Qt::ApplicationModal);
    choose(QStringLiteral("Cold"));
  });
  s.Step([&] {
    QVERIFY(!Visible<wAcute>());
    wDisclaimer* d = Visible<wDisclaimer>();
    QVERIFY(d);
    QCOMPARE(d->Label1->text(), QStringLiteral("Cold"));
    Click(d->BevelButton1);  // Continue: the questions, modally
  });
  s.Step([&] {
    QVERIFY(!Windows::Existing<wDisclaimer>());
    wQuestions* q = Visible<wQuestions>();
    QVERIFY(q);
    QCOMPARE(q->windowModality(), Qt::ApplicationModal);
    QCOMPARE(question(), QStringLiteral("Did it start suddenly?"));
    Click(q->BevelButton1);  // Yes: Aconite and Belladonna +2
    QCOMPARE(question(), QStringLiteral("Is the sufferer chilly?"));
    Click(q->BevelButton1);  // Yes: Belladonna +3
    // Belladonna has 2 from question 1 plus 3 from question 2.
    QCOMPARE(Module1::RemedyScores[2], qint64(5));
    Click(q->BevelButton4);  // Previous takes it back
    QCOMPARE(question(), QStringLiteral("Is the sufferer chilly?"));
    // Previous takes back only question 2's 3.
    QCOMPARE(Module1::RemedyScores[2], qint64(2));
    Click(q->BevelButton3);  // No
    QCOMPARE(question(), QStringLiteral("Is the sufferer thirsty?"));
    Click(q->BevelButton2);  // Don't know
    QCOMPARE(question(), QStringLiteral("Is it worse at night?"));
    // Yes on the last question ends them: add another condition.
    Dialogs::SetNextAnswer(Dialogs::Answer::Button(DialogButton::Action));
    Click(q->BevelButton1);  // Aconite +2
  });
  s.Step([&] {
    // At this point the only dialog shown is the question from the end of Cold.
    QCOMPARE(Dialogs::ShownTexts(), QStringList{"Do you want to add another condition?"});
    QVERIFY(!Windows::Existing<wQuestions>());
    QCOMPARE(Module1::SelConditions, QStringLiteral("Cold; "));
    wAcute* a = Visible<wAcute>();
    QVERIFY(a);
    // Coming back for another condition, the list is a plain window, not a modal one.
    QCOMPARE(a->windowModality(), Qt::NonModal);
    QCOMPARE(a->Listbox1->selectedItems().value(0)->text(), QStringLiteral("Cold"));  // still chosen
    choose(QStringLiteral("Flu"));
  });
  s.Step([&] {
    QCOMPARE(Module1::SelConditions, QStringLiteral("Cold; Flu"));
    // Choosing Flu restarts the questions at 1.
    QCOMPARE(Module1::CurrentQuestion, qint64(1));
    wDisclaimer* d = Visible<wDisclaimer>();
    QVERIFY(d);
    QCOMPARE(d->Label1->text(), QStringLiteral("Flu"));
    Click(d->BevelButton1);
  });
  s.Step([&] {
    wQuestions* q = Visible<wQuestions>();
    QVERIFY(q);
    QCOMPARE(q->Label1->text(), QStringLiteral("Flu"));
    QCOMPARE(question(), QStringLiteral("Do the limbs ache?"));
    QTest::keyClick(q, 'y');  // Yes by keyboard: Aconite and Chamomilla +2
    QCOMPARE(question(), QStringLiteral("Is there shivering?"));
    Dialogs::SetNextAnswer(Dialogs::Answer::Button(DialogButton::Alternate));
    QTest::keyClick(q, 'd');  // Don't know on the last question: the results
  });
  s.Step([&] {
    QVERIFY(!Windows::Existing<wQuestions>());
    wResults* r = Visible<wResults>();
    QVERIFY(r);
    // Aconite 2 + 2 + 2, Belladonna 2, Chamomilla 2 (equal scores by name).
    QCOMPARE(r->bvlRem1->text(), QStringLiteral("Aconite"));
    QCOMPARE(r->bvlRem2->text(), QStringLiteral("Belladonna"));
    QCOMPARE(r->bvlRem3->text(), QStringLiteral("Chamomilla"));
    QVERIFY(!r->bvlRem4->isVisible());
    QVERIFY(!r->bvlRem5->isVisible());
    QVERIFY(r->picBuy1->isVisible());  // 6 against 2
    QVERIFY(!r->TextField6->isVisible());
    // Rank 2 is Belladonna, remedy 2; the StandIn records the show and closes itself.
    Click(r->bvlRem2);  // the monograph, modally
  });
  s.Step([&] {
    QCOMPARE(g_shown.size(), size_t(1));
    QCOMPARE(g_shown[0].id, WindowId::RemMM);
    QCOMPARE(g_shown[0].remId, QStringLiteral("2"));
    wResults* r = Visible<wResults>();
    QVERIFY(r);
    Click(r->bvlInfo1);  // the information on the leading remedy, as a sheet
  });
  s.Step([&] {
    Information* info = Visible<Information>();
    QVERIFY(info);
    QCOMPARE(info->parentWidget(), Visible<wResults>());
    QCOMPARE(info->Label1->text(), QStringLiteral("Flu"));  // the condition chosen last
    QCOMPARE(info->Label2->text(), QStringLiteral("Aconite"));
    QCOMPARE(Text(info->TextArea1), QStringLiteral("Aconite suits the first hours of a flu."));
    Click(info->BevelButton1);  // Previous
  });
  s.Step([&] {
    QVERIFY(!Windows::Existing<Information>());
    wResults* r = Visible<wResults>();
    QVERIFY(r);
    Click(r->BevelButton1);  // Start Again
  });
  s.Step([&] {
    QVERIFY(!Windows::Existing<wResults>());
    QVERIFY(Module1::SelConditions.isEmpty());
    // Start Again leaves every score at zero.
    for (qint64 i = 0; i < Module1::RemedyScores.size(); ++i) QCOMPARE(Module1::RemedyScores[i], qint64(0));
    QCOMPARE(Module1::QValues.size(), qint64(0));
    QVERIFY(Visible<wAcute>());
    QVERIFY(Visible<Window1>());
  });
  s.Run();
  // Two dialogs in all: the add-another question at the end of each condition.
  QCOMPARE(Dialogs::Shown().size(), 2);
}

PELMO_UI_TEST_MAIN(TestConsultation)
#include "tst_consultation.moc"
