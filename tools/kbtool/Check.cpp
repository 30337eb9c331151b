/*
 * Checks a knowledge base and reports each problem as a line "where: what", counting them as it
 * goes. Check accepts a single SQLite file, a resource folder containing Module1::kDBName, or a
 * folder of language folders. For each database, Checker::database first checks the table layout,
 * number columns, text limits and journal mode. It then loads the tables into a Model and checks
 * the remedy numbering and each condition's question graph. files uses that Model to look for the
 * pages and pictures it names, and compare checks each later language against the first one
 * loaded, with English moved to the front. The exit code is 0 with no problems, 1 with problems,
 * and 2 when there is no knowledge base at all.
 */
#include "tools/kbtool/Check.h"

#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/KnowledgeBase.h"
#include "kb/QuestionGraph.h"
#include "kb/Schema.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <map>
#include <optional>

namespace kbtool {
namespace {

// Only nicepic1.jpg to nicepic29.jpg are looked for.
constexpr int kScenicPictures = 29;
constexpr int kMaxPictureSide = 4096;  // the largest picture side that the windows show

// The knowledge base as read back from its tables.
struct Question {
  // weight, Yes target and No target, as read from Questions. A noNext of 0 means the question has
  // no No branch of its own.
  qint64 value = 0;
  qint64 next = 0;
  qint64 noNext = 0;
  QString text;
};

struct UrgentSign {
  QString level;
  QString advice;
};

// The maps keep their entries sorted by number. Reports and the comparisons between languages
// therefore run in number order.
struct Condition {
  QString name;
  qint64 count = 0;                       // NoOfQuestions
  std::map<qint64, Question> questions;   // by number
  std::map<qint64, QList<qint64>> links;  // question -> remedies
  std::map<qint64, QString> info;         // remedy -> information
  std::map<qint64, UrgentSign> urgent;    // question -> urgent sign
};

struct Remedy {
  qint64 no = 0;
  QString name;
  QString image;
};

struct Model {
  QList<Condition> conditions;  // in row order, which the compiler keeps the same in every language
  QList<Remedy> remedies;       // in number order
  std::map<qint64, QString> remedyNames;
  bool hasUrgentSigns = false;  // the knowledge base has the UrgentSigns table
  // file counts every file it is asked about, including the missing ones.
  int files = 0;                // content files checked
};

QString Quoted(const QString& s) {
  return QLatin1Char('"') + s + QLatin1Char('"');
}

// A name that the statements put between double quotes and that names files.
bool IsSafeName(const QString& s) {
  return kb::IsPlainFileName(s) && !s.contains(QLatin1Char('"'));
}

// Each problem passes through report, which writes one line and raises the count that Check turns
// into the exit code.
class Checker {
 public:
  Checker(QTextStream& out, const CheckOptions& options) : m_out(out), m_options(options) {}
  int problems() const { return m_problems; }

  void report(const QString& where, const QString& what) {
    m_out << where << ": " << what << '\n';
    ++m_problems;
  }

  // Reads and checks the database; nothing when it cannot be read.
  std::optional<Model> database(const QString& file, const QString& label) {
    QString error;
    const std::shared_ptr<kb::Database> db = kb::Database::open(file, &error);
    if (!db) {
      report(label, QStringLiteral("%1 cannot be opened: %2").arg(QFileInfo(file).fileName(), error));
      return std::nullopt;
    }
    bool urgentTable = false;
    // The single | (not ||) makes both schema checks run and report, and it sets urgentTable. The
    // later steps are skipped if either check fails, because their queries name the missing
    // columns.
    if (!schema(*db, label) | !urgentSchema(*db, label, &urgentTable)) return std::nullopt;
    // values and texts need urgentTable to decide whether to include UrgentSigns. load must run
    // before the remedy and condition checks, which work on the Model.
    values(*db, label, urgentTable);
    texts(*db, label, urgentTable);
    journal(file, label);
    Model m = load(*db, label, urgentTable);
    remedies(m, label);
    for (const Condition& c : m.conditions) condition(c, m, label + QStringLiteral(": condition ") + Quoted(c.name));
    return m;
  }

