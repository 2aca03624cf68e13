/*
 * Tests the English-side helpers. They find the starred word of a phrase and build plurals, past,
 * -ing and third-person forms by spelling rules. They also inflect a phrase chosen by a
 * one-character selector, where a non-empty irregular form takes precedence. The SubjectTemplate
 * fixture installs two tblAzEnAzin rows. InflectEnVerbWithSubject, StripSubjectSlots and
 * EnIngPastPair read whichever row Locate last made current, so each case calls Locate before the
 * call under test.
 */
#include "AzEnBuilders.h"

#include "azen/driver/unAzEnProcs.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

struct PosCase {
  const char* phrase;
  int pos;
  const char* word;
};
constexpr PosCase kStarCases[] = {
    {"go", 1, "go"},          {"go*", 1, "go*"},          {"will go* home", 6, "go"},
    {"a* b", 1, "a"},         {"will go home", 0, ""},    {" will go*  ", 6, "go"},
    {"*go home", 1, ""},      {"have* -to", 1, "have"},   {"be* # years old", 1, "be"},
};

TEST(AzEnEnglish, StarredWordPosAndStarredWord) {
  for (const PosCase& c : kStarCases) {
    EXPECT_EQ(StarredWordPos(c.phrase), c.pos) << c.phrase;
    EXPECT_EQ(StarredWord(c.phrase), c.word) << c.phrase;
  }
}

struct PluralCase {
  const char* word;
  const char* codes;
  const char* plural;
};
constexpr PluralCase kPluralCases[] = {
    {"box", "002", "boxes"},     {"city", "002", "cities"},   {"day", "002", "days"},
    {"leaf", "002", "leaves"},   {"knife", "002", "knives"},  {"car", "002", "cars"},
    {"class", "002", "classes"}, {"dish", "002", "dishes"},   {"church", "002", "churches"},
    {"potato", "002", "potatoes"}, {"boy*", "002", "boys"},   {"y", "002", "ys"},
    {"box", "002004", "box"},    {"box*", "002080004", "box*"}, {"box", "004", "boxes"},
};

TEST(AzEnEnglish, EnPlural) {
  for (const PluralCase& c : kPluralCases) {
    std::string plural = "old";
    EnPlural(c.word, c.codes, plural);
    EXPECT_EQ(plural, c.plural) << c.word << " / " << c.codes;
  }
}

struct FormCase {
  const char16_t* word;
  const char16_t* past;
  const char16_t* ing;
  const char16_t* third;
};
constexpr FormCase kFormCases[] = {
    {u"be", u"was/were", u"being", u"is/are"},
    {u"love", u"loved", u"loving", u"loves"},
    {u"carry", u"carried", u"carrying", u"carries"},
    {u"play", u"played", u"playing", u"plays"},
    {u"walk", u"walked", u"walking", u"walks"},
    {u"will be", u"will bed", u"will being", u"will bes"},
    {u"die", u"died", u"dying", u"dies"},
    {u"make*", u"maked", u"making", u"makes"},
    {u"go", u"goed", u"going", u"goes"},
    {u"try", u"tried", u"trying", u"tries"},
    // The -ing form of one syllable doubles its last consonant; the past does not.
    {u"stop", u"stoped", u"stopping", u"stops"},
    {u"visit", u"visited", u"visiting", u"visits"},
    {u"show", u"showed", u"showing", u"shows"},
    {u"read", u"readed", u"reading", u"reads"},
    {u" be", u" was/were", u" being", u" bes"},
};

TEST(AzEnEnglish, PastIngAndThirdPerson) {
  for (const FormCase& c : kFormCases) {
    EXPECT_EQ(EnPast(c.word), c.past) << utf8(c.word);
    EXPECT_EQ(EnIngForm(c.word), c.ing) << utf8(c.word);
    EXPECT_EQ(EnThirdPerson(c.word), c.third) << utf8(c.word);
  }
}

