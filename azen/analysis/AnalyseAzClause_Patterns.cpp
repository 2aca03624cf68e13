// Clause patterns built from the code strings, one token per word, and looked up in
// the pattern tables: possessive determiners for the nouns a pattern names, possessed
// codes read as object codes, and genitive codes read as possessed after an anchor
// word.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/PascalString.h"
#include "tables/UnAzEnData.h"

#include <span>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::holds;
using kit::inList;
using kit::lastCode;

// Turns CodeInTail's out-parameter into a return value; every token below is built by joining
// these pieces, so a code the string lacks adds only what CodeInTail leaves in a string that
// starts empty.
std::string tail(std::string_view codes, std::string_view code) {
  std::string hit;
  CodeInTail(codes, code, hit);
  return hit;
}
// True at the first part the code string holds; an empty span gives false.
bool holdsAny(std::string_view codes, std::span<const std::string_view> parts) {
  for (const std::string_view p : parts)
    if (holds(codes, p)) return true;
  return false;
}
bool holds053or953(std::string_view codes) {
  return holds(codes, codes::kCode053) || holds(codes, codes::kCode953);
}
// Holds none of the codes that make a word possessed or possessive.
bool notPossessive(std::string_view codes) {
  static constexpr std::string_view kPossessive[] = {codes::kCode053, codes::kCode953, codes::kCode098,
                                                    codes::kCode044, codes::kCode086};
  return !holdsAny(codes, kPossessive);
}
// With `with953` false the last entry of kPossessedVerbForms is left out, so that single form no
// longer counts as possessed. The second pattern and the anchored pieces pass false; the first
// pattern and givePossessives pass true.
std::span<const std::string_view> possessedVerbForms(bool with953) {
  const std::span<const std::string_view> all = codes::kPossessedVerbForms;
  return with953 ? all : all.first(all.size() - 1);
}

bool isPredicateCode(std::string_view codes) { return vrn::tblAzEnXeber.Locate(codes); }
// The code string without its "037" and "057" codes, as the predicate table keys it.
std::string keyOf(std::string_view codes) {
  // Every occurrence of both codes goes, 037 first and then 057, so the key matches the predicate
  // table however often either code appears.
  return kit::removeAll(kit::removeAll(codes, codes::kCode037), codes::kCode057);
}
bool isVerbListCode(std::string_view codes) {
  // The first six characters are looked up with a blank before them, so they only match a
  // verb-list entry that a blank precedes.
  return holds(kit::kVerbList, " " + std::string(kit::headOf(codes, 6)));
}
bool isNominal(std::string_view codes) { return inList(codes::kNominalClasses, classOf(codes)); }
bool isVerbLike(std::string_view codes) {
  return classOf(codes) == codes::kVerbClass || classOf(codes) == codes::kVarClass;
}
bool isVerbNoun(std::string_view codes) {
  return codes.starts_with(codes::kVerbNoun036) || codes.starts_with(codes::kVerbNoun136);
}

// Flag digit 4 as text; a flag string too short for it gives the empty text.
std::string flag4(const ClauseView& c, int i) {
  // When flag 4 is missing, the brackets in a token stay empty; Pattern::add strips "[]", so "F[]"
  // enters the key as "F".
  const char d = c.flag(i, 4);
  return d == '\0' ? std::string() : std::string(1, d);
}

std::string lowerWord(const ClauseView& c, int i) { return Cp1251LowerCase(c.word(i)); }
// Only ASCII letters are lowered here, unlike lowerWord's Cp1251 lowering; the gate words are
// compared in this form.
std::string asciiLowerWord(const ClauseView& c, int i) {
  std::string w = c.word(i);
  for (char& ch : w) ch = vrn::asciiLower(ch);
  return w;
}

// Rows are applied in table order, so a later row sees the codes an earlier row already rewrote.
// The rewrites stay in the clause after the pattern is built.
void rewriteRows(ClauseView& c, int i, std::span<const codes::CodeRewrite> rows) {
  for (const codes::CodeRewrite& r : rows) c.rewriteCodes(i, r.from, r.to);
}

