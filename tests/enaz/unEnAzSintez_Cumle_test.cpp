// Sentence assembly, word order inside clause parts, clause punctuation and clause
// order, on clauses built by hand.
#include "enaz/synthesis/unEnAzSintez.h"

#include "SintezTestSupport.h"
#include "common/PascalString.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/synthesis/SintezFeatures.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

class Assembly : public EnAzEngineTest {
protected:
  // Clears the feature hook on teardown, so a hook one test sets is not seen by the tests after
  // it.
  void TearDown() override {
    featureTestOverride = {};
    EnAzEngineTest::TearDown();
  }
};

// A clause of words, each with one meaning (the word given in UTF-16).
TBudaqCumle clauseOf(const std::vector<std::u16string>& words, std::string type = "ctneq") {
  // Every word gets code "002000" and a single meaning built from the UTF-16 text, so the
  // assembled sentence reads back as those texts.
  TCumle part;
  for (const auto& w : words) part.push_back(synthWord("w", "002000", {az(w)}));
  TBudaqCumle clause = oneClause(std::move(part)).BudaqCumleler[0];
  clause.Tip = std::move(type);
  // A clause starts at 1 by default; the appositive test sets 0 to show that a clause at the first
  // position is not embedded.
  clause.Eded1 = 1;
  return clause;
}

// Every call starts with an empty set of combinations. The result goes through the final
// corrections before it is widened, so tests compare against what the user would finally see.
std::u16string assemble(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi groups = {}) {
  TBirleshmeler combinations;
  std::string result;
  CumleninSintezi(clauses, groups, combinations, result);
  SonDuzelishler2(result);
  return vrn::AzToWide(result);
}

// A dash standing last in a clause is dropped, and so is a comma the last clause carries. A clause
// made only of a dash keeps it, because nothing else would be left.
TEST_F(Assembly, ClauseTextsAreJoinedAndAFinalCommaOrDashGoes) {
  TBudaqCumleMassivi clauses{clauseOf({u"ev", u"gəlir"}), clauseOf({u"bağ", u"-"})};
  clauses[0].Hisseler[0].Sozler[1].Oxunushlar[0].Durgu = ",";
  EXPECT_EQ(assemble(clauses), u"ev gəlir, bağ");
  TBudaqCumleMassivi withComma{clauseOf({u"ev"})};
  withComma[0].Durgu = ",";
  EXPECT_EQ(assemble(withComma), u"ev");
  TBudaqCumleMassivi dashOnly{clauseOf({u"-"})};
  EXPECT_EQ(assemble(dashOnly), u"-");
}

// Marks set on the first and the last word move out to the clause text, so the clause's period
// ends up inside the quotation marks.
TEST_F(Assembly, QuotationMarksAroundAPartGoAroundTheClauseText) {
  TBudaqCumleMassivi clauses{clauseOf({u"ev", u"gəlir"})};
  clauses[0].Durgu = ".";
  TCumle& words = clauses[0].Hisseler[0].Sozler;
  words[0].Oxunushlar[0].QrfInf.Dirnaq.AchanDirnaq = "\"";
  words[1].Oxunushlar[0].QrfInf.Dirnaq.BaglayanDirnaq = "\"";
  EXPECT_EQ(assemble(clauses), u"\"ev gəlir.\"");
  // A one-word part whose first word has no text: there is no second word to test.
  TBudaqCumleMassivi lone{clauseOf({u"ev"})};
  lone[0].Hisseler[0].Sozler[0].Metn.clear();
  lone[0].Hisseler[0].Sozler[0].Oxunushlar[0].QrfInf.Dirnaq.AchanDirnaq = "\"";
  lone[0].Hisseler[0].Sozler[0].Oxunushlar[0].QrfInf.Dirnaq.BaglayanDirnaq = "\"";
  EXPECT_NO_THROW(DirnaqlariBCyeKechir(lone));
}

