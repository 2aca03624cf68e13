#pragma once
// The data of the normalising replacements of a sentence, group by group in the order
// they run (UnAzEnTransfer_Rewrites.cpp runs them). Texts are Azerbaijani in UTF-8,
// put into the 8-bit form once. A text that begins or ends with a blank is a whole
// word or phrase: the sentence carries blanks at its edges while the list runs.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace azen::rewrites {

struct Pair {
  std::string_view find;
  std::string_view replace;
};

// --- Added blanks: every group down to kJoinedConnective puts a blank at each edge
// of the sentence before each of its replacements.

inline constexpr Pair kBlankRuns[] = {{"   ", " "}, {"  ", " "}};
inline constexpr Pair kDashComma[] = {{" - ", ", "}};
inline constexpr Pair kFillerWord[] = {{" axı ", " "}};

// Colloquial and emphatic forms after a blank into the shorter standard form.
inline constexpr Pair kShorterForms[] = {
    {" nə üçün ", " niyə "},          {" elə bil ki ", " sanki "},
    {" heç bir vaxt ", " heç vaxt "}, {" ola bilsin ki ", " bəlkə "},
    {" ola bilər ki ", " bəlkə "},    {" yəqin ki ", " yəqin "},
    {" əlbəttə ki ", " əlbəttə "},    {" doğrudan da ", " həqiqətən "},
    {" həqiqətən də ", " həqiqətən "}, {" hələ ki ", " hələ "},
    {" nəhayət ki ", " nəhayət "},    {" əvvəl-əvvəl ", " əvvəlcə "},
};

// "In other words" (first and third, the comma stays) and "right now" (second and
// fourth) into one word each.
inline constexpr Pair kOneWordPhrases[] = {
    {" başqa sözlə, ", " başqa_sözlə, "},
    {" elə indi ", " indi "},
    {" başqa cür desək, ", " başqa_sözlə, "},
    {" məhz indi ", " indi "},
};

inline constexpr Pair kOften[] = {{" tez tez ", " tez-tez "}};

// Ways of saying "in short", each before a comma, into one joined token.
inline constexpr std::string_view kInShort = " qısa_desək, ";
inline constexpr Pair kInShortForms[] = {
    {" bir sözlə, ", kInShort},     {" qısaca desək, ", kInShort}, {" qısa desək, ", kInShort},
    {" sözün qısası, ", kInShort},  {" bir kəlmə ilə, ", kInShort}, {" xülasə desək, ", kInShort},
};

inline constexpr std::string_view kAlways = " həmişə ";
inline constexpr Pair kAlwaysForms[] = {
    {" hər zaman ", kAlways}, {" hər vaxt ", kAlways}, {" daim ", kAlways}};

// A common replacement and two more texts that join it only while the sentence does
// not hold it yet (tested once, before the conditional pair).
struct ConditionalGroup {
  std::string_view common;
  std::span<const Pair> always;
  std::span<const Pair> whileAbsent;
};

inline constexpr std::string_view kPlease = " xahiş edirəm ";
inline constexpr Pair kPleaseAlways[] = {{" xahiş eləyirəm ", kPlease}, {" xayiş edirəm ", kPlease}};
inline constexpr Pair kPleaseWhileAbsent[] = {{" xahiş edərəm ", kPlease}, {" xahiş olunur ", kPlease}};

inline constexpr std::string_view kGoodbye = " xudahafiz ";
inline constexpr Pair kGoodbyeAlways[] = {{" xudafiz ", kGoodbye}, {" xudahafis ", kGoodbye}};
inline constexpr Pair kGoodbyeWhileAbsent[] = {{" xuda hafiz ", kGoodbye},
                                               {" allaha ismarladıq ", kGoodbye}};

inline constexpr ConditionalGroup kPleaseGroup{kPlease, kPleaseAlways, kPleaseWhileAbsent};
inline constexpr ConditionalGroup kGoodbyeGroup{kGoodbye, kGoodbyeAlways, kGoodbyeWhileAbsent};

