// Clauses and verb forms of everyday English through the whole direction with the
// shipped data: the past perfect of "had" and a participle, the conditional of a clause
// of "if" beside "will" and "would" (the unreal -saydı), a clause of "because" or "as"
// first in the sentence (-dığı üçün with the person of its subject), a list of
// complements of be with one copula, "neither ... nor" and "either ... or", a clause of
// "once" or "after" before its subject and verb, and two clauses joined by "and", each
// with its own subject; a quoted question or exclamation before its speaker, and one
// after its speaker; "since" of a time beside a perfect; "before" closing a perfect;
// relative clauses of "whose", of be and its complement, and of the passive; "inside"
// and "outside" as adverbs. Each kind is tried in several persons, with a noun subject,
// negated, in a question, and beside the sentences it must leave as they are.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedClauseKinds = ShippedEnAzSentenceTest;

TEST_F(ShippedClauseKinds, HadBeforeAParticipleIsThePastPerfect) {
  expectTranslations({
      {"They had eaten.", "Onlar yemişdilər."},
      {"I had finished the work.", "Mən işi bitirmişdim."},
      {"She had gone home.", "O evə getmişdi."},
      {"You had already left.", "Sən artıq getmişdin."},
      {"We had not seen him.", "Biz onu görməmişdik."},
      {"My brother had bought a car.", "Qardaşım maşın almışdı."},
      {"Had you seen it?", "Sən onu görmüşdün?"},
      {"They had eaten before I came.", "Mən gəlmədən əvvəl onlar yemişdilər."},
      {"They had already eaten when I came.", "Mən gələndə onlar artıq yemişdilər."},
      // "had" before a noun phrase stays the possession, "have" the present perfect.
      {"He had a car.", "Onun maşını vardı."},
      {"They have eaten.", "Onlar yemişdirlər."},
  });
}

TEST_F(ShippedClauseKinds, AClauseOfIfTakesTheConditionalOfItsMainClause) {
  expectTranslations({
      // beside "would": the unreal conditional -saydı, be as "ol"
      {"If I were rich, I would buy a big house.", "Əgər mən varlı olsaydım, böyük bir ev alardım."},
      {"If you were here, we would go together.", "Əgər sən burada olsaydın, biz birlikdə gedərdik."},
      {"If they knew, they would help.", "Əgər onlar bilsəydilər, kömək edərdilər."},
      {"If she didn't work, she would be free.", "Əgər o işləməsəydi, azad olardı."},
      {"I'd help you if I could.", "Əgər mən bacarsaydım, sənə kömək edərdim."},
      {"I would buy a car if I had money.", "Əgər mənim pulum olsaydı, maşın alardım."},
      // beside "will", before or after it: the plain conditional
      {"We will stay at home if it rains.", "Əgər yağış yağsa, biz evdə qalacağıq."},
      {"She will come if you call her.", "Əgər sən ona zəng etsən, o gələcək."},
      {"Tell him if he comes.", "Əgər o gəlsə, ona de."},
  });
}

TEST_F(ShippedClauseKinds, WouldBeAndCouldAloneKeepTheirVerb) {
  expectTranslations({
      {"I would be happy.", "Mən xoşbəxt olardım."},
      {"They would not be angry.", "Onlar hirsli olmazdılar."},
      {"I tried but I couldn't.", "Mən çalışdım, amma bacarmadım."},
      {"I could not come.", "Mən gələ bilmədim."},
      {"I could swim.", "Mən üzə bildim."},
  });
}

TEST_F(ShippedClauseKinds, ACauseFirstInTheSentenceIsTheParticipleOfItsSubject) {
  expectTranslations({
      {"Because he was ill, he stayed in bed.", "O, xəstə olduğu üçün yataqda qaldı."},
      {"As I was tired, I went to bed early.", "Mən yorğun olduğum üçün tez yatdım."},
      {"Because we were tired, we slept.", "Biz yorğun olduğumuz üçün yatdıq."},
      {"Because they were late, we started.", "Onlar gec olduqları üçün biz başladıq."},
      {"Because my brother is ill, I am here.", "Qardaşım xəstə olduğu üçün mən buradayam."},
      {"Because it rained, we stayed at home.", "Yağış yağdığı üçün biz evdə qaldıq."},
      {"As it was late, we went home.", "Gec olduğu üçün biz evə getdik."},
      {"Because she didn't call, I was angry.", "O, zəng etmədiyi üçün mən hirsli idim."},
      // after its main clause "because" stays çünki; "as" before a phrase is no cause
      {"I stayed at home because I was ill.", "Mən evdə qaldım, çünki xəstə idim."},
      {"As you know, he is here.", "Bilirsən, o buradadır."},
  });
}

