// Every window for everyone: no text cut off in any language, every control
// named for screen readers, and a whole consultation driven by the keyboard
// alone. The windows run on the shipped knowledge base of each language.

#include "app/Catalogue.h"
#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"
#include "tests/UiTest.h"
#include "ui/Controls.h"
#include "ui/WidgetsFrontend.h"
#include "ui/Window1.h"
#include "ui/browser/RemMM.h"
#include "ui/browser/wRemedy.h"
#include "ui/consultation/Information.h"
#include "ui/consultation/wAcute.h"
#include "ui/consultation/wChart.h"
#include "ui/consultation/wDisclaimer.h"
#include "ui/consultation/wQuestions.h"
#include "ui/consultation/wResults.h"

#include <QAccessible>
#include <QDir>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <deque>
#include <functional>

using Module1::WindowId;
using ui::Dialogs;
using ui::Windows;

namespace {

// Opens the shipped knowledge base of `language` with its translations.
bool OpenLanguage(const QString& language) {
  Module1::InitGlobals();
  Module1::nScaler = 1.0f;
  Module1::kAppResFolder = QDir::toNativeSeparators(QStringLiteral(PELMO_RESOURCES) + QLatin1Char('/') + language);
  Catalogue::InstallTranslations(language);
  Module1::GetDatabase();
  if (!Module1::MyDB) return false;
  Module1::SizeRemedyScores();
  return true;
}

// The conditions in list order.
QStringList Conditions() {
  kb::ResultSet rs = Module1::MyDB->select(kb::S4_Conditions());
  rs.SortByText(1, Module1::NameCollator());
  QStringList names;
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) names << rs.text(1);
  return names;
}

// The condition with the longest name: the hardest to fit.
QString LongestCondition() {
  QString longest;
  for (const QString& c : Conditions())
    if (c.size() > longest.size()) longest = c;
  return longest;
}

// Answers every question of `condition` Yes, without windows.
void ConsultYes(const QString& condition) {
  // Without windows: the add-condition question is not asked, no advice is shown.
  Module1::Frontend& frontend = Module1::CurrentFrontend();
  Module1::SetFrontend(nullptr);
  Module1::ChooseCondition(condition);
  Module1::OpenQuestions();
  for (int i = 0; i < 200 && Module1::AnswerYes() == Module1::Step::ShowQuestion; ++i) {
  }
  Module1::SetFrontend(&frontend);
  Module1::GetBestRemedy();
}

// Opens `window` in the state a user meets it in: the longest condition chosen
// and, from the results on, answered.
ui::Window* OpenInState(const QString& window) {
  WindowId id;
  if (!Windows::IdForName(window, &id)) return nullptr;
  const QString condition = LongestCondition();
  if (window == QLatin1String("wDisclaimer") || window == QLatin1String("wQuestions")) {
    Module1::ChooseCondition(condition);
  } else if (window == QLatin1String("wResults") || window == QLatin1String("wChart") ||
             window == QLatin1String("Information")) {
    ConsultYes(condition);
    Module1::InfoRem = Module1::BestRem[0];
    // The information sheet and the chart stand over the results.
    if (window != QLatin1String("wResults")) Windows::Show(WindowId::wResults);
    if (window == QLatin1String("wChart")) {
      wChart& chart = Windows::Get<wChart>();
      chart.ScrollBar1->setMaximum(static_cast<int>(Module1::BuildChartTable()));
      chart.setWindowTitle(Catalogue::sChart() + QStringLiteral(": ") + Module1::SelConditions);
      chart.Describe();
    }
  } else if (window == QLatin1String("RemMM")) {
    Module1::RemID = QStringLiteral("1");
  }
  Windows::Show(id);
  QCoreApplication::processEvents();
  return Windows::Existing(id);
}

