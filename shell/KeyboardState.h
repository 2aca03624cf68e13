// The keyboard as the document and main windows see it: which layout the editor that
// has the focus types in, and whether Num Lock, Insert and Caps Lock are on.
//
// Layouts are named as the desktop of the original platform names them ("00000409"
// English (United States), "0000042c" Azerbaijani Latin). Neither the layouts nor the
// lock states are reachable through Qt on Linux, so the default does nothing and
// reports every key off; tests install a recording one.
#pragma once

#include <QString>

#include <memory>

namespace shell {

inline constexpr const char* kLayoutEnglish = "00000409";
inline constexpr const char* kLayoutAzerbaijani = "0000042c";

class KeyboardState {
public:
  virtual ~KeyboardState();
  // Loads and activates the layout of this name; unknown names are ignored.
  virtual void activateLayout(const QString& layoutName);
  virtual bool isNumLockOn() const;
  virtual bool isInsertOn() const;
  virtual bool isCapsLockOn() const;
};

// The keyboard in use (never null) and a way to replace it; the previous one is
// returned.
KeyboardState& keyboardState();
std::unique_ptr<KeyboardState> setKeyboardState(std::unique_ptr<KeyboardState> state);

// The layout of the language typed in each editor of a document of direction `d`.
QString originalLayoutName(int d);
QString translationLayoutName(int d);

}  // namespace shell
