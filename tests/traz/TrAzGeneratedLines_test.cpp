// Generated lines through the shipped Turkish to Azerbaijani tables: common words of
// the direction among digits, dates, clock times, numbers with group dots and hyphens,
// endings on numbers after an apostrophe, brackets, quotes, bars, marks and words of
// other scripts (tests/support/GeneratedLines.h), each checked by the rule of
// tests/support/TextSurvival.h. A line that loses a piece is printed with what it lost.
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include "tests/support/GeneratedLines.h"
#include "tests/support/TextSurvival.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

class GeneratedLines : public traztest::ShippedTrAzTables {};

// The letters beyond ASCII that the engine reads as Turkish.
constexpr std::string_view kTurkishLetters = "çğıöşüÇĞİÖŞÜâîûÂÎÛ";

TEST_F(GeneratedLines, NoGeneratedLineLosesAPiece) {
  testsupport::LineGenerator lines(11, testsupport::kTurkishWords, testsupport::kTurkishNumberEndings);
  for (int i = 0; i < 400; ++i) {
    const std::string line = lines.next();
    traztest::FakeHost host;
    traz::TranslateTrAzText(traztest::w(line));
    const std::string az = traztest::u8(host.translation());
    EXPECT_EQ(testsupport::lostFromTyped(line, az, kTurkishLetters), std::vector<std::string>{})
        << line << " -> " << az;
  }
}

}  // namespace
