// Suffix-code steps on tags, possession, person and the imperative.
#include "enaz/synthesis/unEnAzShekilchilerinSintezi.h"

#include "common/PascalString.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/synthesis/AzLetterRoles.h"
#include "enaz/synthesis/SuffixCodes.h"
#include "enaz/synthesis/SuffixConditions.h"
#include "enaz/synthesis/SuffixStepHelpers.h"
#include "enaz/synthesis/SuffixTableSearch.h"
#include "enaz/synthesis/SynthesisLog.h"
#include "enaz/synthesis/unEnAzShekilchi.h"
#include "tables/UnDmEnAzDataModule.h"

#include <algorithm>
#include <array>
#include <string>

using namespace std::string_view_literals;
using namespace enaz;
using namespace enaz::steps;

namespace {

// Fields of the combination-type table.
constexpr int kLeftGetsField = 4;
constexpr int kRightGetsField = 5;
// Fields of the grammatical-information table.
constexpr int kTagField = 0;
constexpr int kFeatureField = 1;
constexpr int kBeforeCodeField = 2;
constexpr int kInfoOwnCodeField = 3;
constexpr int kAfterCodeField = 4;

constexpr std::string_view kGetsPossessive = "mens";
constexpr std::string_view kGetsGenitive = "yiy";
constexpr int kTypeOfInnerGenitive = 6;

// k lies among the elements of `ids` from the second to the second-to-last.
bool isInnerID(const intarray& ids, int k) {
  for (std::size_t i = 1; i + 1 < ids.size(); ++i)
    if (ids[i] == k) return true;
  return false;
}

void applyCombinationRow(TCumle& words, const TBirleshmeler1& rows, int k) {
  const TBirleshme1& row = rows[static_cast<std::size_t>(k)];
  if (!searchKey(tblBirleshmeTipleri, std::to_string(row.Nov))) return;
  const std::string leftGets = tblBirleshmeTipleri.FieldValue(kLeftGetsField);
  const std::string rightGets = tblBirleshmeTipleri.FieldValue(kRightGetsField);
  TSoz_SB* left = readingOfRow(words, rows, row.SolIndeks);
  TSoz_SB* right = readingOfRow(words, rows, row.SagIndeks);
  // A missing member counts as the third person.
  const std::string leftPerson = left != nullptr ? ShexsNomresi(*left) : "3";
  const std::string rightPerson = right != nullptr ? ShexsNomresi(*right) : "3";

  if (!leftGets.empty() && left != nullptr) {
    for (TMenaSozAz& g : left->Menalar) {
      if (leftGets == kGetsPossessive) {
        AddToOzShek(g, codes::kPossessive, codes::kMarkPossessive);
        SintezShekeShexsElaveEt(g.Shekler.Oz, rightPerson, codes::kCategoryPossessive);
      } else if (leftGets == kGetsGenitive &&
                 !startsWith(left->KodInf.Kod, codes::kNoGenitiveLeft)) {
        AddToOzShek(g, codes::kGenitive, codes::kMarkGenitive);
      }
    }
  }
  if (!rightGets.empty() && right != nullptr) {
    // A noun in the genitive names its possessor itself: the possessed noun takes the
    // third person singular whatever the possessor's number ("uşaqların anası"); only
    // a possessive determiner (their) gives the plural possessive ("evləri").
    const std::string possessorPerson =
        left != nullptr && startsWith(left->KodInf.Kod, codes::kNounClass) && leftPerson == "6"
            ? std::string("3")
            : leftPerson;
    // A noun of material before its noun says what the thing is made of, and the
    // compound takes no possessive ("dəmir qapı"), as a meaning tagged so does itself.
    const bool materialLeft = left != nullptr && !left->Menalar.empty() &&
                              hasTag(left->Menalar.front().Metn, codes::kTagNoPossessive);
    for (TMenaSozAz& g : right->Menalar) {
      if (rightGets == kGetsPossessive) {
        if (materialLeft || hasTag(g.Metn, codes::kTagNoPossessive)) continue;
        AddToOzShek(g, codes::kPossessive, codes::kMarkPossessive);
        SintezShekeShexsElaveEt(g.Shekler.Oz, possessorPerson, codes::kCategoryPossessive);
      } else if (rightGets == kGetsGenitive) {
        const bool inner = row.Nov != kTypeOfInnerGenitive || isInnerID(right->IDler, k);
        AddToOzShek(g, inner ? codes::kPossessed : codes::kGenitiveRight, codes::kMarkGenitive);
        SintezShekeShexsElaveEt(g.Shekler.Oz, rightPerson, codes::kCategoryGenitive);
      }
    }
  }
  if (row.Metn == "sonra" && left != nullptr && right != nullptr && !left->Menalar.empty() &&
      !right->Menalar.empty() && !left->Menalar[0].Shekler.Sonra.empty()) {
    const TSintezShek moved = left->Menalar[0].Shekler.Sonra[0];
    AddToOzShek(right->Menalar[0], moved.Kod, codes::kMarkFromCombination);
    DeleteSintezShekByText(left->Menalar[0].Shekler.Sonra, moved.Kod);
  }
}

// Adds the before, own and after codes of row `rec` to every meaning of `reading`.
void applyTagCodes(TSoz_SB& reading, const vrn::TCommonTable& t, int rec, const std::string& tag) {
  const std::string before(t.cellView(kBeforeCodeField, rec));
  const std::string own(t.cellView(kInfoOwnCodeField, rec));
  const std::string after(t.cellView(kAfterCodeField, rec));
  for (TMenaSozAz& m : reading.Menalar) {
    AddToEvvelShek(m, before, tag);
    AddToOzShek(m, own, tag);
    AddToSonraShek(m, after, tag);
  }
  if (!reading.Menalar.empty()) {
    const std::u16string en = wideOf(reading.EnMetn), mark = wideOf(tag);
    WriteLog(formatLog(u"      ƏvvəlŞək \"%s\" %s {%s}", {en, wideOf(before), mark}));
    WriteLog(formatLog(u"      ÖzŞək \"%s\" %s {%s}", {en, wideOf(own), mark}));
    WriteLog(formatLog(u"      SonraŞək \"%s\" %s {%s}", {en, wideOf(after), mark}));
  }
}

// The codes of the first row of `tag` that applies at reading r of word k, and of
// the rows right after it with the same tag and feature (a form built of two codes:
// the necessity and the past of "had to", getməli idim); false when no row applies.
bool applyTagRow(TCumle& words, int k, int r, const std::string& tag) {
  TSoz_SB& reading = words[static_cast<std::size_t>(k)].Oxunushlar[static_cast<std::size_t>(r)];
  const vrn::TCommonTable& t = tblQrmInfElametleri;
  const auto inTag = [&](int rec) {
    return rec >= 0 && rec < t.RecordCount && t.cellView(kTagField, rec) == tag;
  };
  for (int rec = t.Current; inTag(rec); ++rec) {
    const int feature = vrn::wholeNumberOf(t.cellView(kFeatureField, rec));
    if (feature != 0 && !suffixFeatureHoldsAtReading(feature, words, k, r)) continue;
    for (int row = rec; inTag(row) && vrn::wholeNumberOf(t.cellView(kFeatureField, row)) == feature;
         ++row)
      applyTagCodes(reading, t, row, tag);
    return true;
  }
  return false;
}

}  // namespace

