// Everyday verbs and clauses a reader writes, through the whole direction with the
// shipped data: "belong to" is the predicate "aiddir" with the dative of the owner, a
// verb of motion with "in" goes "içəri", a relative clause describes an indefinite
// pronoun, "stop to" is a purpose, "stop" and "enjoy" take an "-ing" form as their
// object, "by" names a place unless a passive stands before it, leave a place is to go out of it. Each kind in several
// persons, tenses, with negation, a question and a second clause.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

namespace enaz::testing {
namespace {

using ShippedReaderKinds = ShippedEnAzSentenceTest;

// The owner takes the dative; the present is "aiddir", the past "aid idi", both denied
// by "deyil".
TEST_F(ShippedReaderKinds, BelongToIsAPredicateWithTheDative) {
  expectTranslations({
      {"The car parked outside belongs to my uncle.", "Çöldə park edilmiş maşın əmimə aiddir."},
      {"This house belongs to us.", "Bu ev bizə aiddir."},
      {"The bag did not belong to her.", "Çanta ona aid deyildi."},
      {"Does this phone belong to you?", "Bu telefon sənə aiddir?"},
      {"That land belonged to my grandfather.", "O torpaq babama aid idi."},
  });
}

// "run in", "walk in" at the end of a clause: the movement goes inside.
TEST_F(ShippedReaderKinds, AVerbOfMotionWithInGoesInside) {
  expectTranslations({
      {"He opened the door and a cat ran in.", "O, qapını açdı və pişik içəri qaçdı."},
      {"The children ran in and sat down.", "Uşaqlar içəri qaçdılar və oturdular."},
      {"She walked in and smiled.", "O, içəri girdi və gülümsədi."},
  });
}

// "who" after someone, somebody, anyone opens a relative clause as after a noun: the
// participle goes before the pronoun, a modal or a negation stays in it.
TEST_F(ShippedReaderKinds, ARelativeClauseDescribesAnIndefinitePronoun) {
  expectTranslations({
      {"I know someone who lives in Baku.", "Mən Bakıda yaşayan kimsəni tanıyıram."},
      {"Someone who lives here called me.", "Burada yaşayan kimsə mənə zəng etdi."},
      {"Do you know anyone who speaks English?", "Sən ingiliscə danışan kimsəni tanıyırsan?"},
      {"They are looking for someone who does not smoke.",
       "Onlar siqaret çəkməyən kimsəni axtarırlar."},
      {"We need somebody who can drive.", "Bizə sürə bilən kimsə lazımdır."},
  });
}

// "to" right after stop is the purpose of the stop (-maq üçün), in every tense and
// with negation; an "-ing" form after stop is what stops (-mağı dayandır).
TEST_F(ShippedReaderKinds, StopToIsAPurposeAndStopIngEndsTheAction) {
  expectTranslations({
      {"We stopped to rest.", "Biz dincəlmək üçün dayandıq."},
      {"They did not stop to help us.", "Onlar bizə kömək etmək üçün dayanmadılar."},
      {"He will stop to buy bread.", "O, çörək almaq üçün dayanacaq."},
      {"I stopped smoking.", "Mən siqaret çəkməyi dayandırdım."},
      {"The bus stopped.", "Avtobus dayandı."},
  });
}

// An "-ing" form after enjoy is the verbal noun it loves doing.
TEST_F(ShippedReaderKinds, EnjoyTakesAnIngFormAsItsObject) {
  expectTranslations({
      {"I enjoy reading books.", "Mən kitab oxumağı sevirəm."},
      {"Do you enjoy cooking?", "Sən yemək bişirməyi sevirsən?"},
      {"She does not enjoy swimming.", "O üzməyi sevmir."},
  });
}

// "by" is the agent only after a participle or a passive; before a sea it is the shore,
// before a day a limit, else the place beside its noun.
TEST_F(ShippedReaderKinds, ByNamesAPlaceUnlessAPassiveStandsBefore) {
  expectTranslations({
      {"The girl sitting by the window is my sister.", "Pəncərənin yanında oturan qız bacımdır."},
      {"He stood by the door.", "O, qapının yanında durdu."},
      {"They live by the sea.", "Onlar dəniz kənarında yaşayırlar."},
      {"I will finish it by Friday.", "Mən onu cüməyə qədər bitirəcəyəm."},
      {"The book was written by my father.", "Kitab atam tərəfindən yazıldı."},
      {"The letter written by Anar is long.", "Anar tərəfindən yazılmış məktub uzundur."},
      {"We travelled by train.", "Biz qatarla səyahət etdik."},
  });
}

// leave with a place (a noun of places or a name) is çıx with the ablative, with any
// alone it is get.
TEST_F(ShippedReaderKinds, LeaveAPlaceIsToGoOutOfIt) {
  expectTranslations({
      {"I saw him leave the building.", "Mən onun binadan çıxdığını gördüm."},
      {"She leaves the house at eight.", "O, saat səkkizdə evdən çıxır."},
      {"They did not leave the office.", "Onlar ofisdən çıxmadılar."},
      {"We will leave Baku tomorrow.", "Biz sabah Bakıdan çıxacağıq."},
      {"Leave the room!", "Otaqdan çıx!"},
      {"When did they leave?", "Onlar nə vaxt getdilər?"},
  });
}

// The object of a verb named after watch or see keeps its accusative inside the verbal
// noun or the participle, as it does in a clause of its own.
TEST_F(ShippedReaderKinds, TheObjectInsideANominalisedVerbKeepsTheAccusative) {
  expectTranslations({
      {"I watched them cross the street.", "Mən onların küçəni keçmələrinə baxdım."},
      {"We watched the children cross the road.", "Biz uşaqların yolu keçmələrinə baxdıq."},
      {"I saw them cross the street.", "Mən onların küçəni keçdiklərini gördüm."},
      {"Do not cross the road here.", "Burada yolu keçmə."},
  });
}

// A sense of make chosen by its construction (an object and a bare verb after it) is no
// sense of its relative clause; outside one the construction keeps it.
TEST_F(ShippedReaderKinds, MakeInARelativeClauseIsNoCausative) {
  expectTranslations({
      {"The mistake that you made was small.", "Etdiyin səhv kiçik idi."},
      {"She made me laugh.", "O, məni güldürdü."},
      {"The noise made the baby cry.", "Səs-küy körpəni ağlatdı."},
      {"He made a cake.", "O, tort bişirdi."},
  });
}

}  // namespace
}  // namespace enaz::testing
