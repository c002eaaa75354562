#pragma once
// The help and rules viewers and the about box without their windows. A
// viewer switches between its two pages with Previous and Next; Close hides
// it without resetting it, so it opens again on the page it was left on. The
// about box has no state but whether it is shown.

#include "table/View.h"

namespace holdem {

class PageViewer {
 public:
  int Page = 1;  // the page the page box shows: 1 or 2
  ButtonView cmdPrevious{"&Previous", true, false};
  ButtonView cmdNext{"&Next", true, true};
  ButtonView cmdClose{"&Close", true, true};
  bool Visible = false;

  // The menu item shows the viewer as it was left.
  void Show() { Visible = true; }
  void cmdNext_Click();
  void cmdPrevious_Click();
  void cmdClose_Click() { Visible = false; }
};

class AboutBox {
 public:
  bool Visible = false;

  void Show() { Visible = true; }
  // "[CLOSE]": hides the box.
  void lblOK_Click() { Visible = false; }
};

}  // namespace holdem
