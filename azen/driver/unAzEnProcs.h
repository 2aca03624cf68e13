// Small services of the Azerbaijani to English engine that every stage uses: the
// text forms and their conversions, lower-casing, the code-string tests, dictionary
// look-up and word-form analysis, number tests, and English inflection.
//
// Three kinds of text meet here (NOTES.md): 8-bit form (std::string), view
// (std::u16string holding 8-bit text by Windows-1251) and real UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace azen {

// ---- text forms and transliteration ----

// UTF-16 text into the 8-bit form, one byte per character: the Azerbaijani letters by
// the letter table, ASCII as it is, the typographic double quotes as the ASCII one,
// other characters that Windows-1251 holds by their Windows-1251 byte, everything
// else by kForeignCharByte.
std::string AzEnWideToInternal(std::u16string_view text);
// The 8-bit form back into UTF-16: letters by the table, other bytes by Windows-1251.
std::u16string AzEnInternalToWide(std::string_view text);
// The 8-bit form in Latin letters (8-bit ASCII out): the English of an unknown name.
std::string Transliterate(std::string_view word);

// The byte that stands for a character the form has no place for: unassigned in
// Windows-1251, so it is neither a letter, a mark nor a terminator.
inline constexpr unsigned char kForeignCharByte = 152;

// The view of 8-bit text: each byte the character Windows-1251 gives it.
std::u16string WidenView(std::string_view bytes);
// A view (or UTF-16 English) back to 8 bits: Windows-1251, and an Azerbaijani letter
// that Windows-1251 lacks by its form byte, so that AzEnInternalToWide restores it.
std::string NarrowView(std::u16string_view text);

// Lower-casing of the 8-bit form: bytes 65..90 and 192..223 are raised by 32.
std::string AzEnLowerCase(std::string_view text);
// Lower-casing of the Windows-1251 code page (AzEnLowerCase plus the Cyrillic
// capitals of 128..191).
std::string Cp1251LowerCase(std::string_view text);

// ---- code-string tests ----

// 0..7: 0 unless the string is nominal (starts "002", "003", "001036", "001136",
// "001096"); 1 for the stem class alone; else by the last code: "080" 2, "003" 3,
// "074" 4, "079" 5, "005" 6, "064"/"065" 7, any other 1.
int WordClass(std::string_view codes);
// hit := code when it occurs in codes after the first three characters, else empty.
void CodeInTail(std::string_view codes, std::string_view code, std::string& hit);
// Every "044", then "098", then "086" removed.
std::string StripCodes(std::string_view codes);
// True unless a noun string carries one of the case or genitive codes anywhere.
bool LacksNounMarks(std::string_view codes);
// The member of "təkcə X deyil, Y də" (not only X but also Y) that the pair reads: a
// word in the accusative (the object), or a noun, singular or plural, in the dative
// (the goal).
bool NotOnlyMemberCodes(std::string_view codes);
// Called by the entry when it catches an exception; it does nothing.
void AzEnErrorHook();

// ---- dictionary look-up and word-form analysis ----

// Finds `stem` (small letters) in the main dictionaries of AzEnDictionarySets, first
// set first; with a non-empty `rest` a stem whose flag digit 7 is "1" is refused.
// `index` gets the set's number. The accepting set's main table is left current.
bool LookUpInDomains(std::string_view stem, int& index, std::string_view rest);

// The longest stem a dictionary knows, its fields and its suffix parse; see the
// routine. `word` is a view in small letters; outputs a path does not name keep their
// values. Returns the stem (8-bit).
std::string AnalyseWordForm(const std::u16string& word, std::u16string& english,
                            std::string& gloss, std::string& mark, std::string& stemClass,
                            std::string& flags, std::string& flags2, std::string& present,
                            std::string& past, std::string& participle, std::string& ingForm,
                            std::string& lastField, int& dictIndex, std::string& stem);

// The length of the name in a capitalised word (8-bit) that ends in one of a name's
// endings (a case, "-la" with, the copula) after it, the longest that fits the
// ending's buffer letter and vowel harmony ("Tomu" 3, "Kamranın" 6, "Leylaya" 5); 0
// for a word without a capital or without such an ending.
std::size_t NameStemLength(std::string_view word);

// The code chain of a suffix part, "***" when the suffix table has no chain of that
// form; sets State.FirstSuffixMark (empty for an empty part). A form that two chains
// share has a second record for stems of the other class: with `stemClass` given, the
// record whose class mark fits that class is read.
std::string ParseSuffixChain(std::string_view suffixPart, std::string_view stemClass = {});

// Whole numbers with one optional separator: see the routine.
bool AzEnIsNumber(std::string_view text);
// Commas without a following blank get one, except the one comma of a number.
void ProtectNumberCommas(std::u16string& text);

// ---- English inflection ----

// The English of a complement before a verb whose last dictionary field is
// `verbLastField`, in the case that `mark` names there ("abl=" the ablative -dan,
// "with=" ilə and -la): the verb's own word ("abl=of" of), none for "-", else
// `fallback` ("from", "with").
inline constexpr std::string_view kAblativeMark = "abl=";
inline constexpr std::string_view kWithMark = "with=";
// "for=" the complement with "üçün" ("for=-": darıx "miss", sənin üçün darıxıram I miss you).
inline constexpr std::string_view kForMark = "for=";
// "dat=" a pronoun in the dative ("dat=at": bax "look at", mənə baxdı looked at me).
inline constexpr std::string_view kDativeMark = "dat=";
// The English of a verb's causative in one verb ("caus=surprise"; "caus=-" the verb's
// own English, said both ways: grow; irregular forms after commas: "caus=do,did,done,").
inline constexpr std::string_view kCausativeMark = "caus=";
std::u16string CaseComplementEnglish(std::string_view verbLastField, std::string_view mark,
                                     std::u16string_view fallback);

int StarredWordPos(std::string_view phrase);
std::string StarredWord(std::string_view phrase);
// The English forms below leave the English of an unknown word (one UnknownWords
// lists: the Azerbaijani word itself) as it is: "iki səhifəlik" two səhifəlik.
void EnPlural(std::string_view word, std::string_view codes, std::string& plural);
// The ordinal of an English number in words: its last word changes ("five" fifth,
// "twenty-one" twenty-first, "thirty" thirtieth, "hundred" hundredth).
std::u16string EnOrdinal(std::u16string_view cardinal);
std::u16string EnPast(std::u16string_view word);
std::u16string EnIngForm(std::u16string_view word);
std::u16string EnThirdPerson(std::u16string_view word);
// The subject template of the verb-form table's current record (field 1) without
// its subject slots. The argument is not used.
std::u16string StripSubjectSlots(std::u16string_view ignored = {});
void InflectEnVerbPhrase(std::string_view phrase, std::string irregular,
                         std::string_view selector, std::string& result);
void InflectEnVerbWithSubject(std::string_view phrase, std::string irregular,
                              std::string_view selector, std::string& result);
void EnIngPastPair(std::string_view phrase, std::string ingForm, std::string participle,
                   std::string& result);

}  // namespace azen
