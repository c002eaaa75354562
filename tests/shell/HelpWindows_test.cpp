#include "shell/HelpWindows.h"

#include <gtest/gtest.h>

namespace holdem {
namespace {

// The page shown and whether Previous and Next take clicks.
struct State {
  int page;
  bool previous, next;
  bool operator==(const State&) const = default;
};
State Of(const PageViewer& v) { return {v.Page, v.cmdPrevious.Enabled, v.cmdNext.Enabled}; }

TEST(PageViewer, NextAndPreviousSwitchPagesAndButtons) {
  PageViewer viewer;
  EXPECT_EQ(Of(viewer), (State{1, false, true}));
  EXPECT_EQ(viewer.cmdPrevious.Caption, "&Previous");
  EXPECT_EQ(viewer.cmdNext.Caption, "&Next");
  EXPECT_EQ(viewer.cmdClose.Caption, "&Close");
  viewer.cmdNext_Click();
  EXPECT_EQ(Of(viewer), (State{2, true, false}));
  viewer.cmdPrevious_Click();
  EXPECT_EQ(Of(viewer), (State{1, false, true}));
}

TEST(PageViewer, CloseHidesItAndItOpensAgainWhereItWasLeft) {
  PageViewer viewer;
  viewer.Show();
  EXPECT_TRUE(viewer.Visible);
  viewer.cmdNext_Click();
  viewer.cmdClose_Click();
  EXPECT_FALSE(viewer.Visible);
  viewer.Show();
  EXPECT_TRUE(viewer.Visible);
  EXPECT_EQ(Of(viewer), (State{2, true, false}));
  viewer.cmdClose_Click();
  EXPECT_EQ(Of(viewer), (State{2, true, false}));
}

TEST(AboutBox, CloseHidesItAndItShowsAgainUnchanged) {
  AboutBox about;
  about.Show();
  EXPECT_TRUE(about.Visible);
  about.lblOK_Click();
  EXPECT_FALSE(about.Visible);
  about.Show();
  EXPECT_TRUE(about.Visible);
}

}  // namespace
}  // namespace holdem
