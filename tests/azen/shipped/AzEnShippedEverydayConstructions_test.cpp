// Everyday constructions over the shipped tables, each in its variants (persons,
// plural, negation, question, tense, a name, "ən" and "daha"): liking with "xoşuna
// gəl", names that are also word forms, "da"/"də" after a noun, quoted speech, a
// bracket after a counted noun, the set phrases that open a sentence, the degrees of
// "yaxşı", the have-construction with a quantity and its question, "heç bir", a time
// phrase before a verb without a subject, manner adverbs, a dative pronoun before a
// definite object and a weekday with "günü".
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedEverydayConstructions = ShippedAzEnTest;

// "xoşuna gəl": the possessor is the one who likes, the subject of "like".
TEST_F(ShippedEverydayConstructions, LikingWithXosunaGel) {
  expectTranslations({
      {"Bu kitab xoşuma gəldi.", "I liked this book."},
      {"Bu mahnı onun xoşuna gəlir.", "He likes this song."},
      {"Bu film sənin xoşuna gəldi?", "Did you like this film?"},
      {"Bu şəhər bizim xoşumuza gəlir.", "We like this city."},
      {"Bu mahnı xoşuma gəlmir.", "I do not like this song."},
      {"Bu kitab onların xoşuna gəlmədi.", "They did not like this book."},
      {"Bu film sizin xoşunuza gəldi?", "Did you like this film?"},
  });
}

// A first name that is also a word's form (əl + -i "his hand") is the name only with
// a capital; a name ending in a vowel keeps its whole self before the genitive.
TEST_F(ShippedEverydayConstructions, NamesThatAreAlsoWordForms) {
  expectTranslations({
      {"Əli gəldi.", "Ali came."},
      {"Mən Əli ilə getdim.", "I went with Ali."},
      {"Əli gələcək?", "Will Ali come?"},
      {"Biz Əlini gördük.", "We saw Ali."},
      {"Əlinin kitabı haradadır?", "Where is Ali's book?"},
      {"Onun əli ağrıyır.", "His hand hurts."},
      {"Mən əlimi yudum.", "I washed my hand."},
      {"Nizaminin şeirini oxudum.", "I read Nizami's poem."},
      {"Füzulinin kitabını oxudum.", "I read Fuzuli's book."},
  });
}

// "da"/"də" after the noun that opens the clause: "also" before the verb or after the
// copula; "either" after a negation; after a pronoun "too" as before.
TEST_F(ShippedEverydayConstructions, TheAdditiveParticleAfterANoun) {
  expectTranslations({
      {"Mənim bacım da müəllimədir.", "My sister is also a teacher."},
      {"Qardaşım da tələbədir.", "My brother is also a student."},
      {"Atam da gəldi.", "My father also came."},
      {"Leyla da gələcək.", "Leyla will also come."},
      {"Uşaqlar da oynayırlar.", "The children also play."},
      {"Atam da gəlmədi.", "My father did not come, either."},
      // Before a verb of the first or second person the noun is the object.
      {"Kitab da aldım.", "I bought a book, too."},
      // Two particles make a pair; "yenə də" is "again".
      {"Yenə də gəldim.", "I came again."},
      {"Mən də gəldim.", "I came, too."},
  });
}

// Quoted speech ends with its own mark inside the quotes; the sentence goes on small.
TEST_F(ShippedEverydayConstructions, QuotedSpeechBeforeTheVerbOfSaying) {
  expectTranslations({
      {"\"Gəl!\" dedi.", "\"Come!\" he said."},
      {"\"Gəl!\" dedim.", "\"Come!\" I said."},
      {"\"Gəl.\" dedi.", "\"Come.\" he said."},
  });
}

TEST_F(ShippedEverydayConstructions, ACountedNounsPluralBeforeItsBracket) {
  expectTranslations({
      {"İki qələm (qırmızı) aldım.", "I bought two pens (red)."},
      {"Üç kitab (köhnə) aldım.", "I bought three books (old)."},
      {"İki alma (qırmızı) yedik.", "We ate two apples (red)."},
  });
}

// The set phrases match with the sentence's opening capital too.
TEST_F(ShippedEverydayConstructions, SetPhrasesOpeningASentence) {
  expectTranslations({
      {"Başqa sözlə, o getdi.", "In other words, he went."},
      {"Başqa cür desək, biz gəlmədik.", "In other words, we did not come."},
      {"Ona görə də gəlmədim.", "That is why I did not come."},
      {"Buna görə də biz getdik.", "That is why we went."},
      {"Ona görə də o gəlmədi.", "That is why he did not come."},
      {"Ona görə də onlar evdə qaldılar.", "That is why they stayed at home."},
  });
}

