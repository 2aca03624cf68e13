// Stand-ins for the English inflection of unAzEnProcs.h, linked only while the
// library has no definitions of its own: they are weak, and this file sorts after
// the engine's own English file, so the real routines are taken as soon as they are
// in the library. They follow the regular spelling rules of the real ones for the
// plain cases the clause analysis meets. Delete once the real ones are linked.
#include "azen/unAzEnProcs.h"

#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include "common/PascalString.h"

namespace azen {

namespace {

std::string trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}
bool vowel(char ch) { return ch == 'a' || ch == 'o' || ch == 'u' || ch == 'e' || ch == 'i'; }
// Only a letter outside a, e, i, o and u counts before the y: "try" qualifies, "play" does not.
bool consonantY(std::string_view w) { return w.size() >= 2 && w.back() == 'y' && !vowel(w[w.size() - 2]); }
std::string unstarred(std::string_view w) {
  std::string s(w);
  std::erase(s, '*');
  return s;
}
// Stars are dropped first. "like" gives "liked", "carry" gives "carried", and other words take
// -ed.
std::string past8(std::string_view word) {
  std::string w = unstarred(word);
  if (w == "be") return "was/were";
  if (w.ends_with('e')) return w + "d";
  if (consonantY(w)) return w.substr(0, w.size() - 1) + "ied";
  return w + "ed";
}
std::string ing8(std::string_view word) {
  std::string w = unstarred(word);
  // "be" is checked before the -e rule, which would turn it into "bing". "die" gives "dying" and
  // "make" gives "making".
  if (w == "be") return "being";
  if (w.ends_with(" be")) return w.substr(0, w.size() - 3) + " being";
  if (w.ends_with("ie")) return w.substr(0, w.size() - 2) + "ying";
  if (w.ends_with('e')) return w.substr(0, w.size() - 1) + "ing";
  return w + "ing";
}
std::string third8(std::string_view word) {
  std::string w = unstarred(word);
  // The sibilant and -o endings are checked first: "watch" gives "watches", "go" gives "goes",
  // "cry" gives "cries".
  for (std::string_view e : {"ss", "sh", "ch", "s", "x", "o"})
    if (w.ends_with(e)) return w + "es";
  if (w == "be") return "is/are";
  if (consonantY(w)) return w.substr(0, w.size() - 1) + "ies";
  return w + "s";
}
std::string replaceFirst(std::string s, std::string_view from, std::string_view to) {
  // An empty from would match at position 0 and insert to at the front, so it is treated as not
  // found and s comes back unchanged.
  const std::size_t at = from.empty() ? std::string::npos : s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}
// Reads field 1 of the row tblAzEnAzin stands on. The whole text is used when the starred word is
// first (p is 0 or 1); otherwise the text without its subject slots is used. A blank is added at
// the end.
std::string byTemplate(int p) {
  const std::string t = vrn::tblAzEnAzin.FieldValue(1);
  return (p <= 1 ? t : NarrowView(StripSubjectSlots())) + " ";
}

}  // namespace

// Returns the 1-based character position where the starred word begins: 1 for a single word, and 0
// for several words with no star. In "get rid* of" the blank before "rid" is at index 3, which
// gives 5.
[[gnu::weak]] int StarredWordPos(std::string_view phrase) {
  const std::string p = trimmed(phrase);
  if (p.find(' ') == std::string::npos) return 1;
  const std::size_t star = p.find('*');
  if (star == std::string::npos) return 0;
  const std::size_t blank = p.rfind(' ', star);
  return blank == std::string::npos ? 1 : static_cast<int>(blank) + 2;
}

// "get rid* of" gives "rid". A lone word comes back whole; a leading star or a missing star gives
// an empty string.
[[gnu::weak]] std::string StarredWord(std::string_view phrase) {
  const std::string p = trimmed(phrase);
  if (p.find(' ') == std::string::npos) return p;
  const std::size_t star = p.find('*');
  if (star == std::string::npos || star == 0) return {};
  const std::size_t blank = p.rfind(' ', star);
  const std::size_t from = blank == std::string::npos ? 0 : blank + 1;
  return p.substr(from, star - from);
}

[[gnu::weak]] void EnPlural(std::string_view word, std::string_view codes, std::string& plural) {
  // "box" gives "boxes", "city" gives "cities", "leaf" gives "leaves" and "knife" gives "knives".
  if (codes.size() > 3 && codes.find("004") != std::string_view::npos) {
    plural = std::string(word);
    return;
  }
  const std::string w = unstarred(word);
  for (std::string_view e : {"ss", "sh", "ch", "s", "x", "o"})
    if (w.ends_with(e)) {
      plural = w + "es";
      return;
    }
  if (consonantY(w)) plural = w.substr(0, w.size() - 1) + "ies";
  else if (w.ends_with('f')) plural = w.substr(0, w.size() - 1) + "ves";
  else if (w.ends_with("fe")) plural = w.substr(0, w.size() - 2) + "ves";
  else plural = w + "s";
}

