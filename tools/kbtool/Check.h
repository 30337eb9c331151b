#pragma once
// pelmo-kb check: verifies a knowledge base, a resource folder or a whole
// Resources folder against everything the application relies on.

#include <QString>
#include <QTextStream>

namespace kbtool {

struct CheckOptions {
  // Conditions without an urgent sign pass (for content that is still being
  // given its urgent signs).
  bool allowMissingUrgent = false;
};

// Checks `path`: a knowledge-base file (the database alone), a resource
// folder such as Resources/en (database and content files), or a Resources
// folder (every language folder in it, and the languages against each other).
// Prints one line per problem and a summary to `out`. Returns 0 when nothing
// is wrong, 1 when problems were found, 2 when `path` holds no knowledge base.
// A knowledge base without the UrgentSigns table (written before urgent signs
// existed) is checked without them.
int Check(const QString& path, QTextStream& out, const CheckOptions& options = {});

}  // namespace kbtool
