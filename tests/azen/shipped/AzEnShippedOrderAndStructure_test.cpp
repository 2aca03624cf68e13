// Order and structure of everyday sentences through the shipped tables: plural orders with
// their object, "qoy" and the wishes, two negative words, counted existence, the
// superlative over all, the subject a concession shares, "çox" of a long time.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedOrderAndStructure : public ShippedAzEnTest {};

TEST_F(ShippedOrderAndStructure, OrdersTakeTheirObjectAfterTheVerb) {
  // A listed verb of its own ("yuyun" wash yourself, "geyin" dress) that is also the plural
  // order of a shorter verb is the order after an object; alone it keeps its own sense.
  expectTranslations({
      {"Yeməkdən əvvəl əllərinizi yuyun.", "Wash your hands before meals."},
      {"Qabları yuyun.", "Wash the dishes."},
      {"Gödəkçəni geyin.", "Put on the jacket."},
      {"Əllərinizi yumayın.", "Do not wash your hands."},
      {"Əllərinizi yaxşı yuyun.", "Wash your hands well."},
      {"Uşaqlar geyindi.", "The children dressed."},
  });
}

TEST_F(ShippedOrderAndStructure, LetKeepsTheOneLetWithItsOwnerAndToo) {
  // "qoy" lets the one named after it: the particle after it is "too" after the whole order,
  // its owner goes with it, and a pronoun in a case follows the verb.
  expectTranslations({
      {"Qoy o da bizimlə gəlsin.", "Let him come with us, too."},
      {"Qoy uşaqlar da oynasın.", "Let the children play, too."},
      {"Qoy Leyla da bizimlə getsin.", "Let Leyla go with us, too."},
      {"Qoy mənim qardaşım gəlsin.", "Let my brother come."},
      {"Qoy qardaşım gəlsin.", "Let my brother come."},
      {"Qoy o mənə zəng etsin.", "Let him call me."},
      {"Qoy onlar da getsin.", "Let them go, too."},
      {"O da bizimlə gəlir.", "He is coming with us, too."},
      {"O onlarla danışdı.", "He spoke with them."},
  });
}

TEST_F(ShippedOrderAndStructure, WishesSayMay) {
  // "keçsin" and "olsun" without "qoy" wish: "may", the owner of the subject kept; a
  // greeting says its wish alone; with "qoy" and other verbs it stays "let".
  expectTranslations({
      {"Səfəriniz uğurlu keçsin.", "May your trip go well."},
      {"İmtahanın yaxşı keçsin.", "May your exam go well."},
      {"Tətiliniz yaxşı keçsin.", "May your holiday go well."},
      {"Uşaqlar xoşbəxt olsun.", "May the children be happy."},
      {"Bayramınız mübarək olsun.", "Happy holidays."},
      {"Qoy o xoşbəxt olsun.", "Let him be happy."},
      {"O gəlsin.", "Let him come."},
  });
}

TEST_F(ShippedOrderAndStructure, TwoNegativeWordsNegateOnce) {
  // English negates once: the first negative word or the verb, the later word its "any" form;
  // "heç nə" after the subject is the object.
  expectTranslations({
      {"Heç kim bu barədə heç nə bilmir.", "Nobody knows anything about this."},
      {"O bu barədə heç nə bilmir.", "He knows nothing about this."},
      {"O heç vaxt heç nə demir.", "He never says anything."},
      {"O heç vaxt heç yerə getmir.", "He never goes anywhere."},
      {"Heç kim heç yerə getmədi.", "Nobody went anywhere."},
      {"Mən heç yerə getmirəm.", "I do not go anywhere."},
      {"Mən onu heç yerdə görmədim.", "I did not see him anywhere."},
      {"Heç nə dəyişmədi.", "Nothing changed."},
      {"O bu barədə danışdı.", "He talked about this."},
  });
}

