#pragma once
// Errors that no handler of Pelmo's own catches. Every control handler that the toolkit
// adapter calls runs through RunHandler, and the application object catches whatever
// still escapes an event handler (Pelmo_v2::notify); both report the error with one of
// two fixed texts through the dialog seam, and the application goes on running:
//   an index out of range (Module1::OutOfBounds, std::out_of_range):
//       "An OutOfBounds Exception error has occurred!"
//   anything else: "An exception has occurred."

#include <QString>
#include <exception>
#include <functional>

namespace ui {

QString OutOfBoundsText();
QString ExceptionText();

// The text for an error.
QString UncaughtErrorText(std::exception_ptr error);

// Shows the error's text in a message box.
void ReportUncaughtError(std::exception_ptr error);

// Runs a handler; an exception that it lets out is reported. When `deferReport` is set
// (handlers that run while painting) the message box waits until the event loop is free.
void RunHandler(const std::function<void()>& handler, bool deferReport = false);

}  // namespace ui
