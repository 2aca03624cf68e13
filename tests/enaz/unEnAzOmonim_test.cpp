// The rule file and the rule store: rule lines, both readings of the file, the
// errors that fail the load, and the two accessors.
#include "enaz/analysis/unEnAzOmonim.h"

#include "OmonimFixture.h"
#include "common/Errors.h"
#include "tables/VrnFormat.h"
#include "tests/support/TempFolder.h"
#include "tools/vrnpack/Pack.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace enaz;
using namespace enaz::testing;

namespace {

// A data folder of rule files; EnAzDataFolder points at it while it lives.
class RuleFolder {
public:
  RuleFolder() {
    fs::create_directories(folder_ / "src");
    EnAzDataFolder = folder_.path().string() + "/";
  }
  ~RuleFolder() { EnAzDataFolder.clear(); }
  // Packs the plain lines into omelam.vrn and elametler.txt, as the build does.
  void write(const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    vrn::writeFileBytes(folder_ / "src" / "elametler.txt", text);
    vrnpack::packRuleFile(folder_ / "src" / "elametler.txt", folder_.path());
  }
  void writeRaw(const std::string& name, const std::string& bytes) const {
    vrn::writeFileBytes(folder_ / name, bytes);
  }

private:
  testsupport::TempFolder folder_{"omonim"};
};

class RuleStore : public OmonimTest {};

TEST_F(RuleStore, ParsesEveryFieldOfALine) {
  TElamet f;
  ElametSetriniOxu(
      "#2743\t 12 \t2\tignored\t1\t300\t002\t201\t3\t7~-1~0~1~3|4 & 2~0~64~0\tfirst  second\t\tthird",
      f);
  EXPECT_EQ(f.ID, 2743);
  EXPECT_EQ(f.category, 12);
  EXPECT_EQ(f.priorityClass, 2);
  EXPECT_EQ(f.active, 1);
  EXPECT_EQ(f.spare, 300 & 0xFF);  // the low byte of the number
  EXPECT_EQ(f.name, "002");
  EXPECT_EQ(f.targetType, 201);
  EXPECT_EQ(f.mode, 3);
  EXPECT_EQ(f.satisfied, 0);
  ASSERT_EQ(f.conditions.size(), 2u);
  const TFuncCall& negated = f.conditions[0];
  EXPECT_EQ(negated.function, 7);
  EXPECT_EQ(negated.position, -1);
  EXPECT_EQ(negated.flags, 0);
  EXPECT_EQ(negated.negation, 1);
  EXPECT_EQ(negated.arguments, (TVariantArray{"3", "4"}));
  const TFuncCall& units = f.conditions[1];
  EXPECT_EQ(units.function, 2);
  EXPECT_EQ(units.flags, flags::kWordUnits);
  EXPECT_TRUE(units.arguments.empty());
  // A double blank in a description is a line break.
  EXPECT_EQ(f.texts[0], u"first\r\nsecond");
  EXPECT_EQ(f.texts[1], u"");
  EXPECT_EQ(f.texts[2], u"third");
}

TEST_F(RuleStore, NumbersThatAreNoNumbersCountAsZero) {
  TElamet f;
  ElametSetriniOxu("x1\tcat\t1\t\tyes\t0\t\tnone\t-\tabc~1x~~0", f);
  EXPECT_EQ(f.ID, 0);
  EXPECT_EQ(f.category, 0);
  EXPECT_EQ(f.active, 0);
  EXPECT_EQ(f.targetType, 0);
  ASSERT_EQ(f.conditions.size(), 1u);
  EXPECT_EQ(f.conditions[0].function, 0);
  EXPECT_EQ(f.conditions[0].position, 0);
}

TEST_F(RuleStore, LinesWithoutTextsAndEmptyConditions) {
  TElamet f;
  ElametSetriniOxu(ruleLine(1, 1, 1, "3~0~0~0~a&&3~0~0~0~b"), f);
  for (const std::u16string& text : f.texts) EXPECT_TRUE(text.empty());
  ASSERT_EQ(f.conditions.size(), 3u);
  // The empty condition between two "&" never holds: function 0.
  EXPECT_EQ(f.conditions[1], TFuncCall{});
}

struct BadLine {
  const char* line;
  const char* message;
};
const BadLine kBadLines[] = {
    {"1\t1\t1\t\t1\t0\t\t0\t0", "fields 0 to 9"},                  // nine fields
    {"1\t1\t1\t\t1\t0\t\t0\t0\t", "fields 0 to 9"},                // empty last field dropped
    {"1\t1\t1\t\t1\t0\t\t0\t0\t3~0~0", "at least 4"},              // a short condition
    {"1\t1\t1\t\t1\t0\t\t0\t0\t3~0~0~0&2~1", "at least 4"},        // the second is short
};

TEST_F(RuleStore, RefusesShortLinesAndConditions) {
  for (const BadLine& bad : kBadLines) {
    TElamet f;
    try {
      ElametSetriniOxu(bad.line, f);
      ADD_FAILURE() << "accepted: " << bad.line;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(bad.message), std::string::npos) << e.what();
    }
  }
  // With a text after it, an empty conditions field is not a short line.
  TElamet f;
  EXPECT_NO_THROW(ElametSetriniOxu("1\t1\t1\t\t1\t0\t\t0\t0\t\tnote", f));
}