void enaz::QrmInfiuzelt(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Şəkilçilər.QrmInfiuzelt() {%s}"sv, [&] {
    forEachReading(sentence, [](TSoz_SB& reading) {
      stringarray pieces;
      vrn::SplitString(vrn::Trim(reading.Teqler), ' ', pieces);
      std::string tags;
      for (const std::string& piece : pieces)
        if (vrn::Pos(piece, tags) == 0) tags += " " + piece;
      reading.Teqler = std::move(tags);
    });
  });
}

void enaz::BirleshmelerdeShekler(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Şəkilçilər.BirleshmelerdeShekler() {%s}"sv, [&] {
    WriteLog(u" ");
    WriteLog(u"   -Birləşmədə şəkilçilər---------------");
    const TBirleshmeler1& rows = sentence.Birleshmeler.Birleshmeler1;
    for (TBudaqCumle& clause : sentence.BudaqCumleler)
      for (THCumle& part : clause.Hisseler)
        for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
          if (!IDCumlededir(k, part.Sozler)) continue;
          try {
            applyCombinationRow(part.Sozler, rows, k);
          } catch (...) {
            WriteLog(u"SƏHV! (Şəkilçilər.BirleshmelerdeShekler().YiyəlikMənsubiyyət)");
          }
        }
  });
}

