// Large knowledge bases: the generator writes sound ones, a consultation runs
// on them, and the faster paths (lookup indexes, kept statements, ranking by
// collation places, the chart's narrow name lookup) give exactly what the
// plain ones give, on the shipped knowledge base and on a generated one.

#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"
#include "tests/Tools.h"
#include "tools/kbgen/Generator.h"

#include <QCollator>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

using namespace Module1;

namespace {

kbgen::Sizes Small(bool indexes = true, quint64 seed = 7) {
  kbgen::Sizes s;
  s.remedies = 400;
  s.conditions = 5;
  s.questions = 15;
  s.links = 6;
  s.seed = seed;
  s.indexes = indexes;
  return s;
}

// A generated knowledge base in a resource folder named like a language.
struct Generated {
  QTemporaryDir dir;
  QString folder;
  explicit Generated(const kbgen::Sizes& sizes) {
    folder = dir.filePath(QStringLiteral("en"));
    QDir().mkpath(folder);
    const QString error = kbgen::Generate(QDir(folder).filePath(QStringLiteral("Pelmodata.rsd")), sizes);
    if (!error.isEmpty()) qFatal("generator failed: %s", qPrintable(error));
  }
};

void Open(const QString& folder) {
  InitGlobals();
  SetFrontend(nullptr);
  kAppResFolder = QDir::toNativeSeparators(folder);
  GetDatabase();
  SizeRemedyScores();
}

QStringList Rows(const QString& sql) {
  QStringList rows;
  kb::ResultSet rs = MyDB->selectSql(sql);
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
    QStringList cells;
    for (int c = 1; c <= rs.columnCount(); ++c) cells << rs.text(c);
    rows << cells.join(QLatin1Char('|'));
  }
  return rows;
}

QStringList Conditions() {
  QStringList names;
  for (kb::ResultSet rs = MyDB->select(kb::S4_Conditions()); !rs.EOF_(); rs.MoveNext()) names << rs.text(1);
  return names;
}

// Answers `condition` with the letters of `pattern`, over and over, until its
// questions end; the number of answers given.
int Answer(const QString& condition, const QString& pattern) {
  ChooseCondition(condition);
  OpenQuestions();
  for (int i = 0; i < 200; ++i) {
    Step step = Step::ShowQuestion;
    AnswerLetter(pattern[i % pattern.size()], &step);
    if (step == Step::QuestionsEnded) return i + 1;
  }
  return -1;
}

// The leading remedies by the plain rule: the highest positive scores first,
// equal scores by name as the collator orders names, equal names by number.
QList<qint64> LeadingByRule() {
  QHash<qint64, QString> names;
  for (kb::ResultSet rs = MyDB->select(kb::S11_RemedyNames()); !rs.EOF_(); rs.MoveNext())
    names[rs.integer(1)] = rs.text(2);
  QList<qint64> remedies;
  for (qint64 r = 1; r <= RemedyScores.lastIndex(); ++r)
    if (RemedyScores[r] > 0) remedies << r;
  const QCollator collator = NameCollator();
  std::stable_sort(remedies.begin(), remedies.end(), [&](qint64 a, qint64 b) {
    if (RemedyScores[a] != RemedyScores[b]) return RemedyScores[a] > RemedyScores[b];
    return collator.compare(names.value(a), names.value(b)) < 0;
  });
  remedies = remedies.mid(0, 5);
  while (remedies.size() < 5) remedies << 0;
  return remedies;
}

