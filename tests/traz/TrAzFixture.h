// Shared ground of the Turkish to Azerbaijani engine tests: the direction's tables
// filled in memory from readable rows, and a fake host that records what the engine
// hands to the document window.
#pragma once

#include "traz/unTrAzTercume.h"

#include "common/EngineCallbacks.h"
#include "common/Hooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace traztest {

// A table row written in UTF-8; every cell becomes text of the letter form.
using Row = std::vector<std::string>;

struct TrAzRows {
  std::vector<Row> al{}, sb{}, shek{}, mf{};
};

// Fills the four table globals, each sorted as the packer sorts it.
void fillTrAzTables(const TrAzRows& rows);
// Frees them again.
void clearTrAzTables();

// A suffix row: key and forms ("lar", "lər" two-way; four forms four-way), the rest empty.
Row suffixRow(std::string key, std::vector<std::string> forms);

std::string az(const std::string& utf8);
std::u16string w(const std::string& utf8);
std::string u8(const std::u16string& wide);
std::string u8az(const std::string& form);

struct Delivery {
  std::u16string text;
  int sourceStart, sourceEnd, translationStart, translationEnd;
  std::vector<std::u16string> words;
};

// Installs itself as the engine's callbacks and message pump for its lifetime.
class FakeHost {
public:
  FakeHost();
  ~FakeHost();

  std::vector<int> maxima;
  std::vector<Delivery> deliveries;
  std::vector<int> steps;
  int pumps = 0;
  // Runs at every message-loop yield, after `pumps` has been counted.
  std::function<void()> onPump;

  // Everything delivered, in order.
  std::u16string translation() const;

private:
  vrn::EngineCallbacks previous_;
  vrn::ProcessMessagesHook previousPump_;
};

// A suite over the shipped tables packed into the build tree, loaded once for the suite.
class ShippedTrAzTables : public ::testing::Test {
protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
};

// Translates one word as the piece driver would and returns its record.
traz::TSoz translateWord(const std::string& utf8Word);

}  // namespace traztest