void enaz::YiyelikShekler(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Şəkilçilər.YiyelikShekler() {%s}"sv, [&] {
    for (TBudaqCumle& clause : sentence.BudaqCumleler)
      for (THCumle& part : clause.Hisseler)
        for (TSoz& word : part.Sozler) {
          TSoz_SB* main = readingAt(word, SBdeEsasID(word, sentence.Birleshmeler));
          if (main == nullptr || main->KodInf.Kod != codes::kPossessiveMarker) continue;
          if (!main->Menalar.empty())
            AddToOzShek(main->Menalar[0], codes::kGenitive, codes::kMarkGenitive);
          return;
        }
  });
}

void enaz::QrmInfdekiShekler(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Şəkilçilər.QrmInfdekiShekler() {%s}"sv, [&] {
    WriteLog(u" ");
    WriteLog(u"   -Qrmİnf-dəki şəkilçilər---------------");
    for (TBudaqCumle& clause : sentence.BudaqCumleler)
      for (THCumle& part : clause.Hisseler)
        for (int k = 0; k < static_cast<int>(part.Sozler.size()); ++k)
          for (int r = 0;
               r < static_cast<int>(part.Sozler[static_cast<std::size_t>(k)].Oxunushlar.size());
               ++r) {
            try {
              stringarray pieces;
              vrn::SplitString(vrn::Trim(part.Sozler[static_cast<std::size_t>(k)]
                                             .Oxunushlar[static_cast<std::size_t>(r)]
                                             .Teqler),
                               ' ', pieces);
              for (const std::string& tag : pieces) {
                if (!searchKey(tblQrmInfElametleri, tag)) continue;
                if (applyTagRow(part.Sozler, k, r, tag)) continue;
                WriteLog(formatLog(u"XƏBƏRDARLIQ! QrmInf-ə görə şəkilçi artırıla bilmədi ( %s )!",
                                   {wideOf(tag)}));
              }
            } catch (...) {
              WriteLog(u"SƏHV! (Şəkilçilər.QrmInfdekiShekler().Dövrün_içi)");
            }
          }
  });
}

void enaz::SozonulereMensYiyelikShexsArtir(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Şəkilçilər.SozonulereMensYiyelikShexsArtir() {%s}"sv, [&] {
    forEachPartWord(sentence, [&](int c, int p, int k, TSoz& word) {
      for (int i = 0; i < static_cast<int>(word.Oxunushlar.size()); ++i) {
        TSoz_SB& reading = word.Oxunushlar[static_cast<std::size_t>(i)];
        if (!startsWith(reading.KodInf.Kod, codes::kPrepositionClass) || reading.Menalar.empty())
          continue;
        for (TSintezShekMassivi* list :
             {&reading.Menalar[0].Shekler.Oz, &reading.Menalar[0].Shekler.Sonra}) {
          if (list->empty()) continue;
          TSoz_SB next;
          int w = -1, r = -1;
          if (!NovbetiSozuTap(sentence, c, p, k, i, w, r, next) || !isFound(next)) continue;
          const std::string person = ShexsNomresiSechilmish(
              partWords(sentence, c, p).at(static_cast<std::size_t>(w)), sentence.Birleshmeler);
          SintezShekeShexsElaveEt(*list, person, codes::kCategoryGenitive);
          SintezShekeShexsElaveEt(*list, person, codes::kCategoryPossessive);
        }
      }
    });
  });
}

