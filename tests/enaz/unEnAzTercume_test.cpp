// The whole-text driver and the per-sentence driver of the English to Azerbaijani
// engine: sentence cuts, delivered bounds, the stop, nested runs, list markers,
// terminators and capitalisation.
#include "enaz/analysis/unEnAzTercume.h"

#include "EnAzBuilders.h"
#include "common/AzLetters.h"
#include "common/Text.h"
#include "enaz/analysis/EnAzState.h"
#include "tables/unEnAzTools2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace enaz;
using namespace enaz::testing;

namespace {

std::u16string w(std::string_view utf8) { return vrn::utf8ToWide(utf8); }
std::string u8(std::u16string_view wide) { return vrn::wideToUtf8(wide); }

class Driver : public EnAzEngineTest {};

// The source text of every delivered sentence, read from the text the user typed
// (with the line break the entry appends).
std::vector<std::string> deliveredPieces(const CallbackCapture& capture, std::u16string typed) {
  typed += u"\r\n";
  std::vector<std::string> pieces;
  for (const Delivery& d : capture.deliveries)
    pieces.push_back(u8(typed.substr(static_cast<std::size_t>(d.sourceStart),
                                     static_cast<std::size_t>(d.sourceEnd - d.sourceStart))));
  return pieces;
}

struct CutCase {
  const char* text;
  std::vector<std::string> pieces;
};

TEST_F(Driver, CutsSentencesAtTerminatorsButKeepsTokensTogether) {
  EnAzTables tables;
  tables.word("Mr.", "002000", "", "tit").install();
  const CutCase cases[] = {
      {"Mr. Smith came.", {"Mr. Smith came.\r\n"}},
      {"It ended. Then", {"It ended. ", "Then\r\n"}},
      {"At 10:30 we met.", {"At 10:30 we met.\r\n"}},
      {"Note: this", {"Note: ", "this\r\n"}},
      {"He said (see p. 4. below) nothing.", {"He said (see p. 4. below) nothing.\r\n"}},
      // A paragraph break ends the sentence even inside brackets: no sentence spans two
      // paragraphs.
      {"He said (see\r\nbelow) nothing.", {"He said (see\r\n", "below) nothing.\r\n"}},
      {"He (said. Then\r\nwe) went.", {"He (said. ", "Then\r\n", "we) went.\r\n"}},
      {"A (b. c) d\nE (f. g) h", {"A (b. c) d\n", "E (f. g) h\r\n"}},
      {"See http://www.x.com now.", {"See http://www.x.com now.\r\n"}},
      {"C:\\dir holds it.", {"C:\\dir holds it.\r\n"}},
      {"Take 3.5 e.g now", {"Take 3.5 e.g now\r\n"}},
      {"Wait... Go! Why? Yes; no", {"Wait... ", "Go!", " Why?", " Yes;", " no\r\n"}},
      {"", {"\r\n"}},
  };
  for (const CutCase& c : cases) {
    CallbackCapture capture;
    std::u16string result;
    Tercume(w(c.text), result);
    EXPECT_EQ(deliveredPieces(capture, w(c.text)), c.pieces) << c.text;
  }
}

// A long passage in brackets full of terminators stays one sentence, and the cut
// does not scan to the closing bracket again at every terminator.
TEST_F(Driver, ALongBracketedPassageStaysOneSentence) {
  std::u16string text = u"He said (";
  for (int k = 0; k < 2000; ++k) text += u"a; ";
  text += u"b) then. Next";
  CallbackCapture capture;
  std::u16string result;
  Tercume(text, result);
  ASSERT_EQ(capture.deliveries.size(), 2u);
  EXPECT_EQ(capture.deliveries[0].sourceEnd, static_cast<int>(text.size()) - 4);
}

// Terminators that brackets separate get their own answers: the memo of the
// bracket test never carries an answer across a bracket.
TEST_F(Driver, BracketAnswersChangeAtEveryBracket) {
  CallbackCapture capture;
  std::u16string result;
  const std::u16string text = u"A (b; c) d; e (f; g; h) i; j";
  Tercume(text, result);
  EXPECT_EQ(deliveredPieces(capture, text),
            (std::vector<std::string>{"A (b; c) d;", " e (f; g; h) i;", " j\r\n"}));
}

// A text without terminators is cut at the blank after kLongSentenceWords words; the
// pieces join into the text again, and a sentence of that many words that ends
// with a terminator is not cut.
TEST_F(Driver, AnOverLongSentenceIsCutAtABlankAfterItsWordLimit) {
  struct Case {
    const char* name;
    int words;
    std::u16string separator, end;
    std::size_t pieces;
    std::u16string begin = u"";
  };
  const Case cases[] = {
      {"at the limit with a full stop", kLongSentenceWords, u" ", u".", 1},
      {"one word over", kLongSentenceWords + 1, u" ", u"", 2},
      {"two and a half limits", 2 * kLongSentenceWords + kLongSentenceWords / 2, u" ", u"", 3},
      {"blank runs between the words", kLongSentenceWords + 1, u"   ", u"", 2},
      // A bracketed passage is translated on its own, and cut there.
      {"inside a closed bracket", kLongSentenceWords + 20, u" ", u") ok", 1, u"("},
      {"after an unclosed bracket", kLongSentenceWords + 20, u" ", u"", 2, u"("},
  };
  for (const Case& c : cases) {
    std::u16string text = c.begin;
    for (int k = 0; k < c.words; ++k) text += (k ? c.separator : u"") + u"w" + vrn::utf8ToWide(std::to_string(k));
    text += c.end;
    CallbackCapture capture;
    std::u16string result;
    Tercume(text, result);
    const std::vector<std::string> pieces = deliveredPieces(capture, text);
    EXPECT_EQ(pieces.size(), c.pieces) << c.name;
    std::string joined;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      const std::u16string piece = w(pieces[k]);
      const auto words = std::count(piece.begin(), piece.end(), u'w');
      if (c.begin.empty()) {
        EXPECT_LE(words, kLongSentenceWords) << c.name << " piece " << k;
      }
      if (k + 1 < pieces.size()) {
        EXPECT_EQ(piece.back(), u' ') << c.name << " piece " << k;
      }
      joined += pieces[k];
    }
    EXPECT_EQ(joined, u8(text) + "\r\n") << c.name << ": every character is in one piece";
  }
}

