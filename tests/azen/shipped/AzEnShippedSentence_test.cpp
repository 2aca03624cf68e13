// The first sentence of the direction over the tables packed from data/AzEn: its words
// are read with their codes, it stays one clause, and that clause is what the clause
// analysis is handed. (Its English waits for the clause stages.)
#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedAzEn = ShippedAzEnTest;

TEST_F(ShippedAzEn, OglanKitabOxuyurIsOneClauseOfKnownWords) {
  std::vector<std::string> clauses;
  FragmentStages stages;
  stages.analyse = [&clauses](const std::u16string& clause) { clauses.push_back(viewUtf8(clause)); };
  const FragmentStages saved = replaceFragmentStages(stages);
  CallbackCapture capture;
  std::u16string result;
  TranslateAzEn(u"Oğlan kitab oxuyur.", result);
  replaceFragmentStages(saved);

  EXPECT_EQ(clauses, std::vector<std::string>{"Oğlan kitab oxuyur "});
  ASSERT_EQ(SentenceWordCount, 3);
  EXPECT_EQ((std::vector<std::string>{SentenceCodes[1], SentenceCodes[2], SentenceCodes[3]}),
            (std::vector<std::string>{"002", "002", "001011"}));
  EXPECT_EQ(capture.maxima, std::vector<int>{19});
  EXPECT_EQ(capture.steps, std::vector<int>{20});
  ASSERT_EQ(capture.deliveries.size(), 1u);
  EXPECT_EQ(capture.deliveries[0].sourceStart, 0);
  EXPECT_EQ(capture.deliveries[0].sourceEnd, 19);
  // Every word is in the dictionary.
  TSoz verb;
  AnalyseWord(form("oxuyur"), verb);
  EXPECT_EQ(utf8(verb.english), "read*");
  EXPECT_EQ(verb.past, "read");
}

}  // namespace
}  // namespace azen::testing
