// The shipped English to Azerbaijani data, loaded through the direction's loader and
// read through the engine's own routines: dictionary readings and meanings, English
// endings, irregular forms, contractions and homonym rules.
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzMorfolojiTehlil.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzQSSB.h"
#include "enaz/analysis/unEnAzQrafematikTehlil.h"
#include "enaz/analysis/unEnAzSozBir.h"
#include "enaz/analysis/unEnAzTercume.h"

#include "EnAzBuilders.h"
#include "ShippedEnAz.h"
#include "common/AzLetters.h"
#include "common/Text.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

namespace {

class ShippedData : public ShippedEnAzTest {};

// The Azerbaijani meanings of a code row, in the order of the meaning table's index,
// as UTF-8.
std::vector<std::string> meaningsOf(int kodId) {
  std::vector<std::string> found;
  vrn::TCommonTable& az = tblAvtSozlukAz;
  const std::string key = std::to_string(kodId);
  if (!az.LocateIn(1, key)) return found;
  while (!az.Eof() && az.FieldValue(1) == key) {
    found.push_back(vrn::azToUtf8(az.FieldValue(3)));
    az.IndexNext(1);
  }
  return found;
}

struct ShippedReading {
  std::string code, enMetn, kok, suffix, tags;
  int homonymType;
  std::string meaning;
};

ShippedReading analysedShipped(const std::string& text) {
  TSoz w = wordFrom(text);
  MorfolojiTehlil(w);
  const TSoz_SB& r = w.Oxunushlar.at(0);
  const std::vector<std::string> meanings = meaningsOf(r.KodInf.KodId);
  return {r.KodInf.Kod,
          r.EnMetn,
          r.Kok,
          r.EnShekilchiler.empty() ? "" : r.EnShekilchiler.at(0).Kod,
          r.Teqler,
          r.OmTip,
          meanings.empty() ? "" : meanings.at(0)};
}

}  // namespace

// A word finds its entry, code and first meaning; an inflected form finds its stem
// through the ending table; an irregular form finds its own entry with the lemma's
// meaning and the lemma's spelling as second stem.
TEST_F(ShippedData, WordsFindTheirReadingsAndMeanings) {
  struct Case {
    const char* text;
    const char *code, *enMetn, *kok, *suffix;
    int homonymType;
    const char* meaning;
  };
  const Case cases[] = {
      {"boy", "002000", "boy", "boy", "", 0, "oğlan"},
      {"reads", "001000", "read", "reads", "083", 0, "oxu"},
      {"hospital", "002000", "hospital", "hospital", "", 0, "xəstəxana"},
      {"I", "003361", "I", "I", "", 0, "mən"},
      {"Sister", "002000", "Sister", "Sister", "", 0, "bacı"},
      {"gardens", "002000", "garden", "gardens", "083", 0, "bağ"},
      {"villages", "002000", "village", "villages", "083", 0, "kənd"},
      {"saw", "001000010", "saw", "seeed", "", 0, "gör"},
      {"went", "001000010", "went", "goed", "", 0, "get"},
      {"seen", "001922", "seen", "seeed", "", 10, "gör"},
      {"wrote", "001000010", "wrote", "writeed", "", 0, "yaz"},
      {"children", "002000", "children", "children", "", 0, "uşaq"},
      {"interesting", "004000", "interesting", "interesting", "", 0, "maraqlı"},
      {"yesterday", "005000", "yesterday", "yesterday", "", 0, "dünən"},
      {"never", "005021", "never", "never", "", 0, "heç vaxt"},
      {"nine", "006000", "nine", "nine", "", 0, "doqquz"},
      {"under", "007000", "under", "under", "", 0, "altında"},
      {"and", "008000", "and", "and", "", 0, "və"},
      {"Mr.", "002000", "Mr.", "Mr.", "", 0, "cənab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ShippedReading r = analysedShipped(c.text);
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.enMetn, c.enMetn);
    EXPECT_EQ(r.kok, c.kok);
    EXPECT_EQ(r.suffix, c.suffix);
    EXPECT_EQ(r.homonymType, c.homonymType);
    EXPECT_EQ(r.meaning, c.meaning);
  }
}

