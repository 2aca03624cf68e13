// The rule checks of candidate coordinated pairs: the pair rules (hemcinsuzvler) with
// their forbidden combination types (hemcbirelametleri), the exclusion rules
// (hemcelamet), and the grammatical tests they use.
#include "enaz/analysis/unEnAzHemcinsUzvler.h"

#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzReadings.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzHemcinsUzvler2.h"
#include "enaz/analysis/unEnAzSintaksis.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzOmonim_part2.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "tables/BazaUnit.h"
#include "tables/UnDmEnAzDataModule.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace enaz {

namespace {

// The feature id that stands for "no feature" in the exclusion rules.
constexpr std::string_view kNoFeature = "-33";
// The pair rule whose left part may begin with "both" without further tests.
constexpr std::string_view kBothRule = "25";
// The feature category the left fold of the third try must meet.
constexpr int kFoldCategory = 122;

bool isAdverbCode(std::string_view simplified) { return simplified.substr(0, 3) == "zrf"; }

// A Boolean text of the rule tables; anything else is an error of the table.
bool booleanText(const std::string& text) {
  const std::string t = asciiLower(vrn::Trim(text));
  if (t == "true" || t == "1") return true;
  if (t == "false" || t == "0") return false;
  throw std::invalid_argument("\"" + text + "\" is no Boolean text");
}

// A place "w r" (first and third characters, 1-based word and reading); false when
// the text is too short or not two digits.
bool placeOf(const std::string& text, int& word, int& reading) {
  if (text.size() < 3 || text[0] < '1' || text[0] > '9' || text[2] < '1' || text[2] > '9') return false;
  word = text[0] - '1';
  reading = text[2] - '1';
  return true;
}

// One record of the pair rules, read when it is found (the feature tests may move
// other tables, and this one must not be read again later).
struct PairRule {
  std::string infinitive, id, sharedCategory, leftFeature, rightFeature, leftPlace, rightPlace, polarity;
};

PairRule currentPairRule() {
  vrn::TCommonTable& t = tblHemcinsUzvler;
  return {t.FieldValue(1), t.FieldValue(3), t.FieldValue(4), t.FieldValue(5),
          t.FieldValue(6), t.FieldValue(7), t.FieldValue(8), t.FieldValue(9)};
}

// The simplified codes of a part as a pattern half.
std::string codeText(const TCumle& part, bool verbPattern) {
  std::string text;
  for (const TSoz& w : part) {
    if (w.SadeKod == "not") continue;
    if (verbPattern && isAdverbCode(w.SadeKod)) continue;
    text += w.SadeKod + " ";
  }
  return vrn::Trim(text);
}

// The folded codes of a part; `counts` tells whether the fold may be used.
std::string foldedText(const TCumle& part, bool& counts) {
  TTerkibler items;
  for (const TSoz& w : part) items.push_back(TTerkib{w.SadeKod, {}, 0});
  TerkibleriBirleshdir(items);
  int folded = 0;
  std::string text;
  for (const TTerkib& item : items) {
    if (item.Say != 0) ++folded;
    text += item.Kod + " ";
  }
  counts = folded <= 1;
  return vrn::Trim(text);
}

// "#" and the combination type of a part's head, "#0" for a part of several words or
// an untyped head.
std::string typeToken(const TCumle& part, const TBirleshmeler& combinations) {
  if (part.size() != 1) return "#0";
  const intarray& ids = firstOf(part.back()).IDler;
  if (ids.empty()) return "#0";
  const int row = ids.back();
  if (row < 0 || at(row) >= combinations.Birleshmeler1.size()) return "#0";
  const std::int32_t type = combinations.Birleshmeler1[at(row)].Nov;
  return type == 0 ? "#0" : "#" + std::to_string(type);
}

// The rule forbids the pair of combination types. A record names the pair, or one
// side with "#i" (any type) on the other; the tokens are compared whole.
bool pairForbidden(const std::string& ruleId, const std::string& left, const std::string& right) {
  vrn::TCommonTable& t = tblHemcBirElametleri;
  if (!t.Locate(ruleId)) return false;
  const std::string pair = left + " " + right;
  const std::string anyRight = left + " #i";
  const std::string anyLeft = "#i " + right;
  for (int rec = t.Current; rec < t.RecordCount && t.Cell(0, rec) == ruleId; ++rec) {
    const std::string f = t.Cell(1, rec);
    if (f == pair || f == anyRight || f == anyLeft) return true;
  }
  return false;
}

// The feature `id` of a side holds: at a reading given by `place` (word of the
// part, its reading), else at clause level at word `head`.
bool sideFeatureHolds(const std::string& id, const std::string& place, const TCumle& part, int head,
                      const TCumle& words, const TBirleshmeler& combinations) {
  if (vrn::Trim(id).empty()) return true;
  TElamet feature;
  ElametiGotur(vrn::wholeNumberOf(id), feature);
  if (!vrn::Trim(place).empty()) {
    int w = 0;
    int r = 0;
    if (!placeOf(place, w, r) || at(w) >= part.size()) return false;
    const int sentenceWord = SozuIDileTap(words, part[at(w)].Nomre);
    return sentenceWord >= 0 && ElametOdenir(feature, words, sentenceWord, r);
  }
  if (part.size() > 1 && head >= 0 && at(head) < words.size() &&
      (words[at(head)].SadeKod == "not" || isAdverbCode(words[at(head)].SadeKod)))
    ++head;
  // A part whose first word no sentence word stands for cannot meet a feature.
  return head >= 0 && at(head) < words.size() && ElametOdenirBM1(feature, words, head, combinations);
}

void logAcceptedRule(const std::string& id) {
  const std::u16string blanks(24, u' ');
  const std::u16string rule(47, u'=');
  WriteLog(blanks + rule);
  WriteLog(blanks + wide("   Həmcins id :  ") + AnsiToWide(id));
  WriteLog(blanks + rule);
}

// Looks the candidate's rule up by three ever coarser patterns; false when none is a rule.
bool findPairRule(const TCumle& words, TVariantlar& c, TBirleshmeler& combinations) {
  if (tblHemcinsUzvler.Locate(c.Metn)) {
    if (vrn::Trim(tblHemcinsUzvler.FieldValue(4)) == "1" &&
        !OrtaqMenaVar(c.SolHisse.back(), c.SagHisse.back(), combinations))
      c.Qebul = false;
    return true;
  }
  THemcinsUzvlerMassivi scratch;
  CumleniSix(c.SolHisse, scratch, combinations, -1, -1);
  CumleniSix(c.SagHisse, scratch, combinations, -1, -1);
  SadeKodlariTeyinEt(c.SolHisse);
  SadeKodlariTeyinEt(c.SagHisse);
  const bool verbPattern = c.FelBayragi == 100;
  const std::string compressed =
      vrn::Trim(codeText(c.SolHisse, verbPattern) + ", " + codeText(c.SagHisse, verbPattern));
  if (tblHemcinsUzvler.Locate(compressed)) return true;
  bool leftCounts = false;
  bool rightCounts = false;
  const std::string left = foldedText(c.SolHisse, leftCounts);
  const std::string right = foldedText(c.SagHisse, rightCounts);
  leftCounts = leftCounts && ElametQrupunuYoxla(words, c.BashIndeks, 0, kFoldCategory, combinations, true);
  if (!leftCounts && !rightCounts) return false;
  return tblHemcinsUzvler.Locate(vrn::Trim(left + ", " + right));
}

// The candidate passes its rule's tests.
bool passesRule(const TCumle& words, TVariantlar& c, const PairRule& rule, const TBirleshmeler& combinations) {
  if (pairForbidden(rule.id, typeToken(c.SolHisse, combinations), typeToken(c.SagHisse, combinations)))
    return false;
  const int i = SozuIDileTap(words, c.SolHisse.front().Nomre);
  const int j = SozuIDileTap(words, c.SagHisse.front().Nomre);
  const bool sameSign = rule.leftFeature.empty() && rule.rightFeature.empty() ? true : booleanText(rule.polarity);
  bool leftOk = sideFeatureHolds(rule.leftFeature, rule.leftPlace, c.SolHisse, i, words, combinations);
  bool rightOk = sideFeatureHolds(rule.rightFeature, rule.rightPlace, c.SagHisse, j, words, combinations);
  if (!sameSign) {
    if (!vrn::Trim(rule.leftFeature).empty()) leftOk = !leftOk;
    if (!vrn::Trim(rule.rightFeature).empty()) rightOk = !rightOk;
  }
  bool verbOk = true;
  if (c.FelBayragi == 100) {
    // Without a head word on the left there is nothing to compare the verbs by.
    if (i < 0)
      verbOk = false;
    else if (j >= 0)
      verbOk = BashKodlarEynidir(c.SolHisse, c.SagHisse);
    c.FelBayragi = 0;
  }
  const bool infinitiveOk = vrn::Trim(rule.infinitive) != "1" || MesderHemcinsi(c, words);
  return leftOk && rightOk && verbOk && infinitiveOk;
}

}  // namespace

