// The string catalogue: the English defaults exactly, and lookup by key.

#include "app/Catalogue.h"

#include <QCoreApplication>
#include <QSet>
#include <QtTest>

class TestCatalogue : public QObject {
  Q_OBJECT
 private slots:
  void entriesInOrder();
  void exactDefaults_data();
  void exactDefaults();
  void accessorsMatchTheTable();
  void invitationTexts();
  void linkIsAnAddress();
  void unknownNameGivesNothing();
  void translations_data();
  void translations();
};

void TestCatalogue::entriesInOrder() {
  const auto& entries = Catalogue::Entries();
  QCOMPARE(entries.size(), size_t(36));
  QCOMPARE(QLatin1String(entries.front().name), QLatin1String("sHomAdvisor"));
  QCOMPARE(QLatin1String(entries.back().name), QLatin1String("sStronglyIndicated"));
  QSet<QString> names;
  for (const auto& e : entries) {
    QVERIFY2(QLatin1String(e.name).startsWith(QLatin1Char('s')), e.name);
    names.insert(QLatin1String(e.name));
  }
  QCOMPARE(names.size(), 36);
}

void TestCatalogue::exactDefaults_data() {
  QTest::addColumn<QString>("actual");
  QTest::addColumn<QString>("expected");
  QTest::newRow("sUnableLocatedb two spaces")
      << Catalogue::sUnableLocatedb() << "Unable to locate database.  Reinstall the application.";
  QTest::newRow("sUnabledatabase") << Catalogue::sUnabledatabase() << "Unable to connect to database";
  QTest::newRow("sChartHeader two spaces after help.")
      << Catalogue::sChartHeader()
      << "Below are the leading remedies. The questions shown tell you why these remedies have been identified as "
         "most likely to help.  The score underneath each remedy is not a simple number of questions you answered "
         "Yes to. It is a calculation based on the relative importance of certain questions.";
  QTest::newRow("sIndicated homoeopathic") << Catalogue::sIndicated()
                                           << "From the responses you have given it seems that the following "
                                              "homoeopathic remedies are well indicated:-";
  QTest::newRow("sHomAdvisor Homeopathic") << Catalogue::sHomAdvisor() << "The Homeopathic Advisor";
  QTest::newRow("sDontKnow apostrophe") << Catalogue::sDontKnow() << "Don't know";
  QTest::newRow("sAddConditionQ") << Catalogue::sAddConditionQ() << "Do you want to add another condition?";
  QTest::newRow("sNoRemedies") << Catalogue::sNoRemedies()
                               << "No remedies have been found that correspond to your answers. Please try again.";
  QTest::newRow("sNoFurtherInfo") << Catalogue::sNoFurtherInfo() << "No further information available for this remedy";
  QTest::newRow("sHighLight") << Catalogue::sHighLight()
                              << "Please highlight a remedy you wish to view and choose Select";
  QTest::newRow("sRecommendedRemedies") << Catalogue::sRecommendedRemedies() << "Pelmo Recommended Remedies";
  QTest::newRow("sIllustration") << Catalogue::sIllustration() << "Beauty Scenes";
  QTest::newRow("sStronglyIndicated") << Catalogue::sStronglyIndicated() << "Strongly indicated";
}

void TestCatalogue::exactDefaults() {
  QFETCH(QString, actual);
  QFETCH(QString, expected);
  QCOMPARE(actual, expected);
}

