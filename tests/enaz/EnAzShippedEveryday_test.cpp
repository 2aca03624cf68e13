// Everyday English through the whole direction with the shipped data: a past form
// between its subject and a preposition, degree adverbs before an adjective or
// adverb, "old" of people and of things, expressions of time and "it" of the weather.
// Each construction is tried with several nouns and verbs, so that a rule that fits
// only one sentence shows.
#include "ShippedEnAz.h"
#include "common/AzLetters.h"
#include "enaz/synthesis/unEnAzSintez.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedEveryday = ShippedEnAzSentenceTest;

bool hasCode(const std::vector<std::string>& codes, const std::string& code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A form in -ed (regular or irregular) after a noun and before a preposition is the
// past tense of the sentence's only verb; it is the participle only when a finite verb
// follows in its clause.
TEST_F(ShippedEveryday, EdFormBeforeAPrepositionIsThePastWithoutAnotherVerb) {
  const EnglishAzerbaijani cases[] = {
      {"The car stopped in front of the house.", "Maşın evin qarşısında dayandı."},
      {"The old man sat under a tree.", "Qoca kişi ağacın altında oturdu."},
      {"The girls walked to the park together.", "Qızlar birlikdə parka gəzdilər."},
      {"The rain stopped in the afternoon.", "Yağış günortada dayandı."},
      {"The children sat at the table.", "Uşaqlar stolda oturdular."},
  };
  expectTranslations(cases);
  for (const char* english : {"The letter written by my friend is long.", "The book written by him was good."})
    EXPECT_TRUE(hasCode(codesAfterHomonymRules(english), "001922")) << english;
  for (const char* english : {"The bus stopped at the station.", "The woman waited for the bus."})
    EXPECT_TRUE(hasCode(codesAfterHomonymRules(english), "001000010")) << english;
}

// A regular form in -ed with an article before a noun is the participle as that noun's
// attribute (passive of a verb that takes an object), as subject and as object; an -ed
// form after a noun stays the past.
TEST_F(ShippedEveryday, EdFormAfterAnArticleBeforeANounIsTheAttribute) {
  const EnglishAzerbaijani cases[] = {
      {"The closed door is red.", "Bağlanmış qapı qırmızıdır."},
      {"The painted wall is white.", "Boyanmış divar ağdır."},
      {"The children liked the cooked fish.", "Uşaqlar bişirilmiş balığı sevdilər."},
      {"She lost the borrowed pen.", "O, borc alınmış qələmi itirdi."},
      {"The man closed the window.", "Kişi pəncərəni bağladı."},
  };
  expectTranslations(cases);
  for (const char* english : {"A cooked egg is here."})
    EXPECT_TRUE(hasCode(codesAfterHomonymRules(english), "001922")) << english;
}

// A degree adverb joins the adjective or adverb after it and stays before it, also
// inside the predicate of be (which then takes the copula) and before a noun.
TEST_F(ShippedEveryday, DegreeAdverbStaysBeforeItsAdjectiveOrAdverb) {
  const EnglishAzerbaijani cases[] = {
      {"The teacher is very kind.", "Müəllim çox mehribandır."},
      {"The film was very interesting.", "Film çox maraqlı idi."},
      {"The river was very wide.", "Çay çox enli idi."},
      {"He is a very good doctor.", "O, çox yaxşı həkimdir."},
      {"My sister sings very well.", "Bacım çox yaxşı oxuyur."},
      {"The book is really interesting.", "Kitab həqiqətən maraqlıdır."},
      {"The box is too heavy.", "Qutu çox ağırdır."},
      {"He speaks too fast.", "O, çox sürətli danışır."},
      {"Me too.", "Mən də."},
  };
  expectTranslations(cases);
  // "very much" is one adverb: a single "çox", not the degree adverb twice.
  for (const char* english : {"I like the summer very much.", "We love our teacher very much."}) {
    const std::string azerbaijani = translated(english);
    const auto first = azerbaijani.find("çox");
    EXPECT_NE(first, std::string::npos) << english;
    EXPECT_EQ(azerbaijani.find("çox", first + 1), std::string::npos) << azerbaijani;
  }
}

// "old" of a person or an animal is "qoca", of a thing "köhnə": before its noun, and as
// the predicate of be by its subject, whoever else the sentence names.
TEST_F(ShippedEveryday, OldIsQocaOfPeopleAndAnimalsAndKohneOfThings) {
  const EnglishAzerbaijani cases[] = {
      {"The old woman lives alone.", "Qoca qadın tək yaşayır."},
      {"The nurse helped the old man.", "Tibb bacısı qoca kişiyə kömək etdi."},
      {"The man sold his old horse.", "Kişi qoca atını satdı."},
      {"The old car does not work.", "Köhnə maşın işləmir."},
      {"The old bridge fell into the river.", "Köhnə körpü çaya düşdü."},
      {"The man bought an old car.", "Kişi köhnə bir maşın aldı."},
      {"Our school is very old.", "Məktəbimiz çox köhnədir."},
      {"The house is old.", "Ev köhnədir."},
      {"The man is old.", "Kişi qocadır."},
  };
  expectTranslations(cases);
  // An old friend is one of long standing: "köhnə dost".
  for (const char* english : {"I met an old friend in the street.", "She visited her old friends."})
    EXPECT_NE(translated(english).find("köhnə"), std::string::npos) << english;
  // With the variants shown, a person keeps "köhnə" as the variant; a thing has no other.
  ShowVariants = true;
  const EnglishAzerbaijani withVariants[] = {
      {"The old woman lives alone.", "Qoca (köhnə) qadın tək yaşayır."},
      {"The old bridge fell into the river.", "Köhnə körpü çaya (içinə) düşdü."},
  };
  expectTranslations(withVariants);
}

// "every", "last" and "next" before a word of time, "on" before a day of the week and
// "at" before an hour with "o'clock" are adverbs of time: no case, no possessive, and
// before the object.
TEST_F(ShippedEveryday, TimeExpressionsAreAdverbsOfTime) {
  const EnglishAzerbaijani cases[] = {
      {"The boy reads a book every evening.", "Oğlan hər axşam kitab oxuyur."},
      {"He reads the newspaper every morning.", "O, hər səhər qəzeti oxuyur."},
      {"He sold his house last year.", "O, keçən il evini satdı."},
      {"I did not sleep well last night.", "Mən dünən gecə yaxşı yatmadım."},
      {"We will visit you next month.", "Biz gələn ay səni ziyarət edəcəyik."},
      {"My friends came to my house on Sunday.", "Dostlarım bazar günü evimə gəldilər."},
      {"We cleaned the house on Saturday.", "Biz şənbə günü evi təmizlədik."},
      {"The library is closed on Monday.", "Kitabxana bazar ertəsi bağlanır."},
      {"We go to the market on Sundays.", "Biz bazar günləri bazara gedirik."},
      {"We go to church every Sunday.", "Biz hər bazar günü kilsəyə gedirik."},
      {"Sunday is a holiday.", "Bazar günü bayramdır."},
      {"The train leaves at ten o'clock.", "Qatar saat onda gedir."},
      {"I usually get up at seven o'clock.", "Mən adətən saat yeddidə qalxıram."},
      {"The lesson begins at eight o'clock.", "Dərs saat səkkizdə başlayır."},
  };
  expectTranslations(cases);
}

// "it" as the subject of "rain" or "snow" gives no word: the verb says "yağış yağ",
// "qar yağ", right before its tense, after the times and places ("Payızda yağış
// yağır"), in every tense, negated and in a clause of "if"; as the subject of be it gives no word ("Soyuqdur"), as the capital of
// a contraction goes to the word that then stands first; as any other subject or as
// an object it stays "o".
TEST_F(ShippedEveryday, ItOfTheWeatherIsTheRain) {
  const EnglishAzerbaijani cases[] = {
      {"It is raining again.", "Yenə yağış yağır."},
      {"It rained all day.", "Bütün gün yağış yağdı."},
      {"It rains in autumn.", "Payızda yağış yağır."},
      {"We stay at home if it rains.", "Əgər yağış yağırsa, biz evdə qalırıq."},
      {"It doesn't rain here in summer.", "Yayda burada yağış yağmır."},
      {"It didn't rain.", "Yağış yağmadı."},
      {"It won't rain tomorrow.", "Sabah yağış yağmayacaq."},
      {"Does it rain here?", "Burada yağış yağır?"},
      {"It does not snow in Baku.", "Bakıda qar yağmır."},
      {"It snowed yesterday.", "Dünən qar yağdı."},
      {"It is cold.", "Soyuqdur."},
      {"It was very hot.", "Çox isti idi."},
      {"It's very cold today.", "Bu gün çox soyuqdur."},
      {"It works.", "O işləyir."},
      {"The car is old but it works.", "Maşın köhnədir, amma o işləyir."},
      {"I like it.", "Mən onu bəyənirəm."},
  };
  expectTranslations(cases);
}

// "have got" is having, "'s got" after a pronoun or a name is "has got" (no passive),
// "have got to" is having to, and "haven't got" is not having.
TEST_F(ShippedEveryday, HaveGotIsHaving) {
  const EnglishAzerbaijani cases[] = {
      {"He's got blue eyes.", "Onun mavi gözləri var."},
      {"She's got a cat.", "Onun pişiyi var."},
      {"I've got a question.", "Mənim sualım var."},
      {"We have got time.", "Bizim vaxtımız var."},
      {"He's got to go.", "O getməlidir."},
      {"I've got to go.", "Mən getməliyəm."},
      {"We haven't got time.", "Bizim vaxtımız yoxdur."},
      {"She hasn't got a car.", "Onun maşını yoxdur."},
      // "have no" is not having.
      {"They have no money.", "Onların pulu yoxdur."},
      {"I have no time.", "Mənim vaxtım yoxdur."},
      {"We had no choice.", "Bizim seçimimiz yox idi."},
      {"He's got no time.", "Onun vaxtı yoxdur."},
      {"He's a doctor.", "O həkimdir."},
  };
  expectTranslations(cases);
}

// "there is" negated, with "not", "nobody", "nothing" or "not any", is "yoxdur" (in
// the past "yox idi", in the future "olmayacaq"); "no one" is "nobody".
TEST_F(ShippedEveryday, NegatedThereIsIsYox) {
  const EnglishAzerbaijani cases[] = {
      {"There isn't a book here.", "Burada kitab yoxdur."},
      {"There is no book here.", "Burada kitab yoxdur."},
      {"There aren't any books here.", "Burada kitab yoxdur."},
      {"There isn't any milk in the fridge.", "Soyuducuda heç bir süd yoxdur."},
      {"There is nobody here.", "Burada heç kim yoxdur."},
      {"There was nobody at home.", "Evdə heç kim yox idi."},
      {"There is nothing here.", "Burada heç nə yoxdur."},
      {"There won't be a problem.", "Problem olmayacaq."},
      {"There is a book here.", "Burada bir kitab var."},
      {"No one believes me.", "Heç kim mənə inanmır."},
      {"No one came.", "Heç kim gəlmədi."},
      {"I saw no one.", "Mən heç kimi görmədim."},
  };
  expectTranslations(cases);
}

// "neither of" is "none of" and "hardly ever" "almost never": the verb is negated.
TEST_F(ShippedEveryday, NeitherOfAndHardlyEverNegateTheVerb) {
  const EnglishAzerbaijani cases[] = {
      {"Neither of them came.", "Onlardan heç biri gəlmədi."},
      {"Neither of us knows.", "Bizdən heç biri bilmir."},
      {"He hardly ever eats meat.", "O, demək olar ki heç vaxt ət yemir."},
  };
  expectTranslations(cases);
}

// Fixed expressions with a slot: the noun or numeral in the slot is translated by
// itself and placed in the template, with the suffix codes the slot names (the
// genitive before "sonunda", "ortasında"; none before "yaşında").
TEST_F(ShippedEveryday, FixedExpressionsFillTheirSlots) {
  const EnglishAzerbaijani cases[] = {
      {"We met at the end of the week.", "Biz həftənin sonunda görüşdük."},
      {"She lives at the end of the street.", "O küçənin sonunda yaşayır."},
      {"The table stood in the middle of the room.", "Stol otağın ortasında durdu."},
      {"The dog sleeps next to the door.", "İt qapının yanında yatır."},
      {"He sat in front of the house.", "O evin qarşısında oturdu."},
      {"The children played in the middle of the garden.", "Uşaqlar bağın ortasında oynadılar."},
      {"My brother worked at the age of ten.", "Qardaşım on yaşında işlədi."},
  };
  expectTranslations(cases);
}

// The final replacements of the sentence string: a word of place before a verb of
// motion takes the direction ("evə get", "bura gəl"), in every person and tense the
// table lists, and a function word written twice in a row is written once.
TEST_F(ShippedEveryday, FinalReplacementsGiveThePlaceOfMotionItsDirection) {
  const EnglishAzerbaijani cases[] = {
      {"Go home.", "Evə get."},
      {"Come here.", "Bura gəl."},
      {"They went home.", "Onlar evə getdilər."},
      {"We go home.", "Biz evə gedirik."},
      {"They came here.", "Onlar bura gəldilər."},
      {"We came back home late.", "Biz gec evə qayıtdıq."},
      {"She is at home.", "O evdədir."},
  };
  expectTranslations(cases);
  struct Corrected {
    const char* assembled;
    const char* corrected;
  };
  const Corrected doubled[] = {
      {"O gəldi, və və biz getdik.", "O gəldi və biz getdik."},
      {"Biz qalırıq, əgər əgər yağış yağırsa.", "Biz qalırıq, əgər yağış yağırsa."},
      {"Mən bilirəm ki ki, o xəstədir.", "Mən bilirəm ki, o xəstədir."},
      {"EV GET", "EVƏ GET"},
  };
  for (const Corrected& c : doubled) {
    std::string sentence = vrn::azFromUtf8(c.assembled);
    SonDuzelishler2(sentence);
    EXPECT_EQ(vrn::azToUtf8(sentence), c.corrected) << c.assembled;
  }
}

}  // namespace

