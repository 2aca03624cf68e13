/*
 * Tests the date and time folding passes: passes::dates, passes::foldDates, passes::timesOfDay and
 * passes::englishDayPartAfterHour. Most cases go through runFoldCases. The month word carries
 * lists::kMonthMark as its mark, and numbered pairs give values to slots before the pass. The
 * expected words, codes and English are those left once the date or time has folded into one word.
 * Other tests count the fold cycles, check that an hour which is no number keeps its stem, and
 * check the present form a year phrase writes.
 */
#include "AnalyseAzClauseFixtures.h"
#include "ClausePassCases.h"

#include "azen/analysis/AnalyseAzClausePasses.h"
#include "azen/analysis/AzClauseLists.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

class ClauseDatesAndTimes : public AzEnEngineTest {};

// The month mark as a std::string, given as the sixth ClauseWord field of each month word so the
// date rules see that word as a month.
const std::string kMonth(lists::kMonthMark);

// A day in the locative after the month gets its ordinal ending from its digits: 22 gives "22nd"
// but the teen 12 gives "12th". A spelled-out day becomes its ordinal word; for two words only the
// last changes, so "twenty-one" gives "twenty-first". The folded word takes code 105, or "006032"
// when it is the predicate.
TEST_F(ClauseDatesAndTimes, DatesAroundAMonth) {
  // The seven document-date slots (day, month, year, year word, "tarixli", number and "nömrəli")
  // fold into the month only when a word follows them. Without that word, only day, month, year
  // and year word fold into "il", and the other three stay. The plural ablative "illərdən" is the
  // excluded form, so it leaves only the day folded into the month. The expected English keeps the
  // double and leading spaces the pass builds, and these must match exactly.
  runFoldCases(passes::dates, {
      {"document date: seven slots become the month's",
       {{"5", "006", "5"}, {"may", "002", "May", "", "", kMonth}, {"2005-ci", "006072", "the 2005th"},
        {"il", "002", "year"}, {"tarixli", "004", "dated"}, {"12", "006", "12"}, {"nömrəli", "004", "numbered"},
        {"qərar", "002", "decision"}},
       {}, {"may", "qərar"}, {"004", "002"}, {" numbered 12 and dated May 5,  2005", "decision"}},
      {"a document date needs a word after it",
       {{"5", "006", "5"}, {"may", "002", "May", "", "", kMonth}, {"2005-ci", "006072", "the 2005th"},
        {"il", "002", "year"}, {"tarixli", "004", "dated"}, {"12", "006", "12"}, {"nömrəli", "004", "numbered"}},
       {}, {"il", "tarixli", "12", "nömrəli"}, {"105", "004", "006", "004"},
       {" -at the on May 5,  2005", "dated", "12", "numbered"}},
      {"date with the dated word",
       {{"5", "006", "5"}, {"may", "002", "May", "", "", kMonth}, {"2005-ci", "006072", "the 2005th"},
        {"il", "002", "year"}, {"tarixdə", "002079", "date"}, {"qərar", "002", "decision"},
        {"verildi", "001", "was given"}},
       {}, {"may", "qərar", "verildi"}, {"105", "002", "001"},
       {"on the 5 of May, -the the 2005  ", "decision", "was given"}},
      {"a year English too short for its ending is no error",
       {{"5", "006", "5"}, {"may", "002", "May", "", "", kMonth}, {"2005-ci", "006072", "y"},
        {"il", "002", "year"}, {"tarixdə", "002079", "date"}, {"qərar", "002", "decision"},
        {"verildi", "001", "was given"}},
       {}, {"may", "qərar", "verildi"}, {"105", "002", "001"}, {"on the 5 of May, -the  ", "decision", "was given"}},
      {"month and day in the locative, with the day's ordinal",
       {{"may", "002", "May", "", "", kMonth}, {"22-də", "006053079", "22"}},
       {{2, "22"}}, {"22-də"}, {"105"}, {"on the 22nd of May"}},
      {"a teen day ends in th",
       {{"may", "002", "May", "", "", kMonth}, {"12-də", "006053079", "12"}},
       {{2, "12"}}, {"12-də"}, {"105"}, {"on the 12th of May"}},
      {"a spelled-out day in the locative gets no ending",
       {{"may", "002", "May", "", "", kMonth}, {"beşində", "006053079", "fifth"}},
       {{2, "beş"}}, {"beşində"}, {"105"}, {"on the fifth of May"}},
      {"a spelled-out day as predicate takes its ordinal word",
       {{"may", "002", "May", "", "", kMonth}, {"beşidir", "006053032", "five"}},
       {{2, "beş"}}, {"beşidir"}, {"006032"}, {"the fifth of May"}},
      {"a spelled-out day of two words in the locative: the last word its ordinal",
       {{"may", "002", "May", "", "", kMonth}, {"iyirmi birində", "006053079", "twenty-one"}},
       {{2, "iyirmi bir"}}, {"iyirmi birində"}, {"105"}, {"on the twenty-first of May"}},
      {"number before a month keeps the mark, a day then folds it",
       {{"2", "006", "2"}, {"may", "002", "May", "", "", kMonth}, {"3-də", "006053079", "3"}},
       {{3, "3"}}, {"3-də"}, {"105"}, {"on the 3rd of 2 of May"}},
      {"year, year word, month in the genitive, day in the locative",
       {{"2005-ci", "006072", "the 2005th"}, {"il", "002", "year"}, {"mayın", "002080", "May", "", "", kMonth},
        {"5-də", "006053079", "5"}},
       {}, {"5-də"}, {"105"}, {" -at the on May 5,  2005"}},
      {"the same with the day in the ablative",
       {{"2005-ci", "006072", "the 2005th"}, {"il", "002", "year"}, {"mayın", "002080", "May", "", "", kMonth},
        {"5-dən", "006053005", "5"}},
       {}, {"5-dən"}, {"105"}, {" from the May 5,  2005"}},
      {"year, year word, day and month",
       {{"2005-ci", "006072", "the 2005th"}, {"il", "002", "year"}, {"5", "006", "5"},
        {"may", "002", "May", "", "", kMonth}},
       {}, {"may"}, {"105"}, {" -at the on May 5,  2005"}},
      {"day, month, year and a form of the year word",
       {{"5", "006", "5"}, {"may", "002", "May", "", "", kMonth}, {"2005-ci", "006072", "the 2005th"},
        {"ildə", "002079", "year"}},
       {{4, "il"}}, {"ildə"}, {"105"}, {" -at the on May 5,  2005"}},
      {"the excluded form of the year word is no date",
       {{"5", "006", "5"}, {"may", "002", "May", "", "", kMonth}, {"2005-ci", "006072", "the 2005th"},
        {"illərdən", "002005", "years"}},
       {{4, "il"}}, {"may", "2005-ci", "illərdən"}, {"002", "006072", "002005"},
       {"5 of May", "the 2005th", "years"}},
  });
}

