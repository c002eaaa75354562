#include "shell/frmSplash.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "resources/Artwork.h"
#include "resources/Fonts.h"
#include "resources/Widgets.h"
#include "shell/frmControls.h"
#include "shell/frmTip.h"
#include "table/Host.h"

namespace holdem {

namespace {

using ui::Px;

constexpr QSize kClientSize(398, 276);
const QColor kDarkBlue(0, 0, 128);
const QColor kTeal(0, 128, 128);

// The panel under everything: a click on the panel itself, not on one of
// the pictures or texts on it, dismisses the splash.
class Panel : public QWidget {
 public:
  Panel(QWidget* parent, std::function<void()> click) : QWidget(parent), click_(std::move(click)) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kDarkBlue); }
  void mousePressEvent(QMouseEvent* e) override {
    pressed_ = e->button() == Qt::LeftButton && OnPanel(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() != Qt::LeftButton || !std::exchange(pressed_, false)) return;
    if (OnPanel(e)) click_();
  }

 private:
  bool OnPanel(const QMouseEvent* e) const {
    const QPoint at = e->position().toPoint();
    return rect().contains(at) && !childAt(at);
  }
  std::function<void()> click_;
  bool pressed_ = false;
};

QFont Bookman(double points) {
  QFont font = fonts::Make("Bookman Old Style", points);
  font.setWeight(QFont::DemiBold);
  return font;
}

}  // namespace

frmSplash::frmSplash(TipInputs inputs, QWidget* mainWindow, std::function<void()> onGameChanged)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint),
      inputs_(std::move(inputs)),
      onGameChanged_(std::move(onGameChanged)),
      model_(inputs_.game, *this) {
  setObjectName("frmSplash");
  setWindowTitle(kAppTitle);
  setFocusPolicy(Qt::StrongFocus);
  // A thin border round the client area, as a fixed single border draws it.
  setFixedSize(kClientSize + QSize(2, 2));
  auto* frame = new Panel(this, [this] { model_.Frame1_Click(); });
  frame->setObjectName("Frame1");
  frame->setGeometry(QRect(QPoint(1, 1), kClientSize));

  ui::MakePicture(frame, "Picture1", Px(240, 120), art::Logo(109, 108, devicePixelRatioF()));
  QFont title = Bookman(24);
  title.setItalic(true);
  ui::MakeText(frame, "lblCompanyProduct", Px(2400, 360), "Vellmoor", title, Qt::white);
  ui::MakeText(frame, "lblProductName", Px(2160, 960), "Texas Hold'em", title, Qt::white);
  ui::MakeText(frame, "Label1", Px(2520, 1560), "TOURNAMENT EDITION", Bookman(12), kTeal);
  constexpr int kKings[] = {12, 25, 38, 51};
  for (int i = 0; i < 4; ++i) {
    const QByteArray name = "Image" + QByteArray::number(i + 1);
    QLabel* card = ui::MakePicture(frame, name.constData(), Px(1560 + 240 * i, 2160),
                                   art::CardFace(kKings[i], devicePixelRatioF()));
    // A face of 69 x 94 in a thin border: 1065 x 1440 twips.
    card->setFrameStyle(QFrame::Box | QFrame::Plain);
    card->setLineWidth(1);
    card->resize(Px(0, 0, 1065, 1440).size());
  }
  const QFont platform = fonts::Make("Arial", 11.25, true, true);
  ui::MakeText(frame, "lblPlatform", Px(4410, 2520), "For Windows", platform, Qt::white);
  lblVersion_ = ui::MakeText(frame, "lblVersion", Px(4605, 2820),
                             QString::fromStdString(model_.lblVersion), platform, Qt::white);
  QLabel* company = ui::MakeText(frame, "lblCompany", Px(3960, 3830), "Quenmarrow Software",
                                 fonts::Make("Arial", 9.75, true, true), Qt::white);
  // The maker's name stays inside the panel, however wide the font draws it.
  company->move(std::min(company->x(), kClientSize.width() - 4 - company->width()), company->y());

  timerSplash_.setObjectName("timerSplash");
  timerSplash_.setInterval(SplashScreen::kTimerInterval);
  connect(&timerSplash_, &QTimer::timeout, this, [this] {
    model_.timerSplash_Timer();
    SyncTimer();
  });
  CentreOnScreen(this);
}

void frmSplash::Load(TipInputs inputs, QWidget* mainWindow, std::function<void()> onGameChanged) {
  auto* splash = new frmSplash(std::move(inputs), mainWindow, std::move(onGameChanged));
  splash->Form_Load();
  // After a key, a click or the tick it stays loaded and hidden for good.
  if (splash->Model().Unloaded || !mainWindow) delete splash;
}

void frmSplash::Form_Load() {
  model_.Form_Load();
  lblVersion_->setText(QString::fromStdString(model_.lblVersion));
  lblVersion_->adjustSize();
  SyncTimer();
  if (!model_.Dismissed) exec();
}

void frmSplash::SyncTimer() {
  if (model_.timerSplash && !timerSplash_.isActive()) timerSplash_.start();
  if (!model_.timerSplash) timerSplash_.stop();
}

bool frmSplash::event(QEvent* e) {
  // Keys come here before anything else; only those that type a character
  // count, so arrows, function keys and lone modifiers do nothing.
  if (e->type() == QEvent::KeyPress) {
    if (!static_cast<QKeyEvent*>(e)->text().isEmpty()) model_.Form_KeyPress();
    return true;
  }
  return QDialog::event(e);
}

void frmSplash::closeEvent(QCloseEvent* e) {
  model_.Form_Unload();
  e->accept();
}

void frmSplash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QColor(0, 0, 40));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void frmSplash::HideSplash() { hide(); }

void frmSplash::EnableMainWindow() {
  SyncTimer();
  if (QWidget* main = parentWidget()) {
    main->setEnabled(true);
    main->show();
    main->activateWindow();
  }
}

void frmSplash::ShowTipWindow() { frmTip::ShowModal(inputs_, parentWidget(), onGameChanged_); }

}  // namespace holdem
