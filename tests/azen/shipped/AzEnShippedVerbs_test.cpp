// Verb constructions of the shipped tables through `TranslateAzEn`: the converb in
// -(y)a before "bil" (can, could, cannot), the negative words that English says with
// the verb ("never", "nobody"), "o" before a verb as the pronoun, verb phrases of two
// words, the negated present after a bare noun and the subject of a verb that has
// none in Azerbaijani. The sentences keep to pronoun subjects and definite objects
// where they can, so English articles do not enter.
#include "AzEnBuilders.h"

#include "azen/driver/unAzEnProseduralar.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

class ShippedVerbs : public ShippedAzEnTest {};

TEST_F(ShippedVerbs, ConverbBeforeBilIsTheAbilityVerb) {
  expectTranslations({
      // A noun reading ("üz" face, "yaz" spring) loses to the verb before "bil".
      {"O, üzə bilir.", "He can swim."},
      {"Mən yaza bilərəm.", "I can write."},
      // Stems the look-up alone does not read at all: after a consonant, after a
      // vowel with the buffer "y", the altered stem of "get".
      {"O, gələ bilmir.", "He cannot come."},
      {"Biz oxuya bildik.", "We could read."},
      {"Siz gedə bilərsiniz.", "You can go."},
      {"Sən danışa bilirsən.", "You can speak."},
      {"Onlar gələ bilmədilər.", "They could not come."},
      {"Mən kitabı oxuya bilirəm.", "I can read the book."},
      // The negative aorist: "cannot" as the habitual negation of "bil".
      {"Mən üzə bilmərəm.", "I cannot swim."},
      {"Biz gedə bilmərik.", "We cannot go."},
  });
}

TEST_F(ShippedVerbs, ConverbReadAgainIsNoLongerAnUnknownWord) {
  // "gələ" is unknown to the look-up; read as the converb it is a known word, and
  // the trial stems tried on the way are not reported either.
  translatedText("O, gələ bilmir.");
  EXPECT_TRUE(UnknownWords.empty());
  translatedText("Biz oxuya bildik.");
  EXPECT_TRUE(UnknownWords.empty());
}

TEST_F(ShippedVerbs, DativeBeforeOtherVerbsStaysANoun) {
  // Only "bil" makes the -a form a verb: before "bax" (look) "üzə" is the face.
  const std::string english = translatedText("O, üzə baxır.");
  EXPECT_NE(english.find("face"), std::string::npos) << english;
  EXPECT_EQ(english.find("swim"), std::string::npos) << english;
}

TEST_F(ShippedVerbs, NegativeWordTakesTheVerbsNegation) {
  expectTranslations({
      {"Mən heç vaxt dənizi görməmişəm.", "I have never seen the sea."},
      {"O heç vaxt gəlmir.", "He never comes."},
      {"Biz heç vaxt getmədik.", "We never went."},
      {"O, heç vaxt gəlməyəcək.", "He will never come."},
      {"Heç kim gəlmədi.", "Nobody came."},
      {"Heç kim kitabı oxumur.", "Nobody reads the book."},
      {"Heç nə dəyişmədi.", "Nothing changed."},
      {"O heç nə demədi.", "He said nothing."},
      // Not the subject: the verb keeps its negation and the word is "anybody".
      {"Mən heç kimi görmədim.", "I did not see anybody."},
      {"O heç kimi görmədi.", "He did not see anybody."},
      // The verb of "I" has its subject: "heç nə" is the object and the verb keeps
      // its negation.
      {"Mən heç nə görmədim.", "I did not see anything."},
      // Two negative words: the first negates, the second takes its "any" form.
      {"Heç kim heç nə demədi.", "Nobody said anything."},
      // "heç biri", and the whole it is one of in the ablative before it.
      {"Heç biri gəlmədi.", "None came."},
      {"Onlardan heç biri gəlmədi.", "None of them came."},
      {"Bizdən heç biri bilmir.", "None of us knows."},
      {"Uşaqlardan heç biri ağlamadı.", "None of the children cried."},
      {"Mən onlardan heç birini görmədim.", "I did not see any of them."},
  });
}

TEST_F(ShippedVerbs, FarDemonstrativeBeforeAVerbIsThePronoun) {
  expectTranslations({
      {"O gəlir.", "He comes."},
      {"O gəldi.", "He came."},
      {"O tez gəlir.", "He comes quickly."},
  });
}

TEST_F(ShippedVerbs, VerbPhraseIsOneVerb) {
  expectTranslations({
      // The first word goes into the verb, which keeps its tense, person and negation.
      {"O, kömək etdi.", "He helped."},
      {"Onlar kömək etmədilər.", "They did not help."},
      {"Mən sualı başa düşdüm.", "I understood the question."},
      // The phrase before "bil".
      {"Biz kömək edə bilərik.", "We can help."},
      // A phrase that keeps its object: the verb's English only, the object keeps its
      // case ("the song") and the irregular past of the phrase's verb.
      {"Qız mahnını oxudu.", "The girl sang the song."},
      {"Onlar mahnını oxumadılar.", "They did not sing the song."},
      // "oxu" without the object is still "read".
      {"O, kitabı oxudu.", "He read the book."},
  });
}

