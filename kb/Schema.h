#pragma once
// The tables and columns of the knowledge base. The application only reads
// them; the knowledge-base compiler writes them and the checker compares a
// knowledge base against them.

namespace kb {

struct SchemaColumn {
  const char* table;
  const char* column;
  const char* type;  // "INTEGER" or "TEXT"
};

inline constexpr SchemaColumn kSchemaColumns[] = {
    {"Conditions", "Description", "TEXT"},
    {"Conditions", "NoOfQuestions", "INTEGER"},
    {"Questions", "Description", "TEXT"},
    {"Questions", "QuestionNo", "INTEGER"},
    {"Questions", "TheQuestion", "TEXT"},
    {"Questions", "QuestionValue", "INTEGER"},
    {"Questions", "NextQuestionNo", "INTEGER"},
    {"Questions", "NoNextQuestionNo", "INTEGER"},
    {"RemsForAQuestion", "Description", "TEXT"},
    {"RemsForAQuestion", "QuestionNo", "INTEGER"},
    {"RemsForAQuestion", "RemedyNo", "INTEGER"},
    {"Remedies", "RemedyNo", "INTEGER"},
    {"Remedies", "RemName", "TEXT"},
    {"Remedies", "RemImage", "TEXT"},
    {"Remedies", "CommonName", "TEXT"},
    {"Remedies", "FullName", "TEXT"},
    {"Remedies", "RemOrigin", "TEXT"},
    {"RemedyConditionInfo", "Condition", "TEXT"},
    {"RemedyConditionInfo", "RemedyNo", "INTEGER"},
    {"RemedyConditionInfo", "Information", "TEXT"},
};

// The urgent signs: questions whose Yes calls for medical help instead of a
// remedy, with the level ("now" or "today") and the advice to show at once.
// A table of its own beside the five above; a knowledge base without it has
// no urgent signs and works exactly as before.
inline constexpr char kUrgentSignsTable[] = "UrgentSigns";
inline constexpr SchemaColumn kUrgentSignColumns[] = {
    {"UrgentSigns", "Description", "TEXT"},
    {"UrgentSigns", "QuestionNo", "INTEGER"},
    {"UrgentSigns", "Level", "TEXT"},
    {"UrgentSigns", "Advice", "TEXT"},
};
inline constexpr char kUrgentNow[] = "now";      // call the emergency services or go to hospital now
inline constexpr char kUrgentToday[] = "today";  // see a doctor today
inline constexpr char kUrgentSignsSql[] =
    "CREATE TABLE UrgentSigns (Description TEXT, QuestionNo INTEGER, Level TEXT, Advice TEXT);\n";

// The same schema as SQL (the five tables; the urgent signs are kUrgentSignsSql).
inline constexpr char kSchemaSql[] = R"sql(
CREATE TABLE Conditions (Description TEXT, NoOfQuestions INTEGER);
CREATE TABLE Questions (Description TEXT, QuestionNo INTEGER, TheQuestion TEXT, QuestionValue INTEGER,
                        NextQuestionNo INTEGER, NoNextQuestionNo INTEGER);
CREATE TABLE RemsForAQuestion (Description TEXT, QuestionNo INTEGER, RemedyNo INTEGER);
CREATE TABLE Remedies (RemedyNo INTEGER, RemName TEXT, RemImage TEXT, CommonName TEXT, FullName TEXT, RemOrigin TEXT);
CREATE TABLE RemedyConditionInfo (Condition TEXT, RemedyNo INTEGER, Information TEXT);
)sql";

// Indexes for the statements' lookups: a condition's row, a question's row
// and its links, a remedy's row, the links of a remedy and the remedy's
// information for a condition. They change no table, no column and no row
// order that a statement relies on; a knowledge base without them gives the
// same answers, only slower.
inline constexpr char kLookupIndexesSql[] = R"sql(
CREATE INDEX ConditionsByDescription ON Conditions (Description);
CREATE INDEX QuestionsByQuestion ON Questions (Description, QuestionNo);
CREATE INDEX LinksByQuestion ON RemsForAQuestion (Description, QuestionNo);
CREATE INDEX LinksByRemedy ON RemsForAQuestion (RemedyNo);
CREATE INDEX RemediesByNumber ON Remedies (RemedyNo);
CREATE INDEX InformationByRemedy ON RemedyConditionInfo (Condition, RemedyNo);
)sql";

}  // namespace kb
