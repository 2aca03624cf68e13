// A postposition after a noun or pronoun that has no genitive (or a pronoun in the
// genitive) is an English preposition before it: "kitab haqqında" about the book,
// "Leyla ilə" with Leyla, "onun üçün" for him, "dünəndən bəri" since yesterday, "bu
// barədə" about this. The genitive of a noun before a place ("stulun altında") is the
// combination's; a possessed noun before a postposition ("dostum üçün") too.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace azen::passes {

namespace {

using kit::classOf;
namespace k = codes;

// The case after which a postposition governs the word at i: none, the dative or the
// ablative, and for a pronoun also the genitive ("onun üçün").
bool governed(const ClauseView& c, int i) {
  const std::string& codes = c.codes(i);
  const std::string_view cls = classOf(codes);
  const bool pronoun = cls == k::kPronounClass;
  // A question word keeps its place for the question order ("Nə üçün?" Why?).
  if (pronoun && words::kQuestionPronounStems.view().find(" " + AzEnLowerCase(c.stem(i)) + " ") != std::string_view::npos)
    return false;
  if (cls != k::kNounClass && !pronoun && cls != k::kAdverbClass) return false;
  std::string_view tail = kit::tailAfter(codes, 3);
  if (tail.starts_with(k::kPlural)) tail.remove_prefix(k::kPlural.size());
  if (cls == k::kAdverbClass) return tail == k::kCase003 || tail == k::kCase005;
  return tail.empty() || tail == k::kCase003 || tail == k::kCase005 || (pronoun && tail == k::kGenitive);
}

// The English determiner of a possessed noun at i ("dostum" my friend), empty for none.
std::u16string possessorOf(const ClauseView& c, int i) {
  if (classOf(c.codes(i)) != k::kNounClass) return {};
  std::string_view tail = kit::tailAfter(c.codes(i), 3);
  if (tail.starts_with(k::kPlural)) tail.remove_prefix(k::kPlural.size());
  for (const k::PossessiveDeterminer& d : k::kPossessiveDeterminers)
    if (tail == d.code) return std::u16string(d.english);
  return tail == k::kCode053 ? u"his" : u"";
}

// The determiner of a noun at i owned by "my", "your" or "our" and in the dative or
// the ablative, the cases a postposition governs ("qardaşımdan başqa" except my
// brother); empty for any other word.
std::u16string ownedGovernedDeterminer(const ClauseView& c, int i) {
  if (classOf(c.codes(i)) != k::kNounClass) return {};
  std::string_view tail = kit::tailAfter(c.codes(i), 3);
  if (tail.starts_with(k::kPlural)) tail.remove_prefix(k::kPlural.size());
  if (!tail.ends_with(k::kCase003) && !tail.ends_with(k::kCase005)) return {};
  tail.remove_suffix(k::kCase003.size());
  for (const k::PossessiveDeterminer& d : k::kPossessiveDeterminers)
    if (tail == d.code) return std::u16string(d.english);
  return {};
}

// A postposition of direction right after a dative ("anasına tərəf", "dənizə doğru"
// toward); "doğru" elsewhere is the adjective "true", "straight".
bool directionAfterDative(const ClauseView& c, int i) {
  return lists::DirectionPostpositions.has(AzEnLowerCase(c.word(i + 1))) &&
         kit::tailAfter(c.codes(i), 3).ends_with(k::kCase003) && !c.commaAfter(i) &&
         (classOf(c.codes(i)) == k::kNounClass || classOf(c.codes(i)) == k::kPronounClass);
}

// The determiner of a noun at i owned by the third person and in the dative before a
// postposition of direction ("anasına tərəf" toward his mother); empty for any other.
std::u16string thirdPersonDeterminer(const ClauseView& c, int i) {
  if (classOf(c.codes(i)) != k::kNounClass) return {};
  std::string_view tail = kit::tailAfter(c.codes(i), 3);
  if (tail.starts_with(k::kPlural)) tail.remove_prefix(k::kPlural.size());
  if (!tail.ends_with(k::kCase003)) return {};
  tail.remove_suffix(k::kCase003.size());
  if (tail == k::kPossessorHis || tail == k::kCode053) return u"his";
  if (tail == k::kPossessorHer) return u"her";
  if (tail == k::kPossessorIts) return u"its";
  if (tail == k::kPossessorTheir) return u"their";
  return {};
}

// Words before the noun that belong to its phrase: adjectives, numbers and "bu"/"o".
int phraseStart(const ClauseView& c, int i) {
  int s = i;
  while (s > 1 && !c.commaAfter(s - 1)) {
    const std::string_view cls = classOf(c.codes(s - 1));
    const std::string w = AzEnLowerCase(c.word(s - 1));
    const bool demonstrative = lists::NearDemonstrativeSmall.has(w) || lists::FarDemonstrative.has(w);
    if (c.codes(s - 1) != k::kAttributeClass && c.codes(s - 1) != k::kNumberClass && !demonstrative) break;
    if (cls == k::kPronounClass && !demonstrative) break;
    // Two demonstratives do not stack: "O bu barədə danışdı." He talked about this.
    const std::string here = AzEnLowerCase(c.word(s));
    if (demonstrative && (lists::NearDemonstrativeSmall.has(here) || lists::FarDemonstrative.has(here))) break;
    --s;
  }
  return s;
}

// The English of the noun phrase from `start` to the noun at i, after `determiner`
// when one is given (then without "the").
std::u16string nounPhrase(const ClauseView& c, int start, int i, std::u16string_view determiner = {}) {
  if (classOf(c.codes(i)) == k::kPronounClass && start == i) return objectPronoun(c.en(i));
  std::u16string words;
  bool determined = false;
  bool counted = false;
  for (int s = start; s < i; ++s) {
    const std::string w = AzEnLowerCase(c.word(s));
    std::u16string e = c.en(s);
    if (lists::NearDemonstrativeSmall.has(w)) e = u"this";
    else if (lists::FarDemonstrative.has(w)) e = u"that";
    determined = determined || e == u"this" || e == u"that" || c.codes(s) == k::kNumberClass;
    counted = counted || (c.codes(s) == k::kNumberClass && !lists::OneWord.has(w) && c.word(s) != "1");
    words += e + u" ";
  }
  std::u16string noun = c.en(i);
  if (counted && kit::tailAfter(c.codes(i), 3).find(k::kPlural) == std::string_view::npos) noun = nounPlural(c, i);
  const bool name = !noun.empty() && noun[0] >= u'A' && noun[0] <= u'Z';
  if (!determiner.empty()) return std::u16string(determiner) + u" " + words + noun;
  // A noun whose case takes no "the" ("keçən həftədən bəri" since last week).
  const bool bare = c.flag(i, k::kArticleFlagDigit) == k::kKindArticleDigit;
  const bool article = classOf(c.codes(i)) == k::kNounClass && !determined && !name && !bare;
  return (article ? u"the " : u"") + words + noun;
}

// The English a verb after slot i gives its complement with `mark`, `fallback` without one.
std::u16string complementOfVerb(const ClauseView& c, int i, std::string_view mark, std::u16string_view fallback) {
  for (int v = i + 1; v <= c.n(); ++v) {
    if (c.commaAfter(v - 1)) break;
    if (classOf(c.codes(v)) == k::kVerbClass) return CaseComplementEnglish(c.arrays().field11[v], mark, fallback);
  }
  return std::u16string(fallback);
}

// The owner of the possessed noun at i: a genitive right before it (its slot, else 0)
// and its English as an object ("Leyla", "the teacher", "him") and as a determiner
// ("Leyla's", "the teacher's", "his").
struct Owner {
  int slot = 0;
  std::u16string object, determiner;
};

Owner ownerOf(const ClauseView& c, int i) {
  struct Person {
    std::string_view code;
    std::u16string_view object, determiner;
  };
  static constexpr Person kPersons[] = {{k::kCode086, u"me", u"my"},         {k::kCode087, u"you", u"your"},
                                        {k::kCode044, u"us", u"our"},         {k::kCode098, u"you", u"your"},
                                        {k::kPossessorHis, u"him", u"his"},   {k::kPossessorHer, u"her", u"her"},
                                        {k::kPossessorIts, u"it", u"its"},    {k::kPossessorTheir, u"them", u"their"},
                                        {k::kCode053, u"him", u"his"}};
  Owner o;
  if (i > 1 && !c.commaAfter(i - 1) && kit::lastCode(c.codes(i - 1)) == k::kGenitive) {
    o.slot = i - 1;
    const std::u16string& e = c.en(i - 1);
    const bool name = !e.empty() && e[0] >= u'A' && e[0] <= u'Z';
    if (classOf(c.codes(i - 1)) == k::kPronounClass) {
      o.object = objectPronoun(e);
      o.determiner = e;
    } else {
      // A genitive owned by "my", "your", "our" says that owner ("dostumun" my friend's).
      std::u16string_view article = name ? u"" : u"the ";
      std::string_view owned = kit::tailAfter(c.codes(i - 1), 3);
      owned.remove_suffix(k::kGenitive.size());
      if (owned.starts_with(k::kPlural)) owned.remove_prefix(k::kPlural.size());
      std::u16string mine;
      for (const k::PossessiveDeterminer& d : k::kPossessiveDeterminers)
        if (owned == d.code) mine = std::u16string(d.english) + u" ";
      o.object = (mine.empty() ? std::u16string(article) : mine) + e;
      o.determiner = o.object + u"'s";
    }
    return o;
  }
  std::string_view tail = kit::tailAfter(c.codes(i), 3);
  if (tail.starts_with(k::kPlural)) tail.remove_prefix(k::kPlural.size());
  for (const Person& p : kPersons)
    if (tail.starts_with(p.code)) {
      o.object = p.object;
      o.determiner = p.determiner;
    }
  return o;
}

// "Leylanın sözlərinə görə" according to Leyla, "mənim fikrimə görə" in my opinion: the
// dative of the word or the opinion of someone before "görə" is one phrase at i.
bool accordingTo(ClauseView& c, int i) {
  const int p = i + 1;
  if (AzEnLowerCase(c.word(p)) != words::kAccordingToPostposition.view() ||
      kit::lastCode(c.codes(i)) != k::kCase003 || classOf(c.codes(i)) != k::kNounClass)
    return false;
  const std::string stem = AzEnLowerCase(c.stem(i));
  const bool saying = stem == words::kWordsNounStem.view();
  if (!saying && !kit::inList(words::kOpinionNounStems.view(), stem)) return false;
  const Owner owner = ownerOf(c, i);
  if (owner.object.empty()) return false;
  // Words an earlier pass joined into the noun ("«son» sözlərinə" the "last" words)
  // stay in the phrase: its English is the noun's own then.
  const bool joined = c.word(i).find(' ') != std::string::npos;
  const std::u16string noun = c.en(i);
  const int start = owner.slot > 0 ? owner.slot : i;
  std::string words;
  for (int s = start; s <= p; ++s) words += (s == start ? "" : " ") + c.word(s);
  c.setWord(i, words);
  c.setSuffixCodes(i, {});
  if (joined)
    c.setEn(i, (saying ? u"according to " : u"in ") + owner.determiner + u" " + noun);
  else
    c.setEn(i, saying ? u"according to " + owner.object : u"in " + owner.determiner + u" opinion");
  // A noun with its postposition, as the combination's postposition group makes one:
  // it keeps its place at the clause's start with its comma.
  c.setCodes(i, std::string(k::kNounClass) + std::string(k::kCode065));
  c.setPunct(i, c.punct(p));
  if (owner.slot > 0) c.clear(owner.slot);
  c.clear(p);
  return true;
}

// "Nərminin evinə qədər getdik" we went as far as Narmin's house: a place (no time) in
// the dative before "qədər" with a verb of motion is how far one went; a time stays
// "until" ("axşama qədər"). The owner, the noun and the postposition make one slot at i.
bool asFarAs(ClauseView& c, int i) {
  const int p = i + 1;
  if (!kit::inList(words::kTimeUntilWords.view(), AzEnLowerCase(c.word(p))) || c.commaAfter(i) ||
      classOf(c.codes(i)) != k::kNounClass || !kit::tailAfter(c.codes(i), 3).ends_with(k::kCase003) ||
      c.word(i).find(' ') != std::string::npos || lists::TimeNounStems.has(AzEnLowerCase(c.stem(i))) ||
      c.flag(i, k::kTimeNounFlagDigit) == '1')
    return false;
  int verb = 0;
  for (int v = c.n(); v > p && verb == 0; --v)
    if (classOf(c.codes(v)) == k::kVerbClass) verb = v;
  if (verb == 0 || !kit::inList(words::kMotionVerbStems.view(), AzEnLowerCase(c.stem(verb)))) return false;
  std::string_view tail = kit::tailAfter(c.codes(i), 3);
  tail.remove_suffix(k::kCase003.size());
  if (tail.starts_with(k::kPlural)) tail.remove_prefix(k::kPlural.size());
  const Owner owner = tail.empty() ? Owner{} : ownerOf(c, i);
  if (!tail.empty() && owner.determiner.empty()) return false;
  const int start = owner.slot > 0 ? owner.slot : phraseStart(c, i);
  std::u16string english;
  if (owner.determiner.empty()) {
    english = nounPhrase(c, start, i);
  } else {
    const std::u16string& noun = kit::tailAfter(c.codes(i), 3).starts_with(k::kPlural) ? nounPlural(c, i) : c.en(i);
    english = owner.determiner + u" " + noun;
  }
  std::string words;
  for (int s = start; s <= p; ++s) words += (s == start ? "" : " ") + c.word(s);
  c.setWord(i, words);
  c.setSuffixCodes(i, {});
  c.setEn(i, u"as far as " + english);
  c.setCodes(i, k::kAdverbClass);
  c.setPunct(i, c.punct(p));
  for (int s = start; s < i; ++s) c.clear(s);
  c.clear(p);
  return true;
}

// "X ilə Y arasında" (or "X və Y arasında"): between X and Y. The two nouns and the
// words before them make one slot at the second noun; the slot after the postposition.
int betweenTwo(ClauseView& c, int i) {
  const int p = i + 1;
  if (AzEnLowerCase(c.word(p)) != words::kBetweenWord.view() || i < 3 || c.commaAfter(i - 1) ||
      c.commaAfter(i - 2))
    return 0;
  const std::string link = AzEnLowerCase(c.word(i - 1));
  if ((!lists::WithPostposition.has(link) && link != words::kConjunctionAnd.view()) || !governed(c, i) ||
      !governed(c, i - 2))
    return 0;
  const int start = phraseStart(c, i - 2);
  const std::u16string english = c.en(p) + u" " + nounPhrase(c, start, i - 2) + u" and " +
                                 nounPhrase(c, phraseStart(c, i), i);
  std::string words;
  for (int s = start; s <= p; ++s) words += (s == start ? "" : " ") + c.word(s);
  // Before the bare noun that an adjective predicate ending the clause tells of, the
  // phrase says which one: it follows the noun ("the road between Baku and Ganja is long").
  const int noun = p + 1;
  if (noun + 1 == c.n() && !c.commaAfter(p) && c.codes(noun) == k::kNounClass &&
      c.codes(noun + 1).starts_with(k::kAttributePredicate)) {
    c.setWord(noun, words + " " + c.word(noun));
    c.setEn(noun, c.en(noun) + u" " + english);
    for (int s = start; s <= p; ++s) c.clear(s);
    return noun;
  }
  c.setWord(i, words);
  c.setSuffixCodes(i, {});
  c.setEn(i, english);
  c.setCodes(i, k::kAdverbClass);
  c.setPunct(i, c.punct(p));
  for (int s = start; s < i; ++s) c.clear(s);
  c.clear(p);
  return p;
}

}  // namespace

