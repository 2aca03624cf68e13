// The normalising replacements of a sentence.
#include "azen/UnAzEnTransfer.h"

#include "azen/AzEnState.h"

#include "common/PascalString.h"

// First cut: blanks collapsed and a dash between blanks made a comma.
void azen::ApplySentenceRewrites() {
  std::u16string& s = azen::State.NormalisedSentence;
  s = vrn::ReplaceAll(s, u"   ", u" ");
  s = vrn::ReplaceAll(s, u"  ", u" ");
  s = vrn::ReplaceAll(u" " + s + u" ", u" - ", u", ");
}
