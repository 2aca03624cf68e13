// Relative clauses and place attributes over the shipped tables: a place postposition
// in -kı after a genitive ("masanın üstündəki kitab" the book on the table) and a
// noun in -dakı before its noun; "hər kəs" qualified by a participle; an infinitive in
// the accusative inside the clause; a verb phrase whose noun is part of the verb as the
// clause's verb; the owned subject of an -(y)an participle with a change that leaves a
// state, a motion away, and many owners; "kimin" and "nə" asking for the subject of an
// object clause before an infinitive.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedRelativeVariants = ShippedAzEnTest;

TEST_F(ShippedRelativeVariants, APlacePostpositionInKiQualifiesTheNounAfterIt) {
  expectTranslations({
      {"Masanın üstündəki kitab Merinindir.", "The book on the table is Mary's."},
      {"Evin arxasındakı bağ böyükdür.", "The garden behind the house is big."},
      {"Onun yanındakı qız mənim bacımdır.", "The girl beside him is my sister."},
      {"Məktəbin qarşısındakı park gözəldir.", "The park in front of the school is beautiful."},
      {"Şəhərin ətrafındakı kəndlər kiçikdir.", "The villages around the city are small."},
      // The noun's own case keeps its article; the phrase is the object.
      {"Masanın üstündəki kitabları oxudum.", "I read the books on the table."},
      {"Stolun üstündəki telefonu götür.", "Take the phone on the table."},
      {"Qutunun içindəki hədiyyəni gördün?", "Did you see the present inside the box?"},
      {"Evimizin yanındakı mağaza bağlandı.", "The shop beside our house closed."},
  });
}

TEST_F(ShippedRelativeVariants, ANounInDakiStaysWithItsNoun) {
  expectTranslations({
      {"Evimizdəki pişik yatır.", "The cat in our house sleeps."},
      {"Otaqdakı pişik yatır.", "The cat in the room sleeps."},
      {"Cibimdəki pul itdi.", "The money in my pocket got lost."},
      {"Divardakı şəkil çox gözəldir.", "The picture on the wall is very beautiful."},
      // A demonstrative before it stays with the place.
      {"Bu kənddəki insanlar mehribandır.", "The peoples in this village are friendly."},
  });
}

TEST_F(ShippedRelativeVariants, EveryoneTakesARelativeClause) {
  expectTranslations({
      {"Səni görən hər kəs salam deyir.", "Everyone who sees you says hello."},
      {"Bunu bilən hər kəs gülür.", "Everyone who knows this laughs."},
      {"Gələn hər kəs çay içdi.", "Everyone who came drank tea."},
      {"Məni tanıyan hər kəs bunu bilir.", "Everyone who knows me knows this."},
      {"Burada işləyən hər kəs yorğundur.", "Everyone who works here is tired."},
      {"Hər kəs səni sevir.", "Everyone loves you."},
      // The participle read as a postposition with an ending is the verb's.
      {"Səni görən adam gülür.", "The man who sees you laughs."},
  });
}

TEST_F(ShippedRelativeVariants, AnInfinitiveInTheAccusativeIsTheClausesDeed) {
  expectTranslations({
      {"Kitab oxumağı sevən qız gəldi.", "The girl who loves reading books came."},
      {"Futbol oynamağı sevən uşaqlar parka getdilər.", "The children who love playing football went to the park."},
      {"Mahnı oxumağı sevməyən oğlan evdə qaldı.", "The boy who does not love singing songs stayed at home."},
      {"Üzməyi sevən dostum dənizə getdi.", "My friend who loves swimming went to the sea."},
      {"Rəqs etməyi sevən qızlar gəldilər.", "The girls who love dancing came."},
      {"Kitab oxumağı sevən qız kimdir?", "Who is the girl who loves reading books?"},
  });
}

TEST_F(ShippedRelativeVariants, AVerbPhraseIsTheClausesVerb) {
  expectTranslations({
      {"Tanış olduğum qız həkimdir.", "The girl who I met is a doctor."},
      {"Tanış olduğunuz oğlan mənim qardaşımdır.", "The boy who you met is my brother."},
      {"Dünən zəng etdiyim adam gəlmədi.", "The man who I called yesterday did not come."},
      {"Kömək etdiyimiz qadın bizə təşəkkür etdi.", "The woman who we helped thanked us."},
      {"Tanış olduğumuz gün yağış yağırdı.", "It was raining the day when we met."},
      // A time of two words before it is the clause's.
      {"Keçən il aldığımız maşın xarab oldu.", "The car which we bought last year broke down."},
      {"Ötən həftə gördüyüm film maraqlı idi.", "The film which I saw last week was interesting."},
      // An owned subject before "olan" keeps its "whose".
      {"Saçı uzun olan qız mənim bacımdır.", "The girl whose hair is long is my sister."},
  });
}

