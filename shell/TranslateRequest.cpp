#include "shell/TranslateRequest.h"

#include "shell/UnFmProgress.h"
#include "shell/UnVrnAction.h"
#include "shell/UnVrnConst.h"
#include "shell/UnVrnInterfaceTools.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// The window and the widget that had the keyboard when the request started. The
// progress window takes the activation while it shows, and the disabled windows lose
// their focus; when the progress window goes, the window system may leave no window
// active, and the next key (F9 again) would reach nothing. Both are given back, unless
// another window has taken the keyboard meanwhile.
class KeyboardOwner {
public:
  KeyboardOwner() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
  void giveBack() const {
    if (!window_ || !window_->isVisible() || window_ == shell::fmProgress) return;
    const QWidget* now = QApplication::activeWindow();
    if (now && now != shell::fmProgress && now != window_) return;
    if (now != window_) window_->activateWindow();
    // Given to an inactive window, the focus waits there until the window is active.
    if (focus_ && focus_->window() == window_ && focus_->isEnabled() && !QApplication::focusWidget())
      focus_->setFocus();
  }

private:
  QPointer<QWidget> window_;
  QPointer<QWidget> focus_;
};

}  // namespace

bool shell::runTranslateRequest(TranslationTarget& requester, const QString& sourceText,
                                int direction, bool variants, const TranslateSteps& steps,
                                const std::function<void()>& deliver) {
  bool completed = false;
  const KeyboardOwner keyboard;
  {
    // The session binds the delivered sentences to the requester and holds back
    // hand-overs from a second start until the clean-up below has run.
    TranslationSession session(&requester);
    try {
      if (VrnAction) VrnAction->DisableForms();
      if (fmProgress) fmProgress->Start();
      if (steps.prepare) steps.prepare();
      QString result;  // what the engine returns is not used: the sentences were delivered
      if (deliver)
        deliver();
      else if (VrnAction)
        VrnAction->TranslateText(sourceText, direction, variants, result);
      // The stop button stays while the document is prepared (unless it was pressed).
      if (fmProgress) fmProgress->ShowClosing();
      if (steps.finish) steps.finish();
      completed = true;
    } catch (...) {
      // Any failure ends the request quietly; the document keeps what it received.
    }
    // Keys pressed while the document was prepared (Esc among them) are taken by the
    // progress window now, before the windows take input again; nothing is left to
    // stop by then.
    if (fmProgress) fmProgress->ShowPreparing();
    QCoreApplication::processEvents();
    if (VrnAction) VrnAction->EnableForms();
    if (fmProgress) fmProgress->hide();
    if (VrnVar) VrnVar->DirectionChanged = false;
  }
  keyboard.giveBack();
  return completed;
}
