/*
 * Defines the consultation globals with their initial values, and InitGlobals, which sets every
 * one back to those same values. An out-of-range index anywhere in the engine is reported through
 * ThrowOutOfBounds as an OutOfBounds exception.
 */
#include "engine/Module1.h"

#include "kb/Database.h"

#include <sstream>

namespace Module1 {

std::shared_ptr<kb::Database> MyDB;
QString kAppResFolder;
const QString kDBName = QStringLiteral("Pelmodata.rsd");
float nScaler = 1.0f;
QString selCondition;
QString SelConditions;
qint64 CurrentQuestion = 0;
qint64 NxtQNo = 0;
qint64 NoOfQuestions = 0;
QString CurrentQuestionText;
qint64 CurrentQuestionValue = 0;
// One slot per question number from 0 to kMaxQuestionNo, all zero, meaning no way back is recorded
// yet.
CheckedArray<qint64> PrevQs(kMaxQuestionNo + 1, 0);
bool bClickedYes = false;
CheckedArray<qint64> RemedyScores;
CheckedArray<tQuestionRef> QValues;
CheckedArray<tUrgentSignRef> UrgentSigns;
CheckedArray<qint64> BestRem(kLeading, 0);
CheckedArray<qint64> BestRemScore(kLeading, 0);
bool Strongly = false;
TextTable aQuestions;
qint64 InfoRem = 0;
QString RemID;
QString RemImage;

namespace {
struct InitialTable {
  // Defined after aQuestions in this file, so it runs once aQuestions is constructed and gives it
  // the same 1 by 1 shape that InitGlobals restores.
  InitialTable() { aQuestions.resize(1, 1); }
} g_initialTable;
}  // namespace

void ThrowOutOfBounds(const char* what, qint64 index, qint64 size) {
  std::ostringstream s;
  // For example, ("remedy", 12, 10) reads "remedy 12 outside 0..9".
  s << what << " " << index << " outside 0.." << size - 1;
  throw OutOfBounds(s.str());
}

void InitGlobals() {
  MyDB.reset();
  kAppResFolder.clear();
  nScaler = 1.0f;
  selCondition.clear();
  SelConditions.clear();
  CurrentQuestion = 0;
  NxtQNo = 0;
  NoOfQuestions = 0;
  CurrentQuestionText.clear();
  CurrentQuestionValue = 0;
  PrevQs = CheckedArray<qint64>(kMaxQuestionNo + 1, 0);
  bClickedYes = false;
  RemedyScores.clear();
  QValues.clear();
  UrgentSigns.clear();
  BestRem = CheckedArray<qint64>(kLeading, 0);
  BestRemScore = CheckedArray<qint64>(kLeading, 0);
  Strongly = false;
  aQuestions.resize(1, 1);
  InfoRem = 0;
  RemID.clear();
  RemImage.clear();
}

}  // namespace Module1
