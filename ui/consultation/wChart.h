#pragma once
// The evidence chart window and the results window's Chart action.

#include "ui/Controls.h"
#include "ui/Windows.h"

class QScrollBar;

namespace ui {

// The Chart button's action: builds the chart's table, makes the chart window
// with its title and scroll range and shows it as a sheet over `results`. An
// index out of range is reported with "An OutOfBounds Exception error has
// occurred!"; any other error ends the action silently.
void ShowEvidenceChart(QWidget& results);

}  // namespace ui

class wChart : public ui::Window {
  Q_OBJECT
 public:
  ui::BevelButton* BevelButton1 = nullptr;
  ui::Canvas* Canvas1 = nullptr;
  QScrollBar* ScrollBar1 = nullptr;

  // Print: page setup, then the print dialog, then the whole chart on paper.
  void Print();
  // Tells screen readers what the chart shows: the window's title as its name and
  // the chart table, as text, as its description.
  void Describe();

 protected:
  void CreateControls() override;
  void Open() override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool Wheel(const QWheelEvent& event);
  int m_wheelRest = 0;  // part of a wheel step not yet applied
  friend class WheelFilter;
};
