#pragma once
// The HTML viewer of the consultation windows: shows pages of the resource folder and
// nothing else. Only local files are read (a picture or style sheet that a page names
// by a web address stays blank); a link to a web address opens in the user's browser
// through the dialog seam, a link to an anchor of the page scrolls to it, and every
// other link is ignored.

#include <QTextBrowser>

namespace ui {

class HtmlViewer : public QTextBrowser {
  Q_OBJECT
 public:
  HtmlViewer(QWidget* parent, const QRect& geometry, const QString& name);

  // Shows a local HTML file; its relative pictures come from its own folder.
  void LoadPage(const QString& path);

  // Whether a resource address may be read: local files and the application's own
  // resources only.
  static bool IsLocal(const QUrl& url);
  // Whether a link leads to the user's web browser.
  static bool IsWebAddress(const QUrl& url);

 protected:
  QVariant loadResource(int type, const QUrl& name) override;

 private:
  void FollowLink(const QUrl& url);
};

}  // namespace ui
