// The shipped clause data, read through the syntax stage: simple sentences,
// questions, imperatives, coordinated and subordinate clauses, relative clauses and
// lists of homogeneous members.
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzSintaksis.h"
#include "enaz/analysis/unEnAzTercume.h"

#include "EnAzBuilders.h"
#include "ShippedEnAz.h"
#include "common/PascalString.h"
#include "common/Text.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

namespace {

class ShippedClauses : public ShippedEnAzTest {};

// What a test reads of one clause: its conjunction, its type tags, the punctuation
// after it, its words and the subject and predicate places of its parts.
struct ClauseView {
  std::string conjunction;
  std::string types;
  std::string words;
  std::string firstWord;
  std::vector<std::pair<int, int>> places;  // subject, predicate of each part
};

bool hasType(const std::string& tip, const std::string& tag) {
  return (" " + tip + " ").find(" " + tag + " ") != std::string::npos;
}

TCumle_2 analysedShippedSentence(const std::string& text) {
  TCumle_2 sentence;
  SozleriAyir(text, sentence.Sozler);
  EXPECT_TRUE(analyseSentence(sentence));
  return sentence;
}

std::vector<ClauseView> clausesOf(const TCumle_2& s) {
  std::vector<ClauseView> views;
  for (const TBudaqCumle& c : s.BudaqCumleler) {
    ClauseView v;
    v.conjunction = c.BashSoz.Metn;
    v.types = c.Tip;
    if (!c.Sozler.empty()) v.firstWord = c.Sozler.front().Metn;
    for (const TSoz& w : c.Sozler) v.words += (v.words.empty() ? "" : " ") + w.Metn;
    for (const THCumle& p : c.Hisseler) v.places.emplace_back(p.Shablon.MubtedaYeri, p.Shablon.XeberYeri);
    views.push_back(v);
  }
  return views;
}

// The members of each homogeneous group, side by side, with the conjunction that
// stands before a side in brackets.
std::vector<std::string> groupsOf(const TCumle_2& s) {
  std::vector<std::string> out;
  for (const THemcinsUzvler& g : s.HemcinsUzvler) {
    std::string text;
    for (const TTeref& side : g.Terefler) {
      if (!text.empty()) text += " | ";
      if (!side.Soz.Metn.empty()) text += "(" + side.Soz.Metn + ") ";
      for (const TUzv& m : side.Uzvler) text += m.Soz.Metn;
    }
    out.push_back(text);
  }
  return out;
}

// One expected clause: its conjunction, a type tag it must carry ("" none asked), a
// type tag it must not carry, its first word and the subject and predicate places of
// its first part (-1: none).
struct ExpectedClause {
  const char* conjunction;
  const char* type;
  const char* notType;
  const char* firstWord;
  int subject, predicate;
};

void expectClauses(const std::string& text, const std::vector<ExpectedClause>& expected) {
  SCOPED_TRACE(text);
  const TCumle_2 s = analysedShippedSentence(text);
  const std::vector<ClauseView> clauses = clausesOf(s);
  ASSERT_EQ(clauses.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    const ExpectedClause& e = expected[i];
    const ClauseView& c = clauses[i];
    EXPECT_EQ(c.conjunction, e.conjunction);
    if (*e.type != '\0') {
      EXPECT_TRUE(hasType(c.types, e.type)) << c.types;
    }
    if (*e.notType != '\0') {
      EXPECT_FALSE(hasType(c.types, e.notType)) << c.types;
    }
    EXPECT_EQ(c.firstWord, e.firstWord) << c.words;
    ASSERT_FALSE(c.places.empty());
    EXPECT_EQ(c.places[0].first, e.subject);
    EXPECT_EQ(c.places[0].second, e.predicate);
  }
}

}  // namespace