  // Checks the content files of a resource folder.
  void files(Model& m, const QString& folder, const QString& label) {
    for (const QString fixed : {"Instructions.htm", "Sick.jpg", "Family.jpg", "Nicepic1.jpg"})
      file(m, folder, QString(), fixed, label);
    for (int n = 1; n <= kScenicPictures; ++n)
      file(m, folder, QString(), QStringLiteral("nicepic%1.jpg").arg(n), label);
    // Names that fail IsSafeName are left out. Their files are not looked up, and any file
    // carrying such a name is reported as a stray below.
    QStringList conditionNames, remedyImages;
    for (const Condition& c : m.conditions) {
      if (!IsSafeName(c.name)) continue;
      const QString where = label + QStringLiteral(": condition ") + Quoted(c.name);
      file(m, folder, QStringLiteral("CondImages"), c.name + QStringLiteral(".jpg"), where);
      file(m, folder, QStringLiteral("CondRTF"), c.name + QStringLiteral(".htm"), where);
      conditionNames << c.name;
    }
    for (const Remedy& r : m.remedies) {
      if (!IsSafeName(r.image)) continue;
      const QString where = label + QStringLiteral(": remedy %1 (%2)").arg(r.no).arg(r.name);
      file(m, folder, QStringLiteral("RemImages"), r.image + QStringLiteral(".jpg"), where);
      file(m, folder, QStringLiteral("RemRTF"), r.image + QStringLiteral(".htm"), where);
      remedyImages << r.image;
    }
    strays(folder, QStringLiteral("CondImages"), conditionNames, QStringLiteral(".jpg"), QStringLiteral("condition"),
           label);
    strays(folder, QStringLiteral("CondRTF"), conditionNames, QStringLiteral(".htm"), QStringLiteral("condition"),
           label);
    strays(folder, QStringLiteral("RemImages"), remedyImages, QStringLiteral(".jpg"), QStringLiteral("remedy"), label);
    strays(folder, QStringLiteral("RemRTF"), remedyImages, QStringLiteral(".htm"), QStringLiteral("remedy"), label);
  }

  // Compares a language's files and structure with the reference language's.
  void compare(const Model& ref, const QString& refFolder, const QString& refLabel, const Model& m,
               const QString& folder, const QString& label) {
    // Condition files are excluded because their names are translated. All other paths must match
    // exactly, in both directions.
    const QSet<QString> refFiles = sharedFiles(refFolder), files = sharedFiles(folder);
    QStringList missing = (refFiles - files).values(), extra = (files - refFiles).values();
    missing.sort();
    extra.sort();
    for (const QString& f : missing) report(label, QStringLiteral("%1 is missing (%2 has it)").arg(f, refLabel));
    for (const QString& f : extra) report(label, QStringLiteral("%1 is not in %2").arg(f, refLabel));

    if (m.remedies.size() != ref.remedies.size())
      report(label,
             QStringLiteral("%1 remedies, %2 has %3").arg(m.remedies.size()).arg(refLabel).arg(ref.remedies.size()));
    // Remedies are paired by position in number order. A single gap therefore shifts every later
    // pair, and each of those pairs is reported.
    for (int i = 0; i < qMin(m.remedies.size(), ref.remedies.size()); ++i) {
      const Remedy &a = m.remedies[i], &b = ref.remedies[i];
      if (a.no != b.no || a.image != b.image)
        report(label, QStringLiteral("remedy %1 has the picture name %2, in %3 remedy %4 has %5")
                          .arg(a.no)
                          .arg(Quoted(a.image), refLabel)
                          .arg(b.no)
                          .arg(Quoted(b.image)));
    }
    if (m.conditions.size() != ref.conditions.size())
      report(
          label,
          QStringLiteral("%1 conditions, %2 has %3").arg(m.conditions.size()).arg(refLabel).arg(ref.conditions.size()));
    // Conditions are paired by row position, not by name, because each language writes its own
    // condition names.
    for (int i = 0; i < qMin(m.conditions.size(), ref.conditions.size()); ++i) {
      const Condition &a = m.conditions[i], &b = ref.conditions[i];
      const QString where =
          label + QStringLiteral(": condition %1 (%2 in %3)").arg(Quoted(a.name), Quoted(b.name), refLabel);
      if (a.count != b.count)
        report(where, QStringLiteral("NoOfQuestions %1, %2 has %3").arg(a.count).arg(refLabel).arg(b.count));
      for (const auto& [no, q] : b.questions) {
        const auto it = a.questions.find(no);
        if (it == a.questions.end()) {
          report(where, QStringLiteral("question %1 is missing").arg(no));
          continue;
        }
        const Question& p = it->second;
        if (p.value != q.value || p.next != q.next || p.noNext != q.noNext)
          report(where, QStringLiteral("question %1 has weight %2, next %3, No next %4; %5 has %6, %7, %8")
                            .arg(no)
                            .arg(p.value)
                            .arg(p.next)
                            .arg(p.noNext)
                            .arg(refLabel)
                            .arg(q.value)
                            .arg(q.next)
                            .arg(q.noNext));
      }
      for (const auto& [no, q] : a.questions)
        if (!b.questions.count(no)) report(where, QStringLiteral("question %1 is not in %2").arg(no).arg(refLabel));
      // links sorts each question's remedies, so only the set of links matters, not the row order.
      if (links(a) != links(b))
        report(where, QStringLiteral("its questions link other remedies than in %1").arg(refLabel));
      // This difference is reported once for every paired condition.
      if (m.hasUrgentSigns != ref.hasUrgentSigns)
        report(where, QStringLiteral("%1 has urgent signs and %2 has not")
                          .arg(m.hasUrgentSigns ? label : refLabel, m.hasUrgentSigns ? refLabel : label));
      QStringList signsA, signsB;
      // Only the question number and level are compared. The advice is translated text and may
      // differ.
      for (const auto& [no, sign] : a.urgent) signsA << QStringLiteral("%1 %2").arg(no).arg(sign.level);
      for (const auto& [no, sign] : b.urgent) signsB << QStringLiteral("%1 %2").arg(no).arg(sign.level);
      if (signsA != signsB)
        report(where,
               QStringLiteral("its urgent signs are questions %1, in %2 %3")
                   .arg(signsA.isEmpty() ? QStringLiteral("(none)") : signsA.join(QStringLiteral(", ")), refLabel,
                        signsB.isEmpty() ? QStringLiteral("(none)") : signsB.join(QStringLiteral(", "))));
      // Only the remedy numbers that carry information are compared, not the texts.
      QList<qint64> infoA, infoB;
      for (const auto& i : a.info) infoA << i.first;
      for (const auto& i : b.info) infoB << i.first;
      if (infoA != infoB)
        report(where, QStringLiteral("it has information for other remedies than in %1").arg(refLabel));
    }
  }

