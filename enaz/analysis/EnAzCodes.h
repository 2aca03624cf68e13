// Grammatical codes of the English to Azerbaijani engine that the code itself tests,
// named once. A code is a digit string whose first three digits give the word class;
// longer prefixes name subclasses. Everything else about codes comes with the data.
#pragma once

#include <string_view>

namespace enaz::codes {

inline constexpr std::string_view kVerb = "001";
inline constexpr std::string_view kFiniteVerb = "001000";
inline constexpr std::string_view kPastForm = "001000010";   // a finite past, "-ed"
inline constexpr std::string_view kParticiple = "001000086"; // a participle in "-ed"
inline constexpr std::string_view kAuxiliary = "001500";
inline constexpr std::string_view kNoun = "002";
inline constexpr std::string_view kNounDefault = "002000";
inline constexpr std::string_view kNounVariant = "002101";   // read as a plain noun
inline constexpr std::string_view kPronounHead = "003";
inline constexpr std::string_view kPronounStop = "003361";
inline constexpr std::string_view kAdjective = "004";
inline constexpr std::string_view kAdjectiveDefault = "004000";
inline constexpr std::string_view kAdjectiveVariant = "004101"; // read as a plain adjective
inline constexpr std::string_view kAdverb = "005";
inline constexpr std::string_view kPreposition = "007";
inline constexpr std::string_view kConjunction = "008";
inline constexpr std::string_view kParticle = "009";
inline constexpr std::string_view kAdjectiveLike = "011";

// The suffix code of a plural noun.
inline constexpr std::string_view kPluralSuffix = "083";

// Homonymy types the code knows by number: 0 settled, and the two "-ed" forms.
inline constexpr int kSettled = 0;
inline constexpr int kPastFormType = 201;
inline constexpr int kParticipleType = 203;

inline bool isEdFormType(int omTip) { return omTip == kPastFormType || omTip == kParticipleType; }

}  // namespace enaz::codes
