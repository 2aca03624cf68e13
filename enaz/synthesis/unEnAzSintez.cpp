#include "enaz/synthesis/unEnAzSintez.h"

#include "common/PascalString.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzTercume.h"
#include "enaz/synthesis/SintezCodes.h"
#include "enaz/synthesis/unEnAzPolisemiya.h"
#include "enaz/synthesis/unEnAzShekilchilerinSintezi.h"
#include "enaz/synthesis/SintezFeatures.h"

#include <algorithm>

using namespace std::string_view_literals;
namespace sc = enaz::codes;

void enaz::Sintez(TCumle_2& sentence, std::string& result) {
  try {
    TBudaqCumleMassivi& clauses = sentence.BudaqCumleler;
    TercumeleriGotur(sentence);
    DirnaqlarinTercumesi(sentence);
    DirnaqlariBCyeKechir(clauses);  // its errors end the whole synthesis
    Polisemiya(sentence);
    QSSBninSintezi(clauses, sentence.HemcinsUzvler, sentence.QSSBler, sentence.Birleshmeler);
    ShekilchilerinSintezi(sentence);
    SBdeYerleriDeyish(clauses, sentence.HemcinsUzvler, sentence.Birleshmeler);
    HemcCumlelerinEmali(clauses);
    SozonununYeriniDeyish(sentence);
    SBniSintezEt(clauses, sentence.HemcinsUzvler, sentence.Birleshmeler);
    std::string text;
    CumleninSintezi(clauses, sentence.HemcinsUzvler, sentence.Birleshmeler, text);
    result = vrn::Trim(text);
    SonDuzelishler2(result);
  } catch (...) {
    logStageError(u"SƏHV! Sintez() {%s}"sv);
  }
}

namespace {

// Switches the debug log off for a nested translation and on again afterwards,
// whatever it was before and however the scope is left.
class NestedLogSilence {
public:
  NestedLogSilence() { enaz::DebugLogOn = false; }
  ~NestedLogSilence() { enaz::DebugLogOn = true; }
  NestedLogSilence(const NestedLogSilence&) = delete;
  NestedLogSilence& operator=(const NestedLogSilence&) = delete;
};

// Quoted passages within quoted passages are translated down to this depth; a deeper
// one keeps the meanings of its reading (a passage that came back unchanged from its
// own analysis would otherwise nest without end).
constexpr int kMaxQuoteDepth = 16;
int quoteDepth = 0;

class QuoteDepth {
public:
  QuoteDepth() { ++quoteDepth; }
  ~QuoteDepth() { --quoteDepth; }
  QuoteDepth(const QuoteDepth&) = delete;
  QuoteDepth& operator=(const QuoteDepth&) = delete;
};

// Words joined by slashes, each side translated on its own and the slashes kept; a
// side with no translation of its own ("his" folded into nothing) stays as typed.
std::u16string translatedSides(const std::string& text) {
  std::u16string joined;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find('/', from);
    const std::string side = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
    std::u16string translation;
    enaz::CumleTercume(enaz::AnsiToWide(side), translation);
    translation = vrn::Trim(translation);
    if (std::none_of(translation.begin(), translation.end(), [](char16_t c) { return c > u' '; }))
      translation = enaz::AnsiToWide(side);
    joined += translation;
    if (at == std::string::npos) break;
    joined += u'/';
    from = at + 1;
  }
  return joined;
}

void translateQuotedPassage(enaz::TSoz_SB& reading) {
  if (quoteDepth >= kMaxQuoteDepth) return;
  QuoteDepth depth;
  NestedLogSilence silence;
  if (reading.Menalar.empty())
    reading.Menalar.emplace_back();
  else
    reading.Menalar.resize(1);
  // The passage is a sentence of its own: the whole engine translates it.
  const std::string passage = reading.QrfInf.Dirnaq.DirnaqMetni;
  std::u16string translation;
  if (enaz::Tapilir(reading.Kateqoriyalar, sc::kCatSlashSides))
    translation = translatedSides(passage);
  else
    enaz::CumleTercume(enaz::AnsiToWide(passage), translation);
  enaz::TMenaSozAz& meaning = reading.Menalar.front();
  meaning.AzSoz = vrn::WideToAz(translation);
  meaning.AzSozIlk = meaning.AzSoz;
}

}  // namespace

void enaz::DirnaqlarinTercumesi(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Sintez.DırnaqlarınTərcüməsi() {%s}"sv, [&] {
    for (TBudaqCumle& clause : sentence.BudaqCumleler)
      for (THCumle& part : clause.Hisseler)
        for (TSoz& word : part.Sozler)
          for (TSoz_SB& reading : word.Oxunushlar) {
            if (reading.QrfInf.Dirnaq.DirnaqMetni.empty()) continue;
            translateQuotedPassage(reading);
          }
  });
}

namespace {

bool isMovablePreposition(const enaz::TSoz& word) {
  if (word.Oxunushlar.size() != 1) return false;
  const enaz::TSoz_SB& reading = word.Oxunushlar.front();
  return enaz::KodBashlayir(reading.KodInf.Kod, sc::kPrepositionClass) &&
         !reading.Menalar.empty() && !reading.Menalar.front().AzSoz.empty();
}

// An added reading, not the first, whose first meaning's first suffix carries the
// predicate's person.
bool carriesPersonOnAddedReading(const enaz::TSB& readings) {
  for (int r = static_cast<int>(readings.size()) - 1; r >= 1; --r) {
    const enaz::TSoz_SB& reading = readings[static_cast<std::size_t>(r)];
    if (!enaz::isAddedReading(reading) || reading.Menalar.empty()) continue;
    const enaz::TShekilchiMassivi& suffixes = reading.Menalar.front().Shekilchiler;
    if (!suffixes.empty() && suffixes.front().Isare == "x") return true;
  }
  return false;
}

// The index in front of the run of added readings at the end; -1 when there is no
// reading of its own behind which to place it.
int placeBeforeAddedRun(const enaz::TSB& readings) {
  const int last = static_cast<int>(readings.size()) - 1;
  for (int r = last; r >= 1; --r) {
    if (enaz::isAddedReading(readings[static_cast<std::size_t>(r)])) continue;
    return r == last ? -1 : r + 1;
  }
  return -1;
}

}  // namespace

void enaz::SozonununYeriniDeyish(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Sintez.SözönününYeriniDəyiş() {%s}"sv, [&] {
    for (TBudaqCumle& clause : sentence.BudaqCumleler)
      for (THCumle& part : clause.Hisseler) {
        TCumle& words = part.Sozler;
        const int last = static_cast<int>(words.size()) - 2;  // the word count stays
        for (int k = 1; k <= last; ++k) {
          TSoz& preposition = words[static_cast<std::size_t>(k)];
          if (!isMovablePreposition(preposition)) continue;
          TSB& next = words[static_cast<std::size_t>(k + 1)].Oxunushlar;
          if (!carriesPersonOnAddedReading(next)) continue;
          const int at = placeBeforeAddedRun(next);
          if (at < 0) continue;
          TSoz_SB moved = preposition.Oxunushlar.front();
          moved.Tip = kAddedReading;
          InsertReading(moved, next, at);
          TSoz_SB& own = preposition.Oxunushlar.front();
          own.Menalar.resize(1);
          own.Menalar.front().AzSoz.clear();
          WriteLog(formatLog(u"     SözönüSözŞəkKimiƏlavəOlundu(%s)"sv, {AnsiToWide(own.EnMetn)}));
        }
      }
  });
}
