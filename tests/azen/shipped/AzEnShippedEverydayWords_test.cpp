// Everyday words over the shipped tables: forms of the words of home, weather, food,
// transport and town that were unknown or misread find their stem, English and codes;
// the pronoun forms a number stem would swallow ("onun" is not "on" ten) are read as
// pronouns; a verb phrase ("zəng et", "baş çək") is one verb; and a clause's last verb
// keeps the reading its suffixes chose over its homonym.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedEverydayWords = ShippedAzEnTest;

TEST_F(ShippedEverydayWords, EverydayWordFormsFindStemEnglishAndCodes) {
  expectWordForms({
      // Verbs of going, weather, animals and the day.
      {"çıxdı", "çıx", "go* out", "001016"},
      {"çıxacağıq", "çıx", "go* out", "001018043"},
      {"girdi", "gir", "enter*", "001016"},
      {"hürür", "hür", "bark*", "001011"},
      {"oyanıram", "oyan", "wake* up", "001011041"},
      {"geyinəcək", "geyin", "dress*", "001018"},
      {"banlayır", "banla", "crow*", "001011"},
      {"ağrıyır", "ağrı", "hurt*", "001011"},
      {"gecikdi", "gecik", "be* late", "001016"},
      // The perfect's second persons, written without the ş.
      {"gəlmisən", "gəl", "come*", "001061042"},
      {"görmüsünüz", "gör", "see*", "001061045"},
      {"gəlməmisiniz", "gəl", "come*", "001037061045"},
      {"qaytarmalıyam", "qaytar", "give* back", "001025041"},
      // A t that turns d before a vowel.
      {"qayıdır", "qayıd", "return*", "001011"},
      {"qayıtdı", "qayıt", "return*", "001016"},
      // A noun main reading with a verb homonym: a verb suffix takes the verb.
      {"yağır", "yağ", "rain*", "001011"},
      {"yağacaq", "yağ", "rain*", "001018"},
      // A verb main reading with a noun homonym: a nominal suffix takes the noun; and
      // the noun "at" (horse) before the verb "at" (throw).
      {"güllər", "gül", "flower", "002004"},
      {"atlar", "at", "horse", "002004"},
      {"atdı", "at", "throw*", "001016"},
      // "əri" is her husband, and the verb melt before a verb suffix.
      {"əri", "əri", "husband", "002053"},
      {"əriyir", "əri", "melt*", "001011"},
      // Seasons, their locatives and the noun "summer" before the verb "spread".
      {"qışda", "qış", "winter", "002079"},
      {"yayda", "yay", "summer", "002079"},
      {"payızda", "payız", "autumn", "002079"},
      {"yayır", "yay", "spread*", "001011"},
      // Colours as predicates, places, transport, food.
      {"mavidir", "mavi", "blue", "004032"},
      {"yaşıldır", "yaşıl", "green", "004032"},
      {"avtobusla", "avtobus", "bus", "002050"},
      {"vağzalda", "vağzal", "station", "002079"},
      {"eyvanda", "eyvan", "balcony", "002079"},
      {"çəmənlikdə", "çəmənlik", "meadow", "002079"},
      {"soyuducudadır", "soyuducu", "fridge", "002079032"},
      {"xoruzlar", "xoruz", "rooster", "002004"},
      {"müğənni", "müğənni", "singer", "002"},
      {"armudu", "armud", "pear", "002074"},
      // "su" keeps a y before a vowel: suyu, suyun.
      {"suyu", "suy", "water", "002074"},
      {"suyun", "suy", "water", "002080"},
      // Place words with their cases.
      {"buraya", "buraya", "here", "005"},
      {"oradan", "oradan", "from there", "005"},
      {"haraya", "haraya", "where", "005"},
      // The pronoun, not the number "on" (ten) with a genitive or accusative.
      {"onun", "onun", "he", "003080"},
      {"onu", "onu", "he", "003074"},
      {"bunun", "bunun", "this", "003080"},
      {"şunun", "şu", "that", "003080"},
      // "my" with the dative after a vowel, which the chain "mə" would read as a verbal noun.
      {"nənəmə", "nənəmə", "grandma", "002086003"},
  });
}

