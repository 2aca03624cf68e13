// Fixture and case tables for the later pair rules and the passes after the pass
// loop: the case numbers of the clause analysis, stand-ins for the edge-word analysis
// and the English plural, and a table runner for the passes.
#pragma once

#include "CombTestCases.h"

#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/combination/TransferAzPhrases_Later.h"

#include <map>
#include <string>
#include <vector>

namespace azen::testing {

// A word's flags: none set, and the fourth (the verb takes its object) set.
constexpr const char* kF = "0000000000";
constexpr const char* kTakes4 = "0001000000";

// The edge-word analysis gives the codes listed for a word (UTF-8), "002" for any
// other; the plural adds "s" as the English rule does for a plain word, and leaves a
// word whose code string holds the plural code.
class LaterRulesTest : public AzEnEngineTest {
protected:
  void SetUp() override {
    AzEnEngineTest::SetUp();
    State.SuffixCodeNumbers = std::string(codes::kAnalysisSuffixCodeNumbers);
    saved_ = comb::wordServices();
    comb::wordServices().edgeWord = [this](std::string_view phrase, char selector, TSoz& rec) {
      const std::string text = formUtf8(phrase);
      const std::size_t first = text.find(' ');
      const std::size_t last = text.rfind(' ');
      const std::string w = selector == 'f'   ? text.substr(0, first)
                            : selector == 'l' ? (last == std::string::npos ? text : text.substr(last + 1))
                                              : text;
      rec.word = view(w);
      const auto hit = edgeCodes.find(w);
      rec.codes = hit == edgeCodes.end() ? "002" : hit->second;
    };
    comb::wordServices().plural = [](std::string_view word, std::string_view c, std::string& out) {
      out = c.size() >= 4 && c.find("004") != std::string_view::npos ? std::string(word)
                                                                      : std::string(word) + "s";
    };
  }
  void TearDown() override {
    comb::wordServices() = saved_;
    AzEnEngineTest::TearDown();
  }

  std::map<std::string, std::string> edgeCodes;

private:
  comb::WordServices saved_;
};

// One case of a step after the pass loop: the clause, and the clause it leaves
// (punctuation too).
struct StepCase {
  std::string name;
  std::vector<ClauseWord> clause;
  std::vector<std::string> words;
  std::vector<std::string> codes;
  std::vector<std::string> english;
  std::vector<std::string> punct = {};
};

inline std::vector<std::string> clausePunct() {
  std::vector<std::string> out;
  for (int i = 1; i <= ClauseWordCount; ++i) out.push_back(formUtf8(ClausePunct[i]));
  return out;
}

inline void runStepCases(const std::vector<StepCase>& cases,
                         const std::function<void(comb::CombRun&)>& step) {
  for (const StepCase& c : cases) {
    setClause(c.clause);
    comb::CombRun r = sharedRun();
    try {
      step(r);
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.name << ": " << e.what();
      continue;
    }
    expectClause(c.name, c.words, c.codes, c.english);
    if (!c.punct.empty()) {
      EXPECT_EQ(clausePunct(), c.punct) << c.name;
    }
  }
}

}  // namespace azen::testing
