// Everyday words whose Azerbaijani word or form depends on the words around them,
// through the shipped data: an "-ed" form that is also an adjective (locked, married,
// left), a modal that is also a noun (can), "some" before a plural or a mass noun, a
// verb whose past is its bare form (cut, put), "anywhere" under a negated modal, a
// definite object before a place or an adverb of place, "that" before an adjective and
// its noun, "whose" asking about a thing, "hard" after a degree adverb, "ring" of a
// phone or a bell, and "a" beside a counted member of a list.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedWordSenses = ShippedEnAzSentenceTest;

TEST_F(ShippedWordSenses, AnEdFormThatIsAnAdjectiveAfterBeIsTheState) {
  const EnglishAzerbaijani cases[] = {
      {"The door is locked.", "Qapı kilidlidir."},
      {"The doors were locked.", "Qapılar kilidli idi."},
      {"Is the car locked?", "Maşın kilidlidir?"},
      {"The gate isn't locked.", "Darvaza kilidli deyil."},
      {"They are married.", "Onlar evlidirlər."},
      {"My sister is not married.", "Bacım evli deyil."},
      {"A locked door is safe.", "Kilidli bir qapı təhlükəsizdir."},
      // The verb where no be stands before it, the passive before "by".
      {"He locked the door.", "O, qapını kilidlədi."},
      {"I locked my bike yesterday.", "Mən dünən velosipedimi kilidlədim."},
      {"We locked the house and left.", "Biz evi kilidlədik və getdik."},
      {"He has locked the door.", "O, qapını kilidləmişdir."},
      {"The door was locked by the guard.", "Qapı keşikçi tərəfindən kilidləndi."},
      {"They married last year.", "Onlar keçən il evləndilər."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedWordSenses, LeftBeforeANounIsSolElsewhereThePastOfLeave) {
  const EnglishAzerbaijani cases[] = {
      {"He left his bag on the left side.", "O, çantasını sol tərəfdə qoydu."},
      {"He broke his left leg.", "O, sol ayağını sındırdı."},
      {"My left hand hurts.", "Sol əlim incidir."},
      {"He raised his left hand.", "O, sol əlini qaldırdı."},
      {"The left door is locked.", "Sol qapı kilidlidir."},
      {"I left my keys at home.", "Mən açarlarımı evdə qoydum."},
      {"She left early.", "O tez getdi."},
      {"He left the room and closed the door.", "O, otaqdan çıxdı və qapını bağladı."},
      {"The train left at six.", "Qatar saat altıda getdi."},
      {"I wonder why he left so early.", "Maraqlıdır, o niyə belə tez getdi."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedWordSenses, AModalAfterADeterminerIsTheNoun) {
  const EnglishAzerbaijani cases[] = {
      {"I can open this can.", "Mən bu bankanı aça bilirəm."},
      {"Can you open the can?", "Sən bankanı aça bilərsən?"},
      {"This can is empty.", "Bu banka boşdur."},
      {"We can go now.", "Biz indi gedə bilirik."},
      {"I can't swim.", "Mən üzə bilmirəm."},
      {"It might rain.", "Yağış yağa bilər."},
      {"You will see.", "Sən görəcəksən."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedWordSenses, SomeCountsAPluralAndMeasuresAMassNoun) {
  const EnglishAzerbaijani cases[] = {
      {"She brought her mother some flowers.", "O, anasına bir neçə gül gətirdi."},
      {"I bought some apples.", "Mən bir neçə alma aldım."},
      {"We need some eggs.", "Bizə bir neçə yumurta lazımdır."},
      {"Ali bought some new shoes.", "Ali bir neçə yeni ayaqqabı aldı."},
      {"I have some friends in Baku.", "Mənim Bakıda bir neçə dostum var."},
      {"I stopped to buy some water.", "Mən bir az su almaq üçün dayandım."},
      {"Give me some bread.", "Mənə bir az çörək ver."},
      {"Do you want some tea?", "Sən bir az çay istəyirsən?"},
      {"We ate some soup and left.", "Biz bir az şorba yedik və getdik."},
      // First in its clause or before "of" it picks out a part.
      {"Some people like tea.", "Bəzi insanlar çayı sevirlər."},
      {"Some children were playing in the park.", "Bəzi uşaqlar parkda oynayırdılar."},
      {"Some of my friends came.", "Dostlarımdan bəzisi gəldi."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedWordSenses, ABareFormPastAfterItsSubjectUnlessAHabitIsSaid) {
  const EnglishAzerbaijani cases[] = {
      {"They cut down the old tree.", "Onlar köhnə ağacı kəsdilər."},
      {"I put the book on the table.", "Mən kitabı stola qoydum."},
      {"We hit the ball.", "Biz topu vurduq."},
      {"The children cut the paper.", "Uşaqlar kağızı kəsdilər."},
      {"They didn't cut the tree.", "Onlar ağacı kəsmədilər."},
      // A word of habit keeps the present, and so does "do" in a question.
      {"We usually put the car in the garage.", "Biz adətən maşını qaraja qoyuruq."},
      {"I always cut the bread with a knife.", "Mən həmişə çörəyi bıçaqla kəsirəm."},
      {"They cut the grass every week.", "Onlar hər həftə otu kəsirlər."},
      {"Do they cut the grass?", "Onlar otu kəsirlər?"},
  };
  expectTranslations(cases);
}

TEST_F(ShippedWordSenses, AnywhereUnderANegationIsHecYerde) {
  const EnglishAzerbaijani cases[] = {
      {"I can't find my glasses anywhere.", "Mən eynəyimi heç yerdə tapa bilmirəm."},
      {"He couldn't find his keys anywhere.", "O, açarlarını heç yerdə tapa bilmədi."},
      {"We can't go anywhere today.", "Biz bu gün heç yerdə gedə bilmirik."},
      {"I won't go anywhere.", "Mən heç yerdə getməyəcəyəm."},
      {"I didn't see him anywhere.", "Mən onu heç yerdə görmədim."},
      {"Did you go anywhere yesterday?", "Sən dünən haradasa getdin?"},
  };
  expectTranslations(cases);
}

TEST_F(ShippedWordSenses, ADefiniteObjectLeadsAPlaceAfterIt) {
  const EnglishAzerbaijani cases[] = {
      {"She left her bag in the car.", "O, çantasını maşında qoydu."},
      {"I saw him in the park.", "Mən onu parkda gördüm."},
      {"She took the book from the shelf.", "O, kitabı rəfdən götürdü."},
      {"They didn't see us at the station.", "Onlar bizi stansiyada görmədilər."},
      {"Did you leave your phone in the car?", "Sən telefonunu maşında qoydun?"},
      {"My brother keeps his car in the garage.", "Qardaşım maşınını qarajda saxlayır."},
      {"He read the letter twice.", "O, məktubu iki dəfə oxudu."},
      {"We looked for the cat everywhere.", "Biz pişiyi hər yerdə axtardıq."},
      // An indefinite object stays next to its verb.
      {"I bought a book in the shop.", "Mən mağazada kitab aldım."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedWordSenses, ThatBeforeAnAdjectiveAndItsNounIsTheDeterminer) {
  const EnglishAzerbaijani cases[] = {
      {"Who is that tall man?", "O hündür kişi kimdir?"},
      {"That old house is ours.", "O köhnə ev bizimdir."},
      {"I like that red car.", "Mən o qırmızı maşını bəyənirəm."},
      {"Do you know that young woman?", "Sən o gənc qadını tanıyırsan?"},
      {"That new teacher isn't strict.", "O yeni müəllim ciddi deyil."},
      {"Look at that beautiful girl!", "O gözəl qıza bax!"},
  };
  expectTranslations(cases);
}

TEST_F(ShippedWordSenses, WhoseAsksWithThePossessiveAndTheCopula) {
  const EnglishAzerbaijani cases[] = {
      {"Whose bag is this?", "Bu kimin çantasıdır?"},
      {"Whose car is that?", "O kimin maşınıdır?"},
      {"Whose books are these?", "Bunlar kimin kitablarıdır?"},
      {"Whose shoes are those?", "Onlar kimin ayaqqabılarıdır?"},
  };
  expectTranslations(cases);
}

TEST_F(ShippedWordSenses, HardAndRingByTheWordsAroundThem) {
  const EnglishAzerbaijani cases[] = {
      {"He worked very hard.", "O, çox ciddi işlədi."},
      {"We worked hard yesterday.", "Biz dünən çox işlədik."},
      {"The exam was very hard.", "İmtahan çox çətin idi."},
      {"The phone rang.", "Telefon zəng çaldı."},
      {"The phone didn't ring.", "Telefon zəng çalmadı."},
      {"The bell rang.", "Zəng çaldı."},
      {"Someone rang the bell.", "Kimsə zəngi çaldı."},
      {"I rang him yesterday.", "Mən dünən ona zəng etdim."},
      {"My mother rang me and I answered.", "Anam mənə zəng etdi və mən cavab verdim."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedWordSenses, ANounWithABesideACountedMemberTakesBir) {
  const EnglishAzerbaijani cases[] = {
      {"Aynur has two daughters and a son.", "Aynurun iki qızı və bir oğlu var."},
      {"I have three sisters and a brother.", "Mənim üç bacım və bir qardaşım var."},
      {"He has a son and two daughters.", "Onun bir oğlu və iki qızı var."},
      {"We bought two chairs and a table.", "Biz iki stul və bir stol aldıq."},
      {"Do you have two brothers and a sister?", "Sənin iki qardaşın və bir bacın var?"},
      // No member counted: no "bir".
      {"I have a cat and a dog.", "Mənim pişiyim və itim var."},
  };
  expectTranslations(cases);
}

}  // namespace