// What part of a control's text falls outside it; empty when all of it is inside.
QString Overflow(QWidget* c) {
  const QFontMetrics fm = c->fontMetrics();
  if (auto* label = qobject_cast<QLabel*>(c)) {
    if (label->text().isEmpty()) return QString();
    const QRect room =
        label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text = fm.boundingRect(room, flags, label->text());
    if (label->wordWrap() ? text.height() > room.height()
                          : (text.width() > room.width() || fm.height() > room.height()))
      return QStringLiteral("text %1x%2 in %3x%4")
          .arg(text.width())
          .arg(label->wordWrap() ? text.height() : fm.height())
          .arg(room.width())
          .arg(room.height());
    return QString();
  }
  if (auto* button = qobject_cast<QToolButton*>(c)) {
    if (button->text().isEmpty()) return QString();
    // Where the style sets the caption: inside the frame, below or beside the picture.
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    const QRect inner = button->rect().adjusted(frame, frame, -frame, -frame);
    const QSize picture = button->icon().isNull() ? QSize() : button->icon().actualSize(button->iconSize());
    QRect caption = inner;
    if (button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && picture.isValid())
      caption.adjust(0, picture.height() + 3, 0, -1);
    else if (button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && picture.isValid())
      caption.adjust(picture.width() + 4, 0, 0, 0);
    // The caption's box, centred there, must stay within the frame and clear of the picture.
    const QSize text(fm.horizontalAdvance(button->text()), fm.height());
    QRect box(QPoint(0, 0), text);
    box.moveCenter(caption.center());
    if (text.width() > caption.width() || box.top() < caption.top() - 1 || box.bottom() > inner.bottom())
      return QStringLiteral("caption %1x%2 in %3x%4")
          .arg(text.width())
          .arg(text.height())
          .arg(caption.width())
          .arg(caption.height());
    return QString();
  }
  if (auto* field = qobject_cast<QLineEdit*>(c)) {
    // A line field scrolls across; its line must fit within its frame.
    const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) : 0;
    const int room = field->height() - 2 * frame;
    if (fm.height() > room) return QStringLiteral("line %1 high in %2").arg(fm.height()).arg(room);
  }
  return QString();
}

// The registered name of a window ("wAcute"), empty for any other widget.
QString NameOf(QWidget* top) {
  for (const char* name : {"Window1", "Splash", "wAcute", "wDisclaimer", "wQuestions", "wResults", "wChart",
                           "Information", "wRemedy", "RemMM"}) {
    WindowId id;
    if (Windows::IdForName(QString::fromLatin1(name), &id) && top && Windows::Existing(id) == top)
      return QString::fromLatin1(name);
  }
  return QString();
}

QString AccessibleName(QWidget* w) {
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
  return i ? i->text(QAccessible::Name) : QString();
}

const char* const kWindows[] = {"Window1", "wAcute",      "wDisclaimer", "wQuestions", "wResults",
                                "wChart",  "Information", "wRemedy",     "RemMM"};

}  // namespace

class TestAccess : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void noTextIsCutOff_data();
  void noTextIsCutOff();
  void screenReadersHearEveryControl_data();
  void screenReadersHearEveryControl();
  void everyFocusableControlHasAName_data();
  void everyFocusableControlHasAName();
  void tabNeverGetsTrapped_data();
  void tabNeverGetsTrapped();
  void escapeAndEnter_data();
  void escapeAndEnter();
  void menuKeyOpensTheRemedyMenu_data();
  void menuKeyOpensTheRemedyMenu();
  void resizingKeepsControlsApart_data();
  void resizingKeepsControlsApart();
  void wholeSessionByKeyboard_data();
  void wholeSessionByKeyboard();

 private:
  ui::WidgetsFrontend m_frontend;
};

void TestAccess::init() {
  Dialogs::Reset();
  Dialogs::SetAutoAnswer(false);
  Module1::SetFrontend(&m_frontend);
}

void TestAccess::cleanup() {
  uitest::CloseAllWindows();
  Module1::SetFrontend(nullptr);
  Dialogs::Reset();
  Dialogs::SetAutoAnswer(false);
  Windows::SetAutoQuit(false);
}

// ---------------------------------------------------------------- clipping

void TestAccess::noTextIsCutOff_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("language");
  for (const char* w : kWindows)
    for (const char* l : {"en", "de", "tr"}) QTest::addRow("%s %s", w, l) << QString::fromLatin1(w) << l;
}