TEST_F(ShippedOrderAndStructure, AnInstrumentIsPlayed) {
  // An instrument before "çal" is what is played, also as the second of a pair of verbs.
  expectTranslations({
      {"O gitara çalır.", "He plays the guitar."},
      {"Mən piano çalıram.", "I play the piano."},
      {"O həm işləyir, həm də gitara çalır.", "He both works and plays the guitar."},
      {"Sən gitara çala bilirsən?", "Can you play the guitar?"},
  });
}

TEST_F(ShippedOrderAndStructure, EitherOrAfterASubjectPronoun) {
  // A subject pronoun before the first "ya" of two clauses belongs to the first clause;
  // the pair opens with "either". Over nouns and times the pair stays inside the clause.
  expectTranslations({
      {"Biz ya kinoya gedəcəyik, ya da evdə qalacağıq.",
       "Either we will go to the cinema, or we will stay at home."},
      {"O ya kitab oxuyur, ya da televizora baxır.", "Either he reads a book, or watches the television."},
      {"O ya yatır, ya da oxuyur.", "Either he sleeps, or reads."},
      {"Mən ya çay, ya da qəhvə içəcəyəm.", "I will drink tea or coffee."},
      {"O ya bu gün, ya da sabah gələcək.", "He will come today or tomorrow."},
  });
}

TEST_F(ShippedOrderAndStructure, CountedThingsThereAre) {
  // A count before the attributes of the thing, and the past written in one word.
  expectTranslations({
      {"Şəhərimizdə iki böyük park var.", "There are two big parks in our city."},
      {"Sinifdə on beş şagird vardı.", "There were fifteen pupils in the class."},
      {"Evdə üç yeni kitab var.", "There are three new books in the house."},
      {"Məndə pul vardı.", "I had money."},
      {"Evdə heç kim yoxdu.", "There was nobody in the house."},
      {"Onun iki bacısı vardı.", "He had two sisters."},
      {"Otaqda bir stul var.", "There is a chair in the room."},
  });
}

TEST_F(ShippedOrderAndStructure, ComparedWithAllIsTheSuperlative) {
  // An adjective compared with all is the superlative; compared with one it stays the comparative.
  expectTranslations({
      {"Aygün sinifdə hamıdan hündürdür.", "Aygun is the tallest in the class."},
      {"Bu kitab hamıdan maraqlıdır.", "This book is the most interesting."},
      {"Bu mahnı hər şeydən gözəldir.", "This song is the most beautiful."},
      {"Sənin evin hamıdan gözəldir?", "Is your house the most beautiful?"},
      {"Bu, şəhərdə hamıdan hündür binadır.", "This is the tallest building in the city."},
      {"O, məndən hündürdür.", "He is taller than me."},
      {"Hamıdan soruşdum.", "I asked everyone."},
  });
}

TEST_F(ShippedOrderAndStructure, AConcessionSharesTheSubject) {
  // A concession with no subject of its own: a person's state takes the pronoun after it, the
  // weather keeps "it", a plural ending says "they".
  expectTranslations({
      {"Yorğun olsa da, o, işə getdi.", "Although he was tired, he went to work."},
      {"Ac olsa da, o, yemək yemədi.", "Although he was hungry, he did not eat."},
      {"Soyuq olsa da, o, evdə qalmadı.", "Although it was cold, he did not stay at home."},
      {"Yorğun olsalar da, uşaqlar oynadılar.", "Although they were tired, the children played."},
      {"Gəlsələr də, biz getmədik.", "Although they came, we did not go."},
      {"Qar yağsa da, uşaqlar oynadılar.", "Although it snowed, the children played."},
      {"Çox çalışsa da, o, imtahandan keçmədi.", "Although he worked hard, he did not pass the exam."},
  });
}

