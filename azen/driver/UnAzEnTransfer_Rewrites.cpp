// The normalising replacements of a sentence: the ordered groups of
// UnAzEnTransfer_RewriteList.h run over the 8-bit form, with the guards, the
// conditions and the possessive verb expression in their places.
//
// Every sentence goes through some two hundred texts and nearly all of them are not
// there, so the cost is in the asking: the list is put into the 8-bit form once, a
// sieve of the sentence's character pairs answers most questions without a search,
// and the blanks the padded groups add at the edges are written only when a search
// or a replacement needs them.
#include "azen/driver/UnAzEnTransfer.h"

#include "azen/AzEnCodes.h"
#include "azen/AzEnPhraseSieve.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/analysis/AzClauseLists.h"
#include "azen/driver/UnAzEnTransfer_RewriteList.h"
#include "azen/driver/ClausesOfTime.h"
#include "azen/driver/HaveRewrites.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"

#include "common/AzLetters.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using azen::State;
using namespace azen::rewrites;
using Sieve = azen::PhraseSieve<char>;

// Takes the marks of `stops` off the end of `w` and gives them back in their order
// ("gəldi?!" -> "gəldi" and "?!").
std::string takeTrailing(std::string& w, std::string_view stops = ".!?") {
  std::size_t end = w.size();
  while (end > 0 && stops.find(w[end - 1]) != std::string_view::npos) --end;
  std::string taken = w.substr(end);
  w.erase(end);
  return taken;
}

// A text of the list in the 8-bit form, with its sieve keys and the blanks at its ends.
struct Form {
  std::string text;
  Sieve::Keys keys;
  std::size_t leadBlanks = 0;
  std::size_t trailBlanks = 0;
  bool hasNonBlank = false;
};

Form formOf(std::string_view text8) {
  Form f{std::string(text8), Sieve::keysOf(text8)};
  const std::size_t first = f.text.find_first_not_of(' ');
  f.hasNonBlank = first != std::string::npos;
  if (f.hasNonBlank) {
    f.leadBlanks = first;
    f.trailBlanks = f.text.size() - 1 - f.text.find_last_not_of(' ');
  }
  return f;
}
Form azForm(std::string_view utf8) { return formOf(vrn::azFromUtf8(utf8)); }

// The sentence while the list runs. The blanks owed at its edges (one pair per row of
// a padded group) are written out only before a search that the sieve lets through.
class Sentence {
public:
  explicit Sentence(std::string s) : s_(std::move(s)) { resift(); }

  void pad() { ++owed_; }

  bool holds(const Form& f) { return find(f, 0) != std::string::npos; }

  // Every occurrence, left to right and without overlap, becomes `to`.
  void replaceAll(const Form& f, std::string_view to) {
    if (f.text.empty()) return;
    std::size_t at = find(f, 0);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(s_.size() + to.size());
    std::size_t done = 0;
    for (; at != std::string::npos; at = find(f, done)) {
      out.append(s_, done, at - done);
      out.append(to);
      done = at + f.text.size();
    }
    out.append(s_, done);
    s_ = std::move(out);
    resift();
  }

  // The text as it stands, blanks at the edges included.
  const std::string& text() {
    settle();
    return s_;
  }
  std::string take() && {
    settle();
    return std::move(s_);
  }

private:
  // The first occurrence at or after `from`. A text with something besides blanks
  // cannot start inside the sentence's leading blanks further than its own leading
  // blanks reach, nor end in its trailing ones: the search skips both edges.
  std::size_t find(const Form& f, std::size_t from) {
    if (!sieve_.mayHold(f.keys)) return std::string::npos;
    settle();
    if (!f.hasNonBlank) return s_.find(f.text, from);
    const std::size_t start = std::max(from, lead_ > f.leadBlanks ? lead_ - f.leadBlanks : 0);
    const std::size_t end = std::min(s_.size(), s_.size() - trail_ + f.trailBlanks);
    if (start >= end) return std::string::npos;
    return std::string_view(s_).substr(0, end).find(f.text, start);
  }

  void settle() {
    if (owed_ == 0) return;
    s_.insert(0, owed_, ' ');
    s_.append(owed_, ' ');
    owed_ = 0;
    measureEdges();
  }

  // The sieve covers the sentence with any number of blanks at its edges.
  void resift() {
    sieve_.fill(s_);
    sieve_.add(' ', ' ');
    if (!s_.empty()) {
      sieve_.add(' ', s_.front());
      sieve_.add(s_.back(), ' ');
    }
    measureEdges();
  }

  void measureEdges() {
    const std::size_t first = s_.find_first_not_of(' ');
    if (first == std::string::npos) {
      lead_ = trail_ = s_.size();
      return;
    }
    lead_ = first;
    trail_ = s_.size() - 1 - s_.find_last_not_of(' ');
  }

  std::string s_;
  std::size_t owed_ = 0;
  std::size_t lead_ = 0;
  std::size_t trail_ = 0;
  Sieve sieve_;
};

// Letters of the 8-bit form: a small letter lies this far after its capital.
constexpr int kCapitalToSmall = vrn::kAzFirstSmall - vrn::kAzFirstCapital;
bool isFormCapitalLetter(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= vrn::kAzFirstCapital && b < vrn::kAzFirstSmall;
}
bool isFormSmallLetter(char c) { return static_cast<unsigned char>(c) >= vrn::kAzFirstSmall; }

// "həm X, həm də Y" with one "həm" before the second member is "X və Y" (both X and
// Y, of nouns or of verbs): the list would read its "həm də" as "həmçinin" (also).
// Before verbs the first "həm" stays, the dictionary's "both" that English says before
// the first verb ("O həm oxuyur, həm də işləyir." He both reads and works); of nouns
// and of negated verbs English says "X and Y" as well.
void pairedBoth(std::string& text) {
  const std::string both(azen::words::kPairedBoth.view());
  const std::string second(azen::words::kPairedBothSecond.view());
  std::string padded = " " + text + " ";
  const std::size_t at = padded.find(second);
  if (at == std::string::npos) return;
  const std::size_t first = padded.find(both);
  if (first >= at || padded.find(both, first + 1) < at) return;
  const std::size_t memberEnd = padded.rfind(' ', at - 1);
  azen::TSoz member;
  azen::AnalyseWord(padded.substr(memberEnd + 1, at - memberEnd - 1), member);
  // A negated verb keeps "X və Y": "both" would go with the negation ("does not both
  // read").
  const std::string_view tail = std::string_view(member.codes).substr(azen::codes::kVerbClass.size());
  const bool verbs = member.codes.starts_with(azen::codes::kVerbClass) && !tail.empty() &&
                     !tail.starts_with(azen::codes::kCode037);
  padded.replace(at, second.size(), azen::words::kPairedBothJoined.view());
  if (!verbs) {
    padded.erase(first, both.size() - 1);
    // The last word a noun or an adjective with the copula and nothing after it: the pair
    // is the predicate ("O həm müəllim, həm də yazıçıdır." He is both a teacher and a writer).
    std::string lastWord = padded.substr(padded.rfind(' ', padded.size() - 2) + 1);
    takeTrailing(lastWord, ".!? ");
    azen::TSoz predicate;
    azen::AnalyseWord(lastWord, predicate);
    const bool nominal = !predicate.codes.starts_with(azen::codes::kVerbClass) && predicate.codes.size() > 3 &&
                         predicate.codes.substr(3, 3) == azen::codes::kPredicateForm &&
                         padded.find(azen::words::kPairedBothJoined.view()) + azen::words::kPairedBothJoined.view().size() +
                                 lastWord.size() + 2 >= padded.size();
    State.PairedBothPredicate = nominal && !azen::IsQuestionEnd(State.SentenceEnd);
    // "O həm çay, həm də qəhvə içir.": the "o" before "həm" is the pronoun, which its
    // comma keeps once "həm" is gone ("O, çay və qəhvə içir." not "that tea").
    static constexpr vrn::AzForm kHe("o");
    const std::size_t before = padded.rfind(' ', first - 1);
    if (!nominal && before != std::string::npos &&
        azen::AzEnLowerCase(padded.substr(before + 1, first - before - 1)) == kHe.view())
      padded.insert(first, ",");
  }
  text = padded.substr(1, padded.size() - 2);
}

// "vardı", "yoxdu" (there was, there was not) are "var idi", "yox idi" written as one
// word, which the have-constructions read ("Məndə pul vardı." I had money).
void oneWordExistencePast(std::string& text) {
  static constexpr vrn::AzForm kWas("vardı");
  static constexpr vrn::AzForm kWasNot("yoxdu");
  static constexpr vrn::AzForm kWasApart("var idi");
  static constexpr vrn::AzForm kWasNotApart("yox idi");
  std::string padded = " " + text + " ";
  bool changed = false;
  for (const auto& [joined, apart] :
       {std::pair{kWas.view(), kWasApart.view()}, std::pair{kWasNot.view(), kWasNotApart.view()}}) {
    const std::string from = " " + std::string(joined) + " ";
    for (std::size_t at = padded.find(from); at != std::string::npos; at = padded.find(from, at + apart.size())) {
      padded.replace(at + 1, joined.size(), apart);
      changed = true;
    }
  }
  if (changed) text = padded.substr(1, padded.size() - 2);
}

// The words of a text between its blanks, by place and length.
struct WordSpan {
  std::size_t at, size;
};
std::vector<WordSpan> wordsOf(const std::string& text) {
  std::vector<WordSpan> found;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t end = std::min(text.find(' ', i), text.size());
    if (end > i) found.push_back({i, end - i});
    i = end + 1;
  }
  return found;
}

// "O ya evdədir, ya da işdədir." (He is either at home or at work), "O ya həkim, ya da
// müəllimdir.": a pair of nominal predicates of one or two words each after the subject
// is written "X və Y" with the copula on the last member only (the first member's own
// copula or person ending, the same as the last one's, goes); the finished English says
// "is either X or Y" (`State.EitherPredicate`).
void eitherOfPredicates(std::string& text) {
  State.EitherPredicate = false;
  if (azen::IsQuestionEnd(State.SentenceEnd)) return;
  static constexpr vrn::AzForm kEither("ya");
  static constexpr vrn::AzForm kParticles(" da də ");
  static constexpr vrn::AzForm kAnd("və");
  static constexpr vrn::AzForm kEndings(
      " dırlar dirlər durlar dürlər sınız siniz sunuz sünüz dır dir dur dür tır tir tur tür sən san "
      "yam yəm yıq yik yuq yük am əm ıq ik uq ük ");
  const std::vector<WordSpan> found = wordsOf(text);
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  std::size_t i = 1;
  while (i < found.size() && azen::AzEnLowerCase(word(i)) != kEither.view()) ++i;
  if (i >= found.size()) return;
  std::size_t j = i + 2;
  while (j + 1 < found.size() && !(word(j) == kEither.view() && kParticles.view().find(" " + word(j + 1) + " ") != std::string_view::npos))
    ++j;
  // One or two words in each member, the first member's last with its comma.
  if (j + 2 >= found.size() || j - i < 2 || j - i > 3 || found.size() - (j + 2) > 2 || !word(j - 1).ends_with(","))
    return;
  std::string last = word(found.size() - 1);
  const std::string stop = takeTrailing(last);
  azen::TSoz predicate;
  azen::AnalyseWord(last, predicate);
  // A place ("evdədir") is left alone: two places joined are two clauses to the split.
  bool copula = false;
  bool place = false;
  for (std::size_t at = 3; at + 3 <= predicate.codes.size(); at += 3) {
    copula = copula || predicate.codes.compare(at, 3, azen::codes::kPredicateForm) == 0;
    place = place || predicate.codes.compare(at, 3, azen::codes::kCase079) == 0;
  }
  // "Bu" alone before the pair is its subject, which the joined pair would take as its
  // determiner.
  static constexpr vrn::AzForm kNear("bu");
  if (predicate.codes.starts_with(azen::codes::kVerbClass) || !copula || place ||
      (i == 1 && azen::AzEnLowerCase(word(0)) == kNear.view()))
    return;
  std::string firstLast = word(j - 1);
  firstLast.pop_back();
  azen::TSoz member;
  azen::AnalyseWord(firstLast, member);
  if (member.codes.starts_with(azen::codes::kVerbClass)) return;
  // The first member's copula or person ending, where it has one like the last word's.
  for (std::size_t at = 0; at < kEndings.view().size();) {
    const std::size_t from = kEndings.view().find_first_not_of(' ', at);
    if (from == std::string_view::npos) break;
    const std::size_t to = kEndings.view().find(' ', from);
    const std::string_view ending = kEndings.view().substr(from, to - from);
    at = to;
    if (last.size() > ending.size() + 1 && last.ends_with(ending) && firstLast.size() > ending.size() + 1 &&
        firstLast.ends_with(ending)) {
      firstLast.erase(firstLast.size() - ending.size());
      // The plural copula leaves the plural ("tələbədirlər" -> "tələbələr").
      if (ending.size() == 6) firstLast += std::string(ending.substr(3));
      break;
    }
  }
  std::string out;
  for (std::size_t k = 0; k < i; ++k) out += word(k) + " ";
  for (std::size_t k = i + 1; k + 1 < j; ++k) out += word(k) + " ";
  out += firstLast + " " + std::string(kAnd.view());
  for (std::size_t k = j + 2; k + 1 < found.size(); ++k) out += " " + word(k);
  out += " " + last + stop;
  text = text.substr(0, found.front().at) + out + text.substr(found.back().at + found.back().size);
  State.EitherPredicate = true;
}

// The words at `found` in UTF-8, for the rewrites that spell their suffixes there;
// false when a word does not come back the same (a letter the two forms do not share),
// and the rewrite then leaves the text alone.
bool utf8WordsOf(const std::string& text, const std::vector<WordSpan>& found, std::vector<std::string>& w) {
  for (const WordSpan& f : found) w.push_back(vrn::azToUtf8(text.substr(f.at, f.size)));
  for (std::size_t k = 0; k < found.size(); ++k)
    if (vrn::azFromUtf8(w[k]) != text.substr(found[k].at, found[k].size)) return false;
  return true;
}

// "Film başlamazdan əvvəl" (before the film started): the negative aorist in the
// ablative before a word of "before" says what -madan says there ("başlamadan əvvəl"),
// the form the clauses of time read.
void beforeNegativeAorist(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  std::vector<std::string> w;
  if (found.size() < 2 || !utf8WordsOf(text, found, w)) return;
  bool changed = false;
  for (std::size_t k = 0; k + 1 < w.size(); ++k) {
    std::string next = w[k + 1];
    takeTrailing(next, ",.");
    if (next != "əvvəl" && next != "qabaq" && next != "öncə") continue;
    for (const auto& [aorist, converb] : {std::pair{"mazdan", "madan"}, std::pair{"məzdən", "mədən"}}) {
      const std::string_view a(aorist);
      if (w[k].size() > a.size() + 1 && w[k].ends_with(a)) {
        w[k] = w[k].substr(0, w[k].size() - a.size()) + converb;
        changed = true;
      }
    }
  }
  if (!changed) return;
  std::string out;
  for (const std::string& x : w) out += (out.empty() ? "" : " ") + x;
  text = text.substr(0, found.front().at) + vrn::azFromUtf8(out) + text.substr(found.back().at + found.back().size);
}

// "təkcə X deyil, Y də" with X in the accusative is one clause "təkcə X deyil Y": the
// clause split would close a clause at "deyil", and the words of the pair ("not only X,
// but also Y") are the combination rules' to read together. The particle after Y is what "also" says; the
// comma stays in the English of the pair.
void notOnlyButAlso(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  const auto inList = [](std::string_view list, const std::string& w) {
    return !w.empty() && list.find(" " + w + " ") != std::string_view::npos;
  };
  std::size_t n = 0;
  while (n < found.size() && word(n) != azen::words::kNotOnlyNegationWord.view()) ++n;
  if (n == found.size() || n == 0) return;
  // X is a noun as the object or the goal ("təkcə çayı", "yalnız Bakıya"): the pair
  // rule reads that; a subject ("Təkcə o deyil, mən də gəldim.") keeps its clauses.
  azen::TSoz member;
  azen::AnalyseWord(word(n - 1), member);
  // A bare noun, singular or plural ("təkcə çay deyil, qəhvə də içirəm"): the copula
  // would read "çay deyil" as a predicate. The members are joined as "X və Y", which the
  // finished English says as "not only X, but also Y" (I drink not only tea, but also coffee).
  // So are a place and a source ("təkcə Bakıda deyil, Gəncədə də" not only in Baku, but
  // also in Ganja).
  std::string_view tail = member.codes;
  bool bare = tail.starts_with(azen::codes::kNounClass);
  if (bare) tail.remove_prefix(azen::codes::kNounClass.size());
  if (tail.starts_with(azen::codes::kPlural)) tail.remove_prefix(azen::codes::kPlural.size());
  bare = bare && (tail.empty() || tail == azen::codes::kCase079 || tail == azen::codes::kCase005);
  if (!bare && !azen::NotOnlyMemberCodes(member.codes)) return;
  std::size_t restricted = n;
  for (std::size_t k = n; k-- > 0 && !word(k).ends_with(',');)
    if (inList(azen::words::kRestrictiveWords.view(), azen::AzEnLowerCase(word(k)))) restricted = k;
  if (restricted == n) return;
  std::size_t p = n + 1;
  while (p < found.size() && !inList(azen::words::kAlsoParticles.view(), word(p)) && !word(p).ends_with(','))
    ++p;
  if (p == found.size() || !inList(azen::words::kAlsoParticles.view(), word(p))) return;
  if (bare) {
    // Only a bare noun right after the restrictive word, a clause after the particle.
    if (restricted + 2 != n || restricted == 0 || p + 1 >= found.size()) return;
    text.erase(found[p].at - 1, found[p].size + 1);
    text.replace(found[n].at, found[n].size, azen::words::kAndWord.view());
    text.erase(found[restricted].at, found[restricted].size + 1);
    // "O təkcə kitab deyil, ...": "o" before the joined nouns is their subject, not "that".
    static constexpr vrn::AzForm kHe("o");
    if (restricted == 1 && azen::AzEnLowerCase(word(0)) == kHe.view()) text.insert(found[0].at + found[0].size, ",");
    State.NotOnlyJoined = true;
    return;
  }
  // The later place first, so that the earlier one stays right: the particle with the
  // blank before it, then the negation's comma.
  text.erase(found[p].at - 1, found[p].size + 1);
  text.erase(found[n].at + found[n].size - 1, 1);
}

// The English of a subject of one word that a lead of a paired construction names
// ("mən" I, "Leyla" Leyla, "uşaqlar" the children, "qardaşım" my brother): empty where
// the word is no such subject.
std::u16string subjectLeadEnglish(const std::string& x) {
  namespace c = azen::codes;
  std::u16string lead;
  static const std::pair<std::string, std::u16string_view> kPronouns[] = {
      {vrn::azFromUtf8("mən"), u"I"},  {vrn::azFromUtf8("sən"), u"you"}, {vrn::azFromUtf8("o"), u"he"},
      {vrn::azFromUtf8("biz"), u"we"}, {vrn::azFromUtf8("siz"), u"you"}, {vrn::azFromUtf8("onlar"), u"they"}};
  for (const auto& [az, en] : kPronouns)
    if (x == az) lead = en;
  if (lead.empty()) {
    azen::TSoz r;
    azen::AnalyseWord(x, r);
    const std::string noun(c::kNounClass);
    const std::string plural = noun + std::string(c::kPlural);
    std::u16string many;
    if (r.codes.starts_with(plural)) {
      std::string p = r.present;
      if (p.empty()) azen::EnPlural(azen::NarrowView(r.english), c::kNounClass, p);
      many = azen::WidenView(p);
    }
    const bool name = !r.english.empty() && r.english[0] >= u'A' && r.english[0] <= u'Z';
    // The speaker's and the hearer's possessives ("qardaşım" my brother, "dostların" your friends).
    if (r.codes == noun) lead = name ? r.english : u"the " + r.english;
    else if (r.codes == plural) lead = u"the " + many;
    for (const auto& [code, owner] : c::kPossessiveDeterminers) {
      if (r.codes == noun + std::string(code)) lead = std::u16string(owner) + u" " + r.english;
      if (r.codes == plural + std::string(code)) lead = std::u16string(owner) + u" " + many;
    }
    if (lead.empty()) return {};
    if (std::any_of(lead.begin(), lead.end(), [](char16_t ch) { return ch == u'(' || ch == u'#' || ch == u'*'; }))
      return {};
  }
  return lead;
}

// "Təkcə mən deyil, qardaşım da gəldi." (Not only I but also my brother came): "təkcə"
// (or "yalnız", "ancaq") opening the sentence, one subject X in the nominative and
// "deyil," then a clause whose subject Y takes the additive particle. X becomes the
// English lead "Not only X but also", which the sentence's English opens with; the
// clause goes on as "Y V" without the particle, whose "also" the lead says.
void notOnlySubject(std::string& text) {
  namespace c = azen::codes;
  State.NotOnlyLead.clear();
  State.NotOnlyKeepsCapital = false;
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 5) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  const auto inList = [](std::string_view list, const std::string& w) {
    return !w.empty() && list.find(" " + w + " ") != std::string_view::npos;
  };
  if (!inList(azen::words::kRestrictiveWords.view(), word(0)) ||
      word(2) != azen::words::kNotOnlyNegationWord.view())
    return;
  // The particle closes Y, one or two words after the comma.
  std::size_t particle = 4;
  while (particle < 6 && particle + 1 < found.size() && !inList(azen::words::kAlsoParticles.view(), word(particle)))
    ++particle;
  if (particle + 1 >= found.size() || !inList(azen::words::kAlsoParticles.view(), word(particle))) return;
  for (std::size_t k = 3; k < particle; ++k)
    if (word(k).find(',') != std::string::npos) return;
  const std::u16string lead = subjectLeadEnglish(word(1));
  if (lead.empty()) return;
  State.NotOnlyLead = u"Not only " + lead + u" but also ";
  State.NotOnlyKeepsCapital = isFormCapitalLetter(text[found[3].at]);
  // The particle with the blank before it, then the lead's words.
  text.erase(found[particle].at - 1, found[particle].size + 1);
  text.erase(found[0].at, found[3].at - found[0].at);
}

// A word that can only be a subject of a "nə X, nə də Y" pair: a personal pronoun, a
// name, a noun with the speaker's or hearer's possessive, a plural or a noun that names
// a person ("Nə qardaşım, nə də bacım gəldi."). A bare noun of a thing is as often the
// object ("Nə çay, nə də qəhvə içirəm.") and is left to the pair of objects.
bool pairedSubjectWord(const std::string& x) {
  namespace c = azen::codes;
  if (azen::words::kPersonalPronouns.view().find(" " + azen::AzEnLowerCase(x) + " ") != std::string_view::npos)
    return true;
  azen::TSoz r;
  azen::AnalyseWord(x, r);
  if (!r.codes.starts_with(c::kNounClass)) return false;
  const std::size_t digit = c::kPersonFlag2Digit - 1;
  const bool person = r.flags2.size() > digit &&
                      (r.flags2[digit] == c::kPersonNounMark || r.flags2[digit] == c::kFemaleNounMark);
  const bool name = !r.english.empty() && r.english[0] >= u'A' && r.english[0] <= u'Z';
  return person || name || r.codes != std::string(c::kNounClass);
}

