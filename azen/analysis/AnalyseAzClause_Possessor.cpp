// The possessor pattern: the stretch from a genitive self-pronoun ("of ourselves",
// "of yourselves") to the predicate is described token by token and looked up in the
// possessor pattern table; the words the table names get "our" or "your".
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include <array>
#include <vector>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::firstN;
using kit::holds;
using kit::lastCode;
namespace k = codes;

// Per-slot flags shared across calls and read by coordinationMark when a plural noun token is
// built; they stay set until setCoordinationMark or clearCoordinationMarks changes them.
std::array<bool, kClauseSlots> gCoordinationMarks{};

std::string platformLower(const std::string& s) { return Cp1251LowerCase(s); }

// Compares the lowered word so that capitalised and lower-case forms of the self-pronoun both
// start a stretch.
bool isSelfTokenWord(const ClauseView& c, int i) {
  return lists::PossessorSelfWords.has(platformLower(c.word(i)));
}

// A code string the predicate table holds as a key.
bool isPossessorPredicateCode(std::string_view codes) {
  // An empty code string is rejected before the table is consulted.
  return !codes.empty() && vrn::tblAzEnXeber.Locate(codes);
}
// The key of a code string: every "037", then every "057", removed.
std::string possessorKeyOf(std::string_view codes) {
  return kit::removeAll(kit::removeAll(codes, k::kCode037), k::kCode057);
}

bool holdsAny(std::string_view codes, std::initializer_list<std::string_view> parts) {
  for (std::string_view p : parts)
    if (holds(codes, p)) return true;
  return false;
}
bool holdsCase(std::string_view codes) {
  return holdsAny(codes, {k::kCase074, k::kGenitive, k::kCase003, k::kCase079, k::kCase005});
}
// A missing flag (the '\0' character) gives an empty string, so bracketed tokens such as " M[]" or
// " F[]" still appear with nothing between the brackets.
std::string flagDigit(const ClauseView& c, int i, int digit) {
  const char d = c.flag(i, digit);
  return d == '\0' ? std::string() : std::string(1, d);
}
// For example, "abcdefghij" gives "efghij"; a string of six characters or fewer is returned whole.
std::string lastSix(std::string_view codes) {
  return std::string(codes.size() <= 6 ? codes : codes.substr(codes.size() - 6));
}

// The stretch that gets tokens: from the last self-pronoun to the predicate.
struct Stretch {
  // Both ends are 1-based slot numbers, inclusive.
  int start = 0, end = 0;
  bool found = false;
};

Stretch findStretch(const ClauseView& c) {
  Stretch s;
  const int n = c.n();
  // The outer loop does not stop at the first self-pronoun, so a later one overwrites start and
  // the stretch begins at the last one.
  for (int i = 1; i <= n; ++i) {
    if (!isSelfTokenWord(c, i)) continue;
    s.start = i;
    for (int j = i + 1; j <= n; ++j) {
      // found is reset for every word, so a break on the next check leaves the stretch unfound.
      s.found = false;
      const std::string& codes = c.codes(j);
      const bool verbListed = kit::inVerbList(codes);
      // A listed verb ends the search unless its code string is a key of the predicate table, in
      // which case the walk goes on past it.
      if (verbListed && !isPossessorPredicateCode(codes)) break;
      if (!verbListed && classOf(codes) == k::kVerbClass && !holds(codes, k::kIgnored044)) {
        s.found = true;
        s.end = j;
        break;
      }
      if (lastCode(codes) == k::kPredicateForm || lastCode(codes) == k::kPresent) {
        s.found = true;
        s.end = j;
        break;
      }
      // Reaching the clause end without a predicate still counts: the stretch then runs to the
      // last slot.
      if (j == n) {
        s.end = j;
        s.found = true;
      }
    }
  }
  return s;
}

// The pattern under construction and the words that received a candidate token.
class PossessorTokens {
public:
  explicit PossessorTokens(const ClauseView& c) : c_(c) {}