TEST_F(ShippedClauseKinds, AListOfComplementsOfBeTakesOneCopulaAfterItsLastMember) {
  expectTranslations({
      {"He is tall, strong and handsome.", "O, hündür, güclü və yaraşıqlıdır."},
      {"She is smart, kind and very funny.", "O, ağıllı, mehriban və çox gülməlidir."},
      {"I am tired, hungry and ill.", "Mən yorğun, ac və xəstəyəm."},
      {"You are young, rich and happy.", "Sən gənc, varlı və xoşbəxtsən."},
      {"The room is small, dark and cold.", "Otaq kiçik, qaranlıq və soyuqdur."},
      {"My brothers are tall, strong and handsome.", "Qardaşlarım hündür, güclü və yaraşıqlıdırlar."},
      // a person called and a clause of "but" keep their own copula
      {"He is a doctor, my friend.", "O həkimdir, dostum."},
      {"I am tired, my friend, but happy.", "Mən yorğunam, dostum, amma xoşbəxtəm."},
      {"The book is old but interesting.", "Kitab köhnədir, amma maraqlıdır."},
  });
}

TEST_F(ShippedClauseKinds, NeitherNorAndEitherOrOpenEachMember) {
  expectTranslations({
      {"Neither my brother nor my sister came.", "Nə qardaşım, nə də bacım gəldi."},
      {"Neither Anar nor Leyla came.", "Nə Anar, nə də Leyla gəldi."},
      {"Either you or your brother must go.", "Ya sən, ya da qardaşın getməlisən."},
      {"Both my brother and my sister came.", "Həm qardaşım, həm də bacım gəldilər."},
      {"Neither of them came.", "Onlardan heç biri gəlmədi."},
      // "either" between a modal and its verbs opens the list of the verbs
      {"You can either call or write.", "Sən ya zəng edə, ya da yaza bilirsən."},
      {"You can either call me or send an email.", "Sən ya mənə zəng edə, ya da e-məktub göndərə bilirsən."},
      {"They can either read or write.", "Onlar ya oxuya, ya da yaza bilirlər."},
      {"You must either eat or sleep.", "Sən ya yeməlisən, ya da yatmalısan."},
      {"You can call or write.", "Sən zəng edə və ya yaza bilirsən."},
  });
}

TEST_F(ShippedClauseKinds, AClauseOfTimeOpensBeforeItsSubjectAndVerb) {
  expectTranslations({
      {"Once you finish, you can go home.", "Sən bitirən kimi evə gedə bilirsən."},
      {"Once he arrives, we will eat.", "O gələn kimi biz yeyəcəyik."},
      {"After the rain stops, we will go out.", "Yağış dayandıqdan sonra biz çölə çıxacağıq."},
      {"We will go out after the rain stops.", "Yağış dayandıqdan sonra biz çölə çıxacağıq."},
      // "once" of a time in the past, and "after" before its noun alone
      {"Once I saw a bear.", "Bir dəfə mən ayı gördüm."},
      {"I was there once.", "Mən bir dəfə orada idim."},
      {"She left after the lessons.", "O, dərslərdən sonra getdi."},
  });
}

TEST_F(ShippedClauseKinds, TwoClausesJoinedByAndKeepTheirOwnSubjects) {
  expectTranslations({
      {"She washed the car and he cut the grass.", "O, maşını yudu və o, otu kəsdi."},
      {"She washed the car and he cleaned the room.", "O, maşını yudu və o, otağı təmizlədi."},
      {"I cooked dinner and she washed the dishes.", "Mən şam yeməyi bişirdim və o, qabları yudu."},
      {"The book I read was good.", "Oxuduğum kitab yaxşı idi."},
      // "play" with an instrument is çal- without a case, with a game oyna-
      {"My sister sings and my brother plays the guitar.", "Bacım oxuyur və qardaşım gitara çalır."},
      {"Can you play the violin?", "Sən skripka çala bilərsən?"},
      {"They play football.", "Onlar futbol oynayırlar."},
  });
}

TEST_F(ShippedClauseKinds, AQuotedQuestionOrExclamationIsASentenceBeforeItsSpeaker) {
  expectTranslations({
      {"\"Are you ready?\" he asked.", "\"Sən hazırsan?\" o soruşdu."},
      {"\"Where are you going?\" asked my mother.", "\"Sən hara gedirsən?\" anam soruşdu."},
      {"\"Why?\" asked the teacher.", "\"Niyə?\" müəllim soruşdu."},
      {"\"Stop!\" he shouted.", "\"Dayan!\" o qışqırdı."},
      {"\"Come here!\" said Anar.", "\"Bura gəl!\" Anar dedi."},
      {"\"Is it true?\"", "\"Doğrudur?\""},
      {"\"I am tired,\" she said.", "\"Mən yorğunam,\" o dedi."},
  });
}

