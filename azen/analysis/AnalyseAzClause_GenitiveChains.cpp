// Noun-phrase assembly, second half: genitive chains and their comma lists, the
// noun-phrase heads, number plurals, infinitive attributes, participles, attribute
// joins and the relative clauses of a possessed noun.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include "common/PascalString.h"

#include <algorithm>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::holds;
using kit::lastCode;
namespace k = codes;

std::string classAndLast(std::string_view codes) {
  return std::string(classOf(codes)) + std::string(codes.size() > 3 ? lastCode(codes) : "");
}
bool endsGenitive(std::string_view codes) {
  return codes.size() > 3 && lastCode(codes) == k::kGenitive;
}

// ---- genitive chains ----

void completePossessedPhrases(ClauseView& c) {
  const std::string_view endLetters = lists::kPossessedStemEndLettersText.view();
  sweep(c, 1, -1, [&](int i) {
    const std::string w = c.word(i + 1);
    const std::string stem = c.stem(i + 1);
    const std::string& next = c.codes(i + 1);
    if (!endsGenitive(c.codes(i)) || w.find(' ') == std::string::npos || stem.empty() ||
        endLetters.find(stem.back()) == std::string_view::npos ||
        holds(w, lists::PossessedExcludedText.entry()) || c.markIs(i + 1, "y") ||
        holds(next, k::kCode053) || holds(next, k::kCode953))
      return false;
    const std::string edge = edgeWordCodes(w, 'l');
    // The bare -ı of a consonant stem, which the look-up reads as the accusative, is
    // the phrase's own mark there too ("atamın əmək haqqı" my father's wage).
    const bool possessed = holds(edge, k::kCode053) || holds(edge, k::kCode953) ||
                           edge == std::string(k::kNounClass) + std::string(k::kCase074);
    if (!possessed) return false;
    const std::string last = lastCodeOrEmpty(next);
    if (last != k::kCode064 && last != k::kCode065) {
      if (kit::firstN(next, 6) != k::kCode002004)
        c.setCodes(i + 1, std::string(classOf(next)) + std::string(k::kCode053) +
                              std::string(kit::tailAfter(next, 3)));
      else
        c.setCodes(i + 1, std::string(k::kCode002053004) + std::string(kit::tailAfter(next, 6)));
    }
    c.rewriteCodes(i + 1, k::kCode053086.from, k::kCode053086.to);
    return false;
  });
}

void genitiveAttributes(ClauseView& c) {
  sweep(c, 1, -1, [&](int i) {
    const std::string four = c.codes(i) + " " + c.codes(i + 1) + " " + c.codes(i + 2) + " " + c.codes(i + 3);
    for (std::string_view p : k::kGenitiveChainPatterns)
      if (four == p) c.setCodes(i + 1, k::kGenitiveAttribute);
    return false;
  });
  for (std::string_view begin : k::kPossessedBeginnings)
    sweep(c, 1, -1, [&](int i) {
      if (c.codes(i) == k::kGenitivePronoun && c.codes(i + 1) == k::kNounClass &&
          c.codes(i + 2).starts_with(begin))
        c.setCodes(i + 1, k::kGenitiveAttribute);
      return false;
    });
  // Comma groups between a genitive and the participle that governs it.
  sweep(c, 1, -3, [&](int i) {
    if (classOf(c.codes(i)) != k::kNounClass || !endsGenitive(c.codes(i))) return false;
    for (int j = i + 1; j <= c.n() - 1; ++j) {
      const std::string& codes = c.codes(j);
      const bool participle = codes == k::kParticiples136[0] || codes == k::kParticiples136[1];
      if (!participle) {
        if (endsGenitive(codes)) break;
        continue;
      }
      if (classOf(c.codes(j + 1)) == k::kNounClass && lastCodeOrEmpty(c.codes(j + 1)) == k::kCode053) {
        GroupCommaLists(c, i + 1, j - 1);
        break;
      }
    }
    return false;
  });
  sweep(c, 2, -1, [&](int i) {
    if (classAndLast(c.codes(i - 1)) == k::kNoun002080 && c.codes(i) == k::kNounClass &&
        holds(c.codes(i + 1), k::kCode053))
      c.setCodes(i, k::kGenitiveAttribute);
    return false;
  });
  sweep(c, 1, 0, [&](int i) {
    if (c.codes(i) != k::kGenitiveAttribute || !c.markIs(i, "j")) return false;
    vrn::TCommonTable* t = kit::homonymTable(c.dictIndex(i));
    if (t == nullptr || !t->Locate(AzEnLowerCase(c.word(i)))) return false;
    const std::u16string english = WidenView(t->FieldValue(7));
    if (!enHolds(c, i, u" ")) {
      c.setEn(i, english);
    } else {
      edgeWordCodes(c.word(i), 'l');
      if (!AzEnEdgeSoz.english.empty()) c.setEn(i, vrn::ReplaceAll(c.en(i), AzEnEdgeSoz.english, english));
    }
    return false;
  });
}