// Is the clause's subject many? A plural pronoun, or a last verb of "we", "you" (many)
// or "they".
bool manySubject(const ClauseView& c) {
  for (int s = 1; s <= c.n(); ++s)
    if (c.codes(s) == k::kPluralPronoun) return true;
  const std::string& verb = c.codes(c.n());
  if (classOf(verb) != k::kVerbClass || !kit::hasSuffixCodes(verb)) return false;
  const std::string_view last = kit::lastCode(verb);
  return last == k::kPersonWe || last == k::kPersonYouPlural || last == k::kPlural;
}

// "kimi" after a noun that nothing determines: a role with "bir" ("bir dost kimi" as a
// friend, "as friends" when the subject is many), else a likeness to any such thing
// ("uşaq kimi" like a child); empty when the phrase has words of its own.
std::u16string roleOrLikeness(const ClauseView& c, int start, int i) {
  if (classOf(c.codes(i)) != k::kNounClass || kit::hasSuffixCodes(c.codes(i)) || kit::isNameWord(c, i))
    return {};
  const bool one = start == i - 1 && lists::OneWord.has(AzEnLowerCase(c.word(start)));
  if (start != i && !one) return {};
  const std::u16string noun = c.en(i);
  if (noun.empty() || noun.find(u' ') != std::u16string::npos) return {};
  const std::u16string_view word = one ? u"as " : u"like ";
  // A body of people stays one ("Onlar bir ailə kimi yaşayırlar." They live as a family).
  static constexpr std::u16string_view kBodies[] = {u"family", u"team", u"group", u"nation", u"couple", u"class"};
  const bool body = std::find(std::begin(kBodies), std::end(kBodies), noun) != std::end(kBodies);
  if (manySubject(c) && !body) return std::u16string(word) + nounPlural(c, i);
  return std::u16string(word) + IndefiniteArticle(noun) + u" " + noun;
}

