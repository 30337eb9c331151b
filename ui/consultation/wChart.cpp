#include "ui/consultation/wChart.h"

#include "app/Catalogue.h"
#include "engine/Module1.h"
#include "ui/Dialogs.h"
#include "ui/Errors.h"
#include "ui/Presentation.h"
#include "ui/consultation/ChartDrawing.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QShortcut>
#include <QWheelEvent>

PELMO_REGISTER_WINDOW(Module1::WindowId::wChart, wChart)

// The scroll bar answers the wheel as the canvas does: one row per step.
class WheelFilter : public QObject {
 public:
  explicit WheelFilter(wChart& chart) : QObject(&chart), m_chart(chart) {}
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    ui::RunHandler([&] { m_chart.Wheel(*static_cast<QWheelEvent*>(event)); });
    return true;  // the bar's own wheel handling would scroll a second time
  }

 private:
  wChart& m_chart;
};

void wChart::CreateControls() {
  SetTitle(Catalogue::sChart());
  SetDesignSize(750, 600);
  SetFrame(Frame::DocumentMaximisable);
  SetResizable(true, QSize(64, 64));

  BevelButton1 = new ui::BevelButton(this, {0, 0, 67, 20}, QStringLiteral("BevelButton1"), Catalogue::sPrint());
  BevelButton1->OnAction([this] { Print(); });

  Canvas1 = new ui::Canvas(this, {0, 20, 730, 560}, QStringLiteral("Canvas1"));
  Canvas1->OnPaint(
      [this](QPainter& g) { ui::DrawChart(g, Canvas1->size(), windowTitle(), ScrollBar1->value(), nullptr); });
  Canvas1->OnMouseWheel([this](QWheelEvent& e) {
    Wheel(e);
    return false;
  });
  Anchor(Canvas1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  Canvas1->SetAccessibleRole(QAccessible::Chart);

  ScrollBar1 = new QScrollBar(Qt::Vertical, this);
  ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
  ScrollBar1->setGeometry(729, 0, 18, 580);
  ScrollBar1->setRange(0, 100);
  ScrollBar1->setValue(0);
  ScrollBar1->setSingleStep(1);
  ScrollBar1->setPageStep(20);
  ScrollBar1->setTracking(false);  // the value changes when the thumb is released
  ScrollBar1->setFocusPolicy(Qt::StrongFocus);
  ScrollBar1->setAccessibleName(Catalogue::sChart());
  ScrollBar1->installEventFilter(new WheelFilter(*this));
  connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { Canvas1->Refresh(); });
  Anchor(ScrollBar1, Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

  auto* printShortcut = new QShortcut(QKeySequence::Print, this);
  connect(printShortcut, &QShortcut::activated, this, [this] { ui::RunHandler([this] { Print(); }); });
}

void wChart::Open() {
  Module1::CentreForm(this);
  Module1::SetFontBtn(BevelButton1);
  // The chart is drawn in the system's reading face, like every other text.
  ui::InstallFontSubstitution();
  QFont face = Canvas1->font();
  face.setFamily(ui::SanSerifFamily());
  Canvas1->setFont(face);
}

void wChart::Describe() {
  Canvas1->setAccessibleName(windowTitle());
  Canvas1->setAccessibleDescription(Module1::ChartTableText());
}

bool wChart::Wheel(const QWheelEvent& event) {
  // One wheel notch (120 eighths of a degree) moves one row; turning the wheel
  // towards the user shows later rows.
  m_wheelRest -= event.angleDelta().y();
  const int steps = m_wheelRest / 120;
  m_wheelRest -= steps * 120;
  if (steps != 0) ScrollBar1->setValue(ScrollBar1->value() + steps);
  return false;
}

void wChart::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    ui::Windows::Close<wChart>();  // back to the results
    return;
  }
  ui::RunHandler([&] {
    if (event->key() == Qt::Key_Down)
      ScrollBar1->setValue(ScrollBar1->value() + 1);
    else if (event->key() == Qt::Key_Up)
      ScrollBar1->setValue(ScrollBar1->value() - 1);
  });
  ui::Window::keyPressEvent(event);
}

void wChart::Print() {
  ScrollBar1->setValue(0);
  // Pixel sizes on paper match the screen: 96 to the inch.
  QPrinter pageSetup(QPrinter::ScreenResolution);
  pageSetup.setDocName(windowTitle());
  if (!ui::Dialogs::PageSetup(pageSetup, this)) return;
  if (!ui::Dialogs::Print(pageSetup, this)) return;
  QPainter g;
  if (!g.begin(&pageSetup)) {
    ui::Dialogs::Message(Catalogue::PrinterNotOpened(), this);
    return;
  }
  g.setRenderHint(QPainter::TextAntialiasing);
  g.setFont(Canvas1->font());
  const QSize page = pageSetup.pageLayout().paintRectPixels(pageSetup.resolution()).size();
  ui::DrawChart(g, page, windowTitle(), 0, &pageSetup);
  g.end();
}

namespace ui {

void ShowEvidenceChart(QWidget& results) {
  try {
    const qint64 maximum = Module1::BuildChartTable();
    wChart& chart = Windows::Get<wChart>();
    chart.setWindowTitle(Catalogue::sChart() + QStringLiteral(": ") + Module1::SelConditions);
    chart.ScrollBar1->setMaximum(static_cast<int>(qMin<qint64>(maximum, INT_MAX)));
    chart.Describe();
    Windows::ShowModalWithin<wChart>(results);
  } catch (const std::out_of_range&) {
    Dialogs::Message(OutOfBoundsText());
  } catch (...) {
    // Any other error ends the action without a message.
  }
}

}  // namespace ui