// Slot i read again from its homonym record: no stem class, no suffixes put back.
void rereadFromHomonym(ClauseView& c, int i, const vrn::TCommonTable& t) {
  const ClauseArrayRefs& a = c.arrays();
  c.setStem(i, t.FieldValue(1));
  c.setCodes(i, t.FieldValue(4));
  c.setMark(i, t.FieldValue(3));
  c.setEn(i, WidenView(t.FieldValue(7)));
  c.setFlags(i, t.FieldValue(5));
  c.setFlags2(i, t.FieldValue(6));
  a.presForms.set(i, t.FieldValue(8));
  a.pastForms.set(i, t.FieldValue(9));
  a.partForms.set(i, t.FieldValue(10));
  a.ingForms.set(i, t.FieldValue(11));
  a.field11.set(i, t.FieldValue(12));
}

void headMerge(ClauseView& c) {
  repeatedSweep(c, 2, -1, [&](int i) {
    const std::string& codes = c.codes(i);
    const std::string& before = c.codes(i - 1);
    const bool attribute = codes == k::kAttributeClass || codes == k::kGenitiveAttribute;
    const bool afterAdverbCase = codes == k::kAttributeClass && before.size() > 3 &&
                                 lastCode(before) == k::kCase005;
    if (!attribute || afterAdverbCase || classOf(c.codes(i + 1)) != k::kNounClass || c.commaAfter(i))
      return false;
    c.setWord(i + 1, c.word(i) + " " + c.word(i + 1));
    vrn::TCommonTable* t = kit::homonymTable(c.dictIndex(i));
    if (c.markIs(i, "i") && t != nullptr && t->Locate(AzEnLowerCase(c.word(i))))
      rereadFromHomonym(c, i, *t);
    if (!enHolds(c, i + 1, u"#")) {
      if (enHolds(c, i + 1, u"STRF")) c.setEn(i + 1, vrn::ReplaceAll(c.en(i + 1), u"STRF", c.en(i)));
      else c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
    } else {
      c.setEn(i + 1, vrn::ReplaceAll(c.en(i + 1), u" # ", u" " + c.en(i) + u" "));
    }
    c.clear(i);
    return true;
  });
}

// ---- number plurals, infinitive attributes, participles ----

std::u16string pluralEnglish(const ClauseView& c, int i) {
  const std::string& irregular = c.arrays().presForms[i];
  if (!irregular.empty()) return AzEnInternalToWide(irregular);
  std::string plural;
  EnPlural(NarrowView(c.en(i)), c.codes(i), plural);
  return AzEnInternalToWide(plural);
}