TEST_F(ShippedClauseKinds, LookForwardToTakesAnIngFormAsItsObject) {
  expectTranslations({
      {"I am looking forward to seeing you.", "Mən səni görməyi səbirsizliklə gözləyirəm."},
      {"She is looking forward to the holiday.", "O, bayramı səbirsizliklə gözləyir."},
  });
}

TEST_F(ShippedClauseKinds, ANegatedWishAfterSoThatAndMissingATrain) {
  expectTranslations({
      {"Leave early so that you don't miss the train.", "Tez get ki, qatardan qalmayasan."},
      {"Hurry so that we don't miss the bus.", "Tələs ki, biz avtobusdan qalmayaq."},
      {"Speak slowly so that they don't forget it.", "Yavaş danış ki, onlar onu unutmasınlar."},
      {"I missed the bus.", "Mən avtobusdan qaldım."},
      {"We will miss the plane.", "Biz təyyarədən qalacağıq."},
  });
}

}  // namespace

namespace {

TEST_F(ShippedClauseKinds, AnIndirectQuestionIsTheObjectOfItsVerbOfKnowing) {
  expectTranslations({
      // the participle -dığı with its subject's person and the accusative, before the verb
      // of knowing or asking; a subject of the third person keeps its genitive
      {"I know where she lives.", "Mən onun harada yaşadığını bilirəm."},
      {"She knows where we live.", "O harada yaşadığımızı bilir."},
      {"They know where I work.", "Onlar harada işlədiyimi bilirlər."},
      {"I know where my brother works.", "Mən qardaşımın harada işlədiyini bilirəm."},
      {"Tell him where Anna lives.", "Ona Annanın harada yaşadığını de."},
      {"Tell me where you live.", "Mənə harada yaşadığını de."},
      {"Do you know where he lives?", "Sən onun harada yaşadığını bilirsən?"},
      {"I didn't know where they lived.", "Mən onların harada yaşadıqlarını bilmirdim."},
      {"We know what you want.", "Biz nə istədiyini bilirik."},
      // its own object keeps the accusative and stands before "hara", "harada"
      {"I forgot where I put the book.", "Mən kitabı hara qoyduğumu unutdum."},
      {"I don't remember where I put my keys.", "Mən açarlarımı hara qoyduğumu xatırlamıram."},
      {"I know where he went.", "Mən onun hara getdiyini bilirəm."},
      {"Do you remember where we met?", "Sən harada görüşdüyümüzü xatırlayırsan?"},
      // a question of its own keeps its order
      {"Where did you put my keys?", "Sən açarlarımı hara qoydun?"},
      // "know" before a person and a clause of "that" stay as they were
      {"I know her.", "Mən onu tanıyıram."},
      {"I know that she lives here.", "Mən bilirəm ki, o, burada yaşayır."},
  });
}

TEST_F(ShippedClauseKinds, WhenOrWhereAfterAnObjectNounIsARelativeClause) {
  expectTranslations({
      // the participle -dığı with its subject's person before the noun
      {"I remember the day when we met.", "Mən görüşdüyümüz günü xatırlayıram."},
      {"Do you remember the day when we first met?", "Sən ilk dəfə görüşdüyümüz günü xatırlayırsan?"},
      {"I like the time when we travel.", "Mən səyahət etdiyimiz vaxtı bəyənirəm."},
      {"She told me the day when he came.", "O, mənə gəldiyi günü dedi."},
      {"I saw the house where she lives.", "Mən yaşadığı evi gördüm."},
      // a clause of time stays one
      {"I was reading when you called.", "Sən zəng edəndə mən oxuyurdum."},
      {"When he comes, tell him.", "O gələndə ona de."},
      // "first" between a subject and its verb is the first time
      {"We first met in Baku.", "Biz ilk dəfə Bakıda görüşdük."},
      {"The first day was cold.", "Birinci gün soyuq idi."},
  });
}

TEST_F(ShippedClauseKinds, WhereOrWhenAfterASubjectOrPredicateNounIsARelativeClause) {
  expectTranslations({
      // after the subject: the participle with its subject's person before the noun,
      // the noun's own predicate after it
      {"The town where I grew up is very small.", "Böyüdüyüm şəhər çox kiçikdir."},
      {"The house where she lives is old.", "Yaşadığı ev köhnədir."},
      {"The school where they study is new.", "Oxuduqları məktəb yenidir."},
      {"The city where my parents live is not far.", "Valideynlərimin yaşadıqları şəhər uzaq deyil."},
      {"The restaurant where we had dinner was expensive.", "Şam yeməyi yediyimiz restoran bahalı idi."},
      {"The house in which I live is old.", "Yaşadığım ev köhnədir."},
      // after a predicate noun, with a name, an adverb or a modal in the clause
      {"This is the house where I live.", "Bu, yaşadığım evdir."},
      {"This is the room where Anna works.", "Bu, Annanın işlədiyi otaqdır."},
      {"This is the café where we first met.", "Bu, ilk dəfə görüşdüyümüz kafedir."},
      {"I found a small hotel where we can stay.", "Mən qala bildiyimiz kiçik bir otel tapdım."},
      // "when" about a noun of time that opens the sentence
      {"The day when we met was rainy.", "Görüşdüyümüz gün yağışlı idi."},
      {"When we met, it was raining.", "Biz görüşəndə yağış yağırdı."},
      // a question of "where" and one after a verb of knowing stay questions
      {"Where do you live?", "Sən harada yaşayırsan?"},
      {"I know where she lives.", "Mən onun harada yaşadığını bilirəm."},
  });
}

TEST_F(ShippedClauseKinds, WithoutBeforeAnIngFormIsAConverbOfMadan) {
  expectTranslations({
      // the converb -madan before the verb it goes with, its object before it
      {"He left without saying goodbye.", "O sağollaşmadan getdi."},
      {"He answered without thinking.", "O düşünmədən cavab verdi."},
      {"They left without paying.", "Onlar ödəmədən getdilər."},
      {"She went to school without eating breakfast.", "O, səhər yeməyi yemədən məktəbə getdi."},
      {"I went out without taking my umbrella.", "Mən çətirimi götürmədən çölə çıxdım."},
      {"You came in without knocking.", "Sən döymədən içəri gəldin."},
      {"She didn't leave without saying goodbye.", "O sağollaşmadan getmədi."},
      {"Without saying anything, he left the room.", "Heç nə demədən, o, otaqdan çıxdı."},
      // a person of "say goodbye to" takes ilə
      {"He left without saying goodbye to us.", "O, bizimlə sağollaşmadan getdi."},
      {"I said goodbye to my friends.", "Mən dostlarımla sağollaşdım."},
      // a noun subject, the object inside the converb clause
      {"My parents left without paying the bill.", "Valideynlərim hesabı ödəmədən getdilər."},
      // an object of the main verb before "without" is no noun of a relative clause
      {"He left the house without locking the door.", "O, qapını kilidləmədən evdən çıxdı."},
      {"They left the restaurant without paying the bill.", "Onlar hesabı ödəmədən restorandan çıxdılar."},
      {"He opened the door without saying anything.", "O, heç nə demədən qapını açdı."},
  });
}

TEST_F(ShippedClauseKinds, AClauseOfWhoOrWhichWithWillTakesTheFutureParticiple) {
  expectTranslations({
      // about its subject: -acaq, a definite object in the accusative after the dative
      {"The man who will give you the keys is my uncle.", "Sənə açarları verəcək kişi əmimdir."},
      {"The girl who will bring the cake is here.", "Tortu gətirəcək qız buradadır."},
      {"The people who will help us are here.", "Bizə kömək edəcək insanlar buradadırlar."},
      {"The students who will pass the exam are happy.", "İmtahandan keçəcək tələbələr xoşbəxtdirlər."},
      {"The man who won't come is my uncle.", "Gəlməyəcək kişi əmimdir."},
      // with a subject of its own: -acaq with the subject's person
      {"This is the book which you will read.", "Bu, oxuyacağın kitabdır."},
      {"The film that we will watch is long.", "Baxacağımız film uzundur."},
      // in the past and the present the participle -an, the object's case as before
      {"The man who gave me the keys is my uncle.", "Mənə açarları verən kişi əmimdir."},
      {"The man who gave me a book is my uncle.", "Mənə kitab verən kişi əmimdir."},
      {"The woman who gives us the books is our teacher.", "Bizə kitabları verən qadın müəllimimizdir."},
      {"The man who came is my uncle.", "Gələn kişi əmimdir."},
      {"Will you come?", "Sən gələcəksən?"},
  });
}

TEST_F(ShippedClauseKinds, AboutLeftAtTheEndOfARelativeClauseAndEveryoneAsItsSubject) {
  expectTranslations({
      // "about" at the end of the clause is what the noun is: no rough number
      {"This is the film that everyone is talking about.", "Bu, hamının danışdığı filmdir."},
      {"This is the film that we are talking about.", "Bu, danışdığımız filmdir."},
      {"The problem that they talked about is serious.", "Danışdıqları problem ciddidir."},
      {"This is the song which she sang about.", "Bu, oxuduğu mahnıdır."},
      // everyone, everybody, somebody and nobody as the clause's own subject take the
      // genitive, the verb the participle with their person
      {"The film which everyone likes is good.", "Hamının sevdiyi film yaxşıdır."},
      {"This is the song which everybody knows.", "Bu, hamının bildiyi mahnıdır."},
      {"The cake which somebody ate was mine.", "Kimsənin yediyi tort mənim idi."},
      {"This is the film which nobody likes.", "Bu, heç kimin sevmədiyi filmdir."},
      // a clause about its subject and "about" of a number stay as they were
      {"The man who lives here is kind.", "Burada yaşayan kişi mehribandır."},
      {"The book that is on the table is mine.", "Stolda olan kitab mənimdir."},
      {"The music that I listen to is loud.", "Qulaq asdığım musiqi ucadır."},
  });
}

TEST_F(ShippedClauseKinds, AClauseOfTimeAfterAnImperativeAndItsObject) {
  expectTranslations({
      {"Wash your hands before you eat.", "Sən yemədən əvvəl əllərini yu."},
      {"Call me before you leave.", "Sən getmədən əvvəl mənə zəng et."},
      {"Wash your hands after you eat.", "Sən yedikdən sonra əllərini yu."},
      {"Wait here until I come back.", "Mən qayıdana qədər burada gözlə."},
  });
}

TEST_F(ShippedClauseKinds, IWonderBeforeAQuestionWordIsMaraqlidir) {
  expectTranslations({
      // "I wonder" first, before a question word: "Maraqlıdır," and the question with its
      // finite verb, the subject before the question word and without a comma
      {"I wonder what he wants.", "Maraqlıdır, o nə istəyir."},
      {"I wonder where she lives.", "Maraqlıdır, o harada yaşayır."},
      {"I wonder why they are late.", "Maraqlıdır, onlar niyə gecikirlər."},
      {"I wonder.", "Mən maraqlanıram."},
      // the subject before other words keeps its comma
      {"He left so early.", "O, belə tez getdi."},
  });
}

TEST_F(ShippedClauseKinds, AnIndirectQuestionOfIfOrWhetherAsksBothWays) {
  expectTranslations({
      {"I don't know if he will come.", "Mən onun gəlib-gəlməyəcəyini bilmirəm."},
      {"I don't know whether they will come.", "Mən onların gəlib-gəlməyəcəklərini bilmirəm."},
      {"They don't know if we will come.", "Onlar gəlib-gəlməyəcəyimizi bilmirlər."},
      {"I don't know if she went home.", "Mən onun evə gedib-getmədiyini bilmirəm."},
      {"I don't know if he will go.", "Mən onun gedib-getməyəcəyini bilmirəm."},
      {"Ask him if he will come.", "Ondan onun gəlib-gəlməyəcəyini soruş."},
      {"She asked me if I read the book.", "O, məndən kitabı oxuyub-oxumadığımı soruşdu."},
      // a clause of "if" beside another verb, also after "tell" and its object, keeps
      // its conditional
      {"Tell him if he comes.", "Əgər o gəlsə, ona de."},
      {"Tell me if you read the book.", "Əgər kitabı oxusan, mənə de."},
      {"We will stay at home if it rains.", "Əgər yağış yağsa, biz evdə qalacağıq."},
  });
}

TEST_F(ShippedClauseKinds, AQuestionOfWhereStandsBeforeTheWholeVerbAndBeOnOl) {
  expectTranslations({
      // after a noun subject: its genitive, "ol" in the participle of the question
      {"Tell me where the station is.", "Mənə stansiyanın harada olduğunu de."},
      {"Do you know where the station is?", "Sən stansiyanın harada olduğunu bilirsən?"},
      {"I don't know where my keys are.", "Mən açarlarımın harada olduğunu bilmirəm."},
      {"Do you know where my phone is?", "Sən telefonumun harada olduğunu bilirsən?"},
      {"I asked where the toilet was.", "Mən tualetin harada olduğunu soruşdum."},
      // inside a request of can or could it stands before the whole verb
      {"Can you tell me where the station is?", "Sən mənə stansiyanın harada olduğunu deyə bilərsən?"},
      {"Could you tell me where my keys are?", "Siz mənə açarlarımın harada olduğunu deyə bilərsiniz?"},
      {"Can you tell me where she lives?", "Sən mənə onun harada yaşadığını deyə bilərsən?"},
      {"I want to know where she lives.", "Mən onun harada yaşadığını bilmək istəyirəm."},
      // a question of its own keeps the copula
      {"Where is the station?", "Stansiya haradadır?"},
      {"Where are you?", "Sən haradasan?"},
  });
}

TEST_F(ShippedClauseKinds, ToldSomeoneNotToDeniesTheVerbToldNotTheTelling) {
  expectTranslations({
      // a clause of "ki" with the duty denied, in every person
      {"My mother told me not to worry.", "Anam mənə dedi ki, mən narahat olmamalıyam."},
      {"He told me not to go.", "O, mənə dedi ki, mən getməməliyəm."},
      {"She told us not to be late.", "O, bizə dedi ki, biz gecikməməliyik."},
      {"The doctor told him not to smoke.", "Həkim ona dedi ki, o siqaret çəkməməlidir."},
      {"Tell them not to wait.", "Onlara de ki, onlar gözləməməlidirlər."},
      {"I told you not to touch it!", "Mən sənə dedim ki, sən ona toxunmamalısan!"},
      // told without "not", and "not" on the telling, stay as they were
      {"He told me to wait outside.", "O, mənə çöldə gözləməyimi dedi."},
      {"She did not tell me.", "O, mənə demədi."},
  });
}

TEST_F(ShippedClauseKinds, AQuestionOfWhenAfterAVerbOfKnowingIsItsObject) {
  expectTranslations({
      // "nə vaxt" and the participle of the question with its subject's person
      {"I know when she comes.", "Mən onun nə vaxt gəldiyini bilirəm."},
      {"Do you know when she will come?", "Sən onun nə vaxt gələcəyini bilirsən?"},
      {"Tell me when you come.", "Mənə nə vaxt gəldiyini de."},
      // a clause of time and one about a noun of time stay as they were
      {"I will tell you when I know.", "Mən biləndə sənə deyəcəyəm."},
      {"I will ask him when he comes.", "O gələndə mən ondan soruşacağam."},
      {"Call me when you arrive.", "Sən gələndə mənə zəng et."},
      {"I remember the day when we met.", "Mən görüşdüyümüz günü xatırlayıram."},
  });
}

TEST_F(ShippedClauseKinds, BeInAQuestionOfIfOrWhetherAsksBothWaysOnOl) {
  expectTranslations({
      // the predicate of be stands on "ol", which pairs as a verb does
      {"She asked if I was hungry.", "O ac olub-olmadığımı soruşdu."},
      {"He asked me if I was tired.", "O, məndən yorğun olub-olmadığımı soruşdu."},
      {"She asked whether we were tired.", "O yorğun olub-olmadığımızı soruşdu."},
      {"I asked if the shop was open.", "Mən mağazanın açıq olub-olmadığını soruşdum."},
      {"I don't know if he is at home.", "Mən onun evdə olub-olmadığını bilmirəm."},
      {"Do you know if she is at home?", "Sən onun evdə olub-olmadığını bilirsən?"},
      {"I don't know if she is a teacher.", "Mən onun müəllim olub-olmadığını bilmirəm."},
      {"Ask him if he is busy.", "Ondan onun məşğul olub-olmadığını soruş."},
      // be elsewhere keeps its copula
      {"He is at home.", "O evdədir."},
      {"If you are tired, go home.", "Əgər yorğunsansa, evə get."},
  });
}

}  // namespace