namespace {

// A passive that gives its subject the case of the verb's object ("She was given a
// present": "Ona hədiyyə verildi") has a participle whose main reading carries that
// case as a before code: its subject is no subject of the verb, which stays in the
// third person.
bool passiveTakesSubjectCase(const THCumle& part, const TBirleshmeler& combinations) {
  for (std::size_t i = 1; i < part.Sozler.size(); ++i) {
    const TSoz& word = part.Sozler[i];
    if (!startsWith(word.KodInf.Kod, codes::kParticiple2) &&
        word.KodInf.Kod != codes::kPastParticiple)
      continue;
    // The passive's be stands right before its participle: a finite form (tag "ftb"),
    // or "be" after "will" or a modal ("Ona hədiyyə veriləcək").
    const TSoz& be = part.Sozler[i - 1];
    if (be.Oxunushlar.empty()) continue;
    if (!hasTag(be.Oxunushlar[0].Teqler, codes::kTagBareVerbBlocked) &&
        vrn::LowerCaseAz(be.Oxunushlar[0].EnMetn) != "be")
      continue;
    const int main = SBdeEsasID(word, combinations);
    if (main < 0 || static_cast<std::size_t>(main) >= word.Oxunushlar.size()) continue;
    const TSoz_SB& reading = word.Oxunushlar[static_cast<std::size_t>(main)];
    if (!reading.Menalar.empty() && !reading.Menalar[0].Shekler.Evvel.empty()) return true;
  }
  return false;
}

// The place of the part's subject; -1 when it has none. A part whose predicate the
// chunker did not find ("I am not a doctor": be stays apart from its complement) still
// has its subject when it opens with a personal pronoun.
int subjectOf(const THCumle& part) {
  const int subject = part.Shablon.MubtedaYeri;
  if (subject >= 0 && subject < static_cast<int>(part.Sozler.size())) return subject;
  if (!part.Sozler.empty() && startsWith(part.Sozler.front().KodInf.Kod, codes::kSubjectPronoun)) return 0;
  return -1;
}

// The person digit the part's predicate takes: its subject's, the third without one.
std::string personOfPredicate(const THCumle& part, const TBirleshmeler& combinations) {
  const int subject = subjectOf(part);
  if (subject < 0) return "3";
  return ShexsNomresiSechilmish(part.Sozler[static_cast<std::size_t>(subject)], combinations);
}

// The clause's first part holds a present copula (050001) in a meaning of its
// predicate (a past copula stays a word of its own: "idi").
bool hasPresentCopula(const TBudaqCumle& clause) {
  if (clause.Hisseler.empty()) return false;
  for (const TSoz& word : clause.Hisseler.front().Sozler)
    for (const TSoz_SB& reading : word.Oxunushlar)
      for (const TMenaSozAz& m : reading.Menalar)
        for (const TSintezShek& e : m.Shekler.Oz)
          if (e.Kod == codes::kPersonFromPresent) return true;
  return false;
}

// A clause of a conjunction with no verb and no subject of its own, whose last word is
// a noun or an adjective ("He is not a doctor but a teacher", "I am tired but happy"),
// is the rest of the predicate of the clause before it that has a type: its last word
// takes that clause's present copula and person ("O həkim deyil, amma müəllimdir",
// "amma xoşbəxtəm").
void copulaOfAVerblessMember(TCumle_2& sentence) {
  TBudaqCumleMassivi& clauses = sentence.BudaqCumleler;
  for (std::size_t c = 1; c < clauses.size(); ++c) {
    TBudaqCumle& clause = clauses[c];
    if (!clause.Tip.empty() || clause.Hisseler.size() != 1 ||
        !startsWith(clause.BashSoz.KodInf.Kod, codes::kConjunctionClass))
      continue;
    TCumle& words = clause.Hisseler.front().Sozler;
    if (words.empty() || clause.Hisseler.front().Shablon.MubtedaYeri >= 0) continue;
    const bool verbless = std::none_of(words.begin(), words.end(), [](const TSoz& w) {
      return startsWith(w.KodInf.Kod, codes::kVerbClass) || startsWith(w.KodInf.Kod, codes::kPronounClass);
    });
    const std::string& lastCode = words.back().KodInf.Kod;
    const bool nominal =
        startsWith(lastCode, codes::kNounClass) || startsWith(lastCode, codes::kAdjectiveClass);
    if (!verbless || !nominal) continue;
    // The clause before with a type of its own: a person called between them
    // ("..., my friend, but a teacher") is a clause without one.
    std::size_t b = c;
    while (b-- > 0 && clauses[b].Tip.empty()) {
    }
    if (b >= c) continue;
    const TBudaqCumle& before = clauses[b];
    if (!hasPresentCopula(before)) continue;
    TSoz_SB* reading = readingAt(words.back(), SBdeEsasID(words.back(), sentence.Birleshmeler));
    if (reading == nullptr) continue;
    const std::string person = personOfPredicate(before.Hisseler.front(), sentence.Birleshmeler);
    for (TMenaSozAz& m : reading->Menalar) {
      AddToOzShek(m, codes::kPersonFromPresent, codes::kMarkOwnPerson);
      SintezShekeShexsElaveEt(m.Shekler.Oz, person, codes::kCategoryPredicate);
    }
  }
}

// The number of the negated be in the part ("am" of "I am not a doctor, a teacher or
// a writer"); -1 when the part has none.
std::int32_t negatedBeOf(const THCumle& part) {
  for (const TSoz& word : part.Sozler)
    for (const TSoz_SB& reading : word.Oxunushlar)
      if (hasTag(reading.Teqler, codes::kTagNegation) &&
          (hasTag(reading.Teqler, codes::kTagBePresent) || hasTag(reading.Teqler, codes::kTagBePast)))
        return word.Nomre;
  return -1;
}

// Takes the copula (050001 or 050002 with the person codes after it) out of a list of
// suffix codes.
void dropCopula(TSintezShekMassivi& list) {
  for (std::size_t i = 0; i < list.size();) {
    if (list[i].Kod != codes::kPersonFromPresent && list[i].Kod != codes::kPersonFromPast) {
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < list.size() && list[end].Metn == codes::kMarkPerson) ++end;
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i), list.begin() + static_cast<std::ptrdiff_t>(end));
  }
}

