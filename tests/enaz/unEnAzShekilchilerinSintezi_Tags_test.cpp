// The steps on tags, possession, person and the imperative.
#include "enaz/synthesis/unEnAzShekilchilerinSintezi.h"

#include "OmonimFixture.h"
#include "SuffixTestSupport.h"
#include "enaz/synthesis/unEnAzShekilchi.h"
#include "tools/vrnpack/Pack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enaz::testing {
namespace {

class SuffixTagSteps : public SuffixTest {};

// QrmInfiuzelt rewrites the Teqler string of the reading. In the expected values each kept tag
// gets one leading space and its first occurrence wins, so "s3t mub s3t" becomes " s3t mub". An
// empty string stays empty.
TEST_F(SuffixTagSteps, QrmInfiuzeltDropsRepeatedTags) {
  struct Case {
    const char* tags;
    const char* cleaned;
  };
  const Case cases[] = {{"s3t mub s3t", " s3t mub"},
                        {" be1 xeb be ", " be1 xeb"},  // "be" occurs inside "be1"
                        {"", ""},
                        {"fiz", " fiz"}};
  for (const Case& c : cases) {
    // Each case starts from a fresh one-word sentence, so only that word's first reading is
    // checked.
    TCumle_2 s = sentenceOf({{wordOf("002000", az("ev"), 1, c.tags)}});
    QrmInfiuzelt(s);
    EXPECT_EQ(wordAt(s, 0).Oxunushlar[0].Teqler, c.cleaned) << c.tags;
  }
}

// Row 0 joins word 0 (row 1) and word 1 (row 2) with combination type 3.
TCumle_2 combination(const char* leftGets, const char* rightGets, int rightRow = 2,
                     const std::string& leftTags = {}) {
  // The single row of tblBirleshmeTipleri is keyed "3", the type given to row 0 below. Its fifth
  // and sixth columns hold leftGets and rightGets, the tags that show up on the left and right
  // member's codes.
  vrnpack::fillTable(tblBirleshmeTipleri, 6, {{"3", "", "", "", leftGets, rightGets}});
  TSoz left = wordOf("002000", az("kitab"), 1, leftTags);
  // The first IDs, 101 and 102, equal the last field of rows 1 and 2 of Birleshmeler1, which is
  // how each word is tied to its row.
  left.Oxunushlar[0].IDler = {101, 0};
  TSoz right = wordOf("002000", az("üz"), 2);
  right.Oxunushlar[0].IDler = {102, 0};
  TCumle_2 s = sentenceOf({{left, right}});
  // Fields six and seven of row 0 name left row 1 and the right row. There are only three rows, so
  // a rightRow of 9 leaves the left member with no partner.
  s.Birleshmeler.Birleshmeler1 = {TBirleshme1{0, 0, 3, "", "", 1, rightRow, 100},
                                  TBirleshme1{0, 0, 0, "", "", 0, 0, 101},
                                  TBirleshme1{0, 0, 0, "", "", 0, 0, 102}};
  return s;
}

TEST_F(SuffixTagSteps, CombinationsGiveGenitiveAndPossessive) {
  // The left word's s1t tag is where the right member's 041001 code comes from.
  TCumle_2 s = combination("yiy", "mens", 2, " s1t");
  BirleshmelerdeShekler(s);
  EXPECT_EQ(listOf(meaningAt(s, 0).Shekler.Oz), (Strings{"010003/yiy"}));
  // The right member takes the person of the left one.
  EXPECT_EQ(listOf(meaningAt(s, 1).Shekler.Oz), (Strings{"010018/mens", "041001/s"}));

  // A left member that is to be possessed, with no right member: the third person.
  TCumle_2 t = combination("mens", "", 9);
  // With no partner, the left member itself takes the mens code followed by the person code
  // 041003.
  BirleshmelerdeShekler(t);
  EXPECT_EQ(listOf(meaningAt(t, 0).Shekler.Oz), (Strings{"010018/mens", "041003/s"}));

  // A right member marked "mns" takes no possessive.
  TCumle_2 u = combination("", "mens");
  // The mns mark is read from the right meaning's Metn, not from the word's tags.
  meaningAt(u, 1).Metn = " mns";
  BirleshmelerdeShekler(u);
  EXPECT_TRUE(meaningAt(u, 1).Shekler.Oz.empty());

  // Whole sentence: "kitabın üzü".
  TCumle_2 v = combination("yiy", "mens");
  // ShekilchilerinSintezi runs the combination step inside the whole pass and also builds the
  // forms that formAt reads.
  ShekilchilerinSintezi(v);
  EXPECT_EQ(formAt(v, 0), "kitabın");
  EXPECT_EQ(formAt(v, 1), "üzü");
}

TEST_F(SuffixTagSteps, OnlyTheFirstPossessiveMarkerTakesTheGenitive) {
  // Words 0 and 2 carry the same code 002000084, with an ordinary word between them. Only word 0
  // gets the yiy code.
  TCumle_2 s = sentenceOf({{wordOf("002000084", az("x"), 1), wordOf("002000", az("ev"), 2),
                            wordOf("002000084", az("y"), 3)}});
  YiyelikShekler(s);
  EXPECT_EQ(listOf(meaningAt(s, 0).Shekler.Oz), (Strings{"010003/yiy"}));
  EXPECT_TRUE(meaningAt(s, 2).Shekler.Oz.empty());
}

TEST_F(SuffixTagSteps, TagsAddTheCodesOfTheirFirstApplyingRow) {
  // As the expectations show, the columns are tag, rule ID, then the codes for Evvel, Oz and
  // Sonra. Rule 77 does not hold, so the first abc row gives way to the one with 0. xyz has only a
  // rule-77 row and gets no code.
  vrnpack::fillTable(tblQrmInfElametleri, 5,
                     {{"abc", "77", "", "999001", ""},
                      {"abc", "0", "010003", "999002", "010007"},
                      {"xyz", "77", "", "999003", ""}});
  TCumle_2 s = sentenceOf({{wordOf("002000", az("ev"), 1, " abc xyz")}});
  QrmInfdekiShekler(s);
  const SuffixLists& lists = meaningAt(s, 0).Shekler;
  EXPECT_EQ(listOf(lists.Evvel), (Strings{"010003/abc"}));
  EXPECT_EQ(listOf(lists.Oz), (Strings{"999002/abc"}));
  EXPECT_EQ(listOf(lists.Sonra), (Strings{"010007/abc"}));
  EXPECT_TRUE(suffixLogHas(u"XƏBƏRDARLIQ! QrmInf-ə görə şəkilçi artırıla bilmədi ( xyz )!"));
  EXPECT_TRUE(suffixLogHas(u"      ÖzŞək \"en1\" 999002 {abc}"));
}

// A row whose feature holds at the reading applies; one whose feature does not
// gives way to the next row of the tag.
TEST_F(SuffixTagSteps, TagRowsTestTheirFeaturesWithTheRuleStore) {
  // Stored rules are cleared before and after, so rule 7001 stays inside this test.
  ElametleriTemizle();
  storeRule(ruleLine(7001, 5, 1, "2~0~0~0~002"));  // the reading is a noun
  // Word 0 satisfies rule 7001 and takes 999001. Word 1, with code 001000, fails it and falls
  // through to the 0 row, taking 999002.
  vrnpack::fillTable(tblQrmInfElametleri, 5,
                     {{"abc", "7001", "", "999001", ""}, {"abc", "0", "", "999002", ""}});
  TCumle_2 s =
      sentenceOf({{wordOf("002000", az("ev"), 1, " abc"), wordOf("001000", az("gəl"), 2, " abc")}});
  QrmInfdekiShekler(s);
  EXPECT_EQ(listOf(meaningAt(s, 0).Shekler.Oz), (Strings{"999001/abc"}));
  EXPECT_EQ(listOf(meaningAt(s, 1).Shekler.Oz), (Strings{"999002/abc"}));
  ElametleriTemizle();
}

TEST_F(SuffixTagSteps, PredicatePersonFromTheSubject) {
  struct Case {
    int subject;
    const char* subjectTags;
    const char* clauseType;
    Strings own;
  };
  // MubtedaYeri is the index of the subject word, or -1 for none. The person code is appended
  // behind the kPresent code: s2t gives 040002, and no subject gives 040003. In a ctemr clause no
  // subject means no person, while a subject tagged only mub still yields 040003.
  const std::vector<Case> cases = {
      {0, " mub s2t", "", {"020001/fiz", "040002/s"}},
      {-1, "", "", {"020001/fiz", "040003/s"}},  // no subject: the third person
      {-1, "", "ctemr", {"020001/fiz"}},         // imperative without subject: none
      {0, " mub", "ctemr", {"020001/fiz", "040003/s"}},
  };
  for (const auto& c : cases) {
    TSoz subject = wordOf("003000", az("sən"), 1, c.subjectTags);
    TSoz verb = wordOf("001000", az("gəl"), 2);
    verb.Oxunushlar[0].Menalar[0].Shekler.Oz = {code(sc::kPresent, "fiz")};
    // The Sonra code is set so that the size check below can show the person code does not go into
    // that list.
    verb.Oxunushlar[0].Menalar[0].Shekler.Sonra = {code(sc::kAccusative, "sonra")};
    TCumle_2 s = sentenceOf({{subject, verb}}, c.clauseType);
    s.BudaqCumleler[0].Hisseler[0].Shablon.MubtedaYeri = c.subject;
    XebereShexsShekArtir(s);
    EXPECT_EQ(listOf(meaningAt(s, 1).Shekler.Oz), c.own) << c.subject << c.clauseType;
    EXPECT_EQ(meaningAt(s, 1).Shekler.Sonra.size(), 1u) << "a list without a predicate code";
  }
}

TEST_F(SuffixTagSteps, PrepositionsTakeThePersonOfTheNextWord) {
  TSoz prep = wordOf("007000", az("üçün"), 1);
  // The preposition's own Oz entry stays first, and the person code 041001 from the next word's
  // s1t tag is appended behind it.
  prep.Oxunushlar[0].Menalar[0].Shekler.Oz = {code(sc::kPossessive, "oz")};
  TSoz me = wordOf("003000", az("mən"), 2, " s1t");
  TCumle_2 s = sentenceOf({{prep, me}});
  SozonulereMensYiyelikShexsArtir(s);
  EXPECT_EQ(listOf(meaningAt(s, 0).Shekler.Oz), (Strings{"010018/oz", "041001/s"}));
}

TEST_F(SuffixTagSteps, TheImperativeLosesItsTense) {
  // The row maps the fiz tag to kPresent, so both verbs start out with a tense.
  vrnpack::fillTable(tblQrmInfElametleri, 5, {{"fiz", "0", "", sc::kPresent, ""}});
  TSoz read = wordOf("001000", az("oxu"), 1, " fiz");
  TSoz come = wordOf("001000", az("gəl"), 2, " fiz");
  TCumle_2 s = sentenceOf({{read, come}}, "ctemr");
  ShekilchilerinSintezi(s);
  EXPECT_EQ(formAt(s, 0), "oxu");
  EXPECT_EQ(formAt(s, 1), "gəlir") << "a second verb keeps its tense";
  EXPECT_TRUE(suffixLogHas(u"      ƏmrdənZamanSilindi(\"en1\",020001)"));

  // The same words without ctemr: the first verb keeps its present form.
  TCumle_2 t = sentenceOf({{read, come}});
  ShekilchilerinSintezi(t);
  EXPECT_EQ(formAt(t, 0), "oxuyur");

  // A first verb without a tense does not end the search: the next verb with one is
  // the imperative.
  TSoz bare = wordOf("001000", az("oxu"), 1);
  TCumle_2 u = sentenceOf({{bare, come}}, "ctemr");
  ShekilchilerinSintezi(u);
  EXPECT_EQ(formAt(u, 0), "oxu");
  EXPECT_EQ(formAt(u, 1), "gəl");
}

}  // namespace
}  // namespace enaz::testing
