// The rules across words that run at every line end of a piece: two neighbours
// that the word-combination dictionary knows together become one compound, enclitic
// words attach to the word before them, and a few adverbs and year expressions take
// their form from their neighbours.
#pragma once

#include "traz/unTrAzTipler.h"

namespace traz {

// Joins neighbouring words of the line First .. Last that form a dictionary compound.
void JoinCompounds(TSozler& Words, int First, int Last);

// Reads again the words of the line First .. Last whose last suffix has a reading that
// the next word settles (field 6 of the suffix table): the accusative before a verb,
// the second person's possessive where no noun follows; and "yedi" after a noun is the
// past of "ye-" (ate), not the number; a word before a question mark that has an
// enclitic reading takes it ("Kötü müdür?" -> "Pisdirmi?").
void TrAzNextWordReadings(TSozler& Words, int First, int Last);
// Attaches enclitics of the line First .. Last to the word before them.
void TrAzAttachToPrevious(TSozler& Words, int First, int Last);

// An accusative object before a verb whose Azerbaijani takes the dative, or "üçün",
// (a row marked so) takes that case, in the line First .. Last.
void TrAzObjectCases(TSozler& Words, int First, int Last);

// Adverbs with two translations and year expressions, for the line First .. Last
// and its neighbours: a year at the line's end takes its ending from the first word
// of the next line, and the first word reads the year of the line before.
void TrAzAdverbAndYearRules(TSozler& Words, int First, int Last);

// Four characters: "1" or "2" and three digits.
bool TrAzIsYear(std::string_view Text);

}  // namespace traz