inline constexpr Pair kOrdinalFirst[] = {{" ilk ", " 1-ci "}};
inline constexpr Pair kEmphaticParticle[] = {{" ha ", " "}};
inline constexpr Pair kTheOther[] = {{" o biri ", " digər "}};

// Two-word texts into one word; the discourse openers get their comma. (A doubled "və"
// stays as the user wrote it.)
inline constexpr Pair kTwoWordJoins[] = {
    {" bu cür ", " belə "},        {" o cür ", " elə "},
    {" demək ki ", " deməli, "},   {" sözsüz ki ", " şübhəsiz, "},
    {" birinci növbədə ", " əvvəlcə, "}, {" ən əsası ", " əsasən, "},
    {" bir yerdə ", " birlikdə "}, {" çox vaxt ", " adətən "},
    {" ən axırda ", " nəhayət "},  {" ən sonda ", " nəhayət "},
    {" axır ki ", " nəhayət "},    {" bir daha ", " yenə "},
    {" yenə də ", " yenə "},       {" bəlkə də ", " bəlkə "},
    {" həm də ", " həmçinin "},    {" hətta ki ", " hətta "},
    {" xülasə olaraq ", " xülasə, "}, {" əksinə olaraq ", " əksinə, "},
    {" yəni ki ", " yəni, "},      {" nəticə etibarilə ", " nəticədə, "},
    {" lakin ki ", " lakin "},     {" amma ki ", " amma "},
    {" daha da ", " daha "},       {" indi də ", " indi "},
    {" sonra da ", " sonra "},     {" çox güman ", " yəqin "},
};

// A number hyphenated to its noun into the number and the noun.
inline constexpr Pair kNumberHyphen[] = {{" 100-faiz ", " 100 faiz "}};

// Both ways of writing the connective into one joined token: the text of the first
// with its blank made "_".
inline constexpr Pair kJoinedConnective[] = {{" madam ki ", " madam_ki "},
                                             {" madamki ", " madam_ki "}};

// --- No blanks added from here on.

inline constexpr Pair kCommaRun[] = {{", , ", ", "}};

// The word kept away from the joins between a guard and its end.
inline constexpr std::string_view kGuardedWord = " olan ";
inline constexpr std::string_view kGuardMark = " ### ";
inline constexpr std::string_view kSecondGuardedWord = " ki ";
inline constexpr std::string_view kSecondGuardMark = " **** ";

inline constexpr Pair kFirstGuardedJoins[] = {{" ola bilər ", " olabilər "}};
inline constexpr Pair kJoinsBetweenGuards[] = {
    {" nə qədər ", " neçə "},  {" o qədər ", " elə "},        {" bu qədər ", " belə "},
    {" bir qədər ", " azca "}, {" heç cür ", " qətiyyən "},
};
inline constexpr Pair kSecondGuardedJoins[] = {
    {" bu axşam ", " buaxşam "}, {" dünən axşam ", " dünənaxşam "}, {" dünən axşam ", " dünənaxşam "}};

