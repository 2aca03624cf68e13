/*
 * Tests helpers that read code strings built from three-digit codes. WordClass sorts a string into
 * a class number, CodeInTail looks for one code past the first three digits, StripCodes deletes a
 * fixed set of codes, and LacksNounMarks tells whether a string lacks certain noun marks. These
 * helpers search the string as plain text, so a match may straddle two codes.
 */
#include "azen/driver/unAzEnProcs.h"

#include <gtest/gtest.h>

namespace azen {
namespace {

struct ClassCase {
  const char* codes;
  int wordClass;
};
constexpr ClassCase kClassCases[] = {
    {"", 0},          {"001080", 0},       {"004080", 0},       {"00", 0},
    {"002", 1},       {"003", 1},          {"001036", 1},       {"002080", 2},
    {"002080003", 3}, {"002074", 4},       {"002079", 5},       {"002005", 6},
    {"003064", 7},    {"002065", 7},       {"002053", 1},       {"001036080", 2},
    {"001136074", 4}, {"001096005", 6},    {"0020", 1},
};

TEST(AzEnCodeTests, WordClass) {
  for (const ClassCase& c : kClassCases)
    EXPECT_EQ(WordClass(c.codes), c.wordClass) << '"' << c.codes << '"';
}

struct TailCase {
  const char* codes;
  const char* code;
  const char* hit;
};
constexpr TailCase kTailCases[] = {
    {"002053", "053", "053"}, {"0020530", "053", "053"}, {"053", "053", ""},
    {"053002", "053", ""},    {"002005300", "053", "053"},  // straddles two codes
    {"002080", "", ""},       {"", "053", ""},
};

TEST(AzEnCodeTests, CodeInTail) {
  for (const TailCase& c : kTailCases) {
    // hit starts as "old" so a miss shows it is emptied, not left alone.
    std::string hit = "old";
    CodeInTail(c.codes, c.code, hit);
    EXPECT_EQ(hit, c.hit) << c.codes << " / " << c.code;
  }
}

struct StripCase {
  const char* codes;
  const char* stripped;
};
constexpr StripCase kStripCases[] = {
    {"002044080", "002080"}, {"001098", "001"}, {"002086003", "002003"},
    {"044098086", ""},       {"002080", "002080"},
    // Plain text: "0440" loses its "044" though the codes are "004" and "40.."
    {"00440", "00"},
    // Removed in order: taking out "098" joins "04" and "44" into a new "044", which
    // stays, because "044" went first.
    {"0409844", "0444"},     {"0098044", "0"},
};

TEST(AzEnCodeTests, StripCodes) {
  for (const StripCase& c : kStripCases) EXPECT_EQ(StripCodes(c.codes), c.stripped) << c.codes;
}

struct NounMarkCase {
  const char* codes;
  bool lacks;
};
constexpr NounMarkCase kNounMarkCases[] = {
    {"002003", false}, {"002000300", false},  // "003" spans two codes
    {"003080", true},  {"001080", true},      {"002", true},
    {"002053", true},  {"002080", false},     {"002074", false},
    {"002079", false}, {"002005", false},     {"002079058", false},
};

TEST(AzEnCodeTests, LacksNounMarks) {
  for (const NounMarkCase& c : kNounMarkCases)
    EXPECT_EQ(LacksNounMarks(c.codes), c.lacks) << c.codes;
}

}  // namespace
}  // namespace azen
