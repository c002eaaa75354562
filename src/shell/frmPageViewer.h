#pragma once
// The two-page viewer that the help and the rules windows share: a page box,
// the two page pictures it switches between, and Previous, Next and Close.
// Closing hides the viewer, so it opens again on the page it was left on.

#include <QDialog>
#include <QRect>
#include <QSize>

#include "resources/PagePictures.h"
#include "shell/HelpWindows.h"

class QLabel;
class QPushButton;

namespace holdem {

// One member of the design; positions and sizes in twips.
struct PageViewerDesign {
  const char* name;
  const char* caption;
  QSize client;
  const char* pageBox;
  QSize pageBoxSize;  // at 120, 120
  const char* holders[2];
  art::Page pages[2];
  int buttonTop;
  int previousLeft, nextLeft, closeLeft;
};

class frmPageViewer : public QDialog {
  Q_OBJECT

 public:
  frmPageViewer(const PageViewerDesign& design, QWidget* parent);

  const PageViewer& Model() const { return model_; }

 protected:
  void reject() override {}  // only Close closes the viewer

  // Shows parent's viewer of this kind modally, loading it the first time;
  // returns when it has been hidden.
  template <class Viewer>
  static void ShowModal(QWidget* parent) {
    auto* viewer = parent->findChild<Viewer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!viewer) viewer = new Viewer(parent);
    viewer->Act(&PageViewer::Show);
    viewer->exec();
  }

 private:
  void Act(void (PageViewer::*handler)());
  void Mirror();
  // The page pictures, drawn at the ratio of the screen the viewer is on.
  void DrawPages();

  PageViewer model_;
  QLabel* pageBox_;
  QLabel* holders_[2];
  art::Page pages_[2];
  QPushButton* cmdPrevious_;
  QPushButton* cmdNext_;
  QPushButton* cmdClose_;
};

}  // namespace holdem
