// The verbs of the clause: coordinated verbs joined, the verb-form pass, the slots
// of the complements a verb governs, adverbs attached to their verb, and the
// closing fix-ups the word-combination rules rely on.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include "common/PascalString.h"

namespace azen::passes {

namespace {

using kit::classOf;
using kit::holds;
using kit::lastCode;
namespace k = codes;

// Drops the last three-character code; a string shorter than three characters gives an empty
// string, so "AAABBB" becomes "AAA".
std::string withoutLast(std::string_view codes) {
  return std::string(codes.substr(0, codes.size() >= 3 ? codes.size() - 3 : 0));
}
bool isVerb(const ClauseView& c, int i) { return classOf(c.codes(i)) == k::kVerbClass; }
// Lowers only ASCII A–Z and leaves every other byte as it is. The imperative block-word lookup
// uses this lowering instead of AzEnLowerCase.
std::string asciiLower(std::string s) {
  for (char& ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
  return s;
}

// Joins the codes of slots i, i+1 and i+2 with blanks and compares them with both listed patterns.
// On a match, code 053 is appended to the middle word.
void possessedBeforePresent(ClauseView& c) {
  for (int i = 1; i <= c.n() - 1; ++i) {
    const std::string three = c.codes(i) + " " + c.codes(i + 1) + " " + c.codes(i + 2);
    if (three == k::kNounBeforePresent[0] || three == k::kNounBeforePresent[1])
      c.appendCode(i + 1, k::kCode053);
  }
}

// The first word's closing 053 becomes 074 before its head is taken. That head is the first word's
// codes without their last code. When the second word is a spreading word, each later slot with
// that head gets head+074. The run stops at the first such slot that has no comma after it.
void firstWordCode(ClauseView& c) {
  if (lastCodeOrEmpty(c.codes(1)) == k::kCode053) c.rewriteCodes(1, k::kCode053, k::kCase074);
  if (!lists::FirstCodeSpreadWords.has(AzEnLowerCase(c.word(2)))) return;
  // A first word of its stem class alone has no ending to spread: the later bare
  // noun would be left with the case code and no class ("Çay ya qəhvə").
  if (c.codes(1).size() <= 3) return;
  const std::string head = withoutLast(c.codes(1));
  for (int i = 3; i <= c.n(); ++i) {
    if (withoutLast(c.codes(i)) != head) continue;
    c.setCodes(i, head + std::string(k::kCase074));
    if (!c.commaAfter(i)) break;
  }
}

// A word ending in case 005, followed by an adverb-head word, folds into that word. Its English
// goes after the next word's, and the next word becomes Adverb105. The folded word is cleared and
// the arrays are compacted.
void adverbTakenByNextWord(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    if (lastCodeOrEmpty(c.codes(i)) != k::kCase005 || !lists::AdverbHeadWord.has(AzEnLowerCase(c.word(i + 1))))
      return false;
    c.setEn(i + 1, c.en(i + 1) + u" " + c.en(i));
    c.setCodes(i + 1, k::kAdverb105);
    c.clear(i);
    c.compact();
    return true;
  });
}

// The later verb's code string holds the earlier one's, with at most (or exactly)
// three characters more.
bool extendsCodes(const std::string& earlier, const std::string& later, bool exactlyOne) {
  // The later string must contain the earlier one. With earlier "AAA" and later "AAABBB", both
  // modes pass; with later "AAA", only the non-exact mode passes.
  if (!holds(later, earlier)) return false;
  return exactlyOne ? later.size() == earlier.size() + 3 : later.size() <= earlier.size() + 3;
}

// In the first phase, an inserted "and" between two verbs with the same flags is merged into the
// earlier verb, which gets a comma. Compaction waits until the whole walk ends, so slot numbers
// stay fixed during it.
void coordinatedVerbs(ClauseView& c) {
  const bool changed = kit::walk(2, c.n() - 1, [&](int i) {
    if (c.codes(i) != k::kInsertedAnd || !isVerb(c, i - 1) || !isVerb(c, i + 1) ||
        c.flags(i - 1) != c.flags(i + 1) || !extendsCodes(c.codes(i - 1), c.codes(i + 1), false))
      return false;
    c.setEn(i - 1, c.en(i - 1) + u" " + c.en(i));
    c.setPunct(i - 1, ",");
    c.clear(i);
    return true;
  });
  if (changed) c.compact();
  kit::untilStable(c.n() + 1, [&] {
    for (int i = 1; i <= c.n() - 1; ++i) {
      // Comma-joined verbs qualify only when the later verb's codes are exactly one code longer
      // than the earlier verb's. Once copied, the two code strings are equal, so the same pair no
      // longer matches.
      if (!c.commaAfter(i) || !isVerb(c, i) || !isVerb(c, i + 1) || c.flags(i) != c.flags(i + 1) ||
          !extendsCodes(c.codes(i), c.codes(i + 1), true))
        continue;
      // The earlier verb takes the later one's tense and person; its own code
      // string waits in its mark until the closing fix-ups.
      c.setMark(i, c.codes(i));
      c.setCodes(i, c.codes(i + 1));
      return true;
    }
    return false;
  });
}

void exclamationsAndClosingVerb(ClauseView& c) {
  const int n = c.n();
  // A closing exclaimed verb becomes an imperative unless some earlier word is an
  // imperative-blocking word.
  if (kit::inList(k::kExclaimedVerbs, c.codes(n)) && IsExclamationEnd(State.SentenceEnd)) {
    bool blocked = false;
    for (int i = n - 1; i >= 1 && !blocked; --i)
      blocked = lists::ImperativeBlockWords.has(asciiLower(c.word(i)));
    if (!blocked) c.setCodes(n, k::kVerb037Imperative);
  }
  if (c.codes(n) == k::kLastStarVerbNoun && IsExclamationEnd(State.SentenceEnd))
    c.setCodes(n, k::kVerb037Imperative);
  // Outside questions, a closing verb and a partner word before it are paired. The partner's
  // English comes from its homonym table row, keyed by "word codes", field 7. Codes 605 and the
  // verb-noun code mark the pair for closingVerbJoin.
  if (!IsQuestionEnd(State.SentenceEnd) && n > 1 && kit::inList(k::kClosingVerbCodes, c.codes(n)) &&
      lists::FinalVerbPartners.has(AzEnLowerCase(c.word(n - 1)))) {
    const std::string key = AzEnLowerCase(c.word(n - 1) + " " + c.codes(n));
    vrn::TCommonTable* t = kit::homonymTable(c.dictIndex(n - 1));
    if (t != nullptr && t->Locate(key)) c.setEn(n - 1, WidenView(t->FieldValue(7)));
    c.setCodes(n - 1, k::kCode605);
    c.setCodes(n, k::kLastStarVerbNoun);
  }
}

void firstWordTrigger209(ClauseView& c) {
  if (!lists::FirstWordTriggers209.has(AzEnLowerCase(c.word(1)))) return;
  const int n = c.n();
  bool firstCleared = false;
  // Every 057009 verb after the trigger becomes 057209. The trigger word at slot 1 is cleared on
  // the first such verb only.
  for (int j = 2; j <= n; ++j) {
    if (c.codes(j) != k::kVerb057009) continue;
    c.setCodes(j, k::kVerb057209);
    // The trigger word goes once; a second such verb removes nothing more.
    if (firstCleared) continue;
    c.clear(1);
    c.compact();
    firstCleared = true;
  }
}

std::string auxiliaryTail(std::string_view codes) {
  // Takes the codes after the class code and removes every listed auxiliary code from them. The
  // result forms part of the lookup key in verbFormPass.
  std::string tail(kit::tailAfter(codes, 3));
  for (std::string_view dropped : k::kAuxiliaryTailDropped) tail = kit::removeAll(tail, dropped);
  return tail;
}

// ---- closing passes ----

void unstarEnglish(ClauseView& c) {
  // Removes one trailing '*' from each slot's English.
  for (int i = 1; i <= c.n(); ++i) {
    const std::u16string& e = c.en(i);
    if (!e.empty() && e.back() == u'*') c.setEn(i, e.substr(0, e.size() - 1));
  }
}

void closingVerbJoin(ClauseView& c) {
  const int n = c.n();
  // This needs the same non-question condition and the 605/verb-noun pair that
  // exclamationsAndClosingVerb set. The partner's English goes in front of the verb's.
  if (IsQuestionEnd(State.SentenceEnd) || n < 2 || c.codes(n) != k::kLastStarVerbNoun ||
      c.codes(n - 1) != k::kCode605)
    return;
  c.setEn(n, c.en(n - 1) + u" " + c.en(n));
  c.clear(n - 1);
  c.compact();
}

bool isAdverb(const ClauseView& c, int i) { return kit::inList(k::kAdverbClasses, c.codes(i)); }

void adverbsIntoSlots(ClauseView& c) {
  kit::untilStable(c.n() + 1, [&] {
    return kit::walk(1, c.n() - 1, [&](int i) {
      // Only adverbs whose flag digit 2 is '1' move here. Each goes to the first verb to its
      // right, either into its "zrf" placeholder or in front of its English.
      if (!isAdverb(c, i) || c.flag(i, 2) != '1') return false;
      int j = i + 1;
      while (j <= c.n() && !isVerb(c, j)) ++j;
      if (j > c.n()) return false;
      const std::u16string adverb = c.en(i);
      const std::string adverb8 = NarrowView(adverb);
      if (!enHolds(c, j, u"zrf")) {
        c.setEn(j, adverb + u" " + c.en(j));
        // The verb's uninflected English takes the adverb the same way.
        c.setStemCodes(j, adverb8 + " " + c.stemCodes(j));
      } else {
        c.setEn(j, vrn::ReplaceAll(c.en(j), u"zrf", adverb));
        c.setStemCodes(j, vrn::ReplaceAll(c.stemCodes(j), "zrf", adverb8));
      }
      c.clear(i);
      c.compact();
      return true;
    });
  });
}

// B without the leading words it shares with A (all of A's words but its last).
std::u16string withoutSharedLead(const std::u16string& a, std::u16string b) {
  // The shared words are matched whole, with their trailing blank, and A's last word is never
  // removed. With A "has gone" and B "has come", the result is "come".
  std::size_t from = 0;
  for (;;) {
    const std::size_t blank = a.find(u' ', from);
    if (blank == std::u16string::npos) break;
    const std::u16string word = a.substr(from, blank - from + 1);
    if (!b.starts_with(word)) break;
    b.erase(0, word.size());
    from = blank + 1;
  }
  return b;
}

// Before an adverb attaches to verb j, comma-joined verbs with equal codes merge into the later
// slot ("went, came"). So do two verbs around a coordinating word ("went and came"). The adverb
// then attaches to the whole list.
void joinVerbLists(ClauseView& c, int j) {
  kit::untilStable(c.n() + 1, [&] {
    for (int k2 = j; k2 <= c.n(); ++k2) {
      if (!c.commaAfter(k2) || c.codes(k2) != c.codes(k2 + 1)) continue;
      c.setEn(k2 + 1, c.en(k2) + u", " + withoutSharedLead(c.en(k2), c.en(k2 + 1)));
      c.clear(k2);
      c.compact();
      return true;
    }
    return false;
  });
  kit::untilStable(c.n() + 1, [&] {
    for (int k2 = j; k2 <= c.n(); ++k2) {
      if (!lists::CoordinatingWords.has(c.word(k2 + 1)) || c.codes(k2) != c.codes(k2 + 2)) continue;
      c.setEn(k2 + 2, c.en(k2) + u" " + c.en(k2 + 1) + u" " + withoutSharedLead(c.en(k2), c.en(k2 + 2)));
      c.clear(k2);
      c.clear(k2 + 1);
      c.compact();
      return true;
    }
    return false;
  });
}

void attachTo(ClauseView& c, int i, int j) {
  const std::u16string adverb = c.en(i);
  // A slot adverb fills "zrf" or is prefixed with the "(+)" mark. Other adverbs go after a " | "
  // separator, which is added only once. So "went", then "home", then "yesterday" gives "went |
  // home yesterday".
  if (c.flag(i, 2) == '1') {
    if (enHolds(c, j, u"zrf")) c.setEn(j, vrn::ReplaceAll(c.en(j), u"zrf", adverb));
    else c.setEn(j, adverb + u"(+)" + c.en(j));
  } else if (enHolds(c, j, u" | ")) {
    c.setEn(j, c.en(j) + u" " + adverb);
  } else {
    c.setEn(j, c.en(j) + u" | " + adverb);
  }
  c.clear(i);
}

// One attachment pass: true when an adverb went to its verb (the arrays compacted).
bool attachOneAdverb(ClauseView& c, bool folded105) {
  for (int i = 1; i <= c.n(); ++i) {
    const std::string& codes = c.codes(i);
    // The false pass takes the listed attached adverbs, and the true pass takes only the Adverb105
    // words built by adverbTakenByNextWord. Adverbs with flag digit 10 set and staying adverbs are
    // skipped.
    const bool fits = folded105 ? codes == k::kAdverb105 : kit::inList(k::kAttachedAdverbs, codes);
    if (!fits || c.flag(i, 10) == '1' || lists::StayingAdverbs.has(AzEnLowerCase(c.word(i)))) continue;
    // The search stops before the last slot. A folded adverb goes to a predicate form met before
    // any verb.
    for (int j = i + 1; j <= c.n() - 1; ++j) {
      if (folded105 && lastCodeOrEmpty(c.codes(j)) == k::kPredicateForm) {
        c.setEn(j, c.en(j) + u" " + c.en(i));
        c.clear(i);
        c.compact();
        return true;
      }
      if (!isVerb(c, j)) continue;
      joinVerbLists(c, j);
      attachTo(c, i, j);
      c.compact();
      return true;
    }
  }
  return false;
}

}  // namespace

