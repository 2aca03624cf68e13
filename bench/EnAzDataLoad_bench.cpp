// Loading the shipped English to Azerbaijani data: the direction's load (33 tables,
// their indexes, the combination priorities and the homonym rules) against reading
// the bytes of the same files. The load should cost at most three times the reading
// (the counter load_per_read), and the counter resident_kb gives the memory the
// loaded data keep.
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "common/Hooks.h"
#include "tables/UnDmEnAzDataModule.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path builtDataFolder() { return fs::path(VARONEL_BINARY_DIR) / "Database" / "EnAz"; }

// Resident memory of the process in KB (the VmRSS line of /proc/self/status).
long residentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// Reads every file of the data folder into memory once; the number of bytes read.
std::size_t readAllBytes() {
  std::size_t total = 0;
  for (const auto& item : fs::directory_iterator(builtDataFolder())) {
    std::ifstream in(item.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    total += bytes.str().size();
  }
  return total;
}

void prepare() {
  vrn::setProgramFolder(fs::path(VARONEL_BINARY_DIR));
  enaz::SetEnAzPaths();
  enaz::setEnAzEngineSteps(
      {&enaz::PrioritetleriYukle, &enaz::ElametleriYukle, &enaz::ElametleriTemizle});
}

double secondsOf(void (*work)()) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EnAzDataLoad(benchmark::State& state) {
  prepare();
  double load = 0, read = 0;
  long resident = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    read += secondsOf([] { benchmark::DoNotOptimize(readAllBytes()); });
    const long before = residentKb();
    load += secondsOf([] { enaz::LoadEnAzDatabase(); });
    resident = std::max(resident, residentKb() - before);
    enaz::UnloadEnAzDatabase();
  }
  bytes = readAllBytes();
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["load_per_read"] = read > 0 ? load / read : 0;
  state.counters["resident_kb"] = static_cast<double>(resident);
}
BENCHMARK(BM_EnAzDataLoad)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
