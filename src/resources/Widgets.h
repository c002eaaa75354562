#pragma once
// Small pieces the windows share: a label that acts as a button, as the
// bracketed "[CLOSE]" labels of the borderless windows do, window set-up,
// and centring a window on the one that opened it or on the screen.

#include <QLabel>
#include <functional>

namespace holdem {

class ClickLabel : public QLabel {
 public:
  ClickLabel(const QString& text, QWidget* parent, std::function<void()> onClick);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  std::function<void()> onClick_;
};

// A window of a fixed client size on a plain background: the borderless
// windows, and a few with a title bar.
void MakeBorderlessWindow(QWidget* window, const char* name, int width, int height,
                          const QColor& background);
// The borderless grey windows: a fixed client size on dark grey, RGB (64, 64, 64).
void MakeGreyWindow(QWidget* window, const char* name, int width, int height);

// A window without a title bar that has a fixed border, drawn as a dialog's
// frame: it returns the client area of the given size inside the border, on
// which the window's controls stand at their design positions.
inline constexpr int kFixedBorder = 3;
QWidget* MakeFixedBorderWindow(QWidget* window, const char* name, int width, int height,
                               const QColor& background);

// The width a titled window needs for the window manager to show its title
// whole: the title in the title bar's bold font, and room for the frame's
// icon, its minimise, maximise and close buttons and the margins around them.
inline constexpr int kTitleBarAllowance = 112;
int TitleBarWidth(const QString& title);

// Calls redraw each time widget moves to a screen of another scale, where its
// pictures are drawn again at the new device pixel ratio.
void OnScreenChange(QWidget* widget, std::function<void()> redraw);

// Places the dialog's frame at the centre of parent's frame; nothing without
// parent.
void CentreOnParent(QWidget* dialog, QWidget* parent);
// Moves a top-level window to the middle of the screen its owner is on.
void CentreOnScreen(QWidget* window);

// Shows text in label, cut at its end with "…" where it is wider than width,
// so that a long name keeps its beginning. A head and tail around it are
// shown whole, and the three together take no more than width.
void SetElidedText(QLabel* label, const QString& text, int width, const QString& head = {},
                   const QString& tail = {});

// A label of the borderless grey windows: plain text (names are typed by
// players), transparent, at (x, y), sized to its text.
QLabel* PlaceLabel(QLabel* label, const char* name, const QFont& font, const QColor& color, int x,
                   int y);

}  // namespace holdem
