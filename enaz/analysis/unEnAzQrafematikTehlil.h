// Graphematic analysis of the English to Azerbaijani engine: what a token is, from
// its letters and its neighbours. Six passes over a sentence whose words have their
// readings (hyphen splitting, letter case, personal names, years, quoted passages,
// percentages), and the token tests that these passes, the morphology and the
// sentence cutter share.
#pragma once

#include "tables/unEnAzTools.h"

#include <string>
#include <string_view>

namespace enaz {

void QrafematikTehlil(TCumle_2& sentence);
void SplitHyphenatedWords(TCumle_2& sentence);
// True when the word was split in two.
bool SplitHyphenatedWord(TCumle& words, int i);
void BoyukHerfleYazilma(TCumle_2& sentence);
// The letter-case class of the readings of word `index` (also called by synthesis).
void SozBoyukHerfleYazilma(TSoz& word, int index);
void AdSoyad(TCumle_2& sentence, TQSSBar& groups);
void MarkYearNumbers(TCumle_2& sentence);
void FindQuotedPassages(TCumle& words);
void CollapseQuotedPassages(TCumle_2& sentence);
void MarkPercentages(TCumle_2& sentence);

// Whether a bracket or quote stands inside the run of words first..last: an opening
// one on a word after the first, a closing one on a word before the last. Such a run
// is not folded into one word, which has only its ends to carry them.
bool MarksInsideRun(const TCumle& words, int first, int last);
// The texts placed around the words of the run that its folded word must carry after
// it, in their order: the first word's text after it, then each later word's texts
// before and after it (the translations of bracketed passages, an article's passage).
std::string PassagesOfRun(const TCumle& words, int first, int last);

// A rule feature of `category` (any priority class, in the store's order) holds for
// the first reading of word i.
bool QuoteFeatureHolds(const TCumle& words, int i, int category);

// Token tests on 8-bit text.
int HyphenPos(std::string_view s);
int SlashPos(std::string_view s);
bool IsDigitString(std::string_view s);
bool IsDecimalNumber(std::string_view s);
bool IsGroupedNumber(std::string_view s);
bool IsNumberToken(std::string_view s);
bool IsTime(std::string_view s);
bool IsDate(std::string_view s);
// 0 none, 1 two numbers (or three or more runs of digits, "555-123-4567"), 2 two
// dates, 3 two times, split at the first "-".
int RangeKind(std::string_view s);
bool IsInitials(std::string_view s);
bool IsInitialsAndSurname(std::string_view s);
bool IsInitialAndSurname(std::string_view s);
bool IsUrlOrEmail(std::string_view s);
bool IsFilePath(std::string_view s);
bool IsLatinText(std::string_view s);

}  // namespace enaz
