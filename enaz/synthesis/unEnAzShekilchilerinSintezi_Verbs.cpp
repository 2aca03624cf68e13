// Suffix-code steps on verb forms, passives, participles and constructions.
#include "enaz/synthesis/unEnAzShekilchilerinSintezi.h"

#include "common/PascalString.h"
#include "enaz/synthesis/AzLetterRoles.h"
#include "enaz/synthesis/SintezCodes.h"
#include "enaz/synthesis/SuffixCodes.h"
#include "enaz/synthesis/SuffixConditions.h"
#include "enaz/synthesis/SuffixStepHelpers.h"
#include "enaz/synthesis/SynthesisLog.h"
#include "tables/UnDmEnAzDataModule.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace std::string_view_literals;
using namespace enaz;
using namespace enaz::steps;

namespace {

// Fields of the infinitive-suffix table.
constexpr int kWordCodeField = 1;
constexpr int kInfinitiveConditionField = 2;
constexpr int kItemsField = 3;
constexpr int kNextWordCodesField = 4;
// A feature number that stands for "never" in a sentence of one clause.
constexpr std::string_view kNeverInOneClause = "2398";

// Deletes the first occurrence of `tag` (its three characters) from `tags`.
void deleteFirst(std::string& tags, std::string_view tag) {
  vrn::Delete(tags, vrn::Pos(tag, tags), static_cast<long long>(tag.size()));
}

void stripFizFkz(TSoz_SB& reading) {
  deleteFirst(reading.Teqler, codes::kTagPresent);
  deleteFirst(reading.Teqler, codes::kTagPast);
}

// The name of a verb form, used as a mark.
std::string verbFormName(std::string_view code) {
  if (startsWith(code, codes::kBareInfinitive)) return "mesder";
  if (startsWith(code, codes::kGerund)) return "cerund";
  if (startsWith(code, codes::kParticiple1)) return "felsif1";
  if (startsWith(code, codes::kParticiple2)) return "felisif2";
  return {};
}

bool isFirstListEmpty(const TSoz& word, bool own) {
  if (word.Oxunushlar.empty() || word.Oxunushlar[0].Menalar.empty()) return true;
  const SuffixLists& s = word.Oxunushlar[0].Menalar[0].Shekler;
  return own ? s.Oz.empty() : s.Sonra.empty();
}

bool removeFirstAccusative(TSintezShekMassivi& list) {
  return DeleteSintezShekByText(list, codes::kAccusative);
}

// The accusative off every meaning of the verb's reading; true when one went.
bool removeAccusativeOfEveryMeaning(TSoz_SB& reading) {
  bool deleted = false;
  for (TMenaSozAz& m : reading.Menalar) deleted = removeFirstAccusative(m.Shekler.Sonra) || deleted;
  return deleted;
}

int blanksIn(std::string_view s) { return static_cast<int>(std::count(s.begin(), s.end(), ' ')); }

}  // namespace

// ---------------------------------------------------------------------------

void enaz::FekdenFIZveFKZSil(TCumle_2& sentence) {
  guardedStage(u"SƏHV! ŞəkilçilərinSintezi.FekdenFIZveFKZSil() {%s}"sv, [&] {
    forEachPartWord(sentence, [](int, int, int, TSoz& word) {
      if (word.KodInf.Kod != codes::kAuxiliary) return;
      for (TSoz_SB& r : word.Oxunushlar) stripFizFkz(r);
    });
  });
}

void enaz::FeldenFIZveFKZSil(TCumle_2& sentence) {
  guardedStage(u"SƏHV! ŞəkilçilərinSintezi.FeldenFIZveFKZSil() {%s}"sv, [&] {
    forEachPartWord(sentence, [&](int c, int p, int k, TSoz& word) {
      if (!startsWith(word.KodInf.Kod, codes::kVerb)) return;
      const TCumle& words = partWords(sentence, c, p);
      const bool afterAuxiliary =
          k > 0 && words[static_cast<std::size_t>(k - 1)].KodInf.Kod == codes::kAuxiliary &&
          !isFirstListEmpty(words[static_cast<std::size_t>(k - 1)], false);
      const bool ownCodes = !isFirstListEmpty(word, true);
      for (TSoz_SB& r : word.Oxunushlar) {
        if (afterAuxiliary) stripFizFkz(r);
        if (ownCodes) stripFizFkz(r);
      }
    });
  });
}

void enaz::FelinQrmInfiniSil(TCumle_2& sentence) {
  guardedStage(u"SƏHV! ŞəkilçilərinSintezi.FelinQrmInfiniSil() {%s}"sv, [&] {
    FekdenFIZveFKZSil(sentence);
    FeldenFIZveFKZSil(sentence);
  });
}

