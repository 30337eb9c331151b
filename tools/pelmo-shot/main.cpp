// pelmo-shot: opens one of Pelmo's windows by name and saves a picture of it.
//
//   pelmo-shot [options] WINDOW OUTPUT.png
//     WINDOW                 Window1, Splash, wAcute, wDisclaimer, wQuestions, wResults,
//                            wChart, Information, wRemedy or RemMM; or UrgentAdvice, the
//                            advice dialog of the last urgent sign a --consult reported
//     --resources FOLDER     the resource folder (default: the one the application chooses)
//     --scale N              device pixel ratio of the screen (2 for a high-density screen)
//     --set NAME=VALUE       sets a global before the window opens: selCondition,
//                            SelConditions, RemID, InfoRem, CurrentQuestion (repeatable)
//     --describe             also prints the resource folder, the window's title and the
//                            texts of its controls, one a line
//     --consult NAME=ANSWERS runs a consultation on condition NAME first, answers given as
//                            letters y, n, d (Don't know) and p (Previous); repeatable for
//                            further conditions. wResults and wChart then show its outcome.
//     --time                 also prints how long the window took to open, fill and paint
//                            ("open_ms: N", and the processor time "open_cpu_ms: N") and
//                            the monotonic clock once it had painted
//                            ("shown_at_ns: N"), for the benchmarks
//
// It runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise. Dialogs that
// appear are answered with their defaults (Cancel, or the alternate button) and logged;
// the window is shown non-modally.

#include "app/Catalogue.h"
#include "app/Pelmo_v2.h"
#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "ui/Dialogs.h"
#include "ui/WidgetsFrontend.h"
#include "ui/Windows.h"
#include "ui/consultation/wChart.h"

#include <QDir>
#include <QFileInfo>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QListWidget>
#include <QPixmap>
#include <QScrollBar>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <cstring>
#include <memory>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: pelmo-shot [--resources FOLDER] [--scale N] [--set NAME=VALUE]... "
               "WINDOW OUTPUT.png\n");
  return 2;
}

bool SetGlobal(const QString& assignment) {
  const int eq = assignment.indexOf(QLatin1Char('='));
  if (eq <= 0) return false;
  const QString name = assignment.left(eq), value = assignment.mid(eq + 1);
  if (name == QLatin1String("selCondition"))
    Module1::selCondition = value;
  else if (name == QLatin1String("SelConditions"))
    Module1::SelConditions = value;
  else if (name == QLatin1String("RemID"))
    Module1::RemID = value;
  else if (name == QLatin1String("InfoRem"))
    Module1::InfoRem = value.toLongLong();
  else if (name == QLatin1String("CurrentQuestion"))
    Module1::CurrentQuestion = value.toLongLong();
  else
    return false;
  return true;
}

// Answers one condition's questions through the engine; false when the answers
// run out before the questions end or go on after.
bool Consult(const QString& assignment, bool further) {
  const int eq = assignment.lastIndexOf(QLatin1Char('='));
  if (eq <= 0) return false;
  if (further) Module1::AddCondition();
  Module1::ChooseCondition(assignment.left(eq));
  Module1::OpenQuestions();
  const QString answers = assignment.mid(eq + 1);
  for (int i = 0; i < answers.size(); ++i) {
    Module1::Step step = Module1::Step::ShowQuestion;
    try {
      if (!Module1::AnswerLetter(answers[i], &step)) return false;
    } catch (const Module1::OutOfBounds& e) {
      // The engine refused the answer and changed nothing.
      std::fprintf(stderr, "pelmo-shot: answer %d of %s was refused: %s\n", i + 1, qPrintable(assignment), e.what());
      return false;
    }
    if (step == Module1::Step::QuestionsEnded) return i == answers.size() - 1;
  }
  return false;
}

// What a person reading the window sees: its title and its controls' texts.
void Describe(const QWidget& w) {
  std::printf("folder: %s\n", qPrintable(Module1::kAppResFolder));
  std::printf("title: %s\n", qPrintable(w.windowTitle()));
  for (const QObject* o : w.findChildren<QObject*>()) {
    QStringList texts;
    if (auto* b = qobject_cast<const QAbstractButton*>(o))
      texts << b->text();
    else if (auto* l = qobject_cast<const QLabel*>(o))
      texts << l->text();
    else if (auto* e = qobject_cast<const QLineEdit*>(o))
      texts << e->text();
    else if (auto* list = qobject_cast<const QListWidget*>(o))
      for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    for (const QString& t : texts)
      if (!t.isEmpty()) std::printf("text: %s\n", qPrintable(QString(t).replace(QLatin1Char('\n'), QLatin1Char(' '))));
  }
  std::fflush(stdout);
}

// Lets layouts settle and pictures paint.
void Settle() {
  QEventLoop settle;
  QTimer::singleShot(200, &settle, &QEventLoop::quit);
  settle.exec();
}

