// Constructions of the clause analysis and the combination stage in their everyday
// variants (persons, plural, negation, question, the past, a name, a possessor), through
// the shipped tables: plural agreement, a plural owned noun as the predicate, the
// locative attribute -dakı, the comparative after a pronoun in the ablative, "like"
// after a possessed noun, "between X and Y", "according to", "except", one of a plural
// and time spans.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedVariantConstructions : public ShippedAzEnTest {};

TEST_F(ShippedVariantConstructions, APluralSubjectTakesThePluralVerbAndCopula) {
  expectTranslations({
      {"Onlar tələbələrdir.", "They are students."},
      {"Bunlar kitablardır.", "These are books."},
      {"Onlar müəllimlərdir.", "They are teachers."},
      {"Onlar yaxşı tələbələrdir.", "They are good students."},
      {"Onlar tələbələr deyil.", "They are not students."},
      {"Onlar tələbələrdir?", "Are they students?"},
      {"Bunlar nədir?", "What are these?"},
      {"Onlar hər gün kitab oxuyur.", "They read a book every day."},
      {"Onlar kitab oxumur.", "They do not read a book."},
      {"Onlar kitabı oxuyub.", "They have read the book."},
      // The age predicate after the plural "Siz" and a plural noun.
      {"Siz iyirmi yaşındasınız.", "You are twenty years old."},
      {"Uşaqlar beş yaşındadır.", "The children are five years old."},
      {"Biz iyirmi yaşındayıq.", "We are twenty years old."},
      // A singular subject keeps the singular.
      {"Sən iyirmi yaşındasan.", "You are twenty years old."},
      {"Bu kitabdır.", "This is a book."},
      {"O mənim dostumdur.", "He is my friend."},
  });
}

TEST_F(ShippedVariantConstructions, APluralOwnedNounIsThePredicate) {
  expectTranslations({
      {"Bunlar mənim kitablarımdır.", "These are my books."},
      {"Onlar mənim dostlarımdır.", "They are my friends."},
      {"Onlar mənim dostlarım idi.", "They were my friends."},
      {"Bunlar sizin kitablarınızdır.", "These are your books."},
      {"Onlar bizim dostlarımızdır.", "They are our friends."},
      {"Onlar onun dostlarıdır.", "They are his friends."},
      {"Bunlar mənim kitablarım deyil.", "These are not my books."},
      {"Onlar sənin dostlarındır?", "Are they your friends?"},
      {"Onlar Leylanın dostlarıdır.", "They are Leyla's friends."},
      {"Onlar dostlarımız idi.", "They were our friends."},
  });
}

TEST_F(ShippedVariantConstructions, ALocativeAttributeFollowsItsNoun) {
  expectTranslations({
      {"Otaqdakı adam kimdir?", "Who is the man in the room?"},
      {"Evdəki uşaqlar yatır.", "The children in the house sleep."},
      {"Bakıdakı dostum gəldi.", "My friend in Baku came."},
  });
}

TEST_F(ShippedVariantConstructions, TheComparativeOfAPronounInEveryPerson) {
  expectTranslations({
      {"Sən məndən gəncsən.", "You are younger than me."},
      {"Mən səndən uzunam.", "I am longer than you."},
      {"O məndən gənc idi.", "He was younger than me."},
      {"Biz onlardan güclüyük.", "We are more powerful than them."},
      {"Siz bizdən böyüksünüz.", "You are bigger than us."},
      {"Mən ondan gənc idim.", "I was younger than him."},
      {"Onlar bizdən güclüdürlər.", "They are more powerful than us."},
      {"Sən məndən daha gəncsən.", "You are younger than me."},
      {"Bu ev o evdən böyük idi.", "This house was bigger than that house."},
  });
}

TEST_F(ShippedVariantConstructions, LinkWordsAndPostpositionsAfterTheirNoun) {
  expectTranslations({
      {"Mən səni qardaşım kimi sevirəm.", "I love you like my brother."},
      {"O, atası kimi danışır.", "He speaks like his father."},
      {"Biz onu bacımız kimi sevirik.", "We love him like our sister."},
      {"Leylanın sözlərinə görə, o gəlmədi.", "According to Leyla, he did not come."},
      {"Onun sözlərinə görə, sabah yağış yağacaq.", "According to him, it will rain tomorrow."},
      {"Müəllimin sözlərinə görə, imtahan çətin idi.", "According to the teacher, the exam was difficult."},
      {"Onların sözlərinə görə, biz gec gəldik.", "According to them, we came late."},
      {"Mənim fikrimə görə, bu kitab yaxşıdır.", "In my opinion, this book is good."},
      {"Həkimin fikrinə görə, mən sağlamam.", "In the doctor's opinion, I am healthy."},
      {"Məndən savayı hamı gəldi.", "Everyone came except me."},
      {"Səndən savayı heç kim gəlmədi.", "Nobody came except you."},
      {"Leyladan savayı hamı burada idi.", "Everyone was here except Leyla."},
  });
}

