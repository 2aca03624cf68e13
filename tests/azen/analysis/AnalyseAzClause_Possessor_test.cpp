/*
 * Tests the possessor-pattern pass and the rewrites that run after it. Rows in tblAzEnTFTBS key a
 * self-pronoun form ('özümüzün' or 'özünüzün'), tokens for the candidate words, and a closing verb
 * token F[1] or predicate token IX, with places choosing candidates by position. The chosen noun
 * gains 044 after 'özümüzün' and 098 after 'özünüzün'; a candidate already holding 044 loses it
 * and takes 'our #' in its English instead. The rewrite test feeds many short clauses through one
 * pass, covering code rewrites, starred and -ing English, dropped frame words and an inserted
 * 'kimsə' before a form of be.
 */
#include "ClausePassCases.h"

#include "azen/AzEnState.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ClausePossessor : public AzEnEngineTest {};

// The self-pronouns that open the pattern ("of ourselves", "of yourselves").
const std::string kOurs = "özümüzün";
const std::string kYours = "özünüzün";
// Every verb in the pattern cases carries these flags, and every row except the IX one ends in
// F[1].
const std::string kVerbFlags = "0001000000";  // flag digit 4 is "1"

// Only the last 'özümüzün' opens the stretch, so the 'ev' before it is untouched. A '053ihs' token
// matches a word without making it a candidate, and a conjunction is not a candidate either, so
// places count only the nouns. A candidate's 087 becomes 044. For places 'x0 9 2', 'x0' and '9'
// are skipped and place 2 picks 'kitab'.
TEST_F(ClausePossessor, PatternPicksTheWordsItNames) {
  AzEnTables tables;
  tables.rows(vrn::tblAzEnTFTBS, 2,
              {{form(kOurs) + " 002 F[1]", "1"},
               {form(kYours) + " 002 F[1]", "1"},
               {form(kOurs) + " 044 F[1]", "1"},
               {form(kOurs) + " 002, 002 F[1]", "2"},
               {form(kOurs) + " 053ihs 002 F[1]", "1"},
               {form(kOurs) + " 080 F[1]", "1"},
               {form(kOurs) + " 002 002 F[1]", "x0 9 2"}});
  tables.install();
  const ClauseWord ours{kOurs, "003080", "of ourselves"};
  const ClauseWord verb{"oxuyur", "001011", "read", "", kVerbFlags};
  // Each case lists a description, the pass, the input clause, and then the expected words, codes
  // and English; optional trailing callables appear in RewritesAfterThePattern.
  runPassCases({
      {"our: the noun gets the possessor code", passes::possessorPattern,
       {ours, {"kitab", "002", "book"}, verb},
       {kOurs, "kitab", "oxuyur"}, {"003080", "002044", "001011"}, {"of ourselves", "book", "read"}},
      {"your", passes::possessorPattern,
       {{kYours, "003080", "of yourselves"}, {"kitab", "002", "book"}, verb},
       {kYours, "kitab", "oxuyur"}, {"003080", "002098", "001011"}, {"of yourselves", "book", "read"}},
      {"a word holding 044 gets our # and loses the code", passes::possessorPattern,
       {ours, {"kitabımız", "002044", "book"}, verb},
       {kOurs, "kitabımız", "oxuyur"}, {"003080", "002", "001011"}, {"of ourselves", "our # book", "read"}},
      {"no self-pronoun: nothing", passes::possessorPattern,
       {{"kitab", "002", "book"}, verb},
       {"kitab", "oxuyur"}, {"002", "001011"}, {"book", "read"}},
      {"only the last self-pronoun opens the stretch", passes::possessorPattern,
       {ours, {"ev", "002", "house"}, ours, {"kitab", "002", "book"}, verb},
       {kOurs, "ev", kOurs, "kitab", "oxuyur"}, {"003080", "002", "003080", "002044", "001011"},
       {"of ourselves", "house", "of ourselves", "book", "read"}},
      {"the word before an inserted and carries a comma", passes::possessorPattern,
       {ours, {"ev", "002", "house"}, {"və", "013", "and"}, {"kitab", "002", "book"}, verb},
       {kOurs, "ev", "və", "kitab", "oxuyur"}, {"003080", "002", "013", "002044", "001011"},
       {"of ourselves", "house", "and", "book", "read"}},
      {"a 053ihs token is no candidate: place 1 is the next noun", passes::possessorPattern,
       {ours, {"evinə", "002053003", "house"}, {"kitab", "002", "book"}, verb},
       {kOurs, "evinə", "kitab", "oxuyur"}, {"003080", "002053003", "002044", "001011"},
       {"of ourselves", "house", "book", "read"}},
      {"087 of a candidate becomes 044", passes::possessorPattern,
       {ours, {"evin", "002087080", "house"}, verb},
       {kOurs, "evin", "oxuyur"}, {"003080", "002044080", "001011"}, {"of ourselves", "house", "read"}},
      {"places that are no candidate digits are skipped", passes::possessorPattern,
       {ours, {"ev", "002", "house"}, {"kitab", "002", "book"}, verb},
       {kOurs, "ev", "kitab", "oxuyur"}, {"003080", "002", "002044", "001011"},
       {"of ourselves", "house", "book", "read"}},
  });
}

