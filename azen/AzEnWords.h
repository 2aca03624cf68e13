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

}  // namespace azen::words
