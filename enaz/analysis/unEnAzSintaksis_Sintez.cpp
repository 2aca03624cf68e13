// What sentence assembly asks of the syntax unit: the suffixes by which a conjunction
// is rendered on the words of its clause, and the exchange of two clauses.
#include "enaz/analysis/unEnAzSintaksis.h"

#include "enaz/analysis/EnAzCodes.h"
#include "enaz/synthesis/unEnAzShekilchi.h"

#include <string>

namespace enaz {

namespace {

// The index in `part` of the word with the number of clause word `position`; -1.
int partIndexOf(const TBudaqCumle& clause, const TCumle& part, int position) {
  if (position < 0 || position >= static_cast<int>(clause.Sozler.size())) return -1;
  const std::int32_t number = clause.Sozler[position].Nomre;
  for (int k = 0; k < static_cast<int>(part.size()); ++k)
    if (part[k].Nomre == number) return k;
  return -1;
}

}  // namespace

void BaglayicilarinSintezi(TBudaqCumle& clause, const std::string& type,
                           TBirleshmeler& combinations, const std::string& firstOutput,
                           int predicate, int subject, TSoz conjunction) {
  try {
    if (clause.Hisseler.empty()) return;
    TCumle& part = clause.Hisseler[0].Sozler;
    int predicateIndex = partIndexOf(clause, part, predicate);
    const int subjectIndex = partIndexOf(clause, part, subject);
    const bool own = conjunction.Nomre == clause.BashSoz.Nomre;
    const int firstIndex = (Tapilir(type, "ctxbh") && firstOutput.empty()) ? 1 : 0;

    if (!Kod008dir(conjunction.KodInf.Kod) || conjunction.Oxunushlar.empty() ||
        conjunction.Oxunushlar[0].Menalar.empty())
      return;
    const SuffixLists& lists = conjunction.Oxunushlar[0].Menalar[0].Shekler;

    // The conjunction's own word stands before the subject; a clause without one (a
    // member after "but": "O həkim deyil, amma müəllimdir") takes it before its first
    // word, so that the conjunction is not lost.
    int ownWordIndex = subjectIndex;
    if (ownWordIndex == -1 && own && firstIndex < static_cast<int>(part.size())) ownWordIndex = firstIndex;
    if (ownWordIndex != -1 && !lists.Oz.empty()) {
      TSoz& w = part[ownWordIndex];
      const int main = SBdeEsasID(w, combinations);
      if (main >= 0) ShekilciElaveEt(w.Oxunushlar, main, 0, lists.Oz[0].Kod, combinations, true);
    }
    if (!lists.Evvel.empty() && own && firstIndex < static_cast<int>(part.size()))
      ShekilciElaveEt(part[firstIndex].Oxunushlar, 0, 0, lists.Evvel[0].Kod, combinations, false);
    if (predicateIndex >= 1) {
      for (int k = static_cast<int>(part.size()) - 1; k >= 0; --k)
        if (part[k].KodInf.Kod == codes::kAuxiliary && !part[k].NeticeMetni.empty()) {
          predicateIndex = k;
          break;
        }
    }
    if (predicateIndex >= 0 && !lists.Sonra.empty()) {
      TSoz& w = part[predicateIndex];
      if (w.Oxunushlar.empty()) return;
      const int last = static_cast<int>(w.Oxunushlar.size()) - 1;
      const int meanings = static_cast<int>(w.Oxunushlar[0].Menalar.size());
      for (int m = 0; m < meanings; ++m)
        ShekilciElaveEt(w.Oxunushlar, last, m, lists.Sonra[0].Kod, combinations, false);
    }
  } catch (...) {
    WriteLog(u"SƏHV! (Bağlayıcıların sintezi)");
  }
}

void BCYeriniDeyish(TBudaqCumleMassivi& clauses, int a, int b) {
  try {
    TBudaqCumle spare;
    Menimset_TBudaqCumle(spare, clauses.at(b));
    Menimset_TBudaqCumle(clauses.at(b), clauses.at(a));
    Menimset_TBudaqCumle(clauses.at(a), spare);
  } catch (...) {
    WriteLog(u"Səhv!  (BCYeriniDeyish)");
  }
}

}  // namespace enaz
