// The predicate of a comma segment, and the place and time words around it.
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/PascalString.h"
#include "tables/UnAzEnData.h"

namespace azen::synthesis {

namespace c = azen::codes;
namespace wd = azen::words;

namespace {

// The English of an earlier predicate joined to a later one: a case slot both have
// goes from the earlier, so that the words filling it stand once, after the later
// ("gördü oynayır kitab" saw and plays book).
std::u16string withoutSlotsOf(const std::u16string& earlier, const std::u16string& later) {
  std::u16string out = earlier;
  for (const std::u16string_view slot : {u"[3H]", u"[4H]", u"[5H]", u"[6H]"})
    if (contains(out, slot) && contains(later, slot)) out = replaced(out, slot, u"");
  return out;
}

// The key under which a word's code string stands in the predicate table.
std::string predicateKey(const std::string& codes) {
  std::string key = vrn::ReplaceAll(codes, c::kCode037, "");
  key = vrn::ReplaceAll(key, c::kCode057, "");
  key = vrn::ReplaceAll(key, c::kCode171, c::kCode071);
  const auto at = key.find(c::kPlural);
  if (at != std::string::npos && at > 0 && !endsWith(key, c::kKeyKeeps004After))
    key.erase(at, c::kPlural.size());
  return key;
}

bool locatePredicate(std::string key) {
  if (vrn::tblAzEnXeber.Locate(key)) return true;
  if (startsWith(key, c::kVerbClass)) return false;
  key = std::string(c::kNounClass) + (key.size() > 3 ? key.substr(3) : std::string());
  return vrn::tblAzEnXeber.Locate(key);
}

bool isNounComplementPredicate(std::string_view form) {
  return form == wd::kNounComplementPredicate1.view() ||
         form == wd::kNounComplementPredicate2.view() ||
         form == wd::kNounComplementPredicate3.view();
}

}  // namespace

bool ClauseSynthesis::predicateBeginsLikeListed() const {
  const std::string form = NarrowView(predicateForm);
  return startsWith(form, wd::kPredicateBeginning1.view()) ||
         startsWith(form, wd::kPredicateBeginning2.view()) ||
         startsWith(form, wd::kPredicateBeginningShort.view());
}

bool ClauseSynthesis::otherNominal(int w) const {
  for (int o = first; o <= last; ++o)
    if (o != w && WordClass(codes[o]) == 1) return true;
  return false;
}

void ClauseSynthesis::scanPredicate() {
  predicateClass.clear();
  predicateCodes.clear();
  predicateFlags.clear();
  predicateSlot = 0;
  predicateInfinitiveForm.clear();
  for (int w = first; w <= last; ++w) {
    codes.set(w, vrn::ReplaceAll(codes[w], c::kKeyDropped, "", true));
    if (!locatePredicate(predicateKey(codes[w]))) continue;
    predicateClass = vrn::tblAzEnXeber.FieldValue(1);
    ClauseRoles.set(w, std::string(wd::kPredicateRoleLabel.view()) + " [" + predicateClass + "] 02");
    predicateText = predicateText.empty() ? en[w] : withoutSlotsOf(predicateText, en[w]) + u" and " + en[w];
    const std::string& cs = codes[w];
    const char d4 = flag(w, 4);
    if (!predicateText.empty()) {
      const bool keepsBefore =
          startsWith(cs, c::kNounClass) || (startsWith(cs, c::kVerbClass) && d4 != '1' && d4 != 't');
      if (!keepsBefore && codes[w - 1] == c::kVerbNoun036) {
        if (contains(predicateText, u"[4H]")) predicateText = replaced(predicateText, u"[4H]", en[w - 1]);
        else predicateText += u" " + en[w - 1];
        predicateInfinitiveForm = words[w - 1];
        removeWord(w - 1, true);
      }
    }
    if (!predicateText.empty() && startsWith(cs, c::kAdverbClass) &&
        startsWith(codes[w - 1], c::kVerbNoun036) && !contains(en[w - 1], u" ")) {
      predicateText = en[w - 1] + u" " + predicateText;
      removeWord(w - 1, true);
    }
    predicateSlot = w;
    predicateCodes = cs;
    predicateFlags = flags[w];
    predicateForm = words[w];
    if (!startsWith(predicateCodes, c::kVerbClass)) predicateBase = predicateText;
    else if (!startsWith(stemCodes[w], c::kVerbClass)) predicateBase = WidenView(stemCodes[w]);
    else predicateBase = predicateText;
    predicateIrregularPast = pastForms[w];
    predicateIrregularThird = presForms[w];
    // "Qardaşım həkim olacaq." (will be a doctor): the noun right before "ol" is what
    // the subject becomes; a noun that an adverbial parted from it is the subject
    // itself ("İclas saat üçdə olacaq." The meeting will be at three).
    if (isNounComplementPredicate(NarrowView(words[w])) && w > 1 && codes[w - 1] == c::kNounClass &&
        !(nounBeforeAdverbial && w - 1 == first)) {
      complementText += u" " + en[w - 1];
      removeWord(w - 1);
    }
    removeWord(w, true);
  }
  compact();
}

void ClauseSynthesis::placeWords() {
  if (!verbalPredicate()) return;
  for (int w = first; w <= last; ++w) {
    const std::string f = loweredForm(words[w]);
    std::u16string_view lead;
    if (inList(f, wd::kInTheWords.view())) lead = u" in the ";
    else if (inList(f, wd::kAtTheWords.view())) lead = u" at -(the) ";
    else if (contains(wd::kAtTheWeekendPhrases.view(), "|" + f + "|")) lead = u" at the ";
    else if (contains(wd::kOnThePhrases.view(), "|" + f + "|")) lead = u" on -the ";
    if (!lead.empty()) {
      end105 += std::u16string(lead) + en[w];
      removeWord(w);
      compact();
      return;
    }
    if (flag(w, 9) != '1' || codes[w] != c::kNounClass) continue;
    // A time noun joins the end adverbials with a blank before it, so that it does not
    // run into the adverbial before it.
    if (!predicateBeginsLikeListed()) {
      end105 += u" " + en[w];
      removeWord(w);
    } else if (otherNominal(w)) {
      end105 += u" " + en[w];
      removeWord(w);
    }
    compact();
    return;
  }
}

void ClauseSynthesis::flag9Nouns() {
  for (int w = first; w <= last; ++w) {
    if (flag(w, 9) != '1' || codes[w] != c::kNounClass || !otherNominal(w)) continue;
    end105 += u" " + en[w];
    removeWord(w);
    compact();
    return;
  }
}

void ClauseSynthesis::datives() {
  nominalCount = countCoded(c::kNominalCounted);
  if (nominalCount != 0 || predicateCodes != c::kVerbDative) return;
  for (int w = first; w <= last; ++w) {
    const std::string& cs = codes[w];
    if (!(startsWith(cs, c::kNounClass) || startsWith(cs, c::kPronounClass)) || cs.size() <= 3 ||
        !endsWith(cs, c::kCase003))
      continue;
    codes.set(w, cs.substr(0, cs.size() - 3));
    en.set(w, u"-to " + en[w]);
  }
}

}  // namespace azen::synthesis
