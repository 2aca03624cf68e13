// "The boy reads a book." through the whole engine: the direction loaded from packed
// tables, the analysis, and the synthesis with meanings and suffixes filled in memory.
#include "enaz/analysis/unEnAzTercume.h"

#include "EnAzBuilders.h"
#include "SuffixTestTables.h"
#include "common/Hooks.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tests/support/TempFolder.h"
#include "tools/vrnpack/Pack.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;
namespace fs = std::filesystem;

namespace {

// The direction's tables packed from the project's manifest and a few source rows,
// loaded by the real loader; everything is put back at the end.
class LoadedDirection {
public:
  explicit LoadedDirection(const std::vector<std::pair<std::string, std::string>>& sources)
      : root_("enaz-synthesis") {
    const fs::path source = root_ / "source";
    fs::create_directories(source);
    const fs::path data = fs::path(VARONEL_SOURCE_DIR) / "data" / "EnAz";
    fs::copy_file(data / "tables.txt", source / "tables.txt");
    fs::copy_file(data / "elametler.txt", source / "elametler.txt");
    for (const auto& [file, text] : sources) std::ofstream(source / file, std::ios::binary) << text;
    fs::create_directories(root_ / "Database" / "EnAz");
    vrnpack::packFolder(source, root_ / "Database" / "EnAz");
    vrn::setProgramFolder(root_.path());
    SetEnAzPaths();
    savedSteps_ = setEnAzEngineSteps({&PrioritetleriYukle, &ElametleriYukle, &ElametleriTemizle});
    loaded_ = LoadEnAzDatabase();
  }
  ~LoadedDirection() {
    clearSuffixTables();
    UnloadEnAzDatabase();
    setEnAzEngineSteps(std::move(savedSteps_));
    vrn::setProgramFolder({});
  }
  LoadedDirection(const LoadedDirection&) = delete;
  LoadedDirection& operator=(const LoadedDirection&) = delete;
  bool loaded() const { return loaded_; }

private:
  testsupport::TempFolder root_;
  EnAzEngineSteps savedSteps_;
  bool loaded_ = false;
};

// One entry and one code row per word (the verb's row tagged with the present
// tense), and the English endings.
const std::vector<std::pair<std::string, std::string>> kDictionary = {
    {"avtsozluk.tsv", "1\tboy\t\t0\n2\tread\t\t0\n3\tbook\t\t0\n"},
    {"avtsozlukkod.tsv", "1\t1\t002000\t\tins\t1\n2\t2\t001000\tfiz\t\t1\n3\t3\t002000\t\t\t1\n"},
    {"shekilchi.tsv",
     "'s\t084\t002000084\tFalse\t2\t\ned\t010\t001000010\tFalse\t1\t\nes\t083\t002000\tTrue\t2\t\n"
     "ing\t086\t001000086\tFalse\t1\t\ns\t083\t002000\tTrue\t2\t\n"},
};

std::vector<std::string> meaningRow(std::string key, std::string id, std::string condition,
                                    const char* word, std::string order, std::string after = {}) {
  return {key, id, condition, az(word), order, "", "", after, "", "", ""};
}

class EndToEnd : public EnAzEngineTest {};

TEST_F(EndToEnd, TheBoyReadsABook) {
  LoadedDirection direction(kDictionary);
  ASSERT_TRUE(direction.loaded());
  // The meanings of the three code rows, the tense of the "fiz" tag, the suffixes.
  vrnpack::fillTable(tblAvtSozlukAz, 11,
                     {meaningRow("1", "1", "", "oğlan", "1"),
                      meaningRow("2", "2", "vi", "oxu", "1"),
                      meaningRow("3", "2", "vt", "oxu", "2", "010007"),
                      meaningRow("4", "3", "", "kitab", "1")},
                     {1});
  vrnpack::fillTable(tblQrmInfElametleri, 5, {{"fiz", "0", "", "020001", ""}});
  installSuffixTables();
  BuildEnAzDictionarySets();
  std::u16string result;
  Tercume(u"The boy reads a book.", result);
  EXPECT_EQ(result, u"Oğlan kitab oxuyur.\r\n");
}

}  // namespace
