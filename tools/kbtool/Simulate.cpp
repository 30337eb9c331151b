#include "tools/kbtool/Simulate.h"

#include "engine/Consultation.h"
#include "engine/Frontend.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kbtool {
namespace {

// Answers the add-condition question as the command line asks and records
// every message the engine shows.
class ToolFrontend final : public Module1::Frontend {
 public:
  QStringList messages;
  bool anotherCondition = false;

  void ShowMessage(const QString& text) override { messages << text; }
  // The urgent signs are reported from the consultation state at the end.
  void ShowUrgentAdvice(Module1::UrgentLevel, const QString&, const QString&) override {}
  Module1::DialogButton AskQuestion(const QString&, const QString&, const QString&) override {
    return anotherCondition ? Module1::DialogButton::Action : Module1::DialogButton::Alternate;
  }
  void ShowWindow(Module1::WindowId) override {}
  void CloseWindow(Module1::WindowId) override {}
};

struct Failure {
  QString message;
};

// Gives the answers of one condition, which must end its questions exactly.
void Answer(const ConditionAnswers& c) {
  using namespace Module1;
  bool ended = false;
  for (int i = 0; i < c.answers.size(); ++i) {
    if (ended)
      throw Failure{QStringLiteral("the questions of \"%1\" end after letter %2 of \"%3\"; \"%4\" is left over")
                        .arg(c.condition)
                        .arg(i)
                        .arg(c.answers, c.answers.mid(i))};
    Step step = Step::ShowQuestion;
    if (!AnswerLetter(c.answers.at(i), &step))
      throw Failure{
          QStringLiteral("unknown answer \"%1\" for \"%2\": use y (Yes), n (No), d (Don't know), p (Previous)")
              .arg(c.answers.at(i))
              .arg(c.condition)};
    ended = step == Step::QuestionsEnded;
  }
  if (!ended)
    throw Failure{
        QStringLiteral("the answers for \"%1\" ran out before its questions ended: question %2 (\"%3\") waits "
                       "for an answer")
            .arg(c.condition)
            .arg(CurrentQuestion)
            .arg(CurrentQuestionText)};
}

QString RemedyName(qint64 no) {
  if (no <= 0) return QString();
  return Module1::MyDB->select(kb::S12_RemedyName(no)).text(QStringLiteral("Remname"));
}

QJsonObject Outcome(const QStringList& messages) {
  using namespace Module1;
  QJsonArray best;
  for (int k = 0; k < kLeading; ++k)
    best.append(QJsonObject{{"num", BestRem[k]}, {"name", RemedyName(BestRem[k])}, {"score", BestRemScore[k]}});
  QJsonObject scores;
  for (qint64 r = 1; r <= RemedyScores.lastIndex(); ++r)
    if (RemedyScores[r] != 0) scores.insert(QString::number(r), RemedyScores[r]);
  QJsonArray chart;
  for (qint64 row = 0; row < aQuestions.rowCount(); ++row) {
    QJsonArray cells;
    for (qint64 col = 0; col < aQuestions.columnCount(); ++col) cells.append(aQuestions(row, col));
    chart.append(cells);
  }
  QJsonArray urgent;
  for (const tUrgentSignRef& s : DistinctUrgentSigns())
    urgent.append(QJsonObject{{"condition", s->sCondition},
                              {"question_no", s->QuestionNo},
                              {"question", s->sQuestion},
                              {"level", s->Level},
                              {"advice", s->Advice}});
  return QJsonObject{{"sel_conditions", SelConditions},
                     {"best", best},
                     {"strongly", Strongly},
                     {"scores", scores},
                     {"chart", chart},
                     {"messages", QJsonArray::fromStringList(messages)},
                     {"urgent_signs", urgent}};
}

void PrintText(const QJsonObject& o, QTextStream& out) {
  out << "Conditions: " << o["sel_conditions"].toString() << "\n\nLeading remedies:\n";
  int rank = 0;
  for (const QJsonValue& v : o["best"].toArray()) {
    const QJsonObject b = v.toObject();
    out << "  " << ++rank << ". ";
    if (b["num"].toInteger() == 0)
      out << "-\n";
    else
      out << b["name"].toString() << " (remedy " << b["num"].toInteger() << "), score " << b["score"].toInteger()
          << '\n';
  }
  out << "Strongly indicated: " << (o["strongly"].toBool() ? "yes" : "no") << "\n\nEvidence chart:\n";
  const QJsonArray chart = o["chart"].toArray();
  QList<int> widths(6, 0);
  for (const QJsonValue& row : chart)
    for (int c = 0; c < 6; ++c) widths[c] = qMax(widths[c], int(row.toArray().at(c).toString().size()));
  for (const QJsonValue& row : chart) {
    const QJsonArray cells = row.toArray();
    QString line = QStringLiteral("  ") + cells.at(0).toString().leftJustified(widths[0]);
    for (int c = 1; c < 6; ++c)
      if (widths[c] > 0) line += QStringLiteral("  ") + cells.at(c).toString().rightJustified(widths[c]);
    out << line << '\n';
  }
  for (const QJsonValue& m : o["messages"].toArray()) out << "\nMessage: " << m.toString() << '\n';
  const QJsonArray urgent = o["urgent_signs"].toArray();
  if (!urgent.isEmpty()) out << "\nUrgent signs:\n";
  for (const QJsonValue& v : urgent) {
    const QJsonObject s = v.toObject();
    out << "  " << s["level"].toString() << ": " << s["condition"].toString() << ", question "
        << s["question_no"].toInteger() << ": " << s["question"].toString() << "\n    " << s["advice"].toString()
        << '\n';
  }
}

}  // namespace

