// Homonym resolution over a 2,000-sentence English text with a rule file of 600
// features, loaded through the real rule loader from a scrambled file. The sentences
// are generated (a fixed seed) from a small lexicon in which about a third of the
// words are still ambiguous after morphology, as dictionary words often are.
//
//   cmake --build build-bench --target Omonimlik_bench && build-bench/bench/Omonimlik_bench
//
// BM_SentenceDriver runs the whole sentence driver over the same text from an in-memory
// dictionary, with and without the rules: the difference is the stage's share.
//
// Counters: time_per_sentence (the stage, in seconds), feature_tests_per_sentence
// (EOSay), allocs_per_feature_test (conditions read the sentence in place; only the
// word-unit conditions copy it, to compress the copy).
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzTercume.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/VrnFormat.h"
#include "tools/vrnpack/Pack.h"

#include "bench/AllocationCount.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace enaz;

constexpr int kSentences = 2000;
constexpr int kTypes = 40;           // homonymy types 1..40
constexpr int kFeaturesPerType = 15; // 600 features

struct LexiconWord {
  const char* text;
  const char* code;
  int type;  // 0 settled
};

// Codes and types are the benchmark's own: what matters is the mix of settled and
// ambiguous readings the rules meet.
constexpr LexiconWord kLexicon[] = {
    {"the", "002000", 0},   {"a", "002000", 0},      {"boy", "002000", 0},     {"book", "002000", 1},
    {"reads", "001000", 2}, {"sister", "002000", 0}, {"works", "001000", 3},   {"in", "007000", 0},
    {"hospital", "002000", 0}, {"we", "003100", 0},  {"saw", "001000", 4},     {"old", "004000", 0},
    {"man", "002000", 5},   {"garden", "002000", 0}, {"yesterday", "005000", 0}, {"to", "009000", 0},
    {"go", "001000", 0},    {"home", "002000", 6},   {"and", "008000", 0},     {"or", "008000", 0},
    {"run", "001000", 7},   {"fast", "005000", 8},   {"water", "002000", 9},   {"light", "004000", 10},
    {"play", "001000", 11}, {"was", "001500", 0},    {"has", "001500", 0},     {"not", "009000", 0},
    {"house", "002000", 0}, {"cooked", "001000010", 201}, {"broken", "001000086", 203},
    {"city", "002000", 0},  {"very", "005000", 0},   {"round", "004000", 12},  {"last", "004000", 13},
    {"set", "001000", 14},  {"it", "003100", 0},     {"they", "003100", 0},    {"open", "004000", 15},
    {"watch", "001000", 16}, {"school", "002000", 0}, {"green", "004000", 0},  {"left", "001000", 17},
    {"time", "002000", 18}, {"letter", "002000", 0}, {"sign", "002000", 19},   {"quickly", "005000", 0},
};

TCumle makeSentence(std::mt19937& rng, int& serial) {
  std::uniform_int_distribution<int> length(6, 18);
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(kLexicon)) - 1);
  const int n = length(rng);
  TCumle words;
  for (int k = 0; k < n; ++k) {
    const LexiconWord& entry = kLexicon[pick(rng)];
    TSoz w;
    w.Nomre = ++serial;
    w.Metn = entry.text;
    w.NeticeMetni = entry.text;
    w.KodInf.Kod = entry.code;
    w.HemcinsQrup = -1;
    TSoz_SB r;
    r.ID = w.Nomre;
    r.EnMetn = r.Metn = r.Metn3 = r.Kok = entry.text;
    r.KodInf.Kod = entry.code;
    r.OmTip = entry.type;
    r.Teqler = entry.type % 3 == 0 ? " xyz " : " abc ";
    r.HemcinsQrup = -1;
    TKodSetri first, second;
    first.Sutun1 = entry.code;
    first.Ceki = 3;
    second.Sutun1 = "002000";
    second.Ceki = 1;
    r.KodSetirleri = {first, second};
    w.Oxunushlar.push_back(r);
    if (k == n - 1) w.Oxunushlar.back().Durgu = ".";
    else if (k % 7 == 6) w.Oxunushlar.back().Durgu = ",";
    words.push_back(std::move(w));
  }
  return words;
}

// Conditions of the kinds rule writers use: neighbours, collections with stops,
// chains from the last place, tags, word units, and the frequency fallback.
constexpr const char* kConditionShapes[] = {
    "2~-1~0~0~003|002",
    "2~1~0~0~002&8~1~0~1",
    "3~999~1~0~to&2~10001~0~0~001",
    "2~-999~5~0~001500",
    "14~0~0~0~xyz&2~-1~32~0~004",
    "2~1~64~0~002",
    "10~0~0~1~,&2~999~2~0~001000",
    "3~-1~0~0~the|a|an&2~1~0~1~002",
    "12~-1~0~0~s3t&2~0~0~0~001",
    "7~0~0~0~1|2&2~1~0~0~001",
    "24~-1~0~0&2~0~0~0~002",
    "2~-2~0~0~007&3~-1~0~0~the",
    "15~0~0~0~srq",
    "2~99999~0~0~001500&2~1~0~0~004",
};