void enaz::MechuldaMubtedayaSonraShekArtir(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Şəkilçilər.MechuldaMubtedayaSonraShekArtir() {%s}"sv, [&] {
    forEachPartWord(sentence, [&](int c, int p, int k, TSoz& word) {
      if (k == 0) return;
      TSoz_SB* m = readingAt(word, SBdeEsasID(word, sentence.Birleshmeler));
      if (m == nullptr) {
        WriteLog(formatLog(u"XƏBƏRDARLIQ! Şəkilçilər.MechuldaMubtedayaSonraShekArtir() {%s}",
                           {u"Əsas tapılmadı!"}));
        return;
      }
      const std::string stem = vrn::LowerCaseAz(m->Kok);
      // The participle after be is an "-ed" form (past participle) until a rule reads it
      // as the participle proper ("001922": rule 30101, an irregular participle); both
      // are the verb of the passive.
      if (word.KodInf.Kod != codes::kPastParticiple && word.KodInf.Kod != codes::kParticiple2 &&
          stem != "set" && stem != "hit")
        return;
      const TCumle& words = partWords(sentence, c, p);
      int index = -1;
      TSoz before;
      if (!QonshuSozuTap(words, k, -1, AtlananKodlar, index, before)) return;
      // A combination that ends in its preposition is a passive too, and hands its
      // case on as the verb does ("The baby was looked after": "Körpəyə qulluq edildi");
      // so is the participle after "be" of "will be" or of a modal ("Körpəyə qulluq
      // ediləcək").
      const TSoz_SB* subject = readingAt(before, SBdeEsasID(before, sentence.Birleshmeler));
      if (subject == nullptr) return;
      if (!hasTag(subject->Teqler, codes::kTagBareVerbBlocked) && vrn::LowerCaseAz(subject->EnMetn) != "be") return;
      for (TMenaSozAz& meaning : m->Menalar) {
        SuffixLists& s = meaning.Shekler;
        if (s.Sonra.empty()) continue;
        if (s.Sonra[0].Kod != codes::kAccusative && s.Evvel.empty()) {
          s.Evvel = {s.Sonra[0]};
          WriteLog(formatLog(u"     MəchuldaSonraŞəkMübtədayaArtırıldı(%s)", {wideOf(word.Metn)}));
        }
        s.Sonra.clear();
        WriteLog(formatLog(u"     MəchuldaSonraŞəkSilindi(%s)", {wideOf(word.Metn)}));
      }
    });
  });
}

