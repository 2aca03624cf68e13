// Proper names: a capitalised noun folded into the next one, capitalised names in
// the genitive marked as such ("-the " on their English, code "002080"), and the
// clause pattern whose table entry says which of those names are genitives.
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/combination/TransferAzPhrases_Steps.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/Errors.h"
#include "common/PascalString.h"
#include "tables/UnAzEnData.h"

#include <string>
#include <vector>

namespace azen::comb {
namespace {

bool capitalised(const CombRun& r, int k) {
  // A word counts as capitalised when its form begins with one of the letters in
  // kCapitalLetters30.
  return startsWithOneOf(r, k, words::kCapitalLetters30.view());
}

// Slot k's word ends in an n-letter ending of the list.
bool endsIn(const CombRun& r, int k, std::size_t n, std::string_view list) {
  const std::string w = word8(r, k);
  // The last n bytes of the 8-bit word are looked up in the list; a word shorter than n never
  // matches.
  return w.size() >= n && inList(w.substr(w.size() - n), list);
}

bool endsInGenitive2(const CombRun& r, int k) {
  return endsIn(r, k, 2, words::kGenitiveEndings2.view());
}

// A capitalised "002" name whose flag digit 1 is "1" and whose word ends in a
// two-letter genitive ending.
bool genitiveName(const CombRun& r, int k) {
  // The code string must equal the noun class exactly, so a noun that carries further codes does
  // not count.
  return r.a.codes[k] == codes::kNounClass && flagDigit(r.a.flags[k], 1) == '1' &&
         capitalised(r, k) && endsInGenitive2(r, k);
}

// "-the " before the English, without the genitive ending the word shows.
void nameMark(CombRun& r, int k) {
  // The lists are tried longest first, so a word with both a four-letter and a two-letter ending
  // takes the four-letter cut. A four- or two-letter ending cuts 2 characters from the English,
  // and a three-letter ending cuts 3.
  std::size_t cut = 0;
  if (endsIn(r, k, 4, words::kGenitiveEndings4.view()))
    cut = 2;
  else if (endsIn(r, k, 3, words::kGenitiveEndings3.view()))
    cut = 3;
  else if (endsInGenitive2(r, k))
    cut = 2;
  else
    return;
  const std::u16string& e = r.a.en[k];
  // With a cut of 2, English "Xab" becomes "-the X". English no longer than the cut leaves only
  // "-the ".
  r.a.en.set(k, u"-the " + e.substr(0, e.size() > cut ? e.size() - cut : 0));
}

void markGenitiveName(CombRun& r, int k) {
  r.a.codes.set(k, std::string(codes::kGenitiveNoun));
  setFlagDigit(r.a.flags, k, 2, '1');
  nameMark(r, k);
}

bool hasExact011From(const CombRun& r, int from) {
  for (int k = from, n = r.count(); k <= n; ++k)
    if (r.a.codes[k] == codes::kClass011) return true;
  return false;
}

// A capitalised person noun of the word list that is no first name: a by-name
// ("Nizami Gəncəvi").
bool byName(const CombRun& r, int k) {
  // A flags2 string too short to hold the person digit counts as '0', which is no person noun.
  const char person = r.a.flags2[k].size() >= static_cast<std::size_t>(codes::kPersonFlag2Digit)
                          ? r.a.flags2[k][codes::kPersonFlag2Digit - 1]
                          : '0';
  const std::u16string& e = r.a.en[k];
  // The English must begin with an ASCII capital, and the word must not carry the first-name mark.
  return (person == codes::kPersonNounMark || person == codes::kFemaleNounMark) && !e.empty() && e[0] >= u'A' &&
         e[0] <= u'Z' && flagDigit(r.a.flags[k], codes::kFirstNameFlagDigit) != codes::kFirstNameMark;
}

void nameBeforeName(CombRun& r) {
  for (int i = 1, n = r.count() - 1; i <= n; ++i) {
    // Slot i must be a bare noun with flag digit 3 equal to '2'. Slot i+1 must begin with the noun
    // class, be capitalised, and either have flag digit 1 equal to '1' or be a by-name.
    if (r.a.flags[i].empty() || flagDigit(r.a.flags[i], 3) != '2' ||
        r.a.codes[i] != codes::kNounClass || firstCode(r.a.codes[i + 1]) != codes::kNounClass ||
        (flagDigit(r.a.flags[i + 1], 1) != '1' && !byName(r, i + 1)) || !capitalised(r, i + 1))
      continue;
    // When an exact "011" code appears at or after slot i+1, the names stay apart. That test is
    // skipped for the last slot pairs of the clause (i at least count-2).
    if (i < r.count() - 2 && hasExact011From(r, i + 1)) continue;
    joinEnglish(r, i, i + 1, u" ");
    // Each join is compacted at once, so the scan goes on over the shortened clause.
    compact(r);
  }
}

bool verbNoun(std::string_view k) {
  return firstTwoCodes(k) == codes::kVerbNoun036 || firstTwoCodes(k) == codes::kVerbNoun136;
}

void nameBeforePossessed(CombRun& r) {
  // A genitive name followed by a verb noun (037/057 codes set aside) that carries 053 is marked
  // as a genitive.
  for (int i = 1, n = r.count() - 1; i <= n; ++i)
    if (genitiveName(r, i) && verbNoun(without037057(r.a.codes[i + 1])) &&
        has(r.a.codes[i + 1], codes::kCode053))
      markGenitiveName(r, i);
}

void accordingTo(CombRun& r) {
  for (int i = 1, n = r.count() - 1; i <= n; ++i) {
    if (!genitiveName(r, i) || r.a.codes[i + 1] != codes::kCode015 ||
        word8(r, i + 1) != words::kAccordingToPhrase.view())
      continue;
    nameMark(r, i);
    // After nameMark, English "Xab" in slot i gives "according to -the X's words" in slot i+1, and
    // slot i is emptied.
    r.a.en.set(i + 1, u"according to " + r.a.en[i] + u"'s words");
    emptySlot(r, i);
    compact(r);
  }
}

// The result is false as soon as a genitive name is followed by a word ending in 070 before any
// word that carries 053. Otherwise, including when there is no genitive name, it is true.
bool patternSwitch(const CombRun& r) {
  for (int i = 1, n = r.count() - 1; i <= n; ++i) {
    if (!genitiveName(r, i)) continue;
    for (int k = i + 1; k <= r.count(); ++k) {
      if (has(r.a.codes[k], codes::kCode053)) break;
      if (lastCode(r.a.codes[k]) == codes::kCode070) return false;
    }
  }
  return true;
}

// ---- the clause pattern ----

std::string predicateLike(std::string_view c) {
  // An empty bracket pair produced here is removed later by removeEmptyBrackets.
  return "IX[" + tail(c, codes::kCode053) + tail(c, codes::kCode953) + "]" + tail(c, codes::kPlural);
}

// The token of the word's first code (nouns, case forms, predicates).
std::string nameFirstCodeToken(const CombRun& r, int i, std::vector<int>& adList) {
  const std::string& c = r.a.codes[i];
  const std::string_view first = firstCode(c);
  // A word outside the noun, pronoun, number and attribute classes gives a token only when it
  // carries the predicate form and is neither a verb nor a predicate-class word. An empty token
  // leaves the word out of the pattern.
  if (first != codes::kNounClass && first != codes::kPronounClass && first != codes::kNumberClass &&
      first != codes::kAttributeClass) {
    if (first != codes::kVerbClass && first != codes::kPredicateClassVar && has(c, codes::kPredicateForm))
      return predicateLike(c);
    return {};
  }
  if (inXeber(c)) return predicateLike(c);
  std::string token;
  if (c == codes::kNounClass) {
    // A capitalised name with flag digit 1 equal to '1' and a genitive ending becomes "Ad", unless
    // the next word is a predicate-list form without 053 and without the age phrase. Each "Ad"
    // slot is appended to adList, so the n-th "Ad" in the pattern is adList[n-1].
    if (!capitalised(r, i) || flagDigit(r.a.flags[i], 1) != '1' || !endsInGenitive2(r, i)) {
      token = codes::kNounClass;
    } else {
      const std::string k = without037057(r.a.codes[i + 1]);
      if (inXeber(k) && !has(r.a.codes[i + 1], codes::kCode053) &&
          !has(r.a.words[i + 1], WidenView(words::kAgePhrase.view()))) {
        token = codes::kNounClass;
      } else {
        token = "Ad";
        adList.push_back(i);
      }
    }
  }
  const std::string_view last = lastCode(c);
  // Each later test overwrites the token, so the last one that matches decides; the predicate form
  // at the end overrides all of them.
  if (c == codes::kPronounClass || c == codes::kPluralNoun || c == codes::kPluralPronoun)
    token = std::string(codes::kNounClass) + tail(c, codes::kPlural);
  if (last == codes::kCode053) token = tail(c, codes::kPlural) + std::string(codes::kCode053);
  // Genitive pronouns of the four-letter list keep the token they already had.
  if (last == codes::kGenitive && !inList(lower8(r, i), words::kGenitivePronouns4.view()))
    token = tail(c, codes::kCode053) + std::string(codes::kGenitive);
  if ((has(c, codes::kCode053) || has(c, codes::kCode953)) && last != codes::kCode053 &&
      last != codes::kCode953)
    token = tail(c, codes::kPlural) + tail(c, codes::kCode053) + tail(c, codes::kCode953) +
            (last == codes::kGenitive ? std::string(codes::kGenitive) : std::string(codes::kNoParse));
  if (has(c, codes::kPredicateForm)) token = predicateLike(c);
  return token;
}

bool hasPersonOr053(std::string_view c) {
  for (const std::string_view code : codes::kPersonCodes)
    if (has(c, code)) return true;
  return has(c, codes::kCode053);
}

bool verbFormTail(std::string_view c) {
  for (const std::string_view code : codes::kVerbFormTailCodes)
    if (lastCode(c) == code) return true;
  return false;
}

// The token of pronouns and possessed forms; `token` is what the word has so far.
std::string namePronounToken(const CombRun& r, int i, std::string token) {
  const std::string& c = r.a.codes[i];
  const std::string k = without037057(c);
  const bool kFound = inXeber(k);
  const std::string_view first = firstCode(c);
  // d gives flag digit 4 as a one-character string for the bracket at the end of the token.
  auto d = [&] { return std::string(1, flagDigit(r.a.flags[i], 4)); };
  if (verbNoun(k) && !kFound)
    return "M[" + tail(c, codes::kCode053) + tail(c, codes::kCode953) + tail(c, codes::kGenitive) +
           "][" + d() + "]";
  // The first two codes of the stripped string are searched for in the pronoun list with a blank
  // in front.
  const bool freePronoun = c.size() >= 6 && first == codes::kVerbClass &&
                           has(codes::kPronounCodeList, " " + std::string(firstTwoCodes(k))) && !kFound;
  if (freePronoun) {
    if (hasPersonOr053(c))
      return "FS[" + tail(c, codes::kCode057) + tail(c, codes::kPlural) + std::string(codes::kCode053) +
             tail(c, codes::kGenitive) + "][" + d() + "]";
    // A free pronoun without a person code and without 053 keeps the token from the first-code
    // stage.
    return token;
  }
  if (first == codes::kVerbClass && verbFormTail(c))
    return "FB[" + tail(r.a.suffixCodes[i], codes::kCode057) + "][" + vrn::Copy(r.a.flags[i], 3, 4) + "]";
  // For predicate-list verb or predicate forms the tests run in this order: the age phrase, the
  // plural, an exact verb or verb-genitive string, 057, and finally the plain digit token.
  if ((first == codes::kVerbClass || first == codes::kPredicateClassVar) && kFound) {
    if (has(r.a.words[i], WidenView(words::kAgePhrase.view()))) return "F[var]";
    if (has(c, codes::kPlural)) return "F[" + d() + "]004";
    if (c == codes::kVerbClass || c == codes::kVerbGenitive) return "F![" + d() + "]";
    if (has(c, codes::kCode057)) return "F[m]";
    return "F[" + d() + "]";
  }
  return token;
}

void removeEmptyBrackets(std::string& token) { replaceIn(token, "[]", ""); }

// A whole number as the pattern tables write it: blanks around, an optional sign,
// decimal digits; anything else raises.
int wholeNumber(std::string_view text) {
  // " 12 " gives 12 and "-3" gives -3, while "", "+" and "1a" raise. The bound is checked before
  // each digit, so v stays at most 1000000009 and fits an int.
  const std::string t = vrn::Trim(text);
  std::size_t p = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
  if (p == t.size()) throw vrn::RangeError("not a whole number: " + t);
  long long v = 0;
  for (; p < t.size(); ++p) {
    if (t[p] < '0' || t[p] > '9' || v > 100000000) throw vrn::RangeError("not a whole number: " + t);
    v = v * 10 + (t[p] - '0');
  }
  return static_cast<int>(t[0] == '-' ? -v : v);
}

}  // namespace
}  // namespace azen::comb

