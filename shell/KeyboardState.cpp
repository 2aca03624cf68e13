#include "shell/KeyboardState.h"

#include "shell/Directions.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextEdit>

#include <utility>

// The X11 headers come last: their macros (None, Bool, Status...) clash with Qt's.
#if defined(VARONEL_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#define VARONEL_READS_X11_LOCKS 1
#endif

namespace shell {
namespace {
std::unique_ptr<KeyboardState>& current() {
  static std::unique_ptr<KeyboardState> state = std::make_unique<KeyboardState>();
  return state;
}

#ifdef VARONEL_READS_X11_LOCKS
// The X display of the program, when it runs on one.
Display* xDisplay() {
  if (!qGuiApp) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

// The state of the keyboard indicator of this name ("Num Lock", "Caps Lock"); off
// when the server has no such indicator or the keyboard extension is missing.
bool indicatorOn(Display* display, const char* name) {
  // The name's atom is asked for once; a server without it keeps it unknown.
  static Display* asked = nullptr;
  static Atom numLock = 0, capsLock = 0;
  if (asked != display) {
    asked = display;
    numLock = XInternAtom(display, "Num Lock", True);
    capsLock = XInternAtom(display, "Caps Lock", True);
  }
  const Atom atom = name[0] == 'N' ? numLock : capsLock;
  if (atom == 0) return false;
  Bool on = False;
  if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
  return on == True;
}
#endif

bool lockOn(const char* name) {
#ifdef VARONEL_READS_X11_LOCKS
  if (Display* display = xDisplay()) return indicatorOn(display, name);
#else
  (void)name;
#endif
  return false;
}
}  // namespace
}  // namespace shell

shell::KeyboardState::~KeyboardState() = default;
void shell::KeyboardState::activateLayout(const QString&) {}
bool shell::KeyboardState::isNumLockOn() const { return lockOn("Num Lock"); }
bool shell::KeyboardState::isInsertOn(const QTextEdit* editor) const {
  return editor && editor->overwriteMode();
}
bool shell::KeyboardState::isCapsLockOn() const { return lockOn("Caps Lock"); }

bool shell::switchTypingOver(QTextEdit* editor, const QKeyEvent* event) {
  if (!editor || event->key() != Qt::Key_Insert || event->modifiers() != Qt::NoModifier) return false;
  editor->setOverwriteMode(!editor->overwriteMode());
  return true;
}

shell::KeyboardState& shell::keyboardState() { return *current(); }

std::unique_ptr<shell::KeyboardState> shell::setKeyboardState(
    std::unique_ptr<KeyboardState> state) {
  if (!state) state = std::make_unique<KeyboardState>();
  return std::exchange(current(), std::move(state));
}

QString shell::originalLayoutName(int d) {
  return QLatin1String(d == kDirectionEnAz ? kLayoutEnglish : kLayoutAzerbaijani);
}

QString shell::translationLayoutName(int d) {
  return QLatin1String(d == kDirectionAzEn ? kLayoutEnglish : kLayoutAzerbaijani);
}
