// Test support for the Qt tests of the shell: the five service objects as start-up
// makes them, the fake engines in the dispatcher's table, scripted message boxes, and
// a document window double that records what the translation delivers to it.
#pragma once

#include "FakeEngine.h"
#include "common/Hooks.h"
#include "shell/UnVrnAction.h"
#include "shell/UnVrnConst.h"
#include "shell/UnVrnDispatcher.h"
#include "shell/UnVrnInterfaceTools.h"
#include "shell/UnVrnMessages.h"
#include "tests/support/DialogCapture.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace testing_shell {

// The text of a box shown, for comparing with Qt strings.
inline QString textOf(const testsupport::ShownBox& box) { return QString::fromStdU16String(box.text); }

// Services, engines and boxes for one test; everything global is put back on
// destruction. Settings go to a fresh folder of their own.
class ShellServices {
public:
  ShellServices() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    shell::VrnAction = &action;
    shell::VrnMessages = &messages;
    shell::VrnDispatcher = &dispatcher;
    shell::VrnConst = &constants;
    shell::VrnVar = &variables;
    for (int d = 0; d < shell::kDirectionCount; ++d)
      shell::setDirectionEntries(d, engines[d].Entries());
  }
  ~ShellServices() {
    for (int d = 0; d < shell::kDirectionCount; ++d) shell::setDirectionEntries(d, {});
    shell::VrnAction = nullptr;
    shell::VrnMessages = nullptr;
    shell::VrnDispatcher = nullptr;
    shell::VrnConst = nullptr;
    shell::VrnVar = nullptr;
  }

private:
  // The shell's own receivers go in before the box capture below replaces their
  // dialog, and every hook is emptied again after the capture has put its
  // predecessor back.
  struct InstalledTools {
    InstalledTools() { shell::installInterfaceTools(); }
    ~InstalledTools() {
      vrn::setEngineCallbacks({});
      vrn::setProcessMessagesHook({});
      vrn::setMessageDialogHook({});
    }
  } tools_;

public:
  testsupport::DialogCapture dialogs;
  std::vector<testsupport::ShownBox>& boxes = dialogs.boxes;
  vrn::DialogResult& answer = dialogs.answer;
  QTemporaryDir settingsDir;
  shell::TVrnAction action;
  shell::TVrnMessages messages;
  shell::TVrnDispatcher dispatcher;
  shell::TVrnConst constants;
  shell::TVrnVar variables;
  std::array<fake::FakeEngine, shell::kDirectionCount> engines;
};

struct Sentence {
  QString text;
  int origStart, origEnd, transStart, transEnd;
  QStringList words;
};

// A document window as far as the translation is concerned.
class TestDocument : public QWidget, public shell::TranslationTarget {
public:
  explicit TestDocument(int documentDirection = 0) : direction(documentDirection) {}

  int GetTranslateMode() const override { return translateMode; }
  void AddSentence(const QString& text, int origStart, int origEnd, int transStart,
                   int transEnd, const QStringList& words) override {
    sentences.push_back({text, origStart, origEnd, transStart, transEnd, words});
  }
  void StopTranslation() override {
    ++stopRequests;
    shell::VrnAction->StopTranslation(direction);
    shell::VrnAction->EnableForms();
  }

  QString Joined() const {
    QString all;
    for (const auto& s : sentences) all += s.text;
    return all;
  }

  int direction;
  int translateMode = 0;
  int stopRequests = 0;
  std::vector<Sentence> sentences;
};

}  // namespace testing_shell