// "Atam gəlmədən evi təmizlədik." (We cleaned the house before my father came): -madan
// with a subject of its own right before it (a pronoun, a name, a person, a noun the
// speaker or hearer owns) is the clause of time "before", which the clauses of time read
// with "əvvəl" after it. Without such a subject it stays "without" ("Səhər yeməyi
// yemədən çıxdı.").
// "Çayı soyumadan iç." (Drink the tea before it gets cold): a thing in the accusative
// right before -madan of a verb that takes no object is the main verb's object and the
// subject of the clause of time at once. The clause becomes one of "before" with "o"
// as its subject, first, and the object stays with the main verb; the finished English
// puts the clause after the main clause with "it" (State.BeforeClauseLast).
bool beforeOfObject(std::string& text, const std::vector<WordSpan>& found, const std::vector<std::string>& w,
                    std::size_t k) {
  if (k != 1 || w.size() < 3 || azen::IsQuestionEnd(State.SentenceEnd)) return false;
  azen::TSoz object;
  azen::AnalyseWord(vrn::azFromUtf8(w[0]), object);
  const std::string noun(azen::codes::kNounClass);
  if (object.codes != noun + std::string(azen::codes::kCase074) &&
      object.codes != noun + std::string(azen::codes::kPlural) + std::string(azen::codes::kCase074))
    return false;
  const std::size_t digit = azen::codes::kPersonFlag2Digit - 1;
  if (object.flags2.size() > digit && (object.flags2[digit] == azen::codes::kPersonNounMark ||
                                       object.flags2[digit] == azen::codes::kFemaleNounMark))
    return false;
  if (!object.english.empty() && object.english[0] >= u'A' && object.english[0] <= u'Z') return false;
  azen::TSoz converb;
  azen::AnalyseWord(vrn::azFromUtf8(w[k]), converb);
  const std::size_t takes = azen::codes::kObjectFlagDigit - 1;
  if (!converb.codes.starts_with(azen::codes::kVerbClass) || converb.flags.size() <= takes || converb.flags[takes] == '1')
    return false;
  for (std::size_t j = k + 1; j < w.size(); ++j)
    if (w[j].find_first_of(",;:\"()") != std::string::npos) return false;
  const std::string clause = vrn::azFromUtf8("o " + w[k] + " əvvəl ");
  text = text.substr(0, found[0].at) + clause + text.substr(found[0].at, found[1].at - found[0].at) +
         text.substr(found[2].at);
  State.BeforeClauseLast = true;
  return true;
}

void beforeWithOwnSubject(std::string& text) {
  State.BeforeClauseLast = false;
  const std::vector<WordSpan> found = wordsOf(text);
  std::vector<std::string> w;
  if (found.size() < 3 || !utf8WordsOf(text, found, w)) return;
  static const char* const kEndings[] = {"madan", "mədən"};
  static const char* const kBefore[] = {"əvvəl", "qabaq", "öncə"};
  for (std::size_t k = 1; k + 1 < w.size(); ++k) {
    if (w[k].ends_with(",")) continue;
    if (std::none_of(std::begin(kEndings), std::end(kEndings), [&](const char* e) { return w[k].ends_with(e); })) continue;
    const std::string next = w[k + 1];
    if (std::any_of(std::begin(kBefore), std::end(kBefore), [&](const char* b) { return next.starts_with(b); })) continue;
    if (w[k - 1].ends_with(",")) continue;
    if (beforeOfObject(text, found, w, k)) return;
    const std::string subject = vrn::azFromUtf8(w[k - 1]);
    bool own = azen::words::kPersonalPronouns.view().find(" " + azen::AzEnLowerCase(subject) + " ") !=
               std::string_view::npos;
    if (!own) {
      azen::TSoz r;
      azen::AnalyseWord(subject, r);
      const std::size_t digit = azen::codes::kPersonFlag2Digit - 1;
      const bool name = !r.english.empty() && r.english[0] >= u'A' && r.english[0] <= u'Z';
      const bool person = r.flags2.size() > digit && (r.flags2[digit] == azen::codes::kPersonNounMark ||
                                                       r.flags2[digit] == azen::codes::kFemaleNounMark);
      const std::string noun(azen::codes::kNounClass);
      bool nominative = r.codes == noun || r.codes == noun + std::string(azen::codes::kPlural);
      bool owned = false;
      for (const auto& [code, owner] : azen::codes::kPossessiveDeterminers)
        owned = owned || r.codes == noun + std::string(code) || r.codes == noun + std::string(azen::codes::kPlural) + std::string(code);
      own = owned || (nominative && (name || person));
      // A bare noun of a thing before a verb that takes no object is its subject too
      // ("Dərs bitmədən çıxma." Do not leave before the lesson ends); before a verb
      // that takes one it is the object ("Su içmədən getdi." without drinking water).
      if (!own && r.codes == noun && r.flags.size() >= azen::codes::kTimeNounFlagDigit &&
          r.flags[azen::codes::kTimeNounFlagDigit - 1] != '1') {
        azen::TSoz converb;
        azen::AnalyseWord(vrn::azFromUtf8(w[k]), converb);
        const std::size_t object = azen::codes::kObjectFlagDigit - 1;
        own = converb.codes.starts_with(azen::codes::kVerbClass) && converb.flags.size() > object &&
              converb.flags[object] != '1';
      }
    }
    if (!own) continue;
    azen::TSoz v;
    azen::AnalyseWord(vrn::azFromUtf8(w[k]), v);
    if (!v.codes.starts_with(azen::codes::kVerbClass)) continue;
    // The subject is the main clause's too ("O danışmadan getdi." He went without
    // speaking) unless the main verb names another person or another subject stands
    // after the converb.
    static const std::pair<const char*, std::string_view> kPersons[] = {
        {"mən", azen::codes::kPersonI}, {"sən", azen::codes::kPersonYou}, {"biz", azen::codes::kPersonWe},
        {"siz", azen::codes::kPersonYouPlural}};
    std::string_view person;
    const std::string lower = vrn::azToUtf8(azen::AzEnLowerCase(subject));
    for (const auto& [pronoun, code] : kPersons)
      if (lower == pronoun) person = code;
    std::string closing = w.back();
    takeTrailing(closing);
    azen::TSoz main;
    azen::AnalyseWord(vrn::azFromUtf8(closing), main);
    const auto hasPerson = [&](std::string_view code) {
      for (std::size_t at = 3; at + 3 <= main.codes.size(); at += 3)
        if (std::string_view(main.codes).substr(at, 3) == code) return true;
      return false;
    };
    // An order, also negated or to several ("çıxma", "qayıdın", "çıxmayın").
    static constexpr std::string_view kOrders = azen::codes::kOrderFormCodes;
    // The one told ("Sən soruşmadan götürmə." Do not take without asking) does both.
    const bool orderForm = kOrders.find(" " + main.codes + " ") != std::string_view::npos;
    if (orderForm && (person == azen::codes::kPersonYou || person == azen::codes::kPersonYouPlural)) continue;
    const bool order = orderForm;
    bool other = order || (!person.empty() && !hasPerson(person));
    if (person.empty())
      for (const auto& [pronoun, code] : kPersons) other = other || hasPerson(code);
    for (std::size_t j = k + 1; j + 1 < w.size() && !other; ++j)
      other = azen::words::kPersonalPronouns.view().find(" " + azen::AzEnLowerCase(vrn::azFromUtf8(w[j])) + " ") !=
              std::string_view::npos;
    if (!other) continue;
    text.insert(found[k].at + found[k].size, " " + vrn::azFromUtf8("əvvəl"));
    return;
  }
}

// The verb of the same tense in another person (1 to 6 as mən, sən, o, biz, siz, onlar):
// "etdin" for the third person is "etdi", "bilir" for the first is "bilirəm", "gələcəksən"
// for the third is "gələcək". Past, present and perfect forms change; a form this cannot
// read, or a future one for the first and second persons, gives an empty string.
std::string verbInPerson(const std::string& verb8, int person) {
  std::string w = vrn::azToUtf8(verb8);
  static const char* const kMarks[] = {"dı", "di", "du", "dü", "tı", "ti", "tu", "tü", "ır", "ir", "ur", "ür",
                                       "mış", "miş", "muş", "müş"};
  static const char* const kEndings[] = {"ınız", "iniz", "unuz", "ünüz", "sınız", "siniz", "sunuz", "sünüz",
                                         "san", "sən", "am", "əm", "ıq", "ik", "uq", "ük", "m", "n", "q", "k", "lar", "lər"};
  const auto marked = [&](const std::string& stem) {
    return std::any_of(std::begin(kMarks), std::end(kMarks), [&](const char* m) { return stem.ends_with(m); });
  };
  bool future = false;
  if (!marked(w)) {
    bool stripped = false;
    for (const char* e : kEndings) {
      if (!w.ends_with(e)) continue;
      std::string stem = w.substr(0, w.size() - std::string_view(e).size());
      if (marked(stem)) {
        w = stem;
        stripped = true;
        break;
      }
      if (stem.ends_with("acağ") || stem.ends_with("əcəy")) {
        w = stem.ends_with("acağ") ? stem.substr(0, stem.size() - std::string_view("ğ").size()) + "q"
                                   : stem.substr(0, stem.size() - 1) + "k";
        stripped = true;
        break;
      }
    }
    future = w.ends_with("acaq") || w.ends_with("əcək");
    if (!stripped && !future) return {};
  }
  if (person == 3 || person == 6) return vrn::azFromUtf8(w);
  if (future) return {};
  // The vowel of the tense mark decides the ending's vowel.
  std::string vowel;
  for (const char* v : {"ı", "i", "u", "ü"})
    if (w.ends_with(v) || w.ends_with(std::string(v) + "r") || w.ends_with(std::string(v) + "ş")) vowel = v;
  if (vowel.empty()) return {};
  const bool back = vowel == "ı" || vowel == "u";
  const bool past = !w.ends_with("r") && !w.ends_with("ş");
  std::string ending;
  if (past) {
    if (person <= 2) ending = person == 1 ? "m" : "n";
    if (person == 4) ending = back ? "q" : "k";
    if (person == 5) ending = "n" + vowel + "z";
  } else {
    const std::string a = back ? "a" : "ə";
    if (person == 1) ending = a + "m";
    if (person == 2) ending = "s" + a + "n";
    if (person == 4) ending = vowel + (back ? "q" : "k");
    if (person == 5) ending = "s" + vowel + "n" + vowel + "z";
  }
  return vrn::azFromUtf8(w + ending);
}

// "ona görə" or "buna görə" (with "də" or without) opening the sentence is the one
// word "onagörə", "that is why" ("Ona görə gəlmədim." That is why I did not come);
// opening a clause after a comma it is "odurki", "so" ("Hava soyuq idi, buna görə evdə
// qaldıq." The weather was cold, so we stayed at home). Inside a clause it stays the postposition ("Mən ona görə gəldim." I came
// because of him); before "ki" the list makes it "çünki".
void reasonOpening(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  for (std::size_t k = found.size(); k-- > 0;) {
    if (k + 2 >= found.size() || (k > 0 && !word(k - 1).ends_with(","))) continue;
    if (azen::words::kReasonPronouns.view().find(" " + azen::AzEnLowerCase(word(k)) + " ") == std::string_view::npos ||
        word(k + 1) != azen::words::kReasonPostposition.view())
      continue;
    std::size_t end = k + 1;
    if (azen::words::kAlsoParticles.view().find(" " + word(k + 2) + " ") != std::string_view::npos) end = k + 2;
    else if (word(k + 2) == azen::words::kConjunctionThat.view() ||
             word(k + 2) == std::string(azen::words::kConjunctionThat.view()) + ",")
      continue;
    if (end + 1 >= found.size()) continue;
    std::string joined(k > 0 ? azen::words::kSoWord.view() : azen::words::kThatIsWhyWord.view());
    if (isFormCapitalLetter(word(k).front())) joined.front() = static_cast<char>(joined.front() - kCapitalToSmall);
    text.replace(found[k].at, found[end].at + found[end].size - found[k].at, joined);
  }
}

// "Nə sən zəng etdin, nə də o." (Neither you nor he called): the first subject with the
// verb, the second alone. The verb phrase moves after the second subject, in its person
// when that is the third ("Nə sən, nə də o zəng etdi."), and the pair of subjects reads
// it from there. Only pronouns, names and persons count as subjects; a bare noun of a
// thing ("Nə çay içdim, nə də qəhvə.") is the object and stays.
void neitherNorElliptic(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 5) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  std::string opening = word(0);
  if (isFormCapitalLetter(opening.front())) opening.front() = static_cast<char>(opening.front() + kCapitalToSmall);
  if (opening != azen::words::kNeitherWord.view()) return;
  std::size_t comma = 2;
  while (comma < found.size() && !word(comma).ends_with(",")) ++comma;
  if (comma + 3 != found.size() - 1 || word(comma + 1) != azen::words::kNeitherWord.view() ||
      azen::words::kAlsoParticles.view().find(" " + word(comma + 2) + " ") == std::string_view::npos)
    return;
  std::string second = word(comma + 3);
  std::string stop = takeTrailing(second);
  // A subject is in the nominative: "Nə Leylanı gördüm, nə də Orxanı." is a pair of objects.
  const auto subject = [](const std::string& x) {
    if (azen::words::kPersonalPronouns.view().find(" " + azen::AzEnLowerCase(x) + " ") != std::string_view::npos)
      return true;
    if (!pairedSubjectWord(x)) return false;
    azen::TSoz r;
    azen::AnalyseWord(x, r);
    const std::string noun(azen::codes::kNounClass);
    const std::string plural = noun + std::string(azen::codes::kPlural);
    bool nominative = r.codes == noun || r.codes == plural;
    for (const auto& [code, owner] : azen::codes::kPossessiveDeterminers)
      nominative = nominative || r.codes == noun + std::string(code) || r.codes == plural + std::string(code);
    return nominative;
  };
  if (!subject(word(1)) || !subject(second)) return;
  std::string verb = word(comma);
  verb.pop_back();
  azen::TSoz v;
  azen::AnalyseWord(verb, v);
  if (!v.codes.starts_with(azen::codes::kVerbClass) || v.codes.size() <= azen::codes::kVerbClass.size()) return;
  if (stop.find('?') != std::string::npos) return;
  static const char* const kPronouns[] = {"mən", "sən", "o", "biz", "siz", "onlar"};
  int person = 3;
  for (int p = 0; p < 6; ++p)
    if (azen::AzEnLowerCase(second) == vrn::azFromUtf8(kPronouns[p])) person = p + 1;
  verb = verbInPerson(verb, person);
  if (verb.empty()) return;
  std::string phrase;
  for (std::size_t k = 2; k < comma; ++k) phrase += word(k) + " ";
  phrase += verb;
  text = text.substr(0, found[1].at) + word(1) + ", " + word(comma + 1) + " " + word(comma + 2) + " " + second + " " +
         phrase + stop + text.substr(found.back().at + found.back().size);
}

// "Nə pulum var, nə də vaxtım." (I have neither money nor time): a pair over "var", the
// second member without its own predicate or with "var" again, is two negated
// have-clauses joined by "və" ("Pulum yoxdur və vaxtım yoxdur"), which the finished
// English says with "neither ... nor". The owner may stand before the pair ("Onun nə
// maşını var, nə də evi."), and the past keeps its copula ("var idi", "vardı").
void neitherNorHave(std::string& text) {
  State.NeitherNorHave = false;
  if (azen::IsQuestionEnd(State.SentenceEnd)) return;
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 5) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  static constexpr vrn::AzForm kThereIs("var");
  static constexpr vrn::AzForm kThereWas("vardı");
  static constexpr vrn::AzForm kThereIsCopula("vardır");
  static constexpr vrn::AzForm kPastCopula("idi");
  static constexpr vrn::AzForm kNone("yoxdur");
  static constexpr vrn::AzForm kNoneWas("yox idi");
  static constexpr vrn::AzForm kAnd("və");
  std::size_t i = 0;
  while (i < found.size() && i < 2 && azen::AzEnLowerCase(word(i)) != azen::words::kNeitherWord.view()) ++i;
  if (i >= found.size() || azen::AzEnLowerCase(word(i)) != azen::words::kNeitherWord.view()) return;
  std::size_t comma = i + 1;
  while (comma < found.size() && !word(comma).ends_with(",")) ++comma;
  if (comma + 3 >= found.size() || word(comma + 1) != azen::words::kNeitherWord.view() ||
      azen::words::kAlsoParticles.view().find(" " + word(comma + 2) + " ") == std::string_view::npos)
    return;
  std::string firstEnd = word(comma);
  firstEnd.pop_back();
  bool past = false;
  std::size_t memberEnd = comma;  // the first member's words are i+1 .. memberEnd-1
  if (firstEnd == kPastCopula.view() && comma >= i + 3 && word(comma - 1) == kThereIs.view()) {
    past = true;
    memberEnd = comma - 1;
  } else if (firstEnd == kThereWas.view()) {
    past = true;
  } else if (firstEnd != kThereIs.view() && firstEnd != kThereIsCopula.view()) {
    return;
  }
  if (memberEnd <= i + 1) return;
  std::string last = word(found.size() - 1);
  std::string stop = takeTrailing(last, ".!");
  if (last.empty() || last.find_first_of(",?") != std::string::npos) return;
  std::vector<std::string> second;
  for (std::size_t k = comma + 3; k + 1 < found.size(); ++k) second.push_back(word(k));
  second.push_back(last);
  // The second member may repeat "var" (and its past).
  if (second.size() > 1 && second.back() == kPastCopula.view() && second[second.size() - 2] == kThereIs.view())
    second.resize(second.size() - 2);
  else if (second.size() > 1 && (second.back() == kThereIs.view() || second.back() == kThereWas.view() ||
                                 second.back() == kThereIsCopula.view()))
    second.pop_back();
  if (second.empty() || second.size() > 3) return;
  for (const std::string& x : second) {
    azen::TSoz r;
    azen::AnalyseWord(x, r);
    if (r.codes.starts_with(azen::codes::kVerbClass)) return;
  }
  const std::string none(past ? kNoneWas.view() : kNone.view());
  std::string out;
  for (std::size_t k = 0; k < i; ++k) out += word(k) + " ";
  for (std::size_t k = i + 1; k < memberEnd; ++k) out += word(k) + " ";
  out += none + " " + std::string(kAnd.view());
  for (const std::string& x : second) out += " " + x;
  out += " " + none + stop;
  text = text.substr(0, found.front().at) + out + text.substr(found.back().at + found.back().size);
  State.NeitherNorHave = true;
}

// "Nə Leyla, nə də Orxan bunu bilmir." (Neither Leyla nor Orkhan knows this): a pair of
// subjects opening the sentence, each one word, the verb after them negated or not
// ("Nə mən, nə də sən bunu bilirik."). The first member becomes the English lead
// "Neither X nor"; the clause goes on about the second, its verb said without the
// negation (the lead says it).
void neitherNorSubjects(std::string& text) {
  State.AffirmedVerb.clear();
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 6) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  const auto small = [](std::string w) {
    if (!w.empty() && isFormCapitalLetter(w.front())) w.front() = static_cast<char>(w.front() + kCapitalToSmall);
    return w;
  };
  if (small(word(0)) != azen::words::kNeitherWord.view() || word(2) != azen::words::kNeitherWord.view() ||
      azen::words::kAlsoParticles.view().find(" " + word(3) + " ") == std::string_view::npos ||
      !word(1).ends_with(","))
    return;
  const std::string first = word(1).substr(0, word(1).size() - 1);
  if (!pairedSubjectWord(first) || !pairedSubjectWord(word(4)) || word(4).ends_with(",")) return;
  const std::u16string lead = subjectLeadEnglish(first);
  if (lead.empty()) return;
  std::string verb = word(found.size() - 1);
  takeTrailing(verb);
  azen::TSoz v;
  azen::AnalyseWord(verb, v);
  // A nominal predicate ("Nə uşaqlar, nə də valideynlər evdə idi.") keeps its words; a
  // negated one ("deyil", "yox") would need its negation taken out too, and stays.
  const bool verbal = v.codes.starts_with(azen::codes::kVerbClass) && v.codes.size() > azen::codes::kVerbClass.size();
  static constexpr vrn::AzForm kNotCopula("deyil");
  static constexpr vrn::AzForm kAbsent("yox");
  for (const std::string_view negation : {kNotCopula.view(), kAbsent.view()})
    if (!verbal && text.find(negation, found[4].at) != std::string::npos) return;
  if (verbal && v.codes.starts_with(azen::codes::kNegatedVerbStart)) State.AffirmedVerb = verb;
  State.OpeningLead = u"Neither " + lead + u" nor ";
  State.OpeningLeadKeepsCapital = isFormCapitalLetter(text[found[4].at]);
  text.erase(found[0].at, found[4].at - found[0].at);
}

// "İstər yay olsun, istərsə də qış, biz dənizə gedirik." (Whether it is summer or winter,
// we go to the sea): two members of one word each, the first with "olsun" or without it,
// opening the sentence before its main clause, are the English lead "Whether it is X or
// Y,". A member the look-up cannot read, or a verb, leaves the sentence as it is.
void whetherOr(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 6) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  std::string opening = word(0);
  if (isFormCapitalLetter(opening.front())) opening.front() = static_cast<char>(opening.front() + kCapitalToSmall);
  if (opening != azen::words::kWhetherWord.view()) return;
  std::size_t second = 2;
  if (word(1).ends_with(",")) {
    second = 2;
  } else if (word(2) == std::string(azen::words::kLetItBeWord.view()) + ",") {
    second = 3;
  } else {
    return;
  }
  if (second + 2 >= found.size() || word(second) != azen::words::kWhetherSecondWord.view() ||
      azen::words::kAlsoParticles.view().find(" " + word(second + 1) + " ") == std::string_view::npos)
    return;
  std::string y = word(second + 2);
  std::size_t mainAt = second + 3;
  if (!y.ends_with(",")) {
    if (second + 3 >= found.size() || word(second + 3) != std::string(azen::words::kLetItBeWord.view()) + ",") return;
    mainAt = second + 4;
  } else {
    y.pop_back();
  }
  if (mainAt >= found.size()) return;
  std::string x = word(1);
  if (x.ends_with(",")) x.pop_back();
  const auto english = [](const std::string& w) -> std::u16string {
    azen::TSoz r;
    azen::AnalyseWord(w, r);
    const std::string_view cls = std::string_view(r.codes).substr(0, 3);
    if (r.english.empty() || r.codes.size() != 3 || cls == azen::codes::kVerbClass) return {};
    std::u16string e = r.english;
    if (std::any_of(e.begin(), e.end(), [](char16_t ch) { return ch == u'(' || ch == u'#' || ch == u'*' || ch == u'/'; }))
      return {};
    return e;
  };
  const std::u16string first = english(x);
  const std::u16string other = english(y);
  if (first.empty() || other.empty()) return;
  State.OpeningLead = u"Whether it is " + first + u" or " + other + u", ";
  State.OpeningLeadKeepsCapital = isFormCapitalLetter(text[found[mainAt].at]);
  text.erase(found[0].at, found[mainAt].at - found[0].at);
}

