#include "ui/Controls.h"

#include "ui/Errors.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

namespace ui {

// ---------------------------------------------------------------- Canvas

namespace {

// What a screen reader is told about a canvas: its role, and for a canvas that acts
// as a button the press action.
class CanvasAccessible : public QAccessibleWidget {
 public:
  explicit CanvasAccessible(Canvas* canvas) : QAccessibleWidget(canvas, canvas->AccessibleRole()) {}
  QStringList actionNames() const override {
    if (Pressable()) return QStringList{pressAction()};
    return QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (Pressable() && action == pressAction())
      static_cast<Canvas*>(widget())->Press();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  bool Pressable() const { return static_cast<Canvas*>(widget())->IsPressable(); }
};

QAccessibleInterface* CanvasFactory(const QString& key, QObject* object) {
  if (key == QLatin1String("ui::Canvas"))
    if (auto* canvas = qobject_cast<Canvas*>(object)) return new CanvasAccessible(canvas);
  return nullptr;
}

}  // namespace

Canvas::Canvas(QWidget* parent, const QRect& geometry, const QString& name) : QWidget(parent) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(CanvasFactory);
    return true;
  }();
  Q_UNUSED(factoryInstalled);
  setObjectName(name);
  setGeometry(geometry);
  setAutoFillBackground(false);
}

void Canvas::OnPress(std::function<void()> handler) {
  m_press = std::move(handler);
  setFocusPolicy(m_press ? Qt::TabFocus : Qt::NoFocus);
}

void Canvas::Press() {
  if (m_press) RunHandler(m_press);
}

void Canvas::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (m_press && !event->isAutoRepeat() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
    Press();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Canvas::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void Canvas::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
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
  if (m_press && hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
    // The focus frame of a canvas that acts as a button, once the keyboard moves the focus.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(palette().color(QPalette::Highlight), 2, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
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
  setFocusPolicy(Qt::TabFocus);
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

void BevelButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
    if (!event->isAutoRepeat()) click();
    return;
  }
  // The Menu key comes as a context-menu event from the platform; Shift+F10 does not.
  if (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier && contextMenuPolicy() == Qt::CustomContextMenu) {
    emit customContextMenuRequested(rect().center());
    return;
  }
  QToolButton::keyPressEvent(event);
}

bool BevelButton::event(QEvent* event) {
  // A menu asked for from the keyboard opens at the button, not at the mouse pointer.
  if (event->type() == QEvent::ContextMenu && contextMenuPolicy() == Qt::CustomContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    emit customContextMenuRequested(rect().center());
    return true;
  }
  return QToolButton::event(event);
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
  Refit();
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
  // Across, a label that keeps its text visible starts from its design; any other
  // keeps what its window's resizing gave it.
  QRect g = m_keepVisible ? m_design : QRect(geometry().left(), m_design.top(), geometry().width(), m_design.height());
  // A one-line label is at least its font's line high, grown about its middle, so
  // that no accent above and no descender below is cut off.
  const int lineHeight = fontMetrics().height() + 2 * margin();
  if (!wordWrap() && g.height() < lineHeight) {
    g.setTop(m_design.center().y() - lineHeight / 2);
    g.setHeight(lineHeight);
    if (g.top() < 0) g.moveTop(0);
  }
  const int needed = fontMetrics().horizontalAdvance(text()) + 2 * margin() + 4;
  if (m_keepVisible && needed > g.width()) {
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
