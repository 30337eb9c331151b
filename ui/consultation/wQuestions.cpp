#include "ui/consultation/wQuestions.h"

#include "app/Catalogue.h"
#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "ui/Pictures.h"
#include "ui/Presentation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QTextEdit>

PELMO_REGISTER_WINDOW(Module1::WindowId::wQuestions, wQuestions)

namespace {

QChar FirstLetter(const QString& text) {
  for (const QChar c : text)
    if (c.isLetterOrNumber()) return c.toCaseFolded();
  return QChar();
}

}  // namespace

void wQuestions::CreateControls() {
  SetTitle(Catalogue::sQuestion());
  SetDesignSize(600, 263);
  SetFrame(Frame::Document);
  SetResizable(true, QSize(64, 64));

  Canvas1 = new ui::Canvas(this, {20, 20, 32, 32}, QStringLiteral("Canvas1"));
  Canvas1->SetAccessibleRole(QAccessible::Graphic);
  Canvas1->setAccessibleName(Catalogue::sQuestion());
  Canvas1->OnPaint([this](QPainter& g) {
    const QIcon note = style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
    const int side = Canvas1->width() - 1;
    note.paint(&g, QRect(1, 1, side, side));
  });

  Label1 = new ui::Label(this, {64, 20, 523, 32}, QStringLiteral("Label1"), QString());
  Label1->SetOpaque(true);
  OnControlOpen([this] { Module1::SetFontLabel(Label1); });

  Question = new QTextEdit(this);
  Question->setObjectName(QStringLiteral("Question"));
  Question->setGeometry(20, 64, 519, 97);
  Question->setReadOnly(true);
  Question->setAcceptRichText(true);
  Question->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Question->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Question->setFrameShape(QFrame::StyledPanel);
  // The question holds the focus, so that a screen reader reads it out and a stray
  // Enter answers nothing; its text can be selected, and the keys of the answers
  // still reach the window.
  Question->setFocusPolicy(Qt::StrongFocus);
  Question->setTabChangesFocus(true);
  Question->setAccessibleName(Catalogue::sQuestion());
  OnControlOpen([this] { Module1::SetfontTextArea(Question); });

  auto answer = [this](const QRect& r, const char* name, const QString& caption, const QPixmap* icon) {
    auto* b = new ui::BevelButton(this, r, QString::fromLatin1(name), caption, icon);
    OnControlOpen([b] { Module1::SetFontBtn(b); });
    return b;
  };
  BevelButton1 = answer({0, 173, 120, 84}, "BevelButton1", Catalogue::sYes(), Pictures::SelectContinue());
  BevelButton2 = answer({120, 173, 120, 84}, "BevelButton2", Catalogue::sDontKnow(), Pictures::DontKnow());
  BevelButton3 = answer({240, 173, 120, 84}, "BevelButton3", Catalogue::sNo(), Pictures::No());
  BevelButton4 = answer({360, 173, 120, 84}, "BevelButton4", Catalogue::sPrevious(), Pictures::Previous());
  BevelButton6 = answer({480, 173, 120, 84}, "BevelButton6", Catalogue::sStartAgain(), Pictures::StartOver());

  // After the last question the engine has closed this window: nothing is left to show.
  BevelButton1->OnAction([this] {
    if (Module1::AnswerYes() == Module1::Step::ShowQuestion) Display();
  });
  BevelButton2->OnAction([this] {
    if (Module1::AnswerDontKnow() == Module1::Step::ShowQuestion) Display();
  });
  BevelButton3->OnAction([this] {
    if (Module1::AnswerNo() == Module1::Step::ShowQuestion) Display();
  });
  BevelButton4->OnAction([this] {
    Module1::AnswerPrevious();
    Display();
  });
  BevelButton6->OnAction([] {
    Module1::StartAgain();
    ui::Windows::Close<wQuestions>();
    ui::Windows::Show(Module1::WindowId::wAcute);
  });
}

void wQuestions::Open() {
  Module1::CentreForm(this);
  Module1::OpenQuestions();
  Display();
}

void wQuestions::Display() {
  Label1->SetText(ui::ShownText(Module1::selCondition, ui::kMaxShownName));
  Question->setPlainText(ui::ShownText(Module1::CurrentQuestionText));
  Question->setAccessibleDescription(Module1::selCondition);
  Question->setFocus();
}

ui::BevelButton* wQuestions::AnswerForKey(const QString& text) const {
  const QChar typed = FirstLetter(text);
  if (typed.isNull()) return nullptr;
  ui::BevelButton* found = nullptr;
  for (ui::BevelButton* b : {BevelButton1, BevelButton2, BevelButton3}) {
    if (FirstLetter(b->text()) != typed) continue;
    if (found) return nullptr;  // two answers start alike: the letter answers neither
    found = b;
  }
  return found;
}

void wQuestions::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if (!(event->modifiers() & chords) && !event->isAutoRepeat()) {
    if (event->key() == Qt::Key_Backspace) {
      BevelButton4->click();
      return;
    }
    if (ui::BevelButton* b = AnswerForKey(event->text())) {
      b->click();
      return;
    }
  }
  ui::Window::keyPressEvent(event);
}
