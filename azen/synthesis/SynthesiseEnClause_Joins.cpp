// Oblique cases to the end adverbials, and runs of nouns joined into English noun
// phrases (the modifier in front of its head, or into the head's "#").
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"

namespace azen::synthesis {

namespace c = azen::codes;
namespace wd = azen::words;

namespace {

// The code string of the first (or last) word of a slot's form, by the edge-word
// analysis.
TSoz edgeOf(const std::u16string& form, char selector) {
  TSoz e;
  AnalyseEdgeWord(NarrowView(form), selector, e);
  return e;
}

bool startsWithNumber(const std::u16string& form) {
  return edgeOf(form, 'f').codes == c::kNumberClass;
}

}  // namespace

void ClauseSynthesis::joinInto(int u, int v, std::u16string_view joiner, bool withCodes) {
  if (contains(en[v], u"#")) en.set(v, replaced(en[v], u"#", en[u] + u" "));
  else en.set(v, en[u] + std::u16string(joiner) + en[v]);
  removeWord(u, withCodes);
}

void ClauseSynthesis::obliqueCases() {
  for (const std::string_view caseCode : {c::kCase003, c::kCase079, c::kCase005}) {
    for (int w = first; w <= last; ++w) {
      if (codes[w].size() <= 3 || lastCode(codes[w]) != caseCode) continue;
      end405 += u" " + en[w];
      removeWord(w);
    }
    compact();
  }
}

// "Dostlarımla futbol oynadım." I played football with my friends; "Biz dostlarımızla
// parkda gəzdik." We walked in the park with our friends: the company follows the bare
// object and the place, and goes before the time ("... with my friends tonight"). A
// question word ("kiminlə") is left to the question order.
bool ClauseSynthesis::companyWord(int w) const {
  const std::string& cs = codes[w];
  if (cs.empty() || startsWith(cs, c::kVerbClass)) return false;
  const std::u16string e = trimmed(en[w]);
  if (!startsWith(e, u"with ") || contains(e, u"who")) return false;
  return true;
}

void ClauseSynthesis::companyToEnd() {
  // An order is a bare verb that no predicate row names: its company or tool follows it
  // too ("Əllərini sabunla yu." Wash your hands with soap).
  const bool order = predicateCodes.empty() && first <= last && imperativeWord(last);
  if (!verbalPredicate() && !order) return;
  bool moved = false;
  int before = 0;
  for (int w = first; w <= last; ++w) {
    // "-madan" (without doing): after the other adverbials ("I left the house without
    // eating breakfast").
    if (startsWith(codes[w], c::kVerbClass) && lastCode(codes[w]) == c::kWithoutConverb &&
        startsWith(trimmed(en[w]), u"without ")) {
      endWithout += u" " + trimmed(en[w]);
      removeWord(w);
      moved = true;
      if (w < predicateSlot) ++before;
      continue;
    }
    // "Kiminlə danışırsan?" Who are you talking with?: the question word goes first
    // with the question order, its "with" stays at the end.
    const std::u16string e = trimmed(en[w]);
    if (IsQuestionEnd(State.SentenceEnd) && codes[w] == std::string(c::kPronounClass) + std::string(c::kWith050) &&
        (e == u"with whose" || e == u"with whom" || e == u"with who" || e == u"with what")) {
      en.set(w, contains(e, u"what") ? u"what" : u"who");
      strandedPreposition = u"with";
      continue;
    }
    if (!companyWord(w)) continue;
    // The means of talking, sending or paying: "telefonla" on the phone, "poçtla" by post.
    const std::string meansStem = AzEnLowerCase(NarrowView(stems[w]));
    const bool onThe = inList(meansStem, wd::kOnTheMeansNouns.view());
    if (codes[w] == std::string(c::kNounClass) + std::string(c::kWith050) &&
        (onThe || inList(meansStem, wd::kByMeansNouns.view()))) {
      std::u16string noun = replaced(trimmed(en[w]).substr(5), u"#", u"");
      for (const std::u16string_view article : {u"a ", u"an ", u"the "})
        if (startsWith(noun, article)) noun = noun.substr(article.size());
      en.set(w, (onThe ? u"on the " : u"by ") + trimmed(noun));
    }
    endCompany += u" " + trimmed(en[w]);
    removeWord(w);
    moved = true;
    if (w < predicateSlot) ++before;
  }
  if (!order) predicateSlot -= before;
  if (moved) compact();
}

// "Biz keçən həftə nənəmgilə getmişdik." We had gone to my grandmother's last week: a
// time the qualifier rule left a noun (another noun followed it) joins the times, after
// the goal and the place.
void ClauseSynthesis::timePhrasesToEnd() {
  if (!verbalPredicate()) return;
  static constexpr std::u16string_view kQualifiers[] = {u"last ", u"next ", u"this "};
  static constexpr std::u16string_view kUnits[] = {u"week", u"month", u"year", u"summer", u"winter",
                                                   u"spring", u"autumn", u"weekend"};
  bool moved = false;
  for (int w = first; w <= last; ++w) {
    if (codes[w] != c::kNounClass) continue;
    const std::u16string e = trimmed(en[w]);
    bool time = false;
    for (const std::u16string_view q : kQualifiers)
      for (const std::u16string_view u : kUnits)
        time = time || e == std::u16string(q) + std::u16string(u);
    if (!time) continue;
    end005 += u" " + e;
    removeWord(w);
    moved = true;
    if (w < predicateSlot) --predicateSlot;
  }
  if (moved) compact();
}

void ClauseSynthesis::nonVerbalPhrases() {
  if (verbalPredicate() || predicateText.empty()) return;
  // Every join removes a word, so the scans end.
  bool joined = true;
  while (joined) {
    joined = false;
    for (int w = first; w <= last - 1; ++w) {
      const std::string& left = codes[w];
      const std::string& right = codes[w + 1];
      const bool leftSide =
          (left.size() >= 4 && !inList(lastCode(left), c::kPhraseEndLeft)) ||
          (left == c::kNounClass && !beginsWithCapital(words[w + 1]) && flag(w + 1, 2) == '0');
      const bool rightSide =
          (right.size() >= 4 && !inList(lastCode(right), c::kPhraseEndRight)) ||
          (right == c::kNounClass && beginsWithCapital(words[w + 1]));
      if (!leftSide || !rightSide) continue;
      if (w + 2 == predicateSlot && contains(predicateText, u"#")) {
        predicateText = replaced(predicateText, u"#", en[w + 1] + u" ");
        removeWord(w + 1, true);
      } else if (contains(en[w + 1], u"#")) {
        en.set(w + 1, replaced(en[w + 1], u"#", en[w] + u" "));
        words.set(w + 1, words[w] + u" " + words[w + 1]);
        removeWord(w, true);
      } else {
        en.set(w, en[w] + u" " + en[w + 1]);
        words.set(w, words[w] + u" " + words[w + 1]);
        removeWord(w + 1, true);
      }
      if (w + 1 < predicateSlot) --predicateSlot;
      compact();
      joined = true;
      break;
    }
  }
}

void ClauseSynthesis::numberPhrases() {
  int nominals = 0;
  for (int w = first; w <= last; ++w)
    if (WordClass(codes[w]) == 1) ++nominals;
  if (!verbalPredicate() || nominals <= 1) return;
  for (int w = first; w <= last; ++w) {
    if (codes[w] != c::kNounClass && codes[w] != c::kPluralNoun) continue;
    if (!startsWithNumber(words[w]) ||
        !inList(NarrowView(edgeOf(words[w], 'l').stem), wd::kNumberPhraseUnits.view()))
      continue;
    end505 += u" " + en[w];
    codes.set(w, std::string(c::kAdverb505));
    removeWord(w);
    compact();
    return;
  }
}

void ClauseSynthesis::threeNominals() {
  if (!verbalPredicate() || predicateD4() != '1') return;
  bool joined = false;
  for (int w = first; w <= last - 2; ++w) {
    if (WordClass(codes[w]) != 1 || WordClass(codes[w + 1]) != 1 ||
        WordClass(codes[w + 2]) != 1 || !contains(en[w + 1], u" "))
      continue;
    const std::u16string_view joiner = startsWithNumber(words[w + 1]) ? u" (of) -(the) " : u" ";
    en.set(w + 2, en[w + 1] + std::u16string(joiner) + en[w + 2]);
    words.set(w + 2, words[w + 1] + u" " + words[w + 2]);
    words.set(w + 1, u"");
    joined = true;
  }
  if (joined) compact();
}

std::string ClauseSynthesis::nameFlags(int from, int n) const {
  std::string key;
  for (int w = from; w < from + n; ++w) key += flag(w, 2) == '1' ? '1' : '0';
  return key;
}

void ClauseSynthesis::threeNounsByFlags() {
  if (!verbalPredicate() || predicateD4() != '1') return;
  for (int w = first; w <= last - 2; ++w) {
    bool nouns = true;
    for (int i = w; i <= w + 2; ++i)
      nouns = nouns && startsWith(codes[i], c::kNounClass) && WordClass(codes[i]) == 1;
    if (!nouns) continue;
    const std::string key = nameFlags(w, 3);
    int removed = 0;
    if (key == "100") {
      joinInto(w, w + 1, u" -(the) ", true);
      removed = w;
    } else if (key == "000" || key == "010") {
      joinInto(w, w + 1, u" ", true);
      removed = w;
    } else if (key == "001") {
      joinInto(w + 1, w + 2, u" ", true);
      removed = w + 1;
    }
    if (removed != 0 && removed < predicateSlot) --predicateSlot;
  }
}

void ClauseSynthesis::fourNounsBeforePossessive() {
  if (!verbalPredicate() || predicateD4() != '0') return;
  for (int w = first; w <= last - 2; ++w) {
    if (codes[w] != c::kNounClass || codes[w + 1] != c::kNounClass ||
        codes[w + 2] != c::kNounClass || codes[w + 3].empty() ||
        !inList(codes[w + 3], c::kPossessiveHeads) || beginsWithCapital(words[w]) ||
        beginsWithCapital(words[w + 3]))
      continue;
    const std::string key = nameFlags(w, 4);
    if (key == "1001") {
      joinInto(w + 2, w + 3, u" -(the) ", true);
    } else if (key == "0100") {
      joinInto(w, w + 1, u" ", true);
      joinInto(w + 2, w + 3, u" ", true);
    }
  }
}

void ClauseSynthesis::nounPairsWithArticle() {
  if (!verbalPredicate() || predicateD4() != '0') return;
  if (startsWith(NarrowView(predicateForm), wd::kPredicateBeginningShort.view())) return;
  // Every join empties a word form that the compaction then removes, so the scans end.
  bool joined = true;
  while (joined) {
    joined = false;
    for (int w = first; w <= last - 1; ++w) {
      if (codes[w] != c::kNounClass || codes[w + 1] != c::kNounClass ||
          beginsWithCapital(words[w]) || flag(w, 2) != '0')
        continue;
      joinInto(w, w + 1, u" -(the) ", false);
      compact();
      joined = true;
      break;
    }
  }
}

void ClauseSynthesis::nounBeforePossessive() {
  if (!verbalPredicate() || !endsWith(predicateCodes, c::kPlural) || predicateD4() != '1') return;
  for (int w = first; w <= last - 1; ++w)
    if (codes[w] == c::kNounClass && lastCode(codes[w + 1]) == c::kCase074)
      joinInto(w, w + 1, u" ", true);
}

}  // namespace azen::synthesis
