// Code clean-up, homonyms resolved by their neighbours, number plurals, the verb of
// ability and the clean-up of possessive codes.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include "common/PascalString.h"

#include <algorithm>
#include <span>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::holds;
using kit::lastCode;
using kit::MarkAfterReading;
namespace k = codes;

constexpr std::string_view kMarkHomonym = "*", kMarkB = "b";
constexpr std::u16string_view kAdverbEnding = u"ly";
constexpr std::string_view kResetFlags = k::kNumberFlags;

std::string platformLower(const std::string& s) { return Cp1251LowerCase(s); }

void wholeRows(ClauseView& c, std::span<const k::CodeRewrite> rows) {
  for (const k::CodeRewrite& row : rows)
    for (int i = 1; i <= c.n(); ++i)
      if (c.codes(i) == row.from) c.setCodes(i, row.to);
}

// An attribute read as an adverb of manner: "005" and English + "ly".
void turnIntoAdverb(ClauseView& c, int i) {
  c.setCodes(i, k::kAdverbClass);
  c.setEn(i, c.en(i) + std::u16string(kAdverbEnding));
}

bool isBeEnglish(const std::u16string& e) {
  return e == u"be*" || e == u"be" || (e.size() >= 3 && e.ends_with(u" be"));
}

std::string english8(const ClauseView& c, int i) { return NarrowView(c.en(i)); }
void setEnglish8(ClauseView& c, int i, std::string_view e) { c.setEn(i, AzEnInternalToWide(e)); }

// A number written with digits or as a word; "one" is neither "1" nor the word.
bool isNumberWord(const ClauseView& c, int i) {
  return c.codes(i) == k::kNumberClass && c.flag(i, 1) == '0';
}
bool isOne(const ClauseView& c, int i) {
  const std::string w = c.word(i);
  return w == "1" || lists::OneWord.has(AzEnLowerCase(w));
}
void pluralUnlessOne(ClauseView& c, int number, int noun) {
  if (isOne(c, number)) return;
  // The dictionary's own plural where it gives one ("kilos", "people").
  std::string plural = c.arrays().presForms[noun];
  if (plural.empty() || c.en(noun).find(u' ') != std::u16string::npos)
    EnPlural(english8(c, noun), c.codes(noun), plural);
  setEnglish8(c, noun, plural);
}
void resetCountedSlot(ClauseView& c, int i) {
  c.setFlags(i, kResetFlags);
  c.clearMark(i);
}

// One plural pass: a hit acts and compacts at once; the walk keeps its bound.
void pluralPass(ClauseView& c, int last, const std::function<bool(int)>& hit) {
  kit::walk(1, last, [&](int i) {
    if (!isNumberWord(c, i) || !hit(i)) return false;
    c.compact();
    return true;
  });
}

}  // namespace

void setFlagDigit(ClauseView& c, int i, int digit, char value) {
  std::string f = c.flags(i);
  if (f.size() < static_cast<std::size_t>(digit)) f.resize(static_cast<std::size_t>(digit), '0');
  f[static_cast<std::size_t>(digit - 1)] = value;
  c.setFlags(i, f);
}

void codeCleanup(ClauseView& c) {
  wholeRows(c, k::kCleanupWhole1);
  for (int i = 1; i <= c.n(); ++i)
    if (classOf(c.codes(i)) == k::kNounClass && kit::hasSuffixCodes(c.codes(i)) &&
        lastCode(c.codes(i)) == k::kCode008)
      c.rewriteCodes(i, k::kCode008, k::kGenitive);
  wholeRows(c, k::kCleanupWhole2);
  for (const k::CodeRewrite& row : k::kCleanupStarts)
    for (int i = 1; i <= c.n(); ++i)
      if (c.codes(i).starts_with(row.from))
        c.setCodes(i, std::string(row.to) + std::string(kit::tailAfter(c.codes(i), row.from.size())));
  for (const k::CodeRewrite& row : k::kCleanupBeforeNoun)
    for (int i = 1; i <= c.n() - 1; ++i)
      if (c.codes(i) == row.from && !c.commaAfter(i) && classOf(c.codes(i + 1)) == k::kNounClass)
        c.setCodes(i, row.to);
  wholeRows(c, k::kCleanupWhole3);
}

void lone087(ClauseView& c) {
  int from = 1;
  for (int i = 1; i <= c.n(); ++i) {
    if (!holds(c.codes(i), k::kLone087)) continue;
    bool genitiveBefore = false;
    for (int j = from; j <= i - 1 && !genitiveBefore; ++j)
      genitiveBefore = kit::hasSuffixCodes(c.codes(j)) && lastCode(c.codes(j)) == k::kGenitive;
    if (!genitiveBefore) c.setCodes(i, kit::removeAll(c.codes(i), k::kCode087));
    from = i;
  }
}

