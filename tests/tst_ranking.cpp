// Remedy ranking: the five leading remedies, ties by name, and the
// strongly-indicated decision.

#include "engine/Module1.h"
#include "tests/Fixture.h"

#include <QtTest>

using namespace Module1;

namespace {

QString RemediesSql(const QStringList& names) {
  QString sql;
  for (int i = 0; i < names.size(); ++i) {
    QString n = names[i];
    n.replace(QLatin1Char('\''), QStringLiteral("''"));
    sql += QStringLiteral("INSERT INTO Remedies VALUES (%1, '%2', 'img%1', '', '', '');\n").arg(i + 1).arg(n);
  }
  return sql;
}

QList<qint64> Slots(const CheckedArray<qint64>& a) {
  QList<qint64> l;
  for (qint64 v : a) l << v;
  return l;
}

}  // namespace

class TestRanking : public QObject {
  Q_OBJECT
 private slots:
  void bestRemedy_data();
  void bestRemedy();
  void collationFollowsTheLanguage_data();
  void collationFollowsTheLanguage();
  void bubblesortKeepsEqualNamesInOrder();
  void getRemediesTakesFiveInTierOrder();
  void recomputedOnEveryCall();
};

void TestRanking::bestRemedy_data() {
  QTest::addColumn<QStringList>("names");     // remedy 1, 2, ...
  QTest::addColumn<QList<qint64>>("scores");  // remedy 1, 2, ...
  QTest::addColumn<QList<qint64>>("best");
  QTest::addColumn<QList<qint64>>("bestScores");
  QTest::addColumn<bool>("strongly");

  // Numbers deliberately out of name order, so that name order shows.
  const QStringList kq = {"Q", "M", "K", "O", "L", "P", "N", "Z"};
  QTest::newRow("worked example") << kq << QList<qint64>{3, 8, 10, 7, 8, 7, 7, 0} << QList<qint64>{3, 5, 2, 7, 4}
                                  << QList<qint64>{10, 8, 8, 7, 7} << true;
  QTest::newRow("9 and 8 only") << kq << QList<qint64>{0, 0, 9, 0, 8, 0, 0, 0} << QList<qint64>{3, 5, 0, 0, 0}
                                << QList<qint64>{9, 8, 0, 0, 0} << false;
  QTest::newRow("six remedies all 10") << QStringList{"F", "E", "D", "C", "B", "A"}
                                       << QList<qint64>{10, 10, 10, 10, 10, 10} << QList<qint64>{6, 5, 4, 3, 2}
                                       << QList<qint64>{10, 10, 10, 10, 10} << false;
  QTest::newRow("a single remedy") << kq << QList<qint64>{0, 0, 0, 0, 0, 0, 4, 0} << QList<qint64>{7, 0, 0, 0, 0}
                                   << QList<qint64>{4, 0, 0, 0, 0} << false;
  QTest::newRow("5 and 4 is not strong") << kq << QList<qint64>{5, 4, 0, 0, 0, 0, 0, 0} << QList<qint64>{1, 2, 0, 0, 0}
                                         << QList<qint64>{5, 4, 0, 0, 0} << false;
  QTest::newRow("6 and 4 is strong") << kq << QList<qint64>{6, 4, 0, 0, 0, 0, 0, 0} << QList<qint64>{1, 2, 0, 0, 0}
                                     << QList<qint64>{6, 4, 0, 0, 0} << true;
  QTest::newRow("negative and zero never lead")
      << kq << QList<qint64>{-3, 0, 2, -9, 0, 1, 0, 0} << QList<qint64>{3, 6, 0, 0, 0} << QList<qint64>{2, 1, 0, 0, 0}
      << false;
  QTest::newRow("no positive score") << kq << QList<qint64>{0, -1, 0, 0, 0, 0, 0, 0} << QList<qint64>{0, 0, 0, 0, 0}
                                     << QList<qint64>{0, 0, 0, 0, 0} << false;
  QTest::newRow("equal names keep remedy order")
      << QStringList{"Sulphur", "Arnica", "Sulphur", "arnica"} << QList<qint64>{5, 5, 5, 5}
      << QList<qint64>{2, 4, 1, 3, 0} << QList<qint64>{5, 5, 5, 5, 0} << false;
  QTest::newRow("letter case does not decide order")
      << QStringList{"bryonia", "Apis", "Calendula"} << QList<qint64>{3, 3, 3} << QList<qint64>{2, 1, 3, 0, 0}
      << QList<qint64>{3, 3, 3, 0, 0} << false;
  QTest::newRow("more ties than places") << QStringList{"E", "D", "C", "B", "A", "F", "G"}
                                         << QList<qint64>{9, 4, 4, 4, 4, 4, 4} << QList<qint64>{1, 5, 4, 3, 2}
                                         << QList<qint64>{9, 4, 4, 4, 4} << true;
}

