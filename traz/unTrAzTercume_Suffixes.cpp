// Suffix chains. For now a chain is the run of suffix-table keys, longest first,
// that covers the suffix text, each key's first row giving the form of the harmony
// class of the text built so far; buffer letters, code requirements, letter
// conditions, further rows of a key and consonant changes are not applied yet.
#include "traz/unTrAzTercume.h"

#include "tables/BazaUnit.h"
#include "tables/unEnAzTools2.h"
#include "tables/unTrAzData.h"

#include <algorithm>

namespace traz {

namespace {

// No Turkish word carries more suffixes than this; a longer chain is refused at once.
constexpr int kMaxSuffixes = 32;

vrn::TCommonTable& suffixTable() { return vrn::tblTrAzShek; }

std::string chainOf(std::string_view text, const std::string& built, char c4, char c2, int depth) {
  if (text.empty()) return {};
  if (depth >= kMaxSuffixes) return std::string(kNoAnalysis);
  vrn::TCommonTable& shek = suffixTable();
  for (std::size_t n = std::min(text.size(), kLongestKey); n >= 1; --n) {
    if (!spendLookup()) return std::string(kNoAnalysis);
    if (!shek.Locate(vrn::LowerCaseAz(text.substr(0, n)))) continue;
    const char digit = shek.FieldValue(3).empty() ? c2 : c4;
    const int field = (digit >= '1' && digit <= '4') ? digit - '0' : 1;
    const std::string form = shek.FieldValue(field);
    char next4 = c4, next2 = c2;
    TrAzLastVowelClass(built + form, next4, next2);
    const std::string tail = chainOf(text.substr(n), built + form, next4, next2, depth + 1);
    if (tail == kNoAnalysis) continue;
    return tail.empty() ? form : form + "-" + tail;
  }
  return std::string(kNoAnalysis);
}

}  // namespace

std::string TrAzSuffixChain(const std::string& Suffix, const std::string& StemTranslation,
                            [[maybe_unused]] const std::string& SourceBefore,
                            [[maybe_unused]] const std::string& Code) {
  char c4 = '1', c2 = '1';
  TrAzLastVowelClass(StemTranslation, c4, c2);
  return chainOf(Suffix, StemTranslation, c4, c2, 0);
}

void TrAzBufferConsonantForms([[maybe_unused]] TSozler& Words, [[maybe_unused]] int Index) {}

void applyLineRewrites([[maybe_unused]] TSozler& Words, [[maybe_unused]] int First,
                       [[maybe_unused]] int Last) {}

}  // namespace traz
