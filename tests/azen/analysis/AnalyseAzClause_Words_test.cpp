#include "AnalyseAzClauseFixtures.h"

#include "azen/AzEnState.h"
#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/Errors.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ClauseWords_ : public AzEnEngineTest {};

// The word analysis alone, without the passes after it.
void analyseWordsOnly(std::string_view clause) {
  ResetClauseArrays();
  const std::string text = passes::rewriteClauseText(form(clause));
  ClauseWordCount = passes::countClauseWords(text);
  kit::ClauseView c = sharedView();
  passes::analyseClauseWords(c, text);
}

TEST(AnalyseAzClauseText, ParticlesAndPairedConjunctions) {
  struct Case { const char* text; const char* rewritten; };
  const Case cases[] = {
      // The particle A goes wherever it stands as a word; particle B too, unless the
      // idiom is in the clause. After the word that opens the clause (or the noun a
      // genitive pronoun or demonstrative opens it with) either is the additive particle.
      {"kitab da aldım", "kitab həmçinin aldım "},
      {"mən kitab də aldım", "mən kitab aldım "},
      {"mənim anam da gəldi", "mənim anam həmçinin gəldi "},
      {"mən da gəldim", "mən həmçinin gəldim "},
      {"mən də gəldim", "mən həmçinin gəldim "},
      {"yenə də gəldim də", "yenə də gəldim də "},
      {"dağda qaldı", "dağda qaldı "},
      // Paired conjunction A: the last repeated one becomes "and", the others go.
      {"həm Ali, həm Vəli, həm Rəna gəldi", "Ali, Vəli və Rəna gəldi "},
      // Its second member written with particles.
      {"həm Ali, həm də Vəli gəldi", "Ali və Vəli gəldi "},
      // Paired conjunctions B and C: the later ones and their commas become "və ya", the
      // slot of "or" whose members keep their order and their articles.
      {"ya Ali, ya Vəli, ya Rəna", "Ali və ya Vəli və ya Rəna "},
      {"istər Ali, istərsə də Vəli", "Ali və ya Vəli "},
      // One occurrence stays.
      {"həm Ali gəldi", "həm Ali gəldi "},
      // A repeated one after no comma gets its word back, no mark stays.
      {"ya Ali ya Vəli", "Ali ya Vəli "},
      {"", " "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formUtf8(passes::rewriteClauseText(form(c.text))), c.rewritten) << c.text;
}

TEST(AnalyseAzClauseText, WordCountIsTheNumberOfBlanks) {
  EXPECT_EQ(passes::countClauseWords(" "), 0);
  EXPECT_EQ(passes::countClauseWords("a b "), 2);
  EXPECT_EQ(passes::countClauseWords("a  b "), 3);
}

TEST_F(ClauseWords_, NumbersAndOrdinals) {
  FakeDictionary dictionary({{"ev", "002", "house"}}, {{"ci", "072"}, {"da", "005"}, {"ün", "080"}});
  struct Case { const char* clause; int slot; const char* codes; const char* english; const char* punct; };
  const Case cases[] = {
      {"3-cü", 1, "006***", "3", ""},  // "cü" is no suffix of this dictionary
      {"3-ci", 1, "006072", "the 3rd", ""},
      {"21-ci", 1, "006072", "the 21st", ""},
      {"12-ci", 1, "006072", "the 12th", ""},
      {"10-15", 1, "006", "10-15", ""},
      // Letters after the hyphen that make no chain of endings ("də" is none in this
      // dictionary) are the user's: the token is kept whole, as typed.
      {"10-15-də", 1, "002", "10-15-də", ""},
      {"10-15-da", 1, "006005", "10-15", ""},
      {"3,5", 1, "006", "3,5", ""},
      {"5, ev", 1, "006", "5,", ""},
      {"ev, ev", 1, "002", "house", ","},
      // After a genitive, a number's suffix gets "053" first, unless it is the ordinal alone.
      {"evün 5-də", 2, "002", "5-də", ""},
      {"evün 5-da", 2, "006053005", "5", ""},
      {"evün 5-ci", 2, "006072", "the 5th", ""},
  };
  for (const Case& c : cases) {
    analyseWordsOnly(c.clause);
    EXPECT_EQ(ClauseCodes[c.slot], c.codes) << c.clause;
    EXPECT_EQ(utf8(ClauseEn[c.slot]), c.english) << c.clause;
    EXPECT_EQ(ClausePunct[c.slot], c.punct) << c.clause;
  }
}

TEST_F(ClauseWords_, DictionaryWordsCommasAndStemRepair) {
  FakeDictionary dictionary({{"kitab", "002", "book"}, {"oxu", "001", "read"}, {"ki", "004", "x"}},
                            {{"lar", "004"}, {"yur", "011"}});
  analyseClause("Kitablar, oxuyur kitabxq");
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"002004", "001011", "002"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"the book", "read", "kitabxq"}));
  EXPECT_EQ(ClausePunct[1], ",");
  EXPECT_EQ(ClausePunct[2], "");
  EXPECT_EQ(viewUtf8(ClauseWords[1]), "Kitablar");
  EXPECT_EQ(ClauseFlags[1], "0000000000");
  // The word whose rest never parses is tried with shorter stems (each cut from the
  // stem found last) until the stem length comes down to two characters.
  EXPECT_EQ(std::vector<std::string>(dictionary.asked.end() - 3, dictionary.asked.end()),
            (std::vector<std::string>{"kita", "ki", "ki"}));
  EXPECT_EQ(ClauseFlags[3], "1000000000");
}

