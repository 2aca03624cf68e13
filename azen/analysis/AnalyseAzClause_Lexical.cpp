// The first lexical passes: possessor codes, the obligation construction, segment
// placeholders, backslash names, homonymous numbers and multi-word entries.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/UnAzEnData.h"

#include "common/Text.h"

#include <algorithm>
#include <iterator>

using namespace azen;
using azen::passes::ClauseView;

namespace {

using kit::classOf;
using kit::lastCode;

// Codes a possessor appends to the possessive verb: after "035", after "071", after "070".
struct PossessorCodes {
  std::string_view possessor;
  std::string_view after035, after071, after070;
};
constexpr PossessorCodes kPossessorCodes[] = {
    {"my", codes::kCode075, codes::kIgnored086, codes::kIgnored086},
    {"our", codes::kCode001, codes::kCode001, codes::kCode001},
    {"their", codes::kCode004, codes::kCode004, codes::kCode004},
    {"your", codes::kCode092, codes::kCode087, codes::kCode087},
    {"your1", codes::kCode092, codes::kCode087, codes::kCode087},
};

void appendAfter(ClauseView& c, int i, std::string_view last, std::string_view code) {
  if (c.codes(i).size() >= 3 && lastCode(c.codes(i)) == last) c.appendCode(i, code);
}

}  // namespace

void azen::passes::possessorCodes(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (State.PossessorWord.empty()) return false;
    if (classOf(c.codes(i)) != codes::kVerbClass) return false;
    if (!kit::holds(c.word(i), lists::PossessorVerbStem.entry())) return false;
    for (const PossessorCodes& row : kPossessorCodes) {
      if (row.possessor != State.PossessorWord) continue;
      appendAfter(c, i, codes::kCode035, row.after035);
      appendAfter(c, i, codes::kCode071, row.after071);
      appendAfter(c, i, codes::kCode070, row.after070);
    }
    // Only the first such word after the driver set the possessor gets codes.
    State.PossessorWord.clear();
    return true;
  });
}

void azen::passes::obligationConstruction(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    if (classOf(c.codes(i)) != codes::kVerbClass) return false;
    const std::string plain =
        kit::removeAll(kit::removeAll(c.codes(i), codes::kCode037), codes::kCode057);
    if (plain != codes::kObligationVerb) return false;
    if (!lists::BeVerbStart.has(c.word(i + 1))) return false;
    c.rewriteCodes(i, codes::kCode025, codes::kCompelled036003);
    c.setWord(i + 1, lists::CompelledPhrase.entry());
    c.setEn(i + 1, u"be* # compelled");
    return true;
  });
}

void azen::passes::segmentPlaceholders(ClauseView& c) {
  static constexpr std::string_view kPlaceholder = "&&&&&&";
  auto& codesQueue = State.SegmentCodesQueue;
  auto& textsQueue = State.SegmentTextsQueue;
  kit::walk(1, c.n(), [&](int i) {
    if (c.word(i) != kPlaceholder) return false;
    // A placeholder the queues have no segment for (the user may have typed one)
    // keeps the reading the word analysis gave it.
    if (codesQueue.empty()) return false;
    c.setCodes(i, codesQueue.front());
    codesQueue.pop_front();
    if (!textsQueue.empty()) {
      c.setEn(i, textsQueue.front());
      textsQueue.pop_front();
    }
    // The placeholder stands for translated text: it is no unknown word of the user's.
    // The word analysis listed it last of this clause's words, so the search goes from
    // the end (from the front it cost the length of the list at every segment).
    const auto listed =
        std::find(UnknownWords.rbegin(), UnknownWords.rend(), WidenView(kPlaceholder));
    if (listed != UnknownWords.rend()) UnknownWords.erase(std::next(listed).base());
    return true;
  });
}

void azen::passes::backslashNames(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    const std::string w = c.word(i);
    if (w.find('\\') == std::string::npos || !kit::isFormCapital(w[0])) return false;
    const std::string& cs = c.codes(i);
    if (cs.size() < 3 || lastCode(cs) != codes::kCode053) return false;
    c.setCodes(i, cs.substr(0, cs.size() - 3) + std::string(codes::kCase074));
    return true;
  });
  kit::walk(1, c.n(), [&](int i) {
    const std::string w = c.word(i);
    if (w.find('\\') == std::string::npos) return false;
    c.setWord(i, kit::removeAll(w, "\\"));
    return true;
  });
}

void azen::passes::femaleSurnames(ClauseView& c) {
  kit::walk(2, c.n(), [&](int i) {
    if (c.flag(i - 1, codes::kFirstNameFlagDigit) != codes::kFirstNameMark ||
        c.flag2(i - 1, codes::kPersonFlag2Digit) != codes::kFemaleNounMark)
      return false;
    // The word analysis read the capitalised word as a name in -ov with the dative.
    const std::string w = c.word(i);
    if (w.empty() || !kit::holds(lists::CapitalLetters.text, w.substr(0, 1)) ||
        c.codes(i) != codes::kNounWith003 || !lists::FemaleSurnameEndings.has(AzEnLowerCase(w)))
      return false;
    c.setStem(i, w);
    c.setEn(i, AzEnInternalToWide(w));
    c.setSuffixCodes(i, {});
    c.setCodes(i, codes::kNounClass);
    return true;
  });
}

namespace {

// Is the verb at v a finite verb of the third person?
bool verbOfTheThirdPerson(const ClauseView& c, int v) {
  const std::string& verb = c.codes(v);
  if (kit::classOf(verb) != codes::kVerbClass || verb.size() < 6) return false;
  for (std::size_t at = 3; at + 3 <= verb.size(); at += 3)
    if (kit::inList(codes::kVerbPersonCodes, std::string_view(verb).substr(at, 3))) return false;
  return true;
}

// Does the name at i open its clause as the subject of a verb of the third person, with
// no other subject before that verb? Both the clause's last verb and the first verb
// after the name ("Orxana de ki, gəlsin": "de" is an order to the hearer) say so.
bool nameIsTheSubject(const ClauseView& c, int i) {
  const int n = c.n();
  int first = i + 1;
  while (first < n && kit::classOf(c.codes(first)) != codes::kVerbClass && !c.commaAfter(first)) ++first;
  if (!verbOfTheThirdPerson(c, n) || !verbOfTheThirdPerson(c, first)) return false;
  static constexpr vrn::AzForm kSubjectPronouns(" mən sən o biz siz onlar ");
  for (int j = 1; j < n; ++j) {
    if (j == i) continue;
    const std::string& cs = c.codes(j);
    const bool personal = kit::holds(kSubjectPronouns.view(), " " + AzEnLowerCase(c.word(j)) + " ");
    if (((cs == codes::kPronounClass || cs == codes::kPluralPronoun) && personal) ||
        (cs == codes::kNounClass && kit::isNameWord(c, j)))
      return false;
  }
  return true;
}

}  // namespace