void attributeHomonymsBeforeBe(ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i) {
    if (c.codes(i) != k::kAttributeClass || !c.markIs(i, kMarkHomonym)) continue;
    for (int j = i + 1; j <= c.n(); ++j) {
      if (c.codes(j) == k::kAttributeClass) continue;
      if (kit::inList(k::kBeEnglishList, NarrowView(c.en(j)))) {
        c.clearMark(i);
        break;
      }
    }
  }
}

void attributeHomonymsBeforeVerb(ClauseView& c) {
  for (int i = 1; i <= c.n() - 1; ++i) {
    if (!c.markIs(i, kMarkHomonym) || c.codes(i) != k::kAttributeClass) continue;
    for (int j = i + 1; j <= c.n(); ++j) {
      if (isBeEnglish(c.en(j))) {
        c.setCodes(i, k::kAdverbClass);
        c.clearMark(i);
        continue;
      }
      if (c.codes(j) == k::kInsertedAnd) continue;
      if ((!c.punct(j - 1).empty() || c.codes(j - 1) == k::kInsertedAnd) &&
          c.codes(j) == c.codes(i))
        continue;
      if (classOf(c.codes(j)) != k::kVerbClass || holds(NarrowView(c.en(j)), "#")) break;
      // Once the word is no attribute any more, later verbs leave it: its English
      // takes the adverb ending once.
      if (c.codes(i) == k::kAttributeClass) {
        // The verb by its stem first ("qalın geyin" dress warmly), then by its class.
        const std::string byStem = platformLower(platformLower(c.stem(i)) + " " + platformLower(c.stem(j)));
        const std::string key = platformLower(platformLower(c.stem(i)) + " " +
                                              std::string(classOf(c.codes(j))));
        if (!kit::readHomonym(c, i, byStem, MarkAfterReading::FromRecord, true) &&
            !kit::readHomonym(c, i, key, MarkAfterReading::FromRecord, true))
          turnIntoAdverb(c, i);
      }
      c.clearMark(i);
    }
  }
}

namespace {

// Is the word the stem and the predicate form alone (no case, no possessive)?
bool barePredicateForm(std::string_view codes) {
  return kit::tailAfter(codes, 3).starts_with(k::kPredicateForm);
}

// Is the plain homonym record of `stem` an adjective?
bool homonymIsAttribute(int set, const std::string& stem) {
  return kit::homonymHas(set, stem) &&
         classOf(kit::homonymTable(set)->FieldValue(4)) == k::kAttributeClass;
}

}  // namespace

std::string precedingWordKey(const ClauseView& c, int i) {
  const std::string stem = platformLower(c.stem(i));
  const std::string& before = c.codes(i - 1);
  const std::string key = platformLower(
      before.size() < 7 ? before + " " + stem
                        : std::string(classOf(before)) + std::string(lastCode(before)) + c.punct(i - 1) + " " + stem);
  if (kit::homonymHas(c.dictIndex(i), key)) return key;
  return platformLower(std::string(k::kAnyCodes) + std::string(lastCode(before)) + c.punct(i - 1) + " " + stem);
}

bool readingByPrecedingWord(const ClauseView& c, int i) {
  return i > 1 && kit::homonymHas(c.dictIndex(i), precedingWordKey(c, i));
}

// Does the homonym table hold `key` for the stem itself? A key of the form "word stem"
// is also some other word's reading after this one ("saat çək" is "çək" after "saat"):
// it is no reading of this word.
bool ownHomonymRecord(const ClauseView& c, int i, const std::string& key, const std::string& stem) {
  return kit::homonymHas(c.dictIndex(i), key) &&
         platformLower(kit::homonymTable(c.dictIndex(i))->FieldValue(1)) == stem;
}

// The verb of the word's own part of the clause: the first verb after it, or the first
// word said as a predicate ("bahalıdır"), before a comma.
int verbOfItsPart(const ClauseView& c, int i) {
  for (int j = i + 1; j <= c.n(); ++j) {
    if (c.commaAfter(j - 1)) return 0;
    if (classOf(c.codes(j)) == k::kVerbClass || kit::hasSuffixCode(c.codes(j), k::kPredicateForm)) return j;
  }
  return 0;
}