// Mostly two-word texts into one word; a few single words; the time and place phrases
// into their standard two-word form; a doubled blank before a comma.
inline constexpr Pair kLaterJoins[] = {
    {" kim isə ", " kimsə "},         {" nə isə ", " nəsə "},
    {" harda isə ", " haradasa "},    {" harada isə ", " haradasa "},
    {" hansı isə ", " hansısa "},     {" necə isə ", " necəsə "},
    {" bir şey ", " nəsə "},          {" hər bir ", " hər "},
    {" heç bir ", " heç "},           {" necə ki ", " necə "},
    {" bir az ", " azca "},           {" bir azca ", " azca "},
    {" bir balaca ", " azca "},       {" bir dənə ", " bir "},
    {" bir təhər ", " birtəhər "},    {" bir sıra ", " bəzi "},
    {" hərə bir ", " hərəyə "},
    // Single words in their standard spelling, and two more joins.
    {" harda ", " harada "},
    {" birdən birə ", " birdən "},    {" bu dəm ", " indi "},
    {" sora ", " sonra "},            {" çünkü ", " çünki "},
    // Time and place phrases into their standard two-word form.
    {" nə zaman ", " nə vaxt "},      {" hansı vaxt ", " nə vaxt "},
    {" o zaman ", " o vaxt "},        {" həmin vaxt ", " o vaxt "},
    {" həmin zaman ", " o vaxt "},    {" bu zaman ", " bu vaxt "},
    {" heç zaman ", " heç vaxt "},    {" həmin yerdə ", " o yerdə "},
    {" o tərəfdə ", " o yanda "},     {" bu tərəfdə ", " bu yanda "},
    {" bir iki ", " bir neçə "},      {" bu günlərdə ", " son vaxtlar "},
    {" bir azdan ", " tezliklə "},    {" yaxşı ki ", " xoşbəxtlikdən "},
    {" heyif ki ", " təəssüf "},      {" təəssüf ki ", " təəssüf "},
    {" nə yaxşı ", " xoşbəxtlikdən "}, {" tam olaraq ", " tamamilə "},
    {" ani olaraq ", " dərhal "},     {" o dəqiqə ", " dərhal "},
    {" az qala ", " azqala "},        {" az qalsın ", " azqala "},
    {" lap çox ", " çox "},           {" çox çox ", " çox "},
    {" heç olmasa ", " ən azı "},     {" lap az ", " çox az "},
    {" tam da ", " tam "},            {" çox da ", " çox "},
    {" bir sözlə ", " qısası "},      {" qısası budur ", " qısası "},
    {" bu arada ", " arada "},        {" o arada ", " arada "},
    {"  ,", ","},
};

inline constexpr Pair kSpokenFillers[] = {{" eee ", " "}, {" əəə ", " "}, {" hımm ", " "}, {" mmm ", " "}};

// "Once a day" and "once a year" in their spoken forms into the form with "every".
inline constexpr std::string_view kEveryDay = " hər gün bir ";
inline constexpr std::string_view kEveryYear = " hər il bir ";
inline constexpr Pair kDailyForm[] = {{" gündə bir ", kEveryDay}};
inline constexpr Pair kYearlyForm[] = {{" ildə bir ", kEveryYear}};
inline constexpr Pair kDailyYearlyVariants[] = {{" gündəlik bir ", kEveryDay}, {" illik bir ", kEveryYear}};

inline constexpr Pair kCasualInterjection[] = {{" yahu ", " "}, {" Yahu ", " "}};

inline constexpr Pair kAtLeastOne[] = {{" ən azı bir ", " ən_azı bir "},
                                       {" az da olsa ", " az_da olsa "}};
inline constexpr Pair kSpokenWhy[] = {{" nöşün ", " niyə "}};

// A predicate with a following "olur", blocked by the six forms that already say how.
struct ExpansionRow {
  Pair pair;
  std::array<std::string_view, 6> guards;
};
inline constexpr ExpansionRow kExpansions[] = {
    {{" lazımdır ", " lazım olur "},
     {" lazım deyil ", " lazım olan ", " lazım olur ", " lazım idi ", " lazım olsa ", " lazımsız "}},
    {{" gərəkdir ", " gərək olur "},
     {" gərək deyil ", " gərək olan ", " gərək olur ", " gərək idi ", " gərək olsa ", " gərəksiz "}},
    {{" mümkündür ", " mümkün olur "},
     {" mümkün deyil ", " mümkün olan ", " mümkün olur ", " mümkün idi ", " mümkün olsa ", " mümkünsüz "}},
    {{" vacibdir ", " vacib olur "},
     {" vacib deyil ", " vacib olan ", " vacib olur ", " vacib idi ", " vacib olsa ", " vacibsiz "}},
    {{" məcburdur ", " məcbur olur "},
     {" məcbur deyil ", " məcbur olan ", " məcbur olur ", " məcbur idi ", " məcbur olsa ", " məcbursuz "}},
};