void azen::passes::namesInAVowel(ClauseView& c) {
  static constexpr vrn::AzForm kDativeVowels("aə");
  static constexpr vrn::AzForm kBackVowels("aıou");
  static constexpr vrn::AzForm kVowels("aıoueəiöü");
  const int n = c.n();
  // A name does not take "my" or "your": a listed name read with the possessive of the
  // speaker or the hearer is a word one letter shorter ("Əlimdən tut." Hold my hand, not
  // "my Əli").
  for (int i = 1; i <= n; ++i) {
    const std::string stem = c.stem(i);
    if (stem.size() < 3 || c.flag(i, codes::kFirstNameFlagDigit) != codes::kFirstNameMark ||
        !kit::suffixCodesHoldAny(c.codes(i), codes::kSpeakerPossessiveCodes))
      continue;
    const kit::WordReading r = kit::probeWord(AzEnLowerCase(stem.substr(0, stem.size() - 1)), c.dictIndex(i));
    if (!r.found() || r.stemClass != codes::kNounClass) continue;
    const std::string mark = c.mark(i);
    kit::reanalyseShorterStem(c, i);
    c.setMark(i, mark);
  }
  if (n < 2) return;
  // The first word of an order, a listed name in the accusative that written small is
  // a possessed noun (the hearer's, in an order), is that noun: one does not order about a
  // named person's washing ("Əlini yu." Wash your hand, "Əlini yuma." Do not wash your
  // hand, beside "Əli gəldi.").
  const std::string& order = c.codes(n);
  const bool ordered = !IsQuestionEnd(State.SentenceEnd) &&
                       (order == codes::kVerbClass || order == codes::kVerbWith008 || order == codes::kVerb037008 ||
                        (order == codes::kLastStarVerbNoun && lists::NegatedImperativeEndings.has(AzEnLowerCase(c.word(n)))));
  const std::string nameStem = c.stem(1);
  if (ordered && nameStem.size() >= 3 && c.flag(1, codes::kFirstNameFlagDigit) == codes::kFirstNameMark &&
      c.codes(1) == std::string(codes::kNounClass) + std::string(codes::kCase074)) {
    const std::string shorter = AzEnLowerCase(nameStem.substr(0, nameStem.size() - 1));
    const kit::WordReading r = kit::probeWord(shorter, c.dictIndex(1));
    const std::string word = AzEnLowerCase(c.word(1));
    if (r.found() && r.stemClass == codes::kNounClass && AzEnLowerCase(r.stem) == shorter && word.size() > shorter.size()) {
      const std::string suffixes = kit::parseSuffixes(word.substr(shorter.size()), r.stemClass);
      if (suffixes != codes::kNoParse &&
          kit::suffixCodesHoldAny(std::string(codes::kNounClass) + suffixes, codes::kPossessiveCodes)) {
        kit::putReading(c, 1, r);
        c.clearMark(1);
        c.setSuffixCodes(1, suffixes);
        c.setCodes(1, c.stemCodes(1) + suffixes);
      }
    }
  }
  // A listed name in -a or -ə that is another listed name with the dative ("Nərminə" is
  // also Nərmin + ə) is that name with the dative unless it is the subject: "Sən
  // Nərminə zəng vurmusan?" Have you called Nərmin?, "Orxana de" tell Orxan.
  for (int i = 1; i <= n; ++i) {
    const std::string w = c.word(i);
    if (w.size() < 4 || !kit::holds(lists::CapitalLetters.text, w.substr(0, 1)) ||
        c.codes(i) != codes::kNounClass || AzEnLowerCase(c.stem(i)) != AzEnLowerCase(w) ||
        c.flag(i, codes::kFirstNameFlagDigit) != codes::kFirstNameMark ||
        !kit::holds(kDativeVowels.view(), w.substr(w.size() - 1)))
      continue;
    const std::string shorter = AzEnLowerCase(w.substr(0, w.size() - 1));
    // The dative's vowel follows the last vowel of the shorter name.
    const std::size_t lastVowel = shorter.find_last_of(kVowels.view());
    if (lastVowel == std::string::npos || lastVowel + 1 == shorter.size()) continue;
    const bool back = kit::holds(kBackVowels.view(), shorter.substr(lastVowel, 1));
    if (back != (w.back() == kDativeVowels.view()[0])) continue;
    const kit::WordReading r = kit::probeWord(shorter, c.dictIndex(i));
    if (!r.found() || r.stem.size() != shorter.size() || r.flags.size() < 3 ||
        r.flags[codes::kFirstNameFlagDigit - 1] != codes::kFirstNameMark)
      continue;
    if (i == 1 && nameIsTheSubject(c, i)) continue;
    kit::putReading(c, i, r);
    c.clearMark(i);
    c.setSuffixCodes(i, std::string(codes::kCase003));
    c.setCodes(i, std::string(codes::kNounWith003));
  }
  // The word analysis read a name in -a or -ə ("Musa", "Fəridə") as a shorter name or
  // an unknown stem with the dative. Opening its clause before a verb of the third
  // person, with no other subject, it is the subject itself ("Musa bu gün gəldi." Musa
  // came today).
  const std::string w = c.word(1);
  const std::string stem = c.stem(1);
  if (w.size() != stem.size() + 1 || !kit::holds(lists::CapitalLetters.text, w.substr(0, 1)) ||
      c.codes(1) != codes::kNounWith003 || !kit::holds(kDativeVowels.view(), w.substr(w.size() - 1)) ||
      !kit::isNameWord(c, 1) || c.punct(1) != "" || !nameIsTheSubject(c, 1))
    return;
  c.setStem(1, w);
  c.setEn(1, AzEnInternalToWide(w));
  c.setSuffixCodes(1, {});
  c.setCodes(1, codes::kNounClass);
  c.setFlags(1, codes::kUnknownWordFlags);
  c.setFlags2(1, codes::kUnknownWordFlags2);
}

