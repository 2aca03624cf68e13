/*
 * Picks, for every reading, the Azerbaijani meanings whose conditions hold in the sentence.
 * Polisemiya walks every reading of every word, then tests each clause's head word and each list
 * side's conjunction inside the part where it will stand. SozunPolisemiyasi tests meaning
 * conditions in order through ShertiYoxla and evalCondition. A condition is space-separated
 * alternatives of '&'-joined conjuncts. A conjunct is a feature id, a keyword, a named condition
 * that ShertinIfadesi expands, or a positional atom that tests a reading at some place relative to
 * the tested one.
 */
#include "enaz/synthesis/unEnAzPolisemiya.h"

#include "common/PascalString.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/synthesis/SintezCodes.h"
#include "enaz/synthesis/SintezFeatures.h"
#include "tables/BazaUnit.h"
#include "tables/UnDmEnAzDataModule.h"

#include <algorithm>
#include <optional>

using namespace std::string_view_literals;
namespace sc = enaz::codes;

namespace {

using enaz::TCumle;
using enaz::TSoz;
using enaz::TSoz_SB;
using enaz::asciiLower;

// Words of these classes are not counted as neighbours of a verb.
const vrn::stringarray& skippedNeighbours() {
  // The verb-neighbour searches of readingAfter and readingBefore pass this list to QonshuSozuTap,
  // so adverbs between a verb and its neighbour are stepped over.
  static const vrn::stringarray list{std::string(sc::kAdverbClass)};
  return list;
}

// One test: the sentence, the place of the tested reading, and a copy of the words of
// its part in which the tested reading stands as an empty reading holding the tested
// meaning. Only feature tests read that copy, so it is made at the first of them: most
// conditions name none, and copying the part for each of them would cost the most.
struct TestContext {
  // The context keeps a reference to the sentence, so it must not outlive it; the tested meaning's
  // text is moved in.
  TestContext(const enaz::TCumle_2& s, int clause, int part, int wordIndex, int reading,
              std::string meaning)
      : sentence(s), c(clause), p(part), k(wordIndex), l(reading), testedMeaning(std::move(meaning)) {}

  const enaz::TCumle_2& sentence;
  int c = 0, p = 0, k = 0, l = 0;
  // Set by ShertiYoxla from the word's class code. It makes the before/after lookups use the
  // neighbour search and the word's own code.
  bool verb = false;
  std::string testedMeaning;  // AzSozIlk of the meaning whose condition is tested