// The empty clause and the clause whose only word has no meaning both leave the array. The ";" of
// the empty clause does not appear either.
TEST_F(Assembly, EmptyClausesLeaveNoTrace) {
  TBudaqCumleMassivi clauses{clauseOf({u"ev"}), clauseOf({}), clauseOf({}), clauseOf({u"bağ"})};
  clauses[1].Hisseler[0].Sozler.push_back(synthWord("x", "002000"));  // no meaning
  clauses[2].Durgu = ";";
  EXPECT_EQ(assemble(clauses), u"ev bağ");
  EXPECT_EQ(clauses.size(), 2u);
}

// The appositive clause's Eded5 (500) names the ID of the antecedent's reading. A match puts the
// clause in front of that word with "olan" and removes it from the array. No match (999) leaves it
// after the main clause. Position 0 keeps it out and retypes it "ctneq".
TEST_F(Assembly, AppositiveClausesAreEmbeddedBeforeTheirAntecedent) {
  auto sentence = [] {
    TBudaqCumleMassivi clauses{clauseOf({u"kitab", u"gəlir"}), clauseOf({u"köhnə"}, "ctapp ctmap")};
    clauses[0].Hisseler[0].Sozler[0].Oxunushlar[0].ID = 500;
    clauses[1].Eded5 = 500;
    return clauses;
  };
  TBudaqCumleMassivi embedded = sentence();
  EXPECT_EQ(assemble(embedded), u"köhnə olan kitab gəlir");
  EXPECT_EQ(embedded.size(), 1u);

  TBudaqCumleMassivi noAntecedent = sentence();
  noAntecedent[1].Eded5 = 999;
  EXPECT_EQ(assemble(noAntecedent), u"kitab gəlir köhnə");
  EXPECT_EQ(noAntecedent.size(), 2u);

  TBudaqCumleMassivi firstPositionZero = sentence();
  firstPositionZero[1].Eded1 = 0;
  EXPECT_EQ(assemble(firstPositionZero), u"kitab gəlir köhnə");
  EXPECT_EQ(firstPositionZero[1].Tip, "ctneq");
}

// Two embedded clauses: each deletion meets the clause it was meant for.
TEST_F(Assembly, TwoEmbeddedClausesAreBothRemoved) {
  // The appositives stand at 1 and 3, and removing the first shifts the second to 2. Exactly two
  // clauses remain only if both removals hit their own clause.
  TBudaqCumleMassivi clauses{clauseOf({u"kitab", u"qələm", u"gəlir"}),
                             clauseOf({u"köhnə"}, "ctapp ctmap"), clauseOf({u"ev"}),
                             clauseOf({u"yeni"}, "ctapp ctmap")};
  clauses[0].Hisseler[0].Sozler[0].Oxunushlar[0].ID = 500;
  clauses[0].Hisseler[0].Sozler[1].Oxunushlar[0].ID = 501;
  clauses[1].Eded5 = 500;
  clauses[3].Eded5 = 501;
  EXPECT_EQ(assemble(clauses), u"köhnə olan kitab yeni olan qələm gəlir ev");
  ASSERT_EQ(clauses.size(), 2u);
}

// A parenthetical clause goes between dashes after its antecedent, together with the
// "ctxbh" clause that follows it; the antecedent's clause loses its punctuation.
TEST_F(Assembly, ParentheticalClausesGoBetweenDashes) {
  // The "ctxbh" clause after the parenthetical goes inside the dashes with it. The ";" of clause 0
  // is not in the output.
  TBudaqCumleMassivi clauses{clauseOf({u"kitab", u"gəlir"}), clauseOf({u"deyəsən"}, "cttyn ctmat"),
                             clauseOf({u"yəqin"}, "ctxbh"), clauseOf({u"ev"})};
  clauses[0].Hisseler[0].Sozler[0].Oxunushlar[0].ID = 500;
  clauses[0].Durgu = ";";
  clauses[1].Eded5 = 500;
  EXPECT_EQ(assemble(clauses), u"kitab - deyəsən yəqin - gəlir ev");
  EXPECT_EQ(clauses.size(), 2u);
}

