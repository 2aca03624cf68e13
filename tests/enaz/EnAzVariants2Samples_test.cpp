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
      {"I can open this can.", {"Mən bilirəm bunu aça bilirəm.", "\"can\" as a noun after a determiner"}},
      {"He left his bag on the left side.", {"O, gedilmiş tərəfdə çantasını getdi.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"I left my keys at home.", {"Mən evdə açarlarımı getdim.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"We are guides in this museum.", {"Biz bu muzeydə bələdçilərik.", "the number of a predicate noun after a plural subject"}},
      {"The door is locked.", {"Qapı kilidlənir.", "a participle after be read as a state or a feeling"}},
      {"My sisters are nurses.", {"Bacılarım tibb bacılarıdırlar.", "the number of a predicate noun after a plural subject"}},
      {"My friend from London called me.", {"Londondan dostum mənə zəng etdi.", "a prepositional phrase after its noun: the attributive -dakı"}},
      {"I wonder why he left so early.", {"Maraqlıdır, o niyə belə erkən getdi.", "\"early\" of a time sooner than expected is \"tez\""}},
      {"We will go out after the rain stops.", {"Yağış dayandıqdan sonra biz çıxacağıq.", "a clause of time or cause after its main clause, or of \"as\", \"because\", \"once\": the converb or \"olduğu üçün\""}},
      {"Please turn the music down.", {"Zəhmət olmasa, musiqini rədd edin.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"They ran out of milk.", {"Onlar süd qurtardılar.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"I bought apples, oranges and bananas.", {"Mən almaları, portağalları və bananları aldım.", "a bare plural object, generic: no accusative and no plural"}},
      {"The word \"peace\" is very important.", {"Söz \"sülhü\" çox vacibdir.", "a quoted word or question inside the sentence"}},
      {"I didn't understand the word \"deadline\".", {"Mən söz \"son tarixini\" başa düşmədim.", "a quoted word or question inside the sentence"}},
      {"He shouted \"Stop!\" and ran away.", {"O \"dayanmaq\" qışqırdı! və qaçdı.", "a quoted word or question inside the sentence"}},
      {"I read the book \"Ali and Nino\" twice.", {"Mən iki dəfə kitab \"Ali və Ninosunu\" oxuyuram.", "a quoted word or question inside the sentence"}},
      {"She took a photo of us.", {"O, bizim şəkil çəkdi.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"My friend, a young doctor, works in Baku.", {"Dostum, gənc bir həkim, Bakıda işləyir.", "an apposition between commas placed before its noun"}},
      {"I met Anar, my old classmate, yesterday.", {"Mən Anar, qoca sinif yoldaşımla görüşdüm, dünən.", "an apposition between commas placed before its noun"}},
      {"Our capital, Baku, is on the Caspian Sea.", {"Paytaxtımız, Bakı, Sea Caspian-dadır.", "an apposition between commas placed before its noun"}},
      {"She brought her mother some flowers.", {"O, anasına bəzi gülləri gətirdi.", "two objects: the receiver in the dative before the thing"}},
      {"The dog sitting under the table is ours.", {"İt stolun altında oturur, bizimdir.", "an -ing participle after its noun or after \"a\", and the passive of the present continuous in a question"}},
      {"There is a sleeping cat on the sofa.", {"Divanda pişik yatan var.", "an -ing participle after its noun or after \"a\", and the passive of the present continuous in a question"}},
      {"We had never seen the sea before.", {"Biz heç vaxt əvvəl dənizi görməmişdik.", "the past perfect (-mışdı)"}},
      {"They weren't students.", {"Onlar tələbələr deyildilər.", "the number of a predicate noun after a plural subject"}},
      {"They cut down the old tree.", {"Onlar köhnə ağacı kəsirlər.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"She doesn't have to work on Saturdays.", {"O, şənbələr üzərində işləməli deyil.", "\"on Saturdays\" after a verb that also forms a combination with \"on\""}},
      {"You are my best friends.", {"Sən ən yaxşı dostlarımsan.", "the number of a predicate noun after a plural subject"}},
      {"She is at her sister's house.", {"O bacısının evindədir.", "the copula after a place in the locative of a possessed noun"}},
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
