// Final corrections of the sentence string: runs of blanks, the commas around two
// conjunctions, and words or phrases that the replacement table rewrites as a whole.
#include "enaz/synthesis/unEnAzSintez.h"

#include "common/PascalString.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/synthesis/AzLetterRoles.h"
#include "tables/BazaUnit.h"
#include "tables/UnDmEnAzDataModule.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

using namespace std::string_view_literals;

namespace {

// Letters of the letter form: k 234, i 232, v 226, ə 255; capitals 32 below.
constexpr char kKi[] = {static_cast<char>(234), static_cast<char>(232), 0};
constexpr char kVe[] = {static_cast<char>(226), static_cast<char>(255), 0};

// Characters taken off both ends of a word or phrase before it is looked up.
bool isPeeled(char ch) {
  static constexpr std::string_view kPeel = "!\"'(),-./;<>?[\\]{}";
  return kPeel.find(ch) != std::string_view::npos || static_cast<unsigned char>(ch) == 145;
}

// Every occurrence of `from`, whatever its letter case, becomes `to`.
std::string replaceFolded(const std::string& s, const std::string& from, const std::string& to) {
  const std::string folded = vrn::LowerCaseAz(s);
  const std::string key = vrn::LowerCaseAz(from);
  // Up to the first occurrence the text stays as it is.
  std::size_t i = key.empty() ? 0 : std::min(folded.find(key), s.size());
  if (i == s.size()) return s;
  std::string out = s.substr(0, i);
  while (i < s.size()) {
    if (folded.compare(i, key.size(), key) == 0) {
      out += to;
      i += key.size();
    } else {
      out += s[i++];
    }
  }
  return out;
}

void collapseBlanks(std::string& s) {
  for (std::string_view run : {"        "sv, "    "sv, "  "sv})
    for (int twice = 0; twice < 2; ++twice)
      if (s.find(run) != std::string::npos) s = vrn::ReplaceAll(s, run, " ");
}

void conjunctionCommas(std::string& s) {
  for (bool upper : {false, true}) {
    const std::string c1 = enaz::subordinatingConjunction(upper);
    s = replaceFolded(s, ", " + c1 + " ", " " + c1 + ", ");
  }
  for (bool upper : {false, true}) {
    const std::string c2 = enaz::coordinatingConjunction(upper);
    s = replaceFolded(s, ", " + c2 + " ", " " + c2 + " ");
  }
  for (bool upper : {false, true}) {
    const std::string c2 = enaz::coordinatingConjunction(upper);
    s = replaceFolded(s, " " + c2 + ", ", " " + c2 + " ");
  }
}

// The most words a key of the replacement table holds: no longer run of words can
// be found in it, so the longer candidates need no look-up (a long sentence would
// otherwise build and look up every run of its words).
std::size_t longestKey() {
  std::size_t longest = 0;
  for (int r = 0; r < enaz::tblSD.RecordCount; ++r)
    longest = std::max(longest, static_cast<std::size_t>(vrn::CountSpaces(enaz::tblSD.cellView(0, r))) + 1);
  return longest;
}

// The first words of the replacement table's keys, gathered once per contents.
const std::unordered_set<std::string>& firstWordsOfKeys() {
  static std::unordered_set<std::string> words;
  static std::uint64_t generation = 0;
  static bool gathered = false;
  if (gathered && generation == enaz::tblSD.contentsGeneration()) return words;
  words.clear();
  for (int r = 0; r < enaz::tblSD.RecordCount; ++r) {
    const std::string_view key = enaz::tblSD.cellView(0, r);
    words.emplace(key.substr(0, key.find(' ')));
  }
  generation = enaz::tblSD.contentsGeneration();
  gathered = true;
  return words;
}

// Whether a phrase that begins with `first` may be a key: SDdenEvezEt looks up the
// phrase in small letters without the marks at its ends, and a blank is no mark, so
// the key begins with this word so cut.
bool mayBeginKey(const std::string& first) {
  const std::string lower = vrn::LowerCaseAz(first);
  std::size_t b = 0;
  while (b < lower.size() && isPeeled(lower[b])) ++b;
  const std::string_view head = std::string_view(lower).substr(b);
  return firstWordsOfKeys().contains(std::string(head.substr(0, head.find(' '))));
}

// One pass over the words: phrases longest first, then every entry by itself. True
// when a phrase of two or more words was replaced.
bool phrasePass(std::string& s, std::size_t longest) {
  vrn::stringarray words;
  vrn::SplitString(s, ' ', words);
  const std::size_t n = words.size();
  std::vector<bool> used(n, false);
  std::vector<signed char> keyMayBegin(n, -1);  // per first word, -1 not known yet
  bool phraseReplaced = false;
  for (std::size_t length = std::min(n, longest); length >= 2; --length)
    for (std::size_t start = 0; start + length <= n; ++start) {
      bool free = true;
      for (std::size_t j = start; j < start + length && free; ++j) free = !used[j];
      if (!free) continue;
      // A phrase whose first word begins no key is not looked up.
      if (keyMayBegin[start] < 0) keyMayBegin[start] = mayBeginKey(words[start]) ? 1 : 0;
      if (keyMayBegin[start] == 0) continue;
      std::string candidate = words[start];
      for (std::size_t j = start + 1; j < start + length; ++j) candidate += " " + words[j];
      if (!enaz::SDdenEvezEt(candidate)) continue;
      words[start] = candidate;
      for (std::size_t j = start; j < start + length; ++j) {
        if (j > start) words[j].clear();
        used[j] = true;
      }
      phraseReplaced = true;
    }
  for (std::string& word : words) enaz::SDdenEvezEt(word);
  std::string rebuilt = words.empty() ? std::string() : words.front();
  for (std::size_t j = 1; j < n; ++j)
    if (!words[j].empty()) rebuilt += " " + words[j];
  s = rebuilt;
  return phraseReplaced;
}

// "ilə" after a word that ends in a consonant is written as its suffix -la/-lə, by the
// word's last vowel: "bıçaq ilə" -> "bıçaqla", "qələm ilə" -> "qələmlə". After a vowel
// it stays a word of its own ("oğlu ilə"); a pronoun took its form from the table.
void joinIle(std::string& s) {
  using enaz::letters::az;
  static constexpr char kIle[] = {az(u'i'), az(u'l'), az(u'ə'), 0};
  static const std::string kIleUpper = vrn::UpperCaseAz(kIle);
  vrn::stringarray words;
  vrn::SplitString(s, ' ', words);
  if (words.size() < 2) return;
  std::string rebuilt = words[0];
  for (std::size_t j = 1; j < words.size(); ++j) {
    const std::string& word = words[j];
    const std::string& before = words[j - 1];
    const bool upper = word == kIleUpper;
    const bool ile = word == kIle || upper;
    const char last = before.empty() ? ' ' : before.back();
    if (!ile || static_cast<unsigned char>(last) < vrn::kAzFirstCapital || enaz::letters::isVowel(last)) {
      rebuilt += " " + word;
      continue;
    }
    int harmony = 0;
    for (auto c = before.rbegin(); c != before.rend() && harmony == 0; ++c)
      harmony = enaz::letters::harmonyClass(*c);
    const std::string suffix = {az(u'l'), enaz::letters::isBackClass(harmony) ? az(u'a') : az(u'ə')};
    rebuilt += upper ? vrn::UpperCaseAz(suffix) : suffix;
  }
  s = rebuilt;
}

// The particle "də" takes the harmony of the word before it: "Anam da müəllimdir",
// "Mən də gedirəm", also with the comma that ends its clause ("Gec olsa da, ...").
void harmonizeDe(std::string& s) {
  using enaz::letters::az;
  static constexpr char kDe[] = {az(u'd'), az(u'ə'), 0};
  vrn::stringarray words;
  vrn::SplitString(s, ' ', words);
  bool changed = false;
  for (std::size_t j = 1; j < words.size(); ++j) {
    std::string& word = words[j];
    const std::size_t marks = word.find_first_of(",;:");
    if (word.substr(0, marks) != kDe) continue;
    int harmony = 0;
    for (auto c = words[j - 1].rbegin(); c != words[j - 1].rend() && harmony == 0; ++c)
      harmony = enaz::letters::harmonyClass(*c);
    if (!enaz::letters::isBackClass(harmony)) continue;
    word[1] = az(u'a');
    changed = true;
  }
  if (!changed) return;
  std::string rebuilt = words[0];
  for (std::size_t j = 1; j < words.size(); ++j) rebuilt += " " + words[j];
  s = rebuilt;
}

}  // namespace

