/*
 * Turns the before, own and after code lists on each English reading into suffix codes on
 * Azerbaijani readings, and then into surface suffixes. ShekilchilerinSintezi runs the 21 steps of
 * kSteps over one sentence, in order, each inside its own guardedStage. Step 17,
 * ShekilchileriArtir, moves codes between words: before codes to the subject, own codes to the
 * word's last added reading or its own reading, and after codes to the next word. It then drops
 * marked codes, shifts a negation from a verb to its auxiliary, and hands every code to
 * ShekilciElaveEt. Steps 19 and 20 add possessives to the suffix lists that result, and step 21
 * rebuilds the surface forms from them.
 */
#include "enaz/synthesis/unEnAzShekilchilerinSintezi.h"

#include "common/PascalString.h"
#include "enaz/synthesis/SuffixCodeFields.h"
#include "enaz/synthesis/SuffixCodes.h"
#include "enaz/synthesis/SuffixStepHelpers.h"
#include "enaz/synthesis/SuffixTableSearch.h"
#include "enaz/synthesis/SynthesisLog.h"
#include "enaz/synthesis/unEnAzShekilchi.h"
#include "tables/UnDmEnAzDataModule.h"

#include <array>
#include <string>
#include <vector>

using namespace std::string_view_literals;
using namespace enaz;
using namespace enaz::steps;

