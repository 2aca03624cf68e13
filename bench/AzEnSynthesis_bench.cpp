// The English side of Azerbaijani to English: the post-editor over English texts of
// 1,000 to 64,000 characters (time_per_char staying flat shows that it grows linearly
// with the text), and the clause synthesis over clauses of 10 to 190 words (a clause
// holds at most 199), the arrays filled as the analysis fills them.
//   cmake --build build-bench --target AzEnSynthesis_bench && build-bench/bench/AzEnSynthesis_bench
#include "azen/AzEnState.h"
#include "azen/synthesis/PostEditEnglish.h"
#include "azen/synthesis/SynthesiseEnClause.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"
#include "tables/UnAzEnData.h"
#include "tools/vrnpack/Pack.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// English as the synthesis hands it over: slot words, alternatives, marks.
constexpr std::u16string_view kNotation =
    u"the boy reads \x02 [4H] a book in/on/at the garden , he/she/it mub was/were happy "
    u"(a) hour -the zrf with I the the house ";

void BM_PostEditEnglish(benchmark::State& state) {
  std::u16string text;
  while (text.size() < static_cast<std::size_t>(state.range(0))) text += kNotation;
  azen::State.SentenceEnd = ".";
  for (auto _ : state) {
    std::u16string edited = text;
    azen::PostEditEnglish(edited);
    benchmark::DoNotOptimize(edited);
  }
  state.counters["time_per_char"] = benchmark::Counter(
      static_cast<double>(text.size()) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PostEditEnglish)->Arg(1000)->Arg(8000)->Arg(64000);

// A clause of `words` words: runs of subject nouns, objects in 074, adverbials and
// place words, closed by a present-tense verb.
void fillClause(int words) {
  azen::ResetClauseArrays();
  struct Slot {
    const char* codes;
    const char16_t* english;
    const char* flags;
  };
  static constexpr Slot kSlots[] = {{"002", u"the boy", "0000000000"},
                                    {"002074", u"the book", "0000000000"},
                                    {"105", u"now", "0100000000"},
                                    {"002003", u"to school", "0000000000"},
                                    {"002080", u"of the city", "0000000000"}};
  for (int i = 1; i < words; ++i) {
    const Slot& s = kSlots[static_cast<std::size_t>(i) % std::size(kSlots)];
    azen::ClauseWords.set(i, u"soz");
    azen::ClauseStems.set(i, u"soz");
    azen::ClauseEn.set(i, s.english);
    azen::ClauseCodes.set(i, s.codes);
    azen::ClauseStemCodes.set(i, std::string(s.codes).substr(0, 3));
    azen::ClauseFlags.set(i, s.flags);
  }
  azen::ClauseWords.set(words, u"oxuyur");
  azen::ClauseEn.set(words, u"he/she/it mub reads \x02 [4H]");
  azen::ClauseCodes.set(words, "001011");
  azen::ClauseStemCodes.set(words, "001");
  azen::ClauseFlags.set(words, "0001000000");
  azen::ClauseWordCount = words;
  azen::NumberClausePositions(azen::sharedClauseArrays());
  azen::TakeClauseSnapshot(azen::sharedClauseArrays());
}

void BM_SynthesiseClause(benchmark::State& state) {
  azen::ResetAzEnState();
  vrnpack::fillTable(vrn::tblAzEnXeber, 2, {{"001011", "F"}});
  vrnpack::fillTable(vrn::tblAzEnMubteda, 2, {{"002+F", ""}});
  vrn::BuildAzEnDictionarySets();
  azen::State.SentenceEnd = ".";
  const int words = static_cast<int>(state.range(0));
  std::u16string result;
  for (auto _ : state) {
    state.PauseTiming();
    fillClause(words);
    state.ResumeTiming();
    azen::SynthesiseEnClause(azen::ClauseWords, azen::ClauseStems, azen::ClauseEn,
                             azen::ClauseCodes, azen::ClauseSuffixCodes, azen::ClauseMarks,
                             azen::ClauseStemCodes, azen::ClausePunct, azen::ClauseFlags,
                             azen::ClauseFlags2, azen::ClausePresForms, azen::ClausePastForms,
                             azen::ClausePartForms, azen::ClauseIngForms, azen::ClauseField11,
                             azen::ClausePositions, azen::ClauseWordCount, result);
    benchmark::DoNotOptimize(result);
  }
  state.counters["time_per_word"] = benchmark::Counter(
      static_cast<double>(words) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  for (vrn::TCommonTable* t : vrn::azEnTables()) t->Clear();
  vrn::AzEnDictionarySets.clear();
}
BENCHMARK(BM_SynthesiseClause)->Arg(10)->Arg(50)->Arg(190);

}  // namespace

BENCHMARK_MAIN();
