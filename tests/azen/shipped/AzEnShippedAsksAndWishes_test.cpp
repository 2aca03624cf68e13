// Everyday questions, wishes, lists and agreement through the shipped tables: the role
// a question word in the dative keeps, relatives before a question's verb, the
// possessed nouns a have-construction lists with a comma, the present of a plan, the
// equative, a coordinated subject with "I", "too" after an "if" clause, the object a
// contrast leaves unsaid and "I wish".
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedAsksAndWishes : public ShippedAzEnTest {};

// "kimə" with a verb of getting or making is who the thing is for; with a verb of
// giving, showing, writing or telling it is who it goes to; with "zəng et" the one
// called is the object.
TEST_F(ShippedAsksAndWishes, AQuestionWordInTheDativeKeepsItsRole) {
  expectTranslations({
      {"O qırmızı çantanı kimə almısan?", "Who have you bought that red bag for?"},
      {"Bu hədiyyəni kimə aldın?", "Who did you buy this present for?"},
      {"Bu çiçəkləri kimə alırsan?", "Who are you buying these flowers for?"},
      {"Tortu kimə bişirdin?", "Who did you cook the cake for?"},
      {"Bu yeməyi kimə hazırladın?", "Who did you prepare this food for?"},
      {"Bu şəkli kimə göstərdin?", "Who did you show this picture to?"},
      {"Kitabı kimə verdin?", "Who did you give the book to?"},
      {"Məktubu kimə yazdın?", "Who did you write the letter to?"},
      {"Kimə zəng etdin?", "Who did you call?"},
      // A noun in the dative keeps its own preposition.
      {"Qardaşıma velosiped aldım.", "I bought a bicycle for my brother."},
  });
}

// Possessed nouns listed with a comma before "var" or "yoxdur" are joined like the
// written "və": every owner, a name as the owner, the third person's ending.
TEST_F(ShippedAsksAndWishes, AHaveListJoinedByAComma) {
  expectTranslations({
      {"Mənim iki bacım, bir qardaşım var.", "I have two sisters and a brother."},
      {"Bizim bir itimiz, iki pişiyimiz var.", "We have a dog and two cats."},
      {"Bizim iki maşınımız, bir evimiz var.", "We have two cars and a house."},
      {"Onun bir oğlu, iki qızı var.", "He has a son and two daughters."},
      {"Onların iki oğlu, bir qızı var.", "They have two sons and a daughter."},
      {"Əlinin bir bacısı, iki qardaşı var.", "Ali has a sister and two brothers."},
      {"Onun maşını, evi var.", "He has a car and a house."},
      {"Mənim iki bacım və bir qardaşım var.", "I have two sisters and a brother."},
  });
}

// The present of a deed with a time still to come ("bu axşam", "sabah", "gələn həftə")
// is a plan, the progressive; without one a question of going asks now as well.
TEST_F(ShippedAsksAndWishes, APlanWithATimeToCome) {
  expectTranslations({
      {"Siz bu axşam hara gedirsiniz?", "Where are you going tonight?"},
      {"Bu axşam hara gedirsən?", "Where are you going tonight?"},
      {"Bu axşam kinoya gedirik.", "We are going to the cinema tonight."},
      {"Sabah Bakıya gedirəm.", "I am going to Baku tomorrow."},
      {"Gələn həftə nə edirsən?", "What are you doing next week?"},
      {"Sizin bu axşam vaxtınız var?", "Do you have time tonight?"},
      {"Biz hər gün məktəbə gedirik.", "We go to school every day."},
  });
}

// A relative clause before the object of a yes-no question keeps its "which" after its
// noun, the particle written on the verb or not; "hansı" still asks.
TEST_F(ShippedAsksAndWishes, ARelativeObjectInAYesNoQuestion) {
  expectTranslations({
      {"Sənə verdiyim kitabı oxudunmu?", "Did you read the book which I gave you?"},
      {"Sənə verdiyim kitabı oxudun?", "Did you read the book which I gave you?"},
      {"Dünən aldığın köynəyi geyindinmi?", "Did you put on the shirt which you bought yesterday?"},
      {"Mənim aldığım kitabı oxudun?", "Did you read the book which I bought?"},
      {"Qardaşımın aldığı maşını gördünmü?", "Did you see the car which my brother bought?"},
      {"Onun dediyi sözləri eşitdinmi?", "Did you hear the words which he said?"},
      {"Sənə verdiyim kitabı oxudun.", "You read the book which I gave you."},
      {"Hansı kitabı oxudun?", "Which book did you read?"},
      {"Hansı şəhərdə yaşayırsan?", "Which city do you live in?"},
  });
}

