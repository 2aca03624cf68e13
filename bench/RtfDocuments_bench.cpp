// Documents of unusual shape through the RTF reader and the editors' document
// (offscreen): long bullet lists, many switches between two fonts of one long
// name, long tables, and the memory a document of empty paragraphs or of deeply nested groups
// holds while it is read. Each figure should grow in proportion to the document:
// the per-item times stay flat from the small size to the large one, and the
// memory stays under 20 times the RTF's size (the "times_input" counters).
//
//   cmake --build build-bench --target RtfDocuments_bench && build-bench/bench/RtfDocuments_bench
#include "PeakMemory.h"

#include "platform/RtfTextDocument.h"
#include "platform/rtf/RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using namespace platform;

std::string list(int paragraphs, const char* marker) {
  std::string rtf = "{\\rtf1\\ansi";
  for (int i = 0; i < paragraphs; ++i)
    rtf += std::string("\\pard{\\*\\pn") + marker + "\\pnstart1}item number " + std::to_string(i) + "\\par\n";
  return rtf + "}";
}

// Opening a document of bullet or numbered paragraphs (old-style markers, or the list
// table): the time per paragraph stays the same from 3,000 to 12,000. A list object
// of the editor makes each paragraph that joins it cost the length of the object so
// far, so a list takes several objects.
// `counter` is the time per unit of the document (a paragraph, a row), over `units`.
void openRtf(benchmark::State& state, const std::string& rtf, int units, const char* counter = "us_per_paragraph") {
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QTextDocument doc;
    setDocumentFromRtf(doc, rtf);
    benchmark::DoNotOptimize(doc.blockCount());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters[counter] = seconds * 1e6 / static_cast<double>(units) / static_cast<double>(state.iterations());
}

void openList(benchmark::State& state, const char* marker) {
  const int paragraphs = static_cast<int>(state.range(0));
  openRtf(state, list(paragraphs, marker), paragraphs);
}

void BM_OpenBulletList(benchmark::State& state) { openList(state, "\\pnlvlblt"); }
void BM_OpenNumberedList(benchmark::State& state) { openList(state, "\\pnlvlbody\\pndec"); }

// A numbered list described by the list table, its paragraphs naming it with \ls.
std::string listTableList(int paragraphs) {
  std::string rtf = "{\\rtf1\\ansi{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat1"
                    "{\\leveltext\\'02\\'00.;}}\\listid1}}"
                    "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}";
  for (int i = 0; i < paragraphs; ++i) rtf += "\\pard\\ls1 item number " + std::to_string(i) + "\\par\n";
  return rtf + "}";
}

void BM_OpenNumberedListTable(benchmark::State& state) {
  const int paragraphs = static_cast<int>(state.range(0));
  openRtf(state, listTableList(paragraphs), paragraphs);
}

// Two fonts of one name of 20,000 letters, switched every few letters.
std::string fontSwitches(std::size_t bytes) {
  const std::string name(20000, 'N');
  std::string rtf = "{\\rtf1{\\fonttbl{\\f0 " + name + ";}{\\f1 " + name + ";}}\n";
  for (int i = 0; rtf.size() < bytes; ++i) rtf += i % 2 ? "{\\f1 word }" : "{\\f0\\b word }";
  return rtf + "\\par}";
}

void BM_ReadFontSwitches(benchmark::State& state) {
  const std::string rtf = fontSwitches(static_cast<std::size_t>(state.range(0)) << 10);
  for (auto _ : state) benchmark::DoNotOptimize(rtf::readRtf(rtf));
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(rtf.size()));
}

void BM_OpenFontSwitches(benchmark::State& state) {
  const std::string rtf = fontSwitches(static_cast<std::size_t>(state.range(0)) << 10);
  for (auto _ : state) {
    QTextDocument doc;
    setDocumentFromRtf(doc, rtf);
    benchmark::DoNotOptimize(doc.characterCount());
  }
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(rtf.size()));
}

void BM_SaveFontSwitches(benchmark::State& state) {
  const std::string rtf = fontSwitches(static_cast<std::size_t>(state.range(0)) << 10);
  QTextDocument doc;
  setDocumentFromRtf(doc, rtf);
  for (auto _ : state) benchmark::DoNotOptimize(documentToRtf(doc));
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(rtf.size()));
}

// A table of `rows` rows as a word processor writes it: four bordered cells, every
// tenth row of three (one cell as wide as two), the last cell merged with the one
// below in every other row.
std::string table(int rows) {
  const std::string border =
      "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10";
  std::string rtf = "{\\rtf1\\ansi\\pard Before the table.\\par\n";
  for (int r = 0; r < rows; ++r) {
    const bool wide = r % 10 == 9;
    const char* merge = r % 2 ? "\\clvmrg" : "\\clvmgf";
    rtf += "\\trowd\\trgaph108\\trleft-108" + border + "\\cellx2000" + border + "\\cellx4000";
    if (!wide) rtf += border + "\\cellx6000";
    rtf += std::string(merge) + border + "\\cellx8000\\pard\\intbl {\\b Row " + std::to_string(r) +
           "}\\cell Some words of the second cell\\cell ";
    if (!wide) rtf += "12.50\\cell ";
    rtf += r % 2 ? "\\cell" : "Merged\\cell";
    rtf += "\\row\n";
  }
  return rtf + "\\pard After the table.\\par}";
}