// Colons cut as before whatever the length of the token around them: a text of
// colons without blanks ends a sentence at every colon, and a token that reads as
// a time, a date range, an address or a path keeps its colons.
TEST_F(Driver, ColonsCutTheSameInTokensOfAnyLength) {
  std::string colons;
  for (int k = 0; k < 300; ++k) colons += "a:";
  const CutCase cases[] = {
      {"a:b:c", {"a:", "b:", "c\r\n"}},
      {"At 10:30:15 go", {"At 10:30:15 go\r\n"}},
      {"From 10:30-11:45 on", {"From 10:30-11:45 on\r\n"}},
      {"Mail a@b.c:d:e now", {"Mail a@b.c:d:e now\r\n"}},
      {"Open http://x:y:z now", {"Open http://x:y:z now\r\n"}},
      {"Use C:\\a:b now", {"Use C:\\a:b now\r\n"}},
      {"Go to 1:2:3:4 now", {"Go to 1:", "2:3:4 now\r\n"}},
      {"Go 9:9:9:9:9:9:9 now", {"Go 9:", "9:", "9:", "9:", "9:9:9 now\r\n"}},
  };
  for (const CutCase& c : cases) {
    CallbackCapture capture;
    std::u16string result;
    Tercume(w(c.text), result);
    EXPECT_EQ(deliveredPieces(capture, w(c.text)), c.pieces) << c.text;
  }
  CallbackCapture capture;
  std::u16string result;
  Tercume(w(colons), result);
  const std::vector<std::string> pieces = deliveredPieces(capture, w(colons));
  ASSERT_EQ(pieces.size(), 301u);
  for (std::size_t k = 0; k + 1 < pieces.size(); ++k) EXPECT_EQ(pieces[k], "a:") << k;
}

