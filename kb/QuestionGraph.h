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

// A branch to a question at or below `from` steps back: next numbers only go
// forward, since Don't know moves on by number and a step back would let the
// answers, and Previous, go round in a circle.
inline bool StepsBack(qint64 from, qint64 to) {
  return to >= 1 && to <= from;
}

// A circle that Yes, No and Don't know answers can go round (Don't know moves
// on to the next number), as question numbers with the first one repeated at
// the end; empty when every path of answers ends.
QList<qint64> FindCircle(const std::map<qint64, Branches>& questions, qint64 last);

}  // namespace kb
