/*
 * Builds a split tool button whose menu lists sixteen fixed swatches and a colour-dialog entry.
 * Choosing any of them, or clicking the button's face, stores the colour, redraws the 16-pixel
 * icon and emits colourPicked. setColour alone updates the stored colour and icon without
 * emitting.
 */
#include "shell/ColourPicker.h"

#include <QColorDialog>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

namespace shell {
namespace {

// The colours of the drop-down, in rows of four.
constexpr QRgb kColours[] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                             0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                             0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

QIcon swatch(const QColor& colour, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(colour);
  QPainter painter(&pixmap);
  painter.setPen(Qt::gray);
  // The border sits on the last pixel row and column (size - 1), so it stays inside the pixmap and
  // keeps white visible.
  painter.drawRect(0, 0, size - 1, size - 1);
  return QIcon(pixmap);
}

}  // namespace
}  // namespace shell

shell::ColourPicker::ColourPicker(QWidget* parent) : QToolButton(parent) {
  setPopupMode(QToolButton::MenuButtonPopup);
  auto* menu = new QMenu(this);
  for (QRgb rgb : kColours) {
    const QColor colour = QColor::fromRgb(rgb);
    menu->addAction(swatch(colour, 14), colour.name(), this, [this, colour] { pick(colour); });
  }
  menu->addSeparator();
  menu->addAction(QStringLiteral("Palitra"), this, [this] {
    const QColor chosen = QColorDialog::getColor(colour_, this);
    // An invalid colour is what a cancelled dialog returns, so nothing changes then.
    if (chosen.isValid()) pick(chosen);
  });
  setMenu(menu);
  // Clicking the face re-picks the current colour, so it is announced again.
  connect(this, &QToolButton::clicked, this, [this] { pick(colour_); });
  refreshIcon();
}

void shell::ColourPicker::setColour(const QColor& colour) {
  colour_ = colour;
  refreshIcon();
}

void shell::ColourPicker::pick(const QColor& colour) {
  setColour(colour);
  emit colourPicked(colour);
}

void shell::ColourPicker::refreshIcon() { setIcon(swatch(colour_, 16)); }