 private:
  bool schema(const kb::Database& db, const QString& label) {
    bool ok = true;
    QSet<QString> missingTables;
    for (const kb::SchemaColumn& col : kb::kSchemaColumns) {
      if (missingTables.contains(col.table)) continue;
      kb::ResultSet rs = db.selectSql(QStringLiteral("PRAGMA table_info(\"%1\")").arg(col.table));
      if (!rs.hasRecord()) {
        report(label, QStringLiteral("table %1 is missing").arg(col.table));
        missingTables.insert(col.table);
        ok = false;
        continue;
      }
      // column is written first in the expression so it still runs, and reports, after an earlier
      // failure.
      ok = column(rs, col, label) && ok;
    }
    return ok;
  }

  // One column of a table, found in its PRAGMA table_info rows (in any letter case)
  // with the type it is written with; false when it is missing.
  bool column(kb::ResultSet& tableInfo, const kb::SchemaColumn& col, const QString& label) {
    // A column with the wrong type is reported, but only a missing column makes the result false.
    // All rows are scanned, so the name match is case-insensitive.
    bool found = false;
    for (tableInfo.MoveFirst(); !tableInfo.EOF_(); tableInfo.MoveNext()) {
      if (tableInfo.text(QStringLiteral("name")).compare(QLatin1String(col.column), Qt::CaseInsensitive) != 0)
        continue;
      found = true;
      if (tableInfo.text(QStringLiteral("type")).toUpper() != QLatin1String(col.type))
        report(label, QStringLiteral("column %1.%2 has the type %3, not %4")
                          .arg(col.table, col.column, tableInfo.text(QStringLiteral("type")), col.type));
    }
    if (!found) report(label, QStringLiteral("column %1.%2 is missing").arg(col.table, col.column));
    return found;
  }

  // Every value of a number column is a whole number that fits 64 bits: a
  // text, a fraction or a number beyond the integer range would be read as
  // some other number. No value at all is allowed only where it means 0.
  void values(const kb::Database& db, const QString& label, bool urgentTable) {
    // The UrgentSigns columns are checked only when that table exists.
    QList<kb::SchemaColumn> columns(std::begin(kb::kSchemaColumns), std::end(kb::kSchemaColumns));
    if (urgentTable)
      columns.append(QList<kb::SchemaColumn>(std::begin(kb::kUrgentSignColumns), std::end(kb::kUrgentSignColumns)));
    for (const kb::SchemaColumn& col : columns) {
      if (QLatin1String(col.type) != QLatin1String("INTEGER")) continue;
      const bool nullAllowed = QLatin1String(col.column) == QLatin1String("NoNextQuestionNo");
      // Only rows whose stored type is not integer are returned: null, real, text or blob. quote()
      // shows the offending value as an SQL literal, which is shortened to 40 characters in the
      // report.
      kb::ResultSet rs = db.selectSql(QStringLiteral("SELECT rowid, typeof(\"%2\"), quote(\"%2\") FROM \"%1\" "
                                                     "WHERE typeof(\"%2\") <> 'integer' ORDER BY rowid")
                                          .arg(col.table, col.column));
      for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        const QString type = rs.text(2);
        // Only NoNextQuestionNo may be null, because there a null reads as 0, meaning "no No
        // branch".
        if (type == QLatin1String("null") && nullAllowed) continue;
        const QString where = label + QStringLiteral(": %1 row %2").arg(col.table).arg(rs.integer(1));
        if (type == QLatin1String("null"))
          report(where, QStringLiteral("%1 holds no value").arg(col.column));
        else
          report(where,
                 QStringLiteral("%1 holds %2, which is not a whole number").arg(col.column, rs.text(3).left(40)));
      }
    }
  }

