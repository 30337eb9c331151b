// Engine steps on the shipped knowledge base and on a large generated one
// (10 000 remedies, 200 conditions of 40 questions, 12 remedies per question).
//
//   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DPELMO_BUILD_BENCH=ON
//   cmake --build build-release -j2 --target pelmo-bench pelmo_resources
//   build-release/bin/pelmo-bench                  # or bench/run.py for the whole table
//
// PELMO_BENCH_LARGE names a resource folder holding a large knowledge base;
// without it one is generated into a temporary folder first.
// PELMO_BENCH_SHIPPED names the shipped resource folder (default: the build's
// Resources/en).

#include "engine/Consultation.h"
#include "engine/Frontend.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"
#include "tools/kbgen/Generator.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

struct KbChoice {
  QString name;
  QString folder;
  QStringList conditions;
};

std::vector<KbChoice> g_kbs;
std::unique_ptr<QTemporaryDir> g_generated;
QString g_current;

// Opens `kb` as the consultation's knowledge base, unless it already is.
void Use(const KbChoice& kb) {
  if (g_current == kb.folder) return;
  Module1::InitGlobals();
  Module1::SetFrontend(nullptr);  // no dialogs; the add-condition question reads as Cancel
  Module1::kAppResFolder = kb.folder;
  Module1::GetDatabase();
  Module1::SizeRemedyScores();
  g_current = kb.folder;
}

void Begin(const KbChoice& kb, int condition) {
  Module1::StartAgain();
  Module1::bClickedYes = false;
  Module1::ChooseCondition(kb.conditions[condition % kb.conditions.size()]);
  Module1::OpenQuestions();
}

void ReportMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["max_rss_kB"] = static_cast<double>(usage.ru_maxrss);
}

void ReportMedian(benchmark::State& state, std::vector<double>& samples) {
  if (samples.empty()) return;
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2), samples.end());
  state.counters["median_us"] = samples[samples.size() / 2] * 1e6;
}

enum class Answer { Yes, No, DontKnow, Previous };

// One answer per iteration, timed alone; reaching the end of a condition
// starts the next one, untimed. Previous is timed stepping back over a Yes
// (its scores are taken back), which is then given again untimed.
void BM_Answer(benchmark::State& state, const KbChoice* kb, Answer answer) {
  Use(*kb);
  int condition = 0;
  Begin(*kb, condition);
  std::vector<double> samples;
  samples.reserve(1 << 16);
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    Module1::Step step = Module1::Step::ShowQuestion;
    if (answer == Answer::Previous && !Module1::bClickedYes) step = Module1::AnswerYes();
    if (step == Module1::Step::QuestionsEnded) {
      Begin(*kb, ++condition);
      step = Module1::AnswerYes();
    }
    const auto start = Clock::now();
    switch (answer) {
      case Answer::Yes:
        step = Module1::AnswerYes();
        break;
      case Answer::No:
        step = Module1::AnswerNo();
        break;
      case Answer::DontKnow:
        step = Module1::AnswerDontKnow();
        break;
      case Answer::Previous:
        Module1::AnswerPrevious();
        break;
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    samples.push_back(seconds);
    if (answer == Answer::Previous) {
      // Forward again over the question just taken back, and one further.
      step = Module1::AnswerYes();
      if (step != Module1::Step::QuestionsEnded) step = Module1::AnswerYes();
    }
    if (step == Module1::Step::QuestionsEnded) Begin(*kb, ++condition);
  }
  ReportMedian(state, samples);
  ReportMemory(state);
}

// A whole condition answered Yes throughout, as the user gives it.
void AnswerAllYes(const KbChoice& kb, int condition) {
  Begin(kb, condition);
  while (Module1::AnswerYes() == Module1::Step::ShowQuestion) {
  }
}

void BM_Consultation(benchmark::State& state, const KbChoice* kb) {
  Use(*kb);
  int condition = 0;
  for (auto _ : state) AnswerAllYes(*kb, condition++);
  ReportMemory(state);
}

void BM_GetBestRemedy(benchmark::State& state, const KbChoice* kb) {
  Use(*kb);
  AnswerAllYes(*kb, 3);
  Module1::GetBestRemedy();  // names are read once per knowledge base
  for (auto _ : state) Module1::GetBestRemedy();
  ReportMemory(state);
}

void BM_BuildChartTable(benchmark::State& state, const KbChoice* kb) {
  Use(*kb);
  AnswerAllYes(*kb, 3);
  Module1::GetBestRemedy();
  for (auto _ : state) benchmark::DoNotOptimize(Module1::BuildChartTable());
  ReportMemory(state);
}

KbChoice Load(const QString& name, const QString& folder) {
  KbChoice kb{name, folder, {}};
  QString error;
  const auto db = kb::Database::open(QDir(folder).filePath(QStringLiteral("Pelmodata.rsd")), &error);
  if (!db) {
    std::fprintf(stderr, "pelmo-bench: %s: %s\n", qPrintable(folder), qPrintable(error));
    return kb;
  }
  for (kb::ResultSet rs = db->select(kb::S4_Conditions()); !rs.EOF_(); rs.MoveNext()) kb.conditions << rs.text(1);
  return kb;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  QString shipped = qEnvironmentVariable("PELMO_BENCH_SHIPPED", QStringLiteral(PELMO_SHIPPED_RESOURCES));
  QString large = qEnvironmentVariable("PELMO_BENCH_LARGE");
  if (large.isEmpty()) {
    g_generated = std::make_unique<QTemporaryDir>();
    large = g_generated->path();
    const QString error = kbgen::Generate(QDir(large).filePath(QStringLiteral("Pelmodata.rsd")), kbgen::Sizes());
    if (!error.isEmpty()) {
      std::fprintf(stderr, "pelmo-bench: cannot generate the large knowledge base: %s\n", qPrintable(error));
      return 1;
    }
  }
  g_kbs.reserve(2);
  for (const auto& [name, folder] : {std::pair{QStringLiteral("shipped"), shipped}, {QStringLiteral("large"), large}}) {
    KbChoice kb = Load(name, folder);
    if (kb.conditions.isEmpty()) return 1;
    g_kbs.push_back(kb);
  }

  const std::pair<const char*, Answer> answers[] = {
      {"Yes", Answer::Yes}, {"No", Answer::No}, {"DontKnow", Answer::DontKnow}, {"Previous", Answer::Previous}};
  for (const KbChoice& kb : g_kbs) {
    const std::string suffix = "/" + kb.name.toStdString();
    for (const auto& [label, answer] : answers)
      benchmark::RegisterBenchmark(("Answer" + std::string(label) + suffix).c_str(), BM_Answer, &kb, answer)
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("GetBestRemedy" + suffix).c_str(), BM_GetBestRemedy, &kb)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BuildChartTable" + suffix).c_str(), BM_BuildChartTable, &kb)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("ConsultationAllYes" + suffix).c_str(), BM_Consultation, &kb)
        ->Unit(benchmark::kMicrosecond);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
