#include "ui/consultation/wResults.h"

#include "app/Catalogue.h"
#include "engine/Consultation.h"
#include "engine/Module1.h"
#include "kb/Database.h"
#include "kb/KnowledgeBase.h"
#include "kb/Statements.h"
#include "ui/Errors.h"
#include "ui/Pictures.h"
#include "ui/Presentation.h"
#include "ui/HtmlViewer.h"
#include "ui/consultation/ChartDrawing.h"
#include "ui/consultation/wChart.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QtMath>
#include <QTextEdit>

PELMO_REGISTER_WINDOW(Module1::WindowId::wResults, wResults)

namespace {

// The remedy buttons' rows, rank 1 to 5.
constexpr int kRowTop[5] = {80, 150, 220, 284, 348};

// The instructions' place; an urgent notice takes the top of it.
const QRect kInstructions(360, 10, 392, 370);
// The instructions keep at least this height below a notice.
constexpr int kInstructionsLeast = 120;

// Enter and Return press a focused information button, as Space does.
class PressOnEnter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    static_cast<QAbstractButton*>(watched)->click();
    return true;
  }
};

QString RemedyName(qint64 remedyNo) {
  if (!Module1::MyDB) return QString();
  const kb::ResultSet rs = Module1::MyDB->select(kb::S12_RemedyName(remedyNo));  // statement 12
  return rs.text(QStringLiteral("Remname"));
}

}  // namespace

void wResults::CreateControls() {
  SetTitle(Catalogue::sRecommendedRemedies());
  SetDesignSize(760, 480);
  SetFrame(Frame::Document);
  SetResizable(true, QSize(64, 64));

  Label1 = new ui::Label(this, {10, 10, 348, 58}, QStringLiteral("Label1"), Catalogue::sIndicated(), Qt::AlignCenter);
  Label1->setWordWrap(true);
  Label1->setTextInteractionFlags(Qt::NoTextInteraction);
  OnControlOpen([this] { Module1::SetFontLabel(Label1); });

  // The rank colour is the badge's: the captions are dark on white in every rank, since
  // the design's white and yellow captions cannot be read on a white button.
  const QPixmap* badges[5] = {Pictures::Green(), Pictures::Yellow(), Pictures::Red(), Pictures::Blue(),
                              Pictures::Grey()};
  auto* pressOnEnter = new PressOnEnter(this);
  for (int i = 0; i < 5; ++i) {
    const int rank = i + 1;
    auto* remedy = new ui::BevelButton(this, {10, kRowTop[i], 150, 32}, QStringLiteral("bvlRem%1").arg(rank), QString(),
                                       badges[i]);
    remedy->SetBackgroundColour(QColor(0xFF, 0xFF, 0xFF));
    remedy->SetCaptionColour(QColor(0, 0, 0));
    remedy->OnAction([this, rank] { OpenMonograph(rank); });
    remedy->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(remedy, &QWidget::customContextMenuRequested, this, [this, rank, remedy](const QPoint& at) {
      ui::RunHandler([&] { ShowRemedyMenu(rank, remedy->mapToGlobal(at)); });
    });
    m_remedy[i] = remedy;

    auto* info = new ui::BevelButton(this, {165, kRowTop[i], 32, 32}, QStringLiteral("bvlInfo%1").arg(rank), QString(),
                                     Pictures::Info());
    info->SetTakesFocus(true);
    info->installEventFilter(pressOnEnter);
    info->OnAction([this, rank] { OpenInformation(rank); });
    m_info[i] = info;

    if (i == 0) {
      // The mark stands to the right of the best remedy's information button.
      picBuy1 = new ui::Canvas(this, {202, 80, 156, 30}, QStringLiteral("picBuy1"));
      picBuy1->OnPaint([this](QPainter& g) { PaintMark(g); });
      picBuy1->SetAccessibleRole(QAccessible::StaticText);
      picBuy1->setAccessibleName(Catalogue::sStronglyIndicated());
      picBuy1->setVisible(false);
    }
  }
  bvlRem1 = m_remedy[0], bvlRem2 = m_remedy[1], bvlRem3 = m_remedy[2], bvlRem4 = m_remedy[3], bvlRem5 = m_remedy[4];
  bvlInfo1 = m_info[0], bvlInfo2 = m_info[1], bvlInfo3 = m_info[2], bvlInfo4 = m_info[3], bvlInfo5 = m_info[4];

  // Shown instead of the remedies when none was found; the text wraps, since it is far
  // wider than the field.
  TextField6 = new QTextEdit(this);
  TextField6->setObjectName(QStringLiteral("TextField6"));
  TextField6->setGeometry(10, 314, 348, 64);
  TextField6->setReadOnly(true);
  TextField6->setAcceptRichText(false);
  TextField6->setFrameShape(QFrame::StyledPanel);
  TextField6->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  TextField6->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  {
    QPalette p = TextField6->palette();
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
    TextField6->setPalette(p);
  }
  TextField6->setVisible(false);
  OnControlOpen([this] { Module1::SetFontText(TextField6); });

  // The urgent notice: read-only, reached with Tab, scrolled when many signs stand.
  UrgentNotice = new QTextEdit(this);
  UrgentNotice->setObjectName(QStringLiteral("UrgentNotice"));
  UrgentNotice->setGeometry(kInstructions.x(), kInstructions.y(), kInstructions.width(), 0);
  UrgentNotice->setReadOnly(true);
  UrgentNotice->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  UrgentNotice->setFocusPolicy(Qt::StrongFocus);
  UrgentNotice->setTabChangesFocus(true);
  UrgentNotice->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  UrgentNotice->setVisible(false);
  OnControlOpen([this] { Module1::SetFontText(UrgentNotice); });

  // The instructions are read here (scrolled, selected, copied); their links open in the
  // user's browser.
  HTMLViewer1 = new ui::HtmlViewer(this, kInstructions, QStringLiteral("HTMLViewer1"));
  HTMLViewer1->setAccessibleName(Catalogue::AccessInstructions());

  BevelButton1 = new ui::BevelButton(this, {0, 390, 190, 84}, QStringLiteral("BevelButton1"), Catalogue::sStartAgain(),
                                     Pictures::StartOver());
  BevelButton1->OnAction([] {
    Module1::StartAgain();
    ui::Windows::Close<wResults>();
    ui::Windows::Show(Module1::WindowId::wAcute);
  });

  BevelButton6 = new ui::BevelButton(this, {190, 390, 190, 84}, QStringLiteral("BevelButton6"), Catalogue::sChart(),
                                     Pictures::Info());
  BevelButton6->OnAction([this] { ui::ShowEvidenceChart(*this); });

  BevelButton3 = new ui::BevelButton(this, {380, 390, 190, 84}, QStringLiteral("BevelButton3"),
                                     Catalogue::sAddCondition(), Pictures::AddAnotherCondition());
  BevelButton3->OnAction([] {
    Module1::AddCondition();
    ui::Windows::Close<wResults>();
    ui::Windows::Show(Module1::WindowId::wAcute);
  });

  BevelButton2 = new ui::BevelButton(this, {570, 390, 190, 84}, QStringLiteral("BevelButton2"), Catalogue::sQuit(),
                                     Pictures::Quit());
  BevelButton2->OnAction([] { ui::Windows::Quit(); });
}