// "daha çox" or "daha az" before a bare noun that the verb after it takes is how much of
// the noun, not how much the verb is done: "more water", "less bread", "fewer books"
// ("Mən daha çox su içməliyəm." I must drink more water). After a verb of liking it
// stays the degree of the liking ("daha çox çay sevirəm" I like tea more).
void moreOrLessOfANoun(ClauseView& c) {
  const bool joined = kit::walk(1, c.n() - 2, [&](int i) {
    const std::string w = AzEnLowerCase(c.word(i));
    const bool more = lists::MoreQuantity.has(w);
    if ((!more && !lists::LessQuantity.has(w)) || c.codes(i) != k::kAdverbClass || commaEnds(c, i) ||
        commaEnds(c, i + 1))
      return false;
    if (c.codes(i + 1) != k::kNounClass || classOf(c.codes(i + 2)) != k::kVerbClass ||
        lists::FondnessVerbs.has(AzEnLowerCase(c.stem(i + 2))))
      return false;
    const bool mass = c.flag(i + 1, k::kArticleFlagDigit) == k::kMassNounDigit;
    const std::u16string noun = mass ? c.en(i + 1) : pluralEnglish(c, i + 1);
    const std::u16string_view amount = more ? u"more " : mass ? u"less " : u"fewer ";
    c.setWord(i + 1, c.word(i) + " " + c.word(i + 1));
    c.setEn(i + 1, u"-(the) " + std::u16string(amount) + noun);
    c.clear(i);
    return true;
  });
  if (joined) c.compact();
}

// A number takes the word after it into its slot with a plural English. A verb is
// left alone: the clause's own verb would vanish into a noun phrase ("5 thousand
// came" read as one phrase) and its English be pluralised like a noun's ("comes"),
// which the participle step then gives an -ing ("comesing").
void numbersBeforeWords(ClauseView& c) {
  firstHit(
      c, 1, -1,
      [&](int i) {
        return c.codes(i) == k::kNumberClass && c.punct(i).empty() && !commaEnds(c, i) &&
               classOf(c.codes(i + 1)) != k::kVerbClass;
      },
      [&](int i) {
        if (numberBeforeCountedSlot(c, i)) return;
        c.setWord(i + 1, c.word(i) + " " + c.word(i + 1));
        // "az" and "çox" before a mass noun say how much, the noun stays singular: "az
        // pul" little money, "çox su" a lot of water ("az dost" few friends).
        const std::u16string& count = c.en(i);
        if (classOf(c.codes(i + 1)) == k::kNounClass && (count == u"few" || count == u"many") &&
            c.flag(i + 1, k::kArticleFlagDigit) == k::kMassNounDigit) {
          c.setEn(i + 1, std::u16string(u"-(the) ") + (count == u"few" ? u"little " : u"a lot of ") + c.en(i + 1));
          c.clear(i);
          return;
        }
        const std::u16string plural = pluralEnglish(c, i + 1);
        const std::string& next = c.codes(i + 1);
        if (classOf(next) == k::kNounClass && !coordinationMark(i + 1) &&
            (next.size() > 3 || !c.arrays().presForms[i + 1].empty())) {
          c.setEn(i + 1, c.en(i) + u" " + plural);
          if (kit::firstN(kit::tailAfter(next, 3), 3) != k::kPlural)
            c.setCodes(i + 1, std::string(classOf(next)) + std::string(k::kPlural) +
                                  std::string(kit::tailAfter(next, 3)));
          c.setEn(i + 1, u"-(the) " + c.en(i + 1));
        } else {
          c.setEn(i + 1, c.en(i) + u" " + plural);
        }
        c.clear(i);
      });
}

bool keepsItsForm(const ClauseView& c, int i) {
  return c.flag(i, 7) == '1' && !c.suffixCodes(i).empty();
}

void toFormEnglish(ClauseView& c, int i) {
  const std::string ing = c.arrays().ingForms[i];
  const std::u16string& e = c.en(i);
  const std::size_t star = e.find(u'*');
  if (star == std::u16string::npos) {
    c.setEn(i, u"-to (the) " + (ing.empty() ? EnIngForm(e) : AzEnInternalToWide(ing)));
    return;
  }
  const std::string e8 = NarrowView(e);
  const int from = StarredWordPos(e8);
  const std::size_t start = from > 0 ? static_cast<std::size_t>(from - 1) : 0;
  const std::u16string verb = start < star ? e.substr(start, star - start) : std::u16string();
  const std::u16string g = ing.empty() ? EnIngForm(verb) : AzEnInternalToWide(ing);
  c.setEn(i, u"-to -to (the) " + vrn::ReplaceAll(e, verb + u"*", g));
}

