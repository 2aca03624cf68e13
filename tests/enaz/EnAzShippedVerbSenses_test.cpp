// Verbs whose Azerbaijani sense depends on their object or on the word after them,
// through the shipped data: "talk to" and "speak to" take "ilə" ("qızlarla danışdıq"),
// "have" with a meal is eating ("səhər yeməyi yeyirəm"), not having, "move to" is moving
// house ("Bakıya köçəcəyik"), "run" with an object is running a business, without one
// running, and "just" after have is "indicə" with the comma of "o" before it.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedVerbSenses = ShippedEnAzSentenceTest;

TEST_F(ShippedVerbSenses, TalkToTakesTheComitative) {
  const EnglishAzerbaijani cases[] = {
      {"We talked to the girls.", "Biz qızlarla danışdıq."},
      {"I talked to him.", "Mən onunla danışdım."},
      {"She talks to her mother every day.", "O, hər gün anası ilə danışır."},
      {"Did you talk to the teacher?", "Sən müəllimlə danışdın?"},
      {"I will speak to my father.", "Mən atamla danışacağam."},
      {"Don't talk to me.", "Mənimlə danışma."},
      {"We talked about the film.", "Biz film haqqında danışdıq."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedVerbSenses, HaveWithAMealIsEating) {
  const EnglishAzerbaijani cases[] = {
      {"I usually have breakfast at eight o'clock.", "Mən adətən saat səkkizdə səhər yeməyi yeyirəm."},
      {"We have lunch at one.", "Biz saat birdə nahar edirik."},
      {"Did you have dinner?", "Sən şam yeməyi yedin?"},
      {"We had dinner at seven.", "Biz saat yeddidə şam yeməyi yedik."},
      {"He didn't have breakfast.", "O səhər yeməyi yemədi."},
      {"I have a car.", "Mənim maşınım var."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedVerbSenses, MoveToAndRunByWhatFollows) {
  const EnglishAzerbaijani cases[] = {
      {"In 1995 my parents moved to Ganja.", "1995-ci ildə valideynlərim Gəncəyə köçdülər."},
      {"We will move to Baku.", "Biz Bakıya köçəcəyik."},
      {"She runs a small company.", "O, kiçik bir şirkət idarə edir."},
      {"He runs every morning.", "O, hər səhər qaçır."},
      {"The children ran to school.", "Uşaqlar məktəbə qaçdılar."},
      {"They ran away.", "Onlar qaçdılar."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedVerbSenses, JustAfterHaveIsIndice) {
  const EnglishAzerbaijani cases[] = {
      {"He has just arrived.", "O, indicə gəlmişdir."},
      {"I have just finished my homework.", "Mən indicə ev tapşırığımı bitirmişəm."},
      {"They have just left.", "Onlar indicə getmişdirlər."},
      {"I just want to sleep.", "Mən sadəcə yatmaq istəyirəm."},
  };
  expectTranslations(cases);
}

// "lend" and "teach" order two objects as "give" does: the receiver in the dative first
// ("mənə qələmini borc verə bilərsən", "uşaqlara musiqi öyrədir").
TEST_F(ShippedVerbSenses, LendAndTeachTakeTwoObjects) {
  const EnglishAzerbaijani cases[] = {
      {"Can you lend me your pen?", "Sən mənə qələmini borc verə bilərsən?"},
      {"He lent me his car.", "O, mənə maşınını borc verdi."},
      {"I will lend you the book.", "Mən sənə kitabı borc verəcəyəm."},
      {"She teaches children music.", "O, uşaqlara musiqi öyrədir."},
      {"Give me the book.", "Mənə kitabı ver."},
  };
  expectTranslations(cases);
}


// "sell", "buy" and "write" take the receiver in the dative before their object, in
// every tense, negated and in a question; with one object they stay as they were.
TEST_F(ShippedVerbSenses, SellBuyAndWriteTakeTwoObjects) {
  const EnglishAzerbaijani cases[] = {
      {"He sold me his old car.", "O, mənə köhnə maşınını satdı."},
      {"They sold us the house.", "Onlar bizə evi satdılar."},
      {"He didn't sell me the car.", "O, mənə maşını satmadı."},
      {"My father bought me a bike.", "Atam mənə velosiped aldı."},
      {"I will buy you a coffee.", "Mən sənə qəhvə alacağam."},
      {"Buy me some bread, please.", "Mənə bir az çörək al, zəhmət olmasa."},
      {"She wrote me a long letter.", "O, mənə uzun bir məktub yazdı."},
      {"Did she write you a letter?", "O, sənə məktub yazdı?"},
      {"I lent him some money.", "Mən ona bir az pul borc verdim."},
      {"The man who sold me the car lives here.", "Mənə maşını satan kişi burada yaşayır."},
      {"I bought a new phone.", "Mən yeni bir telefon aldım."},
      {"He sold his car last year.", "O, keçən il maşınını satdı."},
      {"We wrote a letter to our teacher.", "Biz müəllimimizə məktub yazdıq."},
      // in a clause with a subject of its own the person in the dative before the
      // participle, no case on a verb after the clause
      {"The letter you sent me was long.", "Mənə göndərdiyin məktub uzun idi."},
      {"The car he sold me is old.", "Mənə satdığı maşın köhnədir."},
      {"The photos you showed us were nice.", "Bizə göstərdiyin fotolar gözəl idi."},
      {"The flowers you will bring me are beautiful.", "Mənə gətirəcəyin güllər gözəldir."},
      {"The letter you sent arrived.", "Göndərdiyin məktub gəldi."},
      // after be the -ing form keeps its object bare or in the accusative
      {"She is writing an article for the school newspaper.", "O, məktəb qəzeti üçün məqalə yazır."},
      {"They are selling their house.", "Onlar evlərini satırlar."},
  };
  expectTranslations(cases);
}

}  // namespace
