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
inline constexpr std::string_view kPronounClass = "003";
inline constexpr std::string_view kAdjectiveClass = "004";
inline constexpr std::string_view kAdverbClass = "005";
inline constexpr std::string_view kNumeralClass = "006";
inline constexpr std::string_view kPrepositionClass = "007";
inline constexpr std::string_view kConjunctionClass = "008";
inline constexpr std::string_view kParticleClass = "009";
inline constexpr std::string_view kAdjectiveLikeClass = "011";  // placed with the adjectives

// Whole codes.
inline constexpr std::string_view kNotFound = "000";            // no dictionary knows the word
inline constexpr std::string_view kVerb = "001000";             // finite or bare verb
// A verb whose English ending a suffix row reads as "006": the bare verb class again.
inline constexpr std::string_view kVerbWith006 = "001006";
// The subclass a three-digit class code is padded with.
inline constexpr std::string_view kNoSubclass = "000";
inline constexpr std::string_view kPastParticiple = "001000010";
inline constexpr std::string_view kIngForm = "001000086";
inline constexpr std::string_view kAuxiliary = "001500";        // be, have, do as helpers
inline constexpr std::string_view kBareInfinitive = "001901";   // infinitive without "to"
inline constexpr std::string_view kParticiple1 = "001921";       // present participle
inline constexpr std::string_view kParticiple2 = "001922";       // past participle, irregular too
inline constexpr std::string_view kParticipleAfterBeing = "001923";
inline constexpr std::string_view kParticipleAfterHaving = "001924";
inline constexpr std::string_view kParticipleAfterHavingBeen = "001925";
inline constexpr std::string_view kNoun = "002000";             // noun, proper name, address
inline constexpr std::string_view kNounSubclass101 = "002101";  // read as kNoun
inline constexpr std::string_view kMeasuredNoun = "002001";     // a measure and its noun (bir stəkan su)
inline constexpr std::string_view kPossessiveDeterminer = "003100";  // my, your, his ...
inline constexpr std::string_view kObjectPronoun = "003101";        // me, him, us ...
inline constexpr std::string_view kBetweenVerbs = "003201";     // may stand between two verbs
inline constexpr std::string_view kPronounStop = "003361";      // ends rule collections (flag 8)
inline constexpr std::string_view kAdjective = "004000";
inline constexpr std::string_view kAdjectiveSubclass101 = "004101";  // read as kAdjective
inline constexpr std::string_view kDateOrTime = "005001";
inline constexpr std::string_view kNumber = "006000";           // numbers and percentages

// Codes the syntax stage tests.
inline constexpr std::string_view kNumberClass = "006";
inline constexpr std::string_view kPredicateWithoutVerb = "001120";   // may stand as predicate
inline constexpr std::string_view kToInfinitive = "001910";
inline constexpr std::string_view kNonFiniteVerbForms = "00192";      // participles after helpers
inline constexpr std::string_view kPlainPronoun = "003000";
inline constexpr std::string_view kAdverbBeforeVerb = "005021";
inline constexpr std::string_view kPlainAdverb = "005000";
inline constexpr std::string_view kAmbiguousAdjective = "004201";  // blocks joins of type 1

// Suffix codes.
// The ending -s: a verb's third person, a noun's plural.
inline constexpr std::string_view kSuffixThirdPerson = "083";
// The ending -ing of a verb.
inline constexpr std::string_view kSuffixIng = "086";

// Tags of a reading.
inline constexpr std::string_view kTagUnknownWord = "bzy";  // not from a dictionary entry
inline constexpr std::string_view kTagBareVerbBlocked = "ftb";
// Ours: a past form of be that "being" followed before a participle (was being cleaned).
inline constexpr std::string_view kTagBeOfPastContinuousPassive = "bdv";
// Verbs whose infinitive object takes the accusative (like, love, prefer) or the
// dative (hate, try): verbs of liking keep a generic object definite, and an -ing
// form after them is their infinitive object.
inline constexpr std::string_view kTagObjectAccusative = "tsm";
inline constexpr std::string_view kTagObjectDative = "tsd";
// Verbs whose object pronoun a bare infinitive follows (let, make: "let me go").
inline constexpr std::string_view kTagBareInfinitiveAfterObject = "fqb";
inline constexpr std::string_view kTagIrregularPast = "kec";
inline constexpr std::string_view kTagPrefix = "prf";
inline constexpr std::string_view kTagPrefix1 = "pr1";
inline constexpr std::string_view kTagPlural = "cem";
// "bir" before a noun with "a" and an adjective (kodbir row 0: yaxşı bir müəllim).
inline constexpr std::string_view kTagBir = "bir";
// An adjective of a people or place: it makes a compound with its noun (alman maşını).
inline constexpr std::string_view kTagPeopleOrPlace = "izf";
inline constexpr std::string_view kTagFek = "fek";            // reading type 8
inline constexpr std::string_view kTagFem = "fem";            // reading type 32
inline constexpr std::string_view kTagKeepsConjunction = "bhm";  // a conjunction inside the clause
inline constexpr std::string_view kTagEitherFirst = "eyt";  // the first of two verbs after "either"
inline constexpr std::string_view kTagFvn = "fvn";            // passed over by feature 2611
inline constexpr std::string_view kTagSso = "sso";
inline constexpr std::string_view kTagNegatable = "hin";      // takes part in negation
inline constexpr std::string_view kTagNegation = "ink";
inline constexpr std::string_view kTagImperativeSubject = "sxh";

// Clause types.
inline constexpr std::string_view kClauseImperative = "ctemr";
inline constexpr std::string_view kClauseCtxbh = "ctxbh";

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
// Words joined by slashes ("km/h", "his/her"): each side is translated on its own.
inline constexpr std::string_view kCatSlashSides = "sls";
inline constexpr std::string_view kCatTitle = "tit";
inline constexpr std::string_view kCatMur = "mur";
inline constexpr std::string_view kCatTsk = "tsk";
inline constexpr std::string_view kCatAdc = "adc";

// Homonym types the analysis gives or tests by number.
inline constexpr int kTypeSettled = 0;        // the reading is no longer ambiguous
inline constexpr int kTypeAdverbRetry = 81;   // may be read as an adverb ("005")
inline constexpr int kTypePastParticiple = 201;
inline constexpr int kTypeIngForm = 203;

// The two "-ed"/"-ing" types that homonym resolution re-reads as verb forms.
inline bool isVerbFormType(int type) { return type == kTypePastParticiple || type == kTypeIngForm; }

inline bool isNotFound(std::string_view code) { return code == kNotFound; }
inline bool isVerb(std::string_view code) { return KodBashlayir(code, kVerbClass); }
inline bool isProperName(std::string_view code) { return KodBashlayir(code, kNoun); }

}  // namespace enaz::codes