  // Token, the word's punctuation and the pending comma, which it consumes.
  void append(int j, std::string_view token, bool candidate) {
    pattern_ += token;
    pattern_ += c_.punct(j);
    pattern_ += pending_;
    pending_.clear();
    if (candidate) candidates_.push_back(j);
  }
  // Token and the word's punctuation; a pending comma waits for the next token.
  void appendKeepingPending(int j, std::string_view token, bool candidate) {
    pattern_ += token;
    pattern_ += c_.punct(j);
    if (candidate) candidates_.push_back(j);
  }
  void appendBare(std::string_view token) { pattern_ += token; }
  // The comma is only a flag here; it lands in the pattern right after the punctuation of the next
  // word that uses append.
  void setPending(bool on) { pending_ = on ? "," : ""; }

  void build(int start, int end);
  std::string key() const;
  const std::vector<int>& candidates() const { return candidates_; }

private:
  void nominalTokens(int j);
  bool verbNounToken(int j);
  void verbToken(int j);
  bool presentToken(int j);

  const ClauseView& c_;
  std::string pattern_, pending_;
  std::vector<int> candidates_;
};

void PossessorTokens::nominalTokens(int j) {
  const std::string& codes = c_.codes(j);
  const std::string w = platformLower(c_.word(j));
  const std::string_view v1 = lists::SelfToken080First.entry();
  const std::string_view v2 = lists::SelfToken080Second.entry();
  // The two self-pronoun words are matched against the lowered word, not the codes.
  const bool isV1 = w == v1, isV2 = w == v2;
  const bool h44 = holds(codes, k::kIgnored044), h98 = holds(codes, k::kIgnored098);
  const bool h32 = holds(codes, k::kPredicateForm), h53 = holds(codes, k::kCode053);
  const bool h86 = holds(codes, k::kIgnored086), h80 = holds(codes, k::kGenitive);
  const bool h74 = holds(codes, k::kCase074), h04 = holds(codes, k::kCode004);
  const bool anyCase = holdsCase(codes);
  const bool possessed = holdsAny(codes, {k::kCode053, k::kIgnored044, k::kIgnored098, k::kIgnored086});

  // Each test below is an independent if, so one word can add several tokens, in this fixed order.
  if (isV1) appendKeepingPending(j, " " + std::string(v1), false);
  if (isV2) appendKeepingPending(j, " " + std::string(v2), false);
  if ((h44 || h98) && !h32 && anyCase) append(j, h44 ? " 044ihs" : " 098ihs", true);
  if ((h44 || h98) && !h32 && !anyCase) append(j, h44 ? k::kOurToken : k::kYourToken, true);
  if (h53 && !h32 && anyCase) append(j, " 053ihs", false);
  if (h53 && !h32 && !anyCase) append(j, k::kPossessedToken, true);
  if (h86) {
    if (!h80 && !h74) append(j, h04 ? " 004msh" : " msh", false);
    else if (!h80) appendKeepingPending(j, " msh074", false);
    else appendKeepingPending(j, " msh080", false);
  }
  // The genitive token is skipped for the self-pronouns themselves and for words that already
  // carry a possessor code.
  if (h80 && !isV1 && !isV2 && !possessed) append(j, k::kGenitiveToken, true);
  const bool caseLast = kit::inList(k::kPossessorCaseCodes, lastCode(codes)) ||
                        lastSix(codes) == k::kCase079058;
  if (caseLast && kit::hasSuffixCodes(codes) && !possessed) append(j, " ihs", true);
  const bool bare = codes == k::kNounClass || codes == k::kPronounClass;
  const bool punctuatedNoun = lists::PossessorPunctuatedWord.has(w);
  if (bare && !punctuatedNoun && !lists::ThisQualifier.has(w)) append(j, k::kNounToken, true);
  // A listed pronoun with punctuation adds the bare noun token without its punctuation and drops
  // any pending comma unused.
  if (codes == k::kPronounClass && punctuatedNoun && !c_.punct(j).empty()) {
    appendBare(k::kNounToken);
    pending_.clear();
  }
  // A plural noun is a candidate only when its slot has no coordination mark.
  if ((codes == k::kCode002004 || codes == k::kCode003004) && !coordinationMark(j))
    append(j, k::kPluralNounToken, true);
  if (lastCode(codes) == k::kPredicateForm || lastSix(codes) == k::kCode032004) {
    if (!h44 && !h98) append(j, h04 ? " IX004" : " IX", true);
    else
      appendKeepingPending(j, std::string(h44 ? " IX[044]" : " IX[098]") + (h04 ? "004" : ""),
                           true);
  }
}

