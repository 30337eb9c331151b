#include "ui/consultation/ChartDrawing.h"

#include "app/Catalogue.h"
#include "engine/Module1.h"
#include "ui/Presentation.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <cmath>

namespace ui {
namespace {

// The drawing cursor; every value stored in it is truncated toward zero.
struct Cursor {
  int Left = 0, Top = 0, Width = 0, Height = 0;
};

int Trunc(double v) {
  return static_cast<int>(std::trunc(v));
}

class Surface {
 public:
  Surface(QPainter& g, const QSize& size, QPrinter* printer, ChartLog* log)
      : m_g(g), m_size(size), m_printer(printer), m_log(log) {}

  int W() const { return m_size.width(); }
  int H() const { return m_size.height(); }
  int TH() const { return m_g.fontMetrics().height(); }
  int TextWidth(const QString& t) const { return m_g.fontMetrics().horizontalAdvance(t); }

  void SetColour(const QColor& c) {
    m_colour = c;
    m_g.setPen(c);
  }
  void SetTextSize(int px) {
    QFont f = m_g.font();
    f.setPixelSize(px);
    m_g.setFont(f);
  }
  void SetBold(bool bold) {
    QFont f = m_g.font();
    f.setBold(bold);
    m_g.setFont(f);
  }
  void Fill(const QRect& rect) {
    // Nothing is filled beyond the surface (the printable width on paper).
    const QRect r = rect & QRect(QPoint(0, 0), m_size);
    if (r.isEmpty()) return;
    m_g.fillRect(r, m_colour);
    if (m_log) m_log->fills.push_back({r, m_colour, m_page});
  }

  // Lines of `text` wrapped at `width`; a carriage return breaks the line.
  int Lines(const QString& text, int width) const {
    if (text.isEmpty()) return 0;
    QTextLayout layout;
    Lay(layout, text, width);
    return layout.lineCount();
  }
  int WrappedHeight(const QString& text, int width) const { return Lines(text, width) * TH(); }

  // Draws `text` with the first line's baseline at (x, baseline), wrapped at `width`.
  void Draw(const QString& text, int x, int baseline, int width) {
    if (text.isEmpty()) return;
    QTextLayout layout;
    Lay(layout, text, width);
    layout.draw(&m_g, QPointF(x, baseline - m_g.fontMetrics().ascent()));
    if (m_log) m_log->texts.push_back({text, QPoint(x, baseline), width, m_page, m_g.font().pixelSize()});
  }

  bool Printing() const { return m_printer != nullptr; }
  int PixelSize() const { return m_g.font().pixelSize(); }
  void NewPage() {
    if (!m_printer) return;
    m_printer->newPage();
    ++m_page;
    if (m_log) m_log->pages = m_page + 1;
  }