void TestRanking::bestRemedy() {
  QFETCH(QStringList, names);
  QFETCH(QList<qint64>, scores);
  QFETCH(QList<qint64>, best);
  QFETCH(QList<qint64>, bestScores);
  QFETCH(bool, strongly);
  fixture::Kb kb(RemediesSql(names));
  for (int i = 0; i < scores.size(); ++i) RemedyScores[i + 1] = scores[i];
  GetBestRemedy();
  QCOMPARE(Slots(BestRem), best);
  QCOMPARE(Slots(BestRemScore), bestScores);
  QCOMPARE(Strongly, strongly);
}

void TestRanking::collationFollowsTheLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QList<qint64>>("best");
  // 1 Çay, 2 Cedar, 3 Dut, 4 Ilgın, 5 İris: in Turkish Ç follows C, and dotless
  // ı comes before dotted i.
  QTest::newRow("English") << "en" << QList<qint64>{1, 2, 3, 4, 5};
  QTest::newRow("Turkish") << "tr" << QList<qint64>{2, 1, 3, 4, 5};
}

void TestRanking::collationFollowsTheLanguage() {
  QFETCH(QString, language);
  QFETCH(QList<qint64>, best);
  fixture::Kb kb(RemediesSql({QStringLiteral("Çay"), QStringLiteral("Cedar"), QStringLiteral("Dut"),
                              QStringLiteral("Ilgın"), QStringLiteral("İris")}));
  kAppResFolder = kAppResFolder + QStringLiteral("/") + language;
  for (qint64 r = 1; r <= 5; ++r) RemedyScores[r] = 2;
  GetBestRemedy();
  QCOMPARE(Slots(BestRem), best);
}

void TestRanking::bubblesortKeepsEqualNamesInOrder() {
  CheckedArray<tRemRef> list;
  const QStringList names = {"b", "a", "b", "a", "c"};
  for (int i = 0; i < names.size(); ++i) {
    auto r = std::make_shared<tRem>();
    r->num = i + 1;
    r->name = names[i];
    list.append(r);
  }
  const CheckedArray<tRemRef> sorted = bubblesort(list);
  QList<qint64> order;
  for (const tRemRef& r : sorted) order << r->num;
  QCOMPARE(order, (QList<qint64>{2, 4, 1, 3, 5}));
  // Records are shared, not copied.
  QCOMPARE(sorted[0].get(), list[1].get());
  QCOMPARE(bubblesort(CheckedArray<tRemRef>()).size(), 0);
}

void TestRanking::getRemediesTakesFiveInTierOrder() {
  auto tier = [](QList<qint64> nums) {
    CheckedArray<tRemRef> t;
    for (qint64 n : nums) {
      auto r = std::make_shared<tRem>();
      r->num = n;
      t.append(r);
    }
    return t;
  };
  const auto result = GetRemedies(tier({4, 2}), tier({0}), tier({7, 8, 9}), tier({1}), tier({3}));
  QList<qint64> nums;
  for (const tRemRef& r : result) nums << r->num;
  QCOMPARE(nums, (QList<qint64>{4, 2, 7, 8, 9}));
  const auto few = GetRemedies(tier({5}), tier({0}), tier({0}), tier({0}), tier({0}));
  QCOMPARE(few.size(), 5);
  QCOMPARE(few[0]->num, 5);
  for (qint64 i = 1; i < 5; ++i) {
    QCOMPARE(few[i]->num, 0);
    QCOMPARE(few[i]->name, QString());
  }
}

void TestRanking::recomputedOnEveryCall() {
  fixture::Kb kb(RemediesSql({"A", "B", "C"}));
  RemedyScores[1] = 5;
  RemedyScores[2] = 1;
  GetBestRemedy();
  QCOMPARE(Slots(BestRem), (QList<qint64>{1, 2, 0, 0, 0}));
  QVERIFY(Strongly);
  RemedyScores[1] = 0;
  RemedyScores[3] = 1;
  GetBestRemedy();
  QCOMPARE(Slots(BestRem), (QList<qint64>{2, 3, 0, 0, 0}));
  QCOMPARE(Slots(BestRemScore), (QList<qint64>{1, 1, 0, 0, 0}));
  QVERIFY(!Strongly);
}

QTEST_GUILESS_MAIN(TestRanking)
#include "tst_ranking.moc"