// The members of a list after a negated predicate of be ("I am not a doctor, a teacher
// or a writer") are bare: the parts after the first take be without "not", whose
// copula ("müəlliməm", "idim") the members must not take; the negated copula of the
// first part ("deyiləm", "deyildim") closes the list for all of them.
void bareMembersOfANegatedPredicate(TCumle_2& sentence) {
  for (TBudaqCumle& clause : sentence.BudaqCumleler) {
    if (clause.Hisseler.size() < 2) continue;
    const std::int32_t be = negatedBeOf(clause.Hisseler.front());
    if (be < 0) continue;
    for (std::size_t p = 1; p < clause.Hisseler.size(); ++p)
      for (TSoz& word : clause.Hisseler[p].Sozler)
        for (TSoz_SB& reading : word.Oxunushlar) {
          if (hasTag(reading.Teqler, codes::kTagNegation)) continue;
          for (TMenaSozAz& m : reading.Menalar) {
            dropCopula(m.Shekler.Oz);
            if (word.Nomre != be) continue;
            for (std::string* form : {&m.AzSoz, &m.AzSozIlk})
              if (*form == letters::kPastCopulaStem.view()) form->clear();
          }
        }
  }
}

// The part holds a present be that is not negated ("is" of "He is tall, strong and
// handsome").
bool holdsPresentBe(const THCumle& part) {
  for (const TSoz& word : part.Sozler)
    for (const TSoz_SB& reading : word.Oxunushlar)
      if (hasTag(reading.Teqler, codes::kTagBePresent) && !hasTag(reading.Teqler, codes::kTagNegation))
        return true;
  return false;
}

bool holdsCopula(const TSintezShekMassivi& list) {
  return std::any_of(list.begin(), list.end(),
                     [](const TSintezShek& e) { return e.Kod == codes::kPersonFromPresent; });
}

// A clause that is only a predicate's complement: no type, nouns, adjectives, adverbs,
// determiners and numerals, no verb and no pronoun.
bool onlyComplement(const TBudaqCumle& clause) {
  if (!clause.Tip.empty() || clause.Hisseler.empty()) return false;
  // A member of the list, not the clause of "but" ("..., but happy").
  if (!clause.BashSoz.Oxunushlar.empty()) {
    const std::string head = asciiLower(clause.BashSoz.Oxunushlar.front().EnMetn);
    if (!head.empty() && head != "and" && head != "or") return false;
  }
  bool nominal = false;
  for (const THCumle& part : clause.Hisseler)
    for (const TSoz& word : part.Sozler) {
      const std::string& code = word.KodInf.Kod;
      if (startsWith(code, codes::kNounClass) || startsWith(code, codes::kAdjectiveClass)) nominal = true;
      if (startsWith(code, codes::kVerbClass) || startsWith(code, codes::kPronounClass)) return false;
    }
  return nominal;
}

