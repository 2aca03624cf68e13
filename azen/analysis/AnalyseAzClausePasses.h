// The passes of the clause analysis, one function each, in the order the frame runs
// them (AnalyseAzClause.cpp). Declared here so that a test can run one pass on a
// clause it built.
#pragma once

#include "azen/analysis/AzClauseKit.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace azen::lists {
struct WordList;
}

namespace azen::passes {

using kit::ClauseView;

// What a negated order's English starts with ("getmə" do not go), written by the order
// pass and kept by the passes that give the verb other English.
inline constexpr std::u16string_view kDoNotOrder = u"do not ";

// Most words a clause holds (slots 1..199). Words beyond it stay in the last slot.
inline constexpr int kMaxClauseWords = kClauseSlots - 1;

// ---- the clause text, before it is split ----
// Enclitic particles dropped, paired conjunctions normalised; the text comes back
// trimmed with one blank at its end. 8-bit text in and out.
std::string rewriteClauseText(std::string text);
// The number of words of the rewritten text (its blanks; 0 for an empty text).
int countClauseWords(std::string_view text);
// The clause text as written, before the rewrites dropped its particles (8-bit): set
// by the frame for each clause, read by the rules whose words the rewrites drop.
void setClauseAsWritten(std::string text);
// Whether `word` (its last word when it holds several) was followed by a word of
// `particles` in the clause as written, directly or with a comma after the particle.
bool particleFollowedAsWritten(std::string_view word, const lists::WordList& particles);

// ---- word analysis ----
// Cuts the words off `text` into slots 1..n of the clause and analyses each.
void analyseClauseWords(ClauseView& c, std::string text);
// The user's marks the word loop read each word without go back on the English of the
// slot that holds the word when the analysis ends; a word no slot holds any more
// leaves its marks to the driver, which keeps every carried run.
void edgeMarksBack(ClauseView& c);

// ---- numbers, dates and clock times ----
// A number spelled in several words joined into the slot of its last word.
void spelledNumbers(ClauseView& c);
void decimalPoints(ClauseView& c);
void numberRanges(ClauseView& c);
void datesAndClockTimes(ClauseView& c);
// An hour with the user's English "p.m." or "a.m." after it is one time phrase: "at 7
// p.m." (the locative or no case), "after 7 p.m." ("-dən sonra"), the hour word before
// it going; a clock time keeps its own phrase and takes the abbreviation.
void englishDayPartAfterHour(ClauseView& c);
bool IsDateText(std::string_view text);
bool IsClockTime(std::string_view text);

// ---- nominal predicates (the copula) ----
// The copula written apart joins its word, bare clause-final adjectives and question
// words become predicates, a -dır word before a verb is none, coordinated predicates
// share one slot, the locative of "ev" is "at home"; in this order.
void copulaWords(ClauseView& c);
// "Biz acıq." We are hungry: an adjective with the copula of "we" read as a noun.
void wePredicateReadAsNoun(ClauseView& c);
void copulaWordsApart(ClauseView& c);
void bareFinalPredicate(ClauseView& c);
void copulaBeforeVerb(ClauseView& c);
void coordinatedPredicates(ClauseView& c);
void homeAsPredicate(ClauseView& c);
// After the degree words: the predicates they compared, coordinated.
void comparedPredicates(ClauseView& c);
// Before the homonyms by context: the clause-final predicate keeps its nominal reading.
void predicateReadings(ClauseView& c);
// Around the noun-phrase assembly: a demonstrative before the predicate is its subject
// (a comma before, its pronoun English after).
void demonstrativeSubjectComma(ClauseView& c);
void demonstrativeSubjects(ClauseView& c);
// After the articles, before the verb forms: the orders of the first and third person
// with "let" ("Gəlin gedək." Let's go., "Qoy uşaqlar oynasınlar." Let the children
// play.).
void mayBeThatOptative(ClauseView& c);
void eventsWithBe(ClauseView& c);
void infinitivesForANoun(ClauseView& c);
void mostOf(ClauseView& c);
// "qatara çatım" (that I catch the train): a noun with "my" closing a clause after a
// word in a case, with no verb, whose stem is a verb too, is that verb's order of "I".
void firstPersonOrderOfANounHomonym(ClauseView& c);
// "Almaq istədiyin kitab" (the book which you wanted to buy): an infinitive right before
// the -dığı participle of "istə" goes into its English, one slot.
void infinitiveOfAWantedRelative(ClauseView& c);
void letOrders(ClauseView& c);

// ---- lexical passes ----
void possessorCodes(ClauseView& c);
void obligationConstruction(ClauseView& c);
void segmentPlaceholders(ClauseView& c);
void backslashNames(ClauseView& c);
void homonymousNumbers(ClauseView& c);
void titlesBeforeNames(ClauseView& c);
void quotedNamesAsWritten(ClauseView& c);
void quotationParticle(ClauseView& c);  // "deyə soruşdu" asked  // the "Xalq" newspaper
void titlesAfterNames(ClauseView& c);  // "Kamran müəllim" Mr Kamran
void multiWordEntries(ClauseView& c);
// "o biri" (written "digər" by then) or "digəri" before no noun is "the other one".
void theOtherOne(ClauseView& c);
// "külək var" (and "duman") is the weather: "it is windy", "çox" "very".
void windyWeather(ClauseView& c);
// A noun the dictionary lists whole that ends the clause as a finite verb form after
// its subject or adverbial is the verb ("O sabah gələcək.", "Çay axır.").
void clauseFinalVerbForm(ClauseView& c);
void pastOfAShorterVerbAfterAnObject(ClauseView& c);
// "qalan" (qala+n your fort, and qal+an the one that stays) right before a noun is the
// participle: "Masada qalan sənədləri ver." Give the documents left on the table.
void participleLikeAnOwnedNoun(ClauseView& c);
// A count of time before "çək" with no subject of its own is what "it takes": "Bakıdan
// Şəkiyə beş saat çəkir." It takes five hours from Baku to Sheki.
void timeItTakes(ClauseView& c);
// "N yaşına gir" (to enter one's N-th year) is to turn N: "Qızım gələn ay yeddi yaşına
// girəcək." My daughter will turn seven next month.
void turningAnAge(ClauseView& c);
// A meal with "et" is had ("Gəlin naharı birlikdə edək." Let's have lunch together);
// "işdən" with "çıx" is leaving work ("İşdən tez çıxa bilmərəm." I cannot leave work
// early); a vehicle that has stopped is parked.
void mealsAndLeaving(ClauseView& c);
// A day's adjective in -ki before a verb phrase that took its noun goes into the
// phrase ("dünənki imtahandan keçdi" passed yesterday's exam); "bütün günü", "bütün
// gecəni" are spans of time, not owned ("Bütün günü yağış yağırdı." It was raining all day).
void daysAndSpans(ClauseView& c);
void aLotOfTimeTaken(ClauseView& c);
// A verb of saying with a hearer in the dative is "tell".
void tellingAHearer(ClauseView& c);
// "ol" in the present is "be" as a rule, in the past after a noun or adjective "became".
void beAsARuleAndBecoming(ClauseView& c);
// "Harada qaldın?" where were you: staying asked with "where" alone is being there.
void whereOneWas(ClauseView& c);
// "gec qal" is "be late" ("Niyə gec qaldın?" Why were you late?).
void stayingLateIsBeingLate(ClauseView& c);
void ongoingPresent(ClauseView& c);
// The perfect of getting into a state is the state ("Mən yorulmuşam." I am tired; "O,
// yorulmuşdu." He was tired).
void stateReachedIsTheState(ClauseView& c);
// "-a qədər" before a verb of a finished deed is a deadline: "by", not "until".
void deadlineLimits(ClauseView& c);
// A woman's surname in -ova or -eva after her first name is the name, not a man's
// surname in -ov with the dative ("Leyla Həsənova").
void femaleSurnames(ClauseView& c);
// A name in -a or -ə that opens its clause before a verb of the third person is the
// subject, not a shorter name with the dative ("Musa gəldi." Musa came).
void namesInAVowel(ClauseView& c);
// A first name that is also a common word ("Lalə", "Gül", "Ulduz") is the name inside a
// sentence, and opening it where a person's deed, case or title says so ("Lalə mənə
// hədiyyə verdi." Lalə gave me a present; "Gül çox gözəldir." stays the flower).
void namesThatAreWords(ClauseView& c);
// A verb stem with a homonym opening a clause with no verb and a nominal predicate is
// the noun ("Yaz çox gözəldir." Summer is very beautiful).
void bareVerbOpeningANominalClause(ClauseView& c);
void bareVerbBeforeAVerbOrExistence(ClauseView& c);
// An adjective that governs a case takes its preposition ("ona qəzəbli" angry with him,
// "səndən razı" pleased with you).
void governedCases(ClauseView& c);
// "yolda" of a deed is on the way ("Yolda dostumu gördüm." I saw my friend on the way).
void onTheWay(ClauseView& c);
// A capitalised word in -lı after a first name is the surname, not a noun with the
// attribute suffix ("Ramin Səfərli" is no "Ramin with a trip").
void surnamesInLi(ClauseView& c);

// ---- homonym readings chosen by marks ----
void markLBeforeFlaggedWord(ClauseView& c);
void markLWithWordsBefore(ClauseView& c);
void noun054AsAttribute(ClauseView& c);
void markOneOnSuffixedWord(ClauseView& c);
void markHBeforeClasses(ClauseView& c);
void markA(ClauseView& c);
void markB(ClauseView& c);
void markC(ClauseView& c);
void comitativeNounBeforeVerb(ClauseView& c);
void presentOfAShorterVerb(ClauseView& c);
void reflexiveGenitiveAsOwn(ClauseView& c);
void reflexiveOfTheThirdPerson(ClauseView& c);
void markComma(ClauseView& c);
void markHOnLastWord(ClauseView& c);
void markHOnOtherWords(ClauseView& c);
void markF(ClauseView& c);
void markDBeforeVerb(ClauseView& c);

// ---- lexical rules ----
void particleAfter070(ClauseView& c);
void timeQualifiers(ClauseView& c);
void ages(ClauseView& c);
void namedAfter(ClauseView& c);
void locativePronoun(ClauseView& c);
void superlativeOverAll(ClauseView& c);
void comparativeAndSuperlative(ClauseView& c);
void degreeOfDifference(ClauseView& c);
void attributeBeforePronoun(ClauseView& c);
void closingLexicalRewrites(ClauseView& c);
void stillOrYet(ClauseView& c);
void oweADebt(ClauseView& c);
void beforeSaidAlone(ClauseView& c);
void onlyBeforeACount(ClauseView& c);
void howLongWithFor(ClauseView& c);

// The verb-form table's kind of a plural noun's row, and the mark in a noun's English
// of the place where the translation choice puts the plural ("child{s} who ...").
inline constexpr std::string_view kPluralRowKind = "s";
inline constexpr std::u16string_view kPluralPlace = u"{s}";

// ---- relative clauses ----
// A participle before a noun, with the words it governs, into that noun's slot as an
// English relative clause ("the book which you gave me").
void participleRelativeClauses(ClauseView& c);
void sentenceFinalPerfect(ClauseView& c);    // -(y)ıb closing the sentence: the perfect
void nothingBeforeWithout(ClauseView& c);    // "heç nə yemədən" without eating anything
void infinitiveComplements(ClauseView& c);   // "to"/-ing on the infinitive a verb governs
// A pronoun's English (its subject form: "I", "he") as the object of a verb ("me", "him").
std::u16string objectPronoun(const std::u16string& subject);
// The English noun with "a" or "an" before it, by its first letter.
std::u16string indefinite(const std::u16string& noun);
// The plural of the noun at i: the dictionary's where it lists one ("children"), else
// the English rule's.
std::u16string nounPlural(const ClauseView& c, int i);
// "qız" owned is "daughter", not "girl" (the thing had: "Onun qızı var." He has a
// daughter); the noun's article and plural stay.
void daughterWhenOwned(ClauseView& c, int i);
// Measure phrases into one noun ("a glass of water"); the order at the end of a
// clause read as the verb, with its negation; pronouns in the dative and the
// accusative in their object form ("him").
void ordersAndMeasures(ClauseView& c);
// The English before a dative the verb at v governs: "at" after the verbs of looking,
// none after a verb that takes an object ("give me"), "to" after the others.
std::u16string_view dativeEnglishLink(const ClauseView& c, int v);
// The order's pronoun objects after it, "please" before it without its comma.
void orderObjects(ClauseView& c);
// An order says "often" or "sometimes" last ("Come to us often").
void frequencyLastInAnOrder(ClauseView& c);
// A demonstrative, "kimin" and an owned noun predicate ask whose ("Whose keys are these?").
void whoseQuestion(ClauseView& c);
// "X, yoxsa Y?" with no verb joins X and Y as "və ya" ("You or he?").
void alternativesWithoutVerb(ClauseView& c);
// "Kitab aldı.": a bare noun right before a verb of the third person singular that
// takes an object, with only adverbs before them, is the verb's object; the subject is
// the pronoun the verb's ending names, put before them ("He bought a book.").
void impliedSubjectBeforeObject(ClauseView& c);
// A noun (or a pronoun in the genitive) before a postposition that has no genitive of
// its own: one adverbial slot with the English preposition before it ("kitab haqqında"
// about the book, "onun üçün" for him).
void postpositionPhrases(ClauseView& c);
// A pronoun in the ablative or with -la in its object form after the English its verb
// gives the case ("ondan qorxur" is afraid of him, "məndən soruşdu" asked me,
// "onunla görüşdüm" met him), "from" and "with" by default.
void ablativePronouns(ClauseView& c);
// An adverb after a pronoun's ablative compares without a comparison word: "better than me".
void comparedAdverbs(ClauseView& c);
// A converb said twice with its hyphen ("gülə-gülə") is the -ing of manner: laughing.
void reduplicatedConverbs(ClauseView& c);
void mannerConverbs(ClauseView& c);
// "elə" right before an adjective predicate is its degree "so": "Hava elə soyuq idi ki,
// evdə qaldıq." The weather was so cold that we stayed at home.
void soBeforeAdjectivePredicate(ClauseView& c);
// The verb of a "neither ... nor" pair the normalising replacements marked is negated.
void neitherNorVerb(ClauseView& c);
// The negated verb after a "nə X, nə də Y" pair of subjects is said without its negation.
void affirmedVerb(ClauseView& c);
// "X da, Y da" joined as "X və Y" before a negation: "neither X nor Y" of the things
// there are none of and of the subjects (whose verb loses its negation), "X or Y" of
// the objects of a negated verb.
void particlePairBeforeNegation(ClauseView& c);
// "Mənim iki qardaşım və bir bacım var": possessed nouns of one owner joined by "və"
// before "var" are one thing had ("two brothers and a sister"), in the slot of the
// last, for the have-construction.
void coordinatedHaves(ClauseView& c);
// "çox" right before a verb is "a lot" ("çox işləyir" works a lot), "very much" after a
// verb of liking; "azca", "bir az" "a little".
void degreeBeforeVerb(ClauseView& c);
// An adverb between a point in time and its verb goes with the verb, before the point
// in time English says last ("dünən gec yatdım" slept late yesterday, "dünən bütün gün
// qar yağdı" it snowed all day yesterday).
void adverbBetweenTimeAndVerb(ClauseView& c);
// "sonra" as a clause's first word is "then", the clause's opening word.
void thenOpeningAClause(ClauseView& c);
// "təkcə"/"yalnız" before a personal pronoun subject: "only I", "only he".
void onlyBeforeSubjectPronoun(ClauseView& c);
// "neçə il" how many years (the counted noun an object in the plural), "saat neçədə"
// what time: the question words of their clause.
void countedQuestionWords(ClauseView& c);

// ==== Clause patterns, phase-E merges and rewrites, dates and times of day ====

// ---- clause patterns ----
// Possessive determiners from the clause pattern; the particle that patterns skip
// dropped.
void possessiveDeterminers(ClauseView& c);
// Possessed codes read as object codes, genitives after the anchor word as possessed,
// a clause-final attribute as a noun.
void suffixCodePatterns(ClauseView& c);

// ---- coordination marks, the additive particle and have-constructions ----
// Marks of coordinated words, by slot (0..200): words with a comma or an inserted
// "and" between them, or a bridge word ("004", "006", "001061", "001022") before the
// second.
using CoordinationMarks = std::vector<bool>;
enum class Coordinated {
  SamePossessedCodes,  // equal code strings that hold "053"
  SameClass,           // equal code strings or the same class
};
CoordinationMarks coordinationMarks(const ClauseView& c, Coordinated alikeBy);
void additiveParticle(ClauseView& c);
void haveConstructions(ClauseView& c, const CoordinationMarks& marks);
void additiveParticleAndHave(ClauseView& c);

// ---- possession ----
void kinshipCompounds(ClauseView& c);  // "əmi oğlu", "xala qızım": "cousin"
void nounCompounds(ClauseView& c);     // "maşın qapısı", "kitab mağazasına": one noun
void possessionBeforeHave(ClauseView& c);
void possessionAfterHave(ClauseView& c);
void possessedSubjects(ClauseView& c);  // "Evi böyükdür.": -ı as the possessed subject
void thirdPersonPossessors(ClauseView& c);

// ---- numbers in words and frequencies ----
void numbersInWords(ClauseView& c);
void frequencies(ClauseView& c);
void numbersAndFrequencies(ClauseView& c);  // the two above, in this order

// ---- comparison, superlative and modal merges ----
void comparisonAndModals(ClauseView& c);

// ---- closing code rewrites ----
void closingCodeRewrites(ClauseView& c);
// The -anda verb of a "when" clause takes the past when the sentence goes on in the past,
// the past continuous for a deed that takes a while and for the -arkən converb.
void whenClauseTense(ClauseView& c);
// The -(y)ıb converb takes the form of the predicate the sentence gave it.
void converbTakesPredicateForm(ClauseView& c);
// -madan and -dıqdan before "əvvəl"/"sonra" are the -ing form after "before"/"after".
void converbsBeforeTimeWords(ClauseView& c);
// A verbal noun before "baxmayaraq" is the finite verb of a concessive clause that opens
// with "although" (the sentence goes on in the past) or "even if".
void concessiveClauses(ClauseView& c);
void sharedSubjectOfConcession(ClauseView& c);
// A clause of time of its own ("O getdikdən sonra", "Sən gələndən sonra", "O gəlmədən
// əvvəl", "Mən gəldiyimdə"): its verb the finite verb of its subject in the tense of
// the sentence, its relation word the conjunction that opens it ("after", "before");
// -dıqda is the -anda form of a "when" clause.
void clausesOfTime(ClauseView& c);
// A participle with its person before "kimi", or in the ablative before "sonra",
// "əvvəl": a clause of its own at the start ("Bildiyiniz kimi" as you know, "Sən
// getdiyindən sonra" after you went), its tense the sentence's last verb's.
void personalParticipleClauses(ClauseView& c);

// ---- dates ----
// Folds every date around a month word into one slot; returns the cycles it made
// (bounded by the number of words plus one).
int foldDates(ClauseView& c);
void dates(ClauseView& c);

// ---- times of day ----
void timesOfDay(ClauseView& c);

// ---- everyday hours, weekdays and years (run by the date and time passes) ----
// The English words of the hours of the clock face, one to twelve.
inline constexpr std::u16string_view kEnglishClockHours[] = {u"one",   u"two",   u"three", u"four",
                                                             u"five",  u"six",   u"seven", u"eight",
                                                             u"nine",  u"ten",   u"eleven", u"twelve"};
void tenAfterHourWord(ClauseView& c);
// Right after the hour word and before the half word, an hour in the genitive that the
// look-up read as another word ("üçün" for, "birin", "onun") is the hour: "saat üçün
// yarısı" half past two.
void hourGenitiveAfterHourWord(ClauseView& c);
void hourAndAHalf(ClauseView& c);
void weekdayAsTime(ClauseView& c);
// A part of the day opening a clause that has a doer of its own is its time ("Axşam
// külək əsə bilər." The wind may blow in the evening; "Səhər tez dur." Get up early in
// the morning), not its subject.
void dayPartFirst(ClauseView& c);
void habitualTimes(ClauseView& c);
void weekdayDayWordInCase(ClauseView& c);
void bareHourInTheLocative(ClauseView& c);
void yearInDigits(ClauseView& c);
void tenthOfAMonth(ClauseView& c);
void dayNumberAfterMonth(ClauseView& c);

// ==== possessor pattern and the passes after it, up to the verb forms ====
// Each frame step runs the passes of its topic in order; the single passes are
// declared for the tests.

// The coordination marks of the clause (slots 0..kClauseSlots-1), set by the
// coordination pass and read by the pattern and noun-phrase passes. Reads outside
// the slots give false.
bool coordinationMark(int slot);
void setCoordinationMark(int slot, bool on);
void clearCoordinationMarks();

// ---- possessor pattern ----
void possessorPattern(ClauseView& c);

// ---- rewrites after the possessor pattern ----
// Slots a and b exchange word, stem, codes, English, forms, flags and suffix codes;
// marks, punctuation, flags2, positions and dictionary sets stay in place.
void exchangeSlots(ClauseView& c, int a, int b);
void rewritesAfterPossessorPattern(ClauseView& c);
void howManyQuestions(ClauseView& c);
void bracketFragmentJoin(ClauseView& c);
void droppedWordsBeforeVerb009(ClauseView& c);
void ingEnglishRewrites(ClauseView& c);
void someoneConstruction(ClauseView& c);

// ---- code clean-up and context homonyms ----
void codeCleanupAndContextHomonyms(ClauseView& c);
void adjectiveBeforeVerbPhrase(ClauseView& c);
void codeCleanup(ClauseView& c);
void lone087(ClauseView& c);
void attributeHomonymsBeforeBe(ClauseView& c);
void attributeHomonymsBeforeVerb(ClauseView& c);
// Returns the number of sweeps made (bounded by the clause length).
int homonymsByPrecedingWord(ClauseView& c);
// The homonym key by the word before slot i: that word's code string and the stem
// ("002 bağlı"; the class and last code with its punctuation for a longer string),
// else any code string with the same last code ("***005 başqa").
std::string precedingWordKey(const ClauseView& c, int i);
// The word before slot i chooses a reading of it: the key above has a record.
bool readingByPrecedingWord(const ClauseView& c, int i);
void contextMarkB(ClauseView& c);

// ---- number plurals, the ability verb, suffix clean-up ----
// Flag digit `digit` (1-based) of slot i set; a shorter flag string is filled with "0".
void setFlagDigit(ClauseView& c, int i, int digit, char value);
void numberPluralsAndAbilityVerb(ClauseView& c);
void numberPlurals(ClauseView& c);
// A counted sum of money in the dative: the price ("for 50 thousand manats").
void sumsInTwoUnits(ClauseView& c);
void priceDatives(ClauseView& c);
void abilityVerb(ClauseView& c);
// The converb in -(y)a before "bil", read as a verb (AnalyseAzClause_Verbs.cpp).
void abilityConverbs(ClauseView& c);
// "heç vaxt", "heç kim", "heç nə" with a negated verb: one negation in English.
void negativeWordsWithNegatedVerb(ClauseView& c);
void negativeWordsIntoVerbGroups(ClauseView& c);
void farDemonstrativeBeforeVerb(ClauseView& c);
// Verb phrases of two words made one verb (AnalyseAzClause_Verbs.cpp).
void verbPhrases(ClauseView& c);
// Whether the verb at i before the aorist "bilər" at i + 1 says a guess ("may"): "ol" and
// the verbs of what happens by itself ("yağ", "gecik").
bool mayGuess(const ClauseView& c, int i);
// The sense of "dur", "get", "at", "kəsil", "oxu" and "çalış" chosen by the words
// around the verb (getting up, leaving, throwing away, failing, studying, working).
void verbSenses(ClauseView& c);
void freshOrNew(ClauseView& c);
void placesByTheirNames(ClauseView& c);
void measuresOfAThing(ClauseView& c);
void sensesOfAbilityConverbs(ClauseView& c);
// The clause's closing verb agrees with a plural subject (AnalyseAzClause_Verbs.cpp).
void pluralSubjectAgreement(ClauseView& c);
void code053087Cleanup(ClauseView& c);

// ---- verb-form kinds ----
// Applies the current record of the verb-form table to word w.
void ApplyVerbFormKind(ClauseView& c, int w);
void verbFormKinds(ClauseView& c);
void verbPairs(ClauseView& c);
void whatBeforeVerb(ClauseView& c);
// Run right after the word analysis: a question's last verb or predicate loses the
// particle joined to it.
void questionParticle(ClauseView& c);
// The aorist of "I", "you" and "we" is the future ("edərəm" I will do).
// The owner in the locative before "var"/"yox" ("Sizdə otaq var?") or as the predicate
// ("Kitab məndədir.") read as the genitive owner of a have-construction.
void locativeOwners(ClauseView& c);
// "hamımız"/"hamınız" as the subject: the pronoun and "all" in the verb's adverb slot.
void allOfUs(ClauseView& c);
void aoristOfSpeakerAndHearer(ClauseView& c);
// After a condition that did not come true ("Sən gəlsəydin, ..."), the past of the
// aorist says what would have happened ("sevinərdi" would have been glad).
void wouldHaveAfterPastCondition(ClauseView& c);
void exclamationImperative(ClauseView& c);

// ---- polysemy and translation choice ----
// The English, flags and forms of the polysemy record just located, into slot i.
void putPolysemyEnglish(ClauseView& c, int i, const vrn::TCommonTable& t);
// Whether word i's case fits the phrase written `written` (the polysemy record's field 1).
bool caseFitsPhrase(const ClauseView& c, int i, std::string_view written);
// "qonaq gəl" at slot i is visiting only with its host in the dative before it;
// true for every other phrase. The host of a visit is the verb's object.
bool guestVisits(ClauseView& c, int i);
void hostIsVisited(ClauseView& c, int i);
void polysemyAndTranslationChoice(ClauseView& c);
void polysemy(ClauseView& c);
void modal101(ClauseView& c);
void translationChoice(ClauseView& c);
void forwardJoin(ClauseView& c);

// ---- noun-phrase assembly ----
// Does the English of slot i hold `part`?
inline bool enHolds(const ClauseView& c, int i, std::u16string_view part) {
  return c.en(i).find(part) != std::u16string::npos;
}
// The last code of a code string; empty for one shorter than a code.
inline std::string lastCodeOrEmpty(std::string_view codes) {
  return codes.size() >= 3 ? std::string(codes.substr(codes.size() - 3)) : std::string();
}

// Loop forms of the block. `last` is an offset from the count when the walk starts
// (0: the last word, -1: the word before it). A sweep compacts after itself when its
// body emptied a slot (the body returns true); a repeated sweep runs while a sweep
// changed something; a first-hit walk acts at the first slot that meets `test`,
// compacts (unless told not to) and starts again, until a walk finds nothing.
bool sweep(ClauseView& c, int from, int last, const std::function<bool(int)>& body);
void repeatedSweep(ClauseView& c, int from, int last, const std::function<bool(int)>& body);
void firstHit(ClauseView& c, int from, int last, const std::function<bool(int)>& test,
              const std::function<void(int)>& act, bool compactAfter = true);

// A comma after slot i, in its punctuation or, for a number, kept at the end of its
// word: a number is never joined across it.
bool commaEnds(const ClauseView& c, int i);

// A number before a slot that it must not make plural: another number ("62 4"), the
// digit 1 ("1 kitab", "1 böyük") or a slot whose noun a number counts already ("4
// uşaq"). The number joins it in front of its English, as written, and the noun stays
// as it is ("1 book", "62 4 children"); true when it did (slot i is then cleared).
bool numberBeforeCountedSlot(ClauseView& c, int i);

void nounPhraseAssembly(ClauseView& c);
void nounPhraseNumbers(ClauseView& c);        // the number passes
void nounPhraseAttributes(ClauseView& c);     // attributes, demonstratives, verb joins
void nounPhraseGenitives(ClauseView& c);      // genitive chains and heads
void nounPhrasePlurals(ClauseView& c);        // number plurals, infinitives, participles
void nounPhraseRelatives(ClauseView& c);      // attribute joins and relative clauses
// Articles: "bir" marks the noun it stands before (run before the numbers drop it);
// after the phrases are assembled a bare noun takes "the" as the subject and "a"/"an"
// as the object right before its verb (nothing when plural or a mass noun).
void indefiniteOneMarks(ClauseView& c);
void nounPhraseArticles(ClauseView& c);
// "a" or "an" by the sound the English phrase begins with.
std::u16string IndefiniteArticle(std::u16string_view english);
// The lists between a genitive and its participle joined into one slot each, within
// slots first..last of the clause.
void GroupCommaLists(ClauseView& c, int first, int last);
// The code string of the first ('f') or last ('l') word of a phrase (8-bit), as the
// engine's edge-word analysis reads it; the record is also left in AzEnEdgeSoz.
std::string edgeWordCodes(const std::string& phrase, char selector);

// ---- coordinated verbs, verb-form pass, case slots and adverbs ----
void coordinatedVerbsAndVerbFormPass(ClauseView& c);
void verbFormPass(ClauseView& c);
void caseSlotsAdverbsAndClosing(ClauseView& c);
void caseSlots(ClauseView& c);
void adverbAttachment(ClauseView& c);

}  // namespace azen::passes
