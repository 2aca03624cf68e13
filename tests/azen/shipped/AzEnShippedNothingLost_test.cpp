// Nothing the user typed is lost over the shipped tables, round four: a table of lines
// of every kind that once lost a character (a backslash in a word, a number with a
// hyphen before text that is no ending, a bar segment inside a quotation, signs between
// numbers, words of other scripts), each checked by the same rule: every number keeps
// its digits and separators together as often as typed, no bracket, quote or mark is
// fewer, every word of another script comes back. Then the lines whose loss that rule
// cannot see: the user's repetitions joined by commas or said twice, a sign that takes
// no plural.
#include "AzEnBuilders.h"

#include "tests/support/TextSurvival.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace azen::testing {
namespace {

class ShippedNothingLost : public ShippedAzEnTest {};

// The letters beyond ASCII that the engine reads as Azerbaijani.
constexpr std::string_view kLettersOfTheForm = "əğıöüçşƏĞİÖÜÇŞ";

TEST_F(ShippedNothingLost, NothingTypedIsLostInLinesOfEveryKind) {
  static constexpr const char* kLines[] = {
      // A backslash that joins no name to its endings.
      "Mən Kamran\\27.01.1929 gördüm.",
      "Mən a\\b1 gördüm.",
      "Mən \\\\ gördüm.",
      "Mən kitab\\gördüm və şəhər\\sabah.",
      // A number's hyphen before text that is no ending.
      "10-Łódź",
      "2-26.03.1970",
      "43278-10%",
      "Mən 10-Łódź gördüm.",
      "Biz 5-ci sinifdə 2-26.03.1970 oxuduq.",

      // Bars inside a quotation.
      "Mən \"kitab |qələm| \"dəftər\" gördüm.",
      "O \"|a| b\" dedi.",
      // Bars around a segment: its English keeps them.
      "Mən |qırmızı kitab| gördüm.",
      "|saat| 8:31:13",
      "(yaxşı), |hər| kitablar |sabah|.",
      "|88| mən",
      // Signs between numbers.
      "5 + 5 = 10",
      "+ 7 dəfə",
      "10 - 3 = 7",
      // The engine's own marks typed.
      "Mən # və * və ~ və ^ və & gördüm.",
      // Words of other scripts.
      "Mən Спасибо dedim.",
      "O αβγ (7) yazdı.",
  };
  for (const char* line : kLines) {
    const std::string en = translatedText(line);
    EXPECT_EQ(testsupport::lostFromTyped(line, en, kLettersOfTheForm), std::vector<std::string>{})
        << line << " -> " << en;
  }
}

// A word of the dictionary after a number's hyphen is no chain of endings: it comes
// back with the number; real endings still make the number's English.
TEST_F(ShippedNothingLost, AWordAfterANumbersHyphenIsKept) {
  const struct {
    const char* azerbaijani;
    std::vector<std::string> pieces;
  } cases[] = {
      {"10-kitab", {"10-kitab"}},
      {"Mən 10-kitabı oxudum.", {"10-kitabı", "read"}},
      {"10-qələm 5-dəftər", {"10-qələm", "5-dəftər"}},
      {"Saat 10-da gəldim.", {"at 10"}},
      {"10-cu sinif", {"10th class"}},
      {"Mən 10-dan saydım.", {"from the 10"}},
      // "o" before such a token and a verb is the subject.
      {"O 10-kitabı oxudu.", {"He read 10-kitabı"}},
      {"O 10-Łódź gördü.", {"He saw 10-Łódź"}},
  };
  for (const auto& c : cases) {
    const std::string en = translatedText(c.azerbaijani);
    for (const std::string& piece : c.pieces)
      EXPECT_NE(en.find(piece), std::string::npos) << c.azerbaijani << " -> " << en;
  }
}

// A number with a decimal comma keeps its digits together, in its English form ("3.5",
// "1,321.17") or as typed: group dots before the comma, an ending after it, a mark
// against it, quotes or brackets around it.
TEST_F(ShippedNothingLost, NumbersWithADecimalCommaStayWhole) {
  static constexpr const char* kLines[] = {
      // Group dots and a decimal comma.
      "Mən 1.321,17 manat verdim.",
      "Köhnə 55.556,17, ildə!",
      // A decimal comma with an ending.
      "Biz 03,5-də gəldik.",
      "92.474,07-da",
      // A mark against it.
      "Mən 4:16:12=36,6 və |3,8 gördüm.",
      // A decimal number with the clause's comma after it.
      "Mən 8,4, sən 5 gördün.",
      // Quotes or brackets around it.
      "O \"5,0\" dedi.",
      "Mən {59,4} gördüm.",
  };
  for (const char* line : kLines) {
    const std::string en = translatedText(line);
    EXPECT_EQ(testsupport::lostFromTyped(line, en, kLettersOfTheForm, testsupport::NumberForms::OrEnglish),
              std::vector<std::string>{})
        << line << " -> " << en;
  }
  // The English form is the decimal point.
  expectTranslations({{"Mən 3,5 kitab aldım.", "I bought 3.5 books."}});
}

// A segment's English keeps the user's bars, and opens the sentence with its capital.
TEST_F(ShippedNothingLost, ASegmentKeepsItsBars) {
  expectTranslations({
      {"Mən |qırmızı kitab| gördüm.", "I saw |red book|."},
      {"|Kitab| masadadır.", "|Book| is on the table."},
  });
}

// A name joined to its endings by a backslash is still read as a name.
TEST_F(ShippedNothingLost, ABackslashBetweenANameAndItsEndingsStillJoinsThem) {
  const std::string en = translatedText("Mən Kamran\\ı gördüm.");
  EXPECT_NE(en.find("Kamran"), std::string::npos) << en;
  EXPECT_EQ(en.find('\\'), std::string::npos) << en;
}

// Words the user repeated with commas between them or said twice stay, as many as
// typed; a sign is no noun of a number and takes no plural.
TEST_F(ShippedNothingLost, CommaRepeatsAndSignsAfterNumbersStayAsTyped) {
  expectTranslations({
      {"5 + 5 = 10", "5 + 5 = 10"},
      {"+ 7 dəfə", "+ 7 times"},
      {"və və", "And and"},
      {"Mən və və sən.", "I and and you."},
  });
  for (const char* line : {"a,a,a,", "kitab,kitab,kitab"}) {
    const std::string en = translatedText(line);
    EXPECT_EQ(std::count(en.begin(), en.end(), ','), 3 - (std::string_view(line).ends_with(',') ? 0 : 1))
        << line << " -> " << en;
  }
}

// Two finite verbs side by side without a joining word: the words after them stand
// once, after the later verb, not once after each.
TEST_F(ShippedNothingLost, TwoVerbsSideBySideTakeTheWordsAfterThemOnce) {
  for (const char* line : {"gördü oynayır 58118", "O yazdı oxudu məktubu."}) {
    const std::string en = translatedText(line);
    const std::string word = std::string_view(line).ends_with("58118") ? "58118" : "letter";
    std::size_t count = 0;
    for (std::size_t at = en.find(word); at != std::string::npos; at = en.find(word, at + 1)) ++count;
    EXPECT_EQ(count, 1u) << line << " -> " << en;
  }
}

// A verb before an age predicate of its own clause stays, with the words it governs,
// after a plural subject too.
TEST_F(ShippedNothingLost, AVerbBeforeAnAgePredicateStays) {
  const struct {
    const char* azerbaijani;
    std::vector<std::string> pieces;
  } cases[] = {
      {"Onlar 4:28 yaşayırlar iyirmi yaşındadır?", {"live", "4:28", "twenty years old"}},
      {"Onlar burada işləyirlər iyirmi yaşındadır?", {"work", "here", "twenty years old"}},
      {"Uşaqlar oynayırlar on yaşındadır.", {"play", "ten years old"}},
      {"Onlar iyirmi yaşındadır.", {"They are twenty years old"}},
  };
  for (const auto& c : cases) {
    const std::string en = translatedText(c.azerbaijani);
    for (const std::string& piece : c.pieces)
      EXPECT_NE(en.find(piece), std::string::npos) << c.azerbaijani << " -> " << en;
    EXPECT_EQ(testsupport::lostFromTyped(c.azerbaijani, en, kLettersOfTheForm), std::vector<std::string>{})
        << c.azerbaijani << " -> " << en;
  }
}

// Lines that lost a digit group, a bracket, a quote or a mark, each kind with its
// neighbours: a number in groups with blanks or said again with an ending, a range of
// clock times or dotted numbers, text written against a word's stop, a bracket after
// a concession, two commas after a segment, letters after a number's hyphen that are no
// endings, a backslash or slash between a name and a word.
TEST_F(ShippedNothingLost, NumbersRangesAndMarksAgainstWordsStay) {
  static constexpr const char* kLines[] = {
      // Groups with blanks, and a number said again with its ending.
      "Mən 1 000 000-a aldım.",
      "1 000 000-da",
      "Bu ev 1 000 000-dan bahadır.",
      "Mən 5 5-ə bölürəm.",
      "7 7-yə",
      "Sən 1 000 000 1 000 000 eşitdin.",
      "Biz 20 20 kitab aldıq.",
      // Ranges of times, dates and dotted numbers.
      "Dərs 10.30-11.30 arasındadır.",
      "Mağaza 9.00-18.00 işləyir.",
      "3.14-2,000",
      "17.24-1",
      "Biz 12.05.2008-15.05.2008 işlədik.",
      "Saat 10:30-11:30 arasında gəl.",
      // Text against a word's stop, no blank after it.
      "Mən gələ bilərəm.😀",
      "Mən gələ bilərəm.\"Salam\"",
      "Mən kitab oxuya bilirəm.2026",
      "Mən xəbər ala bilmədim.info@example.com",
      "Mən ala bilərəm.@",
      "Sən gəlirsən.#5",
      // A fixed phrase with the user's marks against it.
      "[xoşuma gəldi.]",
      "Bu kitab \"xoşuma\" gəldi.",
      "Leylanın \"son\" sözlərinə görə, o gəldi.",
      // A bracket after a concession.
      "Yağış yağsa da, (biz getdik.)",
      "Yağış yağsa da, (23:31-24:00) biz getdik.",
      "Qar yağsa da, [biz] gedəcəyik.",
      // Bars, then two commas.
      "|r|,,",
      "Donuz |çəhrayıdır|,,",
      // Letters after a number's hyphen that are no endings; a name joined to a word.
      "62-abc",
      "Mən 62-plonkkk gördüm.",
      "5-ffff",
      "Mən Kamran\\qələm gördüm.",
      "Mən Kənan\\kitab gördüm.",
      "Mən Kamran/qələm gördüm.",
      // A quoted item and a pronoun that the verb's person names.
      "\"62\" və mən gördüm.",
      "'62' və Mən görməmişəm,",
      "Kitab və mən gördüm.",
      // Quoted speech side by side, the first a question.
      "\"Mən gəlirəm?\" \"Sən gəl.\"",
      "O dedi: \"Sən kimsən?\" \"Mən Əliyəm.\"",
      "\"Gəl!\" \"Gedək!\"",
      // A number before a quoted noun whose plural the dictionary gives.
      "Mən 5 \"uşaq\" gördüm.",
      "Mən 7 \"balası\" və 3 \"kitab\" gördüm.",
      // Signs standing as words of their own.
      "İsveçrəyə > daha almalar lazımdır.",
      "Mən <= sən gördüm.",
      "5 + 5 = 10",
      // A number before a compared adjective.
      "Sən məndən 7044 gəncsən.",
      "Mən,, kitab gördüm.",
  };
  for (const char* line : kLines) {
    const std::string en = translatedText(line);
    EXPECT_EQ(testsupport::lostFromTyped(line, en, kLettersOfTheForm, testsupport::NumberForms::OrEnglish),
              std::vector<std::string>{})
        << line << " -> " << en;
    // What the rule does not count: commas, slashes and angle brackets, and no bracket
    // doubled.
    for (const char mark : {',', '/', '(', '[', '<', '>'})
      EXPECT_EQ(std::count(en.begin(), en.end(), mark), std::count(line, line + std::strlen(line), mark))
          << line << " -> " << en;
  }
}

// What these lines keep besides the characters: the reading around them.
TEST_F(ShippedNothingLost, TheWordsAroundKeptMarksAreStillRead) {
  const struct {
    const char* azerbaijani;
    std::vector<std::string> pieces;
  } cases[] = {
      {"Mən gələ bilərəm.😀", {"I can come.😀"}},
      {"Mən kitab oxuya bilirəm.2026", {"can read", "2026"}},
      {"Dərs 10.30-11.30 arasındadır.", {"10.30-11.30"}},
      {"Mən 1 000 000-a aldım.", {"bought", "1 000 000"}},
      {"Yağış yağsa da, (biz getdik.)", {"(we went.)"}},
      {"Mən 62-abc gördüm.", {"saw", "62-abc"}},
      {"Mən Kamran\\qələm gördüm.", {"saw", "Kamran\\qələm"}},
      {"Leylanın \"son\" sözlərinə görə, o gəldi.", {"According to Leyla's \"last\" words", "came"}},
      // Real endings after a number's hyphen are still read.
      {"Biz 5-ci sinifdə oxuduq.", {"5th"}},
      {"O 1990-cı ildə doğuldu.", {"1990"}},
      {"Saat 10-da gəldim.", {"at 10"}},
      {"Mən Kamran\\ı gördüm.", {"Kamran"}},
      {"\"62\" və mən gördüm.", {"\"62\" and I saw"}},
      {"Kitab və mən gördüm.", {"and I saw"}},
      {"Mən 7 «balası» gördüm.", {"7 \"child\""}},
      {"Mən 7 uşaq gördüm.", {"7 children"}},
      {"Sən məndən 7044 gəncsən.", {"7044 younger than me"}},
      {"O məndən çox gəncdir.", {"younger than me"}},
      // A subject pronoun with the user's commas against it stands once.
      {"Mən,, kitab gördüm.", {"I,, saw a book"}},
      {"Sən,, gəldin.", {"You,, came"}},
      {"\"Mən gəlirəm?\" \"Sən gəl.\"", {"\"Do I come?\" \"You come.\""}},
  };
  for (const auto& c : cases) {
    const std::string en = translatedText(c.azerbaijani);
    for (const std::string& piece : c.pieces)
      EXPECT_NE(en.find(piece), std::string::npos) << c.azerbaijani << " -> " << en;
  }
  // A concession's bracket stands once, and "even if" opens its clause once.
  const std::string concession = translatedText("Yağış yağsa da, (biz getdik.)");
  EXPECT_EQ(std::count(concession.begin(), concession.end(), '('), 1) << concession;
  EXPECT_EQ(concession.find("even if"), std::string::npos) << concession;
}

// The whole text as the document window hands it over: a bracket or a quotation
// opened in one paragraph and closed in a later one, with a dash ending a paragraph,
// keeps every paragraph break and every piece, as the lines one by one do.
TEST_F(ShippedNothingLost, AWholeTextKeepsItsParagraphBreaksAcrossBracketsAndQuotes) {
  static constexpr const char* kTexts[] = {
      "Mən (kitab\r\naldım) və gəldim.\r\nO gəldi.",
      "O \"gəldi\r\nmən\" getdim.\r\nBiz oxuduq.",
      "Mən (1 000 000 -\r\n7 7-yə) gördüm.\r\n[Sən\r\ngəldin].",
      "Mən |kitab\r\nqələm| gördüm -\r\nO 10.30-11.30 gəldi.\r\n(Biz\r\n\r\ngetdik.)",
  };
  for (const char* text : kTexts) {
    const std::string en = translatedText(text);
    EXPECT_EQ(testsupport::paragraphBreaks(en), testsupport::paragraphBreaks(text)) << text << " -> " << en;
    EXPECT_EQ(testsupport::lostFromTyped(text, en, kLettersOfTheForm, testsupport::NumberForms::OrEnglish),
              std::vector<std::string>{})
        << text << " -> " << en;
  }
}

}  // namespace
}  // namespace azen::testing
