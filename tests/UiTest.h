#pragma once
// Support for the window tests: the application object, scripted dialogs, and tidying
// windows away between tests.

#include "app/Pelmo_v2.h"
#include "engine/Module1.h"
#include "ui/Dialogs.h"
#include "ui/Windows.h"

#include <QBuffer>
#include <QImage>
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

// A JPEG picture of one colour, as file contents.
inline QByteArray Jpeg(const QSize& size, const QColor& colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 100);
  return bytes;
}

// An HTML page with the given body, as file contents.
inline QByteArray Page(const QString& body) {
  return QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>%1</body></html>").arg(body).toUtf8();
}

// Colours equal within JPEG's and scaling's small errors.
inline bool Near(const QColor& a, const QColor& b) {
  return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
}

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
