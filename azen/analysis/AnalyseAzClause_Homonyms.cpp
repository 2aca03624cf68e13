// Homonym readings chosen by the dictionary marks of the words and their neighbours.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/BazaUnit.h"

#include "common/PascalString.h"

#include <algorithm>
#include <optional>
#include <span>

using namespace azen;
using azen::passes::ClauseView;

namespace {

using kit::classOf;
using kit::lastCode;
using kit::MarkAfterReading;

// Mark letters of the dictionary.
constexpr std::string_view kMarkL = "l", kMarkOne = "1", kMarkH = "h", kMarkA = "a",
                           kMarkB = "b", kMarkC = "c", kMarkComma = ",", kMarkF = "f",
                           kMarkD = "d";

using codes::kLookBackCodes;
using codes::kShortStemClasses;
constexpr std::string_view kFoldedClasses = codes::kAdverbClasses;

std::string lowerForm(std::string_view s) { return Cp1251LowerCase(s); }

// The reading of slot i from the record just located, suffixes put back, mark cleared.
bool takeLocated(ClauseView& c, int i) {
  kit::takeHomonymReading(c, i, MarkAfterReading::Clear, true);
  return true;
}
bool readWithSuffixes(ClauseView& c, int i, std::string_view key) {
  return kit::readHomonym(c, i, key, MarkAfterReading::Clear, true);
}

// A walk over the words marked `mark`: `rule` decides, the mark is cleared after it
// in every case.
void clearingMarkWalk(ClauseView& c, int from, int to, std::string_view mark,
                      const std::function<void(int)>& rule) {
  kit::walk(from, to, [&](int i) {
    if (!c.markIs(i, mark)) return false;
    rule(i);
    c.clearMark(i);
    return true;
  });
}

// The previous word's codes with "057" and then "037" removed: is it an attribute
// or a verb of the verb list?
bool previousIsAttributeOrVerb(std::string_view previousCodes) {
  const std::string p =
      kit::removeAll(kit::removeAll(previousCodes, codes::kCode057), codes::kCode037);
  return !p.empty() && (p == codes::kCode004 || kit::verbListHolds(p));
}

std::string lastBlankWord(const std::string& s) {
  const std::size_t blank = s.rfind(' ');
  return blank == std::string::npos ? s : s.substr(blank + 1);
}

// The keys under which a word marked "l" is read with word j before it.
std::vector<std::string> keysWithWordBefore(const ClauseView& c, int j, int i) {
  const std::string stemI = c.stem(i);
  const bool joined = c.word(j).find(' ') != std::string::npos;
  const std::string left = lowerForm(joined ? lastBlankWord(c.stem(j)) : c.stem(j));
  const std::string last(lastCode(c.codes(j)));
  std::vector<std::string> keys = {lowerForm(c.stem(j)) + " " + stemI,
                                   left + last + " " + stemI, left + " " + stemI};
  if (joined) keys.push_back(lowerForm(left + last));
  return keys;
}

}  // namespace

void azen::passes::markLBeforeFlaggedWord(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    if (!c.markIs(i, kMarkL) || c.flag2(i + 1, 1) != '1') return false;
    // The negation goes before the first six characters are taken: the first six of
    // "001037022" would be "001037", which names no verb form at all.
    if (!kit::inVerbList(kit::firstN(kit::removeAll(c.codes(i), codes::kCode037), 6))) return false;
    return readWithSuffixes(c, i, lowerForm(c.stem(i)));
  });
}

void azen::passes::markLWithWordsBefore(ClauseView& c) {
  kit::walk(2, c.n(), [&](int i) {
    if (!c.markIs(i, kMarkL)) return false;
    const std::string& before = c.codes(i - 1);
    const std::string p = kit::hasSuffixCodes(before)
                              ? std::string(classOf(before)) + std::string(lastCode(before))
                              : before;
    const bool lookFurther = kit::inList(kFoldedClasses, before) ||
                             lists::LookBackWord.has(c.word(i - 1)) ||
                             kit::inList(kLookBackCodes, p);
    const int lowest = std::max(1, lookFurther ? i - 2 : i - 1);
    for (int j = i - 1; j >= lowest; --j)
      for (const std::string& key : keysWithWordBefore(c, j, i))
        if (readWithSuffixes(c, i, key)) return true;
    return false;
  });
}

