// Loading and searching a large table: a 200,000-record, 4-field table with indexes
// on two fields. Loading should cost at most three times reading the files' bytes,
// and a Locate should allocate nothing (the counter allocs_per_locate).
#include "tables/BazaUnit.h"
#include "tables/VrnFormat.h"
#include "tools/vrnpack/Pack.h"

#include "bench/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

constexpr int kRecords = 200000;
constexpr int kLookups = 100000;

// Builds a word of minLength to maxLength characters, each one `first` plus a uniform offset below
// `letters`; for example, first 'a' with 26 letters gives only 'a' to 'z', and a minLength of 0
// allows an empty word.
std::string randomWord(std::mt19937& rng, int minLength, int maxLength, char first, int letters) {
  std::uniform_int_distribution<int> length(minLength, maxLength), letter(0, letters - 1);
  std::string word(static_cast<std::size_t>(length(rng)), ' ');
  for (char& c : word) c = static_cast<char>(first + letter(rng));
  return word;
}

// Builds the benchmark table once in a temporary folder named after the process id, so two runs at
// the same time do not share files.
struct Fixture {
  fs::path folder;
  fs::path table;
  std::vector<std::string> keys;  // half of them in the table, half not

  Fixture() {
    folder = fs::temp_directory_path() / ("varonel-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    table = folder / "bench.vrn";
    // A fixed seed makes every run produce the same table and the same keys.
    std::mt19937 rng(20240501);
    std::vector<std::vector<std::string>> rows;
    rows.reserve(kRecords);
    for (int r = 0; r < kRecords; ++r) {
      // English headword, Azerbaijani meaning in the letter form, a code, a note.
      rows.push_back({randomWord(rng, 3, 12, 'a', 26),
                      randomWord(rng, 3, 16, static_cast<char>(224), 32),
                      std::to_string(100 + r % 700), randomWord(rng, 0, 20, 'a', 26)});
    }
    // An odd i takes field 0 of a random row, which is a hit; an even i appends '#' to a word of
    // 'a' to 'z', so it can never match a field 0 built only from those letters.
    for (int i = 0; i < kLookups; ++i)
      keys.push_back(i % 2 ? rows[static_cast<std::size_t>(rng() % kRecords)][0]
                           : randomWord(rng, 3, 12, 'a', 26) + "#");
    vrn::TCommonTable order;
    vrnpack::writeTable(table, vrnpack::sortTable(order, 4, std::move(rows), {1, 2}));
  }
  // The fixture lives in a function-local static, so the folder is removed when the program exits.
  ~Fixture() { fs::remove_all(folder); }
};

// The table is built on first use, before any timed loop starts, and all benchmarks share it, so
// building it is never timed.
const Fixture& fixture() {
  static const Fixture f;
  return f;
}

std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  // The string is sized from the file size first, so the whole file is read in one call; the file
  // must exist.
  std::string bytes(fs::file_size(file), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// The baseline: only reading the bytes of the table file and its index file.
void BM_ReadTableFileBytes(benchmark::State& state) {
  const Fixture& f = fixture();
  const fs::path index = vrn::indexFileNameOf(f.table);
  for (auto _ : state) {
    std::string vrn = readBytes(f.table), vrx = readBytes(index);
    benchmark::DoNotOptimize(vrn.data());
    benchmark::DoNotOptimize(vrx.data());
  }
  // Total bytes over all iterations, so the report shows a throughput comparable with
  // BM_OpenTable.
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                          static_cast<long long>(fs::file_size(f.table) + fs::file_size(index)));
}
BENCHMARK(BM_ReadTableFileBytes)->Unit(benchmark::kMillisecond);

void BM_OpenTable(benchmark::State& state) {
  const Fixture& f = fixture();
  for (auto _ : state) {
    // A new table each iteration, so every Open is a full load rather than reuse.
    vrn::TCommonTable table;
    table.FileName = f.table;
    table.Open();
    benchmark::DoNotOptimize(table.RecordCount);
  }
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                          static_cast<long long>(fs::file_size(f.table) +
                                                 fs::file_size(vrn::indexFileNameOf(f.table))));
}
BENCHMARK(BM_OpenTable)->Unit(benchmark::kMillisecond);

// 100,000 look-ups of field 0, half of them hits.
void BM_Locate100k(benchmark::State& state) {
  const Fixture& f = fixture();
  // Opened once outside the loop, so only the Locate calls are timed.
  vrn::TCommonTable table;
  table.FileName = f.table;
  table.Open();
  long long found = 0, allocated = 0, calls = 0;
  for (auto _ : state) {
    // The allocation counter is read before and after each pass of 100,000 look-ups; the sum of
    // differences divided by calls gives allocs_per_locate.
    const long long before = bench::allocationCount();
    for (const std::string& key : f.keys) found += table.Locate(key);
    allocated += bench::allocationCount() - before;
    calls += kLookups;
  }
  benchmark::DoNotOptimize(found);
  state.counters["allocs_per_locate"] = static_cast<double>(allocated) / static_cast<double>(calls);
  // kIsRate divides calls by the elapsed time and kInvert turns that into time per Locate.
  state.counters["ns_per_locate"] = benchmark::Counter(
      static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Locate100k)->Unit(benchmark::kMillisecond);

}  // namespace


// The parts of a load: the table file, the index file, and unscrambling alone.
namespace {

void BM_ReadVrn(benchmark::State& state) {
  const Fixture& f = fixture();
  for (auto _ : state) {
    vrn::VrnContents contents = vrn::readVrn(f.table);
    benchmark::DoNotOptimize(contents.bytes.data.get());
  }
}
BENCHMARK(BM_ReadVrn)->Unit(benchmark::kMillisecond);

void BM_ReadVrx(benchmark::State& state) {
  const Fixture& f = fixture();
  for (auto _ : state) {
    // The field count and record count passed here match the fixture's 4 fields and kRecords rows.
    auto index = vrn::readVrx(vrn::indexFileNameOf(f.table), 4, kRecords);
    benchmark::DoNotOptimize(index->data());
  }
}
BENCHMARK(BM_ReadVrx)->Unit(benchmark::kMillisecond);

void BM_ApplyKeyStream(benchmark::State& state) {
  // A block the size of the table file; it is scrambled in place every iteration, so each pass
  // works on the previous output, and only its size matters for the timing.
  std::string block(fs::file_size(fixture().table), 'a');
  for (auto _ : state) {
    vrn::applyKeyStream(block.data(), block.size());
    benchmark::DoNotOptimize(block.data());
  }
}
BENCHMARK(BM_ApplyKeyStream)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
