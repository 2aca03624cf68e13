// The English synthesis loses no word of its clause: a predicate in -mış or -an that
// ends its segment is the word the others of its class join, never itself joined away.
#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnProseduralar.h"

#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

class SynthesisFidelity : public AzEnEngineTest {
protected:
  void SetUp() override {
    AzEnEngineTest::SetUp();
    tables_.rows(vrn::tblAzEnXeber, 2, {{"001061", "F"}, {"001022", "F"}, {"001016041", "F"}}).install();
    State.SentenceEnd = ".";
  }
  std::string synthesised() {
    std::u16string result = u"(none)";
    RunSynthesiseEnClause(result);
    return utf8(result);
  }
  AzEnTables tables_;
};

TEST_F(SynthesisFidelity, AClauseFinalPredicateOfTheJoiningClassesStays) {
  constexpr const char* kPlain = "0000000000";
  // No bare noun or pronoun in the segment: the predicate is still its last word.
  setClause({{"evə", "002003", "home", "", kPlain}, {"gəlmiş", "001061", "mub has come", "", kPlain}});
  std::string english = synthesised();
  EXPECT_NE(english.find("has come"), std::string::npos) << english;
  EXPECT_NE(english.find("home"), std::string::npos) << english;
  // A word of the class before the last one still joins it.
  setClause({{"oxuyan", "001022", "reading", "", kPlain}, {"evə", "002003", "home", "", kPlain},
             {"gəlmiş", "001061", "mub has come", "", kPlain}});
  english = synthesised();
  EXPECT_NE(english.find("has come"), std::string::npos) << english;
  EXPECT_NE(english.find("reading"), std::string::npos) << english;
}

// A subject pronoun with the bracket the user wrote after it stays the subject, once,
// its bracket beside it.
TEST_F(SynthesisFidelity, APronounWithABracketIsTheSubjectOnce) {
  constexpr const char* kPlain = "0000000000";
  setClause({{"mən", "003", "I ^{teacher}^", "", kPlain}, {"gəldim", "001016041", "I mub came", "", kPlain}});
  EXPECT_EQ(synthesised(), "I (teacher) came");
}

// The English of the clause particles the combination rules took out is placed: it
// opens the clause, and is used once.
TEST_F(SynthesisFidelity, TheTakenOutParticleOpensTheClause) {
  constexpr const char* kPlain = "0000000000";
  setClause({{"mən", "003", "I", "", kPlain}, {"gəldim", "001016041", "I mub came", "", kPlain}});
  State.ClauseParticleEn = u"however ";
  EXPECT_EQ(synthesised(), "however I came");
  EXPECT_TRUE(State.ClauseParticleEn.empty());
  setClause({{"mən", "003", "I", "", kPlain}, {"gəldim", "001016041", "I mub came", "", kPlain}});
  EXPECT_EQ(synthesised(), "I came");
}

}  // namespace
}  // namespace azen::testing
