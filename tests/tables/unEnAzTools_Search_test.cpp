// Look-ups, neighbour searches, code classes, letter-case classes and the other
// routines of unEnAzTools.
#include "tables/unEnAzTools.h"

#include "common/AzLetters.h"
#include "common/Errors.h"
#include "tables/BazaUnit.h"
#include "unEnAzTools_builders.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

// Test texts are written in UTF-8 and turned into the one-byte letter form the routines compare.
std::string az(std::string_view utf8) { return vrn::azFromUtf8(utf8); }

// A sentence whose word w has combination list {w} (its leaf row) and
// Birleshmeler1 rows whose ID is the word index, as the sentence driver makes them.
struct Fixture {
  TCumle words;
  TBirleshmeler combinations;
};

// "the man quickly went home": readings carry their leaf rows; "home" has two
// readings, the second of which stands in combination row 5.
Fixture sentence() {
  Fixture f;
  f.words = {word("the", "010", {reading(1, "010", "", {0})}),
             word("man", "002000", {reading(2, "002000", "mub s3t", {1})}),
             word("quickly", "005000", {reading(3, "005000", "", {2})}),
             word("went", "001000", {reading(4, "001000", "xeb s3t", {3})}),
             word("home", "002000",
                  {reading(5, "002000", "", {4, 5}), reading(6, "005000", "", {7, 5})})};
  // The last field of a combination row is its ID, and each leaf row's ID here equals its row
  // index. The other fields stay zero or empty.
  for (int i = 0; i < 5; ++i) f.combinations.Birleshmeler1.push_back({0, 0, 0, "", "", 0, 0, i});
  // Row 5 joins "went" and "home"; its ID is 7, the first entry of the second reading.
  f.combinations.Birleshmeler1.push_back({3, 0, 2, "", "", 3, 4, 7});
  return f;
}

// What a search that finds no reading answers.
TSoz_SB noReading() {
  TSoz_SB none;
  // "#" in SechilmishMena is what the searches leave when they find nothing. Every other field
  // stays default, so comparing a result with this value checks that the whole reading was reset.
  none.SechilmishMena = "#";
  return none;
}

}  // namespace

// ---------------------------------------------------------------------------
// Look-ups.

TEST_F(EnAzTools, IdSearches) {
  const Fixture f = sentence();
  // SozuIDileTap finds the word holding a reading with that ID. ID 4 is "went" at index 3, ID 6 is
  // the second reading of "home", and an unknown ID gives -1.
  EXPECT_EQ(SozuIDileTap(f.words, 4), 3);
  EXPECT_EQ(SozuIDileTap(f.words, 6), 4);
  EXPECT_EQ(SozuIDileTap(f.words, 40), -1);
  // SBdeIDvar looks at reading IDs, not list entries. ID 4 appears in home's list {4, 5} but is
  // not one of its reading IDs.
  EXPECT_TRUE(SBdeIDvar(f.words[4].Oxunushlar, 6));
  EXPECT_FALSE(SBdeIDvar(f.words[4].Oxunushlar, 4));

  std::array<std::int32_t, 4> position = {9, 9, 9, 9};
  // IDileSBTap finds the reading whose combination list starts with the ID. The last two entries
  // get the word and reading (4 and 1 for ID 7), and the first two are left at 0.
  IDileSBTap(7, f.words, position);
  EXPECT_EQ(position, (std::array<std::int32_t, 4>{0, 0, 4, 1}));
  IDileSBTap(5, f.words, position);  // 5 is in a list, but starts none
  EXPECT_EQ(position, (std::array<std::int32_t, 4>{0, 0, -1, -1}));

  int w = 9, r = 9;
  // IDileSBTap3 also matches by list entry: the list {3} belongs to "went", word 3, reading 0. A
  // miss sets both outputs to -1.
  EXPECT_TRUE(IDileSBTap3(f.words, 3, w, r));
  EXPECT_EQ(w, 3);
  EXPECT_EQ(r, 0);
  EXPECT_FALSE(IDileSBTap3(f.words, 99, w, r));
  EXPECT_EQ(w, -1);
  EXPECT_EQ(r, -1);

  TSoz home = f.words[4];
  home.Oxunushlar.insert(home.Oxunushlar.begin(), reading(8, "002"));  // empty list: passed over
  // IDileSBTap2 matches the row's ID 7 against the first list entries of the word's readings.
  // After the insert, home's second reading sits at index 2. A default row matches none.
  EXPECT_EQ(IDileSBTap2(home, f.combinations.Birleshmeler1[5]), 2);
  EXPECT_EQ(IDileSBTap2(home, TBirleshme1{}), -1);
}

