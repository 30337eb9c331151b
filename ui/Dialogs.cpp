#include "ui/Dialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <deque>
#include <optional>

namespace ui {
namespace {

struct State {
  std::optional<bool> scripted;  // unset: decided by the platform
  bool autoAnswer = false;
  std::deque<Dialogs::Answer> answers;
  QList<Dialogs::Record> shown;
};

State& S() {
  static State s;
  return s;
}

const char* KindName(Dialogs::Kind k) {
  switch (k) {
    case Dialogs::Kind::Message:
      return "message box";
    case Dialogs::Kind::Question:
      return "question dialog";
    case Dialogs::Kind::PageSetup:
      return "page setup dialog";
    case Dialogs::Kind::Print:
      return "print dialog";
    case Dialogs::Kind::OpenAddress:
      return "open-address request";
  }
  return "dialog";
}

// Takes the prepared answer for a dialog of kind `k`, or ends the process.
Dialogs::Answer Take(Dialogs::Kind k, const QString& text) {
  State& s = S();
  if (s.answers.empty() && s.autoAnswer) {
    qInfo("Dialogs: answered a %s with its default: \"%s\"", KindName(k), qPrintable(text));
    Dialogs::Answer a;
    a.kind = k;
    a.confirmed = false;
    a.button = Module1::DialogButton::Cancel;
    return a;
  }
  if (s.answers.empty())
    qFatal("Dialogs: a %s appeared with no prepared answer: \"%s\"", KindName(k), qPrintable(text));
  Dialogs::Answer a = s.answers.front();
  s.answers.pop_front();
  if (a.kind != k)
    qFatal("Dialogs: a %s appeared but the next prepared answer is for a %s: \"%s\"", KindName(k), KindName(a.kind),
           qPrintable(text));
  return a;
}

QWidget* ParentOr(QWidget* parent) {
  return parent ? parent : QApplication::activeWindow();
}

QString Title() {
  return QStringLiteral("Pelmo");
}

}  // namespace

Dialogs::Answer Dialogs::Answer::Ok() {
  Answer a;
  a.kind = Kind::Message;
  return a;
}

Dialogs::Answer Dialogs::Answer::Button(Module1::DialogButton button) {
  Answer a;
  a.kind = Kind::Question;
  a.button = button;
  return a;
}

Dialogs::Answer Dialogs::Answer::Confirm(bool confirmed) {
  Answer a;
  a.kind = Kind::PageSetup;
  a.confirmed = confirmed;
  return a;
}

Dialogs::Answer Dialogs::Answer::PrintTo(const QString& pdfPath) {
  Answer a;
  a.kind = Kind::Print;
  a.pdfPath = pdfPath;
  return a;
}

Dialogs::Answer Dialogs::Answer::CancelPrint() {
  Answer a;
  a.kind = Kind::Print;
  a.confirmed = false;
  return a;
}

Dialogs::Answer Dialogs::Answer::AddressOpened(bool opened) {
  Answer a;
  a.kind = Kind::OpenAddress;
  a.confirmed = opened;
  return a;
}

void Dialogs::Message(const QString& text, QWidget* parent) {
  if (IsScripted()) {
    Answer a = Take(Kind::Message, text);
    Record r;
    r.kind = Kind::Message;
    r.text = text;
    S().shown.append(r);
    if (a.whenShown) a.whenShown();
    return;
  }
  QMessageBox box(QMessageBox::NoIcon, Title(), text, QMessageBox::Ok, ParentOr(parent));
  box.exec();
}

Module1::DialogButton Dialogs::Ask(const Question& q, QWidget* parent) {
  if (IsScripted()) {
    Answer a = Take(Kind::Question, q.message);
    const bool visible[] = {q.actionVisible, q.alternateVisible, q.cancelVisible};
    if (S().autoAnswer && a.button == Module1::DialogButton::Cancel && !q.cancelVisible)
      a.button = q.alternateVisible ? Module1::DialogButton::Alternate : Module1::DialogButton::Action;
    if (!visible[static_cast<int>(a.button)])
      qFatal("Dialogs: the prepared answer presses a hidden button of \"%s\"", qPrintable(q.message));
    Record r;
    r.kind = Kind::Question;
    r.text = q.message;
    r.question = q;
    r.answeredWith = a.button;
    S().shown.append(r);
    if (a.whenShown) a.whenShown();
    return a.button;
  }
  std::unique_ptr<QMessageBox> box = QuestionBox(q, parent);
  box->exec();
  QAbstractButton* clicked = box->clickedButton();
  if (clicked && clicked == box->property("pelmoAction").value<QObject*>()) return Module1::DialogButton::Action;
  if (clicked && clicked == box->property("pelmoAlternate").value<QObject*>()) return Module1::DialogButton::Alternate;
  return Module1::DialogButton::Cancel;
}

std::unique_ptr<QMessageBox> Dialogs::QuestionBox(const Question& q, QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(q.icon, Title(), q.heading.isEmpty() ? q.message : q.heading,
                                           QMessageBox::NoButton, ParentOr(parent));
  if (!q.heading.isEmpty()) {
    // The heading leads in bold; the message follows as the box's informative text.
    QFont bold = box->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setFont(bold);
    box->setInformativeText(q.message);
    box->setAccessibleName(q.heading);
    box->setAccessibleDescription(q.message);
  }
  QPushButton* action = nullptr;
  QPushButton* alternate = nullptr;
  QPushButton* cancel = nullptr;
  if (q.actionVisible) action = box->addButton(q.action, QMessageBox::AcceptRole);
  if (q.alternateVisible) alternate = box->addButton(q.alternate, QMessageBox::DestructiveRole);
  if (q.cancelVisible) cancel = box->addButton(q.cancel, QMessageBox::RejectRole);
  if (action) box->setDefaultButton(action);
  // With no cancel or alternate button, Escape presses the one button there is.
  box->setEscapeButton(cancel ? cancel : alternate ? alternate : action);
  box->setProperty("pelmoAction", QVariant::fromValue<QObject*>(action));
  box->setProperty("pelmoAlternate", QVariant::fromValue<QObject*>(alternate));
  return box;
}

bool Dialogs::PageSetup(QPrinter& printer, QWidget* parent) {
  if (IsScripted()) {
    Answer a = Take(Kind::PageSetup, QString());
    Record r;
    r.kind = Kind::PageSetup;
    S().shown.append(r);
    if (a.whenShown) a.whenShown();
    return a.confirmed;
  }
  QPageSetupDialog dialog(&printer, ParentOr(parent));
  return dialog.exec() == QDialog::Accepted;
}

bool Dialogs::Print(QPrinter& printer, QWidget* parent) {
  if (IsScripted()) {
    Answer a = Take(Kind::Print, QString());
    Record r;
    r.kind = Kind::Print;
    r.text = a.pdfPath;
    S().shown.append(r);
    if (a.whenShown) a.whenShown();
    if (!a.confirmed || a.pdfPath.isEmpty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(a.pdfPath);
    return true;
  }
  QPrintDialog dialog(&printer, ParentOr(parent));
  return dialog.exec() == QDialog::Accepted;
}

bool Dialogs::OpenAddress(const QUrl& url) {
  if (IsScripted()) {
    Answer a = Take(Kind::OpenAddress, url.toString());
    Record r;
    r.kind = Kind::OpenAddress;
    r.text = url.toString();
    S().shown.append(r);
    if (a.whenShown) a.whenShown();
    return a.confirmed;
  }
  return QDesktopServices::openUrl(url);
}

void Dialogs::SetScripted(bool scripted) {
  S().scripted = scripted;
}

bool Dialogs::IsScripted() {
  State& s = S();
  if (!s.scripted) {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
  }
  return *s.scripted;
}

void Dialogs::SetAutoAnswer(bool autoAnswer) {
  S().autoAnswer = autoAnswer;
}

void Dialogs::SetNextAnswer(const Answer& answer) {
  S().answers.push_back(answer);
}

int Dialogs::PendingAnswers() {
  return static_cast<int>(S().answers.size());
}

const QList<Dialogs::Record>& Dialogs::Shown() {
  return S().shown;
}

QStringList Dialogs::ShownTexts() {
  QStringList texts;
  for (const Record& r : S().shown) texts << r.text;
  return texts;
}

void Dialogs::Reset() {
  S().answers.clear();
  S().shown.clear();
}

}  // namespace ui