// The chart table as built from all the links with their remedies (statement
// 13), each leading remedy found by a search from its first row.
QList<QStringList> ChartFromAllLinks() {
  const qint64 R = QValues.lastIndex() + 2;
  QList<QStringList> t(R + 1, QStringList(6));
  kb::ResultSet rs = MyDB->select(kb::S13_LinksWithRemedies());
  for (int k = 0; k < 5; ++k) {
    if (FindStrRecord(rs, QStringLiteral("Remedyno"), BestRem[k])) {
      t[0][k + 1] = rs.text(QStringLiteral("Remname"));
      t[1][k + 1] = QString::number(BestRemScore[k]);
    }
  }
  for (const tQuestionRef& q : QValues) {
    qint64 row = 2;
    while (row < R && !t[row][0].isEmpty() && t[row][0].compare(q->sQuestion, Qt::CaseInsensitive) != 0) ++row;
    for (const qint64 n : q->Remedy) {
      for (int k = 0; k < 5; ++k)
        if (n == BestRem[k]) t[row][k + 1] = QString::number(n);
      t[row][0] = q->sQuestion;
    }
  }
  for (qint64 r = 2; r <= R; ++r)
    for (int k = 1; k < 6; ++k)
      t[r][k] = t[0][k].isEmpty() ? QString() : t[r][k].isEmpty() ? QStringLiteral("-") : QStringLiteral("Y");
  return t;
}

QList<QStringList> ChartBuilt() {
  BuildChartTable();
  QList<QStringList> t;
  for (qint64 r = 0; r <= aQuestions.lastRow(); ++r) {
    QStringList row;
    for (qint64 c = 0; c <= aQuestions.lastColumn(); ++c) row << aQuestions(r, c);
    t << row;
  }
  return t;
}

// What a consultation leaves behind, in one text to compare.
QString Outcome() {
  QStringList parts;
  for (qint64 r = 0; r <= RemedyScores.lastIndex(); ++r)
    if (RemedyScores[r] != 0) parts << QStringLiteral("%1=%2").arg(r).arg(RemedyScores[r]);
  for (const tQuestionRef& q : QValues) {
    QStringList nums;
    for (const qint64 n : q->Remedy) nums << QString::number(n);
    parts << q->sQuestion + QLatin1Char(':') + nums.join(QLatin1Char(','));
  }
  for (int k = 0; k < 5; ++k) parts << QStringLiteral("best %1 %2").arg(BestRem[k]).arg(BestRemScore[k]);
  parts << (Strongly ? QStringLiteral("strongly") : QStringLiteral("not strongly"));
  for (const QStringList& row : ChartBuilt()) parts << row.join(QLatin1Char('|'));
  return parts.join(QLatin1Char('\n'));
}

}  // namespace

class TestScale : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    InitGlobals();
    SetFrontend(nullptr);
  }
  void generatedPassesCheck_data();
  void generatedPassesCheck();
  void seedDecides();
  void oneConsultation();
  void rankingFollowsTheRule();
  void chartSameAsFromAllLinks_data();
  void chartSameAsFromAllLinks();
  void sameOutcomeWithoutIndexes();
  void listOrderByKeysSameAsPairwise_data();
  void listOrderByKeysSameAsPairwise();
};

void TestScale::generatedPassesCheck_data() {
  QTest::addColumn<bool>("indexes");
  QTest::newRow("with lookup indexes") << true;
  QTest::newRow("without lookup indexes") << false;
}

void TestScale::generatedPassesCheck() {
  QFETCH(bool, indexes);
  const Generated g(Small(indexes));
  const QString file = QDir(g.folder).filePath(QStringLiteral("Pelmodata.rsd"));
  const tools::Result r = tools::Run(tools::kKbTool, {QStringLiteral("check"), file});
  QVERIFY2(r.status == 0, qPrintable(r.out + r.err));

  Open(g.folder);
  QCOMPARE(Rows("SELECT count(*) FROM Remedies"), QStringList{"400"});
  QCOMPARE(Rows("SELECT count(*), min(NoOfQuestions), max(NoOfQuestions) FROM Conditions"), QStringList{"5|15|15"});
  QCOMPARE(Rows("SELECT count(*) FROM Questions"), QStringList{"75"});
  // Six different remedies for every question.
  QCOMPARE(Rows("SELECT count(*), count(DISTINCT Description || '/' || QuestionNo || '/' || RemedyNo) "
                "FROM RemsForAQuestion"),
           QStringList{"450|450"});
  QCOMPARE(Rows("SELECT count(*) FROM sqlite_master WHERE type='index'"),
           QStringList{indexes ? QStringLiteral("6") : QStringLiteral("0")});
  // Some names repeat, so that ties by name occur.
  QVERIFY(Rows("SELECT count(*) - count(DISTINCT lower(RemName)) FROM Remedies").first().toInt() > 0);
}

