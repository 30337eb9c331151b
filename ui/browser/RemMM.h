#pragma once
// RemMM: one remedy's monograph. Its name, full name, common name and origin from the
// knowledge base, its picture from "RemImages" (fitted and centred) and its monograph page
// from "RemRTF". Whoever opens it sets Module1::RemID first and shows it modally; Previous
// closes it and so returns to the opener. Every showing builds a fresh window.

#include "ui/Controls.h"
#include "ui/HtmlViewer.h"
#include "ui/Windows.h"

#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

class RemMM : public ui::Window {
  Q_OBJECT
 public:
  QLineEdit* TextField1 = nullptr;          // name
  QLineEdit* TextField4 = nullptr;          // full name
  ui::BevelButton* BevelButton1 = nullptr;  // Previous
  QPlainTextEdit* TextArea2 = nullptr;      // origin
  ui::Canvas* Canvas1 = nullptr;
  ui::HtmlViewer* HTMLViewer1 = nullptr;
  QPlainTextEdit* TextArea1 = nullptr;  // common name

  QPixmap oPicture;  // the remedy's picture

  // Where Canvas1 draws the picture: fitted and centred; empty without a picture.
  QRect PictureRect() const;

 protected:
  void CreateControls() override;
  void Open() override;
};