TEST_F(Driver, EmptyTextDeliversTheLineBreakAsItsTranslation) {
  CallbackCapture capture;
  std::u16string result = u"old";
  Tercume(u"", result);
  ASSERT_EQ(capture.deliveries.size(), 1u);
  EXPECT_EQ(capture.deliveries[0].text, u"\r\n");
  EXPECT_EQ(result, u"\r\n");
  EXPECT_EQ(capture.maxima, std::vector<int>{2});
}

// Source bounds count in the text the user typed even where the normalisation
// removed or added characters before the cut; each sentence starts where the one
// before ended, and the translation bounds follow each other in the same way.
TEST_F(Driver, DeliveredBoundsAreTypedTextPositions) {
  const std::u16string typed = u"One , two. Three .>x. Four.";
  CallbackCapture capture;
  std::u16string result;
  Tercume(typed, result);
  EXPECT_EQ(deliveredPieces(capture, typed),
            (std::vector<std::string>{"One , two. ", "Three .", ">x. ", "Four.\r\n"}));
  int source = 0, target = 0;
  for (const Delivery& d : capture.deliveries) {
    EXPECT_EQ(d.sourceStart, source);
    EXPECT_EQ(d.targetStart, target);
    EXPECT_EQ(d.targetEnd - d.targetStart, static_cast<int>(d.text.size()));
    source = d.sourceEnd;
    target = d.targetEnd;
  }
  EXPECT_EQ(source, static_cast<int>(typed.size()) + 2);
  EXPECT_EQ(capture.maxima, std::vector<int>{static_cast<int>(typed.size()) + 2});
  int stepped = 0;
  for (int s : capture.steps) stepped += s;
  EXPECT_EQ(stepped, source);
}

TEST_F(Driver, NormalisationKeepsUserTextThatLooksLikeItsProtection) {
  struct Case {
    const char16_t* text;
    const char16_t* normalised;
  };
  const Case cases[] = {
      {u"a *&#&* b", u"a *&#&* b"},
      {u"He said \"go.\" Then", u"He said \"go\". Then"},
      {u"x \".\" y", u"x \".\" y"},
      {u"\u201CHi.\u201D", u"\"Hi\"."},
      {u"(so.) [so.] {so.}", u"(so). [so]. {so}."},
      {u"Why?\" No!\"", u"Why\"? No\"!"},
      {u"a , b .>c .<d", u"a, b . >c . <d"},
      {u"it.' x", u"it'. x"},
  };
  for (const Case& c : cases) {
    const NormalisedText n = NormaliseWholeText(c.text);
    EXPECT_EQ(u8(n.normalised), u8(c.normalised)) << u8(c.text);
    ASSERT_EQ(n.origin.size(), n.normalised.size() + 1);
    EXPECT_EQ(n.origin.back(), static_cast<int>(std::u16string_view(c.text).size()));
    for (std::size_t k = 1; k < n.origin.size(); ++k) EXPECT_LE(n.origin[k - 1], n.origin[k]);
  }
}

TEST_F(Driver, StopAfterADeliveredSentenceEndsTheText) {
  CallbackCapture capture;
  PumpHook pump([&] {
    if (capture.deliveries.size() == 3) State.EnAzStopFlag = true;
  });
  std::u16string result;
  Tercume(u"One. Two. Three. Four. Five.", result);
  EXPECT_EQ(capture.deliveries.size(), 3u);
  EXPECT_EQ(result, u"One. Two. Three. ");
}

TEST_F(Driver, StopInsideASentenceDeliversItEmpty) {
  CallbackCapture capture;
  int pumpsAfterTwo = 0;
  PumpHook pump([&] {
    // The first run after two deliveries is the one after the second delivery; the
    // second is inside the third sentence, before homonym resolution.
    if (capture.deliveries.size() == 2 && ++pumpsAfterTwo == 2) State.EnAzStopFlag = true;
  });
  std::u16string result;
  Tercume(u"One. Two. Three. Four.", result);
  ASSERT_EQ(capture.deliveries.size(), 3u);
  EXPECT_EQ(capture.deliveries[2].text, u"");
  EXPECT_EQ(result, u"One. Two. ");
}

