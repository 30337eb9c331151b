#pragma once
// Splash: the first window. One full-window picture; after 4500 ms its timer shows the
// main window and then closes the splash. It takes no input.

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
};
