#pragma once
// Support for the window tests: the application object, scripted dialogs, and tidying
// windows away between tests.

#include "app/Pelmo_v2.h"
#include "engine/Module1.h"
#include "ui/Dialogs.h"
#include "ui/Windows.h"

#include <QtTest>

namespace uitest {

// Closes every window and lets the closed ones be deleted.
inline void CloseAllWindows() {
  ui::Windows::CloseAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Guards a wait on an event loop: ends the process if the wait never ends, so that a
// broken modal wait fails the test instead of hanging it.
class Watchdog {
 public:
  explicit Watchdog(const char* what, int ms = 20000) : m_what(what) {
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [w = m_what] { qFatal("wait never ended: %s", w); });
    m_timer.start(ms);
  }

 private:
  const char* m_what;
  QTimer m_timer;
};

}  // namespace uitest

// main() for a window test: globals, the application object, scripted dialogs.
#define PELMO_UI_TEST_MAIN(TestClass)       \
  int main(int argc, char** argv) {         \
    Module1::InitGlobals();                 \
    Pelmo_v2 app(argc, argv);               \
    ui::Dialogs::SetScripted(true);         \
    TestClass test;                         \
    return QTest::qExec(&test, argc, argv); \
  }