namespace {

// Fields of the suffix-code table that only this file reads (the shared ones: SuffixCodeFields.h).
constexpr int kNameField = 2;
// ShekKodunAdi shows this cell in parentheses after the kNameField cell.
constexpr int kShortNameField = 3;
// Fields of the person-suffix tables.
constexpr int kTypeCodeField = 1;
// In tblShexsShekTipi, a suffix code in field 1 maps to the person-suffix type in field 2.
constexpr int kTypeField = 2;
// In tblShexsShek, each row holds a type, a person and the person code that the pair selects.
constexpr int kPersonTypeField = 1;
constexpr int kPersonField = 2;
constexpr int kPersonCodeField = 3;

// A code that trims to nothing is dropped without a trace; the mark is stored as given, untrimmed.
void appendCode(TSintezShekMassivi& list, std::string_view code, std::string_view mark) {
  std::string trimmed = vrn::Trim(code);
  if (trimmed.empty()) return;
  list.push_back(TSintezShek{std::move(trimmed), std::string(mark)});
}

// "      ÖzŞək \"book\" 010007[pr:70]{təs. hal} [oz]" and its two siblings.
void logMovedCode(std::u16string_view format, const TSoz_SB& target, const TSintezShek& code) {
  // The slot stays empty when tblEnAz lacks the code, and the log line is still written.
  std::u16string slot;
  if (searchIn(tblEnAz, kCodeField, code.Kod)) slot = wideOf(currentCell(tblEnAz, kSlotField));
  WriteLog(formatLog(format, {wideOf(target.EnMetn), wideOf(code.Kod), slot, ShekKodunAdi(code.Kod),
                              wideOf(code.Metn)}));
}

// The three formats share one layout (English text, code, slot, code name, mark) and differ only
// in the label that names the move.
constexpr std::u16string_view kBeforeLine = u"      ƏvvəlŞək \"%s\" %s[pr:%s]{%s} [%s]";
constexpr std::u16string_view kOwnLine = u"      ÖzŞək \"%s\" %s[pr:%s]{%s} [%s]";
constexpr std::u16string_view kAfterLine = u"      SonraŞək \"%s\" %s[pr:%s]{%s} [%s]";

// A passive names no subject the phrase chunker finds (its verb is a participle after
// be): the first noun or pronoun of the part before word k is its subject ("She was
// given a present": "Ona hədiyyə verildi").
bool passiveSubject(TCumle_2& sentence, int c, int p, int k, int& w, int& sr) {
  // Word k must be a valid index of the part, since at() throws otherwise; only a participle at k
  // is treated as a passive.
  const TCumle& words = partWords(sentence, c, p);
  if (!startsWith(words.at(static_cast<std::size_t>(k)).KodInf.Kod, codes::kParticiple)) return false;
  for (int i = 0; i < k; ++i) {
    const TSoz& word = words[static_cast<std::size_t>(i)];
    if (!startsWith(word.KodInf.Kod, codes::kNounClass) && !startsWith(word.KodInf.Kod, codes::kPronounClass))
      continue;
    const int main = SBdeEsasID(word, sentence.Birleshmeler);
    // The first noun or pronoun decides: if it has no main reading the search fails, and later
    // nouns are not tried.
    if (main < 0) return false;
    w = i;
    sr = main;
    return true;
  }
  return false;
}

// Before move: the before list of every reading but the part's very first goes
// to the subject of the part (its last added reading when it has one).
void moveBeforeCodes(TCumle_2& sentence, int c, int p, int k) {
  // Only the first meaning's before list of each reading is moved, and nothing is removed from
  // that list here.
  guardedStage(u"SƏHV! Şəkilçilər.ShekilchileriArtir().Əvvəl {%s}"sv, [&] {
    TCumle& words = partWords(sentence, c, p);
    const int readings = static_cast<int>(words.at(static_cast<std::size_t>(k)).Oxunushlar.size());
    for (int i = 0; i < readings; ++i) {
      // Only the very first reading of the part's first word keeps its before list where it
      // stands.
      if (k == 0 && i == 0) continue;
      const TSoz_SB& r = words[static_cast<std::size_t>(k)].Oxunushlar[static_cast<std::size_t>(i)];
      if (r.Menalar.empty() || r.Menalar[0].Shekler.Evvel.empty()) continue;
      // The list is copied before any code is added, so changes that ShekKodElaveEt makes to the
      // readings do not alter what this loop walks.
      const TSintezShekMassivi list = r.Menalar[0].Shekler.Evvel;
      TSoz_SB subject;
      int w = -1, sr = -1;
      // The passive fallback is tried only when MubtedaniTap finds no subject; when both fail, the
      // list stays unmoved.
      if (!MubtedaniTap(sentence, c, p, subject, w, sr) && !passiveSubject(sentence, c, p, k, w, sr))
        continue;
      TSB& targetReadings = words.at(static_cast<std::size_t>(w)).Oxunushlar;
      const int added = lastAddedReading(targetReadings);
      // lastAddedReading gives a negative value when the subject word has no added reading; then
      // the subject's main reading sr receives the codes.
      const int target = added >= 0 ? added : sr;
      for (const TSintezShek& e : list) {
        ShekKodElaveEt(targetReadings, target, 0, e.Kod, e.Metn);
        // Logged after each addition, reading the target afresh by index.
        logMovedCode(kBeforeLine, targetReadings.at(static_cast<std::size_t>(target)), e);
      }
    }
  });
}

// Own move: every meaning's own list goes to its own code list (on the word's
// last added reading when it has one).
// The codes of a noun that the past copula after it does not take over.
bool staysOnPredicateNoun(std::string_view code) {
  // kSeparateWordBir also stays on any reading, noun or not; moveOwnCodes tests it apart from the
  // noun class.
  return code == codes::kPlural || code == codes::kSeparateWordBir || code == codes::kPossessive ||
         code == codes::kThirdPersonPossession || code == codes::kPluralAndPossession ||
         codes::isPersonPossessionCode(code);
}

// The reading count is taken once, so readings that ShekKodElaveEt adds during the loop are not
// visited as sources.
void moveOwnCodes(TCumle_2& sentence, int c, int p, int k) {
  guardedStage(u"SƏHV! Şəkilçilər.ShekilchileriArtir().Özü {%s}"sv, [&] {
    TSB& readings = partWords(sentence, c, p).at(static_cast<std::size_t>(k)).Oxunushlar;
    const int count = static_cast<int>(readings.size());
    for (int i = 0; i < count; ++i) {
      const int meanings = static_cast<int>(readings[static_cast<std::size_t>(i)].Menalar.size());
      for (int j = 0; j < meanings; ++j) {
        const TSintezShekMassivi list =
            readings[static_cast<std::size_t>(i)].Menalar[static_cast<std::size_t>(j)].Shekler.Oz;
        if (list.empty()) continue;
        // Looked up per meaning, so an added reading created by an earlier meaning's codes already
        // counts.
        const int added = lastAddedReading(readings);
        for (const TSintezShek& e : list) {
          // A noun's plural, its possessive and its "bir" stay on the noun: the copula
          // after a predicate noun ("were students", "was a good teacher", "was my
          // book", "was a bus driver") takes its person, not its number, its
          // possessor nor its article ("tələbələr idik", "yaxşı bir müəllim idi",
          // "kitabım idi", "avtobus sürücüsü idi").
          const bool nounOwn =
              e.Kod == codes::kSeparateWordBir ||
              (staysOnPredicateNoun(e.Kod) &&
               startsWith(readings[static_cast<std::size_t>(i)].KodInf.Kod, codes::kNounClass));
          // Example: a noun reading i = 1 with a plural code, in a word whose last added reading
          // is 3; the plural stays on reading 1, while a tense code goes to reading 3. The meaning
          // index j is kept either way.
          const int target = added >= 0 && !nounOwn ? added : i;
          ShekKodElaveEt(readings, target, j, e.Kod, e.Metn);
          logMovedCode(kOwnLine, readings.at(static_cast<std::size_t>(target)), e);
        }
      }
    }
  });
}

bool hasCategory(const TSoz_SB& reading, std::string_view category) {
  // Looks for the category among the reading's categories.
  return hasTag(reading.Kateqoriyalar, category);
}

// The meaning count is read once; each code goes to every meaning of reading r but is logged once
// per code.
void addToEveryMeaning(TSB& readings, int r, const TSintezShekMassivi& list) {
  const int meanings = static_cast<int>(readings.at(static_cast<std::size_t>(r)).Menalar.size());
  for (const TSintezShek& e : list) {
    for (int m = 0; m < meanings; ++m) ShekKodElaveEt(readings, r, m, e.Kod, e.Metn);
    logMovedCode(kAfterLine, readings[static_cast<std::size_t>(r)], e);
  }
}

// After move: the main reading's after list goes to the next word.
void moveAfterCodes(TCumle_2& sentence, int c, int p, int k) {
  // Only the main reading's after list moves; other readings pass the early checks and are then
  // skipped.
  guardedStage(u"SƏHV! Şəkilçilər.ShekilchileriArtir().Sonra {%s}"sv, [&] {
    TCumle& words = partWords(sentence, c, p);
    const int last = static_cast<int>(words.size()) - 1;
    TSoz& word = words.at(static_cast<std::size_t>(k));
    const int count = static_cast<int>(word.Oxunushlar.size());
    const int main = SBdeEsasID(word, sentence.Birleshmeler);
    for (int i = 0; i < count; ++i) {
      // The last reading of the last word has no word after it.
      if (k == last && i == count - 1) continue;
      const TSoz_SB& r = word.Oxunushlar[static_cast<std::size_t>(i)];
      if (r.Menalar.empty() || r.Menalar[0].Shekler.Sonra.empty()) continue;
      const TSintezShekMassivi list = r.Menalar[0].Shekler.Sonra;
      const std::string code = r.KodInf.Kod;
      // In "..., said John" the verb before a final name keeps its after codes: they do not move
      // onto the name.
      if (k == last - 1) {
        const std::string text = vrn::LowerCaseAz(r.Metn);
        const TSoz& lastWord = words[static_cast<std::size_t>(last)];
        const TSoz_SB* lastMain = nullptr;
        const int lm = SBdeEsasID(lastWord, sentence.Birleshmeler);
        if (lm >= 0) lastMain = &lastWord.Oxunushlar[static_cast<std::size_t>(lm)];
        if ((text == "said" || text == "says") && lastMain != nullptr &&
            hasCategory(*lastMain, codes::kCatName))
          continue;
      }
      // The "said" check comes before this test, so it is applied to every reading of the
      // second-to-last word.
      if (i != main) continue;
      TSoz_SB next;
      int w = -1, nr = -1;
      // NovbetiSozuTap fills the next word w, its reading nr and a copy of that reading; negative
      // indices mean none was found.
      NovbetiSozuTap(sentence, c, p, k, i, w, nr, next);
      if (w >= 0 && nr >= 0 && isFound(next)) {
        // An auxiliary's after codes go only to a verb.
        if (startsWith(code, codes::kAuxiliary) && !startsWith(next.KodInf.Kod, codes::kVerbClass))
          continue;
        TSB& targetReadings = words.at(static_cast<std::size_t>(w)).Oxunushlar;
        if (const int added = lastAddedReading(targetReadings); added >= 0) nr = added;
        const std::string& targetCode = targetReadings.at(static_cast<std::size_t>(nr)).KodInf.Kod;
        // A full verb's after codes do not pass to another verb.
        if (startsWith(code, codes::kVerbClass) && !startsWith(code, codes::kAuxiliary) &&
            startsWith(targetCode, codes::kVerb))
          continue;
        addToEveryMeaning(targetReadings, nr, list);
        continue;
      }
      // With no next word, the codes stay on this word only when it is a verb and the list holds
      // kKeptAtSentenceEnd; then all of them go to every meaning of its reading i.
      bool keep = false;
      for (const TSintezShek& e : list) keep = keep || e.Kod == codes::kKeptAtSentenceEnd;
      if (keep && startsWith(code, codes::kVerb)) addToEveryMeaning(word.Oxunushlar, i, list);
    }
  });
}

// Removes from `list`, from the last element to the first, every code whose info
// `keeps` refuses.
template <class Keeps>
void dropCodes(TShekKodMassivi& list, Keeps keeps) {
  // Walking backwards keeps the unvisited indices valid: in a list of three, deleting index 2 and
  // then 0 leaves index 1 in place until it is read.
  for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
    if (!keeps(list[static_cast<std::size_t>(i)].Kod)) DeleteShekKod(list, i);
}

}  // namespace

