// The windows and services that the main window's commands open but that live in
// units of their own: the direction window, the find-and-replace window, the about
// box, the two-line hint window, the version check and speech. The commands call
// only these functions, so each window is connected in one place.
//
// Until a window is connected here, its function does nothing and answers "none":
// the direction window chooses no direction (so "Yeni" and opening a text file
// change nothing), the version check finds nothing, speech says nothing.
#pragma once

#include <QString>

class QPoint;
class QTextEdit;

namespace shell {

// The modal direction window; the chosen direction, or -1 when none was chosen.
int showDirectionWindow();
// The find-and-replace window for `editor`, on its find page (0) or replace page (1).
void showFindWindow(QTextEdit* editor, int page);
// The about box, modal.
void showAboutBox();
// Shows the hint whose two lines are HintTitle and HintDescription at `globalPos`
// for `durationMs`, in the hint colour; until the hint window is connected, a plain
// tool tip with the two lines.
void showHintWindow(const QPoint& globalPos, int durationMs);
// Starts a check for a newer version in the background; its findings arrive in
// TVrnVar.
void startVersionCheck();
// Speaks the text on the speech thread (TVrnAction::Speaking is set while it
// speaks) and stops it.
void speakText(const QString& text);
void stopSpeaking();

}  // namespace shell
