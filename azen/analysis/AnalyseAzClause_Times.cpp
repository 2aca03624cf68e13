// Clock times spoken with the hour word, folded into one slot with an English time
// phrase: minutes to and past the hour, half past, evening and morning hours, "till",
// "about", "at" and "after".
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::lastCode;

// The English abbreviations of the two halves of the day, as a user may write them.
constexpr vrn::AzForm kPostMeridiem("p.m.");
constexpr vrn::AzForm kAnteMeridiem("a.m.");

bool isClockWord(const ClauseView& c, int i) {
  return lists::ClockWord.has(Cp1251LowerCase(c.word(i)));
}
bool isClockWordAsWritten(const ClauseView& c, int i) { return lists::ClockWord.has(c.word(i)); }
bool isNumber(const ClauseView& c, int i) { return classOf(c.codes(i)) == codes::kNumberClass; }
std::string clockWord() { return std::string(lists::ClockWord.entry()); }

// The number an hour word stands for (its place in the list), -1 for any other word.
int hourWordNumber(std::string_view word) {
  std::string_view list = lists::HourNumberWords.text;
  int k = 0;
  while (!list.empty()) {
    while (!list.empty() && list.front() == ' ') list.remove_prefix(1);
    const std::size_t end = std::min(list.find(' '), list.size());
    if (end == 0) break;
    ++k;
    if (list.substr(0, end) == word) return k;
    list.remove_prefix(end);
  }
  return -1;
}

// The hour an English number word names (the words the dictionary gives "on bir",
// "on iki"), -1 for any other English.
int englishHourNumber(std::u16string_view english) {
  for (std::size_t k = 0; k < std::size(kEnglishClockHours); ++k)
    if (english == kEnglishClockHours[k]) return static_cast<int>(k) + 1;
  return -1;
}

// Slot h holds the hour to come; its English becomes the hour before it on a
// twelve-hour face (1 gives 12, 0 gives 11): in words when the hour was written in
// words ("beşin yarısı" half past four), in digits after digits. A stem that names no
// hour leaves the slot as it is and gives false, so the rule does not apply.
bool setHourBefore(ClauseView& c, int h) {
  std::string stem = Cp1251LowerCase(c.stem(h));
  bool inWords = false;
  if (const int word = hourWordNumber(stem); word > 0) {
    stem = std::to_string(word);
    inWords = true;
  } else if (const int english = englishHourNumber(c.en(h)); english > 0 && kit::decimalOrMinusOne(stem) < 0) {
    stem = std::to_string(english);
    inWords = true;
  }
  const int n = kit::decimalOrMinusOne(stem);
  if (n < 0) return false;
  c.setStem(h, stem);
  const int before = n == 1 ? 12 : n == 0 ? 11 : n - 1;
  c.setEn(h, inWords ? std::u16string(kEnglishClockHours[static_cast<std::size_t>(before - 1)])
                     : kit::ascii16(std::to_string(before)));
  return true;
}

bool isWholeNumber(std::string_view text) { return kit::decimalOrMinusOne(text) >= 0; }

// " o'clock" after a whole hour; any other hour keeps its English.
void oClock(ClauseView& c, int h) {
  if (isWholeNumber(c.stem(h))) c.setEn(h, c.en(h) + u" o'clock");
}

// 1: the hour word, the hour and the predicate word: "it is 5".
bool hourAsPredicate(ClauseView& c) {
  return kit::walk(1, c.n() - 2, [&](int i) {
    if (!isClockWord(c, i) || !isNumber(c, i + 1) || !lists::HourPredicateWord.has(c.word(i + 2)))
      return false;
    c.setEn(i + 2, u"it be* zrf " + c.en(i + 1));
    c.clear(i);
    c.clear(i + 1);
    return true;
  });
}

// The English copula of an hour's predicate codes (after its number class): the
// ending -dır, or the copula written apart that the nominal predicates joined to it
// ("beş idi", "beş deyil"); empty for any other codes.
std::u16string_view hourCopula(std::string_view tail) {
  const std::string is(codes::kPredicateForm);
  const std::string not_ = is + std::string(codes::kCode037);
  const std::string past(codes::kSimplePast);
  if (tail == is) return u"it is ";
  if (tail == is + past) return u"it was ";
  if (tail == not_) return u"it is not ";
  if (tail == not_ + past) return u"it was not ";
  return {};
}

