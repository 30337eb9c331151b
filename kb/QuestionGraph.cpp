/*
 * Classifies where a branch leads and searches a condition's questions depth first for a circle
 * over the Yes, No and Don't know edges.
 */
#include "kb/QuestionGraph.h"

namespace kb {

Target Classify(qint64 next, qint64 last) {
  if (next >= 1 && next <= last) return Target::Question;
  // With last = 12: 5 gives Question; 15 and 99 give End; 0, 41 and 100 give Invalid.
  if (next == kEndOfQuestions || (next > last && next >= 1 && next <= kLastPossibleQuestion)) return Target::End;
  return Target::Invalid;
}

namespace {

enum class Mark { New, OnPath, Done };

// Depth-first search; `path` holds the questions of the current path.
bool Visit(qint64 q, const std::map<qint64, Branches>& questions, qint64 last, std::map<qint64, Mark>& marks,
           QList<qint64>& path) {
  marks[q] = Mark::OnPath;
  path.append(q);
  const Branches& b = questions.at(q);
  // Don't know always moves on by number.
  for (const qint64 to : {b.next, NoTarget(b), q + 1}) {
    if (Classify(to, last) != Target::Question || !questions.count(to)) continue;
    // Reaching a question still on the path closes a circle. The path is cut to start there, so 1,
    // 3, 5 with an edge from 5 to 3 gives 3, 5, 3.
    if (marks[to] == Mark::OnPath) {
      path = path.mid(path.indexOf(to));
      path.append(to);
      return true;
    }
    if (marks[to] == Mark::New && Visit(to, questions, last, marks, path)) return true;
  }
  // A finished question is never searched again, from this start or from any later one.
  marks[q] = Mark::Done;
  path.removeLast();
  return false;
}

}  // namespace

QList<qint64> FindCircle(const std::map<qint64, Branches>& questions, qint64 last) {
  std::map<qint64, Mark> marks;
  QList<qint64> path;
  // Every question serves as a start, so questions that no walk from question 1 reaches are
  // checked too.
  for (const auto& [q, b] : questions) {
    if (marks[q] == Mark::New && Visit(q, questions, last, marks, path)) return path;
  }
  return {};
}

}  // namespace kb
