// "The boy reads a book." through the whole engine: the direction loaded from packed
// tables, the analysis, and the synthesis with meanings and suffixes filled in memory.
#include "enaz/analysis/unEnAzTercume.h"

#include "EnAzBuilders.h"
#include "SuffixTestTables.h"
#include "common/Hooks.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tools/vrnpack/Pack.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

// One entry and one code row per word (the verb's row tagged with the present
// tense), and the English endings.
const std::vector<std::pair<std::string, std::string>> kDictionary = {
    {"avtsozluk.tsv", "1\tboy\t\t0\n2\tread\t\t0\n3\tbook\t\t0\n"},
    {"avtsozlukkod.tsv", "1\t1\t002000\t\tins\t1\n2\t2\t001000\tfiz\t\t1\n3\t3\t002000\t\t\t1\n"},
    {"shekilchi.tsv",
     "'s\t084\t002000084\tFalse\t2\t\ned\t010\t001000010\tFalse\t1\t\nes\t083\t002000\tTrue\t2\t\n"
     "ing\t086\t001000086\tFalse\t1\t\ns\t083\t002000\tTrue\t2\t\n"},
};

std::vector<std::string> endToEndMeaningRow(std::string key, std::string id, std::string condition,
                                    const char* word, std::string order, std::string after = {}) {
  return {key, id, condition, az(word), order, "", "", after, "", "", ""};
}

class EndToEnd : public EnAzEngineTest {
protected:
  void TearDown() override {
    clearSuffixTables();
    EnAzEngineTest::TearDown();
  }
};

TEST_F(EndToEnd, TheBoyReadsABook) {
  PackedDirection direction(kDictionary);
  ASSERT_TRUE(LoadEnAzDatabase());
  // The meanings of the three code rows, the tense of the "fiz" tag, the suffixes.
  vrnpack::fillTable(tblAvtSozlukAz, 11,
                     {endToEndMeaningRow("1", "1", "", "oğlan", "1"),
                      endToEndMeaningRow("2", "2", "vi", "oxu", "1"),
                      endToEndMeaningRow("3", "2", "vt", "oxu", "2", "010007"),
                      endToEndMeaningRow("4", "3", "", "kitab", "1")},
                     {1});
  vrnpack::fillTable(tblQrmInfElametleri, 5, {{"fiz", "0", "", "020001", ""}});
  installSuffixTables();
  BuildEnAzDictionarySets();
  std::u16string result;
  Tercume(u"The boy reads a book.", result);
  EXPECT_EQ(result, u"Oğlan kitab oxuyur.\r\n");
}

}  // namespace