std::vector<std::string> ruleLines() {
  std::vector<std::string> lines;
  int id = 10000;
  const auto add = [&](int category, int priorityClass, const std::string& conditions,
                       const std::string& name, int mode) {
    lines.push_back(std::to_string(++id) + "\t" + std::to_string(category) + "\t" +
                    std::to_string(priorityClass) + "\t\t1\t0\t" + name + "\t0\t" +
                    std::to_string(mode) + "\t" + conditions);
  };
  const auto addType = [&](int type) {
    for (int f = 0; f < kFeaturesPerType - 1; ++f) {
      const int priorityClass = 1 + f % 3;
      const char* shape = kConditionShapes[(type + f) % std::size(kConditionShapes)];
      add(type, priorityClass, shape, f % 2 == 0 ? "002" : "001", 3);
    }
    add(type, 0, "22~0~0~0~60", "", 3);  // the fallback names the class itself
  };
  for (int type = 1; type <= kTypes - 2; ++type) addType(type);
  addType(201);
  addType(203);
  return lines;
}

class RuleFile {
public:
  RuleFile() : path_(fs::temp_directory_path() / ("varonel-omonim-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_ / "src");
    std::string text;
    for (const std::string& line : ruleLines()) text += line + "\n";
    vrn::writeFileBytes(path_ / "src" / "elametler.txt", text);
    vrnpack::packRuleFile(path_ / "src" / "elametler.txt", path_);
    EnAzDataFolder = path_.string() + "/";
    ElametleriYukle(true);
  }
  ~RuleFile() {
    ElametleriTemizle();
    fs::remove_all(path_);
  }

private:
  fs::path path_;
};

std::size_t featureCount() {
  std::size_t n = 0;
  for (const auto& category : Elametler)
    for (const TElametMassivi& list : category) n += list.size();
  return n;
}

void BM_HomonymyStage(benchmark::State& state) {
  DebugLog.emplace();
  DebugLogOn = false;  // the debug log is off in normal use
  CodeClassList = codeClassLines();
  const RuleFile rules;
  std::mt19937 rng(17);
  int serial = 0;
  std::vector<TCumle> text;
  for (int s = 0; s < kSentences; ++s) text.push_back(makeSentence(rng, serial));
  long long tests = 0;
  long long allocated = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<TCumle> sentences = text;
    const long long before = bench::allocationCount();
    state.ResumeTiming();
    for (TCumle& sentence : sentences) {
      State.EOSay = 0;
      State.MerheleBayragi = false;
      OmonimlikHelliEt(sentence);
      State.MerheleBayragi = true;
      tests += State.EOSay;
    }
    allocated += bench::allocationCount() - before;
    benchmark::DoNotOptimize(sentences);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["features"] = static_cast<double>(featureCount());
  state.counters["feature_tests_per_sentence"] = static_cast<double>(tests) / (runs * kSentences);
  // A sentence copied per condition would cost one allocation per word and more.
  state.counters["allocs_per_feature_test"] = static_cast<double>(allocated) / static_cast<double>(tests);
  state.counters["time_per_sentence"] = benchmark::Counter(
      kSentences, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  DebugLog.reset();
  CodeClassList.reset();
}
BENCHMARK(BM_HomonymyStage)->Unit(benchmark::kMillisecond);

// The same text as English sentences, and the lexicon as an in-memory dictionary whose
// entries carry the homonymy types, so that the sentence driver meets the same mix.
std::vector<std::u16string> sentenceTexts() {
  std::mt19937 rng(17);
  int serial = 0;
  std::vector<std::u16string> texts;
  for (int s = 0; s < kSentences; ++s) {
    const TCumle words = makeSentence(rng, serial);
    std::u16string text;
    for (const TSoz& w : words) {
      if (!text.empty()) text += u' ';
      text += std::u16string(w.Metn.begin(), w.Metn.end());
      if (w.Oxunushlar.back().Durgu == ",") text += u',';
    }
    texts.push_back(text + u".");
  }
  return texts;
}

void installLexicon() {
  std::vector<std::vector<std::string>> main, rows;
  for (const LexiconWord& entry : kLexicon) {
    const std::string number = std::to_string(main.size() + 1);
    main.push_back({number, entry.text, "", std::to_string(entry.type)});
    rows.push_back({std::to_string(100 + rows.size()), number, entry.code, " abc ", "", "3"});
    if (entry.type != 0) rows.push_back({std::to_string(100 + rows.size()), number, "002000", "", "", "1"});
  }
  vrnpack::fillTable(tblAvtSozluk, 4, main, {1});
  vrnpack::fillTable(tblAvtSozlukKod, 6, rows, {1});
  BuildEnAzDictionarySets();
}

// The sentence driver over the whole text, with the rule file (range 1) or with an
// empty rule store (range 0); the difference is the share of homonym resolution.
void BM_SentenceDriver(benchmark::State& state) {
  DebugLog.emplace();
  DebugLogOn = false;
  CodeClassList = codeClassLines();
  installLexicon();
  const RuleFile rules;
  if (state.range(0) == 0) ElametleriTemizle();
  const std::vector<std::u16string> texts = sentenceTexts();
  std::u16string translation;
  for (auto _ : state) {
    for (const std::u16string& text : texts) {
      CumleTercume(text, translation);
      benchmark::DoNotOptimize(translation);
    }
  }
  state.counters["time_per_sentence"] = benchmark::Counter(
      kSentences, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  EnAzDictionarySets.clear();
  tblAvtSozluk.Clear();
  tblAvtSozlukKod.Clear();
  DebugLog.reset();
  CodeClassList.reset();
}
BENCHMARK(BM_SentenceDriver)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