TEST_F(ShippedClauseKinds, AQuotationAfterItsSpeakerKeepsItsMarkInsideAfterAColon) {
  expectTranslations({
      {"She asked, \"Are you coming with us?\"", "O soruşdu: \"Sən bizimlə gəlirsən?\""},
      {"He asked, \"Where do you live?\"", "O soruşdu: \"Sən harada yaşayırsan?\""},
      {"My mother asked, \"Did you eat?\"", "Anam soruşdu: \"Sən yedin?\""},
      {"He asked me, \"Are you hungry?\"", "O, məndən soruşdu: \"Sən acsan?\""},
      {"The teacher asked us, \"Who wrote this?\"", "Müəllim bizdən soruşdu: \"Kim bunu yazdı?\""},
      {"He shouted, \"Stop!\"", "O qışqırdı: \"Dayan!\""},
      // a statement's full stop closes the sentence after the quotes
      {"Anna said, \"We will come tomorrow.\"", "Anna dedi: \"Biz sabah gələcəyik\"."},
      // the quotation before its speaker and reported speech stay as they were
      {"\"Are you ready?\" he asked.", "\"Sən hazırsan?\" o soruşdu."},
      {"She said that she was tired.", "O dedi ki, yorğundur."},
  });
}

TEST_F(ShippedClauseKinds, SinceBeforeAClauseBesideAPerfectIsATimeFromWhich) {
  expectTranslations({
      {"He has not called since he left.", "O gedəndən bəri zəng etməmişdir."},
      {"They have lived here since they got married.", "Onlar evlənəndən bəri burada yaşayırlar."},
      {"Since we moved to Baku, we have made many friends.", "Biz Bakıya köçəndən bəri çox dost etmişik."},
      // before a point of time "since" was already the time
      {"I haven't seen her since Monday.", "Mən bazar ertəsindən bəri onu görməmişəm."},
      {"I have lived here since 2010.", "Mən 2010-dan bəri burada yaşayıram."},
      // be in the clause stands on "ol"
      {"We have been friends since we were children.", "Biz uşaq olandan bəri dost olmuşuq."},
      // without a perfect it is a cause
      {"Since you are tired, go to bed.", "Madam ki sən yorğunsan, yat."},
      {"Since he didn't call, I went home.", "Madam ki o zəng etmədi, mən evə getdim."},
      {"Since it is raining, we will stay at home.", "Madam ki yağış yağır, biz evdə qalacağıq."},
  });
}

