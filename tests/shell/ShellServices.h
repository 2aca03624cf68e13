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

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace testing_shell {

struct Box {
  QString text;
  vrn::DialogType type;
  unsigned buttons;
};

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
    shell::InstallInterfaceTools();
    for (int d = 0; d < shell::kDirectionCount; ++d)
      shell::SetDirectionEntries(d, engines[d].Entries());
    vrn::setMessageDialogHook([this](std::u16string_view text, vrn::DialogType type,
                                     unsigned buttons) {
      boxes.push_back({QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())),
                       type, buttons});
      return answer;
    });
  }
  ~ShellServices() {
    for (int d = 0; d < shell::kDirectionCount; ++d) shell::SetDirectionEntries(d, {});
    vrn::setEngineCallbacks({});
    vrn::setProcessMessagesHook({});
    vrn::setMessageDialogHook({});
    shell::VrnAction = nullptr;
    shell::VrnMessages = nullptr;
    shell::VrnDispatcher = nullptr;
    shell::VrnConst = nullptr;
    shell::VrnVar = nullptr;
  }

  QTemporaryDir settingsDir;
  shell::TVrnAction action;
  shell::TVrnMessages messages;
  shell::TVrnDispatcher dispatcher;
  shell::TVrnConst constants;
  shell::TVrnVar variables;
  std::array<fake::FakeEngine, shell::kDirectionCount> engines;
  std::vector<Box> boxes;
  vrn::DialogResult answer = vrn::DialogResult::OK;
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
