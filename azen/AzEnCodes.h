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

// ---- Codes the clause analysis names (its word analysis and lexical passes) ----
inline constexpr std::string_view kCode001 = "001";           // person code appended by the possessor rule
inline constexpr std::string_view kCode004 = "004";           // the same digits as kAttributeClass / kPlural
inline constexpr std::string_view kCode015 = "015";           // emphasis appended after "070"
inline constexpr std::string_view kCode025 = "025";
inline constexpr std::string_view kCode035 = "035";
inline constexpr std::string_view kCode071 = "071";
inline constexpr std::string_view kOrdinal = "072";           // ordinal suffix of a number
inline constexpr std::string_view kCode075 = "075";
inline constexpr std::string_view kCode087 = "087";           // dropped from a multi-word entry's codes
inline constexpr std::string_view kCode092 = "092";
inline constexpr std::string_view kManner205 = "205";         // adverb of manner
inline constexpr std::string_view kFolded305 = "305";
inline constexpr std::string_view kFolded405 = "405";
inline constexpr std::string_view kFolded505 = "505";
inline constexpr std::string_view kCompelled036003 = "036003";  // "025" of the obligation verb becomes this
inline constexpr std::string_view kObligationVerb = "001025";
inline constexpr std::string_view kReduplicationSuffixes = "003-001003";
inline constexpr std::string_view kNoun054 = "002054";
inline constexpr std::string_view kLocativePronoun = "003032";
inline constexpr std::string_view kGenitivePronoun = "003080";
inline constexpr std::string_view kAgePredicate = "001035";
inline constexpr std::string_view kPossessive087Then005 = "053087005";
inline constexpr std::string_view kPossessive005 = "053005";
inline constexpr std::string_view kPossessive087 = "053087";
inline constexpr std::string_view kGenitiveThen003 = "080003";
inline constexpr std::string_view kPossessiveThen003 = "053003";
inline constexpr std::string_view kVerb001095 = "001095";
// Flag strings: digit 2 of the flags marks a name; the number of digits kept.
inline constexpr std::string_view kNameTokenFlags = "1000000000";
inline constexpr std::string_view kNameFlagged = "1";
inline constexpr std::size_t kFlags2Length = 5;

// ---- Codes of the possessor pattern, the code rewrites and clean-up after it, the
// number plurals, verb forms, translation choice, noun phrases and case slots ----
inline constexpr std::string_view kCode002004 = "002004";      // a plural noun
inline constexpr std::string_view kCode003004 = "003004";
inline constexpr std::string_view kCode004032 = "004032";
inline constexpr std::string_view kCode006032 = "006032";
inline constexpr std::string_view kCode004032004 = "004032004";
inline constexpr std::string_view kCode001080 = "001080";
inline constexpr std::string_view kCode032004 = "032004";
inline constexpr std::string_view kCode101 = "101";           // a modal word
inline constexpr std::string_view kCode953 = "953";
inline constexpr std::string_view kCode970 = "970";
inline constexpr std::string_view kCode073 = "073";           // question particle
inline constexpr std::string_view kCode008 = "008";
inline constexpr std::string_view kCode022 = "022";
inline constexpr std::string_view kCode024 = "024";
inline constexpr std::string_view kCode026 = "026";
inline constexpr std::string_view kCode605 = "605";
inline constexpr std::string_view kAdverbClasses = " 005 105 205 305 405 505 ";
// The start of a code string the possessor pattern reads as a finite form of "be".
inline constexpr std::string_view kVarCodeStart = "var";
// Possessor codes the possessor pattern writes, and what it inserts them after.
inline constexpr std::string_view kNoun002004044 = "002004044";
inline constexpr std::string_view kNoun002044 = "002044";
inline constexpr std::string_view kVerbNoun036044 = "001036044";
inline constexpr std::string_view kNoun002004098 = "002004098";
inline constexpr std::string_view kNoun002098 = "002098";
inline constexpr std::string_view kVerbNoun036098 = "001036098";
// Last codes that count as a case in the possessor pattern (a blank-bounded list with
// a doubled blank at its start).
inline constexpr std::string_view kPossessorCaseCodes = "  074 003 005 079 ";

// A row of code rewrites: `from` becomes `to` (the whole string, a start or a part,
// as the pass says).
struct CodeRow {
  std::string_view from, to;
};

// Rewrites after the possessor pattern.
inline constexpr std::string_view kReduplicated001003 = "001003-001003";
inline constexpr std::string_view kReduplicatedVerb = "001812";
inline constexpr CodeRow kNoun095Start = {"002095", "001095"};
inline constexpr CodeRow kWholeNounRewrites[] = {{"002073", "002086074"}, {"002086053", "002086074"}};
inline constexpr std::string_view kVerb036080 = "001036080";
inline constexpr std::string_view kVerb037008 = "001037008";
inline constexpr CodeRow kLastVerbRewrites[] = {
    {"001036003092", "001037099092"}, {"001036075", "001037075"}, {"001036003", "001037003"},
    {"001036003094", "001037094"},    {"001036003004", "001037003004"}};
inline constexpr CodeRow kDoublePossessive = {"053053", "053074"};
inline constexpr std::string_view kHowManyVerbStart = "001070";
inline constexpr std::string_view kHowManyPersonCodes = "001 004 070 086 092 098";
inline constexpr CodeRow kVerbStartRewrites[] = {
    {"001075", "001099086"}, {"001003092", "001099092"}, {"001003", "001099"},
    {"001007", "001099001"}, {"001094", "001099094"},   {"001003004", "001099004"},
    {"001099086053", "001099073"}};
