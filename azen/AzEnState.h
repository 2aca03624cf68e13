// The process-wide state of the Azerbaijani to English engine in one place.
//
// The text driver, the clause analysis, the word-combination rules and the English
// synthesis hand values to each other through a few switches and texts that live as
// long as the process. They are the fields of one record, so that a test can put the
// engine back to its state at program start with one call, and so that a stage shows
// at a glance what it shares with the others. The per-clause word arrays and their
// snapshot live in unAzEnProseduralar.h; ResetAzEnState empties them as well.
//
// Kinds of text (see NOTES.md): std::string holds the engine's 8-bit form or ASCII
// codes; a "view" is a std::u16string holding 8-bit text one byte per character as
// Windows-1251 shows it; English and everything delivered is real UTF-16.
#pragma once

#include "azen/driver/CarriedRuns.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace azen {

struct TAzEnState {
  // --- text driver ---
  // Set when a text starts; the dispatcher's stop clears it; tested after each sentence.
  bool AzEnRunning = false;
  // The terminator of the current sentence (8-bit), empty when the text ends without one.
  // The clause loop may turn "?" into "." and back.
  std::string SentenceEnd;
  // The current sentence during cleaning and the normalising replacements (view).
  std::u16string NormalisedSentence;
  // The sentence as the segment, quotation, bracket and clause stages see it; during
  // the clause loop the current clause (view). Only the driver writes it.
  std::u16string AzEnSentence;
  // "t" when the whole sentence is a dictionary entry, else "f".
  std::u16string PhraseMode;
  // The clause texts of the sentence (views) and, per clause, the English joiner
  // written after its translation.
  std::vector<std::u16string> SentenceClauses;
  std::vector<std::string> ClauseSeparators;
  // The question's terminator ("?", "? ", "?\r\n" ...) once it was moved away from a
  // clause that is not the last; the last clause gets it back.
  std::string QuestionPending;
  // What the sentence carries through its translation unchanged: the marks of the
  // engine's own that the user typed, the translations of its bracketed stretches.
  // Emptied at each sentence; the finished English gets them back.
  CarriedRuns Carried;
  // The unknown words of every fragment the sentence translated (its clauses, brackets
  // and segments), each once, in the order met: delivered with the sentence.
  std::vector<std::u16string> SentenceUnknownWords;
  // The sentences of the text whose translation failed (memory ran out, or an error
  // no stage caught): each went out as the user typed it. One line each, the source
  // bounds and the cause ("12-8204: out of memory"), so that the failure is never a
  // silent loss.
  std::vector<std::string> SentencesGivenAsTyped;
  // The possessor of the sentence's possessive verb expression ("my", "our", ...),
  // set by the normalising replacements and read once by the clause analysis.
  std::string PossessorWord;
  // "heç" stood before the owned noun of the clause's have-construction ("Onun heç
  // maşını yoxdur."): set when the clause analysis takes it out, read when it gives the
  // construction its article.
  bool AnyBeforeHave = false;
  // The thing had is one the hearer knows ("Kitab məndədir." I have the book): set when
  // the clause analysis reads the owner in the locative predicate, read when it gives
  // the construction its article.
  bool DefiniteThingHad = false;
  // The sentence's "when" clause was written with "-an kimi" (as soon as): set by the
  // normalising replacements, read by the synthesis of the clause's conjunction.
  bool AsSoonAs = false;
  // ... and the main clause after it is an order, which English says first ("Call as
  // soon as you get home."): set with AsSoonAs, read when the sentence's English is
  // finished.
  bool AsSoonAsOrder = false;
  // "Nə qədər çox oxusan, bir o qədər çox öyrənərsən." (The more you read, the more you
  // learn): the normalising replacements leave the two clauses as "if" and its main
  // clause and set this; the finished English says "the more ..., the more ...".
  bool TheMoreTheMore = false;
  // The verb (8-bit word) of a "nə X, nə də Y" pair the normalising replacements made
  // "X və ya Y": the clause analysis negates it (neither ... nor: not ... or).
  std::string NeitherNorVerb;
  // The pair "nə X idi, nə də Y" was made "X və Y deyildi": the finished English says
  // "was not X and Y" as "was neither X nor Y".
  bool NeitherNorCopula = false;
  // The pair "nə X var, nə də Y" was made "X yoxdur və Y yoxdur": the finished English
  // says "do not have X and do not have Y" as "have neither X nor Y".
  bool NeitherNorHave = false;
  // A statement of the weather as a rule with its season ("Qışda Şamaxıda çox soyuq
  // olur."): the finished English opens with the season ("In winter it is very cold in
  // Shamakhi").
  bool SeasonFirst = false;
  // "Nigar anası ilə gəldi." was written with "öz" before the owned noun: the finished
  // English drops that "own" ("Nigar came with her mother").
  bool OwnerOfCompany = false;
  // "Çayı soyumadan iç." was made "o soyumadan əvvəl çayı iç": the finished English
  // puts its opening "Before he ...," after the main clause with "it" as the subject.
  bool BeforeClauseLast = false;
  // A clause of "since" with its own verb opened the sentence: the finished English
  // puts it after the main clause ("I have missed you since you left").
  bool SinceClauseLast = false;
  // The sentence opens with the first "ya" of "ya X, ya da Y" (either ... or): set by
  // the normalising replacements, read when the sentence's English is finished.
  bool EitherOpening = false;
  // "ya X V, ya da Y" was written "ya X, ya da Y V" (the verb said once): the finished
  // English says "either" before the first member ("I will call either today or tomorrow").
  bool EitherInside = false;
  // "Təkcə X deyil, Y də V" with X the first subject: the English that opens the
  // sentence ("Not only I but also "), set by the normalising replacements, which take
  // the pair's first half out of the sentence; empty otherwise. `NotOnlyKeepsCapital`:
  // the English after it opens with a name.
  std::u16string NotOnlyLead;
  bool NotOnlyKeepsCapital = false;
  // The English that opens the sentence before the English of what the normalising
  // replacements left of it: "Neither Leyla nor " ("Nə Leyla, nə də Orxan gəlmədi."),
  // "Even " ("Hətta uşaqlar da bilir."); empty otherwise. `OpeningLeadKeepsCapital`: the
  // English after it opens with a name.
  std::u16string OpeningLead;
  bool OpeningLeadKeepsCapital = false;
  // The lead stands for the "if" the conditional opens the English with, which goes:
  // the "I wish" of "kaş" ("Kaş sən də burada olaydın." I wish you were here, too) and
  // the "whatever" of "nə ... -sa" ("Nə istəsən, al." Whatever you want, buy).
  // `LeadIsSubject`: the lead is the conditional's subject ("Whoever"), and the pronoun
  // the verb gave goes too.
  bool LeadReplacesIf = false;
  bool LeadIsSubject = false;
  // "təkcə X deyil, Y də" of two bare nouns, which the normalising replacements joined
  // as "X və Y": the finished English says the pair as "not only X, but also Y".
  bool NotOnlyJoined = false;
  // "həm X, həm də Y" of two nominal predicates was made "X və Y": the finished English
  // says "is X and Y" as "is both X and Y".
  bool PairedBothPredicate = false;
  // The clause analysis joined "X da, Y da" as "X və Y" in the clause it reads now: a
  // negation after the pair says "neither X nor Y" ("Süd də, pendir də yoxdur." There
  // is neither milk nor cheese).
  bool ParticlePairJoined = false;
  // Such a pair was the subject of a negated verb, which the analysis affirmed: the
  // finished English says its "X and Y" as "Neither X nor Y".
  bool NeitherSubjects = false;
  // "ya X, ya da Y" of two nominal predicates was made "X və Y": the finished English
  // says "is X and Y" as "is either X or Y".
  bool EitherPredicate = false;
  // The negated verb (8-bit word) the clause analysis says without its negation: the
  // pair "nə X, nə də Y" before it says the "neither" ("Nə Leyla, nə də Orxan bunu
  // bilmir." Neither Leyla nor Orkhan knows this).
  std::string AffirmedVerb;