TEST_F(EnAzTools, MainReadingOfAWord) {
  const Fixture f = sentence();
  EXPECT_EQ(SBdeEsasID(word("none", "002"), f.combinations), -1);
  // man's list {1} ends at leaf row 1, and that row's ID 1 starts the same list, so the main
  // reading is 0.
  EXPECT_EQ(SBdeEsasID(f.words[1], f.combinations), 0);
  // "home": its first reading's last row is 5, whose ID 7 starts the second reading.
  EXPECT_EQ(SBdeEsasID(f.words[4], f.combinations), 1);
  TSoz_SB chosen;
  // SBniSech copies the reading that SBdeEsasID picks, here the "home" reading with ID 6.
  SBniSech(f.words[4], f.combinations, chosen);
  EXPECT_EQ(chosen.ID, 6);

  TSoz unmatched = f.words[4];
  // Once the second list no longer starts with 7, row 5's ID matches no reading.
  unmatched.Oxunushlar[1].IDler = {9};
  EXPECT_EQ(SBdeEsasID(unmatched, f.combinations), -1);
  SBniSech(unmatched, f.combinations, chosen);
  EXPECT_EQ(chosen, noReading()) << "nothing of the reading chosen before stays";
  chosen = f.words[1].Oxunushlar[0];
  SBniSech(word("none", "002"), f.combinations, chosen);
  EXPECT_EQ(chosen, noReading());
  // Having no main reading is not an error, so nothing is written to the log.
  EXPECT_TRUE(logLines().empty());
}

TEST_F(EnAzTools, MainReadingErrorsAreLoggedAndGiveNone) {
  const Fixture f = sentence();
  TSoz noList = f.words[4];
  noList.Oxunushlar[0].IDler.clear();
  TSoz badRow = f.words[4];
  badRow.Oxunushlar[0].IDler = {4, 60};
  // An empty list and a list entry beyond the rows (60) both count as errors. Each adds exactly
  // one log line, made of the routine's tag and a non-empty detail in braces, and the answer is
  // -1.
  for (const TSoz* w : {&noList, &badRow}) {
    DebugLog->Clear();
    EXPECT_EQ(SBdeEsasID(*w, f.combinations), -1);
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind(u"SƏHV! SBdəƏsasID() {", 0), 0u);
    EXPECT_EQ(lines[0].back(), u'}');
    EXPECT_GT(lines[0].size(), std::u16string(u"SƏHV! SBdəƏsasID() {}").size());
  }
}

TEST_F(EnAzTools, ReadingsByClassAndType) {
  TSoz w = word("run", "002", {reading(1, "002"), reading(2, "001000"), reading(3, "001100")});
  // SBdeFel gives 1, the first of the two readings whose code starts with 001. A word without such
  // a reading gives -1.
  EXPECT_EQ(SBdeFel(w), 1);
  EXPECT_EQ(SBdeFel(word("x", "002", {reading(1, "002")})), -1);

  TSB readings = {reading(1, "002"), reading(2, "007"), reading(3, "001"), reading(4, "001")};
  readings[0].Tip = 1;
  readings[1].Tip = 4;
  readings[2].Tip = 8;
  readings[3].Tip = 1;
  // Tip is a bit mask tested against the given mask. true searches from the front and false from
  // the back: mask 1 finds 0 or 3, and mask 4|8 from the back finds the Tip 8 reading at 2.
  EXPECT_EQ(SBdeIndeks(readings, 1, true), 0);
  EXPECT_EQ(SBdeIndeks(readings, 1, false), 3);
  EXPECT_EQ(SBdeIndeks(readings, 4 | 8, false), 2);
  EXPECT_EQ(SBdeIndeks(readings, 32, true), -1);
  EXPECT_EQ(SBdeIndeks({}, 1, true), -1);
}

TEST_F(EnAzTools, SharedCategoryTokens) {
  struct Case {
    const char* first;
    const char* second;
    bool shared;
  };
  // OrtaqMenaVar compares the Kateqoriyalar of the first readings. Two blank lists count as
  // shared, but a blank list against a non-blank one does not.
  constexpr Case kCases[] = {
      {"", "", true},            {"  ", "", true},          {"vxt", "", false},
      {"", "vxt", false},        {"vxt dat", "srq dat", true},
      {"dat vxt", "srq dat", false},  // "dat " is no piece of "srq dat"
      {"dat", "srq dat", true},       // as the last token it is found
      {"vxt dat", "dat srq", true},   // "dat" inside the second text
      {"emf izm", "srq vxt", false},
  };
  const TBirleshmeler none;
  for (const Case& c : kCases) {
    TSoz a = word("a", "002", {reading(1, "002")});
    TSoz b = word("b", "002", {reading(2, "002")});
    a.Oxunushlar[0].Kateqoriyalar = c.first;
    b.Oxunushlar[0].Kateqoriyalar = c.second;
    EXPECT_EQ(OrtaqMenaVar(a, b, none), c.shared) << "'" << c.first << "' / '" << c.second << "'";
  }
  // The first reading of each word is read, so a word with no readings throws RangeError.
  EXPECT_THROW(OrtaqMenaVar(word("a", "002"), word("b", "002", {reading(2, "002")}), none),
               vrn::RangeError);
}