namespace {

// Letters outside the engine's 8-bit form survive: such a word is carried through
// unchanged, reported as unknown under its own spelling, and the rest of the sentence
// is translated around it.
TEST_F(ShippedEveryday, WordsWithLettersOutsideTheEightBitFormSurvive) {
  struct Case {
    const char* english;
    const char* azerbaijani;
    std::vector<std::u16string> unknown;
  };
  const Case cases[] = {
      {"I live in Gəncə.", "Mən Gəncə-də yaşayıram.", {u"Gəncə"}},
      {"Müller works in Zürich.", "Müller Zürich-də işləyir.", {u"Müller", u"Zürich"}},
      {"Ömer is my friend.", "Ömer dostumdur.", {u"Ömer"}},
      {"I like 🍕 and tea.", "Mən 🍕-i və çayı bəyənirəm.", {u"🍕"}},
      // Text that looks like a placeholder is the user's own and stays.
      {"I live in #1# and Gəncə.", "Mən #1#-də və Gəncə-də yaşayıram.", {u"Gəncə"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(translated(c.english), c.azerbaijani);
    for (const std::u16string& word : c.unknown)
      EXPECT_NE(std::find(State.TapilmayanSozler.begin(), State.TapilmayanSozler.end(), word),
                State.TapilmayanSozler.end())
          << "not reported unknown: " << vrn::wideToUtf8(word);
  }
}

}  // namespace

namespace {

// A bare word of food or drink in the singular is a generic object, without the
// accusative; with an article, a possessive or in the plural it stays definite, and
// after a verb of liking (which is then sevmək) it takes the accusative.
TEST_F(ShippedEveryday, ABareFoodOrDrinkObjectIsGeneric) {
  expectTranslations({
      {"I eat bread every morning.", "Mən hər səhər çörək yeyirəm."},
      {"They drink milk every day.", "Onlar hər gün süd içirlər."},
      {"She eats fish on Fridays.", "O, cümə günləri balıq yeyir."},
      {"I ate the bread.", "Mən çörəyi yedim."},
      {"We eat apples.", "Biz alma yeyirik."},
      {"Do you like tea?", "Sən çayı sevirsən?"},
      {"I like the book.", "Mən kitabı bəyənirəm."},
  });
}

// Be negated: "deyil" takes the person of the subject (none in the third person) and,
// in the past, the past itself; the stem of "idi" goes.
TEST_F(ShippedEveryday, TheNegatedCopulaTakesThePerson) {
  expectTranslations({
      {"I am not a doctor.", "Mən həkim deyiləm."},
      {"We are not tired.", "Biz yorğun deyilik."},
      {"You are not late.", "Sən gec deyilsən."},
      {"She is not a teacher.", "O müəllim deyil."},
      {"The book is not interesting.", "Kitab maraqlı deyil."},
      {"I was not tired.", "Mən yorğun deyildim."},
      {"She was not a teacher.", "O müəllim deyildi."},
      {"I was tired.", "Mən yorğun idim."},
  });
}

// Modal and set forms: must is the necessity mood, can in a question the aorist,
// would like is istərdim, right of a person after be is haqlı; the set questions of
// age, time, health and origin are fixed expressions.
TEST_F(ShippedEveryday, ModalFormsAndSetPhrases) {
  expectTranslations({
      {"You must go now.", "Sən indi getməlisən."},
      {"We must work.", "Biz işləməliyik."},
      {"Can you help me?", "Sən mənə kömək edə bilərsən?"},
      {"I can swim.", "Mən üzə bilirəm."},
      {"We would like to go.", "Biz getmək istərdik."},
      {"She would like a new car.", "O, yeni bir maşın istərdi."},
      {"You are right.", "Sən haqlısan."},
      {"The answer is right.", "Cavab düzdür."},
      {"What time is it?", "Saat neçədir?"},
      {"How old are you?", "Sənin neçə yaşın var?"},
      {"How old is he?", "Onun neçə yaşı var?"},
      {"How are you?", "Necəsən?"},
      {"Where are you from?", "Sən haralısan?"},
  });
}

// Questions with an auxiliary and a subject pronoun keep the order of the statement;
// verbs govern their cases (hate and call the dative, use the ablative).
TEST_F(ShippedEveryday, QuestionsAndTheCasesVerbsGovern) {
  expectTranslations({
      {"Are you busy?", "Sən məşğulsan?"},
      {"Is it cold?", "Soyuqdur?"},
      {"Will you come tomorrow?", "Sən sabah gələcəksən?"},
      {"Did he call you?", "O, sənə zəng etdi?"},
      {"I called my mother.", "Mən anama zəng etdim."},
      {"She hates the rain.", "O, yağışa nifrət edir."},
      {"He uses my phone.", "O, telefonumdan istifadə edir."},
      {"This book is mine.", "Bu kitab mənimdir."},
  });
}

// "have" of possession negated is "yoxdur", which takes no negation suffix of its own;
// not negated it stays "var".
TEST_F(ShippedEveryday, PossessionNegatedIsYoxdur) {
  expectTranslations({
      {"I don't have a car.", "Mənim maşınım yoxdur."},
      {"We do not have time.", "Bizim vaxtımız yoxdur."},
      {"He does not have a brother.", "Onun qardaşı yoxdur."},
      {"I have a car.", "Mənim maşınım var."},
  });
}

// "there is" and "there are" are "var" after the place; a noun with "a" after them
// takes "bir".
TEST_F(ShippedEveryday, ThereIsIsVar) {
  expectTranslations({
      {"There is a cat in the garden.", "Bağda bir pişik var."},
      {"There is a problem.", "Bir problem var."},
      {"There is a big dog in the house.", "Evdə böyük bir it var."},
      {"Is there a cat in the garden?", "Bağda bir pişik var?"},
  });
}

// A clause of "if" before a main clause in the future takes the plain conditional
// (yağsa, gəlsən); before a main clause in the present it keeps the present
// (yağırsa).
TEST_F(ShippedEveryday, AClauseOfIfBeforeTheFutureTakesThePlainConditional) {
  expectTranslations({
      {"If it rains, we will stay at home.", "Əgər yağış yağsa, biz evdə qalacağıq."},
      {"If I see him, I will tell him.", "Əgər mən onu görsəm, ona deyəcəyəm."},
      {"If you read the book, you will know.", "Əgər sən kitabı oxusan, biləcəksən."},
      {"If they come, she will know.", "Əgər onlar gəlsələr, o biləcək."},
      {"We stay at home if it rains.", "Əgər yağış yağırsa, biz evdə qalırıq."},
  });
}

// "have been to" a place is the present perfect of "ol" with the place in the
// locative; the perfect after have or has wins over the past of an "-ed" form.
TEST_F(ShippedEveryday, HaveBeenToAPlace) {
  expectTranslations({
      {"I have been to London twice.", "Mən iki dəfə Londonda olmuşam."},
      {"She has been to Paris.", "O, Parisdə olmuşdur."},
      {"I have finished my work.", "Mən işimi bitirmişəm."},
      {"I visited Baku.", "Mən Bakını ziyarət etdim."},
  });
}

// "let us" (and "let's") first in a sentence gives the first person plural of the
// imperative (gedək, oxuyaq); "home" after go or come is "evə".
TEST_F(ShippedEveryday, LetUsIsTheFirstPersonPluralImperative) {
  expectTranslations({
      {"Let's go home.", "Evə gedək."},
      {"Let us go.", "Gedək."},
      {"Let's read the book.", "Kitabı oxuyaq."},
      {"I go home.", "Mən evə gedirəm."},
      {"Come home.", "Evə gəl."},
  });
}

// Names of places and people in their Azerbaijani form, suffixes joined without a
// hyphen; British spellings.
TEST_F(ShippedEveryday, NamesAndBritishSpellings) {
  expectTranslations({
      {"She lives in Baku.", "O, Bakıda yaşayır."},
      {"Mary and Tom live in London.", "Meri və Tom Londonda yaşayırlar."},
      {"My favourite colour is blue.", "Sevimli rəngim mavidir."},
      {"Our neighbour has three dogs.", "Qonşumuzun üç iti var."},
  });
}

}  // namespace

// A day of the week with a part of the day after it says the day first, then the part
// ("on Friday evening": "cümə günü axşam"), in every tense, a question, a negation, and
// first in the sentence.
TEST_F(ShippedEveryday, ADayWithAPartOfTheDaySaysTheDayFirst) {
  const EnglishAzerbaijani cases[] = {
      {"They will arrive on Friday evening.", "Onlar cümə günü axşam gələcəklər."},
      {"We met on Monday morning.", "Biz bazar ertəsi səhər görüşdük."},
      {"I will call you on Sunday afternoon.", "Mən bazar günü günorta sənə zəng edəcəyəm."},
      {"She came on Tuesday night.", "O, çərşənbə axşamı gecə gəldi."},
      {"Did you work on Thursday morning?", "Sən cümə axşamı səhər işlədin?"},
      {"We do not work on Sunday morning.", "Biz bazar günü səhər işləmirik."},
      {"On Friday evening we went to the cinema.", "Cümə günü axşam biz kinoya getdik."},
      {"They arrive on Friday.", "Onlar cümə günü gəlirlər."},
  };
  expectTranslations(cases);
}

// A date with its year after the day and the month says the year first, as an ordinal
// with "il" ("on 5 March 1990": "1990-cı il martın 5-də"), the month before or after the
// day, in every tense; without a year the date stays as it was.
TEST_F(ShippedEveryday, ADateWithAYearSaysTheYearFirst) {
  const EnglishAzerbaijani cases[] = {
      {"I was born on 5 March 1990.", "Mən 1990-cı il martın 5-də doğuldum."},
      {"I was born on March 5 1990.", "Mən 1990-cı il martın 5-də doğuldum."},
      {"I was born on the 5th of March 1990.", "Mən 1990-cı il martın 5-də doğuldum."},
      {"We married on 3 June 2015.", "Biz 2015-ci il iyunun 3-də evləndik."},
      {"The meeting is on 10 April 2024.", "Görüş 2024-cü il aprelin 10-dadır."},
      {"They came on 1 September 2020.", "Onlar 2020-ci il sentyabrın 1-də gəldilər."},
      {"He was born on 5 March.", "O martın 5-də doğuldu."},
  };
  expectTranslations(cases);
}

// A place after the subject's noun ("from London", "in the village", "on the table", "at
// the door") is that noun's attribute: the locative with -kı before the noun
// ("Londondakı dostum"), with a possessive, a plural, a negation, any tense; after a
// verb the place stays the verb's ("O, Londondan gəldi", "Mən kişini parkda gördüm").
TEST_F(ShippedEveryday, APlaceAfterTheSubjectsNounIsItsAttribute) {
  const EnglishAzerbaijani cases[] = {
      {"My friend from London called me.", "Londondakı dostum mənə zəng etdi."},
      {"The man from Baku is here.", "Bakıdakı kişi buradadır."},
      {"A girl from Ganja won the prize.", "Gəncədəki qız mükafatı qazandı."},
      {"The people in Baku are kind.", "Bakıdakı insanlar mehribandırlar."},
      {"The house in the village is old.", "Kənddəki ev köhnədir."},
      {"The book on the table is mine.", "Stoldakı kitab mənimdir."},
      {"My friends in London do not write to me.", "Londondakı dostlarım mənə yazmırlar."},
      {"The boys at the door will wait.", "Qapıdakı oğlanlar gözləyəcəklər."},
      {"The book written by him is old.", "Onun tərəfindən yazılmış kitab köhnədir."},
      {"He came from London.", "O, Londondan gəldi."},
      {"I saw the man in the park.", "Mən kişini parkda gördüm."},
      {"In the morning I drink tea.", "Səhər mən çay içirəm."},
  };
  expectTranslations(cases);
}