void TestAccess::noTextIsCutOff() {
  QFETCH(QString, window);
  QFETCH(QString, language);
  QVERIFY(OpenLanguage(language));
  ui::Window* w = OpenInState(window);
  QVERIFY(w);
  int checked = 0;
  QStringList cut;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->isVisibleTo(w) || c->objectName().isEmpty()) continue;
    if (!qobject_cast<QLabel*>(c) && !qobject_cast<QToolButton*>(c) && !qobject_cast<QLineEdit*>(c)) continue;
    ++checked;
    const QString overflow = Overflow(c);
    if (!overflow.isEmpty()) cut << c->objectName() + QStringLiteral(": ") + overflow;
  }
  QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
  QVERIFY2(checked > 0, "the window shows no labelled control");
}

// ---------------------------------------------------------------- screen readers

void TestAccess::screenReadersHearEveryControl_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QString>("control");
  QTest::addColumn<int>("role");
  QTest::addColumn<QString>("name");  // "*": any name that is not empty
  QTest::addColumn<bool>("focusable");

  const QString any = QStringLiteral("*");
  auto row = [](const char* w, const char* c) -> QTestData& {
    return QTest::addRow("%s %s", w, c) << QString::fromLatin1(w) << QString::fromLatin1(c);
  };
  row("Window1", "Canvas1") << int(QAccessible::Button) << "Acute Consultation" << true;
  row("Window1", "Canvas2") << int(QAccessible::Button) << "Remedies" << true;
  row("Window1", "BevelButton2") << int(QAccessible::Button) << "Close" << true;
  row("Window1", "Label4") << int(QAccessible::StaticText) << "Acute Consultation" << false;
  row("Window1", "Canvas3") << int(QAccessible::Graphic) << "Pelmo" << false;
  row("wAcute", "Listbox1") << int(QAccessible::List) << "Conditions" << true;
  row("wAcute", "TextArea1") << int(QAccessible::EditableText)
                             << "For the latest information on Pelmo why not visit our web site?" << true;
  row("wAcute", "BevelButton2") << int(QAccessible::Button) << "Continue" << true;
  row("wDisclaimer", "HTMLViewer1") << int(QAccessible::StaticText) << "Disclaimer" << true;
  row("wDisclaimer", "Canvas1") << int(QAccessible::Graphic) << any << false;
  row("wDisclaimer", "BevelButton2") << int(QAccessible::Button) << "Previous" << true;
  row("wQuestions", "Question") << int(QAccessible::EditableText) << "Question" << true;
  row("wQuestions", "BevelButton1") << int(QAccessible::Button) << "Yes" << true;
  row("wQuestions", "BevelButton2") << int(QAccessible::Button) << "Don't know" << true;
  row("wQuestions", "Canvas1") << int(QAccessible::Graphic) << "Question" << false;
  row("wResults", "bvlRem1") << int(QAccessible::Button) << "1. *" << true;
  row("wResults", "bvlRem2") << int(QAccessible::Button) << "2. *" << true;
  row("wResults", "bvlInfo1") << int(QAccessible::Button) << any << true;
  row("wResults", "HTMLViewer1") << int(QAccessible::StaticText) << "Instructions" << true;
  row("wResults", "BevelButton6") << int(QAccessible::Button) << "Chart" << true;
  row("wChart", "Canvas1") << int(QAccessible::Chart) << any << false;
  row("wChart", "BevelButton1") << int(QAccessible::Button) << "Print" << true;
  row("Information", "Label1") << int(QAccessible::EditableText) << "Condition" << true;
  row("Information", "Label2") << int(QAccessible::EditableText) << "Remedy" << true;
  row("Information", "TextArea1") << int(QAccessible::EditableText) << "Information" << true;
  row("Information", "BevelButton2") << int(QAccessible::Button) << "More info" << true;
  row("wRemedy", "Listbox1") << int(QAccessible::List) << "Remedies" << true;
  row("wRemedy", "Canvas1") << int(QAccessible::Graphic) << "Beauty Scenes" << false;
  row("wChart", "ScrollBar1") << int(QAccessible::ScrollBar) << "Chart" << true;
  row("wRemedy", "BevelButton2") << int(QAccessible::Button) << "Select" << true;
  row("RemMM", "TextField1") << int(QAccessible::EditableText) << "Remedy" << true;
  row("RemMM", "TextField4") << int(QAccessible::EditableText) << "Full name" << true;
  row("RemMM", "TextArea1") << int(QAccessible::EditableText) << "Common names" << true;
  row("RemMM", "TextArea2") << int(QAccessible::EditableText) << "Origin" << true;
  row("RemMM", "HTMLViewer1") << int(QAccessible::StaticText) << "Remedy Information" << true;
  row("RemMM", "Canvas1") << int(QAccessible::Graphic) << any << false;
}

