#include "shell/TranslateRequest.h"

#include "shell/UnFmProgress.h"
#include "shell/UnVrnAction.h"
#include "shell/UnVrnConst.h"
#include "shell/UnVrnInterfaceTools.h"

bool shell::runTranslateRequest(TranslationTarget& requester, const QString& sourceText,
                                int direction, bool variants, const TranslateSteps& steps) {
  bool completed = false;
  {
    // The session binds the delivered sentences to the requester and holds back
    // hand-overs from a second start until the clean-up below has run.
    TranslationSession session(&requester);
    try {
      if (VrnAction) VrnAction->DisableForms();
      if (fmProgress) fmProgress->Start();
      if (steps.prepare) steps.prepare();
      QString result;  // what the engine returns is not used: the sentences were delivered
      if (VrnAction) VrnAction->TranslateText(sourceText, direction, variants, result);
      if (fmProgress) fmProgress->ShowPreparing();
      if (steps.finish) steps.finish();
      completed = true;
    } catch (...) {
      // Any failure ends the request quietly; the document keeps what it received.
    }
    if (VrnAction) VrnAction->EnableForms();
    if (fmProgress) fmProgress->hide();
    if (VrnVar) VrnVar->DirectionChanged = false;
  }
  return completed;
}
