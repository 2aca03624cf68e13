// What the user typed comes through a translation over the shipped tables: the marks
// the engine uses for itself, brackets however many and however nested, vertical bars
// inside a word, an opening quote alone, clock times, a word the dictionary lacks
// wherever it stands, the source's own repetitions, and long texts without a stop.
// The tests ask for the characters, not for the wording around them.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace azen::testing {
namespace {

class ShippedSurvival : public ShippedAzEnTest {};

std::size_t occurrences(const std::string& text, const std::string& piece) {
  std::size_t count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
    ++count;
  return count;
}

// Each sentence's English holds each of its pieces, and none of the engine's own marks
// shows.
struct KeptCase {
  const char* az;
  std::vector<std::string> pieces;
};

void expectKept(const std::vector<KeptCase>& cases) {
  for (const KeptCase& c : cases) {
    const std::string en = translatedText(c.az);
    for (const std::string& piece : c.pieces) EXPECT_NE(en.find(piece), std::string::npos) << c.az << " -> " << en;
    for (const char* mark : {"^{", "}^", "&&&", "\xE2\x80\xA1"}) EXPECT_EQ(en.find(mark), std::string::npos) << c.az << " -> " << en;
  }
}

TEST_F(ShippedSurvival, TheEnginesOwnMarksTypedByTheUserStay) {
  expectKept({
      {"Mən # gördüm.", {"#"}},
      {"Lövhədə ## yazılıb.", {"##"}},
      {"Otaq #12 boşdur.", {"#12"}},
      {"Qiymət 4*2 manatdır.", {"4*2"}},
      {"Bu ~ işarəsidir.", {"~"}},
      {"Biz q&w şirkətində işləyirik.", {"&"}},
      {"Mən ^ gördüm.", {"^"}},
  });
}

TEST_F(ShippedSurvival, ASentenceOfMarksAloneComesOutAsItCame) {
  for (const char* text : {"# # # #", "\" \" \" \"", "| | | |", "***", "( )", "--- ~ ---"})
    EXPECT_EQ(translatedText(text), text);
  std::string many;
  for (int i = 0; i < 32 * 1024; ++i) many += "# ";
  EXPECT_EQ(translatedText(many), many.substr(0, many.size() - 1));
}

TEST_F(ShippedSurvival, EveryBracketedStretchComesThroughWhole) {
  expectKept({
      {"(4) (5) (6)", {"(4) (5) (6)"}},
      {"Mən (çörək) (su) (alma) aldım.", {"(bread)", "(water)", "(apple)"}},
      // After the last verb, which a multi-word verb then takes over.
      {"Atam balıq tutdu (dünən).", {"(yesterday)"}},
      {"O, kitab oxudu (73512).", {"(73512)"}},
      {"Mən ((qələm)) aldım.", {"((pen))"}},
      {"Mən (((su))) içdim.", {"(((water)))"}},
  });
  // A bracket without its pair stays a bracket.
  const std::string open = translatedText("Mən (su içdim.");
  EXPECT_EQ(occurrences(open, "("), 1u) << open;
  const std::string close = translatedText("Mən su) içdim.");
  EXPECT_EQ(occurrences(close, ")"), 1u) << close;
}

TEST_F(ShippedSurvival, VerticalBarsInsideAWordStay) {
  expectKept({
      {"x|y|z", {"|y|", "z"}},
      {"Mən p|q gördüm.", {"p|q"}},
      {"Mən | gördüm.", {"|"}},
  });
}

TEST_F(ShippedSurvival, AnOpeningQuoteAloneKeepsItsWordWhole) {
  expectKept({
      {"O \"çörək aldı.", {"\"bread"}},
      {"Mən \"Zuxrab gördüm.", {"\"Zukhrab"}},
      {"Mən \"Qəbələ\" gördüm.", {"\"Gabala\""}},
  });
}

// A quoted number or name takes no article: the article is read inside the quotes.
TEST_F(ShippedSurvival, AQuotedNumberOrNameKeepsItsQuotesAndTakesNoArticle) {
  for (const char* az : {"Mən \"2020\" gördüm.", "Qız \"1984\" oxuyur.", "Mən \"Qəbələ\" gördüm."}) {
    const std::string en = translatedText(az);
    EXPECT_EQ(en.find("a \""), std::string::npos) << az << " -> " << en;
    EXPECT_EQ(occurrences(en, "\""), 2u) << az << " -> " << en;
  }
}

TEST_F(ShippedSurvival, AClockTimeInsideASentenceKeepsItsHour) {
  expectKept({
      {"Avtobus 7:15 gəldi.", {"7:15"}},
      {"Qonaqlar 19:30 gəldilər.", {"19:30"}},
      {"Nisbət 3:2 idi.", {"3:2"}},
  });
}

TEST_F(ShippedSurvival, AnUnknownWordBeforeAPluralSubjectStays) {
  expectKept({
      {"Zirtbax qızlar oxuyur.", {"Zirtbax", "irls"}},
      // A capitalised unknown word is a name with its case ending ("Fındırq" + -a).
      {"Fındırqa uşaqlar oynayır.", {"F\xC4\xB1nd\xC4\xB1rq", "hildren"}},
      {"\"2023\" kitablar gəlir.", {"2023"}},
  });
}

TEST_F(ShippedSurvival, TheSourcesOwnRepetitionsStay) {
  // A listed first name in its English spelling, three times.
  const std::string three = translatedText("Vüqar Vüqar Vüqar gəldi.");
  EXPECT_EQ(occurrences(three, "Vugar"), 3u) << three;
  // Three hundred unknown words and no stop: the sentence goes in stretches.
  std::string source;
  for (int i = 0; i < 300; ++i) source += "Plonkqa ";
  const std::string many = translatedText(source);
  // Each is the name "Plonkq" with its dative ending.
  EXPECT_EQ(occurrences(many, "lonkq"), 300u);
}

TEST_F(ShippedSurvival, ALongTextWithoutAStopKeepsEveryWordApart) {
  std::string numbers;
  for (int i = 1; i <= 260; ++i) numbers += (i > 1 ? " " : "") + std::to_string(i);
  EXPECT_EQ(translatedText(numbers), numbers);
}

}  // namespace
}  // namespace azen::testing