// A clause pattern as the pattern tables key it: tokens with their punctuation and
// a pending separator, and the slots of the words that are candidates.
struct Pattern {
  // Each token comes after a blank and is followed by its word's punctuation, then by any pending
  // separator.
  std::string text;
  // Set to "," by separatorBefore for the word whose next slot is an inserted comma conjunction,
  // and cleared once a token takes it.
  std::string separator;
  // Slots of the words a table cell may name, in walk order; cells name them by 1-based place, not
  // by slot number.
  std::vector<int> candidates;

  void add(std::string token, const ClauseView& c, int i) {
    // Every "[]" is stripped, so empty flag brackets vanish: "FS[][]" becomes "FS". A token left
    // empty adds nothing and keeps the separator pending for the next word.
    token = vrn::ReplaceAll(token, "[]", "");
    if (token.empty()) return;
    text += " " + token + c.punct(i) + separator;
    separator.clear();
  }
  std::string key() const {
    // The text always starts with the blank that add writes; only the outer blanks are trimmed and
    // inner ones are kept.
    std::string_view k = text;
    while (!k.empty() && k.front() == ' ') k.remove_prefix(1);
    while (!k.empty() && k.back() == ' ') k.remove_suffix(1);
    return std::string(k);
  }
};

void separatorBefore(const ClauseView& c, int i, Pattern& p) {
  // Reads the next slot, not this one: the comma goes after this word's token, where the inserted
  // "and" stands.
  if (c.codes(i + 1) == codes::kInsertedAnd && lists::CommaConjunctionWords.has(c.word(i + 1)))
    p.separator = ",";
}

// The token of a verbal noun: its possessed, genitive and object codes.
std::string verbNounToken(const ClauseView& c, int i) {
  const std::string& s = c.codes(i);
  // The pieces keep a fixed order: 053, 953, genitive and 074 tails, then "ihs" when the last code
  // is an own-case code, and last the bracketed flag 4.
  return "M[" + tail(s, codes::kCode053) + tail(s, codes::kCode953) + tail(s, codes::kGenitive) +
         tail(s, codes::kCase074) + (inList(codes::kOwnCaseCodes, lastCode(s)) ? "ihs" : "") + "][" +
         flag4(c, i) + "]";
}

// The token of a predicate noun: its possessed codes and plural.
std::string predicateToken(std::string_view s, bool with953) {
  return "IX[" + tail(s, codes::kCode053) + (with953 ? tail(s, codes::kCode953) : "") + "]" +
         tail(s, codes::kPlural);
}
// A verbal noun (not a predicate form) gets its token; false for any other word.
bool verbNounTokenOf(const ClauseView& c, int i, std::string& token, bool& candidate) {
  // The predicate table is searched with the 037/057-free key. Candidate is OR-ed, so a candidate
  // already found for this word is kept.
  if (!isVerbNoun(c.codes(i)) || isPredicateCode(keyOf(c.codes(i)))) return false;
  token = verbNounToken(c, i);
  candidate = candidate || holds(token, codes::kCode053);
  return true;
}

// The token of a finite verb; `lead` stands before the bare form's token.
std::string finiteVerbToken(const ClauseView& c, int i, std::string_view lead) {
  const std::string& s = c.codes(i);
  // The tests run in precedence order: plural first, then the bare class or genitive form with
  // "!", then 057, which writes "m" in place of the flag. The second pattern passes a blank as
  // `lead`, so inside its key that token stands after two blanks.
  if (holds(s, codes::kPlural)) return "F[" + flag4(c, i) + "]004";
  if (s == codes::kVerbClass || s == codes::kVerbGenitive) return std::string(lead) + "F![" + flag4(c, i) + "]";
  if (holds(s, codes::kCode057)) return "F[m]";
  return "F[" + flag4(c, i) + "]";
}

// ---- the possessive-determiner pattern ----

bool gateOpen(const ClauseView& c) {
  // Only the last word carrying a gate code decides. Each such word opens the gate only if its
  // gate word appears in an earlier slot. A word with both kinds is decided by the B list, and a
  // clause with no gate code stays open.
  bool open = true;
  const auto before = [&](int i, const lists::WordList& gate) {
    for (int k = 1; k < i; ++k)
      if (gate.has(asciiLowerWord(c, k))) return true;
    return false;
  };
  for (int i = 1; i <= c.n(); ++i) {
    const std::string_view last = lastCode(c.codes(i));
    if (inList(codes::kGateACodes, last)) open = before(i, lists::PossessiveGateWordA);
    if (inList(codes::kGateBCodes, last)) open = before(i, lists::PossessiveGateWordB);
  }
  return open;
}

