/*
 * Gives dialogs a fixed frame with a title and close button, and centres windows on the main
 * window or the primary screen.
 */
#include "shell/CentreWindow.h"

#include "shell/MAIN.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

Qt::WindowFlags shell::dialogFrame(Qt::WindowFlags extra) {
  // Without the customising hint the window system frames a dialog as it likes.
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
         Qt::MSWindowsFixedSizeDialogHint | extra;
}

void shell::centreWindow(QWidget& window, bool onScreen) {
  const QRect area = (fmVaronelMain && !onScreen)
                         ? fmVaronelMain->frameGeometry()
                         : QGuiApplication::primaryScreen()->availableGeometry();
  QRect frame = window.frameGeometry();
  // The whole frame, title bar included, is centred: a 400x300 frame on a 1920x1080 area gets its
  // top-left near (760,390).
  frame.moveCenter(area.center());
  window.move(frame.topLeft());
}
