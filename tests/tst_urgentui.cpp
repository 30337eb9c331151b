// Urgent signs in the windows: the advice dialog that a Yes to a sign brings up,
// the notice in the results and on the chart (on screen and printed), and a
// knowledge base without signs that shows none of it.

#include "app/Catalogue.h"
#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "kb/Schema.h"
#include "tests/Fixture.h"
#include "tests/UiTest.h"
#include "ui/HtmlViewer.h"
#include "ui/WidgetsFrontend.h"
#include "ui/consultation/ChartDrawing.h"
#include "ui/consultation/wChart.h"
#include "ui/consultation/wQuestions.h"
#include "ui/consultation/wResults.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <memory>

using Module1::DialogButton;
using ui::Dialogs;
using ui::Windows;

namespace {

// Croup: 1 (Aconite) -> 2, a sign for help now -> 3, a sign for a doctor today
// (its No goes on to 4 as well) -> 4 (Aconite, Belladonna) -> 5 (Belladonna) -> 99.
// Fever: 1 (Belladonna) -> 2, a sign for help now whose question is long enough to
// be shortened in the notice.
const char* const kKb = R"sql(
INSERT INTO Remedies VALUES (1, 'Aconite', 'Aconite', '', '', ''), (2, 'Belladonna', 'Belladonna', '', '', '');
INSERT INTO Conditions VALUES ('Croup', 5), ('Fever', 2);
INSERT INTO Questions VALUES ('Croup', 1, 'Is the cough barking?', 2, 2, 0),
  ('Croup', 2, 'Is breathing hard work?', 1, 3, 0), ('Croup', 3, 'Is there a rash?', 1, 4, 4),
  ('Croup', 4, 'Is it worse at midnight?', 3, 5, 0), ('Croup', 5, 'Is the voice hoarse?', 1, 99, 0),
  ('Fever', 1, 'Is the face hot?', 2, 2, 0),
  ('Fever', 2, 'Is the child floppy, hard to wake, or not interested in anything around them, even a favourite toy?',
   1, 99, 0);
INSERT INTO RemsForAQuestion VALUES ('Croup', 1, 1), ('Croup', 4, 1), ('Croup', 4, 2), ('Croup', 5, 2),
  ('Fever', 1, 2);
)sql";

const char* const kSigns = R"sql(
INSERT INTO UrgentSigns VALUES ('Croup', 2, 'now', 'Hard breathing needs help. Call 112 now.'),
  ('Croup', 3, 'today', 'A rash needs a doctor today.'), ('Fever', 2, 'now', 'A floppy child needs help now.');
)sql";

// The Fever sign's question as the results notice is expected to list it: cut after "even a" and
// ended with a single ellipsis character. "a long question is shortened" compares the listed sign
// against this exact string.
const QString kFloppyShort =
    QStringLiteral("Is the child floppy, hard to wake, or not interested in anything around them, even a\u2026");

// The base script is always used; the urgent-sign table and its rows are appended only when
// withSigns is true. With false, the same questions run with no sign table, and the "without the
// table" rows expect no notice.
QString Sql(bool withSigns) {
  QString sql = QString::fromUtf8(kKb);
  if (withSigns) sql += QString::fromUtf8(kb::kUrgentSignsSql) + QString::fromUtf8(kSigns);
  return sql;
}

// Answers one condition through the engine; the recording frontend says No to
// adding another condition.
void Answer(const QString& condition, const QString& letters) {
  // The list is assigned, not appended to, so answers left over from an earlier condition never
  // carry into this one.
  fixture::Recorder().answers = {DialogButton::Alternate};
  Module1::ChooseCondition(condition);
  Module1::OpenQuestions();
  // QVERIFY in a void helper returns from Answer only. A rejected letter skips the remaining
  // letters, and the calling test goes on with the failure recorded.
  for (const QChar a : letters) {
    Module1::Step step;
    QVERIFY(Module1::AnswerLetter(a, &step));
  }
}

