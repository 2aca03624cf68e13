// Verb forms and small words of the shipped English to Azerbaijani data, through the
// whole direction: "do" as the auxiliary of tense and negation, "can" + verb, the
// present perfect and "never", verbs that are intransitive without an object, "at"
// before an hour, the indefinite article as "bir" after an adjective and in measure
// phrases, verbs with two objects, and the polite imperative after "please". Each construction is tried with several verbs,
// nouns and persons, so that a rule that fits only one sample sentence shows.
#include "enaz/analysis/unEnAzTercume.h"

#include "ShippedEnAz.h"
#include "common/Text.h"
#include "tables/unEnAzTools.h"

#include <gtest/gtest.h>

#include <string>

using namespace enaz;
using namespace enaz::testing;

using ShippedVerbForms = ShippedEnAzSentenceTest;

// "did" gives the verb after it the past tense, "do"/"does" leave it in the present;
// "not" between them negates the verb; "do" itself has no word.
TEST_F(ShippedVerbForms, DoAsAuxiliaryOfTenseAndNegation) {
  const EnglishAzerbaijani cases[] = {
      {"We did not see the film.", "Biz filmi görmədik."},
      {"I did not read the book.", "Mən kitabı oxumadım."},
      {"He didn't see the car.", "O, maşını görmədi."},
      {"I did not go.", "Mən getmədim."},
      {"I do not know the answer.", "Mən cavabı bilmirəm."},
      {"He does not know the answer.", "O, cavabı bilmir."},
  };
  expectTranslations(cases);
  // Without a verb after it, "do" is the verb itself: it keeps its word, takes its
  // tense and gives its object the accusative.
  expectTranslations({{"I do the work.", "Mən işi edirəm."}, {"He did the work.", "O, işi etdi."}});
}

// "can" + verb: the verb takes -a/-ə (-ya/-yə after a vowel), bil- the present tense
// and the person ("could": the past); "can not", "can't" and "couldn't" negate bil-,
// not the verb.
TEST_F(ShippedVerbForms, CanWithAVerb) {
  const EnglishAzerbaijani cases[] = {
      {"I can swim.", "Mən üzə bilirəm."},
      {"You can go.", "Sən gedə bilirsən."},
      {"We can come.", "Biz gələ bilirik."},
      {"I cannot swim.", "Mən üzə bilmirəm."},
      {"We can not swim.", "Biz üzə bilmirik."},
      {"He could swim.", "O, üzə bildi."},
      {"We couldn't come.", "Biz gələ bilmədik."},
  };
  expectTranslations(cases);
}

// "have"/"has" + participle: the verb in -mış with the person ending (-dır in the third
// person), "have" itself without a word; "never" before the verb gives "heç vaxt"
// before the verb phrase and negates the verb, also in the past.
TEST_F(ShippedVerbForms, PresentPerfectAndNever) {
  const EnglishAzerbaijani cases[] = {
      {"I have never seen the sea.", "Mən heç vaxt dənizi görməmişəm."},
      {"We have never seen the sea.", "Biz heç vaxt dənizi görməmişik."},
      {"I have seen the film.", "Mən filmi görmüşəm."},
      {"You have seen the film.", "Sən filmi görmüsən."},
      {"I have never read the book.", "Mən heç vaxt kitabı oxumamışam."},
      {"I have worked.", "Mən işləmişəm."},
      {"She has seen the film.", "O, filmi görmüşdür."},
      {"They have seen the film.", "Onlar filmi görmüşdürlər."},
      {"I have come.", "Mən gəlmişəm."},
      {"I never saw the film.", "Mən heç vaxt filmi görmədim."},
  };
  expectTranslations(cases);
}

// A verb with an intransitive meaning of its own takes it without an object.
TEST_F(ShippedVerbForms, IntransitiveMeaningWithoutObject) {
  const EnglishAzerbaijani cases[] = {
      {"The door opens.", "Qapı açılır."},
      {"He opens the door.", "O, qapını açır."},
      {"The shop opens at nine.", "Mağaza saat doqquzda açılır."},
  };
  expectTranslations(cases);
}

// "at" before a number of the clock: "saat" before the number, the number in the
// locative; "at" before a noun stays the locative alone.
TEST_F(ShippedVerbForms, AtBeforeAnHour) {
  const EnglishAzerbaijani cases[] = {
      {"We met at five.", "Biz saat beşdə görüşdük."},
      {"The bank opens at ten.", "Bank saat onda açılır."},
      {"The school opens at eight.", "Məktəb saat səkkizdə açılır."},
  };
  expectTranslations(cases);
}

