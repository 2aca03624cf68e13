// What the user typed comes through an English to Azerbaijani translation over the
// shipped tables: bracketed passages side by side, a word of the engine's removal mark,
// Cyrillic words (whose Windows-1251 bytes the 8-bit form reads as Azerbaijani letters),
// and a table of lines of every kind that once lost a character (brackets and quotes
// inside a phrase the engine folds into one word, the engine's own marks typed, numbers
// joined by hyphens, words of other scripts). The tests ask for the characters, not for
// the wording around them.
#include "ShippedEnAz.h"

#include "tests/support/GeneratedLines.h"
#include "tests/support/TextSurvival.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace enaz::testing {
namespace {

using ShippedSurvival = ShippedEnAzSentenceTest;

struct KeptCase {
  const char* english;
  std::vector<std::string> pieces;
};

void expectKept(std::initializer_list<KeptCase> cases) {
  for (const KeptCase& c : cases) {
    const std::string az = translated(c.english);
    for (const std::string& piece : c.pieces) EXPECT_NE(az.find(piece), std::string::npos) << c.english << " -> " << az;
  }
}

TEST_F(ShippedSurvival, BracketedPassagesSideBySideAllStay) {
  expectKept({
      {"(1) (2) (3)", {"(1) (2) (3)"}},
      {"I saw (4) (5) (6) here.", {"(4) (5) (6)"}},
      {"Call me (now) (please).", {"(indi)", "(zəhmət olmasa)"}},
  });
}

TEST_F(ShippedSurvival, AWordOfHashMarksStays) {
  expectKept({
      {"I saw # there.", {" # "}},
      {"Write ## here.", {"##"}},
  });
}

TEST_F(ShippedSurvival, CyrillicWordsStayAsTyped) {
  expectKept({
      {"He said Спасибо to me.", {"Спасибо"}},
      {"The ёлка is green.", {"ёлка"}},
      {"Ёж.", {"Ёж"}},
  });
  for (const char* text : {"He said Спасибо to me.", "The ёлка is green."}) {
    const std::string az = translated(text);
    EXPECT_EQ(az.find("\xC2\xB8"), std::string::npos) << az;  // "¸", the Latin-1 reading of ё
  }
}

// Every number keeps its digits and separators together as often as it was typed, no
// bracket, quote or mark is fewer, and every word of another script comes back.
TEST_F(ShippedSurvival, NothingTypedIsLostInLinesOfEveryKind) {
  static constexpr const char* kLines[] = {
      // Brackets and quotes inside a phrase folded into one word.
      "We can't (7) come tomorrow.",
      "We cannot come (7) tomorrow.",
      "Thank you for your \"help\".",
      "Thank you (5) for your help.",
      "the most \"5 6\"",
      "I look (3) at the sky.",
      "He gave up (2) smoking.",
      "She looked \"at\" me.",
      // A bracket around a word with no translation of its own, or carried by one.
      "My (62)",
      "I saw (its) house.",
      "My (62) book.",
      "(its)",
      "His [8] car is red.",
      // The engine's own marks typed.
      "The @ boy came 7 times.",
      "I paid #euro and #pound2 here.",
      "I paid 5 € and #euro5 here.",
      "Write @@ and ## and #@# here.",
      // Dictionary keys typed.
      "I found2 it.",
      // Numbers joined by hyphens, dates, clock times.
      "Call 555-123-4567 now.",
      "10-20-30",
      "We worked 10-20 hours on 26.03.1970 at 7:15.",
      // Numbers joined by hyphens or slashes with an ending or a mark against them.
      "He came 7774-6st.",
      "I paid 10-20% more.",
      "I saw 1993-03-08th day and 2011-07-06% here.",
      "It was 27/6/2001st and 15/8/1965%.",
      // A clock time with an ending or a mark against it ends no sentence at its colon.
      "I met at 21:38st and wrote 8:29s here.",
      "She came 18:31% and 14:25:14th.",
      // Quotes around a word a rule drops (a possessive folded into its noun, a
      // particle), or opening on one.
      "We can \"our\" red.",
      "I saw \"my\" friend.",
      "\"to, good not!",
      "Here \"the his\"?",
      // Brackets on a word a rule drops, after a bracket that pairs with none.
      "( 165 girl {his} with.",
      "( 78-3-2, [the and] (write).",
      // Words of other scripts and letters the form does not hold.
      "He said Спасибо (7) to me.",
      "The αβγ house is in Łódź.",
      "ёлка 'αβγ books' red.",
      // Words joined by slashes, and an address with a path.
      "The speed is 60 km/h.",
      "He said yes/no.",
      "His/her book is here.",
      "We sell red/green/blue cars today.",
      "I paid 50/month.",
      "\"I saw the km/h sign\" today.",
      "Visit example.org/news today.",
      "Go to www.example.az/a/b now.",
      // A mark of the engine against a hyphen, before or after.
      "a @- b",
      "a @-12 b",
      "I saw @-x here.",
      "I saw @-5 here.",
      "The tag 1,5-# is old.",
      "Call #-7 now.",
      // A sign before numbers joined by hyphens or slashes; a comma of no thousands.
      "Call -5-81026 now.",
      "From -5/1984-02-16 on.",
      "I gave --9,1 here.",
      "We paid +7-12 and 7,25 there.",
      // Marks in apostrophes; closing quotes of either kind in either order.
      "'#' is a sign.",
      "The sign '#' is old.",
      "I saw him '@'",
      "I saw him '%' and '&' here.",
      "I 'never \"4\"' worked.",
      "He read \"a 'good book'\" then.",
      "'at', we go.",
      "Not 'my' book.",
      "I saw 'the boys' there.",
      "He said 'we came 7416 6131s'!",
      // A quotation that closes on an article or inside the predicate.
      "\"Tom is a\" doctor.",
      "\"My brother is a\" pilot.",
      "\"17:42 the\" embassy?",
      "\u00AB17:42 the\u00BB embassy?",
      "Tom \"is a\" doctor.",
  };
  for (const char* line : kLines) {
    const std::string az = translated(line);
    EXPECT_EQ(testsupport::lostFromTyped(line, az, {}, testsupport::NumberForms::AsTyped,
                                         testsupport::SingleQuotes::Counted),
              std::vector<std::string>{})
        << line << " -> " << az;
  }
}

// Nothing comes out more often than it was typed, and quotes come back as typed: a
// quotation that closes inside the predicate wrote its first word, and its quote, a
// second time; guillemets and curly quotes came back as plain double quotes.
TEST_F(ShippedSurvival, NoWordOrMarkOfAQuotationIsDoubledOrChanged) {
  struct Case {
    const char* english;
    std::vector<std::pair<std::string, std::size_t>> counts;  // a piece, how often it stands
  };
  const Case cases[] = {
      {"\"Tom is a\" doctor.", {{"Tom", 1}, {"\"", 2}}},
      {"\"My brother is a\" pilot.", {{"My", 0}, {"\"", 2}}},
      {"\"17:42 the\" embassy?", {{"17:42", 1}, {"\"", 2}}},
      // Guillemets typed come back as typed.
      {"\u00AB17:42 the\u00BB embassy?", {{"17:42", 1}, {"\u00AB", 1}, {"\u00BB", 1}, {"\"", 0}}},
      {"The \u00ABbig\u00BB house is \u00ABred\u00BB.", {{"\u00ABBöyük\u00BB", 1}, {"\u00ABqırmızı", 1}, {"\"", 0}}},
      {"I read \u00ABWar and Peace\u00BB today.", {{"\u00ABMüharibə və sülh\u00BB", 1}, {"\"", 0}}},
      {"The \u201Cbig\u201D house is red.", {{"\u201CBöyük\u201D", 1}, {"\"", 0}}},
      {"I saw \u201Cthe big house\u201D. It was \u00ABred\u00BB.", {{"\u201C", 1}, {"\u00ABQırmızı\u00BB", 1}, {"\"", 0}}},
      {"I 'never \"4\"' worked.", {{"4", 1}, {"\"", 2}, {"'", 2}}},
      {"Tom \"is a\" doctor.", {{"is", 0}, {"\"", 2}}},
  };
  for (const Case& c : cases) {
    const std::string az = translated(c.english);
    for (const auto& [piece, times] : c.counts) {
      std::size_t found = 0;
      for (std::size_t at = az.find(piece); at != std::string::npos; at = az.find(piece, at + piece.size())) ++found;
      EXPECT_EQ(found, times) << c.english << " -> " << az << ": " << piece;
    }
  }
}

// The sides of words joined by slashes are translated each on its own, in their order,
// with the slashes between them; a number, an address and a side with no meaning of
// its own stay as typed.
TEST_F(ShippedSurvival, WordsJoinedBySlashesAreTranslatedSideBySide) {
  expectKept({
      {"He said yes/no.", {"bəli/yox"}},
      {"I paid 50/month.", {"50/ay"}},
      {"We sell red/green/blue cars today.", {"qırmızı/yaşıl/mavi"}},
      {"The speed is 60 km/h.", {"60 km/h"}},
      {"His/her book is here.", {"His/o", "kitab"}},
      {"Visit example.org/news today.", {"example.org/news"}},
      {"It was 15/8/1965 then.", {"15/8/1965"}},
  });
}

// A quotation with a negation and no verb of its own marks words of the predicate: the
// verb keeps the negation ("işləmədim"), the quotes stay around the words.
TEST_F(ShippedSurvival, ANegationInQuotesStaysWithTheVerb) {
  expectKept({
      {"I 'never' worked.", {"'heç vaxt'", "işləmə"}},
      {"I \"never\" worked.", {"\"heç vaxt\"", "işləmə"}},
      {"I 'never \"4\"' worked.", {"'heç vaxt \"4\"'", "işləmə"}},
      {"He said \"I never worked\" today.", {"\"Mən heç vaxt işləmədim\""}},
  });
}

// A sentence that gives nothing to write comes back as typed: a dash, marks alone, a
// word with no meaning of its own; after a sentence, a dash ending the paragraph stays.
TEST_F(ShippedSurvival, ASentenceWithNothingToWriteComesBackAsTyped) {
  for (const char* text : {"\u2014", "--", "-", "His", "( )", "...", "'"})
    EXPECT_EQ(translated(text), text) << text;
  expectKept({{"Baku is the capital of Azerbaijan. \u2014", {"paytaxtıdır. \u2014"}}});
}

// A dialogue dash before a blank opens its line's translation as typed; a minus before
// a number stays the number's.
TEST_F(ShippedSurvival, ADialogueDashStaysBeforeItsLine) {
  const struct {
    const char* en;
    const char* az;
  } cases[] = {
      {"- Close the door.", "- Qapını bağla."},
      {"- Yes, I know.", "- Bəli, mən bilirəm."},
      {"\u2014 Are you ready?", "\u2014 Sən hazırsan?"},
      {"\u2013 No.", "\u2013 Yox."},
  };
  for (const auto& c : cases) EXPECT_EQ(translated(c.en), c.az) << c.en;
  EXPECT_EQ(translated("-5 is a number.").rfind("-5 ", 0), 0u);
}

// A dash typed between words stays where it stood, as typed (hyphen, two hyphens, en
// or em dash): between two members of a list, between two clauses, before "and", and
// on both sides of a noun phrase set off by dashes, which keeps its place in its clause.
TEST_F(ShippedSurvival, ADashBetweenWordsStaysAsTyped) {
  const struct {
    const char* en;
    const char* az;
  } cases[] = {
      {"Tea - or coffee?", "Çay - yoxsa qəhvə?"},
      {"Tea \u2014 or coffee?", "Çay \u2014 yoxsa qəhvə?"},
      {"Tea \u2013 or coffee?", "Çay \u2013 yoxsa qəhvə?"},
      {"Tea -- or coffee?", "Çay -- yoxsa qəhvə?"},
      {"I called him - he didn't answer.", "Mən ona zəng etdim - o cavab vermədi."},
      {"I love him - he is my brother.", "Mən onu sevirəm - o qardaşımdır."},
      {"We waited - but nobody came.", "Biz gözlədik - amma heç kim gəlmədi."},
      {"He came - and left.", "O gəldi - və getdi."},
      {"It is cold - wear a coat.", "Soyuqdur - palto geyin."},
      {"My sister - a doctor - lives in Baku.", "Bacım - həkim - Bakıda yaşayır."},
      {"Ali - my friend - is a doctor.", "Ali - dostum - həkimdir."},
      {"I called him - he didn't answer - so I left.",
       "Mən ona zəng etdim - o cavab vermədi - ona görə də mən getdim."},
      {"We waited for an hour - nobody came.", "Biz bir saat gözlədik - heç kim gəlmədi."},
      {"I came on Monday - you were not here.", "Mən bazar ertəsi gəldim - sən burada deyildin."},
      {"I have two brothers - Ali and Vali.", "Mənim iki qardaşım var - Ali və Vali."},
      // Where no rule of the sentence places the dash, each side is translated on its
      // own and the dash stands between them.
      {"Tea, coffee, juice - everything is here.", "Çay, qəhvə, şirə - hər şey buradadır."},
      {"She was happy - and I was happy too.", "O xoşbəxt idi - və mən də xoşbəxt idim."},
  };
  for (const auto& c : cases) EXPECT_EQ(translated(c.en), c.az) << c.en;
  // Set off by commas, the same noun phrase is still an apposition before its noun.
  EXPECT_EQ(translated("My sister, a doctor, lives in Baku."), "Həkim olan bacım Bakıda yaşayır.");
}

// A comma the user typed before "or" stays before "yoxsa"; one before "and" goes, as
// Azerbaijani writes no comma before "və".
TEST_F(ShippedSurvival, ACommaBeforeOrStays) {
  const struct {
    const char* en;
    const char* az;
  } cases[] = {
      {"Do you want tea, or coffee?", "Sən çay, yoxsa qəhvə istəyirsən?"},
      {"Is it tea, or coffee?", "Çaydır, yoxsa qəhvədir?"},
      {"Red, green, or blue?", "Qırmızı, yaşıl, yoxsa mavi?"},
      {"Do you want tea or coffee?", "Sən çay yoxsa qəhvə istəyirsən?"},
      {"I love tea, coffee, and milk.", "Mən çayı, qəhvəni və südü sevirəm."},
  };
  for (const auto& c : cases) EXPECT_EQ(translated(c.en), c.az) << c.en;
}

// A run of numbers typed with blanks (a telephone number, a code) keeps its order and
// its blanks and takes its ending on the last number; thousands written apart and a
// year beside a number stay as before.
TEST_F(ShippedSurvival, ARunOfNumbersKeepsItsOrder) {
  const struct {
    const char* en;
    const char* az;
  } cases[] = {
      {"My phone number is 050 123 45 67.", "Telefon nömrəm 050 123 45 67-dir."},
      {"Call 050 123 45 67 now.", "İndi 050 123 45 67-ə zəng et."},
      {"My number is 055 555 55 55, call me.", "Nömrəm 055 555 55 55-dir, mənə zəng et."},
      {"The code is 12 34.", "Kod 12 34-dür."},
      {"In 2010 5 people came.", "2010-cu ildə 5 insan gəldilər."},
      {"Room 12 is free.", "12-ci otaq boşdur."},
  };
  for (const auto& c : cases) EXPECT_EQ(translated(c.en), c.az) << c.en;
  EXPECT_NE(translated("It costs 5 000 manats.").find("5 000 "), std::string::npos);
}

// A word or a title in quotes after the noun that says what it is stands before that
// noun, which takes the case and the possessive ("\"Sülh\" sözü", "\"Titanic\" filminə");
// the quoted words take no case of their own, and a title keeps its first capital.
TEST_F(ShippedSurvival, AQuotedNameStandsBeforeTheNounThatNamesIt) {
  const struct {
    const char* en;
    const char* az;
  } cases[] = {
      {"The word \"peace\" is very important.", "\"Sülh\" sözü çox vacibdir."},
      {"Do you know the word \"hope\"?", "Sən \"ümid\" sözünü bilirsən?"},
      {"He wrote the word \"Baku\" on the board.", "O, \"Bakı\" sözünü lövhədə yazdı."},
      {"I read the book \"Ali and Nino\" twice.", "Mən \"Ali və Nino\" kitabını iki dəfə oxudum."},
      {"I have not read the book \"Dede Korkut\".", "Mən \"Dede Korkut\" kitabını oxumamışam."},
      {"I like the book \"War and Peace\".", "Mən \"Müharibə və sülh\" kitabını bəyənirəm."},
      {"We watched the film \"Titanic\" yesterday.", "Biz dünən \"Titanic\" filminə baxdıq."},
      {"Have you seen the film \"Avatar\"?", "Sən \"Avatar\" filmini görmüsən?"},
      {"They sang the song \"Sari Gelin\" at the wedding.", "Onlar \"Sari Gelin\" mahnısını toyda oxudular."},
      {"The name \"Leyla\" is beautiful.", "\"Leyla\" adı gözəldir."},
  };
  for (const auto& c : cases) EXPECT_EQ(translated(c.en), c.az) << c.en;
}

// Quoted speech inside a sentence, with its own exclamation or question mark, is a
// sentence of its own: the mark stays inside its quotes, the sentence goes on after it
// ("O, \"Dayan!\" qışqırdı və qaçdı."), and a quotation that opens the sentence still
// ends its piece.
TEST_F(ShippedSurvival, QuotedSpeechKeepsItsMarkInsideTheSentence) {
  const struct {
    const char* en;
    const char* az;
  } cases[] = {
      {"He shouted \"Stop!\" and ran away.", "O, \"Dayan!\" qışqırdı və qaçdı."},
      {"She said \"Hello!\" and smiled.", "O, \"Salam!\" dedi və gülümsədi."},
      {"She asked \"Why?\" and left.", "O, \"Niyə?\" soruşdu və getdi."},
      {"I said \"No!\" and closed the door.", "Mən \"Yox!\" dedim və qapını bağladım."},
      {"They shouted \"Come here!\" and waved.", "Onlar \"Bura gəl!\" qışqırdılar və əl yellədilər."},
      {"He said \"Thank you!\" and left.", "O, \"Sağ olun!\" dedi və getdi."},
      {"\"Are you ready?\" he asked.", "\"Sən hazırsan?\" o soruşdu."},
  };
  for (const auto& c : cases) EXPECT_EQ(translated(c.en), c.az) << c.en;
}

// A long sentence of one repeated clause is cut into pieces at blanks, never between an
// article and its word: no article comes out as an unknown word with an ending.
TEST_F(ShippedSurvival, ALongSentenceIsNotCutAfterAnArticle) {
  for (const char* clause : {"the boy went to the house and ", "I saw a red car in the city and "}) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += clause;
    const std::string az = translated(text);
    for (const char* article : {"the", "a"})
      for (const char* after : {"-", " "})
        EXPECT_EQ(az.find(std::string(" ") + article + after), std::string::npos) << clause << az.substr(0, 300);
  }
}

