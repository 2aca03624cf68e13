// Word order inside clause parts: English heads come before their complements,
// Azerbaijani ones after. The phrase tree that the chunker left is walked bottom-up;
// at each reversible phrase the order of its children is reversed, with the verb
// phrase's own refinements for two objects and for particles.
//
// Each phrase computes the new order of the part's words as a permutation and
// applies it once, so no word is ever lost or written twice.
#include "enaz/synthesis/unEnAzSintez.h"

#include "enaz/analysis/EnAzCodes.h"
#include "enaz/synthesis/SintezCodes.h"

#include <algorithm>
#include <utility>

namespace sc = enaz::codes;

namespace {

using enaz::TCumle;
using Block = std::vector<int>;  // indexes of the part's words

struct PartOrder {
  TCumle& words;
  const enaz::TBirleshmeler& combinations;
  const enaz::TBirleshmeler2& rows;
};

bool validRow(const PartOrder& part, int row) {
  return row >= 0 && row < static_cast<int>(part.rows.size());
}

Block wordsOfChild(const PartOrder& part, int child) {
  Block block;
  for (std::size_t i = 0; i < part.words.size(); ++i)
    if (vrn::VariantIndex(part.words[i].Indeksler, child) >= 0) block.push_back(static_cast<int>(i));
  return block;
}

// The code of the word that holds the head reading of `row`; empty when none does.
std::string headCode(const PartOrder& part, int row) {
  if (!validRow(part, row)) return {};
  const int w = enaz::SozuIDileTap(part.words, part.rows[static_cast<std::size_t>(row)].BashUzv);
  return w < 0 ? std::string() : part.words[static_cast<std::size_t>(w)].KodInf.Kod;
}

bool startsWithAny(std::string_view code, std::initializer_list<std::string_view> prefixes) {
  if (code.empty()) return false;
  for (std::string_view p : prefixes)
    if (enaz::KodBashlayir(code, p)) return true;
  return false;
}

// Rebuilds the part: the words of the blocks leave their places and stand, block
// after block, where the word `anchor` (a word of one of the blocks) stood.
void placeAt(PartOrder& part, int anchor, const std::vector<Block>& blocks) {
  std::vector<bool> moved(part.words.size(), false);
  Block sequence;
  for (const Block& block : blocks)
    for (int i : block)
      if (!moved[static_cast<std::size_t>(i)]) {
        moved[static_cast<std::size_t>(i)] = true;
        sequence.push_back(i);
      }
  // Every word is taken once, so each is moved rather than copied.
  TCumle reordered;
  reordered.reserve(part.words.size());
  for (std::size_t i = 0; i < part.words.size(); ++i) {
    if (static_cast<int>(i) == anchor)
      for (int j : sequence) reordered.push_back(std::move(part.words[static_cast<std::size_t>(j)]));
    if (!moved[i]) reordered.push_back(std::move(part.words[i]));
  }
  part.words = std::move(reordered);
}

// The children in the order cn, cn-1, ..., c0, which `adjust` may rearrange, stand
// where the last word of cn stood.
template <class Adjust>
void reorderChildren(PartOrder& part, const enaz::intarray& children, Adjust&& adjust) {
  std::vector<Block> blocks;
  for (int child : children) blocks.push_back(wordsOfChild(part, child));
  if (blocks.back().empty()) return;  // nothing to place the others behind
  const int anchor = blocks.back().back();
  std::vector<int> order;  // child numbers, cn first
  for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i) order.push_back(i);
  adjust(order, blocks);
  std::vector<Block> placed;
  for (int k : order) placed.push_back(blocks[static_cast<std::size_t>(k)]);
  placeAt(part, anchor, placed);
}

void reversal(PartOrder& part, const enaz::intarray& children) {
  reorderChildren(part, children, [](std::vector<int>&, const std::vector<Block>&) {});
}

// Moves child `moving` to directly behind child `behind` in the order.
void moveBehind(std::vector<int>& order, int moving, int behind) {
  auto from = std::find(order.begin(), order.end(), moving);
  if (from == order.end()) return;
  order.erase(from);
  auto to = std::find(order.begin(), order.end(), behind);
  if (to == order.end()) return;
  order.insert(to + 1, moving);
}

