// What the user typed comes through an English to Azerbaijani translation over the
// shipped tables: bracketed passages side by side, a word of the engine's removal mark,
// Cyrillic words (whose Windows-1251 bytes the 8-bit form reads as Azerbaijani letters).
// The tests ask for the characters, not for the wording around them.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enaz::testing {
namespace {

using ShippedSurvival = ShippedEnAzSentenceTest;

struct KeptCase {
  const char* english;
  std::vector<std::string> pieces;
};

void expectKept(std::initializer_list<KeptCase> cases) {
  for (const KeptCase& c : cases) {
    const std::string az = translated(c.english);
    for (const std::string& piece : c.pieces) EXPECT_NE(az.find(piece), std::string::npos) << c.english << " -> " << az;
  }
}

TEST_F(ShippedSurvival, BracketedPassagesSideBySideAllStay) {
  expectKept({
      {"(1) (2) (3)", {"(1) (2) (3)"}},
      {"I saw (4) (5) (6) here.", {"(4) (5) (6)"}},
      {"Call me (now) (please).", {"(indi)", "(zəhmət olmasa)"}},
  });
}

TEST_F(ShippedSurvival, AWordOfHashMarksStays) {
  expectKept({
      {"I saw # there.", {" # "}},
      {"Write ## here.", {"##"}},
  });
}

TEST_F(ShippedSurvival, CyrillicWordsStayAsTyped) {
  expectKept({
      {"He said Спасибо to me.", {"Спасибо"}},
      {"The ёлка is green.", {"ёлка"}},
      {"Ёж.", {"Ёж"}},
  });
  for (const char* text : {"He said Спасибо to me.", "The ёлка is green."}) {
    const std::string az = translated(text);
    EXPECT_EQ(az.find("\xC2\xB8"), std::string::npos) << az;  // "¸", the Latin-1 reading of ё
  }
}

}  // namespace
}  // namespace enaz::testing
