// The English subject, its article and agreement, and the tense an everyday sentence
// wants: a bare noun before a time or date and "ol" is the subject ("The meeting will
// be at three"), a verb form that reads as a longer verb's order is the present of the
// shorter one after its subject ("Dərs bitir." The lesson ends), "Bu," before a
// predicate without a verb is "this", and the best of a place is the best "in" it. Each
// through the shipped tables.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedSubjectsAndTense : public ShippedAzEnTest {};

TEST_F(ShippedSubjectsAndTense, ANounBeforeATimeAndBeIsTheSubject) {
  expectTranslations({
      {"İclas saat üçdə olacaq.", "The meeting will be at three."},
      {"İclas sabah olacaq.", "The meeting will be tomorrow."},
      {"Görüş sabah olacaq.", "The meeting will be tomorrow."},
      {"Görüş parkda olacaq.", "The meeting will be in the park."},
      {"Bayram yanvarın birində olacaq.", "The holiday will be on the first of January."},
      {"Toy şənbə günü olacaq.", "The wedding will be on Saturday."},
      {"Ad günüm şənbə günü olacaq.", "My birthday will be on Saturday."},
      {"İmtahan cümə günü olmayacaq.", "The exam will not be on Friday."},
      {"İmtahan bazar ertəsi oldu.", "The exam was on Monday."},
      {"İclas saat üçdə oldu.", "The meeting was at three."},
      {"Toy sabah olacaq?", "Will the wedding be tomorrow?"},
      {"Dərslər saat doqquzda olacaq.", "The lessons will be at nine."},
      // A noun right before "ol" is what the subject becomes; a clause that opens with
      // the time says what there will be.
      {"Qardaşım gələn il həkim olacaq.", "My brother will be a doctor next year."},
      {"O, sabah həkim olacaq.", "He will be a doctor tomorrow."},
      {"Sabah iclas olacaq.", "There will be a meeting tomorrow."},
      {"Şənbə günü toy olacaq.", "There will be a wedding on Saturday."},
  });
}

TEST_F(ShippedSubjectsAndTense, TheFormOfALongerVerbAfterItsSubjectIsTheShorterVerbsPresent) {
  expectTranslations({
      {"Dərs saat ikidə bitir.", "The lesson ends at two."},
      {"Dərs bitir.", "The lesson ends."},
      {"Mənim dərsim saat üçdə bitir.", "My lesson ends at three."},
      {"Dərs saat ikidə bitir, sonra evə gedirik.", "The lesson ends at two, then we go home."},
      {"Yemək bişir.", "The food cooks."},
      {"Gəmi yavaş-yavaş batır.", "The ship sinks slowly."},
      {"Dərs bitmir.", "The lesson does not end."},
      {"Film nə vaxt bitir?", "When does the film end?"},
      // The place passed through stands between ("keçir" spend, keç+ir it passes).
      {"Bu yol meşədən keçir.", "This road passes through the forest."},
      {"Avtobus bu küçədən keçir.", "The bus passes through this street."},
      {"Qatar bu kənddən keçmir.", "The train does not pass through this village."},
      {"Avtobus bu küçədən keçirmi?", "Does the bus pass through this street?"},
      // With an object, or as an order, it is the longer verb.
      {"Kitabı bitir.", "Finish the book."},
      {"İşini bitir!", "Finish your work!"},
      {"O, dərsi bitirir.", "He finishes the lesson."},
  });
}

TEST_F(ShippedSubjectsAndTense, BuWithItsCommaBeforeAPredicateWithoutAVerbIsThis) {
  expectTranslations({
      {"Bu, şəhərin ən gözəl parkıdır.", "This is the most beautiful park in the city."},
      {"Bu, sinifdə ən ağıllı şagirddir.", "This is the smartest pupil in the class."},
      {"Bu, mənim qardaşımın maşınıdır.", "This is my brother's car."},
      {"Bu, bizim müəllimimizdir.", "This is our teacher."},
      {"Bu, çətin sual idi.", "This was a difficult question."},
      {"Bu, yaxşı fikir deyil.", "This is not a good idea."},
      {"Bu, mənim üçün çox vacibdir.", "This is very important for me."},
      // Before a verb it is what happened.
      {"Bu, məni çox sevindirdi.", "It pleased me a lot."},
  });
}

