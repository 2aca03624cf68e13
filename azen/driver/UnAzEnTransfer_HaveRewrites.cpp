// The have-construction in a condition. Azerbaijani says "if you have time" with the
// possessed noun and the conditional of "ol" ("Vaxtın olsa", "Pulum olmasa",
// "Pulum olsaydı"); the look-up reads "vaxtın" as a genitive there and "ol" as "be".
// The clause becomes the have-construction after "əgər", which the analysis already
// reads in every person, negated and in the past: "əgər vaxtın var" If you have time,
// "əgər vaxtım yoxdur" If I do not have time, "əgər pulum var idi" If I had money.
#include "azen/driver/HaveRewrites.h"

#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"

#include "common/AzLetters.h"

#include <algorithm>
#include <utility>
#include <string_view>
#include <vector>

namespace azen {

namespace {

namespace c = azen::codes;

struct Span {
  std::size_t at = 0, size = 0;
};

std::vector<Span> spansOf(const std::string& text) {
  std::vector<Span> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    if (i >= text.size()) break;
    const std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    out.push_back({start, i - start});
  }
  return out;
}

// The conditional of "ol" and the have word it stands for.
constexpr vrn::AzForm kIf("olsa");
constexpr vrn::AzForm kIfNot("olmasa");
constexpr vrn::AzForm kIfPast("olsaydı");
constexpr vrn::AzForm kIfNotPast("olmasaydı");
constexpr vrn::AzForm kHave("var");
constexpr vrn::AzForm kHaveNot("yoxdur");
constexpr vrn::AzForm kHad("var idi");
constexpr vrn::AzForm kHadNot("yox idi");
struct ConditionalHave {
  std::string_view conditional;
  std::string_view have;
};
constexpr ConditionalHave kConditionalHaves[] = {
    {kIf.view(), kHave.view()},
    {kIfNot.view(), kHaveNot.view()},
    {kIfPast.view(), kHad.view()},
    {kIfNotPast.view(), kHadNot.view()},
};

constexpr vrn::AzForm kIfWord("əgər");
constexpr vrn::AzForm kDespiteWord("baxmayaraq");
constexpr vrn::AzForm kThatWord("ki");
// The particles of a concession ("Pul az olsa da" although there was little money).
constexpr vrn::AzForm kConcessionParticles(" da də ");
// A nominative subject of its own makes "ol" the copula ("Bu sənin kitabın olsa" if this
// is your book).
constexpr vrn::AzForm kSubjectWords(" mən sən o biz siz onlar bu şu həmin bunlar onlar ");

bool inList(std::string_view list, const std::string& word) {
  return !word.empty() && list.find(" " + word + " ") != std::string_view::npos;
}

std::string withoutMarks(std::string w) {
  while (!w.empty() && (w.back() == ',' || w.back() == '.' || w.back() == '!' || w.back() == '?')) w.pop_back();
  return w;
}

TSoz analysed(const std::string& word) {
  TSoz v;
  AnalyseWord(word, v);
  return v;
}

// The possessive the noun's codes end in, after an optional plural; empty for none.
std::string_view possessiveTail(const std::string& codes) {
  if (!codes.starts_with(c::kNounClass)) return {};
  std::string_view tail = std::string_view(codes).substr(c::kNounClass.size());
  if (tail.starts_with(c::kPlural)) tail.remove_prefix(c::kPlural.size());
  return tail.size() == 3 ? tail : std::string_view();
}

// A genitive that can own the noun after it: a genitive pronoun or a noun in -ın.
bool isGenitive(const std::string& word) {
  const TSoz v = analysed(word);
  return v.codes == c::kGenitivePronoun || v.codes == c::kGenitivePronounPlural ||
         (v.codes.starts_with(c::kNounClass) && v.codes.ends_with(c::kGenitive));
}

}  // namespace

bool OwnedBeforeOl(const std::string& word, const std::string& before) {
  const TSoz reading = analysed(word);
  const std::string_view tail = possessiveTail(reading.codes);
  // The first and second persons say the owner themselves ("vaxtın" reads as the
  // genitive); the third person needs its owner before it ("Onun vaxtı olsa").
  const bool ownPerson = tail == c::kCode086 || tail == c::kCode087 || tail == c::kCode044 ||
                         tail == c::kCode098 || tail == c::kGenitive;
  const bool thirdPerson = tail == c::kCode053 || tail == c::kCase074;
  return ownPerson || (thirdPerson && !before.empty() && isGenitive(before));
}

