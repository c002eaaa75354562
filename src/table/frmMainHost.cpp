// The table window as the game's host: sounds, message boxes, the modal
// windows, the file dialog, pauses, the end of the program; and its keys.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <utility>

#include "resources/Widgets.h"
#include "table/frmBetAmount.h"
#include "table/frmGameOver.h"
#include "table/frmMain.h"
#include "table/frmPotBreakdown.h"
#include "tournament/frmCasinoFloor.h"
#include "tournament/frmNewGame.h"
#include "tournament/frmPlayerName.h"
#include "tournament/frmRankings.h"

namespace holdem {

namespace {

struct ButtonAnswer {
  QMessageBox::StandardButton button;
  MsgResult result;
};

// The buttons of each kind of box, first (the default) to last.
std::vector<ButtonAnswer> ButtonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::YesNo:
      return {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
    case MsgButtons::YesNoCancel:
      return {{QMessageBox::Yes, MsgResult::Yes},
              {QMessageBox::No, MsgResult::No},
              {QMessageBox::Cancel, MsgResult::Cancel}};
    case MsgButtons::OK:
      break;
  }
  return {{QMessageBox::Ok, MsgResult::OK}};
}

QMessageBox::Icon IconOf(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// A message box wide enough for the window manager to show its title whole:
// Qt sizes it to its text and buttons, which a short message leaves narrower
// than a title bar with a long title.
class TitledMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  bool event(QEvent* e) override {
    const bool handled = QMessageBox::event(e);
    // Qt sizes the box again on each layout request.
    if (e->type() == QEvent::LayoutRequest && isVisible()) FitTitle();
    return handled;
  }
  void showEvent(QShowEvent* e) override {
    QMessageBox::showEvent(e);  // sizes the box and centres it over the table
    const int narrow = width();
    if (!FitTitle()) return;
    // Still centred, and still on the screen as Qt placed it.
    const QRect screen = this->screen()->availableGeometry();
    const int left = std::min(x() - (width() - narrow) / 2, screen.right() + 1 - width());
    move(std::max(left, screen.left()), y());
  }

 private:
  // Widens the box to its title's width; true when it was too narrow.
  bool FitTitle() {
    const int width = TitleBarWidth(windowTitle());
    if (this->width() >= width) return false;
    const int height =
        layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : this->height();
    setFixedSize(width, height);
    return true;
  }
};

// "*.sgf;*.sav" -> "*.sgf *.sav"
QString Patterns(const QString& windowsPatterns) {
  return windowsPatterns.split(';', Qt::SkipEmptyParts).join(' ');
}

}  // namespace

QString frmMain::QtFileFilter(const std::string& windowsFilter) {
  const QStringList parts = QString::fromStdString(windowsFilter).split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i].trimmed();
    // The description often repeats its patterns in brackets; Qt reads them
    // from there, so they are written once, from the pattern part.
    const qsizetype bracket = description.lastIndexOf('(');
    if (bracket > 0 && description.endsWith(')')) description = description.left(bracket).trimmed();
    filters << QStringLiteral("%1 (%2)").arg(description, Patterns(parts[i + 1].trimmed()));
  }
  return filters.join(QStringLiteral(";;"));
}

void frmMain::PlaySound(const std::string& waveName) { sound_.Play(waveName); }

MsgResult frmMain::MsgBox(const std::string& text, MsgButtons buttons, MsgIcon icon,
                          const std::string& title) {
  Sync();
  TitledMessageBox box(IconOf(icon), QString::fromStdString(title), QString::fromStdString(text),
                       QMessageBox::NoButton, this);
  box.setTextFormat(Qt::PlainText);
  const std::vector<ButtonAnswer> answers = ButtonsOf(buttons);
  for (const ButtonAnswer& a : answers) box.addButton(a.button);
  box.setDefaultButton(answers.front().button);
  box.exec();
  const auto clicked = box.standardButton(box.clickedButton());
  for (const ButtonAnswer& a : answers)
    if (a.button == clicked) return a.result;
  return answers.back().result;  // closed without a button: the way out
}

template <class Window, class... Inputs>
void frmMain::ShowModal(Inputs... inputs) {
  Sync();
  Window::ShowModal(inputs..., this);
}

