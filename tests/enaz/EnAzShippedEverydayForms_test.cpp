// Verb forms, degrees and constructions of everyday English through the whole direction
// with the shipped data: the past continuous and "used to", "have to", "need to" and
// "going to", the negative perfect, the passive, comparatives and superlatives with
// "than", "of" as the genitive of a possessive, "be afraid of", yes/no questions with a
// noun subject and possession in the past. Each form is tried with several subjects and
// verbs, so that a rule that fits only one sentence shows.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

namespace enaz::testing {
namespace {

using ShippedEverydayForms = ShippedEnAzSentenceTest;

// A verb after was or were (also "not" between) and after "used to" takes -ırdı with the
// person of the past, and be itself gives no word; be before an adjective keeps "idi".
TEST_F(ShippedEverydayForms, PastContinuousAndUsedTo) {
  const EnglishAzerbaijani cases[] = {
      {"I was reading when you called.", "Sən zəng edəndə mən oxuyurdum."},
      {"We were playing in the garden.", "Biz bağda oynayırdıq."},
      {"She was sleeping.", "O yatırdı."},
      {"They were watching the film.", "Onlar filmə baxırdılar."},
      {"I was not sleeping.", "Mən yatmırdım."},
      {"He used to live in Baku.", "O, Bakıda əvvəllər yaşayırdı."},
      {"I used to work in the bank.", "Mən bankda əvvəllər işləyirdim."},
      {"I was tired.", "Mən yorğun idim."},
  };
  expectTranslations(cases);
}

// "have to", "has to", "need to" and "must" give the necessity -malı with the endings of
// the copula (getməliyəm, işləməlidir); "going to" gives the future like "will", and be
// before it no word.
TEST_F(ShippedEverydayForms, NecessityAndTheFutureOfGoingTo) {
  const EnglishAzerbaijani cases[] = {
      {"I have to go.", "Mən getməliyəm."},
      {"She has to work today.", "O, bu gün işləməlidir."},
      {"We need to buy bread.", "Biz çörək almalıyıq."},
      {"He must work.", "O işləməlidir."},
      {"They have to wait.", "Onlar gözləməlidirlər."},
      {"I am going to buy a car.", "Mən maşın alacağam."},
      {"It is going to rain.", "Yağış yağacaq."},
      {"We are going to visit our friends.", "Biz dostlarımızı ziyarət edəcəyik."},
  };
  expectTranslations(cases);
}

// "have not" or "has not" + participle: the negated -mış with the person, "have" without
// a word, for irregular participles, "-ed" forms and a participle like its verb (come).
TEST_F(ShippedEverydayForms, NegativePerfect) {
  const EnglishAzerbaijani cases[] = {
      {"I have not seen the film.", "Mən filmi görməmişəm."},
      {"We have not finished the work.", "Biz işi bitirməmişik."},
      {"She has not written the letter.", "O, məktubu yazmamışdır."},
      {"He has not come.", "O gəlməmişdir."},
  };
  expectTranslations(cases);
}

// A participle after was or were is the passive of the past, after is, are or am that of
// the present; be gives no word. Stems that keep their last consonant keep it (tikildi).
TEST_F(ShippedEverydayForms, Passive) {
  const EnglishAzerbaijani cases[] = {
      {"The letter was written by my friend.", "Məktub dostum tərəfindən yazıldı."},
      {"The door was opened.", "Qapı açıldı."},
      {"The house was built in the village.", "Ev kənddə tikildi."},
      {"The letters were sent yesterday.", "Məktublar dünən göndərildi."},
      {"English is spoken here.", "İngilis dili burada danışılır."},
  };
  expectTranslations(cases);
}

// "-er" gives "daha", "-est" "ən" (also the irregular better, worse, best); with "than" the
// compared word takes the ablative before the adjective and "daha" goes. "mine", "yours"
// after "than" are mənimki, səninki with the "n" before a case, and a possessive
// determiner in such a comparison keeps its pronoun (the owners are contrasted).
TEST_F(ShippedEverydayForms, ComparativesAndSuperlatives) {
  const EnglishAzerbaijani cases[] = {
      {"My car is bigger.", "Maşınım daha böyükdür."},
      {"This book is better.", "Bu kitab daha yaxşıdır."},
      {"The weather is worse today.", "Hava bu gün daha pisdir."},
      {"This is the biggest house.", "Bu, ən böyük evdir."},
      {"He is the best student.", "O ən yaxşı tələbədir."},
      {"Your house is bigger than mine.", "Sənin evin mənimkindən böyükdür."},
      {"My house is bigger than yours.", "Mənim evim səninkindən böyükdür."},
      {"My car is bigger than your car.", "Mənim maşınım sənin maşınından böyükdür."},
      {"Tom is taller than Mary.", "Tom Meridən hündürdür."},
      {"This book is better than that book.", "Bu kitab o kitabdan yaxşıdır."},
      {"The dog is bigger than the cat.", "İt pişikdən böyükdür."},
      // "mine" as the predicate stays "mənim".
      {"This book is mine.", "Bu kitab mənimdir."},
  };
  expectTranslations(cases);
}

// A noun before "of" takes the possessive of the third person, the noun after "of" the
// genitive, and the two stand in the Azerbaijani order; after a quantity (some, each,
// all, a numeral) "of" is the ablative of the whole. "this" as the subject of be takes a
// comma, "this" before its noun none.
TEST_F(ShippedEverydayForms, OfAsTheGenitiveOfAPossessive) {
  const EnglishAzerbaijani cases[] = {
      {"This is the best day of my life.", "Bu, həyatımın ən yaxşı günüdür."},
      {"The name of the book is long.", "Kitabın adı uzundur."},
      {"The door of the house is red.", "Evin qapısı qırmızıdır."},
      {"She is the daughter of my teacher.", "O, müəllimimin qızıdır."},
      {"The end of the film was good.", "Filmin sonu yaxşı idi."},
      {"This is my house.", "Bu, evimdir."},
      {"Some of the children played.", "Uşaqlardan bəzisi oynadı."},
      {"Each of them came.", "Onlardan hər biri gəldi."},
      {"All of the students came.", "Tələbələrdən hamısı gəldi."},
      {"Each student came.", "Hər tələbə gəldi."},
  };
  expectTranslations(cases);
}

// "be afraid of" is the verb qorxmaq, its object in the ablative, in the tense of be;
// "be proud of" fəxr etmək with "ilə".
TEST_F(ShippedEverydayForms, BeAfraidOf) {
  const EnglishAzerbaijani cases[] = {
      {"Mary is afraid of dogs.", "Meri itlərdən qorxur."},
      {"I am afraid of the dark.", "Mən qaranlıqdan qorxuram."},
      {"The children were afraid of the dog.", "Uşaqlar itdən qorxurdular."},
      {"Are you afraid of cats?", "Sən pişiklərdən qorxursan?"},
      {"He is proud of his son.", "O, oğlu ilə fəxr edir."},
  };
  expectTranslations(cases);
}

// A yes/no question with a noun subject (a determiner and its noun, or a name) keeps the
// order of its statement, the person ending on the predicate; "did not have" is the
// possession of the past that is missing.
TEST_F(ShippedEverydayForms, QuestionsWithANounSubjectAndPossessionInThePast) {
  const EnglishAzerbaijani cases[] = {
      {"Is the film good?", "Film yaxşıdır?"},
      {"Is your brother a doctor?", "Qardaşın həkimdir?"},
      {"Was the film good?", "Film yaxşı idi?"},
      {"Does Tom work here?", "Tom burada işləyir?"},
      {"Did the bus come?", "Avtobus gəldi?"},
      {"Are the children playing in the garden?", "Uşaqlar bağda oynayırlar?"},
      {"I did not have a car.", "Mənim maşınım yox idi."},
      {"We didn't have money.", "Bizim pulumuz yox idi."},
      {"I don't have a car.", "Mənim maşınım yoxdur."},
  };
  expectTranslations(cases);
}

}  // namespace
}  // namespace enaz::testing
