// The English to Azerbaijani engine over the shipped tables with one word without
// blanks made of a short unit said again and again ("a", "a-", "a/", "a,", "ab1"), at
// 16, 64 and 256 KB: its time and the heap it holds at its peak (peak_bytes) must grow
// with the word's length, not its square. The morphology cuts no ending longer than
// the longest of its suffix table, the commas get their blanks in one walk, a word of
// more hyphens or slashes than a compound is not split, a run of numbers joined by
// hyphens is tested without cutting it into pieces, and a sentence of comma-joined
// words is cut into pieces as one of blank-separated words is. characters counts the
// Azerbaijani delivered.
//   cmake --build build-bench --target EnAzLongWord_bench varonel_data && build-bench/bench/EnAzLongWord_bench
#include "enaz/analysis/unEnAzTercume.h"

#include "LongWord.h"
#include "ShippedEnglish.h"
#include "tables/UnDmEnAzDataModule.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 5> kUnits = {"a", "a-", "a/", "a,", "ab1"};

void BM_OneLongWord(benchmark::State& state) {
  bench::loadShippedEnAz();
  bench::translateOneLongWord(state, kUnits[static_cast<std::size_t>(state.range(0))], state.range(1),
                              [](const std::u16string& text, std::u16string& result) { enaz::Tercume(text, result); });
  enaz::UnloadEnAzDatabase();
}
BENCHMARK(BM_OneLongWord)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {16, 64, 256}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
