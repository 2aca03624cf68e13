// English inflection: plurals, past forms, -ing forms, third person, and the starred
// head verb of a dictionary phrase inflected with its subject template.
#include "azen/driver/unAzEnProcs.h"

#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProseduralar.h"

#include "tables/UnAzEnData.h"

#include "common/PascalString.h"
#include "common/Text.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr std::string_view kVowelsBeforeY = "aouei";
constexpr std::array<std::string_view, 5> kSubjectSlots = {"he/she/it mub", "they mub", "I mub",
                                                           "you mub", "we mub"};
// Marks where the verb ends in a phrase inflected with its subject; the post-editor
// deletes it.
constexpr char kVerbEndMark = '\x02';
constexpr std::string_view kIngPastPlaceholder = "\x04P4\x04";

template <class S>
bool endsWith(const S& s, std::basic_string_view<typename S::value_type> suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

template <class S>
S withoutStars(S s) {
  std::erase(s, '*');
  return s;
}

// Ends in "y" after a letter other than a, o, u, e, i.
template <class S>
bool endsInConsonantY(const S& s) {
  return s.size() >= 2 && s.back() == 'y' &&
         kVowelsBeforeY.find(static_cast<char>(s[s.size() - 2])) == std::string_view::npos;
}

// Ends in "ss", "sh", "ch", "s", "x" or "o" (a final "ss" ends in "s" as well).
template <class S>
bool takesEs(const S& s) {
  for (const std::string_view e : {"sh", "ch", "s", "x", "o"}) {
    if (s.size() < e.size()) continue;
    bool match = true;
    for (std::size_t k = 0; k < e.size(); ++k)
      match = match && s[s.size() - e.size() + k] == static_cast<typename S::value_type>(e[k]);
    if (match) return true;
  }
  return false;
}

template <class S>
S dropLast(const S& s, std::size_t n) {
  return s.substr(0, s.size() >= n ? s.size() - n : 0);
}

// The English nouns in -f and -fe whose plural is in -ves. Any other word (the
// dictionary's "roof", "chief", "safe", and every word the dictionary lacks, which
// comes as the user wrote it) takes -s.
constexpr std::array<std::string_view, 21> kVesNouns = {
    "knife", "wife", "life",  "midwife", "housewife", "leaf", "half",  "wolf",  "shelf", "bookshelf", "self",
    "calf",  "loaf", "thief", "sheaf",   "elf",       "scarf", "hoof", "wharf", "dwarf", "yourself"};

// The last word of an English phrase takes -ves.
bool takesVes(std::string_view w) {
  const std::size_t blank = w.rfind(' ');
  const std::string_view last = blank == std::string_view::npos ? w : w.substr(blank + 1);
  return std::find(kVesNouns.begin(), kVesNouns.end(), last) != kVesNouns.end();
}

// The 8-bit English of a verb phrase widened as the inflection narrows it back
// (Windows-1251): a byte above ASCII (a carried run's mark) stays the same character.
std::u16string wideOf(std::string_view bytes) { return vrn::cp1251ToWide(bytes); }

// Whether `word` (English without stars) is the English of a word the word-form
// analysis did not know, the Azerbaijani word itself: it takes no English ending.
bool isUnknownEnglish(std::u16string_view word) {
  if (word.empty()) return false;
  return std::any_of(azen::UnknownWords.begin(), azen::UnknownWords.end(),
                     [&](const std::u16string& unknown) { return unknown == word; });
}
bool isUnknownEnglish(std::string_view word) {
  if (word.empty()) return false;
  return std::any_of(azen::UnknownWords.begin(), azen::UnknownWords.end(),
                     [&](const std::u16string& unknown) { return azen::NarrowView(unknown) == word; });
}

// The subject template of the verb-form table's current record: whole, or without
// its subject slots.
std::string subjectTemplate(bool whole) {
  return whole ? vrn::tblAzEnAzin.FieldValue(1) : vrn::wideToCp1251(azen::StripSubjectSlots());
}

// A phrase cut at its star: the verb part (up to and including the star), the tail
// after it, and whether the whole phrase counts as the verb (a bracket form).
struct VerbPhrase {
  std::string verb;
  std::string tail;
  bool bracketForm = false;
};

VerbPhrase cutAtStar(std::string_view phrase, std::string_view tailLead) {
  VerbPhrase v;
  v.verb = std::string(phrase);
  const long long star = vrn::Pos('*', phrase);
  if (star > 0) {
    v.tail = std::string(tailLead) + vrn::Copy(std::string(phrase), star + 2, static_cast<long long>(phrase.size()));
    v.verb = vrn::Copy(std::string(phrase), 1, star);
  } else if (vrn::Pos(" (", phrase) > 0 && vrn::Pos(')', phrase) > 0) {
    v.bracketForm = true;
  }
  return v;
}

void irregularOfBe(const std::string& verb, std::string_view selector, std::string& irregular) {
  if (verb != "be*" || selector.empty()) return;
  if (selector[0] == '1') irregular = "was/were";
  if (selector[0] == '2') irregular = "been";
  if (selector[0] == '3') irregular = "being";
}

// Steps shared by both inflections once the verb part is known: an irregular form
// replaces the starred word; otherwise the selector decides.
std::string inflect(const VerbPhrase& v, long long p, const std::string& irregular,
                    std::string_view selector) {
  if (!irregular.empty() && p > 0) return vrn::Copy(v.verb, 1, p - 1) + irregular + " " + v.tail;
  const std::u16string verb = wideOf(v.verb);
  const char s = selector.empty() ? '\0' : selector[0];
  switch (s) {
    case '1':
    case '2': return vrn::wideToCp1251(azen::EnPast(verb)) + " " + v.tail;
    case '3': return vrn::wideToCp1251(azen::EnIngForm(verb)) + " " + v.tail;
    case '4': return vrn::wideToCp1251(azen::EnThirdPerson(verb)) + " " + v.tail;
    case '5':
    case '6': return v.verb + " " + v.tail;
    default: return v.verb;
  }
}

}  // namespace