  const TCumle& words() const {
    return sentence.BudaqCumleler.at(static_cast<std::size_t>(c))
        .Hisseler.at(static_cast<std::size_t>(p))
        .Sozler;
  }
  const TSoz& word() const { return words().at(static_cast<std::size_t>(k)); }
  // The copy is made once per context, so every feature test of one condition, nested named ones
  // included, sees the same working words.
  TCumle& working() {
    if (!workingMade_) {
      Menimset_TCumle(working_, words());
      TSoz_SB stand;
      stand.SechilmishMena = testedMeaning;
      // The tested reading is replaced by an empty reading whose SechilmishMena is the tested
      // meaning, so a feature sees that meaning as already chosen.
      working_.at(static_cast<std::size_t>(k)).Oxunushlar.at(static_cast<std::size_t>(l)) = stand;
      workingMade_ = true;
    }
    return working_;
  }

private:
  TCumle working_;
  bool workingMade_ = false;
};

// Declared ahead because IfadeniYoxla recurses into it through named conditions.
bool evalCondition(std::string condition, TestContext& ctx, int depth);

// A whole number of at most nine digits, with an optional minus sign.
std::optional<std::int32_t> wholeNumber(std::string_view s) {
  std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
  // Nine digits at most keeps the value within int32 without overflow. A lone "-", an empty string
  // or ten digits gives nullopt; for example, "-12" gives -12.
  if (i == s.size() || s.size() - i > 9) return std::nullopt;
  std::int32_t value = 0;
  for (std::size_t j = i; j < s.size(); ++j) {
    if (s[j] < '0' || s[j] > '9') return std::nullopt;
    value = value * 10 + (s[j] - '0');
  }
  return i == 1 ? -value : value;
}

bool isDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

bool contains(std::string_view text, std::string_view part) {
  // An empty part never counts as contained, unlike find, so an empty item cannot match every tag
  // or category.
  return !part.empty() && text.find(part) != std::string_view::npos;
}

// Letters A to Z lower-cased, every other byte as it is.

int mainReadingIndex(const TSoz& word, const TestContext& ctx) {
  // A negative result means the word has no main reading, and the callers then treat the test as
  // failing.
  return enaz::SBdeEsasID(word, ctx.sentence.Birleshmeler);
}

bool isMainReadingOfLastWord(const TestContext& ctx) {
  // Backs the conjunct "(-1.)": the tested reading must be its word's main reading, and the word
  // must be the last of the part.
  return mainReadingIndex(ctx.word(), ctx) == ctx.l &&
         ctx.k == static_cast<int>(ctx.words().size()) - 1;
}

// A reading that says "not": tagged as negation, or whose stem holds the word "not".
bool saysNot(const TSoz_SB& reading) {
  if (contains(reading.Teqler, sc::kTagNegation)) return true;
  const std::string stem = enaz::asciiLower(vrn::Trim(reading.Kok));
  // The stem is trimmed and lower-cased first, so "Cannot" counts through its ending.
  return stem.starts_with("not") || stem.ends_with("not") || contains(stem, " not ");
}

bool mainReadingSaysNot(const TSoz& word, const TestContext& ctx) {
  const int r = mainReadingIndex(word, ctx);
  return r >= 0 && saysNot(word.Oxunushlar[static_cast<std::size_t>(r)]);
}

bool isNegated(const TestContext& ctx) {
  const TCumle& words = ctx.words();
  // Walks back from the tested word to the nearest word of the verb class, and only that verb is
  // examined: the break below ends the walk after it.
  for (int i = ctx.k; i >= 0; --i) {
    const TSoz& verb = words[static_cast<std::size_t>(i)];
    if (!enaz::KodBashlayir(verb.KodInf.Kod, sc::kVerbClass)) continue;
    if (mainReadingSaysNot(verb, ctx)) return true;
    if (i > 0) {
      const TSoz& before = words[static_cast<std::size_t>(i - 1)];
      // An auxiliary right before the verb that says "not" negates it.
      if (enaz::KodBashlayir(before.KodInf.Kod, sc::kAuxiliary) &&
          mainReadingSaysNot(before, ctx))
        return true;
      // "not" of a modal still stands between it and its verb ("can not go").
      if (i > 1 && mainReadingSaysNot(before, ctx) &&
          enaz::KodBashlayir(words[static_cast<std::size_t>(i - 2)].KodInf.Kod, sc::kAuxiliary))
        return true;
    }
    break;
  }
  TSoz_SB previous;
  // When no verb is negated, a reading right before the tested one whose Metn3 is "without" still
  // counts as negation.
  if (!enaz::SBniGotur2(words, ctx.k, ctx.l, -1, previous)) return false;
  return enaz::asciiLower(previous.Metn3) == "without";
}

// Self is tested when the atom has no prefix. "$m" selects the subject, "$x" the predicate, "$of"
// the other side of an "of" combination, ">" a reading after and "<" one before.
enum class Position { Self, Subject, Predicate, OfSide, After, Before };

// The reading a positional condition tests, read where it stands (a reading of the
// sentence, or `own` where a lookup hands over a copy), and the code it is tested
// with: its own, or the code of the word that holds it.
struct TestedReading {
  const TSoz_SB* reading = nullptr;
  std::string_view code;
  // pointAt may aim reading at own, so a copied TestedReading would still point into the
  // original's own.
  TSoz_SB own;