namespace {

// The cases a name takes when a person is meant; opening the sentence, only the cases a
// person's deed takes ("Gülə dedim", "Ulduzla getdik"); "Baharda" stays in spring.
using codes::kNameCases;
using codes::kOpeningNameCases;

bool capitalised(const ClauseView& c, int i) {
  const std::string w = c.word(i);
  return !w.empty() && kit::holds(lists::CapitalLetters.text, w.substr(0, 1));
}

// The stem of the clause's last verb, written small ("zəng etdi": et).
std::string lastVerbStem(const ClauseView& c, int after) {
  for (int j = c.n(); j > after; --j)
    if (kit::classOf(c.codes(j)) == codes::kVerbClass) return AzEnLowerCase(c.stem(j));
  return {};
}

// "daxil ol", "məzun ol": the clause's last verb is "ol" after a word of a person's deed.
bool personsPhraseWithOl(const ClauseView& c, int after) {
  static constexpr vrn::AzForm kBe("ol");
  for (int j = c.n(); j > after + 1; --j)
    if (kit::classOf(c.codes(j)) == codes::kVerbClass)
      return AzEnLowerCase(c.stem(j)) == kBe.view() && lists::PersonOlPhraseWords.has(AzEnLowerCase(c.stem(j - 1)));
  return false;
}

bool verbOfAPerson(const ClauseView& c, int i, bool subject) {
  const std::string verb = lastVerbStem(c, i);
  if (verb.empty() || !(lists::PersonVerbStems.has(verb) || personsPhraseWithOl(c, i))) return false;
  const std::string stem = AzEnLowerCase(c.stem(i));
  // Spring comes, the sea goes: their motion is no person's, unless it has a goal
  // ("Dəniz evə gəlmədi").
  if (subject && lists::NameWordsOfNature.has(stem) && lists::MotionVerbStems.has(verb)) {
    bool goal = false;
    for (int j = i + 1; j < c.n(); ++j) goal = goal || kit::lastCode(c.codes(j)) == codes::kCase003;
    if (!goal) return false;
  }
  if (!subject) return true;
  // The subject of a deed of the third person: no person ending on the verb and no
  // personal pronoun before it.
  for (int j = c.n(); j > i; --j) {
    if (kit::classOf(c.codes(j)) != codes::kVerbClass) continue;
    const std::string& verbCodes = c.codes(j);
    for (std::size_t at = 3; at + 3 <= verbCodes.size(); at += 3)
      if (kit::inList(codes::kVerbPersonCodes, std::string_view(verbCodes).substr(at, 3))) return false;
    break;
  }
  for (int j = i + 1; j <= c.n(); ++j)
    if (c.codes(j) == codes::kPronounClass || c.codes(j) == codes::kPluralPronoun) {
      static constexpr vrn::AzForm kSubjectPronouns(" mən sən o biz siz onlar ");
      if (kit::holds(kSubjectPronouns.view(), " " + AzEnLowerCase(c.word(j)) + " ")) return false;
    }
  return true;
}

// Whether the capitalised word that opens the sentence is the name: a person's deed,
// case, title or partner says so.
bool openingName(const ClauseView& c, int i, std::string_view tail) {
  const std::string next = AzEnLowerCase(c.stem(i + 1));
  // "Lalə və Orxan", "Gül ilə Orxan": beside another name.
  if (lists::CommaConjunctionWords.has(AzEnLowerCase(c.word(i + 1))) && capitalised(c, i + 2)) return true;
  if (tail.empty()) {
    // "Aydın müəllim": a title after it.
    if (lists::MaleTitlesAfterName.has(next) || lists::FemaleTitlesAfterName.has(next)) return true;
    // "Mələk mənim bacımdır.": a person as the predicate; where a person is or how one
    // is ("Lalə işdə deyil.", "Polad məndən razı deyil.").
    for (int j = c.n(); j > i && j >= c.n() - 1; --j) {
      const std::string predicate = AzEnLowerCase(c.stem(j));
      if ((kit::namesAPerson(c, j) && kit::hasSuffixCode(c.codes(j), codes::kPredicateForm)) ||
          (kit::classOf(c.codes(j)) == codes::kAttributeClass && lists::PersonsStates.has(predicate)) ||
          (kit::classOf(c.codes(j)) == codes::kNounClass && kit::hasSuffixCode(c.codes(j), codes::kCase079) &&
           lists::PersonsPlaces.has(predicate)))
        return true;
    }
    return verbOfAPerson(c, i, true);
  }
  if (!kit::inList(kOpeningNameCases, tail)) return false;
  // "Lalənin qardaşı": the genitive of a person's kin.
  if (tail == codes::kGenitive &&
      (kit::namesAPerson(c, i + 1) || lists::PersonsThings.has(AzEnLowerCase(c.stem(i + 1)))))
    return true;
  return verbOfAPerson(c, i, false);
}

}  // namespace

void azen::passes::namesThatAreWords(ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i) {
    if (!capitalised(c, i)) continue;
    const std::string word = c.word(i);
    const std::string stem = AzEnLowerCase(c.stem(i));
    if (stem.empty() || word.size() < stem.size() || !lists::NameWords.has(stem)) continue;
    // A name of the names list keeps its own reading ("Nərgiz" Nargiz, hers); after a
    // title the title's pass reads the name.
    if (c.flag(i, codes::kFirstNameFlagDigit) == codes::kFirstNameMark ||
        (i > 1 && c.codes(i - 1).starts_with(codes::kCodeAAA)))
      continue;
    const std::string& cs = c.codes(i);
    const std::string_view cls = kit::classOf(cs);
    const std::string_view tail = cs.size() > 3 ? std::string_view(cs).substr(3) : std::string_view{};
    // The verb ("Gül" laugh) only bare; a noun or an adjective with one case ending.
    if (cls == codes::kVerbClass) {
      if (!tail.empty() || word.size() != stem.size() || c.n() < 2) continue;
    } else if (cls != codes::kNounClass && cls != codes::kAttributeClass) {
      continue;
    } else if (!tail.empty() && (tail.size() != 3 || !kit::inList(kNameCases, tail))) {
      continue;
    }
    if (i == 1 && !openingName(c, i, tail)) continue;
    const std::string name = word.substr(0, stem.size());
    c.setStem(i, name);
    c.setEn(i, AzEnInternalToWide(name));
    c.setSuffixCodes(i, tail);
    c.setCodes(i, std::string(codes::kNounClass) + std::string(tail));
    c.setStemCodes(i, codes::kNounClass);
    // A capitalised surname after the first name joins it ("Lalə Məmmədova"); alone it
    // is read as a name the dictionary lacks.
    std::string flags(codes::kUnknownWordFlags);
    // After another first name it is a second person, no surname ("Günay Ulduzla
    // danışır." Günay speaks with Ulduz): a first name too.
    const bool afterFirstName = i > 1 && c.punct(i - 1).empty() &&
                                c.flag(i - 1, codes::kFirstNameFlagDigit) == codes::kFirstNameMark;
    if (afterFirstName || (i < c.n() && capitalised(c, i + 1) && c.punct(i).empty())) {
      flags.assign(codes::kUnknownWordFlags.size(), '0');
      flags[codes::kFirstNameFlagDigit - 1] = codes::kFirstNameMark;
    }
    c.setFlags(i, flags);
    // A person, a woman by her name ("Nərgiz anasına" her mother).
    std::string flags2(codes::kUnknownWordFlags2);
    flags2[codes::kPersonFlag2Digit - 1] =
        lists::FemaleNameWords.has(stem) ? codes::kFemaleNounMark : codes::kPersonNounMark;
    c.setFlags2(i, flags2);
    c.clearMark(i);
  }
}

// A verb stem with a homonym opening a clause that has no verb and ends in a nominal
// predicate or "var"/"yox", or before a verb with a tense, is the other reading ("Yaz
// çox gözəldir." Spring is very beautiful; "Yaz gəldi." Spring came): an order has no
// predicate of its own.
void azen::passes::bareVerbOpeningANominalClause(ClauseView& c) {
  const int n = c.n();
  if (n < 2 || c.codes(1) != codes::kVerbClass || !c.markIs(1, "*") || c.word(1).size() != c.stem(1).size() ||
      !c.punct(1).empty())
    return;
  // Before a verb with a tense or a person ("Yaz gəldi." Spring came) it is the
  // subject; before another bare stem both are orders ("Get yat!").
  bool verb = false;
  for (int j = 2; j <= n; ++j) {
    if (kit::classOf(c.codes(j)) != codes::kVerbClass) continue;
    if (!kit::hasSuffixCodes(c.codes(j)) || c.codes(j) == codes::kVerbWith008) return;
    verb = true;
  }
  const std::string& last = c.codes(n);
  if (!verb && !kit::hasSuffixCode(last, codes::kPredicateForm) && !last.starts_with(codes::kVarClass)) return;
  kit::readHomonym(c, 1, AzEnLowerCase(c.stem(1)), kit::MarkAfterReading::Clear, true);
}