TEST_F(EnAzTools, PersonDigits) {
  struct Case {
    const char* tags;
    const char* digit;
  };
  // A list that holds "you" (hs2) and "you" of a plural predicate (s2c) are the
  // plural you.
  constexpr Case kCases[] = {{"hs1", "4"},          {"s2t hs2", "5"}, {"s1t hs3", "6"},
                             {"s1t", "1"},          {"s2t", "2"},     {"s1c", "4"},
                             {"s3c", "6"},          {"s3t", "3"},     {"", "3"},
                             {"s3c s1t", "1"},      {"s1c s2t", "2"}, {"s2t s2c", "5"},
                             {"s2c hs1", "4"}};
  for (const Case& c : kCases)
    EXPECT_EQ(ShexsNomresi(reading(1, "001", c.tags)), c.digit) << c.tags;

  const Fixture f = sentence();
  // man's main reading 0 is tagged "mub s3t", which gives "3".
  EXPECT_EQ(ShexsNomresiSechilmish(f.words[1], f.combinations), "3");
  // No main reading: the first reading of type 1 speaks for the word.
  TSoz unmatched = word("we", "003", {reading(1, "003", "s1t", {0}), reading(2, "003", "s1c", {9})});
  unmatched.Oxunushlar[0].Tip = 4;
  unmatched.Oxunushlar[1].Tip = 1;
  TBirleshmeler rows;
  rows.Birleshmeler1 = {{0, 0, 0, "", "", 0, 0, 5}};
  // Row 0's ID 5 starts no list, so there is no main reading. The Tip 1 reading is tagged "s1c"
  // and gives "4". Once no reading has Tip 1, the answer falls back to "3".
  EXPECT_EQ(ShexsNomresiSechilmish(unmatched, rows), "4");
  unmatched.Oxunushlar[1].Tip = 8;
  EXPECT_EQ(ShexsNomresiSechilmish(unmatched, rows), "3");
}

TEST_F(EnAzTools, SubjectAndNextWordOfAClausePart) {
  Fixture f = sentence();
  TCumle_2 s;
  s.Birleshmeler = f.combinations;
  s.BudaqCumleler.resize(1);
  s.BudaqCumleler[0].Hisseler.resize(2);
  s.BudaqCumleler[0].Hisseler[1].Sozler = f.words;

  TSoz_SB found;
  int w = 9, r = 9;
  // MubtedaniTap finds "man", word 1 reading 0 with ID 2, in part 1 of clause 0. Part 0 has no
  // words, so the outputs become -1 and the found reading is reset. A clause index past the list
  // throws.
  EXPECT_TRUE(MubtedaniTap(s, 0, 1, found, w, r));
  EXPECT_EQ(w, 1);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(found.ID, 2);
  EXPECT_FALSE(MubtedaniTap(s, 0, 0, found, w, r));
  EXPECT_EQ(w, -1);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(found.SechilmishMena, "#");
  EXPECT_THROW(MubtedaniTap(s, 1, 0, found, w, r), vrn::RangeError);

  // From "man": the adverb is passed over, "went" is next.
  EXPECT_TRUE(NovbetiSozuTap(s, 0, 1, 1, 0, w, r, found));
  EXPECT_EQ(w, 3);
  EXPECT_EQ(r, 0);
  // The reading returned is the next word's main reading, found through its combination rows.
  EXPECT_EQ(found.ID, 4);
  // From "went": "home" has a main reading through its combination.
  EXPECT_TRUE(NovbetiSozuTap(s, 0, 1, 3, 0, w, r, found));
  EXPECT_EQ(w, 4);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(found.ID, 6);
  // From the last word there is nothing.
  EXPECT_FALSE(NovbetiSozuTap(s, 0, 1, 4, 0, w, r, found));
  EXPECT_EQ(w, -1);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(found, noReading());

  // A preposition ends the search unless the start reading is tagged "isx".
  TCumle& part = s.BudaqCumleler[0].Hisseler[1].Sozler;
  part[2] = word("to", "007000", {reading(3, "007000", "", {2})});
  EXPECT_FALSE(NovbetiSozuTap(s, 0, 1, 1, 0, w, r, found));
  EXPECT_EQ(w, -1);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(found, noReading());
  EXPECT_THROW(NovbetiSozuTap(s, 0, 1, 1, 5, w, r, found), vrn::RangeError)
      << "the start word has no reading 5 to ask about the preposition";
  // With "isx" in the start reading's tags, the preposition is passed over like the adverb, so
  // "went" is reached again.
  part[1].Oxunushlar[0].Teqler = "mub isx";
  EXPECT_TRUE(NovbetiSozuTap(s, 0, 1, 1, 0, w, r, found));
  EXPECT_EQ(w, 3);
  // The 009 word now at index 3 is passed over as well here, so the search reaches "home".
  part[3] = word("yet", "009000", {reading(4, "009000", "", {3})});
  EXPECT_TRUE(NovbetiSozuTap(s, 0, 1, 1, 0, w, r, found));
  EXPECT_EQ(w, 4);

  // A next word without a main reading gives its index but no reading.
  part[4].Oxunushlar[1].IDler = {99};
  EXPECT_TRUE(NovbetiSozuTap(s, 0, 1, 1, 0, w, r, found));
  EXPECT_EQ(w, 4);
  EXPECT_EQ(r, -1);
  EXPECT_EQ(found, noReading());
}

