// The evidence chart's table of texts.

#include "engine/Module1.h"
#include "tests/Fixture.h"

#include <QtTest>

using namespace Module1;

namespace {

// Remedies 1..12; 12 Alpha, 7 Beta, 3 Gamma, 5 Delta, 9 Lonely (no question
// links it, so the join of links and remedies never returns it).
const char* const kChartKb = R"sql(
INSERT INTO Remedies VALUES (1, 'R1', '', '', '', ''), (2, 'R2', '', '', '', ''), (3, 'Gamma', '', '', '', ''),
  (4, 'R4', '', '', '', ''), (5, 'Delta', '', '', '', ''), (6, 'R6', '', '', '', ''), (7, 'Beta', '', '', '', ''),
  (8, 'R8', '', '', '', ''), (9, 'Lonely', '', '', '', ''), (10, 'R10', '', '', '', ''), (11, 'R11', '', '', '', ''),
  (12, 'Alpha', '', '', '', '');
INSERT INTO RemsForAQuestion VALUES ('C', 1, 12), ('C', 1, 3), ('C', 2, 7), ('C', 3, 5);
)sql";

void SetBest(QList<qint64> nums, QList<qint64> scores) {
  for (int k = 0; k < 5; ++k) {
    BestRem[k] = nums[k];
    BestRemScore[k] = scores[k];
  }
}

void AddRecord(const QString& text, std::vector<qint64> remedies) {
  auto q = std::make_shared<tQuestion>();
  q->sQuestion = text;
  for (qint64 r : remedies) q->Remedy.append(r);
  QValues.append(q);
}

QStringList Row(qint64 r) {
  QStringList cells;
  for (qint64 c = 0; c <= aQuestions.lastColumn(); ++c) cells << aQuestions(r, c);
  return cells;
}

}  // namespace

class TestChartBuilder : public QObject {
  Q_OBJECT
 private slots:
  void workedExample();
  void noEvidence();
  void lettersCaseShareARow();
  void remedyTwiceOrTwoConditionsGiveOneMark();
  void remedyWithoutLinksHasAnEmptyColumn();
  void questionWithoutLinkedRemedies();
  void tableAsText();
};

void TestChartBuilder::workedExample() {
  fixture::Kb kb(QString::fromUtf8(kChartKb));
  SetBest({12, 7, 3, 0, 0}, {9, 6, 2, 0, 0});
  AddRecord("Q1", {12, 3});
  AddRecord("Q2", {7});
  AddRecord("Q3", {5});
  QCOMPARE(BuildChartTable(), 3);
  QCOMPARE(aQuestions.rowCount(), 5);
  QCOMPARE(aQuestions.columnCount(), 6);
  QCOMPARE(Row(0), (QStringList{"", "Alpha", "Beta", "Gamma", "", ""}));
  QCOMPARE(Row(1), (QStringList{"", "9", "6", "2", "", ""}));
  QCOMPARE(Row(2), (QStringList{"Q1", "Y", "-", "Y", "", ""}));
  QCOMPARE(Row(3), (QStringList{"Q2", "-", "Y", "-", "", ""}));
  QCOMPARE(Row(4), (QStringList{"Q3", "-", "-", "-", "", ""}));
}

void TestChartBuilder::noEvidence() {
  fixture::Kb kb(QString::fromUtf8(kChartKb));
  SetBest({0, 0, 0, 0, 0}, {0, 0, 0, 0, 0});
  QCOMPARE(BuildChartTable(), 0);
  QCOMPARE(aQuestions.rowCount(), 2);
  QCOMPARE(Row(0), QStringList(6, QString()));
  QCOMPARE(Row(1), QStringList(6, QString()));
}

void TestChartBuilder::lettersCaseShareARow() {
  fixture::Kb kb(QString::fromUtf8(kChartKb));
  SetBest({12, 7, 0, 0, 0}, {4, 2, 0, 0, 0});
  AddRecord("Is it worse at night?", {12});
  AddRecord("IS IT WORSE AT NIGHT?", {7});
  QCOMPARE(BuildChartTable(), 2);
  QCOMPARE(Row(2), (QStringList{"IS IT WORSE AT NIGHT?", "Y", "Y", "", "", ""}));
  // The row left over has no text and "-" under each named remedy.
  QCOMPARE(Row(3), (QStringList{"", "-", "-", "", "", ""}));
}

void TestChartBuilder::remedyTwiceOrTwoConditionsGiveOneMark() {
  fixture::Kb kb(QString::fromUtf8(kChartKb));
  SetBest({3, 0, 0, 0, 0}, {6, 0, 0, 0, 0});
  AddRecord("Chilly?", {3, 3});
  AddRecord("Chilly?", {3});
  BuildChartTable();
  QCOMPARE(Row(2), (QStringList{"Chilly?", "Y", "", "", "", ""}));
  QCOMPARE(Row(3), (QStringList{"", "-", "", "", "", ""}));
}

void TestChartBuilder::remedyWithoutLinksHasAnEmptyColumn() {
  fixture::Kb kb(QString::fromUtf8(kChartKb));
  SetBest({9, 12, 0, 0, 0}, {5, 3, 0, 0, 0});
  AddRecord("Q", {9, 12});
  BuildChartTable();
  QCOMPARE(Row(0), (QStringList{"", "", "Alpha", "", "", ""}));
  QCOMPARE(Row(1), (QStringList{"", "", "3", "", "", ""}));
  QCOMPARE(Row(2), (QStringList{"Q", "", "Y", "", "", ""}));
}

void TestChartBuilder::questionWithoutLinkedRemedies() {
  fixture::Kb kb(QString::fromUtf8(kChartKb));
  SetBest({12, 0, 0, 0, 0}, {2, 0, 0, 0, 0});
  AddRecord("Linked to nothing", {0});
  AddRecord("For Alpha", {12});
  BuildChartTable();
  // The 0 matches the empty places, whose columns have no name: nothing shows.
  QCOMPARE(Row(2), (QStringList{"Linked to nothing", "-", "", "", "", ""}));
  QCOMPARE(Row(3), (QStringList{"For Alpha", "Y", "", "", "", ""}));
}

void TestChartBuilder::tableAsText() {
  // What a screen reader reads of the worked example: the named remedies only.
  fixture::Kb kb(QString::fromUtf8(kChartKb));
  SetBest({12, 7, 3, 0, 0}, {9, 6, 2, 0, 0});
  AddRecord("Q1", {12, 3});
  AddRecord("Q2", {7});
  BuildChartTable();
  QCOMPARE(ChartTableText(), QStringLiteral("Alpha 9, Beta 6, Gamma 2\n"
                                            "Q1: Alpha Y, Beta -, Gamma Y\n"
                                            "Q2: Alpha -, Beta Y, Gamma -"));
  // Nothing built: nothing to read.
  aQuestions.resize(0, 0);
  QCOMPARE(ChartTableText(), QString());
}

QTEST_GUILESS_MAIN(TestChartBuilder)
#include "tst_chartbuilder.moc"
