// The menu bar of the table window.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/frmRules.h"
#include "table/frmMain.h"

namespace holdem {

namespace {

enum class Row { Menu, Item, Separator, SubMenu, EndSubMenu };

struct MenuRow {
  Row row;
  const char* name;
  const char* caption;
  const char* shortcut;
  void (Game::*click)();  // nothing: the item has no handler yet
  bool handRunsBehind = false;  // its prompts and dialogs stop no hand timer
};

// The whole bar in order; a menu runs until the next one.
const MenuRow kMenuBar[] = {
    {Row::Menu, "mnuFile", "&File", "", nullptr},
    {Row::Item, "mnuNew", "&New...", "Ctrl+N", &Game::mnuNew_Click, true},
    {Row::Item, "mnuOpen", "&Open", "Ctrl+O", &Game::mnuOpen_Click, true},
    {Row::Separator, "mnudash1", "-", "", nullptr},
    {Row::Item, "mnuSave", "&Save", "Ctrl+S", &Game::mnuSave_Click, true},
    {Row::Item, "mnuSaveAs", "Save &As", "", &Game::mnuSaveAs_Click, true},
    {Row::Separator, "mnuDash2", "-", "", nullptr},
    {Row::Item, "mnuExit", "E&xit", "", &Game::mnuExit_Click, true},
    {Row::Menu, "mnuTourney", "&Tourney", "", nullptr},
    {Row::Item, "mnuStandings", "&Standings", "", &Game::mnuStandings_Click},
    {Row::Item, "mnuFloor", "&View Floor", "", &Game::mnuFloor_Click},
    {Row::Menu, "mnuSettings", "&Settings", "", nullptr},
    {Row::Item, "mnuSound", "&Sound", "", &Game::mnuSound_Click},
    {Row::Separator, "mnuDash5", "-", "", nullptr},
    {Row::SubMenu, "mnuSpeed", "&Speed...", "", nullptr},
    {Row::Item, "mnuFastSpeed", "&Fast", "", &Game::mnuFastSpeed_Click},
    {Row::Item, "mnuMediumSpeed", "&Medium", "", &Game::mnuMediumSpeed_Click},
    {Row::Item, "mnuSlowSpeed", "&Slow", "", &Game::mnuSlowSpeed_Click},
    {Row::EndSubMenu, "", "", "", nullptr},
    {Row::Item, "mnuTips", "&Tip of the Day", "", &Game::mnuTips_Click},
    {Row::Menu, "mnuHelp", "&Help", "", nullptr},
    {Row::Item, "mnuHelpIndex", "Help", "F1", nullptr},
    {Row::Separator, "mnuDash3", "-", "", nullptr},
    {Row::Item, "mnuRules", "Hold'em &Rules", "", nullptr},
    {Row::Separator, "mnuDash4", "-", "", nullptr},
    {Row::Item, "mnuAbout", "A&bout", "", nullptr},
};

// Items whose check mark or enabled state the game sets.
struct StateRow {
  const char* name;
  MenuItemView TableView::*state;
  bool checkable;
};
const StateRow kMenuStates[] = {
    {"mnuSave", &TableView::mnuSave, false},
    {"mnuSaveAs", &TableView::mnuSaveAs, false},
    {"mnuSound", &TableView::mnuSound, true},
    {"mnuFastSpeed", &TableView::mnuFastSpeed, true},
    {"mnuMediumSpeed", &TableView::mnuMediumSpeed, true},
    {"mnuSlowSpeed", &TableView::mnuSlowSpeed, true},
    {"mnuTips", &TableView::mnuTips, true},
};

}  // namespace

void frmMain::BuildMenus() {
  QMenu* menu = nullptr;
  QMenu* outer = nullptr;  // the menu holding the open submenu
  for (const MenuRow& r : kMenuBar) {
    switch (r.row) {
      case Row::Menu:
        menu = menuBar()->addMenu(r.caption);
        menu->setObjectName(r.name);
        break;
      case Row::SubMenu:
        outer = menu;
        menu = outer->addMenu(r.caption);
        menu->setObjectName(r.name);
        break;
      case Row::EndSubMenu:
        menu = outer;
        break;
      case Row::Separator:
        menu->addSeparator()->setObjectName(r.name);
        break;
      case Row::Item: {
        QAction* item = menu->addAction(r.caption);
        item->setObjectName(r.name);
        item->setShortcut(QKeySequence(r.shortcut));
        if (!r.click) break;
        connect(item, &QAction::triggered, this, [this, c = r.click, behind = r.handRunsBehind] {
          const auto click = [this, c] { (game_.*c)(); };
          behind ? RunWithHandBehind(click) : Run(click);
        });
        break;
      }
    }
  }
  // The Help menu opens windows of its own rather than game procedures.
  const std::pair<const char*, void (frmMain::*)()> helpItems[] = {
      {"mnuHelpIndex", &frmMain::mnuHelpIndex_Click},
      {"mnuRules", &frmMain::mnuRules_Click},
      {"mnuAbout", &frmMain::mnuAbout_Click},
  };
  for (const auto& [name, click] : helpItems)
    connect(menuBar()->findChild<QAction*>(name), &QAction::triggered, this, click);
  for (const StateRow& r : kMenuStates) {
    auto* item = menuBar()->findChild<QAction*>(r.name);
    item->setCheckable(r.checkable);
    menuItems_.emplace_back(item, r.state);
  }
}

void frmMain::mnuHelpIndex_Click() { frmHelp::ShowModal(this); }

void frmMain::mnuRules_Click() { frmRules::ShowModal(this); }

void frmMain::mnuAbout_Click() { frmAbout::ShowModal(this); }

}  // namespace holdem