// The hour word and an hour with the copula that closes the clause ("Saat üçdür.",
// "Saat beş idi."): the clause says what time it is, "it is three o'clock", "it was
// five o'clock". A whole hour, in digits or in words, takes "o'clock". (The copula
// written apart has joined the hour before the times are read, so this rule says
// the hour's predicate for "idi" too.)
// An adverb between the hour word and the hour ("Saat artıq on birdir.") goes after
// the copula: "it is already eleven o'clock".
bool hourWithCopula(ClauseView& c) {
  return kit::walk(1, c.n() - 1, [&](int i) {
    if (!isClockWord(c, i)) return false;
    int h = i + 1;
    std::u16string adverbs;
    while (h < c.n() && c.codes(h) == codes::kAdverbClass && c.punct(h).empty()) adverbs += c.en(h++) + u" ";
    if (h != c.n() || !isNumber(c, h)) return false;
    const std::u16string_view copula = hourCopula(kit::tailAfter(c.codes(h), 3));
    if (copula.empty()) return false;
    const std::string stem = Cp1251LowerCase(c.stem(h));
    const bool whole = isWholeNumber(stem) || hourWordNumber(stem) > 0 || englishHourNumber(c.en(h)) > 0;
    c.setEn(h, std::u16string(copula) + adverbs + c.en(h) + (whole ? u" o'clock" : u""));
    c.setCodes(h, codes::kFoldedDateOrTime);
    for (int k = i; k < h; ++k) c.clear(k);
    return true;
  });
}

// The predicate forms of "var", and "var" itself when it closes the clause ("Saat
// ikiyə iyirmi dəqiqə var." It is twenty minutes to two), make the time the predicate.
std::string_view minutesToCodes(const ClauseView& c, int i) {
  const bool closing = i == c.n() && lists::MinutesToStem.has(Cp1251LowerCase(c.word(i)));
  return lists::MinutesToForms.has(c.word(i)) || closing ? codes::kFoldedTimePredicate
                                                         : codes::kFoldedDateOrTime;
}

// 2: the hour word, the hour in the dative, the minutes and the "to" word.
bool minutesToShort(ClauseView& c) {
  return kit::walk(4, c.n(), [&](int i) {
    if (!lists::MinutesToStem.has(c.stem(i)) || c.codes(i - 1) != codes::kNumberClass) return false;
    if (c.codes(i - 2) != codes::kNumberDative || !isClockWord(c, i - 3)) return false;
    c.setCodes(i, minutesToCodes(c, i));
    c.setEn(i, c.en(i - 1) + u" minutes to " + c.en(i - 2));
    for (int k : {i - 3, i - 2, i - 1}) c.clear(k);
    return true;
  });
}

// The hour word, the hour, the minutes (with "dəqiqə" or without) and the verb that
// closes the clause and says how far the clock is: "Saat dördü on dəqiqə keçir." "It is
// ten minutes past four."; "Saat ona beş dəqiqə qalıb." "It is five minutes to ten."
// The hour past is in the accusative, the hour to come in the dative; both are said as
// they are. ("var" is read by the rules of minutes to below.) A past tense of the verb ("qalırdı",
// "keçmişdi", "vardı") gives "it was"; a negated verb or one that does not close the
// clause is left to the other rules.
// A finite tense that is not negated: the present, the perfects, the past and the
// predicate -dır, alone or together ("keçir", "qalıb", "keçmişdi", "qalırdı").
bool isFiniteTense(std::string_view tense) {
  for (; tense.size() >= 3; tense.remove_prefix(3)) {
    const std::string_view code = tense.substr(0, 3);
    if (code != codes::kPresent && code != codes::kClauseClosing && code != codes::kSimplePast &&
        code != codes::kPerfect && code != codes::kPredicateForm)
      return false;
  }
  return tense.empty();
}

bool minutesAsPredicate(ClauseView& c) {
  return kit::walk(4, c.n(), [&](int i) {
    // The verb of a clause of time ("keçəndə") keeps its "when" to the other rules.
    if (i != c.n() || classOf(c.codes(i)) == codes::kNumberClass || c.suffixCodes(i) == codes::kWhenForm)
      return false;
    const std::string stem = Cp1251LowerCase(c.stem(i));
    const bool gone = lists::MinutesGoneStem.has(stem);
    if (!gone && !lists::MinutesLeftStems.has(stem)) return false;
    const std::string_view tense = kit::tailAfter(c.codes(i), 3);
    if (!isFiniteTense(tense)) return false;
    const int minuteWord = lists::MinuteWord.has(Cp1251LowerCase(c.word(i - 1))) ? 1 : 0;
    const int minutes = i - 1 - minuteWord, hour = minutes - 1, clock = hour - 1;
    if (clock < 1 || c.codes(minutes) != codes::kNumberClass || !isClockWord(c, clock)) return false;
    if (!isNumber(c, hour) || lastCode(c.codes(hour)) != (gone ? codes::kCase074 : codes::kCase003))
      return false;
    const bool past = kit::holds(tense, codes::kSimplePast);
    c.setEn(i, std::u16string(past ? u"it was " : u"it is ") + c.en(minutes) +
                   (minuteWord != 0 ? u" minutes" : u"") + (gone ? u" past " : u" to ") + c.en(hour));
    c.setCodes(i, codes::kFoldedDateOrTime);
    for (int k = clock; k < i; ++k) c.clear(k);
    return true;
  });
}