// An article with a comma after it is a word of its own, not the mark of the next
// word; a word of more hyphens than a compound has stays whole.
TEST_F(ShippedSurvival, ArticlesBeforeACommaAndWordsOfManyHyphensStay) {
  expectKept({
      {"a, b, c", {"a, b, c"}},
      {"I saw a, b and c.", {"a, b"}},
      {"the,the,the,", {"the, the, the,"}},
      {"I saw the a-b-c-d-e-f-g-h-i-j word.", {"a-b-c-d-e-f-g-h-i-j"}},
  });
}

// The members after a negated noun predicate stay: an address after a comma and the
// second member of a list joined by "or" or "and".
TEST_F(ShippedSurvival, MembersAfterANegatedNounPredicateStay) {
  expectKept({
      {"I am not a doctor, my friend.", {"həkim", "deyil", "dost"}},
      {"You are not a teacher, my son.", {"müəllim", "deyil", "oğl"}},
      {"They are not doctors, my friend.", {"həkim", "deyil", "dost"}},
      {"He is not here, my friend.", {"burada", "deyil", "dost"}},
      {"I am a doctor, my friend.", {"həkim", "dost"}},
      {"I am not a doctor or a teacher.", {"həkim", "müəllim", "deyil"}},
      {"I am not a doctor and a teacher.", {"həkim", "müəllim", "deyil"}},
  });
}