void VariantlariMuqayiseEt(const TCumle& words, TVariantlarMassivi& candidates, TBirleshmeler& combinations) {
  for (int ci = static_cast<int>(candidates.size()) - 1; ci >= 0; --ci) {
    TVariantlar& c = candidates[at(ci)];
    // A stop leaves the candidates not yet seen unaccepted.
    if (CoordinationSearchStopped()) {
      for (int rest = ci; rest >= 0; --rest) candidates[at(rest)].Qebul = false;
      return;
    }
    if (!Tapilir(c.Metn, ",")) {
      c.Qebul = false;
      continue;
    }
    c.SolHisse.clear();
    c.SagHisse.clear();
    const int leftEnd = c.Baglayici ? c.BolguIndeks - 1 : c.BolguIndeks;
    for (int i = c.BashIndeks; i <= leftEnd; ++i) AddWord(c.SolHisse, vrn::checkedAt(words, i));
    for (int i = c.BolguIndeks + 1; i <= c.SonIndeks; ++i) AddWord(c.SagHisse, vrn::checkedAt(words, i));
    if (c.SolHisse.empty() || c.SagHisse.empty() || !findPairRule(words, c, combinations) || !c.Qebul) {
      c.Qebul = false;
      continue;
    }
    const PairRule rule = currentPairRule();
    if (rule.id == kBothRule && asciiLower(firstOf(c.SolHisse.front()).EnMetn) == "both") continue;
    if (!passesRule(words, c, rule, combinations)) {
      c.Qebul = false;
      continue;
    }
    for (std::size_t other = 0; other < candidates.size(); ++other)
      if (other != at(ci)) candidates[other].Qebul = false;
    logAcceptedRule(rule.id);
    return;
  }
}

