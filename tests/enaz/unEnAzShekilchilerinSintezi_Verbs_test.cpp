// The steps on verb forms, passives, participles and constructions.
#include "enaz/synthesis/unEnAzShekilchilerinSintezi.h"

#include "SuffixTestSupport.h"
#include "tools/vrnpack/Pack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enaz::testing {
namespace {

class SuffixVerbSteps : public SuffixTest {};

// FelinQrmInfiniSil removes a tag's text but leaves its spaces, hence the runs of spaces in the
// expected strings. xeb is untouched.
TEST_F(SuffixVerbSteps, AuxiliariesAndVerbsWithOwnCodesLoseFizAndFkz) {
  TSoz aux = wordOf("001500", az("et"), 1, " fiz xeb fkz");
  aux.Oxunushlar[0].Menalar[0].Shekler.Sonra = {code(sc::kNegation, "sonra")};
  TSoz verb = wordOf("001000", az("gəl"), 2, " fiz fiz fkz fkz");
  verb.Oxunushlar[0].Menalar[0].Shekler.Oz = {code(sc::kPresent, "oz")};
  // Word 2 follows the verb, not the 001500 word, and has no Oz codes, so its fiz stays.
  TSoz plain = wordOf("001000", az("get"), 3, " fiz");
  TCumle_2 s = sentenceOf({{aux, verb, plain}});
  FelinQrmInfiniSil(s);
  EXPECT_EQ(wordAt(s, 0).Oxunushlar[0].Teqler, "  xeb ");
  // Once after the auxiliary, once for its own codes.
  EXPECT_EQ(wordAt(s, 1).Oxunushlar[0].Teqler, "    ");
  EXPECT_EQ(wordAt(s, 2).Oxunushlar[0].Teqler, " fiz");
}

TEST_F(SuffixVerbSteps, APassiveParticipleHandsItsAfterCodeToTheSubject) {
  auto build = [](const char* firstAfter) {
    TSoz subject = wordOf("002000", az("ev"), 1, " mub ftb");
    TSoz participle = wordOf("001000010", az("tikil"), 2);
    // Only the first Sonra code decides what happens. The kDative code behind it is gone
    // afterwards in both runs, together with the rest of the list.
    participle.Oxunushlar[0].Menalar[0].Shekler.Sonra = {code(firstAfter, "sonra"),
                                                         code(sc::kDative, "x")};
    return sentenceOf({{subject, participle}});
  };
  // A kLocative first code moves to the participle's Evvel list as 010009 with its tag, and the
  // Sonra list is emptied. ShekilchileriArtir later puts Evvel codes on the subject.
  TCumle_2 s = build(sc::kLocative);
  MechuldaMubtedayaSonraShekArtir(s);
  EXPECT_EQ(listOf(meaningAt(s, 1).Shekler.Evvel), (Strings{"010009/sonra"}));
  EXPECT_TRUE(meaningAt(s, 1).Shekler.Sonra.empty());
  MechuldaMubtedayaSonraShekArtir(s);  // a second run finds nothing to do
  EXPECT_EQ(listOf(meaningAt(s, 1).Shekler.Evvel), (Strings{"010009/sonra"}));

  // With kAccusative first nothing is moved, yet the Sonra list is cleared all the same.
  TCumle_2 t = build(sc::kAccusative);
  MechuldaMubtedayaSonraShekArtir(t);
  EXPECT_TRUE(meaningAt(t, 1).Shekler.Evvel.empty());
  EXPECT_TRUE(meaningAt(t, 1).Shekler.Sonra.empty());
}

TEST_F(SuffixVerbSteps, AnIndefiniteObjectTakesNoAccusative) {
  struct Case {
    int article;
    const char* category;
    bool thatClauseFollows;
    bool kept;
  };
  // Only article 1, with no category and no following clause, loses the accusative. Article 2, the
  // ads category or a following That clause each keep it.
  const Case cases[] = {
      {1, "", false, false}, {2, "", false, true}, {1, " ads", false, true}, {1, "", true, true}};
  for (const Case& c : cases) {
    TSoz subject = wordOf("003000", az("o"), 1, " mub");
    TSoz verb = wordOf("001000", az("gör"), 2);
    verb.Oxunushlar[0].Menalar[0].Shekler.Sonra = {code(sc::kAccusative, "sonra")};
    TSoz object = wordOf("002000", az("ev"), 3);
    object.Oxunushlar[0].Artikl = static_cast<std::uint8_t>(c.article);
    object.Oxunushlar[0].Kateqoriyalar = c.category;
    std::vector<TCumle> clauses = {{subject, verb, object}};
    if (c.thatClauseFollows) {
      // The following clause is recognised by the EnMetn of its only word.
      TSoz that = wordOf("008000", "", 4);
      that.Oxunushlar[0].EnMetn = "That";
      clauses.push_back({that});
    }
    TCumle_2 s = sentenceOf(clauses);
    FelinSonraShekiniSil(s);
    EXPECT_EQ(meaningAt(s, 1).Shekler.Sonra.size(), c.kept ? 1u : 0u)
        << c.article << c.category << c.thatClauseFollows;
  }
}

TEST_F(SuffixVerbSteps, NumeralsTakeThePluralAway) {
  TSoz word = wordOf("006000", az("beş"), 1);
  // Reading 1 follows the numeral reading 0 inside the same word, and its icm tag and Oz codes are
  // what the step changes.
  word.Oxunushlar.push_back(readingOf(2, "002000", az("alma"), " icm cem"));
  word.Oxunushlar[1].Menalar[0].Shekler.Oz = {code("010015", "oz"), code("010016", "oz")};
  TCumle_2 s = sentenceOf({{word}});
  CemShekSil(s);
  EXPECT_EQ(wordAt(s, 0).Oxunushlar[1].Teqler, "  cem");
  // The two Oz codes 010015 and 010016 leave a single 010013 behind. Of the tags only icm is
  // removed, while cem stays.
  EXPECT_EQ(listOf(meaningAt(s, 0, 1).Shekler.Oz), (Strings{"010013/oz"}));

  // A numeral meaning that keeps the plural ends the step.
  TSoz keeps = word;
  // Metn " lar" on the numeral meaning keeps the plural, so neither the tags nor the codes change.
  keeps.Oxunushlar[0].Menalar[0].Metn = " lar";
  TCumle_2 t = sentenceOf({{keeps}});
  CemShekSil(t);
  EXPECT_EQ(wordAt(t, 0).Oxunushlar[1].Teqler, " icm cem");
}

// Every numeral reading before the plural one is examined, not only the nearest: one
// further back that keeps the plural ends the whole step, also for the words after it.
TEST_F(SuffixVerbSteps, NumeralsFurtherBackAreExaminedToo) {
  auto wordWithNumerals = [](const char* farthestTags) {
    TSoz word = wordOf("006000", az("beş"), 1);
    word.Oxunushlar[0].Menalar[0].Metn = farthestTags;
    word.Oxunushlar.push_back(readingOf(2, "006000", az("iki"), ""));
    word.Oxunushlar.push_back(readingOf(3, "002000", az("alma"), " icm cem"));
    // There is one 010016 code for each of the two numeral readings in front, so the first case
    // empties the Oz list.
    word.Oxunushlar[2].Menalar[0].Shekler.Oz = {code("010016", "oz"), code("010016", "qrm")};
    return word;
  };
  struct Case {
    const char* farthestTags;
    const char* tagsLeft;
    Strings ownLeft;
    Strings laterOwnLeft;
  };
  const Case cases[] = {
      // Both numerals drop a plural code; the word after them is handled as well.
      {"", "  cem", {}, {}},
      // The farther numeral keeps the plural: the step ends once it is reached.
      {" lar", "  cem", {"010016/oz", "010016/qrm"}, {"010016/oz", "010016/qrm"}},
  };
  for (const Case& c : cases) {
    // The second word's numerals never keep the plural, so its list shows whether the step went on
    // past the first word.
    TCumle_2 s = sentenceOf({{wordWithNumerals(c.farthestTags), wordWithNumerals("")}});
    CemShekSil(s);
    // icm is gone from the tags in both cases, even where the codes are left in place.
    EXPECT_EQ(wordAt(s, 0).Oxunushlar[2].Teqler, c.tagsLeft) << c.farthestTags;
    EXPECT_EQ(listOf(meaningAt(s, 0, 2).Shekler.Oz), c.ownLeft) << c.farthestTags;
    EXPECT_EQ(listOf(meaningAt(s, 1, 2).Shekler.Oz), c.laterOwnLeft) << c.farthestTags;
  }
}

TEST_F(SuffixVerbSteps, FormsOfBeLoseEveryFiz) {
  TCumle_2 s = sentenceOf({{wordOf("001000", az("ol"), 1, " be1 fiz xeb fiz"),
                            wordOf("001000", az("ol"), 2, " bex fiz")}});
  ToBeIleBaslayanlardanFIZiSil(s);
  // Every fiz goes from the be1 word, each one leaving its space. The bex word keeps its fiz.
  EXPECT_EQ(wordAt(s, 0).Oxunushlar[0].Teqler, " be1  xeb ");
  EXPECT_EQ(wordAt(s, 1).Oxunushlar[0].Teqler, " bex fiz");
}

TEST_F(SuffixVerbSteps, PossessionGivesPersonsToSubjectAndObject) {
  TSoz subject = wordOf("003000", az("mən"), 1, " mub s1t");
  TSoz have = wordOf("001000", az("var"), 2);
  TMenaSozAz& m = have.Oxunushlar[0].Menalar[0];
  m.Metn = " fxt";
  m.Shekler.Evvel = {code(sc::kPossessed, "evvel")};
  m.Shekler.Sonra = {code(sc::kPossessive, "sonra")};
  TSoz object = wordOf("002000", az("kitab"), 3);
  TCumle_2 s = sentenceOf({{subject, have, object}});
  // HaveShexsShekArtir acts on the fxt meaning. The subject's s1t tag becomes 041001 with an empty
  // tag, and that code is given both to the subject and to the object after the verb.
  HaveShexsShekArtir(s);
  EXPECT_EQ(listOf(meaningAt(s, 0).Shekler.Oz), (Strings{"041001/"}));
  EXPECT_EQ(listOf(meaningAt(s, 2).Shekler.Oz), (Strings{"041001/"}));
}

TEST_F(SuffixVerbSteps, FolRebuildsTheOwnList) {
  TSoz ill = wordOf("001000", az("xəstə ol"), 1, " fiz ink");
  TMenaSozAz& m = ill.Oxunushlar[0].Menalar[0];
  m.Metn = " fol";
  m.Shekler.Oz = {code(sc::kPresent, "oz")};
  ill.Oxunushlar[0].Menalar.push_back(m);
  // Meaning 1 keeps the fol mark and codes of meaning 0; only its words differ.
  ill.Oxunushlar[0].Menalar[1].AzSoz = az("yol olan");  // " ol" inside, not at the end
  ill.Oxunushlar[0].Menalar[1].AzSozIlk = az("yol olan");
  TCumle_2 s = sentenceOf({{ill}});
  FOLShekSil(s);
  EXPECT_EQ(vrn::azToUtf8(meaningAt(s, 0).AzSoz), "xəstə");
  EXPECT_EQ(vrn::azToUtf8(meaningAt(s, 0).AzSozIlk), "xəstə");
  // The step cuts the trailing " ol" from both AzSoz and AzSozIlk and drops the kPresent code. It
  // then rebuilds Oz from the ink tag as 023003, plus 050001 tagged shexs.
  EXPECT_EQ(listOf(meaningAt(s, 0).Shekler.Oz), (Strings{"023003/ink", "050001/shexs"}));
  EXPECT_EQ(vrn::azToUtf8(meaningAt(s, 0, 0, 1).AzSoz), "yol olan");

  TCumle_2 imperative = sentenceOf({{ill}}, "ctemr");
  FOLShekSil(imperative);
  // Under ctemr the rebuild does not happen, and the kPresent code stays.
  EXPECT_EQ(listOf(meaningAt(imperative, 0).Shekler.Oz), (Strings{"020001/oz"}));
}

TEST_F(SuffixVerbSteps, F2tHandsItsCodesToTheFollowingNoun) {
  TSoz give = wordOf("001000", az("ver"), 1);
  give.Oxunushlar[0].Menalar[0].Metn = " f2t";
  give.Oxunushlar[0].Menalar[0].Shekler.Sonra = {code(sc::kAccusative, "sonra")};
  TSoz boy = wordOf("002000", az("oğlan"), 2);
  TSoz book = wordOf("002000", az("kitab"), 3);
  TCumle_2 s = sentenceOf({{give, boy, book}});
  // The f2t verb's Sonra code goes, tagged sonra, to the second noun after it. The first noun gets
  // 010008 tagged yon, and the verb's Sonra list ends up empty.
  F2TShekArtir(s);
  EXPECT_EQ(listOf(meaningAt(s, 1).Shekler.Oz), (Strings{"010008/yon"}));
  EXPECT_EQ(listOf(meaningAt(s, 2).Shekler.Oz), (Strings{"010007/sonra"}));
  EXPECT_TRUE(meaningAt(s, 0).Shekler.Sonra.empty());

  // Marked "f2t" and "f22": the "f22" part finds an empty before list. It is
  // logged and passed over; a later word still hands on its codes.
  TSoz both = give;
  both.Oxunushlar[0].Menalar[0].Metn = " f2t f22";
  // Word 3 is an f2t-only verb, so words 4 and 5 show whether the step carried on after the f22
  // error on word 0.
  TCumle_2 t = sentenceOf({{both, boy, book, give, boy, book}});
  F2TShekArtir(t);
  EXPECT_TRUE(suffixLogHas(u"SƏHV! ŞəkilçilərinSintezi.F2TShekArtir() {"));
  EXPECT_EQ(listOf(meaningAt(t, 4).Shekler.Oz), (Strings{"010008/yon"}));
}

TEST_F(SuffixVerbSteps, InfinitivesTakeTheirRowsCodes) {
  // The columns used are word code, rule ID and code text. The kNegation entry becomes 023002/ink,
  // the 123 entry goes, and the row text "x5 -" is stored as code x5 tagged mensub.
  vrnpack::fillTable(tblMesderShek, 5,
                     {{"0", "001901", "2398", sc::kAccusative, ""},
                      {"0", "001901", "", "x5 -", ""},
                      {"0", "001910", "", "f", ""}});
  TSoz infinitive = wordOf("001901", az("oxu"), 1);
  infinitive.Oxunushlar[0].Menalar[0].Shekler.Oz = {code(sc::kNegation, "ink"), code("123", "oz")};
  TCumle_2 s = sentenceOf({{infinitive}});
  MesCerFSteShekArtir(s);
  // One clause: the "2398" row never holds; the second row applies.
  EXPECT_EQ(listOf(meaningAt(s, 0).Shekler.Oz), (Strings{"023002/ink", "x5/mensub"}));

  for (const bool prepositionBetween : {false, true}) {
    TSoz verb = wordOf("001000", az("başla"), 1);
    verb.Oxunushlar[0].Menalar[0].Shekler.Sonra = {code(sc::kDative, "sonra")};
    TSoz gerund = wordOf("001910", az("oxu"), 3);
    TCumle words = {verb};
    // A 007000 word between the verb and the gerund stops the verb's kDative code, listed as
    // 010008, from reaching the gerund tagged cerund.
    if (prepositionBetween) words.push_back(wordOf("007000", az("sonra"), 2));
    words.push_back(gerund);
    TCumle_2 g = sentenceOf({words});
    MesCerFSteShekArtir(g);
    const int at = prepositionBetween ? 2 : 1;
    EXPECT_EQ(listOf(meaningAt(g, at).Shekler.Oz),
              prepositionBetween ? Strings{} : Strings{"010008/cerund"});
  }
}

}  // namespace
}  // namespace enaz::testing
