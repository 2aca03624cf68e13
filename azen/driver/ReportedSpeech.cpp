/*
 * Moves the tense of an English reported clause back after a past verb of saying, working on
 * space-separated words with their trailing marks. ReportsInThePast and AsksInThePast scan the
 * English before the clause. BackshiftReportedClause tokenises the clause and finds a question
 * word, the subject and then the first verb after any mid adverbs. It picks the shifted form from
 * the modals, the copula, "have" or the lexical present, and rebuilds the text only when something
 * changed. BackshiftReportedInside applies this to the words after " that " inside one clause, and
 * EnglishSimplePast builds pasts from the irregular table or spelling rules.
 */
#include "azen/driver/ReportedSpeech.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace azen {

namespace {

// The past of the English verbs that do not take -ed, base first.
constexpr std::pair<std::u16string_view, std::u16string_view> kIrregularPasts[] = {
    {u"be", u"was"},        {u"become", u"became"}, {u"begin", u"began"},     {u"bite", u"bit"},
    {u"blow", u"blew"},     {u"break", u"broke"},   {u"bring", u"brought"},   {u"build", u"built"},
    {u"burn", u"burnt"},    {u"buy", u"bought"},    {u"catch", u"caught"},    {u"choose", u"chose"},
    {u"come", u"came"},     {u"cost", u"cost"},     {u"cut", u"cut"},         {u"dig", u"dug"},
    {u"do", u"did"},        {u"draw", u"drew"},     {u"dream", u"dreamt"},    {u"drink", u"drank"},
    {u"drive", u"drove"},   {u"eat", u"ate"},       {u"fall", u"fell"},       {u"feed", u"fed"},
    {u"feel", u"felt"},     {u"fight", u"fought"},  {u"find", u"found"},      {u"fly", u"flew"},
    {u"forget", u"forgot"}, {u"forgive", u"forgave"}, {u"freeze", u"froze"},  {u"get", u"got"},
    {u"give", u"gave"},     {u"go", u"went"},       {u"grow", u"grew"},       {u"hang", u"hung"},
    {u"have", u"had"},      {u"hear", u"heard"},    {u"hide", u"hid"},        {u"hit", u"hit"},
    {u"hold", u"held"},     {u"hurt", u"hurt"},     {u"keep", u"kept"},       {u"know", u"knew"},
    {u"lay", u"laid"},      {u"lead", u"led"},      {u"learn", u"learnt"},    {u"leave", u"left"},
    {u"lend", u"lent"},     {u"let", u"let"},       {u"lie", u"lay"},         {u"lose", u"lost"},
    {u"make", u"made"},     {u"mean", u"meant"},    {u"meet", u"met"},        {u"pay", u"paid"},
    {u"put", u"put"},       {u"quit", u"quit"},     {u"read", u"read"},       {u"ride", u"rode"},
    {u"ring", u"rang"},     {u"rise", u"rose"},     {u"run", u"ran"},         {u"say", u"said"},
    {u"see", u"saw"},       {u"sell", u"sold"},     {u"send", u"sent"},       {u"set", u"set"},
    {u"shake", u"shook"},   {u"shine", u"shone"},   {u"shoot", u"shot"},      {u"show", u"showed"},
    {u"shut", u"shut"},     {u"sing", u"sang"},     {u"sink", u"sank"},       {u"sit", u"sat"},
    {u"sleep", u"slept"},   {u"speak", u"spoke"},   {u"spend", u"spent"},     {u"stand", u"stood"},
    {u"steal", u"stole"},   {u"swim", u"swam"},     {u"take", u"took"},       {u"teach", u"taught"},
    {u"tear", u"tore"},     {u"tell", u"told"},     {u"think", u"thought"},   {u"throw", u"threw"},
    {u"understand", u"understood"}, {u"wake", u"woke"}, {u"wear", u"wore"},   {u"win", u"won"},
    {u"write", u"wrote"},   {u"spell", u"spelt"},   {u"light", u"lit"},       {u"bear", u"bore"},
};

// Past verbs after which a clause is reported ("said", "asked", "wrote", "knew").
constexpr std::u16string_view kReportingPasts[] = {
    u"said",     u"asked",    u"wrote",   u"told",     u"informed", u"reported",   u"explained",
    u"answered", u"replied",  u"announced", u"thought", u"knew",    u"heard",      u"learned",
    u"learnt",   u"understood", u"promised", u"remembered", u"forgot", u"felt",    u"believed",
    u"hoped",    u"noticed",  u"saw",     u"decided",  u"realised", u"realized",   u"complained",
    u"warned",   u"admitted", u"claimed", u"added",    u"guessed",  u"wondered",   u"found",
};

// All lists here are lower case, as they are compared with lower-cased words.
constexpr std::u16string_view kSubjectPronouns[] = {u"i", u"you", u"we", u"they", u"he", u"she", u"it"};
constexpr std::u16string_view kDeterminers[] = {u"the", u"my", u"your", u"his", u"her", u"our", u"their",
                                                u"this", u"that", u"these", u"those", u"a", u"an"};
constexpr std::u16string_view kQuestionWords[] = {u"where", u"when", u"why", u"how", u"what", u"who", u"which"};
// The words a question word takes with it ("what time", "how old").
constexpr std::u16string_view kQuestionWordPartners[] = {u"time", u"long", u"often", u"much", u"many",
                                                         u"old",  u"far",  u"day"};
// Adverbs that stand between a subject and its verb.
constexpr std::u16string_view kMidAdverbs[] = {u"always", u"often",   u"never", u"usually", u"sometimes",
                                               u"already", u"just",  u"still", u"also",    u"really",
                                               u"only",   u"rarely", u"seldom"};

template <std::size_t N>
bool among(const std::u16string_view (&list)[N], std::u16string_view w) {
  // The comparison is exact and case-sensitive, so callers pass lower-cased words.
  return std::find(std::begin(list), std::end(list), w) != std::end(list);
}

std::u16string lower(std::u16string_view w) {
  std::u16string out(w);
  // Only ASCII A–Z is lowered; any other character stays.
  for (char16_t& c : out)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return out;
}

// Only a, e, i, o, u count, so "y" is a consonant for the -ied rule and the doubling test.
bool isVowel(char16_t c) { return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u'; }
bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// A word and the marks after it ("Baku," "Baku" and ",").
struct Token {
  std::u16string word;
  std::u16string marks;
};

std::vector<Token> tokensOf(const std::u16string& text) {
  std::vector<Token> out;
  std::size_t i = 0;
  while (i < text.size()) {
    // Words are cut at single spaces; a zero-length piece between two spaces is skipped.
    const std::size_t end = std::min(text.find(u' ', i), text.size());
    if (end > i) {
      std::u16string w = text.substr(i, end - i);
      std::size_t cut = w.size();
      while (cut > 0 && !isLetter(w[cut - 1])) --cut;
      out.push_back({w.substr(0, cut), w.substr(cut)});
    }
    i = end + 1;
  }
  return out;
}

// The base of an English verb in the third person ("works" work, "goes" go, "tries" try).
std::u16string baseOfThird(const std::u16string& verb) {
  if (verb == u"has") return u"have";
  if (verb == u"does") return u"do";
  // "carries" gives "carry"; the size check leaves "ies" alone.
  if (verb.size() > 3 && verb.ends_with(u"ies")) return verb.substr(0, verb.size() - 3) + u"y";
  // These endings drop only "es": "goes" go, "washes" wash, "buzzes" buzz.
  for (const std::u16string_view es : {u"oes", u"shes", u"ches", u"sses", u"xes", u"zzes"})
    if (verb.size() > es.size() && verb.ends_with(es)) return verb.substr(0, verb.size() - 2);
  // A plain -s is dropped ("works" work) unless the word ends in -ss or -us. A word matching none
  // of these gives empty, which callers read as no third-person form.
  if (verb.size() > 2 && verb.ends_with(u"s") && !verb.ends_with(u"ss") && !verb.ends_with(u"us"))
    return verb.substr(0, verb.size() - 1);
  return {};
}

// The word is the past of a verb that does not take -ed ("told", "went").
bool knownPast(std::u16string_view w) {
  for (const auto& [verb, past] : kIrregularPasts)
    if (past == w && verb != w) return true;
  return false;
}

std::u16string capitalisedLike(const std::u16string& form, const std::u16string& model) {
  std::u16string out = form;
  // Only an ASCII capital first letter is copied, onto an ASCII small one.
  if (!model.empty() && model[0] >= u'A' && model[0] <= u'Z' && !out.empty() && out[0] >= u'a' && out[0] <= u'z')
    out[0] = static_cast<char16_t>(out[0] - 32);
  return out;
}

}  // namespace

std::u16string EnglishSimplePast(const std::u16string& base) {
  // The table is searched first, so "be" gives "was" whatever the subject.
  for (const auto& [verb, past] : kIrregularPasts)
    if (verb == base) return std::u16string(past);
  if (base.empty()) return base;
  // "live" lived.
  if (base.ends_with(u"e")) return base + u"d";
  // Consonant plus y: "carry" carried; "play" goes on to the rules below.
  if (base.size() > 1 && base.back() == u'y' && !isVowel(base[base.size() - 2]))
    return base.substr(0, base.size() - 1) + u"ied";
  // A short verb of one vowel before its last consonant doubles it ("stop" stopped).
  int vowelGroups = 0;
  for (std::size_t i = 0; i < base.size(); ++i)
    if (isVowel(base[i]) && (i == 0 || !isVowel(base[i - 1]))) ++vowelGroups;
  const std::size_t n = base.size();
  // In "stop", groups = 1 and the end is consonant, vowel, consonant, so the "p" doubles:
  // "stopped". "rain" ends in two vowels before "n" and "fix" ends in x, so both just take -ed.
  if (vowelGroups == 1 && n >= 3 && !isVowel(base[n - 1]) && isVowel(base[n - 2]) && !isVowel(base[n - 3]) &&
      std::u16string_view(u"wxy").find(base[n - 1]) == std::u16string_view::npos)
    return base + base.back() + u"ed";
  return base + u"ed";
}

bool ReportsInThePast(const std::u16string& previousEnglish) {
  for (const Token& t : tokensOf(previousEnglish))
    if (among(kReportingPasts, lower(t.word))) return true;
  return false;
}

bool AsksInThePast(const std::u16string& previousEnglish) {
  for (const Token& t : tokensOf(previousEnglish))
    if (lower(t.word) == u"asked" || lower(t.word) == u"wondered") return true;
  return false;
}

// States of a person ("tired", "ill"): a reported clause that says one of its speaker
// with no subject written is about a person, "he", not "it" ("Atam dedi ki, yorğundur."
// My father said that he was tired).
constexpr std::u16string_view kPersonStates[] = {
    u"tired", u"hungry", u"thirsty", u"ill",   u"sick",    u"busy",  u"happy", u"sad",   u"angry",
    u"ready", u"late",   u"glad",    u"sorry", u"afraid",  u"married", u"bored", u"upset", u"sleepy",
    u"healthy", u"worried", u"free", u"lonely", u"nervous", u"at"};

void personForItOfAState(std::vector<Token>& tokens) {
  // Only a clause that opens with "it" and has at least three words is considered.
  if (tokens.size() < 3 || lower(tokens[0].word) != u"it") return;
  std::size_t k = 1;
  const std::u16string v = lower(tokens[k].word);
  // "it will be" looks at the word after "be", "it is"/"it was" at the word after the verb; any
  // other verb leaves the clause.
  if (v == u"will" && k + 1 < tokens.size() && lower(tokens[k + 1].word) == u"be") ++k;
  else if (v != u"is" && v != u"was") return;
  ++k;
  if (k < tokens.size() && lower(tokens[k].word) == u"not") ++k;
  if (k >= tokens.size() || !among(kPersonStates, lower(tokens[k].word))) return;
  // "at" only for "at home", "at work".
  if (lower(tokens[k].word) == u"at" &&
      (k + 1 >= tokens.size() || (lower(tokens[k + 1].word) != u"home" && lower(tokens[k + 1].word) != u"work")))
    return;
  // Only the pronoun changes, its capital following that of "It".
  tokens[0].word = tokens[0].word[0] == u'I' ? u"He" : u"he";
}

void BackshiftReportedClause(std::u16string& english, bool copulaToo) {
  std::vector<Token> tokens = tokensOf(english);
  personForItOfAState(tokens);
  // Tells that "he" came from "it" above by reading the clause's own first two letters, so the
  // text is rebuilt even when no verb moves.
  const bool personMade = !tokens.empty() && (tokens[0].word == u"he" || tokens[0].word == u"He") &&
                          lower(english.substr(english.find_first_not_of(u' ') == std::u16string::npos
                                                   ? 0
                                                   : english.find_first_not_of(u' '),
                                               2)) == u"it";
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < tokens.size() ? lower(tokens[k].word) : std::u16string(); };
  // The question word of an indirect question, with its partner ("what time").
  bool askedSubject = false;
  if (among(kQuestionWords, at(i))) {
    const std::u16string q = at(i);
    ++i;
    // A partner is taken only after "what", "how" or "which", so "what time" and "how old" act as
    // one question word.
    if (among(kQuestionWordPartners, at(i)) && (q == u"what" || q == u"how" || q == u"which")) ++i;
    // "who" or "what" may itself be the subject ("asked who came"), so a missing subject is then
    // third person.
    askedSubject = q == u"who" || q == u"what";
  }
  // The subject: a pronoun, a name, or a determiner with its noun.
  enum class Subject { None, First, Third, Plural, Noun };
  Subject subject = Subject::None;
  const std::u16string s = at(i);
  if (among(kSubjectPronouns, s) || s == u"there") {
    // "I" stays apart from the plural so that "have been" gives "was", not "were"; "he", "she",
    // "it" and "there" are third person.
    subject = s == u"i" || s == u"you" || s == u"we" || s == u"they" ? (s == u"i" ? Subject::First : Subject::Plural)
                                                                     : Subject::Third;
    ++i;
  } else if (among(kDeterminers, s) && i + 1 < tokens.size() && tokens[i].marks.empty()) {
    // A plural noun takes the verb's base ("the children play").
    const std::u16string noun = at(i + 1);
    // A final -s counts only after more than three letters ("dogs", not "bus"), besides four
    // irregular plurals.
    const bool pluralNoun = (noun.size() > 3 && noun.ends_with(u"s") && !noun.ends_with(u"ss")) ||
                            noun == u"children" || noun == u"people" || noun == u"men" || noun == u"women";
    // A singular noun is Noun, not Third, so the lexical rule below leaves its verb unless it ends
    // in -s.
    subject = pluralNoun ? Subject::Plural : Subject::Noun;
    // The determiner and noun are both consumed; a determiner with marks after it, as in "that,",
    // is not taken as one.
    i += 2;
  } else if (i < tokens.size() && !tokens[i].word.empty() && tokens[i].word[0] >= u'A' &&
             tokens[i].word[0] <= u'Z' && tokens[i].marks.empty() && !among(kMidAdverbs, s)) {
    // A capitalised word with no marks counts as a name; a capitalised mid adverb is left for the
    // adverb skip.
    subject = Subject::Third;
    ++i;
  } else if (askedSubject) {
    subject = Subject::Third;
  }
  // With no subject found, as when the clause opens with a verb, nothing changes.
  if (subject == Subject::None) return;
  while (among(kMidAdverbs, at(i))) ++i;
  // Only adverbs are left, so there is no verb to shift.
  if (i >= tokens.size()) return;
  Token& verb = tokens[i];
  const std::u16string v = lower(verb.word);
  const std::u16string next = at(i + 1);
  // In "is not going", the word after "not" decides whether the copula is continuous.
  const std::u16string afterNot = next == u"not" ? at(i + 2) : next;
  std::u16string shifted;
  static constexpr std::pair<std::u16string_view, std::u16string_view> kModals[] = {
      {u"will", u"would"}, {u"can", u"could"},   {u"cannot", u"could not"}, {u"may", u"might"},
      {u"shall", u"should"}, {u"do", u"did"},    {u"does", u"did"},         {u"won't", u"wouldn't"},
      {u"can't", u"couldn't"}, {u"don't", u"didn't"}, {u"doesn't", u"didn't"}};
  for (const auto& [now, then] : kModals)
    if (v == now) shifted = then;
  const bool plural = subject == Subject::Plural;
  // "is working" (more than four letters ending in -ing) gives "was working"; "is ill" moves only
  // when copulaToo.
  if (shifted.empty() && (v == u"am" || v == u"is" || v == u"are")) {
    // The copula of a state keeps its present after "said"; a continuous always moves.
    if (copulaToo || (afterNot.size() > 4 && afterNot.ends_with(u"ing")))
      shifted = v == u"are" ? u"were" : u"was";
  }
  if (shifted.empty() && (v == u"have" || v == u"has")) {
    // Only with copulaToo does "have been" become "was"/"were", and "been" is removed from the
    // tokens.
    if (copulaToo && next == u"been") {
      // "asked why I have been late": asked why I was late.
      shifted = plural ? u"were" : u"was";
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    } else {
      // Any other have/has, perfect or possession, becomes "had".
      shifted = u"had";
    }
  }
  // A form of "be" is never shifted as a lexical verb.
  const bool be = v == u"am" || v == u"is" || v == u"are" || v == u"was" || v == u"were" || v == u"be";
  if (shifted.empty() && subject != Subject::Noun && !be) {
    // The present of a lexical verb: its -s form after the third person, its base after
    // the others.
    const bool third = subject == Subject::Third;
    const std::u16string base = third ? baseOfThird(v) : v;
    if (!base.empty() && base != u"was" && base != u"were" && base != u"would" && base != u"could" &&
        base != u"had" && base != u"did" && base != u"must" && base != u"should" && base != u"might" &&
        !v.ends_with(u"ed") && !(third && v == base) && !knownPast(v))
      shifted = EnglishSimplePast(base);
  }
  // A singular noun's verb moves only from its -s form: "leaves" goes through "leave" to "left".
  if (shifted.empty() && subject == Subject::Noun && !be && v.size() > 2 && v.ends_with(u"s")) {
    const std::u16string base = baseOfThird(v);
    if (!base.empty()) shifted = EnglishSimplePast(base);
  }
  if (!shifted.empty()) verb.word = capitalisedLike(shifted, verb.word);
  // With nothing shifted and no pronoun changed, the original text stays untouched.
  if (shifted.empty() && !personMade) return;
  std::u16string out;
  for (const Token& t : tokens) {
    if (!out.empty()) out += u' ';
    // Tokens are rejoined with single spaces, so runs of spaces inside the clause become one.
    out += t.word + t.marks;
  }
  const std::size_t lead = english.find_first_not_of(u' ');
  // Only the original's leading spaces are kept ahead of the rebuilt words.
  english = (lead == std::u16string::npos ? std::u16string() : english.substr(0, lead)) + out;
}

void BackshiftReportedInside(std::u16string& english) {
  static constexpr std::u16string_view kThat = u" that ";
  std::size_t from = 0;
  while (true) {
    // Each " that " is tried from left to right; only the first one after a reporting past is
    // shifted, and then the function returns.
    const std::size_t that = english.find(kThat, from);
    if (that == std::u16string::npos) return;
    from = that + kThat.size();
    // The check covers everything before this "that", so a reporting verb anywhere earlier counts.
    if (!ReportsInThePast(english.substr(0, that))) continue;
    std::size_t start = from;
    while (start < english.size() && (english[start] == u' ' || english[start] == u',')) ++start;
    std::u16string reported = english.substr(start);
    // Asking before "that" sets copulaToo, so the copula moves as well.
    BackshiftReportedClause(reported, AsksInThePast(english.substr(0, that)));
    english = english.substr(0, start) + reported;
    return;
  }
}

}  // namespace azen
