/*
 * Converts engine text to UTF-16 for log lines.
 */
#include "enaz/synthesis/SynthesisLog.h"

#include "tables/unEnAzTools2.h"

std::u16string enaz::wideOf(std::string_view form) { return vrn::AzToWide(form); }