void frmMain::ShowBetAmount(PublicVariables game) { ShowModal<frmBetAmount>(game); }
void frmMain::ShowNewGame(PublicVariables game) { ShowModal<frmNewGame>(game); }
void frmMain::ShowPlayerName(PublicVariables game) { ShowModal<frmPlayerName>(game); }
void frmMain::ShowGameOver(PublicVariables game, DealButton cmdDeal) {
  ShowModal<frmGameOver>(game, cmdDeal);
}
void frmMain::ShowPotBreakdown(PublicVariables game) { ShowWithHandRunning<frmPotBreakdown>(game); }
void frmMain::ShowStandings(PublicVariables game) { ShowWithHandRunning<frmRankings>(game); }
void frmMain::ShowFloor(PublicVariables game) { ShowWithHandRunning<frmCasinoFloor>(game); }

template <class Window>
void frmMain::ShowWithHandRunning(PublicVariables game) {
  WithHandBehind(true, [&] { ShowModal<Window>(game); });
}

std::optional<std::string> frmMain::FileDialog(FileDialogMode mode, const std::string& title,
                                               const std::string& filter,
                                               const std::string& initialDir) {
  Sync();
  QFileDialog dialog(this, QString::fromStdString(title), QString::fromStdString(initialDir),
                     QtFileFilter(filter));
  if (mode == FileDialogMode::Open) {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A typed name without an extension gets the first pattern's: "sgf".
    const QString first = QString::fromStdString(filter).section('|', 1, 1).section(';', 0, 0);
    if (first.startsWith("*.") && first.indexOf('*', 2) < 0) dialog.setDefaultSuffix(first.mid(2));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

void frmMain::Pause(int milliseconds) {
  Sync();
  repaint();
  // Painting and the window system go on; clicks, keys and ticks wait.
  const bool wasBusy = std::exchange(busy_, true);
  const qint64 total = static_cast<qint64>(milliseconds) + 1;
  QElapsedTimer clock;
  clock.start();
  QEventLoop loop;
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  connect(&wake, &QTimer::timeout, &loop, &QEventLoop::quit);
  for (qint64 left = total; left > 0 && !ended_; left = total - clock.elapsed()) {
    wake.start(static_cast<int>(left));
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  busy_ = wasBusy;
}

void frmMain::EndProgram() {
  ended_ = true;
  for (QTimer& timer : timers_) timer.stop();
  hide();
  // Leaves every running event loop; before the main loop has started,
  // main() sees Ended() and does not start it.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

bool frmMain::event(QEvent* e) {
  // A button's access key goes before a menu title with the same letter.
  if (e->type() == QEvent::ShortcutOverride && AccessKeyButton(static_cast<QKeyEvent*>(e))) {
    e->accept();
    return true;
  }
  return QMainWindow::event(e);
}

void frmMain::keyPressEvent(QKeyEvent* e) {
  if (QPushButton* button = AccessKeyButton(e)) {
    button->click();
    return;
  }
  QMainWindow::keyPressEvent(e);
}

bool frmMain::eventFilter(QObject* watched, QEvent* e) {
  // A menu bar worked from the keyboard holds the focus and would open the
  // menu of the letter; the button's key goes to the button all the same,
  // and the bar, losing the focus, lets go of its highlighted title.
  if (watched == menuBar() && e->type() == QEvent::KeyPress) {
    if (QPushButton* button = AccessKeyButton(static_cast<QKeyEvent*>(e))) {
      setFocus(Qt::ShortcutFocusReason);
      button->click();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

QPushButton* frmMain::AccessKeyButton(const QKeyEvent* e) const {
  if (e->modifiers() != Qt::AltModifier) return nullptr;
  const QKeySequence pressed(e->keyCombination());
  for (QPushButton* button :
       {cmdPlay_[1], cmdPlay_[2], cmdPlay_[3], cmdPlay_[4], cmdDeal_, cmdStandings_, cmdFloor_}) {
    if (button->isVisible() && button->isEnabled() &&
        QKeySequence::mnemonic(button->text()) == pressed)
      return button;
  }
  return nullptr;
}

void frmMain::closeEvent(QCloseEvent* e) {
  if (ended_) {
    e->accept();
    return;
  }
  if (busy_) {
    // Inside a pause nothing is handled: the close waits for its end.
    closeHeld_ = true;
    e->ignore();
    return;
  }
  bool cancel = false;
  RunWithHandBehind([this, &cancel] { game_.Form_Unload(cancel); });
  if (cancel && !ended_)
    e->ignore();
  else
    e->accept();
}

}  // namespace holdem