void enaz::FelinSonraShekiniSil(TCumle_2& sentence) {
  guardedStage(u"SƏHV! ŞəkilçilərinSintezi.FelinSonraShekiniSil() {%s}"sv, [&] {
    const int clauses = static_cast<int>(sentence.BudaqCumleler.size());
    forEachPartWord(sentence, [&](int c, int p, int k, TSoz& word) {
      TCumle& words = partWords(sentence, c, p);
      const int last = static_cast<int>(words.size()) - 1;
      const int main = SBdeEsasID(word, sentence.Birleshmeler);
      for (int l = 0; l < static_cast<int>(word.Oxunushlar.size()); ++l) {
        TSoz_SB& reading = word.Oxunushlar[static_cast<std::size_t>(l)];
        const std::string& code = reading.KodInf.Kod;
        // A participle that is not the word's main reading hands nothing on, and nor
        // does one that is the attribute of the noun after it ("sındırılmış pəncərə").
        // A past participle right after its noun has that noun for its object ("the car
        // parked outside": çöldə park edilmiş maşın).
        const bool pastAfterItsNoun = startsWith(code, codes::kParticiple2) && k >= 1 &&
                                      startsWith(words[static_cast<std::size_t>(k - 1)].KodInf.Kod,
                                                 codes::kNounClass);
        if ((startsWith(code, codes::kParticiple1) || startsWith(code, codes::kParticiple2)) &&
            (l != main || IsAttributeParticiple(words, k) || pastAfterItsNoun)) {
          for (TMenaSozAz& m : reading.Menalar) m.Shekler.Sonra.clear();
          WriteLog(formatLog(u"     SonraŞəkSilindiFS(%s)", {wideOf(reading.Kok)}));
        }
        // The main reading of the next word, read in place: this step changes only
        // the readings of word k, which stands before it.
        const TSoz_SB* next = nullptr;
        int w = -1, r = -1;
        NovbetiSozuTap(sentence, c, p, k, l, w, r, next);
        if (hasTag(reading.Teqler, codes::kTagF2t) && w >= 0 && w + 1 <= last &&
            words[static_cast<std::size_t>(w + 1)].KodInf.Kod == codes::kNoun) {
          const int from = w;
          NovbetiSozuTap(sentence, c, p, from, std::max(r, 0), w, r, next);
        }
        const bool found = w >= 0 && r >= 0 && next != nullptr && isFound(*next);
        bool hold = false;
        if ((startsWith(code, codes::kVerb) || startsWith(code, codes::kParticiple) ||
             startsWith(code, codes::kGerund)) &&
            found && w < last) {
          const TSoz& afterWord = words[static_cast<std::size_t>(w + 1)];
          const std::string& after = afterWord.KodInf.Kod;
          // A prepositional phrase after an indefinite object leaves it indefinite
          // ("səfəri haqqında məktub yazdı"); "of" makes it the possessed noun of
          // what follows, which keeps its case ("evin şəklini").
          const bool ofAfter = startsWith(after, codes::kPrepositionClass) &&
                               !afterWord.Oxunushlar.empty() &&
                               vrn::LowerCaseAz(afterWord.Oxunushlar[0].EnMetn) == "of";
          hold = startsWith(after, codes::kParticiple) || ofAfter ||
                 startsWith(after, codes::kBareInfinitive);
        }
        if (startsWith(code, codes::kVerbClass) && k == last - 1 && c + 1 < clauses) {
          const TBudaqCumle& nextClause = sentence.BudaqCumleler[static_cast<std::size_t>(c + 1)];
          if (!nextClause.Hisseler.empty() && !nextClause.Hisseler[0].Sozler.empty() &&
              !nextClause.Hisseler[0].Sozler[0].Oxunushlar.empty() &&
              vrn::LowerCaseAz(nextClause.Hisseler[0].Sozler[0].Oxunushlar[0].EnMetn) == "that")
            hold = true;
        }
        if (hold || !found || !startsWith(code, codes::kVerbClass) || k == last) continue;
        if (hasTag(next->Teqler, codes::kTagIndefiniteObject)) {
          // "what" and "something" are indefinite themselves: "Nə aldın?", "Nəsə aldım".
          if (removeAccusativeOfEveryMeaning(reading)) WriteLog(formatLog(u"     SonraŞəkSilindiART(%s)", {wideOf(reading.Kok)}));
          continue;
        }
        if (!startsWith(next->KodInf.Kod, codes::kNounClass) &&
            !startsWith(next->KodInf.Kod, codes::kAdjective))
          continue;
        TSoz& object = words[static_cast<std::size_t>(w)];
        int n = static_cast<int>(object.Oxunushlar.size());
        for (const TSoz_SB& x : object.Oxunushlar) n += blanksIn(x.Kok);
        if (object.Oxunushlar.empty()) continue;
        const TSoz_SB& first = object.Oxunushlar[0];
        // The article of a noun after its attribute participle stands on the participle
        // ("bought a used car": "işlənmiş maşın aldı").
        const auto article = w >= 1 && IsAttributeParticiple(words, w - 1) &&
                                     !words[static_cast<std::size_t>(w - 1)].Oxunushlar.empty()
                                 ? words[static_cast<std::size_t>(w - 1)].Oxunushlar[0].Artikl
                                 : first.Artikl;
        bool deleted = false;
        // A numeral with no definite article, determiner or owner before its noun says
        // how many, not which: "otuz altı yumurta aldım", "üç məktub yazmışdır", also
        // one that opens with "a" ("a lot of": "çoxlu kitab oxudum").
        const bool counted =
            n >= 2 && startsWith(first.KodInf.Kod, codes::kNumeralClass) &&
            first.Artikl != codes::kDefiniteArticle &&
            std::none_of(object.Oxunushlar.begin(), object.Oxunushlar.end(), [](const TSoz_SB& x) {
              return startsWith(x.KodInf.Kod, codes::kPossessiveDeterminer) ||
                     startsWith(x.KodInf.Kod, codes::kPossessiveMarker) ||
                     startsWith(x.KodInf.Kod, codes::kPronounClass);
            });
        if (counted) {
          deleted = removeAccusativeOfEveryMeaning(reading);
        } else if (object.KodInf.Kod == codes::kMeasuredNoun) {
          // A measure and its noun say how much, not which: "bir stəkan su içdim",
          // "üç kilo alma aldıq".
          deleted = removeAccusativeOfEveryMeaning(reading);
        } else if (n == 1) {
          static constexpr std::string_view kNamedCategories[] = {codes::kCatAdc, codes::kCatName,
                                                                  codes::kCatAdk, codes::kCatDil,
                                                                  codes::kCatTsk, codes::kCatQrs};
          // A name, a language or another word of a named category keeps its case.
          const bool named = std::any_of(std::begin(kNamedCategories), std::end(kNamedCategories),
                                         [&](std::string_view cat) { return hasTag(first.Kateqoriyalar, cat); });
          // The verb's meaning asks no case of its own for the object.
          const bool noCaseAsked = !hasTag(reading.Teqler, codes::kTagObjectAccusative) &&
                                   !hasTag(reading.Teqler, codes::kTagObjectDative);
          const bool pluralNoun =
              hasTag(first.Teqler, codes::kTagPlural) && startsWith(first.KodInf.Kod, codes::kNounClass);
          const bool plain = article == 1 && !named;
          // A bare food or drink word in the singular is a generic object ("Mən hər
          // səhər çörək yeyirəm"); after a verb of liking it stays definite ("Çayı
          // sevirsən?").
          const bool generic = article == 0 && !named && !hasTag(first.Teqler, codes::kTagPlural) && noCaseAsked;
          // A list of bare plural objects of a finite verb names kinds, not particular
          // ones: no accusative and no plural on any member ("Mən alma, portağal və
          // banan aldım"); a verb of liking keeps them ("almaları və portağalları
          // sevirəm"), and so does a single plural object ("kitabları oxudu").
          const bool barePlural = article == 0 && object.HemcinsQrup >= 0 && startsWith(code, codes::kVerb) &&
                                  pluralNoun && !named && noCaseAsked;
          // Every member bare, in whichever part of the sentence it stands: one noun
          // with no article, determiner or owner.
          std::vector<TSoz*> members;
          bool everyBare = barePlural;
          for (TBudaqCumle& anyClause : sentence.BudaqCumleler)
            for (THCumle& anyPart : anyClause.Hisseler)
              for (TSoz& member : anyPart.Sozler) {
                if (!everyBare || member.HemcinsQrup != object.HemcinsQrup) continue;
                // A quantity before the first member measures the whole list: "Bir az
                // çörək, pendir və alma gətir".
                const bool quantified =
                    &member != &object && member.Oxunushlar.size() >= 2 &&
                    startsWith(member.Oxunushlar[0].KodInf.Kod, codes::kNumeralClass) &&
                    member.Oxunushlar[0].Artikl != codes::kDefiniteArticle &&
                    std::none_of(member.Oxunushlar.begin(), member.Oxunushlar.end(), [](const TSoz_SB& x) {
                      return startsWith(x.KodInf.Kod, codes::kPossessiveDeterminer) ||
                             startsWith(x.KodInf.Kod, codes::kPossessiveMarker);
                    });
                if (quantified) {
                  members.push_back(&member);
                  continue;
                }
                everyBare = !member.Oxunushlar.empty() && member.Oxunushlar[0].Artikl == 0 &&
                            startsWith(member.Oxunushlar[0].KodInf.Kod, codes::kNounClass) &&
                            std::none_of(member.Oxunushlar.begin(), member.Oxunushlar.end(), [](const TSoz_SB& x) {
                              return startsWith(x.KodInf.Kod, codes::kPossessiveDeterminer) ||
                                     startsWith(x.KodInf.Kod, codes::kPossessiveMarker) || x.Artikl != 0;
                            });
                members.push_back(&member);
              }
          // One bare plural object of an -ing form or of a verb in the plain present
          // names a kind, said of a habit or an activity: "Mən kitab oxumağı
          // xoşlayıram", "Mən hər gün kitab oxuyuram", "Biz alma yeyirik". A verb of
          // liking keeps it ("almaları sevirəm"), and so does a plural given by an
          // example after it ("Bakı kimi şəhərləri"); a verb of the past or of the
          // infinitive may mean particular ones and keeps it too ("vergiləri azaltdı").
          const bool ingForm = std::any_of(reading.EnShekilchiler.begin(), reading.EnShekilchiler.end(),
                                           [](const TShekEn& s) { return s.Kod == codes::kSuffixIng; });
          const bool plainPresent = code == codes::kVerb && !hasTag(reading.Teqler, codes::kTagIrregularPast) &&
                                    !hasTag(reading.Teqler, codes::kTagPast);
          const bool exampleAfter =
              w + 1 <= last && !words[static_cast<std::size_t>(w + 1)].Oxunushlar.empty() &&
              vrn::LowerCaseAz(words[static_cast<std::size_t>(w + 1)].Oxunushlar[0].EnMetn) == "like";
          const bool singleBarePlural = article == 0 && object.HemcinsQrup < 0 && !exampleAfter &&
                                        (ingForm || plainPresent) && pluralNoun && !named && noCaseAsked;
          if (singleBarePlural && removeAccusativeOfEveryMeaning(reading)) {
            deleted = true;
            for (TMenaSozAz& meaning : object.Oxunushlar[0].Menalar) {
              while (DeleteSintezShekByText(meaning.Shekler.Oz, codes::kPlural)) {
              }
              DeleteSintezShekByText(meaning.Shekler.Oz, codes::kAccusative);
            }
          }
          if (everyBare && members.size() >= 2 && removeAccusativeOfEveryMeaning(reading)) {
            deleted = true;
            for (TSoz* member : members)
              for (TMenaSozAz& meaning : member->Oxunushlar[0].Menalar) {
                while (DeleteSintezShekByText(meaning.Shekler.Oz, codes::kPlural)) {
                }
                DeleteSintezShekByText(meaning.Shekler.Oz, codes::kAccusative);
              }
          }
          const int both = static_cast<int>(std::min(next->Menalar.size(), reading.Menalar.size()));
          for (int i = 0; i < both && (plain || generic); ++i)
            deleted =
                removeFirstAccusative(reading.Menalar[static_cast<std::size_t>(i)].Shekler.Sonra) ||
                deleted;
        } else if (n == 2 && !first.IDler.empty()) {
          const TBirleshmeler1& rows = sentence.Birleshmeler.Birleshmeler1;
          const int row = first.IDler.back();
          if (row >= 0 && row < static_cast<int>(rows.size())) {
            const TSoz_SB* left =
                readingOfRow(words, rows, rows[static_cast<std::size_t>(row)].SolIndeks);
            const TSoz_SB* right =
                readingOfRow(words, rows, rows[static_cast<std::size_t>(row)].SagIndeks);
            // A compound of two nouns with "a" is as indefinite as an adjective and its
            // noun: "məktəb çantası aldım", "qızıl üzük taxır".
            // So is a bare plural after its adjective, said of no particular ones:
            // "yeni paltarlar aldılar" (a verb of liking keeps it: "qırmızı almaları sevirəm").
            const bool barePlural = left != nullptr && right != nullptr && first.Artikl == 0 &&
                                    startsWith(left->KodInf.Kod, codes::kAdjective) &&
                                    hasTag(right->Teqler, codes::kTagPlural) &&
                                    !hasTag(reading.Teqler, codes::kTagObjectAccusative) &&
                                    !hasTag(reading.Teqler, codes::kTagObjectDative);
            if (left != nullptr && right != nullptr &&
                (startsWith(left->KodInf.Kod, codes::kAdjective) ||
                 startsWith(left->KodInf.Kod, codes::kNounClass)) &&
                startsWith(right->KodInf.Kod, codes::kNounClass) && (first.Artikl == 1 || barePlural))
              deleted = removeAccusativeOfEveryMeaning(reading);
          }
        }
        if (deleted) WriteLog(formatLog(u"     SonraŞəkSilindiART(%s)", {wideOf(reading.Kok)}));
      }
    });
  });
}

