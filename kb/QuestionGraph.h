#pragma once
// The rules that a condition's question graph keeps so that every walk through
// it stays inside the step-back table and comes to an end. The knowledge-base
// compiler and the checker both apply them.

#include <QList>
#include <map>

namespace kb {

inline constexpr qint64 kLastPossibleQuestion = 40;  // the step-back table has slots 0 to 40
inline constexpr qint64 kEndOfQuestions = 99;

// One question's branches, as the Questions table holds them.
struct Branches {
  qint64 next = 0;    // after a Yes (and after a No when noNext is not positive)
  qint64 noNext = 0;  // after a No when greater than 0
};

// Where the answer to a question leads, in a condition whose last question is `last`.
enum class Target {
  Question,  // 1 .. last
  End,       // 99, or above `last` but still inside the step-back table (at most 40)
  Invalid,   // 0 and below, 41 .. 98 (outside the step-back table), above 99
};
Target Classify(qint64 next, qint64 last);

// The question number that a No leads to.
inline qint64 NoTarget(const Branches& b) {
  return b.noNext > 0 ? b.noNext : b.next;
}

// A circle that Yes and No answers can go round, as question numbers with the
// first one repeated at the end; empty when every path of answers ends.
QList<qint64> FindCircle(const std::map<qint64, Branches>& questions, qint64 last);

}  // namespace kb
