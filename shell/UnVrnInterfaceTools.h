// The shell's side of the engine callbacks: where the progress maximum, each
// translated sentence and each progress step go. installInterfaceTools connects the
// engine-facing functions of common/EngineCallbacks.h and the hooks of
// common/Hooks.h (message pump, message dialog) to the windows.
//
// Sentences go to the document that asked for the translation (bound by a
// TranslationSession), not to whichever document window happens to be active when
// the engine delivers: the engine runs the message loop between sentences, and
// anything may become active in that time. Without a session they go to the main
// window's active document window, as a plain TVrnAction::TranslateText expects.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace shell {

// A document window as the translation sees it.
class TranslationTarget {
public:
  virtual ~TranslationTarget();
  // 0: each delivered sentence is appended to the document; no other value is used.
  virtual int GetTranslateMode() const = 0;
  // Positions count UTF-16 characters with a line break as CR LF (two characters).
  virtual void AddSentence(const QString& text, int origStart, int origEnd, int transStart,
                           int transEnd, const QStringList& words) = 0;
  // Asks the engine of the document's direction to stop, and enables the windows.
  virtual void StopTranslation() = 0;
};

// Connects the engine callbacks, the message pump and the message dialog to the shell.
void installInterfaceTools();

// Receivers of the engine callbacks (callable directly).
void ProgressSetMax(int n);
void ShowTranslatedSentence(const QString& text, int origStart, int origEnd, int transStart,
                            int transEnd, const QStringList& words);
void ProgressStep(int n);

// One translate request, from its start to the clean-up after the engine returned.
// While a session lives, delivered sentences go to its requester, and actions handed
// to runAfterTranslation wait. Sessions do not nest: an inner one changes nothing.
class TranslationSession {
public:
  // A null requester leaves delivery to the active document window.
  explicit TranslationSession(TranslationTarget* requester);
  ~TranslationSession();
  TranslationSession(const TranslationSession&) = delete;
  TranslationSession& operator=(const TranslationSession&) = delete;

private:
  bool outermost_;
};

bool isTranslationRunning();

// Where the sentences and the stop button of the running translation go: the
// requester, or the active document window. Null when there is none (or the
// requester has been destroyed).
TranslationTarget* currentTranslationTarget();

// Runs `action` now when no translation runs, else once the running translation's
// session has ended and control is back in the event loop. Used for requests that
// arrive through the engine's message pump (a document handed over by a second
// start) and must not run inside it.
void runAfterTranslation(std::function<void()> action);

}  // namespace shell
