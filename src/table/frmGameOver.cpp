#include "table/frmGameOver.h"

#include <QLabel>

#include "resources/Fonts.h"
#include "resources/Widgets.h"
#include "table/HandEnd.h"

namespace holdem {

namespace {
const QColor kLightGrey(224, 224, 224);
constexpr int kFinishedCentre = 32 + 236 / 2;  // the centre of the place line's design box
}  // namespace

frmGameOver::frmGameOver(PublicVariables game, DealButton cmdDeal, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), cmdDeal_(cmdDeal) {
  MakeGreyWindow(this, "frmGameOver", 312, 133);

  auto* title = PlaceLabel(new QLabel("Game Over", this), "Label1",
                           fonts::Make("Arial", 27.75, true, true), Qt::red, 8, 24);
  title->setAlignment(Qt::AlignCenter);
  title->setFixedSize(281, 41);

  // Form_Load: the place, centred where the design put it.
  const QString finished = QString::fromStdString(FinishedCaption(game.GetP1Finish()));
  auto* lblFinished = PlaceLabel(new QLabel(finished, this), "lblFinished",
                                 fonts::Make("Arial", 12, true), kLightGrey, 32, 72);
  lblFinished->setAlignment(Qt::AlignCenter);
  lblFinished->move(kFinishedCentre - lblFinished->width() / 2, 72);

  PlaceLabel(new ClickLabel("[CLOSE]", this, [this] { lblClose_Click(); }), "lblClose",
             fonts::Make("MS Sans Serif", 8.25), kLightGrey, 264, 112);
}

void frmGameOver::lblClose_Click() {
  cmdDeal_.Hide();
  accept();
}

void frmGameOver::ShowModal(PublicVariables game, DealButton cmdDeal, QWidget* parent) {
  frmGameOver dialog(game, cmdDeal, parent);
  CentreOnParent(&dialog, parent);
  dialog.exec();
}

}  // namespace holdem