namespace {

// The word before slot i qualifies a noun there: a demonstrative or an adjective ("Bu
// don çox gözəldir." This dress is very beautiful; "yeni don" a new dress).
bool afterModifier(const ClauseView& c, int i) {
  if (i < 2 || !c.punct(i - 1).empty()) return false;
  const std::string before = AzEnLowerCase(c.word(i - 1));
  return c.codes(i - 1) == codes::kAttributeClass || lists::NearDemonstrativeSmall.has(before) ||
         lists::FarDemonstrative.has(before);
}

}  // namespace

// A bare verb stem with a homonym inside a clause, right before a verb with a tense or
// before "var"/"yox", is the other reading: an order does not stand there ("Evdə qaz
// yoxdur." There is no gas at home; "Anasına gül aldı." He bought flowers for his mother),
// nor before a noun it is the first half of, nor after a demonstrative or an adjective.
void azen::passes::bareVerbBeforeAVerbOrExistence(ClauseView& c) {
  for (int i = 2; i < c.n(); ++i) {
    if (c.codes(i) != codes::kVerbClass || !c.markIs(i, "*") || c.word(i).size() != c.stem(i).size() ||
        !c.punct(i).empty() || !c.punct(i - 1).empty())
      continue;
    const std::string& next = c.codes(i + 1);
    const bool tensed = kit::classOf(next) == codes::kVerbClass && kit::hasSuffixCodes(next) && next != codes::kVerbWith008;
    // "var"/"yox" as they stand, or with the predicate's ending ("yoxdur").
    // Also with its past after it ("yox idi"), which is still a particle and a word here.
    const bool existencePast = kit::holds(words::kExistenceWords.view(), " " + AzEnLowerCase(c.word(i + 1)) + " ") &&
                               AzEnLowerCase(c.word(i + 2)) == words::kPastCopula.view();
    const bool existence = next.starts_with(codes::kVarClass) ||
                           (kit::classOf(next) == codes::kParticleClass &&
                            (kit::hasSuffixCode(next, codes::kPredicateForm) || existencePast));
    // Before a noun in -(s)ı and a verb with a tense it is that noun's first half
    // ("Mətbəxdən qaz iyi gəlir." A smell of gas comes from the kitchen).
    const std::string& after = c.codes(i + 2);
    const bool ownedNext = kit::classOf(next) == codes::kNounClass && kit::hasSuffixCodes(next) &&
                           (kit::lastCode(next) == codes::kCode053 || kit::lastCode(next) == codes::kCase074) &&
                           kit::classOf(after) == codes::kVerbClass && kit::hasSuffixCodes(after) &&
                           after != codes::kVerbWith008;
    if (!tensed && !existence && !ownedNext && !afterModifier(c, i)) continue;
    kit::readHomonym(c, i, AzEnLowerCase(c.stem(i)), kit::MarkAfterReading::Clear, true);
  }
}

namespace {

// An adjective and the case of the one it is felt about or ready for, with the English
// the adjective takes then ("qəzəbli" + dative: angry with; "razı" + ablative: pleased
// with). The Azerbaijani in the engine's 8-bit form.
struct GovernedCase {
  std::string_view adjective;
  std::string_view caseCode;
  std::u16string_view english;
  // The one a possessive owns joins the adjective's English ("too big for my brother").
  bool joinsOwned = false;
};
constexpr vrn::AzForm kAngry("qəzəbli");
constexpr vrn::AzForm kCross("acıqlı");
constexpr vrn::AzForm kReady("hazır");
constexpr vrn::AzForm kSimilar("oxşar");
constexpr vrn::AzForm kAlike("bənzər");
constexpr vrn::AzForm kLoyal("sadiq");
constexpr vrn::AzForm kPleased("razı");
constexpr vrn::AzForm kUnhappy("narazı");
constexpr vrn::AzForm kGlad("məmnun");
constexpr vrn::AzForm kDependent("asılı");
constexpr vrn::AzForm kAware("xəbərdar");
constexpr vrn::AzForm kNear("yaxın");
// The fit of a garment or a thing to the one in the dative ("Bu ayaqqabılar mənə
// dardır." These shoes are tight on me; "Bu köynək sənə böyükdür." too big for you),
// and how a thing is to someone ("Bu iş mənə çətindir." difficult for me).
constexpr vrn::AzForm kTight("dar");
constexpr vrn::AzForm kBig("böyük");
constexpr vrn::AzForm kSmall("kiçik");
constexpr vrn::AzForm kLittle("balaca");
constexpr vrn::AzForm kLong("uzun");
constexpr vrn::AzForm kShort("qısa");
constexpr vrn::AzForm kWide("gen");
constexpr vrn::AzForm kLoose("bol");
constexpr vrn::AzForm kDifficult("çətin");
constexpr vrn::AzForm kEasy("asan");
constexpr vrn::AzForm kFamiliar("tanış");
constexpr vrn::AzForm kClear("aydın");
constexpr vrn::AzForm kInteresting("maraqlı");
constexpr GovernedCase kGovernedCases[] = {
    {kTight.view(), codes::kCase003, u"tight on", true},
    {kBig.view(), codes::kCase003, u"too big for", true},
    {kSmall.view(), codes::kCase003, u"too small for", true},
    {kLittle.view(), codes::kCase003, u"too small for", true},
    {kLong.view(), codes::kCase003, u"too long for", true},
    {kShort.view(), codes::kCase003, u"too short for", true},
    {kWide.view(), codes::kCase003, u"too loose on", true},
    {kLoose.view(), codes::kCase003, u"too loose on", true},
    {kDifficult.view(), codes::kCase003, u"difficult for", true},
    {kEasy.view(), codes::kCase003, u"easy for", true},
    {kFamiliar.view(), codes::kCase003, u"familiar to", true},
    {kClear.view(), codes::kCase003, u"clear to", true},
    {kInteresting.view(), codes::kCase003, u"interesting to", true},
    {kAngry.view(), codes::kCase003, u"angry with"},      {kCross.view(), codes::kCase003, u"angry with"},
    {kReady.view(), codes::kCase003, u"ready for"},       {kSimilar.view(), codes::kCase003, u"similar to"},
    {kAlike.view(), codes::kCase003, u"similar to"},      {kLoyal.view(), codes::kCase003, u"loyal to"},
    {kPleased.view(), codes::kCase005, u"pleased with"},  {kUnhappy.view(), codes::kCase005, u"unhappy with"},
    {kGlad.view(), codes::kCase005, u"pleased with"},     {kDependent.view(), codes::kCase005, u"dependent on"},
    {kAware.view(), codes::kCase005, u"aware of"},        {kNear.view(), codes::kCase003, u"close to"},
};

// The noun at j in the dative with a possessive (not plural) joins the adjective at i:
// its determiner and noun after the adjective's English. False when it has none.
bool joinOwned(ClauseView& c, int j, int i) {
  std::string_view tail = kit::tailAfter(c.codes(j), 3);
  if (tail.size() != 6 || !tail.ends_with(codes::kCase003)) return false;
  const std::string_view own = tail.substr(0, 3);
  std::u16string_view determiner = own == codes::kCode053 ? u"his" : u"";
  for (const codes::PossessiveDeterminer& d : codes::kPossessiveDeterminers)
    if (own == d.code) determiner = d.english;
  if (determiner.empty() || c.en(j).empty()) return false;
  c.setEn(i, c.en(i) + u" " + std::u16string(determiner) + u" " + c.en(j));
  c.setWord(i, c.word(j) + " " + c.word(i));
  c.clear(j);
  return true;
}

}  // namespace

