/*
 * Writes a synthetic knowledge base into a fresh SQLite file from a seed, using the schema and
 * lookup indexes from kb/Schema.h. Random is a splitmix64 generator, and Word strings its draws
 * together into names. Writer keeps one prepared INSERT per table and the first SQLite error it
 * meets. Generate checks the sizes, then inserts all rows inside one transaction in a fixed order:
 * the remedies first, then, for each condition, its row, its questions with their remedy links,
 * and one information row per linked remedy. If any step failed, the half-written file is deleted.
 */
#include "tools/kbgen/Generator.h"

#include "kb/Schema.h"

#include <QFile>
#include <QStringList>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace kbgen {
namespace {

// splitmix64: the same numbers from the same seed on every platform.
class Random {
 public:
  explicit Random(quint64 seed) : m_state(seed) {}
  // The state advances by a fixed odd step on each call and is then mixed, so a given seed always
  // yields the same sequence.
  quint64 next() {
    quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // n must be at least 1, because a zero divisor in the modulo is undefined. The result lies in
  // 0..n-1.
  int below(int n) { return static_cast<int>(next() % static_cast<quint64>(n)); }

 private:
  quint64 m_state;
};

const char* const kSyllables[] = {"ac",  "al", "am",  "an",  "ar",   "ba", "bel", "ca", "cal", "cin", "co",  "do",
                                  "dul", "el", "fer", "gel", "ha",   "ig", "ka",  "la", "lyc", "ma",  "mer", "na",
                                  "nux", "o",  "pul", "ra",  "rhus", "ru", "sa",  "se", "sil", "sul", "ta",  "ur"};
constexpr int kSyllableCount = sizeof(kSyllables) / sizeof(kSyllables[0]);

// Every call in this file passes at least one syllable, so w is never empty when its first letter
// is upper-cased.
QString Word(Random& random, int syllables) {
  QString w;
  for (int i = 0; i < syllables; ++i) w += QLatin1String(kSyllables[random.below(kSyllableCount)]);
  w[0] = w[0].toUpper();
  return w;
}

// The statements must be finalized before the connection closes. Generate therefore keeps a Writer
// in an inner block that ends before db closes the file.
class Writer {
 public:
  explicit Writer(sqlite3* db) : m_db(db) {}
  ~Writer() {
    for (sqlite3_stmt* s : m_statements) sqlite3_finalize(s);
  }
  // The result goes through check, so a failed statement records its message just as a failed
  // prepare does.
  bool exec(const char* sql) { return check(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr)); }
  // One prepared INSERT per table, kept for every row.
  int prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    check(sqlite3_prepare_v2(m_db, sql, -1, &s, nullptr));
    m_statements.push_back(s);
    // The returned handle is the statement's position in m_statements, and bind and step index
    // with it.
    return static_cast<int>(m_statements.size()) - 1;
  }
  Writer& bind(int statement, int index, qint64 n) {
    sqlite3_bind_int64(m_statements[statement], index, n);
    return *this;
  }
  Writer& bind(int statement, int index, const QString& text) {
    const QByteArray t = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, because t is destroyed as soon as this method
    // returns.
    sqlite3_bind_text(m_statements[statement], index, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    return *this;
  }
  void step(int statement) {
    sqlite3_stmt* s = m_statements[statement];
    // Any result other than SQLITE_DONE is recorded through check. The reset always runs, so the
    // same statement can be bound again for the next row.
    if (sqlite3_step(s) != SQLITE_DONE) check(SQLITE_ERROR);
    sqlite3_reset(s);
  }
  const QString& error() const { return m_error; }

 private:
  bool check(int rc) {
    // Only the first error is kept. Later failures are usually consequences of it.
    if (rc != SQLITE_OK && m_error.isEmpty()) m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    return rc == SQLITE_OK;
  }
  sqlite3* m_db;
  std::vector<sqlite3_stmt*> m_statements;
  QString m_error;
};

}  // namespace

QString ConditionName(int i) {
  // The number is 1-based and padded to four digits: i = 0 gives "Condition 0001" and i = 41 gives
  // "Condition 0042".
  return QStringLiteral("Condition %1").arg(i + 1, 4, 10, QLatin1Char('0'));
}

