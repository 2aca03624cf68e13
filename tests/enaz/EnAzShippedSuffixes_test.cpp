// The shipped suffix data of the English to Azerbaijani direction, loaded through the
// direction's loader and read by the engine's own suffix routines: the word forms of
// nouns, verbs and predicates, separate words, person suffixes, and the agreement of
// the suffix tables with each other and with the dictionary's suffix codes.
#include "enaz/synthesis/unEnAzShekilchi.h"
#include "enaz/synthesis/SuffixCodes.h"
#include "enaz/synthesis/unEnAzShekilchilerinSintezi.h"

#include "ShippedEnAz.h"
#include "SuffixTestSupport.h"
#include "common/AzLetters.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace enaz::testing {
namespace {

// The suffix codes of the shipped data (data/EnAz/enaz.tsv): those the engine itself
// names come from its code header, the others are the data's own.
namespace data {
// Engine-named codes are taken from the code header through data(), so a change there reaches
// these tests; the pointer is read as a C string, so each header value must end at a terminating
// null.
inline constexpr const char* kGenitive = codes::kGenitive.data();
inline constexpr const char* kAccusative = codes::kAccusative.data();
inline constexpr const char* kDative = codes::kDative.data();
// Codes spelled out as literals have no compile-time check; a wrong spelling only shows when a
// test that uses it fails.
inline constexpr const char* kLocative = "010011";
inline constexpr const char* kAblative = "010012";
inline constexpr const char* kPoss3 = codes::kThirdPersonPossession.data();
inline constexpr const char* kPlural = codes::kPlural.data();
inline constexpr const char* kPossessive = codes::kPossessive.data();
// WordsStandBeforeOrAfterTheirWord expects this to make a second reading at index 1, after
// "yaxşı".
inline constexpr const char* kWith = "010020";  // "ilə" after the word
// "have" as possession: the owner's genitive and the possessive of the thing owned,
// by the owner's person.
inline constexpr const char* kOwnerGenitive = "010031";
// The person test maps owner persons 1 and 4 to kPoss1 and kPoss4, but person 6 to kPoss3, not
// kPoss6.
inline constexpr const char* kOwnerPossessive = "010032";
// The person test chooses this for owner persons 1 and 4 and plain kGenitive for persons 2 and 6.
inline constexpr const char* kGenitiveFirstPerson = "010033";  // mənim, bizim
inline constexpr const char* kPresent = "020001";
inline constexpr const char* kPast = "020002";
inline constexpr const char* kFuture = "020003";
inline constexpr const char* kPerfect = "020004";
inline constexpr const char* kAorist = "020005";
// Given to "var" alone, it spells "vardı" with no person ending after it.
inline constexpr const char* kPastWithoutPerson = "020006";  // "vardı"
inline constexpr const char* kConditional = "021001";
inline constexpr const char* kNecessity = "021002";
// Listed before the tense it negates: {kNegation, kPresent} on "gəl" gives "gəlmir"; before
// kImperative it gives "gəlmə".
inline constexpr const char* kNegation = codes::kNegation.data();
// Like kWith, it is expected as a second reading after the word, not as an ending.
inline constexpr const char* kNotWord = "023003";  // "deyil" after the word
inline constexpr const char* kImperative = codes::kImperative.data();
// Comes last in the chain, after the person: gəl + present + person 2 + question gives
// "gəlirsənmi".
inline constexpr const char* kQuestion = "024001";
// Stands right after the stem, before negation and tense: yaz + passive + negation + present gives
// "yazılmır".
inline constexpr const char* kPassive = "030001";
inline constexpr const char* kParticipleAn = "031001";
inline constexpr const char* kParticipleMish = "031002";
inline constexpr const char* kInfinitive = "031003";
inline constexpr const char* kConverbIb = "031004";
inline constexpr const char* kConverbAraq = "031005";
inline constexpr const char* kParticipleDiq = "031006";
// Person endings after present, future, perfect and necessity: gəl + present + kPerson1 gives
// "gəlirəm", gəl + necessity + kPerson1 gives "gəlməliyəm".
inline constexpr const char* kPerson1 = "040001";
inline constexpr const char* kPerson2 = "040002";
// Adds nothing to the form: gəl + present + kPerson3 gives "gəlir", the same as present alone.
inline constexpr const char* kPerson3 = "040003";
inline constexpr const char* kPerson4 = "040004";
inline constexpr const char* kPerson5 = "040005";
inline constexpr const char* kPerson6 = "040006";
// The person series after past, conditional and copula past: "gəldim", "gəlsəm", "müəllimdim",
// "oxuyurdum".
inline constexpr const char* kPastPerson1 = "040011";
inline constexpr const char* kPastPerson2 = "040012";
inline constexpr const char* kPastPerson4 = "040014";
inline constexpr const char* kPastPerson5 = "040015";
inline constexpr const char* kPastPerson6 = "040016";
// Endings of the noun predicate and, in the person test, of the perfect for persons 3 and 4:
// "müəllimdir", "gəlmişdir".
inline constexpr const char* kCopula1 = "040021";
inline constexpr const char* kCopula2 = "040022";
inline constexpr const char* kCopula3 = "040023";
inline constexpr const char* kCopula4 = "040024";
inline constexpr const char* kCopula6 = "040026";
// Possession of each person; stems ending in a vowel lose the linking vowel: "kitabım" but "atam".
inline constexpr const char* kPoss1 = "041001";
inline constexpr const char* kPoss2 = "041002";
inline constexpr const char* kPoss4 = "041004";
inline constexpr const char* kPoss5 = "041005";
// kPossessive with person 6 chooses this code, while kOwnerPossessive with person 6 chooses
// kPoss3.
inline constexpr const char* kPoss6 = "041006";  // -ları: plural and possessive in one
// Marks a noun as predicate; the kCopula code after it sets the person: müəllim + this + kCopula1
// gives "müəlliməm".
inline constexpr const char* kCopulaPresent = codes::kPersonFromPresent.data();
// After a verb's present it makes the past continuous: oxu + present + this gives "oxuyurdu"; with
// kPastPerson6, "oxuyurdular".
inline constexpr const char* kCopulaPast = "050002";
// One code for third-person possession plus case: qarşı gives "qarşısında", yan with the dative
// code "yanına".
inline constexpr const char* kPostpositionLocative = "060001";
inline constexpr const char* kPostpositionAblative = "060002";
inline constexpr const char* kPostpositionDative = "060003";
// The only separate word of the three that WordsStandBeforeOrAfterTheirWord expects at index 0,
// before the word.
inline constexpr const char* kComparative = "070001";  // "daha" before the word
}  // namespace data

// Category codes wordOf gives the built word, apart from the suffix codes in namespace data.
inline constexpr const char* kNoun = "002000";
inline constexpr const char* kVerb = "001000";
// Pronoun stems take cases and the first-person genitive here: "o" gives "ona", "mən" gives
// "mənim".
inline constexpr const char* kPersonalPronoun = "003361";
// Numeral stems take their ending after a hyphen: "25" with the genitive gives "25-in".
inline constexpr const char* kNumeral = "006000";

// Keeps the base fixture's loading but replaces its three engine steps with lambdas that do
// nothing; the one taking a bool ignores it.
class ShippedSuffixes : public ShippedEnAzTest {
protected:
  // The suffix routines read tables only: the rule file is not needed.
  EnAzEngineSteps loadSteps() const override { return {[] {}, [](bool) {}, [] {}}; }
};

// The blank-separated words of a cell.
std::vector<std::string> cellWords(const std::string& cell) {
  // Walks the cell from gap to gap; for "a  b" it pushes "a", skips the empty run between the two
  // blanks, then pushes "b", and an empty cell yields no words.
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < cell.size()) {
    // find returns npos after the last blank; min clamps it to the cell's size so the last word is
    // taken whole.
    const std::size_t end = std::min(cell.find(' ', at), cell.size());
    if (end > at) out.push_back(cell.substr(at, end - at));
    // end is at most size, so at ends one past the size and the loop stops without overflow.
    at = end + 1;
  }
  return out;
}