// A list of the complements of a present be, past its first member ("He is tall, strong
// and handsome": "strong and handsome" stand in clauses of their own) takes the copula
// once, after its last member, as Azerbaijani does ("O, hündür, güclü və
// yaraşıqlıdır"): the first member is bare.
void copulaClosesAListOfComplements(TCumle_2& sentence) {
  TBudaqCumleMassivi& clauses = sentence.BudaqCumleler;
  for (std::size_t c = 0; c + 1 < clauses.size(); ++c) {
    TBudaqCumle& first = clauses[c];
    if (first.Hisseler.size() != 1 || !holdsPresentBe(first.Hisseler.front())) continue;
    std::size_t end = c + 1;
    while (end < clauses.size() && onlyComplement(clauses[end])) ++end;
    // Two members at least past the first, a list with its commas ("tall, strong and
    // handsome"): one noun after a comma is a person called ("..., my friend").
    std::size_t members = 0;
    for (std::size_t k = c + 1; k < end; ++k) members += clauses[k].Hisseler.size();
    if (members < 2) continue;
    TCumle& lastWords = clauses[end - 1].Hisseler.back().Sozler;
    TSoz* member = nullptr;
    for (TSoz& word : lastWords) {
      const std::string& code = word.KodInf.Kod;
      if (startsWith(code, codes::kNounClass) || startsWith(code, codes::kAdjectiveClass)) member = &word;
    }
    if (member == nullptr) continue;
    TSoz_SB* reading = readingAt(*member, SBdeEsasID(*member, sentence.Birleshmeler));
    if (reading == nullptr) continue;
    bool moved = false;
    for (TSoz& word : first.Hisseler.front().Sozler)
      for (TSoz_SB& r : word.Oxunushlar)
        for (TMenaSozAz& m : r.Menalar)
          if (holdsCopula(m.Shekler.Oz)) {
            dropCopula(m.Shekler.Oz);
            moved = true;
          }
    if (!moved) continue;
    // "o" before the bare first member takes its comma: "o hündür" would read "that tall".
    for (TSoz& word : first.Hisseler.front().Sozler)
      for (TSoz_SB& r : word.Oxunushlar)
        if (r.KodInf.Kod == codes::kSubjectPronoun && r.Tip != codes::kAddedReading)
          for (TMenaSozAz& m : r.Menalar)
            if (m.AzSozIlk == letters::kNStemThird.view()) m.AzSoz = m.AzSozIlk = m.AzSozIlk + ",";
    const std::string person = personOfPredicate(first.Hisseler.front(), sentence.Birleshmeler);
    for (TMenaSozAz& m : reading->Menalar) {
      AddToOzShek(m, codes::kPersonFromPresent, codes::kMarkOwnPerson);
      SintezShekeShexsElaveEt(m.Shekler.Oz, person, codes::kCategoryPredicate);
    }
    c = end - 1;
  }
}

// The Azerbaijani word of the noun or adjective after the negated be of the part ("həkim"
// of "I am not a doctor"); empty when there is none.
std::string complementOfNegatedBe(const THCumle& part, std::int32_t be,
                                  const TBirleshmeler& combinations) {
  bool after = false;
  for (const TSoz& word : part.Sozler) {
    if (word.Nomre == be) {
      after = true;
      continue;
    }
    if (!after) continue;
    if (!startsWith(word.KodInf.Kod, codes::kNounClass) && !startsWith(word.KodInf.Kod, codes::kAdjectiveClass))
      continue;
    const int main = SBdeEsasID(word, combinations);
    if (main < 0 || static_cast<std::size_t>(main) >= word.Oxunushlar.size()) return {};
    const TSoz_SB& reading = word.Oxunushlar[static_cast<std::size_t>(main)];
    return reading.Menalar.empty() ? std::string() : reading.Menalar.front().AzSoz;
  }
  return {};
}

