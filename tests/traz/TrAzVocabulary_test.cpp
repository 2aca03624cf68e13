// The shipped dictionary against the most frequent Turkish word forms: nearly all of
// them must translate, the most frequent ones almost without exception.
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include "common/Hooks.h"
#include "tables/unTrAzData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace traz;
using traztest::u8;
using traztest::w;

namespace {

// Reads the fixture one form per line, skipping empty lines and lines that start with "#"; if the
// file cannot be opened the list is empty and the size check below fails.
std::vector<std::string> frequentWords() {
  std::ifstream in(VARONEL_SOURCE_DIR "/tests/fixtures/traz/frequent-words.txt");
  std::vector<std::string> words;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && !line.starts_with("#")) words.push_back(line);
  return words;
}

}  // namespace

TEST(TrAzVocabulary, NineteenInTwentyOfTheMostFrequentWordFormsTranslate) {
  vrn::setProgramFolder(VARONEL_BINARY_DIR);
  vrn::LoadTrAzDatabase();
  const auto words = frequentWords();
  ASSERT_EQ(words.size(), 10000u);
  std::vector<std::string> unknown;
  std::size_t unknownInFirst3000 = 0;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    traztest::FakeHost host;
    TranslateTrAzText(w(word));
    // A single word gives exactly one delivery; a non-empty word list in it marks the form as
    // unknown.
    ASSERT_EQ(host.deliveries.size(), 1u) << word;
    if (host.deliveries[0].words.empty()) continue;
    unknown.push_back(word);
    if (i < 3000) ++unknownInFirst3000;
  }
  vrn::UnloadTrAzDatabase();
  // For example, 500 unknown forms out of 10,000 give 0.95, the lowest share that passes.
  const double known = 1.0 - static_cast<double>(unknown.size()) / static_cast<double>(words.size());
  std::string list;
  for (const auto& word : unknown) list += word + " ";
  EXPECT_GE(known, 0.95) << unknown.size() << " unknown: " << list;
  // At most 60 of the first 3,000 forms, 2%, may be unknown.
  EXPECT_LE(unknownInFirst3000, 60u) << "of the 3,000 most frequent forms";
  // When this environment variable names a file path, the unknown forms are written there, one per
  // line.
  if (const char* dump = std::getenv("VARONEL_TRAZ_UNKNOWN")) {
    std::ofstream out(dump);
    for (const auto& word : unknown) out << word << "\n";
  }
}
