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
    pages_[i] = design.pages[i];
    holders_[i] = ui::MakePicture(this, design.holders[i], QPoint(0, 0), QPixmap());
    holders_[i]->hide();
  }

  const auto make = [this, &design](const char* name, const ButtonView& view, int left) {
    auto* button = new QPushButton(QString::fromStdString(view.Caption), this);
    button->setObjectName(name);
    button->setFont(fonts::Make("MS Sans Serif", 8.25));
    button->setAutoDefault(false);
    button->setGeometry(Px(left, design.buttonTop, 855, 375));
    return button;
  };
  cmdPrevious_ = make("cmdPrevious", model_.cmdPrevious, design.previousLeft);
  cmdNext_ = make("cmdNext", model_.cmdNext, design.nextLeft);
  cmdClose_ = make("cmdClose", model_.cmdClose, design.closeLeft);
  connect(cmdPrevious_, &QPushButton::clicked, this,
          [this] { Act(&PageViewer::cmdPrevious_Click); });
  connect(cmdNext_, &QPushButton::clicked, this, [this] { Act(&PageViewer::cmdNext_Click); });
  connect(cmdClose_, &QPushButton::clicked, this, [this] { Act(&PageViewer::cmdClose_Click); });

  DrawPages();
  Mirror();
  OnScreenChange(this, [this] {
    DrawPages();
    Mirror();
  });
  CentreOnScreen(this);
}

void frmPageViewer::DrawPages() {
  for (int i = 0; i < 2; ++i) {
    holders_[i]->setPixmap(art::PagePicture(pages_[i], devicePixelRatioF()));
    holders_[i]->setGeometry(0, 0, 2, 2);  // small and hidden: they only hold the pages
  }
}

void frmPageViewer::Act(void (PageViewer::*handler)()) {
  (model_.*handler)();
  Mirror();
}

void frmPageViewer::Mirror() {
  pageBox_->setPixmap(holders_[model_.Page - 1]->pixmap());
  cmdPrevious_->setEnabled(model_.cmdPrevious.Enabled);
  cmdNext_->setEnabled(model_.cmdNext.Enabled);
  cmdClose_->setEnabled(model_.cmdClose.Enabled);
  if (!model_.Visible) hide();
}

}  // namespace holdem
