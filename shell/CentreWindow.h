// Where the small windows stand when they are shown: centred on the main window, or
// on the screen's work area.
#pragma once

class QWidget;

namespace shell {

// Centres a window on the main window, or on the screen's work area when `onScreen`
// is set or there is no main window yet.
void centreWindow(QWidget& window, bool onScreen = false);

}  // namespace shell
