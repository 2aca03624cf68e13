// Generated lines through the shipped Azerbaijani to English tables: common words of
// the direction among digits, dates, clock times, numbers with group dots, decimal
// commas and hyphens, endings on numbers, brackets, quotes, bars, marks and words of
// other scripts (tests/support/GeneratedLines.h), each checked by the rule of
// tests/support/TextSurvival.h. A line that loses a piece is printed with what it lost.
#include "AzEnBuilders.h"

#include "tests/support/GeneratedLines.h"
#include "tests/support/TextSurvival.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace azen::testing {
namespace {

class ShippedGeneratedLines : public ShippedAzEnTest {};

constexpr std::string_view kLettersOfTheForm = "əğıöüçşƏĞİÖÜÇŞ";

TEST_F(ShippedGeneratedLines, NoGeneratedLineLosesAPiece) {
  testsupport::LineGenerator lines(11, testsupport::kAzerbaijaniWords, testsupport::kAzerbaijaniNumberEndings);
  for (int i = 0; i < 300; ++i) {
    const std::string line = lines.next();
    const std::string en = translatedText(line);
    EXPECT_EQ(testsupport::lostFromTyped(line, en, kLettersOfTheForm, testsupport::NumberForms::OrEnglish),
              std::vector<std::string>{})
        << line << " -> " << en;
  }
}

}  // namespace
}  // namespace azen::testing
