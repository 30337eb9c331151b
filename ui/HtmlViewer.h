#pragma once
// The HTML viewer of every window that shows a page of the resource folder: the
// disclaimer, the results' instructions and the monograph. Only local files are
// read (a picture or style sheet that a page names by a web address stays
// blank); a link to a web address opens in the user's browser through the
// dialog seam, a link to a place in the page scrolls there, and every other
// link is ignored.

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

  // What clicking a link does.
  void FollowLink(const QUrl& url);
  // The resources a page may pull in: local ones only, relative to the page.
  QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace ui