// A word with the user's marks against its edges is read without them; once the
// clause's words are read the marks go back on the English of the slot that holds the
// word, also after a merge, and beside the next word held when the word went into it.
TEST_F(ClauseWords_, MarksAgainstAWordComeOffItsReadingAndBackOnItsEnglish) {
  FakeDictionary dictionary({{"kitab", "002", "book"}, {"qələm", "002", "pen"}}, {});
  State.Carried.clear();
  std::u16string clause = view("[kitab] qələm) ");
  State.Carried.keepEdgeMarks(clause, [&](std::size_t i) { return clause[i] == u'[' || clause[i] == u']' || clause[i] == u')'; });
  ResetClauseArrays();
  const std::string text = passes::rewriteClauseText(NarrowView(clause));
  ClauseWordCount = passes::countClauseWords(text);
  kit::ClauseView c = sharedView();
  passes::analyseClauseWords(c, text);
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"kitab", "qələm"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"book", "pen"}));
  // The first word went into the second's slot: its leading mark goes before it.
  ClauseWords.set(2, view("kitab qələm"));
  ClauseEn.set(2, u"book pen");
  ClauseWords.set(1, u"");
  c.compact();
  passes::edgeMarksBack(c);
  std::u16string english = ClauseEn[1];
  State.Carried.restore(english);
  EXPECT_EQ(utf8(english), "[book pen])");
  // A verb's English takes a trailing mark right after the verb, before what joins it.
  setClause({{"gəldim", "001016041", "I mub came"}});
  State.Carried.clear();
  std::u16string verb = view("gəldim) ");
  State.Carried.keepEdgeMarks(verb, [&](std::size_t i) { return verb[i] == u')'; });
  ResetClauseArrays();
  ClauseWordCount = 1;
  kit::ClauseView v = sharedView();
  passes::analyseClauseWords(v, NarrowView(verb));
  ClauseEn.set(1, u"I mub came \x02" u"and");
  passes::edgeMarksBack(v);
  english = ClauseEn[1];
  State.Carried.restore(english);
  EXPECT_EQ(utf8(english), "I mub came) \x02" "and");
}

TEST_F(ClauseWords_, HyphenatedQuotedAndNameTokens) {
  FakeDictionary dictionary({{"gəl", "001", "come"}, {"kitab", "002", "book"}, {"ağ", "005", "white"}},
                            {{"ə", "099"}, {"da", "005"}});
  struct Case { const char* clause; int slot; const char* codes; const char* english; };
  const Case cases[] = {
      // A reduplication of an unknown half, and of a verb ending in "ə" (read as the
      // repeated-action verb by the code rewrites).
      {"zorba-zorba", 1, "001812", "zorba"},
      {"gələ-gələ", 1, "001812", "come"},
      // A suffix after the hyphen.
      {"Bakı-da", 1, "002005", "Bakı"},
      // A quoted word: an unknown text is transliterated, a known one translated; the
      // quotes stay. An opening quote alone quotes the whole rest of the word.
      {"«kitab»", 1, "002", "\"book\""},
      {"«zorba»da", 1, "002005", "\"zorba\""},
      {"«kitab", 1, "002", "\"book"},
      {"«zorba", 1, "002", "\"zorba"},
      // A name written with a backslash after a comma and after no comma.
      {"Rəna\\", 1, "002", "-the #Rəna"},
      {"x, Rəna\\da", 2, "002005", "-the Rəna"},
  };
  for (const Case& c : cases) {
    analyseClause(c.clause);
    EXPECT_EQ(ClauseCodes[c.slot], c.codes) << c.clause;
    EXPECT_EQ(utf8(ClauseEn[c.slot]), c.english) << c.clause;
  }
  analyseClause("Rəna\\");
  EXPECT_EQ(ClauseFlags[1], "1100000000");
  EXPECT_EQ(utf8(UnknownWords.back()), "Rəna\\");
}

