// The meanings of the readings: fetched from the meaning tables of the dictionary
// set in which the analysis found each reading, their suffix codes rewritten on the
// way in, and put in the order that decides the translation.
#include "enaz/synthesis/unEnAzSintez.h"

#include "common/PascalString.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/synthesis/SintezCodes.h"
#include "enaz/synthesis/unEnAzShekilchilerinSintezi.h"
#include "enaz/synthesis/SintezFeatures.h"
#include "tables/BazaUnit.h"
#include "tables/UnDmEnAzDataModule.h"

#include <stdexcept>
#include <utility>

using namespace std::string_view_literals;
namespace sc = enaz::codes;

namespace {

// Fields of the meaning tables.
constexpr int kIdField = 1;
constexpr int kConditionField = 2;
constexpr int kWordField = 3;
constexpr int kOrderField = 4;
constexpr int kBeforeField = 5;
constexpr int kOwnField = 6;
constexpr int kAfterField = 7;
constexpr int kTagsField = 8;
// A table row gives a meaning only when this field is empty; appendDictionaryMeanings skips every
// other row.
constexpr int kMustBeEmptyField = 10;
// The Azerbaijani text of a fixed expression.
constexpr int kFixedTextField = 4;
// An order number that sorts a meaning behind every ordered one.
constexpr std::int32_t kUnordered = 999;

// The records of the meaning table that belong to dictionary id `id`, in the order
// of the id field's index. A table without that index is scanned in record order
// (a walk by an index the table lacks would not advance).
std::vector<int> meaningRows(vrn::TCommonTable& table, std::int32_t id) {
  std::vector<int> rows;
  const std::string key = std::to_string(id);
  // LocateIn leaves the table on a record holding the key, and the walk below starts there; when
  // no record matches, the result is empty.
  if (!table.LocateIn(kIdField, key)) return rows;
  if (!table.hasIndex(kIdField)) {
    for (int r = 0; r < table.RecordCount; ++r)
      if (vrn::wholeNumberOf(table.Cell(kIdField, r)) == id) rows.push_back(r);
    return rows;
  }
  // The walk stops at the first record whose id differs, so it counts on equal ids lying next to
  // each other in index order; Eof ends it after the last record.
  while (!table.Eof() && vrn::wholeNumberOf(table.FieldValue(kIdField)) == id) {
    rows.push_back(table.Current);
    table.IndexNext(kIdField);
  }
  return rows;
}

// Meanings that come from text rather than a table row get only their word, in both the current
// and the first form.
enaz::TMenaSozAz bareMeaning(const std::string& word) {
  enaz::TMenaSozAz meaning;
  meaning.AzSoz = word;
  meaning.AzSozIlk = word;
  return meaning;
}

// `field` is taken by value because it may be rewritten. The combined plural-and-possession code
// first becomes its expanded pair. A possessive turns into third-person possession unless the
// reading's code begins with the preposition class. Each blank-separated piece then goes to the Oz
// list marked "oz".
void addOwnCodes(enaz::TMenaSozAz& meaning, std::string field, const enaz::TSoz_SB& reading) {
  if (field == sc::kPluralAndPossession) field = std::string(sc::kOwnPairExpanded);
  vrn::stringarray pieces;
  vrn::SplitString(field, ' ', pieces);
  const bool preposition = enaz::KodBashlayir(reading.KodInf.Kod, sc::kPrepositionClass);
  for (std::string& piece : pieces) {
    if (piece == sc::kPossessive && !preposition) piece = std::string(sc::kThirdPersonPossession);
    enaz::AddToOzShek(meaning, piece, "oz");
  }
}

void addAfterCodes(enaz::TMenaSozAz& meaning, const std::string& field,
                   const enaz::TSoz_SB& reading) {
  if (meaning.Shert == sc::kIntransitive) return;  // an intransitive verb governs nothing
  vrn::stringarray pieces;
  vrn::SplitString(field, ' ', pieces);
  const bool verb = enaz::KodBashlayir(reading.KodInf.Kod, sc::kVerbClass);
  for (std::string& piece : pieces) {
    // For anything but a verb, a possessive after the word means third-person possession. A
    // possessed code always becomes the genitive.
    if (piece == sc::kPossessive && !verb) piece = std::string(sc::kThirdPersonPossession);
    if (piece == sc::kPossessed) piece = std::string(sc::kGenitive);
    enaz::AddToSonraShek(meaning, piece, "sonra");
  }
}

// The before, own and after codes are added in that order, after condition, word, tags and order.
// The after codes see the condition already set, so an intransitive row gets none.
void appendTableMeaning(enaz::TSoz_SB& reading, const vrn::TCommonTable& table, int row) {
  enaz::TMenaSozAz meaning;
  meaning.Shert = table.Cell(kConditionField, row);
  meaning.AzSoz = table.Cell(kWordField, row);
  meaning.AzSozIlk = meaning.AzSoz;
  meaning.Metn = table.Cell(kTagsField, row);
  meaning.Sira = vrn::wholeNumberOf(table.Cell(kOrderField, row));
  vrn::stringarray before;
  vrn::SplitString(table.Cell(kBeforeField, row), ' ', before);
  for (const std::string& code : before) enaz::AddToEvvelShek(meaning, code, "evvel");
  addOwnCodes(meaning, table.Cell(kOwnField, row), reading);
  addAfterCodes(meaning, table.Cell(kAfterField, row), reading);
  reading.Menalar.push_back(std::move(meaning));
}

void appendDictionaryMeanings(enaz::TSoz_SB& reading) {
  // A reading without a dictionary id keeps its own Metn3 text as its only meaning.
  if (reading.KodInf.KodId == 0) {
    reading.Menalar.push_back(bareMeaning(reading.Metn3));
    return;
  }
  const auto set = static_cast<std::size_t>(reading.DestIndeksi);
  // The sign is tested first, so an index of -1 cannot slip past the size test by wrapping to a
  // huge unsigned value.
  if (reading.DestIndeksi < 0 || set >= enaz::EnAzDictionarySets.size())
    throw std::out_of_range("dictionary set " + std::to_string(reading.DestIndeksi) +
                            " does not exist");
  // A word reading reads the main table. A combination reading, the only other kind that reaches
  // this point, reads the combinations table.
  vrn::TCommonTable* table = reading.Nov == sc::kWordReading ? enaz::EnAzDictionarySets[set].MainAz
                                              : enaz::EnAzDictionarySets[set].CombinationsAz;
  if (table == nullptr) throw std::logic_error("the dictionary set has no meaning table");
  for (int row : meaningRows(*table, reading.KodInf.KodId)) {
    if (!table->Cell(kMustBeEmptyField, row).empty()) continue;
    appendTableMeaning(reading, *table, row);
  }
}

void appendFixedExpressionMeaning(enaz::TSoz_SB& reading, const enaz::TQSSBar& groups) {
  // at() throws when the group index is out of range. The catch in SozunMenalariniTap turns that
  // into a log line.
  const enaz::TQSSB& group = groups.at(static_cast<std::size_t>(reading.QSSBIndeksi));
  // A group's own text takes precedence over the fixed-expression table.
  if (!group.Metn.empty()) {
    reading.Menalar.push_back(bareMeaning(group.Metn));
    return;
  }
  if (reading.KodInf.KodId < 0 || reading.EnMetn.empty()) return;
  // The id serves directly as the record position in tblQSSB, so id 7 reads record 7's text.
  enaz::tblQSSB.Current = reading.KodInf.KodId;
  reading.Menalar.push_back(bareMeaning(enaz::tblQSSB.FieldValue(kFixedTextField)));
}

// Returns the index of the first meaning whose condition equals `cond`, or -1 when there is none.
int firstWithCondition(const std::vector<enaz::TMenaSozAz>& meanings, std::string_view cond) {
  for (std::size_t i = 0; i < meanings.size(); ++i)
    if (meanings[i].Shert == cond) return static_cast<int>(i);
  return -1;
}

void logMeanings(const enaz::TSoz_SB& reading) {
  // A reading with no meaning logs a warning. Otherwise only the first meaning, the one that ranks
  // first after sorting, is logged.
  if (reading.Menalar.empty()) {
    enaz::WriteLog(enaz::formatLog(u"XƏBƏRDARLIQ! \"%s\" sözünün tərcüməsi yoxdur!"sv,
                                   {enaz::AnsiToWide(reading.EnMetn)}));
    return;
  }
  enaz::WriteLog(enaz::formatLog(u"     %s → %s"sv, {enaz::AnsiToWide(reading.EnMetn),
                                                   vrn::AzToWide(reading.Menalar.front().AzSoz)}));
}

}  // namespace