namespace {

// Determiners and quantifiers of the attribute class that do not describe the noun in
// "-lı" ("bu paltarlı" is not "with this dress"); the counting ones make it plural.
constexpr std::u16string_view kNotDescribing[] = {u"this", u"that", u"these", u"those", u"every",
                                                  u"each", u"all", u"some", u"any", u"no",
                                                  u"other", u"another", u"such", u"which",
                                                  u"what", u"whole", u"much", u"own", u"same"};
constexpr std::u16string_view kCounting[] = {u"many", u"several", u"few", u"a few"};

bool oneOfWords(std::u16string_view w, std::span<const std::u16string_view> list) {
  return std::find(list.begin(), list.end(), w) != list.end();
}

// The adjective or count right before a noun in "-lı" that stands before its own head
// noun: how it reads inside the attribute, or nothing when it is no part of it.
struct FoldedModifier {
  std::u16string english;
  bool plural = false;
};
std::optional<FoldedModifier> modifierOfAttribute(const ClauseView& c, int i) {
  if (i < 2 || c.commaAfter(i - 1) || c.commaAfter(i)) return std::nullopt;
  if (classOf(c.codes(i + 1)) != codes::kNounClass) return std::nullopt;
  const std::u16string english = kit::withoutStars(c.en(i - 1));
  if (english.empty() || english.find(u' ') != std::u16string::npos) return std::nullopt;
  if (c.codes(i - 1) == codes::kNumberClass)
    return FoldedModifier{english, english != u"one" && english != u"1"};
  if (c.codes(i - 1) != codes::kAttributeClass || oneOfWords(english, kNotDescribing))
    return std::nullopt;
  return FoldedModifier{english, oneOfWords(english, kCounting)};
}

// An English noun written in its plural ("glasses", "trousers"), not one in -ss or -us.
bool englishPlural(std::u16string_view noun) {
  return noun.ends_with(u"s") && !noun.ends_with(u"ss") && !noun.ends_with(u"us");
}

}  // namespace

// A noun with "-lı" ("südlü", "şəkərli") is an attribute: "with milk", which English
// puts after its noun (flag digit 10 "1": "tea with milk"). An adjective or a count
// before it, with a noun after, belongs to the attribute, not to that noun: "qırmızı
// paltarlı qadın" the woman in the red dress, "uzun saçlı qız" the girl with long hair,
// "mavi gözlü uşaq" the child with blue eyes, "iki otaqlı ev" a house with two rooms.
void azen::passes::noun054AsAttribute(ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i) {
    if (c.codes(i) != codes::kNoun054) continue;
    std::u16string noun = kit::withoutStars(c.en(i));
    std::u16string_view preposition = u"with ";
    const std::optional<FoldedModifier> modifier = modifierOfAttribute(c, i);
    if (modifier && lists::HeightStem.has(AzEnLowerCase(c.stem(i)))) {
      // "uzun boylu oğlan" the tall boy, "qısa boylu" short: an adjective before the noun.
      const bool tall = modifier->english == u"long" || modifier->english == u"tall" || modifier->english == u"high";
      const bool small = modifier->english == u"short" || modifier->english == u"small" || modifier->english == u"little";
      if (tall || small) {
        c.setCodes(i, codes::kAttributeClass);
        c.clearMark(i);
        c.mergeInto(i - 1, i, tall ? u"tall" : u"short");
        --i;
        continue;
      }
    }
    if (modifier) {
      const std::string stem = AzEnLowerCase(c.stem(i));
      const bool worn = lists::WornThingStems.has(stem);
      if (modifier->plural || lists::PairedBodyStems.has(stem)) {
        std::string plural;
        EnPlural(NarrowView(noun), codes::kNounClass, plural);
        if (!plural.empty()) noun = WidenView(plural);
      }
      noun = (worn ? u"the " : u"") + modifier->english + u" " + noun;
      if (worn) preposition = u"in ";
    }
    // A countable thing alone is one of its kind: "balkonlu mənzil" an apartment with a
    // balcony; a mass ("şəkərli çay" tea with sugar) and an English plural ("eynəkli"
    // with glasses) take no article.
    if (!modifier && c.flag(i, codes::kArticleFlagDigit) == '0' && !englishPlural(noun))
      noun = IndefiniteArticle(noun) + u" " + noun;
    c.setCodes(i, codes::kCode004);
    c.clearMark(i);
    c.setEn(i, std::u16string(preposition) + noun);
    setFlagDigit(c, i, 10, '1');
    if (modifier) {
      c.mergeInto(i - 1, i, c.en(i));
      --i;
    }
  }
}

