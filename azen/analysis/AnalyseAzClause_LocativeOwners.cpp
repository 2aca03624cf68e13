// The owner in the locative. Azerbaijani also says what someone has, or holds just now,
// with the owner in the locative: "Sizdə otaq var?" (Do you have a room?), "Məndə pul
// yoxdur." (I do not have money), "Kitab məndədir." (I have the book), "Pul səndədir?"
// (Do you have the money?). The pass gives such a clause the words of the
// have-construction with a genitive owner ("sizin otağınız var"), which the possession
// steps after it read in every person, negated, in the past and asked; a thing the
// locative predicate says someone holds is a known one ("the book").
//
// "onda" is left: before a noun it is far more often "then" than "at him".
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"

#include "common/AzLetters.h"
#include "common/PascalString.h"

#include <string>
#include <string_view>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::lastCode;

// A personal pronoun in the locative, its genitive and the possessive of the thing had.
struct LocativeOwner {
  std::string_view locative;  // 8-bit, the stem's locative as written
  std::string_view genitive;  // 8-bit
  std::string_view genitiveCodes;
  std::string_view possessive;
};
constexpr vrn::AzForm kAtMe("məndə");
constexpr vrn::AzForm kAtYou("səndə");
constexpr vrn::AzForm kAtUs("bizdə");
constexpr vrn::AzForm kAtYouPlural("sizdə");
constexpr vrn::AzForm kAtThem("onlarda");
constexpr LocativeOwner kLocativeOwners[] = {
    {kAtMe.view(), words::kGenitiveI.view(), codes::kGenitivePronoun, codes::kCode086},
    {kAtYou.view(), words::kGenitiveYou.view(), codes::kGenitivePronoun, codes::kCode087},
    {kAtUs.view(), words::kGenitiveWe.view(), codes::kGenitivePronounPlural, codes::kCode044},
    {kAtYouPlural.view(), words::kGenitiveYouPlural.view(), codes::kGenitivePronounPlural, codes::kCode098},
    {kAtThem.view(), words::kGenitiveThey.view(), codes::kGenitivePronounPlural, codes::kCode053},
};
// The copula written against the locative predicate ("məndədir", "səndədir").
constexpr vrn::AzForm kLocativeCopulaBack("dır");
constexpr vrn::AzForm kLocativeCopulaFront("dir");
constexpr vrn::AzForm kHaveWordForOwner("var");

const LocativeOwner* locativeOwnerOf(const ClauseView& c, int j) {
  if (classOf(c.codes(j)) != codes::kPronounClass || !kit::hasSuffixCode(c.codes(j), codes::kCase079)) return nullptr;
  std::string w = AzEnLowerCase(c.word(j));
  for (const std::string_view copula : {kLocativeCopulaBack.view(), kLocativeCopulaFront.view()})
    if (w.ends_with(copula)) w.resize(w.size() - copula.size());
  for (const LocativeOwner& o : kLocativeOwners)
    if (w == o.locative) return &o;
  return nullptr;
}

// A noun without a possessive or a case, the plural allowed.
bool isBareThing(const ClauseView& c, int i) {
  const std::string& k = c.codes(i);
  return k == codes::kNounClass || k == std::string(codes::kNounClass) + std::string(codes::kPlural);
}

bool betweenOwnerAndThing(const ClauseView& c, int i) {
  const std::string w = AzEnLowerCase(c.word(i));
  return c.codes(i) == codes::kNumberClass || c.codes(i) == codes::kAttributeClass ||
         lists::HowManyWord.has(w) || lists::LittleWords.has(w) || lists::OnlyWords.has(w) ||
         lists::AtAllWord.has(w);
}

// A bare unit of money before the money word ("iyirmi manat pul"): English counts the
// manats alone.
bool moneyUnitBeforeMoney(const ClauseView& c, int i) {
  return i > 1 && !c.commaAfter(i - 1) && lists::MoneyWord.has(AzEnLowerCase(c.stem(i))) &&
         c.codes(i - 1) == codes::kNounClass && c.flag(i - 1, codes::kCountFlagDigit) == '3';
}

// A noun naming a person, in the locative and with no case or possessive after it but
// one of "my", "your", "our" ("Atamda", "Qardaşımda", "Müəllimdə").
bool personInTheLocative(const ClauseView& c, int j) {
  const std::string& k = c.codes(j);
  if (classOf(k) != codes::kNounClass || lastCode(k) != codes::kCase079 || !kit::namesAPerson(c, j)) return false;
  const std::string_view middle = std::string_view(k).substr(3, k.size() - 6);
  return middle.empty() || middle == codes::kCode086 || middle == codes::kCode087 || middle == codes::kCode044 ||
         middle == codes::kPlural;
}

void makeOwner(ClauseView& c, int j, const LocativeOwner& o) {
  c.setWord(j, o.genitive);
  c.setStem(j, o.genitive);
  c.setCodes(j, o.genitiveCodes);
  c.setSuffixCodes(j, kit::tailAfter(o.genitiveCodes, 3));
}

