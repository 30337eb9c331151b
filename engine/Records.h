#pragma once
// The two record classes of the consultation state. Arrays hold them by
// reference: copying an element copies the reference.

#include "engine/Checked.h"

#include <QString>
#include <memory>

namespace Module1 {

// The evidence of one Yes: the question's text and the remedies it supports.
class tQuestion {
 public:
  QString sQuestion;
  CheckedArray<qint64> Remedy;
};

// One remedy while ranking; num 0 marks an empty place.
class tRem {
 public:
  qint64 num = 0;
  QString name;
};

// One urgent sign that a Yes reported: a question whose Yes calls for medical
// help rather than a remedy. Level is "now" (emergency services, hospital) or
// "today" (a doctor today).
class tUrgentSign {
 public:
  QString sCondition;
  qint64 QuestionNo = 0;
  QString sQuestion;
  QString Level;
  QString Advice;
  bool isNow() const { return Level != QLatin1String("today"); }
};

using tQuestionRef = std::shared_ptr<tQuestion>;
using tUrgentSignRef = std::shared_ptr<tUrgentSign>;
using tRemRef = std::shared_ptr<tRem>;

}  // namespace Module1