// A transitive verb has a meaning for use with an object, which gives the object the
// accusative, and one without; an irregular form shares them. (The participle meanings
// of a relative clause stand before them and are tested with the translations.)
TEST_F(ShippedData, TransitiveVerbsGiveTheirObjectTheAccusative) {
  for (const char* text : {"reads", "saw", "wash"}) {
    SCOPED_TRACE(text);
    TSoz w = wordFrom(text);
    MorfolojiTehlil(w);
    const std::string key = std::to_string(w.Oxunushlar.at(0).KodInf.KodId);
    vrn::TCommonTable& az = tblAvtSozlukAz;
    ASSERT_TRUE(az.LocateIn(1, key));
    std::vector<std::string> rows;
    for (; !az.Eof() && az.FieldValue(1) == key; az.IndexNext(1))
      if (az.FieldValue(2).find("cttyn") == std::string::npos)
        rows.push_back(az.FieldValue(2) + "|" + az.FieldValue(7));
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows.at(0), "vt|010007");
    EXPECT_EQ(rows.at(1), "vi|");
  }
}

// Words of several classes carry the homonym type of their class set, and the
// "-ed" and "-ing" forms of regular verbs the two verb-form types; every type the
// readings name is in the type table, so no "type not found" warning is written.
TEST_F(ShippedData, AmbiguousWordsCarryTheirHomonymTypes) {
  struct Case {
    const char* text;
    int homonymType;
  };
  DebugLogOn = true;
  const Case cases[] = {{"book", 1},   {"work", 1},    {"play", 1},   {"water", 1},
                        {"that", 5},   {"after", 8},   {"put", 9},    {"fast", 81},
                        {"worked", 201}, {"played", 201}, {"made", 201}, {"playing", 203},
                        {"reading", 203}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(analysedShipped(c.text).homonymType, c.homonymType);
  }
  for (std::size_t i = 0; i < DebugLog->Count(); ++i)
    EXPECT_EQ((*DebugLog)[i].find(u"XƏBƏRDARLIQ"), std::u16string::npos) << vrn::wideToUtf8((*DebugLog)[i]);
}

// Every code row has at least one meaning, except the rows that stand for a suffix
// (prepositions that Azerbaijani renders by a case ending, the particle "not", the
// possessive determiners, whose person becomes the possessive suffix of their noun, "to"
// between two verbs, which becomes the infinitive suffix of the verb after it);
// every meaning row belongs to a code row.
TEST_F(ShippedData, CodeRowsAndMeaningsBelongTogether) {
  vrn::TCommonTable& codes = tblAvtSozlukKod;
  ASSERT_GT(codes.RecordCount, 3000);
  int withoutMeaning = 0;
  for (int row = 0; row < codes.RecordCount; ++row) {
    const std::string id = codes.Cell(0, row);
    if (!tblAvtSozlukAz.LocateIn(1, id)) {
      ++withoutMeaning;
      const std::string code = codes.Cell(2, row);
      const std::string wordClass = code.substr(0, 3);
      EXPECT_TRUE(wordClass == "007" || wordClass == "009" || code == "003100" ||
                  code == "003201")
          << id;
    }
  }
  EXPECT_LT(withoutMeaning, 20);
  for (int row = 0; row < tblAvtSozlukAz.RecordCount; ++row)
    EXPECT_TRUE(codes.LocateIn(0, tblAvtSozlukAz.Cell(1, row))) << tblAvtSozlukAz.Cell(1, row);
}

// Contractions expand in the order of the table: the whole-word forms before the
// endings, so that "won't" is not read as "wo" + "not".
TEST_F(ShippedData, ContractionsExpand) {
  struct Case {
    const char16_t *text, *expanded;
  };
  const Case cases[] = {
      {u"I don't know", u"I do not know"},
      {u"We won't go", u"We will not go"},
      {u"He can't swim", u"He can not swim"},
      {u"They're here", u"They are here"},
      {u"I'm sure it's true", u"I am sure it is true"},
      {u"You've seen it", u"You have seen it"},
      {u"She'll come", u"She will come"},
      {u"John's book", u"John's book"},
  };
  for (const Case& c : cases) {
    std::u16string text = c.text;
    ExpandContractions(text);
    // Every expansion leaves blanks at the ends and a double blank before its text.
    std::u16string squeezed;
    for (char16_t ch : text)
      if (ch != u' ' || (!squeezed.empty() && squeezed.back() != u' ')) squeezed += ch;
    while (!squeezed.empty() && squeezed.back() == u' ') squeezed.pop_back();
    EXPECT_EQ(squeezed, c.expanded) << vrn::wideToUtf8(c.text);
  }
}

// The rule file loads whole, and the frequent ambiguities have rules: noun or verb,
// the three readings of "that", the "-ed" and "-ing" forms.
TEST_F(ShippedData, TheRuleFileHasRulesForTheFrequentAmbiguities) {
  for (int category : {1, 5, 81, 201, 203}) {
    SCOPED_TRACE(category);
    size_t rules = 0;
    for (int cls = 0; cls <= 3; ++cls) rules += KateqoriyaElametleri(category, cls).size();
    EXPECT_GE(rules, 2u);
  }
  for (int id : {1164, 1165, 2743}) {
    TElamet feature;
    ElametiGotur(id, feature);
    EXPECT_EQ(feature.ID, id);
  }
}

