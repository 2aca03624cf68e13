// The forms that head a clause of time, their conjunction, and the words that can be a
// clause's subject, on code strings of their own (no tables).
#include "azen/driver/ClausesOfTime.h"

#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

struct FormCase {
  const char* codes;
  bool relation;  // heads a clause of time before "sonra"/"əvvəl"
  bool when;      // the -dıqda participle of a "when" clause
  const char* owner;
};
constexpr FormCase kFormCases[] = {
    {"001070005", true, false, ""},        // getdikdən
    {"001070086005", true, false, "086"},  // getdiyimdən
    {"001070044005", true, false, "044"},  // getdiyimizdən
    {"001070004087005", true, false, "004087"},  // getdiklərindən
    {"001022005", true, false, ""},        // gələndən
    {"001048", true, false, ""},           // gəlmədən
    {"001037048", true, false, ""},        // the negation written before -madan
    {"001037070005", true, false, ""},     // gəlmədikdən
    {"001070079", false, true, ""},        // gəldikdə
    {"001070086079", false, true, "086"},  // gəldiyimdə
    {"001022079", false, false, ""},       // -anda has its own way
    {"001070", false, false, ""},          // the bare participle
    {"001070003005", false, false, ""},    // a case is no owner
    {"001022086005", false, false, ""},    // -(y)an takes no owner
    {"002005", false, false, ""},          // a noun in the ablative
    {"001016", false, false, ""},          // a finite verb
    {"", false, false, ""},
};

TEST(ClausesOfTime, FormsThatHeadAClauseOfTime) {
  for (const FormCase& c : kFormCases) {
    SCOPED_TRACE(c.codes);
    EXPECT_EQ(IsTimeRelationVerb(c.codes), c.relation);
    EXPECT_EQ(IsWhenParticiple(c.codes), c.when);
    EXPECT_EQ(ParticipleOwner(c.codes), c.owner);
  }
}

TEST(ClausesOfTime, RelationWordsGiveTheirConjunction) {
  EXPECT_EQ(TimeRelationConjunction(form("sonra")), u"after");
  EXPECT_EQ(TimeRelationConjunction(form("əvvəl")), u"before");
  EXPECT_EQ(TimeRelationConjunction(form("qabaq")), u"before");
  EXPECT_EQ(TimeRelationConjunction(form("öncə")), u"before");
  EXPECT_EQ(TimeRelationConjunction(form("sonradan")), u"");
  EXPECT_EQ(TimeRelationConjunction(form("əvvəlcə")), u"");
  EXPECT_EQ(TimeRelationConjunction(""), u"");
}

struct SubjectCase {
  const char* codes;
  const char16_t* english;
  const char* flags;
  const char* flags2;
  bool subject;
};
constexpr SubjectCase kSubjectCases[] = {
    {"003", u"he", "0000000000", "00000", true},       // o
    {"003004", u"we", "0000000000", "00000", true},    // biz
    {"003", u"this", "0000000000", "00000", false},    // bu: a demonstrative
    {"003074", u"him", "0000000000", "00000", false},  // onu: a case
    {"002086", u"brother", "0000000000", "00000", true},     // qardaşım
    {"002004053", u"child", "0000000000", "00000", true},    // uşaqları (their)
    {"002", u"Anar", "0000000000", "00000", true},           // a name
    {"002", u"rəşid", "1000000000", "00000", true},          // a word the dictionary lacks
    {"002", u"child", "0000000000", "01000", true},          // a person
    {"002004", u"woman", "0000000000", "02000", true},       // a female person, plural
    {"002", u"food", "0000000000", "00000", false},          // yemək: no person
    {"002074", u"book", "0000000000", "00000", false},       // kitabı
    {"002003", u"home", "0000000000", "00000", false},       // evə
    {"004", u"big", "0000000000", "00000", false},
};

TEST(ClausesOfTime, WordsThatCanBeTheSubject) {
  for (const SubjectCase& c : kSubjectCases)
    EXPECT_EQ(CanBeClauseSubject(c.codes, c.english, c.flags, c.flags2), c.subject) << c.codes;
}

TEST(ClausesOfTime, ABareNounBeforeAVerbWithoutAnObjectIsItsSubject) {
  const std::string withObject = "0001000000";
  EXPECT_TRUE(IsBareNounSubject("002", "0000000000", form("gəl")));
  EXPECT_TRUE(IsBareNounSubject("002004", "0000000000", form("gəl")));
  EXPECT_FALSE(IsBareNounSubject("002", withObject, form("ye")));
  // A verb said as often without its object takes none.
  EXPECT_TRUE(IsBareNounSubject("002", withObject, form("başla")));
  EXPECT_FALSE(IsBareNounSubject("002074", "0000000000", form("gəl")));
  EXPECT_FALSE(IsBareNounSubject("003", "0000000000", form("gəl")));
}

}  // namespace
}  // namespace azen::testing
