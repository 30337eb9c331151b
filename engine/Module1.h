#pragma once
// Module1: the one shared consultation state. Every window and every engine
// routine reads and writes these globals directly; nothing keeps a copy.
//
// Architecture in brief
// ---------------------
//   pelmo_core (QtCore + SQLite only)
//     kb/      the knowledge base: Database (read-only SQLite), the fifteen
//              statements, resource folder and content-file lookup
//     engine/  Module1 globals, navigation, scoring, ranking, the chart table
//              builder and the answer actions (Consultation.h)
//     app/Catalogue  the named texts, looked up through Qt's translator
//   pelmo_ui (Qt Widgets): the toolkit adapter with its one dialog seam, the
//              presentation helpers and one class per window
//   pelmo    (app/main.cpp): start-up only
//
// The flow of one answer: the question window's Yes button calls
// Module1::AnswerYes(); the engine runs AddUpRemedies and GetNextQuestionNo,
// moves CurrentQuestion and either loads the next question (the window then
// shows CurrentQuestionText) or, when the questions have ended, runs
// ShowResults, which asks the add-condition question and moves between windows
// through the installed Frontend.

#include "engine/Checked.h"
#include "engine/Records.h"

#include <QCollator>
#include <QString>
#include <memory>
#include <vector>

namespace kb {
class Database;
class ResultSet;
}  // namespace kb

namespace Module1 {

inline constexpr qint64 kMaxQuestionNo = 40;  // PrevQs has slots 0 to 40
inline constexpr qint64 kEndMarker = 99;      // NextQuestionNo 99 ends the walk after a Yes
inline constexpr int kLeading = 5;            // BestRem and BestRemScore have five slots
// Stands between the names in SelConditions once a further condition is added.
inline const QString kConditionSeparator = QStringLiteral("; ");

extern std::shared_ptr<kb::Database> MyDB;
extern QString kAppResFolder;
extern const QString kDBName;
extern float nScaler;
extern QString selCondition;
extern QString SelConditions;
extern qint64 CurrentQuestion;
extern qint64 NxtQNo;
extern qint64 NoOfQuestions;
extern QString CurrentQuestionText;
extern qint64 CurrentQuestionValue;
extern CheckedArray<qint64> PrevQs;
extern bool bClickedYes;
extern CheckedArray<qint64> RemedyScores;
extern CheckedArray<tQuestionRef> QValues;
// The urgent signs that stand: every Yes to an urgent-sign question, in order.
extern CheckedArray<tUrgentSignRef> UrgentSigns;
extern CheckedArray<qint64> BestRem;
extern CheckedArray<qint64> BestRemScore;
extern bool Strongly;
extern TextTable aQuestions;
extern qint64 InfoRem;
extern QString RemID;
extern QString RemImage;

// Gives every global its initial value (start of the application; tests).
void InitGlobals();

// Knowledge base and resource folder.
void GetResourceFolder();
void GetDatabase();
bool FindStrRecord(kb::ResultSet& rs, const QString& column, qint64 number);
// Resizes RemedyScores to slots 0..N, N the number of remedies (statement 1).
void SizeRemedyScores();

// Question navigation.
void ObtainNoOfQuestions();
void ObtainQuestions();
void GetNextQuestionNo(bool yesPath);
// What GetNextQuestionNo would set NxtQNo to, changing nothing; a number
// outside the step-back table (below 1, or 41 to 98) raises OutOfBounds.
qint64 NextQuestionNoFor(bool yesPath);
void GetPreviousQuestionNo();
void ClearPrevQs();
void ShowResults();

// Scoring.
void AddUpRemedies();
void DeductRemedies();
void ClearRemScores();
// The new scores of the remedies of `rs` (rows of statement 9 or 10) after the
// weight `value` is added to (or taken from) each, worked out without changing
// RemedyScores: a remedy outside the score table or a sum beyond the integer
// range raises OutOfBounds and leaves RemedyScores as it was. ApplyScores
// then writes them.
struct ScoreChange {
  qint64 remedy;
  qint64 score;
};
std::vector<ScoreChange> ScoresWith(kb::ResultSet& rs, qint64 value, bool add);
void ApplyScores(const std::vector<ScoreChange>& changes);

// Urgent signs.
// After a Yes: when the current question is an urgent sign of the condition,
// records it, shows its advice through the frontend and returns true (the Yes
// then scores nothing); false otherwise, and always without the UrgentSigns table.
bool RecordUrgentSign();
// After Previous back over a Yes: takes back the sign that Yes recorded for the
// current question; false when that Yes was no urgent sign.
bool TakeBackUrgentSign();
void ClearUrgentSigns();
// Whether any standing sign calls for help now (rather than today).
bool UrgentNow();
// The standing signs once each, in the order first reported.
CheckedArray<tUrgentSignRef> DistinctUrgentSigns();
// A sign's question as the notice names it: at most 90 characters, a longer
// one cut at a word and ended with an ellipsis.
QString UrgentSignShortText(const QString& question);
// The notice for the results and the chart: the heading of the most urgent
// level, the reported signs and what to do; empty while no sign stands.
QString UrgentNoticeHeading();
QString UrgentNoticeText();

// Ranking.
void GetBestRemedy();
CheckedArray<tRemRef> SortArray(CheckedArray<tRemRef> tier);
CheckedArray<tRemRef> bubblesort(CheckedArray<tRemRef> list);
CheckedArray<tRemRef> GetRemedies(const CheckedArray<tRemRef>& t1, const CheckedArray<tRemRef>& t2,
                                  const CheckedArray<tRemRef>& t3, const CheckedArray<tRemRef>& t4,
                                  const CheckedArray<tRemRef>& t5);
// The language whose collation orders names (equal scores, the condition and
// remedy lists): the resource folder's name ("en", "de", "tr").
QString CollationLanguage();
// Compares names in that language, ignoring letter case.
QCollator NameCollator();

// The evidence chart: fills aQuestions from QValues and the ranking and
// returns the chart's scroll maximum (the number of evidence records).
qint64 BuildChartTable();
// The chart table as plain text, one line for the names and scores and one
// per question with its marks under each name, for screen readers.
QString ChartTableText();

}  // namespace Module1
