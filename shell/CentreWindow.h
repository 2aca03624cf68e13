// Where the small windows stand when they are shown (centred on the main window, or
// on the screen's work area), and the frame they are shown in.
#pragma once

#include <Qt>

class QWidget;

namespace shell {

// The frame of a dialog: a title and the close button, with `extra` (stay on top,
// maximise); never the buttons that minimise or maximise a main window.
Qt::WindowFlags dialogFrame(Qt::WindowFlags extra = {});

// Centres a window on the main window, or on the screen's work area when `onScreen`
// is set or there is no main window yet.
void centreWindow(QWidget& window, bool onScreen = false);

}  // namespace shell