void azen::passes::markOneOnSuffixedWord(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (!c.markIs(i, kMarkOne) || !kit::hasSuffixCodes(c.codes(i))) return false;
    c.clearMark(i);
    return true;
  });
}

void azen::passes::markHBeforeClasses(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    if (!c.markIs(i, kMarkH) || !kit::inList(kShortStemClasses, classOf(c.codes(i + 1))))
      return false;
    // A verbal noun after the word leaves it alone.
    if (c.codes(i + 1) == codes::kVerbNoun036 && lists::ShortStemExceptions.has(c.word(i + 1)))
      return false;
    kit::reanalyseShorterStem(c, i);
    c.clearMark(i);
    return true;
  });
}

void azen::passes::markA(ClauseView& c) {
  clearingMarkWalk(c, 1, c.n(), kMarkA, [&](int i) {
    const std::string key = lowerForm(c.word(i));
    const int set = c.dictIndex(i);
    bool found = false;
    if (i < c.n()) {
      found = kit::homonymHas(set, key) || kit::homonymHas(set, key + c.codes(i + 1));
    } else if (i > 1 && previousIsAttributeOrVerb(c.codes(i - 1))) {
      // Only the last word has a previous-word key; a stale one is never used.
      found = kit::homonymHas(set, key);
    }
    if (!found) return;
    const std::string recordCodes = kit::homonymTable(set)->FieldValue(4);
    const std::string_view recordClass = classOf(recordCodes);
    if (recordClass != codes::kNounClass && recordClass != codes::kNumberClass) return;
    takeLocated(c, i);
  });
}

void azen::passes::markB(ClauseView& c) {
  clearingMarkWalk(c, 1, c.n(), kMarkB, [&](int i) {
    const std::string w = c.word(i);
    if (!w.empty() && kit::isFormSmall(w[0])) readWithSuffixes(c, i, lowerForm(w));
  });
}

// An adjective marked "c" with a case or plural ending is used as a noun ("xəstəni" the
// patient); as a predicate ("xəstəyəm", "xəstə idik") it stays the adjective.
static bool attributeAsPredicate(const ClauseView& c, int i) {
  return classOf(c.codes(i)) == codes::kAttributeClass &&
         kit::hasSuffixCode(c.codes(i), codes::kPredicateForm);
}

void azen::passes::markC(ClauseView& c) {
  clearingMarkWalk(c, 1, c.n(), kMarkC, [&](int i) {
    if (kit::hasSuffixCodes(c.codes(i)) && !attributeAsPredicate(c, i))
      readWithSuffixes(c, i, lowerForm(c.stem(i)));
  });
}

// A bare verb stem in "-la" right before a finite verb is no imperative but a noun with
// the comitative ending: "Uşaqlar topla oynayır." (with a ball, not "collect").
void azen::passes::comitativeNounBeforeVerb(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    if (c.codes(i) != codes::kVerbClass || !lists::ComitativeEndings.has(lowerForm(c.word(i))))
      return false;
    const std::string& next = c.codes(i + 1);
    if (classOf(next) != codes::kVerbClass || !kit::hasSuffixCodes(next)) return false;
    const std::string word = c.word(i);
    const std::string stem = lowerForm(word.substr(0, word.size() - 2));
    const kit::WordReading r = kit::probeWord(stem, c.dictIndex(i));
    if (!r.found() || r.stemClass != codes::kNounClass || r.stem.size() != stem.size())
      return false;
    const std::string suffixes = kit::parseSuffixes(word.substr(stem.size()), r.stemClass);
    if (suffixes.empty()) return false;
    kit::putReading(c, i, r);
    c.clearMark(i);
    c.setSuffixCodes(i, suffixes);
    c.setCodes(i, c.stemCodes(i) + suffixes);
    return true;
  });
}

