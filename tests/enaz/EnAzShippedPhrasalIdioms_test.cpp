// Phrasal verbs, set phrases, compounds of two nouns, the pronouns of any person as a
// question's subject, particles as the predicate of be, adverbs of focus before a verb,
// and an adjective that says the state a verb leaves its object in, through the shipped
// data.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedPhrasalIdioms = ShippedEnAzSentenceTest;

TEST_F(ShippedPhrasalIdioms, APronounOfAnyPersonIsTheSubjectOfAQuestion) {
  const EnglishAzerbaijani cases[] = {
      // the perfect, the past under "did", the present under "does", a modal, "will"
      {"Has anyone seen my glasses?", "Kimsə eynəyimi görmüşdür?"},
      {"Has somebody taken my pen?", "Kimsə qələmimi götürmüşdür?"},
      {"Did anyone call?", "Kimsə zəng etdi?"},
      {"Does anyone know the answer?", "Kimsə cavabı bilir?"},
      {"Can anyone help me?", "Kimsə mənə kömək edə bilər?"},
      {"Will anyone come tomorrow?", "Kimsə sabah gələcək?"},
      // negated, and under be with a place or an adjective
      {"Didn't anyone see him?", "Kimsə onu görmədi?"},
      {"Is anyone there?", "Kimsə oradadır?"},
      {"Is anybody home?", "Kimsə evdədir?"},
      {"Is everything ready?", "Hər şey hazırdır?"},
      // "home" right after be is where one is, with any subject
      {"Is he home?", "O evdədir?"},
  };
  expectTranslations(cases);
}