// An adjective that governs a case takes its English preposition before the word in
// that case ("Mən ona qəzəbliyəm." I am angry with him; "O, səndən razıdır." He is
// pleased with you): the ablative is no comparison there, and the dative no goal.
void azen::passes::governedCases(ClauseView& c) {
  for (int i = 2; i <= c.n(); ++i) {
    if (kit::classOf(c.codes(i)) != codes::kAttributeClass) continue;
    const std::string stem = AzEnLowerCase(c.stem(i));
    const GovernedCase* row = nullptr;
    for (const GovernedCase& r : kGovernedCases)
      if (r.adjective == stem) row = &r;
    // Before its noun, also past "bir" or another attribute, the adjective is an
    // attribute, its dative another word's ("mənə yaxın dost" a friend close to me, "bizə
    // uzun bir məktub yazdı" wrote us a long letter, are not read here).
    int next = i + 1;
    while (next < c.n() && c.punct(next - 1).empty() &&
           (kit::classOf(c.codes(next)) == codes::kNumberClass || c.codes(next) == codes::kAttributeClass))
      ++next;
    if (row == nullptr ||
        (next <= c.n() && c.punct(next - 1).empty() && kit::classOf(c.codes(next)) == codes::kNounClass))
      continue;
    // The complement stands before the adjective, past a degree word ("mənə çox qəzəbli").
    int j = i - 1;
    if (j > 1 && !c.mark(j).empty() && c.mark(j) == "#") --j;
    const std::string& cs = c.codes(j);
    if (cs.size() < 6 || kit::lastCode(cs) != row->caseCode || !c.punct(j).empty()) continue;
    const std::string_view cls = kit::classOf(cs);
    if (cls != codes::kNounClass && cls != codes::kPronounClass) continue;
    c.setEn(i, row->english);
    if (row->joinsOwned && cls == codes::kNounClass && joinOwned(c, j, i)) {
      c.compact();
      --i;
      continue;
    }
    // A common noun there is a definite one ("imtahana hazır" ready for the exam).
    const std::u16string& noun = c.en(j);
    if (cls == codes::kNounClass && !noun.empty() && noun[0] >= u'a' && noun[0] <= u'z' &&
        !noun.starts_with(u"the ") && !kit::suffixCodesHoldAny(cs, codes::kPossessiveCodes))
      c.setEn(j, u"the " + noun);
    if (row->caseCode == codes::kCase005) {
      std::u16string en = c.en(j);
      if (en.starts_with(u"from ")) en.erase(0, 5);
      c.setEn(j, en);
      c.setCodes(j, cs.substr(0, cs.size() - 3) + std::string(codes::kCase003));
    }
  }
}

// "yolda" of a deed, with no word before it that names the road, is on the way ("Yolda
// köhnə dostumu gördüm." I saw my old friend on the way); what is on the road is
// there ("Yolda maşın var.", "Bu yolda çox maşın olur.").
void azen::passes::onTheWay(ClauseView& c) {
  static constexpr vrn::AzForm kOnTheWay("yolda");
  static constexpr vrn::AzForm kExistence(" var yox ");
  static constexpr vrn::AzForm kDemonstratives(" bu o həmin ");
  // Deeds done in a place, not while going: playing, standing, staying, living, working.
  static constexpr vrn::AzForm kDeedsInAPlace(" oyna dayan qal dur yaşa işlə park ");
  const int n = c.n();
  if (kit::classOf(c.codes(n)) != codes::kVerbClass || lists::BeVerbStem.has(AzEnLowerCase(c.stem(n))) ||
      kit::holds(kDeedsInAPlace.view(), " " + AzEnLowerCase(c.stem(n)) + " "))
    return;
  for (int j = 1; j <= n; ++j)
    if (kit::holds(kExistence.view(), " " + AzEnLowerCase(c.word(j)) + " ")) return;
  for (int i = 1; i < n; ++i) {
    if (AzEnLowerCase(c.word(i)) != kOnTheWay.view() || c.codes(i) != codes::kNoun079) continue;
    if (i > 1 && c.punct(i - 1).empty()) {
      const std::string_view before = kit::classOf(c.codes(i - 1));
      if (before == codes::kAttributeClass || before == codes::kNumberClass ||
          kit::holds(kDemonstratives.view(), " " + AzEnLowerCase(c.word(i - 1)) + " ") ||
          kit::lastCode(c.codes(i - 1)) == codes::kGenitive)
        continue;
    }
    c.setEn(i, u"on the way");
    c.setCodes(i, codes::kAdverbClass);
  }
}

void azen::passes::surnamesInLi(ClauseView& c) {
  kit::walk(2, c.n(), [&](int i) {
    if (c.flag(i - 1, codes::kFirstNameFlagDigit) != codes::kFirstNameMark) return false;
    const std::string w = c.word(i);
    if (w.empty() || !kit::holds(lists::CapitalLetters.text, w.substr(0, 1)) ||
        c.codes(i) != codes::kNoun054 || !lists::LiSurnameEndings.has(AzEnLowerCase(w)))
      return false;
    // Read as the name the dictionary lacks, which the first name then joins.
    c.setStem(i, w);
    c.setEn(i, AzEnInternalToWide(w));
    c.setSuffixCodes(i, {});
    c.setCodes(i, codes::kNounClass);
    c.setFlags(i, codes::kUnknownWordFlags);
    c.setFlags2(i, codes::kUnknownWordFlags2);
    return true;
  });
}

void azen::passes::homonymousNumbers(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    if (c.codes(i) != codes::kNumberClass || !c.markIs(i, "*")) return false;
    const std::string key = AzEnLowerCase(c.word(i) + " " + c.word(i + 1));
    return kit::readHomonym(c, i, key, kit::MarkAfterReading::Clear, false);
  });
}

// A title ("cənab" Mr, "xanım" Mrs, "doktor") stands before a name: before any other
// word, with a comma after it or with an ending of its own, it is the noun of its
// second reading ("Bu cənab kimdir?" Who is this gentleman?, "Cənab, ..." Sir, ...,
// "xanımla" with the lady, "doktordur"). A name is a word that begins with a capital
// and names a person: a name of the list or a word the dictionary lacks (a surname),
// not a place ("Prezident Bakıya gəldi.").
void azen::passes::titlesBeforeNames(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (!c.codes(i).starts_with(codes::kCodeAAA)) return false;
    const std::string next = c.word(i + 1);
    const bool bare = c.codes(i) == codes::kCodeAAA;
    const bool name = bare && !c.commaAfter(i) && !next.empty() &&
                      kit::holds(lists::CapitalLetters.text, next.substr(0, 1)) &&
                      (c.flags(i + 1) == codes::kUnknownWordFlags || kit::namesAPerson(c, i + 1));
    if (name) return false;
    // A first name that is also a common word, before a surname the dictionary lacks
    // ("Prezident İlham Əliyev"): the name, as written.
    const auto capital = [&](int j) {
      const std::string w = c.word(j);
      return !w.empty() && kit::holds(lists::CapitalLetters.text, w.substr(0, 1));
    };
    if (bare && !c.commaAfter(i) && i + 2 <= c.n() && capital(i + 1) && capital(i + 2) &&
        c.codes(i + 1) == codes::kNounClass && !c.commaAfter(i + 1) &&
        c.flags(i + 2) == codes::kUnknownWordFlags) {
      c.setEn(i + 1, WidenView(Transliterate(c.word(i + 1))));
      std::string flags(codes::kUnknownWordFlags.size(), '0');
      flags[codes::kFirstNameFlagDigit - 1] = codes::kFirstNameMark;
      c.setFlags(i + 1, flags);
      c.clearMark(i + 1);
      return false;
    }
    return kit::readHomonym(c, i, AzEnLowerCase(c.stem(i)), kit::MarkAfterReading::Clear, true);
  });
}

