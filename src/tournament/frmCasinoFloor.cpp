#include "tournament/frmCasinoFloor.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "resources/Fonts.h"
#include "tournament/frmFieldWidgets.h"

namespace holdem {

namespace {

const QColor kBackground(64, 64, 64);
const QColor kWhite(255, 255, 255);
constexpr int kLegendTop[] = {0, 387, 403, 419, 435};
constexpr int kLegendLeft = 29;
// What stays free between a label and the window's side edges.
constexpr int kEdgeMargin = 1;

}  // namespace

// A filled shape of the floor in one flat colour: a table (a rounded
// rectangle) or a seat square. A seat runs onClick when a left click is released over it; a
// disabled one takes none.
class FloorShape : public QWidget {
 public:
  FloorShape(QWidget* parent, const QString& name, QRect rect, bool rounded)
      : QWidget(parent), rounded_(rounded) {
    setObjectName(name);
    setGeometry(rect);
  }
  std::function<void()> onClick;

  QColor Colour() const { return colour_; }
  void SetColour(QColor colour) {
    if (colour == colour_) return;
    colour_ = colour;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (rounded_) {
      p.setRenderHint(QPainter::Antialiasing);
      p.setPen(Qt::NoPen);
      p.setBrush(colour_);
      p.drawRoundedRect(rect(), 10, 10);
    } else {
      p.fillRect(rect(), colour_);
    }
  }
  void mousePressEvent(QMouseEvent* event) override {
    event->setAccepted(onClick && event->button() == Qt::LeftButton);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) &&
        isEnabled() && onClick)
      onClick();
  }

 private:
  QColor colour_;
  bool rounded_;
};

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font, QPoint at,
                  const QString& text = {}) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);  // names are shown as typed
  label->setFont(font);
  SetTextColour(label, kWhite);
  label->move(at);
  label->adjustSize();
  return label;
}

}  // namespace

frmCasinoFloor::frmCasinoFloor(PublicVariables game, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), model_(game) {
  client_ = MakeFixedBorderWindow(this, "frmCasinoFloor", 494, 459, kBackground);
  const QFont bold = fonts::Make("MS Sans Serif", 9.75, true);
  const QFont small = fonts::Make("MS Sans Serif", 8.25);

  lblPlayers_ = MakeLabel(client_, "lblPlayers", bold, {160, 16});
  lblRoom_ = MakeLabel(client_, "lblRoom", bold, {216, 48});

  for (int t = 1; t <= kTablesPerRoom; ++t) {
    const Point at = TablePosition(t);
    const QRect rect(at.X, at.Y, kTableWidth, kTableHeight);
    sTable_[t] = new FloorShape(client_, QStringLiteral("sTable(%1)").arg(t), rect, true);
    lblTable_[t] = MakeLabel(client_, QStringLiteral("lblTable(%1)").arg(t), bold, rect.topLeft());
    lblTable_[t]->setGeometry(rect);
    lblTable_[t]->setAlignment(Qt::AlignCenter);
    lblTable_[t]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  for (int k = 1; k <= kSlotsPerRoom; ++k) {
    const Point at = SeatPosition(k);
    sSeat_[k] = new FloorShape(client_, QStringLiteral("sSeat(%1)").arg(k),
                               {at.X, at.Y, kSeatSize, kSeatSize}, false);
    sSeat_[k]->onClick = [this, k] { Act([k](Floor& f) { f.sSeat_Click(k); }); };
  }

  for (int i = 1; i <= 4; ++i) {
    auto* swatch = new FloorShape(client_, QStringLiteral("Swatch(%1)").arg(i),
                                  {16, kLegendTop[i], kSeatSize, kSeatSize}, false);
    swatch->SetColour(ToQColor(kLegendSwatch[i]));
    Legend_[i] = MakeLabel(client_, QStringLiteral("Legend(%1)").arg(i), small, {kLegendLeft, 0});
  }

  const auto button = [&](const char* name, const char* text, int x, void (Floor::*handler)()) {
    return MakeBracketLabel(client_, name, text, x, 408, small, kWhite, kBackground,
                            [this, handler] { Act([handler](Floor& f) { (f.*handler)(); }); });
  };
  lblPrevious_ = button("lblPrevious", "[PREVIOUS]", 296, &Floor::lblPrevious_Click);
  lblNext_ = button("lblNext", "[NEXT]", 368, &Floor::lblNext_Click);
  lblClose_ = button("lblClose", "[CLOSE]", 440, &Floor::lblClose_Click);

  // A single border and centred text, in the desktop's colours for text on a
  // window.
  lblSeatData_ = MakeLabel(client_, "lblSeatData", small, {0, 0});
  lblSeatData_->setAlignment(Qt::AlignCenter);
  lblSeatData_->setFrameStyle(QFrame::Box | QFrame::Plain);
  lblSeatData_->setMargin(2);
  lblSeatData_->setAutoFillBackground(true);
  QPalette desktop = lblSeatData_->palette();
  desktop.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Base));
  desktop.setColor(QPalette::WindowText, QGuiApplication::palette().color(QPalette::Text));
  lblSeatData_->setPalette(desktop);

  loaded_ = model_.Form_Load();
  Mirror();
}

