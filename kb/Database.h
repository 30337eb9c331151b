#pragma once
// Read-only access to the knowledge base "Pelmodata.rsd": one SQLite connection
// and fully read result sets that can be walked, counted and searched.

#include <QHash>
#include <QString>
#include <QStringList>

class QCollator;
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kb {

struct Statement;

// One result set, read completely when the statement runs. Columns are found by
// name without regard to letter case, or by 1-based position. Each cell keeps
// SQLite's own text and integer conversions of its value, so a NULL reads as
// the empty text or as 0.
class ResultSet {
 public:
  ResultSet() = default;

  bool ok() const { return m_ok; }
  const QString& error() const { return m_error; }

  void MoveFirst() { m_pos = 0; }
  void MoveNext() {
    if (m_pos < rowCount()) ++m_pos;
  }
  bool EOF_() const { return m_pos >= rowCount(); }
  bool hasRecord() const { return rowCount() > 0; }
  int rowCount() const { return static_cast<int>(m_rows.size()); }
  int columnCount() const { return static_cast<int>(m_names.size()); }
  const QStringList& columnNames() const { return m_names; }

  // Reads of the current row. Past the last row, or for an unknown column,
  // they give the empty text or 0.
  QString text(const QString& column) const;
  qint64 integer(const QString& column) const;
  QString text(int position) const;    // 1-based
  qint64 integer(int position) const;  // 1-based

  int columnIndex(const QString& column) const;

  // Orders the rows by the text at a 1-based position, as `collator` compares
  // texts; rows that compare equal keep their order. The current row becomes
  // the first.
  void SortByText(int position, const QCollator& collator);

 private:
  friend class Database;
  // A whole number keeps only its value: its text is the decimal digits, as
  // SQLite would write them, made when asked for.
  struct Cell {
    QString text;
    qint64 integer = 0;
    bool textFromInteger = false;
  };
  bool m_ok = false;
  QString m_error;
  QStringList m_names;
  std::vector<std::vector<Cell>> m_rows;
  int m_pos = 0;
};

// The open knowledge base. Opened read-only; nothing is ever written.
class Database {
 public:
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // Opens the file read-only and confirms that it is a readable SQLite
  // database by reading its schema. Returns null and sets *error otherwise.
  static std::shared_ptr<Database> open(const QString& path, QString* error = nullptr);

  // The first table or column of the five tables that the statements read and
  // this database lacks ("table Questions is missing"); empty when all exist.
  // The optional UrgentSigns table is not asked for.
  QString schemaProblem() const;

  // Runs a statement with its values bound as parameters.
  ResultSet select(const Statement& statement) const;
  // Runs plain SQL text without parameters (used by the tools).
  ResultSet selectSql(const QString& sql) const;

  const QString& path() const { return m_path; }

 private:
  Database() = default;
  // Every statement is prepared on first use and kept for the connection's
  // life, then reset and bound anew for each run. The file is immutable, so a
  // statement that SQLite refuses stays refused: the refusal is kept too.
  struct Prepared {
    sqlite3_stmt* statement = nullptr;
    QStringList names;  // the result's column names
    QString error;
  };
  const Prepared& prepared(const QString& sql) const;
  sqlite3* m_db = nullptr;
  QString m_path;
  mutable QHash<QString, Prepared> m_prepared;
};

}  // namespace kb
