// The segment pattern and its template, stray articles, and the words marked "m" and
// "z" and the complements in 074 that the predicate decides about.
#include "azen/AzEnCodes.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "tables/UnAzEnData.h"

#include <sstream>

namespace azen::synthesis {

namespace c = azen::codes;

// Turns the words from first to last into the pattern looked up in the template table. Each
// nominal or verb word adds one token and its punctuation, and segmentTokenPlaces gets that word's
// number at the same position, so template token n (counted from 1) is word
// segmentTokenPlaces[n-1]. The predicate's token goes last.
void ClauseSynthesis::buildSegmentPattern() {
  segmentPattern.clear();
  segmentTokenPlaces.clear();
  const auto add = [&](int w, const std::string& token) {
    segmentPattern += token + punct[w];
    segmentTokenPlaces.push_back(w);
  };
  for (int w = first; w <= last; ++w) {
    const std::string& cs = codes[w];
    const bool noun = startsWith(cs, c::kNounClass);
    if ((noun || startsWith(cs, c::kPronounClass)) && cs != predicateCodes) {
      const bool named = flag(w, 2) == '1';
      const bool plural = contains(cs, c::kPlural);
      // Outside word class 1 the token is the codes themselves; for a named word it is " Ad"
      // followed by the codes after their first three characters.
      if (WordClass(cs) != 1) add(w, named ? " Ad" + cs.substr(3) : " " + cs);
      else if (named) add(w, " Ad");
      else if (marks[w] == "-") add(w, " Sol");
      else if (noun && !plural && marks[w] == "j") add(w, " IS");
      else if (noun) add(w, std::string(plural ? c::kPluralNounToken : c::kNounToken));
      else add(w, std::string(plural ? c::kPluralPronounToken : c::kPronounToken));
    } else if (startsWith(cs, c::kVerbClass)) {
      const std::string token = verbToken(w);
      if (!token.empty()) add(w, token);
    }
    if (cs == c::kClass011) add(w, std::string(c::kPresentToken));
  }
  // With no predicate text the pattern ends at the last word's token, and punct[last + 1] is not
  // added.
  if (predicateText.empty()) return;
  const char d4 = predicateD4();
  const bool plural = endsWith(predicateCodes, c::kPlural);
  std::string token;
  // The first match wins: XI when verbalPredicate() is false, whatever the flags; then FX[1] for
  // predicateD4() '1', FX[m] for code 057, else FX[0], with the 004 forms for a plural predicate.
  if (!verbalPredicate()) token = " XI";
  else if (d4 == '1') token = plural ? " FX004[1]" : " FX[1]";
  else if (contains(predicateCodes, c::kCode057)) token = " FX[m]";
  else token = plural ? " FX004[0]" : " FX[0]";
  segmentPattern += token + punct[last + 1];
}

void ClauseSynthesis::applySegmentTemplate() {
  // A pattern with no row in tblAzEnTFTst leaves the clause as it is. Field 1 holds
  // blank-separated items of '+'-joined token numbers: "3+1+2" joins token 3 into token 1, then
  // token 1 into token 2, so a chain gathers its words into its last token.
  if (!vrn::tblAzEnTFTst.Locate(vrn::Trim(segmentPattern))) return;
  std::istringstream items(vrn::Trim(vrn::tblAzEnTFTst.FieldValue(1)));
  std::string item;
  while (items >> item) {
    std::vector<int> chain;
    std::size_t from = 0;
    while (true) {
      const auto plus = item.find('+', from);
      chain.push_back(wholeNumber(item.substr(from, plus - from)));
      if (plus == std::string::npos) break;
      from = plus + 1;
    }
    // An item of one number names no pair: it is passed over rather than paired with
    // whatever an earlier item left behind.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
      const int a = chain[i];
      const int b = chain[i + 1];
      if (a < 1 || b < 1) continue;
      const int sa = vrn::checkedAt(segmentTokenPlaces, a - 1);
      const int sb = vrn::checkedAt(segmentTokenPlaces, b - 1);
      // A pronoun in the dative goes before the whole object ("I gave you the book");
      // another word before a marked one takes the mark's place.
      const bool dativePronoun = startsWith(codes[sa], c::kPronounClass) && lastCode(codes[sa]) == c::kCase003;
      // An earlier word fills the " #" slot of a later one. Otherwise its English goes in front of
      // the other's, and when the receiving place is the earlier one, that place also takes the
      // joining word's codes.
      if (sa < sb && contains(en[sb], u"#") && !dativePronoun) {
        en.set(sb, replaced(en[sb], u" #", u" " + en[sa] + u" "));
      } else {
        en.set(sb, en[sa] + u" " + en[sb]);
        if (sb < sa) codes.set(sb, codes[sa]);
      }
      removeWord(sa);
    }
  }
  // compact runs only after every item, so the places in segmentTokenPlaces keep naming the same
  // words while pairs are joined.
  compact();
}