// Opening and saving a long table: the time per row stays the same from 500 rows
// to 2,000.
void BM_OpenTable(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  openRtf(state, table(rows), rows, "us_per_row");
}

void BM_SaveTable(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  QTextDocument doc;
  setDocumentFromRtf(doc, table(rows));
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(documentToRtf(doc));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["us_per_row"] = seconds * 1e6 / rows / static_cast<double>(state.iterations());
}

// The heap held at the peak of reading, over the RTF's size.
void readingMemory(benchmark::State& state, const std::string& rtf) {
  long long peak = 0;
  for (auto _ : state) {
    const long long before = bench::heldBytes();
    bench::startPeak();
    {
      const rtf::Document d = rtf::readRtf(rtf);
      benchmark::DoNotOptimize(d.paragraphs.data());
    }
    peak = bench::peakBytes(before);
  }
  state.counters["times_input"] = static_cast<double>(peak) / static_cast<double>(rtf.size());
  state.counters["MB"] = static_cast<double>(rtf.size()) / (1 << 20);
}

long long mallocHeld() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long long>(m.uordblks + m.hblkhd);
}

// The same through the editors' document, for the record: the heap the opened
// document holds (Qt allocates much of it with malloc, so mallinfo2 counts it).
void openingMemory(benchmark::State& state, const std::string& rtf) {
  long long held = 0;
  for (auto _ : state) {
    const long long before = mallocHeld();
    QTextDocument doc;
    setDocumentFromRtf(doc, rtf);
    benchmark::DoNotOptimize(doc.blockCount());
    held = mallocHeld() - before;
  }
  state.counters["times_input"] = static_cast<double>(held) / static_cast<double>(rtf.size());
}

void BM_OpenMemoryEmptyParagraphs(benchmark::State& state) {
  std::string rtf = "{\\rtf1 ";
  while (rtf.size() < (static_cast<std::size_t>(state.range(0)) << 20)) rtf += "\\par\n";
  openingMemory(state, rtf + "}");
}

void BM_MemoryEmptyParagraphs(benchmark::State& state) {
  std::string rtf = "{\\rtf1 ";
  while (rtf.size() < (static_cast<std::size_t>(state.range(0)) << 20)) rtf += "\\par";
  readingMemory(state, rtf + "}");
}

void BM_MemoryEmptyLines(benchmark::State& state) {
  // A backslash before a line break also ends a paragraph: two bytes each.
  std::string rtf = "{\\rtf1 ";
  while (rtf.size() < (static_cast<std::size_t>(state.range(0)) << 20)) rtf += "\\\n";
  readingMemory(state, rtf + "}");
}

// Groups nested as deep as `megabytes` allows, each opened by one of two words.
std::string nestedGroups(std::size_t megabytes, const char* even, const char* odd) {
  const std::size_t depth = (megabytes << 20) / (std::string(even).size() + 1);
  std::string rtf = "{\\rtf1 ";
  for (std::size_t i = 0; i < depth; ++i) rtf += i % 2 ? odd : even;
  return rtf + " x" + std::string(depth, '}') + "}";
}

void BM_MemoryNestedGroups(benchmark::State& state) {
  readingMemory(state, nestedGroups(static_cast<std::size_t>(state.range(0)), "{\\b ", "{\\i "));
}

// The same with no blank after the word: four bytes a group.
void BM_MemoryNestedGroupsTight(benchmark::State& state) {
  readingMemory(state, nestedGroups(static_cast<std::size_t>(state.range(0)), "{\\b", "{\\i"));
}

// Rows of one empty cell: nine bytes a row.
void BM_MemoryEmptyCells(benchmark::State& state) {
  std::string rtf = "{\\rtf1 ";
  while (rtf.size() < (static_cast<std::size_t>(state.range(0)) << 20)) rtf += "\\cell\\row";
  readingMemory(state, rtf + "}");
}

void BM_MemoryNestedParagraphGroups(benchmark::State& state) {
  readingMemory(state, nestedGroups(static_cast<std::size_t>(state.range(0)), "{\\qc", "{\\qr"));
}

}  // namespace

BENCHMARK(BM_OpenBulletList)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenNumberedList)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenNumberedListTable)->Arg(3000)->Arg(12000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadFontSwitches)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFontSwitches)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveFontSwitches)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenTable)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveTable)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MemoryEmptyCells)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenMemoryEmptyParagraphs)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MemoryEmptyParagraphs)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MemoryEmptyLines)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MemoryNestedGroups)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MemoryNestedGroupsTight)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MemoryNestedParagraphGroups)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
