// The Azerbaijani to English engine over the shipped tables (Database/AzEn of the build)
// with one word without blanks made of a short unit and a mark the engine carries
// ("a|", "a#", "1|", "kitab|"), a backslash the user typed ("a\") or a number's hyphen
// before letters ("1-a") said again and again, at 8, 16 and 64 KB: its time and
// the heap it holds at its peak (peak_bytes) must grow with the word's length, not its
// square. The whole word must come back (characters counts the English delivered).
//   cmake --build build-bench --target AzEnMarkWord_bench varonel_data && build-bench/bench/AzEnMarkWord_bench
#include "azen/driver/UnAzEnTransfer.h"

#include "LongWord.h"
#include "common/Hooks.h"
#include "tables/UnAzEnData.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 6> kUnits = {"a|", "a#", "1|", "kitab|", "a\\", "1-a"};

void BM_OneWordOfMarks(benchmark::State& state) {
  vrn::setProgramFolder(std::filesystem::path(VARONEL_BINARY_DIR));
  vrn::LoadAzEnDatabase();
  bench::translateOneLongWord(state, kUnits[static_cast<std::size_t>(state.range(0))], state.range(1),
                              [](const std::u16string& text, std::u16string& result) { azen::TranslateAzEn(text, result); });
  vrn::UnloadAzEnDatabase();
}
BENCHMARK(BM_OneWordOfMarks)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {8, 16, 64}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