void TestCatalogue::accessorsMatchTheTable() {
  // Each accessor asks for its own entry by name.
  const QList<QPair<QString, QString>> pairs = {
      {Catalogue::sYes(), "sYes"},
      {Catalogue::sNo(), "sNo"},
      {Catalogue::sPrevious(), "sPrevious"},
      {Catalogue::sQuit(), "sQuit"},
      {Catalogue::sChart(), "sChart"},
      {Catalogue::sPrint(), "sPrint"},
      {Catalogue::sClose(), "sClose"},
      {Catalogue::sSelect(), "sSelect"},
      {Catalogue::sContinue(), "sContinue"},
      {Catalogue::sQuestion(), "sQuestion"},
      {Catalogue::sConditions(), "sConditions"},
      {Catalogue::sUnabletoload(), "sUnabletoload"},
      {Catalogue::sMoreInfo(), "sMoreInfo"},
  };
  for (const auto& p : pairs) {
    QString expected;
    for (const auto& e : Catalogue::Entries())
      if (p.second == QLatin1String(e.name)) expected = e.englishDefault;
    QVERIFY2(!expected.isEmpty(), qPrintable(p.second));
    QCOMPARE(p.first, expected);
  }
  QCOMPARE(Catalogue::sYes(), QStringLiteral("Yes"));
  QCOMPARE(Catalogue::sStartAgain(), QStringLiteral("Start Again"));
  QCOMPARE(Catalogue::sAddCondition(), QStringLiteral("Add condition"));
}

void TestCatalogue::invitationTexts() {
  const QString info = Catalogue::sLatestInfo();
  QCOMPARE(info, Catalogue::sClickLink());
  QCOMPARE(info.size(), 96);
  QCOMPARE(info.count(QChar(13)), 3);
  QCOMPARE(info.split(QChar(13)), (QStringList{"For the latest information on Pelmo", "why not visit our web site?", "",
                                               "Simply click on the link below."}));
}

void TestCatalogue::linkIsAnAddress() {
  const QUrl url(Catalogue::sLink(), QUrl::StrictMode);
  QVERIFY(url.isValid());
  QCOMPARE(url.scheme(), QStringLiteral("https"));
  QVERIFY(!url.host().isEmpty());
  QCOMPARE(url.path(), QStringLiteral("/support.html"));
}

void TestCatalogue::unknownNameGivesNothing() {
  QCOMPARE(Catalogue::Lookup(QStringLiteral("sNoSuchEntry")), QString());
}

void TestCatalogue::translations_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("yes");
  QTest::addColumn<QString>("dontKnow");
  QTest::addColumn<QString>("no");
  QTest::newRow("German") << "de"
                          << "Ja"
                          << "Weiß nicht"
                          << "Nein";
  QTest::newRow("Turkish") << "tr"
                           << "Evet"
                           << "Bilmiyorum"
                           << "Hayır";
  QTest::newRow("English needs none") << "en"
                                      << "Yes"
                                      << "Don't know"
                                      << "No";
}

void TestCatalogue::translations() {
  QFETCH(QString, language);
  QFETCH(QString, yes);
  QFETCH(QString, dontKnow);
  QFETCH(QString, no);
  QCOMPARE(Catalogue::InstallTranslations(language), language != QLatin1String("en"));
  QCOMPARE(Catalogue::sYes(), yes);
  QCOMPARE(Catalogue::sDontKnow(), dontKnow);
  QCOMPARE(Catalogue::sNo(), no);
  // The answers keep distinct first letters, the keys that answer them.
  QVERIFY(yes[0] != dontKnow[0] && yes[0] != no[0] && dontKnow[0] != no[0]);
  for (const auto& e : Catalogue::Entries()) {
    const QString text = Catalogue::Lookup(QLatin1String(e.name));
    QVERIFY2(!text.isEmpty(), e.name);
    if (language != QLatin1String("en") && QLatin1String(e.name) != QLatin1String("sLink"))
      QVERIFY2(text != e.englishDefault, e.name);
  }
  QCOMPARE(Catalogue::sLink(), QStringLiteral("https://www.pelmo-advisor.net/support.html"));
  QCOMPARE(Catalogue::sLatestInfo(), Catalogue::sClickLink());
  QCOMPARE(Catalogue::sLatestInfo().count(QChar(13)), 3);
  QVERIFY(Catalogue::sUnableLocatedb().contains(QStringLiteral(".  ")));
  // A window's own fixed text is translated by its id too.
  const QString english = QStringLiteral("Specific information is not available.");
  QCOMPARE(Catalogue::Translated("Information.NotAvailable", english) == english, language == QLatin1String("en"));
  QCOMPARE(Catalogue::Translated("No.Such.Id", english), english);
  Catalogue::InstallTranslations(QStringLiteral("en"));
  QCOMPARE(Catalogue::sYes(), QStringLiteral("Yes"));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