void TestAccess::screenReadersHearEveryControl() {
  QFETCH(QString, window);
  QFETCH(QString, control);
  QFETCH(int, role);
  QFETCH(QString, name);
  QFETCH(bool, focusable);
  QVERIFY(OpenLanguage(QStringLiteral("en")));
  ui::Window* w = OpenInState(window);
  QVERIFY(w);
  QWidget* c = w->findChild<QWidget*>(control);
  QVERIFY(c);
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(c);
  QVERIFY(i);
  QCOMPARE(int(i->role()), role);
  const QString heard = i->text(QAccessible::Name);
  if (name == QLatin1String("*"))
    QVERIFY2(!heard.trimmed().isEmpty(), "no name");
  else if (name.endsWith(QLatin1Char('*')))
    QVERIFY2(heard.startsWith(name.chopped(1)) && heard.size() > name.size(), qPrintable(heard));
  else
    QCOMPARE(heard, name);
  QCOMPARE(bool(i->state().focusable), focusable);
  QVERIFY(!i->state().invisible);
}

void TestAccess::everyFocusableControlHasAName_data() {
  QTest::addColumn<QString>("window");
  for (const char* w : kWindows) QTest::addRow("%s", w) << QString::fromLatin1(w);
}

void TestAccess::everyFocusableControlHasAName() {
  QFETCH(QString, window);
  QVERIFY(OpenLanguage(QStringLiteral("de")));
  ui::Window* w = OpenInState(window);
  QVERIFY(w);
  QStringList unnamed;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    if (!c->isVisibleTo(w) || c->objectName().isEmpty()) continue;
    const bool tabbed = c->focusPolicy() & Qt::TabFocus;
    const bool canvas = qobject_cast<ui::Canvas*>(c) != nullptr;
    if ((tabbed || canvas) && AccessibleName(c).trimmed().isEmpty()) unnamed << c->objectName();
  }
  QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
  // The remedy button of the strongly indicated remedy says so.
  if (window == QLatin1String("wResults") && Module1::Strongly)
    QVERIFY(AccessibleName(static_cast<wResults*>(w)->bvlRem1).endsWith(Catalogue::sStronglyIndicated()));
  if (window == QLatin1String("wChart")) {
    // The chart's table is there to be read: the remedies with their scores, and each
    // question with its marks.
    const QString table = static_cast<wChart*>(w)->Canvas1->accessibleDescription();
    QCOMPARE(table, Module1::ChartTableText());
    QVERIFY(table.startsWith(Module1::aQuestions(0, 1) + QLatin1Char(' ') + Module1::aQuestions(1, 1)));
    QVERIFY(table.contains(QLatin1Char('\n') + Module1::aQuestions(2, 0) + QStringLiteral(": ") +
                           Module1::aQuestions(0, 1) + QLatin1Char(' ') + Module1::aQuestions(2, 1)));
  }
}

// ---------------------------------------------------------------- keyboard

void TestAccess::tabNeverGetsTrapped_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QStringList>("order");  // controls Tab reaches, in this order
  QTest::newRow("Window1") << "Window1" << QStringList{"Canvas1", "Canvas2", "BevelButton2"};
  QTest::newRow("wAcute") << "wAcute" << QStringList{"Listbox1",     "TextArea1",    "BevelButton4",
                                                     "BevelButton2", "BevelButton1", "BevelButton3"};
  QTest::newRow("wDisclaimer") << "wDisclaimer" << QStringList{"HTMLViewer1", "BevelButton1", "BevelButton2"};
  QTest::newRow("wQuestions") << "wQuestions" << QStringList{"Question",     "BevelButton1", "BevelButton2",
                                                             "BevelButton3", "BevelButton4", "BevelButton6"};
  QTest::newRow("wResults") << "wResults"
                            << QStringList{"bvlRem1",      "bvlInfo1",     "bvlRem2",      "bvlInfo2",    "HTMLViewer1",
                                           "BevelButton1", "BevelButton6", "BevelButton3", "BevelButton2"};
  QTest::newRow("Information") << "Information"
                               << QStringList{"Label1", "Label2", "TextArea1", "BevelButton1", "BevelButton2"};
  QTest::newRow("wRemedy") << "wRemedy" << QStringList{"Listbox1", "BevelButton2", "BevelButton1", "BevelButton3"};
  QTest::newRow("RemMM") << "RemMM" << QStringList{"TextField1", "TextField4",  "TextArea1",
                                                   "TextArea2",  "HTMLViewer1", "BevelButton1"};
}

