// The shipped Azerbaijani to English data against the second set of everyday variants
// (tests/fixtures/azen/az-en-variants-2.tsv: letters and chat lines in other persons,
// tenses, with negations, questions, owned and counted subjects, names and quotes),
// one test per sentence through the program's entry. Each line may give several
// English references; any of them counts. A sentence the data do not yet give is on
// the waiting list with its current output, pinned so that any change shows, and the
// construction it waits for; it is then skipped.
#include "AzEnBuilders.h"

#include "tests/support/PinnedSamples.h"
#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace azen::testing {
namespace {

using testsupport::referencesOf;
using testsupport::Sample;
using testsupport::WaitingSamples;

std::vector<Sample> readSecondVariantSamples() { return testsupport::readSamples("azen/az-en-variants-2.tsv"); }

const WaitingSamples& secondVariantsWaiting() {
  static const WaitingSamples waiting = {
      {"Mən, sən və o, hamımız dostuq.",
       {"I, you and he are all friends.",
        "word order and agreement around owned nouns"}},
      {"Mənim e-poçtum ali_55@gmail.com-dur.",
       {"E-poçtum is ali_55@gmail.com I.",
        "word order and agreement around owned nouns"}},
      {"Çərşənbə axşamı dərsimiz var.",
       {"There is our lesson on Tuesday.",
        "having and existence (\"there is\", \"do you have\")"}},
      {"Dünən axşam biz dostlarımızla parkda gəzdik və sonra evə qayıtdıq.",
       {"We walked with our friends in the park last night and then returned home.",
        "\"after\" and \"in\" with sonra"}},
      {"Yağışdan sonra hava təmizləndi.",
       {"The weather was cleaned after the rain.",
        "\"after\" and \"in\" with sonra"}},
      {"Çox çalışsam da, imtahandan kəsildim.",
       {"Although I tried a lot, I failed the exam.",
        "word order and agreement around owned nouns"}},
      {"Pul az olsa da, biz xoşbəxt idik.",
       {"Although the money was few, we were happy.",
        "the liking expression with its owner"}},
      {"Çayı soyumadan iç.",
       {"The tea drink without cooling.",
        "word choice and word order of this everyday construction"}},
      {"Universitetin tələbələrinin çoxu kənddən gəlib.",
       {"He has come the very the students of the university from the village.",
        "genitive chains and owned nouns"}},
      {"Sözü kəsilən müəllim susdu.",
       {"The teacher whose word was cut kept quiet.",
        "titles with names"}},
      {"Səhər gələn qonaqlar getdilər.",
       {"The guests who came in the morning went.",
        "word choice and word order of this everyday construction"}},
      {"Biz keçən həftə nənəmgilə getmişdik.",
       {"We had gone last week to my grandma's.",
        "word order and agreement around owned nouns"}},
      {"Biz bir dost kimi danışdıq.",
       {"We spoke like one friend.",
        "\"like\" and \"as soon as\" with kimi"}},
      {"Sənin kimi dostum yoxdur.",
       {"My friend no like you.",
        "\"like\" and \"as soon as\" with kimi"}},
      {"Kitabın son səhifəsi yoxdur.",
       {"The book does not have a last page.",
        "having and existence (\"there is\", \"do you have\")"}},
      {"O, gec gəldiyindən dərsə buraxılmadı.",
       {"Because he came late, he was not released lesson.",
        "participle clauses with their person"}},
      {"Sən getdiyindən bəri darıxıram.",
       {"Since you left, I have missed you.",
        "participle clauses with their person"}},
      {"Oxumayan tələbələr kəsildi.",
       {"The students who do not read were cut.",
        "word choice and word order of this everyday construction"}},
      {"Yol uzun olduğu üçün tez çıxdıq.",
       {"Because the road was long, we went out quickly.",
        "participle clauses with their person"}},
      {"Mən müəllim olduğum kimi, o da müəllimdir.",
       {"Just as I am a teacher, he is a teacher, too.",
        "\"like\" and \"as soon as\" with kimi"}},
      {"O güldü, güldü və getdi.",
       {"He laughed, laughed and went.",
        "word choice and word order of this everyday construction"}},
      {"Bu işdən başqa mənim heç nəyim yoxdur.",
       {"No I anything except this work.",
        "\"except\" with başqa"}},
  };
  return waiting;
}

class AzEnSecondVariantSample : public ShippedAzEnTest, public ::testing::WithParamInterface<Sample> {};

std::string secondVariantName(const ::testing::TestParamInfo<Sample>& info) {
  return "variant" + std::to_string(info.index + 1);
}

}  // namespace

TEST(AzEnSecondVariantSampleList, HoldsTheSentencesAndEveryWaitingOneIsAmongThem) {
  const auto samples = readSecondVariantSamples();
  ASSERT_EQ(samples.size(), 291u);
  testsupport::expectWaitingListed(samples, secondVariantsWaiting());
  EXPECT_EQ(referencesOf(samples[0].expected),
            (std::vector<std::string>{"\"Will you come tomorrow?\" he asked.", "\"Will you come tomorrow?\" she asked."}));
}

TEST_P(AzEnSecondVariantSample, TranslatesAsOneOfItsReferences) {
  const Sample& sample = GetParam();
  testsupport::expectOneOfReferences(sample, translatedText(sample.source), secondVariantsWaiting());
}

INSTANTIATE_TEST_SUITE_P(Shipped, AzEnSecondVariantSample, ::testing::ValuesIn(readSecondVariantSamples()),
                         secondVariantName);

}  // namespace azen::testing