// A first name with a title after it ("Kamran müəllim" Mr Kamran, "Leyla xanımla" with
// Ms Leyla): one slot, the name's, with the title's endings and the English title
// before the name. The title as the predicate ("Kamran müəllimdir.", "Kamran müəllim
// oldu.") stays the noun.
void azen::passes::titlesAfterNames(ClauseView& c) {
  bool joined = false;
  for (int i = 1; i < c.n(); ++i) {
    const std::string name = c.word(i);
    if (name.empty() || !kit::holds(lists::CapitalLetters.text, name.substr(0, 1)) ||
        c.codes(i) != codes::kNounClass || !c.punct(i).empty() ||
        (c.flags(i) != codes::kUnknownWordFlags && !kit::namesAPerson(c, i)))
      continue;
    const int t = i + 1;
    const std::string title = AzEnLowerCase(c.stem(t));
    const bool male = lists::MaleTitlesAfterName.has(title);
    if ((!male && !lists::FemaleTitlesAfterName.has(title)) || kit::classOf(c.codes(t)) != codes::kNounClass ||
        kit::hasSuffixCode(c.codes(t), codes::kPredicateForm) || t == c.n() ||
        lists::BeVerbStem.has(AzEnLowerCase(c.stem(t + 1))))
      continue;
    c.setEn(i, std::u16string(male ? u"Mr " : u"Ms ") + c.en(i));
    c.setCodes(i, c.codes(t));
    c.setSuffixCodes(i, c.suffixCodes(t));
    c.setPunct(i, c.punct(t));
    c.clear(t);
    joined = true;
  }
  if (joined) c.compact();
}

// A quotation right before a noun of a kind it names ("Xalq" qəzetini, «Qızıl Alma»
// kitabını, "Bahar" mahnısını) is a name: the user's letters, not a translation or a
// transliteration ("the "Xalq" newspaper").
void azen::passes::quotedNamesAsWritten(ClauseView& c) {
  static constexpr unsigned char kOpening[] = {'"', 171};
  static constexpr unsigned char kClosing[] = {'"', 187};
  for (int i = 1; i < c.n(); ++i) {
    const std::string w = c.word(i);
    if (w.size() < 3 || std::ranges::find(kOpening, static_cast<unsigned char>(w.front())) == std::end(kOpening) ||
        std::ranges::find(kClosing, static_cast<unsigned char>(w.back())) == std::end(kClosing) ||
        !lists::NamedKindNouns.has(AzEnLowerCase(c.word(i + 1))) || c.en(i).empty() || c.en(i)[0] != u'"')
      continue;
    std::string inner = w.substr(1, w.size() - 2);
    std::replace(inner.begin(), inner.end(), '~', ' ');
    c.setEn(i, u"\"" + AzEnInternalToWide(inner) + u"\"");
  }
}

// "deyə" right before a verb of speech closes the quotation before it ("Necəsən?" deyə
// soruşdu. "How are you?" he asked): the verb says it, the particle goes.
void azen::passes::quotationParticle(ClauseView& c) {
  bool cleared = false;
  for (int i = 1; i < c.n(); ++i) {
    std::string stem = AzEnLowerCase(c.stem(i + 1));
    std::replace(stem.begin(), stem.end(), ' ', '_');
    if (AzEnLowerCase(c.word(i)) != words::kPredicateStopWord.view() || !c.punct(i).empty() ||
        kit::classOf(c.codes(i + 1)) != codes::kVerbClass || !lists::SpeechVerbStems.has(stem))
      continue;
    c.clear(i);
    cleared = true;
  }
  if (cleared) c.compact();
}

// ---- multi-word entries ----