// The first child i whose head is a noun or pronoun followed by a child whose head is
// a noun, pronoun or adjective: the second object begins at i + 1.
int objectBoundary(const PartOrder& part, const enaz::intarray& children) {
  for (std::size_t i = 0; i + 1 < children.size(); ++i) {
    const std::string here = headCode(part, children[i]);
    const std::string next = headCode(part, children[i + 1]);
    if (here.empty() || next.empty() || enaz::KodBashlayir(here, sc::kAdverbClass)) continue;
    if (startsWithAny(here, {sc::kNounClass, sc::kPronounClass}) &&
        startsWithAny(next, {sc::kNounClass, sc::kPronounClass, sc::kAdjectiveClass}))
      return static_cast<int>(i + 1);
  }
  return -1;
}

int particleBoundary(const PartOrder& part, const enaz::intarray& children) {
  for (std::size_t i = 0; i + 1 < children.size(); ++i) {
    if (!enaz::KodBashlayir(headCode(part, children[i]), sc::kAdverbClass)) continue;
    const int next = children[i + 1];
    const bool prepositional =
        validRow(part, next) && part.rows[static_cast<std::size_t>(next)].Nov == sc::kRowPrepositional;
    if (prepositional || startsWithAny(headCode(part, next), {sc::kNounClass, sc::kPronounClass,
                                                              sc::kAdjectiveClass}))
      return static_cast<int>(i + 1);
  }
  return -1;
}

bool firstChildIsLeaf(const PartOrder& part, const enaz::intarray& children) {
  return validRow(part, children.front()) &&
         part.rows[static_cast<std::size_t>(children.front())].Nov == sc::kRowLeaf;
}

// The object child q moves only when it has words, and, as the last child, only when
// it ends the part; otherwise it stays where the reversal put it.
bool movableObject(const PartOrder& part, const std::vector<Block>& blocks, int q, int n) {
  const Block& object = blocks[static_cast<std::size_t>(q)];
  if (object.empty()) return false;
  return q < n || object.back() == static_cast<int>(part.words.size()) - 1;
}

// A prepositional phrase that says with what, where to, where or from where: "with"
// (bıçaqla, dostu ilə) or a preposition that gives the dative (stola, çantaya), the
// locative (evdə, maşında) or the ablative (rəfdən). After a definite object it keeps
// its place behind the object ("çörəyi bıçaqla kəsdi", "kitabı stola qoydu",
// "açarlarımı evdə qoydum").
bool phraseAfterObject(const PartOrder& part, int row) {
  if (!validRow(part, row)) return false;
  const int w = enaz::SozuIDileTap(part.words, part.rows[static_cast<std::size_t>(row)].BashUzv);
  if (w < 0) return false;
  if (part.rows[static_cast<std::size_t>(row)].Nov == sc::kRowLeaf) {
    const enaz::TSoz& adverb = part.words[static_cast<std::size_t>(w)];
    if (adverb.Oxunushlar.empty() || !enaz::KodBashlayir(adverb.KodInf.Kod, sc::kAdverbClass)) return false;
    std::string text = vrn::LowerCaseAz(adverb.Oxunushlar.front().EnMetn);
    std::replace(text.begin(), text.end(), '_', ' ');
    return std::find(std::begin(sc::kAdverbsAfterObject), std::end(sc::kAdverbsAfterObject), text) !=
           std::end(sc::kAdverbsAfterObject);
  }
  if (part.rows[static_cast<std::size_t>(row)].Nov != sc::kRowPrepositional) return false;
  const enaz::TSoz& preposition = part.words[static_cast<std::size_t>(w)];
  if (preposition.Oxunushlar.empty()) return false;
  const enaz::TSoz_SB& reading = preposition.Oxunushlar.front();
  const std::string english = vrn::LowerCaseAz(reading.EnMetn);
  if (english == sc::kWith) return true;
  if (reading.Menalar.empty()) return false;
  const auto& after = reading.Menalar.front().Shekler.Sonra;
  if (std::any_of(after.begin(), after.end(), [](const enaz::TSintezShek& e) { return e.Kod == sc::kDative; }))
    return true;
  // A place or a source, not the whole a part is taken of ("two of them") nor a time
  // ("at six", "in the morning"), which stands before the object.
  if (english == sc::kOf) return false;
  const bool place = std::any_of(after.begin(), after.end(), [](const enaz::TSintezShek& e) {
    return e.Kod == sc::kLocative || e.Kod == sc::kAblative;
  });
  if (!place) return false;
  for (int i : wordsOfChild(part, row)) {
    const enaz::TSoz& word = part.words[static_cast<std::size_t>(i)];
    if (enaz::KodBashlayir(word.KodInf.Kod, sc::kNumeralClass)) return false;
    for (const enaz::TSoz_SB& r : word.Oxunushlar)
      if (enaz::KodBashlayir(r.KodInf.Kod, sc::kNumeralClass) || r.Kateqoriyalar.find(sc::kCatTime) != std::string::npos)
        return false;
  }
  return true;
}