void TestScale::seedDecides() {
  auto dump = [](const kbgen::Sizes& sizes) {
    const Generated g(sizes);
    Open(g.folder);
    QStringList all;
    for (const char* table : {"Remedies", "Conditions", "Questions", "RemsForAQuestion", "RemedyConditionInfo"})
      all << Rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QLatin1String(table)));
    InitGlobals();
    return all;
  };
  const QStringList first = dump(Small(true, 11));
  QCOMPARE(dump(Small(true, 11)), first);
  QVERIFY(dump(Small(true, 12)) != first);
}

void TestScale::oneConsultation() {
  const Generated g(Small());
  Open(g.folder);
  const QString condition = kbgen::ConditionName(2);
  // Every Yes leads to the next question, the last one to 99.
  QCOMPARE(Answer(condition, QStringLiteral("y")), 15);
  QCOMPARE(QValues.size(), qint64(15));

  // Each remedy gained the weight of every question that links it.
  QHash<qint64, qint64> expected;
  kb::ResultSet rs = MyDB->selectSql(
      QStringLiteral("SELECT l.RemedyNo, sum(q.QuestionValue) FROM RemsForAQuestion l JOIN Questions q "
                     "ON q.Description = l.Description AND q.QuestionNo = l.QuestionNo WHERE l.Description = '%1' "
                     "GROUP BY l.RemedyNo")
          .arg(condition));
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) expected[rs.integer(1)] = rs.integer(2);
  QVERIFY(expected.size() > 5);
  for (qint64 r = 1; r <= RemedyScores.lastIndex(); ++r) QCOMPARE(RemedyScores[r], expected.value(r));

  GetBestRemedy();
  const QList<qint64> leading = LeadingByRule();
  for (int k = 0; k < 5; ++k) QCOMPARE(BestRem[k], leading[k]);
  QVERIFY(BestRemScore[0] > 0);
  QCOMPARE(ChartBuilt(), ChartFromAllLinks());
}

void TestScale::rankingFollowsTheRule() {
  // Scores from a narrow range give many equal scores, among remedies whose
  // names repeat in other letter cases.
  const Generated g(Small());
  Open(g.folder);
  QRandomGenerator random(5);
  for (int round = 0; round < 200; ++round) {
    const int top = 1 + round % 4;
    for (qint64 r = 1; r <= RemedyScores.lastIndex(); ++r)
      RemedyScores[r] = static_cast<qint64>(random.bounded(top + 2)) - 1;  // -1 .. top
    GetBestRemedy();
    const QList<qint64> leading = LeadingByRule();
    for (int k = 0; k < 5; ++k) {
      QCOMPARE(BestRem[k], leading[k]);
      QCOMPARE(BestRemScore[k], leading[k] ? RemedyScores[leading[k]] : 0);
    }
    QCOMPARE(Strongly, BestRemScore[1] >= 1 && BestRemScore[0] > BestRemScore[1] + 1);
  }
}

void TestScale::chartSameAsFromAllLinks_data() {
  QTest::addColumn<QString>("kb");
  QTest::newRow("shipped") << QString();
  QTest::newRow("generated") << QStringLiteral("generated");
  QTest::newRow("generated, no indexes") << QStringLiteral("no indexes");
}

