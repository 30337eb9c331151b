#pragma once
// Every statement the system issues against the knowledge base, numbered 1 to 15.
//
// Each statement carries two forms: `text`, the statement written out with its
// values in place (condition names between double quotes, numbers in decimal),
// which is what the "None: " message shows; and `sql` with `params`, the form
// that actually runs, where every value is bound as a parameter and so can
// never change what the SQL does.

#include <QString>
#include <variant>
#include <vector>

namespace kb {

using Value = std::variant<qint64, QString>;

struct Statement {
  QString text;
  QString sql;
  std::vector<Value> params;
};

Statement S1_RemedyNumbers();
Statement S2_RemedyList();
Statement S3_Remedy(const QString& remId);
Statement S4_Conditions();
Statement S5_NextQuestion(const QString& condition, qint64 questionNo);
Statement S6_Question(const QString& condition, qint64 questionNo);
Statement S7_PreviousQuestion(const QString& condition, qint64 questionNo);
Statement S8_Condition(const QString& condition);
Statement S9_QuestionRemedies(const QString& condition, qint64 questionNo);
Statement S10_QuestionRemediesBack(const QString& condition, qint64 questionNo);
Statement S11_RemedyNames();
Statement S12_RemedyName(qint64 remedyNo);
Statement S13_LinksWithRemedies();
// The first row of statement 13 whose link names `remedyNo`, and only the
// remedy's name from it: what the chart reads of statement 13 for one
// leading remedy. No row when no question links the remedy.
Statement S13_LinkedRemedyName(qint64 remedyNo);
Statement S14_RemedyConditionInfo(const QString& condition, qint64 remedyNo);
Statement S15_InfoRemedy(qint64 remedyNo);

// Beyond the fifteen: the urgent sign of a question, if it is one. Knowledge
// bases without the UrgentSigns table fail it, which reads as no sign.
Statement UrgentSign(const QString& condition, qint64 questionNo);

}  // namespace kb