// A word whose sense its verb chooses ("çayı içdim" the tea, "çayda üzdük" the river,
// "saat aldım" a watch; a bare noun right before the verb is the verb's first word:
// "saat hədiyyə etdi" gave a watch) or the word right before it, as written ("yeni
// saat" a new watch, "bu yaz" this spring, not "bunu yaz"): the keys "stem +verb" and
// "word stem" of the homonym table. A verb read by its own endings keeps its reading.
bool readingByVerbOrWordBefore(ClauseView& c, int i, const std::string& stem) {
  if (classOf(c.codes(i)) == k::kVerbClass && kit::hasSuffixCodes(c.codes(i))) return false;
  // A slot the passes before joined ("Bu saat" this hour) keeps the English of its
  // leading words ("this watch"); the last of them is the word before.
  const std::string word = c.word(i);
  const std::size_t lastBlank = word.rfind(' ');
  std::size_t leading = 0;
  for (char ch : word) leading += ch == ' ' ? 1 : 0;
  const auto read = [&](const std::string& key) {
    const std::string codes = c.codes(i);
    const std::u16string before = c.en(i);
    if (!ownHomonymRecord(c, i, platformLower(key), stem)) return false;
    kit::takeHomonymReading(c, i, MarkAfterReading::FromRecord, true);
    // A sense of the same class keeps the codes the passes before gave the word ("Onun
    // saatı" his watch, owned).
    if (classOf(c.codes(i)) == classOf(codes)) c.setCodes(i, codes);
    std::size_t cut = 0;
    for (std::size_t n = 0; n < leading && cut != std::u16string::npos; ++n) {
      cut = before.find(u' ', cut);
      if (cut != std::u16string::npos) ++cut;
    }
    if (leading > 0 && cut != std::u16string::npos) c.setEn(i, before.substr(0, cut) + c.en(i));
    // The "no" the existence rules gave the thing stays ("Qolumda saat yoxdur." There is no
    // watch on my arm).
    static constexpr std::u16string_view kNo = u"no ";
    if (before.starts_with(kNo) && !c.en(i).starts_with(kNo)) c.setEn(i, std::u16string(kNo) + c.en(i));
    return true;
  };
  if (const int v = verbOfItsPart(c, i); v > 0) {
    if (v - 1 > i && c.codes(v - 1) == k::kNounClass && read(stem + " +" + platformLower(c.stem(v - 1))))
      return true;
    if (read(stem + " +" + platformLower(c.stem(v)))) return true;
  }
  if (lastBlank != std::string::npos) {
    const std::size_t start = word.rfind(' ', lastBlank - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return read(platformLower(word.substr(from, lastBlank - from)) + " " + stem);
  }
  if (i < 2 || c.commaAfter(i - 1) || c.word(i - 1).empty()) return false;
  if (read(platformLower(c.word(i - 1)) + " " + stem)) return true;
  // A noun before it by its stem too ("Çörəyi təzədir." Its bread is fresh).
  return classOf(c.codes(i - 1)) == k::kNounClass && read(platformLower(c.stem(i - 1)) + " " + stem);
}

int homonymsByPrecedingWord(ClauseView& c) {
  // A reading that the data marks "*" again would sweep for ever: a clause of n
  // words settles within n + 1 sweeps.
  return kit::untilStable(c.n() + 1, [&] {
    bool changed = false;
    for (int i = c.n(); i >= 1; --i) {
      if (!c.markIs(i, kMarkHomonym)) continue;
      const std::string& codes = c.codes(i);
      if ((codes == k::kNumberClass || codes == k::kAttributeClass) &&
          holds(NarrowView(c.en(i + 1)), "#")) {
        c.clearMark(i);
        continue;
      }
      const std::string stem = platformLower(c.stem(i));
      const int set = c.dictIndex(i);
      const std::string keyA = precedingWordKey(c, i);
      // A noun with a case or a possessive keeps its noun reading by any neighbour: "Yol
      // yaş idi." the road was wet, but "uşaq yaşında" at the age of a child.
      const bool inflectedNoun = classOf(codes) == k::kNounClass && kit::hasSuffixCodes(codes) &&
                                 !barePredicateForm(codes) && homonymIsAttribute(set, stem);
      if (inflectedNoun) {
        c.clearMark(i);
        continue;
      }
      if (readingByVerbOrWordBefore(c, i, stem) ||
          kit::readHomonym(c, i, keyA, MarkAfterReading::FromRecord, true)) {
        changed = true;
      } else if (i < c.n() ||
                 (!kit::hasSuffixCodes(codes) &&
                  !(codes == k::kNounClass && homonymIsAttribute(set, stem))) ||
                 (barePredicateForm(codes) && homonymIsAttribute(set, stem))) {
        // The last word has no next class, so its key would be the bare stem, the key
        // of the plain homonym record. An inflected word was already read by its
        // suffixes ("yazdım" is "I wrote", not a form of the noun "spring"); only a
        // bare predicate's adjective reading is taken ("yaxşıdır" "is good", but
        // "qonşumuzdur" stays "our neighbour"). A bare noun keeps its reading: an
        // attribute would need a noun after it ("Bir qadın." "A woman.").
        // The word after it by its stem first ("çay hazır" the tea is ready), then by
        // its class. A lone adjective (a bracket's or a clause's only word) keeps its
        // own reading: the adverb before a verb needs the verb ("(yeni)" new).
        const std::string keyNext = stem + " " + platformLower(c.stem(i + 1));
        std::string keyB = stem + " " + std::string(classOf(c.codes(i + 1)));
        while (!keyB.empty() && keyB.back() == ' ') keyB.pop_back();
        const bool loneAttribute = c.n() == 1 && codes == k::kAttributeClass;
        if (i < c.n() && ownHomonymRecord(c, i, keyNext, stem) &&
            kit::readHomonym(c, i, keyNext, MarkAfterReading::FromRecord, true))
          changed = true;
        else if (!loneAttribute &&
                 kit::readHomonym(c, i, platformLower(keyB), MarkAfterReading::FromRecord, true))
          changed = true;
      }
      if (c.markIs(i, kMarkHomonym) && c.codes(i) == k::kAttributeClass &&
          classOf(c.codes(i + 1)) == k::kVerbClass) {
        c.clearMark(i);
        if (!holds(NarrowView(c.en(i + 1)), "#")) turnIntoAdverb(c, i);
      }
    }
    return changed;
  });
}

void contextMarkB(ClauseView& c) {
  for (int i = 2; i <= c.n(); ++i) {
    if (!c.markIs(i, kMarkB)) continue;
    const std::string w = c.word(i);
    if (w.empty() || holds(lists::CapitalLetters.text, w.substr(0, 1))) continue;
    kit::readHomonym(c, i, AzEnLowerCase(w), MarkAfterReading::FromRecord, false);
  }
}

namespace {

// The English adverb of manner of an adjective's English (its last word): "beautiful"
// beautifully, "easy" easily, "good" well; "fast" and "hard" stay.
std::u16string mannerAdverb(const std::u16string& english) {
  const std::size_t blank = english.rfind(u' ');
  const std::u16string head = blank == std::u16string::npos ? u"" : english.substr(0, blank + 1);
  std::u16string word = blank == std::u16string::npos ? english : english.substr(blank + 1);
  static constexpr std::u16string_view kSame[] = {u"fast", u"hard", u"early", u"late", u"loud", u"well"};
  if (word == u"good") return head + u"well";
  if (std::find(std::begin(kSame), std::end(kSame), word) != std::end(kSame)) return english;
  if (word.size() > 2 && word.ends_with(u"y")) return head + word.substr(0, word.size() - 1) + u"ily";
  if (word.size() > 3 && word.ends_with(u"le")) return head + word.substr(0, word.size() - 1) + u"y";
  if (word.size() > 3 && word.ends_with(u"ic")) return head + word + u"ally";
  return head + word + u"ly";
}

}  // namespace

// An adjective right before a verb phrase joined from a noun and a verb ("gözəl rəqs
// etdilər" danced beautifully) tells how the deed is done: the phrase's noun, which it
// seemed to qualify, is part of the verb.
void adjectiveBeforeVerbPhrase(ClauseView& c) {
  for (int i = 1; i < c.n(); ++i) {
    if (c.commaAfter(i) || c.codes(i) != k::kAttributeClass || classOf(c.codes(i + 1)) != k::kVerbClass ||
        c.word(i + 1).find(' ') == std::string::npos || c.en(i).empty() || c.en(i).find(u'*') != std::u16string::npos)
      continue;
    // A form of "be" with it ("çətin ola bilər" may be difficult) takes the adjective.
    const std::u16string& verb = c.en(i + 1);
    if (verb.starts_with(u"be") || verb.find(u" be") != std::u16string::npos) continue;
    // Only a word of manner: "böyük qərar verdik" made a big decision.
    const std::string w = platformLower(c.word(i));
    if (!lists::MannerAdjectives.has(w.substr(w.rfind(' ') == std::string::npos ? 0 : w.rfind(' ') + 1))) continue;
    c.setCodes(i, k::kAdverbClass);
    c.setEn(i, mannerAdverb(c.en(i)));
    c.clearMark(i);
  }
}

// A colour that is also a noun ("göy" sky, and blue) is the colour right before a noun
// ("göy köynək" a blue shirt) and as the predicate of a noun ("Gözləri göydür." Her eyes
// are blue); alone it stays the noun ("Göy aydındır." The sky is clear, "göyə bax").
void colourNouns(ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i) {
    const std::string stem = platformLower(c.stem(i));
    if (!lists::ColourNouns.has(stem) || classOf(c.codes(i)) != k::kNounClass) continue;
    const bool beforeNoun = i < c.n() && !c.commaAfter(i) && c.codes(i) == k::kNounClass &&
                            classOf(c.codes(i + 1)) == k::kNounClass;
    const bool predicate = i == c.n() && i > 1 && barePredicateForm(c.codes(i)) && !c.commaAfter(i - 1) &&
                           classOf(c.codes(i - 1)) == k::kNounClass &&
                           kit::suffixCodesAllIn(c.codes(i - 1), k::kNominativeTailCodes);
    if (!beforeNoun && !predicate) continue;
    const std::string codes = c.codes(i);
    if (!kit::readHomonym(c, i, stem + " " + std::string(k::kNounClass), MarkAfterReading::FromRecord, false))
      continue;
    if (predicate) c.setCodes(i, std::string(k::kAttributeClass) + codes.substr(k::kNounClass.size()));
  }
}

