// Subordinate clauses and verb forms of the clause over the shipped tables: the
// conditional -sa gives an "if" clause with the present in every person (with or
// without "əgər", negated too), "zəhmət olmasa" stays "please", the -anda form opens a
// "when" clause of its own in the tense of the rest of the sentence, and the past of
// the present -ırdı gives "was/were ...ing". The converbs: -araq "...ing", -madan
// "without ...ing", and before "əvvəl"/"sonra" the -madan and -dıqdan forms
// "before/after ...ing"; -(y)ıb takes the tense of the verb after it ("took ... and
// went"), and before "bitir" it is what was finished ("finished reading"). A
// conjunction that opens the sentence opens the English too.
//
// Clauses of time: -dıqdan, -(y)andan, -dığımdan ... before "sonra" and -madan before
// "əvvəl"/"qabaq" with a subject of their own (a pronoun, a possessed noun, a name, a
// noun naming a person, a bare noun before a verb without an object, the participle's
// owner in the genitive, or the person of the participle) are clauses of their own
// that "after"/"before" opens, in the tense of the rest of the sentence, wherever the
// clause stands; -dıqda opens a "when" clause as -anda does. Without a subject the form
// stays "after/before ...ing" in its clause, and a "when" clause without one has the
// subject of the rest of the sentence.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace azen::testing {
namespace {

class ShippedClauses : public ShippedAzEnTest {};

TEST_F(ShippedClauses, ConditionalOpensAnIfClauseInEveryPerson) {
  expectTranslations({
      {"Əgər o gəlsə, biz gedəcəyik.", "If he comes, we will go."},
      {"Əgər mən gəlsəm, sən gedəcəksən.", "If I come, you will go."},
      {"Əgər biz getsək, o ağlayacaq.", "If we go, he will cry."},
      {"Atam gəlsə, gedəcəyik.", "If my father comes, we will go."},
      {"Əgər atam gəlsə, biz gedəcəyik.", "If my father comes, we will go."},
      {"Əgər o gəlməsə, biz gedəcəyik.", "If he does not come, we will go."},
  });
}

TEST_F(ShippedClauses, PleaseIsNoCondition) {
  expectTranslations({
      {"Zəhmət olmasa, oturun.", "Please sit."},
      {"Zəhmət olmasa, mənə bir stəkan su verin.", "Please give me a glass of water."},
  });
}

TEST_F(ShippedClauses, AndaFormOpensAWhenClauseInTheSentencesTense) {
  expectTranslations({
      {"O gələndə biz yeyirdik.", "When he came, we were eating."},
      {"Mən gələndə atam yatırdı.", "When I came, my father was sleeping."},
      {"O gələndə biz yeyəcəyik.", "When he comes, we will eat."},
      {"O gələndə mən oxuyuram.", "When he comes, I read."},
  });
}

TEST_F(ShippedClauses, ClauseOfTimeWithItsOwnSubjectOpensWithItsConjunction) {
  expectTranslations({
      // Every person, as a pronoun or as the participle's ending; going without a goal
      // is leaving.
      {"O getdikdən sonra mən yatdım.", "After he left, I slept."},
      {"Mən getdikdən sonra o yatdı.", "After I left, he slept."},
      {"Dünən o getdikdən sonra biz yatdıq.", "After he left yesterday, we slept."},
      {"Sən gələndən sonra biz yedik.", "After you came, we ate."},
      {"Biz getdikdən sonra onlar gəldi.", "After we left, they came."},
      {"Siz gəldikdən sonra biz yatdıq.", "After you came, we slept."},
      {"Onlar gələndən sonra biz yedik.", "After they came, we ate."},
      {"Mən getdiyimdən sonra o zəng etdi.", "After I left, he called."},
      {"Onlar getdiklərindən sonra biz yatdıq.", "After they left, we slept."},
      // "-(y)indən" ends the participle of "you" and of "he": the written subject says
      // which.
      {"Sən getdiyindən sonra mən yatdım.", "After you left, I slept."},
      {"O getdiyindən sonra biz yedik.", "After he left, we ate."},
      // The participle's owner in the genitive is the subject.
      {"Onun getdiyindən sonra biz yatdıq.", "After he left, we slept."},
      {"Sənin getdiyindən sonra biz yatdıq.", "After you left, we slept."},
      {"Atamın gəldiyindən sonra biz yedik.", "After my father came, we ate."},
      {"Onların getdiklərindən sonra biz yatdıq.", "After they left, we slept."},
      // A possessed noun, a name, a person, a bare noun before a verb without an object.
      {"Qardaşım gələndən sonra biz yedik.", "After my brother came, we ate."},
      {"Anar gələndən sonra biz yedik.", "After Anar came, we ate."},
      {"Uşaqlar gələndən sonra biz yeyəcəyik.", "After the children come, we will eat."},
      {"Qatar gələndən sonra biz getdik.", "After the train came, we went."},
      {"Dərs başlamadan əvvəl müəllim gəldi.", "Before the lesson started, the teacher came."},
      {"Böyük qardaşım gələndən sonra biz yedik.", "After my older brother came, we ate."},
      // "go out" is no going away.
      {"O çıxandan sonra biz oynadıq.", "After he left, we played."},
      // -madan before "əvvəl" or "qabaq" is "before", its negation the form's own.
      {"O gəlmədən əvvəl biz getdik.", "Before he came, we went."},
      {"Qardaşım gəlmədən əvvəl biz yedik.", "Before my brother came, we ate."},
      {"O getmədən qabaq biz yedik.", "Before he left, we ate."},
      {"Biz gəldiyimizdən əvvəl o getdi.", "Before we came, he went."},
  });
}

TEST_F(ShippedClauses, ClauseOfTimeTakesTheTenseAndOrderOfTheRestOfTheSentence) {
  expectTranslations({
      {"O gələndən sonra biz yemədik.", "After he came, we did not eat."},
      {"O gələndən sonra siz yedinizmi?", "After he came, did you eat?"},
      {"O gəldikdən sonra biz nə edəcəyik?", "After he comes, what will we do?"},
      {"O gələndən sonra biz yeyəcəyik.", "After he comes, we will eat."},
      {"Atam gəldikdən sonra biz yeməyəcəyik.", "After my father comes, we will not eat."},
      {"Onlar gəlmədən əvvəl biz gedəcəyik.", "Before they come, we will go."},
      {"Sən gəlmədən əvvəl mən yatmışdım.", "Before you came, I had gone to bed."},
      // The clause after the rest of the sentence takes its tense from the verb before.
      {"Mən yatdım, o getdikdən sonra.", "I slept, after he left."},
      {"Mən yatacağam, sən getdikdən sonra.", "I will sleep, after you leave."},
  });
}

TEST_F(ShippedClauses, ClauseOfTimeKeepsItsObjectsAndPlaces) {
  expectTranslations({
      {"Sən evə getdiyindən sonra mən yatdım.", "After you went home, I slept."},
      {"Mən evə getdikdən sonra o yatdı.", "After I went home, he slept."},
      {"Biz Bakıya gəldikdən sonra onlar getdi.", "After we came to Baku, they went."},
      {"Anar kitabı oxuyandan sonra mən yatdım.", "After Anar read the book, I slept."},
      {"Sən məktubu yazandan sonra biz gedəcəyik.", "After you write the letter, we will go."},
      {"Sən məktubu yazmadan əvvəl biz gedəcəyik.", "Before you write the letter, we will go."},
      // "o" as the subject is the pronoun, before a noun in a case too, with its comma
      // or without.
      {"O evə getdikdən sonra mən yatdım.", "After he went home, I slept."},
      {"O kitabı oxuduqdan sonra mən yatdım.", "After he read the book, I slept."},
      {"O evə gələndə biz yedik.", "When he came home, we ate."},
      {"O adam gələndən sonra biz yedik.", "After that man came, we ate."},
      {"O, evə getdikdən sonra mən yatdım.", "After he went home, I slept."},
      {"O, məktəbdən qayıtdıqdan sonra biz yedik.", "After he returned from school, we ate."},
      // The ablative keeps its "from" after the conjunction.
      {"Atam işdən gələndən sonra biz yedik.", "After my father came from work, we ate."},
      {"Mən işdən gəldiyimdən sonra biz yedik.", "After I came from work, we ate."},
  });
}

TEST_F(ShippedClauses, WithoutItsOwnSubjectTheFormIsTheIngFormOfItsClause) {
  expectTranslations({
      {"Kitabı oxuyandan sonra yatdım.", "I slept after reading the book."},
      {"Kitabı oxuduqdan sonra yatdım.", "I slept after reading the book."},
      {"Yemək yedikdən sonra yatdım.", "I slept after eating."},
      {"Yatmadan əvvəl kitab oxudum.", "I read a book before sleeping."},
      {"Kitabı oxuduqdan sonra, mən yatdım.", "After reading the book, I slept."},
  });
}

TEST_F(ShippedClauses, DiqdaOpensAWhenClauseAndAWhenClauseSharesTheSubjectItLacks) {
  expectTranslations({
      {"O gəldikdə biz yedik.", "When he came, we ate."},
      {"Qardaşım gəldikdə biz yedik.", "When my brother came, we ate."},
      {"Sən gəldikdə biz yeyəcəyik.", "When you come, we will eat."},
      {"Onlar gəldikdə mən evdə idim.", "When they came, I was at home."},
      {"Mən evə gəldiyimdə o yatırdı.", "When I came home, he was sleeping."},
      {"Biz gəldiyimizdə o yatırdı.", "When we came, he was sleeping."},
      {"Atamın gəldiyində biz yedik.", "When my father came, we ate."},
      {"Evə gəldikdə yatdım.", "When I came home, I slept."},
      {"Evə gələndə biz yedik.", "When we came home, we ate."},
      {"Məktəbə gedəndə dostumu gördüm.", "When I went to school, I saw my friend."},
      {"Qatar gələndə biz getdik.", "When the train came, we went."},
      // An order's doer is "you".
      {"Evə gəldikdə zəng edin.", "When you come home, call."},
      {"Məktəbə gedəndə kitabı götür.", "When you go to school, take the book."},
      // The negated order too, which also reads as the verbal noun in -ma.
      {"Çıxanda açarları götürməyi unutma.", "When you go out, do not forget to take the keys."},
      {"Evə gələndə mənə zəng etmə.", "When you come home, do not call me."},
      {"O gəldikdən sonra zəng et.", "After he comes, call."},
  });
}

TEST_F(ShippedClauses, IbConverbTakesTheTenseOfTheNextVerb) {
  expectTranslations({
      {"Kitabı götürüb getdi.", "He took the book and left."},
      {"O durub getdi.", "He stood and left."},
      {"O gəlib getmədi.", "He came and did not go."},
      {"Atam qəzeti oxuyub bitirdi.", "My father finished reading the newspaper."},
      {"Mən kitabı oxuyub bitirdim.", "I finished reading the book."},
  });
}

TEST_F(ShippedClauses, ConjunctionOpeningTheSentenceStaysFirst) {
  expectTranslations({
      {"Amma o gəlmədi.", "But he did not come."},
      {"Lakin o gəlmədi.", "But he did not come."},
      {"Çünki o xəstədir.", "Because he is ill."},
      {"Onu gördüm, lakin danışmadım.", "I saw him, but I did not speak."},
  });
}

TEST_F(ShippedClauses, PastOfThePresentIsContinuous) {
  expectTranslations({
      {"Mən oxuyurdum.", "I was reading."},
      {"Sən yazırdın.", "You were writing."},
      {"O yatırdı.", "He was sleeping."},
      {"Biz gəlmirdik.", "We were not coming."},
      {"Onlar oynayırdılar.", "They were playing."},
      {"Uşaqlar oynamırdılar.", "The children were not playing."},
      {"Atam qəzet oxuyurdu.", "My father was reading a newspaper."},
      // A verb whose -ing form the dictionary spells itself.
      {"O qaçırdı.", "He was running."},
  });
}

TEST_F(ShippedClauses, ConverbsGiveTheIngForm) {
  expectTranslations({
      {"Gülərək danışdı.", "He spoke laughing."},
      {"Uşaq ağlayaraq gəldi.", "The child came crying."},
      {"O danışmadan getdi.", "He went without speaking."},
      {"Yatmadan əvvəl oxuyuram.", "I read before sleeping."},
      {"Dərsi bitirdikdən sonra oynadıq.", "We played after finishing the lesson."},
  });
}

// The postpositions the dictionary classes as such (not only those of the clause-split
// class) go before the noun phrase they follow: "poçt vasitəsilə" is "through the
// post", never "post through" or the postposition moved onto the object.
TEST_F(ShippedClauses, ListedPostpositionsGoBeforeTheirNoun) {
  const struct {
    const char* az;
    const char* phrase;
  } cases[] = {
      {"Biz poçt vasitəsilə məktub göndərdik.", "through the post"},
      {"Mən internet vasitəsilə oxuyuram.", "through the internet"},
      {"O, avtobus vasitəsilə işə gedir.", "through the bus"},
      {"O, yorğunluğa baxmayaraq işlədi.", "despite "},
  };
  for (const auto& c : cases) {
    const std::string en = translatedText(c.az);
    EXPECT_NE(en.find(c.phrase), std::string::npos) << c.az << " gave " << en;
  }
  EXPECT_EQ(translatedText("Biz poçt vasitəsilə məktub göndərdik."), "We sent a letter through the post.");
  // "nə üçün" is the question word, not "for" after "what".
  EXPECT_EQ(translatedText("Nə üçün gəlmədin?"), "Why did you not come?");
}

}  // namespace
}  // namespace azen::testing
