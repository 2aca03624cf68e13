/*
 * Checks the passes that fold numerals with their group words and that build frequency phrases.
 * Each case runs a hand-built clause through one pass and compares the resulting words, codes and
 * English. Input words are given as text, code and English, optionally followed by punctuation and
 * a flag string; numerals carry 006 and group words carry 002. A successful fold leaves a single
 * 006 slot, and the expected strings pin its trailing blanks exactly, so any change in how the
 * pass joins slots shows up here.
 */
#include "AnalyseAzClauseFixtures.h"
#include "ClausePassCases.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

// Holds no state of its own; each test loads its clause through the AzEnEngineTest helpers.
class ClauseNumbersInWords : public AzEnEngineTest {};

// A numeral folds only with a group word directly after it, so 'kitab' between '5' and 'min'
// blocks the fold. A lead word such as milyon folds alone with its number when a comma follows it
// or when no number comes next. If a number follows without a comma, that number needs its own
// group word, or nothing folds.
TEST_F(ClauseNumbersInWords, NumbersJoinTheirGroupWords) {
  // Each case lists a description, the input clause, an empty field, and then the expected words,
  // codes and English. For '5 yüz' the word text keeps only 'yüz', while the English becomes '5
  // hundred'.
  runFoldCases(passes::numbersInWords, {
      {"a number before another word: nothing, even with the thousand word later",
       {{"5", "006", "5"}, {"kitab", "002", "book"}, {"min", "002", "thousand"}},
       {}, {"5", "kitab", "min"}, {"006", "002", "002"}, {"5", "book", "thousand"}},
      {"a number and the thousand word",
       {{"5", "006", "5"}, {"min", "002", "thousand"}},
       {}, {"5 min"}, {"006"}, {"5 thousand"}},
      {"six slots of groups end in thousand and a blank",
       {{"2", "006", "2"}, {"milyard", "002", "billion"}, {"300", "006", "300"}, {"milyon", "002", "million"},
        {"5", "006", "5"}, {"min", "002", "thousand"}},
       {}, {"2 milyard 300 milyon 5 min"}, {"006"}, {"2 billion 300 million 5 thousand "}},
      {"four slots of groups; the word after them stays",
       {{"2", "006", "2"}, {"milyard", "002", "billion"}, {"300", "006", "300"}, {"milyon", "002", "million"},
        {"kitab", "002", "book"}},
       {}, {"2 milyard 300 milyon", "kitab"}, {"006", "002"}, {"2 billion 300 million", "book"}},
      {"a group word alone joins its number",
       {{"2", "006", "2"}, {"trilyon", "002", "trillion"}, {"kitab", "002", "book"}},
       {}, {"2 trilyon", "kitab"}, {"006", "002"}, {"2 trillion", "book"}},
      {"lead word and hundreds",
       {{"2", "006", "2"}, {"milyon", "002", "million"}, {"3", "006", "3"}, {"yüz", "002", "hundred"}},
       {}, {"2 milyon 3 yüz "}, {"006"}, {"2 million 3 hundred"}},
      {"lead word, thousands and hundreds",
       {{"2", "006", "2"}, {"milyon", "002", "million"}, {"300", "006", "300"}, {"min", "002", "thousand"},
        {"5", "006", "5"}, {"yüz", "002", "hundred"}},
       {}, {"2 milyon 300 min 5 yüz "}, {"006"}, {"2 million 300 thousand 5 hundred "}},
      {"lead word and thousands, without a blank at the end",
       {{"2", "006", "2"}, {"milyon", "002", "million"}, {"300", "006", "300"}, {"min", "002", "thousand"}},
       {}, {"2 milyon 300 min"}, {"006"}, {"2 million 300 thousand"}},
      {"a lead word before a comma joins its number alone",
       {{"2", "006", "2"}, {"milyon", "002", "million", ","}, {"3", "006", "3"}},
       {}, {"2 milyon", "3"}, {"006", "006"}, {"2 million", "3"}},
      {"a lead word before a number without a comma: nothing",
       {{"2", "006", "2"}, {"milyon", "002", "million"}, {"3", "006", "3"}, {"kitab", "002", "book"}},
       {}, {"2", "milyon", "3", "kitab"}, {"006", "002", "006", "002"}, {"2", "million", "3", "book"}},
      {"thousands and hundreds",
       {{"5", "006", "5"}, {"min", "002", "thousand"}, {"3", "006", "3"}, {"yüz", "002", "hundred"}},
       {}, {"5 min 3 yüz"}, {"006"}, {"5 thousand 3 hundred"}},
      {"the hundred word keeps its word form",
       {{"5", "006", "5"}, {"yüz", "002", "hundred"}},
       {}, {"yüz"}, {"006"}, {"5 hundred"}},
  });
}