void ClauseSynthesis::strayArticles() {
  static constexpr std::u16string_view kStray = u"(the) -the ";
  for (int w = first; w <= last; ++w)
    if (startsWith(words[w], kStray)) words.set(w, words[w].substr(kStray.size()));
}

// Joins a capitalised noun that stands between a named noun and a word whose last code is 074 into
// that word's English, as "X -the Y". The loop stops at last - 2 so that w + 2 stays in range.
void ClauseSynthesis::capitalisedMiddleNoun() {
  if (!verbalPredicate() || predicateD4() != '1') return;
  bool removed = false;
  for (int w = first; w <= last - 2; ++w) {
    if (codes[w] != c::kNounClass || flag(w, 2) != '1' || !beginsWithCapital(words[w + 1]) ||
        codes[w + 1] != c::kNounClass || lastCode(codes[w + 2]) != c::kCase074)
      continue;
    en.set(w + 2, en[w + 1] + u" -the " + en[w + 2]);
    removeWord(w + 1);
    removed = true;
  }
  if (removed) compact();
}

// Compacts at once, so a caller must not go on using word numbers after this call.
void ClauseSynthesis::placeMarkedWord(int m) {
  // A blank before "in", so that an adverbial gathered before does not run into it.
  end105 += u" in the " + en[m];
  marks.set(m, "");
  removeWord(m);
  compact();
}

void ClauseSynthesis::wordsMarkedM() {
  if (predicateFlags.empty()) return;
  int m = 0;
  for (int w = first; w <= last && m == 0; ++w)
    if (marks[w] == "m") m = w;
  if (m == 0) return;
  const char d4 = predicateD4();
  // Only the first word marked "m" is judged. With predicateD4() '0' it moves when more than one
  // nominal is counted; with '1' it moves when more than two are.
  if (d4 == '0') {
    if (nominalCount > 1) placeMarkedWord(m);
  } else if (d4 == '1') {
    const int n = countCoded(c::kNominalCountedForM);
    if (n > 2) {
      placeMarkedWord(m);
    } else if (n == 2) {
      // With exactly two, it moves if some word's last code is 053. Otherwise it takes code 053
      // itself and loses its mark, so it stays in the clause.
      for (int w = first; w <= last; ++w)
        if (lastCode(codes[w]) == c::kCode053) {
          placeMarkedWord(m);
          return;
        }
      codes.set(m, codes[m] + std::string(c::kCode053));
      marks.set(m, "");
    }
  }
}

void ClauseSynthesis::complements074() {
  for (int w = first; w <= last; ++w) {
    if (lastCode(codes[w]) != c::kCase074) continue;
    complementText += u" " + en[w];
    removeWord(w);
    if (predicateFlags.size() > 3) predicateFlags[3] = '0';
  }
  compact();
}

void ClauseSynthesis::wordsMarkedZ() {
  if (!verbalPredicate() || predicateD4() != '0') return;
  int counted = 0;
  for (int r = first; r <= last;) {
    if (marks[r] != "z") {
      ++r;
      continue;
    }
    // counted grows by the clause's whole count at each "z" word. With a count of 1, only the
    // second "z" word is looked up; with a count of 2 or more, the first one already is.
    counted += countCoded(c::kZCounted);
    if (counted <= 1) {
      ++r;
      continue;
    }
    const auto& set = vrn::checkedAt(vrn::AzEnDictionarySets, ClauseDictIndex[r]);
    if (set.Homonyms == nullptr || !set.Homonyms->Locate(loweredForm(trimmed(words[r])))) {
      ++r;
      continue;
    }
    const vrn::TCommonTable& h = *set.Homonyms;
    stems.set(r, WidenView(h.FieldValue(1)));
    codes.set(r, h.FieldValue(4));
    marks.set(r, h.FieldValue(3));
    stemCodes.set(r, h.FieldValue(4));
    en.set(r, englishOf(h.FieldValue(7)));
    flags.set(r, h.FieldValue(5));
    presForms.set(r, h.FieldValue(8));
    pastForms.set(r, h.FieldValue(9));
    partForms.set(r, h.FieldValue(10));
    ingForms.set(r, h.FieldValue(11));
    field11.set(r, h.FieldValue(12));
    // The homonym row replaces the word's whole record. When its flag 2 is '1', its English fills
    // "zrf" in the predicate and the word goes; r is not advanced because compact moves the next
    // word into its place.
    if (flag(r, 2) != '1') {
      ++r;
      continue;
    }
    predicateText = replaced(predicateText, u"zrf", en[r]);
    removeWord(r);
    if (r < predicateSlot) --predicateSlot;
    compact();
  }
}

}  // namespace azen::synthesis
