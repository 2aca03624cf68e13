// The roles Azerbaijani letters play in building word forms, written against the
// single-byte letter form (common/AzLetters.h): which letters are vowels and in
// which harmony class, which stem-final consonants alternate before a vowel, which
// letters keep two vowels apart, and which letter runs the word-end check shortens.
#pragma once

#include "common/AzLetters.h"

#include <array>
#include <string_view>

namespace enaz::letters {

// The byte of a letter of the form; a compile error for any other character.
consteval char az(char16_t letter) {
  const int b = vrn::azByteOfLetter(letter);
  if (b < 0) throw "not a letter of the form";
  return static_cast<char>(b);
}

// Vowel harmony classes: 1 back unrounded (a ı), 2 front unrounded (e ə i),
// 3 back rounded (o u), 4 front rounded (ö ü); both cases of each.
inline constexpr vrn::AzForm kHarmonyClass1("aAıI");
inline constexpr vrn::AzForm kHarmonyClass2("eEəƏiİ");
inline constexpr vrn::AzForm kHarmonyClass3("oOuU");
inline constexpr vrn::AzForm kHarmonyClass4("öÖüÜ");

// The class of every byte, 0 for a byte that is no vowel of the form.
inline constexpr std::array<unsigned char, 256> kHarmonyClassOfByte = [] {
  std::array<unsigned char, 256> classes{};
  const std::string_view sets[] = {kHarmonyClass1.view(), kHarmonyClass2.view(),
                                   kHarmonyClass3.view(), kHarmonyClass4.view()};
  for (unsigned char k = 0; k < 4; ++k)
    for (const char c : sets[k]) classes[static_cast<unsigned char>(c)] = k + 1;
  return classes;
}();

constexpr int harmonyClass(char c) { return kHarmonyClassOfByte[static_cast<unsigned char>(c)]; }

// The nine vowels of the form in both cases; Latin letters are not among them.
constexpr bool isVowel(char c) { return harmonyClass(c) != 0; }

// Classes 1 and 3 are the back vowels.
constexpr bool isBackClass(int harmony) { return harmony == 1 || harmony == 3; }

// The vowel of the form that a Latin vowel letter A, E, I, O, U (either case)
// stands for: the letter that looks the same, so replacing it leaves the word's
// look unchanged (capital I is the capital of dotless ı). 0 for any other byte.
constexpr char latinVowelToForm(char c) {
  switch (c) {
    case 'a': return az(u'a');
    case 'e': return az(u'e');
    case 'i': return az(u'i');
    case 'o': return az(u'o');
    case 'u': return az(u'u');
    case 'A': return az(u'A');
    case 'E': return az(u'E');
    case 'I': return az(u'I');
    case 'O': return az(u'O');
    case 'U': return az(u'U');
    default: return 0;
  }
}

// A stem-final consonant and the consonant that replaces it before a vowel.
struct Alternation {
  char small, smallAlternant, capital, capitalAlternant;
};
// In order: k -> y (çörək, çörəyi), q -> ğ (uşaq, uşağı), and for verbs only
// t -> d (get, gedir). Both cases of each consonant alternate alike.
inline constexpr std::array<Alternation, 3> kAlternations = {{
    {az(u'k'), az(u'y'), az(u'K'), az(u'Y')},
    {az(u'q'), az(u'ğ'), az(u'Q'), az(u'Ğ')},
    {az(u't'), az(u'd'), az(u'T'), az(u'D')},
}};
inline constexpr int kAlternationKY = 0;
inline constexpr int kAlternationQG = 1;
inline constexpr int kVerbOnlyAlternation = 2;

// Letters inserted between a vowel-final form and a vowel-initial suffix:
// 1 "n" (atanı, atasına, oxunul), 2 "y" (ataya, suyu, oxuyur), 3 "s" (atası).
inline constexpr char kBuffer1 = az(u'n');
inline constexpr char kBuffer2 = az(u'y');
inline constexpr char kBuffer3 = az(u's');
// The pronouns whose stem ends in a hidden "n" that comes back before every case:
// "ona", "onu", "ondan", "bunda".
inline constexpr vrn::AzForm kNStemThird("o");
inline constexpr vrn::AzForm kNStemThis("bu");

// The close vowels that end a third-person possessive (otağı, limanı, günü, dili): a
// meaning of two words ending in one is a compound of the possessive kind ("yataq
// otağı", "hava limanı"), which takes "n" before a case ("yataq otağında").
inline constexpr std::array<char, 4> kPossessiveEndings = {az(u'ı'), az(u'i'), az(u'u'), az(u'ü')};

// The word-end check: a negative present tense built with a buffer after the
// negation ("gəlmiyir", "oxumuyur") loses its third and fourth letters
// ("gəlmir", "oxumur"). Tried in this order.
inline constexpr vrn::AzForm kWordEndMiyir1("mıyır");
inline constexpr vrn::AzForm kWordEndMiyir2("miyir");
inline constexpr vrn::AzForm kWordEndMiyir3("muyur");
inline constexpr vrn::AzForm kWordEndMiyir4("müyür");
inline constexpr std::array<std::string_view, 4> kWordEndSequences = {
    kWordEndMiyir1.view(), kWordEndMiyir2.view(), kWordEndMiyir3.view(), kWordEndMiyir4.view()};

// All four sequences share their first, third and fifth letters: a form without
// that pattern holds none of them (a quick test before the searches).
constexpr bool mayHoldWordEndSequence(std::string_view form) {
  constexpr char first = az(u'm'), third = az(u'y'), fifth = az(u'r');
  for (std::size_t i = 0; i + 4 < form.size(); ++i)
    if (form[i] == first && form[i + 2] == third && form[i + 4] == fifth) return true;
  return false;
}
static_assert([] {
  for (const std::string_view seq : kWordEndSequences)
    if (seq.size() != 5 || seq[0] != az(u'm') || seq[2] != az(u'y') || seq[4] != az(u'r'))
      return false;
  return true;
}());

// A blank and the auxiliary "ol" ("be"), which some verb meanings carry at their end.
inline constexpr vrn::AzForm kAuxiliaryOl(" ol");
// The participle of "ol" after a noun that says what its noun is ("gənc həkim olan dostum").
inline constexpr vrn::AzForm kBeingParticiple("olan");
// The stem of the past copula ("idi"), the meaning of "was" and "were".
inline constexpr vrn::AzForm kPastCopulaStem("i");
// The additive particle after the second "həm" of "both ... and" (həm filmi, həm də
// oyunu).
inline constexpr vrn::AzForm kAdditiveParticle("də");

}  // namespace enaz::letters
