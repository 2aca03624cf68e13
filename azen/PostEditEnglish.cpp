/*
 * Cleans up generated English sentence text in a fixed order. It drops marker tokens and pads the
 * text with blanks so that blank-anchored phrases can match at either end. It then runs
 * search-and-replace tables, where each row replaces every occurrence across the whole text and
 * later rows see the output of earlier ones. Finally it trims the blanks, turns protected hyphens
 * back into '-' and normalises quotes. The sentence end in azen::State decides whether a statement
 * lacking a subject gets "it".
 */
#include "azen/PostEditEnglish.h"

#include "azen/AzEnState.h"
#include "azen/PostEditEnglish_Lists.h"

#include "common/PascalString.h"

#include <span>

namespace {

using azen::PhraseRepair;

// Hundreds of repairs run over every sentence and most find nothing: the text is
// rebuilt only when its phrase is there.
void replaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to) {
  // An empty search string would match at every position, so it is skipped.
  if (from.empty() || text.find(from) == std::u16string::npos) return;
  text = vrn::ReplaceAll(text, from, to);
}

// Rows run in table order, so a row may match text written by an earlier row.
void apply(std::u16string& text, std::span<const PhraseRepair> list) {
  for (const PhraseRepair& r : list) replaceAll(text, r.search, r.replacement);
}

// The outer blanks let patterns such as " was liking " match the first and last words.
void pad(std::u16string& text) { text = u" " + text + u" "; }

// Each pass halves a run of blanks, so the loop ends.
void collapseBlanks(std::u16string& text) {
  while (text.find(u"  ") != std::u16string::npos) replaceAll(text, u"  ", u" ");
}

// Only blanks: a protected hyphen (character 3) at an end must survive the trim.
std::u16string trimBlanks(std::u16string_view s) {
  // Example: for "  it  ", b is 2 and the last non-blank is 3, which gives "it".
  const auto b = s.find_first_not_of(u' ');
  if (b == std::u16string_view::npos) return {};
  return std::u16string(s.substr(b, s.find_last_not_of(u' ') - b + 1));
}

// Stative verbs in the past progressive: the progressive and its negation become the
// simple past. The rows for "was"; the ones for "were" are built from them.
constexpr PhraseRepair kPastStatives[] = {
    {u" was liking ", u" liked "},          {u" was not liking ", u" did not like "},
    {u" was loving ", u" loved "},          {u" was not loving ", u" did not love "},
    {u" was wanting ", u" wanted "},        {u" was not wanting ", u" did not want "},
    {u" was needing ", u" needed "},        {u" was not needing ", u" did not need "},
    {u" was not feeling ", u" did not feel "},
    {u" was prefering ", u" prefered "},    {u" was not prefering ", u" did not prefer "},
    {u" was realising ", u" realised "},    {u" was not realising ", u" did not realise "},
    {u" was knowing ", u" knew "},          {u" was feeling ", u" felt "}};

// Stative verbs in the present progressive: -ing form and base form.
constexpr PhraseRepair kPresentStatives[] = {
    {u"liking", u"like"},           {u"loving", u"love"},
    {u"hating", u"hate"},           {u"wanting", u"want"},
    {u"needing", u"need"},          {u"prefering", u"prefer"},
    {u"knowing", u"know"},          {u"realising", u"realise"},
    {u"supposing", u"suppose"},     {u"meaning", u"mean"},
    {u"understanding", u"understand"}, {u"believing", u"believe"},
    {u"remembering", u"remember"},  {u"belonging", u"belong"},
    {u"containing", u"contain"},    {u"consisting of from", u"consist of"},
    {u"depending", u"depend"},      {u"seeming", u"seem"},
    {u"feeling", u"feel"}};

// Only a lowercase vowel or "ho" right after "(a)" turns it into "(an)".
constexpr PhraseRepair kAnBeforeVowel[] = {
    {u" (a) i", u" (an) i"}, {u" (a) a", u" (an) a"}, {u" (a) u", u" (an) u"},
    {u" (a) ho", u" (an) ho"}, {u" (a) e", u" (an) e"}, {u" (a) o", u" (an) o"}};

constexpr PhraseRepair kSlashedPronouns[] = {{u" he/she/it ", u" he (she, it) "},
                                             {u" him/her/it ", u" him (her, it) "},
                                             {u" his/her/its ", u" his (her, its) "}};

