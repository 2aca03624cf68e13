// The per-text driver: sentences, their bounds in the source, the clause loop, the
// finishing of the English sentence and its delivery.
#include "azen/driver/UnAzEnTransfer.h"

#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/analysis/AzClauseLists.h"
#include "azen/synthesis/PostEditEnglish.h"
#include "azen/driver/ForeignRuns.h"
#include "azen/driver/ReportedSpeech.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"
#include "azen/driver/unAzEnTekrarlarinSilinmesi.h"

#include "common/AzLetters.h"
#include "common/EngineCallbacks.h"
#include "common/Errors.h"
#include "common/Hooks.h"
#include "common/PascalString.h"
#include "common/Text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using azen::IsQuestionEnd;
using azen::State;

// The sentence terminators in matching order.
constexpr std::array<std::u16string_view, 26> kTerminators = {
    u"...\r\n", u"... ", u"...", u"..\r\n", u".. ", u".\r\n", u". ", u".\r", u".\t",
    u"!?",      u"?\r\n", u"? ", u"?",     u"!\r\n", u"! ",  u"!",   u";\r\n", u"; ",
    u";",       u":\r\n", u": ", u":",     u"\r\n",  u"\t",  u"\r",  u"\n",
};

bool isTerminatorStart(char16_t c) {
  return std::any_of(kTerminators.begin(), kTerminators.end(),
                     [c](std::u16string_view t) { return t.front() == c; });
}
bool isCloser(char16_t c) { return c == u')' || c == u']' || c == u'}'; }
bool isWideDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The characters that may begin a list marker besides blanks and control characters:
// "*", "<", ">", the bullet and the single right angle quotation mark (Windows-1251).
bool isListMarkChar(unsigned char b) {
  return b <= 32 || b == '*' || b == '<' || b == '>' || b == 149 || b == 155;
}
bool isListMarkChar(char16_t c) {
  const int b = vrn::wideCharToCp1251(c);
  return b >= 0 && isListMarkChar(static_cast<unsigned char>(b));
}

// The letters of a view: ASCII and the letters of the form (bytes 192..255).
bool isViewLetter(char16_t c) {
  const int b = vrn::wideCharToCp1251(c);
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || b >= 192;
}
// A capital of a view: ASCII or of the form (bytes 192 up to the small letters).
bool isViewCapital(char16_t c) {
  const int b = vrn::wideCharToCp1251(c);
  return (c >= u'A' && c <= u'Z') || (b >= 192 && b < vrn::kAzFirstSmall);
}
// A small letter or a digit: the sentence goes on.
bool continuesSentence(char16_t c) {
  const int b = vrn::wideCharToCp1251(c);
  return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || b >= vrn::kAzFirstSmall;
}
// The longest letter group of an abbreviation with stops inside it.
constexpr std::size_t kAbbreviationGroupLetters = 3;

// The English ends with an abbreviation written with stops inside it ("7 p.m.", "A.M.",
// "e.g."), whose last stop is the sentence's.
bool endsWithStoppedAbbreviation(const std::u16string& english) {
  const std::size_t n = english.size();
  if (n < 4 || english[n - 1] != u'.') return false;
  const std::size_t start = english.find_last_of(u' ', n - 1);
  const std::u16string_view word =
      std::u16string_view(english).substr(start == std::u16string::npos ? 0 : start + 1);
  // Letter groups each closed by its stop, two at least.
  std::size_t groups = 0, letters = 0;
  for (const char16_t c : word) {
    if (c == u'.') {
      if (letters == 0 || letters > kAbbreviationGroupLetters) return false;
      ++groups;
      letters = 0;
    } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
      ++letters;
    } else {
      return false;
    }
  }
  return groups >= 2;
}

// A view of a word list entry.
template <class Form>
std::u16string viewOf(const Form& form) {
  return azen::WidenView(form.view());
}

// The text still to be cut into sentences: the converted source from a cursor on, then
// the blanks the driver appends, one per sentence. Held this way so that taking a
// sentence off the front costs only that sentence.
class RemainingText {
public:
  explicit RemainingText(std::u16string base) : base_(std::move(base)) { markGuardedStops(); }

  std::size_t size() const { return base_.size() - cursor_ + blanks_; }
  char16_t at(std::size_t k) const {
    const std::size_t i = cursor_ + k;
    return i < base_.size() ? base_[i] : u' ';
  }
  // Whether the full stop at `k` belongs to the protected abbreviation.
  bool isGuardedStop(std::size_t k) const {
    const std::size_t i = cursor_ + k;
    return i < guarded_.size() && guarded_[i];
  }
  std::u16string copy(std::size_t from, std::size_t count) const {
    std::u16string out;
    out.reserve(count);
    for (std::size_t k = from; k < from + count && k < size(); ++k) out.push_back(at(k));
    return out;
  }
  void appendBlank() { ++blanks_; }
  void drop(std::size_t n) {
    const std::size_t fromBase = std::min(n, base_.size() - cursor_);
    cursor_ += fromBase;
    blanks_ -= std::min(blanks_, n - fromBase);
  }
  void setChar(std::size_t k, char16_t c) {
    if (cursor_ + k < base_.size()) base_[cursor_ + k] = c;
  }
  // Nothing but blanks and control characters is left. The next sentence's list
  // marker takes the blanks this walks over, so the walks add up to the text's length.
  bool isBlank() const {
    for (std::size_t i = cursor_; i < base_.size(); ++i)
      if (!vrn::isBlankOrControl(base_[i])) return false;
    return true;
  }

private:
  void markGuardedStops() {
    const std::u16string abbreviation = viewOf(azen::words::kProtectedAbbreviation);
    guarded_.assign(base_.size(), false);
    for (std::size_t p = base_.find(abbreviation); p != std::u16string::npos;
         p = base_.find(abbreviation, p + abbreviation.size()))
      guarded_[p + abbreviation.size() - 1] = true;
    for (std::size_t p = base_.find(u". "); p != std::u16string::npos; p = base_.find(u". ", p + 1))
      if (endsAbbreviationInsideSentence(p)) guarded_[p] = true;
  }

  // The stop at `p` ends an abbreviation written with stops inside it ("p.m.", "e.g.",
  // "b.e.": groups of one to three letters, each with its stop, two groups at least),
  // and the sentence goes on after it: a small letter or a digit follows its blank.
  // Before a capital or at the end of the text the stop ends the sentence too.
  bool endsAbbreviationInsideSentence(std::size_t p) const {
    if (p + 2 >= base_.size() || !continuesSentence(base_[p + 2])) return false;
    std::size_t groups = 0;
    std::size_t end = p;  // the stop that closes the group being read
    for (;;) {
      std::size_t start = end;
      while (start > 0 && isViewLetter(base_[start - 1])) --start;
      const std::size_t letters = end - start;
      if (letters == 0 || letters > kAbbreviationGroupLetters) return false;
      ++groups;
      if (start == 0 || base_[start - 1] == u' ') return groups >= 2;
      if (base_[start - 1] != u'.') return false;
      end = start - 1;
    }
  }

  std::u16string base_;
  std::vector<bool> guarded_;
  std::size_t cursor_ = 0;
  std::size_t blanks_ = 0;
};

// Where the question particles were taken out, as positions of the question mark in
// the shortened text, so that bounds can be given in the user's text.
class ParticleMap {
public:
  // Replaces every question particle that stands as a word of its own directly before
  // "?" ("gəldin mi?") by "?" alone. A particle written joined to its word is the
  // word's suffix, which the word analysis reads; letters that end a word ("adamı?")
  // are never taken for one.
  void dropParticles(std::u16string& text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    for (std::size_t q = text.find(u'?'); q != std::u16string::npos; q = text.find(u'?', q + 1)) {
      const std::size_t length = particleBefore(text, q);
      if (length == 0 || q - length < i) continue;
      out.append(text, i, q - length - i);
      marks_.push_back(static_cast<int>(out.size()));
      removedUpTo_.push_back((removedUpTo_.empty() ? 0 : removedUpTo_.back()) + static_cast<int>(length));
      out.push_back(u'?');
      i = q + 1;
    }
    out.append(text, i, std::u16string::npos);
    text = std::move(out);
  }
  // The position in the user's text of position `p` of the shortened text.
  int toSource(int p) const {
    const auto before = std::lower_bound(marks_.begin(), marks_.end(), p) - marks_.begin();
    return before == 0 ? p : p + removedUpTo_[static_cast<std::size_t>(before - 1)];
  }

private:
  // The length of the particle that stands as a word right before position `q`, or 0.
  static std::size_t particleBefore(const std::u16string& text, std::size_t q) {
    for (const std::string_view particle : azen::words::kQuestionParticles) {
      const std::u16string form = azen::WidenView(particle);
      if (q < form.size() || text.compare(q - form.size(), form.size(), form) != 0) continue;
      const std::size_t start = q - form.size();
      if (start == 0 || vrn::isBlankOrControl(text[start - 1])) return form.size();
    }
    return 0;
  }

  std::vector<int> marks_;        // each question mark's place in the shortened text
  std::vector<int> removedUpTo_;  // the characters taken out up to each mark
};

// Every blank directly before a comma removed, then every run of blanks made one.
// The source as the English shows its words: a blank after every comma that ends a
// word ("a,a,a," gives "a, a, a,", whose repetitions are the user's); the comma of a
// number ("1,5") stays.
std::u16string withBlanksAfterCommas(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    const bool numberComma = i > 0 && i + 1 < text.size() && text[i - 1] >= u'0' && text[i - 1] <= u'9' &&
                             text[i + 1] >= u'0' && text[i + 1] <= u'9';
    if (text[i] == u',' && i + 1 < text.size() && text[i + 1] != u' ' && !numberComma) out += u' ';
  }
  return out;
}

std::u16string tidyBlanks(const std::u16string& body) {
  std::u16string out;
  out.reserve(body.size());
  for (const char16_t c : body) {
    if (c == u',')
      while (!out.empty() && out.back() == u' ') out.pop_back();
    out.push_back(c);
  }
  std::u16string collapsed;
  collapsed.reserve(out.size());
  for (const char16_t c : out)
    if (!(c == u' ' && !collapsed.empty() && collapsed.back() == u' ')) collapsed.push_back(c);
  return collapsed;
}

bool isAsciiLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The capital of an English letter or of an Azerbaijani letter (an unknown word's
// Unicode form); any other character as it is.
char16_t upperOf(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 32);
  const int b = vrn::azByteOfLetter(c);
  if (b >= vrn::kAzFirstSmall) return vrn::azLetterOfByte(static_cast<unsigned char>(b - 32));
  return c;
}

void upperAt(std::u16string& s, std::size_t i) {
  if (i < s.size()) s[i] = upperOf(s[i]);
}

// The capital of a finished English sentence: its first letter, or the letter after
// an opening quote or bracket (one or two characters in).
void capitaliseOpening(std::u16string& english) {
  const auto opens = [](char16_t c) { return c == u'"' || c == u'('; };
  if (!english.empty() && isAsciiLetter(english[0]))
    upperAt(english, 0);
  else if (english.size() > 1 && opens(english[0]))
    upperAt(english, 1);
  else if (english.size() > 2 && opens(english[1]))
    upperAt(english, 2);
}

// A "be" the clause left open ("is/are", "was/were", as an "if" clause of "olsa" does:
// "Əgər o evdə olsa" if he is at home) settled by the word before it: "I", "he",
// "she", "it" and a noun without the plural's -s take the singular.
void settleBe(std::u16string& translation) {
  // Singular words in -s ("The bus is late.", "The news is good.").
  static constexpr std::u16string_view kSingularInS[] = {
      u"bus",    u"gas",     u"news",   u"virus",  u"bonus", u"campus", u"atlas",  u"lens",
      u"circus", u"status",  u"census", u"canvas", u"this",  u"his",    u"its",    u"physics",
      u"mathematics", u"economics", u"politics", u"series", u"means", u"species", u"chess", u"trolleybus"};
  static const std::pair<std::u16string_view, std::u16string_view> kOpen[] = {{u" is/are", u" is"},
                                                                              {u" was/were", u" was"}};
  for (const auto& [open, singular] : kOpen) {
    for (std::size_t at = translation.find(open); at != std::u16string::npos; at = translation.find(open, at + 1)) {
      const std::size_t end = at + open.size();
      if (end < translation.size() && translation[end] != u' ' && translation[end] != u',') continue;
      const std::size_t wordEnd = at;
      const std::size_t blank = translation.rfind(u' ', wordEnd == 0 ? 0 : wordEnd - 1);
      const std::size_t wordStart = blank == std::u16string::npos ? 0 : blank + 1;
      if (wordStart >= wordEnd) continue;
      std::u16string word = translation.substr(wordStart, wordEnd - wordStart);
      for (char16_t& ch : word)
        if (ch >= u'A' && ch <= u'Z') ch = static_cast<char16_t>(ch + 32);
      std::u16string_view be = singular;
      if (word == u"i") be = open == u" is/are" ? u" am" : u" was";
      else if (word == u"we" || word == u"you" || word == u"they" ||
               (word.size() > 2 && word.ends_with(u"s") && !word.ends_with(u"ss") &&
                std::ranges::find(kSingularInS, word) == std::end(kSingularInS)))
        be = open == u" is/are" ? u" are" : u" were";
      translation.replace(at, open.size(), be);
    }
  }
}

// A statement that opens with "as if" says what it seems like: "It is as if he is ill."
// "Maybe" opening the sentence takes no comma after it ("Maybe he will not come.").
void openingAsIfAndMaybe(std::u16string& english) {
  constexpr std::u16string_view kAsIf = u"As if ";
  constexpr std::u16string_view kMaybeComma = u"Maybe, ";
  if (english.starts_with(kAsIf) && !azen::IsQuestionEnd(State.SentenceEnd))
    english.replace(0, kAsIf.size(), u"It is as if ");
  if (english.starts_with(kMaybeComma)) english.erase(kMaybeComma.size() - 2, 1);
}

// Finishing the English of a sentence: capitals, repetitions, post-editing. The
// source's own repetitions stay, and so does every number of the `source` sentence.
// "As soon as you get home, call." An order goes before its clause of "as soon as", as
// English says it: "Call as soon as you get home." Only a sentence of the two clauses.
void orderBeforeAsSoonAs(std::u16string& english) {
  static constexpr std::u16string_view kOpening = u"As soon as ";
  if (!State.AsSoonAsOrder || !english.starts_with(kOpening)) return;
  const std::size_t comma = english.find(u", ");
  if (comma == std::u16string::npos || english.find(u',', comma + 1) != std::u16string::npos) return;
  std::u16string order = english.substr(comma + 2);
  std::u16string stop;
  while (!order.empty() && (order.back() == u'.' || order.back() == u'!')) {
    stop.insert(stop.begin(), order.back());
    order.pop_back();
  }
  if (order.empty() || order.find_first_of(u"?;:\"") != std::u16string::npos) return;
  upperAt(order, 0);
  english = order + u" as soon as " + english.substr(kOpening.size(), comma - kOpening.size()) + stop;
}

// "If you read, you will learn." of "Nə qədər çox oxusan, bir o qədər çox öyrənərsən."
// is "The more you read, the more you learn.": each clause after "the more", the main
// clause's "will" gone (its verb in the present of its subject).
void theMoreTheMore(std::u16string& english) {
  static constexpr std::u16string_view kIf = u"If ";
  if (!State.TheMoreTheMore || !english.starts_with(kIf)) return;
  const std::size_t comma = english.find(u", ");
  if (comma == std::u16string::npos || english.find(u',', comma + 1) != std::u16string::npos) return;
  const std::u16string condition = english.substr(kIf.size(), comma - kIf.size());
  std::u16string main = english.substr(comma + 2);
  // The main clause that wrote no subject shares the condition's.
  static constexpr std::u16string_view kPronouns[] = {u"I", u"you", u"he", u"she", u"it", u"we", u"they"};
  const auto opensWithPronoun = [](const std::u16string& clause) {
    const std::u16string first = clause.substr(0, clause.find(u' '));
    return std::find(std::begin(kPronouns), std::end(kPronouns), first) != std::end(kPronouns);
  };
  if (!opensWithPronoun(main) && opensWithPronoun(condition)) main = condition.substr(0, condition.find(u' ')) + u" " + main;
  const std::size_t will = main.find(u" will ");
  if (will != std::u16string::npos) {
    const std::u16string subject = main.substr(0, will);
    std::u16string after = main.substr(will + 6);
    const bool third = subject == u"he" || subject == u"she" || subject == u"it";
    if (third) {
      const std::size_t end = after.find_first_of(u" .!");
      after = azen::EnThirdPerson(after.substr(0, end)) + (end == std::u16string::npos ? u"" : after.substr(end));
    }
    main = subject + u" " + after;
  }
  english = u"The more " + condition + u", the more " + main;
}

