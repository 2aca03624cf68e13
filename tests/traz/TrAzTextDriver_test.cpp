/*
 * Tests the driver TranslateTrAzText through a fake host that records deliveries, progress steps,
 * maxima and message-loop runs. The fixture fills small global tables before each test and clears
 * them after. Its translate() helper runs the driver and checks what every run must keep: one
 * maximum equal to the source length, pieces that follow each other without gaps in source and
 * translation, a progress step for each piece equal to its translated length, and TrAzStop set at
 * the end. The tests cover cut points, blanks and breaks, unknown words, stop and error handling,
 * and bounds on piece length and word-record memory.
 */
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace traz;
using traztest::FakeHost;
using traztest::u8;
using traztest::w;

namespace {

class TextDriver : public ::testing::Test {
protected:
  void SetUp() override {
    // "dün" translates to the longer "dünən", so translated positions drift from source positions;
    // the positions test relies on this.
    traztest::fillTrAzTables({.al = {{"ev", "ev", "002"},
                                     {"kitap", "kitab", "002"},
                                     {"dün", "dünən", "005"},
                                     {"su", "su", "002"}},
                              .shek = {traztest::suffixRow("da", {"da", "də"}),
                                       traztest::suffixRow("de", {"da", "də"})}});
  }
  // The tables are global, so clearing them keeps these rows out of other suites.
  void TearDown() override { traztest::clearTrAzTables(); }

  // Translates `utf8` and checks what every delivery must keep: pieces follow each
  // other without gap in the source and in the translation, and each step is the
  // length of its translated piece.
  void translate(const std::string& utf8) {
    source_ = w(utf8);
    traz::TranslateTrAzText(source_);
    // Exactly one maximum is reported, the source length in UTF-16 units, which is 0 for an empty
    // text.
    ASSERT_EQ(host_.maxima, std::vector<int>{static_cast<int>(source_.size())});
    ASSERT_EQ(host_.steps.size(), host_.deliveries.size());
    // Running positions: each delivery must start where the one before it ended, both in the
    // source and in the translation.
    int sourcePos = 0, outPos = 0;
    for (std::size_t i = 0; i < host_.deliveries.size(); ++i) {
      const auto& d = host_.deliveries[i];
      EXPECT_EQ(d.sourceStart, sourcePos) << i;
      EXPECT_EQ(d.translationStart, outPos) << i;
      EXPECT_EQ(d.translationEnd - d.translationStart, static_cast<int>(d.text.size())) << i;
      // The step is the translated length, not the source length, so the summed steps can pass the
      // maximum.
      EXPECT_EQ(host_.steps[i], static_cast<int>(d.text.size())) << i;
      sourcePos = d.sourceEnd;
      outPos = d.translationEnd;
    }
    EXPECT_TRUE(TrAzStop) << "set again when the text ends";
  }

  // The source pieces as delivered, in UTF-8.
  std::vector<std::string> sourcePieces() const {
    std::vector<std::string> pieces;
    // Each delivery's sourceStart and sourceEnd give the substring of the source that it covers.
    for (const auto& d : host_.deliveries)
      pieces.push_back(u8(source_.substr(static_cast<std::size_t>(d.sourceStart),
                                         static_cast<std::size_t>(d.sourceEnd - d.sourceStart))));
    return pieces;
  }
  std::vector<std::string> translatedPieces() const {
    std::vector<std::string> pieces;
    for (const auto& d : host_.deliveries) pieces.push_back(u8(d.text));
    return pieces;
  }

  FakeHost host_;
  std::u16string source_;
};

using Pieces = std::vector<std::string>;

}  // namespace

TEST_F(TextDriver, AnEmptyTextSetsTheMaximumToZeroAndDeliversNothing) {
  translate("");
  EXPECT_TRUE(host_.deliveries.empty());
  // With no pieces the message loop is never run.
  EXPECT_EQ(host_.pumps, 0);
}

