#pragma once
// Containers of the consultation state whose every index is checked: an index
// out of range raises OutOfBounds, which the windows report as "An OutOfBounds
// Exception error has occurred!". No access ever reaches outside the storage.

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

namespace Module1 {

class OutOfBounds : public std::out_of_range {
 public:
  explicit OutOfBounds(const std::string& what) : std::out_of_range(what) {}
};

[[noreturn]] void ThrowOutOfBounds(const char* what, qint64 index, qint64 size);

// An array indexed from 0 to lastIndex().
template <typename T>
class CheckedArray {
 public:
  CheckedArray() = default;
  explicit CheckedArray(qint64 size, const T& fill = T()) : m_data(static_cast<size_t>(size), fill) {}

  qint64 size() const { return static_cast<qint64>(m_data.size()); }
  qint64 lastIndex() const { return size() - 1; }
  bool isEmpty() const { return m_data.empty(); }

  T& operator[](qint64 i) {
    check(i);
    return m_data[static_cast<size_t>(i)];
  }
  const T& operator[](qint64 i) const {
    check(i);
    return m_data[static_cast<size_t>(i)];
  }

  // Keeps the values already held and fills new slots with `fill`.
  void resize(qint64 size, const T& fill = T()) {
    if (size < 0) ThrowOutOfBounds("resize", size, this->size());
    m_data.resize(static_cast<size_t>(size), fill);
  }
  void append(const T& v) { m_data.push_back(v); }
  void removeAt(qint64 i) {
    check(i);
    m_data.erase(m_data.begin() + static_cast<std::ptrdiff_t>(i));
  }
  void clear() { m_data.clear(); }

  typename std::vector<T>::const_iterator begin() const { return m_data.begin(); }
  typename std::vector<T>::const_iterator end() const { return m_data.end(); }
  const std::vector<T>& values() const { return m_data; }

 private:
  void check(qint64 i) const {
    if (i < 0 || i >= size()) ThrowOutOfBounds("index", i, size());
  }
  std::vector<T> m_data;
};

// The evidence chart's table of texts, indexed (row, column).
class TextTable {
 public:
  qint64 rowCount() const { return m_rows; }
  qint64 columnCount() const { return m_cols; }
  qint64 lastRow() const { return m_rows - 1; }
  qint64 lastColumn() const { return m_cols - 1; }

  void resize(qint64 rows, qint64 cols) {
    if (rows < 0 || cols < 0) ThrowOutOfBounds("resize", rows < 0 ? rows : cols, 0);
    m_rows = rows;
    m_cols = cols;
    m_cells.assign(static_cast<size_t>(rows * cols), QString());
  }
  QString& operator()(qint64 r, qint64 c) { return m_cells[offset(r, c)]; }
  const QString& operator()(qint64 r, qint64 c) const { return m_cells[offset(r, c)]; }

 private:
  size_t offset(qint64 r, qint64 c) const {
    if (r < 0 || r >= m_rows) ThrowOutOfBounds("row", r, m_rows);
    if (c < 0 || c >= m_cols) ThrowOutOfBounds("column", c, m_cols);
    return static_cast<size_t>(r * m_cols + c);
  }
  qint64 m_rows = 0;
  qint64 m_cols = 0;
  std::vector<QString> m_cells;
};

}  // namespace Module1
