/*
 * Tests the sentence-level driver. It checks how a sentence is cut into word, comma and code
 * columns and how single words are analysed. It also checks that a conjunction is inserted after
 * clause-closing verb forms, that the sentence is split into clauses, and that comma pieces, list
 * markers and edge words are taken off a clause. Results are read back from shared globals:
 * SentenceWords, SentenceCodes, SentenceFullCodes, SentencePunct, SentenceWordCount and the two
 * clause lists in State. Each AnalyseSentenceWords or setSentence call overwrites these globals.
 * The pipeline tests call AnalyseSentenceWords, MarkPredicates and SplitIntoClauses in that order,
 * and each call works on the columns the previous one left.
 */
#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

// A small dictionary: nouns, two verbs with the present ending, a converb ending that
// closes a clause, and the predicate keys of the present.
class SentenceTest : public AzEnEngineTest {
protected:
  // The base SetUp runs first. The fixture then queues twelve stems, seven suffixes and two
  // tblAzEnXeber rows, and installs them together. The English of every verb ends in "*", the mark
  // the English helpers use to find the word they inflect.
  void SetUp() override {
    AzEnEngineTest::SetUp();
    tables_.word({.stem = "oğlan", .stemClass = "002", .english = "boy"})
        .word({.stem = "qız", .stemClass = "002", .english = "girl"})
        .word({.stem = "kitab", .stemClass = "002", .english = "book"})
        .word({.stem = "ev", .stemClass = "002", .english = "house"})
        .word({.stem = "ab", .stemClass = "002", .english = "water"})
        .word({.stem = "oxu", .stemClass = "001", .english = "read*"})
        .word({.stem = "yaz", .stemClass = "001", .english = "write*"})
        .word({.stem = "gəl", .stemClass = "001", .english = "come*"})
        .word({.stem = "de", .stemClass = "001", .english = "say*"})
        .word({.stem = "sabah", .stemClass = "005", .english = "tomorrow"})
        .word({.stem = "sabahın xeyir", .stemClass = "004", .english = "good morning"})
        .word({.stem = "bilirəm ki", .stemClass = "004", .english = "I know that"})
        .suffix("yur", "011", "f")
        .suffix("ır", "011", "f")
        .suffix("ib", "036012", "f")
        .suffix("yə", "036012", "f")
        .suffix("di", "007", "f")
        .suffix("də", "079", "i")
        .suffix("lar", "004", "i")
        .rows(vrn::tblAzEnXeber, 2, {{"001011", "F"}, {"002032", "N"}});
    tables_.install();
  }

  // The columns are 1-based, so slots 1 through SentenceWordCount hold the sentence and slot 0 is
  // never read. Words are stored in the engine's own form and are turned into UTF-8 here.
  static std::vector<std::string> sentenceWords() {
    std::vector<std::string> out;
    for (int i = 1; i <= SentenceWordCount; ++i) out.push_back(formUtf8(SentenceWords[i]));
    return out;
  }
  // This walks any column over the same 1-based range, so the result lines up word for word with
  // sentenceWords().
  static std::vector<std::string> column(const myarray& a) {
    std::vector<std::string> out;
    for (int i = 1; i <= SentenceWordCount; ++i) out.push_back(a[i]);
    return out;
  }
  // State keeps clauses as UTF-16, so they are converted to UTF-8 for comparison with the
  // literals.
  static std::vector<std::string> clauses() {
    std::vector<std::string> out;
    for (const std::u16string& c : State.SentenceClauses) out.push_back(viewUtf8(c));
    return out;
  }

  AzEnTables tables_;
};

using Strings = std::vector<std::string>;

// Runs of blanks collapse, and a trailing comma moves into SentencePunct at its word's slot. A
// word with no comma gets an empty entry there, as kitab does.
TEST_F(SentenceTest, SplitWordsTakesCommasOffAndKeepsTwoHundredWords) {
  AnalyseSentenceWords(form(" oğlan,  kitab  ev, "));
  EXPECT_EQ(sentenceWords(), (Strings{"oğlan", "kitab", "ev"}));
  EXPECT_EQ(column(SentencePunct), (Strings{",", "", ","}));
  std::string long_;
  // This builds 250 words, 50 more than the sentence holds, so SentenceWordCount stops at 200.
  for (int i = 0; i < 250; ++i) long_ += "ev ";
  AnalyseSentenceWords(form(long_));
  EXPECT_EQ(SentenceWordCount, 200);
  // A shorter sentence after it leaves no word of the long one behind.
  AnalyseSentenceWords(form("kitab ev"));
  EXPECT_EQ(SentenceWordCount, 2);
  // Slot 3 is past the new count of 2. It must read empty rather than keep the "ev" left from the
  // long sentence.
  EXPECT_EQ(SentenceWords[3], "");
}