// The possessor forms: a form and the possessor it gives, group by group (group 1
// also decides whether the expression is collected). The last form found wins, so a
// form that holds another comes after it.
struct PossessorForm {
  std::string_view form;
  std::string_view possessor;
};
inline constexpr PossessorForm kExpressionForms[] = {
    {"xoşuma", "my"},           {"xoşumuza", "our"},        {"xoşlarına", "their"},
    {"xoşuna", "his"},          {"onun xoşuna", "his"},     {"onun da xoşuna", "his"},
    {"xoşunuza", "your"},       {"sizin xoşunuza", "your"}, {"onların xoşuna", "their"},
    {"onların da xoşuna", "their"}, {"sənin xoşuna", "your1"},
};
inline constexpr PossessorForm kOwnerPronouns[] = {
    {" mənim ", "my"},      {" onun ", "his"},    {" bizim ", "our"},
    {" onların ", "their"}, {" sizin ", "your"}, {" sənin ", "your1"},
};
inline constexpr PossessorForm kReflexives[] = {
    {" özüm ", "my"},      {" özü ", "his"},     {" özümüz ", "our"},
    {" özləri ", "their"}, {" özünüz ", "your"}, {" özün ", "your1"},
};
inline constexpr PossessorForm kLocatives[] = {
    {" məndə ", "my"},      {" onda ", "his"},    {" bizdə ", "our"},
    {" onlarda ", "their"}, {" sizdə ", "your"}, {" səndə ", "your1"},
};

// The two stems from which the expression is collected, and the verb forms whose
// presence in it turns the whole expression into one word.
inline constexpr std::string_view kExpressionStems[] = {"xoşu", "gəl"};
inline constexpr PossessorForm kExpressionVerbForms[] = {
    {"gəlmədi", "xoşlamadı"}, {"gəlmir", "xoşlamır"}, {"gəldi", "xoşladı"}, {"gəlir", "xoşlayır"},
};
// The one who likes, by the possessor: the subject put before the sentence, the genitive
// pronoun that goes with it, and the person endings of the collected verb after its
// past ("xoşladı" + "m") and its present ("xoşlayır" + "am"). "o" takes its comma, so
// that it is the pronoun before a demonstrative.
struct ExpressionSubject {
  std::string_view possessor;
  std::string_view subject;
  std::string_view genitive;
  std::string_view pastEnding;
  std::string_view presentEnding;
};
inline constexpr ExpressionSubject kExpressionSubjects[] = {
    {"my", "mən", "mənim", "m", "am"},         {"your1", "sən", "sənin", "n", "san"},
    {"our", "biz", "bizim", "q", "ıq"},        {"your", "siz", "sizin", "nız", "sınız"},
    {"their", "onlar", "onların", "lar", "lar"}, {"his", "o,", "onun", "", ""},
};
inline constexpr std::string_view kExpressionPastEnd = "dı";
// The other endings after which the person is the past's ("xoşlasa" + "m").
inline constexpr std::string_view kExpressionConditionalEnd = "sa";
// The question particle that follows the person ("xoşladın" + "mı").
inline constexpr std::string_view kExpressionQuestion = "mı";
// Words between the liked thing and the expression that are neither ("Tomun Bakı çox
// xoşuna gəldi.", "Film dünən xoşuma gəldi."): degree, frequency and time words and
// the particles.
inline constexpr std::string_view kExpressionInnerWords[] = {
    "çox", "lap", "heç", "elə", "həmişə", "da", "də", "daha", "artıq", "həqiqətən", "dünən",
    "sabah", "indi", "əvvəl", "sonra", "yenə", "hələ", "həm", "ən", "bir", "bəlkə", "yəqin",
};
// Words that are never the liked thing: the demonstratives and question words say
// it themselves ("Bu xoşuma gəldi.").
inline constexpr std::string_view kExpressionNotLiked[] = {
    "bu", "şu", "o", "bunlar", "onlar", "nə", "hansı", "kim", "hamı", "hər", "şey", "gün",
};

