// A verb's sense chosen by its adverb, its goal, its object or its subject, and the
// everyday verb phrases of two and three words, over the shipped tables, each kind in
// its variants (persons, tenses, negation, questions, a name, a modifier, a second
// clause): "tez" before a verb of a time is "early" and "dur" after it getting up;
// going with no goal is leaving; throwing with no goal throws away; "kəsil" of a person
// is failing; reading with nothing read, of learners or beside working, is studying;
// "çox çalış" is working hard; a device "bağlı" is off; "duş qəbul et" take a shower
// beside "qəbul et" accept; "yalan danış" tell lies, "yalan de" lie to; "yağa bilər"
// may; looking and smiling "at", listening "to"; the orders of the first person.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedVerbSenses = ShippedAzEnTest;

// "tez" before getting up, going to bed, waking, coming back, leaving and starting is
// "early"; elsewhere and in a hurried order it stays "quickly".
TEST_F(ShippedVerbSenses, EarlyBeforeAVerbOfATime) {
  expectTranslations({
      {"Mən hər gün tez dururam.", "I get up early every day."},
      {"Biz sabah tez duracağıq.", "We will get up early tomorrow."},
      {"Leyla heç vaxt tez durmur.", "Leyla never gets up early."},
      {"Mən sabah tez durmalıyam.", "I must get up early tomorrow."},
      {"Uşaqlar tez yatdılar.", "The children went to bed early."},
      {"O, bu səhər tez oyandı.", "He woke up early this morning."},
      {"Qonaqlar tez getdilər.", "The guests left early."},
      {"Atam sabah tez qayıdacaq.", "My father will return early tomorrow."},
      {"Dərs tez başladı.", "The lesson started early."},
      {"O, çox tez danışır.", "He speaks very quickly."},
      {"Mən tez qaçdım.", "I ran quickly."},
      {"Mən dünən gec yatdım.", "I went to bed late yesterday."},
      {"Bu gün tez yataq.", "Let's go to bed early today."},
      {"Gəlin tez yataq.", "Let's go to bed early."},
      {"Sabah tez duraq.", "Let's get up early tomorrow."},
      {"Yataq rahatdır.", "The bed is comfortable."},
  });
}

// Going with no goal, way or manner, said of a noun or after another deed, is leaving,
// and so is going out of a place, whoever goes (also with no subject word and in a
// question); with a goal, after coming or said only by a pronoun it stays going.
TEST_F(ShippedVerbSenses, GoingWithNoGoalIsLeaving) {
  expectTranslations({
      {"Səhər gələn qonaqlar getdilər.", "The guests who came in the morning left."},
      {"Qonaqlar gecə saat on birdə getdilər.", "The guests left at eleven at night."},
      {"Avtobus getdi.", "The bus left."},
      {"Yol uzun olduğu üçün tez çıxdıq.", "Because the road was long, we left early."},
      {"Qonaqlar çıxdılar.", "The guests left."},
      {"Anam evdən tez çıxdı.", "My mother left the house early."},
      {"O, otaqdan çıxdı.", "He left the room."},
      {"Evdən çıxdı.", "He left the house."},
      {"Siz otaqdan niyə çıxdınız?", "Why did you leave the room?"},
      {"O güldü, güldü və getdi.", "He laughed, laughed and left."},
      {"O gəldi və getdi.", "He came and went."},
      {"Yağış yağsa da, biz getdik.", "Although it rained, we went."},
      {"Atam işə getdi.", "My father went to work."},
      {"Biz dünən kinoya getdik.", "We went to the cinema yesterday."},
      {"Sən hara getdin?", "Where did you go?"},
  });
}

// Throwing with no receiver throws away; a receiver keeps "throw".
TEST_F(ShippedVerbSenses, ThrowingWithNoGoalThrowsAway) {
  expectTranslations({
      {"Sınmış stulu atdım.", "I threw away the broken chair."},
      {"Köhnə ayaqqabılarımı atdım.", "I threw away my old shoes."},
      {"Anam köhnə paltarları atdı.", "My mother threw away the old clothes."},
      {"O, topu mənə atdı.", "He threw me the ball."},
  });
}

// "kəsil" said of a person or by the speaker or hearer is failing; "imtahandan kəsil"
// fails the exam.
TEST_F(ShippedVerbSenses, APersonFails) {
  expectTranslations({
      {"Oxumayan tələbələr kəsildi.", "The students who do not study failed."},
      {"İki tələbə kəsildi.", "Two students failed."},
      {"Sən kəsildin?", "Did you fail?"},
      {"Qardaşım imtahandan kəsilmədi.", "My brother did not fail the exam."},
      {"Çox çalışsam da, imtahandan kəsildim.", "Although I worked hard, I failed the exam."},
  });
}

// Reading with nothing read before it, said of learners or beside working, is
// studying; an object keeps "read".
TEST_F(ShippedVerbSenses, ReadingWithNoObjectIsStudying) {
  expectTranslations({
      {"O həm oxuyur, həm də işləyir.", "He both studies and works."},
      {"Yaxşı oxuyan tələbələr imtahandan keçdilər.", "The students who study well passed the exam."},
      {"Qızım məktəbdə oxuyur.", "My daughter studies at school."},
      {"O, kitab oxuyur.", "He reads a book."},
      {"Bu kitabı oxudun?", "Did you read this book?"},
  });
}