void verbFormPass(ClauseView& c) {
  vrn::TCommonTable& azin = vrn::tblAzEnAzin;
  for (int i = 1; i <= c.n(); ++i) {
    if (!isVerb(c, i)) continue;
    // The age and have-constructions of the analysis write their predicate's English
    // whole ("am thirty years old", "does not have"); the verb-form row of their code
    // serves the age rule's "be*".
    if (c.codes(i) == k::kAgePredicate && !holds(NarrowView(c.en(i)), "*")) {
      c.setStemCodes(i, NarrowView(c.en(i)));
      continue;
    }
    bool done = false;
    // The first later word that completes the key "verb codes + its class + its auxiliary tail"
    // decides the form. Only when no later word does is the verb's own key tried.
    for (int j = i + 1; j <= c.n() && !done; ++j) {
      const std::string key = c.codes(i) + " " + std::string(classOf(c.codes(j))) + auxiliaryTail(c.codes(j));
      if (!azin.Locate(key)) continue;
      ApplyVerbFormKind(c, i);
      done = true;
    }
    if (done) continue;
    std::string key = c.codes(i);
    const std::string w = c.word(i);
    // A clause-closing code whose word ends in a listed two-letter ending is looked up as code 112
    // instead.
    if (lastCodeOrEmpty(key) == k::kClauseClosing && w.size() >= 2 &&
        holds(lists::Endings112.text, w.substr(w.size() - 2)))
      key = withoutLast(key) + std::string(k::kCode112);
    if (azin.Locate(key)) ApplyVerbFormKind(c, i);
  }
}