// A be with nothing after it in its clause ("..., but he is.", "..., but he was.")
// stands for the predicate the clause before denied: it takes that predicate's word with
// the copula it has already ("Mən həkim deyiləm, amma o həkimdir", "amma o həkim idi").
void elidedPredicateOfBe(TCumle_2& sentence) {
  TBudaqCumleMassivi& clauses = sentence.BudaqCumleler;
  for (std::size_t c = 1; c < clauses.size(); ++c) {
    if (clauses[c].Hisseler.size() != 1) continue;
    TCumle& words = clauses[c].Hisseler.front().Sozler;
    if (words.size() < 2) continue;
    TSoz& last = words.back();
    // Be alone: a complement joined to it ("is a teacher") is a predicate of its own.
    if (last.Oxunushlar.size() != 1 || last.KodInf.Kod != codes::kAuxiliary) continue;
    TSoz_SB& be = last.Oxunushlar.front();
    const bool present = hasTag(be.Teqler, codes::kTagBePresent);
    if (!(present || hasTag(be.Teqler, codes::kTagBePast)) || hasTag(be.Teqler, codes::kTagNegation) ||
        clauses[c - 1].Hisseler.empty())
      continue;
    const THCumle& before = clauses[c - 1].Hisseler.front();
    const std::int32_t denied = negatedBeOf(before);
    if (denied < 0) continue;
    const std::string word = complementOfNegatedBe(before, denied, sentence.Birleshmeler);
    if (word.empty()) continue;
    // The present copula is a suffix of the word ("həkimdir"), the past one a word of
    // its own after it ("həkim idi").
    for (TMenaSozAz& m : be.Menalar) {
      if (!hasTag(m.Metn, codes::kTagFol)) continue;
      if (present && m.AzSoz.empty()) m.AzSoz = m.AzSozIlk = word;
      if (!present && m.AzSoz == letters::kPastCopulaStem.view())
        m.AzSoz = m.AzSozIlk = word + " " + m.AzSoz;
    }
  }
}

}  // namespace

void enaz::XebereShexsShekArtir(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Şəkilçilər.XebereShexsShekArtir() {%s}"sv, [&] {
    for (TBudaqCumle& clause : sentence.BudaqCumleler)
      for (THCumle& part : clause.Hisseler) {
        if (part.Sozler.empty()) continue;
        if (subjectOf(part) < 0 && clause.Tip == codes::kClauseImperative) continue;
        std::string person = personOfPredicate(part, sentence.Birleshmeler);
        if (passiveTakesSubjectCase(part, sentence.Birleshmeler)) person = "3";
        for (TSoz& word : part.Sozler)
          for (TSoz_SB& reading : word.Oxunushlar)
            for (TMenaSozAz& m : reading.Menalar)
              for (TSintezShekMassivi* list : {&m.Shekler.Evvel, &m.Shekler.Oz, &m.Shekler.Sonra})
                if (!list->empty())
                  SintezShekeShexsElaveEt(*list, person, codes::kCategoryPredicate);
      }
    copulaOfAVerblessMember(sentence);
    bareMembersOfANegatedPredicate(sentence);
    copulaClosesAListOfComplements(sentence);
    elidedPredicateOfBe(sentence);
  });
}

namespace {

// A verb of the clause carries the polite imperative of "please".
bool holdsPoliteImperative(const TBudaqCumle& clause) {
  for (const THCumle& part : clause.Hisseler)
    for (const TSoz& word : part.Sozler)
      for (const TSoz_SB& reading : word.Oxunushlar)
        for (const TMenaSozAz& m : reading.Menalar)
          for (const auto& suffix : m.Shekilchiler)
            if (suffix.Kod == codes::kPoliteImperative) return true;
  return false;
}

// The sentence ends in a part of its own that is a plural noun of people with no
// article (the comma before it set it apart from the list before): the imperative
// speaks to them ("Pəncərəni açmayın, uşaqlar", "Oturun, uşaqlar").
bool endsWithPluralAddressee(const TCumle_2& sentence) {
  const THCumle* last = nullptr;
  int parts = 0;
  for (const TBudaqCumle& clause : sentence.BudaqCumleler)
    for (const THCumle& part : clause.Hisseler)
      if (std::any_of(part.Sozler.begin(), part.Sozler.end(),
                      [](const TSoz& word) { return !word.Oxunushlar.empty(); })) {
        last = &part;
        ++parts;
      }
  if (parts < 2 || last->Sozler.size() != 1) return false;
  const TSoz_SB& noun = last->Sozler.front().Oxunushlar.front();
  return noun.Artikl == 0 && startsWith(noun.KodInf.Kod, codes::kNounClass) &&
         hasTag(noun.Teqler, codes::kTagPlural) && hasTag(noun.Kateqoriyalar, codes::kCatPerson);
}

}  // namespace

void enaz::ZamanSil(TCumle_2& sentence, int clause) { ImperativeOfParts(sentence, clause, codes::kImperative); }

