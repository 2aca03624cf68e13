// The Turkish to Azerbaijani engine: the text and piece driver, the tokeniser, the
// word translation with its dictionary look-up, and the suffix chains.
//
// A text is cut into pieces at sentence ends; each piece is split into words, every
// word is translated through the Turkish tables, the rules across words run at each
// line end, and the piece goes to the document window through the engine callbacks.
// The engine is not re-entrant: its state is one set of unit-level values.
#pragma once

#include "traz/unTrAzTipler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace traz {

// Stop request: cleared when a text starts, set by the dispatcher's stop, set again
// when a text ends in any way.
extern bool TrAzStop;
// The piece under translation, always ending in CR LF.
extern std::u16string TrAzPieceText;
// The word records of the piece; slots from TrAzWordCount on are empty records.
extern TSozler TrAzWords;
extern std::int32_t TrAzWordCount;
// The words of the current piece that were not found, in text order (repeats kept).
extern std::vector<std::u16string> TrAzUnknownWords;

// Translates the whole text and delivers it piece by piece through the engine
// callbacks. An error ends the text; the pieces delivered before it stay.
void TranslateTrAzText(const std::u16string& Text);

// Translates one piece; fills TrAzUnknownWords.
void TranslateTrAzPiece(const std::u16string& Piece, std::u16string& Translation);

// Cuts TrAzPieceText into TrAzWords (sized by the caller) and sets TrAzWordCount.
void TokenizeTrAz();

// Translates slot `Index` in place, through the word-combination dictionary when
// `UseCombinations` is set, else through the single-word dictionary.
void TranslateTrAzWord(TSozler& Words, int Index, bool UseCombinations);

// Reads slot `Index` again as a noun with a possessive ("resmi": his picture, not the
// adjective "official"): only a noun's row with endings that begin with the
// possessive's vowel. Leaves the word alone and answers false when there is none.
bool TrAzReadAsPossessedNoun(TSozler& Words, int Index);

// The translation of `Word`, or "#" when it cannot be analysed; on success `Rec`
// holds the analysis.
std::string TrAzAnalyseWord(const std::string& Word, TSoz& Rec, bool UseCombinations);

// The Azerbaijani suffix forms for the Turkish suffix text `Suffix`, joined by "-";
// empty for an empty suffix text, "#" when it cannot be analysed. `StemTranslation`
// is the Azerbaijani text the forms follow, `SourceBefore` the source text in front
// of the suffixes and `Code` the word's grammatical code.
std::string TrAzSuffixChain(const std::string& Suffix, const std::string& StemTranslation,
                            const std::string& SourceBefore, const std::string& Code);

// True when a word of `Code` may take a suffix row of code requirement `Requirement`.
bool TrAzCodeFits(std::string_view Code, std::string_view Requirement);

// The reading contexts (field 6 markers of the suffix table) that hold for the words
// analysed while the scope lives; none outside it.
class TrAzReadingScope {
public:
  explicit TrAzReadingScope(std::string contexts);
  ~TrAzReadingScope();
  TrAzReadingScope(const TrAzReadingScope&) = delete;
  TrAzReadingScope& operator=(const TrAzReadingScope&) = delete;

private:
  std::string saved_;
};
// The markers of the reading contexts that a row for the last suffix waited for since
// the current word started (startWordBudget).
const std::string& TrAzWaitingReadings();
// True when row `Earlier` of the suffix table reads wherever row `Later` of the same
// key does and leaves the same for the suffixes after it, so that `Later` is never
// chosen.
bool TrAzSuffixRowShadows(int Earlier, int Later);
// Settles the optional buffer letters of one word's suffix chain at a line end.
void TrAzBufferConsonantForms(TSozler& Words, int Index);

// The rewrites at a line end that only the neighbouring words can settle.
void applyLineRewrites(TSozler& Words, int First, int Last);
// Forgets what the rewrites remembered from the piece before.
void startPieceRewrites();

// --- work limits of one source word ---

// Table look-ups one source word may cost, with all its fallbacks; a word that needs
// more counts as not found.
inline constexpr int kWordLookupBudget = 50000;
// How deep a word is cut at punctuation into parts translated on their own.
inline constexpr int kMaxCutDepth = 32;
// A piece without a sentence end ends at the first blank after this many characters;
// without a blank, at the first line feed or punctuation mark after it.
inline constexpr std::size_t kLongPiece = 8192;
// A piece with none of these ends after this many characters, wherever it stands
// (never between the two halves of a character outside the basic plane).
inline constexpr std::size_t kLongestPiece = 2 * kLongPiece;
// No key is longer than a table cell.
inline constexpr std::size_t kLongestKey = 255;

// Gives the next source word its full budget of look-ups.
void startWordBudget();
// Takes one look-up from the current word's budget; false when it is spent.
bool spendLookup();
// Look-ups the current word may still spend.
int lookupsLeftInWord();
// Forgets the suffix splits known to fail; each word starts afresh.
void forgetFailedSuffixSplits();

}  // namespace traz
