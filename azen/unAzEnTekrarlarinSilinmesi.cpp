#include "azen/unAzEnTekrarlarinSilinmesi.h"

// First cut: the sentence stays as it is.
void azen::RemoveRepetitions(std::u16string&) {}
