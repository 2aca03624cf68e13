// The clause text before it is split, and the analysis of its words into the slots.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/driver/CarriedRuns.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/PascalString.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace azen;
using azen::passes::ClauseView;

namespace {

using kit::headOf;
using kit::parseSuffixes;
using kit::tailAfter;
using lists::WordList;

std::string spaced(const WordList& w) { return " " + std::string(w.entry()) + " "; }

bool replaceFirst(std::string& text, std::string_view from, std::string_view to) {
  const std::size_t at = text.find(from);
  if (at == std::string::npos) return false;
  text.replace(at, from.size(), to);
  return true;
}

// Second members of the paired conjunctions: the particles written after them go.
struct SecondMember {
  std::array<const WordList*, 3> pattern;  // after ", "; unused items null
  const WordList* replacement;             // after ", "
  const WordList* conjunction;             // must remain in the text as a word
};
const SecondMember kSecondMembers[] = {
    {{&lists::PairedConjunctionA, &lists::EncliticParticleB, &lists::ReinforcingParticle},
     &lists::PairedConjunctionA, &lists::PairedConjunctionA},
    {{&lists::PairedConjunctionA, &lists::EncliticParticleB, nullptr},
     &lists::PairedConjunctionA, &lists::PairedConjunctionA},
    {{&lists::PairedConjunctionB, &lists::EncliticParticleA, &lists::ReinforcingParticle},
     &lists::PairedConjunctionB, &lists::PairedConjunctionB},
    {{&lists::PairedConjunctionB, &lists::EncliticParticleA, nullptr},
     &lists::PairedConjunctionB, &lists::PairedConjunctionB},
    {{&lists::PairedConjunctionCVariant, &lists::EncliticParticleB, nullptr},
     &lists::PairedConjunctionC, &lists::PairedConjunctionC},
    {{&lists::PairedConjunctionC, &lists::EncliticParticleB, nullptr},
     &lists::PairedConjunctionC, &lists::PairedConjunctionC},
    {{&lists::PairedConjunctionCVariant, nullptr, nullptr},
     &lists::PairedConjunctionC, &lists::PairedConjunctionC},
};

void normaliseSecondMembers(std::string& text) {
  for (const SecondMember& row : kSecondMembers) {
    std::string pattern = ", ";
    for (const WordList* item : row.pattern)
      if (item != nullptr) pattern += std::string(item->entry()) + " ";
    const std::string replacement = ", " + std::string(row.replacement->entry()) + " ";
    std::string copy = text;
    if (!replaceFirst(copy, pattern, "")) continue;
    if (kit::holds(copy, spaced(*row.conjunction))) replaceFirst(text, pattern, replacement);
  }
}

// The numbering mark of a repeated conjunction. A control byte, so that no text
// the user wrote can be taken for one.
std::string numberMark(int n) { return "\x01" + std::to_string(n) + " "; }

// A repeated conjunction: every occurrence numbered; the first ones dropped and the
// later ones (after a comma) replaced by a coordinating word. An occurrence that
// stands after no comma gets its conjunction back.
void numberRepeatedConjunction(std::string& text, const WordList& conjunction, bool keepLast) {
  const std::string word = spaced(conjunction);
  std::string copy = text;
  int k = 0;
  // Each replacement removes one occurrence, so the loop ends.
  while (replaceFirst(copy, word, " " + numberMark(k + 1))) ++k;
  if (k < 2) return;
  text = copy;
  if (keepLast) {
    for (int n = 1; n < k; ++n) replaceFirst(text, numberMark(n), "");
    replaceFirst(text, ", " + numberMark(k), spaced(lists::CoordinatingWord));
  } else {
    replaceFirst(text, numberMark(1), "");
    for (int n = 2; n <= k; ++n)
      replaceFirst(text, ", " + numberMark(n), spaced(lists::OrSlot));
  }
  for (int n = 1; n <= k; ++n) text = vrn::ReplaceAll(text, numberMark(n), word.substr(1));
}

}  // namespace

