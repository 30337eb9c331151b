// pelmo-kb report: each remedy's highest reachable score and keynote questions
// per condition, and the flags for authors, on a small knowledge base.

#include "kb/Schema.h"
#include "tests/Tools.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Bruises: 1 (keynote: Arnica, Bellis) Yes -> 2, No -> 3; 2 (Arnica, three
// features) -> 4; 3 (Symphytum) -> 4; 4 links Arnica, and is an urgent sign
// where the table exists; its Yes ends the walk.
// Sprains: 1 (Rhus tox) and 2 (keynote: Ruta) lie on different branches, so a
// remedy's best path cannot take both; 3 leads back to 1, a circle.
const char* const kKb = R"sql(
INSERT INTO Remedies VALUES (1, 'Arnica', 'Arnica', '', '', ''), (2, 'Bellis', 'Bellis', '', '', ''),
  (3, 'Symphytum', 'Symphytum', '', '', ''), (4, 'Rhus tox', 'RhusTox', '', '', ''), (5, 'Ruta', 'Ruta', '', '', '');
INSERT INTO Conditions VALUES ('Bruises', 4), ('Sprains', 3);
INSERT INTO Questions VALUES ('Bruises', 1, 'Is the skin bruised?', 3, 2, 3),
  ('Bruises', 2, 'Is it sore, stiff and worse from touch?', 2, 4, 4),
  ('Bruises', 3, 'Is a bone hurt?', 1, 4, 4),
  ('Bruises', 4, 'Is there bleeding that will not stop?', 1, 99, 99),
  ('Sprains', 1, 'Is it worse on first moving?', 2, 99, 2),
  ('Sprains', 2, 'Is a tendon strained?', 3, 3, 99),
  ('Sprains', 3, 'Is it better for warmth?', 1, 1, 99);
INSERT INTO RemsForAQuestion VALUES ('Bruises', 1, 1), ('Bruises', 1, 2), ('Bruises', 2, 1), ('Bruises', 3, 3),
  ('Bruises', 4, 1), ('Sprains', 1, 4), ('Sprains', 2, 5), ('Sprains', 3, 4);
)sql";

const char* const kSigns = R"sql(
INSERT INTO UrgentSigns VALUES ('Bruises', 4, 'now', 'Bleeding that will not stop needs help now.');
)sql";

struct Report {
  int status = -1;
  QString text;
};

Report Run(bool withSigns) {
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("en"));
  QDir().mkpath(folder);
  QString sql = QString::fromUtf8(fixture::kSchema) + QString::fromUtf8(kKb);
  if (withSigns) sql += QString::fromUtf8(kb::kUrgentSignsSql) + QString::fromUtf8(kSigns);
  const QString error = fixture::WriteDatabase(QDir(folder).filePath(QStringLiteral("Pelmodata.rsd")), sql);
  if (!error.isEmpty()) qFatal("%s", qPrintable(error));
  const tools::Result r = tools::Run(tools::kKbTool, {QStringLiteral("report"), dir.path()});
  return {r.status, r.out + r.err};
}

// The lines of one condition's section, up to the next blank line.
QStringList Section(const QString& report, const QString& condition) {
  const QStringList lines = report.split(QLatin1Char('\n'));
  QStringList section;
  bool in = false;
  for (const QString& line : lines) {
    if (line.startsWith(condition + QStringLiteral(" (")))
      in = true;
    else if (in && line.trimmed().isEmpty())
      break;
    if (in) section << line;
  }
  return section;
}

}  // namespace

class TestKbReport : public QObject {
  Q_OBJECT
 private slots:
  void remedies_data();
  void remedies();
  void questionFlags_data();
  void questionFlags();
  void noKnowledgeBase();
};

