/*
 * Paints the start-up splash window by hand: a fixed 389 by 226 white frameless window. A coloured
 * band across the top carries a host name, followed by the program logo, the version text and a
 * description, all framed in the band's colour. Everything is drawn in paintEvent at fixed pixel
 * positions and fonts, and showEvent centres the window.
 */
#include "shell/UnFmSplash.h"

#include "shell/CentreWindow.h"
#include "shell/UnVrnConst.h"
#include "shell/WinColor.h"
#include "shell/unFmRecommendations.h"

#include <QPainter>
#include <QUrl>

namespace shell {
TfmSplash* fmSplash = nullptr;

namespace {

constexpr unsigned kFrameColour = 0xAD8D67;
constexpr int kBandHeight = 24;

// Pixel sizes keep the text in step with the fixed pixel layout, whatever the screen's DPI
// setting.
QFont pixelFont(const QString& family, int pixels, bool bold = false) {
  QFont f(family);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

}  // namespace
}  // namespace shell

shell::TfmSplash::TfmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setFixedSize(389, 226);
  // Only the main window keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

void shell::TfmSplash::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor frame = fromWinColor(kFrameColour);
  const QRect all = rect();

  // Band across the top with the maker's address.
  p.fillRect(QRect(0, 0, all.width(), kBandHeight), frame);
  p.setPen(Qt::white);
  p.setFont(pixelFont(QStringLiteral("Tahoma"), 12));
  // Only the host part of the site URL is shown, right-aligned 10 pixels from the edge and centred
  // vertically in the 24-pixel band.
  p.drawText(QRect(0, 0, all.width() - 10, kBandHeight), Qt::AlignRight | Qt::AlignVCenter,
             QUrl(QString::fromLatin1(TVrnConst::kMakerSite)).host());

  p.drawPixmap(20, kBandHeight + 16, programLogo(72));

  // "versiya 2.2 beta"
  p.setPen(fromWinColor(0x8B8B8B));
  p.setFont(pixelFont(QStringLiteral("Verdana"), 13));
  // Text drawn at a point sits on that point's baseline: "versiya" is on y 64, and the number and
  // "beta" share the lower baseline at y 100.
  p.drawText(QPoint(120, kBandHeight + 40), QStringLiteral("versiya"));
  p.setPen(fromWinColor(0xA0AC3C));
  p.setFont(pixelFont(QStringLiteral("Verdana"), 29, true));
  p.drawText(QPoint(120, kBandHeight + 76), QStringLiteral("2.2"));
  p.setPen(fromWinColor(0x8B8B8B));
  p.setFont(pixelFont(QStringLiteral("Verdana"), 13));
  p.drawText(QPoint(180, kBandHeight + 76), QStringLiteral("beta"));

  p.setPen(QColor(0x40, 0x40, 0x40));
  p.setFont(pixelFont(QStringLiteral("Tahoma"), 12));
  p.drawText(QRect(20, 130, all.width() - 40, 80), Qt::AlignCenter | Qt::TextWordWrap,
             QStringLiteral("Mətnlərin Azərbaycan-İngilis, İngilis-Azərbaycan və "
                            "Türk-Azərbaycan istiqamətləri üzrə avtomatik tərcüməsi sistemi"));

  p.setPen(QPen(frame, 1));
  p.setBrush(Qt::NoBrush);
  // The rectangle is shrunk by one pixel at the right and bottom because a 1-pixel outline of
  // rect() would fall just outside the widget there.
  p.drawRect(all.adjusted(0, 0, -1, -1));
}

void shell::TfmSplash::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  centreWindow(*this, true);
}
