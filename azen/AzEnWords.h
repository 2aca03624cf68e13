// The Azerbaijani words that the driver and the clause split test by their role, in
// the engine's 8-bit form (written as UTF-8 here, converted while compiling). They are
// this engine's own data; the dictionaries must spell them the same way.
#pragma once

#include "common/AzLetters.h"

#include <string_view>

namespace azen::words {

// "and so on": its full stop never ends a sentence.
inline constexpr vrn::AzForm kProtectedAbbreviation("və s.");
// The question particle that is dropped before a question mark (two characters).
inline constexpr vrn::AzForm kQuestionParticle("mı");
// A list letter followed by a comma at the start of a sentence: the comma becomes a blank.
inline constexpr vrn::AzForm kLetterCommaStart1("a,");
inline constexpr vrn::AzForm kLetterCommaStart2("b,");

// The gloss of a homonym and of a word no dictionary knows.
inline constexpr vrn::AzForm kHomonymLabel("[omonim]");
inline constexpr vrn::AzForm kUnknownWordGloss("[--]");

// Conjunctions the clause split reads as joiners.
inline constexpr vrn::AzForm kConjunctionAnd("və");
inline constexpr vrn::AzForm kConjunctionOr("yaxud");
inline constexpr vrn::AzForm kConjunctionThat("ki");

// A clause-closing verb form that never gets the inserted conjunction.
inline constexpr vrn::AzForm kPredicateStopWord("deyə");
// A word whose code string is always "001011".
inline constexpr vrn::AzForm kCode001011Word("var");
// Words that open a clause before a plain finite verb: a four-letter start, and two
// whole words.
inline constexpr vrn::AzForm kClauseLeadStart("əgər");
inline constexpr vrn::AzForm kClauseLeadWord1("çünki");
inline constexpr vrn::AzForm kClauseLeadWord2("hərçənd");
// The partner word of a "001061" predicate.
inline constexpr vrn::AzForm kPredicatePairWord("olsa");
// Words of code "011" that close a clause after a predicate (blank-enclosed list), and
// the one that always closes one.
inline constexpr vrn::AzForm kCode011PairList(" idi imiş ");
inline constexpr vrn::AzForm kCode011Word("idi");
inline constexpr vrn::AzForm kPredicateWord10("deyil");

// Words before a comma that keep the comma when the piece after it is cut; the
// one-letter one stays a clause on its own.
inline constexpr vrn::AzForm kCommaKeepWord1("o");
inline constexpr vrn::AzForm kCommaKeepWord2("bu");
inline constexpr vrn::AzForm kSingleLetterWord("o");

// Every letter of the alphabet, each small form followed by its capital. All 32
// letters are listed, so that a word beginning with ı or ğ is inflected like any other.
inline constexpr vrn::AzForm kAlphabetLetters(
    "aAbBcCçÇdDeEəƏfFgGğĞhHxXıIiİjJkKqQlLmMnNoOöÖpPrRsSşŞtTuUüÜvVyYzZ");

// ---- words the English clause synthesis tests ----

// A word whose English goes to the front of the next segment (blank-enclosed list).
inline constexpr vrn::AzForm kLeadWords(" amma ");
// Words whose code string is dropped before the subject and objects are sought
// (blank-enclosed list).
inline constexpr vrn::AzForm kCodeClearWords(" lap daha ");
// Predicates that take the noun before them as their complement ("became a teacher").
inline constexpr vrn::AzForm kNounComplementPredicate1("oldu");
inline constexpr vrn::AzForm kNounComplementPredicate2("olur");
inline constexpr vrn::AzForm kNounComplementPredicate3("olacaq");
// Times of day read as "in the ..." and "at ..." (blank-enclosed lists).
inline constexpr vrn::AzForm kInTheWords(" səhər axşam ");
inline constexpr vrn::AzForm kAtTheWords(" gecə günorta gecəyarısı ");
// Days read as "on ..." (whole phrases between bars).
inline constexpr vrn::AzForm kOnThePhrases(
    "|bazar ertəsi|çərşənbə axşamı|çərşənbə|cümə axşamı|cümə|şənbə|bazar"
    "|bazar ertəsi günü|çərşənbə axşamı günü|çərşənbə günü|cümə axşamı günü|cümə günü"
    "|şənbə günü|bazar günü|həftə sonu|həftə sonunda|ad günü|ad günündə|bayram günü"
    "|istirahət günü|iş günü|");
// Beginnings of predicate forms (two of three letters, one of two) after which a
// noun read as a time adverbial stays in place; the two-letter one also keeps two
// nouns from joining with an article.
inline constexpr vrn::AzForm kPredicateBeginning1("get");
inline constexpr vrn::AzForm kPredicateBeginning2("gəl");
inline constexpr vrn::AzForm kPredicateBeginningShort("ol");
// The role labels the synthesis writes for the predicate and the modal word.
inline constexpr vrn::AzForm kPredicateRoleLabel("xəbər");
inline constexpr vrn::AzForm kModalRoleLabel("modal söz 00");
// Units after a number that make a phrase of time or measure (blank-enclosed list).
inline constexpr vrn::AzForm kNumberPhraseUnits(" il ay gün saat dəqiqə həftə dəfə manat kilo metr ");
// Predicate forms whose "[4H]" slot is not filled with the complement
// (blank-enclosed list), and the one whose "[5H]" slot takes the case adverbials.
inline constexpr vrn::AzForm kSlot4HExceptions(" var yox ");
inline constexpr vrn::AzForm kSlot5HPredicateForm("qorxur");

}  // namespace azen::words