int azen::StarredWordPos(std::string_view phrase) {
  const std::string p = vrn::Trim(phrase);
  if (p.find(' ') == std::string::npos) return 1;
  const std::size_t star = p.find('*');
  if (star == std::string::npos) return 0;
  const std::size_t blank = p.rfind(' ', star);
  return blank == std::string::npos ? 1 : static_cast<int>(blank) + 2;
}

std::string azen::StarredWord(std::string_view phrase) {
  const std::string p = vrn::Trim(phrase);
  if (p.find(' ') == std::string::npos) return p;
  const std::size_t star = p.find('*');
  if (star == std::string::npos || star == 0) return {};
  const std::size_t blank = p.rfind(' ', star);
  const std::size_t start = blank == std::string::npos ? 0 : blank + 1;
  return p.substr(start, star - start);
}

std::u16string azen::EnOrdinal(std::u16string_view cardinal) {
  struct Irregular {
    std::u16string_view cardinal, ordinal;
  };
  static constexpr Irregular kIrregular[] = {
      {u"one", u"first"}, {u"two", u"second"}, {u"three", u"third"},
      {u"five", u"fifth"}, {u"eight", u"eighth"}, {u"nine", u"ninth"}, {u"twelve", u"twelfth"},
  };
  const std::size_t cut = cardinal.find_last_of(u" -");
  const std::size_t start = cut == std::u16string_view::npos ? 0 : cut + 1;
  const std::u16string_view last = cardinal.substr(start);
  std::u16string out(cardinal.substr(0, start));
  if (last.empty()) return std::u16string(cardinal);
  for (const Irregular& w : kIrregular)
    if (last == w.cardinal) return out + std::u16string(w.ordinal);
  // "twenty" twentieth; any other word takes -th ("four" fourth, "hundred" hundredth).
  if (last.back() == u'y') return out + std::u16string(last.substr(0, last.size() - 1)) + u"ieth";
  return out + std::u16string(last) + u"th";
}