// 3: a spelled-out ten as the hour is read as the number 10 (no change flagged).
void spelledTenAsHour(ClauseView& c) {
  kit::walk(5, c.n(), [&](int i) {
    if (!lists::MinutesToStem.has(c.stem(i)) && !lists::MinutesPastStem.has(c.stem(i))) return false;
    if (!lists::MinuteWord.has(c.word(i - 1)) || c.codes(i - 2) != codes::kNumberClass) return false;
    if (!lists::TenWord.has(c.word(i - 3)) || !isClockWord(c, i - 4)) return false;
    c.setCodes(i - 3, std::string(codes::kNumberClass) + std::string(kit::tailAfter(c.codes(i - 3), 3)));
    c.setEn(i - 3, u"ten");
    c.setStem(i - 3, "10");
    return false;
  });
}

// 4, 5: the hour word, the hour, the minutes, the minute word and "past" or "to".
bool minutesPastOrTo(ClauseView& c, const lists::WordList& stemWord, bool past) {
  return kit::walk(5, c.n(), [&](int i) {
    if (!stemWord.has(c.stem(i)) || !lists::MinuteWord.has(c.word(i - 1))) return false;
    if (c.codes(i - 2) != codes::kNumberClass || c.codes(i - 3) != codes::kNumberDative) return false;
    if (!isClockWord(c, i - 4)) return false;
    if (past && !setHourBefore(c, i - 3)) return false;
    if (past)
      c.setCodes(i, lists::MinutesPastForms.has(c.word(i)) ? codes::kFoldedTimePredicate
                                                           : codes::kFoldedDateOrTime);
    else
      c.setCodes(i, minutesToCodes(c, i));
    c.setEn(i, c.en(i - 2) + (past ? u" minutes past " : u" minutes to ") + c.en(i - 3));
    for (int k : {i - 4, i - 3, i - 2, i - 1}) c.clear(k);
    return true;
  });
}

// 6: the hour word, the coming hour in the genitive and the half word: "half past".
bool halfPast(ClauseView& c) {
  return kit::walk(1, c.n() - 2, [&](int i) {
    if (!isClockWord(c, i) || !isNumber(c, i + 1) || lastCode(c.codes(i + 1)) != codes::kGenitive)
      return false;
    // The look-up gives the half word its stem "yarı" and the possessive as a code: the
    // half is read where the word as written begins with the stem and its possessive.
    if (!lists::HalfStem.has(AzEnLowerCase(kit::headOf(c.word(i + 2), lists::HalfStem.entry().size()))) ||
        !setHourBefore(c, i + 1))
      return false;
    c.setEn(i + 1, u"half past " + c.en(i + 1));
    const std::string half = c.word(i + 2);
    if (lists::HalfLocativeForm.has(half)) {
      c.setEn(i + 2, u"at " + c.en(i + 1));
      c.setCodes(i + 2, codes::kFoldedDateOrTime);
    } else if (lists::HalfAfterPhrase.has(half + " " + c.word(i + 3))) {
      c.setEn(i + 2, u"after " + c.en(i + 1));
      c.setCodes(i + 2, codes::kFoldedDateOrTime);
      c.clear(i + 3);
    } else {
      c.setEn(i + 2, c.en(i + 1));
    }
    c.clear(i);
    c.clear(i + 1);
    return true;
  });
}

// The half word before the hour to come, after the hour word or with the hour in the
// locative: "half past" the hour before it ("Saat yarım doqquzda gəl." Come at half
// past eight; "Saat yarım beşdir." It is half past four).
bool halfBeforeHour(ClauseView& c) {
  return kit::walk(1, c.n() - 1, [&](int i) {
    if (!lists::HalfBeforeHour.has(Cp1251LowerCase(c.word(i))) || !isNumber(c, i + 1)) return false;
    const bool clock = i > 1 && isClockWord(c, i - 1);
    const std::string_view tail = kit::tailAfter(c.codes(i + 1), 3);
    const std::u16string_view copula = hourCopula(tail);
    const bool locative = tail == codes::kCase079;
    if (!locative && !(clock && (tail.empty() || !copula.empty()))) return false;
    if (!setHourBefore(c, i + 1)) return false;
    const std::u16string_view lead = locative ? std::u16string_view(u"at ") : copula;
    c.setEn(i + 1, std::u16string(lead) + u"half past " + c.en(i + 1));
    c.setCodes(i + 1, codes::kFoldedDateOrTime);
    c.clear(i);
    if (clock) c.clear(i - 1);
    return true;
  });
}

