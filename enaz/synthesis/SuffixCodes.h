// The grammatical codes, marks and tags that the suffix synthesis tests or writes,
// beside those the analysis names (enaz/analysis/EnAzCodes.h), named once. Suffix
// codes are six digits; the tables decide everything else about a code.
#pragma once

#include "enaz/analysis/EnAzCodes.h"
#include "tables/unEnAzTools.h"

#include <string_view>

namespace enaz::codes {

// Word classes and forms beside those the analysis names (prefixes of a reading's
// or a word's code).
inline constexpr std::string_view kGerund = "001910";
inline constexpr std::string_view kParticiple = "00192";
inline constexpr std::string_view kPossessiveMarker = "002000084";  // the "'s" word
// The pronoun "it" (o) takes "n" before the dative: "ona".
inline constexpr std::string_view kPronounIt = kPronounStop;
// A personal pronoun in the subject form (I, you, he, she, it, we, they).
inline constexpr std::string_view kSubjectPronoun = kPronounStop;
inline constexpr std::string_view kNoGenitiveLeft = "011120";  // left member that takes no genitive

// Suffix codes.
inline constexpr std::string_view kGenitive = "010003";
inline constexpr std::string_view kAccusative = "010007";
inline constexpr std::string_view kDative = "010008";
inline constexpr std::string_view kLocative = "010011";
inline constexpr std::string_view kAblative = "010012";
inline constexpr std::string_view kGenitiveRight = "010010";
inline constexpr std::string_view kThirdPersonPossession = "010013";
inline constexpr std::string_view kPluralAndPossession = "010015";  // stands for 010016 010013
inline constexpr std::string_view kPlural = "010016";
// The possessives of the persons other than the third singular (my, your, our, your,
// their): a compound noun of the possessive kind takes them on its stem.
inline constexpr std::string_view kPossession1Singular = "041001";
inline constexpr std::string_view kPossession2Singular = "041002";
inline constexpr std::string_view kPossession1Plural = "041004";
inline constexpr std::string_view kPossession2Plural = "041005";
inline constexpr std::string_view kPossession3Plural = "041006";
inline bool isPersonPossessionCode(std::string_view code) {
  return code == kPossession1Singular || code == kPossession2Singular ||
         code == kPossession1Plural || code == kPossession2Plural || code == kPossession3Plural;
}
inline constexpr std::string_view kPossessive = "010018";
inline constexpr std::string_view kPossessed = "010019";
// The separate word "bir" before a noun with "a" and an adjective ("yaxşı bir müəllim").
inline constexpr std::string_view kSeparateWordBir = "070010";
inline constexpr std::string_view kNegation = "023002";
inline constexpr std::string_view kPassive = "030001";
inline constexpr std::string_view kKeptAtSentenceEnd = "023003";
inline constexpr std::string_view kImperative = "023006";
// The polite imperative (-ın) after "please".
inline constexpr std::string_view kPoliteImperative = "023007";
inline constexpr std::string_view kPersonFromPresent = "050001";
inline constexpr std::string_view kPersonFromPast = "050002";
inline constexpr std::string_view kPassiveFmc = "062015";
// The person endings of a verb's tenses (sets 1 to 3): "0400", then the set, then the
// person digit ("040013": the past, third person singular).
inline constexpr std::string_view kPersonEndingPrefix = "040";
inline constexpr std::string_view kToPrepositionPrefix =
    "06";  // codes a preceding preposition takes

// A tense suffix code starts with one of these.
inline bool isTenseCode(std::string_view code) {
  return KodBashlayir(code, "020") || KodBashlayir(code, "021") || KodBashlayir(code, "022");
}

// Suffix-code categories (field 12 of the suffix-code table).
inline constexpr std::string_view kCategoryPredicate = "x";
inline constexpr std::string_view kCategoryGenitive = "y";
inline constexpr std::string_view kCategoryPossessive = "m";

// Suffix types (field 1 of the suffix table) that the joint rules name.
inline constexpr int kSuffixTypeGenitive = 3;
inline constexpr int kSuffixTypeNegation = 4;
inline constexpr int kSuffixTypeAccusative = 5;
inline constexpr int kSuffixTypeLocative = 6;
inline constexpr int kSuffixTypeDative = 7;
inline constexpr int kSuffixTypePassive = 8;
inline constexpr int kSuffixTypePossessive3 = 13;
inline constexpr int kSuffixTypeInfinitive = 27;  // -maq, -mək
inline constexpr int kSuffixTypeFuture = 23;
inline constexpr int kSuffixTypeDropsNext = 24;
// A person ending that opens with a vowel (-am, -ıq): after a vowel it takes "y"
// (xəstəyik, evdəyik, getməliyik).
inline constexpr int kSuffixTypePersonVowel = 21;

// Morphonological types of a stem (the morphonological-type table).
inline constexpr int kStemDropsVowel = 1;
inline constexpr int kStemKeepsConsonant = 2;
inline constexpr int kStemTakesY = 3;
inline constexpr int kStemPassiveN = 4;
// The last word of a compound noun of the possessive kind ("tibb bacısı", "yataq
// otağı"), by how its stem is found again: without -sı after a vowel (bacı), without
// the vowel after a consonant (gün), and so with ğ back to q (otaq) or y back to k
// (yemək). The plural and the possessives of the other persons go on that stem.
inline constexpr int kStemCompoundAfterVowel = 5;
inline constexpr int kStemCompoundAfterConsonant = 6;
inline constexpr int kStemCompoundBackToQ = 7;
inline constexpr int kStemCompoundBackToK = 8;

// Reading tags.
inline constexpr std::string_view kTagNoVowelDrop = "fgz";
inline constexpr std::string_view kTagFmc = "fmc";
inline constexpr std::string_view kTagSubject = "mub";

// Reading tags and meaning tags the steps test.
inline constexpr std::string_view kTagPresent = "fiz";    // present tense
inline constexpr std::string_view kTagPast = "fkz";       // past tense
inline constexpr std::string_view kTagBePresent = "be1";  // "be", present
inline constexpr std::string_view kTagBePast = "be2";     // "be", past
inline constexpr std::string_view kTagBe = "be";          // any form of "be" (followed by a digit)
inline constexpr std::string_view kTagPluralIcm = "icm";
inline constexpr std::string_view kTagF2t = "f2t";
// A word that is an indefinite object by itself and takes no accusative ("what": nə aldın).
inline constexpr std::string_view kTagIndefiniteObject = "nac";
inline constexpr std::string_view kTagF22 = "f22";
inline constexpr std::string_view kTagFxt = "fxt";
inline constexpr std::string_view kTagFx2 = "fx2";
// A meaning that is negative in itself ("yoxdur" of "do not have"): it takes no
// negation suffix.
inline constexpr std::string_view kTagFxn = "fxn";
inline constexpr std::string_view kTagFx3 = "fx3";
inline constexpr std::string_view kTagFol = "fol";
inline constexpr std::string_view kTagFq1 = "fq1";
inline constexpr std::string_view kTagFq2 = "fq2";
inline constexpr std::string_view kTagFq3 = "fq3";
inline constexpr std::string_view kTagFq4 = "fq4";
inline constexpr std::string_view kTagKeepsPlural =
    "lar";  // a numeral meaning that keeps the plural
inline constexpr std::string_view kTagNoPossessive = "mns";
// Category tokens of a reading.
inline constexpr std::string_view kCatAdk = "adk";
inline constexpr std::string_view kCatDil = "dil";
inline constexpr std::string_view kCatQrs = "qrs";
// Food and drink: a bare one is a generic object ("çörək yeyirəm").
inline constexpr std::string_view kCatFood = "qid";

// Marks that travel with a code.
inline constexpr std::string_view kMarkPerson = "s";
inline constexpr std::string_view kMarkPossessive = "mens";
inline constexpr std::string_view kMarkGenitive = "yiy";
inline constexpr std::string_view kMarkNegation = "ink";
inline constexpr std::string_view kMarkOwnPerson = "shexs";
inline constexpr std::string_view kMarkDirection = "yon";
inline constexpr std::string_view kMarkPossessed = "mensub";
inline constexpr std::string_view kMarkFromCombination = "bmsonra";

// The third person plural and singular of the present copula ("-dırlar", "-dır").
inline constexpr std::string_view kCopulaThirdPlural = "040026";
inline constexpr std::string_view kCopulaThirdSingular = "040023";

// Added readings that carry a separate Azerbaijani word.
inline constexpr int kAddedReading = 16;

}  // namespace enaz::codes
