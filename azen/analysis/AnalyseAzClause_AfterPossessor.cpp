// Code rewrites and word rules after the possessor pattern: verb and noun codes
// turned into the readings the later passes expect, "how many" questions, bracket
// fragments joined to their word, frame words dropped, -ing English and the
// indefinite pronoun before a form of "be".
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/PascalString.h"

#include <functional>
#include <span>
#include <utility>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::firstN;
using kit::holds;
using kit::lastCode;
namespace k = codes;


// Folds the test and the rewrite into one call; the slot's codes stay as they were when `when` is
// false.
void setWhere(ClauseView& c, int i, bool when, std::string_view to) {
  if (when) c.setCodes(i, to);
}

// Each row a walk: a code string that starts with `from` gets `to` in its place.
void rewriteStarts(ClauseView& c, std::span<const k::CodeRewrite> rows) {
  // Rows run one after another, each as a full walk, so a later row sees the codes an earlier row
  // produced.
  for (const k::CodeRewrite& row : rows)
    kit::walk(1, c.n(), [&](int i) {
      const std::string& codes = c.codes(i);
      if (!codes.starts_with(row.from)) return false;
      // The matched prefix is replaced and the rest of the code string after it is kept.
      c.setCodes(i, std::string(row.to) + std::string(kit::tailAfter(codes, row.from.size())));
      return true;
    });
}
// Each row a walk: every `from` in a code string that holds it becomes `to`.
void rewriteParts(ClauseView& c, std::span<const k::CodeRewrite> rows) {
  for (const k::CodeRewrite& row : rows)
    kit::walk(1, c.n(), [&](int i) {
      if (!holds(c.codes(i), row.from)) return false;
      c.rewriteCodes(i, row.from, row.to);
      return true;
    });
}
// Each row a walk: a code string equal to `from` becomes `to`.
void rewriteWhole(ClauseView& c, std::span<const k::CodeRewrite> rows) {
  for (const k::CodeRewrite& row : rows)
    kit::walk(1, c.n(), [&](int i) {
      // Only an exact match counts, so a code string with anything added to `from` is left alone.
      if (c.codes(i) != row.from) return false;
      c.setCodes(i, row.to);
      return true;
    });
}

// Checks slots 1 to last-1 only, comparing lower-cased words, so the word at `last` itself never
// counts.
bool anyWordBefore(const ClauseView& c, int last, const lists::WordList& list) {
  for (int i = 1; i < last; ++i)
    if (list.has(AzEnLowerCase(c.word(i)))) return true;
  return false;
}

void lastVerbRewrites(ClauseView& c) {
  const int n = c.n();
  // The last verb becomes kVerb037008 only in a clause of two or more slots with no anchor word
  // before it.
  setWhere(c, n,
           n >= 2 && c.codes(n) == k::kVerb036080 && !anyWordBefore(c, n, lists::AfterPossessorAnchorWord),
           k::kVerb037008);
  // Each row tests the last slot's current codes, so a row can fire on a code that the step above
  // or an earlier row has just written.
  for (const k::CodeRewrite& row : k::kLastVerbRewrites) setWhere(c, n, c.codes(n) == row.from, row.to);
}

void starOneWordVerbs(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    const std::u16string& e = c.en(i);
    // Only single-word English of verb-class slots gets a star; a trailing star already there
    // means the slot is skipped, so a second run adds nothing.
    if (classOf(c.codes(i)) != k::kVerbClass || e.find(u' ') != std::u16string::npos ||
        (!e.empty() && e.back() == u'*'))
      return false;
    c.setEn(i, e + u"*");
    return true;
  });
}

void numberFrame(ClauseView& c) {
  // Stopping at n-2 keeps i+2 inside the clause; the key is the word, the next slot's codes and
  // the word after that. The two outer words are cleared, the middle slot stays, and compaction
  // runs only when the walk reports a hit.
  const bool cleared = kit::walk(1, c.n() - 2, [&](int i) {
    const std::string key = AzEnLowerCase(c.word(i) + " " + c.codes(i + 1) + " " + c.word(i + 2));
    if (!lists::NumberFrameKey.has(key)) return false;
    c.clear(i);
    c.clear(i + 2);
    return true;
  });
  if (cleared) c.compact();
}