// A, B and C on three sides, a conjunction on the second side only.
THemcinsUzvlerMassivi threeSides(const TCumle& words) {
  // Side s holds the single member s. Only side 1 carries the conjunction "və", which appears
  // before the last member while the other members are split by commas.
  THemcinsUzvler group;
  for (int s = 0; s < 3; ++s) {
    TTeref side;
    side.Uzvler.push_back({s, words[static_cast<std::size_t>(s)]});
    if (s == 1) side.Soz = synthWord("and", "008000", {az(u"və")});
    group.Terefler.push_back(side);
  }
  return {group};
}

// The first three words form group 0 with sides 0 to 2; the verb stays outside the group.
TBudaqCumleMassivi homogeneous() {
  TBudaqCumleMassivi clauses{clauseOf({u"alma", u"armud", u"heyva", u"gəldi"})};
  TCumle& words = clauses[0].Hisseler[0].Sozler;
  for (int s = 0; s < 3; ++s) {
    words[static_cast<std::size_t>(s)].HemcinsQrup = 0;
    words[static_cast<std::size_t>(s)].HemcinsTeref = s;
  }
  return clauses;
}

TEST_F(Assembly, HomogeneousMembersWithCommasAndTheirConjunction) {
  TBudaqCumleMassivi clauses = homogeneous();
  EXPECT_EQ(assemble(clauses, threeSides(clauses[0].Hisseler[0].Sozler)),
            u"alma, armud və heyva gəldi");
}

// What an earlier sentence left in the group builder (for example after an error)
// does not reach the next one.
TEST_F(Assembly, EverySentenceStartsWithAnEmptyGroupBuilder) {
  TBudaqCumleMassivi clauses = homogeneous();
  const TCumle& words = clauses[0].Hisseler[0].Sozler;
  // Leftover state from a previous sentence: a written number, a written text and a part index.
  // The expected output is the same as with clean state.
  State.YazilanNomreler = {words[0].Nomre};
  State.YazilanMetnler = {az(u"alma")};
  State.SonUzvHissesi = 3;
  EXPECT_EQ(assemble(clauses, threeSides(words)), u"alma, armud və heyva gəldi");
}

// ---------------------------------------------------------------------------
// Word order.

struct Tree {
  TBudaqCumleMassivi clauses;
  TBirleshmeler combinations;
  TCumle& words() { return clauses[0].Hisseler[0].Sozler; }
  // A leaf row for every word, in word order.
  explicit Tree(TCumle words) : clauses{oneClause(std::move(words)).BudaqCumleler[0]} {
    for (std::size_t i = 0; i < this->words().size(); ++i) {
      TBirleshme2 leaf;
      leaf.BashUzv = this->words()[i].Oxunushlar[0].ID;
      this->words()[i].Indeksler.push_back(static_cast<int>(i));
      combinations.Birleshmeler2.push_back(leaf);
    }
  }
  // A phrase over `children`, headed by word `head`; returns its row.
  int phrase(int kind, std::vector<int> children, int head, int flag = 1) {
    TBirleshme2 row;
    row.Nov = kind;
    row.Uzvler = children;
    row.BashUzv = words()[static_cast<std::size_t>(head)].Oxunushlar[0].ID;
    row.Bayraq = flag;
    const int number = static_cast<int>(combinations.Birleshmeler2.size());
    combinations.Birleshmeler2.push_back(row);
    for (TSoz& w : words())
      for (int child : children)
        if (vrn::VariantIndex(w.Indeksler, child) >= 0) {
          w.Indeksler.push_back(number);
          break;
        }
    // The last phrase built is recorded as the root.
    clauses[0].Hisseler[0].Shablon.Eded4 = number;
    return number;
  }
  std::string order() {
    SozSirasiniQur(clauses, combinations);
    return textOf(words());
  }
};

TCumle wordsOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  TCumle words;
  for (const auto& [text, code] : entries) words.push_back(synthWord(text, code));
  return words;
}

