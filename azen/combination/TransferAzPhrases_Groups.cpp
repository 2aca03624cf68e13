// The group blocks of every pass (code fixes after a genitive, the " smb.'s " slot,
// comma groups, runs of four nouns) and the small rules after them ("not only ...
// but also", "053" read as "074" where a verb wants it, the genitive personal
// pronouns as subjects, "005065" shortened).
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/combination/TransferAzPhrases_Steps.h"
#include "azen/driver/unAzEnProcs.h"

#include "tables/UnAzEnData.h"

#include <string>

namespace azen::comb {
namespace {

// ---- group blocks ----

void codeAfterGenitivePronoun(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  // The bound count()-3 keeps e+3 in range. A bare noun between a genitive-plus-pronoun pair and a
  // fourth slot holding 086, 053, 098 or 044 becomes an attribute. Only the first such site
  // changes per call.
  for (int e = 1, n = r.count() - 3; e <= n; ++e) {
    const std::string& fourth = a.codes[e + 3];
    // A bare code string is searched in the list: an empty one must not count.
    if (lastCode(a.codes[e]) != codes::kGenitive || !has(codes::kPronounCodeList, a.codes[e + 1]) ||
        a.codes[e + 2] != codes::kNounClass ||
        !(has(fourth, codes::kIgnored086) || has(fourth, codes::kCode053) ||
          has(fourth, codes::kIgnored098) || has(fourth, codes::kIgnored044)))
      continue;
    a.codes.set(e + 2, std::string(codes::kAttributeClass));
    return;
  }
}

// Only the first noun followed by the own-genitive word has that word recoded as a genitive
// pronoun.
void ownGenitiveNoun(CombRun& r) {
  for (int i = 1, n = r.count() - 1; i <= n; ++i) {
    if (r.a.codes[i] != codes::kNounClass || word8(r, i + 1) != words::kOwnGenitiveNoun.view())
      continue;
    r.a.codes.set(i + 1, std::string(codes::kGenitivePronoun));
    return;
  }
}

// The first slot after a genitive whose English holds " smb.'s " has " smb." replaced by the
// genitive's English, giving " <genitive>'s ". The genitive slot is emptied and compacted, and
// only one site changes per call.
void somebodysSlot(CombRun& r) {
  for (int i = 2, n = r.count(); i <= n; ++i) {
    if (!has(r.a.en[i], u" smb.'s ") || lastCode(r.a.codes[i - 1]) != codes::kGenitive) continue;
    std::u16string e = r.a.en[i];
    replaceIn(e, u" smb.", u" " + r.a.en[i - 1]);
    r.a.en.set(i, e);
    emptySlot(r, i - 1);
    compact(r);
    return;
  }
}

// The table key reads "c[i-1] c[i],c[i+1] c[i+2]". On a hit, slot i joins i-1 and slot i+2 joins
// i+1, and each pair head takes the punctuation of its second member. Only the first group per
// call is handled.
void commaGroups(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  for (int i = 2, n = r.count(); i <= n; ++i) {
    if (a.punct[i] != "," ||
        !vrn::tblAzEnTsbSon.Locate(a.codes[i - 1] + " " + a.codes[i] + "," + a.codes[i + 1] + " " +
                                   a.codes[i + 2]))
      continue;
    tsbsonRecode(r, i - 1);
    tsbsonRecode(r, i + 1);
    azinPrefix(r, i);
    azinPrefix(r, i + 2);
    a.en.set(i - 1, a.en[i - 1] + u" " + a.en[i]);
    a.en.set(i + 1, a.en[i + 1] + u" " + a.en[i + 2]);
    a.punct.set(i - 1, a.punct[i]);
    a.punct.set(i + 1, a.punct[i + 2]);
    emptySlot(r, i);
    emptySlot(r, i + 2);
    compact(r);
    return;
  }
}

// Four nouns before a "011" word pair up by their flag digit 2: the noun whose digit
// is "1" takes its neighbour.
void fourNounRuns(CombRun& r) {
  struct Pairing {
    std::string_view key;
    int from1, into1, from2, into2;  // offsets from i
  };
  // Example key "1001": offsets 0 and 3 carry digit 1, so offset 1 joins 0 and offset 2 joins 3.
  // Any other key changes nothing.
  static constexpr Pairing kPairings[] = {
      {"1010", 1, 0, 3, 2}, {"1001", 1, 0, 2, 3}, {"0101", 0, 1, 2, 3}, {"0110", 0, 1, 3, 2}};
  const std::string noun(codes::kNounClass);
  const std::string run = noun + " " + noun + " " + noun + " " + noun + " " + std::string(codes::kClass011);
  for (int i = 1, n = r.count(); i <= n; ++i) {
    if (r.a.codes[i] + " " + r.a.codes[i + 1] + " " + r.a.codes[i + 2] + " " + r.a.codes[i + 3] +
            " " + r.a.codes[i + 4] !=
        run)
      continue;
    std::string key;
    // One character per noun, e.g. digits 1, 0, 1, 0 give the key "1010".
    for (int k = 0; k < 4; ++k) key += flagDigit(r.a.flags[i + k], 2);
    for (const Pairing& p : kPairings) {
      if (p.key != key) continue;
      joinEnglish(r, i + p.from1, i + p.into1, u" ");
      joinEnglish(r, i + p.from2, i + p.into2, u" ");
      compact(r);
      break;
    }
  }
}

// ---- small rules ----

void notOnlyButAlso(CombRun& r) {
  // A restrictive word, then a member, then a negation word: the member gets the lead, ", but
  // also" and the negation's punctuation, and both words are emptied. smallRules clears r.changed
  // first, so compact runs only after a match here.
  const ClauseArrayRefs& a = r.a;
  for (int i = 1, n = r.count(); i <= n; ++i) {
    if (!wordInList(r, i, words::kRestrictiveWords.view()) || !NotOnlyMemberCodes(a.codes[i + 1]) ||
        !wordInList(r, i + 2, words::kNegationWords.view()))
      continue;
    a.en.set(i + 1, std::u16string(kNotOnlyLead) + a.en[i + 1] + u", but also");
    a.punct.set(i + 1, a.punct[i + 2]);
    emptySlot(r, i);
    emptySlot(r, i + 2);
    r.changed = true;
  }
  if (r.changed) compact(r);
}

// A verb later in the clause that takes a complement in case 4.
bool case4VerbFrom(const CombRun& r, int from) {
  for (int k = from, n = r.count(); k <= n; ++k) {
    if (firstCode(r.a.codes[k]) != codes::kVerbClass) continue;
    // Digit 4 of a verb's flags, '1' or 't', marks a case-4 complement. isVerbTaking4 accepts only
    // '1'.
    const char d = flagDigit(r.a.flags[k], 4);
    if (d == '1' || d == 't') return true;
  }
  return false;
}

// After a personal pronoun and a pronoun-coded slot, a 053-ending slot turns into 074 when any
// verb from i+1 on takes case 4. Every site changes, not just the first.
void caseAfterPersonalPronoun(CombRun& r) {
  for (int i = 1, n = r.count() - 2; i <= n; ++i) {
    if (!inList(lower8(r, i), words::kPersonalPronouns.view()) ||
        !has(codes::kPronounCodeList, r.a.codes[i + 1]) ||
        lastCode(r.a.codes[i + 2]) != codes::kCode053 || !case4VerbFrom(r, i + 1))
      continue;
    r.a.codes.set(i + 2, withLastCode(r.a.codes[i + 2], codes::kCase074));
  }
}

// Each row checks every slot: the genitive pronoun word, not after a comma, followed by a verb
// whose first and last codes are the verb class and the row's person. The pronoun's English
// becomes the subject.
void genitivePronounsAsSubjects(CombRun& r) {
  struct Row {
    std::string_view pronoun;
    std::string_view person;  // last code of the verb after it
    std::u16string_view english;
  };
  static constexpr Row kRows[] = {
      {words::kGenitiveI.view(), codes::kCode095, u"I"},
      {words::kGenitiveYou.view(), codes::kCode083, u"you"},
      {words::kGenitiveHe.view(), codes::kCode096, u"he/she/it"},
      {words::kGenitiveWe.view(), codes::kCode097, u"we"},
      {words::kGenitiveYouPlural.view(), codes::kCode089, u"you"},
      {words::kGenitiveThey.view(), codes::kCode196, u"they"}};
  for (const Row& row : kRows) {
    const std::string verbKey = std::string(codes::kVerbClass) + std::string(row.person);
    for (int i = 1, n = r.count() - 1; i <= n; ++i) {
      if (r.a.punct[i - 1] == "," || lower8(r, i) != row.pronoun ||
          firstLastCode(r.a.codes[i + 1]) != verbKey)
        continue;
      r.a.en.set(i, std::u16string(row.english));
      compact(r);
    }
  }
}

// Codes longer than six characters that end in the 065 pair get it replaced with 005. A code of
// only those two codes is kept.
void shorten005065(CombRun& r) {
  for (int i = 1, n = r.count(); i <= n; ++i) {
    std::string c = r.a.codes[i];
    if (c.size() <= 6 || lastTwoCodes(c) != codes::kAdverb065) continue;
    replaceIn(c, codes::kAdverb065, codes::kCase005);
    r.a.codes.set(i, c);
  }
}

bool isVerbTaking4(const CombRun& r, int e) {
  return firstCode(r.a.codes[e]) == codes::kVerbClass && flagDigit(r.a.flags[e], 4) == '1';
}

// The run of coordinated "053" words after slot k+2: through commas and joining
// "013" words.
void coordinatedRunTo074(CombRun& r, int k) {
  // The walk from k+3 stops at the first slot that neither follows a comma nor is an inserted
  // "and". A 053 after a comma becomes 074, and so does the 053 word after an inserted "and".
  const ClauseArrayRefs& a = r.a;
  for (int h = k + 3, n = r.count(); h <= n; ++h) {
    const bool comma = a.punct[h - 1] == ",";
    if (!comma && a.codes[h] != codes::kInsertedAnd) return;
    if (comma && lastCode(a.codes[h]) == codes::kCode053)
      a.codes.set(h, withLastCode(a.codes[h], codes::kCase074));
    else if (a.codes[h] == codes::kInsertedAnd && lastCode(a.codes[h + 1]) == codes::kCode053)
      a.codes.set(h + 1, withLastCode(a.codes[h + 1], codes::kCase074));
  }
}

// For each verb taking case 4, a genitive followed by two 053 slots, with no punctuation between
// them, has the second slot turned into 074 and its run extended. This is skipped when that word's
// text beyond its stem is a possessive ending, or when the clause's last word is an existence
// predicate.
void coordinated053To074(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  for (int e = 1, n = r.count(); e <= n; ++e) {
    if (!isVerbTaking4(r, e)) continue;
    for (int k = 1, m = r.count() - 2; k <= m; ++k) {
      if (lastCode(a.codes[k]) != codes::kGenitive || lastCode(a.codes[k + 1]) != codes::kCode053 ||
          !a.punct[k + 1].empty() || lastCode(a.codes[k + 2]) != codes::kCode053)
        continue;
      const std::u16string& w = a.words[k + 2];
      const std::size_t stem = a.stems[k + 2].size();
      // The ending is the text beyond the stem's length: a 7-character word with a 5-character
      // stem gives its last 2 characters. A stem as long as the word gives an empty ending.
      const std::string ending = NarrowView(stem < w.size() ? std::u16string_view(w).substr(stem)
                                                            : std::u16string_view());
      if (inList(ending, words::kPossessiveEndings.view()) ||
          wordInList(r, r.count(), words::kExistencePredicates.view()))
        continue;
      a.codes.set(k + 2, withLastCode(a.codes[k + 2], codes::kCase074));
      coordinatedRunTo074(r, k);
    }
  }
}

// A verb-class 053 slot between a slot with flag digit 2 set to '1' and a verb taking case 4 has
// 053 replaced by 074.
void between053To074(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  for (int i = 1, n = r.count() - 2; i <= n; ++i) {
    const std::string& c = a.codes[i + 1];
    if (flagDigit(a.flags[i], 2) != '1' || firstCode(c) != codes::kVerbClass ||
        lastCode(c) != codes::kCode053 || !isVerbTaking4(r, i + 2))
      continue;
    std::string fixed = c;
    replaceIn(fixed, codes::kCode053, codes::kCase074);
    a.codes.set(i + 1, fixed);
  }
}

}  // namespace
}  // namespace azen::comb

// somebodysSlot, commaGroups and fourNounRuns compact as they go, so the blocks after them see
// shifted indices.
void azen::comb::groupBlocks(CombRun& r) {
  codeAfterGenitivePronoun(r);
  ownGenitiveNoun(r);
  somebodysSlot(r);
  commaGroups(r);
  fourNounRuns(r);
}

void azen::comb::smallRules(CombRun& r) {
  // Reset here so that notOnlyButAlso compacts only after its own matches in this call.
  r.changed = false;
  notOnlyButAlso(r);
  caseAfterPersonalPronoun(r);
  genitivePronounsAsSubjects(r);
  shorten005065(r);
  coordinated053To074(r);
  between053To074(r);
}

