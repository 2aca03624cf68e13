// The synthesis driver over a whole analysed sentence built by hand: meanings from
// the tables, the choice by condition, word forms, word order and assembly.
#include "enaz/synthesis/unEnAzSintez.h"

#include "SintezTestSupport.h"
#include "SuffixTestTables.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

class SynthesisDriver : public EnAzEngineTest {
protected:
  void TearDown() override {
    ShowVariants = false;
    EnAzEngineTest::TearDown();
  }
};

std::vector<std::string> meaningRow(std::string key, std::string id, std::string condition,
                                    std::u16string word, std::string order,
                                    std::string after = {}) {
  return {key, id, condition, az(word), order, "", "", after, "", "", ""};
}

TSoz analysedDriverWord(std::string_view english, std::string_view code, std::int32_t id,
              std::string tags = {}) {
  TSoz w = synthWord(english, code);
  TSoz_SB& r = w.Oxunushlar[0];
  r.KodInf.KodId = id;
  r.Teqler = std::move(tags);
  r.QrfInf.Reg = rKicik;
  return w;
}

// "The boy reads a book." as the analysis hands it over: one clause, one part, the
// verb group over the verb and its object under the clause node.
TCumle_2 driverBoyReadsBook() {
  TCumle_2 s = oneClause({analysedDriverWord("boy", "002000", 101, "mub"),
                          analysedDriverWord("reads", "001000", 202, "xeb"),
                          analysedDriverWord("book", "002000", 303)});
  s.SonIsare = ".";
  TCumle& words = s.BudaqCumleler[0].Hisseler[0].Sozler;
  words[2].Oxunushlar[0].Artikl = 1;
  TBirleshmeler2& rows = s.Birleshmeler.Birleshmeler2;
  for (std::size_t i = 0; i < words.size(); ++i) {
    TBirleshme2 leaf;
    leaf.BashUzv = words[i].Oxunushlar[0].ID;
    rows.push_back(leaf);
    words[i].Indeksler = {static_cast<int>(i)};
  }
  TBirleshme2 verbGroup;
  verbGroup.Nov = 70;
  verbGroup.Uzvler = {1, 2};
  verbGroup.BashUzv = words[1].Oxunushlar[0].ID;
  verbGroup.Bayraq = 1;
  rows.push_back(verbGroup);
  TBirleshme2 clauseNode;
  clauseNode.Nov = 100;
  clauseNode.Uzvler = {0, 3};
  clauseNode.BashUzv = -1;
  clauseNode.Bayraq = 1;
  rows.push_back(clauseNode);
  for (int w : {1, 2}) words[static_cast<std::size_t>(w)].Indeksler.push_back(3);
  for (TSoz& w : words) w.Indeksler.push_back(4);
  s.BudaqCumleler[0].Hisseler[0].Shablon.Eded4 = 4;
  return s;
}

// The meanings of "The boy reads a book.": the boy, "read" without and with an
// object (the accusative on the object), the book.
void boyReadsBookMeanings(EnAzTables& tables) {
  tables.rows(tblAvtSozlukAz, 11,
              {meaningRow("1", "101", "", u"oğlan", "1"),
               meaningRow("2", "202", "vi", u"oxu", "1"),
               meaningRow("3", "202", "vt", u"oxu", "2", "010007"),
               meaningRow("4", "303", "", u"kitab", "1")},
              {1});
}

TEST_F(SynthesisDriver, TheSentenceComesOutInAzerbaijaniOrder) {
  EnAzTables tables;
  boyReadsBookMeanings(tables);
  tables.install();
  TCumle_2 s = driverBoyReadsBook();
  std::string result = "untouched";
  Sintez(s, result);
  EXPECT_EQ(vrn::AzToWide(result), u"oğlan kitab oxu");
  EXPECT_TRUE(logHas("     pol: \"reads\" {vt} \"oxu\""));
}

// A reading whose meanings cannot be fetched (its dictionary set does not exist)
// fails alone: it is logged, gives no word, and the rest of the sentence comes out.
TEST_F(SynthesisDriver, AReadingWhoseMeaningsFailGivesNoWordAndTheRestGoesOn) {
  EnAzTables tables;
  boyReadsBookMeanings(tables);
  tables.install();
  TCumle_2 s = driverBoyReadsBook();
  s.BudaqCumleler[0].Hisseler[0].Sozler[2].Oxunushlar[0].DestIndeksi = 9;
  std::string result = "untouched";
  Sintez(s, result);
  EXPECT_EQ(vrn::AzToWide(result), u"oğlan oxu");
  EXPECT_TRUE(logHas("SƏHV! SozunMenalariniTap(\"book\") {dictionary set 9 does not exist}"));
}

TEST_F(SynthesisDriver, UnconditionedMeaningsShowAsVariants) {
  EnAzTables tables;
  tables.rows(tblAvtSozlukAz, 11,
              {meaningRow("1", "101", "", u"oğlan", "1"),
               meaningRow("2", "202", "", u"oxu", "1"),
               meaningRow("3", "202", "", u"öyrən", "2"),
               meaningRow("4", "303", "", u"kitab", "1")},
              {1});
  tables.install();
  for (bool shown : {true, false}) {
    ShowVariants = shown;
    TCumle_2 s = driverBoyReadsBook();
    std::string result;
    Sintez(s, result);
    EXPECT_EQ(vrn::AzToWide(result), shown ? u"oğlan kitab oxu (öyrən)" : u"oğlan kitab oxu");
  }
}

// With the suffix data set: the verb takes its tense and person, the object its
// accusative when it is definite.
struct SuffixTablesInstalled {
  SuffixTablesInstalled() { installSuffixTables(); }
  ~SuffixTablesInstalled() { clearSuffixTables(); }
};

TEST_F(SynthesisDriver, WordsTakeTheirSuffixes) {
  SuffixTablesInstalled suffixes;
  EnAzTables tables;
  boyReadsBookMeanings(tables);
  tables.rows(tblQrmInfElametleri, 5, {{"fiz", "0", "", "020001", ""}});
  tables.install();
  for (int article : {1, 2}) {
    TCumle_2 s = driverBoyReadsBook();
    s.BudaqCumleler[0].Hisseler[0].Sozler[1].Oxunushlar[0].Teqler = " xeb fiz";
    s.BudaqCumleler[0].Hisseler[0].Sozler[2].Oxunushlar[0].Artikl =
        static_cast<std::uint8_t>(article);
    std::string result;
    Sintez(s, result);
    EXPECT_EQ(vrn::AzToWide(result), article == 1 ? u"oğlan kitab oxuyur" : u"oğlan kitabı oxuyur");
  }
}

}  // namespace
