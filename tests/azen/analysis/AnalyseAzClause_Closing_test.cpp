/*
 * Tests closingCodeRewrites, the pass that rewrites codes, English, flags and stems at the close
 * of clause analysis. Most cases run through runFoldCases with the closing wrapper. Three tests
 * set the clause, stems or written clause by hand and read the shared arrays after the pass. The
 * despite test needs setClauseAsWritten, since the particle is found in the clause as written, and
 * it clears that text at the end so later tests start without it.
 */
#include "AnalyseAzClauseFixtures.h"
#include "ClausePassCases.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ClauseClosingRewrites : public AzEnEngineTest {};

// Adapts the pass to the callback form runFoldCases takes.
void closing(kit::ClauseView& c) { passes::closingCodeRewrites(c); }

// The clause text rewrites drop the particle before the words are read: the rule
// finds it where the clause as written had it (before a comma too) and gives "despite"
// a slot of its own, so the word after keeps its place. The verb is the conditional
// as the shipped look-up codes it ("gəlsə" 001009).
TEST_F(ClauseClosingRewrites, TheDespiteParticleAsTheClauseWroteIt) {
  struct Case {
    const char* written;
    const char* commaAfterVerb;  // the comma the word analysis gave the first word
    // Expected words, codes, English and per-word punctuation once the pass has run.
    std::vector<std::string> words, codes, english, punct;
  };
  const Case cases[] = {
      {"gəlsə də getdi", "", {"gəlsə", "baxmayaraq", "getdi"}, {"001136053003", "001012", "001016"},
       {"come", "despite* of", "went"}, {"", "", ""}},
      // The comma after the particle stays after the phrase.
      {"gəlsə də, getdi", ",", {"gəlsə", "baxmayaraq", "getdi"}, {"001136053003", "001012", "001016"},
       {"come", "despite* of", "went"}, {"", ",", ""}},
      // A particle after another word is not this word's.
      {"gəlsə getdi də", "", {"gəlsə", "getdi"}, {"001009", "001016"}, {"come", "went"}, {"", ""}},
  };
  for (const Case& k : cases) {
    // Every case starts from the same two words, and only the written text and the first word's
    // comma vary. So any difference in the result comes from those two.
    setClause({{"gəlsə", "001009", "come", k.commaAfterVerb}, {"getdi", "001016", "went"}});
    passes::setClauseAsWritten(form(k.written));
    kit::ClauseView c = sharedView();
    passes::closingCodeRewrites(c);
    EXPECT_EQ(clauseWords(), k.words) << k.written;
    EXPECT_EQ(clauseCodes(), k.codes) << k.written;
    EXPECT_EQ(clauseEnglish(), k.english) << k.written;
    std::vector<std::string> punct;
    for (int i = 1; i <= ClauseWordCount; ++i) punct.push_back(ClausePunct[i]);
    EXPECT_EQ(punct, k.punct) << k.written;
  }
  // Cleared so this written clause is not read by later tests.
  passes::setClauseAsWritten("");
}

// Worked trace of the first case: both words are 001036012, and the first becomes 001037012 while
// the last becomes 001037912, with 9 marking the clause-closing slot. 002053087 with no case
// becomes the genitive 002080, and 002953087079 drops its 087 to 002953079. A restoring word right
// after a comma does not bring 001036 back, but a later restoring word does.
TEST_F(ClauseClosingRewrites, CodeRewrites) {
  runFoldCases(closing, {
      {"clause-closing form: marked in the last slot, 037 elsewhere",
       {{"gəlib", "001036012", "come"}, {"getdi", "001036012", "went"}},
       {}, {"gəlib", "getdi"}, {"001037012", "001037912"}, {"come", "went"}},
      {"037 restored before a restoring word",
       {{"gedəndə", "001037005", "going"}, {"sonra", "005", "after"}},
       {}, {"gedəndə", "sonra"}, {"001036005", "005"}, {"going", "after"}},
      {"a restoring word right after a comma is passed over",
       {{"gedəndə", "001037005", "going"}, {"ev", "002", "house", ","}, {"sonra", "005", "after"}},
       {}, {"gedəndə", "ev", "sonra"}, {"001037005", "002", "005"}, {"going", "house", "after"}},
      {"a later restoring word still counts",
       {{"gedəndə", "001037005", "going"}, {"ev", "002", "house", ","}, {"sonra", "005", "after"},
        {"kimi", "005", "as"}},
       {}, {"gedəndə", "ev", "sonra", "kimi"}, {"001036005", "002", "005", "005"},
       {"going", "house", "after", "as"}},
      {"the despite construction",
       {{"gəlsə", "001009", "come"}, {"də", "005", "too"}},
       {}, {"gəlsə", "baxmayaraq"}, {"001136053003", "001012"}, {"come", "despite* of"}},
      {"no concession after the participle -dıq with its possessor",
       {{"gəldiyi", "001070", "come"}, {"də", "005", "too"}},
       {}, {"gəldiyi", "də"}, {"001070", "005"}, {"come", "too"}},
      {"without, with the article of a countable noun",
       {{"evsiz", "002090", "house"}},
       {}, {"evsiz"}, {"004"}, {"without a house"}},
      {"possessive, 087 and a case: the 087 dropped; without a case: genitive",
       {{"evi", "002053087005", "house"}, {"evi", "002053087", "house"}, {"evi", "002053087004", "house"},
        {"evi", "002953087079", "house"}},
       {}, {"evi", "evi", "evi", "evi"}, {"002053005", "002080", "002080004", "002953079"},
       {"house", "house", "house", "house"}},
      {"whole strings and pairs",
       {{"onu", "003053", "him"}, {"evə", "002003086", "house"}, {"gələ", "001003086", "come"},
        {"gəlmə", "001036022", "coming"}, {"getmə", "001036095011", "going"}},
       {}, {"onu", "evə", "gələ", "gəlmə", "getmə"}, {"003074", "002075", "001003086", "001037022", "001037095011"},
       {"him", "house", "come", "coming", "going"}},
      {"a genitive before a verbal noun in the genitive",
       {{"onun", "003080", "his"}, {"getməsi", "001036080", "going"}},
       {}, {"onun", "getməsi"}, {"003080", "001036053"}, {"his", "going"}},
      {"a closing form before 037061",
       {{"gəlib", "001022012", "come"}, {"getsə", "001037061", "go"}},
       {}, {"gəlib", "getsə"}, {"001022912", "001037961"}, {"come", "go"}},
  });
}

