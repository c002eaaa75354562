// The table window: its controls at their places and the mirror of the view
// model.
#include "table/frmMain.h"

#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <functional>
#include <future>
#include <utility>

#include "resources/Artwork.h"
#include "resources/Fonts.h"
#include "resources/Widgets.h"
#include "shell/frmSplash.h"
#include "table/frmDeck.h"
#include "tournament/frmFieldWidgets.h"

namespace holdem {

namespace {

constexpr int kClientWidth = 755;
constexpr int kClientHeight = 508;
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kDarkYellow(192, 192, 0);

struct Point {
  int x, y;
};

// Where each seat's controls sit, seat 1 bottom centre and on clockwise.
struct SeatLayout {
  Point name, dollarSign, bank, bet;
  Qt::Alignment betAlignment;
  Point paid, card1, card2, arrow;
  bool arrowLeft;
  Point button;
};
// clang-format off
const std::array<SeatLayout, 9> kSeats = {{
    {},
    // name, "Chips: $", chips, action and its alignment, paid;
    // first and second card, arrow and whether it points left, dealer button
    {{328, 464}, {336, 481}, {408, 481}, {372, 352}, Qt::AlignHCenter, {381, 400},
     {352, 368}, {368, 368}, {312, 376}, false, {312, 448}},
    {{72, 448},  {88, 466},  {160, 466}, {116, 336}, Qt::AlignHCenter, {125, 384},
     {96, 352},  {112, 352}, {192, 376}, true,  {56, 440}},
    {{-8, 280},  {8, 298},   {80, 298},  {112, 192}, Qt::AlignLeft,    {45, 216},
     {16, 184},  {32, 184},  {112, 240}, true,  {8, 312}},
    {{64, 24},   {80, 42},   {152, 42},  {160, 156}, Qt::AlignLeft,    {125, 88},
     {96, 56},   {112, 56},  {192, 104}, true,  {56, 40}},
    {{344, 24},  {336, 42},  {408, 42},  {365, 156}, Qt::AlignHCenter, {373, 88},
     {344, 56},  {360, 56},  {304, 104}, false, {304, 32}},
    {{552, 24},  {568, 42},  {640, 42},  {577, 156}, Qt::AlignRight,   {613, 88},
     {584, 56},  {600, 56},  {544, 96},  false, {544, 40}},
    {{632, 280}, {616, 298}, {688, 298}, {601, 192}, Qt::AlignRight,   {672, 216},
     {656, 184}, {672, 184}, {616, 224}, false, {712, 144}},
    {{568, 448}, {576, 466}, {648, 466}, {616, 336}, Qt::AlignHCenter, {621, 384},
     {592, 352}, {608, 352}, {552, 384}, false, {688, 432}},
}};
// clang-format on

// Design widths of the boxes of the action and payout labels: centred over a
// seat's cards, or ending beside them on the right of the table.
constexpr int kBetDesignWidth = 46;
constexpr int kPaidDesignWidth = 29;

int NameWidth(int s) { return s == 5 ? 97 : s == 7 ? 105 : 145; }
QSize CardSize(int s) { return s >= 3 && s <= 5 ? QSize(73, 97) : QSize(71, 96); }
constexpr std::array<int, 5> kBoardX = {200, 272, 344, 416, 488};
constexpr int kBoardY = 208;

QString Name(const char* control, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index);
}

// The client area: dark green behind the table picture.
class TableArea : public QWidget {
 public:
  explicit TableArea(QWidget* parent) : QWidget(parent), drawnRatio_(devicePixelRatioF()) {
    // The table picture is all the first frame waits for: it is drawn on a
    // thread of its own while the window sets itself up.
    if (!art::HasTablePicture(drawnRatio_))
      drawing_ = std::async(std::launch::async, art::TableImage, drawnRatio_);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (drawing_.valid()) art::AdoptTablePicture(drawnRatio_, drawing_.get());
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 64, 0));
    p.drawPixmap(0, 0, art::TablePicture(devicePixelRatioF()));
  }

 private:
  qreal drawnRatio_;
  std::future<QImage> drawing_;  // waited for, at the latest, when the window goes
};

// Shows a picture drawn at the label's device pixel ratio, so that it is
// sharp on a scaled screen; the label keeps the picture's size in pixels of
// the layout.
void ShowPicture(QLabel* label, const QPixmap& picture) {
  if (label->pixmap().cacheKey() != picture.cacheKey()) label->setPixmap(picture);
}