TEST_F(Driver, TercumeClearsAStopLeftFromBefore) {
  State.EnAzStopFlag = true;
  CallbackCapture capture;
  std::u16string result;
  Tercume(u"One. Two.", result);
  EXPECT_EQ(capture.deliveries.size(), 2u);
}

TEST_F(Driver, NestedRunDeliversNothingAndNeverPumps) {
  State.NestedTranslation = true;
  State.TapilmayanSozler = {u"kept"};
  CallbackCapture capture;
  PumpHook pump(nullptr);
  std::u16string result;
  MetniCumlelereAyir(u"One. Two", result);
  EXPECT_TRUE(capture.deliveries.empty());
  EXPECT_TRUE(capture.maxima.empty());
  EXPECT_EQ(pump.count, 3 * 2);  // the sentence driver's own three runs per sentence
  EXPECT_EQ(result, u"One. Two");
  // The list of the run around it is extended, never emptied.
  EXPECT_EQ(State.TapilmayanSozler, (std::vector<std::u16string>{u"kept", u"One", u"Two"}));
}

// Each delivery carries the unknown words of its own sentence, each occurrence; the
// text's whole list stays with the engine.
TEST_F(Driver, UnknownWordsTravelWithTheirSentence) {
  EnAzTables tables;
  tables.word("boy", "002000").word("then", "005000").install();
  CallbackCapture capture;
  std::u16string result;
  Tercume(u"The boy Zorg. Then Blip. The boy. Blip Zorg Blip.", result);
  ASSERT_EQ(capture.deliveries.size(), 4u);
  EXPECT_EQ(capture.deliveries[0].words, (std::vector<std::u16string>{u"Zorg"}));
  EXPECT_EQ(capture.deliveries[1].words, (std::vector<std::u16string>{u"Blip"}));
  EXPECT_EQ(capture.deliveries[2].words, (std::vector<std::u16string>{}));
  EXPECT_EQ(capture.deliveries[3].words, (std::vector<std::u16string>{u"Blip", u"Zorg", u"Blip"}));
  EXPECT_EQ(State.TapilmayanSozler,
            (std::vector<std::u16string>{u"Zorg", u"Blip", u"Blip", u"Zorg", u"Blip"}));
  EXPECT_TRUE(logHas("SƏHV! \"Blip\" söz(lər)i bazada yoxdur.")) << ::testing::PrintToString(logLines());
}

// ---------------------------------------------------------------------------