void enaz::CemShekSil(TCumle_2& sentence) {
  guardedStage(u"SƏHV! ŞəkilçilərinSintezi {%s}"sv, [&] {
    for (TBudaqCumle& clause : sentence.BudaqCumleler)
      for (THCumle& part : clause.Hisseler)
        for (TSoz& word : part.Sozler)
          for (int l = static_cast<int>(word.Oxunushlar.size()) - 1; l >= 0; --l) {
            for (const std::string_view tag : {codes::kTagPluralIcm, codes::kTagPlural}) {
              TSoz_SB& reading = word.Oxunushlar[static_cast<std::size_t>(l)];
              if (!hasTag(reading.Teqler, tag)) continue;
              for (int m = l; m >= 0; --m) {
                const TSoz_SB& numeral = word.Oxunushlar[static_cast<std::size_t>(m)];
                if (numeral.EnMetn == "of") break;
                if (!startsWith(numeral.KodInf.Kod, codes::kNumeralClass)) continue;
                if (!numeral.Menalar.empty() &&
                    hasTag(numeral.Menalar[0].Metn, codes::kTagKeepsPlural))
                  return;
                if (tag == codes::kTagPluralIcm) {
                  deleteFirst(reading.Teqler, codes::kTagPluralIcm);
                } else if (!reading.Menalar.empty()) {
                  TSintezShekMassivi& own = reading.Menalar[0].Shekler.Oz;
                  for (TSintezShek& e : own)
                    if (e.Kod == codes::kPluralAndPossession) e.Kod = std::string(codes::kThirdPersonPossession);
                  DeleteSintezShekByText(own, codes::kPlural);
                }
                WriteLog(formatLog(u"     CəmŞəkSilindi(\"%s\",%s)",
                                   {wideOf(tag), wideOf(reading.EnMetn)}));
                // The earlier readings are examined too: a numeral that keeps its
                // plural further back still ends the step.
              }
            }
          }
  });
}