int Simulate(const QString& kbPath, const QList<ConditionAnswers>& run, bool json, QTextStream& out, QTextStream& err) {
  using namespace Module1;
  const QFileInfo info(kbPath);
  const QString file = info.isDir() ? QDir(kbPath).filePath(kDBName) : kbPath;
  QString error;
  InitGlobals();
  // The folder names the language whose collation orders equal scores.
  kAppResFolder = QDir::toNativeSeparators(QFileInfo(file).absolutePath());
  MyDB = QFileInfo(file).isFile() ? kb::Database::open(file, &error) : nullptr;
  if (MyDB && !(error = MyDB->schemaProblem()).isEmpty()) MyDB.reset();
  if (!MyDB) {
    err << "pelmo-kb simulate: cannot open the knowledge base " << file << (error.isEmpty() ? "" : ": ") << error
        << '\n';
    return 2;
  }
  if (run.isEmpty()) {
    err << "pelmo-kb simulate: give at least one --condition with its --answers\n";
    return 2;
  }
  QStringList known;
  for (kb::ResultSet rs = MyDB->select(kb::S4_Conditions()); !rs.EOF_(); rs.MoveNext()) known << rs.text(1);
  for (const ConditionAnswers& c : run) {
    if (!known.contains(c.condition)) {
      err << "pelmo-kb simulate: unknown condition \"" << c.condition
          << "\"; the conditions are: " << known.join(QStringLiteral(", ")) << '\n';
      return 2;
    }
  }

  ToolFrontend frontend;
  SetFrontend(&frontend);
  int status = 0;
  try {
    SizeRemedyScores();
    for (int i = 0; i < run.size(); ++i) {
      frontend.anotherCondition = i + 1 < run.size();
      ChooseCondition(run[i].condition);
      OpenQuestions();
      Answer(run[i]);
    }
    GetBestRemedy();
    BuildChartTable();
    const QJsonObject outcome = Outcome(frontend.messages);
    if (json)
      out << QJsonDocument(outcome).toJson(QJsonDocument::Indented);
    else
      PrintText(outcome, out);
  } catch (const Failure& f) {
    err << "pelmo-kb simulate: " << f.message << '\n';
    status = 2;
  } catch (const OutOfBounds& e) {
    err << "pelmo-kb simulate: the engine raised OutOfBounds (" << e.what() << ") at question " << CurrentQuestion
        << " of \"" << selCondition << "\"\n";
    status = 2;
  }
  SetFrontend(nullptr);
  InitGlobals();
  return status;
}

}  // namespace kbtool