TEST_F(ShippedRelativeVariants, AnOwnedSubjectsStateMotionAndManyOwners) {
  expectTranslations({
      {"Qapısı bağlanan otaq", "The room whose door is closed"},
      {"Qapısı açılan mağaza", "The shop whose door is open"},
      {"Qapıları bağlanan evlər", "The houses whose doors are closed"},
      {"Atı qaçan kişi kəndə qayıtdı.", "The man whose horse ran away returned to the village."},
      {"Quşu uçan uşaq ağladı.", "The child whose bird flew away cried."},
      {"Anası işləyən uşaqlar bağçaya gedir.", "The children whose mothers work go to the kindergarten."},
      {"Atası işləyən uşaq", "The child whose father works"},
      {"Atası həkim olan uşaqlar gəldi.", "The children whose fathers are doctors came."},
      {"Anası həkim olan qız gəldi.", "The girl whose mother is a doctor came."},
      // A mass stays one.
      {"Saçı uzun olan qızlar gəldi.", "The girls whose hair was long came."},
  });
}

TEST_F(ShippedRelativeVariants, ADeedInAStoryToldInThePastHappenedThen) {
  expectTranslations({
      {"Onu görən uşaqlar qaçdılar.", "The children who saw him ran."},
      {"Bizi görən qonşu salam verdi.", "The neighbor who saw us said hello."},
      // In the present it stays the present; what lasts and a negation stay too.
      {"Səni görən adam gülür.", "The man who sees you laughs."},
      {"Kitab oxumağı sevən qız gəldi.", "The girl who loves reading books came."},
      {"Ağlamayan uşaq gəldi.", "The child who does not cry came."},
  });
}

TEST_F(ShippedRelativeVariants, AQuestionedSubjectOpensTheClauseBeforeAnInfinitive) {
  expectTranslations({
      {"Kimin gəldiyini bilmək istəyirəm.", "I want to know who came."},
      {"Kimin gəldiyini görmək istədik.", "We wanted to see who had come."},
      {"Kimin zəng etdiyini öyrənmək istədim.", "I wanted to learn who had called."},
      {"Nə baş verdiyini bilmək istəyirdim.", "I wanted to know what had happened."},
      {"Kimin gələcəyini bilmək istəyirəm.", "I want to know who will come."},
  });
}

TEST_F(ShippedRelativeVariants, AThingThatGoesSomewhereGoesThereNow) {
  expectTranslations({
      {"Bakıya gedən qatar gecikdi.", "The train which goes to Baku was late."},
      {"Bakıya gedən yol uzundur.", "The road which goes to Baku is long."},
      // One who went is a person.
      {"Məktəbə gedən uşaqlar güldülər.", "The children who went to the school laughed."},
      {"Dünən gələn adam mənim dostumdur.", "The man who came yesterday is my friend."},
  });
}

TEST_F(ShippedRelativeVariants, InAdvanceAfterAnOrderWithARelativeObject) {
  expectTranslations({
      {"Gələcəyin günü mənə əvvəlcədən de.", "Tell me the day when you will come in advance."},
      {"Mənə əvvəlcədən zəng et.", "Call me in advance."},
      {"Biz biletləri əvvəlcədən aldıq.", "We bought the tickets in advance."},
  });
}

TEST_F(ShippedRelativeVariants, StoppingBesideAPlaceIsStandingThere) {
  expectTranslations({
      {"Qadın qapının yanında dayanır.", "The woman stands beside the door."},
      {"Qapının yanında dayanan qadın mənim anamdır.", "The woman who stands beside the door is my mother."},
      {"Pəncərənin qarşısında dayanan oğlan kimdir?", "Who is the boy who stands in front of the window?"},
      // What happened once is stopping.
      {"Maşın evin qarşısında dayandı.", "The car stopped in front of the house."},
  });
}

// A demonstrative between a place postposition in -dakı and its noun determines the
// noun in place of "the".
TEST_F(ShippedRelativeVariants, ADemonstrativeAfterAPlaceInDakiDeterminesTheNoun) {
  expectTranslations({
      {"Stolun üstündəki bu kitablar kimindir?", "Whose are these books on the table?"},
      {"Stolun üstündəki o kitab mənimdir.", "That book on the table is mine."},
      {"Evin yanındakı o park böyükdür.", "That park beside the house is big."},
      {"Məktəbin qarşısındakı o mağaza bağlıdır.", "That shop in front of the school is closed."},
      {"Qutunun içindəki bu oyuncaqları götür.", "Take these toys inside the box."},
      {"Stolun üstündəki kitab mənimdir.", "The book on the table is mine."},
  });
}

}  // namespace
}  // namespace azen::testing
