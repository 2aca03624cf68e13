// The coordination passes after the pass loop: comma lists, comma joins, members
// around a joining word (by like codes and by the code-pair table), and ranges or
// pairs written with a hyphen or a joining word.
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/combination/TransferAzPhrases_Later.h"
#include "azen/driver/unAzEnProcs.h"

#include "tables/UnAzEnData.h"

#include <vector>

namespace azen::comb {

namespace {

constexpr std::u16string_view kCaseSlotTokens[] = {u"[3H] ", u"[4H] ", u"[5H] ", u"[6H] "};
// The subject and adverb places of a verb form's English.
constexpr std::u16string_view kTemplatePlaces[] = {u"mub ", u"zrf "};

bool sameLast(const CombRun& r, int x, int y) {
  return lastCode(r.a.codes[x]) == lastCode(r.a.codes[y]);
}

bool groupSlot(const CombRun& r, int k) { return has(r.a.words[k], u" "); }

// The tokens of an English text from its start: each word with the blank after it;
// a last word without a blank is no token.
std::vector<std::u16string> leadingTokens(std::u16string_view e) {
  std::vector<std::u16string> tokens;
  std::size_t start = 0;
  for (std::size_t blank = e.find(u' '); blank != std::u16string_view::npos;
       blank = e.find(u' ', start)) {
    tokens.emplace_back(e.substr(start, blank + 1 - start));
    start = blank + 1;
  }
  return tokens;
}

// Removes from slot b's English the words it shares with slot a's (the repeated
// verb of "to read, to write"); case slots and lone blanks stay, and so does a word
// that only ends like a shared one ("to" in "into").
// A verb the user wrote twice ("güldü, güldü") keeps its own words in the copy and
// loses only the subject and adverb places of its template, which the first copy
// fills: "laughed, laughed", "I came, I came"; in a joined list the last member counts.
void removeSharedWords(CombRun& r, int a, int b) {
  std::u16string later = r.a.en[b];
  const std::u16string& earlier = r.a.words[a];
  const std::size_t blank = earlier.rfind(u' ');
  if (std::u16string_view(earlier).substr(blank == std::u16string::npos ? 0 : blank + 1) == r.a.words[b]) {
    for (const std::u16string_view place : kTemplatePlaces) replaceWholeWords(later, place, u"");
    r.a.en.set(b, later);
    return;
  }
  for (const std::u16string& token : leadingTokens(r.a.en[a])) {
    bool keep = token == u" ";
    for (const std::u16string_view slot : kCaseSlotTokens) keep = keep || token == slot;
    if (!keep) replaceWholeWords(later, token, u"");
  }
  r.a.en.set(b, later);
}

// Cuts from the start of slot b's English the words it opens with like slot a's.
void removeCommonLead(CombRun& r, int a, int b) {
  std::u16string later = r.a.en[b];
  for (const std::u16string& token : leadingTokens(r.a.en[a])) {
    if (later.compare(0, token.size(), token) != 0) break;
    later.erase(0, token.size());
  }
  r.a.en.set(b, later);
}

// Slot j joined to the group in slot j+1 with `sep` between; after the group when
// the group ends in a verb.
void joinToGroup(CombRun& r, int j, std::u16string_view sep) {
  const ClauseArrayRefs& a = r.a;
  const std::u16string s(sep);
  if (firstCode(edgeWordCodes(r, j + 1, 'l')) != codes::kVerbClass) {
    a.words.set(j + 1, a.words[j] + s + a.words[j + 1]);
    a.en.set(j + 1, a.en[j] + s + a.en[j + 1]);
  } else {
    a.words.set(j + 1, a.words[j + 1] + s + a.words[j]);
    a.en.set(j + 1, a.en[j + 1] + s + a.en[j]);
  }
}

// A verb of the conditional (-sa, -saydı) closes an "if" clause: with its comma it is
// no member of a list with the verb after it ("Gəlsəydim, gedərdim." If I had come, I
// would have gone), unless that verb is a condition too.
bool closesCondition(const CombRun& r, int j) {
  const auto conditional = [](std::string_view code) {
    if (!code.starts_with(codes::kVerbClass)) return false;
    code.remove_prefix(codes::kVerbClass.size());
    if (code.starts_with(codes::kCode037)) code.remove_prefix(codes::kCode037.size());
    return code.starts_with(codes::kConditional);
  };
  return conditional(r.a.codes[j]) && !conditional(r.a.codes[j + 1]);
}

bool commaList(CombRun& r, int j) {
  const ClauseArrayRefs& a = r.a;
  if (a.punct[j] != "," || WordClass(a.codes[j]) != 1 || WordClass(a.codes[j + 1]) != 1 || closesCondition(r, j))
    return false;
  join(r, j, j + 1, u", ");
  return true;
}

bool commaJoin(CombRun& r, int j) {
  const ClauseArrayRefs& a = r.a;
  if (a.punct[j] != "," || closesCondition(r, j)) return false;
  if (sameLast(r, j, j + 1) ||
      has(codes::kStrippedEqualPairs, " " + a.codes[j] + " " + a.codes[j + 1] + " ")) {
    if (firstCode(a.codes[j]) == codes::kVerbClass) removeSharedWords(r, j, j + 1);
    join(r, j, j + 1, u", ");
    return true;
  }
  if (!groupSlot(r, j + 1) || lastCode(edgeWordCodes(r, j + 1, 'f')) != lastCode(a.codes[j]))
    return false;
  const std::u16string sep = u" " + WidenView(a.punct[j]) + u" ";
  joinToGroup(r, j, sep);
  emptySlot(r, j);
  return true;
}

bool joiningWord(CombRun& r, int j) {
  const ClauseArrayRefs& a = r.a;
  if (a.codes[j] != codes::kInsertedAnd) return false;
  // Two nouns of different owners ("anam və bacısı" my mother and her sister): each
  // takes its own possessive word, and the pair none more.
  const auto owned = [&](int k) {
    const std::string_view last = lastCode(a.codes[k]);
    return firstCode(a.codes[k]) == codes::kNounClass && a.codes[k].size() == 6 &&
           (inList(last, codes::kPossessiveLast4c) || last == codes::kPossessorHis || last == codes::kPossessorHer);
  };
  if (!sameLast(r, j - 1, j + 1) && owned(j + 1) &&
      (owned(j - 1) || (a.codes[j - 1] == codes::kNounClass && a.en[j - 1].size() > 1 && a.en[j - 1][0] >= u'A' &&
                        a.en[j - 1][0] <= u'Z'))) {
    azinPrefix(r, j + 1);
    azinPrefix(r, j - 1);
    a.codes.set(j + 1, withLastCode(a.codes[j + 1], ""));
    join3(r, j - 1, j, j + 1, u" ");
    return true;
  }
  if (!sameLast(r, j - 1, j + 1)) {
    if (!groupSlot(r, j + 1) ||
        lastCode(edgeWordCodes(r, j + 1, 'f')) != lastCode(a.codes[j - 1]))
      return false;
    if (firstCode(edgeWordCodes(r, j + 1, 'l')) != codes::kVerbClass) {
      join3(r, j - 1, j, j + 1, u" ");
    } else {
      a.words.set(j + 1, a.words[j + 1] + u" " + a.words[j] + u" " + a.words[j - 1]);
      a.en.set(j + 1, a.en[j + 1] + u" " + a.en[j] + u" " + a.en[j - 1]);
      emptySlot(r, j - 1);
      emptySlot(r, j);
    }
    return true;
  }
  if (firstCode(a.codes[j - 1]) == codes::kVerbClass) removeCommonLead(r, j - 1, j + 1);
  // Nouns in a case: the later one takes its own function word, as each member of a
  // hyphen pair does; the group takes the first one's ("the book and the pen", "in the
  // house and in the garden").
  if (WordClass(a.codes[j + 1]) > 1) azinPrefix(r, j + 1);
  join3(r, j - 1, j, j + 1, u" ");
  return true;
}

bool joiningWordByTable(CombRun& r, int j) {
  const ClauseArrayRefs& a = r.a;
  if (a.codes[j] != codes::kInsertedAnd ||
      !vrn::tblAzEnTsbSon.Locate(a.codes[j - 1] + " " + a.codes[j + 1]))
    return false;
  join3(r, j - 1, j, j + 1, u" ");
  tsbsonRecode(r, j + 1, true);
  return true;
}

bool hyphenPair(CombRun& r, int j) {
  const ClauseArrayRefs& a = r.a;
  if (!wordInList(r, j, words::kHyphenList.view())) return false;
  const bool nominals = WordClass(a.codes[j - 1]) == 1 && WordClass(a.codes[j + 1]) == 1;
  const bool attributes = a.codes[j - 1] == codes::kAttributeClass &&
                          (a.codes[j + 1] == codes::kAttributeClass ||
                           a.codes[j + 1] == codes::kAttributePredicate);
  if (!nominals && !attributes) return false;
  a.words.set(j + 1, a.words[j - 1] + u" " + a.words[j] + u" " + a.words[j + 1]);
  if (lastCode(a.codes[j + 1]) != codes::kPredicateForm) {
    azinPrefix(r, j + 1);
    azinPrefix(r, j - 1);
  }
  if (inList(lastCode(a.codes[j + 1]), codes::kPossessiveLast4c))
    a.codes.set(j + 1, withLastCode(a.codes[j + 1], ""));
  englishOfThreeInto(r, j);
  return true;
}

}  // namespace
}  // namespace azen::comb

void azen::comb::commaListPass(CombRun& r) {
  // A clause that ends in a bare verb keeps its comma lists apart.
  if (r.a.codes[r.count()] == codes::kVerbClass) return;
  repeatingPass(r, commaList, 1, 1);
}

void azen::comb::commaJoinPass(CombRun& r) { repeatingPass(r, commaJoin, 1, 1); }
void azen::comb::joiningWordPass(CombRun& r) { repeatingPass(r, joiningWord, 1, 1); }
void azen::comb::joiningWordTablePass(CombRun& r) { repeatingPass(r, joiningWordByTable, 1, 1); }

void azen::comb::hyphenPass(CombRun& r) {
  if (r.count() < 3) return;
  repeatingPass(r, hyphenPair, 2, 1);
}