void coordinatedVerbsAndVerbFormPass(ClauseView& c) {
  // Coordinated verbs run before the verb-form pass, so an earlier comma-joined verb is looked up
  // under the codes it copied.
  possessedBeforePresent(c);
  State.SuffixCodeNumbers = std::string(k::kAnalysisSuffixCodeNumbers);
  firstWordCode(c);
  adverbTakenByNextWord(c);
  coordinatedVerbs(c);
  exclamationsAndClosingVerb(c);
  firstWordTrigger209(c);
  verbFormPass(c);
  // "never" goes after the verb's auxiliary, which only its form gives.
  negativeWordsIntoVerbGroups(c);
}

void caseSlots(ClauseView& c) {
  struct Slot {
    std::u16string_view mark;
    int digit;
  };
  // The flag digits 4, 6, 3 and 5 add their markers in this order, each only if it is absent. With
  // digits 3 and 4 set, the English gets " [4H] [3H]".
  static constexpr Slot kSlots[] = {{u"[4H]", 4}, {u"[6H]", 6}, {u"[3H]", 3}, {u"[5H]", 5}};
  for (int i = 1; i <= c.n(); ++i) {
    // Words marked "f" take slots as well, though they are not verbs.
    if (!isVerb(c, i) && !c.markIs(i, "f")) continue;
    for (const Slot& s : kSlots)
      if (!enHolds(c, i, s.mark) && c.flag(i, s.digit) == '1')
        c.setEn(i, c.en(i) + u" " + std::u16string(s.mark));
  }
}