void codeCleanupAndContextHomonyms(ClauseView& c) {
  codeCleanup(c);
  colourNouns(c);
  lone087(c);
  attributeHomonymsBeforeBe(c);
  attributeHomonymsBeforeVerb(c);
  vrn::BuildAzEnDictionarySets();
  homonymsByPrecedingWord(c);
  contextMarkB(c);
  markLWithWordsBefore(c);
}

// A sum counted in two units of money is one amount, the larger unit first as written
// ("otuz iki manat əlli qəpik" thirty-two manats fifty qapiks), whatever case or
// predicate the second unit carries.
void sumsInTwoUnits(ClauseView& c) {
  const auto counted = [&](int i) {
    return lists::MoneyUnits.has(AzEnLowerCase(c.stem(i))) && c.en(i).find(u' ') != std::u16string::npos;
  };
  for (int i = 1; i < c.n(); ++i) {
    if (!counted(i) || !counted(i + 1) || !c.punct(i).empty()) continue;
    if (c.codes(i) != k::kNounClass && c.codes(i) != k::kPluralNoun) continue;
    // The second unit in the dative may already be the price ("for fifty qapiks").
    if (kit::classOf(c.codes(i + 1)) != k::kNounClass &&
        !(c.codes(i + 1) == k::kAttributeClass && c.en(i + 1).starts_with(u"for ")))
      continue;
    std::u16string first = c.en(i);
    std::u16string second = c.en(i + 1);
    std::u16string lead;
    for (const std::u16string_view prefix : {u"-(the) ", u"for "})
      if (second.starts_with(prefix)) {
        lead = prefix;
        second.erase(0, prefix.size());
        break;
      }
    if (first.starts_with(u"-(the) ")) first.erase(0, 7);
    c.mergeInto(i, i + 1, lead + first + u" " + second);
    --i;
  }
}