// The colour painted at (x, y) of `control`, in its own coordinates.
QColor PixelAt(QWidget& window, QWidget& control, int x, int y) {
  const QImage shot = window.grab().toImage();
  // grab() returns device pixels, so the logical point is scaled by the ratio. For example, a
  // control at (360, 10) sampled at (1, 40) maps to window (361, 50), which is image pixel (722,
  // 100) at ratio 2.
  const qreal r = shot.devicePixelRatio();
  const QPoint p = control.mapTo(&window, QPoint(x, y));
  return shot.pixelColor(qRound(p.x() * r), qRound(p.y() * r));
}

// The printed chart as pdftotext reads it, white space made single spaces.
QString PrintedChart(wChart& chart) {
  // An empty return means either no pdftotext on the path or a timeout, and chartCarriesTheNotice
  // skips on it.
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) return QString();
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
  // Both answers are queued before Print. If Print uses fewer of them, cleanup's PendingAnswers
  // check fails.
  Dialogs::SetNextAnswer(Dialogs::Answer::Confirm());
  Dialogs::SetNextAnswer(Dialogs::Answer::PrintTo(pdf));
  chart.Print();
  // PELMO_CHART_PDF=file keeps a copy of the printout to look at.
  if (qEnvironmentVariableIsSet("PELMO_CHART_PDF")) QFile::copy(pdf, qEnvironmentVariable("PELMO_CHART_PDF"));
  QProcess p;
  // "-layout" keeps the printed columns in place, and the final "-" sends the text to standard
  // output, which is read below.
  p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  // A run that does not finish within 30 seconds is treated like a missing tool.
  if (!p.waitForFinished(30000)) return QString();
  QString text = QString::fromUtf8(p.readAllStandardOutput());
  // Line breaks and indents also collapse, so a notice wrapped over several printed lines still
  // matches a single-spaced string. For example, "A\n    B" becomes "A B".
  text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
  return text;
}

}  // namespace

// Qt Test runs init before and cleanup after every data row of each test slot.
class TestUrgentUi : public QObject {
  Q_OBJECT
 private slots:
  void init();
  void cleanup();

  void adviceThroughTheSeam_data();
  void adviceThroughTheSeam();
  void resultsNotice_data();
  void resultsNotice();
  void chartCarriesTheNotice_data();
  void chartCarriesTheNotice();

 private:
  // Built anew in each test from Sql(...), and dropped in cleanup before the engine globals are
  // reset.
  std::unique_ptr<fixture::Kb> m_kb;
  // Only adviceThroughTheSeam installs it. cleanup clears the engine's frontend after every row,
  // so no later row sees it.
  ui::WidgetsFrontend m_frontend;
  std::unique_ptr<QWidget> m_keeper;
};

// Every row starts from Dialogs::Reset and fresh engine globals, so counts such as
// Dialogs::Shown().size() == 1 and the score lists assume nothing from an earlier row.
void TestUrgentUi::init() {
  Dialogs::Reset();
  Module1::InitGlobals();
  // Keeps the application open while consultation windows close.
  m_keeper = std::make_unique<QWidget>();
  m_keeper->show();
}

void TestUrgentUi::cleanup() {
  // Checked first, while the windows are still open. A leftover answer means a dialog the test
  // counted on never came up.
  QCOMPARE(Dialogs::PendingAnswers(), 0);
  // The windows close while the keeper still exists, so closing the last consultation window does
  // not end the application.
  uitest::CloseAllWindows();
  m_keeper.reset();
  m_kb.reset();
  // Globals are reset after the knowledge base is released, and the frontend pointer is cleared so
  // the engine holds no pointer to m_frontend past the row.
  Module1::InitGlobals();
  Module1::SetFrontend(nullptr);
}

