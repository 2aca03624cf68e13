// The pictures of the tool bar's editing and printing buttons: the desktop's icon
// theme's ("edit-copy", "edit-paste", ...) where it has them, else pictures of the
// program's own drawn in the same spirit (two sheets for copy, a clipboard for
// paste, a magnifying glass for find), never a style's unrelated pictures.
#pragma once

#include <QIcon>

namespace shell {

enum class ToolIcon { Undo, Cut, Copy, Paste, Find, Print };

// The theme's name of the picture ("edit-undo", ...).
const char* themeNameOf(ToolIcon icon);
// The theme's icon, or the program's own picture when the theme has none.
QIcon toolIcon(ToolIcon icon);
// The program's own picture, at 16 and 32 pixels.
QIcon drawnToolIcon(ToolIcon icon);

// The mark of a document changed since it was last saved: a pencil on a sheet.
QIcon modifiedDocumentIcon();

}  // namespace shell
