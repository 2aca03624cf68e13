// Runs the fake engine over a pane's source as the document window does: the engine's
// sentences reach the pane's AddSentence while the translator lives.
#pragma once

#include "shell/unFrText.h"

#include "FakeEngine.h"
#include "common/EngineCallbacks.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace shelltest {

struct PaneTranslator {
  fake::FakeEngine engine;
  explicit PaneTranslator(shell::TfrText& pane) {
    vrn::setEngineCallbacks({nullptr,
                             [&pane](const std::u16string& text, int os, int oe, int ts, int te,
                                     const std::vector<std::u16string>& words) {
                               QStringList list;
                               for (const auto& w : words) list << QString::fromStdU16String(w);
                               pane.AddSentence(QString::fromStdU16String(text), os, oe, ts, te, list);
                             },
                             nullptr});
  }
  ~PaneTranslator() { vrn::setEngineCallbacks({}); }
  PaneTranslator(const PaneTranslator&) = delete;
  PaneTranslator& operator=(const PaneTranslator&) = delete;

  void run(shell::TfrText& pane) {
    std::u16string result;
    pane.PrepareForTranslation();
    engine.Translate(pane.GetOriginalText().toStdU16String(), result);
    pane.FinishTranslation();
  }
};

}  // namespace shelltest
