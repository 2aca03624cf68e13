#include "azen/analysis/AnalyseAzClause.h"

#include "azen/analysis/AnalyseAzClausePasses.h"
#include "azen/AzEnState.h"
#include "azen/driver/unAzEnProcs.h"

#include <algorithm>
#include <span>
#include <string_view>

using namespace azen;

namespace {

using passes::ClauseView;

// One named step of the analysis; a step without a rule is a stage still to come.
struct Step {
  std::string_view name;
  void (*run)(ClauseView&);
};

// Closing the word analysis: numbers, dates and clock times.
constexpr Step kWordAnalysisClose[] = {
    {"decimal points", passes::decimalPoints},
    {"number ranges", passes::numberRanges},
    {"dates and clock times", passes::datesAndClockTimes},
    {"hours with an English p.m. or a.m.", passes::englishDayPartAfterHour},
    // Before the possessive passes take "onun" before "yarısı" for its owner.
    {"hours in the genitive after the hour word", passes::hourGenitiveAfterHourWord},
    // Before any pass reads the last word's codes as a verb form or a predicate.
    {"question particle joined to the last word", passes::questionParticle},
};

// The lexical passes, in the order they must run.
constexpr Step kLexicalPasses[] = {
    // Before the ages and the dates read a number spelled in several words.
    {"numbers spelled in several words", passes::spelledNumbers},
    {"possessor codes", passes::possessorCodes},
    {"obligation construction", passes::obligationConstruction},
    // Before any pass reads the last verb as a converb that links clauses.
    {"sentence-final perfect", passes::sentenceFinalPerfect},
    {"segment placeholders", passes::segmentPlaceholders},
    {"reduplicated converbs", passes::reduplicatedConverbs},
    {"converbs of manner", passes::mannerConverbs},
    {"backslash names", passes::backslashNames},
    // Before the first name joins its surname.
    {"first names that are also words", passes::namesThatAreWords},
    {"female surnames", passes::femaleSurnames},
    {"names in a vowel", passes::namesInAVowel},
    {"the past of a shorter verb after its object", passes::pastOfAShorterVerbAfterAnObject},
    {"an order of I spelt like a noun with my", passes::firstPersonOrderOfANounHomonym},
    {"the infinitive of a wanted relative", passes::infinitiveOfAWantedRelative},
    {"a participle that looks like an owned noun", passes::participleLikeAnOwnedNoun},
    {"a bare verb opening a nominal clause", passes::bareVerbOpeningANominalClause},
    {"a bare verb before a verb or existence", passes::bareVerbBeforeAVerbOrExistence},
    // Before the comparison reads an ablative before an adjective as "than".
    {"cases governed by an adjective", passes::governedCases},
    {"on the way", passes::onTheWay},
    {"surnames in -li", passes::surnamesInLi},
    {"homonymous numbers", passes::homonymousNumbers},
    {"titles before names", passes::titlesBeforeNames},
    {"quoted names as written", passes::quotedNamesAsWritten},
    {"the quotation's particle", passes::quotationParticle},
    {"titles after names", passes::titlesAfterNames},
    {"multi-word entries", passes::multiWordEntries},
    {"the other one", passes::theOtherOne},
    // Before the attributes join their nouns.
    {"new things and fresh food", passes::freshOrNew},
    {"a measure of a thing", passes::measuresOfAThing},
    {"places by their names", passes::placesByTheirNames},
    {"a weekday and its day word in a case", passes::weekdayDayWordInCase},
    {"reflexive genitive as own", passes::reflexiveGenitiveAsOwn},
    {"reflexive of the third person", passes::reflexiveOfTheThirdPerson},
    {"all of us", passes::allOfUs},
    // Before the degree words read "çoxu" as "very" before the next word.
    {"most of a plural in the genitive", passes::mostOf},
    // After the dictionary's phrases, before the clause-final word is read as a
    // nominal predicate.
    {"clause-final verb form", passes::clauseFinalVerbForm},
    {"a lot of time taken", passes::aLotOfTimeTaken},
    // After the dictionary's phrases (which read the words as written) and before the
    // marks and patterns, which should see the predicate whole.
    {"an adjective with the copula of we", passes::wePredicateReadAsNoun},
    {"nominal predicates", passes::copulaWords},
    {"still or yet", passes::stillOrYet},
    {"before said alone", passes::beforeSaidAlone},
    {"only before a count", passes::onlyBeforeACount},
    {"how long, with for", passes::howLongWithFor},
    {"mark l before a flagged word", passes::markLBeforeFlaggedWord},
    {"mark l with the words before", passes::markLWithWordsBefore},
    {"particle after 070", passes::particleAfter070},
    {"time qualifiers", passes::timeQualifiers},
    {"times said in the plural as habits", passes::habitualTimes},
    {"a part of the day first", passes::dayPartFirst},
    {"ages", passes::ages},
    {"named after", passes::namedAfter},
    {"locative pronoun", passes::locativePronoun},
    {"code 002054", passes::noun054AsAttribute},
    {"mark 1", passes::markOneOnSuffixedWord},
    {"mark h before classes", passes::markHBeforeClasses},
    {"mark a", passes::markA},
    {"mark b", passes::markB},
    {"mark c", passes::markC},
    {"comitative noun before a verb", passes::comitativeNounBeforeVerb},
    {"the present of a shorter verb after its subject", passes::presentOfAShorterVerb},
    {"mark comma", passes::markComma},
    {"mark h on the last word", passes::markHOnLastWord},
    {"mark h on the other words", passes::markHOnOtherWords},
    {"mark f", passes::markF},
    {"mark d", passes::markDBeforeVerb},
    {"superlative over all", passes::superlativeOverAll},
    {"the degree of a difference", passes::degreeOfDifference},
    {"comparative and superlative", passes::comparativeAndSuperlative},
    {"compared predicates coordinated", passes::comparedPredicates},
    {"attribute before a pronoun", passes::attributeBeforePronoun},
    {"closing lexical rewrites", passes::closingLexicalRewrites},
    {"then opening a clause", passes::thenOpeningAClause},
};

// The clause patterns, merges, code rewrites, dates and times, and the assembly of
// noun phrases and verbs, named in their order.
constexpr Step kLaterPhases[] = {
    {"alternatives without a verb", passes::alternativesWithoutVerb},
    // Before the relative clauses read the participle.
    {"clauses of time", passes::clausesOfTime},
    {"participle clauses with a person", passes::personalParticipleClauses},
    // Before the patterns read the participle as a verb of the clause.
    // Before the relative clauses take the participle's English.
    {"verb senses by their neighbours", passes::verbSenses},
    {"relative clauses", passes::participleRelativeClauses},
    // Before the number passes take the number away from the measure noun.
    {"orders and measure phrases", passes::ordersAndMeasures},
    {"possessive-determiner pattern", passes::possessiveDeterminers},
    {"suffix-code patterns", passes::suffixCodePatterns},
    // A kinship compound is one noun before its possessive finds its owner.
    {"kinship compounds", passes::kinshipCompounds},
    // A compound is one noun before the have-constructions and the owners read it.
    {"noun compounds", passes::nounCompounds},
    // The possessed noun before "var"/"yox" and its genitive pronoun read for the
    // have-construction; its English finished after it.
    // Before the have-constructions read the possessed noun before "var"/"yox".
    {"infinitives for a noun", passes::infinitivesForANoun},
    {"owners in the locative", passes::locativeOwners},
    {"coordinated things had", passes::coordinatedHaves},
    {"possession before have-constructions", passes::possessionBeforeHave},
    {"additive particle and have-constructions", passes::additiveParticleAndHave},
    {"possession after have-constructions", passes::possessionAfterHave},
    // After the have-constructions, which take the -(s)ı before "var" with its genitive.
    {"possessed subjects", passes::possessedSubjects},
    {"third-person possessors", passes::thirdPersonPossessors},
    {"multi-word numbers and frequencies", passes::numbersAndFrequencies},
    {"comparison, superlative and modal merges", passes::comparisonAndModals},
    {"closing code rewrites", passes::closingCodeRewrites},
    // After the despite rule, which gives "gəlsə də" the verbal noun of the concession.
    {"concessive clauses", passes::concessiveClauses},
    {"dates", passes::dates},
    {"times of day", passes::timesOfDay},
    {"possessor pattern", passes::possessorPattern},
    {"rewrites after the possessor pattern", passes::rewritesAfterPossessorPattern},
    {"predicate readings", passes::predicateReadings},
    {"code clean-up and context homonyms", passes::codeCleanupAndContextHomonyms},
    {"verbs of saying to a hearer", passes::tellingAHearer},
    // After the context homonyms, which read a verb's suffixes again.
    {"the aorist of the speaker and the hearer", passes::aoristOfSpeakerAndHearer},
    {"would have after a past condition", passes::wouldHaveAfterPastCondition},
    {"number plurals and the ability verb", passes::numberPluralsAndAbilityVerb},
    {"verb-form kinds", passes::verbFormKinds},
    {"polysemy and translation choice", passes::polysemyAndTranslationChoice},
    {"staying late is being late", passes::stayingLateIsBeingLate},
    // After "gec qal" is one verb, so "Niyə gec qaldın?" asks why, not where.
    {"where one was", passes::whereOneWas},
    // After the verb phrases are joined, so the adjective stands before the whole verb.
    {"an adjective before a verb phrase", passes::adjectiveBeforeVerbPhrase},
    // After the verb phrases are joined, so the verb gives its own case English
    // ("istifadə et", "görüş").
    {"postposition phrases", passes::postpositionPhrases},
    // After the verb phrases, whose verb may be "ol" with its own English, and the
    // postposition phrases, whose nouns are no subjects.
    {"events and existence with be", passes::eventsWithBe},
    {"windy weather", passes::windyWeather},
    {"nothing before a converb of without", passes::nothingBeforeWithout},
    {"pronouns in the ablative", passes::ablativePronouns},
    {"adverbs compared with a pronoun", passes::comparedAdverbs},
    {"so before an adjective predicate", passes::soBeforeAdjectivePredicate},
    {"degree before a verb", passes::degreeBeforeVerb},
    {"adverb between a point in time and its verb", passes::adverbBetweenTimeAndVerb},
    {"how many and what time", passes::countedQuestionWords},
    // After the verb phrases are joined, so "qərar ver" is one head verb.
    {"infinitive complements", passes::infinitiveComplements},
    // After the verb phrases are joined, so the pronoun follows the whole verb.
    {"objects of an order", passes::orderObjects},
    // After the verb phrases are joined, so the phrase's verb says whether it takes an
    // object.
    {"implied subject before a bare object", passes::impliedSubjectBeforeObject},
    {"demonstrative before the predicate", passes::demonstrativeSubjectComma},
    {"noun-phrase assembly", passes::nounPhraseAssembly},
    {"an optative after it may be that", passes::mayBeThatOptative},
    {"orders with let", passes::letOrders},
    {"a debt owed", passes::oweADebt},
    {"demonstrative subjects", passes::demonstrativeSubjects},
    {"coordinated verbs and the verb-form pass", passes::coordinatedVerbsAndVerbFormPass},
    // After the verb-form pass, which gives the verb its slot for the subject.
    {"the subject a concession shares", passes::sharedSubjectOfConcession},
    // After the verb-form pass, which gives the verb its pronoun.
    {"only before a subject pronoun", passes::onlyBeforeSubjectPronoun},
    {"case slots, adverbs and closing fix-ups", passes::caseSlotsAdverbsAndClosing},
    // After the verb phrases are joined, so the phrase's English takes "-ing".
    {"the present of an action going on", passes::ongoingPresent},
    {"the perfect of getting into a state", passes::stateReachedIsTheState},
    {"a limit that is a deadline", passes::deadlineLimits},
    // After the adverb slots are filled, so the adverb goes after "be".
    {"be as a rule and becoming", passes::beAsARuleAndBecoming},
    // After the adverbs went into the verb's English.
    {"frequency last in an order", passes::frequencyLastInAnOrder},
    {"whose questions", passes::whoseQuestion},
    {"the time it takes", passes::timeItTakes},
    {"turning an age", passes::turningAnAge},
    {"meals had and places left", passes::mealsAndLeaving},
    {"a day's adjective and whole spans", passes::daysAndSpans},
};

// Slots a pass cleared without compacting leave with the analysis, never reach the
// later stages as empty words.
void compactClearedSlots(ClauseView& c) { c.compact(); }
constexpr Step kClosing[] = {{"cleared slots removed", compactClearedSlots},
                              {"the user's marks back on their words", passes::edgeMarksBack}};

void runSteps(ClauseView& c, std::span<const Step> steps) {
  for (const Step& step : steps)
    if (step.run != nullptr && c.n() > 0) step.run(c);
}

// The arrays a clause starts from: every word array with its empty slots (the
// positions and dictionary sets keep theirs), no unknown words.
void resetClauseSlots(const ClauseArrayRefs& a) {
  for (mywidearray* w : {&a.words, &a.stems, &a.en}) w->reset(kClauseSlots);
  for (myarray* s : {&a.codes, &a.suffixCodes, &a.marks, &a.stemCodes, &a.punct, &a.flags,
                     &a.flags2, &a.presForms, &a.pastForms, &a.partForms, &a.ingForms,
                     &a.field11, &ClauseRoles})
    s->reset(kClauseSlots);
  if (a.dictIndex.size() < kDictIndexSlots) a.dictIndex.resize(kDictIndexSlots);
  // The positions keep their values too, but need their slots before a pass compacts:
  // the first clause of the process would otherwise end its analysis there.
  if (a.positions.size() < kClauseSlots) a.positions.reset(kClauseSlots);
  UnknownWords.clear();
  passes::clearCoordinationMarks();
}

}  // namespace