// "çalış" after "çox" or at a place of work is working, and "çox" with it hard; else it
// is trying.
TEST_F(ShippedVerbSenses, WorkingHardAndTrying) {
  expectTranslations({
      {"Mən çox çalışıram.", "I work hard."},
      {"Sən çox çalışmalısan.", "You must work hard."},
      {"Biz bu gün çox işlədik.", "We worked hard today."},
      {"Mən gəlməyə çalışdım.", "I tried to come."},
  });
}

// A noun before a phrase of two words makes a phrase of three; the phrases keep their
// tense, negation and question.
TEST_F(ShippedVerbSenses, PhrasesOfTwoAndThreeWords) {
  expectTranslations({
      {"Evə qayıtdıqdan sonra duş qəbul etdim.", "I took a shower after returning home."},
      {"Mən hər səhər duş qəbul edirəm.", "I take a shower every morning."},
      {"Sən duş qəbul etdin?", "Did you take a shower?"},
      {"O, dərman qəbul etmədi.", "He did not take medicine."},
      {"Biz qərar qəbul etdik.", "We made a decision."},
      {"Mən onun təklifini qəbul etdim.", "I accepted his suggestion."},
      {"Biz heç vaxt yalan danışmırıq.", "We never tell lies."},
      {"Yalan danışma!", "Do not tell lies!"},
      {"Sən yalan danışdın?", "Did you tell lies?"},
      {"O, mənə yalan dedi.", "He lied to me."},
      {"Yalan demə!", "Do not lie!"},
      {"Mən ona yalan demədim.", "I did not lie to him."},
      {"Sən mənə yalan dedin?", "Did you lie to me?"},
      {"O, anasına yalan deyəcək.", "He will lie to his mother."},
      {"Bu yalandır.", "This is false."},
  });
}

// The aorist of "bil" after rain falling or a delay is a guess; after a deed it stays
// the ability.
TEST_F(ShippedVerbSenses, MayOfWhatHappensByItself) {
  expectTranslations({
      {"Sabah yağış yağa bilər.", "It may rain tomorrow."},
      {"Qatar gecikə bilər.", "The train may be late."},
      {"O gələ bilər.", "He can come."},
      // A verb phrase of weather keeps the guess, its negation and its "it".
      {"Sabah qar yağa bilər.", "It may snow tomorrow."},
      {"Bu gün qar yağmaya bilər.", "It may not snow today."},
      {"Sabah güclü külək əsə bilər.", "A strong wind may blow tomorrow."},
      {"Sabah yağış yağmaya bilər.", "It may not rain tomorrow."},
      // The aorist "bilər" is no plural ending; "bilərlər" is.
      {"Sabah gələ bilər.", "He can come tomorrow."},
      {"Sabah gələ bilərlər.", "They can come tomorrow."},
      {"Sən mənə kömək etməyə bilərsən.", "You may not help me."},
  });
}

// Looking, smiling and shouting are "at" the one in the dative, listening and lying
// "to" them, a pronoun or a noun, in every tense, negated and asked.
TEST_F(ShippedVerbSenses, ADativeAfterLookingListeningAndSmiling) {
  expectTranslations({
      {"O mənə baxdı.", "He looked at me."},
      {"Mən sənə baxıram.", "I look at you."},
      {"Biz onlara baxırdıq.", "We were looking at them."},
      {"Sən ona baxmadın?", "Did you not look at him?"},
      {"Ana uşağa baxır.", "The mother looks at the child."},
      {"Mən musiqiyə qulaq asıram.", "I listen to the music."},
      {"Biz radioya qulaq asırdıq.", "We were listening to the radio."},
      {"Müəllim bizə qulaq asmır.", "The teacher does not listen to us."},
      {"Sən mənə qulaq asırsan?", "Do you listen to me?"},
      {"Qız mənə gülümsədi.", "The girl smiled at me."},
      {"Leyla mənə gülümsəmədi.", "Leyla did not smile at me."},
      {"Uşaq anasına gülümsədi.", "The child smiled at his mother."},
      {"O, mənə qışqırdı.", "He shouted at me."},
      {"Ata oğluna qışqırdı.", "The father shouted at his son."},
      // A verb with no word for the dative keeps the bare object, and hanging "on".
      {"O mənə bir kitab aldı.", "He bought me a book."},
      {"Şəkli divara asdım.", "I hung the picture on the wall."},
  });
}

// The first person's order is "let's"/"let me" with its negation, and its own pronoun
// goes; before a comma as at the end.
TEST_F(ShippedVerbSenses, OrdersOfTheFirstPerson) {
  expectTranslations({
      {"Biz tez yataq.", "Let's go to bed early."},
      {"Biz sabah parka gedək.", "Let's go to the park tomorrow."},
      {"Biz kinoya getməyək.", "Let's not go to the cinema."},
      {"Getməyək.", "Let's not go."},
      {"Biz ona zəng etməyək.", "Let's not call him."},
      {"Getməyim?", "Shall I not go?"},
      {"Biz nə vaxt gedək?", "When shall we go?"},
      {"Biz gedək, onlar qalsın.", "Let's go, let them stay."},
      {"Biz getməyək, onlar gəlsin.", "Let's not go, let them come."},
  });
}

