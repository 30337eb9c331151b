#pragma once
// The start-up sequence, run once the application object exists:
//   nScaler := 1.0; GetResourceFolder; the catalogue's translation for the folder's
//   language; GetDatabase (which shows its one message when the knowledge base is missing
//   or unreadable); the splash window. Then the caller runs the event loop.

#include <QString>

namespace app {

// `resourceFolder` replaces GetResourceFolder's choice when given (tests, tools).
void Startup(const QString& resourceFolder = QString());

// The whole launch: globals, application object, frontend, start-up, event loop.
int RunPelmo(int argc, char** argv);

}  // namespace app