// A bare verb stem that is also the third person's present of a shorter verb ("bitir"
// finish! and bit+ir it ends, "keçir" spend and keç+ir it passes, "bişir", "itir")
// closing a clause after a noun in the nominative, with no object in the accusative,
// is that present: the noun is its subject ("Dərs saat ikidə bitir." The lesson
// finishes at two; "Vaxt tez keçir." Time passes quickly; "Avtobus bu küçədən keçir."
// The bus passes through this street). An order keeps the longer
// verb ("Kitabı bitir!", "İşini bitir.").
void azen::passes::presentOfAShorterVerb(ClauseView& c) {
  const int v = c.n();
  if (v < 2 || c.codes(v) != codes::kVerbClass || State.SentenceEnd == "!") return;
  const std::string word = c.word(v);
  if (word.size() < 5 || !lists::PresentThirdPersonEndings.has(lowerForm(word.substr(word.size() - 2)))) return;
  int subject = v - 1;
  // Adverbs, a clock time not yet folded ("saat ikidə") and an adjective said of the
  // verb ("tez") stand between.
  const auto between = [&](int i) {
    const std::string& codes = c.codes(i);
    if (c.commaAfter(i)) return false;
    if (codes == codes::kAdverbClass || codes == codes::kAdverb105 || codes == codes::kAttributeClass) return true;
    if (classOf(codes) == codes::kNumberClass) return true;
    // The place passed through, with its demonstrative or owner ("Bu yol meşədən keçir."
    // This road passes through the forest; "Çay şəhərin ortasından keçir.").
    const auto ablativeNoun = [&](int k) {
      return classOf(c.codes(k)) == codes::kNounClass && kit::hasSuffixCodes(c.codes(k)) &&
             kit::lastCode(c.codes(k)) == codes::kCase005;
    };
    if (ablativeNoun(i)) return true;
    if (i + 1 < v && ablativeNoun(i + 1) &&
        (lists::NearDemonstrative.has(c.word(i)) ||
         (classOf(codes) == codes::kNounClass && kit::hasSuffixCodes(codes) && kit::lastCode(codes) == codes::kGenitive)))
      return true;
    return lists::ClockWord.has(lowerForm(c.word(i))) && classOf(c.codes(i + 1)) == codes::kNumberClass;
  };
  while (subject > 1 && between(subject)) --subject;
  const std::string& noun = c.codes(subject);
  if (c.commaAfter(subject) || classOf(noun) != codes::kNounClass ||
      !kit::suffixCodesAllIn(noun, codes::kNominativeTailCodes))
    return;
  for (int i = 1; i < v; ++i)
    if (kit::hasSuffixCodes(c.codes(i)) && kit::lastCode(c.codes(i)) == codes::kCase074) return;
  const std::string stem = lowerForm(word.substr(0, word.size() - 2));
  const kit::WordReading r = kit::probeWord(stem, c.dictIndex(v));
  if (!r.found() || r.stemClass != codes::kVerbClass || r.stem.size() != stem.size()) return;
  const std::string suffixes = kit::parseSuffixes(word.substr(stem.size()), r.stemClass);
  if (suffixes != codes::kPlainPresentVerb.substr(3)) return;
  kit::putReading(c, v, r);
  c.clearMark(v);
  c.setSuffixCodes(v, suffixes);
  c.setCodes(v, c.stemCodes(v) + suffixes);
}

// The reflexive pronoun in the genitive before an owned noun is "öz" own: "Leyla
// özünün şəklini göstərdi." her own picture, "Onlar özlərinin evlərini satdılar." their
// own houses.
void azen::passes::reflexiveGenitiveAsOwn(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    if (c.codes(i) != codes::kGenitivePronoun || !lists::ReflexiveStems.has(lowerForm(c.stem(i))))
      return false;
    if (!kit::suffixCodesHoldAny(c.codes(i + 1), codes::kOwnedNounCodes)) return false;
    const kit::WordReading r = kit::probeWord(std::string(lists::kOwnWordText.view()), c.dictIndex(i));
    if (!r.found() || r.stemClass != codes::kAttributeClass) return false;
    kit::putReading(c, i, r);
    c.setSuffixCodes(i, std::string());
    c.setCodes(i, c.stemCodes(i));
    return true;
  });
}