TEST_F(ShippedEverydayWords, EverydaySentencesReadTheirWords) {
  expectTranslations({
      {"O, alma soyur.", "He peels an apple."},
      {"Uşaq qusdu.", "The child vomited."},
      {"Bu yubka çox qəşəngdir.", "This skirt is very pretty."},
      {"O, gözlərini yumdu.", "He closed his eyes."},
      {"Yağış yağır.", "It is raining."},
      {"Sabah yağış yağacaq.", "It will rain tomorrow."},
      {"Dünən yağış yağdı.", "It rained yesterday."},
      {"İt bağda hürür.", "The dog barks in the garden."},
      {"Xoruz banlayır.", "The rooster crows."},
      {"Külək əsir.", "The wind blows."},
      {"Günəş parlayır.", "The sun shines."},
      {"Sola dönün.", "Turn left."},
      {"Bura gəl.", "Come here."},
      {"Buraya gəl.", "Come here."},
      {"Oradan gəldim.", "I came from there."},
      {"Biz piyada getdik.", "We went on foot."},
      {"Mən burda yaşayıram.", "I live here."},
      {"Mən bunu çox dəfə gördüm.", "I saw this many times."},
      {"Suyu iç.", "Drink the water."},
      {"O, soyuq suyu sevmir.", "He does not love the cold water."},
      {"Xeyr, bilmirəm.", "No, I do not know."},
      {"Uşaqlar çəmənlikdə oynayırlar.", "The children play in the meadow."},
      {"Biz plov yedik.", "We ate pilaf."},
      {"Mən armud yeyirəm.", "I eat a pear."},
      {"Nənəm mürəbbə bişirdi.", "My grandma cooked jam."},
      // "çoxlu" counts its noun: the noun is plural in English.
      {"O, çoxlu kitab oxuyur.", "He reads many books."},
      {"Qələmim itdi.", "My pen got lost."},
      {"Dərs bitdi.", "The lesson ended."},
      {"Pərdələri bağla.", "Close the curtains."},
      {"Taksi çağırdım.", "I called a taxi."},
      {"Yazda qar əriyir.", "The snow melts in the spring."},
      {"Atam bağda ot biçir.", "My father mows grass in the garden."},
      {"Mən portağal suyu içirəm.", "I drink orange juice."},
      {"Mən yuxudan oyandım.", "I woke up."},
      {"Siz gəlmisiniz.", "You have come."},
      {"Uşaqlar qar adamı düzəltdilər.", "The children made a snowman."},
      {"Mən səhər tezdən oyandım.", "I woke up early in the morning."},
      // "tezdən dur" is getting up early, not standing quickly.
      {"Mən səhər tezdən dururam.", "I get up early in the morning."},
      {"Hamı gözəl geyinəcək.", "Everyone will dress beautifully."},
      {"Anam bilir ki, mən gecikəcəyəm.", "My mother knows that I will be late."},
  });
}

TEST_F(ShippedEverydayWords, VerbPhraseIsOneVerb) {
  expectTranslations({
      {"Mən sənə kömək edirəm.", "I help you."},
      {"Mən sualı başa düşdüm.", "I understood the question."},
      {"Mən bu sualı başa düşmürəm.", "I do not understand this question."},
      {"Mən sənə zəng edəcəyəm.", "I will call you."},
      {"Biz istirahət edirik.", "We rest."},
      {"Uşaqlar səs salırlar.", "The children make noise."},
      {"Uşaqlar səs salmır.", "The children do not make noise."},
      {"Telefon zəng çalır.", "The phone rings."},
      {"Biz hər həftə baş çəkirik.", "We visit every week."},
      // The first word of the sentence, with its capital; the object form of "işıq"
      // keeps the phrase under its stem "işığ".
      {"Başa düşdüm.", "I understood."},
      {"İşığı yandır.", "Turn on the light."},
      {"Ağaclar çiçək açdı.", "The trees bloomed."},
      {"Babam balıq tutur.", "My grandfather fishes."},
      // The object form is no part of the phrase "balıq tut": the fish is caught.
      {"Pişik balığı tutdu.", "The cat held the fish."},
      // "baş" starts phrases, but "baş ağrı" is none: both words keep their readings.
      {"Başım ağrıyır.", "My head hurts."},
  });
}

// Being born: the passive "doğul" and the phrase "anadan ol" are one verb, "be born",
// said in the past whatever past the Azerbaijani used.
TEST_F(ShippedEverydayWords, BeingBornIsSaidInThePast) {
  expectTranslations({
      {"Mən Bakıda doğuldum.", "I was born in Baku."},
      {"O Bakıda doğulub.", "He was born in Baku."},
      {"Mən 1990-cı ildə doğulmuşam.", "I was born in 1990."},
      {"Mən Gəncədə anadan olmuşam.", "I was born in Ganja."},
      {"O 2000-ci ildə anadan olmayıb.", "He was not born in 2000."},
      {"Sən harada doğuldun?", "Where were you born?"},
  });
}

// Everyday adjectives of a predicate: "razı" (in agreement), "yanlış" (wrong).
TEST_F(ShippedEverydayWords, AgreementAndWrongAreAdjectives) {
  expectTranslations({
      {"Mən səninlə razıyam.", "I am in agreement with you."},
      {"O razı deyil.", "He is not in agreement."},
      {"Sən yanlışsan.", "You are wrong."},
      {"Yanlış cümləni dəyişdirdim.", "I changed the wrong sentence."},
  });
}

TEST_F(ShippedEverydayWords, LastVerbKeepsTheReadingItsSuffixesChose) {
  expectTranslations({
      // Verbs with a noun homonym (yaz spring, gül flower, at horse) at the clause end.
      {"Mən yazdım.", "I wrote."},
      {"Mən məktub yazıram.", "I write a letter."},
      {"Uşaq gülür.", "The child laughs."},
      {"O, topu atdı.", "He threw the ball."},
      // A bare last word has no suffix to choose by: the verb homonym of "at" (horse).
      {"Topu at.", "Throw the ball."},
      {"At çəmənlikdə otlayır.", "The horse grazes in the meadow."},
  });
}

TEST_F(ShippedEverydayWords, ACaseBufferIsReadOnTheShorterNoun) {
  expectTranslations({
      // "almanı", "almanın": alma + -nı, -nın (the apple), not alman (German) + -ı, -ın.
      {"Mən almanı yedim.", "I ate the apple."},
      {"Almanı yedin?", "Did you eat the apple?"},
      {"Mən almanın rəngini bilirəm.", "I know the color of the apple."},
      // A person ending is no case: the adjective stays.
      {"Mən almanam.", "I am German."},
      {"Biz almanıq.", "We are German."},
  });
}

}  // namespace
}  // namespace azen::testing