// The n-th blank-separated entry of a list (empty when it has fewer).
std::string_view entryAt(const lists::WordList& list, int n) {
  // For the text "ab cd" and n=2, the first round yields "ab" and leaves " cd"; the second skips
  // the blank and returns "cd". An entry past the end comes back empty.
  std::string_view t = list.text;
  for (int k = 1;; ++k) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    const std::size_t blank = t.find(' ');
    const std::string_view e = t.substr(0, blank);
    if (k == n || e.empty()) return e;
    t = kit::tailAfter(t, e.size());
  }
}

void code036071(ClauseView& c) {
  // Both entries are taken once, before the walk, rather than for each slot.
  const std::string_view first = entryAt(lists::Code037071FormParts, 1);
  const std::string_view second = entryAt(lists::Code037071FormParts, 2);
  kit::walk(1, c.n(), [&](int i) {
    const std::string w = c.word(i);
    const std::string& codes = c.codes(i);
    // The second entry anywhere; the first one only on the two verb-noun forms.
    const bool verbNoun = codes.starts_with(k::kVerb036071Start) ||
                          codes.starts_with(k::kVerb057036071Start);
    if (!holds(w, second) && !(verbNoun && holds(w, first))) return false;
    c.rewriteCodes(i, k::kCode036071.from, k::kCode036071.to);
    return true;
  });
}

void converbBeforeVerb(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    // Stopping the walk at n-1 keeps i+1 in range for the check that the next slot is verb-class.
    if (c.codes(i) != k::kVerb022005.from || !lists::Code001023005Endings.has(c.word(i)) ||
        classOf(c.codes(i + 1)) != k::kVerbClass)
      return false;
    c.setCodes(i, k::kVerb022005.to);
    return true;
  });
  // This walk only rewrites; its lambda always returns false, so it reports no hits.
  kit::walk(1, c.n() - 1, [&](int i) {
    setWhere(c, i, c.codes(i) == k::kVerb036075.from, k::kVerb036075.to);
    return false;
  });
}

void imperativeVerbs(ClauseView& c) {
  const int n = c.n();
  // A one-slot clause made of kVerb036080 is taken as an imperative.
  setWhere(c, 1, n == 1 && c.codes(1) == k::kVerb036080, k::kVerb037008);
  setWhere(c, n, n >= 1 && c.codes(n) == k::kVerb036080 && IsExclamationEnd(State.SentenceEnd),
           k::kVerb037008);
  // Past the two checks above, a one-slot clause has nothing left to test.
  if (n <= 1) return;
  // The first trigger word with a later kVerb036080 causes one rewrite, and the function then
  // returns. A trigger with no such verb after it lets the search go on to the next trigger.
  for (int i = 1; i <= n; ++i) {
    if (!lists::Code001037008Triggers.has(c.word(i))) continue;
    for (int j = i + 1; j <= n; ++j)
      if (c.codes(j) == k::kVerb036080) {
        c.setCodes(j, k::kVerb037008);
        return;
      }
  }
}

bool laterCodeIn(const ClauseView& c, int i, const std::function<bool(const std::string&)>& test) {
  for (int j = i + 1; j <= c.n(); ++j)
    if (test(c.codes(j))) return true;
  return false;
}

// The -ing form of the English, or of its head verb wherever the starred head stands.
std::u16string ingEnglish(const std::u16string& e) {
  const std::size_t star = e.find(u'*');
  // English with no star is turned into its -ing form as a whole.
  if (star == std::u16string::npos) return EnIngForm(e);
  // The head runs up to and including the first star. Every case-folded copy of it is replaced by
  // the -ing form of the head without its star, so for "Go* home" only "Go*" changes and " home"
  // is copied unchanged.
  const std::u16string headStar = e.substr(0, star + 1);
  const std::u16string ing = EnIngForm(e.substr(0, star));
  // Only A to Z are folded, so letters outside ASCII must match exactly.
  auto asciiLower = [](char16_t ch) { return ch >= u'A' && ch <= u'Z' ? char16_t(ch + 32) : ch; };
  std::u16string out;
  std::size_t at = 0;
  while (at < e.size()) {
    bool hit = at + headStar.size() <= e.size();
    for (std::size_t k = 0; hit && k < headStar.size(); ++k)
      hit = asciiLower(e[at + k]) == asciiLower(headStar[k]);
    if (hit) {
      out += ing;
      at += headStar.size();
    } else {
      out += e[at++];
    }
  }
  return out;
}

