// The rules across words are not in yet: every word of a line keeps the translation
// it got on its own.
#include "traz/unTrAzSB.h"

namespace traz {

void JoinCompounds([[maybe_unused]] TSozler& Words, [[maybe_unused]] int First,
                   [[maybe_unused]] int Last) {}

void TrAzAttachToPrevious([[maybe_unused]] TSozler& Words, [[maybe_unused]] int First,
                          [[maybe_unused]] int Last) {}

void TrAzAdverbAndYearRules([[maybe_unused]] TSozler& Words) {}

}  // namespace traz
