// Generated lines through the shipped English to Azerbaijani tables: common English
// words among digits, dates, clock times, numbers with group dots and hyphens, endings
// on numbers ("5th", "10%"), brackets, quotes, bars, marks and words of other scripts
// (tests/support/GeneratedLines.h, the first kinds and every kind), each checked by the rule of
// tests/support/TextSurvival.h. A line that loses a piece is printed with what it lost.
#include "ShippedEnAz.h"

#include "tests/support/GeneratedLines.h"
#include "tests/support/TextSurvival.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enaz::testing {
namespace {

using ShippedGeneratedLines = ShippedEnAzSentenceTest;

TEST_F(ShippedGeneratedLines, NoGeneratedLineLosesAPiece) {
  testsupport::LineGenerator lines(11, testsupport::kEnglishWords, testsupport::kEnglishNumberEndings);
  for (int i = 0; i < 300; ++i) {
    const std::string line = lines.next();
    const std::string az = translated(line);
    EXPECT_EQ(testsupport::lostFromTyped(line, az), std::vector<std::string>{}) << line << " -> " << az;
  }
}

// The wider set of kinds: words joined by slashes, marks against hyphens, signs before
// numbers, marks in apostrophes, quotations that close inside the sentence; apostrophes
// that quote are counted too.
TEST_F(ShippedGeneratedLines, NoLineOfEveryKindLosesAPiece) {
  testsupport::LineGenerator lines(13, testsupport::kEnglishWords, testsupport::kEnglishNumberEndings,
                                   testsupport::kEveryLineKind);
  for (int i = 0; i < 300; ++i) {
    const std::string line = lines.next();
    const std::string az = translated(line);
    EXPECT_EQ(testsupport::lostFromTyped(line, az, {}, testsupport::NumberForms::AsTyped,
                                         testsupport::SingleQuotes::Counted),
              std::vector<std::string>{})
        << line << " -> " << az;
  }
}

}  // namespace
}  // namespace enaz::testing
