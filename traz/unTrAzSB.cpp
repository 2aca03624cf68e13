// The rules across words that run at every line end of a piece.
#include "traz/unTrAzSB.h"

#include "traz/TrAzCodes.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "tables/BazaUnit.h"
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
// "5'er" -> "5": the distributive ending of a number the suffix rows cannot read is
// left out.
constexpr vrn::AzForm kNumberEndings("arer");

constexpr std::string_view kBlankSeparator = " ";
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
    if (first.Separator != kBlankSeparator || !first.After.empty()) continue;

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

// An enclitic of several syllables harmonised vowel by vowel: its first vowel follows
// the word before it (classes c4, c2), each later one the vowel before it, so the
// question particle after a person ending follows that ending ("görür" + "sanmı" ->
// "sənmi", "oxuyur" + "sanmı" -> "sanmı", "yorğun" + "sanmı" -> "sanmı"), not the
// word ("-sənmü").
std::string harmoniseEnclitic(std::string text, char c4, char c2) {
  const std::size_t end = std::min(text.size(), text.find_first_of("!,./:?\\|"));
  for (std::size_t i = 0; i < end; ++i) {
    if (isTrAzVowel4(text[i])) text[i] = vowel4(c4);
    else if (TrAzVowels2.find(text[i]) != std::string_view::npos) text[i] = vowel2(c2);
    TrAzVowelClass(text[i], c4, c2);
  }
  return text;
}

