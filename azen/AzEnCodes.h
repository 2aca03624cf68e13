// The grammatical codes that the code of the Azerbaijani to English engine names
// itself. Every other code comes with the data (dictionary field 3, suffix table
// field 1, the keys of the predicate and verb-form tables).
//
// A code string is a run of three-digit codes written together: the stem class
// first, then one code per suffix in the order of the suffixes ("001011": a verb
// with the present ending). Tests on code strings are plain text tests unless a
// routine says otherwise, so a pattern may straddle two codes.
//
// Add a code here, once, before a pass tests it; passes never spell code literals.
#pragma once

#include <cstddef>
#include <string_view>

namespace azen::codes {

// Stem classes (the first three digits).
inline constexpr std::string_view kVerbClass = "001";
inline constexpr std::string_view kNounClass = "002";         // nouns and unknown words
inline constexpr std::string_view kPronounClass = "003";
inline constexpr std::string_view kAttributeClass = "004";    // determiners, attributes
inline constexpr std::string_view kAdverbClass = "005";
inline constexpr std::string_view kNumberClass = "006";
// Particles and interjections ("uğurlar" good luck): after a verb of giving or wishing,
// its thing.
inline constexpr std::string_view kParticleClass = "009";
inline constexpr std::string_view kFoldedDateOrTime = "105";  // a date or time folded into one word
inline constexpr std::string_view kClass011 = "011";          // the class the clause split tests
inline constexpr std::string_view kInsertedAnd = "013";       // the conjunction the driver inserts

// Suffix codes with a meaning the code relies on.
inline constexpr std::string_view kGenitive = "080";
inline constexpr std::string_view kCase003 = "003";
inline constexpr std::string_view kPlural = "004";            // a "004" in the tail means plural
inline constexpr std::string_view kCase074 = "074";
inline constexpr std::string_view kCase079 = "079";
inline constexpr std::string_view kCase005 = "005";
inline constexpr std::string_view kCase079058 = "079058";   // counts as a noun mark
inline constexpr std::string_view kPresent = "011";
inline constexpr std::string_view kAorist = "019";            // -ar/-ər, and "bilər" of "can"
inline constexpr std::string_view kClauseClosing = "012";     // a verb form that closes a clause
inline constexpr std::string_view kClauseClosingMarked = "912";
inline constexpr std::string_view kConditional = "009";       // -sa: the verb of an "if" clause
// -saydı: the condition that did not come true ("gəlsəydin" if you had come), and the
// -ardı after it, which the engine gives the perfect's code in between ("would have").
inline constexpr std::string_view kPastConditional = "009016";
inline constexpr std::string_view kPastAorist = "019016";
inline constexpr std::string_view kPastAoristOfAPastCondition = "019061016";
inline constexpr std::string_view kWhenForm = "022079";       // -anda: the verb of a "when" clause
inline constexpr std::string_view kVerbWhenForm = "001022079";
inline constexpr std::string_view kVerbPast = "001016";
inline constexpr std::string_view kVerbIngConverb = "001047";       // -araq: "...ing"
inline constexpr std::string_view kVerbWithoutConverb = "001048";   // -madan: "without ...ing"
inline constexpr std::string_view kVerbParticipleAblative = "001070005";  // -dıqdan
inline constexpr std::string_view kVerbAnParticipleAblative = "001022005";  // -(y)andan
// The participle -dıq with its owner's person ("bildiyiniz", "getdiyindən"): the person
// the suffix chains write after it, and the subject pronoun it names.
inline constexpr std::string_view kParticiple070 = "001070";
// `finite` is the person ending of a finite verb of the same subject ("086" -> "041").
struct ParticiplePerson {
  std::string_view code;
  std::u16string_view subject;
  std::string_view finite;
};
inline constexpr ParticiplePerson kParticiplePersons[] = {{"004053", u"they", "004"}, {"086", u"I", "041"},
                                                         {"087", u"you", "042"},     {"044", u"we", "043"},
                                                         {"098", u"you", "045"},     {"053", u"he", ""}};
// Clauses of time: the participles -dıq and -(y)an, whose ablative ("getdikdən",
// "gələndən") heads a clause before "sonra"/"əvvəl", and the locative -dıqda ("when").
inline constexpr std::string_view kParticipleDiq = "070";
inline constexpr std::string_view kParticipleAn = "022";
// A noun owned by "you" ("qalan" your fort), which an -(y)an participle may look like.
inline constexpr std::string_view kNounOfYou = "002087";
inline constexpr std::string_view kWithoutConverb = "048";     // -madan
// An order of "you" or of "you" (plural), negated or not ("gəl", "gəlin", "gəlmə"): its
// code string and the person ending of the "when" clause that shares its doer.
struct OrderPerson {
  std::string_view code;
  std::string_view finite;
};
inline constexpr OrderPerson kOrderPersons[] = {
    {"001", "042"}, {"001008", "045"}, {"001037", "042"}, {"001037008", "045"}};
// The cases of a noun after the subject "o" of a clause of time that make "o" the
// pronoun: the accusative, dative, locative, ablative.
inline constexpr std::string_view kCasesAfterSubjectPronoun = " 074 003 079 005 ";
// The finite person ending of a subject pronoun by its English and its plural: "mən"
// I, "siz" you (plural), "onlar" they; the weather's "yağış" is "it".
struct PronounPerson {
  std::u16string_view english;
  bool plural;
  std::string_view finite;
};
inline constexpr PronounPerson kPronounPersons[] = {{u"I", false, "041"},  {u"you", false, "042"},
                                                   {u"we", true, "043"},  {u"you", true, "045"},
                                                   {u"they", true, "004"}, {u"he", false, ""},
                                                   {u"she", false, ""}, {u"it", false, ""}};
inline constexpr std::string_view kPredicateForm = "032";
// The first code of an ending a name takes: the five cases, "with" and the copula
// ("Kamranın", "Tomu", "Bostona", "Bakıdadır", "Leylayla").
inline constexpr std::string_view kNameEndingStarts[] = {"080", "074", "003", "079", "005", "050", "032"};
inline constexpr std::string_view kCode036 = "036";
inline constexpr std::string_view kCode037 = "037";
inline constexpr std::string_view kCode053 = "053";           // possessed noun
inline constexpr std::string_view kCode057 = "057";
inline constexpr std::string_view kPerfect = "061";            // perfect -mış
inline constexpr std::string_view kPassive = "014";            // passive -ıl, -n before a tense
inline constexpr std::string_view kSimplePast = "016";         // past -dı
// The possessed noun as the predicate: "vaxtıdır" (its time is).
inline constexpr std::string_view kPossessedPredicate = "002053032";
// The infinitive bare, in the dative and in the accusative: the complement of a verb.
inline constexpr std::string_view kInfinitiveForms[] = {"001036", "001036003", "001036074"};
inline constexpr std::string_view kCode064 = "064";
inline constexpr std::string_view kCode065 = "065";
inline constexpr std::string_view kCode070 = "070";
inline constexpr std::string_view kIgnored044 = "044";        // codes the pair rules ignore
inline constexpr std::string_view kIgnored098 = "098";
inline constexpr std::string_view kIgnored086 = "086";

// Nominal predicates (the copula): a noun, adjective, pronoun, adverb, number or
// postposition with -dır or a person ending. The codes follow the stem and its case in
// this order: the predicate, its negation, its past, its person (or the plural).
inline constexpr std::string_view kPostpositionClass = "007";
inline constexpr std::string_view kConjunctionClass = "008";
inline constexpr std::string_view kPersonI = "041";
inline constexpr std::string_view kPersonYou = "042";
inline constexpr std::string_view kPersonWe = "043";
inline constexpr std::string_view kPersonYouPlural = "045";
// Cases after which the copula written apart finds no predicate row: the genitive,
// accusative, dative and ablative ("onların deyil" keeps its "deyil"; blank-bounded).
inline constexpr std::string_view kCopulaBlockingCases = " 080 074 003 005 ";
// Possessive codes: a word that holds one is a noun, whatever its reading says.
inline constexpr std::string_view kPossessiveCodes = " 053 086 087 044 098 ";
// The endings a noun takes as a noun: the cases, the possessives and the plural. A
// noun made of a verb phrase's verbal noun ("yola düşmə" departure) read with any other
// ending is the verb again ("yola düşmədi" did not leave).
inline constexpr std::string_view kNounEndingCodes = " 080 074 003 079 005 053 086 087 044 098 004 ";
// The possessives of the first and second persons (my, your, our, your).
inline constexpr std::string_view kSpeakerPossessiveCodes = " 086 087 044 098 ";
// Classes of the words that carry the copula when it is written apart (blank-bounded).
inline constexpr std::string_view kCopulaCarrierClasses = " 002 003 004 005 006 007 ";
// Verb forms the past copula written apart puts into the past: the perfect -mış ("gəlmiş
// idi" had come) and the present -ır ("gəlir idi" was coming), plain and negated.
inline constexpr std::string_view kVerbFormsBeforePastCopula = " 001061 001037061 001011 001037011 ";
// The readings a predicate keeps at the end of its clause: a noun, pronoun, adjective
// or number is not traded for its homonym (an adverb reading would make the
// predicate an adverb; blank-bounded).
inline constexpr std::string_view kPredicateReadingClasses = " 002 003 004 006 ";
// Subjects a bare clause-final adjective or question word can be the predicate of:
// a noun or pronoun without a case (blank-bounded whole code strings).
inline constexpr std::string_view kBareSubjectCodes =
    " 002 002004 003 003004 002053 002004053 002086 002087 002044 002098 ";

// Whole code strings.
inline constexpr std::string_view kPlainPresentVerb = "001011";   // the plain finite verb
inline constexpr std::string_view kPlainAoristVerb = "001019";    // the aorist -ar/-ər, third person
inline constexpr std::string_view kNegatedAoristVerb = "001037019";  // -maz/-məz
inline constexpr std::string_view kPlainFutureVerb = "001018";    // the future -acaq/-əcək
inline constexpr std::string_view kNegatedFutureVerb = "001037018";
// The person tails that leave a verb in the third person (none, or the plural).
inline constexpr std::string_view kThirdPersonTails = " 004 ";
inline constexpr std::string_view kNounPredicate = "002032";
inline constexpr std::string_view kVerbWith061 = "001061";
inline constexpr std::string_view kNegatedPresentVerb = "001037011";  // "does not ..."
inline constexpr std::string_view kVerbWith008 = "001008";
// The first person's order -(y)aq ("gedək" let's go, with "I" "gedim" let me go) and
// the third person's -sın ("gəlsin" let him come, "-sınlar" let them).
inline constexpr std::string_view kFirstPersonOrder = "001030";
inline constexpr std::string_view kFirstPersonSingularOrder = "001030041";
inline constexpr std::string_view kThirdPersonOrder = "001031";
inline constexpr std::string_view kThirdPersonPluralOrder = "001031004";
// The two order codes alone, after the class and a negation.
inline constexpr std::string_view kFirstPersonOrderCode = "030";
inline constexpr std::string_view kThirdPersonOrderCode = "031";
// The same orders negated ("gəlməsin", "getməsinlər"): let him not come.
inline constexpr std::string_view kNegatedThirdPersonOrder = "001037031";
inline constexpr std::string_view kNegatedThirdPersonPluralOrder = "001037031004";
// The first person's order negated ("getməyək" let's not go, "getməyim" let me not go).
inline constexpr std::string_view kNegatedFirstPersonOrder = "001037030";
inline constexpr std::string_view kNegatedFirstPersonSingularOrder = "001037030041";
// The optative of "you" ("gələsən", "gecikməyəsiniz"), most often after a "ki" of
// purpose: so that you come, so that you are not late.
inline constexpr std::string_view kSecondPersonOptative = "001030042";
inline constexpr std::string_view kSecondPersonPluralOptative = "001030045";
inline constexpr std::string_view kNegatedSecondPersonOptative = "001037030042";
inline constexpr std::string_view kNegatedSecondPersonPluralOptative = "001037030045";
inline constexpr std::string_view kVerb036079032 = "001036079032";
// Starts of code strings that WordClass treats as nominal.
inline constexpr std::string_view kVerbNoun036 = "001036";
inline constexpr std::string_view kVerbNoun136 = "001136";
inline constexpr std::string_view kVerbNoun096 = "001096";

// Results of the analysis that are not codes of the data.
inline constexpr std::string_view kNoParse = "***";      // the suffix part has no parse
inline constexpr std::string_view kUnknownClass = "[?]";  // a stem class that stops the word analysis

// Flag strings the analysis gives words it did not find in a dictionary.
inline constexpr std::string_view kUnknownWordFlags = "1000000000";
inline constexpr std::string_view kUnknownWordFlags2 = "00000";
inline constexpr std::string_view kNumberFlags = "0000000000";
// The flag string of a verb the look-up derives from a stem ("yetişdir" of "yetiş"),
// before its object digit.
inline constexpr std::string_view kDerivedVerbFlags = "0000000000";
// Dictionary flag digit (1-based) that forbids suffixes on the stem.
inline constexpr int kNoSuffixFlagDigit = 7;
// A flag string of this length came from a dictionary (field 4 plus the "1" appended).
inline constexpr std::size_t kFoundFlagsLength = 11;
inline constexpr std::size_t kFlagsLength = 10;

// Suffix class marks (suffix table field 2).
inline constexpr std::string_view kSuffixOfVerbs = "f";
inline constexpr std::string_view kSuffixOfOthers = "i";

// The pairs of a case code and its slot number, as the clause analysis and the
// synthesis set them.
inline constexpr std::string_view kAnalysisSuffixCodeNumbers =
    "080|2 003|3 074|4 036|4 079|5 005|6";
inline constexpr std::string_view kSynthesisSuffixCodeNumbers = "080|2 003|3 074|4 036|4 005|6";

// A code-string rewrite: every `from` becomes `to`, as plain text.
struct CodeRewrite {
  std::string_view from, to;
};

// Rewrites of a parsed suffix chain, in order.
inline constexpr CodeRewrite kSuffixChainRewrites[] = {
    {"086053", "086074"}, {"044053", "044074"}, {"098053", "098074"},
    {"036070", "037070"}, {"036009", "037009"},
};

// Rewrites of the sentence words' code strings, in order (the fifteenth repeats the
// thirteenth, as the list has always had it).
inline constexpr CodeRewrite kSentenceCodeRewrites[] = {
    {"036012", "037012"},    {"036070", "037070"},    {"036009", "037009"},
    {"036061", "037061"},    {"036054", "024"},       {"025026", "026"},
    {"001080", "001008"},    {"001036008", "001037008"}, {"001092", "001070087"},
    {"036137", "037027"},    {"036021080", "037083004"}, {"035003086", "035075"},
    {"002003086", "002075"}, {"004003086", "004075"}, {"002003086", "002075"},
    {"001007", "001099001"},
};

// Rewrites the clause split makes on the code and the full code of every word.
inline constexpr CodeRewrite kClauseSplitCodeRewrites[] = {
    {"036070", "037070"}, {"036071", "037071"}, {"036026", "037026"},
    {"036009", "037009"}, {"036061", "037061"}, {"036012", "037012"},
    {"036054", "024"},    {"025026", "026"},    {"001080", "001008"},
    {"001036008", "001037008"}, {"001092", "001070087"}, {"036137", "037027"},
    {"036021080", "037083004"},
};

// ---- Codes the clause analysis names (its word analysis and lexical passes) ----
inline constexpr std::string_view kCode001 = "001";           // person code appended by the possessor rule
inline constexpr std::string_view kCode004 = "004";           // the same digits as kAttributeClass / kPlural
inline constexpr std::string_view kCode015 = "015";           // emphasis appended after "070"
inline constexpr std::string_view kCode025 = "025";
inline constexpr std::string_view kCode035 = "035";
inline constexpr std::string_view kCode071 = "071";
inline constexpr std::string_view kOrdinal = "072";           // ordinal suffix of a number
inline constexpr std::string_view kCode075 = "075";
inline constexpr std::string_view kCode087 = "087";           // dropped from a multi-word entry's codes
inline constexpr std::string_view kCode092 = "092";
inline constexpr std::string_view kManner205 = "205";         // adverb of manner
inline constexpr std::string_view kFolded305 = "305";
inline constexpr std::string_view kFolded405 = "405";
inline constexpr std::string_view kFolded505 = "505";
inline constexpr std::string_view kCompelled036003 = "036003";  // "025" of the obligation verb becomes this
inline constexpr std::string_view kObligationVerb = "001025";
inline constexpr std::string_view kReduplicationSuffixes = "003-001003";
inline constexpr std::string_view kNoun054 = "002054";
inline constexpr std::string_view kLocativePronoun = "003032";
inline constexpr std::string_view kGenitivePronoun = "003080";
inline constexpr std::string_view kAgePredicate = "001035";
// A clause that is a verb's object ("onun gəldiyini" that he came), one slot: an adverb
// of the clause's end, after the verb and its object.
inline constexpr std::string_view kObjectClause = "005";
// The age word's possessed locative with the copula ("yaşında idi": 053 079 032 016).
inline constexpr std::string_view kAgeLocativePredicate = "053079032";
inline constexpr std::string_view kPossessive087Then005 = "053087005";
inline constexpr std::string_view kPossessive005 = "053005";
inline constexpr std::string_view kPossessive087 = "053087";
inline constexpr std::string_view kGenitiveThen003 = "080003";
inline constexpr std::string_view kPossessiveThen003 = "053003";
inline constexpr std::string_view kVerb001095 = "001095";
// Flag strings: digit 2 of the flags marks a name; the number of digits kept.
inline constexpr std::string_view kNameTokenFlags = "1000000000";
inline constexpr std::string_view kNameFlagged = "1";
inline constexpr std::size_t kFlags2Length = 5;

// ---- codes the English clause synthesis tests ----

// Adverbial classes, each a whole code string: the plain adverb and the classes the
// analysis gives time (and folded dates), manner, place, measure and degree words.
inline constexpr std::string_view kAdverb105 = "105";
inline constexpr std::string_view kAdverb205 = "205";
inline constexpr std::string_view kAdverb305 = "305";
inline constexpr std::string_view kAdverb405 = "405";
inline constexpr std::string_view kAdverb505 = "505";
inline constexpr std::string_view kAdverbClasses = " 005 105 205 305 405 505 ";
// A verb form read as a manner adverbial (ends the code string), and a whole one.
inline constexpr std::string_view kAdverbialVerbEnding = "812";
inline constexpr std::string_view kAdverbialVerb083005 = "001083005";
// Codes of the compound-predicate split: verb forms whose English joins the last word.
inline constexpr std::string_view kJoinsLastWord = " 022 061 ";
// Whole code strings the segment steps count as nominals.
inline constexpr std::string_view kNominalCounted = " 002 002004 003 003004 001036 ";
inline constexpr std::string_view kNominalCountedForM = " 002 003 002004 001036 ";
inline constexpr std::string_view kPluralNoun = "002004";
inline constexpr std::string_view kPluralPronoun = "003004";
// A modal word (starts the code string).
inline constexpr std::string_view kModalClass = "101";
// Codes the predicate key drops or rewrites.
inline constexpr std::string_view kKeyDropped = "bil";
inline constexpr std::string_view kCode171 = "171";
inline constexpr std::string_view kKeyKeeps004After = "061004";
// The verbs whose first six characters give an "FS[" token (blank-enclosed list).
// The code strings of the "001" class that many rules test, blank-bounded: verbs and
// the pronouns written as "001" (some twice, one gap; the double blank after "001026"
// is part of the list, so a search for " " + "" + " " finds it).
inline constexpr std::string_view kVerbCodeList =
    " 001021 001037021053 001037021 001022 001024 001025 001057022 001057024 001057025 "
    "001057026 001026  001061 001083 001089 001095 001096 001097 001057061 001021053 001022 "
    "001024 001025 001026 001026004053 001026044 001026053 001026083 001026086 001026098 "
    "001037022 001037024 001037025 001037026 001037026053 001037027 001037061 001037083 "
    "001037095 001037096 001037097 001057025 001057026 001057061 001061 001063025 001083 "
    "001089 001095 001096 001097 001196 001057037061 ";
inline constexpr std::string_view kFsVerbStarts = kVerbCodeList;
// Codes that put an "FS[" verb token in its "053" form.
inline constexpr std::string_view kFs053Codes[] = {"053", "096", "095", "083", "097", "089", "196"};
inline constexpr std::string_view kCode086 = "086";
inline constexpr std::string_view kCode091 = "091";
inline constexpr std::string_view kCode096 = "096";
inline constexpr std::string_view kCode022 = "022";
inline constexpr std::string_view kVerbDative = "001057009";
inline constexpr std::string_view kVerb022 = "001022";
// Last codes that end a noun phrase (the left and the right side of a join).
inline constexpr std::string_view kPhraseEndLeft = " 080 003 074 079 005 065 ";
inline constexpr std::string_view kPhraseEndRight = " 080 003 074 079 005 065 064 ";
inline constexpr std::string_view kPossessiveHeads = " 002065 002064 ";
// The plain finite verbs read as adverbial clauses, and the one read so on its own.
inline constexpr std::string_view kFiniteAdverbialVerbs =
    " 001011 001a11 001b11 001c11 001057011 001057a11 001057b11 001057c11 ";
inline constexpr std::string_view kFiniteAdverbialVerb961 = "001961";
// Predicates of a pronoun that take the subject after them.
inline constexpr std::string_view kPronominalPredicates =
    " 003001 003094 003032 003092 003004032004 003004032 ";
// Last codes of predicates whose listed subject is not taken.
inline constexpr std::string_view kSubjectlessPredicateEnds = " 001 075 086 ";
// The predicate classes of the finite forms: the present's third person, whose bare
// subject the combination rules place, and the other verbs.
inline constexpr std::string_view kPresentPredicateClass = "F";
inline constexpr std::string_view kVerbPredicateClass = "G";
// Words counted before a word marked "z" is read again.
inline constexpr std::string_view kZCounted = " 001022004 002 002004 ";
// Last codes of a complement when the predicate takes an object.
inline constexpr std::string_view kComplementEnds[] = {"036", "004", "074", "053", "086", "096"};

// ---- Codes of the clause patterns, phase-E merges and rewrites, dates and times ----
inline constexpr std::string_view kOrdinalNumber = "006072";        // a year or other ordinal number
inline constexpr std::string_view kDayNumberLocative = "006053079";  // "on the ..." day
inline constexpr std::string_view kDayNumberAblative = "006053005";  // "from the ..." day
inline constexpr std::string_view kDayNumberPredicate = "006053032";
inline constexpr std::string_view kDayNumberLocativePredicate = "006053079032";  // "is on the ..."
inline constexpr std::string_view kNumberDative = "006003";          // the hour to come
inline constexpr std::string_view kNumberTill = "006003065";         // an hour "up to"
inline constexpr std::string_view kNounWith003 = "002003";
inline constexpr std::string_view kNounWith005 = "002005";
inline constexpr std::string_view kFoldedTimePredicate = "105032";
inline constexpr std::string_view kCode103 = "103";                  // a day word before a time of day

// Closing code rewrites: rows of a code text and what it becomes (`CodeRewrite`), run in order.
// The clause-closing verb forms of the last word.
inline constexpr CodeRewrite kLastWordClosingForms[] = {
    {"001012", "001912"},       {"001057012", "001057912"},       {"001036012", "001037912"},
    {"001057036012", "001057037912"}, {"001037012", "001037912"}, {"001057037012", "001057037912"},
};
// Code texts rewritten wherever a code string holds them, before the whole-string rows.
inline constexpr CodeRewrite kClosingRewritesFirst[] = {
    {"036003094", "037003094"},       {"057036003086", "057037003086"},
    {"057036003092", "057037003092"}, {"057036003004", "057037003004"},
    {"057036007", "057037007"},
};
// Whole code strings replaced.
inline constexpr CodeRewrite kClosingWholeStrings[] = {
    {"001022079", "001011"}, {"001035003086", "001035075"},
    {"001037035003086", "001037035075"}, {"003053", "003074"},
};
inline constexpr CodeRewrite kClosingRewrites036Second[] = {
    {"036070", "037070"}, {"036196", "037196"}, {"036195", "037195"},
    {"036197", "037197"}, {"036189", "037189"},
};
inline constexpr CodeRewrite kClosingWholeStrings2[] = {{"002053086", "002086"}};
inline constexpr CodeRewrite kClosingRewrites036Third[] = {
    {"036061", "037061"}, {"036071", "037071"}, {"036026", "037026"}, {"036012", "037012"},
    {"036054003", "024"}, {"036054", "024"},    {"057092", "057070087"},
};
inline constexpr CodeRewrite kClosingRewrites036Fourth[] = {
    {"036009", "037009"}, {"001036027", "001037027"}, {"080079", "053079"},
    // the possessive before a case: the "087" between them dropped
    {"053087005", "053005"}, {"053087079", "053079"}, {"053087003", "053003"},
    {"953087005", "953005"}, {"953087079", "953079"}, {"953087003", "953003"},
    {"053087", "080"},
};
inline constexpr CodeRewrite kClosingRewrites036Fifth[] = {
    {"036053", "136053"}, {"036070", "037070"}, {"036092", "037092"},
};
// The first nine characters replaced, each row tested on the current value.
inline constexpr CodeRewrite kClosingVerbStarts[] = {
    {"001036022", "001037022"},
};
inline constexpr CodeRewrite kClosingVerbStartsLast[] = {
    {"001036095", "001037095"}, {"001036083", "001037083"}, {"001036096", "001037096"},
    {"001036097", "001037097"}, {"001036089", "001037089"},
};
inline constexpr std::string_view kVerb037005 = "001037005";   // "037" restored to "036" before some words
inline constexpr std::string_view kDespiteTail = "036053003";  // the word before "despite"
inline constexpr std::string_view kDespiteVerb = "001012";
// The verbal noun with its possessive in the dative before "baxmayaraq" ("gəlməsinə
// baxmayaraq", and what the despite rule makes of "gəlsə də"), "036" or, after the
// closing rewrites, "136"; a concessive clause reads it as a finite verb.
inline constexpr std::string_view kConcessiveVerbNouns[] = {"036053003", "136053003"};
// The tenses of a finite verb: present, past, future, aorist, necessity, perfect.
inline constexpr std::string_view kFiniteTenses[] = {"011", "016", "018", "019", "025", "061"};
// The tenses of the verb after a concession that give it its own (the past: "although").
inline constexpr const auto& kConcessiveMainTenses = kFiniteTenses;
inline constexpr std::string_view kCase079087 = "079087";
inline constexpr std::string_view kWithout090 = "002090";
// The suffix code of -sız "without" on a noun (kWithout090 without its class).
inline constexpr std::string_view kCode090 = "090";
inline constexpr std::string_view kCode057027 = "057027";
inline constexpr std::string_view kCode071004 = "071004";
inline constexpr std::string_view kCode003086 = "003086";
inline constexpr std::string_view kCode036079 = "036079";
inline constexpr std::string_view kVerb036080 = "001036080";
inline constexpr std::string_view kVerb036053 = "001036053";
inline constexpr std::string_view kVerb037061 = "001037061";
inline constexpr std::string_view kCode961 = "961";
inline constexpr std::string_view kVerb001009 = "001009";

inline constexpr std::string_view kVerb003 = "001003";           // the verb form before "can"
inline constexpr std::string_view kVerb057003 = "001057003";
inline constexpr std::string_view kVerbNegatedConverb = "001037003";  // -maya before "bil"
// Written into the stem codes of a word before a later flagged verb.
inline constexpr std::string_view kBeforeFlaggedVerb = "AH";

// Have-constructions and the possessive patterns.
inline constexpr std::string_view kCode953 = "953";            // possessed, third person
inline constexpr std::string_view kCode044 = "044";
inline constexpr std::string_view kCode098 = "098";
inline constexpr std::string_view kCode074 = "074";
inline constexpr std::string_view kVarClass = "var";            // the first letters of a "var" code string
inline constexpr std::string_view kHaveEntryCodes = " 086 080 053 953 044 098 087 ";
inline constexpr std::string_view kGenitiveNounClasses = " 002 006 {003} ";
inline constexpr std::string_view kHaveMine = "001035075";
// The third person possessive once its possessor is known (the data give each its
// English: "his", "her", "its", "their"); in place of "053" in the code string.
inline constexpr std::string_view kPossessorHis = "066";
inline constexpr std::string_view kPossessorHer = "067";
inline constexpr std::string_view kPossessorIts = "068";
inline constexpr std::string_view kPossessorTheir = "069";
// Person endings of a finite verb: a clause of "I", "you", "we", "you" (plural).
inline constexpr std::string_view kNonThirdPersonEndings[] = {"041", "042", "043", "045"};
inline constexpr std::string_view kHaveYours = "001035092";
inline constexpr std::string_view kHaveOurs = "001035001";
inline constexpr std::string_view kHaveTheirs = "001035004";
inline constexpr std::string_view kNegativeHavePhrase = "001071";
inline constexpr std::string_view kCode087080 = "087080";
inline constexpr std::string_view kNounPlural = "002004";
// Code strings between two coordinated words (a comma or "and" standing for them).
inline constexpr std::string_view kCoordinationBridges[] = {"004", "006", "001061", "001022"};

// Clause patterns: the codes their tokens read.
inline constexpr std::string_view kNominalClasses = " 002 003 006 004 ";
inline constexpr std::string_view kCasesAfterPossessed = " 074 080 003 079 005 064 ";
inline constexpr std::string_view kGateACodes = " 075 086 ";
inline constexpr std::string_view kGateBCodes = " 092 087 ";
inline constexpr std::string_view kOwnCaseCodes = " 003 005 079 ";
// Verb forms that stand for a possessed word in a pattern.
inline constexpr std::string_view kPossessedVerbForms[] = {"096", "095", "083", "097", "089", "196", "053", "953"};
inline constexpr std::string_view kPronounPlural = "003004";
inline constexpr std::string_view kVerbGenitive = "001080";
inline constexpr std::string_view kAttributePredicate = "004032";
inline constexpr std::string_view kGenitiveLocative = "080079";
inline constexpr std::string_view kPossessedLocative = "053079";
// Rewrites made before a word's pattern token is built.
inline constexpr CodeRewrite kPatternRewrites[] = {
    {"036012", "037012"},       {"002004080064", "002004053064"}, {"002080064", "002053064"},
    {"036070", "037070"},       {"036061", "037061"},             {"001036054092", "001024092"},
};
inline constexpr CodeRewrite kSecondPatternRewrites[] = {
    {"036012", "037012"}, {"036070", "037070"}, {"036061", "037061"},
};

// ---- word-combination rules ----
// Codes and code lists that the word-combination rules test or write.
inline constexpr std::string_view kCode058 = "058";
inline constexpr std::string_view kCode083 = "083";
inline constexpr std::string_view kCode089 = "089";
inline constexpr std::string_view kCode095 = "095";
inline constexpr std::string_view kCode097 = "097";
inline constexpr std::string_view kCode136 = "136";
inline constexpr std::string_view kCode196 = "196";
inline constexpr std::string_view kCode965 = "965";        // a noun that took the "965" postposition
inline constexpr std::string_view kPredicateClassVar = "var";  // a predicate stem written as a word
inline constexpr std::string_view kCodeAAA = "AAA";        // a word the next noun absorbs whole
// Whole code strings the rules test.
inline constexpr std::string_view kGenitiveNoun = "002080";     // also written to a genitive name
inline constexpr std::string_view kGenitivePronounPlural = "003004080";
inline constexpr std::string_view kGenitiveNounPlural = "002004080";
inline constexpr std::string_view kNoun086 = "002086";
inline constexpr std::string_view kNoun058 = "002058";
inline constexpr std::string_view kNounWith079 = "002079";      // written by the between rule
inline constexpr std::string_view kPluralAttributeMarked = "004i";
inline constexpr std::string_view kNoun053 = "002053";
inline constexpr std::string_view kNoun044 = "002044";
inline constexpr std::string_view kNounPair002054 = "002 002054";
inline constexpr std::string_view kAdverb065 = "005065";
// Code lists, blank-separated with a blank at each end.
inline constexpr std::string_view kCase064065List = " 064 065 ";
inline constexpr std::string_view kPossessorSuffixList = " 004 086 087 044 098 ";
inline constexpr std::string_view kPersonCodes[] = {"095", "083", "096", "097", "089", "196"};
inline constexpr std::string_view kVerbFormTailCodes[] = {"011", "012", "a11", "b11", "c11", "d11"};
inline constexpr std::string_view kStrippedEqualPairs = " 002004 002 002004 ";
inline constexpr std::string_view kSubjectPronounCodes =
    " 001095 001083 001096 001097 001089 001021053 ";
inline constexpr std::string_view kFiniteVerbCodes =
    " 001011 001a11 001b11 001c11 001d11 001057011 001057a11 001057b11 001057c11 001057d11 "
    "001037011 001019 001037019 ";
// Code strings of the "001" class that stand for pronouns (some twice, one gap).
inline constexpr std::string_view kPronounCodeList = kVerbCodeList;
// First codes that keep a word out of the predicate pattern's first-code tokens.
inline constexpr std::string_view kNoFirstCodeTokenList = " 001 105 205 305 005 405 505 013 ";
// Last codes of the predicate pattern's case-form token.
inline constexpr std::string_view kCaseFormLastCodes =
    " 074 080 003 079 005 053 058 044 086 098 064 065 ";
// Subclass marks (ClauseMarks) the pair rules test or write: a noun whose homonym
// English may stand in for its own, and a time noun already taken by a possessor.
inline constexpr std::string_view kHomonymNounMark = "i";
// The digit of the second flags that marks a person noun (the word list's `person`,
// `female`): "his"/"her" own with it, "who" opens a relative clause on it.
inline constexpr int kPersonFlag2Digit = 2;
inline constexpr char kPersonNounMark = '1';
inline constexpr char kFemaleNounMark = '2';
// The flag digit of a first name (the word list's names.txt): a capitalised name
// after it is its surname.
inline constexpr int kFirstNameFlagDigit = 3;
inline constexpr char kFirstNameMark = '2';
// The dictionary mark of a word that takes its other reading written small (words.txt
// mark=b): "Ax" ah, "ax" flow; "Əli" Ali, "əli" his hand.
inline constexpr std::string_view kSmallLetterOtherMark = "b";
// The flag digit of an adverb that English says before its verb (words.txt `front`).
inline constexpr int kFrontAdverbFlagDigit = 2;
inline constexpr char kFrontAdverbMark = '1';
// The dictionary mark of a word that may start a verb phrase of the polysemy table.
inline constexpr std::string_view kPolysemyMark = "r";
// The mark of a degree word ("daha", "ən", "çox").
inline constexpr std::string_view kDegreeMark = "#";
inline constexpr std::string_view kTakenTimeNounMark = "m";
// Keys of the pair rules over three or four words: the three-word genitive (the middle
// word's code, blank-padded, and the first word's codes with the start of the third's),
// the genitive chain before an "011" word, and the swaps that mark a word for merging.
inline constexpr std::string_view kMiddle061 = " 001061 ";
inline constexpr std::string_view kMiddle022 = " 001022 ";
inline constexpr std::string_view kGenitiveOf053[] = {"002080 002053", "002004080 002053"};
inline constexpr std::string_view kGenitiveOf004053[] = {"002080 002004053", "002004080 002004053"};
inline constexpr std::string_view kPronounOf044 = "003080 002044";
inline constexpr std::string_view kPronounOf004044 = "003080 002004044";
inline constexpr std::string_view kGenitiveChainKeys[] = {"003080 002079 002053 011",
                                                          "002080 002079 002053 011"};
inline constexpr std::string_view kMarkedSwapKeys[] = {"003080 002079 002053",
                                                       "003080 001079 002053"};
// ---- end of the word-combination block ----

// ---- Codes of the possessor pattern, the code rewrites and clean-up after it, the
// number plurals, verb forms, translation choice, noun phrases and case slots ----
inline constexpr std::string_view kCode002004 = "002004";      // a plural noun
inline constexpr std::string_view kCode003004 = "003004";
inline constexpr std::string_view kCode004032 = "004032";
inline constexpr std::string_view kCode006032 = "006032";
inline constexpr std::string_view kCode004032004 = "004032004";
inline constexpr std::string_view kCode001080 = "001080";
inline constexpr std::string_view kCode032004 = "032004";
inline constexpr std::string_view kCode101 = "101";           // a modal word
inline constexpr std::string_view kCode970 = "970";
inline constexpr std::string_view kCode073 = "073";           // question particle
// The suffix chain "-mı" after a noun as the suffix table reads it ("my" and the
// accusative, as in "atamı"); after the existence word it is the question particle.
inline constexpr std::string_view kMyAccusativeChain = "086074";
inline constexpr std::string_view kCode008 = "008";
inline constexpr std::string_view kCode024 = "024";
inline constexpr std::string_view kCode026 = "026";
inline constexpr std::string_view kCode605 = "605";
// The start of a code string the possessor pattern reads as a finite form of "be".
inline constexpr std::string_view kVarCodeStart = "var";
// Possessor codes the possessor pattern writes, and what it inserts them after.
inline constexpr std::string_view kNoun002004044 = "002004044";
inline constexpr std::string_view kNoun002044 = "002044";
inline constexpr std::string_view kVerbNoun036044 = "001036044";
inline constexpr std::string_view kNoun002004098 = "002004098";
inline constexpr std::string_view kNoun002098 = "002098";
inline constexpr std::string_view kVerbNoun036098 = "001036098";
// Last codes that count as a case in the possessor pattern (a blank-bounded list with
// a doubled blank at its start).
inline constexpr std::string_view kPossessorCaseCodes = "  074 003 005 079 ";

// Rows of code rewrites below: `from` becomes `to` (the whole string, a start or a part,
// as the pass says).

// Rewrites after the possessor pattern.
inline constexpr std::string_view kReduplicated001003 = "001003-001003";
inline constexpr std::string_view kReduplicatedVerb = "001812";
inline constexpr CodeRewrite kNoun095Start = {"002095", "001095"};
inline constexpr CodeRewrite kWholeNounRewrites[] = {{"002073", "002086074"}, {"002086053", "002086074"}};
inline constexpr std::string_view kVerb037008 = "001037008";
inline constexpr CodeRewrite kLastVerbRewrites[] = {
    {"001036003092", "001037099092"}, {"001036075", "001037075"}, {"001036003", "001037003"},
    {"001036003094", "001037094"},    {"001036003004", "001037003004"}};
inline constexpr CodeRewrite kDoublePossessive = {"053053", "053074"};
inline constexpr std::string_view kHowManyVerbStart = "001070";
inline constexpr std::string_view kHowManyPersonCodes = "001 004 070 086 092 098";
inline constexpr CodeRewrite kVerbStartRewrites[] = {
    {"001075", "001099086"}, {"001003092", "001099092"}, {"001003", "001099"},
    {"001007", "001099001"}, {"001094", "001099094"},   {"001003004", "001099004"},
    {"001099086053", "001099073"}};
inline constexpr CodeRewrite kCode036071 = {"036071", "037071"};
inline constexpr std::string_view kVerb036071Start = "001036071";
inline constexpr std::string_view kVerb057036071Start = "001057036071";
inline constexpr CodeRewrite kVerb022005 = {"001022005", "001023005"};
inline constexpr CodeRewrite kVerb036075 = {"001036075", "001037027001"};
inline constexpr CodeRewrite kCode036Rewrites[] = {
    {"036001079", "036079"}, {"036137", "037027"}, {"036021080", "037083004"},
    {"036012", "037012"},    {"036022", "037022"}, {"036024", "037024"},
    {"036036", "037036"},    {"036136", "037136"}};
inline constexpr std::string_view kVerb099001 = "001099001";
inline constexpr std::string_view kVerb009Codes = " 001009 001099001 001009004 ";
inline constexpr CodeRewrite kVerb092 = {"001092", "001070087"};
inline constexpr CodeRewrite kNoun037 = {"002037", "002086003"};
inline constexpr CodeRewrite kVerb015 = {"001015", "001036053"};
inline constexpr CodeRewrite kNoun061 = {"002061", "001037061"};
inline constexpr std::string_view kSomeoneVerbCodes = " 001022 001037022 ";

// Code clean-up before the context homonyms.
inline constexpr CodeRewrite kCleanupWhole1[] = {{"002008053", "002053074"}};
inline constexpr CodeRewrite kCleanupWhole2[] = {
    {"001080", "001008"}, {"002087080", "002080"}, {"002004087080", "002004080"}};
inline constexpr CodeRewrite kCleanupStarts[] = {{"001036061", "001037061"}, {"001036021", "001037021"}};
inline constexpr CodeRewrite kCleanupBeforeNoun[] = {
    {"001026", "001024"}, {"001057026", "001057024"}, {"001025", "001024"}, {"001057025", "001057024"}};
inline constexpr CodeRewrite kCleanupWhole3[] = {{"001022053", "001022074"}, {"001022004053", "001022004074"}};
inline constexpr std::string_view kLone087 = "087080";
inline constexpr std::string_view kBeEnglishList = " be be* ";
inline constexpr std::string_view kDativePronoun = "003003";  // a personal pronoun in the dative
inline constexpr std::string_view kAnyCodes = "***";         // key part for any previous codes
inline constexpr std::string_view kLookBackLCodes =
    " 001021 001022 001024 001025 001057025 001026 001061 001083 001089 001095 001096 001097 "
    "001057061 004 011 002079 ";

// Number plurals and the ability verb.
inline constexpr std::string_view kCode002003 = "002003";
inline constexpr std::string_view kAbilityConverbs = " 001003 001057003 ";
// A negative word ("never", "nobody") with a negated finite verb: the verb's own
// negation goes, the English negative word carries it. The tenses it applies to,
// and the person endings that show the verb has a subject of its own.
inline constexpr std::string_view kNegatedVerbStart = "001037";
inline constexpr std::string_view kNegatableTenses = " 011 016 018 019 061 ";
inline constexpr std::string_view kSpeakerPersons = " 041 042 043 045 ";
// "never" waiting for its verb's English: an adverb that carries the negation.
inline constexpr std::string_view kNeverInVerbGroup = "005037";
inline constexpr CodeRewrite k053087Rewrites[] = {
    {"053087005", "053005"}, {"053087079", "053079"}, {"053087003", "053003"}};
inline constexpr CodeRewrite k053087Left = {"053087", "080"};

// Verb-form kinds.
inline constexpr std::string_view kVerbPairFirst = "001912";
inline constexpr std::string_view kVerbPairSecond = "001037961";
inline constexpr std::string_view kThirdPersonBaseCode = "001011";
inline constexpr std::string_view kPlaceholderWord = "&&&&&&";

// Noun-phrase assembly.
inline constexpr std::string_view kCode006005 = "006005";
inline constexpr std::string_view kNumberOrdinal = "006072";
inline constexpr std::string_view kCode006003 = "006003";
inline constexpr CodeRewrite kCode025026 = {"025026", "026"};
inline constexpr std::string_view kAttributeBeforePossessedPatterns[] = {
    "002080 002 002004053005 006053", "002004080 002 002004053005 006053"};
inline constexpr std::string_view kPossessedStart = "002053";
inline constexpr std::string_view kGenitiveAttribute = "004i";   // a genitive attribute in a chain
inline constexpr std::string_view kNoun002080 = "002080";
inline constexpr std::string_view kGenitiveChainPatterns[] = {
    "002080 002 002053080 001096", "002080 002004 002053080 001096"};
inline constexpr std::string_view kPossessedBeginnings[] = {
    "002086", "002004086", "002044", "002004044", "002053", "002004053", "002098", "002004098"};
inline constexpr std::string_view kParticiples136[] = {"001136053", "001057136053"};
inline constexpr CodeRewrite kCode053086 = {"053086", "086"};
inline constexpr std::string_view kGenitiveCountPatterns[] = {"002080 002 002", "002080 002004 002"};
inline constexpr std::string_view kPresentParticiples = " 001022 001037022 001057022 001057037022 ";
inline constexpr std::string_view kPastParticiples = " 001061 001037061 001057061 001057037061 ";
inline constexpr std::string_view kCode002053004 = "002004053";

// Coordinated verbs, the verb-form pass and the case slots.
inline constexpr std::string_view kNounBeforePresent[] = {"002080 002 011", "002004080 002 011"};
inline constexpr std::string_view kExclaimedVerbs = " 001036087 001036 ";
inline constexpr std::string_view kClosingVerbCodes = " 001009 001009004 001099001 001086  ";
inline constexpr std::string_view kVerb057009 = "001057009";
inline constexpr std::string_view kVerb057209 = "001057209";
inline constexpr std::string_view kAuxiliaryTailDropped[] = {"075", "086", "087", "098", "092",
                                                            "001", "004", "037", "057"};
inline constexpr std::string_view kCode112 = "112";
inline constexpr std::string_view kLastStarVerbNoun = "001036";
inline constexpr std::string_view kVerb037Imperative = "001037";
inline constexpr std::string_view kAttachedAdverbs = " 005 205 405 505 ";
inline constexpr std::string_view kCode057024 = "057024";


// ---- later pair rules, case slots and the passes after the pass loop ----
// Whole code strings the rules write: a be-clause slot (a time slot is
// kFoldedDateOrTime).
inline constexpr std::string_view kBeClauseSlot = "305";
// Codes and whole code strings they test.
inline constexpr std::string_view kCodeB11 = "b11";
inline constexpr std::string_view kNumberWith053 = "006053";
inline constexpr std::string_view kPlural005 = "004005";
inline constexpr std::string_view kPlural053 = "004053";
inline constexpr std::string_view kVerb912 = "001912";
inline constexpr std::string_view kVerb961 = "001961";
inline constexpr std::string_view kVerb012 = "001012";
inline constexpr std::string_view kVerbNoun036003 = "001036003";
inline constexpr std::string_view kClass101 = "101";
inline constexpr std::string_view kNoun079 = "002079";
inline constexpr std::string_view kNoun005 = "002005";
inline constexpr std::string_view kNoun003 = "002003";
inline constexpr std::string_view kAblativeVerbBeforeTime = "001005 105";  // verb ablative + time
inline constexpr std::string_view kObjectPronoun = "003074";
inline constexpr std::string_view kObjectPronounPlural = "003004074";
// The stem-code mark the analysis leaves on a word whose complement is the word before.
inline constexpr std::string_view kStemMarkAH = "AH";
// A word's ClauseMarks entry that makes it a verb noun.
inline constexpr std::string_view kMarkF = "f";
// Code lists, blank-separated with a blank at each end.
inline constexpr std::string_view kPossessiveLast4 = " 053 086 044 098 ";
inline constexpr std::string_view kPossessiveLast4b = " 086 044 098 087 ";
inline constexpr std::string_view kPossessiveLast4c = " 086 087 044 098 ";
inline constexpr std::string_view kLaterVerbLastCodes = " 075 092 001 094 004 086 087 ";
inline constexpr std::string_view kCode065Strings = " 002065 004065 003065 ";
inline constexpr std::string_view kCodes004005 = " 004 005 ";
inline constexpr std::string_view kBeSubjectCodes = " 002 003 ";
inline constexpr std::string_view kBeComplementCodes = " 002 004 002079 002005 002003 ";
inline constexpr std::string_view kOpeningBeCodes = " 002080 003080 ";
inline constexpr std::string_view kPersonVerbSubjects = " 002 002004 003 003004 ";
inline constexpr std::string_view kPersonVerbTails = " 095003 096003 097003 089003 196003 ";
// An adjective predicate after an ablative: the comparative ("gəncsən" "you are younger
// than"), in every person and in the past.
inline constexpr std::string_view kComparativeCodes =
    " 004032 004032004 004032041 004032042 004032043 004032045 004032016 004032016004 "
    "004032016041 004032016042 004032016043 004032016045 ";
inline constexpr std::string_view kFunctionWordRetryClasses =
    " 006 004 005 105 205 305 405 505 002 ";
// Pronoun forms whose English carries a template for the word before them, and
// the code strings allowed before them.
inline constexpr std::string_view kTemplateAfterPronoun = " 003 ";
inline constexpr std::string_view kTemplateAfterNominal = " 003 002 002004 ";
inline constexpr std::string_view kPronounForm095 = " 001095005 ";
inline constexpr std::string_view kPronounForm083 = " 001083005 ";
inline constexpr std::string_view kPronounForms096083 = " 001096005 001083005 ";
inline constexpr std::string_view kPronounForm097 = " 001097005 ";
inline constexpr std::string_view kPronounForm089 = " 001089005 ";
inline constexpr std::string_view kPronounForm196 = " 001196005 ";
// ---- end of the later-rules block ----

// ---- English articles before nouns ----
// Dictionary flag digit (1-based) of a noun's article: "0" a countable noun, "1" a
// mass noun (no "a" before it); the analysis writes "2" on a noun whose English
// already opens with its own indefinite article (it stood after "bir").
inline constexpr int kArticleFlagDigit = 8;
inline constexpr char kMassNounDigit = '1';
inline constexpr char kOwnArticleDigit = '2';
// "3": an object that names its kind after a verb of liking ("pişikləri sevir" loves
// cats): its case takes no "the".
inline constexpr char kKindArticleDigit = '3';
// The accusative of a plural noun, which a verb of liking reads as the kind.
inline constexpr std::string_view kPluralAccusativeNoun = "002004074";
inline constexpr std::string_view kAccusativeNoun = "002074";
// The ablative of a plural noun, which a verb of fear reads as the kind.
inline constexpr std::string_view kPluralAblativeNoun = "002004005";
// Flag digit (1-based) of a verb that takes an object ("1"): its English keeps the
// object's slot.
inline constexpr int kObjectFlagDigit = 4;
// Flag digit (1-based) of an unknown word (a name the dictionary lacks).
inline constexpr int kUnknownWordFlagDigit = 1;
// Flag digit (1-based) of a time noun ("axşam"): an adverbial, never a subject.
inline constexpr int kTimeNounFlagDigit = 9;
// Flag digit (1-based) of a noun a number counts: "2" a unit of measure, "3" a unit of
// money ("beş kilo", "100 manat"); "0" any other noun.
inline constexpr int kCountFlagDigit = 10;
// The tail codes a nominative noun or pronoun may carry: plural and possessives (the
// third person's also once its owner is known).
inline constexpr std::string_view kNominativeTailCodes = " 004 053 086 087 044 098 066 067 068 069 ";
// The codes after a singular noun predicate: the copula, its negation and past, and the
// person of "I" or "you" ("müəlliməm", "həkim deyildi"); the polite "siz" speaks to one
// person as often as to many ("Siz müəllimsiniz?" Are you a teacher?).
inline constexpr std::string_view kSingularPredicateTailCodes = " 032 037 016 041 042 045 ";
// The person endings of a finite verb and the imperatives of "we" and "you": the
// subject is in the verb.
inline constexpr std::string_view kVerbPersonCodes = " 041 042 043 045 030 008 ";
// A possessive on a noun: its article is the possessor.
inline constexpr std::string_view kNounPossessiveCodes = " 053 086 087 044 098 ";
// Every possessive a noun may carry once the third person's owner is known, and the
// cases (not the genitive) after it that make the noun an object or an adverbial:
// "o" before such a noun is the pronoun ("O kitabımı aldı." He took my book).
inline constexpr std::string_view kOwnedNounCodes = " 053 086 087 044 098 066 067 068 069 ";
inline constexpr std::string_view kObjectCasesAfterOwner = " 074 003 079 005 ";

// The cases of a personal pronoun after which "o" before it is "he": the dative, the
// accusative, the ablative, the locative and the comitative ("O bizə gəlir", "O məni
// gördü", "O bizimlə gəlir").
inline constexpr std::string_view kPronounCasesAfterHe = " 003 074 005 079 050 ";

// ---- questions, goals of motion ----
// The finite verb forms whose English a question inverts: the past (kSimplePast), the future and
// the perfect (the present is kPresent, the negation kCode037).
inline constexpr std::string_view kFuture018 = "018";
// The person endings and the plural after a verb form: with any of them the English
// present has no -s ("do", not "does").
inline constexpr std::string_view kNotThirdSingularCodes[] = {"041", "042", "043", "045", "004"};
// The noun suffix -la "with" (by a vehicle after a verb of motion).
inline constexpr std::string_view kWith050 = "050";
// The possessives of a noun with their English determiner (no table row gives it to a
// noun that also has a case).
struct PossessiveDeterminer {
  std::string_view code;
  std::u16string_view english;
};
inline constexpr PossessiveDeterminer kPossessiveDeterminers[] = {
    {"086", u"my"}, {"087", u"your"}, {"044", u"our"}, {"098", u"your"}};

// The verb senses chosen by the clause (AnalyseAzClause_VerbSenses.cpp): the tenses
// of a finite verb that says a deed done or to be done (past, future, perfect, must),
// the suffixes that make a verb a participle, verbal noun, passive or order, and the
// person endings of the speaker and the hearer.
inline constexpr std::string_view kDoneOrToBeDoneCodes = " 016 018 061 025 ";
inline constexpr std::string_view kNonFiniteOrPassiveCodes = " 014 022 036 047 048 070 071 008 030 031 009 ";
inline constexpr std::string_view kSpeakerOrHearerCodes = " 041 042 043 045 ";

// ---- lists of codes the passes test (suffixCodesHoldAny and the like) ----
// A plural tail and nothing else.
inline constexpr std::string_view kPluralOnly = " 004 ";
// An order, also negated or to several ("çıxma", "qayıdın", "çıxmayın").
inline constexpr std::string_view kOrderFormCodes = " 001 001036 001008 001037008 ";
// The endings of a subject in the nominative after "ya": the plural and the owners'
// persons (qardaşım, bacın, dostları).
inline constexpr std::string_view kEitherSubjectEndings = " 004 086 098 053 044 087 ";
// A plural noun or a pronoun in the nominative.
inline constexpr std::string_view kNominativeSubjectCodes = " 002004 003 003004 ";
// Codes of word i-1 after which a word marked "l" is also read with word i-2.
inline constexpr std::string_view kLookBackCodes =
    " 001021 001022 001024 001025 001057025 001026 001061 001083 001089 001095 001096 001097 "
    "001057061 004 011 002079 ";
// Classes of the next word before which a word marked "h" takes a shorter stem.
inline constexpr std::string_view kShortStemClasses = " 001 004 006 003 105 205 305 405 505 011 015 ";
// The cases a name takes when a person is meant: the genitive, the dative, the
// accusative, with (-la), the ablative, the locative and the predicate; opening the
// sentence, only the first four.
inline constexpr std::string_view kNameCases = " 080 003 074 050 005 079 032 ";
inline constexpr std::string_view kOpeningNameCases = " 080 003 074 050 ";
// An attribute's predicate, negated and past ("deyildi").
inline constexpr std::string_view kNegatedPastPredicateCodes = " 032 037 016 ";
// A noun with any of these is no subject: a case, with (-la), the locative's -kı, a
// verbal noun.
inline constexpr std::string_view kNotSubjectCodes = " 003 074 079 005 080 050 058 036 ";
// A thing in a place, owned, or with something: it does not leave.
inline constexpr std::string_view kPlaceOrOwnerCases = " 074 079 080 050 ";
// A passive or a verbal noun; with the participles -dıq and -acaq.
inline constexpr std::string_view kPassiveOrVerbNoun = " 014 036 ";
inline constexpr std::string_view kPassiveVerbNounOrParticiple = " 014 036 070 071 ";
inline constexpr std::string_view kPassiveOrParticiple = " 014 070 071 ";
// The present and the participle -an: the verb goes on.
inline constexpr std::string_view kGoingOnCodes = " 011 022 ";
// The orders of the first and third persons, a conjunction's code, the present.
inline constexpr std::string_view kOrderOrPresentCodes = " 008 030 031 011 ";
// A deed finished: the perfect, the past, a clause-closing form.
inline constexpr std::string_view kFinishedCodes = " 061 016 012 ";
inline constexpr std::string_view kVerb057 = "001057";

// Tokens of the clause patterns that are a code alone (the pattern tables' keys are
// such tokens joined by blanks).
inline constexpr std::string_view kNounToken = " 002";
inline constexpr std::string_view kPluralNounToken = " 002004";
inline constexpr std::string_view kPronounToken = " 003";
inline constexpr std::string_view kPluralPronounToken = " 003004";
inline constexpr std::string_view kPresentToken = " 011";
inline constexpr std::string_view kGenitiveToken = " 080";
inline constexpr std::string_view kPossessedToken = " 053";
inline constexpr std::string_view kPluralPossessedToken = " 004053";
inline constexpr std::string_view kOurToken = " 044";
inline constexpr std::string_view kYourToken = " 098";
inline constexpr std::string_view kGenitiveNoun086 = "002086080";

}  // namespace azen::codes
