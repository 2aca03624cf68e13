// One vocabulary for the three directions, over the shipped tables: the words the
// English to Azerbaijani and Turkish to Azerbaijani data write, and the everyday words
// of data/AzEn/lexicon/shared.txt and everyday.txt, find their stem, English and codes;
// a new stem does not take the forms of an older word it begins with; a new word that
// is also a verb form keeps both readings; and a word nobody listed comes back as it
// was written, with no English ending on it.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

using ShippedSharedVocabulary = ShippedAzEnTest;

TEST_F(ShippedSharedVocabulary, WordsOfTheOtherDirectionsFindStemEnglishAndCodes) {
  expectWordForms({
      // First meanings of the English to Azerbaijani words.
      {"çəkiclə", "çəkic", "hammer", "002050"},
      {"sivilizasiyanın", "sivilizasiya", "civilization", "002080"},
      {"oxucular", "oxucu", "reader", "002004"},
      {"təəccübləndirdi", "təəccübləndir", "surprise*", "001016"},
      // Words of the Turkish to Azerbaijani data, with English written here.
      {"nasazdır", "nasaz", "broken", "004032"},
      {"çörəkçilər", "çörəkçi", "baker", "002004"},
      {"yetişdirirəm", "yetişdir", "grow*", "001011041"},
      // Everyday words by field, and verbs in -la of a noun whose forms no chain read.
      {"beşikdə", "beşik", "cradle", "002079"},
      {"adlanır", "adlan", "be* called", "001011"},
      {"endirimlər", "endirim", "discount", "002004"},
      {"imzaladı", "imzala", "sign*", "001016"},
      {"kilidlədi", "kilidlə", "lock*", "001016"},
      {"güvənirəm", "güvən", "trust*", "001011041"},
      // A noun with -sız: "without".
      {"uşaqsız", "uşaq", "child", "002090"},
      {"şəkərsiz", "şəkər", "sugar", "002090"},
  });
}

// Derived verb stems read by the suffix chains from the stem the list holds: the
// passive -In of a stem in l beside -n and -Il, the verbs in -laş of adjectives, and
// the d of a causative in -t before a vowel.
TEST_F(ShippedSharedVocabulary, DerivedVerbFormsAreReadFromTheirStem) {
  expectWordForms({
      {"olunub", "ol", "be*", "001014012"},
      {"silindi", "sil", "wipe*", "001014016"},
      {"bölünür", "böl", "divide*", "001014011"},
      {"bilinir", "bil", "know*", "001014011"},
      {"oxunur", "oxu", "read*", "001014011"},
      {"tikilib", "tikil", "be* built", "001012"},
      {"yazılıb", "yaz", "write*", "001014012"},
      {"bahalaşır", "bahalaş", "get* more expensive", "001011"},
      // The t of a verb of two syllables and more turns d before a vowel; not where
      // the stem without it is a verb whose past the d stem would take.
      {"öyrədir", "öyrəd", "teach*", "001011"},
      {"oyadır", "oyad", "wake* up", "001011"},
      {"oturdum", "otur", "sit*", "001016041"},
  });
  expectTranslations({
      {"Bu fayl silindi.", "This file was wiped."},
      {"Məktub yazılıb.", "The letter has been written."},
      {"Qiymətlər bahalaşır.", "The prices get more expensive."},
  });
}