bool inPhrases(const lists::WordList& phrases, const std::string& word) {
  return kit::holds(phrases.text, word + " " + clockWord());
}

struct DayPart {
  const lists::WordList* phrases;
  std::u16string_view words;  // the part of the day said after the hour
};
const DayPart kEvening{&lists::EveningHourPhrases, u" in the evening"};
const DayPart kMorning{&lists::MorningHourPhrases, u" in the morning"};

// 7, 8: a day word coded as a date or time, the evening or morning word, the hour
// word and the hour. The day word joins the phrase when the hour has a case, and the
// part of the day follows the hour as English says it: "on Friday at 9 in the
// evening", "on the 31st of December at 12 at night".
bool dayPartHour(ClauseView& c, const DayPart& part) {
  return kit::walk(3, c.n() - 1, [&](int i) {
    if (!isClockWordAsWritten(c, i) || !inPhrases(*part.phrases, c.word(i - 1))) return false;
    const std::string& day = c.codes(i - 2);
    if ((day != codes::kFoldedDateOrTime && day != codes::kCode103) || !isNumber(c, i + 1))
      return false;
    const std::u16string_view dayPart =
        lists::NightWord.has(Cp1251LowerCase(c.word(i - 1))) ? u" at night" : part.words;
    const std::string_view last = lastCode(c.codes(i + 1));
    if (last == codes::kCase079) {
      c.setEn(i + 1, c.en(i - 2) + u" at " + c.en(i + 1) + std::u16string(dayPart));
      c.clear(i - 2);
    } else if (last == codes::kCase005 && lists::AfterWord.has(c.word(i + 2))) {
      c.setEn(i + 1, c.en(i - 2) + u" after " + c.en(i + 1) + std::u16string(dayPart));
      c.clear(i - 2);
      c.clear(i + 2);
    } else {
      oClock(c, i + 1);
    }
    c.setCodes(i + 1, codes::kFoldedDateOrTime);
    c.clear(i - 1);
    c.clear(i);
    return true;
  });
}

// What follows the hour of a part of the day: "p.m." after digits; after an hour in
// words the words of speech ("at seven in the morning", "at eleven at night"), which
// also keep the abbreviation's stop from doubling the sentence's own.
struct DayPartSuffix {
  std::u16string_view digits, words, night;
};
const DayPartSuffix kEveningSuffix{u" p.m.", u" in the evening", u" at night"};
const DayPartSuffix kMorningSuffix{u" a.m.", u" in the morning", u" in the morning"};

// The hours of the night after midnight, said "a.m." after digits ("gecə saat 2-də"
// at 2 a.m.); the later hours of the night stay "p.m.".
constexpr int kLastSmallHourOfTheNight = 5;

std::u16string_view suffixFor(const ClauseView& c, int dayPart, int hour, const DayPartSuffix& s) {
  const std::string word = c.word(hour);
  const bool night = lists::NightWord.has(Cp1251LowerCase(c.word(dayPart)));
  if (!word.empty() && word.front() >= '0' && word.front() <= '9') {
    // From 12 on it is the night before ("gecə saat 12-də" at 12 at night).
    const int n = kit::decimalOrMinusOne(c.stem(hour));
    if (night && n >= 1 && n <= kLastSmallHourOfTheNight) return kMorningSuffix.digits;
    if (night && n == 12) return s.night;
    return s.digits;
  }
  return night ? s.night : s.words;
}

// The codes of an hour in the locative with the predicate's ending ("üçdədir").
bool locativePredicate(const std::string& hourCodes) {
  return lastCode(hourCodes) == codes::kPredicateForm && hourCodes.size() >= 9 &&
         hourCodes.substr(hourCodes.size() - 6, 3) == codes::kCase079;
}

// The English of a day said before a time ("sabah" tomorrow).
bool isDayAdverb(std::u16string_view english) {
  return english == u"tomorrow" || english == u"today" || english == u"yesterday" || english == u"tonight";
}