void personIsFree(std::u16string& english);

std::u16string finishEnglish(std::u16string english, const std::u16string& source) {
  const int sourceRepeats = azen::CountRepetitions(source);
  english = vrn::Trim(english);
  if (State.PhraseMode == u"t" || english.starts_with(u"(the) \""))
    english = vrn::ReplaceAll(english, u"(the)", u" ");
  if (!english.empty()) upperAt(english, 0);
  openingAsIfAndMaybe(english);
  azen::RemoveRepetitions(english, sourceRepeats, &source);
  english.insert(english.begin(), u' ');
  azen::PostEditEnglish(english);
  azen::RemoveRepetitions(english, sourceRepeats, &source);
  english = vrn::Trim(english);
  capitaliseOpening(english);
  english = vrn::ReplaceAll(english, u"(The) \r\n", u"");
  english = vrn::ReplaceAll(english, u"\r\n", u"");
  if (english == u"it is/are (the)" || english == u"It is/are (the)") english.clear();
  settleBe(english);
  orderBeforeAsSoonAs(english);
  theMoreTheMore(english);
  personIsFree(english);
  // An order after "please" keeps its "do not be" ("Xahiş edirəm, gecikmə." Please, do
  // not be late), which the repairs of agreement read as a statement's "are not".
  for (const std::u16string_view please : {u"Please are not ", u"Please, are not ", u"please are not ",
                                            u"please, are not "}) {
    const std::size_t at = english.find(please);
    if (at != std::u16string::npos && (at == 0 || english[at - 1] == u' '))
      english.replace(at + please.size() - 8, 8, u"do not be ");
  }
  // The one told is the object of "tell" ("Orxana de ki, gəlsin." Tell Orkhan to come).
  for (const std::u16string_view tell : {u"tell to ", u"Tell to ", u"tells to ", u"told to "}) {
    for (std::size_t at = english.find(tell); at != std::u16string::npos; at = english.find(tell, at + 1))
      if (at == 0 || english[at - 1] == u' ') english.erase(at + tell.size() - 3, 3);
  }
  return english;
}

// The first word of a text, small.
std::u16string firstWordOf(const std::u16string& text) {
  const std::size_t from = text.find_first_not_of(u' ');
  if (from == std::u16string::npos) return {};
  std::size_t to = from;
  while (to < text.size() && text[to] != u' ' && text[to] != u',') ++to;
  std::u16string w = text.substr(from, to - from);
  for (char16_t& c : w)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return w;
}

// A clause after "and" with no subject of its own shares the subject of the clause
// before: the pronoun its verb gave it goes ("Anam bazara gedib meyvə aldı." My mother
// went to the market and bought fruit; "Mən evə gəlib yatdım." I came home and slept).
// The pronoun stays where the clause writes one, and where the person differs ("Mən
// gəldim və getdin." I came and you left).
void dropSharedSubject(const std::u16string& previousEnglish, const std::u16string& clause,
                       std::u16string& translation) {
  static const std::u16string_view kPronouns[] = {u"i", u"we", u"you", u"he", u"she", u"they"};
  // Two orders of "let's" share it ("Parka gedib gəzək." Let's go to the park and walk).
  static constexpr std::u16string_view kLetUs = u"let's ";
  const std::size_t from = translation.find_first_not_of(u' ');
  if (from != std::u16string::npos && translation.compare(from, kLetUs.size(), kLetUs) == 0 &&
      vrn::Trim(previousEnglish).starts_with(kLetUs)) {
    translation.erase(from, kLetUs.size());
    return;
  }
  const std::u16string pronoun = firstWordOf(translation);
  if (std::find(std::begin(kPronouns), std::end(kPronouns), pronoun) == std::end(kPronouns)) return;
  const std::string written = azen::AzEnLowerCase(azen::NarrowView(firstWordOf(clause)));
  if (azen::words::kPersonalPronouns.view().find(" " + written + " ") != std::string_view::npos) return;
  const std::u16string before = firstWordOf(previousEnglish);
  const bool beforePronoun =
      std::find(std::begin(kPronouns), std::end(kPronouns), before) != std::end(kPronouns) || before == u"it";
  const bool same = before == pronoun || (pronoun == u"he" && !beforePronoun && !before.empty());
  if (!same) return;
  const std::size_t at = translation.find_first_not_of(u' ');
  std::size_t end = at + pronoun.size();
  while (end < translation.size() && translation[end] == u' ') ++end;
  translation.erase(at, end - at);
}

// A clause with no subject written after a clause of time or reason whose subject is a
// woman ("Anam gələn kimi yemək hazırladı." As soon as my mother came, she prepared
// food): the "he" its verb gave it is "she", and the "his" of its owned words "her".
// So after a contrast or "and" ("Leyla gəldi, amma çantasını unutdu." but she forgot
// her bag), and a possessed subject that opens the clause is hers ("Səbinə gəldi, amma
// qardaşı gəlmədi." but her brother did not come). The woman is the first word of the
// clause before, a noun of the word list's `female` or its owned form; a clause with a
// personal pronoun of its own keeps its English.
void femaleSharedSubject(const std::u16string& previousClause, const std::u16string& clause,
                         std::u16string& translation) {
  std::size_t at = translation.find_first_not_of(u' ');
  if (at == std::u16string::npos) return;
  bool joined = false;
  for (const std::u16string_view joining : {u"but ", u"and ", u"so ", u"then "})
    if (translation.compare(at, joining.size(), joining) == 0) {
      at += joining.size();
      // After the consequence that opens the clause the "he" is the clause's own
      // subject ("so he stays at home").
      joined = joining != u"so ";
      break;
    }
  // After another joining word the "he" goes with the shared subject (`ownedByTheWomanBefore`).
  const bool he = !joined && translation.compare(at, 3, u"he ") == 0;
  const bool his = translation.compare(at, 4, u"his ") == 0;
  if (!he && !his) return;
  const std::string written = azen::AzEnLowerCase(azen::NarrowView(clause));
  for (std::size_t from = 0; from < written.size();) {
    const std::size_t end = std::min(written.find(' ', from), written.size());
    std::string w = written.substr(from, end - from);
    while (!w.empty() && (w.back() == ',' || w.back() == '.' || w.back() == '?' || w.back() == '!')) w.pop_back();
    if (!w.empty() && azen::words::kPersonalPronouns.view().find(" " + w + " ") != std::string_view::npos) return;
    from = end + 1;
  }
  // A reason rewritten as its "çünki" clause ("Leyla yorğun olduğu üçün" because Leyla
  // was tired) has the woman after the conjunction.
  std::u16string previous = previousClause;
  const std::u16string opening = firstWordOf(previous);
  if (azen::AzEnLowerCase(azen::NarrowView(opening)) == azen::words::kClauseLeadWord1.view())
    previous = previous.substr(previous.find(opening) + opening.size());
  const std::string before = azen::NarrowView(firstWordOf(previous));
  if (before.empty()) return;
  azen::TSoz w;
  azen::AnalyseWord(before, w);
  if (!w.codes.starts_with(azen::codes::kNounClass)) return;
  const std::size_t digit = azen::codes::kPersonFlag2Digit - 1;
  if (w.flags2.size() <= digit || w.flags2[digit] != azen::codes::kFemaleNounMark) return;
  if (his) {
    translation.replace(at, 3, u"her");
    return;
  }
  translation.replace(at, 2, u"she");
  for (std::size_t k = translation.find(u" his ", at); k != std::u16string::npos; k = translation.find(u" his ", k + 4))
    translation.replace(k + 1, 3, u"her");
}

// The clause after a contrast whose shared subject went ("Leyla gəldi, amma çantasını
// unutdu." Leyla came, but forgot her bag): a woman opening the clause before owns its
// possessives.
void ownedByTheWomanBefore(const std::u16string& previousClause, std::u16string& translation) {
  const std::string before = azen::NarrowView(firstWordOf(previousClause));
  if (before.empty() || translation.find(u" his ") == std::u16string::npos) return;
  azen::TSoz w;
  azen::AnalyseWord(before, w);
  const std::size_t digit = azen::codes::kPersonFlag2Digit - 1;
  if (!w.codes.starts_with(azen::codes::kNounClass) || w.flags2.size() <= digit ||
      w.flags2[digit] != azen::codes::kFemaleNounMark)
    return;
  for (std::size_t k = translation.find(u" his "); k != std::u16string::npos; k = translation.find(u" his ", k + 4))
    translation.replace(k + 1, 3, u"her");
}

std::u16string lowerAscii(std::u16string_view w);
bool inWordList(std::u16string_view list, std::u16string_view word);
std::u16string tagPronoun(const std::vector<std::u16string>& subject);

// "Xəstə olduğu üçün Nigar işə getmədi." (Because she was ill, Nigar did not go to
// work): a reason clause without a subject of its own before the main clause is about
// the main clause's subject, a person or a name that opens it; its "it" (or the "he" of
// its verb alone) is that subject's pronoun: "she" for a woman's name or word, "they"
// for a plural, "he" else ("Xəstə olduğu üçün anam işə getmədi." Because she was ill, my
// mother ...). A reason of the weather keeps "it" ("Soyuq olduğu üçün Orxan evdə qaldı."
// Because it was cold, ...), and so does a subject that is no person.
void reasonOfLaterSubject(std::u16string& english, const std::u16string& reason, const std::u16string& clause,
                          const std::u16string& translation) {
  static constexpr std::u16string_view kLeads[] = {u"because it ", u"since it ", u"as it ", u"because he ",
                                                   u"since he ", u"as he "};
  const std::size_t at = english.find_first_not_of(u' ');
  if (at == std::u16string::npos) return;
  std::size_t it = std::u16string::npos;
  constexpr std::size_t size = 2;  // "it" or "he"
  for (const std::u16string_view lead : kLeads) {
    std::u16string opening = english.substr(at, lead.size());
    if (!opening.empty() && opening[0] >= u'A' && opening[0] <= u'Z') opening[0] = static_cast<char16_t>(opening[0] + 32);
    if (opening != lead || it != std::u16string::npos) continue;
    it = at + lead.size() - 3;
  }
  if (it == std::u16string::npos) return;
  // The weather's own "it", and a reason with a pronoun of its own.
  const std::string reasonText = azen::AzEnLowerCase(azen::NarrowView(reason));
  for (std::size_t from = 0; from < reasonText.size();) {
    const std::size_t end = std::min(reasonText.find(' ', from), reasonText.size());
    std::string w = reasonText.substr(from, end - from);
    while (!w.empty() && (w.back() == ',' || w.back() == '.')) w.pop_back();
    // The "o" of the third person (which the reason's rewrite puts in) is the subject's.
    if (!w.empty() && (azen::lists::WeatherAdjectives.has(w) ||
                       (w != azen::words::kThirdPersonPronoun.view() &&
                        azen::words::kPersonalPronouns.view().find(" " + w + " ") != std::string_view::npos)))
      return;
    from = end + 1;
  }
  const std::string subject = azen::NarrowView(firstWordOf(clause));
  if (subject.empty() || subject.back() == ',') return;
  azen::TSoz w;
  azen::AnalyseWord(subject, w);
  if (!w.codes.starts_with(azen::codes::kNounClass)) return;
  const std::size_t digit = azen::codes::kPersonFlag2Digit - 1;
  const char mark = w.flags2.size() > digit ? w.flags2[digit] : '0';
  std::u16string pronoun;
  if (w.codes == azen::codes::kNounClass && mark == azen::codes::kFemaleNounMark) {
    pronoun = u"she";
  } else {
    // The English subject: its determiner and noun.
    std::vector<std::u16string> words;
    std::u16string t = vrn::Trim(translation);
    for (std::size_t from = 0; from < t.size() && words.size() < 2;) {
      const std::size_t end = std::min(t.find(u' ', from), t.size());
      words.push_back(t.substr(from, end - from));
      from = end + 1;
    }
    static constexpr std::u16string_view kDeterminers = u" the my your his her our their ";
    if (words.size() == 2 && !inWordList(kDeterminers, lowerAscii(words[0]))) words.pop_back();
    pronoun = tagPronoun(words);
    if (pronoun == u"he" && mark != azen::codes::kPersonNounMark && w.codes == azen::codes::kNounClass &&
        !(words.size() == 1 && !words[0].empty() && words[0][0] >= u'A' && words[0][0] <= u'Z'))
      return;
  }
  if (pronoun != u"she" && pronoun != u"he" && pronoun != u"they") return;
  english.replace(it, size, pronoun);
  // "they was" is "they were".
  if (pronoun == u"they" && english.compare(it + pronoun.size(), 5, u" was ") == 0)
    english.replace(it + pronoun.size() + 1, 3, u"were");
}

// A clause that "sonra" (then) opens after another clause of the sentence shares its
// subject the same way: "Onlar güldülər, oynadılar, sonra yatdılar." They laughed,
// played, then slept; "Evə gəldik və sonra yatdıq." We came home and then slept. So does
// one that a contrast opens in the third person ("Anam gəldi, amma tez getdi." My
// mother came, but left early), and keeps its pronoun where the person differs ("Mən
// onu çağırdım, amma gəlmədi." I called him, but he did not come).
void dropSharedSubjectAfterOpening(const std::u16string& previousEnglish, const std::u16string& clause,
                                   std::u16string& translation) {
  const std::u16string first = firstWordOf(translation);
  const std::string opening = azen::AzEnLowerCase(azen::NarrowView(firstWordOf(clause)));
  const bool then = first == u"then" && opening == azen::words::kThenWord.view();
  const bool but = first == u"but" && azen::words::kButWords.view().find(" " + opening + " ") != std::string_view::npos;
  if (!then && !but) return;
  const std::size_t at = translation.find_first_not_of(u' ') + first.size();
  // After "but" the first and second persons keep their pronoun ("I came, but I was tired").
  if (but) {
    const std::u16string pronoun = firstWordOf(translation.substr(at));
    if (pronoun != u"he" && pronoun != u"she" && pronoun != u"they") return;
  }
  const std::size_t clauseAt = clause.find_first_not_of(u' ');
  const std::size_t clauseRest = clause.find(u' ', clauseAt);
  if (at >= translation.size() || translation[at] != u' ' || clauseRest == std::u16string::npos) return;
  std::u16string rest = translation.substr(at);
  dropSharedSubject(previousEnglish, clause.substr(clauseRest), rest);
  translation = translation.substr(0, at) + (rest.starts_with(u' ') ? u"" : u" ") + rest;
}

// "İstəyirəm ki, onlar gəlsinlər." (I want them to come): after a verb of wanting the
// "ki" clause's order ("let them come", "we let's come", "let him not go") is the
// object and the infinitive of the wish. True when `translation` became that; the
// "that" before it then goes.
bool wishAfterWant(const std::u16string& previousEnglish, std::u16string& translation) {
  std::u16string before = vrn::Trim(previousEnglish);
  if (!(before.ends_with(u" want") || before.ends_with(u" wants") || before.ends_with(u" wanted") ||
        before == u"want"))
    return false;
  std::u16string t = vrn::Trim(translation);
  std::u16string rest;
  if (t.starts_with(u"let ")) {
    rest = t.substr(4);
  } else if (t.starts_with(u"we let's ")) {
    rest = u"us " + t.substr(9);
  } else if (t.starts_with(u"let's ")) {
    // The order whose "biz" went with the "let's" ("biz tez gələk").
    rest = u"us " + t.substr(6);
  } else {
    return false;
  }
  // The object is the words up to the verb: a pronoun, or a noun with its determiner.
  const std::size_t blank = rest.find(u' ');
  if (blank == std::u16string::npos) return false;
  std::size_t verbAt = blank + 1;
  static const std::u16string_view kDeterminers[] = {u"the", u"my", u"your", u"his", u"her", u"our", u"their"};
  const std::u16string first = rest.substr(0, blank);
  if (std::find(std::begin(kDeterminers), std::end(kDeterminers), first) != std::end(kDeterminers)) {
    const std::size_t next = rest.find(u' ', verbAt);
    if (next == std::u16string::npos) return false;
    verbAt = next + 1;
  }
  const std::u16string object = rest.substr(0, verbAt - 1);
  std::u16string verb = rest.substr(verbAt);
  if (verb.empty()) return false;
  if (verb.starts_with(u"not ")) verb = u"not to " + verb.substr(4);
  else verb = u"to " + verb;
  translation = object + u" " + verb;
  return true;
}