// "özünü" is both "özün" yourself and "özü" himself in the accusative; the verb's person
// tells them apart: "O özünü güzgüdə gördü." He saw himself in the mirror, "Nənəm özünü
// yaxşı hiss etmir." My grandma does not feel well, against "Sən özünü necə hiss
// edirsən?" (the verb's "you"). An order ("Özünü qoru.") keeps "yourself".
// How one feels says no reflexive in English: "Özümü yaxşı hiss edirəm." I feel well.
void azen::passes::reflexiveOfTheThirdPerson(ClauseView& c) {
  static constexpr vrn::AzForm kYourselfStem("özün");
  static constexpr vrn::AzForm kFeel(" hiss et hiss ed ");
  bool cleared = false;
  for (int i = 1; i < c.n(); ++i) {
    if (c.codes(i) != codes::kObjectPronoun || !lists::ReflexiveStems.has(lowerForm(c.stem(i)))) continue;
    int verb = 0;
    for (int j = i + 1; j <= c.n() && verb == 0; ++j)
      if (kit::classOf(c.codes(j)) == codes::kVerbClass) verb = j;
    if (verb != 0 && kit::holds(kFeel.view(), " " + lowerForm(c.stem(verb)) + " ")) {
      c.clear(i);
      cleared = true;
      continue;
    }
    if (lowerForm(c.stem(i)) != kYourselfStem.view()) continue;
    if (verb == 0 || !kit::hasSuffixCodes(c.codes(verb)) ||
        kit::suffixCodesHoldAny(c.codes(verb), codes::kVerbPersonCodes))
      continue;
    bool plural = kit::hasSuffixCode(c.codes(verb), codes::kPlural);
    bool female = false;
    for (int j = i - 1; j >= 1; --j) {
      const std::string_view cls = kit::classOf(c.codes(j));
      if (cls != codes::kNounClass && cls != codes::kPronounClass) continue;
      plural = plural || kit::hasSuffixCode(c.codes(j), codes::kPlural);
      female = c.flag2(j, codes::kPersonFlag2Digit) == codes::kFemaleNounMark;
      break;
    }
    c.setEn(i, plural ? u"themselves" : female ? u"herself" : u"himself");
  }
  if (cleared) c.compact();
}

void azen::passes::markComma(ClauseView& c) {
  clearingMarkWalk(c, 1, c.n(), kMarkComma, [&](int i) {
    if (!c.commaAfter(i)) readWithSuffixes(c, i, lowerForm(c.word(i)));
  });
}

void azen::passes::markHOnLastWord(ClauseView& c) {
  const int last = c.n();
  clearingMarkWalk(c, last, last, kMarkH, [&](int i) {
    if (classOf(c.codes(i)) == codes::kAttributeClass) kit::reanalyseShorterStem(c, i);
  });
}

void azen::passes::markHOnOtherWords(ClauseView& c) {
  clearingMarkWalk(c, 1, c.n() - 1, kMarkH, [&](int i) {
    if (classOf(c.codes(i)) == codes::kAttributeClass && kit::hasSuffixCodes(c.codes(i)))
      kit::reanalyseShorterStem(c, i);
  });
}

void azen::passes::markF(ClauseView& c) {
  clearingMarkWalk(c, 2, c.n(), kMarkF, [&](int i) {
    if (previousIsAttributeOrVerb(c.codes(i - 1))) readWithSuffixes(c, i, lowerForm(c.word(i)));
  });
}

void azen::passes::markDBeforeVerb(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    if (!c.markIs(i, kMarkD) || classOf(c.codes(i + 1)) != codes::kVerbClass) return false;
    c.setCodes(i, codes::kManner205);
    c.clearMark(i);
    return true;
  });
}

// "Biz acıq." We are hungry: after "biz" the clause's last word, which the look-up read
// as a bare noun ("acıq" spite), is an adjective with the copula of "we" when the word
// is an adjective's stem and -ıq/-ik/-uq/-ük; the noun stays before a verb ("acıq ver").
void azen::passes::wePredicateReadAsNoun(ClauseView& c) {
  static constexpr vrn::AzForm kWe("biz");
  static constexpr vrn::AzForm kWeEndings(" ıq ik uq ük ");
  const int n = c.n();
  if (n < 2 || c.codes(n) != codes::kNounClass || AzEnLowerCase(c.word(1)) != kWe.view()) return;
  const std::string w = AzEnLowerCase(c.word(n));
  if (w.size() < 4) return;
  const std::string ending = w.substr(w.size() - 2);
  if (kWeEndings.view().find(" " + ending + " ") == std::string_view::npos) return;
  const kit::WordReading r = kit::probeWord(w.substr(0, w.size() - 2));
  if (!r.found() || r.stemClass != codes::kAttributeClass) return;
  kit::putReading(c, n, r);
  const std::string tail = std::string(codes::kPredicateForm) + std::string(codes::kPersonWe);
  c.setSuffixCodes(n, tail);
  c.setCodes(n, std::string(codes::kAttributeClass) + tail);
  c.clearMark(n);
}