// A simple declarative sentence is one clause with its subject before its predicate;
// an imperative gets a stand-in subject (an empty word) before its verb; questions
// carry their own type.
TEST_F(ShippedClauses, SimpleSentencesImperativesAndQuestions) {
  expectClauses("The boy reads a book", {{"", "ctneq", "ctemr", "boy", 0, 1}});
  expectClauses("We stay at home", {{"", "ctneq", "ctemr", "We", 0, 1}});
  expectClauses("Read the book", {{"", "ctemr", "", "", 0, 1}});
  expectClauses("Do not read the book", {{"", "ctemr", "", "", 0, 1}});
  SCOPED_TRACE("questions");
  for (const char* question : {"Does the boy read a book", "Can you help me", "Where do you live"}) {
    SCOPED_TRACE(question);
    const std::vector<ClauseView> clauses = clausesOf(analysedShippedSentence(question));
    ASSERT_EQ(clauses.size(), 1u);
    EXPECT_TRUE(hasType(clauses[0].types, "ctsul")) << clauses[0].types;
    EXPECT_FALSE(hasType(clauses[0].types, "ctemr")) << clauses[0].types;
  }
}

// Clauses joined by a conjunction: the conjunction becomes the head of the clause it
// opens; a clause of its own subject and verb after "and" or "but" is a full clause,
// one that begins with the verb shares the subject of the clause before.
TEST_F(ShippedClauses, CoordinatedClauses) {
  expectClauses("I read and he writes", {{"", "ctneq", "", "I", 0, 1}, {"and", "ctneq", "ctxbh", "he", 0, 1}});
  expectClauses("He came, but she left", {{"", "ctneq", "", "He", 0, 1}, {"but", "ctneq", "ctxbh", "she", 0, 1}});
  expectClauses("I like apples and he likes pears",
                {{"", "ctneq", "", "I", 0, 1}, {"and", "ctneq", "", "he", 0, 1}});
}

// Subordinate clauses open at "that", "because" and "if", wherever they stand; a
// relative clause opens at "who" or "which" after a noun and leaves the main clause
// whole around it.
TEST_F(ShippedClauses, SubordinateAndRelativeClauses) {
  expectClauses("We stay at home because it rains",
                {{"", "ctneq", "", "We", 0, 1}, {"because", "ctneq", "", "it", 0, 1}});
  expectClauses("If it rains, we stay at home",
                {{"If", "ctneq", "", "it", 0, 1}, {"", "ctneq", "", "we", 0, 1}});
  expectClauses("We stay at home if it rains",
                {{"", "ctneq", "", "We", 0, 1}, {"if", "ctneq", "", "it", 0, 1}});
  expectClauses("I know that he reads books",
                {{"", "ctneq", "", "I", 0, 1}, {"that", "ctneq", "", "he", 0, 1}});
  expectClauses("The man who came reads a book",
                {{"", "ctneq", "cttyn", "man", 0, 1}, {"", "cttyn", "", "who", 0, 1}});
  expectClauses("The book which I bought lies here",
                {{"", "ctneq", "cttyn", "book", 0, 1}, {"", "cttyn", "", "which", 1, 2}});
  // A verb before the relative clause does not end it at its own verb: the boundary
  // found at "which" bounds the search for an earlier verb.
  expectClauses("I like the book which you gave me",
                {{"", "ctneq", "cttyn", "I", 0, 1}, {"", "cttyn", "", "which", 1, 2}});
}

