#include "ui/browser/RemMM.h"

#include "app/Catalogue.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/KnowledgeBase.h"
#include "kb/Statements.h"
#include "ui/Dialogs.h"
#include "ui/Errors.h"
#include "ui/Pictures.h"
#include "ui/Presentation.h"

#include <QPainter>
#include <QScrollBar>

PELMO_REGISTER_WINDOW(Module1::WindowId::RemMM, RemMM)

// ---------------------------------------------------------------- RemMM

namespace {

QLineEdit* TextField(QWidget* parent, const QRect& geometry, const QString& name) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setGeometry(geometry);
  field->setFrame(true);
  return field;
}

QPlainTextEdit* TextArea(QWidget* parent, const QRect& geometry, const QString& name, bool readOnly) {
  auto* area = new QPlainTextEdit(parent);
  area->setObjectName(name);
  area->setGeometry(geometry);
  area->setReadOnly(readOnly);
  area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  area->setTabChangesFocus(true);
  return area;
}

// A line field shows the beginning of a long text, not its end.
void SetFieldText(QLineEdit* field, const QString& text) {
  field->setText(ui::ShownText(text, ui::kMaxShownName));
  field->setCursorPosition(0);
}

}  // namespace

QRect RemMM::PictureRect() const {
  if (oPicture.isNull()) return QRect();
  return ui::FitCentred(Canvas1->size(), oPicture.deviceIndependentSize().toSize());
}

void RemMM::CreateControls() {
  SetTitle(Catalogue::sRemedyInformation());
  SetDesignSize(600, 502);
  SetFrame(Frame::Document);
  SetResizable(true, QSize(64, 64));

  TextField1 = TextField(this, {26, 16, 264, 22}, QStringLiteral("TextField1"));
  TextField1->setAccessibleName(Catalogue::AccessRemedy());
  OnControlOpen([this] { Module1::SetFontText(TextField1); });

  TextField4 = TextField(this, {26, 44, 264, 22}, QStringLiteral("TextField4"));
  TextField4->setAccessibleName(Catalogue::AccessFullName());
  OnControlOpen([this] { Module1::SetFontText(TextField4); });

  BevelButton1 = new ui::BevelButton(this, {244, 412, 120, 84}, QStringLiteral("BevelButton1"), Catalogue::sPrevious(),
                                     Pictures::Previous());
  OnControlOpen([this] { Module1::SetFontBtn(BevelButton1); });
  BevelButton1->OnAction([] { ui::Windows::Close<RemMM>(); });
  // The page grows with the window; Previous stays below it. The fields and the picture
  // above keep their places, so nothing overlaps at any size.
  Anchor(BevelButton1, Qt::BottomEdge);

  TextArea2 = TextArea(this, {26, 122, 263, 119}, QStringLiteral("TextArea2"), /*readOnly=*/true);
  TextArea2->setAccessibleName(Catalogue::AccessOrigin());
  OnControlOpen([this] { Module1::SetfontTextArea(TextArea2); });

  Canvas1 = new ui::Canvas(this, {306, 16, 277, 225}, QStringLiteral("Canvas1"));
  Canvas1->OnPaint([this](QPainter& g) { ui::DrawFitted(g, Canvas1->size(), oPicture, ui::Fit::Centred); });
  Canvas1->SetAccessibleRole(QAccessible::Graphic);

  HTMLViewer1 = new ui::HtmlViewer(this, {26, 255, 557, 145}, QStringLiteral("HTMLViewer1"));
  HTMLViewer1->setAccessibleName(Catalogue::sRemedyInformation());
  Anchor(HTMLViewer1, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);

  TextArea1 = TextArea(this, {26, 72, 264, 44}, QStringLiteral("TextArea1"), /*readOnly=*/false);
  TextArea1->setAccessibleName(Catalogue::AccessCommonName());

  SetDefaultButton(BevelButton1);
  SetEscapeButton(BevelButton1);
  // Reading order: the names, the origin, the page, then Previous.
  setTabOrder(TextField1, TextField4);
  setTabOrder(TextField4, TextArea1);
  setTabOrder(TextArea1, TextArea2);
  setTabOrder(TextArea2, HTMLViewer1);
  setTabOrder(HTMLViewer1, BevelButton1);
  OnControlOpen([this] { Module1::SetfontTextArea(TextArea1); });
}

void RemMM::Open() {
  if (!Module1::MyDB) {
    ui::Windows::Quit();
    return;
  }
  kb::ResultSet rs = Module1::MyDB->select(kb::S3_Remedy(Module1::RemID));
  if (!rs.hasRecord()) {
    TextArea2->setPlainText(Catalogue::sNoFurtherInfo());
    return;
  }
  rs.MoveFirst();
  SetFieldText(TextField1, rs.text(QStringLiteral("Remname")));
  Canvas1->setAccessibleName(TextField1->text());
  HTMLViewer1->setAccessibleDescription(TextField1->text());
  TextArea1->setPlainText(ui::ShownText(rs.text(QStringLiteral("CommonName"))));
  SetFieldText(TextField4, rs.text(QStringLiteral("FullName")));
  TextArea2->setPlainText(ui::ShownText(rs.text(QStringLiteral("RemOrigin"))));
  Module1::RemImage = rs.text(QStringLiteral("RemImage"));

  // The image name names a plain file inside each folder; anything else counts as missing.
  const QString page = kb::ContentFile(QStringLiteral("RemRTF"), Module1::RemImage + QStringLiteral(".htm"));
  if (!page.isEmpty()) HTMLViewer1->LoadPage(page);
  const QString picture = kb::ContentFile(QStringLiteral("RemImages"), Module1::RemImage + QStringLiteral(".jpg"));
  if (!picture.isEmpty()) oPicture = ui::OpenPicture(picture);
}