 private:
  void Lay(QTextLayout& layout, QString text, int width) const {
    text.replace(QChar(13), QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(m_g.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const QFontMetrics fm = m_g.fontMetrics();
    layout.beginLayout();
    int y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(qMax(1, width));
      line.setPosition(QPointF(0, y));
      y += fm.height();
    }
    layout.endLayout();
  }

  QPainter& m_g;
  QSize m_size;
  QPrinter* m_printer;
  ChartLog* m_log;
  QColor m_colour = Qt::black;
  int m_page = 0;
};

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGrey(192, 192, 192);

// Draws the urgent notice from `top` across a surface `W` wide; returns its
// bottom, or 0 when no sign stands.
int DrawUrgentNotice(Surface& g, QPainter& painter, int top, int W) {
  const QString heading = Module1::UrgentNoticeHeading();
  if (heading.isEmpty()) return 0;
  const bool now = Module1::UrgentNow();
  const QString text = Module1::UrgentNoticeText().replace(QLatin1Char('\n'), QChar(13));
  const UrgentColours colours = UrgentNoticeColours(now);
  constexpr int kEdge = 3, kPad = 8;
  const int left = 16, width = W - 32, inner = width - 2 * (kEdge + kPad);

  g.SetTextSize(16);
  g.SetBold(true);
  const int headingH = g.WrappedHeight(heading, inner);
  const int headingAscent = painter.fontMetrics().ascent();
  g.SetTextSize(14);
  g.SetBold(false);
  const int textH = g.WrappedHeight(text, inner);
  const int height = 2 * (kEdge + kPad) + headingH + 4 + textH;

  g.SetColour(colours.edge);
  g.Fill(QRect(left, top, width, height));
  g.SetColour(colours.ground);
  g.Fill(QRect(left + kEdge, top + kEdge, width - 2 * kEdge, height - 2 * kEdge));

  const int x = left + kEdge + kPad;
  int y = top + kEdge + kPad;
  g.SetTextSize(16);
  g.SetBold(true);
  g.SetColour(colours.heading);
  g.Draw(heading, x, y + headingAscent, inner);
  y += headingH + 4;
  g.SetTextSize(14);
  g.SetBold(false);
  g.SetColour(kBlack);
  g.Draw(text, x, y + painter.fontMetrics().ascent(), inner);
  return top + height;
}

}  // namespace

UrgentColours UrgentNoticeColours(bool now) {
  if (now) return {QColor(0xFD, 0xE4, 0xE4), QColor(0xC0, 0x00, 0x00), QColor(0xB0, 0x00, 0x00)};
  return {QColor(0xFF, 0xF1, 0xCC), QColor(0xD9, 0x8C, 0x00), QColor(0x80, 0x4A, 0x00)};
}

void DrawChart(QPainter& painter, const QSize& size, const QString& title, qint64 skipRows, QPrinter* printer,
               ChartLog* log) {
  using Module1::aQuestions;
  Surface g(painter, size, printer, log);
  const int W = g.W();
  const int H = g.H();
  Cursor c{0, 0, W, H};
  g.SetColour(kWhite);
  g.Fill(QRect(c.Left, c.Top, c.Width, c.Height));
  g.SetColour(kBlack);

  const int lineH = g.TH();
  // Every text is laid out as shown: bounded, so that no text of the
  // knowledge base can make drawing or printing the chart work without end.
  const QString heading =
      g.Printing() ? ShownText(title) + QChar(13) + Catalogue::sChartHeader() : Catalogue::sChartHeader();
  g.SetTextSize(16);
  g.SetBold(true);
  const int TH = g.TH();
  if (log) {
    log->lineH = lineH;
    log->th = TH;
  }

  const int tw = g.TextWidth(heading);
  const int headingX = tw > W - 32 ? 16 : Trunc((W - 32 - tw) / 2.0);
  g.Draw(heading, headingX, 2 * TH, W - 32);

  c.Left = 16;
  c.Top = 2 * TH + 20;
  c.Width = W - 30;
  c.Height = Trunc(1.5 * TH);
  // A heading that wraps onto more lines than the usual space holds pushes the
  // chart down, so the names never run into it.
  const int headingBottom = 2 * TH - painter.fontMetrics().ascent() + g.WrappedHeight(heading, W - 32);
  if (headingBottom + 6 > c.Top + 80) c.Top = headingBottom + 6 - 80;

  // While an urgent sign stands, its notice follows the heading, boxed in red
  // (help now) or amber (a doctor today), and the chart starts below it.
  const int noticeBottom = DrawUrgentNotice(g, painter, headingBottom + 10, W);
  if (noticeBottom > 0 && noticeBottom + 10 > c.Top + 80) c.Top = noticeBottom + 10 - 80;
  g.SetTextSize(16);
  g.SetBold(true);

  const int A = Trunc(0.4 * W);
  const int B = Trunc(0.1 * W);
  const qint64 lastColumn = aQuestions.lastColumn();
  const qint64 lastRow = aQuestions.lastRow();

  // The names share one size: the largest at which every name fits its column.
  int namePx = g.PixelSize();
  if (B > 16 && lastRow >= 0) {
    auto allFit = [&] {
      for (qint64 k = 1; k <= lastColumn; ++k)
        if (g.TextWidth(ShownText(aQuestions(0, k))) > B - 8) return false;
      return true;
    };
    while (namePx > 10 && !allFit()) g.SetTextSize(--namePx);
    g.SetTextSize(16);
  }

  // The name row and the score row, from the cursor `c.Top` down; on paper they
  // head every page.
  auto drawHeadRows = [&] {
    g.SetBold(true);
    for (qint64 r = 0; r <= 1 && r <= lastRow; ++r) {
      c.Top += r == 0 ? 80 : 50;
      for (qint64 k = 0; k <= lastColumn; ++k) {
        const QString T = ShownText(aQuestions(r, k));
        if (k == 0) {
          c.Left = 16;
          c.Width = A;
          g.Draw(T, c.Left, c.Top + TH, c.Width);
        } else {
          if (r == 0) g.SetTextSize(namePx);
          const int w = g.TextWidth(T);
          c.Left = A + Trunc(k) * B;
          c.Left = Trunc(c.Left - w / 2.0);
          c.Width = c.Left + w;
          if (r == 0 && !T.isEmpty()) {
            c.Height = TH;
            g.SetColour(kGrey);
            // The band stays within its column, whatever the face.
            const int band = B > 8 ? qMin(w + 6, B - 2) : w + 6;
            g.Fill(QRect(c.Left + TH + w / 2 - band / 2, c.Top, band, 2 * c.Height));
            g.SetColour(kBlack);
          }
          g.Draw(T, c.Left + TH, c.Top + TH, c.Width);
          g.SetTextSize(16);
        }
        if (r == 1 && g.WrappedHeight(T, c.Width) >= 2 * lineH) c.Top += lineH;
      }
      if (r == 0) {
        c.Top -= 38;
        g.SetBold(false);
      }
    }
    g.SetBold(false);
  };
  drawHeadRows();
  g.SetBold(false);

  // The question rows: the first `skipRows` are scrolled away. Grey bands
  // follow the row number, so they stay with their questions.
  bool firstOnPage = true;
  for (qint64 r = 2 + qMax<qint64>(0, skipRows); r <= lastRow; ++r) {
    c.Top += 50;
    const QString question = lastColumn >= 0 ? ShownText(aQuestions(r, 0)) : QString();
    // Question texts start at 16 and end where the first remedy column begins.
    const int questionWidth = A + B - 16;
    const int lines = qMax(1, g.Lines(question, questionWidth));
    const int bandHeight = qMax(Trunc(2.5 * TH), lines * TH + TH / 2);
    if (g.Printing() && !firstOnPage && c.Top + bandHeight + (lines - 1) * lineH > H - 30) {
      // A row that would cross the bottom margin starts the next page, headed by
      // the names and scores again so that the page can be read on its own.
      g.NewPage();
      c.Top = 20 - 80;
      drawHeadRows();
      c.Top += 50;
    }
    firstOnPage = false;
    for (qint64 k = 0; k <= lastColumn; ++k) {
      const QString T = ShownText(aQuestions(r, k));
      if (k == 0) {
        c.Left = 16;
        c.Width = A;
        if (r % 2 == 0 && !T.isEmpty()) {
          c.Width = W - 2 * 16;  // the same margin on both sides
          c.Height = bandHeight;
          g.SetColour(kGrey);
          g.Fill(QRect(c.Left, c.Top, c.Width, c.Height));
          g.SetColour(kBlack);
        }
        g.Draw(T, c.Left, c.Top + TH, questionWidth);
        // Each further line of a wrapped question moves its marks and the
        // later rows down by a line.
        if (lines >= 2) c.Top += (lines - 1) * lineH;
      } else {
        const int w = g.TextWidth(T);
        c.Left = A + Trunc(k) * B;
        c.Left = Trunc(c.Left - w / 2.0);
        c.Width = c.Left + w;
        g.Draw(T, c.Left + TH, c.Top + TH, A + B);
      }
    }
  }
}

}  // namespace ui