bool VariantElametleriniYoxla(const TCumle& words, const TVariantlar& candidate,
                              const TBirleshmeler& combinations, TWideStringArray& report) {
  TCumle copy;
  Menimset_TCumle(copy, words);
  TBirleshmeler rows = combinations;
  THemcinsUzvlerMassivi scratch;
  const int last = static_cast<int>(copy.size()) - 1;
  const std::pair<int, int> stretches[] = {{candidate.SonIndeks + 1, last},
                                           {candidate.BolguIndeks + 1, candidate.SonIndeks},
                                           {candidate.BashIndeks, candidate.BolguIndeks},
                                           {0, candidate.BashIndeks - 1}};
  // Right to left, so that each stretch still stands where the candidate says.
  for (const auto& [from, to] : stretches)
    if (from >= 0 && from <= to && to <= last) CumleniSix(copy, scratch, rows, from, to);

  const int leftEnd = candidate.Baglayici ? candidate.BolguIndeks - 1 : candidate.BolguIndeks;
  const std::int32_t c = vrn::checkedAt(words, leftEnd).Nomre;
  const std::int32_t d = vrn::checkedAt(words, candidate.BolguIndeks + 1).Nomre;
  const std::int32_t leftFirst = vrn::checkedAt(words, candidate.BashIndeks).Nomre;
  const std::int32_t rightLast = candidate.SagHisse.empty() ? vrn::checkedAt(words, candidate.SonIndeks).Nomre
                                                            : candidate.SagHisse.back().Nomre;
  const auto clauseLevel = [&](const std::string& id, std::int32_t n) {
    if (id == kNoFeature) return true;
    TElamet feature;
    ElametiGotur(vrn::wholeNumberOf(id), feature);
    const int w = SozuIDileTap(copy, n);
    return w >= 0 && ElametOdenirBM1(feature, copy, w, rows);
  };
  const auto atReading = [&](const std::string& id, const std::string& place, std::int32_t n) {
    if (id == kNoFeature) return true;
    if (place.size() < 3 || place[2] < '1' || place[2] > '9') return false;
    TElamet feature;
    ElametiGotur(vrn::wholeNumberOf(id), feature);
    const int w = SozuIDileTap(copy, n);
    return w >= 0 && ElametOdenir(feature, copy, w, place[2] - '1');
  };

  vrn::TCommonTable& t = tblHemcElamet;
  for (int rec = 0; rec < t.RecordCount; ++rec) {
    const std::string f0 = vrn::Trim(t.Cell(0, rec));
    const std::string f1 = vrn::Trim(t.Cell(1, rec));
    const std::string f2 = vrn::Trim(t.Cell(2, rec));
    const std::string f3 = vrn::Trim(t.Cell(3, rec));
    bool leftOk = clauseLevel(f0, c);
    bool rightOk = clauseLevel(f1, d);
    if (!f2.empty())
      leftOk = atReading(f0, f2, f2[0] == 'l' ? c : leftFirst);
    else if (!f3.empty())
      rightOk = atReading(f1, f3, f3[0] == 'f' ? d : rightLast);
    if (!leftOk || !rightOk) continue;
    std::string leftText;
    std::string rightText;
    SozlerinMetni(candidate.SolHisse, leftText);
    SozlerinMetni(candidate.SagHisse, rightText);
    report.push_back(std::u16string(28, u' '));
    report.push_back(wide("Sol tərəf :") + AnsiToWide(leftText) + wide("   Əlamət sol  : ") + AnsiToWide(f0));
    report.push_back(wide("Sag tərəf :") + AnsiToWide(rightText) + wide("   Əlamət sağ  : ") + AnsiToWide(f1));
    report.push_back(std::u16string(28, u' '));
    return true;
  }
  return false;
}

