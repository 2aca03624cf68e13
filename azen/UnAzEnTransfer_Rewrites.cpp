// The normalising replacements of a sentence: the ordered groups of
// UnAzEnTransfer_RewriteList.h run over the 8-bit form, with the guards, the
// conditions and the possessive verb expression in their places.
#include "azen/UnAzEnTransfer.h"

#include "azen/AzEnState.h"
#include "azen/UnAzEnTransfer_RewriteList.h"
#include "azen/unAzEnProcs.h"

#include "common/AzLetters.h"
#include "common/PascalString.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

using azen::State;
using namespace azen::rewrites;

// Every text of the list in the 8-bit form, converted once and kept by its UTF-8 text.
// Hashed: every row of the list asks for its texts at every sentence.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
const std::string& az(std::string_view utf8) {
  static std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> forms;
  auto it = forms.find(utf8);
  if (it == forms.end()) it = forms.emplace(std::string(utf8), vrn::azFromUtf8(utf8)).first;
  return it->second;
}

bool has(const std::string& s, std::string_view utf8) { return s.find(az(utf8)) != std::string::npos; }

// Most rows find nothing in a sentence: it is rebuilt only when the row's text is there.
void replaceAll(std::string& s, const Pair& pair, bool padded) {
  if (padded) s = " " + s + " ";
  const std::string& find = az(pair.find);
  if (find.empty() || s.find(find) == std::string::npos) return;
  s = vrn::ReplaceAll(s, find, az(pair.replace));
}

void replaceEach(std::string& s, std::span<const Pair> pairs, bool padded) {
  for (const Pair& pair : pairs) replaceAll(s, pair, padded);
}

void searchPossessors(const std::string& s, std::span<const PossessorForm> forms) {
  for (const PossessorForm& f : forms)
    if (has(s, f.form)) State.PossessorWord = std::string(f.possessor);
}

// From the first occurrence of `stem` up to the next blank (or the end); empty when
// the stem does not occur.
std::string wordFrom(const std::string& s, std::string_view stem) {
  const std::size_t at = s.find(az(stem));
  if (at == std::string::npos) return {};
  const std::size_t end = s.find(' ', at);
  return s.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void collectExpression(std::string& s) {
  State.PossessorWord.clear();
  searchPossessors(s, kExpressionForms);
  if (State.PossessorWord.empty()) return;
  const std::string first = wordFrom(s, kExpressionStems[0]);
  // A form without the first stem gives the expression no start: it is left alone.
  if (first.empty()) return;
  const std::string collected = first + " " + wordFrom(s, kExpressionStems[1]);
  for (const PossessorForm& v : kExpressionVerbForms)
    if (collected.find(az(v.form)) != std::string::npos) s = vrn::ReplaceAll(s, collected, az(v.possessor));
}

void expand(std::string& s) {
  for (const ExpansionRow& row : kExpansions) {
    bool guarded = false;
    for (const std::string_view g : row.guards) guarded = guarded || has(s, g);
    if (!guarded) replaceAll(s, row.pair, false);
  }
}

// The marks in use for the sentence: a guard's mark is chosen when the guard starts.
struct Marks {
  std::map<const Guard*, std::string> chosen;

  void on(std::string& s, const Guard& g) {
    std::string mark = az(g.mark);
    const char extra = mark[1];
    while (s.find(mark) != std::string::npos) mark.insert(mark.size() - 1, 1, extra);
    chosen[&g] = mark;
    s = vrn::ReplaceAll(s, az(g.word), mark);
  }
  void off(std::string& s, const Guard& g) {
    const auto it = chosen.find(&g);
    if (it != chosen.end()) s = vrn::ReplaceAll(s, it->second, az(g.word));
  }
};

constexpr Guard kStartGuard{kStartGuardWord, kGuardMark};

void rewriteWordStart(std::string& s, Marks& marks) {
  if (!has(s, kStartGuardWord)) return;
  marks.on(s, kStartGuard);
  replaceAll(s, kWordStart, false);
  marks.off(s, kStartGuard);
}

void runStep(std::string& s, const Step& step, Marks& marks) {
  switch (step.kind) {
    case StepKind::Replace: replaceEach(s, step.pairs, step.padded); break;
    case StepKind::WhileAbsent: {
      replaceEach(s, step.conditional->always, step.padded);
      if (!has(s, step.conditional->common)) replaceEach(s, step.conditional->whileAbsent, step.padded);
      break;
    }
    case StepKind::Expansions: expand(s); break;
    case StepKind::CollectedExpression: collectExpression(s); break;
    case StepKind::PossessorGroup: searchPossessors(s, step.possessors); break;
    case StepKind::WordStart: rewriteWordStart(s, marks); break;
    case StepKind::GuardOn: marks.on(s, *step.guard); break;
    case StepKind::GuardOff: marks.off(s, *step.guard); break;
  }
}

}  // namespace

void azen::ApplySentenceRewrites() {
  std::string s = NarrowView(State.NormalisedSentence);
  Marks marks;
  for (const Step& step : kSteps) runStep(s, step, marks);
  State.NormalisedSentence = WidenView(s);
}
