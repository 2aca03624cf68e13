// Names and places over the shipped tables: a capitalised word the dictionary lacks is
// a name with its case, "with" or copula ending, cut where the ending's buffer letter
// and vowel harmony allow; a stem is taken only when the rest of the word is one
// suffix chain ("Almaniyada" is no apple); places, peoples and languages have their
// English, and a name takes no "the" from its case.
#include "AzEnBuilders.h"

#include "azen/driver/unAzEnProcs.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedNamesPlaces = ShippedAzEnTest;

TEST_F(ShippedNamesPlaces, AnUnknownCapitalisedWordIsANameWithItsEnding) {
  expectWordForms({
      {"Zahidin", "zahid", "Zahid", "002080"},
      {"Zahidi", "zahid", "Zahid", "002074"},
      {"Zahidə", "zahid", "Zahid", "002003"},
      {"Zahiddən", "zahid", "Zahid", "002005"},
      {"Zahidlə", "zahid", "Zahid", "002050"},
      {"Zahiddir", "zahid", "Zahid", "002032"},
      {"Zahiddədir", "zahid", "Zahid", "002079032"},
      // The buffer letter after a vowel, none after a consonant; the harmony of the
      // name's last vowel.
      {"Aynurun", "aynur", "Aynur", "002080"},
      {"Solmazı", "solmaz", "Solmaz", "002074"},
      {"Vəfaya", "vəfa", "Vəfa", "002003"},
      {"Tokionun", "tokio", "Tokyo", "002080"},
      // A listed name whose ending is ambiguous, and foreign names in their English.
      {"Leylanın", "leyla", "Leyla", "002080"},
      {"Conu", "con", "John", "002074"},
      {"Merinin", "meri", "Mary", "002080"},
  });
}

TEST_F(ShippedNamesPlaces, NameStemLengthFollowsBufferAndHarmony) {
  struct Case {
    const char* word;
    std::size_t length;
  };
  const Case cases[] = {
      {"Kamranın", 6},  // the longer name where both are possible: Kamran + ın
      {"Tomu", 3},      {"Bostona", 6}, {"Leylaya", 5},  {"Tomla", 3},
      {"Zahidun", 0},   // ı/i/u/ü against the harmony of i
      {"Zahida", 0},    // a/ə likewise
      {"Vəfaya", 4},    // the buffer y after a vowel before a name in -y
      {"Zahidlə", 5},   // a name seldom ends in two consonants
      {"Zahidi", 5},    // a case before a bare copula (Zahi + di)
      {"Zahiddədir", 5},
      {"zahidin", 0},   // no capital
      {"Zahid", 0},     // no ending
      {"Zahidimiz", 0}, // a possessive is no ending of a name
  };
  for (const Case& c : cases) EXPECT_EQ(NameStemLength(form(c.word)), c.length) << c.word;
}

TEST_F(ShippedNamesPlaces, AStemIsTakenOnlyBeforeAWholeSuffixChain) {
  expectWordForms({
      {"Almaniyada", "almaniya", "Germany", "002079"},
      {"almadı", "al", "buy*", "001037016"},
      {"gözəldi", "gözəl", "beautiful", "004032016"},
      {"Fransaya", "fransa", "France", "002003"},
      {"ingiliscə", "ingiliscə", "English", "002"},
      {"Bakıdan", "bakı", "Baku", "002005"},
      {"Nyu-Yorkdadır", "nyu-york", "New York", "002079032"},
  });
}

TEST_F(ShippedNamesPlaces, NamesAndPlacesInSentences) {
  expectTranslations({
      {"Zahidin bacısı müəllimdir.", "Zahid's sister is a teacher."},
      {"Mən Zahidi tanıyıram.", "I know Zahid."},
      {"Biz Bostona getdik.", "We went to Boston."},
      {"O, Nyu-Yorkdadır.", "He is in New York."},
      {"Onlar İtaliyada yaşayırlar.", "They live in Italy."},
      {"Mən Parisdən gəldim.", "I came from Paris."},
      {"Mən almanam.", "I am German."},
      {"Avropa böyükdür.", "Europe is big."},
      {"O, rusca danışır.", "He speaks Russian."},
      // Where one comes from: the ablative with the copula.
      {"Mən Türkiyədənəm.", "I am from Turkey."},
      {"Biz Almaniyadanıq.", "We are from Germany."},
      {"Sən Bakıdansan?", "Are you from Baku?"},
      {"O, kənddən idi.", "He was from the village."},
  });
}

// Countries, states and capitals of the place list, some of several words: a name
// of the list is read whole before its case, never cut as an unknown name is.
TEST_F(ShippedNamesPlaces, CountriesStatesAndCapitalsOfThePlaceList) {
  expectTranslations({
      {"Mən Texasda yaşayıram.", "I live in Texas."},
      {"Dostum Arizonada işləyir.", "My friend works in Arizona."},
      {"Biz Şri Lankaya getdik.", "We went to Sri Lanka."},
      {"Mən Ekvadordanam.", "I am from Ecuador."},
      {"Uqanda gözəl ölkədir.", "Uganda is a beautiful country."},
      {"Birləşmiş Krallıqda hava soyuqdur.", "The weather is cold in the United Kingdom."},
      {"Amerika Birləşmiş Ştatları böyük ölkədir.", "The United States is a big country."},
      {"Tirana Albaniyanın paytaxtıdır.", "Tirana is the capital of Albania."},
  });
}

// A noun with the ending of "I", "you" or "we" that a shorter verb stem reads whole is
// the verb ("gələcəksən" you will come, not "you are the future"); a noun no verb
// explains stays the predicate.
TEST_F(ShippedNamesPlaces, AFiniteVerbBeatsANounPredicateOfTheFirstOrSecondPerson) {
  expectTranslations({
      {"Sən bizimlə gələcəksən?", "Will you come with us?"},
      {"Sən axşam evə gələcəksən.", "You will come home in the evening."},
      {"Mən gələcəyəm.", "I will come."},
      {"Siz yazacaqsınız?", "Will you write?"},
      {"Mən müəlliməm.", "I am a teacher."},
      {"Sən qonaqsan.", "You are a guest."},
      {"Biz gəncik.", "We are young."},
  });
}

}  // namespace
}  // namespace azen::testing
