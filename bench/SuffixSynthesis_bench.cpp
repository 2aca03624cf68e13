// Suffix synthesis of word forms from in-memory tables: 100,000 forms (noun cases
// and possession, verb tenses, negation and persons), each from its stem and suffix
// codes: codes into slots, codes into suffixes, harmony and joints. The target is
// at least 1,000,000 forms per second on one core (items_per_second).
//
// The forms come from 1,000 word records built once, each rebuilt 100 times, as
// the engine rebuilds the few dozen words of the sentence in hand: the records stay
// in the cache as they do there, and the figure measures the synthesis rather than
// the memory traffic of 100,000 distinct records.
#include "enaz/synthesis/unEnAzShekilchi.h"
#include "tests/enaz/SuffixTestTables.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

using namespace enaz;
using enaz::testing::az;
namespace sc = enaz::testing::sc;

constexpr int kWords = 1000;
constexpr int kRounds = 100;
constexpr int kForms = kWords * kRounds;

struct Form {
  TSoz word;
  std::vector<std::string> codes;
};

std::vector<Form> makeForms() {
  const std::vector<std::string> nouns = {az("kitab"), az("ev"),    az("ata"), az("su"),
                                          az("uşaq"),  az("çörək"), az("göz"), az("oğul"),
                                          az("qız"),   az("dəniz")};
  const std::vector<std::string> verbs = {az("oxu"), az("gəl"), az("get"), az("yaz"),
                                          az("al"),  az("gör"), az("de"),  az("işlə")};
  const std::vector<std::vector<std::string>> nounCodes = {
      {sc::kAccusative},
      {sc::kLocative},
      {sc::kDative},
      {sc::kGenitive},
      {sc::kAblative},
      {sc::kPlural, sc::kAccusative},
      {sc::kPoss3},
      {sc::kPoss3, sc::kLocative},
      {sc::kPoss1, sc::kDative},
      {sc::kPlural, sc::kPoss2, sc::kGenitive}};
  const std::vector<std::vector<std::string>> verbCodes = {
      {sc::kPresent},
      {sc::kFuture},
      {sc::kPast},
      {sc::kPresent, sc::kPerson1},
      {sc::kFuture, sc::kPerson1},
      {sc::kPresent, sc::kPerson4},
      {sc::kNegation, sc::kPresent},
      {sc::kNegation, sc::kFuture, sc::kPerson2},
      {sc::kPassive, sc::kPresent, sc::kPerson6},
      {sc::kPast, sc::kPerson5}};
  std::mt19937 rng(21);
  std::vector<Form> forms;
  forms.reserve(kWords);
  for (int i = 0; i < kWords; ++i) {
    const bool verb = i % 2 == 1;
    const auto& stems = verb ? verbs : nouns;
    const auto& codeSets = verb ? verbCodes : nounCodes;
    Form f;
    f.word.KodInf.Kod = verb ? "001000" : "002000";
    TSoz_SB reading;
    reading.KodInf.Kod = f.word.KodInf.Kod;
    TMenaSozAz meaning;
    meaning.AzSozIlk = meaning.AzSoz = stems[rng() % stems.size()];
    reading.Menalar.push_back(meaning);
    f.word.Oxunushlar.push_back(reading);
    f.codes = codeSets[rng() % codeSets.size()];
    forms.push_back(std::move(f));
  }
  return forms;
}

void BM_SuffixSynthesis(benchmark::State& state) {
  enaz::testing::installSuffixTables();
  std::vector<Form> forms = makeForms();
  const TBirleshmeler none;
  std::size_t letters = 0;
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      for (Form& f : forms) {
        TMenaSozAz& m = f.word.Oxunushlar[0].Menalar[0];
        m.ShekKodlar.clear();
        m.Shekilchiler.clear();
        m.AzSoz = m.AzSozIlk;
        for (const std::string& code : f.codes) ShekKodElaveEt(f.word.Oxunushlar, 0, 0, code, "oz");
        for (std::size_t c = 0; c < m.ShekKodlar.size(); ++c)
          ShekilciElaveEt(f.word.Oxunushlar, 0, 0, m.ShekKodlar[c].Shek, none, true);
        ShekilchiZenciriniQur(f.word);
        letters += m.AzSoz.size();
      }
    }
  }
  benchmark::DoNotOptimize(letters);
  state.SetItemsProcessed(state.iterations() * kForms);
  enaz::testing::clearSuffixTables();
}
BENCHMARK(BM_SuffixSynthesis)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