// A counted sum of money in the dative is the price: "for" ("Bu ev 50 min manata
// satılır." This house is sold for 50 thousand manats); what a thing costs ("başa
// gəlir") is said without it.
void priceDatives(ClauseView& c) {
  static constexpr vrn::AzForm kCostWord("başa");
  bool cost = false;
  for (int i = 1; i <= c.n(); ++i) cost = cost || AzEnLowerCase(c.word(i)).starts_with(kCostWord.view());
  for (int i = 1; i <= c.n(); ++i) {
    const std::string& codes = c.codes(i);
    if (codes != k::kCode002003 && codes != std::string(k::kPluralNoun) + std::string(k::kCase003)) continue;
    if (c.flag(i, k::kCountFlagDigit) != '3' || c.word(i).find(' ') == std::string::npos) continue;
    // The sum someone has ("Onun beş manatı var." He has five manats) is no price.
    if (i < c.n() && lists::HavePredicateWords.has(vrn::ReplaceAll(AzEnLowerCase(c.word(i + 1)), " ", "_")))
      continue;
    std::u16string en = c.en(i);
    if (en.starts_with(u"-(the) ")) en.erase(0, 7);
    c.setEn(i, cost ? en : u"for " + en);
    // Before the thing bought (with its count or attribute) the price is said after it
    // ("beş manata su aldım" I bought water for five manats): an adverbial, which no
    // attribute pass joins to the noun.
    const std::string_view next = classOf(c.codes(i + 1));
    c.setCodes(i, next == k::kNounClass || next == k::kNumberClass || next == k::kAttributeClass ? k::kAdverbClass
                                                                                             : k::kAttributeClass);
  }
}