// A sentence through morphology, articles and homonym resolution: the rules settle
// noun against verb and the "-ed" form by the words around it; after "have" or "has"
// a participle is the verb of the present perfect (a finite verb code), after "had"
// the verb of the past perfect, after "be" it stays a participle.
TEST_F(ShippedData, HomonymRulesSettleSimpleSentences) {
  struct Case {
    const char* text;
    std::vector<std::string> codes;  // of the words left after the articles
  };
  const Case cases[] = {
      {"The boy reads a book", {"002000", "001000", "002000"}},
      {"They work in the garden", {"003361", "001000", "007000", "002000"}},
      {"I like the work", {"003361", "001000", "002000"}},
      {"She has played", {"003361", "001500", "001000"}},
      {"She has never seen it", {"003361", "001500", "005021", "001000", "003361"}},
      {"She had played", {"003361", "001500", "001000"}},
      {"The letter was written", {"002000", "001500", "001922"}},
      {"The children played", {"002000", "001000010"}},
      {"He said that the child was ill", {"003361", "001000010", "008000", "002000", "001500", "004000"}},
      {"That book is interesting", {"003000", "002000", "001500", "004000"}},
      {"We are playing", {"003361", "001500", "001000086"}},
      {"She is fast", {"003361", "001500", "004000"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(codesAfterHomonymRules(c.text), c.codes);
  }
}

// Phrasal verbs of the combination dictionary merge into one word with the
// combination's code and meaning, also when the verb is inflected or an irregular
// form; the merged word's text is the combination as the dictionary writes it.
TEST_F(ShippedData, PhrasalVerbsMergeIntoOneWord) {
  struct Case {
    const char* text;
    std::vector<std::string> words;
    const char* meaning;  // of the merged word's reading
  };
  const Case cases[] = {
      {"They look for the key", {"They", "look for", "the", "key"}, "axtar"},
      {"She gets up early", {"She", "get up", "early"}, "qalx"},
      {"We gave up", {"We", "give up"}, "tərgit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TCumle_2 sentence;
    SozleriAyir(c.text, sentence.Sozler);
    SozIndeksleriniSifirla(sentence.Sozler);
    CumleninMorfolojiTehlili(sentence.Sozler);
    SozBirleshmeleri(sentence);
    std::vector<std::string> words;
    for (const TSoz& w : sentence.Sozler) words.push_back(w.Metn);
    EXPECT_EQ(words, c.words);
    if (sentence.Sozler.size() < 2) continue;
    const TSoz& merged = sentence.Sozler.at(1);
    EXPECT_EQ(merged.Oxunushlar.at(0).Nov, 1);
    EXPECT_EQ(merged.KodInf.Kod.substr(0, 3), "001");
    vrn::TCommonTable& az = tblSozBirAz;
    ASSERT_TRUE(az.LocateIn(1, std::to_string(merged.Oxunushlar.at(0).KodInf.KodId)));
    EXPECT_EQ(vrn::azToUtf8(az.FieldValue(3)), c.meaning);
  }
}

// Fixed expressions of the shipped table fold into one word whose reading is of the
// fixed-expression kind and points at the table's Azerbaijani text.
TEST_F(ShippedData, FixedExpressionsFold) {
  struct Case {
    const char* text;
    const char* azerbaijani;
  };
  const Case cases[] = {
      {"I have a lot of books", "çoxlu"},
      {"Of course we can", "əlbəttə"},
      {"Thank you", "sağ olun"},
      {"He sat in front of a tree", "qarşısında"},
      {"He sat in front of the house", "#1:010003; qarşısında"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TCumle_2 sentence;
    SozleriAyir(c.text, sentence.Sozler);
    SozIndeksleriniSifirla(sentence.Sozler);
    CumleninMorfolojiTehlili(sentence.Sozler);
    ArtiklleriAyir(sentence);
    QrafematikTehlil(sentence);
    BirleshmeMassivleriniQur(sentence);
    {
      const FlagScope fixedPass(State.MerheleBayragi, false);
      EXPECT_TRUE(QSSBleriTap(sentence));
    }
    std::string folded;
    for (const TSoz& w : sentence.Sozler) {
      const TSoz_SB& r = w.Oxunushlar.at(0);
      if (r.Nov != 2) continue;
      tblQSSB.Current = r.KodInf.KodId;
      folded = vrn::azToUtf8(tblQSSB.FieldValue(4));
    }
    EXPECT_EQ(folded, c.azerbaijani);
  }
}