  // --- segments between vertical bars ---
  // True while a segment is translated; the synthesis then leaves the code string of
  // the segment's last word in SegmentLastCodes.
  bool SegmentMode = false;
  std::string SegmentLastCodes;
  // First-in first-out, one entry per translated segment: its last codes and its
  // English. The English stays UTF-16 so that the Unicode form of an unknown word
  // inside a segment survives. Taken from the front, each in its turn.
  std::deque<std::string> SegmentCodesQueue;
  std::deque<std::u16string> SegmentTextsQueue;

  // --- handed between the clause stages ---
  // Cleared by the clause analysis at its start; the word-combination rules test and
  // set it so that their nested run happens at most once per clause.
  bool CombOnceFlag = false;
  // Blank-separated pairs "code|slot number"; set by the analysis and the synthesis.
  std::string SuffixCodeNumbers;
  // English words put before (LeadText) and after (TrailingWord) the next segment the
  // synthesis assembles. UTF-16, as they may carry an unknown word's Unicode form.
  std::u16string LeadText;
  std::u16string TrailingWord;
  // The commas of the clause before the word its TrailingWord stood after: so many
  // segments closed by a comma go by before it is put ("Sən gəlməsən, biz də
  // getməyəcəyik." If you do not come, we will not go, either).
  int TrailingWordCommas = 0;
  // "it" or "them" when the clause the synthesis finished last had a noun in the
  // accusative as its object, else empty: the object a clause opened by a contrast
  // leaves unsaid ("Telefonu aldım, amma hələ istifadə etməmişəm." I bought the phone,
  // but I have not used it yet).
  std::u16string ObjectOfClauseBefore;
  // English of the clause particles the combination rules took out; the synthesis
  // places it and clears it.
  std::u16string ClauseParticleEn;
  // The class mark of the first suffix matched by the last suffix parse.
  std::string FirstSuffixMark;
  // The clause being translated follows "və" (and): a verb without a subject of its
  // own shares the one before ("opens at nine and closes at six"). Set by the driver
  // for each clause.
  bool ClauseAfterAnd = false;
  // Another clause of the same sentence follows the one being translated: a verb form
  // that closes this clause then links it to the next instead of ending the sentence.
  // Set by the driver for each clause.
  bool ClauseBeforeAnother = false;
};

