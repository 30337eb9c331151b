#pragma once
// RemMM: one remedy's monograph. Its name, full name, common name and origin from the
// knowledge base, its picture from "RemImages" (fitted and centred) and its monograph page
// from "RemRTF". Whoever opens it sets Module1::RemID first and shows it modally; Previous
// closes it and so returns to the opener. Every showing builds a fresh window.

#include "ui/Controls.h"
#include "ui/Windows.h"

#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextBrowser>

// The monograph page viewer. Pages are read from local files only: nothing is ever
// fetched from elsewhere. A link to a web address opens in the user's browser, a link to
// a place in the page scrolls there, and any other link is ignored.
class MonographViewer : public QTextBrowser {
  Q_OBJECT
 public:
  explicit MonographViewer(QWidget* parent);
  // Shows the page in the local file `path`.
  void LoadPage(const QString& path);
  // What clicking a link does (also for tests).
  void FollowLink(const QUrl& url);
  // Exposed for tests: the resources a page may pull in.
  QVariant loadResource(int type, const QUrl& name) override;
};

class RemMM : public ui::Window {
  Q_OBJECT
 public:
  QLineEdit* TextField1 = nullptr;          // name
  QLineEdit* TextField4 = nullptr;          // full name
  ui::BevelButton* BevelButton1 = nullptr;  // Previous
  QPlainTextEdit* TextArea2 = nullptr;      // origin
  ui::Canvas* Canvas1 = nullptr;
  MonographViewer* HTMLViewer1 = nullptr;
  QPlainTextEdit* TextArea1 = nullptr;  // common name

  QPixmap oPicture;  // the remedy's picture

  // Where Canvas1 draws the picture: fitted and centred; empty without a picture.
  QRect PictureRect() const;

 protected:
  void CreateControls() override;
  void Open() override;
};