// "X kimi" before an adjective that is the predicate says "as ADJ as X": negated, in
// the past, of every person; before a verb it stays "like".
TEST_F(ShippedAsksAndWishes, AnEquativeBeforeAnAdjective) {
  expectTranslations({
      {"Bu ev bizim köhnə evimiz kimi böyük deyil.", "This house is not as big as our old house."},
      {"O, qardaşı kimi hündürdür.", "He is as tall as his brother."},
      {"Bu maşın o maşın kimi bahalı deyil.", "This car is not as expensive as that car."},
      {"Mən onun kimi hündür deyiləm.", "I am not as tall as him."},
      {"Bu kitab o kitab kimi maraqlı idi.", "This book was as interesting as that book."},
      {"O, quş kimi oxuyur.", "He reads like a bird."},
  });
}

// A subject that joins "mən" to another takes the plural's verb: "and I are", in every
// tense the copula shows; "I" alone keeps "am".
TEST_F(ShippedAsksAndWishes, ACoordinatedSubjectWithI) {
  expectTranslations({
      {"Orxan və mən gələn ay Tbilisiyə gedirik, sən də gəl.",
       "Orkhan and I are going to Tbilisi next month, you come, too."},
      {"Əli və mən dostuq.", "Ali and I are friends."},
      {"Qardaşım və mən evdəyik.", "My brother and I are at home."},
      {"Orxan və mən həkimik.", "Orkhan and I are doctors."},
      {"Sən və Leyla sabah gəlirsiniz?", "Are you and Leyla coming tomorrow?"},
      {"Mən yorğunam.", "I am tired."},
  });
}

// The additive particle on the subject of the clause after an "if" clause belongs to
// that clause: "too", negated "either"; on the "if" clause's own subject it stays there.
TEST_F(ShippedAsksAndWishes, TooInTheClauseAfterAnIf) {
  expectTranslations({
      {"Sən gəlməsən, biz də getməyəcəyik.", "If you do not come, we will not go, either."},
      {"Sən getsən, mən də gedərəm.", "If you go, I will go, too."},
      {"O gəlsə, mən də gələrəm.", "If he comes, I will come, too."},
      {"Hava yaxşı olsa, biz də parka gedərik.", "If the weather is good, we will go to the park, too."},
      {"Sən də gəlsən, mən gedərəm.", "If you come too, I will go."},
      {"Biz də getmirik.", "We are not going, either."},
  });
}

// A clause a contrast opens whose verb takes an object but has none has the object of
// the clause before: "it", "them" for a plural; an object of its own or a verb without
// one stays as it is.
TEST_F(ShippedAsksAndWishes, TheObjectAfterAContrast) {
  expectTranslations({
      {"Telefonu aldım, amma hələ istifadə etməmişəm.", "I bought the phone, but I have not used it yet."},
      {"Kitabı aldım, amma oxumadım.", "I bought the book, but I did not read it."},
      {"Kitabları aldım, amma oxumadım.", "I bought the books, but I did not read them."},
      {"Məktubu yazdı, amma göndərmədi.", "He wrote the letter, but did not send it."},
      {"Kitabı aldım, amma o, oxumadı.", "I bought the book, but he did not read it."},
      {"Paltarı yudum, amma ütüləmədim.", "I washed the dress, but I did not iron it."},
      {"Kitabı aldım, amma qələmi almadım.", "I bought the book, but I did not buy the pen."},
      {"Mən onu çağırdım, amma gəlmədi.", "I called him, but he did not come."},
      {"Mən telefondan istifadə edirəm.", "I use the phone."},
  });
}

