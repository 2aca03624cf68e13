// The speaker's orders asked as questions, wishes to God, and needs with a dative
// through the shipped tables.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedMoodsAndNeeds : public ShippedAzEnTest {};

// The first-person optative asks leave with "shall", the question particle written on
// the verb as well as apart from it.
TEST_F(ShippedMoodsAndNeeds, FirstPersonOptativeAsksWithTheParticleWrittenOn) {
  expectTranslations({
      {"Sabah sizə zəng edimmi?", "Shall I call you tomorrow?"},
      {"Qapını açımmı?", "Shall I open the door?"},
      {"Pəncərəni bağlayımmı?", "Shall I close the window?"},
      {"Kömək edimmi?", "Shall I help?"},
      {"Mən də gəlimmi?", "Shall I come, too?"},
      {"Bu gün gedəkmi?", "Shall we go today?"},
      {"Sizə kömək edəkmi?", "Shall we help you?"},
      {"Pəncərəni açmayımmı?", "Shall I not open the window?"},
      {"Gedək?", "Shall we go?"},
      {"Hara gedək?", "Where shall we go?"},
  });
}

// An order of the third person to God wishes, whatever the verb, negated too; an adverb
// of frequency stands after the one wished for or let.
TEST_F(ShippedMoodsAndNeeds, AnOrderToGodIsAWish) {
  expectTranslations({
      {"Allah səni həmişə qorusun.", "May God always protect you."},
      {"Allah səni qorusun.", "May God protect you."},
      {"Allah sizə kömək etsin.", "May God help you."},
      {"Allah uşaqlarınızı qorusun.", "May God protect your children."},
      {"Allah səni cəzalandırmasın.", "May God not punish you."},
      // Without God the order lets, and the adverb goes inside it too.
      {"Qoy o gəlsin.", "Let him come."},
      {"Qoy uşaqlar həmişə oynasın.", "Let the children always play."},
      {"Qoy o həmişə bizimlə gəlsin.", "Let him always come with us."},
      {"Səfəriniz uğurlu keçsin.", "May your trip go well."},
  });
}

// "lazım" with the one who needs in the dative: every person, a noun as the one who
// needs, the negation, the past and the question; the thing keeps its number, its
// attributes and its demonstrative.
TEST_F(ShippedMoodsAndNeeds, NeedWithADative) {
  expectTranslations({
      {"Bizə yeni bir maşın lazımdır.", "We need a new car."},
      {"Mənə iki bilet lazımdır.", "I need two tickets."},
      {"Mənə üç kitab lazımdır.", "I need three books."},
      {"Bizə o kitablar lazımdır.", "We need those books."},
      {"Mənə təzə ayaqqabılar lazımdır.", "I need new shoes."},
      {"Onlara pul lazım deyil.", "They do not need money."},
      {"Ona pul lazım deyildi.", "He did not need money."},
      {"Mənə bu kitab lazım idi.", "I needed this book."},
      {"Bizə otel lazım idi.", "We needed a hotel."},
      {"Sizə kömək lazımdır?", "Do you need help?"},
      {"Sənə pul lazımdır?", "Do you need money?"},
      {"Sənə nə lazım idi?", "What did you need?"},
      {"Anama dərman lazımdır.", "My mother needs medicine."},
      {"Uşaqlara süd lazımdır.", "The children need milk."},
      {"Dostuma kömək lazım idi.", "My friend needed help."},
      {"Bakıya yeni yollar lazımdır.", "Baku needs new roads."},
      {"Mənə getmək lazım deyil.", "I do not need to go."},
      {"Getmək lazım deyil.", "It is not necessary to go."},
  });
}

// A possessive with no genitive owner before "var" has its owner in the person: a date
// whose genitive owns its day stands between and owns nothing had; the additive particle
// between the thing and "var" is "too" (or "either" after "yoxdur").
TEST_F(ShippedMoodsAndNeeds, HaveWithAPossessiveAfterADateOrBeforeTheParticle) {
  expectTranslations({
      {"Yanvarın beşində imtahanım var.", "I have an exam on the fifth of January."},
      {"Martın onunda toyumuz var.", "We have a wedding on the tenth of March."},
      {"Yanvarın beşində imtahanım yoxdur.", "I do not have an exam on the fifth of January."},
      {"Mayın ikisində iclasımız var idi.", "We had a meeting on the second of May."},
      {"Qızdırmam da var.", "I have a fever, too."},
      {"Bacım da var.", "I have a sister, too."},
      {"Maşınım da yoxdur.", "I do not have a car, either."},
      // A debt had with the one owed in the dative is owed.
      {"Dostuma yüz iyirmi manat borcum var.", "I owe my friend one hundred and twenty manats."},
      {"Ona on manat borcum var.", "I owe him ten manats."},
      {"Onun mənə beş manat borcu var.", "He owes me five manats."},
  });
}

// "əvvəl" with no ablative before it is the adverb "before", after the verb and its
// object; "yaxın" with a dative is "close to" it, "uzaq" with an ablative "far from" it,
// but before a noun the adjective is an attribute.
TEST_F(ShippedMoodsAndNeeds, BeforeAloneAndCloseTo) {
  expectTranslations({
      {"Mən o filmi əvvəl görmüşdüm.", "I had seen that film before."},
      {"Mən onu əvvəl görməmişəm.", "I have not seen him before."},
      {"Sən bu kitabı əvvəl oxumusan?", "Have you read this book before?"},
      {"Biz əvvəl Bakıda yaşayırdıq.", "We were living in Baku before."},
      {"İki gün əvvəl gəldim.", "I came two days ago."},
      {"Dərsdən əvvəl gəldim.", "I came before the lesson."},
      {"Sizin eviniz məktəbə yaxındır?", "Is your house close to the school?"},
      {"Bizim ev parka yaxındır.", "Our house is close to the park."},
      {"Otel dənizə yaxın deyil.", "The hotel is not close to the sea."},
      {"Oteliniz stansiyaya yaxın idi?", "Was your hotel close to the station?"},
      {"Məktəb evimizdən uzaqdır.", "The school is far from our house."},
  });
}