void azen::EnPlural(std::string_view word, std::string_view codes, std::string& plural) {
  if (codes.size() > 3 && codes.find(azen::codes::kPlural) != std::string_view::npos) {
    plural = std::string(word);
    return;
  }
  // A bracket the user wrote after the noun ("kitab (yeni)") keeps its place after the
  // plural: "books (new)".
  const std::size_t wrapper = word.find(" ^{");
  if (wrapper != std::string_view::npos && wrapper > 0 && word.ends_with("}^")) {
    EnPlural(word.substr(0, wrapper), codes, plural);
    plural += word.substr(wrapper);
    return;
  }
  const std::string w = withoutStars(std::string(word));
  // An unknown word stays as the user wrote it ("iki səhifəlik" two səhifəlik).
  if (isUnknownEnglish(std::string_view(w))) {
    plural = w;
    return;
  }
  // A word that ends in no letter ("+", "=", "%") keeps its form: it has no plural.
  const auto last = w.empty() ? 'a' : static_cast<unsigned char>(w.back());
  if (!((last >= 'a' && last <= 'z') || (last >= 'A' && last <= 'Z') || last >= 192)) {
    plural = w;
    return;
  }
  if (takesEs(w))
    plural = w + "es";
  else if (endsInConsonantY(w))
    plural = dropLast(w, 1) + "ies";
  else if (takesVes(w) && endsWith(w, std::string_view("f")))
    plural = dropLast(w, 1) + "ves";
  else if (takesVes(w) && endsWith(w, std::string_view("fe")))
    plural = dropLast(w, 2) + "ves";
  else
    plural = w + "s";
}

std::u16string azen::EnPast(std::u16string_view word) {
  const std::u16string w = withoutStars(std::u16string(word));
  if (isUnknownEnglish(std::u16string_view(w))) return w;
  if (w == u"be") return u"was/were";
  if (w.starts_with(u" be")) return dropLast(w, 3) + u" was/were";
  if (endsWith(w, std::u16string_view(u"e"))) return w + u"d";
  if (endsInConsonantY(w)) return dropLast(w, 1) + u"ied";
  return w + u"ed";
}

std::u16string azen::CaseComplementEnglish(std::string_view verbLastField, std::string_view mark,
                                           std::u16string_view fallback) {
  // Marks are separated by blanks ("abl=of with=-").
  for (std::size_t at = 0; at < verbLastField.size();) {
    std::size_t end = verbLastField.find(' ', at);
    if (end == std::string_view::npos) end = verbLastField.size();
    const std::string_view m = verbLastField.substr(at, end - at);
    if (m.starts_with(mark)) {
      const std::string_view word = m.substr(mark.size());
      return word == "-" ? std::u16string() : vrn::cp1251ToWide(word);
    }
    at = end + 1;
  }
  return std::u16string(fallback);
}

std::u16string azen::EnIngForm(std::u16string_view word) {
  const std::u16string w = withoutStars(std::u16string(word));
  if (isUnknownEnglish(std::u16string_view(w))) return w;
  if (w == u"be") return u"being";
  if (endsWith(w, std::u16string_view(u" be"))) return dropLast(w, 3) + u" being";
  if (endsWith(w, std::u16string_view(u"ie"))) return dropLast(w, 2) + u"ying";
  if (endsWith(w, std::u16string_view(u"e"))) return dropLast(w, 1) + u"ing";
  // A word of one syllable ending in one vowel and one consonant doubles the consonant
  // ("sit" sitting, "run" running, "stop" stopping; "read", "help", "show" do not).
  const auto vowel = [](char16_t ch) { return ch == u'a' || ch == u'e' || ch == u'i' || ch == u'o' || ch == u'u'; };
  const std::size_t n = w.size();
  if (n >= 3 && w.find(u' ') == std::u16string::npos && !vowel(w[n - 1]) && w[n - 1] >= u'a' &&
      w[n - 1] <= u'z' && w[n - 1] != u'w' && w[n - 1] != u'x' && w[n - 1] != u'y' && vowel(w[n - 2]) &&
      !vowel(w[n - 3]) && std::count_if(w.begin(), w.end() - 2, vowel) == 0)
    return w + w[n - 1] + u"ing";
  return w + u"ing";
}

