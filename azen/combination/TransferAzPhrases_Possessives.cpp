// Possessive constructions: a possessor in slot i-1 and the possessed word in slot i
// become one slot whose English reads "Y of X", "X's Y", "X Y" or Y with its
// possessor slot "STRF" filled. Every rule that fires empties slot i-1 and restarts.
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/combination/TransferAzPhrases_Steps.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/PascalString.h"
#include "tables/UnAzEnData.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace azen::comb {
namespace {

constexpr std::u16string_view kPossessorSlot = u"STRF";

struct Pair {
  CombRun& r;
  int i;
  std::u16string X() const { return r.a.en[i - 1]; }
  std::u16string Y() const { return r.a.en[i]; }
  const std::string& possessor() const { return r.a.codes[i - 1]; }
  const std::string& possessed() const { return r.a.codes[i]; }
  void setY(std::u16string y) const { r.a.en.set(i, std::move(y)); }
  // Y with each (from, to) replaced in order.
  void fill(std::initializer_list<std::pair<std::u16string_view, std::u16string>> steps) const {
    std::u16string y = Y();
    for (const auto& [from, to] : steps) replaceIn(y, from, to);
    setY(y);
  }
  void removeCode(std::string_view code) const { comb::removeCode(r, i, code); }
  // Slot i-1 goes; the rule restarts.
  PairOutcome ends() const {
    emptySlot(r, i - 1);
    return PairOutcome::Restart;
  }
};

// X + " " + Y, or the possessor put into Y's slot word by `slotFill` when Y has one.
void sideBySide(const Pair& p) { p.setY(p.X() + u" " + p.Y()); }

bool lowerIs(const Pair& p, std::string_view form) { return lower8(p.r, p.i - 1) == form; }
bool firstOrWePossessor(const Pair& p) {
  return lowerIs(p, words::kGenitiveI.view()) || lowerIs(p, words::kGenitiveWe.view());
}

PairOutcome firstPersonAfterPronoun(const Pair& p) {
  if (p.r.a.punct[p.i - 1] == "," || p.possessor() != codes::kGenitivePronoun ||
      !has(p.possessed(), codes::kIgnored086))
    return PairOutcome::Next;
  const std::u16string x = p.X();
  if (!has(p.Y(), kPossessorSlot))
    sideBySide(p);
  else
    p.fill({{u" STRF my ", u" " + x + u" "}, {u" STRF ", u" " + x + u" "}});
  p.removeCode(codes::kIgnored086);
  return p.ends();
}

PairOutcome pronounGenitiveGroup(const Pair& p) {
  if ((p.possessor() != codes::kGenitivePronoun && p.possessor() != codes::kGenitivePronounPlural) ||
      !has(p.possessed(), codes::kCode053) || firstOrWePossessor(p))
    return PairOutcome::Next;
  if (coordinationSteps(p.r, p.i)) return PairOutcome::Restart;
  const std::u16string x = p.X();
  if (!inList(lower8(p.r, p.i - 1), words::kGenitiveThirdPersons.view()))
    p.setY(p.Y() + u" of " + x);
  else if (!has(p.Y(), kPossessorSlot))
    sideBySide(p);
  else
    p.fill({{kPossessorSlot, x == u"his/her/its" ? std::u16string(u"it") : x}});
  p.removeCode(codes::kCode053);
  return p.ends();
}

PairOutcome pronounWith087(const Pair& p) {
  if (has(p.r.a.words[p.i], WidenView(words::kBlockingStem.view())) ||
      p.possessor() != codes::kGenitivePronoun || !has(p.possessed(), codes::kCode087) ||
      !lowerIs(p, words::kGenitiveYou.view()))
    return PairOutcome::Next;
  sideBySide(p);
  p.removeCode(codes::kCode087);
  return p.ends();
}

PairOutcome pronounWith044(const Pair& p) {
  if (!lowerIs(p, words::kGenitiveWe.view()) || !has(p.possessed(), codes::kIgnored044))
    return PairOutcome::Next;
  sideBySide(p);
  p.removeCode(codes::kIgnored044);
  return p.ends();
}

PairOutcome pronounWith098(const Pair& p) {
  if (p.possessor() != codes::kGenitivePronoun || !has(p.possessed(), codes::kIgnored098))
    return PairOutcome::Next;
  sideBySide(p);
  p.removeCode(codes::kIgnored098);
  return p.ends();
}

bool hasPersonCode(std::string_view c) {
  for (const std::string_view code : codes::kPersonCodes)
    if (has(c, code)) return true;
  return false;
}

PairOutcome genitiveBeforePerson(const Pair& p) {
  if (lastCode(p.possessor()) != codes::kGenitive || !hasPersonCode(p.possessed()))
    return PairOutcome::Next;
  if (coordinationSteps(p.r, p.i)) return PairOutcome::Restart;
  const std::u16string x = p.X();
  if (has(p.Y(), kPossessorSlot))
    p.fill({{u" he/she/it STRF ", u" " + x + u" "}, {u" STRF ", u" " + x + u" "}, {u"STRF ", x + u" "}});
  else if (firstCode(p.possessor()) != codes::kPronounClass)
    p.setY(p.Y() + u" " + x);
  else
    sideBySide(p);
  return p.ends();
}

// The tail of a possessor English marked "-the #": the text after the mark, empty
// when it begins with a blank or the mark is not there.
std::u16string markTail(const std::u16string& x) {
  constexpr std::u16string_view kMark = u"-the #";
  if (x.compare(0, kMark.size(), kMark) != 0) return {};
  std::u16string rest = x.substr(kMark.size());
  return !rest.empty() && rest[0] == u' ' ? std::u16string() : rest;
}

// The code page's upper-case mapping would change the text: it holds a small letter.
bool hasSmallLetter(std::string_view text) {
  static const auto kSmall = [] {
    std::array<bool, 256> small{};
    for (int c = 0; c < 256; ++c) {
      const auto lower =
          static_cast<unsigned char>(Cp1251LowerCase(std::string(1, static_cast<char>(c)))[0]);
      if (lower != c) small[lower] = true;
    }
    return small;
  }();
  for (const char c : text)
    if (kSmall[static_cast<unsigned char>(c)]) return true;
  return false;
}

// A capitalised name (stem not all capitals) marked as a genitive by flag digit 2.
bool namePossessor(const Pair& p, const std::u16string& x) {
  const std::string stem = NarrowView(p.r.a.stems[p.i - 1]);
  return startsWithOneOf(p.r, p.i - 1, words::kCapitalLetters31.view()) &&
         hasSmallLetter(stem) && flagDigit(p.r.a.flags[p.i - 1], 2) == '1' &&
         !has(markTail(x), u" ");
}

// The English words the possessor's own suffixes put before it ("atamın" "my father"):
// its row without the genitive; "the" for a noun without a determiner, nothing for a
// name.
std::u16string possessorWords(const Pair& p, bool name) {
  const std::string& c = p.possessor();
  const std::string bare = c.substr(0, c.size() - codes::kGenitive.size());
  if (bare.size() > 3 && vrn::tblAzEnAzin.Locate(bare)) {
    const std::u16string words = vrn::Trim(AzEnInternalToWide(vrn::tblAzEnAzin.FieldValue(1)));
    if (!words.empty() && !has(words, u"/")) return words + u" ";
  }
  return name ? std::u16string() : std::u16string(u"the ");
}

// An English noun phrase that opens with a superlative ("most beautiful park",
// "biggest city", "best friend").
bool superlative(std::u16string y) {
  // The article mark a comparison merge left before it ("-(a) biggest city").
  if (y.starts_with(u"-(a) ")) y.erase(0, 5);
  const std::size_t blank = y.find(u' ');
  if (blank == std::u16string::npos) return false;
  const std::u16string first = y.substr(0, blank);
  for (const std::u16string_view w : {u"most", u"least", u"best", u"worst"})
    if (first == w) return true;
  static constexpr std::u16string_view kNotSuperlatives[] = {u"interest", u"forest", u"guest", u"test",
                                                             u"nest",     u"west",   u"rest",  u"request",
                                                             u"chest",    u"contest", u"protest"};
  for (const std::u16string_view w : kNotSuperlatives)
    if (first == w) return false;
  return first.size() > 5 && first.ends_with(u"est");
}

// A noun genitive and its possessed noun: a person or a name owns in English with
// "'s" ("my father's car", "the neighbour's dog"), a thing with "of" ("the door of
// the house"). The phrase holds its own article, so a case row before it drops its
// "the" ("in the centre of the city").
void genitiveChain(const Pair& p) {
  const int owner = p.i - 1;
  const std::string& flags2 = p.r.a.flags2[owner];
  const std::size_t digit = codes::kPersonFlag2Digit;
  const char person = flags2.size() >= digit ? flags2[digit - 1] : '0';
  const std::string& flags = p.r.a.flags[owner];
  // A word the dictionary lacks is most often a person's name; a name the look-up
  // marked (flag digit 2) that is no apostrophe form here takes no article either.
  const bool name = flags == codes::kUnknownWordFlags;
  const bool marked = flags.size() >= 2 && flags[1] == '1';
  // An English that carries its own article mark ("-the #...") keeps it.
  const std::u16string bareX = vrn::Trim(p.X());
  // A name the dictionary gives in capitals ("Baku") takes no article either.
  const bool capital = !bareX.empty() && bareX[0] >= u'A' && bareX[0] <= u'Z';
  const std::u16string x =
      (bareX.starts_with(u"-the") ? std::u16string() : possessorWords(p, name || marked || capital)) + bareX;
  // The possessed noun's own case row may have put its "#" glue before it already.
  std::u16string y = vrn::Trim(p.Y());
  while (!y.empty() && (y.front() == u'#' || y.front() == u' ')) y.erase(0, 1);
  const bool owners = person == codes::kPersonNounMark || person == codes::kFemaleNounMark || name;
  // Each listed owner says its own "'s", as each wrote its genitive: "Anamın, atamın və
  // bacımın şəkilləri" my mother's, father's and sister's pictures.
  std::u16string listed = x;
  if (owners && (has(x, u", ") || has(x, u" and ")))
    listed = vrn::ReplaceAll(vrn::ReplaceAll(x, u", ", u"'s, "), u" and ", u"'s and ");
  std::u16string phrase = owners ? listed + (x.ends_with(u's') ? u"' " : u"'s ") + y : u"the " + y + u" of " + x;
  // The best one of a place or a group is the best one in it ("the tallest building in
  // the city", "the smartest pupil in the class").
  if (!owners && superlative(y) &&
      inList(Cp1251LowerCase(NarrowView(p.r.a.stems[owner])), words::kSuperlativeGroupStems.view()))
    phrase = u"the " + y + u" in " + x;
  // The dative and the ablative have no case row of their own words before a noun.
  const std::string_view caseCode = lastCode(p.possessed());
  if (caseCode == codes::kCase003) phrase = u"to " + phrase;
  if (caseCode == codes::kCase005) phrase = u"from " + phrase;
  p.setY(phrase);
  if (p.r.a.flags[p.i].size() >= static_cast<std::size_t>(codes::kArticleFlagDigit))
    setFlagDigit(p.r.a.flags, p.i, codes::kArticleFlagDigit, codes::kOwnArticleDigit);
}

PairOutcome nounGenitiveGroup(const Pair& p) {
  if (lastCode(p.possessor()) != codes::kGenitive || !has(p.possessed(), codes::kCode053) ||
      firstOrWePossessor(p))
    return PairOutcome::Next;
  if (coordinationSteps(p.r, p.i)) return PairOutcome::Restart;
  const std::u16string x = p.X();
  if (has(p.Y(), u" STRF"))
    p.fill({{u" he/she/it STRF ", u" " + x + u" "}, {u" STRFof", u" of " + x}, {u" STRF", u" " + x}});
  else if (namePossessor(p, x))
    p.setY(x + u"'s -the " + p.Y());
  else if (firstCode(p.possessed()) == codes::kNounClass)
    genitiveChain(p);
  else {
    // A postposition or a number after the genitive keeps its own order.
    azinPrefix(p.r, p.i - 1, u" #");
    p.setY(p.Y() + u" " + p.X());
  }
  p.removeCode(codes::kCode053);
  return p.ends();
}

PairOutcome genitive036Group(const Pair& p) {
  const std::string_view last = lastCode(p.possessor());
  if ((last != codes::kCode036 && last != codes::kCode136) || !has(p.possessed(), codes::kCode053))
    return PairOutcome::Next;
  if (coordinationSteps(p.r, p.i)) return PairOutcome::Restart;
  p.setY(p.Y() + u" of (the) " + p.X());
  p.removeCode(codes::kCode053);
  return p.ends();
}

PairOutcome timeNouns(const Pair& p) {
  const std::string w = word8(p.r, p.i);
  const bool period = w == words::kTimeNoun3.view();
  const bool time = w == words::kTimeNoun1.view() || w == words::kTimeNoun2.view();
  const std::string& c = p.possessor();
  // The word is tested first, so that a possessor without flags stops no other word.
  if (!(time || period) || flagDigit(p.r.a.flags[p.i - 1], 2) == '1' ||
      p.r.a.marks[p.i] == codes::kTakenTimeNounMark ||
      (c != codes::kNounClass && c != codes::kPluralNoun && c != codes::kVerbNoun036))
    return PairOutcome::Next;
  // The time a have-construction says someone has ("Müəllimin vaxtı var." The teacher
  // has time): the genitive is its owner.
  const std::u16string_view next = p.r.a.en[p.i + 1];
  for (const std::u16string_view have : {u"has ", u"have* ", u"do* not have ", u"does not have "})
    if (next.starts_with(have)) return PairOutcome::Next;
  const std::u16string n = period ? u"period" : u"time";
  const std::u16string x = p.X();
  if (has(vrn::Trim(x), u" "))
    p.setY(n + u" of " + x);
  else
    p.setY(x + u" " + n);
  p.removeCode(codes::kCode053);
  p.removeCode(codes::kCase074);
  p.r.a.marks.set(p.i, std::string(codes::kTakenTimeNounMark));
  return p.ends();
}

PairOutcome possessiveSuffixed(const Pair& p) {
  const std::string& c = p.possessor();
  const std::string_view lastSuffix = lastCode(p.r.a.suffixCodes[p.i - 1]);
  // After a compaction without a restart the turn's slots may lie past the last word.
  if (slotFlagDigit(p.r, p.i - 1, 2) == '1' ||
      !(c == codes::kNounClass || c == codes::kPluralAttributeMarked ||
        inList(lastSuffix, codes::kPossessorSuffixList)) ||
      !has(p.possessed(), codes::kCode053))
    return PairOutcome::Next;
  if (coordinationSteps(p.r, p.i)) return PairOutcome::Restart;
  azinPrefix(p.r, p.i - 1);
  const std::u16string x = p.X();
  if (slotFlagDigit(p.r, p.i, 2) == '*') {
    p.setY(p.Y() + u" of " + x);
    setFlagDigit(p.r.a.flags, p.i, 2, '0');
  } else if (has(vrn::Trim(x), u" ")) {
    p.setY(p.Y() + u" of " + x);
  } else if (!has(p.Y(), kPossessorSlot)) {
    sideBySide(p);
  } else {
    p.fill({{kPossessorSlot, x}});
  }
  p.removeCode(codes::kCode053);
  return p.ends();
}

}  // namespace
}  // namespace azen::comb

azen::comb::PairOutcome azen::comb::possessiveRules(CombRun& r, int i) {
  const Pair p{r, i};
  for (auto rule : {firstPersonAfterPronoun, pronounGenitiveGroup, pronounWith087, pronounWith044,
                    pronounWith098, genitiveBeforePerson, nounGenitiveGroup, genitive036Group,
                    timeNouns, possessiveSuffixed}) {
    const PairOutcome o = rule(p);
    if (o != PairOutcome::Next) return o;
  }
  return PairOutcome::Next;
}

