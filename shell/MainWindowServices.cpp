#include "shell/MainWindowServices.h"

#include "shell/MAIN.h"
#include "shell/WinColor.h"

#include <QPalette>
#include <QPoint>
#include <QToolTip>

int shell::showDirectionWindow() { return -1; }

void shell::showFindWindow(QTextEdit*, int) {}

void shell::showAboutBox() {}

void shell::showHintWindow(const QPoint& globalPos, int durationMs) {
  QPalette palette = QToolTip::palette();
  palette.setColor(QPalette::ToolTipBase, fromWinColor(kHintColor));
  QToolTip::setPalette(palette);
  const QString text = HintDescription.isEmpty() || HintDescription == HintTitle
                           ? HintTitle
                           : HintTitle + QLatin1Char('\n') + HintDescription;
  QToolTip::showText(globalPos, text, nullptr, {}, durationMs);
}

void shell::startVersionCheck() {}

void shell::speakText(const QString&) {}

void shell::stopSpeaking() {}