namespace {

// The words the clause-text rewrites look for, which the clause's first word may be
// with the sentence's capital ("Həm mən, həm sən gəldik.").
bool isClauseTextWord(const std::string& lower) {
  for (const WordList* w : {&lists::PairedConjunctionA, &lists::PairedConjunctionB, &lists::PairedConjunctionC,
                            &lists::PairedConjunctionCVariant, &lists::EncliticParticleA, &lists::EncliticParticleB})
    if (lower == w->entry()) return true;
  return false;
}

// "X da, Y da" (either particle, after each member, a comma after all but the last) is
// "X və Y", as the paired conjunctions are: "Kitab da, qələm də var." a book and a pen.
// The particle after the first member must have its comma; the members keep theirs.
void particlePairs(std::string& text) {
  struct Found {
    std::size_t at, size;
    bool comma;
  };
  std::vector<Found> found;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != ' ') continue;
    for (const WordList* particle : {&lists::EncliticParticleA, &lists::EncliticParticleB}) {
      const std::string p = " " + std::string(particle->entry());
      if (text.compare(i, p.size(), p) != 0 || i + p.size() >= text.size()) continue;
      const char after = text[i + p.size()];
      if (after == ' ') found.push_back({i, p.size(), false});
      if (after == ',' && i + p.size() + 1 < text.size() && text[i + p.size() + 1] == ' ')
        found.push_back({i, p.size(), true});
    }
  }
  if (found.size() < 2 || !found.front().comma) return;
  for (std::size_t k = 0; k + 1 < found.size(); ++k)
    if (!found[k].comma) return;
  State.ParticlePairJoined = true;
  // From the last, so that the places found stay right.
  const std::string joined = " " + std::string(lists::CoordinatingWord.entry());
  for (std::size_t k = found.size(); k-- > 0;) {
    const Found& f = found[k];
    if (k + 1 == found.size()) text.erase(f.at, f.size);                 // the last: it goes
    else if (k + 2 == found.size()) text.replace(f.at, f.size + 1, joined);  // before the last member
    else text.erase(f.at, f.size);                                          // its comma stays
  }
}

}  // namespace