// A pronoun or a bare noun in the dative right before an infinitive of purpose is the
// infinitive's own ("Sənə kömək etmək üçün gəldim." I came to help you; "Dənizə baxmaq
// üçün getdik." We went to look at the sea): it goes into the infinitive's English, and
// its slot goes.
std::u16string dativeOfPurpose(ClauseView& c, int i) {
  const int d = i - 1;
  if (d < 1 || c.commaAfter(d)) return {};
  const std::string& cs = c.codes(d);
  const bool pronoun = cs == std::string(k::kPronounClass) + std::string(k::kCase003) ||
                       cs == std::string(k::kPronounClass) + std::string(k::kPlural) + std::string(k::kCase003);
  const bool noun = cs == std::string(k::kNounClass) + std::string(k::kCase003);
  if (!pronoun && !noun) return {};
  std::u16string object = pronoun ? objectPronoun(c.en(d)) : c.en(d);
  if (noun && !kit::isNameWord(c, d)) object = u"the " + object;
  const std::u16string link(dativeEnglishLink(c, i));
  c.setWord(i, c.word(d) + " " + c.word(i));
  c.clear(d);
  return u" " + link + object;
}

void infinitiveAttributes(ClauseView& c) {
  firstHit(
      c, 2, -1,
      [&](int i) {
        return endsGenitive(c.codes(i - 1)) && c.codes(i) == k::kVerbNoun036 &&
               holds(c.codes(i + 1), k::kCode053);
      },
      [&](int i) {
        c.setCodes(i, k::kAttributeClass);
        c.setEn(i, vrn::ReplaceAll(c.en(i), u" | ", u" "));
      },
      false);
  sweep(c, 1, -1, [&](int i) {
    const std::string w = c.word(i);
    if (keepsItsForm(c, i) || c.codes(i) != k::kVerbNoun036 ||
        !lists::ToFormEndings.has(std::string(kit::tailAfter(w, w.size() >= 2 ? w.size() - 2 : 0))) ||
        lists::ToFormBlockWords.has(c.word(i + 1)))
      return false;
    toFormEnglish(c, i);
    return false;
  });
  sweep(c, 1, -1, [&](int i) {
    if (keepsItsForm(c, i) || c.codes(i) != k::kVerbNoun036 ||
        !lists::ToFormPrefixWords.has(c.word(i + 1)))
      return false;
    // An infinitive with "üçün" says what for: the English infinitive of purpose, and
    // the postposition says nothing more ("Çörək almaq üçün getdim." I went to buy bread).
    if (lists::PurposeWord.has(AzEnLowerCase(c.word(i + 1))) && !c.commaAfter(i) && c.en(i).find(u'-') != 0) {
      c.setEn(i, u"to " + kit::withoutStars(c.en(i)) + dativeOfPurpose(c, i));
      c.setEn(i + 1, {});
      return false;
    }
    toFormEnglish(c, i);
    if (!c.en(i).empty() && c.en(i).back() == u'*') c.setEn(i, EnIngForm(c.en(i)));
    return false;
  });
}

void genitiveChainsByCounts(ClauseView& c) {
  int genitives = 0, possessives = 0;
  for (int i = 1; i <= c.n(); ++i) {
    if (classAndLast(c.codes(i)) == k::kNoun002080) ++genitives;
    if (holds(c.codes(i), k::kCode053)) ++possessives;
  }
  sweep(c, 1, -2, [&](int i) {
    const std::string three = classAndLast(c.codes(i)) + " " + c.codes(i + 1) + " " +
                              std::string(classOf(c.codes(i + 2)));
    if ((three == k::kGenitiveCountPatterns[0] || three == k::kGenitiveCountPatterns[1]) &&
        holds(c.codes(i + 2), k::kCode053) && genitives == possessives)
      c.setCodes(i + 1, k::kAttributeClass);
    return false;
  });
  sweep(c, 1, -1, [&](int i) {
    const std::string& next = c.codes(i + 1);
    if (c.codes(i) == k::kGenitivePronoun && kit::firstN(next, 6) == k::kNoun002080 &&
        possessives < genitives)
      c.setCodes(i + 1, std::string(k::kPossessedStart) + std::string(kit::tailAfter(next, 6)));
    return false;
  });
}