// The hundred word enters with every flag set to 1, yet after the six slots fold, ClauseFlags[1]
// must read all zeros.
TEST_F(ClauseNumbersInWords, SixSlotsOfThousandsAndHundredsCarryNumberFlags) {
  setClause({{"2", "006", "2"}, {"milyon", "002", "million"}, {"300", "006", "300"},
             {"min", "002", "thousand"}, {"5", "006", "5"}, {"yüz", "002", "hundred", "", "1111111111"}});
  kit::ClauseView c = sharedView();
  passes::numbersInWords(c);
  EXPECT_EQ(ClauseFlags[1], "0000000000");
}

TEST_F(ClauseNumbersInWords, Frequencies) {
  // A frequency folds into the 'dəfə' slot. It gets code 105 when a period word (002079, or 'hər
  // il') is present and 505 for a bare count. Counts of one and two give once and twice, whether
  // written in digits or as 'bir'. A period number above one puts the period in the plural after
  // 'every': '2 gündə 3 dəfə' gives '3 times every 2 days'. Without 'dəfə', only the English of
  // '1' turns into 'a'.
  runFoldCases(passes::frequencies, {
      {"one per period, count after",
       {{"1", "006", "1"}, {"gündə", "002079", "day"}, {"3", "006", "3"}, {"dəfə", "002", "time"}},
       {}, {"dəfə"}, {"105"}, {"3 times a day"}},
      {"more than one period: the period in the plural",
       {{"2", "006", "2"}, {"gündə", "002079", "day"}, {"3", "006", "3"}, {"dəfə", "002", "time"}},
       {}, {"dəfə"}, {"105"}, {"3 times every 2 days"}},
      {"one time, the number in words",
       {{"bir", "006", "one"}, {"həftədə", "002079", "week"}, {"bir", "006", "one"}, {"dəfə", "002", "time"}},
       {}, {"dəfə"}, {"105"}, {"once a week"}},
      {"a period before the count",
       {{"gündə", "002079", "day"}, {"3", "006", "3"}, {"dəfə", "002", "time"}},
       {}, {"dəfə"}, {"105"}, {"3 times a day"}},
      {"a period before a count of one",
       {{"ayda", "002079", "month"}, {"1", "006", "1"}, {"dəfə", "002", "time"}},
       {}, {"dəfə"}, {"105"}, {"once a month"}},
      {"a count alone",
       {{"3", "006", "3"}, {"dəfə", "002", "time"}},
       {}, {"dəfə"}, {"505"}, {"3 times"}},
      {"a count of one alone",
       {{"1", "006", "1"}, {"dəfə", "002", "time"}},
       {}, {"dəfə"}, {"505"}, {"once"}},
      {"one before a period without a count: only the article",
       {{"1", "006", "1"}, {"gündə", "002079", "day"}},
       {}, {"1", "gündə"}, {"006", "002079"}, {"a", "day"}},
      {"two: twice",
       {{"həftədə", "002079", "week"}, {"2", "006", "2"}, {"dəfə", "002", "time"}},
       {}, {"dəfə"}, {"105"}, {"twice a week"}},
      {"every year, as the replacements write it",
       {{"hər", "004", "every"}, {"il", "002", "year"}, {"bir", "006", "one"}, {"dəfə", "002", "time"}},
       {}, {"dəfə"}, {"105"}, {"once a year"}},
  });
}

}  // namespace
}  // namespace azen::testing