void enaz::ImperativeOfParts(TCumle_2& sentence, int clause, std::string_view imperative) {
  guardedStage(u"SƏHV! Şəkilçilər.ZamanSil() {%s}"sv, [&] {
    TBudaqCumle& c = sentence.BudaqCumleler.at(static_cast<std::size_t>(clause));
    // Each part of the clause is a predicate of its own: "Come here and sit down" gives
    // both verbs the imperative.
    for (THCumle& part : c.Hisseler) {
      bool done = false;
      TSoz* firstVerb = nullptr;
      int firstMain = 0;
      for (TSoz& word : part.Sozler) {
        if (done) break;
        if (!startsWith(word.KodInf.Kod, codes::kVerb)) continue;
        const int main = SBdeEsasID(word, sentence.Birleshmeler);
        TSoz_SB* reading = readingAt(word, main);
        if (reading == nullptr || !startsWith(reading->KodInf.Kod, codes::kVerb)) continue;
        if (firstVerb == nullptr) {
          firstVerb = &word;
          firstMain = main;
        }
        // The part's first verb with a tense is the imperative; it loses that tense.
        // A verb without one (a form the data build without tense) is passed over.
        for (int m = 0; m < static_cast<int>(reading->Menalar.size()); ++m) {
          TShekilchiMassivi& suffixes = reading->Menalar[static_cast<std::size_t>(m)].Shekilchiler;
          for (int s = 0; s < static_cast<int>(suffixes.size()); ++s) {
            // A plain imperative that an earlier rule gave the verb turns polite too.
            const std::string& code = suffixes[static_cast<std::size_t>(s)].Kod;
            const bool plainToPolite = code == codes::kImperative && imperative == codes::kPoliteImperative;
            if (!codes::isTenseCode(code) && !plainToPolite) continue;
            WriteLog(formatLog(
                u"      ƏmrdənZamanSilindi(\"%s\",%s)",
                {wideOf(reading->EnMetn), wideOf(suffixes[static_cast<std::size_t>(s)].Kod)}));
            DeleteShekilchi(suffixes, s);
            ShekilciElaveEt(word.Oxunushlar, main, m, imperative, sentence.Birleshmeler,
                            false);
            done = true;
            break;
          }
          if (done) break;
        }
      }
      // A verb whose bare stem is its imperative (no tense to take off: "Sit down",
      // "Close the door") takes the polite one of its own.
      if (!done && firstVerb != nullptr && imperative == codes::kPoliteImperative) {
        TSoz_SB* reading = readingAt(*firstVerb, firstMain);
        for (int m = 0; reading != nullptr && m < static_cast<int>(reading->Menalar.size()); ++m) {
          const TShekilchiMassivi& suffixes = reading->Menalar[static_cast<std::size_t>(m)].Shekilchiler;
          if (std::none_of(suffixes.begin(), suffixes.end(), [](const auto& suffix) {
                return suffix.Kod == codes::kPoliteImperative;
              }))
            ShekilciElaveEt(firstVerb->Oxunushlar, firstMain, m, imperative, sentence.Birleshmeler, false);
        }
      }
    }
  });
}

void enaz::EmrdenZamanSil(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Şəkilçilər.EmrdenZamanSil() {%s}"sv, [&] {
    // A clause that shares the subject of an imperative ("Sit down and help me") is an
    // imperative too, and after "please" every part is polite ("oturun və gözləyin").
    bool afterImperative = false;
    bool polite = false;
    const bool toMany = endsWithPluralAddressee(sentence);
    for (int c = 0; c < static_cast<int>(sentence.BudaqCumleler.size()); ++c) {
      const TBudaqCumle& clause = sentence.BudaqCumleler[static_cast<std::size_t>(c)];
      const bool sharesSubject = Tapilir(clause.Tip, codes::kClauseCtxbh);
      const bool imperative =
          Tapilir(clause.Tip, codes::kClauseImperative) || (sharesSubject && afterImperative);
      if (!sharesSubject) {
        afterImperative = imperative;
        polite = false;
      }
      if (!imperative) continue;
      polite = polite || toMany || holdsPoliteImperative(clause);
      ImperativeOfParts(sentence, c, polite ? codes::kPoliteImperative : codes::kImperative);
    }
  });
}
