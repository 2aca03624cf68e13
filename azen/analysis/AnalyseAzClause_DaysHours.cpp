// Everyday clock times and days: the hour "on" that reads as the pronoun "o", "seven
// and a half" as a time, a weekday as the day something happens ("cümə günü" "on
// Friday") and a year written "2024-cü".
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace azen::passes {

namespace {

// The words before a day that say which one ("bu bazar günü" this Sunday).
struct DayQualifier {
  const lists::WordList* words;
  std::u16string_view english;
};
const DayQualifier kDayQualifiers[] = {
    {&lists::LastQualifier, u"last"},
    {&lists::EveryQualifier, u"every"},
    {&lists::NextQualifiers, u"next"},
    {&lists::ThisQualifier, u"this"},
};


using kit::classOf;
using kit::lastCode;

bool endsWith(std::u16string_view text, std::u16string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

bool isWeekday(std::u16string_view en) {
  for (std::u16string_view day :
       {u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"})
    if (en == day) return true;
  return false;
}

bool isDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char ch : text)
    if (ch < '0' || ch > '9') return false;
  return true;
}

}  // namespace

// "onda", "ondan", "ona" after the hour word: the ten, not the pronoun "o" with a
// case ("Dərs saat onda başlayır."). The case stays; the clock rules fold the hour.
void tenAfterHourWord(ClauseView& c) {
  kit::walk(2, c.n(), [&](int i) {
    // The half word may stand between ("saat yarım onda" at half past nine).
    const int clock = i > 2 && lists::HalfBeforeHour.has(Cp1251LowerCase(c.word(i - 1))) ? i - 2 : i - 1;
    // So is "ondan" opening a span that a later hour closes ("ondan (axşam) altıya qədər").
    const std::string next = Cp1251LowerCase(c.word(i + 1));
    const int to = lists::MorningWords.has(next) || lists::EveningWords.has(next) ? i + 2 : i + 1;
    const bool spanOpening = c.codes(to) == codes::kNumberDative &&
                             lists::SpanEndWords.has(Cp1251LowerCase(c.word(to + 1)));
    if (!spanOpening && !lists::ClockWord.has(Cp1251LowerCase(c.word(clock)))) return false;
    if (classOf(c.codes(i)) != codes::kPronounClass) return false;
    if (!lists::TenWithCase.has(Cp1251LowerCase(c.word(i)))) return false;
    c.setCodes(i, std::string(codes::kNumberClass) + std::string(kit::tailAfter(c.codes(i), 3)));
    c.setStem(i, std::string(lists::TenStem.entry()));
    c.setEn(i, u"ten");
    return false;
  });
}

void hourGenitiveAfterHourWord(ClauseView& c) {
  kit::walk(2, c.n() - 1, [&](int i) {
    if (!lists::ClockWord.has(Cp1251LowerCase(c.word(i - 1))) || classOf(c.codes(i)) == codes::kNumberClass)
      return false;
    // Only before the half word: "saat üçün" alone is as often "for the watch".
    const std::string_view half = lists::HalfStem.entry();
    if (AzEnLowerCase(kit::headOf(c.word(i + 1), half.size())) != half) return false;
    const std::string word = Cp1251LowerCase(c.word(i));
    std::string_view hours = lists::HourNumberWords.text;
    for (int k = 1; !hours.empty(); ++k) {
      while (!hours.empty() && hours.front() == ' ') hours.remove_prefix(1);
      const std::size_t end = std::min(hours.find(' '), hours.size());
      if (end == 0) break;
      const std::string_view hour = hours.substr(0, end);
      hours.remove_prefix(end);
      if (!word.starts_with(hour) || !lists::HourGenitiveEndings.has(std::string_view(word).substr(hour.size()))) continue;
      c.setCodes(i, std::string(codes::kNumberClass) + std::string(codes::kGenitive));
      c.setStem(i, std::string(hour));
      c.setEn(i, std::u16string(kEnglishClockHours[static_cast<std::size_t>(k - 1)]));
      return false;
    }
    return false;
  });
}

// An hour and "yarım" with the locative or the ablative ("yeddi yarımda"): half an
// hour past it, "at half past seven", "after half past seven". The number passes
// have joined the hour to the half word, whose English ends in "half".
void hourAndAHalf(ClauseView& c) {
  const bool folded = kit::walk(1, c.n(), [&](int i) {
    if (!lists::HalfHourForms.has(Cp1251LowerCase(c.word(i)))) return false;
    const bool after = lastCode(c.codes(i)) == codes::kCase005;
    if (!after && lastCode(c.codes(i)) != codes::kCase079) return false;
    const std::u16string& en = c.en(i);
    constexpr std::u16string_view kHalf = u" half";
    std::u16string hour;
    if (i > 1 && classOf(c.codes(i - 1)) == codes::kNumberClass) {
      hour = c.en(i - 1);
      c.clear(i - 1);
    } else if (endsWith(en, kHalf) && en.size() > kHalf.size()) {
      hour = en.substr(0, en.size() - kHalf.size());
    } else {
      return false;
    }
    c.setEn(i, (after ? u"after half past " : u"at half past ") + hour);
    c.setCodes(i, codes::kFoldedDateOrTime);
    return true;
  });
  if (folded) c.compact();
}

// An hour alone in the locative ("altıda", "yeddidə"), which no clock rule took: the
// time something happens, "at six".
void bareHourInTheLocative(ClauseView& c) {
  const std::string locative = std::string(codes::kNumberClass) + std::string(codes::kCase079);
  for (int i = 1; i <= c.n(); ++i) {
    if (c.codes(i) != locative || std::ranges::find(kEnglishClockHours, c.en(i)) == std::end(kEnglishClockHours))
      continue;
    c.setEn(i, u"at " + c.en(i));
    c.setCodes(i, codes::kFoldedDateOrTime);
  }
}

// A weekday with the day word ("cümə günü") or the weekday that holds it ("bazar
// günü"), before a verb or in a clause a verb closes, is when the verb happens: "on
// Friday". After "hər" it is
// "every Sunday" and stays; a weekday as the predicate ("bazar günü idi") has its
// copula codes and stays too.
void weekdayAsTime(ClauseView& c) {
  const bool folded = kit::walk(1, c.n() - 1, [&](int i) {
    if (c.codes(i) != codes::kNounClass || !isWeekday(c.en(i))) return false;
    if (i > 1 && (lists::EveryQualifier.has(AzEnLowerCase(c.word(i - 1))) ||
                  c.en(i - 1).starts_with(u"every")))
      return false;
    int last = i;
    if (lists::DayWordOfWeekday.has(Cp1251LowerCase(c.word(i + 1)))) last = i + 1;
    // With its day word the verb may stand further on, past its objects and places
    // ("şənbə günü parka getdik"), when it closes the clause.
    const bool verbNext = last + 1 <= c.n() && classOf(c.codes(last + 1)) == codes::kVerbClass;
    const std::string day = Cp1251LowerCase(c.word(i));
    const std::size_t blank = day.rfind(' ');
    const bool dayWord = last != i || (blank != std::string::npos && lists::DayWordOfWeekday.has(day.substr(blank + 1)));
    // "var" and "yox" close a clause as a verb does, past what there is ("Çərşənbə
    // axşamı dərsimiz var." We have a lesson on Tuesday).
    const std::string closing = kit::withoutExistencePast(Cp1251LowerCase(c.word(c.n())));
    const bool existence = lists::ExistencePredicates.has(closing) || lists::AbsencePredicates.has(closing);
    // An adjective or a place said of the subject closes the clause as a verb does
    // ("Dükan bazar günü bağlıdır." The shop is closed on Sunday; "Atam şənbə günü
    // evdədir.").
    const std::string& closingCodes = c.codes(c.n());
    const bool statePredicate = c.n() > last && kit::hasSuffixCode(closingCodes, codes::kPredicateForm) &&
                                (classOf(closingCodes) == codes::kAttributeClass ||
                                 kit::hasSuffixCode(closingCodes, codes::kCase079));
    const int verb = existence || statePredicate ? c.n() : verbNext || !dayWord ? last + 1 : c.n();
    if (verb <= last || (classOf(c.codes(verb)) != codes::kVerbClass && !existence && !statePredicate)) return false;
    // "Toy şənbə günü olacaq." The wedding will be on Saturday: the synthesis keeps a
    // noun before the time for the subject of "be"; a day that opens a clause with
    // more words before "be" is when ("Şənbə günü toy olacaq." There will be a
    // wedding on Saturday).
    // A qualifier before the day takes the place of "on" ("bu bazar günü" this Sunday,
    // "keçən çərşənbə axşamı" last Tuesday).
    int qualifier = 0;
    if (i > 1 && !c.commaAfter(i - 1))
      for (const DayQualifier& q : kDayQualifiers)
        if (q.words->has(Cp1251LowerCase(c.word(i - 1)))) qualifier = i - 1;
    if (qualifier != 0) {
      for (const DayQualifier& q : kDayQualifiers)
        if (q.words->has(Cp1251LowerCase(c.word(qualifier)))) c.setEn(i, std::u16string(q.english) + u" " + c.en(i));
      c.clear(qualifier);
    } else {
      c.setEn(i, u"on " + c.en(i));
    }
    c.setCodes(i, codes::kFoldedDateOrTime);
    if (last != i) c.clear(last);
    return true;
  });
  if (folded) c.compact();
}

namespace {

// The English of `key` in a "|form=English|" table, empty when it is not there.
std::u16string fromTable(std::string_view table, const std::string& key) {
  const std::string probe = "|" + key + "=";
  const std::size_t at = table.find(probe);
  if (at == std::string_view::npos) return {};
  const std::size_t from = at + probe.size();
  const std::size_t to = table.find('|', from);
  return AzEnInternalToWide(std::string(table.substr(from, to - from)));
}

// The English weekday of a plural weekday form: "şənbələr" Saturday; the weekday
// "bazar" in the plural is the markets.
std::u16string pluralWeekday(const std::string& word) {
  for (const std::string_view ending : {lists::kPluralEndingAText.view(), lists::kPluralEndingEText.view()}) {
    if (word.size() <= ending.size() || word.compare(word.size() - ending.size(), ending.size(), ending) != 0) continue;
    const std::string base = word.substr(0, word.size() - ending.size());
    if (base == lists::kMarketWordText.view()) return {};
    return fromTable(lists::kWeekdayNamesText.view(), base);
  }
  return {};
}

}  // namespace

// A time of day or a weekday in the plural, in a clause a verb (or "var", "yox")
// closes, says when something is done as a habit: "Mən səhərlər qəhvə içmirəm." I do
// not drink coffee in the mornings; "Biz bazar günləri futbol oynayırıq." We play
// football on Sundays; "Şənbələr işləmirəm." I do not work on Saturdays. With a case
// it is the noun still ("səhərləri xatırlayıram").
void habitualTimes(ClauseView& c) {
  const std::string closing = kit::withoutExistencePast(Cp1251LowerCase(c.word(c.n())));
  const bool closedByVerb = classOf(c.codes(c.n())) == codes::kVerbClass ||
                            lists::ExistencePredicates.has(closing) || lists::AbsencePredicates.has(closing);
  if (!closedByVerb) return;
  // Before "ol" the plural is what is said to be so ("Axşamlar uzun olur." Evenings are
  // long), unless another noun after it is ("Səhərlər hava sərin olur." The weather is
  // cool in the mornings).
  const bool be = lists::BeVerbStem.has(Cp1251LowerCase(c.stem(c.n())));
  const auto otherSubjectAfter = [&](int i) {
    for (int k = i + 1; k < c.n(); ++k)
      if (c.codes(k) == codes::kNounClass) return true;
    return false;
  };
  const bool folded = kit::walk(1, c.n() - 1, [&](int i) {
    if (be && !otherSubjectAfter(i)) return false;
    if (classOf(c.codes(i)) != codes::kNounClass) return false;
    const std::string word = AzEnLowerCase(c.word(i));
    const std::string plural = std::string(codes::kNounClass) + std::string(codes::kPlural);
    const bool plainPlural = c.codes(i) == plural;
    std::u16string english;
    int last = i;
    if (plainPlural) english = fromTable(lists::kHabitTimesText.view(), word);
    // A time of two words ("həftə sonları" at weekends) before their merge.
    if (english.empty() && i + 1 < c.n() && c.codes(i) == codes::kNounClass) {
      english = fromTable(lists::kHabitTimesText.view(), word + " " + AzEnLowerCase(c.word(i + 1)));
      if (!english.empty()) last = i + 1;
    }
    if (english.empty() && plainPlural) {
      const std::u16string day = pluralWeekday(word);
      if (!day.empty()) english = u"on " + day + u"s";
    }
    if (english.empty()) {
      // "bazar günləri" as one entry, or the weekday and the day word apart.
      const std::size_t blank = word.rfind(' ');
      std::u16string day;
      if (blank != std::string::npos && lists::PluralDayWord.has(word.substr(blank + 1)))
        day = fromTable(lists::kWeekdayNamesText.view(), word.substr(0, blank));
      else if (i + 1 < c.n() && lists::PluralDayWord.has(AzEnLowerCase(c.word(i + 1)))) {
        day = fromTable(lists::kWeekdayNamesText.view(), word);
        last = i + 1;
      }
      if (!day.empty()) english = u"on " + day + u"s";
    }
    if (english.empty()) return false;
    if (last != i) c.clear(last);
    c.setEn(i, english);
    c.setCodes(i, codes::kAdverbClass);
    return true;
  });
  if (folded) c.compact();
}

void dayPartFirst(ClauseView& c) {
  const int n = c.n();
  // First, or after a call set off by its comma ("Gəlin, axşam kinoya gedək.").
  const int t = n > 2 && c.commaAfter(1) ? 2 : 1;
  if (n < t + 1 || c.codes(t) != codes::kNounClass || c.commaAfter(t)) return;
  // Before an hour it is the hour's part of the day, which the clock times read ("Gecə
  // 2-də zəng etdi." He called at 2 a.m.).
  const std::string next = AzEnLowerCase(c.word(t + 1));
  if (classOf(c.codes(t + 1)) == codes::kNumberClass || (!next.empty() && std::isdigit(static_cast<unsigned char>(next[0]))) ||
      lists::HourWord.has(next))
    return;
  const std::u16string english = fromTable(lists::kDayPartsText.view(), AzEnLowerCase(c.word(t)));
  const std::string& verb = c.codes(n);
  if (english.empty() || classOf(verb) != codes::kVerbClass) return;
  // The doer: the verb's own person, an order, or a noun or pronoun after the time.
  bool doer = false;
  for (const codes::OrderPerson& o : codes::kOrderPersons) doer = doer || verb == o.code;
  const std::string_view tail = kit::tailAfter(verb, 3);
  doer = doer || tail.starts_with(codes::kFirstPersonOrderCode) || tail.starts_with(codes::kThirdPersonOrderCode);
  for (const std::string_view person :
       {codes::kPersonI, codes::kPersonYou, codes::kPersonWe, codes::kPersonYouPlural, codes::kPlural})
    doer = doer || (tail.size() >= 3 && lastCode(verb) == person);
  for (int k = t + 1; k < n; ++k) {
    const std::string& cs = c.codes(k);
    doer = doer || cs == codes::kNounClass || cs == codes::kPluralNoun || cs == codes::kPronounClass ||
           cs == std::string(codes::kPronounClass) + std::string(codes::kPlural);
  }
  if (!doer) return;
  c.setEn(t, english);
  c.setCodes(t, codes::kAdverbClass);
}

// A weekday and its day word with a case ("cümə günündən" from Friday, "şənbə gününə
// qədər" until Saturday) are the weekday with that case: "Cümə günündən başqa hər gün
// gəlirəm." I come every day except Friday.
void weekdayDayWordInCase(ClauseView& c) {
  const std::string owned = std::string(codes::kNounClass) + std::string(codes::kCode053);
  kit::walk(1, c.n() - 1, [&](int i) {
    if (c.codes(i) != codes::kNounClass || !isWeekday(c.en(i))) return false;
    const std::string& day = c.codes(i + 1);
    if (!day.starts_with(owned) || day.size() <= owned.size() ||
        !lists::DayStem.has(AzEnLowerCase(c.stem(i + 1))))
      return false;
    c.setCodes(i + 1, std::string(codes::kNounClass) + day.substr(owned.size()));
    c.mergeInto(i, i + 1, c.en(i));
    return true;
  });
}

// "onunda" after a month in the genitive: the tenth day of it ("martın onunda" on
// the tenth of March), not the pronoun's genitive "onun" with the locative.
void tenthOfAMonth(ClauseView& c) {
  kit::walk(2, c.n(), [&](int i) {
    if (!c.markIs(i - 1, lists::kMonthMark) || lastCode(c.codes(i - 1)) != codes::kGenitive) return false;
    const std::string w = Cp1251LowerCase(c.word(i));
    if (!lists::TenthDayForms.has(w)) return false;
    c.setCodes(i, codes::kDayNumberLocative);
    c.setStem(i, std::string(lists::TenStem.entry()));
    c.setEn(i, u"ten");
    return false;
  });
}

// A day in words after a month in the genitive that the look-up read as another word
// ("martın üçündə": "üçün" for with the locative; "mayın birində"): read again from
// the longest number stem it begins with, when the rest is the day's possessive with a
// case or the predicate ("on the third of March", "from the first", "the first").
void dayNumberAfterMonth(ClauseView& c) {
  static constexpr std::string_view kDayForms[] = {codes::kDayNumberLocative, codes::kDayNumberAblative,
                                                   codes::kDayNumberPredicate, codes::kDayNumberLocativePredicate};
  kit::walk(2, c.n(), [&](int i) {
    if (!c.markIs(i - 1, lists::kMonthMark) || lastCode(c.codes(i - 1)) != codes::kGenitive) return false;
    if (classOf(c.codes(i)) == codes::kNumberClass) return false;
    const std::string w = Cp1251LowerCase(c.word(i));
    if (w.find(' ') != std::string::npos) return false;
    // The codes a joined word gave it ("birində deyil": the negated predicate) stay
    // after the day's own.
    const std::string own = c.stemCodes(i) + kit::parseSuffixes(std::string_view(w).substr(std::min(w.size(), c.stem(i).size())), c.stemCodes(i));
    const std::string joined = c.codes(i).starts_with(own) ? c.codes(i).substr(own.size()) : std::string();
    for (std::size_t length = w.size() - 1; length >= 2; --length) {
      const kit::WordReading r = kit::analyseWord(w.substr(0, length), c.dictIndex(i));
      if (!r.found() || classOf(r.stemClass) != codes::kNumberClass || r.stem.size() != length) continue;
      const std::string rest = kit::parseSuffixes(std::string_view(w).substr(length), codes::kNumberClass);
      const std::string all = std::string(codes::kNumberClass) + rest;
      if (std::find(std::begin(kDayForms), std::end(kDayForms), all) == std::end(kDayForms)) return false;
      kit::putReading(c, i, r);
      c.setSuffixCodes(i, rest + joined);
      c.setCodes(i, all + joined);
      return true;
    }
    return false;
  });
}

// A year in digits with its ordinal ending after a hyphen ("2024-cü"): the ordinal
// number the year rules read, with the English they expect of one.
void yearInDigits(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (classOf(c.codes(i)) != codes::kNumberClass || c.codes(i) == codes::kOrdinalNumber) return false;
    const std::string w = c.word(i);
    const std::size_t hyphen = w.find('-');
    if (hyphen == std::string::npos || !isDigits(w.substr(0, hyphen))) return false;
    if (!lists::OrdinalEndings.has(w.substr(hyphen + 1))) return false;
    const std::string digits = w.substr(0, hyphen);
    c.setCodes(i, codes::kOrdinalNumber);
    c.setEn(i, u"the " + kit::ascii16(digits) + kit::ascii16(kit::englishOrdinalSuffix(digits)));
    return false;
  });
}

}  // namespace azen::passes