// Flag 1 reverses the children and flag 0 keeps them. In the second tree "B C" stays in order and
// is then placed before A. A clause node (100) keeps its subject first while its flagged child
// phrase is reversed to "C B".
TEST_F(Assembly, PhrasesReverseTheirChildrenBottomUp) {
  Tree reversed(wordsOf({{"A", "002"}, {"B", "002"}, {"C", "002"}}));
  reversed.phrase(50, {0, 1, 2}, 2);
  EXPECT_EQ(reversed.order(), "C B A");

  Tree twoWordChild(wordsOf({{"A", "002"}, {"B", "002"}, {"C", "002"}}));
  const int bc = twoWordChild.phrase(50, {1, 2}, 2, 0);
  twoWordChild.phrase(50, {0, bc}, 0);
  EXPECT_EQ(twoWordChild.order(), "B C A");

  Tree flagClear(wordsOf({{"A", "002"}, {"B", "002"}}));
  flagClear.phrase(50, {0, 1}, 0, 0);
  EXPECT_EQ(flagClear.order(), "A B");

  Tree clauseNode(wordsOf({{"A", "002"}, {"B", "007"}, {"C", "002"}}));
  const int pp = clauseNode.phrase(60, {1, 2}, 1);
  clauseNode.phrase(100, {0, pp}, 0);
  EXPECT_EQ(clauseNode.order(), "A C B");
}

// With plain, the object goes before the verb. With "f2t", both objects go before the verb in
// their order. With "ftb", the particle comes first, then the object, then the verb.
TEST_F(Assembly, VerbPhrasesOrderObjectsAndParticles) {
  Tree plain(wordsOf({{"reads", "001000"}, {"book", "002000"}}));
  plain.phrase(70, {0, 1}, 0);
  EXPECT_EQ(plain.order(), "book reads");

  Tree twoObjects(wordsOf({{"give", "001000"}, {"him", "003000"}, {"book", "002000"}}));
  twoObjects.words()[0].Oxunushlar[0].Teqler = "f2t";
  twoObjects.phrase(70, {0, 1, 2}, 0);
  EXPECT_EQ(twoObjects.order(), "him book give");

  Tree particle(wordsOf({{"pick", "001000"}, {"up", "005000"}, {"book", "002000"}}));
  particle.words()[0].Oxunushlar[0].Teqler = "ftb";
  particle.phrase(70, {0, 1, 2}, 0);
  EXPECT_EQ(particle.order(), "up book pick");

  // A verb group whose head is no verb keeps its words, all of them, in their order.
  Tree notAVerb(wordsOf({{"fast", "004000"}, {"car", "002000"}, {"here", "005000"}}));
  notAVerb.phrase(70, {0, 1, 2}, 0);
  EXPECT_EQ(notAVerb.order(), "fast car here");
}

// ---------------------------------------------------------------------------
// Clause punctuation and clause order.

// Features by id: 10 holds everywhere, 20 nowhere, 30 where word 0 is "that".
bool testFeature(int id, const TBudaqCumleMassivi& clauses, int c, int p, int w) {
  // Features 10 and 30 are the only ones that hold anywhere; 30 tests only word 0 of the part.
  if (id == 10) return true;
  if (id != 30 || w != 0) return false;
  const TCumle& words = clauses[static_cast<std::size_t>(c)].Hisseler[static_cast<std::size_t>(p)].Sozler;
  return !words.empty() && words.front().Metn == "that";
}

std::vector<std::string> punctuationRow(std::string number, std::string main, std::string left,
                                        std::string right, std::string mark) {
  // The sixth field of each row is left empty.
  return {std::move(number), std::move(main), std::move(left), std::move(right), std::move(mark), ""};
}

