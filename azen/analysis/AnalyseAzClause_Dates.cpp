// Dates written around a month word, folded into one slot with an English date
// phrase: document references ("numbered ... and dated ..."), day, month and year,
// the year phrase after a year number, and the day ordinals.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace azen::passes {

namespace {

using kit::ascii16;
using kit::lastCode;

bool isMonth(const ClauseView& c, int i) { return c.markIs(i, lists::kMonthMark); }

// Every "the", in any case and also inside a longer word, replaced by `by`.
std::u16string replaceTheAnyCase(const std::u16string& en, std::u16string_view by) {
  std::u16string out;
  std::size_t k = 0;
  while (k < en.size()) {
    const bool the = k + 3 <= en.size() && (en[k] | 0x20) == u't' && (en[k + 1] | 0x20) == u'h' &&
                     (en[k + 2] | 0x20) == u'e';
    if (!the) {
      out += en[k++];
      continue;
    }
    out += by;
    k += 3;
  }
  return out;
}

// The last two characters (the English ordinal ending of a year) dropped.
std::u16string cutTwo(std::u16string en) {
  en.resize(en.size() >= 2 ? en.size() - 2 : 0);
  return en;
}

// A year number's English with its article and ordinal ending taken off.
std::u16string bareYear(const std::u16string& en) { return cutTwo(replaceTheAnyCase(en, u"")); }

std::string joinedWithBlanks(std::initializer_list<std::string> parts) {
  std::string out;
  for (const std::string& p : parts) {
    if (!out.empty()) out += ' ';
    out += p;
  }
  return out;
}

bool hasDigitStart(const std::string& word) {
  return !word.empty() && word.front() >= '0' && word.front() <= '9';
}

// The English ordinal ending of a day written in digits.
std::u16string dayOrdinal(const ClauseView& c, int day) {
  return ascii16(kit::englishOrdinalSuffix(c.stem(day)));
}

// A day number spelled in English words as its ordinal: the last word changes
// ("five" "fifth", "twenty-one" "twenty-first", "thirty" "thirtieth"); any other
// English is left as it is.
std::u16string spelledOrdinal(const std::u16string& en) {
  struct Pair {
    std::u16string_view cardinal, ordinal;
  };
  static constexpr Pair kOrdinals[] = {
      {u"one", u"first"},       {u"two", u"second"},      {u"three", u"third"},
      {u"four", u"fourth"},     {u"five", u"fifth"},      {u"six", u"sixth"},
      {u"seven", u"seventh"},   {u"eight", u"eighth"},    {u"nine", u"ninth"},
      {u"ten", u"tenth"},       {u"eleven", u"eleventh"}, {u"twelve", u"twelfth"},
      {u"thirteen", u"thirteenth"}, {u"fourteen", u"fourteenth"}, {u"fifteen", u"fifteenth"},
      {u"sixteen", u"sixteenth"},   {u"seventeen", u"seventeenth"},
      {u"eighteen", u"eighteenth"}, {u"nineteen", u"nineteenth"},
      {u"twenty", u"twentieth"},    {u"thirty", u"thirtieth"},
  };
  const std::size_t cut = en.find_last_of(u" -");
  const std::size_t start = cut == std::u16string::npos ? 0 : cut + 1;
  const std::u16string_view last = std::u16string_view(en).substr(start);
  for (const Pair& p : kOrdinals)
    if (last == p.cardinal) return en.substr(0, start) + std::u16string(p.ordinal);
  return en;
}

// The day of a date in English: digits with their ordinal ending, a spelled number
// as its ordinal word.
std::u16string dayInEnglish(const ClauseView& c, int day) {
  if (hasDigitStart(c.word(day))) return c.en(day) + dayOrdinal(c, day);
  return spelledOrdinal(c.en(day));
}

// 1: day, month, year, the fixed words of a document reference and its number.
bool documentDate(ClauseView& c) {
  return kit::walk(2, c.n() - 6, [&](int i) {
    if (!isMonth(c, i)) return false;
    const std::string key = joinedWithBlanks({c.codes(i - 1), c.codes(i + 1), c.word(i + 2),
                                              c.word(i + 3), c.codes(i + 4), c.word(i + 5)});
    if (key != lists::kDocumentDateKeyAText.view() && key != lists::kDocumentDateKeyBText.view())
      return false;
    c.clearMark(i);
    c.setEn(i + 1, bareYear(c.en(i + 1)));
    c.setEn(i, u" numbered " + c.en(i + 4) + u" and dated " + c.en(i) + u" " + c.en(i - 1) + u", " +
                   c.en(i + 1));
    c.setCodes(i, codes::kAttributeClass);
    for (int k : {i - 1, i + 1, i + 2, i + 3, i + 4, i + 5}) c.clear(k);
    return true;
  });
}

// 2: day, month, year and the fixed "dated" word.
bool dateWithYearWord(ClauseView& c) {
  return kit::walk(2, c.n() - 5, [&](int i) {
    if (!isMonth(c, i)) return false;
    const std::string key = joinedWithBlanks({c.codes(i - 1), c.codes(i + 1), c.word(i + 2), c.word(i + 3)});
    if (key != lists::kDateYearKeyText.view()) return false;
    // The year's ordinal ending becomes blanks; a short English keeps what it has.
    std::u16string year = c.en(i + 1);
    for (std::size_t k = year.size() >= 2 ? year.size() - 2 : 0; k < year.size(); ++k) year[k] = u' ';
    c.setEn(i + 1, year);
    c.clearMark(i);
    c.setEn(i, u"on the " + c.en(i - 1) + u" of " + c.en(i) + u", -the " + c.en(i + 1));
    c.setCodes(i, codes::kFoldedDateOrTime);
    for (int k : {i - 1, i + 1, i + 2, i + 3}) c.clear(k);
    return true;
  });
}

// 3, 4: year, year word, month in the genitive and the day with its case.
bool yearBeforeMonth(ClauseView& c, std::string_view dayCodes, std::u16string_view joiner) {
  return kit::walk(3, c.n() - 1, [&](int i) {
    if (!isMonth(c, i) || lastCode(c.codes(i)) != codes::kGenitive) return false;
    if (!lists::YearWords.has(c.word(i - 1)) || c.codes(i - 2) != codes::kOrdinalNumber) return false;
    if (c.codes(i + 1) != dayCodes) return false;
    c.clearMark(i);
    c.setEn(i - 2, bareYear(c.en(i - 2)));
    c.setEn(i + 1, std::u16string(joiner) + c.en(i) + u" " + c.en(i + 1) + u", " + c.en(i - 2));
    c.setCodes(i + 1, codes::kFoldedDateOrTime);
    for (int k : {i - 2, i - 1, i}) c.clear(k);
    return true;
  });
}

// 5: year, year word, day number, month.
bool yearThenDayAndMonth(ClauseView& c) {
  return kit::walk(4, c.n(), [&](int i) {
    if (!isMonth(c, i) || c.codes(i - 1) != codes::kNumberClass) return false;
    if (!lists::YearWords.has(c.word(i - 2)) || c.codes(i - 3) != codes::kOrdinalNumber) return false;
    c.clearMark(i);
    c.setEn(i - 3, bareYear(c.en(i - 3)));
    c.setEn(i, u" -at the on " + c.en(i) + u" " + c.en(i - 1) + u", " + c.en(i - 3));
    c.setCodes(i, codes::kFoldedDateOrTime);
    for (int k : {i - 3, i - 2, i - 1}) c.clear(k);
    return true;
  });
}

// 6: day number, month, year and a form of the year word.
bool dayMonthYear(ClauseView& c) {
  return kit::walk(2, c.n(), [&](int i) {
    if (!isMonth(c, i) || c.codes(i - 1) != codes::kNumberClass) return false;
    if (c.codes(i + 1) != codes::kOrdinalNumber) return false;
    if (!lists::YearWordShort.has(c.stem(i + 2)) || lists::YearWordExcluded.has(c.word(i + 2)))
      return false;
    c.clearMark(i);
    c.setEn(i + 1, bareYear(c.en(i + 1)));
    c.setEn(i + 2, u" -at the on " + c.en(i) + u" " + c.en(i - 1) + u", " + c.en(i + 1));
    c.setCodes(i + 2, codes::kFoldedDateOrTime);
    for (int k : {i, i + 1, i - 1}) c.clear(k);
    return true;
  });
}

// 7: a year number with the noun form of the year word before a "011" word.
bool yearAsNoun(ClauseView& c) {
  return kit::walk(1, c.n() - 2, [&](int i) {
    if (c.codes(i) != codes::kOrdinalNumber || !lists::NumberNounWord.has(c.word(i + 1))) return false;
    if (c.codes(i + 2) != codes::kClass011) return false;
    c.setWord(i + 1, c.word(i) + " " + c.word(i + 1));
    c.setEn(i + 1, cutTwo(replaceTheAnyCase(c.en(i), u"-the")));
    c.setCodes(i + 1, codes::kNounWith003);
    c.clearMark(i + 1);
    c.clear(i);
    return true;
  });
}

// The year word's slot takes the year number and what its case says.
void yearPhrase(ClauseView& c, int i) {
  const int y = i + 1;
  const std::u16string year = cutTwo(replaceTheAnyCase(c.en(i), u"-the"));
  c.setEn(y, year);
  const std::string_view last = lastCode(c.codes(y));
  const auto fold = [&](std::u16string english) {
    c.setEn(y, english);
    c.setCodes(y, codes::kFoldedDateOrTime);
  };
  const std::string_view yearCases = kit::tailAfter(c.codes(y), 3);
  if (last == codes::kCase079 && yearCases.starts_with(codes::kPlural) && hasDigitStart(c.word(i))) {
    // The year word in the plural names the decade: "90-cı illərdə" in the 90s.
    const std::string& word = c.word(i);
    const std::size_t digits = std::min(word.find_first_not_of("0123456789"), word.size());
    fold(u" in the " + ascii16(word.substr(0, digits)) + u"s");
  } else if (last == codes::kCase079) {
    fold(u" in " + year);
  } else if (last == codes::kCase005 && lists::AfterWord.has(c.word(i + 2))) {
    fold(u" after " + year);
    c.clear(i + 2);
  } else if (lists::YearsWordStart.has(c.word(y))) {
    // The number's own English: "years" counts, it names no year.
    c.setEn(y, c.en(i) + u" years");
    c.arrays().presForms.set(y, NarrowView(c.en(y)));
  } else if (last == codes::kCase005 && lists::BeforeWords.has(c.word(i + 2))) {
    fold(u" before " + year);
    c.clear(i + 2);
  } else if (last == codes::kCase005) {
    c.setCodes(y, codes::kNounWith005);
  } else if (lists::YearWordLong.has(c.word(y)) && lastCode(c.codes(i + 2)) == codes::kCase079) {
    fold(u" in " + c.en(i + 2) + u", " + year);
    c.clear(i + 2);
  }
  c.clear(i);
}

// 8: a year number before a form of the year word.
bool yearWithYearWord(ClauseView& c) {
  return kit::walk(1, c.n() - 1, [&](int i) {
    if (c.codes(i) != codes::kOrdinalNumber) return false;
    const std::string next = c.word(i + 1);
    if (!lists::YearWordShort.has(std::string(kit::headOf(next, 2))) || lists::YearWordExcluded.has(next))
      return false;
    yearPhrase(c, i);
    return true;
  });
}

// A day number before a month in the locative is the day something happens: "25
// dekabrda" on 25 December, "beş mayda" on the fifth of May.
bool dayBeforeLocativeMonth(ClauseView& c) {
  return kit::walk(1, c.n() - 1, [&](int i) {
    if (c.codes(i) != codes::kNumberClass || !isMonth(c, i + 1)) return false;
    const std::string& month = c.codes(i + 1);
    if (kit::classOf(month) != codes::kNounClass || lastCode(month) != codes::kCase079 || month.size() != 6)
      return false;
    c.clearMark(i + 1);
    c.setEn(i + 1, hasDigitStart(c.word(i)) ? u"on " + c.en(i) + u" " + c.en(i + 1)
                                            : u"on the " + dayInEnglish(c, i) + u" of " + c.en(i + 1));
    c.setCodes(i + 1, codes::kFoldedDateOrTime);
    c.clear(i);
    return true;
  });
}

// 9: a number before a month word ("5 of May"); the month keeps its mark.
bool numberBeforeMonth(ClauseView& c) {
  return kit::walk(1, c.n() - 1, [&](int i) {
    if (c.codes(i) != codes::kNumberClass || !isMonth(c, i + 1)) return false;
    c.setEn(i + 1, c.en(i) + u" of " + c.en(i + 1));
    c.clear(i);
    return true;
  });
}

// 10: a month before a day in the locative: "on the 5th of May".
bool monthBeforeLocativeDay(ClauseView& c) {
  return kit::walk(1, c.n() - 1, [&](int i) {
    if (!isMonth(c, i) || c.codes(i + 1) != codes::kDayNumberLocative) return false;
    c.clearMark(i);
    c.setEn(i + 1, u"on the " + dayInEnglish(c, i + 1) + u" of " + c.en(i));
    c.clear(i);
    c.setCodes(i + 1, codes::kFoldedDateOrTime);
    return true;
  });
}

// 11: a month before a day as predicate: "the 5th of May".
bool monthBeforePredicateDay(ClauseView& c) {
  return kit::walk(1, c.n() - 1, [&](int i) {
    if (!isMonth(c, i)) return false;
    // The day in the locative as predicate is when something is ("Ad günüm mayın
    // beşindədir." My birthday is on the fifth of May; "... beşində deyil." is not on).
    const bool when = c.codes(i + 1).starts_with(codes::kDayNumberLocativePredicate);  // also negated
    if (!when && c.codes(i + 1) != codes::kDayNumberPredicate) return false;
    c.clearMark(i);
    c.setEn(i + 1, (when ? u"on the " : u"the ") + dayInEnglish(c, i + 1) + u" of " + c.en(i));
    c.rewriteCodes(i + 1, codes::kCode053, "");
    if (when) c.rewriteCodes(i + 1, codes::kCase079, "");
    c.clear(i);
    return true;
  });
}

// 12: a month before a day with its possessive (after a consonant read as the
// accusative), the day as a thing of its own: "Ayın on üçü cümə günüdür." The
// thirteenth of the month is a Friday; "Mayın beşi bayramdır." The fifth of May is a
// holiday. An accusative before a verb stays the object's ("Ayın beşini gözləyirik.").
bool monthBeforeDayAsThing(ClauseView& c) {
  return kit::walk(1, c.n() - 1, [&](int i) {
    if (!isMonth(c, i) || c.commaAfter(i)) return false;
    const std::string& day = c.codes(i + 1);
    const std::string possessed = std::string(codes::kNumberClass) + std::string(codes::kCode053);
    const std::string accusative = std::string(codes::kNumberClass) + std::string(codes::kCase074);
    const bool owned = day == possessed + std::string(codes::kCase074);
    if (day != possessed && day != accusative && !owned) return false;
    const bool object = owned || (day == accusative && kit::classOf(c.codes(c.n())) == codes::kVerbClass);
    c.clearMark(i);
    c.setEn(i + 1, u"the " + dayInEnglish(c, i + 1) + u" of " + c.en(i));
    c.setCodes(i + 1, object ? std::string(codes::kNounClass) + std::string(codes::kCase074) : std::string(codes::kNounClass));
    // A weekday said of the date is one of its kind: "is a Friday".
    if (!object && i + 2 == c.n() && c.codes(i + 2) == std::string(codes::kNounClass) + std::string(codes::kPredicateForm)) {
      const std::u16string en = c.en(i + 2);
      for (const std::u16string_view weekday : {u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday",
                                                u"Saturday", u"Sunday"})
        if (en == weekday) c.setEn(i + 2, u"a " + en);
    }
    c.clear(i);
    return true;
  });
}

bool rule3(ClauseView& c) { return yearBeforeMonth(c, codes::kDayNumberLocative, u" -at the on "); }
bool rule4(ClauseView& c) { return yearBeforeMonth(c, codes::kDayNumberAblative, u" from the "); }

using DateRule = bool (*)(ClauseView&);
constexpr std::array<DateRule, 13> kDateRules = {
    documentDate,     dateWithYearWord,  rule3,
    rule4,            yearThenDayAndMonth, dayMonthYear,
    yearAsNoun,       yearWithYearWord,  dayBeforeLocativeMonth, numberBeforeMonth,
    monthBeforeLocativeDay, monthBeforePredicateDay, monthBeforeDayAsThing,
};

}  // namespace

