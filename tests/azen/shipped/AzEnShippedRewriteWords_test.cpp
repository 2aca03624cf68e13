// The words the normalising replacements and the clause text rewrites write into a
// sentence are words of the shipped dictionary: a replacement that joins a phrase into
// a token the dictionary does not know turns good input into an unknown word.
#include "AzEnBuilders.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/driver/UnAzEnTransfer_RewriteList.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProseduralar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace azen::testing {
namespace {

using ShippedRewriteWords = ShippedAzEnTest;
namespace rw = azen::rewrites;

// The words of a replacement text (UTF-8), without the comma a discourse opener takes.
void addWords(std::string_view text, std::vector<std::string>& out) {
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = std::min(text.find(' ', at), text.size());
    std::string word(text.substr(at, end - at));
    while (!word.empty() && word.back() == ',') word.pop_back();
    if (!word.empty()) out.push_back(word);
    at = end + 1;
  }
}

// Every word a step of the list can write whole. The word-start step rewrites only the
// beginning of a word, and the guards put back the user's own text.
std::vector<std::string> rewrittenWords() {
  std::vector<std::string> out;
  for (const rw::Step& step : rw::kSteps) {
    switch (step.kind) {
      case rw::StepKind::Replace:
        for (const rw::Pair& p : step.pairs) addWords(p.replace, out);
        break;
      case rw::StepKind::WhileAbsent:
        addWords(step.conditional->common, out);
        for (const rw::Pair& p : step.conditional->always) addWords(p.replace, out);
        for (const rw::Pair& p : step.conditional->whileAbsent) addWords(p.replace, out);
        break;
      case rw::StepKind::Expansions:
        for (const rw::ExpansionRow& row : rw::kExpansions) addWords(row.pair.replace, out);
        break;
      case rw::StepKind::CollectedExpression:
        for (const rw::PossessorForm& f : rw::kExpressionVerbForms) addWords(f.possessor, out);
        break;
      case rw::StepKind::PossessorGroup:
      case rw::StepKind::WordStart:
      case rw::StepKind::GuardOn:
      case rw::StepKind::GuardOff:
        break;
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

bool isNumber(std::string_view word) {
  return !word.empty() && std::isdigit(static_cast<unsigned char>(word.front()));
}

TEST_F(ShippedRewriteWords, EveryWordAReplacementWritesIsKnown) {
  const std::vector<std::string> words = rewrittenWords();
  // The list writes some 125 distinct words; far fewer means the walk over
  // its steps lost a group.
  ASSERT_GT(words.size(), 100u);
  for (const std::string& word : words) {
    // Numbers ("1-ci", "100") are read by the number rules, not the dictionary.
    if (isNumber(word)) continue;
    TSoz w;
    AnalyseWord(form(word), w);
    EXPECT_NE(w.gloss, words::kUnknownWordGloss.view()) << word;
  }
}

struct JoinedCase {
  const char* token;  // UTF-8, as the replacement or the clause rewrite writes it
  const char* english;
};

// The tokens made by joining a phrase carry the English of the whole phrase.
TEST_F(ShippedRewriteWords, JoinedTokensCarryTheEnglishOfTheirPhrase) {
  const JoinedCase cases[] = {
      {"qısa_desək", "in short"},  {"madam_ki", "since"},     {"ən_azı", "at least"},
      {"az_da", "even a little"},  {"birdəki", "besides"},    {"nəvaxtki", "when"},
      {"onagörə", "that is why"}, {"bunagörə", "that is why"}, {"deməli", "so"},
      {"başqa_sözlə", "in other words"},
      {"olabilər", "possible"},    {"buaxşam", "tonight"},    {"dünənaxşam", "last night"},
      {"dünəngecə", "last night"}, {"azqala", "almost"},      {"birbirini", "each other"},
      {"özözünə", "by itself"},    {"təkbaşına", "alone"},    {"xahişedirik", "please"},
      {"və_ya", "or"},
  };
  for (const JoinedCase& c : cases) {
    TSoz w;
    AnalyseWord(form(c.token), w);
    EXPECT_EQ(utf8(w.english), c.english) << c.token;
  }
}

// The clause text rewrite writes the joined "or" between the later members of a
// repeated "ya"; it is one word of the dictionary, taking no suffixes, and a joining
// word, which the coordination rules join the members around.
TEST_F(ShippedRewriteWords, TheJoinedCoordinatingWordIsAJoiningWord) {
  TSoz w;
  AnalyseWord(lists::JoinedCoordinatingWord.entry(), w);
  EXPECT_EQ(utf8(w.english), "or");
  EXPECT_EQ(w.codes, codes::kInsertedAnd);
}

}  // namespace
}  // namespace azen::testing
