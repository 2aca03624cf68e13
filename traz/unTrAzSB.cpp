// The rules across words that run at every line end of a piece.
#include "traz/unTrAzSB.h"

#include "traz/TrAzCodes.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "tables/unEnAzTools2.h"
#include "traz/unTrAzTercume.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace traz {

namespace {

// "gelmiş bulunmaktadır" -> "gəlmişdir": the existential verb form becomes the ending
// "-dır" of the word before it, its vowel set by harmony.
constexpr vrn::AzForm kExistentialForm("bulunmaktadır");
constexpr vrn::AzForm kExistentialEnding("dır");
// A verb whose suffix is "m?ş" (the reported past) takes that ending too.
constexpr vrn::AzForm kExistentialSuffixLetters("mş");
// "dolayısıyla": "buna görə" at the start of a clause, "səbəbindən" after a word.
constexpr vrn::AzForm kTwoWayAdverb("dolayısıyla");
// "işte" is the particle "bax" ("İşte babam"), but after a noun at the end of a sentence
// it is the locative of "iş": "Babam işte." -> "Atam işdə."
constexpr vrn::AzForm kWorkParticle("işte");
constexpr vrn::AzForm kAtWork("işdə");
constexpr std::string_view kSentenceMarks = ".!?";
// "1990 yılının" -> "1990-cı ilin".
constexpr vrn::AzForm kYearGenitive("yılın");
constexpr vrn::AzForm kYearEnding("-cı");
constexpr vrn::AzForm kGenitiveTranslationEnding("inin");
// "1990'lı yıllarda" -> "1990-cı illərdə".
constexpr vrn::AzForm kYearPlural("yıllar");
constexpr vrn::AzForm kYearWordEndings("lılilulü");
// "5'er" -> "5": the distributive ending of a number is left out.
constexpr vrn::AzForm kNumberEndings("arer");

constexpr std::string_view kBlank = " ";
// The consonant of a back-vowel ending and its front partner ("-ıq" / "-ik").
constexpr vrn::AzForm kBackQ("q");
constexpr vrn::AzForm kFrontK("k");

// Harmony classes of a translation; false when it gives none.
bool classesOf(std::string_view text, char& c4, char& c2) {
  c4 = 0;
  c2 = 0;
  TrAzLastVowelClass(text, c4, c2);
  return c4 >= '1' && c4 <= '4' && (c2 == '1' || c2 == '2');
}

char vowel4(char c4) { return TrAzVowels4[static_cast<std::size_t>(c4 - '1')]; }
char vowel2(char c2) { return TrAzVowels2[static_cast<std::size_t>(c2 - '1')]; }

// One pass from `from` on; the slot of its join, or -1 when it joined nothing.
int JoinCompoundsPass(TSozler& Words, int from, int Last) {
  for (int k = from; k < Last; ++k) {
    const TSoz& first = vrn::checkedAt(Words, k);
    const TSoz& second = vrn::checkedAt(Words, k + 1);
    if (first.Absorbed || second.Absorbed) continue;
    if (vrn::Trim(first.Form).empty() || vrn::Trim(second.Form).empty()) continue;
    if (first.Separator != kBlank || !first.After.empty()) continue;

    TSozler candidate(1, second);
    TSoz& c = candidate[0];
    c.Form = first.Form + " " + second.Before + second.Form;
    c.Before = first.Before;
    if (first.CaseClass == second.CaseClass) c.CaseClass = first.CaseClass;
    else if (first.CaseClass == LetterCase::Capitalised ||
             (first.CaseClass == LetterCase::Upper && first.Form.size() == 1))
      c.CaseClass = LetterCase::Capitalised;
    else c.CaseClass = LetterCase::Empty;
    // A second word unknown on its own keeps its flag, so it is never joined.
    TranslateTrAzWord(candidate, 0, true);
    if (c.NotFound) continue;
    Words[static_cast<std::size_t>(k)] = std::move(c);
    Words[static_cast<std::size_t>(k) + 1].Absorbed = true;
    return k;
  }
  return -1;
}

// Every four-way vowel of `text` up to its first punctuation mark becomes the vowel
// of class c4, every two-way vowel the vowel of class c2.
std::string reharmonise(std::string text, char c4, char c2) {
  const std::size_t end = std::min(text.size(), text.find_first_of("!,./:?\\|"));
  for (std::size_t i = 0; i < end; ++i) {
    if (isTrAzVowel4(text[i])) text[i] = vowel4(c4);
    else if (TrAzVowels2.find(text[i]) != std::string_view::npos) text[i] = vowel2(c2);
  }
  return text;
}

// An enclitic that begins with a vowel takes the buffer letter after a vowel
// ("yaxşı" + "sanmı", "yaxşı" + "ammı" -> "yaxşıyammı"), and its q is k after a front
// vowel ("gələcək" + "ıqmı" -> "gələcəyikmi").
std::string encliticAfter(std::string_view word, std::string ending, char c2) {
  if (c2 == '2') std::replace(ending.begin(), ending.end(), kBackQ.view()[0], kFrontK.view()[0]);
  if (!word.empty() && !ending.empty() && isTrAzVowel(ending[0]) &&
      isTrAzVowel(vrn::LowerCaseAz(word.substr(word.size() - 1))[0]))
    ending.insert(ending.begin(), TrAzJointBuffer);
  return ending;
}

// The attached word goes out no more: its punctuation and what followed it (a line
// break, the text's end) now follow the word before it.
void takeEnd(TSoz& word, TSoz& next) {
  word.After = next.After;
  word.Separator = next.Separator;
  next.Absorbed = true;
}

// "gitmem lazım" -> "getməliyəm": a verbal noun in -ma/-me with a possessive, followed
// by the word of need, is the Azerbaijani mood of necessity "-malı/-məli" with the
// person of that possessive. The keys are the source endings after the verb stem.
// Each person as four words: the back and the front source ending, the Azerbaijani
// person ending after "-malı", and the possessive after the verbal noun "-ma".
constexpr vrn::AzForm kNecessityPersons(
    "mam mem yam yım man men san n ması mesi dır sı mamız memiz yıq yımız manız meniz sınız nız "
    "maları meleri dırlar ları");
// The words of need, in the present.
constexpr vrn::AzForm kNeedWords("lazım gerek lazımdır gerekir gerekiyor");
constexpr vrn::AzForm kNecessityMood("malı");
constexpr vrn::AzForm kVerbalNoun("ma");
// The genitive pronouns that end otherwise than in a vowel and n.
constexpr vrn::AzForm kGenitivePronouns("benim bizim");

std::vector<std::string_view> wordsOf(std::string_view list) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = std::min(list.size(), list.find(' ', at));
    words.push_back(list.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

bool isNeedWord(std::string_view lowerForm) {
  static const std::vector<std::string_view> needs = wordsOf(kNeedWords.view());
  return std::find(needs.begin(), needs.end(), lowerForm) != needs.end();
}

// A genitive before the verbal noun ("benim", "onun", "Ali'nin") wants the possessed
// verbal noun that "lazım" follows ("Mənim getməyim lazım"), not a finite verb.
bool looksGenitive(std::string_view lowerForm) {
  static const std::vector<std::string_view> pronouns = wordsOf(kGenitivePronouns.view());
  if (std::find(pronouns.begin(), pronouns.end(), lowerForm) != pronouns.end()) return true;
  return lowerForm.size() >= 2 && lowerForm.back() == TrAzDefaultBuffer &&
         isTrAzVowel4(lowerForm[lowerForm.size() - 2]);
}

// The verb's translation before the word of need: the mood of necessity, or after a
// genitive the verbal noun with its possessive. Empty when the word is no verbal noun
// with a possessive.
std::string necessityForm(const TSoz& word, bool afterGenitive) {
  if (!isVerbCode(word.Code) || word.StemTranslation.empty()) return {};
  static const std::vector<std::string_view> persons = wordsOf(kNecessityPersons.view());
  const std::string suffix = vrn::LowerCaseAz(word.Suffix);
  for (std::size_t p = 0; p + 4 <= persons.size(); p += 4) {
    if (suffix != persons[p] && suffix != persons[p + 1]) continue;
    char c4 = 0, c2 = 0;
    if (!classesOf(word.StemTranslation, c4, c2)) return {};
    std::string mood(afterGenitive ? kVerbalNoun.view() : kNecessityMood.view());
    std::string ending(persons[p + (afterGenitive ? 3 : 2)]);
    if (c2 == '2') {
      mood = reharmonise(mood, '2', '2');
      ending = reharmonise(ending, '2', '2');
      std::replace(ending.begin(), ending.end(), kBackQ.view()[0], kFrontK.view()[0]);
    }
    return alternateFinalConsonant(word.StemTranslation, mood, word.Code) + mood + ending;
  }
  return {};
}

bool takesExistentialEnding(const TSoz& word) {
  if (word.Code == kAdjectiveCode) return true;
  const std::string_view letters = kExistentialSuffixLetters.view();
  return word.Code == kVerbCode && word.Suffix.size() == 3 && word.Suffix[0] == letters[0] &&
         word.Suffix[2] == letters[1];
}

// One pass from `from` on; the slot that took the word after it, or -1.
int TrAzAttachPass(TSozler& Words, int from, int Last) {
  for (int k = from; k < Last; ++k) {
    TSoz& word = vrn::checkedAt(Words, k);
    if (word.Absorbed) continue;
    // After a compound the next word still output follows it ("geç kaldın mı").
    int n = k + 1;
    while (n < Last && vrn::checkedAt(Words, n).Absorbed) ++n;
    TSoz& next = vrn::checkedAt(Words, n);
    if (next.Absorbed) continue;
    char c4 = 0, c2 = 0;
    if (next.AttachMark == "1" && word.Separator == kBlank && word.After.empty()) {
      // A word whose translation gives no harmony class leaves its enclitic alone.
      if (!classesOf(word.Translation, c4, c2)) continue;
      word.Form += " " + next.Form;
      const std::string ending = encliticAfter(word.Translation, reharmonise(next.Translation, c4, c2), c2);
      // A word the dictionary lacks goes out as it was written: its last consonant
      // does not soften before the ending.
      if (!word.NotFound) word.Translation = alternateFinalConsonant(word.Translation, ending, word.Code);
      word.Translation += ending;
      takeEnd(word, next);
      return k;
    }
    if (word.Separator == kBlank && word.After.empty() && isNeedWord(vrn::LowerCaseAz(next.Form))) {
      const TSoz* before = nullptr;
      for (int b = k - 1; b >= 0 && !before; --b)
        if (!vrn::checkedAt(Words, b).Absorbed) before = &vrn::checkedAt(Words, b);
      const bool afterGenitive = before && before->After.empty() && looksGenitive(vrn::LowerCaseAz(before->Form));
      if (std::string form = necessityForm(word, afterGenitive); !form.empty() && form != word.Translation) {
        word.Translation = std::move(form);
        if (afterGenitive) continue;
        word.Form += " " + next.Form;
        takeEnd(word, next);
        return k;
      }
    }
    // The existential form keeps a punctuation mark between the two words: both
    // then stay as they are.
    if (vrn::LowerCaseAz(next.Form) == kExistentialForm.view() && takesExistentialEnding(word) &&
        word.After.empty()) {
      if (!classesOf(word.Translation, c4, c2)) continue;
      std::string ending(kExistentialEnding.view());
      ending[1] = vowel4(c4);
      takeEnd(word, next);
      word.Translation += ending;
      return k;
    }
  }
  return -1;
}

bool readsAsInt32(std::string_view s) {
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  if (s.empty() || s.size() > 10) return false;
  std::int64_t value = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value <= std::numeric_limits<std::int32_t>::max();
}

// The year ending with the vowel of `harmonyText`, in capitals after a word in
// capitals; empty when the text gives no class.
std::string yearEnding(std::string_view harmonyText, const TSoz& word) {
  char c4 = 0, c2 = 0;
  if (!classesOf(harmonyText, c4, c2)) return {};
  std::string ending(kYearEnding.view());
  ending[2] = vowel4(c4);
  return word.CaseClass == LetterCase::Upper ? vrn::UpperCaseAz(ending) : ending;
}

// Runs a pass that merges one pair of words until it merges none. A merge changes only
// its own pair, so the next pass needs to start only at the pair in front of it.
void repeatPass(int (*pass)(TSozler&, int, int), TSozler& words, int first, int last) {
  for (int from = first; from >= 0;) {
    const int merged = pass(words, from, last);
    if (merged < 0) break;
    from = std::max(first, merged - 1);
  }
}

std::string withoutFinalApostrophe(std::string_view s) {
  if (s.ends_with('\'')) s.remove_suffix(1);
  return std::string(s);
}

}  // namespace

bool TrAzIsYear(std::string_view Text) {
  return Text.size() == 4 && (Text[0] == '1' || Text[0] == '2') &&
         std::all_of(Text.begin() + 1, Text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

namespace {

// The word at `i` is the last of its sentence: a sentence mark follows it, or no word does.
bool endsSentence(const TSozler& Words, int i, int count) {
  const TSoz& word = Words[static_cast<std::size_t>(i)];
  if (!word.After.empty()) return kSentenceMarks.find(word.After.front()) != std::string_view::npos;
  return i + 1 == count;
}

}  // namespace

void JoinCompounds(TSozler& Words, int First, int Last) { repeatPass(JoinCompoundsPass, Words, First, Last); }

void TrAzAttachToPrevious(TSozler& Words, int First, int Last) { repeatPass(TrAzAttachPass, Words, First, Last); }

void TrAzAdverbAndYearRules(TSozler& Words, int First, int Last) {
  // The rules read and change a word and its two neighbours. Words of earlier lines
  // are out already, and words of later lines are translated afresh before their
  // own line end; so only the slots from First to the word after Last can change
  // what goes out, and the rules need not walk the whole piece at every line end.
  const int count = static_cast<int>(std::min<std::size_t>(Words.size(), std::numeric_limits<int>::max()));
  const int end = std::min(count, Last + 2);
  for (int i = std::max(0, First); i < end; ++i) {
    TSoz& word = Words[static_cast<std::size_t>(i)];
    if (word.Form.empty()) continue;
    const std::string w = vrn::LowerCaseAz(word.Form);

    if (w == kTwoWayAdverb.view()) {
      vrn::stringarray parts;
      vrn::SplitString(word.Translation, '/', parts);
      if (parts.size() == 2) {
        const bool afterWord = i > 0 && Words[static_cast<std::size_t>(i) - 1].Separator == kBlank &&
                               Words[static_cast<std::size_t>(i) - 1].After.empty();
        word.Translation = afterWord ? parts[1] : parts[0];
      }
    }

    if (w == kWorkParticle.view() && i > 0 && endsSentence(Words, i, count)) {
      const TSoz& before = Words[static_cast<std::size_t>(i) - 1];
      if (!before.Absorbed && before.Separator == kBlank && before.After.empty() &&
          (before.Code == kNounCode || before.Code == kPronounCode))
        word.Translation = kAtWork.view();
    }

    if (i > 0 && w.size() > kYearGenitive.view().size() && w.starts_with(kYearGenitive.view())) {
      TSoz& year = Words[static_cast<std::size_t>(i) - 1];
      // A year of a later line is not translated yet and gives no class: it waits.
      if (TrAzIsYear(year.Form)) {
        if (const std::string ending = yearEnding(year.Translation, word); !ending.empty()) {
          year.Translation += ending;
          const std::string_view genitive = kGenitiveTranslationEnding.view();
          if (const auto at = word.Translation.find(genitive); at != std::string::npos)
            word.Translation.replace(at, genitive.size(), genitive.substr(0, 2));
        }
      }
    }

    if (i + 1 < count && Words[static_cast<std::size_t>(i) + 1].Form.starts_with(kYearPlural.view())) {
      const std::string_view endings = kYearWordEndings.view();
      for (std::size_t e = 0; e + 2 <= endings.size(); e += 2) {
        if (!w.ends_with(endings.substr(e, 2))) continue;
        const std::string t = withoutFinalApostrophe(std::string_view(w).substr(0, w.size() - 2));
        if (TrAzIsYear(t)) word.Translation = t + yearEnding(t, word);
        break;
      }
    }

    const std::string_view numberEndings = kNumberEndings.view();
    for (std::size_t e = 0; e + 2 <= numberEndings.size(); e += 2) {
      if (!w.ends_with(numberEndings.substr(e, 2))) continue;
      const std::string t = withoutFinalApostrophe(std::string_view(w).substr(0, w.size() - 2));
      if (readsAsInt32(t)) word.Translation = t;
      break;
    }
  }
}

}  // namespace traz
