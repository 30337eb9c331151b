#pragma once
// The knowledge-base sources under content/, read and validated (the format is
// described in content/README.md).

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace kbc {

struct Remedy {
  QString key;
  QString image;
  QString source;
};

struct Question {
  int no = 0;
  int weight = 0;
  int next = 0;
  int noNext = 0;
  QStringList remedies;  // keys, in the order written; none for an urgent sign
  QString urgent;        // "now" or "today" for an urgent sign, else empty
};

struct Condition {
  QString id;
  QList<Question> questions;  // ordered by number, 1 .. N
  // Every remedy that a question links, in order of first appearance.
  QStringList linkedRemedies() const;
};

struct RemedyText {
  QString name;
  QString fullName;
  QString commonName;
  QString origin;
  QString page;  // HTML fragment
};

struct ConditionText {
  QString name;
  QMap<int, QString> questions;
  QMap<QString, QString> info;  // remedy key -> text
  QMap<int, QString> urgent;    // urgent-sign question number -> advice
  QString page;                 // HTML fragment
};

struct Language {
  QString code;
  QMap<QString, RemedyText> remedies;       // by remedy key
  QMap<QString, ConditionText> conditions;  // by condition id
  QString instructions;                     // HTML fragment
};

struct Content {
  QList<Remedy> remedies;       // in order: RemedyNo = position + 1
  QList<Condition> conditions;  // ordered by id
  QList<Language> languages;    // complete languages only, ordered by code
};

// Reads everything under `root`. Malformed sources add messages to `errors`
// (each naming its file); languages whose folder lacks files add a note to
// `notes` and are left out.
Content ReadContent(const QString& root, QStringList& errors, QStringList& notes);

}  // namespace kbc
