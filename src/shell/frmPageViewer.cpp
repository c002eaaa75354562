#include "shell/frmPageViewer.h"

#include <QLabel>
#include <QPushButton>

#include "resources/Fonts.h"
#include "resources/Widgets.h"
#include "shell/frmControls.h"

namespace holdem {

using ui::Px;

frmPageViewer::frmPageViewer(const PageViewerDesign& design, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  const QSize client = Px(0, 0, design.client.width(), design.client.height()).size();
  MakeBorderlessWindow(this, design.name, client.width(), client.height(), Qt::white);
  setWindowTitle(design.caption);

  pageBox_ = new QLabel(this);
  pageBox_->setObjectName(design.pageBox);
  pageBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pageBox_->setGeometry(Px(120, 120, design.pageBoxSize.width(), design.pageBoxSize.height()));
  for (int i = 0; i < 2; ++i) {
    holders_[i] = ui::MakePicture(this, design.holders[i], QPoint(0, 0),
                                  art::PagePicture(design.pages[i], devicePixelRatioF()));
    holders_[i]->setGeometry(0, 0, 2, 2);
    holders_[i]->hide();
  }

  const auto make = [this, &design](const char* name, const char* text, int left) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setFont(fonts::Make("MS Sans Serif", 8.25));
    button->setAutoDefault(false);
    button->setGeometry(Px(left, design.buttonTop, 855, 375));
    return button;
  };
  cmdPrevious_ = make("cmdPrevious", "&Previous", design.previousLeft);
  cmdNext_ = make("cmdNext", "&Next", design.nextLeft);
  QPushButton* close = make("cmdClose", "&Close", design.closeLeft);
  connect(cmdPrevious_, &QPushButton::clicked, this, &frmPageViewer::cmdPrevious_Click);
  connect(cmdNext_, &QPushButton::clicked, this, &frmPageViewer::cmdNext_Click);
  connect(close, &QPushButton::clicked, this, &frmPageViewer::cmdClose_Click);

  ShowPage(0);
  cmdPrevious_->setEnabled(false);
  CentreOnScreen(this);
}

void frmPageViewer::cmdNext_Click() {
  cmdPrevious_->setEnabled(true);
  cmdNext_->setEnabled(false);
  ShowPage(1);
}

void frmPageViewer::cmdPrevious_Click() {
  cmdPrevious_->setEnabled(false);
  cmdNext_->setEnabled(true);
  ShowPage(0);
}

void frmPageViewer::ShowPage(int page) { pageBox_->setPixmap(holders_[page]->pixmap()); }

}  // namespace holdem