// A list keeps every member, however many ("b, b, b, ..." of thirty).
TEST_F(ShippedSurvival, AListOfManyMembersKeepsEveryMember) {
  for (const int members : {12, 30, 60}) {
    std::string text;
    for (int i = 0; i < members; ++i) text += (i ? ", " : "") + std::string("b");
    const std::string az = translated(text);
    EXPECT_EQ(std::count(az.begin(), az.end(), 'b'), members) << az;
  }
}

// A sentence too long to go whole, without a stop, is cut at blanks: no word of one
// piece's translation is glued to the next piece's, with the variants on or off.
TEST_F(ShippedSurvival, ALongSentenceCutAtBlanksGluesNoWords) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "the boy plays it ";
  for (const bool variants : {false, true}) {
    ShowVariants = variants;
    const std::string az = translated(text);
    std::size_t boys = 0;
    for (std::size_t at = az.find("oğlan"); at != std::string::npos; at = az.find("oğlan", at + 1), ++boys)
      EXPECT_TRUE(at == 0 || az[at - 1] == ' ' || az[at - 1] == '(') << az.substr(at < 40 ? 0 : at - 40, 60);
    EXPECT_GE(boys, 100u) << variants;
  }
  ShowVariants = false;
}

// A whole text, as the document pane hands it over (paragraphs joined by CR LF), is
// the paragraphs translated one by one: no sentence runs across a paragraph break,
// however its brackets and quotes pair, so no break is lost or added and no word
// moves to another paragraph.
std::string paragraphByParagraph(const std::vector<std::string>& paragraphs) {
  std::string joined;
  for (std::size_t k = 0; k < paragraphs.size(); ++k) joined += (k ? "\r\n" : "") + translated(paragraphs[k]);
  return joined;
}