// One form case: a stem, its category code, the suffix codes in the order they are added, and the
// expected UTF-8 spelling.
struct ShippedFormCase {
  const char* stem;
  const char* code;
  std::vector<const char*> suffixes;
  const char* form;
};

// Each case adds its suffix codes one by one to the word's single reading, then builds the chain
// and compares the spelled word.
TEST_F(ShippedSuffixes, WordFormsOfNounsVerbsAndPredicates) {
  using namespace data;
  // Order of the suffix list matters: kPlural then kAccusative on "kitab" gives "kitabları", and a
  // case after possession gives "atasında".
  const std::vector<ShippedFormCase> cases = {
      // Cases, both harmonies, stems ending in a vowel.
      {"kitab", kNoun, {kGenitive}, "kitabın"},
      {"kitab", kNoun, {kAccusative}, "kitabı"},
      {"kitab", kNoun, {kDative}, "kitaba"},
      {"kitab", kNoun, {kLocative}, "kitabda"},
      {"kitab", kNoun, {kAblative}, "kitabdan"},
      {"ev", kNoun, {kGenitive}, "evin"},
      {"ev", kNoun, {kDative}, "evə"},
      {"ev", kNoun, {kLocative}, "evdə"},
      {"ev", kNoun, {kAblative}, "evdən"},
      {"göz", kNoun, {kAccusative}, "gözü"},
      {"qol", kNoun, {kGenitive}, "qolun"},
      {"ata", kNoun, {kGenitive}, "atanın"},
      {"ata", kNoun, {kAccusative}, "atanı"},
      {"ata", kNoun, {kDative}, "ataya"},
      {"ata", kNoun, {kLocative}, "atada"},
      {"o", kPersonalPronoun, {kDative}, "ona"},
      // Plural, possession of every person, and the case after them.
      {"kitab", kNoun, {kPlural}, "kitablar"},
      {"ev", kNoun, {kPlural}, "evlər"},
      {"kitab", kNoun, {kPlural, kAccusative}, "kitabları"},
      {"kitab", kNoun, {kPlural, kGenitive}, "kitabların"},
      {"ev", kNoun, {kPlural, kLocative}, "evlərdə"},
      {"ev", kNoun, {kPlural, kDative}, "evlərə"},
      {"kitab", kNoun, {kPoss1}, "kitabım"},
      {"kitab", kNoun, {kPoss2}, "kitabın"},
      {"kitab", kNoun, {kPoss3}, "kitabı"},
      {"kitab", kNoun, {kPoss4}, "kitabımız"},
      {"kitab", kNoun, {kPoss5}, "kitabınız"},
      {"ata", kNoun, {kPoss1}, "atam"},
      {"ata", kNoun, {kPoss2}, "atan"},
      {"ata", kNoun, {kPoss3}, "atası"},
      {"ata", kNoun, {kPoss4}, "atamız"},
      {"ata", kNoun, {kPoss5}, "atanız"},
      {"ev", kNoun, {kPoss4}, "evimiz"},
      {"göz", kNoun, {kPoss1}, "gözüm"},
      {"qız", kNoun, {kPlural, kPoss1}, "qızlarım"},
      {"ev", kNoun, {kPlural, kPoss3}, "evləri"},
      {"ata", kNoun, {kPoss3, kLocative}, "atasında"},
      {"ata", kNoun, {kPoss3, kDative}, "atasına"},
      {"ata", kNoun, {kPoss3, kAblative}, "atasından"},
      {"kitab", kNoun, {kPoss1, kLocative}, "kitabımda"},
      {"ata", kNoun, {kPoss1, kDative}, "atama"},
      {"müəllim", kNoun, {kPoss6}, "müəllimləri"},
      {"ata", kNoun, {kPoss6, kLocative}, "atalarında"},
      {"məktub", kNoun, {kPlural, kPoss6, kAccusative}, "məktublarını"},
      {"ev", kNoun, {kPlural, kPoss6}, "evləri"},
      {"mən", kPersonalPronoun, {kGenitiveFirstPerson}, "mənim"},
      {"var", kVerb, {kPastWithoutPerson}, "vardı"},
      {"biz", kPersonalPronoun, {kGenitiveFirstPerson}, "bizim"},
      {"onlar", kPersonalPronoun, {kGenitive}, "onların"},
      // Stems that change: consonant alternation, dropped vowel, buffer "y".
      {"uşaq", kNoun, {kAccusative}, "uşağı"},
      {"çörək", kNoun, {kAccusative}, "çörəyi"},
      {"uşaq", kNoun, {kPlural}, "uşaqlar"},
      {"bank", kNoun, {kAccusative}, "bankı"},
      {"yük", kNoun, {kAccusative}, "yükü"},
      {"oğul", kNoun, {kPoss3}, "oğlu"},
      {"ağız", kNoun, {kPoss1}, "ağzım"},
      {"şəkil", kNoun, {kPoss3}, "şəkli"},
      {"oğul", kNoun, {kLocative}, "oğulda"},
      {"su", kNoun, {kAccusative}, "suyu"},
      {"su", kNoun, {kPoss3}, "suyu"},
      // Tenses and persons.
      {"oxu", kVerb, {kPresent}, "oxuyur"},
      {"gəl", kVerb, {kPresent}, "gəlir"},
      {"get", kVerb, {kPresent}, "gedir"},
      {"et", kVerb, {kPresent}, "edir"},
      {"at", kVerb, {kPresent}, "atır"},
      {"tut", kVerb, {kPresent}, "tutur"},
      {"çək", kVerb, {kPresent}, "çəkir"},
      {"gör", kVerb, {kPresent}, "görür"},
      {"gəl", kVerb, {kPresent, kPerson1}, "gəlirəm"},
      {"gəl", kVerb, {kPresent, kPerson2}, "gəlirsən"},
      {"gəl", kVerb, {kPresent, kPerson3}, "gəlir"},
      {"gəl", kVerb, {kPresent, kPerson4}, "gəlirik"},
      {"gəl", kVerb, {kPresent, kPerson5}, "gəlirsiniz"},
      {"gəl", kVerb, {kPresent, kPerson6}, "gəlirlər"},
      {"oxu", kVerb, {kPresent, kPerson1}, "oxuyuram"},
      {"oxu", kVerb, {kPresent, kPerson4}, "oxuyuruq"},
      {"gəl", kVerb, {kPast}, "gəldi"},
      {"oxu", kVerb, {kPast}, "oxudu"},
      {"get", kVerb, {kPast}, "getdi"},
      {"gəl", kVerb, {kPast, kPastPerson1}, "gəldim"},
      {"gəl", kVerb, {kPast, kPastPerson2}, "gəldin"},
      {"gəl", kVerb, {kPast, kPastPerson4}, "gəldik"},
      {"oxu", kVerb, {kPast, kPastPerson4}, "oxuduq"},
      {"gəl", kVerb, {kPast, kPastPerson5}, "gəldiniz"},
      {"gəl", kVerb, {kPast, kPastPerson6}, "gəldilər"},
      {"gəl", kVerb, {kFuture}, "gələcək"},
      {"oxu", kVerb, {kFuture}, "oxuyacaq"},
      {"gəl", kVerb, {kFuture, kPerson1}, "gələcəyəm"},
      {"oxu", kVerb, {kFuture, kPerson1}, "oxuyacağam"},
      {"gəl", kVerb, {kFuture, kPerson2}, "gələcəksən"},
      {"oxu", kVerb, {kFuture, kPerson4}, "oxuyacağıq"},
      {"çək", kVerb, {kFuture}, "çəkəcək"},
      {"gəl", kVerb, {kPerfect}, "gəlmiş"},
      {"gəl", kVerb, {kPerfect, kPerson1}, "gəlmişəm"},
      {"gəl", kVerb, {kPerfect, kPerson2}, "gəlmisən"},
      {"oxu", kVerb, {kPerfect, kPerson4}, "oxumuşuq"},
      {"gəl", kVerb, {kPerfect, kCopula3}, "gəlmişdir"},
      {"gör", kVerb, {kPerfect, kCopula6}, "görmüşdürlər"},
      {"gəl", kVerb, {kAorist}, "gələr"},
      {"oxu", kVerb, {kAorist}, "oxuyar"},
      {"gəl", kVerb, {kConditional}, "gəlsə"},
      {"gəl", kVerb, {kConditional, kPastPerson1}, "gəlsəm"},
      {"oxu", kVerb, {kConditional, kPastPerson4}, "oxusaq"},
      {"gəl", kVerb, {kNecessity}, "gəlməli"},
      {"gəl", kVerb, {kNecessity, kPerson1}, "gəlməliyəm"},
      // Negation.
      {"gəl", kVerb, {kNegation, kPresent}, "gəlmir"},
      {"oxu", kVerb, {kNegation, kPresent}, "oxumur"},
      {"gəl", kVerb, {kNegation, kPresent, kPerson1}, "gəlmirəm"},
      {"gəl", kVerb, {kNegation, kPast}, "gəlmədi"},
      {"oxu", kVerb, {kNegation, kPast, kPastPerson1}, "oxumadım"},
      {"gəl", kVerb, {kNegation, kFuture}, "gəlməyəcək"},
      {"gəl", kVerb, {kNegation, kImperative}, "gəlmə"},
      {"gəl", kVerb, {kImperative}, "gəl"},
      // Passive, participles, infinitive, converbs.
      {"yaz", kVerb, {kPassive, kPresent}, "yazılır"},
      {"yaz", kVerb, {kPassive, kPast}, "yazıldı"},
      {"al", kVerb, {kPassive, kPresent}, "alınır"},
      {"yaz", kVerb, {kPassive, kNegation, kPresent}, "yazılmır"},
      {"gəl", kVerb, {kParticipleAn}, "gələn"},
      {"oxu", kVerb, {kParticipleAn}, "oxuyan"},
      {"gəl", kVerb, {kNegation, kParticipleAn}, "gəlməyən"},
      {"yaz", kVerb, {kPassive, kParticipleMish}, "yazılmış"},
      {"oxu", kVerb, {kParticipleDiq}, "oxuduq"},
      {"oxu", kVerb, {kInfinitive}, "oxumaq"},
      {"gəl", kVerb, {kInfinitive}, "gəlmək"},
      {"get", kVerb, {kInfinitive}, "getmək"},
      {"gəl", kVerb, {kConverbIb}, "gəlib"},
      {"oxu", kVerb, {kConverbIb}, "oxuyub"},
      {"gəl", kVerb, {kNegation, kConverbIb}, "gəlməyib"},
      {"gəl", kVerb, {kConverbAraq}, "gələrək"},
      {"oxu", kVerb, {kConverbAraq}, "oxuyaraq"},
      // A verb form before noun suffixes; spellings the restoration rows settle.
      {"oxu", kVerb, {kInfinitive, kAccusative}, "oxumağı"},
      {"gəl", kVerb, {kParticipleAn, kPlural, kDative}, "gələnlərə"},
      {"oxu", kVerb, {kParticipleDiq, kPoss1}, "oxuduğum"},
      {"oxu", kVerb, {kPassive, kPresent}, "oxunur"},
      {"oxu", kVerb, {kPassive, kPast}, "oxundu"},
      {"izlə", kVerb, {kPassive, kFuture}, "izlənəcək"},
      {"gəl", kVerb, {kNegation, kAorist}, "gəlməz"},
      {"oxu", kVerb, {kNegation, kAorist}, "oxumaz"},
      // Questions and the predicate of a noun.
      {"gəl", kVerb, {kPresent, kPerson2, kQuestion}, "gəlirsənmi"},
      {"oxu", kVerb, {kPresent, kQuestion}, "oxuyurmu"},
      {"müəllim", kNoun, {kCopulaPresent, kCopula1}, "müəlliməm"},
      {"müəllim", kNoun, {kCopulaPresent, kCopula2}, "müəllimsən"},
      {"müəllim", kNoun, {kCopulaPresent, kCopula3}, "müəllimdir"},
      {"müəllim", kNoun, {kCopulaPresent, kCopula4}, "müəllimik"},
      {"müəllim", kNoun, {kCopulaPresent, kCopula6}, "müəllimdirlər"},
      {"müəllim", kNoun, {kCopulaPast}, "müəllimdi"},
      {"müəllim", kNoun, {kCopulaPast, kPastPerson1}, "müəllimdim"},
      {"oxu", kVerb, {kPresent, kCopulaPast}, "oxuyurdu"},
      {"oxu", kVerb, {kPresent, kCopulaPast, kPastPerson1}, "oxuyurdum"},
      {"oxu", kVerb, {kPresent, kCopulaPast, kPastPerson6}, "oxuyurdular"},
      {"müəllim", kNoun, {kPlural, kCopulaPresent, kCopula3}, "müəllimlərdir"},
      // Postpositions take the third person's possession and a case in one code.
      {"qarşı", kNoun, {kPostpositionLocative}, "qarşısında"},
      {"üst", kNoun, {kPostpositionLocative}, "üstündə"},
      {"iç", kNoun, {kPostpositionLocative}, "içində"},
      {"yan", kNoun, {kPostpositionDative}, "yanına"},
      {"alt", kNoun, {kPostpositionAblative}, "altından"},
      // Numbers and signs take a hyphen.
      {"25", kNumeral, {kGenitive}, "25-in"},
      {"5", kNumeral, {kLocative}, "5-də"},
      {"100", kNumeral, {kDative}, "100-ə"},
  };
  for (const auto& c : cases) {
    // az turns the UTF-8 stem into the engine's form, and azToUtf8 turns the result back for
    // comparison.
    TSoz w = wordOf(c.code, az(c.stem));
    // The same empty TBirleshmeler, the two zeros and true are passed for every suffix of every
    // case.
    const TBirleshmeler none;
    // Stops the case at the first suffix the routine refuses, naming stem and code.
    for (const char* s : c.suffixes)
      ASSERT_TRUE(ShekilciElaveEt(w.Oxunushlar, 0, 0, s, none, true)) << c.stem << " " << s;
    // Ordinary endings must not split off a reading; compare the separate-word test, which expects
    // two.
    ASSERT_EQ(w.Oxunushlar.size(), 1u) << c.stem;
    // The codes added so far are only recorded; this call writes the spelled form into the first
    // meaning's AzSoz.
    ShekilchiZenciriniQur(w);
    // Only the first reading's first meaning is checked.
    EXPECT_EQ(vrn::azToUtf8(w.Oxunushlar[0].Menalar[0].AzSoz), c.form) << c.stem;
  }
}