// The frame. An error inside a pass (a write past the arrays) leaves the routine;
// the stage wrapper drops it, the arrays keep what the passes wrote and the later
// stages still run on them.
void azen::AnalyseAzClause(const std::u16string& clause, mywidearray& Words, mywidearray& Stems,
                     mywidearray& En, myarray& Codes, myarray& SuffixCodes, myarray& Marks,
                     myarray& StemCodes, myarray& Punct, myarray& Flags, myarray& PresForms,
                     myarray& PastForms, myarray& PartForms, myarray& IngForms,
                     myarray& Field11, myarray& Positions, DictIndexArray& DictIndex,
                     int& WordCount) {
  const ClauseArrayRefs a{Words,     Stems,     En,       Codes,     SuffixCodes,
                          Marks,     StemCodes, Punct,    Flags,     ClauseFlags2,
                          PresForms, PastForms, PartForms, IngForms, Field11,
                          Positions, DictIndex, WordCount};
  ClauseView c(a);
  State.CombOnceFlag = false;
  passes::setClauseAsWritten(NarrowView(clause));
  const std::string text = passes::rewriteClauseText(NarrowView(clause));
  const int words = passes::countClauseWords(text);
  resetClauseSlots(a);
  WordCount = words;
  passes::analyseClauseWords(c, text);
  WordCount = std::min(words, passes::kMaxClauseWords);
  runSteps(c, kWordAnalysisClose);
  NumberClausePositions(a);
  runSteps(c, kLexicalPasses);
  runSteps(c, kLaterPhases);
  runSteps(c, kClosing);
}