void wResults::Open() {
  Module1::CentreForm(this);
  Module1::SetFontBtn(BevelButton1);
  Module1::SetFontBtn(BevelButton2);
  Module1::SetFontBtnSmall(BevelButton3);
  Module1::SetFontBtn(BevelButton6);
  for (ui::BevelButton* b : m_remedy) Module1::SetFontBtn(b);
  Module1::SetFontLabel(Label1);

  const QString instructions = kb::ContentFile(QStringLiteral("Instructions.htm"));
  if (!instructions.isEmpty()) HTMLViewer1->LoadPage(instructions);

  ShowUrgentNotice();

  Module1::GetBestRemedy();

  // The sentence that introduces the remedies stands only when there is one.
  Label1->setVisible(Module1::BestRem[0] != 0);
  if (Module1::BestRem[0] != 0) {
    if (Module1::Strongly) picBuy1->setVisible(true);
    for (int slot = 0; slot < Module1::kLeading; ++slot) {
      const bool filled = Module1::BestRem[slot] > 0;
      m_remedy[slot]->setVisible(filled);
      m_info[slot]->setVisible(filled);
    }
    for (int slot = 0; slot < Module1::kLeading; ++slot) {
      if (Module1::BestRem[slot] == 0) break;
      const QString name = ui::ShownText(RemedyName(Module1::BestRem[slot]), ui::kMaxShownName);
      m_remedy[slot]->setText(name);
      // A screen reader hears the rank, the name and the mark of the best remedy.
      QString spoken = QStringLiteral("%1. %2").arg(slot + 1).arg(name);
      if (slot == 0 && Module1::Strongly) spoken += QStringLiteral(", ") + Catalogue::sStronglyIndicated();
      m_remedy[slot]->setAccessibleName(spoken);
      // Names the information a button opens, for the pointer and for screen readers.
      const QString about = ui::ShownText(Module1::selCondition, ui::kMaxShownName) + QStringLiteral(": ") + name;
      m_info[slot]->setToolTip(about);
      m_info[slot]->setAccessibleName(about);
    }
    bvlInfo1->setFocus();
  } else {
    TextField6->setPlainText(Catalogue::sNoRemedies());
    TextField6->setAccessibleName(TextField6->toPlainText());
    TextField6->setVisible(true);
    for (int slot = 0; slot < Module1::kLeading; ++slot) {
      m_remedy[slot]->setVisible(false);
      m_info[slot]->setVisible(false);
    }
    picBuy1->setVisible(false);
  }
}