// After the owner pronouns: two-word verb and noun phrases into one word.
inline constexpr Pair kPhrasesAfterOwners[] = {
    {" xahiş edirik ", " xahişedirik "}, {" diqqət edin ", " diqqətedin "},
    {" fikir verin ", " fikirverin "},   {" nəzər salın ", " baxın "},
    {" qulaq asın ", " dinləyin "},      {" zəng vurun ", " zəngedin "},
};
// After the reflexives.
inline constexpr Pair kPhrasesAfterReflexives[] = {
    {" bir-birini ", " birbirini "},   {" bir birini ", " birbirini "},
    {" bir-birinə ", " birbirinə "},   {" bir birinə ", " birbirinə "},
    {" bir-biri ilə ", " birbiriylə "}, {" öz-özünə ", " özözünə "},
    {" öz özünə ", " özözünə "},       {" tək başına ", " təkbaşına "},
    {" təkbaşına olaraq ", " təkbaşına "}, {" əl-ələ ", " əlbəəl "},
    {" üz-üzə ", " üzbəüz "},          {" yan-yana ", " yanbayan "},
};
// After the locatives.
inline constexpr Pair kPhrasesAfterLocatives[] = {
    {" indiyə qədər ", " indiyədək "},  {" indiyə kimi ", " indiyədək "},
    {" ən çox ", " əsasən "},           {" keçən il ", " bildir "},
    {" ötən il ", " bildir "},          {" sabahdan sonra ", " birisigün "},
    {" dünəndən əvvəl ", " srağagün "}, {" bu yaxında ", " yaxında "},
    {" ən sonra ", " sonda "},          {" lap əvvəl ", " əvvəlcə "},
    {" ən əvvəl ", " əvvəlcə "},        {" dünən gecə ", " dünəngecə "},
};

// Three- and four-word texts into one word.
inline constexpr Pair kLongPhraseJoins[] = {
    {" bir də ki ", " birdəki "},       {" nə vaxt ki ", " nəvaxtki "},
    {" ona görə də ", " onagörə "},     {" buna görə də ", " bunagörə "},
    {" ona görə ki ", " çünki "},       {" ondan ötrü ki ", " çünki "},
    {" o səbəbdən ki ", " çünki "},     {" bu səbəbdən də ", " bunagörə "},
    {" bir halda ki ", " madam "},      {" o şərtlə ki ", " əgər "},
};

// A word start rewritten only in sentences that hold the whole word.
inline constexpr std::string_view kStartGuardWord = " ilə ";
inline constexpr Pair kWordStart = {" ilə", " il"};

// A word and the mark that stands for it between its guard and the guard's end. A
// sentence that already holds the mark gets a longer one (one more mark character),
// so the end of the guard never turns the user's own text into the word.
struct Guard {
  std::string_view word;
  std::string_view mark;
};
inline constexpr Guard kFirstGuard{kGuardedWord, kGuardMark};
inline constexpr Guard kSecondGuard{kSecondGuardedWord, kSecondGuardMark};

// The form the sentence splitter protects, with its stop and without.
inline constexpr Pair kAbbreviation[] = {{"və s.", "və s"}};

// One step of the list: a group of replacements, or one of the conditional parts.
enum class StepKind : std::uint8_t {
  Replace,             // every pair of `pairs`, in order
  WhileAbsent,         // `conditional`: its first pairs always, the rest while `common` is absent
  Expansions,          // kExpansions, each blocked by its guards
  CollectedExpression, // group 1 of the possessors and the collected expression
  PossessorGroup,      // search `possessors`
  WordStart,           // the word start, only in a sentence holding its whole word
  GuardOn,             // `guard`'s word by its mark
  GuardOff,            // `guard`'s mark back into its word
};