// "Biz qərar verdik ki, getməyək." (We decided not to go): after deciding, agreeing or
// promising, the speaker's own order in the "ki" clause is the infinitive ("let's not
// go" not to go, "let me go" to go). True when `translation` became that; the "that"
// before it then goes.
bool infinitiveAfterDeciding(const std::u16string& previousEnglish, std::u16string& translation) {
  const std::u16string before = vrn::Trim(previousEnglish);
  if (!(before.ends_with(u" decided") || before.ends_with(u" agreed") || before.ends_with(u" promised") ||
        before.ends_with(u" decide") || before.ends_with(u" agree") || before.ends_with(u" promise")))
    return false;
  std::u16string t = vrn::Trim(translation);
  for (const std::u16string_view lead : {u"we let's ", u"let's ", u"let me ", u"let us "}) {
    if (!t.starts_with(lead)) continue;
    std::u16string verb = t.substr(lead.size());
    if (verb.empty()) return false;
    translation = verb.starts_with(u"not ") ? u"not to " + verb.substr(4) : u"to " + verb;
    return true;
  }
  return false;
}

// "Onlar dedilər ki, gəlməyəcəklər." came through one clause as "they said that , will
// not come": a reported clause of the verb alone after the past of saying has the
// teller's person, whose pronoun goes in ("They said that they would not come").
void tellersSubjectInside(std::u16string& english) {
  static constexpr std::u16string_view kThat = u" that ";
  const std::size_t at = english.find(kThat);
  if (at == std::u16string::npos) return;
  std::size_t from = at + kThat.size();
  while (from < english.size() && (english[from] == u',' || english[from] == u' ')) ++from;
  const std::size_t end = std::min(english.find(u' ', from), english.size());
  static constexpr std::u16string_view kAuxiliaries =
      u" will would can could did do does is are was were has have had ";
  if (!inWordList(kAuxiliaries, english.substr(from, end - from))) return;
  std::vector<std::u16string> teller;
  const std::u16string before = vrn::Trim(english.substr(0, at));
  for (std::size_t w = 0; w < before.size();) {
    const std::size_t blank = std::min(before.find(u' ', w), before.size());
    teller.push_back(before.substr(w, blank - w));
    w = blank + 1;
  }
  if (teller.size() < 2) return;
  static constexpr std::u16string_view kSaying = u" said told wrote asked ";
  if (!inWordList(kSaying, teller.back())) return;
  teller.pop_back();
  const std::u16string pronoun = tagPronoun(teller);
  if (pronoun == u"it" || pronoun == u"there") return;
  english = english.substr(0, at) + u" that " + pronoun + u" " + english.substr(from);
}

// "Anam dedi ki, evə tez gəl." (My mother told me to come home early): an order reported
// after the past of saying is the infinitive after "told", the one ordered its object:
// the hearer's order "me" (its plural "us"), the third person's order ("gəlsin" let him
// come) its own pronoun, a dative of the teller's clause stays the object ("Bacıma dedim
// ki, qapını bağlasın." I told my sister to close the door). `clause` is the reported
// clause's Azerbaijani; on success `told` is what the teller's "said" becomes ("told
// me", or "told" where the object is already there) and `translation` the infinitive.
bool orderAfterSaying(const std::u16string& previousEnglish, const std::u16string& clause, std::u16string& translation,
                      std::u16string& told) {
  const std::u16string before = u" " + vrn::Trim(previousEnglish) + u" ";
  const bool said = before.ends_with(u" said ");
  const bool toldSomeone = before.find(u" told ") != std::u16string::npos ||
                           before.find(u" said to ") != std::u16string::npos || before.starts_with(u" tell ") ||
                           before.starts_with(u" Tell ");
  if (!said && !toldSomeone) return false;
  const std::u16string t = vrn::Trim(translation);
  std::u16string object;
  std::u16string rest;
  for (const std::u16string_view who : {u"him", u"her", u"them"}) {
    const std::u16string lead = u"let " + std::u16string(who) + u" ";
    if (!t.starts_with(lead)) continue;
    object = who;
    rest = t.substr(lead.size());
  }
  if (object.empty()) {
    std::string az = vrn::Trim(azen::NarrowView(clause));
    while (!az.empty() && (az.back() == '.' || az.back() == '!' || az.back() == ' ')) az.pop_back();
    const std::size_t blank = az.rfind(' ');
    const std::string last = azen::AzEnLowerCase(blank == std::string::npos ? az : az.substr(blank + 1));
    azen::TSoz verb;
    azen::AnalyseWord(last, verb);
    namespace c = azen::codes;
    // The hearer's order: "gəl", "gəlin" (its plural), "gəlmə" (which reads as the
    // verbal noun too: its English is the negated order).
    const bool plural = verb.codes == c::kVerbWith008 || verb.codes == c::kVerb037008;
    const bool order = verb.codes == c::kVerbClass || plural ||
                       (verb.codes == c::kVerbNoun036 && t.starts_with(u"do not "));
    if (!order || t.starts_with(u"let")) return false;
    // The speaker's own order went to the hearer ("Mən dedim ki, gəlmə." I told you not
    // to come).
    const bool speaker = before.starts_with(u" I ") || before.starts_with(u" We ") || before.starts_with(u" we ");
    object = speaker ? u"you" : plural ? u"us" : u"me";
    rest = t;
  }
  if (rest.empty()) return false;
  if (rest.starts_with(u"do not ")) rest = u"not to " + rest.substr(7);
  else if (rest.starts_with(u"not ")) rest = u"not to " + rest.substr(4);
  else rest = u"to " + rest;
  told = said ? u"told " + object : u"";
  translation = rest;
  return true;
}

// The teller's English before the reported order: its last "said" is "told" with the
// one ordered (`told`), and "told to my friend" or "said to my mother" is "told my friend".
void tellerOfOrder(std::u16string& english, const std::u16string& told) {
  if (!told.empty() && english.ends_with(u" said")) english.replace(english.size() - 4, 4, told);
  const std::size_t saidTo = english.rfind(u" said to ");
  if (saidTo != std::u16string::npos) english.replace(saidTo, 9, u" told ");
  const std::size_t to = english.rfind(u" told to ");
  if (to != std::u16string::npos) english.erase(to + 5, 3);
}

// The same inside one clause's English: "tell that Orkhan, let him come" (Orxana de ki,
// gəlsin.) is "tell Orkhan to come"; "said that, let him come" "told him to come".
void orderAfterSayingInside(std::u16string& english) {
  static constexpr std::u16string_view kThat = u" that ";
  const std::size_t at = english.find(kThat);
  if (at == std::u16string::npos) return;
  std::u16string before = english.substr(0, at);
  std::u16string after = english.substr(at + kThat.size());
  // The one told stands between "that" and its comma ("that Orkhan, let him come").
  std::u16string object;
  const std::size_t comma = after.find(u", ");
  if (comma != std::u16string::npos && after.substr(0, comma).find(u' ') == std::u16string::npos) {
    object = after.substr(0, comma);
    after = after.substr(comma + 2);
  }
  while (!after.empty() && (after[0] == u',' || after[0] == u' ')) after.erase(0, 1);
  const std::u16string lowered = u" " + vrn::Trim(before);
  const bool tell = lowered.ends_with(u" tell") || lowered.ends_with(u" Tell");
  if (!tell || object.empty()) return;
  std::u16string told;
  if (!orderAfterSaying(before, u"", after, told)) return;
  if (!after.starts_with(u"to ") && !after.starts_with(u"not to ")) return;
  english = before + u" " + object + u" " + after;
}

// A rule of the clause after "ki" applied inside one clause's English: at the first
// " that " where `rule` takes the English before it and the clause after it (its
// commas and blanks gone), "that" becomes `joiner` ("I promised that let me come" I
// promised to come; "come quickly that let's reach on time" so that we reach).
void ruleAtThat(std::u16string& english, bool (*rule)(const std::u16string&, std::u16string&),
                std::u16string_view joiner) {
  static constexpr std::u16string_view kThat = u" that ";
  for (std::size_t at = english.find(kThat); at != std::u16string::npos; at = english.find(kThat, at + 1)) {
    const std::u16string before = english.substr(0, at);
    std::size_t from = at + kThat.size();
    while (from < english.size() && (english[from] == u',' || english[from] == u' ')) ++from;
    std::u16string after = english.substr(from);
    if (!rule(before, after)) continue;
    english = before + std::u16string(joiner) + after;
    return;
  }
}

// "artıq" before a negation is no longer, not already: "My father already does not
// smoke" (Atam artıq siqaret çəkmir.) is "My father does not smoke anymore", "already
// there is no milk" (artıq süd yoxdur) "there is no milk anymore", "We are not
// already young" (Biz artıq gənc deyilik.) "We are not young anymore". The clause's
// English goes on to its end; a comma or a closing mark stays after "anymore".
void anymoreAfterNegation(std::u16string& english) {
  static constexpr std::u16string_view kNegations[] = {
      u"do not ", u"does not ", u"did not ", u"am not ", u"is not ", u"are not ", u"was not ",
      u"were not ", u"will not ", u"cannot ", u"can not ", u"could not ", u"have not ", u"has not ", u"not ",
      u"there is no ", u"there are no ", u"there was no ", u"there were no "};
  static constexpr std::u16string_view kAlready = u"already ";
  const std::size_t at = english.find(kAlready);
  if (at == std::u16string::npos || (at > 0 && english[at - 1] != u' ')) return;
  const std::u16string_view after = std::u16string_view(english).substr(at + kAlready.size());
  std::size_t negation = std::u16string::npos;
  for (const std::u16string_view n : kNegations)
    if (after.starts_with(n)) negation = at;
  // "We are not already young": the negation just before it.
  if (negation == std::u16string::npos) {
    const std::u16string_view before = std::u16string_view(english).substr(0, at);
    if (!before.ends_with(u" not ")) return;
  }
  english.erase(at, kAlready.size());
  std::size_t end = english.size();
  while (end > 0 && (english[end - 1] == u' ' || english[end - 1] == u',' || english[end - 1] == u'.' ||
                     english[end - 1] == u'?' || english[end - 1] == u'!'))
    --end;
  english.insert(end, u" anymore");
}

// "It is very cold in the winter in Shamakhi": the season of the weather as a rule opens
// the English, without its article ("In winter it is very cold in Shamakhi", "In spring
// the weather is beautiful in Ganja").
void seasonFirst(std::u16string& english) {
  const bool it = english.starts_with(u"It ");
  if (!it && !english.starts_with(u"The weather ")) return;
  for (const std::u16string_view season : {u"winter", u"summer", u"spring", u"autumn"}) {
    for (const std::u16string_view article : {u" in the ", u" in "}) {
      const std::u16string phrase = std::u16string(article) + std::u16string(season);
      const std::size_t at = english.find(phrase);
      if (at == std::u16string::npos) continue;
      const std::size_t end = at + phrase.size();
      if (end < english.size() && english[end] >= u'a' && english[end] <= u'z') continue;
      english.erase(at, phrase.size());
      english = u"In " + std::u16string(season) + (it ? u" it" + english.substr(2) : u" the" + english.substr(3));
      return;
    }
  }
}

// The -(y)ıb perfect of a deed asked about in an indirect question is told as the past
// ("Bilmirəm, o, bu məktubu kimə göndərib." I do not know who he sent this letter to):
// "has/have" and a participle become the simple past. A participle of its own form
// ("written") takes its past from the list; one like the past ("sent", "called") stays.
void perfectAsPast(std::u16string& asked) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kParticiples[] = {
      {u"gone", u"went"},       {u"written", u"wrote"},   {u"seen", u"saw"},       {u"done", u"did"},
      {u"taken", u"took"},      {u"given", u"gave"},      {u"eaten", u"ate"},      {u"spoken", u"spoke"},
      {u"broken", u"broke"},    {u"forgotten", u"forgot"}, {u"known", u"knew"},    {u"come", u"came"},
      {u"become", u"became"},   {u"begun", u"began"},     {u"drunk", u"drank"},    {u"driven", u"drove"},
      {u"flown", u"flew"},      {u"chosen", u"chose"},    {u"risen", u"rose"},     {u"fallen", u"fell"},
      {u"stolen", u"stole"},    {u"woken", u"woke"},      {u"sung", u"sang"},      {u"swum", u"swam"},
      {u"run", u"ran"},         {u"grown", u"grew"},      {u"thrown", u"threw"},   {u"worn", u"wore"},
      {u"hidden", u"hid"},      {u"ridden", u"rode"},     {u"shown", u"showed"},   {u"drawn", u"drew"},
      {u"got", u"got"},         {u"sent", u"sent"},       {u"bought", u"bought"},  {u"brought", u"brought"},
      {u"made", u"made"},       {u"found", u"found"},     {u"told", u"told"},      {u"said", u"said"},
      {u"left", u"left"},       {u"lost", u"lost"},       {u"met", u"met"},        {u"paid", u"paid"},
      {u"put", u"put"},         {u"read", u"read"},       {u"sold", u"sold"},      {u"heard", u"heard"},
      {u"kept", u"kept"},       {u"built", u"built"},     {u"taught", u"taught"},  {u"thought", u"thought"},
      {u"spent", u"spent"},     {u"slept", u"slept"},     {u"felt", u"felt"},      {u"understood", u"understood"}};
  for (const std::u16string_view have : {u" has ", u" have "}) {
    const std::size_t at = asked.find(have);
    if (at == std::u16string::npos) continue;
    const std::size_t from = at + have.size();
    const std::size_t end = std::min(asked.find(u' ', from), asked.size());
    const std::u16string participle = asked.substr(from, end - from);
    std::u16string pastForm;
    for (const auto& [form, past] : kParticiples)
      if (participle == form) pastForm = past;
    if (pastForm.empty() && participle.size() > 3 && participle.ends_with(u"ed")) pastForm = participle;
    if (pastForm.empty()) return;
    asked.replace(at + 1, end - at - 1, pastForm);
    return;
  }
}

// "Tez gəl ki, vaxtında çataq." (Come quickly so that we arrive on time): after any
// other verb than one of wanting, deciding, saying or asking, the order in the "ki"
// clause is the purpose of the deed ("let's reach" so that we reach, "let everyone
// hear" so that everyone hears, "let him not fall" so that he does not fall). True when
// `translation` became the clause of purpose; the "that" before it becomes "so that".
bool purposeOfADeed(const std::u16string& previousEnglish, std::u16string& translation) {
  const std::u16string before = u" " + vrn::Trim(previousEnglish) + u" ";
  static constexpr std::u16string_view kReporting[] = {
      u" say ", u" says ", u" said ", u" tell ", u" tells ", u" told ", u" ask ", u" asks ", u" asked ",
      u" write ", u" wrote ", u" order ", u" ordered ", u" request ", u" requested ", u" demand ", u" demanded ",
      u" hope ", u" hoped ", u" wish ", u" wished ", u" know ", u" knew ", u" think ", u" thought "};
  for (const std::u16string_view word : kReporting)
    if (before.find(word) != std::u16string::npos) return false;
  const std::u16string t = vrn::Trim(translation);
  std::u16string subject;
  std::u16string rest;
  bool third = false;
  for (const auto& [lead, who] : {std::pair<std::u16string_view, std::u16string_view>{u"we let's ", u"we"},
                                  {u"let's ", u"we"}, {u"let us ", u"we"}, {u"let me ", u"I"}}) {
    if (!t.starts_with(lead)) continue;
    subject = who;
    rest = t.substr(lead.size());
    break;
  }
  if (subject.empty()) {
    if (!t.starts_with(u"let ")) return false;
    rest = t.substr(4);
    const std::size_t blank = rest.find(u' ');
    if (blank == std::u16string::npos) return false;
    std::size_t verbAt = blank + 1;
    std::u16string first = rest.substr(0, blank);
    static constexpr std::u16string_view kDeterminers[] = {u"the", u"my", u"your", u"his", u"her", u"our", u"their",
                                                           u"this", u"that", u"a", u"an"};
    if (std::find(std::begin(kDeterminers), std::end(kDeterminers), first) != std::end(kDeterminers)) {
      const std::size_t next = rest.find(u' ', verbAt);
      if (next == std::u16string::npos) return false;
      verbAt = next + 1;
    }
    subject = rest.substr(0, verbAt - 1);
    rest = rest.substr(verbAt);
    static constexpr std::u16string_view kObjectToSubject[][2] = {
        {u"him", u"he"}, {u"her", u"she"}, {u"them", u"they"}, {u"it", u"it"}, {u"you", u"you"}};
    bool pronoun = false;
    for (const auto& pair : kObjectToSubject)
      if (subject == pair[0]) {
        subject = pair[1];
        pronoun = true;
      }
    const std::u16string head = subject.substr(subject.rfind(u' ') + 1);
    third = pronoun ? (subject == u"he" || subject == u"she" || subject == u"it")
                    : !(head.ends_with(u"s") || head == u"children" || head == u"people" || head == u"men" ||
                        head == u"women");
  }
  if (rest.empty()) return false;
  std::u16string verb;
  if (rest.starts_with(u"not ")) {
    verb = (third ? u"does not " : u"do not ") + rest.substr(4);
  } else if (third) {
    const std::size_t blank = rest.find(u' ');
    verb = azen::EnThirdPerson(rest.substr(0, blank)) + (blank == std::u16string::npos ? u"" : rest.substr(blank));
  } else {
    verb = rest;
  }
  translation = subject + u" " + verb;
  return true;
}