void TestKbReport::remedies_data() {
  QTest::addColumn<bool>("withSigns");
  QTest::addColumn<QString>("condition");
  QTest::addColumn<QString>("remedy");
  QTest::addColumn<int>("highest");
  QTest::addColumn<int>("keynotes");
  QTest::addColumn<QString>("flags");  // after "! ", empty for none
  // With the sign, question 4 scores nothing: Arnica 3 + 2 leads with 5.
  QTest::newRow("leader") << true << "Bruises"
                          << "Arnica" << 5 << 1 << "";
  QTest::newRow("keynote, not below half") << true << "Bruises"
                                           << "Bellis" << 3 << 1 << "";
  QTest::newRow("Don't know reaches another branch, still below half")
      << true << "Bruises"
      << "Symphytum" << 1 << 0 << "below half of the leader's 5; no keynote question";
  // Without the table question 4 is an ordinary question linking Arnica.
  QTest::newRow("without the table the sign's question scores") << false << "Bruises"
                                                                << "Arnica" << 6 << 1 << "";
  QTest::newRow("without the table the leader rises") << false << "Bruises"
                                                      << "Bellis" << 3 << 1 << "";
  // Yes on 1 ends the walk; 3 scores Rhus tox only on the way back to 1, where
  // the circle is cut.
  QTest::newRow("a circle is cut, not followed for ever") << true << "Sprains"
                                                          << "Rhus tox" << 2 << 0 << "no keynote question";
  QTest::newRow("branches that exclude each other") << true << "Sprains"
                                                    << "Ruta" << 3 << 1 << "";
}

void TestKbReport::remedies() {
  QFETCH(bool, withSigns);
  QFETCH(QString, condition);
  QFETCH(QString, remedy);
  QFETCH(int, highest);
  QFETCH(int, keynotes);
  QFETCH(QString, flags);
  const Report report = Run(withSigns);
  QCOMPARE(report.status, 0);
  const QStringList section = Section(report.text, condition);
  QVERIFY2(!section.isEmpty(), qPrintable(report.text));
  const QRegularExpression row(
      QStringLiteral("^  %1 +(\\d+) +(\\d+)(?:   ! (.*))?$").arg(QRegularExpression::escape(remedy)));
  QStringList found;
  for (const QString& line : section) {
    const QRegularExpressionMatch m = row.match(line);
    if (!m.hasMatch()) continue;
    found << line;
    QCOMPARE(m.captured(1).toInt(), highest);
    QCOMPARE(m.captured(2).toInt(), keynotes);
    QCOMPARE(m.captured(3), flags);
  }
  QVERIFY2(found.size() == 1, qPrintable(section.join(QLatin1Char('\n'))));
}

void TestKbReport::questionFlags_data() {
  QTest::addColumn<bool>("withSigns");
  QTest::addColumn<QStringList>("flags");  // the section's "!" lines about questions
  const QString bundle =
      QStringLiteral("  ! question 2 bundles 3 features: \"Is it sore, stiff and worse from touch?\"");
  QTest::newRow("a sign that links a remedy")
      << true << QStringList{bundle, QStringLiteral("  ! urgent sign 4 (now) links remedies: Arnica")};
  QTest::newRow("without the table there are no signs") << false << QStringList{bundle};
}

void TestKbReport::questionFlags() {
  QFETCH(bool, withSigns);
  QFETCH(QStringList, flags);
  const Report report = Run(withSigns);
  QCOMPARE(report.status, 0);
  QStringList found;
  for (const QString& line : Section(report.text, QStringLiteral("Bruises")))
    if (line.startsWith(QStringLiteral("  ! "))) found << line;
  QCOMPARE(found, flags);
  QVERIFY(Section(report.text, QStringLiteral("Bruises"))[0].contains(withSigns ? QStringLiteral("1 urgent sign)")
                                                                                : QStringLiteral("0 urgent signs)")));
}

void TestKbReport::noKnowledgeBase() {
  QTemporaryDir dir;
  const tools::Result r = tools::Run(tools::kKbTool, {QStringLiteral("report"), dir.path()});
  QCOMPARE(r.status, 2);
  QVERIFY2((r.out + r.err).contains(QStringLiteral("holds no knowledge base")), qPrintable(r.out + r.err));
}

QTEST_GUILESS_MAIN(TestKbReport)
#include "tst_kbreport.moc"
