// Clause shapes through the shipped tables, each in its variants (persons, plural,
// negation, tense, other verbs, a name): an indirect question after a verb of knowing and
// its comma when the pronoun "o" carries its own comma and the question word is "kim" or
// "nə" in a case; an attribute before the aorist of "ol" (what holds as a rule) with the
// air and a season; an order reported after "said" or "tell"; a reason clause before
// the subject it is about; a name before its own company with "ilə"; "söz kəs" of a bare
// "söz"; the receiver of a verb before "bil".
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedReportedOrdersAndWeather : public ShippedAzEnTest {};

TEST_F(ShippedReportedOrdersAndWeather, AnIndirectQuestionKeepsThePronounsCommaAndACaseOfItsWord) {
  expectTranslations({
      {"Bilmirəm, o, bu məktubu kimə göndərib.", "I do not know who he sent this letter to."},
      {"Bilmirəm, o, niyə gəlmədi.", "I do not know why he did not come."},
      {"Bilmirəm, o, harada yaşayır.", "I do not know where he lives."},
      // The perfect of a deed asked about is told as the past.
      {"Bilmirəm, o, nə alıb.", "I do not know what he bought."},
      {"Bilmirəm, o, hara gedib.", "I do not know where he went."},
      {"Bilmirəm, sən bu kitabı harada oxumusan.", "I do not know where you read this book."},
      // After the past of asking it goes back to "had".
      {"Soruşdu ki, mən nə yazmışam.", "He asked what I had written."},
      {"Bilmirəm, onlar niyə gecikdilər.", "I do not know why they were late."},
      {"Bilmirəm, o kimə zəng etdi.", "I do not know who he called."},
      {"Bilmirəm, o, kimdən pul aldı.", "I do not know who he bought money from."},
      {"Bilmirəm, sən nəyi sevirsən.", "I do not know what you love."},
      // After the past of knowing "will" moves back.
      {"Bilmirdim, o, nə vaxt gələcək.", "I did not know when he would come."},
      // A name after the comma is no pronoun set off: the clause stays as it was.
      {"Bilmirəm, Orxan niyə gəlmədi.", "I do not know why Orkhan did not come."},
      // A clause joined by its conjunction asks nothing.
      {"Soruşdum, amma o heç nə demədi.", "I asked, but he said nothing."},
  });
}

TEST_F(ShippedReportedOrdersAndWeather, WhatIsAskedOpensItsStatementAndWhatToDoIsTheInfinitive) {
  // "nə" before the subject and verb of the clause asked about, a place asked as the
  // predicate, and what to do asked with the first person's order.
  expectTranslations({
      {"Bilmirəm, o nə edir.", "I do not know what he does."},
      {"Bilmirəm, o nə istəyir.", "I do not know what he wants."},
      {"Bilirəm, sən nə düşünürsən.", "I know what you think."},
      {"Bilmirəm, ona nə olub.", "I do not know what has happened to him."},
      {"Bilmirəm, o haradadır.", "I do not know where he is."},
      {"Bilmirəm, nə deyim.", "I do not know what to say."},
      {"Bilmirəm, nə edək.", "I do not know what to do."},
      {"Bilmirəm ki, hara gedək.", "I do not know where to go."},
      {"Bilmirəm, kimə zəng edim.", "I do not know who to call."},
      {"Bilirsən, nə oldu?", "Do you know what happened?"},
  });
}

TEST_F(ShippedReportedOrdersAndWeather, AnAttributeBeforeTheAoristOfOlIsWhatHoldsAsARule) {
  expectTranslations({
      {"Qışda Şamaxıda hava çox soyuq olur.", "In winter it is very cold in Shamakhi."},
      {"Yayda Bakıda hava isti olur.", "In summer it is hot in Baku."},
      {"Payızda Qubada hava sərin olur.", "In autumn it is cool in Guba."},
      {"Yayda Bakıda çox isti olur.", "In summer it is very hot in Baku."},
      {"Qışda burada hava soyuq olmur.", "In winter it is not cold here."},
      {"Bakıda hava isti olur.", "It is hot in Baku."},
      // The air with an attribute that is no word of weather stays "the weather".
      {"Yazda Gəncədə hava gözəl olur.", "In spring the weather is beautiful in Ganja."},
      // Another subject keeps its place and its season after the attribute.
      {"Yayda dəniz isti olur.", "The sea is hot in the summer."},
      // The copula itself is unchanged.
      {"Bakıda hava istidir.", "The weather is hot in Baku."},
      // A time of its own or a frequency keeps the verb's reading.
      {"Səhərlər hava sərin olur.", "The weather is cool in the mornings."},
      {"Uşaqlar heç vaxt səhər ac olmur.", "The children are never hungry in the morning."},
  });
}