void leadingParticiples(ClauseView& c) {
  const ClauseArrayRefs& a = c.arrays();
  for (int i = 1; i <= c.n(); ++i) {
    const std::string& codes = c.codes(i);
    const bool present = kit::inList(k::kPresentParticiples, codes);
    if (!present && !kit::inList(k::kPastParticiples, codes)) break;
    // An unknown word keeps its form: no English ending, no "un" ("Zorqalamış").
    const bool unknown = std::find(UnknownWords.begin(), UnknownWords.end(), c.en(i)) != UnknownWords.end();
    if (!keepsItsForm(c, i) && !unknown) {
      std::string out;
      if (present) InflectEnVerbPhrase(NarrowView(c.en(i)), a.ingForms[i], "3", out);
      else InflectEnVerbPhrase(NarrowView(c.en(i)), a.partForms[i], "2?", out);
      c.setEn(i, AzEnInternalToWide(out));
    }
    if (holds(codes, k::kCode037) && !unknown) c.setEn(i, u"un" + c.en(i));
    c.setCodes(i, k::kAttributeClass);
  }
}

// ---- attribute joins and relative clauses ----

bool attributeJoins(ClauseView& c) {
  // The slots emptied here leave with the first compaction of the relative clauses.
  return kit::walk(1, c.n() - 1, [&](int i) {
    const std::string& next = c.codes(i + 1);
    if (c.codes(i) != k::kAttributeClass) return false;
    if (classOf(next) != k::kNounClass && !(classOf(next) == k::kAttributeClass && next.size() > 3))
      return false;
    const char side = c.flag(i, 10);
    if (side == '0') {
      if (!enHolds(c, i + 1, u"#")) c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
      else c.setEn(i + 1, vrn::ReplaceAll(c.en(i + 1), u" # ", u" " + c.en(i) + u" "));
    } else if (side == '1') {
      c.setEn(i + 1, c.en(i + 1) + u" " + c.en(i));
    }
    c.clear(i);
    return true;
  });
}

struct RelativeForm {
  std::string_view last;
  std::u16string_view before, after;  // around the negation
  bool blankNegation;                 // " " instead of an empty negation
};
constexpr RelativeForm kRelativeForms[] = {
    {k::kCode022, u" is ", u"", false},
    {k::kPerfect, u" was/were ", u"", false},
    {k::kCode026, u" that will", u"be ", true},
    {k::kCode024, u" must", u"be ", true},
    {k::kCode025, u" is", u"necessary to be ", true},
};

void relativeClauses(ClauseView& c) {
  const ClauseArrayRefs& a = c.arrays();
  kit::walk(1, c.n() - 2, [&](int i) {
    const bool genitiveBefore = i > 1 && lastCodeOrEmpty(c.codes(i - 1)) == k::kGenitive;
    if (c.codes(i - 1) == k::kNounClass || genitiveBefore) return false;
    if (c.codes(i) != k::kPossessedStart && c.codes(i) != k::kCode002053004) return false;
    std::u16string negation;
    for (const RelativeForm& form : kRelativeForms) {
      // The negation is read before the first form and again before the third.
      if (&form == &kRelativeForms[0] || &form == &kRelativeForms[2])
        negation = holds(c.codes(i + 1), k::kCode037) ? u" not " : (form.blankNegation ? u" " : u"");
      const std::string& verb = c.codes(i + 1);
      if (classOf(verb) != k::kVerbClass || c.flag(i + 1, 4) != '0' ||
          classOf(c.codes(i + 2)) != k::kNounClass || lastCodeOrEmpty(verb) != form.last)
        continue;
      std::string participle;
      InflectEnVerbPhrase(NarrowView(c.en(i + 1)), a.partForms[i + 1], "2?", participle);
      c.setEn(i, u"the " + c.en(i + 2) + u" of which (whose) " + c.en(i) + std::u16string(form.before) +
                     negation + std::u16string(form.after) + AzEnInternalToWide(participle));
      c.setCodes(i, c.codes(i + 2));
      c.clear(i + 1);
      c.clear(i + 2);
      c.compact();
    }
    return false;
  });
}

}  // namespace

