// The shipped dictionary against the most frequent word forms of spoken English: each
// form is translated on its own, and a form comes back known when the engine reports
// no unknown word for it. Nine in ten of the lower-case forms must be known, and the
// most frequent forms almost without exception (what stays unknown there are pieces of
// contractions the list splits off, single letters, interjections and vulgar words).
#include "ShippedEnAz.h"

#include "tests/support/EngineCapture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

namespace {

std::vector<std::string> spokenForms() {
  std::ifstream in(VARONEL_SOURCE_DIR "/tests/fixtures/enaz/spoken-forms.txt");
  std::vector<std::string> forms;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && !line.starts_with("#")) forms.push_back(line);
  return forms;
}

bool lowerCase(const std::string& form) {
  for (const char c : form)
    if (std::isupper(static_cast<unsigned char>(c))) return false;
  return true;
}

// True when the form translates without an unknown word.
bool known(const std::string& form) {
  testsupport::CallbackCapture capture;
  translated(form);
  for (const testsupport::Delivery& d : capture.deliveries)
    if (!d.words.empty()) return false;
  return !capture.deliveries.empty();
}

class EnAzVocabulary : public ShippedEnAzSentenceTest {};

}  // namespace

TEST_F(EnAzVocabulary, NineInTenOfTheMostFrequentSpokenFormsAreKnown) {
  const auto forms = spokenForms();
  ASSERT_EQ(forms.size(), 10000u);
  std::size_t lower = 0, lowerKnown = 0, unknownInFirst3000 = 0;
  std::string unknownList;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    const bool isKnown = known(forms[i]);
    if (!isKnown && i < 3000) ++unknownInFirst3000;
    if (!lowerCase(forms[i])) continue;
    ++lower;
    if (isKnown)
      ++lowerKnown;
    else
      unknownList += forms[i] + " ";
  }
  EXPECT_EQ(lower, 8347u);
  EXPECT_GE(static_cast<double>(lowerKnown), 0.9 * static_cast<double>(lower))
      << lower - lowerKnown << " unknown: " << unknownList;
  EXPECT_LE(unknownInFirst3000, 80u) << "of the 3,000 most frequent forms";
}

// The measure itself: a made-up word is reported, a word of the list and the forms the
// morphology reads off it are not.
TEST_F(EnAzVocabulary, AFormIsKnownOnlyWhenNoWordOfItIsReported) {
  struct Case {
    const char* form;
    bool known;
  };
  const Case cases[] = {{"blorptax", false}, {"umbrella", true}, {"umbrellas", true},
                        {"nicer", true},     {"largest", true},  {"quietly", true},
                        {"happily", true},   {"fled", true},     {"zzqv", false}};
  for (const Case& c : cases) EXPECT_EQ(known(c.form), c.known) << c.form;
}
