// The grammatical codes, tags, categories and homonym types that the code of the
// English to Azerbaijani analysis names itself. Every other code comes with the data.
//
// A code is a digit string: its first three digits give the word class, the next
// three a subclass, an optional last three the English suffix.
#pragma once

#include "tables/unEnAzTools.h"

#include <string_view>

namespace enaz::codes {

// Word classes (three-digit prefixes).
inline constexpr std::string_view kVerbClass = "001";
inline constexpr std::string_view kNounClass = "002";
inline constexpr std::string_view kAdverbClass = "005";
inline constexpr std::string_view kPrepositionClass = "007";

// Whole codes.
inline constexpr std::string_view kNotFound = "000";            // no dictionary knows the word
inline constexpr std::string_view kVerb = "001000";             // finite or bare verb
inline constexpr std::string_view kPastParticiple = "001000010";
inline constexpr std::string_view kIngForm = "001000086";
inline constexpr std::string_view kBareInfinitive = "001901";   // infinitive without "to"
inline constexpr std::string_view kParticipleAfterBeing = "001923";
inline constexpr std::string_view kParticipleAfterHaving = "001924";
inline constexpr std::string_view kParticipleAfterHavingBeen = "001925";
inline constexpr std::string_view kNoun = "002000";             // noun, proper name, address
inline constexpr std::string_view kNounSubclass101 = "002101";  // read as kNoun
inline constexpr std::string_view kBetweenVerbs = "003201";     // may stand between two verbs
inline constexpr std::string_view kAdjective = "004000";
inline constexpr std::string_view kAdjectiveSubclass101 = "004101";  // read as kAdjective
inline constexpr std::string_view kDateOrTime = "005001";
inline constexpr std::string_view kNumber = "006000";           // numbers and percentages

// Suffix codes.
inline constexpr std::string_view kSuffixThirdPerson = "083";   // -s of a verb

// Tags of a reading.
inline constexpr std::string_view kTagUnknownWord = "bzy";  // not from a dictionary entry
inline constexpr std::string_view kTagBareVerbBlocked = "ftb";
inline constexpr std::string_view kTagIrregularPast = "kec";
inline constexpr std::string_view kTagPrefix = "prf";
inline constexpr std::string_view kTagPrefix1 = "pr1";

// Category tokens of a reading.
inline constexpr std::string_view kCatDate = "dat";
inline constexpr std::string_view kCatTime = "vxt";
inline constexpr std::string_view kCatNumber = "srq";
inline constexpr std::string_view kCatAddress = "emf";  // web or e-mail address, file path
inline constexpr std::string_view kCatIzm = "izm";
inline constexpr std::string_view kCatPerson = "ins";
inline constexpr std::string_view kCatName = "ads";
inline constexpr std::string_view kCatAbbreviation = "abr";
inline constexpr std::string_view kCatYear = "zil";
inline constexpr std::string_view kCatQuotation = "adx";
inline constexpr std::string_view kCatTitle = "tit";
inline constexpr std::string_view kCatMur = "mur";
inline constexpr std::string_view kCatTsk = "tsk";
inline constexpr std::string_view kCatAdc = "adc";

// Homonym types the analysis gives or tests by number.
inline constexpr int kTypeAdverbRetry = 81;   // may be read as an adverb ("005")
inline constexpr int kTypePastParticiple = 201;
inline constexpr int kTypeIngForm = 203;

inline bool isNotFound(std::string_view code) { return code == kNotFound; }
inline bool isVerb(std::string_view code) { return KodBashlayir(code, kVerbClass); }
inline bool isProperName(std::string_view code) { return KodBashlayir(code, kNoun); }

}  // namespace enaz::codes