std::string azen::passes::rewriteClauseText(std::string text) {
  text = " " + text + " ";
  const std::size_t afterFirst = text.find(' ', 1);
  if (afterFirst != std::string::npos) {
    const std::string first = AzEnLowerCase(text.substr(1, afterFirst - 1));
    if (isClauseTextWord(first)) text.replace(1, first.size(), first);
  }
  State.ParticlePairJoined = false;
  particlePairs(text);
  // "da"/"də" right after the word that opens the clause, or after the noun a genitive
  // pronoun or a demonstrative opens it with, is "too": it becomes the additive particle
  // the analysis reads ("Mən də gəlirəm" I come, too; "Mənim anam da müəllimdir"); after
  // a pronoun also with its comma after it ("O da, mən də gəldik").
  std::size_t afterSubject = afterFirst;
  if (afterFirst != std::string::npos &&
      lists::SubjectDeterminers.has(AzEnLowerCase(text.substr(1, afterFirst - 1))))
    afterSubject = text.find(' ', afterFirst + 1);
  // A time adverb may open the clause before its subject pronoun ("Sabah mən də gəlirəm."
  // I am coming tomorrow, too).
  if (afterFirst != std::string::npos && lists::OpeningTimeWords.has(AzEnLowerCase(text.substr(1, afterFirst - 1)))) {
    const std::size_t afterSecond = text.find(' ', afterFirst + 1);
    if (afterSecond != std::string::npos &&
        lists::TooSubjects.has(AzEnLowerCase(text.substr(afterFirst + 1, afterSecond - afterFirst - 1))))
      afterSubject = afterSecond;
  }
  // So does "qoy" before the one let ("Qoy o da gəlsin." Let him come, too; "Qoy bizim
  // uşaqlar da oynasın").
  if (afterFirst != std::string::npos && lists::LetWord.has(AzEnLowerCase(text.substr(1, afterFirst - 1)))) {
    std::size_t afterSecond = text.find(' ', afterFirst + 1);
    if (afterSecond != std::string::npos &&
        lists::SubjectDeterminers.has(AzEnLowerCase(text.substr(afterFirst + 1, afterSecond - afterFirst - 1))))
      afterSecond = text.find(' ', afterSecond + 1);
    if (afterSecond != std::string::npos) afterSubject = afterSecond;
  }
  if (afterSubject != std::string::npos)
    for (const lists::WordList* particle : {&lists::EncliticParticleA, &lists::EncliticParticleB}) {
      const std::string p = spaced(*particle);
      // "Yenə də" (still) is a phrase of its own; "X da, Y da" a pair (below), also
      // without its comma.
      if (AzEnLowerCase(text.substr(0, afterSubject)) + p == spaced(lists::ParticleBIdiomSmall) ||
          text.find(spaced(lists::EncliticParticleA), afterSubject + 1) != std::string::npos ||
          text.find(spaced(lists::EncliticParticleB), afterSubject + 1) != std::string::npos)
        continue;
      const std::string withComma = " " + std::string(particle->entry()) + ", ";
      if (text.compare(afterSubject, p.size(), p) == 0)
        text.replace(afterSubject, p.size(), spaced(lists::TooParticleWord));
      else if (afterSubject == afterFirst && lists::TooSubjects.has(AzEnLowerCase(text.substr(1, afterFirst - 1))) &&
               text.compare(afterSubject, withComma.size(), withComma) == 0)
        text.replace(afterSubject, withComma.size(), " " + std::string(lists::TooParticleWord.entry()) + ", ");
    }
  // So is the particle after a subject pronoun that opens a comma piece ("Mən müəllim
  // olduğum kimi, o da müəllimdir." ..., he is a teacher too), when the clause has no
  // other particle of the pair.
  for (const lists::WordList* particle : {&lists::EncliticParticleA, &lists::EncliticParticleB}) {
    const std::string p = spaced(*particle);
    const std::size_t at = text.find(p);
    if (at == std::string::npos || text.find(p, at + 1) != std::string::npos) continue;
    const std::size_t start = text.rfind(' ', at - 1);
    if (start == std::string::npos || start < 1 || text[start - 1] != ',') continue;
    if (!lists::TooSubjects.has(AzEnLowerCase(text.substr(start + 1, at - start - 1)))) continue;
    if (text.find(spaced(lists::EncliticParticleA)) != at && text.find(spaced(lists::EncliticParticleB)) != at) continue;
    text.replace(at, p.size(), spaced(lists::TooParticleWord));
  }
  // A particle standing as a word goes; a comma written after it stays.
  const auto dropParticle = [](std::string t, const WordList& particle) {
    t = vrn::ReplaceAll(t, " " + std::string(particle.entry()) + ", ", ", ");
    return vrn::ReplaceAll(t, spaced(particle), " ");
  };
  text = dropParticle(text, lists::EncliticParticleA);
  const bool idiom = kit::holds(text, spaced(lists::ParticleBIdiomSmall)) ||
                     kit::holds(text, spaced(lists::ParticleBIdiomCapital));
  if (!idiom) text = dropParticle(" " + text + " ", lists::EncliticParticleB);
  text = " " + text;
  normaliseSecondMembers(text);
  numberRepeatedConjunction(text, lists::PairedConjunctionA, true);
  numberRepeatedConjunction(text, lists::PairedConjunctionB, false);
  numberRepeatedConjunction(text, lists::PairedConjunctionC, false);
  return vrn::Trim(text) + " ";
}

namespace {
std::string gClauseAsWritten;
}  // namespace

void azen::passes::setClauseAsWritten(std::string text) { gClauseAsWritten = " " + std::move(text) + " "; }

bool azen::passes::particleFollowedAsWritten(std::string_view word, const lists::WordList& particles) {
  const std::size_t blank = word.rfind(' ');
  const std::string last(blank == std::string_view::npos ? word : word.substr(blank + 1));
  if (last.empty()) return false;
  const std::string_view text = gClauseAsWritten;
  const std::string before = " " + last + " ";
  for (std::size_t p = text.find(before); p != std::string_view::npos; p = text.find(before, p + 1)) {
    const std::size_t start = p + before.size();
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    std::string next(text.substr(start, end - start));
    if (!next.empty() && next.back() == ',') next.pop_back();
    if (particles.has(next)) return true;
  }
  return false;
}