// The token of a nominal word in the first pattern; false when the word is done.
bool nominalToken(ClauseView& c, int i, Pattern& p, std::string& token, bool& candidate) {
  // Here the full code string is checked, not keyOf, and candidate is set rather than OR-ed.
  if (isPredicateCode(c.codes(i))) {
    token = predicateToken(c.codes(i), false);
    candidate = holds(token, codes::kCode053);
    return true;
  }
  // This rewrite changes the clause itself, before the codes are read for the token, and it stays
  // after the pass.
  c.rewriteCodes(i, codes::kGenitiveLocative, codes::kPossessedLocative);
  const std::string s = c.codes(i);
  const std::string word = lowerWord(c, i);
  const std::string t004 = tail(s, codes::kPlural);
  // Later assignments override earlier ones. For example, a word holding 053 and 086 ends as an
  // "msh" token, and the genitive and 074 lines then skip it because notPossessive fails.
  if (holds053or953(s)) {
    candidate = true;
    token = inList(codes::kCasesAfterPossessed, lastCode(s))
                ? t004 + "953ihs"
                : t004 + tail(s, codes::kCode053) + tail(s, codes::kCode953);
  }
  if (holds(s, codes::kCode086) || holds(s, codes::kCode044) || holds(s, codes::kCode098))
    token = holds(s, codes::kGenitive) ? "msh080" : holds(s, codes::kCase074) ? "msh074" : t004 + "msh";
  if (holds(s, codes::kGenitive) && notPossessive(s)) token = codes::kGenitive;
  if (holds(s, codes::kCase074) && notPossessive(s)) token = codes::kCase074;
  const bool punctuatedNoun = lists::PunctuatedNounWord.has(word);
  // Gate-B and dropped-particle words stand in the key as themselves. This is why dropParticle may
  // only run after the table lookup.
  if ((s == codes::kNounClass || s == codes::kPronounClass) && !punctuatedNoun)
    token = lists::PossessiveGateWordB.has(word) || lists::DroppedParticleWord.has(word) ? c.word(i)
                                                                                          : std::string(codes::kNounClass);
  // The noun token goes straight into the text, with no blank, punctuation or separator added by
  // this code. Returning false keeps the word from adding a token or becoming a candidate.
  if (s == codes::kPronounClass && punctuatedNoun && !c.punct(i).empty()) {
    p.text += codes::kNounToken;
    return false;
  }
  if (s == codes::kNounPlural || s == codes::kPronounPlural) token = codes::kPluralNoun;
  if (holds(s, codes::kPredicateForm)) {
    token = predicateToken(s, false);
    candidate = candidate || holds(token, codes::kCode053);
  }
  return true;
}

void verbToken(const ClauseView& c, int i, std::string& token, bool& candidate) {
  const std::string& s = c.codes(i);
  if (verbNounTokenOf(c, i, token, candidate)) return;
  const std::string key = keyOf(s);
  // A word that has no punctuation and is not the last slot is read as a verb-list form even when
  // its key is in the predicate table.
  const bool predicateInside = c.punct(i).empty() && i < c.n();
  if (s.size() >= 6 && isVerbListCode(key) && (!isPredicateCode(key) || predicateInside)) {
    const bool possessed = holdsAny(s, possessedVerbForms(true));
    candidate = candidate || possessed;
    token = "FS[" + tail(s, codes::kCode057) + tail(s, codes::kPlural) + (possessed ? "053" : "") +
            tail(s, codes::kGenitive) + "][" + flag4(c, i) + "]";
    return;
  }
  if (isVerbLike(s)) token = finiteVerbToken(c, i, "");
}