TEST_F(ShippedClauseKinds, BeforeClosingAPerfectIsAnEarlierTimeSaidFirst) {
  expectTranslations({
      {"I had never eaten sushi before.", "Mən əvvəllər heç vaxt suşi yeməmişdim."},
      {"I have never been here before.", "Mən əvvəllər heç vaxt burada olmamışam."},
      {"She had never seen snow before.", "O, əvvəllər heç vaxt qar görməmişdi."},
      {"I have seen this film before.", "Mən əvvəllər bu filmi görmüşəm."},
      {"Have you been to Baku before?", "Sən əvvəllər Bakıda olmusan?"},
      {"I have met your brother before.", "Mən əvvəllər qardaşınla görüşmüşəm."},
      // a negation with "not" and "before" of a clause keep their place
      {"They had not met before.", "Onlar əvvəl görüşməmişdilər."},
      {"They had eaten before I came.", "Mən gəlmədən əvvəl onlar yemişdilər."},
  });
}

TEST_F(ShippedClauseKinds, AClauseOfWhoseIsAParticiplePhraseWithThePossessedNoun) {
  expectTranslations({
      // the possessed noun is the subject: -an
      {"The girl whose brother works here is my friend.", "Qardaşı burada işləyən qız dostumdur."},
      {"The boy whose dog died is sad.", "İti ölən oğlan kədərlidir."},
      {"The children whose parents work late stay at school.", "Valideynləri gec işləyən uşaqlar məktəbdə qalırlar."},
      {"The man whose house was sold left.", "Evi satılan kişi getdi."},
      {"The woman whose husband is a pilot lives here.", "Əri pilot olan qadın burada yaşayır."},
      {"The woman whose car was stolen called the police.", "Maşını oğurlanan qadın polisə zəng etdi."},
      // a relative clause of who or that stays as it was
      {"The man who lives next door is a doctor.", "Qonşuluqda yaşayan kişi həkimdir."},
      {"The book that I bought is interesting.", "Aldığım kitab maraqlıdır."},
  });
}