void adverbAttachment(ClauseView& c) {
  adverbsIntoSlots(c);
  kit::untilStable(c.n() + 1, [&] { return attachOneAdverb(c, false); });
  kit::untilStable(c.n() + 1, [&] { return attachOneAdverb(c, true); });
}

void caseSlotsAdverbsAndClosing(ClauseView& c) {
  // The '*' is stripped first, so the closing join and the slot markers work on clean English.
  unstarEnglish(c);
  closingVerbJoin(c);
  caseSlots(c);
  adverbAttachment(c);
  // A verb form ending in 057024 directly before a noun gets "which" in front.
  for (int i = 1; i <= c.n() - 1; ++i)
    if (c.codes(i).ends_with(k::kCode057024) && classOf(c.codes(i + 1)) == k::kNounClass)
      c.setEn(i, u"which " + c.en(i));
  for (int i = 1; i <= c.n(); ++i) {
    // Marks longer than three characters hold the codes that coordinatedVerbs saved; here they are
    // restored. The one-character "f" mark is handled separately.
    if (c.mark(i).size() > 3) c.setCodes(i, c.mark(i));
    if (c.markIs(i, "f")) {
      // A word marked "f" becomes a verb noun that keeps its code tail, and its English gets "-to"
      // in front.
      c.setCodes(i, std::string(k::kLastStarVerbNoun) + std::string(kit::tailAfter(c.codes(i), 3)));
      c.setEn(i, u"-to " + c.en(i));
    }
  }
}

}  // namespace azen::passes
