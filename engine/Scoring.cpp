// Remedy scoring: a Yes adds the question's weight to its linked remedies and
// leaves an evidence record; taking the Yes back removes both.

#include "engine/Frontend.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"

#include <QHash>
#include <QtNumeric>
#include <memory>

namespace Module1 {

std::vector<ScoreChange> ScoresWith(kb::ResultSet& rs, qint64 value, bool add) {
  // Worked out beside the table, so that a remedy outside it or a sum beyond
  // the integer range changes nothing: the whole answer is refused. A remedy
  // listed twice gains the weight twice.
  std::vector<ScoreChange> changes;
  QHash<qint64, size_t> at;  // remedy -> its place in `changes`, once there are many
  constexpr size_t kFew = 16;
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
    const qint64 r = rs.integer(QStringLiteral("RemedyNo"));
    // Slot 0 belongs to no remedy.
    if (r < 1 || r > RemedyScores.lastIndex()) ThrowOutOfBounds("remedy", r, RemedyScores.size());
    size_t i = changes.size();
    if (changes.size() <= kFew) {
      for (size_t k = 0; k < changes.size(); ++k)
        if (changes[k].remedy == r) i = k;
    } else {
      if (at.isEmpty())
        for (size_t k = 0; k < changes.size(); ++k) at.insert(changes[k].remedy, k);
      i = at.value(r, changes.size());
    }
    const qint64 before = i < changes.size() ? changes[i].score : RemedyScores[r];
    qint64 sum = 0;
    const bool overflow = add ? qAddOverflow(before, value, &sum) : qSubOverflow(before, value, &sum);
    if (overflow) ThrowOutOfBounds("score", r, RemedyScores.size());
    if (i < changes.size()) {
      changes[i].score = sum;
    } else {
      if (!at.isEmpty()) at.insert(r, changes.size());
      changes.push_back({r, sum});
    }
  }
  return changes;
}

void ApplyScores(const std::vector<ScoreChange>& changes) {
  for (const ScoreChange& c : changes) RemedyScores[c.remedy] = c.score;
}

void AddUpRemedies() {
  const kb::Statement st = kb::S9_QuestionRemedies(selCondition, CurrentQuestion);
  kb::ResultSet rs = MyDB ? MyDB->select(st) : kb::ResultSet();
  const std::vector<ScoreChange> scores = ScoresWith(rs, CurrentQuestionValue, true);
  if (rs.rowCount() == 0) CurrentFrontend().ShowMessage(QStringLiteral("None: ") + st.text);

  auto record = std::make_shared<tQuestion>();
  record->sQuestion = CurrentQuestionText;
  record->Remedy.resize(1, 0);
  qint64 k = 0;
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext(), ++k) {
    record->Remedy.resize(k + 1, 0);
    record->Remedy[k] = rs.integer(QStringLiteral("RemedyNo"));
  }
  ApplyScores(scores);
  QValues.append(record);
}

void DeductRemedies() {
  kb::ResultSet rs = MyDB ? MyDB->select(kb::S10_QuestionRemediesBack(selCondition, CurrentQuestion)) : kb::ResultSet();
  ApplyScores(ScoresWith(rs, CurrentQuestionValue, false));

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