// "yaxşı" is first the adverb "well": after "ən" and "daha" it is the adjective unless
// a verb follows; an owned noun's superlative has no "the".
TEST_F(ShippedEverydayConstructions, DegreesOfGood) {
  expectTranslations({
      {"Mənim ən yaxşı dostum gəldi.", "My best friend came."},
      {"Sənin ən yaxşı dostun kimdir?", "Who is your best friend?"},
      {"Onun ən yaxşı dostu gəldi.", "His best friend came."},
      {"Leylanın ən yaxşı dostu gəldi.", "Leyla's best friend came."},
      {"Bizim ən yaxşı müəllimimiz getdi.", "Our best teacher went."},
      {"Mənim ən böyük qardaşım gəldi.", "My oldest brother came."},
      {"O ən yaxşı tələbədir.", "He is the best student."},
      {"Bu kitab daha yaxşıdır.", "This book is better."},
      {"Bu film daha yaxşı idi.", "This film was better."},
      {"Bu daha yaxşıdır.", "This is better."},
      {"O daha yaxşı oxuyur.", "He reads better."},
  });
}

TEST_F(ShippedEverydayConstructions, HaveWithAQuantityAndItsQuestion) {
  expectTranslations({
      {"Sənin neçə qardaşın var?", "How many brothers do you have?"},
      {"Neçə qardaşın var?", "How many brothers do you have?"},
      {"Onun neçə uşağı var?", "How many children does he have?"},
      {"Sizin neçə uşağınız var?", "How many children do you have?"},
      {"Sənin bacın var?", "Do you have a sister?"},
      {"Bacın var?", "Do you have a sister?"},
      {"Onun bacısı var?", "Does he have a sister?"},
      {"Onların uşağı var?", "Do they have a child?"},
      {"Leylanın maşını var?", "Does Leyla have a car?"},
      {"Sənin maşının var idi?", "Did you have a car?"},
      {"Mənim bir az pulum var.", "I have a little money."},
      {"Bizim bir az vaxtımız var.", "We have a little time."},
      {"Mənim bacım var.", "I have a sister."},
      {"Heç bir problem yoxdur.", "There is no problem."},
      {"Heç bir problem yox idi.", "There was no problem."},
      {"Evdə heç bir pişik yoxdur.", "There is no cat in the house."},
  });
}

// A time phrase before a verb without a subject is its adverbial, not its subject.
TEST_F(ShippedEverydayConstructions, ATimePhraseBeforeAVerbWithoutSubject) {
  expectTranslations({
      {"Hər gün gəlir.", "He comes every day."},
      {"Keçən həftə getdi.", "He went last week."},
      {"Keçən həftə gəlmədi.", "He did not come last week."},
      {"Hər gün məktəbə gedir.", "He goes to school every day."},
      {"Hər gün gəlir?", "Does he come every day?"},
      {"Atam hər gün işləyir.", "My father works every day."},
      // As the subject of a nominal predicate it stays one.
      {"Keçən həftə yaxşı idi.", "Last week was good."},
  });
}

TEST_F(ShippedEverydayConstructions, MannerBeforeAVerb) {
  expectTranslations({
      {"O sakit danışır.", "He speaks calmly."},
      {"Uşaqlar sakit oynayırlar.", "The children play calmly."},
      {"O sakit danışmır.", "He does not speak calmly."},
      {"Otaq sakitdir.", "The room is calm."},
  });
}

// The receiver in the dative before a definite object goes before the whole object.
TEST_F(ShippedEverydayConstructions, TwoObjectsOfAGivingVerb) {
  expectTranslations({
      {"Mən sənə kitabı verdim.", "I gave you the book."},
      {"Müəllim ona kitabı verdi.", "The teacher gave him the book."},
      {"O mənə məktubu göstərdi.", "He showed me the letter."},
      {"Biz onlara kitabı verdik.", "We gave them the book."},
      {"Uşaqlar mənə topu verdilər.", "The children gave me the ball."},
      {"Sən mənə kitabı verdin?", "Did you give me the book?"},
      {"O mənə kitabı vermədi.", "He did not give me the book."},
      {"Mən ona bir kitab verdim.", "I gave him a book."},
  });
}

// Two verbs joined by "və" share the object before them.
TEST_F(ShippedEverydayConstructions, TwoVerbsSharingOneObject) {
  expectTranslations({
      {"Kitabı aldım və oxudum.", "I bought the book and read it."},
      {"Mən kitabı aldım və oxudum.", "I bought the book and read it."},
      {"Biz almaları aldıq və yedik.", "We bought the apples and ate them."},
      {"Kitabı alacağam və oxuyacağam.", "I will buy the book and read it."},
      {"O gəldi və getdi.", "He came and went."},
  });
}

