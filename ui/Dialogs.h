#pragma once
// Dialogs: the one way any part of Pelmo shows a standard dialog.
//
//   Dialogs::Message(text)                  a message box with one button
//   Dialogs::Ask(question)                  the question dialog (icon, message, action /
//                                           alternate / cancel buttons); returns the button
//   Dialogs::PageSetup(printer)             page setup; true when confirmed
//   Dialogs::Print(printer)                 print dialog; true when the printer is ready to draw on
//   Dialogs::OpenAddress(url)               opens an address in the user's web browser
//
// In the product each of these shows Qt's own dialog (QMessageBox, QPageSetupDialog,
// QPrintDialog, QDesktopServices). Nothing else in Pelmo may create one of those directly.
//
// Tests answer dialogs in advance and read back what was shown:
//
//   Dialogs::SetScripted(true);                              // done by the UI test main
//   Dialogs::SetNextAnswer(Dialogs::Answer::Ok());           // for the next message box
//   Dialogs::SetNextAnswer(Dialogs::Answer::Button(Module1::DialogButton::Alternate));
//   Dialogs::SetNextAnswer(Dialogs::Answer::Confirm());      // page setup
//   Dialogs::SetNextAnswer(Dialogs::Answer::PrintTo(pdfPath));  // print dialog → PDF file
//   ... run the code under test ...
//   QCOMPARE(Dialogs::Shown().size(), 1);  QCOMPARE(Dialogs::Shown()[0].text, "...");
//   QCOMPARE(Dialogs::PendingAnswers(), 0);
//
// While scripted, a dialog for which no answer of its kind is waiting ends the process at
// once with a fatal message naming the dialog: a test can never block on a modal dialog.
// Scripted is also the default under the "offscreen" and "minimal" platforms, where nobody
// could answer a real dialog.

#include "engine/Frontend.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace ui {

class Dialogs {
 public:
  enum class Kind { Message, Question, PageSetup, Print, OpenAddress };

  struct Question {
    QMessageBox::Icon icon = QMessageBox::Question;
    QString heading;  // when set, stands above the message in larger type
    QString message;
    QString action = QStringLiteral("OK");
    QString alternate = QStringLiteral("No");
    QString cancel = QStringLiteral("Cancel");
    bool actionVisible = true;
    bool alternateVisible = true;
    bool cancelVisible = false;
  };

  // What a dialog showed, as the record keeps it.
  struct Record {
    Kind kind = Kind::Message;
    QString text;                                                        // message text; question message; address
    Question question;                                                   // for Kind::Question
    Module1::DialogButton answeredWith = Module1::DialogButton::Cancel;  // for Kind::Question
  };

  // A prepared answer, used by the next dialog of its kind.
  struct Answer {
    Kind kind = Kind::Message;
    Module1::DialogButton button = Module1::DialogButton::Action;
    bool confirmed = true;
    QString pdfPath;
    std::function<void()> whenShown;  // runs while the dialog is "open"

    static Answer Ok();                                  // message box; address opened
    static Answer Button(Module1::DialogButton button);  // question dialog
    static Answer Confirm(bool confirmed = true);        // page setup
    static Answer PrintTo(const QString& pdfPath);       // print dialog: print into this PDF file
    static Answer CancelPrint();                         // print dialog cancelled
    static Answer AddressOpened(bool opened = true);     // opening an address
    // Runs `f` when the dialog appears (to look at the state at that moment).
    Answer& Then(std::function<void()> f) {
      whenShown = std::move(f);
      return *this;
    }
  };

  static void Message(const QString& text, QWidget* parent = nullptr);
  static Module1::DialogButton Ask(const Question& question, QWidget* parent = nullptr);
  // The message box Ask shows for `question`, not yet shown: for pictures of it.
  static std::unique_ptr<QMessageBox> QuestionBox(const Question& question, QWidget* parent = nullptr);
  static bool PageSetup(QPrinter& printer, QWidget* parent = nullptr);
  static bool Print(QPrinter& printer, QWidget* parent = nullptr);
  static bool OpenAddress(const QUrl& url);

  // --- scripting (tests, tools) ---
  static void SetScripted(bool scripted);
  static bool IsScripted();
  // Tools that drive windows without a user (screenshots): while scripted, a dialog with no
  // prepared answer is logged and answered with its harmless default (OK; Cancel, or the
  // alternate button when Cancel is hidden, or the action button when it is the only one;
  // no page setup; no printing; no address opened).
  static void SetAutoAnswer(bool autoAnswer);
  static void SetNextAnswer(const Answer& answer);
  static int PendingAnswers();
  static const QList<Record>& Shown();
  static QStringList ShownTexts();
  // Forgets the prepared answers and the record.
  static void Reset();
};

}  // namespace ui