// In "YY", Yes to question 1 leads to the help-now sign and Yes to it leads to question 3. In
// "YNY", No to question 2 also leads to question 3, the doctor-today sign, and its Yes leads to
// question 4. Only question 1 carries a remedy on either path, so both rows expect Aconite 2 and
// Belladonna 0.
void TestUrgentUi::adviceThroughTheSeam_data() {
  QTest::addColumn<QString>("answers");  // Y(es), N(o) on the question window
  QTest::addColumn<int>("icon");
  QTest::addColumn<QString>("heading");
  QTest::addColumn<QString>("advice");
  QTest::addColumn<QString>("sign");  // the sign's question
  QTest::addColumn<QString>("next");  // the question shown after OK
  QTest::addColumn<QList<qint64>>("scores");
  QTest::newRow("a sign for help now") << "YY" << int(QMessageBox::Warning) << "Get help now"
                                       << "Hard breathing needs help. Call 112 now."
                                       << "Is breathing hard work?"
                                       << "Is there a rash?" << QList<qint64>{2, 0};
  QTest::newRow("a sign for a doctor today") << "YNY" << int(QMessageBox::Information) << "See a doctor today"
                                             << "A rash needs a doctor today."
                                             << "Is there a rash?"
                                             << "Is it worse at midnight?" << QList<qint64>{2, 0};
}

void TestUrgentUi::adviceThroughTheSeam() {
  QFETCH(QString, answers);
  QFETCH(int, icon);
  QFETCH(QString, heading);
  QFETCH(QString, advice);
  QFETCH(QString, sign);
  QFETCH(QString, next);
  QFETCH(QList<qint64>, scores);
  m_kb = std::make_unique<fixture::Kb>(Sql(true));
  Module1::SetFrontend(&m_frontend);
  Module1::ChooseCondition(QStringLiteral("Croup"));
  wQuestions& w = Windows::Show<wQuestions>();
  bool questionsOpenWhenShown = false;
  // Only one answer is queued. The Then callback records whether the question window was still
  // visible at the moment the advice came up.
  Dialogs::SetNextAnswer(
      Dialogs::Answer::Button(DialogButton::Action).Then([&] { questionsOpenWhenShown = w.isVisible(); }));
  // Y clicks BevelButton1; any other letter clicks BevelButton3.
  for (const QChar a : answers) QTest::mouseClick(a == 'Y' ? w.BevelButton1 : w.BevelButton3, Qt::LeftButton);

  QCOMPARE(Dialogs::Shown().size(), 1);
  const Dialogs::Record& shown = Dialogs::Shown()[0];
  QCOMPARE(shown.kind, Dialogs::Kind::Question);
  QCOMPARE(int(shown.question.icon), icon);
  QCOMPARE(shown.question.heading, heading);
  QCOMPARE(shown.question.message, advice);
  QCOMPARE(shown.question.action, QStringLiteral("OK"));
  // The advice box offers only its action button, labelled OK, with neither the alternate nor the
  // cancel button.
  QVERIFY(shown.question.actionVisible);
  QVERIFY(!shown.question.alternateVisible);
  QVERIFY(!shown.question.cancelVisible);
  QVERIFY(questionsOpenWhenShown);
  // After OK the consultation goes on with the sign's Yes branch, the sign scoring nothing.
  QVERIFY(w.isVisible());
  QCOMPARE(Module1::CurrentQuestionText, next);
  QCOMPARE(w.Question->toPlainText(), next);
  // Indices 1 and 2 are the remedy ids given to Aconite and Belladonna in kKb.
  QCOMPARE((QList<qint64>{Module1::RemedyScores[1], Module1::RemedyScores[2]}), scores);
  // The sign answered Yes is recorded once.
  QCOMPARE(Module1::UrgentSigns.size(), qint64(1));

  // Previous goes back to the sign and takes it back, without another dialog.
  QTest::mouseClick(w.BevelButton4, Qt::LeftButton);
  // Previous shows the sign's question again.
  QCOMPARE(w.Question->toPlainText(), sign);
  QCOMPARE(Module1::UrgentSigns.size(), qint64(0));
  QCOMPARE((QList<qint64>{Module1::RemedyScores[1], Module1::RemedyScores[2]}), scores);
  // The count is still one, so going back does not show the advice a second time.
  QCOMPARE(Dialogs::Shown().size(), 1);

  // The box the seam builds for it: the heading above the advice, one OK button.
  std::unique_ptr<QMessageBox> box = Dialogs::QuestionBox(shown.question);
  QCOMPARE(int(box->icon()), icon);
  QCOMPARE(box->text(), heading);
  QCOMPARE(box->informativeText(), advice);
  QCOMPARE(box->buttons().size(), 1);
  QCOMPARE(box->buttons()[0]->text(), QStringLiteral("OK"));
  // Escape maps to the only button, so closing the box with Esc acts as OK.
  QCOMPARE(box->escapeButton(), box->buttons()[0]);
}