int azen::passes::countClauseWords(std::string_view text) {
  if (vrn::Trim(text).empty()) return 0;
  return static_cast<int>(std::count(text.begin(), text.end(), ' '));
}

// ---- word analysis ----

namespace {

struct Hyphens {
  std::vector<std::size_t> at;  // 0-based positions from the second to the next-to-last character
};
Hyphens innerHyphens(std::string_view w) {
  Hyphens h;
  for (std::size_t k = 1; k + 1 < w.size(); ++k)
    if (w[k] == '-') h.at.push_back(k);
  return h;
}

void numberReading(ClauseView& c, int i, std::string_view number, std::string_view suffixPart) {
  c.clearMark(i);
  c.setStem(i, number);
  c.setStemCodes(i, codes::kNumberClass);
  c.setSuffixCodes(i, suffixPart.empty() ? std::string() : parseSuffixes(suffixPart));
  c.setFlags(i, codes::kNumberFlags);
  c.setEn(i, kit::ascii16(number));
  if (!suffixPart.empty() && kit::lastCode(c.codes(i - 1)) == codes::kGenitive &&
      c.suffixCodes(i) != codes::kOrdinal)
    c.setSuffixCodes(i, std::string(codes::kCode053) + c.suffixCodes(i));
  if (kit::holds(c.suffixCodes(i), codes::kOrdinal))
    c.setEn(i, kit::ascii16("the " + std::string(number) +
                            std::string(kit::englishOrdinalSuffix(number))));
}

// Text after a number's hyphen that can be its endings: letters alone ("da", "cü").
bool isSuffixPart(std::string_view part) {
  return !part.empty() && std::all_of(part.begin(), part.end(), [](char ch) {
    const auto b = static_cast<unsigned char>(ch);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 192;
  });
}

// Letters after a number's hyphen that are its endings: a chain of the suffix table
// ("10-da", "3-ünü"), or an ending the number takes of its own ("5-ci", "5-dək",
// "5-lik") with such a chain or nothing after it. Any other letters, a word of the
// dictionary ("10-kitab") or of none ("62-abc"), are the user's token.
bool isEndingsOfNumber(std::string_view part) {
  const std::string lower = AzEnLowerCase(part);
  if (parseSuffixes(lower) != codes::kNoParse) return true;
  const std::string_view own = lists::NumberOwnEndings.text;
  for (std::size_t from = 0; from < own.size();) {
    const std::size_t end = std::min(own.find(' ', from), own.size());
    const std::string_view ending = own.substr(from, end - from);
    from = end + 1;
    if (ending.empty() || !std::string_view(lower).starts_with(ending)) continue;
    const std::string_view rest = std::string_view(lower).substr(ending.size());
    if (rest.empty() || parseSuffixes(rest) != codes::kNoParse) return true;
  }
  return false;
}

// The number readings; false when the word is no number.
bool readNumber(ClauseView& c, int i, const std::string& w) {
  const Hyphens h = innerHyphens(w);
  if (h.at.empty()) {
    if (!AzEnIsNumber(w)) return false;
    numberReading(c, i, w, {});
    return true;
  }
  const std::string_view v(w);
  const std::string_view left = v.substr(0, h.at[0]);
  if (h.at.size() == 1) {
    const std::string_view right = v.substr(h.at[0] + 1);
    if (!AzEnIsNumber(left)) return false;
    if (AzEnIsNumber(right)) {
      numberReading(c, i, w, {});
      return true;
    }
    // Only endings follow the hyphen of a number with a suffix ("10-da"); anything
    // else ("2-26.03.1970", "43278-10%", a word of letters the form does not hold) is
    // the user's token, read as written.
    if (!isSuffixPart(right) || !isEndingsOfNumber(right)) return false;
    numberReading(c, i, left, right);
    return true;
  }
  // Numbers joined by hyphens with endings after the last ("12-15-də", a telephone
  // number "050-123-45-67-dir"): the numbers as written, then the endings.
  const std::size_t lastHyphen = h.at.back();
  if (!AzEnIsNumber(left)) return false;
  for (std::size_t k = 0; k + 1 < h.at.size(); ++k)
    if (!AzEnIsNumber(v.substr(h.at[k] + 1, h.at[k + 1] - h.at[k] - 1))) return false;
  const std::string_view right = v.substr(lastHyphen + 1);
  if (AzEnIsNumber(right) || !isSuffixPart(right) || !isEndingsOfNumber(right)) return false;
  numberReading(c, i, v.substr(0, lastHyphen), right);
  return true;
}

// Suffix codes of what follows the reading's stem in `w` (empty when nothing does).
std::string chainAfterStem(const std::string& w, const kit::WordReading& r) {
  const std::string_view rest = tailAfter(w, r.stem.size());
  return rest.empty() ? std::string() : parseSuffixes(rest, r.stemClass);
}

bool isReduplication(ClauseView& c, int i, const std::string& w, std::string_view half) {
  const kit::WordReading whole = kit::analyseWord(w);
  if (whole.found() && whole.stemClass == codes::kAdverbClass) return false;
  const kit::WordReading r = kit::analyseWord(std::string(half));
  kit::putReading(c, i, r);
  if (!r.found()) return true;
  const auto last = static_cast<unsigned char>(half.back());
  return r.stemClass == codes::kVerbClass && (last == 224 || last == 255);
}

void readHyphenated(ClauseView& c, int i, const std::string& w) {
  const std::size_t hyphen = w.find('-');
  const std::string left = w.substr(0, hyphen);
  const std::string right = w.substr(hyphen + 1);
  if (!left.empty() && left == right && isReduplication(c, i, w, left)) {
    c.setSuffixCodes(i, codes::kReduplicationSuffixes);
    c.setStemCodes(i, codes::kVerbClass);
    return;
  }
  kit::WordReading r = kit::analyseWord(w);
  kit::putReading(c, i, r);
  if (r.found()) {
    c.setSuffixCodes(i, chainAfterStem(w, r));
    return;
  }
  const std::string rightChain = parseSuffixes(right);
  if (rightChain != codes::kNoParse) {
    c.setSuffixCodes(i, rightChain);
    kit::putReading(c, i, kit::analyseWord(left));
    return;
  }
  r = kit::analyseWord(w);
  kit::putReading(c, i, r);
  c.setSuffixCodes(i, chainAfterStem(w, r));
}

bool isNameCapital(char byte) {
  const auto b = static_cast<unsigned char>(byte);
  return kit::isFormCapital(byte) && b != 218 && b != 220;
}

void readNameToken(ClauseView& c, int i, const std::string& w) {
  const std::string stem = w.substr(0, w.find('\\'));
  std::string flags(codes::kNameTokenFlags);
  if (!w.empty() && isNameCapital(w[0])) flags[1] = codes::kNameFlagged[0];
  c.clearMark(i);
  c.setStem(i, stem);
  c.setStemCodes(i, codes::kNounClass);
  c.setSuffixCodes(i, {});
  c.setFlags(i, flags);
  c.setFlags2(i, codes::kUnknownWordFlags2);
  const std::u16string name = AzEnInternalToWide(stem);
  c.setEn(i, (c.commaAfter(i - 1) ? u"-the " : u"-the #") + name);
  UnknownWords.push_back(AzEnInternalToWide(w));
}

bool beginsWithQuote(std::u16string_view english) {
  return !english.empty() &&
         (english[0] == u'"' || english[0] == u'\u201C' || english[0] == u'\u00AB');
}

void readQuotedToken(ClauseView& c, int i, const std::string& w) {
  std::size_t q = w.rfind('"');
  // An opening quote whose closing one is in no later word of the clause quotes the
  // rest of the word: all of it is the inner text, and only the opening quote goes
  // around its English.
  const bool closed = q != 0 && q != std::string::npos;
  q = closed ? q + 1 : w.size();
  const std::string quoted = w.substr(0, q);
  const std::string inner =
      closed ? quoted.substr(1, quoted.size() - 2) : quoted.substr(std::min<std::size_t>(1, quoted.size()));
  const std::u16string closing = closed ? u"\"" : u"";
  const std::string rest = w.substr(q);
  std::string suffixCodes = rest.empty() ? std::string() : parseSuffixes(rest, codes::kNounClass);
  // Text written against the closing quote that is no ending of the quoted word
  // ("a "b", "x "11:45") is the user's: it stays after the quotes as typed, and the
  // stem takes it in, so that no shorter stem is looked for.
  std::u16string after;
  if (suffixCodes == codes::kNoParse) {
    after = AzEnInternalToWide(rest);
    suffixCodes.clear();
  }
  kit::WordReading r = kit::analyseWord(quoted);
  if (r.english == AzEnInternalToWide(quoted)) r = kit::analyseWord(inner);
  kit::putReading(c, i, r);
  // The quotes the user wrote stay around the English, a transliterated one as well. A
  // quoted name no entry explains is transliterated whole: the look-up's shorter stem
  // would lose its last letters ("Turançı" read as "Turanç" with the accusative).
  if (r.found() && r.english != AzEnInternalToWide(inner))
    c.setEn(i, (beginsWithQuote(r.english) ? r.english : u"\"" + r.english + closing) + after);
  else
    c.setEn(i, u"\"" + WidenView(Transliterate(inner)) + closing + after);
  c.clearMark(i);
  c.setStem(i, after.empty() ? quoted : w);
  c.setStemCodes(i, codes::kNounClass);
  c.setSuffixCodes(i, suffixCodes);
  c.setFlags(i, codes::kNumberFlags);
  c.setFlags2(i, codes::kUnknownWordFlags2);
}

// The word no shortened stem explains: an unknown noun that stands for itself.
void unknownNounReading(ClauseView& c, int i, const std::string& w) {
  c.clearMark(i);
  c.setStem(i, w);
  c.setStemCodes(i, codes::kNounClass);
  c.setSuffixCodes(i, {});
  c.setFlags(i, codes::kUnknownWordFlags);
  c.setFlags2(i, codes::kUnknownWordFlags2);
  c.setEn(i, AzEnInternalToWide(w));
  const ClauseArrayRefs& a = c.arrays();
  for (myarray* forms : {&a.presForms, &a.pastForms, &a.partForms, &a.ingForms, &a.field11})
    forms->set(i, {});
}

// Suffixes after the stem; while they have no parse, the stem is shortened.
void parseSuffixesRepairingStem(ClauseView& c, int i, const std::string& w) {
  if (c.stemCodes(i) == codes::kUnknownClass) return;
  std::size_t stemLength = c.stem(i).size();
  const std::string rest = kit::removeAll(tailAfter(w, stemLength), "\\");
  if (!rest.empty()) c.setSuffixCodes(i, parseSuffixes(rest, c.stemCodes(i)));
  // Each round shortens the stem by one, so the loop ends.
  while (c.suffixCodes(i) == codes::kNoParse) {
    if (stemLength <= 1) return unknownNounReading(c, i, w);
    --stemLength;
    const kit::WordReading r = kit::analyseWord(c.stem(i).substr(0, stemLength));
    kit::putReading(c, i, r);
    if (!r.found()) return;
    if (stemLength <= 2) return unknownNounReading(c, i, w);
    c.setSuffixCodes(i, parseSuffixes(tailAfter(w, r.stem.size()), r.stemClass));
  }
}

void readDictionaryWord(ClauseView& c, int i, const std::string& w) {
  const kit::WordReading r = kit::analyseWord(w);
  kit::putReading(c, i, r);
  const std::string stemClass = c.stemCodes(i);
  if (stemClass.size() < 4) return parseSuffixesRepairingStem(c, i, w);
  const std::string own = stemClass.substr(3);
  const std::string rest(tailAfter(w, r.stem.size()));
  c.setSuffixCodes(i, own + (rest.empty() ? std::string() : parseSuffixes(rest, headOf(stemClass, 3))));
  c.setStemCodes(i, headOf(stemClass, 3));
}

std::string unquoteToken(std::string w) {
  for (char& ch : w) {
    const auto b = static_cast<unsigned char>(ch);
    if (b == 171 || b == 187) ch = '"';
    else if (ch == '~') ch = ' ';
  }
  if (w.find('\x1C') == std::string::npos) return w;
  std::replace(w.begin(), w.end(), '\x1C', '(');
  std::replace(w.begin(), w.end(), '\x1D', ')');
  return w;
}

// The words of a slot (a merge joins them with blanks).
std::vector<std::string> blankSeparated(const std::string& words) {
  std::vector<std::string> tokens;
  for (std::size_t from = 0; from <= words.size();) {
    const std::size_t blank = std::min(words.find(' ', from), words.size());
    tokens.push_back(words.substr(from, blank - from));
    from = blank + 1;
  }
  return tokens;
}

// Where the English inflection ends a verb phrase, and the slot its object fills.
constexpr char16_t kVerbPhraseEndMark = u'\x02';
constexpr std::u16string_view kObjectSlot = u"[4H]";

// The marks the word loop took off the edges of words, in the order of the words:
// they go back on the English once the clause's words are read.
struct EdgeMarks {
  int slot;  // the word's slot in the word loop
  std::string word, lead, trail;
};
std::vector<EdgeMarks> gEdgeMarks;
// The clause's words as the word loop left them.
std::vector<std::string> gLoopWords;

void analyseOneWord(ClauseView& c, int i, std::string w) {
  c.setSuffixCodes(i, {});
  c.setCodes(i, {});
  if (w.empty()) return;
  if (w.back() == ',') {
    if (AzEnIsNumber(w)) {
      c.setPunct(i, {});
    } else {
      c.setPunct(i, ",");
      w.pop_back();
    }
  }
  // The user's marks written against the word's edges ("gəldim)", "[kitab]") are
  // carried runs: the word is read without them, and its English takes them back at
  // the same edges.
  const CarriedRuns::WordEdges edges = State.Carried.wordEdges(WidenView(w));
  const std::string lead = w.substr(0, edges.leadEnd);
  const std::string trail = w.substr(std::min(edges.trailStart, w.size()));
  w = w.substr(edges.leadEnd, edges.trailStart - edges.leadEnd);
  c.setWord(i, w);
  const std::string held = w;
  if (w.empty()) return;
  if (readNumber(c, i, w)) {
  } else if (w.find('-') != std::string::npos && w != "-") {
    readHyphenated(c, i, w);
  } else if (w.find('\\') != std::string::npos) {
    readNameToken(c, i, w);
    parseSuffixesRepairingStem(c, i, w);
  } else {
    w = unquoteToken(std::move(w));
    if (!w.empty() && w[0] == '"') {
      readQuotedToken(c, i, w);
      parseSuffixesRepairingStem(c, i, w);
    } else {
      readDictionaryWord(c, i, w);
    }
  }
  c.setFlags(i, headOf(c.flags(i), codes::kFlagsLength));
  c.setFlags2(i, headOf(c.flags2(i), codes::kFlags2Length));
  c.setCodes(i, c.stemCodes(i) + c.suffixCodes(i));
  if (!lead.empty() || !trail.empty()) gEdgeMarks.push_back({i, held, lead, trail});
}

}  // namespace

