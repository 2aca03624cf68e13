// "The boy reads a book." through the engine: the direction's tables packed from
// source and loaded by the real loader, the analysis of the sentence, and the
// delivery through the engine callbacks.
#include "enaz/analysis/unEnAzTercume.h"

#include "EnAzBuilders.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "enaz/analysis/EnAzState.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

// The sample rows: one entry and one code row per word, the English endings.
const std::vector<std::pair<std::string, std::string>> kSample = {
    {"avtsozluk.tsv", "1\tboy\t\t0\n2\tread\t\t0\n3\tbook\t\t0\n"},
    {"avtsozlukkod.tsv", "1\t1\t002000\t\tins\t1\n2\t2\t001000\tfiz\t\t1\n3\t3\t002000\t\t\t1\n"},
    {"shekilchi.tsv",
     "'s\t084\t002000084\tFalse\t2\t\ned\t010\t001000010\tFalse\t1\t\nes\t083\t002000\tTrue\t2\t\n"
     "ing\t086\t001000086\tFalse\t1\t\ns\t083\t002000\tTrue\t2\t\n"},
};

class Milestone : public EnAzEngineTest {};

TEST_F(Milestone, TheBoyReadsABookIsAnalysed) {
  PackedDirection direction(kSample);
  ASSERT_TRUE(LoadEnAzDatabase());

  TCumle_2 record;
  const SentenceFrame frame = DurgununAyrilmasi(u"The boy reads a book.\r\n", record);
  EXPECT_EQ(frame.suffix, ".\r\n");
  EXPECT_EQ(record.SonIsare, ".");
  std::u16string body = frame.body;
  PrepareSourceText(body);
  EXPECT_EQ(body, u"The boy reads a book");
  SozleriAyir(vrn::wideToCp1251(body), record.Sozler);
  TranslateBracketedParts(record);
  ASSERT_TRUE(analyseSentence(record));

  // The syntax stage has moved every word into the one clause; the phrase analysis
  // has marked the subject and the predicate.
  EXPECT_TRUE(record.Sozler.empty());
  ASSERT_EQ(record.BudaqCumleler.size(), 1u);
  const TCumle& words = record.BudaqCumleler[0].Sozler;
  ASSERT_EQ(words.size(), 3u);
  stringtable dump;
  CumleCedveli(words, dump);
  EXPECT_EQ(dump, (stringtable{{"boy", "002000", "[ mub]", "{ins}"},
                               {"reads", "001000", "[fiz xeb]", ""},
                               {"book", "002000", "", ""}}));
  const TSoz_SB& boy = words[0].Oxunushlar.at(0);
  const TSoz_SB& reads = words[1].Oxunushlar.at(0);
  const TSoz_SB& book = words[2].Oxunushlar.at(0);
  EXPECT_EQ(boy.Artikl, 2);
  EXPECT_EQ(book.Artikl, 1);
  EXPECT_EQ(boy.KodInf.KodId, 1);
  EXPECT_EQ(reads.KodInf.KodId, 2);
  EXPECT_EQ(reads.EnMetn, "read");
  EXPECT_EQ(reads.Kok, "reads");
  ASSERT_EQ(reads.EnShekilchiler.size(), 1u);
  EXPECT_EQ(reads.EnShekilchiler[0].Kod, "083");
  EXPECT_EQ(boy.QrfInf.Reg, rKicik);
  for (int i = 0; i < 3; ++i) {
    const TSoz_SB& r = words[static_cast<std::size_t>(i)].Oxunushlar[0];
    EXPECT_EQ(r.IDler, intarray{i});
    EXPECT_EQ(r.Tip, 1);
    EXPECT_EQ(r.OmTip, 0);
  }
  EXPECT_TRUE(State.TapilmayanSozler.empty());
}

TEST_F(Milestone, TheBoyReadsABookIsDeliveredThroughTheCallbacks) {
  PackedDirection direction(kSample);
  ASSERT_TRUE(LoadEnAzDatabase());
  CallbackCapture capture;
  std::u16string result;
  Tercume(u"The boy reads a book.", result);
  ASSERT_EQ(capture.deliveries.size(), 1u);
  const Delivery& d = capture.deliveries[0];
  EXPECT_EQ(d.sourceStart, 0);
  EXPECT_EQ(d.sourceEnd, 23);
  EXPECT_EQ(d.targetStart, 0);
  EXPECT_EQ(d.targetEnd, static_cast<int>(d.text.size()));
  // The terminator comes back behind whatever synthesis makes of the sentence.
  EXPECT_TRUE(d.text.ends_with(u".\r\n"));
  EXPECT_EQ(result, d.text);
  EXPECT_TRUE(d.words.empty());
  EXPECT_EQ(capture.maxima, std::vector<int>{23});
  EXPECT_EQ(capture.steps, std::vector<int>{23});
}

}  // namespace