// 9, 10: the evening or morning word, the hour word and the hour: "p.m.", "a.m.".
bool hourOfDayPart(ClauseView& c, const lists::WordList& phrases, const DayPartSuffix& suffix,
                   bool predicate) {
  return kit::walk(2, c.n() - 1, [&](int i) {
    if (!isClockWordAsWritten(c, i) || !inPhrases(phrases, Cp1251LowerCase(c.word(i - 1))))
      return false;
    if (!isNumber(c, i + 1)) return false;
    c.setEn(i + 1, c.en(i + 1) + std::u16string(suffixFor(c, i - 1, i + 1, suffix)));
    const std::string_view last = lastCode(c.codes(i + 1));
    if (last == codes::kCase079) {
      c.setEn(i + 1, u"at " + c.en(i + 1));
    } else if (last == codes::kCase005 && lists::AfterWord.has(c.word(i + 2))) {
      c.setEn(i + 1, u"after " + c.en(i + 1));
      c.clear(i + 2);
    } else if (locativePredicate(c.codes(i + 1))) {
      c.setEn(i + 1, u"is at " + c.en(i + 1));
    } else if (predicate && last == codes::kPredicateForm) {
      c.setEn(i + 1, u"is " + c.en(i + 1));
    }
    c.setCodes(i + 1, codes::kFoldedDateOrTime);
    c.clear(i - 1);
    c.clear(i);
    return true;
  });
}

// The evening or morning word right before an hour in the locative, without the
// hour word ("Atam axşam yeddidə evə qayıdır."): speech leaves "saat" out, the time
// is the same, "at seven in the evening".
bool hourOfDayPartWithoutHourWord(ClauseView& c, const lists::WordList& parts,
                                  const DayPartSuffix& suffix) {
  return kit::walk(1, c.n() - 1, [&](int i) {
    if (c.codes(i) != codes::kNounClass || !parts.has(Cp1251LowerCase(c.word(i)))) return false;
    if (!isNumber(c, i + 1) || lastCode(c.codes(i + 1)) != codes::kCase079) return false;
    c.setEn(i + 1, u"at " + c.en(i + 1) + std::u16string(suffixFor(c, i, i + 1, suffix)));
    c.setCodes(i + 1, codes::kFoldedDateOrTime);
    c.clear(i);
    return true;
  });
}

// A span of hours: an hour in the ablative and one in the dative with "qədər" or
// "kimi" ("saat 10-dan 6-ya qədər"): "from 10 to 6". The hour word before it or a verb
// after it tells the numbers are hours, not counts of a noun.
bool hourSpan(ClauseView& c) {
  return kit::walk(1, c.n() - 2, [&](int i) {
    if (c.codes(i) != std::string(codes::kNumberClass) + std::string(codes::kCase005)) return false;
    if (c.codes(i + 1) != codes::kNumberDative || !lists::SpanEndWords.has(Cp1251LowerCase(c.word(i + 2))))
      return false;
    const int end = i + 2;
    const bool clock = i > 1 && isClockWord(c, i - 1);
    // "ondan" read as the hour is one already ("ondan beşə qədər").
    const bool ten = lists::TenWithCase.has(Cp1251LowerCase(c.word(i)));
    if (!clock && !ten && (end == c.n() || classOf(c.codes(end + 1)) != codes::kVerbClass)) return false;
    // "kimi" goes with the span, so that no rule of "kimi" (like) reads it after a noun.
    const bool like = !lists::ApproxWord.has(Cp1251LowerCase(c.word(end)));
    const int at = like ? i + 1 : end;
    c.setEn(at, u"from " + c.en(i) + u" to " + c.en(i + 1));
    c.setCodes(at, codes::kFoldedDateOrTime);
    if (like) c.clear(end);
    for (int k = clock ? i - 1 : i; k < at; ++k) c.clear(k);
    return true;
  });
}

// The hour word, two hours joined by "ilə" and "arasında": "between five and six".
bool hoursBetween(ClauseView& c) {
  return kit::walk(1, c.n() - 4, [&](int i) {
    if (!isClockWord(c, i) || c.codes(i + 1) != codes::kNumberClass) return false;
    if (!lists::WithPostposition.has(Cp1251LowerCase(c.word(i + 2))) || c.codes(i + 3) != codes::kNumberClass)
      return false;
    if (!lists::BetweenWord.has(Cp1251LowerCase(c.word(i + 4)))) return false;
    c.setEn(i + 4, u"between " + c.en(i + 1) + u" and " + c.en(i + 3));
    c.setCodes(i + 4, codes::kFoldedDateOrTime);
    for (int k = i; k < i + 4; ++k) c.clear(k);
    return true;
  });
}