  // Texts that the windows show stay within what they lay out and hold no
  // control characters (line breaks and tabs aside).
  void texts(const kb::Database& db, const QString& label, bool urgentTable) {
    struct Limit {
      const char* table;
      const char* column;
      int length;
    };
    // The lengths are counted as QString::size, which counts UTF-16 units: one character outside
    // the Basic Multilingual Plane counts as two.
    static const Limit limits[] = {
        {"Conditions", "Description", 40}, {"Questions", "TheQuestion", 150},
        {"Remedies", "RemName", 40},       {"Remedies", "RemImage", 40},
        {"Remedies", "CommonName", 100},   {"Remedies", "FullName", 100},
        {"Remedies", "RemOrigin", 400},    {"RemedyConditionInfo", "Information", 2000},
        {"UrgentSigns", "Level", 10},      {"UrgentSigns", "Advice", 1000},
    };
    for (const Limit& l : limits) {
      // When the table is absent, the UrgentSigns limits are skipped. Otherwise the query would
      // fail on a table that is allowed to be missing.
      if (!urgentTable && QLatin1String(l.table) == QLatin1String(kb::kUrgentSignsTable)) continue;
      kb::ResultSet rs =
          db.selectSql(QStringLiteral("SELECT rowid, \"%2\" FROM \"%1\" ORDER BY rowid").arg(l.table, l.column));
      for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        const QString text = rs.text(2);
        const QString where = label + QStringLiteral(": %1 row %2").arg(l.table).arg(rs.integer(1));
        if (text.size() > l.length)
          report(
              where,
              QStringLiteral("%1 is %2 characters long; at most %3 fit").arg(l.column).arg(text.size()).arg(l.length));
        // CR, LF and tab are allowed. Every other code below 0x20, and also 0x7F, counts as a
        // control character. The break keeps it to one report per text.
        for (const QChar ch : text) {
          if ((ch.unicode() < 0x20 && ch != QLatin1Char('\n') && ch != QLatin1Char('\t') && ch != QLatin1Char('\r')) ||
              ch.unicode() == 0x7f) {
            report(where, QStringLiteral("%1 holds the control character %2").arg(l.column).arg(ch.unicode()));
            break;
          }
        }
      }
    }
  }

  // The file is read as it lies, never written: a database in WAL journal
  // mode needs files beside it that an installation does not have.
  void journal(const QString& file, const QString& label) {
    QFile f(file);
    const QByteArray header = f.open(QIODevice::ReadOnly) ? f.read(20) : QByteArray();
    // In the SQLite file header, bytes 18 and 19 are the write and read format versions, and the
    // value 2 marks WAL mode.
    if (header.size() == 20 && (header[18] == 2 || header[19] == 2))
      report(label, QStringLiteral("the knowledge base is in WAL journal mode; write it with journal_mode=DELETE"));
  }

  // The urgent signs' table is optional; where it is, its columns are as written.
  bool urgentSchema(const kb::Database& db, const QString& label, bool* present) {
    // The same result set is passed to column for every column, and column rewinds it each time
    // with MoveFirst.
    kb::ResultSet rs = db.selectSql(QStringLiteral("PRAGMA table_info(\"%1\")").arg(kb::kUrgentSignsTable));
    *present = rs.hasRecord();
    if (!*present) return true;
    bool ok = true;
    for (const kb::SchemaColumn& col : kb::kUrgentSignColumns) ok = column(rs, col, label) && ok;
    return ok;
  }

  Model load(const kb::Database& db, const QString& label, bool urgentTable) {
    Model m;
    m.hasUrgentSigns = urgentTable;
    std::map<QString, int> index;  // condition name -> position
    QSet<QString> orphans;
    kb::ResultSet rs = db.selectSql(QStringLiteral("SELECT Description, NoOfQuestions FROM Conditions ORDER BY rowid"));
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
      const QString name = rs.text(1);
      // If a description appears twice, only the first row is kept. That row's position is what
      // the comparison between languages uses.
      if (index.count(name)) {
        report(label, QStringLiteral("condition %1 is listed twice").arg(Quoted(name)));
        continue;
      }
      index[name] = m.conditions.size();
      m.conditions.append(Condition{name, rs.integer(2), {}, {}, {}, {}});
    }
    // orphans is keyed by table name plus condition name, so each table reports an unknown
    // condition only once, however many rows it has.
    auto find = [&](const QString& name, const QString& table) -> Condition* {
      const auto it = index.find(name);
      if (it != index.end()) return &m.conditions[it->second];
      if (!orphans.contains(table + name))
        report(label,
               QStringLiteral("%1 has rows for condition %2, which Conditions does not list").arg(table, Quoted(name)));
      orphans.insert(table + name);
      return nullptr;
    };