TEST_F(ShippedClauseKinds, InsideOrOutsideBeforeAConjunctionIsTheAdverb) {
  expectTranslations({
      {"Stay inside until the rain stops.", "Yağış dayanana qədər içəridə qal."},
      {"Wait outside until I call you.", "Mən sənə zəng edənə qədər çöldə gözlə."},
      {"We stayed inside because it was cold.", "Biz içəridə qaldıq, çünki soyuq idi."},
      // before its noun it stays the preposition
      {"The keys are inside the bag.", "Açarlar çantanın içində."},
  });
}

TEST_F(ShippedClauseKinds, BeAndThePassiveOfARelativeClauseTakeTheParticiple) {
  expectTranslations({
      // be and its complement: "olan" after the complement, present or past
      {"The man who is tired went home.", "Yorğun olan kişi evə getdi."},
      {"I met a woman who is a pilot.", "Mən pilot olan qadınla görüşdüm."},
      {"Do you know the man who is outside?", "Sən çöldə olan kişini tanıyırsan?"},
      {"The girl who was sick stayed at home.", "Xəstə olan qız evdə qaldı."},
      {"I have a friend who is a doctor.", "Mənim həkim olan dostum var."},
      {"The children who are hungry can eat now.", "Ac olan uşaqlar indi yeyə bilirlər."},
      // the passive: -an after the passive, no tense
      {"The car that was stolen is mine.", "Oğurlanan maşın mənimdir."},
      {"The letter which was written yesterday is here.", "Dünən yazılan məktub buradadır."},
      {"I know the house that was sold.", "Mən satılan evi bilirəm."},
      {"The room which is cleaned every day is big.", "Hər gün təmizlənən otaq böyükdür."},
      // the progressive and a clause of "that" after a verb of thinking stay
      {"The man who is working here is my father.", "Burada işləyən kişi atamdır."},
      {"I think that the car was stolen.", "Mən düşünürəm ki, maşın oğurlandı."},
      {"The car was stolen.", "Maşın oğurlandı."},
  });
}

