// The word-form analysis over the tables packed from data/AzEn: inflected words find
// their stem, English and the codes of their suffix chain, and the irregular English
// forms travel with the verb.
#include "AzEnBuilders.h"

#include "azen/analysis/AnalyseAzClausePasses.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProseduralar.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedWordForms = ShippedAzEnTest;

TEST_F(ShippedWordForms, InflectedWordsFindStemEnglishAndCodes) {
  expectWordForms({
      // Nouns: plural, the five cases, possessives of every person, chains of them.
      {"kitablarımızda", "kitab", "book", "002004044079"},
      {"evdən", "ev", "house", "002005"},
      {"evin", "ev", "house", "002080"},
      {"kitabı", "kitab", "book", "002074"},
      {"məktəbə", "məktəb", "school", "002003"},
      {"otaqda", "otaq", "room", "002079"},
      {"atanın", "ata", "father", "002080"},
      {"atamın", "ata", "father", "002086080"},
      {"evinə", "ev", "house", "002053003"},
      {"kitabını", "kitab", "book", "002053074"},
      {"evimizdə", "ev", "house", "002044079"},
      {"kitabınızı", "kitab", "book", "002098074"},
      {"uşaqlar", "uşaq", "child", "002004"},
      {"uşaqları", "uşaq", "child", "002004074"},
      {"kitabdır", "kitab", "book", "002032"},
      {"müəlliməm", "müəllim", "teacher", "002032041"},
      {"evdədir", "ev", "house", "002079032"},
      {"müəllimsən", "müəllim", "teacher", "002032042"},
      // Pronouns: forms listed whole, and the plural ones with their cases.
      {"mənim", "mənim", "I", "003080"},
      {"mənə", "mən", "I", "003003"},
      {"ona", "ona", "he", "003003"},
      {"onları", "onlar", "they", "003004074"},
      // A stem whose last consonant softens before a vowel, and a dropped vowel.
      {"çörəyi", "çörəy", "bread", "002074"},
      {"oğlum", "oğl", "son", "002086"},
      // Verbs: tenses, persons, negation, question, moods.
      {"oxuyur", "oxu", "read*", "001011"},
      {"oxuyuram", "oxu", "read*", "001011041"},
      {"oxumur", "oxu", "read*", "001037011"},
      {"işləyirlər", "işlə", "work*", "001011004"},
      {"gəlmədi", "gəl", "come*", "001037016"},
      {"gəldik", "gəl", "come*", "001016043"},
      {"gəldimi", "gəl", "come*", "001016073"},
      {"gedir", "ged", "go*", "001011"},
      {"gələcəyik", "gəl", "come*", "001018043"},
      {"oxuyacağam", "oxu", "read*", "001018041"},
      {"yazmışam", "yaz", "write*", "001061041"},
      {"gələr", "gəl", "come*", "001019"},
      {"gəlməz", "gəl", "come*", "001037019"},
      {"gəlsə", "gəl", "come*", "001009"},
      {"getməliyəm", "get", "go*", "001025041"},
      {"oxuyurdum", "oxu", "read*", "001011016041"},
      {"oxuyun", "oxu", "read*", "001008"},
      {"gedək", "ged", "go*", "001030"},
      // Verbal nouns, participles, converbs.
      {"oxumaq", "oxu", "read*", "001036"},
      {"oxumağa", "oxu", "read*", "001036003"},
      {"oxuyan", "oxu", "read*", "001022"},
      {"yazdığım", "yaz", "write*", "001070086"},
      {"gəldiyi", "gəl", "come*", "001070053"},
      {"gələndə", "gəl", "come*", "001022079"},
      {"gəlib", "gəl", "come*", "001012"},
      {"gəlmədən", "gəl", "come*", "001048"},
  });
}

struct VerbFormsCase {
  const char* word;
  const char* present;
  const char* past;
  const char* participle;
  const char* ing;
};

// Only the forms the engine's own rules would get wrong are in the dictionary.
TEST_F(ShippedWordForms, VerbsCarryTheirIrregularEnglishForms) {
  const VerbFormsCase cases[] = {
      {"gedir", "", "went", "gone", ""},
      {"yazdı", "", "wrote", "written", ""},
      {"dayandı", "", "stopped", "stopped", "stopping"},
      {"qaçır", "", "ran", "run", "running"},
      {"gördü", "", "saw", "seen", "seeing"},
      {"razılaşdı", "", "", "", "agreeing"},
      {"işləyir", "", "", "", ""},
      {"oxuyur", "", "read", "read", ""},
  };
  for (const VerbFormsCase& c : cases) {
    TSoz w;
    AnalyseWord(form(c.word), w);
    EXPECT_EQ(w.present, c.present) << c.word;
    EXPECT_EQ(w.past, c.past) << c.word;
    EXPECT_EQ(w.participle, c.participle) << c.word;
    EXPECT_EQ(w.ingForm, c.ing) << c.word;
  }
}