TEST_F(ShippedOrderAndStructure, ADayFollowsItsClockTime) {
  // A day before a clock time follows it, after the place: the English order is place,
  // clock time, day.
  expectTranslations({
      {"Siz sabah saat doqquzda burada olmalısınız.", "You must be here at nine tomorrow."},
      {"O, bu gün saat üçdə ofisdə olacaq.", "He will be at the office at three today."},
      {"Mən sabah saat doqquzda gələcəyəm.", "I will come at nine tomorrow."},
      {"Biz dünən saat altıda evə qayıtdıq.", "We returned home at six yesterday."},
      {"Sabah saat beşdə görüşək.", "Let's meet at five tomorrow."},
  });
}

TEST_F(ShippedOrderAndStructure, APerfectParticipleBeforeANounIsItsAdjective) {
  // The -mış participle before its noun, also across "bir", is an adjective; a verb of
  // becoming leaves its state.
  expectTranslations({
      {"Mən sınmış bir oyuncaq gördüm.", "I saw a broken toy."},
      {"O, unudulmuş bir kitab tapdı.", "He found a forgotten book."},
      {"Biz yorulmuş bir adam gördük.", "We saw a tired man."},
      {"İtmiş itimizi tapdıq.", "We found our lost dog."},
      {"Sınmış stəkanı atdım.", "I threw away the broken glass."},
      // An irregular plural keeps the participle before it.
      {"Yorulmuş uşaqlar yatdı.", "The tired children slept."},
      {"İtmiş uşaqlar tapıldı.", "The lost children were found."},
      {"O, bir kitab yazmış.", "He has written a book."},
  });
}

TEST_F(ShippedOrderAndStructure, TwoJoinedParticiplesQualifyOneNoun) {
  // Two -an participles joined by "və" before one noun are one relative clause; its "and"
  // makes no plural subject.
  expectTranslations({
      {"Küncdə oturan və qəzet oxuyan kişi mənim əmimdir.",
       "The man who sits in the corner and reads a newspaper is my uncle."},
      {"Məktəbdə işləyən və Bakıda yaşayan müəllim gəldi.",
       "The teacher who works in the school and lives in Baku came."},
      {"Qəzet oxuyan kişi mənim əmimdir.", "The man who reads a newspaper is my uncle."},
      {"Əli və Vəli tələbədir.", "Ali and Vali are students."},
  });
}

TEST_F(ShippedOrderAndStructure, AnAskedDeedHappenedUnlessItLasts) {
  // An indirect question with -dığ asks about a deed that happened; one that lasts or
  // keeps a timetable holds now; -acaq is the future.
  expectTranslations({
      {"Onun hara getdiyini bilmirəm.", "I do not know where he went."},
      {"Onun nə vaxt gəldiyini bilmirəm.", "I do not know when he came."},
      {"Sənin haradan gəldiyini bilirəm.", "I know where you came from."},
      {"Onun harada yaşadığını bilmirəm.", "I do not know where he lives."},
      {"Filmin nə vaxt başladığını bilirsən?", "Do you know when the film starts?"},
      {"Onun hara gedəcəyini bilmirəm.", "I do not know where he will go."},
  });
}

TEST_F(ShippedOrderAndStructure, AnAdjectiveOfMannerBeforeAVerbPhraseIsAnAdverb) {
  // Before a verb joined from a noun and a verb an adjective of manner is an adverb; an
  // adjective of the noun stays one.
  expectTranslations({
      {"O gözəl rəqs etdi.", "He danced beautifully."},
      {"O yaxşı rəqs edir.", "He dances well."},
      {"O pis rəqs edir.", "He dances badly."},
      {"O sakit söhbət etdi.", "He chatted calmly."},
      {"O gözəl oxuyur.", "He reads beautifully."},
  });
}

TEST_F(ShippedOrderAndStructure, MuchOfWaitingIsLong) {
  // "çox" before waiting and staying is a long time; before other verbs a lot or hard.
  expectTranslations({
      {"Biz onu çox gözlədik.", "We waited for him for a long time."},
      {"O, Bakıda çox qaldı.", "He stayed in Baku for a long time."},
      {"Uşaq çox yedi.", "The child ate a lot."},
      {"O çox işləyir.", "He works hard."},
  });
}

}  // namespace
}  // namespace azen::testing