TEST_F(ClauseDatesAndTimes, YearPhrases) {
  // The year word's case picks the preposition. The locative gives "in". The ablative gives
  // "after" or "before" when "sonra" or "qabaq" follows, and a bare ablative keeps "002005". The
  // plural keeps the number's own English. A genitive year word before a locative noun folds that
  // noun in first: "in spring, -the 2005".
  runFoldCases(passes::dates, {
      {"year as a noun before 011",
       {{"2005-ci", "006072", "the 2005th"}, {"ili", "002", "year"}, {"idi", "011", "was"}},
       {}, {"2005-ci ili", "idi"}, {"002003", "011"}, {"-the 2005", "was"}},
      {"in the year",
       {{"2005-ci", "006072", "the 2005th"}, {"ildə", "002079", "year"}},
       {}, {"ildə"}, {"105"}, {" in -the 2005"}},
      {"after the year",
       {{"2005-ci", "006072", "the 2005th"}, {"ildən", "002005", "year"}, {"sonra", "005", "after"}},
       {}, {"ildən"}, {"105"}, {" after -the 2005"}},
      {"before the year",
       {{"2005-ci", "006072", "the 2005th"}, {"ildən", "002005", "year"}, {"qabaq", "005", "before"}},
       {}, {"ildən"}, {"105"}, {" before -the 2005"}},
      {"from the year, nothing after",
       {{"2005-ci", "006072", "the 2005th"}, {"ildən", "002005", "year"}},
       {}, {"ildən"}, {"002005"}, {"-the 2005"}},
      {"years: the number's own English",
       {{"1990-cı", "006072", "the 1990th"}, {"illəri", "002004", "years"}},
       {}, {"illəri"}, {"002004"}, {"the 1990th years"}},
      {"the long year word before a locative",
       {{"2005-ci", "006072", "the 2005th"}, {"ilin", "002080", "year"}, {"yazında", "002053079", "spring"}},
       {}, {"ilin"}, {"105"}, {" in spring, -the 2005"}},
  });
  // The plural year phrase also writes its English as slot 1's present form, which the fold cases
  // above do not check.
  setClause({{"1990-cı", "006072", "the 1990th"}, {"illəri", "002004", "years"}});
  kit::ClauseView c = sharedView();
  passes::dates(c);
  EXPECT_EQ(formUtf8(ClausePresForms[1]), "the 1990th years");
}

