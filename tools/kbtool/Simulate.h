#pragma once
// pelmo-kb simulate: runs a whole consultation through the engine's own
// answer actions and prints its outcome.

#include <QList>
#include <QString>
#include <QTextStream>

namespace kbtool {

struct ConditionAnswers {
  QString condition;
  QString answers;  // y Yes, n No, d Don't know, p Previous
};

// Runs the consultation on the knowledge base `kb` (a Pelmodata.rsd file or
// its resource folder). Prints the leading remedies, the strongly-indicated
// decision and the evidence chart (one JSON object when `json`) to `out`, or
// a message to `err`. Returns 0, or 2 when the answers do not fit the
// questions, a condition is unknown or the engine fails.
int Simulate(const QString& kb, const QList<ConditionAnswers>& run, bool json, QTextStream& out, QTextStream& err);

}  // namespace kbtool
