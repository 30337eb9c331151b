#pragma once
// pelmo-kb report: a balance report for content authors. Per condition it
// shows how far each linked remedy can score and flags what keeps a remedy
// from leading, questions that bundle many features and urgent signs that
// link remedies.

#include <QString>
#include <QTextStream>

namespace kbtool {

// Reports on `path`: a knowledge-base file, a resource folder (Resources/en)
// or a Resources folder (its English knowledge base, or the first language
// when there is no English one: the languages share their structure). Returns
// 0 when it reported, 2 when `path` holds no knowledge base.
int Report(const QString& path, QTextStream& out);

}  // namespace kbtool