std::string enaz::subordinatingConjunction(bool upper) {
  return upper ? vrn::UpperCaseAz(kKi) : std::string(kKi);
}
std::string enaz::coordinatingConjunction(bool upper) {
  return upper ? vrn::UpperCaseAz(kVe) : std::string(kVe);
}

bool enaz::SDdenEvezEt(std::string& text) {
  const std::string lower = vrn::LowerCaseAz(text);
  std::size_t b = 0, e = lower.size();
  while (b < e && isPeeled(lower[b])) ++b;
  while (e > b && isPeeled(lower[e - 1])) --e;
  const std::string lead = text.substr(0, b), trail = text.substr(e);
  const std::string key = lower.substr(b, e - b);
  if (key.empty() || !tblSD.Locate(key)) return false;
  const std::string replacement = tblSD.FieldValue(1);
  const bool allCapitals = text == vrn::UpperCaseAz(text);
  const std::string result = lead + (allCapitals ? vrn::UpperCaseAz(replacement) : replacement) + trail;
  WriteLog(formatLog(u"\"%s\" -> \"%s\""sv, {vrn::AzToWide(lead + key + trail), vrn::AzToWide(result)}));
  text = result;
  return true;
}

void enaz::SonDuzelishler2(std::string& sentence) {
  guardedStage(u"SƏHV! SonDüzəlişlər2 {%s}"sv, [&] {
    collapseBlanks(sentence);
    conjunctionCommas(sentence);
    if (vrn::Trim(sentence).empty()) return;
    const std::size_t longest = longestKey();
    for (int pass = 0; pass < kMaxPhrasePasses; ++pass)
      if (!phrasePass(sentence, longest)) break;
    joinIle(sentence);
    harmonizeDe(sentence);
  });
}