// 11: the hour word and an hour "up to": "till 5 o'clock".
bool tillHour(ClauseView& c) {
  return kit::walk(1, c.n() - 1, [&](int i) {
    if (!isClockWord(c, i) || c.codes(i + 1) != codes::kNumberTill) return false;
    c.setEn(i + 1, u"till " + c.en(i + 1));
    oClock(c, i + 1);
    c.setCodes(i + 1, codes::kFoldedDateOrTime);
    c.clear(i);
    return true;
  });
}

// 12: the hour word, the hour and a word of approximation: "about 5".
bool aboutHour(ClauseView& c) {
  return kit::walk(1, c.n() - 2, [&](int i) {
    if (!isClockWord(c, i) || !isNumber(c, i + 1) || !lists::ApproximateWords.has(c.word(i + 2)))
      return false;
    c.setEn(i + 1, u"about " + c.en(i + 1));
    c.setCodes(i + 1, codes::kFoldedDateOrTime);
    c.clear(i);
    c.clear(i + 2);
    return true;
  });
}

// 13: the hour word and the hour: "at 5", "after 5", "is at 5" as the predicate.
bool atOrAfterHour(ClauseView& c) {
  return kit::walk(1, c.n() - 1, [&](int i) {
    if (!isClockWord(c, i) || !isNumber(c, i + 1)) return false;
    const std::string& hourCodes = c.codes(i + 1);
    if (lastCode(hourCodes) == codes::kCase079) {
      c.setEn(i + 1, u"at " + c.en(i + 1));
    } else if (locativePredicate(hourCodes)) {
      // The time as the predicate: "Dərs saat doqquzdadır." The lesson is at nine; the
      // day said before it goes with it ("sabah saat üçdədir" is tomorrow at three).
      std::u16string day;
      if (i > 1 && c.punct(i - 1).empty() && isDayAdverb(c.en(i - 1))) {
        day = c.en(i - 1) + u" ";
        c.clear(i - 1);
      }
      c.setEn(i + 1, u"is " + day + u"at " + c.en(i + 1));
    } else if (lists::AfterWord.has(c.word(i + 2))) {
      c.setEn(i + 1, u"after " + c.en(i + 1));
      c.clear(i + 2);
    }
    c.setCodes(i + 1, codes::kFoldedDateOrTime);
    c.clear(i);
    return true;
  });
}

// The hour word, the hour, the minutes (with "dəqiqə" or without) and "qalmış" or
// "keçmiş" inside the clause: the time at which something happens ("Qatar saat altıya on
// dəqiqə qalmış yola düşür." The train leaves at ten to six). The hour to come is in the
// dative, the hour gone in the accusative.
bool minutesAsAdverbial(ClauseView& c) {
  return kit::walk(4, c.n() - 1, [&](int i) {
    const std::string w = AzEnLowerCase(c.word(i));
    const bool gone = lists::MinutesGoneParticiple.has(w);
    if (!gone && !lists::MinutesLeftParticiple.has(w)) return false;
    const int minuteWord = lists::MinuteWord.has(Cp1251LowerCase(c.word(i - 1))) ? 1 : 0;
    const int minutes = i - 1 - minuteWord, hour = minutes - 1, clock = hour - 1;
    // The count of minutes may already be one word with its unit ("on dəqiqə", "for ten
    // minutes" as a span): its number is what the clock says.
    std::u16string count = c.en(minutes);
    const std::string counted = Cp1251LowerCase(c.word(minutes));
    const std::size_t blank = counted.rfind(' ');
    const bool joined = minuteWord == 0 && blank != std::string::npos &&
                        lists::MinuteWord.has(counted.substr(blank + 1)) && count.ends_with(u" minutes");
    if (joined) {
      count = count.substr(0, count.size() - 8);
      if (count.starts_with(u"for ")) count.erase(0, 4);
    }
    if (clock < 1 || (c.codes(minutes) != codes::kNumberClass && !joined) || !isClockWord(c, clock) ||
        !isNumber(c, hour) || lastCode(c.codes(hour)) != (gone ? codes::kCase074 : codes::kCase003))
      return false;
    if (count == u"fifteen") count = u"a quarter";
    c.setEn(i, u"at " + count + (gone ? u" past " : u" to ") + c.en(hour));
    c.setCodes(i, codes::kFoldedDateOrTime);
    c.setSuffixCodes(i, {});
    for (int k = clock; k < i; ++k) c.clear(k);
    return true;
  });
}

// The suffix of the part of the day named by the word at `at` for the hour at `hour`
// ("in the morning", "p.m."), empty when that word names none.
std::u16string dayPartOf(const ClauseView& c, int at, int hour) {
  if (at < 1) return {};
  const std::string w = Cp1251LowerCase(c.word(at));
  if (lists::MorningWords.has(w)) return std::u16string(suffixFor(c, at, hour, kMorningSuffix));
  if (lists::EveningWords.has(w)) return std::u16string(suffixFor(c, at, hour, kEveningSuffix));
  return {};
}