TEST_F(TextDriver, CutPoints) {
  struct Case {
    const char* text;
    Pieces pieces;
  };
  // A sentence mark ends a piece only when a blank follows it ("3.5" and "ev.su" stay whole). A
  // tab or a line break also ends one, but a plain space does not ("ev su" stays whole).
  const Case cases[] = {
      {"ev", {"ev"}},
      {"ev. kitap.", {"ev. ", "kitap."}},
      {"ev! su? ev: su; ev… su", {"ev! ", "su? ", "ev: ", "su; ", "ev… ", "su"}},
      {"3.5 ev... su", {"3.5 ev... ", "su"}},
      {"ev.su ev:su", {"ev.su ev:su"}},
      {"ev\tsu", {"ev\t", "su"}},
      {"ev\r\nsu\r\n", {"ev\r\n", "su\r\n"}},
      {"ev. ", {"ev. "}},
      {"ev.\t", {"ev.\t"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The host's records must be reset for each case, because translate() compares the whole
    // vectors.
    host_.deliveries.clear();
    host_.steps.clear();
    host_.maxima.clear();
    translate(c.text);
    EXPECT_EQ(sourcePieces(), c.pieces);
  }
}

TEST_F(TextDriver, PositionsAndProgressFollowTheTranslatedLength) {
  // First piece "dün. " is 5 units and becomes "dünən. ", 7 units; the second, "dün", is 3 units
  // and becomes "dünən", 5 units; so the ends are 5+3=8 in the source and 7+5=12 in the
  // translation.
  translate("dün. dün");
  ASSERT_EQ(host_.deliveries.size(), 2u);
  const auto& first = host_.deliveries[0];
  EXPECT_EQ(u8(first.text), "dünən. ");
  EXPECT_EQ(first.sourceEnd, 5);
  EXPECT_EQ(first.translationEnd, 7);
  const auto& second = host_.deliveries[1];
  EXPECT_EQ(u8(second.text), "dünən");
  EXPECT_EQ(second.sourceEnd, 8);
  EXPECT_EQ(second.translationEnd, 12);
  // The bar ends above its maximum of 8.
  EXPECT_EQ(host_.steps, (std::vector<int>{7, 5}));
}

TEST_F(TextDriver, BlankAndBreakPiecesComeBackUnchanged) {
  translate("ev\t\t\r\n\r\n  \r\nsu");
  // Each tab, CRLF or run of blanks ending in a break comes back as its own unchanged piece.
  EXPECT_EQ(translatedPieces(), (Pieces{"ev\t", "\t", "\r\n", "\r\n", "  \r\n", "su"}));
  for (std::size_t i = 1; i + 1 < host_.deliveries.size(); ++i)
    EXPECT_TRUE(host_.deliveries[i].words.empty()) << i;
}

TEST_F(TextDriver, APieceKeepsItsEndingBlankOrBreak) {
  translate("ev. su\r\nkitap. ");
  EXPECT_EQ(translatedPieces(), (Pieces{"ev. ", "su\r\n", "kitab. "}));
}

TEST_F(TextDriver, ALoneCarriageReturnOrLineFeedLosesNoText) {
  translate("ev\rkitap\nsu\r");
  // A lone "\r" ends a piece, while a lone "\n" does not cut; neither loses text.
  EXPECT_EQ(sourcePieces(), (Pieces{"ev\r", "kitap\nsu\r"}));
  EXPECT_EQ(u8(host_.translation()), "ev\rkitab\nsu\r");
}

TEST_F(TextDriver, AFormFeedClosesALineOfItsOwn) {
  translate("ev\fkitap");
  // Here the form feed comes back as "\r". In the next text it comes back as "\r\r\n" and does not
  // end a piece; the following CRLF does.
  EXPECT_EQ(u8(host_.translation()), "ev\rkitab");
  host_.deliveries.clear();
  host_.maxima.clear();
  host_.steps.clear();
  translate("ev\fkitap\r\nsu");
  EXPECT_EQ(translatedPieces(), (Pieces{"ev\r\r\nkitab\r\n", "su"}));
}

TEST_F(TextDriver, UnknownAndForeignWordsAreListedAndKeptAsWritten) {
  translate("xyz ev, café 123 xyz (ev…ev).");
  ASSERT_EQ(host_.deliveries.size(), 1u);
  EXPECT_EQ(u8(host_.deliveries[0].text), "xyz ev, café 123 xyz (ev…ev).");
  std::vector<std::string> words;
  for (const auto& word : host_.deliveries[0].words) words.push_back(u8(word));
  // Duplicates are kept in order, "café" is listed, "ev…ev" counts as one word, and the number and
  // the known word "ev" are not listed.
  EXPECT_EQ(words, (std::vector<std::string>{"xyz", "café", "xyz", "ev…ev"}));
}

TEST_F(TextDriver, StopEndsTheTextBeforeThePieceFoundAfterThePress) {
  host_.onPump = [this] {
    // Stop is set during the second message-loop run; only the first piece is delivered, and no
    // further run follows.
    if (host_.pumps == 2) TrAzStop = true;
  };
  translate("ev. su. kitap. ev");
  EXPECT_EQ(sourcePieces(), (Pieces{"ev. "}));
  EXPECT_EQ(host_.pumps, 2);
}

TEST_F(TextDriver, TheLastPieceGoesWithoutAStopTest) {
  // No loop run happens before the last piece, so even a stop set at every run cannot drop the
  // only piece.
  host_.onPump = [] { TrAzStop = true; };
  translate("ev su");
  EXPECT_EQ(sourcePieces(), (Pieces{"ev su"}));
  EXPECT_EQ(host_.pumps, 0);
}

TEST_F(TextDriver, AnErrorEndsTheTextAndKeepsWhatWasDelivered) {
  // The error comes from the host at the second piece's message-loop run, as when
  // the requesting window goes away mid-text.
  host_.onPump = [this] {
    if (host_.pumps == 2) throw std::logic_error("window gone");
  };
  // Cleared first, so the check after the throw proves that the driver set it while the exception
  // passed through.
  TrAzStop = false;
  source_ = w("ev. su. kitap");
  EXPECT_THROW(traz::TranslateTrAzText(source_), std::logic_error);
  EXPECT_TRUE(TrAzStop);
  ASSERT_EQ(host_.deliveries.size(), 1u);
  EXPECT_EQ(sourcePieces(), (Pieces{"ev. "}));
}

TEST_F(TextDriver, CaseAndSuffixesOfAWholeSentence) {
  translate("Dün evde KİTAP. Kitapda");
  // The case of each word is carried over, so "Dün" gives "Dünən" and "KİTAP" gives "KİTAB". The
  // suffix of "Kitapda" takes its form by harmony.
  EXPECT_EQ(u8(host_.translation()), "Dünən evdə KİTAB. Kitabda");
}

TEST_F(TextDriver, ALongTextWithoutSentenceEndsIsCutAtBlanksIntoBoundedPieces) {
  // Many short words without a sentence mark: the word records of a piece stay a
  // small fixed number, whatever the length of the text.
  std::string text;
  while (text.size() < 8 * kLongPiece) text += "ev su ";
  // The text ends without a blank, so the last piece is closed by the end of the text.
  text += "ev";
  int pumpsSeen = 0;
  host_.onPump = [&pumpsSeen] { ++pumpsSeen; };
  translate(text);
  ASSERT_GT(host_.deliveries.size(), 7u);
  for (const auto& d : host_.deliveries) {
    // A piece holds at most kLongPiece characters plus the blank that ends it.
    EXPECT_LE(static_cast<std::size_t>(d.sourceEnd - d.sourceStart), kLongPiece + 1);
    EXPECT_TRUE(d.words.empty());
  }
  EXPECT_TRUE(u8(host_.translation()) == text);
  // One loop run for each piece after the first, matching the rule that the last piece runs no
  // stop test.
  EXPECT_EQ(pumpsSeen, static_cast<int>(host_.deliveries.size()) - 1) << "the stop button is heard";
  EXPECT_LE(TrAzWords.capacity(), (kLongPiece + 3) / 3 + 10) << "the piece, its break, a third of it";
  // A single word longer than the longest piece is cut where it reaches that length;
  // the blank after it still ends a piece.
  const std::string longWord(3 * kLongPiece, 'x');
  host_.deliveries.clear();
  host_.steps.clear();
  host_.maxima.clear();
  // The 3*kLongPiece word is cut once at kLongestPiece. The rest of it, with its blank, makes the
  // second piece, and "ev" makes the third.
  translate(longWord + " ev");
  const Pieces pieces = sourcePieces();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_TRUE(pieces[0] == std::string(kLongestPiece, 'x'));
  EXPECT_TRUE(pieces[1] == std::string(3 * kLongPiece - kLongestPiece, 'x') + " ");
  EXPECT_EQ(pieces[2], "ev");
  EXPECT_TRUE(u8(host_.translation()) == longWord + " ev");
}

TEST_F(TextDriver, ATextWithoutBlanksIsCutIntoBoundedPiecesThatKeepEveryCharacter) {
  // Each text is one piece of any length unless it is cut; the pieces must join into
  // the source again, each bounded, and the records go once the text is done.
  struct Case {
    const char* name;
    std::string unit;
    std::size_t longestPiece;  // the most characters a piece may hold
  };
  // Commas and line feeds give cut points, so pieces stay within kLongPiece+2; letters alone allow
  // up to kLongestPiece. The four UTF-8 bytes are one character, stored as a surrogate pair in
  // UTF-16.
  const Case cases[] = {
      {"commas", "ev,", kLongPiece + 2},
      {"line feeds", "ev\n", kLongPiece + 2},
      {"letters only", "e", kLongestPiece},
      {"letters outside the basic plane", "\xF0\x9D\x90\x80", kLongestPiece},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    while (text.size() < 5 * kLongestPiece) text += c.unit;
    host_.deliveries.clear();
    host_.steps.clear();
    host_.maxima.clear();
    translate(text);
    ASSERT_GT(host_.deliveries.size(), 2u);
    std::string joined;
    for (const auto& d : host_.deliveries) {
      EXPECT_LE(static_cast<std::size_t>(d.sourceEnd - d.sourceStart), c.longestPiece);
      const char16_t last = source_[static_cast<std::size_t>(d.sourceEnd - 1)];
      // A piece never ends on a high surrogate, so no pair is split between pieces.
      EXPECT_FALSE(last >= 0xD800 && last <= 0xDBFF) << "a character is never split";
    }
    for (const std::string& piece : sourcePieces()) joined += piece;
    EXPECT_TRUE(joined == text);
    EXPECT_TRUE(u8(host_.translation()) == text) << "each piece comes back whole";
    EXPECT_EQ(TrAzWords.capacity(), 0u) << "the word records are freed after the text";
    EXPECT_LT(TrAzPieceText.capacity(), 64u);
  }
}