namespace {

bool isFormOfBe(const TSoz_SB& reading) {
  std::string text = reading.EnMetn;
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return text == "am" || text == "is" || text == "are" || text == "was" || text == "were" ||
         text == "be" || text == "been";
}

bool ownsPossession(const TSintezShekMassivi& list) {
  return std::any_of(list.begin(), list.end(), [](const TSintezShek& e) {
    return e.Kod == codes::kPossessive || codes::isPersonPossessionCode(e.Kod);
  });
}

// A plural noun stands before the form of be at word k (of its own or as a reading
// of it): the subject is a noun in the plural, not "they" nor a list of names.
bool pluralNounBefore(const TCumle& words, std::size_t k, const TSoz_SB* be) {
  for (std::size_t w = 0; w <= k && w < words.size(); ++w)
    for (const TSoz_SB& reading : words[w].Oxunushlar) {
      if (&reading == be) return false;
      if (startsWith(reading.KodInf.Kod, codes::kNounClass) && hasTag(reading.Teqler, codes::kTagPlural))
        return true;
    }
  return false;
}

using codes::kCopulaThirdPlural;
using codes::kCopulaThirdSingular;

}  // namespace

void enaz::predicateNounInSingular(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Şəkilçilər.predicateNounInSingular() {%s}"sv, [&] {
    for (TBudaqCumle& clause : sentence.BudaqCumleler) {
      // The readings from the last form of be on, across words and parts ("are not
      // doctors", "are not doctors but teachers").
      std::vector<TSoz_SB*> sinceBe;
      bool pluralSubject = false;
      bool subjectSeen = false;
      for (THCumle& part : clause.Hisseler) {
        for (std::size_t k = 0; k < part.Sozler.size(); ++k)
          for (TSoz_SB& reading : part.Sozler[k].Oxunushlar) {
            if (isFormOfBe(reading)) {
              // Only the predicate of a subject before be: a noun or pronoun after it
              // with none before is the subject itself.
              if (!subjectSeen) continue;
              sinceBe.assign(1, &reading);
              pluralSubject = pluralNounBefore(part.Sozler, k, &reading);
              continue;
            }
            const std::string& code = reading.KodInf.Kod;
            if (sinceBe.empty()) {
              subjectSeen = subjectSeen || startsWith(code, codes::kNounClass) ||
                            startsWith(code, codes::kPronounClass);
              continue;
            }
            // A phrase of place or time after be ("at the concert") ends the predicate.
            const bool oneWord = reading.EnMetn.find_first_of(" #") == std::string::npos;
            if (reading.EnMetn == "not" || (oneWord && startsWith(code, codes::kAdjectiveClass)) ||
                (oneWord && startsWith(code, codes::kAdverbClass)) || reading.EnMetn == "and" ||
                reading.EnMetn == "or" || reading.EnMetn == "but") {
              sinceBe.push_back(&reading);
              continue;
            }
            // A possessor keeps the number ("Siz mənim dostlarımsınız", "Onlar
            // qardaşımın dostlarıdır"), so does "the" ("Onlar burada yaşayan
            // insanlardır", "Kitablar haradadır?").
            const bool plural = startsWith(code, codes::kNounClass) && !startsWith(code, codes::kPossessiveMarker) &&
                                std::none_of(sinceBe.begin(), sinceBe.end(),
                                             [](const TSoz_SB* r) { return r->Artikl == 2; }) &&
                                reading.Artikl != 2 &&
                                hasTag(reading.Teqler, codes::kTagPlural) && !reading.Menalar.empty() &&
                                !ownsPossession(reading.Menalar[0].Shekler.Oz);
            if (plural) {
              // A plural subject with a noun after be says what each of them is: the
              // noun stays singular ("Biz tələbəyik", "Onlar həkim deyillər", "Biz
              // müəllim olacağıq"); after a plural noun the copula takes no plural
              // person either ("Qardaşlarım həkimdir"), after "they" or a list it
              // does ("Onlar həkimdirlər", "Anar və Leyla müəllimdirlər").
              for (TMenaSozAz& meaning : reading.Menalar) {
                for (TSintezShek& e : meaning.Shekler.Oz)
                  if (e.Kod == codes::kPluralAndPossession) e.Kod = std::string(codes::kThirdPersonPossession);
                while (DeleteSintezShekByText(meaning.Shekler.Oz, codes::kPlural)) {
                }
              }
              if (pluralSubject) {
                sinceBe.push_back(&reading);
                for (TSoz_SB* r : sinceBe)
                  for (TMenaSozAz& meaning : r->Menalar)
                    for (TSintezShek& e : meaning.Shekler.Oz)
                      if (e.Kod == kCopulaThirdPlural) e.Kod = std::string(kCopulaThirdSingular);
              }
              WriteLog(formatLog(u"     XəbərCəmSilindi(%s)", {wideOf(reading.EnMetn)}));
              // The members of a list after it follow ("həkim və ya müəllim").
              continue;
            }
            sinceBe.clear();
          }
      }
    }
  });
}