TEST_F(EnAzTools, CumledeIndexZerfsizSkipsAdverbs) {
  // b, c and f carry code 005 and are the words the walk steps over.
  const TCumle words = {word("a", "002"), word("b", "005"), word("c", "005"),
                        word("d", "001"), word("e", "001"), word("f", "005")};
  struct Case {
    int i;
    bool go;
    int step;
    int result;
  };
  constexpr Case kCases[] = {
      {0, true, 1, 0},    // never walks from the first word
      {1, true, 1, 3},    // b, c adverbs
      {3, true, 1, 3},    // the word itself when it is no adverb
      {5, true, 1, 5},    // the last word, forwards
      {5, true, -1, 4},   // the last word that is no adverb
      {2, true, -1, 2},   // index 0 is out of the walk: nothing met
      {0, true, -1, 0},   //
      {1, false, 1, 1},   // go false
      {2, true, 0, 2},    // a step of 0 gives i, it never loops
      {9, true, 1, 9},    // outside the sentence
  };
  for (const Case& c : kCases)
    EXPECT_EQ(CumledeIndexZerfsiz(words, c.i, c.go, c.step), c.result)
        << c.i << " " << c.go << " " << c.step;
}

TEST_F(EnAzTools, KichikHerfleBashlamir) {
  struct Case {
    std::u16string_view text;
    bool result;
  };
  // Opening brackets and quotes are passed over. In these cases the answer is false only when the
  // next character is a small ASCII letter. A digit, a capital, a closing bracket, a right quote,
  // a leading blank, a letter such as ç, or nothing at all gives true.
  const Case kCases[] = {{u"", true},         {u"the end", false}, {u"The end", true},
                         {u"(\"the", false},  {u"«[ok", false},    {u"«1 ok", true},
                         {u"([{}])", true},   {u"\u2019tis", true}, {u"çay", true},
                         {u" the", true}};
  for (const Case& c : kCases)
    EXPECT_EQ(KichikHerfleBashlamir(c.text), c.result) << vrn::WideToAz(c.text);
}

TEST_F(EnAzTools, OmTipAdiReadsTheHomonymTypeTable) {
  // Field 1 holds the type numbers and field 2 their names. A number that is not there, or an
  // emptied table, gives an empty name.
  tblOmTipler.setContents(2, {{"12", "3", "7"}, {"noun-verb", "adj-adv", "prep-conj"}});
  EXPECT_EQ(OmTipAdi(3), "adj-adv");
  EXPECT_EQ(OmTipAdi(12), "noun-verb");
  EXPECT_EQ(OmTipAdi(4), "");
  tblOmTipler.Clear();
  EXPECT_EQ(OmTipAdi(3), "");
}

// ---------------------------------------------------------------------------
// Neighbour searches.