void TestUrgentUi::resultsNotice_data() {
  // Each step answers a condition ("Croup=yynnn"; a later one after the results'
  // Add condition) or presses the results' Start Again.
  QTest::addColumn<bool>("withSigns");
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<QString>("level");  // "now", "today" or "" for no notice
  QTest::addColumn<QStringList>("signs");
  const QString breathing = QStringLiteral("Is breathing hard work?");
  const QString rash = QStringLiteral("Is there a rash?");
  QTest::newRow("no sign answered Yes") << true << QStringList{"Croup=ynnnn"} << "" << QStringList();
  QTest::newRow("a sign for help now") << true << QStringList{"Croup=yynnn"} << "now" << QStringList{breathing};
  QTest::newRow("a sign for a doctor today") << true << QStringList{"Croup=ynynn"} << "today" << QStringList{rash};
  QTest::newRow("both: help now leads") << true << QStringList{"Croup=yyynn"} << "now" << QStringList{breathing, rash};
  // Trace of "yypnnnn": Yes to 1, then Yes to the sign at 2, which moves to 3. The p goes back to
  // 2 and takes the sign back. Then n at 2, 3, 4 and 5 ends the condition with no sign recorded.
  QTest::newRow("Previous takes the sign back") << true << QStringList{"Croup=yypnnnn"} << "" << QStringList();
  // The Croup notice (rash, today) must survive Add condition and a Fever pass with No to its
  // sign.
  QTest::newRow("adding a condition keeps it")
      << true << QStringList{"Croup=ynynn", "Fever=yn"} << "today" << QStringList{rash};
  QTest::newRow("a long question is shortened")
      << true << QStringList{"Croup=ynnnn", "Fever=yy"} << "now" << QStringList{kFloppyShort};
  // After Start Again, a Croup pass with no sign answered Yes must show no notice.
  QTest::newRow("Start Again clears it") << true << QStringList{"Croup=yynnn", "Start Again", "Croup=ynnnn"} << ""
                                         << QStringList();
  QTest::newRow("without the table: the same answers show no notice")
      << false << QStringList{"Croup=yyynn"} << "" << QStringList();
}

