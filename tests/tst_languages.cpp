// The language of a run: the user's locale chooses the resource folder, and
// with it the catalogue's translations and the knowledge base's texts. The
// application is started as a separate program so that it reads the locale
// afresh, as at a real launch.

#include <QProcess>
#include <QtTest>

// Each row names a locale, the pelmo-shot arguments that pick a window, the language folder
// expected under Resources, the window title and texts that must appear in a given order.
class TestLanguages : public QObject {
  Q_OBJECT
 private slots:
  void localeChoosesTheLanguage_data();
  void localeChoosesTheLanguage();
};

namespace {

// Filled from the lines pelmo-shot prints; every field stays empty when the run fails, so the
// comparisons fail rather than the test crashing.
struct Shown {
  QString folder, title;
  QStringList texts;
};

// Opens a window with pelmo-shot under `locale` and reads what it shows.
Shown Open(const QString& locale, const QStringList& arguments) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // LC_ALL and the LC_* categories take precedence over LANG, and LANGUAGE can list other
  // languages, so they are removed to leave LANG as the only thing that sets the locale.
  for (const char* v : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LC_COLLATE", "LANGUAGE"}) env.remove(v);
  env.insert(QStringLiteral("LANG"), locale);
  // The offscreen platform lets the window be drawn without a display.
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess p;
  p.setProcessEnvironment(env);
  // The image path comes last, after --describe and the row's arguments; every row writes the same
  // file in the temp folder.
  p.start(QStringLiteral(PELMO_SHOT),
          QStringList{"--describe"} + arguments + QStringList{QDir::temp().filePath("pelmo-language.png")});
  Shown s;
  // Waits up to 60 seconds; a timeout or a nonzero exit code returns the empty Shown.
  if (!p.waitForFinished(60000) || p.exitCode() != 0) return s;
  // Each recognised line is cut after its prefix (8 characters for "folder: ", 7 for "title: ", 6
  // for "text: "); text lines keep the order in which they were printed.
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
    // Converted to forward slashes so the "/Resources/" suffix check also holds on Windows paths.
    if (line.startsWith("folder: ")) s.folder = QDir::fromNativeSeparators(line.mid(8));
    if (line.startsWith("title: ")) s.title = line.mid(7);
    if (line.startsWith("text: ")) s.texts << line.mid(6);
  }
  return s;
}

}  // namespace

void TestLanguages::localeChoosesTheLanguage_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QStringList>("inOrder");  // texts that must appear, in this order

  QTest::newRow("German main window") << "de_DE.UTF-8" << QStringList{"Window1"} << "de"
                                      << "Pelmo v2.1"
                                      << QStringList{"Schließen", "Der homöopathische Ratgeber", "Akutberatung"};
  QTest::newRow("German condition list")
      << "de_DE.UTF-8" << QStringList{"wAcute"} << "de"
      << "Beschwerden"
      << QStringList{"Bindehautentzündung", "Erkältung", "Übelkeit, Erbrechen", "Verbrennungen", "Weiter", "Zurück", "Beenden"};
  QTest::newRow("Turkish condition list")
      << "tr_TR.UTF-8" << QStringList{"wAcute"} << "tr"
      << "Şikâyetler"
      << QStringList{"Ateş", "Isırık ve Sokmalar", "İshal", "Jet Lag", "Öksürük", "Şok ve Keder", "Devam", "Çıkış"};
  QTest::newRow("Turkish questions") << "tr_TR.UTF-8" << QStringList{"--set", "selCondition=Ateş", "wQuestions"} << "tr"
                                     << "Soru"
                                     << QStringList{"Ateş", "Evet", "Bilmiyorum", "Hayır", "Geri", "Baştan Başla"};
  QTest::newRow("French falls back to English")
      << "fr_FR.UTF-8" << QStringList{"wAcute"} << "en"
      << "Conditions"
      << QStringList{"Bites and Stings", "Common Cold", "Sunburn and Heat", "Continue", "Previous", "Quit"};
  QTest::newRow("English") << "en_GB.UTF-8" << QStringList{"Window1"} << "en"
                           << "Pelmo v2.1"
                           << QStringList{"Close", "The Homeopathic Advisor", "Acute Consultation", "Remedies"};
}

void TestLanguages::localeChoosesTheLanguage() {
  QFETCH(QString, locale);
  QFETCH(QStringList, arguments);
  QFETCH(QString, language);
  QFETCH(QString, title);
  QFETCH(QStringList, inOrder);
  const Shown shown = Open(locale, arguments);
  // The French row expects "en": a locale with no folder of its own falls back to English.
  QVERIFY2(shown.folder.endsWith("/Resources/" + language), qPrintable(shown.folder));
  QCOMPARE(shown.title, title);
  // Each text is searched from just after the previous match, so others may lie between. Example:
  // shown texts A, X, B with inOrder A, B give A at 0, then B searched from 1 and found at 2; a
  // missing text gives -1, which fails found > at.
  int at = -1;
  for (const QString& t : inOrder) {
    const int found = shown.texts.indexOf(t, at + 1);
    QVERIFY2(found > at,
             qPrintable(QStringLiteral("\"%1\" missing or out of order in: %2").arg(t, shown.texts.join(" | "))));
    at = found;
  }
}

// The test needs no GUI of its own; the window lives in the child process.
QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