void TestScale::chartSameAsFromAllLinks() {
  QFETCH(QString, kb);
  std::unique_ptr<Generated> g;
  if (!kb.isEmpty()) g = std::make_unique<Generated>(Small(kb == QLatin1String("generated")));
  Open(g ? g->folder : QDir(tools::kShippedResources).filePath(QStringLiteral("en")));
  QVERIFY(MyDB);
  const QStringList conditions = Conditions();
  QVERIFY(!conditions.isEmpty());
  int compared = 0;
  for (const QString& pattern :
       {QStringLiteral("y"), QStringLiteral("yn"), QStringLiteral("yyd"), QStringLiteral("ynyp")}) {
    for (int c = 0; c < conditions.size(); ++c) {
      StartAgain();
      // A second condition after the first, so that records of both meet in one chart.
      QVERIFY(Answer(conditions[c], pattern) > 0);
      AddCondition();
      QVERIFY(Answer(conditions[(c + 1) % conditions.size()], pattern) > 0);
      GetBestRemedy();
      QCOMPARE(ChartBuilt(), ChartFromAllLinks());
      ++compared;
    }
  }
  QVERIFY(compared >= 4);
}

void TestScale::sameOutcomeWithoutIndexes() {
  const Generated with(Small(true)), without(Small(false));
  for (const QString& pattern : {QStringLiteral("y"), QStringLiteral("ynd"), QStringLiteral("yypn")}) {
    QStringList outcomes;
    for (const Generated* g : {&with, &without}) {
      Open(g->folder);
      QVERIFY(Answer(kbgen::ConditionName(1), pattern) > 0);
      AddCondition();
      QVERIFY(Answer(kbgen::ConditionName(4), pattern) > 0);
      GetBestRemedy();
      outcomes << Outcome();
    }
    QCOMPARE(outcomes[1], outcomes[0]);
  }
}

void TestScale::listOrderByKeysSameAsPairwise_data() {
  QTest::addColumn<QString>("language");
  QTest::newRow("en") << QStringLiteral("en");
  QTest::newRow("de") << QStringLiteral("de");
  QTest::newRow("tr") << QStringLiteral("tr");
}

// The lists sort their rows by collation keys; the order is the one that
// comparing the names pair by pair gives, equal names keeping their order.
void TestScale::listOrderByKeysSameAsPairwise() {
  QFETCH(QString, language);
  const Generated g(Small());
  QTemporaryDir dir;
  const QString folder = dir.filePath(language);
  QVERIFY(QDir().mkpath(folder));
  QVERIFY(QFile::copy(QDir(g.folder).filePath(QStringLiteral("Pelmodata.rsd")),
                      QDir(folder).filePath(QStringLiteral("Pelmodata.rsd"))));
  Open(folder);
  // Besides the generated names: empty ones, letters outside A to Z, and
  // names equal but for letter case.
  const QStringList extra{"",     "Ärger", "arger", "Zebra", "İlaç", "ilaç", "Ilık",
                          "ılık", "Şifa",  "sifa",  "öl",    "Öl",   ""};
  kb::ResultSet rs = MyDB->selectSql(
      QStringLiteral("SELECT RemedyNo, RemImage, RemName FROM Remedies UNION ALL SELECT * FROM (VALUES %1) ORDER BY 3")
          .arg([&] {
            QStringList values;
            for (int i = 0; i < extra.size(); ++i)
              values << QStringLiteral("(%1, 'x', '%2')").arg(10000 + i).arg(extra[i]);
            return values.join(QStringLiteral(", "));
          }()));
  QVERIFY(rs.ok());
  QList<QPair<QString, qint64>> expected;
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) expected << qMakePair(rs.text(3), rs.integer(1));
  QCOMPARE(expected.size(), 400 + extra.size());
  const QCollator collator = NameCollator();
  std::stable_sort(expected.begin(), expected.end(),
                   [&](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });

  rs.SortByText(3, collator);
  QList<QPair<QString, qint64>> sorted;
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) sorted << qMakePair(rs.text(3), rs.integer(1));
  QCOMPARE(sorted, expected);
}

QTEST_GUILESS_MAIN(TestScale)
#include "tst_scale.moc"