// A time lasting up to now before a verb in the present: the English perfect, "for"
// the time ("Çoxdandır görüşmürük." We have not met for a long time; "İki ildir burada
// yaşayıram." I have lived here for two years).
void upToNowPerfect(ClauseView& c) {
  const int n = c.n();
  const std::string& verb = c.codes(n);
  if (classOf(verb) != k::kVerbClass) return;
  std::size_t at = 3;
  if (verb.compare(at, 3, k::kPassive) == 0) at += 3;
  if (verb.compare(at, 3, k::kCode037) == 0) at += 3;
  if (verb.compare(at, 3, k::kPresent) != 0) return;
  bool found = false;
  for (int i = 1; i < n && !found; ++i) {
    if (c.commaAfter(i)) break;
    if (lists::UpToNowWords.has(AzEnLowerCase(c.word(i)))) {
      found = true;
    } else if (i + 1 < n && isNumberWord(c, i) &&
               // The nominal predicates took the -dır off the noun's codes; its suffix stays.
               (c.codes(i + 1) == k::kNounClass || kit::tailAfter(c.codes(i + 1), 3) == k::kPredicateForm) &&
               c.suffixCodes(i + 1) == k::kPredicateForm &&
               lists::TimeSpanUnits.has(AzEnLowerCase(c.stem(i + 1)))) {
      pluralUnlessOne(c, i, i + 1);
      const std::u16string count = isOne(c, i) ? IndefiniteArticle(c.en(i + 1)) : c.en(i);
      c.setEn(i + 1, u"for " + count + u" " + c.en(i + 1));
      c.setWord(i + 1, c.word(i) + " " + c.word(i + 1));
      c.setCodes(i + 1, k::kAdverbClass);
      resetCountedSlot(c, i + 1);
      c.clear(i);
      found = true;
    }
  }
  if (!found) return;
  std::string perfect = verb;
  perfect.replace(at, 3, k::kPerfect);
  // The bare third person takes the predicate -dır, as the sentence-final perfect does.
  if (perfect.size() == at + 3) perfect += k::kPredicateForm;
  c.setCodes(n, perfect);
  c.compact();
}

// A time lasting up to now before "var" or "yox" in the present: "there has been", and
// "for" the time ("Evdə iki gündür qaz yoxdur." There has been no gas at home for two
// days; "Bir həftədir işıq yoxdur." There has been no electricity for a week).
void upToNowExistence(ClauseView& c) {
  const int n = c.n();
  if (!c.codes(n).starts_with(k::kVarClass) || (c.en(n) != u"there is" && c.en(n) != u"there are")) return;
  bool found = false;
  for (int i = 1; i < n && !found; ++i) {
    if (c.commaAfter(i)) break;
    if (lists::UpToNowWords.has(AzEnLowerCase(c.word(i)))) {
      found = true;
      continue;
    }
    // The unit with the -dır of the time, its number before it or taken in as "a".
    if (kit::tailAfter(c.codes(i), 3) != k::kPredicateForm || classOf(c.codes(i)) != k::kNounClass ||
        !lists::TimeSpanUnits.has(AzEnLowerCase(c.stem(i))))
      continue;
    if (i > 1 && isNumberWord(c, i - 1) && !c.commaAfter(i - 1)) {
      pluralUnlessOne(c, i - 1, i);
      const std::u16string count = isOne(c, i - 1) ? IndefiniteArticle(c.en(i)) : c.en(i - 1);
      c.setEn(i, u"for " + count + u" " + c.en(i));
      c.setWord(i, c.word(i - 1) + " " + c.word(i));
      c.clear(i - 1);
    } else if (c.en(i).starts_with(u"a ") || c.en(i).starts_with(u"an ")) {
      c.setEn(i, u"for " + c.en(i));
    } else {
      continue;
    }
    c.setCodes(i, k::kAdverbClass);
    resetCountedSlot(c, i);
    found = true;
  }
  if (!found) return;
  c.setEn(n, c.en(n) == u"there is" ? u"there has been" : u"there have been");
  c.compact();
}

namespace {

// A number, the word it counts and the word after them become the third slot, with the
// English given.
void foldNumberPhrase(ClauseView& c, int i, std::u16string english) {
  c.setEn(i + 2, english);
  c.setWord(i + 2, c.word(i) + " " + c.word(i + 1) + " " + c.word(i + 2));
  c.clear(i);
  c.clear(i + 1);
  c.compact();
}

}  // namespace

// A counted unit before "uzaq" or "uzaqda" says how far: "Bakı Gəncədən 360 km
// uzaqdadır." Baku is 360 km away from Ganja.
void distanceAway(ClauseView& c) {
  for (int i = 1; i + 2 <= c.n(); ++i) {
    if (!isNumberWord(c, i) || c.codes(i + 1) != k::kNounClass || c.flag(i + 1, 10) != '2' ||
        c.commaAfter(i) || c.commaAfter(i + 1) || !lists::FarWords.has(AzEnLowerCase(c.stem(i + 2))))
      continue;
    pluralUnlessOne(c, i, i + 1);
    foldNumberPhrase(c, i, c.en(i) + u" " + c.en(i + 1) + u" away");
    return;
  }
}