// A device that is "bağlı" is off and one that is "açıq" on, also owned and after "amma";
// a door or a shop stays closed.
TEST_F(ShippedVerbSenses, DevicesAreOnOrOff) {
  expectTranslations({
      {"Mən ona zəng etdim, amma telefonu bağlı idi.", "I called him, but his phone was off."},
      {"Telefonum bağlı idi.", "My phone was off."},
      {"Onun telefonu bağlıdır.", "His phone is off."},
      {"İşıq açıqdır.", "The light is on."},
      {"Televizor açıq idi?", "Was the television on?"},
      {"Mağaza bağlı idi.", "The shop was closed."},
      {"Qapı bağlı deyil.", "The door is not closed."},
  });
}

// Everyday phrases whose noun chooses the verb's English.
TEST_F(ShippedVerbSenses, EverydayPhrasesOfANounAndAVerb) {
  expectTranslations({
      {"Televizoru yandır.", "Turn on the television."},
      {"Dərmanımı içdim.", "I took my medicine."},
      {"Təyyarə yerə endi.", "The plane landed."},
      {"Mən film seyr etdim.", "I watched a film."},
      {"Biz iclas keçirdik.", "We held a meeting."},
      {"Sən telefonu doldurdun?", "Did you charge the phone?"},
      {"Biz qonaq çağırdıq.", "We invited guests."},
      {"Tələbə imtahandan keçdi.", "The student passed the exam."},
      {"O, universitetə qəbul oldu.", "He got admitted to university."},
      {"Biz maaş aldıq.", "We got paid."},
      {"O, işə düzəldi.", "He got a job."},
      {"Biz yola çıxdıq.", "We set off."},
      {"Günəş çıxdı.", "The sun came out."},
  });
}

// Stopping at a place that goes on is standing; being written after a dative is signing
// up; the passive of writing alone stays.
TEST_F(ShippedVerbSenses, StandingAndSigningUp) {
  expectTranslations({
      {"Adam qapıda dayanır.", "The man stands at the door."},
      {"O, qapıda dayandı.", "He stopped at the door."},
      {"Avtobus burada dayanır?", "Does the bus stop here?"},
      {"Kursa yazıldım.", "I signed up to the course."},
      {"Oğlum futbol dərnəyinə yazıldı.", "My son signed up to the football club."},
      {"Sən kursa yazılacaqsan?", "Will you sign up to the course?"},
      {"Məktub yazıldı.", "The letter was written."},
  });
}

// The passive of cleaning said of the air is the air clearing; the passive of releasing
// after a dative is being let into the place; the other passives stay.
TEST_F(ShippedVerbSenses, TheAirClearsAndOneIsLetIn) {
  expectTranslations({
      {"Yağışdan sonra hava təmizləndi.", "The air cleared after the rain."},
      {"Otaq təmizləndi.", "The room was cleaned."},
      {"O, gec gəldiyindən dərsə buraxılmadı.", "Because he came late, he was not let into the lesson."},
      {"Mən konsertə buraxılmadım.", "I was not let into the concert."},
      {"Sən dərsə buraxıldın?", "Were you let into the lesson?"},
      {"Quş buraxıldı.", "The bird was released."},
  });
}

TEST_F(ShippedVerbSenses, SleepingInThePerfectIsHavingGoneToBed) {
  expectTranslations({
      {"Mən işdən qayıdanda uşaqlar artıq yatmışdı.",
       "When I returned from the work, the children had already gone to bed."},
      {"Uşaqlar yatıb.", "The children have gone to bed."},
      {"Atam artıq yatıb?", "Has my father already gone to bed?"},
      {"O hələ yatmayıb.", "He has not gone to bed yet."},
      {"Uşaq yatmışdı, mən isə kitab oxuyurdum.", "The child had gone to bed, and I was reading a book."},
      // A manner or a span of the sleep keeps sleeping.
      {"Mən yaxşı yatmışam.", "I have slept well."},
      {"Mən iki saat yatmışam.", "I have slept for two hours."},
  });
}

TEST_F(ShippedVerbSenses, ANumberTakenFromAnExamOrASubjectIsAMarkGot) {
  expectTranslations({
      {"İmtahandan beş aldım.", "I got a five in the exam."},
      {"Riyaziyyatdan dörd aldın?", "Did you get a four in math?"},
      {"Qardaşım fizikadan üç alıb.", "My brother has got a three in physics."},
      {"Biz testdən 5 aldıq.", "We got a 5 in the test."},
      // From a shop it is bought.
      {"Mağazadan beş aldım.", "I bought five from the shop."},
      {"Mən bazardan iki alma aldım.", "I bought two apples from the market."},
  });
}

}  // namespace
}  // namespace azen::testing