TEST_F(EnAzTools, SozuGoturAtTheSentenceEdges) {
  const TCumle words = {word("a", "002"), word("b", "005"), word("c", "001")};
  TSoz result;
  int index = 7;
  // SozuGoturIndex takes the word at i + d, here 1 + 1 = 2.
  EXPECT_TRUE(SozuGoturIndex(words, 1, 1, index, result));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(result.Metn, "c");
  for (const auto& [i, d] : {std::pair{0, -1}, std::pair{2, 1}, std::pair{1, 5}}) {
    index = 7;
    // A target before the first word or past the last gives false. The result is reset with
    // NeticeMetni "#" and an empty Metn.
    EXPECT_FALSE(SozuGoturIndex(words, i, d, index, result)) << i << " " << d;
    EXPECT_EQ(index, 7) << "the index is only set when a word is found";
    EXPECT_EQ(result.NeticeMetni, "#");
    EXPECT_TRUE(result.Metn.empty());
  }
  // SozuGotur is the same search without the index: 2 - 2 reaches "a".
  EXPECT_TRUE(SozuGotur(words, 2, -2, result));
  EXPECT_EQ(result.Metn, "a");
  // A start of INT_MAX with a step of 1 must still answer false.
  EXPECT_FALSE(SozuGotur(words, INT_MAX, 1, result));
}

TEST_F(EnAzTools, QonshuSozuTapCountsOnlyTheWordsNotSkipped) {
  TCumle words = {word("a", "002"), word("b", "005"), word("c", "001"), word("d", "009"),
                  word("e", "002")};
  struct Case {
    int i, n;
    stringarray skip;
    int index;
  };
  // Only words whose code is not in the skip list are counted. For {0, 2, {005, 009}}: b is
  // skipped, c is the first, d is skipped and e is the second, so the answer is 4. Going back from
  // e by two: d skipped, c first, b skipped, a second, so 0.
  const Case kCases[] = {
      {0, -1, {}, -1},            // nothing before the first word
      {4, 1, {}, -1},             // nothing after the last
      {0, 0, {"002"}, 0},         // n = 0 is the word itself, skipped class or not
      {0, 1, {"005"}, 2},         {0, 2, {"005"}, 3},
      {0, 2, {"005", "009"}, 4},  {4, -1, {"009"}, 2},
      {4, -2, {"005", "009"}, 0}, {4, -3, {"005", "009"}, -1},
      {0, 1, {}, 1},              {0, INT_MIN, {}, -1},
  };
  for (const Case& c : kCases) {
    int index = 7;
    TSoz result;
    const bool found = QonshuSozuTap(words, c.i, c.n, c.skip, index, result);
    EXPECT_EQ(index, c.index) << c.i << " " << c.n;
    EXPECT_EQ(found, c.index >= 0);
    // The found word is copied into result, or "#" is left on a miss. QonshuSozuTap2 and
    // neighbourIndex must agree with it on every case.
    EXPECT_EQ(result.NeticeMetni, c.index >= 0 ? words[c.index].NeticeMetni : "#");
    TSoz again;
    EXPECT_EQ(QonshuSozuTap2(words, c.i, c.n, c.skip, again), found);
    EXPECT_EQ(again.NeticeMetni, result.NeticeMetni);
    EXPECT_EQ(neighbourIndex(words, c.i, c.n, c.skip, false), c.index) << c.i << " " << c.n;
  }

  // Words marked "@" are passed over only when asked.
  words[2].NeticeMetni = "@";
  int index = -1;
  TSoz result;
  // AtlananKodlar holds only "005". With the "@" mark honoured, b is skipped by its code and c by
  // its mark, so d at 3 is the first. Without it, c at 2 is found.
  EXPECT_TRUE(QonshuSozuTapAt(words, 0, 1, AtlananKodlar, true, index, result));
  EXPECT_EQ(index, 3);
  EXPECT_TRUE(QonshuSozuTapAt(words, 0, 1, AtlananKodlar, false, index, result));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(result.NeticeMetni, "@");
  // Going back from e, d is skipped by code and c by its mark, so b is the first and a the second,
  // at 0.
  EXPECT_TRUE(QonshuSozuTapAt(words, 4, -2, {"009"}, true, index, result));
  EXPECT_EQ(index, 0);
  EXPECT_EQ(neighbourIndex(words, 0, 1, AtlananKodlar, true), 3);
  EXPECT_EQ(neighbourIndex(words, 0, 1, AtlananKodlar, false), 2);
  EXPECT_EQ(neighbourIndex(words, 4, -3, {"009"}, true), -1);
  EXPECT_EQ(AtlananKodlar, (stringarray{"005"}));
}