namespace {

constexpr int kLongestEntry = 8;

struct Candidate {
  std::string text;  // words with their punctuation, joined by blanks; empty = voided
  int first;
  int length;
  int last() const { return first + length - 1; }
};

// A word an entry may hold: letters and digits, with a hyphen, an apostrophe or the
// marks of a quotation among them, a stop at its end ("s."). A word with anything else
// written against it ("bilərəm.😀", "gəldi.2026") is the user's text around a word,
// which an entry would lose.
bool entryWord(std::string_view w) {
  for (std::size_t k = 0; k < w.size(); ++k) {
    const auto b = static_cast<unsigned char>(w[k]);
    const bool letter = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b >= 192;
    const bool joiner = b == '-' || b == '\'' || b == '"' || b == '_' || b == '~' || b == 171 || b == 187 || b == 3;
    if (!letter && !joiner && !(b == '.' && k + 1 == w.size())) return false;
  }
  return true;
}

std::vector<Candidate> entryCandidates(const ClauseView& c) {
  std::vector<Candidate> out;
  const int n = c.n();
  std::vector<bool> plain(static_cast<std::size_t>(n) + 1, true);
  for (int k = 1; k <= n; ++k) plain[static_cast<std::size_t>(k)] = entryWord(c.word(k));
  for (int length = kLongestEntry; length >= 2; --length) {
    for (int s = 1; s + length - 1 <= n; ++s) {
      bool plainWords = true;
      for (int k = s; k < s + length && plainWords; ++k) plainWords = plain[static_cast<std::size_t>(k)];
      if (!plainWords) continue;
      std::string text;
      for (int k = s; k < s + length; ++k) text += (k > s ? " " : "") + c.word(k) + c.punct(k);
      out.push_back({std::move(text), s, length});
    }
  }
  return out;
}

void takeEntryReading(ClauseView& c, const Candidate& cand, const std::string& text,
                      std::string_view stem, int set) {
  const vrn::TCommonTable& t = *vrn::AzEnDictionarySets[static_cast<std::size_t>(set)].Main;
  const ClauseArrayRefs& a = c.arrays();
  const int s = cand.first;
  c.setWord(s, text);
  c.setStem(s, stem);
  c.setPunct(s, c.punct(cand.last()));
  c.setCodes(s, t.FieldValue(3));
  // The later passes read the stem codes as a stem class.
  c.setStemCodes(s, kit::classOf(t.FieldValue(3)));
  c.setEn(s, vrn::cp1251ToWide(t.FieldValue(6)));
  c.setFlags(s, t.FieldValue(4));
  c.setFlags2(s, t.FieldValue(5));
  c.setMark(s, t.FieldValue(2));
  a.presForms.set(s, t.FieldValue(7));
  a.pastForms.set(s, t.FieldValue(8));
  a.partForms.set(s, t.FieldValue(9));
  a.ingForms.set(s, t.FieldValue(10));
  a.field11.set(s, t.FieldValue(11));
  a.dictIndex.set(s, set);
}

// A compound noun entry ends in its head's -(s)ı ("sinif yoldaşı", "diş fırçası"), which
// the endings of a person take the place of: the endings after the entry are read with
// that -(s)ı as the head noun's own chain ("yoldaşıma" my + the dative, not the entry
// and a verbal noun "ma"). A bare third person possessive left first is the compound's
// mark and goes. Empty when the entry is no such compound or the chain reads nothing.
std::string compoundHeadChain(const std::string& stem, int set, std::string_view rest) {
  if (rest.empty() || stem.size() < 3 || stem.find(' ') == std::string::npos) return {};
  const vrn::TCommonTable& t = *vrn::AzEnDictionarySets[static_cast<std::size_t>(set)].Main;
  if (kit::classOf(t.FieldValue(3)) != codes::kNounClass) return {};
  const std::string_view vowels = words::kVowelLetters.view();
  if (words::kNarrowVowels.view().find(stem.back()) == std::string_view::npos) return {};
  const char before = stem[stem.size() - 2];
  std::string chain(1, stem.back());
  if (before == words::kBufferS.view()[0] && vowels.find(stem[stem.size() - 3]) != std::string_view::npos)
    chain.insert(chain.begin(), before);
  else if (before == ' ' || vowels.find(before) != std::string_view::npos)
    return {};
  chain += rest;
  std::string codes = kit::parseSuffixes(AzEnLowerCase(chain));
  if (codes == codes::kNoParse) return {};
  if (codes.starts_with(codes::kCode053)) codes.erase(0, codes::kCode053.size());
  return codes;
}

// The entry's stem when the candidate is an entry whose last word is inflected:
// set, stem and suffix codes; false when none is.
bool findInflectedEntry(const std::string& text, const std::string& key, int& set,
                        std::string& stem, std::string& suffixCodes) {
  stem = key;
  // Each round drops one character, so the loop ends at the last blank at latest.
  while (true) {
    stem.pop_back();
    if (stem.empty() || stem.back() == ' ') return false;
    const std::string_view rest = kit::tailAfter(text, stem.size());
    if (kit::wordServices().lookUp(stem, set, rest)) {
      suffixCodes = kit::parseSuffixes(rest);
      const std::string own = compoundHeadChain(stem, set, rest);
      if (!own.empty()) suffixCodes = own;
      return suffixCodes != codes::kNoParse;
    }
  }
}

// Whether an entry that is a noun in the verbal noun -ma/-mə ("yola düşmə") carries an
// ending only a verb takes there: the negated verb of the phrase ("yola düşmədi",
// "yola düşməyəcək"), which the verb phrase reads word by word.
bool verbalNounReadAsVerb(const std::string& stem, int set, const std::string& suffixCodes) {
  const vrn::TCommonTable& t = *vrn::AzEnDictionarySets[static_cast<std::size_t>(set)].Main;
  if (kit::classOf(t.FieldValue(3)) != codes::kNounClass || suffixCodes.size() < 3) return false;
  static constexpr vrn::AzForm kVerbalNounE("mə");
  const bool verbalNoun = stem.ends_with(kVerbalNounE.view()) || stem.ends_with("ma");
  if (!verbalNoun) return false;
  const std::string first = " " + suffixCodes.substr(0, 3) + " ";
  return codes::kNounEndingCodes.find(first) == std::string_view::npos;
}

// Whether an entry that is an adverb ("heç vaxt" never) carries a possessive on its
// last word: an adverb takes none, so its words are read one by one ("Bizim heç
// vaxtımız yoxdur." We have no time at all).
bool possessedAdverbEntry(int set, const std::string& suffixCodes) {
  const vrn::TCommonTable& t = *vrn::AzEnDictionarySets[static_cast<std::size_t>(set)].Main;
  if (kit::classOf(t.FieldValue(3)) != codes::kAdverbClass || suffixCodes.size() < 3) return false;
  std::string_view first = std::string_view(suffixCodes).substr(0, 3);
  if (first == codes::kPlural && suffixCodes.size() >= 6) first = std::string_view(suffixCodes).substr(3, 3);
  for (const std::string_view possessive :
       {codes::kCode086, codes::kCode087, codes::kCode044, codes::kCode098, codes::kCode053, codes::kCase074})
    if (first == possessive) return true;
  return false;
}

// The singular spellings of a compound whose head is in the plural: the head takes
// -lar/-lər before the compound's -(s)ı, which follows the plural as -ı/-i ("sinif
// yoldaşlarım" is "sinif yoldaşı" + plural + my, "ad günlərimiz" "ad günü", "diş
// fırçaları" "diş fırçası"). Each spelling puts one of the narrow vowels (and the "s"
// after a vowel) where the plural stands; empty when the last word has no plural
// before a narrow vowel.
std::vector<std::string> singularsOfPluralCompound(const std::string& key) {
  std::vector<std::string> out;
  const std::size_t blank = key.rfind(' ');
  if (blank == std::string::npos) return out;
  const std::string_view vowels = words::kVowelLetters.view();
  const std::string_view narrow = words::kNarrowVowels.view();
  for (const std::string_view plural : {words::kPluralBack.view(), words::kPluralFront.view()}) {
    const std::size_t p = key.rfind(plural);
    // The head keeps two letters at least before its plural.
    if (p == std::string::npos || p < blank + 3) continue;
    const std::size_t after = p + plural.size();
    if (after >= key.size() || narrow.find(key[after]) == std::string_view::npos) continue;
    std::string head = key.substr(0, p);
    if (vowels.find(head.back()) != std::string_view::npos) head += words::kBufferS.view();
    for (const char v : narrow) out.push_back(head + v + key.substr(after + 1));
  }
  return out;
}

// The compound entry of a clause's words whose head is in the plural: set, stem and
// suffix codes (the plural first); false when no noun entry reads them.
bool findPluralCompound(const std::string& key, int& set, std::string& stem, std::string& suffixCodes) {
  for (const std::string& singular : singularsOfPluralCompound(key)) {
    if (kit::wordServices().lookUp(singular, set, "")) {
      stem = singular;
      suffixCodes.clear();
    } else if (!findInflectedEntry(singular, singular, set, stem, suffixCodes)) {
      continue;
    }
    const vrn::TCommonTable& t = *vrn::AzEnDictionarySets[static_cast<std::size_t>(set)].Main;
    if (kit::classOf(t.FieldValue(3)) != codes::kNounClass) continue;
    suffixCodes = std::string(codes::kPlural) + suffixCodes;
    return true;
  }
  return false;
}

void voidOverlapping(std::vector<Candidate>& all, std::size_t after, const Candidate& taken) {
  for (std::size_t k = after + 1; k < all.size(); ++k) {
    Candidate& other = all[k];
    const bool firstInside = other.first >= taken.first && other.first <= taken.last();
    const bool lastInside = other.last() >= taken.first && other.last() <= taken.last();
    if (firstInside || lastInside) other.text.clear();
  }
}

}  // namespace