TEST_F(ShippedVerbs, VerbWithAHomonymStaysAVerbAtTheEndOfTheClause) {
  // "yaz" is write and, as a noun, spring: the verb suffixes chose the verb, and the
  // last word of a clause has no next word to choose by.
  expectTranslations({
      {"Mən məktubu yazdım.", "I wrote the letter."},
      {"Sən yazmırsan.", "You do not write."},
      {"O, məktubu yazacaq.", "He will write the letter."},
  });
}

TEST_F(ShippedVerbs, NegatedPresentTakesTheNounBeforeItAsSubject) {
  expectTranslations({
      {"Qız gəlmir.", "The girl does not come."},
      {"Qız başa düşmür.", "The girl does not understand."},
      {"Müəllimimiz yavaş danışmır.", "Our teacher does not speak slowly."},
  });
}

TEST_F(ShippedVerbs, VerbWithoutSubjectTakesThePronounOfItsPerson) {
  expectTranslations({
      {"Oxuyur.", "He reads."},
      {"Gəldi.", "He came."},
      {"Gəlmədi.", "He did not come."},
      {"Oxuyacaq.", "He will read."},
      {"Oxuyurlar.", "They read."},
      {"Gəldilər.", "They came."},
      {"Kitabı oxudu.", "He read the book."},
      {"Mən bilirəm ki, gəldi.", "I know that he came."},
      // After "və" the verb shares the subject before it.
      {"O, kitabı oxudu və getdi.", "He read the book and left."},
      // A subject of its own keeps the pronoun out: a pronoun, a possessed noun.
      {"Biz gəldik.", "We came."},
      {"Qız gəldi.", "The girl came."},
  });
}

// The weather has no doer: a verb of weather, or "ol" after an adjective of weather,
// takes "it"; another adjective before "ol" keeps "he".
TEST_F(ShippedVerbs, TheWeatherTakesIt) {
  expectTranslations({
      {"Bakıda qar yağır.", "It is snowing in Baku."},
      {"Qar yağdı.", "It snowed."},
      {"Sabah isti olmayacaq.", "It will not be hot tomorrow."},
      {"Dünən çox isti oldu.", "It was very hot yesterday."},
      {"Axşam soyuq olacaq.", "It will be cold in the evening."},
      {"Burada qaranlıq olur.", "It is dark here."},
      {"Sabah xoşbəxt olacaq.", "He will be happy tomorrow."},
      {"Kitab maraqlı olacaq.", "The book will be interesting."},
  });
}

// A postposition is an English preposition before its noun phrase; "ilə" gives way to
// a verb that takes the person as its object, with or without a possessive.
TEST_F(ShippedVerbs, PostpositionsComeBeforeTheirNounPhrase) {
  expectTranslations({
      {"O, kitab haqqında danışdı.", "He talked about the book."},
      {"Mən bu kitab haqqında eşitdim.", "I heard about this book."},
      {"Mən onun üçün gəldim.", "I came for him."},
      {"O, mənim kimi danışır.", "He speaks like me."},
      {"Biz Anar ilə parka getdik.", "We went to the park with Anar."},
      {"O, Səbinə ilə evləndi.", "He married Sabina."},
      {"Mən onunla görüşdüm.", "I met him."},
      {"Mən köhnə dostum ilə görüşdüm.", "I met my old friend."},
      {"Mən dostum ilə danışdım.", "I spoke with my friend."},
      // A question word keeps its place.
      {"Nə üçün gəlmədin?", "Why did you not come?"},
  });
}

// "çox" before a verb is "a lot", "very much" after a verb of liking, "bir az" "a
// little" (of a bare noun before it); a verb of a state keeps "very"; the degree stays
// before the time adverbs the clause puts last; an infinitive object is found across it.
TEST_F(ShippedVerbs, DegreeWordsBeforeAVerb) {
  expectTranslations({
      {"O çox işləyir.", "He works hard."},
      {"Dünən o çox işlədi.", "He worked hard yesterday."},
      {"Biz dünən çox güldük.", "We laughed a lot yesterday."},
      {"Dünən çox yağış yağdı.", "It rained a lot yesterday."},
      {"Mən səni çox sevirəm.", "I love you very much."},
      {"Mən üzməyi çox xoşlayıram.", "I like swimming very much."},
      {"O bir az yatdı.", "He slept a little."},
      {"O, rusca bir az bilir.", "He knows a little Russian."},
      {"Sən çox danışırsan?", "Do you speak a lot?"},
  });
}

// "talk about" where "danış" has a topic; "speak" for a language.
TEST_F(ShippedVerbs, TalkAboutATopic) {
  expectTranslations({
      {"Biz bu barədə danışdıq.", "We talked about this."},
      {"Onlar film haqqında danışırlar.", "They talk about the film."},
      {"O, fransızca danışır.", "He speaks French."},
  });
}

