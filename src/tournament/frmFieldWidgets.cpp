#include "tournament/frmFieldWidgets.h"

namespace holdem {

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, colour);
  label->setPalette(pal);
}

void ShowLabel(QLabel* label, const LabelView& view) {
  label->setText(QString::fromStdString(view.Caption));
  label->setVisible(view.Visible);
}

void ShowElidedLabel(QLabel* label, const LabelView& view) {
  SetElidedText(label, QString::fromStdString(view.Caption), label->width());
  label->setVisible(view.Visible);
}

ClickLabel* MakeBracketLabel(QWidget* parent, const char* name, const QString& text, int x, int y,
                             const QFont& font, const QColor& colour, const QColor& background,
                             std::function<void()> onClick) {
  auto* label = new ClickLabel(text, parent, std::move(onClick));
  label->setObjectName(name);
  label->setFont(font);
  const auto dim = [](int c, int b) { return b + (c - b) / 3; };
  QPalette pal = label->palette();
  pal.setColor(QPalette::Active, QPalette::WindowText, colour);
  pal.setColor(QPalette::Inactive, QPalette::WindowText, colour);
  pal.setColor(QPalette::Disabled, QPalette::WindowText,
               QColor(dim(colour.red(), background.red()), dim(colour.green(), background.green()),
                      dim(colour.blue(), background.blue())));
  label->setPalette(pal);
  label->move(x, y);
  label->adjustSize();
  return label;
}

}  // namespace holdem