// "Tez get ki, gecikməyəsən." (Go quickly so that you are not late): a "ki" clause that
// ends with the optative of "you" is the purpose of the deed before it.
bool endsWithOptativeOfYou(const std::u16string& clause) {
  std::string text = azen::NarrowView(vrn::Trim(clause));
  while (!text.empty() && (text.back() == '.' || text.back() == '!' || text.back() == ',')) text.pop_back();
  const std::size_t blank = text.rfind(' ');
  const std::string last = blank == std::string::npos ? text : text.substr(blank + 1);
  if (last.empty()) return false;
  azen::TSoz w;
  azen::AnalyseWord(last, w);
  namespace k = azen::codes;
  return w.codes == k::kSecondPersonOptative || w.codes == k::kSecondPersonPluralOptative ||
         w.codes == k::kNegatedSecondPersonOptative || w.codes == k::kNegatedSecondPersonPluralOptative;
}

// "Xahiş edirəm ki, tez gələsən." (Please come early): after a request the optative of
// "you" is what is asked, an order after "please" without its "you". True when
// `translation` became that.
bool requestAfterPlease(const std::u16string& previousEnglish, std::u16string& translation) {
  std::u16string before = vrn::Trim(previousEnglish);
  for (char16_t& ch : before)
    if (ch >= u'A' && ch <= u'Z') ch = static_cast<char16_t>(ch + 32);
  if (before != u"please" && before != u"i ask" && before != u"i request") return false;
  std::u16string t = vrn::Trim(translation);
  if (!t.starts_with(u"you ")) return false;
  t.erase(0, 4);
  if (t.starts_with(u"are not ")) t = u"do not be " + t.substr(8);
  else if (t.starts_with(u"are ")) t = u"be " + t.substr(4);
  translation = t;
  return true;
}

// A clause whose "ki" clause the fragment runner kept inside its English ("said that
// will come", "tell that Orkhan, let him come"): the rules of the clause after "ki",
// in the order the clauses apart take them.
void thatClauseInside(std::u16string& english) {
  tellersSubjectInside(english);
  azen::BackshiftReportedInside(english);
  ruleAtThat(english, infinitiveAfterDeciding, u" ");
  orderAfterSayingInside(english);
  ruleAtThat(english, purposeOfADeed, u" so that ");
}

// "Mən soruşdum ki, o haradadır." (I asked where he was): after a verb of asking,
// knowing, saying or seeing the "ki" clause with a question word is the indirect
// question, its question word first and the statement's order after it ("he is where"
// where he is, "the film starts when" when the film starts, "he what said" what he
// said, "who came" as it stands, "what time is it" what time it is); after the past of
// asking its present goes into the past. True when `translation` became that; the
// "that" before it then goes.
// The words after a question word are a statement: a subject pronoun or the
// perfect's or future's helper opens them ("he does", "has happened", "will come").
bool statementAfter(std::u16string_view rest) {
  static constexpr std::u16string_view kOpenings[] = {u"I ",    u"you ", u"he ",   u"she ", u"it ",
                                                      u"we ",   u"they ", u"has ", u"have ", u"will ",
                                                      u"happened", u"happens", u"let me ", u"let us ", u"let's "};
  return std::any_of(std::begin(kOpenings), std::end(kOpenings),
                     [&](std::u16string_view o) { return rest.starts_with(o); });
}

bool questionAfterAsk(const std::u16string& previousEnglish, std::u16string& translation) {
  std::u16string before = u" " + vrn::Trim(previousEnglish) + u" ";
  for (char16_t& ch : before)
    if (ch >= u'A' && ch <= u'Z') ch = static_cast<char16_t>(ch + 32);
  const auto says = [&](std::initializer_list<std::u16string_view> verbs) {
    return std::any_of(verbs.begin(), verbs.end(), [&](std::u16string_view v) {
      return before.find(u" " + std::u16string(v) + u" ") != std::u16string::npos;
    });
  };
  // The past of asking, knowing or understanding moves "will" and "is" back ("I did
  // not know when he would come").
  const bool past = says({u"asked", u"knew", u"did not know", u"did not understand", u"understood", u"wondered"});
  const bool reporting =
      past || says({u"ask", u"asks", u"know", u"knows", u"knew", u"see", u"sees", u"saw", u"tell", u"tells",
                    u"told", u"understand", u"understands", u"understood", u"remember", u"remembers",
                    u"remembered", u"forget", u"forgets", u"forgot", u"hear", u"heard", u"wonder", u"think",
                    u"thought", u"say", u"said", u"learn", u"learned", u"learnt"});
  if (!reporting) return false;
  static const std::u16string_view kQuestionWords[] = {u"where", u"when", u"who", u"what", u"how", u"why", u"which"};
  std::u16string t = vrn::Trim(translation);
  std::u16string asked;
  // "the train comes what time": a question word with its noun or adverb at the end
  // goes first as a whole (what time the train comes, how long he stays).
  static const std::u16string_view kAskedPhrases[] = {u"what time", u"how long", u"how often", u"how much",
                                                      u"how old", u"how far", u"which day"};
  for (const std::u16string_view q : kAskedPhrases) {
    const std::u16string tail = u" " + std::u16string(q);
    if (asked.empty() && t.ends_with(tail) && t.size() > tail.size())
      asked = std::u16string(q) + u" " + t.substr(0, t.size() - tail.size());
  }
  for (const std::u16string_view q : kQuestionWords) {
    if (!asked.empty()) break;
    const std::u16string tail = u" " + std::u16string(q);
    if (t.ends_with(tail) && t.size() > tail.size()) {
      // "he is where": the word asked after the statement.
      asked = std::u16string(q) + u" " + t.substr(0, t.size() - tail.size());
      break;
    }
    const std::u16string lead = std::u16string(q) + u" ";
    if (t.starts_with(lead)) {
      // "what time is it": the question's order, its copula before the last word.
      for (const std::u16string_view be : {u" is ", u" are "}) {
        const std::size_t at = t.find(be);
        if (at == std::u16string::npos || t.find(u' ', at + be.size()) != std::u16string::npos) continue;
        asked = t.substr(0, at) + u" " + t.substr(at + be.size()) + std::u16string(be.substr(0, be.size() - 1));
        break;
      }
      // "who came", "who called him": the subject asked, already first; "what" before
      // the statement's subject and verb the same ("what he does", "what has happened").
      if (asked.empty() && ((q != u"what" && q != u"which") || statementAfter(t.substr(lead.size()))))
        asked = t;
      if (!asked.empty()) break;
    }
    // "he what said": the object asked between the subject and its verb goes first.
    const std::size_t inside = (u" " + t + u" ").find(u" " + std::u16string(q) + u" ");
    if (inside != std::u16string::npos && inside > 0 && inside + q.size() < t.size()) {
      asked = std::u16string(q) + u" " + t.substr(0, inside - 1) + t.substr(inside + q.size());
      break;
    }
  }
  if (asked.empty()) return false;
  // What to do, asked with the first person's order ("nə deyim" what let me say): the
  // infinitive after the question word (I do not know what to say, where to go).
  for (const std::u16string_view q : kQuestionWords)
    for (const std::u16string_view order : {u" let me ", u" let us ", u" let's "})
      if (asked.starts_with(std::u16string(q) + std::u16string(order)))
        asked = std::u16string(q) + u" to " + asked.substr(q.size() + order.size());
  // After the past of asking the perfect goes back to "had" instead.
  if (!past) perfectAsPast(asked);
  if (past) {
    static const std::pair<std::u16string_view, std::u16string_view> kPast[] = {
        {u" is", u" was"}, {u" are", u" were"}, {u" am", u" was"}, {u" will ", u" would "}};
    for (const auto& [now, then] : kPast) {
      const std::size_t at = (asked + u" ").find(std::u16string(now) + (now.ends_with(u' ') ? u"" : u" "));
      if (at == std::u16string::npos) continue;
      asked.replace(at, now.size(), then);
      break;
    }
  }
  translation = asked;
  return true;
}

// "Ondan soruş ki, sabah boşdur, ya yox." (Ask him whether he is free tomorrow or not):
// a clause asked of a person (the one after "ask") that writes no subject of its own is
// about that person: the "it" of its nominal predicate, or the "he" its verb gave it,
// becomes the person's pronoun ("her" she, "them" they; a woman's word in the source
// she; another one person he). A clause with a subject of its own keeps it ("Müəllimdən
// soruşdum ki, imtahan sabahdır" whether the exam is tomorrow).
void subjectOfAskedPerson(const std::u16string& previousEnglish, const std::u16string& previousClause,
                          const std::u16string& clause, std::u16string& translation) {
  const std::u16string before = u" " + vrn::Trim(previousEnglish) + u" ";
  std::size_t after = std::u16string::npos;
  for (const std::u16string_view ask : {u" ask ", u" asks ", u" asked ", u" Ask ", u" Asked "}) {
    const std::size_t at = before.find(ask);
    if (at != std::u16string::npos) {
      after = at + ask.size();
      break;
    }
  }
  if (after == std::u16string::npos || after >= before.size()) return;
  const std::u16string object = before.substr(after, before.find(u' ', after) - after);
  const std::string written = azen::AzEnLowerCase(azen::NarrowView(firstWordOf(clause)));
  if (azen::words::kPersonalPronouns.view().find(" " + written + " ") != std::string_view::npos) return;
  const std::size_t at = translation.find_first_not_of(u' ');
  if (at == std::u16string::npos) return;
  std::u16string pronoun;
  static constexpr std::u16string_view kObjectToSubject[][2] = {{u"him", u"he"}, {u"her", u"she"}};
  for (const auto& pair : kObjectToSubject)
    if (object == pair[0]) pronoun = pair[1];
  if (pronoun.empty()) {
    // A noun asked: a name or a person's word of one; a plural stays as it is.
    if (object == u"them" || object == u"us" || object == u"me" || object == u"you") return;
    if (object.ends_with(u"s") && !(object[0] >= u'A' && object[0] <= u'Z')) return;
    static constexpr std::u16string_view kPlurals[] = {u"children", u"people", u"men", u"women"};
    const std::size_t end = before.find_first_of(u" ,", after);
    for (const std::u16string_view p : kPlurals)
      if (before.find(u" " + std::u16string(p) + u" ", after - 1) < end + 1) return;
    pronoun = u"he";
    const std::string text = azen::NarrowView(previousClause);
    for (std::size_t from = 0; from < text.size();) {
      const std::size_t end2 = std::min(text.find(' ', from), text.size());
      std::string w = text.substr(from, end2 - from);
      from = end2 + 1;
      while (!w.empty() && (w.back() == ',' || w.back() == '.')) w.pop_back();
      if (w.empty()) continue;
      azen::TSoz r;
      azen::AnalyseWord(w, r);
      const std::size_t digit = azen::codes::kPersonFlag2Digit - 1;
      if (r.codes.starts_with(azen::codes::kNounClass) && r.flags2.size() > digit &&
          r.flags2[digit] == azen::codes::kFemaleNounMark)
        pronoun = u"she";
    }
  }
  for (const std::u16string_view lead : {u"it ", u"he "}) {
    if (translation.compare(at, lead.size(), lead) != 0) continue;
    translation.replace(at, lead.size() - 1, pronoun);
    return;
  }
}

// "Mən sabah boşam." (I am free tomorrow): "boş" of a person is free, of a thing empty.
// The person is a personal pronoun before the copula ("you are not empty", "are you
// empty").
void personIsFree(std::u16string& english) {
  static constexpr std::u16string_view kPersons[] = {
      u"I am ",    u"i am ",    u"you are ",  u"we are ",  u"he is ",   u"she is ",  u"they are ", u"am I ",
      u"are you ", u"are we ",  u"is he ",    u"is she ",  u"are they ", u"I was ",   u"you were ", u"we were ",
      u"he was ",  u"she was ", u"they were ", u"was he ", u"was she ", u"were you ", u"I will be ",
      u"you will be ", u"he will be ", u"she will be ", u"we will be ", u"they will be "};
  static constexpr std::u16string_view kEmpty = u"empty";
  for (std::size_t at = english.find(kEmpty); at != std::u16string::npos; at = english.find(kEmpty, at + 1)) {
    const std::size_t end = at + kEmpty.size();
    if (end < english.size() && english[end] >= u'a' && english[end] <= u'z') continue;
    std::size_t head = at;
    if (head >= 4 && english.compare(head - 4, 4, u"not ") == 0) head -= 4;
    bool person = false;
    for (const std::u16string_view p : kPersons) {
      if (head < p.size() || english.compare(head - p.size(), p.size(), p) != 0) continue;
      const std::size_t start = head - p.size();
      if (start > 0 && english[start - 1] != u' ' && english[start - 1] != u',') continue;
      person = true;
      break;
    }
    // "Are you empty": the opening word written with its capital.
    if (!person)
      for (const std::u16string_view p : {u"Are you ", u"Is he ", u"Is she ", u"Are we ", u"Are they ", u"He is ",
                                          u"She is ", u"You are ", u"We are ", u"They are "})
        if (head >= p.size() && english.compare(head - p.size(), p.size(), p) == 0 &&
            (head == p.size() || english[head - p.size() - 1] == u' '))
          person = true;
    if (person) english.replace(at, kEmpty.size(), u"free");
  }
}

// The indirect question asked of a person ("Anamdan soruş ki, nə vaxt gələcək." Ask my
// mother when she will come): its subject first, then the question's order.
bool askedOfAPerson(const std::u16string& previousEnglish, const std::u16string& previousClause,
                    const std::u16string& clause, std::u16string& translation) {
  std::u16string asked = translation;
  subjectOfAskedPerson(previousEnglish, previousClause, clause, asked);
  if (!questionAfterAsk(previousEnglish, asked)) return false;
  translation = asked;
  return true;
}

// A name or a person called at the opening of the sentence, set off by its comma, with
// a personal pronoun after it ("Orxan, sən mənə kömək edə bilərsən?", "Ana, mən
// gəldim."): the pronoun is the clause's subject, so the word before it is the one
// addressed, not a member of a list with the pronoun. Its English opens the sentence
// with the comma (Orkhan, can you help me?) and the clause goes on without it. True
// when `clause` lost the name to `lead`.
bool calledFirst(std::u16string& clause, std::u16string& lead) {
  namespace c = azen::codes;
  const std::string text = azen::NarrowView(clause);
  const std::size_t at = text.find_first_not_of(' ');
  if (at == std::string::npos) return false;
  const std::size_t comma = text.find(',', at);
  if (comma == std::string::npos || comma == at || comma + 1 >= text.size() || text[comma + 1] != ' ') return false;
  const std::string name = text.substr(at, comma - at);
  if (name.find(' ') != std::string::npos) return false;
  const std::size_t next = text.find_first_not_of(' ', comma + 1);
  if (next == std::string::npos) return false;
  const std::size_t nextEnd = text.find(' ', next);
  if (nextEnd == std::string::npos) return false;
  const std::string pronoun = azen::AzEnLowerCase(text.substr(next, nextEnd - next));
  if (azen::words::kAfterCalledName.view().find(" " + pronoun + " ") == std::string_view::npos) return false;
  azen::TSoz r;
  azen::AnalyseWord(name, r);
  const std::u16string& english = r.english;
  if (english.empty() || !std::all_of(english.begin(), english.end(), [](char16_t ch) {
        return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z');
      }))
    return false;
  const std::string plural = std::string(c::kNounClass) + std::string(c::kPlural);
  const std::string mine = std::string(c::kNounClass) + std::string(c::kCode086);
  std::u16string called;
  if (r.codes == c::kNounClass) {
    called = english;
  } else if (r.codes == plural) {
    // An irregular plural is the entry's own (child, children).
    std::string many = r.present;
    if (many.empty()) azen::EnPlural(azen::NarrowView(english), c::kNounClass, many);
    called = azen::WidenView(many);
  } else if (r.codes == mine) {
    called = u"my " + english;
  } else {
    return false;
  }
  lead = called + u", ";
  clause = clause.substr(0, at) + clause.substr(next);
  return true;
}