void TestAccess::tabNeverGetsTrapped() {
  QFETCH(QString, window);
  QFETCH(QStringList, order);
  QVERIFY(OpenLanguage(QStringLiteral("en")));
  ui::Window* w = OpenInState(window);
  QVERIFY(w);
  QApplication::setActiveWindow(w);
  QVERIFY(QTest::qWaitForWindowActive(w));
  w->findChild<QWidget*>(order.first())->setFocus(Qt::TabFocusReason);
  // Forward round the window and back again: every control in reading order, none
  // keeps the Tab for itself.
  QStringList forward{QApplication::focusWidget()->objectName()};
  for (int i = 0; i < 30 && forward.size() < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    const QString now = QApplication::focusWidget()->objectName();
    if (now == order.first()) break;
    forward << now;
  }
  QStringList reached;
  for (const QString& n : forward)
    if (order.contains(n)) reached << n;
  QCOMPARE(reached, order);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget()->objectName(), forward.last());
  QVERIFY(w->isVisible());  // Tab never pressed a button
}

void TestAccess::escapeAndEnter_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<int>("key");
  QTest::addColumn<bool>("closes");
  QTest::newRow("disclaimer Escape is Previous") << "wDisclaimer" << int(Qt::Key_Escape) << true;
  QTest::newRow("disclaimer Enter is Continue") << "wDisclaimer" << int(Qt::Key_Return) << true;
  QTest::newRow("information Escape is Previous") << "Information" << int(Qt::Key_Escape) << true;
  QTest::newRow("chart Escape closes") << "wChart" << int(Qt::Key_Escape) << true;
  QTest::newRow("remedy list Escape is Previous") << "wRemedy" << int(Qt::Key_Escape) << true;
  QTest::newRow("monograph Escape is Previous") << "RemMM" << int(Qt::Key_Escape) << true;
  QTest::newRow("questions ignore Escape") << "wQuestions" << int(Qt::Key_Escape) << false;
  QTest::newRow("questions ignore Enter on the question") << "wQuestions" << int(Qt::Key_Return) << false;
  QTest::newRow("results ignore Escape") << "wResults" << int(Qt::Key_Escape) << false;
}

void TestAccess::escapeAndEnter() {
  QFETCH(QString, window);
  QFETCH(int, key);
  QFETCH(bool, closes);
  QVERIFY(OpenLanguage(QStringLiteral("en")));
  Dialogs::SetAutoAnswer(true);
  ui::Window* w = OpenInState(window);
  QVERIFY(w);
  const QString selConditions = Module1::SelConditions;
  const qint64 question = Module1::CurrentQuestion;
  const QList<qint64> best{Module1::BestRem[0], Module1::BestRem[1]};
  QPointer<ui::Window> guard(w);
  // Continue on the disclaimer opens the questions modally: they are closed from inside.
  if (window == QLatin1String("wDisclaimer") && key == Qt::Key_Return)
    QTimer::singleShot(0, [] {
      QVERIFY(Windows::Existing<wQuestions>() && Windows::Existing<wQuestions>()->isVisible());
      Windows::Close<wQuestions>();
    });
  uitest::Watchdog watchdog("key");
  QWidget* target = QApplication::focusWidget() && QApplication::focusWidget()->window() == w
                        ? QApplication::focusWidget()
                        : static_cast<QWidget*>(w);
  QTest::keyClick(target, Qt::Key(key));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCOMPARE(!guard || !guard->isVisible(), closes);
  if (!closes) {
    QCOMPARE(Module1::SelConditions, selConditions);
    QCOMPARE(Module1::CurrentQuestion, question);
    QCOMPARE((QList<qint64>{Module1::BestRem[0], Module1::BestRem[1]}), best);
  }
}

void TestAccess::menuKeyOpensTheRemedyMenu_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
  QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

