#include "ui/HtmlViewer.h"

#include "ui/Dialogs.h"
#include "ui/Errors.h"
#include "kb/KnowledgeBase.h"

#include <QFile>

namespace ui {

HtmlViewer::HtmlViewer(QWidget* parent, const QRect& geometry, const QString& name) : QTextBrowser(parent) {
  setObjectName(name);
  setGeometry(geometry);
  setOpenLinks(false);
  setOpenExternalLinks(false);
  // Tab leaves the page for the next control; the page's links are followed with the mouse.
  setTabChangesFocus(true);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { RunHandler([&] { FollowLink(url); }); });
}

void HtmlViewer::LoadPage(const QString& path) {
  // A page that no viewer can lay out in reasonable time, or that is no
  // text, is left out like a missing one.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || !kb::PageProblem(file.read(kb::kMaxPageBytes + 1)).isEmpty()) {
    clear();
    return;
  }
  setSource(QUrl::fromLocalFile(path), QTextDocument::HtmlResource);
}

bool HtmlViewer::IsLocal(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme.isEmpty() || scheme == QLatin1String("file") || scheme == QLatin1String("qrc");
}

bool HtmlViewer::IsWebAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

QVariant HtmlViewer::loadResource(int type, const QUrl& name) {
  const QUrl resolved = source().resolved(name);
  if (!IsLocal(name) || !IsLocal(resolved)) return QVariant();
  return QTextBrowser::loadResource(type, resolved);
}

void HtmlViewer::FollowLink(const QUrl& url) {
  if (IsWebAddress(url)) {
    Dialogs::OpenAddress(url);
    return;
  }
  // A place in this page: "#name", or the page's own address with a fragment.
  const QUrl page = source().adjusted(QUrl::RemoveFragment);
  if (url.hasFragment() &&
      (url.adjusted(QUrl::RemoveFragment).isEmpty() || source().resolved(url).adjusted(QUrl::RemoveFragment) == page))
    scrollToAnchor(url.fragment());
}

}  // namespace ui