// The tokens of a possessed word (msh, 004msh) and of a nominal predicate (IX) are in
// the key; msh words are no candidates, so place 1 is the noun after them.
TEST_F(ClausePossessor, PossessedAndPredicateTokens) {
  AzEnTables tables;
  tables.rows(vrn::tblAzEnTFTBS, 2,
              {{form(kOurs) + " msh 002 F[1]", "1"},
               {form(kOurs) + " 004msh 002 F[1]", "1"},
               {form(kOurs) + " 002 IX", "2"}});
  tables.install();
  const ClauseWord ours{kOurs, "003080", "of ourselves"};
  const ClauseWord verb{"oxuyur", "001011", "read", "", kVerbFlags};
  // Against the IX row, place 2 picks the predicate 'evdir', which gets 044 before its 032, while
  // 'kitab' stays 002.
  runPassCases({
      {"msh", passes::possessorPattern,
       {ours, {"evim", "002086", "my house"}, {"kitab", "002", "book"}, verb},
       {kOurs, "evim", "kitab", "oxuyur"}, {"003080", "002086", "002044", "001011"},
       {"of ourselves", "my house", "book", "read"}},
      {"004msh", passes::possessorPattern,
       {ours, {"evlərim", "002004086", "my houses"}, {"kitab", "002", "book"}, verb},
       {kOurs, "evlərim", "kitab", "oxuyur"}, {"003080", "002004086", "002044", "001011"},
       {"of ourselves", "my houses", "book", "read"}},
      {"IX closes the stretch", passes::possessorPattern,
       {ours, {"kitab", "002", "book"}, {"evdir", "002032", "is a house"}},
       {kOurs, "kitab", "evdir"}, {"003080", "002", "002044032"},
       {"of ourselves", "book", "is a house"}},
  });
}

// There is only one candidate, so place 7 changes no code and leaves the pronoun's English 'x' as
// it was.
TEST_F(ClausePossessor, PlaceOutsideTheCandidatesChangesNothing) {
  AzEnTables tables;
  tables.rows(vrn::tblAzEnTFTBS, 2, {{form(kOurs) + " 002 F[1]", "7"}});
  tables.install();
  runPassCases({{"place 7 of one candidate", passes::possessorPattern,
                 {{kOurs, "003080", "x"}, {"kitab", "002", "book"}, {"oxuyur", "001011", "read", "", kVerbFlags}},
                 {kOurs, "kitab", "oxuyur"}, {"003080", "002", "001011"}, {"x", "book", "read"}}});
}