// ---------------------------------------------------------------------------

void enaz::AddToEvvelShek(TMenaSozAz& meaning, std::string_view code, std::string_view mark) {
  // The three AddTo functions differ only in which of the meaning's lists receives the code.
  guardedStage(u"SƏHV! Şəkilçilər.AddToEvvelShek() {%s}"sv,
               [&] { appendCode(meaning.Shekler.Evvel, code, mark); });
}

void enaz::AddToOzShek(TMenaSozAz& meaning, std::string_view code, std::string_view mark) {
  guardedStage(u"SƏHV! Şəkilçilər.AddToOzShek() {%s}"sv,
               [&] { appendCode(meaning.Shekler.Oz, code, mark); });
}

void enaz::AddToSonraShek(TMenaSozAz& meaning, std::string_view code, std::string_view mark) {
  guardedStage(u"SƏHV! Şəkilçilər.AddToSonraShek() {%s}"sv,
               [&] { appendCode(meaning.Shekler.Sonra, code, mark); });
}

// Codes missing from tblEnAz are skipped. The first code whose category matches ends the search,
// even when tblShexsShekTipi has no row for it, and then the type is empty.
std::string enaz::ShexsShekTipiniTap(const TSintezShekMassivi& list, std::string_view category) {
  std::string type;
  guardedStage(u"SƏHV! Şəkilçilər.ShexsShekTipiniTap() {%s}"sv, [&] {
    for (const TSintezShek& e : list) {
      if (!searchIn(tblEnAz, kCodeField, e.Kod)) continue;
      if (currentCell(tblEnAz, kCategoryField) != category) continue;
      if (searchIn(tblShexsShekTipi, kTypeCodeField, e.Kod))
        type = std::string(currentCell(tblShexsShekTipi, kTypeField));
      return;
    }
  });
  return type;
}

