#pragma once
// Large knowledge bases for the benchmarks and the tests: any number of
// remedies and conditions, drawn from a seed, that pass `pelmo-kb check`.

#include <QString>

namespace kbgen {

struct Sizes {
  int remedies = 10000;
  int conditions = 200;
  int questions = 40;  // per condition, at most 40
  int links = 12;      // remedies linked to each question, at most `remedies`
  quint64 seed = 1;
  // The lookup indexes that the compiler adds; without them every statement
  // still works, only slower.
  bool indexes = true;
};

// Writes the knowledge base to `path` (replacing any file there). Returns an
// empty text on success, otherwise what went wrong.
//
// Each condition's questions follow each other: a Yes leads to the next
// question and the last one to 99; every third question sends a No two
// questions on (or to 99 at the end). Remedy names are made of syllables and
// repeat now and then, so that equal names and equal scores both occur.
QString Generate(const QString& path, const Sizes& sizes);

// The name of condition `i` (0-based), as the generator writes it.
QString ConditionName(int i);

}  // namespace kbgen
