// The shipped clause data, read through the syntax stage: simple sentences,
// questions, imperatives, coordinated and subordinate clauses, relative clauses and
// lists of homogeneous members.
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzSintaksis.h"
#include "enaz/analysis/unEnAzTercume.h"

#include "EnAzBuilders.h"
#include "common/Text.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tests/support/DialogCapture.h"
#include "tests/support/ProgramFolderCopy.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

namespace {

class ShippedClauses : public EnAzEngineTest {
protected:
  void SetUp() override {
    EnAzEngineTest::SetUp();
    SetEnAzPaths();
    setEnAzEngineSteps({&PrioritetleriYukle, &ElametleriYukle, &ElametleriTemizle});
    ASSERT_TRUE(LoadEnAzDatabase());
    ASSERT_TRUE(dialogs.boxes.empty());
  }
  void TearDown() override {
    UnloadEnAzDatabase();
    setEnAzEngineSteps({});
    EnAzEngineTest::TearDown();
  }

  testsupport::ProgramFolderCopy folder{"EnAz"};
  testsupport::DialogCapture dialogs;
};

std::string dump(const TCumle_2& s) {
  std::string out;
  for (const TBudaqCumle& c : s.BudaqCumleler) {
    out += "[" + c.BashSoz.Metn + "|" + c.Tip + "|" + c.Durgu + "|";
    for (const TSoz& w : c.Sozler) out += w.Metn + "/" + w.KodInf.Kod + "/" + w.SadeKod + " ";
    for (const THCumle& p : c.Hisseler)
      out += " {m" + std::to_string(p.Shablon.MubtedaYeri) + " x" + std::to_string(p.Shablon.XeberYeri) + "}";
    out += "]\n";
  }
  for (const THemcinsUzvler& g : s.HemcinsUzvler) {
    out += "group:";
    for (const TTeref& t : g.Terefler) {
      out += " <" + t.Soz.Metn + ">";
      for (const TUzv& u : t.Uzvler) out += u.Soz.Metn + " ";
      out += "|";
    }
    out += "\n";
  }
  return out;
}

}  // namespace

TEST_F(ShippedClauses, Probe) {
  for (const char* text : {"The boy reads a book", "Does the boy read a book?", "Read the book",
                           "I read and he writes", "I know that he is ill", "The man who came is my father",
                           "If it rains, we stay at home", "We stay at home because it rains",
                           "I bought apples, pears and plums", "He came, but she left", "He reads and writes", "My friend, a doctor, lives here", "When he came, I left", "Do not read the book", "The boy and the girl play in the garden", "I like red, green and blue", "I see the boy and the girl", "The boy and the girl play", "Apples and pears are fruits", "Tom, Ann and Bob came"}) {
    TCumle_2 sentence;
    SozleriAyir(text, sentence.Sozler);
    analyseSentence(sentence);
    std::cout << text << "\n" << dump(sentence);
  }
}