void ingRewrite(ClauseView& c, const k::CodeRewrite& row) {
  kit::walk(1, c.n(), [&](int i) {
    // Only the first six characters are compared with `from`; when they match, the English is
    // rewritten as well as the codes.
    if (firstN(c.codes(i), 6) != row.from) return false;
    c.rewriteCodes(i, row.from, row.to);
    c.setEn(i, ingEnglish(c.en(i)));
    return true;
  });
}

void numberFollowers(ClauseView& c) {
  // Slot 1 is skipped because the test reads slot i-1, and the last slot is not tested. Compaction
  // runs even when nothing was cleared.
  kit::walk(2, c.n() - 1, [&](int i) {
    if (!lists::NumberFollowerWords.has(AzEnLowerCase(c.word(i))) || c.codes(i - 1) != k::kNumberClass)
      return false;
    c.clear(i);
    return true;
  });
  c.compact();
}

}  // namespace

// Slots a and b exchange their word, stem, codes, English, forms, flags and suffix
// codes; marks, punctuation, flags2, positions and dictionary sets stay in place.
void exchangeSlots(ClauseView& c, int a, int b) {
  const ClauseArrayRefs& r = c.arrays();
  // Each pair is exchanged through a copy, so the first slot's old value is not lost when it is
  // overwritten.
  for (mywidearray* w : {&r.words, &r.stems, &r.en}) {
    std::u16string x = (*w)[a];
    w->set(a, (*w)[b]);
    w->set(b, std::move(x));
  }
  for (myarray* s : {&r.codes, &r.stemCodes, &r.presForms, &r.pastForms, &r.partForms,
                     &r.ingForms, &r.field11, &r.flags, &r.suffixCodes}) {
    std::string x = (*s)[a];
    s->set(a, (*s)[b]);
    s->set(b, std::move(x));
  }
}

void howManyQuestions(ClauseView& c) {
  struct Person {
    std::string_view code;
    std::u16string_view english;
  };
  static constexpr Person kPersons[] = {{k::kCode001, u"how many we "},      {k::kCode004, u"how many they "},
                                        {k::kCode070, u"how many he/she/it "}, {k::kCode086, u"how many I "},
                                        {k::kCode092, u"how many you "},     {k::kCode098, u"how many you "}};
  // All three slots must fit: the phrase word, a verb starting with kHowManyVerbStart whose last
  // code is a listed person, and a listed word after it.
  const bool cleared = kit::walk(1, c.n() - 2, [&](int i) {
    const std::string& verb = c.codes(i + 1);
    if (!lists::HowManyPhrase.has(AzEnLowerCase(c.word(i))) || firstN(verb, 6) != k::kHowManyVerbStart ||
        !holds(k::kHowManyPersonCodes, lastCode(verb)) ||
        !lists::AfterPossessorDespiteWords.has(c.word(i + 2)))
      return false;
    // The English gets the phrase for the verb's person. kCode092 and kCode098 both give "you". A
    // person with no row leaves the English as it was.
    for (const Person& p : kPersons)
      if (lastCode(verb) == p.code) {
        c.setEn(i + 1, std::u16string(p.english) + c.en(i + 1));
        break;
      }
    // Only the kCode070 person is recoded, and the verb slot stays while its two neighbours are
    // cleared.
    c.rewriteCodes(i + 1, k::kCode070, k::kCode970);
    c.clear(i);
    c.clear(i + 2);
    return true;
  });
  if (cleared) c.compact();
}

void bracketFragmentJoin(ClauseView& c) {
  // A bracket joins the nearest word before it that still stands: after a bracket
  // that joined its own neighbour, the slot right before is an emptied one.
  int host = 1;
  // Clearing does not shift slots until compaction after the walk. So for "A ^{x} ^{y}", both
  // brackets join slot 1, and its English becomes A's English, then the first bracket, then the
  // second, with blanks between.
  const bool cleared = kit::walk(2, c.n(), [&](int i) {
    const std::string w = c.word(i);
    if (!w.starts_with("^{")) {
      host = i;
      return false;
    }
    c.setEn(host, c.en(host) + u" " + AzEnInternalToWide(w));
    c.clear(i);
    return true;
  });
  if (cleared) c.compact();
}

