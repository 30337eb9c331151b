#pragma once
// wResults: the outcome of a consultation. Opening it ranks the remedies; up to five
// remedy buttons show the leading remedies best first (each opens the remedy's
// monograph), the best one marked "Strongly indicated" when it clearly leads, beside the
// instructions page. Beside each remedy button an information button (also the remedy
// button's context menu) shows what the knowledge base says about that remedy for the
// condition. Chart, Add condition, Start Again and Quit along the bottom. While an
// urgent sign stands, a notice above the instructions names it and says to get help
// (red for help now, amber for a doctor today); the instructions give it the room.

#include "ui/Controls.h"
#include "ui/Windows.h"

#include <array>

class QTextEdit;

namespace ui {
class HtmlViewer;
}

class wResults : public ui::Window {
  Q_OBJECT
 public:
  ui::Label* Label1 = nullptr;
  ui::BevelButton* bvlRem1 = nullptr;
  ui::Canvas* picBuy1 = nullptr;  // the "Strongly indicated" mark
  ui::BevelButton* bvlRem2 = nullptr;
  ui::BevelButton* bvlRem3 = nullptr;
  ui::BevelButton* bvlRem4 = nullptr;
  ui::BevelButton* bvlRem5 = nullptr;
  // The information buttons beside the remedy buttons, rank for rank.
  ui::BevelButton* bvlInfo1 = nullptr;
  ui::BevelButton* bvlInfo2 = nullptr;
  ui::BevelButton* bvlInfo3 = nullptr;
  ui::BevelButton* bvlInfo4 = nullptr;
  ui::BevelButton* bvlInfo5 = nullptr;
  QTextEdit* TextField6 = nullptr;    // "No remedies ..."
  QTextEdit* UrgentNotice = nullptr;  // the urgent signs that stand, while any does
  ui::HtmlViewer* HTMLViewer1 = nullptr;
  ui::BevelButton* BevelButton1 = nullptr;  // Start Again
  ui::BevelButton* BevelButton6 = nullptr;  // Chart
  ui::BevelButton* BevelButton3 = nullptr;  // Add condition
  ui::BevelButton* BevelButton2 = nullptr;  // Quit

  // The remedy and information buttons of rank 1 to 5.
  ui::BevelButton* RemedyButton(int rank) const { return m_remedy.at(rank - 1); }
  ui::BevelButton* InfoButton(int rank) const { return m_info.at(rank - 1); }

  // The remedy of rank 1 to 5: its monograph, and its information for the condition.
  void OpenMonograph(int rank);
  void OpenInformation(int rank);

 protected:
  void CreateControls() override;
  void Open() override;

 private:
  void PaintMark(QPainter& g);
  void ShowUrgentNotice();
  void ShowRemedyMenu(int rank, const QPoint& at);
  std::array<ui::BevelButton*, 5> m_remedy{};
  std::array<ui::BevelButton*, 5> m_info{};
};