TEST_F(SentenceTest, AnalyseWord) {
  struct Case {
    const char* word;
    const char* codes;
    const char* stem;
    const char* english;
    const char* flags;
  };
  // oxuyur is oxu (001) plus yur (011), giving 001011, and Kitablar finds kitab despite its
  // capital. Numbers that fit in 32 bits get 006 with all flags clear. 99999999999 does not fit,
  // so it falls back to 002 and sets the first flag, just as the unknown şəhər does.
  const Case cases[] = {
      {"oxuyur", "001011", "oxu", "read*", "0000000000"},
      {"Kitablar", "002004", "kitab", "book", "0000000000"},
      {"123", "006", "123", "123", "0000000000"},
      {"-1915615616", "006", "-1915615616", "-1915615616", "0000000000"},  // a number like any other
      {"+7", "006", "+7", "+7", "0000000000"},
      {"99999999999", "002", "99999999999", "99999999999", "1000000000"},  // past 32 bits
      {"şəhər", "002", "şəhər", "şəhər", "1000000000"},
      {"kitab\\lar", "002004", "kitab\\", "kitab\\lar", "1000000000"},  // a stem cut by hand
      {"xyz\\qq", "002***", "xyz", "xyz", "1000000000"},  // a shorter stem, no entry: no parse
      {"ab\\qq", "002", "ab\\qq", "ab\\qq", "1000000000"},              // down to two letters: unknown noun
  };
  for (const Case& c : cases) {
    // A fresh TSoz per case keeps fields of one word from leaking into the next.
    TSoz r;
    AnalyseWord(form(c.word), r);
    EXPECT_EQ(r.codes, c.codes) << c.word;
    EXPECT_EQ(viewUtf8(r.stem), c.stem) << c.word;
    EXPECT_EQ(utf8(r.english), c.english) << c.word;
    EXPECT_EQ(r.flags, c.flags) << c.word;
    EXPECT_EQ(viewUtf8(r.word), c.word) << c.word;
  }
}

TEST_F(SentenceTest, CodeRewritesOfTheSentenceWords) {
  AnalyseSentenceWords(form("gəlib gəldi kitab"));
  // gəl plus ib (036012) and gəl plus di (007) come out as 001037012 and 001099001, not as the
  // plain joined codes 001036012 and 001007. The sentence pass rewrites codes after lookup, and
  // both columns agree before MarkPredicates.
  EXPECT_EQ(column(SentenceCodes), (Strings{"001037012", "001099001", "002"}));
  EXPECT_EQ(column(SentenceFullCodes), (Strings{"001037012", "001099001", "002"}));
}

TEST_F(SentenceTest, MarkPredicatesInsertsTheConjunctionAndMovesTheCommas) {
  // gəlib closes a clause and the predicate oxuyur follows after kitab. So "və" (code 013) goes
  // into slot 2, gəlib takes the codes 001011 that oxuyur has, and every later column moves one
  // slot right.
  AnalyseSentenceWords(form("gəlib kitab, oxuyur"));
  MarkPredicates();
  EXPECT_EQ(sentenceWords(), (Strings{"gəlib", "və", "kitab", "oxuyur"}));
  EXPECT_EQ(column(SentenceCodes), (Strings{"001011", "013", "002", "001011"}));
  EXPECT_EQ(column(SentenceFullCodes), (Strings{"001011", "013", "002", "001011"}));
  // The comma still follows the word that carried it.
  EXPECT_EQ(column(SentencePunct), (Strings{"", "", ",", ""}));
}

