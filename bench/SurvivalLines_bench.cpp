// Not a timing: generated lines for the survival rule, and the check of a line tool's
// output against it (tests/support/GeneratedLines.h, tests/support/TextSurvival.h).
//   SurvivalLines_bench print DIR N [SEED]   prints N generated lines of direction DIR
//                                            (enaz, azen, traz), seed 1 by default
//   SurvivalLines_bench check DIR            reads "source<TAB>translation" lines (what
//                                            the line tools print), prints each line
//                                            that lost a piece with what it lost, then
//                                            the number of such lines, by cause (and
//                                            the paragraph breaks of a whole text)
// For example, 3,000 lines through the English to Azerbaijani engine:
//   SurvivalLines_bench print enaz 3000 | EnAzLines_bench | SurvivalLines_bench check enaz
// (each in build-bench/bench; AzEnLines_bench and TrAzLines_bench for the others)
//   cmake --build build-bench --target SurvivalLines_bench EnAzLines_bench varonel_data
#include "tests/support/GeneratedLines.h"
#include "tests/support/TextSurvival.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Direction {
  std::string_view name;
  std::span<const std::string_view> words;
  std::span<const std::string_view> endings;
  std::string_view ownLetters;
  testsupport::NumberForms numberForms = testsupport::NumberForms::AsTyped;
  unsigned kinds = testsupport::kAllLineKinds;
  testsupport::SingleQuotes singleQuotes = testsupport::SingleQuotes::NotCounted;
};

const Direction kDirections[] = {
    {"enaz", testsupport::kEnglishWords, testsupport::kEnglishNumberEndings, "", testsupport::NumberForms::AsTyped,
     testsupport::kEveryLineKind, testsupport::SingleQuotes::Counted},
    {"azen", testsupport::kAzerbaijaniWords, testsupport::kAzerbaijaniNumberEndings, "əğıöüçşƏĞİÖÜÇŞ",
     testsupport::NumberForms::OrEnglish},
    {"traz", testsupport::kTurkishWords, testsupport::kTurkishNumberEndings, "çğıöşüÇĞİÖŞÜâîûÂÎÛ"},
};

// The cause a lost piece is counted under: the kind of number, the mark, or a word of
// another script.
std::string causeOf(const std::string& lost) {
  if (lost.starts_with("mark ")) return lost.substr(0, 6);
  if (lost.starts_with("word ")) return "word of another script";
  const std::string number = lost.substr(7, lost.find(' ', 7) - 7);
  if (number.find('-') != std::string::npos) return "number with hyphens";
  if (number.find(':') != std::string::npos) return "clock time";
  if (number.find('/') != std::string::npos) return "number with slashes";
  if (number.find('.') != std::string::npos) return "number with dots";
  if (number.find(',') != std::string::npos) return "number with a comma";
  return "number of digits";
}

int usage() {
  std::cerr << "usage: SurvivalLines_bench print enaz|azen|traz N [SEED] | check enaz|azen|traz\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return usage();
  const std::string_view mode = argv[1];
  const Direction* direction = nullptr;
  for (const Direction& d : kDirections)
    if (d.name == argv[2]) direction = &d;
  if (direction == nullptr) return usage();

  if (mode == "print") {
    if (argc < 4) return usage();
    const long count = std::strtol(argv[3], nullptr, 10);
    const std::uint64_t seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
    testsupport::LineGenerator lines(seed, direction->words, direction->endings, direction->kinds);
    for (long i = 0; i < count; ++i) std::cout << lines.next() << '\n';
    return 0;
  }
  if (mode != "check") return usage();

  std::size_t total = 0, losing = 0;
  std::map<std::string, std::size_t> linesByCause;
  std::string line, paragraphs;
  while (std::getline(std::cin, line)) {
    const std::size_t tab = line.find('\t');
    if (line.starts_with("paragraph breaks")) paragraphs = line;  // of a whole text (EnAzLines_bench --whole)
    if (tab == std::string::npos) continue;
    ++total;
    const std::string source = line.substr(0, tab);
    const std::string translation = line.substr(tab + 1);
    const std::vector<std::string> lost = testsupport::lostFromTyped(source, translation, direction->ownLetters,
                                                                               direction->numberForms, direction->singleQuotes);
    if (lost.empty()) continue;
    ++losing;
    std::set<std::string> causes;
    std::cout << source << "\n  -> " << translation << "\n  lost:";
    for (const std::string& piece : lost) {
      std::cout << " [" << piece << "]";
      causes.insert(causeOf(piece));
    }
    std::cout << '\n';
    for (const std::string& cause : causes) ++linesByCause[cause];
  }
  std::cout << "losing lines: " << losing << " of " << total << '\n';
  if (!paragraphs.empty()) std::cout << paragraphs << '\n';
  for (const auto& [cause, count] : linesByCause) std::cout << "  " << cause << ": " << count << '\n';
  return 0;
}
