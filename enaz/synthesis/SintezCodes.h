// The grammatical codes, tags and clause types that the synthesis stages name in
// their own code, beside those of the analysis and the suffix synthesis (one
// namespace: each code has one name). Every other code comes with the data.
#pragma once

#include "enaz/synthesis/SuffixCodes.h"

#include <string_view>

namespace enaz::codes {

// What the meanings table's kPluralAndPossession becomes on the way in.
inline constexpr std::string_view kOwnPairExpanded = "010016 010013";

// The converbs of a clause of time and the participle of a cause, whose "be" stands on
// "ol" ("yorğun olanda", "xəstə olduğu üçün").
inline constexpr std::string_view kConverbsOfTime[] = {"031010", "031011", "031012", "031013", "031014",
                                                       "031016", "031017", "031019", "031020", "031021"};

// Conditions of meanings that the order of meanings knows.
inline constexpr std::string_view kTransitive = "vt";
inline constexpr std::string_view kIntransitive = "vi";

// Tags of readings.
inline constexpr std::string_view kTagPredicate = "xeb";

// Clause types.
inline constexpr std::string_view kClauseMain = "ctneq";
inline constexpr std::string_view kClauseAppositive = "ctapp";
inline constexpr std::string_view kClauseParenthetical = "cttyn";
inline constexpr std::string_view kClauseMap = "ctmap";
inline constexpr std::string_view kClauseMat = "ctmat";
// An indirect question, the object of a verb of knowing or asking before it.
inline constexpr std::string_view kClauseObject = "ctsql";
inline constexpr std::string_view kClauseFsi = "ctfsi";
inline constexpr std::string_view kClauseSzo = "ctszo";
inline constexpr std::string_view kClauseZam = "ctzam";

// Kinds of readings (Nov).
inline constexpr int kWordReading = 0;
inline constexpr int kCombinationReading = 1;
inline constexpr int kFixedExpressionReading = 2;

// Articles of a reading (Artikl).
inline constexpr int kIndefiniteArticle = 1;
inline constexpr int kDefiniteArticle = 2;

// Combination kind of an "of" combination.
inline constexpr int kOfCombination = 7;

// Phrase-tree rows.
inline constexpr int kRowLeaf = 0;
inline constexpr int kRowVerbGroup = 70;
inline constexpr int kRowClause = 100;
inline constexpr int kRowPrepositional = 60;
inline constexpr int kRowNounPhrase = 50;

// The preposition of the instrument and companion ("ilə").
inline constexpr std::string_view kWith = "with";
// The preposition of the whole a part is taken of ("two of them").
inline constexpr std::string_view kOf = "of";

// Adverbs of place, of how often and of how much that stand after a definite object in
// Azerbaijani as they do in English ("açarlarımı evdə qoydum", "eynəyimi heç yerdə tapa
// bilmirəm", "kitabı iki dəfə oxudum", "onu çox bəyənirəm"); adverbs of time keep their
// place before it.
inline constexpr std::string_view kAdverbsAfterObject[] = {
    "anywhere", "everywhere", "somewhere", "nowhere", "home",     "at home",   "outside",
    "inside",   "upstairs",   "downstairs", "abroad", "twice",    "again",     "very much",
    "so much",  "a lot",      "too much"};

// The postposition "üçün" after an object that a verb governs as a case ("ailəm üçün
// darıxıram"): its object keeps the place of a definite one.
inline constexpr std::string_view kSeparateWordFor = "070003";

}  // namespace enaz::codes
