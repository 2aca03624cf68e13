// Everyday English of home, work, school, shopping, travel, health, weather, time and
// family through the whole direction with the shipped data: the constructions that a
// round of such sentences showed wrong, each with several sentences, and a table of
// plain everyday sentences (questions, negatives, past, future, imperatives) that must
// keep coming out exactly.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

namespace enaz::testing {
namespace {

using ShippedEverydayLines = ShippedEnAzSentenceTest;

// A numeral or quantity before "of" takes its whole before it in the ablative and the
// possessive itself (dostlarımdan biri, onlardan ikisi); "none of", "nobody" and
// "nothing" negate their verb, before it or as its object.
TEST_F(ShippedEverydayLines, QuantityOfAWhole) {
  const EnglishAzerbaijani cases[] = {
      {"One of my friends lives in London.", "Dostlarımdan biri Londonda yaşayır."},
      {"One of them came.", "Onlardan biri gəldi."},
      {"Two of my friends came.", "Dostlarımdan ikisi gəldi."},
      {"I saw two of them.", "Mən onlardan ikisini gördüm."},
      {"None of them came.", "Onlardan heç biri gəlmədi."},
      {"None of my friends came.", "Dostlarımdan heç biri gəlmədi."},
      {"None of them works here.", "Onlardan heç biri burada işləmir."},
      {"Nobody came.", "Heç kim gəlmədi."},
      {"Nobody knows.", "Heç kim bilmir."},
      {"I saw nobody.", "Mən heç kimi görmədim."},
      {"She said nothing.", "O, heç nə demədi."},
  };
  expectTranslations(cases);
}

// "most" before a plural noun is the greater part of a whole: the noun in the plural
// genitive and "çoxu" after it, which takes the case (tələbələrin çoxu, filmlərin
// çoxunu); "the most" before an adjective stays the superlative.
TEST_F(ShippedEverydayLines, MostBeforeAPluralNoun) {
  const EnglishAzerbaijani cases[] = {
      {"Most students came.", "Tələbələrin çoxu gəldi."},
      {"I saw most films.", "Mən filmlərin çoxunu gördüm."},
      {"Most children love music.", "Uşaqların çoxu musiqini sevir."},
      {"Most shops open at nine.", "Mağazaların çoxu saat doqquzda açılır."},
      {"She is the most beautiful woman.", "O ən gözəl qadındır."},
  };
  expectTranslations(cases);
}

// "think of" takes the accusative; "about", "for", "like" and "with" after a personal
// pronoun want its genitive (sənin haqqında, onun üçün), and "ilə" joins it (mənimlə,
// onunla); a noun before them stays in the nominative.
TEST_F(ShippedEverydayLines, PronounsBeforePostpositions) {
  const EnglishAzerbaijani cases[] = {
      {"I think of you.", "Mən səni düşünürəm."},
      {"I think about you.", "Mən sənin haqqında düşünürəm."},
      {"We talked about the film.", "Biz film haqqında danışdıq."},
      {"We talked about him.", "Biz onun haqqında danışdıq."},
      {"They talked about us.", "Onlar bizim haqqında danışdılar."},
      {"I went with him.", "Mən onunla getdim."},
      {"Come with me.", "Mənimlə gəl."},
      {"She works for them.", "O, onlar üçün işləyir."},
  };
  expectTranslations(cases);
}

// "had to" is the necessity in the past (getməliydim), "would" the aorist in the past
// (gedərdim, negated gəlməzdik), "should" the necessity like "must"; be after "will",
// "must" or "should" is the full verb in their form (olacaq, olmalısan).
TEST_F(ShippedEverydayLines, PastNecessityAndConditional) {
  const EnglishAzerbaijani cases[] = {
      {"I had to go.", "Mən getməliydim."},
      {"She had to work.", "O işləməliydi."},
      {"We had to wait.", "Biz gözləməliydik."},
      {"I would go.", "Mən gedərdim."},
      {"I'd go.", "Mən gedərdim."},
      {"She would help you.", "O, sənə kömək edərdi."},
      {"We would not come.", "Biz gəlməzdik."},
      {"They would buy a car.", "Onlar maşın alardılar."},
      {"You should go home.", "Sən evə getməlisən."},
      {"You should be careful.", "Sən diqqətli olmalısan."},
      {"You must be careful.", "Sən diqqətli olmalısan."},
      {"I will be at home.", "Mən evdə olacağam."},
      {"She will be here soon.", "O, tezliklə burada olacaq."},
  };
  expectTranslations(cases);
}

// Be with a place takes the copula with the person (evdəyəm, evdədir); "older" and
// "younger" of a person are "böyük" and "kiçik", also with "than".
TEST_F(ShippedEverydayLines, BeOfPlaceAndAgeOfPeople) {
  const EnglishAzerbaijani cases[] = {
      {"Is Mary at home?", "Meri evdədir?"},
      {"I am at home.", "Mən evdəyəm."},
      {"My parents are at home.", "Valideynlərim evdədirlər."},
      {"Where is my phone?", "Telefonum haradadır?"},
      {"My older brother is a doctor.", "Böyük qardaşım həkimdir."},
      {"My younger sister is a student.", "Kiçik bacım tələbədir."},
  };
  expectTranslations(cases);
}

// "need" is "lazımdır" with a dative subject (negated "lazım deyil", past "lazım idi");
// a bare singular common noun is a generic object without the accusative, while a name,
// a language, a determiner or a verb of liking keep it; "by" a vehicle is "-la" or "ilə",
// "go to work" is "işə get".
TEST_F(ShippedEverydayLines, NeedBareObjectsAndMeans) {
  const EnglishAzerbaijani cases[] = {
      {"I need money.", "Mənə pul lazımdır."},
      {"They need water.", "Onlara su lazımdır."},
      {"I don't need it.", "Mənə o lazım deyil."},
      {"We needed money.", "Bizə pul lazım idi."},
      {"We played football.", "Biz futbol oynadıq."},
      {"He plays chess.", "O, şahmat oynayır."},
      {"The teacher gave us homework.", "Müəllim bizə ev tapşırığı verdi."},
      {"Give me water.", "Mənə su ver."},
      {"I visited London.", "Mən Londonu ziyarət etdim."},
      {"I saw John.", "Mən Conu gördüm."},
      {"I want this bag.", "Mən bu çantanı istəyirəm."},
      {"I love music.", "Mən musiqini sevirəm."},
      {"I go to work by bus.", "Mən avtobusla işə gedirəm."},
      {"She goes to school by train.", "O, qatarla məktəbə gedir."},
      {"We traveled by plane.", "Biz təyyarə ilə səyahət etdik."},
      {"He came on foot.", "O piyada gəldi."},
      {"She didn't come to work yesterday.", "O, dünən işə gəlmədi."},
  };
  expectTranslations(cases);
}

// A name after a noun is an apposition without the possessive (dostum Con, cənab Smit);
// a common word English writes with a capital keeps the small letter of its meaning.
TEST_F(ShippedEverydayLines, NamesAndCapitals) {
  const EnglishAzerbaijani cases[] = {
      {"My friend John lives in London.", "Dostum Con Londonda yaşayır."},
      {"Mr Smith is here.", "Cənab Smit buradadır."},
      {"My brother Ali is a doctor.", "Qardaşım Ali həkimdir."},
      {"We learn English at school.", "Biz ingilis dilini məktəbdə öyrənirik."},
  };
  expectTranslations(cases);
}

// Plain everyday sentences of every kind, each exact.
TEST_F(ShippedEverydayLines, EverydaySentences) {
  const EnglishAzerbaijani cases[] = {
      {"I am hungry.", "Mən acam."},
      {"She is my sister.", "O bacımdır."},
      {"We live in a small house.", "Biz kiçik bir evdə yaşayırıq."},
      {"My mother cooks dinner every evening.", "Anam hər axşam şam yeməyi bişirir."},
      {"The kitchen is very clean.", "Mətbəx çox təmizdir."},
      {"Please close the window.", "Zəhmət olmasa, pəncərəni bağlayın."},
      {"Open the door.", "Qapını aç."},
      {"Don't touch the table.", "Stola toxunma."},
      {"I can't find my keys.", "Mən açarlarımı tapa bilmirəm."},
      {"He works in an office.", "O, ofisdə işləyir."},
      {"My father is a teacher.", "Atam müəllimdir."},
      {"The meeting starts at nine o'clock.", "Görüş saat doqquzda başlayır."},
      {"We will finish the project tomorrow.", "Biz sabah layihəni bitirəcəyik."},
      {"Do you like your job?", "Sən işini bəyənirsən?"},
      {"My boss is very kind.", "Rəisim çox mehribandır."},
      {"I have a lot of work today.", "Mənim bu gün çoxlu işim var."},
      {"The children go to school every day.", "Uşaqlar hər gün məktəbə gedirlər."},
      {"The lesson was very interesting.", "Dərs çox maraqlı idi."},
      {"He is a good student.", "O yaxşı bir tələbədir."},
      {"I want to buy a new dress.", "Mən yeni bir paltar almaq istəyirəm."},
      {"This bag is very expensive.", "Bu çanta çox bahalıdır."},
      {"We went to the market.", "Biz bazara getdik."},
      {"I will go to London next week.", "Mən gələn həftə Londona gedəcəyəm."},
      {"Where is the station?", "Stansiya haradadır?"},
      {"My flight was cancelled.", "Uçuşum ləğv edildi."},
      {"I have a headache.", "Mənim baş ağrım var."},
      {"She is sick today.", "O, bu gün xəstədir."},
      {"He went to the hospital.", "O, xəstəxanaya getdi."},
      {"I feel better now.", "Mən indi daha yaxşı hiss edirəm."},
      {"It is raining.", "Yağış yağır."},
      {"It was very hot yesterday.", "Dünən çox isti idi."},
      {"The weather is nice today.", "Hava bu gün gözəldir."},
      {"It is cold in winter.", "Qışda soyuqdur."},
      {"What time is it?", "Saat neçədir?"},
      {"I get up at seven o'clock.", "Mən saat yeddidə qalxıram."},
      {"He came home late.", "O gec evə gəldi."},
      {"I am busy now.", "Mən indi məşğulam."},
      {"My grandmother lives in a village.", "Nənəm kənddə yaşayır."},
      {"We visited our grandparents.", "Biz nənə və babamızı ziyarət etdik."},
      {"Her husband is a driver.", "Əri sürücüdür."},
      {"Are you tired?", "Sən yorğunsan?"},
      {"Is he a doctor?", "O həkimdir?"},
      {"Can you help me?", "Sən mənə kömək edə bilərsən?"},
      {"Will you come tomorrow?", "Sən sabah gələcəksən?"},
      {"Does she like coffee?", "O, qəhvəni sevir?"},
      {"I don't know.", "Mən bilmirəm."},
      {"He doesn't eat meat.", "O, ət yemir."},
      {"We didn't see the film.", "Biz filmi görmədik."},
      {"She is not at home.", "O evdə deyil."},
      {"They won't come.", "Onlar gəlməyəcəklər."},
      {"I saw him yesterday.", "Mən dünən onu gördüm."},
      {"She wrote a letter.", "O, məktub yazdı."},
      {"They bought a car.", "Onlar maşın aldılar."},
      {"He lost his bag.", "O, çantasını itirdi."},
      {"I will call you.", "Mən sənə zəng edəcəyəm."},
      {"We will meet tomorrow.", "Biz sabah görüşəcəyik."},
      {"Sit down.", "Otur."},
      {"Wait here.", "Burada gözlə."},
      {"Don't worry.", "Narahat olma."},
      {"Give me the book.", "Mənə kitabı ver."},
      {"Come here.", "Bura gəl."},
      {"I love my family.", "Mən ailəmi sevirəm."},
      {"My friend lives in Baku.", "Dostum Bakıda yaşayır."},
      {"The dog is sleeping.", "İt yatır."},
      {"The baby is crying.", "Körpə ağlayır."},
      {"I am reading a book.", "Mən kitab oxuyuram."},
      {"We are watching television.", "Biz televizora baxırıq."},
      {"I like tea.", "Mən çayı sevirəm."},
      {"He drinks coffee every morning.", "O, hər səhər qəhvə içir."},
      {"The bus stops here.", "Avtobus burada dayanır."},
      {"I don't have a car.", "Mənim maşınım yoxdur."},
      {"There is a park near my house.", "Evimin yaxınlığında bir park var."},
      {"I was at home yesterday.", "Mən dünən evdə idim."},
      {"Thank you very much.", "Çox sağ olun."},
  };
  expectTranslations(cases);
}

// A month after "in" is a time in the locative (yanvarda, mayda), not "in" as a place
// word nor "May" as the verb; an age is "yaşında"; snow falls like rain (qar yağır);
// a language spoken is its adverb (ingiliscə danışır).
TEST_F(ShippedEverydayLines, MonthsAgesWeatherAndLanguages) {
  const EnglishAzerbaijani cases[] = {
      {"My birthday is in January.", "Ad günüm yanvardadır."},
      {"We will go to Baku in May.", "Biz mayda Bakıya gedəcəyik."},
      {"It is cold in January.", "Yanvarda soyuqdur."},
      {"I am ten years old.", "Mən on yaşındayam."},
      {"My son is ten years old.", "Oğlum on yaşındadır."},
      // A number of two words before "years old" is one age.
      {"I am twenty-five years old.", "Mən iyirmi beş yaşındayam."},
      {"She was thirty-one years old.", "O otuz bir yaşında idi."},
      {"It will snow.", "Qar yağacaq."},
      {"It is snowing.", "Qar yağır."},
      {"It will rain.", "Yağış yağacaq."},
      {"I speak English.", "Mən ingiliscə danışıram."},
      {"Do you speak English?", "Sən ingiliscə danışırsan?"},
  };
  expectTranslations(cases);
}

// A year after "in" is an ordinal with "ildə", its ending by the vowel of the last
// number said (1966-cı, 1945-ci, 2010-cu, 2003-cü); "was born" is the passive past of
// doğ- (doğuldu), with every person.
TEST_F(ShippedEverydayLines, YearsAndBirth) {
  const EnglishAzerbaijani cases[] = {
      {"The war ended in 1945.", "Müharibə 1945-ci ildə bitdi."},
      {"They left in 1966.", "Onlar 1966-cı ildə getdilər."},
      {"We met in 2003.", "Biz 2003-cü ildə görüşdük."},
      {"The bridge was built in 1930.", "Körpü 1930-cu ildə tikildi."},
      {"In 1999 we lived in Baku.", "1999-cu ildə biz Bakıda yaşadıq."},
      {"I was born in Baku.", "Mən Bakıda doğuldum."},
      {"My children were born here.", "Uşaqlarım burada doğuldular."},
      {"The baby was born yesterday.", "Körpə dünən doğuldu."},
  };
  expectTranslations(cases);
}

// "it" before a modal, be and an adjective or adverb says the weather, the time or the
// state of things and gives no word, as before a present or past be (soyuq olacaq);
// before a noun or a passive it stays (O satılacaq).
TEST_F(ShippedEverydayLines, ItBeforeAModalAndBe) {
  const EnglishAzerbaijani cases[] = {
      {"It will be cold tonight.", "Bu gecə soyuq olacaq."},
      {"It will be late.", "Gec olacaq."},
      {"It must be hot there.", "Orada isti olmalıdır."},
      {"It will be sold.", "O satılacaq."},
      {"It will come.", "O gələcək."},
  };
  expectTranslations(cases);
}

// "How much is ...?" asks a price: the thing priced takes "neçəyədir".
TEST_F(ShippedEverydayLines, AskingAPrice) {
  const EnglishAzerbaijani cases[] = {
      {"How much is this book?", "Bu kitab neçəyədir?"},
      {"How much is the bread?", "Çörək neçəyədir?"},
      {"How much is the car?", "Maşın neçəyədir?"},
      {"How much is it?", "Neçəyədir?"},
      {"How much is this?", "Bu neçəyədir?"},
  };
  expectTranslations(cases);
}

}  // namespace
}  // namespace enaz::testing
