// The evidence chart: its layout, scrolling, the window and printing.

#include "app/Catalogue.h"
#include "engine/Module1.h"
#include "tests/Fixture.h"
#include "tests/UiTest.h"
#include "ui/consultation/ChartDrawing.h"
#include "ui/consultation/wChart.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

using Module1::aQuestions;
using ui::ChartLog;
using ui::Dialogs;
using ui::Windows;

namespace {

// Fills aQuestions as the builder leaves it: names, scores, then one row per
// question with a mark under each named remedy.
void SetTable(const QStringList& names, const QStringList& scores, const QList<QStringList>& rows) {
  aQuestions.resize(2 + rows.size(), 6);
  for (int k = 0; k < names.size(); ++k) {
    aQuestions(0, k + 1) = names[k];
    aQuestions(1, k + 1) = scores[k];
  }
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size(); ++c) aQuestions(2 + r, c) = rows[r][c];
}

QFont ChartTestFont() {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPixelSize(12);
  return f;
}

ChartLog Draw(const QSize& size, qint64 skip) {
  QImage image(size, QImage::Format_RGB32);
  QPainter g(&image);
  g.setFont(ChartTestFont());
  ChartLog log;
  ui::DrawChart(g, size, QString(), skip, nullptr, &log);
  return log;
}

// The drawn texts equal to `text`, in drawing order.
QList<ChartLog::Text> Find(const ChartLog& log, const QString& text) {
  QList<ChartLog::Text> found;
  for (const auto& t : log.texts)
    if (t.text == text) found << t;
  return found;
}

int MarkWidth(const QString& mark) {
  QFont f = ChartTestFont();
  f.setPixelSize(16);
  return QFontMetrics(f).horizontalAdvance(mark);
}

}  // namespace

class TestChart : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void workedExampleLayout_data();
  void workedExampleLayout();
  void headingPlacement_data();
  void headingPlacement();
  void scrolledToTheEndShowsOnlyTheHeadRows();
  void scrollingMovesRowsAndKeepsBands();
  void wrappedQuestionMovesLaterRowsDown();
  void leftOverRowHasNoBand();
  void longNamesStayInTheirColumns();

  void chartButtonShowsTheChartOverTheResults();
  void scrollingByKeysAndWheelStaysInRange();
  void printingWritesEveryQuestionOnSeveralPages();
  void cancelledPageSetupPrintsNothing();
  void namesShareOneSize_data();
  void namesShareOneSize();
  void printedPagesRepeatTheHeadRows();
  void unopenablePrinterGivesAMessage();
};

void TestChart::init() {
  Module1::InitGlobals();
  Dialogs::Reset();
}

void TestChart::cleanup() {
  uitest::CloseAllWindows();
  QCOMPARE(Dialogs::PendingAnswers(), 0);
}

void TestChart::workedExampleLayout_data() {
  QTest::addColumn<int>("width");
  QTest::newRow("design width 730") << 730;
  QTest::newRow("widened to 1000") << 1000;
}

void TestChart::workedExampleLayout() {
  QFETCH(int, width);
  SetTable({"Alpha", "Beta", "Gamma"}, {"9", "6", "2"},
           {{"Q1", "Y", "-", "Y", "", ""}, {"Q2", "-", "Y", "-", "", ""}, {"Q3", "-", "-", "-", "", ""}});
  const ChartLog log = Draw(QSize(width, 560), 0);
  const int A = static_cast<int>(0.4 * width), B = static_cast<int>(0.1 * width);
  const int TH = log.th;
  const int T0 = 2 * TH + 20;

  // Names on the row whose top is T0 + 80, scores 12 lower, questions from T0 + 142, 50 apart.
  QCOMPARE(Find(log, "Alpha").value(0).at.y(), T0 + 80 + TH);
  QCOMPARE(Find(log, "9").value(0).at.y(), T0 + 92 + TH);
  QCOMPARE(Find(log, "Q1").value(0).at, QPoint(16, T0 + 142 + TH));
  QCOMPARE(Find(log, "Q2").value(0).at, QPoint(16, T0 + 192 + TH));
  QCOMPARE(Find(log, "Q3").value(0).at, QPoint(16, T0 + 242 + TH));
  QCOMPARE(Find(log, "Q1").value(0).wrapWidth, A + B - 16);

  // Marks centred on A + k × B, drawn TH to the right.
  const QList<ChartLog::Text> ys = Find(log, "Y");
  QCOMPARE(ys.size(), 3);
  const int yw = MarkWidth("Y");
  QCOMPARE(ys[0].at, QPoint(static_cast<int>(A + 1 * B - yw / 2.0) + TH, T0 + 142 + TH));  // Q1, Alpha
  QCOMPARE(ys[1].at, QPoint(static_cast<int>(A + 3 * B - yw / 2.0) + TH, T0 + 142 + TH));  // Q1, Gamma
  QCOMPARE(ys[2].at, QPoint(static_cast<int>(A + 2 * B - yw / 2.0) + TH, T0 + 192 + TH));  // Q2, Beta
  QCOMPARE(Find(log, "-").size(), 6);

  // Grey bands: one behind each name, and under the even question rows only.
  int nameBands = 0, rowBands = 0;
  for (const auto& f : log.fills) {
    if (f.colour != QColor(192, 192, 192)) continue;
    if (f.rect.top() == T0 + 80) ++nameBands;
    if (f.rect.top() == T0 + 142 || f.rect.top() == T0 + 242) ++rowBands;
    QVERIFY2(f.rect.top() != T0 + 192, "odd question rows have no band");
  }
  QCOMPARE(nameBands, 3);
  QCOMPARE(rowBands, 2);
}