void azen::passes::multiWordEntries(ClauseView& c) {
  std::vector<Candidate> all = entryCandidates(c);
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (all[k].text.empty()) continue;
    const Candidate cand = all[k];
    std::string text = cand.text;
    if (text.back() == ',') text.pop_back();
    for (char& ch : text)
      if (static_cast<unsigned char>(ch) == 171 || static_cast<unsigned char>(ch) == 187) ch = '"';
    const std::string key = Cp1251LowerCase(text);
    int set = 0;
    std::string stem, suffixCodes;
    if (kit::wordServices().lookUp(key, set, "")) {
      // A phrase said as a word of its own ("xahiş edirəm" please) is its verb again
      // after the verb's complement in the ablative ("Sizdən xahiş edirəm." I ask you).
      const vrn::TCommonTable& t = *vrn::AzEnDictionarySets[static_cast<std::size_t>(set)].Main;
      if (cand.first > 1 && kit::classOf(t.FieldValue(3)) == codes::kAdverbClass &&
          kit::hasSuffixCodes(c.codes(cand.first - 1)) && lastCode(c.codes(cand.first - 1)) == codes::kCase005)
        continue;
      takeEntryReading(c, cand, text, text, set);
    } else if (findInflectedEntry(text, key, set, stem, suffixCodes)) {
      if (verbalNounReadAsVerb(stem, set, suffixCodes)) continue;
      if (possessedAdverbEntry(set, suffixCodes)) continue;
      takeEntryReading(c, cand, text, stem, set);
      c.setSuffixCodes(cand.first, kit::removeAll(suffixCodes, codes::kCode087));
      c.setCodes(cand.first, kit::removeAll(c.codes(cand.first) + suffixCodes, codes::kCode087));
    } else if (findPluralCompound(key, set, stem, suffixCodes)) {
      takeEntryReading(c, cand, text, stem, set);
      c.setSuffixCodes(cand.first, kit::removeAll(suffixCodes, codes::kCode087));
      c.setCodes(cand.first, kit::removeAll(c.codes(cand.first) + suffixCodes, codes::kCode087));
    } else {
      continue;
    }
    for (int slot = cand.first + 1; slot <= cand.last(); ++slot) c.clear(slot);
    voidOverlapping(all, k, cand);
  }
  c.compact();
}

// "o biri" (the rewrites write "digər") or "digəri" that no noun follows stands for
// the thing itself: "the other one" ("Bu çörək təzədir, o biri isə bayatdır." ..., and
// the other one is stale; "O biri gəlmədi." The other one did not come). Before a noun it
// stays the attribute ("o biri kitab" the other book).
void azen::passes::theOtherOne(ClauseView& c) {
  static constexpr vrn::AzForm kOther("digər");
  static constexpr vrn::AzForm kOtherOne("digəri");
  static constexpr vrn::AzForm kOtherOnes("digərləri");
  for (int i = 1; i <= c.n(); ++i) {
    const std::string w = AzEnLowerCase(c.word(i));
    const bool bare = w == kOther.view();
    if (!bare && w != kOtherOne.view() && w != kOtherOnes.view()) continue;
    // Past the adjectives to the word they qualify ("o biri böyük evdir").
    int after = i + 1;
    while (after < c.n() && c.punct(after - 1).empty() && c.codes(after) == codes::kAttributeClass) ++after;
    const std::string_view next = kit::classOf(c.codes(after));
    // A noun follows (without the predicate's ending), past its adjectives: the attribute.
    if (i < c.n() && c.punct(i).empty() &&
        ((next == codes::kNounClass && !kit::hasSuffixCode(c.codes(after), codes::kPredicateForm)) ||
         (bare && next == codes::kNumberClass)))
      continue;
    // Only the bare word and the possessed one in no other case.
    if (!bare && kit::classOf(c.codes(i)) != codes::kAttributeClass) continue;
    const bool many = w == kOtherOnes.view();
    const std::string suffixes = many ? std::string(codes::kPlural) : std::string();
    c.setCodes(i, std::string(codes::kPronounClass) + suffixes);
    c.setSuffixCodes(i, suffixes);
    c.setEn(i, many ? u"the others" : u"the other one");
    c.clearMark(i);
  }
}

// The wind or the fog that there is closes the clause: the weather's "it" and its
// adjective ("Çöldə çox külək var." It is very windy outside; "çünki çox külək var idi"
// because it was very windy). "çox" before the noun is "very".
void azen::passes::windyWeather(ClauseView& c) {
  struct Weather {
    std::string_view noun;
    std::u16string_view adjective;
  };
  static constexpr vrn::AzForm kWind("külək");
  static constexpr vrn::AzForm kFog("duman");
  static constexpr vrn::AzForm kMist("çən");
  static constexpr vrn::AzForm kMuch("çox");
  static constexpr Weather kWeathers[] = {
      {kWind.view(), u"windy"}, {kFog.view(), u"foggy"}, {kMist.view(), u"foggy"}};
  static constexpr vrn::AzForm kThereIs("var");
  const int n = c.n();
  // A statement that there is: a question and "yox" keep the noun.
  if (n < 2 || !c.codes(n).starts_with(codes::kVarClass) || !AzEnLowerCase(c.word(n)).starts_with(kThereIs.view()) ||
      IsQuestionEnd(State.SentenceEnd))
    return;
  const std::u16string& there = c.en(n);
  const bool past = there == u"there was" || there == u"there were";
  if (!past && there != u"there is" && there != u"there are") return;
  const int w = n - 1;
  if (c.codes(w) != codes::kNounClass || !c.punct(w).empty()) return;
  const std::string words = AzEnLowerCase(c.word(w));
  const std::size_t blank = words.rfind(' ');
  const std::string noun = blank == std::string::npos ? words : words.substr(blank + 1);
  std::string before = blank == std::string::npos ? std::string() : words.substr(0, blank);
  if (!before.empty() && before != kMuch.view()) return;
  // "çox" in a slot of its own before the noun.
  const bool muchApart = before.empty() && w > 1 && c.punct(w - 1).empty() &&
                         AzEnLowerCase(c.word(w - 1)) == kMuch.view();
  if (muchApart) before = std::string(kMuch.view());
  for (const Weather& k : kWeathers) {
    if (noun != k.noun) continue;
    // One slot: the weather's "it", its tense and the adjective.
    c.setEn(n, (past ? u"it was " : u"it is ") + std::u16string(before.empty() ? u"" : u"very ") +
                   std::u16string(k.adjective));
    c.setWord(n, c.word(w) + " " + c.word(n));
    c.clear(w);
    if (muchApart) {
      c.setWord(n, c.word(w - 1) + " " + c.word(n));
      c.clear(w - 1);
    }
    c.compact();
    return;
  }
}

// "çox vaxt" before a verb that takes time is how much time it takes, no "usually":
// "Bu iş çox vaxt çəkəcək." This work will take a lot of time; "Yol çox vaxt çəkmədi."
// The way did not take a lot of time. With an object of its own the verb keeps
// "usually" ("Adətən şəkil çəkirəm.").
void azen::passes::aLotOfTimeTaken(ClauseView& c) {
  const int v = c.n();
  if (v < 2 || kit::classOf(c.codes(v)) != codes::kVerbClass ||
      !lists::TakingTimeVerbStems.has(AzEnLowerCase(c.stem(v))) ||
      !lists::UsuallyWord.has(AzEnLowerCase(c.word(v - 1))) || c.commaAfter(v - 1))
    return;
  const kit::WordReading r = kit::probeWord(std::string(lists::kTimeNounText.view()), c.dictIndex(v - 1));
  if (!r.found() || r.stemClass != codes::kNounClass) return;
  const std::string written = c.word(v - 1);
  kit::putReading(c, v - 1, r);
  c.setWord(v - 1, written);
  c.setSuffixCodes(v - 1, std::string());
  c.setCodes(v - 1, std::string(codes::kNounClass));
  c.setEn(v - 1, u"a lot of time");
  c.clearMark(v - 1);
}