// A number and a noun in -lık before a noun measure it: "Yüz otuz iki səhifəlik kitab
// aldım." I bought a one hundred and thirty-two page book; "üç günlük səfər" a
// three-day trip, "132 səhifəlik" a 132-page.
void measuredByNumberAndLik(ClauseView& c) {
  for (int i = 1; i + 2 <= c.n(); ++i) {
    // The word in -lık may be listed as an adjective of its own ("günlük" daily).
    if (!isNumberWord(c, i) || (c.codes(i + 1) != k::kNounClass && c.codes(i + 1) != k::kAttributeClass) ||
        c.codes(i + 2) != k::kNounClass ||
        c.commaAfter(i) || c.commaAfter(i + 1))
      continue;
    const std::string w = AzEnLowerCase(c.word(i + 1));
    if (w.size() <= 3 || !lists::MeasureLikEndings.has(w)) continue;
    const std::string base = w.substr(0, w.size() - 3);
    const kit::WordReading r = kit::probeWord(base, c.dictIndex(i + 1));
    if (!r.found() || r.stemClass.substr(0, 3) != k::kNounClass || AzEnLowerCase(r.stem) != base || r.english.empty())
      continue;
    const std::u16string number = c.en(i);
    const bool oneWord = number.find(u' ') == std::u16string::npos;
    const std::u16string measure = number + (oneWord ? u"-" : u" ") + kit::withoutStars(r.english);
    foldNumberPhrase(c, i, IndefiniteArticle(measure) + u" " + measure + u" " + c.en(i + 2));
    return;
  }
}

void numberPlurals(ClauseView& c) {
  measuredByNumberAndLik(c);
  distanceAway(c);
  upToNowPerfect(c);
  upToNowExistence(c);
  // A counted span of time up to "qədər" is its upper bound: "üç saata qədər" for up to
  // three hours (the hour of the clock, "saat beşə qədər", is the times' rule).
  pluralPass(c, c.n() - 2, [&](int i) {
    // A unit of measure the data marks keeps "about" (below).
    if (c.codes(i + 1) != k::kCode002003 || c.flag(i + 1, 10) == '2' ||
        !lists::TimeSpanUnits.has(AzEnLowerCase(c.stem(i + 1))) ||
        !lists::ApproxWord.has(AzEnLowerCase(c.word(i + 2))) || (i > 1 && lists::ClockWord.has(AzEnLowerCase(c.word(i - 1)))))
      return false;
    pluralUnlessOne(c, i, i + 1);
    c.setEn(i + 2, u"for up to " + c.en(i) + u" " + c.en(i + 1));
    c.setWord(i + 2, c.word(i) + " " + c.word(i + 1) + " " + c.word(i + 2));
    c.setCodes(i + 2, k::kAdverbClass);
    resetCountedSlot(c, i + 2);
    c.clear(i);
    c.clear(i + 1);
    return true;
  });
  const int n = c.n();
  pluralPass(c, n - 1, [&](int i) {
    if (c.codes(i + 1) != k::kNounClass || c.flag(i + 1, 10) != '2' ||
        classOf(c.codes(i + 2)) != k::kNounClass)
      return false;
    pluralUnlessOne(c, i, i + 1);
    c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
    c.setCodes(i + 1, k::kAttributeClass);
    resetCountedSlot(c, i + 1);
    c.clear(i);
    return true;
  });
  pluralPass(c, c.n() - 2, [&](int i) {
    if (c.codes(i + 1) != k::kCode002003 || c.flag(i + 1, 10) != '2' ||
        !lists::ApproxWord.has(c.word(i + 2)))
      return false;
    pluralUnlessOne(c, i, i + 1);
    // The measure of a thing named after it: "iki kiloya qədər üzüm" about two kilos
    // of grapes.
    const int thing = i + 3;
    if (thing <= c.n() && !c.commaAfter(i + 2) && c.codes(thing) == k::kNounClass &&
        c.flags(thing) != k::kUnknownWordFlags && lists::MeasureNouns.has(AzEnLowerCase(c.stem(i + 1))) &&
        !lists::MeasureNouns.has(AzEnLowerCase(c.stem(thing)))) {
      c.setEn(thing, u"about " + c.en(i) + u" " + c.en(i + 1) + u" of " + c.en(thing));
      c.setWord(thing, c.word(i) + " " + c.word(i + 1) + " " + c.word(i + 2) + " " + c.word(thing));
      c.clearMark(thing);
      c.clear(i);
      c.clear(i + 1);
      c.clear(i + 2);
      return true;
    }
    c.setEn(i + 2, u"about " + c.en(i) + u" " + c.en(i + 1));
    c.setCodes(i + 2, k::kAttributeClass);
    resetCountedSlot(c, i + 2);
    c.clear(i);
    c.clear(i + 1);
    return true;
  });
  pluralPass(c, c.n() - 2, [&](int i) {
    if (!lists::ApproxMiddleWord.has(c.word(i + 1)) || c.codes(i + 1) != k::kCode002003 ||
        !lists::ApproxWord.has(c.word(i + 2)))
      return false;
    c.setEn(i + 2, u"about " + c.en(i));
    c.setCodes(i + 2, k::kNumberClass);
    resetCountedSlot(c, i + 2);
    c.clear(i);
    c.clear(i + 1);
    return true;
  });
  pluralPass(c, c.n() - 2, [&](int i) {
    if (c.codes(i + 1) != k::kNounClass || c.flag(i + 1, 10) != '3') return false;
    pluralUnlessOne(c, i, i + 1);
    c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
    resetCountedSlot(c, i + 1);
    c.clear(i);
    if (lists::SumOfWords.has(c.word(i + 2))) {
      c.setEn(i + 2, u"in the sum of " + c.en(i + 1));
      c.setCodes(i + 2, k::kAttributeClass);
      setFlagDigit(c, i + 2, 10, '1');
      c.clear(i + 1);
    }
    return true;
  });
}

