#include "ui/browser/wRemedy.h"

#include "app/Catalogue.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/KnowledgeBase.h"
#include "kb/Statements.h"
#include "ui/Errors.h"
#include "ui/Pictures.h"
#include "ui/Presentation.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>

PELMO_REGISTER_WINDOW(Module1::WindowId::wRemedy, wRemedy)

namespace {

// Where a row keeps its hidden cells; the visible name is the item's own text.
constexpr int kCellRoles[] = {Qt::UserRole, Qt::UserRole + 1, Qt::DisplayRole};
constexpr int kColumns = 3;

}  // namespace

// ---------------------------------------------------------------- RemedyListBox

RemedyListBox::RemedyListBox(QWidget* parent) : QListWidget(parent) {}

void RemedyListBox::keyboardSearch(const QString& search) {
  if (search.isEmpty()) {  // the view asks for a fresh start
    m_typed.clear();
    m_lastKey.invalidate();
    return;
  }
  if (count() == 0) return;
  const bool goesOn = m_lastKey.isValid() && m_lastKey.elapsed() <= QApplication::keyboardInputInterval();
  m_lastKey.start();
  m_typed = goesOn ? m_typed + search : search;

  auto begins = [this](int r, const QString& prefix) {
    return item(r)->text().startsWith(prefix, Qt::CaseInsensitive);
  };
  int found = -1;
  for (int r = 0; r < count() && found < 0; ++r)
    if (begins(r, m_typed)) found = r;
  // One letter typed again and again: the next name with that letter, round to the top.
  const QString lower = m_typed.toLower();
  if (found < 0 && lower.size() > 1 && lower.count(lower.at(0)) == lower.size()) {
    const QList<QListWidgetItem*> selected = selectedItems();
    const int from = selected.isEmpty() ? -1 : row(selected.first());
    for (int step = 1; step <= count() && found < 0; ++step) {
      const int r = (from + step) % count();
      if (begins(r, m_typed.left(1))) found = r;
    }
  }
  if (found < 0) return;
  setCurrentRow(found);
  scrollToItem(item(found));
}

void RemedyListBox::focusInEvent(QFocusEvent* event) {
  QListWidget::focusInEvent(event);
  if (selectedItems().isEmpty() && currentItem()) selectionModel()->clearCurrentIndex();
}

// ---------------------------------------------------------------- wRemedy

int wRemedy::DrawPictureNumber() {
  QRandomGenerator generator = QRandomGenerator::securelySeeded();
  return static_cast<int>(generator.bounded(kPictures)) + 1;
}

QString wRemedy::Cell(int row, int column) const {
  if (column < 0 || column >= kColumns) return QString();
  const QListWidgetItem* item = Listbox1->item(row);
  return item ? item->data(kCellRoles[column]).toString() : QString();
}

