/*
 * Builds the tool bar's button pictures. toolIcon asks the desktop icon theme for the name that
 * themeNameOf gives, and falls back to drawnToolIcon. drawnToolIcon finds a drawing function
 * through drawingOf and renders it with drawnIcon. Every drawing works in a 16-unit square, and
 * drawnIcon scales the painter so the same shapes fill 16- and 32-pixel pixmaps. drawSheet is
 * shared by the copy, paste, print and modified drawings, and modifiedDocumentIcon always uses its
 * drawing without asking the theme.
 */
#include "shell/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace shell {
namespace {

constexpr QRgb kInk = 0xff3e3e3e;
constexpr QRgb kPaper = 0xffffffff;
constexpr QRgb kBoard = 0xffb07a45;
constexpr QRgb kMetal = 0xff9aa4ae;
constexpr QRgb kAccent = 0xff3969b0;
constexpr QRgb kGlass = 0xffdde8f5;
constexpr QRgb kPencil = 0xffe0a030;

// A sheet of paper with a few lines of text on it, in a 16-unit square.
void drawSheet(QPainter& p, const QRectF& sheet) {
  p.setPen(QPen(QColor(kInk), 1));
  p.setBrush(QColor(kPaper));
  p.drawRect(sheet);
  p.setPen(QPen(QColor(kAccent), 1));
  // Text lines start 3 units below the top and repeat every 2 units while they stay more than 1.5
  // units above the bottom. For the copy sheet at top 1.5 and bottom 11.5 that gives lines at y
  // 4.5, 6.5 and 8.5.
  for (qreal y = sheet.top() + 3; y < sheet.bottom() - 1.5; y += 2)
    p.drawLine(QPointF(sheet.left() + 2, y), QPointF(sheet.right() - 2, y));
}

void drawUndo(QPainter& p) {
  QPainterPath bend;
  bend.moveTo(13.5, 12.5);
  bend.cubicTo(13.5, 6, 9, 4.5, 4.5, 6.5);
  p.setPen(QPen(QColor(kAccent), 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(bend);
  // The pen is cleared so the arrow head is a filled triangle with no outline.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kAccent));
  p.drawPolygon(QPolygonF({QPointF(1.5, 7.5), QPointF(6.5, 2.5), QPointF(7.5, 9.5)}));
}

void drawCut(QPainter& p) {
  p.setPen(QPen(QColor(kMetal).darker(130), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(5.5, 10.5), QPointF(11.5, 1.5));
  p.drawLine(QPointF(10.5, 10.5), QPointF(4.5, 1.5));
  p.setPen(QPen(QColor(kInk), 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(4.5, 12.5), 2.3, 2.3);
  p.drawEllipse(QPointF(11.5, 12.5), 2.3, 2.3);
}

void drawCopy(QPainter& p) {
  drawSheet(p, QRectF(1.5, 1.5, 8, 10));
  drawSheet(p, QRectF(6.5, 4.5, 8, 10));
}

void drawPaste(QPainter& p) {
  p.setPen(QPen(QColor(kBoard).darker(140), 1));
  p.setBrush(QColor(kBoard));
  p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
  p.setBrush(QColor(kMetal));
  p.setPen(QPen(QColor(kInk), 1));
  p.drawRect(QRectF(4.5, 1.5, 4, 2.5));
  // The sheet is drawn after the board and clip so it lies on top of them.
  drawSheet(p, QRectF(6.5, 6.5, 8, 8));
}

void drawFind(QPainter& p) {
  // The handle is drawn first so the lens covers its inner end.
  p.setPen(QPen(QColor(kInk), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10.5, 10.5), QPointF(14, 14));
  p.setPen(QPen(QColor(kInk), 1.5));
  p.setBrush(QColor(kGlass));
  p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
}

void drawPrint(QPainter& p) {
  drawSheet(p, QRectF(4.5, 1.5, 7, 6));
  p.setPen(QPen(QColor(kInk), 1));
  p.setBrush(QColor(kMetal));
  p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
  p.setBrush(QColor(kPaper));
  p.drawRect(QRectF(4.5, 10.5, 7, 4));
}

void drawModified(QPainter& p) {
  drawSheet(p, QRectF(1.5, 1.5, 9, 12));
  // A pencil across the sheet's corner.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(kPencil));
  p.drawPolygon(
      QPolygonF({QPointF(7, 12), QPointF(13.5, 5.5), QPointF(15.5, 7.5), QPointF(9, 14)}));
  p.setBrush(QColor(kInk));
  p.drawPolygon(QPolygonF({QPointF(7, 12), QPointF(9, 14), QPointF(6, 15)}));
}

using Drawing = void (*)(QPainter&);

Drawing drawingOf(ToolIcon icon) {
  switch (icon) {
    case ToolIcon::Undo: return drawUndo;
    case ToolIcon::Cut: return drawCut;
    case ToolIcon::Copy: return drawCopy;
    case ToolIcon::Paste: return drawPaste;
    case ToolIcon::Find: return drawFind;
    case ToolIcon::Print: return drawPrint;
  }
  // Only a value outside the enumeration reaches this line, and it gets the undo drawing.
  return drawUndo;
}

// A drawing made in a 16-unit square, at 16 and 32 pixels.
QIcon drawnIcon(Drawing draw) {
  QIcon icon;
  for (int size : {16, 32}) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined, so the corners the drawing leaves untouched would
    // otherwise hold stray pixels.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // At 32 pixels the factor is 2, so a point at (6.5, 6.5) lands at (13, 13).
    p.scale(size / 16.0, size / 16.0);
    draw(p);
    // Painting finishes before the pixmap is handed to the icon.
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace
}  // namespace shell

const char* shell::themeNameOf(ToolIcon icon) {
  switch (icon) {
    case ToolIcon::Undo: return "edit-undo";
    case ToolIcon::Cut: return "edit-cut";
    case ToolIcon::Copy: return "edit-copy";
    case ToolIcon::Paste: return "edit-paste";
    case ToolIcon::Find: return "edit-find";
    case ToolIcon::Print: return "document-print";
  }
  return "";
}

QIcon shell::drawnToolIcon(ToolIcon icon) { return drawnIcon(drawingOf(icon)); }

QIcon shell::modifiedDocumentIcon() { return drawnIcon(drawModified); }

QIcon shell::toolIcon(ToolIcon icon) {
  // The drawn fallback is built on every call, even when the theme has the picture.
  return QIcon::fromTheme(QLatin1String(themeNameOf(icon)), drawnToolIcon(icon));
}