// "Ya X, ya da Y" opening the sentence is "Either X or Y": "either" goes before the
// English, whose first word keeps its capital only when it is "I" or a name the user
// wrote with one after "ya" ("Ya Leyla, ya da Orxan gələcək." Either Leyla or Orkhan
// will come).
void eitherFirst(std::u16string& english, const std::u16string& body) {
  static constexpr std::u16string_view kEither = u"Either ";
  if (english.empty() || !(english[0] >= u'A' && english[0] <= u'Z')) return;
  const std::size_t at = body.find_first_not_of(u' ');
  const std::size_t second = at == std::u16string::npos ? at : body.find_first_not_of(u' ', body.find(u' ', at));
  static constexpr std::u16string_view kNoNames[] = {u"We ", u"You ", u"He ", u"She ", u"It ", u"They ",
                                                     u"My ", u"Your ", u"His ", u"Her ", u"Our ", u"Their ",
                                                     u"The ", u"A ", u"An ", u"This ", u"That "};
  const bool name = second != std::u16string::npos && isViewCapital(body[second]) &&
                    std::none_of(std::begin(kNoNames), std::end(kNoNames),
                                 [&](std::u16string_view w) { return english.starts_with(w); });
  const bool pronounI = english.size() > 1 && english[0] == u'I' && (english[1] == u' ' || english[1] == u'\'');
  if (!name && !pronounI) english[0] = static_cast<char16_t>(english[0] + 32);
  english.insert(0, kEither);
}

// "nə X idi, nə də Y" came through as "was not X and Y": "was neither X nor Y" ("The
// weather was neither hot nor cold."). English without the two words stays.
void neitherNorOfCopula(std::u16string& english) {
  static constexpr std::u16string_view kNot = u" not ";
  static constexpr std::u16string_view kAnd = u" and ";
  const std::size_t negation = english.find(kNot);
  const std::size_t joint = negation == std::u16string::npos ? negation : english.find(kAnd, negation);
  if (joint == std::u16string::npos) return;
  english.replace(joint, kAnd.size(), u" nor ");
  english.replace(negation, kNot.size(), u" neither ");
}

// "do not have X and do not have Y" (the pair "nə X var, nə də Y" made two negated
// have-clauses) is "have neither X nor Y"; "there is no X and there is no Y" is "there is
// neither X nor Y". The second clause's own subject pronoun goes with its negation.
void neitherNorOfHave(std::u16string& english) {
  static constexpr std::u16string_view kNegated[][2] = {{u"do not have ", u"have neither "},
                                                        {u"does not have ", u"has neither "},
                                                        {u"did not have ", u"had neither "},
                                                        {u"is no ", u"is neither "},
                                                        {u"was no ", u"was neither "}};
  // The second clause may say its negation in another person ("They do not have a house
  // and he does not have a car": the owner of the second thing is theirs too).
  const auto secondNegation = [&](std::size_t from, std::u16string_view& found) {
    std::size_t best = std::u16string::npos;
    for (const auto& [negated, affirmed] : kNegated) {
      const std::size_t at = english.find(negated, from);
      if (at < best) {
        best = at;
        found = negated;
      }
    }
    return best;
  };
  for (const auto& [negated, affirmed] : kNegated) {
    const std::size_t first = english.find(negated);
    if (first == std::u16string::npos || (first > 0 && english[first - 1] != u' ')) continue;
    const std::size_t joint = english.find(u" and ", first + negated.size());
    if (joint == std::u16string::npos) return;
    std::u16string_view secondForm;
    const std::size_t second = secondNegation(joint, secondForm);
    if (second == std::u16string::npos) return;
    // Between the joint and the second negation: nothing, a pronoun or "there".
    const std::u16string_view between(english.data() + joint + 5, second - joint - 5);
    static constexpr std::u16string_view kAllowed[] = {u"", u"I ", u"you ", u"he ", u"she ", u"it ", u"we ", u"they ", u"there "};
    if (std::find(std::begin(kAllowed), std::end(kAllowed), between) == std::end(kAllowed)) return;
    english.replace(joint, second + secondForm.size() - joint, u" nor ");
    english.replace(first, negated.size(), affirmed);
    return;
  }
}

// "X da, Y da" as the subject of a negated verb came through as "X and Y" before the
// affirmed verb: "Neither X nor Y" ("Neither I nor my brother came."). The pair opens
// the English, its "and" among its first words and before any comma.
void neitherNorOfSubjects(std::u16string& english) {
  const std::size_t joint = english.find(u" and ");
  const std::size_t comma = english.find(u',');
  if (joint == std::u16string::npos || joint > comma || english.empty()) return;
  if (std::count(english.begin(), english.begin() + static_cast<std::ptrdiff_t>(joint), u' ') > 2) return;
  english.replace(joint, 5, u" nor ");
  const bool pronounI = english.size() > 1 && english[0] == u'I' && english[1] == u' ';
  if (!pronounI && english[0] >= u'A' && english[0] <= u'Z' &&
      (english.starts_with(u"The ") || english.starts_with(u"My ") || english.starts_with(u"Your ") ||
       english.starts_with(u"His ") || english.starts_with(u"Her ") || english.starts_with(u"Our ") ||
       english.starts_with(u"Their ") || english.starts_with(u"He ") || english.starts_with(u"She ") ||
       english.starts_with(u"We ") || english.starts_with(u"You ") || english.starts_with(u"They ")))
    english[0] = static_cast<char16_t>(english[0] + 32);
  english.insert(0, u"Neither ");
}

// "Before he gets cold, drink the tea." (the clause of time whose subject is the main
// verb's object) is "Drink the tea before it gets cold.".
void beforeClauseLast(std::u16string& english) {
  static constexpr std::u16string_view kOpening = u"Before he ";
  if (!english.starts_with(kOpening)) return;
  const std::size_t comma = english.find(u", ");
  if (comma == std::u16string::npos) return;
  std::size_t end = english.size();
  while (end > comma && (english[end - 1] == u'.' || english[end - 1] == u'!')) --end;
  std::u16string main = english.substr(comma + 2, end - comma - 2);
  if (main.empty()) return;
  if (main[0] >= u'a' && main[0] <= u'z') main[0] = static_cast<char16_t>(main[0] - 32);
  english = main + u" before it " + english.substr(kOpening.size(), comma - kOpening.size()) + english.substr(end);
}

// "Since you left, I have missed you." is "I have missed you since you left.".
void sinceClauseLast(std::u16string& english) {
  static constexpr std::u16string_view kOpening = u"Since ";
  if (!english.starts_with(kOpening)) return;
  const std::size_t comma = english.find(u", ");
  if (comma == std::u16string::npos || english.find(u", ", comma + 2) != std::u16string::npos) return;
  std::size_t end = english.size();
  while (end > comma && (english[end - 1] == u'.' || english[end - 1] == u'!')) --end;
  std::u16string main = english.substr(comma + 2, end - comma - 2);
  // Only a main clause in the perfect: "since" before a present is also "because".
  if (main.find(u" have ") == std::u16string::npos && main.find(u" has ") == std::u16string::npos) return;
  if (main[0] >= u'a' && main[0] <= u'z') main[0] = static_cast<char16_t>(main[0] - 32);
  std::u16string clause = english.substr(kOpening.size(), comma - kOpening.size());
  english = main + u" since " + clause + english.substr(end);
}

// Where the first of two joined members starts in the English before the joint at
// `joint`: its last word, with the determiner and the preposition before it ("in the
// park", "this evening"); 0 when it would be the sentence's start.
std::size_t firstMemberStart(const std::u16string& english, std::size_t joint) {
  std::size_t start = english.rfind(u' ', joint - 1);
  start = start == std::u16string::npos ? 0 : start + 1;
  static constexpr std::u16string_view kLeading[] = {u"the", u"a",   u"an",  u"my",   u"your", u"his",
                                                     u"her", u"its", u"our", u"their", u"in",  u"on",
                                                     u"at",  u"to",  u"from", u"with", u"this", u"that",
                                                     u"next", u"last"};
  for (int k = 0; k < 2 && start > 1; ++k) {
    const std::size_t before = english.rfind(u' ', start - 2);
    const std::size_t from = before == std::u16string::npos ? 0 : before + 1;
    const std::u16string_view previous(english.data() + from, start - 1 - from);
    if (std::find(std::begin(kLeading), std::end(kLeading), previous) == std::end(kLeading)) break;
    start = from;
  }
  return start;
}

// "təkcə X deyil, Y də" of two bare nouns came through as "X and Y": "not only" goes
// before the first member (with its article or possessive) and the joint is ", but also"
// ("I drink not only tea, but also coffee."). English without the joint stays.
void notOnlyOfJoined(std::u16string& english) {
  static constexpr std::u16string_view kJoint = u" and ";
  const std::size_t joint = english.find(kJoint);
  if (joint == std::u16string::npos || joint == 0) return;
  const std::size_t start = firstMemberStart(english, joint);
  if (start == 0) return;
  english.replace(joint, kJoint.size(), u", but also ");
  english.insert(start, u"not only ");
}

// "ya X V, ya da Y" came through as "V X or Y": "either" goes before the first member
// ("I will call either today or tomorrow."). One "or" only.
void eitherInside(std::u16string& english) {
  static constexpr std::u16string_view kJoint = u" or ";
  const std::size_t joint = english.find(kJoint);
  if (joint == std::u16string::npos || joint == 0 || english.find(kJoint, joint + 1) != std::u16string::npos) return;
  const std::size_t start = firstMemberStart(english, joint);
  if (start == 0) return;
  english.insert(start, u"either ");
}

// The main clause says what one may or must do, with no person of its own ("it is not
// allowed to speak", "speaking is not allowed", "it is necessary to").
bool impersonalMainClause(const std::u16string& english) {
  const std::u16string t = u" " + vrn::Trim(english) + u" ";
  return t.starts_with(u" it is ") || t.find(u" is not allowed ") != std::u16string::npos ||
         t.find(u" is allowed ") != std::u16string::npos;
}

// An -arkən clause without a subject before such a clause is no deed of "he": its verb
// is the -ing after "while", after the main clause ("Maşın sürərkən telefonla danışmaq
// olmaz." It is not allowed to speak on the phone while driving a car). `clause` is the
// Azerbaijani of the -arkən clause, `english` its English ("while he drives a car");
// empty when the clause is none such.
std::u16string impersonalWhileClause(const std::u16string& clause, const std::u16string& english) {
  static constexpr std::u16string_view kWhileHe = u"while he ";
  const std::u16string t = vrn::Trim(english);
  if (!t.starts_with(kWhileHe)) return {};
  // The converb closes its clause; its stem is the form without -(y)arkən.
  std::string converb = azen::AzEnLowerCase(azen::NarrowView(vrn::Trim(clause)));
  if (const std::size_t blank = converb.rfind(' '); blank != std::string::npos) converb.erase(0, blank + 1);
  if (!azen::lists::WhileConverbEndings.has(converb)) return {};
  const std::string utf8 = vrn::azToUtf8(converb);
  std::string stem;
  for (const std::string_view ending : {std::string_view("ərkən"), std::string_view("arkən"), std::string_view("arkan")})
    if (utf8.ends_with(ending)) stem = utf8.substr(0, utf8.size() - ending.size());
  if (stem.empty()) return {};
  if (stem.size() > 1 && stem.ends_with("y")) {
    const std::string before = stem.substr(0, stem.size() - 1);
    for (const char* v : {"a", "ı", "o", "u", "e", "ə", "i", "ö", "ü"})
      if (before.ends_with(v)) {
        stem = before;
        break;
      }
  }
  azen::TSoz verb;
  azen::AnalyseWord(vrn::azFromUtf8(stem), verb);
  if (verb.codes != azen::codes::kVerbClass || verb.english.empty()) return {};
  std::u16string base = verb.english;
  base.erase(std::remove(base.begin(), base.end(), u'*'), base.end());
  const std::u16string head = base.substr(0, base.find(u' '));
  // The English after "while he" is the verb's third person and its words.
  std::u16string rest = t.substr(kWhileHe.size());
  const std::size_t verbEnd = rest.find(u' ');
  // A verb phrase's own verb ("dərs oxu" study) is not the converb's stem: left alone.
  if (rest.substr(0, verbEnd) != azen::EnThirdPerson(head)) return {};
  rest = verbEnd == std::u16string::npos ? std::u16string() : rest.substr(verbEnd);
  return u"while " + azen::EnIngForm(head) + rest;
}

// A clause after another that closes with ", ya yox" asks whether it is so: the tail
// goes from `clause` and true comes back ("o sabah gələcək, ya yox" whether he will come
// tomorrow or not).
bool strippedOrNot(std::u16string& clause) {
  const std::size_t comma = clause.rfind(u',');
  if (comma == std::u16string::npos || comma == 0) return false;
  std::string tail = azen::AzEnLowerCase(azen::NarrowView(vrn::Trim(clause.substr(comma + 1))));
  while (!tail.empty() && (tail.back() == '.' || tail.back() == '?' || tail.back() == ' ')) tail.pop_back();
  std::replace(tail.begin(), tail.end(), ' ', '_');
  if (tail.empty() || azen::words::kOrNotTails.view().find(" " + tail + " ") == std::string_view::npos) return false;
  clause = clause.substr(0, comma);
  return true;
}

