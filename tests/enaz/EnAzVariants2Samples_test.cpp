// The shipped English to Azerbaijani data against the second set of everyday variants
// (tests/fixtures/enaz/en-az-variants-2.tsv: negated subjects before an auxiliary,
// homonyms of everyday words, imperatives joined by "and", "please" and "let us" with
// "not", indirect questions, the past perfect, ages and clock times, two objects, lists
// over clauses, quotations), one test per sentence through `Tercume`. A line may give
// several references separated by " | ": the sentence is exact when the output is one of
// them. A sentence the data do not yet give exactly keeps its current output pinned here
// with what it waits for.
#include "enaz/analysis/unEnAzTercume.h"

#include "PinnedSamples.h"

#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

namespace {

using testsupport::Sample;

std::vector<Sample> readVariants2Samples() { return testsupport::readSamples("enaz/en-az-variants-2.tsv"); }

const WaitingSamples& variants2Waiting() {
  static const WaitingSamples waiting = {
      {"Wait a minute...", {"Dəqiqə gözlə...", "\"a\" before a noun of time as \"bir\" in an imperative"}},
      {"We watched the leaves fall.", {"Biz məzuniyyətlərə baxdıq, yıxılır.", "a bare verb after a noun object: the verbal noun of a verb of perception or of \"make\""}},
      {"Tea - or coffee?", {"Çay yoxsa qəhvə?", "a dialogue dash or a dash inside the sentence kept in its place"}},
      {"She watched her son play football.", {"O, oğluna baxdı, futbol oynayır.", "a bare verb after a noun object: the verbal noun of a verb of perception or of \"make\""}},
      {"Make your brother help you.", {"Qardaşını et, sənə kömək edir.", "a bare verb after a noun object: the verbal noun of a verb of perception or of \"make\""}},
      {"I don’t know her phone number.", {"Mən telefon nömrəsini bilmirəm.", "a curly apostrophe in a contraction and \"her\" before a compound of nouns"}},
      {"He's been here since Monday.", {"O bazar ertəsindən bəri burada olulur.", "\"has been\" with a place or an adjective and \"since\": the present of be"}},
      {"He has been here since Monday.", {"O, bazar ertəsindən bəri burada olmuşdur.", "\"has been\" with a place or an adjective and \"since\": the present of be"}},
      {"She's been ill since Friday.", {"O cümədən bəri xəstə olulur.", "\"has been\" with a place or an adjective and \"since\": the present of be"}},
      {"I'd help you if I could.", {"Əgər mən bildimsə, sənə kömək edərdim.", "the unreal conditional (-saydı) of a clause of if"}},
      {"I will tell nobody.", {"Mən heç kimi deməyəcəyəm.", "the dative of the person told before a negated object"}},
      {"The meeting is on the 5th of May.", {"Görüş bilərin 5th-dədir.", "dates: a day of a month (\"mayın 5-də\")"}},
      {"I can open this can.", {"Mən bilirəm bunu aça bilirəm.", "\"can\" as a noun after a determiner"}},
      {"He left his bag on the left side.", {"O, gedilmiş tərəfdə çantasını getdi.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"I left my keys at home.", {"Mən evdə açarlarımı getdim.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"It doesn't matter.", {"O əhəmiyyəti olmur.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"We are guides in this museum.", {"Biz bu muzeydə bələdçilərik.", "the number of a predicate noun after a plural subject"}},
      {"I waited about an hour.", {"Mən saat haqqında gözlədim.", "\"about\" with \"an\" and a unit of time: \"təxminən bir saat\""}},
      {"The door is locked.", {"Qapı kilidlənir.", "a participle after be read as a state or a feeling"}},
      {"She was surprised by the news.", {"O xəbər tərəfindən təəccübləndirildi.", "a participle after be read as a state or a feeling"}},
      {"We will meet on May 5.", {"Biz 5 bilərikdə görüşəcəyik.", "dates: a day of a month (\"mayın 5-də\")"}},
      {"My sisters are nurses.", {"Bacılarım tibb bacılarıdırlar.", "the number of a predicate noun after a plural subject"}},
      {"How old is your daughter?", {"Necə köhnə qızındır?", "ages and clock times: \"neçə yaşı var\", \"altının yarısı\""}},
      {"I am looking forward to seeing you.", {"Mən səbirsizliklə gözləyirəm, səni görür.", "an -ing form as the object of a phrasal verb with \"to\""}},
      {"I get up at half past six.", {"Mən altı yarı keçmişində qalxıram.", "ages and clock times: \"neçə yaşı var\", \"altının yarısı\""}},
      {"She usually has a shower in the morning.", {"Onun adətən səhər duşu var.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"My friend from London called me.", {"Londondan dostum mənə zəng etdi.", "a prepositional phrase after its noun: the attributive -dakı"}},
      {"Do your parents have a garden?", {"Valideynlərini et, bağ var?", "a question whose subject has an attribute, a possessive or a noun phrase under \"do\""}},
      {"Is this book yours?", {"Bu kitab sənin?", "a question whose subject has an attribute, a possessive or a noun phrase under \"do\""}},
      {"Is the big dog dangerous?", {"Təhlükəli böyük it?", "a question whose subject has an attribute, a possessive or a noun phrase under \"do\""}},
      {"Are your old friends here?", {"Burada köhnə dostların?", "a question whose subject has an attribute, a possessive or a noun phrase under \"do\""}},
      {"Does your sister like tea?", {"Çay kimi bacın et?", "a question whose subject has an attribute, a possessive or a noun phrase under \"do\""}},
      {"When I came home, my wife was cooking.", {"Mən evə gələndə arvadım bişirirdi.", "an intransitive use of a verb that takes an object (\"yemək bişir\")"}},
      {"I know where she lives.", {"Mən onu harada tanıyıram, yaşayır.", "an indirect question: the participle -dığı with the possessive of its subject"}},
      {"Tell me where you live.", {"Sən harada mənə de, yaşayır.", "an indirect question: the participle -dığı with the possessive of its subject"}},
      {"I wonder why he left so early.", {"Mən o niyə maraqlanıram, belə erkən getdi.", "an indirect question: the participle -dığı with the possessive of its subject"}},
      {"I don't remember where I put my keys.", {"Mən məni harada yadına salmıram, açarlarımı qoyur.", "an indirect question: the participle -dığı with the possessive of its subject"}},
      {"We will go out after the rain stops.", {"Biz yağışdan sonra çıxacağıq, dayanır.", "a clause of time or cause after its main clause, or of \"as\", \"because\", \"once\": the converb or \"olduğu üçün\""}},
      {"If I were rich, I would buy a big house.", {"Əgər mən varlı idimsə, böyük bir ev alardım.", "the unreal conditional (-saydı) of a clause of if"}},
      {"Once you finish, you can go home.", {"Bir dəfə sən bitirirsən, evə gedə bilirsən.", "a clause of time or cause after its main clause, or of \"as\", \"because\", \"once\": the converb or \"olduğu üçün\""}},
      {"Leave early so that you don't miss the train.", {"Tez get ki, sən qatarı darıxmasınsan.", "the negated wish after \"so that\" and the verb of \"miss the train\""}},
      {"I don't know if he will come.", {"Əgər o gələcəksə, mən bilmirəm.", "an indirect question: the participle -dığı with the possessive of its subject"}},
      {"As I was tired, I went to bed early.", {"Mən yorğun idim, tez yatdım.", "a clause of time or cause after its main clause, or of \"as\", \"because\", \"once\": the converb or \"olduğu üçün\""}},
      {"When you are free, write to me.", {"Sən azad olanda mənə yaz.", "a clause of time before an imperative: the converb -anda in place of \"nə vaxt\""}},
      {"Please turn the music down.", {"Zəhmət olmasa, musiqini rədd edin.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"They ran out of milk.", {"Onlar süd qurtardılar.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"I bought apples, oranges and bananas.", {"Mən almaları, portağalları və bananları aldım.", "a bare plural object, generic: no accusative and no plural"}},
      {"He is tall, strong and handsome.", {"O hündürdür, güclü və yaraşıqlı.", "a list of adjectives after be: one copula after the last"}},
      {"You can either call or write.", {"Sən bilirsən zəng edir və ya yazır.", "either ... or, neither ... nor"}},
      {"She is smart, kind and very funny.", {"O ağıllıdır, növ çox və gülməlidir.", "a list of adjectives after be: one copula after the last"}},
      {"Neither my brother nor my sister came.", {"Qardaşım bacım gəldi.", "either ... or, neither ... nor"}},
      {"My sister sings and my brother plays the guitar.", {"Bacım oxuyur və qardaşım gitaranı oynayır.", "two clauses with subjects of their own: the pronoun and \"çal\" of an instrument"}},
      {"She washed the car and he cut the grass.", {"O, maşını yudu o və o otu kəsdi.", "two clauses with subjects of their own: the pronoun and \"çal\" of an instrument"}},
      {"The word \"peace\" is very important.", {"Söz \"sülhü\" çox vacibdir.", "a quoted word or question inside the sentence"}},
      {"\"Where are you going?\" asked my mother.", {"\"Sən haradasan gedir\"? anamdan soruşdu.", "a quoted word or question inside the sentence"}},
      {"I didn't understand the word \"deadline\".", {"Mən söz \"son tarixini\" başa düşmədim.", "a quoted word or question inside the sentence"}},
      {"\"Are you ready?\" he asked.", {"\"Hazır sən\"? o soruşdu.", "a quoted word or question inside the sentence"}},
      {"He shouted \"Stop!\" and ran away.", {"O \"dayanmaq\" qışqırdı! və qaçdı.", "a quoted word or question inside the sentence"}},
      {"I read the book \"Ali and Nino\" twice.", {"Mən iki dəfə kitab \"Ali və Ninosunu\" oxuyuram.", "a quoted word or question inside the sentence"}},
      {"She took a photo of us.", {"O, bizim fotosunu götürdü.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"They had a party last night.", {"Onların dünən gecə partiyası vardı.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"My friend, a young doctor, works in Baku.", {"Dostum, gənc bir həkim, Bakıda işləyir.", "an apposition between commas placed before its noun"}},
      {"I met Anar, my old classmate, yesterday.", {"Mən Anar, qoca sinif yoldaşımla görüşdüm, dünən.", "an apposition between commas placed before its noun"}},
      {"Our capital, Baku, is on the Caspian Sea.", {"Paytaxtımız, Bakı, Sea Caspian-dadır.", "an apposition between commas placed before its noun"}},
      {"She brought her mother some flowers.", {"O, anasına bəzi gülləri gətirdi.", "two objects: the receiver in the dative before the thing"}},
      {"Because he was ill, he stayed in bed.", {"Çünki o xəstə idi, yataqda qaldı.", "a clause of time or cause after its main clause, or of \"as\", \"because\", \"once\": the converb or \"olduğu üçün\""}},
      {"We will stay at home if it rains.", {"Əgər yağış yağırsa, biz evdə qalacağıq.", "a clause of if after a main clause with \"will\": the plain conditional"}},
      {"After we ate, we went for a walk.", {"Biz yedikdən sonra gəzinti üçün getdik.", "\"go for a walk\": the infinitive of purpose \"gəzməyə\""}},
      {"Does your sister have a car?", {"Maşın var bacın?", "a question whose subject has an attribute, a possessive or a noun phrase under \"do\""}},
      {"The dog sitting under the table is ours.", {"İt bizim stolun altında oturur.", "an -ing participle after its noun or after \"a\", and the passive of the present continuous in a question"}},
      {"There is a sleeping cat on the sofa.", {"Divanda pişik yatan var.", "an -ing participle after its noun or after \"a\", and the passive of the present continuous in a question"}},
      {"Are the windows being cleaned now?", {"İndi təmizlənərək pəncərələr?", "a question whose subject has an attribute, a possessive or a noun phrase under \"do\""}},
      {"They had already eaten when I came.", {"Mən gələndə onlar ye artıq var.", "the past perfect (-mışdı)"}},
      {"They had eaten before I came.", {"Mən gəlmədən əvvəl onlar ye var.", "the past perfect (-mışdı)"}},
      {"We had never seen the sea before.", {"Biz əvvəl görülmüş dəniz heç vaxt varma.", "the past perfect (-mışdı)"}},
      {"They weren't students.", {"Onlar tələbələr deyildilər.", "the number of a predicate noun after a plural subject"}},
      {"They cut down the old tree.", {"Onlar köhnə ağacdan aşağı kəsirlər.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"She doesn't have to work on Saturdays.", {"O, şənbələr üzərində işləməli deyil.", "\"on Saturdays\" after a verb that also forms a combination with \"on\""}},
      {"You are my best friends.", {"Sən ən yaxşı dostlarımsan.", "the number of a predicate noun after a plural subject"}},
      {"Don't open the window, children.", {"Pəncərəni, uşaqları açma.", "a person called at the end of an imperative: the plural imperative"}},
      {"She is at her sister's house.", {"O, bacısının evində.", "the copula after a place in the locative of a possessed noun"}},
  };
  return waiting;
}

class EnAzVariants2Sample : public ShippedEnAzSentenceTest, public ::testing::WithParamInterface<Sample> {};

std::string variants2Name(const ::testing::TestParamInfo<Sample>& info) {
  return "variants2_" + std::to_string(info.index + 1);
}

}  // namespace

TEST(EnAzVariants2SampleList, HoldsTheHundredAndTwentySentences) {
  const auto samples = readVariants2Samples();
  ASSERT_EQ(samples.size(), 120u);
  expectWaitingListed(samples, variants2Waiting());
  for (const Sample& s : samples) EXPECT_GE(testsupport::referencesOf(s.expected).size(), 1u) << s.source;
}

TEST_P(EnAzVariants2Sample, Translates) {
  const Sample& sample = GetParam();
  testsupport::expectOneOfReferences(sample, translated(sample.source), variants2Waiting());
}

INSTANTIATE_TEST_SUITE_P(Shipped, EnAzVariants2Sample, ::testing::ValuesIn(readVariants2Samples()), variants2Name);
