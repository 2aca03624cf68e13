/*
 * Checks ApplySentenceRewrites, which rewrites State.NormalisedSentence in place and sets
 * State.PossessorWord. One table-driven test runs each row from a possessor of "old", so a row
 * that expects an empty possessor shows the rewrite clears the old value. A second test feeds a
 * long run of plain words and checks that nothing is lost or added when no rule matches.
 */
#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/UnAzEnTransfer.h"

#include "common/PascalString.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class SentenceRewrites : public AzEnEngineTest {};

// One row: the sentence before, the sentence expected after trimming, the possessor word expected
// afterwards, and the reason printed when either check fails.
struct RewriteCase {
  const char* in;
  const char* out;
  const char* possessor;
  const char* why;
};
const RewriteCase kRewriteCases[] = {
    {"oğlan  kitab   oxuyur", "oğlan kitab oxuyur", "", "blanks collapse, nothing else changes"},
    {"ev - bağ", "ev, bağ", "", "a dash between blanks becomes a comma"},
    {"bu gün gəldim", "bugün gəldim", "", "a text beginning with a blank matches at the start"},
    {"gəldim bu gün", "gəldim bugün", "", "and at the end"},
    {"axı gəldim", "gəldim", "", "a filler word goes"},
    {"çox sağ olun və sağ ol", "təşəkkür edirəm və sağ ol", "",
     "the later texts of a group wait while its replacement is there"},
    {"sağ ol dostum", "təşəkkür edirəm dostum", "", "and apply when it is not"},
    {"bu ola bilər", "bu olabilər", "", "a joined form"},
    {"olan ola bilər", "olan olabilər", "", "the guarded word comes back"},
    {"bu lazımdır", "bu lazım olur", "", "an expansion"},
    {"bu lazım deyil, amma lazımsız deyil", "bu lazım deyil, amma lazımsız deyil", "", "guards"},
    {"o lazım deyil və lazımdır", "o lazım deyil və lazımdır", "", "blocked by its guard"},
    {"ilər gəldi", "ilər gəldi", "", "a word start alone changes nothing"},
    {"dostum ilə iləri", "dostum ilə ilri", "", "with the whole word it does"},
    {"mənim xoşuma gəlir", "mənim xoşlayır", "my", "the expression becomes one word"},
    {"onun xoşuna gəlmədi", "onun xoşlamadı", "his", "the first verb form found decides"},
    {"xoşlarına gəlir", "xoşlarına gəlir", "their",
     "a form without the first stem: the expression is left alone"},
    {"bizim evdə", "bizim evdə", "our", "a possessor of a later group"},
    {"", "", "", "an empty sentence"},
};

TEST_F(SentenceRewrites, ApplySentenceRewrites) {
  for (const RewriteCase& c : kRewriteCases) {
    State.NormalisedSentence = view(c.in);
    // This value is one no row expects, so every row shows that the rewrite overwrites the
    // possessor instead of keeping what was there.
    State.PossessorWord = "old";
    ApplySentenceRewrites();
    // The result is trimmed first, so blanks the rewrites leave at either end are not counted. The
    // empty-sentence row must survive this and still give "".
    EXPECT_EQ(viewUtf8(vrn::Trim(State.NormalisedSentence)), c.out) << c.why;
    EXPECT_EQ(State.PossessorWord, c.possessor) << c.why;
  }
}

TEST_F(SentenceRewrites, ALongSentenceKeepsItsLength) {
  std::string text;
  // 5000 copies of "ev " make a 15000-character text. The check below only holds if no step
  // shortens or pads a sentence this long.
  for (int i = 0; i < 5000; ++i) text += "ev ";
  State.NormalisedSentence = view(text);
  ApplySentenceRewrites();
  EXPECT_EQ(vrn::Trim(State.NormalisedSentence), vrn::Trim(view(text)));
}

}  // namespace
}  // namespace azen::testing