namespace {

// "Pulu olsa da, heç nə almadı." Although he had money, he did not buy anything: the
// possessed noun and "olsa da" / "olmasa da" that open the sentence become the
// have-construction after "baxmayaraq ki", in the past when the sentence ends in the
// past. A noun of the third person needs no owner written here: the concession opens
// the sentence.
bool HaveInConcession(std::string& text, std::size_t k) {
  const std::vector<Span> found = spansOf(text);
  const auto word = [&](std::size_t j) { return text.substr(found[j].at, found[j].size); };
  if (k < 1 || k + 1 >= found.size()) return false;
  const std::string particle = word(k + 1);
  if (withoutMarks(particle) == particle || particle.back() != ',') return false;
  const std::string owned = word(k - 1);
  if (withoutMarks(owned) != owned) return false;
  const std::string before = k >= 2 ? AzEnLowerCase(word(k - 2)) : std::string();
  const TSoz reading = analysed(AzEnLowerCase(owned));
  const std::string_view tail = possessiveTail(reading.codes);
  const bool opening = k == 1 || (k == 2 && isGenitive(before));
  if (!opening || (!OwnedBeforeOl(AzEnLowerCase(owned), before) && tail != c::kCode053 && tail != c::kCase074))
    return false;
  const std::string verb = AzEnLowerCase(withoutMarks(word(k)));
  const bool negated = verb == kIfNot.view();
  if (!negated && verb != kIf.view()) return false;
  const std::string last = AzEnLowerCase(withoutMarks(word(found.size() - 1)));
  const std::string lastCodes = analysed(last).codes;
  const bool past = lastCodes.starts_with(c::kVerbClass) &&
                    (lastCodes.find(c::kSimplePast) != std::string::npos || lastCodes.find(c::kPerfect) != std::string::npos);
  const std::string_view have = negated ? (past ? kHadNot.view() : kHaveNot.view()) : (past ? kHad.view() : kHave.view());
  text.replace(found[k].at, found[k + 1].at + found[k + 1].size - found[k].at, std::string(have) + ",");
  text.insert(found[0].at, std::string(kDespiteWord.view()) + " " + std::string(kThatWord.view()) + " ");
  return true;
}

}  // namespace

void HaveInConditions(std::string& text) {
  const std::vector<Span> found = spansOf(text);
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  for (std::size_t k = 1; k < found.size(); ++k) {
    const std::string verb = AzEnLowerCase(withoutMarks(word(k)));
    const auto row = std::ranges::find_if(kConditionalHaves, [&](const ConditionalHave& r) {
      return verb == r.conditional;
    });
    if (row == std::end(kConditionalHaves)) continue;
    if (k + 1 < found.size() && inList(kConcessionParticles.view(), AzEnLowerCase(withoutMarks(word(k + 1))))) {
      if (HaveInConcession(text, k)) return;
      continue;
    }
    const std::string owned = word(k - 1);
    if (withoutMarks(owned) != owned) continue;
    if (!OwnedBeforeOl(AzEnLowerCase(owned), k >= 2 ? AzEnLowerCase(word(k - 2)) : std::string())) continue;
    // The clause opens after the last comma before the noun.
    std::size_t first = k - 1;
    while (first > 0 && withoutMarks(word(first - 1)) == word(first - 1)) --first;
    bool ifWritten = false, subject = false;
    for (std::size_t j = first; j + 1 < k; ++j) {
      const std::string w = AzEnLowerCase(word(j));
      ifWritten = ifWritten || w == kIfWord.view();
      subject = subject || inList(kSubjectWords.view(), w);
    }
    if (subject) continue;
    std::string marks = word(k).substr(withoutMarks(word(k)).size());
    // The condition ends at the have word: written without its comma before the rest
    // of the sentence, it gets one ("Əgər vaxtın olsa bizə gəl.").
    if (marks.empty() && k + 1 < found.size()) marks = ",";
    text.replace(found[k].at, found[k].size, std::string(row->have) + marks);
    if (!ifWritten) text.insert(found[first].at, std::string(kIfWord.view()) + " ");
    return;
  }
}

