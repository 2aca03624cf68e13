// One word without blanks made of a short unit said again and again, translated by
// an engine's entry once per iteration: the heap it holds at its peak (peak_bytes) and
// the characters it delivers (characters), so that a benchmark shows both growing with
// the word's length, not its square. The caller loads and unloads the tables.
#pragma once

#include "CountingHost.h"
#include "PeakMemory.h"
#include "common/Text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace bench {

// `translate(text, result)` is the engine's entry; the word is `kilobytes` KB of `unit`.
template <class Translate>
void translateOneLongWord(benchmark::State& state, std::string_view unit, long long kilobytes, Translate translate) {
  const std::size_t bytes = static_cast<std::size_t>(kilobytes) * 1024;
  std::string word;
  while (word.size() + unit.size() <= bytes) word += unit;
  const std::u16string text = vrn::utf8ToWide(word);

  DeliveryCounts counts;
  long long peak = 0;
  {
    CountingHost host(counts);
    std::u16string result;
    for (auto _ : state) {
      const long long held = heldBytes();
      startPeak();
      translate(text, result);
      peak = std::max(peak, peakBytes(held));
    }
  }
  state.SetLabel(std::string(unit));
  state.counters["peak_bytes"] = static_cast<double>(peak);
  state.counters["characters"] =
      static_cast<double>(counts.characters) / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(word.size()));
}

}  // namespace bench