// The advice dialog of the last urgent sign the consultation reported, as the
// frontend would show it.
int ShootAdvice(const QString& output, bool describe) {
  if (Module1::UrgentSigns.isEmpty()) {
    std::fprintf(stderr, "pelmo-shot: no urgent sign stands; answer one Yes with --consult\n");
    return 2;
  }
  const Module1::tUrgentSign& sign = *Module1::UrgentSigns[Module1::UrgentSigns.lastIndex()];
  const bool now = sign.isNow();
  const ui::Dialogs::Question q =
      ui::UrgentAdviceDialog(now ? Module1::UrgentLevel::Now : Module1::UrgentLevel::Today,
                             now ? Catalogue::UrgentNowHeading() : Catalogue::UrgentTodayHeading(), sign.Advice);
  std::unique_ptr<QMessageBox> box = ui::Dialogs::QuestionBox(q);
  box->show();
  Settle();
  if (describe) {
    std::printf("title: %s\n", qPrintable(box->windowTitle()));
    std::printf("text: %s\n", qPrintable(box->text()));
    std::printf("text: %s\n", qPrintable(box->informativeText()));
    for (const QAbstractButton* b : box->buttons()) std::printf("button: %s\n", qPrintable(b->text()));
    std::fflush(stdout);
  }
  const bool saved = box->grab().save(output);
  if (!saved) std::fprintf(stderr, "pelmo-shot: cannot write %s\n", qPrintable(output));
  box.reset();
  Module1::SetFrontend(nullptr);
  return saved ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  QString resources, windowName, output, scale;
  QStringList sets, consults;
  bool describe = false, timed = false;
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    if (a == QLatin1String("--resources") && i + 1 < argc)
      resources = QString::fromLocal8Bit(argv[++i]);
    else if (a == QLatin1String("--scale") && i + 1 < argc)
      scale = QString::fromLocal8Bit(argv[++i]);
    else if (a == QLatin1String("--set") && i + 1 < argc)
      sets << QString::fromLocal8Bit(argv[++i]);
    else if (a == QLatin1String("--describe"))
      describe = true;
    else if (a == QLatin1String("--time"))
      timed = true;
    else if (a == QLatin1String("--consult") && i + 1 < argc)
      consults << QString::fromLocal8Bit(argv[++i]);
    else if (a.startsWith(QLatin1String("--")))
      return Usage();
    else if (windowName.isEmpty())
      windowName = a;
    else if (output.isEmpty())
      output = a;
    else
      return Usage();
  }
  if (windowName.isEmpty() || output.isEmpty()) return Usage();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!scale.isEmpty()) qputenv("QT_SCALE_FACTOR", scale.toLatin1());

  Module1::InitGlobals();
  int qtArgc = 1;
  Pelmo_v2 app(qtArgc, argv);
  ui::Dialogs::SetScripted(true);
  ui::Dialogs::SetAutoAnswer(true);
  ui::WidgetsFrontend frontend;
  Module1::SetFrontend(&frontend);

  const bool advice = windowName == QLatin1String("UrgentAdvice");
  Module1::WindowId id = Module1::WindowId::wResults;
  if (!advice && !ui::Windows::IdForName(windowName, &id)) {
    std::fprintf(stderr, "pelmo-shot: no window is called %s\n", qPrintable(windowName));
    return 2;
  }
  if (!advice && !ui::Windows::IsRegistered(id)) {
    std::fprintf(stderr, "pelmo-shot: %s is not built into this program\n", qPrintable(windowName));
    return 1;
  }

  Module1::nScaler = 1.0f;
  if (resources.isEmpty())
    Module1::GetResourceFolder();
  else
    Module1::kAppResFolder = QDir::toNativeSeparators(QFileInfo(resources).absoluteFilePath());
  Catalogue::InstallTranslations(QFileInfo(QDir::fromNativeSeparators(Module1::kAppResFolder)).fileName());
  Module1::GetDatabase();
  for (const QString& s : sets) {
    if (!SetGlobal(s)) {
      std::fprintf(stderr, "pelmo-shot: cannot set %s\n", qPrintable(s));
      return 2;
    }
  }

  if (!consults.isEmpty()) {
    // The consultation runs without windows: the add-condition question is not asked.
    Module1::SizeRemedyScores();
    Module1::SetFrontend(nullptr);
    for (int i = 0; i < consults.size(); ++i) {
      if (!Consult(consults[i], i > 0)) {
        std::fprintf(stderr, "pelmo-shot: the answers %s do not end the questions\n", qPrintable(consults[i]));
        return 2;
      }
    }
    Module1::SetFrontend(&frontend);
    Module1::GetBestRemedy();
    if (id == Module1::WindowId::wChart) {
      const qint64 maximum = Module1::BuildChartTable();
      wChart& chart = ui::Windows::Get<wChart>();
      chart.setWindowTitle(Catalogue::sChart() + QStringLiteral(": ") + Module1::SelConditions);
      chart.ScrollBar1->setMaximum(static_cast<int>(maximum));
      chart.Describe();
    }
  }

  if (advice) return ShootAdvice(output, describe);

  QElapsedTimer opening;
  opening.start();
  timespec cpuStart{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
  ui::Windows::Show(id);
  ui::Window* w = ui::Windows::Existing(id);
  if (!w) {
    std::fprintf(stderr, "pelmo-shot: %s did not stay open\n", qPrintable(windowName));
    return 1;
  }
  if (timed) {
    // Opened, laid out and painted once, as the user first sees it.
    QCoreApplication::processEvents();
    w->repaint();
    const qint64 ns = opening.nsecsElapsed();
    timespec now{}, cpu{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    const double cpuMs = static_cast<double>(cpu.tv_sec - cpuStart.tv_sec) * 1e3 +
                         static_cast<double>(cpu.tv_nsec - cpuStart.tv_nsec) / 1e6;
    std::printf("open_ms: %.3f\nopen_cpu_ms: %.3f\nshown_at_ns: %lld\n", static_cast<double>(ns) / 1e6, cpuMs,
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    std::fflush(stdout);
  }
  Settle();
  if (describe) Describe(*w);
  const QPixmap shot = w->grab();
  const bool saved = shot.save(output);
  if (!saved) std::fprintf(stderr, "pelmo-shot: cannot write %s\n", qPrintable(output));
  ui::Windows::CloseAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Module1::SetFrontend(nullptr);
  return saved ? 0 : 1;
}
