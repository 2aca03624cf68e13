// The Azerbaijani to English engine over the shipped tables (Database/AzEn of the build)
// with one word without blanks made of a short unit and a mark the engine carries
// ("a|", "a#", "1|", "kitab|"), a backslash the user typed ("a\") or a number's hyphen
// before letters ("1-a") said again and again, at 8, 16 and 64 KB: its time and
// the heap it holds at its peak (peak_bytes) must grow with the word's length, not its
// square. The whole word must come back (characters counts the English delivered).
//   cmake --build build-bench --target AzEnMarkWord_bench varonel_data && build-bench/bench/AzEnMarkWord_bench
#include "azen/driver/UnAzEnTransfer.h"

#include "CountingHost.h"
#include "PeakMemory.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tables/UnAzEnData.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 6> kUnits = {"a|", "a#", "1|", "kitab|", "a\\", "1-a"};

void BM_OneWordOfMarks(benchmark::State& state) {
  const std::string_view unit = kUnits[static_cast<std::size_t>(state.range(0))];
  const std::size_t bytes = static_cast<std::size_t>(state.range(1)) * 1024;
  std::string word;
  while (word.size() + unit.size() <= bytes) word += unit;
  const std::u16string text = vrn::utf8ToWide(word);

  vrn::setProgramFolder(std::filesystem::path(VARONEL_BINARY_DIR));
  vrn::LoadAzEnDatabase();
  bench::DeliveryCounts counts;
  long long peak = 0;
  {
    bench::CountingHost host(counts);
    std::u16string result;
    for (auto _ : state) {
      const long long held = bench::heldBytes();
      bench::startPeak();
      azen::TranslateAzEn(text, result);
      peak = std::max(peak, bench::peakBytes(held));
    }
  }
  vrn::UnloadAzEnDatabase();
  state.SetLabel(std::string(unit));
  state.counters["peak_bytes"] = static_cast<double>(peak);
  state.counters["characters"] =
      static_cast<double>(counts.characters) / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(word.size()));
}
BENCHMARK(BM_OneWordOfMarks)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5}, {8, 16, 64}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
