#include "ui/Presentation.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace ui {
namespace {

QSize g_testScreen;

void ApplyFont(QWidget* control, double size) {
  if (!control) return;
  InstallFontSubstitution();
  QFont f = control->font();
  f.setFamily(SanSerifFamily());
  SetDesignSize(f, size);
  control->setFont(f);
}

}  // namespace

QString SanSerifFamily() {
  return QStringLiteral("San Serif");
}

QStringList SanSerifFaces() {
  return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),       QStringLiteral("Nimbus Sans"),
          QStringLiteral("Helvetica"),       QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans")};
}

void InstallFontSubstitution() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // Faces with Arial's or Helvetica's widths first: the windows' fixed label widths were
  // laid out for them. DejaVu Sans, wider, is the last resort.
  QFont::insertSubstitutions(SanSerifFamily(), SanSerifFaces());
}

void SetDesignSize(QFont& font, double size) {
  font.setPixelSize(qMax(1, static_cast<int>(std::lround(size))));
}

double DesignSize(const QFont& font) {
  return font.pixelSize();
}

QPoint CentredPosition(const QSize& available, const QSize& window) {
  // Integer division in C++ truncates toward zero, as the placement requires.
  return QPoint((available.width() - window.width()) / 2, (available.height() - window.height()) / 2);
}

QSize MainScreenAvailableSize() {
  if (g_testScreen.isValid()) return g_testScreen;
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().size() : QSize();
}

void SetMainScreenAvailableSizeForTesting(const QSize& size) {
  g_testScreen = size;
}

QRect FitTopLeft(const QSize& canvas, const QSize& picture) {
  if (picture.width() <= 0 || picture.height() <= 0 || canvas.width() <= 0 || canvas.height() <= 0) return QRect();
  const double scale = std::min(static_cast<double>(canvas.width()) / picture.width(),
                                static_cast<double>(canvas.height()) / picture.height());
  const int w = static_cast<int>(std::lround(picture.width() * scale));
  const int h = static_cast<int>(std::lround(picture.height() * scale));
  return QRect(0, 0, w, h);
}

QRect FitCentred(const QSize& canvas, const QSize& picture) {
  QRect r = FitTopLeft(canvas, picture);
  if (r.isEmpty()) return r;
  const int x = static_cast<int>(std::trunc((canvas.width() - r.width()) / 2.0));
  const int y = static_cast<int>(std::trunc((canvas.height() - r.height()) / 2.0));
  r.moveTo(x, y);
  return r;
}

void DrawFitted(QPainter& painter, const QSize& canvas, const QPixmap& picture, Fit fit) {
  if (picture.isNull()) return;
  const QSize size = picture.deviceIndependentSize().toSize();
  const QRect target = fit == Fit::TopLeft ? FitTopLeft(canvas, size) : FitCentred(canvas, size);
  if (target.isEmpty()) return;
  painter.save();
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(target, picture, picture.rect());
  painter.restore();
}

QString ShownText(const QString& text, int limit) {
  QString shown = text.size() > limit ? text.left(qMax(0, limit - 1)) + QChar(0x2026) : text;
  // A cut between the halves of a surrogate pair leaves no half behind.
  if (text.size() > limit && shown.size() >= 2 && shown.at(shown.size() - 2).isHighSurrogate())
    shown.remove(shown.size() - 2, 1);
  for (QChar& c : shown) {
    const char16_t u = c.unicode();
    if ((u < 0x20 && u != u'\n' && u != u'\t' && u != u'\r') || u == 0x7f) c = QLatin1Char(' ');
  }
  return shown;
}

bool IsWholeJpeg(const QByteArray& bytes) {
  if (!bytes.startsWith(QByteArray("\xFF\xD8\xFF", 3))) return false;
  // A JPEG ends with the end-of-image marker, perhaps followed by padding; a
  // cut-off file lacks it.
  qsizetype end = bytes.size();
  while (end > 0 &&
         (bytes[end - 1] == '\0' || bytes[end - 1] == '\n' || bytes[end - 1] == '\r' || bytes[end - 1] == ' '))
    --end;
  return end >= 4 && bytes[end - 2] == char(0xFF) && bytes[end - 1] == char(0xD9);
}

QPixmap OpenPicture(const QString& path) {
  if (path.isEmpty()) return QPixmap();
  // A broken picture shows nothing: one that is cut off, empty, or declares a
  // size far beyond any canvas is not decoded at all.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPictureBytes) return QPixmap();
  QByteArray bytes = file.readAll();
  if (bytes.startsWith(QByteArray("\xFF\xD8", 2)) && !IsWholeJpeg(bytes)) return QPixmap();
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) return QPixmap();
  const QImage image = reader.read();
  return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace ui

namespace Module1 {

void SetFontLabel(QWidget* control) {
  ui::ApplyFont(control, 15);
}
void SetFontText(QWidget* control) {
  ui::ApplyFont(control, 15);
}
void SetFontListBox(QWidget* control) {
  ui::ApplyFont(control, 15);
}
void SetFontBtn(QWidget* control) {
  ui::ApplyFont(control, 15);
}
void SetfontTextArea(QWidget* control) {
  ui::ApplyFont(control, 15);
}
void SetFontBtnSmall(QWidget* control) {
  ui::ApplyFont(control, 14);
}
void SetfontTextAreaSmall(QWidget* control) {
  ui::ApplyFont(control, 14);
}

void CentreForm(QWidget* window) {
  if (!window) return;
  const QPoint p = ui::CentredPosition(ui::MainScreenAvailableSize(), window->size());
  // Left, then top, of the content area.
  window->setGeometry(QRect(p, window->size()));
}

}  // namespace Module1
