#pragma once
// Splash: the first window. One full-window picture; after 4500 ms its timer shows the
// main window and then closes the splash. It takes no input; a request to close it (from
// the window manager) hands over to the main window at once, so the program never runs
// on without a window.

#include "ui/Controls.h"
#include "ui/Windows.h"

#include <QTimer>

class Splash : public ui::Window {
  Q_OBJECT
 public:
  ui::Canvas* Canvas1 = nullptr;
  QTimer* Timer1 = nullptr;

  // Timer1's Action: shows Window1, then closes the splash.
  void Timer1Action();

 protected:
  void CreateControls() override;
  void closeEvent(QCloseEvent* event) override;
};
