// The suffixes by which a conjunction is rendered on the words of its clause: the
// subject, the first word and the predicate each take the first code of their list.
#include "enaz/analysis/unEnAzSintaksis.h"

#include "SuffixTestSupport.h"
#include "common/AzLetters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace enaz::testing {
namespace {

class ConjunctionSuffixes : public SuffixTest {};

std::vector<std::string> codesOfReading(const TSoz& w, std::size_t r = 0) {
  std::vector<std::string> out;
  for (const TShekilchi& s : w.Oxunushlar.at(r).Menalar.at(0).Shekilchiler) out.push_back(s.Kod);
  return out;
}

// "... that the boy reads": subject at 0, predicate at 1; the conjunction's meaning
// asks for a genitive on the subject, a plural before and a dative on the predicate.
TBudaqCumle clauseWithConjunction(std::int32_t conjunctionNomre) {
  TBudaqCumle c;
  TSoz boy = wordOf("002000", az("oğlan"), 1);
  boy.Nomre = 1;
  TSoz reads = wordOf("002000", az("oxu"), 2);
  reads.Nomre = 2;
  c.Sozler = {boy, reads};
  THCumle part;
  part.Sozler = c.Sozler;
  c.Hisseler.push_back(part);
  TSoz conj = wordOf("008000", "ki", 10);
  conj.Nomre = conjunctionNomre;
  SuffixLists& lists = conj.Oxunushlar[0].Menalar[0].Shekler;
  lists.Oz = {{sc::kGenitive, ""}, {sc::kAblative, ""}};
  lists.Evvel = {{sc::kPlural, ""}};
  lists.Sonra = {{sc::kDative, ""}};
  c.BashSoz = conj;
  return c;
}

TEST_F(ConjunctionSuffixes, OwnConjunctionGivesAllThreeLists) {
  TBudaqCumle c = clauseWithConjunction(10);
  TBirleshmeler none;
  BaglayicilarinSintezi(c, "ctneq", none, "x", 1, 0, c.BashSoz);
  const TCumle& part = c.Hisseler[0].Sozler;
  std::vector<std::string> subject = codesOfReading(part[0]);
  std::sort(subject.begin(), subject.end());
  // Only the first code of each list: the genitive, not the ablative.
  EXPECT_EQ(subject, (std::vector<std::string>{sc::kGenitive, sc::kPlural}));
  EXPECT_EQ(codesOfReading(part[1]), (std::vector<std::string>{sc::kDative}));
}

TEST_F(ConjunctionSuffixes, BorrowedConjunctionLeavesTheFirstWord) {
  TBudaqCumle c = clauseWithConjunction(10);
  TSoz earlier = c.BashSoz;
  earlier.Nomre = 99;  // the head word of an earlier clause
  TBirleshmeler none;
  BaglayicilarinSintezi(c, "ctxbh", none, "x", 1, 0, earlier);
  EXPECT_EQ(codesOfReading(c.Hisseler[0].Sozler[0]), (std::vector<std::string>{sc::kGenitive}));
}

TEST_F(ConjunctionSuffixes, PlaceholderHeadGivesNothing) {
  TBudaqCumle c = clauseWithConjunction(10);
  TSoz placeholder;
  placeholder.Oxunushlar.push_back(TSoz_SB{});
  placeholder.Oxunushlar[0].Teqler = "bbg";
  TBirleshmeler none;
  BaglayicilarinSintezi(c, "ctneq", none, "x", 1, 0, placeholder);
  for (const TSoz& w : c.Hisseler[0].Sozler) EXPECT_TRUE(codesOfReading(w).empty());
}

}  // namespace
}  // namespace enaz::testing
