// Stand-ins for the dictionary routines of unAzEnProcs.h, linked only while the
// library has no definitions of its own: they are weak, so the engine's look-up and
// word-form analysis replace them as soon as they are linked in. Each gives the
// answer a dictionary without the word would give.
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/unAzEnProcs.h"
#include "azen/unAzEnProseduralar.h"

[[gnu::weak]] bool azen::LookUpInDomains(std::string_view, int&, std::string_view) {
  return false;
}

[[gnu::weak]] std::string azen::ParseSuffixChain(std::string_view suffixPart) {
  return suffixPart.empty() ? std::string() : std::string(codes::kNoParse);
}

[[gnu::weak]] std::string azen::AnalyseWordForm(
    const std::u16string& word, std::u16string& english, std::string& gloss, std::string& mark,
    std::string& stemClass, std::string& flags, std::string& flags2, std::string& present,
    std::string& past, std::string& participle, std::string& ingForm, std::string& lastField,
    int&, std::string& stem) {
  if (word.empty()) return stem;
  gloss = std::string(words::kUnknownWordGloss.view());
  mark.clear();
  stemClass = std::string(codes::kNounClass);
  flags = std::string(codes::kUnknownWordFlags);
  flags2 = std::string(codes::kUnknownWordFlags2);
  english = AzEnInternalToWide(NarrowView(word));
  stem = NarrowView(word);
  present.clear();
  past.clear();
  participle.clear();
  ingForm.clear();
  lastField.clear();
  UnknownWords.push_back(english);
  return stem;
}