TEST_F(ClausePossessor, RewritesAfterThePattern) {
  // Holds no words, only the suffixes 'maz' and 'ar' with their codes, and these serve the
  // rewrites while the object lives.
  FakeDictionary dictionary({}, {{"maz", "037026"}, {"ar", "011"}});
  const auto pass = passes::rewritesAfterPossessorPattern;
  // Ends the sentence with '!'. With it, a final 036080 verb becomes 037008 even after the anchor
  // 'ki', and the running-text form '! ' acts the same way.
  const auto exclaim = [] { State.SentenceEnd = "!"; };
  // Reduplicated verbs become 001812, and a one-word English gets a star, which a two-word English
  // does not. A final 036080 verb becomes 037008 unless 'ki' comes before it. 'nə qədər' with a
  // 070 verb and 'belə' folds into one 001970 word. A starred head such as 'take*' turns into
  // 'taking' wherever it stands. A negated be ('olmaz') inserts 'kimsə' with 'nobody' and gives
  // the verb 001026, while 'olar' gives 'somebody' and 001011.
  runPassCases({
      {"reduplicated verb, its one-word English starred", pass,
       {{"gələ-gələ", "001003-001003", "come"}}, {"gələ-gələ"}, {"001812"}, {"come*"}},
      {"an English of two words is not starred", pass,
       {{"x", "002095", "take part"}}, {"x"}, {"001095"}, {"take part"}},
      {"whole noun strings", pass,
       {{"a", "002073", "a"}, {"b", "002086053", "b"}}, {"a", "b"}, {"002086074", "002086074"}, {"a", "b"}},
      {"last verb 036080 without an anchor word", pass,
       {{"sən", "003", "you"}, {"gəl", "001036080", "come now"}},
       {"sən", "gəl"}, {"003", "001037008"}, {"you", "come now"}},
      {"an anchor word before keeps it", pass,
       {{"ki", "011", "that"}, {"gəl", "001036080", "come now"}},
       {"ki", "gəl"}, {"011", "001036080"}, {"that", "come now"}},
      {"a one-word clause", pass, {{"gəl", "001036080", "come now"}}, {"gəl"}, {"001037008"}, {"come now"}},
      {"an exclamation", pass,
       {{"ki", "011", "that"}, {"gəl", "001036080", "come now"}},
       {"ki", "gəl"}, {"011", "001037008"}, {"that", "come now"}, exclaim},
      {"an exclamation in running text", pass,
       {{"ki", "011", "that"}, {"gəl", "001036080", "come now"}},
       {"ki", "gəl"}, {"011", "001037008"}, {"that", "come now"}, [] { State.SentenceEnd = "! "; }},
      {"last slot rewrites", pass,
       {{"a", "002", "a"}, {"b", "001036003092", "b c"}}, {"a", "b"}, {"002", "001037099092"}, {"a", "b c"}},
      {"053053", pass, {{"a", "002053053", "a"}}, {"a"}, {"002053074"}, {"a"}},
      {"075 and then 053 through every walk", pass,
       {{"a", "001075053", "a b"}}, {"a"}, {"001099073"}, {"a b"}},
      {"003004 is done by the third walk", pass,
       {{"a", "001003004", "a b"}}, {"a"}, {"001099004"}, {"a b"}},
      {"how many, third person", pass,
       {{"nə qədər", "003", "how much"}, {"çalışsa", "001070", "try"}, {"belə", "005", "even"}},
       {"çalışsa"}, {"001970"}, {"how many he/she/it try*"}},
      {"a bracket fragment joins the word before", pass,
       {{"kitab", "002", "book"}, {"^{red}^", "002", ""}}, {"kitab"}, {"002"}, {"book ^{red}^"}},
      {"number frame words dropped", pass,
       {{"hansı", "004", "which"}, {"5-ci", "006072", "the 5th"}, {"dəfə", "002", "time"}},
       {"5-ci"}, {"006072"}, {"the 5th"}},
      {"036071 forms", pass,
       {{"gəlməyə", "001036071", "come to"}, {"alma", "001036071", "take to"}},
       {"gəlməyə", "alma"}, {"001037071", "001036071"}, {"come to", "take to"}},
      {"converb before a verb", pass,
       {{"gəldikdə", "001022005", "when come"}, {"gör", "001011", "see now"}},
       {"gəldikdə", "gör"}, {"001023005", "001011"}, {"when come", "see now"}},
      {"036 pairs become 037", pass,
       {{"a", "001036022", "a b"}, {"b", "001036136", "a b"}}, {"a", "b"}, {"001037022", "001037136"},
       {"a b", "a b"}},
      {"a trigger word turns a later 036080", pass,
       {{"heç", "004", "no"}, {"gəl", "001036080", "come now"}, {"ev", "002", "house"}},
       {"heç", "gəl", "ev"}, {"004", "001037008", "002"}, {"no", "come now", "house"}},
      {"a dropped word before 099001", pass,
       {{"hətta", "005", "even"}, {"ev", "002", "house"}, {"al", "001099001", "take now"}},
       {"ev", "al"}, {"002", "001099001"}, {"house", "take now"}},
      {"a leading word before 009", pass,
       {{"bəlkə", "005", "maybe"}, {"ev", "002", "house"}, {"al", "001009", "take now"}},
       {"ev", "al"}, {"002", "001009"}, {"house", "take now"}},
      {"092 and 037 rewrites", pass,
       {{"a", "001092", "a b"}, {"b", "002037", "b"}}, {"a", "b"}, {"001070087", "002086003"}, {"a b", "b"}},
      {"-ing of a starred one-word English", pass,
       {{"oxu", "001015", "read"}}, {"oxu"}, {"001036053"}, {"reading"}},
      {"-ing of the head wherever it stands", pass,
       {{"a", "002061", "take* part, Take* it"}}, {"a"}, {"001037061"}, {"taking part, taking it"}},
      {"number follower word dropped", pass,
       {{"5", "006", "5"}, {"dənə", "002", "piece"}, {"alma", "002", "apple"}},
       {"5", "alma"}, {"006", "002"}, {"5", "apple"}},
      {"nobody before a negated be", pass,
       {{"tapılar", "001022", "be found", "", "", "m"}, {"olmaz", "001", "be", ","}},
       {"kimsə", "tapılar"}, {"003", "001026"}, {"nobody", "be found"},
       {}, [] {
         // Marks and punctuation stay where they were.
         EXPECT_EQ(ClauseMarks[1], "m");
         EXPECT_EQ(ClausePunct[2], ",");
       }},
      {"somebody before a plain be", pass,
       {{"tapılar", "001037022", "be found"}, {"olar", "001", "be"}},
       {"kimsə", "tapılar"}, {"003", "001011"}, {"somebody", "be found"}},
  });
}

}  // namespace
}  // namespace azen::testing
