#pragma once
// wAcute: the condition list, the first window of a consultation. Choosing a condition
// (double-click, Continue, or Enter on the selected row) records it in the consultation
// and opens its disclaimer; the same instance comes back, hidden and shown, whenever a
// consultation starts afresh or gains another condition.

#include "ui/Controls.h"
#include "ui/Windows.h"

#include <QPixmap>

class QListWidget;
class QTextEdit;

class wAcute : public ui::Window {
  Q_OBJECT
 public:
  QListWidget* Listbox1 = nullptr;
  ui::Canvas* Canvas1 = nullptr;
  QTextEdit* TextArea1 = nullptr;
  ui::BevelButton* BevelButton4 = nullptr;  // the support page link
  ui::BevelButton* BevelButton2 = nullptr;  // Continue
  ui::BevelButton* BevelButton1 = nullptr;  // Previous
  ui::BevelButton* BevelButton3 = nullptr;  // Quit

  QPixmap oPic1;  // "Family.jpg"

 protected:
  void CreateControls() override;
  void Open() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The first selected row, or -1.
  int SelectedRow() const;
  void Choose(bool viaContinue);
  void FitLinkCaption();
};