TEST_F(EnAzTools, SBniGoturWalksTheReadingsOfAllWords) {
  const TCumle words = {word("a", "002", {reading(1, "002"), reading(2, "002")}),
                        word("b", "002"),  // no readings: contributes nothing
                        word("c", "002", {reading(3, "002")}),
                        word("d", "002", {reading(4, "002"), reading(5, "002")})};
  struct Case {
    int w, r, d;
    int w2, r2;
  };
  // Readings are counted as one run across words, and words without readings add nothing. From a's
  // reading 1, one step goes to c's reading 0. Four steps from a's first reading reach d's second,
  // and a fifth runs past the end.
  constexpr Case kCases[] = {
      {0, 0, 0, 0, 0},  {0, 0, 1, 0, 1},   {0, 1, 1, 2, 0},  {0, 0, 3, 3, 0},
      {0, 0, 4, 3, 1},  {0, 0, 5, -1, -1}, {3, 0, -1, 2, 0}, {2, 0, -1, 0, 1},
      {3, 1, -4, 0, 0}, {0, 0, -1, -1, -1}};
  for (const Case& c : kCases) {
    int w2 = 9, r2 = 9;
    TSoz_SB result;
    const bool found = SBniGotur(words, c.w, c.r, c.d, w2, r2, result);
    EXPECT_EQ(std::pair(w2, r2), std::pair(c.w2, c.r2)) << c.w << " " << c.r << " " << c.d;
    EXPECT_EQ(found, c.w2 >= 0);
    if (found)
      EXPECT_EQ(result.ID, words[c.w2].Oxunushlar[c.r2].ID);
    else
      EXPECT_EQ(result.SechilmishMena, "#");
  }
  TSoz_SB result;
  // From c's reading, two steps land on d's second reading, ID 5.
  EXPECT_TRUE(SBniGotur2(words, 2, 0, 2, result));
  EXPECT_EQ(result.ID, 5);
  int w2 = 0, r2 = 0;
  // The start must name an existing reading. Word b has no reading 0 and word 4 does not exist, so
  // both throw RangeError.
  EXPECT_THROW(SBniGotur(words, 1, 0, 1, w2, r2, result), vrn::RangeError);
  EXPECT_THROW(SBniGotur(words, 4, 0, 1, w2, r2, result), vrn::RangeError);
}

TEST_F(EnAzTools, QonshuSBniTapSkipsClassesButNotUnsettledHomonyms) {
  TCumle words = {word("a", "002", {reading(1, "002")}),
                  word("b", "005", {reading(2, "005"), reading(3, "009")}),
                  word("c", "001", {reading(4, "001")})};
  const stringarray skip = {"005", "009"};
  int w2 = 9, r2 = 9;
  TSoz_SB result;
  // Both readings of b have skipped codes, so the first counted reading after a is c's, with ID 4.
  EXPECT_TRUE(QonshuSBniTap(words, 0, 0, 1, w2, r2, skip, result));
  EXPECT_EQ(result.ID, 4);
  EXPECT_EQ(std::pair(w2, r2), std::pair(2, 0));
  EXPECT_TRUE(QonshuSBniTap(words, 2, 0, -1, w2, r2, skip, result));
  EXPECT_EQ(result.ID, 1);
  // With nothing skipped, two steps from a reach b's second reading, ID 3.
  EXPECT_TRUE(QonshuSBniTap(words, 0, 0, 2, w2, r2, {}, result));
  EXPECT_EQ(result.ID, 3);
  // A step of 0 gives the start reading itself, even though its class is in the skip list.
  EXPECT_TRUE(QonshuSBniTap(words, 1, 1, 0, w2, r2, skip, result));
  EXPECT_EQ(result.ID, 3);
  // After c there is no reading left to count, so the outputs are set to -1 and the result to "#".
  EXPECT_FALSE(QonshuSBniTap(words, 0, 0, 2, w2, r2, skip, result));
  EXPECT_EQ(std::pair(w2, r2), std::pair(-1, -1));
  EXPECT_EQ(result.SechilmishMena, "#");

  words[1].Oxunushlar[1].OmTip = 3;  // an unsettled reading passed over ends the search
  EXPECT_FALSE(QonshuSBniTap(words, 0, 0, 1, w2, r2, skip, result));
  EXPECT_EQ(result.SechilmishMena, "#");
  EXPECT_EQ(w2, -1);
  // It only stops when it is passed over, not when it is counted.
  EXPECT_TRUE(QonshuSBniTap(words, 0, 0, 1, w2, r2, {"005"}, result));
  EXPECT_EQ(result.ID, 3);
  // Word a has no reading 1 to start from.
  EXPECT_THROW(QonshuSBniTap(words, 0, 1, 1, w2, r2, skip, result), vrn::RangeError);
}

