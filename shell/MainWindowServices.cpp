#include "shell/MainWindowServices.h"

#include "shell/MAIN.h"
#include "shell/WinColor.h"

#include <QPalette>
#include <QPoint>
#include <QToolTip>

namespace shell {

int showDirectionWindow() { return -1; }

void showFindWindow(QTextEdit*, int) {}

void showAboutBox() {}

void showHintWindow(const QPoint& globalPos, int durationMs) {
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, FromWinColor(kHintColor));
  QToolTip::setPalette(palette);
  const QString text = HintDescription.isEmpty() || HintDescription == HintTitle
                           ? HintTitle
                           : HintTitle + QLatin1Char('\n') + HintDescription;
  QToolTip::showText(globalPos, text, nullptr, {}, durationMs);
}

void startVersionCheck() {}

void speakText(const QString&) {}

void stopSpeaking() {}

}  // namespace shell
