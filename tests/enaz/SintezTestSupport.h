// Small helpers shared by the synthesis tests: words and clauses built by hand,
// Azerbaijani text in the letter form, and meanings.
#pragma once

#include "EnAzBuilders.h"
#include "tables/unEnAzTools.h"
#include "tables/unEnAzTools2.h"

#include <string>
#include <vector>

namespace enaz::testing {

// Azerbaijani text, written as UTF-8 here, in the engine's letter form.
inline std::string az(std::u16string_view text) { return vrn::WideToAz(text); }

inline TMenaSozAz meaning(std::string word, std::string condition = {}, int order = 0) {
  TMenaSozAz m;
  m.AzSoz = m.AzSozIlk = std::move(word);
  m.Shert = std::move(condition);
  m.Sira = order;
  return m;
}

// A word with one reading of `code` whose meanings are `words` (none when empty).
inline TSoz synthWord(std::string_view english, std::string_view code,
                      const std::vector<std::string>& words = {}) {
  TSoz w = wordFrom(english, code);
  w.NeticeMetni.clear();
  for (const std::string& m : words) w.Oxunushlar.front().Menalar.push_back(meaning(m));
  w.Oxunushlar.front().QrfInf.Reg = rKicik;
  return w;
}

// A sentence of one clause whose one part holds `words`.
inline TCumle_2 oneClause(TCumle words) {
  TCumle_2 s;
  TBudaqCumle clause;
  clause.BashSoz.NeticeMetni = "#";
  THCumle part;
  part.Sozler = std::move(words);
  part.Shablon.Eded4 = -1;
  clause.Hisseler.push_back(std::move(part));
  clause.Eded5 = -1;
  s.BudaqCumleler.push_back(std::move(clause));
  return s;
}

inline std::vector<std::string> meaningWords(const TSoz_SB& reading) {
  std::vector<std::string> out;
  for (const TMenaSozAz& m : reading.Menalar) out.push_back(m.AzSoz);
  return out;
}

}  // namespace enaz::testing