// Verbs the list does not give, read from the stem it holds with an English made by
// rule: the causative of a verb takes the verb's own English where English says it
// both ways (boil), the verb of a state "be X-ed" (offend), else "make" and the verb;
// -laş of an adjective is "get" and its comparative, -lan of a noun "get" and the
// adjective of its -lı (qəzəb anger, qəzəbli); a listed derived verb keeps its line;
// the reciprocal "X each other"; and a base of two letters is never split.
TEST_F(ShippedSharedVocabulary, UnlistedDerivedVerbsAreReadFromTheirStem) {
  expectWordForms({
      {"qaynatdıq", "qaynat", "boil*", "001016043"},
      {"incidəcək", "incid", "offend*", "001018"},
      {"yazdırdım", "yazdır", "make* write", "001016041"},
      {"oxutdu", "oxut", "make* read", "001016"},
      {"oxudulur", "oxud", "make* read", "001014011"},
      {"ucuzlaşdırdılar", "ucuzlaşdır", "make* cheaper", "001016004"},
      {"soyuqlaşmadı", "soyuqlaş", "get* colder", "001037016"},
      {"qaranlıqlaşdı", "qaranlıqlaş", "get* darker", "001016"},
      {"hirsləndi", "hirslən", "get* angry", "001016"},
      {"qəzəbləndirdin", "qəzəbləndir", "make* angry", "001016042"},
      {"dartışacaqlar", "dartış", "pull* each other", "001018004"},
      // Listed lines win: the causative and the -laş verb of the list, the passive
      // of a verb in -la.
      {"yetişdirildi", "yetişdir", "grow*", "001014016"},
      {"yaxşılaşdırdı", "yaxşılaşdır", "improve*", "001016"},
      {"hazırlandı", "hazırla", "prepare*", "001014016"},
      {"bahalaşır", "bahalaş", "get* more expensive", "001011"},
      // No base of two letters ("al"), no noun without an adjective in -lı.
      {"aldırdı", "aldırdı", "aldırdı", "002"},
      {"kitablaşdı", "kitablaşdı", "kitablaşdı", "002"},
  });
  expectTranslations({
      {"Biz suyu qaynatdıq.", "We boiled the water."},
      {"Bu söz onu incidəcək.", "This word will offend him."},
      {"Hava soyuqlaşdı.", "The weather got colder."},
      {"Atam qəzəbləndi.", "My father got angry."},
      {"Otaq qaranlıqlaşmadı.", "The room did not get darker."},
  });
}

// The second everyday list: words of public life, the beach and the news, -lı and
// -sız adjectives with an English of their own (not "with harm", "without a
// conscience"), adverbs and conjunctions, a stem whose plural drops a letter (xətt,
// xətlər), and the spoken first person plural of the future (-acayıq).
TEST_F(ShippedSharedVocabulary, WordsOfTheSecondEverydayListFindStemEnglishAndCodes) {
  expectWordForms({
      {"qurultayda", "qurultay", "congress", "002079"},
      {"xilasedicilər", "xilasedici", "rescuer", "002004"},
      {"bəyanatında", "bəyanat", "statement", "002053079"},
      {"sammitə", "sammit", "summit", "002003"},
      {"zərərli", "zərərli", "harmful", "004"},
      {"vicdansız", "vicdansız", "dishonest", "004"},
      {"müvəffəqiyyətli", "müvəffəqiyyətli", "successful", "004"},
      {"yenidən", "yenidən", "again", "005"},
      {"hərçənd", "hərçənd", "although", "008"},
      {"özəlləşdirmə", "özəlləşdirmə", "privatisation", "002"},
      {"xətlərini", "xət", "line", "002004053074"},
      {"xətti", "xətt", "line", "002074"},
      {"qalacayıq", "qal", "stay*", "001018043"},
      {"başlamayacayıq", "başla", "start*", "001037018043"},
  });
  expectTranslations({
      {"Nazir bəyanat verdi.", "The minister gave a statement."},
      {"Biz yenidən görüşəcəyik.", "We will meet again."},
      {"Sabah qalacayıq.", "We will stay tomorrow."},
      {"Xilasedicilər sürücülərə kömək etdilər.", "The rescuers helped the drivers."},
      {"O, taqaloq dilində danışır.", "He speaks in Tagalog."},
  });
}

// Words left out of the lists because they are written like a frequent form of an
// older word keep that form's reading: "sudan" from the water (not Sudan), "qızdır"
// is a girl (not "heat"), "çaydan" (not a kettle), "sirkə" to the circus, "atılıb"
// the passive of "at", "yemiş" the perfect of "ye".
TEST_F(ShippedSharedVocabulary, AFormOfAnOlderWordIsNoNewWord) {
  expectWordForms({
      {"sudan", "su", "water", "002005"},
      {"qızdır", "qız", "girl", "002032"},
      {"çaydan", "çay", "river", "002005"},
      {"sirkə", "sirk", "circus", "002003"},
      {"atılıb", "at", "throw*", "001014012"},
      {"yemiş", "ye", "eat*", "001061"},
  });
  expectTranslations({
      {"Bu qızdır.", "This is a girl."},
  });
}