// Clause 0 takes "S" from row 4 rather than "T" from row 5, since row 4 comes first. Clause 2
// keeps the "?" it already had. Every part ends with one word, so the head word put in front for
// the tests is removed again.
TEST_F(Assembly, ThePunctuationTableFirstFittingRowDecides) {
  featureTestOverride.inClause = testFeature;
  EnAzTables tables;
  tables.rows(tblDurgununSintezi, 6,
              {punctuationRow("1", "", "", "", ";"), punctuationRow("2", "", "-1", "", "L"),
               punctuationRow("3", "", "-2", "", "F"), punctuationRow("4", "10", "-2", "", "S"),
               punctuationRow("5", "30", "", "", "T"), punctuationRow("6", "10", "", "", "M")});
  tables.install();
  TBudaqCumleMassivi clauses{clauseOf({u"a"}), clauseOf({u"b"}), clauseOf({u"c"}),
                             clauseOf({u"d"})};
  clauses[2].Sozler = {synthWord("and", "008000")};
  clauses[2].Durgu = "?";
  clauses[0].BashSoz = synthWord("that", "008000");
  TBirleshmeler combinations;
  DurgularinSintezi(clauses, combinations);
  EXPECT_EQ(clauses[0].Durgu, "S");
  EXPECT_EQ(clauses[1].Durgu, "L");
  EXPECT_EQ(clauses[2].Durgu, "?");
  EXPECT_EQ(clauses[3].Durgu, "L");
  for (const TBudaqCumle& clause : clauses) EXPECT_EQ(clause.Hisseler[0].Sozler.size(), 1u);
  EXPECT_TRUE(logHas(" DURGULARIN SINTEZI "));
  EXPECT_TRUE(logHas("  Durğu       : S"));
  // The head word stands in front while the rows are tested: row 5 sees "that".
  TBudaqCumleMassivi single{clauseOf({u"a"})};
  single[0].BashSoz = synthWord("that", "008000");
  EnAzTables only;
  only.rows(tblDurgununSintezi, 6, {punctuationRow("1", "30", "", "", "T")});
  only.install();
  DurgularinSintezi(single, combinations);
  EXPECT_EQ(single[0].Durgu, "T");
  EXPECT_EQ(single[0].Hisseler[0].Sozler.size(), 1u);
}

// A field that is no number ends that clause with its line; the head words leave.
TEST_F(Assembly, APunctuationRowWithABadFieldLeavesNoHeadWordBehind) {
  EnAzTables tables;
  // The "x" in the feature field is no number. The error is logged, and each part still ends with
  // its one word.
  tables.rows(tblDurgununSintezi, 6, {punctuationRow("1", "x", "", "", ";")});
  tables.install();
  TBudaqCumleMassivi clauses{clauseOf({u"a"}), clauseOf({u"b"})};
  TBirleshmeler combinations;
  DurgularinSintezi(clauses, combinations);
  EXPECT_TRUE(logHas("Səhv! (Durguların sintezi)"));
  for (const TBudaqCumle& clause : clauses) EXPECT_EQ(clause.Hisseler[0].Sozler.size(), 1u);
}

// Collects the first letter of every reading's first meaning, across all clauses and parts, so the
// order of clauses can be read as a short string.
std::string clauseOrder(const TBudaqCumleMassivi& clauses) {
  std::string out;
  for (const TBudaqCumle& c : clauses)
    for (const THCumle& p : c.Hisseler)
      for (const TSoz& w : p.Sozler)
        for (const TSoz_SB& r : w.Oxunushlar) out += vrn::AzToWide(r.Menalar[0].AzSoz)[0];
  return out;
}