bool PossessorTokens::verbNounToken(int j) {
  const std::string& codes = c_.codes(j);
  const std::string_view six = firstN(codes, 6);
  // Returning false sends build to verbToken instead.
  if (six != k::kVerbNoun036 && six != k::kVerbNoun136) return false;
  // A word whose code string, with "037" and "057" removed, is a predicate key is not tokenised
  // here.
  if (WordClass(codes) <= 0 || isPossessorPredicateCode(possessorKeyOf(codes))) return false;
  const std::string d = flagDigit(c_, j, 4);
  const bool h44 = holds(codes, k::kIgnored044), h98 = holds(codes, k::kIgnored098);
  const bool anyCase = holdsCase(codes);
  // The branches are tried in priority order, so a word holding both "044" and "074" without any
  // listed case gets the 044 token.
  if ((h44 || h98) && !anyCase) {
    append(j, std::string(h44 ? " M[044][" : " M[098][") + d + "]", true);
  } else if (holds(codes, k::kCode053) && !anyCase) {
    append(j, " M[053][" + d + "]", false);
  } else if (holds(codes, k::kCase074)) {
    append(j, " M[074][" + d + "]", false);
  } else if (holds(codes, k::kGenitive)) {
    append(j, " M[080][" + d + "]", false);
  } else if (holdsAny(codes, {k::kCase003, k::kCase079, k::kCase005})) {
    append(j, " M[ihs][" + d + "]", false);
  } else {
    append(j, " M[" + d + "]", false);
  }
  return true;
}

void PossessorTokens::verbToken(int j) {
  const std::string& codes = c_.codes(j);
  // Only the verb class or a code string starting with the var prefix gets an F token; anything
  // else adds nothing.
  if (classOf(codes) != k::kVerbClass && firstN(codes, 3) != k::kVarCodeStart) return;
  const std::string d = flagDigit(c_, j, 4);
  // "004" is tested before the exact-class match, so it takes precedence.
  if (holds(codes, k::kCode004)) append(j, " F[" + d + "]004", false);
  else if (codes == k::kVerbClass || codes == k::kCode001080) append(j, " F![" + d + "]", false);
  else if (holds(codes, k::kCode057)) append(j, " F[m]", false);
  else append(j, " F[" + d + "]", false);
}

// " 011" and the F token of the next full verb; true: the token walk ends.
bool PossessorTokens::presentToken(int j) {
  if (c_.codes(j) != k::kClass011) return false;
  append(j, k::kPresentToken, false);
  // Only the first full verb after the present form is appended; its F token goes straight into
  // the pattern without punctuation or a pending comma.
  for (int v = j + 1; v <= c_.n(); ++v) {
    const std::string& codes = c_.codes(v);
    if (!kit::inVerbList(codes) && classOf(codes) == k::kVerbClass &&
        !holds(codes, k::kIgnored044)) {
      pattern_ += " F[" + flagDigit(c_, v, 4) + "]";
      break;
    }
  }
  return true;
}

// For each word, the steps run in this order: nominal tokens, the IX forms, a verb-noun token or
// else a verb token, and the present form.
void PossessorTokens::build(int start, int end) {
  for (int j = start; j <= end; ++j) {
    // The comma is armed before word j's tokens so that it follows them when the next word is the
    // inserted "and".
    if (c_.codes(j + 1) == k::kInsertedAnd) setPending(true);
    const std::string& codes = c_.codes(j);
    const std::string_view cls = classOf(codes);
    if (cls == k::kNounClass || cls == k::kPronounClass) nominalTokens(j);
    if (codes == k::kCode004032 || codes == k::kCode006032 || codes == k::kCode004032004)
      append(j, lastCode(codes) == k::kCode004 ? " IX004" : " IX", true);
    if (!verbNounToken(j)) verbToken(j);
    // A present form ends the walk even if end has not been reached.
    if (presentToken(j)) return;
  }
}