TEST_F(ShippedClauseKinds, BeInAClauseOfThatAfterTellingSomeoneKeepsThePresent) {
  expectTranslations({
      {"She told me that she was tired.", "O, mənə dedi ki, yorğundur."},
      {"He told us that he was busy.", "O, bizə dedi ki, məşğuldur."},
      {"They told me that they were hungry.", "Onlar mənə dedilər ki, acdırlar."},
      {"I told him that I was ready.", "Mən ona dedim ki, hazıram."},
      {"He told me he was a doctor.", "O, mənə dedi ki, həkimdir."},
      {"She told me that her brother was ill.", "O, mənə dedi ki, qardaşı xəstədir."},
      // after "said" directly, as before
      {"She said that she was tired.", "O dedi ki, yorğundur."},
  });
}

TEST_F(ShippedClauseKinds, AClauseOfTimeBesideAPoliteImperativeLeavesItsYouOut) {
  expectTranslations({
      {"Please turn off the lights before you leave.", "Getmədən əvvəl zəhmət olmasa, işıqları söndürün."},
      {"Please call me after you finish.", "Bitirdikdən sonra zəhmət olmasa, mənə zəng edin."},
      {"Please call me when you arrive.", "Gələndə zəhmət olmasa, mənə zəng edin."},
      // a plain imperative keeps its "sən", another subject stays
      {"Call me when you arrive.", "Sən gələndə mənə zəng et."},
      {"Wait here until I come back.", "Mən qayıdana qədər burada gözlə."},
  });
}

