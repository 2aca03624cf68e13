// A small Azerbaijani suffix data set in memory: suffix codes, suffixes with their
// variants, separate words, stem types, restoration rows and person suffixes. The
// suffix tests and the suffix benchmark fill the engine's tables with it.
#pragma once

#include "common/AzLetters.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tools/vrnpack/Pack.h"

#include <string>
#include <vector>

namespace enaz::testing {

inline std::string az(const char* utf8) { return vrn::azFromUtf8(utf8); }

// Suffix codes of the data set.
namespace sc {
inline constexpr const char* kPlural = "010013";
inline constexpr const char* kGenitive = "010003";
inline constexpr const char* kAccusative = "010007";
inline constexpr const char* kDative = "010008";
inline constexpr const char* kLocative = "010009";
inline constexpr const char* kAblative = "010011";
inline constexpr const char* kPossessive = "010018";
inline constexpr const char* kPossessed = "010019";
inline constexpr const char* kPoss1 = "041001";
inline constexpr const char* kPoss2 = "041002";
inline constexpr const char* kPoss3 = "041003";
inline constexpr const char* kPresent = "020001";
inline constexpr const char* kFuture = "021001";
inline constexpr const char* kPast = "022001";
inline constexpr const char* kNegation = "023002";
inline constexpr const char* kImperative = "023006";
inline constexpr const char* kPassive = "030001";
inline constexpr const char* kPerson1 = "040001";
inline constexpr const char* kPerson2 = "040002";
inline constexpr const char* kPerson3 = "040003";
inline constexpr const char* kPerson4 = "040004";
inline constexpr const char* kPerson5 = "040005";
inline constexpr const char* kPerson6 = "040006";
inline constexpr const char* kParticiple = "060001";
inline constexpr const char* kInfinitive = "060003";
inline constexpr const char* kComparative = "070001";  // "daha" before the word
inline constexpr const char* kWith = "070002";         // "ilə" after the word
}  // namespace sc

// Fills the suffix tables of the English to Azerbaijani data.
inline void installSuffixTables() {
  // Suffix table: number, type, priority, up to four variants.
  std::vector<std::vector<std::string>> shek = {
      {"1", "20", "90", az("lar"), az("lər"), "", ""},
      {"2", "1", "80", az("ım"), az("im"), az("um"), az("üm")},
      {"3", "13", "80", az("ı"), az("i"), az("u"), az("ü")},
      {"4", "3", "70", az("ın"), az("in"), az("un"), az("ün")},
      {"5", "5", "70", az("ı"), az("i"), az("u"), az("ü")},
      {"6", "7", "70", az("a"), az("ə"), "", ""},
      {"7", "6", "70", az("da"), az("də"), "", ""},
      {"8", "6", "70", az("dan"), az("dən"), "", ""},
      {"9", "9", "60", az("ır"), az("ir"), az("ur"), az("ür")},
      {"10", "23", "60", az("acaq"), az("əcək"), "", ""},
      {"11", "4", "65", az("ma"), az("mə"), "", ""},
      {"12", "21", "50", az("am"), az("əm"), "", ""},
      {"13", "22", "50", az("san"), az("sən"), "", ""},
      {"14", "21", "50", az("ıq"), az("ik"), az("uq"), az("ük")},
      {"15", "22", "50", az("sınız"), az("siniz"), az("sunuz"), az("sünüz")},
      {"16", "20", "50", az("lar"), az("lər"), "", ""},
      {"17", "25", "60", az("dı"), az("di"), az("du"), az("dü")},
      {"19", "8", "95", az("ıl"), az("il"), az("ul"), az("ül")},
      {"20", "26", "60", az("an"), az("ən"), "", ""},
      {"22", "27", "60", az("maq"), az("mək"), "", ""},
      {"23", "1", "80", az("ın"), az("in"), az("un"), az("ün")},
  };
  vrnpack::fillTable(tblShekAz, 7, shek);

  // Suffix-code table: 0 row, 1 code, 2 name, 3 short name, 4 slot, 5 clear flag,
  // 6 code as suffix, 7 word-suffix key, 8 (unused), 9..11 suffix numbers, 12 category.
  auto row = [](const char* code, const char* name, const char* slot, const char* n9,
                const char* category = "", const char* clear = "0", const char* wordKey = "") {
    return std::vector<std::string>{"0",     code, name, "", slot, clear,   "",
                                    wordKey, "",   n9,   "", "",   category};
  };
  std::vector<std::vector<std::string>> enazRows = {
      row(sc::kPlural, "cem", "90", "1"),
      row(sc::kGenitive, "yiyelik hal", "70", "4"),
      row(sc::kAccusative, "tesirlik hal", "70", "5"),
      row(sc::kDative, "yonluk hal", "70", "6"),
      row(sc::kLocative, "yerlik hal", "70", "7"),
      row(sc::kAblative, "cixisliq hal", "70", "8"),
      row(sc::kPossessive, "mensubiyyet", "80", "", "m"),
      row(sc::kPossessed, "mensub", "80", "", "y"),
      row(sc::kPoss1, "mensubiyyet 1", "80", "2"),
      row(sc::kPoss2, "mensubiyyet 2", "80", "23"),
      row(sc::kPoss3, "mensubiyyet 3", "80", "3"),
      row(sc::kPresent, "indiki zaman", "60", "9", "x"),
      row(sc::kFuture, "gelecek zaman", "60", "10", "x"),
      row(sc::kPast, "kecmis zaman", "60", "17", "x"),
      row(sc::kNegation, "inkar", "65", "11"),
      row(sc::kImperative, "emr", "60", ""),
      row(sc::kPassive, "mechul", "95", "19"),
      row(sc::kPerson1, "xeber shexs 1", "50", "12"),
      row(sc::kPerson2, "xeber shexs 2", "50", "13"),
      row(sc::kPerson3, "xeber shexs 3", "50", ""),
      row(sc::kPerson4, "xeber shexs 4", "50", "14"),
      row(sc::kPerson5, "xeber shexs 5", "50", "15"),
      row(sc::kPerson6, "xeber shexs 6", "50", "16"),
      row(sc::kParticiple, "felsif", "60", "20"),
      row(sc::kInfinitive, "mesder", "60", "22"),
      row(sc::kComparative, "muqayise", "10", "", "", "0", "daha"),
      row(sc::kWith, "ile", "10", "", "", "0", "ile"),
  };
  vrnpack::fillTable(tblEnAz, 13, enazRows, {1});

  // Separate words: key, word, placed before, the word's own code.
  vrnpack::fillTable(tblSozShek, 4, {{"daha", az("daha"), "1", ""}, {"ile", az("ilə"), "0", ""}});

  // Stem types: 1 a stem vowel drops, 2 no consonant alternation, 3 "y" before a
  // vowel, 4 the passive ends in "n".
  vrnpack::fillTable(tblMorfonTip, 2,
                     {{az("oğul"), "1"},
                      {az("ağız"), "1"},
                      {az("su"), "3"},
                      {az("al"), "4"},
                      {az("at"), "2"},
                      {az("bank"), "2"}});

  vrnpack::fillTable(tblBerpaShek, 3, {}, {1});

  // Person-suffix types of the codes that choose person suffixes, and the suffixes.
  vrnpack::fillTable(tblShexsShekTipi, 3,
                     {{"0", sc::kPresent, "x1"},
                      {"0", sc::kFuture, "x1"},
                      {"0", sc::kPossessive, "m1"},
                      {"0", sc::kPossessed, "m1"}},
                     {1});
  vrnpack::fillTable(tblShexsShek, 4,
                     {{"0", "x1", "1", sc::kPerson1},
                      {"0", "x1", "2", sc::kPerson2},
                      {"0", "x1", "3", sc::kPerson3},
                      {"0", "x1", "4", sc::kPerson4},
                      {"0", "x1", "5", sc::kPerson5},
                      {"0", "x1", "6", sc::kPerson6},
                      {"0", "m1", "1", sc::kPoss1},
                      {"0", "m1", "2", sc::kPoss2},
                      {"0", "m1", "3", sc::kPoss3}});
}

inline void clearSuffixTables() {
  for (vrn::TCommonTable* t :
       {&tblShekAz, &tblEnAz, &tblSozShek, &tblMorfonTip, &tblBerpaShek, &tblShexsShekTipi,
        &tblShexsShek, &tblMesderShek, &tblQrmInfElametleri, &tblBirleshmeTipleri})
    t->Clear();
}

}  // namespace enaz::testing