// ---------------------------------------------------------------------------
// Code classes.

TEST_F(EnAzTools, KodSinfiIndeksi) {
  struct Case {
    const char* code;
    int line;
  };
  constexpr Case kCases[] = {
      {"001000010", 14}, {"001000086", 15}, {"001000123", 0}, {"001000", 0},
      {"002123", 1},     {"002", 1},        {"004", 3},       {"011", 16},
      {"0111", 3},       {"011000", 3},     {"001922", 11},   {"001922777", 11},
      {"0019", -1},      {"00", -1},        {"", -1},         {"999", -1},
      {"001", -1},       {"008", 7},
  };
  for (const Case& c : kCases) EXPECT_EQ(KodSinfiIndeksi(c.code), c.line) << c.code;
  // Exact search only, and never the repeated lines 12 and 13.
  EXPECT_EQ(KodSinfiniTap("002123"), -1);
  EXPECT_EQ(KodSinfiniTap("002"), 1);
  EXPECT_EQ(KodSinfiniTap("004"), 3);
  // With the list gone, every look-up answers -1.
  CodeClassList.reset();
  EXPECT_EQ(KodSinfiIndeksi("002"), -1);
}

TEST_F(EnAzTools, CodeClassList) {
  const auto lines = codeClassLines();
  ASSERT_EQ(lines.size(), 17u);
  EXPECT_EQ(lines[0], u"001000. aaa");
  EXPECT_EQ(lines[16], u"011. aaa");
  // A key is read up to its first full stop, trimmed.
  CodeClassList = std::vector<std::u16string>{u" 001 . x. y", u"002"};
  // The blank-padded " 001 " key still matches "001", and the rest after the first stop is
  // ignored.
  EXPECT_EQ(KodSinfiniTap("001"), 0);
  EXPECT_EQ(KodSinfiniTap("002"), 1);
}

TEST_F(EnAzTools, ClassBitStrings) {
  std::string bits(25, '0');
  KodSinfiniQoy("001000010", bits);
  KodSinfiniQoy("011", bits);
  KodSinfiniQoy("002100", bits);
  KodSinfiniQoy("999", bits);  // no class: nothing
  std::string expected(25, '0');
  for (int line : {1, 14, 16}) expected[line] = '1';  // character line + 1
  EXPECT_EQ(bits, expected);
  // KodSinfiSayi counts the '1' characters, one for each code that had a class.
  EXPECT_EQ(KodSinfiSayi(bits), 3);
  EXPECT_TRUE(KodSinfiVar("002", bits));
  EXPECT_TRUE(KodSinfiVar("001000010", bits));
  EXPECT_FALSE(KodSinfiVar("001000", bits));
  EXPECT_FALSE(KodSinfiVar("999", bits));
  EXPECT_FALSE(KodSinfiVar("", bits));
  // An empty bit string answers false. A non-empty one too short for the line throws instead, for
  // both setting and testing.
  EXPECT_FALSE(KodSinfiVar("002", ""));
  std::string shortBits = "01";
  EXPECT_THROW(KodSinfiniQoy("011", shortBits), vrn::RangeError);
  EXPECT_THROW(KodSinfiVar("011", shortBits), vrn::RangeError);
}

// ---------------------------------------------------------------------------
// Letter case.

TEST_F(EnAzTools, SozunReqi) {
  struct Case {
    const char* utf8;
    TReg reg;
  };
  // One letter is rSerbest whatever its case, and empty text is rNamelum. Digits count as small
  // when alone ("123") but do not spoil all capitals ("A1", "1A"). Mixed case after the first
  // letter gives rSerbest.
  constexpr Case kCases[] = {
      {"", rNamelum},       {"a", rSerbest},    {"A", rSerbest},      {"Ə", rSerbest},
      {"Abc", rBkicik},     {"ABC", rBoyuk},    {"abc", rKicik},      {"123", rKicik},
      {"aBc", rSerbest},    {"ABc", rSerbest},  {"Şəki", rBkicik},    {"ŞƏKİ", rBoyuk},
      {"ğələ", rKicik},     {"A1", rBoyuk},     {"1A", rBoyuk},       {"Ab1", rBkicik},
  };
  for (const Case& c : kCases) EXPECT_EQ(SozunReqi(az(c.utf8)), c.reg) << c.utf8;
}