bool BashKodlarEynidir(const TCumle& left, const TCumle& right) {
  const auto headCode = [](const TCumle& part) -> std::string {
    if (part.empty()) return {};
    std::size_t k = 0;
    if (part.size() > 1 && (KodBashlayir(part[0].KodInf.Kod, codes::kAdverbClass) || KodBashlayir(part[0].KodInf.Kod, codes::kParticleClass)))
      k = 1;
    return lastOf(part[k]).KodInf.Kod;
  };
  return headCode(left) == headCode(right);
}

int EvvelkiAyiriciTap(const TCumle& words, int a) {
  int separator = -1;
  for (int i = a - 1; i >= 0; --i) {
    const TSoz& w = vrn::checkedAt(words, i);
    if (lastOf(w).Durgu == "," || isCoordinatingConjunction(w)) {
      separator = i;
      break;
    }
  }
  if (separator < 0) return -1;
  for (int k = separator; k <= a && at(k) < words.size(); ++k)
    if (words[at(k)].Metn == "to") return -1;
  return separator;
}

bool MesderHemcinsi(const TVariantlar& candidate, const TCumle& words) {
  try {
    if (candidate.SolHisse.empty()) return false;
    const int a = SozuIDileTap(words, candidate.SolHisse.front().Nomre);
    // No sentence word stands for the left part: no infinitive to see.
    if (a <= 0) return false;
    const TSoz& before = words[at(a - 1)];
    if (lastOf(before).Durgu.empty() && !isAdverbCode(before.SadeKod) && before.Metn == "to") return true;
    int last = -1;
    // Each separator lies left of the one before, so the chain ends.
    for (int s = EvvelkiAyiriciTap(words, a); s != -1; s = EvvelkiAyiriciTap(words, s)) last = s;
    if (last < 0 || at(last + 1) >= words.size()) return false;
    if (!KodBashlayir(words[at(last + 1)].KodInf.Kod, codes::kVerb)) return false;
    for (int w = last; w >= 0; --w) {
      if (!KodBashlayir(words[at(w)].KodInf.Kod, codes::kVerb)) continue;
      // A verb at the sentence's start has nothing before it that could deny it.
      if (w == 0) return true;
      const TSoz& prev = words[at(w - 1)];
      if (prev.Metn == "to") return true;
      if (!isAdverbCode(prev.SadeKod)) return false;
      if (w >= 2 && words[at(w - 2)].Metn == "to") return true;
    }
    return true;
  } catch (const std::exception&) {
    WriteLog(wide("Səhv! MəsdərHəmcinsi "));
    return false;
  }
}

void SozlerinMetni(const TCumle& words, std::string& text) {
  text.clear();
  for (const TSoz& w : words) text += " " + w.Metn;
}

}  // namespace enaz