void enaz::ToBeIleBaslayanlardanFIZiSil(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Şəkilçilər.ToBeIleBaslayanlardanFIZiSil() {%s}"sv, [&] {
    forEachReading(sentence, [](TSoz_SB& reading) {
      const long long be = vrn::Pos(codes::kTagBe, reading.Teqler);
      if (be == 0 || static_cast<std::size_t>(be + 1) >= reading.Teqler.size()) return;
      const char after = reading.Teqler[static_cast<std::size_t>(be + 1)];
      if (after < '0' || after > '9' || !hasTag(reading.Teqler, codes::kTagPresent)) return;
      reading.Teqler = vrn::ReplaceAll(reading.Teqler, codes::kTagPresent, "");
      WriteLog(
          formatLog(u"     BeİləBaşlayandanFİZSilindi(\"fiz\", %s)", {wideOf(reading.EnMetn)}));
    });
  });
}

void enaz::HaveShexsShekArtir(TCumle_2& sentence) {
  guardedStage(u"SƏHV! ŞəkilçilərinSintezi.HaveShexsShekArtir() {%s}"sv, [&] {
    forEachPartWord(sentence, [&](int c, int p, int k, TSoz& word) {
      for (int i = 0; i < static_cast<int>(word.Oxunushlar.size()); ++i) {
        const TSoz_SB& reading = word.Oxunushlar[static_cast<std::size_t>(i)];
        if (reading.Menalar.empty()) continue;
        const TMenaSozAz& first = reading.Menalar[0];
        if (!hasTag(first.Metn, codes::kTagFxt) && !hasTag(first.Metn, codes::kTagFx3)) continue;
        const SuffixLists lists = first.Shekler;
        TSoz_SB subject;
        int w = -1, sr = -1;
        if (!MubtedaniTap(sentence, c, p, subject, w, sr)) continue;
        TCumle& words = partWords(sentence, c, p);
        const std::string person =
            ShexsNomresiSechilmish(words.at(static_cast<std::size_t>(w)), sentence.Birleshmeler);
        for (TMenaSozAz& g :
             words[static_cast<std::size_t>(w)].Oxunushlar.at(static_cast<std::size_t>(sr)).Menalar)
          SintezShekMassivineShexsElaveEt(lists.Evvel, g.Shekler.Oz, person,
                                          codes::kCategoryGenitive);
        TSoz_SB next;
        int nw = -1, nr = -1;
        if (!NovbetiSozuTap(sentence, c, p, k, i, nw, nr, next) || nr < 0 || !isFound(next))
          continue;
        for (TMenaSozAz& g : words.at(static_cast<std::size_t>(nw))
                                 .Oxunushlar.at(static_cast<std::size_t>(nr))
                                 .Menalar)
          SintezShekMassivineShexsElaveEt(lists.Sonra, g.Shekler.Oz, person,
                                          codes::kCategoryPossessive);
      }
    });
  });
}

void enaz::FOLShekSil(TCumle_2& sentence) {
  guardedStage(u"SƏHV! ŞəkilçilərinSintezi.FOLShekSil() {%s}"sv, [&] {
    const std::string_view ol = letters::kAuxiliaryOl.view();
    for (TBudaqCumle& clause : sentence.BudaqCumleler) {
      if (Tapilir(clause.Tip, codes::kClauseImperative)) continue;
      for (THCumle& part : clause.Hisseler)
        for (TSoz& word : part.Sozler)
          for (TSoz_SB& reading : word.Oxunushlar) {
            const std::string& tags = reading.Teqler;
            const bool present =
                hasTag(tags, codes::kTagPresent) || hasTag(tags, codes::kTagBePresent);
            const bool past = hasTag(tags, codes::kTagPast) || hasTag(tags, codes::kTagBePast);
            if (!present && !past) continue;
            for (TMenaSozAz& m : reading.Menalar) {
              if (!hasTag(m.Metn, codes::kTagFol)) continue;
              // The auxiliary is cut off only where it stands: at the end of the form.
              for (std::string* form : {&m.AzSoz, &m.AzSozIlk})
                if (form->size() >= ol.size() &&
                    form->compare(form->size() - ol.size(), ol.size(), ol) == 0)
                  form->erase(form->size() - ol.size());
              m.Shekler.Oz.clear();
              // "deyil" carries the past itself (deyildim): the copula's stem goes.
              if (past && hasTag(tags, codes::kTagNegation))
                for (std::string* form : {&m.AzSoz, &m.AzSozIlk})
                  if (*form == letters::kPastCopulaStem.view()) form->clear();
              // The first code of the list chooses the person endings: "deyil" has
              // its own in the present (deyiləm, deyil), the past those of the past
              // (deyildim).
              if (past) AddToOzShek(m, codes::kPersonFromPast, codes::kMarkOwnPerson);
              if (hasTag(tags, codes::kTagNegation))
                AddToOzShek(m, codes::kKeptAtSentenceEnd, codes::kMarkNegation);
              if (present) AddToOzShek(m, codes::kPersonFromPresent, codes::kMarkOwnPerson);
            }
          }
    }
  });
}

