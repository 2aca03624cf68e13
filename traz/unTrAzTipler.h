// The word record of the Turkish to Azerbaijani engine, the character sets and
// letter tables every step of the engine tests against, and the small record,
// look-up, harmony and letter-case routines the steps share.
//
// Two kinds of single-byte text live side by side in a record: words and
// translations in the engine's Azerbaijani letter form, and the punctuation,
// brackets and separators taken off the words in Windows-1251. Both go back to
// UTF-16 only when a piece is assembled for output.
#pragma once

#include "common/AzLetters.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vrn {
class TCommonTable;
}

namespace traz {

// Letter-case class of a word: the first five classes of the English to Azerbaijani
// engine's TReg, with the same numbers.
enum class LetterCase : std::uint8_t {
  Empty = 0,        // no letters to look at: an empty form
  Mixed = 1,        // none of the classes below
  Lower = 2,        // all small letters, or no letters at all
  Upper = 3,        // all capitals
  Capitalised = 4,  // a capital first letter, the rest small
};

// One word of the piece under translation.
struct TSoz {
  std::u16string SourceWord;    // the source word, spelling normalised, outer punctuation off
  std::string Form;             // SourceWord in the letter form, or "#orig#" for a foreign word
  std::string Stem;             // the source stem the word was found under (lower case)
  std::string Suffix;           // the source text after the stem
  std::string Code;             // three-digit grammatical code (traz/TrAzCodes.h)
  std::string AttachMark;       // "1": the word attaches to the word before it
  std::string Before;           // Windows-1251: punctuation and brackets taken off the front
  std::string After;            // Windows-1251: punctuation and brackets taken off the end
  std::string Separator;        // Windows-1251: " ", TAB, CR LF (carriage return), CR (form feed), LF
  LetterCase CaseClass = LetterCase::Empty;
  std::string Translation;      // the Azerbaijani translation; "#orig#": output the source word
  std::string StemTranslation;  // the Azerbaijani translation of the stem
  std::string SuffixChain;      // the Azerbaijani suffix forms, joined by "-"
  std::u16string Output;        // the word as it goes out
  std::u16string Spare;         // not used by the engine
  bool NotFound = false;        // the word could not be translated
  std::int32_t SpareNumber = 0; // not used by the engine
  bool Absorbed = false;        // joined into the word before it; no longer output
  // The reading contexts (field 6 of a suffix row) that would have read the word's last
  // suffix otherwise: the rules across words read the word again when one holds.
  std::string ContextReadings;
};

// The words of a piece in text order. Records are values: steps work on copies and
// write them back.
using TSozler = std::vector<TSoz>;

// The form and translation of a word that goes out as it stands in the source.
inline constexpr std::string_view kOrig = "#orig#";
// What an analysis answers when it finds no way.
inline constexpr std::string_view kNoAnalysis = "#";

// --- character sets of the source text (searched as sets) ---

// Characters that may end a piece.
inline constexpr std::u16string_view TrAzSegmentEnds = u".!?:;\u2026\r\t";
inline constexpr std::u16string_view TrAzPunctuation = u",.!?:;-\u2026\u2014";
inline constexpr std::u16string_view TrAzBracketsAndQuotes =
    u"([{}])<>\"\u201D\u201C'\u2018\u00AB\u00BB`/\\|";
// In the order a word is searched for them.
inline constexpr std::u16string_view TrAzQuoteChars = u"\"\u201D\u201C'\u2018\u00AB\u00BB`";
inline constexpr std::u16string_view TrAzLatinLetters =
    u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr std::u16string_view TrAzTurkishLetters =
    u"\u00DC\u00D6\u011E\u0130I\u00C7\u015E\u00FCi\u0131\u00F6\u011F\u00E7\u015F";

constexpr bool inSet(std::u16string_view set, char16_t c) {
  return set.find(c) != std::u16string_view::npos;
}

// --- text of the letter form, written in source as UTF-8 (vrn::AzForm) ---

namespace detail {
inline constexpr vrn::AzForm kVowels("eəiöüaıou");
inline constexpr vrn::AzForm kVowels4("ıiuü");
inline constexpr vrn::AzForm kVowels2("aə");
inline constexpr vrn::AzForm kConsonants("bcçdfgğhjklmnpqrsştvxyzw");
inline constexpr vrn::AzForm kExtraFrontVowel("e");
inline constexpr vrn::AzForm kSplitElement("bil");
inline constexpr vrn::AzForm kDropped1("adur");
inline constexpr vrn::AzForm kDropped2("edur");
inline constexpr vrn::AzForm kDropped3a("ıver");
inline constexpr vrn::AzForm kDropped3b("iver");
inline constexpr vrn::AzForm kDropped3c("uver");
inline constexpr vrn::AzForm kDropped3d("üver");
inline constexpr vrn::AzForm kJointFront("em");
inline constexpr vrn::AzForm kJointBack("am");
inline constexpr vrn::AzForm kJointBuffer("y");
inline constexpr vrn::AzForm kNarrowing1("yor");
inline constexpr vrn::AzForm kNarrowing2("yece");
inline constexpr vrn::AzForm kDefaultBuffer("n");
inline constexpr vrn::AzForm kAlternations("tdkyqğ");
inline constexpr vrn::AzForm kBufferConsonant("s");
inline constexpr vrn::AzForm kMFEnding("tik");
inline constexpr vrn::AzForm kSpokenAbbreviation("abş");
inline constexpr vrn::AzForm kSuffixMarkers("fisvb");
inline constexpr vrn::AzForm kReadingMarkers("oes");
inline constexpr vrn::AzForm kPassiveLetters("nl");
inline constexpr vrn::AzForm kLocativeConsonant("d");
inline constexpr vrn::AzForm kRowMarks("pdüanriw");
}  // namespace detail

// --- letter tables of the letter form (lower case only) ---

// All vowels: first three of harmony classes 2/2, then two of 4/2, two of 1/1, two
// of 3/1. Position k indexes the two class strings.
inline constexpr std::string_view TrAzVowels = detail::kVowels.view();  // e ə i ö ü a ı o u
inline constexpr std::string_view TrAzClass4Digits = "222441133";
inline constexpr std::string_view TrAzClass2Digits = "222221111";
// Letter k is the vowel of four-way class k: ı 1/1, i 2/2, u 3/1, ü 4/2.
inline constexpr std::string_view TrAzVowels4 = detail::kVowels4.view();
// Letter k is the vowel of two-way class k: a 1/1, ə 2/2.
inline constexpr std::string_view TrAzVowels2 = detail::kVowels2.view();
// The 23 consonants and the ASCII "w".
inline constexpr std::string_view TrAzConsonants = detail::kConsonants.view();
// A front vowel of class 2/2 outside the two-way table: a word without a vowel that
// harmony can read counts as ending in it.
inline constexpr std::string_view TrAzExtraFrontVowel = detail::kExtraFrontVowel.view();

inline bool isTrAzVowel(char c) { return TrAzVowels.find(c) != std::string_view::npos; }
inline bool isTrAzVowel4(char c) { return TrAzVowels4.find(c) != std::string_view::npos; }
inline bool isTrAzConsonant(char c) { return TrAzConsonants.find(c) != std::string_view::npos; }

// --- fixed forms of the word look-up's fallbacks ---

// The capability verb ("bil-"): "yapabilir" is read as "yapa" + "bilir".
inline constexpr std::string_view TrAzSplitElement = detail::kSplitElement.view();
// Verb elements Azerbaijani leaves unsaid: the continuative "-adur-/-edur-" and the
// quick-action "-iver-" in its four harmony variants (ı, i, u, ü).
inline constexpr std::string_view TrAzDroppedElements[] = {
    detail::kDropped1.view(),  detail::kDropped2.view(),  detail::kDropped3a.view(),
    detail::kDropped3b.view(), detail::kDropped3c.view(), detail::kDropped3d.view()};
// The negative capability "-eme-/-ama-" ("gelemez" -> "gələ bilməz"), front then back.
inline constexpr std::string_view TrAzJointElements[] = {detail::kJointFront.view(),
                                                          detail::kJointBack.view()};
// "okuyamaz": the "y" before the joint element is not part of the stem, and an
// Azerbaijani stem ending in a vowel takes it back ("oxuya bilməz").
inline constexpr char TrAzJointBuffer = detail::kJointBuffer.view()[0];
// The present "-yor" and the future "-yece-" narrow the stem's last vowel ("istiyor",
// "diyecek"); the stem is looked up again with that vowel restored.
inline constexpr std::string_view TrAzNarrowingMarker1 = detail::kNarrowing1.view();
inline constexpr std::string_view TrAzNarrowingMarker2 = detail::kNarrowing2.view();

// --- letters of the Azerbaijani suffix forms ---

// The default buffer letter between two vowels; forms write it as "(n)" where it is
// optional.
inline constexpr char TrAzDefaultBuffer = detail::kDefaultBuffer.view()[0];
// Final consonants that change before a vowel, with their partners: t/d (verbs only:
// "get" -> "gedir"), k/y ("çörək" -> "çörəyi"), q/ğ ("uşaq" -> "uşağı").
inline constexpr char TrAzAlternatingT = detail::kAlternations.view()[0];
inline constexpr char TrAzAlternatedT = detail::kAlternations.view()[1];
inline constexpr char TrAzAlternatingK = detail::kAlternations.view()[2];
inline constexpr char TrAzAlternatedK = detail::kAlternations.view()[3];
inline constexpr char TrAzAlternatingQ = detail::kAlternations.view()[4];
inline constexpr char TrAzAlternatedQ = detail::kAlternations.view()[5];
// Follows a buffer letter put in front of a suffix form; output drops it.
inline constexpr char TrAzJointMark = '`';
// Field 7 of a suffix row: the form loses its first letter instead of taking a buffer.
inline constexpr std::string_view TrAzDropFirstLetter = "1";
// Field 7 of a suffix row: the passive, whose form the Azerbaijani stem chooses: its
// n alone after a vowel, the vowel and n after l, the vowel and l after any other
// consonant ("oxun-", "alın-", "axtarıl-").
inline constexpr std::string_view TrAzPassiveMarker = "2";
inline constexpr char TrAzPassiveN = detail::kPassiveLetters.view()[0];
inline constexpr char TrAzPassiveL = detail::kPassiveLetters.view()[1];
// The consonant the locative and ablative forms begin with ("-da", "-dan").
inline constexpr char TrAzLocativeConsonant = detail::kLocativeConsonant.view()[0];
// The consonant of the possessive "-sı" after a vowel ("kapısı" -> "qapısı"): a form
// written with it and an optional default buffer ("s(n)ı") takes it for sure, and a
// chain ending in the default buffer and a vowel takes it when the source word shows
// it before its last vowel.
inline constexpr char TrAzBufferConsonant = detail::kBufferConsonant.view()[0];
// Azerbaijani word endings that keep their final consonant before a vowel, like the
// loan words "plastik", "romantik".
inline constexpr std::string_view TrAzKeepingEnding = detail::kMFEnding.view();
// An abbreviation spoken with a back final vowel ("ABŞ", a-bə-şa: "ABŞ-a").
inline constexpr std::string_view TrAzSpokenAbbreviation = detail::kSpokenAbbreviation.view();

// Ends the key of a word of an older spelling ("hala~" is "hâlâ", the adverb; "hala"
// the aunt): a character no typed word that the engine reads can hold.
inline constexpr char TrAzOldSpellingMark = '~';

// --- marks of field 3 of a dictionary row, beside the attach mark "1" ---

// The Turkish stem ends in the possessive of a compound ("buzdolabı") and the
// Azerbaijani word is a simple one ("soyuducu"): the n that Turkish puts before a
// case ending belongs to the compound, and Azerbaijani leaves it out ("buzdolabında"
// -> "soyuducuda").
inline constexpr char TrAzCompoundPossessiveMark = detail::kRowMarks.view()[0];
// The verb's Azerbaijani takes the dative where the Turkish verb takes the
// accusative ("beni umursamıyor" -> "mənə əhəmiyyət vermir").
inline constexpr char TrAzDativeObjectMark = detail::kRowMarks.view()[1];
// The verb's Azerbaijani says its object with "üçün" where the Turkish verb takes the
// accusative ("seni özledim" -> "sənin üçün darıxdım", "ailemi özledim" -> "ailəm
// üçün darıxdım").
inline constexpr char TrAzForObjectMark = detail::kRowMarks.view()[2];
// The verb's Azerbaijani takes the ablative where the Turkish verb takes the dative
// ("ona sordum" -> "ondan soruşdum").
inline constexpr char TrAzAblativeObjectMark = detail::kRowMarks.view()[3];
// The verb's Azerbaijani takes the dative where the Turkish verb takes the ablative
// ("ondan nefret ediyorum" -> "ona nifrət edirəm").
inline constexpr char TrAzDativeFromAblativeMark = detail::kRowMarks.view()[4];
// A verb made with "-la/-le" from a noun whose aorist in "-r" reads first as the noun's
// plural ("cevaplar", "belgeler", "işler": answers, documents, things).
inline constexpr char TrAzPluralFirstMark = detail::kRowMarks.view()[5];
// The verb takes no object ("ağrı-", "kalk-", "gel-"): a noun in "-ı" before it is its
// subject with the possessive ("Kası ağrıyor" -> "Əzələsi ağrıyır"), not its object.
inline constexpr char TrAzNoObjectMark = detail::kRowMarks.view()[6];
// A continuation row of a verb marked "ü" that says its object with "ilə" when the
// object is a thing, not a person ("merak et-": "Seni merak ettim" -> "Sənin üçün
// narahat oldum", "Sonucu merak ediyorum" -> "Nəticə ilə maraqlanıram").
inline constexpr char TrAzWithObjectMark = detail::kRowMarks.view()[7];

inline bool hasRowMark(std::string_view marks, char mark) { return marks.find(mark) != std::string_view::npos; }

// --- markers of the suffix table ---

// Field 5: the word must be a verb, or a noun, pronoun, adjective or number.
inline constexpr std::string_view TrAzVerbMarker = detail::kSuffixMarkers.view().substr(0, 1);
inline constexpr std::string_view TrAzNominalMarker = detail::kSuffixMarkers.view().substr(1, 1);
// Field 9: the row applies only after a consonant, or only after a vowel.
inline constexpr std::string_view TrAzAfterConsonantMarker = detail::kSuffixMarkers.view().substr(2, 1);
inline constexpr std::string_view TrAzAfterVowelMarker = detail::kSuffixMarkers.view().substr(3, 1);
// Field 9: the row applies only after a digit, or after an apostrophe, where the
// letter before is not known ("5'er", "5er"; "yüzer" is the verb).
inline constexpr std::string_view TrAzAfterDigitMarker = "0";
// Field 10: the row applies only right after the stem.
inline constexpr std::string_view TrAzFirstPositionMarker = detail::kSuffixMarkers.view().substr(4, 1);
// Field 6: the row reads only a word's last suffix, and only where the next word says
// so. The object reading: a verb follows, past adverbs ("uçağı gördüm" -> "təyyarəni
// gördüm", the accusative, not the possessive "təyyarəsi").
inline constexpr char TrAzObjectReading = detail::kReadingMarkers.view()[0];
// The reading of a word that no noun follows ("uçağın nerede" -> "təyyarən harada",
// the second person's possessive, not the genitive "təyyarənin").
inline constexpr char TrAzNoNounReading = detail::kReadingMarkers.view()[1];
// The reading of a word a genitive of the second person owns ("senin müziğini" ->
// "sənin musiqini"): the second person's possessive, which Turkish writes as the
// third's after a consonant. Unlike the two above, it reads a suffix anywhere in the
// chain.
inline constexpr char TrAzSecondPersonReading = detail::kReadingMarkers.view()[2];


// --- record routines ---

// Letter-case class of the part of `Form` before its first apostrophe.
LetterCase TrAzCaseClass(std::string_view Form);

// True when the word holds a character outside the digits, the Turkish and Latin
// letters, the punctuation and the brackets and quotes, or one that the letter form
// cannot carry (an ellipsis or dash inside a word): such a word goes out unchanged.
bool TrAzIsForeignWord(std::u16string_view Word);

// The translation as the text of the output: the letter form back in UTF-16, the
// euro, lira and franc signs in their own characters again.
std::u16string TrAzOutputText(std::string_view Translation);

// A source word in the letter form, the euro, lira and franc signs as the bytes that
// stand for them.
std::string TrAzLetterForm(std::u16string_view Word);

// True when the word's form (the source word's, for a foreign word) holds a letter.
bool TrAzWordHasLetters(const TSoz& Word);

// The highest slot below `Index` that was not joined into its neighbour; -1 when none.
int TrAzPrevUnabsorbedWord(const TSozler& Words, int Index);

// --- dictionary look-up ---

// The single-word dictionary, or the word-combination dictionary. Both tables exist
// always: while the direction is not loaded they are empty and every look-up fails.
vrn::TCommonTable& trAzDictionary(bool useCombinations);

// The text of a row key before its first "#": the key a continuation row continues.
// Empty when the key has no "#" or begins with one.
std::string TrAzKeyBeforeHash(std::string_view Key);

// Makes current the first row of `Key`, or the first of its continuation rows, whose
// field 2 is `Code`.
bool TrAzLocateWithCode(std::string_view Key, std::string_view Code, bool UseCombinations);

// --- vowel harmony and letter case ---

// The two harmony classes of a lower-case vowel; false (outputs untouched) for any
// other byte.
bool TrAzVowelClass(char Letter, char& Class4, char& Class2);

// The harmony classes of the last vowel of a word. Leaves both untouched when the
// text gives no class; callers set their start values.
void TrAzLastVowelClass(std::string_view Text, char& Class4, char& Class2);

// Gives a translation the letter case of its source word.
void TrAzApplyCase(std::string& Text, const TSoz& Word);

// The representative vowel of the spoken form of a currency sign or the percent
// sign at the end of `Text`; '#' for none.
char TrAzSignVowel(std::string_view Text);
// The sign at the end of `Text` is said with a vowel last ("avro", "yena"): an ending
// after it takes the buffer ("50€'ya" -> "50€-ya").
bool TrAzSignEndsInVowel(std::string_view Text);
// The representative vowel of the spoken last word of a number; '#' for none.
char TrAzNumberVowel(std::string_view Text);
// The digits of the part of a number that is said last, which its endings follow: the
// hour of a whole-hour time ("9:00" -> "9"), a number with thousand dots whole
// ("1.000.000" -> "1000000"), else the last group of digits ("12.345,67" -> "67",
// "26.09.2013" -> "2013"). Empty when the text holds no digit.
std::string TrAzSpokenNumber(std::string_view Text);
// A copy in which every four-way vowel is the first four-way vowel and every
// two-way vowel (and the extra front vowel) the first two-way vowel.
std::string TrAzNormalizeVowels(std::string_view Text);

// --- suffix forms ---

// The suffix chain without its dashes and joint marks: the text that follows the
// stem's translation.
std::string TrAzRemoveDashes(std::string_view Text);

// The word-ending class of a translation's last word; 2: it keeps its final
// consonant before a vowel.
int TrAzMFClass(std::string_view Text);

// The final consonant of `text` as it stands before `next`, for a word of `code`.
std::string alternateFinalConsonant(std::string text, std::string_view next, std::string_view code);

}  // namespace traz