// Each separate-word code added to "yaxşı" makes a second reading; the flag says on which side of
// the word it must stand.
TEST_F(ShippedSuffixes, SeparateWordsStandBeforeOrAfterTheirWord) {
  using namespace data;
  struct Case {
    const char* code;
    const char* word;
    bool before;
  };
  for (const Case& c : {Case{kComparative, "daha", true}, Case{kWith, "ilə", false},
                        Case{kNotWord, "deyil", false}}) {
    TSoz w = wordOf(kNoun, az("yaxşı"));
    const TBirleshmeler none;
    ASSERT_TRUE(ShekilciElaveEt(w.Oxunushlar, 0, 0, c.code, none, true)) << c.code;
    // Exactly two readings: the new word and "yaxşı" itself.
    ASSERT_EQ(w.Oxunushlar.size(), 2u) << c.code;
    // With before set, the new word is reading 0 and the source reading 1: kComparative gives
    // ["daha", "yaxşı"], kWith gives ["yaxşı", "ilə"].
    const TSoz_SB& added = w.Oxunushlar[c.before ? 0 : 1];
    const TSoz_SB& source = w.Oxunushlar[c.before ? 1 : 0];
    EXPECT_EQ(vrn::azToUtf8(added.Menalar.at(0).AzSoz), c.word) << c.code;
    EXPECT_EQ(vrn::azToUtf8(source.Menalar.at(0).AzSoz), "yaxşı") << c.code;
  }
}

