// The evidence chart's table: which answered questions support each leading
// remedy. Pure data; the chart window draws it.

#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"

#include <QStringList>

namespace Module1 {

qint64 BuildChartTable() {
  const qint64 R = QValues.lastIndex() + 2;
  const qint64 columns = kLeading + 1;
  aQuestions.resize(R + 1, columns);

  // Names and scores of the leading remedies. Of all the links with their
  // remedies only the first link of each leading remedy is read; a remedy
  // that no question links has no name and no score in the chart.
  for (int k = 0; k < kLeading; ++k) {
    const kb::ResultSet rs = MyDB ? MyDB->select(kb::S13_LinkedRemedyName(BestRem[k])) : kb::ResultSet();
    if (rs.hasRecord()) {
      aQuestions(0, k + 1) = rs.text(1);
      aQuestions(1, k + 1) = QString::number(BestRemScore[k]);
    }
  }

  // One row per distinct question text (letter case ignored), in the order
  // the questions were first answered.
  for (const tQuestionRef& q : QValues) {
    qint64 row = 2;
    while (row < R && !aQuestions(row, 0).isEmpty() &&
           aQuestions(row, 0).compare(q->sQuestion, Qt::CaseInsensitive) != 0)
      ++row;
    for (const qint64 n : q->Remedy) {
      for (int k = 0; k < kLeading; ++k)
        if (n == BestRem[k]) aQuestions(row, k + 1) = QString::number(BestRem[k]);
      aQuestions(row, 0) = q->sQuestion;
    }
  }

  // Marks: "Y" where the question supports the column's remedy, "-" where it
  // does not, nothing under a column without a remedy.
  for (qint64 r = 2; r <= R; ++r) {
    for (qint64 k = 1; k < columns; ++k) {
      if (aQuestions(0, k).isEmpty())
        aQuestions(r, k).clear();
      else
        aQuestions(r, k) = aQuestions(r, k).isEmpty() ? QStringLiteral("-") : QStringLiteral("Y");
    }
  }
  return R > 0 ? R - 1 : 0;
}

QString ChartTableText() {
  // Read aloud as the chart is seen: each remedy with its score, then each
  // question with the remedies it supports ("Y") and those it does not ("-").
  QStringList lines;
  const qint64 lastRow = aQuestions.lastRow(), lastColumn = aQuestions.lastColumn();
  if (lastRow < 1) return QString();
  QStringList remedies;
  for (qint64 k = 1; k <= lastColumn; ++k)
    if (!aQuestions(0, k).isEmpty()) remedies << aQuestions(0, k) + QStringLiteral(" ") + aQuestions(1, k);
  lines << remedies.join(QStringLiteral(", "));
  for (qint64 r = 2; r <= lastRow; ++r) {
    if (aQuestions(r, 0).isEmpty()) continue;
    QStringList marks;
    for (qint64 k = 1; k <= lastColumn; ++k)
      if (!aQuestions(0, k).isEmpty()) marks << aQuestions(0, k) + QStringLiteral(" ") + aQuestions(r, k);
    lines << aQuestions(r, 0) + QStringLiteral(": ") + marks.join(QStringLiteral(", "));
  }
  return lines.join(QLatin1Char('\n'));
}

}  // namespace Module1
