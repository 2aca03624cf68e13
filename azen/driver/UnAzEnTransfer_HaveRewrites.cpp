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

void HaveInConditions(std::string& text) {
  const std::vector<Span> found = spansOf(text);
  const auto word = [&](std::size_t k) { return text.substr(found[k].at, found[k].size); };
  for (std::size_t k = 1; k < found.size(); ++k) {
    const std::string verb = AzEnLowerCase(withoutMarks(word(k)));
    const auto row = std::ranges::find_if(kConditionalHaves, [&](const ConditionalHave& r) {
      return verb == r.conditional;
    });
    if (row == std::end(kConditionalHaves)) continue;
    if (k + 1 < found.size() && inList(kConcessionParticles.view(), AzEnLowerCase(withoutMarks(word(k + 1)))))
      continue;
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

}  // namespace azen