TEST_F(ShippedSubjectsAndTense, TheBestOfAPlaceOrAGroupIsTheBestInIt) {
  expectTranslations({
      {"Bu, ölkənin ən böyük şəhəridir.", "This is the biggest city in the country."},
      {"O, sinfin ən yaxşı şagirdidir.", "He is the best pupil in the class."},
      {"Mən sinfimizin ən yaxşı şagirdiyəm.", "I am the best pupil in our class."},
      {"Şəhərin ən hündür binası buradadır.", "The tallest building in the city is here."},
      {"Kəndin ən qoca kişisi öldü.", "The oldest man in the village died."},
      {"Biz dünyanın ən böyük şəhərlərini gördük.", "We saw the biggest cities in the world."},
      // Of a time, and without a superlative, it stays "of".
      {"Bu, həyatımın ən gözəl günüdür.", "This is the most beautiful day of my life."},
      {"Şəhərin mərkəzi gözəldir.", "The center of the city is beautiful."},
  });
}

TEST_F(ShippedSubjectsAndTense, APointOfThePastMakesThePerfectTheSimplePast) {
  expectTranslations({
      {"Bu körpü keçən il tikilib.", "This bridge was built last year."},
      {"Bu məktub keçən həftə göndərilib.", "This letter was sent last week."},
      {"Mən dünən gəlmişəm.", "I came yesterday."},
      {"O, iki il əvvəl Bakıya köçüb.", "He moved to Baku two years ago."},
      {"Qonaqlar dünən gəlib.", "The guests came yesterday."},
      {"Bu ev 1990-cı ildə tikilib.", "This house was built in 1990."},
      {"Biz keçən il Parisdə olmuşuq.", "We were in Paris last year."},
      {"Sən dünən onu görmüsən?", "Did you see him yesterday?"},
      {"O, dünən gəlməyib.", "He did not come yesterday."},
      {"Bu kitab 2010-cu ildə yazılmışdır.", "This book was written in 2010."},
      // Without one it stays the perfect.
      {"Qonaqlar gəlib.", "The guests have come."},
      {"Mən bu filmə baxmışam.", "I have watched this film."},
  });
}

TEST_F(ShippedSubjectsAndTense, TheHourWithItsCopulaSaysWhatTimeItIs) {
  expectTranslations({
      {"Saat artıq on birdir.", "It is already eleven o'clock."},
      {"Saat on ikidir.", "It is twelve o'clock."},
      {"İndi saat artıq yeddidir.", "Now it is already seven o'clock."},
      {"Saat beşdir.", "It is five o'clock."},
      {"Saat yeddi idi.", "It was seven o'clock."},
  });
}

TEST_F(ShippedSubjectsAndTense, QuantitiesOfAPluralOrAMass) {
  expectTranslations({
      {"Universitetin tələbələrinin çoxu kənddən gəlib.", "Most of the university's students have come from the village."},
      {"Tələbələrin çoxu gəldi.", "Most of the students came."},
      {"Dostlarımın çoxu Bakıda yaşayır.", "Most of my friends live in Baku."},
      {"Uşaqların hamısı yatır.", "All of the children sleep."},
      {"Pulun yarısı itdi.", "Half of the money got lost."},
      {"Almaların yarısı çürükdür.", "Half of the apples are rotten."},
      {"Kitabların bəziləri köhnədir.", "Some of the books are old."},
      {"Tələbələrin əksəriyyəti imtahandan keçdi.", "Most of the students passed the exam."},
      {"Müəllimin uşaqlarının hamısı həkimdir.", "All of the teacher's children are doctors."},
      {"Qardaşımın uşaqlarının hamısı məktəbə gedir.", "All my brother's children go to school."},
      {"Əlinin uşaqlarının hamısı məktəbə gedir.", "All of Ali's children go to school."},
      // A weight or a box of a countable thing holds many; of a mass, it stays.
      {"Bir kilo pomidor neçəyədir?", "How much is a kilo of tomatoes?"},
      {"İki kilo alma aldım.", "I bought two kilos of apples."},
      {"Bir kilo ət aldım.", "I bought a kilo of meat."},
      {"Bir stəkan su ver.", "Give a glass of water."},
  });
}

