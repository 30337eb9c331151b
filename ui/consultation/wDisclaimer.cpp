#include "ui/consultation/wDisclaimer.h"

#include "app/Catalogue.h"
#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "kb/KnowledgeBase.h"
#include "ui/Pictures.h"
#include "ui/Presentation.h"
#include "ui/HtmlViewer.h"

#include <QCloseEvent>

#include <QPainter>

PELMO_REGISTER_WINDOW(Module1::WindowId::wDisclaimer, wDisclaimer)

void wDisclaimer::CreateControls() {
  SetTitle(Catalogue::sDisclaimer());
  SetDesignSize(625, 344);
  SetFrame(Frame::Document);
  SetResizable(true, QSize(64, 64));

  Label1 = new ui::Label(this, {20, 6, 585, 31}, QStringLiteral("Label1"), QString(), Qt::AlignCenter);
  Label1->SetOpaque(true);
  OnControlOpen([this] { Module1::SetFontLabel(Label1); });
  Anchor(Label1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);

  HTMLViewer1 = new ui::HtmlViewer(this, {20, 43, 319, 281}, QStringLiteral("HTMLViewer1"));
  Anchor(HTMLViewer1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
  HTMLViewer1->setAccessibleName(Catalogue::sDisclaimer());

  Canvas1 = new ui::Canvas(this, {351, 43, 254, 184}, QStringLiteral("Canvas1"));
  Canvas1->OnPaint([this](QPainter& g) { ui::DrawFitted(g, Canvas1->size(), oPicture, ui::Fit::Centred); });
  Canvas1->SetAccessibleRole(QAccessible::Graphic);
  // The page grows with the window; the picture and the buttons keep to its right.
  Anchor(Canvas1, Qt::TopEdge | Qt::RightEdge);

  BevelButton1 = new ui::BevelButton(this, {351, 239, 120, 84}, QStringLiteral("BevelButton1"), Catalogue::sContinue(),
                                     Pictures::SelectContinue());
  BevelButton1->SetTakesFocus(true);
  BevelButton1->OnAction([] {
    ui::Windows::Close<wDisclaimer>();
    ui::Windows::ShowModal(Module1::WindowId::wQuestions);
  });

  BevelButton2 = new ui::BevelButton(this, {485, 239, 120, 84}, QStringLiteral("BevelButton2"), Catalogue::sPrevious(),
                                     Pictures::Previous());
  BevelButton2->OnAction([] {
    Module1::TakeBackCondition();
    ui::Windows::Close<wDisclaimer>();
    ui::Windows::Show(Module1::WindowId::wAcute);
  });
  Anchor(BevelButton1, Qt::TopEdge | Qt::RightEdge);
  Anchor(BevelButton2, Qt::TopEdge | Qt::RightEdge);
  SetDefaultButton(BevelButton1);
  SetEscapeButton(BevelButton2);
  setTabOrder(HTMLViewer1, BevelButton1);
  setTabOrder(BevelButton1, BevelButton2);

  BevelButton1->setFocus();
}

void wDisclaimer::Open() {
  Module1::CentreForm(this);
  Module1::SetFontBtn(BevelButton1);
  Module1::SetFontBtn(BevelButton2);
  Label1->SetText(ui::ShownText(Module1::selCondition, ui::kMaxShownName));
  Canvas1->setAccessibleName(Module1::selCondition);
  HTMLViewer1->setAccessibleDescription(Module1::selCondition);

  // The condition's name is the file name; a name that is not a plain file name finds
  // no file.
  const QString picture = kb::ContentFile(QStringLiteral("CondImages"), Module1::selCondition + QStringLiteral(".jpg"));
  if (!picture.isEmpty()) {
    oPicture = ui::OpenPicture(picture);
    Canvas1->repaint();
  }
  const QString page = kb::ContentFile(QStringLiteral("CondRTF"), Module1::selCondition + QStringLiteral(".htm"));
  if (!page.isEmpty()) {
    HTMLViewer1->setVisible(false);
    HTMLViewer1->LoadPage(page);
    HTMLViewer1->setVisible(true);
    HTMLViewer1->repaint();
  }
}

// The user closing the disclaimer (its close box) turns the choice down, as Previous does,
// so that the next choice does not run on from this name. Closing it from the program
// (Continue, Previous) keeps what those actions decided.
void wDisclaimer::closeEvent(QCloseEvent* event) {
  const bool byUser = event->spontaneous();
  ui::Window::closeEvent(event);
  if (byUser && event->isAccepted()) Module1::TakeBackCondition();
}
