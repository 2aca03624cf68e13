// A verb and its particle with the object between them, through the whole direction
// with the shipped data: "wake up" with an object is the transitive "oyat" (without one
// the intransitive "oyan"), in every tense, negated, asked and as a request; a particle
// that a comma closes ends its clause, so that the pronoun of the next clause opens no
// phrase of the particle ("When she turned the light off, we slept"), also in the
// clause of cause that an apology or thanks for an -ing form becomes. Beside them, the
// thanks for a deed and a verb of two objects in a relative clause.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedSeparableParticles = ShippedEnAzSentenceTest;

TEST_F(ShippedSeparableParticles, WakeUpWithAnObjectIsTheTransitiveVerb) {
  expectTranslations({
      {"She woke me up early.", "O, erkən məni oyatdı."},
      {"Please wake me up.", "Zəhmət olmasa, məni oyadın."},
      {"Don't wake the baby up.", "Körpəni oyatma."},
      {"Did you wake him up?", "Sən onu oyatdın?"},
      {"She didn't wake me up.", "O, məni oyatmadı."},
      {"Will you wake me up tomorrow?", "Sən sabah məni oyadacaqsan?"},
      {"The noise woke the baby.", "Səs-küy körpəni oyatdı."},
      // Without an object the verb is intransitive.
      {"The baby woke at six.", "Körpə saat altıda oyandı."},
      {"I wake up at seven.", "Mən saat yeddidə oyanıram."},
      {"Wake up!", "Oyan!"},
  });
}

TEST_F(ShippedSeparableParticles, AParticleBeforeACommaEndsItsClause) {
  expectTranslations({
      {"Sorry for waking you up.", "Mən səni oyatdığım üçün üzr istəyirəm."},
      {"I am sorry for waking him up.", "Mən onu oyatdığım üçün üzr istəyirəm."},
      {"Because he woke me up, I am tired.", "O, məni oyatdığı üçün mən yorğunam."},
      {"When she turned the light off, we slept.", "O, işığı söndürəndə biz yatdıq."},
      {"If you wake me up, I will be angry.", "Əgər sən məni oyatsan, mən hirsli olacağam."},
      {"When I picked her up, she smiled.", "Mən onu götürəndə o gülümsədi."},
      {"She turned the radio off, and we slept.", "O, radionu söndürdü və biz yatdıq."},
      // A particle with a noun phrase right after it is still a preposition.
      {"She put the cup on the table.", "O, fincanı stola qoydu."},
  });
}

TEST_F(ShippedSeparableParticles, ThanksForADeedGoToThePoliteYouLeftUnsaid) {
  // "sağ olun" is said to siz: the cause's verb takes the person of siz and the
  // pronoun is left out; a clause of cause of its own keeps "sən", a request "siz".
  expectTranslations({
      {"Thank you for waking me up.", "Məni oyatdığınız üçün sağ olun."},
      {"Thank you for listening to me.", "Mənə qulaq asdığınız üçün sağ olun."},
      {"Thank you for helping my mother.", "Anama kömək etdiyiniz üçün sağ olun."},
      {"Because you were late, I was angry.", "Sən gec olduğun üçün mən hirsli idim."},
      {"Because you were helping me, we finished.", "Sən mənə kömək etdiyin üçün biz bitirdik."},
      {"Could you help me?", "Siz mənə kömək edə bilərsiniz?"},
      {"You were doctors.", "Siz həkim idiniz."},
  });
}

// Not a particle, but a verb of two objects in a clause about its subject: the
// participle -an with the person in the dative before it, a definite second object in
// the accusative, an indefinite one bare; with one object that object in its case (the
// accusative of a definite one), alone no case.
TEST_F(ShippedSeparableParticles, AVerbOfTwoObjectsInAClauseAboutItsSubject) {
  expectTranslations({
      {"The man who teaches us English is from London.", "Bizə ingilis dili öyrədən kişi Londondandır."},
      {"The teachers who teach music are here.", "Musiqi öyrədən müəllimlər buradadırlar."},
      {"The woman who didn't teach us math left.", "Bizə riyaziyyat öyrətməyən qadın getdi."},
      {"The man who teaches is here.", "Öyrədən kişi buradadır."},
      {"The boy who showed the way is kind.", "Yolu göstərən oğlan mehribandır."},
      {"The man who sent me the letter is here.", "Mənə məktubu göndərən kişi buradadır."},
      {"The man who sent the letter is here.", "Məktubu göndərən kişi buradadır."},
      {"The man who gave the book is here.", "Kitabı verən kişi buradadır."},
      {"The man who gives us money is here.", "Bizə pul verən kişi buradadır."},
      {"He teaches us English.", "O, bizə ingilis dili öyrədir."},
  });
}

// "please" inside a polite question is no verb ("razı sal"): it goes last.
TEST_F(ShippedSeparableParticles, PleaseInsideAPoliteQuestionGoesLast) {
  expectTranslations({
      {"Could you please help me?", "Siz mənə kömək edə bilərsiniz, zəhmət olmasa?"},
      {"Please could you help me?", "Siz mənə kömək edə bilərsiniz, zəhmət olmasa?"},
      {"Could you please open the window?", "Siz pəncərəni aça bilərsiniz, zəhmət olmasa?"},
      {"Could you please not shout?", "Siz qışqıra bilməzsiniz, zəhmət olmasa?"},
      {"Can you help me, please?", "Sən mənə kömək edə bilərsən, zəhmət olmasa?"},
      {"Please, could you help me?", "Zəhmət olmasa, siz mənə kömək edə bilərsiniz?"},
      {"Please help me.", "Zəhmət olmasa, mənə kömək edin."},
  });
}

}  // namespace
