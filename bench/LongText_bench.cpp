// Texts of one repeated shape, the kind random and grown input finds: English to
// Azerbaijani over the shipped tables for four shapes ("x ", "the boy reads a book
// and ", "a:", "x (a) ") and three of words outside Windows-1251 ("Łódź is far. ", an
// Azerbaijani sentence, one sentence of "Gəncə "), and Turkish to Azerbaijani for
// texts without blanks ("a," and words separated by line feeds only), each at growing
// sizes. time_per_kb staying flat across the sizes shows linear growth; peak_mb is the
// most memory the translation held at once (live allocations above what was held
// before it).
//   cmake --build build-bench --target LongText_bench varonel_data && build-bench/bench/LongText_bench
#include "enaz/analysis/unEnAzTercume.h"
#include "traz/unTrAzTercume.h"

#include "CountingHost.h"
#include "ShippedEnglish.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unTrAzData.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>

namespace {

std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void noteAllocated(void* p) {
  const long long now = liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p))) +
                        static_cast<long long>(malloc_usable_size(p));
  long long peak = peakBytes.load();
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
}

}  // namespace

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  noteAllocated(p);
  return p;
}
void operator delete(void* p) noexcept {
  if (p) liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

std::u16string repeated(const char* shape, long long bytes) {
  std::string text;
  while (static_cast<long long>(text.size()) < bytes) text += shape;
  return vrn::utf8ToWide(text);
}

void report(benchmark::State& state, long long bytes, long long peak) {
  state.counters["kb"] = static_cast<double>(bytes) / 1024.0;
  state.counters["time_per_kb"] = benchmark::Counter(static_cast<double>(bytes) / 1024.0,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.counters["peak_mb"] = static_cast<double>(peak) / (1024.0 * 1024.0);
}

bool enazLoaded = false;

void loadEnAz() {
  if (enazLoaded) return;
  bench::loadShippedEnAz();
  enazLoaded = true;
}

void englishShape(benchmark::State& state, const char* shape) {
  loadEnAz();
  const long long bytes = state.range(0);
  const std::u16string text = repeated(shape, bytes);
  bench::DeliveryCounts counts;
  bench::CountingHost host(counts);
  long long peak = 0;
  for (auto _ : state) {
    std::u16string result;
    const long long before = liveBytes.load();
    peakBytes.store(before);
    enaz::Tercume(text, result);
    peak = std::max(peak, peakBytes.load() - before);
    benchmark::DoNotOptimize(result);
  }
  report(state, bytes, peak);
  state.counters["sentences"] = static_cast<double>(counts.pieces) / static_cast<double>(state.iterations());
}

void BM_EnAzBlankSeparated(benchmark::State& state) { englishShape(state, "x "); }
void BM_EnAzClauses(benchmark::State& state) { englishShape(state, "the boy reads a book and "); }
void BM_EnAzColons(benchmark::State& state) { englishShape(state, "a:"); }
void BM_EnAzBrackets(benchmark::State& state) { englishShape(state, "x (a) "); }
// Words outside Windows-1251, which every sentence keeps aside under placeholders: a
// name in every sentence, an Azerbaijani text opened in the default direction, and one
// sentence of nothing but such words.
void BM_EnAzNameOutsideAnsi(benchmark::State& state) { englishShape(state, "Łódź is far. "); }
void BM_EnAzAzerbaijaniText(benchmark::State& state) { englishShape(state, "Mən Gəncədə yaşayıram. "); }
void BM_EnAzOneSentenceOfKeptWords(benchmark::State& state) { englishShape(state, "Gəncə "); }

#define ENGLISH_SIZES ->Arg(4 << 10)->Arg(16 << 10)->Arg(64 << 10)->Arg(256 << 10)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_EnAzBlankSeparated) ENGLISH_SIZES;
BENCHMARK(BM_EnAzClauses) ENGLISH_SIZES;
BENCHMARK(BM_EnAzColons) ENGLISH_SIZES;
BENCHMARK(BM_EnAzBrackets) ENGLISH_SIZES;
BENCHMARK(BM_EnAzNameOutsideAnsi) ENGLISH_SIZES;
BENCHMARK(BM_EnAzAzerbaijaniText) ENGLISH_SIZES;
BENCHMARK(BM_EnAzOneSentenceOfKeptWords) ENGLISH_SIZES;

void turkishShape(benchmark::State& state, const char* shape) {
  vrn::setProgramFolder(VARONEL_BINARY_DIR);
  vrn::LoadTrAzDatabase();
  const long long bytes = state.range(0);
  const std::u16string text = repeated(shape, bytes);
  bench::DeliveryCounts counts;
  long long peak = 0, after = 0;
  {
    bench::CountingHost host(counts);
    for (auto _ : state) {
      const long long before = liveBytes.load();
      peakBytes.store(before);
      traz::TranslateTrAzText(text);
      peak = std::max(peak, peakBytes.load() - before);
      after = liveBytes.load() - before;
    }
  }
  vrn::UnloadTrAzDatabase();
  report(state, bytes, peak);
  // What the engine still holds once the text is done.
  state.counters["kept_kb"] = static_cast<double>(after) / 1024.0;
  state.counters["pieces"] = static_cast<double>(counts.pieces) / static_cast<double>(state.iterations());
}

void BM_TrAzCommas(benchmark::State& state) { turkishShape(state, "a,"); }
void BM_TrAzLineFeeds(benchmark::State& state) { turkishShape(state, "ev\n"); }

#define TURKISH_SIZES ->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_TrAzCommas) TURKISH_SIZES;
BENCHMARK(BM_TrAzLineFeeds) TURKISH_SIZES;

}  // namespace

BENCHMARK_MAIN();