// "A, B and C" is one group of three members with the conjunction before the last;
// "A and B" one of two; the sentence around a group stays one clause. Two clauses
// with their own subjects are no group.
TEST_F(ShippedClauses, HomogeneousMembers) {
  struct Case {
    const char* text;
    std::vector<std::string> groups;
    std::size_t clauses;
  };
  const Case cases[] = {
      {"I bought apples, pears and plums", {"apples | (and) pears | plums"}, 1},
      {"Tom, Ann and Bob came", {"Tom | (and) Ann | Bob"}, 1},
      {"I like red, green and blue", {"red | (and) green | blue"}, 1},
      {"The boy and the girl play in the garden", {"(and) boy | girl"}, 1},
      {"I see the boy or the girl", {"(or) boy | girl"}, 1},
      {"He reads and writes", {"(and) reads | writes"}, 1},
      {"I read and he writes", {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TCumle_2 s = analysedShippedSentence(c.text);
    EXPECT_EQ(groupsOf(s), c.groups);
    EXPECT_EQ(s.BudaqCumleler.size(), c.clauses);
  }
}

// An apposition between commas is taken out as a clause of its own; the sentence
// around it closes up into one clause.
TEST_F(ShippedClauses, AppositionIsTakenOut) {
  const std::vector<ClauseView> clauses =
      clausesOf(analysedShippedSentence("My friend, a doctor, lives here"));
  ASSERT_EQ(clauses.size(), 2u);
  EXPECT_TRUE(hasType(clauses[0].types, "ctneq")) << clauses[0].types;
  EXPECT_TRUE(hasType(clauses[1].types, "ctapp")) << clauses[1].types;
  EXPECT_EQ(clauses[1].words, "doctor");
}

// A clause or an apposition between commas goes into the word it follows (its
// antecedent): a relative clause (typed "cttyn ctmap") as the participle phrase before
// it, an apposition to a name ("ctfsi") before it, a name after a common noun right
// after it without the commas, any other apposition ("ctmap") before it with "olan";
// the main clause keeps its copula across the commas.
using ShippedEmbedding = ShippedEnAzSentenceTest;

TEST_F(ShippedEmbedding, ClausesBetweenCommasGoIntoTheirAntecedent) {
  const EnglishAzerbaijani cases[] = {
      {"My brother, who lives in the city, is a doctor.", "Şəhərdə yaşayan qardaşım həkimdir."},
      {"The woman, who works in the shop, is kind.", "Mağazada işləyən qadın mehribandır."},
      {"The children, who play in the garden, are happy.", "Bağda oynayan uşaqlar xoşbəxtdirlər."},
      {"Ali, my friend, came.", "Dostum Ali gəldi."},
      {"My friend, a doctor, lives here.", "Həkim olan dostum burada yaşayır."},
      {"My brother, a teacher, lives here.", "Müəllim olan qardaşım burada yaşayır."},
      {"My friend, a young doctor, works in Baku.", "Gənc bir həkim olan dostum Bakıda işləyir."},
      {"My friend, Ali, came.", "Dostum Ali gəldi."},
      {"Our capital, Baku, is big.", "Paytaxtımız Bakı böyükdür."},
      {"Our teacher, Mr Brown, is from London.", "Müəllimimiz cənab Brown Londondandır."},
      {"My sister, a nurse, does not work in Baku.", "Tibb bacısı olan bacım Bakıda işləmir."},
      {"I called my friend, a doctor, yesterday.", "Mən dünən həkim olan dostuma zəng etdim."},
      {"I met Ali, my friend, yesterday.", "Mən dünən dostum Ali ilə görüşdüm."},
      {"Anar, my old classmate, lives in Baku.", "Köhnə sinif yoldaşım Anar Bakıda yaşayır."},
  };
  expectTranslations(cases);
  const std::vector<ClauseView> clauses =
      clausesOf(analysedShippedSentence("My brother, who lives in the city, is a doctor."));
  ASSERT_EQ(clauses.size(), 2u);
  const ClauseView& relative = clauses[0].firstWord == "who" ? clauses[0] : clauses[1];
  EXPECT_EQ(relative.words, "who lives in city");
  EXPECT_TRUE(hasType(relative.types, "cttyn")) << relative.types;
  EXPECT_TRUE(hasType(relative.types, "ctmap")) << relative.types;
}

// A clause of "after", "before", "until", "when" or "while" stands before its main clause,
// and its predicate becomes a converb: the punctuation row's suffix code clears the tense
// and person the verb had (the person "m" of "gəldim" would otherwise stay) and brings
// the postposition ("sonra", "əvvəl", "qədər") as a separate word after it. A converb
// closes its clause itself, so no comma follows it (a clause of "if" keeps its comma).
TEST_F(ShippedEmbedding, ClausesOfTimeEndInAConverb) {
  const EnglishAzerbaijani cases[] = {
      {"We ate after he came.", "O gəldikdən sonra biz yedik."},
      {"After I came, we ate.", "Mən gəldikdən sonra biz yedik."},
      {"After we read the book, we wrote a letter.", "Biz kitabı oxuduqdan sonra məktub yazdıq."},
      {"They left before we arrived.", "Biz gəlmədən əvvəl onlar getdilər."},
      {"We ate before my brother came.", "Qardaşım gəlmədən əvvəl biz yedik."},
      {"I waited until the bus came.", "Avtobus gələnə qədər mən gözlədim."},
      {"When he came, we ate.", "O gələndə biz yedik."},
      {"We ate when he came.", "O gələndə biz yedik."},
      {"When the bus came, we left.", "Avtobus gələndə biz getdik."},
      {"When my brother came, we ate.", "Qardaşım gələndə biz yedik."},
      {"She sings while he reads.", "O oxuyarkən o oxuyur."},
      {"While the children played, we talked.", "Uşaqlar oynayarkən biz danışdıq."},
      // "when" asking a question stays the question word.
      {"When is the lesson?", "Dərs nə vaxtdır?"},
      // A preposition before a noun phrase without a verb stays the preposition.
      {"We went home after the lesson.", "Biz dərsdən sonra evə getdik."},
  };
  expectTranslations(cases);
}

// Every feature that a clause table names by number exists in the rule file, active
// and with a condition: a row naming a missing feature would never fit, silently.
TEST_F(ShippedClauses, ClauseTablesNameExistingFeatures) {
  struct Fields {
    vrn::TCommonTable* table;
    std::vector<int> fields;
  };
  const Fields tables[] = {
      {&tblCumleTipi, {1, 2, 3}},    {&tblYarimchiqCumleTip, {1, 2, 3}}, {&tblDurgununSintezi, {1, 2, 3}},
      {&tblSadeCumleYeri, {1, 2, 3}}, {&tblHemcinsUzvler, {5, 6}},        {&tblHemcElamet, {0, 1}},
  };
  int named = 0;
  for (const Fields& t : tables) {
    EXPECT_GT(t.table->RecordCount, 0);
    for (int rec = 0; rec < t.table->RecordCount; ++rec)
      for (int field : t.fields) {
        const std::string cell = vrn::Trim(t.table->Cell(field, rec));
        if (cell.empty() || cell == "-1" || cell == "-2" || cell == "-33") continue;
        SCOPED_TRACE(cell);
        TElamet feature;
        ElametiGotur(std::stoi(cell), feature);
        EXPECT_EQ(feature.ID, std::stoi(cell));
        EXPECT_NE(feature.active, 0);
        EXPECT_FALSE(feature.conditions.empty());
        ++named;
      }
  }
  EXPECT_GE(named, 15);
  for (int category : {122, 165, 166, 167}) {
    SCOPED_TRACE(category);
    size_t rules = 0;
    for (int cls = 0; cls <= 3; ++cls) rules += KateqoriyaElametleri(category, cls).size();
    EXPECT_GE(rules, 1u);
  }
}

// Through the whole direction, clause punctuation and clause order: a clause of "if"
// stands before its main clause with a comma after it, wherever it stood in English;
// "because" and "but" take a comma before them, "and" between two clauses none. The
// test reads only the text before the first comma, so that it holds whatever the
// conjunctions themselves become.
TEST_F(ShippedClauses, ClausePunctuationAndOrder) {
  BuildEnAzDictionarySets();
  struct Case {
    const char* text;
    const char* beforeComma;  // "" when the translation has no comma
  };
  const Case cases[] = {
      {"If it rains, we stay at home.", "yağırsa"},
      {"We stay at home if it rains.", "yağırsa"},
      {"We stay at home because it rains.", "qalırıq"},
      {"He came, but she left.", "gəldi"},
      {"I read and he writes.", ""},
      {"The boy reads a book.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::u16string result;
    Tercume(vrn::utf8ToWide(c.text), result);
    const std::string az = vrn::wideToUtf8(result);
    const auto comma = az.find(',');
    if (*c.beforeComma == '\0') {
      EXPECT_EQ(comma, std::string::npos) << az;
      continue;
    }
    ASSERT_NE(comma, std::string::npos) << az;
    const std::string head = az.substr(0, comma);
    const std::string want = c.beforeComma;
    ASSERT_GE(head.size(), want.size()) << az;
    EXPECT_EQ(head.substr(head.size() - want.size()), want) << az;
  }
}