bool azen::comb::properNameRules(CombRun& r) {
  nameBeforeName(r);
  nameBeforePossessed(r);
  accordingTo(r);
  return patternSwitch(r);
}

void azen::comb::clausePatternStep(CombRun& r, bool on) {
  std::string pattern;
  std::vector<int> adList;
  // The pattern is built only when the step is on and the clause has words.
  if (on && r.count() > 0) {
    std::string pendingComma;
    for (int i = 1, n = r.count(); i <= n; ++i) {
      // When slot i+1 is an inserted "and" that is a joining word, a comma follows slot i's token,
      // so the coordination shows as a comma in the pattern. The comma is cleared after each slot.
      if (r.a.codes[i + 1] == codes::kInsertedAnd && isJoiningWord(r, i + 1)) pendingComma = ",";
      std::string token = namePronounToken(r, i, nameFirstCodeToken(r, i, adList));
      if (r.a.codes[i] == codes::kClass011) token = codes::kClass011;
      removeEmptyBrackets(token);
      // Tokens "Ad" and "X", with a period on the second word, build " Ad X."; the leading blank
      // is trimmed before the lookup.
      if (!token.empty()) pattern += " " + token + r.a.punct[i] + pendingComma;
      pendingComma.clear();
    }
  }
  if (!vrn::tblAzEnTFTAd2hal.Locate(vrn::Trim(pattern))) return;
  // The entry's first field lists 1-based indexes into adList, separated by blanks: "2 1" marks
  // the second name and then the first. An index outside 1..adList.size() raises.
  std::string items = vrn::tblAzEnTFTAd2hal.FieldValue(1);
  while (!vrn::Trim(items).empty()) {
    items = vrn::Trim(items);
    const std::size_t blank = items.find(' ');
    const int n = wholeNumber(items.substr(0, blank));
    // The last item has no blank, so items becomes empty and the loop ends.
    items = blank == std::string::npos ? std::string() : items.substr(blank + 1);
    if (n < 1 || n > static_cast<int>(adList.size())) throw vrn::RangeError("no such name in the clause");
    markGenitiveName(r, adList[static_cast<std::size_t>(n - 1)]);
  }
}

