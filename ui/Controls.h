#pragma once
// The controls that Pelmo's windows are built from. Each is made with its parent window,
// its design rectangle and its design name (also its objectName), so that
//   new ui::Canvas(this, {0, 190, 200, 300}, "Canvas1")
// reads like the window's design table. Handlers run through ui::RunHandler.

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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  const QPixmap* m_backdrop = nullptr;
  std::function<void(QPainter&)> m_paint;
  std::function<bool(QMouseEvent&)> m_mouseDown;
  std::function<void(QMouseEvent&)> m_mouseUp;
  std::function<bool(QWheelEvent&)> m_wheel;
};

// A bevel button: a caption, optionally an icon (above the caption on tall buttons,
// beside it on short ones). Does not take the keyboard focus unless told to.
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
  void SetTakesFocus(bool takesFocus);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateLayout();
  QSize m_iconSize;  // the picture's own size in device-independent pixels
};

// A label: one line unless told otherwise, transparent unless made opaque.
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