// Verb senses by their neighbours: "al" with an official paper or news is receiving or
// getting it; "dur" in the morning, at a clock hour or from bed is getting up, at a
// place standing; "tez ol" ordered is hurrying up.
TEST_F(ShippedMoodsAndNeeds, GetReceiveGetUpAndHurry) {
  expectTranslations({
      {"O, viza aldı.", "He got a visa."},
      {"Biz məlumat aldıq.", "We received information."},
      {"Qardaşım diplom aldı.", "My brother received a diploma."},
      {"Sən pensiya alırsan?", "Do you receive a pension?"},
      {"Marketdən çörək aldım.", "I bought bread from the store."},
      {"Səhər durub çay içdim.", "I got up in the morning and drank tea."},
      {"Mən hər gün saat yeddidə dururam.", "I get up at seven every day."},
      {"Sabah saat altıda duracağam.", "I will get up at six tomorrow."},
      {"Saat yeddidə durdun?", "Did you get up at seven?"},
      {"Uşaqlar səhər saat səkkizdə durmurlar.", "The children do not get up at eight in the morning."},
      {"Avtobus dayanacağında durdum.", "I stood at the bus stop."},
      {"Tez ol!", "Hurry up!"},
      {"Tez ol, gecikirik.", "Hurry up, we are late."},
      {"Tez olun, uşaqlar!", "Hurry up, children!"},
      {"Tez gəl!", "Come quickly!"},
  });
}

// A weekday after "bu", "keçən" or "gələn" is a time of its own, without "on": "this
// Saturday", "last Friday", "next Wednesday"; a weekday alone keeps "on".
TEST_F(ShippedMoodsAndNeeds, AQualifiedWeekdayTakesNoOn) {
  expectTranslations({
      {"Bu şənbə kinoya gedəcəyik.", "We will go to the cinema this Saturday."},
      {"Bu şənbə evdə olacağam.", "I will be at home this Saturday."},
      {"Keçən şənbə gəldi.", "He came last Saturday."},
      {"Keçən cümə onu gördüm.", "I saw him last Friday."},
      {"Gələn çərşənbə imtahanım var.", "I have an exam next Wednesday."},
      {"Bu bazar günü istirahət edirəm.", "I rest this Sunday."},
      {"Bu çərşənbə axşamı gələcək.", "He will come this Tuesday."},
      {"Hər şənbə bazara gedirik.", "We go to the market every Saturday."},
      {"Bazar günü gəldim.", "I came on Sunday."},
      {"Şənbə kinoya gedəcəyik.", "We will go to the cinema on Saturday."},
      // The weekend is "at the weekend".
      {"Həftə sonu evdə qaldıq.", "We stayed at home at the weekend."},
      {"Biz həftə sonu parkda gəzdik.", "We walked in the park at the weekend."},
      {"Həftə sonu nə edirsən?", "What are you doing at the weekend?"},
  });
}

// A clock time with "qalmış" or "keçmiş" inside the clause is when it happens: the hour
// to come in the dative ("to"), the hour gone in the accusative ("past"), with "dəqiqə"
// or without.
TEST_F(ShippedMoodsAndNeeds, ClockTimeToOrPastAsAnAdverbial) {
  expectTranslations({
      {"Dərs saat doqquzu beş dəqiqə keçmiş başladı.", "The lesson started at five past nine."},
      {"Mən saat yeddiyə iyirmi dəqiqə qalmış gəldim.", "I came at twenty to seven."},
      {"Qonaqlar saat beşə on dəqiqə qalmış gəldilər.", "The guests came at ten to five."},
      {"Biz saat üçü on beş dəqiqə keçmiş görüşdük.", "We met at a quarter past three."},
      {"Avtobus saat səkkizə beş qalmış gəlir.", "The bus comes at five to eight."},
      {"Film saat doqquzu iyirmi dəqiqə keçmiş bitdi.", "The film ended at twenty past nine."},
      // As the predicate the clock time says what time it is.
      {"Saat ona beş dəqiqə qalıb.", "It is five minutes to ten."},
      {"Saat dördü on dəqiqə keçir.", "It is ten minutes past four."},
  });
}

// A quantity between the one who needs and the thing: a mass noun stays singular with
// no article; a count of time folded into a duration is the thing needed.
TEST_F(ShippedMoodsAndNeeds, NeedWithAQuantity) {
  expectTranslations({
      {"Mənə bir az pul lazımdır.", "I need a little money."},
      {"Bizə bir az vaxt lazımdır.", "We need a little time."},
      {"Sənə bir az pul lazımdır?", "Do you need a little money?"},
      {"Anama bir az dərman lazımdır.", "My mother needs a little medicine."},
      {"Mənə çox pul lazımdır.", "I need a lot of money."},
      {"Ona az su lazımdır.", "He needs little water."},
      {"Mənə az vaxt lazımdır.", "I need little time."},
      {"Mənə çox kitab lazımdır.", "I need many books."},
      {"Mənə bir neçə gün lazımdır.", "I need several days."},
      {"Mənə iki gün lazımdır.", "I need two days."},
      {"Ona üç saat lazım idi.", "He needed three hours."},
      // Without the one who needs, the duration stays a time of the clause.
      {"Mən iki gün gözlədim.", "I waited two days."},
  });
}

}  // namespace
}  // namespace azen::testing