TEST_F(ShippedReportedOrdersAndWeather, AnOrderReportedAfterSaidIsTheInfinitiveAfterTold) {
  expectTranslations({
      {"Anam dedi ki, evə gəl.", "My mother told me to come home."},
      {"Anam dedi ki, evə gəlmə.", "My mother told me not to come home."},
      {"Müəllim dedi ki, kitabı oxuyun.", "The teacher told us to read the book."},
      {"Mən dedim ki, gəlmə.", "I told you not to come."},
      {"Atam dedi ki, gəlsin.", "My father told him to come."},
      {"Bacıma dedim ki, qapını bağlasın.", "I told my sister to close the door."},
      {"Dostuma dedim ki, gəlsin.", "I told my friend to come."},
      {"Orxana de ki, gəlsin.", "Tell Orkhan to come."},
      {"Ona de ki, gəlməsin.", "Tell him not to come."},
      {"Leylaya de ki, mənə zəng etsin.", "Tell Leyla to call me."},
      // A verb phrase with "ol" keeps its order form whole ("narahat ol" worry).
      {"Ona dedim ki, narahat olmasın.", "I told him not to worry."},
      {"Anama dedim ki, narahat olmasın.", "I told my mother not to worry."},
      {"Anama dedim ki, gəlsin.", "I told my mother to come."},
      // A statement reported keeps "that" and moves its tense back; a verb alone has the
      // teller's person.
      {"O dedi ki, sabah gələcək.", "He said that he would come tomorrow."},
      {"Onlar dedilər ki, gəlməyəcəklər.", "They said that they would not come."},
      {"Uşaqlar dedilər ki, gəlməyəcəklər.", "The children said that they would not come."},
      {"Onlar yazdılar ki, gəlməyəcəklər.", "They wrote that they would not come."},
      {"Mən dedim ki, gəlməyəcəyəm.", "I said that I would not come."},
      {"Anam dedi ki, yemək hazırdır.", "My mother said that the food is ready."},
  });
}

TEST_F(ShippedReportedOrdersAndWeather, AReasonBeforeItsSubjectTakesThatSubjectsPronoun) {
  expectTranslations({
      {"Xəstə olduğu üçün Nigar işə getmədi.", "Because she was ill, Nigar did not go to work."},
      {"Xəstə olduğu üçün Orxan işə getmədi.", "Because he was ill, Orkhan did not go to work."},
      {"Yorğun olduğu üçün Leyla evdə qaldı.", "Because she was tired, Leyla stayed at home."},
      {"Çox çalışdığı üçün Nigar imtahandan keçdi.", "Because she worked hard, Nigar passed the exam."},
      {"Xəstə olduğu üçün anam işə getmədi.", "Because she was ill, my mother did not go to work."},
      {"Xəstə olduğu üçün atam işə getmədi.", "Because he was ill, my father did not go to work."},
      {"Xəstə olduğu üçün uşaqlar məktəbə getmədi.", "Because they were ill, the children did not go to school."},
      // The weather keeps "it", a person of the reason's own stays.
      {"Soyuq olduğu üçün Orxan evdə qaldı.", "Because it was cold, Orkhan stayed at home."},
      {"Xəstə olduğum üçün işə getmədim.", "Because I was ill, I did not go to work."},
      {"O, xəstə olduğu üçün gəlmədi.", "Because he was ill, he did not come."},
  });
}

TEST_F(ShippedReportedOrdersAndWeather, ANameBeforeItsOwnCompanyIsTheSubject) {
  expectTranslations({
      {"Nigar anası ilə gəldi.", "Nigar came with her mother."},
      {"Orxan atası ilə gəldi.", "Orkhan came with his father."},
      {"Leyla bacısı ilə bazara getdi.", "Leyla went to the market with her sister."},
      {"Nigar anası ilə danışdı.", "Nigar spoke with her mother."},
      {"Nigar anası ilə gəlmədi.", "Nigar did not come with her mother."},
      {"Nigar anası ilə gələcək?", "Will Nigar come with her mother?"},
      // "öz" of the user's own stays "own".
      {"Nigar öz anası ilə gəldi.", "Nigar came with her own mother."},
  });
}

TEST_F(ShippedReportedOrdersAndWeather, SozKesWithABareSozIsGettingEngaged) {
  expectTranslations({
      {"Onlar keçən il söz kəsdilər.", "They got engaged last year."},
      {"Onlar söz kəsiblər.", "They have got engaged."},
      {"Onlar hələ söz kəsməyiblər.", "They have not got engaged yet."},
      {"Biz gələn ay söz kəsəcəyik.", "We will get engaged next month."},
      {"Söz kəsdiyimiz gün yağış yağırdı.", "It was raining the day when we got engaged."},
      {"Leyla ilə Orxan söz kəsdi.", "Leyla and Orkhan got engaged."},
      // An owner's word cut short is interrupting.
      {"Mənim sözümü kəsmə.", "Do not interrupt."},
  });
}

TEST_F(ShippedReportedOrdersAndWeather, TheReceiverOfAVerbBeforeBilStandsBeforeTheThing) {
  expectTranslations({
      {"Sizə bir sual verə bilərəmmi?", "Can I ask you a question?"},
      {"Sizə bir sual verə bilərəm.", "I can ask you a question."},
      {"Ona kitab verə bilərsən?", "Can you give him a book?"},
      {"Mənə kitabı göstərə bilərsənmi?", "Can you show me the book?"},
      {"Ona bu kitabı verə bilmərəm.", "I cannot give him this book."},
      {"Ona məktub yaza bilməzsən.", "You cannot write him a letter."},
      // A verb that takes "to" keeps it after the thing.
      {"Biz sizə hər şeyi izah edə bilərik.", "We can explain everything to you."},
      {"Sənə kömək edə bilərəmmi?", "Can I help you?"},
  });
}

}  // namespace
}  // namespace azen::testing