void postpositionPhrases(ClauseView& c) {
  bool cleared = false;
  // Thanks for a deed ("Sən gəldiyin üçün sağ ol." Thanks for coming; "Kömək etdiyiniz
  // üçün təşəkkür edirəm." Thank you for helping): the verb before "üçün" is the -ing
  // form, and the hearer written before it is the one thanked.
  for (int i = 1; i + 2 <= c.n(); ++i) {
    if (!c.codes(i).starts_with(k::kVerbClass) || c.codes(i + 1) != k::kPostpositionClass ||
        !c.en(i + 2).starts_with(u"thank") || c.en(i).empty() || c.en(i).front() == u' ')
      continue;
    const std::size_t blank = c.en(i).find(u' ');
    const std::u16string rest = blank == std::u16string::npos ? std::u16string() : c.en(i).substr(blank);
    c.setEn(i, EnIngForm(c.en(i).substr(0, blank)) + rest);
    if (i > 1 && c.codes(i - 1).starts_with(k::kPronounClass) && c.en(i - 1) == u"you") {
      c.clear(i - 1);
      cleared = true;
    }
  }
  if (cleared) c.compact();
  cleared = false;
  for (int i = 1; i < c.n(); ++i) {
    if (accordingTo(c, i) || asFarAs(c, i)) {
      cleared = true;
      ++i;
    } else if (const int joined = i >= 3 ? betweenTwo(c, i) : 0; joined > 0) {
      cleared = true;
      i = joined;
    }
  }
  if (cleared) c.compact();
  cleared = false;
  for (int i = 1; i < c.n(); ++i) {
    const int p = i + 1;
    const bool direction = directionAfterDative(c, i);
    const bool postposition = c.codes(p) == k::kPostpositionClass || direction ||
                              (c.codes(p) == k::kConjunctionClass && lists::PostpositionLikeConjunctions.has(AzEnLowerCase(c.word(p))));
    if (!postposition || c.commaAfter(i)) continue;
    const bool with = lists::WithPostposition.has(AzEnLowerCase(c.word(p)));
    const bool for_ = lists::ForPostposition.has(AzEnLowerCase(c.word(p)));
    const std::u16string preposition = direction ? u"toward"
                                       : with    ? complementOfVerb(c, p, kWithMark, c.en(p))
                                       : for_    ? complementOfVerb(c, p, kForMark, c.en(p))
                                                 : c.en(p);
    // A possessed noun keeps the combination's reading, unless the verb takes it as
    // its object ("dostum ilə görüşdüm" met my friend), or a postposition of direction
    // governs it ("anasına tərəf" toward his mother).
    std::u16string possessor = preposition.empty() ? possessorOf(c, i) : ownedGovernedDeterminer(c, i);
    // So does any postposition after the third person's own in the dative
    // ("xəstəliyinə görə" because of his illness).
    if (possessor.empty() && (direction || !preposition.empty())) possessor = thirdPersonDeterminer(c, i);
    if (possessor.empty() && !governed(c, i)) continue;
    const int start = phraseStart(c, i);
    const bool like = lists::GenitiveStopWord.has(AzEnLowerCase(c.word(p)));
    const std::u16string role = like && possessor.empty() ? roleOrLikeness(c, start, i) : std::u16string();
    const std::u16string object = nounPhrase(c, start, i, possessor);
    std::string words;
    for (int s = start; s <= p; ++s) words += (s == start ? "" : " ") + c.word(s);
    c.setWord(i, words);
    c.setSuffixCodes(i, {});
    if (preposition.empty()) {
      // The verb takes it as its object ("Leyla ilə görüşdük" met Leyla): the accusative,
      // whose "the" the phrase already holds.
      c.setEn(i, object);
      c.setCodes(i, std::string(classOf(c.codes(i))) + std::string(k::kCase074));
      if (c.flags(i) != k::kUnknownWordFlags && classOf(c.codes(i)) == k::kNounClass) setFlagDigit(c, i, k::kArticleFlagDigit, k::kOwnArticleDigit);
    } else {
      c.setEn(i, role.empty() ? preposition + u" " + object : role);
      c.setCodes(i, k::kAdverbClass);
    }
    for (int s = start; s < i; ++s) c.clear(s);
    c.clear(p);
    cleared = true;
    i = p;
  }
  if (cleared) c.compact();
}

}  // namespace azen::passes