// A linear scan from the table's first row; the first row matching both type and person wins. An
// empty type gives an empty code without scanning.
std::string enaz::ShexsShekTipeGoreShekKodu(std::string_view person, std::string_view type) {
  std::string code;
  guardedStage(u"SƏHV! Şəkilçilər.ShexsShekTipeGoreShekKodu() {%s}"sv, [&] {
    if (type.empty()) return;
    for (tblShexsShek.First(); !tblShexsShek.Eof(); tblShexsShek.Next()) {
      if (currentCell(tblShexsShek, kPersonTypeField) != type) continue;
      if (currentCell(tblShexsShek, kPersonField) != person) continue;
      code = std::string(currentCell(tblShexsShek, kPersonCodeField));
      return;
    }
  });
  return code;
}

// The person code joins the same list, marked kMarkPerson. FX2ShekSil later keeps codes with that
// mark.
void enaz::SintezShekeShexsElaveEt(TSintezShekMassivi& list, std::string_view person,
                                   std::string_view category) {
  guardedStage(u"SƏHV! Şəkilçilər.SintezShekeShexsElaveEt() {%s}"sv, [&] {
    if (list.empty()) return;
    const std::string code = ShexsShekTipeGoreShekKodu(person, ShexsShekTipiniTap(list, category));
    if (code.empty()) return;
    list.push_back(TSintezShek{code, std::string(codes::kMarkPerson)});
  });
}

// The person code is appended to the destination with an empty mark; the source list only supplies
// the type and is not changed.
void enaz::SintezShekMassivineShexsElaveEt(const TSintezShekMassivi& source,
                                           TSintezShekMassivi& destination, std::string_view person,
                                           std::string_view category) {
  guardedStage(u"SƏHV! Şəkilçilər.SintezShekeShexsElaveEt() {%s}"sv, [&] {
    if (source.empty()) return;
    const std::string code =
        ShexsShekTipeGoreShekKodu(person, ShexsShekTipiniTap(source, category));
    if (code.empty()) return;
    destination.push_back(TSintezShek{code, std::string()});
  });
}

