/*
 * Connects the main window's commands to windows that other units create. Each show function first
 * checks that window's global pointer; when the window is missing it does nothing, or returns -1
 * for the direction window. ActiveDocumentSearch passes each find-and-replace call to whichever
 * document window is active when the call arrives, so a single object serves every document. The
 * hint window is created on the first hint and is parented to the main window.
 */
#include "shell/MainWindowServices.h"

#include "shell/CHILDWIN.h"
#include "shell/MAIN.h"
#include "shell/UnVrnHintWindow.h"
#include "shell/UnVrnSeslendirme.h"
#include "shell/WinColor.h"
#include "shell/about.h"
#include "shell/unFmDirection.h"
#include "shell/unFmFindAndReplace.h"
#include "shell/unNewVersionCheck.h"

#include <QApplication>
#include <QPoint>
#include <QPointer>

namespace shell {
namespace {

// Null when there is no main window, or when it has no active document window.
TfmMDIChild* activeChild() { return fmVaronelMain ? fmVaronelMain->activeChildOrNull() : nullptr; }

// The find window's view of the main window's active document window.
class ActiveDocumentSearch : public SearchTarget {
public:
  // Each call looks up the active child again, so the find window follows whichever document is in
  // front. With no document, queries answer null, false or 0 and setters do nothing.
  QTextEdit* ActiveEditor() const override {
    TfmMDIChild* child = activeChild();
    return child ? child->ActiveEditor() : nullptr;
  }
  void SetSearchText(const QString& text) override {
    if (TfmMDIChild* child = activeChild()) child->SetSearchText(text);
  }
  void SetReplaceText(const QString& text) override {
    if (TfmMDIChild* child = activeChild()) child->SetReplaceText(text);
  }
  void SetSearchOptions(unsigned char options) override {
    if (TfmMDIChild* child = activeChild()) child->SetSearchOptions(options);
  }
  bool FindNext() override {
    TfmMDIChild* child = activeChild();
    return child && child->FindNext();
  }
  bool FindAndReplaceNext() override {
    TfmMDIChild* child = activeChild();
    return child && child->FindAndReplaceNext();
  }
  void ReplaceSelection() override {
    if (TfmMDIChild* child = activeChild()) child->ReplaceSelection();
  }
  int ReplaceAll() override {
    TfmMDIChild* child = activeChild();
    return child ? child->ReplaceAll() : 0;
  }
};

}  // namespace
}  // namespace shell

shell::SearchTarget* shell::activeDocumentSearch() {
  // A function-local static, so the pointer handed out stays valid for the whole run and is the
  // same on every call.
  static ActiveDocumentSearch search;
  return &search;
}

int shell::showDirectionWindow(const QString& fileName, int preselected) {
  // A missing window answers the same -1 that the window itself gives when nothing was chosen.
  if (!fmDirection) return -1;
  fmDirection->SetChoice(fileName, preselected);
  fmDirection->exec();
  return fmDirection->SelectedDirection();
}

void shell::showFindWindow(QTextEdit* editor, int page) {
  if (!fmFindAndReplace) return;
  fmFindAndReplace->SetEditor(editor);
  // Any page number other than 1 opens the find page.
  if (page == 1)
    fmFindAndReplace->ShowReplace();
  else
    fmFindAndReplace->ShowFind();
}

void shell::showAboutBox() {
  if (fmAbout) fmAbout->exec();
}

void shell::showHintWindow(const QPoint& globalPos, int durationMs) {
  // One hint window for the program, made with the first hint and freed with the
  // main window.
  static QPointer<TVrnHintWindow> hint;
  // The QPointer becomes null if the window is deleted, so a later hint creates a new window
  // instead of using a freed one.
  if (!hint) hint = new TVrnHintWindow(fmVaronelMain);
  hint->activateHint(globalPos, HintTitle, HintDescription, fromWinColor(kHintColor), durationMs,
                     QApplication::widgetAt(globalPos));
}

void shell::startVersionCheck() { StartVersionCheck(); }

void shell::speakText(const QString& text) { Speak(text); }

void shell::stopSpeaking() { StopSpeaking(); }
