// The toolkit adapter: window instances, showing, hiding and closing, modal waits, the
// window registry, automatic quit, the dialog seam, the widgets frontend and the
// handling of errors that nothing catches.

#include "tests/UiTest.h"
#include "ui/Controls.h"
#include "ui/Errors.h"
#include "ui/WidgetsFrontend.h"
#include "ui/Window1.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <stdexcept>

using Module1::DialogButton;
using Module1::WindowId;
using ui::Dialogs;
using ui::Windows;

namespace {

QStringList g_log;
int g_made = 0;

// A window that records how it is made.
class Probe : public ui::Window {
 public:
  ui::BevelButton* BevelButton1 = nullptr;
  ui::Label* Label1 = nullptr;
  std::function<void()> action;  // BevelButton1's Action

 protected:
  void CreateControls() override {
    ++g_made;
    g_log << QStringLiteral("create");
    SetTitle(QStringLiteral("Probe"));
    SetDesignSize(300, 200);
    BevelButton1 = new ui::BevelButton(this, {10, 10, 120, 84}, QStringLiteral("BevelButton1"), QStringLiteral("Go"));
    OnControlOpen([] { g_log << QStringLiteral("open BevelButton1"); });
    BevelButton1->OnAction([this] {
      if (action) action();
    });
    Label1 = new ui::Label(this, {10, 100, 200, 20}, QStringLiteral("Label1"), QStringLiteral("first"));
    OnControlOpen([] { g_log << QStringLiteral("open Label1"); });
  }
  void Open() override { g_log << QStringLiteral("open window"); }
};

class Sheet : public ui::Window {
 protected:
  void CreateControls() override { SetDesignSize(200, 100); }
};

// Controls that follow the window's edges.
class Anchors : public ui::Window {
 public:
  QWidget* all = nullptr;
  QWidget* rightTopBottom = nullptr;
  QWidget* leftTop = nullptr;
  QWidget* rightBottom = nullptr;

 protected:
  void CreateControls() override {
    SetDesignSize(750, 600);
    SetResizable(true);
    auto make = [this](QRect r, Qt::Edges edges) {
      auto* w = new QWidget(this);
      w->setGeometry(r);
      Anchor(w, edges);
      return w;
    };
    all = make({0, 20, 730, 560}, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    rightTopBottom = make({729, 0, 18, 580}, Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    leftTop = make({0, 0, 67, 20}, Qt::LeftEdge | Qt::TopEdge);
    rightBottom = make({600, 500, 100, 50}, Qt::RightEdge | Qt::BottomEdge);
  }
};

// A receiver whose event handler fails.
class Faulty : public QObject {
 public:
  enum Fault { OutOfBounds, OutOfRange, Runtime, NotAnException };
  static constexpr QEvent::Type kType = static_cast<QEvent::Type>(QEvent::User + 7);
  Fault fault = Runtime;
  int delivered = 0;
  bool event(QEvent* e) override {
    if (e->type() != kType) return QObject::event(e);
    ++delivered;
    switch (fault) {
      case OutOfBounds:
        Module1::ThrowOutOfBounds("index", 7, 5);
      case OutOfRange:
        throw std::out_of_range("at");
      case Runtime:
        throw std::runtime_error("boom");
      case NotAnException:
        throw 42;
    }
    return true;
  }
};

void Click(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton);
}

}  // namespace

Q_DECLARE_METATYPE(Faulty::Fault)

class TestAdapter : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void madeOnFirstUseInDesignOrder();
  void showBringsAnExistingWindowForwardUnchanged();
  void hideKeepsTheInstanceCloseDestroysIt();
  void windowMayCloseItselfFromItsOwnHandler();
  void modalShowWaitsUntilHiddenOrClosed_data();
  void modalShowWaitsUntilHiddenOrClosed();
  void modalShowWithinIsASheetOverItsParent();
  void registryShowsAndClosesByIdAndIgnoresUnknownIds();
  void automaticQuitIsOffUntilSwitchedOn();
  void quitEndsTheEventLoop();

  void dialogsAreAnsweredInAdvanceAndRecorded();
  void printDialogGivesAPdfPrinter();
  void unansweredDialogFailsLoudly();
  void frontendRoutesThroughTheSeamAndRegistry();

