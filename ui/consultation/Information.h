#pragma once
// Information: what the knowledge base says about one leading remedy for the condition
// consulted on last, shown as a sheet over the results. Previous returns to the results,
// More info opens the remedy's monograph.

#include "ui/Controls.h"
#include "ui/Windows.h"

class QLineEdit;
class QTextEdit;

class Information : public ui::Window {
  Q_OBJECT
 public:
  QLineEdit* Label1 = nullptr;  // the condition
  QLineEdit* Label2 = nullptr;  // the remedy
  QTextEdit* TextArea1 = nullptr;
  ui::BevelButton* BevelButton1 = nullptr;  // Previous
  ui::BevelButton* BevelButton2 = nullptr;  // More info

  // Shown when the knowledge base has no information on the remedy for the condition.
  static QString NotAvailableText();

 protected:
  void CreateControls() override;
  void Open() override;
};