TEST_F(ShippedVariantConstructions, BetweenTwoNounsIsOnePhrase) {
  expectTranslations({
      {"Bakı ilə Gəncə arasında yol uzundur.", "The road between Baku and Ganja is long."},
      {"Bakı ilə Gəncə arasında yol uzun idi.", "The road between Baku and Ganja was long."},
      {"Mən Bakı ilə Gəncə arasında yaşayıram.", "I live between Baku and Ganja."},
      {"Ev ilə məktəb arasında park var.", "There is a park between the house and the school."},
      {"O, Leyla və Orxan arasında oturdu.", "He sat between Leyla and Orkhan."},
  });
}

TEST_F(ShippedVariantConstructions, OneOfAPluralBeforeIt) {
  expectTranslations({
      {"Uşaqlardan biri gəldi.", "One of the children came."},
      {"Uşaqlardan ikisi gəldi.", "Two of the children came."},
      {"Onlardan biri mənim dostumdur.", "One of them is my friend."},
      {"Kitablardan birini oxudum.", "I read one of the books."},
      {"Tələbələrdən biri gəlmədi.", "One of the students did not come."},
      {"Mən onlardan birini gördüm.", "I saw one of them."},
      {"Dostlarımdan biri həkimdir.", "One of my friends is a doctor."},
      {"Uşaqlardan biri gəldimi?", "Did one of the children come?"},
      // Without the plural before it "biri" is "one".
      {"Biri gəldi.", "One came."},
  });
}

// The far demonstrative with its comma is the pronoun; without it before a noun and an
// adjective predicate the determiner (the lexical step "mark comma" has no word to read).
TEST_F(ShippedVariantConstructions, OWithAndWithoutItsComma) {
  expectTranslations({
      {"O, kitab oxuyur.", "He reads a book."},
      {"O, evdə idi.", "He was at home."},
      {"O kitab yaxşıdır.", "That book is good."},
      {"O ev böyükdür.", "That house is big."},
  });
}

TEST_F(ShippedVariantConstructions, AParticipleWithItsPersonIsAClauseOfItsOwn) {
  expectTranslations({
      {"Dediyim kimi, o gəlmədi.", "As I said, he did not come."},
      {"Bildiyin kimi, mən həkiməm.", "As you know, I am a doctor."},
      {"Bildikləri kimi, biz gedəcəyik.", "As they know, we will go."},
      // Going with no goal in a clause of time is leaving; a plural pronoun is its subject.
      {"Sən getdiyindən sonra mən yatdım.", "After you left, I slept."},
      {"Biz getdiyimizdən sonra onlar gəldi.", "After we left, they came."},
      {"Siz getdiyinizdən sonra biz yatacağıq.", "After you leave, we will sleep."},
      {"Biz gəldiyimizdən əvvəl o getdi.", "Before we came, he went."},
      {"Sən gəldiyindən əvvəl mən yemək yedim.", "Before you came, I ate."},
      {"Atam gələn kimi, biz yemək yedik.", "As soon as my father came, we ate."},
      {"Sən gələn kimi, biz gedəcəyik.", "As soon as you come, we will go."},
      {"Leyla gələn kimi, mən yatdım.", "As soon as Leyla came, I slept."},
      {"Uşaq yatan kimi, biz çay içdik.", "As soon as the child slept, we drank tea."},
      // Without a person the converb stays the -ing form.
      {"Yatmadan əvvəl kitab oxuyuram.", "I read a book before sleeping."},
  });
}

TEST_F(ShippedVariantConstructions, ANestedClauseSaysWhatSomeoneIs) {
  expectTranslations({
      {"Mən onun həkim olduğunu bilirəm.", "I know that he is a doctor."},
      {"Mən sənin xəstə olduğunu bilirdim.", "I knew that you were ill."},
      {"O mənim tələbə olduğumu bilir.", "He knows that I am a student."},
      {"Mən bunun səhv olduğunu bilirəm.", "I know that this is wrong."},
      {"Onun gəldiyini bilirəm.", "I know that he came."},
  });
}

TEST_F(ShippedVariantConstructions, APossessedSubjectOfARelativeClauseIsWhose) {
  expectTranslations({
      {"Qapısı bağlanan otaq boşdur.", "The room whose door is closed is empty."},
      {"Atası həkim olan uşaq gəldi.", "The child whose father is a doctor came."},
      {"Anası müəllim olan qız gəldi.", "The girl whose mother is a teacher came."},
      // Without a possessed noun before it the relative clause is "who", "which".
      {"Gələn adam mənim dostumdur.", "The man who came is my friend."},
      {"Kitabı oxuyan uşaq yatdı.", "The child who reads the book slept."},
  });
}

TEST_F(ShippedVariantConstructions, ATimeSpanSaysAgoOrLater) {
  expectTranslations({
      {"İki il əvvəl Bakıya gəldik.", "We came to Baku two years ago."},
      {"Bir saat sonra gəl.", "Come an hour later."},
      {"Üç gün əvvəl o gəldi.", "He came three days ago."},
      {"Bir il əvvəl sən harada idin?", "Where were you a year ago?"},
      {"Dərsdən əvvəl gəl.", "Come before the lesson."},
      {"Dərsdən sonra biz oynadıq.", "We played after the lesson."},
  });
}

}  // namespace
}  // namespace azen::testing