// "həm X, həm də Y" is "X and Y" of nouns, "both X and Y" of verbs (not of negated
// ones: "both" would go with the negation); "həm də" alone is "also".
TEST_F(ShippedEverydayConstructions, BothAnd) {
  expectTranslations({
      {"Mən həm kitab, həm də dəftər aldım.", "I bought a book and a notebook."},
      {"Biz həm çay, həm də qəhvə içdik.", "We drank tea and coffee."},
      {"Həm Leyla, həm də Kamran gəldi.", "Leyla and Kamran came."},
      // "o" before the first "həm" is the pronoun, not "that" of the first member.
      {"O həm çay, həm də qəhvə içir.", "He drinks tea and coffee."},
      {"O həm ingiliscə, həm də rusca danışır.", "He speaks English and Russian."},
      {"O həm kitab, həm də qələm aldı.", "He bought a book and a pen."},
      {"O həm oxuyur, həm də işləyir.", "He both studies and works."},
      {"Mən həm oxuyuram, həm də işləyirəm.", "I both study and work."},
      {"Onlar həm oxuyurlar, həm də işləyirlər.", "They both study and work."},
      {"O həm gəldi, həm də getdi.", "He both came and went."},
      {"Sən həm oxuyursan, həm də işləyirsən?", "Do you both study and work?"},
      {"O həm oxumur, həm də işləmir.", "He does not study and does not work."},
      {"O həm də müəllimdir.", "He is a teacher, too."},
  });
}

// "təkcə X deyil, Y də" (also with "yalnız", with or without the comma) is one clause:
// "not only X, but also Y", each member with its own article; the particle after Y is
// the "also".
TEST_F(ShippedEverydayConstructions, NotOnlyButAlso) {
  expectTranslations({
      {"Mən təkcə kitabı deyil, dəftəri də aldım.", "I bought not only the book, but also the notebook."},
      {"Mən təkcə kitabı deyil dəftəri aldım.", "I bought not only the book, but also the notebook."},
      {"Mən təkcə kitabları deyil, dəftərləri də aldım.",
       "I bought not only the books, but also the notebooks."},
      {"Biz təkcə Anarı deyil, Leylanı da gördük.", "We saw not only Anar, but also Leyla."},
      {"Mən təkcə onu deyil, səni də gördüm.", "I saw not only him, but also you."},
      {"O yalnız məni deyil, səni də gördü.", "He saw not only me, but also you."},
      // Without the restrictive word "deyil," keeps its clause.
      {"Bu kitab deyil, dəftərdir.", "This is not a book, it is a notebook."},
  });
}

// The negated copula with a person or the past before a comma closes its clause and
// keeps its negation, whatever clause follows.
TEST_F(ShippedEverydayConstructions, ANegatedCopulaWithItsPersonClosesItsClause) {
  expectTranslations({
      {"Hələ hazır deyiləm, beş dəqiqə gözlə.", "I am not ready yet, wait five minutes."},
      {"Mən yorğun deyiləm, amma gedək.", "I am not tired, but let's go."},
      {"Biz hazır deyilik, gözlə.", "We are not ready, wait."},
      {"Sən hazır deyilsən, gözləyək.", "You are not ready, let's wait."},
      {"Mən hazır deyildim, amma o gəldi.", "I was not ready, but he came."},
      {"Onlar evdə deyillər, bağdadırlar.", "They are not at home, they are in the garden."},
      {"Mən hazır deyiləm.", "I am not ready."},
      // A bare "deyil," of the restrictive pair stays one clause.
      {"Təkcə mən deyil, qardaşım da gəldi.", "Not only I but also my brother came."},
  });
}

// "heç kim" or "heç nə" as the subject of a negated copula: English negates once.
TEST_F(ShippedEverydayConstructions, NobodyOrNothingBeforeANegatedCopula) {
  expectTranslations({
      {"Heç kim evdə deyil.", "Nobody is at home."},
      {"Heç kim evdə deyildi.", "Nobody was at home."},
      {"Heç kim hazır deyil.", "Nobody is ready."},
      {"Heç nə asan deyil.", "Nothing is easy."},
      {"Heç kim evdə deyil, sonra gəl.", "Nobody is at home, then come."},
      // The negated verb keeps its own rule.
      {"Heç kim gəlmədi.", "Nobody came."},
  });
}

// "-an kimi" before a comma: "as soon as", with the tense of the clause after it.
TEST_F(ShippedEverydayConstructions, AsSoonAs) {
  expectTranslations({
      {"Atam gələn kimi, biz yemək yedik.", "As soon as my father came, we ate."},
      {"O gələn kimi, biz getdik.", "As soon as he came, we went."},
      {"Dərs bitən kimi, uşaqlar evə gedəcəklər.", "As soon as the lesson ends, the children will go home."},
      {"Atam gələndə, biz yemək yedik.", "When my father came, we ate."},
  });
}

TEST_F(ShippedEverydayConstructions, AWeekdayWithItsDayWord) {
  expectTranslations({
      {"Biz şənbə günü parka getdik.", "We went to the park on Saturday."},
      {"Mən cümə günü kitabı oxudum.", "I read the book on Friday."},
      {"O bazar günü evdə qaldı.", "He stayed at home on Sunday."},
  });
}

}  // namespace
}  // namespace azen::testing