void droppedWordsBeforeVerb009(ClauseView& c) {
  const int bound = c.n();
  for (int i = 1; i <= bound; ++i) {
    if (lists::Code001099001DroppedWords.has(AzEnLowerCase(c.word(i))) &&
        laterCodeIn(c, i, [](const std::string& s) { return s == k::kVerb099001; })) {
      c.clear(i);
      c.compact();
    }
    // The leading word is read again on every round because a compaction may have moved a new word
    // into slot 1.
    const std::string first = AzEnLowerCase(c.word(1));
    if ((lists::LeadingDroppedWord.has(first) || lists::AfterPossessorParticleWord.has(first)) &&
        laterCodeIn(c, i, [](const std::string& s) { return kit::inList(k::kVerb009Codes, s); })) {
      c.clear(i);
      c.compact();
    }
  }
}

void ingEnglishRewrites(ClauseView& c) {
  ingRewrite(c, k::kVerb015);
  ingRewrite(c, k::kNoun061);
}

void someoneConstruction(ClauseView& c) {
  kit::walk(2, c.n(), [&](int i) {
    const std::string w = c.word(i);
    // The previous slot must carry one of the someone verb codes, and this slot's word must be on
    // the be-verb list.
    if (!kit::inList(k::kSomeoneVerbCodes, c.codes(i - 1)) || !lists::BeVerbStart.has(w))
      return false;
    // The verb codes are rebuilt from the verb class and the suffixes parsed from the word past
    // its first two characters.
    c.setCodes(i - 1, std::string(k::kVerbClass) + kit::parseSuffixes(kit::tailAfter(w, 2)));
    // A kCode037 among those suffixes turns the pronoun into "nobody" and is taken out of the verb
    // codes; otherwise the English is "somebody".
    if (holds(c.codes(i - 1), k::kCode037)) {
      c.setEn(i, u"nobody");
      c.setCodes(i - 1, kit::removeAll(c.codes(i - 1), k::kCode037));
    } else {
      c.setEn(i, u"somebody");
    }
    c.setWord(i, lists::IndefinitePronounForm.entry());
    c.setCodes(i, k::kPronounClass);
    // The exchange puts the pronoun before the verb; marks, punctuation and positions stay with
    // their slots.
    exchangeSlots(c, i - 1, i);
    return true;
  });
}

void rewritesAfterPossessorPattern(ClauseView& c) {
  // The lambda returns false, so this walk only rewrites and reports no hits.
  kit::walk(1, c.n(), [&](int i) {
    if (holds(c.codes(i), k::kReduplicated001003))
      c.rewriteCodes(i, k::kReduplicated001003, k::kReduplicatedVerb);
    return false;
  });
  rewriteStarts(c, std::span<const k::CodeRewrite>(&k::kNoun095Start, 1));
  rewriteWhole(c, k::kWholeNounRewrites);
  lastVerbRewrites(c);
  rewriteParts(c, std::span<const k::CodeRewrite>(&k::kDoublePossessive, 1));
  // The star added here lets the -ing step below change only the head verb of multi-word English.
  starOneWordVerbs(c);
  howManyQuestions(c);
  bracketFragmentJoin(c);
  numberFrame(c);
  rewriteStarts(c, k::kVerbStartRewrites);
  code036071(c);
  converbBeforeVerb(c);
  rewriteParts(c, k::kCode036Rewrites);
  imperativeVerbs(c);
  droppedWordsBeforeVerb009(c);
  rewriteWhole(c, std::span<const k::CodeRewrite>(&k::kVerb092, 1));
  kit::walk(1, c.n(), [&](int i) {
    // Unlike rewriteStarts, this compares exactly six leading characters with `from`.
    if (firstN(c.codes(i), 6) == k::kNoun037.from) c.rewriteCodes(i, k::kNoun037.from, k::kNoun037.to);
    return false;
  });
  ingEnglishRewrites(c);
  numberFollowers(c);
  someoneConstruction(c);
}

}  // namespace azen::passes
