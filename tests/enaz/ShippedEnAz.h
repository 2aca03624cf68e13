// A fixture for the tests of the shipped English to Azerbaijani data: the packed
// Database/EnAz of the build tree, copied into a program folder of its own and loaded
// by the direction's loader with the engine's load steps; no message box may show.
#pragma once

#include "EnAzBuilders.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzMorfolojiTehlil.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzQrafematikTehlil.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools.h"
#include "tests/support/DialogCapture.h"
#include "tests/support/ProgramFolderCopy.h"

#include "common/Text.h"
#include "enaz/analysis/unEnAzTercume.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace enaz::testing {

class ShippedEnAzTest : public EnAzEngineTest {
protected:
  void SetUp() override {
    EnAzEngineTest::SetUp();
    SetEnAzPaths();
    setEnAzEngineSteps(loadSteps());
    ASSERT_TRUE(LoadEnAzDatabase());
    ASSERT_TRUE(dialogs.boxes.empty());
  }
  void TearDown() override {
    UnloadEnAzDatabase();
    setEnAzEngineSteps({});
    EnAzEngineTest::TearDown();
  }
  // The steps the load runs besides its tables: the program's own by default.
  virtual EnAzEngineSteps loadSteps() const {
    return {&PrioritetleriYukle, &ElametleriYukle, &ElametleriTemizle};
  }

  testsupport::ProgramFolderCopy folder{"EnAz"};
  testsupport::DialogCapture dialogs;
};

// The shipped data with the variants switch off, so that each word gives one meaning.
class ShippedEnAzSentenceTest : public ShippedEnAzTest {
protected:
  void SetUp() override {
    savedVariants_ = ShowVariants;
    ShowVariants = false;
    ShippedEnAzTest::SetUp();
  }
  void TearDown() override {
    ShippedEnAzTest::TearDown();
    ShowVariants = savedVariants_;
  }

private:
  bool savedVariants_ = true;
};

struct EnglishAzerbaijani {
  const char* english;
  const char* azerbaijani;
};

// The translation of one text through `Tercume`, without the line end the engine puts
// behind it.
inline std::string translated(const std::string& english) {
  std::u16string result;
  Tercume(vrn::utf8ToWide(english), result);
  while (!result.empty() && (result.back() == u'\n' || result.back() == u'\r')) result.pop_back();
  return vrn::wideToUtf8(result);
}

inline void expectTranslations(std::span<const EnglishAzerbaijani> cases) {
  for (const EnglishAzerbaijani& c : cases) EXPECT_EQ(translated(c.english), c.azerbaijani) << c.english;
}

inline void expectTranslations(std::initializer_list<EnglishAzerbaijani> cases) {
  expectTranslations(std::span(cases.begin(), cases.size()));
}

// The codes of a text's words (those left after the articles) once the homonym rules
// have chosen their readings: the analysis as the sentence driver runs it up to the
// homonym stage, without its stage log.
inline std::vector<std::string> codesAfterHomonymRules(const std::string& text) {
  TCumle_2 sentence;
  SozleriAyir(text, sentence.Sozler);
  SozIndeksleriniSifirla(sentence.Sozler);
  CumleninMorfolojiTehlili(sentence.Sozler);
  ArtiklleriAyir(sentence);
  QrafematikTehlil(sentence);
  BirleshmeMassivleriniQur(sentence);
  const FlagScope homonyms(State.MerheleBayragi, false);
  OmonimlikHelliEt(sentence.Sozler);
  return codesOf(sentence.Sozler);
}

}  // namespace enaz::testing
