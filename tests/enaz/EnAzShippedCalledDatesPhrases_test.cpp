// Everyday constructions through the whole direction with the shipped data: a question
// after a person called first, "kind" as the adjective of a predicate, a handful of
// verb phrases whose words mean otherwise alone (give up, turn left, next door, study
// medicine, like to) and the day of a date said as an ordinal.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

namespace enaz::testing {
namespace {

using ShippedCalledDatesPhrases = ShippedEnAzSentenceTest;

// The question after a name or a word of address and its comma keeps the order of a
// question read on its own: the subject comes before its auxiliary, and "can" is the
// aorist with the person; a question word before be is the predicate there too. A
// noun right before an auxiliary after the called person is a subject of its own, no
// member of a list with the name (its verb stays singular); a list keeps its members. A statement after the called person, and a list of names
// with no question, keep theirs.
TEST_F(ShippedCalledDatesPhrases, AQuestionAfterAPersonCalledFirstIsReadAsAQuestion) {
  expectTranslations({
      {"Mom, can you help me?", "Ana, sən mənə kömək edə bilərsən?"},
      {"Dad, can you open the door?", "Ata, sən qapını aça bilərsən?"},
      {"Anar, are you busy?", "Anar, sən məşğulsan?"},
      {"Tom, are you tired?", "Tom, sən yorğunsan?"},
      {"Leyla, do you like coffee?", "Leyla, sən qəhvəni sevirsən?"},
      {"Sara, will you come tomorrow?", "Sara, sən sabah gələcəksən?"},
      {"Sara, did you see my keys?", "Sara, sən açarlarımı gördün?"},
      {"Tom, where is the book?", "Tom, kitab haradadır?"},
      {"Mom, where is my bag?", "Ana, çantam haradadır?"},
      {"Tom, how is your mother?", "Tom, anan necədir?"},
      {"Tom, where are you?", "Tom, sən haradasan?"},
      {"Mom, what are you doing?", "Ana, sən nə edirsən?"},
      {"Tom, can Anna come today?", "Tom, Anna bu gün gələ bilər?"},
      {"Dad, does Anna know?", "Ata, Anna bilir?"},
      {"Mom, I am hungry.", "Ana, mən acam."},
      {"Tom, Anna, Bob and I went home.", "Tom, Anna, Bob və mən evə getdik."},
      {"Tom, Ann and Bob can come.", "Tom, Enn və Bob gələ bilirlər."},
      {"Tom, Ann and Bob came.", "Tom, Enn və Bob gəldilər."},
  });
}

// A question word before a present form of be and a personal pronoun gives the
// predicate the pronoun's person.
TEST_F(ShippedCalledDatesPhrases, AQuestionWordPredicateTakesThePersonOfItsPronoun) {
  expectTranslations({
      {"Where are you?", "Sən haradasan?"},
      {"Where am I?", "Mən haradayam?"},
      {"Where are we?", "Biz haradayıq?"},
      {"Where are they?", "Onlar haradadırlar?"},
      {"Who are you?", "Sən kimsən?"},
      {"Where is he?", "O haradadır?"},
  });
}

// "kind" after be, also past "not", "very" or an adverb of frequency, before "to", or
// last after the subject of a question of be, is the adjective "mehriban"; after "what" or a determiner and before "of" it
// stays the noun.
TEST_F(ShippedCalledDatesPhrases, KindAfterBeIsTheAdjective) {
  expectTranslations({
      {"Is your teacher kind?", "Müəllimin mehribandır?"},
      {"Were they kind to you?", "Onlar sənə mehriban idilər?"},
      {"He was not kind to me.", "O mənə mehriban deyildi."},
      {"She is not very kind.", "O, çox mehriban deyil."},
      {"Be kind to your sister.", "Bacına mehriban ol."},
      {"They are very kind.", "Onlar çox mehribandırlar."},
      {"My grandmother is always kind.", "Nənəm həmişə mehribandır."},
      {"He is usually kind to children.", "O, uşaqlara adətən mehribandır."},
      {"They were never kind to us.", "Onlar bizə heç vaxt mehriban deyildilər."},
      {"This kind of book is boring.", "Kitabın bu növü darıxdırıcıdır."},
  });
}

// Verb phrases of everyday speech: "give up" with an object or an -ing form is
// "tərgit" with the accusative, alone "təslim ol"; "turn left", "turn right" are "sola
// dön", "sağa dön"; "next door" is "qonşuluqda", and "the ... next door" is "qonşu"; a
// subject of study is read ("tibb oxuyur", "hüquq oxudu"), other things learnt
// ("xəritəni öyrənirəm"), and "medicine" studied is "tibb", taken "dərman"; "like to"
// is "sev" with the infinitive in the accusative, and before "to" with no verb before
// it in its clause "like" is the verb, where elsewhere after a noun it is "kimi".
TEST_F(ShippedCalledDatesPhrases, EverydayVerbPhrasesTakeTheirOwnMeaning) {
  expectTranslations({
      {"She gave up smoking.", "O siqaret çəkməyi tərgitdi."},
      {"My father gave up coffee.", "Atam qəhvəni tərgitdi."},
      {"They will give up smoking.", "Onlar siqaret çəkməyi tərgidəcəklər."},
      {"Did you give up sugar?", "Sən şəkəri tərgitdin?"},
      {"Don't give up.", "Təslim olma."},
      {"We never give up.", "Biz heç vaxt təslim olmuruq."},
      {"Turn left at the bank.", "Bankda sola dön."},
      {"Turn right after the school.", "Məktəbdən sonra sağa dön."},
      {"Don't turn left here.", "Burada sola dönmə."},
      {"He turned right at the corner.", "O, küncdə sağa döndü."},
      {"She studies medicine in Baku.", "O, Bakıda tibb oxuyur."},
      {"He studied law in London.", "O, Londonda hüquq oxudu."},
      {"The law is clear.", "Qanun aydındır."},
      {"I study the map.", "Mən xəritəni öyrənirəm."},
      {"My brother wants to study medicine.", "Qardaşım tibb oxumaq istəyir."},
      {"Take your medicine.", "Dərmanını iç."},
      {"They live next door.", "Onlar qonşuluqda yaşayırlar."},
      {"Who lives next door?", "Kim qonşuluqda yaşayır?"},
      {"The woman next door is a doctor.", "Qonşu qadın həkimdir."},
      {"I like to travel.", "Mən səyahət etməyi sevirəm."},
      {"Do you like to swim?", "Sən üzməyi sevirsən?"},
      {"He doesn't like to cook.", "O, yemək bişirməyi sevmir."},
      {"My sister likes to read.", "Bacım oxumağı sevir."},
      {"Tom and Anna like to dance.", "Tom və Anna rəqs etməyi sevirlər."},
      {"People like to talk.", "İnsanlar danışmağı sevirlər."},
      {"She sings like a bird.", "O, quş kimi oxuyur."},
  });
}

// The day of a date, an ordinal before "of" and a month, is the cardinal with the
// possessive after the month in the genitive ("iyunun on ikisində"), compounds with a
// hyphen too; elsewhere an ordinal stays the ordinal, and a numeral before "of" and a
// noun keeps the ablative of the whole.
TEST_F(ShippedCalledDatesPhrases, TheDayOfADateIsTheCardinalAfterTheMonth) {
  expectTranslations({
      {"We met on the twelfth of June.", "Biz iyunun on ikisində görüşdük."},
      {"He was born on the first of January.", "O yanvarın birində doğuldu."},
      {"She came on the twenty-third of June.", "O, iyunun iyirmi üçündə gəldi."},
      {"This is my second book.", "Bu, ikinci kitabımdır."},
      {"He came first.", "O, birinci gəldi."},
      {"Two of my friends came.", "Dostlarımdan ikisi gəldi."},
  });
}

}  // namespace
}  // namespace enaz::testing
