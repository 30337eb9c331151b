#include "ui/consultation/Information.h"

#include "app/Catalogue.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/Statements.h"
#include "ui/Pictures.h"
#include "ui/Presentation.h"

#include <QLineEdit>
#include <QTextEdit>

PELMO_REGISTER_WINDOW(Module1::WindowId::Information, Information)

namespace {

QLineEdit* ReadOnlyField(QWidget* parent, const QRect& r, const QString& name, const QColor& colour) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setGeometry(r);
  field->setReadOnly(true);
  field->setFrame(true);
  QPalette p = field->palette();
  p.setColor(QPalette::Text, colour);
  field->setPalette(p);
  return field;
}

}  // namespace

QString Information::NotAvailableText() {
  return Catalogue::Translated(
      "Information.NotAvailable",
      QStringLiteral("Specific information on this remedy for the current condition is not available. Please be sure "
                     "to request further information on this remedy using the button provided."));
}

void Information::CreateControls() {
  SetTitle(QStringLiteral("Pelmo"));
  SetDesignSize(514, 363);
  SetFrame(Frame::Document);
  SetResizable(true, QSize(64, 64));

  Label1 = ReadOnlyField(this, {20, 21, 241, 23}, QStringLiteral("Label1"), QColor(128, 64, 64));
  OnControlOpen([this] { Module1::SetFontText(Label1); });
  Label1->setAccessibleName(Catalogue::AccessCondition());
  Label2 = ReadOnlyField(this, {266, 21, 241, 23}, QStringLiteral("Label2"), QColor(0, 0, 128));
  OnControlOpen([this] { Module1::SetFontText(Label2); });
  Label2->setAccessibleName(Catalogue::AccessRemedy());

  TextArea1 = new QTextEdit(this);
  TextArea1->setObjectName(QStringLiteral("TextArea1"));
  TextArea1->setGeometry(20, 66, 474, 197);
  TextArea1->setReadOnly(true);
  TextArea1->setAcceptRichText(true);
  TextArea1->setFrameShape(QFrame::StyledPanel);
  TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TextArea1->setTabChangesFocus(true);
  TextArea1->setAccessibleName(Catalogue::AccessInformation());
  OnControlOpen([this] { Module1::SetfontTextArea(TextArea1); });

  BevelButton1 = new ui::BevelButton(this, {119, 267, 120, 84}, QStringLiteral("BevelButton1"), Catalogue::sPrevious(),
                                     Pictures::Previous());
  OnControlOpen([this] { Module1::SetFontBtn(BevelButton1); });
  BevelButton1->OnAction([] {
    ui::Windows::Close<Information>();
    // Over the results the sheet's closing is the way back; without them (the window was
    // opened on its own) they are opened.
    ui::Window* results = ui::Windows::Existing(Module1::WindowId::wResults);
    if (!results || !results->isVisible()) ui::Windows::ShowModal(Module1::WindowId::wResults);
  });

  BevelButton2 = new ui::BevelButton(this, {276, 267, 120, 84}, QStringLiteral("BevelButton2"), Catalogue::sMoreInfo(),
                                     Pictures::Info());
  OnControlOpen([this] { Module1::SetFontBtn(BevelButton2); });
  BevelButton2->OnAction([] {
    Module1::RemID = QString::number(Module1::InfoRem);
    ui::Windows::Close<Information>();
    ui::Windows::ShowModal(Module1::WindowId::RemMM);
  });

  // Escape and Enter are Previous, the way back to the results.
  SetDefaultButton(BevelButton1);
  SetEscapeButton(BevelButton1);
  BevelButton1->SetTakesFocus(true);
  BevelButton2->SetTakesFocus(true);
}

void Information::Open() {
  QString text = NotAvailableText();
  QString remedyName;
  if (Module1::MyDB) {
    const kb::ResultSet info =
        Module1::MyDB->select(kb::S14_RemedyConditionInfo(Module1::selCondition, Module1::InfoRem));  // statement 14
    if (info.ok() && info.hasRecord()) text = info.text(QStringLiteral("Information"));
    const kb::ResultSet remedy = Module1::MyDB->select(kb::S15_InfoRemedy(Module1::InfoRem));  // statement 15
    remedyName = remedy.text(QStringLiteral("Remname"));
  }
  TextArea1->setPlainText(ui::ShownText(text));
  Label1->setText(ui::ShownText(Module1::selCondition, ui::kMaxShownName));
  Label2->setText(ui::ShownText(remedyName, ui::kMaxShownName));
  TextArea1->setAccessibleDescription(Module1::selCondition + QStringLiteral(": ") + remedyName);
  Label1->setCursorPosition(0);
  Label2->setCursorPosition(0);
  TextArea1->setFocus();
}
