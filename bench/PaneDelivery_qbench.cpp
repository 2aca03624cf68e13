// A long English text translated into the real document pane, on the offscreen
// platform: the engine delivers every sentence through the program's own callbacks
// into the pane (the editor, the unknown-word list, the sentence map, the repaints),
// then the pane's closing preparation runs (the map and the word marks). The engine
// alone, with callbacks that only count, is timed on the same text.
// pane_over_engine is the ratio of the two; time_per_kb staying flat from 100 KB to
// 1 MB shows linear growth. The machine may be shared: the same ratio in processor
// time (cpu_ratio, closing_cpu_s) holds when the wall clock does not.
// longest_gap_ms is the longest time without a message-loop run (how long a repaint
// or a press of the stop button may wait), longest_gap_at_kpump the run after which
// it fell (in thousands; the first is the engine's own start on the whole text),
// closing_gap_ms the longest one in the closing preparation.
//   cmake --build build-bench --target PaneDelivery_qbench varonel_data
//   QT_QPA_PLATFORM=offscreen build-bench/bench/PaneDelivery_qbench
#include "enaz/analysis/unEnAzTercume.h"

#include "CountingHost.h"
#include "ShippedEnglish.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "shell/UnVrnInterfaceTools.h"
#include "shell/unFrText.h"
#include "tables/UnDmEnAzDataModule.h"

#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The everyday English text in CR LF paragraphs, with one made-up word per
// paragraph that no dictionary knows, repeated until it has `bytes` characters.
std::u16string englishText(long long bytes) {
  const std::vector<std::string> lines = bench::everydayLines();
  std::string text;
  for (std::size_t k = 0; static_cast<long long>(text.size()) < bytes; ++k)
    text += lines[k % lines.size()] + " Zorblat" + std::to_string(k % 5000) + " waits.\r\n";
  return vrn::utf8ToWide(text);
}

// Processor time of the process so far, in seconds.
double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void loadEnAz() {
  static bool loaded = false;
  if (loaded) return;
  bench::loadShippedEnAz();
  loaded = true;
}

// The document window's part of a request: the pane receives the sentences.
class PaneTarget : public shell::TranslationTarget {
public:
  explicit PaneTarget(shell::TfrText& pane) : pane_(pane) {}
  int GetTranslateMode() const override { return 0; }
  void AddSentence(const QString& text, int origStart, int origEnd, int transStart, int transEnd,
                   const QStringList& words) override {
    pane_.AddSentence(text, origStart, origEnd, transStart, transEnd, words);
  }
  void StopTranslation() override {}

private:
  shell::TfrText& pane_;
};

struct Seconds {
  double wall = 0, cpu = 0;
};

Seconds engineSeconds(const std::u16string& text) {
  bench::DeliveryCounts counts;
  bench::CountingHost host(counts);
  std::u16string result;
  const double cpuStart = cpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  enaz::Tercume(text, result);
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          cpuSeconds() - cpuStart};
}

void BM_EnglishIntoThePane(benchmark::State& state) {
  loadEnAz();
  const long long bytes = state.range(0);
  const std::u16string text = englishText(bytes);
  const Seconds engineRun = engineSeconds(text);
  const double engine = engineRun.wall;
  double longestGapAt = 0;
  double pane = 0, closing = 0, longestGap = 0, longestClosingGap = 0, paneCpu = 0, closingCpu = 0;
  long long pumps = 0;
  for (auto _ : state) {
    shell::TfrText view;
    view.resize(1000, 600);
    view.show();
    view.reOriginal->setPlainText(QString::fromStdU16String(text));
    // A text opened in the program has long been laid out when it is translated.
    view.reOriginal->document()->documentLayout()->documentSize();
    QCoreApplication::processEvents();
    shell::installInterfaceTools();
    QElapsedTimer clock;
    clock.start();
    const double cpuStart = cpuSeconds();
    // Counts the message-loop runs, and the longest time without one: how long a
    // press of the stop button or a repaint may wait.
    qint64 lastPump = 0;
    bool closingPhase = false;
    const auto notePump = [&] {
      const double gap = static_cast<double>(clock.nsecsElapsed() - lastPump) / 1e6;
      if (gap > longestGap) longestGapAt = static_cast<double>(pumps) / 1000.0;
      longestGap = std::max(longestGap, gap);
      if (closingPhase) longestClosingGap = std::max(longestClosingGap, gap);
      lastPump = clock.nsecsElapsed();
    };
    vrn::setProcessMessagesHook([&] {
      ++pumps;
      notePump();
      QCoreApplication::processEvents();
    });
    PaneTarget target(view);
    {
      shell::TranslationSession session(&target);
      view.PrepareForTranslation();
      std::u16string result;
      enaz::Tercume(text, result);
      notePump();  // what the engine does after its last sentence
      closingPhase = true;
      const qint64 beforeClosing = clock.nsecsElapsed();
      const double cpuBeforeClosing = cpuSeconds();
      view.FinishTranslation();
      notePump();
      closing += static_cast<double>(clock.nsecsElapsed() - beforeClosing) / 1e9;
      closingCpu += cpuSeconds() - cpuBeforeClosing;
    }
    pane += static_cast<double>(clock.nsecsElapsed()) / 1e9;
    paneCpu += cpuSeconds() - cpuStart;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["kb"] = static_cast<double>(bytes) / 1024.0;
  state.counters["engine_s"] = engine;
  state.counters["pane_s"] = pane / runs;
  state.counters["closing_s"] = closing / runs;
  state.counters["pane_over_engine"] = pane / runs / engine;
  state.counters["closing_cpu_s"] = closingCpu / runs;
  state.counters["cpu_ratio"] = paneCpu / runs / engineRun.cpu;
  state.counters["time_per_kb"] = benchmark::Counter(static_cast<double>(bytes) / 1024.0,
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
  state.counters["longest_gap_ms"] = longestGap;
  state.counters["closing_gap_ms"] = longestClosingGap;
  state.counters["longest_gap_at_kpump"] = longestGapAt;
  state.counters["pumps"] = static_cast<double>(pumps) / runs;
}
BENCHMARK(BM_EnglishIntoThePane)
    ->Arg(100 << 10)
    ->Arg(300 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