// "Sizdə otaq var": the locative owner, the bare thing and the have word closing the
// clause; only numbers, attributes and quantities between owner and thing.
bool ownerBeforeHave(ClauseView& c) {
  const int n = c.n();
  int i = n - 1;
  if (n < 3 || !lists::HavePredicateWords.has(vrn::ReplaceAll(AzEnLowerCase(c.word(n)), " ", "_")) ||
      !isBareThing(c, i) || c.commaAfter(i))
    return false;
  const bool unitOfMoney = moneyUnitBeforeMoney(c, i);
  int j = i - 1 - (unitOfMoney ? 1 : 0);
  while (j >= 1 && betweenOwnerAndThing(c, j) && !c.commaAfter(j)) --j;
  if (j < 1 || c.commaAfter(j)) return false;
  const LocativeOwner* o = locativeOwnerOf(c, j);
  const bool person = o == nullptr && personInTheLocative(c, j);
  if (o == nullptr && !person) return false;
  if (person) {
    // "Atamda maşın var." My father has a car: the person in the genitive.
    std::string owner = c.codes(j);
    owner.replace(owner.size() - codes::kCase079.size(), codes::kCase079.size(), codes::kGenitive);
    c.setCodes(j, owner);
    c.setSuffixCodes(j, kit::tailAfter(owner, 3));
  } else {
    makeOwner(c, j, *o);
  }
  if (unitOfMoney) {
    c.clear(i);
    c.compact();
    --i;
  }
  c.appendCode(i, person ? codes::kCode053 : o->possessive);
  return true;
}

// "Kitab məndədir": the bare thing opening the clause and the locative owner as its
// predicate. The owner goes before the thing and "var" closes the clause.
bool ownerAsPredicate(ClauseView& c) {
  const int n = c.n();
  if (n < 2 || !isBareThing(c, n - 1) || c.commaAfter(n - 1)) return false;
  for (int k = 1; k < n - 1; ++k)
    if (classOf(c.codes(k)) != codes::kAttributeClass && classOf(c.codes(k)) != codes::kAdverbClass) return false;
  const LocativeOwner* o = locativeOwnerOf(c, n);
  if (o == nullptr) return false;
  const std::u16string owner = c.en(n);
  c.setWord(n, kHaveWordForOwner.view());
  c.setStem(n, kHaveWordForOwner.view());
  c.setCodes(n, codes::kVarClass);
  c.setSuffixCodes(n, "");
  c.setEn(n, u"there is");
  const int thing = n - 1;
  c.appendCode(thing, o->possessive);
  if (!insertWordSlot(c.arrays(), thing)) return false;
  makeOwner(c, thing, *o);
  c.setEn(thing, owner);
  c.setFlags(thing, c.flags(thing + 1));
  State.DefiniteThingHad = true;
  return true;
}

// The locative pronouns with the copula at the end of a clause about an owned or
// determined thing: where the thing is, "with me" ("Qapının açarı məndədir." The key of
// the door is with me; "Mənim kitabım səndədir." My book is with you; "Pul ondadır." The
// money is with him). Here "onda" is the person: the copula says it is the predicate.
struct HolderPronoun {
  std::string_view locative;  // 8-bit, without the copula
  std::u16string_view object;
};
constexpr vrn::AzForm kAtHim("onda");
constexpr HolderPronoun kHolders[] = {
    {kAtMe.view(), u"me"},          {kAtYou.view(), u"you"},   {kAtUs.view(), u"us"},
    {kAtYouPlural.view(), u"you"},  {kAtThem.view(), u"them"}, {kAtHim.view(), u"him"},
};

bool holderAsPlace(ClauseView& c) {
  const int n = c.n();
  if (n < 2 || classOf(c.codes(n)) != codes::kPronounClass || c.commaAfter(n - 1) ||
      classOf(c.codes(n - 1)) != codes::kNounClass || lastCode(c.codes(n)) != codes::kPredicateForm)
    return false;
  std::string w = AzEnLowerCase(c.word(n));
  bool copula = false;
  for (const std::string_view tail : {kLocativeCopulaBack.view(), kLocativeCopulaFront.view()})
    if (!copula && w.ends_with(tail)) {
      w.resize(w.size() - tail.size());
      copula = true;
    }
  if (!copula) return false;
  for (const HolderPronoun& h : kHolders) {
    if (w != h.locative) continue;
    c.setCodes(n, std::string(codes::kAdverbClass) + std::string(codes::kPredicateForm));
    c.setSuffixCodes(n, codes::kPredicateForm);
    c.setEn(n, u"with " + std::u16string(h.object));
    return true;
  }
  return false;
}

}  // namespace

void locativeOwners(ClauseView& c) {
  State.DefiniteThingHad = false;
  if (ownerBeforeHave(c)) return;
  if (ownerAsPredicate(c)) return;
  holderAsPlace(c);
}

}  // namespace azen::passes
