#pragma once
// Window1: the home window. The header logo, the title, a prompt and two picture tiles:
// the left one starts an acute consultation (wAcute), the right one opens the remedy
// browser (wRemedy); Close quits. Opening it sizes the remedy-score table. The tiles are
// buttons for the keyboard and for screen readers. While a consultation is open the
// left tile brings its window forward instead of starting another one.

#include "ui/Controls.h"
#include "ui/Windows.h"

#include <QPixmap>

class Window1 : public ui::Window {
  Q_OBJECT
 public:
  ui::Canvas* Canvas1 = nullptr;
  ui::Canvas* Canvas2 = nullptr;
  ui::BevelButton* BevelButton2 = nullptr;
  ui::Label* Label2 = nullptr;
  ui::Label* Label3 = nullptr;
  ui::Label* Label4 = nullptr;
  ui::Label* Label5 = nullptr;
  ui::Canvas* Canvas3 = nullptr;

  QPixmap oPic1;  // "Sick.jpg", the left tile
  QPixmap oPic2;  // "Nicepic1.jpg", the right tile

  // The left tile: the open consultation's window comes forward, or a new
  // consultation starts with the condition list.
  void OpenConsultation();
  // The right tile: the remedy list.
  void OpenRemedies();

 protected:
  void CreateControls() override;
  void Open() override;
  // Closing the home window with its close box while no other window is open
  // ends the application, rather than leaving it running with no window at all.
  void closeEvent(QCloseEvent* event) override;
};