// An enclitic that begins with a vowel takes the buffer letter after a vowel
// ("yaxşı" + "sanmı", "yaxşı" + "ammı" -> "yaxşıyammı"), and its q is k after a front
// vowel ("gələcək" + "ıqmı" -> "gələcəyikmi").
std::string encliticAfter(std::string_view word, std::string ending, char c2) {
  if (c2 == '2') std::replace(ending.begin(), ending.end(), kBackQ.view()[0], kFrontK.view()[0]);
  if (word.empty() || ending.empty() || !isTrAzVowel(vrn::LowerCaseAz(word.substr(word.size() - 1))[0])) return ending;
  // The past copula "idi" loses its i after a vowel and keeps its y ("məktəbdə" +
  // "dılarmı" -> "məktəbdəydilərmi"); the copula "-dır" takes none ("evdədirmi").
  static constexpr vrn::AzForm kPastCopula("dı");
  static constexpr vrn::AzForm kCopulaR("r");
  const std::string neutral = TrAzNormalizeVowels(ending);
  const bool pastCopula = neutral.starts_with(kPastCopula.view()) &&
                          (neutral.size() == 2 || neutral[2] != kCopulaR.view()[0]);
  if (isTrAzVowel(ending[0]) || pastCopula) ending.insert(ending.begin(), TrAzJointBuffer);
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
// The genitive pronouns, whole rows of the dictionary without an ending to show it.
constexpr vrn::AzForm kGenitivePronouns("benim bizim senin sizin onun onların bunun şunun bunların kimin");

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
// verbal noun that "lazım" follows ("Mənim getməyim lazım"), not a finite verb. A word
// that merely ends in a vowel and n ("benzin") is no genitive: the n must be an ending.
bool looksGenitive(const TSoz& word) {
  static const std::vector<std::string_view> pronouns = wordsOf(kGenitivePronouns.view());
  const std::string lowerForm = vrn::LowerCaseAz(word.Form);
  if (std::find(pronouns.begin(), pronouns.end(), lowerForm) != pronouns.end()) return true;
  const auto genitiveEnding = [](std::string_view text) {
    return text.size() >= 2 && text.back() == TrAzDefaultBuffer && isTrAzVowel4(text[text.size() - 2]);
  };
  return genitiveEnding(lowerForm) &&
         (genitiveEnding(vrn::LowerCaseAz(word.Suffix)) || lowerForm.find('\'') != std::string::npos);
}

// The verb's translation before the word of need: the mood of necessity, or after a
// genitive the verbal noun with its possessive. Empty when the word is no verbal noun
// with a possessive.
// Suffixes that make a verb of a verb: the causative, the passive, the reflexive and
// the reciprocal ("kes-tir-mem lazım" -> "kəsdirməliyəm").
constexpr vrn::AzForm kVerbFromVerb(
    "t tır tir tur tür dır dir dur dür ıl il ul ül ın in un ün n ış iş uş üş ş");

// True when `text` is a run of those suffixes.
bool isVerbDerivation(std::string_view text) {
  static const std::vector<std::string_view> pieces = wordsOf(kVerbFromVerb.view());
  if (text.empty()) return true;
  for (const std::string_view piece : pieces)
    if (text.starts_with(piece) && isVerbDerivation(text.substr(piece.size()))) return true;
  return false;
}

std::string necessityForm(const TSoz& word, bool afterGenitive) {
  if (!isVerbCode(word.Code) || word.StemTranslation.empty()) return {};
  static const std::vector<std::string_view> persons = wordsOf(kNecessityPersons.view());
  const std::string suffix = vrn::LowerCaseAz(word.Suffix);
  for (std::size_t p = 0; p + 4 <= persons.size(); p += 4) {
    std::string_view person;
    if (suffix.ends_with(persons[p])) person = persons[p];
    else if (suffix.ends_with(persons[p + 1])) person = persons[p + 1];
    else continue;
    const std::string derivation = suffix.substr(0, suffix.size() - person.size());
    if (!isVerbDerivation(derivation)) continue;
    std::string stem = word.StemTranslation;
    if (!derivation.empty()) {
      const std::string chain = TrAzSuffixChain(derivation, stem, word.Stem, word.Code);
      if (chain == kNoAnalysis) return {};
      stem = alternateFinalConsonant(stem, chain, word.Code) + TrAzRemoveDashes(chain);
    }
    char c4 = 0, c2 = 0;
    if (!classesOf(stem, c4, c2)) return {};
    std::string mood(afterGenitive ? kVerbalNoun.view() : kNecessityMood.view());
    std::string ending(persons[p + (afterGenitive ? 3 : 2)]);
    if (c2 == '2') {
      mood = reharmonise(mood, '2', '2');
      ending = reharmonise(ending, '2', '2');
      std::replace(ending.begin(), ending.end(), kBackQ.view()[0], kFrontK.view()[0]);
    }
    return alternateFinalConsonant(stem, mood, word.Code) + mood + ending;
  }
  return {};
}

// "gitmek zorundayım" -> "getməliyəm": an infinitive before "zorunda" is the mood of
// necessity, and the person and tense that "zorunda" carries go on that mood
// ("zorundaydık" -> "getməliydik", "zorunda mısın" -> "getməlisənmi"). "zorunda kal-"
// is "-malı ol-" ("gitmek zorunda kaldım" -> "getməli oldum").
constexpr vrn::AzForm kObligationWord("zorunda");
// The source endings of the infinitive, plain and negative.
constexpr vrn::AzForm kInfinitives("mak mek mamak memek");
// The Azerbaijani infinitive ending, back and front: it gives way to the mood.
constexpr vrn::AzForm kAzInfinitive("maq mək");
constexpr vrn::AzForm kObligationMood("malı məli");
// The third person of a statement: "getməlidir".
constexpr vrn::AzForm kStatementEnding("dır");
constexpr vrn::AzForm kPluralEndings("lar ler");
// "kal-" after "zorunda" becomes "ol-".
constexpr vrn::AzForm kRemainStem("kal");
constexpr vrn::AzForm kBecomeStem("ol");

bool isInfinitive(const TSoz& word) {
  static const std::vector<std::string_view> endings = wordsOf(kInfinitives.view());
  const std::string suffix = vrn::LowerCaseAz(word.Suffix);
  return isVerbCode(word.Code) && std::find(endings.begin(), endings.end(), suffix) != endings.end();
}

// The infinitive's translation with the mood of necessity in place of its ending;
// empty when the translation does not end in the infinitive.
std::string obligationStem(const std::string& infinitive) {
  static const std::vector<std::string_view> endings = wordsOf(kAzInfinitive.view());
  static const std::vector<std::string_view> moods = wordsOf(kObligationMood.view());
  const std::string lower = vrn::LowerCaseAz(infinitive);
  for (std::size_t i = 0; i < endings.size(); ++i)
    if (lower.size() > endings[i].size() && lower.ends_with(endings[i]))
      return infinitive.substr(0, infinitive.size() - endings[i].size()) + std::string(moods[i]);
  return {};
}

// The slot of the next word still output after `k`, or -1.
int nextUnabsorbed(const TSozler& Words, int k, int Last) {
  for (int n = k + 1; n <= Last; ++n)
    if (!vrn::checkedAt(Words, n).Absorbed) return n;
  return -1;
}

// The verb's infinitive takes "zorunda" and its endings; true when it did.
bool joinObligation(TSozler& Words, int k, int n, int Last) {
  TSoz& word = vrn::checkedAt(Words, k);
  TSoz& next = vrn::checkedAt(Words, n);
  if (!isInfinitive(word) || vrn::LowerCaseAz(next.Stem) != kObligationWord.view()) return false;
  if (next.Form.find(' ') != std::string::npos) return false;
  const std::string stem = obligationStem(word.Translation);
  if (stem.empty()) return false;
  std::string translation = stem;
  const int after = next.After.empty() && next.Separator == kBlankSeparator ? nextUnabsorbed(Words, n, Last) : -1;
  TSoz* remain = nullptr;
  if (after >= 0) {
    TSoz& candidate = vrn::checkedAt(Words, after);
    if (isVerbClass(candidate.Code) && vrn::LowerCaseAz(candidate.Stem) == kRemainStem.view()) remain = &candidate;
  }
  if (!next.Suffix.empty()) {
    // "zorundalar" says the plural as the statement does: "getməlidirlər".
    const bool plural = vrn::LowerCaseAz(next.Suffix) == kPluralEndings.view().substr(0, 3) ||
                        vrn::LowerCaseAz(next.Suffix) == kPluralEndings.view().substr(4, 3);
    const std::string suffix = plural ? std::string(kStatementEnding.view()) + next.Suffix : next.Suffix;
    const std::string chain = TrAzSuffixChain(suffix, stem, next.Stem, std::string(kAdjectiveCode));
    if (chain == kNoAnalysis) return false;
    translation += TrAzRemoveDashes(chain);
  } else if (!next.After.empty() && kSentenceMarks.find(next.After.front()) != std::string_view::npos) {
    char c4 = 0, c2 = 0;
    if (classesOf(stem, c4, c2)) translation += reharmonise(std::string(kStatementEnding.view()), c4, c2);
  }
  if (remain) {
    const std::string become(kBecomeStem.view());
    const std::string chain = TrAzSuffixChain(remain->Suffix, become, remain->Stem, std::string(kVerbCode));
    if (chain == kNoAnalysis) return false;
    remain->StemTranslation = become;
    remain->SuffixChain = chain;
    remain->Translation = alternateFinalConsonant(become, chain, kVerbCode) + TrAzRemoveDashes(chain);
  }
  word.Form += " " + next.Form;
  word.Translation = std::move(translation);
  word.Code = kFiniteVerbCode;
  takeEnd(word, next);
  return true;
}

// "her şey yolunda" is "hər şey qaydasındadır" when it ends the sentence; before a
// verb ("her şey yolunda gidiyor") the expression is an adverb and loses the copula:
// "hər şey qaydasında gedir".
constexpr vrn::AzForm kCopulaForms(" dır dir dur dür ");

bool dropCopulaBeforeVerb(TSoz& word, const TSoz& next) {
  if (word.Code != kFunctionWordCode || word.Form.find(' ') == std::string::npos || !word.After.empty() ||
      word.Separator != kBlankSeparator || !isVerbClass(next.Code) || word.Translation.size() < 4)
    return false;
  const std::string ending = " " + vrn::LowerCaseAz(word.Translation.substr(word.Translation.size() - 3)) + " ";
  if (kCopulaForms.view().find(ending) == std::string_view::npos) return false;
  word.Translation.resize(word.Translation.size() - 3);
  return true;
}

bool takesExistentialEnding(const TSoz& word) {
  if (word.Code == kAdjectiveCode) return true;
  // A noun in the locative: "sınıfta bulunmaktadır" -> "sinifdədir".
  static constexpr vrn::AzForm kLocatives("da de ta te");
  const std::string suffix = vrn::LowerCaseAz(word.Suffix);
  if (isNominalCode(word.Code) && !suffix.empty()) {
    for (const std::string_view l : wordsOf(kLocatives.view()))
      if (suffix.ends_with(l)) return true;
  }
  // The reported past, after a passive or a causative too ("tamamlanmış").
  const std::string_view letters = kExistentialSuffixLetters.view();
  return word.Code == kVerbCode && suffix.size() >= 3 && suffix[suffix.size() - 3] == letters[0] &&
         suffix.back() == letters[1] && isVerbDerivation(suffix.substr(0, suffix.size() - 3));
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
    // A bracket or quote before the next word keeps it a word of its own: joined, it
    // would lose the mark ("Her şey (muydum) yolunda").
    if (next.Absorbed || !next.Before.empty()) continue;
    char c4 = 0, c2 = 0;
    if (next.AttachMark == "1" && word.Separator == kBlankSeparator && word.After.empty()) {
      // A word whose translation gives no harmony class leaves its enclitic alone.
      if (!classesOf(word.Translation, c4, c2)) continue;
      word.Form += " " + next.Form;
      const std::string ending = encliticAfter(word.Translation, harmoniseEnclitic(next.Translation, c4, c2), c2);
      // A word the dictionary lacks goes out as it was written: its last consonant
      // does not soften before the ending.
      if (!word.NotFound) word.Translation = alternateFinalConsonant(word.Translation, ending, word.Code);
      word.Translation += ending;
      takeEnd(word, next);
      return k;
    }
    if (word.Separator == kBlankSeparator && word.After.empty() && joinObligation(Words, k, n, Last)) return k;
    if (dropCopulaBeforeVerb(word, next)) return k;
    if (word.Separator == kBlankSeparator && word.After.empty() && isNeedWord(vrn::LowerCaseAz(next.Form))) {
      const TSoz* before = nullptr;
      for (int b = k - 1; b >= 0 && !before; --b)
        if (!vrn::checkedAt(Words, b).Absorbed) before = &vrn::checkedAt(Words, b);
      const bool afterGenitive = before && before->After.empty() && looksGenitive(*before);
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
bool isLastOfSentence(const TSozler& Words, int i, int count) {
  const TSoz& word = Words[static_cast<std::size_t>(i)];
  if (!word.After.empty()) return kSentenceMarks.find(word.After.front()) != std::string_view::npos;
  return i + 1 == count;
}

// "Bu onuncu denemem." -> "Bu onuncu cəhdimdir.": a sentence of "bu" or "şu", the bare
// adjectives, numbers and genitive pronouns of a noun, and that noun with the
// possessive of the first or second person, ending in a full stop, takes the copula
// on the noun ("Bu benim evim." -> "Bu mənim evimdir.").
constexpr vrn::AzForm kPointingSubjects("bu şu");
constexpr vrn::AzForm kSpeakerPossessives(
    "m ım im um üm mız miz muz müz ımız imiz umuz ümüz n ın in un ün nız niz nuz nüz ınız iniz unuz ünüz");

// "kardeş" is a brother or a sister; said of a girl or a woman, the subject of its
// sentence, it is "bacı": "Dün gördüğün kız benim kardeşim." -> "... qız mənim
// bacım." The subject is a bare "kız" or "kadın" earlier in the sentence, a few words
// before.
constexpr vrn::AzForm kSibling("kardeş");
constexpr vrn::AzForm kSister("bacı");
constexpr vrn::AzForm kWomen("kız kadın");

void readSiblingOfAWoman(TSozler& Words, int i) {
  static const std::vector<std::string_view> women = wordsOf(kWomen.view());
  TSoz& word = vrn::checkedAt(Words, i);
  if (word.Absorbed || word.NotFound || word.Code != kNounCode || vrn::LowerCaseAz(word.Stem) != kSibling.view() ||
      word.After.empty() || kSentenceMarks.find(word.After.front()) == std::string_view::npos)
    return;
  const std::string sister(kSister.view());
  if (word.StemTranslation == sister) return;
  bool woman = false;
  // A few words back at most, so that a long sentence costs no more per word.
  constexpr int kWordsBack = 12;
  int looked = 0;
  for (int j = TrAzPrevUnabsorbedWord(Words, i); j >= 0 && !woman && looked < kWordsBack;
       j = TrAzPrevUnabsorbedWord(Words, j), ++looked) {
    const TSoz& before = vrn::checkedAt(Words, j);
    if (!before.After.empty() && kSentenceMarks.find(before.After.front()) != std::string_view::npos) break;
    const std::string w = vrn::LowerCaseAz(before.Form);
    woman = before.Code == kNounCode && before.Suffix.empty() && std::find(women.begin(), women.end(), w) != women.end();
  }
  if (!woman) return;
  const std::string chain = TrAzSuffixChain(vrn::LowerCaseAz(word.Suffix), sister, word.Stem, word.Code);
  if (chain == kNoAnalysis) return;
  word.StemTranslation = sister;
  word.SuffixChain = chain;
  word.Translation = sister + TrAzRemoveDashes(chain);
}

void addPossessedPredicateCopula(TSozler& Words, int i) {
  static const std::vector<std::string_view> pointers = wordsOf(kPointingSubjects.view());
  static const std::vector<std::string_view> possessives = wordsOf(kSpeakerPossessives.view());
  TSoz& word = vrn::checkedAt(Words, i);
  if (word.Absorbed || word.NotFound || word.Code != kNounCode || word.After != "." ||
      word.Form.find(' ') != std::string::npos)
    return;
  const std::string suffix = vrn::LowerCaseAz(word.Suffix);
  if (std::find(possessives.begin(), possessives.end(), suffix) == possessives.end()) return;
  const std::string copula(kStatementEnding.view());
  if (TrAzNormalizeVowels(word.Translation).ends_with(copula)) return;
  int j = TrAzPrevUnabsorbedWord(Words, i);
  // The words of the noun phrase, a few at most.
  constexpr int kModifiers = 4;
  for (int passed = 0; j >= 0 && passed <= kModifiers; j = TrAzPrevUnabsorbedWord(Words, j), ++passed) {
    const TSoz& before = vrn::checkedAt(Words, j);
    if (before.NotFound || before.Separator != kBlankSeparator || !before.After.empty()) return;
    const std::string w = vrn::LowerCaseAz(before.Form);
    if (before.Code == kPronounCode && std::find(pointers.begin(), pointers.end(), w) != pointers.end()) break;
    const bool modifier = before.Suffix.empty() && (before.Code == kAdjectiveCode || before.Code == kNumberCode ||
                                                    (before.Code == kPronounCode && looksGenitive(before)));
    if (!modifier) return;
  }
  if (j < 0) return;
  // "bu" opens the sentence.
  const int opener = TrAzPrevUnabsorbedWord(Words, j);
  if (opener >= 0) {
    const std::string& after = vrn::checkedAt(Words, opener).After;
    if (after.empty() || kSentenceMarks.find(after.front()) == std::string_view::npos) return;
  }
  char c4 = 0, c2 = 0;
  if (!classesOf(word.Translation, c4, c2)) return;
  word.Translation += reharmonise(copula, c4, c2);
}

// A question word that is the whole predicate of a subject of the third person takes
// the copula in Azerbaijani: "Uçağın nerede?" -> "Təyyarən haradadır?", "Doğum günün
// ne zaman?" -> "Ad günün nə vaxtdır?". The word ends the question; alone ("Nerede?")
// or before a verb ("Nerede yaşıyorsun?") it stays as it is, and the persons that
// Turkish says with the word's own ending ("neredesin") have rows of their own.
constexpr vrn::AzForm kPlaceQuestion("nerede");
constexpr vrn::AzForm kTimeQuestion("ne zaman");
// Subjects of the first and second person: "Sen nerede?" is no statement about a third.
constexpr vrn::AzForm kSpeakerPronouns("ben sen biz siz bizler sizler");
constexpr char kQuestionMark = '?';

bool isPredicateQuestionWord(std::string_view lowerForm) {
  return lowerForm == kPlaceQuestion.view() || lowerForm == kTimeQuestion.view();
}

// The subject of the question word at `i`: the word before it, past adverbs ("Ali
// şimdi nerede?"), with nothing but a blank after each; a noun, or a pronoun of the
// third person.
bool hasThirdPersonSubject(const TSozler& Words, int i) {
  static const std::vector<std::string_view> speakers = wordsOf(kSpeakerPronouns.view());
  for (int j = TrAzPrevUnabsorbedWord(Words, i); j >= 0; j = TrAzPrevUnabsorbedWord(Words, j)) {
    const TSoz& word = vrn::checkedAt(Words, j);
    if (word.NotFound || word.Separator != kBlankSeparator || !word.After.empty()) return false;
    if (word.Code == kAdverbCode) continue;
    if (word.Code == kNounCode) return true;
    if (word.Code != kPronounCode) return false;
    const std::string lowerForm = vrn::LowerCaseAz(word.Form);
    return std::find(speakers.begin(), speakers.end(), lowerForm) == speakers.end();
  }
  return false;
}

// Adds the copula to the question word at `i` when it is the predicate; a word that
// has it already is left alone, as the rule may meet the word again at a later line end.
void addPredicateCopula(TSozler& Words, int i) {
  TSoz& word = vrn::checkedAt(Words, i);
  if (!word.After.starts_with(kQuestionMark) || word.Absorbed || !word.Suffix.empty() ||
      word.Translation != word.StemTranslation || !isPredicateQuestionWord(vrn::LowerCaseAz(word.Form)))
    return;
  char c4 = 0, c2 = 0;
  if (!classesOf(word.Translation, c4, c2) || !hasThirdPersonSubject(Words, i)) return;
  word.Translation += reharmonise(std::string(kStatementEnding.view()), c4, c2);
}

}  // namespace

namespace {

// The cases of an object that a verb's row mark changes.
// Nouns of people, who do what a verb says: bare, they are its subject, not an object
// it takes without its case ("Olayı polis araştırıyor": the police look into it;
// "Çocuk müziği sevdi": the child loved the music), where another bare noun is an
// object ("Kardeşi kitap okudu") or the first noun of a compound ("Futbol takımı
// kazandı").
constexpr vrn::AzForm kPersonNouns(
    "çocuk anne baba kardeş abla ağabey abi kız oğlan adam kadın insan arkadaş öğrenci öğretmen doktor "
    "komşu misafir müdür polis bebek koca patron amca teyze dede nine avukat asker memur hemşire hırsız "
    "hakim müşteri garson şoför satıcı hakem bekçi yolcu eş");

enum class ObjectCase : std::uint8_t { Accusative, Dative, Ablative, For, With };

// How a marked verb says its object in Azerbaijani: the Turkish case of the object and
// the case Azerbaijani wants ("ona sordum" -> "ondan soruşdum").
struct ObjectChange {
  char mark;
  ObjectCase from, to;
};
constexpr ObjectChange kObjectChanges[] = {
    {TrAzDativeObjectMark, ObjectCase::Accusative, ObjectCase::Dative},
    {TrAzForObjectMark, ObjectCase::Accusative, ObjectCase::For},
    {TrAzAblativeObjectMark, ObjectCase::Dative, ObjectCase::Ablative},
    {TrAzDativeFromAblativeMark, ObjectCase::Ablative, ObjectCase::Dative},
};

// Pronouns in the accusative, the dative, the ablative and the form "üçün" follows (the
// genitive of the singular pronouns and of "biz", "siz"; the bare plural: "onlar
// üçün"), four words each, in the order of ObjectCase.
constexpr vrn::AzForm kPronounCases(
    "beni bana benden benim seni sana senden senin onu ona ondan onun bizi bize bizden bizim "
    "sizi size sizden sizin onları onlara onlardan onlar bunu buna bundan bunun şunu şuna şundan şunun "
    "bunları bunlara bunlardan bunlar şunları şunlara şunlardan şunlar kimi kime kimden kimin");
constexpr vrn::AzForm kFor(" üçün");
constexpr vrn::AzForm kWith(" ilə");
// The ablative endings, back and front, after a voiced and a voiceless sound.
constexpr vrn::AzForm kAblatives("dan den tan ten");
// Consonants after which the ablative begins with t ("kitaptan").
constexpr vrn::AzForm kVoiceless("pçtkfhsş");
// Softened finals and their hard forms, in pairs ("kitab-a" -> "kitap-tan").
constexpr vrn::AzForm kSoftened("bpcçğk");

std::size_t slot(ObjectCase c) { return static_cast<std::size_t>(c); }

// a, ı, o, u: the vowels of two-way class 1.
bool isBackVowel(char c) {
  const auto at = TrAzVowels.find(c);
  return at != std::string_view::npos && TrAzClass2Digits[at] == '1';
}

// The last vowel of `text` is a back one (a, ı, o, u).
bool endsBack(std::string_view text) {
  for (std::size_t i = text.size(); i-- > 0;)
    if (isTrAzVowel(text[i])) return isBackVowel(text[i]);
  return false;
}

// How many letters of `w` (lower case) the object's case ending takes, with the buffer
// Turkish puts before it after a vowel; 0 when the word does not end in that case. A
// possessive "-sı" after a vowel ("annesi") is no accusative: it is a subject.
std::size_t caseEndingLength(const TSoz& object, const std::string& w, ObjectCase c) {
  const std::string suffix = vrn::LowerCaseAz(object.Suffix);
  if (suffix.empty() || !w.ends_with(suffix)) return 0;
  const std::size_t v = w.size() - 1;
  const auto buffered = [&](char buffer1, char buffer2) {
    return v >= 2 && (w[v - 1] == buffer1 || w[v - 1] == buffer2) && isTrAzVowel(w[v - 2]) && suffix.size() >= 2;
  };
  switch (c) {
    case ObjectCase::Accusative:
      if (!isTrAzVowel4(w.back())) return 0;
      if (v >= 2 && w[v - 1] == TrAzBufferConsonant && isTrAzVowel(w[v - 2])) return 0;
      return buffered(TrAzJointBuffer, TrAzDefaultBuffer) ? 2 : 1;
    case ObjectCase::Dative:
      if (w.back() != TrAzVowels2[0] && w.back() != TrAzExtraFrontVowel[0]) return 0;
      return buffered(TrAzJointBuffer, TrAzJointBuffer) ? 2 : 1;
    case ObjectCase::Ablative:
      for (const std::string_view ending : wordsOf(kAblatives.view()))
        if (suffix.ends_with(ending)) return ending.size();
      return 0;
    case ObjectCase::For:
    case ObjectCase::With:
      return 0;
  }
  return 0;
}

// `base` (the word without its case ending) in the case `c`: the dative "-(y)a/-(y)e",
// the ablative "-dan/-den" (t after a voiceless sound, a softened final hard again),
// or the bare word that "üçün" follows.
std::string withCase(std::string base, ObjectCase c) {
  if (base.empty()) return {};
  const bool back = endsBack(base);
  switch (c) {
    case ObjectCase::Dative:
      if (isTrAzVowel(base.back())) base += TrAzJointBuffer;
      return base + (back ? TrAzVowels2[0] : TrAzExtraFrontVowel[0]);
    case ObjectCase::Ablative: {
      const std::string_view soft = kSoftened.view();
      for (std::size_t i = 0; i + 1 < soft.size(); i += 2)
        if (base.back() == soft[i]) base.back() = soft[i + 1];
      const bool voiceless = kVoiceless.view().find(base.back()) != std::string_view::npos;
      const std::vector<std::string_view> endings = wordsOf(kAblatives.view());
      return base + std::string(endings[(voiceless ? 2 : 0) + (back ? 0 : 1)]);
    }
    case ObjectCase::For:
    case ObjectCase::With:
    case ObjectCase::Accusative:
      return base;
  }
  return base;
}

// The Turkish form that says the object as the verb's Azerbaijani wants it ("annemi"
// -> "anneme", "beni" -> "benim" before "üçün", "annene" -> "annenden", "benden" ->
// "bana"); empty when the word is not in the case the change starts from.
std::string turkishObjectForm(const TSoz& object, const ObjectChange& change) {
  static const std::vector<std::string_view> pronouns = wordsOf(kPronounCases.view());
  const std::string w = vrn::LowerCaseAz(object.Form);
  for (std::size_t i = 0; i + 3 < pronouns.size(); i += 4)
    if (w == pronouns[i + slot(change.from)]) return std::string(pronouns[i + slot(change.to)]);
  if (!isNominalCode(object.Code)) return {};
  const std::size_t ending = caseEndingLength(object, w, change.from);
  if (ending == 0) return {};
  // The accusative becomes the dative in its own letters: its buffer stays
  // ("kapıyı" -> "kapıya", "annesini" -> "annesine").
  if (change.from == ObjectCase::Accusative && change.to == ObjectCase::Dative) {
    std::string dative = w;
    dative.back() = isBackVowel(w.back()) ? TrAzVowels2[0] : TrAzExtraFrontVowel[0];
    return dative;
  }
  return withCase(w.substr(0, w.size() - ending), change.to);
}

// The object of the verb at `k`: the word before it, past adverbs ("seni çok
// özledim"), with nothing but a blank after each. -1 when there is none.
int objectBefore(const TSozler& Words, int k, int First) {
  for (int j = TrAzPrevUnabsorbedWord(Words, k); j >= First; j = TrAzPrevUnabsorbedWord(Words, j)) {
    const TSoz& word = vrn::checkedAt(Words, j);
    if (word.NotFound || word.Separator != kBlankSeparator || !word.After.empty()) return -1;
    if (word.Code != kAdverbCode) return j;
  }
  return -1;
}

// The object is a person: a pronoun, a name, a noun of a person ("annemi", "seni").
bool isPersonObject(const TSoz& object) {
  static const std::vector<std::string_view> people = wordsOf(kPersonNouns.view());
  if (object.Code == kPronounCode) return true;
  const std::string_view tr = object.StemTranslation;
  if (!tr.empty() && vrn::LowerCaseAz(tr.substr(0, 1)) != tr.substr(0, 1)) return true;
  const std::string stem = vrn::LowerCaseAz(object.Stem);
  return std::find(people.begin(), people.end(), stem) != people.end();
}

// The translation of a verb row of `key` marked `mark` after the first, in the
// word-combination or the single-word dictionary; empty when there is none.
std::string markedContinuation(const std::string& key, bool combination, char mark) {
  vrn::TCommonTable& table = trAzDictionary(combination);
  if (!table.Locate(key)) return {};
  for (int row = table.Current + 1; row < table.RecordCount; ++row) {
    if (TrAzKeyBeforeHash(table.cellView(0, row)) != key) return {};
    if (hasRowMark(table.cellView(3, row), mark) && isVerbCode(table.cellView(2, row)))
      return std::string(table.cellView(1, row));
  }
  return {};
}

// The verb read as `stem` with its own suffixes.
void rereadVerb(TSoz& verb, const std::string& stem) {
  const std::string chain = TrAzSuffixChain(vrn::LowerCaseAz(verb.Suffix), stem, verb.Stem, verb.Code);
  if (chain == kNoAnalysis) return;
  verb.StemTranslation = stem;
  verb.SuffixChain = chain;
  verb.Translation = alternateFinalConsonant(stem, chain, verb.Code) + TrAzRemoveDashes(chain);
}

}  // namespace

void TrAzObjectCases(TSozler& Words, int First, int Last) {
  for (int k = First + 1; k <= Last; ++k) {
    TSoz& verb = vrn::checkedAt(Words, k);
    if (verb.Absorbed || !isVerbClass(verb.Code)) continue;
    const ObjectChange* change = nullptr;
    for (const ObjectChange& c : kObjectChanges)
      if (!change && hasRowMark(verb.AttachMark, c.mark)) change = &c;
    if (!change) continue;
    const int j = objectBefore(Words, k, First);
    if (j < 0) continue;
    TSoz& object = vrn::checkedAt(Words, j);
    // A thing, not a person, may have a reading of its own with "ilə".
    ObjectChange with{TrAzWithObjectMark, ObjectCase::Accusative, ObjectCase::With};
    std::string withStem;
    if (change->to == ObjectCase::For && !isPersonObject(object)) {
      withStem = markedContinuation(vrn::LowerCaseAz(verb.Stem), verb.Stem.find(' ') != std::string::npos,
                                    TrAzWithObjectMark);
      if (!withStem.empty()) change = &with;
    }
    const std::string form = turkishObjectForm(object, *change);
    if (form.empty()) continue;
    startWordBudget();
    TSoz copy = object;
    const bool compound = form.find(' ') != std::string::npos;
    if (TrAzAnalyseWord(form, copy, compound) == kNoAnalysis) continue;
    object.Stem = copy.Stem;
    object.Suffix = copy.Suffix;
    object.StemTranslation = copy.StemTranslation;
    object.SuffixChain = copy.SuffixChain;
    object.Translation = copy.Translation;
    if (change->to == ObjectCase::For) object.Translation += kFor.view();
    if (change->to == ObjectCase::With) {
      object.Translation += kWith.view();
      rereadVerb(verb, withStem);
    }
  }
}


namespace {

// The word after `k` that the reading of word k looks at: the next word still output,
// past enclitics ("uçağı mı gördün"), and past adverbs when `pastAdverbs` is set; each
// word passed over has a plain blank after it. -1 when there is none (the line ends,
// or punctuation stands between).
int readingNeighbour(const TSozler& Words, int k, int Last, bool pastAdverbs) {
  const TSoz& word = vrn::checkedAt(Words, k);
  if (!word.After.empty() || word.Separator != kBlankSeparator) return -1;
  for (int n = k + 1; n <= Last; ++n) {
    const TSoz& next = vrn::checkedAt(Words, n);
    if (next.Absorbed) continue;
    const bool passOver = next.AttachMark == "1" || (pastAdverbs && next.Code == kAdverbCode);
    if (!passOver) return n;
    if (!next.After.empty() || next.Separator != kBlankSeparator) return -1;
  }
  return -1;
}

// The endings of a noun in a case other than the nominative and the accusative: the
// dative, the locative, the ablative and the instrumental, after a consonant and
// after a vowel. Such a word may stand between an object and its verb ("Uçağı
// havaalanında gördüm").
constexpr vrn::AzForm kObliqueEndings(
    "a e ya ye na ne da de ta te nda nde dan den tan ten ndan nden la le yla yle");

bool inObliqueCase(const TSoz& word) {
  static const std::vector<std::string_view> endings = wordsOf(kObliqueEndings.view());
  if (word.Suffix.empty()) return false;
  const std::string suffix = vrn::LowerCaseAz(word.Suffix);
  return std::any_of(endings.begin(), endings.end(), [&](std::string_view e) { return suffix.ends_with(e); });
}

// Pronouns that may stand between an object and its verb: a subject after the object
// ("Sonucu herkes biliyor") and a pronoun in the dative or the ablative ("Sonucu bana
// söyledi"). One in the accusative is the verb's object itself, so the word before it
// is no object ("Uçağı bizi bekledi": his plane waited for us).
constexpr vrn::AzForm kSubjectPronouns("ben sen o biz siz onlar bu şu bunlar şunlar herkes kimse hepsi kim");

bool isSubjectOrOtherCase(const TSoz& word) {
  static const std::vector<std::string_view> subjects = wordsOf(kSubjectPronouns.view());
  static const std::vector<std::string_view> cases = wordsOf(kPronounCases.view());
  if (word.Code != kPronounCode || !word.Suffix.empty()) return false;
  const std::string w = vrn::LowerCaseAz(word.Form);
  if (std::find(subjects.begin(), subjects.end(), w) != subjects.end()) return true;
  for (std::size_t i = 0; i + 3 < cases.size(); i += 4)
    if (w == cases[i + slot(ObjectCase::Dative)] || w == cases[i + slot(ObjectCase::Ablative)]) return true;
  return false;
}

// The longest run of words between an object and its verb that the rule looks over.
constexpr int kWordsBeforeVerb = 4;

// A row whose translation begins with a capital letter is a name ("Əli").
bool isNameWord(const TSoz& word) {
  if (word.NotFound) return word.CaseClass == LetterCase::Capitalised;
  const std::string_view tr = word.StemTranslation;
  return !tr.empty() && vrn::LowerCaseAz(tr.substr(0, 1)) != tr.substr(0, 1);
}

// The endings of a noun in the nominative that no accusative reads like: the plural,
// and the possessives of the first and second persons and of the third after a vowel,
// with the plural before them or not ("çocuklar", "annem", "kardeşlerimiz", "annesi").
constexpr vrn::AzForm kSubjectPlurals("lar ler");
constexpr vrn::AzForm kSubjectPossessives(
    "m ım im um üm mız miz muz müz ımız imiz umuz ümüz nız niz nuz nüz ınız iniz unuz ünüz sı si su sü");

bool hasSubjectEnding(const TSoz& word) {
  static const std::vector<std::string_view> plurals = wordsOf(kSubjectPlurals.view());
  static const std::vector<std::string_view> possessives = wordsOf(kSubjectPossessives.view());
  const std::string suffix = vrn::LowerCaseAz(word.Suffix);
  if (suffix.empty()) return false;
  const auto endsWith = [](std::string_view text, const std::vector<std::string_view>& list) {
    return std::any_of(list.begin(), list.end(), [text](std::string_view e) { return text.ends_with(e); });
  };
  // "çocuklar", "köylüler".
  if (endsWith(suffix, plurals)) return true;
  // "annem", "kardeşlerim": the possessive, after the plural or alone.
  for (const std::string_view p : possessives) {
    if (!suffix.ends_with(p)) continue;
    const std::string_view before = std::string_view(suffix).substr(0, suffix.size() - p.size());
    if (before.empty() || endsWith(before, plurals)) return true;
  }
  return false;
}

bool isPersonNoun(const TSoz& word) {
  static const std::vector<std::string_view> people = wordsOf(kPersonNouns.view());
  if (word.NotFound || word.Code != kNounCode || !word.Suffix.empty()) return false;
  const std::string w = vrn::LowerCaseAz(word.Form);
  return std::find(people.begin(), people.end(), w) != people.end();
}

// A noun that says the subject between an object and its verb: a name, a plural, a
// noun with a possessive that no accusative reads like ("Kuralı çocuklar bilmiyor",
// "Sonucu annem söyledi", "Müziği Ali seçti"). A bare noun there is an object the
// verb takes without its case ("Kardeşi kitap okudu": his brother read a book), so the
// word before it is the subject.
bool isSubjectNoun(const TSoz& word) {
  if (word.Form.find('\'') != std::string::npos) return false;
  if (isNameWord(word)) return word.Suffix.empty();
  return word.Code == kNounCode && (hasSubjectEnding(word) || isPersonNoun(word));
}

// The words of peoples that Turkish writes with a capital and puts before a noun as
// the first noun of a compound ("Türk müziği", "Japon yemeği").
constexpr vrn::AzForm kPeopleWords(
    "türk alman ingiliz fransız rus arap fars japon çin italyan ispanyol yunan kürt azeri amerikan");

bool isPeopleWord(const TSoz& word) {
  static const std::vector<std::string_view> peoples = wordsOf(kPeopleWords.view());
  const std::string w = vrn::LowerCaseAz(word.Form);
  return !word.NotFound && std::find(peoples.begin(), peoples.end(), w) != peoples.end();
}

// The particles that may follow a subject or an adverb between an object and its verb
// ("Uçağı biz de gördük", "Sonucu o bile bilmiyor").
constexpr vrn::AzForm kAdditiveParticles("da de bile");

bool isAdditiveParticle(const TSoz& word) {
  static const std::vector<std::string_view> particles = wordsOf(kAdditiveParticles.view());
  if (word.NotFound || word.Code != kFunctionWordCode) return false;
  const std::string w = vrn::LowerCaseAz(word.Form);
  return std::find(particles.begin(), particles.end(), w) != particles.end();
}

// The words that join two objects of one verb ("Kuralı ve örneği okudum").
constexpr vrn::AzForm kObjectCoordinators("ve veya yahut");

bool isObjectCoordinator(const TSoz& word) {
  static const std::vector<std::string_view> coordinators = wordsOf(kObjectCoordinators.view());
  const std::string w = vrn::LowerCaseAz(word.Form);
  return std::find(coordinators.begin(), coordinators.end(), w) != coordinators.end();
}

// A noun whose last letter could be the accusative's vowel ("örneği", "kapıyı").
bool endsLikeAccusative(const TSoz& word) {
  if (word.NotFound || word.Suffix.empty() || !isNominalCode(word.Code)) return false;
  const std::string w = vrn::LowerCaseAz(word.Form);
  return !w.empty() && isTrAzVowel4(w.back());
}

// The verb that makes a verb of a bare noun before it ("kabul et-", "tamir et-").
constexpr vrn::AzForm kLightVerbStems("et ed");

bool isLightVerb(const TSoz& word) {
  static const std::vector<std::string_view> stems = wordsOf(kLightVerbStems.view());
  if (!isVerbClass(word.Code)) return false;
  const std::string stem = vrn::LowerCaseAz(word.Stem);
  return std::find(stems.begin(), stems.end(), stem) != stems.end();
}

// The verb of which the word at `k` may be the object: the first word after it with a
// verb stem (a finite form, an infinitive, a participle or a converb: "Uçağı görmek
// istiyorum", "Uçağı gören adam"), past adverbs, enclitics, postpositions, bare
// adjectives and numbers, nouns in the dative, locative, ablative or instrumental,
// pronouns and nouns that say the subject, and a second object joined by "ve" ("Kuralı
// ve örneği okudum"); each word passed over has a plain blank after it. -1 when there
// is none.
int verbAfter(const TSozler& Words, int k, int Last) {
  int n = readingNeighbour(Words, k, Last, true);
  for (int passed = 0; n >= 0; ++passed) {
    const TSoz& word = vrn::checkedAt(Words, n);
    if (isVerbClass(word.Code) || word.Code == kFiniteVerbCode) return n;
    if (passed == kWordsBeforeVerb) return -1;
    // A bare noun and "et-" make one verb ("Mazereti kabul etmedim").
    if (!word.NotFound && word.Code == kNounCode && word.Suffix.empty()) {
      const int light = readingNeighbour(Words, n, Last, false);
      if (light >= 0 && isLightVerb(vrn::checkedAt(Words, light))) return light;
    }
    if (!word.NotFound && isObjectCoordinator(word)) {
      const int second = readingNeighbour(Words, n, Last, true);
      if (second < 0 || !endsLikeAccusative(vrn::checkedAt(Words, second))) return -1;
      n = readingNeighbour(Words, second, Last, true);
      continue;
    }
    const bool passOver = isSubjectNoun(word) || isAdditiveParticle(word) ||
                          (!word.NotFound &&
                           (word.Code == kPostpositionCode || inObliqueCase(word) || isSubjectOrOtherCase(word) ||
                            ((word.Code == kAdjectiveCode || word.Code == kNumberCode) && word.Suffix.empty())));
    if (!passOver) return -1;
    n = readingNeighbour(Words, n, Last, true);
  }
  return -1;
}

// The genitive that owns the word at `k`: it stands right before the word, or before
// the bare adjectives, numbers and nouns that go with it ("Onun uçağı", "Ahmet'in yeni
// uçağı", "Onun okul müziği"), a few of them at most. -1 when none does.
int genitiveOwner(const TSozler& Words, int k) {
  int modifiers = 0;
  for (int b = TrAzPrevUnabsorbedWord(Words, k); b >= 0 && modifiers <= kWordsBeforeVerb;
       b = TrAzPrevUnabsorbedWord(Words, b), ++modifiers) {
    const TSoz& before = vrn::checkedAt(Words, b);
    if (!before.After.empty() || before.Separator != kBlankSeparator) return -1;
    if (looksGenitive(before)) return b;
    const bool modifier = before.Suffix.empty() && !before.NotFound &&
                          (before.Code == kAdjectiveCode || before.Code == kNumberCode || before.Code == kNounCode);
    if (!modifier) return -1;
  }
  return -1;
}

// The passive and the reflexive made by a suffix take no object ("Kuralı değiştirildi"
// -> "Qaydası dəyişdirildi", "Sonucu açıklandı"): the verb's first Azerbaijani suffix
// is the one the passive row gives, "-ıl" after a consonant, "-ın" after l, "n" after a
// vowel, with more suffixes after it ("alın" alone is the plural imperative).
constexpr vrn::AzForm kPassiveForms("ıl il ul ül ın in un ün n");
// The Turkish suffixes the passive starts, and the converb that reads like it
// ("alınca": when he takes it).
constexpr vrn::AzForm kTurkishPassives("ıl il ul ül ın in un ün n");
constexpr vrn::AzForm kConverbsLikePassive("ınca ince unca ünce nca nce");

bool isPassiveForm(const TSoz& verb) {
  static const std::vector<std::string_view> forms = wordsOf(kPassiveForms.view());
  static const std::vector<std::string_view> turkish = wordsOf(kTurkishPassives.view());
  static const std::vector<std::string_view> converbs = wordsOf(kConverbsLikePassive.view());
  if (!isVerbClass(verb.Code)) return false;
  const std::string suffix = vrn::LowerCaseAz(verb.Suffix);
  const auto startsWithAny = [&suffix](const std::vector<std::string_view>& list) {
    return std::any_of(list.begin(), list.end(),
                       [&suffix](std::string_view p) { return suffix.size() > p.size() && suffix.starts_with(p); });
  };
  if (!startsWithAny(turkish) || startsWithAny(converbs)) return false;
  const std::size_t dash = verb.SuffixChain.find('-');
  if (dash == std::string::npos) return false;
  const std::string first = vrn::LowerCaseAz(TrAzRemoveDashes(verb.SuffixChain.substr(0, dash)));
  return std::find(forms.begin(), forms.end(), first) != forms.end();
}

bool takesNoObject(const TSoz& verb) { return hasRowMark(verb.AttachMark, TrAzNoObjectMark) || isPassiveForm(verb); }

// A finite verb form says the first or the second person in its last suffix, or it
// is a bare imperative ("gördüm", "gördük", "okuyorsun", "okudun", "okuyunuz", "oku");
// the third person ends in its tense ("gördü", "okuyor", "gelmez", "okuyacak") or in
// the imperative "-sın" right after the stem ("okusun", "okumasın").
constexpr vrn::AzForm kThirdPersonEnds("cak cek maz mez");
constexpr vrn::AzForm kSecondPersonEnds("dın din dun dün tın tin tun tün san sen sın sin sun sün");
constexpr vrn::AzForm kPluralImperatives("ın in un ün yın yin yun yün");
constexpr vrn::AzForm kThirdImperatives("sın sin sun sün masın mesin");

// The question particle with the ending of the first or the second person ("misin",
// "miyiz", "mısınız", "mıydım"), by its last letter.
bool saysPerson(const TSoz& enclitic) {
  static constexpr vrn::AzForm kPersonLetters("mkzn");
  const std::string w = vrn::LowerCaseAz(enclitic.Form);
  return !w.empty() && kPersonLetters.view().find(w.back()) != std::string_view::npos;
}

bool saysSpeakerOrListener(const TSoz& verb) {
  static const std::vector<std::string_view> third = wordsOf(kThirdPersonEnds.view());
  static const std::vector<std::string_view> second = wordsOf(kSecondPersonEnds.view());
  static const std::vector<std::string_view> imperatives = wordsOf(kPluralImperatives.view());
  static const std::vector<std::string_view> thirdImperatives = wordsOf(kThirdImperatives.view());
  if (!isVerbClass(verb.Code) && verb.Code != kFiniteVerbCode) return false;
  const std::string s = vrn::LowerCaseAz(verb.Suffix);
  if (s.empty()) return true;
  const auto endsWithAny = [&s](const std::vector<std::string_view>& list) {
    return std::any_of(list.begin(), list.end(), [&s](std::string_view e) { return s.ends_with(e); });
  };
  const auto isAny = [&s](const std::vector<std::string_view>& list) {
    return std::find(list.begin(), list.end(), s) != list.end();
  };
  // The last letters of the first person ("m"; "k", "z" of the plural) and of the
  // second ("n"; "z" of the plural).
  static constexpr vrn::AzForm kPersonLetters("mkzn");
  const std::string_view letters = kPersonLetters.view();
  if (s.back() == letters[0]) return true;
  if (s.back() == letters[1] || s.back() == letters[2]) return !endsWithAny(third);
  if (s.back() == letters[3]) return isAny(imperatives) || (endsWithAny(second) && !isAny(thirdImperatives));
  return false;
}

// The subjects after which a bare noun before the word is no subject but the first
// noun of a compound: the personal pronouns ("o", "bu", "şu" also point at a noun).
constexpr vrn::AzForm kPersonalSubjects("ben sen biz siz onlar");
// The article before a compound ("bir savaş uçağı").
constexpr vrn::AzForm kIndefiniteArticle("bir");

// Whether the word at `b`, before a bare noun, leaves that noun the first noun of a
// compound rather than the subject: a subject said already (a personal pronoun, a
// noun that says the subject), a time or place (an adverb, a noun in a case), or the
// article "bir".
bool leavesCompound(const TSoz& before) {
  static const std::vector<std::string_view> subjects = wordsOf(kPersonalSubjects.view());
  if (!before.After.empty() || before.Separator != kBlankSeparator || before.NotFound) return false;
  if (before.Code == kAdverbCode || inObliqueCase(before) || isSubjectNoun(before)) return true;
  // A bare noun before it is the subject ("Çocuk halk müziği dinledi").
  if (before.Code == kNounCode && before.Suffix.empty() && !isNameWord(before)) return true;
  const std::string w = vrn::LowerCaseAz(before.Form);
  if (w == kIndefiniteArticle.view()) return true;
  return before.Code == kPronounCode && std::find(subjects.begin(), subjects.end(), w) != subjects.end();
}

// The word at `k` is the head of a compound whose first noun stands bare before it
// ("halk müziği", "savaş uçağı"). That noun is the subject only where it may be one:
// first in its sentence, or after an adjective, before a verb of the third person
// ("Çocuk müziği sevdi" -> "Uşaq musiqini sevdi"). A verb of the first or second
// person has its subject in its ending ("Halk müziği dinledik" -> "Xalq musiqisi
// dinlədik"), and a subject, a time or "bir" before the noun leaves it the compound's
// ("Ben halk müziği severim", "Kardeşim rock müziği dinliyor", "Dün film müziği
// dinledik", "Bir savaş uçağı gördü").
// Nouns of a material, which stand before a noun bare, as an adjective does ("deri
// koltuğu sattık": the leather armchair, accusative).
constexpr vrn::AzForm kMaterialNouns(
    "deri tahta ahşap altın gümüş demir çelik bakır cam ipek yün pamuk plastik kağıt taş mermer porselen");

// Nouns of a time of day, which stand bare as adverbs ("Sabah müziği dinledik": in the
// morning we listened to the music; "Her akşam müziği açar").
constexpr vrn::AzForm kTimeOfDayNouns("sabah akşam gece öğle öğlen");

bool isTimeOfDayNoun(const TSoz& word) {
  static const std::vector<std::string_view> times = wordsOf(kTimeOfDayNouns.view());
  const std::string w = vrn::LowerCaseAz(word.Form);
  return std::find(times.begin(), times.end(), w) != times.end();
}

bool isMaterialNoun(const TSoz& word) {
  static const std::vector<std::string_view> materials = wordsOf(kMaterialNouns.view());
  const std::string w = vrn::LowerCaseAz(word.Form);
  return std::find(materials.begin(), materials.end(), w) != materials.end();
}

bool isCompoundHead(const TSozler& Words, int k, const TSoz& verb, const TSoz* enclitic) {
  const int b = TrAzPrevUnabsorbedWord(Words, k);
  if (b < 0) return false;
  const TSoz& noun = vrn::checkedAt(Words, b);
  if (isMaterialNoun(noun) || isTimeOfDayNoun(noun)) return false;
  if ((noun.Code != kNounCode && !isPeopleWord(noun)) || !noun.Suffix.empty() || noun.NotFound || !noun.After.empty() ||
      noun.Separator != kBlankSeparator || isNameWord(noun) || noun.Form.find(' ') != std::string::npos)
    return false;
  // The bare adjectives and numbers before the noun go with the compound ("bir yolcu
  // uçağı", "büyük bir savaş uçağı").
  int bb = TrAzPrevUnabsorbedWord(Words, b);
  for (int passed = 0; bb >= 0 && passed <= kWordsBeforeVerb; ++passed) {
    const TSoz& before = vrn::checkedAt(Words, bb);
    if (leavesCompound(before)) return true;
    const bool modifier = before.After.empty() && before.Separator == kBlankSeparator && !before.NotFound &&
                          before.Suffix.empty() && (before.Code == kAdjectiveCode || before.Code == kNumberCode);
    if (!modifier) break;
    bb = TrAzPrevUnabsorbedWord(Words, bb);
  }
  // A word before it that is neither (a sentence mark, a conjunction) leaves it first.
  if (noun.CaseClass != LetterCase::Lower && noun.CaseClass != LetterCase::Capitalised) return false;
  // First in its clause, a noun of a person is the subject of a verb of the third
  // person ("Çocuk müziği sevdi"), another noun the first of a compound ("Futbol takımı
  // kazandı" -> "Futbol komandası qazandı").
  if (!isPersonNoun(noun) && !(enclitic && saysPerson(*enclitic)) && !saysSpeakerOrListener(verb)) return true;
  // The person may be the question particle's ("Caz müziği sever misin?").
  return saysSpeakerOrListener(verb) || (enclitic && saysPerson(*enclitic));
}

// The word is the object of a verb after it: no genitive owns it ("onun uçağı kalktı"
// keeps the possessive), it is no compound's head, and the verb takes an object,
// whatever its person and whatever the subject ("Çocuklar müziği sevdi" -> "Uşaqlar
// musiqini sevdi"; "Kası ağrıyor" -> "Əzələsi ağrıyır": "ağrı-" takes none, nor does a
// passive: "Kuralı değiştirildi" -> "Qaydası dəyişdirildi"). `owned` asks about a
// genitive owner too.
bool isObjectOfNextVerb(const TSozler& Words, int k, int Last, bool owned = true) {
  const int n = verbAfter(Words, k, Last);
  if (n < 0 || (owned && genitiveOwner(Words, k) >= 0)) return false;
  const TSoz& verb = vrn::checkedAt(Words, n);
  const int e = n + 1 <= Last ? n + 1 : -1;
  const TSoz* enclitic =
      e >= 0 && verb.After.empty() && vrn::checkedAt(Words, e).AttachMark == "1" ? &vrn::checkedAt(Words, e) : nullptr;
  return !takesNoObject(verb) && !isCompoundHead(Words, k, verb, enclitic);
}

// The genitive of the second person singular: a word it owns has the second person's
// possessive where Turkish writes it as the third's ("senin müziğini" -> "sənin
// musiqini", not "musiqisini").
constexpr vrn::AzForm kSecondPersonGenitive("senin");

bool ownedBySecondPerson(const TSozler& Words, int k) {
  const int g = genitiveOwner(Words, k);
  return g >= 0 && vrn::LowerCaseAz(vrn::checkedAt(Words, g).Form) == kSecondPersonGenitive.view();
}

// The possessive of the third person and a case ending after the buffer n: "-(s)ı-nda",
// "-(s)ı-ndan", "-(s)ı-na".
constexpr vrn::AzForm kPossessedCaseEndings("nda nde ndan nden na ne");

// An adverb row that is also a noun's third-person possessive in a case ("sonunda":
// finally, and at the end of; "başında"): after a genitive it is that noun ("Sokağın
// sonunda" -> "Küçənin sonunda").
bool isPossessedNounInCase(const TSoz& word) {
  static const std::vector<std::string_view> endings = wordsOf(kPossessedCaseEndings.view());
  if (word.Code != kAdverbCode || word.Form.find(' ') != std::string::npos) return false;
  const std::string w = vrn::LowerCaseAz(word.Form);
  for (const std::string_view ending : endings) {
    if (w.size() < ending.size() + 3 || !w.ends_with(ending)) continue;
    const std::size_t vowel = w.size() - ending.size() - 1;
    if (!isTrAzVowel4(w[vowel])) continue;
    std::string stem = w.substr(0, vowel);
    // After a vowel the possessive is "-sı" ("arasında").
    if (stem.size() > 2 && stem.back() == TrAzBufferConsonant && isTrAzVowel(stem[stem.size() - 2])) stem.pop_back();
    if (stem.size() < 2) continue;
    if (TrAzLocateWithCode(stem, kNounCode, false) || TrAzLocateWithCode(stem, kAdjectiveCode, false)) return true;
  }
  return false;
}

// No noun, pronoun, adjective, number or postposition follows the word, so it is no
// genitive ("uçağın nerede", "uçağın geldi", "bu senin uçağın.").
bool noNounFollows(const TSozler& Words, int k, int Last) {
  const int n = readingNeighbour(Words, k, Last, false);
  if (n < 0) return true;
  const TSoz& next = vrn::checkedAt(Words, n);
  return !isNominalCode(next.Code) && next.Code != kPostpositionCode && !isPossessedNounInCase(next);
}

// "yedi" is the number seven and the past of "ye-" (ate). After a noun or pronoun, when
// no noun follows, it is the verb: "Eve gelip yemek yedi" -> "yemək yedi", "Onlar
// yedi" -> "Onlar yedi"; the hour stays a number ("Saat yedi").
constexpr vrn::AzForm kNumberOrPast("yedi");
constexpr vrn::AzForm kHourWord("saat");

void readNumberAsPast(TSozler& Words, int k, int Last) {
  TSoz& word = vrn::checkedAt(Words, k);
  if (word.Code != kNumberCode || vrn::LowerCaseAz(word.Form) != kNumberOrPast.view()) return;
  const int b = TrAzPrevUnabsorbedWord(Words, k);
  if (b < 0) return;
  const TSoz& before = vrn::checkedAt(Words, b);
  if (!before.After.empty() || before.Separator != kBlankSeparator || before.NotFound) return;
  if ((before.Code != kNounCode && before.Code != kPronounCode) || vrn::LowerCaseAz(before.Stem) == kHourWord.view())
    return;
  if (!noNounFollows(Words, k, Last)) return;
  if (!TrAzLocateWithCode(kNumberOrPast.view(), kVerbCode, false)) return;
  word.Code = kFiniteVerbCode;
  word.StemTranslation = word.Translation = trAzDictionary(false).FieldValue(1);
}

// A word right before a question mark, after another word, whose dictionary key has
// an enclitic reading (a continuation row with the attach mark) is that enclitic:
// "Kötü müdür?" is "Pisdirmi?", not "the bad director?"; "Müdür geldi" keeps the noun.
void readQuestionParticle(TSozler& Words, int k) {
  TSoz& word = vrn::checkedAt(Words, k);
  if (word.Absorbed || word.AttachMark == "1" || !word.Suffix.empty() || !word.After.starts_with('?')) return;
  const int b = TrAzPrevUnabsorbedWord(Words, k);
  if (b < 0) return;
  const TSoz& before = vrn::checkedAt(Words, b);
  if (!before.After.empty() || before.Separator != kBlankSeparator || before.NotFound) return;
  const std::string key = vrn::LowerCaseAz(word.Form);
  // The particle's vowel follows the word before it ("kötü müdür", "o mudur"): "O
  // müdür?" asks about the director.
  char keyClass = 0, beforeClass = 0, c2 = 0;
  const auto firstVowel = std::find_if(key.begin(), key.end(), isTrAzVowel);
  if (firstVowel == key.end() || !TrAzVowelClass(*firstVowel, keyClass, c2)) return;
  TrAzLastVowelClass(vrn::LowerCaseAz(before.Form), beforeClass, c2);
  if (beforeClass != keyClass) return;
  vrn::TCommonTable& table = trAzDictionary(false);
  if (!table.Locate(key)) return;
  for (int row = table.Current + 1; row < table.RecordCount; ++row) {
    if (TrAzKeyBeforeHash(table.cellView(0, row)) != key) return;
    if (table.cellView(3, row) != "1") continue;
    word.Translation = word.StemTranslation = table.cellView(1, row);
    word.Code = table.cellView(2, row);
    word.AttachMark = table.cellView(3, row);
    word.SuffixChain.clear();
    return;
  }
}

// The words that join two nouns which may share the head of a compound: "bir kız ve
// bir erkek kardeşim" is "a sister and a brother of mine".
constexpr vrn::AzForm kCoordinators("ve veya yahut ile");
// The longest run of words between the coordinator and the compound ("bir", an
// adjective, a number).
constexpr int kWordsBeforeSharedHead = 2;

// The compound after a coordinator whose head the word at `k` shares: "kız ve erkek
// kardeşim" (a sister and a brother) or "erkek ve kız kardeşim". -1 when none.
int compoundSharingHead(const TSozler& Words, int k, int Last) {
  static const std::vector<std::string_view> coordinators = wordsOf(kCoordinators.view());
  const int c = readingNeighbour(Words, k, Last, false);
  if (c < 0) return -1;
  const std::string coordinator = vrn::LowerCaseAz(vrn::checkedAt(Words, c).Form);
  if (std::find(coordinators.begin(), coordinators.end(), coordinator) == coordinators.end()) return -1;
  int n = readingNeighbour(Words, c, Last, false);
  for (int passed = 0; n >= 0; ++passed) {
    const TSoz& word = vrn::checkedAt(Words, n);
    if (word.Form.find(' ') != std::string::npos) return n;
    const bool modifier = word.Suffix.empty() && !word.NotFound &&
                          (word.Code == kAdjectiveCode || word.Code == kNumberCode);
    if (passed == kWordsBeforeSharedHead || !modifier) return -1;
    n = readingNeighbour(Words, n, Last, false);
  }
  return -1;
}

// A bare word before a coordinator that forms a compound with the head of a later
// compound is that compound with the same endings: "Bir kız ve bir erkek kardeşim
// var" -> "Bir bacım və bir qardaşım var". A later plain noun ("kız ve kardeşim": a
// girl and my brother) leaves the word alone.
void readSharedCompoundHead(TSozler& Words, int k, int Last) {
  TSoz& word = vrn::checkedAt(Words, k);
  if (word.Absorbed || word.NotFound || !word.Suffix.empty() || word.Form.find(' ') != std::string::npos) return;
  const int j = compoundSharingHead(Words, k, Last);
  if (j < 0) return;
  const std::string& compound = vrn::checkedAt(Words, j).Form;
  TSozler candidate(1, word);
  TSoz& c = candidate[0];
  c.Form = word.Form + compound.substr(compound.rfind(' '));
  c.CaseClass = LetterCase::Lower;
  TranslateTrAzWord(candidate, 0, true);
  if (c.NotFound) return;
  word.Stem = c.Stem;
  word.Suffix = c.Suffix;
  word.Code = c.Code;
  word.StemTranslation = c.StemTranslation;
  word.SuffixChain = c.SuffixChain;
  word.Translation = c.Translation;
}

}  // namespace

namespace {

// An adjective right after a genitive, with no noun after it, is a noun with its
// possessive when it reads as one ("Bu, güneşin resmidir." -> "Bu, günəşin
// şəklidir.": the picture, not "official"; "Türkiye'nin tarihi" -> "Türkiyənin tarixi").
void readOwnedAdjectiveAsNoun(TSozler& Words, int k, int Last) {
  const TSoz& word = vrn::checkedAt(Words, k);
  if (word.Absorbed || word.NotFound || word.Code != kAdjectiveCode || word.Form.find(' ') != std::string::npos) return;
  const int b = TrAzPrevUnabsorbedWord(Words, k);
  if (b < 0) return;
  const TSoz& before = vrn::checkedAt(Words, b);
  if (before.NotFound || !before.After.empty() || before.Separator != kBlankSeparator || !looksGenitive(before))
    return;
  if (!noNounFollows(Words, k, Last)) return;
  TrAzReadAsPossessedNoun(Words, k);
}

}  // namespace

void TrAzNextWordReadings(TSozler& Words, int First, int Last) {
  for (int k = First; k <= Last; ++k) {
    readSharedCompoundHead(Words, k, Last);
    readOwnedAdjectiveAsNoun(Words, k, Last);
    readNumberAsPast(Words, k, Last);
    readQuestionParticle(Words, k);
    const TSoz& word = vrn::checkedAt(Words, k);
    if (word.Absorbed || word.ContextReadings.empty()) continue;
    std::string contexts;
    const bool secondPerson = hasRowMark(word.ContextReadings, TrAzSecondPersonReading) && ownedBySecondPerson(Words, k);
    if (secondPerson) contexts += TrAzSecondPersonReading;
    if (hasRowMark(word.ContextReadings, TrAzObjectReading) && isObjectOfNextVerb(Words, k, Last, !secondPerson))
      contexts += TrAzObjectReading;
    // Only a noun has a second person's possessive that reads like its genitive; a
    // pronoun's "-ın" is the genitive ("herkesin").
    if (hasRowMark(word.ContextReadings, TrAzNoNounReading) && word.Code == kNounCode && noNounFollows(Words, k, Last))
      contexts += TrAzNoNounReading;
    if (contexts.empty()) continue;
    const TrAzReadingScope scope(contexts);
    // A compound is read again in the word-combination dictionary.
    TranslateTrAzWord(Words, k, word.Form.find(' ') != std::string::npos);
  }
}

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
        const bool afterWord = i > 0 && Words[static_cast<std::size_t>(i) - 1].Separator == kBlankSeparator &&
                               Words[static_cast<std::size_t>(i) - 1].After.empty();
        word.Translation = afterWord ? parts[1] : parts[0];
      }
    }

    if (w == kWorkParticle.view() && i > 0 && isLastOfSentence(Words, i, count)) {
      const TSoz& before = Words[static_cast<std::size_t>(i) - 1];
      if (!before.Absorbed && before.Separator == kBlankSeparator && before.After.empty() &&
          (before.Code == kNounCode || before.Code == kPronounCode))
        word.Translation = kAtWork.view();
    }

    addPredicateCopula(Words, i);
    readSiblingOfAWoman(Words, i);
    addPossessedPredicateCopula(Words, i);

    if (i > 0 && w.size() > kYearGenitive.view().size() && w.starts_with(kYearGenitive.view())) {
      TSoz& year = Words[static_cast<std::size_t>(i) - 1];
      // A year of a later line is not translated yet and gives no class: it waits.
      if (TrAzIsYear(year.Form)) {
        if (const std::string ending = yearEnding(year.Translation, word); !ending.empty()) {
          year.Translation += ending;
          const std::string_view genitive = kGenitiveTranslationEnding.view();
          if (const auto at = word.Translation.find(genitive); at != std::string::npos) {
            word.Translation.replace(at, genitive.size(), genitive.substr(0, 2));
          } else if (word.Translation.starts_with(word.StemTranslation) &&
                     word.Translation.size() > word.StemTranslation.size() + 2 &&
                     std::string_view(word.Translation).substr(word.StemTranslation.size(), 2) ==
                         genitive.substr(0, 2)) {
            // The possessive and its n go before any case ending too: "2013 yılında"
            // -> "2013-cü ildə", "yılına" -> "ilə", "yılından" -> "ildən".
            word.Translation.erase(word.StemTranslation.size(), 2);
          }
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

    // The suffix rows read a number's distributive ("5'er" -> "5-ər"); a number whose
    // ending they cannot read keeps the number alone.
    const std::string_view numberEndings = kNumberEndings.view();
    for (std::size_t e = 0; word.NotFound && e + 2 <= numberEndings.size(); e += 2) {
      if (!w.ends_with(numberEndings.substr(e, 2))) continue;
      const std::string t = withoutFinalApostrophe(std::string_view(w).substr(0, w.size() - 2));
      if (readsAsInt32(t)) word.Translation = t;
      break;
    }
  }
}

}  // namespace traz
