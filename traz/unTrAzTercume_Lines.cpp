// The rewrites at a line end that only the neighbouring words can settle: "en"
// before an adjective, optional vowels at the end of a phrase, a stem after an
// agent noun, personal endings after some verb forms, and the harmony of the
// particle "de/da".
#include "traz/unTrAzTercume.h"

#include "traz/TrAzCodes.h"

#include "common/Checked.h"
#include "common/Text.h"
#include "tables/unEnAzTools2.h"

#include <algorithm>


namespace traz {

namespace {

// "en güzel" -> "ən gözəl": the noun "en" (width) before an adjective or adverb is
// the superlative.
constexpr vrn::AzForm kSuperlativeWord("en");
// Endings that write an optional vowel in brackets; a word ending a phrase drops it.
constexpr vrn::AzForm kOptionalVowelFront("məkdə(i)r");
constexpr vrn::AzForm kOptionalVowelBack("maqda(ı)r");
// A stem whose translation loses its first five letters after a word in the agent
// suffix "-ıcı" ("koruyucu"), when they are a word of their own.
constexpr vrn::AzForm kStemAfterAgentNoun("lüzum");
constexpr vrn::AzForm kAgentSuffix("yıcı");
// Verb forms after which a personal ending takes the two-way vowel.
constexpr vrn::AzForm kTwoWayBeforeA("acaktı");
constexpr vrn::AzForm kTwoWayBeforeB("ıyordı");
constexpr vrn::AzForm kPersonalConsonant("m");
// The particle "də/da".
constexpr vrn::AzForm kParticleFront("də");
constexpr vrn::AzForm kParticleBack("da");

constexpr std::size_t kStemLoss = 5;

bool followedByWord(const TSoz& word) { return word.After.empty() && word.Separator.starts_with(' '); }

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::string lastChars(std::string_view s, std::size_t n) {
  return std::string(s.substr(s.size() > n ? s.size() - n : 0));
}

bool endsInPunctuation(std::string_view ansi) {
  if (ansi.empty()) return false;
  const std::u16string last = vrn::cp1251ToWide(ansi.substr(ansi.size() - 1));
  return !last.empty() && inSet(TrAzPunctuation, last[0]);
}

// The two-way class the particle rule found last in this piece; 0 for none.
char particleClass = 0;

void superlative(TSozler& words, int first, int last) {
  for (int k = first; k < last; ++k) {
    TSoz& word = vrn::checkedAt(words, k);
    const std::string& nextCode = vrn::checkedAt(words, k + 1).Code;
    if (vrn::LowerCaseAz(word.Form) != kSuperlativeWord.view()) continue;
    if (nextCode == kAdjectiveCode || nextCode == kAdverbCode)
      word.Translation = std::string(1, TrAzVowels2[1]) + TrAzDefaultBuffer;
  }
}

void optionalVowels(TSozler& words, int first, int last) {
  const std::string front = std::string(1, TrAzVowels2[1]) + "(" + TrAzVowels4[1] + ")";
  const std::string back = std::string(1, TrAzVowels2[0]) + "(" + TrAzVowels4[0] + ")";
  for (int k = first; k <= last; ++k) {
    TSoz& word = vrn::checkedAt(words, k);
    const std::string lower = vrn::LowerCaseAz(word.Translation);
    if (!lower.ends_with(kOptionalVowelFront.view()) && !lower.ends_with(kOptionalVowelBack.view())) continue;
    if (followedByWord(word)) continue;
    replaceAll(word.Translation, front, front.substr(0, 1));
    replaceAll(word.Translation, back, back.substr(0, 1));
  }
}

void stemAfterAgentNoun(TSozler& words, int first, int last) {
  for (int k = first + 1; k <= last; ++k) {
    TSoz& word = vrn::checkedAt(words, k);
    const TSoz& before = vrn::checkedAt(words, k - 1);
    if (vrn::LowerCaseAz(word.Stem) != kStemAfterAgentNoun.view()) continue;
    const bool afterAgentNoun =
        TrAzNormalizeVowels(before.Suffix) == kAgentSuffix.view() ||
        (before.Suffix.empty() && TrAzNormalizeVowels(lastChars(before.Form, 4)) == kAgentSuffix.view());
    // The five letters go only as a word of their own, before a blank: a translation
    // that is one word ("lüzum", "lüzumu") would lose its stem, and the sentence a word.
    const bool stemIsAWord = word.Translation.size() > kStemLoss && word.Translation[kStemLoss] == ' ';
    if (afterAgentNoun && stemIsAWord) word.Translation.erase(0, kStemLoss + 1);
  }
}

void twoWayPersonalEndings(TSozler& words, int first, int last) {
  const char m = kPersonalConsonant.view()[0];
  const auto ending = [m](char vowel) { return std::string{vowel, m}; };
  for (int k = first + 1; k <= last; ++k) {
    TSoz& word = vrn::checkedAt(words, k);
    const TSoz& before = vrn::checkedAt(words, k - 1);
    const std::string suffix = vrn::LowerCaseAz(word.Suffix);
    const bool personal = suffix.size() == 2 && isTrAzVowel4(suffix[0]) && suffix[1] == m;
    if (!personal) continue;
    // Only a word that ends its phrase (nothing but a comma before the next word).
    if ((word.After.empty() || word.After == ",") && word.Separator.starts_with(' ')) continue;
    // Only a verb's personal ending, right after the verb form: a noun's possessive
    // stays ("gelecekti kardeşim" is "my brother"), and so does a word after a comma,
    // which is spoken to ("gelecekti, dostum").
    if (!isVerbClass(word.Code) || word.NotFound || !followedByWord(before)) continue;
    const std::string previous = TrAzNormalizeVowels(before.Suffix);
    if (previous != kAgentSuffix.view() && previous != kTwoWayBeforeA.view() &&
        previous != kTwoWayBeforeB.view())
      continue;
    std::string& tr = word.Translation;
    const auto swapEnding = [&tr, &ending](char from1, char from2, char to) {
      if (tr.ends_with(ending(from1)) || tr.ends_with(ending(from2))) tr.replace(tr.size() - 2, 2, ending(to));
    };
    swapEnding(TrAzVowels4[0], TrAzVowels4[2], TrAzVowels2[0]);
    swapEnding(TrAzVowels4[1], TrAzVowels4[3], TrAzVowels2[1]);
  }
}

void particleHarmony(TSozler& words, int first, int last) {
  for (int k = first; k <= last; ++k) {
    TSoz& word = vrn::checkedAt(words, k);
    if (word.Translation != kParticleFront.view()) continue;
    const int j = TrAzPrevUnabsorbedWord(words, k);
    if (j < 0) continue;
    const TSoz& before = vrn::checkedAt(words, j);
    if (before.Separator != " " || endsInPunctuation(before.After)) {
      // After a pause the particle stays as the source wrote it.
      word.Translation = word.Form;
      continue;
    }
    char c4 = 0, c2 = 0;
    TrAzLastVowelClass(vrn::LowerCaseAz(before.Translation), c4, c2);
    if (c2 == '1' || c2 == '2') particleClass = c2;
    if (particleClass == '1') word.Translation = kParticleBack.view();
  }
}

}  // namespace

void startPieceRewrites() { particleClass = 0; }

void applyLineRewrites(TSozler& Words, int First, int Last) {
  superlative(Words, First, Last);
  optionalVowels(Words, First, Last);
  stemAfterAgentNoun(Words, First, Last);
  twoWayPersonalEndings(Words, First, Last);
  particleHarmony(Words, First, Last);
}

}  // namespace traz
