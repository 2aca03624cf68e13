// Reading and writing a 10 MB RTF document, against a plain pass over the same
// bytes. The document is what the editors write: paragraphs of runs in a few fonts,
// sizes, colours and styles, Azerbaijani letters as \uN, some bullets and tabs.
// The reader should stay within ten times the plain pass (the ratio counter).
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

namespace {

using namespace platform::rtf;

// Counted in characters of text; the RTF comes out at about 10 MB.
constexpr std::size_t kTargetBytes = 7u << 20;

Document sampleDocument() {
  std::mt19937 rng(20240612);
  const std::u16string words[] = {u"kitab", u"dəftər", u"şəhər", u"gözəl", u"İzmir",
                                  u"Bakı", u"translation", u"sentence", u"ölkə", u"çay"};
  const char16_t* fonts[] = {u"Arial", u"Times New Roman", u"Courier New"};
  Document d;
  d.paragraphs.clear();
  std::size_t approx = 0;
  while (approx < kTargetBytes) {
    Paragraph p;
    if (rng() % 7 == 0) p.format.edit().list = ListStyle::Bullet;
    if (rng() % 5 == 0) p.format.edit().alignment = Alignment::Justify;
    if (rng() % 9 == 0) p.format.edit().tabs = std::vector<int>{720, 1440};
    const int runs = 1 + static_cast<int>(rng() % 6);
    for (int r = 0; r < runs; ++r) {
      CharFormat f;
      f.font = std::u16string(fonts[rng() % 3]);
      f.halfPoints = 20 + 2 * static_cast<int>(rng() % 4);
      f.bold = rng() % 4 == 0;
      f.italic = rng() % 6 == 0;
      if (rng() % 8 == 0) f.color = Color{0, 0, 128};
      if (rng() % 10 == 0) f.underline = Underline::Wave;
      std::u16string text;
      const int count = 3 + static_cast<int>(rng() % 12);
      for (int w = 0; w < count; ++w) {
        text += words[rng() % std::size(words)];
        text += rng() % 9 == 0 ? u". " : u" ";
      }
      approx += text.size() + 30;
      appendText(p, text, f);
    }
    d.paragraphs.push_back(std::move(p));
  }
  return d;
}

const std::string& sampleRtf() {
  static const std::string rtf = writeRtf(sampleDocument());
  return rtf;
}

// The floor: every byte looked at once and kept as a character, as any reader must.
std::size_t plainPass(const std::string& bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (const char c : bytes)
    if (c != '\\') text.push_back(static_cast<unsigned char>(c));
  return text.size();
}

double secondsOf(auto&& work, int rounds) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / rounds;
}

void BM_PlainPass(benchmark::State& state) {
  const std::string& rtf = sampleRtf();
  for (auto _ : state) benchmark::DoNotOptimize(plainPass(rtf));
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(rtf.size()));
}

void BM_ReadRtf(benchmark::State& state) {
  const std::string& rtf = sampleRtf();
  for (auto _ : state) benchmark::DoNotOptimize(readRtf(rtf));
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(rtf.size()));
  const std::string* keep = &rtf;
  const double plain = secondsOf([keep] { benchmark::DoNotOptimize(plainPass(*keep)); }, 20);
  const double read = secondsOf([keep] { benchmark::DoNotOptimize(readRtf(*keep)); }, 2);
  state.counters["times_plain_pass"] = read / plain;
  state.counters["MB"] = static_cast<double>(rtf.size()) / (1 << 20);
}

void BM_WriteRtf(benchmark::State& state) {
  const Document document = readRtf(sampleRtf());
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = writeRtf(document);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(bytes));
}

}  // namespace

BENCHMARK(BM_PlainPass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