TEST_F(ShippedSubjectsAndTense, ASurfaceAfterItsAttributeTakesOn) {
  expectTranslations({
      {"Bizim evimiz üçüncü mərtəbədədir.", "Our house is on the third floor."},
      {"Mən beşinci mərtəbədə yaşayıram.", "I live on the fifth floor."},
      {"O, böyük stolda oturur.", "He sits on the big table."},
      {"Biz iclasda idik.", "We were at the meeting."},
  });
}

TEST_F(ShippedSubjectsAndTense, AReasonWithOnlyItsComplementHasTheMainClausesPerson) {
  expectTranslations({
      {"Xəstə olduğu üçün işə gəlmədi.", "Because he was ill, he did not come to work."},
      {"Yorğun olduğu üçün tez yatdı.", "Because he was tired, he went to bed early."},
      {"Məşğul olduğu üçün zəng etmədi.", "Because he was busy, he did not call."},
      // Before another person, or with a subject of its own, it stays.
      {"Soyuq olduğu üçün evdə qaldıq.", "Because it was cold, we stayed at home."},
      {"Uşaq xəstə olduğu üçün məktəbə getmədi.", "Because the child was ill, he did not go to school."},
  });
}

TEST_F(ShippedSubjectsAndTense, AWordOfTheMomentMakesThePresentProgressive) {
  expectTranslations({
      {"Mən indi məktub yazıram.", "I am writing a letter now."},
      {"Biz indi gedirik.", "We are going now."},
      {"Uşaqlar indi oynayırlar.", "The children are playing now."},
      {"O, indi oxumur.", "He is not reading now."},
      // "this" before the object names the one deed going on.
      {"Bu məktubu anam üçün yazıram.", "I am writing this letter for my mother."},
      {"Bu kitabı oxuyuram.", "I am reading this book."},
      {"O, bu evi tikir.", "He is building this house."},
      {"Mən bu mahnını sevirəm.", "I love this song."},
      {"Mən kitab oxuyuram.", "I read a book."},
      // A verb of a state, or a word of a habit, keeps the simple present.
      {"Mən indi bilirəm.", "I know now."},
      {"Mən hər gün işə gedirəm.", "I go to work every day."},
  });
}

TEST_F(ShippedSubjectsAndTense, MayBeAfterABareNounSaysWhatThereMayBe) {
  expectTranslations({
      {"Sabah yağış ola bilər.", "There may be rain tomorrow."},
      {"Sabah qar ola bilər.", "There may be snow tomorrow."},
      {"Bu gün yağış olmaya bilər.", "There may not be rain today."},
      // After a subject it keeps its own reading.
      {"Bu doğru ola bilər.", "This may be true."},
      {"O, həkim ola bilər.", "He may be a doctor."},
  });
}

TEST_F(ShippedSubjectsAndTense, ASingularNounInSTakesIs) {
  expectTranslations({
      {"Avtobus gecikir.", "The bus is late."},
      {"Qatar gecikir.", "The train is late."},
      {"Xəbər yaxşıdır.", "The news is good."},
  });
}

TEST_F(ShippedSubjectsAndTense, WomanAndManAfterADemonstrativeAreTheSubjectsNoun) {
  expectTranslations({
      {"O qadın mənim müəllimimdir.", "That woman is my teacher."},
      {"Bu qadın mənim müəllimimdir.", "This woman is my teacher."},
      {"O kişi həkimdir.", "That man is a doctor."},
      // Set off by its comma the pronoun is the subject, and "qadın" the attribute.
      {"O, qadın həkimdir.", "He is a woman doctor."},
      {"Bir neçə dostum gəldi.", "Several of my friends came."},
  });
}

TEST_F(ShippedSubjectsAndTense, AWeekdayBeforeAStateIsWhenItHolds) {
  expectTranslations({
      {"Dükan bazar günü bağlıdır.", "The shop is closed on Sunday."},
      {"Mağaza şənbə günü açıqdır.", "The shop is open on Saturday."},
      {"Mağaza həmişə bağlıdır.", "The shop is always closed."},
  });
}

}  // namespace
}  // namespace azen::testing
