#include "ui/Controls.h"

#include "ui/Errors.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

namespace ui {

// ---------------------------------------------------------------- Canvas

Canvas::Canvas(QWidget* parent, const QRect& geometry, const QString& name) : QWidget(parent) {
  setObjectName(name);
  setGeometry(geometry);
  setAutoFillBackground(false);
}

void Canvas::SetBackdrop(const QPixmap* picture) {
  m_backdrop = picture;
  update();
}

void Canvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  if (m_backdrop && !m_backdrop->isNull()) painter.drawPixmap(0, 0, *m_backdrop);
  if (m_paint) RunHandler([&] { m_paint(painter); }, /*deferReport=*/true);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  bool claimed = false;
  if (m_mouseDown) RunHandler([&] { claimed = m_mouseDown(*event); });
  event->setAccepted(claimed);
}

void Canvas::mouseReleaseEvent(QMouseEvent* event) {
  if (m_mouseUp) RunHandler([&] { m_mouseUp(*event); });
}

void Canvas::wheelEvent(QWheelEvent* event) {
  bool handled = false;
  if (m_wheel) RunHandler([&] { handled = m_wheel(*event); });
  event->setAccepted(handled);
}

// ---------------------------------------------------------------- BevelButton

BevelButton::BevelButton(QWidget* parent, const QRect& geometry, const QString& name, const QString& caption,
                         const QPixmap* icon)
    : QToolButton(parent) {
  setObjectName(name);
  setGeometry(geometry);
  setText(caption);
  setFocusPolicy(Qt::NoFocus);
  setAutoRaise(false);
  SetIcon(icon);
}

void BevelButton::OnAction(std::function<void()> handler) {
  connect(this, &QToolButton::clicked, this, [handler = std::move(handler)] { RunHandler(handler); });
}

void BevelButton::SetIcon(const QPixmap* icon) {
  if (icon && !icon->isNull()) {
    setIcon(QIcon(*icon));
    m_iconSize = icon->deviceIndependentSize().toSize();
  } else {
    setIcon(QIcon());
    m_iconSize = QSize();
  }
  UpdateLayout();
}

void BevelButton::SetCaptionColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::ButtonText, colour);
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

void BevelButton::SetBackgroundColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Button, colour);
  setPalette(p);
}

void BevelButton::SetFlat(bool flat) {
  setAutoRaise(flat);
}

void BevelButton::SetTakesFocus(bool takesFocus) {
  setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
}

void BevelButton::resizeEvent(QResizeEvent* event) {
  QToolButton::resizeEvent(event);
  UpdateLayout();
}

void BevelButton::UpdateLayout() {
  if (icon().isNull()) {
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    return;
  }
  // Tall buttons show the icon above the caption, short ones beside it.
  const bool tall = height() >= 64;
  setToolButtonStyle(tall ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
  const QSize available = tall ? QSize(width() - 12, height() - 34) : QSize(height() - 8, height() - 8);
  setIconSize(m_iconSize.scaled(m_iconSize.boundedTo(available), Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent, const QRect& geometry, const QString& name, const QString& text, Qt::Alignment alignment)
    : QLabel(text, parent), m_design(geometry) {
  setObjectName(name);
  setGeometry(geometry);
  setAlignment(alignment);
  setWordWrap(false);
  setAutoFillBackground(false);
  setTextFormat(Qt::PlainText);
}

void Label::SetOpaque(bool opaque) {
  setAutoFillBackground(opaque);
}

void Label::SetTextColour(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, colour);
  setPalette(p);
}

}  // namespace ui

namespace ui {

void Label::SetKeepTextVisible(bool keep) {
  m_keepVisible = keep;
  Refit();
}

void Label::SetText(const QString& text) {
  setText(text);
  Refit();
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) Refit();
}

void Label::Refit() {
  if (!m_keepVisible) return;
  const int needed = fontMetrics().horizontalAdvance(text()) + 2 * margin() + 4;
  QRect g = m_design;
  if (needed > g.width()) {
    const int limit = parentWidget() ? parentWidget()->width() : needed;
    const int width = qMin(needed, limit);
    g.setLeft(m_design.center().x() - width / 2);
    g.setWidth(width);
    if (parentWidget()) {
      if (g.left() < 0) g.moveLeft(0);
      if (g.right() >= limit) g.moveRight(limit - 1);
    }
  }
  if (g != geometry()) setGeometry(g);
}

}  // namespace ui
