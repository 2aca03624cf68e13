// Clauses inside the sentence through the whole direction with the shipped data: a
// relative clause without its pronoun after a noun (its subject a pronoun, a name or a
// possessive with its noun; the sentence's verb after it negated or not), a clause
// about its subject that keeps its object's accusative, a verb that takes an object
// inside an infinitive, the perfect with a length of time, "would" after a verb of
// saying, a clause of "that" after "tell" and a noun, an -ing form after "after" or
// "before", and be in an indirect question ("onun niyə hirsli olduğunu"). Each kind is tried in several persons, negated, in a question, and beside
// the sentences it must leave as they are.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedClauseGaps = ShippedEnAzSentenceTest;

TEST_F(ShippedClauseGaps, ARelativeClauseWithoutItsPronounKeepsTheSentencesNegation) {
  // The sentence's own verb after the clause, negated or not, is the predicate; the
  // clause becomes the participle before its noun. A noun of time that opens the
  // sentence, a list of two subjects and two objects after a verb stay as they are.
  expectTranslations({
      {"The people we invited did not come.", "Dəvət etdiyimiz insanlar gəlmədilər."},
      {"The people we invited came.", "Dəvət etdiyimiz insanlar gəldilər."},
      {"The people we didn't invite came.", "Dəvət etmədiyimiz insanlar gəldilər."},
      {"The letter he wrote did not arrive.", "Yazdığı məktub gəlmədi."},
      {"The shoes I bought don't fit.", "Aldığım ayaqqabılar uyğun gəlmir."},
      {"The woman I met will call you.", "Görüşdüyüm qadın sənə zəng edəcək."},
      {"The children we met played in the park.", "Görüşdüyümüz uşaqlar parkda oynadılar."},
      {"The dog they found slept under the table.", "Tapdıqları it stolun altında yatdı."},
      {"The house we bought last year is not big.", "Keçən il aldığımız ev böyük deyil."},
      {"The letter Aysel sent did not arrive.", "Ayselin göndərdiyi məktub gəlmədi."},
      {"The flowers my sister bought were red.", "Bacımın aldığı güllər qırmızı idi."},
      {"I liked the songs your friends sang.", "Mən dostlarının oxuduqları mahnıları bəyəndim."},
      {"I liked the film the children chose.", "Mən uşaqların seçdikləri filmi bəyəndim."},
      {"They sold the house the family built.", "Onlar ailənin tikdiyi evi satdılar."},
      {"I gave the boy the book.", "Mən oğlana kitabı verdim."},
      {"She didn't like the dress I bought.", "O, aldığım paltarı bəyənmədi."},
      {"Everything you said is true.", "Dediyin hər şey doğrudur."},
      {"Everyone I invited came.", "Dəvət etdiyim hamı gəldi."},
      {"The next day we went home.", "Növbəti gün biz evə getdik."},
      {"This morning I saw him.", "Bu səhər mən onu gördüm."},
      {"Neither my brother nor my sister came.", "Nə qardaşım, nə də bacım gəldi."},
      {"I gave the boy my book.", "Mən oğlana kitabımı verdim."},
      {"She showed the children her photos.", "O, uşaqlara fotolarını göstərdi."},
  });
}

TEST_F(ShippedClauseGaps, AClauseAboutItsSubjectKeepsItsObjectsCase) {
  // A definite object keeps the accusative in the participle's clause and in an
  // infinitive; an indefinite one stays without it.
  expectTranslations({
      {"The boy who broke the window ran away.", "Pəncərəni sındıran oğlan qaçdı."},
      {"The woman who opened the door is my aunt.", "Qapını açan qadın xalamdır."},
      {"I know the man who sold the car.", "Mən maşını satan kişini tanıyıram."},
      {"The girl who wrote the letter is here.", "Məktubu yazan qız buradadır."},
      {"The girl who wrote a letter is here.", "Məktub yazan qız buradadır."},
      {"The students who didn't do their homework stayed.", "Ev tapşırıqlarını etməyən tələbələr qaldılar."},
      {"Do you know the woman who cleaned our room?", "Sən otağımızı təmizləyən qadını tanıyırsan?"},
      {"The man who called me yesterday is my teacher.", "Dünən mənə zəng edən kişi müəllimimdir."},
      {"I forgot to lock the door this morning.", "Mən bu səhər qapını kilidləməyi unutdum."},
      {"He locked the door.", "O, qapını kilidlədi."},
      {"Did you lock the car?", "Sən maşını kilidlədin?"},
      {"She shut the window.", "O, pəncərəni bağladı."},
      {"We shared the cake.", "Biz tortu bölüşdük."},
      {"She blamed her brother.", "O, qardaşını günahlandırdı."},
  });
}