// "a" + adjective + noun: "bir" between the adjective and the noun; without an
// adjective, or with "the", no "bir".
TEST_F(ShippedVerbForms, IndefiniteArticleAfterAnAdjective) {
  const EnglishAzerbaijani cases[] = {
      {"We live in a small village.", "Biz kiçik bir kənddə yaşayırıq."},
      {"He lives in a big house.", "O, böyük bir evdə yaşayır."},
      {"I saw a small dog.", "Mən kiçik bir it gördüm."},
      {"I saw the small dog.", "Mən kiçik iti gördüm."},
      {"She bought a car.", "O, maşın aldı."},
  };
  expectTranslations(cases);
}

// "a glass of", "a cup of", ...: "bir" + the measure word before the noun, which takes
// no genitive; "a lot of" stays "çoxlu" without "bir".
TEST_F(ShippedVerbForms, MeasurePhrases) {
  const EnglishAzerbaijani cases[] = {
      {"Give him a cup of tea.", "Ona bir fincan çay ver."},
      {"Please give me a glass of water.", "Zəhmət olmasa, mənə bir stəkan su verin."},
      {"We live in a lot of houses.", "Biz çoxlu evdə yaşayırıq."},
  };
  expectTranslations(cases);
}

// A verb of two objects (give, show, bring, send): the first object in the dative,
// before the second; the second in the accusative only when it is definite.
TEST_F(ShippedVerbForms, VerbsWithTwoObjects) {
  const EnglishAzerbaijani cases[] = {
      {"She gave me a book.", "O, mənə kitab verdi."},
      {"She gave him the money.", "O, ona pulu verdi."},
      {"I showed them the house.", "Mən onlara evi göstərdim."},
      {"Give me a book.", "Mənə kitab ver."},
      {"He gave the book to me.", "O, kitabı mənə verdi."},
      {"He told me the truth.", "O, mənə həqiqəti dedi."},
  };
  expectTranslations(cases);
}

// "please" first: "Zəhmət olmasa," with its comma, and the verb in the polite
// imperative -ın/-in/-un/-ün; without "please" the plain imperative.
TEST_F(ShippedVerbForms, PoliteImperativeWithPlease) {
  const EnglishAzerbaijani cases[] = {
      {"Please give me the book.", "Zəhmət olmasa, mənə kitabı verin."},
      {"Please open the door.", "Zəhmət olmasa, qapını açın."},
      {"Please come.", "Zəhmət olmasa, gəlin."},
      {"Please help me.", "Zəhmət olmasa, mənə kömək edin."},
      {"Open the door.", "Qapını aç."},
      {"Do not open the door.", "Qapını açma."},
  };
  expectTranslations(cases);
}

// The pronoun "o" as the subject takes a comma when a word it could determine follows
// (a noun, pronoun, adjective or numeral, or the -a form before bil-), so that it does not read as the determiner "that"; before verbs and adverbs
// alone, and anywhere else in the clause, it takes none.
TEST_F(ShippedVerbForms, CommaAfterThePronounSubjectO) {
  const EnglishAzerbaijani cases[] = {
      {"He can swim.", "O, üzə bilir."},
      {"She can read.", "O, oxuya bilir."},
      {"He came.", "O gəldi."},
      {"He will not come.", "O gəlməyəcək."},
      {"He never came.", "O, heç vaxt gəlmədi."},
      {"He works at the bank.", "O, bankda işləyir."},
      {"I saw it.", "Mən onu gördüm."},
      {"If it works, we stay at home.", "Əgər o işləyirsə, biz evdə qalırıq."},
  };
  expectTranslations(cases);
  // Where "o" takes a suffix (the owner of "have", the subject of a relative clause)
  // it stands without the comma.
  for (const char* english : {"She has three sisters.", "The book which he gave me is interesting."})
    EXPECT_EQ(translated(english).find("o,"), std::string::npos) << english;
}

// "will" (also "'ll", "won't") + verb: the future -acaq with the person ending, "will"
// itself without a word; "not" or "never" negates the verb.
TEST_F(ShippedVerbForms, WillAsTheFuture) {
  const EnglishAzerbaijani cases[] = {
      {"I will go.", "Mən gedəcəyəm."},
      {"We will see the film.", "Biz filmi görəcəyik."},
      {"You will come.", "Sən gələcəksən."},
      {"I won't read the book.", "Mən kitabı oxumayacağam."},
      {"I will never forget the day.", "Mən heç vaxt günü unutmayacağam."},
  };
  expectTranslations(cases);
}

