// The word-combination rules over clauses of growing length, without tables: how the
// passes grow with the clause. Three shapes:
//   nouns        no rule applies: one pass over every word
//   postpositions a noun followed by a postposition, repeated: every pass joins one pair
//                 and restarts, so the passes grow with the words
//   possessives   genitive-possessed pairs, repeated: the same with the possessive rules
//
//   cmake --build build-bench --target TransferAzPhrases_bench && build-bench/bench/TransferAzPhrases_bench
//
// Counter: time_per_word (seconds).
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
};

void fillClause(const std::vector<Word>& shape, int words) {
  ResetClauseArrays();
  for (int i = 1; i <= words; ++i) {
    const Word& w = shape[static_cast<std::size_t>(i - 1) % shape.size()];
    ClauseWords.set(i, WidenView(vrn::azFromUtf8(w.form)));
    ClauseStems.set(i, ClauseWords[i]);
    ClauseEn.set(i, AzEnInternalToWide(w.english));
    ClauseCodes.set(i, w.codes);
    ClauseFlags.set(i, "0000000000");
  }
  ClauseWordCount = words;
}

void runShape(benchmark::State& state, const std::vector<Word>& shape) {
  const int words = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    fillClause(shape, words);
    State.CombOnceFlag = false;
    state.ResumeTiming();
    TransferAzPhrases(ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes,
                      ClauseMarks, ClauseStemCodes, ClausePunct, ClauseFlags, ClauseFlags2,
                      ClausePresForms, ClausePastForms, ClausePartForms, ClauseIngForms,
                      ClauseField11, ClausePositions, ClauseDictIndex, ClauseWordCount);
    benchmark::DoNotOptimize(ClauseWordCount);
  }
  state.counters["time_per_word"] =
      benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void BM_Nouns(benchmark::State& state) { runShape(state, {{"ev", "002", "house"}}); }
void BM_Postpositions(benchmark::State& state) {
  runShape(state, {{"ev", "002", "house"}, {"üçün", "011", "for"}, {"gəl", "001011", "comes"}});
}
void BM_Possessives(benchmark::State& state) {
  runShape(state, {{"ev", "002080", "house"}, {"qapı", "002053", "door"}, {"gəl", "001011", "comes"}});
}

BENCHMARK(BM_Nouns)->Arg(24)->Arg(48)->Arg(96)->Arg(192);
BENCHMARK(BM_Postpositions)->Arg(24)->Arg(48)->Arg(96)->Arg(192);
BENCHMARK(BM_Possessives)->Arg(24)->Arg(48)->Arg(96)->Arg(192);

}  // namespace

BENCHMARK_MAIN();