// Only the first transitive and the first intransitive meaning are adjusted, and only their order
// numbers are exchanged, so the transitive one always ends up with the smaller number. Example:
// transitive 0 and intransitive 3 become 999 and 3; since 999 > 3 they swap, giving 3 and 999. If
// both are 0, both become 999 and then 1001 and 1002, which puts them behind every unordered
// meaning.
void enaz::MenalariSirala(std::vector<TMenaSozAz>& meanings) {
  const int vt = firstWithCondition(meanings, sc::kTransitive);
  const int vi = firstWithCondition(meanings, sc::kIntransitive);
  if (vt >= 0 && vi >= 0) {
    std::int32_t& a = meanings[static_cast<std::size_t>(vt)].Sira;
    std::int32_t& b = meanings[static_cast<std::size_t>(vi)].Sira;
    if (a == 0) a = kUnordered;
    if (b == 0) b = kUnordered;
    if (a > b) {
      std::swap(a, b);
    } else if (a == b) {
      a = 1001;
      b = 1002;
    }
  }
  // Remaining zeros count as unordered and go behind every numbered meaning.
  for (TMenaSozAz& meaning : meanings)
    if (meaning.Sira == 0) meaning.Sira = kUnordered;
  // The exchange sort the order was always made with: equal orders may change places.
  for (std::size_t k = 0; k + 1 < meanings.size(); ++k)
    for (std::size_t l = k + 1; l < meanings.size(); ++l)
      if (meanings[k].Sira > meanings[l].Sira) std::swap(meanings[k], meanings[l]);
}