// Every token begins with a space, so the pattern starts with one; trimming gives the exact table
// key.
std::string PossessorTokens::key() const {
  std::string_view p = pattern_;
  while (!p.empty() && p.front() == ' ') p.remove_prefix(1);
  while (!p.empty() && p.back() == ' ') p.remove_suffix(1);
  return std::string(p);
}

// The possessor codes written into a candidate without "044" or "098".
void insertPossessor(ClauseView& c, int j, std::string_view possessor) {
  const std::string codes = c.codes(j);
  // Any possessor other than "044" is written as the "098" form.
  const bool first = possessor == k::kIgnored044;
  // The six-character head is tested before the noun class, so a word starting with 002004 keeps
  // that head in its new form.
  if (firstN(codes, 6) == k::kCode002004)
    c.setCodes(j, std::string(first ? k::kNoun002004044 : k::kNoun002004098) +
                      std::string(kit::tailAfter(codes, 6)));
  else if (classOf(codes) == k::kNounClass)
    c.setCodes(j, std::string(first ? k::kNoun002044 : k::kNoun002098) +
                      std::string(kit::tailAfter(codes, 3)));
  else if (firstN(codes, 6) == k::kVerbNoun036)
    c.setCodes(j, std::string(first ? k::kVerbNoun036044 : k::kVerbNoun036098) +
                      std::string(kit::tailAfter(codes, 6)));
}

// key is the looked-up pattern, so its opening self-pronoun token decides which possessor is
// written.
void givePossessor(ClauseView& c, int j, const std::string& key) {
  const std::string& codes = c.codes(j);
  const std::string_view v1 = lists::SelfToken080First.entry();
  const std::string_view v2 = lists::SelfToken080Second.entry();
  // An existing "044" or "098" is turned into English "our" or "your" and removed from the codes,
  // so a second call on the slot does not add it again.
  if (holds(codes, k::kIgnored044)) {
    c.setEn(j, u"our # " + c.en(j));
    c.setCodes(j, kit::removeAll(codes, k::kIgnored044));
  } else if (holds(codes, k::kIgnored098)) {
    c.setEn(j, u"your # " + c.en(j));
    c.setCodes(j, kit::removeAll(codes, k::kIgnored098));
  } else if (holds(codes, k::kCode087)) {
    // "087" is rewritten only when the pattern opens with the first self-pronoun.
    if (key.starts_with(v1)) c.rewriteCodes(j, k::kCode087, k::kIgnored044);
  } else {
    if (key.starts_with(v1)) insertPossessor(c, j, k::kIgnored044);
    if (key.starts_with(v2)) insertPossessor(c, j, k::kIgnored098);
  }
}

}  // namespace

bool coordinationMark(int slot) {
  // An out-of-range slot reads as unmarked rather than failing.
  return slot >= 0 && slot < kClauseSlots && gCoordinationMarks[static_cast<std::size_t>(slot)];
}
void setCoordinationMark(int slot, bool on) {
  // Writes are range-checked and throw, unlike reads.
  if (slot < 0 || slot >= kClauseSlots) throw vrn::RangeError("coordination mark");
  gCoordinationMarks[static_cast<std::size_t>(slot)] = on;
}
void clearCoordinationMarks() { gCoordinationMarks.fill(false); }

void possessorPattern(ClauseView& c) {
  const Stretch s = findStretch(c);
  PossessorTokens tokens(c);
  // With no stretch, nothing is built and the key is empty.
  if (s.found && s.start >= 1 && s.start <= s.end) tokens.build(s.start, s.end);
  const std::string key = tokens.key();
  vrn::TCommonTable& table = vrn::tblAzEnTFTBS;
  if (!table.Locate(key)) return;
  // A place that is no digit of a candidate is skipped: the table is outside input.
  const std::vector<int>& candidates = tokens.candidates();
  const int count = static_cast<int>(candidates.size());
  // The candidates are 1-based in the table's field, so place 2 gives candidates[1].
  for (const int place : kit::PatternBuilder::digitPlaces(table.FieldValue(1), count))
    givePossessor(c, candidates[static_cast<std::size_t>(place - 1)], key);
}

}  // namespace azen::passes
