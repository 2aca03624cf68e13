// Homonyms over the shipped tables: a word with two readings has them chosen by its
// neighbours. The homonym table holds each reading under the keys the context passes
// build (the stem and the class of the next word, the code of the word before and
// the stem), and the word list gives the marks of the passes that read a word by its
// own form ("c": another reading with suffixes). Every homonym among the 3,000 most
// frequent word forms has such a key or mark.
#include "AzEnBuilders.h"

#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProseduralar.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace azen::testing {
namespace {

using ShippedHomonyms = ShippedAzEnTest;

TEST_F(ShippedHomonyms, TheNextWordChoosesTheReading) {
  expectTranslations({
      // An adverb's adjective before a noun.
      {"O yaxşı müəllimdir.", "He is a good teacher."},
      {"O yaxşı həkimdir.", "He is a good doctor."},
      {"Mən yaxşı kitab oxudum.", "I read a good book."},
      // ... and the adverb before a verb.
      {"O yaxşı oxuyur.", "He reads well."},
      // An adjective's adverb before a verb (no "-ly" made of the adjective).
      {"O ağır işləyir.", "He works hard."},
      {"O pis yazır.", "He writes badly."},
      {"Onlar yavaş gedirlər.", "They go slowly."},
      {"O ciddi danışdı.", "He spoke seriously."},
      {"O sonra gəldi.", "He came later."},
      // A noun's adjective before a noun, its noun before a verb.
      {"Qadın həkim gəldi.", "The woman doctor came."},
      {"Kral gəldi.", "The king came."},
      // "çay" before a verb is drunk; as the subject of its adjectives a river.
      {"Biz çay içdik.", "We drank tea."},
      {"Çay uzun və enlidir.", "The river is long and wide."},
      // ... and tea when it is ready (the next word by its stem, through the copula,
      // the past, the negation and the question).
      {"Çay hazırdır.", "The tea is ready."},
      {"Çay hazır idi.", "The tea was ready."},
      {"Çay hazır deyil.", "The tea is not ready."},
      {"Çay hazırdır?", "Is the tea ready?"},
      // A lone adjective keeps its reading: the adverb needs a verb after it.
      {"Yeni.", "New."},
      {"Kitab (yeni) aldım.", "I bought a book (new)."},
      {"Beş kitab (yeni) aldınmı?", "Did you buy five books (new)?"},
      {"O yeni gəldi.", "He came newly."},
  });
}

TEST_F(ShippedHomonyms, TheWordBeforeChoosesTheReading) {
  expectTranslations({
      // After a noun in the ablative (or the converb read before it) a postposition.
      {"Ondan başqa heç kim gəlmədi.", "Nobody came except him."},
      {"Dərsdən sonra gəldi.", "He came after the lesson."},
      {"Gəldikdən sonra getdi.", "He went after coming."},
      {"Yatmadan əvvəl oxudum.", "I read before sleeping."},
      // After a noun in the dative, "toward".
      {"Evə tərəf getdik.", "We went toward the house."},
  });
}

TEST_F(ShippedHomonyms, SuffixesChooseTheReading) {
  // Marked "c": the adjective bare, the noun with suffixes.
  expectTranslations({
      {"Kitabın sonu maraqlıdır.", "The end of the book is interesting."},
      {"Yağışda gəzdik.", "We walked in the rain."},
      {"Yağış yağır.", "It is raining."},
  });
}

std::vector<std::string> mostFrequentForms(std::size_t count) {
  std::ifstream in(VARONEL_SOURCE_DIR "/tests/fixtures/azen/frequent-forms.txt");
  std::vector<std::string> forms;
  for (std::string line; forms.size() < count && std::getline(in, line);)
    if (!line.empty() && !line.starts_with("#")) forms.push_back(line);
  return forms;
}

TEST_F(ShippedHomonyms, EveryFrequentHomonymHasItsKeysOrMark) {
  ASSERT_FALSE(vrn::AzEnDictionarySets.empty());
  vrn::TCommonTable& main = *vrn::AzEnDictionarySets[0].Main;
  vrn::TCommonTable& homonyms = *vrn::AzEnDictionarySets[0].Homonyms;
  // The stems with a reading under a context key (a key of more than the stem).
  std::set<std::string> keyed;
  for (int r = 0; r < homonyms.RecordCount; ++r)
    if (homonyms.Cell(0, r).find(' ') != std::string::npos) keyed.insert(homonyms.Cell(1, r));
  ASSERT_FALSE(keyed.empty());
  std::string uncovered;
  int homonymForms = 0;
  for (const std::string& word : mostFrequentForms(3000)) {
    TSoz record;
    AnalyseWord(form(word), record);
    const std::string stem = NarrowView(record.stem);
    // "*" is the mark of a homonym the context passes read; the other marks have
    // passes of their own (the verb phrases', the degree words', the choice marks').
    if (!main.Locate(stem) || main.FieldValue(2) != "*") continue;
    ++homonymForms;
    const std::string gloss = main.FieldValue(1);
    // A title: its own pass reads the word after it (a name or not).
    if (main.FieldValue(3) == codes::kCodeAAA) continue;
    const bool verb = main.FieldValue(3).starts_with("001");
    // A verb and a noun of one stem: the look-up reads the one its suffixes belong to.
    if (homonyms.Locate(stem) && homonyms.FieldValue(4).starts_with("001") != verb) continue;
    if (keyed.contains(stem) || keyed.contains(gloss)) continue;
    uncovered += word + " ";
  }
  EXPECT_GT(homonymForms, 50);
  EXPECT_EQ(uncovered, "") << "homonyms without a context key or mark";
}

}  // namespace
}  // namespace azen::testing
