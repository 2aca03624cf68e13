/*
 * Builds the busy window shown while tables load: a picture of three stacked discs beside a bold
 * label. It is a tool window with a fixed width of 220 and the height its layout asks for, and it
 * is centred each time it is shown.
 */
#include "shell/UnFmDBLoadProgress.h"

#include "shell/CentreWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace shell {
TfmDBLoadProgress* fmDBLoadProgress = nullptr;

namespace {

// Three stacked discs: the tables being read.
QPixmap tablesPicture() {
  QPixmap pixmap(40, 40);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x67, 0x8D, 0xAD), 1.5));
  // The discs are drawn from the bottom one up, so each upper disc covers the one below it; the
  // top disc (i == 0) gets the lighter fill.
  for (int i = 2; i >= 0; --i) {
    p.setBrush(i == 0 ? QColor(0xC6, 0xD3, 0xEF) : QColor(0x9E, 0xB5, 0xE4));
    p.drawEllipse(QRectF(4, 6 + i * 10, 32, 12));
  }
  return pixmap;
}

}  // namespace
}  // namespace shell

shell::TfmDBLoadProgress::TfmDBLoadProgress(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Varonel"));
  // Only the main window keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  imgPicture = new QLabel;
  imgPicture->setPixmap(tablesPicture());
  lbLoading = new QLabel(QStringLiteral("yüklənir..."));
  QFont bold = lbLoading->font();
  bold.setBold(true);
  lbLoading->setFont(bold);
  auto* row = new QHBoxLayout(this);
  row->addWidget(imgPicture);
  row->addWidget(lbLoading, 1);
  setFixedSize(220, sizeHint().height());
}

void shell::TfmDBLoadProgress::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  centreWindow(*this, true);
}
