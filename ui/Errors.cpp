#include "ui/Errors.h"

#include "ui/Dialogs.h"

#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>

namespace ui {

QString OutOfBoundsText() {
  return QStringLiteral("An OutOfBounds Exception error has occurred!");
}

QString ExceptionText() {
  return QStringLiteral("An exception has occurred.");
}

QString UncaughtErrorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::out_of_range&) {  // Module1::OutOfBounds is one too
    return OutOfBoundsText();
  } catch (...) {
    return ExceptionText();
  }
}

void ReportUncaughtError(std::exception_ptr error) {
  Dialogs::Message(UncaughtErrorText(error));
}

void RunHandler(const std::function<void()>& handler, bool deferReport) {
  try {
    handler();
  } catch (...) {
    const QString text = UncaughtErrorText(std::current_exception());
    if (deferReport && QCoreApplication::instance())
      QTimer::singleShot(0, QCoreApplication::instance(), [text] { Dialogs::Message(text); });
    else
      Dialogs::Message(text);
  }
}

}  // namespace ui
