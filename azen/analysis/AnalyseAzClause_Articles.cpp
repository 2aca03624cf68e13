// English articles before nouns. Azerbaijani has no definite article: "bir" before a
// noun is the indefinite one, and a bare noun takes its article from its role in the
// clause. The case forms bring their own ("the" of the accusative and genitive, "in
// the" of the locative) through the verb-form table when the words are combined.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace azen::passes {

namespace {

using kit::classOf;
namespace k = codes;

// The first word of an English phrase in small ASCII letters (other characters kept).
std::u16string firstWord(std::u16string_view en) {
  const std::size_t from = en.find_first_not_of(u' ');
  if (from == std::u16string_view::npos) return {};
  const std::size_t to = en.find(u' ', from);
  std::u16string w(en.substr(from, to == std::u16string_view::npos ? std::u16string_view::npos : to - from));
  for (char16_t& ch : w)
    if (ch >= u'A' && ch <= u'Z') ch = static_cast<char16_t>(ch - u'A' + u'a');
  return w;
}

bool inEnglishList(std::u16string_view list, std::u16string_view word) {
  return !word.empty() && list.find(u" " + std::u16string(word) + u" ") != std::u16string_view::npos;
}

// Does `word` begin with one of the blank-separated entries of `list`?
bool startsWithListed(std::u16string_view list, std::u16string_view word) {
  std::size_t at = 0;
  while (at < list.size()) {
    const std::size_t from = list.find_first_not_of(u' ', at);
    if (from == std::u16string_view::npos) break;
    const std::size_t to = std::min(list.find(u' ', from), list.size());
    if (word.starts_with(list.substr(from, to - from))) return true;
    at = to;
  }
  return false;
}

// The English already opens with a word that takes the article's place: a
// determiner, a number, a name (capital), or a mark the later stages read. A quoted
// word is read inside its quotes ("\"2020\"", "\"Shaki\"").
bool opensWithDeterminer(std::u16string_view en) {
  const std::size_t from = en.find_first_not_of(u" \"");
  if (from == std::u16string_view::npos) return true;
  const char16_t first = en[from];
  if (first == u'-' || first == u'(' || first == u'[' || (first >= u'0' && first <= u'9') ||
      (first >= u'A' && first <= u'Z'))
    return true;
  // A number in words is one whose parts all are ("thirty-five books"; not
  // "seventy-third").
  const std::u16string word = firstWord(en);
  for (std::size_t part = 0;;) {
    const std::size_t hyphen = word.find(u'-', part);
    if (!inEnglishList(words::kEnglishDeterminers, word.substr(part, hyphen - part))) return false;
    if (hyphen == std::u16string::npos) return true;
    part = hyphen + 1;
  }
}

// A name: a word the dictionary lacks, or one written with a capital inside the clause.
bool isName(const ClauseView& c, int i) {
  const std::string w = c.word(i);
  return c.flag(i, k::kUnknownWordFlagDigit) == '1' || (i > 1 && !w.empty() && kit::isFormCapital(w[0]));
}

bool bareNoun(const ClauseView& c, int i) {
  return c.codes(i) == k::kNounClass || c.codes(i) == k::kPluralNoun;
}

bool isAnd(const ClauseView& c, int i) {
  const std::string w = AzEnLowerCase(c.word(i));
  return lists::CoordinatingWord.has(w) || lists::OrSlot.has(w) || lists::JoinedCoordinatingWord.has(w);
}

// The word before slot i determines it: a number ("iki uşaq"), a genitive possessor,
// a measure after "bir" ("bir stəkan su"), or a determiner the phrase assembly left
// in a slot of its own ("hər"); a conjunction is none, whatever its English opens
// with ("Buna görə də məktub yazmadım." That is why I did not write a letter).
bool determinedByPrevious(const ClauseView& c, int i) {
  if (i < 2 || commaEnds(c, i - 1)) return false;
  const std::string& before = c.codes(i - 1);
  // A time adverbial of a qualifier and its unit ("bu ay" this month) qualifies the
  // verb, not the noun after it ("Bu ay kirayə bahadır." The rent is expensive this month).
  const std::string w = AzEnLowerCase(c.word(i - 1));
  const std::size_t blank = w.find(' ');
  if (classOf(before) == k::kAdverbClass && blank != std::string::npos &&
      lists::TimeQualifierWords.has(w.substr(0, blank)))
    return false;
  return classOf(before) == k::kNumberClass || lastCodeOrEmpty(before) == k::kGenitive ||
         c.flag(i - 1, k::kArticleFlagDigit) == k::kOwnArticleDigit ||
         // A time adverbial before the noun ("bütün gecə" all night) determines no noun.
         (classOf(before) != k::kNounClass && classOf(before) != k::kConjunctionClass &&
          classOf(before) != k::kAdverbClass && inEnglishList(words::kEnglishDeterminers, firstWord(c.en(i - 1))));
}

// A bare noun of time used as an adverb ("axşam" in the evening): neither subject
// nor object.
bool adverbialNoun(const ClauseView& c, int i) {
  return c.flag(i, k::kTimeNounFlagDigit) == '1' || lists::TimeOfDayNouns.has(AzEnLowerCase(c.word(i)));
}

// A quotation standing alone ("Salam" dedi. He said "hello"): the user's words, no noun
// of English that takes an article.
bool quotation(const ClauseView& c, int i) {
  const std::string w = c.word(i);
  return !w.empty() && (w[0] == '"' || static_cast<unsigned char>(w[0]) == 171);
}

// A bare noun whose article the role decides.
bool articleCandidate(const ClauseView& c, int i) {
  return bareNoun(c, i) && !isName(c, i) && !adverbialNoun(c, i) && !quotation(c, i) &&
         c.flag(i, k::kArticleFlagDigit) != k::kOwnArticleDigit && !opensWithDeterminer(c.en(i)) &&
         !determinedByPrevious(c, i);
}

// A mass noun of two words that is the subject of an adjective in the present says
// what holds of the kind: "Günəş enerjisi ucuzdur." Solar energy is cheap.
bool massKindSubject(const ClauseView& c, int i, int n) {
  const std::string& predicate = c.codes(n);
  return c.flag(i, k::kArticleFlagDigit) == k::kMassNounDigit && c.word(i).find(' ') != std::string::npos &&
         classOf(predicate) == k::kAttributeClass && kit::tailAfter(predicate, 3) == k::kPredicateForm;
}

// A noun or pronoun without a case: a subject.
bool nominative(const ClauseView& c, int i) {
  const std::string_view cls = classOf(c.codes(i));
  return (cls == k::kNounClass || cls == k::kPronounClass) &&
         kit::suffixCodesAllIn(c.codes(i), k::kNominativeTailCodes) && !adverbialNoun(c, i);
}

// Slot i stands right before a verb form. A bare noun there that is not the subject
// is the verb's indefinite object (or its complement: "müəllim oldu" became a
// teacher), whether or not the word list marks the verb as taking an object.
bool beforeVerb(const ClauseView& c, int i) {
  return i < c.n() && classOf(c.codes(i + 1)) == k::kVerbClass && !commaEnds(c, i);
}

// The bare nouns coordinated with the noun at slot i and standing before it, from the
// first on, slot i last: members joined by "and" ("alma və armud") or by a comma
// ("alma, armud və gilas"), though not a person before a comma, whom the clause
// addresses ("Uşaq, alma və armud al."); the walk stops at the first slot that is no
// bare noun.
std::vector<int> coordinatedMembers(const ClauseView& c, int i) {
  std::vector<int> members{i};
  int j = i;
  for (;;) {
    if (j > 2 && isAnd(c, j - 1) && !commaEnds(c, j - 1) && bareNoun(c, j - 2) && !isAnd(c, j - 2)) {
      j -= 2;
    } else if (j > 1 && commaEnds(c, j - 1) && bareNoun(c, j - 1) && members.size() > 1 &&
               c.flag2(j - 1, k::kPersonFlag2Digit) != k::kPersonNounMark &&
               c.flag2(j - 1, k::kPersonFlag2Digit) != k::kFemaleNounMark) {
      j -= 1;
    } else {
      break;
    }
    members.insert(members.begin(), j);
  }
  return members;
}

void prefix(ClauseView& c, int i, std::u16string_view article) {
  c.setEn(i, std::u16string(article) + u" " + c.en(i));
}

// The indefinite form: "a"/"an" for one countable thing, nothing for a plural or a
// mass noun.
void indefinite(ClauseView& c, int i) {
  if (c.codes(i) == k::kNounClass && c.flag(i, k::kArticleFlagDigit) != k::kMassNounDigit)
    prefix(c, i, IndefiniteArticle(c.en(i)));
}

void definite(ClauseView& c, int i) { prefix(c, i, u"the"); }

// A singular noun predicate says what its subject is: "is a teacher"; after the
// question word "kim" it is the one asked about: "Who is the teacher?".
void predicateNounArticle(ClauseView& c) {
  const int n = c.n();
  const std::string& codes = c.codes(n);
  if (classOf(codes) != k::kNounClass || !kit::tailAfter(codes, 3).starts_with(k::kPredicateForm) ||
      !kit::suffixCodesAllIn(codes, k::kSingularPredicateTailCodes) || isName(c, n) ||
      opensWithDeterminer(c.en(n)) || c.flag(n, k::kArticleFlagDigit) == k::kMassNounDigit)
    return;
  const bool asked = n == 2 && AzEnLowerCase(c.word(1)) == words::kQuestionWho.view();
  prefix(c, n, asked ? std::u16string(u"the") : IndefiniteArticle(c.en(n)));
}

// The object of a verb of liking names its kind where it is a plural or a mass noun:
// "Mən pişikləri sevirəm." I love cats., "Çayı xoşlayır." He likes tea. Its accusative
// then brings no "the" (a countable singular stays the one thing: "kitabı sevir" loves
// the book). An adverb of degree may stand before the verb ("çox sevirəm").
void kindObjectsOfLiking(ClauseView& c) {
  for (int i = 1; i < c.n(); ++i) {
    const std::string& codes = c.codes(i);
    // A mass noun with an attribute may be the portion at hand ("soyuq suyu sevmir"
    // the cold water): only the bare mass noun is the kind, or a compound of words
    // ("rok musiqisini" rock music).
    // The plural in the ablative before a verb of fear is the kind feared as well
    // ("itlərdən qorxur" is afraid of dogs).
    const bool feared = codes == k::kPluralAblativeNoun;
    const bool kind = feared || codes == k::kPluralAccusativeNoun ||
                      (codes == k::kAccusativeNoun && c.flag(i, k::kArticleFlagDigit) == k::kMassNounDigit &&
                       std::ranges::count(c.en(i), u' ') <= std::ranges::count(c.word(i), ' '));
    if (!kind || commaEnds(c, i) || isName(c, i) || determinedByPrevious(c, i) || opensWithDeterminer(c.en(i)))
      continue;
    const int v = i + 2 <= c.n() && c.codes(i + 1) == k::kAdverbClass && !commaEnds(c, i + 1) ? i + 2 : i + 1;
    const std::string stem = AzEnLowerCase(c.stem(v));
    if (classOf(c.codes(v)) != k::kVerbClass ||
        !(feared ? lists::FearVerbStems.has(stem) : lists::IngInfinitiveVerbStems.has(stem)))
      continue;
    setFlagDigit(c, i, k::kArticleFlagDigit, k::kKindArticleDigit);
  }
}

}  // namespace