Pattern possessivePattern(ClauseView& c) {
  Pattern p;
  if (c.n() == 0 || !gateOpen(c)) return p;
  kit::walk(1, c.n(), [&](int i) {
    rewriteRows(c, i, codes::kPatternRewrites);
    separatorBefore(c, i, p);
    std::string token;
    bool candidate = false;
    // verbToken still runs for nominal words, so a nominal that is a verbal noun or a verb-list
    // form has its token replaced there.
    if (isNominal(c.codes(i)) && !nominalToken(c, i, p, token, candidate)) return false;
    verbToken(c, i, token, candidate);
    if (candidate) p.candidates.push_back(i);
    // A class-011 word always stands as its class, whatever token was built before.
    if (c.codes(i) == codes::kClass011) token = codes::kClass011;
    p.add(token, c, i);
    return false;
  });
  return p;
}

// The items of a blank-separated cell.
std::vector<std::string> itemsOf(std::string_view cell) {
  std::vector<std::string> items;
  std::size_t k = 0;
  while (k < cell.size()) {
    const std::size_t end = std::min(cell.find(' ', k), cell.size());
    if (end > k) items.emplace_back(cell.substr(k, end - k));
    k = end + 1;
  }
  return items;
}

void givePossessives(ClauseView& c, const Pattern& p) {
  vrn::TCommonTable& table = vrn::tblAzEnTFTMub;
  if (!table.Locate(p.key())) return;
  const std::vector<std::string> places = itemsOf(table.FieldValue(1));
  const std::vector<std::string> persons = itemsOf(table.FieldValue(2));
  // Places come from field 1 and persons from field 2. Person k goes with place k, or the last
  // person when there are fewer persons than places. For example, places "1 3" with person "2"
  // give "your #" to both candidates.
  for (std::size_t k = 0; k < places.size(); ++k) {
    // A place that names no candidate is table data gone wrong: it is passed over.
    const int n = kit::decimalOrMinusOne(places[k]);
    if (n < 1 || n > static_cast<int>(p.candidates.size())) continue;
    const int j = p.candidates[static_cast<std::size_t>(n - 1)];
    const std::string person = persons.empty() ? "" : persons[std::min(k, persons.size() - 1)];
    // Only a candidate that still holds a possessed verb form is changed. A person other than 1, 2
    // or 3 skips the word and keeps its codes. An empty person adds no determiner but still
    // removes the codes.
    if (!holdsAny(c.codes(j), possessedVerbForms(true))) continue;
    static constexpr std::u16string_view kDeterminers[] = {u"his/her/its #", u"your #", u"their #"};
    if (person == "1" || person == "2" || person == "3")
      c.setEn(j, std::u16string(kDeterminers[person[0] - '1']) + c.en(j));
    else if (!person.empty())
      continue;
    // Removing 053 and 953 stops later passes from reading the word as possessed again.
    c.rewriteCodes(j, codes::kCode053, "");
    c.rewriteCodes(j, codes::kCode953, "");
  }
}

void dropParticle(ClauseView& c) {
  // Slots are only cleared during the walk and compacted once at the end, so slot numbers stay
  // fixed while the walk runs.
  const bool dropped = kit::walk(1, c.n(), [&](int i) {
    if (!lists::DroppedParticleWord.has(lowerWord(c, i))) return false;
    c.clear(i);
    return true;
  });
  if (dropped) c.compact();
}

// ---- the suffix-code patterns ----

bool laterMarked(const CoordinationMarks& marks, int i) {
  // Looks only at slots after i, bounded by both kClauseSlots and the size of the marks.
  for (std::size_t m = static_cast<std::size_t>(i) + 1; m < kClauseSlots && m < marks.size(); ++m)
    if (marks[m]) return true;
  return false;
}