// These run after the last blank collapse and just before the trim.
constexpr PhraseRepair kLastRepairs[] = {
    {u"iis ", u"is "},       {u"iis/are ", u"is/are "}, {u"I are ", u"I am "},
    {u"in/on/at", u"in"},    {u"In/on/at", u"In"},      {u"from/than", u"from"},
    {u"you|", u"you"},       {u"our|", u"our"}};

void statives(std::u16string& text) {
  apply(text, kPastStatives);
  replaceAll(text, u" we is ", u" we are ");
  for (const PhraseRepair& r : kPastStatives) {
    std::u16string search(r.search);
    // The three characters after the leading blank are "was", so " was liking " becomes " were
    // liking ". The replacement " liked " stays the same.
    search.replace(1, 3, u"were");
    replaceAll(text, search, r.replacement);
  }
  for (const std::u16string_view aux : {u"am", u"is", u"are"}) {
    // An absent auxiliary skips all its rows. Example: " is liking " becomes " like ", and " is
    // consisting of from " becomes " consist of ".
    if (text.find(u" " + std::u16string(aux) + u" ") == std::u16string::npos) continue;
    for (const PhraseRepair& r : kPresentStatives)
      replaceAll(text, u" " + std::u16string(aux) + u" " + std::u16string(r.search) + u" ",
                 u" " + std::u16string(r.replacement) + u" ");
  }
}

// A statement whose English begins with a bare verb gets "it" as its subject.
void subjectlessStart(std::u16string& text) {
  // Questions are left unchanged.
  if (azen::IsQuestionEnd(azen::State.SentenceEnd)) return;
  // Once "it " is added, the trimmed text starts with "it", so at most one start matches.
  for (const std::u16string_view start : {u"is ", u"was/were ", u"will ", u"was "})
    if (trimBlanks(text).starts_with(start)) text = u"it " + text;
  if (trimBlanks(text).starts_with(u"is/are")) {
    // Leading blanks are dropped, so " is/are x" becomes " it is/are x" and then " it is x".
    text = u" it " + text.substr(std::min(text.find_first_not_of(u' '), text.size()));
    replaceAll(text, u" it is/are ", u" it is ");
  }
}

}  // namespace

void azen::PostEditEnglish(std::u16string& text) {
  // " # " must go before " #" because the shorter pattern would also consume the blank after it.
  replaceAll(text, u" # ", u" ");
  replaceAll(text, u" #", u" ");
  replaceAll(text, u"^{", u"(");
  replaceAll(text, u"}^", u")");
  // Each pad adds blanks, and the collapse below reduces them back to one.
  pad(text);
  replaceAll(text, u" (an) a ", u" a ");
  pad(text);
  replaceAll(text, u" [3H]", u"");
  pad(text);
  for (const std::u16string_view slot : {u" [4H]", u" [5H]", u" [6H]"}) replaceAll(text, slot, u"");
  replaceAll(text, u" zrf ", u" ");
  replaceAll(text, u" STRF ", u" ");
  replaceAll(text, u" STRFof ", u" ");
  replaceAll(text, u"(+)", u" ");
  replaceAll(text, u" , ", u", ");
  // Doubled commas are removed whole, including the comma that came before.
  replaceAll(text, u",,", u"");
  replaceAll(text, u", ,", u"");
  replaceAll(text, u")ed", u")");
  // Stative and repair patterns assume single blanks between words.
  collapseBlanks(text);
  statives(text);
  apply(text, kRepairListA);
  // A single pass only halves runs of blanks. Three blanks become two, which the later collapse
  // fixes.
  replaceAll(text, u"  ", u" ");
  apply(text, kRepairListB);
  apply(text, kAnBeforeVowel);
  apply(text, kRepairListC);
  apply(text, kSlashedPronouns);
  apply(text, kRepairListD);
  subjectlessStart(text);
  replaceAll(text, u"good than ", u"better than ");
  replaceAll(text, u"it was/were ", u"it was ");
  collapseBlanks(text);
  apply(text, kLastRepairs);
  // Trimming happens before the hyphens are restored, so protected hyphens at the ends survive the
  // trim.
  text = trimBlanks(text);
  for (char16_t& ch : text)
    if (ch == u'\x03') ch = u'-';
  NormaliseQuotes(text);
}