TEST_F(ShippedClauseGaps, APerfectWithALengthOfTimeIsThePresent) {
  // The perfect of a finished change and one without a length of time stay perfect.
  expectTranslations({
      {"He has lived in this flat for ten years.", "O, on ildir bu mənzildə yaşayır."},
      {"I have studied English for three months.", "Mən üç aydır ingilis dili öyrənirəm."},
      {"They have lived in Baku since 2010.", "Onlar 2010-dan bəri Bakıda yaşayırlar."},
      {"I've waited for you for an hour.", "Mən bir saatdır səni gözləyirəm."},
      {"My father has taught at this school for twenty years.", "Atam iyirmi ildir bu məktəbdə öyrədir."},
      {"We have lived here for years.", "Biz illərdir burada yaşayırıq."},
      {"She has lost her keys.", "O, açarlarını itirmişdir."},
      {"They have eaten.", "Onlar yemişdirlər."},
  });
}

TEST_F(ShippedClauseGaps, ReportedWouldIsTheFutureAndTellTakesKi) {
  // "would" alone and in a condition keeps its aorist; "that" after a noun with no
  // verb of telling before it stays the relative pronoun.
  expectTranslations({
      {"He said that he would be late.", "O dedi ki, gec olacaq."},
      {"She said she would call me.", "O dedi ki, mənə zəng edəcək."},
      {"They told me that they would come.", "Onlar mənə dedilər ki, gələcəklər."},
      {"He promised that he would help us.", "O söz verdi ki, bizə kömək edəcək."},
      {"I thought you would come.", "Mən düşünürdüm ki, sən gələcəksən."},
      {"Anar said that Aysel would bring the cake.", "Anar dedi ki, Aysel tortu gətirəcək."},
      {"She said that she would not come.", "O dedi ki, gəlməyəcək."},
      {"I knew that you would understand.", "Mən bilirdim ki, sən başa düşəcəksən."},
      {"She hoped that he would come.", "O ümid edirdi ki, o gələcək."},
      {"I would be happy.", "Mən xoşbəxt olardım."},
      {"If I were rich, I would buy a big house.", "Əgər mən varlı olsaydım, böyük bir ev alardım."},
      {"Tell your brother that I am waiting for him.", "Qardaşına de ki, mən onu gözləyirəm."},
      {"Tell your brother that I'm waiting for him.", "Qardaşına de ki, mən onu gözləyirəm."},
      {"Tell Anar that we are waiting for him.", "Anara de ki, biz onu gözləyirik."},
      {"Tell her that I will come.", "Ona de ki, mən gələcəyəm."},
      {"I told the man that I saw the car.", "Mən kişiyə dedim ki, maşını gördüm."},
      {"The man that I saw was tall.", "Gördüyüm kişi hündür idi."},
  });
}

TEST_F(ShippedClauseGaps, AnIngFormAfterAfterOrBeforeIsAClauseOfTime) {
  expectTranslations({
      {"After finishing her work, she went to the gym.", "O, işini bitirdikdən sonra idman zalına getdi."},
      {"After eating dinner, we watched a film.", "Biz şam yeməyi yedikdən sonra filmə baxdıq."},
      {"After reading the letter, he called his mother.", "O, məktubu oxuduqdan sonra anasına zəng etdi."},
      {"Before leaving the house, I locked the door.", "Mən evdən çıxmadan əvvəl qapını kilidlədim."},
      {"She went to the gym after finishing her work.", "O, işini bitirdikdən sonra idman zalına getdi."},
      {"We washed our hands before eating.", "Biz yemədən əvvəl əllərimizi yuduq."},
      {"After waking up, they drank coffee.", "Onlar oyandıqdan sonra qəhvə içdilər."},
      {"After getting home, I will call you.", "Mən evə çatdıqdan sonra sənə zəng edəcəyəm."},
      {"Before going to bed, she reads a book.", "O yatmadan əvvəl kitab oxuyur."},
      {"After running, he was tired.", "O qaçdıqdan sonra yorğun idi."},
  });
}

TEST_F(ShippedClauseGaps, BeInAnIndirectQuestionIsTheParticipleOfOl) {
  // Its pronoun subject takes the genitive, unless the sentence's own subject is the
  // same; a question of a full verb and a clause of "that" stay as they were.
  expectTranslations({
      {"I don't understand why he is angry.", "Mən onun niyə hirsli olduğunu başa düşmürəm."},
      {"I know why she is sad.", "Mən onun niyə kədərli olduğunu bilirəm."},
      {"I know where they were.", "Mən onların harada olduqlarını bilirəm."},
      {"Do you know why they are late?", "Sən onların niyə gec olduqlarını bilirsən?"},
      {"I don't know why I am tired.", "Mən niyə yorğun olduğumu bilmirəm."},
      {"She asked me where we were.", "O, məndən bizim harada olduğumuzu soruşdu."},
      {"I understand why you are angry.", "Mən sənin niyə hirsli olduğunu başa düşürəm."},
      {"Tell me why you are sad.", "Mənə sənin niyə kədərli olduğunu de."},
      {"I know why she lives here.", "Mən onun niyə burada yaşadığını bilirəm."},
      {"I know where she lives.", "Mən onun harada yaşadığını bilirəm."},
      {"I know that he is angry.", "Mən bilirəm ki, o hirslidir."},
  });
}

}  // namespace