// "Ya bu gün zəng edərəm, ya da sabah." (I will call either today or tomorrow): a second
// member of one or two words without a verb shares the first member's verb, which goes
// after it: "ya bu gün, ya da sabah zəng edərəm", as the pair is written without the
// ellipsis. The verb is the first member's last word, with the bare noun of its verb
// phrase before it ("zəng edərəm") when the member has more words.
void eitherOrElliptic(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 5) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  std::string opening = word(0);
  if (isFormCapitalLetter(opening.front())) opening.front() = static_cast<char>(opening.front() + kCapitalToSmall);
  static constexpr vrn::AzForm kEither("ya");
  if (opening != kEither.view()) return;
  std::size_t second = 2;
  while (second + 1 < found.size() && !(word(second) == kEither.view() &&
                                         azen::words::kAlsoParticles.view().find(" " + word(second + 1) + " ") != std::string_view::npos))
    ++second;
  const std::size_t rest = found.size() - (second + 2);
  if (second + 1 >= found.size() || rest < 1 || rest > 2 || !word(second - 1).ends_with(",")) return;
  const auto isVerb = [](const std::string& w) {
    azen::TSoz r;
    azen::AnalyseWord(w, r);
    return r.codes.starts_with(azen::codes::kVerbClass) && r.codes.size() > azen::codes::kVerbClass.size();
  };
  // Any verb form after the second "ya" makes it a clause of its own ("ya da sən gəl").
  const auto anyVerb = [](const std::string& w) {
    azen::TSoz r;
    azen::AnalyseWord(w, r);
    return r.codes.starts_with(azen::codes::kVerbClass);
  };
  for (std::size_t k = second + 2; k < found.size(); ++k)
    if (anyVerb(word(k)) || word(k).find(',') != std::string::npos) return;
  std::string verb = word(second - 1);
  verb.pop_back();
  if (!isVerb(verb)) return;
  std::size_t verbStart = second - 1;
  if (second - 1 >= 3) {
    azen::TSoz noun;
    azen::AnalyseWord(word(second - 2), noun);
    // A noun after a determiner is the member's own ("bu axşam görüşərik" this evening).
    static constexpr vrn::AzForm kDeterminers(" bu o hər həmin ");
    const bool determined = kDeterminers.view().find(" " + azen::AzEnLowerCase(word(second - 3)) + " ") != std::string_view::npos;
    if (noun.codes == azen::codes::kNounClass && !determined) verbStart = second - 2;
  }
  if (verbStart <= 1) return;
  std::string phrase;
  for (std::size_t k = verbStart; k + 1 < second; ++k) phrase += word(k) + " ";
  phrase += verb;
  // The text after the last member, then the member's comma, then the verb taken out.
  text.insert(found.back().at + found.back().size, " " + phrase);
  State.EitherInside = true;
  text.erase(found[verbStart - 1].at + found[verbStart - 1].size, found[second - 1].at + found[second - 1].size -
                                                                     (found[verbStart - 1].at + found[verbStart - 1].size) - 1);
}

// "Mən onda kitab oxuyurdum." (I was reading a book then): "onda" is the time "o vaxt"
// (then) unless the clause says what someone has: with "var" or "yox" it stays the
// place and owner of "o" ("Onda kitab yoxdur." He does not have a book), and so does
// "onda" right before a comma-less copula of a place ("ondadır" is a word of its own).
// "Onda, ..." before a comma opening the sentence is "then" even with "var".
void thenAdverb(std::string& text) {
  static constexpr vrn::AzForm kThere("onda");
  static constexpr vrn::AzForm kThen("o vaxt");
  static constexpr vrn::AzForm kHaveWords(" var yox vardır yoxdur varmı yoxmu vardı yoxdu ");
  static constexpr vrn::AzForm kHour("saat");
  static constexpr vrn::AzForm kHalf("yarım");
  const std::vector<WordSpan> found = wordsOf(text);
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  bool have = false;
  for (std::size_t k = 0; k < found.size(); ++k) {
    std::string w = word(k);
    takeTrailing(w, ".?!,");
    if (kHaveWords.view().find(" " + w + " ") != std::string_view::npos) have = true;
  }
  for (std::size_t k = found.size(); k-- > 0;) {
    std::string w = azen::AzEnLowerCase(word(k));
    const bool comma = w.ends_with(",");
    if (comma) w.pop_back();
    if (w != kThere.view() || (have && !(comma && k == 0))) continue;
    // "saat onda", "saat yarım onda": the hour ten in the locative (at ten).
    bool hour = false;
    for (std::size_t b = k >= 2 ? k - 2 : 0; b < k; ++b) {
      const std::string before = azen::AzEnLowerCase(word(b));
      hour = hour || before == kHour.view() || before == kHalf.view();
    }
    if (hour) continue;
    std::string then(kThen.view());
    if (isFormCapitalLetter(word(k).front())) then.front() = static_cast<char>(then.front() - kCapitalToSmall);
    text.replace(found[k].at, found[k].size - (comma ? 1 : 0), then);
  }
}

// "Hətta uşaqlar da bunu bilir." (Even the children know this): "hətta" opening the
// sentence is the English lead "Even"; the additive particle after the one or two words
// it stresses says nothing more and goes.
void evenOpening(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 3) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  std::string opening = word(0);
  if (isFormCapitalLetter(opening.front())) opening.front() = static_cast<char>(opening.front() + kCapitalToSmall);
  if (opening != azen::words::kEvenWord.view()) return;
  for (std::size_t k = 2; k < 4 && k + 1 < found.size(); ++k) {
    if (word(k - 1).find(',') != std::string::npos) break;
    if (azen::words::kAlsoParticles.view().find(" " + word(k) + " ") == std::string_view::npos) continue;
    text.erase(found[k].at - 1, found[k].size + 1);
    break;
  }
  State.OpeningLead = u"Even ";
  State.OpeningLeadKeepsCapital = isFormCapitalLetter(text[found[1].at]);
  text.erase(found[0].at, found[1].at - found[0].at);
}

// The possessed nouns of a have-construction listed with commas ("Mənim iki bacım, bir
// qardaşım var." I have two sisters and one brother; "Onun bir oğlu, iki qızı yoxdur."):
// the last comma is the "və" that joins the list's last member, as the construction
// reads when it is written.
void haveListWithComma(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 4 || text.find(" " + std::string(azen::words::kAndWord.view()) + " ") != std::string::npos) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  std::string last = azen::AzEnLowerCase(word(found.size() - 1));
  while (!last.empty() && (last.back() == '?' || last.back() == '.' || last.back() == '!')) last.pop_back();
  if (azen::words::kHaveListEnds.view().find(" " + last + " ") == std::string_view::npos) return;
  const auto possessed = [](std::string w) {
    azen::TSoz r;
    azen::AnalyseWord(w, r);
    const std::string_view cs = r.codes;
    if (!cs.starts_with(azen::codes::kNounClass)) return false;
    for (const azen::codes::PossessiveDeterminer& p : azen::codes::kPossessiveDeterminers)
      if (cs.ends_with(p.code)) return true;
    namespace c = azen::codes;
    return cs.ends_with(c::kPossessorHis) || cs.ends_with(c::kPossessorHer) || cs.ends_with(c::kPossessorIts) ||
           cs.ends_with(c::kPossessorTheir) || cs.ends_with(c::kCode053) ||
           // The third person's "-ı" reads as the accusative out of its clause ("oğlu").
           cs == std::string(c::kNounClass) + std::string(c::kCase074);
  };
  std::size_t lastComma = std::string::npos;
  for (std::size_t k = 0; k + 1 < found.size(); ++k) {
    std::string w = word(k);
    if (w.back() != ',') continue;
    w.pop_back();
    if (k == 0 || !possessed(w)) return;
    lastComma = found[k].at + found[k].size - 1;
  }
  if (lastComma == std::string::npos || !possessed(word(found.size() - 2))) return;
  text.replace(lastComma, 1, " " + std::string(azen::words::kAndWord.view()));
}

// "Həkim mənə gündə üç dəfə dərman içməyi dedi." (The doctor told me to take medicine
// three times a day): the verbal noun in the accusative right before the past of "de",
// after the one told in the dative, is the order reported: "Həkim mənə dedi ki, gündə
// üç dəfə dərman iç.", which the reported order's rule says with "told me to".
void toldVerbalNoun(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 3) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  const std::size_t lastAt = found.size() - 1;
  std::string told = word(lastAt);
  const std::string stop = takeTrailing(told, ".!");
  if (azen::words::kToldForms.view().find(" " + azen::AzEnLowerCase(told) + " ") == std::string_view::npos) return;
  const std::string noun = word(lastAt - 1);
  std::string stem;
  for (const std::string_view ending : {std::string_view(azen::words::kVerbalNounObjectEndings.view()).substr(1, 4),
                                        std::string_view(azen::words::kVerbalNounObjectEndings.view()).substr(6, 4)})
    if (noun.size() > ending.size() + 1 && noun.ends_with(ending)) stem = noun.substr(0, noun.size() - ending.size());
  if (stem.empty()) return;
  // The one told: a word in the dative before the verbal noun.
  std::size_t told1 = lastAt;
  for (std::size_t k = 0; k + 1 < lastAt; ++k) {
    const std::string w = word(k);
    azen::TSoz r;
    azen::AnalyseWord(azen::AzEnLowerCase(w), r);
    const std::string_view cs = r.codes;
    if ((cs.starts_with(azen::codes::kNounClass) || cs.starts_with(azen::codes::kPronounClass)) &&
        cs.ends_with(azen::codes::kCase003) && cs.size() > 3) {
      told1 = k;
      break;
    }
  }
  if (told1 == lastAt) return;
  for (std::size_t k = told1; k < lastAt; ++k)
    if (word(k).find(',') != std::string::npos) return;
  std::string out = text.substr(0, found[told1].at + found[told1].size) + " " + told + " " +
                    std::string(azen::words::kWishThatWord.view()) + ",";
  for (std::size_t k = told1 + 1; k + 1 < lastAt; ++k) out += " " + word(k);
  out += " " + stem + stop + text.substr(found[lastAt].at + found[lastAt].size);
  text = out;
}

// "Kim birinci gəlsə, qapını açsın." (Whoever comes first, let him open the door), "Nə
// istəsən, al." (Whatever you want, buy), "Harada olsan, mənə zəng et." (Wherever you
// are, call me), "Nə vaxt gəlsən, ..." (Whenever you come): a question word opening a
// conditional clause is the "-ever" word, the English lead that stands for its "if".
void freeChoiceOpening(std::string& text) {
  State.LeadIsSubject = false;
  if (State.LeadReplacesIf || azen::IsQuestionEnd(State.SentenceEnd)) return;
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 3) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  const std::string first = azen::AzEnLowerCase(word(0));
  std::u16string lead;
  std::size_t words = 1;
  bool who = false;
  if (first + " " + azen::AzEnLowerCase(word(1)) == azen::words::kFreeChoiceWhen.view()) {
    lead = u"Whenever ";
    words = 2;
  } else if (first == azen::words::kFreeChoiceWho.view()) {
    lead = u"Whoever ";
    who = true;
  } else if (first == azen::words::kFreeChoiceThing.view()) {
    if (azen::words::kAfterWhatOtherQuestion.view().find(" " + azen::AzEnLowerCase(word(1)) + " ") !=
        std::string_view::npos)
      return;
    lead = u"Whatever ";
  } else if (azen::words::kFreeChoicePlaces.view().find(" " + first + " ") != std::string_view::npos) {
    lead = u"Wherever ";
  } else {
    return;
  }
  // The conditional closes the clause before the first comma.
  std::size_t comma = words;
  while (comma < found.size() && word(comma).find(',') == std::string::npos) ++comma;
  if (comma + 1 >= found.size() || comma < words) return;
  std::string verb = word(comma);
  verb.pop_back();
  azen::TSoz r;
  azen::AnalyseWord(azen::AzEnLowerCase(verb), r);
  namespace c = azen::codes;
  const std::string_view cs = r.codes;
  if (!cs.starts_with(c::kVerbClass)) return;
  std::string_view tail = cs.substr(c::kVerbClass.size());
  if (tail.starts_with(c::kCode037)) tail.remove_prefix(c::kCode037.size());
  if (!tail.starts_with(c::kConditional)) return;
  // "kim" asks the third person only.
  if (who && tail.size() > c::kConditional.size()) return;
  // "Nə olsa, ..." whatever happens: the lead is the whole clause.
  if (words == 1 && comma == 1 && lead == u"Whatever " &&
      azen::AzEnLowerCase(verb) == azen::words::kHappensConditional.view()) {
    State.OpeningLead = u"Whatever happens, ";
    State.OpeningLeadKeepsCapital = false;
    text.erase(found[0].at, found[2].at - found[0].at);
    return;
  }
  State.LeadReplacesIf = true;
  State.LeadIsSubject = who;
  State.OpeningLead = lead;
  State.OpeningLeadKeepsCapital = false;
  text.erase(found[0].at, found[words].at - found[0].at);
}

// A converb said twice after its complement ("Televizora baxa-baxa yemək yeyirdi." He
// was eating while watching the television; "Musiqiyə qulaq asa-asa işləyirəm."): the
// deed going on beside the main one, which the -arkən converb says ("televizora
// baxarkən"); said alone ("gülə-gülə") it stays the manner of the deed.
void doubledConverbWithComplement(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  static constexpr vrn::AzForm kHyphen("-");
  static constexpr vrn::AzForm kConverbVowels("aə");
  for (std::size_t k = 1; k + 1 < found.size(); ++k) {
    const std::string w = text.substr(found[k].at, found[k].size);
    const std::size_t dash = w.find(kHyphen.view()[0]);
    if (dash == std::string::npos || dash < 2 || w.substr(0, dash) != w.substr(dash + 1)) continue;
    const std::string half = w.substr(0, dash);
    if (kConverbVowels.view().find(half.back()) == std::string_view::npos) continue;
    std::string before = text.substr(found[k - 1].at, found[k - 1].size);
    if (before.find(',') != std::string::npos) continue;
    before = azen::AzEnLowerCase(before);
    bool complement = azen::words::kConverbPhraseNouns.view().find(" " + before + " ") != std::string_view::npos;
    if (!complement) {
      azen::TSoz noun;
      azen::AnalyseWord(before, noun);
      const std::string_view cs = noun.codes;
      namespace c = azen::codes;
      complement = cs.starts_with(c::kNounClass) && cs.size() > c::kNounClass.size() &&
                   (cs.ends_with(c::kCase003) || cs.ends_with(c::kCase074) || cs.ends_with(c::kCase005) ||
                    cs.ends_with(c::kWith050));
    }
    if (!complement) continue;
    text.replace(found[k].at, found[k].size, half + std::string(azen::words::kWhileConverbTail.view()));
    return;
  }
}

// "Kaş sən də burada olaydın." (I wish you were here, too), "Kaş yağış yağmasaydı." (I
// wish it had not rained): "kaş" (with "ki" or not) opening a clause whose verb is the
// past optative or the past conditional is the English lead "I wish"; the optative
// ("olaydın", "gedəydim") is written as the conditional ("olsaydın", "getsəydim"), whose
// English after "if" is the wish's.
void wishOpening(std::string& text) {
  State.LeadReplacesIf = false;
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 2) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  if (azen::AzEnLowerCase(word(0)) != azen::words::kWishWord.view()) return;
  std::size_t start = 1;
  if (found.size() > 2 && azen::AzEnLowerCase(word(1)) == azen::words::kWishThatWord.view()) start = 2;
  const std::size_t lastAt = found.size() - 1;
  std::string verb = word(lastAt);
  const std::string stop = takeTrailing(verb, ".!");
  for (std::size_t k = start; k < lastAt; ++k)
    if (word(k).find(',') != std::string::npos) return;
  const auto endingOf = [&](std::string_view list) -> std::size_t {
    for (std::size_t from = 1; from < list.size();) {
      const std::size_t to = list.find(' ', from);
      if (to == std::string_view::npos) break;
      const std::string_view e = list.substr(from, to - from);
      if (verb.size() > e.size() + 1 && verb.ends_with(e)) return e.size();
      from = to + 1;
    }
    return 0;
  };
  if (endingOf(azen::words::kPastConditionalEndings.view()) == 0) {
    const std::size_t ending = endingOf(azen::words::kPastOptativeEndings.view());
    if (ending == 0) return;
    std::string stem = verb.substr(0, verb.size() - ending);
    // The buffer "y" after a vowel ("oxuyaydım", "gəlməyəydim") goes.
    static constexpr vrn::AzForm kVowels("aıoueəiöü");
    static constexpr vrn::AzForm kBuffer("y");
    static constexpr vrn::AzForm kVoiceless("t");
    static constexpr vrn::AzForm kConditional("s");
    if (stem.size() > 2 && stem.back() == kBuffer.view()[0] &&
        kVowels.view().find(stem[stem.size() - 2]) != std::string_view::npos)
      stem.pop_back();
    const std::string lower = azen::AzEnLowerCase(stem);
    if (azen::words::kVoicedTStems.view().find(" " + lower + " ") != std::string_view::npos)
      stem.back() = kVoiceless.view()[0];
    verb = stem + std::string(kConditional.view()) + verb.substr(verb.size() - ending);
  }
  State.LeadReplacesIf = true;
  State.OpeningLead = u"I wish ";
  State.OpeningLeadKeepsCapital = isFormCapitalLetter(text[found[start].at]);
  text = text.substr(0, found[0].at) + text.substr(found[start].at, found[lastAt].at - found[start].at) + verb + stop +
         text.substr(found[lastAt].at + found[lastAt].size);
}

// "Kitabdan başqa nə aldın?" (What did you buy besides the book?): a question that
// opens with "X-dan başqa" and then its question word asks as the question without it,
// and English says the phrase after the verb. The phrase goes before the question mark:
// "Nə aldın kitabdan başqa?"; the question's mark is the sentence's end, cut off before.
void besidesInQuestion(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 4) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  std::string last = word(found.size() - 1);
  if (!azen::IsQuestionEnd(State.SentenceEnd) || word(1) != azen::words::kBesidesWord.view() ||
      azen::words::kBesidesQuestionWords.view().find(" " + word(2) + " ") == std::string_view::npos)
    return;
  azen::TSoz from;
  azen::AnalyseWord(word(0), from);
  if (!from.codes.ends_with(azen::codes::kCase005)) return;
  std::size_t marks = last.size();
  while (marks > 0 && (last[marks - 1] == '?' || last[marks - 1] == '.')) --marks;
  if (marks == 0) return;
  const std::string stop = last.substr(marks);
  last.resize(marks);
  std::string out;
  for (std::size_t k = 2; k + 1 < found.size(); ++k) out += word(k) + " ";
  out += last + " " + word(0) + " " + word(1) + stop;
  text = text.substr(0, found.front().at) + out + text.substr(found.back().at + found.back().size);
}

// "In other words" said with "desək" and "as far as I know" (the speaker's pronoun
// before it, a comma after it or not) into the joined word of their dictionary entry
// with its comma: "Mən bildiyim qədər o sabah gəlir." As far as I know, he is coming
// tomorrow.
void joinedLeadPhrases(std::string& text) {
  static const std::pair<const char*, const char*> kPhrases[] = {
      {" başqa sözlə desək, ", " başqa_sözlə, "},       {" başqa sözlə desəm, ", " başqa_sözlə, "},
      {" mənim bildiyim qədər, ", " bildiyim_qədər, "}, {" mən bildiyim qədər, ", " bildiyim_qədər, "},
      {" mənim bildiyim qədər ", " bildiyim_qədər, "},  {" mən bildiyim qədər ", " bildiyim_qədər, "},
      {" bildiyim qədər, ", " bildiyim_qədər, "},       {" bildiyim qədər ", " bildiyim_qədər, "},
      {" bizim bildiyimiz qədər, ", " bildiyimiz_qədər, "}, {" biz bildiyimiz qədər, ", " bildiyimiz_qədər, "},
      {" bizim bildiyimiz qədər ", " bildiyimiz_qədər, "},  {" biz bildiyimiz qədər ", " bildiyimiz_qədər, "},
      {" bildiyimiz qədər, ", " bildiyimiz_qədər, "},       {" bildiyimiz qədər ", " bildiyimiz_qədər, "},
  };
  std::string padded = " " + text + " ";
  bool changed = false;
  for (const auto& [from, to] : kPhrases) {
    const std::string f = vrn::azFromUtf8(from);
    const std::size_t at = padded.find(f);
    if (at == std::string::npos) continue;
    padded.replace(at, f.size(), vrn::azFromUtf8(to));
    changed = true;
  }
  if (changed) text = padded.substr(1, padded.size() - 2);
}

// "gələn kimi," (as soon as he came): the participle before "kimi" and a comma becomes
// the "-anda" form of a "when" clause, whose conjunction the synthesis makes "as soon
// as". Only a participle of a verb ("insan kimi," like a person, stays).
void asSoonAs(std::string& text) {
  const std::string kimi(azen::words::kAsSoonAsWord.view());
  const std::string comma = kimi + ",";
  std::size_t at = text.find(comma);
  // Without its comma, "kimi" after the participle still ends the clause of time when
  // the main clause follows ("Anam gələn kimi yemək hazırladı."): the comma is written.
  bool written = false;
  if (at == std::string::npos) {
    const std::size_t found = text.find(kimi + " ");
    if (found == std::string::npos) return;
    at = found;
    written = true;
  }
  if (at == 0) return;
  const std::size_t start = text.rfind(' ', at - 1);
  const std::size_t from = start == std::string::npos ? 0 : start + 1;
  const std::string participle = text.substr(from, at - from);
  azen::TSoz word;
  azen::AnalyseWord(participle, word);
  if (word.codes != azen::codes::kVerb022) return;
  const bool back = participle.ends_with(azen::words::kAsSoonAsBackEnding.view());
  std::string locative(back ? azen::words::kAsSoonAsBackLocative.view() : azen::words::kAsSoonAsFrontLocative.view());
  if (written) locative += ",";
  text.replace(at, kimi.size(), locative);
  // A pronoun set off by its comma before the clause of time is its subject and the
  // main clause's ("O, gələn kimi mənə zəng etdi." As soon as he came, he called me).
  const std::size_t firstBlank = text.find(' ');
  if (firstBlank != std::string::npos && firstBlank > 1 && text[firstBlank - 1] == ',' && firstBlank < from) {
    const std::string subject = azen::AzEnLowerCase(text.substr(0, firstBlank - 1));
    if (azen::words::kPersonalPronouns.view().find(" " + subject + " ") != std::string_view::npos)
      text.erase(firstBlank - 1, 1);
  }
  State.AsSoonAs = true;
  // The main clause's last word an order of "you" ("zəng et", "gəlin").
  std::string last = text.substr(text.rfind(' ') == std::string::npos ? 0 : text.rfind(' ') + 1);
  takeTrailing(last, ".!");
  azen::TSoz order;
  azen::AnalyseWord(last, order);
  for (const azen::codes::OrderPerson& o : azen::codes::kOrderPersons)
    if (order.codes == o.code && last.size() < text.size()) State.AsSoonAsOrder = true;
}