// "kaş" with the past optative (-aydı) or the past conditional (-saydı) is "I wish":
// every person, negated, "kaş ki", a have-construction and a nominal predicate.
TEST_F(ShippedAsksAndWishes, IWishWithKash) {
  expectTranslations({
      {"Kaş sən də burada olaydın.", "I wish you were here, too."},
      {"Kaş yağış yağmasaydı.", "I wish it had not rained."},
      {"Kaş mən də gedəydim.", "I wish I had gone, too."},
      {"Kaş o bunu biləydi.", "I wish he had known this."},
      {"Kaş ki sən gələydin.", "I wish you had come."},
      {"Kaş bizim də evimiz olaydı.", "I wish we had a house."},
      {"Kaş hava yaxşı olaydı.", "I wish the weather were good."},
      {"Kaş mən kitabı oxuyaydım.", "I wish I had read the book."},
      {"Kaş onlar gəlməyəydilər.", "I wish they had not come."},
      {"Kaş pulum olsaydı.", "I wish I had money."},
  });
}

// A doubled converb after its complement (dative, accusative, "ilə", "qulaq") is the
// deed going on beside the main one, "while"; alone it stays the manner.
TEST_F(ShippedAsksAndWishes, ADoubledConverbWithItsComplement) {
  expectTranslations({
      {"Televizora baxa-baxa yemək yeyirdi.", "While he was watching the television, he was eating."},
      {"Musiqiyə qulaq asa-asa işləyirəm.", "While I listen to the music, I work."},
      {"Məktubu yaza-yaza ağlayırdı.", "While he was writing the letter, he was crying."},
      {"Telefonla danışa-danışa yeriyirdi.", "While he was speaking on the phone, he was walking."},
      {"O, gülə-gülə danışırdı.", "He was speaking laughing."},
      {"Uşaqlar qaça-qaça gəldilər.", "The children came running."},
  });
}

// A verbal noun in the accusative before the past of "de", told to someone in the
// dative, is the order reported: "told X to"; negated "not to"; other verbal nouns stay.
TEST_F(ShippedAsksAndWishes, ToldToDoWithAVerbalNoun) {
  expectTranslations({
      {"Həkim mənə gündə üç dəfə dərman içməyi dedi.", "The doctor told me to take medicine three times a day."},
      {"Anam mənə otağımı yığışdırmağı dedi.", "My mother told me to tidy up my room."},
      {"Mənə gəlməyi dedi.", "He told me to come."},
      {"O, bizə gecikməməyi dedi.", "He told us not to be late."},
      {"Müəllim uşaqlara kitabı oxumağı dedi.", "The teacher told the children to read the book."},
      {"Mən sənə qapını bağlamağı dedim.", "I told you to close the door."},
      {"Atam qardaşıma tez yatmağı dedi.", "My father told my brother to go to bed early."},
      {"Oxumağı sevirəm.", "I love reading."},
  });
}

// A question word opening a conditional clause is its "-ever" word in place of "if":
// kim whoever (the third person), nə whatever, harada and hara wherever, nə vaxt
// whenever, "nə olsa" whatever happens; a question keeps its question word.
TEST_F(ShippedAsksAndWishes, AQuestionWordBeforeAConditionalIsEver) {
  expectTranslations({
      {"Kim birinci gəlsə, qapını açsın.", "Whoever comes first, let him open the door."},
      {"Kim gəlsə, ona de.", "Whoever comes, tell him."},
      {"Nə istəsən, al.", "Whatever you want, buy."},
      {"Nə desən, edərəm.", "Whatever you say, I will do."},
      {"Harada olsan, mənə zəng et.", "Wherever you are, call me."},
      {"Hara getsən, mən də gedərəm.", "Wherever you go, I will go, too."},
      {"Nə vaxt gəlsən, evdəyəm.", "Whenever you come, I am at home."},
      {"Nə olsa, sənə kömək edərəm.", "Whatever happens, I will help you."},
      {"Nə istəyirsən?", "What do you want?"},
      {"Nə qədər çox işləsən, bir o qədər çox qazanarsan.", "The more you work, the more you win."},
      {"Sən gəlsən, mən də gələrəm.", "If you come, I will come, too."},
  });
}

}  // namespace
}  // namespace azen::testing