TEST_F(ClauseWords_, EmptyClauseAndDoubledBlanks) {
  FakeDictionary dictionary({{"ev", "002", "house"}}, {});
  analyseClause("");
  EXPECT_EQ(ClauseWordCount, 0);
  EXPECT_EQ(ClauseWords.size(), kClauseSlots);
  // The empty word of a doubled blank is removed by the compaction of the lexical passes.
  analyseClause("ev  ev");
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"ev", "ev"}));
}

TEST_F(ClauseWords_, ClauseOverTheSlotsKeepsItsLastWordsTogether) {
  FakeDictionary dictionary({{"ev", "002", "house"}}, {});
  std::string clause;
  for (int k = 0; k < 205; ++k) clause += "ev" + std::to_string(k) + " ";
  analyseClause(clause);
  ASSERT_EQ(ClauseWordCount, passes::kMaxClauseWords);
  EXPECT_EQ(viewUtf8(ClauseWords[198]), "ev197");
  EXPECT_EQ(viewUtf8(ClauseWords[199]), "ev198 ev199 ev200 ev201 ev202 ev203 ev204");
  EXPECT_EQ(utf8(ClauseEn[199]), "ev198 ev199 ev200 ev201 ev202 ev203 ev204");
  EXPECT_EQ(ClausePositions[199], "199");
}

TEST_F(ClauseWords_, TheFrameRunsOnASentence) {
  FakeDictionary dictionary({{"oğlan", "002", "boy"}, {"kitab", "002", "book"}, {"oxu", "001", "read"}},
                            {{"yur", "011"}});
  State.CombOnceFlag = true;
  analyseClause("Oğlan kitab oxuyur");
  EXPECT_FALSE(State.CombOnceFlag);
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"Oğlan", "kitab", "oxuyur"}));
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"002", "002", "001011"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"the boy", "a book", "read"}));
  EXPECT_EQ(ClausePositions[3], "3");
  EXPECT_TRUE(UnknownWords.empty());
}

TEST_F(ClauseWords_, AnErrorCostsOnlyTheRestOfItsClause) {
  kit::WordServices failing;
  failing.analyse = [](const std::string& word8, int) -> kit::WordReading {
    if (formUtf8(word8) == "boom") throw vrn::RangeError("write past the arrays");
    kit::WordReading r;
    r.stem = word8;
    r.english = u"house";
    r.stemClass = "002";
    r.flags = "00000000001";
    return r;
  };
  failing.parseSuffixes = [](std::string_view, std::string_view) { return std::string(); };
  failing.lookUp = [](std::string_view, int&, std::string_view) { return false; };
  const kit::ScopedWordServices scope(failing);
  RunAnalyseAzClause(form("ev boom ev"));
  // The wrapper dropped the error: the first word keeps its reading, the rest is empty.
  EXPECT_EQ(ClauseWordCount, 3);
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"house", "", ""}));
  // The next clause starts afresh.
  RunAnalyseAzClause(form("ev ev"));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"the house", "house"}));
}

TEST_F(ClauseWords_, TheFramePassesWorkTogether) {
  FakeDictionary dictionary({{"ev", "002", "house"}, {"keçən", "004", "passing"}, {"il", "002", "year"},
                             {"daha", "005", "more", "#"}, {"yaxşı", "004", "good"}},
                            {});
  struct Case { const char* clause; std::vector<std::string> words, english; };
  const Case cases[] = {
      // The comma that ends a number stays a comma in its English.
      {"5, ev", {"5,", "ev"}, {"5,", "house"}},
      {"keçən il ev", {"keçən il", "ev"}, {"last year", "house"}},
      // The degree word is cleared by its pass and gone when the analysis ends.
      {"daha yaxşı", {"yaxşı"}, {"good"}},
      {"12.05.2008-də ev", {"12.05.2008-də", "ev"}, {"on 12.05.2008", "house"}},
  };
  for (const Case& c : cases) {
    analyseClause(c.clause);
    EXPECT_EQ(clauseWords(), c.words) << c.clause;
    EXPECT_EQ(clauseEnglish(), c.english) << c.clause;
  }
}

}  // namespace
}  // namespace azen::testing
