/*
 * Builds the statements that the engine runs against the knowledge base. Each one carries two SQL
 * forms: one spells the values out, and the other holds ? placeholders matched in order by the
 * listed values. Because Database caches prepared statements by their SQL text, the placeholder
 * form lets every condition and question share one prepared statement.
 */
#include "kb/Statements.h"

namespace kb {
namespace {

const QChar DQ = QLatin1Char('"');

Statement plain(const QString& sql) {
  return Statement{sql, sql, {}};
}

QString num(qint64 n) {
  return QString::number(n);
}

// "... where Description=" DQ condition DQ " and QuestionNo=" n, the shape of
// statements 5, 6 and 7.
Statement questionRow(const QString& condition, qint64 questionNo, const QString& tail) {
  // For condition "Cold" and question 3, the spelled-out form ends Description="Cold" and
  // QuestionNo=3, while the placeholder form ends Description=? and QuestionNo=?.
  const QString head = QStringLiteral("select * from Questions where Description=");
  return Statement{head + DQ + condition + DQ + QStringLiteral(" and QuestionNo=") + num(questionNo) + tail,
                   head + QStringLiteral("? and QuestionNo=?") + tail,
                   {condition, questionNo}};
}

Statement questionLinks(const QString& condition, qint64 questionNo, const QString& tail) {
  const QString head = QStringLiteral("select * from RemsForAQuestion where Description=");
  return Statement{head + DQ + condition + DQ + QStringLiteral(" and QuestionNo=") + num(questionNo) + tail,
                   head + QStringLiteral("? and QuestionNo=?") + tail,
                   {condition, questionNo}};
}

Statement remedyRow(qint64 remedyNo) {
  const QString head = QStringLiteral("Select * from Remedies where RemedyNo=");
  return Statement{head + num(remedyNo) + QStringLiteral(";"), head + QStringLiteral("?;"), {remedyNo}};
}

}  // namespace

Statement S1_RemedyNumbers() {
  return plain(QStringLiteral("SELECT RemedyNo FROM Remedies ORDER BY RemedyNo;"));
}

Statement S2_RemedyList() {
  return plain(QStringLiteral("SELECT RemedyNo, RemImage, RemName FROM Remedies ORDER BY RemName"));
}

Statement S3_Remedy(const QString& remId) {
  // RemID is text as the list or the results window wrote it. Bound as text,
  // it meets the integer column with numeric affinity, so "17" finds remedy 17
  // and anything that is not a number finds nothing.
  const QString head = QStringLiteral("select * from remedies where RemedyNo=");
  // The spelled-out form appends remId as it is given; only the placeholder form is bound.
  return Statement{head + remId, head + QStringLiteral("?"), {remId}};
}

Statement S4_Conditions() {
  return plain(QStringLiteral("SELECT Description FROM Conditions ORDER BY Description;"));
}

Statement S5_NextQuestion(const QString& condition, qint64 questionNo) {
  // S5 has no trailing semicolon, so its text differs from S6's and it gets a prepared statement
  // of its own, which finds the same rows.
  return questionRow(condition, questionNo, QString());
}

Statement S6_Question(const QString& condition, qint64 questionNo) {
  return questionRow(condition, questionNo, QStringLiteral(";"));
}

Statement S7_PreviousQuestion(const QString& condition, qint64 questionNo) {
  // Identical to S6, so the two share one cached prepared statement.
  return questionRow(condition, questionNo, QStringLiteral(";"));
}

Statement S8_Condition(const QString& condition) {
  const QString head = QStringLiteral("select * from Conditions where Description=");
  return Statement{head + DQ + condition + DQ, head + QStringLiteral("?"), {condition}};
}

Statement S9_QuestionRemedies(const QString& condition, qint64 questionNo) {
  return questionLinks(condition, questionNo, QStringLiteral(";"));
}

Statement S10_QuestionRemediesBack(const QString& condition, qint64 questionNo) {
  return questionLinks(condition, questionNo, QString());
}

Statement S11_RemedyNames() {
  return plain(QStringLiteral("select RemedyNo, RemName from Remedies;"));
}

Statement S12_RemedyName(qint64 remedyNo) {
  return remedyRow(remedyNo);
}

Statement S13_LinksWithRemedies() {
  // SQLite matches Remedyno and remedyno to the RemedyNo columns, since column names ignore case.
  return plain(QStringLiteral(
      "SELECT * FROM RemsForAQuestion INNER JOIN Remedies ON RemsForAQuestion.Remedyno = Remedies.remedyno;"));
}

Statement S13_LinkedRemedyName(qint64 remedyNo) {
  const QString head = QStringLiteral(
      "SELECT Remedies.RemName FROM RemsForAQuestion INNER JOIN Remedies ON RemsForAQuestion.Remedyno = "
      "Remedies.remedyno WHERE RemsForAQuestion.Remedyno=");
  // LIMIT 1 gives the name through the first linked row found; a remedy with no link gives an
  // empty result.
  return Statement{head + num(remedyNo) + QStringLiteral(" LIMIT 1;"), head + QStringLiteral("? LIMIT 1;"), {remedyNo}};
}

Statement S14_RemedyConditionInfo(const QString& condition, qint64 remedyNo) {
  const QString head = QStringLiteral("Select * from RemedyConditionInfo where Condition=");
  return Statement{head + DQ + condition + DQ + QStringLiteral(" and RemedyNo=") + num(remedyNo) + QStringLiteral(";"),
                   head + QStringLiteral("? and RemedyNo=?;"),
                   {condition, remedyNo}};
}

Statement S15_InfoRemedy(qint64 remedyNo) {
  // Identical to S12, so both share one cached statement.
  return remedyRow(remedyNo);
}

Statement UrgentSign(const QString& condition, qint64 questionNo) {
  const QString head = QStringLiteral("select * from UrgentSigns where Description=");
  // When the optional UrgentSigns table is absent, preparing this fails, select returns a result
  // that is not ok, and the cached refusal makes every later call fail the same way.
  return Statement{
      head + DQ + condition + DQ + QStringLiteral(" and QuestionNo=") + num(questionNo) + QStringLiteral(";"),
      head + QStringLiteral("? and QuestionNo=?;"),
      {condition, questionNo}};
}

}  // namespace kb