// "Hava soyuq olduğu üçün evdə qaldıq." (We stayed at home because the weather was
// cold): a participle in -dığ with its person before "üçün", or in the ablative
// ("olduğundan"), gives the reason of the clause after it. It becomes a finite clause
// of its own after that clause, opened by "çünki": "evdə qaldıq, çünki hava soyuq
// idi." The participle's person is the verb's ("oxuduğum" oxudum, "gördüyümüz"
// gördük); "ol" is the copula ("olduğum" idim, "olmadığı" deyildi, in a clause of the
// present "xəstədir", "deyil"); a genitive pronoun that opens the reason is its
// subject ("Onun evdə olmadığı üçün" o evdə deyildi). Thanks for something ("sağ ol")
// keep the participle, whose English says "for".
namespace reason {

struct Person {
  int index;         // 0 I, 1 you, 2 he, 3 we, 4 you (plural), 5 they
  std::string tail;  // the possessive (and case) after the participle's consonant
};

const char* const kNarrowVowels[] = {"ı", "i", "u", "ü"};
bool backVowel(const std::string& v) { return v == "ı" || v == "u"; }

// The participle `w` (UTF-8) cut into its stem before the "d", the vowel of "-dığ"
// and the person; false when it is none.
enum class Case { None, Ablative, Dative };

bool parseParticiple(const std::string& w, Case c, std::string& stem, std::string& vowel, int& person) {
  const bool ablative = c == Case::Ablative;
  const bool dative = c == Case::Dative;
  for (const char* v : kNarrowVowels) {
    const std::string V(v);
    const bool back = backVowel(V);
    const std::string g = back ? "ğ" : "y";
    // In the ablative the third person comes first: "gəldiyindən" is his far more
    // often than your (gəldiyin + dən).
    const std::vector<Person> persons = {
        {2, V}, {0, V + "m"}, {1, V + "n"}, {3, V + "m" + V + "z"}, {4, V + "n" + V + "z"}};
    std::vector<std::pair<std::string, int>> endings;
    for (const Person& p : persons) {
      const std::string e = "d" + V + g + p.tail;
      if (dative) {
        // "gəldiyinə görə": the third person is read first, as in the ablative.
        endings.emplace_back(e + (p.index == 2 ? "n" : "") + (back ? "a" : "ə"), p.index);
      } else if (!ablative) {
        endings.emplace_back(e, p.index);
      } else {
        const std::string a = back ? "dan" : "dən";
        endings.emplace_back(e + (p.index == 2 ? "n" : "") + a, p.index);
      }
    }
    const std::string they = "d" + V + (back ? "q" : "k") + (back ? "ları" : "ləri");
    endings.emplace_back(ablative ? they + (back ? "ndan" : "ndən") : dative ? they + (back ? "na" : "nə") : they, 5);
    for (const auto& [e, index] : endings) {
      if (w.size() <= e.size() + 1 || !w.ends_with(e)) continue;
      stem = w.substr(0, w.size() - e.size());
      vowel = V;
      person = index;
      return true;
    }
  }
  return false;
}

// The last vowel of a UTF-8 word, folded to the four of the narrow harmony.
std::string harmonyVowel(const std::string& w) {
  static const std::pair<const char*, const char*> kFold[] = {{"a", "ı"}, {"ı", "ı"}, {"o", "u"}, {"u", "u"},
                                                              {"e", "i"}, {"ə", "i"}, {"i", "i"}, {"ö", "ü"},
                                                              {"ü", "ü"}};
  std::size_t best = std::string::npos;
  std::string folded = "i";
  for (const auto& [v, f] : kFold) {
    const std::size_t at = w.rfind(v);
    if (at != std::string::npos && (best == std::string::npos || at > best)) {
      best = at;
      folded = f;
    }
  }
  return folded;
}

bool endsInVowel(const std::string& w) {
  for (const char* v : {"a", "ı", "o", "u", "e", "ə", "i", "ö", "ü"})
    if (w.ends_with(v)) return true;
  return false;
}

// The finite verb of the past for the participle.
std::string pastVerb(const std::string& stem, const std::string& V, int person) {
  const bool back = backVowel(V);
  static const char* const kBack[] = {"m", "n", "", "q", "", "lar"};
  static const char* const kFront[] = {"m", "n", "", "k", "", "lər"};
  std::string ending = back ? kBack[person] : kFront[person];
  if (person == 4) ending = "n" + V + "z";
  return stem + "d" + V + ending;
}

// The copula of the past, "idi" with its person; negated, "deyildi".
std::string pastCopula(bool negated, int person) {
  static const char* const kEndings[] = {"m", "n", "", "k", "niz", "lər"};
  return std::string(negated ? "deyildi" : "idi") + kEndings[person];
}

// The predicate `word` with the copula of the present; the negated copula is a word.
std::string presentCopula(const std::string& word, bool negated, int person) {
  if (negated) {
    static const char* const kNegated[] = {"deyiləm", "deyilsən", "deyil", "deyilik", "deyilsiniz", "deyillər"};
    return word + " " + kNegated[person];
  }
  const std::string V = harmonyVowel(word);
  const bool back = backVowel(V);
  const std::string y = endsInVowel(word) ? "y" : "";
  switch (person) {
    case 0: return word + y + (back ? "am" : "əm");
    case 1: return word + (back ? "san" : "sən");
    case 3: return word + y + V + (back ? "q" : "k");
    case 4: return word + "s" + V + "n" + V + "z";
    case 5: return word + "d" + V + "r" + (back ? "lar" : "lər");
    default: return word + "d" + V + "r";
  }
}

// Does the clause's last word (UTF-8, its stop taken off) tell a past?
bool pastPredicate(const std::string& w) {
  if (w.starts_with("idi") || w.starts_with("deyildi")) return true;
  for (const char* v : kNarrowVowels)
    for (const char* e : {"", "m", "n", "q", "k", "nız", "niz", "nuz", "nüz", "lar", "lər"})
      if (w.size() > 3 && w.ends_with(std::string("d") + v + e)) return true;
  return false;
}

// The reason goes first, as it stands ("Because the road was long, we left early."),
// but after a feeling, whose cause English names after it ("We were glad because we
// saw him."), and where it is a negated copula, whose clause the split does not close
// before a comma.
bool reasonFirst(const std::string& mainVerb, bool negatedCopula) {
  static const char* const kFeelings[] = {"sevin", "kədərlən", "təəccüblən", "qorx", "utan", "əsəbiləş",
                                          "darıx", "üzül", "incik", "peşman"};
  if (negatedCopula) return false;
  return std::none_of(std::begin(kFeelings), std::end(kFeelings),
                      [&](const char* f) { return mainVerb.starts_with(f); });
}

}  // namespace reason

void reasonClause(std::string& text) {
  using namespace reason;
  const std::vector<WordSpan> found = wordsOf(text);
  const auto utf8 = [&](std::size_t k) { return vrn::azToUtf8(text.substr(found[k].at, found[k].size)); };
  if (found.size() < 3) return;
  // Only a sentence of letters and plain marks is rebuilt: every byte comes back.
  for (std::size_t k = 0; k < found.size(); ++k)
    if (vrn::azFromUtf8(utf8(k)) != text.substr(found[k].at, found[k].size)) return;
  for (std::size_t k = 1; k + 1 < found.size(); ++k) {
    std::string w = utf8(k);
    const bool comma = w.ends_with(",");
    if (comma) w.pop_back();
    // "üçün" after the bare participle, "görə" after its dative: both give the reason.
    const bool beforeFor = !comma && utf8(k + 1) == "üçün";
    const bool beforeOwing = !comma && (utf8(k + 1) == "görə" || utf8(k + 1) == "görə,");
    std::string stem, V;
    int person = 0;
    if (!parseParticiple(w, beforeFor ? Case::None : beforeOwing ? Case::Dative : Case::Ablative, stem, V, person))
      continue;
    // The ablative before a word of time is a clause of time ("gəldiyindən bəri" since
    // he came, "oxuduğumdan sonra" after I read).
    if (!beforeFor && !beforeOwing && !comma) {
      static const char* const kTimeWords[] = {"bəri", "sonra", "əvvəl", "qabaq", "başqa", "savayı"};
      const std::string next = utf8(k + 1);
      if (std::any_of(std::begin(kTimeWords), std::end(kTimeWords),
                      [&](const char* t) { return next.starts_with(t); }))
        continue;
    }
    // The reason opens its clause: the sentence's start or a comma.
    std::size_t first = k;
    while (first > 0 && !utf8(first - 1).ends_with(",")) --first;
    const std::size_t mainFirst = beforeFor || beforeOwing ? k + 2 : k + 1;
    std::vector<std::string> main;
    for (std::size_t m = mainFirst; m < found.size(); ++m) main.push_back(utf8(m));
    if (main.empty()) return;
    std::string& last = main.back();
    std::string stop = takeTrailing(last);
    if (last.empty() || last.find_first_of(",;:\"") != std::string::npos) return;
    // "sağ ol", "təşəkkür edirəm": thanks for it, said with "for".
    if (main.front() == "sağ" || main.front() == "təşəkkür" || main.front() == "çox") return;
    std::vector<std::string> because;
    for (std::size_t r = first; r < k; ++r) because.push_back(utf8(r));
    static const std::pair<const char*, const char*> kGenitives[] = {
        {"mənim", "mən"}, {"sənin", "sən"}, {"onun", "o"}, {"bizim", "biz"}, {"sizin", "siz"}, {"onların", "onlar"}};
    const bool copula = stem == "ol" || stem == "olma";
    const bool negated = stem == "olma";
    // "Pulum olmadığı üçün" because I had no money: a possessed noun before "ol" is had,
    // and a genitive before it stays its owner ("Onun maşını olduğu üçün").
    const auto lower8 = [](const std::string& written) { return azen::AzEnLowerCase(vrn::azFromUtf8(written)); };
    const bool had = copula && person == 2 && !because.empty() &&
                     azen::OwnedBeforeOl(lower8(because.back()),
                                         because.size() > 1 ? lower8(because[because.size() - 2]) : std::string());
    if (!because.empty() && !had)
      for (const auto& [genitive, nominative] : kGenitives)
        if (because.front() == genitive) because.front() = nominative;
    if (had) {
      const bool past = pastPredicate(last);
      because.push_back(negated ? (past ? "yox idi" : "yoxdur") : (past ? "var idi" : "var"));
    } else if (copula) {
      // "Xəstə olduğu üçün işə gəlmədi.": a reason with nothing but its complement, of
      // the third person, before a verb of the third person with no subject of its own
      // says the same person: "o" (Because he was ill, he did not come to work). Before
      // another person it stays "it" ("Soyuq olduğu üçün evdə qaldıq." Because it was
      // cold, we stayed at home).
      if (person == 2 && because.size() == 1 && first == 0) {
        azen::TSoz verb;
        azen::AnalyseWord(vrn::azFromUtf8(last), verb);
        bool third = verb.codes.size() > 3 && verb.codes.starts_with(azen::codes::kVerbClass);
        for (const std::string_view code : azen::codes::kNotThirdSingularCodes)
          if (verb.codes.find(code, 3) != std::string::npos) third = false;
        bool subject = false;
        for (std::size_t m = 0; m + 1 < main.size(); ++m)
          subject = subject || vrn::azFromUtf8(main[m]) != azen::AzEnLowerCase(vrn::azFromUtf8(main[m])) ||
                    main[m] == "o" || main[m] == "onlar";
        if (third && !subject) because.insert(because.begin(), "o");
      }
      if (pastPredicate(last)) {
        because.push_back(pastCopula(negated, person));
      } else if (because.empty()) {
        return;
      } else {
        because.back() = presentCopula(because.back(), negated, person);
      }
    } else {
      because.push_back(pastVerb(stem, V, person));
    }
    std::string out;
    std::size_t kept = first;
    const bool ahead = reasonFirst(main.back(), negated);
    // "O, gec gəldiyindən ..." the subject set off by its comma is the reason's too.
    if (ahead && first == 1) {
      std::string subject = utf8(0);
      subject.pop_back();
      static const char* const kPronouns[] = {"o", "mən", "sən", "biz", "siz", "onlar", "O", "Mən", "Sən", "Biz", "Siz", "Onlar"};
      if (std::any_of(std::begin(kPronouns), std::end(kPronouns), [&](const char* p) { return subject == p; })) {
        because.insert(because.begin(), vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(subject))));
        kept = 0;
      }
    }
    for (std::size_t r = 0; r < kept; ++r) out += utf8(r) + " ";
    if (ahead) {
      out += "çünki";
      for (const std::string& b : because) out += " " + b;
      out += ",";
      for (const std::string& m : main) out += " " + m;
    } else {
      for (const std::string& m : main) out += m + " ";
      out.pop_back();
      out += ", çünki";
      for (const std::string& b : because) out += " " + b;
    }
    out += stop;
    text = text.substr(0, found.front().at) + vrn::azFromUtf8(out) +
           text.substr(found.back().at + found.back().size);
    return;
  }
}

// "Sən getdiyindən bəri darıxıram." (I have missed you since you left): "darıx" without
// the one missed after a clause of "since" (or "after": "Sən getdikdən sonra darıxdım.")
// whose subject is a person misses that person:
// the subject in the ablative goes before the verb ("səndən darıxıram"), as English
// names the object ("miss you"). A main clause that names its own ("ondan", "sənin
// üçün") stays.
void missedAfterSince(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  std::vector<std::string> w;
  if (found.size() < 4 || !utf8WordsOf(text, found, w)) return;
  std::size_t since = w.size();
  for (std::size_t k = 1; k + 1 < w.size(); ++k)
    if ((w[k] == "bəri" || w[k] == "bəri," || w[k] == "sonra" || w[k] == "sonra,") &&
        (w[k - 1].ends_with("dan") || w[k - 1].ends_with("dən")))
      since = k;
  if (since == w.size() || since < 2) return;
  std::string last = w.back();
  takeTrailing(last);
  if (!last.starts_with("darıx") || last.starts_with("darıxdır")) return;
  for (std::size_t k = since + 1; k + 1 < w.size(); ++k)
    if (w[k].ends_with("dan") || w[k].ends_with("dən") || w[k] == "üçün") return;
  static const std::pair<const char*, const char*> kPronouns[] = {
      {"mən", "məndən"}, {"sən", "səndən"}, {"o", "ondan"}, {"biz", "bizdən"}, {"siz", "sizdən"}, {"onlar", "onlardan"}};
  const std::string subject = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[0])));
  std::string missed;
  for (const auto& [pronoun, ablative] : kPronouns)
    if (subject == pronoun) missed = ablative;
  if (missed.empty()) {
    // A name or a noun of a person, in the nominative.
    azen::TSoz r;
    azen::AnalyseWord(vrn::azFromUtf8(w[0]), r);
    const std::size_t digit = azen::codes::kPersonFlag2Digit - 1;
    const bool name = !r.english.empty() && r.english[0] >= u'A' && r.english[0] <= u'Z';
    const bool person = r.flags2.size() > digit && (r.flags2[digit] == azen::codes::kPersonNounMark ||
                                                     r.flags2[digit] == azen::codes::kFemaleNounMark);
    bool nominative = r.codes == azen::codes::kNounClass;
    for (const auto& [code, owner] : azen::codes::kPossessiveDeterminers)
      nominative = nominative || r.codes == std::string(azen::codes::kNounClass) + std::string(code);
    if (!nominative || !(name || person) || w[0].ends_with(",")) return;
    missed = w[0] + (reason::backVowel(reason::harmonyVowel(w[0])) ? "dan" : "dən");
  }
  w.insert(w.end() - 1, missed);
  std::string out;
  for (const std::string& x : w) out += (out.empty() ? "" : " ") + x;
  const std::string narrow = vrn::azFromUtf8(out);
  if (vrn::azToUtf8(narrow) != out) return;
  text = text.substr(0, found.front().at) + narrow + text.substr(found.back().at + found.back().size);
}

// "Sən getdiyindən bəri darıxıram." (I have missed you since you left): a clause of
// "since" with its own verb that opens the sentence comes after the main clause in
// English, whose perfect says what has gone on since (State.SinceClauseLast). A
// question, or a sentence of more clauses, keeps the order.
void sinceClauseLast(std::string& text) {
  State.SinceClauseLast = false;
  if (azen::IsQuestionEnd(State.SentenceEnd)) return;
  static constexpr vrn::AzForm kSince("bəri");
  static constexpr vrn::AzForm kSinceComma("bəri,");
  const std::vector<WordSpan> found = wordsOf(text);
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  std::size_t since = 0;
  for (std::size_t k = 1; k + 1 < found.size(); ++k) {
    if (word(k) == kSince.view() || word(k) == kSinceComma.view()) {
      if (since != 0) return;
      since = k;
    } else if (word(k).find_first_of(",;:\"()") != std::string::npos) {
      return;
    }
  }
  if (since == 0) return;
  azen::TSoz verb;
  azen::AnalyseWord(word(since - 1), verb);
  if (!verb.codes.starts_with(azen::codes::kVerbClass)) return;
  State.SinceClauseLast = true;
}

// "Sən getdiyindən bəri darıxıram." (I have missed you since you left): after a clause
// of "since" (a verb in the ablative before "bəri") the present of the main clause is
// what has gone on until now, the perfect: "darıxıram" darıxmışam, "işləyirik"
// işləmişik. A negated or nominal predicate is left as it is.
void perfectAfterSince(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  std::vector<std::string> w;
  if (found.size() < 3 || !utf8WordsOf(text, found, w)) return;
  std::size_t since = w.size();
  for (std::size_t k = 1; k + 1 < w.size(); ++k)
    if (((w[k] == "bəri" || w[k] == "bəri,") && (w[k - 1].ends_with("dan") || w[k - 1].ends_with("dən"))) ||
        // "Nə vaxtdan Bakıda yaşayırsan?" (How long have you lived in Baku?) asks the
        // same length of time without "bəri".
        (w[k] == "vaxtdan" && (w[k - 1] == "nə" || w[k - 1] == "Nə")))
      since = k;
  if (since == w.size()) return;
  std::string last = w.back();
  std::string stop = takeTrailing(last, ".!");
  if (last.empty()) return;
  azen::TSoz verb;
  azen::AnalyseWord(vrn::azFromUtf8(last), verb);
  if (!verb.codes.starts_with(azen::codes::kVerbClass)) return;
  for (const char* v : reason::kNarrowVowels) {
    const std::string V(v);
    const bool back = reason::backVowel(V);
    const std::pair<std::string, std::string> persons[] = {
        {V + "r" + (back ? "am" : "əm"), back ? "am" : "əm"},
        {V + "r" + (back ? "san" : "sən"), back ? "san" : "sən"},
        {V + "r" + V + (back ? "q" : "k"), V + (back ? "q" : "k")},
        {V + "rs" + V + "n" + V + "z", "s" + V + "n" + V + "z"},
        {V + "r" + (back ? "lar" : "lər"), back ? "lar" : "lər"},
        {V + "r", ""}};
    for (const auto& [present, person] : persons) {
      if (last.size() <= present.size() + 1 || !last.ends_with(present)) continue;
      std::string stem = last.substr(0, last.size() - present.size());
      if (stem.ends_with("y") && reason::endsInVowel(stem.substr(0, stem.size() - 1))) stem.pop_back();
      // The stem's own last vowel gives the ending's: "-ır" after "ı" or "a", never a
      // negated stem ("gəlmir").
      if (reason::harmonyVowel(stem) != V || stem.ends_with("m") || stem.size() < 2) return;
      w.back() = stem + "m" + V + "ş" + person + stop;
      std::string out;
      for (const std::string& x : w) out += (out.empty() ? "" : " ") + x;
      text = text.substr(0, found.front().at) + vrn::azFromUtf8(out) + text.substr(found.back().at + found.back().size);
      return;
    }
  }
}

// "Nə qədər çox oxusan, bir o qədər çox öyrənərsən." (The more you read, the more you
// learn): "nə qədər çox" before a conditional and "bir o qədər çox" after its comma
// go, and the sentence is the "if" clause and its main clause, which the finished
// English turns into the pair (State.TheMoreTheMore).
void theMoreTheMore(std::string& text) {
  State.TheMoreTheMore = false;
  const std::vector<WordSpan> found = wordsOf(text);
  std::vector<std::string> w;
  if (found.size() < 7 || !utf8WordsOf(text, found, w)) return;
  const auto lower = [](const std::string& x) { return vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(x))); };
  std::size_t first = w.size();
  for (std::size_t k = 0; k + 1 < w.size(); ++k)
    if (lower(w[k]) == "nə" && w[k + 1] == "qədər") {
      first = k;
      break;
    }
  if (first == w.size()) return;
  std::size_t comma = first + 2;
  while (comma < w.size() && !w[comma].ends_with(",")) ++comma;
  if (comma + 3 >= w.size() || w[comma + 1] != "bir" || w[comma + 2] != "o" || w[comma + 3] != "qədər") return;
  // The verb before the comma is a conditional ("oxusan", "işləsək").
  const std::string verb = w[comma].substr(0, w[comma].size() - 1);
  bool conditional = false;
  for (const char* e : {"sa", "sə", "sam", "səm", "san", "sən", "saq", "sək", "sanız", "səniz", "salar", "sələr"})
    conditional = conditional || verb.ends_with(e);
  if (!conditional) return;
  std::vector<std::string> out(w.begin(), w.begin() + static_cast<std::ptrdiff_t>(first));
  // "çox" on both sides: "bir o qədər tez" (the sooner) and "xoşbəxt" (the happier)
  // would need the comparative of their word.
  std::size_t from = first + 2;
  if (from >= comma || w[from] != "çox" || comma + 4 >= w.size() || w[comma + 4] != "çox") return;
  ++from;
  out.insert(out.end(), w.begin() + static_cast<std::ptrdiff_t>(from), w.begin() + static_cast<std::ptrdiff_t>(comma) + 1);
  const std::size_t rest = comma + 5;
  if (rest >= w.size()) return;
  out.insert(out.end(), w.begin() + static_cast<std::ptrdiff_t>(rest), w.end());
  std::string joined;
  for (const std::string& x : out) joined += (joined.empty() ? "" : " ") + x;
  text = text.substr(0, found.front().at) + vrn::azFromUtf8(joined) + text.substr(found.back().at + found.back().size);
  State.TheMoreTheMore = true;
}

// "Biz gəldiyimiz zaman o yatırdı." (When we came, he was sleeping): a participle in
// -dığ with its person before "zaman" or "vaxt" is the clause of time in -dıqda, which
// the clause split reads ("gəldikdə"); the person the participle loses is written as
// its pronoun where none stands before it, and a genitive pronoun before it becomes
// the nominative ("onun gəldiyi zaman" o gəldikdə).
void whenClause(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 3) return;
  std::vector<std::string> w;
  if (!utf8WordsOf(text, found, w)) return;
  for (std::size_t k = 0; k + 2 < w.size(); ++k) {
    std::string time = w[k + 1];
    const bool comma = time.ends_with(",");
    if (comma) time.pop_back();
    if (time != "zaman" && time != "vaxt") continue;
    std::string stem, V;
    int person = 0;
    if (!reason::parseParticiple(w[k], reason::Case::None, stem, V, person)) continue;
    const bool back = reason::backVowel(V);
    w[k] = stem + "d" + V + (back ? "q" : "k") + (back ? "da" : "də") + (comma ? "," : "");
    w.erase(w.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    static const char* const kNominatives[] = {"mən", "sən", "o", "biz", "siz", "onlar"};
    static const char* const kGenitives[] = {"mənim", "sənin", "onun", "bizim", "sizin", "onların"};
    const std::string before = k > 0 ? vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[k - 1]))) : "";
    bool written = false;
    for (int g = 0; g < 6; ++g) {
      if (before == kGenitives[g]) {
        // The first letter (m, s, o, b) is the genitive's, a capital kept.
        w[k - 1] = w[k - 1].substr(0, 1) + std::string(kNominatives[g]).substr(1);
        written = true;
      }
      if (before == kNominatives[g]) written = true;
    }
    if (!written && person != 2) w.insert(w.begin() + static_cast<std::ptrdiff_t>(k), kNominatives[person]);
    std::string out;
    for (const std::string& x : w) out += (out.empty() ? "" : " ") + x;
    text = text.substr(0, found.front().at) + vrn::azFromUtf8(out) + text.substr(found.back().at + found.back().size);
    return;
  }
}