// A label of the table, hidden until the game shows it.
QLabel* SetUpLabel(QLabel* label, const QString& name, Point at, const QFont& font,
                   const QColor& color, Qt::Alignment alignment) {
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAlignment(alignment | Qt::AlignTop);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, color);
  label->setPalette(palette);
  label->move(at.x, at.y);
  label->hide();
  return label;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, Point at, const QFont& font,
                  const QColor& color, Qt::Alignment alignment) {
  return SetUpLabel(new QLabel(parent), name, at, font, color, alignment);
}

QLabel* MakePicture(QWidget* parent, const QString& name, Point at, QSize size) {
  auto* image = new QLabel(parent);
  image->setObjectName(name);
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setGeometry(at.x, at.y, size.width(), size.height());
  image->hide();
  return image;
}

// A card image: a 1-pixel black border round a picture shown at its own size.
QLabel* MakeCard(QWidget* parent, int k, Point at, QSize size) {
  QLabel* card = MakePicture(parent, Name("icard", k), at, size);
  card->setFrameStyle(QFrame::Box | QFrame::Plain);
  card->setLineWidth(1);
  QPalette palette = card->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  card->setPalette(palette);
  return card;
}

// A label that sizes itself to its text keeps the point its alignment names
// in its design box: the left edge, the centre or the right edge. The point
// is kept doubled so that centring never drifts.
constexpr const char* kAnchor = "sizeToTextAnchor";

void SizeToText(QLabel* label, int designWidth) {
  const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
  const int x = label->x();
  const int anchor = h & Qt::AlignRight     ? 2 * (x + designWidth)
                     : h & Qt::AlignHCenter ? 2 * x + designWidth
                                            : 2 * x;
  label->setProperty(kAnchor, anchor);
}

void SetCaption(QLabel* label, const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  if (label->text() == text) return;
  label->setText(text);
  const QVariant anchor = label->property(kAnchor);
  if (!anchor.isValid()) return;
  label->adjustSize();
  const Qt::Alignment h = label->alignment() & Qt::AlignHorizontal_Mask;
  const int a = anchor.toInt(), w = label->width();
  const int x = h & Qt::AlignRight ? a / 2 - w : h & Qt::AlignHCenter ? (a - w) / 2 : a / 2;
  label->move(x, label->y());
}

void SyncLabel(QLabel* label, const LabelView& view) {
  SetCaption(label, view.Caption);
  label->setVisible(view.Visible);
}

void SyncButton(QPushButton* button, const ButtonView& view) {
  const QString text = QString::fromStdString(view.Caption);
  if (button->text() != text) button->setText(text);
  // A button about to be hidden or disabled gives the focus back to the
  // table window first: Qt would pass it on to the next button shown, or
  // leave it on the hidden one, where Space still clicks it.
  QWidget* window = button->window();
  if ((!view.Visible || !view.Enabled) && window->focusWidget() == button)
    window->setFocus(Qt::OtherFocusReason);
  button->setEnabled(view.Enabled);
  button->setVisible(view.Visible);
}

}  // namespace

