// Clauses inside a sentence through the shipped tables: the object clause of a verb of
// knowing, saying or seeing (-dığını, -acağını) said as "that" or as an indirect
// question, the concession after a past ("gəldisə də"), the lead phrases "as far as I
// know" and "in other words", thanks for a deed, and the woman of a clause of time as
// the "she" of the clause after it.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedReportedClauses : public ShippedAzEnTest {};

// The genitive before the participle is the subject; the main clause's own subject,
// objects and hearer go before "that"; the copula takes the main verb's time.
TEST_F(ShippedReportedClauses, ObjectClauseInEveryPersonAndTime) {
  expectTranslations({
      {"Atamın xəstə olduğunu anam mənə dedi.", "My mother told me that my father was ill."},
      {"Atamın evdə olmadığını bilirdim.", "I knew that my father was not at home."},
      {"Qardaşımın maşın aldığını anam bilmir.", "My mother does not know that my brother bought a car."},
      {"Bizim gəldiyimizi bilirlər.", "They know that we came."},
      {"Sizin haqlı olduğunuzu bilirik.", "We know that you are right."},
      {"Mənim xəstə olduğumu bilirsən?", "Do you know that I am ill?"},
      {"Onun gəlmədiyini eşitdim.", "I heard that he did not come."},
      {"Anar bizim gələcəyimizi bilir.", "Anar knows that we will come."},
      {"Sənin doğru dediyini bilirdim.", "I knew that you told the truth."},
      // "bunun" is the demonstrative's genitive, not a noun in -un.
      {"Mən bunun səhv olduğunu bilirəm.", "I know that this is wrong."},
  });
}

// A question word in the object clause makes it the indirect question: the word asked
// first, the statement's order after it. Place and time keep the main clause's present.
TEST_F(ShippedReportedClauses, QuestionWordMakesAnIndirectQuestion) {
  expectTranslations({
      {"Sənin kim olduğunu bilirəm.", "I know who you are."},
      {"Onun kim olduğunu bilirəm.", "I know who he is."},
      {"Onların kim olduğunu bilmirik.", "We do not know who they are."},
      {"Kimin gəldiyini gördünmü?", "Did you see who came?"},
      {"Kimin zəng etdiyini bilmirəm.", "I do not know who called."},
      {"Tomun nə aldığını gördüm.", "I saw what Tom bought."},
      {"Onun nə dediyini başa düşmədim.", "I did not understand what he said."},
      {"Sənin harada yaşadığını bilirəm.", "I know where you live."},
      {"Onun harada olduğunu bilirsən?", "Do you know where he is?"},
      {"Onun harada olduğunu bilmirdim.", "I did not know where he was."},
      {"Filmin nə vaxt başladığını bilirsən?", "Do you know when the film starts?"},
      {"Leylanın nə vaxt gələcəyini bilirsən?", "Do you know when Leyla will come?"},
      // The pronoun object before the asking "kimin" is the object clause's.
      {"Tomdan ona kimin zəng etdiyini soruşdum.", "I asked Tom who called him."},
  });
}

// The past before "-sa da" concedes in every person; "nə qədər" with a verb of effort
// is "however hard"; "o"/"onlar" opening the sentence is the main clause's subject too.
TEST_F(ShippedReportedClauses, ConcessionAfterThePast) {
  expectTranslations({
      {"O gəldisə də, mən onu görmədim.", "Although he came, I did not see him."},
      {"Onlar gəldilərsə də, biz onları görmədik.", "Although they came, we did not see them."},
      {"Sən zəng etdinsə də, mən eşitmədim.", "Although you called, I did not hear."},
      {"Mən gəldimsə də, o getmişdi.", "Although I came, he had gone."},
      {"Onlar nə qədər çalışdılarsa da, qazana bilmədilər.", "However hard they tried, they could not win."},
      {"Onlar gəlsələr də, qazana bilmədilər.", "Although they came, they could not win."},
      {"Biz nə qədər gözlədiksə də, o gəlmədi.", "However much we waited, he did not come."},
  });
}

TEST_F(ShippedReportedClauses, LeadPhrasesGoFirstWithTheirComma) {
  expectTranslations({
      {"Mən bildiyim qədər o sabah gəlir.", "As far as I know, he is coming tomorrow."},
      {"Bildiyim qədər, Anar sabah gəlmir.", "As far as I know, Anar is not coming tomorrow."},
      {"Bizim bildiyimiz qədər onlar dünən getdilər.", "As far as we know, they went yesterday."},
      {"Başqa sözlə desək, o gəlməyəcək.", "In other words, he will not come."},
      // The lead word keeps its place before an adverb of time the combination joined.
      {"Başqa sözlə, Anar sabah gəlir.", "In other words, Anar is coming tomorrow."},
  });
}

TEST_F(ShippedReportedClauses, ThanksForADeedTakesTheIngForm) {
  expectTranslations({
      {"Sən gəldiyin üçün sağ ol.", "Thanks for coming."},
      {"Gəldiyiniz üçün sağ olun.", "Thank you for coming."},
      {"Mənə kömək etdiyin üçün sağ ol.", "Thanks for helping me."},
      {"Bizi gözlədiyiniz üçün təşəkkür edirik.", "Thank you for waiting for us."},
  });
}