// "Atamın xəstə olduğunu anam mənə dedi." (My mother told me that my father was ill):
// a participle in -dığ or -acaq with its person in the accusative is the object
// clause of a verb of knowing, saying or seeing. It becomes a "ki" clause of its own
// after the main clause, which English says with "that" or, where a question word
// asks, as the indirect question ("Sənin kim olduğunu bilirəm." I know who you are;
// "Kimin gəldiyini gördünmü?" Did you see who came?). The genitive that opens the
// object clause is its subject in the nominative ("atamın" atam, "sənin" sən, "kimin"
// kim); the words before it are the main clause's. The participle's person is the
// verb's; -dığ is the past, but the present after a main verb that is not past where a
// question word asks ("Filmin nə vaxt başladığını bilirsən?" when the film starts);
// "ol" is the copula of the main verb's time.
namespace object {

struct Participle {
  std::string stem;
  std::string vowel;  // the narrow vowel of the ending
  int person = 2;     // 0 I, 1 you, 2 he, 3 we, 4 you (plural), 5 they
  bool future = false;
};

// The accusative participle `w` (UTF-8): -dığını, -diyimi, -dıqlarını, -acağını ...
bool parse(const std::string& w, Participle& p) {
  for (const char* v : reason::kNarrowVowels) {
    const std::string V(v);
    const bool back = reason::backVowel(V);
    struct Shape {
      std::string marker;  // the participle's own ending before the person
      bool future;
    };
    // -dığ (d, the narrow vowel, ğ or y); -acaq (a or ə, c, a or ə, ğ or y); the future
    // takes the narrow vowel of its own harmony (back "ı", front "i").
    std::vector<Shape> shapes = {{"d" + V + (back ? "ğ" : "y"), false}};
    if (V == "ı") shapes.push_back({"acağ", true});
    if (V == "i") shapes.push_back({"əcəy", true});
    for (const Shape& shape : shapes) {
      const std::string q = shape.future ? (back ? "acaq" : "əcək") : "d" + V + (back ? "q" : "k");
      const std::pair<std::string, int> endings[] = {
          {shape.marker + V + "n" + V, 2},
          {shape.marker + V + "m" + V, 0},
          {shape.marker + V + "m" + V + "z" + V, 3},
          {shape.marker + V + "n" + V + "z" + V, 4},
          {q + (back ? "ların" : "lərin") + V, 5},
      };
      for (const auto& [e, person] : endings) {
        if (w.size() <= e.size() + 1 || !w.ends_with(e)) continue;
        p.stem = w.substr(0, w.size() - e.size());
        // After a vowel the future's "y" belongs to the ending ("oxuyacağını").
        if (shape.future && p.stem.ends_with("y") && reason::endsInVowel(p.stem.substr(0, p.stem.size() - 1)))
          p.stem.pop_back();
        p.vowel = V;
        p.person = person;
        p.future = shape.future;
        return true;
      }
    }
  }
  return false;
}

bool inWords(const std::string& w, std::initializer_list<const char*> list) {
  return std::any_of(list.begin(), list.end(), [&](const char* x) { return w == x; });
}

// The genitive pronouns and question words, with their nominatives.
const std::pair<const char*, const char*> kGenitives[] = {
    {"mənim", "mən"}, {"sənin", "sən"},   {"onun", "o"},   {"bizim", "biz"},
    {"sizin", "siz"}, {"onların", "onlar"}, {"kimin", "kim"}, {"nəyin", "nə"},
    {"bunun", "bu"},  {"bunların", "bunlar"}, {"şunun", "şu"}};

// The nominative of a genitive noun or pronoun; empty when `w` is none.
std::string nominative(const std::string& w) {
  const std::string lower = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w)));
  for (const auto& [genitive, plain] : kGenitives)
    if (lower == genitive) return lower == w ? std::string(plain) : w.substr(0, 1) + std::string(plain).substr(1);
  if (inWords(lower, {"mən", "sən", "o", "biz", "siz", "onlar", "bu", "şu"})) return {};
  // A noun: -ın after a consonant, -nın after a vowel ("atamın", "filmin", "Leylanın").
  for (const char* v : reason::kNarrowVowels) {
    const std::string V(v);
    if (w.size() > 5 && w.ends_with("n" + V + "n")) {
      const std::string base = w.substr(0, w.size() - 2 - V.size());
      if (reason::endsInVowel(base) && reason::harmonyVowel(base) == V) return base;
    }
    if (w.size() > 4 && w.ends_with(V + "n")) {
      const std::string base = w.substr(0, w.size() - 1 - V.size());
      if (!reason::endsInVowel(base) && reason::harmonyVowel(base) == V) return base;
    }
  }
  return {};
}

// The finite verb of the present in -ır with its person ("yaşayır", "gəlmirəm").
std::string presentVerb(const std::string& stem, int person) {
  std::string base = stem;
  // A negated stem drops its vowel before the ending ("gəlmə" gəlmir).
  const bool negated = base.ends_with("ma") || base.ends_with("mə");
  if (negated) base.pop_back(), base.pop_back(), base += "m";
  const std::string V = negated ? (stem.ends_with("ma") ? "ı" : "i") : reason::harmonyVowel(base);
  const std::string y = !negated && reason::endsInVowel(base) ? "y" : "";
  const bool back = reason::backVowel(V);
  static const char* const kBack[] = {"am", "san", "", "ıq", "sınız", "lar"};
  static const char* const kFront[] = {"əm", "sən", "", "ik", "siniz", "lər"};
  std::string ending = back ? kBack[person] : kFront[person];
  if (V == "u" || V == "ü") {
    static const char* const kRound[] = {"", "", "", "uq", "sunuz", ""};
    static const char* const kRoundFront[] = {"", "", "", "ük", "sünüz", ""};
    if (person == 3 || person == 4) ending = V == "u" ? kRound[person] : kRoundFront[person];
  }
  return base + y + V + "r" + ending;
}

// The finite future with its person ("gələcək", "oxuyacağam").
std::string futureVerb(const std::string& stem, bool back, int person) {
  const std::string y = reason::endsInVowel(stem) ? "y" : "";
  static const char* const kBack[] = {"acağam", "acaqsan", "acaq", "acağıq", "acaqsınız", "acaqlar"};
  static const char* const kFront[] = {"əcəyəm", "əcəksən", "əcək", "əcəyik", "əcəksiniz", "əcəklər"};
  return stem + y + (back ? kBack[person] : kFront[person]);
}

// "olur" with its person: the copula of the present after a question word ("sən kim
// olursan" who you are).
std::string beingVerb(int person) {
  static const char* const kForms[] = {"oluram", "olursan", "olur", "oluruq", "olursunuz", "olurlar"};
  return kForms[person];
}

bool questionWord(const std::string& w) {
  return inWords(w, {"kim", "nə", "harada", "hara", "haradan", "haraya", "necə", "niyə", "nə_vaxt", "hansı", "neçə"});
}

// "kim" and "nə" in a case ask as well ("kimə göndərib" who he sent it to, "nəyi
// alıb" what he bought); "kimi" is left out, for after a noun it is "like".
bool askedInCase(const std::string& w) {
  return azen::words::kAskedInCaseWords.view().find(" " + vrn::azFromUtf8(w) + " ") != std::string_view::npos;
}

// The question words of place, time and manner: what they ask about lasts into the
// main clause's time ("harada yaşadığını bilmirəm" where he lives; "nə vaxt başladığını"
// when it starts). "vaxt" is the second word of "nə vaxt".
bool askingWhereOrWhen(const std::string& w) {
  return inWords(w, {"harada", "hara", "haradan", "haraya", "necə", "vaxt", "nə_vaxt"});
}

// A deed that lasts or keeps a timetable, which the asked place or time holds now
// ("harada yaşadığını" where he lives, "nə vaxt başladığını" when it starts); another
// deed asked about happened ("hara getdiyini" where he went, "nə vaxt gəldiyini" when he
// came).
bool lastingDeed(const std::string& stem) {
  return inWords(stem, {"yaşa", "işlə", "oxu", "qal", "otur", "dur", "yat", "başla", "bit", "açıl", "bağlan",
                        "satıl", "yerləş", "dayan", "çalış", "oyna"});
}

// Does the main clause end in a verb of knowing, saying or seeing? `last` is its last
// word, `before` the one before it.
bool reportingVerb(const std::string& last, const std::string& before) {
  static const char* const kStems[] = {"bil", "söylə", "gör", "eşit", "soruş", "anla", "unut", "xatırla",
                                       "düşün", "öyrən", "bildir", "inan", "yaz", "de"};
  const std::string w = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(last)));
  if (w.starts_with("deyil")) return false;
  if ((before == "başa" && w.starts_with("düş")) || ((before == "hiss" || before == "izah") && w.starts_with("et")))
    return true;
  for (const char* stem : kStems) {
    if (!w.starts_with(stem)) continue;
    // "de" only as the verb: "dedi", "deyir", "demə", "deyəcək".
    if (std::string_view(stem) == "de" && !(w.starts_with("ded") || w.starts_with("dey") || w.starts_with("dem")))
      continue;
    return true;
  }
  return false;
}

}  // namespace object

// "Bilmirəm, o nə vaxt qayıdacaq." (I do not know when he will return): a verb of
// knowing, asking or saying that closes the first clause before its comma, and a
// statement after it with a question word, is the "ki" clause of an indirect question
// written without its "ki"; the "ki" goes in. The whole sentence asking ("Bilirsən, o
// harada yaşayır?") is a question of its own and stays.
void questionAfterComma(std::string& text) {
  using namespace object;
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 3) return;
  std::vector<std::string> w;
  if (!utf8WordsOf(text, found, w)) return;
  std::size_t comma = 0;
  while (comma < w.size() && !w[comma].ends_with(",")) ++comma;
  if (comma > 2 || comma + 2 >= w.size()) return;
  // "Bilirsən, o nə vaxt gələcək?" asks whether the hearer knows (Do you know when he will
  // come?): the question of "bil" in the second person alone before the comma.
  const bool askingHearer = comma == 0 && (w[0] == "Bilirsən," || w[0] == "bilirsən," || w[0] == "Bilirsiniz," ||
                                           w[0] == "bilirsiniz,");
  if ((azen::IsQuestionEnd(State.SentenceEnd) || w.back().find('?') != std::string::npos) && !askingHearer) return;
  // "Bilmirəm, o, niyə gəlmədi.": the comma that marks "o" as the pronoun stays inside.
  const std::string pronounAfter = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[comma + 1])));
  const bool markedPronoun = pronounAfter == "o,";
  for (std::size_t k = comma + 1; k < w.size(); ++k)
    if ((w[k].find_first_of(",;:\"()") != std::string::npos && !(markedPronoun && k == comma + 1)) || w[k] == "ki")
      return;
  const std::string verb = w[comma].substr(0, w[comma].size() - 1);
  if (!reportingVerb(verb, comma > 0 ? w[comma - 1] : "")) return;
  azen::TSoz main;
  azen::AnalyseWord(vrn::azFromUtf8(verb), main);
  if (!main.codes.starts_with(azen::codes::kVerbClass)) return;
  // "Nə Leylanı gördüm, nə də Orxanı.": "nə" of a pair asks nothing.
  for (std::size_t k = 0; k + 1 < w.size(); ++k)
    if (vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[k]))) == "nə" && (w[k + 1] == "də" || w[k + 1] == "da"))
      return;
  if (vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[0]))) == "nə") return;
  // A clause joined by its conjunction is one of its own ("Soruşdum, amma o heç nə
  // demədi."), and "heç nə" asks nothing.
  static const char* const kJoining[] = {"amma", "lakin", "ancaq", "və", "çünki", "ki", "sonra"};
  const std::string opener = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[comma + 1])));
  if (std::any_of(std::begin(kJoining), std::end(kJoining), [&](const char* j) { return opener == j; })) return;
  bool asking = false;
  // The place asked may close the clause as its predicate ("o haradadır").
  for (std::size_t k = comma + 1; k < w.size(); ++k) {
    std::string x = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[k])));
    if (k + 1 == w.size()) {
      takeTrailing(x);
      if (!x.starts_with("hara")) continue;
    }
    const bool nothing = x == "nə" && k > 0 && vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[k - 1]))) == "heç";
    asking = asking || (questionWord(x) && x != "hansı" && !nothing) || x.starts_with("neçə") || x.starts_with("hara") ||
             askedInCase(x);
  }
  if (!asking) return;
  text.insert(found[comma].at + found[comma].size - 1, std::string(" ") + vrn::azFromUtf8("ki"));
}

// "Nigar anası ilə gəldi." (Nigar came with her mother): a first name opening the
// sentence before a noun of the third person's possessive and "ilə" or "kimi" ("Gülnar
// anası kimi oxuyur." Gulnar sings like her mother) is the subject and
// the owner, not the first half of a compound ("Nigar mother"). The owner is said with
// "öz", which the clause analysis reads as the subject's own; the finished English
// drops the "own" that only this rewrite asked for (`State.OwnerOfCompany`).
void nameBeforeCompany(std::string& text) {
  State.OwnerOfCompany = false;
  const std::vector<WordSpan> found = wordsOf(text);
  std::vector<std::string> w;
  if (found.size() < 4 || !utf8WordsOf(text, found, w)) return;
  if (w[2] != vrn::azToUtf8(azen::words::kWithWord.view().substr(1)) &&
      w[2] != vrn::azToUtf8(azen::words::kLikeWord.view()))
    return;
  if (w[0].find_first_of(",;:\"()") != std::string::npos || w[1].find_first_of(",;:\"()") != std::string::npos)
    return;
  // The sentence's first letter is small while the rewrites run: the name is found by
  // the look-up.
  azen::TSoz name;
  azen::AnalyseWord(vrn::azFromUtf8(w[0]), name);
  const std::size_t digit = azen::codes::kPersonFlag2Digit - 1;
  const bool person = name.codes == azen::codes::kNounClass && name.flags2.size() > digit &&
                      (name.flags2[digit] == azen::codes::kPersonNounMark ||
                       name.flags2[digit] == azen::codes::kFemaleNounMark);
  if (!person || name.english.empty() || !(name.english[0] >= u'A' && name.english[0] <= u'Z')) return;
  azen::TSoz owned;
  azen::AnalyseWord(vrn::azFromUtf8(w[1]), owned);
  if (owned.codes != azen::codes::kNoun053) return;
  text.insert(found[1].at, std::string(azen::words::kOwnWord.view()) + " ");
  State.OwnerOfCompany = true;
}

// "Onlar keçən il söz kəsdilər." (They got engaged last year): "söz kəs" with a bare
// "söz" is the promise of a marriage, what "nişanlan" says; with an owner's "söz"
// ("sözümü kəsmə" do not interrupt me) it is cutting one short and stays. The verb's
// endings go over in the back harmony of "nişanlan" ("kəsdiyimiz" nişanlandığımız,
// "kəsəcəklər" nişanlanacaqlar).
void engagementPhrase(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  std::vector<std::string> w;
  if (found.size() < 2 || !utf8WordsOf(text, found, w)) return;
  const std::string bare = vrn::azToUtf8(azen::words::kEngagementWord.view());
  const std::string verb = vrn::azToUtf8(azen::words::kEngagementVerb.view());
  const std::string into = vrn::azToUtf8(azen::words::kEngagedVerb.view());
  for (std::size_t k = found.size() - 1; k > 0; --k) {
    const std::string before = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[k - 1])));
    if (before != bare || !w[k].starts_with(verb)) continue;
    // The passive ("kəsil") and other verbs of the same start are left.
    const std::string tail = w[k].substr(verb.size());
    if (tail.starts_with("il") || tail.starts_with("in")) continue;
    static const std::pair<const char*, const char*> kBack[] = {{"ə", "a"}, {"e", "a"}, {"i", "ı"},
                                                                {"ü", "u"}, {"ö", "o"}, {"k", "q"}};
    std::string out;
    for (std::size_t at = 0; at < tail.size();) {
      bool done = false;
      // The k of -dik and -əcək softened before a vowel ("kəsdiyi") is ğ in the back.
      if (tail[at] == 'y' && (out.ends_with("dı") || out.ends_with("du") || out.ends_with("ca"))) {
        out += "ğ";
        ++at;
        continue;
      }
      for (const auto& [front, back] : kBack) {
        const std::string_view f(front);
        if (tail.compare(at, f.size(), f) != 0) continue;
        out += back;
        at += f.size();
        done = true;
        break;
      }
      if (!done) out += tail[at++];
    }
    std::string word = into + out;
    text.replace(found[k - 1].at, found[k].at + found[k].size - found[k - 1].at, vrn::azFromUtf8(word));
    return;
  }
}

// "Qışda Şamaxıda hava çox soyuq olur." (In winter it is very cold in Shamakhi): an
// attribute before the third person's aorist of "ol" that closes a statement of one
// clause says what the subject is as a rule; it is written with the copula ("soyuqdur",
// "soyuq deyil"), whose English keeps the attribute by its "is" and the time and place
// after it. The air said with a word of weather is the weather's "it" ("Yayda Bakıda
// isti olur." In summer it is hot in Baku), and its season opens the English
// (`State.SeasonFirst`).
void habitualAttribute(std::string& text) {
  State.SeasonFirst = false;
  if (azen::IsQuestionEnd(State.SentenceEnd)) return;
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 2) return;
  std::vector<std::string> w;
  if (!utf8WordsOf(text, found, w)) return;
  std::string closing = w.back();
  const std::string stop = takeTrailing(closing);
  if (closing.find_first_of(",;:\"()?") != std::string::npos) return;
  const bool negated = closing == "olmur";
  if (closing != "olur" && !negated) return;
  for (std::size_t k = 0; k + 1 < w.size(); ++k)
    if (w[k].find_first_of(",;:\"()") != std::string::npos || w[k] == "ki" || w[k] == "əgər" || w[k] == "Əgər")
      return;
  const std::size_t a = w.size() - 2;
  azen::TSoz attribute;
  azen::AnalyseWord(vrn::azFromUtf8(w[a]), attribute);
  if (attribute.codes != azen::codes::kAttributeClass) return;
  const std::string lowered = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[a])));
  const bool weather = azen::lists::WeatherAdjectives.has(vrn::azFromUtf8(lowered));
  // Something before the attribute that the copula can be said of: the air, a noun, a
  // time or a place; "Yaxşı olur." alone stays. Besides one subject the words are places
  // and seasons in the locative and words of degree: a time or a frequency of its own
  // ("Səhərlər hava sərin olur.", "heç vaxt") keeps the verb.
  if (a == 0) return;
  int subjects = 0;
  for (std::size_t k = 0; k < a; ++k) {
    const std::string x = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[k])));
    const bool place = x.size() > 3 && (x.ends_with("da") || x.ends_with("də"));
    const bool degree = azen::words::kDegreeBeforeAttribute.view().find(" " + vrn::azFromUtf8(x) + " ") !=
                        std::string_view::npos;
    if (!place && !degree && ++subjects > 1) return;
  }
  std::string predicate = reason::presentCopula(w[a], negated, 2);
  if (negated) predicate = w[a] + " deyil";
  std::string rebuilt;
  bool season = false;
  bool air = weather;
  for (std::size_t k = 0; k < a; ++k) {
    const std::string x = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[k])));
    air = air || x == "hava";
    if (weather && x == "hava") continue;
    season = season || azen::words::kSeasonLocatives.view().find(" " + vrn::azFromUtf8(x) + " ") != std::string_view::npos;
    rebuilt += (rebuilt.empty() ? "" : " ") + w[k];
  }
  rebuilt += (rebuilt.empty() ? "" : " ") + predicate + stop;
  if (vrn::azFromUtf8(rebuilt).empty()) return;
  State.SeasonFirst = air && season;
  text = vrn::azFromUtf8(rebuilt);
}

// "İşi bitirdikdən sonra evə qayıtdım." (After finishing the work, I returned home): a
// clause of "after" that opens the sentence without a subject of its own is set off by
// its comma where the main clause goes on past its verb, so that the main verb keeps its
// own place, object or time after it in English instead of the clause of time coming
// between them. A main clause of the verb alone keeps the clause after it ("Kitabı
// oxuduqdan sonra yatdım." I slept after reading the book); a question is left alone.
void afterClauseFirst(std::string& text) {
  if (azen::IsQuestionEnd(State.SentenceEnd)) return;
  static constexpr vrn::AzForm kAfter("sonra");
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 4) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  for (std::size_t k = 1; k + 2 < found.size(); ++k) {
    if (word(k - 1).find_first_of(",;:\"()") != std::string::npos) return;
    if (word(k) != kAfter.view()) continue;
    azen::TSoz verb;
    azen::AnalyseWord(word(k - 1), verb);
    if (!azen::IsTimeRelationVerb(verb.codes)) return;
    for (std::size_t m = k + 1; m < found.size(); ++m)
      if (word(m).find_first_of(",;:\"()?") != std::string::npos) return;
    // The main clause's own place or object: a noun with a case before its verb. A verb
    // phrase of bare words ("duş qəbul etdim") is the verb alone.
    bool own = false;
    for (std::size_t m = k + 1; m + 1 < found.size(); ++m) {
      azen::TSoz r;
      azen::AnalyseWord(word(m), r);
      const std::string_view cs = r.codes;
      own = own || ((cs.starts_with(azen::codes::kNounClass) || cs.starts_with(azen::codes::kPronounClass)) &&
                    cs.size() > azen::codes::kNounClass.size());
    }
    if (!own) return;
    // The third person names its subject after the comma: a pronoun or a noun in the
    // nominative ("... sonra o yatdı"); the ending of another person is enough.
    std::string closing = word(found.size() - 1);
    takeTrailing(closing, ".!");
    azen::TSoz main;
    azen::AnalyseWord(closing, main);
    bool person = false;
    for (std::size_t at = 3; at + 3 <= main.codes.size(); at += 3)
      person = person || azen::codes::kVerbPersonCodes.find(" " + main.codes.substr(at, 3) + " ") != std::string_view::npos;
    bool subject = false;
    for (std::size_t m = k + 1; m + 1 < found.size(); ++m) {
      azen::TSoz r;
      azen::AnalyseWord(word(m), r);
      subject = subject || r.codes == azen::codes::kPronounClass ||
                r.codes == std::string(azen::codes::kPronounClass) + std::string(azen::codes::kPlural) ||
                azen::words::kPersonalPronouns.view().find(" " + azen::AzEnLowerCase(word(m)) + " ") != std::string_view::npos;
    }
    std::string pronoun;
    if (!person && !subject) {
      // A noun in the nominative before the verb is the subject ("uşaqlar parkda
      // oynadılar"); without one the clause says "o" or "onlar" after the comma.
      const std::string noun(azen::codes::kNounClass);
      for (std::size_t m = k + 1; m + 1 < found.size(); ++m) {
        azen::TSoz r;
        azen::AnalyseWord(word(m), r);
        bool nominative = r.codes == noun || r.codes == noun + std::string(azen::codes::kPlural);
        for (const auto& [code, owner] : azen::codes::kPossessiveDeterminers)
          nominative = nominative || r.codes == noun + std::string(code);
        if (nominative) return;
      }
      // A clause of time with a subject of its own is one of its own already.
      for (std::size_t m = 0; m + 1 < k; ++m) {
        azen::TSoz r;
        azen::AnalyseWord(word(m), r);
        const bool name = !r.english.empty() && r.english[0] >= u'A' && r.english[0] <= u'Z';
        if (name || azen::words::kPersonalPronouns.view().find(" " + azen::AzEnLowerCase(word(m)) + " ") !=
                        std::string_view::npos)
          return;
      }
      const bool plural = main.codes.find(azen::codes::kPlural, 3) != std::string::npos;
      // "o" set off by its comma is the pronoun, not "that" before the noun after it.
      pronoun = " " + vrn::azFromUtf8(plural ? "onlar" : "o,");
    }
    text.insert(found[k].at + found[k].size, "," + pronoun);
    return;
  }
}

