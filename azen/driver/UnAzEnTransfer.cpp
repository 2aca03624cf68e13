#include "azen/driver/UnAzEnTransfer.h"

#include "azen/analysis/AnalyseAzClause.h"
#include "azen/AzEnStage.h"
#include "azen/AzEnState.h"
#include "azen/synthesis/SynthesiseEnClause.h"
#include "azen/combination/TransferAzPhrases.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"

#include "common/PascalString.h"
#include "tables/UnAzEnData.h"

#include <algorithm>
#include <utility>

namespace {

// The fragment stages, replaceable by tests.
azen::FragmentStages& installedStages() {
  static azen::FragmentStages stages;
  return stages;
}

// The fragment's unknown words join the sentence's, each once: the next clause
// analysis empties UnknownWords, and a sentence shows every fragment's.
// A translated bracket stands in its sentence wrapped in "^{" "}^" and is read there
// as one word; its own unknown words were gathered when it was translated.
void gatherUnknownWords() {
  std::vector<std::u16string>& sentence = azen::State.SentenceUnknownWords;
  for (const std::u16string& word : azen::UnknownWords) {
    if (word.find(u"^{") != std::u16string::npos) continue;
    if (std::find(sentence.begin(), sentence.end(), word) == sentence.end()) sentence.push_back(word);
  }
}

}  // namespace

azen::FragmentStages azen::replaceFragmentStages(FragmentStages stages) {
  return std::exchange(installedStages(), std::move(stages));
}

void azen::RunAnalyseAzClause(std::string_view clause) {
  const std::u16string text = WidenView(clause);
  droppingErrors([&] {
    if (installedStages().analyse) return installedStages().analyse(text);
    AnalyseAzClause(text, ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes,
                    ClauseMarks, ClauseStemCodes, ClausePunct, ClauseFlags, ClausePresForms,
                    ClausePastForms, ClausePartForms, ClauseIngForms, ClauseField11,
                    ClausePositions, ClauseDictIndex, ClauseWordCount);
  });
}

void azen::RunTransferAzPhrases() {
  droppingErrors([] {
    if (installedStages().transfer) return installedStages().transfer();
    TransferAzPhrases(ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes,
                      ClauseMarks, ClauseStemCodes, ClausePunct, ClauseFlags, ClauseFlags2,
                      ClausePresForms, ClausePastForms, ClausePartForms, ClauseIngForms,
                      ClauseField11, ClausePositions, ClauseDictIndex, ClauseWordCount);
  });
}

void azen::RunSynthesiseEnClause(std::u16string& result) {
  droppingErrors([&] {
    if (installedStages().synthesise) return installedStages().synthesise(result);
    SynthesiseEnClause(ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes,
                       ClauseMarks, ClauseStemCodes, ClausePunct, ClauseFlags, ClauseFlags2,
                       ClausePresForms, ClausePastForms, ClausePartForms, ClauseIngForms,
                       ClauseField11, ClausePositions, ClauseWordCount, result);
  });
}

void azen::TranslateAzEnFragment(const std::u16string& text, std::u16string& result) {
  if (vrn::Trim(text).empty()) {
    result = text;
    return;
  }
  // The synthesis writes the result only when it finishes: a fragment whose stages
  // fail yields nothing rather than an earlier fragment's English.
  result.clear();
  // A clause particle or trailing word a failed clause left behind belongs to no later
  // one.
  State.ClauseParticleEn.clear();
  State.TrailingWord.clear();
  State.TrailingWordCommas = 0;
  droppingErrors([&] {
    vrn::BuildAzEnDictionarySets();
    RunAnalyseAzClause(NarrowView(text));
    RunTransferAzPhrases();
    RunSynthesiseEnClause(result);
  });
  gatherUnknownWords();
}

void azen::StopAzEn() { State.AzEnRunning = false; }

void azen::TranslateAzEn(const std::u16string& text, std::u16string& result) {
  // Nothing may leave the entry: the dispatcher would put the source text in place of
  // the sentences already delivered.
  try {
    vrn::BuildAzEnDictionarySets();
    TranslateAzEnText(text, result);
  } catch (...) {
    AzEnErrorHook();
  }
}
