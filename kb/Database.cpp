#include "kb/Database.h"

#include "kb/Schema.h"
#include "kb/Statements.h"

#include <QFileInfo>
#include <QUrl>
#include <QCollator>
#include <algorithm>
#include <sqlite3.h>

namespace kb {

// Returns a 0-based index or -1. The named overloads add 1, so an unknown column becomes position
// 0, which the positional reads reject with the empty text or 0.
int ResultSet::columnIndex(const QString& column) const {
  for (int i = 0; i < m_names.size(); ++i)
    if (m_names[i].compare(column, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

QString ResultSet::text(const QString& column) const {
  return text(columnIndex(column) + 1);
}

qint64 ResultSet::integer(const QString& column) const {
  return integer(columnIndex(column) + 1);
}

QString ResultSet::text(int position) const {
  if (EOF_() || position < 1 || position > columnCount()) return QString();
  const Cell& cell = m_rows[m_pos][position - 1];
  // An integer cell has its text made on demand, so a stored 17 reads as "17".
  return cell.textFromInteger ? QString::number(cell.integer) : cell.text;
}

qint64 ResultSet::integer(int position) const {
  if (EOF_() || position < 1 || position > columnCount()) return 0;
  return m_rows[m_pos][position - 1].integer;
}

void ResultSet::SortByText(int position, const QCollator& collator) {
  // The cursor goes back to the first row even when the position is out of range and nothing is
  // sorted.
  m_pos = 0;
  if (position < 1 || position > columnCount()) return;
  const size_t c = static_cast<size_t>(position - 1);
  // Each text's collation key once, then a stable sort on the keys: the order
  // of comparing the texts pair by pair, in far less time for long lists. The
  // collator puts an empty text before every other, which the keys alone might not.
  std::vector<QCollatorSortKey> keys;
  keys.reserve(m_rows.size());
  std::vector<QString> texts;
  texts.reserve(m_rows.size());
  for (const std::vector<Cell>& row : m_rows)
    texts.push_back(row[c].textFromInteger ? QString::number(row[c].integer) : row[c].text);
  for (const QString& text : texts) keys.push_back(collator.sortKey(text));
  std::vector<size_t> order(m_rows.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Empty texts come first, then the collation keys decide; stable_sort keeps rows with equal keys
  // in their old order.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const bool ea = texts[a].isEmpty(), eb = texts[b].isEmpty();
    if (ea != eb) return ea;
    return keys[a].compare(keys[b]) < 0;
  });
  std::vector<std::vector<Cell>> sorted;
  sorted.reserve(m_rows.size());
  // Moves each row into its sorted place; every moved-from entry of m_rows is then replaced as a
  // whole.
  for (const size_t i : order) sorted.push_back(std::move(m_rows[i]));
  m_rows = std::move(sorted);
}

Database::~Database() {
  // Statements are finalized before the close, because sqlite3_close refuses a connection that
  // still has unfinalized statements.
  for (const Prepared& p : std::as_const(m_prepared)) sqlite3_finalize(p.statement);
  if (m_db) sqlite3_close(m_db);
}

const Database::Prepared& Database::prepared(const QString& sql) const {
  // A cached entry is returned as it is, whether it holds a statement or an error.
  auto it = m_prepared.find(sql);
  if (it != m_prepared.end()) return *it;
  Prepared p;
  const QByteArray utf8 = sql.toUtf8();
  // SQLITE_PREPARE_PERSISTENT tells SQLite that the statement will be kept and run many times.
  if (sqlite3_prepare_v3(m_db, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_PREPARE_PERSISTENT, &p.statement,
                         nullptr) != SQLITE_OK) {
    p.error = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_finalize(p.statement);
    p.statement = nullptr;
  } else {
    const int columns = sqlite3_column_count(p.statement);
    for (int c = 0; c < columns; ++c) p.names << QString::fromUtf8(sqlite3_column_name(p.statement, c));
  }
  return *m_prepared.insert(sql, p);
}

std::shared_ptr<Database> Database::open(const QString& path, QString* error) {
  std::shared_ptr<Database> db(new Database);
  db->m_path = path;
  // Opened as an immutable file: SQLite then neither locks it nor looks for a
  // journal beside it, so that reading never creates or changes a file, even
  // for a database left in WAL journal mode.
  QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded();
  // Without immutable=1 a read-only open could still look for, or need, a journal or WAL file
  // beside the database.
  uri += "?immutable=1";
  // One thread only ever uses the connection: SQLite need not lock its own structures.
  int rc = sqlite3_open_v2(uri.constData(), &db->m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  if (rc == SQLITE_OK) {
    // Opening is lazy in SQLite: reading the schema proves the file is a database.
    rc = sqlite3_exec(db->m_db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
  }
  if (rc != SQLITE_OK) {
    // Returning null drops the only shared_ptr, whose destructor closes any handle that
    // sqlite3_open_v2 set even though it failed.
    if (error) *error = db->m_db ? QString::fromUtf8(sqlite3_errmsg(db->m_db)) : QStringLiteral("out of memory");
    return nullptr;
  }
  return db;
}

QString Database::schemaProblem() const {
  QString table;
  QStringList columns;
  // kSchemaColumns lists each table's columns together, so the column names are read once per
  // table, e.g. once for Conditions and then once for Questions.
  for (const SchemaColumn& col : kSchemaColumns) {
    if (table != QLatin1String(col.table)) {
      table = QLatin1String(col.table);
      columns.clear();
      ResultSet rs = selectSql(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table));
      for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) columns << rs.text(1).toLower();
      if (columns.isEmpty()) return QStringLiteral("table %1 is missing").arg(table);
    }
    // Both sides are compared in lower case because SQLite matches column names without regard to
    // case.
    if (!columns.contains(QString::fromLatin1(col.column).toLower()))
      return QStringLiteral("column %1.%2 is missing").arg(table, QLatin1String(col.column));
  }
  return QString();
}

ResultSet Database::select(const Statement& statement) const {
  ResultSet rs;
  const Prepared& p = prepared(statement.sql);
  if (!p.statement) {
    rs.m_error = p.error;
    return rs;
  }
  sqlite3_stmt* stmt = p.statement;
  // Leaves the kept statement ready for its next run, whatever happens here.
  struct Reset {
    sqlite3_stmt* s;
    ~Reset() {
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
    }
  } reset{stmt};
  int index = 1;
  for (const Value& v : statement.params) {
    int rc;
    if (const qint64* n = std::get_if<qint64>(&v)) {
      rc = sqlite3_bind_int64(stmt, index, *n);
    } else {
      const QByteArray t = std::get<QString>(v).toUtf8();
      // SQLITE_TRANSIENT makes SQLite copy the bytes, because t goes away at the end of this
      // iteration.
      rc = sqlite3_bind_text(stmt, index, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    if (rc != SQLITE_OK) {
      rs.m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
      return rs;
    }
    ++index;
  }
  rs.m_names = p.names;
  const int columns = static_cast<int>(p.names.size());
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::vector<ResultSet::Cell> row(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c) {
      row[c].integer = sqlite3_column_int64(stmt, c);
      if (sqlite3_column_type(stmt, c) == SQLITE_INTEGER) {
        row[c].textFromInteger = true;
        continue;
      }
      // The text is fetched before its byte count, the order SQLite asks for so that the count is
      // of the UTF-8 form. A NULL gives a null pointer and then the empty text.
      const unsigned char* t = sqlite3_column_text(stmt, c);
      const int bytes = sqlite3_column_bytes(stmt, c);
      row[c].text = t ? QString::fromUtf8(reinterpret_cast<const char*>(t), bytes) : QString();
    }
    rs.m_rows.push_back(std::move(row));
  }
  // An error part-way through the rows drops the rows already read and leaves ok() false.
  if (rc != SQLITE_DONE) {
    rs.m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    rs.m_rows.clear();
  } else {
    rs.m_ok = true;
  }
  return rs;
}

ResultSet Database::selectSql(const QString& sql) const {
  Statement s;
  s.text = sql;
  // The same text serves as both forms, and nothing is bound.
  s.sql = sql;
  return select(s);
}

}  // namespace kb