  void pointAt(const TSoz_SB& r) {
    reading = &r;
    code = r.KodInf.Kod;
  }
};

bool testedReadingOf(const TCumle& words, int w, const TestContext& ctx, bool takeWordCode,
                   TestedReading& out) {
  if (w < 0 || w >= static_cast<int>(words.size())) return false;
  const TSoz& word = words[static_cast<std::size_t>(w)];
  const int r = mainReadingIndex(word, ctx);
  if (r < 0) return false;
  out.pointAt(word.Oxunushlar[static_cast<std::size_t>(r)]);
  // With takeWordCode, digit items are compared with the word's code rather than the reading's
  // own.
  if (takeWordCode) out.code = word.KodInf.Kod;
  return true;
}

// True when any reading with an index in [from, to) lists entry among its IDler.
bool inIdsOf(const TSoz& word, int from, int to, std::int32_t entry) {
  for (int r = from; r < to; ++r)
    if (vrn::VariantIndex(word.Oxunushlar[static_cast<std::size_t>(r)].IDler, entry) >= 0)
      return true;
  return false;
}

// Within word k: the reading that stands for the combination of `neighbour` that the
// readings on the other side of it (indexes [from, to)) do not take part in.
bool readingOfOwnCombination(const TestContext& ctx, const TSoz_SB& neighbour, int from, int to,
                             TestedReading& out) {
  const TSoz& word = ctx.word();
  const auto& rows = ctx.sentence.Birleshmeler.Birleshmeler1;
  // Walks the neighbour's combination entries from the last one. It skips those that readings on
  // the other side share, and the first unshared entry decides. An out-of-range entry or a row
  // with no reading in this word fails without trying earlier entries.
  for (int i = static_cast<int>(neighbour.IDler.size()) - 1; i >= 0; --i) {
    const std::int32_t entry = neighbour.IDler[static_cast<std::size_t>(i)];
    if (inIdsOf(word, from, to, entry)) continue;
    if (entry < 0 || entry >= static_cast<int>(rows.size())) return false;
    const int r = enaz::IDileSBTap2(word, rows[static_cast<std::size_t>(entry)]);
    if (r < 0) return false;
    out.pointAt(word.Oxunushlar[static_cast<std::size_t>(r)]);
    return true;
  }
  return false;
}

bool readingAfter(const TestContext& ctx, int n, TestedReading& out) {
  const TCumle& words = ctx.words();
  // Only the word's main reading looks at whole words n places on; any other reading follows its
  // own combination chain.
  if (mainReadingIndex(ctx.word(), ctx) == ctx.l) {
    int w = ctx.k + n;
    if (ctx.verb) {
      TSoz found;
      // QonshuSozuTap overwrites w with the found neighbour's place, skipping adverbs.
      enaz::QonshuSozuTap(words, ctx.k, n, skippedNeighbours(), w, found);
      // A participle right before a noun is that noun's attribute ("found the stolen
      // money"): the word after a full verb is then the noun, the verb's object.
      if (n == 1 && enaz::IsAttributeParticiple(words, w) &&
          ctx.word().KodInf.Kod != sc::kAuxiliary)
        ++w;
    }
    return testedReadingOf(words, w, ctx, true, out);
  }
  int w2 = -1, r2 = -1;
  TSoz_SB next;
  if (!enaz::SBniGotur(words, ctx.k, ctx.l, 1, w2, r2, next) || w2 < 0) return false;
  // When the next reading lies in another word, the main reading of word k+n is tested with that
  // reading's own code.
  if (w2 != ctx.k) return testedReadingOf(words, ctx.k + n, ctx, false, out);
  // Inside one word only the next step (n == 1) can be followed.
  if (n != 1) return false;
  return readingOfOwnCombination(ctx, next, 0, r2, out);
}

bool readingBefore(const TestContext& ctx, int n, TestedReading& out) {
  const TCumle& words = ctx.words();
  const TSoz_SB& tested = ctx.word().Oxunushlar.at(static_cast<std::size_t>(ctx.l));
  // A distance above one, or a tested reading with a verb code, looks at whole words; a nearer
  // non-verb reading follows the previous reading of its chain.
  if (n > 1 || enaz::KodBashlayir(tested.KodInf.Kod, sc::kVerb)) {
    if (!ctx.verb) return testedReadingOf(words, ctx.k - n, ctx, false, out);
    int w = -1;
    TSoz found;
    enaz::QonshuSozuTap(words, ctx.k, -n, skippedNeighbours(), w, found);
    return testedReadingOf(words, w, ctx, true, out);
  }
  int w2 = -1, r2 = -1;
  TSoz_SB previous;
  if (!enaz::SBniGotur(words, ctx.k, ctx.l, -1, w2, r2, previous) || w2 < 0) return false;
  if (w2 != ctx.k) return testedReadingOf(words, ctx.k - 1, ctx, false, out);
  // Within the same word, only the readings after the previous one (from r2+1 on) count as the
  // other side.
  return readingOfOwnCombination(ctx, previous, r2 + 1,
                                 static_cast<int>(ctx.word().Oxunushlar.size()), out);
}

// The lookups of the subject, the predicate and the of-side fill a reading of their own.
bool ownReading(bool found, TestedReading& out) {
  // The lookup has already copied its reading into out.own; the pointer is aimed there only on
  // success.
  if (found) out.pointAt(out.own);
  return found;
}

bool testedReading(const TestContext& ctx, Position position, int n, TestedReading& out) {
  switch (position) {
    case Position::Self:
      // Self reads the sentence's own reading, not the working copy with the tested meaning.
      out.pointAt(ctx.word().Oxunushlar.at(static_cast<std::size_t>(ctx.l)));
      return true;
    case Position::Subject: return ownReading(enaz::MubtedaSBniGotur(out.own, ctx.words()), out);
    case Position::Predicate: return ownReading(enaz::XeberSBniGotur(out.own, ctx.words()), out);
    case Position::OfSide:
      return ownReading(
          enaz::OfTerefiniGotur(out.own, ctx.words(), ctx.sentence.Birleshmeler, ctx.l, ctx.k), out);
    case Position::After: return readingAfter(ctx, n, out);
    case Position::Before: return readingBefore(ctx, n, out);
  }
  return false;
}

bool englishSuffixMatches(const TSoz_SB& reading, std::string_view suffix) {
  // The text after "-" is looked up as a key of the suffix table, which moves that shared table's
  // current record. Its field 1 code is then sought among the reading's English suffixes.
  if (!enaz::tblShekilchi.Locate(suffix)) return false;
  const std::string code = enaz::tblShekilchi.FieldValue(1);
  for (const enaz::TShekEn& s : reading.EnShekilchiler)
    if (s.Kod == code) return true;
  return false;
}

bool placeHolds(const TestContext& ctx, std::int32_t n) {
  const TCumle& words = ctx.words();
  int m = 0;
  while (m < static_cast<int>(words.size()) && words[static_cast<std::size_t>(m)].Nomre < 0) ++m;
  const int place = ctx.k - m;
  // A positive n counts from one at the front; a negative one counts back from the end of the
  // part. With five counted words and none skipped, "2." holds at k = 1 and "-1." holds at k = 4
  // (4 - 5 = -1).
  if (n >= 0) return n == place + 1;
  return n == place - static_cast<int>(words.size());
}

bool itemHolds(const TestContext& ctx, int kind, const std::string& item, const TestedReading& tested) {
  const TSoz_SB& rd = *tested.reading;
  switch (kind) {
    // Kind 0, a bare item, compares English text case-insensitively, with "_" standing for a
    // space: "at_home" matches "At home".
    case 0: return enaz::asciiLower(rd.EnMetn) == enaz::asciiLower(vrn::ReplaceAll(item, "_", " "));
    case 1: {
      if (item == "art") return rd.Artikl != 0;
      if (item == "mart") return rd.Artikl == sc::kDefiniteArticle;
      if (item == "qmart") return rd.Artikl == sc::kIndefiniteArticle;
      // An item of four letters or more that opens with "ct" tests the type text of the tested
      // word's clause, not the reading.
      if (item.size() >= 4 && item.starts_with("ct"))
        return contains(ctx.sentence.BudaqCumleler.at(static_cast<std::size_t>(ctx.c)).Tip, item);
      if (item.starts_with("-")) return englishSuffixMatches(rd, item.substr(1));
      // A digit item is a code prefix, so "002" matches every code that starts with it.
      if (isDigits(item)) return enaz::KodBashlayir(tested.code, item);
      return contains(rd.Teqler, item);
    }
    case 2: return contains(rd.Kateqoriyalar, item);
    case 3: {
      // "(n)" holds when the part has exactly n words; "(n.)" holds when the tested word stands at
      // place n.
      if (const auto n = wholeNumber(item))
        return static_cast<std::int32_t>(ctx.words().size()) == *n;
      if (item.size() > 1 && item.back() == '.')
        if (const auto n = wholeNumber(std::string_view(item).substr(0, item.size() - 1)))
          return placeHolds(ctx, *n);
      return false;
    }
    default: return false;
  }
}

bool positionalHolds(std::string atom, const TestContext& ctx) {
  Position position = Position::Self;
  int n = 0;
  if (atom.starts_with("$m")) {
    position = Position::Subject;
    atom.erase(0, 2);
  } else if (atom.starts_with("$x")) {
    position = Position::Predicate;
    atom.erase(0, 2);
  } else if (atom.starts_with("$of")) {
    position = Position::OfSide;
    atom.erase(0, 3);
  } else if (!atom.empty() && (atom[0] == '<' || atom[0] == '>')) {
    position = atom[0] == '>' ? Position::After : Position::Before;
    std::size_t j = 1;
    while (j < atom.size() && atom[j] >= '0' && atom[j] <= '9') ++j;
    const std::string digits = atom.substr(1, j - 1);
    if (j == atom.size() && !digits.empty()) {
      n = 1;  // the digits are the item itself
      atom = digits;
    } else {
      n = digits.empty() ? 1 : wholeNumber(digits).value_or(0);
      atom.erase(0, j);
    }
    // ">0..." or a digit run that wholeNumber rejects gives n = 0, so the atom fails.
    if (n <= 0) return false;  // a distance no word can stand at
  }
  int kind = 0;
  if (!atom.empty() && (atom[0] == '[' || atom[0] == '{' || atom[0] == '(')) {
    kind = atom[0] == '[' ? 1 : atom[0] == '{' ? 2 : 3;
    atom.erase(0, 1);
    // One closing bracket of any of the three kinds is dropped, whatever the opening one was.
    if (!atom.empty() && (atom.back() == ')' || atom.back() == ']' || atom.back() == '}'))
      atom.pop_back();
  }
  TestedReading reading;
  // A tested reading with an empty code fails every item, even text and tag items.
  if (!testedReading(ctx, position, n, reading) || reading.code.empty()) return false;
  vrn::stringarray items;
  vrn::SplitString(atom, ',', items);
  // The comma-separated items are alternatives: the atom holds as soon as any item holds.
  for (const std::string& item : items)
    if (itemHolds(ctx, kind, item, reading)) return true;
  return false;
}

// Named conditions nest at most this deep (the table's own nesting is three).
constexpr int kMaxNamedDepth = 8;

bool IfadeniYoxla(const std::string& atom, TestContext& ctx, int depth) {
  // A nonzero whole number is a rule-store feature, tested on the working copy at word k. "0" is
  // treated as a name or positional atom.
  if (const auto id = wholeNumber(atom); id && *id != 0)
    return enaz::featureHoldsAtWord(*id, ctx.working(), ctx.k, ctx.sentence.Birleshmeler);
  if (atom == "inkar") return isNegated(ctx);
  // A question is recognised only by the sentence's end mark being "?".
  if (atom == "sual") return ctx.sentence.SonIsare == "?";
  if (atom == "emr") return false;  // reserved: no imperative test
  // The clause of the word stands first in the sentence ("Because he was ill, ...").
  if (atom == "firstclause") return ctx.c == 0;
  // An empty expansion means the name is unknown, or is empty in this clause. The atom is then
  // tested as a positional one.
  const std::string expansion = enaz::ShertinIfadesi(atom, ctx.sentence.BudaqCumleler, ctx.c);
  if (!expansion.empty()) {
    if (depth >= kMaxNamedDepth) return false;
    return evalCondition(expansion, ctx, depth + 1);
  }
  return positionalHolds(atom, ctx);
}

bool conjunctHolds(const std::string& conjunct, TestContext& ctx, int depth) {
  // These two conjuncts are matched as whole strings before any other parsing, so "(-1.)" here
  // never reaches the place test of itemHolds.
  if (conjunct == "(-1.)") return isMainReadingOfLastWord(ctx);
  if (conjunct == "!(-1.)") return !isMainReadingOfLastWord(ctx);
  // A leading "!" negates only this one conjunct; evalCondition handles the negation of a whole
  // condition.
  if (conjunct.starts_with("!")) return !IfadeniYoxla(conjunct.substr(1), ctx, depth);
  return IfadeniYoxla(conjunct, ctx, depth);
}

struct WholeRewrite {
  std::string_view from, to;
};
// A whole condition equal to a `from` text is replaced by its `to` text before parsing. The two
// "!" names become whole-condition negations of the named expansion.
constexpr WholeRewrite kWholeRewrites[] = {{"1164", ">[001000086]"},
                                           {"1165", ">[001000010] >[e33]"},
                                           {"!animobj", "! animobj"},
                                           {"!animsubj", "! animsubj"}};

bool evalCondition(std::string condition, TestContext& ctx, int depth) {
  condition = vrn::Trim(condition);
  for (const WholeRewrite& r : kWholeRewrites)
    if (condition == r.from) condition = std::string(r.to);
  bool negate = false;
  // Only "! " with a space, or a lone "!", negates the whole condition. "!x" stays a negated
  // conjunct.
  if (condition.starts_with("! ") || condition == "!") {
    condition[0] = ' ';
    condition = vrn::Trim(condition);
    negate = true;
  }
  vrn::stringarray alternatives;
  // Spaces separate alternatives (or) and '&' separates conjuncts (and), both short-circuited. For
  // example, ">[005]&>2[001901] [tsm]" holds if the next word's code starts with 005 and the one
  // after it with 001901, or else if the tested reading is tagged tsm.
  vrn::SplitString(condition, ' ', alternatives);
  bool holds = false;
  for (const std::string& alternative : alternatives) {
    vrn::stringarray conjuncts;
    vrn::SplitString(alternative, '&', conjuncts);
    bool all = true;
    for (const std::string& conjunct : conjuncts)
      if (!conjunctHolds(conjunct, ctx, depth)) {
        all = false;
        break;
      }
    if (all) {
      holds = true;
      break;
    }
  }
  return negate ? !holds : holds;
}

// The first reading in word order that carries the tag is copied out; later ones are ignored.
bool firstTagged(TSoz_SB& out, const TCumle& words, std::string_view tag) {
  for (const TSoz& word : words)
    for (const TSoz_SB& reading : word.Oxunushlar)
      if (contains(reading.Teqler, tag)) {
        out = reading;
        return true;
      }
  return false;
}

}  // namespace