// A span of hours with the part of the day of either end ("səhər saat ondan axşam
// altıya qədər", "saat 9-dan axşam 6-ya kimi"): "from ten in the morning until six in
// the evening". Each end: the part of the day, the hour word (either may be left out)
// and the hour, the first in the ablative, the second in the dative before "qədər" or
// "kimi".
bool hourSpanOfDayParts(ClauseView& c) {
  return kit::walk(1, c.n() - 2, [&](int i) {
    if (c.codes(i) != std::string(codes::kNumberClass) + std::string(codes::kCase005)) return false;
    int first = i;
    const bool firstClock = i > 1 && isClockWord(c, i - 1);
    if (firstClock) --first;
    const std::u16string firstPart = dayPartOf(c, first - 1, i);
    if (!firstPart.empty()) --first;
    int k = i + 1;
    const int secondPartAt = k;
    const bool secondPart = !dayPartOf(c, k, k + 1).empty() || !dayPartOf(c, k, k + 2).empty();
    if (secondPart) ++k;
    const bool secondClock = isClockWord(c, k);
    if (secondClock) ++k;
    if (c.codes(k) != codes::kNumberDative || !lists::SpanEndWords.has(Cp1251LowerCase(c.word(k + 1))))
      return false;
    const std::u16string lastPart = secondPart ? dayPartOf(c, secondPartAt, k) : std::u16string();
    if (firstPart.empty() && lastPart.empty()) return false;
    const int end = k + 1;
    c.setEn(k, u"from " + c.en(i) + firstPart + u" until " + c.en(k) + lastPart);
    c.setCodes(k, codes::kFoldedDateOrTime);
    c.clear(end);
    for (int m = first; m < k; ++m) c.clear(m);
    return true;
  });
}

bool foldTimeRules(ClauseView& c) {
  if (hourAsPredicate(c) || minutesAsPredicate(c) || minutesToShort(c) || minutesAsAdverbial(c)) return true;
  spelledTenAsHour(c);
  const bool past = minutesPastOrTo(c, lists::MinutesPastStem, true);
  const bool to = minutesPastOrTo(c, lists::MinutesToStem, false);
  if (past || to) return true;
  return halfBeforeHour(c) || halfPast(c) || hourSpanOfDayParts(c) || dayPartHour(c, kEvening) ||
         dayPartHour(c, kMorning) ||
         hourOfDayPart(c, lists::EveningHourPhrases, kEveningSuffix, false) ||
         hourOfDayPart(c, lists::MorningHourPhrases, kMorningSuffix, true) ||
         // After the parts of the day, which say "is 7 a.m." of their own hour.
         hourOfDayPartWithoutHourWord(c, lists::EveningWords, kEveningSuffix) ||
         hourOfDayPartWithoutHourWord(c, lists::MorningWords, kMorningSuffix) ||
         hourWithCopula(c) || hourSpan(c) || hoursBetween(c) || tillHour(c) ||
         aboutHour(c) || atOrAfterHour(c);
}

// The user's English "p.m." or "a.m." (small or capital, with or without its last
// stop) as the word form begins: its length, else 0.
std::size_t dayPartAbbreviationLength(const std::string& word) {
  const std::string lower = AzEnLowerCase(word);
  for (const std::string_view form : {kPostMeridiem.view(), kAnteMeridiem.view()}) {
    if (lower.compare(0, form.size() - 1, form.substr(0, form.size() - 1)) != 0) continue;
    const std::size_t length = lower.size() >= form.size() && lower[form.size() - 1] == '.' ? form.size()
                                                                                         : form.size() - 1;
    if (length == lower.size() || lower[length] == '-') return length;
  }
  return 0;
}

}  // namespace