std::string edgeWordCodes(const std::string& phrase, char selector) {
  // The engine's own edge-word analysis, with its retry on a shorter stem when the rest
  // of the word does not parse as suffixes.
  AzEnEdgeSoz = TSoz{};
  if (kit::wordServices().edgeWord) kit::wordServices().edgeWord(phrase, selector, AzEnEdgeSoz);
  return AzEnEdgeSoz.codes;
}

void nounPhraseGenitives(ClauseView& c) {
  completePossessedPhrases(c);
  genitiveAttributes(c);
  headMerge(c);
}

void nounPhrasePlurals(ClauseView& c) {
  moreOrLessOfANoun(c);
  numbersBeforeWords(c);
  infinitiveAttributes(c);
  genitiveChainsByCounts(c);
  leadingParticiples(c);
}

void nounPhraseRelatives(ClauseView& c) {
  const bool emptied = attributeJoins(c);
  relativeClauses(c);
  if (emptied) c.compact();
}

void nounPhraseAssembly(ClauseView& c) {
  // "bir" is dropped with the numbers; the noun it stood before keeps it as a mark.
  indefiniteOneMarks(c);
  nounPhraseNumbers(c);
  nounPhraseAttributes(c);
  nounPhraseGenitives(c);
  nounPhrasePlurals(c);
  nounPhraseRelatives(c);
  c.compact();
  // Each noun phrase is whole here and the clause's verb is known: its article.
  nounPhraseArticles(c);
}

}  // namespace azen::passes

// ---- comma and conjunction groups inside a genitive chain ----