void TestChart::headingPlacement_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<bool>("wide");
  QTest::newRow("narrower than the heading: from x = 16") << 730 << false;
  QTest::newRow("wider than the heading: centred") << 4000 << true;
}

void TestChart::headingPlacement() {
  QFETCH(int, width);
  QFETCH(bool, wide);
  SetTable({"Alpha"}, {"3"}, {});
  const ChartLog log = Draw(QSize(width, 560), 0);
  const QList<ChartLog::Text> heading = Find(log, Catalogue::sChartHeader());
  QCOMPARE(heading.size(), 1);
  QFont f = ChartTestFont();
  f.setPixelSize(16);
  f.setBold(true);
  const int tw = QFontMetrics(f).horizontalAdvance(Catalogue::sChartHeader());
  QCOMPARE(tw > width - 32, !wide);
  QCOMPARE(heading[0].at.x(), wide ? (width - 32 - tw) / 2 : 16);
  QCOMPARE(heading[0].at.y(), 2 * log.th);
  QCOMPARE(heading[0].wrapWidth, width - 32);
}

void TestChart::scrolledToTheEndShowsOnlyTheHeadRows() {
  SetTable({"Alpha", "Beta"}, {"4", "2"}, {{"Q1", "Y", "-"}, {"Q2", "-", "Y"}, {"Q3", "Y", "Y"}});
  const ChartLog log = Draw(QSize(730, 560), 3);
  QCOMPARE(Find(log, "Alpha").size(), 1);
  QCOMPARE(Find(log, "2").size(), 1);
  for (const QString q : {"Q1", "Q2", "Q3", "Y", "-"}) QVERIFY2(Find(log, q).isEmpty(), qPrintable(q));
}

void TestChart::scrollingMovesRowsAndKeepsBands() {
  SetTable({"Alpha"}, {"4"}, {{"Q1", "Y"}, {"Q2", "-"}, {"Q3", "Y"}, {"Q4", "-"}});
  const ChartLog top = Draw(QSize(730, 560), 0);
  const ChartLog down = Draw(QSize(730, 560), 1);
  const int T0 = 2 * top.th + 20;
  // One step moves every row up by 50; the head rows stay.
  QCOMPARE(Find(down, "Q2").value(0).at.y(), Find(top, "Q2").value(0).at.y() - 50);
  QCOMPARE(Find(down, "Q4").value(0).at.y(), Find(top, "Q4").value(0).at.y() - 50);
  QCOMPARE(Find(down, "Alpha").value(0).at, Find(top, "Alpha").value(0).at);
  QVERIFY(Find(down, "Q1").isEmpty());
  // Rows 2 and 4 of the table (Q1, Q3) carry the bands: after one step Q3 is the
  // second row shown, with its band.
  QList<int> bandTops;
  for (const auto& f : down.fills)
    if (f.colour == QColor(192, 192, 192) && f.rect.top() > T0 + 100) bandTops << f.rect.top();
  QCOMPARE(bandTops, QList<int>{T0 + 192});
}