std::u16string azen::EnThirdPerson(std::u16string_view word) {
  const std::u16string w = withoutStars(std::u16string(word));
  if (isUnknownEnglish(std::u16string_view(w))) return w;
  if (takesEs(w)) return w + u"es";
  if (w == u"be") return u"is/are";
  if (endsInConsonantY(w)) return dropLast(w, 1) + u"ies";
  return w + u"s";
}

std::u16string azen::StripSubjectSlots(std::u16string_view) {
  std::string t = vrn::tblAzEnAzin.FieldValue(1);
  for (const std::string_view slot : kSubjectSlots) t = vrn::ReplaceAll(t, slot, "");
  return vrn::cp1251ToWide(t);
}

void azen::InflectEnVerbPhrase(std::string_view phrase, std::string irregular,
                               std::string_view selector, std::string& result) {
  const VerbPhrase v = cutAtStar(phrase, "");
  irregularOfBe(v.verb, selector, irregular);
  const long long p = v.bracketForm ? 1 : StarredWordPos(v.verb);
  result = inflect(v, p, irregular, selector);
}

void azen::InflectEnVerbWithSubject(std::string_view phrase, std::string irregular,
                                    std::string_view selector, std::string& result) {
  std::string text(phrase);
  std::string extra;
  const long long wrapper = vrn::Pos("^{", text);
  if (wrapper > 0) {
    extra = vrn::Trim(vrn::Copy(text, wrapper, static_cast<long long>(text.size())));
    text = vrn::Trim(vrn::Copy(text, 1, wrapper - 1));
  }
  VerbPhrase v = cutAtStar(text, std::string_view(&kVerbEndMark, 1));
  irregularOfBe(v.verb, selector, irregular);
  const bool front = v.bracketForm || vrn::Pos(" and ", v.verb) > 0;
  const long long p = front ? 1 : StarredWordPos(v.verb);
  const std::string subject = subjectTemplate(p <= 1) + " ";
  vrn::Insert(subject, v.verb, p <= 1 ? 1 : p);
  const long long q = v.bracketForm ? static_cast<long long>(subject.size()) + 1 : StarredWordPos(v.verb);
  result = inflect(v, q, irregular, selector) + " " + extra;
}

void azen::EnIngPastPair(std::string_view phrase, std::string ingForm, std::string participle,
                         std::string& result) {
  std::string text(phrase);
  const int p = StarredWordPos(phrase);
  const std::string w = StarredWord(phrase);
  const auto replaceFirst = [&text](std::string_view from, const std::string& to) {
    const long long at = vrn::Pos(from, text);
    if (at == 0) return;
    vrn::Delete(text, at, static_cast<long long>(from.size()));
    vrn::Insert(to, text, at);
  };
  replaceFirst(w, std::string(kIngPastPlaceholder));
  replaceFirst(kIngPastPlaceholder, subjectTemplate(p <= 1) + " " + std::string(kIngPastPlaceholder));
  if (vrn::Trim(ingForm).empty()) ingForm = vrn::wideToCp1251(EnIngForm(wideOf(w)));
  if (vrn::Trim(participle).empty()) participle = vrn::wideToCp1251(EnPast(wideOf(w)));
  replaceFirst(kIngPastPlaceholder, ingForm + " (" + participle + ")");
  result = text;
}