void TestAccess::menuKeyOpensTheRemedyMenu() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QVERIFY(OpenLanguage(QStringLiteral("en")));
  auto* w = static_cast<wResults*>(OpenInState(QStringLiteral("wResults")));
  QVERIFY(w && w->bvlRem1->isVisible());
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // The menu opens at the button, not at the pointer.
    shown = menu && menu->objectName() == QLatin1String("RemedyMenu") && menu->actions().size() == 2 &&
            menu->geometry().contains(w->bvlRem1->mapToGlobal(w->bvlRem1->rect().center()) + QPoint(2, 2));
    if (menu) menu->close();
  });
  uitest::Watchdog watchdog("remedy menu");
  QTest::keyClick(w->bvlRem1, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  if (key == Qt::Key_Menu) {
    // The platform follows the Menu key with a context-menu event from the keyboard,
    // placed at the mouse pointer, wherever that is.
    QContextMenuEvent fromKeyboard(QContextMenuEvent::Keyboard, QPoint(-500, -500), QPoint(-500, -500));
    QCoreApplication::sendEvent(w->bvlRem1, &fromKeyboard);
  }
  QVERIFY(shown);
}

void TestAccess::resizingKeepsControlsApart_data() {
  QTest::addColumn<QString>("window");
  QTest::addColumn<QSize>("change");  // to the design size
  for (const char* w : {"wDisclaimer", "RemMM"}) {
    QTest::addRow("%s smaller", w) << QString::fromLatin1(w) << QSize(-120, -60);
    QTest::addRow("%s wider", w) << QString::fromLatin1(w) << QSize(400, 0);
    QTest::addRow("%s taller", w) << QString::fromLatin1(w) << QSize(0, 300);
    QTest::addRow("%s larger", w) << QString::fromLatin1(w) << QSize(500, 400);
  }
}

void TestAccess::resizingKeepsControlsApart() {
  QFETCH(QString, window);
  QFETCH(QSize, change);
  QVERIFY(OpenLanguage(QStringLiteral("en")));
  ui::Window* w = OpenInState(window);
  QVERIFY(w);
  auto* page = w->findChild<QWidget*>(QStringLiteral("HTMLViewer1"));
  QVERIFY(page);
  const QSize before = page->size();
  w->resize(w->DesignSize() + change);
  // The page grows and shrinks with the window.
  QCOMPARE(page->size(), before + change);
  // No two controls overlap.
  QList<QWidget*> controls;
  for (QWidget* c : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (c->isVisibleTo(w) && !c->objectName().isEmpty()) controls << c;
  for (int i = 0; i < controls.size(); ++i)
    for (int j = i + 1; j < controls.size(); ++j)
      QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
               qPrintable(controls[i]->objectName() + QStringLiteral(" overlaps ") + controls[j]->objectName()));
}

// One whole consultation and the remedy browser, by key events only: a script of
// steps, each run once the window it expects is the active one. A step runs from
// a timer, so that it also runs while an earlier step waits in a modal window.
class KeySession {
 public:
  struct Step {
    QString window;  // the window that must be active
    std::function<void(QWidget* focus)> act;
  };
  void Add(const char* window, std::function<void(QWidget*)> act) {
    m_steps.push_back({QString::fromLatin1(window), std::move(act)});
  }
  void Fail(const QString& why) {
    if (m_failure.isEmpty()) m_failure = why;
    QCoreApplication::exit(1);
  }
  // Runs the steps; returns the failure, empty when every step ran and the program quit.
  QString Run() {
    Next();
    const int code = QCoreApplication::exec();
    if (m_failure.isEmpty() && !m_steps.empty())
      m_failure = QStringLiteral("ended before the step in %1").arg(m_steps.front().window);
    if (m_failure.isEmpty() && code != 0) m_failure = QStringLiteral("exit code %1").arg(code);
    return m_failure;
  }