TEST(SiyahiNishanesiniAyir, SplitsBulletsNumbersAndLeadingBlanks) {
  struct Case {
    std::string text, marker;
  };
  const Case cases[] = {
      {"  3) Text", "  3) "}, {"* Text", "* "},     {"12. Text", "12. "},
      {"\x95 Text", "\x95 "}, {"\x9B Text", "\x9B "}, {"Text", ""},
      {") Text", ""},         {"12345. Text", ""},  {"a) Text", ""},
      {"\r\n", "\r\n"},       {"1.5 Text", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SiyahiNishanesiniAyir(c.text), c.marker) << c.text;
}

TEST_F(Driver, DurgununAyrilmasiSplitsMarkerTerminatorAndEndMark) {
  struct Case {
    const char16_t* sentence;
    std::string marker, suffix, sonIsare;
    const char16_t* body;
  };
  const Case cases[] = {
      {u"3) Click here. ", "3) ", ". ", ".", u"Click here"},
      {u"Go on...\r\n", "", "...\r\n", "...", u"Go on"},
      {u"Really!?", "", "!?", "!?", u"Really"},
      {u"Wait: ", "", ": ", ":", u"Wait"},
      {u"no end", "", "", "", u"no end"},
      {u"\r\n", "\r\n", "", "", u""},
  };
  for (const Case& c : cases) {
    TCumle_2 record;
    const SentenceFrame f = DurgununAyrilmasi(c.sentence, record);
    EXPECT_EQ(f.marker, c.marker) << u8(c.sentence);
    EXPECT_EQ(f.suffix, c.suffix) << u8(c.sentence);
    EXPECT_EQ(record.SonIsare, c.sonIsare) << u8(c.sentence);
    EXPECT_EQ(u8(f.body), u8(c.body)) << u8(c.sentence);
  }
}

TEST_F(Driver, PiecesWithoutABodyComeBackUnchangedWithoutAnyStage) {
  PumpHook pump(nullptr);
  for (const char16_t* piece : {u"\r\n", u"   ", u" * \r\n", u"\x2022 "}) {
    std::u16string translation = u"given";
    CumleTercume(piece, translation);
    EXPECT_EQ(translation, piece);
  }
  EXPECT_EQ(pump.count, 0);
}

TEST_F(Driver, SentenceOutputCapitalisesUnlessTheBodyBeginsSmall) {
  struct Case {
    const char16_t* body;
    const char* synthesis;  // UTF-8, converted to the letter form
    const char* translation;
  };
  const Case cases[] = {
      {u"The boy", "oğlan kitab oxuyur", "3) Oğlan kitab oxuyur. "},
      {u"the boy", "oğlan kitab oxuyur", "3) oğlan kitab oxuyur. "},
      {u"12 boys", "ıslaq yer", "3) Islaq yer. "},
      {u"\"Boy\"", "(\"oğlan\")", "3) (\"Oğlan\"). "},
      {u"(boy)", "(\"\")", "3) (\"\"). "},
      {u"  it is", "o", "3) o. "},
      {u"he paid \u20AC", "#euro 5,", "3) \u20AC 5. "},
  };
  SentenceFrame frame;
  frame.marker = "3) ";
  frame.suffix = ". ";
  for (const Case& c : cases) {
    const std::u16string t = sentenceOutput(frame, {}, vrn::azFromUtf8(c.synthesis), c.body);
    EXPECT_EQ(u8(t), c.translation) << u8(c.body);
  }
}

// A comma that ends the source sentence ends its translation, once.
TEST_F(Driver, SentenceOutputKeepsACommaThatEndsTheSentence) {
  struct Case {
    const char16_t* body;
    const char* synthesis;
    const char* translation;
  };
  const Case cases[] = {
      {u"Dear Peter,", "əziz piter", "Əziz piter,\r\n"},
      {u"Apples, pears, ", "almalar, armudlar", "Almalar, armudlar,\r\n"},
      {u"Dear Peter,", "əziz piter,", "Əziz piter,\r\n"},
      {u"Dear Peter", "əziz piter", "Əziz piter\r\n"},
      {u"Well,", "", "\r\n"},  // nothing translated: nothing to follow
  };
  SentenceFrame frame;
  frame.suffix = "\r\n";
  for (const Case& c : cases) {
    const std::u16string t = sentenceOutput(frame, {}, vrn::azFromUtf8(c.synthesis), c.body);
    EXPECT_EQ(u8(t), c.translation) << u8(c.body);
  }
}

TEST_F(Driver, SentenceOutputPutsTextsBeforeAndAfter) {
  SentenceFrame frame;
  frame.suffix = ".";
  Wrapping around;
  around.OnMetn = vrn::azFromUtf8("(bax)");
  around.ArxaMetn = vrn::azFromUtf8(" sonra");
  EXPECT_EQ(u8(sentenceOutput(frame, around, "", u"See")), "(Bax) sonra.");
  // With no text at all nothing is upper-cased and only the frame remains.
  EXPECT_EQ(u8(sentenceOutput(frame, {}, "", u"See")), ".");
}

// The stage flag is the same at the start of every sentence, whichever came before.
TEST_F(Driver, EverySentenceStartsWithTheStageFlagSet) {
  State.MerheleBayragi = false;
  std::u16string translation;
  CumleTercume(u"One word.", translation);
  EXPECT_TRUE(State.MerheleBayragi);
  State.MerheleBayragi = false;
  CumleTercume(u"\r\n", translation);
  EXPECT_TRUE(State.MerheleBayragi);
}

}  // namespace
