// The later pair rules and the passes after the pass loop over clauses of growing
// length, without tables: how they grow with the clause. Shapes:
//   complements  accusative noun + verb with a [4H] slot, repeated: every pass fills one
//                slot and restarts
//   be-scan      pronoun + noun pairs: the be-clause scan runs over the whole clause in
//                every turn and finds no be form
//   comma lists  nouns with commas before a verb: the comma-list pass after the loop
//                joins one pair per scan
//   time spans   an ablative and a relation word, repeated: every pass builds one slot
//
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DVARONEL_TESTS=OFF
//   cmake --build build-bench --target TransferAzPhrasesLater_bench
//   build-bench/bench/TransferAzPhrasesLater_bench
//
// Counter: time_per_word (seconds).
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/combination/TransferAzPhrases.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"

#include "common/AzLetters.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace azen;

struct Word {
  const char* form;
  const char* codes;
  const char* english;
  const char* punct;
  const char* flags;
};

void fillClause(const std::vector<Word>& shape, const Word& last, int words) {
  ResetClauseArrays();
  for (int i = 1; i <= words; ++i) {
    const Word& w = i == words ? last : shape[static_cast<std::size_t>(i - 1) % shape.size()];
    ClauseWords.set(i, WidenView(vrn::azFromUtf8(w.form)));
    ClauseStems.set(i, ClauseWords[i]);
    ClauseEn.set(i, AzEnInternalToWide(w.english));
    ClauseCodes.set(i, w.codes);
    ClausePunct.set(i, w.punct);
    ClauseFlags.set(i, w.flags);
  }
  ClauseWordCount = words;
}

void runShape(benchmark::State& state, const std::vector<Word>& shape, const Word& last) {
  const int words = static_cast<int>(state.range(0));
  State.SuffixCodeNumbers = std::string(codes::kAnalysisSuffixCodeNumbers);
  for (auto _ : state) {
    state.PauseTiming();
    fillClause(shape, last, words);
    State.CombOnceFlag = false;
    state.ResumeTiming();
    TransferAzPhrases(ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes,
                      ClauseMarks, ClauseStemCodes, ClausePunct, ClauseFlags, ClauseFlags2,
                      ClausePresForms, ClausePastForms, ClausePartForms, ClauseIngForms,
                      ClauseField11, ClausePositions, ClauseDictIndex, ClauseWordCount);
    benchmark::DoNotOptimize(ClauseWordCount);
  }
  state.counters["time_per_word"] = benchmark::Counter(
      static_cast<double>(words),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

constexpr const char* kF = "0000000000";
const Word kVerb{"gəl", "001011", "comes", "", kF};

void BM_Complements(benchmark::State& state) {
  runShape(state,
           {{"kitabı", "002074", "book", "", kF}, {"oxu", "001", "read [4H]", "", "0001000000"}},
           kVerb);
}
void BM_BeScan(benchmark::State& state) {
  runShape(state, {{"o", "003", "he", "", kF}, {"ev", "002", "house", "", kF}}, kVerb);
}
void BM_CommaLists(benchmark::State& state) {
  runShape(state, {{"alma", "002", "apple", ",", kF}}, kVerb);
}
void BM_TimeSpans(benchmark::State& state) {
  runShape(state,
           {{"dərsdən", "002005", "the lesson", "", kF}, {"sonra", "005", "later", "", kF}},
           kVerb);
}

BENCHMARK(BM_Complements)->Arg(24)->Arg(48)->Arg(96)->Arg(192);
BENCHMARK(BM_BeScan)->Arg(24)->Arg(48)->Arg(96)->Arg(192);
BENCHMARK(BM_CommaLists)->Arg(24)->Arg(48)->Arg(96)->Arg(192);
BENCHMARK(BM_TimeSpans)->Arg(24)->Arg(48)->Arg(96)->Arg(192);

}  // namespace

BENCHMARK_MAIN();
