// The Azerbaijani to English text driver over a small dictionary filled in memory:
// sentences cut, cleaned, normalised, analysed word by word, split into clauses and
// delivered (the clause stages of the engine as they are in this build), at 2,000,
// 20,000 and 200,000 words; and texts of odd shapes that must stay linear: one
// sentence without any end, many bracketed stretches, many segments between bars; and
// the removal of repetitions from long English sentences. Then the shipped tables
// (Database/AzEn of the build): the everyday text of bench/data/everyday-az.txt,
// repeated, at 2,000, 20,000 and 200,000 words, and the tables' load against a read
// of their bytes (the counter load_per_read).
//   cmake --build build-bench --target AzEnText_bench varonel_data && build-bench/bench/AzEnText_bench
#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnTekrarlarinSilinmesi.h"

#include "CountingHost.h"
#include "common/AzLetters.h"
#include "common/Text.h"
#include "common/Hooks.h"
#include "tables/UnAzEnData.h"
#include "tools/vrnpack/Pack.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string az(std::string_view utf8) { return vrn::azFromUtf8(utf8); }

void fillDictionary() {
  const std::vector<std::vector<std::string>> stems = {
      {"oğlan", "002", "boy"},  {"qız", "002", "girl"},     {"kitab", "002", "book"},
      {"məktub", "002", "letter"}, {"ana", "002", "mother"}, {"çörək", "002", "bread"},
      {"ev", "002", "house"},   {"oxu", "001", "read*"},    {"yaz", "001", "write*"},
      {"bişir", "001", "bake*"}, {"gəl", "001", "come*"},
  };
  std::vector<std::vector<std::string>> rows;
  for (const auto& s : stems)
    rows.push_back({az(s[0]), az(s[0]), "", s[1], "0000000000", "00000", s[2], "", "", "", "", ""});
  vrnpack::fillTable(vrn::tblAzEnAlsb, 12, rows);
  vrnpack::fillTable(vrn::tblAzEnShakilchi, 3,
                     {{az("yur"), "011", "f"}, {az("ır"), "011", "f"}, {az("ir"), "011", "f"},
                      {az("də"), "079", "i"}, {az("lar"), "004", "i"}, {az("ib"), "036012", "f"}});
  vrnpack::fillTable(vrn::tblAzEnXeber, 2, {{"001011", "F"}});
  vrn::BuildAzEnDictionarySets();
}

std::u16string repeated(std::string_view utf8, int words, int wordsPerPiece) {
  std::string text;
  for (int n = 0; n < words; n += wordsPerPiece) text += utf8;
  return vrn::utf8ToWide(text);
}

void run(benchmark::State& state, const std::u16string& text, int words) {
  fillDictionary();
  bench::DeliveryCounts counts;
  {
    bench::CountingHost host(counts);
    std::u16string result;
    for (auto _ : state) azen::TranslateAzEn(text, result);
  }
  for (vrn::TCommonTable* t : vrn::azEnTables()) t->Clear();
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["sentences"] = static_cast<double>(counts.pieces) / static_cast<double>(state.iterations());
}

void BM_TranslateAzEnText(benchmark::State& state) {
  const int words = static_cast<int>(state.range(0));
  run(state, repeated("Oğlan kitab oxuyur, qız məktub yazır və ana evdə çörək bişirir. ", words, 11),
      words);
}
BENCHMARK(BM_TranslateAzEnText)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// No sentence end at all: one sentence, of which the word arrays keep 200 words.
void BM_OneSentenceWithoutEnd(benchmark::State& state) {
  const int words = static_cast<int>(state.range(0));
  run(state, repeated("oğlan kitab oxuyur ", words, 3), words);
}
BENCHMARK(BM_OneSentenceWithoutEnd)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// Many bracketed stretches and segments between bars in sentences of 60 words.
void BM_BracketsAndSegments(benchmark::State& state) {
  const int words = static_cast<int>(state.range(0));
  std::string sentence;
  for (int i = 0; i < 10; ++i) sentence += "(kitab ev) |qız| oğlan oxuyur ";
  run(state, repeated(sentence + ". ", words, 60), words);
}
BENCHMARK(BM_BracketsAndSegments)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// English sentences with a repetition every few words, at 600, 6,000 and 60,000 words:
// the cleaning of one sentence grows with its length, not its square.
void BM_RemoveRepetitions(benchmark::State& state) {
  const int words = static_cast<int>(state.range(0));
  std::u16string text;
  for (int i = 0; i < words; i += 6) text += u"the boy reads reads a book ";
  for (auto _ : state) {
    std::u16string cleaned = text;
    azen::RemoveRepetitions(cleaned);
    benchmark::DoNotOptimize(cleaned);
  }
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RemoveRepetitions)->Arg(600)->Arg(6000)->Arg(60000)->Unit(benchmark::kMillisecond);