 private:
  void Next() {
    if (m_steps.empty()) return;
    m_tries = 0;
    QTimer::singleShot(10, [this] { TryStep(); });
  }
  void TryStep() {
    if (m_steps.empty() || !m_failure.isEmpty()) return;
    const Step step = m_steps.front();
    QWidget* active = QApplication::activeWindow();
    if (!active || NameOf(active) != step.window) {
      // The window manager activates the window shown last; offscreen, the test does.
      for (QWidget* top : QApplication::topLevelWidgets())
        if (NameOf(top) == step.window && top->isVisible() && m_tries == 5) QApplication::setActiveWindow(top);
      if (++m_tries > 100) {
        Fail(QStringLiteral("%1 never became active (active: %2)")
                 .arg(step.window, active ? NameOf(active) : QStringLiteral("none")));
        return;
      }
      QTimer::singleShot(10, [this] { TryStep(); });
      return;
    }
    m_steps.pop_front();
    Next();  // before acting: the action may wait in a modal window
    QWidget* focus = QApplication::focusWidget();
    step.act(focus ? focus : active);
  }

  std::deque<Step> m_steps;
  QString m_failure;
  int m_tries = 0;
};

void TestAccess::wholeSessionByKeyboard_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("typed");     // the beginning of a remedy name, typed in the remedy list
  QTest::addColumn<QString>("expected");  // the remedy it selects
  QTest::newRow("English") << "en"
                           << "arn"
                           << "Arnica";
  QTest::newRow("German") << "de"
                          << "arn"
                          << "Arnica";
}