void azen::passes::analyseClauseWords(ClauseView& c, std::string text) {
  gEdgeMarks.clear();
  const int count = c.n();
  std::size_t from = 0;
  for (int i = 1; i <= count && i <= kMaxClauseWords; ++i) {
    std::size_t blank = text.find(' ', from);
    if (blank == std::string::npos) blank = text.size();
    if (i == kMaxClauseWords && count > kMaxClauseWords) {
      // The slots are full: the rest of the clause stays together in the last one,
      // so that none of it is lost.
      const std::string rest = vrn::Trim(std::string_view(text).substr(from));
      c.setSuffixCodes(i, {});
      c.setWord(i, rest);
      unknownNounReading(c, i, rest);
      UnknownWords.push_back(AzEnInternalToWide(rest));
      c.setCodes(i, c.stemCodes(i));
      break;
    }
    analyseOneWord(c, i, text.substr(from, blank - from));
    from = blank + 1;
  }
  gLoopWords.assign(1, std::string());
  for (int i = 1; i <= count && i <= kMaxClauseWords; ++i) gLoopWords.push_back(c.word(i));
}

namespace {

// The slot from `slot` on (the token after `token` in it) that holds `word`; the
// cursor moves past it. False when no slot holds it.
bool findHeldWord(const ClauseView& c, const std::string& word, int& slot, std::size_t& token) {
  int s = slot;
  std::size_t t = token;
  for (; s <= c.n(); ++s, t = 0) {
    const std::vector<std::string> tokens = blankSeparated(c.word(s));
    while (t < tokens.size() && tokens[t] != word) ++t;
    if (t < tokens.size()) break;
  }
  if (s > c.n()) return false;
  slot = s;
  token = t + 1;
  return true;
}

// The marks written before a verb go before its own word, after the subject's slot
// of its English ("they mub zrf (play").
void putLeadingMarks(ClauseView& c, int slot, const std::u16string& lead) {
  std::u16string en = c.en(slot);
  const std::size_t verbEnd = en.find(kVerbPhraseEndMark);
  if (verbEnd == std::u16string::npos) {
    c.setEn(slot, lead + en);
    return;
  }
  std::size_t end = verbEnd;
  while (end > 0 && en[end - 1] == u' ') --end;
  const std::size_t blank = en.rfind(u' ', end == 0 ? 0 : end - 1);
  en.insert(blank == std::u16string::npos || end == 0 ? 0 : blank + 1, lead);
  c.setEn(slot, en);
}

// A verb's English ends its verb phrase at the end mark, and what a later word joins
// to it comes after that: the trailing marks go right after the verb, or after the
// slot its object fills ("oxudum)" read a book)).
void putTrailingMarks(ClauseView& c, int slot, const std::u16string& trail) {
  std::u16string en = c.en(slot);
  const std::size_t verbEnd = en.find(kVerbPhraseEndMark);
  if (verbEnd == std::u16string::npos) {
    en += trail;
  } else {
    const std::size_t next = std::min(en.find_first_not_of(u' ', verbEnd + 1), en.size());
    if (en.compare(next, kObjectSlot.size(), kObjectSlot) == 0) {
      en.insert(next + kObjectSlot.size(), trail);
    } else {
      std::size_t at = verbEnd;
      while (at > 0 && en[at - 1] == u' ') --at;
      en.insert(at, at < en.size() && en[at] == u' ' ? trail : trail + u" ");
    }
  }
  c.setEn(slot, en);
}

}  // namespace

