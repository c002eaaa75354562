#pragma once
// Pieces the standings and floor windows share: a frameless window of fixed
// size centred over the table window, labels that act as buttons, and the
// engine's colours in Qt.

#include <QDialog>
#include <QLabel>
#include <functional>

#include "table/View.h"
#include "tournament/Rgb.h"

namespace holdem {

inline QColor ToQColor(Rgb c) { return QColor(c.R, c.G, c.B); }

// A label's caption colour.
void SetTextColour(QLabel* label, QColor colour);
// A label as the engine's view of it: caption and visibility.
void ShowLabel(QLabel* label, const LabelView& view);

// A dialog without title bar or control box, of a fixed client size, filled
// with its background colour and edged with a thin line so that it stands
// out from whatever lies behind it. Escape does not close it: only its own
// "[CLOSE]" does.
class SecondaryWindow : public QDialog {
 public:
  SecondaryWindow(QWidget* parent, const char* name, QSize size, QColor background, QColor edge);

  // Shows the window modally, centred over parent; returns when it has closed.
  void ExecCentredOver(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void reject() override {}
  // Draws what lies under the controls; the edge is drawn after it.
  virtual void PaintBackground(QPainter&) {}

 private:
  QColor edge_;
};

// A caption in square brackets that acts as a button: a left click released
// over it runs onClick. A disabled one takes no clicks and looks dimmed.
class BracketLabel : public QLabel {
 public:
  BracketLabel(const QString& text, QColor colour, QColor background, QWidget* parent);
  std::function<void()> onClick;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
};

}  // namespace holdem
