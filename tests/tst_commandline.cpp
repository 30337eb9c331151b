// The executables' command lines: --help and --version answer and exit 0 without opening a
// window, and a wrong command line prints the usage and exits 2.

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

// Runs each executable as a child process, one data row per command line, and checks its exit code
// and what it printed on each stream.
class TestCommandLine : public QObject {
  Q_OBJECT
 private slots:
  void options_data();
  void options();
};

void TestCommandLine::options_data() {
  QTest::addColumn<QString>("program");
  QTest::addColumn<QStringList>("args");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("out");  // a line stdout must hold, empty for none
  QTest::addColumn<QString>("err");  // text stderr must hold, empty for none

  // The three program paths come from the macros PELMO_APP, PELMO_KB_TOOL and PELMO_KBC, and each
  // is handed to QProcess::start as the program to run.
  const QString pelmo = QStringLiteral(PELMO_APP), kb = QStringLiteral(PELMO_KB_TOOL), kbc = QStringLiteral(PELMO_KBC);
  QTest::newRow("pelmo --version") << pelmo << QStringList{"--version"} << 0 << "Pelmo 2.1.0" << "";
  QTest::newRow("pelmo -v") << pelmo << QStringList{"-v"} << 0 << "Pelmo 2.1.0" << "";
  QTest::newRow("pelmo --help") << pelmo << QStringList{"--help"} << 0 << "Usage: pelmo [options]" << "";
  // Both options are given, and the row expects exit 0 with the usage on stdout, so --help has to
  // decide before the unknown option is reported.
  QTest::newRow("pelmo help wins over an unknown option")
      << pelmo << QStringList{"--bogus", "--help"} << 0 << "Usage: pelmo [options]" << "";
  QTest::newRow("pelmo unknown option") << pelmo << QStringList{"--bogus"} << 2 << ""
                                        << "Unknown option 'bogus'";
  QTest::newRow("pelmo stray argument") << pelmo << QStringList{"fever"} << 2 << "" << "Usage: pelmo";
  // -platform offscreen and -reverse are Qt's own arguments; --version must still answer with exit
  // 0 when they are present, so they may not be reported as unknown.
  QTest::newRow("pelmo Qt's own options are no error")
      << pelmo << QStringList{"-platform", "offscreen", "-reverse", "--version"} << 0 << "Pelmo 2.1.0" << "";
  QTest::newRow("pelmo-kb --version") << kb << QStringList{"--version"} << 0 << "pelmo-kb 2.1.0" << "";
  QTest::newRow("pelmo-kb --help") << kb << QStringList{"--help"} << 0 << "Usage: pelmo-kb [options] command kb"
                                   << "";
  QTest::newRow("pelmo-kb unknown option") << kb << QStringList{"check", "x", "--bogus"} << 2 << ""
                                           << "Unknown option 'bogus'";
  QTest::newRow("pelmo-kbc --version") << kbc << QStringList{"--version"} << 0 << "pelmo-kbc 2.1.0" << "";
  QTest::newRow("pelmo-kbc --help") << kbc << QStringList{"-h"} << 0 << "Usage: pelmo-kbc [options] content resources"
                                    << "";
  QTest::newRow("pelmo-kbc unknown option") << kbc << QStringList{"--bogus", "a", "b"} << 2 << ""
                                            << "Unknown option 'bogus'";
}

void TestCommandLine::options() {
  QFETCH(QString, program);
  QFETCH(QStringList, args);
  QFETCH(int, status);
  QFETCH(QString, out);
  QFETCH(QString, err);
  QProcess p;
  // No display at all: a window system would fail to start, so an answer proves that
  // none was needed (pelmo's strict check of the options runs under "offscreen").
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("DISPLAY"));
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  // Only rows that expect exit 0 get the xcb platform. With neither display variable set it cannot
  // connect, so a normal exit 0 shows that the program answered without starting a window system.
  // Error rows keep the inherited platform.
  if (status == 0) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  p.setProcessEnvironment(env);
  p.start(program, args);
  // Waits up to 60 seconds. A timeout, or a program that fails to start, fails the row with
  // QProcess's error text.
  QVERIFY2(p.waitForFinished(60000), qPrintable(p.errorString()));
  const QString stdOut = QString::fromUtf8(p.readAllStandardOutput());
  const QString stdErr = QString::fromUtf8(p.readAllStandardError());
  QCOMPARE(p.exitStatus(), QProcess::NormalExit);
  // The message gives the real status followed by both streams, so a wrong exit code also shows
  // what the program said.
  QVERIFY2(p.exitCode() == status, qPrintable(QStringLiteral("status %1\n%2%3").arg(p.exitCode()).arg(stdOut, stdErr)));
  // A match is either a whole stdout line or the start of stdout. "Pelmo 2.1.0" matches a line of
  // exactly that text, and "Usage: pelmo [options]" also matches a first line that has more after
  // it.
  if (!out.isEmpty()) QVERIFY2(stdOut.split(QLatin1Char('\n')).contains(out) || stdOut.startsWith(out), qPrintable(stdOut));
  if (!err.isEmpty()) QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
  // Error rows must print nothing on stdout; their message and usage are expected on stderr only.
  if (status != 0) QVERIFY2(stdOut.isEmpty(), qPrintable(stdOut));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
