// The Turkish to Azerbaijani direction as the program wires it: loaded through the
// dispatcher from the data folder built beside the program, a text goes through the
// engine and comes back piece by piece through the callbacks, unknown words listed.
#include "shell/Directions.h"
#include "shell/EngineRegistry.h"
#include "shell/UnVrnDispatcher.h"

#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "common/Text.h"

#include <gtest/gtest.h>

#include <array>

namespace {

struct Piece {
  std::string text;
  int sourceStart, sourceEnd;
  std::vector<std::string> unknown;
};

class TrAzDirection : public ::testing::Test {
protected:
  void SetUp() override {
    for (int d = 0; d < shell::kDirectionCount; ++d) saved_[d] = shell::setDirectionEntries(d, {});
    shell::registerEngines();
    vrn::setProgramFolder(VARONEL_BINARY_DIR);
    savedDialog_ = vrn::setMessageDialogHook([this](std::u16string_view text, vrn::DialogType, unsigned) {
      boxes_.push_back(vrn::wideToUtf8(text));
      return vrn::DialogResult::OK;
    });
    savedCallbacks_ = vrn::setEngineCallbacks(
        {[](int) {},
         [this](const std::u16string& text, int sourceStart, int sourceEnd, int, int,
                const std::vector<std::u16string>& words) {
           Piece piece{vrn::wideToUtf8(text), sourceStart, sourceEnd, {}};
           for (const auto& word : words) piece.unknown.push_back(vrn::wideToUtf8(word));
           pieces_.push_back(std::move(piece));
         },
         [](int) {}});
  }
  void TearDown() override {
    dispatcher_.UnloadDatabase(shell::kDirectionTrAz);
    for (int d = 0; d < shell::kDirectionCount; ++d) shell::setDirectionEntries(d, std::move(saved_[d]));
    vrn::setMessageDialogHook(std::move(savedDialog_));
    vrn::setEngineCallbacks(std::move(savedCallbacks_));
  }

  shell::TVrnDispatcher dispatcher_;
  std::array<shell::DirectionEntries, shell::kDirectionCount> saved_;
  vrn::MessageDialogHook savedDialog_;
  vrn::EngineCallbacks savedCallbacks_;
  std::vector<std::string> boxes_;
  std::vector<Piece> pieces_;
};

}  // namespace

TEST_F(TrAzDirection, TranslatesThroughTheDispatcherWithTheShippedTables) {
  ASSERT_TRUE(dispatcher_.LoadDatabase(shell::kDirectionTrAz)) << (boxes_.empty() ? "" : boxes_[0]);
  const std::u16string source = vrn::utf8ToWide("Çocuk kitap okuyor. Kız kardeşim Zxqwy'de kalacak.");
  std::u16string result;
  dispatcher_.TranslateText(source, shell::kDirectionTrAz, false, result);
  EXPECT_TRUE(boxes_.empty());
  ASSERT_EQ(pieces_.size(), 2u);
  EXPECT_EQ(pieces_[0].text, "Uşaq kitab oxuyur. ");
  EXPECT_EQ(pieces_[0].sourceStart, 0);
  EXPECT_EQ(pieces_[0].sourceEnd, 20);
  EXPECT_TRUE(pieces_[0].unknown.empty());
  // A name the dictionary does not know keeps its form, takes its ending and is listed.
  EXPECT_EQ(pieces_[1].text, "Bacım Zxqwydə qalacaq.");
  EXPECT_EQ(pieces_[1].sourceEnd, static_cast<int>(source.size()));
  EXPECT_EQ(pieces_[1].unknown, std::vector<std::string>{"Zxqwy'de"});
}
