#include "ui/Window1.h"

#include "app/Catalogue.h"
#include "engine/Module1.h"
#include "kb/KnowledgeBase.h"
#include "ui/Pictures.h"
#include "ui/Presentation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>

PELMO_REGISTER_WINDOW(Module1::WindowId::Window1, Window1)

void Window1::CreateControls() {
  SetTitle(QStringLiteral("Pelmo v2.1"));
  SetDesignSize(400, 570);
  SetFrame(Frame::Document);
  SetResizable(true, QSize(64, 64));
  SetBackground(QColor(0xFF, 0xFF, 0xFF));
  SetCentredOnMainScreen(true);

  Canvas1 = new ui::Canvas(this, {0, 190, 200, 300}, QStringLiteral("Canvas1"));
  Canvas1->OnPaint([this](QPainter& g) { ui::DrawFitted(g, Canvas1->size(), oPic1, ui::Fit::TopLeft); });
  Canvas1->OnMouseDown([this](QMouseEvent&) {
    OpenConsultation();
    return false;
  });
  Canvas1->OnPress([this] { OpenConsultation(); });
  Canvas1->setAccessibleName(Catalogue::sAcuteConsultation());
  Canvas1->setCursor(Qt::PointingHandCursor);

  Canvas2 = new ui::Canvas(this, {200, 190, 200, 300}, QStringLiteral("Canvas2"));
  Canvas2->OnPaint([this](QPainter& g) { ui::DrawFitted(g, Canvas2->size(), oPic2, ui::Fit::TopLeft); });
  Canvas2->OnMouseDown([this](QMouseEvent&) {
    OpenRemedies();
    return false;
  });
  Canvas2->OnPress([this] { OpenRemedies(); });
  Canvas2->setAccessibleName(Catalogue::sRemedies());
  Canvas2->setCursor(Qt::PointingHandCursor);

  BevelButton2 = new ui::BevelButton(this, {120, 514, 160, 27}, QStringLiteral("BevelButton2"), Catalogue::sClose());
  BevelButton2->SetCaptionColour(Qt::black);
  Anchor(BevelButton2, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge);
  OnControlOpen([this] { Module1::SetFontBtn(BevelButton2); });
  BevelButton2->OnAction([] { ui::Windows::Quit(); });

  Label2 = new ui::Label(this, {72, 135, 257, 28}, QStringLiteral("Label2"), Catalogue::sHomAdvisor(), Qt::AlignCenter);
  Label2->SetTextColour(Qt::black);
  Label2->SetKeepTextVisible(true);
  {
    QFont f = Label2->font();
    f.setItalic(true);
    Label2->setFont(f);
  }
  OnControlOpen([this] {
    // The title's size follows the display scaler; then the family.
    QFont f = Label2->font();
    ui::SetDesignSize(f, static_cast<float>(18.0 * static_cast<double>(Module1::nScaler)));
    ui::InstallFontSubstitution();
    f.setFamily(ui::SanSerifFamily());
    Label2->setFont(f);
  });

  Label3 = new ui::Label(this, {95, 167, 211, 18}, QStringLiteral("Label3"), Catalogue::sClickBelow(), Qt::AlignCenter);
  Label3->SetTextColour(Qt::black);
  Label3->SetKeepTextVisible(true);
  OnControlOpen([this] { Module1::SetFontLabel(Label3); });

  Label4 = new ui::Label(this, {0, 494, 200, 19}, QStringLiteral("Label4"), Catalogue::sAcuteConsultation(),
                         Qt::AlignCenter);
  Label4->SetKeepTextVisible(true);
  OnControlOpen([this] { Module1::SetFontLabel(Label4); });

  Label5 = new ui::Label(this, {200, 494, 200, 19}, QStringLiteral("Label5"), Catalogue::sRemedies(), Qt::AlignCenter);
  Label5->SetKeepTextVisible(true);
  OnControlOpen([this] { Module1::SetFontLabel(Label5); });

  Canvas3 = new ui::Canvas(this, {124, 0, 153, 123}, QStringLiteral("Canvas3"));
  Canvas3->SetBackdrop(Pictures::Pelmoimage());
  Canvas3->SetAccessibleRole(QAccessible::Graphic);
  Canvas3->setAccessibleName(QStringLiteral("Pelmo"));

  // Reading order: the two tiles, then Close.
  setTabOrder(Canvas1, Canvas2);
  setTabOrder(Canvas2, BevelButton2);
}

void Window1::OpenConsultation() {
  // A consultation under way keeps its answers: its window comes forward, the
  // topmost of a sheet over the results first.
  for (Module1::WindowId id :
       {Module1::WindowId::wChart, Module1::WindowId::Information, Module1::WindowId::wQuestions,
        Module1::WindowId::wDisclaimer, Module1::WindowId::wResults, Module1::WindowId::wAcute}) {
    ui::Window* open = ui::Windows::Existing(id);
    if (open && open->isVisible()) {
      ui::Windows::ShowWindow(*open);  // a window already shown only comes forward
      return;
    }
  }
  ui::Windows::ShowModal(Module1::WindowId::wAcute);
}

void Window1::OpenRemedies() {
  ui::Windows::ShowModal(Module1::WindowId::wRemedy);
}

void Window1::Open() {
  if (Module1::MyDB) Module1::SizeRemedyScores();  // statement 1
  const QString sick = kb::ContentFile(QStringLiteral("Sick.jpg"));
  if (!sick.isEmpty()) oPic1 = ui::OpenPicture(sick);
  const QString nice = kb::ContentFile(QStringLiteral("Nicepic1.jpg"));
  if (!nice.isEmpty()) oPic2 = ui::OpenPicture(nice);
}

void Window1::closeEvent(QCloseEvent* event) {
  ui::Window::closeEvent(event);
  if (!event->isAccepted()) return;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != this && w->isVisible() && qobject_cast<ui::Window*>(w)) return;
  ui::Windows::Quit();
}