void wRemedy::CreateControls() {
  SetTitle(Catalogue::sRemedies());
  SetDesignSize(512, 520);
  SetFrame(Frame::Document);
  SetResizable(true, QSize(64, 64));

  Listbox1 = new RemedyListBox(this);
  Listbox1->setObjectName(QStringLiteral("Listbox1"));
  Listbox1->setGeometry(0, 45, 256, 360);
  Listbox1->setSelectionMode(QAbstractItemView::SingleSelection);
  Listbox1->setSelectionBehavior(QAbstractItemView::SelectRows);
  Listbox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Listbox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Listbox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Listbox1->setUniformItemSizes(true);
  Listbox1->setFocusPolicy(Qt::StrongFocus);
  OnControlOpen([this] { Module1::SetFontListBox(Listbox1); });
  Listbox1->setAccessibleName(Catalogue::sRemedies());
  Listbox1->setAccessibleDescription(Catalogue::sHighLight());
  connect(Listbox1, &QListWidget::itemDoubleClicked, this,
          [this] { ui::RunHandler([this] { OpenSelected(/*redrawSelect=*/false); }); });

  Canvas1 = new ui::Canvas(this, {256, 45, 256, 360}, QStringLiteral("Canvas1"));
  Canvas1->OnPaint([this](QPainter& g) { ui::DrawFitted(g, Canvas1->size(), oPicture, ui::Fit::TopLeft); });
  Canvas1->SetAccessibleRole(QAccessible::Graphic);
  Canvas1->setAccessibleName(Catalogue::sIllustration());

  BevelButton1 = new ui::BevelButton(this, {196, 427, 120, 84}, QStringLiteral("BevelButton1"), Catalogue::sPrevious(),
                                     Pictures::Previous());
  BevelButton1->OnAction([] { ui::Windows::Close<wRemedy>(); });

  BevelButton3 = new ui::BevelButton(this, {372, 427, 120, 84}, QStringLiteral("BevelButton3"), Catalogue::sQuit(),
                                     Pictures::Quit());
  BevelButton3->OnAction([] { ui::Windows::Quit(); });

  Label1 =
      new ui::Label(this, {256, 24, 256, 21}, QStringLiteral("Label1"), Catalogue::sIllustration(), Qt::AlignCenter);
  Label1->SetOpaque(true);
  Label1->SetKeepTextVisible(true);

  Label2 = new ui::Label(this, {0, 0, 512, 20}, QStringLiteral("Label2"), Catalogue::sHighLight(), Qt::AlignCenter);
  Label2->SetOpaque(true);
  Label2->SetKeepTextVisible(true);

  BevelButton2 = new ui::BevelButton(this, {20, 427, 120, 84}, QStringLiteral("BevelButton2"), Catalogue::sSelect(),
                                     Pictures::SelectContinue());
  BevelButton2->OnAction([this] { OpenSelected(/*redrawSelect=*/true); });

  // Enter opens the selected remedy, Escape is Previous; Tab goes from the list
  // through the buttons left to right.
  SetDefaultButton(BevelButton2);
  SetEscapeButton(BevelButton1);
  setTabOrder(Listbox1, BevelButton2);
  setTabOrder(BevelButton2, BevelButton1);
  setTabOrder(BevelButton1, BevelButton3);
}

void wRemedy::Open() {
  Module1::SetFontBtn(BevelButton1);
  Module1::SetFontBtn(BevelButton2);
  Module1::SetFontBtn(BevelButton3);
  Module1::SetFontLabel(Label1);
  Module1::SetFontLabel(Label2);
  Module1::SetFontListBox(Listbox1);

  if (Module1::MyDB) {
    kb::ResultSet rs = Module1::MyDB->select(kb::S2_RemedyList());  // number, image name, name
    // Alphabetical as the language orders it (Ä, Ö, Ü, Ç, İ, Ş among their letters).
    rs.SortByText(3, Module1::NameCollator());
    Listbox1->clear();
    // One pass over thousands of rows: each row's cells are written before it
    // joins the list, and the list lays itself out and paints once at the end.
    Listbox1->setUpdatesEnabled(false);
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) {
      auto* item = new QListWidgetItem;
      // The number and the picture name are kept whole; the name is shown bounded.
      for (int k = 0; k < kColumns; ++k) {
        const QString cell = k < rs.columnCount() ? rs.text(k + 1) : QString();
        item->setData(kCellRoles[k], k == 2 ? ui::ShownText(cell, ui::kMaxShownName) : cell);
      }
      Listbox1->addItem(item);
    }
    Listbox1->setUpdatesEnabled(true);
  }

  PictureNumber = DrawPictureNumber();
  const QString scene =
      kb::ContentFile(QStringLiteral("nicepic") + QString::number(PictureNumber) + QStringLiteral(".jpg"));
  if (!scene.isEmpty()) oPicture = ui::OpenPicture(scene);

  ui::Windows::SetAutoQuit(true);
}

void wRemedy::OpenSelected(bool redrawSelect) {
  int row = -1;
  for (int i = 0; i < Listbox1->count() && row < 0; ++i)
    if (Listbox1->item(i)->isSelected()) row = i;
  if (row < 0) return;

  Module1::RemID = Cell(row, 0);
  QPointer<wRemedy> self(this);
  hide();
  ui::Windows::ShowModal(Module1::WindowId::RemMM);
  // Whoever closed this window meanwhile has the last word.
  if (!self || ui::Windows::Existing<wRemedy>() != self) return;
  ui::Windows::ShowWindow(*this);
  if (redrawSelect) BevelButton2->update();
}