    rs = db.selectSql(QStringLiteral(
        "SELECT Description, QuestionNo, TheQuestion, QuestionValue, NextQuestionNo, NoNextQuestionNo FROM Questions"));
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
      Condition* c = find(rs.text(1), QStringLiteral("Questions"));
      if (!c) continue;
      const qint64 no = rs.integer(2);
      // The first row for a question number wins, and later rows are only reported.
      if (c->questions.count(no)) {
        report(label + QStringLiteral(": condition ") + Quoted(c->name),
               QStringLiteral("question %1 appears twice").arg(no));
        continue;
      }
      c->questions[no] = Question{rs.integer(4), rs.integer(5), rs.integer(6), rs.text(3)};
    }
    rs = db.selectSql(QStringLiteral("SELECT Description, QuestionNo, RemedyNo FROM RemsForAQuestion"));
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
      Condition* c = find(rs.text(1), QStringLiteral("RemsForAQuestion"));
      if (!c) continue;
      QList<qint64>& links = c->links[rs.integer(2)];
      // A remedy linked twice would gain the weight twice for one Yes.
      if (links.contains(rs.integer(3)))
        report(label + QStringLiteral(": condition ") + Quoted(c->name),
               QStringLiteral("question %1 links remedy %2 twice").arg(rs.integer(2)).arg(rs.integer(3)));
      else
        links << rs.integer(3);
    }
    // This table names its condition column Condition, not Description.
    rs = db.selectSql(QStringLiteral("SELECT Condition, RemedyNo, Information FROM RemedyConditionInfo"));
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
      Condition* c = find(rs.text(1), QStringLiteral("RemedyConditionInfo"));
      if (!c) continue;
      if (c->info.count(rs.integer(2)))
        report(label + QStringLiteral(": condition ") + Quoted(c->name),
               QStringLiteral("RemedyConditionInfo has two rows for remedy %1").arg(rs.integer(2)));
      else
        c->info[rs.integer(2)] = rs.text(3);
    }
    if (urgentTable) {
      rs = db.selectSql(QStringLiteral("SELECT Description, QuestionNo, Level, Advice FROM UrgentSigns"));
      for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
        Condition* c = find(rs.text(1), QStringLiteral("UrgentSigns"));
        if (!c) continue;
        const qint64 no = rs.integer(2);
        if (c->urgent.count(no))
          report(label + QStringLiteral(": condition ") + Quoted(c->name),
                 QStringLiteral("question %1 is listed twice as an urgent sign").arg(no));
        else
          c->urgent[no] = UrgentSign{rs.text(3), rs.text(4)};
      }
    }
    // If remedy numbers repeat, each row is still appended, but remedyNames keeps the last name
    // given for the number. remedies() reports the repeat.
    rs = db.selectSql(QStringLiteral("SELECT RemedyNo, RemName, RemImage FROM Remedies ORDER BY RemedyNo"));
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
      m.remedies.append(Remedy{rs.integer(1), rs.text(2), rs.text(3)});
      m.remedyNames[rs.integer(1)] = rs.text(2);
    }
    return m;
  }

  void remedies(const Model& m, const QString& label) {
    const qint64 n = m.remedies.size();
    if (n == 0) report(label, QStringLiteral("there are no remedies"));
    if (m.conditions.isEmpty()) report(label, QStringLiteral("there are no conditions"));
    QSet<qint64> seen;
    for (const Remedy& r : m.remedies) {
      const QString where = label + QStringLiteral(": remedy %1 (%2)").arg(r.no).arg(r.name);
      if (seen.contains(r.no)) report(where, QStringLiteral("the remedy number is used twice"));
      // The numbers must be exactly 1..n. For example, with three remedies numbered 1, 2 and 4,
      // number 4 is reported as out of range and number 3 as missing.
      if (r.no < 1 || r.no > n)
        report(where, QStringLiteral("the remedy number lies outside 1..%1 (remedy numbers must be exactly 1 to the "
                                     "number of remedies)")
                          .arg(n));
      seen.insert(r.no);
      if (r.name.trimmed().isEmpty()) report(where, QStringLiteral("RemName is empty"));
      if (!IsSafeName(r.image))
        report(where, QStringLiteral("RemImage %1 is empty or holds a double quote, a path separator or a leading dot")
                          .arg(Quoted(r.image)));
    }
    for (qint64 no = 1; no <= n; ++no)
      if (!seen.contains(no))
        report(label, QStringLiteral("remedy number %1 is missing (numbers must be exactly 1 to %2)").arg(no).arg(n));
  }

  void condition(const Condition& c, const Model& m, const QString& where) {
    if (!IsSafeName(c.name))
      report(where,
             QStringLiteral("the description is empty or holds a double quote, a path separator or a leading dot"));
    const qint64 last = c.count;
    // The rest of the checks need a valid last question, so the condition stops here.
    if (last < 1 || last > kb::kLastPossibleQuestion) {
      report(where, QStringLiteral("NoOfQuestions %1 lies outside 1..%2").arg(last).arg(kb::kLastPossibleQuestion));
      return;
    }
    std::map<qint64, kb::Branches> graph;
    bool steppedBack = false;
    for (const auto& [no, q] : c.questions) {
      const QString at = where + QStringLiteral(", question %1").arg(no);
      if (no < 1 || no > kb::kLastPossibleQuestion) {
        report(at, QStringLiteral("the question number lies outside 1..%1").arg(kb::kLastPossibleQuestion));
        continue;
      }
      // Questions beyond NoOfQuestions are left out of the graph, so the circle search never walks
      // into them.
      if (no > last) {
        report(at, QStringLiteral("the question lies beyond NoOfQuestions (%1) and is never asked").arg(last));
        continue;
      }
      if (q.text.trimmed().isEmpty()) report(at, QStringLiteral("TheQuestion is empty"));
      if (q.value < 1 || q.value > 3) report(at, QStringLiteral("QuestionValue %1 is not 1, 2 or 3").arg(q.value));
      if (!branch(at, QStringLiteral("NextQuestionNo"), q.next, last, no)) steppedBack = true;
      // A noNext of 0 means there is no No branch, so it is not checked as a target.
      if (q.noNext != 0 && !branch(at, QStringLiteral("NoNextQuestionNo"), q.noNext, last, no)) steppedBack = true;
      graph[no] = kb::Branches{q.next, q.noNext};

      const auto links = c.links.find(no);
      const bool linksNone = links == c.links.end() || links->second.isEmpty();
      // An urgent sign must link no remedy, and every other question must link at least one.
      // Without an UrgentSigns table, c.urgent is empty, so every question needs links.
      if (c.urgent.count(no)) {
        if (!linksNone) report(at, QStringLiteral("the question is an urgent sign but links remedies"));
      } else if (linksNone) {
        report(at, QStringLiteral("the question links no remedy"));
      }
    }
    urgent(c, m, where);
    reachable(c, where);
    // A circle can only come from a step back, which has its report already.
    const QList<qint64> circle = steppedBack ? QList<qint64>() : kb::FindCircle(graph, last);
    if (!circle.isEmpty()) {
      QStringList steps;
      for (const qint64 n : circle) steps << QString::number(n);
      report(
          where,
          QStringLiteral("the answers can go round in a circle: questions %1").arg(steps.join(QStringLiteral(" -> "))));
    }

    QSet<qint64> linked;
    for (const auto& [no, remedies] : c.links) {
      const QString at = where + QStringLiteral(", question %1").arg(no);
      if (!c.questions.count(no)) report(at, QStringLiteral("RemsForAQuestion links a question that does not exist"));
      for (const qint64 r : remedies) {
        if (!m.remedyNames.count(r))
          report(at, QStringLiteral("the question links remedy %1, which does not exist").arg(r));
        else
          linked.insert(r);
      }
    }
    for (const auto& [r, text] : c.info)
      if (!m.remedyNames.count(r))
        report(where, QStringLiteral("RemedyConditionInfo has a row for remedy %1, which does not exist").arg(r));
    // Sorting gives the missing-information reports a stable order, in remedy number order.
    QList<qint64> sorted = linked.values();
    std::sort(sorted.begin(), sorted.end());
    for (const qint64 r : sorted) {
      const QString at = where + QStringLiteral(", remedy %1 (%2)").arg(r).arg(m.remedyNames.at(r));
      const auto info = c.info.find(r);
      if (info == c.info.end())
        report(at, QStringLiteral("the remedy is linked but RemedyConditionInfo has no row for it"));
      else if (info->second.trimmed().isEmpty())
        report(at, QStringLiteral("the RemedyConditionInfo text is empty"));
    }
  }

  // The urgent signs of a condition: each is a question of it, with a known
  // level and its advice; and every condition has at least one.
  void urgent(const Condition& c, const Model& m, const QString& where) {
    // Without the table there is nothing to check, and conditions then need no urgent sign.
    if (!m.hasUrgentSigns) return;
    if (c.urgent.empty() && !m_options.allowMissingUrgent)
      report(where, QStringLiteral("the condition has no urgent sign (a question whose Yes calls for medical help)"));
    for (const auto& [no, sign] : c.urgent) {
      const QString at = where + QStringLiteral(", question %1").arg(no);
      // A sign is also counted as a nonexistent question when its number exists but lies beyond
      // NoOfQuestions.
      if (!c.questions.count(no) || no > c.count)
        report(at, QStringLiteral("UrgentSigns lists a question that does not exist"));
      if (sign.level != QLatin1String(kb::kUrgentNow) && sign.level != QLatin1String(kb::kUrgentToday))
        report(at,
               QStringLiteral("the urgent sign has the level %1, not \"now\" or \"today\"").arg(Quoted(sign.level)));
      if (sign.advice.trimmed().isEmpty()) report(at, QStringLiteral("the urgent sign has no advice"));
    }
  }

  // Reports a branch that leads nowhere the walk can go; returns false for a
  // step back to question `from` or below.
  bool branch(const QString& at, const QString& column, qint64 value, qint64 last, qint64 from) {
    // A step back is reported with its own message and returns false. An invalid target is
    // reported as well but returns true, because it is not a step back.
    if (kb::Classify(value, last) == kb::Target::Question && kb::StepsBack(from, value)) {
      report(at, QStringLiteral("%1 %2 steps back (at or below the question's own number); Don't know moves on by "
                                "number, so the answers and Previous could go round in a circle")
                     .arg(column)
                     .arg(value));
      return false;
    }
    if (kb::Classify(value, last) != kb::Target::Invalid) return true;
    // Numbers between kLastPossibleQuestion and kEndOfQuestions get their own message. All other
    // invalid values get the general one.
    if (value > kb::kLastPossibleQuestion && value < kb::kEndOfQuestions)
      report(at, QStringLiteral("%1 %2 lies outside the step-back table (1..%3)")
                     .arg(column)
                     .arg(value)
                     .arg(kb::kLastPossibleQuestion));
    else
      report(at, QStringLiteral("%1 %2 is neither a question (1..%3), an end above %3 nor 99")
                     .arg(column)
                     .arg(value)
                     .arg(last));
    return true;
  }

  // Every question that answers can reach from question 1 must exist.
  void reachable(const Condition& c, const QString& where) {
    // This is a breadth-first walk from question 1 along Yes, No and Don't know, where Don't know
    // is always q + 1. from keeps the first way each question was reached, for use in the report.
    std::map<qint64, QString> from{{1, QStringLiteral("the start")}};
    QList<qint64> queue{1};
    while (!queue.isEmpty()) {
      // Question 1 is always queued, so a condition without it is reported here as well.
      const qint64 q = queue.takeFirst();
      const auto it = c.questions.find(q);
      if (it == c.questions.end()) {
        report(where, QStringLiteral("question %1 can be reached (from %2) but does not exist").arg(q).arg(from[q]));
        continue;
      }
      const kb::Branches b{it->second.next, it->second.noNext};
      const std::pair<qint64, const char*> moves[] = {{b.next, "Yes"}, {kb::NoTarget(b), "No"}, {q + 1, "Don't know"}};
      for (const auto& [to, answer] : moves) {
        // Ends and invalid targets are not followed, and a question already reached is not queued
        // again.
        if (kb::Classify(to, c.count) != kb::Target::Question || from.count(to)) continue;
        from[to] = QStringLiteral("question %1 by %2").arg(q).arg(QLatin1String(answer));
        queue << to;
      }
    }
  }

  // Each entry is the question number followed by its sorted remedies. For example, question 3
  // linking 7 and 2 gives [3, 2, 7], so two conditions compare equal whatever their row order.
  static QList<QList<qint64>> links(const Condition& c) {
    QList<QList<qint64>> all;
    for (const auto& [no, remedies] : c.links) {
      QList<qint64> sorted = remedies;
      std::sort(sorted.begin(), sorted.end());
      all << QList<qint64>{no} + sorted;
    }
    return all;
  }

  void file(Model& m, const QString& root, const QString& folder, const QString& name, const QString& where) {
    ++m.files;
    const QString shown = folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
    const QString path = kb::FindContentFile(root, folder, name);
    if (path.isEmpty()) {
      report(where, QStringLiteral("%1 is missing").arg(shown));
      return;
    }
    QFile f(path);
    const QByteArray head = f.open(QIODevice::ReadOnly) ? f.read(3) : QByteArray();
    // A JPEG starts with FF D8 FF. An empty .jpg fails this test and is reported as not a JPEG, so
    // the "is empty" branch below is reached only for pages.
    if (name.endsWith(QLatin1String(".jpg")) && head != QByteArray("\xFF\xD8\xFF", 3)) {
      report(where, QStringLiteral("%1 is not a JPEG picture").arg(shown));
    } else if (head.isEmpty()) {
      report(where, QStringLiteral("%1 is empty").arg(shown));
    } else if (name.endsWith(QLatin1String(".jpg"))) {
      picture(path, shown, where);
    } else {
      f.seek(0);
      page(f, shown, where);
    }
  }

  // A picture is read whole: the windows show nothing for one that fails.
  void picture(const QString& path, const QString& shown, const QString& where) {
    QFile f(path);
    QByteArray tail;
    // Only the last 64 bytes are read, to look for the JPEG end marker FF D9.
    if (f.open(QIODevice::ReadOnly) && f.seek(qMax<qint64>(0, f.size() - 64))) tail = f.read(64);
    while (!tail.isEmpty() && QByteArray("\0\r\n ").contains(tail.back())) tail.chop(1);
    if (!tail.endsWith(QByteArray("\xFF\xD9", 2))) {
      report(where, QStringLiteral("%1 is cut off (it lacks the JPEG end marker)").arg(shown));
      return;
    }
    QImageReader reader(path, "jpeg");
    // size() reads only the header. An oversized or unreadable size is rejected before the whole
    // image is decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide) {
      report(where, QStringLiteral("%1 declares the size %2 x %3; at most %4 x %4 is shown")
                        .arg(shown)
                        .arg(size.width())
                        .arg(size.height())
                        .arg(kMaxPictureSide));
      return;
    }
    // Qt reads a cut-off JPEG with a warning and grey where the data ends.
    m_pictureWarnings.clear();
    // The handler is a plain function with no object, so it collects into the static list. The
    // previous handler is restored right after the read.
    const QtMessageHandler previous = qInstallMessageHandler(&Checker::CollectWarning);
    const QImage image = reader.read();
    qInstallMessageHandler(previous);
    if (image.isNull())
      report(where, QStringLiteral("%1 cannot be read: %2").arg(shown, reader.errorString()));
    else if (!m_pictureWarnings.isEmpty())
      report(where, QStringLiteral("%1 is damaged: %2").arg(shown, m_pictureWarnings.first()));
  }

  // A page is one that the viewers show (the same rule as theirs).
  void page(QFile& f, const QString& shown, const QString& where) {
    // A file that is too long is rejected by its size before readAll loads it.
    const QString problem =
        f.size() > kb::kMaxPageBytes
            ? QStringLiteral("it is %1 bytes long; at most %2 are shown").arg(f.size()).arg(kb::kMaxPageBytes)
            : kb::PageProblem(f.readAll());
    if (!problem.isEmpty()) report(where, QStringLiteral("%1 is not shown: %2").arg(shown, problem));
  }

  static void CollectWarning(QtMsgType, const QMessageLogContext&, const QString& message) {
    m_pictureWarnings << message;
  }
  static inline QStringList m_pictureWarnings;

  // Files in a content folder that no condition or remedy names.
  void strays(const QString& root, const QString& folder, const QStringList& names, const QString& suffix,
              const QString& kind, const QString& label) {
    QSet<QString> expected;
    for (const QString& n : names) expected.insert((n + suffix).toLower());
    const QDir dir(QDir(root).filePath(folder));
    // Only the folder's own level is listed, with hidden files included, and names are matched
    // without regard to letter case. A missing folder lists nothing.
    for (const QString& f : dir.entryList(QDir::Files | QDir::Hidden))
      if (!expected.contains(f.toLower())) report(label, QStringLiteral("%1/%2 belongs to no %3").arg(folder, f, kind));
  }

  // The files that every language holds alike: all but the condition pages
  // and pictures, which carry each language's condition names.
  static QSet<QString> sharedFiles(const QString& folder) {
    QSet<QString> files;
    const QDir root(QFileInfo(folder).absoluteFilePath());
    for (QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
      const QString rel = root.relativeFilePath(it.next());
      // The two condition folders are excluded without regard to letter case, but the remaining
      // paths are compared with it.
      if (!rel.startsWith(QLatin1String("CondRTF/"), Qt::CaseInsensitive) &&
          !rel.startsWith(QLatin1String("CondImages/"), Qt::CaseInsensitive))
        files.insert(rel);
    }
    return files;
  }

  // The stream belongs to the caller, and every report is written to it.
  QTextStream& m_out;
  CheckOptions m_options;
  int m_problems = 0;
};

