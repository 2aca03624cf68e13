// The condition functions of the homonym rules: tests of a list of dictionary
// readings (conditions at the word level without the word-unit flag) and tests of a
// list of words or of a clause (word-unit conditions and the clause level). The
// interpreters find them by number in one table per level; a number a table does not
// list never holds.
//
// Every function examines its list in order; the first element that passes is the
// match, whose index some of them record (TapilanSBYeri, TapilanSozYeri); the result
// is whether there is a match, inverted when the condition is negated. An argument
// that a test must read as a number and cannot raises std::invalid_argument, which the
// interpreter turns into a condition that does not hold.
#pragma once

#include "enaz/analysis/unEnAzOmonim.h"

#include <cstdint>
#include <vector>

namespace enaz {

using ReadingList = std::vector<const TSoz_SB*>;
using WordList = std::vector<const TSoz*>;

// What a reading condition is given.
struct ReadingTest {
  const ReadingList& readings;
  const TVariantArray& args;
  std::uint8_t negation = 0;
  const TCumle& sentence;  // the whole sentence, for the place and count tests
  int word = 0;            // the tested place: word I, reading J
  int reading = 0;
  TElamet& feature;        // the feature under test (the frequency test names it)
  bool leftward = false;   // the list runs right to left (positions -999, -999999)
};

// What a word or clause condition is given.
struct WordTest {
  const WordList& words;
  const TVariantArray& args;
  std::uint8_t negation = 0;
  const TBirleshmeler& combinations;  // decide each word's selected reading
  const TCumle& place;                // the list the place tests count in (6, 7, 23)
  int index = 0;                      // the tested word's index in `place`
  const TBudaqCumleMassivi* clauses = nullptr;  // the clause tests (17, 19, 27)
  int clause = 0;
};

using ReadingFunction = bool (*)(const ReadingTest&);
using WordFunction = bool (*)(const WordTest&);

// The function of a number in each table; nullptr when the table does not list it.
ReadingFunction readingFunction(int number);
WordFunction wordUnitFunction(int number);  // word level, flag 0x40
WordFunction clauseFunction(int number);    // clause level

// The count test (6): the interpreters treat it apart from the place tests.
inline constexpr int kCountFunction = 6;

// Reading tests (list of readings).
bool SBdeShekEnVar(const ReadingTest& t);       // 1
bool SBdeKodVar(const ReadingTest& t);          // 2
bool SBdeMetnVar(const ReadingTest& t);         // 3
bool SBSayiVar(const ReadingTest& t);           // 6
bool SBYeriVar(const ReadingTest& t);           // 7
bool SBdeArtiklVar(const ReadingTest& t);       // 8
bool SBdeArtiklTipiVar(const ReadingTest& t);   // 9
bool SBdeDurguVar(const ReadingTest& t);        // 10
bool SBdeBaytVar(const ReadingTest& t);         // 11
bool SBdeShexsVar(const ReadingTest& t);        // 12
bool SBdeOmonimTipiVar(const ReadingTest& t);   // 13
bool SBdeQrmInfVar(const ReadingTest& t);       // 14
bool SBdeSemantikaVar(const ReadingTest& t);    // 15
bool SBdeReqVar(const ReadingTest& t);          // 20
bool SBdeKodQrmInfVar(const ReadingTest& t);    // 21
bool TezlikFaiziniYoxla(const ReadingTest& t);  // 22
bool SixilmishYerVar(const ReadingTest& t);     // 23
bool SBdeCemVar(const ReadingTest& t);          // 24
bool SBdeKodSemantikaVar(const ReadingTest& t); // 25

// Word tests (list of words; 6 and 7 the place; 17, 19 and 27 the clause).
bool SozdeShekEnVar(const WordTest& t);       // 1
bool SozdeKodVar(const WordTest& t);          // 2
bool SozdeMetnVar(const WordTest& t);         // 3
bool SozSBSayiVar(const WordTest& t);         // 6
bool SozYeriVar(const WordTest& t);           // 7 (and 23 at the word level)
bool SozdeArtiklVar(const WordTest& t);       // 8
bool SozdeArtiklTipiVar(const WordTest& t);   // 9
bool SozdeDurguVar(const WordTest& t);        // 10
bool SozdeBaytVar(const WordTest& t);         // 11
bool SozdeShexsVar(const WordTest& t);        // 12
bool SozdeQrmInfVar(const WordTest& t);       // 14
bool SozdeSemantikaVar(const WordTest& t);    // 15
bool SozdeSadeKodVar(const WordTest& t);      // 16
bool BCTipiVar(const WordTest& t);            // 17
bool SozdeHemcinsVar(const WordTest& t);      // 18
bool BCDurgusuVar(const WordTest& t);         // 19
bool AtlananSozVar(const WordTest& t);        // 26
bool BCYeriVar(const WordTest& t);            // 27
bool SozdeSerhedVar(const WordTest& t);       // 28

// Small reading tests the record routines use.
bool OxunushdaKod007(const TSB& List);   // some reading's code starts with "007"
bool SBdeFekVar(const TSoz_SB& Reading); // its tags contain "fek"
bool SBdeFemVar(const TSoz_SB& Reading); // its tags contain "fem"

}  // namespace enaz