struct InflectCase {
  const char* phrase;
  const char* irregular;
  const char* selector;
  const char* result;
};
constexpr InflectCase kInflectCases[] = {
    {"be* # years old", "", "1", "was/were # years old"},
    {"be* # years old", "", "2", "been # years old"},
    {"be* # years old", "", "3", "being # years old"},
    {"be* # years old", "", "4", "is/are # years old"},
    {"read*", "read", "1", "read "},
    {"go* home", "went", "4", "went home"},          // an irregular form wins
    {"will go* home", "", "1", "will goed home"},
    {"will go* home", "went", "1", "will went home"},
    {"have* -to", "", "4", "haves -to"},
    {"look* after", "", "3", "looking after"},
    {"look* after", "", "5", "look* after"},
    {"look* after", "", "1?", "looked after"},       // only the first character counts
    {"look* after", "", "x", "look*"},               // any other selector: no tail
    {"take (a) look", "", "1", "take (a) looked "},  // the bracket form
    {"take (a) look", "had", "1", "had "},
    {"walk", "", "4", "walks "},
};

TEST(AzEnEnglish, InflectEnVerbPhrase) {
  for (const InflectCase& c : kInflectCases) {
    std::string result = "old";
    InflectEnVerbPhrase(c.phrase, c.irregular, c.selector, result);
    EXPECT_EQ(result, c.result) << c.phrase << " / " << c.irregular << " / " << c.selector;
  }
}

class SubjectTemplate : public AzEnEngineTest {
protected:
  void SetUp() override {
    AzEnEngineTest::SetUp();
    // Locate picks one of these two rows. The second column is the subject template placed before
    // the verb.
    tables_.rows(vrn::tblAzEnAzin, 4,
                 {{"001011", "he/she/it mub", "s", ""}, {"001014", "they mub will", "6", ""}});
    tables_.install();
  }
  AzEnTables tables_;
};

TEST_F(SubjectTemplate, InflectEnVerbWithSubject) {
  struct Case {
    const char* key;
    const char* phrase;
    const char* irregular;
    const char* selector;
    const char* result;
  };
  const Case cases[] = {
      {"001011", "read*", "", "4", "he/she/it mub reads \x02 "},
      {"001011", "go* home", "", "4", "he/she/it mub goes \x02home "},
      {"001011", "go* home", "went", "1", "he/she/it mub went \x02home "},
      {"001011", "will go* home", "", "5", "will  go* \x02home "},  // slots stripped
      {"001014", "will go* home", "", "5", "will  will go* \x02home "},
      {"001011", "read* ^{the paper}^", "", "4", "he/she/it mub reads \x02 ^{the paper}^"},
      {"001011", "come and see* me", "", "4", "he/she/it mub come and sees \x02me "},
      {"001011", "take (a) look", "had", "1", "he/she/it mub had  "},
      {"none", "read*", "", "4", " reads \x02 "},  // no current record: no template
  };
  for (const Case& c : cases) {
    vrn::tblAzEnAzin.Locate(c.key);
    std::string result = "old";
    InflectEnVerbWithSubject(c.phrase, c.irregular, c.selector, result);
    EXPECT_EQ(result, c.result) << c.key << " / " << c.phrase;
  }
}

TEST_F(SubjectTemplate, StripSubjectSlotsAndTheIngPastPair) {
  vrn::tblAzEnAzin.Locate("001014");
  // The argument is ignored and the current row is read: of "they mub will", only " will" remains.
  EXPECT_EQ(StripSubjectSlots(u"ignored"), u" will");
  struct Case {
    const char* key;
    const char* phrase;
    const char* ing;
    const char* participle;
    const char* result;
  };
  const Case cases[] = {
      {"001011", "go*", "", "", "he/she/it mub going (goed)"},
      {"001011", "see* off", "seeing", "seen", "he/she/it mub seeing (seen)* off"},
      {"001011", "will take* off", "", "taken", "will  taking (taken)* off"},
      {"001014", "will take* off", "", "", "will  will taking (taked)* off"},
  };
  for (const Case& c : cases) {
    vrn::tblAzEnAzin.Locate(c.key);
    std::string result;
    EnIngPastPair(c.phrase, c.ing, c.participle, result);
    EXPECT_EQ(result, c.result) << c.phrase;
  }
}

}  // namespace
}  // namespace azen::testing
