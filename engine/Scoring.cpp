// Remedy scoring: a Yes adds the question's weight to its linked remedies and
// leaves an evidence record; taking the Yes back removes both.

#include "engine/Frontend.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"

#include <memory>

namespace Module1 {

void AddUpRemedies() {
  const kb::Statement st = kb::S9_QuestionRemedies(selCondition, CurrentQuestion);
  kb::ResultSet rs = MyDB ? MyDB->select(st) : kb::ResultSet();
  if (rs.rowCount() == 0) CurrentFrontend().ShowMessage(QStringLiteral("None: ") + st.text);

  auto record = std::make_shared<tQuestion>();
  record->sQuestion = CurrentQuestionText;
  record->Remedy.resize(1, 0);
  qint64 k = 0;
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext(), ++k) {
    const qint64 r = rs.integer(QStringLiteral("RemedyNo"));
    RemedyScores[r] += CurrentQuestionValue;
    record->Remedy.resize(k + 1, 0);
    record->Remedy[k] = r;
  }
  QValues.append(record);
}

void DeductRemedies() {
  kb::ResultSet rs = MyDB ? MyDB->select(kb::S10_QuestionRemediesBack(selCondition, CurrentQuestion)) : kb::ResultSet();
  for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext())
    RemedyScores[rs.integer(QStringLiteral("RemedyNo"))] -= CurrentQuestionValue;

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