  void uncaughtErrorsAreReported_data();
  void uncaughtErrorsAreReported();
  void handlerErrorsAreReported();
  void paintErrorsAreReportedOnceThePaintIsOver();
  void anchoredControlsFollowTheWindowEdges();
};

void TestAdapter::init() {
  Dialogs::Reset();
  g_log.clear();
  g_made = 0;
}

void TestAdapter::cleanup() {
  QCOMPARE(Dialogs::PendingAnswers(), 0);
  uitest::CloseAllWindows();
  Windows::SetAutoQuit(false);
}

void TestAdapter::madeOnFirstUseInDesignOrder() {
  QVERIFY(!Windows::Existing<Probe>());
  Probe& p = Windows::Get<Probe>();
  QCOMPARE(g_log, QStringList({"create", "open BevelButton1", "open Label1", "open window"}));
  QCOMPARE(p.size(), QSize(300, 200));
  QVERIFY(!p.isVisible());  // made, not shown
  QCOMPARE(&Windows::Get<Probe>(), &p);
  QCOMPARE(Windows::Existing<Probe>(), &p);
  QCOMPARE(g_made, 1);
}

void TestAdapter::showBringsAnExistingWindowForwardUnchanged() {
  Probe& p = Windows::Show<Probe>();
  QVERIFY(p.isVisible());
  p.Label1->setText(QStringLiteral("changed"));
  g_log.clear();
  QCOMPARE(&Windows::Show<Probe>(), &p);
  QVERIFY(g_log.isEmpty());  // Open does not run again
  QCOMPARE(p.Label1->text(), QStringLiteral("changed"));
  QCOMPARE(p.windowModality(), Qt::NonModal);
}

void TestAdapter::hideKeepsTheInstanceCloseDestroysIt() {
  Probe& p = Windows::Show<Probe>();
  p.Label1->setText(QStringLiteral("kept"));
  Windows::Hide<Probe>();
  QVERIFY(!p.isVisible());
  QCOMPARE(Windows::Existing<Probe>(), &p);
  QCOMPARE(Windows::Show<Probe>().Label1->text(), QStringLiteral("kept"));

  QPointer<Probe> old(&p);
  Windows::Close<Probe>();
  QVERIFY(!Windows::Existing<Probe>());  // forgotten at once
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(old.isNull());  // and destroyed

  Probe& fresh = Windows::Get<Probe>();
  QCOMPARE(g_made, 2);
  QCOMPARE(fresh.Label1->text(), QStringLiteral("first"));
}

void TestAdapter::windowMayCloseItselfFromItsOwnHandler() {
  Probe& p = Windows::Show<Probe>();
  QString seenAfterClose;
  p.action = [&p, &seenAfterClose] {
    Windows::Close<Probe>();
    seenAfterClose = p.Label1->text();  // still alive until the handler is over
  };
  QPointer<Probe> guard(&p);
  Click(p.BevelButton1);
  QCOMPARE(seenAfterClose, QStringLiteral("first"));
  QVERIFY(!Windows::Existing<Probe>());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(guard.isNull());
}

void TestAdapter::modalShowWaitsUntilHiddenOrClosed_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<bool>("survives");
  QTest::newRow("hidden") << "hide" << true;
  QTest::newRow("closed through the adapter") << "close" << false;
  QTest::newRow("closed by its close box") << "close box" << false;
  QTest::newRow("closed by its own button") << "button" << false;
}

void TestAdapter::modalShowWaitsUntilHiddenOrClosed() {
  QFETCH(QString, how);
  QFETCH(bool, survives);
  Probe& p = Windows::Get<Probe>();
  p.action = [] { Windows::Close<Probe>(); };
  bool ranWhileShown = false;
  Qt::WindowModality modality = Qt::NonModal;
  QTimer::singleShot(0, [&] {
    Probe* shown = Windows::Existing<Probe>();
    QVERIFY(shown && shown->isVisible());
    modality = shown->windowModality();
    ranWhileShown = true;
    if (how == "hide")
      Windows::Hide<Probe>();
    else if (how == "close")
      Windows::Close<Probe>();
    else if (how == "close box")
      shown->close();
    else
      Click(shown->BevelButton1);
  });
  {
    uitest::Watchdog watchdog("modal show");
    Windows::ShowModal<Probe>();
  }
  QVERIFY(ranWhileShown);  // the caller waited for the event loop to run
  QCOMPARE(modality, Qt::ApplicationModal);
  QCOMPARE(Windows::Existing<Probe>() != nullptr, survives);
}