// Forms of an older word that a new stem written like its start would take: the
// accusative of "düyü" is not the knot "düyün" + ı, the genitive of "Amerika" is not
// "amerikan" + ın, the dative of "müəllim" is not a female teacher, that of "qala" no
// "qalay" + a. Such words are left out of the lists (data/AzEn/README.md).
TEST_F(ShippedSharedVocabulary, ANewStemLeavesTheFormsOfAnOlderWord) {
  expectWordForms({
      {"düyünü", "düyü", "rice", "002074"},
      {"amerikanın", "amerika", "America", "002080"},
      {"müəllimə", "müəllim", "teacher", "002003"},
      {"qalaya", "qala", "fort", "002003"},
      {"seçkinin", "seçki", "election", "002080"},
  });
}

// A word that is a noun or an adjective of the lists and a form of a verb: each reading
// where the sentence wants it.
TEST_F(ShippedSharedVocabulary, ANewWordThatIsAlsoAVerbFormKeepsBothReadings) {
  expectTranslations({
      {"Bu əsəri oxudum.", "I read this work."},
      {"Külək əsər.", "The wind blows."},
      {"Yaramaz uşaq ağladı.", "The naughty child cried."},
      {"Bu bıçaq yaramaz.", "This knife is not good."},
      {"Gələcək parlaqdır.", "The future is bright."},
      {"O, sabah gələcək.", "He will come tomorrow."},
      {"Yağış yağacaq.", "It will rain."},
      {"Mən alma yedim.", "I ate an apple."},
  });
}

TEST_F(ShippedSharedVocabulary, EverydaySentencesReadTheNewWords) {
  expectTranslations({
      {"Atam buğda yetişdirir.", "My father grows wheat."},
      {"Körpə beşikdə yatır.", "The baby sleeps in the cradle."},
      {"Oxucular kitabı bəyəndilər.", "The readers liked the book."},
      {"Ölkə neft ixrac edir.", "The country exports oil."},
      {"Telefonum nasazdır.", "My phone is broken."},
      {"Müdir sənədi imzaladı.", "The manager signed the document."},
      {"Qapını kilidlədi.", "He locked the door."},
      {"O, bizi təəccübləndirdi.", "He surprised us."},
      {"Mən ona güvənirəm.", "I trust him."},
      {"Mağazada böyük endirim var.", "There is a big discount in the shop."},
      {"O, hər səhər məscidə gedir.", "He goes to the mosque every morning."},
      {"Düyünü bişirdim.", "I cooked the rice."},
      {"Mən şəkərsiz çay içirəm.", "I drink tea without sugar."},
      {"Soyuq olsa da, o, papaqsız çıxdı.", "Although it was cold, he went out without a hat."},
      {"O, uşaqsız ailədir.", "It is a family without a child."},
  });
}

// A word no list holds stands for itself wherever the sentence puts it: after a
// number, as a plural predicate, as the possessed noun of "var", before "qədər", as a
// participle before a noun. Its English is the word as typed, with no "s", "ed",
// "ing" or "un" the English rules would put on a known word.
TEST_F(ShippedSharedVocabulary, AnUnknownWordComesBackAsWritten) {
  struct Case {
    const char* az;
    const char* word;  // the unknown word as it must come back
  };
  const Case cases[] = {
      {"Kitab iki qrumbalıqdır.", "qrumbalıqdır"},
      {"İki zorqalıq məktub yazdı.", "zorqalıq"},
      {"Üç fışmaq aldım.", "fışmaq"},
      {"Mən beş qrumba gördüm.", "qrumba"},
      {"Biz qrumbalı deyilik.", "qrumbalı"},
      {"Uşaqlar qrumbalıdır.", "qrumbalıdır"},
      {"Onun iki zorqası var.", "zorqası"},
      {"On fışmağa qədər saydım.", "fışmağa"},
      {"O, zorqalanmış yumurta yedi.", "zorqalanmış"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.az);
    const std::string en = translatedText(c.az);
    const std::string word = c.word;
    const std::size_t at = en.find(word);
    ASSERT_NE(at, std::string::npos) << en;
    // Nothing joined to its end: the next character is a blank or a mark.
    const std::size_t end = at + word.size();
    EXPECT_TRUE(end == en.size() || en[end] == ' ' || en[end] == '.' || en[end] == ',') << en;
    EXPECT_EQ(en.find("un" + word), std::string::npos) << en;
  }
}

}  // namespace
}  // namespace azen::testing
