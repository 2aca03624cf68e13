/*
 * Shows a frameless tool-tip window with a bold title over a description. activateHint stores the
 * texts, sizes the window through CalcHintRect, places it below the point and starts a single-shot
 * timer. The hint hides when that timer fires, when the owner reports Leave, or when any mouse
 * press, key press or wheel event passes the application-wide filter. hideEvent stops the timer
 * and removes that filter, so the filter is installed only while a hint is up. Paint uses the same
 * 5-pixel inset that CalcHintRect counts twice as its 10.
 */
#include "shell/UnVrnHintWindow.h"

#include "shell/WinColor.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>

QColor shell::hintTextColor() { return fromWinColor(0x5F2D12); }

shell::TVrnHintWindow::TVrnHintWindow(QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint) {
  // Closing the hint must not count as closing the application's last window.
  setAttribute(Qt::WA_QuitOnClose, false);
  // Showing the hint leaves the focus with the window under the pointer.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Needed so the Window colour set in activateHint actually fills the background.
  setAutoFillBackground(true);
  hideTimer_.setSingleShot(true);
  connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

QFont shell::TVrnHintWindow::boldFont() const {
  QFont bold = font();
  bold.setBold(true);
  return bold;
}

QRect shell::TVrnHintWindow::CalcHintRect(const QString& title, const QString& description) const {
  const QFontMetrics normal(font());
  const QFontMetrics bold(boldFont());
  // Example: a title 80 px wide in bold and a description 120 px wide give a rectangle 130 px
  // wide.
  const int width = std::max(bold.horizontalAdvance(title), normal.horizontalAdvance(description));
  const int height = normal.height() + normal.height();
  return QRect(0, 0, width + 10, height + 10);
}

void shell::TVrnHintWindow::activateHint(const QPoint& globalPos, const QString& title,
                                  const QString& description, const QColor& colour,
                                  int durationMs, QWidget* owner) {
  title_ = title;
  description_ = description;
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
  QRect frame = CalcHintRect(title, description);
  // Below the mouse pointer, as hints go; kept on the screen it is on.
  frame.moveTopLeft(globalPos + QPoint(0, 20));
  if (const QScreen* screen = QGuiApplication::screenAt(globalPos)) {
    const QRect area = screen->availableGeometry();
    if (frame.right() > area.right()) frame.moveRight(area.right());
    // Past the bottom, the hint flips above the pointer, its bottom 4 px above it, rather than
    // being clamped to the screen edge.
    if (frame.bottom() > area.bottom()) frame.moveBottom(globalPos.y() - 4);
    if (frame.left() < area.left()) frame.moveLeft(area.left());
  }
  setGeometry(frame);
  // Only the current owner is filtered for Leave; the QPointer reads as null once the owner is
  // destroyed.
  if (owner_ != owner) {
    if (owner_) owner_->removeEventFilter(this);
    owner_ = owner;
    if (owner_) owner_->installEventFilter(this);
  }
  // The application-wide filter sees presses in any window; hideEvent removes it again.
  qApp->installEventFilter(this);
  show();
  raise();
  update();
  // Restarting the timer gives a hint shown again its full duration.
  hideTimer_.start(durationMs);
}

bool shell::TVrnHintWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Leave:
      if (watched == owner_) hide();
      break;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
      hide();
      break;
    default:
      break;
  }
  // Returns the base result, so the press or key still reaches its target after hiding the hint.
  return QWidget::eventFilter(watched, event);
}

void shell::TVrnHintWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  hideTimer_.stop();
  qApp->removeEventFilter(this);
}

void shell::TVrnHintWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter);
}

void shell::TVrnHintWindow::Paint(QPainter& painter) {
  painter.setPen(hintTextColor());
  const QFont bold = boldFont();
  const QFontMetrics boldMetrics(bold);
  painter.setFont(bold);
  // The baseline is one ascent below the top inset; the description's baseline sits one bold line
  // height lower.
  painter.drawText(QPoint(5, 5 + boldMetrics.ascent()), title_);
  painter.setFont(font());
  painter.drawText(QPoint(5, 5 + boldMetrics.height() + QFontMetrics(font()).ascent()),
                   description_);
}