TEST_F(RuleStore, ScrambledAndPlainFilesGiveTheSameStore) {
  RuleFolder folder;
  folder.write({ruleLine(10, 12, 2, "3~0~0~0~run"), "", ruleLine(11, 12, 2, "2~-1~0~0~002|003", "001", 0, 0),
                "#2743\t5\t1\t\t1\t0\t\t0\t0\t2~0~0~1\tdescribed  here",
                ruleLine(12, 0, 0, "8~0~0~0")});
  ElametleriYukle(true);
  const TElametMassivleri scrambled = Elametler;
  ElametleriYukle(false);
  EXPECT_EQ(Elametler, scrambled);
  const TElametMassivi& list = KateqoriyaElametleri(12, 2);
  ASSERT_EQ(list.size(), 2u);
  // File order is kept within a category and class.
  EXPECT_EQ(list[0].ID, 10);
  EXPECT_EQ(list[1].ID, 11);
  ASSERT_EQ(KateqoriyaElametleri(5, 1).size(), 1u);
  EXPECT_EQ(KateqoriyaElametleri(5, 1)[0].texts[0], u"described\r\nhere");
  EXPECT_EQ(Elametler.size(), static_cast<std::size_t>(kCategoryCount));
}

TEST_F(RuleStore, TheFirstThreeCharactersOfThePlainFileAreDropped) {
  RuleFolder folder;
  folder.writeRaw("elametler.txt", "\xEF\xBB\xBF" + ruleLine(7, 3, 1, "3~0~0~0~x") + "\r\n");
  ElametleriYukle(false);
  ASSERT_EQ(KateqoriyaElametleri(3, 1).size(), 1u);
  EXPECT_EQ(KateqoriyaElametleri(3, 1)[0].ID, 7);
}

TEST_F(RuleStore, RangeErrorsFailTheLoadAndKeepTheLinesBefore) {
  const std::pair<std::string, const char*> kCases[] = {
      {ruleLine(2, 1, 4, "3~0~0~0~x"), "the class 4"},
      {ruleLine(2, 334, 1, "3~0~0~0~x"), "the category 334"},
      {ruleLine(2, -1, 1, "3~0~0~0~x"), "the category -1"},
  };
  for (const auto& [line, message] : kCases) {
    RuleFolder folder;
    folder.write({ruleLine(1, 1, 1, "3~0~0~0~x"), line});
    try {
      ElametleriYukle(true);
      ADD_FAILURE() << "loaded: " << line;
    } catch (const vrn::RangeError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("omelam.vrn:2"), std::string::npos) << e.what();
    }
    EXPECT_EQ(KateqoriyaElametleri(1, 1).size(), 1u);
  }
}