// The object that the verb gives the accusative, a definite one: in Azerbaijani it
// stands before the other complements of its verb ("O, çörəyi bıçaqla kəsdi"); an
// indefinite one stays next to the verb ("Mən mağazada kitab aldım"). So does an object
// the verb gives "üçün" ("Mən ailəm üçün çox darıxıram").
bool givesAccusative(const enaz::TSoz_SB& verb) {
  if (verb.Menalar.empty()) return false;
  const auto& after = verb.Menalar.front().Shekler.Sonra;
  return std::any_of(after.begin(), after.end(), [](const enaz::TSintezShek& e) {
    return e.Kod == sc::kAccusative || e.Kod == sc::kSeparateWordFor;
  });
}

// The verb that heads a verb phrase; nullptr when no verb does.
const enaz::TSoz* verbOf(const PartOrder& part, const enaz::TBirleshme2& phrase) {
  const int head = enaz::SozuIDileTap(part.words, phrase.BashUzv);
  if (head < 0) return nullptr;
  const enaz::TSoz& verb = part.words[static_cast<std::size_t>(head)];
  return enaz::KodBashlayir(verb.KodInf.Kod, sc::kVerbClass) ? &verb : nullptr;
}

const enaz::TSoz_SB* mainReading(const PartOrder& part, const enaz::TSoz& word) {
  const int main = enaz::SBdeEsasID(word, part.combinations);
  return main >= 0 ? &word.Oxunushlar[static_cast<std::size_t>(main)] : nullptr;
}

bool givesAccusative(const PartOrder& part, const enaz::TBirleshme2& phrase) {
  const enaz::TSoz* verb = verbOf(part, phrase);
  const enaz::TSoz_SB* reading = verb != nullptr ? mainReading(part, *verb) : nullptr;
  return reading != nullptr && givesAccusative(*reading);
}

// A verb that leaves its object in a state or finds it so: an adjective after the
// object says that state ("keep the room clean", "made me happy", "found it empty").
bool setsTheObjectsState(const enaz::TSoz_SB& reading) {
  static constexpr std::string_view kForms[] = {
      "keep",  "keeps", "kept",   "keeping", "leave", "leaves", "left",    "leaving", "make",  "makes",
      "made",  "making", "find",  "finds",   "found", "finding", "get",    "gets",    "got",   "getting",
      "paint", "paints", "painted", "painting", "want", "wants",  "wanted", "like",    "likes", "liked"};
  const std::string word = vrn::LowerCaseAz(reading.EnMetn);
  return std::find(std::begin(kForms), std::end(kForms), word) != std::end(kForms);
}