std::u16string IndefiniteArticle(std::u16string_view english) {
  const std::u16string w = firstWord(english);
  if (startsWithListed(words::kConsonantSoundStarts, w)) return u"a";
  if (startsWithListed(words::kVowelSoundStarts, w)) return u"an";
  return !w.empty() && std::u16string_view(u"aeiou").find(w[0]) != std::u16string_view::npos ? u"an" : u"a";
}

namespace {

// A bare countable thing with "-la" or "ilə" is one of its kind, the instrument or the
// toy: "topla oynayır" plays with a ball, "qələmlə yazır" writes with a pen. A person
// ("müəllimlə danışdı" with the teacher), a vehicle, a name, a mass noun, an owned or determined
// noun and one after an attribute or a participle keep the rules of their own.
void instrumentsTakeA(ClauseView& c) {
  const std::string instrument = std::string(k::kNounClass) + std::string(k::kWith050);
  for (int i = 1; i <= c.n(); ++i) {
    if (c.codes(i) != instrument || isName(c, i) || quotation(c, i) ||
        c.flag2(i, k::kPersonFlag2Digit) != '0' || c.flag(i, k::kArticleFlagDigit) != '0' ||
        opensWithDeterminer(c.en(i)) || determinedByPrevious(c, i) ||
        // An attribute the relative clauses put into its English ("sınmış" broken).
        c.en(i).find(u' ') != std::u16string::npos ||
        // A vehicle after a verb of motion is the means, "by bus".
        kit::holds(words::kVehicleNouns.view(), " " + AzEnLowerCase(c.stem(i)) + " ") ||
        (i > 1 && !commaEnds(c, i - 1) &&
         (classOf(c.codes(i - 1)) == k::kAttributeClass || classOf(c.codes(i - 1)) == k::kVerbClass)))
      continue;
    setFlagDigit(c, i, k::kArticleFlagDigit, k::kOwnArticleDigit);
  }
}

}  // namespace

