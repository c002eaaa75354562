#pragma once
// The casino floor: every table of the field, room by room.

#include <QDialog>
#include <array>

#include "tournament/Floor.h"

class QLabel;

namespace holdem {

class FloorShape;
class ClickLabel;

class frmCasinoFloor : public QDialog {
 public:
  // Loads the window: reads the standings file and draws room 1.
  frmCasinoFloor(PublicVariables game, QWidget* parent);
  // Shows the window modally over parent; returns when it has closed. A file
  // that cannot be read shows the message instead, and no window.
  static void ShowModal(PublicVariables game, QWidget* parent);

  bool Loaded() const { return loaded_; }
  const Floor& Model() const { return model_; }

 protected:
  void reject() override {}  // only "[CLOSE]" closes the window

 private:
  void Mirror();
  void MirrorSeatData();
  template <class Handler>
  void Act(Handler handler);

  Floor model_;
  bool loaded_ = false;
  QWidget* client_;
  std::array<FloorShape*, kTablesPerRoom + 1> sTable_{};
  std::array<QLabel*, kTablesPerRoom + 1> lblTable_{};
  std::array<FloorShape*, kSlotsPerRoom + 1> sSeat_{};
  std::array<QLabel*, 5> Legend_{};
  QLabel* lblPlayers_;
  QLabel* lblRoom_;
  QLabel* lblSeatData_;
  ClickLabel* lblPrevious_;
  ClickLabel* lblNext_;
  ClickLabel* lblClose_;
};

}  // namespace holdem