void TestAccess::wholeSessionByKeyboard() {
  QFETCH(QString, language);
  QFETCH(QString, typed);
  QFETCH(QString, expected);
  QVERIFY(OpenLanguage(language));
  // An urgent sign's advice is answered as its default; the add-condition question
  // is answered when it is due.
  Dialogs::SetAutoAnswer(true);
  const QStringList conditions = Conditions();
  QVERIFY(conditions.size() >= 3);
  const QString first = conditions[2], second = conditions[0];

  KeySession s;
  auto key = [](QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(w, k, m); };
  auto expectFocus = [&s](QWidget* focus, const char* name) {
    if (!focus || focus->objectName() != QLatin1String(name))
      s.Fail(QStringLiteral("focus on %1, not %2").arg(focus ? focus->objectName() : "nothing", name));
  };
  // Presses Tab until `name` has the focus.
  auto tabTo = [&s](QWidget* focus, const char* name) {
    for (int i = 0; i < 30 && focus && focus->objectName() != QLatin1String(name); ++i) {
      QTest::keyClick(focus, Qt::Key_Tab);
      focus = QApplication::focusWidget();
    }
    if (!focus || focus->objectName() != QLatin1String(name)) s.Fail(QStringLiteral("Tab never reached %1").arg(name));
    return focus;
  };
  // Chooses the condition in row `row` of the list by arrows and Enter.
  auto choose = [&](int row) {
    return [&, row](QWidget* focus) {
      expectFocus(focus, "Listbox1");
      // A fresh list: the first Down selects the first row. A list that comes back
      // with its earlier choice: Home goes to the first row.
      if (Windows::Existing<wAcute>()->Listbox1->selectedItems().isEmpty())
        key(focus, Qt::Key_Down);
      else
        key(focus, Qt::Key_Home);
      for (int i = 0; i < row; ++i) key(focus, Qt::Key_Down);
      key(QApplication::focusWidget(), Qt::Key_Return);
    };
  };
  // Answers the questions: No to the urgent signs that come first, Yes to the first
  // ordinary question, then No until they end, when the add-condition question is
  // answered with `addAnother`.
  auto answer = [&](bool addAnother) {
    return [&, addAnother](QWidget* focus) {
      expectFocus(focus, "Question");
      const QString yes = Catalogue::sYes().left(1).toLower(), no = Catalogue::sNo().left(1).toLower();
      auto urgent = [] {
        return Module1::MyDB->select(kb::UrgentSign(Module1::selCondition, Module1::CurrentQuestion)).hasRecord();
      };
      auto target = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()
                                           : static_cast<QWidget*>(Windows::Existing<wQuestions>());
      };
      for (int i = 0; i < 40 && Windows::Existing<wQuestions>() && urgent(); ++i) QTest::keyClicks(target(), no);
      QTest::keyClicks(target(), yes);
      Dialogs::SetNextAnswer(
          Dialogs::Answer::Button(addAnother ? Module1::DialogButton::Action : Module1::DialogButton::Alternate));
      for (int i = 0; i < 100 && Windows::Existing<wQuestions>(); ++i)
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : Windows::Existing<wQuestions>(),
                         no);
      if (Windows::Existing<wQuestions>()) s.Fail(QStringLiteral("the questions never ended"));
    };
  };

  s.Add("Window1", [&](QWidget* focus) {
    expectFocus(focus, "Canvas1");
    key(focus, Qt::Key_Return);  // the left tile: a consultation
  });
  s.Add("wAcute", choose(2));
  s.Add("wDisclaimer", [&](QWidget* focus) {
    expectFocus(focus, "BevelButton1");
    key(focus, Qt::Key_Return);
  });
  s.Add("wQuestions", answer(true));
  s.Add("wAcute", [&](QWidget* focus) {
    if (Module1::SelConditions != first + QStringLiteral("; "))
      s.Fail("after Add condition: " + Module1::SelConditions);
    choose(0)(focus);
  });
  // Escape on the disclaimer takes the choice back; the list chooses again.
  s.Add("wDisclaimer", [&](QWidget* focus) { key(focus, Qt::Key_Escape); });
  s.Add("wAcute", [&](QWidget* focus) {
    if (Module1::SelConditions != first + QStringLiteral("; ")) s.Fail("after Escape: " + Module1::SelConditions);
    key(focus, Qt::Key_Return);  // the row chosen before is still selected
  });
  s.Add("wDisclaimer", [&](QWidget* focus) { key(focus, Qt::Key_Return); });
  s.Add("wQuestions", answer(false));
  s.Add("wResults", [&](QWidget* focus) {
    if (Module1::SelConditions != first + QStringLiteral("; ") + second)
      s.Fail("the results of " + Module1::SelConditions);
    expectFocus(focus, "bvlInfo1");
    key(focus, Qt::Key_Return);  // the information sheet
  });
  s.Add("Information", [&](QWidget* focus) { key(focus, Qt::Key_Escape); });
  s.Add("wResults", [&](QWidget* focus) {
    key(tabTo(focus, "BevelButton6"), Qt::Key_Return);  // the chart
  });
  s.Add("wChart", [&](QWidget* focus) {
    key(focus, Qt::Key_Down);
    key(QApplication::focusWidget(), Qt::Key_Escape);
  });
  s.Add("wResults", [&](QWidget* focus) {
    key(tabTo(focus, "bvlRem1"), Qt::Key_Return);  // the best remedy's monograph
  });
  s.Add("RemMM", [&](QWidget* focus) { key(focus, Qt::Key_Escape); });
  // Back on the main window (the window manager's Alt+Tab), the right tile.
  s.Add("wResults", [&](QWidget*) { QApplication::setActiveWindow(&Windows::Get<Window1>()); });
  s.Add("Window1", [&](QWidget* focus) { key(tabTo(focus, "Canvas2"), Qt::Key_Return); });
  s.Add("wRemedy", [&](QWidget* focus) {
    expectFocus(focus, "Listbox1");
    QTest::keyClicks(focus, typed);
    auto* list = Windows::Existing<wRemedy>()->Listbox1;
    if (list->selectedItems().size() != 1 || list->selectedItems().first()->text() != expected)
      s.Fail(QStringLiteral("typing %1 did not select %2").arg(typed, expected));
    key(focus, Qt::Key_Return);
  });
  s.Add("RemMM", [&](QWidget* focus) {
    if (Windows::Existing<RemMM>()->TextField1->text() != expected) s.Fail("the monograph of another remedy");
    key(focus, Qt::Key_Escape);
  });
  s.Add("wRemedy", [&](QWidget* focus) { key(focus, Qt::Key_Escape); });
  s.Add("Window1", [&](QWidget* focus) { key(tabTo(focus, "BevelButton2"), Qt::Key_Return); });  // Close quits

  Windows::Show<Window1>();
  QApplication::setActiveWindow(&Windows::Get<Window1>());
  uitest::Watchdog watchdog("keyboard session", 60000);
  const QString failure = s.Run();
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
  // The add-condition question was asked at the end of each condition's questions.
  QList<Module1::DialogButton> asked;
  for (const Dialogs::Record& r : Dialogs::Shown())
    if (r.kind == Dialogs::Kind::Question) asked << r.answeredWith;
  QCOMPARE(asked, (QList<Module1::DialogButton>{Module1::DialogButton::Action, Module1::DialogButton::Alternate}));
}

PELMO_UI_TEST_MAIN(TestAccess)
#include "tst_access.moc"
