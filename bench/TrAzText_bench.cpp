// Turkish to Azerbaijani over the shipped tables: a text of everyday sentences is
// translated through TranslateTrAzText with callbacks that only count, at 2,000,
// 20,000 and 200,000 words (words per second, and growth with the length), and the
// direction's tables are loaded and emptied again; and one word of growing length
// (time per KB and the peak of the heap, to show both grow linearly).
//   cmake --build build-bench --target TrAzText_bench && build-bench/bench/TrAzText_bench
#include "traz/unTrAzTercume.h"

#include "CountingHost.h"
#include "PeakMemory.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tables/unTrAzData.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> lines(const char* path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && !line.starts_with("#")) out.push_back(line);
  return out;
}

// The sample sentences, and sentences of eight frequent word forms each, in turn,
// until the text has `words` words.
std::u16string turkishText(int words) {
  std::vector<std::string> sentences;
  for (const std::string& row : lines(VARONEL_SOURCE_DIR "/tests/fixtures/traz/samples.tsv"))
    sentences.push_back(row.substr(0, row.find('\t')));
  const std::vector<std::string> frequent = lines(VARONEL_SOURCE_DIR "/tests/fixtures/traz/frequent-words.txt");
  std::string text;
  int count = 0;
  std::size_t nextSample = 0, nextWord = 0;
  while (count < words) {
    if (count % 2 == 0) {
      const std::string& sentence = sentences[nextSample++ % sentences.size()];
      text += sentence + " ";
      count += 1 + static_cast<int>(std::count(sentence.begin(), sentence.end(), ' '));
    } else {
      std::string sentence;
      for (int i = 0; i < 8; ++i) sentence += frequent[nextWord++ % frequent.size()] + (i < 7 ? " " : ". ");
      text += sentence;
      count += 8;
    }
  }
  return vrn::utf8ToWide(text);
}

void BM_TranslateTrAzText(benchmark::State& state) {
  vrn::setProgramFolder(VARONEL_BINARY_DIR);
  vrn::LoadTrAzDatabase();
  const int words = static_cast<int>(state.range(0));
  const std::u16string text = turkishText(words);
  bench::DeliveryCounts counts;
  {
    bench::CountingHost host(counts);
    for (auto _ : state) traz::TranslateTrAzText(text);
  }
  vrn::UnloadTrAzDatabase();
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["pieces"] = static_cast<double>(counts.pieces) / static_cast<double>(state.iterations());
  state.counters["unknown_per_1000_words"] =
      1000.0 * static_cast<double>(counts.unknownDelivered) / static_cast<double>(state.iterations()) / words;
}
BENCHMARK(BM_TranslateTrAzText)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// 4 KB of words that split into suffix keys in very many ways and never end in a
// whole chain: each is searched within its budget and counts as unknown.
void BM_WordsWithManySplits(benchmark::State& state) {
  vrn::setProgramFolder(VARONEL_BINARY_DIR);
  vrn::LoadTrAzDatabase();
  std::string text;
  while (text.size() < 4096) text += "evlerindenimizdekilerindenlerimizdeniniz\xC3\xA7 ";
  const std::u16string wide = vrn::utf8ToWide(text);
  bench::DeliveryCounts counts;
  {
    bench::CountingHost host(counts);
    for (auto _ : state) traz::TranslateTrAzText(wide);
  }
  vrn::UnloadTrAzDatabase();
  state.counters["bytes_per_second"] =
      benchmark::Counter(static_cast<double>(text.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_WordsWithManySplits)->Unit(benchmark::kMillisecond);

// Two million characters of one-letter words and no sentence end: run alone with a
// resident-size meter to see that a piece's word records stay bounded.
void BM_LongTextWithoutSentenceEnds(benchmark::State& state) {
  vrn::setProgramFolder(VARONEL_BINARY_DIR);
  vrn::LoadTrAzDatabase();
  std::u16string text;
  text.reserve(2000000);
  while (text.size() < 2000000) text += u"a ";
  bench::DeliveryCounts counts;
  {
    bench::CountingHost host(counts);
    for (auto _ : state) traz::TranslateTrAzText(text);
  }
  vrn::UnloadTrAzDatabase();
  state.counters["pieces"] = static_cast<double>(counts.pieces) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LongTextWithoutSentenceEnds)->Unit(benchmark::kMillisecond)->Iterations(1);

// One word without a blank of 16, 64 and 256 KB, of three shapes: letters that
// start dictionary stems and suffixes, a stem and endings over and over, digits with
// thousand dots. time_per_kb flat across the sizes and peak_mb growing with the size
// at most show a word costs time and memory linear in its length.
void oneLongWord(benchmark::State& state, const char* shape) {
  vrn::setProgramFolder(VARONEL_BINARY_DIR);
  vrn::LoadTrAzDatabase();
  std::string word;
  const auto bytes = static_cast<std::size_t>(state.range(0));
  while (word.size() < bytes) word += shape;
  const std::u16string wide = vrn::utf8ToWide(word);
  bench::DeliveryCounts counts;
  long long peak = 0;
  {
    bench::CountingHost host(counts);
    for (auto _ : state) {
      const long long held = bench::heldBytes();
      bench::startPeak();
      traz::TranslateTrAzText(wide);
      peak = std::max(peak, bench::peakBytes(held));
    }
  }
  vrn::UnloadTrAzDatabase();
  state.counters["kb"] = static_cast<double>(bytes) / 1024.0;
  state.counters["time_per_kb"] = benchmark::Counter(static_cast<double>(bytes) / 1024.0,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.counters["peak_mb"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

void BM_OneLongWordOfLetters(benchmark::State& state) { oneLongWord(state, "abcdefghij"); }
void BM_OneLongWordOfEndings(benchmark::State& state) { oneLongWord(state, "evlerinden"); }
void BM_OneLongNumber(benchmark::State& state) { oneLongWord(state, "1.000"); }
#define LONG_WORD_SIZES ->Arg(16 << 10)->Arg(64 << 10)->Arg(256 << 10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_OneLongWordOfLetters) LONG_WORD_SIZES;
BENCHMARK(BM_OneLongWordOfEndings) LONG_WORD_SIZES;
BENCHMARK(BM_OneLongNumber) LONG_WORD_SIZES;

void BM_LoadTrAzTables(benchmark::State& state) {
  vrn::setProgramFolder(VARONEL_BINARY_DIR);
  for (auto _ : state) {
    vrn::LoadTrAzDatabase();
    benchmark::DoNotOptimize(vrn::tblTrAzAl.RecordCount);
    state.PauseTiming();
    vrn::UnloadTrAzDatabase();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadTrAzTables)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
