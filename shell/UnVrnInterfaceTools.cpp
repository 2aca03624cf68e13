/*
 * Routes the engine's callbacks to the progress window and to a translation target, and keeps one
 * translation session in a function-local static. installInterfaceTools registers lambdas that
 * turn the engine's UTF-16 strings into QString and call ProgressSetMax, ShowTranslatedSentence
 * and ProgressStep, and hooks the event pump and the message dialog. A TranslationSession marks
 * the outermost request as running and records its requester. currentTranslationTarget uses that
 * requester while the session runs, and otherwise the main window's active target. Actions handed
 * to runAfterTranslation during a session are queued and posted when the outermost session ends.
 */
#include "shell/UnVrnInterfaceTools.h"

#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "shell/MAIN.h"
#include "shell/UnFmProgress.h"
#include "shell/UnVrnMessages.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>
#include <vector>

namespace shell {
namespace {

// hasRequester is kept apart from requester so that a requester destroyed mid-run yields null
// instead of falling back to the active window.
struct SessionState {
  bool running = false;
  bool hasRequester = false;  // false: deliver to the active document window
  TranslationTarget* requester = nullptr;
  // Actions queued by runAfterTranslation while a session runs.
  std::vector<std::function<void()>> waiting;
};

SessionState& session() {
  static SessionState state;
  return state;
}

// The length is passed explicitly, so the string need not end in a null.
QString toQString(const std::u16string& s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace
}  // namespace shell

shell::TranslationTarget::~TranslationTarget() {
  // A requester that goes away mid-translation drops the rest of its sentences
  // instead of leaving a dangling receiver.
  if (session().requester == this) session().requester = nullptr;
}

void shell::installInterfaceTools() {
  vrn::setEngineCallbacks(
      {[](int n) { ProgressSetMax(n); },
       [](const std::u16string& text, int origStart, int origEnd, int transStart, int transEnd,
          const std::vector<std::u16string>& words) {
         QStringList list;
         list.reserve(static_cast<qsizetype>(words.size()));
         for (const auto& w : words) list.append(toQString(w));
         ShowTranslatedSentence(toQString(text), origStart, origEnd, transStart, transEnd, list);
       },
       [](int n) { ProgressStep(n); }});
  // The engine pumps the Qt event queue through this hook between sentences.
  vrn::setProcessMessagesHook([] { QCoreApplication::processEvents(); });
  vrn::setMessageDialogHook(showMessageDialog);
}

void shell::ProgressSetMax(int n) {
  // Without a progress window, progress is dropped.
  if (fmProgress) fmProgress->SetMax(n);
}

void shell::ProgressStep(int n) {
  if (fmProgress) fmProgress->StepBy(n);
}

void shell::ShowTranslatedSentence(const QString& text, int origStart, int origEnd, int transStart,
                                   int transEnd, const QStringList& words) {
  TranslationTarget* target = currentTranslationTarget();
  // A target in any mode other than 0 drops the sentence.
  if (!target || target->GetTranslateMode() != 0) return;
  target->AddSentence(text, origStart, origEnd, transStart, transEnd, words);
}

shell::TranslationSession::TranslationSession(TranslationTarget* requester)
    : outermost_(!session().running) {
  if (!outermost_) return;
  session().running = true;
  session().hasRequester = requester != nullptr;
  session().requester = requester;
}

shell::TranslationSession::~TranslationSession() {
  if (!outermost_) return;
  SessionState& s = session();
  s.running = false;
  s.hasRequester = false;
  s.requester = nullptr;
  if (s.waiting.empty()) return;
  // Posted, so that the waiting actions run after the request has finished its
  // clean-up and returned to the event loop.
  auto waiting = std::exchange(s.waiting, {});
  // Without an application object there is no loop to post to, so the actions run at once.
  if (!QCoreApplication::instance()) {
    for (const auto& action : waiting) action();
    return;
  }
  QTimer::singleShot(0, QCoreApplication::instance(), [waiting = std::move(waiting)] {
    // Going through runAfterTranslation again means an action waits once more if a new session
    // started before the timer fired.
    for (const auto& action : waiting) runAfterTranslation(action);
  });
}

bool shell::isTranslationRunning() { return session().running; }

shell::TranslationTarget* shell::currentTranslationTarget() {
  // Running with a requester returns it even when it is null, because the destructor cleared it.
  if (session().running && session().hasRequester) return session().requester;
  if (!fmVaronelMain) return nullptr;
  return fmVaronelMain->activeTranslationTarget();
}

void shell::runAfterTranslation(std::function<void()> action) {
  if (!action) return;
  // Queued in arrival order.
  if (session().running) {
    session().waiting.push_back(std::move(action));
    return;
  }
  action();
}