// ---- the shipped tables ----

namespace fs = std::filesystem;

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The everyday text repeated until it holds at least `words` words (blank-separated);
// the number of words it holds.
int everydayText(int words, std::u16string& text) {
  const std::string once = fileText(fs::path(VARONEL_SOURCE_DIR) / "bench" / "data" / "everyday-az.txt");
  std::istringstream split(once);
  int perCopy = 0;
  for (std::string w; split >> w;) ++perCopy;
  if (perCopy == 0) return 0;
  std::string whole;
  int held = 0;
  for (; held < words; held += perCopy) whole += once;
  text = vrn::utf8ToWide(whole);
  return held;
}

// Translates `text` over the shipped tables at each iteration; counts its sentences.
void translateShipped(benchmark::State& state, const std::u16string& text) {
  vrn::setProgramFolder(fs::path(VARONEL_BINARY_DIR));
  vrn::LoadAzEnDatabase();
  bench::DeliveryCounts counts;
  {
    bench::CountingHost host(counts);
    std::u16string result;
    for (auto _ : state) azen::TranslateAzEn(text, result);
  }
  vrn::UnloadAzEnDatabase();
  state.counters["sentences"] = static_cast<double>(counts.pieces) / static_cast<double>(state.iterations());
}

void BM_TranslateEverydayAz(benchmark::State& state) {
  std::u16string text;
  const int words = everydayText(static_cast<int>(state.range(0)), text);
  translateShipped(state, text);
  state.counters["words"] = words;
  state.counters["words_per_second"] =
      benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_TranslateEverydayAz)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

// 64 KB of Azerbaijani once with its sentence ends and once with every terminator
// (stops, marks, colons, line breaks) made a blank: one sentence of 64 KB, which the
// driver cuts into stretches. The two should cost about the same (within twice). The
// text is the everyday text (range 0 = 0), or its first sentence said again and again
// (range 0 = 1), whose English repeats itself most.
std::u16string sixtyFourKilobytes(bool oneSentence, bool withoutEnds) {
  std::string once = fileText(fs::path(VARONEL_SOURCE_DIR) / "bench" / "data" / "everyday-az.txt");
  if (oneSentence) once = once.substr(0, once.find(". ") + 2);
  std::string whole;
  while (whole.size() < 64 * 1024) whole += once;
  whole.resize(64 * 1024);
  // Cut at a word's end, so that no letter is split.
  whole.erase(whole.find_last_of(" \n") + 1);
  if (withoutEnds)
    for (char& c : whole)
      if (std::string_view(".?!;:\r\n\t").find(c) != std::string_view::npos) c = ' ';
  return vrn::utf8ToWide(whole);
}

void BM_SixtyFourKilobytesWithAndWithoutEnds(benchmark::State& state) {
  const bool oneSentence = state.range(0) != 0;
  const bool withoutEnds = state.range(1) != 0;
  translateShipped(state, sixtyFourKilobytes(oneSentence, withoutEnds));
  state.SetLabel(std::string(oneSentence ? "one sentence again and again" : "everyday text") +
                 (withoutEnds ? ", no sentence end" : ", sentences"));
}
BENCHMARK(BM_SixtyFourKilobytesWithAndWithoutEnds)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

double secondsOf(void (*work)()) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::size_t readShippedBytes() {
  std::size_t total = 0;
  for (const auto& item : fs::directory_iterator(fs::path(VARONEL_BINARY_DIR) / "Database" / "AzEn"))
    total += fileText(item.path()).size();
  return total;
}

void BM_AzEnDataLoad(benchmark::State& state) {
  vrn::setProgramFolder(fs::path(VARONEL_BINARY_DIR));
  double load = 0, read = 0;
  for (auto _ : state) {
    read += secondsOf([] { benchmark::DoNotOptimize(readShippedBytes()); });
    load += secondsOf([] { vrn::LoadAzEnDatabase(); });
    vrn::UnloadAzEnDatabase();
  }
  state.counters["bytes"] = static_cast<double>(readShippedBytes());
  state.counters["load_per_read"] = read > 0 ? load / read : 0;
}
BENCHMARK(BM_AzEnDataLoad)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