inline constexpr CodeRow kCode036071 = {"036071", "037071"};
inline constexpr std::string_view kVerb036071Start = "001036071";
inline constexpr std::string_view kVerb057036071Start = "001057036071";
inline constexpr CodeRow kVerb022005 = {"001022005", "001023005"};
inline constexpr CodeRow kVerb036075 = {"001036075", "001037027001"};
inline constexpr CodeRow kCode036Rewrites[] = {
    {"036001079", "036079"}, {"036137", "037027"}, {"036021080", "037083004"},
    {"036012", "037012"},    {"036022", "037022"}, {"036024", "037024"},
    {"036036", "037036"},    {"036136", "037136"}};
inline constexpr std::string_view kVerb099001 = "001099001";
inline constexpr std::string_view kVerb009Codes = " 001009 001099001 001009004 ";
inline constexpr CodeRow kVerb092 = {"001092", "001070087"};
inline constexpr CodeRow kNoun037 = {"002037", "002086003"};
inline constexpr CodeRow kVerb015 = {"001015", "001036053"};
inline constexpr CodeRow kNoun061 = {"002061", "001037061"};
inline constexpr std::string_view kSomeoneVerbCodes = " 001022 001037022 ";

// Code clean-up before the context homonyms.
inline constexpr CodeRow kCleanupWhole1[] = {{"002008053", "002053074"}};
inline constexpr CodeRow kCleanupWhole2[] = {
    {"001080", "001008"}, {"002087080", "002080"}, {"002004087080", "002004080"}};
inline constexpr CodeRow kCleanupStarts[] = {{"001036061", "001037061"}, {"001036021", "001037021"}};
inline constexpr CodeRow kCleanupBeforeNoun[] = {
    {"001026", "001024"}, {"001057026", "001057024"}, {"001025", "001024"}, {"001057025", "001057024"}};
inline constexpr CodeRow kCleanupWhole3[] = {{"001022053", "001022074"}, {"001022004053", "001022004074"}};
inline constexpr std::string_view kLone087 = "087080";
inline constexpr std::string_view kBeEnglishList = " be be* ";
inline constexpr std::string_view kAnyCodes = "***";         // key part for any previous codes
inline constexpr std::string_view kLookBackLCodes =
    " 001021 001022 001024 001025 001057025 001026 001061 001083 001089 001095 001096 001097 "
    "001057061 004 011 002079 ";

// Number plurals and the ability verb.
inline constexpr std::string_view kCode002003 = "002003";
inline constexpr std::string_view kAbilityConverbs = " 001003 001057003 ";
inline constexpr CodeRow k053087Rewrites[] = {
    {"053087005", "053005"}, {"053087079", "053079"}, {"053087003", "053003"}};
inline constexpr CodeRow k053087Left = {"053087", "080"};

// Verb-form kinds.
inline constexpr std::string_view kVerbPairFirst = "001912";
inline constexpr std::string_view kVerbPairSecond = "001037961";
inline constexpr std::string_view kThirdPersonBaseCode = "001011";
inline constexpr std::string_view kPlaceholderWord = "&&&&&&";

// Noun-phrase assembly.
inline constexpr std::string_view kCode006005 = "006005";
inline constexpr std::string_view kNumberOrdinal = "006072";
inline constexpr std::string_view kCode006003 = "006003";
inline constexpr std::string_view kVerb022 = "001022";
inline constexpr std::string_view kCode103 = "103";
inline constexpr CodeRow kCode025026 = {"025026", "026"};
inline constexpr std::string_view kAttributeBeforePossessedPatterns[] = {
    "002080 002 002004053005 006053", "002004080 002 002004053005 006053"};
inline constexpr std::string_view kPossessedStart = "002053";
inline constexpr std::string_view kGenitiveAttribute = "004i";   // a genitive attribute in a chain
inline constexpr std::string_view kNoun002080 = "002080";
inline constexpr std::string_view kGenitiveChainPatterns[] = {
    "002080 002 002053080 001096", "002080 002004 002053080 001096"};
inline constexpr std::string_view kPossessedBeginnings[] = {
    "002086", "002004086", "002044", "002004044", "002053", "002004053", "002098", "002004098"};
inline constexpr std::string_view kParticiples136[] = {"001136053", "001057136053"};
inline constexpr CodeRow kCode053086 = {"053086", "086"};
inline constexpr std::string_view kGenitiveCountPatterns[] = {"002080 002 002", "002080 002004 002"};
inline constexpr std::string_view kPresentParticiples = " 001022 001037022 001057022 001057037022 ";
inline constexpr std::string_view kPastParticiples = " 001061 001037061 001057061 001057037061 ";
inline constexpr std::string_view kCode002053004 = "002004053";

// Coordinated verbs, the verb-form pass and the case slots.
inline constexpr std::string_view kNounBeforePresent[] = {"002080 002 011", "002004080 002 011"};
inline constexpr std::string_view kExclaimedVerbs = " 001036087 001036 ";
inline constexpr std::string_view kClosingVerbCodes = " 001009 001009004 001099001 001086  ";
inline constexpr std::string_view kVerb057009 = "001057009";
inline constexpr std::string_view kVerb057209 = "001057209";
inline constexpr std::string_view kAuxiliaryTailDropped[] = {"075", "086", "087", "098", "092",
                                                            "001", "004", "037", "057"};
inline constexpr std::string_view kCode112 = "112";
inline constexpr std::string_view kLastStarVerbNoun = "001036";
inline constexpr std::string_view kVerb037Imperative = "001037";
inline constexpr std::string_view kAttachedAdverbs = " 005 205 405 505 ";
inline constexpr std::string_view kAdverb105 = "105";
inline constexpr std::string_view kCode057024 = "057024";

}  // namespace azen::codes