// ShexsShekTipiniTap finds the person type of a one-code list for a category, and
// ShexsShekTipeGoreShekKodu turns a person number and that type into a person code.
TEST_F(ShippedSuffixes, PersonSuffixesFollowTheTenseAndThePossession) {
  using namespace data;
  struct Case {
    const char* code;
    const char* category;
    const char* person;
    const char* personCode;
  };
  // Tense codes are paired with "x", possessive codes with "m" and owner genitive with "y";
  // kPerfect chooses kCopula codes and kConditional the past series.
  const Case cases[] = {
      {kPresent, "x", "1", kPerson1},          {kPresent, "x", "6", kPerson6},
      {kFuture, "x", "2", kPerson2},           {kPerfect, "x", "4", kCopula4},
      {kPerfect, "x", "3", kCopula3},
      {kPast, "x", "1", kPastPerson1},         {kConditional, "x", "5", kPastPerson5},
      {kCopulaPresent, "x", "3", kCopula3},    {kCopulaPresent, "x", "1", kCopula1},
      {kCopulaPast, "x", "1", kPastPerson1},   {kPossessive, "m", "1", kPoss1},
      {kPossessive, "m", "3", kPoss3},         {kPossessive, "m", "6", kPoss6},
      {kPossessive, "m", "5", kPoss5},         {kOwnerGenitive, "y", "1", kGenitiveFirstPerson},
      {kOwnerGenitive, "y", "4", kGenitiveFirstPerson}, {kOwnerGenitive, "y", "2", kGenitive},
      {kOwnerGenitive, "y", "6", kGenitive},   {kOwnerPossessive, "m", "1", kPoss1},
      {kOwnerPossessive, "m", "6", kPoss3},    {kOwnerPossessive, "m", "4", kPoss4},
  };
  for (const Case& c : cases) {
    // A one-element list; the empty second field is the same for every case.
    const TSintezShekMassivi list = {TSintezShek{c.code, ""}};
    EXPECT_EQ(ShexsShekTipeGoreShekKodu(c.person, ShexsShekTipiniTap(list, c.category)),
              c.personCode)
        << c.code << " person " << c.person;
  }
  // The third person of the present and past has no ending of its own.
  const TSintezShekMassivi present = {TSintezShek{kPresent, ""}};
  // The present's third person still names kPerson3, which adds nothing to the form.
  EXPECT_EQ(ShexsShekTipeGoreShekKodu("3", ShexsShekTipiniTap(present, "x")), kPerson3);
  // A code of another category chooses no person.
  EXPECT_EQ(ShexsShekTipiniTap(present, "m"), "");
}