frmMain::frmMain(RandomSource& random, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      game_(*this, random) {
  setObjectName("frmMain");
  setWindowTitle("Texas Hold'em");
  BuildTable();  // first: it starts the table picture
  setWindowIcon(art::AppIcon());
  BuildMenus();
  BuildTimers();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // The window takes the focus itself when no button of the table can hold
  // it, so the menu bar, which only borrows the focus while it is worked
  // from the keyboard, always has a widget to give it back to.
  setFocusPolicy(Qt::ClickFocus);
  menuBar()->installEventFilter(this);
  Sync();
}

frmMain::~frmMain() = default;

void frmMain::BuildTable() {
  table_ = new TableArea(this);
  // Moved to a screen of another scale, the table's pictures are drawn again.
  OnScreenChange(table_, [this] { Sync(); });
  table_->setObjectName("table");
  table_->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(table_);
  // Later siblings lie on top: cards, then arrows and buttons, then the
  // labels, the push buttons and last the winning picture over everything.
  for (int s = 1; s <= 8; ++s) icard_[s] = MakeCard(table_, s, kSeats[s].card1, CardSize(s));
  for (int s = 1; s <= 8; ++s)
    icard_[s + 8] = MakeCard(table_, s + 8, kSeats[s].card2, CardSize(s));
  for (int i = 0; i < 5; ++i)
    icard_[17 + i] = MakeCard(table_, 17 + i, {kBoardX[i], kBoardY}, QSize(71, 96));
  for (int s = 1; s <= 8; ++s) BuildSeat(s);
  BuildTableControls();
  BuildButtons();

  // Its picture is drawn when the game is first won, not at start-up.
  picTableMoney_ = MakePicture(table_, "picTableMoney", {0, 0}, QSize(50, 50));
  lblYouWon_ = MakeLabel(picTableMoney_, "lblYouWon", {299, 56},
                         fonts::Make("MS Sans Serif", 24, true), kWhite, Qt::AlignHCenter);
  lblYouWon_->setText("YOU WON!");
  lblYouWon_->adjustSize();
  SizeToText(lblYouWon_, lblYouWon_->width());
  lblYouWon_->show();
}

void frmMain::BuildSeat(int s) {
  const SeatLayout& at = kSeats[s];
  const QFont bold975 = fonts::Make("MS Sans Serif", 9.75, true);
  const QFont bold825 = fonts::Make("MS Sans Serif", 8.25, true);
  iArrow_[s] = MakePicture(table_, Name("iArrow", s), at.arrow, QSize(34, 16));
  iButton_[s] = MakePicture(table_, Name("iButton", s), at.button, QSize(34, 34));

  lblName_[s] = MakeLabel(table_, Name("lblName", s), at.name, bold975, s == 1 ? kYellow : kWhite,
                          Qt::AlignHCenter);
  lblName_[s]->resize(NameWidth(s), 17);
  lblBankDollarSign_[s] = MakeLabel(table_, Name("lblBankDollarSign", s), at.dollarSign, bold825,
                                    kWhite, Qt::AlignRight);
  lblBankDollarSign_[s]->resize(73, 17);
  lblBank_[s] = MakeLabel(table_, Name("lblBank", s), at.bank, bold825, kWhite, Qt::AlignLeft);
  SizeToText(lblBank_[s], 0);
  lblBet_[s] = MakeLabel(table_, Name("lblBet", s), at.bet, bold975, kDarkYellow, at.betAlignment);
  SizeToText(lblBet_[s], kBetDesignWidth);
  lblPaid_[s] = MakeLabel(table_, Name("lblPaid", s), at.paid, bold825, kWhite, Qt::AlignHCenter);
  SizeToText(lblPaid_[s], kPaidDesignWidth);
  QPalette palette = lblPaid_[s]->palette();
  palette.setColor(QPalette::Window, Qt::black);
  lblPaid_[s]->setPalette(palette);
  lblPaid_[s]->setAutoFillBackground(true);
}

void frmMain::BuildTableControls() {
  const QFont pot = fonts::Make("MS Sans Serif", 13.5);
  const auto potLabel = [&](const char* name, Point at, Qt::Alignment alignment,
                            void (Game::*click)()) {
    auto* label = new ClickLabel(QString(), table_, [this, click] { Run(click); });
    label->unsetCursor();  // the pot gives no sign that it can be clicked
    return SetUpLabel(label, name, at, pot, kWhite, alignment);
  };
  lblPotLabel_ = potLabel("lblPotLabel", {312, 314}, Qt::AlignRight, &Game::lblPotLabel_Click);
  lblPotLabel_->resize(73, 25);
  lblPot_ = potLabel("lblPot", {384, 314}, Qt::AlignLeft, &Game::lblPot_Click);
  SizeToText(lblPot_, 0);
  lblBlind_ = MakeLabel(table_, "lblBlind", {192, 256}, fonts::Make("MS Sans Serif", 9.75, true),
                        kWhite, Qt::AlignLeft);
  SizeToText(lblBlind_, 0);
  lblGoodLuck_ = MakeLabel(table_, "lblGoodLuck", {144, 216},
                           fonts::Make("NewZurica", 24, false, true), kWhite, Qt::AlignHCenter);
  lblGoodLuck_->resize(225, 33);
}

void frmMain::BuildButtons() {
  const QFont font = fonts::Make("MS Sans Serif", 8.25);
  const auto make = [&](const QString& name, int y, std::function<void()> click) {
    auto* button = new QPushButton(table_);
    button->setObjectName(name);
    button->setFont(font);
    button->setGeometry(440, y, 65, 25);
    // Only Tab gives a table button the focus: a click leaves it with the
    // table, so the keys of the hand to come press nothing the player did
    // not choose.
    button->setFocusPolicy(Qt::TabFocus);
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, button, click = std::move(click)] {
      if (button->isHidden()) return;  // the player cannot see it
      click();
      setFocus(Qt::OtherFocusReason);
    });
    return button;
  };
  constexpr std::array<int, 5> kPlayY = {0, 368, 392, 416, 440};
  for (int i = 1; i <= 4; ++i)
    cmdPlay_[i] = make(Name("cmdPlay", i), kPlayY[i],
                       [this, i] { Run([this, i] { game_.cmdPlay_Click(i); }); });
  cmdDeal_ = make("cmdDeal", 368, [this] { Run(&Game::cmdDeal_Click); });
  cmdStandings_ = make("cmdStandings", 416, [this] { Run(&Game::cmdStandings_Click); });
  cmdFloor_ = make("cmdFloor", 440, [this] { Run(&Game::cmdFloor_Click); });
}

