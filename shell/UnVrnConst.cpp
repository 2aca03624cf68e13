/*
 * Defines the two process-wide objects, both null until start-up creates them.
 */
#include "shell/UnVrnConst.h"

namespace shell {
TVrnConst* VrnConst = nullptr;
TVrnVar* VrnVar = nullptr;
}  // namespace shell