namespace azen::passes {

namespace {

using kit::classOf;
using kit::lastCode;
namespace k = codes;


void joinThree(ClauseView& c, int i, bool reversed) {
  const std::string wl = c.word(i - 1), wm = c.word(i), wr = c.word(i + 1);
  const std::u16string el = c.en(i - 1), em = c.en(i), er = c.en(i + 1);
  c.setWord(i + 1, reversed ? wr + " " + wm + " " + wl : wl + " " + wm + " " + wr);
  c.setEn(i + 1, reversed ? er + u" " + em + u" " + el : el + u" " + em + u" " + er);
  c.clear(i - 1);
  c.clear(i);
}

// A phrase in slot j whose first word ends like `codes`; true: the phrase's last word is a verb.
bool phraseStartsLike(ClauseView& c, int j, std::string_view codes, bool& endsInVerb) {
  const std::string w = c.word(j);
  if (w.find(' ') == std::string::npos) return false;
  if (lastCodeOrEmpty(codes) != lastCodeOrEmpty(edgeWordCodes(w, 'f'))) return false;
  endsInVerb = classOf(edgeWordCodes(w, 'l')) == k::kVerbClass;
  return true;
}

bool commaJoin(ClauseView& c, int i, int last, bool loopOne) {
  if (!c.commaAfter(i)) return false;
  const std::string &a = c.codes(i), &b = c.codes(i + 1);
  if (loopOne) {
    if (WordClass(a) != 1 || WordClass(b) != 1 || c.codes(last) == k::kVerbClass) return false;
  } else {
    const bool pair = (a == k::kCode002004 && b == k::kNounClass) || (a == k::kNounClass && b == k::kCode002004);
    if (lastCodeOrEmpty(a) != lastCodeOrEmpty(b) && !pair) {
      bool verb = false;
      if (!phraseStartsLike(c, i + 1, a, verb)) return false;
      const std::string p = c.punct(i);
      const std::u16string p16 = kit::ascii16(p);
      if (!verb) {
        c.setWord(i + 1, c.word(i) + " " + p + " " + c.word(i + 1));
        c.setEn(i + 1, c.en(i) + u" " + p16 + u" " + c.en(i + 1));
      } else {
        c.setWord(i + 1, c.word(i + 1) + " " + p + " " + c.word(i));
        c.setEn(i + 1, c.en(i + 1) + u" " + p16 + u" " + c.en(i));
      }
      c.clear(i);
      return true;
    }
  }
  c.setWord(i + 1, c.word(i) + ", " + c.word(i + 1));
  c.setEn(i + 1, c.en(i) + u", " + c.en(i + 1));
  c.clear(i);
  return true;
}

bool conjunctionJoin(ClauseView& c, int i) {
  if (c.codes(i) != k::kInsertedAnd) return false;
  if (lastCodeOrEmpty(c.codes(i - 1)) == lastCodeOrEmpty(c.codes(i + 1))) {
    joinThree(c, i, false);
    return true;
  }
  bool verb = false;
  if (!phraseStartsLike(c, i + 1, c.codes(i - 1), verb)) return false;
  joinThree(c, i, verb);
  return true;
}

bool pairTableJoin(ClauseView& c, int i) {
  vrn::TCommonTable& pairs = vrn::tblAzEnTsbSon;
  if (c.codes(i) != k::kInsertedAnd || !pairs.Locate(c.codes(i - 1) + " " + c.codes(i + 1)))
    return false;
  const std::string codes = pairs.FieldValue(2) + pairs.FieldValue(3);
  joinThree(c, i, false);
  c.setCodes(i + 1, codes);
  return true;
}

bool listConjunctionJoin(ClauseView& c, int i) {
  const std::string &a = c.codes(i - 1), &b = c.codes(i + 1);
  if (!lists::ListConjunctions.has(c.word(i))) return false;
  const bool classes = WordClass(a) == 1 && WordClass(b) == 1;
  const bool attributes = a == k::kAttributeClass && (b == k::kAttributeClass || b == k::kCode004032);
  if (!classes && !attributes) return false;
  const std::string w = c.word(i - 1) + " " + c.word(i) + " " + c.word(i + 1);
  vrn::TCommonTable& azin = vrn::tblAzEnAzin;
  if (lastCodeOrEmpty(b) != k::kPredicateForm) {
    if (azin.Locate(b)) c.setEn(i + 1, WidenView(azin.FieldValue(1)) + u" " + c.en(i + 1));
    if (azin.Locate(a)) c.setEn(i - 1, WidenView(azin.FieldValue(1)) + u" " + c.en(i - 1));
  }
  c.setEn(i + 1, c.en(i - 1) + u" " + c.en(i) + u" " + c.en(i + 1));
  c.setWord(i + 1, w);
  c.clear(i - 1);
  c.clear(i);
  return true;
}

}  // namespace

void GroupCommaLists(ClauseView& c, int first, int last) {
  // Each loop acts at its first hit and starts again; every hit removes a slot.
  const auto loop = [&](const std::function<bool(int)>& hit) {
    kit::untilStable(c.n() + 1, [&] {
      for (int i = first; i <= last - 1; ++i)
        if (hit(i)) {
          c.compact();
          return true;
        }
      return false;
    });
  };
  bool loopOneEnded = false;
  loop([&](int i) {
    if (loopOneEnded) return false;
    if (c.commaAfter(i) && WordClass(c.codes(i)) == 1 && WordClass(c.codes(i + 1)) == 1 &&
        c.codes(last) == k::kVerbClass) {
      loopOneEnded = true;
      return false;
    }
    return commaJoin(c, i, last, true);
  });
  loop([&](int i) { return commaJoin(c, i, last, false); });
  loop([&](int i) { return conjunctionJoin(c, i); });
  loop([&](int i) { return pairTableJoin(c, i); });
  loop([&](int i) { return listConjunctionJoin(c, i); });
}

}  // namespace azen::passes