// Readings of any other kind gain no meanings but are still sorted and logged. After an exception,
// the reading keeps whatever meanings it gained before the throw.
void enaz::SozunMenalariniTap(TSoz_SB& reading, const TQSSBar& groups) {
  try {
    if (reading.Nov == sc::kWordReading || reading.Nov == sc::kCombinationReading)
      appendDictionaryMeanings(reading);
    else if (reading.Nov == sc::kFixedExpressionReading)
      appendFixedExpressionMeaning(reading, groups);
    MenalariSirala(reading.Menalar);
    logMeanings(reading);
  } catch (...) {
    logStageError(u"SƏHV! SozunMenalariniTap(\"%s\") {%s}"sv, {AnsiToWide(reading.EnMetn)});
  }
}

void enaz::TercumeleriGotur(TCumle_2& sentence) {
  // Each group word has only its first reading looked up. Clause words, homogeneous sides and
  // members, and clause heads have every reading looked up. A reading reached along two of these
  // paths gains its meanings twice.
  guardedStage(u"SƏHV! Sintez.TərcümələriGötür() {%s}"sv, [&] {
    const TQSSBar& groups = sentence.QSSBler;
    for (std::size_t g = 0; g < sentence.QSSBler.size(); ++g)
      for (TSoz& word : sentence.QSSBler[g].Sozler)
        if (!word.Oxunushlar.empty()) SozunMenalariniTap(word.Oxunushlar.front(), groups);
    for (TBudaqCumle& clause : sentence.BudaqCumleler)
      for (THCumle& part : clause.Hisseler)
        for (TSoz& word : part.Sozler)
          for (TSoz_SB& reading : word.Oxunushlar) SozunMenalariniTap(reading, groups);
    for (THemcinsUzvler& group : sentence.HemcinsUzvler)
      for (TTeref& side : group.Terefler) {
        for (TSoz_SB& reading : side.Soz.Oxunushlar) SozunMenalariniTap(reading, groups);
        for (TUzv& member : side.Uzvler)
          for (TSoz_SB& reading : member.Soz.Oxunushlar) SozunMenalariniTap(reading, groups);
      }
    for (TBudaqCumle& clause : sentence.BudaqCumleler)
      for (TSoz_SB& reading : clause.BashSoz.Oxunushlar) SozunMenalariniTap(reading, groups);
  });
  // A blank log line closes this sentence's list of translations.
  WriteLog(u" ");
}
