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

KeyboardState::~KeyboardState() = default;
void KeyboardState::activateLayout(const QString&) {}
bool KeyboardState::isNumLockOn() const { return false; }
bool KeyboardState::isInsertOn() const { return false; }
bool KeyboardState::isCapsLockOn() const { return false; }

KeyboardState& keyboardState() { return *current(); }

std::unique_ptr<KeyboardState> setKeyboardState(std::unique_ptr<KeyboardState> state) {
  if (!state) state = std::make_unique<KeyboardState>();
  return std::exchange(current(), std::move(state));
}

QString originalLayoutName(int d) {
  return d == kDirectionEnAz ? kLayoutEnglish : kLayoutAzerbaijani;
}

QString translationLayoutName(int d) {
  return d == kDirectionAzEn ? kLayoutEnglish : kLayoutAzerbaijani;
}

}  // namespace shell
