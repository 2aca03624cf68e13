// Nothing the user typed is lost, through the shipped tables: lines of words, digits,
// dates, clock times, brackets, quotes, bars, signs, the engine's own marks and other
// scripts, each inside the phrases the engine merges (enclitics, compounds, the
// copula and the mood of necessity, objects of marked verbs, years). For each line:
// every number keeps its digits and marks together as often as it was typed; no
// bracket, quote or mark comes out fewer times; a word in a script the engine does not
// translate comes back.
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include "common/Hooks.h"
#include "tables/BazaUnit.h"
#include "tables/unEnAzTools2.h"
#include "tables/unTrAzData.h"
#include "tests/support/TextSurvival.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace traz;
using traztest::u8;
using traztest::w;

namespace {

class NothingLost : public traztest::ShippedTrAzTables {};

const char* const kTypedLines[] = {
    "Her şey (muydum) yolunda...",
    "Her şey \"muydum\" yolunda.",
    "Geliyor (musun)?",
    "Hasta [mısın] ?",
    "Araba 1.000.000 lira.",
    "Fiyatı 12.345,67 lira.",
    "Adres 192.168.1.1 oldu.",
    "1.000.000'dan fazla para.",
    "Saat 9:00'da geldi.",
    "2:00'a kadar bekledim.",
    "Saat 6:00'da, 10:00'da, 16:00'da ve 19:00'da.",
    "Beni 555-123-4567 numaradan ara.",
    "10-20-30 kişi geldi.",
    "hala-2 ama-2 ala-2",
    "hala~ ama~ #orig# @ & | ~",
    "Fiyat 100€'dur, 50£'dur, 100¥'dir ve 5$'dır.",
    "%50'si geldi.",
    "Kitap (7) geldi.",
    "Onun \"yardımı\" için sağ ol.",
    "Kız (kardeşim) geldi.",
    "Kız \"kardeşim\" geldi.",
    "Ben книга okudum.",
    "Μήλο ve 苹果 aldım.",
    "Ali'nin |kitabı| burada.",
    "<ev> {ev} [ev] «ev» `ev` /ev/ \\ev\\",
    "26.09.2013'te evlendiler.",
    "1990'lı yıllarda (1995'te) geldi.",
    "5 + 5 = 10 eder.",
    "Kamran\\27.01.1929 gördüm.",
    "10-Łódź 2-26.03.1970 43278-10%",
    "Sokağın (sonunda) bir ev var.",
    "Uçağı \"gördüm\" dedi.",
    "Gitmem (lazım).",
    "Bunu yapmak \"zorundayım\".",
    "Gelmiş (bulunmaktadır).",
    "Her şey yolunda (gidiyor).",
    "Beni \"umursamıyor\".",
    "Ona (sordum).",
    "Annemi \"özledim\".",
    "Gitmek \"zorunda\" kaldım.",
    "Gitmek zorunda (kaldım).",
    "1990 \"yılında\" evlendiler.",
    "1990 (yılının) sonunda.",
    "\"1980'li\" yıllarda.",
    "Hazır (mısın)?",
    "Toplantı \"ne zaman\"?",
    "Anahtarlar (nerede)?",
    "Her \"şey\" yolunda.",
    "(Her şey) yolunda.",
    "Erkek (kardeşim) geldi.",
    "Kötü \"müdür\"?",
    "\"Yağmur\" dolayısıyla gelmedi.",
    "Yağmur (dolayısıyla) gelmedi.",
    "En (güzel) ev.",
    "O \"da\" geldi.",
    "Babam (işte).",
    "Eve gelip yemek (yedi).",
    "Buzdolabında \"süt\" var.",
    "Ara (sıra) sinemaya gideriz.",
    "Saat 10:30:45'te ve 7:15'te.",
    "Fiyat %12,5 arttı; 3,5 milyon $ oldu.",
    "1,2,3,4 ve 5.6.7.8 sayıları.",
    "@Ali #konu &amp; 100*2=200 ^_^ ~ev~",
    "\"Çocuklar\" (müziği) [sevdi].",
    "“Kitap” dedi. ‘Ev’ gördüm! Hâlâ (hâlâ) burada.",
    "Ahmet'in (müziği) güzel; onun [uçağı] kalktı.",
    // Two numbers joined by an apostrophe stay two.
    "Şerefe 10.000'494 AZN.",
    "Tarih 10/12/2024'24/5/1998'",
    "Fiyat 5'3 oldu.",
    // A time or date against a word or a mark keeps no blank inside.
    "Saat(3:56)",
    "Tarih:22.08.2020",
    "Geldi!20:18",
    "Tarih\"22.08.2020\"",
    "Fiyat;12,5 lira.",
    "Saat:10:30'da geldi.",
};

std::u16string translatedLine(const std::u16string& source) {
  traztest::FakeHost host;
  TranslateTrAzText(source);
  return host.translation();
}

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The numbers of a text: digits with one mark (. , : -) between each two groups.
std::map<std::u16string, int> numbersOf(const std::u16string& text) {
  static constexpr std::u16string_view kNumberMarks = u".,:-";
  std::map<std::u16string, int> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (!isDigit(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && isDigit(text[end])) {
      ++end;
      if (end + 1 < text.size() && kNumberMarks.find(text[end]) != std::u16string_view::npos && isDigit(text[end + 1]))
        ++end;
    }
    ++numbers[text.substr(i, end - i)];
    i = end;
  }
  return numbers;
}

// The curly double quotes go out straight.
std::u16string straightQuotes(std::u16string text) {
  std::replace(text.begin(), text.end(), u'\u201C', u'"');
  std::replace(text.begin(), text.end(), u'\u201D', u'"');
  return text;
}

// The runs of letters of scripts the engine does not translate (Greek, Cyrillic,
// Arabic, Chinese).
std::vector<std::u16string> otherScriptRuns(const std::u16string& text) {
  const auto other = [](char16_t c) {
    return (c >= 0x0370 && c <= 0x06FF) || (c >= 0x4E00 && c <= 0x9FFF);
  };
  std::vector<std::u16string> runs;
  for (std::size_t i = 0; i < text.size();) {
    if (!other(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && other(text[end])) ++end;
    runs.push_back(text.substr(i, end - i));
    i = end;
  }
  return runs;
}

// What of the source the translation lost; empty when nothing.
std::string lostCharacters(const std::u16string& rawSource, const std::u16string& rawTranslation) {
  static constexpr std::u16string_view kMarks = u"()[]{}<>\"«»`‘/\\|!?;…%$€£¥#@&*+=~^_.,:-";
  const std::u16string source = straightQuotes(rawSource);
  const std::u16string translation = straightQuotes(rawTranslation);
  std::string lost;
  const auto typedNumbers = numbersOf(source);
  const auto outNumbers = numbersOf(translation);
  for (const auto& [number, count] : typedNumbers) {
    const auto out = outNumbers.find(number);
    if (out == outNumbers.end() || out->second < count) lost += " the number " + u8(number);
  }
  for (const char16_t mark : kMarks) {
    const auto typed = std::count(source.begin(), source.end(), mark);
    if (std::count(translation.begin(), translation.end(), mark) < typed) lost += " a mark " + u8(std::u16string(1, mark));
  }
  for (const std::u16string& run : otherScriptRuns(source))
    if (translation.find(run) == std::u16string::npos) lost += " the word " + u8(run);
  return lost;
}

}  // namespace

TEST_F(NothingLost, EveryTypedLineKeepsItsNumbersMarksAndOtherScripts) {
  for (const char* line : kTypedLines) {
    const std::u16string source = w(line);
    const std::u16string translation = translatedLine(source);
    EXPECT_EQ(lostCharacters(source, translation), "") << line << "\n  gave: " << u8(translation);
  }
}

// The check itself finds what a translation loses.
TEST(NothingLostCheck, FindsALostNumberMarkOrWord) {
  EXPECT_EQ(lostCharacters(u"1.000.000 lira", u"1. 000.000 lirə"), " the number 1.000.000");
  EXPECT_EQ(lostCharacters(u"5 5", u"5"), " the number 5");
  EXPECT_EQ(lostCharacters(u"şey (muydum)", u"şeydimmi)"), " a mark (");
  EXPECT_EQ(lostCharacters(u"\u201Ckitap\u201D", u"\"kitab\""), "");
  EXPECT_EQ(lostCharacters(u"Ben книга okudum", u"Mən oxudum"), " the word книга");
  EXPECT_EQ(lostCharacters(u"9:00'da", u"9:00-da"), "");
}

TEST_F(NothingLost, NumbersClockTimesAndSumsTakeTheEndingsOfTheirSpokenForm) {
  const std::pair<const char*, const char*> cases[] = {
      {"Araba 1.000.000 lira.", "Maşın 1.000.000 lirə."},
      {"Fiyatı 12.345,67 lira.", "Qiyməti 12.345,67 lirə."},
      {"Adres 192.168.1.1 oldu.", "Ünvan 192.168.1.1 oldu."},
      {"1.000.000'dan fazla para.", "1.000.000-dan çox pul."},
      {"Saat 9:00'da geldi.", "Saat 9:00-da gəldi."},
      {"2:00'a kadar bekledim.", "2:00-yə qədər gözlədim."},
      {"Saat 6:00'da, 10:00'da, 16:00'da ve 19:00'da.", "Saat 6:00-da, 10:00-da, 16:00-da və 19:00-da."},
      {"Saat 7:15'te ve 10:30'da.", "Saat 7:15-də və 10:30-da."},
      {"Fiyat 100€'dur, 50£'dur, 100¥'dir ve 5$'dır.", "Qiymət 100€-dur, 50£-dur, 100¥-dır və 5$-dır."},
      // "avro" and "yena" end in a vowel: the buffer y.
      {"50€'ya aldım, 100¥'e sattım.", "50€-ya aldım, 100¥-ya satdım."},
      // The cent, the lira ("lirə") and the franc ("frank") are signs of sums too.
      {"75¢'dir, 20₤'ya, 100₣'a aldım.", "75¢-dir, 20₤-yə, 100₣-a aldım."},
      {"Bilet 1.500'e, nüfus 2.000.000'a çıktı.", "Bilet 1.500-ə, nüfus 2.000.000-a çıxdı."},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(u8(translatedLine(w(source))), expected) << source;
}

TEST_F(NothingLost, TypedTextNeverReachesAnInternalKey) {
  const std::pair<const char*, const char*> cases[] = {
      {"hala-2 ama-2", "hələ-2 amma-2"},
      {"Hâlâ burada.", "Hələ burada."},
      {"hala~ ama~", "hala~ ama~"},
      {"Her şey (muydum) yolunda...", "Hər şey (dımmı) yolunda..."},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(u8(translatedLine(w(source))), expected) << source;
}

TEST_F(NothingLost, WordsReadWhole) {
  const std::pair<const char*, const char*> cases[] = {
      {"İmam geldi.", "İmam gəldi."},
      {"O bir dinleyiciydi.", "O bir dinləyici idi."},
      {"Onlar dinleyiciydiler.", "Onlar dinləyici idilər."},
      // Two nouns joined by "ve" share the head of the compound after them.
      {"Bir kız ve bir erkek kardeşim var.", "Bir bacım və bir qardaşım var."},
      {"Erkek ve kız kardeşlerim geldi.", "Qardaşlarım və bacılarım gəldi."},
      {"Kız ve kardeşim geldi.", "Qız və qardaşım gəldi."},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(u8(translatedLine(w(source))), expected) << source;
}

// A key of the dictionaries that a reading alone may reach (a continuation row "x#2",
// an old spelling "hala~") holds a character that makes a typed word foreign; every
// other key is letters, blanks and apostrophes, with no numbering of its own.
TEST_F(NothingLost, NoDictionaryKeyIsNumberedForTypedText) {
  for (const vrn::TCommonTable* table : {&vrn::tblTrAzAl, &vrn::tblTrAzSB}) {
    ASSERT_GT(table->RecordCount, 0);
    for (int row = 0; row < table->RecordCount; ++row) {
      const std::string key(table->cellView(0, row));
      const std::u16string typed = vrn::AzToWide(key);
      if (key.find('#') != std::string::npos || key.find(TrAzOldSpellingMark) != std::string::npos) {
        EXPECT_TRUE(TrAzIsForeignWord(typed)) << u8(typed);
        continue;
      }
      EXPECT_EQ(key.find_first_of("0123456789-"), std::string::npos) << u8(typed);
    }
  }
}

// A time, date or number written against a word stays as typed, and the word beside it
// is still translated.
TEST_F(NothingLost, ANumberAgainstAWordKeepsItsMarksAndTheWordIsRead) {
  const std::pair<const char*, const char*> cases[] = {
      {"Saat(3:56)", "Saat(3:56)"},
      {"Tarih:22.08.2020", "Tarix: 22.08.2020"},
      {"Geldi!20:18", "Gəldi! 20:18"},
      {"Şerefe 10.000'494 AZN.", "Sağlığına 10.000'494 AZN."},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(u8(translatedLine(w(source))), expected) << source;
}

// The whole text as the document window hands it over: a bracket or a quotation
// opened in one paragraph and closed in a later one, with a dash ending a paragraph,
// keeps every paragraph break and every piece.
TEST_F(NothingLost, AWholeTextKeepsItsParagraphBreaksAcrossBracketsAndQuotes) {
  const char* const texts[] = {
      "Kitap (geldi\r\nve) gitti.\r\nBen okudum.",
      "O \"geldi\r\nben\" gittim.\r\nBiz okuduk.",
      "Saat (3:56 -\r\n10.000'494) geldi.\r\n[Sen\r\ngeldin].",
      "Ali |kitap\r\nev| gördü -\r\nTarih:22.08.2020\r\n(Biz\r\n\r\ngittik.)",
  };
  for (const char* text : texts) {
    const std::u16string source = w(text);
    const std::u16string translation = translatedLine(source);
    EXPECT_EQ(testsupport::paragraphBreaks(u8(translation)), testsupport::paragraphBreaks(text))
        << text << "\n  gave: " << u8(translation);
    EXPECT_EQ(lostCharacters(source, translation), "") << text << "\n  gave: " << u8(translation);
  }
}
