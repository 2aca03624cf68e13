// English to Azerbaijani over the shipped tables: an everyday English text
// (bench/data/everyday-en.txt, repeated) is translated through Tercume with engine
// callbacks that only count, at 2,000, 20,000 and 200,000 words. words_per_second at
// each size shows the speed; time_per_word staying flat across the sizes shows
// that the time grows linearly with the text.
//   cmake --build build-bench --target EnAzTercume_bench varonel_data && build-bench/bench/EnAzTercume_bench
// Words are counted by blanks in the source text.
#include "enaz/analysis/unEnAzTercume.h"

#include "CountingHost.h"
#include "ShippedEnAzData.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "tables/UnDmEnAzDataModule.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> textLines() {
  const char* path = VARONEL_SOURCE_DIR "/bench/data/everyday-en.txt";
  std::ifstream in(path);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) out.push_back(line);
  return out;
}

bool endsSentence(const std::string& word) {
  const char last = word.back();
  return last == '.' || last == '?' || last == '!';
}

struct EnglishText {
  std::u16string text;
  long long words = 0;
};

// The lines of the everyday text, in turn and again, as CR LF paragraphs, until the
// text has `words` words; it stops at the first sentence end from there on.
EnglishText everydayText(long long words) {
  const std::vector<std::string> lines = textLines();
  std::string text;
  long long count = 0;
  for (std::size_t next = 0;; ++next) {
    std::istringstream line(lines[next % lines.size()]);
    std::string word;
    bool first = true;
    while (line >> word) {
      text += first ? "" : " ";
      text += word;
      first = false;
      ++count;
      if (count >= words && endsSentence(word)) return {vrn::utf8ToWide(text), count};
    }
    text += "\r\n";
  }
}

void BM_TercumeEverydayText(benchmark::State& state) {
  bench::loadShippedEnAzData();
  const EnglishText english = everydayText(state.range(0));
  bench::DeliveryCounts counts;
  std::u16string result;
  {
    bench::CountingHost host(counts);
    for (auto _ : state) {
      enaz::Tercume(english.text, result);
      benchmark::DoNotOptimize(result);
    }
  }
  enaz::UnloadEnAzDatabase();
  const double runs = static_cast<double>(state.iterations());
  const double words = static_cast<double>(english.words);
  state.counters["words"] = words;
  state.counters["words_per_second"] = benchmark::Counter(words, benchmark::Counter::kIsIterationInvariantRate);
  state.counters["time_per_word"] =
      benchmark::Counter(words, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["sentences"] = static_cast<double>(counts.pieces) / runs;
  state.counters["output_chars"] = static_cast<double>(counts.characters) / runs;
  // The unknown words the engine reports for the whole text (its list grows over the text).
  state.counters["unknown_words"] = static_cast<double>(counts.lastUnknownList);
}
BENCHMARK(BM_TercumeEverydayText)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