int foldDates(ClauseView& c) {
  // Each changing cycle folds at least one slot away, so a clause of n words needs
  // at most n + 1 cycles; the bound keeps a rule that hits without removing anything
  // (a cleared slot past the clause) from cycling for ever.
  return kit::untilStable(c.n() + 1, [&] {
    for (const DateRule rule : kDateRules) {
      if (!rule(c)) continue;
      c.compact();
      return true;
    }
    return false;
  });
}

namespace {

// "may ayı", "may ayında": the month name and the word for month, which the look-up
// reads as "ayı" bear. One slot, the month's: "May", "in May", "from May"; before the
// genitive ("may ayının beşində") the month takes the genitive the date rules read.
void monthWithMonthWord(ClauseView& c) {
  struct MonthWordForm {
    std::string_view form;
    std::u16string_view before;  // English before the month
    std::string_view tail;       // codes after the month's class
  };
  const MonthWordForm kForms[] = {
      {lists::kMonthWordBareText.view(), u"", ""},
      {lists::kMonthWordLocativeText.view(), u"in ", ""},
      {lists::kMonthWordAblativeText.view(), u"from ", ""},
      {lists::kMonthWordGenitiveText.view(), u"", codes::kGenitive},
  };
  const bool joined = kit::walk(1, c.n() - 1, [&](int i) {
    if (!isMonth(c, i) || kit::hasSuffixCodes(c.codes(i)) || c.commaAfter(i)) return false;
    const std::string next = AzEnLowerCase(c.word(i + 1));
    for (const MonthWordForm& f : kForms) {
      if (next != f.form) continue;
      c.setWord(i, c.word(i) + " " + c.word(i + 1));
      c.setEn(i, std::u16string(f.before) + c.en(i));
      // A month in a case of its own is a time of the clause, no longer a month word.
      if (!f.before.empty()) {
        c.setCodes(i, codes::kFoldedDateOrTime);
        c.clearMark(i);
      } else {
        c.setCodes(i, std::string(kit::classOf(c.codes(i))) + std::string(f.tail));
      }
      c.setPunct(i, c.punct(i + 1));
      c.clear(i + 1);
      return true;
    }
    return false;
  });
  if (joined) c.compact();
}

// "ayın" before a day: the month the day is counted in, with the word before it
// that says which ("hər ayın birində" on the first of every month, "gələn ayın
// beşində" on the fifth of next month); without one, "the month".
void monthWordItself(ClauseView& c) {
  struct Which {
    std::string_view az;
    std::u16string_view en;
  };
  const Which kWhich[] = {{lists::kEveryMonthText.view(), u"every month"},
                          {lists::kThisMonthText.view(), u"this month"},
                          {lists::kLastMonthText.view(), u"last month"},
                          {lists::kNextMonthText.view(), u"next month"}};
  const bool folded = kit::walk(1, c.n(), [&](int i) {
    if (!isMonth(c, i) || AzEnLowerCase(c.word(i)) != lists::kMonthWordAloneText.view()) return false;
    c.setEn(i, u"the month");
    if (i == 1 || c.commaAfter(i - 1)) return false;
    const std::string before = AzEnLowerCase(c.word(i - 1));
    for (const Which& w : kWhich) {
      if (before != w.az) continue;
      c.setEn(i, std::u16string(w.en));
      c.setWord(i, c.word(i - 1) + " " + c.word(i));
      c.clear(i - 1);
      return true;
    }
    return false;
  });
  if (folded) c.compact();
}

}  // namespace

void dates(ClauseView& c) {
  monthWithMonthWord(c);
  // "2024-cü" as the year ordinal the year rules read.
  yearInDigits(c);
  tenthOfAMonth(c);
  dayNumberAfterMonth(c);
  monthWordItself(c);
  foldDates(c);
}

}  // namespace azen::passes
