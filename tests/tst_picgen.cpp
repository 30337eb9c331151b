// The picture generator: every picture the knowledge base needs is drawn,
// decodes as a JPEG of its size and is not a flat image, and a second run
// writes the very same bytes.

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Runs pelmo-picgen; gives its exit code (-1 when it could not run) and its error output.
int RunPicgen(const QStringList& args, QString* errors = nullptr) {
  QProcess proc;
  proc.start(QStringLiteral(PELMO_PICGEN_EXE), args);
  if (!proc.waitForFinished(300000)) return -1;
  if (errors) *errors = QString::fromLocal8Bit(proc.readAllStandardError());
  return proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
}

QStringList Files(const QString& root) {
  QStringList out;
  QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) out << QDir(root).relativeFilePath(it.next());
  out.sort();
  return out;
}

// Standard deviation of the grey level, sampled on a grid.
double GreySpread(const QImage& img) {
  double sum = 0, sum2 = 0;
  int n = 0;
  for (int y = 0; y < img.height(); y += 3)
    for (int x = 0; x < img.width(); x += 3) {
      const double g = qGray(img.pixel(x, y));
      sum += g;
      sum2 += g * g;
      ++n;
    }
  const double mean = sum / n;
  return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
}

}  // namespace

class TestPicgen : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void everyPicture_data();
  void everyPicture();
  void nothingElse();
  void sameBytesTwice();
  void onlyFilters();
  void badRemedyList_data();
  void badRemedyList();

 private:
  QTemporaryDir m_first, m_second;
  QMap<QString, QSize> m_expected;  // relative path -> size
};

void TestPicgen::initTestCase() {
  QVERIFY(m_first.isValid() && m_second.isValid());
  const QStringList conditions = {
      "common-cold", "cough", "fever", "earache", "sore-throat", "influenza", "hay-fever", "conjunctivitis",
      "headache", "cold-sores", "teething", "colic", "diarrhoea", "nausea-vomiting", "travel-sickness",
      "indigestion", "hangover", "cystitis", "period-pain", "toothache", "sleeplessness", "nerves", "shock-grief",
      "bruises-injuries", "sprains-strains", "cuts-wounds", "burns-scalds", "bites-stings", "sunburn-heat",
      "jet-lag", "constipation", "mouth-ulcers", "styes-boils",
      "cramp-backache", "recovery", "chickenpox", "hives", "croup"};
  for (const QString& id : conditions) m_expected.insert("conditions/" + id + ".jpg", QSize(508, 368));
  QFile list(QStringLiteral(PELMO_REMEDY_LIST));
  QVERIFY(list.open(QIODevice::ReadOnly));
  const QJsonArray remedies = QJsonDocument::fromJson(list.readAll()).array();
  QVERIFY(remedies.size() >= 45);
  for (const QJsonValue& r : remedies)
    m_expected.insert("remedies/" + r.toObject().value("image").toString() + ".jpg", QSize(554, 450));
  for (int n = 1; n <= 29; ++n) m_expected.insert(QStringLiteral("scenes/nicepic%1.jpg").arg(n), QSize(512, 768));
  m_expected.insert("Sick.jpg", QSize(400, 600));
  m_expected.insert("Family.jpg", QSize(554, 516));

  for (const QTemporaryDir* dir : {&m_first, &m_second}) {
    QString errors;
    const int rc = RunPicgen({"--remedies", PELMO_REMEDY_LIST, "--out", dir->path()}, &errors);
    QVERIFY2(rc == 0, qPrintable(errors));
  }
}

void TestPicgen::everyPicture_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QSize>("size");
  for (auto it = m_expected.cbegin(); it != m_expected.cend(); ++it)
    QTest::newRow(qPrintable(it.key())) << it.key() << it.value();
}

void TestPicgen::everyPicture() {
  QFETCH(QString, path);
  QFETCH(QSize, size);
  QImageReader reader(m_first.filePath(path));
  QCOMPARE(reader.format(), QByteArray("jpeg"));
  const QImage img = reader.read();
  QVERIFY2(!img.isNull(), qPrintable(reader.errorString()));
  QCOMPARE(img.size(), size);
  const double spread = GreySpread(img);
  QVERIFY2(spread > 8.0, qPrintable(QStringLiteral("grey spread %1").arg(spread)));
}

void TestPicgen::nothingElse() {
  QStringList expected = m_expected.keys();
  expected.sort();
  QCOMPARE(Files(m_first.path()), expected);
}

void TestPicgen::sameBytesTwice() {
  for (const QString& path : m_expected.keys()) {
    QFile a(m_first.filePath(path)), b(m_second.filePath(path));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QVERIFY2(a.readAll() == b.readAll(), qPrintable(path));
  }
}

void TestPicgen::onlyFilters() {
  // A filtered run draws only the matching pictures and removes nothing else.
  QTemporaryDir dir;
  QVERIFY(QFile::copy(m_first.filePath("Sick.jpg"), dir.filePath("Sick.jpg")));
  QCOMPARE(RunPicgen({"--remedies", PELMO_REMEDY_LIST, "--out", dir.path(), "--only", "scenes/nicepic2"}), 0);
  QStringList expected = {"Sick.jpg", "scenes/nicepic2.jpg"};
  for (int n = 20; n <= 29; ++n) expected << QStringLiteral("scenes/nicepic%1.jpg").arg(n);
  expected.sort();
  QCOMPARE(Files(dir.path()), expected);
}

void TestPicgen::badRemedyList_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("message");
  QTest::newRow("not JSON") << QByteArray("{{") << "not a JSON array";
  QTest::newRow("object, not array") << QByteArray("{\"key\": \"x\"}") << "not a JSON array";
  QTest::newRow("remedy without image") << QByteArray("[{\"key\": \"x\", \"source\": \"plant\"}]")
                                        << "a remedy without key or image";
}

void TestPicgen::badRemedyList() {
  QFETCH(QByteArray, content);
  QFETCH(QString, message);
  QTemporaryDir dir;
  QFile list(dir.filePath("remedies.json"));
  QVERIFY(list.open(QIODevice::WriteOnly));
  list.write(content);
  list.close();
  QString errors;
  QCOMPARE(RunPicgen({"--remedies", list.fileName(), "--out", dir.filePath("art")}, &errors), 1);
  QVERIFY2(errors.contains(message), qPrintable(errors));
  QVERIFY(!QDir(dir.filePath("art")).exists());
}

QTEST_GUILESS_MAIN(TestPicgen)
#include "tst_picgen.moc"