void indefiniteOneMarks(ClauseView& c) {
  instrumentsTakeA(c);
  for (int i = 1; i < c.n(); ++i) {
    if (c.codes(i) != k::kNumberClass || !lists::IndefiniteArticleWord.has(AzEnLowerCase(c.word(i))) ||
        commaEnds(c, i))
      continue;
    int j = i + 1;
    while (j < c.n() && c.codes(j) == k::kAttributeClass && !commaEnds(c, j)) ++j;
    if (classOf(c.codes(j)) == k::kNounClass && !isName(c, j) &&
        !kit::suffixCodesHoldAny(c.codes(j), k::kNounPossessiveCodes))
      setFlagDigit(c, j, k::kArticleFlagDigit, k::kOwnArticleDigit);
  }
}

void nounPhraseArticles(ClauseView& c) {
  const int n = c.n();
  for (int i = 1; i <= n; ++i)
    if (c.flag(i, k::kArticleFlagDigit) == k::kOwnArticleDigit && !opensWithDeterminer(c.en(i)))
      prefix(c, i, IndefiniteArticle(c.en(i)));
  // The predicate closes the clause; its subject is the first caseless noun or
  // pronoun before it, unless the verb's person ending is the subject (a bare verb
  // stem closing the clause is the imperative of "you").
  const std::string& predicate = c.codes(n);
  const bool personInVerb =
      predicate == k::kVerbClass ||
      (classOf(predicate) == k::kVerbClass && kit::suffixCodesHoldAny(predicate, k::kVerbPersonCodes));
  const std::string last = kit::withoutExistencePast(AzEnLowerCase(c.word(n)));
  const bool existence = lists::ExistencePredicates.has(last) ||
                         (predicate == k::kVarClass && c.en(n).starts_with(u"there "));
  const bool absence = lists::AbsencePredicates.has(last);
  int subject = 0;
  for (int i = 1; i < n && subject == 0; ++i)
    if (nominative(c, i)) subject = i;
  // A comma piece before the last one that ends in a verb of the third person is a
  // clause of its own ("Uşaq gəlsə, ..." "If the child comes, ...", "Uşaq yorulsa da,
  // ..." "Although the child got tired, ..."): its first caseless noun is its subject.
  std::vector<int> pieceSubjects;
  for (int start = 1, end = 1; end < n; ++end) {
    if (!commaEnds(c, end)) continue;
    // The conjunction a concession leaves after its verb ("baxmayaraq") is not its verb.
    const int pieceVerb = end > start && c.codes(end) == k::kConjunctionClass ? end - 1 : end;
    const std::string& verb = c.codes(pieceVerb);
    if (classOf(verb) == k::kVerbClass && verb != k::kVerbClass &&
        !kit::suffixCodesHoldAny(verb, k::kVerbPersonCodes))
      for (int i = start; i < pieceVerb; ++i)
        if (nominative(c, i)) {
          pieceSubjects.push_back(i);
          if (i == subject) subject = 0;
          break;
        }
    start = end + 1;
  }
  for (int i = 1; i < n; ++i) {
    if (!articleCandidate(c, i)) continue;
    if (std::find(pieceSubjects.begin(), pieceSubjects.end(), i) != pieceSubjects.end()) {
      definite(c, i);
      continue;
    }
    if (i == subject && !personInVerb) {
      // "There is a ...", "there is no ...".
      if (existence || absence) {
        if (existence) indefinite(c, i);
        continue;
      }
      if (lists::WeatherEventNouns.has(AzEnLowerCase(c.word(i))) && c.en(i).find(u' ') != std::u16string::npos)
        indefinite(c, i);
      else if (!massKindSubject(c, i, n))
        definite(c, i);
      // Nouns joined to the subject by "and" are subjects too, each with its article.
      for (int j = i + 2; j < n && isAnd(c, j - 1); j += 2)
        if (articleCandidate(c, j)) definite(c, j);
    } else if (beforeVerb(c, i)) {
      // The bare object and the bare nouns joined to it by "and" or a comma before
      // it: each member its own article ("alma və armud" an apple and a pear).
      for (const int j : coordinatedMembers(c, i))
        if (articleCandidate(c, j) && (personInVerb || j != subject)) indefinite(c, j);
    }
  }
  predicateNounArticle(c);
  kindObjectsOfLiking(c);
}

}  // namespace azen::passes
