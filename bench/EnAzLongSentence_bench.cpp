// English to Azerbaijani on one long sentence without punctuation that holds a single
// coordinating conjunction in its middle ("or", "and"): the search for coordinated
// members must stay proportionate to the sentence. The sentence has 100, 200 and 400
// words; time_per_word should stay flat, and peak_rss_mb (the process's peak resident
// size after the run, so it only grows over the sizes) should stay small.
//   cmake --build build-bench --target EnAzLongSentence_bench varonel_data && build-bench/bench/EnAzLongSentence_bench
#include "enaz/analysis/unEnAzTercume.h"

#include "CountingHost.h"
#include "ShippedEnglish.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "tables/UnDmEnAzDataModule.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Everyday words with nouns, verbs, adjectives and prepositions, so that many
// stretches on each side of the conjunction look like members.
constexpr const char* kFiller[] = {"the", "old", "man", "saw", "a", "big", "dog", "in", "the", "park",
                                   "near", "the", "small", "house", "with", "his", "young", "friend"};

std::u16string longSentence(long long words, const std::string& conjunction) {
  std::string text;
  const long long middle = words / 2;
  constexpr long long fillerSize = sizeof(kFiller) / sizeof(kFiller[0]);
  for (long long i = 0; i < words; ++i) {
    if (i > 0) text += " ";
    text += i == middle ? conjunction : kFiller[i % fillerSize];
  }
  text[0] = 'T';
  return vrn::utf8ToWide(text + ".");
}

double peakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void runLongSentence(benchmark::State& state, const std::string& conjunction) {
  bench::loadShippedEnAz();
  const std::u16string sentence = longSentence(state.range(0), conjunction);
  bench::DeliveryCounts counts;
  std::u16string result;
  {
    bench::CountingHost host(counts);
    for (auto _ : state) {
      enaz::Tercume(sentence, result);
      benchmark::DoNotOptimize(result);
    }
  }
  enaz::UnloadEnAzDatabase();
  const double words = static_cast<double>(state.range(0));
  state.counters["time_per_word"] =
      benchmark::Counter(words, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["peak_rss_mb"] = peakResidentMegabytes();
  const double runs = static_cast<double>(state.iterations());
  state.counters["output_chars"] = static_cast<double>(counts.characters) / runs;
}

void BM_LongSentenceWithOr(benchmark::State& state) { runLongSentence(state, "or"); }
void BM_LongSentenceWithAnd(benchmark::State& state) { runLongSentence(state, "and"); }
BENCHMARK(BM_LongSentenceWithOr)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongSentenceWithAnd)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