bool secondNominalToken(ClauseView& c, int i, const CoordinationMarks& marks, Pattern& p,
                        std::string& token, bool& candidate) {
  // Unlike the first pattern, predicate tokens here include 953.
  if (isPredicateCode(c.codes(i))) {
    token = predicateToken(c.codes(i), true);
    candidate = holds(token, codes::kCode053);
    return true;
  }
  c.rewriteCodes(i, codes::kGenitiveLocative, codes::kPossessedLocative);
  const std::string s = c.codes(i);
  const std::string word = lowerWord(c, i);
  const std::string t004 = tail(s, codes::kPlural);
  const bool marked = marks[static_cast<std::size_t>(i)];
  static constexpr std::string_view kCases[] = {codes::kCase074, codes::kGenitive, codes::kCase003,
                                               codes::kCase079, codes::kCase005};
  // A possessed word in one of the five cases stands by its case: 953074 for 074, 953080 for
  // genitive, and 953ihs for the other three.
  if (holds053or953(s) && holdsAny(s, kCases)) {
    candidate = true;
    token = t004 + (holds(s, codes::kCase074) ? "953074" : holds(s, codes::kGenitive) ? "953080" : "953ihs");
  }
  // Without a case, a coordinated word with another marked word after it gets no possessed token,
  // so the pattern names a run of coordinated words only through its last word.
  if (holds053or953(s) && !holds(s, codes::kPredicateForm) && !holdsAny(s, kCases) &&
      !(marked && laterMarked(marks, i))) {
    candidate = true;
    token = t004 + tail(s, codes::kCode053) + tail(s, codes::kCode953);
  }
  if (holds(s, codes::kCode086) || holds(s, codes::kCode044) || holds(s, codes::kCode098))
    token = t004 + (holds(s, codes::kGenitive) ? "msh080" : holds(s, codes::kCase074) ? "msh074" : "msh");
  // Words in SelfToken080Words stand in the key as themselves in place of the genitive token.
  if (holds(s, codes::kGenitive) && notPossessive(s))
    token = lists::SelfToken080Words.has(word) ? c.word(i) : std::string(codes::kGenitive);
  if (holds(s, codes::kCase074) && notPossessive(s)) token = codes::kCase074;
  const bool punctuatedNoun = lists::PunctuatedNounWord.has(word);
  const bool bare = s == codes::kNounClass || s == codes::kPronounClass || s == codes::kNounPlural ||
                    s == codes::kPronounPlural;
  // Bare nouns and pronouns, plural ones too, are candidates here unless they are
  // coordination-marked.
  if (bare && !marked && !punctuatedNoun) {
    token = std::string(codes::kNounClass) + t004;
    candidate = true;
  }
  // Unlike the first pattern, this noun token also makes the word a candidate, even though it
  // returns before add.
  if (s == codes::kPronounClass && punctuatedNoun && !c.punct(i).empty()) {
    p.text += codes::kNounToken;
    p.candidates.push_back(i);
    return false;
  }
  if (holds(s, codes::kPredicateForm)) {
    token = predicateToken(s, true);
    candidate = candidate || holds(token, codes::kCode053);
  }
  return true;
}

void secondVerbToken(const ClauseView& c, int i, std::string& token, bool& candidate) {
  const std::string& s = c.codes(i);
  if (verbNounTokenOf(c, i, token, candidate)) return;
  const std::string key = keyOf(s);
  // Only the verb class qualifies, never the var class, and a code found in the predicate table
  // never does; the form with the final possessed entry does not count, and its 953 is written as
  // a separate piece.
  if (s.size() >= 6 && classOf(s) == codes::kVerbClass && isVerbListCode(key) && !isPredicateCode(key)) {
    const bool possessed = holdsAny(s, possessedVerbForms(false));
    candidate = candidate || possessed;
    token = "FS[" + tail(s, codes::kCode057) + tail(s, codes::kPlural) + (possessed ? "053" : "") +
            tail(s, codes::kCode953) + tail(s, codes::kGenitive) + "][" + flag4(c, i) + "]";
    return;
  }
  if (isVerbLike(s)) token = finiteVerbToken(c, i, " ");
}

Pattern secondPattern(ClauseView& c, const CoordinationMarks& marks) {
  Pattern p;
  kit::walk(1, c.n(), [&](int i) {
    separatorBefore(c, i, p);
    rewriteRows(c, i, codes::kSecondPatternRewrites);
    std::string token;
    bool candidate = false;
    const bool go = !isNominal(c.codes(i)) || secondNominalToken(c, i, marks, p, token, candidate);
    if (go) {
      secondVerbToken(c, i, token, candidate);
      if (candidate) p.candidates.push_back(i);
      if (c.codes(i) == codes::kClass011) token = codes::kClass011;
      p.add(token, c, i);
      // The separator is cleared after every word that reaches add, even one whose token was
      // empty. In the first pattern, an empty token would leave it pending.
      p.separator.clear();
    }
    return false;
  });
  return p;
}