// The suffix tables agree with each other: every suffix number a code names exists,
// every person code and separate-word key has its row, and every suffix code the
// dictionaries' meanings carry is known.
TEST_F(ShippedSuffixes, TheSuffixTablesAgreeWithEachOtherAndTheDictionaries) {
  // Column 0 of tblShekAz holds each suffix number; the codes' references are checked against this
  // set.
  std::set<std::string> suffixNumbers;
  for (int r = 0; r < tblShekAz.RecordCount; ++r) suffixNumbers.insert(tblShekAz.Cell(0, r));
  // insert reports false on a code already seen, so the first check below fails on each repeated
  // code.
  std::set<std::string> codesKnown;
  for (int r = 0; r < tblEnAz.RecordCount; ++r) {
    const std::string code = tblEnAz.Cell(1, r);
    EXPECT_TRUE(codesKnown.insert(code).second) << "code twice: " << code;
    // Columns 9 to 11 name suffix numbers; an empty cell names none and is skipped.
    for (int f = 9; f <= 11; ++f) {
      const std::string n = tblEnAz.Cell(f, r);
      if (!n.empty()) {
        EXPECT_TRUE(suffixNumbers.count(n)) << code << " names suffix " << n;
      }
    }
    // Column 6 must be empty for every code, or its message says the code would be written as
    // itself.
    EXPECT_TRUE(tblEnAz.Cell(6, r).empty()) << code << " would be written as itself";
    // A key in column 7 must be found in tblSozShek.
    const std::string key = tblEnAz.Cell(7, r);
    if (!key.empty()) {
      EXPECT_TRUE(tblSozShek.Locate(key)) << code << " names word " << key;
    }
  }
  // If a table loaded empty, every loop here would pass with no rows; this floor makes that fail.
  EXPECT_GE(codesKnown.size(), 50u);
  // Column 3 of each person-suffix row must be a known code.
  for (int r = 0; r < tblShexsShek.RecordCount; ++r)
    EXPECT_TRUE(codesKnown.count(tblShexsShek.Cell(3, r))) << tblShexsShek.Cell(3, r);
  // Column 1 of each person-type row must be a known code.
  for (int r = 0; r < tblShexsShekTipi.RecordCount; ++r)
    EXPECT_TRUE(codesKnown.count(tblShexsShekTipi.Cell(1, r))) << tblShexsShekTipi.Cell(1, r);
  // Columns 2 to 4 hold blank-separated code lists, split with cellWords.
  for (int r = 0; r < tblQrmInfElametleri.RecordCount; ++r)
    for (int f = 2; f <= 4; ++f)
      for (const std::string& code : cellWords(tblQrmInfElametleri.Cell(f, r)))
        EXPECT_TRUE(codesKnown.count(code)) << code;

  // The meaning tables' before, own and after codes ("010015" is split by the
  // meaning load itself).
  for (vrn::TCommonTable* meanings : {&tblAvtSozlukAz, &tblSozBirAz})
    for (int r = 0; r < meanings->RecordCount; ++r)
      for (int f = 5; f <= 7; ++f)
        for (const std::string& code : cellWords(meanings->Cell(f, r)))
          if (code != codes::kPluralAndPossession) {
            // Columns 5 to 7 of both meaning tables hold lists of codes; every code but
            // kPluralAndPossession must be known.
            EXPECT_TRUE(codesKnown.count(code)) << "meaning row " << r << " has " << code;
          }
}

}  // namespace
}  // namespace enaz::testing
