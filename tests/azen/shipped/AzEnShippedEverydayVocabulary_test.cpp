// The vocabulary of everyday letters and chat over the shipped tables: the passive of a
// phrase with "et" written with "olun" or "edil" is the phrase's passive; the dative of
// being late, of travelling and of inviting takes its English preposition; hail and
// thunder are weather with "it"; and the words of home, work, school, health, weather,
// food and the phone that the look-up did not read, or read as a form of another
// word, find their stem, English and codes.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedEverydayVocabulary = ShippedAzEnTest;

TEST_F(ShippedEverydayVocabulary, ThePassiveOfAPhraseWithEtIsThePhrasesPassive) {
  expectTranslations({
      // "olun" and "edil" alike; the past, the future and the perfect; negation and
      // the question; a noun, a plural and a pronoun as the subject.
      {"Uçuş ləğv olundu.", "The flight was canceled."},
      {"Konsert ləğv edildi.", "The concert was canceled."},
      {"İclas ləğv olunmayacaq.", "The meeting will not be canceled."},
      {"Nəticələr elan edildi.", "The results were announced."},
      {"Bu layihə müzakirə olunacaq.", "This project will be discussed."},
      {"Uşaqlar dəvət olunmadılar?", "Were the children not invited?"},
      {"Sən peyvənd olunmusan?", "Have you been vaccinated?"},
      {"Mən peyvənd olundum.", "I was vaccinated."},
      {"O, əməliyyat olundu.", "He was operated on."},
      // The phrase with "et" comes before a phrase of "ol" ("qəbul ol" get admitted),
      // and the noun before the passive is its subject, not a phrase of three words
      // ("qərar qəbul et" make a decision).
      {"Sifariş qəbul olundu.", "The order was accepted."},
      {"Bu qərar qəbul edildi.", "This decision was accepted."},
      // A phrase of another verb keeps its own passive; the active stays active.
      {"Konsert təxirə salındı.", "The concert was postponed."},
      {"Biz səyahəti təxirə saldıq, çünki hava pis idi.", "We postponed the journey because the weather was bad."},
      {"Həkim atamı əməliyyat etdi.", "The doctor operated on my father."},
  });
}

TEST_F(ShippedEverydayVocabulary, TheDativeOfLateTravelAndInviteTakesItsPreposition) {
  expectTranslations({
      {"Mən dərsə gecikdim.", "I was late for the lesson."},
      {"Biz qatara gecikmədik.", "We were not late for the train."},
      // School and work as the goal of being late take no article.
      {"Mən işə gecikdim.", "I was late for work."},
      {"Uşaq məktəbə gecikdi.", "The child was late for school."},
      {"Biz dağlara səyahət etdik.", "We traveled to the mountains."},
      {"Onlar Parisə səyahət edəcəklər.", "They will travel to Paris."},
      {"Mən onları toya dəvət etmədim.", "I did not invite them to the wedding."},
      {"Qrupa yeni adam əlavə etdim.", "I added a new man to the group."},
      {"Mən onu siyahıya əlavə etdim.", "I added him to the list."},
      // The person one is angry at, apologizes to, sulks at, is jealous of.
      {"Sən mənə niyə əsəbiləşdin?", "Why did you get angry at me?"},
      {"O, məndən üzr istədi.", "He apologized to me."},
      {"Mən ondan üzr istəmədim.", "I did not apologize to him."},
      {"Qızım məndən küsüb.", "My daughter has sulked at me."},
      {"O, məni qısqanır.", "He is jealous of me."},
      {"O, səni qısqanmır.", "He is not jealous of you."},
      // Being pleased with someone is no comparison.
      {"Mən səndən razıyam.", "I am pleased with you."},
      {"Mən səndən razı deyiləm.", "I am not pleased with you."},
      {"O, bizdən məmnun idi.", "He was pleased with us."},
      {"Mən ondan narazıyam.", "I am unhappy with him."},
      {"Mən səndən böyüyəm.", "I am bigger than you."},
      // The dative of catching an illness is the thing caught.
      {"Mən qripə yoluxdum.", "I caught the flu."},
      {"Kompüterim virusa yoluxub.", "My computer has caught the virus."},
  });
}

TEST_F(ShippedEverydayVocabulary, ThePlaceOneGoesOutToTakesTo) {
  expectTranslations({
      {"Tənəffüsdə həyətə çıxdıq.", "We went out to the yard in the break."},
      {"Uşaqlar küçəyə çıxdılar.", "The children went out to the street."},
      {"O, balkona çıxmadı.", "He did not go out to the balcony."},
      // An activity, the place left and a phrase of going keep their own English.
      {"Biz gəzintiyə çıxdıq.", "We went out for a walk."},
      {"O, evdən çıxdı.", "He left the house."},
      {"Biz səhər yola çıxdıq.", "We set off in the morning."},
      // Outside is one word with the verb.
      {"Mən çölə çıxdım.", "I went outside."},
      {"Sən bayıra çıxırsan?", "Do you go outside?"},
      {"Uşaqlar bayıra çıxmadılar.", "The children did not go outside."},
      {"Çölə çıxma, yağış yağır.", "Do not go outside, it is raining."},
  });
}

