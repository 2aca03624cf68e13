#include "shell/CentreWindow.h"

#include "shell/MAIN.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

Qt::WindowFlags shell::dialogFrame(Qt::WindowFlags extra) {
  // Without the customising hint the window system frames a dialog as it likes.
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
         Qt::MSWindowsFixedSizeDialogHint | extra;
}

void shell::centreWindow(QWidget& window, bool onScreen) {
  // A window over the main window belongs to it: the window system keeps it above
  // the main window and frames it as the main window's dialog.
  if (fmVaronelMain && &window != fmVaronelMain && !onScreen && fmVaronelMain->windowHandle() &&
      window.isWindow()) {
    window.winId();
    if (QWindow* own = window.windowHandle()) own->setTransientParent(fmVaronelMain->windowHandle());
  }
  const QRect area = (fmVaronelMain && !onScreen)
                         ? fmVaronelMain->frameGeometry()
                         : QGuiApplication::primaryScreen()->availableGeometry();
  QRect frame = window.frameGeometry();
  frame.moveCenter(area.center());
  window.move(frame.topLeft());
}