void azen::passes::edgeMarksBack(ClauseView& c) {
  // Each word takes its marks back on the English of the slot that holds it now (a
  // merge joins words with blanks), the words searched in their order. A word no slot
  // holds any more went into a neighbour's English (an attribute into its noun's):
  // its leading marks go before the next word still held, its trailing ones after the
  // last one before it.
  int slot = 1;
  std::size_t token = 0;
  const int loopCount = static_cast<int>(gLoopWords.size()) - 1;
  for (const EdgeMarks& m : gEdgeMarks) {
    const std::u16string lead = AzEnInternalToWide(m.lead), trail = AzEnInternalToWide(m.trail);
    if (findHeldWord(c, m.word, slot, token)) {
      if (!trail.empty()) putTrailingMarks(c, slot, trail);
      if (!lead.empty()) putLeadingMarks(c, slot, lead);
      continue;
    }
    if (!lead.empty()) {
      for (int j = m.slot + 1; j <= loopCount; ++j) {
        int s = slot;
        std::size_t t = token;
        if (!findHeldWord(c, gLoopWords[static_cast<std::size_t>(j)], s, t)) continue;
        putLeadingMarks(c, s, lead);
        break;
      }
    }
    if (!trail.empty()) {
      for (int j = m.slot - 1; j >= 1; --j) {
        int s = 1;
        std::size_t t = 0;
        if (!findHeldWord(c, gLoopWords[static_cast<std::size_t>(j)], s, t)) continue;
        putTrailingMarks(c, s, trail);
        break;
      }
    }
  }
  gEdgeMarks.clear();
}
