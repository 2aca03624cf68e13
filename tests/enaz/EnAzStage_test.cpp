// The engine ground: the stage wrapper and its log lines, checked indexing inside a
// stage, and the reset of the engine state.
#include "enaz/analysis/EnAzStage.h"

#include "EnAzBuilders.h"
#include "common/Checked.h"
#include "common/Errors.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/unEnAzTercume.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace enaz;
using namespace enaz::testing;

namespace {

class Stage : public EnAzEngineTest {};

TEST(EnAzStage, FormatLogFillsPlacesInOrder) {
  EXPECT_EQ(formatLog(u"SƏHV! X() {%s}", {u"boom"}), u"SƏHV! X() {boom}");
  EXPECT_EQ(formatLog(u"\"%s\" {%s} %d", {u"a", u"b", u"3"}), u"\"a\" {b} 3");
  EXPECT_EQ(formatLog(u"left %s open", {}), u"left %s open");
  EXPECT_EQ(formatLog(u"100% sure %s", {u"x"}), u"100% sure x");
  EXPECT_EQ(formatLog(u"%%s %x %s%", {u"a", u"b"}), u"%a %x b%");
  EXPECT_EQ(formatLog(u"%s%d", {u"%s", u"2"}), u"%s2");  // an argument is not read again
}

TEST_F(Stage, GuardedStageWritesTheStageLineAndGoesOn) {
  EXPECT_TRUE(guardedStage(u"SƏHV! A {%s}", [] {}));
  EXPECT_FALSE(guardedStage(u"SƏHV! B {%s}", [] { throw std::runtime_error("bad"); }));
  EXPECT_FALSE(guardedStage(u"SƏHV! (C)", [] { throw vrn::SilentAbort(); }));
  EXPECT_FALSE(guardedStage(u"SƏHV! D {%s}", [] { throw 42; }));
  EXPECT_EQ(logLines(), (std::vector<std::string>{"SƏHV! B {bad}", "SƏHV! (C)", "SƏHV! D {}"}));
}

// An index outside an array inside a stage is the stage's caught error: a word that
// lost its readings ends the article pass with its line, nothing worse.
TEST_F(Stage, AnOverrunIsACaughtStageError) {
  TCumle_2 s = sentenceFrom("the boy");
  s.Sozler[0].Oxunushlar.clear();
  ArtiklleriAyir(s);
  EXPECT_TRUE(logHas("SƏHV! (Artikl)"));
  EXPECT_EQ(textOf(s.Sozler), "the boy");
  std::vector<int> v(2);
  EXPECT_FALSE(guardedStage(u"SƏHV! E {%s}", [&] { vrn::checkedAt(v, 2) = 1; }));
}

TEST_F(Stage, ResetPutsTheEngineBackToProgramStart) {
  State.EnAzStopFlag = State.NestedTranslation = State.SixilmaGedir = true;
  State.MerheleBayragi = State.SerhedeQederTopla = true;
  State.NestedDepth = 2;
  State.EOSay = State.TranslatedLength = 5;
  State.SonYer = {3, 1};
  State.TapilanSBYeri = State.TapilanSozYeri = 2;
  State.TapilmayanSozler = {u"x"};
  DebugLogOn = false;
  SerialNo = 9;
  SBdeIndeksErrorText = u"e";
  ResetEnAzState();
  EXPECT_FALSE(State.EnAzStopFlag || State.NestedTranslation || State.SixilmaGedir ||
               State.MerheleBayragi || State.SerhedeQederTopla);
  EXPECT_EQ(State.NestedDepth + State.EOSay + State.TranslatedLength, 0);
  EXPECT_FALSE(State.SonYer.isSet());
  EXPECT_EQ(State.TapilanSBYeri + State.TapilanSozYeri, -2);
  EXPECT_TRUE(State.TapilmayanSozler.empty());
  EXPECT_TRUE(DebugLogOn);
  EXPECT_EQ(SerialNo, 0);
  EXPECT_TRUE(SBdeIndeksErrorText.empty());
}

// The table builder fills any table of the direction sorted as the packer sorts,
// and leaves every table it filled empty again.
TEST_F(Stage, TableBuilderFillsAndEmptiesTables) {
  {
    EnAzTables tables;
    tables.word("b", "002000").word("a", "001000")
        .rows(tblSadeKodlar, 2, {{"004000", "sif"}, {"002000", "ism"}})
        .install();
    ASSERT_EQ(tblSadeKodlar.RecordCount, 2);
    EXPECT_EQ(tblSadeKodlar.Cell(0, 0), "002000");
    ASSERT_EQ(EnAzDictionarySets.size(), 1u);
    EXPECT_TRUE(tblAvtSozluk.LocateIn(1, "a"));
    EXPECT_EQ(tblAvtSozluk.FieldValue(0), "2");
  }
  EXPECT_EQ(tblSadeKodlar.RecordCount, 0);
  EXPECT_EQ(tblAvtSozluk.RecordCount, 0);
  EXPECT_TRUE(EnAzDictionarySets.empty());
}

TEST(FlagScope, PutsTheFlagBackOnEveryExit) {
  bool flag = true;
  try {
    const FlagScope scope(flag, false);
    EXPECT_FALSE(flag);
    throw std::runtime_error("leave");
  } catch (const std::runtime_error&) {
  }
  EXPECT_TRUE(flag);
}

}  // namespace
