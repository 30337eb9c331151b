// Remedy scoring: a Yes adds the question's weight to its linked remedies and
// leaves an evidence record; taking the Yes back removes both.

#include "engine/Frontend.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"

#include <QtNumeric>
#include <memory>

namespace Module1 {

CheckedArray<qint64> ScoresWith(kb::ResultSet& rs, qint64 value, bool add) {
  // Worked out on a copy, so that a remedy outside the table or a sum beyond
  // the integer range changes nothing: the whole answer is refused.
  CheckedArray<qint64> scores = RemedyScores;
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
    const qint64 r = rs.integer(QStringLiteral("RemedyNo"));
    // Slot 0 belongs to no remedy.
    if (r < 1 || r > scores.lastIndex()) ThrowOutOfBounds("remedy", r, scores.size());
    qint64 sum = 0;
    const bool overflow = add ? qAddOverflow(scores[r], value, &sum) : qSubOverflow(scores[r], value, &sum);
    if (overflow) ThrowOutOfBounds("score", r, scores.size());
    scores[r] = sum;
  }
  return scores;
}

void AddUpRemedies() {
  const kb::Statement st = kb::S9_QuestionRemedies(selCondition, CurrentQuestion);
  kb::ResultSet rs = MyDB ? MyDB->select(st) : kb::ResultSet();
  CheckedArray<qint64> scores = ScoresWith(rs, CurrentQuestionValue, true);
  if (rs.rowCount() == 0) CurrentFrontend().ShowMessage(QStringLiteral("None: ") + st.text);

  auto record = std::make_shared<tQuestion>();
  record->sQuestion = CurrentQuestionText;
  record->Remedy.resize(1, 0);
  qint64 k = 0;
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext(), ++k) {
    record->Remedy.resize(k + 1, 0);
    record->Remedy[k] = rs.integer(QStringLiteral("RemedyNo"));
  }
  RemedyScores = std::move(scores);
  QValues.append(record);
}

void DeductRemedies() {
  kb::ResultSet rs = MyDB ? MyDB->select(kb::S10_QuestionRemediesBack(selCondition, CurrentQuestion)) : kb::ResultSet();
  RemedyScores = ScoresWith(rs, CurrentQuestionValue, false);

  // Only this Yes's evidence goes: the latest record with the question's text.
  // Records that other conditions' questions with the same text left stay, in
  // their order, since their scores stay too.
  for (qint64 i = QValues.lastIndex(); i >= 0; --i) {
    if (QValues[i]->sQuestion.compare(CurrentQuestionText, Qt::CaseInsensitive) == 0) {
      QValues.removeAt(i);
      break;
    }
  }
}

void ClearRemScores() {
  for (qint64 i = 1; i <= RemedyScores.lastIndex(); ++i) RemedyScores[i] = 0;
}

}  // namespace Module1
