// The rule file of the English to Azerbaijani data names each feature once: the store
// hands features out by number, so a second line with a number already taken would
// silently stand for the first (or hide it) wherever a table or a rule names it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

namespace {

TEST(EnAzRuleNumbers, EveryFeatureNumberStandsOnce) {
  std::ifstream in(std::string(VARONEL_SOURCE_DIR) + "/data/EnAz/elametler.txt");
  ASSERT_TRUE(in.good());
  std::map<std::string, int> firstLine;
  std::string line;
  int number = 0, features = 0;
  while (std::getline(in, line)) {
    ++number;
    const std::string id = line.substr(0, line.find('\t'));
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) continue;
    ++features;
    const auto [seen, fresh] = firstLine.emplace(id, number);
    EXPECT_TRUE(fresh) << "feature " << id << " on line " << number << " and line " << seen->second;
  }
  EXPECT_GT(features, 300);
}

}  // namespace
