/*
 * Builds the test dictionary's word services. The constructor moves stems and suffixes into the
 * 8-bit form and installs lambdas that capture `this` in a scoped services object kept in scope_.
 * Word analysis takes the longest known stem. Suffix parsing greedily takes the longest suffix at
 * each step. The edge word joins both, and multi-word look-ups search the real dictionary sets.
 * analyseClause hands every shared clause array to AnalyseAzClause.
 */
#include "AnalyseAzClauseFixtures.h"

#include "azen/analysis/AnalyseAzClause.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/UnAzEnData.h"

#include "common/PascalString.h"

namespace azen::testing {

kit::ClauseView sharedView() { return kit::ClauseView(sharedClauseArrays()); }

FakeDictionary::FakeDictionary(std::vector<Stem> stems,
                               std::vector<std::pair<std::string, std::string>> suffixes) {
  // Keys are in the 8-bit form, while the Stem keeps its UTF-8 text; a repeated stem keeps its
  // last entry.
  for (Stem& s : stems) stems_[form(s.stem)] = s;
  for (auto& [suffixForm, codes] : suffixes) suffixes_[form(suffixForm)] = codes;
  kit::WordServices services;
  // The lambdas hold `this`, which is why copying is deleted; the services are installed only
  // after both maps are filled.
  services.analyse = [this](const std::string& word8, int) { return analyse(word8); };
  services.parseSuffixes = [this](std::string_view part, std::string_view) { return parse(part); };
  services.edgeWord = [this](std::string_view phrase, char selector, TSoz& record) {
    edgeWord(phrase, selector, record);
  };
  services.lookUp = [](std::string_view key, int& index, std::string_view rest) {
    for (std::size_t k = 0; k < vrn::AzEnDictionarySets.size(); ++k) {
      vrn::TCommonTable* t = vrn::AzEnDictionarySets[k].Main;
      if (!t->Locate(key)) continue;
      const std::string flags = t->FieldValue(4);
      // A hit whose seventh flag character is '1' is skipped when text follows the key, and the
      // search moves on to the next set. `index` is the position of the set that matched.
      if (!rest.empty() && flags.size() >= 7 && flags[6] == '1') continue;
      index = static_cast<int>(k);
      return true;
    }
    return false;
  };
  scope_ = std::make_unique<kit::ScopedWordServices>(std::move(services));
}

FakeDictionary::~FakeDictionary() = default;

std::string FakeDictionary::parse(std::string_view part) const {
  std::string codes;
  std::size_t at = 0;
  while (at < part.size()) {
    std::size_t n = part.size() - at;
    // Greedy, with no backtracking. With suffixes "lar" and "da", "larda" parses as "lar" then
    // "da". If only "la" and "rda" were known, "larda" would still split correctly, since "lar" is
    // not there to be taken first.
    for (; n > 0; --n)
      if (suffixes_.count(std::string(part.substr(at, n)))) break;
    // A single unparsable position rejects the whole part, even after earlier suffixes matched.
    if (n == 0) return std::string(codes::kNoParse);
    codes += suffixes_.at(std::string(part.substr(at, n)));
    at += n;
  }
  return codes;
}

// The edge word over this dictionary: its longest stem and the codes of the rest.
void FakeDictionary::edgeWord(std::string_view phrase, char selector, TSoz& record) {
  const std::string p = vrn::Trim(phrase);
  // 'f' takes the first word and any other selector the last; a phrase without a blank is taken
  // whole.
  const std::size_t cut = selector == 'f' ? p.find(' ') : p.rfind(' ');
  const std::string word = cut == std::string::npos ? p
                           : selector == 'f'        ? p.substr(0, cut)
                                                    : p.substr(cut + 1);
  const kit::WordReading r = analyse(word);
  // The stem is always a prefix of `word`, so the rest is whatever lies after it.
  const std::string rest = word.substr(r.stem.size());
  record.word = WidenView(word);
  record.stem = WidenView(r.stem);
  record.english = r.english;
  record.stemClass = r.stemClass;
  // An empty rest gets empty suffix codes without calling parse.
  record.suffixCodes = rest.empty() ? std::string() : parse(rest);
  record.codes = r.stemClass + record.suffixCodes;
}

kit::WordReading FakeDictionary::analyse(const std::string& word8) {
  // Every call is recorded, including those made from edgeWord.
  asked.push_back(formUtf8(word8));
  kit::WordReading r;
  const std::string small = AzEnLowerCase(word8);
  // Searches from the full length downwards, so the longest prefix wins. Matching is on the
  // lowered text, while the stem keeps the word's own case. An empty word skips the loop.
  for (std::size_t n = word8.size(); n >= 1; --n) {
    const auto hit = stems_.find(small.substr(0, n));
    if (hit == stems_.end()) continue;
    const Stem& s = hit->second;
    r.stem = word8.substr(0, n);
    r.english = u16(s.english);
    r.stemClass = s.stemClass;
    r.mark = s.mark;
    r.flags = "00000000001";
    r.flags2 = s.flags2;
    return r;
  }
  // No stem found: the whole word becomes a noun stem with the unknown flags, and its widened text
  // is added to UnknownWords.
  r.stem = word8;
  r.english = AzEnInternalToWide(word8);
  r.stemClass = std::string(codes::kNounClass);
  r.flags = std::string(codes::kUnknownWordFlags);
  r.flags2 = std::string(codes::kUnknownWordFlags2);
  UnknownWords.push_back(r.english);
  return r;
}

void analyseClause(std::string_view clause) {
  AnalyseAzClause(view(clause), ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes,
                  ClauseMarks, ClauseStemCodes, ClausePunct, ClauseFlags, ClausePresForms,
                  ClausePastForms, ClausePartForms, ClauseIngForms, ClauseField11,
                  ClausePositions, ClauseDictIndex, ClauseWordCount);
}

}  // namespace azen::testing