// Gives an empty name for a code missing from tblEnAz; otherwise "name (short name)".
std::u16string enaz::ShekKodunAdi(std::string_view code) {
  if (!searchIn(tblEnAz, kCodeField, code)) return {};
  std::u16string name = formatLog(u"%s (%s)", {wideOf(currentCell(tblEnAz, kNameField)),
                                               wideOf(currentCell(tblEnAz, kShortNameField))});
  struct Abbreviation {
    std::u16string_view from, to;
  };
  static constexpr Abbreviation kAbbreviations[] = {{u"mensubiyyet", u"məns."},
                                                    {u"tesirlik", u"təs."},
                                                    {u"xeber", u"xəb."},
                                                    {u"shexs", u"şəxs"},
                                                    {u"umumi", u"üm."}};
  // Only the first occurrence of each long word is shortened: "tesirlik hal (th)" becomes "təs.
  // hal (th)".
  for (const Abbreviation& a : kAbbreviations)
    if (const auto at = name.find(a.from); at != std::u16string::npos)
      name.replace(at, a.from.size(), a.to);
  // Only the first '<' and the first '>' are removed.
  for (const char16_t bracket : {u'<', u'>'})
    if (const auto at = name.find(bracket); at != std::u16string::npos) name.erase(at, 1);
  return name;
}

// ---------------------------------------------------------------------------

void enaz::FX2ShekSil(TSoz& word) {
  // Only the first meaning of a reading is tested and trimmed; it keeps just the codes whose mark
  // is the person or the negation mark.
  guardedStage(u"SƏHV! Şəkilçilər.FX2ShekSil() {%s}"sv, [&] {
    for (TSoz_SB& r : word.Oxunushlar) {
      if (r.Menalar.empty() || !hasTag(r.Menalar[0].Metn, codes::kTagFx2)) continue;
      dropCodes(r.Menalar[0].ShekKodlar, [](const std::string& info) {
        return info == codes::kMarkPerson || info == codes::kMarkNegation;
      });
    }
  });
}

// Every meaning tagged fxt loses its negation-marked codes; codes with other marks stay.
void enaz::FXTShekSil(TSoz& word) {
  guardedStage(u"SƏHV! Şəkilçilər.FXTShekSil() {%s}"sv, [&] {
    for (TSoz_SB& r : word.Oxunushlar)
      for (TMenaSozAz& m : r.Menalar)
        if (hasTag(m.Metn, codes::kTagFxt))
          dropCodes(m.ShekKodlar,
                    [](const std::string& info) { return info == codes::kMarkNegation; });
  });
}

// Here a code is matched by the code itself, whatever its mark, so a negation from any source is
// removed.
void enaz::InkarliMenaninInkariniSil(TSoz& word) {
  guardedStage(u"SƏHV! Şəkilçilər.InkarliMenaninInkariniSil() {%s}"sv, [&] {
    for (TSoz_SB& r : word.Oxunushlar)
      for (TMenaSozAz& m : r.Menalar) {
        if (!hasTag(m.Metn, codes::kTagFxn)) continue;
        TShekKodMassivi& list = m.ShekKodlar;
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i)
          if (list[static_cast<std::size_t>(i)].Shek == codes::kNegation) DeleteShekKod(list, i);
      }
  });
}

// Word k must be an auxiliary whose first reading has a non-empty first form. The target is the
// first later word that is not an adverb, whatever its class.
bool enaz::FelinInkniDuzelt(TCumle& words, int k) {
  bool moved = false;
  guardedStage(u"SƏHV! Şəkilçilər.FelinInkniDuzelt() {%s}"sv, [&] {
    TSoz& aux = words.at(static_cast<std::size_t>(k));
    if (!startsWith(aux.KodInf.Kod, codes::kAuxiliary)) return;
    if (aux.Oxunushlar.empty() || aux.Oxunushlar[0].Menalar.empty() ||
        aux.Oxunushlar[0].Menalar[0].AzSoz.empty())
      return;
    int verb = -1;
    for (int j = k + 1; j < static_cast<int>(words.size()); ++j)
      if (!startsWith(words[static_cast<std::size_t>(j)].KodInf.Kod, codes::kAdverbClass)) {
        verb = j;
        break;
      }
    if (verb < 0) return;
    TSB& verbReadings = words[static_cast<std::size_t>(verb)].Oxunushlar;
    // Reading i of the verb passes its negation to reading i of the auxiliary, meaning 0, with the
    // same mark.
    for (int i = 0; i < static_cast<int>(verbReadings.size()); ++i) {
      TSoz_SB& r = verbReadings[static_cast<std::size_t>(i)];
      if (!hasTag(r.Teqler, codes::kTagNegation) || r.Menalar.empty()) continue;
      TShekKodMassivi& list = r.Menalar[0].ShekKodlar;
      for (int e = 0; e < static_cast<int>(list.size()); ++e) {
        if (list[static_cast<std::size_t>(e)].Shek != codes::kNegation) continue;
        const std::string info = list[static_cast<std::size_t>(e)].Kod;
        // ShekKodElaveEt is given the negation code and its mark; readingAt then checks what
        // reading i of the auxiliary holds.
        ShekKodElaveEt(aux.Oxunushlar, i, 0, codes::kNegation, info);
        // The negation leaves the verb only when the auxiliary now holds it; an
        // auxiliary without this reading keeps the negation on the verb.
        const TSoz_SB* target = readingAt(aux, i);
        // Any negation on that auxiliary reading counts, including one it held before.
        bool landed = false;
        if (target != nullptr && !target->Menalar.empty())
          for (const TShekKod& held : target->Menalar[0].ShekKodlar)
            landed = landed || held.Shek == codes::kNegation;
        if (landed) {
          DeleteShekKod(list, e);
          moved = true;
        }
        // At most one negation per verb reading is handled; the caller stops the part at the first
        // call that returns true.
        break;
      }
    }
  });
  return moved;
}