void objectClause(std::string& text) {
  using namespace object;
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 2) return;
  std::vector<std::string> w;
  if (!utf8WordsOf(text, found, w)) return;
  // One clause: no comma before the end, no "ki".
  for (std::size_t k = 0; k + 1 < w.size(); ++k)
    if (w[k].find_first_of(",;:\"()") != std::string::npos || w[k] == "ki") return;
  std::string lastWord = w.back();
  std::string stop = takeTrailing(lastWord);
  if (lastWord.empty() || lastWord.find_first_of(",;:\"()") != std::string::npos) return;
  for (std::size_t k = 0; k + 1 < w.size(); ++k) {
    Participle p;
    if (!parse(w[k], p)) continue;
    // The main clause follows and ends in a verb of knowing, saying or seeing.
    std::vector<std::string> main(w.begin() + static_cast<std::ptrdiff_t>(k) + 1, w.end());
    main.back() = lastWord;
    const std::string beforeLast = main.size() > 1 ? main[main.size() - 2] : (k > 0 ? w[k] : "");
    if (!reportingVerb(lastWord, beforeLast)) return;
    // The object clause opens at its genitive subject; the words before it are the
    // main clause's. Without a genitive, a pronoun that opens the sentence is the main
    // clause's subject and the rest is the object clause's.
    std::size_t open = k;
    for (std::size_t g = 0; g < k; ++g)
      if (!nominative(w[g]).empty()) {
        open = g;
        break;
      }
    std::size_t subject = open;
    if (open == k) {
      open = 0;
      const std::string firstLower = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[0])));
      if (k > 0 && inWords(firstLower, {"mən", "sən", "o", "biz", "siz", "onlar"})) open = 1;
      subject = k;
    } else if (open > 0 && inWords(vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[open]))), {"kimin", "nəyin"})) {
      // A question word stands right before the verb it asks about: the pronoun object
      // before it is the object clause's ("ona kimin zəng etdiyini" who called him).
      static const char* const kObjects[] = {"ona", "mənə", "sənə", "bizə", "sizə", "onlara",
                                             "onu", "məni", "səni", "bizi", "sizi", "onları"};
      const std::string before = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[open - 1])));
      if (std::any_of(std::begin(kObjects), std::end(kObjects), [&](const char* o) { return before == o; })) --open;
    }
    std::vector<std::string> clause(w.begin() + static_cast<std::ptrdiff_t>(open), w.begin() + static_cast<std::ptrdiff_t>(k));
    bool asks = false;
    // "ol" after an owned noun whose owner is the genitive is the have-construction
    // ("Tomun maşını olduğunu" Tom has a car: the genitive stays, "ol" is "var"); after
    // "bir" and a noun with no owner, it is "there is" ("bir səhv olduğunu").
    const bool being = p.stem == "ol" || p.stem == "olma";
    bool existence = false;
    if (being && k > 0 && !p.future) {
      azen::TSoz predicate;
      azen::AnalyseWord(vrn::azFromUtf8(w[k - 1]), predicate);
      const bool nounForm = predicate.codes.starts_with(azen::codes::kNounClass);
      // The owned form reads as the accusative ("maşını", "ehtiyacı") or as the possessive.
      bool owned = predicate.codes == azen::codes::kAccusativeNoun;
      for (std::size_t at = 3; nounForm && at + 3 <= predicate.codes.size(); at += 3)
        owned = owned ||
                azen::codes::kPossessiveCodes.find(" " + predicate.codes.substr(at, 3) + " ") != std::string_view::npos;
      if (subject < k && k - 1 > subject && owned) {
        existence = true;
        subject = k;
      } else if (subject == k && w[open] == "bir" && nounForm && open + 1 < k) {
        existence = true;
      }
    }
    for (std::size_t c = 0; c < clause.size(); ++c) {
      if (open + c == subject) {
        clause[c] = nominative(clause[c]);
        // "o" before its object is the pronoun, set off by its comma ("o, kitabı
        // oxudu" he read the book, not "that book").
        if (clause[c] == "o" && c + 1 < clause.size()) clause[c] += ",";
      }
      asks = asks || askingWhereOrWhen(vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(clause[c]))));
    }
    // A genitive pronoun names the person the participle shares ("sənin gəldiyini" you).
    if (subject < k && p.person == 2) {
      static const std::pair<const char*, int> kPersons[] = {{"sən", 1}, {"siz", 4}, {"mən", 0}, {"biz", 3}};
      const std::string s = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(clause[subject - open])));
      for (const auto& [pronoun, person] : kPersons)
        if (s == pronoun) p.person = person;
    }
    std::string mainVerb = lastWord;
    for (const std::string_view q : {"mı", "mi", "mu", "mü"})
      if (mainVerb.size() > q.size() + 2 && mainVerb.ends_with(q)) mainVerb.resize(mainVerb.size() - q.size());
    const bool past = reason::pastPredicate(mainVerb);
    const bool back = reason::backVowel(p.vowel);
    const bool copula = p.stem == "ol" || p.stem == "olma";
    const bool negated = p.stem == "olma";
    if (existence) {
      clause.push_back(negated ? "yox" : "var");
      if (past) clause.push_back("idi");
    } else if (p.future) {
      clause.push_back(futureVerb(p.stem, back, p.person));
    } else if (copula) {
      const bool askedPredicate = !clause.empty() && questionWord(vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(clause.back()))));
      if (past) clause.push_back(reason::pastCopula(negated, p.person));
      else if (askedPredicate && !negated) clause.push_back(beingVerb(p.person));
      else if (clause.empty() || subject == open + clause.size() - 1) return;
      else clause.back() = reason::presentCopula(clause.back(), negated, p.person);
    } else if (asks && !past && lastingDeed(p.stem)) {
      clause.push_back(presentVerb(p.stem, p.person));
    } else {
      clause.push_back(reason::pastVerb(p.stem, p.vowel, p.person));
    }
    std::string out;
    for (std::size_t r = 0; r < open; ++r) out += w[r] + " ";
    for (const std::string& m : main) out += m + " ";
    out += "ki,";
    for (const std::string& c : clause) out += " " + c;
    out += stop;
    text = text.substr(0, found.front().at) + vrn::azFromUtf8(out) + text.substr(found.back().at + found.back().size);
    return;
  }
}

// "Vaxtım az olsa da, sənə kömək edərəm." (Although I have little time, I will help
// you): an owned noun with "az" or "çox" before "olsa da" says what someone has, which
// the have-construction of a nominal predicate reads ("vaxtım azdır" I have little
// time). The clause becomes that predicate, in the past where the main clause's verb
// is ("az idi"), after "hərçənd" (although).
void concessionOfAmount(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  std::vector<std::string> w;
  if (found.size() < 5 || !utf8WordsOf(text, found, w)) return;
  std::size_t k = 1;
  while (k + 2 < w.size() && !(w[k] == "olsa" && (w[k + 1] == "da," || w[k + 1] == "də,"))) ++k;
  if (k + 2 >= w.size() || k < 2 || (w[k - 1] != "az" && w[k - 1] != "çox")) return;
  // The owned noun right before the amount, with "mənim", "onun" ... before it or none.
  azen::TSoz owned;
  azen::AnalyseWord(vrn::azFromUtf8(w[k - 2]), owned);
  const std::string noun(azen::codes::kNounClass);
  bool possessed = owned.codes == noun + std::string(azen::codes::kCode053);
  for (const auto& [code, owner] : azen::codes::kPossessiveDeterminers)
    possessed = possessed || owned.codes == noun + std::string(code);
  // After a consonant the third person's -ı is spelled as the accusative ("pulu").
  const bool afterGenitive = k >= 3 && object::nominative(w[k - 3]) != "";
  possessed = possessed || (afterGenitive && owned.codes == noun + std::string(azen::codes::kCase074));
  if (!possessed || k - 2 > (afterGenitive ? 1u : 0u)) return;
  std::string last = w.back();
  takeTrailing(last);
  bool past = last.starts_with("idi");
  for (const char* d : {"dı", "di", "du", "dü", "tı", "ti", "tu", "tü"})
    for (const char* p : {"", "m", "n", "q", "k", "nız", "niz", "nuz", "nüz", "lar", "lər"})
      past = past || (last.size() > std::string(d).size() + std::string(p).size() && last.ends_with(std::string(d) + p));
  const std::string amount = w[k - 1] + (past ? " idi" : (w[k - 1] == "az" ? "dır" : "dur"));
  std::string out = "hərçənd";
  for (std::size_t j = 0; j + 1 < k; ++j) out += " " + w[j];
  out += " " + amount + ",";
  for (std::size_t j = k + 2; j < w.size(); ++j) out += " " + w[j];
  const std::string narrow = vrn::azFromUtf8(out);
  if (vrn::azToUtf8(narrow) != out) return;
  text = text.substr(0, found.front().at) + narrow + text.substr(found.back().at + found.back().size);
}

// "O gəldisə də, mən onu görmədim." (Although he came, I did not see him): the past
// with its person before "-sa da" concedes as the conditional does ("gəlsə də"), which
// the clause analysis reads; the person goes after the conditional ("gəldimsə" gəlsəm,
// "çalışdılarsa" çalışsalar). A pronoun "o" or "onlar" that opens the sentence is the
// subject of the main clause too when that clause writes none ("Onlar çalışsalar da,
// qazana bilmədilər." ... they could not win).
void concessionAfterPast(std::string& text) {
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 3) return;
  std::vector<std::string> w;
  if (!utf8WordsOf(text, found, w)) return;
  bool changed = false;
  std::size_t concession = w.size();
  for (std::size_t k = 0; k + 1 < w.size(); ++k) {
    if (w[k + 1] != "da," && w[k + 1] != "də," && w[k + 1] != "da" && w[k + 1] != "də") continue;
    const bool back = w[k].ends_with("sa");
    if (!back && !w[k].ends_with("sə")) {
      // The conditional with its person ("çalışsalar da", "gəlsəm də") concedes as it is.
      for (const char* c : {"salar", "sələr", "sam", "səm", "san", "sən", "saq", "sək", "sanız", "səniz"})
        if (w[k].ends_with(c)) concession = k;
      if (concession == k) break;
      continue;
    }
    const std::string past = w[k].substr(0, w[k].size() - (back ? 2 : 3));
    static const std::pair<const char*, const char*> kPersons[] = {
        {"lar", "lar"}, {"lər", "lər"}, {"nız", "nız"}, {"niz", "niz"}, {"nuz", "nız"}, {"nüz", "niz"},
        {"m", "m"},     {"n", "n"},     {"q", "q"},     {"k", "k"},     {"", ""}};
    for (const auto& [ending, conditional] : kPersons) {
      if (!past.ends_with(ending)) continue;
      const std::string beforePerson = past.substr(0, past.size() - std::string_view(ending).size());
      std::string stem;
      for (const char* v : reason::kNarrowVowels)
        if (beforePerson.size() > 1 + std::string_view(v).size() && beforePerson.ends_with(std::string("d") + v))
          stem = beforePerson.substr(0, beforePerson.size() - 1 - std::string_view(v).size());
      if (stem.empty()) continue;
      const bool stemBack = reason::backVowel(reason::harmonyVowel(stem));
      if (stemBack != back) break;
      std::string person = conditional;
      if (person == "lar" || person == "lər") person = back ? "lar" : "lər";
      // "gəldiksə" gəlsək, "çalışdıqsa" çalışsaq: the plural's consonant is the harmony's.
      if (person == "q" || person == "k") person = back ? "q" : "k";
      w[k] = stem + (back ? "sa" : "sə") + person;
      changed = true;
      break;
    }
    concession = k;
    break;
  }
  if (concession == w.size()) return;
  const std::string first = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[0])));
  const std::size_t main = concession + 2;
  if ((first == "o" || first == "onlar") && concession > 0 && main + 1 < w.size() && w[concession + 1].ends_with(",")) {
    const std::string opening = vrn::azToUtf8(azen::AzEnLowerCase(vrn::azFromUtf8(w[main])));
    azen::TSoz r;
    azen::AnalyseWord(vrn::azFromUtf8(w[main]), r);
    const std::size_t digit = azen::codes::kPersonFlag2Digit - 1;
    const bool person = r.codes.starts_with(azen::codes::kNounClass) && r.flags2.size() > digit &&
                        (r.flags2[digit] == azen::codes::kPersonNounMark || r.flags2[digit] == azen::codes::kFemaleNounMark);
    const bool ownSubject = azen::words::kPersonalPronouns.view().find(" " + vrn::azFromUtf8(opening) + " ") !=
                                std::string_view::npos ||
                            person || opening != w[main];
    // The main verb in the plural goes with "onlar", in the third singular with "o".
    std::string last = w.back();
    takeTrailing(last);
    const bool plural = last.ends_with("lar") || last.ends_with("lər");
    // "o" before a noun would be read as "that" ("O xəstə olsa da, məktəbə gəldi."): the
    // synthesis gives the verb after the concession its pronoun.
    const bool beforeNoun = first == "o" && r.codes.starts_with(azen::codes::kNounClass);
    if (!ownSubject && !beforeNoun && plural == (first == "onlar")) {
      w[main] = first + " " + w[main];
      changed = true;
    }
  }
  if (!changed) return;
  std::string out;
  for (const std::string& x : w) out += (out.empty() ? "" : " ") + x;
  text = text.substr(0, found.front().at) + vrn::azFromUtf8(out) + text.substr(found.back().at + found.back().size);
}

// "Mən nə çay içirəm, nə də qəhvə." / "Mən nə çay, nə də qəhvə içirəm." (I drink
// neither tea nor coffee): the pair of objects becomes "çay və ya qəhvə" before the verb,
// which the clause analysis negates (I do not drink tea or coffee). Only where the
// members cannot be the subject: something stands before the first "nə" and, with the
// verb at the end, the verb names its own person ("Nə mən, nə də o gəldi." stays).
void neitherNor(std::string& text) {
  State.NeitherNorVerb.clear();
  State.NeitherNorCopula = false;
  const std::vector<WordSpan> found = wordsOf(text);
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  static constexpr vrn::AzForm kNeither("nə");
  static constexpr vrn::AzForm kNorA("də");
  static constexpr vrn::AzForm kNorB("da");
  static constexpr vrn::AzForm kOr("və ya");
  static constexpr vrn::AzForm kAnd("və");
  static constexpr vrn::AzForm kHe("o");
  static constexpr vrn::AzForm kNot("deyil");
  static constexpr vrn::AzForm kPastCopulas(" idi idim idin idik idiniz idilər ");
  const auto finiteVerb = [](const std::string& w) {
    azen::TSoz v;
    azen::AnalyseWord(w, v);
    return v.codes.starts_with(azen::codes::kVerbClass) && !v.codes.starts_with(azen::codes::kNegatedVerbStart) &&
           v.codes.size() > azen::codes::kVerbClass.size();
  };
  const auto personInVerb = [](const std::string& w) {
    azen::TSoz v;
    azen::AnalyseWord(w, v);
    for (std::size_t at = 3; at + 3 <= v.codes.size(); at += 3)
      if (azen::codes::kVerbPersonCodes.find(" " + v.codes.substr(at, 3) + " ") != std::string_view::npos) return true;
    return false;
  };
  // The pair may open the sentence ("Nə çay içdim, nə də qəhvə.").
  std::size_t i = 0;
  while (i < found.size() && azen::AzEnLowerCase(word(i)) != kNeither.view()) ++i;
  std::size_t j = i + 2;
  while (j + 2 < found.size() && !(word(j) == kNeither.view() && (word(j + 1) == kNorA.view() || word(j + 1) == kNorB.view())))
    ++j;
  if (i >= found.size() || j + 2 >= found.size() || !word(j - 1).ends_with(",")) return;
  std::string last = word(found.size() - 1);
  std::string stop = takeTrailing(last);
  std::vector<std::string> out;
  for (std::size_t k = 0; k < i; ++k) out.push_back(word(k));
  // "O nə kitab oxuyur, nə də qəzet.": "o" alone before the pair is the subject, not "that".
  if (i == 1 && azen::AzEnLowerCase(out[0]) == kHe.view()) out[0] += ",";
  std::string verb = word(j - 1);
  verb.pop_back();
  // A nominal predicate with the past copula closes the first member: "Hava nə isti idi,
  // nə də soyuq." becomes "Hava isti və soyuq deyildi", which the finished English says
  // with "neither ... nor" (The weather was neither hot nor cold).
  // The same with the present copula on the last member: "O nə gənc, nə də qocadır."
  // becomes "O gənc və qoca deyil" (He is neither young nor old). Each member is a word
  // or two with no verb of its own; a pair of subjects is said the same way ("Nə Əli, nə
  // də Leyla evdədir." Ali and Leyla are not at home).
  static constexpr vrn::AzForm kPresentCopulas(" dır dir dur dür tır tir tur tür ");
  // The plural copula ("kasıbdırlar") goes with its plural ending.
  static constexpr vrn::AzForm kPluralEndings(" lar lər ");
  const std::size_t plural =
      last.size() > 7 && kPluralEndings.view().find(" " + last.substr(last.size() - 3) + " ") != std::string_view::npos ? 3 : 0;
  std::string presentCopula = last.size() > 4 + plural ? last.substr(last.size() - 3 - plural) : std::string();
  if (kPresentCopulas.view().find(" " + presentCopula.substr(0, 3) + " ") == std::string_view::npos) presentCopula.clear();
  if (!presentCopula.empty() && j - 1 >= i + 1 && j - 1 <= i + 2 && j + 2 + 2 >= found.size() &&
      !finiteVerb(verb) && !azen::IsQuestionEnd(State.SentenceEnd)) {
    azen::TSoz bare;
    azen::AnalyseWord(last.substr(0, last.size() - presentCopula.size()), bare);
    if (!bare.codes.empty() && !bare.codes.starts_with(azen::codes::kVerbClass)) {
      for (std::size_t k = i + 1; k < j - 1; ++k) out.push_back(word(k));
      out.push_back(verb);
      out.push_back(std::string(kAnd.view()));
      for (std::size_t k = j + 2; k + 1 < found.size(); ++k) out.push_back(word(k));
      out.push_back(last.substr(0, last.size() - presentCopula.size()));
      out.push_back(std::string(kNot.view()));
      std::string joined;
      for (const std::string& w : out) joined += (joined.empty() ? "" : " ") + w;
      text = text.substr(0, found.front().at) + joined + stop + text.substr(found.back().at + found.back().size);
      State.NeitherNorCopula = true;
      return;
    }
  }
  if (j - 1 > i + 1 && kPastCopulas.view().find(" " + verb + " ") != std::string_view::npos && j + 2 < found.size()) {
    for (std::size_t k = i + 1; k < j - 1; ++k) out.push_back(word(k));
    out.push_back(std::string(kAnd.view()));
    for (std::size_t k = j + 2; k + 1 < found.size(); ++k) out.push_back(word(k));
    out.push_back(last);
    out.push_back(std::string(kNot.view()) + verb.substr(1));
    std::string joined;
    for (const std::string& w : out) joined += (joined.empty() ? "" : " ") + w;
    text = text.substr(0, found.front().at) + joined + stop + text.substr(found.back().at + found.back().size);
    State.NeitherNorCopula = true;
    return;
  }
  if (j - 1 > i && finiteVerb(verb) && j + 2 < found.size() && finiteVerb(last)) {
    // Each member a clause of its own verb: "O nə zəng etdi, nə də yazdı." He did not
    // call or write: both verbs are negated, joined by "və ya".
    for (std::size_t k = i + 1; k + 1 < j; ++k) out.push_back(word(k));
    out.push_back(verb);
    out.push_back(std::string(kOr.view()));
    for (std::size_t k = j + 2; k + 1 < found.size(); ++k) out.push_back(word(k));
    out.push_back(last);
    verb += " " + last;
  } else if (j - 1 > i + 1 && finiteVerb(verb)) {
    // The verb closes the first member: "nə X V, nə də Y".
    for (std::size_t k = i + 1; k + 1 < j; ++k) out.push_back(word(k));
    out.push_back(std::string(kOr.view()));
    for (std::size_t k = j + 2; k + 1 < found.size(); ++k) out.push_back(word(k));
    out.push_back(last);
    out.push_back(verb);
  } else if (j + 3 < found.size() && finiteVerb(last) && personInVerb(last)) {
    // The verb after the second member: "nə X, nə də Y V".
    for (std::size_t k = i + 1; k < j; ++k) out.push_back(word(k));
    out.back().pop_back();
    out.push_back(std::string(kOr.view()));
    for (std::size_t k = j + 2; k + 1 < found.size(); ++k) out.push_back(word(k));
    verb = last;
    out.push_back(last);
  } else {
    return;
  }
  std::string joined;
  for (const std::string& w : out) joined += (joined.empty() ? "" : " ") + w;
  text = text.substr(0, found.front().at) + joined + stop + text.substr(found.back().at + found.back().size);
  State.NeitherNorVerb = verb;
}

// "Qardaşım oxuyur, bacım isə işləyir." (My brother studies, and my sister works): "isə"
// after the subject or the topic of a clause that follows a comma sets it against the
// clause before, which English says with "and" before it. The particle goes and "və"
// opens the clause, so that the split joins the two with the comma kept. "isə" after a
// verb form is the condition ("gəlirsə", "gələcək isə") and stays.
void contrastAfterComma(std::string& text) {
  static constexpr vrn::AzForm kWhereas("isə");
  static constexpr vrn::AzForm kAnd("və");
  const std::vector<WordSpan> found = wordsOf(text);
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  for (std::size_t k = 2; k < found.size(); ++k) {
    if (word(k) != kWhereas.view()) continue;
    // The topic is one to three words between the comma and the particle.
    std::size_t comma = k - 1;
    while (comma > 0 && comma + 4 > k && !word(comma).ends_with(',')) --comma;
    if (!word(comma).ends_with(',') || comma + 1 == k || comma + 4 < k) return;
    azen::TSoz topic;
    azen::AnalyseWord(word(k - 1), topic);
    if (topic.codes.starts_with(azen::codes::kVerbClass)) return;
    text.erase(found[k].at - 1, found[k].size + 1);
    text.insert(found[comma + 1].at, std::string(kAnd.view()) + " ");
    return;
  }
}