TEST_F(ShippedClauseKinds, AsLongAsBeforeASubjectIsAClauseOfDigiQeder) {
  expectTranslations({
      {"You can stay as long as you want.", "Sən istədiyin qədər qala bilirsən."},
      {"They can stay as long as they like.", "Onlar bəyəndikləri qədər qala bilirlər."},
      {"You can eat as long as you are hungry.", "Sən ac olduğun qədər yeyə bilirsən."},
      {"As long as you are here, I am happy.", "Sən burada olduğun qədər mən xoşbəxtəm."},
      // a comparison of equality stays one
      {"I am as tall as you.", "Mən sənin kimi hündürəm."},
  });
}

TEST_F(ShippedClauseKinds, ThanksOrAnApologyForAnIngFormIsACauseOfDigiUcun) {
  // The one thanked is the polite you of "sağ olun", left unsaid, its person on the verb.
  expectTranslations({
      {"Thank you for helping me yesterday.", "Dünən mənə kömək etdiyiniz üçün sağ olun."},
      {"Thank you for coming.", "Gəldiyiniz üçün sağ olun."},
      {"Thanks for calling me.", "Mənə zəng etdiyiniz üçün sağ olun."},
      {"Thank you for inviting us to your wedding.", "Bizi toyuna dəvət etdiyiniz üçün sağ olun."},
      {"I'm sorry for being late.", "Mən gec olduğum üçün üzr istəyirəm."},
      // a noun after "for" keeps its fixed expression
      {"Thank you for your help.", "Köməyiniz üçün sağ olun."},
  });
}

TEST_F(ShippedClauseKinds, AClauseFirstThenPleaseAndTheImperativeStayTwoClauses) {
  expectTranslations({
      {"When you finish, please close the door.", "Bitirəndə zəhmət olmasa, qapını bağlayın."},
      {"When you arrive, please call me.", "Gələndə zəhmət olmasa, mənə zəng edin."},
      {"As soon as you arrive, please call me.", "Gələn kimi zəhmət olmasa, mənə zəng edin."},
      {"Before you leave, please turn off the lights.", "Getmədən əvvəl zəhmət olmasa, işıqları söndürün."},
      {"If you see him, please tell him.", "Əgər onu görsən, zəhmət olmasa, ona deyin."},
      // without "please" as before
      {"When you arrive, call me.", "Sən gələndə mənə zəng et."},
  });
}