// "lazımdır" after a dative pronoun is "need"; with "nə" the question "what ... need".
TEST_F(ShippedVerbs, NeedWithADativePronoun) {
  expectTranslations({
      {"Mənə su lazımdır.", "I need water."},
      {"Sizə nə lazımdır?", "What do you need?"},
      {"Ona nə lazımdır?", "What does he need?"},
  });
}

// "neçə" with a counted noun is "how many" and the plural, first in the question;
// "saat neçədə" is "what time".
TEST_F(ShippedVerbs, HowManyAndWhatTimeQuestions) {
  expectTranslations({
      {"Sən neçə kitab oxudun?", "How many books did you read?"},
      {"O, neçə il işlədi?", "How many years did he work?"},
      {"Neçə uşaq gəldi?", "How many children came?"},
      {"Qatar saat neçədə gəlir?", "What time does the train come?"},
      {"Saat neçədə gəlirsən?", "What time do you come?"},
      {"Saat neçədir?", "What time is it?"},
  });
}

// "da"/"də" after the pronoun that opens the clause is "too" ("either" after a
// negation).
TEST_F(ShippedVerbs, TooAfterAPronounSubject) {
  expectTranslations({
      {"Biz də gəldik.", "We came, too."},
      {"O da həkimdir.", "He is a doctor, too."},
      {"O da gəlmədi.", "He did not come, either."},
  });
}

// A word of opinion leads its clause, with a verb as with the copula.
TEST_F(ShippedVerbs, AnOpinionLeadsItsClause) {
  expectTranslations({
      {"Məncə, o gəlməyəcək.", "I think he will not come."},
      {"Fikrimcə, bu kitab maraqlıdır.", "I think this book is interesting."},
      {"Amma o gəlmədi.", "But he did not come."},
  });
}

TEST_F(ShippedVerbs, DativePronounStandsBeforeTheObject) {
  // The receiver a pronoun names goes between the verb and its object, as English
  // says it without "to"; the clause templates move it there, whichever side of the
  // object it stood on.
  expectTranslations({
      {"Mən ona kitab verdim.", "I gave him a book."},
      {"Mən ona pul verdim.", "I gave him money."},
      {"Mən ona kitablar verdim.", "I gave him books."},
      {"Mən bu kitabı ona verdim.", "I gave him this book."},
      {"Müəllim kitabı ona verdi.", "The teacher gave him the book."},
      {"Qız ona çiçək verdi.", "The girl gave him a flower."},
      {"Biz onlara hədiyyə göndərdik.", "We sent them a present."},
      {"Onlar mənə kitab verdilər.", "They gave me a book."},
      {"Mən sənə bir sual verəcəyəm.", "I will ask you a question."},
      {"Mən ona məktub yazmadım.", "I did not write him a letter."},
      {"Mən ona evdə kitab verdim.", "I gave him a book at home."},
      {"Sən ona kitab verdin?", "Did you give him a book?"},
      // A noun in the dative keeps "to" and its place after the object.
      {"Müəllim uşaqlara sual verdi.", "The teacher asked a question to the children."},
  });
}

// A bare noun right before a verb of the third person that takes an object is its
// object, and the verb's ending is the subject ("The book bought." was the noun read as
// the subject). A person, an animal, a verb said as often without an object, a passive
// and an order keep their reading.
TEST_F(ShippedVerbs, ABareNounBeforeAVerbThatTakesAnObjectIsItsObject) {
  expectTranslations({
      {"Kitab aldı.", "He bought a book."},
      {"Dünən məktub yazdı.", "He wrote a letter yesterday."},
      {"Çörək yedi.", "He ate bread."},
      {"Kitab oxuyacaq.", "He will read a book."},
      {"Uşaq yazdı.", "The child wrote."},
      {"Pişik yedi.", "The cat ate."},
      {"Dərs başladı.", "The lesson started."},
      {"Məktub yazıldı.", "The letter was written."},
      {"Kitab oxu.", "Read a book."},
  });
}

// The same holds for the first of two verbs joined by "və" when the second ends the
// clause with no doer of its own, and after a lone "o", which is then the doer and not
// "that": "The book bought and went." and "That letter writes." were the faults.
TEST_F(ShippedVerbs, ABareObjectBeforeJoinedVerbsOrAfterALoneO) {
  expectTranslations({
      {"Çörək aldı və getdi.", "He bought bread and left."},
      {"Məktub yazdı və evə qayıtdı.", "He wrote a letter and returned home."},
      {"O çay içdi.", "He drank tea."},
      {"O kitab oxuyur.", "He reads a book."},
      {"O məktub yazdı və getdi.", "He wrote a letter and left."},
      {"O qadın gəldi.", "That woman came."},
      {"O pişik süd içir.", "That cat drinks milk."},
      {"O kitab maraqlıdır.", "That book is interesting."},
      {"Uşaq yazdı və getdi.", "The child wrote and left."},
  });
}

}  // namespace
}  // namespace azen::testing
