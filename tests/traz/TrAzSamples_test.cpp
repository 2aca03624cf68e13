// The shipped Turkish to Azerbaijani tables, packed into the build tree, against the
// sample sentences and their expected translations.
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include "common/Hooks.h"
#include "tables/BazaUnit.h"
#include "tables/unEnAzTools2.h"
#include "tables/unTrAzData.h"

#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <set>

using namespace traz;
using traztest::u8;
using traztest::w;

namespace {

using testsupport::Sample;

// Both the count check and the parameterised suite take their rows from traz/samples.tsv.
std::vector<Sample> readSamples() { return testsupport::readSamples("traz/samples.tsv"); }

class TrAzSamples : public traztest::ShippedTrAzTables {};

class TrAzSample : public TrAzSamples, public ::testing::WithParamInterface<Sample> {};

std::string sampleName(const ::testing::TestParamInfo<Sample>& info) {
  // The index is zero-based, so instance names run from sample1 in the order readSamples returns
  // the rows.
  return "sample" + std::to_string(info.index + 1);
}

}  // namespace

TEST(TrAzSampleList, HoldsTheTwentySentences) {
  const auto samples = readSamples();
  // If the file gains or loses rows, the suite would otherwise run a different number of cases
  // without any failure.
  ASSERT_EQ(samples.size(), 20u);
}

TEST_P(TrAzSample, Translates) {
  const Sample& sample = GetParam();
  SCOPED_TRACE(sample.source);
  traztest::FakeHost host;
  TranslateTrAzText(w(sample.source));
  // A sample must come back as a single piece. Its words list holds the words the tables lack, so
  // it must stay empty.
  ASSERT_EQ(host.deliveries.size(), 1u);
  EXPECT_TRUE(host.deliveries[0].words.empty()) << "every word of a sample is in the tables";
  EXPECT_EQ(u8(host.translation()), sample.expected);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrAzSample, ::testing::ValuesIn(readSamples()), sampleName);

TEST_F(TrAzSamples, TheTablesAreWellFormed) {
  // Kept so that the loop can tell the main table from tblTrAzSB; only plain keys of the main
  // table are counted.
  const vrn::TCommonTable& al = vrn::tblTrAzAl;
  std::set<std::string> keys;
  for (const vrn::TCommonTable* table : {&vrn::tblTrAzAl, &vrn::tblTrAzSB}) {
    for (int r = 0; r < table->RecordCount; ++r) {
      const std::string key = table->Cell(0, r);
      SCOPED_TRACE(vrn::azToUtf8(key));
      EXPECT_EQ(key, vrn::LowerCaseAz(key));
      const std::string code = table->Cell(2, r);
      // The code must be exactly three characters, so the string comparison acts as the numeric
      // range 001 to 009.
      EXPECT_TRUE(code.size() == 3 && code >= "001" && code <= "009") << code;
      EXPECT_FALSE(table->Cell(1, r).empty());
      // A continuation row follows its own key or another of its continuation rows.
      const std::string base = TrAzKeyBeforeHash(key);
      // A non-empty base marks a continuation key such as "ler#2", whose base is "ler".
      if (!base.empty()) {
        // A continuation row at index 0 would have no row before it; the assertion stops before
        // Cell(0, -1) is read.
        ASSERT_GT(r, 0);
        const std::string previous = table->Cell(0, r - 1);
        EXPECT_TRUE(previous == base || TrAzKeyBeforeHash(previous) == base);
      }
      // The set drops duplicate keys, so the count below is of distinct stems.
      if (table == &al && base.empty()) keys.insert(key);
    }
  }
  EXPECT_GE(keys.size(), 300u) << "stems of everyday vocabulary";
  const vrn::TCommonTable& shek = vrn::tblTrAzShek;
  for (int r = 0; r < shek.RecordCount; ++r) {
    SCOPED_TRACE(vrn::azToUtf8(shek.Cell(0, r)));
    EXPECT_FALSE(shek.Cell(1, r).empty());
    EXPECT_FALSE(shek.Cell(2, r).empty());
    // Cells 3 and 4 are either both filled or both empty: a suffix has two harmony forms or four.
    EXPECT_EQ(shek.Cell(3, r).empty(), shek.Cell(4, r).empty()) << "two or four forms";
  }
}

// Sentences whose translation needs the rules across words and the suffix rows of the
// shipped tables together.
TEST_F(TrAzSamples, RulesAcrossWordsWithTheShippedTables) {
  struct Case {
    const char* source;
    const char* expected;
  };
  const Case cases[] = {
      {"Dolayısıyla gelmedi.", "Buna görə gəlmədi."},
      {"Yağmur dolayısıyla gelmedi.", "Yağış səbəbindən gəlmədi."},
      {"O gelmiş bulunmaktadır.", "O gəlmişdir."},
      {"1990 yılının ilk günü geldi.", "1990-cı ilin ilk günü gəldi."},
      {"Bu kitabı okudun mu?", "Bu kitabı oxudunmu?"},
      {"Bunu yapabilir misin?", "Bunu edə bilərsənmi?"},
      {"Özür dilerim, seni anlamıyorum.", "Üzr istəyərəm, səni anlamıram."},
      {"Ben de geldim ama o gelmedi mi?", "Mən də gəldim amma o gəlmədimi?"},
      {"Eminim.", "Əminəm."},
      {"Onun gitmesi lazım.", "Onun getməsi lazım."},
  };
  for (const Case& c : cases) {
    // A fresh host for each case, so each translation compares only its own sentence.
    traztest::FakeHost host;
    TranslateTrAzText(w(c.source));
    EXPECT_EQ(u8(host.translation()), c.expected) << c.source;
  }
}