void abilityVerb(ClauseView& c) {
  const ClauseArrayRefs& a = c.arrays();
  const bool changed = kit::walk(1, c.n() - 1, [&](int i) {
    if (!kit::inList(k::kAbilityConverbs, c.codes(i)) ||
        !lists::AbilityStem.has(AzEnLowerCase(kit::headOf(c.word(i + 1), 3))))
      return false;
    const bool may = mayGuess(c, i);
    c.setCodes(i, c.codes(i + 1));
    c.setWord(i, c.word(i) + " " + c.word(i + 1));
    std::u16string e = c.en(i);
    std::erase(e, u'*');
    c.setEn(i, (may ? u"may* " : u"can* ") + e);
    a.presForms.set(i, may ? "may" : "can");
    a.pastForms.set(i, may ? "might" : "could");
    a.partForms.set(i, may ? "might" : "could");
    a.ingForms.set(i, may ? "may" : "can");
    c.clear(i + 1);
    return true;
  });
  if (changed) c.compact();
}

void code053087Cleanup(ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i) {
    if (!holds(c.codes(i), k::kPossessive087)) continue;
    for (const k::CodeRewrite& row : k::k053087Rewrites) c.rewriteCodes(i, row.from, row.to);
  }
  for (int i = 1; i <= c.n(); ++i)
    if (holds(c.codes(i), k::k053087Left.from))
      c.rewriteCodes(i, k::k053087Left.from, k::k053087Left.to);
}

void numberPluralsAndAbilityVerb(ClauseView& c) {
  numberPlurals(c);
  // The look-up reads the converb before "bil" as a dative noun or not at all.
  abilityConverbs(c);
  sensesOfAbilityConverbs(c);
  // A verb phrase ("kömək edə") is one verb before "bil" as anywhere.
  verbPhrases(c);
  abilityVerb(c);
  pluralSubjectAgreement(c);
  neitherNorVerb(c);
  affirmedVerb(c);
  particlePairBeforeNegation(c);
  // Before the verb forms are chosen: the negation a negative word takes over.
  negativeWordsWithNegatedVerb(c);
  code053087Cleanup(c);
}

// A count of a time unit standing alone before the verb is how long it went on: "for"
// ("Biz orada üç saat gözlədik." We waited for three hours there, "Onlar üç gün
// gəlmədilər." They did not come for three days). A postposition after it ("iki gün
// sonra"), a case or a possessive on the unit, a clause without a verb and the verbs
// whose subject the time is ("iki saat çəkdi" it took two hours, "bir həftə keçdi")
// keep it; "bir gün" opens a story (one day).
void howLongWithFor(ClauseView& c) {
  const int n = c.n();
  const std::string verb = AzEnLowerCase(c.stem(n));
  if (classOf(c.codes(n)) != k::kVerbClass || lists::TimeTakingVerbStems.has(verb) ||
      (lists::BareDurationVerbStems.has(verb) && !kit::hasSuffixCode(c.codes(n), k::kCode037)))
    return;
  bool cleared = false;
  for (int i = 1; i + 1 < n; ++i) {
    const int u = i + 1;
    if (c.codes(i) != k::kNumberClass || c.codes(u) != k::kNounClass || c.commaAfter(i) || c.commaAfter(u) ||
        !lists::TimeSpanUnits.has(AzEnLowerCase(c.word(u))))
      continue;
    if (classOf(c.codes(u + 1)) == k::kPostpositionClass || lists::TimeSpanFollowers.has(AzEnLowerCase(c.word(u + 1))))
      continue;
    if (i > 1 && (c.codes(i - 1) == k::kNumberClass || c.codes(i - 1) == k::kAttributeClass)) continue;
    if (isOne(c, i) && lists::StoryDayWord.has(AzEnLowerCase(c.word(u)))) continue;
    pluralUnlessOne(c, i, u);
    const std::u16string count = isOne(c, i) ? IndefiniteArticle(c.en(u)) : c.en(i);
    c.setEn(u, u"for " + count + u" " + c.en(u));
    c.setWord(u, c.word(i) + " " + c.word(u));
    c.setCodes(u, k::kAdverbClass);
    resetCountedSlot(c, u);
    c.clear(i);
    cleared = true;
  }
  if (cleared) c.compact();
}

}  // namespace azen::passes
