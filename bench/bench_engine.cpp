// Speed and memory of the engine on a knowledge base of realistic size:
// 60 remedies, 30 conditions of 40 questions, 3 remedies linked per question.
//
//   cmake --preset dev && cmake --build --preset dev --target pelmo-bench
//   ./build/bin/pelmo-bench

#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <sys/resource.h>

namespace {

constexpr int kRemedies = 60;
constexpr int kConditions = 30;
constexpr int kQuestions = 40;

QString MakeKb(const QTemporaryDir& dir) {
  const QString path = dir.filePath(QStringLiteral("Pelmodata.rsd"));
  sqlite3* db = nullptr;
  sqlite3_open(path.toUtf8().constData(), &db);
  QString sql = QStringLiteral(
      "CREATE TABLE Conditions (Description TEXT, NoOfQuestions INTEGER);"
      "CREATE TABLE Questions (Description TEXT, QuestionNo INTEGER, TheQuestion TEXT, QuestionValue INTEGER,"
      " NextQuestionNo INTEGER, NoNextQuestionNo INTEGER);"
      "CREATE TABLE RemsForAQuestion (Description TEXT, QuestionNo INTEGER, RemedyNo INTEGER);"
      "CREATE TABLE Remedies (RemedyNo INTEGER, RemName TEXT, RemImage TEXT, CommonName TEXT, FullName TEXT,"
      " RemOrigin TEXT);"
      "CREATE TABLE RemedyConditionInfo (Condition TEXT, RemedyNo INTEGER, Information TEXT);BEGIN;");
  for (int r = 1; r <= kRemedies; ++r)
    sql += QStringLiteral("INSERT INTO Remedies VALUES (%1, 'Remedy %1', 'R%1', '', '', '');").arg(r);
  for (int c = 0; c < kConditions; ++c) {
    sql += QStringLiteral("INSERT INTO Conditions VALUES ('Condition %1', %2);").arg(c).arg(kQuestions);
    for (int q = 1; q <= kQuestions; ++q) {
      sql += QStringLiteral("INSERT INTO Questions VALUES ('Condition %1', %2, 'Question %1.%2?', %3, %4, 0);")
                 .arg(c)
                 .arg(q)
                 .arg(1 + q % 3)
                 .arg(q == kQuestions ? 99 : q + 1);
      for (int k = 0; k < 3; ++k)
        sql += QStringLiteral("INSERT INTO RemsForAQuestion VALUES ('Condition %1', %2, %3);")
                   .arg(c)
                   .arg(q)
                   .arg(1 + (c * 7 + q * 3 + k * 11) % kRemedies);
    }
  }
  sql += QStringLiteral("COMMIT;");
  sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return dir.path();
}

struct Setup {
  QTemporaryDir dir;
  Setup() {
    Module1::InitGlobals();
    Module1::kAppResFolder = MakeKb(dir);
    Module1::GetDatabase();
    Module1::SizeRemedyScores();
  }
};

Setup& Kb() {
  static Setup s;
  return s;
}

void ReportMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["max_rss_kB"] = static_cast<double>(usage.ru_maxrss);
}

// One whole condition answered Yes throughout: 40 scoring statements and
// 40 navigation statements.
void BM_ConsultationAllYes(benchmark::State& state) {
  Kb();
  for (auto _ : state) {
    Module1::StartAgain();
    Module1::ChooseCondition(QStringLiteral("Condition 7"));
    Module1::OpenQuestions();
    while (Module1::AnswerYes() == Module1::Step::ShowQuestion) {
    }
  }
  ReportMemory(state);
}
BENCHMARK(BM_ConsultationAllYes)->Unit(benchmark::kMillisecond);

void BM_GetBestRemedy(benchmark::State& state) {
  Kb();
  for (qint64 r = 1; r <= Module1::RemedyScores.lastIndex(); ++r) Module1::RemedyScores[r] = (r * 37) % 11;
  for (auto _ : state) Module1::GetBestRemedy();
  ReportMemory(state);
}
BENCHMARK(BM_GetBestRemedy)->Unit(benchmark::kMicrosecond);

// The chart after a full consultation: statement 13 reads every link.
void BM_BuildChartTable(benchmark::State& state) {
  Kb();
  Module1::StartAgain();
  Module1::ChooseCondition(QStringLiteral("Condition 3"));
  Module1::OpenQuestions();
  while (Module1::AnswerYes() == Module1::Step::ShowQuestion) {
  }
  Module1::GetBestRemedy();
  for (auto _ : state) benchmark::DoNotOptimize(Module1::BuildChartTable());
  ReportMemory(state);
}
BENCHMARK(BM_BuildChartTable)->Unit(benchmark::kMicrosecond);

void BM_Statement13(benchmark::State& state) {
  Kb();
  for (auto _ : state) {
    const kb::ResultSet rs = Module1::MyDB->select(kb::S13_LinksWithRemedies());
    benchmark::DoNotOptimize(rs.rowCount());
  }
  ReportMemory(state);
}
BENCHMARK(BM_Statement13)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