TEST_F(ShippedPhrasalIdioms, AParticleAfterBeIsItsPredicate) {
  const EnglishAzerbaijani cases[] = {
      {"The light is on.", "İşıq yanılıdır."},
      {"The TV is off.", "Televizor sönülüdür."},
      {"The lights are off.", "İşıqlar sönülüdür."},
      {"He is out.", "O çöldədir."},
      {"She is away.", "O uzaqdadır."},
      // "be back" is coming back, in the future and as a state now
      {"I'll be back.", "Mən qayıdacağam."},
      {"She will be back soon.", "O, tezliklə qayıdacaq."},
      {"When will you be back?", "Sən nə vaxt qayıdacaqsan?"},
      {"We are back.", "Biz qayıtmışıq."},
      // the particle of a phrasal verb stays its verb's
      {"Turn the TV off.", "Televizoru söndür."},
      {"I will call you back.", "Mən sənə geri zəng edəcəyəm."},
      {"He didn't call me back.", "O, mənə geri zəng etmədi."},
      {"Call your mother back.", "Anana geri zəng et."},
      {"Put your coat on.", "Paltonu geyin."},
      {"Switch the TV on.", "Televizoru yandır."},
      {"Switch it off.", "Onu söndür."},
      {"I switched off the computer.", "Mən kompüteri söndürdüm."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedPhrasalIdioms, AnAdverbOfFocusBeforeAVerbIsNoAdjective) {
  const EnglishAzerbaijani cases[] = {
      {"She is only joking.", "O, sadəcə zarafat edir."},
      {"He is even singing.", "O, hətta oxuyur."},
      {"I only like tea.", "Mən yalnız çayı sevirəm."},
      // "just" before a past is a moment ago, before a present only that
      {"I just came.", "Mən indicə gəldim."},
      {"I just called him.", "Mən indicə ona zəng etdim."},
      {"It just works.", "O, sadəcə işləyir."},
      {"We arrived just in time.", "Biz tam vaxtında gəldik."},
      // "like" after its subject and such an adverb is the verb
      {"We also like tea.", "Biz də çayı sevirik."},
      {"My sister also likes cats.", "Bacım da pişikləri bəyənir."},
      {"They really like it.", "Onlar həqiqətən onu bəyənirlər."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedPhrasalIdioms, AnAdjectiveAfterTheObjectSaysTheStateItIsLeftIn) {
  const EnglishAzerbaijani cases[] = {
      {"Keep the room clean.", "Otağı təmiz saxla."},
      {"Keep your hands warm.", "Əllərini isti saxla."},
      {"We kept the food warm.", "Biz yeməyi isti saxladıq."},
      {"She always keeps her room tidy.", "O, həmişə otağını səliqəli saxlayır."},
      {"Leave the window open.", "Pəncərəni açıq qoy."},
      {"They left the door open.", "Onlar qapını açıq qoydular."},
      {"This music makes me happy.", "Bu musiqi məni xoşbəxt edir."},
      {"You make me happy.", "Sən məni xoşbəxt edirsən."},
      {"Don't make me angry.", "Məni hirsli etmə."},
      {"Don't leave the door open.", "Qapını açıq qoyma."},
      // an adjective in "-ing" is no verb there, nor after be
      {"I found the film boring.", "Mən filmi darıxdırıcı tapdım."},
      {"The film was boring.", "Film darıxdırıcı idi."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedPhrasalIdioms, BeingLateOfWeAndTheyIsGecikmek) {
  const EnglishAzerbaijani cases[] = {
      {"We are late.", "Biz gecikirik."},
      {"Hurry up, we are late!", "Tələs, biz gecikirik!"},
      {"They are late again.", "Onlar yenə gecikirlər."},
      {"They were late.", "Onlar gecikdilər."},
      // the hour stays "gec"
      {"It is late.", "Gecdir."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedPhrasalIdioms, RunningOutOfSomethingIsTheOwnersThingComingToAnEnd) {
  const EnglishAzerbaijani cases[] = {
      {"They ran out of milk.", "Onların südü qurtardı."},
      {"She ran out of money.", "Onun pulu qurtardı."},
      {"I have run out of time.", "Mənim vaxtım qurtarıb."},
      {"We will run out of water.", "Bizim suyumuz qurtaracaq."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedPhrasalIdioms, PhrasalVerbsAndSetPhrases) {
  const EnglishAzerbaijani cases[] = {
      {"My brother takes after our father.", "Qardaşım atamıza oxşayır."},
      {"She takes after her mother.", "O, anasına oxşayır."},
      {"Do you get on with your boss?", "Sən rəisinlə yola gedirsən?"},
      {"They don't get along with each other.", "Onlar bir-biri ilə yola getmirlər."},
      {"Make up your mind.", "Qərar ver."},
      {"I can't make up my mind.", "Mən qərar verə bilmirəm."},
      {"I can't wait to see you.", "Mən səni görməyə səbirsizlənirəm."},
      {"I like tea as well.", "Mən həmçinin çayı sevirəm."},
      {"Take a rest.", "Dincəl."},
      {"Sorry, I forgot.", "Bağışlayın, mən unutdum."},
      {"Please pay attention.", "Zəhmət olmasa, diqqət yetirin."},
      {"My computer has broken down again.", "Kompüterim yenə xarab olmuşdur."},
      {"Nobody turned the heating on.", "Heç kim istilik sistemini yandırmadı."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedPhrasalIdioms, YouOrItAfterAnAdjectiveOfFeelingOpensAClause) {
  const EnglishAzerbaijani cases[] = {
      {"I am glad you came.", "Mən şadam ki, sən gəldin."},
      {"Are you sure it works?", "Sən əminsən ki, o işləyir?"},
      // after a verb "you" stays its object
      {"I love you.", "Mən səni sevirəm."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedPhrasalIdioms, TwoNounsMakeACompoundWhoseSecondTakesTheCase) {
  const EnglishAzerbaijani cases[] = {
      // a place after be of a compound of two nouns: the possessive before the locative
      {"Your keys are on the kitchen table.", "Açarların mətbəx stolundadır."},
      {"She is in the living room.", "O qonaq otağındadır."},
      {"They are in the city centre now.", "Onlar indi şəhər mərkəzindədirlər."},
      // a noun that is also a verb after a noun with "the" or an adjective
      {"Wait at the bus stop.", "Avtobus dayanacağında gözlə."},
      {"Where is the nearest bus stop?", "Ən yaxın avtobus dayanacağı haradadır?"},
      // with "-s" after a singular noun it stays the verb
      {"The bus stops here.", "Avtobus burada dayanır."},
  };
  expectTranslations(cases);
}

}  // namespace
