#include "shell/UnFmProgress.h"

#include "shell/CentreWindow.h"
#include "shell/UnVrnConst.h"
#include "shell/UnVrnInterfaceTools.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cstdint>

namespace shell {
TfmProgress* fmProgress = nullptr;
}  // namespace shell

QString shell::progressPercent(int position, int max) {
  if (max <= 0) return QStringLiteral("0%");
  const std::int64_t percent = static_cast<std::int64_t>(position) * 100 / max;
  return QString::number(percent) + QLatin1Char('%');
}

shell::TfmProgress::TfmProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint) {
  setWindowTitle(QStringLiteral("Varonel"));
  // Only the main window keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);
  setModal(false);

  pBar = new QProgressBar;
  pBar->setTextVisible(false);
  pBar->setRange(0, max_);
  lbDocPreparing = new QLabel(QStringLiteral("Sənəd hazırlanır..."));
  lbDocPreparing->setAlignment(Qt::AlignCenter);
  lbProgress = new QLabel;
  lbProgress->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 8);
  lbProgress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  btStop = new QPushButton(QStringLiteral("Dayandır (Esc)"));
  // Esc presses the button through reject(); Enter must not.
  btStop->setAutoDefault(false);
  connect(btStop, &QPushButton::clicked, this, &TfmProgress::btStopClick);

  // The preparing label takes the place of the bar.
  auto* row = new QGridLayout(this);
  row->addWidget(pBar, 0, 0);
  row->addWidget(lbDocPreparing, 0, 0);
  row->addWidget(lbProgress, 0, 1);
  row->addWidget(btStop, 0, 2);
  row->setColumnStretch(0, 1);
  resize(420, sizeHint().height());
  setFixedSize(size());

  setRunningState(true);
  lbDocPreparing->hide();
  refreshPercent();
}

bool shell::TfmProgress::isRunningState() const { return !pBar->isHidden(); }

bool shell::TfmProgress::canStop() const { return !btStop->isHidden(); }

void shell::TfmProgress::setRunningState(bool running) { showState(running, running); }

void shell::TfmProgress::showState(bool running, bool stoppable) {
  pBar->setVisible(running);
  lbProgress->setVisible(running);
  btStop->setVisible(stoppable);
  lbDocPreparing->setVisible(!running);
}

void shell::TfmProgress::refreshPercent() { lbProgress->setText(progressPercent(position_, max_)); }

void shell::TfmProgress::Start() {
  if (VrnVar) VrnVar->StopRequested = false;
  setRunningState(true);
  position_ = 0;
  pBar->setValue(0);
  refreshPercent();
  // The windows that the translation disables drop the keys they get, and the
  // keyboard stays where it was (often the main window): Esc is heard wherever it is
  // pressed while this window shows.
  qApp->installEventFilter(this);
  show();
}

void shell::TfmProgress::SetMax(int n) {
  max_ = std::max(n, 0);
  position_ = std::min(position_, max_);
  // An empty range would turn the bar into a busy indicator.
  pBar->setRange(0, std::max(max_, 1));
  pBar->setValue(position_);
  refreshPercent();
}

void shell::TfmProgress::StepBy(int n) {
  // Steps that add up to more than the maximum stop at the maximum.
  const std::int64_t next = static_cast<std::int64_t>(position_) + n;
  position_ = static_cast<int>(std::clamp<std::int64_t>(next, 0, max_));
  pBar->setValue(position_);
  refreshPercent();
}

void shell::TfmProgress::ShowPreparing() {
  setRunningState(false);
  repaint();
}

void shell::TfmProgress::ShowClosing() {
  showState(false, canStop());
  repaint();
}

void shell::TfmProgress::btStopClick() {
  if (!canStop()) return;
  if (TranslationTarget* target = currentTranslationTarget()) target->StopTranslation();
  if (VrnVar) VrnVar->StopRequested = true;
  ShowPreparing();
}

void shell::TfmProgress::reject() { btStopClick(); }

bool shell::TfmProgress::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && isVisible() &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    // Taken in every state: a press while the document is prepared has nothing left
    // to stop and must not reach the document afterwards.
    btStopClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void shell::TfmProgress::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  QDialog::hideEvent(event);
}

void shell::TfmProgress::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  centreWindow(*this);
}