void wResults::ShowUrgentNotice() {
  const QString heading = Module1::UrgentNoticeHeading();
  if (heading.isEmpty()) {
    UrgentNotice->setVisible(false);
    UrgentNotice->clear();
    HTMLViewer1->setGeometry(kInstructions);
    return;
  }
  const bool now = Module1::UrgentNow();
  const QString text = Module1::UrgentNoticeText();
  // Red for help now, amber for a doctor today; dark text on a light ground, so it
  // reads in every theme.
  const ui::UrgentColours colours = ui::UrgentNoticeColours(now);
  UrgentNotice->setStyleSheet(QStringLiteral("QTextEdit#UrgentNotice { background: %1; color: #000000;"
                                             " border: 3px solid %2; }")
                                  .arg(colours.ground.name(), colours.edge.name()));
  QString html = QStringLiteral(
                     "<p style=\"margin:0\"><span style=\"color:%1; font-weight:bold; font-size:large\">%2"
                     "</span></p>")
                     .arg(colours.heading.name(), heading.toHtmlEscaped());
  QStringList lines = text.split(QLatin1Char('\n'));
  for (const QString& line : lines) html += QStringLiteral("<p style=\"margin:0\">%1</p>").arg(line.toHtmlEscaped());
  UrgentNotice->setHtml(html);
  UrgentNotice->setAccessibleName(heading);
  UrgentNotice->setAccessibleDescription(text);
  UrgentNotice->setToolTip(QString());

  // As tall as its text, within what leaves the instructions room.
  // The style sheet's edge counts once it is applied.
  UrgentNotice->ensurePolished();
  const int frame = 2 * UrgentNotice->frameWidth();
  UrgentNotice->document()->setTextWidth(kInstructions.width() - frame);
  const int wanted = qCeil(UrgentNotice->document()->size().height()) + frame;
  const int height = qMin(wanted, kInstructions.height() - kInstructionsLeast - 6);
  UrgentNotice->setGeometry(kInstructions.x(), kInstructions.y(), kInstructions.width(), height);
  UrgentNotice->setVerticalScrollBarPolicy(wanted > height ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  UrgentNotice->setVisible(true);
  HTMLViewer1->setGeometry(kInstructions.x(), kInstructions.y() + height + 6, kInstructions.width(),
                           kInstructions.height() - height - 6);
}

void wResults::PaintMark(QPainter& g) {
  const int W = picBuy1->width(), H = picBuy1->height();
  const QColor blue(0, 0, 192);
  g.fillRect(QRect(1, 1, W - 1, H - 1), blue);
  g.setPen(blue);
  g.drawLine(1, 1, 1, H);
  g.drawLine(1, 1, W, 1);
  g.setPen(QColor(0xFF, 0xFF, 0xFF));
  ui::InstallFontSubstitution();
  QFont f = font();
  f.setFamily(ui::SanSerifFamily());
  ui::SetDesignSize(f, 12);
  f.setBold(true);
  g.setFont(f);
  const QString text = Catalogue::sStronglyIndicated();
  const int w = g.fontMetrics().horizontalAdvance(text);
  const int h = g.fontMetrics().height();
  g.drawText(QPoint((W - w) / 2, H / 2 + h / 4), text);
}

void wResults::OpenMonograph(int rank) {
  const qint64 remedy = Module1::BestRem[rank - 1];
  if (remedy == 0) return;
  Module1::RemID = QString::number(remedy);
  ui::Windows::ShowModal(Module1::WindowId::RemMM);
}

void wResults::OpenInformation(int rank) {
  const qint64 remedy = Module1::BestRem[rank - 1];
  if (remedy == 0) return;
  Module1::InfoRem = remedy;
  ui::Windows::ShowModalWithin(Module1::WindowId::Information, *this);
}

void wResults::ShowRemedyMenu(int rank, const QPoint& at) {
  if (Module1::BestRem[rank - 1] == 0) return;
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("RemedyMenu"));
  const QPixmap* infoIcon = Pictures::Info();
  QAction* information = menu.addAction(infoIcon ? QIcon(*infoIcon) : QIcon(), InfoButton(rank)->toolTip());
  QAction* monograph = menu.addAction(Catalogue::sRemedyInformation());
  QAction* chosen = menu.exec(at);
  if (chosen == information)
    OpenInformation(rank);
  else if (chosen == monograph)
    OpenMonograph(rank);
}