TEST_F(ShippedEverydayVocabulary, TheObjectBesideTheSubjectOfThePresentStaysTheObject) {
  expectTranslations({
      {"Şirkət yeni işçilər axtarır.", "The company is looking for new workers."},
      {"Oğlan kitablar oxuyur.", "The boy reads books."},
      {"Anam yeni paltarlar alır.", "My mother buys new clothes."},
      {"Leyla kitablar oxuyur.", "Leyla reads books."},
      {"Atam yeni işçilər axtarmır.", "My father is not looking for new workers."},
      {"Müəllim kitablar oxumur?", "Does the teacher not read books?"},
      {"Uşaq oyuncaqlarını yığır.", "The child collects his toys."},
      // An owned subject before a bare object: the bare noun is the object.
      {"Qonşumuz kitab oxuyur.", "Our neighbor reads a book."},
      {"Onun qardaşı kitab oxuyur.", "His brother reads a book."},
      {"Qonşumuz kitab oxumur.", "Our neighbor does not read a book."},
      {"Onun qardaşı qəzet oxumur?", "Does his brother not read a newspaper?"},
      {"Qonşularımız maşın alır.", "Our neighbors buy a car."},
      // A plural or owned subject keeps its verb.
      {"Uşaqlar kitab oxuyur.", "The children read a book."},
      {"Mənim dostlarım kinoya gedir.", "My friends go to the cinema."},
  });
}

TEST_F(ShippedEverydayVocabulary, HailAndThunderAreWeatherWithIt) {
  expectTranslations({
      {"Dolu yağdı.", "It hailed."},
      {"Sabah dolu yağacaq.", "It will hail tomorrow."},
      {"Göy guruldayır.", "It thunders."},
      {"İldırım çaxdı.", "The lightning flashed."},
      // "gurulda" with another subject keeps it.
      {"Motor guruldayır.", "The motor rumbles."},
  });
}

TEST_F(ShippedEverydayVocabulary, EverydayWordFormsFindStemEnglishAndCodes) {
  expectWordForms({
      {"kollektivimiz", "kollektiv", "team", "002044"},
      {"fənnimiz", "fənn", "subject", "002044"},
      {"pirojnalar", "pirojna", "pastry", "002004"},
      // A noun and a verb written alike: the genitive is the pot, the past the verb;
      // "çaxır" is wine, not the present of "flash".
      {"qazanın", "qazan", "pot", "002080"},
      {"qazandım", "qazan", "win*", "001016041"},
      {"çaxır", "çaxır", "wine", "002"},
      {"çaxdı", "çax", "flash*", "001016"},
      // Adjectives as predicates, one with a hyphen; "quraq" is no order of "qur".
      {"dalğalıdır", "dalğalı", "rough", "004032"},
      {"səs-küylüdür", "səs-küylü", "noisy", "004032"},
      {"hərarətlidir", "hərarətli", "feverish", "004032"},
      {"peşmanam", "peşman", "sorry", "004032041"},
      {"quraq", "quraq", "dry", "004"},
      // Verbs of the kitchen, of illness and of chat.
      {"dilimlədim", "dilimlə", "slice*", "001016041"},
      {"turşuyub", "turşu", "go* sour", "001012"},
      {"yoluxdum", "yolux", "catch*", "001016041"},
      {"bloklamışam", "blokla", "block*", "001061041"},
      // The causative of "qızar" read before a vowel is frying.
      {"qızardılıb", "qızard", "fry*", "001014012"},
      {"linki", "link", "link", "002074"},
      {"qeydiyyatdan", "qeydiyyat", "registration", "002005"},
      // The places outside with their cases are adverbs.
      {"çöldə", "çöldə", "outside", "005"},
      {"bayırdan", "bayırdan", "from outside", "005"},
  });
}