void TestChart::wrappedQuestionMovesLaterRowsDown() {
  const QString longQuestion = QStringLiteral("Is the pain worse from the slightest movement, so that they lie still?");
  SetTable({"Alpha"}, {"4"}, {{"Q1", "Y"}, {longQuestion, "-"}, {"Q3", "Y"}});
  const ChartLog log = Draw(QSize(730, 560), 0);
  const int T0 = 2 * log.th + 20;
  QFont f = ChartTestFont();
  f.setPixelSize(16);
  f.setBold(true);
  const int A = 292, B = 73;
  f.setBold(false);
  QVERIFY2(QFontMetrics(f).horizontalAdvance(longQuestion) > A + B - 16, "the question must wrap at the test width");
  QVERIFY(QFontMetrics(f).horizontalAdvance(longQuestion) < 2 * (A + B - 16) - 60);
  // Two lines: the row's own mark and every later row move down by lineH.
  QCOMPARE(Find(log, longQuestion).value(0).at.y(), T0 + 192 + log.th);
  QCOMPARE(Find(log, "-").value(0).at.y(), T0 + 192 + log.lineH + log.th);
  QCOMPARE(Find(log, "Q3").value(0).at.y(), T0 + 242 + log.lineH + log.th);
}

void TestChart::leftOverRowHasNoBand() {
  // The third question row is an even row of the table, left over with no text.
  SetTable({"Alpha", "Beta"}, {"4", "2"}, {{"Q1", "Y", "Y"}, {"Q2", "Y", "Y"}, {"", "-", "-"}});
  const ChartLog log = Draw(QSize(730, 560), 0);
  const int T0 = 2 * log.th + 20;
  for (const auto& f : log.fills) QVERIFY(!(f.colour == QColor(192, 192, 192) && f.rect.top() == T0 + 242));
  QCOMPARE(Find(log, "-").size(), 2);
  QCOMPARE(Find(log, "-").value(0).at.y(), T0 + 242 + log.th);
}

void TestChart::longNamesStayInTheirColumns() {
  SetTable({"Staphysagria", "Belladonna", "Chamomilla", "Pulsatilla", "Nux Vomica"}, {"9", "8", "7", "6", "5"}, {});
  const ChartLog log = Draw(QSize(730, 560), 0);
  QList<QRect> bands;
  for (const auto& f : log.fills)
    if (f.colour == QColor(192, 192, 192)) bands << f.rect;
  QCOMPARE(bands.size(), 5);
  for (int i = 0; i + 1 < bands.size(); ++i) QVERIFY2(bands[i].right() < bands[i + 1].left(), "bands overlap");
}

void TestChart::chartButtonShowsTheChartOverTheResults() {
  fixture::Kb kb(
      QStringLiteral("INSERT INTO Remedies VALUES (1, 'Arnica', '', '', '', ''), (2, 'Bryonia', '', '', '', '');"
                     "INSERT INTO RemsForAQuestion VALUES ('C', 1, 1), ('C', 2, 2);"));
  Module1::SelConditions = QStringLiteral("Common Cold; Cough");
  Module1::BestRem[0] = 1;
  Module1::BestRem[1] = 2;
  Module1::BestRemScore[0] = 5;
  Module1::BestRemScore[1] = 2;
  for (const QString q : {"Sneezing?", "Chilly?", "Thirsty?"}) {
    auto rec = std::make_shared<Module1::tQuestion>();
    rec->sQuestion = q;
    rec->Remedy.append(1);
    Module1::QValues.append(rec);
  }
  QWidget results;
  results.show();
  bool checked = false;
  QTimer::singleShot(0, [&] {
    wChart* chart = Windows::Existing<wChart>();
    QVERIFY(chart && chart->isVisible());
    QCOMPARE(chart->windowTitle(), QStringLiteral("Chart: Common Cold; Cough"));
    QCOMPARE(chart->ScrollBar1->maximum(), 3);
    QCOMPARE(chart->ScrollBar1->value(), 0);
    QCOMPARE(chart->windowModality(), Qt::WindowModal);
    QCOMPARE(chart->size(), QSize(750, 600));
    QCOMPARE(chart->Canvas1->geometry(), QRect(0, 20, 730, 560));
    QCOMPARE(chart->BevelButton1->text(), QStringLiteral("Print"));
    checked = true;
    Windows::Close<wChart>();
  });
  uitest::Watchdog watchdog("chart sheet");
  ui::ShowEvidenceChart(results);
  QVERIFY(checked);
  QCOMPARE(aQuestions(2, 0), QStringLiteral("Sneezing?"));
  QVERIFY(!Windows::Existing<wChart>());
}