// "would have" + participle is the past that did not happen: the aorist with the past
// copula (gələrdim), never the perfect, which would say it did happen; "not" between
// would and have negates the verb; a clause of "if" in the past perfect beside it takes
// the past conditional.
TEST_F(ShippedVerbForms, WouldHaveIsTheUnrealPast) {
  const EnglishAzerbaijani cases[] = {
      {"If she had called me, I would have come.", "Əgər o, mənə zəng etsəydi, mən gələrdim."},
      {"I would have come.", "Mən gələrdim."},
      {"He would have helped us.", "O, bizə kömək edərdi."},
      {"We would have won the game.", "Biz oyunu qazanardıq."},
      {"They would not have come.", "Onlar gəlməzdilər."},
      {"Tom wouldn't have believed it.", "Tom ona inanmazdı."},
      {"I'd have told you.", "Mən sənə deyərdim."},
      {"She would have been happy.", "O, xoşbəxt olardı."},
      {"I would have called you, but I was busy.", "Mən sənə zəng edərdim, amma məşğul idim."},
      {"If you had asked, Ali would have helped you.", "Əgər sən soruşsaydın, Ali sənə kömək edərdi."},
  };
  expectTranslations(cases);
  // "have" alone keeps the perfect.
  EXPECT_EQ(translated("I have come."), "Mən gəlmişəm.");
}

// After a clause of the future, "when" before a subject and its verb is the clause of
// time (-anda) also after tell or ask: the present in it speaks of the future.
TEST_F(ShippedVerbForms, WhenAfterAFutureClauseIsTime) {
  const EnglishAzerbaijani cases[] = {
      {"I will tell you when I know.", "Mən biləndə sənə deyəcəyəm."},
      {"I will ask him when he comes.", "O gələndə mən ondan soruşacağam."},
      {"We will tell them when we arrive.", "Biz gələndə onlara deyəcəyik."},
      {"She will tell you when she is ready.", "O hazır olanda sənə deyəcək."},
      {"I will call you when I arrive.", "Mən gələndə sənə zəng edəcəyəm."},
  };
  expectTranslations(cases);
  // A verb of knowing without the future keeps the question word.
  EXPECT_EQ(translated("I know when he came.").find("gələndə"), std::string::npos);
}

// "could you" in a question is the polite request, the aorist like "can you", said to
// "siz"; "could" of another person, or outside a question, keeps the past of ability.
TEST_F(ShippedVerbForms, CouldYouIsAPoliteRequest) {
  const EnglishAzerbaijani cases[] = {
      {"Could you send me the photos?", "Siz mənə fotoları göndərə bilərsiniz?"},
      {"Could you help me?", "Siz mənə kömək edə bilərsiniz?"},
      {"Can you help me?", "Sən mənə kömək edə bilərsən?"},
      {"Could he swim?", "O, üzə bildi?"},
      {"He could swim.", "O, üzə bildi."},
      {"I could not come.", "Mən gələ bilmədim."},
  };
  expectTranslations(cases);
}

// A degree adverb between a verb and a word that is an adjective and an adverb reads it
// as the adverb (tez); after be or a linking verb it stays the adjective.
TEST_F(ShippedVerbForms, DegreeAdverbAfterAVerbKeepsTheAdverb) {
  const EnglishAzerbaijani cases[] = {
      {"I wonder why he left so early.", "Maraqlıdır, o niyə belə tez getdi."},
      {"They arrived very early.", "Onlar çox tez gəldilər."},
      {"We didn't leave very early.", "Biz çox tez getmədik."},
      {"Ali got up very early.", "Ali çox tez qalxdı."},
      {"He runs very fast.", "O, çox sürətli qaçır."},
      {"It was very early.", "Çox erkən idi."},
      {"The work is very hard.", "İş çox çətindir."},
      {"He looks very tired.", "O, çox yorğun görünür."},
      {"It is a very fast car.", "Çox sürətli maşındır."},
  };
  expectTranslations(cases);
}