void englishDayPartAfterHour(ClauseView& c) {
  const bool folded = kit::walk(1, c.n() - 1, [&](int i) {
    const bool clockTime = c.codes(i) == codes::kFoldedDateOrTime;
    if (!clockTime && c.codes(i) != codes::kNumberClass) return false;
    const std::string word = c.word(i + 1);
    const std::size_t length = dayPartAbbreviationLength(word);
    if (length == 0) return false;
    // The hour takes the abbreviation as the user wrote it, and the case written after
    // it ("7 p.m.-də" at 7 p.m.); "saat" before the hour goes into the phrase.
    const std::u16string hour = c.en(i) + u" " + AzEnInternalToWide(word.substr(0, length));
    const std::string_view last = length < word.size() ? lastCode(c.codes(i + 1)) : std::string_view();
    if (clockTime) {
      c.setEn(i, hour);
    } else if (last.empty() || last == codes::kCase079) {
      c.setEn(i, u"at " + hour);
      c.setCodes(i, codes::kFoldedDateOrTime);
    } else if (last == codes::kCase005 && lists::AfterWord.has(c.word(i + 2))) {
      c.setEn(i, u"after " + hour);
      c.setCodes(i, codes::kFoldedDateOrTime);
      c.clear(i + 2);
    } else {
      // The abbreviation's case, the codes after its class.
      const std::string cases = c.codes(i + 1).substr(std::min<std::size_t>(3, c.codes(i + 1).size()));
      c.setEn(i, hour);
      c.setCodes(i, c.codes(i) + cases);
      c.setSuffixCodes(i, cases);
    }
    c.setWord(i, c.word(i) + " " + word);
    c.clear(i + 1);
    if (i > 1 && isClockWord(c, i - 1)) c.clear(i - 1);
    return true;
  });
  if (folded) c.compact();
}

// The parts of the day a clock time says after the hour, and the noun that names each
// after a near day ("tomorrow morning", "yesterday evening").
struct SaidDayPart {
  std::u16string_view said, noun;
};
constexpr SaidDayPart kSaidDayParts[] = {{u" in the morning", u"morning"},
                                 {u" in the afternoon", u"afternoon"},
                                 {u" in the evening", u"evening"},
                                 {u" at night", u"night"}};

bool isNearDay(std::u16string_view day) { return day == u"today" || day == u"tomorrow" || day == u"yesterday"; }

// The part of the day the clock time's English says, as said there; empty for none.
std::u16string_view partOfTheDayIn(std::u16string_view time) {
  for (const SaidDayPart& d : kSaidDayParts)
    if (time.find(d.said) != std::u16string_view::npos) return d.said;
  return {};
}

// The day with the part of the day the clock time says: "tomorrow morning", "this
// evening", "last night", "tonight"; the day alone when there is none.
std::u16string dayWithItsPart(std::u16string_view time, std::u16string_view day) {
  const std::u16string_view part = partOfTheDayIn(time);
  if (part.empty() || !isNearDay(day)) return std::u16string(day);
  std::u16string_view noun;
  for (const SaidDayPart& d : kSaidDayParts)
    if (d.said == part) noun = d.noun;
  if (noun == u"night") return day == u"today" ? u"tonight" : day == u"yesterday" ? u"last night" : u"tomorrow night";
  return (day == u"today" ? std::u16string(u"this") : std::u16string(day)) + u" " + std::u16string(noun);
}

// A day said before a clock time follows it in English, the two one time: "Siz sabah
// saat doqquzda burada olmalısınız." You must be here at nine tomorrow.
void dayAfterClockTime(ClauseView& c) {
  static constexpr std::u16string_view kDays[] = {u"today", u"tomorrow", u"yesterday",
                                                  u"the day after tomorrow", u"the day before yesterday"};
  bool cleared = false;
  for (int i = 1; i < c.n(); ++i) {
    if (c.commaAfter(i) || c.codes(i) != codes::kAdverbClass || c.codes(i + 1) != codes::kFoldedDateOrTime ||
        !c.en(i + 1).starts_with(u"at ") ||
        std::find(std::begin(kDays), std::end(kDays), c.en(i)) == std::end(kDays))
      continue;
    c.setEn(i + 1, c.en(i + 1) + u" " + dayWithItsPart(c.en(i + 1), c.en(i)));
    // The part of the day the clock time said goes with the day: "at ten tomorrow
    // morning", not "at ten in the morning tomorrow".
    if (const std::u16string_view part = partOfTheDayIn(c.en(i + 1)); !part.empty() && isNearDay(c.en(i))) {
      const std::u16string& e = c.en(i + 1);
      const std::size_t at = e.find(part);
      c.setEn(i + 1, e.substr(0, at) + e.substr(at + part.size()));
    }
    c.setWord(i + 1, c.word(i) + " " + c.word(i + 1));
    c.clear(i);
    cleared = true;
  }
  if (cleared) c.compact();
}

void timesOfDay(ClauseView& c) {
  // The everyday forms first, so the clock rules find a number after the hour word.
  tenAfterHourWord(c);
  hourAndAHalf(c);
  weekdayAsTime(c);
  if (foldTimeRules(c)) c.compact();
  bareHourInTheLocative(c);
  dayAfterClockTime(c);
}

}  // namespace azen::passes
