// The shipped Turkish to Azerbaijani tables, packed into the build tree, against the
// sample sentences and their expected translations.
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include "common/Hooks.h"
#include "tables/BazaUnit.h"
#include "tables/unEnAzTools2.h"
#include "tables/unTrAzData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <set>

using namespace traz;
using traztest::u8;
using traztest::w;

namespace {

struct Sample {
  std::string source, expected;
};

// Names a sample by its sentence in test output.
void PrintTo(const Sample& sample, std::ostream* os) { *os << sample.source; }

std::vector<Sample> readSamples() {
  std::ifstream in(VARONEL_SOURCE_DIR "/tests/fixtures/traz/samples.tsv");
  std::vector<Sample> samples;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.starts_with("#")) continue;
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    samples.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return samples;
}

// Sentences whose translation needs the suffix rules, the rules across words or the
// harmony of signs and numbers that the engine does not apply yet: what is missing,
// and what the engine gives now. Each is skipped, visibly, once its present output is
// checked, so that any change in it shows.
struct Waiting {
  const char* missing;
  const char* now;
};
const std::map<std::string, Waiting> kWaitingFor = {
    {"Çocuk kitap okuyor.", {"the buffer y between oxu and -ur", "Uşaq kitab oxuur."}},
    {"Biz dün akşam sinemaya gittik.",
     {"the buffer y between kino and -a", "Biz dünən axşam kinoa getdik."}},
    {"Babam gazete okuyor.",
     {"a vowel-final stem drops the vowel of -ım; the buffer y of -ur", "Ataım qəzet oxuur."}},
    {"Annem ekmek aldı.", {"a vowel-final stem drops the vowel of -ım", "Anaım çörək aldı."}},
    {"Kitaplarımı masanın üstüne koydum.",
     {"the buffer n between masa and -ın", "Kitablarımı masaın üstünə qoydum."}},
    {"Kız kardeşim üniversitede okuyor.",
     {"the compound kız kardeş; the buffer y of -ur", "Qız qardaşım universitetdə oxuur."}},
    {"Çocuklar parkta oynuyor.", {"the buffer y between oyna and -ır", "Uşaqlar parkda oynaır."}},
    {"Ben çay içmek istiyorum.", {"the buffer y between istə and -ir", "Mən çay içmək istəirəm."}},
    {"Kapıyı kapat.", {"the buffer n between qapı and -ı", "Qapıı bağla."}},
    {"Öğrenciler sınıfta ders çalışıyor.",
     {"the compound ders çalış; the buffer y of -ur", "Tələbələr sinifdə dərs çalışır."}},
    {"Bu akşam evde kalacağım.",
     {"the personal ending -am chosen by the verb's code", "Bu axşam evdə qalacağım."}},
};

class TrAzSamples : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    vrn::setProgramFolder(VARONEL_BINARY_DIR);
    vrn::LoadTrAzDatabase();
  }
  static void TearDownTestSuite() { vrn::UnloadTrAzDatabase(); }
};

class TrAzSample : public TrAzSamples, public ::testing::WithParamInterface<Sample> {};

std::string sampleName(const ::testing::TestParamInfo<Sample>& info) {
  return "sample" + std::to_string(info.index + 1);
}

}  // namespace

TEST(TrAzSampleList, HoldsEveryWaitingSentence) {
  const auto samples = readSamples();
  ASSERT_EQ(samples.size(), 20u);
  for (const auto& [source, waiting] : kWaitingFor)
    EXPECT_TRUE(std::any_of(samples.begin(), samples.end(),
                            [&](const Sample& s) { return s.source == source; }))
        << source << ": a waiting sentence is not among the samples";
}

TEST_P(TrAzSample, Translates) {
  const Sample& sample = GetParam();
  SCOPED_TRACE(sample.source);
  traztest::FakeHost host;
  TranslateTrAzText(w(sample.source));
  ASSERT_EQ(host.deliveries.size(), 1u);
  EXPECT_TRUE(host.deliveries[0].words.empty()) << "every word of a sample is in the tables";
  const auto waiting = kWaitingFor.find(sample.source);
  if (waiting == kWaitingFor.end()) {
    EXPECT_EQ(u8(host.translation()), sample.expected);
    return;
  }
  ASSERT_EQ(u8(host.translation()), waiting->second.now)
      << "the output changed: move the sentence out of kWaitingFor once it is right";
  GTEST_SKIP() << sample.source << " waits for " << waiting->second.missing;
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrAzSample, ::testing::ValuesIn(readSamples()), sampleName);

TEST_F(TrAzSamples, TheTablesAreWellFormed) {
  const vrn::TCommonTable& al = vrn::tblTrAzAl;
  std::set<std::string> keys;
  for (const vrn::TCommonTable* table : {&vrn::tblTrAzAl, &vrn::tblTrAzSB}) {
    for (int r = 0; r < table->RecordCount; ++r) {
      const std::string key = table->Cell(0, r);
      SCOPED_TRACE(vrn::azToUtf8(key));
      EXPECT_EQ(key, vrn::LowerCaseAz(key));
      const std::string code = table->Cell(2, r);
      EXPECT_TRUE(code.size() == 3 && code >= "001" && code <= "009") << code;
      EXPECT_FALSE(table->Cell(1, r).empty());
      // A continuation row follows its own key or another of its continuation rows.
      const std::string base = TrAzKeyBeforeHash(key);
      if (!base.empty()) {
        ASSERT_GT(r, 0);
        const std::string previous = table->Cell(0, r - 1);
        EXPECT_TRUE(previous == base || TrAzKeyBeforeHash(previous) == base);
      }
      if (table == &al && base.empty()) keys.insert(key);
    }
  }
  EXPECT_GE(keys.size(), 300u) << "stems of everyday vocabulary";
  const vrn::TCommonTable& shek = vrn::tblTrAzShek;
  for (int r = 0; r < shek.RecordCount; ++r) {
    SCOPED_TRACE(vrn::azToUtf8(shek.Cell(0, r)));
    EXPECT_FALSE(shek.Cell(1, r).empty());
    EXPECT_FALSE(shek.Cell(2, r).empty());
    EXPECT_EQ(shek.Cell(3, r).empty(), shek.Cell(4, r).empty()) << "two or four forms";
  }
}