// The places a cell of the 053-to-074 table names (one digit each) among `count`
// slots; none when it names no valid one.
std::vector<int> tablePlaces(const Pattern& p, std::size_t count) {
  vrn::TCommonTable& table = vrn::tblAzEnTFT053to074;
  // Blanks are removed from the cell before its digits are read as places among `count`.
  if (count == 0 || !table.Locate(p.key())) return {};
  return kit::PatternBuilder::digitPlaces(kit::removeAll(table.FieldValue(1), " "), static_cast<int>(count));
}

void possessedAsObjects(ClauseView& c, const Pattern& p, const CoordinationMarks& marks) {
  for (const int n : tablePlaces(p, p.candidates.size())) {
    const int j = p.candidates[static_cast<std::size_t>(n - 1)];
    // A word without 053, such as a 953 word, gets 074 appended instead of rewritten.
    if (holds(c.codes(j), codes::kCode053)) c.rewriteCodes(j, codes::kCode053, codes::kCase074);
    else c.appendCode(j, codes::kCase074);
    if (!marks[static_cast<std::size_t>(j)]) continue;
    // A marked object also rewrites 053 in every marked slot from it back to slot 1, so
    // coordinated words before it become objects as well.
    for (int m = j; m >= 1; --m)
      if (marks[static_cast<std::size_t>(m)]) c.rewriteCodes(m, codes::kCode053, codes::kCase074);
  }
}

// The pieces one word after the anchor adds to the third pattern.
void anchoredPieces(const ClauseView& c, int j, const CoordinationMarks& marks, Pattern& p,
                    std::vector<int>& genitives) {
  const std::string& s = c.codes(j);
  const auto piece = [&](std::string text) {
    // Unlike Pattern::add, pieces keep empty "[]" brackets; each piece carries its own leading
    // blank.
    p.text += text + c.punct(j) + p.separator;
    p.separator.clear();
  };
  // Any inserted "and" after the word sets the comma; the conjunction list is not checked here.
  if (c.codes(j + 1) == codes::kInsertedAnd) p.separator = ",";
  const bool marked = marks[static_cast<std::size_t>(j)];
  const std::string_view cls = classOf(s);
  if (cls == codes::kNounClass || cls == codes::kPronounClass) {
    static constexpr std::string_view kCases[] = {codes::kCase074, codes::kGenitive, codes::kCase003,
                                                 codes::kCase079, codes::kCase005};
    if (holds(s, codes::kCode053) && !holdsAny(s, kCases)) piece(std::string(holds(s, codes::kPlural) ? codes::kPluralPossessedToken : codes::kPossessedToken));
    static constexpr std::string_view kNotGenitive[] = {codes::kCode053, codes::kCode044, codes::kCode098,
                                                       codes::kCode086};
    if (holds(s, codes::kGenitive) && !holdsAny(s, kNotGenitive)) {
      // Genitive words are recorded in piece order, so a table place n names genitives[n - 1].
      genitives.push_back(j);
      piece(std::string(codes::kGenitiveToken));
    }
    const bool punctuatedNoun = lists::PunctuatedNounWord.has(lowerWord(c, j));
    if ((s == codes::kNounClass || s == codes::kPronounClass) && !marked && !punctuatedNoun) piece(std::string(codes::kNounToken));
    if (s == codes::kPronounClass && punctuatedNoun && !c.punct(j).empty()) {
      p.text += codes::kNounToken;
      p.separator.clear();
    }
    if ((s == codes::kNounPlural || s == codes::kPronounPlural) && !marked) piece(std::string(codes::kPluralNounToken));
    if (lastCode(s) == codes::kPredicateForm) piece(holds(s, codes::kPlural) ? " IX004" : " IX");
    // Clearing here keeps a comma that no noun piece took from reaching the next word.
    p.separator.clear();
  }
  if (s == codes::kAttributePredicate) piece(" IX");
  const std::string key = keyOf(s);
  const std::string f4 = flag4(c, j);
  // Only verb nouns that start with 036 are handled here, not 136; returning early keeps them, and
  // verb-list forms, from also getting an F piece.
  if (s.starts_with(codes::kVerbNoun036) && !isPredicateCode(key)) {
    static constexpr std::string_view kOther[] = {codes::kGenitive, codes::kCase074, codes::kCase079,
                                                 codes::kCase003, codes::kCase005};
    static constexpr std::string_view kOwn[] = {codes::kCase003, codes::kCase079, codes::kCase005};
    if (holds(s, codes::kCode053) && !holdsAny(s, kOther)) piece(" M[053][" + f4 + "]");
    else if (holds(s, codes::kCase074)) piece(" M[074][" + f4 + "]");
    else if (holds(s, codes::kGenitive)) {
      genitives.push_back(j);
      piece(" M[080][" + f4 + "]");
    } else if (holdsAny(s, kOwn)) piece(" M[jhs][" + f4 + "]");
    else piece(" M[" + f4 + "]");
    return;
  }
  // The verb-list test here reads the full codes, not keyOf; the predicate test reads the key.
  if (s.size() >= 6 && isVerbListCode(s) && !isPredicateCode(key)) {
    if (holdsAny(s, possessedVerbForms(false)))
      piece(" FS[053][" + f4 + "]" + (holds(s, codes::kPlural) ? "004" : ""));
    else if (holds(s, codes::kGenitive)) piece(" FS[080][" + f4 + "]");
    else if (holds(s, codes::kPlural)) piece(" FS[" + f4 + "]004");
    else if (holds(s, codes::kCode057)) piece(" FS[m]");
    else piece(" FS[" + f4 + "]");
    return;
  }
  if (!isVerbLike(s)) return;
  if (holds(s, codes::kPlural)) piece(" F[" + f4 + "]004");
  else if (s == codes::kVerbClass || s == codes::kVerbWith008) piece(" F![" + f4 + "]");
  else if (holds(s, codes::kCode057)) piece(" F[m]");
  else piece(" F[" + f4 + "]");
}

