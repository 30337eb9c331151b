#pragma once
// DrawChart: the evidence chart of aQuestions, drawn the same way on the chart
// window's canvas and on printed pages.
//
// Layout on a surface W wide: the heading (bold, 16) wraps at W − 32 from a
// baseline of 2 × TH; the remedy columns are centred at A + k × B (A = 0.4 W,
// B = 0.1 W) and drawn TH further right; the name row stands 80 below the
// heading's cursor, the scores 12 below the names, and each question row 50
// below the one before (more where a question wraps). TH is the height of one
// line of text in the current font. The five names share one size, the
// largest (16 at most) at which each fits its column. Printed pages after the
// first begin with the name and score rows again, and every grey band stays
// within the surface's width. While an urgent sign stands, its notice
// (boxed in red for help now, amber for a doctor today) follows the heading and
// the name row moves down below it.

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class QPainter;
class QPrinter;

namespace ui {

// What one drawing did, for whoever needs to know where things went.
struct ChartLog {
  struct Text {
    QString text;
    QPoint at;  // left end and baseline of the first line
    int wrapWidth = 0;
    int page = 0;
    int pixelSize = 0;  // of the font it was drawn in
  };
  struct Fill {
    QRect rect;
    QColor colour;
    int page = 0;
  };
  std::vector<Text> texts;
  std::vector<Fill> fills;
  int pages = 1;
  int lineH = 0;  // height of a line in the surface's own font
  int th = 0;     // height of a line in the chart's font
};

// The urgent notice's colours, the same in the results and on the chart: red
// for help now, amber for a doctor today, as a light ground, an edge and the
// heading's colour.
struct UrgentColours {
  QColor ground, edge, heading;
};
UrgentColours UrgentNoticeColours(bool now);

// Draws the chart of Module1::aQuestions on `g`, a surface `size` big. On screen
// the question rows start `skipRows` rows down; when `printer` is given the
// heading begins with `title` on its own line and rows continue on new pages.
void DrawChart(QPainter& g, const QSize& size, const QString& title, qint64 skipRows, QPrinter* printer,
               ChartLog* log = nullptr);

}  // namespace ui