// Each code of each meaning goes to ShekilciElaveEt, which can insert readings into word k; the
// index bookkeeping below follows the reading through such insertions.
void enaz::ShekKodElaveEt(TCumle& words, int k, const TBirleshmeler& combinations) {
  guardedStage(u"SƏHV! Şəkilçilər.ShekKodElaveEt() {%s}"sv, [&] {
    TSB& readings = words.at(static_cast<std::size_t>(k)).Oxunushlar;
    int n = static_cast<int>(readings.size());
    bool previousShifted = false;
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < static_cast<int>(readings.at(static_cast<std::size_t>(i)).Menalar.size());
           ++j) {
        bool nextMeaning = false;
        // The list is fetched again on every pass because ShekilciElaveEt may have inserted
        // readings and moved the vector's elements.
        for (int ci = 0;; ++ci) {
          const TShekKodMassivi& list = readings.at(static_cast<std::size_t>(i))
                                            .Menalar.at(static_cast<std::size_t>(j))
                                            .ShekKodlar;
          if (ci >= static_cast<int>(list.size())) break;
          const std::string code = list[static_cast<std::size_t>(ci)].Shek;
          int targetWord = k, targetReading = i, targetMeaning = j;
          // A code with the preposition prefix goes to the previous word's main reading when that
          // is a preposition with a non-empty form and at least j + 1 meanings; the meaning index
          // j is kept.
          if (startsWith(code, codes::kToPrepositionPrefix) && k > 0) {
            TSoz& before = words[static_cast<std::size_t>(k - 1)];
            const int r = SBdeEsasID(before, combinations);
            const TSoz_SB* prep = readingAt(before, r);
            // A meaning the preposition lacks keeps the code on the noun.
            if (prep != nullptr && startsWith(prep->KodInf.Kod, codes::kPrepositionClass) &&
                !prep->Menalar.empty() && !prep->Menalar[0].AzSoz.empty() &&
                j < static_cast<int>(prep->Menalar.size())) {
              targetWord = k - 1;
              targetReading = r;
            }
          }
          // When an added reading lies beyond the target, it takes the code on meaning 0, except
          // right after a shift.
          const int added = lastAddedReading(readings);
          // "bir" stays before its own noun, whatever reading follows it ("yaxşı bir
          // məktəb müəllimidir").
          if (added >= 0 && added > targetReading && !previousShifted &&
              code != codes::kSeparateWordBir) {
            targetWord = k;
            targetReading = added;
            targetMeaning = 0;
          }
          // The ID shows afterwards whether a reading was inserted at or before index i.
          const std::int32_t id = readings[static_cast<std::size_t>(i)].ID;
          ShekilciElaveEt(words[static_cast<std::size_t>(targetWord)].Oxunushlar, targetReading,
                          targetMeaning, code, combinations, true);
          previousShifted = false;
          if (readings.at(static_cast<std::size_t>(i)).ID != id) {
            // A separate word went in before the reading: follow the reading, and
            // blank the code there so that it is not handled twice.
            ++i;
            readings.at(static_cast<std::size_t>(i))
                .Menalar.at(static_cast<std::size_t>(j))
                .ShekKodlar.at(static_cast<std::size_t>(ci))
                .Shek.clear();
            previousShifted = true;
          }
          // The word grew. Unless this is the reading's last meaning, the inserted reading is
          // removed again (at i - 1 after a shift, otherwise at i + 1) and the loop moves on to
          // the next meaning; on the last meaning the insertion stays and n grows to cover it.
          if (static_cast<int>(readings.size()) > n) {
            const int lastMeaning =
                static_cast<int>(readings[static_cast<std::size_t>(i)].Menalar.size()) - 1;
            if (j != lastMeaning) {
              if (previousShifted) {
                DeleteReading(readings, i - 1);
                --i;
              } else {
                DeleteReading(readings, i + 1);
              }
              nextMeaning = true;
            } else {
              n = static_cast<int>(readings.size());
            }
          }
          if (nextMeaning) break;
        }
      }
    }
  });
}