void genitivesAsPossessed(ClauseView& c, const CoordinationMarks& marks) {
  Pattern p;
  std::vector<int> genitives;
  kit::walk(1, c.n(), [&](int i) {
    // The pattern text starts with the anchor word itself, and every word after it adds pieces.
    if (c.codes(i) != codes::kGenitivePronoun || !lists::AnchorPatternWord.has(lowerWord(c, i))) return false;
    p.text = c.word(i);
    p.separator.clear();
    for (int j = i + 1; j <= c.n(); ++j) anchoredPieces(c, j, marks, p, genitives);
    return true;
  });
  // A genitive named by the 053-to-074 table becomes possessed: its genitive code is rewritten to
  // 053.
  for (const int n : tablePlaces(p, genitives.size()))
    c.rewriteCodes(genitives[static_cast<std::size_t>(n - 1)], codes::kGenitive, codes::kCode053);
}

void clauseFinalAttribute(ClauseView& c) {
  const int n = c.n();
  // A clause-final attribute becomes a noun when the word before it is an attribute or has a
  // verb-list code; a one-word clause is left alone.
  if (n <= 1 || c.codes(n) != codes::kAttributeClass) return;
  if (c.codes(n - 1) == codes::kAttributeClass || kit::verbListHolds(c.codes(n - 1)))
    c.setCodes(n, codes::kNounClass);
}

}  // namespace

void possessiveDeterminers(ClauseView& c) {
  // Building the pattern also applies the pattern rewrites to the clause. The particle is dropped
  // last, because particle words are part of the key and of the slot numbers the table places
  // refer to.
  const Pattern p = possessivePattern(c);
  givePossessives(c, p);
  dropParticle(c);
}

void suffixCodePatterns(ClauseView& c) {
  // The marks are computed once and shared. possessedAsObjects runs first, so the anchored pattern
  // sees its 053-to-074 rewrites when it reads the codes.
  const CoordinationMarks marks = coordinationMarks(c, Coordinated::SamePossessedCodes);
  const Pattern second = secondPattern(c, marks);
  possessedAsObjects(c, second, marks);
  genitivesAsPossessed(c, marks);
  clauseFinalAttribute(c);
}

}  // namespace azen::passes
