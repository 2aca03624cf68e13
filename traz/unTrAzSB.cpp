// The rules across words are not in yet: every word of a line keeps the translation
// it got on its own.
#include "traz/unTrAzSB.h"

namespace traz {

void JoinCompounds(TSozler& Words, int First, int Last) {}

void TrAzAttachToPrevious(TSozler& Words, int First, int Last) {}

void TrAzAdverbAndYearRules(TSozler& Words) {}

}  // namespace traz
