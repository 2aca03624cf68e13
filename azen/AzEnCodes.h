// The grammatical codes that the code of the Azerbaijani to English engine names
// itself. Every other code comes with the data (dictionary field 3, suffix table
// field 1, the keys of the predicate and verb-form tables).
//
// A code string is a run of three-digit codes written together: the stem class
// first, then one code per suffix in the order of the suffixes ("001011": a verb
// with the present ending). Tests on code strings are plain text tests unless a
// routine says otherwise, so a pattern may straddle two codes.
//
// Add a code here, once, before a pass tests it; passes never spell code literals.
#pragma once

#include <cstddef>
#include <string_view>

namespace azen::codes {

// Stem classes (the first three digits).
inline constexpr std::string_view kVerbClass = "001";
inline constexpr std::string_view kNounClass = "002";         // nouns and unknown words
inline constexpr std::string_view kPronounClass = "003";
inline constexpr std::string_view kAttributeClass = "004";    // determiners, attributes
inline constexpr std::string_view kAdverbClass = "005";
inline constexpr std::string_view kNumberClass = "006";
inline constexpr std::string_view kFoldedDateOrTime = "105";  // a date or time folded into one word
inline constexpr std::string_view kClass011 = "011";          // the class the clause split tests
inline constexpr std::string_view kInsertedAnd = "013";       // the conjunction the driver inserts

// Suffix codes with a meaning the code relies on.
inline constexpr std::string_view kGenitive = "080";
inline constexpr std::string_view kCase003 = "003";
inline constexpr std::string_view kPlural = "004";            // a "004" in the tail means plural
inline constexpr std::string_view kCase074 = "074";
inline constexpr std::string_view kCase079 = "079";
inline constexpr std::string_view kCase005 = "005";
inline constexpr std::string_view kCase079058 = "079058";   // counts as a noun mark
inline constexpr std::string_view kPresent = "011";
inline constexpr std::string_view kClauseClosing = "012";     // a verb form that closes a clause
inline constexpr std::string_view kClauseClosingMarked = "912";
inline constexpr std::string_view kPredicateForm = "032";
inline constexpr std::string_view kCode036 = "036";
inline constexpr std::string_view kCode037 = "037";
inline constexpr std::string_view kCode053 = "053";           // possessed noun
inline constexpr std::string_view kCode057 = "057";
inline constexpr std::string_view kCode061 = "061";
inline constexpr std::string_view kCode064 = "064";
inline constexpr std::string_view kCode065 = "065";
inline constexpr std::string_view kCode070 = "070";
inline constexpr std::string_view kIgnored044 = "044";        // codes the pair rules ignore
inline constexpr std::string_view kIgnored098 = "098";
inline constexpr std::string_view kIgnored086 = "086";

// Whole code strings.
inline constexpr std::string_view kPlainPresentVerb = "001011";   // the plain finite verb
inline constexpr std::string_view kNounPredicate = "002032";
inline constexpr std::string_view kVerbWith061 = "001061";
inline constexpr std::string_view kVerbWith008 = "001008";
inline constexpr std::string_view kVerb036079032 = "001036079032";
// Starts of code strings that WordClass treats as nominal.
inline constexpr std::string_view kVerbNoun036 = "001036";
inline constexpr std::string_view kVerbNoun136 = "001136";
inline constexpr std::string_view kVerbNoun096 = "001096";

// Results of the analysis that are not codes of the data.
inline constexpr std::string_view kNoParse = "***";      // the suffix part has no parse
inline constexpr std::string_view kUnknownClass = "[?]";  // a stem class that stops the word analysis

// Flag strings the analysis gives words it did not find in a dictionary.
inline constexpr std::string_view kUnknownWordFlags = "1000000000";
inline constexpr std::string_view kUnknownWordFlags2 = "00000";
inline constexpr std::string_view kNumberFlags = "0000000000";
// Dictionary flag digit (1-based) that forbids suffixes on the stem.
inline constexpr int kNoSuffixFlagDigit = 7;
// A flag string of this length came from a dictionary (field 4 plus the "1" appended).
inline constexpr std::size_t kFoundFlagsLength = 11;
inline constexpr std::size_t kFlagsLength = 10;

// Suffix class marks (suffix table field 2).
inline constexpr std::string_view kSuffixOfVerbs = "f";
inline constexpr std::string_view kSuffixOfOthers = "i";

// The pairs of a case code and its slot number, as the clause analysis and the
// synthesis set them.
inline constexpr std::string_view kAnalysisSuffixCodeNumbers =
    "080|2 003|3 074|4 036|4 079|5 005|6";
inline constexpr std::string_view kSynthesisSuffixCodeNumbers = "080|2 003|3 074|4 036|4 005|6";

// ---- word-combination rules ----
// Codes and code lists that the word-combination rules test or write.
inline constexpr std::string_view kCode015 = "015";
inline constexpr std::string_view kCode022 = "022";
inline constexpr std::string_view kCode058 = "058";
inline constexpr std::string_view kCode083 = "083";
inline constexpr std::string_view kCode087 = "087";
inline constexpr std::string_view kCode089 = "089";
inline constexpr std::string_view kCode095 = "095";
inline constexpr std::string_view kCode096 = "096";
inline constexpr std::string_view kCode097 = "097";
inline constexpr std::string_view kCode136 = "136";
inline constexpr std::string_view kCode196 = "196";
inline constexpr std::string_view kCode953 = "953";
inline constexpr std::string_view kCode965 = "965";        // a noun that took the "965" postposition
inline constexpr std::string_view kPredicateClassVar = "var";  // a predicate stem written as a word
inline constexpr std::string_view kCodeAAA = "AAA";        // a word the next noun absorbs whole
// Whole code strings the rules test.
inline constexpr std::string_view kGenitiveNoun = "002080";     // also written to a genitive name
inline constexpr std::string_view kGenitivePronoun = "003080";
inline constexpr std::string_view kGenitivePronounPlural = "003004080";
inline constexpr std::string_view kGenitiveNounPlural = "002004080";
inline constexpr std::string_view kPluralNoun = "002004";
inline constexpr std::string_view kVerbGenitive = "001080";
inline constexpr std::string_view kPluralPronoun = "003004";
inline constexpr std::string_view kNoun086 = "002086";
inline constexpr std::string_view kNoun058 = "002058";
inline constexpr std::string_view kNounWith079 = "002079";      // written by the between rule
inline constexpr std::string_view kPluralAttributeMarked = "004i";
inline constexpr std::string_view kNoun053 = "002053";
inline constexpr std::string_view kNoun044 = "002044";
inline constexpr std::string_view kNounPair002054 = "002 002054";
inline constexpr std::string_view kAdverb065 = "005065";
// Code lists, blank-separated with a blank at each end.
inline constexpr std::string_view kCase064065List = " 064 065 ";
inline constexpr std::string_view kPossessorSuffixList = " 004 086 087 044 098 ";
inline constexpr std::string_view kPersonCodes[] = {"095", "083", "096", "097", "089", "196"};
inline constexpr std::string_view kVerbFormTailCodes[] = {"011", "012", "a11", "b11", "c11", "d11"};
inline constexpr std::string_view kStrippedEqualPairs = " 002004 002 002004 ";
inline constexpr std::string_view kSubjectPronounCodes =
    " 001095 001083 001096 001097 001089 001021053 ";
inline constexpr std::string_view kFiniteVerbCodes =
    " 001011 001a11 001b11 001c11 001d11 001057011 001057a11 001057b11 001057c11 001057d11 ";
// Code strings of the "001" class that stand for pronouns (some twice, one gap).
inline constexpr std::string_view kPronounCodeList =
    " 001021 001037021053 001037021 001022 001024 001025 001057022 001057024 001057025 "
    "001057026 001026  001061 001083 001089 001095 001096 001097 001057061 001021053 001022 "
    "001024 001025 001026 001026004053 001026044 001026053 001026083 001026086 001026098 "
    "001037022 001037024 001037025 001037026 001037026053 001037027 001037061 001037083 "
    "001037095 001037096 001037097 001057025 001057026 001057061 001061 001063025 001083 "
    "001089 001095 001096 001097 001196 001057037061 ";
// First codes that keep a word out of the predicate pattern's first-code tokens.
inline constexpr std::string_view kNoFirstCodeTokenList = " 001 105 205 305 005 405 505 013 ";
// Last codes of the predicate pattern's case-form token.
inline constexpr std::string_view kCaseFormLastCodes =
    " 074 080 003 079 005 053 058 044 086 098 064 065 ";
// ---- end of the word-combination block ----


// ---- later pair rules, case slots and the passes after the pass loop ----
// Whole code strings the rules write: a be-clause slot (a time slot is
// kFoldedDateOrTime).
inline constexpr std::string_view kBeClauseSlot = "305";
// Codes and whole code strings they test.
inline constexpr std::string_view kCode001 = "001";           // as a last code
inline constexpr std::string_view kCode071 = "071";
inline constexpr std::string_view kCodeB11 = "b11";
inline constexpr std::string_view kNumberWith053 = "006053";
inline constexpr std::string_view kPlural005 = "004005";
inline constexpr std::string_view kPlural053 = "004053";
inline constexpr std::string_view kVerb912 = "001912";
inline constexpr std::string_view kVerb961 = "001961";
inline constexpr std::string_view kVerb012 = "001012";
inline constexpr std::string_view kVerb003 = "001003";
inline constexpr std::string_view kVerbNoun036003 = "001036003";
inline constexpr std::string_view kAttributePredicate = "004032";
inline constexpr std::string_view kClass101 = "101";
inline constexpr std::string_view kNoun079 = "002079";
inline constexpr std::string_view kNoun005 = "002005";
inline constexpr std::string_view kNoun003 = "002003";
inline constexpr std::string_view kAblativeVerbBeforeTime = "001005 105";  // verb ablative + time
inline constexpr std::string_view kObjectPronoun = "003074";
inline constexpr std::string_view kObjectPronounPlural = "003004074";
// The stem-code mark the analysis leaves on a word whose complement is the word before.
inline constexpr std::string_view kStemMarkAH = "AH";
// A word's ClauseMarks entry that makes it a verb noun.
inline constexpr std::string_view kMarkF = "f";
// Code lists, blank-separated with a blank at each end.
inline constexpr std::string_view kPossessiveLast4 = " 053 086 044 098 ";
inline constexpr std::string_view kPossessiveLast4b = " 086 044 098 087 ";
inline constexpr std::string_view kPossessiveLast4c = " 086 087 044 098 ";
inline constexpr std::string_view kLaterVerbLastCodes = " 075 092 001 094 004 086 087 ";
inline constexpr std::string_view kCode065Strings = " 002065 004065 003065 ";
inline constexpr std::string_view kCodes004005 = " 004 005 ";
inline constexpr std::string_view kBeSubjectCodes = " 002 003 ";
inline constexpr std::string_view kBeComplementCodes = " 002 004 002079 002005 002003 ";
inline constexpr std::string_view kOpeningBeCodes = " 002080 003080 ";
inline constexpr std::string_view kPersonVerbSubjects = " 002 002004 003 003004 ";
inline constexpr std::string_view kPersonVerbTails = " 095003 096003 097003 089003 196003 ";
inline constexpr std::string_view kComparativeCodes =
    " 004032 004032004 004075 004092 004001 ";
inline constexpr std::string_view kFunctionWordRetryClasses =
    " 006 004 005 105 205 305 405 505 002 ";
// Pronoun forms whose English carries a template for the word before them, and
// the code strings allowed before them.
inline constexpr std::string_view kTemplateAfterPronoun = " 003 ";
inline constexpr std::string_view kTemplateAfterNominal = " 003 002 002004 ";
inline constexpr std::string_view kPronounForm095 = " 001095005 ";
inline constexpr std::string_view kPronounForm083 = " 001083005 ";
inline constexpr std::string_view kPronounForms096083 = " 001096005 001083005 ";
inline constexpr std::string_view kPronounForm097 = " 001097005 ";
inline constexpr std::string_view kPronounForm089 = " 001089005 ";
inline constexpr std::string_view kPronounForm196 = " 001196005 ";
// ---- end of the later-rules block ----

}  // namespace azen::codes