void enaz::ShekilchileriArtir(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Şəkilçilər.ShekilchileriArtir() {%s}"sv, [&] {
    WriteLog(u" ");
    WriteLog(u"   - Əvvəl/Öz/Sonra şək. ---------------");
    // All three moves run word by word, in part order, before any code is dropped or turned into a
    // suffix.
    forEachPartWord(sentence, [&](int c, int p, int k, TSoz&) {
      moveBeforeCodes(sentence, c, p, k);
      moveOwnCodes(sentence, c, p, k);
      moveAfterCodes(sentence, c, p, k);
    });
    // Marked codes are dropped only after the moves, so codes that arrived from other words are
    // dropped too.
    forEachPartWord(sentence, [&](int, int, int, TSoz& word) {
      FX2ShekSil(word);
      FXTShekSil(word);
    });
    for (TBudaqCumle& clause : sentence.BudaqCumleler)
      for (THCumle& part : clause.Hisseler)
        for (int k = 0; k < static_cast<int>(part.Sozler.size()); ++k)
          if (FelinInkniDuzelt(part.Sozler, k)) break;
    forEachPartWord(sentence, [&](int, int, int, TSoz& word) { InkarliMenaninInkariniSil(word); });
    // Codes become suffixes only now, after every move and removal has settled the code lists.
    for (TBudaqCumle& clause : sentence.BudaqCumleler)
      for (THCumle& part : clause.Hisseler)
        for (int k = 0; k < static_cast<int>(part.Sozler.size()); ++k)
          ShekKodElaveEt(part.Sozler, k, sentence.Birleshmeler);
  });
}

// ---------------------------------------------------------------------------