QString Generate(const QString& path, const Sizes& sizes) {
  // questions is capped at 40, which keeps the drawn marks below unique. links may not exceed
  // remedies, because each question needs that many distinct remedies.
  if (sizes.remedies < 1 || sizes.conditions < 1 || sizes.questions < 1 || sizes.questions > 40 || sizes.links < 1 ||
      sizes.links > sizes.remedies)
    return QStringLiteral("sizes out of range: remedies >= 1, conditions >= 1, questions 1..40, links 1..remedies");
  // The old file is removed first, so the schema is created in an empty database.
  QFile::remove(path);
  sqlite3* raw = nullptr;
  if (sqlite3_open(QFile::encodeName(path).constData(), &raw) != SQLITE_OK) {
    const QString error = QString::fromUtf8(sqlite3_errmsg(raw));
    sqlite3_close(raw);
    return error;
  }
  // db closes the connection on every return path from here on.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
  Random random(sizes.seed);
  QString error;
  {
    Writer w(db.get());
    // There is no rollback journal and no syncing to disk. If anything fails, the file is deleted
    // anyway.
    w.exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
    w.exec(kb::kSchemaSql);
    w.exec("BEGIN");
    const int remedy = w.prepare("INSERT INTO Remedies VALUES (?, ?, ?, ?, ?, ?)");
    const int condition = w.prepare("INSERT INTO Conditions VALUES (?, ?)");
    const int question = w.prepare("INSERT INTO Questions VALUES (?, ?, ?, ?, ?, ?)");
    const int link = w.prepare("INSERT INTO RemsForAQuestion VALUES (?, ?, ?)");
    const int info = w.prepare("INSERT INTO RemedyConditionInfo VALUES (?, ?, ?)");

    // Names of two or three syllables and a second word: about one in a few
    // hundred repeats an earlier name, in another letter case now and then.
    QStringList names;
    // Remedy numbers run from 1 to remedies without gaps. names[r - 1] holds remedy r's name, and
    // the information rows rely on that.
    for (int r = 1; r <= sizes.remedies; ++r) {
      QString name;
      // On average about one remedy in 200 repeats an earlier name instead of drawing a new one.
      // Half of those repeats are lower-cased.
      if (r > 1 && random.below(200) == 0) {
        name = names[random.below(static_cast<int>(names.size()))];
        if (random.below(2)) name = name.toLower();
      } else {
        name = Word(random, 2 + random.below(2)) + QLatin1Char(' ') + Word(random, 1 + random.below(3));
      }
      names << name;
      w.bind(remedy, 1, r)
          .bind(remedy, 2, name)
          .bind(remedy, 3, QStringLiteral("rem%1").arg(r, 5, 10, QLatin1Char('0')))
          .bind(remedy, 4, Word(random, 2))
          .bind(remedy, 5, name + QStringLiteral(" ") + Word(random, 3))
          .bind(remedy, 6, QStringLiteral("Prepared from %1.").arg(Word(random, 2).toLower()))
          .step(remedy);
    }

    // Each slot is indexed by remedy number. It starts at -1, which no mark can equal, since every
    // mark is at least 1.
    std::vector<int> drawn(static_cast<size_t>(sizes.remedies) + 1, -1);
    for (int c = 0; c < sizes.conditions; ++c) {
      const QString name = ConditionName(c);
      w.bind(condition, 1, name).bind(condition, 2, sizes.questions).step(condition);
      std::vector<int> linked;  // the condition's remedies, each once, in the order first linked
      for (int q = 1; q <= sizes.questions; ++q) {
        // A Yes moves to the next question, and the last question ends with 99. For example, with
        // 40 questions, question 40 leads to 99.
        const int next = q == sizes.questions ? 99 : q + 1;
        // Only every third question has its own No branch, two questions on. With 40 questions,
        // question 3 gives 5, question 39 gives 99 because 41 is past the end, and question 4
        // gives 0.
        const int noNext = q % 3 != 0 ? 0 : q + 2 <= sizes.questions ? q + 2 : 99;
        w.bind(question, 1, name)
            .bind(question, 2, q)
            .bind(question, 3, QStringLiteral("Is sign %1 of %2 (%3) present?").arg(q).arg(name, Word(random, 3)))
            .bind(question, 4, 1 + random.below(3))
            .bind(question, 5, next)
            .bind(question, 6, noNext)
            .step(question);
        // `links` different remedies; `drawn` marks those of this question.
        const int mark = c * 64 + q;
        // Draws repeat until `links` distinct remedies are found. A repeat within the same
        // question does not advance k, and the loop ends because links is at most remedies.
        for (int k = 0; k < sizes.links;) {
          const int r = 1 + random.below(sizes.remedies);
          // mark = c * 64 + q is unique for each pair, since q never exceeds 40. For example,
          // condition 2 question 5 gives 133. A slot left over from an earlier question therefore
          // never blocks a draw.
          if (drawn[static_cast<size_t>(r)] == mark) continue;
          drawn[static_cast<size_t>(r)] = mark;
          ++k;
          w.bind(link, 1, name).bind(link, 2, q).bind(link, 3, r).step(link);
          linked.push_back(r);
        }
      }
      // A remedy linked by several questions gets only one information row, written in the order
      // it was first linked.
      std::vector<bool> informed(static_cast<size_t>(sizes.remedies) + 1, false);
      for (const int r : linked) {
        if (informed[static_cast<size_t>(r)]) continue;
        informed[static_cast<size_t>(r)] = true;
        w.bind(info, 1, name)
            .bind(info, 2, r)
            .bind(info, 3, QStringLiteral("%1 suits %2 when %3.").arg(names[r - 1], name, Word(random, 3).toLower()))
            .step(info);
      }
    }
    w.exec("COMMIT");
    // The indexes are built once, over the filled tables, instead of being updated for every
    // inserted row.
    if (sizes.indexes) w.exec(kb::kLookupIndexesSql);
    error = w.error();
  }
  if (!error.isEmpty()) {
    // The connection is closed before the file is removed.
    db.reset();
    QFile::remove(path);
  }
  return error;
}

}  // namespace kbgen
