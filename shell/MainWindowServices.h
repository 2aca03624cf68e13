// The windows and services that the main window's commands open but that live in
// units of their own: the direction window, the find-and-replace window, the about
// box, the two-line hint window, the version check and speech. The commands call
// only these functions, so each window is connected in one place.
//
// The windows are made at start-up (the program block); while one is missing (in
// tests that make none), its function does nothing and answers "none".
#pragma once

#include <QString>

class QPoint;
class QTextEdit;

namespace shell {

class SearchTarget;

// The active document window as the find-and-replace window searches it.
SearchTarget* activeDocumentSearch();

// The modal direction window for the file `fileName` (empty for a new document)
// with `preselected` chosen at first; the chosen direction, or -1 when none was
// chosen.
int showDirectionWindow(const QString& fileName, int preselected);
// The find-and-replace window for `editor`, on its find page (0) or replace page (1).
void showFindWindow(QTextEdit* editor, int page);
// The about box, modal.
void showAboutBox();
// Shows the hint whose two lines are HintTitle and HintDescription below `globalPos`
// for `durationMs`, in the hint colour, in the two-line hint window.
void showHintWindow(const QPoint& globalPos, int durationMs);
// Starts a check for a newer version in the background; its findings arrive in
// TVrnVar.
void startVersionCheck();
// Speaks the text on the speech thread (TVrnAction::Speaking is set while it
// speaks) and stops it.
void speakText(const QString& text);
void stopSpeaking();

}  // namespace shell
