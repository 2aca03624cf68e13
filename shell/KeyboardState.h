// The keyboard as the document and main windows see it: which layout the editor that
// has the focus types in, and whether Num Lock, Insert and Caps Lock are on.
//
// Layouts are named as the desktop of the original platform names them ("00000409"
// English (United States), "0000042c" Azerbaijani Latin); they are not reachable
// through Qt on Linux, so the default does nothing with them. Num Lock and Caps Lock
// are read from the X server's keyboard indicators (off on any other display, such
// as the offscreen one); Insert is the editor's own mode, typing over or not, which
// the Insert key switches. Tests install a recording one.
#pragma once

#include <QString>

#include <memory>

class QKeyEvent;
class QTextEdit;

namespace shell {

inline constexpr const char* kLayoutEnglish = "00000409";
inline constexpr const char* kLayoutAzerbaijani = "0000042c";

class KeyboardState {
public:
  virtual ~KeyboardState();
  // Loads and activates the layout of this name; unknown names are ignored.
  virtual void activateLayout(const QString& layoutName);
  virtual bool isNumLockOn() const;
  // Whether the editor types over the text (null: no editor, off).
  virtual bool isInsertOn(const QTextEdit* editor) const;
  virtual bool isCapsLockOn() const;
};

// The Insert key alone switches the editor between inserting and typing over;
// returns whether the key was that one.
bool switchTypingOver(QTextEdit* editor, const QKeyEvent* event);

// The keyboard in use (never null) and a way to replace it; the previous one is
// returned.
KeyboardState& keyboardState();
std::unique_ptr<KeyboardState> setKeyboardState(std::unique_ptr<KeyboardState> state);

// The layout of the language typed in each editor of a document of direction `d`.
QString originalLayoutName(int d);
QString translationLayoutName(int d);

}  // namespace shell