[[gnu::weak]] std::u16string EnPast(std::u16string_view word) {
  return AzEnInternalToWide(past8(NarrowView(word)));
}
[[gnu::weak]] std::u16string EnIngForm(std::u16string_view word) {
  return AzEnInternalToWide(ing8(NarrowView(word)));
}
[[gnu::weak]] std::u16string EnThirdPerson(std::u16string_view word) {
  return AzEnInternalToWide(third8(NarrowView(word)));
}

// Works on field 1 of the row tblAzEnAzin stands on and deletes every occurrence of each
// subject-slot text.
[[gnu::weak]] std::u16string StripSubjectSlots(std::u16string_view) {
  std::string t = vrn::tblAzEnAzin.FieldValue(1);
  for (std::string_view slot : {"he/she/it mub", "they mub", "I mub", "you mub", "we mub"})
    t = vrn::ReplaceAll(t, slot, "");
  return AzEnInternalToWide(t);
}

[[gnu::weak]] void InflectEnVerbPhrase(std::string_view phrase, std::string irregular,
                                       std::string_view selector, std::string& result) {
  std::string p(phrase), tail;
  const std::size_t star = p.find('*');
  if (star != std::string::npos) {
    // The tail starts two characters past the star, which skips the blank after it: "look* after"
    // gives "look*" and "after".
    tail = star + 2 <= p.size() ? p.substr(star + 2) : std::string();
    p = p.substr(0, star + 1);
  }
  if (p == "be*") {
    // For "be*" the selector picks the irregular form and overrides any form that was passed in.
    if (selector == "1") irregular = "was/were";
    if (selector == "2") irregular = "been";
    if (selector == "3") irregular = "being";
  }
  const int pos = StarredWordPos(p);
  // An irregular form replaces the starred word and keeps the words before it: "be*" with selector
  // "2" gives "been " followed by the tail.
  if (!irregular.empty() && pos > 0) {
    result = p.substr(0, static_cast<std::size_t>(pos - 1)) + irregular + " " + tail;
    return;
  }
  // Selectors 1 and 2 give the past, 3 the -ing form, 4 the third person, and 5 and 6 the base
  // form.
  const char s = selector.empty() ? '\0' : selector[0];
  if (s == '1' || s == '2') result = past8(p) + " " + tail;
  else if (s == '3') result = ing8(p) + " " + tail;
  else if (s == '4') result = third8(p) + " " + tail;
  else if (s == '5' || s == '6') result = p + " " + tail;
  else result = p;
}

[[gnu::weak]] void InflectEnVerbWithSubject(std::string_view phrase, std::string irregular,
                                            std::string_view selector, std::string& result) {
  std::string p(phrase), extra, tail;
  // Text from "^{" onward is set aside and appended after everything else.
  const std::size_t bracket = p.find("^{");
  if (bracket != std::string::npos) {
    extra = trimmed(p.substr(bracket));
    p = trimmed(p.substr(0, bracket));
  }
  // Character 2 marks where the verb ends; the post-editor deletes it.
  const std::size_t star = p.find('*');
  if (star != std::string::npos) {
    tail = "\x02" + (star + 2 <= p.size() ? p.substr(star + 2) : std::string());
    p = p.substr(0, star + 1);
  }
  // A phrase containing " and " takes the template text at its start. Otherwise the template text
  // goes in front of the starred word, at index pos - 1.
  const int pos = p.find(" and ") != std::string::npos ? 1 : StarredWordPos(p);
  const std::string t = byTemplate(pos);
  if (pos <= 1) p = t + p;
  else p.insert(static_cast<std::size_t>(pos - 1), t);
  InflectEnVerbPhrase(p, std::move(irregular), selector, result);
  if (!tail.empty()) result += tail;
  result += " " + extra;
}

[[gnu::weak]] void EnIngPastPair(std::string_view phrase, std::string ingForm,
                                 std::string participle, std::string& result) {
  const int pos = StarredWordPos(phrase);
  const std::string w = StarredWord(phrase);
  // The starred word is swapped for a placeholder and the template text is put before it. The
  // placeholder then becomes "ing (participle)", such as "looking (looked)"; an empty form is made
  // by ing8 or past8.
  const std::string place = "\x04P4\x04";
  std::string p = replaceFirst(std::string(phrase), w, place);
  p = replaceFirst(p, place, byTemplate(pos) + place);
  if (trimmed(ingForm).empty()) ingForm = ing8(w);
  if (trimmed(participle).empty()) participle = past8(w);
  result = replaceFirst(p, place, ingForm + " (" + participle + ")");
}

}  // namespace azen
