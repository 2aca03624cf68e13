// The shipped dictionary and suffix chains against the Azerbaijani word forms of
// everyday speech (tests/fixtures/azen/frequent-forms.txt, most frequent first): nine
// in ten of them must be read, the most frequent ones almost without exception.
#include "AzEnBuilders.h"

#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProseduralar.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace azen::testing {
namespace {

std::vector<std::string> frequentForms() {
  std::ifstream in(VARONEL_SOURCE_DIR "/tests/fixtures/azen/frequent-forms.txt");
  std::vector<std::string> forms;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && !line.starts_with("#")) forms.push_back(line);
  return forms;
}

bool known(const std::string& word) {
  TSoz record;
  AnalyseWord(form(word), record);
  return record.gloss != words::kUnknownWordGloss.view();
}

using ShippedVocabulary = ShippedAzEnTest;

TEST_F(ShippedVocabulary, NineInTenOfTheFrequentWordFormsAreRead) {
  const auto forms = frequentForms();
  ASSERT_GT(forms.size(), 7000u);
  std::vector<std::string> unknown;
  std::size_t unknownInFirst1000 = 0;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    if (known(forms[i])) continue;
    unknown.push_back(forms[i]);
    if (i < 1000) ++unknownInFirst1000;
  }
  const double share = 1.0 - static_cast<double>(unknown.size()) / static_cast<double>(forms.size());
  std::string list;
  for (const auto& word : unknown) list += word + " ";
  EXPECT_GE(share, 0.90) << unknown.size() << " of " << forms.size() << " unknown: " << list;
  EXPECT_LE(unknownInFirst1000, 20u) << "of the 1,000 most frequent forms";
  if (const char* dump = std::getenv("VARONEL_AZEN_UNKNOWN")) {
    std::ofstream out(dump);
    for (const auto& word : unknown) out << word << "\n";
  }
}

}  // namespace
}  // namespace azen::testing
