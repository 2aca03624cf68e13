#include "shell/CentreWindow.h"

#include "shell/MAIN.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void shell::centreWindow(QWidget& window, bool onScreen) {
  const QRect area = (fmVaronelMain && !onScreen)
                         ? fmVaronelMain->frameGeometry()
                         : QGuiApplication::primaryScreen()->availableGeometry();
  QRect frame = window.frameGeometry();
  frame.moveCenter(area.center());
  window.move(frame.topLeft());
}
