#pragma once
// The controls that Pelmo's windows are built from. Each is made with its parent window,
// its design rectangle and its design name (also its objectName), so that
//   new ui::Canvas(this, {0, 190, 200, 300}, "Canvas1")
// reads like the window's design table. Handlers run through ui::RunHandler.

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <functional>

class QPixmap;

namespace ui {

// A canvas: transparent, draws its backdrop picture (at its natural size, top-left) and
// then whatever its Paint handler draws.
class Canvas : public QWidget {
  Q_OBJECT
 public:
  Canvas(QWidget* parent, const QRect& geometry, const QString& name);

  // The picture is not owned; application pictures live for the whole run.
  void SetBackdrop(const QPixmap* picture);
  const QPixmap* Backdrop() const { return m_backdrop; }

  void OnPaint(std::function<void(QPainter&)> handler) { m_paint = std::move(handler); }
  // Returning true claims the click (the canvas then also gets the release); false leaves
  // it unclaimed.
  void OnMouseDown(std::function<bool(QMouseEvent&)> handler) { m_mouseDown = std::move(handler); }
  void OnMouseUp(std::function<void(QMouseEvent&)> handler) { m_mouseUp = std::move(handler); }
  // Returning true marks the wheel event as handled.
  void OnMouseWheel(std::function<bool(QWheelEvent&)> handler) { m_wheel = std::move(handler); }

  // Asks for the whole canvas to be painted again.
  void Refresh() { update(); }

  // Makes the canvas act as a button: it takes the focus with Tab, Enter, Return and
  // Space press it, it shows a focus frame, and screen readers hear a button with a
  // press action. The mouse stays with the OnMouseDown handler.
  void OnPress(std::function<void()> handler);
  void Press();
  bool IsPressable() const { return static_cast<bool>(m_press); }
  // What a screen reader hears the canvas to be (a picture, a chart, ...); a canvas
  // that presses is a button.
  void SetAccessibleRole(QAccessible::Role role) { m_role = role; }
  QAccessible::Role AccessibleRole() const { return m_press ? QAccessible::Button : m_role; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  const QPixmap* m_backdrop = nullptr;
  std::function<void(QPainter&)> m_paint;
  std::function<bool(QMouseEvent&)> m_mouseDown;
  std::function<void(QMouseEvent&)> m_mouseUp;
  std::function<bool(QWheelEvent&)> m_wheel;
  std::function<void()> m_press;
  QAccessible::Role m_role = QAccessible::Client;
};

// A bevel button: a caption, optionally an icon (above the caption on tall buttons,
// beside it on short ones). Tab reaches it and Enter, Return or Space press it; a click
// does not take the focus unless told to. The Menu key and Shift+F10 open its context
// menu, as the right mouse button does.
class BevelButton : public QToolButton {
  Q_OBJECT
 public:
  BevelButton(QWidget* parent, const QRect& geometry, const QString& name, const QString& caption,
              const QPixmap* icon = nullptr);

  void OnAction(std::function<void()> handler);
  void SetIcon(const QPixmap* icon);
  void SetCaptionColour(const QColor& colour);
  void SetBackgroundColour(const QColor& colour);
  // A flat button draws no bevel.
  void SetFlat(bool flat);
  // True: a click also gives it the focus; false: it never takes the focus.
  void SetTakesFocus(bool takesFocus);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void UpdateLayout();
  QSize m_iconSize;  // the picture's own size in device-independent pixels
};

// A label: one line unless told otherwise, transparent unless made opaque. A one-line
// label is never lower than its font's line: it grows about its middle when its font
// needs more height than its design gives.
class Label : public QLabel {
  Q_OBJECT
 public:
  Label(QWidget* parent, const QRect& geometry, const QString& name, const QString& text,
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
  void SetOpaque(bool opaque);
  void SetTextColour(const QColor& colour);
  // For centred one-line labels whose text may be longer in another language: when the
  // text is wider than the design width, the label widens about its centre (within its
  // window) instead of cutting the text off. Text that fits keeps the design geometry.
  void SetKeepTextVisible(bool keep);
  void SetText(const QString& text);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void Refit();
  QRect m_design;
  bool m_keepVisible = false;
};

}  // namespace ui