bool enaz::MubtedaSBniGotur(TSoz_SB& reading, const TCumle& words) {
  return firstTagged(reading, words, sc::kTagSubject);
}

bool enaz::XeberSBniGotur(TSoz_SB& reading, const TCumle& words) {
  return firstTagged(reading, words, sc::kTagPredicate);
}

// Finds the reading on the other side of an "of" combination that the tested reading opens.
bool enaz::OfTerefiniGotur(TSoz_SB& reading, const TCumle& words,
                           const TBirleshmeler& combinations, int l, int k) {
  const TSoz_SB& tested =
      words.at(static_cast<std::size_t>(k)).Oxunushlar.at(static_cast<std::size_t>(l));
  if (tested.IDler.empty()) return false;
  const auto& rows = combinations.Birleshmeler1;
  auto rowAt = [&](std::int32_t i) -> const TBirleshme1* {
    return i >= 0 && i < static_cast<int>(rows.size()) ? &rows[static_cast<std::size_t>(i)]
                                                       : nullptr;
  };
  bool found = false;
  for (std::int32_t entry : tested.IDler) {
    const TBirleshme1* row = rowAt(entry);
    // Entries outside the combination rows, or rows of another kind, are skipped rather than
    // failing.
    if (row == nullptr || row->Nov != sc::kOfCombination) continue;
    const TBirleshme1* left = rowAt(row->SolIndeks);
    const TBirleshme1* right = rowAt(row->SagIndeks);
    // Only rows whose left member is the tested reading's first combination ID qualify.
    if (left == nullptr || right == nullptr || left->ID != tested.IDler.front()) continue;
    int w = -1, r = -1;
    if (!IDileSBTap3(words, right->ID, w, r)) continue;
    reading = words[static_cast<std::size_t>(w)].Oxunushlar[static_cast<std::size_t>(r)];
    found = true;  // the last row that qualifies decides
  }
  return found;
}

