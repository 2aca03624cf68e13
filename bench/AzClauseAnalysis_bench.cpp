// The Azerbaijani to English clause analysis over clauses of 10 to 400 words, from a
// small in-memory dictionary that holds single stems and two- and three-word entries,
// so that the multi-word search (the heaviest of its passes) does real look-ups.
//
//   cmake --build build-bench --target AzClauseAnalysis_bench && build-bench/bench/AzClauseAnalysis_bench
//
// Counter: time_per_word (seconds). A flat figure across the sizes shows the analysis
// grows with the clause, not faster (a clause holds at most 199 slots; the 400-word
// clause keeps its rest in the last one).
#include "azen/analysis/AnalyseAzClause.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"
#include "tables/UnAzEnData.h"
#include "tools/vrnpack/Pack.h"

#include "common/AzLetters.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

const char* const kWords[] = {"oğlan", "kitab", "oxuyur", "dəmir", "yol", "stansiyası",
                              "keçən", "il", "bu", "gün", "ev", "bağda", "5", "12.05.2008"};

void fillDictionary() {
  std::vector<std::vector<std::string>> main;
  const auto entry = [&](const char* stem, const char* codes, const char* english) {
    const std::string s = vrn::azFromUtf8(stem);
    main.push_back({s, s, "", codes, "0000000000", "00000", english, "", "", "", "", ""});
  };
  entry("oğlan", "002", "boy");
  entry("kitab", "002", "book");
  entry("oxu", "001", "read");
  entry("dəmir yol", "002", "railway");
  entry("dəmir yol stansiyası", "002", "railway station");
  entry("keçən", "004", "last");
  entry("il", "002", "year");
  entry("bu gün", "005", "today");
  entry("ev", "002", "house");
  vrnpack::fillTable(vrn::tblAzEnAlsb, 12, main);
  vrn::BuildAzEnDictionarySets();
}

// Clauses of `words` words cycling through `cycle`.
template <std::size_t N>
std::u16string clauseOf(const char* const (&cycle)[N], std::int64_t words) {
  std::string clause;
  for (std::int64_t k = 0; k < words; ++k) clause += vrn::azFromUtf8(cycle[k % N]) + " ";
  return azen::WidenView(clause);
}

// The worst shape for the merges: every second word joins the one after it, and each
// merge compacts the arrays.
const char* const kMergingPairs[] = {"keçən", "il"};

void analyse(benchmark::State& state, const std::u16string& text) {
  fillDictionary();
  for (auto _ : state) {
    azen::AnalyseAzClause(text, azen::ClauseWords, azen::ClauseStems, azen::ClauseEn,
                          azen::ClauseCodes, azen::ClauseSuffixCodes, azen::ClauseMarks,
                          azen::ClauseStemCodes, azen::ClausePunct, azen::ClauseFlags,
                          azen::ClausePresForms, azen::ClausePastForms, azen::ClausePartForms,
                          azen::ClauseIngForms, azen::ClauseField11, azen::ClausePositions,
                          azen::ClauseDictIndex, azen::ClauseWordCount);
    benchmark::DoNotOptimize(azen::ClauseWordCount);
  }
  state.counters["time_per_word"] = benchmark::Counter(
      static_cast<double>(state.iterations() * state.range(0)),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  vrn::tblAzEnAlsb.Clear();
  vrn::AzEnDictionarySets.clear();
}

void BM_AnalyseClause(benchmark::State& state) { analyse(state, clauseOf(kWords, state.range(0))); }
BENCHMARK(BM_AnalyseClause)->Arg(10)->Arg(50)->Arg(199)->Arg(400);

void BM_AnalyseMergingClause(benchmark::State& state) {
  analyse(state, clauseOf(kMergingPairs, state.range(0)));
}
BENCHMARK(BM_AnalyseMergingClause)->Arg(10)->Arg(50)->Arg(199);

}  // namespace

BENCHMARK_MAIN();