void TestChart::scrollingByKeysAndWheelStaysInRange() {
  SetTable({"Alpha"}, {"4"}, {{"Q1", "Y"}, {"Q2", "-"}, {"Q3", "Y"}});
  wChart& chart = Windows::Show<wChart>();
  chart.ScrollBar1->setMaximum(3);
  QScrollBar* bar = chart.ScrollBar1;
  for (int i = 0; i < 5; ++i) QTest::keyClick(&chart, Qt::Key_Down);
  QCOMPARE(bar->value(), 3);
  QTest::keyClick(&chart, Qt::Key_Up);
  QCOMPARE(bar->value(), 2);
  auto wheel = [&](QWidget* target, int notches) {
    QWheelEvent e(QPointF(10, 10), target->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120 * notches),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &e);
  };
  wheel(chart.Canvas1, -1);  // towards the user: one row further
  QCOMPARE(bar->value(), 3);
  wheel(chart.Canvas1, 4);
  QCOMPARE(bar->value(), 0);
  wheel(bar, -2);  // the bar moves by the same rule
  QCOMPARE(bar->value(), 2);
  wheel(bar, -9);
  QCOMPARE(bar->value(), 3);
}

void TestChart::printingWritesEveryQuestionOnSeveralPages() {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
  QStringList questions;
  QList<QStringList> rows;
  for (int i = 1; i <= 30; ++i) {
    questions << QStringLiteral("Question number %1 about a symptom of the complaint?").arg(i);
    rows << QStringList{questions.last(), i % 2 ? "Y" : "-", i % 3 ? "-" : "Y"};
  }
  SetTable({"Arnica", "Bryonia"}, {"12", "7"}, rows);
  wChart& chart = Windows::Show<wChart>();
  chart.setWindowTitle(QStringLiteral("Chart: Bruises and Injuries"));
  chart.ScrollBar1->setMaximum(30);
  chart.ScrollBar1->setValue(5);
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
  Dialogs::SetNextAnswer(Dialogs::Answer::Confirm());
  Dialogs::SetNextAnswer(Dialogs::Answer::PrintTo(pdf));
  QApplication::setActiveWindow(&chart);
  QVERIFY(QTest::qWaitForWindowActive(&chart));
  QTest::keyClick(&chart, Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(chart.ScrollBar1->value(), 0);

  // PELMO_CHART_PDF=file keeps a copy of the printout to look at.
  if (qEnvironmentVariableIsSet("PELMO_CHART_PDF")) QFile::copy(pdf, qEnvironmentVariable("PELMO_CHART_PDF"));
  QProcess p;
  p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  QVERIFY(p.waitForFinished(30000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  const QStringList pages = text.split(QChar('\f'), Qt::SkipEmptyParts);
  QVERIFY2(pages.size() >= 2, qPrintable(QStringLiteral("%1 pages").arg(pages.size())));
  QCOMPARE(text.trimmed().section(QChar('\n'), 0, 0).trimmed(), QStringLiteral("Chart: Bruises and Injuries"));
  QString flat = text;
  flat.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
  for (const QString& q : questions) QVERIFY2(flat.contains(q), qPrintable(q));
  QVERIFY(flat.contains(QStringLiteral("Arnica")));
}

void TestChart::cancelledPageSetupPrintsNothing() {
  SetTable({"Arnica"}, {"3"}, {{"Q1", "Y"}});
  wChart& chart = Windows::Show<wChart>();
  Dialogs::SetNextAnswer(Dialogs::Answer::Confirm(false));
  chart.BevelButton1->click();
  QCOMPARE(Dialogs::Shown().size(), 1);
  QCOMPARE(Dialogs::Shown()[0].kind, Dialogs::Kind::PageSetup);
}

void TestChart::namesShareOneSize_data() {
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<int>("width");
  QTest::addColumn<bool>("full");  // all at the chart's own 16
  QTest::newRow("short names") << QStringList{"Apis", "Hepar", "Ruta", "Sepia", "Nux"} << 730 << true;
  QTest::newRow("one long name") << QStringList{"Apis", "Staphysagria", "Ruta", "Sepia", "Nux"} << 730 << false;
  QTest::newRow("long names") << QStringList{"Staphysagria", "Belladonna", "Chamomilla", "Pulsatilla", "Nux Vomica"}
                              << 730 << false;
  QTest::newRow("widened") << QStringList{"Apis", "Staphysagria", "Ruta", "Sepia", "Nux"} << 1800 << true;
}

void TestChart::namesShareOneSize() {
  QFETCH(QStringList, names);
  QFETCH(int, width);
  QFETCH(bool, full);
  SetTable(names, {"9", "8", "7", "6", "5"}, {{"Q1", "Y", "-", "Y", "-", "Y"}});
  const ChartLog log = Draw(QSize(width, 560), 0);
  QSet<int> sizes;
  for (const QString& n : names) {
    const QList<ChartLog::Text> found = Find(log, n);
    QCOMPARE(found.size(), 1);
    sizes << found[0].pixelSize;
    // At that size the name fits its column.
    QFont f = ChartTestFont();
    f.setPixelSize(found[0].pixelSize);
    f.setBold(true);
    QVERIFY2(QFontMetrics(f).horizontalAdvance(n) <= static_cast<int>(0.1 * width) - 8 || found[0].pixelSize == 10,
             qPrintable(n));
  }
  QCOMPARE(sizes.size(), 1);
  QCOMPARE(*sizes.begin() == 16, full);
  // The largest such size: one pixel more and some name would not fit.
  if (!full) {
    QFont f = ChartTestFont();
    f.setPixelSize(*sizes.begin() + 1);
    f.setBold(true);
    bool oneTooWide = false;
    for (const QString& n : names)
      oneTooWide = oneTooWide || QFontMetrics(f).horizontalAdvance(n) > static_cast<int>(0.1 * width) - 8;
    QVERIFY(oneTooWide);
  }
  // The scores and marks keep the chart's own size.
  QCOMPARE(Find(log, "9").value(0).pixelSize, 16);
}

void TestChart::printedPagesRepeatTheHeadRows() {
  QList<QStringList> rows;
  for (int i = 1; i <= 40; ++i)
    rows << QStringList{QStringLiteral("Question %1?").arg(i), i % 2 ? "Y" : "-", i % 3 ? "-" : "Y"};
  SetTable({"Arnica", "Bryonia"}, {"12", "7"}, rows);
  QTemporaryDir dir;
  QPrinter printer(QPrinter::ScreenResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath(QStringLiteral("chart.pdf")));
  QPainter g;
  QVERIFY(g.begin(&printer));
  g.setFont(ChartTestFont());
  const QSize page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  ChartLog log;
  ui::DrawChart(g, page, QStringLiteral("Chart: Bruises"), 0, &printer, &log);
  g.end();
  QVERIFY2(log.pages >= 2, "the rows must need a second page");
  for (int p = 0; p < log.pages; ++p) {
    // Each page shows the names over their scores, above its first question.
    QMap<QString, ChartLog::Text> head;
    int firstQuestion = INT_MAX;
    for (const auto& t : log.texts) {
      if (t.page != p) continue;
      if (!head.contains(t.text)) head[t.text] = t;
      if (t.text.startsWith(QLatin1String("Question"))) firstQuestion = qMin(firstQuestion, t.at.y());
    }
    for (const char* n : {"Arnica", "Bryonia", "12", "7"})
      QVERIFY2(head.contains(n) && head[n].at.y() < firstQuestion,
               qPrintable(QStringLiteral("page %1 lacks %2 above its questions").arg(p + 1).arg(n)));
    QVERIFY(head["Arnica"].at.y() < head["12"].at.y());
    QVERIFY2(firstQuestion < page.height(), qPrintable(QStringLiteral("page %1 has no question").arg(p + 1)));
  }
  // Every grey band lies within the printable width.
  for (const auto& f : log.fills)
    if (f.colour == QColor(192, 192, 192)) QVERIFY2(f.rect.left() >= 0 && f.rect.right() < page.width(), "band");
}

void TestChart::unopenablePrinterGivesAMessage() {
  SetTable({"Arnica"}, {"3"}, {{"Q1", "Y"}});
  wChart& chart = Windows::Show<wChart>();
  Dialogs::SetNextAnswer(Dialogs::Answer::Confirm());
  Dialogs::SetNextAnswer(Dialogs::Answer::PrintTo(QStringLiteral("/nonexistent-folder/for/the/chart.pdf")));
  Dialogs::SetNextAnswer(Dialogs::Answer::Ok());
  chart.BevelButton1->click();
  QCOMPARE(Dialogs::Shown().size(), 3);
  QCOMPARE(Dialogs::Shown()[2].kind, Dialogs::Kind::Message);
  QCOMPARE(Dialogs::Shown()[2].text, Catalogue::PrinterNotOpened());
  QCOMPARE(Dialogs::PendingAnswers(), 0);
}

PELMO_UI_TEST_MAIN(TestChart)
#include "tst_chart.moc"