struct Step {
  StepKind kind;
  std::span<const Pair> pairs = {};
  bool padded = false;  // a blank at each edge of the sentence before each replacement
  const ConditionalGroup* conditional = nullptr;
  std::span<const PossessorForm> possessors = {};
  const Guard* guard = nullptr;
};

constexpr Step padded(std::span<const Pair> pairs) { return {StepKind::Replace, pairs, true}; }
constexpr Step plain(std::span<const Pair> pairs) { return {StepKind::Replace, pairs, false}; }
constexpr Step whileAbsent(const ConditionalGroup& g) { return {StepKind::WhileAbsent, {}, true, &g}; }
constexpr Step possessors(std::span<const PossessorForm> forms) {
  return {StepKind::PossessorGroup, {}, false, nullptr, forms};
}

constexpr Step guardOn(const Guard& g) { return {StepKind::GuardOn, {}, false, nullptr, {}, &g}; }
constexpr Step guardOff(const Guard& g) { return {StepKind::GuardOff, {}, false, nullptr, {}, &g}; }

inline constexpr Step kSteps[] = {
    plain(kBlankRuns),
    padded(kDashComma),
    padded(kFillerWord),
    padded(kShorterForms),
    padded(kOneWordPhrases),
    padded(kOften),
    padded(kInShortForms),
    padded(kAlwaysForms),
    whileAbsent(kPleaseGroup),
    whileAbsent(kGoodbyeGroup),
    padded(kOrdinalFirst),
    padded(kEmphaticParticle),
    padded(kTheOther),
    padded(kTwoWordJoins),
    padded(kNumberHyphen),
    padded(kJoinedConnective),
    plain(kCommaRun),
    guardOn(kFirstGuard),
    plain(kFirstGuardedJoins),
    guardOff(kFirstGuard),
    plain(kJoinsBetweenGuards),
    guardOn(kFirstGuard),
    plain(kSecondGuardedJoins),
    guardOff(kFirstGuard),
    plain(kLaterJoins),
    plain(kSpokenFillers),
    plain(kDailyForm),
    guardOn(kFirstGuard),
    guardOn(kSecondGuard),
    plain(kYearlyForm),
    guardOff(kFirstGuard),
    guardOff(kSecondGuard),
    plain(kCasualInterjection),
    plain(kDailyYearlyVariants),
    plain(kAbbreviation),
    plain(kAtLeastOne),
    plain(kSpokenWhy),
    {StepKind::Expansions},
    {StepKind::CollectedExpression},
    possessors(kOwnerPronouns),
    plain(kPhrasesAfterOwners),
    possessors(kReflexives),
    plain(kPhrasesAfterReflexives),
    possessors(kLocatives),
    plain(kPhrasesAfterLocatives),
    plain(kLongPhraseJoins),
    {StepKind::WordStart},
};

// How many numbered replacements a step stands for.
constexpr int operationsOf(const Step& step) {
  switch (step.kind) {
    case StepKind::Replace: return static_cast<int>(step.pairs.size());
    case StepKind::WhileAbsent:
      return static_cast<int>(step.conditional->always.size() + step.conditional->whileAbsent.size());
    case StepKind::Expansions: return static_cast<int>(std::size(kExpansions));
    case StepKind::CollectedExpression: return static_cast<int>(std::size(kExpressionVerbForms));
    case StepKind::PossessorGroup: return 0;
    case StepKind::WordStart: return 3;
    case StepKind::GuardOn:
    case StepKind::GuardOff: return 1;
  }
  return 0;
}

constexpr int operationCount() {
  int n = 0;
  for (const Step& step : kSteps) n += operationsOf(step);
  return n;
}

}  // namespace azen::rewrites