// "Aysel ilə Tural evləndilər." (Aysel and Tural got married): "X ilə Y" opening a clause
// whose verb ends in the plural is the pair of subjects, "X və Y"; with a singular verb
// "ilə" keeps its "with" ("Leyla ilə gəldim." I came with Leyla).
void pairWithIle(std::string& text) {
  static constexpr vrn::AzForm kWith("ilə");
  static constexpr vrn::AzForm kAnd("və");
  static constexpr vrn::AzForm kPluralBack("lar");
  static constexpr vrn::AzForm kPluralFront("lər");
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 4) return;
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  if (word(1) != kWith.view() || word(0).find(',') != std::string::npos) return;
  std::string last = word(found.size() - 1);
  takeTrailing(last);
  if (last.find(',') != std::string::npos || found.size() > 8) return;
  for (std::size_t k = 2; k + 1 < found.size(); ++k)
    if (word(k).find(',') != std::string::npos) return;
  if (last.ends_with(kPluralBack.view()) || last.ends_with(kPluralFront.view())) {
    text.replace(found[1].at, found[1].size, kAnd.view());
    return;
  }
  // The second member in the nominative right after "ilə" is a subject too where the
  // clause ends in a nominal predicate of the third person ("Kitab ilə qələm stolun
  // üstündədir." The book and the pen are on the table, "Anam ilə atam evdə idi.") or in
  // a verb of the third person after two persons ("Leyla ilə Orxan gəldi."); a verb of
  // another person keeps "with" ("Leyla ilə kinoya getdim.").
  azen::TSoz second;
  azen::AnalyseWord(word(2), second);
  const std::string noun(azen::codes::kNounClass);
  const bool pronoun = azen::words::kPersonalPronouns.view().find(" " + azen::AzEnLowerCase(word(2)) + " ") !=
                       std::string_view::npos;
  bool nominative = second.codes == noun || second.codes == noun + std::string(azen::codes::kPlural);
  for (const auto& [code, owner] : azen::codes::kPossessiveDeterminers)
    nominative = nominative || second.codes == noun + std::string(code);
  // "dostu" after a consonant is spelled as the accusative; before a nominal predicate
  // it is the third person's possessed noun ("Qardaşım ilə dostu bağdadır.").
  const bool spelledAsObject = second.codes == noun + std::string(azen::codes::kCase074) ||
                               second.codes == noun + std::string(azen::codes::kCode053);
  if (!nominative && !pronoun && !spelledAsObject) return;
  // "Bakı ilə Gəncə arasında" between Baku and Ganja: the pair belongs to "arası".
  static constexpr vrn::AzForm kBetween("aras");
  if (azen::AzEnLowerCase(word(3)).starts_with(kBetween.view())) return;
  static const std::string kNominalEndings[] = {vrn::azFromUtf8("dır"), vrn::azFromUtf8("dir"),
                                                vrn::azFromUtf8("dur"), vrn::azFromUtf8("dür")};
  static constexpr vrn::AzForm kPastCopula("idi");
  bool nominal = last == kPastCopula.view();
  for (const std::string& ending : kNominalEndings) nominal = nominal || last.ends_with(ending);
  azen::TSoz verb;
  azen::AnalyseWord(last, verb);
  const bool verbal = verb.codes.starts_with(azen::codes::kVerbClass) && verb.codes.size() > 3;
  if (spelledAsObject && !nominal) return;
  if (verbal) {
    for (std::size_t at = 3; at + 3 <= verb.codes.size(); at += 3)
      if (azen::codes::kVerbPersonCodes.find(" " + verb.codes.substr(at, 3) + " ") != std::string_view::npos) return;
    azen::TSoz first;
    azen::AnalyseWord(word(0), first);
    const std::size_t digit = azen::codes::kPersonFlag2Digit - 1;
    const auto personal = [&](const azen::TSoz& r) {
      const bool name = !r.english.empty() && r.english[0] >= u'A' && r.english[0] <= u'Z';
      const bool person = r.flags2.size() > digit && (r.flags2[digit] == azen::codes::kPersonNounMark ||
                                                       r.flags2[digit] == azen::codes::kFemaleNounMark);
      return name || person || r.codes != std::string(azen::codes::kNounClass);
    };
    if (pronoun || !personal(first) || !personal(second)) return;
  } else if (!nominal) {
    return;
  }
  text.replace(found[1].at, found[1].size, kAnd.view());
}

// The necessity of the past written apart ("getməli idik", "getməli olduq": we had to
// go) is the joined form the suffix chains read ("getməliydik"): the copula "idi" or
// the past of "ol" after a word in -malı/-məli gives its person to the joined "-ydı".
void pastNecessity(std::string& text) {
  static const char* const kNecessity[] = {"malı", "məli"};
  // The copula's and the past of "ol"'s person endings, by person.
  static const char* const kCopula[] = {"idim", "idin", "idi", "idik", "idiniz", "idilər"};
  static const char* const kBecame[] = {"oldum", "oldun", "oldu", "olduq", "oldunuz", "oldular"};
  static const char* const kBack[] = {"m", "n", "", "q", "nız", "lar"};
  static const char* const kFront[] = {"m", "n", "", "k", "niz", "lər"};
  const std::vector<WordSpan> found = wordsOf(text);
  for (std::size_t k = found.size(); k-- > 1;) {
    const std::string verb = vrn::azToUtf8(text.substr(found[k - 1].at, found[k - 1].size));
    std::string next = vrn::azToUtf8(text.substr(found[k].at, found[k].size));
    std::size_t marks = next.size();
    while (marks > 0 && std::string_view(".,!?;:").find(next[marks - 1]) != std::string_view::npos) --marks;
    const std::string trail = next.substr(marks);
    next.resize(marks);
    const auto necessity = std::find_if(std::begin(kNecessity), std::end(kNecessity),
                                        [&](const char* e) { return verb.size() > 6 && verb.ends_with(e); });
    if (necessity == std::end(kNecessity)) continue;
    if (vrn::azFromUtf8(verb) != text.substr(found[k - 1].at, found[k - 1].size)) continue;
    int person = -1;
    for (int p = 0; p < 6; ++p)
      if (next == kCopula[p] || next == kBecame[p]) person = p;
    if (person < 0) continue;
    const bool back = necessity == std::begin(kNecessity);
    const std::string joined = verb + (back ? "ydı" : "ydi") + (back ? kBack[person] : kFront[person]) + trail;
    const std::size_t end = found[k].at + found[k].size;
    text.replace(found[k - 1].at, end - found[k - 1].at, vrn::azFromUtf8(joined));
  }
}

// "Bəlkə" opening the sentence is set off by its comma ("Bəlkə o gəlməyəcək." as
// "Bəlkə, o gəlməyəcək."): English says "maybe" before the clause, not after its verb.
// The sentence adverbs said with "ki" or "ola bilsin" and set off by a comma are the
// adverb alone: "Yəqin ki, ..." probably, "Ola bilsin, ..." maybe, "Elə bil ki, ..." as if.
void commaSetSentenceAdverbs(std::string& text) {
  static constexpr vrn::AzForm kProbably(" yəqin ki, ");
  static constexpr vrn::AzForm kProbablyAlone(" yəqin ");
  static constexpr vrn::AzForm kMaybe(" ola bilsin, ");
  static constexpr vrn::AzForm kMaybeAlone(" bəlkə, ");
  static constexpr vrn::AzForm kAsIf(" elə bil ki, ");
  static constexpr vrn::AzForm kAsIfAlone(" sanki ");
  static constexpr std::pair<std::string_view, std::string_view> kForms[] = {
      {kProbably.view(), kProbablyAlone.view()}, {kMaybe.view(), kMaybeAlone.view()}, {kAsIf.view(), kAsIfAlone.view()}};
  std::string padded = " " + text + " ";
  bool changed = false;
  for (const auto& [form, adverb] : kForms)
    for (std::size_t at = padded.find(form); at != std::string::npos; at = padded.find(form, at + 1)) {
      padded.replace(at, form.size(), adverb);
      changed = true;
    }
  // "Bundan başqa, ...", "Bundan savayı, ...", "Bundan əlavə, ..." opening the sentence
  // are the one adverb "besides" with its comma, not "except this" on the verb.
  static constexpr vrn::AzForm kOther(" bundan başqa, ");
  static constexpr vrn::AzForm kApart(" bundan savayı, ");
  static constexpr vrn::AzForm kAdded(" bundan əlavə, ");
  static constexpr vrn::AzForm kBesides(" üstəlik, ");
  static constexpr std::string_view kOpenings[] = {kOther.view(), kApart.view(), kAdded.view()};
  const std::size_t first = padded.find_first_not_of(' ');
  for (const std::string_view form : kOpenings)
    if (first != std::string::npos && padded.compare(first - 1, form.size(), form) == 0) {
      padded.replace(first - 1, form.size(), kBesides.view());
      changed = true;
      break;
    }
  if (changed) text = padded.substr(1, padded.size() - 2);
}

// "Ayın neçəsidir?" asks the date, one token the dictionary reads "what is the date";
// the day asked about goes after it, where English says it ("Bu gün ayın neçəsidir?"
// What is the date today?).
void dateQuestion(std::string& text) {
  static constexpr vrn::AzForm kAsked(" ayın neçəsidir ");
  static constexpr vrn::AzForm kToken(" ayın_neçəsidir");
  static constexpr vrn::AzForm kToday(" bu gün");
  static constexpr vrn::AzForm kTomorrow(" sabah");
  static constexpr vrn::AzForm kYesterday(" dünən");
  std::string padded = " " + text + " ";
  const std::size_t at = padded.find(kAsked.view());
  if (at == std::string::npos) return;
  std::string day;
  std::size_t from = at;
  for (const std::string_view d : {kToday.view(), kTomorrow.view(), kYesterday.view()})
    if (at >= d.size() && padded.compare(at - d.size(), d.size(), d) == 0) {
      day = std::string(d);
      from = at - d.size();
      break;
    }
  padded.replace(from, at + kAsked.view().size() - from, std::string(kToken.view()) + day + " ");
  text = padded.substr(1, padded.size() - 2);
}

void openingMaybe(std::string& text) {
  static constexpr vrn::AzForm kMaybe("bəlkə ");
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos || text.compare(first, kMaybe.view().size(), kMaybe.view()) != 0) return;
  text.insert(first + kMaybe.view().size() - 1, ",");
}

// "Sənin bacın varmı?" asks as "Sənin bacın var?" does (Do you have a sister?, Is there
// a bank here?): the question particle written against "var" or "yox" at the end of a
// question goes, the question mark says it. The have-construction and "there is" read
// the bare word.
void existenceQuestion(std::string& text) {
  if (!azen::IsQuestionEnd(State.SentenceEnd)) return;
  static constexpr vrn::AzForm kHasAsked(" varmı");
  static constexpr vrn::AzForm kHasNotAsked(" yoxmu");
  static constexpr vrn::AzForm kHasAskedCopula(" varmıdır");
  static constexpr vrn::AzForm kHas(" var");
  static constexpr vrn::AzForm kHasNot(" yox");
  static constexpr std::string_view kAsked[][2] = {
      {kHasAsked.view(), kHas.view()}, {kHasNotAsked.view(), kHasNot.view()}, {kHasAskedCopula.view(), kHas.view()}};
  // The word before the trailing blanks and marks.
  const std::size_t end = text.find_last_not_of(" ?!.");
  if (end == std::string::npos) return;
  const std::string padded = " " + text.substr(0, end + 1);
  for (const auto& [asked, plain] : kAsked) {
    if (!padded.ends_with(asked)) continue;
    text = padded.substr(1, padded.size() - asked.size() - 1) + std::string(plain) + text.substr(end + 1);
    return;
  }
}

// ---- the list in the 8-bit form, built once ----

template <class Out, class Row, class Convert>
std::vector<Out> converted(std::span<const Row> rows, Convert convert) {
  std::vector<Out> out;
  out.reserve(rows.size());
  for (const Row& row : rows) out.push_back(convert(row));
  return out;
}

struct FormPair {
  Form find;
  std::string replace;
};
FormPair formPair(const Pair& p) { return {azForm(p.find), vrn::azFromUtf8(p.replace)}; }
std::vector<FormPair> formPairs(std::span<const Pair> pairs) { return converted<FormPair>(pairs, formPair); }

struct FormPossessor {
  Form form;
  std::string_view possessor;
};
FormPossessor formPossessor(const PossessorForm& f) { return {azForm(f.form), f.possessor}; }
std::vector<FormPossessor> formPossessors(std::span<const PossessorForm> forms) {
  return converted<FormPossessor>(forms, formPossessor);
}

struct FormExpansion {
  FormPair pair;
  std::vector<Form> guards;
};

struct FormGuard {
  const Guard* guard;
  Form word;
  Form mark;
};

constexpr Guard kStartGuard{kStartGuardWord, kGuardMark};

struct FormStep {
  const Step* step;
  std::vector<FormPair> pairs;       // Replace; WhileAbsent: the ones always applied
  std::vector<FormPair> whileAbsent; // WhileAbsent
  Form common;                       // WhileAbsent
  std::vector<FormPossessor> possessors;
  const FormGuard* guard = nullptr;
};

struct FormList {
  std::vector<FormGuard> guards;  // every guard of the list, the word start's first
  std::vector<FormStep> steps;
  std::vector<FormExpansion> expansions;
  std::vector<FormPossessor> expressionForms;
  std::vector<FormPossessor> expressionVerbForms;
  std::string expressionStems[2];
  Form startGuardWord;
  FormPair wordStart;
};

FormList buildFormList() {
  FormList list;
  list.guards.push_back({&kStartGuard, azForm(kStartGuard.word), azForm(kStartGuard.mark)});
  for (const Step& step : kSteps)
    if (step.guard) list.guards.push_back({step.guard, azForm(step.guard->word), azForm(step.guard->mark)});
  auto guardOf = [&list](const Guard* g) -> const FormGuard* {
    for (const FormGuard& fg : list.guards)
      if (fg.guard == g) return &fg;
    return nullptr;
  };
  for (const Step& step : kSteps) {
    FormStep fs{&step, formPairs(step.pairs), {}, {}, formPossessors(step.possessors), guardOf(step.guard)};
    if (step.conditional) {
      fs.pairs = formPairs(step.conditional->always);
      fs.whileAbsent = formPairs(step.conditional->whileAbsent);
      fs.common = azForm(step.conditional->common);
    }
    list.steps.push_back(std::move(fs));
  }
  for (const ExpansionRow& row : kExpansions) {
    FormExpansion e{formPair(row.pair), {}};
    for (const std::string_view g : row.guards) e.guards.push_back(azForm(g));
    list.expansions.push_back(std::move(e));
  }
  list.expressionForms = formPossessors(kExpressionForms);
  list.expressionVerbForms = formPossessors(kExpressionVerbForms);
  for (std::size_t i = 0; i < 2; ++i) list.expressionStems[i] = vrn::azFromUtf8(kExpressionStems[i]);
  list.startGuardWord = azForm(kStartGuardWord);
  list.wordStart = formPair(kWordStart);
  return list;
}

const FormList& formList() {
  static const FormList list = buildFormList();
  return list;
}

// ---- the steps ----

void replaceEach(Sentence& s, const std::vector<FormPair>& pairs, bool padded) {
  for (const FormPair& pair : pairs) {
    if (padded) s.pad();
    s.replaceAll(pair.find, pair.replace);
  }
}

void searchPossessors(Sentence& s, const std::vector<FormPossessor>& forms) {
  for (const FormPossessor& f : forms)
    if (s.holds(f.form)) State.PossessorWord = std::string(f.possessor);
}

bool isFormLetter(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= vrn::kAzFirstCapital;
}

// From the first occurrence of `stem` up to the end of its letters; empty when the stem
// does not occur. What the user wrote against the word ("gəldi.]", "xoşuma\"") is no
// part of the expression and stays in the sentence.
std::string wordFrom(const std::string& s, const std::string& stem) {
  const std::size_t at = s.find(stem);
  if (at == std::string::npos) return {};
  std::size_t end = at + stem.size();
  while (end < s.size() && isFormLetter(s[end])) ++end;
  return s.substr(at, end - at);
}

// The verb "xoşla" (like) in the tense, negation and question of the expression's
// "gəl": the endings after "gəl" take the back vowels of "xoşla", a "y" before a vowel
// ("gəlmişdi" xoşlamışdı, "gələcək" xoşlayacaq, "gəldimi" xoşladımı).
std::string likeVerbOf(const std::string& gel, std::size_t stemSize) {
  static constexpr vrn::AzForm kLike("xoşla");
  static constexpr vrn::AzForm kFront("əiüöekEİÜÖƏK");
  static constexpr vrn::AzForm kBack("aıuoaqAIUOAQ");
  static constexpr vrn::AzForm kVowelsBack("aıuo");
  static constexpr vrn::AzForm kBuffer("y");
  std::string ending = gel.substr(stemSize);
  for (char& c : ending) {
    const std::size_t at = kFront.view().find(c);
    if (at != std::string_view::npos) c = kBack.view()[at];
  }
  std::string verb(kLike.view());
  if (!ending.empty() && kVowelsBack.view().find(ending.front()) != std::string_view::npos) verb += kBuffer.view();
  return verb + ending;
}

// A person ending on the liking verb: before the question particle, and a final q
// before a vowel is ğ ("xoşlayacağam").
std::string withPerson(std::string verb, const std::string& person) {
  static constexpr vrn::AzForm kQ("q");
  static constexpr vrn::AzForm kGh("ğ");
  static constexpr vrn::AzForm kVowels("aıuoeəiöü");
  const std::string question = vrn::azFromUtf8(kExpressionQuestion);
  const bool asked = verb.size() > question.size() + 2 && verb.ends_with(question);
  if (asked) verb.erase(verb.size() - question.size());
  if (!person.empty() && verb.ends_with(kQ.view()) && kVowels.view().find(person.front()) != std::string_view::npos)
    verb.replace(verb.size() - 1, 1, kGh.view());
  return verb + person + (asked ? question : std::string());
}

bool endsWithPast(const std::string& verb) {
  const std::string question = vrn::azFromUtf8(kExpressionQuestion);
  std::string bare = verb;
  if (bare.ends_with(question)) bare.erase(bare.size() - question.size());
  return bare.ends_with(vrn::azFromUtf8(kExpressionPastEnd)) || bare.ends_with(vrn::azFromUtf8(kExpressionConditionalEnd));
}

bool inWords(std::span<const std::string_view> words, const std::string& word) {
  std::string small = word;
  if (!small.empty() && isFormCapitalLetter(small.front())) small.front() = static_cast<char>(small.front() + kCapitalToSmall);
  for (const std::string_view w : words)
    if (vrn::azFromUtf8(w) == small) return true;
  return false;
}

bool isFormVowel(char c) {
  static constexpr vrn::AzForm kVowels("aıuoeəiöüAIUOEƏİÖÜ");
  return kVowels.view().find(c) != std::string_view::npos;
}

// A noun's genitive without its ending ("Tomun" Tom, "Leylanın" Leyla, "atamın" atam,
// "uşaqların" uşaqlar), or empty when the word is not read as one: a name with a
// capital, a plural, or a noun with a possessive before the ending.
std::string genitiveOwner(const std::string& word) {
  static constexpr std::string_view kEndings[] = {"ın", "in", "un", "ün"};
  static constexpr std::string_view kPlurals[] = {"ların", "lərin"};
  static constexpr vrn::AzForm kN("n");
  static constexpr vrn::AzForm kM("m");
  static constexpr vrn::AzForm kGh("ğ");
  static constexpr vrn::AzForm kQ("q");
  if (word.size() < 4 || word.find(',') != std::string::npos) return {};
  bool genitive = false;
  for (const std::string_view e : kEndings) genitive = genitive || word.ends_with(vrn::azFromUtf8(e));
  if (!genitive) return {};
  const char before = word[word.size() - 3];
  const bool afterVowel = before == kN.view().front() && word.size() >= 5 && isFormVowel(word[word.size() - 4]);
  bool plural = false;
  for (const std::string_view p : kPlurals) plural = plural || word.ends_with(vrn::azFromUtf8(p));
  const bool owned = afterVowel || before == kM.view().front();
  if (!isFormCapitalLetter(word.front()) && !plural && !owned) return {};
  std::string stem = word.substr(0, word.size() - (afterVowel ? 3 : 2));
  if (stem.ends_with(kGh.view())) stem.replace(stem.size() - 1, 1, kQ.view());
  return stem;
}

// A word with a case ending in the harmony of its last vowel: `endings` holds the
// ending's vowel for each vowel of kHarmony; after a vowel the `buffer` consonant comes
// first, and a last k, q of a longer word softens.
std::string withCaseEnding(const std::string& word, std::string_view endings, std::string_view buffer) {
  static constexpr vrn::AzForm kHarmony("aıuoeəiöüAIUOEƏİÖÜ");
  static constexpr vrn::AzForm kHard("kq");
  static constexpr vrn::AzForm kSoft("yğ");
  std::size_t vowels = 0;
  char last = 0;
  for (const char c : word)
    if (isFormVowel(c)) {
      ++vowels;
      last = c;
    }
  if (vowels == 0) return word;
  const char ending = endings[kHarmony.view().find(last)];
  std::string out = word;
  if (isFormVowel(out.back())) return out + std::string(buffer) + ending;
  const std::size_t hard = kHard.view().find(out.back());
  if (hard != std::string_view::npos && vowels > 1) out.back() = kSoft.view()[hard];
  return out + ending;
}

// The one who feels, from a genitive among the two words before the thing felt about:
// the expression's own genitive pronoun gives `subject` as it is, and, where the
// expression is of the third person (`ofANoun`), a genitive noun names its owner. The
// genitive is taken out of `before`; true when one was found.
bool takeGenitiveOwner(std::string& before, const std::string& genitive, bool ofANoun, std::string& subject) {
  const std::vector<WordSpan> words = wordsOf(before);
  for (std::size_t k = words.size(); k > 0 && k + 2 > words.size(); --k) {
    const std::string w = before.substr(words[k - 1].at, words[k - 1].size);
    std::string owner = w == genitive ? subject : std::string();
    if (owner.empty() && ofANoun) owner = genitiveOwner(w);
    if (owner.empty()) continue;
    subject = owner;
    before.erase(words[k - 1].at, words[k - 1].size + 1);
    return true;
  }
  return false;
}

// Whether the text opens with the word, in small letters or capitals.
bool opensWith(const std::string& text, const std::string& word) {
  const std::vector<WordSpan> words = wordsOf(text);
  return !words.empty() &&
         azen::AzEnLowerCase(text.substr(words[0].at, words[0].size)) == azen::AzEnLowerCase(word);
}

// The accusative of the liked thing, which is definite as the object of "like"
// ("Kitab xoşuna gəldi?" Did he like the book?): -ı after a consonant, -nı after a vowel.
std::string accusativeOf(const std::string& word) {
  static constexpr vrn::AzForm kEnding("ııuuiiiüüııuuiiiüü");
  static constexpr vrn::AzForm kN("n");
  return withCaseEnding(word, kEnding.view(), kN.view());
}