// Expands a condition name into condition text, or gives empty for an unknown name.
std::string enaz::ShertinIfadesi(std::string_view name, const TBudaqCumleMassivi& clauses,
                                 int c) {
  // The "mechul" text is also part of the "vt" expansion.
  static constexpr std::string_view kMechul = "[001000010]&<[ftb] [001922] [e33]&<[ftb]";
  const bool lastClause = c == static_cast<int>(clauses.size()) - 1;
  if (name == "mechul") return std::string(kMechul);
  if (name == "vt")
    return std::string(">[002,001910,003,006] >[005]&>2[002,001910,003,006] "
                       ">[005]&>2[005]&>3[002,001910,003,006] ") +
           std::string(kMechul) +
           " [tsm]&>[001901] [tsm]&>[005]&>2[001901] [tsm]&>to&>2[001901] "
           "[tsm]&>[005]&2>to&>3[001901]";
  if (name == "vi")
    return "!>[002,001910,003,006] >[005]&!>2[002,001910,003,006] "
           ">[005]&>2[005]&!>3[002,001910,003,006]";
  if (name == "vrefl") return ">myself,himself,herself,themselves,yourself,itself,ourself";
  if (name == "f2t")
    return ">[002,001910,003,006]&>2[002,001910,003,006] >[003201,003101,003361]&!>it "
           ">[002]&>{ins,hyv,ads,tsk,inq}";
  if (name == "copula")
    return ">[004,00192] [fts]&>[002,001910,003]&>2[004,00192] "
           "[fts]&>[002,001910,003]&>2[002,001910,003]";
  if (name == "animobj")
    return ">{ins,hyv,ads} >[005]&2>{ins,hyv,ads} >[003201,003101,003361]&!>it "
           ">[005]&2>[003201,003101,003361]";
  if (name == "inanimobj")
    return ">[002]&!>{ins,hyv,ads} >[005]&>2[002]&!>2{ins,hyv,ads} >[003]&!>[003361] "
           ">[005]&>2[003&!>2[003361]";
  if (name == "animsubj") return "$m{ins,hyv,ads} $m[003361]&!$mit";
  if (name == "inf") return ">[001901] >[005]&>2[001901]";
  if (name == "vtinf") return ">[002,001910,003]&>2[001901] >[005]&>2[002,001910,003]&>2[001901]";
  // "clause" and "vtclause" expand only when the word's clause is not the sentence's last; in the
  // last clause they are empty and are then tested as positional atoms.
  if (name == "clause") return lastClause ? std::string() : std::string("(-1.)");
  if (name == "vtclause") return lastClause ? std::string() : std::string("(-2.)&vt");
  return {};
}