// Clock times with minutes past or to the hour: "at" gives the converb of the time of
// day (dördü on dəqiqə keçə, beşə iyirmi dəqiqə qalmış); "it is" or "it was" before the
// time states it with the verb itself and no copula (qalır, keçirdi).
TEST_F(ShippedVerbForms, ClockTimesPastAndTo) {
  const EnglishAzerbaijani cases[] = {
      {"The train leaves at ten past four.", "Qatar saat dördü on dəqiqə keçə gedir."},
      {"The film starts at five past seven.", "Film saat yeddini beş dəqiqə keçə başlayır."},
      {"I will come at twenty to five.", "Mən saat beşə iyirmi dəqiqə qalmış gələcəyəm."},
      {"It is ten past four.", "Saat dördü on dəqiqə keçir."},
      {"It's twenty to five.", "Saat beşə iyirmi dəqiqə qalır."},
      {"It was ten to nine.", "Saat doqquza on dəqiqə qalırdı."},
      {"It is a quarter past six.", "Saat altını on beş dəqiqə keçir."},
      {"Now it is five past two.", "İndi saat ikini beş dəqiqə keçir."},
      {"We meet at half past six.", "Biz saat altı otuzda görüşürük."},
  };
  expectTranslations(cases);
}

// A word that is a noun and an adjective after a demonstrative or possessive
// determiner, with no noun after it, is the noun; before a noun or after be the
// adjective.
TEST_F(ShippedVerbForms, NounOrAdjectiveAfterADeterminer) {
  const EnglishAzerbaijani cases[] = {
      {"Our flat is small.", "Mənzilimiz kiçikdir."},
      {"The road is flat.", "Yol yastıdır."},
      {"This flat road is long.", "Bu yastı yol uzundur."},
  };
  expectTranslations(cases);
  for (const char* english : {"He has lived in this flat for ten years.", "We cleaned their flat."})
    EXPECT_NE(translated(english).find("mənzil"), std::string::npos) << english;
}

// A numbered place (platform two, room 12) names the place by the ordinal before its
// noun, in words or after the digits.
TEST_F(ShippedVerbForms, NumberedPlacesTakeTheOrdinal) {
  const EnglishAzerbaijani cases[] = {
      {"Go to platform two.", "İkinci platformaya get."},
      {"The train leaves from platform 3.", "Qatar 3-cü platformadan gedir."},
      {"I live in room five.", "Mən beşinci otaqda yaşayıram."},
      {"We didn't go to room twelve.", "Biz on ikinci otağa getmədik."},
      {"Read chapter one.", "Birinci fəsli oxu."},
      {"Room 12 is free.", "12-ci otaq boşdur."},
      {"There are two platforms.", "İki platforma var."},
  };
  expectTranslations(cases);
}

// An indirect question of the time or of a price is the object of its verb: the
// participle olduğu with the accusative (saatın neçə olduğunu, biletin neçəyə olduğunu),
// in every tense of the verb before it; the direct question keeps its own form.
TEST_F(ShippedVerbForms, IndirectQuestionsOfTimeAndPrice) {
  const EnglishAzerbaijani cases[] = {
      {"Do you know what time it is?", "Sən saatın neçə olduğunu bilirsən?"},
      {"I don't know what time it is.", "Mən saatın neçə olduğunu bilmirəm."},
      {"Tell me what time it is.", "Mənə saatın neçə olduğunu de."},
      {"She asked me what time it was.", "O, məndən saatın neçə olduğunu soruşdu."},
      {"Can you tell me how much this costs?", "Sən mənə bunun neçəyə olduğunu deyə bilərsən?"},
      {"Do you know how much the ticket costs?", "Sən biletin neçəyə olduğunu bilirsən?"},
      {"What time is it?", "Saat neçədir?"},
      {"How much is this?", "Bu neçəyədir?"},
  };
  expectTranslations(cases);
}

// "each other" takes the possessive of its subject's person: bir-birimiz after "we",
// bir-biriniz after "you", bir-biri after the third person, then its verb's case.
TEST_F(ShippedVerbForms, EachOtherTakesThePersonOfItsSubject) {
  const EnglishAzerbaijani cases[] = {
      {"We didn't see each other.", "Biz bir-birimizi görmədik."},
      {"They love each other.", "Onlar bir-birini sevirlər."},
      {"They talk to each other.", "Onlar bir-biri ilə danışırlar."},
  };
  expectTranslations(cases);
  EXPECT_NE(translated("You help each other.").find("bir-birinizə"), std::string::npos);
}
