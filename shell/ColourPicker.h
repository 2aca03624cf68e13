// The colour drop-down button of the main window's tools: a row of colours and the
// custom-colour entry "Palitra"; system colours are not offered.
#pragma once

#include <QColor>
#include <QToolButton>

namespace shell {

class ColourPicker : public QToolButton {
  Q_OBJECT
public:
  explicit ColourPicker(QWidget* parent = nullptr);

  QColor colour() const { return colour_; }
  // Shows the colour without announcing it.
  void setColour(const QColor& colour);

signals:
  // The user picked a colour.
  void colourPicked(const QColor& colour);

private:
  void pick(const QColor& colour);
  void refreshIcon();

  QColor colour_ = Qt::black;
};

}  // namespace shell
