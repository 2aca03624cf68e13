#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include "common/Text.h"

#include <gtest/gtest.h>

using namespace traz;
using traztest::u8;
using traztest::w;

namespace {

// Tokenises a piece as the driver prepares it (the closing CR LF included).
std::vector<TSoz> tokenize(const std::string& utf8) {
  TrAzPieceText = w(utf8);
  TrAzWordCount = 0;
  TrAzWords.assign(TrAzPieceText.size() / 3 + 10, TSoz{});
  TokenizeTrAz();
  return {TrAzWords.begin(), TrAzWords.begin() + TrAzWordCount};
}

// One expected record: the source word, Before, After (UTF-8, shown in Windows-1251
// back as UTF-8), the separator, the case class and whether it is foreign.
struct Token {
  std::string source, before, after, separator;
  int caseClass;
  bool foreign;
};

std::string ansi(const std::string& field) { return u8(vrn::cp1251ToWide(field)); }

void expectTokens(const std::string& piece, const std::vector<Token>& expected) {
  SCOPED_TRACE(piece);
  const auto words = tokenize(piece);
  ASSERT_EQ(words.size(), expected.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(u8(words[i].SourceWord), expected[i].source);
    EXPECT_EQ(ansi(words[i].Before), expected[i].before);
    EXPECT_EQ(ansi(words[i].After), expected[i].after);
    EXPECT_EQ(words[i].Separator, expected[i].separator);
    EXPECT_EQ(static_cast<int>(words[i].CaseClass), expected[i].caseClass);
    EXPECT_EQ(words[i].Form == kOrig, expected[i].foreign);
    if (!expected[i].foreign) {
      std::string form = words[i].Form;
      if (form.ends_with(TrAzOldSpellingMark)) form.pop_back();
      EXPECT_EQ(form, vrn::azFromUtf8(expected[i].source));
    }
    EXPECT_FALSE(words[i].NotFound);
    EXPECT_TRUE(words[i].Translation.empty());
  }
}

}  // namespace

TEST(TokenizeTrAz, SeparatorsAndEmptyRecords) {
  expectTokens("Ev  kitap\tsu\r\n", {{"Ev", "", "", " ", 4, false},
                                     {"", "", "", " ", 0, false},
                                     {"kitap", "", "", "\t", 2, false},
                                     {"su", "", "", "\r\n", 2, false}});
  // A form feed closes a line with a lone CR; a line feed of its own ends a word and
  // is kept.
  expectTokens("ev\fsu\nçay\r\n", {{"ev", "", "", "\r", 2, false},
                                   {"su", "", "", "\n", 2, false},
                                   {"çay", "", "", "\r\n", 2, false}});
}

TEST(TokenizeTrAz, OuterPunctuationGoesToBeforeAndAfter) {
  expectTokens("\"Kitap\", dedi.\r\n", {{"Kitap", "\"", "\",", " ", 4, false},
                                        {"dedi", "", ".", "\r\n", 2, false}});
  expectTokens("ev — (ev)...\r\n", {{"ev", "", "", " ", 2, false},
                                    {"", "", "—", " ", 0, false},
                                    {"ev", "(", ")...", "\r\n", 2, false}});
  // Curly double quotes and the right single quote become straight marks first; the
  // left single quote stays as it is.
  expectTokens("“söz” ’ev’ ‘su‘\r\n", {{"söz", "\"", "\"", " ", 2, false},
                                       {"ev", "'", "'", " ", 2, false},
                                       {"su", "‘", "‘", "\r\n", 2, false}});
  expectTokens("ANKARA'da e-posta\r\n", {{"ANKARA'da", "", "", " ", 3, false},
                                         {"e-posta", "", "", "\r\n", 2, false}});
}

TEST(TokenizeTrAz, ForeignWordsKeepTheirSource) {
  expectTokens("café книга 50₹ Ûmit ev…ev ev—ev\r\n", {{"café", "", "", " ", 2, true},
                                                      {"книга", "", "", " ", 2, true},
                                                      {"50₹", "", "", " ", 2, true},
                                                      {"Ûmit", "", "", " ", 2, true},
                                                      {"ev…ev", "", "", " ", 2, true},
                                                      {"ev—ev", "", "", "\r\n", 2, true}});
}

TEST(TokenizeTrAz, OldSpellingsAndCircumflexes) {
  const std::string piece = "hâlâ Hâlâ âlâ âla âmâ Âmâ (hâlâ), kâğıt Îsa hala-2\r\n";
  expectTokens(piece, {{"hala", "", "", " ", 2, false},
                       {"Hala", "", "", " ", 4, false},
                       {"ala", "", "", " ", 2, false},
                       {"ala", "", "", " ", 2, false},
                       {"ama", "", "", " ", 2, false},
                       {"Ama", "", "", " ", 4, false},
                       {"hala", "(", "),", " ", 2, false},
                       {"kağıt", "", "", " ", 2, false},
                       {"İsa", "", "", " ", 4, false},
                       {"hala-2", "", "", "\r\n", 2, false}});
  // The old spellings find their keys by a mark no typed word can hold; the same
  // letters typed today, and the key's former spelling with a number, have none.
  const auto words = tokenize(piece);
  for (std::size_t i = 0; i < 7; ++i) EXPECT_TRUE(words[i].Form.ends_with(TrAzOldSpellingMark)) << i;
  EXPECT_EQ(words[7].Form.find(TrAzOldSpellingMark), std::string::npos);
  EXPECT_EQ(words[9].Form, vrn::azFromUtf8("hala-2"));
  EXPECT_TRUE(TrAzIsForeignWord(w(std::string("hala") + TrAzOldSpellingMark)));
}

TEST(TokenizeTrAz, TheWordArrayGrowsForLongPieces) {
  std::string piece;
  for (int i = 0; i < 500; ++i) piece += "a ";
  piece += "\r\n";
  const auto words = tokenize(piece);
  ASSERT_EQ(words.size(), 501u);
  for (std::size_t i = 0; i < 500; ++i) EXPECT_EQ(u8(words[i].SourceWord), "a") << i;
  EXPECT_EQ(words[500].Separator, "\r\n");
}
