// The grammatical codes of the Turkish to Azerbaijani engine (field 2 of the word and
// combination rows, TSoz::Code), named once, and the questions the steps ask of them.
// Every step compares codes only through these.
#pragma once

#include <string_view>

namespace traz {

inline constexpr std::string_view kVerbCode = "001";
inline constexpr std::string_view kNounCode = "002";
inline constexpr std::string_view kPronounCode = "003";
inline constexpr std::string_view kAdjectiveCode = "004";
// Adverbs, and the converb rows (a#2, e#2, ya#2, ye#2).
inline constexpr std::string_view kAdverbCode = "005";
inline constexpr std::string_view kNumberCode = "006";
inline constexpr std::string_view kPostpositionCode = "007";
// A verb form that the suffix chain made finite.
inline constexpr std::string_view kFiniteVerbCode = "008";
// Conjunctions, particles and interjections.
inline constexpr std::string_view kFunctionWordCode = "009";

// Every class code a word may have.
inline constexpr std::string_view kEveryClassCode[] = {kVerbCode,      kNounCode,         kPronounCode,
                                                      kAdjectiveCode, kAdverbCode,       kNumberCode,
                                                      kPostpositionCode, kFiniteVerbCode, kFunctionWordCode};

constexpr bool isVerbCode(std::string_view code) { return code == kVerbCode; }

// A verb stem or any form built on one (the stem alternation t/d applies to verbs only).
constexpr bool isVerbClass(std::string_view code) { return code.substr(0, 3) == kVerbCode; }

// Adverbs and function words take no suffix.
constexpr bool takesNoSuffix(std::string_view code) {
  return code == kAdverbCode || code == kFunctionWordCode;
}

// Nouns, pronouns, adjectives and numbers: the words that decline.
constexpr bool isNominalCode(std::string_view code) {
  return code == kNounCode || code == kPronounCode || code == kAdjectiveCode ||
         code == kNumberCode;
}

}  // namespace traz
