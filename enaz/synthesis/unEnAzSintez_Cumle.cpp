// Sentence assembly: the clauses, whose words carry their chosen meanings and
// suffixes, become one Azerbaijani string.
#include "enaz/synthesis/unEnAzSintez.h"

#include "common/AzLetters.h"
#include "common/PascalString.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/unEnAzSintaksis.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzHemcinsUzvler.h"
#include "enaz/synthesis/AzLetterRoles.h"
#include "enaz/synthesis/ClauseType.h"
#include "enaz/synthesis/SintezCodes.h"
#include "enaz/synthesis/unEnAzShekilchi.h"
#include "enaz/synthesis/SintezFeatures.h"

#include <algorithm>
#include <array>
#include <functional>

using namespace std::string_view_literals;
namespace sc = enaz::codes;

namespace {

using enaz::State;
using enaz::TBudaqCumle;
using enaz::TBudaqCumleMassivi;
using enaz::TSoz;

void resetAssemblyLists() {
  State.YazilanNomreler.clear();
  State.YazilanMetnler.clear();
  State.BCdeYazilanlar.clear();
}

// A word stands in homogeneous group `HemcinsQrup` only when the sentence has that
// group; a word record that names none (or names a group the sentence lacks) is a
// plain word.
bool inGroup(const TSoz& word, const enaz::THemcinsUzvlerMassivi& groups) {
  return word.HemcinsQrup >= 0 && word.HemcinsQrup < static_cast<int>(groups.size());
}

bool onList(const std::vector<std::int32_t>& list, std::int32_t n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

bool isWritten(const TSoz& word) {
  return onList(State.YazilanNomreler, word.Nomre) &&
         std::find(State.YazilanMetnler.begin(), State.YazilanMetnler.end(), word.NeticeMetni) !=
             State.YazilanMetnler.end();
}

// The user's dash after a word ("Tea - or coffee?", "I called him - he didn't answer."):
// the analysis reads it as a comma and keeps the dash beside it; the sentence writes a
// dash in the comma's place (after a list member, before the next side's conjunction;
// after the clause when the word ends its clause; else after the word), which the text
// driver gives back in the form the user typed.
bool dashAfter(const TSoz& word) {
  if (word.Oxunushlar.empty()) return false;
  return word.Oxunushlar.back().QrfInf.Metn2 == enaz::kTypedDash;
}

// The conjunction "or": a comma the user typed before it stays ("çay, yoxsa qəhvə");
// one before "and" goes, as Azerbaijani writes no comma before "və".
bool isOr(const TSoz& conjunction) {
  return std::any_of(conjunction.Oxunushlar.begin(), conjunction.Oxunushlar.end(),
                     [](const enaz::TSoz_SB& r) { return vrn::LowerCaseAz(r.EnMetn) == "or"; });
}

// A member with no text of its own ("not" of a negated predicate) leaves a blank that
// the comma does not stand after ("həkim, müəllim").
void appendComma(std::string& text) {
  while (text.size() > 1 && text.back() == ' ') text.pop_back();
  if (text != " " && !text.ends_with(",")) text += ",";
}

// The word is the last member of a side, in any group, that is not its group's last.
bool closesInnerSide(const TSoz& word, const enaz::THemcinsUzvlerMassivi& groups) {
  for (const enaz::THemcinsUzvler& group : groups)
    for (std::size_t s = 0; s + 1 < group.Terefler.size(); ++s) {
      const auto& members = group.Terefler[s].Uzvler;
      if (!members.empty() && members.back().Soz.Nomre == word.Nomre) return true;
    }
  return false;
}

const enaz::TTeref* sideOf(const enaz::THemcinsUzvlerMassivi& groups, int group, int side) {
  if (group < 0 || group >= static_cast<int>(groups.size())) return nullptr;
  const auto& sides = groups[static_cast<std::size_t>(group)].Terefler;
  if (side < 0 || side >= static_cast<int>(sides.size())) return nullptr;
  return &sides[static_cast<std::size_t>(side)];
}

// Nested group builds go at most this deep; each level writes at least the word that
// called it, so a sentence never needs more.
constexpr int kMaxGroupNesting = 32;
int groupNesting = 0;

struct GroupWalk {
  int currentSide = -1;
  std::size_t memberCount = 0;
  bool commaPending = false;
  bool dashPending = false;   // the member last written had the user's dash after it
  bool typedCommaPending = false;  // ... or the user's comma
  int previousReadingSide = -1;
};

// The first of two verbs after "either" ("can either call or write").
bool opensWithEither(const TSoz& word) {
  return std::any_of(word.Oxunushlar.begin(), word.Oxunushlar.end(), [](const enaz::TSoz_SB& r) {
    return r.Teqler.find(sc::kTagEitherFirst) != std::string::npos;
  });
}

// "both ... and", "neither ... nor", "either ... or": the group's first member holds
// the reading "both", "neither" or "either" (its word, "həm", "nə", "ya", opens the
// list). Its Azerbaijani word, empty when the group has none.
std::string bothWordOf(const enaz::THemcinsUzvlerMassivi& groups, int group) {
  static constexpr std::string_view kPairOpeners[] = {"both", "neither", "either"};
  const enaz::TTeref* first = sideOf(groups, group, 0);
  if (first == nullptr || first->Uzvler.empty()) return {};
  if (opensWithEither(first->Uzvler.front().Soz)) return vrn::azFromUtf8("ya");
  for (const enaz::TSoz_SB& r : first->Uzvler.front().Soz.Oxunushlar) {
    const std::string text = vrn::LowerCaseAz(r.EnMetn);
    if (std::find(std::begin(kPairOpeners), std::end(kPairOpeners), text) != std::end(kPairOpeners) &&
        !r.Menalar.empty())
      return r.Menalar[0].AzSoz;
  }
  return {};
}

void writeMember(TSoz& word, int part, int group, const enaz::THemcinsUzvlerMassivi& groups,
                 GroupWalk& walk) {
  std::string& text = State.HemcinsMetn;
  bool conjunctionAppended = false;
  if (walk.currentSide >= 0 && word.HemcinsTeref != walk.currentSide) {
    const enaz::TTeref* finished = sideOf(groups, group, walk.currentSide);
    const std::string both = bothWordOf(groups, group);
    if (finished != nullptr && !finished->Soz.NeticeMetni.empty() && !both.empty()) {
      // "both A and B": the second member takes the first one's word and the additive
      // particle in place of the conjunction ("həm filmi, həm də oyunu").
      appendComma(text);
      text += " " + both + " " + std::string(enaz::letters::kAdditiveParticle.view());
      State.YazilanNomreler.push_back(finished->Soz.Nomre);
      conjunctionAppended = true;
    } else if (finished != nullptr && !finished->Soz.NeticeMetni.empty()) {
      if (walk.dashPending)
        text += " " + std::string(enaz::kTypedDash);
      else if (walk.typedCommaPending && isOr(finished->Soz))
        appendComma(text);
      text += " " + finished->Soz.NeticeMetni;
      State.YazilanNomreler.push_back(finished->Soz.Nomre);
      conjunctionAppended = true;
    } else if (walk.dashPending) {
      while (!text.empty() && text.back() == ' ') text.pop_back();
      if (text.ends_with(",")) text.pop_back();
      text += " " + std::string(enaz::kTypedDash);
    } else {
      appendComma(text);
    }
  } else {
    ++walk.memberCount;
  }
  const int nested = enaz::HemcinsSBIndeksi(word);
  if (nested >= 0 && nested < static_cast<int>(word.Oxunushlar.size())) {
    const enaz::TSoz_SB& reading = word.Oxunushlar[static_cast<std::size_t>(nested)];
    const enaz::TTeref* previous = sideOf(groups, reading.HemcinsQrup, walk.previousReadingSide);
    if (previous != nullptr && !onList(State.YazilanNomreler, previous->Soz.Nomre) &&
        reading.Eded1 != walk.previousReadingSide) {
      if (previous->Soz.NeticeMetni.empty() || conjunctionAppended)
        appendComma(text);
      else
        text += " " + previous->Soz.NeticeMetni;
    }
    walk.previousReadingSide = reading.Eded1;
  }
  walk.commaPending = closesInnerSide(word, groups);
  if (walk.currentSide < 0) {
    const enaz::TTeref* first = sideOf(groups, group, 0);
    if (first != nullptr && !first->Uzvler.empty() && opensWithEither(first->Uzvler.front().Soz))
      text += " " + vrn::azFromUtf8("ya");
  }
  text += " " + word.NeticeMetni;
  State.YazilanNomreler.push_back(word.Nomre);
  State.YazilanMetnler.push_back(word.NeticeMetni);
  walk.currentSide = word.HemcinsTeref;
  walk.dashPending = dashAfter(word);
  walk.typedCommaPending = !word.Oxunushlar.empty() && word.Oxunushlar.back().QrfInf.Metn1 == ",";
  State.SonUzvHissesi = part;
}

void groupWalk(enaz::THCumleMassivi& parts, int group, const enaz::THemcinsUzvlerMassivi& groups,
               int count) {
  GroupWalk walk;
  for (std::size_t p = 0; p < parts.size(); ++p)
    for (TSoz& word : parts[p].Sozler) {
      if (!inGroup(word, groups) || isWritten(word)) continue;
      if (word.HemcinsQrup == group) {
        writeMember(word, static_cast<int>(p), group, groups, walk);
        continue;
      }
      if (static_cast<int>(p) == State.SonUzvHissesi) continue;
      if (walk.commaPending) {
        if (!State.HemcinsMetn.ends_with(",")) State.HemcinsMetn += ",";
        walk.commaPending = false;
      }
      const enaz::TTeref* side = sideOf(groups, group, walk.currentSide);
      if (side != nullptr && walk.memberCount == side->Uzvler.size() &&
          !side->Soz.NeticeMetni.empty())
        State.HemcinsMetn += " " + side->Soz.NeticeMetni;
      walk.memberCount = 0;
      enaz::HemcinsUzvTap(parts, word.HemcinsQrup, groups, count);
    }
}

}  // namespace

void enaz::HemcinsUzvTap(THCumleMassivi& parts, int group, const THemcinsUzvlerMassivi& groups,
                         int passes) {
  if (groupNesting >= kMaxGroupNesting) return;
  ++groupNesting;
  try {
    int count = passes;
    do {
      --count;
      groupWalk(parts, group, groups, count);
    } while (count >= 0);
  } catch (...) {
    WriteLog(u"(Səhv!) HəmcinsUzvTap");
  }
  --groupNesting;
}

std::string enaz::clauseText(TBudaqCumleMassivi& clauses, int c,
                             const THemcinsUzvlerMassivi& groups) {
  State.BCdeYazilanlar.clear();
  State.HemcinsMetn.clear();
  TBudaqCumle& clause = clauses.at(static_cast<std::size_t>(c));
  std::string text;
  bool dashEndsClause = false;
  if (!clause.Hisseler.empty()) {
    const int passes = HemcinsQrupSayi(clause);
    TCumle& words = clause.Hisseler.front().Sozler;
    for (const TSoz& word : words)
      if (inGroup(word, groups)) {
        HemcinsUzvTap(clause.Hisseler, word.HemcinsQrup, groups, passes);
        break;
      }
    std::int32_t lastTyped = -1;  // the clause's last word as typed
    for (const TSoz& word : words) lastTyped = std::max(lastTyped, word.Nomre);
    bool groupWritten = false;
    for (const TSoz& word : words) {
      if (word.Nomre == lastTyped && dashAfter(word)) dashEndsClause = true;
      if (inGroup(word, groups)) {
        if (!groupWritten) text += " " + vrn::Trim(State.HemcinsMetn);
        groupWritten = true;
        continue;
      }
      const bool fem = !word.Oxunushlar.empty() &&
                       word.Oxunushlar.back().Teqler.find(sc::kTagFem) != std::string::npos;
      if (onList(State.BCdeYazilanlar, word.Nomre) && !fem) continue;
      State.BCdeYazilanlar.push_back(word.Nomre);
      text += " " + word.NeticeMetni;
      if (dashAfter(word) && word.Nomre != lastTyped)
        text += " " + std::string(kTypedDash);
      else if (!word.Oxunushlar.empty())
        text += word.Oxunushlar.back().Durgu;
    }
  }
  text = vrn::Trim(text);
  if (dashEndsClause) {
    if (text.ends_with(",")) text.pop_back();
    if (!text.ends_with(kTypedDash)) text += " " + std::string(kTypedDash);
  } else if (!text.ends_with(",") && !text.ends_with(kTypedDash)) {
    text += clause.Durgu;
  }
  return vrn::Trim(clause.QrfInf.Dirnaq.AchanDirnaq + vrn::Trim(text) +
                   clause.QrfInf.Dirnaq.BaglayanDirnaq);
}

namespace {

void moveOpening(enaz::Quotation& from, enaz::Quotation& to) {
  to.AchanDirnaq = from.AchanDirnaq;
  from.AchanDirnaq.clear();
}
void moveClosing(enaz::Quotation& from, enaz::Quotation& to) {
  to.BaglayanDirnaq = from.BaglayanDirnaq;
  from.BaglayanDirnaq.clear();
}

int quotationCount(const enaz::TCumle& words) {
  int count = 0;
  for (const TSoz& word : words)
    for (const enaz::TSoz_SB& reading : word.Oxunushlar)
      count += (reading.QrfInf.Dirnaq.AchanDirnaq.empty() ? 0 : 1) +
               (reading.QrfInf.Dirnaq.BaglayanDirnaq.empty() ? 0 : 1);
  return count;
}

// Quotation marks that enclose the whole part move to the clause.
void quotesOfPartToClause(enaz::THCumle& part, TBudaqCumle& clause) {
  enaz::TCumle& words = part.Sozler;
  if (words.empty() || words.front().Oxunushlar.empty() || words.back().Oxunushlar.empty())
    return;
  enaz::Quotation& clauseQuotes = clause.QrfInf.Dirnaq;
  enaz::Quotation& last = words.back().Oxunushlar.back().QrfInf.Dirnaq;
  const int count = quotationCount(words);
  if (count == 1) {
    enaz::Quotation& first = words.front().Oxunushlar.front().QrfInf.Dirnaq;
    if (!first.AchanDirnaq.empty()) moveOpening(first, clauseQuotes);
    if (!last.BaglayanDirnaq.empty()) moveClosing(last, clauseQuotes);
  } else if (count == 2) {
    // A first word without text (a clause's empty slot) hands the test to the second.
    const std::size_t w = words.front().Metn.empty() ? 1 : 0;
    if (w >= words.size() || words[w].Oxunushlar.empty()) return;
    enaz::Quotation& first = words[w].Oxunushlar.front().QrfInf.Dirnaq;
    if (first.AchanDirnaq.empty() || last.BaglayanDirnaq.empty()) return;
    moveOpening(first, clauseQuotes);
    moveClosing(last, clauseQuotes);
  }
}

}  // namespace

void enaz::DirnaqlariBCyeKechir(TBudaqCumleMassivi& clauses) {
  for (TBudaqCumle& clause : clauses) {
    if (clause.BashSoz.Oxunushlar.empty()) continue;
    Quotation& head = clause.BashSoz.Oxunushlar.front().QrfInf.Dirnaq;
    if (head.AchanDirnaq.empty() || !head.BaglayanDirnaq.empty()) continue;
    clause.QrfInf.Dirnaq.AchanDirnaq = "\"";
    head.AchanDirnaq.clear();
  }
  for (TBudaqCumle& clause : clauses)
    for (THCumle& part : clause.Hisseler) quotesOfPartToClause(part, clause);
}

void enaz::BCBaglayicilarinSintezi(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations) {
  for (std::size_t c = 0; c < clauses.size(); ++c) {
    TBudaqCumle& clause = clauses[c];
    if (clause.Hisseler.empty() || clause.Hisseler.front().Sozler.empty()) continue;
    const THCumle& first = clause.Hisseler.front();
    const std::string type = clause.Tip;
    const std::string firstOutput = first.Sozler.front().NeticeMetni;
    const int predicate = first.Shablon.XeberYeri, subject = first.Shablon.MubtedaYeri;
    if (hasType(clause, sc::kClauseCtxbh))
      for (std::size_t b = c; b-- > 0;)
        if (hasType(clauses[b], sc::kClauseMain)) {
          BaglayicilarinSintezi(clause, type, combinations, firstOutput, predicate, subject,
                                clauses[b].BashSoz);
          break;
        }
    BaglayicilarinSintezi(clause, type, combinations, firstOutput, predicate, subject,
                          clause.BashSoz);
  }
}

void enaz::BoshBCleriSil(TBudaqCumleMassivi& clauses) {
  auto isEmpty = [](const TBudaqCumle& clause) {
    for (const THCumle& part : clause.Hisseler)
      for (const TSoz& word : part.Sozler)
        if (!word.NeticeMetni.empty()) return false;
    return true;
  };
  std::size_t c = 0;
  while (c < clauses.size()) {
    if (isEmpty(clauses[c]))
      DeleteBudaqCumle(clauses, static_cast<int>(c));
    else
      ++c;
  }
}

namespace {

struct WordPlace {
  int c = -1, p = -1, w = -1;
};

WordPlace antecedentOf(const TBudaqCumleMassivi& clauses, std::int32_t id) {
  for (std::size_t c = 0; c < clauses.size(); ++c)
    for (std::size_t p = 0; p < clauses[c].Hisseler.size(); ++p) {
      const enaz::TCumle& words = clauses[c].Hisseler[p].Sozler;
      for (std::size_t w = 0; w < words.size(); ++w)
        for (const enaz::TSoz_SB& reading : words[w].Oxunushlar)
          if (reading.ID == id)
            return {static_cast<int>(c), static_cast<int>(p), static_cast<int>(w)};
    }
  return {};
}

// The noun a relative clause of the clause builder is about: in the clauses before it,
// the word of a noun or pronoun that stood last before the clause in the English
// sentence (the reading with the greatest id below the ids of the clause's words).
WordPlace relativeAntecedentOf(const TBudaqCumleMassivi& clauses, int c) {
  std::int32_t first = -1;
  for (const enaz::THCumle& part : clauses[static_cast<std::size_t>(c)].Hisseler)
    for (const TSoz& word : part.Sozler)
      for (const enaz::TSoz_SB& reading : word.Oxunushlar)
        if (reading.ID > 0 && (first < 0 || reading.ID < first)) first = reading.ID;
  if (first < 0) return {};
  WordPlace found;
  std::int32_t best = -1;
  const enaz::TSoz_SB* last = nullptr;
  for (int k = 0; k < c; ++k)
    for (std::size_t p = 0; p < clauses[static_cast<std::size_t>(k)].Hisseler.size(); ++p) {
      const enaz::TCumle& words = clauses[static_cast<std::size_t>(k)].Hisseler[p].Sozler;
      for (std::size_t w = 0; w < words.size(); ++w)
        for (const enaz::TSoz_SB& reading : words[w].Oxunushlar) {
          if (reading.ID >= first || reading.ID <= best) continue;
          best = reading.ID;
          last = &reading;
          found = {k, static_cast<int>(p), static_cast<int>(w)};
        }
    }
  if (found.c < 0) return {};
  const TSoz& word = clauses[static_cast<std::size_t>(found.c)]
                         .Hisseler[static_cast<std::size_t>(found.p)]
                         .Sozler[static_cast<std::size_t>(found.w)];
  auto nounCode = [](const std::string& code) {
    return enaz::KodBashlayir(code, sc::kNounClass) || enaz::KodBashlayir(code, sc::kPronounClass);
  };
  // The noun may be the complement be joined ("is the book" of "This is the book that I
  // read"): its reading is the one that stood last, and the clause goes before the unit
  // ("Bu, oxuduğum kitabdır").
  const bool noun = nounCode(word.KodInf.Kod) || (last != nullptr && nounCode(last->KodInf.Kod));
  return noun ? found : WordPlace{};
}

TSoz& wordAt(TBudaqCumleMassivi& clauses, const WordPlace& at) {
  return clauses.at(static_cast<std::size_t>(at.c))
      .Hisseler.at(static_cast<std::size_t>(at.p))
      .Sozler.at(static_cast<std::size_t>(at.w));
}

std::string withoutFinalComma(std::string text) {
  if (text.ends_with(",")) text.pop_back();
  return text;
}

// The clause text goes in front of the antecedent, or of every word of its group in
// the first part that holds the group.
// The last word of the clause with a text of its own is a name: a name of the
// dictionary, or a word written with a capital inside the sentence ("Mr Brown").
bool endsInName(const TBudaqCumle& clause) {
  for (auto part = clause.Hisseler.rbegin(); part != clause.Hisseler.rend(); ++part)
    for (auto word = part->Sozler.rbegin(); word != part->Sozler.rend(); ++word) {
      if (word->NeticeMetni.empty() || word->Oxunushlar.empty()) continue;
      const enaz::TSoz_SB& first = word->Oxunushlar.front();
      const bool capital = !first.EnMetn.empty() && first.EnMetn[0] >= 'A' && first.EnMetn[0] <= 'Z';
      return enaz::Tapilir(first.Kateqoriyalar, sc::kCatName) ||
             (capital && enaz::KodBashlayir(first.KodInf.Kod, sc::kNounClass));
    }
  return false;
}

void putInFront(TBudaqCumleMassivi& clauses, const WordPlace& at, const std::string& text,
                const enaz::THemcinsUzvlerMassivi& groups) {
  TSoz& antecedent = wordAt(clauses, at);
  if (!inGroup(antecedent, groups)) {
    antecedent.NeticeMetni = text + " " + antecedent.NeticeMetni;
    return;
  }
  const int group = antecedent.HemcinsQrup;
  for (TBudaqCumle& clause : clauses)
    for (enaz::THCumle& part : clause.Hisseler) {
      bool holds = false;
      for (TSoz& word : part.Sozler)
        if (word.HemcinsQrup == group) {
          word.NeticeMetni = text + " " + word.NeticeMetni;
          holds = true;
        }
      if (holds) return;
    }
}

// The verb of a clause: its last word of a verb that gives a word, or the first of the
// verbs right before it that it goes with ("deyə bilərsən", "bilmək istəyirəm"), in
// front of which an object clause stands.
WordPlace lastVerbOf(const TBudaqCumleMassivi& clauses, int c) {
  WordPlace verb;
  const TBudaqCumle& clause = clauses[static_cast<std::size_t>(c)];
  const auto givesVerb = [](const TSoz& word) {
    return enaz::KodBashlayir(word.KodInf.Kod, sc::kVerbClass) && !word.NeticeMetni.empty();
  };
  for (std::size_t p = 0; p < clause.Hisseler.size(); ++p) {
    const enaz::TCumle& words = clause.Hisseler[p].Sozler;
    for (std::size_t w = 0; w < words.size(); ++w)
      if (givesVerb(words[w])) verb = {c, static_cast<int>(p), static_cast<int>(w)};
  }
  if (verb.c < 0) return verb;
  const enaz::TCumle& words = clause.Hisseler[static_cast<std::size_t>(verb.p)].Sozler;
  while (verb.w > 0 && givesVerb(words[static_cast<std::size_t>(verb.w - 1)])) --verb.w;
  return verb;
}

}  // namespace

void enaz::embedClauses(TBudaqCumleMassivi& clauses, const THemcinsUzvlerMassivi& groups) {
  try {
    std::vector<int> embedded;
    for (int c = static_cast<int>(clauses.size()) - 1; c >= 0; --c) {
      TBudaqCumle& clause = clauses[static_cast<std::size_t>(c)];
      const bool appositive = hasType(clause, sc::kClauseAppositive);
      const bool parenthetical = hasType(clause, sc::kClauseParenthetical);
      if (!appositive && !parenthetical) continue;
      // An indirect question is the object of the verb of the clause before it and
      // stands right before that verb ("Mən onun harada yaşadığını bilirəm").
      if (hasType(clause, sc::kClauseObject) && c > 0) {
        const WordPlace verb = lastVerbOf(clauses, c - 1);
        if (verb.c >= 0) {
          putInFront(clauses, verb, withoutFinalComma(clauseText(clauses, c, groups)), groups);
          TBudaqCumle& before = clauses[static_cast<std::size_t>(c - 1)];
          before.Durgu = clause.Durgu;
          embedded.push_back(c);
          continue;
        }
      }
      if (clause.Eded1 == 0) {
        clause.Tip = std::string(sc::kClauseMain);
        continue;
      }
      const WordPlace at = antecedentOf(clauses, clause.Eded5);
      if (at.c < 0) {
        // A relative clause of the clause builder has no antecedent of its own: about an
        // object it follows its clause and goes in front of its noun ("Mən mənə
        // verdiyin kitabı bəyənirəm"); one about a subject was moved before its clause.
        const WordPlace noun = parenthetical ? relativeAntecedentOf(clauses, c) : WordPlace{};
        if (noun.c < 0) continue;
        putInFront(clauses, noun, withoutFinalComma(clauseText(clauses, c, groups)), groups);
        // The punctuation after the clause (the comma before "amma") now follows the
        // clause before it.
        TBudaqCumle& before = clauses[static_cast<std::size_t>(c - 1)];
        if (before.Durgu.empty()) before.Durgu = clause.Durgu;
        embedded.push_back(c);
        continue;
      }
      const bool map = hasType(clause, sc::kClauseMap);
      if (appositive) {
        const std::string text = withoutFinalComma(clauseText(clauses, c, groups));
        if (map && (hasType(clause, sc::kClauseFsi) || hasType(clause, sc::kClauseSzo))) {
          putInFront(clauses, at, text, groups);
        } else if (map && endsInName(clause)) {
          // A name after a common noun follows it as one phrase ("Paytaxtımız Bakı").
          TSoz& antecedent = wordAt(clauses, at);
          antecedent.NeticeMetni += " " + text;
        } else if (map) {
          // A noun phrase says what its noun is: before it with "olan" ("gənc həkim olan
          // dostum").
          putInFront(clauses, at, text + " " + std::string(enaz::letters::kBeingParticiple.view()), groups);
        } else {
          continue;
        }
        embedded.push_back(c);
        continue;
      }
      std::string text = clauseText(clauses, c, groups);
      const bool withNext = c + 1 < static_cast<int>(clauses.size()) &&
                            hasType(clauses[static_cast<std::size_t>(c + 1)], sc::kClauseCtxbh);
      if (withNext) text += " " + clauseText(clauses, c + 1, groups);
      text = withoutFinalComma(text);
      TSoz& antecedent = wordAt(clauses, at);
      if (hasType(clause, sc::kClauseMap)) {
        antecedent.NeticeMetni = text + " " + antecedent.NeticeMetni;
      } else if (hasType(clause, sc::kClauseMat)) {
        antecedent.NeticeMetni += " - " + text + " - ";
        clauses[static_cast<std::size_t>(at.c)].Durgu.clear();
      } else {
        continue;
      }
      embedded.push_back(c);
      if (withNext) embedded.push_back(c + 1);
    }
    // Highest index first, so that every deletion meets the clause it was meant for.
    std::sort(embedded.begin(), embedded.end(), std::greater<>());
    embedded.erase(std::unique(embedded.begin(), embedded.end()), embedded.end());
    for (int c : embedded) DeleteBudaqCumle(clauses, c);
  } catch (...) {
    // The embedder gives up silently; the clauses stay as they were listed.
  }
}

namespace {

// The personal pronoun that is the subject of a clause: the first reading of its first
// part that is a subject pronoun of its own, not a word put before it (ki, əgər);
// nullptr when it has none.
enaz::TSoz_SB* subjectPronoun(TBudaqCumle& clause) {
  if (clause.Hisseler.empty()) return nullptr;
  for (TSoz& word : clause.Hisseler.front().Sozler)
    for (enaz::TSoz_SB& reading : word.Oxunushlar)
      if (reading.KodInf.Kod == sc::kSubjectPronoun && reading.Tip != sc::kAddedReading &&
          !reading.EnMetn.empty())
        return &reading;
  return nullptr;
}

// A clause whose subject is the same personal pronoun as that of the clause before it
// leaves the pronoun out, as Azerbaijani does ("Mən uşaq olanda Bakıda yaşayırdım",
// "Əgər sən gəlsən, görəcəksən"); the words that stand before the subject (ki, amma,
// ona görə də) stay. "it" and clauses of another pronoun ("he" after "she", both "o")
// keep theirs.
void dropRepeatedSubjectPronouns(TBudaqCumleMassivi& clauses) {
  std::string before;
  for (TBudaqCumle& clause : clauses) {
    if (hasType(clause, sc::kClauseAppositive) || hasType(clause, sc::kClauseParenthetical)) continue;
    enaz::TSoz_SB* subject = subjectPronoun(clause);
    const std::string text = subject != nullptr ? vrn::LowerCaseAz(subject->EnMetn) : std::string();
    if (subject != nullptr && !text.empty() && text == before && text != "it")
      for (enaz::TMenaSozAz& meaning : subject->Menalar) meaning.AzSoz.clear();
    before = text;
  }
}

// A clause of condition whose subject is "you", before an imperative that speaks to the
// same person, leaves the pronoun out: the person ending of its conditional says it
// ("Əgər onu görsən, mənə zəng et"). A clause of time keeps it: its converb has no
// person ("Sən gələndə, mənə zəng et").
void dropAddresseeBeforeImperative(TBudaqCumleMassivi& clauses) {
  constexpr std::string_view kConditionHeads[] = {"if", "unless"};
  for (std::size_t c = 0; c + 1 < clauses.size(); ++c) {
    TBudaqCumle& clause = clauses[c];
    if (!hasType(clauses[c + 1], sc::kClauseImperative) || clause.BashSoz.Oxunushlar.empty()) continue;
    const std::string head = vrn::LowerCaseAz(clause.BashSoz.Oxunushlar.front().EnMetn);
    if (std::find(std::begin(kConditionHeads), std::end(kConditionHeads), head) == std::end(kConditionHeads))
      continue;
    enaz::TSoz_SB* subject = subjectPronoun(clause);
    if (subject == nullptr || vrn::LowerCaseAz(subject->EnMetn) != "you") continue;
    for (enaz::TMenaSozAz& meaning : subject->Menalar) meaning.AzSoz.clear();
  }
}

// A clause of "so that" after an imperative, whose subject is the "you" the imperative
// speaks to, leaves the pronoun out: the person ending of its wish says it ("Tez get ki,
// qatardan qalmayasan").
void dropAddresseeAfterImperative(TBudaqCumleMassivi& clauses) {
  for (std::size_t c = 1; c < clauses.size(); ++c) {
    TBudaqCumle& clause = clauses[c];
    if (!hasType(clauses[c - 1], sc::kClauseImperative) || clause.BashSoz.Oxunushlar.empty()) continue;
    const std::string head = vrn::LowerCaseAz(clause.BashSoz.Oxunushlar.front().EnMetn);
    if (head != "so that" && head != "so_that") continue;
    enaz::TSoz_SB* subject = subjectPronoun(clause);
    if (subject == nullptr || vrn::LowerCaseAz(subject->EnMetn) != "you") continue;
    for (enaz::TMenaSozAz& meaning : subject->Menalar) meaning.AzSoz.clear();
  }
}

// A clause of time whose subject is "you", beside an imperative said with "please"
// (its polite plural), leaves the pronoun out: "sən" would speak to another person than
// "-ın" does, and the converb needs no person ("Getmədən əvvəl zəhmət olmasa işıqları
// söndürün").
void dropAddresseeOfTimeBesidePoliteImperative(TBudaqCumleMassivi& clauses) {
  constexpr std::string_view kTimeHeads[] = {"when", "before", "after", "until", "till", "while",
                                             "as soon as", "as_soon_as", "once", "ever since"};
  const auto polite = [](const TBudaqCumle& clause) {
    if (!hasType(clause, sc::kClauseImperative)) return false;
    for (const enaz::THCumle& part : clause.Hisseler)
      for (const enaz::TSoz& word : part.Sozler)
        for (const enaz::TSoz_SB& reading : word.Oxunushlar)
          if (vrn::LowerCaseAz(reading.EnMetn) == "please") return true;
    return false;
  };
  for (std::size_t c = 0; c < clauses.size(); ++c) {
    TBudaqCumle& clause = clauses[c];
    if (clause.BashSoz.Oxunushlar.empty()) continue;
    const std::string head = vrn::LowerCaseAz(clause.BashSoz.Oxunushlar.front().EnMetn);
    if (std::find(std::begin(kTimeHeads), std::end(kTimeHeads), head) == std::end(kTimeHeads)) continue;
    const bool besidePolite = (c + 1 < clauses.size() && polite(clauses[c + 1])) || (c > 0 && polite(clauses[c - 1]));
    if (!besidePolite) continue;
    enaz::TSoz_SB* subject = subjectPronoun(clause);
    if (subject == nullptr || vrn::LowerCaseAz(subject->EnMetn) != "you") continue;
    for (enaz::TMenaSozAz& meaning : subject->Menalar) meaning.AzSoz.clear();
  }
}

}  // namespace

namespace {

// The vowels of the letter form in the order of the harmony tables below.
constexpr std::u16string_view kBackVowels = u"aıou";
constexpr std::u16string_view kAllVowels = u"aıoueəiöü";

bool isVowel(char16_t c) { return kAllVowels.find(c) != std::u16string_view::npos; }

char16_t lastVowelOf(std::u16string_view stem) {
  for (auto it = stem.rbegin(); it != stem.rend(); ++it)
    if (isVowel(*it)) return *it;
  return u'ə';
}

// The vowel of a four-way suffix after a stem whose last vowel is v (-ıb, -ib, -ub, -üb).
char16_t fourWayVowel(char16_t v) {
  switch (v) {
    case u'a': case u'ı': return u'ı';
    case u'o': case u'u': return u'u';
    case u'ö': case u'ü': return u'ü';
    default: return u'i';
  }
}

// The verbs whose last "t" turns "d" before a vowel (getdi, gedib; etdi, edib).
bool voicesBeforeAVowel(std::u16string_view stem) { return stem == u"et" || stem == u"get"; }

// "gələcəyini" → "gəlib-gəlməyəcəyini", "getdiyini" → "gedib-getmədiyini": the yes-or-no
// pair of an indirect question of if or whether. `form` is the word's last verb form,
// `stem` its stem as the table gives it; empty when the form cannot be split.
std::u16string yesOrNoPair(std::u16string_view form, std::u16string_view stem) {
  if (stem.empty() || form.size() <= stem.size() || !form.starts_with(stem.substr(0, stem.size() - 1)))
    return {};
  const std::u16string_view chain = form.substr(stem.size());
  // Only the participle of the question (-dığı, -acağı) asks both ways; a predicate of
  // be or a noun keeps its form.
  static constexpr std::u16string_view kParticipleStarts[] = {
      u"dığ", u"diy", u"duğ", u"düy", u"dıq", u"dik", u"duq", u"dük", u"acağ", u"əcəy",
      u"acaq", u"əcək", u"yacağ", u"yəcəy", u"yacaq", u"yəcək"};
  if (std::none_of(std::begin(kParticipleStarts), std::end(kParticipleStarts),
                   [&](std::u16string_view p) { return chain.starts_with(p); }))
    return {};
  const bool back = kBackVowels.find(lastVowelOf(stem)) != std::u16string_view::npos;
  if (chain.starts_with(back ? u"ma" : u"mə")) return {};  // already denied
  std::u16string converb;
  if (isVowel(stem.back())) {
    converb = std::u16string(stem) + u'y';
  } else {
    converb = std::u16string(stem);
    if (voicesBeforeAVowel(stem)) converb.back() = u'd';
  }
  converb += fourWayVowel(lastVowelOf(stem));
  converb += u'b';
  std::u16string denied = std::u16string(stem) + u'm' + (back ? u'a' : u'ə');
  if (isVowel(chain.front())) denied += u'y';
  for (char16_t c : chain) denied += c == u'u' ? u'ı' : c == u'ü' ? u'i' : c;
  return converb + u'-' + denied;
}

// An indirect question of if or whether asks both ways: its participle becomes the
// pair of the converb and the denied participle ("onun gəlib-gəlməyəcəyini").
void askBothWays(TBudaqCumleMassivi& clauses) {
  for (TBudaqCumle& clause : clauses) {
    if (!hasType(clause, sc::kClauseObject) || clause.BashSoz.Oxunushlar.empty()) continue;
    const std::string head = vrn::LowerCaseAz(clause.BashSoz.Oxunushlar.front().EnMetn);
    if (head != "if" && head != "whether") continue;
    TSoz* verb = nullptr;
    for (enaz::THCumle& part : clause.Hisseler)
      for (TSoz& word : part.Sozler)
        if (enaz::KodBashlayir(word.KodInf.Kod, sc::kVerbClass) && !word.NeticeMetni.empty()) verb = &word;
    if (verb == nullptr) continue;
    const std::u16string text = vrn::azFormToWide(verb->NeticeMetni);
    for (const enaz::TSoz_SB& reading : verb->Oxunushlar)
      for (const enaz::TMenaSozAz& meaning : reading.Menalar) {
        if (meaning.AzSoz.empty() || meaning.AzSozIlk.empty()) continue;
        const std::u16string form = vrn::azFormToWide(meaning.AzSoz);
        const std::u16string first = vrn::azFormToWide(meaning.AzSozIlk);
        if (!text.ends_with(form)) continue;
        const std::size_t lastWord = first.rfind(u' ') == std::u16string::npos ? 0 : first.rfind(u' ') + 1;
        if (form.size() < lastWord || form.substr(0, lastWord) != first.substr(0, lastWord)) continue;
        const std::u16string pair = yesOrNoPair(std::u16string_view(form).substr(lastWord),
                                                std::u16string_view(first).substr(lastWord));
        if (pair.empty()) continue;
        const std::u16string whole = text.substr(0, text.size() - form.size()) + form.substr(0, lastWord) + pair;
        verb->NeticeMetni = vrn::wideToAzForm(whole);
        goto next;
      }
  next:;
  }
}

// In an indirect question "hara", "harada" and "nə vaxt" stand right before the verb,
// after its object ("açarlarımı hara qoyduğumu"), as in a question of their own.
void placeQuestionWordBeforeVerb(TBudaqCumleMassivi& clauses) {
  static constexpr std::string_view kBeforeTheVerb[] = {"where", "when"};
  for (TBudaqCumle& clause : clauses) {
    if (!hasType(clause, sc::kClauseObject)) continue;
    TSoz* question = nullptr;
    TSoz* verb = nullptr;
    for (enaz::THCumle& part : clause.Hisseler)
      for (TSoz& word : part.Sozler) {
        if (word.NeticeMetni.empty()) continue;
        if (enaz::KodBashlayir(word.KodInf.Kod, sc::kVerbClass)) {
          verb = &word;
          continue;
        }
        const std::string text = vrn::LowerCaseAz(word.Metn);
        if (question == nullptr && verb == nullptr &&
            std::find(std::begin(kBeforeTheVerb), std::end(kBeforeTheVerb), text) != std::end(kBeforeTheVerb))
          question = &word;
      }
    if (question == nullptr || verb == nullptr) continue;
    verb->NeticeMetni = question->NeticeMetni + " " + verb->NeticeMetni;
    question->NeticeMetni.clear();
  }
}

// The forms of be and its person in an indirect question with a pronoun subject:
// the copula each person takes in a predicate of be, the participle of "ol" with that
// person's possessive and the accusative, and the subject's genitive.
struct BeInQuestion {
  std::string_view english;                       // the subject pronoun
  std::array<std::u16string_view, 4> copulas;     // of the present, any harmony
  std::u16string_view participle;                 // olduğumu, olduğunu, ...
  std::u16string_view genitive;                   // mənim, sənin, ...
};
constexpr BeInQuestion kBeInQuestion[] = {
    {"i", {u"yam", u"yəm", u"am", u"əm"}, u"olduğumu", u"mənim"},
    {"you", {u"san", u"sən", u"", u""}, u"olduğunu", u"sənin"},
    {"he", {u"dır", u"dir", u"dur", u"dür"}, u"olduğunu", u"onun"},
    {"she", {u"dır", u"dir", u"dur", u"dür"}, u"olduğunu", u"onun"},
    {"it", {u"dır", u"dir", u"dur", u"dür"}, u"olduğunu", u"onun"},
    {"we", {u"yıq", u"yik", u"ıq", u"ik"}, u"olduğumuzu", u"bizim"},
    {"they", {u"dırlar", u"dirlər", u"lar", u"lər"}, u"olduqlarını", u"onların"},
};
constexpr std::string_view kBeForms[] = {"am", "is", "are", "was", "were"};
constexpr std::string_view kQuestionHeads[] = {"why", "where", "how", "when", "what", "who"};

// An indirect question whose predicate is be with an adjective, a place or a noun
// takes the participle of "ol" as a verb would take its own: "why he is angry" ->
// "onun niyə hirsli olduğunu", "where they were" -> "onların harada olduqlarını". The
// copula or "idi" goes, the pronoun subject takes the genitive.
void beAsParticipleInIndirectQuestions(TBudaqCumleMassivi& clauses) {
  for (TBudaqCumle& clause : clauses) {
    if (!hasType(clause, sc::kClauseObject)) continue;
    TSoz* subject = nullptr;
    TSoz* be = nullptr;
    bool asks = false;
    for (enaz::THCumle& part : clause.Hisseler)
      for (TSoz& word : part.Sozler) {
        if (word.Oxunushlar.empty()) continue;
        const std::string text = vrn::LowerCaseAz(word.Oxunushlar.front().EnMetn);
        if (std::find(std::begin(kQuestionHeads), std::end(kQuestionHeads), text) != std::end(kQuestionHeads))
          asks = true;
        if (subject == nullptr && word.KodInf.Kod == sc::kSubjectPronoun) subject = &word;
        if (enaz::KodBashlayir(word.KodInf.Kod, sc::kVerbClass) && !word.NeticeMetni.empty()) {
          const bool isBe = std::find(std::begin(kBeForms), std::end(kBeForms), text) != std::end(kBeForms);
          be = isBe ? &word : nullptr;
        }
      }
    if (!asks || subject == nullptr || be == nullptr || subject->Oxunushlar.empty()) continue;
    const std::string pronoun = vrn::LowerCaseAz(subject->Oxunushlar.front().EnMetn);
    const auto person = std::find_if(std::begin(kBeInQuestion), std::end(kBeInQuestion),
                                     [&](const BeInQuestion& b) { return b.english == pronoun; });
    if (person == std::end(kBeInQuestion)) continue;
    std::u16string predicate = vrn::azFormToWide(be->NeticeMetni);
    const std::size_t blank = predicate.rfind(u' ');
    if (blank != std::u16string::npos && std::u16string_view(predicate).substr(blank + 1).starts_with(u"idi")) {
      predicate.erase(blank);  // "kədərli idi", "harada idilər"
    } else {
      bool stripped = false;
      for (std::u16string_view copula : person->copulas)
        if (!copula.empty() && predicate.size() > copula.size() + 1 && predicate.ends_with(copula)) {
          predicate.erase(predicate.size() - copula.size());
          stripped = true;
          break;
        }
      // The third person may stand without its copula; any other keeps its form.
      if (!stripped && person->english != "he" && person->english != "she" && person->english != "it") continue;
    }
    if (predicate.empty()) continue;
    be->NeticeMetni = vrn::wideToAzForm(predicate + u" " + std::u16string(person->participle));
    // The subject of the sentence's own clause says the person once: "Mən niyə yorğun
    // olduğumu bilmirəm".
    bool sameSubject = false;
    for (const TBudaqCumle& other : clauses) {
      if (&other == &clause) break;
      for (const enaz::THCumle& part : other.Hisseler)
        for (const TSoz& word : part.Sozler)
          if (word.KodInf.Kod == sc::kSubjectPronoun && !word.Oxunushlar.empty() &&
              vrn::LowerCaseAz(word.Oxunushlar.front().EnMetn) == pronoun)
            sameSubject = true;
    }
    subject->NeticeMetni = sameSubject ? std::string() : vrn::wideToAzForm(person->genitive);
  }
}

}  // namespace

void enaz::CumleninSintezi(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups,
                           TBirleshmeler& combinations, std::string& result) {
  // Every sentence starts from empty lists, also after one that ended in an error.
  resetAssemblyLists();
  State.HemcinsMetn.clear();
  State.SonUzvHissesi = 0;
  try {
    DirnaqlariBCyeKechir(clauses);
    SozSirasiniQur(clauses, combinations);
    BCBaglayicilarinSintezi(clauses, combinations);
    DurgularinSintezi(clauses, combinations);
    MurekkebCumledeCumleSirasi(clauses, combinations);
    dropRepeatedSubjectPronouns(clauses);
    dropAddresseeBeforeImperative(clauses);
    dropAddresseeAfterImperative(clauses);
    dropAddresseeOfTimeBesidePoliteImperative(clauses);
    ShekilchiBerpaEt(clauses);
    SBniSintezEt(clauses, groups, combinations);
    BoshBCleriSil(clauses);
    askBothWays(clauses);
    placeQuestionWordBeforeVerb(clauses);
    beAsParticipleInIndirectQuestions(clauses);
    resetAssemblyLists();
    result.clear();
    embedClauses(clauses, groups);
    resetAssemblyLists();
    HemcinsUzvlerSayi = static_cast<std::int32_t>(groups.size());
    for (std::size_t c = 0; c < clauses.size(); ++c)
      result += " " + clauseText(clauses, static_cast<int>(c), groups);
    result = vrn::Trim(result);
    if (result.ends_with(",")) result.pop_back();
    if (result.ends_with("-")) vrn::Delete(result, static_cast<long long>(result.size()) - 1, 2);
  } catch (...) {
    logStageError(u"SƏHV! CümləninSintezi() {%s}"sv);
  }
}