TEST_F(SentenceTest, MarkPredicatesLeavesAlone) {
  struct Case {
    const char* sentence;
    const char* why;
  };
  // Each case breaks one condition of the pattern above, so the word list must come out exactly as
  // it went in.
  const Case cases[] = {
      {"gəlib, kitab oxuyur", "the verb form carries a comma"},
      {"gəlib və kitab oxuyur", "a conjunction follows"},
      {"gəlib oxuyur kitab", "the next word is a predicate itself"},
      {"gəlib kitab ev", "no predicate follows"},
      {"deyə kitab oxuyur", "the stop word"},
  };
  for (const Case& c : cases) {
    AnalyseSentenceWords(form(c.sentence));
    const Strings before = sentenceWords();
    MarkPredicates();
    EXPECT_EQ(sentenceWords(), before) << c.why;
  }
  // Two hundred words: no room for another; nothing is lost.
  std::string full = "gəlib kitab oxuyur";
  // Three lead words plus 197 copies of "ev" make exactly 200 words. Inserting "və" would need a
  // 201st slot.
  for (int i = 3; i < 200; ++i) full += " ev";
  AnalyseSentenceWords(form(full));
  MarkPredicates();
  EXPECT_EQ(SentenceWordCount, 200);
}

TEST_F(SentenceTest, IsDictionaryPhraseIgnoresCaseAndEdgeBlanks) {
  // "sabahın xeyir" is stored as one stem, so only the whole phrase matches, whatever its capitals
  // or edge blanks. One of its words alone does not.
  EXPECT_TRUE(IsDictionaryPhrase(form("Sabahın xeyir ")));
  EXPECT_TRUE(IsDictionaryPhrase(form("sabahın xeyir")));
  EXPECT_FALSE(IsDictionaryPhrase(form("sabahın")));
}

TEST_F(SentenceTest, SplitIntoClauses) {
  struct Case {
    const char* sentence;
    Strings clauses;
    Strings separators;
  };
  // Every clause ends in a blank. Each separator belongs to the clause before it, so both lists
  // are the same length, and in every case here the last separator is empty. A "və" or "yaxud"
  // that becomes " and" or " or" drops out of the clauses.
  const Case cases[] = {
      {"oğlan kitab", {}, {}},                                   // no word closes a clause
      {"oğlan kitab oxuyur", {"oğlan kitab oxuyur "}, {""}},
      {"oğlan oxuyur və qız yazır", {"oğlan oxuyur ", "qız yazır "}, {" and", ""}},
      {"oğlan oxuyur yaxud qız yazır", {"oğlan oxuyur ", "qız yazır "}, {" or", ""}},
      // One marked word: the words after it make a clause of their own; its comma
      // becomes the joiner.
      {"oğlan oxuyur, qız evdə", {"oğlan oxuyur ", "qız evdə "}, {",", ""}},
      // The joiner comes from the next word only two words or more before the end.
      // Words after the last closing word make a clause of their own.
      {"oğlan oxuyur və qız yazır və ev", {"oğlan oxuyur ", "qız yazır ", "ev "},
       {" and", " and", ""}},
      // A lone last word is marked too; a conjunction no joiner stands for (at the end,
      // at the start) is its clause's own word.
      {"qız yazır və", {"qız yazır ", "və "}, {"", ""}},
      {"və qız yazır", {"və qız yazır "}, {""}},
  };
  for (const Case& c : cases) {
    // The three steps run in order on each sentence, each from a fresh analysis, so no case sees
    // the marks of the one before.
    AnalyseSentenceWords(form(c.sentence));
    MarkPredicates();
    SplitIntoClauses();
    EXPECT_EQ(clauses(), c.clauses) << c.sentence;
    EXPECT_EQ(State.ClauseSeparators, c.separators) << c.sentence;
  }
}

// The sentence arrays written directly: words (UTF-8), codes, commas.
void setSentence(const Strings& words, const Strings& codes, const Strings& punct) {
  // Every column is reset to kSentenceSlots slots before writing, so no word from an earlier case
  // survives past the new count.
  for (myarray* a : {&SentenceWords, &SentencePunct, &SentenceCodes, &SentenceFullCodes})
    a->reset(kSentenceSlots);
  // codes and punct must have at least as many entries as words. The same code goes into both code
  // columns, as AnalyseSentenceWords leaves them before any rewrite.
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int slot = static_cast<int>(i) + 1;
    SentenceWords.set(slot, form(words[i]));
    SentenceCodes.set(slot, codes[i]);
    SentenceFullCodes.set(slot, codes[i]);
    SentencePunct.set(slot, punct[i]);
  }
  SentenceWordCount = static_cast<int>(words.size());
  // The clause lists are cleared so that a test calling SplitIntoClauses alone sees only its own
  // output.
  State.SentenceClauses.clear();
  State.ClauseSeparators.clear();
}