// Translates the clauses of the sentence (or the sentence as one clause) and
// returns the English with the clause prefix split off into `clausePrefix`.
std::u16string translateClauses(std::u16string& clausePrefix) {
  std::u16string english;
  std::u16string leadIn;
  std::u16string translation;
  if (State.SentenceClauses.empty()) {
    azen::ClausePrefix(State.AzEnSentence, clausePrefix);
    std::u16string called;
    calledFirst(State.AzEnSentence, called);
    azen::CommaPieces(State.AzEnSentence, leadIn);
    azen::TranslateAzEnFragment(State.AzEnSentence, translation);
    thatClauseInside(translation);
    anymoreAfterNegation(translation);
    return called + leadIn + translation;
  }
  const std::size_t last = State.SentenceClauses.size() - 1;
  // A question asks in its main clause: the one a "ki" clause follows ("Bilirsən ki, mən
  // yorğunam?" Do you know that I am tired?), else the last.
  std::size_t asking = last;
  const auto& joiners = State.ClauseSeparators;
  if (const auto that = std::find(joiners.begin(), joiners.end(), azen::kThatClauseSeparator);
      that != joiners.end())
    asking = std::min(last, static_cast<std::size_t>(that - joiners.begin()));
  const auto separatorOf = [&](std::size_t i) {
    return i < State.ClauseSeparators.size() ? State.ClauseSeparators[i] : std::string();
  };
  bool first = true;
  std::u16string previousEnglish;
  // A clause of "until" before the one main clause of a statement follows it in English:
  // "Uşaqlar yatana qədər televizora baxmırıq." We do not watch the television until the
  // children sleep; so does an impersonal "while" clause (`impersonalWhileClause`).
  std::u16string trailingClause;
  std::u16string mainClause;
  std::u16string whileClause;
  for (std::size_t i = 0; i <= last; ++i) {
    std::u16string clause = State.SentenceClauses[i];
    std::string separator = separatorOf(i);
    // A clause that was merged into the next (or held nothing) still gives its joiner:
    // the conjunction it stands for opens no clause text.
    if (clause.empty()) {
      english += azen::WidenView(separator);
      continue;
    }
    // A question's clauses other than the asking one are statements; the asking one
    // gets the terminator back as it was cut ("?", "? ", "?" and a line break), and so
    // does the sentence at its end, so the delivered text and its bounds keep the
    // user's characters.
    // A clause that "yoxsa" (or) follows is one of the alternatives the question asks
    // ("Sən gələcəksən, yoxsa mən gəlim?" Will you come, or shall I come?).
    const bool alternative = i < last && azen::AzEnLowerCase(azen::NarrowView(firstWordOf(
                                             State.SentenceClauses[i + 1]))) == azen::words::kAlternativeOr.view();
    if (i != asking && !alternative && IsQuestionEnd(State.SentenceEnd)) {
      State.QuestionPending = State.SentenceEnd;
      State.SentenceEnd = ".";
    }
    if ((i == asking || alternative) && !State.QuestionPending.empty()) State.SentenceEnd = State.QuestionPending;
    std::u16string called;
    if (first) {
      azen::ClausePrefix(clause, clausePrefix);
      calledFirst(clause, called);
    }
    first = false;
    azen::CommaPieces(clause, leadIn);
    leadIn = called + leadIn;
    bool whether = i > 0 && strippedOrNot(clause);
    // The split may cut the tail off as a clause of its own ("qatar gecikdi" "ya yox").
    if (i > 0 && i < last && !whether) {
      std::u16string next = u"-, " + State.SentenceClauses[i + 1];
      if (strippedOrNot(next) && next == u"-") {
        whether = true;
        State.SentenceClauses[i + 1].clear();
        separator.clear();
      }
    }
    State.AzEnSentence = clause;
    State.ClauseAfterAnd = i > 0 && i - 1 < State.ClauseSeparators.size() &&
                           (State.ClauseSeparators[i - 1] == azen::kAndClauseSeparator ||
                            State.ClauseSeparators[i - 1] == azen::kCommaAndClauseSeparator);
    State.ClauseBeforeAnother = i != last;
    azen::TranslateAzEnFragment(State.AzEnSentence, translation);
    if (whether && !vrn::Trim(translation).empty()) {
      if (i > 0) subjectOfAskedPerson(previousEnglish, State.SentenceClauses[i - 1], clause, translation);
      translation = u"whether " + vrn::Trim(translation) + u" or not";
      if (english.ends_with(u",")) english.pop_back();
      // "Bilmirəm ki, … ya yox": the "ki" says no "that" before "whether".
      const std::u16string that = azen::WidenView(azen::kThatClauseSeparator);
      if (english.ends_with(that)) english.resize(english.size() - that.size());
    }
    if (State.ClauseAfterAnd && leadIn.empty() && !IsQuestionEnd(State.SentenceEnd) && State.QuestionPending.empty())
      dropSharedSubject(previousEnglish, clause, translation);
    if (i > 0 && leadIn.empty() && !State.ClauseAfterAnd)
      femaleSharedSubject(State.SentenceClauses[i - 1], clause, translation);
    if (i == 1 && leadIn.empty()) reasonOfLaterSubject(english, State.SentenceClauses[0], clause, translation);
    if (i > 0 && leadIn.empty() && !IsQuestionEnd(State.SentenceEnd) && State.QuestionPending.empty()) {
      const std::u16string withSubject = translation;
      dropSharedSubjectAfterOpening(previousEnglish, clause, translation);
      if (translation != withSubject) ownedByTheWomanBefore(State.SentenceClauses[i - 1], translation);
    }
    const std::u16string that = azen::WidenView(azen::kThatClauseSeparator);
    std::u16string told;
    bool ordered = false;
    const bool afterThat = i > 0 && i - 1 < State.ClauseSeparators.size() && leadIn.empty() &&
                           State.ClauseSeparators[i - 1] == azen::kThatClauseSeparator && english.ends_with(that);
    if (afterThat &&
        (wishAfterWant(previousEnglish, translation) || infinitiveAfterDeciding(previousEnglish, translation) ||
         askedOfAPerson(previousEnglish, State.SentenceClauses[i - 1], clause, translation) ||
         (ordered = orderAfterSaying(previousEnglish, clause, translation, told)))) {
      english.resize(english.size() - that.size());
      if (ordered) tellerOfOrder(english, told);
    } else if (afterThat && endsWithOptativeOfYou(clause) && requestAfterPlease(previousEnglish, translation)) {
      english.resize(english.size() - that.size());
    } else if (afterThat && (purposeOfADeed(previousEnglish, translation) || endsWithOptativeOfYou(clause))) {
      english.insert(english.size() - that.size(), u" so");
    }
    // What was said, asked or known in the past moves back its tense ("O dedi ki, sabah
    // gələcək." He said that he would come tomorrow).
    if (i > 0 && i - 1 < State.ClauseSeparators.size() && leadIn.empty() &&
        State.ClauseSeparators[i - 1] == azen::kThatClauseSeparator && azen::ReportsInThePast(previousEnglish))
    {
      azen::BackshiftReportedClause(translation, azen::AsksInThePast(previousEnglish));
      // A state of the speaker said without a subject: "Anam dedi ki, yorğundur." My
      // mother said that she is tired.
      femaleSharedSubject(State.SentenceClauses[i - 1], clause, translation);
    } else {
      thatClauseInside(translation);
    }
    anymoreAfterNegation(translation);
    previousEnglish = leadIn + translation;
    State.ClauseAfterAnd = false;
    State.ClauseBeforeAnother = false;
    if (last == 1 && i == 0 && leadIn.empty() && separator == "," && vrn::Trim(translation).starts_with(u"until "))
      trailingClause = vrn::Trim(translation);
    if (last == 1 && i == 0 && leadIn.empty() && separator == ",") whileClause = impersonalWhileClause(clause, translation);
    if (last == 1 && i == 1 && !whileClause.empty() && separator.empty() && impersonalMainClause(translation) &&
        !IsQuestionEnd(State.SentenceEnd)) {
      trailingClause = whileClause;
      mainClause = leadIn + translation;
    }
    if (last == 1 && i == 1 && !trailingClause.empty() && whileClause.empty() && separator.empty() &&
        !IsQuestionEnd(State.SentenceEnd))
      mainClause = leadIn + translation;
    english += u" " + leadIn + translation + azen::WidenView(separator);
  }
  if (!mainClause.empty()) english = u" " + vrn::Trim(mainClause) + u" " + trailingClause;
  // A question whose last clause was empty still ends with its question mark.
  if (!State.QuestionPending.empty()) State.SentenceEnd = State.QuestionPending;
  return english;
}

struct TextRun {
  const std::u16string& source;
  std::u16string& result;
  ParticleMap particles;
  azen::ForeignRuns foreign;
  int sourceEnd = 0;       // in the text after the particles went
  int translationEnd = 0;

  int sourcePosition(int p) const {
    return std::min(particles.toSource(p), static_cast<int>(source.size()));
  }

  // The sentence that starts at `sentenceStart` and ends at sourceEnd, as the user typed
  // it (list marker, dropped question particle and all) but its terminator, which goes
  // out after it as always: what a sentence whose translation failed delivers. The
  // failure is recorded with the sentence's bounds and `cause`.
  std::u16string givenAsTyped(int sentenceStart, std::size_t terminatorLength, std::string_view cause) {
    const int size = static_cast<int>(source.size());
    const int from = sourcePosition(sentenceStart);
    const int to = std::clamp(particles.toSource(sourceEnd) - static_cast<int>(terminatorLength), from, size);
    State.SentenceUnknownWords.clear();
    State.SentencesGivenAsTyped.push_back(std::to_string(from) + "-" + std::to_string(to) + ": " +
                                          std::string(cause));
    return source.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
  }
};

// The sentence's clause stage: words and codes, the clause split (unless the whole
// is a dictionary phrase) and the clauses translated.
std::u16string translateStretch(std::u16string& clausePrefix) {
  azen::AnalyseSentenceWords(azen::NarrowView(State.AzEnSentence));
  azen::MarkPredicates();
  State.PhraseMode = u"f";
  if (azen::IsDictionaryPhrase(azen::NarrowView(State.AzEnSentence)))
    State.PhraseMode = u"t";
  else
    azen::SplitIntoClauses();
  State.QuestionPending.clear();
  return translateClauses(clausePrefix);
}

// The sentence as it goes to the clause stage: whole, or, when it has more words than
// the sentence's word arrays hold, in stretches, so that no word is left out of the
// translation. Such a sentence is most often a text whose stops are missing: a
// stretch ends after a predicate that closes a clause there (as a stop would have
// ended it) and after kStretchWords words at the latest.
constexpr std::size_t kStretchWords = 150;

std::vector<std::u16string> cutIntoStretches(const std::u16string& sentence) {
  std::vector<std::u16string_view> words;
  for (std::size_t i = 0; i < sentence.size();) {
    if (sentence[i] == u' ') {
      ++i;
      continue;
    }
    const std::size_t e = std::min(sentence.find(u' ', i), sentence.size());
    words.push_back(std::u16string_view(sentence).substr(i, e - i));
    i = e;
  }
  // A clause holds one word fewer than the sentence (its slot 0 is never a word): a
  // sentence of exactly as many words as the sentence holds goes in stretches too.
  if (words.size() < static_cast<std::size_t>(azen::kMaxSentenceWords)) return {sentence};
  std::vector<std::u16string> stretches;
  std::u16string stretch;
  std::size_t count = 0;
  for (std::size_t k = 0; k < words.size(); ++k) {
    stretch += words[k];
    stretch += u' ';
    const bool last = k + 1 == words.size();
    if (last || ++count == kStretchWords ||
        azen::EndsRunOnClause(azen::NarrowView(words[k]), azen::NarrowView(words[k + 1]))) {
      stretches.push_back(std::move(stretch));
      stretch.clear();
      count = 0;
    }
  }
  return stretches;
}

// The user's characters that the engine uses as marks of its own, carried through the
// sentence as typed: the possessor and attribute mark, the head verb's star, the
// quotation's blank, the bracket wrapper's caret, the segment placeholder's ampersand,
// the carrier's own mark and control characters. (Vertical bars outside a segment are
// carried after the segment stage.)
bool isEngineMark(char16_t c) {
  return c == u'#' || c == u'*' || c == u'~' || c == u'^' || c == u'&' ||
         c == azen::CarriedRuns::kMark || c < u' ';
}

// Two commas or more in a row ("kitab,,", "|r|,,") are the user's marks, no clause's
// comma: they are carried at the edge of the word they stand against, which is read
// without them.
void carryCommaRuns(std::u16string& view) {
  if (view.find(u",,") == std::u16string::npos) return;
  const auto inRun = [&view](std::size_t i) {
    return view[i] == u',' && ((i > 0 && view[i - 1] == u',') || (i + 1 < view.size() && view[i + 1] == u','));
  };
  State.Carried.keepEdgeMarks(view, inRun);
}

// A word of signs alone between blanks (">", "=", "<=", "+"): the user's, carried as
// typed, so that no rule takes it for a word of the clause and loses it ("İsveçrəyə >
// daha ..."). A placeholder the English lost goes back beside its neighbour.
void carrySignWords(std::u16string& view) {
  const auto isSign = [](char16_t c) { return c == u'<' || c == u'>' || c == u'=' || c == u'+'; };
  std::vector<bool> carried(view.size(), false);
  bool any = false;
  for (std::size_t from = 0; from < view.size();) {
    const std::size_t end = std::min(view.find(u' ', from), view.size());
    if (end > from && std::all_of(view.begin() + static_cast<std::ptrdiff_t>(from),
                                  view.begin() + static_cast<std::ptrdiff_t>(end), isSign)) {
      std::fill(carried.begin() + static_cast<std::ptrdiff_t>(from), carried.begin() + static_cast<std::ptrdiff_t>(end),
                true);
      any = true;
    }
    from = end + 1;
  }
  // Blanks stand on both sides: the run sticks to no word.
  if (any) State.Carried.keepEdgeMarks(view, [&carried](std::size_t i) { return carried[i]; });
}

// A word of letters with a stop and then other text against it, no blank between
// ("bilərəm.😀", "bilirəm.2026", "bilmədim.info@example.com", "bilərəm.\"Salam\""): the
// sentence went on without a blank. The stop and the text after it are the user's,
// carried at the word's edge, so the word is read alone and no phrase it ends takes
// them with it. Letters alone after the stop ("Kitab.az", "b.e.") stay the word's.
// (The word's edge marks would go into the English of a phrase the word joins.)
void carryTextAfterAWordsStop(std::u16string& view) {
  std::vector<bool> carried(view.size(), false);
  bool any = false;
  for (std::size_t from = 0; from < view.size();) {
    const std::size_t end = std::min(view.find(u' ', from), view.size());
    std::size_t k = from;
    while (k < end && isViewLetter(view[k])) ++k;
    std::size_t last = end;
    while (last > k && view[last - 1] == u',') --last;
    const bool stop = k - from >= 2 && k + 1 < last && (view[k] == u'.' || view[k] == u'!' || view[k] == u'?');
    const bool other = stop && std::any_of(view.begin() + static_cast<std::ptrdiff_t>(k + 1),
                                           view.begin() + static_cast<std::ptrdiff_t>(last),
                                           [](char16_t c) { return !isViewLetter(c) && c != u'.'; });
    if (other) {
      std::fill(carried.begin() + static_cast<std::ptrdiff_t>(k), carried.begin() + static_cast<std::ptrdiff_t>(last), true);
      any = true;
    }
    from = end + 1;
  }
  if (!any) return;
  const std::size_t before = State.Carried.size();
  State.Carried.keepEdgeMarks(view, [&carried](std::size_t i) { return carried[i]; });
  // Each stands as a word of its own, which no rule reads or merges; it goes back
  // against the English before it.
  std::u16string out;
  out.reserve(view.size() + State.Carried.size() - before);
  for (std::size_t i = 0; i < view.size();) {
    std::size_t number = 0, end = 0;
    if (azen::ParsePlaceholder(view, i, number, end)) {
      if (number >= before && !out.empty() && out.back() != u' ') out += u' ';
      out.append(view, i, end - i);
      i = end;
    } else {
      out += view[i++];
    }
  }
  view = std::move(out);
}

// The words of the view that hold a backslash of the user's. One backslash joins a
// name to its endings ("Kamran\ın"): a word of letters on both sides of it that opens
// with a capital (a stop or comma may close the word), a chain of endings after it.
// Every other backslash is the user's ("a\b1", "Kamran\27.01.1929", "kitab\gördüm",
// "Kamran\qələm"), and its word is carried as typed: each word is read once.
std::vector<bool> wordsWithUsersBackslash(const std::u16string& view) {
  std::vector<bool> users(view.size(), false);
  for (std::size_t from = 0; from < view.size();) {
    std::size_t end = from;
    while (end < view.size() && view[end] != u' ') ++end;
    std::size_t last = end;
    while (last > from && std::u16string_view(u".,;:!?").find(view[last - 1]) != std::u16string_view::npos) --last;
    std::size_t backslashes = 0, at = 0;
    bool lettersOnly = true;
    for (std::size_t k = from; k < end; ++k) {
      if (view[k] == u'\\') {
        ++backslashes;
        at = k;
      } else if (k < last && !isViewLetter(view[k])) {
        lettersOnly = false;
      }
    }
    const bool name = backslashes == 1 && lettersOnly && at > from && at + 1 < last && isViewCapital(view[from]) &&
                      azen::ParseSuffixChain(azen::AzEnLowerCase(azen::NarrowView(
                          view.substr(at + 1, last - at - 1)))) != azen::codes::kNoParse;
    // The word of a user's backslash is carried whole, as typed, its closing stops
    // apart: one run however many backslashes it holds.
    if (backslashes > 0 && !name)
      for (std::size_t k = from; k < last; ++k) users[k] = true;
    from = end + 1;
  }
  return users;
}

// Each word of the view that holds a backslash of the user's goes under a placeholder
// and comes back as typed. It may hold placeholders of the marks carried before it: it
// is carried as a translation, so that they come back inside it.
void carryWordsWithUsersBackslash(std::u16string& view) {
  const std::vector<bool> carried = wordsWithUsersBackslash(view);
  std::u16string out;
  out.reserve(view.size());
  for (std::size_t i = 0; i < view.size();) {
    if (!carried[i]) {
      out += view[i++];
      continue;
    }
    std::size_t end = i;
    while (end < view.size() && carried[end]) ++end;
    out += State.Carried.carry(azen::AzEnInternalToWide(azen::NarrowView(view.substr(i, end - i))));
    i = end;
  }
  view = std::move(out);
}

// ---- questions of confirmation ("..., deyilmi?") ----

// A question that ends in a tag after its last comma ("Sən gələcəksən, deyilmi?"): the
// tag leaves the sentence, which is translated as the statement it is; true when it did.
bool takeConfirmationTag() {
  if (!IsQuestionEnd(State.SentenceEnd)) return false;
  const std::string text = azen::NarrowView(State.NormalisedSentence);
  const std::size_t comma = text.rfind(',');
  if (comma == std::string::npos || comma == 0) return false;
  std::string tag = azen::AzEnLowerCase(azen::NarrowView(vrn::Trim(azen::WidenView(text.substr(comma + 1)))));
  if (tag.empty()) return false;
  std::replace(tag.begin(), tag.end(), ' ', '_');
  if (azen::words::kConfirmationTags.view().find(" " + tag + " ") == std::string_view::npos) return false;
  State.NormalisedSentence = azen::WidenView(text.substr(0, comma));
  return true;
}

std::u16string lowerAscii(std::u16string_view w) {
  std::u16string out(w);
  for (char16_t& ch : out)
    if (ch >= u'A' && ch <= u'Z') ch = static_cast<char16_t>(ch + 32);
  return out;
}

bool inWordList(std::u16string_view list, std::u16string_view word) {
  return !word.empty() && list.find(u" " + std::u16string(word) + u" ") != std::u16string_view::npos;
}

