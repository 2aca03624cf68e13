#include "azen/unAzEnCumleniBol.h"

#include "azen/AzEnState.h"

namespace azen {

myarray SentenceWords;
myarray SentencePunct;
myarray SentenceCodes;
myarray SentenceFullCodes;
int SentenceWordCount = 0;

}  // namespace azen

// First cut: no clause split yet, the sentence is translated as one clause.
void azen::AnalyseSentenceWords(std::string_view) {
  State.SentenceClauses.clear();
  State.ClauseSeparators.clear();
}

void azen::MarkPredicates() {}

bool azen::IsDictionaryPhrase(std::string_view) { return false; }

void azen::SplitIntoClauses() {}

void azen::CommaPieces(std::u16string&, std::u16string& leadIn) { leadIn.clear(); }

void azen::ClausePrefix(std::u16string&, std::u16string& prefix) { prefix.clear(); }
