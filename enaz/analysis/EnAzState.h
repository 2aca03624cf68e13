// The process-wide state of the English to Azerbaijani engine in one place.
//
// The whole-text driver, the sentence driver and the later stages share a handful
// of switches and counters that live as long as the process (or the text). They are
// the fields of one record so that a test can put the engine back to its state at
// program start with one call, and so that a nested translation can see at a glance
// what it shares with the run around it.
//
// The globals of the shared records unit (DebugLogOn, SerialNo, AtlananKodlar,
// HemcinsUzvlerSayi, SBdeIndeksErrorText, AppBoards, VergulluSozIdleri,
// BolunenCumle) stay where they are declared; ResetEnAzState resets them as well.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace enaz {

// A place in a sentence: a word and one of its readings, -1 when not set.
struct LastPlace {
  std::int32_t word = -1;
  std::int32_t reading = -1;
  bool isSet() const { return word != -1 && reading != -1; }
};

struct TEnAzState {
  // Cancel request of this engine: the dispatcher's stop sets it, Tercume clears it
  // when a text starts, the drivers test it between sentences and stages.
  bool EnAzStopFlag = false;
  // Set while a bracketed passage is translated on its own; the whole-text driver
  // then delivers nothing. NestedDepth counts passages within passages.
  bool NestedTranslation = false;
  std::int32_t NestedDepth = 0;
  // The words of the current text that no dictionary knows; passed whole with every
  // delivered sentence.
  std::vector<std::u16string> TapilmayanSozler;
  // UTF-16 characters of translation delivered so far in the current text.
  std::int32_t TranslatedLength = 0;

  // Raised by sentence compression while it runs; the feature tests then write no
  // success lines. Cleared at the start of every sentence.
  bool SixilmaGedir = false;
  // Feature tests run during homonym resolution of the sentence in hand.
  std::int32_t EOSay = 0;
  // Cleared around fixed expressions and homonym resolution, set otherwise. The
  // sentence driver sets it at the start of every sentence, so that a sentence is
  // analysed the same wherever it stands in the session.
  bool MerheleBayragi = false;
  // Set while the clause-boundary step of the syntax stage runs.
  bool SerhedeQederTopla = false;
  // The last place from which rule conditions count positions (the clause level
  // uses only its word). Every sentence starts with it unset.
  LastPlace SonYer;
  // Where the last reading condition matched, as an index into the list it tested.
  std::int32_t TapilanSBYeri = -1;
  // Where the last word condition matched, as an index into the list it tested.
  std::int32_t TapilanSozYeri = -1;

  // Sentence assembly: the text of the homogeneous group being built, the numbers
  // and texts of the words the group builder has written, the numbers of the words
  // written in the clause in hand, and the part of the member written last. All of
  // them are emptied at the start of every sentence's assembly, so that no sentence
  // depends on the one before (nor on one that ended in an error).
  std::string HemcinsMetn;
  std::vector<std::int32_t> YazilanNomreler;
  std::vector<std::string> YazilanMetnler;
  std::vector<std::int32_t> BCdeYazilanlar;
  std::int32_t SonUzvHissesi = 0;
};

extern TEnAzState State;

// Puts the engine back to its state at program start: the record above and the
// engine globals of the shared records unit. The debug log and the tables stay.
void ResetEnAzState();

// Sets a Boolean for the life of a scope and puts the old value back on every exit,
// an exception included.
class FlagScope {
public:
  FlagScope(bool& flag, bool value) : flag_(flag), saved_(flag) { flag_ = value; }
  ~FlagScope() { flag_ = saved_; }
  FlagScope(const FlagScope&) = delete;
  FlagScope& operator=(const FlagScope&) = delete;

private:
  bool& flag_;
  bool saved_;
};

}  // namespace enaz