// Unlike SozunPolisemiyasi, the arguments run c, m, l, k, p, with m the meaning's index in the
// reading.
bool enaz::ShertiYoxla(std::string_view condition, const TCumle_2& sentence, int c, int m, int l,
                       int k, int p) {
  const TSoz& word = sentence.BudaqCumleler.at(static_cast<std::size_t>(c))
                        .Hisseler.at(static_cast<std::size_t>(p))
                        .Sozler.at(static_cast<std::size_t>(k));
  TestContext ctx(sentence, c, p, k, l,
                  word.Oxunushlar.at(static_cast<std::size_t>(l)).Menalar.at(static_cast<std::size_t>(m)).AzSozIlk);
  // The flag comes from the word's class code, not the reading's.
  ctx.verb = KodBashlayir(word.KodInf.Kod, sc::kVerbClass);
  return evalCondition(std::string(condition), ctx, 0);
}

// Conditionless meanings are passed over. A meaning whose condition fails is erased, and the first
// one that holds keeps only the meanings with exactly its condition. For example, with A{X}, B{},
// C{X}, D{Y}: if X fails, A and C go; if Y then holds, only D stays and B goes too. If no
// condition holds, only the conditionless meanings remain.
void enaz::SozunPolisemiyasi(TCumle_2& sentence, int c, int p, int l, int k) {
  TSoz_SB& reading = sentence.BudaqCumleler.at(static_cast<std::size_t>(c))
                         .Hisseler.at(static_cast<std::size_t>(p))
                         .Sozler.at(static_cast<std::size_t>(k))
                         .Oxunushlar.at(static_cast<std::size_t>(l));
  try {
    std::vector<TMenaSozAz>& meanings = reading.Menalar;
    std::size_t i = 0;
    while (i < meanings.size()) {
      if (meanings[i].Shert.empty()) {
        ++i;
        continue;
      }
      const std::string condition = meanings[i].Shert;
      // The index after earlier erasures is passed, so ShertiYoxla reads the meaning now at i. A
      // condition shared by several meanings is tested again for each of them.
      if (!ShertiYoxla(condition, sentence, c, static_cast<int>(i), l, k, p)) {
        meanings.erase(meanings.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      WriteLog(formatLog(u"     pol: \"%s\" {%s} \"%s\""sv,
                         {AnsiToWide(reading.EnMetn), AnsiToWide(condition),
                          vrn::AzToWide(meanings[i].AzSoz)}));
      // Conditionless meanings are erased here too, once some condition has held.
      std::erase_if(meanings, [&](const TMenaSozAz& m) { return m.Shert != condition; });
      break;
    }
  } catch (...) {
    // Any exception ends the choice for this reading; erasures already made stay.
    logStageError(u"SƏHV! SozunPolisemiyasi(\"%s\") {%s}"sv, {AnsiToWide(reading.EnMetn)});
  }
}

namespace {

// The conjunction of a list's side ("or", "and") is chosen for in the place it takes,
// right after the side's last member in the part that holds it, so that a condition of
// its meanings reads the sentence around the list: "or" of a question is "yoxsa", of a
// statement "və ya". A side whose last member no part holds keeps its meanings.
void chooseListConjunctions(enaz::TCumle_2& sentence) {
  // Only the first part found to hold the side's last member gets the conjunction, matched by
  // Nomre.
  enaz::TBudaqCumleMassivi& clauses = sentence.BudaqCumleler;
  for (enaz::THemcinsUzvler& group : sentence.HemcinsUzvler)
    for (enaz::TTeref& side : group.Terefler) {
      if (side.Soz.Oxunushlar.empty() || side.Uzvler.empty()) continue;
      const std::int32_t last = side.Uzvler.back().Soz.Nomre;
      bool chosen = false;
      for (std::size_t c = 0; c < clauses.size() && !chosen; ++c)
        for (std::size_t p = 0; p < clauses[c].Hisseler.size() && !chosen; ++p) {
          TCumle& words = clauses[c].Hisseler[p].Sozler;
          const auto member = std::find_if(words.begin(), words.end(),
                                           [&](const TSoz& w) { return w.Nomre == last; });
          if (member == words.end()) continue;
          // The conjunction goes right after the last member, where it will stand.
          const int at = static_cast<int>(member - words.begin()) + 1;
          InsertWord(words, side.Soz, at);
          for (std::size_t l = 0; l < side.Soz.Oxunushlar.size(); ++l)
            enaz::SozunPolisemiyasi(sentence, static_cast<int>(c), static_cast<int>(p),
                                    static_cast<int>(l), at);
          // The chosen version is copied back to the side before the temporary word is removed
          // from the part.
          Menimset_TSoz(side.Soz, words[static_cast<std::size_t>(at)]);
          DeleteWord(words, at);
          chosen = true;
        }
    }
}

}  // namespace

void enaz::Polisemiya(TCumle_2& sentence) {
  guardedStage(u"SƏHV! Sintez.Polisemiya() {%s}"sv, [&] {
    TBudaqCumleMassivi& clauses = sentence.BudaqCumleler;
    for (std::size_t c = 0; c < clauses.size(); ++c) {
      const int ci = static_cast<int>(c);
      for (std::size_t p = 0; p < clauses[c].Hisseler.size(); ++p) {
        TCumle& words = clauses[c].Hisseler[p].Sozler;
        // Choosing meanings erases meanings only, never readings or words, so the indexes stay
        // valid through the walk.
        for (std::size_t k = 0; k < words.size(); ++k)
          for (std::size_t l = 0; l < words[k].Oxunushlar.size(); ++l)
            SozunPolisemiyasi(sentence, ci, static_cast<int>(p), static_cast<int>(l),
                              static_cast<int>(k));
        // The head word (the clause's conjunction) is chosen for in the place it
        // will take, in front of the first part.
        TBudaqCumle& clause = clauses[c];
        if (clause.Hisseler.empty() || clause.BashSoz.NeticeMetni == "#") continue;
        TCumle& first = clause.Hisseler.front().Sozler;
        // The head word is inserted only for the test and removed after its chosen version is
        // copied back into the clause.
        InsertWord(first, clause.BashSoz, 0);
        for (std::size_t l = 0; l < first.front().Oxunushlar.size(); ++l)
          SozunPolisemiyasi(sentence, ci, 0, static_cast<int>(l), 0);
        Menimset_TSoz(clause.BashSoz, first.front());
        DeleteWord(first, 0);
      }
    }
    // Conjunctions are chosen last, when every word around them already holds its chosen meanings.
    chooseListConjunctions(sentence);
  });
}