TEST_F(EnAzTools, IfadeninReqi) {
  struct Case {
    const char* utf8;
    TReg reg;
  };
  // Several words that are each rBkicik give rBkicikBkicik. One such word followed by small words
  // stays rBkicik. All small words give rSerbest rather than rKicik. A double, leading or trailing
  // blank, or any other mix, gives rSerbest.
  constexpr Case kCases[] = {
      {"", rSerbest},                 {"Bakı", rBkicik},             {"Bakı Şəhəri", rBkicikBkicik},
      {"Bakı şəhəri", rBkicik},       {"BAKI ŞƏHƏRİ", rBoyuk},       {"bakı şəhəri", rSerbest},
      {"Bakı şəhəri Var", rSerbest},  {"BAKI Şəhəri", rSerbest},     {"A b", rSerbest},
      {"Bakı  Şəhər", rSerbest},      {" ", rSerbest},               {"Bakı ", rSerbest},
  };
  for (const Case& c : kCases) EXPECT_EQ(IfadeninReqi(az(c.utf8)), c.reg) << c.utf8;
}

TEST_F(EnAzTools, ReqiTetbiqEt) {
  struct Case {
    const char* utf8;
    TReg reg;
    const char* result;
  };
  // rBkicik raises only the first letter, using İ for i, and only when the rest is small. rBoyuk
  // raises all letters unless the text begins with two capitals. rKicik, rSerbest and rNamelum
  // leave the text as it is.
  constexpr Case kCases[] = {
      {"bakı şəhəri", rBkicikBkicik, "Bakı Şəhəri"},
      {"bakı şəhəri ", rBkicikBkicik, "Bakı Şəhəri"},  // the trailing blank is lost
      {"bakı Şəhəri", rBkicikBkicik, "bakı Şəhəri"},   // not all small: unchanged
      {"ABc", rBoyuk, "ABc"},                          // starts with two capitals
      {"bakı", rBoyuk, "BAKI"},
      {"Bakı", rBoyuk, "BAKI"},
      {"iş", rBkicik, "İş"},
      {"İş", rBkicik, "İş"},
      {"iŞ", rBkicik, "iŞ"},
      {"", rBkicik, ""},
      {"bakı", rKicik, "bakı"},
      {"Bakı", rSerbest, "Bakı"},
      {"bakı", rNamelum, "bakı"},
  };
  for (const Case& c : kCases) {
    std::string text = az(c.utf8);
    ReqiTetbiqEt(text, c.reg);
    EXPECT_EQ(vrn::azToUtf8(text), c.result) << c.utf8 << " / " << int(c.reg);
  }
}

// ---------------------------------------------------------------------------
// Other.

TEST_F(EnAzTools, SBTipleriTapTypesEveryReading) {
  struct Case {
    const char* code;
    const char* tags;
    std::uint8_t tip;
  };
  // The type comes from the code and the tags together. The same "fek fem" gives 4 for 007000 and
  // 8 for 001. A reading with no code and no tags gets 1.
  constexpr Case kCases[] = {{"007000", "fek fem", 4}, {"001", "fek fem", 8}, {"001", "fem", 32},
                             {"001", "xeb", 1},        {"", "", 1}};
  // The first word has no readings, and typing it must not stop the pass over the second.
  TCumle words(2);
  for (const Case& c : kCases) words[1].Oxunushlar.push_back(reading(1, c.code, c.tags));
  words[1].Oxunushlar.back().Tip = 16;  // an earlier type is overwritten
  SBTipleriTap(words);
  for (std::size_t i = 0; i < std::size(kCases); ++i)
    EXPECT_EQ(words[1].Oxunushlar[i].Tip, kCases[i].tip) << kCases[i].code << " " << kCases[i].tags;
}

TEST_F(EnAzTools, ReadingListsAndTheSentenceTable) {
  TSoz w = word("went", "001000", {reading(4, "001000", "xeb", {3, 5}), reading(5, "002", "", {9})});
  w.Oxunushlar[0].SechilmishMena = "getdi";
  w.Oxunushlar[0].Kateqoriyalar = "vxt";
  w.Oxunushlar[1].Durgu = ",";
  TBirSoz list = {{"old", "", {}}};
  // The list is replaced, not extended. Each reading becomes "r" plus its ID, its SechilmishMena
  // and its IDler.
  BirSozlereCevir(w, list);
  EXPECT_EQ(list, (TBirSoz{{"r4", "getdi", {3, 5}}, {"r5", "", {9}}}));

  stringtable table;
  // Each word gives one row. The "," on the second reading is appended to the text, and the first
  // reading's tags and categories appear in brackets and braces. A word without readings gets
  // empty cells there.
  CumleCedveli({w, word("home", "002")}, table);
  EXPECT_EQ(table, (stringtable{{"went,", "001000", "[xeb]", "{vxt}"}, {"home", "002", "", ""}}));
}