TEST_F(ShippedWordForms, HomonymsAndVerbPhrasesTakeTheirOtherReading) {
  // "yaz" is the verb write and the noun spring: a nominal suffix switches to the noun.
  TSoz spring;
  AnalyseWord(form("yazda"), spring);
  EXPECT_EQ(utf8(spring.english), "spring");
  EXPECT_EQ(spring.codes, "002079");
  // The first word of "kömək et" is marked for the verb-phrase table, which knows the
  // phrase under both stems of the verb.
  TSoz help;
  AnalyseWord(form("kömək"), help);
  EXPECT_EQ(help.mark, "r");
  // "üz" is the noun face and the verb swim, and starts "üzə çıx" (appear): marked for
  // the phrase, it still switches to the verb before a verb suffix.
  TSoz face;
  AnalyseWord(form("üz"), face);
  EXPECT_EQ(face.mark, "r");
  TSoz swims;
  AnalyseWord(form("üzür"), swims);
  EXPECT_EQ(utf8(swims.english), "swim*");
  EXPECT_EQ(swims.codes, "001011");
  for (const char* key : {"kömək et", "kömək ed", "baş düş", "üz çıx"}) {
    EXPECT_TRUE(vrn::tblAzEnPolysemy.Locate(form(key))) << key;
  }
}

// Every word of the sample sentences of the direction is in the dictionary, in the form
// the sentence gives it.
TEST_F(ShippedWordForms, EveryWordOfTheSampleSentencesIsKnown) {
  const char* words[] = {
      "Bacım", "xəstəxanada", "işləyir", "Uşaqlar", "bağda", "oynayırlar", "Yeni", "məktəb",
      "haradadır", "Tələbələr", "məktublarını", "yazdılar", "O", "üzə", "bilir", "Biz",
      "kiçik", "bir", "kənddə", "yaşayırıq", "Onların", "iki", "uşağı", "var", "Həkim",
      "dedi", "ki", "uşaq", "xəstədir", "Mən", "heç", "vaxt", "dənizi", "görməmişəm",
      "Qardaşım", "otağında", "qəzet", "oxuyur", "filmi", "görmədik", "Qızlar", "və",
      "oğlanlar", "mahnı", "oxudular", "Qoca", "qadın", "tək", "yaşayır", "Pişik", "stulun",
      "altında", "yatır", "Mənə", "verdiyin", "kitab", "maraqlıdır", "Mağaza", "saat",
      "doqquzda", "açılır", "Çay", "uzun", "enlidir", "Zəhmət", "olmasa", "stəkan", "su",
      "verin", "Müəllimimiz", "yavaş", "danışır",
  };
  for (const char* word : words) {
    TSoz w;
    AnalyseWord(form(word), w);
    EXPECT_NE(w.gloss, words::kUnknownWordGloss.view()) << word;
  }
}

TEST_F(ShippedWordForms, AWordOutsideTheListStaysUnknown) {
  TSoz w;
  AnalyseWord(form("qzxqlar"), w);
  EXPECT_EQ(w.flags, "1000000000");
  EXPECT_EQ(w.codes, "002");
}

// The genitive-chain and comma-list passes read the edge word of a phrase as the
// engine's word analysis does: a number in digits is a number, and the word chosen
// is the first or the last one of the phrase.
TEST_F(ShippedWordForms, ClausePassesReadEdgeWordsAsTheWordAnalysisDoes) {
  struct Case {
    const char* phrase;
    char selector;
    const char* codes;
    const char* english;
  };
  const Case cases[] = {
      {"5", 'l', "006", "5"},
      {"2020 ildə", 'f', "006", "2020"},
      {"iki kitab", 'f', "006", "two"},
      {"iki kitab", 'l', "002", "book"},
      {"onun atası", 'l', "002053", "father"},
      {" qızları ", 'l', "002004074", "girl"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(passes::edgeWordCodes(form(c.phrase), c.selector), c.codes) << c.phrase;
    EXPECT_EQ(utf8(AzEnEdgeSoz.english), c.english) << c.phrase;
    TSoz direct;
    AnalyseEdgeWord(form(c.phrase), c.selector, direct);
    EXPECT_EQ(AzEnEdgeSoz, direct) << c.phrase;
  }
}

}  // namespace
}  // namespace azen::testing