TEST_F(ClauseDatesAndTimes, DateCyclesRestartAfterEachChangeAndEnd) {
  struct CycleCase {
    const char* what;
    std::vector<ClauseWord> clause;
    int cycles;
    std::size_t wordsLeft;
  };
  // foldDates starts again after each change and stops after a cycle that changes nothing, so it
  // returns the changes plus one. No date gives 1. Two dates of one rule fold in the same cycle
  // and give 2. Two dates of two rules need two changing cycles and give 3. wordsLeft is the word
  // count after all the folds.
  const CycleCase cases[] = {
      {"no date: one cycle", {{"ev", "002", "house"}}, 1, 1},
      {"two dates of one rule fold in one cycle",
       {{"may", "002", "May", "", "", kMonth}, {"1-də", "006053079", "1"},
        {"iyun", "002", "June", "", "", kMonth}, {"2-də", "006053079", "2"}},
       2, 2},
      {"two dates of two rules fold in two cycles",
       {{"may", "002", "May", "", "", kMonth}, {"1-də", "006053079", "1"},
        {"iyun", "002", "June", "", "", kMonth}, {"2-dir", "006053032", "2"}},
       3, 2},
  };
  for (const CycleCase& k : cases) {
    setClause(k.clause);
    kit::ClauseView c = sharedView();
    EXPECT_EQ(passes::foldDates(c), k.cycles) << k.what;
    EXPECT_EQ(clauseWords().size(), k.wordsLeft) << k.what;
    // For these clauses the cycle count stays within the clause's word count plus one.
    EXPECT_LE(k.cycles, static_cast<int>(k.clause.size()) + 1) << k.what;
  }
}

TEST_F(ClauseDatesAndTimes, MinutesAndHalfHours) {
  // Minutes past lower the hour by one: 4 gives 3, and the word "bir" gives "twelve". A closing
  // "var" or "vardı" keeps the hour, as in "to four". "ona" is read as 10, so it gives "past 9".
  // When the hour is no number the minute rule leaves it. "Half past" needs the suffixed half
  // word: "yarıda" stays unfolded, and so does a half past an hour that is no number.
  runFoldCases(passes::timesOfDay, {
      {"minutes past: the hour to come lowered by one",
       {{"saat", "002", "hour"}, {"dördə", "006003", "4"}, {"10", "006", "10"}, {"dəqiqə", "002", "minute"},
        {"işləyib", "001", "worked"}},
       {{2, "4"}, {5, "işlə"}}, {"işləyib"}, {"105032"}, {"10 minutes past 3"}},
      // An hour in words gives the hour before it in words.
      {"the hour one becomes twelve, the hour word becomes its number",
       {{"saat", "002", "hour"}, {"birə", "006003", "one"}, {"5", "006", "5"}, {"dəqiqə", "002", "minute"},
        {"işləmiş", "001", "worked"}},
       {{2, "bir"}, {5, "işlə"}}, {"işləmiş"}, {"105"}, {"5 minutes past twelve"}},
      // "var" closing the clause makes the time its predicate ("It is 10 minutes to four.").
      {"minutes to: the hour unchanged",
       {{"saat", "002", "hour"}, {"dördə", "006003", "four"}, {"10", "006", "10"}, {"dəqiqə", "002", "minute"},
        {"var", "001011", "there is"}},
       {{2, "4"}}, {"var"}, {"105032"}, {"10 minutes to four"}},
      {"a spelled-out ten is read as 10, then lowered",
       {{"saat", "002", "hour"}, {"ona", "003003", "to him"}, {"5", "006", "5"}, {"dəqiqə", "002", "minute"},
        {"işləyib", "001", "worked"}},
       {{5, "işlə"}}, {"işləyib"}, {"105032"}, {"5 minutes past 9"}},
      {"minutes to without the minute word",
       {{"saat", "002", "hour"}, {"üçə", "006003", "three"}, {"on", "006", "ten"}, {"vardı", "001", "was"}},
       {{4, "var"}}, {"vardı"}, {"105032"}, {"ten minutes to three"}},
      {"an hour that is no number: the rule leaves it, the last rule folds the hour word",
       {{"saat", "002", "hour"}, {"xyzə", "006003", "xyz"}, {"10", "006", "10"}, {"dəqiqə", "002", "minute"},
        {"işləyib", "001", "worked"}},
       {{5, "işlə"}}, {"xyzə", "10", "dəqiqə", "işləyib"}, {"105", "006", "002", "001"},
       {"xyz", "10", "minute", "worked"}},
      // The half word with the stem and codes the look-up gives it ("yarı", 053): the
      // word as written says the half.
      {"half past",
       {{"saat", "002", "hour"}, {"dördün", "006080", "four"}, {"yarısı", "002053", "half"}},
       {{2, "dörd"}, {3, "yarı"}}, {"yarısı"}, {"002053"}, {"half past three"}},
      {"at half past",
       {{"saat", "002", "hour"}, {"dördün", "006080", "four"}, {"yarısında", "002053079", "half"}},
       {{2, "dörd"}, {3, "yarı"}}, {"yarısında"}, {"105"}, {"at half past three"}},
      {"after half past",
       {{"saat", "002", "hour"}, {"4-ün", "006080", "4"}, {"yarısından", "002053005", "half"}, {"sonra", "005", "after"}},
       {{2, "4"}, {3, "yarı"}}, {"yarısından"}, {"105"}, {"after half past 3"}},
      {"the half word's stem alone is no half past",
       {{"saat", "002", "hour"}, {"dördün", "006080", "four"}, {"yarıda", "002079", "half"}},
       {{2, "dörd"}, {3, "yarı"}}, {"dördün", "yarıda"}, {"105", "002079"}, {"four", "half"}},
      {"half past an hour that is no number: not folded as half past",
       {{"saat", "002", "hour"}, {"xyzün", "006080", "xyz"}, {"yarısı", "002", "half"}},
       {}, {"xyzün", "yarısı"}, {"105", "002"}, {"xyz", "half"}},
  });
}

