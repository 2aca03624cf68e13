/*
 * Tests the date and clock-time recognizers on plain strings, then tests the decimal-point,
 * number-range and date/clock-time passes on fixture clauses that are read back after each pass. A
 * recognized date or time folds into one 105 slot whose English gains 'on' or 'at'.
 */
#include "AnalyseAzClauseFixtures.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ClauseNumbers : public AzEnEngineTest {};

// Uses a plain TEST because the recognizers need no clause. Dates accept '.', '/', '-' or '\\' as
// separators and reject day 32, month 13, year 3001 and a zero day. Times reject hour 25, second
// 61 and one-digit minutes or seconds.
TEST(AnalyseAzClauseNumbers, DatesAndClockTimes) {
  struct Case { const char* text; bool date; bool time; };
  const Case cases[] = {
      {"12.05.2008", true, false}, {"1/1/99", true, false},    {"31-12-2000", true, false},
      {"1\\1\\2000", true, false}, {"32.01.2000", false, false}, {"12.13.2000", false, false},
      {"12.05.3001", false, false}, {"12.05.", false, false},  {"0.05.2000", false, false},
      {"8:30", false, true},       {"24.60", false, true},      {"10:15:59", false, true},
      {"25:00", false, false},     {"8:", false, false},        {"8:30:61", false, false},
      {"8:3a", false, false},      {"", false, false},
      {"99999999999.1.1", false, false}, {"1.2.3.4", false, false},
      // Only two-digit minutes and seconds make a time: decimals and thousands do not.
      {"3.5", false, false},       {"2.5", false, false},       {"10.000", false, false},
      {"1.000.000", false, false}, {"8:5", false, false},       {"8:30:5", false, false},
      {"08.05", false, true},      {"0:00", false, true},
  };
  // Both recognizers run on every string, so a case expecting false for both asserts that the text
  // is neither; streaming the text names the failing case.
  for (const Case& c : cases) {
    EXPECT_EQ(passes::IsDateText(c.text), c.date) << c.text;
    EXPECT_EQ(passes::IsClockTime(c.text), c.time) << c.text;
  }
}

// Only 006 words change: '3,5' gets the English '3.5', while the same text with code 002 stays as
// it is. 'x,5', '5,', '2.5' and '1234.567' are left alone.
TEST_F(ClauseNumbers, DecimalPointsAndRanges) {
  setClause({{"3,5", "006", "3,5"}, {"1,000,000", "006", "1,000,000"}, {"x,5", "006", "x,5"},
             {"3,5", "002", "3,5"}, {"10-15", "006", "10-15"}, {"a-15", "002", "a-15"},
             {"5,", "006", "5,"}, {"10.000", "006", "10.000"}, {"2.5", "006", "2.5"},
             {"1234.567", "006", "1234.567"}, {"10.000", "002", "10.000"}});
  kit::ClauseView c = sharedView();
  passes::decimalPoints(c);
  passes::numberRanges(c);
  // A point before three digits groups thousands: the English writes a comma.
  EXPECT_EQ(clauseEnglish(),
            (std::vector<std::string>{"3.5", "1.000,000", "x,5", "3,5", "10-15", "a-15", "5,",
                                      "10,000", "2.5", "1234.567", "10.000"}));
  // The range pass keeps only the first number ('10') as the word text and leaves the full range
  // in the English; 'a-15' is not treated as a range.
  EXPECT_EQ(clauseWords(),
            (std::vector<std::string>{"3,5", "1,000,000", "x,5", "3,5", "10", "a-15", "5,",
                                      "10.000", "2.5", "1234.567", "10.000"}));
}

// A date absorbs the 'tarixdə', 'tarixində' or 'günündə' words after it, and a clock time absorbs
// a 'saat' before it. An invalid date such as '32.01.2000' is left unchanged.
TEST_F(ClauseNumbers, DatesFoldTheirFollowersAndClockTimesTheirClockWord) {
  struct Case {
    std::vector<ClauseWord> clause;
    std::vector<std::string> words, codes, english;
  };
  const Case cases[] = {
      {{{"12.05.2008-də", "006", "x"}, {"tarixdə", "002", "y"}, {"tarixində", "002", "z"}, {"gəldi", "001", "came"}},
       {"12.05.2008-də", "gəldi"}, {"105", "001"}, {"on 12.05.2008", "came"}},
      {{{"1/1/99-cü", "006", "x"}, {"günündə", "002", "y"}},
       {"1/1/99-cü"}, {"105"}, {"on 1/1/99"}},
      {{{"saat", "002", "hour"}, {"8:30-da", "006", "8:30"}, {"gəl", "001", "come"}},
       {"8:30-da", "gəl"}, {"105", "001"}, {"at 8:30", "come"}},
      // A clock word after the time stays.
      {{{"8:30", "006", "8:30"}, {"saat", "002", "hour"}},
       {"8:30", "saat"}, {"105", "002"}, {"at 8:30", "hour"}},
      {{{"32.01.2000", "006", "x"}}, {"32.01.2000"}, {"006"}, {"x"}},
  };
  for (const Case& k : cases) {
    setClause(k.clause);
    kit::ClauseView c = sharedView();
    passes::datesAndClockTimes(c);
    EXPECT_EQ(clauseWords(), k.words) << k.words[0];
    EXPECT_EQ(clauseCodes(), k.codes) << k.words[0];
    EXPECT_EQ(clauseEnglish(), k.english) << k.words[0];
  }
}

}  // namespace
}  // namespace azen::testing
