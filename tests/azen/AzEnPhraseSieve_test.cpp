#include "AzEnBuilders.h"

#include "azen/AzEnPhraseSieve.h"
#include "azen/AzEnState.h"
#include "azen/synthesis/PostEditEnglish.h"
#include "azen/driver/UnAzEnTransfer.h"

#include "common/AzLetters.h"
#include "common/PascalString.h"
#include "common/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace azen::testing {
namespace {

// Every piece of the text passes the sieve, by its kept keys and by its text.
template <class C>
void expectEveryPieceMayBeThere(std::basic_string_view<C> text) {
  PhraseSieve<C> sieve;
  sieve.fill(text);
  for (std::size_t from = 0; from < text.size(); ++from)
    for (std::size_t n = 1; from + n <= text.size(); ++n) {
      const std::basic_string_view<C> piece = text.substr(from, n);
      ASSERT_TRUE(sieve.mayHold(PhraseSieve<C>::keysOf(piece))) << "piece at " << from << ", length " << n;
      ASSERT_TRUE(sieve.mayHoldText(piece)) << "piece at " << from << ", length " << n;
    }
}

TEST(PhraseSieve, NeverTurnsAwayAPhraseThatIsThere) {
  // The 8-bit form: letters above 127 must not fold onto others by their sign.
  const std::string az = vrn::azFromUtf8(" Oğlan çörəyi şəhərdə, ürəkdən yeyir! ");
  expectEveryPieceMayBeThere<char>(az);
  expectEveryPieceMayBeThere<char16_t>(u" he (she, it) was \x03going\x03 to the ‘shop’ ");
}

TEST(PhraseSieve, TurnsAwayMostPhrasesThatAreNotThere) {
  PhraseSieve<char16_t> sieve;
  sieve.fill(u" the boy reads a book in the evening ");
  int turnedAway = 0;
  const std::u16string_view absent[] = {u" xylophone ", u" quartz ", u" jazz ", u" fjord ",  u" wax ",
                                        u" kvass ",     u" zq ",     u" pyx ",  u" vodka ",  u" mjolk "};
  for (const std::u16string_view phrase : absent) turnedAway += sieve.mayHoldText(phrase) ? 0 : 1;
  EXPECT_GE(turnedAway, 9);
  // A new text replaces the old one's pairs.
  sieve.fill(u" quartz and jazz ");
  EXPECT_TRUE(sieve.mayHoldText(u" jazz "));
  EXPECT_FALSE(sieve.mayHoldText(u" book ") && sieve.mayHoldText(u" evening ") && sieve.mayHoldText(u" reads "));
}

// A replacement's output brings pairs the sentence did not have; the rows after it
// must still find what it made.
class SievedRewrites : public AzEnEngineTest {};

TEST_F(SievedRewrites, ALaterRowFindsWhatAnEarlierOneMade) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"bir bir qədər gəldi", "azca gəldi"},  // " bir qədər " makes " bir azca "
      {"bir daha də gəl", "yenə gəl"},        // " bir daha " makes " yenə də "
  };
  for (const Case& c : cases) {
    State.NormalisedSentence = view(c.in);
    ApplySentenceRewrites();
    EXPECT_EQ(viewUtf8(vrn::Trim(State.NormalisedSentence)), c.out) << c.in;
  }
}

TEST_F(SievedRewrites, TheEnglishRepairsFindWhatAnEarlierRepairMade) {
  struct Case {
    std::u16string_view in;
    std::u16string_view out;
  };
  const Case cases[] = {
      {u"he came(+), she went", u"he came, she went"},  // "(+)" makes " , "
      {u"is/are good", u"it is good"},                  // the added subject makes " it is/are "
  };
  State.SentenceEnd = ". ";
  for (const Case& c : cases) {
    std::u16string text(c.in);
    PostEditEnglish(text);
    EXPECT_EQ(text, c.out) << vrn::wideToUtf8(text);
  }
}

}  // namespace
}  // namespace azen::testing