TEST_F(SentenceTest, ClauseSplitRules) {
  // 72 letters is over the 70-letter IsLongPiece limit, so this lead counts as long.
  const std::string longWord(72, 'q');
  struct Case {
    Strings words, codes, punct;
    Strings clauses, separators;
    const char* why;
  };
  // The two verbs share the codes 001011 at both ends, so their comma stays inside one clause.
  // After the short lead "ana oxuyur", "ki" with a comma becomes the joiner " that" and leaves
  // both clauses.
  const Case cases[] = {
      {{"oxuyur", "yazır"}, {"001011", "001011"}, {",", ""}, {"oxuyur, yazır "}, {""},
       "a word sharing its edges with the next loses its mark"},
      {{"ev", "yaxşıdır"}, {"002", "002032"}, {",", ""}, {"ev ", "yaxşıdır "}, {",", ""},
       "a noun before a noun predicate closes"},
      {{"ana", "oxuyur", "ki", "ev", "yazır"}, {"002", "001011", "011", "002", "001011"},
       {"", "", ",", "", ""}, {"ana oxuyur ", "ev yazır "}, {" that", ""}, "a short lead before \"ki,\""},
      {{longWord, "oxuyur", "ki", "ev", "yazır"}, {"002", "001011", "011", "002", "001011"},
       {"", "", ",", "", ""}, {longWord + " oxuyur ki, ev yazır "}, {""},
       "a long lead before \"ki,\" keeps the clause open"},
  };
  for (const Case& c : cases) {
    setSentence(c.words, c.codes, c.punct);
    SplitIntoClauses();
    EXPECT_EQ(clauses(), c.clauses) << c.why;
    EXPECT_EQ(State.ClauseSeparators, c.separators) << c.why;
  }
}

TEST_F(SentenceTest, AClosingVerbFormBeforeANonVerbIsMarked) {
  // gəlib's closing part 012 is followed by the noun ev. So no split is made; instead both code
  // columns turn 012 into 912, and only SentenceFullCodes keeps the 037 before it.
  setSentence({"gəlib", "ev", "oxuyur"}, {"001037012", "002", "001011"}, {",", "", ""});
  SplitIntoClauses();
  EXPECT_EQ(SentenceCodes[1], "001912");      // "037" gone, "012" marked
  EXPECT_EQ(SentenceFullCodes[1], "001037912");
  EXPECT_EQ(clauses(), (Strings{"gəlib, ev oxuyur "}));
}

TEST_F(SentenceTest, EdgeCodesAndLongPieces) {
  // The pairs agree or differ only at their ends. 001011 and 001037011 both start with 001 and end
  // with 011, so the middle 037 does not stop a match.
  EXPECT_TRUE(SameEdgeCodes("001011", "001037011"));
  EXPECT_FALSE(SameEdgeCodes("001011", "001012"));
  EXPECT_FALSE(SameEdgeCodes("002", "001"));
  // A piece of letters is long above 70 characters, and a piece of digits only above 100: 100
  // copies of '1' are not long, 101 are.
  EXPECT_FALSE(IsLongPiece(""));
  EXPECT_FALSE(IsLongPiece(form(std::string(70, 'a'))));
  EXPECT_TRUE(IsLongPiece(form(std::string(71, 'a'))));
  EXPECT_FALSE(IsLongPiece(std::string(100, '1')));
  EXPECT_TRUE(IsLongPiece(std::string(101, '1')));
  EXPECT_TRUE(IsLongPiece(form("ı" + std::string(70, 'a'))));  // ı is a letter too
}

TEST_F(SentenceTest, CommaPieces) {
  // At 75 letters, this piece is long by the 70-letter rule.
  const std::string longPiece(75, 'q');
  struct Case {
    std::string clause;
    std::string left;
    std::string lead;
  };
  const Case cases[] = {
      {"oğlan kitab oxuyur ", "oğlan kitab oxuyur ", ""},
      {longPiece + ", ev", longPiece + ", ev", ""},                 // the first piece stays
      // A long piece that is no dictionary entry is the user's text: it stays.
      {"ev, " + longPiece + ", kitab", "ev, " + longPiece + ", kitab", ""},
      {"ev, short, kitab", "ev, short, kitab", ""},
      {"ev, a, o, " + longPiece + ", kitab", "ev, a, o, " + longPiece + ", kitab", ""},
      {",ev", ",ev", ""},  // only the comma put in front goes
  };
  for (const Case& c : cases) {
    std::u16string clause = view(c.clause);
    // lead starts as "old" to show that CommaPieces clears it even when nothing is taken.
    std::u16string lead = u"old";
    CommaPieces(clause, lead);
    EXPECT_EQ(viewUtf8(clause), c.left) << c.clause;
    EXPECT_EQ(utf8(lead), c.lead) << c.clause;
  }
}