void verbPhraseOrder(PartOrder& part, int row) {
  const enaz::TBirleshme2& phrase = part.rows[static_cast<std::size_t>(row)];
  const enaz::intarray& children = phrase.Uzvler;
  // A verb phrase whose head is not a verb keeps its order.
  const enaz::TSoz* verb = verbOf(part, phrase);
  if (verb == nullptr) return;
  const enaz::TSoz_SB* reading = mainReading(part, *verb);
  auto tagged = [&](std::string_view tag) {
    return reading != nullptr && reading->Teqler.find(tag) != std::string::npos;
  };
  const int n = static_cast<int>(children.size()) - 1;
  const bool bareVerbAfterObject = tagged(sc::kTagBareInfinitiveAfterObject);
  const bool tellsToDo = !bareVerbAfterObject && (tagged(sc::kTagFq1) || tagged(sc::kTagFq2) ||
                                                  tagged(sc::kTagFq3) || tagged(sc::kTagFq4));
  // Such a verb with an infinitive after its object ("told him to go") orders the object
  // as below, before its other readings' rules for two objects.
  bool infinitiveFollows = false;
  for (int i = 2; i <= n && (tellsToDo || bareVerbAfterObject); ++i)
    infinitiveFollows = infinitiveFollows ||
                        startsWithAny(headCode(part, children[static_cast<std::size_t>(i)]),
                                      {sc::kBareInfinitive, sc::kBetweenVerbs});
  // So does a verb with a bare verb after its object (let, make, see, watch), where one
  // follows ("make your brother help you": qardaşını sənə kömək etməyə məcbur et); with
  // no verb after it the object keeps its place ("dünən professor Adamsı gördük").
  const bool takesObjectAndInfinitive = tellsToDo || (bareVerbAfterObject && infinitiveFollows);
  if (tagged(sc::kTagF2t) && !infinitiveFollows) {
    const int q = firstChildIsLeaf(part, children) ? objectBoundary(part, children) : -1;
    reorderChildren(part, children, [&](std::vector<int>& order, const std::vector<Block>& blocks) {
      if (q >= 1 && movableObject(part, blocks, q, n)) moveBehind(order, q, q - 1);
    });
    return;
  }
  if (tagged(sc::kTagBareVerbBlocked) && enaz::KodBashlayir(reading->KodInf.Kod, sc::kVerb)) {
    const int q = firstChildIsLeaf(part, children) ? particleBoundary(part, children) : -1;
    int particle = -1;
    for (int i = 0; i <= n && particle < 0; ++i)
      if (enaz::KodBashlayir(headCode(part, children[static_cast<std::size_t>(i)]),
                             sc::kAdverbClass))
        particle = i;
    reorderChildren(part, children, [&](std::vector<int>& order, const std::vector<Block>& blocks) {
      if (q >= 1 && particle >= 0 && particle != q && movableObject(part, blocks, q, n))
        moveBehind(order, q, particle);
    });
    return;
  }
  // The verb, its definite object and such a phrase: the object leads. So does the
  // object of a verb tagged fq1..fq4 before its infinitive: "sənin gəlməyini istəyirəm",
  // "məndən kömək etməyimi xahiş etdi".
  const bool nounObject = startsWithAny(headCode(part, children[1]), {sc::kNounClass, sc::kPronounClass});
  // An adjective after the object of such a verb says the state the verb leaves the
  // object in: it stays right before the verb, behind its object ("Otağı təmiz saxla", "Bu musiqi məni
  // xoşbəxt edir", "Pəncərəni açıq qoy").
  const bool complementAfterObject = n == 2 && reading != nullptr && setsTheObjectsState(*reading) &&
                                     enaz::KodBashlayir(headCode(part, children[2]), sc::kAdjectiveClass);
  const bool objectLeads =
      n >= 2 && firstChildIsLeaf(part, children) && nounObject &&
      (takesObjectAndInfinitive || complementAfterObject ||
       (n == 2 && reading != nullptr && givesAccusative(*reading) && phraseAfterObject(part, children[2])));
  reorderChildren(part, children, [&](std::vector<int>& order, const std::vector<Block>& blocks) {
    if (!objectLeads || blocks[1].empty()) return;
    order.erase(std::find(order.begin(), order.end(), 1));
    order.insert(order.begin(), 1);
  });
}

// The object of a verb with such a phrase after it that the chunker hung on the
// object ("cut the bread with a knife"): the phrase says how or where to the verb
// acts, so the object keeps its place before it ("çörəyi bıçaqla kəsdi").
bool objectBeforeItsPhrase(const PartOrder& part, const enaz::TBirleshme2& phrase) {
  return phrase.Uzvler.size() == 2 && phraseAfterObject(part, phrase.Uzvler[1]);
}

void walkRow(PartOrder& part, int row, int depth, bool inObjectOfAccusative = false) {
  if (!validRow(part, row) || depth > static_cast<int>(part.rows.size())) return;
  const enaz::TBirleshme2& phrase = part.rows[static_cast<std::size_t>(row)];
  const bool objectOfAccusative = phrase.Nov == sc::kRowVerbGroup && givesAccusative(part, phrase);
  for (int child : phrase.Uzvler) walkRow(part, child, depth + 1, objectOfAccusative);
  if (phrase.Uzvler.size() < 2 || phrase.Bayraq == 0 || phrase.Nov == sc::kRowClause) return;
  if (inObjectOfAccusative && phrase.Nov == sc::kRowNounPhrase && objectBeforeItsPhrase(part, phrase)) return;
  if (phrase.Nov == sc::kRowVerbGroup) {
    try {
      verbPhraseOrder(part, row);
    } catch (...) {
      // A verb phrase that cannot be ordered keeps its order; the walk goes on.
    }
  } else {
    reversal(part, phrase.Uzvler);
  }
}

}  // namespace

void enaz::SozSirasiniQur(TBudaqCumleMassivi& clauses, const TBirleshmeler& combinations) {
  for (TBudaqCumle& clause : clauses)
    for (THCumle& part : clause.Hisseler) {
      if (part.Sozler.empty()) continue;
      PartOrder order{part.Sozler, combinations, combinations.Birleshmeler2};
      walkRow(order, part.Shablon.Eded4, 0);
    }
}
