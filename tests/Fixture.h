#pragma once
// Small knowledge bases made from SQL text, for the tests.

#include "engine/Frontend.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace fixture {

// The schema of the knowledge base, as the shipped one has it.
extern const char* const kSchema;

// Writes an SQLite file at `path` from SQL text. Returns an error text, empty on success.
QString WriteDatabase(const QString& path, const QString& sql);

// A resource folder in a temporary directory holding a knowledge base made
// from kSchema + `sql`; it installs itself as Module1's resource folder and
// open knowledge base (RemedyScores sized from the remedies), and gives every
// other global its initial value. A recording frontend is installed too.
class Kb {
 public:
  explicit Kb(const QString& sql);
  ~Kb();
  QString folder() const { return m_dir.path(); }
  // Adds a content file below the resource folder.
  void addFile(const QString& relativePath, const QByteArray& bytes = QByteArray("x"));

 private:
  QTemporaryDir m_dir;
};

// Records what the engine shows and answers questions from a queue.
class RecordingFrontend : public Module1::Frontend {
 public:
  QStringList messages;
  QStringList questions;
  std::vector<std::pair<bool, Module1::WindowId>> windows;  // (shown?, window)
  std::vector<Module1::DialogButton> answers;               // next answers to questions
  struct Advice {
    Module1::UrgentLevel level;
    QString heading;
    QString text;
  };
  std::vector<Advice> advice;  // urgent signs' advice, in order

  void ShowMessage(const QString& text) override { messages << text; }
  void ShowUrgentAdvice(Module1::UrgentLevel level, const QString& heading, const QString& text) override {
    advice.push_back({level, heading, text});
  }
  Module1::DialogButton AskQuestion(const QString& message, const QString&, const QString&) override;
  void ShowWindow(Module1::WindowId w) override { windows.emplace_back(true, w); }
  void CloseWindow(Module1::WindowId w) override { windows.emplace_back(false, w); }
};

RecordingFrontend& Recorder();

}  // namespace fixture