TEST_F(SentenceTest, CommaPiecesGivesTheEnglishOfTheLastDictionaryPiece) {
  AzEnTables more;
  // "bu " plus 70 letters is a dictionary entry over the long-piece limit. When it is cut from the
  // clause, its English plus ", " goes into lead, and the comma on each side of it goes too.
  const std::string phrase = "bu " + std::string(70, 'q');
  more.word({.stem = phrase, .stemClass = "005", .english = "all in all"});
  more.install();
  struct Case {
    std::string clause;
    std::string left;
  };
  const Case cases[] = {
      {"ev, " + phrase + ", kitab", "ev kitab"},
      {"ev, a, o, " + phrase + ", kitab", "ev, a, o, kitab"},  // after " o," the comma stays
      {"ev, a, x, " + phrase + ", kitab", "ev, a, x kitab"},
      // A long piece beside it that is no entry stays.
      {"ev, " + std::string(75, 'q') + ", " + phrase + ", kitab", "ev, " + std::string(75, 'q') + " kitab"},
  };
  for (const Case& c : cases) {
    std::u16string clause = view(c.clause);
    std::u16string lead;
    CommaPieces(clause, lead);
    EXPECT_EQ(viewUtf8(clause), c.left) << c.clause;
    EXPECT_EQ(utf8(lead), "all in all, ") << c.clause;
  }
}

TEST_F(SentenceTest, ClausePrefix) {
  struct Case {
    const char* clause;
    const char* left;
    const char* prefix;
  };
  // A leading marker such as "ş)" or "12)" is cut off and returned in prefix, with ş spelled sh
  // and x spelled kh. A clause that is nothing but a marker, like "12, 5. ", goes wholly into
  // prefix without its trailing blank.
  const Case cases[] = {
      {"ş) birinci ", "birinci ", "sh) "},
      {"12) ev ", "ev ", "12) "},
      {"(a) b) c ", "(a) b) c ", ""},   // a bracket before the marker
      {"12, 5. ", "", "12, 5."},
      {" o ", " o ", ""},               // the one-letter word stays a clause
      {"x", "", "kh"},
      {"oğlan ", "oğlan ", ""},
      {"   ", "   ", ""},
  };
  for (const Case& c : cases) {
    std::u16string clause = view(c.clause);
    // prefix starts as "old" to show that it is replaced, not appended to, even when no marker is
    // found.
    std::u16string prefix = u"old";
    ClausePrefix(clause, prefix);
    EXPECT_EQ(viewUtf8(clause), c.left) << c.clause;
    EXPECT_EQ(utf8(prefix), c.prefix) << c.clause;
  }
}

TEST_F(SentenceTest, AnalyseEdgeWord) {
  struct Case {
    const char* phrase;
    char selector;
    const char* word;
  };
  // Selector 'f' takes the first word and 'l' the last. Any other selector takes the whole phrase
  // with its edge blanks trimmed. A one-word phrase is both first and last.
  const Case cases[] = {
      {" oğlan kitab oxuyur ", 'f', "oğlan"},
      {" oğlan kitab oxuyur ", 'l', "oxuyur"},
      {" oğlan kitab ", 'x', "oğlan kitab"},
      {"kitab", 'l', "kitab"},
  };
  for (const Case& c : cases) {
    TSoz r;
    AnalyseEdgeWord(form(c.phrase), c.selector, r);
    EXPECT_EQ(viewUtf8(r.word), c.word) << c.phrase << " " << c.selector;
  }
  TSoz kept;
  kept.codes = "kept";
  // A phrase of blanks has no word, so the record is left as it was and codes keeps "kept".
  AnalyseEdgeWord("   ", 'f', kept);
  EXPECT_EQ(kept.codes, "kept");
}

}  // namespace
}  // namespace azen::testing