bool HasDatabase(const QString& folder) {
  return QFileInfo(QDir(folder).filePath(Module1::kDBName)).isFile();
}

}  // namespace

int Check(const QString& path, QTextStream& out, const CheckOptions& options) {
  Checker checker(out, options);
  const QFileInfo info(path);
  QStringList summary;
  // The file count is shown only where content files were checked. For a single database file it
  // is left out.
  auto describe = [](const QString& label, const Model& m, bool files) {
    QString s =
        QStringLiteral("%1 (%2 conditions, %3 remedies").arg(label).arg(m.conditions.size()).arg(m.remedies.size());
    if (files) s += QStringLiteral(", %1 files").arg(m.files);
    return s + QLatin1Char(')');
  };

  // For a single file, only the database is checked. There is no folder to look for pages and
  // pictures in.
  if (info.isFile()) {
    if (const std::optional<Model> m = checker.database(path, info.fileName()))
      summary << describe(info.fileName(), *m, false);
  } else if (info.isDir() && HasDatabase(path)) {
    const QString label = info.fileName();
    if (std::optional<Model> m = checker.database(QDir(path).filePath(Module1::kDBName), label)) {
      checker.files(*m, path, label);
      summary << describe(label, *m, true);
    }
  } else if (info.isDir()) {
    // The folders are sorted by name. After English is moved to the front, the first language
    // whose database loads becomes the reference.
    QStringList languages = QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    if (languages.isEmpty()) {
      out << "pelmo-kb check: " << path << " holds no knowledge base\n";
      return 2;
    }
    // The application chooses one of these by the locale; a missing one makes
    // its users' start-up fail with "Unable to locate database".
    for (const char* lang : {"de", "en", "tr"})
      if (!languages.contains(QLatin1String(lang)))
        checker.report(QLatin1String(lang),
                       QStringLiteral("the language folder %1 is missing").arg(QLatin1String(lang)));
    // English is the reference when present: the other languages are translations of it.
    if (languages.removeOne(QStringLiteral("en"))) languages.prepend(QStringLiteral("en"));
    std::optional<Model> ref;
    QString refFolder, refLabel;
    for (const QString& lang : languages) {
      const QString folder = QDir(path).filePath(lang);
      // A language without a database, or with one that cannot be read, is reported but then
      // skipped. It is neither compared nor used as the reference.
      if (!HasDatabase(folder)) {
        checker.report(lang, QStringLiteral("%1 is missing").arg(Module1::kDBName));
        continue;
      }
      std::optional<Model> m = checker.database(QDir(folder).filePath(Module1::kDBName), lang);
      if (!m) continue;
      checker.files(*m, folder, lang);
      summary << describe(lang, *m, true);
      if (!ref) {
        ref = m;
        refFolder = folder;
        refLabel = lang;
      } else {
        checker.compare(*ref, refFolder, refLabel, *m, folder, lang);
      }
    }
  } else {
    out << "pelmo-kb check: " << path << " does not exist\n";
    return 2;
  }

  // If a check found problems, the summary is not printed, and the exit code is 1.
  if (checker.problems() > 0) {
    out << "pelmo-kb check: " << checker.problems() << " problem(s) found\n";
    return 1;
  }
  out << "pelmo-kb check: no problems in " << summary.join(QStringLiteral(", ")) << '\n';
  return 0;
}

}  // namespace kbtool
