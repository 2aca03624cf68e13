#include "shell/KeyboardState.h"

#include "shell/Directions.h"

#include <utility>

namespace shell {
namespace {
std::unique_ptr<KeyboardState>& current() {
  static std::unique_ptr<KeyboardState> state = std::make_unique<KeyboardState>();
  return state;
}
}  // namespace
}  // namespace shell

shell::KeyboardState::~KeyboardState() = default;
void shell::KeyboardState::activateLayout(const QString&) {}
bool shell::KeyboardState::isNumLockOn() const { return false; }
bool shell::KeyboardState::isInsertOn() const { return false; }
bool shell::KeyboardState::isCapsLockOn() const { return false; }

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