namespace {

// Adapts ShekilchiBerpaEt to the signature of a step.
void rebuildSurfaceForms(TCumle_2& sentence) { ShekilchiBerpaEt(sentence.BudaqCumleler); }

// A compound noun of the possessive kind keeps its possessive after the plural, on
// its stem ("tibb bacı-lar-ı", "ad gün-lər-i"), unless the possessive of another
// person stands there ("yataq otaq-lar-ımız").
void possessiveAfterCompoundPlural(TCumle_2& sentence) {
  forEachPartWord(sentence, [&](int, int, int, TSoz& word) {
    for (int r = 0; r < static_cast<int>(word.Oxunushlar.size()); ++r)
      for (int m = 0; m < static_cast<int>(word.Oxunushlar[static_cast<std::size_t>(r)].Menalar.size()); ++m) {
        // The references are taken again for every meaning because ShekilciElaveEt changes the
        // word's readings.
        const TSoz_SB& reading = word.Oxunushlar[static_cast<std::size_t>(r)];
        const TMenaSozAz& meaning = reading.Menalar[static_cast<std::size_t>(m)];
        if (!IsPossessiveCompoundNoun(reading, meaning)) continue;
        bool plural = false, possession = false;
        for (const TShekilchi& suffix : meaning.Shekilchiler) {
          plural = plural || suffix.Kod == codes::kPlural;
          possession = possession || suffix.Kod == codes::kThirdPersonPossession ||
                       codes::isPersonPossessionCode(suffix.Kod);
        }
        // A third-person possessive is added only when a plural is present and no possessive of
        // any person is.
        if (plural && !possession)
          ShekilciElaveEt(word.Oxunushlar, r, m, codes::kThirdPersonPossession,
                          sentence.Birleshmeler, false);
      }
  });
}

// The possessive a determiner gives the first member of a list goes to a bare noun of
// the next part in the same place: "my brother and sister" is "qardaşım və bacım", "our
// teachers and parents" "müəllimlərimiz və valideynlərimiz".
const TShekilchi* possessionOf(const TSoz_SB& reading) {
  // Only the first meaning is searched; the first possessive code found is returned.
  if (reading.Menalar.empty()) return nullptr;
  for (const TShekilchi& suffix : reading.Menalar.front().Shekilchiler)
    if (codes::isPersonPossessionCode(suffix.Kod) || suffix.Kod == codes::kThirdPersonPossession)
      return &suffix;
  return nullptr;
}

void possessiveOverListMembers(TCumle_2& sentence) {
  for (TBudaqCumle& clause : sentence.BudaqCumleler) {
    // A list needs at least two parts; every later part is compared with the first.
    if (clause.Hisseler.size() < 2) continue;
    const THCumle& first = clause.Hisseler.front();
    for (std::size_t p = 1; p < clause.Hisseler.size(); ++p) {
      THCumle& part = clause.Hisseler[p];
      // Example: first part {"my brother"}, later part {"sister"}; each has one word, whose last
      // readings' English texts differ, so count is 1.
      if (part.Sozler.size() != first.Sozler.size()) continue;
      int differing = -1, count = 0;
      for (std::size_t w = 0; w < part.Sozler.size(); ++w) {
        const TSoz& a = first.Sozler[w];
        const TSoz& b = part.Sozler[w];
        // Words without readings are neither compared nor counted.
        if (a.Oxunushlar.empty() || b.Oxunushlar.empty()) continue;
        if (a.Oxunushlar.back().EnMetn != b.Oxunushlar.back().EnMetn) {
          differing = static_cast<int>(w);
          ++count;
        }
      }
      // Zero or several differing words mean the parts are not two members of one list.
      if (count != 1) continue;
      const TSoz& left = first.Sozler[static_cast<std::size_t>(differing)];
      TSoz& right = part.Sozler[static_cast<std::size_t>(differing)];
      // The left member is its determiner and its noun; the right one a noun alone.
      if (left.Oxunushlar.size() != 2 || right.Oxunushlar.size() != 1) continue;
      if (!startsWith(left.Oxunushlar.front().KodInf.Kod, codes::kPossessiveDeterminer)) continue;
      TSoz_SB& noun = right.Oxunushlar.front();
      // A name is owned by nobody: "qardaşım və Anar".
      const bool name = hasTag(noun.Kateqoriyalar, codes::kCatName) ||
                        (!noun.EnMetn.empty() && noun.EnMetn.front() >= 'A' && noun.EnMetn.front() <= 'Z');
      // The right member must be a noun with no article, no name and no possessive of its own yet.
      if (!startsWith(noun.KodInf.Kod, codes::kNounClass) || noun.Artikl != 0 || name ||
          possessionOf(noun) != nullptr)
        continue;
      const TShekilchi* owned = possessionOf(left.Oxunushlar.back());
      if (owned == nullptr) continue;
      const std::string code = owned->Kod;
      // The code goes to every meaning of the noun's only reading, marked as not coming from a
      // code list.
      for (int m = 0; m < static_cast<int>(noun.Menalar.size()); ++m)
        ShekilciElaveEt(right.Oxunushlar, 0, m, code, sentence.Birleshmeler, false);
      WriteLog(formatLog(u"     SiyahıdaYiyəlik(%s,%s)", {wideOf(noun.EnMetn), wideOf(code)}));
    }
  }
}

// A plain function pointer lets kSteps be a constexpr table.
struct Step {
  void (*run)(TCumle_2&);
};

// The steps in their order. Each keeps its errors to itself.
constexpr std::array<Step, 21> kSteps = {{
    {QrmInfiuzelt},                     //  1 repeated tags
    {FelinQrmInfiniSil},                //  2 "fiz"/"fkz" of auxiliaries
    {MechuldaMubtedayaSonraShekArtir},  //  3 passive participles
    {FelinSonraShekiniSil},             //  4 after codes of verbs
    {BirleshmelerdeShekler},            //  5 genitive and possessive in combinations
    {CemShekSil},                       //  6 plurals beside numerals
    {YiyelikShekler},                   //  7 the possessive marker word
    {ToBeIleBaslayanlardanFIZiSil},     //  8 forms of "be"
    {QrmInfdekiShekler},                //  9 codes demanded by tags
    {SozonulereMensYiyelikShexsArtir},  // 10 prepositions
    {HaveShexsShekArtir},               // 11 possession constructions
    {FOLShekSil},                       // 12 meanings marked "fol"
    {F2TShekArtir},                     // 13 meanings marked "f2t", "f22"
    {XebereShexsShekArtir},             // 14 the predicate's person
    {MesCerFSteShekArtir},              // 15 infinitives, gerunds, participles
    {predicateNounInSingular},          // 16 a plural noun after be
    {ShekilchileriArtir},               // 17 code moves; codes to suffixes
    {EmrdenZamanSil},                   // 18 imperative
    {possessiveAfterCompoundPlural},    // 19 compound nouns in the plural
    {possessiveOverListMembers},        // 20 a possessive over two members
    {rebuildSurfaceForms},              // 21 surface forms
}};

}  // namespace

void enaz::ShekilchilerinSintezi(TCumle_2& sentence) {
  WriteLog(u"-Şəkilçilər-=======================");
  WriteLog(u" ");
  // Steps run in table order: step 17 fills the suffix lists that steps 19 and 20 read and extend,
  // and step 21 builds the surface forms from them.
  for (const Step& step : kSteps)
    guardedStage(u"SƏHV! ŞəkilçilərinSintezi {%s}"sv, [&] { step.run(sentence); });
  WriteLog(u" ");
}