// The one who likes is the possessor of the expression: it becomes the subject of the
// collected verb, which takes its person ("Bu kitab xoşuma gəldi." is "Mən bu kitabı
// xoşladım." "I liked this book."), and its genitive pronoun goes. A genitive noun
// before the expression ("Tomun Bakı xoşuna gəldi.") names the one who likes in the
// third person: it becomes the subject ("Tom Bakını xoşladı."). The liked thing, the
// bare noun before the expression, becomes the object in the accusative. False when
// nothing was done.
bool likerAsSubject(Sentence& s, const Form& collected, const std::string& verb) {
  static constexpr vrn::AzForm kComma(",");
  for (const ExpressionSubject& e : kExpressionSubjects) {
    if (e.possessor != State.PossessorWord) continue;
    std::string text = s.text();
    const std::size_t at = text.find(collected.text);
    if (at == std::string::npos) return false;
    std::vector<WordSpan> words = wordsOf(text.substr(0, at));
    const auto word = [&](std::size_t k) { return text.substr(words[k].at, words[k].size); };
    std::string subject = vrn::azFromUtf8(e.subject);
    const std::string genitive = vrn::azFromUtf8(e.genitive);
    // The genitive pronoun or noun right before the expression, or before the words
    // between it and the liked thing.
    std::size_t k = words.size();
    std::size_t owner = words.size();
    while (k > 0 && inWords(kExpressionInnerWords, word(k - 1))) --k;
    if (k > 0 && word(k - 1) == genitive) {
      owner = k - 1;
    } else if (e.possessor == kExpressionSubjects[5].possessor) {
      for (std::size_t g = k; g > 0 && owner == words.size(); --g) {
        const std::string stem = genitiveOwner(word(g - 1));
        if (!stem.empty() && (g == 1 || word(g - 2).find(kComma.view()) == std::string::npos)) {
          owner = g - 1;
          subject = stem;
        }
        if (g + 1 < k) break;
      }
      if (owner == words.size() && k > 0 && word(k - 1).back() == genitive.back() &&
          !inWords(kExpressionNotLiked, word(k - 1)))
        return false;
    }
    if (owner == k - 1 && k > 0) --k;
    while (k > 0 && inWords(kExpressionInnerWords, word(k - 1))) --k;
    // The liked thing: the word before them, a noun without a case.
    std::size_t liked = words.size();
    if (k > 0 && k - 1 != owner && !inWords(kExpressionNotLiked, word(k - 1)) &&
        word(k - 1).find_first_of(",\"'()[]") == std::string::npos)
      liked = k - 1;
    const std::string person = vrn::azFromUtf8(endsWithPast(verb) ? e.pastEnding : e.presentEnding);
    text.replace(at, collected.text.size(), withPerson(verb, person));
    // Right to left, so that the places found stay true.
    const auto accusative = [&] {
      if (liked < words.size()) text.replace(words[liked].at, words[liked].size, accusativeOf(word(liked)));
    };
    if (liked < owner) {
      if (owner < words.size()) text.erase(words[owner].at, words[owner].size + 1);
      accusative();
    } else {
      accusative();
      if (owner < words.size()) text.erase(words[owner].at, words[owner].size + 1);
    }
    const std::size_t first = text.find_first_not_of(' ');
    text.insert(first == std::string::npos ? text.size() : first, subject + " ");
    s = Sentence(std::move(text));
    return true;
  }
  return false;
}

// "Bu mahnıdan xoşum gəlir." (I like this song): the liked thing in the ablative before
// "xoş" with the liker's possessive and a form of "gəl" says what "Bu mahnı xoşuma gəlir."
// says; it is written as the verb "xoşla" in the liker's person, the liked thing its
// object in the accusative and the liker its subject ("Mən bu mahnını xoşlayıram."). A
// genitive before the liked thing names the liker ("Onun bu filmdən xoşu gəlmədi." He
// did not like this film). One expression per sentence.
void likedFromAblative(std::string& text) {
  static const std::pair<std::string, std::string_view> kForms[] = {
      {vrn::azFromUtf8(" xoşumuz "), "our"}, {vrn::azFromUtf8(" xoşunuz "), "your"},
      {vrn::azFromUtf8(" xoşları "), "their"}, {vrn::azFromUtf8(" xoşum "), "my"},
      {vrn::azFromUtf8(" xoşun "), "your1"},  {vrn::azFromUtf8(" xoşu "), "his"}};
  static const std::string kGel = vrn::azFromUtf8("gəl");
  static const std::string kBack = vrn::azFromUtf8("dan");
  static const std::string kFront = vrn::azFromUtf8("dən");
  const std::string padded = " " + text + " ";
  for (const auto& [form, possessor] : kForms) {
    const std::size_t at = padded.find(form + kGel);
    if (at == std::string::npos || at == 0) continue;
    const std::size_t verbStart = at + form.size();
    std::size_t verbEnd = verbStart;
    while (verbEnd < padded.size() && padded[verbEnd] != ' ' && padded[verbEnd] != ',') ++verbEnd;
    const std::string gel = padded.substr(verbStart, verbEnd - verbStart);
    const std::size_t likedStart = padded.rfind(' ', at - 1) + 1;
    const std::string likedWord = padded.substr(likedStart, at - likedStart);
    if (likedWord.size() <= kBack.size() || (!likedWord.ends_with(kBack) && !likedWord.ends_with(kFront))) return;
    const ExpressionSubject* e = nullptr;
    for (const ExpressionSubject& row : kExpressionSubjects)
      if (row.possessor == possessor) e = &row;
    if (e == nullptr) return;
    const std::string verb = likeVerbOf(gel, kGel.size());
    const std::string person = vrn::azFromUtf8(endsWithPast(verb) ? e->pastEnding : e->presentEnding);
    std::string before = padded.substr(0, likedStart);
    const std::string liked = accusativeOf(likedWord.substr(0, likedWord.size() - kBack.size()));
    // The liker: a genitive among the two words before the liked thing.
    std::string subject = vrn::azFromUtf8(e->subject);
    const std::string genitive = vrn::azFromUtf8(e->genitive);
    const bool named = takeGenitiveOwner(before, genitive, possessor == kExpressionSubjects[5].possessor, subject);
    // A subject already written stays as it is ("Mən bu filmdən xoşum gəlmədi.").
    const bool written = opensWith(before, vrn::azFromUtf8(e->subject));
    std::string out = before + liked + " " + withPerson(verb, person) + padded.substr(verbEnd);
    if (named || !written) {
      const std::size_t first = out.find_first_not_of(' ');
      out.insert(first == std::string::npos ? out.size() : first, subject + " ");
    }
    text = out.substr(1, out.size() - 2);
    return;
  }
}

// The dative of a word ("it" itə, "məktəb" məktəbə, "su" suya).
std::string dativeOf(const std::string& word) {
  static constexpr vrn::AzForm kEnding("aaaaəəəəəaaaaəəəəə");
  static constexpr vrn::AzForm kY("y");
  return withCaseEnding(word, kEnding.view(), kY.view());
}

// A possessed noun of feeling in each person, with what the rewritten verb takes: its
// form between blanks, the subject pronoun, the genitive owner, and the verb's present
// and past person endings.
struct PossessedPerson {
  const char* form;
  const char* subject;
  const char* genitive;
  const char* present;
  const char* past;
};

// "İtlərdən zəhləm gedir." (I hate dogs): the hated thing in the ablative before
// "zəhlə" with the hater's possessive and a form of "get" says "nifrət et" (hate) in the
// hater's person, the hated thing in the dative and a genitive before it the subject
// ("Mən itlərə nifrət edirəm."; "Onun soyuqdan zəhləsi gedir." He hates the cold).
void hatedFromAblative(std::string& text) {
  static const PossessedPerson kForms[] = {{" zəhləmiz ", "biz", "bizim", "ik", "k"},
                                  {" zəhləniz ", "siz", "sizin", "siniz", "niz"},
                                  {" zəhlələri ", "onlar", "onların", "lər", "lər"},
                                  {" zəhləm ", "mən", "mənim", "əm", "m"},
                                  {" zəhlən ", "sən", "sənin", "sən", "n"},
                                  {" zəhləsi ", "o,", "onun", "", ""}};
  static const std::string kGo = vrn::azFromUtf8("ge");
  static const std::string kBack = vrn::azFromUtf8("dan");
  static const std::string kFront = vrn::azFromUtf8("dən");
  static const std::string kHate = vrn::azFromUtf8("nifrət");
  static const std::string kPast = vrn::azFromUtf8("di");
  static const std::string kFuture = vrn::azFromUtf8("k");
  static const std::string kFutureSoft = vrn::azFromUtf8("y");
  const std::string padded = " " + text + " ";
  for (const PossessedPerson& p : kForms) {
    const std::string form = vrn::azFromUtf8(p.form);
    const std::size_t at = padded.find(form + kGo);
    if (at == std::string::npos || at == 0) continue;
    const std::size_t verbStart = at + form.size();
    std::size_t verbEnd = verbStart;
    while (verbEnd < padded.size() && padded[verbEnd] != ' ' && padded[verbEnd] != ',') ++verbEnd;
    // "gedir" edir, "getdi" etdi, "getmir" etmir.
    std::string verb = padded.substr(verbStart + 1, verbEnd - verbStart - 1);
    const std::size_t likedStart = padded.rfind(' ', at - 1) + 1;
    const std::string hatedWord = padded.substr(likedStart, at - likedStart);
    if (hatedWord.size() <= kBack.size() || (!hatedWord.ends_with(kBack) && !hatedWord.ends_with(kFront))) return;
    const bool past = verb.ends_with(kPast);
    const std::string person = vrn::azFromUtf8(past ? p.past : p.present);
    if (!person.empty() && verb.ends_with(kFuture) && isFormVowel(person.front()))
      verb.replace(verb.size() - 1, 1, kFutureSoft);
    std::string before = padded.substr(0, likedStart);
    std::string subject = vrn::azFromUtf8(p.subject);
    const std::string genitive = vrn::azFromUtf8(p.genitive);
    const bool named = takeGenitiveOwner(before, genitive, person.empty(), subject);
    const bool written = opensWith(before, vrn::azFromUtf8(p.subject));
    std::string out = before + dativeOf(hatedWord.substr(0, hatedWord.size() - kBack.size())) + " " + kHate + " " +
                      verb + person + padded.substr(verbEnd);
    if (named || !written) {
      const std::size_t first = out.find_first_not_of(' ');
      out.insert(first == std::string::npos ? out.size() : first, subject + " ");
    }
    text = out.substr(1, out.size() - 2);
    return;
  }
}

// "İçim sıxılır." (I feel bored): "iç" with the possessive of the one who is bored and
// a form of "sıxıl" says "darıx" in that person, which without a thing missed is
// feeling bored ("Mən darıxıram."); a genitive before it is the subject ("Onun içi
// sıxıldı." He felt bored).
void boredInside(std::string& text) {
  static const PossessedPerson kForms[] = {{" içimiz ", "biz", "bizim", "ıq", "q"},
                                  {" içiniz ", "siz", "sizin", "sınız", "nız"},
                                  {" içləri ", "onlar", "onların", "lar", "lar"},
                                  {" içim ", "mən", "mənim", "am", "m"},
                                  {" için ", "sən", "sənin", "san", "n"},
                                  {" içi ", "o,", "onun", "", ""}};
  static const std::string kSqueezed = vrn::azFromUtf8("sıxıl");
  static const std::string kBored = vrn::azFromUtf8("darıx");
  static const std::string kPast = vrn::azFromUtf8("dı");
  static const std::string kFuture = vrn::azFromUtf8("q");
  static const std::string kFutureSoft = vrn::azFromUtf8("ğ");
  const std::string padded = " " + text + " ";
  for (const PossessedPerson& p : kForms) {
    const std::string form = vrn::azFromUtf8(p.form);
    const std::size_t at = azen::AzEnLowerCase(padded).find(form + kSqueezed);
    if (at == std::string::npos) continue;
    const std::size_t verbStart = at + form.size();
    std::size_t verbEnd = verbStart;
    while (verbEnd < padded.size() && padded[verbEnd] != ' ' && padded[verbEnd] != ',') ++verbEnd;
    std::string verb = kBored + padded.substr(verbStart + kSqueezed.size(), verbEnd - verbStart - kSqueezed.size());
    const bool past = verb.ends_with(kPast);
    const std::string person = vrn::azFromUtf8(past ? p.past : p.present);
    if (!person.empty() && verb.ends_with(kFuture) && isFormVowel(person.front()))
      verb.replace(verb.size() - kFuture.size(), kFuture.size(), kFutureSoft);
    std::string before = padded.substr(0, at + 1);
    std::string subject = vrn::azFromUtf8(p.subject);
    const bool named = takeGenitiveOwner(before, vrn::azFromUtf8(p.genitive), person.empty(), subject);
    const bool written = opensWith(before, vrn::azFromUtf8(p.subject));
    std::string out = before + verb + person + padded.substr(verbEnd);
    if (named || !written) {
      const std::size_t first = out.find_first_not_of(' ');
      out.insert(first == std::string::npos ? out.size() : first, subject + " ");
    }
    text = out.substr(1, out.size() - 2);
    return;
  }
}

void collectExpression(Sentence& s) {
  const FormList& list = formList();
  State.PossessorWord.clear();
  searchPossessors(s, list.expressionForms);
  if (State.PossessorWord.empty()) return;
  const std::string first = wordFrom(s.text(), list.expressionStems[0]);
  // A form without the first stem gives the expression no start: it is left alone.
  if (first.empty()) return;
  // The verb: the word that begins with "gəl" after the first stem.
  const std::string& text = s.text();
  const std::size_t from = text.find(first);
  const std::size_t at = text.find(" " + list.expressionStems[1], from);
  if (at == std::string::npos) return;
  const std::string gel = wordFrom(text.substr(at + 1), list.expressionStems[1]);
  // Only the two words with one blank between them: what the user wrote against
  // them ("xoşuma\" gəldi") keeps the expression as written.
  if (at != from + first.size()) return;
  const Form collected = formOf(text.substr(from, at + 1 + gel.size() - from));
  const std::string verb = likeVerbOf(gel, list.expressionStems[1].size());
  if (!likerAsSubject(s, collected, verb)) s.replaceAll(collected, verb);
}

void expand(Sentence& s) {
  for (const FormExpansion& row : formList().expansions) {
    bool guarded = false;
    for (const Form& g : row.guards) guarded = guarded || s.holds(g);
    if (!guarded) s.replaceAll(row.pair.find, row.pair.replace);
  }
}

// The marks in use for the sentence: a guard's mark is chosen when the guard starts.
struct Marks {
  std::vector<std::pair<const FormGuard*, Form>> chosen;

  void on(Sentence& s, const FormGuard& g) {
    Form mark = g.mark;
    const char extra = mark.text[1];
    while (s.holds(mark)) {
      std::string longer = mark.text;
      longer.insert(longer.size() - 1, 1, extra);
      mark = formOf(longer);
    }
    s.replaceAll(g.word, mark.text);
    for (auto& [guard, m] : chosen)
      if (guard == &g) {
        m = std::move(mark);
        return;
      }
    chosen.emplace_back(&g, std::move(mark));
  }
  void off(Sentence& s, const FormGuard& g) {
    for (const auto& [guard, m] : chosen)
      if (guard == &g) s.replaceAll(m, g.word.text);
  }
};

void rewriteWordStart(Sentence& s, Marks& marks) {
  const FormList& list = formList();
  if (!s.holds(list.startGuardWord)) return;
  const FormGuard& start = list.guards.front();
  marks.on(s, start);
  s.replaceAll(list.wordStart.find, list.wordStart.replace);
  marks.off(s, start);
}

void runStep(Sentence& s, const FormStep& fs, Marks& marks) {
  const Step& step = *fs.step;
  switch (step.kind) {
    case StepKind::Replace: replaceEach(s, fs.pairs, step.padded); break;
    case StepKind::WhileAbsent: {
      replaceEach(s, fs.pairs, step.padded);
      if (!s.holds(fs.common)) replaceEach(s, fs.whileAbsent, step.padded);
      break;
    }
    case StepKind::Expansions: expand(s); break;
    case StepKind::CollectedExpression: collectExpression(s); break;
    case StepKind::PossessorGroup: searchPossessors(s, fs.possessors); break;
    case StepKind::WordStart: rewriteWordStart(s, marks); break;
    case StepKind::GuardOn: marks.on(s, *fs.guard); break;
    case StepKind::GuardOff: marks.off(s, *fs.guard); break;
  }
}

}  // namespace

constexpr vrn::AzForm kEitherWordAlone("ya");

// "Biz ya kinoya gedəcəyik, ya da evdə qalacağıq." (We will either go to the cinema or
// stay at home): a subject pronoun before the first "ya" of a pair of clauses is the
// first clause's; the pair then opens the sentence as "Ya biz ..., ya da ..." does.
void eitherAfterSubjectPronoun(std::string& text) {
  static constexpr vrn::AzForm kPronouns(" mən sən o biz siz onlar ");
  const std::vector<WordSpan> found = wordsOf(text);
  if (found.size() < 5) return;
  const std::string first = text.substr(found[0].at, found[0].size);
  const std::string second = text.substr(found[1].at, found[1].size);
  if (second != kEitherWordAlone.view() || kPronouns.view().find(" " + first + " ") == std::string_view::npos ||
      text.find(azen::words::kEitherSecond.view()) == std::string::npos)
    return;
  text.replace(found[0].at, found[1].at + found[1].size - found[0].at, second + " " + first);
}

void azen::ApplySentenceRewrites() {
  // The rows are written in small letters: the capital that opens the sentence is read
  // small while the list runs, and the sentence's first letter is a capital again after
  // it ("Başqa sözlə, o getdi.", "Ona görə də gəlmədim.").
  std::string text = NarrowView(State.NormalisedSentence);
  const std::size_t first = text.find_first_not_of(' ');
  const bool capital = first != std::string::npos && isFormCapitalLetter(text[first]);
  if (capital) text[first] = static_cast<char>(text[first] + kCapitalToSmall);
  State.EitherInside = false;
  eitherOfPredicates(text);
  eitherAfterSubjectPronoun(text);
  eitherOrElliptic(text);
  likedFromAblative(text);
  hatedFromAblative(text);
  boredInside(text);
  // "Ya sən gəl, ya da mən gəlim." Either you come, or I come: the sentence's English
  // opens with "either"; the pair itself reads "or".
  const std::size_t opening = text.find_first_not_of(' ');
  // Only where the first member opens the English: a clause, or a subject in the
  // nominative before the verb ("Ya Leyla, ya da Orxan gələcək."); a member of another
  // case ("Ya Bakıya, ya da Gəncəyə ...") or a time stands after the verb in English.
  State.EitherOpening = false;
  const std::size_t second = text.find(azen::words::kEitherSecond.view());
  if (opening != std::string::npos && second != std::string::npos && second > opening &&
      text.compare(opening, azen::words::kEitherOpening.view().size(), azen::words::kEitherOpening.view()) == 0 &&
      text[second - 1] == ',') {
    const std::size_t lastAt = text.rfind(' ', second - 1) + 1;
    azen::TSoz last;
    azen::AnalyseWord(text.substr(lastAt, second - 1 - lastAt), last);
    const std::string_view cs = last.codes;
    const bool clause = cs.starts_with(azen::codes::kVerbClass);
    // A subject is a pronoun, a name, or a noun with an owner or in the plural; a bare
    // common noun is as often the object ("Ya çay, ya da qəhvə gətir." Bring tea or
    // coffee), and so is any member before an order.
    const std::string verbWord = text.substr(text.rfind(' ', text.find_last_not_of(' ')) + 1);
    azen::TSoz verb;
    azen::AnalyseWord(verbWord, verb);
    const bool order = verb.codes == azen::codes::kVerbClass;
    const bool name = !last.english.empty() && last.english[0] >= u'A' && last.english[0] <= u'Z';
    const bool subject = lastAt == opening + azen::words::kEitherOpening.view().size() && !order &&
                         (cs == azen::codes::kPronounClass || (cs == azen::codes::kNounClass && name) ||
                          (cs.starts_with(azen::codes::kNounClass) && cs.size() == 6 &&
                           azen::codes::kEitherSubjectEndings.find(" " + std::string(cs.substr(3)) + " ") != std::string_view::npos));
    State.EitherOpening = clause || subject;
    // Two clauses, each of its own finite verb ("Ya mən zəng edəcəyəm, ya da sən
    // yazacaqsan." Either I will call, or you will write): the sentence splits at the
    // comma, so the pair becomes "X, ya Y", whose "ya" is the "or" between them, and
    // "either" opens the English.
    const bool finite = clause && cs.size() > azen::codes::kVerbClass.size() &&
                        verb.codes.starts_with(azen::codes::kVerbClass) &&
                        verb.codes.size() > azen::codes::kVerbClass.size() &&
                        text.find(',', second + azen::words::kEitherSecond.view().size()) == std::string::npos;
    if (finite) {
      text.replace(second, azen::words::kEitherSecond.view().size(), " " + std::string(kEitherWordAlone.view()) + " ");
      text.erase(opening, azen::words::kEitherOpening.view().size());
    }
  }
  thenAdverb(text);
  joinedLeadPhrases(text);
  beforeNegativeAorist(text);
  beforeWithOwnSubject(text);
  State.PairedBothPredicate = false;
  pairedBoth(text);
  oneWordExistencePast(text);
  State.OpeningLead.clear();
  State.OpeningLeadKeepsCapital = false;
  State.NeitherSubjects = false;
  State.NotOnlyJoined = false;
  reasonOpening(text);
  neitherNorHave(text);
  neitherNorElliptic(text);
  neitherNorSubjects(text);
  evenOpening(text);
  wishOpening(text);
  freeChoiceOpening(text);
  doubledConverbWithComplement(text);
  toldVerbalNoun(text);
  whetherOr(text);
  notOnlySubject(text);
  notOnlyButAlso(text);
  besidesInQuestion(text);
  haveListWithComma(text);
  reasonClause(text);
  questionAfterComma(text);
  habitualAttribute(text);
  engagementPhrase(text);
  nameBeforeCompany(text);
  afterClauseFirst(text);
  objectClause(text);
  whenClause(text);
  sinceClauseLast(text);
  missedAfterSince(text);
  perfectAfterSince(text);
  theMoreTheMore(text);
  concessionAfterPast(text);
  concessionOfAmount(text);
  existenceQuestion(text);
  azen::HaveInConditions(text);
  azen::BetweenPairs(text);
  pastNecessity(text);
  commaSetSentenceAdverbs(text);
  openingMaybe(text);
  dateQuestion(text);
  neitherNor(text);
  contrastAfterComma(text);
  pairWithIle(text);
  State.AsSoonAs = false;
  State.AsSoonAsOrder = false;
  asSoonAs(text);
  Sentence s(std::move(text));
  Marks marks;
  for (const FormStep& step : formList().steps) runStep(s, step, marks);
  std::string result = std::move(s).take();
  const std::size_t start = result.find_first_not_of(' ');
  if (capital && start != std::string::npos && isFormSmallLetter(result[start]))
    result[start] = static_cast<char>(result[start] - kCapitalToSmall);
  State.NormalisedSentence = WidenView(std::move(result));
}

// The list joins "ola bilər" into the one word for "it is possible"; that holds where it
// stands alone, at the sentence's start or after a mark ("Ola bilər.", "Bəli, ola
// bilər."). After a predicate it is the modal of "be" and goes back to two words ("Bu
// doğru ola bilər." This may be true, "O, evdə ola bilər." He may be at home).
void azen::SplitPredicatePossible() {
  static constexpr vrn::AzForm kJoined("olabilər");
  static constexpr vrn::AzForm kApart("ola bilər");
  static constexpr vrn::AzForm kNear("bu");
  static constexpr vrn::AzForm kFar("o");
  std::string text = NarrowView(State.NormalisedSentence);
  const std::string_view find = kJoined.view();
  bool changed = false;
  for (std::size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + 1)) {
    const std::size_t end = at + find.size();
    if (at == 0 || text[at - 1] != ' ' || (end < text.size() && text[end] != ' ')) continue;
    const std::size_t before = text.find_last_not_of(' ', at - 1);
    if (before == std::string::npos || !isFormLetter(text[before])) continue;
    // A demonstrative alone is the subject of the one word ("Bu ola bilər." This is
    // possible), not a predicate.
    std::size_t start = before;
    while (start > 0 && isFormLetter(text[start - 1])) --start;
    std::string previous = text.substr(start, before + 1 - start);
    if (isFormCapitalLetter(previous.front())) previous.front() = static_cast<char>(previous.front() + kCapitalToSmall);
    if (previous == kNear.view() || previous == kFar.view()) continue;
    text.replace(at, find.size(), kApart.view());
    changed = true;
  }
  if (changed) State.NormalisedSentence = WidenView(std::move(text));
}