void TestAdapter::modalShowWithinIsASheetOverItsParent() {
  Probe& parent = Windows::Show<Probe>();
  QWidget* sheetParent = nullptr;
  Qt::WindowModality modality = Qt::NonModal;
  QTimer::singleShot(0, [&] {
    Sheet* s = Windows::Existing<Sheet>();
    QVERIFY(s && s->isVisible());
    sheetParent = s->parentWidget();
    modality = s->windowModality();
    Windows::Hide<Sheet>();
  });
  {
    uitest::Watchdog watchdog("sheet");
    Windows::ShowModalWithin<Sheet>(parent);
  }
  QCOMPARE(sheetParent, &parent);
  QCOMPARE(modality, Qt::WindowModal);
  QVERIFY(Windows::Existing<Sheet>()->isWindow());

  // Shown plainly afterwards, it is an ordinary window again.
  Sheet& s = Windows::Show<Sheet>();
  QCOMPARE(s.parentWidget(), nullptr);
  QCOMPARE(s.windowModality(), Qt::NonModal);
}

void TestAdapter::registryShowsAndClosesByIdAndIgnoresUnknownIds() {
  const auto unknown = static_cast<WindowId>(1000);
  QVERIFY(!Windows::IsRegistered(unknown));
  Windows::Show(unknown);
  Windows::ShowModal(unknown);
  Windows::Close(unknown);
  QCOMPARE(Windows::Get(unknown), nullptr);

  const Windows::Entry previous =
      Windows::Register(WindowId::wChart, {[]() -> ui::Window& { return Windows::Get<Probe>(); },
                                           []() -> ui::Window* { return Windows::Existing<Probe>(); }});
  Windows::Show(WindowId::wChart);
  QVERIFY(Windows::Existing<Probe>() && Windows::Existing<Probe>()->isVisible());
  QCOMPARE(Windows::Existing(WindowId::wChart), Windows::Existing<Probe>());
  Windows::Close(WindowId::wChart);
  QVERIFY(!Windows::Existing<Probe>());
  if (previous.get)
    Windows::Register(WindowId::wChart, previous);
  else
    Windows::Unregister(WindowId::wChart);

  // The shell's own windows are registered under their names.
  QVERIFY(Windows::IsRegistered(WindowId::Window1));
  QVERIFY(Windows::IsRegistered(WindowId::Splash));
  WindowId id;
  QVERIFY(Windows::IdForName(QStringLiteral("RemMM"), &id));
  QCOMPARE(id, WindowId::RemMM);
  QCOMPARE(Windows::Name(WindowId::wAcute), QStringLiteral("wAcute"));
}

void TestAdapter::automaticQuitIsOffUntilSwitchedOn() {
  // Off from the start: closing the last window does not end the application.
  QVERIFY(!Windows::AutoQuit());
  QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
  Windows::SetAutoQuit(true);
  QVERIFY(QGuiApplication::quitOnLastWindowClosed());
}

void TestAdapter::quitEndsTheEventLoop() {
  Windows::Show<Probe>();
  QTimer::singleShot(0, [] { Windows::Quit(); });
  uitest::Watchdog watchdog("quit");
  QCOMPARE(QCoreApplication::exec(), 0);
}