TEST_F(ShippedEverydayVocabulary, EverydaySentencesReadTheirWords) {
  expectTranslations({
      // Home and the kitchen.
      {"Onlar evi səliqəyə saldılar.", "They tidied up the house."},
      {"Otağını səliqəyə sal!", "Tidy up your room!"},
      {"Qazanın qapağını bağla.", "Close the lid of the pot."},
      {"Balıq qızardılıb.", "The fish has been fried."},
      {"Süfrəni açdım.", "I laid the table."},
      {"Süd turşuyub.", "The milk has gone sour."},
      {"Mən çörəyi dilimlədim.", "I sliced the bread."},
      {"Mən kofe içmək istəyirəm.", "I want to drink coffee."},
      // Weather.
      {"Dəniz dalğalıdır.", "The sea is rough."},
      {"Göy üzü aydındır.", "The sky is clear."},
      {"Çöldə çox istidir.", "It is very hot outside."},
      {"Bayırda şaxta var.", "There is frost outside."},
      {"Küçələr buz bağlayıb.", "The streets have iced over."},
      {"Bu yay çox quraq idi.", "This summer was very dry."},
      // Feelings.
      {"Mən peşmanam.", "I am sorry."},
      {"O, məndən inciyib.", "He has been offended by me."},
      // Work and school.
      {"Kollektivimiz çox gəncdir.", "Our team is very young."},
      {"Fənnimiz çox çətindir.", "Our subject is very difficult."},
      {"Mən təqaüd alıram.", "I receive a scholarship."},
      {"Atam gələn il təqaüdə çıxır.", "My father is retiring next year."},
      {"İşçilər tətil etdilər.", "The workers went on strike."},
      {"O, işdən qovuldu.", "He was fired."},
      {"Bizim müdir çox tələbkardır.", "Our manager is very demanding."},
      // Health.
      {"Tibb bacısı iynə vurdu.", "The nurse gave an injection."},
      {"O, soyuqdəymə olub.", "He has caught a cold."},
      {"Qanımı analiz etdilər.", "They tested my blood."},
      {"Mən həb içdim.", "I took a pill."},
      {"Uşaq hərarətlidir.", "The child is feverish."},
      // Shopping, travel and the phone.
      {"Bu malın keyfiyyəti yaxşıdır.", "The quality of this product is good."},
      {"Biz maşını icarəyə götürdük.", "We rented the car."},
      {"Mesajını aldım.", "I received his message."},
      {"Mən onu bloklamışam.", "I have blocked him."},
      {"Yeni qonşularımız çox səs-küylüdür.", "Our new neighbors are very noisy."},
      // Letters and chat: wishes, family news and money at home.
      {"Yolun açıq olsun!", "Have a good trip!"},
      {"Əlbəttə, məmnuniyyətlə.", "Certainly, with pleasure."},
      {"Mən məmnuniyyətlə kömək edərəm.", "I will help with pleasure."},
      {"Qardaşım əsgərlikdədir.", "My brother is in the army."},
      {"Nənəm vəfat edib.", "My grandma has passed away."},
      {"Onun babası keçən il vəfat etdi.", "His grandfather passed away last year."},
      {"Biz uşağa ad qoyduq.", "We named the child."},
      {"Siz pişiyə ad qoymusunuz?", "Have you named the cat?"},
      {"Mən itimə ad qoymadım.", "I did not name my dog."},
      {"İşıq pulunu ödədim.", "I paid the electricity bill."},
      {"Mən pul yığıram.", "I save money."},
      {"Mən sənə səsli mesaj göndərdim.", "I sent you a voice message."},
      {"Ekran şəkli göndər.", "Send a screenshot."},
      {"Bu sözün mənasını bilmirəm.", "I do not know the meaning of this word."},
      // The phrases of a thing and its verb: riding, packing, money, medicine, the car.
      {"Paltaryuyan maşın xarab olub.", "The washing machine has broken down."},
      {"Qabyuyan maşını aç.", "Open the dishwasher."},
      {"Mən velosiped sürürəm.", "I ride a bicycle."},
      {"Sən velosiped sürə bilirsən?", "Can you ride a bicycle?"},
      {"Mən çamadanımı yığdım.", "I packed my suitcase."},
      {"Sən çamadanı yığmısan?", "Have you packed the suitcase?"},
      {"Mən pul çıxardım.", "I withdrew money."},
      {"O, ağrıkəsici içmədi.", "He did not take a painkiller."},
      {"Sən analiz vermisən?", "Have you had a test?"},
      {"Diş həkimi dişimi plombladı.", "The dentist filled my tooth."},
      {"Sürücü maşını saxladı.", "The driver stopped the car."},
      {"Mən dəmiryol vağzalına getdim.", "I went to the railway station."},
      // The garden, the farm and pastimes.
      {"Bağban ağacları suvarır.", "The gardener waters the trees."},
      {"Mən gülləri suvarmadım.", "I did not water the flowers."},
      {"Nənəm toyuqlara dən verdi.", "My grandma gave grain to the chickens."},
      {"Bacım rəsm çəkir.", "My sister draws."},
      {"Sən rəsm çəkə bilirsən?", "Can you draw?"},
      // Meals, a dog's walk and "just".
      {"Gəlin bu axşam birlikdə şam edək.", "Let's have dinner together tonight."},
      {"Sən şam etdinmi?", "Did you have dinner?"},
      {"Şam yandır.", "Burn a candle."},
      {"Qonşumuz hər gün itini gəzdirir.", "Our neighbor walks his dog every day."},
      {"Leyla Gəncədən təzəcə qayıdıb.", "Leyla has just returned from Ganja."},
      {"Mən təzəcə gəlmişəm.", "I have just come."},
      {"Mənim iş yoldaşım xəstədir.", "My colleague is ill."},
      {"Onun məktəb yoldaşı həkimdir.", "His schoolmate is a doctor."},
  });
}

}  // namespace
}  // namespace azen::testing