namespace {

bool isPronounNotIt(std::string_view code) {
  return startsWith(code, codes::kPronounClass) && code != codes::kPronounIt;
}

// Hands (code, mark) of an "f2t"/"f22" meaning g to the next word and, in the
// first case, its first after code to the word after that.
void handOn(TCumle& words, int j, int g, TMenaSozAz& meaning, const TSintezShek& code,
            const TBirleshmeler& combinations, bool nounFollows) {
  auto meaningOfMain = [&](int w) -> TMenaSozAz* {
    TSoz& word = words[static_cast<std::size_t>(w)];
    TSoz_SB* r = readingAt(word, SBdeEsasID(word, combinations));
    return r == nullptr ? nullptr : meaningAt(*r, g);
  };
  // A main reading with fewer meanings than g skips that addition.
  if (TMenaSozAz* next = meaningOfMain(j + 1)) AddToOzShek(*next, code.Kod, code.Metn);
  if (nounFollows && !meaning.Shekler.Sonra.empty())
    if (TMenaSozAz* after = meaningOfMain(j + 2))
      AddToOzShek(*after, meaning.Shekler.Sonra[0].Kod, meaning.Shekler.Sonra[0].Metn);
  meaning.Shekler.Sonra.clear();
}

}  // namespace

void enaz::F2TShekArtir(TCumle_2& sentence) {
  guardedStage(u"SƏHV! ŞəkilçilərinSintezi.F2TShekArtir() {%s}"sv, [&] {
    for (TBudaqCumle& clause : sentence.BudaqCumleler)
      for (THCumle& part : clause.Hisseler) {
        TCumle& words = part.Sozler;
        const int count = static_cast<int>(words.size());
        for (int j = 0; j < count; ++j) {
          // Right after the verb "you", "her" and "it" are its object, in the form of
          // the subject ("He gave you a gift": "sənə").
          const std::string& next = j + 1 < count ? words[static_cast<std::size_t>(j + 1)].KodInf.Kod : std::string();
          const bool nextTakes =
              j + 2 < count && (startsWith(next, codes::kPronounClass) || next == codes::kNoun);
          const std::string x =
              j + 2 < count ? words[static_cast<std::size_t>(j + 2)].KodInf.Kod : std::string();
          for (TSoz_SB& reading : words[static_cast<std::size_t>(j)].Oxunushlar)
            for (int g = 0; g < static_cast<int>(reading.Menalar.size()); ++g) {
              TMenaSozAz& meaning = reading.Menalar[static_cast<std::size_t>(g)];
              if (hasTag(meaning.Metn, codes::kTagF2t)) {
                TSintezShek code{std::string(codes::kDative), std::string(codes::kMarkDirection)};
                if (!meaning.Shekler.Evvel.empty()) code = meaning.Shekler.Evvel[0];
                meaning.Shekler.Evvel.clear();
                if (nextTakes)
                  handOn(words, j, g, meaning, code, sentence.Birleshmeler,
                         x == codes::kNoun || isPronounNotIt(x));
              }
              if (hasTag(meaning.Metn, codes::kTagF22)) {
                // A meaning marked "f22" with nothing to hand on is logged and passed
                // over; the other words still receive their codes.
                if (meaning.Shekler.Evvel.empty()) {
                  WriteLog(
                      u"SƏHV! ŞəkilçilərinSintezi.F2TShekArtir() {an \"f22\" meaning has "
                      u"an empty before list}");
                  continue;
                }
                const TSintezShek code = meaning.Shekler.Evvel[0];
                meaning.Shekler.Evvel.clear();
                if (nextTakes)
                  handOn(words, j, g, meaning, code, sentence.Birleshmeler,
                         x == codes::kNoun || x == codes::kAdjectiveClass || isPronounNotIt(x));
              }
            }
        }
      }
  });
}