void TestAdapter::dialogsAreAnsweredInAdvanceAndRecorded() {
  Dialogs::SetNextAnswer(Dialogs::Answer::Ok());
  Dialogs::SetNextAnswer(Dialogs::Answer::Button(DialogButton::Cancel));
  Dialogs::SetNextAnswer(Dialogs::Answer::Confirm(false));
  Dialogs::SetNextAnswer(Dialogs::Answer::AddressOpened());

  Dialogs::Message(QStringLiteral("Hello"));
  Dialogs::Question q;
  q.icon = QMessageBox::Warning;
  q.message = QStringLiteral("Really?");
  q.action = QStringLiteral("Do it");
  q.alternate = QStringLiteral("Don't");
  q.cancel = QStringLiteral("Stop");
  q.cancelVisible = true;
  QCOMPARE(Dialogs::Ask(q), DialogButton::Cancel);
  QPrinter printer;
  QVERIFY(!Dialogs::PageSetup(printer));
  QVERIFY(Dialogs::OpenAddress(QUrl(QStringLiteral("https://example.org/support"))));

  const auto& shown = Dialogs::Shown();
  QCOMPARE(shown.size(), 4);
  QCOMPARE(shown[0].kind, Dialogs::Kind::Message);
  QCOMPARE(shown[0].text, QStringLiteral("Hello"));
  QCOMPARE(shown[1].kind, Dialogs::Kind::Question);
  QCOMPARE(shown[1].question.icon, QMessageBox::Warning);
  QCOMPARE(shown[1].question.action, QStringLiteral("Do it"));
  QCOMPARE(shown[1].question.alternate, QStringLiteral("Don't"));
  QCOMPARE(shown[1].question.cancel, QStringLiteral("Stop"));
  QCOMPARE(shown[1].answeredWith, DialogButton::Cancel);
  QCOMPARE(shown[2].kind, Dialogs::Kind::PageSetup);
  QCOMPARE(shown[3].kind, Dialogs::Kind::OpenAddress);
  QCOMPARE(shown[3].text, QStringLiteral("https://example.org/support"));
}

void TestAdapter::printDialogGivesAPdfPrinter() {
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
  Dialogs::SetNextAnswer(Dialogs::Answer::Confirm());
  Dialogs::SetNextAnswer(Dialogs::Answer::PrintTo(pdf));
  QPrinter printer;
  QVERIFY(Dialogs::PageSetup(printer));
  QVERIFY(Dialogs::Print(printer));
  {
    QPainter p(&printer);
    p.drawText(100, 100, QStringLiteral("page one"));
  }
  QFile f(pdf);
  QVERIFY(f.open(QIODevice::ReadOnly));
  QVERIFY(f.read(5).startsWith("%PDF"));

  Dialogs::SetNextAnswer(Dialogs::Answer::CancelPrint());
  QPrinter other;
  QVERIFY(!Dialogs::Print(other));
}

void TestAdapter::unansweredDialogFailsLoudly() {
  // A child process reaches a message box with nothing prepared: it must end, loudly,
  // rather than wait for a click that never comes.
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PELMO_TEST_UNANSWERED_DIALOG"), QStringLiteral("1"));
  env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0:handle_abort=0"));
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(), {});
  QVERIFY(child.waitForFinished(60000));
  QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
  const QString err = QString::fromLocal8Bit(child.readAllStandardError());
  QVERIFY2(err.contains(QStringLiteral("no prepared answer")), qPrintable(err));
  QVERIFY2(err.contains(QStringLiteral("Nobody answers this")), qPrintable(err));
}

void TestAdapter::frontendRoutesThroughTheSeamAndRegistry() {
  ui::WidgetsFrontend frontend;
  Dialogs::SetNextAnswer(Dialogs::Answer::Ok());
  frontend.ShowMessage(QStringLiteral("None: "));
  Dialogs::SetNextAnswer(Dialogs::Answer::Button(DialogButton::Alternate));
  QCOMPARE(frontend.AskQuestion(QStringLiteral("Do you want to add another condition?"), QStringLiteral("Yes"),
                                QStringLiteral("No")),
           DialogButton::Alternate);
  const auto& shown = Dialogs::Shown();
  QCOMPARE(shown.size(), 2);
  QCOMPARE(shown[0].text, QStringLiteral("None: "));
  const Dialogs::Question& q = shown[1].question;
  QCOMPARE(q.message, QStringLiteral("Do you want to add another condition?"));
  QCOMPARE(q.icon, QMessageBox::Question);
  QCOMPARE(q.action, QStringLiteral("Yes"));
  QCOMPARE(q.alternate, QStringLiteral("No"));
  QVERIFY(q.actionVisible && q.alternateVisible && !q.cancelVisible);

  frontend.ShowWindow(WindowId::Window1);
  QVERIFY(Windows::Existing<Window1>() && Windows::Existing<Window1>()->isVisible());
  frontend.CloseWindow(WindowId::Window1);
  QVERIFY(!Windows::Existing<Window1>());
  frontend.ShowWindow(static_cast<WindowId>(1000));  // nothing registered: nothing happens
}

