/*
 * Shared helpers for the clause passes: a view over a clause's parallel per-word arrays, tests on
 * strings of three-character codes, small text utilities, word analysis, homonym table readings,
 * loop forms and table-driven code rewrites. Word analysis goes through a function-local set of
 * services built from the engine's functions on first use; ScopedWordServices swaps in another set
 * for its lifetime and puts the previous one back when destroyed. Code strings are read as
 * three-character codes, where the first is the word's class and the rest are its suffixes, so the
 * suffix tests step from offset 3 in threes.
 */
#include "azen/analysis/AzClauseKit.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/UnAzEnData.h"

#include "common/PascalString.h"

#include <algorithm>
#include <charconv>
#include <utility>

using namespace azen;
using namespace azen::kit;

namespace {

// Strips only space characters, not tabs; an empty or all-blank view comes back empty.
std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Calls `each` with every blank-separated entry of a list until it returns true.
template <class Each>
bool anyEntry(std::string_view list, Each&& each) {
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(' ', start);
    if (end == std::string_view::npos) end = list.size();
    // Runs of blanks give empty entries, which `end > start` skips, so "a  b" calls `each` with
    // "a" and "b" only.
    if (end > start && each(list.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

// k is 1-based; out of range (k = 0, or k past the end) gives '\0', which matches no flag value,
// so short flag strings fail tests instead of throwing.
char digitAt(const std::string& s, int k) {
  if (k < 1 || static_cast<std::size_t>(k) > s.size()) return '\0';
  return s[static_cast<std::size_t>(k - 1)];
}

WordServices engineServices() {
  WordServices s;
  // Starts the reading with the requested dictionary index, then lets AnalyseWordForm fill every
  // field through its output arguments.
  s.analyse = [](const std::string& word8, int dictIndex) {
    WordReading r;
    r.dictIndex = dictIndex;
    AnalyseWordForm(WidenView(word8), r.english, r.gloss, r.mark, r.stemClass, r.flags,
                    r.flags2, r.present, r.past, r.participle, r.ingForm, r.lastField,
                    r.dictIndex, r.stem);
    return r;
  };
  s.parseSuffixes = [](std::string_view part, std::string_view stemClass) {
    return ParseSuffixChain(part, stemClass);
  };
  s.edgeWord = [](std::string_view phrase, char selector, TSoz& record) {
    AnalyseEdgeWord(phrase, selector, record);
  };
  s.lookUp = [](std::string_view key, int& index, std::string_view rest) {
    return LookUpInDomains(key, index, rest);
  };
  return s;
}

WordServices& installedServices() {
  // Built once on first call; ScopedWordServices overwrites this same object, so every later
  // analysis call sees the swapped set.
  static WordServices services = engineServices();
  return services;
}

}  // namespace

// ---- the clause ----

std::string azen::kit::ClauseView::word(int i) const { return NarrowView(a_.words[i]); }
std::string azen::kit::ClauseView::stem(int i) const { return NarrowView(a_.stems[i]); }
// k counts digits from 1, as in digitAt.
char azen::kit::ClauseView::flag(int i, int k) const { return digitAt(a_.flags[i], k); }
char azen::kit::ClauseView::flag2(int i, int k) const { return digitAt(a_.flags2[i], k); }

bool azen::kit::namesAPerson(const ClauseView& c, int i) {
  const char person = c.flag2(i, codes::kPersonFlag2Digit);
  // Either of the two person marks in the second flag string counts.
  return person == codes::kPersonNounMark || person == codes::kFemaleNounMark;
}

// Words with the unknown-word flags count as names, and so do words whose English, after any
// leading "the ", starts with an ASCII capital.
bool azen::kit::isNameWord(const ClauseView& c, int i) {
  std::u16string_view e = c.en(i);
  if (e.starts_with(u"the ")) e.remove_prefix(4);  // "the Caucasus", "the Netherlands"
  return c.flags(i) == codes::kUnknownWordFlags || (!e.empty() && e[0] >= u'A' && e[0] <= u'Z');
}
void azen::kit::ClauseView::setWord(int i, std::string_view word8) {
  a_.words.set(i, WidenView(word8));
}
void azen::kit::ClauseView::setStem(int i, std::string_view stem8) {
  a_.stems.set(i, WidenView(stem8));
}
void azen::kit::ClauseView::rewriteCodes(int i, std::string_view from, std::string_view to) {
  a_.codes.set(i, vrn::ReplaceAll(a_.codes[i], from, to));
}

// The words are joined in clause order whichever index receives them: from = 3, into = 2 stores
// word 2 + " " + word 3 at 2. The English is set before `from` is cleared and the clause
// compacted.
void azen::kit::ClauseView::mergeInto(int from, int into, std::u16string_view english) {
  const int first = std::min(from, into);
  const int second = std::max(from, into);
  a_.words.set(into, a_.words[first] + u" " + a_.words[second]);
  setEn(into, english);
  clear(from);
  compact();
}

// ---- code strings ----

std::string_view azen::kit::firstN(std::string_view codes, std::size_t n) {
  return codes.substr(0, n);
}
std::string_view azen::kit::lastCode(std::string_view codes) {
  // Strings of three characters or fewer are returned whole.
  return codes.size() <= 3 ? codes : codes.substr(codes.size() - 3);
}
bool azen::kit::inList(std::string_view list, std::string_view part) {
  // Wrapping the part in blanks makes the search look for " part ", so "ab" does not match inside
  // " abc "; list entries therefore need a blank on both sides, including the first and last.
  std::string probe;
  probe.reserve(part.size() + 2);
  probe += ' ';
  probe += part;
  probe += ' ';
  return holds(list, probe);
}
std::string azen::kit::removeAll(std::string_view text, std::string_view part) {
  return vrn::ReplaceAll(text, part, "");
}

// ---- text ----

bool azen::kit::isFormCapital(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  // Byte ranges of a single-byte encoding: 192..223 counts as capital, 224..255 as small.
  return b >= 192 && b <= 223;
}
bool azen::kit::isFormSmall(char byte) { return static_cast<unsigned char>(byte) >= 224; }

std::string_view azen::kit::englishOrdinalSuffix(std::string_view number) {
  const std::size_t n = number.size();
  if (n == 0) return "th";
  // A 1 in the tens place always gives "th": "12" gives "th", "113" gives "th", "21" gives "st",
  // "3" gives "rd".
  const bool teen = n >= 2 && number[n - 2] == '1';
  if (teen) return "th";
  switch (number[n - 1]) {
    case '1': return "st";
    case '2': return "nd";
    case '3': return "rd";
    default: return "th";
  }
}

std::u16string azen::kit::ascii16(std::string_view ascii) {
  // Each byte becomes one UTF-16 code unit as it is.
  return std::u16string(ascii.begin(), ascii.end());
}
std::string_view azen::kit::headOf(std::string_view s, std::size_t n) {
  return s.substr(0, std::min(n, s.size()));
}
std::string_view azen::kit::tailAfter(std::string_view s, std::size_t n) {
  // Returns empty instead of throwing when n is at or past the end.
  return n >= s.size() ? std::string_view{} : s.substr(n);
}

int azen::kit::decimalOrMinusOne(std::string_view digits) {
  if (digits.empty()) return -1;
  int value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Rejects trailing text ("12a"), overflow and a leading minus ("-5"); from_chars also refuses a
  // leading '+', so "+5" gives -1 too.
  if (ec != std::errc{} || end != digits.data() + digits.size() || value < 0) return -1;
  return value;
}

// ---- word analysis ----

bool azen::kit::WordReading::found() const { return flags.size() == codes::kFoundFlagsLength; }

const WordServices& azen::kit::wordServices() { return installedServices(); }
// exchange installs the new services and keeps the old ones, which the destructor restores, so
// nested scopes unwind in reverse order.
azen::kit::ScopedWordServices::ScopedWordServices(WordServices services)
    : saved_(std::exchange(installedServices(), std::move(services))) {}
azen::kit::ScopedWordServices::~ScopedWordServices() { installedServices() = std::move(saved_); }

WordReading azen::kit::analyseWord(const std::string& word8, int dictIndex) {
  return wordServices().analyse(word8, dictIndex);
}
// Same analysis as analyseWord, but an UnknownWordsKept object is alive for the whole call.
WordReading azen::kit::probeWord(const std::string& word8, int dictIndex) {
  const UnknownWordsKept kept;
  return wordServices().analyse(word8, dictIndex);
}
std::string azen::kit::parseSuffixes(std::string_view suffixPart, std::string_view stemClass) {
  return wordServices().parseSuffixes(suffixPart, stemClass);
}

// Only the stem-level fields are written; the codes and suffix codes are left as they were for the
// caller to set, as reanalyseShorterStem does. Flags are cut to kFlagsLength.
void azen::kit::putReading(ClauseView& c, int i, const WordReading& r) {
  const ClauseArrayRefs& a = c.arrays();
  c.setStem(i, r.stem);
  c.setEn(i, r.english);
  c.setMark(i, r.mark);
  c.setStemCodes(i, r.stemClass);
  c.setFlags(i, headOf(r.flags, codes::kFlagsLength));
  c.setFlags2(i, r.flags2);
  a.presForms.set(i, r.present);
  a.pastForms.set(i, r.past);
  a.partForms.set(i, r.participle);
  a.ingForms.set(i, r.ingForm);
  a.field11.set(i, r.lastField);
  a.dictIndex.set(i, r.dictIndex);
}

// ---- tables ----

vrn::TCommonTable* azen::kit::homonymTable(int set) {
  if (set < 0 || set >= static_cast<int>(vrn::AzEnDictionarySets.size())) return nullptr;
  return vrn::AzEnDictionarySets[static_cast<std::size_t>(set)].Homonyms;
}

bool azen::kit::homonymHas(int set, std::string_view key) {
  vrn::TCommonTable* t = homonymTable(set);
  return t != nullptr && t->Locate(key);
}

// Reads the table's current record, so the table must already be positioned on the key;
// readHomonym does this through homonymHas. Field 1 is the stem, 4 gives both the codes and stem
// codes, 7 the English, 5 and 6 the flags, 8 to 12 the forms and 3 the mark.
void azen::kit::takeHomonymReading(ClauseView& c, int i, MarkAfterReading mark, bool suffixesBack) {
  const vrn::TCommonTable* t = homonymTable(c.dictIndex(i));
  if (t == nullptr) return;
  const ClauseArrayRefs& a = c.arrays();
  // The degree a degree word gave the word ("çox tez" very early) stays before its
  // other reading.
  constexpr std::u16string_view kVery = u"very ";
  const std::u16string degree = c.en(i).starts_with(kVery) ? std::u16string(kVery) : std::u16string();
  // Both code strings are saved before the table overwrites them: `before` keeps only the suffix
  // codes, `wholeBefore` keeps the class too.
  const std::string before(tailAfter(c.codes(i), 3));
  const std::string wholeBefore = c.codes(i);
  c.setStem(i, t->FieldValue(1));
  c.setCodes(i, t->FieldValue(4));
  c.setStemCodes(i, t->FieldValue(4));
  c.setEn(i, degree + WidenView(t->FieldValue(7)));
  c.setFlags(i, t->FieldValue(5));
  c.setFlags2(i, t->FieldValue(6));
  a.presForms.set(i, t->FieldValue(8));
  a.pastForms.set(i, t->FieldValue(9));
  a.partForms.set(i, t->FieldValue(10));
  a.ingForms.set(i, t->FieldValue(11));
  a.field11.set(i, t->FieldValue(12));
  if (mark == MarkAfterReading::Clear) c.clearMark(i);
  else c.setMark(i, t->FieldValue(3));
  // Without suffixesBack the word keeps just the table's codes.
  if (!suffixesBack) return;
  // A verb's other sense is the same verb form: the codes the passes before gave it
  // stay ("qoyub" as the perfect keeps the perfect as "leave").
  if (classOf(wholeBefore) == codes::kVerbClass && classOf(c.codes(i)) == codes::kVerbClass &&
      wholeBefore.size() > 3) {
    c.setCodes(i, wholeBefore);
    return;
  }
  const std::string w = c.word(i);
  const std::size_t stemLength = c.stem(i).size();
  // Suffix codes for whatever follows the new stem in the word; empty when the word is no longer
  // than the stem.
  std::string own = w.size() > stemLength ? parseSuffixes(tailAfter(w, stemLength), c.stemCodes(i)) : "";
  // The copula written apart, which the nominal predicates gave the word, stays with
  // it ("Qapı bağlı idi." The door was closed): its codes follow the word's own.
  if (!hasSuffixCode(std::string(codes::kNounClass) + own, codes::kPredicateForm))
    for (std::size_t k = 0; k + 3 <= before.size(); k += 3)
      if (std::string_view(before).substr(k, 3) == codes::kPredicateForm) {
        own += before.substr(k);
        break;
      }
  // The owner the possessive passes found for a third person possessive stays ("O,
  // dərslərini etmədi." He did not do his homework).
  for (const std::string_view owner : {codes::kPossessorHis, codes::kPossessorHer, codes::kPossessorIts,
                                       codes::kPossessorTheir}) {
    if (!hasSuffixCode(wholeBefore, owner)) continue;
    for (std::size_t k = 0; k + 3 <= own.size(); k += 3)
      if (std::string_view(own).substr(k, 3) == codes::kCode053) {
        own.replace(k, 3, owner);
        break;
      }
    break;
  }
  c.appendCode(i, own);
}

bool azen::kit::readHomonym(ClauseView& c, int i, std::string_view key, MarkAfterReading mark,
                 bool suffixesBack) {
  if (!homonymHas(c.dictIndex(i), key)) return false;
  takeHomonymReading(c, i, mark, suffixesBack);
  return true;
}

// Drops the last character of the stem and analyses again, e.g. a stem of "abc" is retried as
// "ab". The suffix codes then come from the part of the word after the stem the new analysis
// returned, and the codes are rebuilt as stem codes followed by suffix codes.
void azen::kit::reanalyseShorterStem(ClauseView& c, int i) {
  const std::string s = c.stem(i);
  if (s.empty()) return;
  const WordReading r = analyseWord(s.substr(0, s.size() - 1), c.dictIndex(i));
  const std::string mark = c.mark(i);
  putReading(c, i, r);
  c.setMark(i, mark);  // the caller decides about the mark
  const std::string rest(tailAfter(c.word(i), r.stem.size()));
  c.setSuffixCodes(i, rest.empty() ? std::string() : parseSuffixes(rest, c.stemCodes(i)));
  c.setCodes(i, c.stemCodes(i) + c.suffixCodes(i));
}

// ---- loop forms ----

bool azen::kit::walk(int from, int to, const std::function<bool(int)>& body) {
  bool any = false;
  // body runs first, so every index from `from` to `to` inclusive is visited even after one
  // returns true.
  for (int i = from; i <= to; ++i) any = body(i) || any;
  return any;
}

// Returns the number of walks made, counting the one that reported no change: maxWalks 5 with
// results true, true, false gives 3. A maxWalks of 0 or less runs nothing and gives 0.
int azen::kit::untilStable(int maxWalks, const std::function<bool()>& oneWalk) {
  int walks = 0;
  while (walks < maxWalks) {
    ++walks;
    if (!oneWalk()) break;
  }
  return walks;
}

// ---- rows of code rewrites ----

bool azen::kit::codeRuleApplies(const CodeRule& rule, std::string_view codes) {
  switch (rule.test) {
    case CodeTest::Is: return codes == rule.when;
    case CodeTest::Holds: return holds(codes, rule.when);
    case CodeTest::FirstN: return codes.starts_with(rule.when);
    // Strings shorter than three characters never match, even when `when` is short.
    case CodeTest::LastIs: return codes.size() >= 3 && lastCode(codes) == rule.when;
    case CodeTest::ClassIs: return classOf(codes) == rule.when;
  }
  return false;
}

// Rules run in order, each over words 1..n, so later rules see the rewrites of earlier ones. The
// count is of word-and-rule pairs whose codes actually changed; a rewrite that leaves them equal
// is not counted.
int azen::kit::runCodeRules(ClauseView& c, std::span<const CodeRule> rules) {
  int changed = 0;
  for (const CodeRule& rule : rules) {
    for (int i = 1; i <= c.n(); ++i) {
      if (!codeRuleApplies(rule, c.codes(i))) continue;
      const std::string before = c.codes(i);
      if (rule.action == CodeAction::Set) c.setCodes(i, rule.to);
      else c.rewriteCodes(i, rule.from, rule.to);
      if (c.codes(i) != before) ++changed;
    }
  }
  return changed;
}

// ---- clause patterns ----

void azen::kit::PatternBuilder::append(std::string_view token) {
  // Tokens are trimmed and joined with single blanks; empty tokens add nothing.
  token = trimBlanks(token);
  if (token.empty()) return;
  if (!key_.empty()) key_ += ' ';
  key_ += token;
}

// Keeps blank-separated decimal numbers in 1..maxPlace and ignores the rest: "2 x 5 9" with
// maxPlace 6 gives {2, 5}. The lambda returns false, so every entry is visited.
std::vector<int> azen::kit::PatternBuilder::placeNumbers(std::string_view cell, int maxPlace) {
  std::vector<int> places;
  anyEntry(cell, [&](std::string_view item) {
    const int n = decimalOrMinusOne(item);
    if (n >= 1 && n <= maxPlace) places.push_back(n);
    return false;
  });
  return places;
}

// Every digit counts as a place of its own and '0' is skipped: "205" gives {2, 5}, and "12" gives
// {1, 2}, not twelve.
std::vector<int> azen::kit::PatternBuilder::digitPlaces(std::string_view cell, int maxPlace) {
  std::vector<int> places;
  for (const char ch : cell) {
    if (ch < '1' || ch > '9') continue;
    const int n = ch - '0';
    if (n <= maxPlace) places.push_back(n);
  }
  return places;
}


// ---- word lists ----

bool azen::lists::WordList::has(std::string_view word) const {
  switch (match) {
    case Match::Whole: return kit::inList(text, word);
    // Equal compares against the whole list text with its outer blanks trimmed.
    case Match::Equal: return word == entry();
    case Match::BeginsWith:
      // True when any entry is a prefix of the word, not the other way round.
      return anyEntry(text, [&](std::string_view e) { return word.starts_with(e); });
    case Match::EndsWith:
      return anyEntry(text, [&](std::string_view e) { return word.ends_with(e); });
  }
  return false;
}

std::string_view azen::lists::WordList::entry() const { return trimBlanks(text); }

std::string azen::kit::withoutExistencePast(const std::string& word8) {
  const std::string_view tail = words::kExistencePastTail.view();
  // Strips the tail once only; a word without it comes back unchanged.
  return word8.ends_with(tail) ? word8.substr(0, word8.size() - tail.size()) : word8;
}

bool azen::kit::hasSuffixCode(std::string_view codes, std::string_view code) {
  // Starts at 3 to skip the class code and steps in threes, so a code is found only at code
  // boundaries.
  for (std::size_t at = 3; at + 3 <= codes.size(); at += 3)
    if (codes.substr(at, 3) == code) return true;
  return false;
}

bool azen::kit::suffixCodesHoldAny(std::string_view codes, std::string_view list) {
  for (std::size_t at = 3; at + 3 <= codes.size(); at += 3)
    if (inList(list, codes.substr(at, 3))) return true;
  return false;
}

bool azen::kit::suffixCodesAllIn(std::string_view codes, std::string_view list) {
  // Strings shorter than one code or not a whole number of codes give false; a class code alone
  // gives true, since there is no suffix to fail.
  if (codes.size() < 3 || (codes.size() - 3) % 3 != 0) return false;
  for (std::size_t at = 3; at < codes.size(); at += 3)
    if (!inList(list, codes.substr(at, 3))) return false;
  return true;
}

std::u16string azen::kit::withoutStars(std::u16string english) {
  // Removes every '*', not just the first.
  std::erase(english, u'*');
  return english;
}