void enaz::MesCerFSteShekArtir(TCumle_2& sentence) {
  guardedStage(u"SƏHV! ŞəkilçilərinSintezi.MesCerFSteShekArtir() {%s}"sv, [&] {
    WriteLog(u" ");
    WriteLog(u"   - Məsdər/Cerund/FS şək. ---------------");
    const bool oneClause = sentence.BudaqCumleler.size() <= 1;
    forEachPartWord(sentence, [&](int c, int p, int k, TSoz& word) {
      const std::string& code = word.KodInf.Kod;
      if (!startsWith(code, codes::kBareInfinitive) && !startsWith(code, codes::kGerund) &&
          !startsWith(code, codes::kParticiple))
        return;
      const bool hasVerbReading = SBdeFel(word) >= 0;
      auto conditionHolds = [&](const std::string& condition) {
        if (vrn::Trim(condition).empty()) return true;
        if (!hasVerbReading) return false;
        stringarray numbers;
        vrn::SplitString(vrn::Trim(condition), ' ', numbers);
        for (const std::string& n : numbers) {
          if (n.empty()) continue;
          if (n == kNeverInOneClause && oneClause) return false;
          const int feature = vrn::wholeNumberOf(n);
          if (feature == 0) continue;
          if (!suffixFeatureHoldsAtWord(feature, sentence.BudaqCumleler, c, p, k,
                                        sentence.Birleshmeler))
            return false;
        }
        return true;
      };
      std::string items, nextCodes;
      bool found = false;
      for (tblMesderShek.First(); !tblMesderShek.Eof(); tblMesderShek.Next()) {
        if (tblMesderShek.FieldValue(kWordCodeField) != code) continue;
        if (!conditionHolds(tblMesderShek.FieldValue(kInfinitiveConditionField))) continue;
        items = tblMesderShek.FieldValue(kItemsField);
        nextCodes = tblMesderShek.FieldValue(kNextWordCodesField);
        found = true;
        break;
      }
      if (!found) return;
      const int v = SBdeFel(word);
      if (v < 0) return;
      stringarray list;
      vrn::SplitString(vrn::Trim(items), ' ', list);
      const std::string form = verbFormName(code);
      TCumle& words = partWords(sentence, c, p);
      auto meaningsOfV = [&]() -> std::vector<TMenaSozAz>& {
        return words.at(static_cast<std::size_t>(k))
            .Oxunushlar.at(static_cast<std::size_t>(v))
            .Menalar;
      };
      if (!list.empty())
        for (TMenaSozAz& m : meaningsOfV()) {
          auto& own = m.Shekler.Oz;
          own.erase(std::remove_if(own.begin(), own.end(),
                                   [](const TSintezShek& e) {
                                     return e.Kod != codes::kGenitive && e.Kod != codes::kNegation;
                                   }),
                    own.end());
        }
      for (const std::string& x : list) {
        if (x.empty() || x == "-") continue;
        if (x == codes::kPossessive || x == codes::kAccusative || x == codes::kDative) {
          // The person of the word before, past the particle "to" ("you to come": the
          // second person); the first word of a part has none: the third person.
          std::string person = "3";
          int b = k - 1;
          while (b >= 0 && startsWith(words[static_cast<std::size_t>(b)].KodInf.Kod, codes::kBetweenVerbs)) --b;
          if (b >= 0) {
            TSoz& before = words[static_cast<std::size_t>(b)];
            if (const TSoz_SB* r = readingAt(before, SBdeEsasID(before, sentence.Birleshmeler)))
              person = ShexsNomresi(*r);
          }
          for (TMenaSozAz& m : meaningsOfV()) {
            AddToOzShek(m, x, form);
            SintezShekeShexsElaveEt(m.Shekler.Oz, person, codes::kCategoryPossessive);
          }
          // The word after the first reading tagged "fq1".."fq4" takes the row's codes.
          bool done = false;
          forEachPartWord(sentence, [&](int qc, int qp, int qk, TSoz& qword) {
            for (int qi = 0; qi < static_cast<int>(qword.Oxunushlar.size()) && !done; ++qi) {
              const std::string& tags = qword.Oxunushlar[static_cast<std::size_t>(qi)].Teqler;
              if (!hasTag(tags, codes::kTagFq1) && !hasTag(tags, codes::kTagFq2) &&
                  !hasTag(tags, codes::kTagFq3) && !hasTag(tags, codes::kTagFq4))
                continue;
              done = true;
              TSoz_SB next;
              int nw = -1, nr = -1;
              if (!NovbetiSozuTap(sentence, qc, qp, qk, qi, nw, nr, next) || nr < 0 ||
                  !isFound(next))
                return;
              TSoz_SB& target = partWords(sentence, qc, qp)
                                    .at(static_cast<std::size_t>(nw))
                                    .Oxunushlar.at(static_cast<std::size_t>(nr));
              stringarray ys;
              vrn::SplitString(vrn::Trim(nextCodes), ' ', ys);
              const std::string targetPerson = ShexsNomresi(target);
              for (const std::string& y : ys)
                for (TMenaSozAz& m : target.Menalar) {
                  AddToOzShek(m, y, "");
                  SintezShekeShexsElaveEt(m.Shekler.Oz, targetPerson, codes::kCategoryGenitive);
                }
            }
          });
        } else if (x == "f") {
          for (int b = k - 1; b >= 0; --b) {
            TSoz& governing = words[static_cast<std::size_t>(b)];
            const std::string& gc = governing.KodInf.Kod;
            if (startsWith(gc, codes::kPrepositionClass)) break;
            if (!startsWith(gc, codes::kVerb) && !startsWith(gc, codes::kBareInfinitive) &&
                !startsWith(gc, codes::kGerund) && !startsWith(gc, codes::kParticiple))
              continue;
            const TSoz_SB* r = readingAt(governing, SBdeEsasID(governing, sentence.Birleshmeler));
            if (r != nullptr && !r->Menalar.empty()) {
              const TSintezShekMassivi after = r->Menalar[0].Shekler.Sonra;
              for (TMenaSozAz& m : meaningsOfV())
                for (const TSintezShek& e : after) AddToOzShek(m, e.Kod, form);
            }
            break;
          }
        } else {
          for (TMenaSozAz& m : meaningsOfV()) AddToOzShek(m, x, codes::kMarkPossessed);
        }
      }
    });
  });
}
