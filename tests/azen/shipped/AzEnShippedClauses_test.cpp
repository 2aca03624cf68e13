// Subordinate clauses and verb forms of the clause over the shipped tables: the
// conditional -sa gives an "if" clause with the present in every person (with or
// without "əgər", negated too), "zəhmət olmasa" stays "please", the -anda form opens a
// "when" clause of its own in the tense of the rest of the sentence, and the past of
// the present -ırdı gives "was/were ...ing". The converbs: -araq "...ing", -madan
// "without ...ing", and before "əvvəl"/"sonra" the -madan and -dıqdan forms
// "before/after ...ing"; -(y)ıb takes the tense of the verb after it ("took ... and
// went"), and before "bitir" it is what was finished ("finished reading"). A
// conjunction that opens the sentence opens the English too.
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

TEST_F(ShippedClauses, IbConverbTakesTheTenseOfTheNextVerb) {
  expectTranslations({
      {"Kitabı götürüb getdi.", "He took the book and went."},
      {"O durub getdi.", "He stood and went."},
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
