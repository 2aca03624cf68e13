// Stand-ins for the dictionary routines of unAzEnProcs.h, linked only while the
// library has no definitions of its own: they are weak, so the engine's look-up and
// word-form analysis replace them as soon as they are linked in. The look-up searches
// the dictionary sets; the analysis gives every word the unknown reading and the
// suffix parse finds no suffix.
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/unAzEnProcs.h"
#include "azen/unAzEnProseduralar.h"
#include "tables/UnAzEnData.h"

[[gnu::weak]] bool azen::LookUpInDomains(std::string_view stem, int& index, std::string_view rest) {
  for (std::size_t k = 0; k < vrn::AzEnDictionarySets.size(); ++k) {
    vrn::TCommonTable* main = vrn::AzEnDictionarySets[k].Main;
    if (main == nullptr || !main->Locate(stem)) continue;
    const std::string flags = main->FieldValue(4);
    const auto digit = static_cast<std::size_t>(codes::kNoSuffixFlagDigit);
    if (!rest.empty() && flags.size() >= digit && flags[digit - 1] == '1') continue;
    index = static_cast<int>(k);
    return true;
  }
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