namespace {

constexpr vrn::AzForm kBetweenWord("arasında");
constexpr vrn::AzForm kWithWord("ilə");
constexpr vrn::AzForm kAndWord("və");
// The instrumental written against the word, after a vowel with its "y".
constexpr vrn::AzForm kWithBack("la");
constexpr vrn::AzForm kWithFront("lə");
constexpr vrn::AzForm kGlide("y");
constexpr vrn::AzForm kVowels("aıoueəiöü");
// "ara" with the possessive of the pair ("aramda", "aramızda", "aranızda", "aralarında").
constexpr vrn::AzForm kBetweenForms(" aramda aranda arasında aramızda aranızda aralarında ");

constexpr vrn::AzForm kGenMe("mənim");
constexpr vrn::AzForm kGenYou("sənin");
constexpr vrn::AzForm kGenHim("onun");
constexpr vrn::AzForm kGenUs("bizim");
constexpr vrn::AzForm kGenYouAll("sizin");
constexpr vrn::AzForm kGenThem("onların");
constexpr vrn::AzForm kMe("mən");
constexpr vrn::AzForm kYou("sən");
constexpr vrn::AzForm kHim("o");
constexpr vrn::AzForm kUs("biz");
constexpr vrn::AzForm kYouAll("siz");
constexpr vrn::AzForm kThem("onlar");
constexpr std::pair<std::string_view, std::string_view> kPronounPairs[] = {
    {kGenMe.view(), kMe.view()},   {kGenYou.view(), kYou.view()},       {kGenHim.view(), kHim.view()},
    {kGenUs.view(), kUs.view()},   {kGenYouAll.view(), kYouAll.view()}, {kGenThem.view(), kThem.view()},
};

std::string_view nominativeOf(const std::string& genitive) {
  for (const auto& [g, n] : kPronounPairs)
    if (genitive == g) return n;
  return {};
}

}  // namespace

void BetweenPairs(std::string& text) {
  const std::vector<Span> found = spansOf(text);
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  for (std::size_t k = 0; k + 2 < found.size(); ++k) {
    const std::string first = word(k);
    if (withoutMarks(first) != first || withoutMarks(word(k + 1)) != word(k + 1)) continue;
    // "sənin və mənim aramda": the two genitive pronouns become the nominative pair.
    if (k + 3 < found.size() && AzEnLowerCase(word(k + 1)) == kAndWord.view()) {
      const std::string_view a = nominativeOf(AzEnLowerCase(first));
      const std::string_view b = nominativeOf(AzEnLowerCase(word(k + 2)));
      if (!a.empty() && !b.empty() && inList(kBetweenForms.view(), AzEnLowerCase(withoutMarks(word(k + 3))))) {
        const std::string marks = word(k + 3).substr(withoutMarks(word(k + 3)).size());
        std::string pair = std::string(a) + " " + std::string(kWithWord.view()) + " " + std::string(b) + " " +
                           std::string(kBetweenWord.view()) + marks;
        // The capital the user gave the first pronoun stays.
        if (AzEnLowerCase(first.substr(0, 1)) != first.substr(0, 1)) pair = word(k).substr(0, 1) + pair.substr(1);
        text.replace(found[k].at, found[k + 3].at + found[k + 3].size - found[k].at, pair);
        return;
      }
    }
    // "Evlə məktəb arasında": the instrumental of the first member is "ilə" apart.
    if (AzEnLowerCase(withoutMarks(word(k + 2))) != kBetweenWord.view()) continue;
    const std::string lower = AzEnLowerCase(first);
    if (!lower.ends_with(kWithBack.view()) && !lower.ends_with(kWithFront.view())) continue;
    const TSoz reading = analysed(lower);
    if (!reading.codes.starts_with(c::kNounClass) || !reading.codes.ends_with(c::kWith050)) continue;
    std::size_t cut = kWithBack.view().size();
    const std::size_t glide = first.size() - cut - kGlide.view().size();
    if (first.size() > cut + 2 && first.compare(glide, kGlide.view().size(), kGlide.view()) == 0 &&
        kVowels.view().find(lower[glide - 1]) != std::string_view::npos)
      cut += kGlide.view().size();
    const std::string member = first.substr(0, first.size() - cut) + " " + std::string(kWithWord.view());
    text.replace(found[k].at, found[k].size, member);
    return;
  }
}

}  // namespace azen