void frmMain::BuildTimers() {
  static constexpr std::array<const char*, kTimerCount> kNames = {
      "TimerDealHole", "TimerBetHole",   "TimerDealFlop", "TimerBetFlop", "TimerDealTurn",
      "TimerBetTurn",  "TimerDealRiver", "TimerBetRiver", "TimerHandOver"};
  for (int i = 0; i < kTimerCount; ++i) {
    QTimer& timer = timers_[i];
    timer.setParent(this);
    timer.setObjectName(kNames[i]);
    connect(&timer, &QTimer::timeout, this, [this, i] {
      const auto id = static_cast<TimerId>(i);
      if (!game_.Timer(id).Enabled || ended_) return;
      if (busy_ && handRunsBehind_) {
        // Behind the pot breakdown, standings or floor the hand goes on;
        // anything the tick opens in turn holds further ticks back.
        WithHandBehind(false, [&] { game_.Tick(id); });
        Sync();
        return;
      }
      // A tick that comes while the game is inside a pause or another
      // modal window is let go: the timer fires again.
      Run([this, id] { game_.Tick(id); });
    });
  }
}

void frmMain::Form_Load(const std::string& programFolder, bool withSplash) {
  picTableMoney_->resize(kClientWidth, 510);
  Run([this, &programFolder] { game_.Form_Load(programFolder); });
  adjustSize();
  CentreOnScreen(this);
  show();
  if (withSplash) {
    frmSplash::Load({PublicVariables(game_), TipsMenuItem(game_.mnuTips), game_.rnd, game_.AppPath},
                    this, [this] { Sync(); });
  }
}

void frmMain::Sync() {
  if (ended_) return;
  const qreal ratio = devicePixelRatioF();
  for (int s = 1; s <= 8; ++s) SyncSeat(s);
  for (int k = 1; k <= 21; ++k) {
    QLabel* card = icard_[k];
    const ImageView& view = game_.icard[k];
    const QPixmap& picture = frmDeck::Picture(view.Picture, ratio);
    if (icardPicture_[k] != view.Picture || card->pixmap().cacheKey() != picture.cacheKey()) {
      icardPicture_[k] = view.Picture;
      card->setPixmap(picture);
      // An image fits its picture, border included, as an unstretched image does.
      if (!picture.isNull()) card->resize(picture.deviceIndependentSize().toSize() + QSize(2, 2));
    }
    card->setVisible(view.Visible);
  }
  SyncLabel(lblPotLabel_, game_.lblPotLabel);
  SyncLabel(lblPot_, game_.lblPot);
  SyncLabel(lblBlind_, game_.lblBlind);
  SyncLabel(lblGoodLuck_, game_.lblGoodLuck);
  for (int i = 1; i <= 4; ++i) SyncButton(cmdPlay_[i], game_.cmdPlay[i]);
  SyncButton(cmdDeal_, game_.cmdDeal);
  SyncButton(cmdStandings_, game_.cmdStandings);
  SyncButton(cmdFloor_, game_.cmdFloor);
  if (game_.picTableMoney) ShowPicture(picTableMoney_, art::WinningPicture(ratio));
  picTableMoney_->setVisible(game_.picTableMoney);
  for (const auto& [action, item] : menuItems_) {
    action->setChecked((game_.*item).Checked);
    action->setEnabled((game_.*item).Enabled);
  }
  SyncTimers();
}

void frmMain::SyncSeat(int s) {
  ShowElidedLabel(lblName_[s], game_.lblName[s]);  // a name keeps its design box
  SyncLabel(lblBankDollarSign_[s], game_.lblBankDollarSign[s]);
  SyncLabel(lblBank_[s], game_.lblBank[s]);
  SyncLabel(lblBet_[s], game_.lblBet[s]);
  SyncLabel(lblPaid_[s], game_.lblPaid[s]);
  const qreal ratio = devicePixelRatioF();
  ShowPicture(iArrow_[s], kSeats[s].arrowLeft ? art::ArrowLeft(ratio) : art::ArrowRight(ratio));
  ShowPicture(iButton_[s], art::DealerButton(ratio));
  iArrow_[s]->setVisible(game_.iArrow[s]);
  iButton_[s]->setVisible(game_.iButton[s]);
}

void frmMain::SyncTimers() {
  for (int i = 0; i < kTimerCount; ++i) {
    QTimer& timer = timers_[i];
    const HandTimer& state = game_.Timers[i];
    if (timer.interval() != state.Interval) timer.setInterval(state.Interval);
    if (state.Enabled && !timer.isActive()) timer.start();
    if (!state.Enabled && timer.isActive()) timer.stop();
  }
}

}  // namespace holdem