// The pronoun that stands for a subject in the tag: a pronoun itself; "they" for a
// plural or a pair; "he" or "she" for a person or a name; "it" for the rest.
std::u16string tagPronoun(const std::vector<std::u16string>& subject) {
  static constexpr std::u16string_view kPronouns = u" i you he she it we they there ";
  static constexpr std::u16string_view kSheWords =
      u" mother sister wife daughter girl woman grandmother aunt mum grandma lady ";
  static constexpr std::u16string_view kTheyWords = u" children people men women ";
  static constexpr std::u16string_view kHeWords =
      u" father brother husband son boy man grandfather uncle dad grandpa teacher doctor friend student driver "
      u"engineer worker director neighbour guest ";
  if (subject.empty()) return u"it";
  const std::u16string first = lowerAscii(subject.front());
  if (subject.size() == 1 && inWordList(kPronouns, first)) return first == u"i" ? u"I" : first;
  const std::u16string last = lowerAscii(subject.back());
  for (const std::u16string& w : subject)
    if (w == u"and") return u"they";
  if (inWordList(u" this that ", first)) return u"it";
  if (inWordList(kTheyWords, last) ||
      (last.size() > 2 && last.back() == u's' && !last.ends_with(u"ss") && !inWordList(u" his its bus gas ", last)))
    return u"they";
  if (inWordList(kSheWords, last)) return u"she";
  if (inWordList(kHeWords, last)) return u"he";
  // A name: one word with its own capital and no determiner.
  if (subject.size() == 1 && !subject.front().empty() && subject.front()[0] >= u'A' && subject.front()[0] <= u'Z' &&
      !inWordList(u" the this that these those my your his her our their a an ", first))
    return u"he";
  return u"it";
}

// The tag of a statement's English: its first auxiliary (or "do", "does", "did" for a
// verb alone) with the opposite polarity and the pronoun of its subject ("You will come"
// -> "won't you", "He did not come" -> "did he", "The weather is cold" -> "isn't it").
std::u16string confirmationTag(const std::u16string& whole) {
  // The main clause asks: what a comma or "that" opens is left out ("You know that he
  // will not come" -> "don't you").
  // Of two joined clauses the last one asks ("He came, but you did not come" -> "did you").
  std::size_t lastClause = 0;
  for (const std::u16string_view joiner : {u", but ", u", and ", u", or "}) {
    const std::size_t at = whole.rfind(joiner);
    if (at != std::u16string::npos) lastClause = std::max(lastClause, at + joiner.size());
  }
  const std::u16string clause = whole.substr(lastClause);
  const std::u16string english = clause.substr(0, std::min(clause.find(u","), clause.find(u" that ")));
  std::vector<std::u16string> w;
  for (std::size_t at = 0; at < english.size();) {
    const std::size_t from = english.find_first_not_of(u' ', at);
    if (from == std::u16string::npos) break;
    const std::size_t to = std::min(english.find(u' ', from), english.size());
    std::u16string word = english.substr(from, to - from);
    while (!word.empty() && (word.back() == u',' || word.back() == u'.')) word.pop_back();
    if (!word.empty()) w.push_back(word);
    at = to;
  }
  if (w.size() < 2) return {};
  static constexpr std::u16string_view kAuxiliaries =
      u" am is are was were will would can could should must shall may might do does did ";
  static constexpr std::u16string_view kHave = u" have has had ";
  static constexpr std::u16string_view kPerfectWords = u" not been gone done come seen made had got ";
  static constexpr std::u16string_view kIrregularPast =
      u" came went saw ate drank bought made said told gave took knew thought wrote ran sat stood found left got "
      u"began brought heard met paid sent slept spoke understood forgot lost won became felt kept put sold taught "
      u"built drove fell flew grew held lay led meant rang rose sang swam threw woke wore ";
  std::size_t aux = w.size();
  for (std::size_t i = 1; i < w.size(); ++i) {
    const std::u16string lw = lowerAscii(w[i]);
    if (inWordList(kAuxiliaries, lw)) {
      aux = i;
      break;
    }
    if (inWordList(kHave, lw) && i + 1 < w.size()) {
      const std::u16string next = lowerAscii(w[i + 1]);
      if (inWordList(kPerfectWords, next) || inWordList(kIrregularPast, next) || next.ends_with(u"ed") ||
          next.ends_with(u"en")) {
        aux = i;
        break;
      }
    }
  }
  std::u16string auxiliary;
  bool negative = false;
  std::vector<std::u16string> subject;
  if (aux < w.size()) {
    auxiliary = lowerAscii(w[aux]);
    subject.assign(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(aux));
    negative = aux + 1 < w.size() && lowerAscii(w[aux + 1]) == u"not";
  } else {
    // A verb alone: after a pronoun it is the second word; after a noun phrase the
    // first word in the past or with -s.
    std::size_t verb = 1;
    if (!inWordList(u" i you he she it we they ", lowerAscii(w[0]))) {
      for (std::size_t i = 1; i < w.size(); ++i) {
        const std::u16string lw = lowerAscii(w[i]);
        if (inWordList(kIrregularPast, lw) || inWordList(kHave, lw) || lw.ends_with(u"ed") ||
            (lw.size() > 2 && lw.back() == u's' && !lw.ends_with(u"ss") && i + 1 < w.size())) {
          verb = i;
          break;
        }
      }
    }
    subject.assign(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(verb));
    const std::u16string lv = lowerAscii(w[verb]);
    if (inWordList(kIrregularPast, lv) || lv == u"had" || lv.ends_with(u"ed")) auxiliary = u"did";
    else if (lv == u"has" || (lv.size() > 2 && lv.back() == u's' && !lv.ends_with(u"ss"))) auxiliary = u"does";
    else auxiliary = u"do";
  }
  for (const std::u16string& word : w)
    if (inWordList(u" never nobody nothing nowhere ", lowerAscii(word))) negative = true;
  const std::u16string pronoun = tagPronoun(subject);
  if (negative) return auxiliary + u" " + pronoun;
  if (auxiliary == u"am") return u"aren't I";
  if (auxiliary == u"will") return u"won't " + pronoun;
  if (auxiliary == u"can") return u"can't " + pronoun;
  if (auxiliary == u"shall") return u"shan't " + pronoun;
  return auxiliary + u"n't " + pronoun;
}

// ---- "həm X, həm də Y" as the predicate ----

// "He is a teacher and writer" -> "He is both a teacher and a writer": "both" after the
// copula of the pair, and the second noun its own "a" where the first has one; "either
// ... or" the same way for "ya X, ya da Y".
void bothOfPredicates(std::u16string& english, std::u16string_view lead = u"both ", std::u16string_view joiner = u"and") {
  std::size_t at = std::u16string::npos;
  std::size_t size = 0;
  for (const std::u16string_view be : {u" is ", u" are ", u" am ", u" was ", u" were "}) {
    const std::size_t found = english.find(be);
    if (found < at) {
      at = found;
      size = be.size();
    }
  }
  if (at == std::u16string::npos) return;
  std::size_t start = at + size;
  if (english.compare(start, 4, u"not ") == 0) return;
  const std::size_t joint = english.find(u" and ", start);
  if (joint == std::u16string::npos) return;
  const std::size_t second = joint + 5;
  const bool article = english.compare(start, 2, u"a ") == 0 || english.compare(start, 3, u"an ") == 0;
  const bool secondArticle = english.compare(second, 2, u"a ") == 0 || english.compare(second, 3, u"an ") == 0 ||
                             english.compare(second, 4, u"the ") == 0;
  if (article && !secondArticle) {
    const char16_t first = second < english.size() ? english[second] : u' ';
    const bool vowel = first == u'a' || first == u'e' || first == u'i' || first == u'o' || first == u'u';
    english.insert(second, vowel ? u"an " : u"a ");
  }
  if (joiner != u"and") english.replace(joint, 5, u" " + std::u16string(joiner) + u" ");
  english.insert(start, lead);
}

// ---- a list of persons summed by "hamımız", "hamınız", "hamısı" ----

// "Mən, sən və o, hamımız dostuq." I, you and he, we are all friends: after the list
// and its comma the summing word keeps its pronoun before "are all".
void summedPersons(std::u16string& english, const std::u16string& source) {
  static constexpr vrn::AzForm kWe(", hamımız ");
  static constexpr vrn::AzForm kYou(", hamınız ");
  static constexpr vrn::AzForm kThey(", hamısı ");
  const std::string text = azen::AzEnLowerCase(azen::NarrowView(source)) + " ";
  std::u16string_view pronoun;
  if (text.find(kWe.view()) != std::string::npos) pronoun = u"we";
  else if (text.find(kYou.view()) != std::string::npos) pronoun = u"you";
  else if (text.find(kThey.view()) != std::string::npos) pronoun = u"they";
  if (pronoun.empty()) return;
  for (const std::u16string_view all : {u" are all ", u" were all ", u" will all "}) {
    const std::size_t at = english.find(all);
    if (at == std::u16string::npos || at == 0 || english[at - 1] == u',') continue;
    const std::u16string before = english.substr(0, at);
    if (before.find(u" and ") == std::u16string::npos || before.find(u',') == std::u16string::npos) return;
    english.insert(at, u", " + std::u16string(pronoun));
    return;
  }
}

// ---- a second predicate without a subject of its own ----

// "O həkim deyil, müəllimdir." (He is not a doctor, he is a teacher): a nominal
// predicate alone after the last comma has the first clause's subject, which its
// English "it" did not say. The subject's pronoun comes from the English of the first
// clause ("He", "My mother" she, "The children" they); a word of weather keeps "it"
// ("O evdə deyil, soyuqdur.").
// The pronoun of the subject that opens the first clause of `source` (up to `comma`) when
// that clause is its subject and a verb with no object ("Anam gəldi" she, "Uşaqlar
// oynadı" they, "Anar işlədi" he): a person noun or a name, with no case of its own;
// empty for any other clause ("Kitabı oxudum": the book is no person).
std::u16string personOfOpeningSubject(const std::u16string& source, std::size_t comma) {
  std::vector<std::string> w;
  const std::string head = azen::NarrowView(source.substr(0, comma));
  for (std::size_t at = 0; at < head.size();) {
    const std::size_t from = head.find_first_not_of(' ', at);
    if (from == std::string::npos) break;
    const std::size_t to = std::min(head.find(' ', from), head.size());
    w.push_back(head.substr(from, to - from));
    at = to;
  }
  if (w.size() < 2) return {};
  azen::TSoz subject;
  azen::AnalyseWord(azen::AzEnLowerCase(w.front()), subject);
  if (!subject.codes.starts_with(azen::codes::kNounClass)) return {};
  bool plural = false;
  for (std::size_t at = azen::codes::kNounClass.size(); at + 3 <= subject.codes.size(); at += 3) {
    const std::string_view code = std::string_view(subject.codes).substr(at, 3);
    plural = plural || code == azen::codes::kPlural;
    if (code != azen::codes::kPlural && code != azen::codes::kCode086 && code != azen::codes::kCode087 &&
        code != azen::codes::kCode044 && code != azen::codes::kCode098)
      return {};
  }
  // The words between the subject and the verb: no object of the verb (a bare or an
  // accusative noun) stands there to be what the second predicate describes.
  for (std::size_t k = 1; k + 1 < w.size(); ++k) {
    azen::TSoz between;
    azen::AnalyseWord(azen::AzEnLowerCase(w[k]), between);
    const bool nominal = between.codes.starts_with(azen::codes::kNounClass) ||
                         between.codes.starts_with(azen::codes::kPronounClass);
    if (nominal && (between.codes.size() == 3 || between.codes.ends_with(azen::codes::kCase074))) return {};
  }
  azen::TSoz verb;
  azen::AnalyseWord(azen::AzEnLowerCase(w.back()), verb);
  if (!verb.codes.starts_with(azen::codes::kVerbClass)) return {};
  const std::size_t digit = azen::codes::kPersonFlag2Digit - 1;
  const char person = subject.flags2.size() > digit ? subject.flags2[digit] : ' ';
  if (person != azen::codes::kFemaleNounMark && person != azen::codes::kPersonNounMark) return {};
  if (plural) return u"they";
  return person == azen::codes::kFemaleNounMark ? u"she" : u"he";
}

void subjectOfSecondPredicate(std::u16string& english, const std::u16string& source) {
  const std::size_t comma = source.rfind(u',');
  if (comma == std::u16string::npos) return;
  std::string after = azen::AzEnLowerCase(azen::NarrowView(vrn::Trim(source.substr(comma + 1))));
  while (!after.empty() && (after.back() == '.' || after.back() == '!')) after.pop_back();
  // A joining word may open it ("O evdədir, amma xəstədir." He is at home, but he is ill).
  static constexpr vrn::AzForm kJoiners(" amma lakin ancaq və ");
  const std::size_t firstBlank = after.find(' ');
  if (firstBlank != std::string::npos && kJoiners.view().find(" " + after.substr(0, firstBlank) + " ") != std::string_view::npos)
    after.erase(0, firstBlank + 1);
  if (after.empty() || std::count(after.begin(), after.end(), ' ') > 1) return;
  // A verb of its own is a clause of its own ("Bax, yağış yağır." Look, it is raining);
  // the past copula "idi" written apart is the predicate's.
  static constexpr vrn::AzForm kPastCopulas(" idi idim idin idik idiniz idilər ");
  const std::string lastWord = after.substr(after.rfind(' ') == std::string::npos ? 0 : after.rfind(' ') + 1);
  azen::TSoz analysed;
  azen::AnalyseWord(lastWord, analysed);
  if (analysed.codes.starts_with(azen::codes::kVerbClass) &&
      kPastCopulas.view().find(" " + lastWord + " ") == std::string_view::npos)
    return;
  for (std::size_t at = 0; at <= after.size();) {
    const std::size_t end = std::min(after.find(' ', at), after.size());
    std::string w = after.substr(at, end - at);
    for (std::size_t cut = w.size(); cut > 2; --cut)
      if (azen::lists::WeatherAdjectives.has(w.substr(0, cut))) return;
    at = end + 1;
  }
  static constexpr std::u16string_view kSecond[][3] = {
      {u", it is ", u" is ", u", "},          {u", it was ", u" was ", u", "},
      {u", but it is ", u" is ", u", but "},  {u", but it was ", u" was ", u", but "},
      {u", and it is ", u" is ", u", and "}, {u", and it was ", u" was ", u", and "}};
  for (const auto& [second, be, joiner] : kSecond) {
    const std::size_t at = english.rfind(second);
    if (at == std::u16string::npos || english.find(u',') != at) continue;
    // The first clause: its subject, then its own "is"/"was" ("are"/"were").
    std::size_t verb = std::u16string::npos;
    for (const std::u16string_view first : {u" is ", u" was ", u" are ", u" were "})
      verb = std::min(verb, english.find(first));
    // A first clause of another verb names its subject first when it is a pronoun ("He
    // came, but he was ill").
    if (verb == std::u16string::npos || verb > at) verb = std::min(english.find(u' '), at);
    std::vector<std::u16string> subject;
    for (std::size_t from = 0; from < verb;) {
      const std::size_t to = std::min(english.find(u' ', from), verb);
      if (to > from) subject.push_back(english.substr(from, to - from));
      from = to + 1;
    }
    std::u16string pronoun = tagPronoun(subject);
    // A first clause of another verb whose subject is a person: that person ("Anam
    // gəldi, amma yorğun idi." My mother came, but she was tired).
    const bool otherVerb = english.compare(verb, 4, u" is ") != 0 && english.compare(verb, 5, u" was ") != 0 &&
                           english.compare(verb, 5, u" are ") != 0 && english.compare(verb, 6, u" were ") != 0;
    if (otherVerb) {
      const std::u16string person = personOfOpeningSubject(source, comma);
      if (!person.empty()) {
        english.replace(at, second.size(),
                        std::u16string(joiner) + person + std::u16string(person == u"they" ? (be == u" is " ? u" are " : u" were ") : be));
        return;
      }
    }
    const bool pronounFirst = subject.size() == 1 && inWordList(u" he she they ", lowerAscii(subject.front()));
    if ((!pronounFirst && english.compare(verb, 4, u" is ") != 0 && english.compare(verb, 5, u" was ") != 0 &&
         english.compare(verb, 5, u" are ") != 0 && english.compare(verb, 6, u" were ") != 0) ||
        pronoun == u"it" || pronoun == u"I" || pronoun == u"you" || pronoun == u"we" || pronoun == u"there") return;
    const std::u16string_view plural = be == u" is " ? u" are " : u" were ";
    english.replace(at, second.size(), std::u16string(joiner) + pronoun + std::u16string(pronoun == u"they" ? plural : be));
    return;
  }
}