TEST_F(RuleStore, AMissingFileOrAShortLineFailsTheLoad) {
  RuleFolder folder;
  EXPECT_THROW(ElametleriYukle(true), std::runtime_error);
  folder.write({ruleLine(1, 1, 1, "3~0~0~0~x"), "2\t1\t1"});
  try {
    ElametleriYukle(false);
    ADD_FAILURE() << "a short line loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("elametler.txt:2"), std::string::npos) << e.what();
  }
  // An empty rule file is a valid, empty store.
  folder.writeRaw("omelam.vrn", "");
  EXPECT_NO_THROW(ElametleriYukle(true));
  EXPECT_TRUE(KateqoriyaElametleri(1, 1).empty());
}

TEST_F(RuleStore, ElametiGoturSearchesCategoriesFromOne) {
  storeRule(ruleLine(40, 0, 1, "3~0~0~0~only-in-zero"));
  storeRule(ruleLine(41, 7, 3, "3~0~0~0~first"));
  storeRule(ruleLine(41, 9, 0, "3~0~0~0~second"));
  TElamet f;
  ElametiGotur(41, f);
  ASSERT_EQ(f.conditions.size(), 1u);
  EXPECT_EQ(f.conditions[0].arguments, TVariantArray{"first"});
  f.name = "x";
  ElametiGotur(40, f);
  EXPECT_EQ(f, TElamet{});  // stored only under category 0
  ElametiGotur(0, f);
  EXPECT_EQ(f, TElamet{});
  ElametiGotur(999, f);
  EXPECT_EQ(f.active, 0);
}

// The store's lists are open to their users: a feature that moved, went or came
// after an earlier look-up is found where it now is.
TEST_F(RuleStore, ElametiGoturFollowsChangesToTheStore) {
  storeRule(ruleLine(50, 5, 1, "3~0~0~0~five"));
  storeRule(ruleLine(51, 6, 2, "3~0~0~0~six"));
  TElamet f;
  ElametiGotur(51, f);
  ASSERT_EQ(f.conditions.size(), 1u);
  EXPECT_EQ(f.conditions[0].arguments, TVariantArray{"six"});

  // Number 51 now stands first in category 2, and its old place holds number 50.
  TElamet moved = KateqoriyaElametleri(6, 2)[0];
  moved.conditions[0].arguments = {"two"};
  KateqoriyaElametleri(2, 0).push_back(moved);
  KateqoriyaElametleri(6, 2)[0] = KateqoriyaElametleri(5, 1)[0];
  ElametiGotur(51, f);
  ASSERT_EQ(f.conditions.size(), 1u);
  EXPECT_EQ(f.conditions[0].arguments, TVariantArray{"two"});
  ElametiGotur(50, f);
  EXPECT_EQ(f.conditions[0].arguments, TVariantArray{"five"});  // the first of two in the walk

  KateqoriyaElametleri(2, 0).clear();
  ElametiGotur(51, f);
  EXPECT_EQ(f, TElamet{});
  storeRule(ruleLine(52, 1, 3, "3~0~0~0~new"));
  ElametiGotur(52, f);
  EXPECT_EQ(f.conditions[0].arguments, TVariantArray{"new"});
  ElametleriTemizle();
  ElametiGotur(52, f);
  EXPECT_EQ(f, TElamet{});
}

TEST_F(RuleStore, KateqoriyaElametleriHandsOutTheStoredList) {
  EXPECT_TRUE(KateqoriyaElametleri(333, 0).empty());
  storeRule(ruleLine(3, 4, 1, "3~0~0~0~x"));
  KateqoriyaElametleri(4, 1)[0].satisfied = 1;
  EXPECT_EQ(Elametler[4][1][0].satisfied, 1);
  EXPECT_THROW(KateqoriyaElametleri(4, 4), vrn::RangeError);
  EXPECT_THROW(KateqoriyaElametleri(4, -1), vrn::RangeError);
  EXPECT_THROW(KateqoriyaElametleri(334, 0), vrn::RangeError);
}

}  // namespace
