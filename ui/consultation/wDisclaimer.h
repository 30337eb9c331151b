#pragma once
// wDisclaimer: the chosen condition's name, picture and disclaimer page, between the
// condition list and the questions. Continue goes on to the questions, Previous back to
// the list; both close it.

#include "ui/Controls.h"
#include "ui/Windows.h"

#include <QPixmap>

namespace ui {
class HtmlViewer;
}

class wDisclaimer : public ui::Window {
  Q_OBJECT
 public:
  ui::Label* Label1 = nullptr;
  ui::HtmlViewer* HTMLViewer1 = nullptr;
  ui::Canvas* Canvas1 = nullptr;
  ui::BevelButton* BevelButton1 = nullptr;  // Continue
  ui::BevelButton* BevelButton2 = nullptr;  // Previous

  QPixmap oPicture;  // CondImages/<condition>.jpg

 protected:
  void CreateControls() override;
  void Open() override;
  void closeEvent(QCloseEvent* event) override;
};