void TestAdapter::uncaughtErrorsAreReported_data() {
  QTest::addColumn<Faulty::Fault>("fault");
  QTest::addColumn<QString>("text");
  QTest::newRow("OutOfBounds") << Faulty::OutOfBounds << "An OutOfBounds Exception error has occurred!";
  QTest::newRow("std::out_of_range") << Faulty::OutOfRange << "An OutOfBounds Exception error has occurred!";
  QTest::newRow("runtime_error") << Faulty::Runtime << "An exception has occurred.";
  QTest::newRow("not an exception") << Faulty::NotAnException << "An exception has occurred.";
}

void TestAdapter::uncaughtErrorsAreReported() {
  QFETCH(Faulty::Fault, fault);
  QFETCH(QString, text);
  // An error that escapes an event handler reaches the application object's handler.
  Faulty receiver;
  receiver.fault = fault;
  Dialogs::SetNextAnswer(Dialogs::Answer::Ok());
  QEvent sent(Faulty::kType);
  QCoreApplication::sendEvent(&receiver, &sent);
  QCOMPARE(Dialogs::ShownTexts(), QStringList{text});

  // The application goes on: later events are delivered and reported the same way.
  Dialogs::SetNextAnswer(Dialogs::Answer::Ok());
  QCoreApplication::postEvent(&receiver, new QEvent(Faulty::kType));
  QCoreApplication::processEvents();
  QCOMPARE(receiver.delivered, 2);
  QCOMPARE(Dialogs::ShownTexts(), QStringList({text, text}));
}

void TestAdapter::handlerErrorsAreReported() {
  Probe& p = Windows::Show<Probe>();
  p.action = [] { throw Module1::OutOfBounds("slot 9"); };
  Dialogs::SetNextAnswer(Dialogs::Answer::Ok());
  Click(p.BevelButton1);
  p.action = [] { throw std::logic_error("no"); };
  Dialogs::SetNextAnswer(Dialogs::Answer::Ok());
  Click(p.BevelButton1);
  QCOMPARE(Dialogs::ShownTexts(),
           QStringList({"An OutOfBounds Exception error has occurred!", "An exception has occurred."}));
  QVERIFY(p.isVisible());
}

void TestAdapter::paintErrorsAreReportedOnceThePaintIsOver() {
  ui::Canvas canvas(nullptr, {0, 0, 50, 50}, QStringLiteral("Canvas1"));
  bool painted = false;
  canvas.OnPaint([&painted](QPainter& g) {
    g.fillRect(0, 0, 10, 10, Qt::red);
    painted = true;
    throw std::out_of_range("cell");
  });
  canvas.grab();
  QVERIFY(painted);
  QVERIFY(Dialogs::Shown().isEmpty());  // no dialog in the middle of painting
  Dialogs::SetNextAnswer(Dialogs::Answer::Ok());
  QTRY_COMPARE(Dialogs::ShownTexts(), QStringList{"An OutOfBounds Exception error has occurred!"});
}

void TestAdapter::anchoredControlsFollowTheWindowEdges() {
  Anchors& w = Windows::Show<Anchors>();
  w.resize(850, 650);
  QCOMPARE(w.all->geometry(), QRect(0, 20, 830, 610));
  QCOMPARE(w.rightTopBottom->geometry(), QRect(829, 0, 18, 630));
  QCOMPARE(w.leftTop->geometry(), QRect(0, 0, 67, 20));
  QCOMPARE(w.rightBottom->geometry(), QRect(700, 550, 100, 50));
  w.resize(750, 600);
  QCOMPARE(w.all->geometry(), QRect(0, 20, 730, 560));
  QCOMPARE(w.rightTopBottom->geometry(), QRect(729, 0, 18, 580));
}

int main(int argc, char** argv) {
  Module1::InitGlobals();
  Pelmo_v2 app(argc, argv);
  ui::Dialogs::SetScripted(true);
  if (qEnvironmentVariableIsSet("PELMO_TEST_UNANSWERED_DIALOG")) {
    ui::Dialogs::Message(QStringLiteral("Nobody answers this"));
    return 0;  // not reached
  }
  TestAdapter test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_adapter.moc"