TEST_F(Assembly, ClauseMoves) {
  TBudaqCumleMassivi clauses{clauseOf({u"a"}), clauseOf({u"b"}, "ctxbh"), clauseOf({u"c"})};
  // Clause 2 moves in front of the "ctneq" clause two places before it: "abc" becomes "cab".
  BCniCtneqOnuneKechir(clauses, 2);
  EXPECT_EQ(clauseOrder(clauses), "cab");
  BCniCtneqOnuneKechir(clauses, 1);  // no "ctneq" clause two places before
  EXPECT_EQ(clauseOrder(clauses), "cab");
  TBudaqCumleMassivi xbh{clauseOf({u"a"}), clauseOf({u"b"}), clauseOf({u"c"}, "ctxbh"),
                         clauseOf({u"d"})};
  // "b" moves to after the "ctxbh" clause that follows it: "abcd" becomes "acbd".
  BCniCtxbhlerdenSonraKechir(xbh, 2);
  EXPECT_EQ(clauseOrder(xbh), "acbd");
  TBudaqCumleMassivi near{clauseOf({u"a"}), clauseOf({u"b"}, "ctxbh"), clauseOf({u"c"}, "x")};
  // The "ctxbh" clause between them is skipped, so "c" lands in front of the nearest "ctneq"
  // clause, "a".
  BCniYaxinCtneqOnuneKechir(near, 2);
  EXPECT_EQ(clauseOrder(near), "cab");
}

TEST_F(Assembly, TheClauseOrderTable) {
  featureTestOverride.inClause = testFeature;
  auto orderRow = [](std::string number, std::string left, std::string action) {
    return std::vector<std::string>{std::move(number), "10", std::move(left), "", std::move(action)};
  };
  {
    // A row that fits at the first place does nothing there; at the second it swaps.
    EnAzTables tables;
    tables.rows(tblSadeCumleYeri, 5, {orderRow("1", "", "0")});
    tables.install();
    TBudaqCumleMassivi clauses{clauseOf({u"a"}), clauseOf({u"b"})};
    TBirleshmeler combinations;
    MurekkebCumledeCumleSirasi(clauses, combinations);
    EXPECT_EQ(clauseOrder(clauses), "ba");
  }
  {
    // Appositive clauses are neither moved nor neighbours.
    EnAzTables tables;
    tables.rows(tblSadeCumleYeri, 5, {orderRow("1", "-1", "0")});
    tables.install();
    TBudaqCumleMassivi clauses{clauseOf({u"a"}), clauseOf({u"b"}, "ctapp")};
    TBirleshmeler combinations;
    MurekkebCumledeCumleSirasi(clauses, combinations);
    EXPECT_EQ(clauseOrder(clauses), "ab");
  }
  {
    // A merge puts the clause's words into the clause before, after its subject.
    EnAzTables tables;
    tables.rows(tblSadeCumleYeri, 5, {orderRow("1", "-1", "1")});
    tables.install();
    TBudaqCumleMassivi clauses{clauseOf({u"a", u"b"}), clauseOf({u"c"}), clauseOf({u"d"})};
    TBirleshmeler combinations;
    // "c" goes into "a b" after its subject, giving "a c b". "d" then merges into that clause the
    // same way, giving "a d c b".
    MurekkebCumledeCumleSirasi(clauses, combinations);
    ASSERT_EQ(clauses.size(), 1u);
    EXPECT_EQ(clauseOrder(clauses), "adcb");
  }
}

TEST_F(Assembly, WordsGoIntoATargetPartAlwaysWithinIt) {
  TBudaqCumle target = clauseOf({});
  TBudaqCumle source = clauseOf({u"a", u"b"});
  // Index 1 lies past the end of the empty part, yet both words go in.
  BCniBCyeYerleshdir(target, source.Hisseler, 1);  // index 1 of an empty part
  EXPECT_EQ(target.Hisseler[0].Sozler.size(), 2u);
  TBudaqCumle noPredicate = clauseOf({});
  noPredicate.Hisseler[0].Shablon.XeberYeri = -1;
  // With no predicate position, -2 becomes index -1, and the words still land in the part.
  BCniBCyeYerleshdir(noPredicate, source.Hisseler, -2);  // index -1
  EXPECT_EQ(noPredicate.Hisseler[0].Sozler.size(), 2u);
  TBudaqCumle twoParts = clauseOf({u"x"});
  twoParts.Hisseler.push_back(twoParts.Hisseler[0]);
  // Each of the two parts gets "a b" in front of its own "x".
  BCniBCyeYerleshdir(twoParts, source.Hisseler, 0);
  EXPECT_EQ(clauseOrder({twoParts}), "abxabx");
}

}  // namespace
