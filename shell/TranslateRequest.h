// The run of one translate request around the engine, after the document window has
// decided that it goes ahead: every window but the progress window is disabled, the
// progress window runs, the document prepares, the engine translates the source
// text (delivering its sentences to the requesting document), the progress window
// shows that the document is being prepared (its stop button still at hand, unless
// it was pressed), and the document finishes. An error in
// any step skips the steps after it and is swallowed. Afterwards, in every case, the
// windows are enabled again, the progress window is hidden (not closed: closing it
// counts as its stop button), and the direction counts as unchanged.
#pragma once

#include <QString>

#include <functional>

namespace shell {

class TranslationTarget;

struct TranslateSteps {
  std::function<void()> prepare;  // before the engine runs
  std::function<void()> finish;   // after the engine has returned
};

// False when a step failed (the failure has been swallowed). `deliver`, when given,
// runs in place of the engine: it hands over the sentences the engine gave before
// for the same text.
bool runTranslateRequest(TranslationTarget& requester, const QString& sourceText, int direction,
                         bool variants, const TranslateSteps& steps,
                         const std::function<void()>& deliver = {});

}  // namespace shell
