#include "tools/kbtool/Report.h"

#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/QuestionGraph.h"
#include "kb/Schema.h"
#include "kb/Statements.h"

#include <QDir>
#include <QtNumeric>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <set>
#include <limits>

namespace kbtool {
namespace {

struct Question {
  qint64 weight = 0;
  kb::Branches branches;
  QString text;
  QList<qint64> remedies;
  QString urgent;  // the urgent sign's level, or empty
};

struct Condition {
  QString name;
  qint64 count = 0;
  std::map<qint64, Question> questions;
};

// The words that join two features of a question, by language.
QString JoiningWord(const QString& language) {
  if (language == QLatin1String("de")) return QStringLiteral("und");
  if (language == QLatin1String("tr")) return QStringLiteral("ve");
  return QStringLiteral("and");
}

// How many features a question joins: one, and one more for every comma,
// semicolon and joining word ("and", "und", "ve").
int Features(const QString& text, const QString& language) {
  const QRegularExpression joins(
      QStringLiteral(R"([,;]|\b%1\b)").arg(JoiningWord(language)),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  int n = 1;
  for (auto it = joins.globalMatch(text); it.hasNext(); it.next()) ++n;
  return n;
}

// A question with this many features or more bundles too many.
constexpr int kBundle = 3;

// The highest score that one remedy can reach from question `q` to the end of
// the walk: a Yes adds the question's weight where it links the remedy and
// follows the Yes branch, a No follows the No branch, Don't know moves on to
// the next question by number. Urgent signs score nothing.
class Reach {
 public:
  Reach(const Condition& c, qint64 remedy) : m_c(c), m_remedy(remedy) {}

  qint64 from(qint64 q) {
    if (kb::Classify(q, m_c.count) != kb::Target::Question) return 0;
    const auto it = m_c.questions.find(q);
    if (it == m_c.questions.end()) return 0;
    if (const auto known = m_best.find(q); known != m_best.end()) return known->second;
    // A circle (which the checker reports) is cut where it closes.
    if (!m_open.insert(q).second) return 0;
    const Question& question = it->second;
    const qint64 gain = question.urgent.isEmpty() && question.remedies.contains(m_remedy) ? question.weight : 0;
    // Weights of a broken knowledge base may be huge: the sum saturates.
    qint64 yes = 0;
    const qint64 after = from(question.branches.next);
    if (qAddOverflow(gain, after, &yes))
      yes = gain > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    const qint64 best = qMax(yes, qMax(from(kb::NoTarget(question.branches)), from(q + 1)));
    m_open.erase(q);
    m_best[q] = best;
    return best;
  }

 private:
  const Condition& m_c;
  qint64 m_remedy;
  std::map<qint64, qint64> m_best;
  std::set<qint64> m_open;
};

QString Quoted(const QString& s) {
  return QLatin1Char('"') + s + QLatin1Char('"');
}

QList<Condition> Load(const kb::Database& db, bool urgentTable) {
  QList<Condition> conditions;
  std::map<QString, int> index;
  kb::ResultSet rs = db.selectSql(QStringLiteral("SELECT Description, NoOfQuestions FROM Conditions ORDER BY rowid"));
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
    if (index.count(rs.text(1))) continue;
    index[rs.text(1)] = conditions.size();
    conditions.append(Condition{rs.text(1), rs.integer(2), {}});
  }
  auto find = [&](const QString& name) -> Condition* {
    const auto it = index.find(name);
    return it == index.end() ? nullptr : &conditions[it->second];
  };
  rs = db.selectSql(QStringLiteral(
      "SELECT Description, QuestionNo, TheQuestion, QuestionValue, NextQuestionNo, NoNextQuestionNo FROM Questions"));
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
    if (Condition* c = find(rs.text(1))) {
      Question& q = c->questions[rs.integer(2)];
      q.text = rs.text(3);
      q.weight = rs.integer(4);
      q.branches = kb::Branches{rs.integer(5), rs.integer(6)};
    }
  rs = db.selectSql(QStringLiteral("SELECT Description, QuestionNo, RemedyNo FROM RemsForAQuestion ORDER BY rowid"));
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
    if (Condition* c = find(rs.text(1))) {
      const auto q = c->questions.find(rs.integer(2));
      if (q != c->questions.end() && !q->second.remedies.contains(rs.integer(3))) q->second.remedies << rs.integer(3);
    }
  if (urgentTable) {
    rs = db.selectSql(QStringLiteral("SELECT Description, QuestionNo, Level FROM UrgentSigns"));
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
      if (Condition* c = find(rs.text(1))) {
        const auto q = c->questions.find(rs.integer(2));
        if (q != c->questions.end()) q->second.urgent = rs.text(3).isEmpty() ? QStringLiteral("?") : rs.text(3);
      }
  }
  return conditions;
}

// The knowledge base to report on, and the language its texts are in.
QString Locate(const QString& path, QString* language) {
  const QFileInfo info(path);
  if (info.isFile()) {
    *language = info.absoluteDir().dirName();
    return path;
  }
  if (!info.isDir()) return QString();
  const QDir dir(path);
  if (QFileInfo(dir.filePath(Module1::kDBName)).isFile()) {
    *language = QFileInfo(info.absoluteFilePath()).fileName();
    return dir.filePath(Module1::kDBName);
  }
  QStringList languages = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  if (languages.removeOne(QStringLiteral("en"))) languages.prepend(QStringLiteral("en"));
  for (const QString& lang : languages) {
    const QString file = QDir(dir.filePath(lang)).filePath(Module1::kDBName);
    if (QFileInfo(file).isFile()) {
      *language = lang;
      return file;
    }
  }
  return QString();
}

}  // namespace

int Report(const QString& path, QTextStream& out) {
  QString language;
  const QString file = Locate(path, &language);
  QString error;
  const std::shared_ptr<kb::Database> db = file.isEmpty() ? nullptr : kb::Database::open(file, &error);
  if (!db) {
    out << "pelmo-kb report: " << path << " holds no knowledge base" << (error.isEmpty() ? "" : ": ") << error << '\n';
    return 2;
  }
  const bool urgentTable =
      db->selectSql(QStringLiteral("PRAGMA table_info(\"%1\")").arg(kb::kUrgentSignsTable)).hasRecord();
  const QList<Condition> conditions = Load(*db, urgentTable);
  std::map<qint64, QString> names;
  for (kb::ResultSet rs = db->selectSql(QStringLiteral("SELECT RemedyNo, RemName FROM Remedies")); !rs.EOF_();
       rs.MoveNext())
    names[rs.integer(1)] = rs.text(2);
  auto name = [&](qint64 r) { return names.count(r) ? names.at(r) : QStringLiteral("remedy %1").arg(r); };

  out << "pelmo-kb report on " << QDir::toNativeSeparators(file) << " (" << language << ", " << conditions.size()
      << " conditions)\n"
      << "highest: the most a remedy can score in the condition along one path of answers (Yes adds the question's\n"
      << "         weight and follows its Yes branch, No its No branch, Don't know moves on to the next question).\n"
      << "keynotes: the remedy's weight-3 questions in the condition.\n";

  int belowHalf = 0, noKeynote = 0, bundles = 0, linkedSigns = 0;
  for (const Condition& c : conditions) {
    QList<qint64> remedies;  // in order of first link
    int signs = 0;
    for (const auto& [no, q] : c.questions) {
      if (!q.urgent.isEmpty()) ++signs;
      for (const qint64 r : q.remedies)
        if (!remedies.contains(r)) remedies << r;
    }
    struct Row {
      qint64 remedy, highest;
      int keynotes;
    };
    QList<Row> rows;
    qint64 leader = 0;
    for (const qint64 r : remedies) {
      int keynotes = 0;
      for (const auto& [no, q] : c.questions)
        if (q.urgent.isEmpty() && q.weight == 3 && q.remedies.contains(r)) ++keynotes;
      const qint64 highest = Reach(c, r).from(1);
      leader = qMax(leader, highest);
      rows << Row{r, highest, keynotes};
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.highest > b.highest; });

    out << '\n'
        << c.name << " (" << c.count << " questions, " << signs << " urgent sign" << (signs == 1 ? "" : "s") << ")\n";
    int width = 6;
    for (const Row& row : rows) width = qMax(width, int(name(row.remedy).size()));
    out << "  " << QStringLiteral("remedy").leftJustified(width) << "  highest  keynotes\n";
    for (const Row& row : rows) {
      QStringList flags;
      if (2 * row.highest < leader) {
        flags << QStringLiteral("below half of the leader's %1").arg(leader);
        ++belowHalf;
      }
      if (row.keynotes == 0) {
        flags << QStringLiteral("no keynote question");
        ++noKeynote;
      }
      out << "  " << name(row.remedy).leftJustified(width) << "  " << QString::number(row.highest).rightJustified(7)
          << "  " << QString::number(row.keynotes).rightJustified(8);
      if (!flags.isEmpty()) out << "   ! " << flags.join(QStringLiteral("; "));
      out << '\n';
    }
    for (const auto& [no, q] : c.questions) {
      const int features = Features(q.text, language);
      if (features >= kBundle) {
        out << "  ! question " << no << " bundles " << features << " features: " << Quoted(q.text) << '\n';
        ++bundles;
      }
      if (!q.urgent.isEmpty() && !q.remedies.isEmpty()) {
        QStringList linked;
        for (const qint64 r : q.remedies) linked << name(r);
        out << "  ! urgent sign " << no << " (" << q.urgent << ") links remedies: " << linked.join(QStringLiteral(", "))
            << '\n';
        ++linkedSigns;
      }
    }
  }
  out << "\npelmo-kb report: " << belowHalf << " remedy(ies) below half of their condition's leader, " << noKeynote
      << " without a keynote question, " << bundles << " question(s) bundling " << kBundle << " or more features, "
      << linkedSigns << " urgent sign(s) linking remedies\n";
  return 0;
}

}  // namespace kbtool