// The prepared sentence (State.NormalisedSentence, its marks carried) translated and
// finished: the clause prefix, then the English, every carried run in it.
std::u16string translateBody(const std::u16string& body) {
  const std::string askedEnd = State.SentenceEnd;
  const bool confirmation = takeConfirmationTag();
  if (confirmation) State.SentenceEnd = ".";
  azen::ApplySentenceRewrites();
  azen::SplitPredicatePossible();
  State.AzEnSentence = vrn::Trim(State.NormalisedSentence) + u" ";
  azen::TranslateSegments();
  State.Carried.keepMarks(State.AzEnSentence, [](char16_t c) { return c == u'|'; });
  azen::MarkQuotations();
  azen::CarryLoneBrackets();
  azen::TranslateBrackets();
  const std::u16string carriedSource = State.AzEnSentence;

  std::u16string clausePrefix;
  std::u16string english;
  const std::vector<std::u16string> stretches = cutIntoStretches(State.AzEnSentence);
  // Only the last stretch ends the sentence: the others are statements, whatever the
  // terminator (their last clause is no question).
  const std::string sentenceEnd = State.SentenceEnd;
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    State.AzEnSentence = stretches[i];
    const bool lastStretch = i + 1 == stretches.size();
    State.SentenceEnd = lastStretch || !IsQuestionEnd(sentenceEnd) ? sentenceEnd : ".";
    std::u16string prefix;
    const std::u16string stretchEnglish = translateStretch(prefix);
    // The first stretch's marker goes in front of the sentence; a later one's stays
    // where it stood.
    if (i == 0)
      clausePrefix = prefix;
    else
      english += u" " + prefix;
    english += u" " + stretchEnglish;
  }
  english = finishEnglish(english, azen::AzEnInternalToWide(azen::NarrowView(withBlanksAfterCommas(tidyBlanks(body)))));
  if (State.EitherOpening) eitherFirst(english, body);
  if (State.EitherInside) eitherInside(english);
  // "Təkcə X deyil, Y də V": the lead of the pair's first half opens the English of
  // the clause about Y, whose first word is written small unless it is "I" or a name.
  if (!State.NotOnlyLead.empty() && !english.empty()) {
    const bool pronounI = english.size() > 1 && english[0] == u'I' && english[1] == u' ';
    if (!pronounI && !State.NotOnlyKeepsCapital && english[0] >= u'A' && english[0] <= u'Z')
      english[0] = static_cast<char16_t>(english[0] + 32);
    english.insert(0, State.NotOnlyLead);
  }
  if (State.NotOnlyJoined) notOnlyOfJoined(english);
  if (State.PairedBothPredicate) bothOfPredicates(english);
  if (State.EitherPredicate) bothOfPredicates(english, u"either ", u"or");
  if (State.NeitherNorCopula) neitherNorOfCopula(english);
  if (State.NeitherNorHave) neitherNorOfHave(english);
  if (State.NeitherSubjects) neitherNorOfSubjects(english);
  if (State.SeasonFirst) seasonFirst(english);
  if (State.OwnerOfCompany) {
    for (const std::u16string_view owner : {u" her own ", u" his own "}) {
      const std::size_t at = english.find(owner);
      if (at == std::u16string::npos) continue;
      english.erase(at + owner.size() - 4, 4);
      break;
    }
  }
  if (State.BeforeClauseLast) beforeClauseLast(english);
  if (State.SinceClauseLast) sinceClauseLast(english);
  // The same for the lead of "nə X, nə də Y" and of "hətta" ("Neither Leyla nor ", "Even ").
  if (State.LeadReplacesIf) {
    for (const std::u16string_view ifWord : {u"If ", u"if "})
      if (english.starts_with(ifWord)) english.erase(0, ifWord.size());
    if (State.LeadIsSubject)
      for (const std::u16string_view pronoun : {u"he ", u"she ", u"He ", u"She "})
        if (english.starts_with(pronoun)) english.erase(0, pronoun.size());
  }
  if (!State.OpeningLead.empty() && !english.empty()) {
    const bool pronounI = english.size() > 1 && english[0] == u'I' && (english[1] == u' ' || english[1] == u'\'');
    if (!pronounI && !State.OpeningLeadKeepsCapital && english[0] >= u'A' && english[0] <= u'Z')
      english[0] = static_cast<char16_t>(english[0] + 32);
    english.insert(0, State.OpeningLead);
  }
  subjectOfSecondPredicate(english, body);
  summedPersons(english, body);
  if (confirmation) {
    // The statement's English, then its tag: "You are a student, aren't you?"
    const std::u16string tag = confirmationTag(english);
    State.SentenceEnd = askedEnd;
    while (!english.empty() && (english.back() == u' ' || english.back() == u'.')) english.pop_back();
    if (!tag.empty()) english += u", " + tag;
  }
  State.Carried.ensureCarried(english, carriedSource);
  // A prefix made of a number alone comes trimmed: a blank keeps it off the English.
  if (!clausePrefix.empty() && clausePrefix.back() != u' ' && !english.empty())
    clausePrefix += u' ';
  // A bracket's translation opening the English is still its placeholder when the
  // capital is written: the capital goes in once it is back ("(Red book) was here.").
  const bool opensWithRun = english.find(azen::CarriedRuns::kMark) < 3;
  const bool opensWithSegment = State.Carried.opensSegment(english);
  english = clausePrefix + english;
  State.Carried.restore(english);
  if (opensWithRun && clausePrefix.empty()) capitaliseOpening(english);
  // A segment's English opening the sentence takes the capital after its bar.
  if (opensWithSegment && clausePrefix.empty() && english.size() > 1 && isAsciiLetter(english[1]))
    upperAt(english, 1);
  for (std::u16string& word : State.SentenceUnknownWords) State.Carried.restore(word);
  return english;
}

// A stop, "!" or "?" at `i` inside a quotation (an odd number of quotes before it),
// right before its closing quote, a blank and a small letter, or a dash, a blank and a
// small letter ("\"Necəsən?\" - deyə soruşdu.").
bool endsQuotedSpeech(const RemainingText& rest, std::size_t i, std::size_t quotesBefore) {
  const char16_t c = rest.at(i);
  if (!(c == u'.' || c == u'!' || c == u'?') || quotesBefore % 2 != 1 || i + 3 >= rest.size() ||
      rest.at(i + 1) != u'"' || rest.at(i + 2) != u' ')
    return false;
  if (continuesSentence(rest.at(i + 3))) return true;
  const char16_t dash = rest.at(i + 3);
  return (dash == u'-' || dash == u'\u2013' || dash == u'\u2014') && i + 5 < rest.size() && rest.at(i + 4) == u' ' &&
         continuesSentence(rest.at(i + 5));
}

// After quoted speech the sentence goes on: its English opens with a small letter, but
// for "I" ("\"Gəl!\" dedim." "Come!" I said.).
void continueAfterQuotedSpeech(std::u16string& english) {
  std::size_t end = 0;
  while (end < english.size() && isAsciiLetter(english[end])) ++end;
  if (end == 0 || english.compare(0, end, u"I") == 0) return;
  if (english[0] >= u'A' && english[0] <= u'Z') english[0] = static_cast<char16_t>(english[0] + 32);
}

// How far a colon or semicolon inside a bracket looks for its ")".
constexpr std::size_t kBracketReach = 500;

// Finds the end of the next sentence: sets State.SentenceEnd and returns the position
// of its terminator (0-based), or the length of the text when there is none.
std::size_t findSentenceEnd(const RemainingText& rest) {
  const std::size_t n = rest.size();
  // Brackets opened in the sentence so far. Whether a ")" follows on the same line
  // within kBracketReach characters: the answer holds up to the character that gave it.
  std::size_t open = 0;
  std::size_t quotes = 0;
  std::size_t answeredUpTo = 0;
  bool closes = false;
  const auto closesOnItsLine = [&](std::size_t i) {
    if (i < answeredUpTo) return closes;
    const std::size_t end = std::min(n, i + 1 + kBracketReach);
    closes = false;
    answeredUpTo = i;  // the reach ran out: ask again at the next character
    for (std::size_t j = i + 1; j < end; ++j) {
      const char16_t d = rest.at(j);
      if (d == u')' || d == u'\r' || d == u'\n') {
        closes = d == u')';
        answeredUpTo = j;
        break;
      }
    }
    return closes;
  };
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t c = rest.at(i);
    if (c == u'(') ++open;
    if (c == u')' && open > 0) --open;
    if (c == u'"') ++quotes;
    if (!isTerminatorStart(c) || rest.isGuardedStop(i)) continue;
    if (i + 1 < n && isCloser(rest.at(i + 1))) continue;
    // Quoted speech ends with its own terminator and the closing quote, and the sentence
    // goes on after it in small letters ("\"Gəl!\" dedi."): the quote ends a sentence
    // of its own, the quote and blank with its terminator.
    if (endsQuotedSpeech(rest, i, quotes)) {
      State.SentenceEnd = azen::NarrowView(rest.copy(i, 3));
      return i;
    }
    // Quoted speech that ends with its own terminator and the closing quote, another
    // sentence or quotation after it ("\"Mən gəlirəm?\" \"Sən gəl.\""): the closing quote
    // and the blank after it end the sentence with the terminator, so the quote stays
    // with the words it closes.
    if ((c == u'.' || c == u'!' || c == u'?') && quotes % 2 == 1 && i + 1 < n && rest.at(i + 1) == u'"') {
      const std::size_t length = i + 2 < n && rest.at(i + 2) == u' ' ? 3 : 2;
      State.SentenceEnd = azen::NarrowView(rest.copy(i, length));
      return i;
    }
    // A colon or semicolon inside a bracket that closes on the same line ("(bax: beşinci
    // fəsil)") ends no sentence: the bracket stays whole.
    if ((c == u':' || c == u';') && open > 0 && closesOnItsLine(i)) continue;
    // A colon between digits is part of a clock time or a ratio ("1:41", "2:1").
    if (c == u':' && i > 0 && i + 1 < n && isWideDigit(rest.at(i - 1)) && isWideDigit(rest.at(i + 1)))
      continue;
    for (const std::u16string_view t : kTerminators) {
      if (i + t.size() > n) continue;
      bool match = true;
      for (std::size_t k = 0; match && k < t.size(); ++k)
        match = rest.at(i + k) == t[k] && !(t[k] == u'.' && rest.isGuardedStop(i + k));
      if (!match) continue;
      State.SentenceEnd = azen::NarrowView(t);
      return i;
    }
  }
  return n;
}

// One sentence: cut, prepared, translated, delivered. False when the text ends.
bool translateSentence(RemainingText& rest, TextRun& run) {
  const auto isDash = [](char16_t ch) { return ch == u'-' || ch == u'\u2013' || ch == u'\u2014'; };
  const bool afterQuotedSpeech =
      State.SentenceEnd.size() == 3 && State.SentenceEnd[1] == '"' && !rest.isBlank() &&
      (continuesSentence(rest.at(0)) ||
       (rest.size() > 2 && isDash(rest.at(0)) && rest.at(1) == u' ' && continuesSentence(rest.at(2))));
  State.AzEnSentence.clear();
  State.SentenceEnd.clear();
  // A sentence whose clauses reach no analysis must not be delivered with the unknown
  // words of the sentence before it.
  azen::UnknownWords.clear();
  State.SentenceUnknownWords.clear();
  rest.appendBlank();

  // The list marker: only its leading run and a few characters after it decide.
  std::size_t run0 = 0;
  while (run0 < rest.size() && isListMarkChar(rest.at(run0))) ++run0;
  const std::string listPrefix = azen::SplitListNumber(azen::NarrowView(rest.copy(0, run0 + 8)));
  rest.drop(listPrefix.size());

  const std::size_t end = findSentenceEnd(rest);
  const std::size_t terminatorLength = State.SentenceEnd.size();
  // Without a terminator the body is all that is left but its last character (the
  // blank appended above, unless a list marker took it).
  const std::size_t bodyLength =
      terminatorLength > 0 ? end : (rest.size() > 0 ? rest.size() - 1 : 0);
  const std::u16string body = rest.copy(0, bodyLength);
  const int sourceStart = run.sourceEnd;
  run.sourceEnd += static_cast<int>(listPrefix.size() + body.size() + terminatorLength);
  rest.drop(bodyLength + terminatorLength);
  const std::u16string start2 = rest.copy(0, 2);
  if (start2 == viewOf(azen::words::kLetterCommaStart1) ||
      start2 == viewOf(azen::words::kLetterCommaStart2))
    rest.setChar(1, u' ');

  // Quoted speech whose closing quote came with the terminator ("\"Mən gəlirəm?\" "):
  // its one opening quote goes before the English, and the words inside are read as
  // the sentence they are.
  std::u16string opening;
  std::u16string spoken = body;
  if (State.SentenceEnd.size() >= 2 && State.SentenceEnd[1] == '"' &&
      std::count(body.begin(), body.end(), u'"') == 1) {
    const std::size_t quote = body.find_first_not_of(u' ');
    if (quote != std::u16string::npos && body[quote] == u'"') {
      opening = body.substr(0, quote + 1);
      spoken = body.substr(quote + 1);
    }
  }
  std::u16string cleaned = spoken;
  azen::ProtectNumberCommas(cleaned);
  State.NormalisedSentence = vrn::ReplaceAll(tidyBlanks(cleaned), u"\u00AD", u"");
  const int progress = static_cast<int>(terminatorLength + State.NormalisedSentence.size());
  State.Carried.clear();
  std::u16string english;
  try {
    // A sentence of marks, brackets and blanks alone has nothing to translate: it goes
    // out as it came.
    if (azen::HasWordToTranslate(spoken)) {
      run.foreign.markSentence(State.NormalisedSentence);
      State.Carried.keepMarks(State.NormalisedSentence, isEngineMark);
      carryCommaRuns(State.NormalisedSentence);
      carrySignWords(State.NormalisedSentence);
      carryTextAfterAWordsStop(State.NormalisedSentence);
      carryWordsWithUsersBackslash(State.NormalisedSentence);
      english = translateBody(spoken);
    } else {
      std::u16string kept = spoken;
      run.foreign.markSentence(kept);
      english = azen::AzEnInternalToWide(azen::NarrowView(kept));
    }
    english = azen::AzEnInternalToWide(listPrefix) + opening + english;
    if (afterQuotedSpeech) continueAfterQuotedSpeech(english);
    run.foreign.restore(english);
    for (std::u16string& word : State.SentenceUnknownWords) run.foreign.restore(word);
  } catch (const vrn::SilentAbort&) {
    throw;  // the user's action ends, as before
  } catch (const std::bad_alloc&) {
    english = run.givenAsTyped(sourceStart, terminatorLength, "out of memory");
  } catch (const std::exception& e) {
    english = run.givenAsTyped(sourceStart, terminatorLength, e.what());
  } catch (...) {
    english = run.givenAsTyped(sourceStart, terminatorLength, "error");
  }

  // An English abbreviation that ends the sentence ("at 7 p.m.") gives it its stop: the
  // terminator's own stop follows without a second one.
  if (!State.SentenceEnd.empty() && State.SentenceEnd.front() == '.' && endsWithStoppedAbbreviation(english))
    english.pop_back();
  const std::u16string terminator = azen::WidenView(State.SentenceEnd);
  const int translationStart = run.translationEnd;
  run.translationEnd += static_cast<int>(english.size() + terminator.size());
  const std::u16string delivered = english + terminator;
  run.result += delivered;
  vrn::ProcessMessages();
  vrn::ProgressStep(vrn::CallbackOwner, progress);
  vrn::ShowTranslatedSentence(vrn::CallbackOwner, delivered, run.sourcePosition(sourceStart),
                              run.sourcePosition(run.sourceEnd), translationStart,
                              run.translationEnd, State.SentenceUnknownWords);
  return State.AzEnRunning && !rest.isBlank();
}

}  // namespace

std::string azen::SplitListNumber(std::string_view text) {
  std::size_t run = 0;
  while (run < text.size() && isListMarkChar(static_cast<unsigned char>(text[run]))) ++run;
  std::string prefix(text.substr(0, run));
  const std::string_view copy = text.substr(run);
  for (const std::string_view closer : {std::string_view(") "), std::string_view(". ")}) {
    const long long p = vrn::Pos(closer, copy);
    if (p < 1 || p > 4) continue;
    const std::string_view number = copy.substr(0, static_cast<std::size_t>(p - 1));
    const bool isNumber = !number.empty() && std::all_of(number.begin(), number.end(), [](char c) {
      return c >= '0' && c <= '9';
    });
    // ". " is tried only when ") " gave nothing.
    if (isNumber) return prefix + std::string(copy.substr(0, static_cast<std::size_t>(p + 1)));
  }
  return prefix;
}

void azen::TranslateAzEnText(const std::u16string& text, std::u16string& result) {
  vrn::ProgressSetMax(vrn::CallbackOwner, static_cast<int>(text.size()));
  StartAzEnText();
  result.clear();
  const std::string internal = AzEnWideToInternal(text);
  TextRun run{text, result, {}, ForeignRuns(text, internal), 0, 0};
  std::u16string base = WidenView(internal);
  run.particles.dropParticles(base);
  RemainingText rest(std::move(base));
  try {
    while (translateSentence(rest, run)) {
    }
  } catch (...) {
    // The text ends at the failing sentence; what was delivered stays.
  }
}