TEST_F(ClauseDatesAndTimes, AnHourThatNamesNoNumberKeepsItsStem) {
  setClause({{"saat", "002", "hour"}, {"XYZə", "006003", "xyz"}, {"10", "006", "10"},
             {"dəqiqə", "002", "minute"}, {"işləyib", "001", "worked"}});
  // The stem of slot 2 is set in upper case, "XYZ", to check the pass leaves a stem that names no
  // number as it was.
  ClauseStems.set(2, view("XYZ"));
  ClauseStems.set(5, view("işlə"));
  kit::ClauseView c = sharedView();
  passes::timesOfDay(c);
  // The hour word has folded away, so the hour that stood in slot 2 is now slot 1, with its stem
  // and English unchanged.
  EXPECT_EQ(viewUtf8(ClauseStems[1]), "XYZ");
  EXPECT_EQ(utf8(ClauseEn[1]), "xyz");
}

// The user's English "p.m." or "a.m." after an hour folds into it: "at" with the
// locative or no case, "after" before "sonra", the hour word gone; a clock time keeps
// its phrase; another case stays on the hour.
TEST_F(ClauseDatesAndTimes, AnHourWithTheUsersEnglishDayPart) {
  // The day-part word joins the hour in the word itself, as in "7 p.m.-də". The capital form
  // without its last dot ("A.M") also folds, and the dative keeps "006003" with plain "7 p.m.".
  runFoldCases(passes::englishDayPartAfterHour, {
      {"the hour word, the hour, p.m.",
       {{"Saat", "002", "hour"}, {"7", "006", "7"}, {"p.m.", "002", "p.m."}, {"gəldi", "001016", "came"}},
       {}, {"7 p.m.", "gəldi"}, {"105", "001016"}, {"at 7 p.m.", "came"}},
      {"p.m. in the locative",
       {{"7", "006", "7"}, {"p.m.-də", "002079", "p.m."}},
       {}, {"7 p.m.-də"}, {"105"}, {"at 7 p.m."}},
      {"capital A.M. without its last stop",
       {{"9", "006", "9"}, {"A.M", "002", "A.M"}},
       {}, {"9 A.M"}, {"105"}, {"at 9 A.M"}},
      {"after the hour",
       {{"10", "006", "10"}, {"p.m.-dən", "002005", "p.m."}, {"sonra", "005", "after"}},
       {}, {"10 p.m.-dən"}, {"105"}, {"after 10 p.m."}},
      {"a clock time keeps its phrase",
       {{"7:15", "105", "at 7:15"}, {"p.m.", "002", "p.m."}},
       {}, {"7:15 p.m."}, {"105"}, {"at 7:15 p.m."}},
      {"another case stays on the hour",
       {{"7", "006", "7"}, {"p.m.-ə", "002003", "p.m."}},
       {}, {"7 p.m.-ə"}, {"006003"}, {"7 p.m."}},
      {"no hour before it: nothing folds",
       {{"kitab", "002", "book"}, {"p.m.", "002", "p.m."}},
       {}, {"kitab", "p.m."}, {"002", "002"}, {"book", "p.m."}},
  });
}

