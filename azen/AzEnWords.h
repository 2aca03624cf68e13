// The Azerbaijani words that the driver and the clause split test by their role, in
// the engine's 8-bit form (written as UTF-8 here, converted while compiling). They are
// this engine's own data; the dictionaries must spell them the same way.
#pragma once

#include "common/AzLetters.h"

#include <string_view>

namespace azen::words {

// "and so on": its full stop never ends a sentence.
inline constexpr vrn::AzForm kProtectedAbbreviation("və s.");
// "həm X, həm də Y": the paired conjunction and its second member, which make "X və
// Y" ("both ... and") before the normalising replacements read "həm də" as "also".
inline constexpr vrn::AzForm kPairedBoth(" həm ");
inline constexpr vrn::AzForm kPairedBothSecond(", həm də ");
inline constexpr vrn::AzForm kPairedBothJoined(" və ");
// The tags that turn a statement into a question of confirmation after its last comma
// ("Sən tələbəsən, deyilmi?" You are a student, aren't you?), the words of a tag joined
// by "_".
inline constexpr vrn::AzForm kConfirmationTags(" deyilmi elə_deyilmi deyil_mi elə_deyil_mi hə eləmi düzdür doğrudur ");
// "təkcə X deyil, Y də" (not only X but also Y): the negation word with its comma, and
// the particles after the second member, which make one clause "təkcə X deyil Y" of it.
inline constexpr vrn::AzForm kNotOnlyNegationWord("deyil,");
inline constexpr vrn::AzForm kAlsoParticles(" da də ");
// "-an kimi" (as soon as) after a verb's participle: the participle takes the locative
// of the "when" clause (-anda), the back vowel "da", the front "də".
inline constexpr vrn::AzForm kAsSoonAsWord(" kimi");
inline constexpr vrn::AzForm kAsSoonAsBackEnding("an");
inline constexpr vrn::AzForm kAsSoonAsBackLocative("da");
inline constexpr vrn::AzForm kAsSoonAsFrontLocative("də");
// The question particle in its four harmony forms, dropped where it stands as a word
// before a question mark (two characters each).
inline constexpr vrn::AzForm kQuestionParticleA("mı");
inline constexpr vrn::AzForm kQuestionParticleE("mi");
inline constexpr vrn::AzForm kQuestionParticleO("mu");
inline constexpr vrn::AzForm kQuestionParticleU("mü");
inline constexpr std::string_view kQuestionParticles[] = {
    kQuestionParticleA.view(), kQuestionParticleE.view(), kQuestionParticleO.view(),
    kQuestionParticleU.view()};
// A list letter followed by a comma at the start of a sentence: the comma becomes a blank.
inline constexpr vrn::AzForm kLetterCommaStart1("a,");
inline constexpr vrn::AzForm kLetterCommaStart2("b,");

// The gloss of a homonym and of a word no dictionary knows.
inline constexpr vrn::AzForm kHomonymLabel("[omonim]");
inline constexpr vrn::AzForm kUnknownWordGloss("[--]");

// Conjunctions the clause split reads as joiners.
inline constexpr vrn::AzForm kConjunctionAnd("və");
inline constexpr vrn::AzForm kConjunctionOr("yaxud");
inline constexpr vrn::AzForm kConjunctionThat("ki");
// The second word of "or" written in two words ("və ya"): the split reads no "and"
// in it, the word list has it as one joining word.
inline constexpr vrn::AzForm kOrSecondWord("ya");

// A clause-closing verb form that never gets the inserted conjunction.
inline constexpr vrn::AzForm kPredicateStopWord("deyə");
// A word whose code string is always "001011".
inline constexpr vrn::AzForm kCode001011Word("var");
// Words that open a clause before a plain finite verb: a four-letter start, and two
// whole words.
inline constexpr vrn::AzForm kClauseLeadStart("əgər");
inline constexpr vrn::AzForm kClauseLeadWord1("çünki");
inline constexpr vrn::AzForm kClauseLeadWord2("hərçənd");
// The partner word of a "001061" predicate.
inline constexpr vrn::AzForm kPredicatePairWord("olsa");
// Words of code "011" that close a clause after a predicate (blank-enclosed list), and
// those that always close one: the past copula written apart with its persons
// ("gəlmiş idik və ...", "evdə idik və ...").
inline constexpr vrn::AzForm kCode011PairList(" idi imiş idim idin idik idiniz idilər ");
inline constexpr vrn::AzForm kCode011Words(" idi idim idin idik idiniz idilər ");
inline constexpr vrn::AzForm kPredicateWord10("deyil");

// Words before a comma that keep the comma when the piece after it is cut; the
// one-letter one stays a clause on its own.
inline constexpr vrn::AzForm kCommaKeepWord1("o");
inline constexpr vrn::AzForm kCommaKeepWord2("bu");
inline constexpr vrn::AzForm kSingleLetterWord("o");

// The vowels; the a/ə and the ı/i/u/ü of a suffix, and which of each follows each
// vowel in turn (vowel harmony: "Tomu", "Leylanın", "Kamrana", "Bakıdan").
inline constexpr vrn::AzForm kVowelLetters("aıoueəiöü");
inline constexpr vrn::AzForm kWideVowels("aə");
inline constexpr vrn::AzForm kWideVowelAfter("aaaaəəəəə");
inline constexpr vrn::AzForm kNarrowVowels("ıiuü");
inline constexpr vrn::AzForm kNarrowVowelAfter("ııuuiiiüü");
// The buffer letters before a case ending after a vowel ("Leylanın", "Leylaya").
inline constexpr vrn::AzForm kBufferLetters("ny");
// The plural endings, back and front: a compound's head takes one before the
// compound's -(s)ı ("sinif yoldaşları", "diş həkimləri").
inline constexpr vrn::AzForm kPluralBack("lar");
inline constexpr vrn::AzForm kPluralFront("lər");
inline constexpr vrn::AzForm kBufferS("s");
inline constexpr vrn::AzForm kBufferY("y");
// The present -(y)ır and its negation -mır after a verb stem: the "m" of the negation
// and the "r" after the narrow vowel.
inline constexpr vrn::AzForm kNegationM("m");
inline constexpr vrn::AzForm kPresentR("r");
inline constexpr vrn::AzForm kConverbB("b");  // the last letter of the converb -(y)ıb
// The endings of surnames ("Məmmədov", "Əliyeva", "Hüseynli", "Rəsulzadə"): a
// capitalised word read as a name keeps one before its case ending ("Həsənovanı" is
// Həsənova + the accusative, not Həsənovan + ı); one in -lı is a name whole.
inline constexpr vrn::AzForm kSurnameEndings(" ov ev ova eva lı li lu lü zadə ");
inline constexpr vrn::AzForm kWholeSurnameEndings(" lı li lu lü ");
// The buffer before the accusative after "your" on a vowel stem ("nömrə-n-i").
inline constexpr vrn::AzForm kBufferN("n");

// The letters of the endings that make a verb of a verb, a noun or an adjective
// (derived stems the look-up reads from the stem the dictionary holds): the causative
// -dır after a consonant and -t after a vowel or the l, r of a longer stem ("yetişdir",
// "oxut", "azalt"), its t written d before a vowel ("incidəcək"); the reciprocal -ış
// ("döyüş"); -laş and -lan of nouns and adjectives ("gözəlləş", "qəzəblən").
inline constexpr vrn::AzForm kCausativeD("d");
inline constexpr vrn::AzForm kCausativeR("r");
inline constexpr vrn::AzForm kCausativeT("t");
inline constexpr vrn::AzForm kCausativeTAfter("lr");
inline constexpr vrn::AzForm kReciprocalS("ş");
inline constexpr vrn::AzForm kBecomeL("l");
inline constexpr vrn::AzForm kBecomeN("n");

// Every letter of the alphabet, each small form followed by its capital. All 32
// letters are listed, so that a word beginning with ı or ğ is inflected like any other.
inline constexpr vrn::AzForm kAlphabetLetters(
    "aAbBcCçÇdDeEəƏfFgGğĞhHxXıIiİjJkKqQlLmMnNoOöÖpPrRsSşŞtTuUüÜvVyYzZ");

// ---- the copula written apart (the clause analysis) ----
// The past "idi" and the negative "deyil" follow the nominal word they belong to;
// "deyil" takes "dir" for the third person and "di" for the past. The person endings
// after them, each blank-enclosed list holding the ending after "idi" and after "deyil"
// (or "deyildi"): I, you, we, you (plural), they.
inline constexpr vrn::AzForm kPastCopula("idi");
// An existence word with its past joined to it ("var idi", "yox idi").
inline constexpr vrn::AzForm kExistencePastTail(" idi");
inline constexpr vrn::AzForm kNegativeCopula("deyil");
inline constexpr vrn::AzForm kNegativeCopulaThird("dir");
inline constexpr vrn::AzForm kNegativeCopulaPast("di");
inline constexpr vrn::AzForm kCopulaEndingI(" m əm ");
inline constexpr vrn::AzForm kCopulaEndingYou(" n sən ");
inline constexpr vrn::AzForm kCopulaEndingWe(" k ik ");
inline constexpr vrn::AzForm kCopulaEndingYouPlural(" niz siniz ");
inline constexpr vrn::AzForm kCopulaEndingThey(" lər ");
// Existence words: with "idi" they say "there was", which is not a nominal predicate.
inline constexpr vrn::AzForm kExistenceWords(" var yox ");
// Question words that are the predicate when they end a verbless clause bare ("Kitab
// harada?"), by stem.
inline constexpr vrn::AzForm kQuestionPredicateStems(" harada hara nə kim necə hansı neçə ");
// Demonstratives that are the subject when they stand right before the predicate
// ("Bu nədir?", "O kimdir?"), and the question word before which "o" stays "that".
inline constexpr vrn::AzForm kDemonstrativeSubjects(" o bu ");
inline constexpr vrn::AzForm kFarDemonstrative("o");
// The pronoun of the third person singular a clause without a subject is given.
inline constexpr vrn::AzForm kThirdPersonPronoun("o");
inline constexpr vrn::AzForm kThirdPersonPluralPronoun("onlar");
inline constexpr vrn::AzForm kWhatStem("nə");
// The noun whose bare locative as a predicate is "at home" ("Onlar evdədirlər").
inline constexpr vrn::AzForm kHomeStem("ev");
// The place whose bare locative is "at" the place without an article, like "at home":
// work ("Sabah işdə olacaqsan?" Will you be at work tomorrow?).
inline constexpr vrn::AzForm kWorkStem("iş");

// ---- words the English clause synthesis tests ----

// A word whose English goes to the front of the next segment (blank-enclosed list),
// in small letters; the words of opinion lead their clause too ("Məncə, o gələcək." I
// think he will come).
inline constexpr vrn::AzForm kLeadWords(
    " amma onagörə odurki məncə fikrimcə zənnimcə bizcə başqa_sözlə bildiyim_qədər bildiyimiz_qədər qısa_desək ");
// Words whose code string is dropped before the subject and objects are sought
// (blank-enclosed list).
inline constexpr vrn::AzForm kCodeClearWords(" lap daha ");
// Predicates that take the noun before them as their complement ("became a teacher").
inline constexpr vrn::AzForm kNounComplementPredicate1("oldu");
inline constexpr vrn::AzForm kNounComplementPredicate2("olur");
inline constexpr vrn::AzForm kNounComplementPredicate3("olacaq");
// Times of day read as "in the ..." and "at ..." (blank-enclosed lists).
inline constexpr vrn::AzForm kInTheWords(" səhər axşam ");
inline constexpr vrn::AzForm kAtTheWords(" gecə günorta gecəyarısı ");
// Days read as "on ..." (whole phrases between bars).
inline constexpr vrn::AzForm kOnThePhrases(
    "|bazar ertəsi|çərşənbə axşamı|çərşənbə|cümə axşamı|cümə|şənbə|bazar"
    "|bazar ertəsi günü|çərşənbə axşamı günü|çərşənbə günü|cümə axşamı günü|cümə günü"
    "|şənbə günü|bazar günü|həftə sonu|həftə sonunda|ad günü|ad günündə|bayram günü"
    "|istirahət günü|iş günü|");
// The days read as "at the ..." before the "on" of the list above (whole phrases between
// bars): "Həftə sonu evdə qaldıq." We stayed at home at the weekend.
inline constexpr vrn::AzForm kAtTheWeekendPhrases("|həftə sonu|");
// Beginnings of predicate forms (two of three letters, one of two) after which a
// noun read as a time adverbial stays in place; the two-letter one also keeps two
// nouns from joining with an article.
inline constexpr vrn::AzForm kPredicateBeginning1("get");
inline constexpr vrn::AzForm kPredicateBeginning2("gəl");
inline constexpr vrn::AzForm kPredicateBeginningShort("ol");
// The role labels the synthesis writes for the predicate and the modal word.
inline constexpr vrn::AzForm kPredicateRoleLabel("xəbər");
inline constexpr vrn::AzForm kModalRoleLabel("modal söz 00");
// Units after a number that make a phrase of time or measure (blank-enclosed list).
inline constexpr vrn::AzForm kNumberPhraseUnits(" il ay gün saat dəqiqə həftə dəfə manat kilo metr ");
// Predicate forms whose "[4H]" slot is not filled with the complement
// (blank-enclosed list), and the one whose "[5H]" slot takes the case adverbials.
inline constexpr vrn::AzForm kSlot4HExceptions(" var yox ");
inline constexpr vrn::AzForm kSlot5HPredicateForm("qorxur");

// Adjectives whose complement is the ablative, not the compared word ("səndən razıyam"
// I am pleased with you, "evdən uzaq" far from home; blank-enclosed list).
inline constexpr vrn::AzForm kAblativeComplementAdjectives(
    " razı narazı məmnun uzaq asılı azad xəbərsiz məhrum ibarət fərqli başqa qorxaq ");
// Verbs of motion whose dative is the goal ("to the market"), by their stems and
// alternate stems (blank-enclosed list).
inline constexpr vrn::AzForm kMotionVerbStems(
    " get ged gəl qayıt qayıd qaç köç uç apar ");
// The goal "ev" is "home" after a verb of motion, without "to" ("evə gedir" "goes
// home", "evə getmək" "to go home").
inline constexpr vrn::AzForm kGoalHomeWord("ev");
// Goals that take "to" without an article ("to school", "to work"; blank-enclosed).
inline constexpr vrn::AzForm kGoalBareWords(" məktəb iş dərs yataq ");
// Vehicles: with -la after a verb of motion "by bus" (blank-enclosed list).
inline constexpr vrn::AzForm kVehicleNouns(
    " avtobus maşın qatar təyyarə gəmi velosiped taksi metro tramvay ");
// The verb whose dative takes "at" ("filmə baxır" "looks at the film").
inline constexpr vrn::AzForm kLookVerbStem("bax");
// Other verbs whose dative takes "at" ("uşağa gülümsədi" smiled at the child,
// "müəllimə qışqırdı" shouted at the teacher; blank-enclosed list).
inline constexpr vrn::AzForm kDativeAtVerbStems(" gülümsə qışqır ");
// The ear word before "as" makes listening ("musiqiyə qulaq asır" listens to music):
// its dative is "to", not the place a thing hangs.
inline constexpr vrn::AzForm kEarWord("qulaq");
// Verbs of putting a thing somewhere: their dative is the place it comes to rest, "on"
// it, or "in" it for the containers below ("Kitabı masaya qoy." Put the book on the
// table; "Pulu cibinə qoydu." He put the money in his pocket). Blank-enclosed lists.
inline constexpr vrn::AzForm kPlacingVerbStems(" qoy as yerləşdir sal ");
// Verbs of throwing: their dative is where the thing lands, "into" it ("Kağızı zibil
// qutusuna atdı." He threw the paper into the bin), or the person it goes "to".
inline constexpr vrn::AzForm kThrowingVerbStems(" at tulla ");
inline constexpr vrn::AzForm kContainerNouns(
    " cib çanta qutu şkaf soyuducu səbət stəkan fincan qab siyirmə çekməcə otaq zibil qazan "
    "kisə torba çamadan su su vaza bank ");
// Verbs whose dative person is the one addressed ("kimə yazırsan" "who do you write
// to"); the question word keeps the "to" at the end (blank-enclosed list).
inline constexpr vrn::AzForm kAddressVerbStems(" yaz de deyir göndər ver zəng göstər ");
// Verbs whose dative person is the one the thing is got or made for: asked about, the
// question word keeps "for" at the end ("Çantanı kimə aldın?" Who did you buy the bag
// for?; blank-enclosed list).
inline constexpr vrn::AzForm kBenefactiveVerbStems(" al götür bişir tik sifariş seç tap düzəlt ");
// Verbs whose dative is the English direct object ("evə girdi" entered the house,
// "kluba qoşuldu" joined the club, "anama zəng etdim" called my mother, "anama kömək
// etdim" helped my mother, "qripə yoluxdum" caught the flu, "uşağa ad qoyduq" named the
// child; blank-enclosed list).
inline constexpr vrn::AzForm kDativeObjectVerbStems(" gir qoşul zəng kömək cavab yolux ad ");
// Two-word phrases whose dative is their object, where the first word alone is no sign
// ("nənəmə baş çəkdim" visited my grandma, but "ona nə baş verdi" happened to him;
// "|"-enclosed list of the phrases' first word and verb stem).
inline constexpr vrn::AzForm kDativeObjectPhrases("|baş çək|baş vur|");
// Verbs of preparing, whose dative is what one prepares for ("imtahana hazırlaşır" gets
// ready for the exam), and of being late for it ("dərsə gecikdim" I was late for the
// lesson; blank-enclosed list).
inline constexpr vrn::AzForm kDativeForVerbStems(" hazırla hazırlaş gecik ");
// The verb of being late, whose goals "məktəb" and "iş" take "for" without an article
// ("işə gecikdi" was late for work).
inline constexpr vrn::AzForm kLateVerbStem("gecik");
inline constexpr vrn::AzForm kLateBareGoals(" məktəb iş ");
// "gec qal" (stay late), the phrase of being late: its dative is taken like that of "gecik".
inline constexpr vrn::AzForm kLateWord("gec");
inline constexpr vrn::AzForm kStayVerbStem("qal");
// Verb phrases whose dative is where or what to the subject goes or is asked ("dağlara
// səyahət etdik" travelled to the mountains, "ad gününə dəvət etdi" invited ... to the
// birthday, "qrupa əlavə etdim" added ... to the group), by their first word
// (blank-enclosed list).
inline constexpr vrn::AzForm kDativeToPhraseHeads(" səyahət dəvət əlavə ");
// Verbs whose bare noun right before them is the role they are done in, with "as"
// ("müəllim işləyir" works as a teacher; blank-enclosed list).
inline constexpr vrn::AzForm kAsRoleVerbStems(" işlə çalış ");
// Activities one goes to in the dative, with the English a verb of motion takes them
// with ("gəzintiyə getdik" went for a walk, "balığa gedir" goes fishing), each
// "|stem=English|".
inline constexpr vrn::AzForm kActivityGoals(
    "|gəzinti=for a walk|səyahət=on a trip|ekskursiya=on an excursion|ov=hunting|balıq=fishing|balığ=fishing"
    "|alış-veriş=shopping|");
// Verbs of going out, whose place left in the ablative English says as the object of
// "leave" ("evdən çıxdım" I left the house; blank-enclosed list).
inline constexpr vrn::AzForm kGoingOutVerbStems(" çıx ");
// Means of talking that English says with "on the" ("telefonla danışdım" spoke on the
// phone; blank-enclosed list).
inline constexpr vrn::AzForm kOnTheMeansNouns(" telefon ");
// Means of sending and paying that English says with a bare "by" ("poçtla göndərdi" sent
// by post, "kartla ödədim" paid by card; blank-enclosed list).
inline constexpr vrn::AzForm kByMeansNouns(" poçt e-poçt faks kuryer kart ");
// Verbs whose receiver, a pronoun in the dative, English says right after the verb
// and before the thing ("gave him a book", "told us the tale", "bought you a present");
// by their stems or a verb phrase's first word (blank-enclosed list).
inline constexpr vrn::AzForm kReceiverFirstVerbStems(" ver göndər danış de göstər gətir öyrət sat al yaz oxu arzula ");
// Verbs whose receiver English says with "to" after the thing ("explained everything to
// them", "recommend this book to you"; blank-enclosed list).
inline constexpr vrn::AzForm kReceiverWithToVerbStems(" izah tövsiyə təqdim apar ");
// Verbs whose dative noun is the one the thing is for ("qardaşıma velosiped alacağam"
// will buy a bicycle for my brother; blank-enclosed list).
inline constexpr vrn::AzForm kReceiverWithForVerbStems(" al ");
// The question pronouns whose dative strands its preposition, with the stem "nə" takes
// before a vowel (blank-enclosed list).
inline constexpr vrn::AzForm kQuestionPronounStems(" kim nə nəy ");
// The seasons in the locative ("qışda" in winter), which open the English of a
// statement of the weather as a rule.
inline constexpr vrn::AzForm kSeasonLocatives(" qışda yayda yazda payızda ");
// "söz kəs" with a bare "söz" is getting engaged, what "nişanlan" says ("Onlar söz
// kəsdilər." They got engaged).
inline constexpr vrn::AzForm kEngagementWord("söz");
inline constexpr vrn::AzForm kEngagementVerb("kəs");
inline constexpr vrn::AzForm kEngagedVerb("nişanlan");
// Words of degree before an attribute ("çox soyuq" very cold), which leave a statement of
// the attribute as a rule what it is.
inline constexpr vrn::AzForm kDegreeBeforeAttribute(" çox lap olduqca bir az daha ən ");
// "kim" and "nə" in a case, which ask in a clause of an indirect question ("Bilmirəm, o
// kimə yazıb." I do not know who he wrote to); "kimi" is "like" after a noun and stays out.
inline constexpr vrn::AzForm kAskedInCaseWords(" kimə kimin kimdən kimlə kiminlə kimdə nəyi nəyə nədən nəyin nəylə nədə ");
// "what", which a verb of the speaker or the hearer asks for as its object, never as its
// subject ("Nə etdik?" What did we do?; blank-enclosed list).
inline constexpr vrn::AzForm kWhatPronounWords(" nə ");
// Place nouns whose dative is a postposition after a genitive ("anasının yanına"):
// no goal of their own (blank-enclosed list).
inline constexpr vrn::AzForm kPostpositionPlaceNouns(" yan üst alt arxa ön qarşı iç ara ");

// ---- word-combination rules ----
// Lists are blank-separated with a blank at each end; a word is tested with a blank
// added at each end, so a run of adjacent entries matches as well.
//
// Joining words of coordination: "and" alone and "or" as two words (with "_" in the
// one list and a blank in the other, so the second list accepts either word alone).
inline constexpr vrn::AzForm kCoordWords2(" və və_ya ");
inline constexpr vrn::AzForm kCoordWords3(" və və ya ");
// Capital letters a proper name may begin with: all 32, all but ğ, all but ğ and ı.
inline constexpr vrn::AzForm kCapitalLetters32(" ABCÇDEƏFGĞHXIİJKQLMNOÖPRSŞTUÜVYZ ");
inline constexpr vrn::AzForm kCapitalLetters31("ABCÇDEƏFGHXIİJKQLMNOÖPRSŞTUÜVYZ");
inline constexpr vrn::AzForm kCapitalLetters30("ABCÇDEƏFGHXİJKQLMNOÖPRSŞTUÜVYZ");
// Genitive endings of a name: after a consonant, after a vowel, and a doubled
// ending that a name ending in the ending's own vowel shows.
inline constexpr vrn::AzForm kGenitiveEndings2(" ın in un ün ");
inline constexpr vrn::AzForm kGenitiveEndings3(" nın nin nun nün ");
inline constexpr vrn::AzForm kGenitiveEndings4(" ının inin unun ünün ");
// "according to (someone's) words": the phrase after a name in the genitive.
inline constexpr vrn::AzForm kAccordingToPhrase("sözlərinə görə");
// The dative of "söz" (word) or "fikir" (opinion) before "görə": "according to ...",
// "in ... opinion" (Leylanın sözlərinə görə, mənim fikrimə görə).
inline constexpr vrn::AzForm kAccordingToPostposition("görə");
inline constexpr vrn::AzForm kWordsNounStem("söz");
inline constexpr vrn::AzForm kOpinionNounStems(" fikir fikr ");
// "is ... years old", searched inside a word form.
inline constexpr vrn::AzForm kAgePhrase(" yaşı var");
// Genitive personal pronouns: first and second person (clause pattern), all six in
// person order (step-6 rules), and the possessors of the possessive rules.
inline constexpr vrn::AzForm kGenitivePronouns4(" mənim sənin bizim sizin ");
inline constexpr vrn::AzForm kGenitiveI("mənim");
inline constexpr vrn::AzForm kGenitiveYou("sənin");
inline constexpr vrn::AzForm kGenitiveHe("onun");
inline constexpr vrn::AzForm kGenitiveWe("bizim");
inline constexpr vrn::AzForm kGenitiveYouPlural("sizin");
inline constexpr vrn::AzForm kGenitiveThey("onların");
inline constexpr vrn::AzForm kPronounThey("onlar");
// The question word "who" as a subject.
inline constexpr vrn::AzForm kQuestionWho("kim");
// Pronouns in the dative: the one who needs something with "lazımdır".
inline constexpr vrn::AzForm kDativeMe("mənə");
inline constexpr vrn::AzForm kDativeYou("sənə");
inline constexpr vrn::AzForm kDativeHim("ona");
inline constexpr vrn::AzForm kDativeUs("bizə");
inline constexpr vrn::AzForm kDativeYouPlural("sizə");
inline constexpr vrn::AzForm kDativeThem("onlara");
// The adjective "necessary" as a predicate.
inline constexpr vrn::AzForm kNecessaryWord("lazım");
inline constexpr vrn::AzForm kGenitiveThirdPersons(" onun onların özünün ");
// Personal pronouns (nominative).
inline constexpr vrn::AzForm kPersonalPronouns(" mən sən o biz siz onlar ");
// The pronouns that, right after a name set off by its comma at the opening of a
// sentence, show the name is the one addressed: "Orxan, sən ..." (Orkhan, you ...).
inline constexpr vrn::AzForm kAfterCalledName(" mən sən biz siz ");
// Verbs of saying and writing, by stem: a quotation right before one of them is speech
// to translate ("Anam "Tez gəl" yazdı." My mother wrote "Come quickly"), not a name.
inline constexpr vrn::AzForm kSayingVerbStems(" de yaz soruş qışqır söylə pıçılda təkrarla bağır ");
inline constexpr vrn::AzForm kAskingVerbStem("soruş");
// "ya X, ya da Y" (either X or Y): the first "ya" opening the sentence and the pair's
// second half.
inline constexpr vrn::AzForm kEitherOpening("ya ");
inline constexpr vrn::AzForm kEitherSecond(" ya da ");
// "X-dan başqa" (besides X) and the question words a question asks with after it.
inline constexpr vrn::AzForm kBesidesWord("başqa");
inline constexpr vrn::AzForm kBesidesQuestionWords(" nə kim nələr kimlər ");
// The pronoun of the one hearer, whose genitive owns a noun in -(ı)n ("sənin kitabın").
inline constexpr vrn::AzForm kSecondPersonPronoun("sən");
// "sonra" opening a clause: "then", which shares the subject of the clause before.
inline constexpr vrn::AzForm kThenWord("sonra");
// "ona görə", "buna görə" (because of that) opening a sentence or a clause after a
// comma: "that is why", after the comma "so" ("Başı ağrıyır, ona görə yatır." He has a
// headache, so he is lying down); the one word the pair becomes.
inline constexpr vrn::AzForm kReasonPronouns(" ona buna ");
inline constexpr vrn::AzForm kReasonPostposition("görə");
inline constexpr vrn::AzForm kThatIsWhyWord("onagörə");
inline constexpr vrn::AzForm kSoWord("odurki");
// The contrasts that open a clause ("amma gəlmədi" but he did not come).
inline constexpr vrn::AzForm kButWords(" amma lakin ancaq ");
// "or" between the alternatives of a question, each of which it asks.
inline constexpr vrn::AzForm kAlternativeOr("yoxsa");
// The tail of an embedded yes-or-no question ("Bilmirəm, o gələcək, ya yox." I do not
// know whether he will come or not), after its comma.
inline constexpr vrn::AzForm kOrNotTails(" ya_yox yoxsa_yox ya_da_yox ");
// The question word of the owner ("Bu kimin kitabıdır?" Whose book is this?).
inline constexpr vrn::AzForm kWhoseWord("kimin");
// The noun that takes the pronoun genitive code after a noun ("oneself's").
inline constexpr vrn::AzForm kOwnGenitiveNoun("özünün");
// "öz" (own) before an owned noun, written before the company of a name's own ("Nigar
// anası ilə" Nigar ... with her mother).
inline constexpr vrn::AzForm kOwnWord("öz");
// "not only ... but also": the restrictive words and the negation words.
inline constexpr vrn::AzForm kRestrictiveWords(" təkcə yalnız ancaq ");
// The joining word "and" the normalising replacements write between two members.
inline constexpr vrn::AzForm kAndWord("və");
// "Nə X, nə də Y" (neither X nor Y): the word that opens each member.
inline constexpr vrn::AzForm kNeitherWord("nə");
// "İstər X olsun, istərsə də Y" (whether it is X or Y): the words of the pair.
inline constexpr vrn::AzForm kWhetherWord("istər");
inline constexpr vrn::AzForm kWhetherSecondWord("istərsə");
inline constexpr vrn::AzForm kLetItBeWord("olsun");
// "Hətta X da" (even X): the word that opens the sentence.
inline constexpr vrn::AzForm kEvenWord("hətta");
// The question words that a conditional after them makes "-ever" ("Nə istəsən, al."
// Whatever you want, buy; "Harada olsan, ..." Wherever you are; "kim" whoever, the
// conditional's subject; "nə vaxt" whenever; blank-enclosed list of places).
inline constexpr vrn::AzForm kFreeChoiceThing("nə");
// The words after "nə" that make it another question ("nə qədər" how much, "nə üçün"
// why; blank-enclosed list).
inline constexpr vrn::AzForm kAfterWhatOtherQuestion(" qədər üçün cür növ ");
inline constexpr vrn::AzForm kFreeChoicePlaces(" harada hara haraya ");
inline constexpr vrn::AzForm kFreeChoiceWhen("nə vaxt");
inline constexpr vrn::AzForm kFreeChoiceWho("kim");
// "nə olsa" whatever happens: the conditional of "ol" after "nə".
inline constexpr vrn::AzForm kHappensConditional("olsa");
// "kaş" (if only) opening a wish, and the "ki" that may follow it ("Kaş ki gələydin.").
inline constexpr vrn::AzForm kWishWord("kaş");
inline constexpr vrn::AzForm kWishThatWord("ki");
// The person endings of the past optative (-aydı, "olaydın") and of the past
// conditional (-saydı, "olsaydın"), back and front (blank-enclosed lists).
inline constexpr vrn::AzForm kPastOptativeEndings(
    " aydım aydın aydı aydıq aydınız aydılar əydim əydin əydi əydik əydiniz əydilər ");
inline constexpr vrn::AzForm kPastConditionalEndings(
    " saydım saydın saydı saydıq saydınız saydılar səydim səydin səydi səydik səydiniz səydilər ");
// The verb stems whose last "t" is "d" before a vowel (get: gedəydim).
inline constexpr vrn::AzForm kVoicedTStems(" ged ed ");
// The noun of a verb phrase that a doubled converb may follow ("qulaq asa-asa"
// listening; blank-enclosed list).
inline constexpr vrn::AzForm kConverbPhraseNouns(" qulaq ");
// The accusative of the verbal noun ("içməyi", "oxumağı") and the past of saying after
// which it is what one is told to do (blank-enclosed lists).
inline constexpr vrn::AzForm kVerbalNounObjectEndings(" mağı məyi ");
inline constexpr vrn::AzForm kToldForms(" dedi dedim dedin dedik dediniz dedilər ");
// The ending of the -arkən converb after the converb's vowel ("baxa" baxarkən).
inline constexpr vrn::AzForm kWhileConverbTail("rkən");
inline constexpr vrn::AzForm kNegationWords(" deyil yox ");
// Third-person possessive endings of two letters.
inline constexpr vrn::AzForm kPossessiveEndings(" sı si su sü ");
// Words of the existence and non-existence predicates.
// The last word of a have-construction whose possessed nouns a comma may list ("Mənim
// iki bacım, bir qardaşım var." I have two sisters and one brother; blank-enclosed).
inline constexpr vrn::AzForm kHaveListEnds(" var varmı yoxdur yox vardır ");
inline constexpr vrn::AzForm kExistencePredicates(" var yox idi imiş deyil vardır yoxdur ");
// Postpositions (one of two words joined by "_"); the one after which the next word
// takes the noun group; the clause particle; link words (one also a postposition).
inline constexpr vrn::AzForm kPostpositionWords(
    " üçün ilə kimi qədər sonra əvvəl görə haqqında barədə tərəfindən başqa savayı qarşı "
    "doğru sarı ötrü üzrə ərzində içində üstündə altında yanında arxasında önündə "
    "ilə_birlikdə bəri ətrafında daxilində boyunca boyu yaxınlığında arasında qarşısında qabağında "
    "vasitəsilə üzərində xaricində yuxarısında aşağısında içinə üstünə yanına tərəf "
    "baxmayaraq dək sayəsində ardınca əvəzinə ");
inline constexpr vrn::AzForm kPostposition965("ərzində");
inline constexpr vrn::AzForm kClauseParticleWord("isə");
inline constexpr vrn::AzForm kLinkWords4(" kimi tək təki sayaq ");
// "between": two names joined by "with" before it become "between A and B".
inline constexpr vrn::AzForm kBetweenWord("arasında");
// "kimi" (like) after a noun: "Gülnar anası kimi" like her mother.
inline constexpr vrn::AzForm kLikeWord("kimi");
inline constexpr vrn::AzForm kWithWord(" ilə");
inline constexpr vrn::AzForm kWithEndings(" la lə ");
// "kind, sort", whose English is the fixed text the noun-group rule tests.
inline constexpr vrn::AzForm kKindWord("çeşid");
// A stem that keeps the second-person possessive rule away.
inline constexpr vrn::AzForm kBlockingStem("kitab");
// Time nouns: two read "time", the third "period".
inline constexpr vrn::AzForm kTimeNoun1("vaxtı");
inline constexpr vrn::AzForm kTimeNoun2("zamanı");
inline constexpr vrn::AzForm kTimeNoun3("dövrü");
// Places and groups a superlative picks its best one in ("şəhərin ən gözəl parkı" the
// most beautiful park in the city, "sinfin ən yaxşı şagirdi").
inline constexpr vrn::AzForm kSuperlativeGroupStems(
    " şəhər ölkə dünya sinif sinf məktəb kənd ailə komanda universitet bölgə rayon qəsəbə küçə "
    "dünya məhəllə bina ev otaq qrup zal mağaza muzey park bağ restoran ");
// ---- end of the word-combination block ----


// ---- later pair rules and the passes after the pass loop ----
// Last words of a postposition group whose English goes behind the next noun (one
// token is two words joined by "_").
inline constexpr vrn::AzForm kLastWordList11(
    " qədər sonra əvvəl görə üçün kimi ilə qarşı doğru başqa ilə_birlikdə ");
// "as": the postposition found after another word of a slot; "not" (five letters).
inline constexpr vrn::AzForm kAsWord(" kimi");
inline constexpr vrn::AzForm kNotWord("deyil");
// Be-clauses: "... olduğu kimi" (as X is Y) and "... olmadığı kimi" (as X is not Y),
// with the first-person forms, the closing words, and the endings of the merged form.
inline constexpr vrn::AzForm kBePositivePrefix("olduğu");
inline constexpr vrn::AzForm kBePositiveFirstPerson("olduğum");
inline constexpr vrn::AzForm kBeNegativePrefix("olmadığı");
inline constexpr vrn::AzForm kBeNegativeFirstPerson("olmadığım");
inline constexpr vrn::AzForm kBeClosingA("təki");
inline constexpr vrn::AzForm kBeClosingB("kimi");
inline constexpr vrn::AzForm kBePositiveMergeEnding(" olduğundan ");
inline constexpr vrn::AzForm kBeNegativeMergeEnding(" olmadığından ");
// The one-word be-clause form "olduğundan" / "olmadığından" the scan looks for.
inline constexpr vrn::AzForm kBeScanStem("oldu");
inline constexpr vrn::AzForm kBeScanEnding("dan");
inline constexpr vrn::AzForm kBeScanFirstPerson("olduğumdan");
inline constexpr vrn::AzForm kBeNegativeScanStem("olmadı");
inline constexpr vrn::AzForm kBeNegativeScanFirstPerson("olmadığımdan");
// A particle a noun absorbs ("even"); the word dropped before a time-relation word
// ("from this" in "from this on").
inline constexpr vrn::AzForm kAbsorbedParticle("dahi");
inline constexpr vrn::AzForm kDroppedBeforeTime("bundan");
// Time expressions: the relation words (the first three "before", the others
// "after"), the units, two endings of "when" forms, and single words.
inline constexpr vrn::AzForm kTimeRelationWords(" əvvəl qabaq öncə sonra sonradan ");
inline constexpr vrn::AzForm kTimeBeforeWords(" əvvəl qabaq öncə ");
inline constexpr vrn::AzForm kTimeUnitWords(
    " saniyə dəqiqə saat gün həftə ay il əsr dəfə gecə ");
inline constexpr vrn::AzForm kTimeEndings(" dıqda dikdə ");
inline constexpr vrn::AzForm kTimeBeforeWord("öncə");
inline constexpr vrn::AzForm kTimeAfterWord("sonra");
inline constexpr vrn::AzForm kTimeSinceWord("bəri");
// After the -(y)an participle in the dative: "until" ("Uşaqlar yatana qədər" until the
// children fall asleep).
inline constexpr vrn::AzForm kTimeUntilWords(" qədər dək ");
// "kimi" after a participle with its person: "as" ("bildiyiniz kimi" as you know).
inline constexpr vrn::AzForm kParticipleAsWord("kimi");
// The verb that makes the -(y)ıb converb before it its object: "oxuyub bitirdi" "finished
// reading".
inline constexpr vrn::AzForm kFinishVerbStem("bitir");
inline constexpr vrn::AzForm kSingularCountWord("bir");
// "biri": one of the plural ablative before it ("uşaqlardan biri" one of the children).
inline constexpr vrn::AzForm kOneOfThemWord("biri");
// Genitives whose English goes first (the pronoun forms).
inline constexpr vrn::AzForm kLeadingGenitives(" onun bunun şunun ");
// Distances: the words "at a distance" and the count word.
inline constexpr vrn::AzForm kDistanceWords(" məsafədə aralıda uzaqlıqda məsafəsində ");
inline constexpr vrn::AzForm kDistanceCountWord("bir");
// "both ... and": a verb form holding it is no clause of its own.
inline constexpr vrn::AzForm kBothAndPhrase("həm də");
// "with" read as "and" between unlike words; "or" of the triples; "except".
inline constexpr vrn::AzForm kJoiningWith("ilə");
// Days compared with each other: the ablative of the one ("dünəndən" than yesterday) and
// the day that is then the subject ("bu gün" today).
inline constexpr vrn::AzForm kComparedDayAblatives(" dünəndən sabahdan bu gündən srağagündən birigündən ");
inline constexpr vrn::AzForm kComparedDays(" bu gün bugün dünən sabah srağagün birigün ");
inline constexpr vrn::AzForm kJoiningOr("ya");
inline constexpr vrn::AzForm kExceptStem("savayı");
// The hyphen and the joining words of coordination.
inline constexpr vrn::AzForm kHyphenList(" - və və_ya ");
// ---- end of the later-rules block ----

// ---- English words the article step tests (plain English, lower case) ----
// First words of a noun phrase that leave no room for an article ("last"/"next" of
// the time expressions: "last year").
inline constexpr std::u16string_view kEnglishDeterminers =
    u" the a an this that these those my your his her its our their every each some any"
    u" last next only"
    u" no all both many much few several another such which what whose how one two three"
    u" four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen"
    u" seventeen eighteen nineteen twenty thirty forty fifty sixty seventy eighty ninety"
    u" hundred thousand million ";
// Words spelt with a vowel that sound a consonant first ("a university"), and words
// spelt with h that sound a vowel first ("an hour").
inline constexpr std::u16string_view kConsonantSoundStarts = u" uni use usu uti eu one once ";
inline constexpr std::u16string_view kVowelSoundStarts = u" hour honest honour heir ";

}  // namespace azen::words