std::string asOneText(const std::vector<std::string>& paragraphs) {
  std::string text;
  for (std::size_t k = 0; k < paragraphs.size(); ++k) text += (k ? "\r\n" : "") + paragraphs[k];
  return translated(text);
}

TEST_F(ShippedSurvival, AWholeTextIsItsParagraphsTranslatedOneByOne) {
  const std::vector<std::vector<std::string>> texts = {
      // A bracket opened in one paragraph and closed in a later one.
      {"We may walk ( to the park.", "Baku is the capital of Azerbaijan.", "Have ) you ever been to Ganja?"},
      {"We may walk ( to the park.", "Baku is the capital of Azerbaijan. \u2014", "Have ) you ever been to Ganja?"},
      {"He said [see", "below] nothing.", "{It is old.", "", "I saw it.}"},
      {"I read (it. Then", "he came) home.", "She (is here (now.", "We) left))."},
      // Quotes that pair across paragraphs.
      {"He said \"come", "to the house\" now.", "\"Tom is", "a doctor\"."},
      {"I 'never", "worked' here.", "The \u201cbig", "house\u201d is red."},
      // A dash or a colon at a paragraph's end, and a paragraph of marks alone.
      {"I came \u2014", "he left.", "Note:", "this is new.", "--", "(", ")"},
  };
  for (const std::vector<std::string>& paragraphs : texts) {
    const std::string whole = asOneText(paragraphs);
    EXPECT_EQ(whole, paragraphByParagraph(paragraphs)) << paragraphs.front();
    EXPECT_EQ(std::count(whole.begin(), whole.end(), '\n'), static_cast<long>(paragraphs.size() - 1)) << whole;
  }
}

// Generated lines as one text: the same as line by line, every line keeping its pieces.
TEST_F(ShippedSurvival, GeneratedLinesAsOneTextAreTheLinesOneByOne) {
  testsupport::LineGenerator lines(5, testsupport::kEnglishWords, testsupport::kEnglishNumberEndings,
                                   testsupport::kEveryLineKind);
  std::vector<std::string> paragraphs;
  for (int i = 0; i < 150; ++i) paragraphs.push_back(lines.next());
  const std::string whole = asOneText(paragraphs);
  EXPECT_EQ(whole, paragraphByParagraph(paragraphs));
  std::size_t from = 0;
  for (const std::string& paragraph : paragraphs) {
    const std::size_t end = std::min(whole.find("\r\n", from), whole.size());
    const std::string az = whole.substr(std::min(from, whole.size()), end - std::min(from, whole.size()));
    EXPECT_EQ(testsupport::lostFromTyped(paragraph, az, {}, testsupport::NumberForms::AsTyped,
                                         testsupport::SingleQuotes::Counted),
              std::vector<std::string>{})
        << paragraph << " -> " << az;
    from = end + 2;
  }
}

}  // namespace
}  // namespace enaz::testing