void TestUrgentUi::resultsNotice() {
  QFETCH(bool, withSigns);
  QFETCH(QStringList, steps);
  QFETCH(QString, level);
  QFETCH(QStringList, signs);
  m_kb = std::make_unique<fixture::Kb>(Sql(withSigns));
  bool first = true;
  for (const QString& step : steps) {
    // The results window opens before every step but the first, and for Start Again. BevelButton1
    // is Start Again and BevelButton3 is Add condition, and either must close the window. Start
    // Again sets first back to true, so the next step answers without opening the results again.
    if (step == QLatin1String("Start Again") || !first) {
      wResults& shown = Windows::Show<wResults>();
      QTest::mouseClick(step == QLatin1String("Start Again") ? shown.BevelButton1 : shown.BevelButton3, Qt::LeftButton);
      QVERIFY(!Windows::Existing<wResults>());
      if (step == QLatin1String("Start Again")) {
        first = true;
        continue;
      }
    }
    // "Croup=ynynn" splits into the condition "Croup" and the letters "ynynn".
    Answer(step.section(QLatin1Char('='), 0, 0), step.section(QLatin1Char('='), 1));
    first = false;
  }
  wResults& w = Windows::Show<wResults>();
  // Handles pending events so the notice's layout and painting settle before geometry and pixels
  // are read.
  QTest::qWait(0);

  // The remedy buttons and the bottom row keep their places whatever the notice does.
  const int rows[5] = {80, 150, 220, 284, 348};
  for (int rank = 1; rank <= 5; ++rank) QCOMPARE(w.RemedyButton(rank)->geometry(), QRect(10, rows[rank - 1], 150, 32));
  QVERIFY(w.bvlRem1->isVisible());
  QCOMPARE(w.bvlRem1->text(), QStringLiteral("Aconite"));
  QCOMPARE(w.BevelButton1->geometry(), QRect(0, 390, 190, 84));

  if (level.isEmpty()) {
    QVERIFY(!w.UrgentNotice->isVisible());
    // With no notice, the viewer starts at y 10 and is 370 tall, so its bottom is 379. The notice
    // case checks that same bottom below.
    QCOMPARE(w.HTMLViewer1->geometry(), QRect(360, 10, 392, 370));
    return;
  }
  const bool now = level == QLatin1String("now");
  const QString heading = now ? Catalogue::UrgentNowHeading() : Catalogue::UrgentTodayHeading();
  QString expected = Catalogue::UrgentNoticeIntro();
  // Each sign gets its own bullet line between the intro and the advice. The accessible
  // description leaves the heading out, since the accessible name carries it.
  for (const QString& s : signs) expected += QStringLiteral("\n\u2022 ") + s;
  expected += QLatin1Char('\n') + (now ? Catalogue::UrgentNoticeNow() : Catalogue::UrgentNoticeToday());

  QVERIFY(w.UrgentNotice->isVisible());
  QCOMPARE(w.UrgentNotice->toPlainText(), heading + QLatin1Char('\n') + expected);
  QCOMPARE(w.UrgentNotice->accessibleName(), heading);
  QCOMPARE(w.UrgentNotice->accessibleDescription(), expected);
  // TabFocus lets keyboard users reach the notice.
  QVERIFY(w.UrgentNotice->focusPolicy() & Qt::TabFocus);

  // Above the instructions, which keep the rest of their place; all of the text shows.
  const QRect notice = w.UrgentNotice->geometry();
  const QRect viewer = w.HTMLViewer1->geometry();
  QCOMPARE(notice.topLeft(), QPoint(360, 10));
  QCOMPARE(notice.width(), 392);
  QVERIFY(!notice.intersects(viewer));
  QCOMPARE(viewer.left(), 360);
  QVERIFY(viewer.top() > notice.bottom());
  QCOMPARE(viewer.bottom(), 379);
  QVERIFY2(viewer.height() >= 120, qPrintable(QString::number(viewer.height())));
  // No scroll bar shows, so the notice is tall enough for all of its text.
  QVERIFY(!w.UrgentNotice->verticalScrollBar()->isVisible());
  for (int rank = 1; rank <= 5; ++rank) QVERIFY(!notice.intersects(w.RemedyButton(rank)->geometry()));

  // Its edge is red for help now, amber for a doctor today.
  const ui::UrgentColours colours = ui::UrgentNoticeColours(now);
  // x = 1 samples the left edge. The point 6 pixels in from the bottom-right corner samples the
  // ground inside that edge.
  QVERIFY(uitest::Near(PixelAt(w, *w.UrgentNotice, 1, notice.height() / 2), colours.edge));
  QVERIFY(uitest::Near(PixelAt(w, *w.UrgentNotice, notice.width() - 6, notice.height() - 6), colours.ground));
}

void TestUrgentUi::chartCarriesTheNotice_data() {
  QTest::addColumn<bool>("withSigns");
  QTest::addColumn<QString>("answers");  // Croup's
  QTest::addColumn<QString>("level");
  QTest::addColumn<QStringList>("signs");
  QTest::newRow("a sign for help now") << true << "yyynn"
                                       << "now" << QStringList{"Is breathing hard work?", "Is there a rash?"};
  QTest::newRow("a sign for a doctor today") << true << "ynynn"
                                             << "today" << QStringList{"Is there a rash?"};
  // "ynnyn" answers No to both signs, so no notice is expected even with the table present.
  QTest::newRow("no sign answered Yes") << true << "ynnyn"
                                        << "" << QStringList();
  QTest::newRow("without the table") << false << "yyynn"
                                     << "" << QStringList();
}

