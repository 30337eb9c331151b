#include "ui/consultation/wAcute.h"

#include "app/Catalogue.h"
#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/KnowledgeBase.h"
#include "kb/Statements.h"
#include "ui/Dialogs.h"
#include "ui/Errors.h"
#include "ui/Pictures.h"
#include "ui/Presentation.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QTextEdit>
#include <QUrl>

PELMO_REGISTER_WINDOW(Module1::WindowId::wAcute, wAcute)

void wAcute::CreateControls() {
  SetTitle(Catalogue::sConditions());
  SetDesignSize(512, 520);
  SetFrame(Frame::Document);
  SetResizable(true, QSize(64, 64));
  SetBackground(QColor(0xFF, 0xFF, 0xFF));

  Listbox1 = new QListWidget(this);
  Listbox1->setObjectName(QStringLiteral("Listbox1"));
  Listbox1->setGeometry(0, 0, 235, 412);
  Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
  Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Listbox1->setFrameShape(QFrame::StyledPanel);
  Listbox1->installEventFilter(this);  // Enter chooses, like Continue
  Listbox1->setAccessibleName(Catalogue::sConditions());
  connect(Listbox1, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem*) { ui::RunHandler([this] { Choose(false); }); });

  Canvas1 = new ui::Canvas(this, {235, 0, 277, 258}, QStringLiteral("Canvas1"));
  Canvas1->OnPaint([this](QPainter& g) {
    if (oPic1.isNull()) return;
    g.fillRect(QRect(QPoint(0, 0), Canvas1->size()), QColor(0xFF, 0xFF, 0xFF));
    ui::DrawFitted(g, Canvas1->size(), oPic1, ui::Fit::Centred);
  });
  Canvas1->SetAccessibleRole(QAccessible::Graphic);
  Canvas1->setAccessibleName(Catalogue::sAcuteConsultation());

  TextArea1 = new QTextEdit(this);
  TextArea1->setObjectName(QStringLiteral("TextArea1"));
  TextArea1->setGeometry(235, 258, 277, 154);
  TextArea1->setAcceptRichText(false);
  TextArea1->setReadOnly(false);  // the user may type; nothing typed is kept
  TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TextArea1->setFrameShape(QFrame::StyledPanel);
  TextArea1->setTabChangesFocus(true);  // editable, yet Tab moves on
  {
    QTextOption centred = TextArea1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    TextArea1->document()->setDefaultTextOption(centred);
  }
  // The catalogue separates the lines with carriage returns.
  TextArea1->setPlainText(Catalogue::sLatestInfo().replace(QLatin1Char('\r'), QLatin1Char('\n')));
  TextArea1->setAccessibleName(TextArea1->toPlainText().section(QLatin1Char('\n'), 0, 1).simplified());

  BevelButton4 = new ui::BevelButton(this, {235, 392, 277, 20}, QStringLiteral("BevelButton4"), Catalogue::sLink());
  BevelButton4->SetFlat(true);
  BevelButton4->SetCaptionColour(QColor(0, 0, 0xCC));
  BevelButton4->setCursor(Qt::PointingHandCursor);
  BevelButton4->OnAction([] { ui::Dialogs::OpenAddress(QUrl(Catalogue::sLink())); });

  BevelButton2 = new ui::BevelButton(this, {29, 424, 120, 84}, QStringLiteral("BevelButton2"), Catalogue::sContinue(),
                                     Pictures::SelectContinue());
  BevelButton2->OnAction([this] {
    try {
      Choose(true);
    } catch (...) {
      ui::ReportUncaughtError(std::current_exception());
    }
  });

  BevelButton1 = new ui::BevelButton(this, {195, 424, 120, 84}, QStringLiteral("BevelButton1"), Catalogue::sPrevious(),
                                     Pictures::Previous());
  BevelButton1->OnAction([] {
    // Opened to add a condition, the list goes back to the results as they were.
    const bool backToResults = Module1::TakeBackAddCondition();
    ui::Windows::Close<wAcute>();
    if (backToResults) ui::Windows::Show(Module1::WindowId::wResults);
  });

  BevelButton3 = new ui::BevelButton(this, {372, 424, 120, 84}, QStringLiteral("BevelButton3"), Catalogue::sQuit(),
                                     Pictures::Quit());
  BevelButton3->OnAction([] { ui::Windows::Quit(); });

  SetDefaultButton(BevelButton2);
  Listbox1->setFocus();
}

void wAcute::Open() {
  Module1::CentreForm(this);
  Module1::SetfontTextAreaSmall(TextArea1);
  Module1::SetFontBtn(BevelButton1);
  Module1::SetFontBtn(BevelButton2);
  Module1::SetFontBtn(BevelButton3);
  Module1::SetFontBtn(BevelButton4);
  FitLinkCaption();
  Module1::SetFontListBox(Listbox1);
  if (Module1::MyDB) {
    kb::ResultSet rs = Module1::MyDB->select(kb::S4_Conditions());  // statement 4
    // Alphabetical as the language orders it (Ä, Ö, Ü, Ç, İ, Ş among their letters).
    rs.SortByText(1, Module1::NameCollator());
    Listbox1->clear();
    QStringList names;  // one column: the condition's Description
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) names << rs.text(1);
    Listbox1->addItems(names);  // all rows at once, laid out once
    const QString family = kb::ContentFile(QStringLiteral("Family.jpg"));
    if (!family.isEmpty()) oPic1 = ui::OpenPicture(family);
  }
  ui::Windows::SetAutoQuit(true);
}

void wAcute::FitLinkCaption() {
  // The address is wider than the button at the buttons' size: it is shown whole, one
  // pixel size smaller at a time, rather than cut off at both ends.
  QFont f = BevelButton4->font();
  const int room = BevelButton4->width() - 8;
  while (ui::DesignSize(f) > 9 && QFontMetrics(f).horizontalAdvance(BevelButton4->text()) > room)
    ui::SetDesignSize(f, ui::DesignSize(f) - 1);
  BevelButton4->setFont(f);
}

bool wAcute::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Listbox1 && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      BevelButton2->click();
      return true;
    }
    // The list marks its current row when it takes the focus; the first arrow key
    // selects that row rather than passing over it.
    if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && key->modifiers() == Qt::NoModifier &&
        Listbox1->selectedItems().isEmpty() && Listbox1->currentItem()) {
      Listbox1->currentItem()->setSelected(true);
      return true;
    }
  }
  return ui::Window::eventFilter(watched, event);
}

int wAcute::SelectedRow() const {
  for (int row = 0; row < Listbox1->count(); ++row)
    if (Listbox1->item(row)->isSelected()) return row;
  return -1;
}

void wAcute::Choose(bool viaContinue) {
  const int row = SelectedRow();
  if (row < 0) return;
  Module1::ChooseCondition(Listbox1->item(row)->text());
  if (viaContinue) BevelButton2->repaint();
  // Both ways hide the list: a list left open beneath the disclaimer would, while the
  // main window shows it modally, keep the disclaimer from taking any input.
  hide();
  ui::Windows::Show(Module1::WindowId::wDisclaimer);
}
