#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/synthesis/PostEditEnglish.h"
#include "azen/synthesis/PostEditEnglish_Lists.h"
#include "azen/driver/unAzEnProcs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <span>

namespace azen::testing {
namespace {

// ---- the lists: count, and entries at fixed places ----

struct ListEntry {
  char list;
  std::size_t index;
  std::u16string_view search;
  std::u16string_view replacement;
};
// The first and last entries of each list, entries that are listed twice (each is
// applied at its own place), and entries whose blanks at one end are missing on
// purpose.
constexpr ListEntry kListEntries[] = {
    {'A', 0, u" mans ", u" men "},
    {'A', 3, u" to another language from/than a language ", u" from a language into another language "},
    {'A', 51, u"where/which have/has which have/has ", u"where/which have/has "},
    {'A', 84, u" (the) both (of) ", u" both of "},
    {'B', 0, u" (a) a (one) ", u" a(one) "},
    {'B', 113, u" from/than -from/than ", u" "},
    {'B', 114, u" from/than -from/than ", u" "},
    {'B', 197, u" -from/than ", u" "},
    {'B', 217, u" from/than -from/than ", u" "},
    {'B', 257, u" I I'", u" I'"},
    {'B', 322, u" that, ", u" that "},
    {'C', 0, u" (of) of/than ", u" of "},
    {'C', 15, u" the the ", u" the "},
    {'C', 27, u" the the ", u" the "},
    {'C', 132, u" never do not ", u" never "},
    {'D', 0, u", and ", u" and "},
    {'D', 44, u"*", u""},
    {'D', 47, u"\x02", u""},
    {'D', 53, u", and", u""},
};

std::span<const PhraseRepair> listNamed(char name) {
  switch (name) {
    case 'A': return kRepairListA;
    case 'B': return kRepairListB;
    case 'C': return kRepairListC;
    default: return kRepairListD;
  }
}

TEST(PhraseRepairLists, CountsAndOrder) {
  EXPECT_EQ(std::size(kRepairListA), 85u);
  EXPECT_EQ(std::size(kRepairListB), 323u);
  EXPECT_EQ(std::size(kRepairListC), 133u);
  EXPECT_EQ(std::size(kRepairListD), 54u);
  for (const ListEntry& e : kListEntries) {
    const auto list = listNamed(e.list);
    ASSERT_LT(e.index, list.size()) << e.list << e.index;
    EXPECT_EQ(list[e.index].search, e.search) << e.list << e.index;
    EXPECT_EQ(list[e.index].replacement, e.replacement) << e.list << e.index;
  }
}

TEST(PhraseRepairLists, NoEntrySearchesForNothing) {
  // An empty search phrase would make a replacement step loop or insert everywhere.
  for (const char name : {'A', 'B', 'C', 'D'})
    for (const PhraseRepair& r : listNamed(name)) EXPECT_FALSE(r.search.empty()) << name;
}

// Every entry of the four lists, in order, against the written-out copy in the
// fixture: an entry lost, added, moved or changed in one character fails by name.
TEST(PhraseRepairLists, EveryEntryInItsPlace) {
  std::ifstream in(VARONEL_SOURCE_DIR "/tests/fixtures/azen/phrase-repairs.tsv");
  ASSERT_TRUE(in) << "fixture missing";
  const auto unescape = [](std::string t) {
    for (std::size_t at; (at = t.find("\\x02")) != std::string::npos;) t.replace(at, 4, "\x02");
    return u16(t);
  };
  std::size_t next[4] = {};
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab1 = line.find('\t');
    const std::size_t tab2 = line.find('\t', tab1 + 1);
    ASSERT_TRUE(tab1 == 1 && tab2 != std::string::npos) << line;
    const char name = line[0];
    const auto list = listNamed(name);
    std::size_t& k = next[name - 'A'];
    ASSERT_LT(k, list.size()) << "extra entry of list " << name << ": " << line;
    EXPECT_EQ(list[k].search, unescape(line.substr(2, tab2 - 2))) << name << k;
    EXPECT_EQ(list[k].replacement, unescape(line.substr(tab2 + 1))) << name << k;
    ++k;
  }
  for (const char name : {'A', 'B', 'C', 'D'})
    EXPECT_EQ(next[name - 'A'], listNamed(name).size()) << "entries missing from list " << name;
}

// ---- the post-editor ----

struct EditCase {
  const char* sentenceEnd;
  std::u16string_view in;
  const char* out;
};
constexpr EditCase kEditCases[] = {
    {".", u"", ""},
    {".", u"I was liking it", "I liked it"},
    {".", u"they were not wanting it", "they did not want it"},
    {".", u"they are knowing", "they know"},
    {".", u"it is consisting of from parts", "it consist of parts"},
    // Three in a row need both passes of " the the " in the third list.
    {".", u"the the the book", "the book"},
    {".", u"is good", "it is good"},
    {"?", u"is good", "is good"},
    {"? ", u"is good", "is good"},
    {"?\r\n", u"is good", "is good"},
    {"! ", u"is good", "it is good"},
    {".", u"is/are good", "it is good"},
    {".", u"will come", "it will come"},
    {".", u"it is (a) hour", "it is (an) hour"},
    {".", u"it is (a) house", "it is (an) house"},
    {".", u"it is (a) book", "it is (a) book"},
    {".", u"two mans came", "two men came"},
    {".", u"he do not is here", "he is not here"},
    {".", u"go with I", "go with me"},
    {".", u"they am a here", "they are here"},
    {".", u"the boy reads \x02 [4H] a book", "the boy reads a book"},
    {".", u"he came zrf STRF home", "he came home"},
    {".", u"we live in/on/at Baku", "we live in Baku"},
    {".", u"he/she/it he saw", "he saw"},
    {".", u"^{note}^ it # is", "(note) it is"},
    {".", u"a well\x03known man", "a well-known man"},
    {".", u"the boy , reads", "the boy, reads"},
    {".", u"he said \u201Cyes\u201D", "he said \"yes\""},
    {".", u"the book*  is  -the here..", "the book is here."},
    {".", u"it was/were good", "it was good"},
    // "bed" after the verb-end mark of a phrase's English is the noun, not the past of be.
    {".", u"I go* \x02to bed late", "I go to bed late"},
    {".", u"they went \x02to bed early", "they went to bed early"},
};

class PostEditor : public AzEnEngineTest {};

TEST_F(PostEditor, RepairsTheWorkingNotation) {
  for (const EditCase& c : kEditCases) {
    State.SentenceEnd = c.sentenceEnd;
    std::u16string text(c.in);
    PostEditEnglish(text);
    EXPECT_EQ(utf8(text), c.out) << utf8(c.in) << " [" << c.sentenceEnd << "]";
  }
}

TEST_F(PostEditor, EditingTwiceChangesNothingMore) {
  // The driver post-edits every sentence again after the clause synthesis did.
  for (const EditCase& c : kEditCases) {
    State.SentenceEnd = c.sentenceEnd;
    std::u16string once(c.in);
    PostEditEnglish(once);
    std::u16string twice = once;
    PostEditEnglish(twice);
    EXPECT_EQ(utf8(twice), utf8(once)) << utf8(c.in);
  }
}

// ---- English plural ----

struct PluralCase {
  const char* word;
  const char* codes;
  const char* plural;
};
constexpr PluralCase kPluralCases[] = {
    {"box", "002", "boxes"},   {"city", "002", "cities"}, {"day", "002", "days"},
    {"leaf", "002", "leaves"}, {"knife", "002", "knives"}, {"car", "002", "cars"},
    {"bus", "002", "buses"},   {"dish", "002", "dishes"}, {"match", "002", "matches"},
    {"potato", "002", "potatoes"}, {"boy*", "002", "boys"}, {"book", "002004", "book"},
    {"book", "004", "books"},  {"y", "002", "ys"},
};

TEST(EnglishPlural, RegularSpelling) {
  for (const PluralCase& c : kPluralCases) {
    std::string plural = "old";
    EnPlural(c.word, c.codes, plural);
    EXPECT_EQ(plural, c.plural) << c.word << " " << c.codes;
  }
}

}  // namespace
}  // namespace azen::testing