void TestUrgentUi::chartCarriesTheNotice() {
  QFETCH(bool, withSigns);
  QFETCH(QString, answers);
  QFETCH(QString, level);
  QFETCH(QStringList, signs);
  m_kb = std::make_unique<fixture::Kb>(Sql(withSigns));
  Answer(QStringLiteral("Croup"), answers);
  // As the results window ranks the remedies before its Chart button builds the table.
  Module1::GetBestRemedy();
  Module1::BuildChartTable();
  const bool now = level == QLatin1String("now");
  const QString heading = level.isEmpty() ? QString()
                          : now           ? Catalogue::UrgentNowHeading()
                                          : Catalogue::UrgentTodayHeading();
  // The advice is chosen even when level is empty, but it is only read once a heading exists.
  const QString advice = now ? Catalogue::UrgentNoticeNow() : Catalogue::UrgentNoticeToday();

  // On screen: the notice follows the heading in its colours, and the remedies' names
  // stand below it.
  {
    QImage image(QSize(730, 560), QImage::Format_RGB32);
    QPainter g(&image);
    ui::ChartLog log;
    // Drawn into a fixed 730 × 560 image with a ChartLog, which records the texts and fills that
    // the checks below read.
    ui::DrawChart(g, image.size(), QString(), 0, nullptr, &log);
    g.end();
    const ui::ChartLog::Text* noticeHeading = nullptr;
    const ui::ChartLog::Text* name = nullptr;
    const ui::ChartLog::Text* chartHeading = nullptr;
    for (const auto& t : log.texts) {
      if (!heading.isEmpty() && t.text == heading) noticeHeading = &t;
      // Only the first "Aconite" is kept, and it is taken as the top of the remedy names.
      if (t.text == QLatin1String("Aconite") && !name) name = &t;
      if (t.text == Catalogue::sChartHeader()) chartHeading = &t;
    }
    QVERIFY(name && chartHeading);
    if (heading.isEmpty()) {
      for (const auto& f : log.fills) {
        QVERIFY(f.colour != ui::UrgentNoticeColours(true).edge);
        QVERIFY(f.colour != ui::UrgentNoticeColours(false).edge);
      }
    } else {
      QVERIFY(noticeHeading);
      QVERIFY(noticeHeading->at.y() > chartHeading->at.y());
      const ui::UrgentColours colours = ui::UrgentNoticeColours(now);
      QRect box;
      // The last fill in the edge colour is taken as the notice box.
      for (const auto& f : log.fills)
        if (f.colour == colours.edge) box = f.rect;
      QVERIFY(box.contains(noticeHeading->at));
      // The name's y less log.th must fall below the box's bottom edge.
      QVERIFY2(name->at.y() - log.th > box.bottom(), "the names run into the notice");
      // One pixel in from the box's left side, at its vertical centre.
      QVERIFY(uitest::Near(image.pixelColor(box.left() + 1, box.center().y()), colours.edge));
    }
  }

  // Printed: the same notice between the heading and the evidence.
  wChart& chart = Windows::Show<wChart>();
  chart.setWindowTitle(QStringLiteral("Chart: Croup"));
  const QString text = PrintedChart(chart);
  // Skips both when pdftotext is missing and when it timed out, since PrintedChart returns empty
  // in both cases.
  if (text.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
  QVERIFY2(text.contains(QStringLiteral("Is the cough barking?")), qPrintable(text));
  QVERIFY(text.contains(QStringLiteral("Aconite")));
  if (heading.isEmpty()) {
    QVERIFY2(!text.contains(Catalogue::UrgentNoticeIntro()), qPrintable(text));
    QVERIFY(!text.contains(Catalogue::UrgentNowHeading()));
    QVERIFY(!text.contains(Catalogue::UrgentTodayHeading()));
    return;
  }
  // Single spaces match PrintedChart's collapsed white space, and each bullet sits between spaces.
  QString expected = heading + QLatin1Char(' ') + Catalogue::UrgentNoticeIntro();
  for (const QString& s : signs) expected += QStringLiteral(" \u2022 ") + s;
  expected += QLatin1Char(' ') + advice;
  QVERIFY2(text.contains(expected), qPrintable(text));
  QVERIFY(text.indexOf(Catalogue::sChartHeader()) < text.indexOf(heading));
  // The contains check above guarantees that indexOf(expected) is not -1, so the notice must end
  // before the first "Aconite".
  QVERIFY(text.indexOf(expected) + expected.size() <= text.indexOf(QStringLiteral("Aconite")));
}

PELMO_UI_TEST_MAIN(TestUrgentUi)
#include "tst_urgentui.moc"
