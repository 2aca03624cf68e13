// Everyday constructions of letters and chat lines through the shipped tables, each in
// its variants (persons, plural, negation, question, tense, a name): a reason in
// -dığı üçün / -dığından, the plural verb after an owned plural,
// "min" as a number, a name in -a/-ə as the subject, the comparison without a
// comparison word, questions with "varmı", "vaxt" beside "heç vaxt", "qadın"/"kişi" as
// the subject, "wait for", "nə ... nə də", the negated order of the third person, the
// past of a verb of knowing, "X ilə Y" as the pair of subjects, a quoted name and the
// small hours of the night.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace azen::testing {
namespace {

class ShippedEverydayVariants2 : public ShippedAzEnTest {};

TEST_F(ShippedEverydayVariants2, AReasonWithTheParticipleOpensTheSentenceAsBecause) {
  expectTranslations({
      {"Hava soyuq olduğu üçün evdə qaldıq.", "Because the weather was cold, we stayed at home."},
      {"Mən xəstə olduğum üçün gəlmədim.", "Because I was ill, I did not come."},
      {"Biz yorğun olduğumuz üçün evdə qaldıq.", "Because we were tired, we stayed at home."},
      {"Siz gec gəldiyiniz üçün biz getdik.", "Because you came late, we went."},
      {"Məktubu oxuduğum üçün hər şeyi bilirəm.", "Because I read the letter, I know everything."},
      // The ablative of the participle, the third person first; the subject set off by
      // its comma is the reason's.
      {"Qapı açıq olduğundan otaq soyuq idi.", "Because the door was open, the room was cold."},
      {"Hava soyuq olduğundan, biz evdə qaldıq.", "Because the weather was cold, we stayed at home."},
      {"O, gec gəldiyindən dərsə gəlmədi.", "Because he came late, he did not come to lesson."},
      // A clause of the present keeps the present copula.
      {"O xəstə olduğu üçün gəlmir.", "Because he is ill, he is not coming."},
      // After a feeling the cause follows; so does a negated copula.
      {"Biz onu gördüyümüz üçün sevindik.", "We were glad because we saw him."},
      {"Onlar evdə olmadıqları üçün zəng etmədim.", "I did not call because they were not at home."},
      {"Onun evdə olmadığı üçün mən getdim.", "I went because he was not at home."},
  });
}

TEST_F(ShippedEverydayVariants2, AParticipleOfTimeOrThanksIsNoReason) {
  // "-dığından sonra", "-dığından bəri" and "sağ ol" keep their own readings.
  for (const char* source : {"Mən oxuduğumdan sonra kitabı sənə verərəm.", "Sən getdiyindən bəri darıxıram.",
                             "Sən gəldiyin üçün sağ ol."}) {
    std::string english = translatedText(source);
    for (char& ch : english) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(english.find("because"), std::string::npos) << source << " -> " << english;
  }
}

TEST_F(ShippedEverydayVariants2, TheVerbAgreesWithAnOwnedPlural) {
  expectTranslations({
      {"Mənim dostlarım Bakıda yaşayır.", "My friends live in Baku."},
      {"Mənim dostlarım Bakıda yaşamır.", "My friends do not live in Baku."},
      {"Sənin bacıların gəlir.", "Your sisters come."},
      {"Bizim qonşular gəlir.", "Our neighbors come."},
      {"Mənim ən yaxşı dostlarım Bakıda yaşayır.", "My best friends live in Baku."},
      {"Onlar mənim dostlarımdır.", "They are my friends."},
      // A singular owned noun keeps the singular.
      {"Mənim dostum Bakıda yaşayır.", "My friend lives in Baku."},
      {"Sənin bacın gəlir.", "Your sister comes."},
  });
}

TEST_F(ShippedEverydayVariants2, MinBeforeANounIsAThousand) {
  expectTranslations({
      {"Min manat verdim.", "I gave a thousand manats."},
      {"Min kitab oxudum.", "I read a thousand books."},
      {"Min nəfər gəldi.", "A thousand people came."},
      {"İki min manat verdim.", "I gave two thousand manats."},
      {"Bu ev 50 min manata satılır.", "This house is sold for 50 thousand manats."},
  });
}

TEST_F(ShippedEverydayVariants2, ANameInAVowelOpeningItsClauseIsTheSubject) {
  expectTranslations({
      {"Gülnarə gəldi.", "Gulnara came."},
      {"Fəridə gəldi.", "Fəridə came."},
      {"Musa gəlmədi.", "Musa did not come."},
      {"Musa dünən gəldi.", "Musa came yesterday."},
      {"Musa evə gəldi.", "Musa came home."},
  });
  // With a subject of its own the clause keeps the dative.
  EXPECT_EQ(translatedText("Mən Fəridə kitab verdim."), "I gave a book to Farid.");
}

TEST_F(ShippedEverydayVariants2, AnAblativeComparesWithoutAComparisonWord) {
  expectTranslations({
      {"Sən ondan yaxşı oxuyursan.", "You read better than him."},
      {"Siz bizdən yaxşı oxuyursunuz.", "You read better than us."},
      {"Onlar bizdən tez gəldilər.", "They came earlier than us."},
      {"Sən məndən gözəl yazırsan.", "You write more beautifully than me."},
      {"Bu otaq o otaqdan böyükdür.", "This room is bigger than that room."},
      // A comparison word already compares.
      {"Bu otaq ondan daha böyükdür.", "This room is bigger than him."},
  });
  // "uzaq" (far from) takes the ablative as its complement.
  EXPECT_EQ(translatedText("O, məndən uzaq yaşayır.").find("than"), std::string::npos);
  // After the clock word the ablative is the hour, no term of a comparison.
  for (const char* hour : {"Mağaza saat ondan açıqdır.", "Bank saat doqquzdan bağlıdır."})
    EXPECT_EQ(translatedText(hour).find("more"), std::string::npos) << hour;
}

TEST_F(ShippedEverydayVariants2, AQuestionWithVarmiAsksIsThereOrDoYouHave) {
  expectTranslations({
      {"Burada bank varmı?", "Is there a bank here?"},
      {"Evdə çörək varmı?", "Is there bread in the house?"},
      {"Evdə çörək var?", "Is there bread in the house?"},
      {"Sənin bacın varmı?", "Do you have a sister?"},
      {"Sizin uşağınız varmı?", "Do you have a child?"},
      // A statement keeps "there is".
      {"Burada bank var.", "There is a bank here."},
  });
}

TEST_F(ShippedEverydayVariants2, VaxtAloneIsNoNever) {
  expectTranslations({
      {"Mən heç vaxt siqaret çəkmirəm.", "I never smoke."},
      {"O heç gəlmədi.", "He never came."},
  });
  for (const char* source : {"O vaxt biz Bakıda yaşamırdıq.", "O, vaxtında gəlmədi."}) {
    const std::string english = translatedText(source);
    EXPECT_EQ(english.find("never"), std::string::npos) << source << " -> " << english;
    EXPECT_NE(english.find("not"), std::string::npos) << source << " -> " << english;
  }
}

TEST_F(ShippedEverydayVariants2, QadinAndKisiAreTheSubjectBeforeAThing) {
  expectTranslations({
      {"Qadın mağazaya getdi.", "The woman went to the shop."},
      {"Qadınlar mağazaya getdi.", "The women went to the shop."},
      {"Kişi işə getdi.", "The man went to work."},
      // Before a person they still qualify it.
      {"Qadın həkim gəldi.", "The woman doctor came."},
  });
}

TEST_F(ShippedEverydayVariants2, WaitTakesForWithAnObjectOnly) {
  expectTranslations({
      {"Biz qonaqları gözləyirik.", "We are waiting for the guests."},
      {"Biz sizi gözləyirdik.", "We were waiting for you."},
      {"O bizi gözləyəcək.", "He will wait for us."},
      {"Mən bir dostu gözləyirəm.", "I am waiting for a friend."},
      // No object: the end, a place, a span of time.
      {"Mən gözləyirəm.", "I am waiting."},
      {"Biz dayanacağın yanında gözlədik.", "We waited beside the stop."},
      {"Mən bir saat gözlədim.", "I waited an hour."},
      {"O 5-ə qədər gözlədi.", "He waited until 5."},
  });
}

TEST_F(ShippedEverydayVariants2, NeitherNorNegatesTheVerb) {
  expectTranslations({
      {"Mən nə çay içirəm, nə də qəhvə.", "I do not drink tea or coffee."},
      {"Mən nə çay, nə də qəhvə içirəm.", "I do not drink tea or coffee."},
      {"Biz nə çay, nə də qəhvə içdik.", "We did not drink tea or coffee."},
      // The pair may open the sentence.
      {"Nə çay içdim, nə də qəhvə.", "I did not drink tea or coffee."},
  });
}

TEST_F(ShippedEverydayVariants2, NeitherNorOfTwoVerbsNegatesBoth) {
  expectTranslations({
      {"O nə zəng etdi, nə də yazdı.", "He did not call or write."},
      {"Mən nə gəldim, nə də zəng etdim.", "I did not come or call."},
      {"Biz nə oxuyuruq, nə də işləyirik.", "We do not study or work."},
      {"Onlar nə yedilər, nə də içdilər.", "They did not eat or drink."},
      {"O nə gülür, nə də danışır.", "He does not laugh or speak."},
      {"Sən nə gələcəksən, nə də zəng edəcəksən?", "Will you not come or call?"},
  });
}

TEST_F(ShippedEverydayVariants2, ANegatedOrderOfTheThirdPersonLetsNot) {
  expectTranslations({
      {"O getməsin.", "Let him not go."},
      {"Onlar getməsinlər.", "Let them not go."},
      {"Qoy uşaqlar getməsinlər.", "Let the children not go."},
      // Without the negation the order stays as it was.
      {"O gəlsin.", "Let him come."},
      {"Qoy uşaqlar oynasınlar.", "Let the children play."},
  });
}

TEST_F(ShippedEverydayVariants2, AStativeVerbOfThePastContinuousIsThePast) {
  expectTranslations({
      {"Biz onu tanımırdıq.", "We did not know him."},
      {"Mən onu tanımırdım.", "I did not know him."},
      {"Mən bunu bilmirdim.", "I did not know this."},
      {"Mən bunu bilirdim.", "I knew this."},
      {"Onun müəllim olduğunu bilmirdim.", "I did not know that he was a teacher."},
  });
}

TEST_F(ShippedEverydayVariants2, XIleYBeforeAPluralVerbIsThePairOfSubjects) {
  expectTranslations({
      {"Aynur ilə Kamran gəldilər.", "Aynur and Kamran came."},
      {"Anam ilə atam bazara getdilər.", "My mother and father went to the market."},
      {"Ramin ilə Aygün dost idilər.", "Ramin and Aygun were friends."},
      {"Müəllim ilə tələbələr sinifdə idilər.", "The teacher and the students were in the class."},
      // A singular verb, or "ilə" after its clause's subject, keeps "with".
      {"Leyla ilə gəldim.", "I came with Leyla."},
      {"Onlar Leyla ilə gəldilər.", "They came with Leyla."},
      {"Mən Leyla ilə danışdım.", "I spoke with Leyla."},
  });
}

TEST_F(ShippedEverydayVariants2, AQuotedNameKeepsItsLastLetters) {
  // A quoted name is kept whole, not cut to a shorter stem before a case ("Turanç",
  // "Qızıl Alm"): before a noun of the kind it names as the user wrote it, alone
  // transliterated.
  const struct {
    const char* az;
    const char* kept;
  } cases[] = {
      {"Mən «Turançı» komandasını sevirəm.", "\"Turançı\" team"},
      {"Mən \"Qızıl Alma\" kitabını oxudum.", "\"Qızıl Alma\" book"},
      {"O, «Şərq qapısı» qəzetində işləyir.", "\"Şərq qapısı\" newspaper"},
      {"Biz «Turançı»nı sevirik.", "Turanchi"},
  };
  for (const auto& c : cases) {
    const std::string english = translatedText(c.az);
    EXPECT_NE(english.find(c.kept), std::string::npos) << c.az << " -> " << english;
  }
}

TEST_F(ShippedEverydayVariants2, TheSmallHoursOfTheNightAreAM) {
  expectTranslations({
      {"Gecə saat 2-də zəng etdi.", "He called at 2 a.m."},
      {"Gecə saat 3-də oyandım.", "I woke up at 3 a.m."},
      {"Gecə saat 11-də yatdım.", "I slept at 11 p.m."},
      {"Gecə saat 12-də gəldi.", "He came at 12 at night."},
      {"Axşam saat 7-də gəldi.", "He came at 7 p.m."},
      {"Gecə saat ikidə zəng etdi.", "He called at two at night."},
  });
}

// The order's negation stands on the verb of a verb phrase ("kömək etmə"), which takes
// the phrase's English later: the negation must come along, singular and plural, with
// an object kept by the phrase and with a clause after it.
TEST_F(ShippedEverydayVariants2, ANegatedOrderOfAVerbPhraseStaysNegated) {
  expectTranslations({
      {"Kömək etmə.", "Do not help."},
      {"Kömək etməyin.", "Do not help."},
      {"Səs salmayın.", "Do not make noise."},
      {"Mahnı oxuma.", "Do not sing a song."},
      {"Narahat olma.", "Do not worry."},
      {"Narahat olmayın, hər şey yaxşıdır.", "Do not worry, everything is good."},
      {"Onu başa düşmə.", "Do not understand him."},
      {"Kömək et.", "Help."},
      {"Kömək etmirəm.", "I do not help."},
      // An order before a comma and a conjunction keeps its negation too.
      {"Pəncərəni açmayın, çünki otaq soyuqdur.", "Do not open the window because the room is cold."},
      {"Mən getmədim, çünki xəstə idim.", "I did not go because I was ill."},
  });
  for (const char* order : {"Getmə, çünki yağış yağır.", "Ona zəng etmə, çünki o yatır.", "Kitabı oxuma, amma saxla."})
    EXPECT_EQ(translatedText(order).rfind("Do not ", 0), 0u) << order;
}

// "heç vaxt" asks "ever" in a question with an affirmative verb and says "never" with
// a negated one, question or not.
TEST_F(ShippedEverydayVariants2, HecVaxtInAQuestionIsEver) {
  expectTranslations({
      {"Sən heç vaxt Parisdə olmusan?", "Have you ever been to Paris?"},
      {"Siz heç vaxt Bakıda olmusunuz?", "Have you ever been to Baku?"},
      {"Sən heç vaxt siqaret çəkmisən?", "Have you ever smoked?"},
      {"Mən heç vaxt orada olmamışam.", "I have never been there."},
      {"O heç vaxt gəlməyəcək.", "He will never come."},
      {"O heç vaxt gəlmir.", "He never comes."},
      {"Mən artıq orada olmuşam.", "I have already been there."},
  });
}

TEST_F(ShippedEverydayVariants2, TooAfterAPronounBehindATimeWord) {
  // A time word may open the clause before the pronoun that takes "da"/"də".
  expectTranslations({
      {"Sabah mən də gəlirəm.", "I am coming tomorrow, too."},
      {"Dünən biz də getdik.", "We went yesterday, too."},
      {"Sabah o da gələcək.", "He will come tomorrow, too."},
      {"İndi mən də yorğunam.", "I am tired now, too."},
      {"Sabah mən gəlirəm.", "I am coming tomorrow."},
  });
}

}  // namespace
}  // namespace azen::testing