// Flag 1 in first place, with a last code other than 035, removes every 035. This includes one
// split across code boundaries, so 001003511 becomes 001011. A last code of 035, a first flag of 0
// or an empty flag string leave the code as it was.
TEST_F(ClauseClosingRewrites, Code035OfFlaggedVerbs) {
  runFoldCases(closing, {
      {"flag 1 set and another last code: every 035 goes, across codes too",
       {{"gəlir", "001035011", "come", "", "1000000000"}, {"gəlir", "001003511", "come", "", "1000000000"}},
       {}, {"gəlir", "gəlir"}, {"001011", "001011"}, {"come", "come"}},
      {"last code 035 stays; flag 0 stays; a short flag string is no error",
       {{"gəlir", "001011035", "come", "", "1000000000"}, {"gəlir", "001035011", "come", "", "0000000000"},
        {"gəlir", "001035011", "come", "", ""}},
       {}, {"gəlir", "gəlir", "gəlir"}, {"001011035", "001035011", "001035011"}, {"come", "come", "come"}},
  });
}

TEST_F(ClauseClosingRewrites, EnglishWordsAndParticles) {
  runFoldCases(closing, {
      {"057027: ask to dropped",
       {{"getdirdi", "001057027", "ask* to go", "", "0"}},
       {{1, "get"}}, {"getdirdi"}, {"001071004"}, {"go"}},
      {"a trailing two-word form after a verb",
       {{"gəl", "001", "come"}, {"o da", "002", "that too"}},
       {}, {"gəl o da"}, {"001"}, {"come* that too"}},
      {"a trailing two-word form after another word",
       {{"ev", "002", "house"}, {"olsun ki", "002", "let it be"}},
       {}, {"ev olsun ki"}, {"002"}, {"house let it be"}},
      {"particles before a 001009 verb are all dropped",
       {{"qoy", "005", "let"}, {"Qoy", "005", "let"}, {"gəlsin", "001009", "come"}},
       {}, {"gəlsin"}, {"001009"}, {"come"}},
      {"a particle without a 001009 verb after it stays",
       {{"gəlsin", "001009", "come"}, {"qoy", "005", "let"}},
       {}, {"gəlsin", "qoy"}, {"001009", "005"}, {"come", "let"}},
  });
  // Run again outside runFoldCases so the flags can be read: with stem "get" and flags starting as
  // "0", the 057027 rewrite leaves "0001".
  setClause({{"getdirdi", "001057027", "ask* to go", "", "0"}});
  ClauseStems.set(1, view("get"));
  kit::ClauseView c = sharedView();
  passes::closingCodeRewrites(c);
  EXPECT_EQ(ClauseFlags[1], "0001");
}

// Stem extension: "al" in "alışdı" grows to "alış", while "aldır" and "aldı" leave it as "al". The
// code 001036079 is expected unchanged in every case.
TEST_F(ClauseClosingRewrites, LongerStemKeepsItsLetters) {
  struct StemCase {
    const char* what;
    const char* word;
    const char* stem;
    const char* stemAfter;
  };
  const StemCase cases[] = {
      {"an extending pair lengthens the stem", "alışdı", "al", "alış"},
      {"a blocking ending does not", "aldır", "al", "al"},
      {"an ending of other letters does not", "aldı", "al", "al"},
  };
  for (const StemCase& k : cases) {
    setClause({{k.word, "001036079", "take"}});
    ClauseStems.set(1, view(k.stem));
    kit::ClauseView c = sharedView();
    passes::closingCodeRewrites(c);
    EXPECT_EQ(viewUtf8(ClauseStems[1]), k.stemAfter) << k.what;
    EXPECT_EQ(ClauseCodes[1], "001036079") << k.what;
  }
}

}  // namespace
}  // namespace azen::testing