extern TAzEnState State;

// The English joiner the clause split writes after a clause that "və" follows.
inline constexpr std::string_view kAndClauseSeparator = " and";
// The same after the user's comma ("X, və Y"); the mark after the comma keeps it
// through the post-editor's repairs, which take the comma off a plain ", and".
inline constexpr std::string_view kCommaAndClauseSeparator = ",\x05 and";
// The joiner after a clause that "ki" follows: the clause it opens is that clause's object.
inline constexpr std::string_view kThatClauseSeparator = " that";

// The sentence is a question: its terminator starts with "?" (alone, or with the
// blank or line end that follows it in running text).
inline bool IsQuestionEnd(std::string_view sentenceEnd) {
  return !sentenceEnd.empty() && sentenceEnd.front() == '?';
}
// The sentence is an exclamation ("!", "! ", "!\r\n", and "!?").
inline bool IsExclamationEnd(std::string_view sentenceEnd) {
  return !sentenceEnd.empty() && sentenceEnd.front() == '!';
}

// Puts the engine back to its state at program start: the record above, the clause
// arrays, their snapshot and the unknown words. The tables stay.
void ResetAzEnState();

// The state a text starts from: everything that must not leak from one text into the
// next (the sentence, segment and clause-stage values) is emptied; AzEnRunning is set.
void StartAzEnText();

}  // namespace azen
