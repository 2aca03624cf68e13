// The analysis of a phrase's first or last word, as far as the English synthesis
// needs it: the word itself, a number as class "006", and otherwise the stem class,
// flags and English of the first dictionary set that knows the word whole. Suffixed
// forms are not analysed here; the word analysis of the sentence stage does that.
#include "azen/AzEnCodes.h"
#include "azen/unAzEnCumleniBol.h"
#include "azen/unAzEnProcs.h"

#include "tables/UnAzEnData.h"

void azen::AnalyseEdgeWord(std::string_view phrase, char selector, TSoz& record) {
  if (phrase.empty()) return;
  std::string_view word = phrase;
  if (selector == 'f') word = phrase.substr(0, phrase.find(' '));
  else if (selector == 'l' && phrase.rfind(' ') != std::string_view::npos)
    word = phrase.substr(phrase.rfind(' ') + 1);
  record = TSoz{};
  record.word = WidenView(word);
  record.stem = record.word;
  record.english = AzEnInternalToWide(word);
  if (AzEnIsNumber(word)) {
    record.codes = std::string(codes::kNumberClass);
    record.stemClass = record.codes;
    return;
  }
  const std::string key = AzEnLowerCase(word);
  for (const vrn::TAzEnDictionarySet& set : vrn::AzEnDictionarySets) {
    if (set.Main == nullptr || !set.Main->Locate(key)) continue;
    record.stem = WidenView(key);
    record.english = AzEnInternalToWide(set.Main->FieldValue(6));
    record.mark = set.Main->FieldValue(2);
    record.stemClass = set.Main->FieldValue(3).substr(0, 3);
    record.codes = record.stemClass;
    record.flags = set.Main->FieldValue(4);
    record.flags2 = set.Main->FieldValue(5);
    return;
  }
  record.codes = std::string(codes::kNounClass);
  record.stemClass = record.codes;
}
