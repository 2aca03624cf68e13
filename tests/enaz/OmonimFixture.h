// Builders and a fixture for the tests of the homonym rules: sentences of words with
// readings of every field the rules read, rule lines turned into features by the real
// parser, and the engine fixture with an empty rule store.
#pragma once

#include "enaz/analysis/unEnAzOmonim.h"

#include "EnAzBuilders.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace enaz::testing {

// A reading with a text and a code; homonymy type, tags and punctuation by setters.
struct R {
  TSoz_SB r;
  R(std::string text, std::string code) {
    r.EnMetn = text;
    r.Metn = text;
    r.Metn3 = text;
    r.Kok = std::move(text);
    r.KodInf.Kod = std::move(code);
  }
  R& om(int type) { r.OmTip = type; return *this; }
  R& tags(std::string t) { r.Teqler = std::move(t); return *this; }
  R& punct(std::string p) { r.Durgu = std::move(p); return *this; }
  R& article(int a) { r.Artikl = static_cast<std::uint8_t>(a); return *this; }
  R& person(std::string p) { r.ShexsMetni = std::move(p); return *this; }
  R& kok(std::string k) { r.Kok = std::move(k); return *this; }
  R& kok2(std::string k) { r.Kok2 = std::move(k); return *this; }
  R& cats(std::string c) { r.Kateqoriyalar = std::move(c); return *this; }
  R& suffix(std::string code) { r.EnShekilchiler.push_back({std::move(code), 0}); return *this; }
  R& row(std::string code, double weight) {
    TKodSetri k;
    k.Sutun1 = std::move(code);
    k.Ceki = weight;
    r.KodSetirleri.push_back(std::move(k));
    return *this;
  }
  operator TSoz_SB() const { return r; }
};

// A sentence builder: each word gets a serial number, and its first reading that
// number as ID (as the tokenizer makes words). The word's code is its first reading's.
class SentenceBuilder {
public:
  SentenceBuilder& word(std::vector<TSoz_SB> readings) {
    TSoz w;
    w.Nomre = ++serial_;
    w.HemcinsQrup = -1;
    for (std::size_t k = 0; k < readings.size(); ++k) {
      readings[k].ID = k == 0 ? w.Nomre : 1000 + serial_ * 10 + static_cast<int>(k);
      readings[k].HemcinsQrup = -1;
    }
    if (!readings.empty()) {
      w.Metn = readings.front().EnMetn;
      w.NeticeMetni = w.Metn;
      w.KodInf.Kod = readings.front().KodInf.Kod;
    }
    w.Oxunushlar = std::move(readings);
    words_.push_back(std::move(w));
    return *this;
  }
  SentenceBuilder& word(const TSoz_SB& reading) { return word(std::vector<TSoz_SB>{reading}); }
  SentenceBuilder& word(const R& reading) { return word(std::vector<TSoz_SB>{reading}); }
  TCumle build() const { return words_; }
  operator TCumle() const { return words_; }

private:
  TCumle words_;
  int serial_ = 0;
};

// A rule line: fields 0 to 9 joined by TAB.
inline std::string ruleLine(int id, int category, int priorityClass, std::string_view conditions,
                            std::string_view name = "", int target = 0, int mode = 0) {
  return std::to_string(id) + "\t" + std::to_string(category) + "\t" + std::to_string(priorityClass) +
         "\t\t1\t0\t" + std::string(name) + "\t" + std::to_string(target) + "\t" +
         std::to_string(mode) + "\t" + std::string(conditions);
}

// A feature parsed from its conditions (category 1, class 1 unless given).
inline TElamet feature(std::string_view conditions, int id = 5000, int category = 1,
                       int priorityClass = 1) {
  TElamet f;
  ElametSetriniOxu(ruleLine(id, category, priorityClass, conditions), f);
  return f;
}

// Stores a parsed line at the end of its category and class.
inline TElamet& storeRule(const std::string& line) {
  TElamet f;
  ElametSetriniOxu(line, f);
  TElametMassivi& list = Elametler.at(f.category).at(f.priorityClass);
  list.push_back(std::move(f));
  return list.back();
}

// One row of a table of conditions tested at reading 0 of a word.
struct Case {
  int word;
  const char* condition;
  bool holds;
};

inline std::vector<std::u16string> debugLogLines() {
  std::vector<std::u16string> lines;
  if (!DebugLog) return lines;
  for (std::size_t i = 0; i < DebugLog->Count(); ++i) lines.push_back((*DebugLog)[i]);
  return lines;
}

inline bool logContains(std::u16string_view part) {
  for (const std::u16string& line : debugLogLines())
    if (line.find(part) != std::u16string::npos) return true;
  return false;
}

// The engine at program start (EnAzEngineTest) with an empty rule store, outside the
// homonym stage (the stage flag set, as after the sentence driver's homonymy step).
class OmonimTest : public EnAzEngineTest {
protected:
  void SetUp() override {
    EnAzEngineTest::SetUp();
    ElametleriTemizle();
    State.MerheleBayragi = true;
  }
  void TearDown() override {
    ElametleriTemizle();
    EnAzEngineTest::TearDown();
  }
};

}  // namespace enaz::testing