TEST_F(ClauseDatesAndTimes, HoursOfTheDay) {
  // When a day word such as "bu gün" or "sabah" comes before them, the part of day and the hour
  // fold into it and it ends "in the evening" or "in the morning". Without a day word the part of
  // day becomes "p.m." or "a.m.". "o'clock" appears here only for a numeric hour with no case, or
  // with -dək ("till 5 o'clock"); a spelled hour gets none ("till five"). In the first case only
  // the first "saat 5" folds, as the predicate; "saat 6-da" after it stays.
  runFoldCases(passes::timesOfDay, {
      {"the hour as predicate, and nothing else folds",
       {{"saat", "002", "hour"}, {"5", "006", "5"}, {"idi", "011", "was"}, {"saat", "002", "hour"},
        {"6-da", "006079", "6"}},
       {}, {"idi", "saat", "6-da"}, {"011", "002", "006079"}, {"it be* zrf 5", "hour", "6"}},
      // The part of the day follows the hour ("today at 7 in the evening").
      {"evening at a whole hour",
       {{"bu gün", "105", "today"}, {"axşam", "002", "evening"}, {"saat", "002", "hour"}, {"7-də", "006079", "7"}},
       {{4, "7"}}, {"7-də"}, {"105"}, {"today at 7 in the evening"}},
      {"evening at a decimal hour: no o'clock",
       {{"bu gün", "105", "today"}, {"axşam", "002", "evening"}, {"saat", "002", "hour"}, {"7.5-də", "006079", "7.5"}},
       {{4, "7.5"}}, {"7.5-də"}, {"105"}, {"today at 7.5 in the evening"}},
      {"evening at an hour that is no number: folded, no o'clock",
       {{"bu gün", "105", "today"}, {"axşam", "002", "evening"}, {"saat", "002", "hour"}, {"yeddidə", "006079", "seven"}},
       {{4, "yeddi"}}, {"yeddidə"}, {"105"}, {"today at seven in the evening"}},
      {"evening after",
       {{"bu gün", "103", "today"}, {"axşam", "002", "evening"}, {"saat", "002", "hour"}, {"7-dən", "006005", "7"},
        {"sonra", "005", "after"}},
       {{4, "7"}}, {"7-dən"}, {"105"}, {"today after 7 in the evening"}},
      {"evening hour without a case keeps the day word",
       {{"bu gün", "105", "today"}, {"axşam", "002", "evening"}, {"saat", "002", "hour"}, {"7", "006", "7"}},
       {}, {"bu gün", "7"}, {"105", "105"}, {"today", "7 o'clock"}},
      {"morning at",
       {{"sabah", "105", "tomorrow"}, {"səhər", "002", "morning"}, {"saat", "002", "hour"}, {"8-də", "006079", "8"}},
       {{4, "8"}}, {"8-də"}, {"105"}, {"tomorrow at 8 in the morning"}},
      {"p.m. at",
       {{"axşam", "002", "evening"}, {"saat", "002", "hour"}, {"7-də", "006079", "7"}},
       {}, {"7-də"}, {"105"}, {"at 7 p.m."}},
      {"a.m. as predicate",
       {{"səhər", "002", "morning"}, {"saat", "002", "hour"}, {"7-dir", "006032", "7"}},
       {}, {"7-dir"}, {"105"}, {"is 7 a.m."}},
      {"till a whole hour",
       {{"saat", "002", "hour"}, {"5-dək", "006003065", "5"}},
       {{2, "5"}}, {"5-dək"}, {"105"}, {"till 5 o'clock"}},
      {"till an hour in words",
       {{"saat", "002", "hour"}, {"beşədək", "006003065", "five"}},
       {{2, "beş"}}, {"beşədək"}, {"105"}, {"till five"}},
      {"about",
       {{"saat", "002", "hour"}, {"5", "006", "5"}, {"radələrində", "002", "about"}},
       {}, {"5"}, {"105"}, {"about 5"}},
      {"at",
       {{"Saat", "002", "hour"}, {"5-də", "006079", "5"}},
       {}, {"5-də"}, {"105"}, {"at 5"}},
      {"after",
       {{"saat", "002", "hour"}, {"5-dən", "006005", "5"}, {"sonra", "005", "after"}},
       {}, {"5-dən"}, {"105"}, {"after 5"}},
  });
}

}  // namespace
}  // namespace azen::testing