// A woman named by the clause of time is "she" in the clause after it; a man stays "he"
// and a subject written stays.
TEST_F(ShippedReportedClauses, TheWomanOfAClauseOfTimeIsShe) {
  expectTranslations({
      {"Anam gələn kimi yemək hazırladı.", "As soon as my mother came, she prepared food."},
      {"Bacım evə gələn kimi yatdı.", "As soon as my sister came home, she slept."},
      {"Anam gələndə yemək hazırladı.", "When my mother came, she prepared food."},
      {"Atam gələn kimi yemək yedi.", "As soon as my father came, he ate."},
      {"Leyla gələndə biz yeyirdik.", "When Leyla came, we were eating."},
  });
}

// "ol" after an owned noun whose owner is the genitive says what someone has.
TEST_F(ShippedReportedClauses, OwnedNounBeforeOlIsHave) {
  expectTranslations({
      {"Onun maşını olduğunu bilirəm.", "I know that he has a car."},
      {"Mənim bacım olduğunu bilirsən?", "Do you know that I have a sister?"},
      {"Onun maşını olmadığını bilirdim.", "I knew that he did not have a car."},
  });
}

// A participle with its person before "zaman" or "vaxt" opens a "when" clause; the
// person is its subject where no pronoun is written.
TEST_F(ShippedReportedClauses, ParticipleBeforeZamanIsWhen) {
  expectTranslations({
      {"Biz gəldiyimiz zaman o yatırdı.", "When we came, he was sleeping."},
      {"Sən gəldiyin zaman mən yatırdım.", "When you came, I was sleeping."},
      {"Onun gəldiyi vaxt biz yeyirdik.", "When he came, we were eating."},
      {"Gəldiyim zaman heç kim yox idi.", "When I came, there was nobody."},
      {"Anam gəldiyi zaman mən oxuyurdum.", "When my mother came, I was reading."},
      {"Onlar getdikləri zaman yağış yağırdı.", "When they went, it was raining."},
  });
}

// The infinitive that opens a clause with a nominal predicate is its subject, the -ing
// form; a bare object before it is plural (a mass noun stays), an accusative one
// keeps "the". An attribute said of the bare deed (with its degree at most) is "it is
// ... to"; "It is possible to go" keeps its own rule.
TEST_F(ShippedReportedClauses, InfinitiveAsTheSubject) {
  expectTranslations({
      {"Üzmək mənim üçün asandır.", "Swimming is easy for me."},
      {"Üzmək onun üçün çətin idi.", "Swimming was difficult for him."},
      {"Üzmək asan deyil.", "It is not easy to swim."},
      {"Üzmək asandırmı?", "Is it easy to swim?"},
      {"Qaçmaq çox çətindir.", "It is very difficult to run."},
      {"Kitab oxumaq mənim hobbimdir.", "Reading books is my hobby."},
      {"Kitabı oxumaq maraqlı idi.", "Reading the book was interesting."},
      {"Çay içmək xoşdur.", "Drinking tea is pleasant."},
      {"İngilis dilini öyrənmək çətindir.", "Learning English is difficult."},
      {"Siqaret çəkmək zərərlidir.", "It is harmful to smoke."},
      {"Getmək mümkündür.", "It is possible to go."},
  });
}

// A relative clause takes the bare object before its participle, read with the verb
// as their phrase, and a time of day as its time.
TEST_F(ShippedReportedClauses, RelativeClauseWithItsObjectOrTime) {
  expectTranslations({
      {"Mahnı oxuyan qız mənim bacımdır.", "The girl who sings a song is my sister."},
      {"Mən mahnı oxuyan qızı gördüm.", "I saw the girl who sings a song."},
      {"Mahnı oxumayan qız gəldi.", "The girl who does not sing a song came."},
      {"Kitab oxuyan qız gəldi.", "The girl who reads a book came."},
      {"Axşam gələn qonaq getdi.", "The guest who came in the evening left."},
      {"Gecə işləyən adam yatır.", "The man who works at night sleeps."},
  });
}

// "heç nə" before a -madan converb is its object, "anything" after the verb.
TEST_F(ShippedReportedClauses, NothingBeforeWithoutIsAnything) {
  expectTranslations({
      {"Biz heç nə yemədən yatdıq.", "We slept without eating anything."},
      {"O heç nə demədən getdi.", "He went without saying anything."},
  });
}

// A conjunction whose English opens with "that" determines no noun after it.
TEST_F(ShippedReportedClauses, ConjunctionBeforeABareObjectLeavesItsArticle) {
  expectTranslations({
      {"Buna görə də məktub yazmadım.", "That is why I did not write a letter."},
      {"Ona görə də kitab aldım.", "That is why I bought a book."},
      {"Buna görə də uşaq ağladı.", "That is why the child cried."},
  });
}

}  // namespace
}  // namespace azen::testing