void frmCasinoFloor::Mirror() {
  const auto text = [](QLabel* label, const std::string& caption) {
    label->setText(QString::fromStdString(caption));
    label->adjustSize();
  };
  text(lblPlayers_, model_.lblPlayers.Caption);
  text(lblRoom_, model_.lblRoom.Caption);
  for (int t = 1; t <= kTablesPerRoom; ++t) {
    sTable_[t]->SetColour(ToQColor(model_.sTable[t]));
    lblTable_[t]->setText(QString::fromStdString(model_.lblTable[t]));  // centred on its table
  }
  for (int k = 1; k <= kSlotsPerRoom; ++k) {
    sSeat_[k]->SetColour(ToQColor(model_.sSeat[k].Color));
    sSeat_[k]->setEnabled(model_.sSeat[k].Enabled);
  }
  for (int i = 1; i <= 4; ++i) {
    // Player 1's name may be long: it ends with "…" at the window's edge.
    SetElidedText(Legend_[i], QString::fromStdString(model_.Legend[i]),
                  client_->width() - kEdgeMargin - kLegendLeft);
    Legend_[i]->adjustSize();
    // Each caption stands level with its swatch.
    Legend_[i]->move(kLegendLeft, kLegendTop[i] + kSeatSize / 2 - Legend_[i]->height() / 2);
  }
  MirrorSeatData();
  lblPrevious_->setEnabled(model_.lblPrevious.Enabled);
  lblNext_->setEnabled(model_.lblNext.Enabled);
  lblClose_->setEnabled(model_.lblClose.Enabled);
  if (model_.Unloaded) done(QDialog::Accepted);
}

// The label sits where the game puts it, but a long text near the right edge
// moves left to stay inside the window, and a name too long for the whole
// window is cut short, keeping the player's number and chips.
void frmCasinoFloor::MirrorSeatData() {
  lblSeatData_->setVisible(model_.lblSeatData.Visible);
  if (!model_.lblSeatData.Visible) return;
  const SeatDataText& data = model_.SeatData;
  const int border = lblSeatData_->frameWidth() + lblSeatData_->margin();
  const int room = client_->width() - 2 * (kEdgeMargin + border);
  SetElidedText(lblSeatData_, QString::fromStdString(data.Name), room,
                QString::fromStdString(data.Head), QString::fromStdString(data.Tail));
  lblSeatData_->adjustSize();
  // Cut to the room above, the box always fits with the margin on its left.
  const int x =
      std::min(model_.SeatDataPosition.X, client_->width() - kEdgeMargin - lblSeatData_->width());
  lblSeatData_->move(x, model_.SeatDataPosition.Y);
  lblSeatData_->raise();
}

template <class Handler>
void frmCasinoFloor::Act(Handler handler) {
  handler(model_);
  Mirror();
}

void frmCasinoFloor::ShowModal(PublicVariables game, QWidget* parent) {
  frmCasinoFloor window(game, parent);
  if (!window.Loaded()) return;
  CentreOnParent(&window, parent);
  window.exec();
}

}  // namespace holdem
