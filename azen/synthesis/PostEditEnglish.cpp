#include "azen/synthesis/PostEditEnglish.h"

#include "azen/AzEnPhraseSieve.h"
#include "azen/AzEnState.h"
#include "azen/synthesis/PostEditEnglish_Lists.h"

#include "common/PascalString.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>

namespace {

using azen::PhraseRepair;

// The English under repair. Hundreds of repairs run over every sentence and most find
// nothing: a sieve of the text's character pairs turns most of them away without a
// search, and the text is rebuilt only when a phrase is there.
class RepairText {
public:
  explicit RepairText(std::u16string& text) : text_(text) { sieve_.fill(text_); }

  const std::u16string& str() const { return text_; }
  bool mayHold(std::u16string_view phrase) const { return sieve_.mayHoldText(phrase); }
  bool holds(std::u16string_view phrase) const {
    return mayHold(phrase) && text_.find(phrase) != std::u16string::npos;
  }
  void replaceAll(std::u16string_view from, std::u16string_view to) {
    if (from.empty() || !holds(from)) return;
    set(vrn::ReplaceAll(text_, from, to));
  }
  void set(std::u16string text) {
    text_ = std::move(text);
    sieve_.fill(text_);
  }

private:
  std::u16string& text_;
  azen::PhraseSieve<char16_t> sieve_;
};

void replaceAll(RepairText& text, std::u16string_view from, std::u16string_view to) {
  text.replaceAll(from, to);
}

void apply(RepairText& text, std::span<const PhraseRepair> list) {
  for (const PhraseRepair& r : list) replaceAll(text, r.search, r.replacement);
}

void pad(RepairText& text) { text.set(u" " + text.str() + u" "); }

// The present of a verb said with "be" opening the clause with the "you" its ending
// gave ("Gecikirsən." You are late; "Düz deyirsən." You are right); after a modal or an
// auxiliary the bare "be" stays ("Will you be late?").
void youAreOpening(RepairText& text) {
  for (const std::u16string_view opening : {u" you be* ", u" you be "}) {
    const std::u16string t = text.str();
    const std::size_t from = t.find_first_not_of(u' ');
    if (from == std::u16string::npos || from == 0 || t.compare(from - 1, opening.size(), opening) != 0) continue;
    text.set(t.substr(0, from - 1) + u" you are " + t.substr(from - 1 + opening.size()));
  }
}

// "bed" is also the past of be whose person is not yet known (" bed " → "was/were" in
// the last list); after an article, a possessive or a preposition it is the noun
// ("Uşaq yataqdadır." The child is in the bed; "gec yat" go to bed late), which that
// repair must pass by.
constexpr std::u16string_view kKeptBed = u"b\x04ed";
void keepTheNounBed(RepairText& text) {
  static constexpr std::u16string_view kBefore[] = {u" the", u" a",   u" my",   u" your",  u" his",  u" her",
                                                    u" our", u" their", u" its", u" this",  u" that", u" to",
                                                    u" in",  u" on",    u" into", u" under", u" from", u" of"};
  for (const std::u16string_view before : kBefore) {
    std::u16string word(before);
    replaceAll(text, word + u" bed ", word + u" " + std::u16string(kKeptBed) + u" ");
    // The same word opening the sentence ("The bed is comfortable").
    word[1] = static_cast<char16_t>(word[1] - u'a' + u'A');
    replaceAll(text, word + u" bed ", word + u" " + std::u16string(kKeptBed) + u" ");
  }
  // A verb phrase's English carries the mark of the verb's end before its rest ("go*"
  // then the mark, "to bed late" "go to bed late").
  replaceAll(text, u"\x02to bed ", u"\x02to " + std::u16string(kKeptBed) + u" ");
}

// Each pass halves a run of blanks, so the loop ends.
void collapseBlanks(RepairText& text) {
  while (text.holds(u"  ")) replaceAll(text, u"  ", u" ");
}

// Only blanks: a protected hyphen (character 3) at an end must survive the trim.
std::u16string trimBlanks(std::u16string_view s) {
  const auto b = s.find_first_not_of(u' ');
  if (b == std::u16string_view::npos) return {};
  return std::u16string(s.substr(b, s.find_last_not_of(u' ') - b + 1));
}

// Stative verbs in the past progressive: the progressive and its negation become the
// simple past. The rows for "was"; the ones for "were" are built from them.
constexpr PhraseRepair kPastStatives[] = {
    {u" was liking ", u" liked "},          {u" was not liking ", u" did not like "},
    {u" was loving ", u" loved "},          {u" was not loving ", u" did not love "},
    {u" was wanting ", u" wanted "},        {u" was not wanting ", u" did not want "},
    {u" was needing ", u" needed "},        {u" was not needing ", u" did not need "},
    {u" was not feeling ", u" did not feel "},
    {u" was prefering ", u" prefered "},    {u" was not prefering ", u" did not prefer "},
    {u" was realising ", u" realised "},    {u" was not realising ", u" did not realise "},
    {u" was knowing ", u" knew "},          {u" was not knowing ", u" did not know "},
    {u" was feeling ", u" felt "},
    {u" was understanding ", u" understood "}, {u" was not understanding ", u" did not understand "},
    {u" was remembering ", u" remembered "}, {u" was not remembering ", u" did not remember "},
    {u" was believing ", u" believed "},    {u" was not believing ", u" did not believe "},
    {u" was hating ", u" hated "},          {u" was not hating ", u" did not hate "}};

// Stative verbs in the present progressive: -ing form and base form.
constexpr PhraseRepair kPresentStatives[] = {
    {u"liking", u"like"},           {u"loving", u"love"},
    {u"hating", u"hate"},           {u"wanting", u"want"},
    {u"needing", u"need"},          {u"prefering", u"prefer"},
    {u"knowing", u"know"},          {u"realising", u"realise"},
    {u"supposing", u"suppose"},     {u"meaning", u"mean"},
    {u"understanding", u"understand"}, {u"believing", u"believe"},
    {u"remembering", u"remember"},  {u"belonging", u"belong"},
    {u"containing", u"contain"},    {u"consisting of from", u"consist of"},
    {u"depending", u"depend"},      {u"seeming", u"seem"},
    {u"feeling", u"feel"}};

constexpr PhraseRepair kAnBeforeVowel[] = {
    {u" (a) i", u" (an) i"}, {u" (a) a", u" (an) a"}, {u" (a) u", u" (an) u"},
    {u" (a) ho", u" (an) ho"}, {u" (a) e", u" (an) e"}, {u" (a) o", u" (an) o"}};

constexpr PhraseRepair kSlashedPronouns[] = {{u" he/she/it ", u" he (she, it) "},
                                             {u" him/her/it ", u" him (her, it) "},
                                             {u" his/her/its ", u" his (her, its) "}};

// Everyday English where the word-for-word rendering reads stiff: no comma before
// "because", "would like" for the polite wish ("istərdim"), and "talk about" where
// "danış" has a topic; "every" ("hər") takes no article before it ("in every city").
constexpr PhraseRepair kEverydayPhrasing[] = {
    {u" the every ", u" every "},          {u" a every ", u" every "},
    {u", because ", u" because "},         {u" would want ", u" would like "},
    {u" would not want ", u" would not like "}, {u" speak about ", u" talk about "},
    {u" speaks about ", u" talks about "}, {u" spoke about ", u" talked about "},
    {u" speaking about ", u" talking about "}, {u" spoken about ", u" talked about "}};

// "bacar" (manage) with an infinitive is the ability in the present: "can", "cannot"
// ("O, rəqs etməyi bacarmır." He cannot dance; "Sən üzməyi bacarırsan?" Can you swim?).
// The past keeps "managed to" / "did not manage to", which says that it came off.
constexpr PhraseRepair kAbilityInThePresent[] = {
    {u" do I manage to ", u" can I "},       {u" Do I manage to ", u" Can I "},
    {u" do you manage to ", u" can you "},   {u" Do you manage to ", u" Can you "},
    {u" do we manage to ", u" can we "},     {u" Do we manage to ", u" Can we "},
    {u" do they manage to ", u" can they "}, {u" Do they manage to ", u" Can they "},
    {u" does he manage to ", u" can he "},   {u" Does he manage to ", u" Can he "},
    {u" does she manage to ", u" can she "}, {u" Does she manage to ", u" Can she "},
    {u" does not manage to ", u" cannot "},  {u" do not manage to ", u" cannot "},
    {u" manages to ", u" can "},             {u" I manage to ", u" I can "},
    {u" you manage to ", u" you can "},      {u" we manage to ", u" we can "},
    {u" they manage to ", u" they can "}};

// The future of "be" asked of "you": the present's "you be" -> "you are" must not
// reach it ("Sabah evdə olacaqsan?" Will you be at home tomorrow?).
constexpr PhraseRepair kFutureBeAsked[] = {{u" Will you are ", u" Will you be "},
                                           {u" will you are ", u" will you be "}};

// The nouns of a surface, where the locative is "on" ("on the wall", "on my desk").
constexpr std::u16string_view kSurfaceNouns[] = {
    u"table", u"tables", u"wall", u"walls", u"desk", u"desks", u"shelf", u"shelves", u"floor",
    u"roof", u"ceiling", u"chair", u"chairs", u"sofa", u"bed", u"ground", u"page", u"pages",
    u"board", u"plate", u"island", u"balcony", u"stage", u"beach", u"screen", u"bench",
    u"shore", u"shores", u"coast"};
// A bank is a surface beside a river ("on the bank of the river"); the other bank is a
// place of work ("at the bank").
constexpr std::u16string_view kRiverBank[] = {u"bank", u"banks"};
constexpr std::u16string_view kOfTheRiver = u" of the river";
constexpr std::u16string_view kLocativeDeterminers[] = {u"the", u"my", u"your", u"his", u"her", u"its",
                                                        u"our", u"their", u"this", u"that", u"a", u"an"};

// The nouns of an event or of a place where one works, studies or waits, where the
// locative is "at" ("at the meeting", "works at the newspaper", "at the station").
constexpr std::u16string_view kEventPlaceNouns[] = {
    u"meeting", u"meetings", u"concert", u"party", u"wedding", u"conference", u"exam", u"match",
    u"lesson", u"station", u"airport", u"bus stop", u"stop", u"university", u"newspaper", u"factory",
    u"bank", u"post office", u"market", u"theatre", u"stadium", u"office", u"school", u"college",
    u"institute", u"reception", u"ceremony", u"festival", u"funeral", u"door", u"entrance", u"plant", u"work"};
// The institutions said without an article when the place itself is meant ("at
// school", "at work"); a noun that a phrase after it qualifies keeps it ("at the school
// named after Fuzuli").
constexpr std::u16string_view kBareInstitutionNouns[] = {u"school", u"work"};
// Verbs after which the school is a workplace like another ("works at the school").
constexpr std::u16string_view kWorkVerbs[] = {u"work", u"works", u"worked", u"working"};
constexpr std::u16string_view kQualifiersAfter[] = {u"named", u"of", u"which", u"that", u"where", u"who",
                                                    u"near", u"in", u"on", u"at", u"with"};

// A possessive before "several" ("Bir neçə dostum" my several friends): English says
// "several of my friends".
void severalOfOwned(RepairText& text) {
  static constexpr std::u16string_view kOwners[] = {u"my", u"your", u"his", u"her", u"its", u"our", u"their"};
  if (!text.holds(u" several ")) return;
  for (const std::u16string_view owner : kOwners) {
    const std::u16string_view lead = owner;
    replaceAll(text, u" " + std::u16string(lead) + u" several ", u" several of " + std::u16string(lead) + u" ");
    std::u16string capital(lead);
    capital[0] = static_cast<char16_t>(capital[0] - u'a' + u'A');
    replaceAll(text, u" " + capital + u" several ", u" Several of " + std::u16string(lead) + u" ");
  }
}

// The locative's "in/on/at" before a surface ("in/on/at the wall") is "on", before an
// event or a place of work "at"; the others are "in" (the last repairs).
void surfacesTakeOn(RepairText& text) {
  static constexpr std::u16string_view kLocative = u"in/on/at ";
  if (!text.holds(kLocative)) return;
  std::u16string out = text.str();
  const auto wordAt = [&](std::size_t at) {
    const std::size_t end = std::min(out.find(u' ', at), out.size());
    std::u16string w = out.substr(at, end - at);
    while (!w.empty() && (w.back() == u'.' || w.back() == u',' || w.back() == u'?' || w.back() == u'!'))
      w.pop_back();
    return std::pair{w, end};
  };
  for (std::size_t at = out.find(kLocative); at != std::u16string::npos; at = out.find(kLocative, at + 1)) {
    auto [w, end] = wordAt(at + kLocative.size());
    if (std::ranges::find(kLocativeDeterminers, w) != std::end(kLocativeDeterminers) && end < out.size())
      std::tie(w, end) = wordAt(end + 1);
    // An ordinal or an attribute before the noun ("in/on/at the third floor", "the big
    // table"): the noun one or two words on decides.
    const auto listed = [](const std::u16string& n) {
      return std::ranges::find(kSurfaceNouns, n) != std::end(kSurfaceNouns) ||
             std::ranges::find(kEventPlaceNouns, n) != std::end(kEventPlaceNouns);
    };
    for (int ahead = 0, from = static_cast<int>(end); ahead < 2 && !listed(w); ++ahead) {
      const std::size_t f = static_cast<std::size_t>(from);
      if (f >= out.size() || out[f - 1] == u'.' || out[f - 1] == u',' || out[f - 1] == u'?' || out[f - 1] == u'!')
        break;
      const auto [n, nEnd] = wordAt(f + 1);
      if (std::ranges::find(kQualifiersAfter, n) != std::end(kQualifiersAfter) || n == u"and") break;
      if (listed(n)) std::tie(w, end) = std::pair{n, nEnd};
      from = static_cast<int>(nEnd);
    }
    // A quoted name before its noun ("the "Şərq qapısı" newspaper"): the noun after it.
    if (!w.empty() && w.front() == u'"') {
      const std::size_t open = out.find(u'"', at);
      const std::size_t close = out.find(u'"', open + 1);
      if (close != std::u16string::npos && close + 2 < out.size()) w = wordAt(close + 2).first;
    }
    const bool riverBank = std::ranges::find(kRiverBank, w) != std::end(kRiverBank) &&
                           out.compare(end, kOfTheRiver.size(), kOfTheRiver) == 0;
    if (riverBank || std::ranges::find(kSurfaceNouns, w) != std::end(kSurfaceNouns)) {
      out.replace(at, kLocative.size() - 1, u"on");
      continue;
    }
    const std::u16string first = wordAt(at + kLocative.size()).first;
    // "take part in" keeps its own preposition.
    if (at >= 5 && out.compare(at - 5, 5, u"part ") == 0) continue;
    if (std::ranges::find(kEventPlaceNouns, w) == std::end(kEventPlaceNouns) &&
        (first == u"the" || std::ranges::find(kEventPlaceNouns, first) == std::end(kEventPlaceNouns)))
      continue;
    // "work" after "this", "that" or "a" is a task, not the workplace ("in this work").
    if (w == u"work" && (first == u"this" || first == u"that" || first == u"a")) continue;
    out.replace(at, kLocative.size() - 1, u"at");
    // "at the school" alone is "at school"; "at the school named after ..." stays.
    const std::size_t det = at + 3;
    if (first != u"the" || std::ranges::find(kBareInstitutionNouns, w) == std::end(kBareInstitutionNouns)) continue;
    const std::size_t verbStart = at < 2 ? std::u16string::npos : out.rfind(u' ', at - 2);
    const std::u16string verb = at < 2 ? std::u16string() : wordAt(verbStart == std::u16string::npos ? 0 : verbStart + 1).first;
    if (w == u"school" && std::ranges::find(kWorkVerbs, verb) != std::end(kWorkVerbs)) continue;
    const auto [noun, nounEnd] = wordAt(det + 4);
    if (noun != w) continue;  // "at the big school" keeps its article
    const bool closes = nounEnd >= out.size() || out[nounEnd - 1] == u'.' || out[nounEnd - 1] == u',' ||
                        out[nounEnd - 1] == u'?' || out[nounEnd - 1] == u'!';
    const std::u16string next = closes ? std::u16string() : wordAt(nounEnd + 1).first;
    if (std::ranges::find(kQualifiersAfter, next) == std::end(kQualifiersAfter)) out.erase(det, 4);
  }
  text.set(out);
}

constexpr PhraseRepair kLastRepairs[] = {
    {u"iis ", u"is "},       {u"iis/are ", u"is/are "},
    {u"in/on/at", u"in"},    {u"In/on/at", u"In"},      {u"from/than", u"from"},
    {u"you|", u"you"},       {u"our|", u"our"}};

void statives(RepairText& text) {
  apply(text, kPastStatives);
  replaceAll(text, u" we is ", u" we are ");
  for (const PhraseRepair& r : kPastStatives) {
    // The "were" row holds what follows "was" in its own: without that, it is not there.
    if (!text.mayHold(r.search.substr(4))) continue;
    std::u16string search(r.search);
    search.replace(1, 3, u"were");
    replaceAll(text, search, r.replacement);
  }
  for (const std::u16string_view aux : {u"am", u"is", u"are"}) {
    if (!text.holds(u" " + std::u16string(aux) + u" ")) continue;
    for (const PhraseRepair& r : kPresentStatives) {
      if (!text.mayHold(r.search)) continue;
      replaceAll(text, u" " + std::u16string(aux) + u" " + std::u16string(r.search) + u" ",
                 u" " + std::u16string(r.replacement) + u" ");
    }
  }
}

// "I are" is "I am", unless the "I" closes a coordinated subject, whose verb is the
// plural's ("Orxan və mən gedirik." Orkhan and I are going).
void firstPersonAre(RepairText& text) {
  constexpr std::u16string_view kIAre = u"I are ";
  constexpr std::u16string_view kAnd = u"and ";
  if (!text.holds(kIAre)) return;
  std::u16string s = text.str();
  for (std::size_t at = s.find(kIAre); at != std::u16string::npos; at = s.find(kIAre, at + 1)) {
    if (at >= kAnd.size() && std::u16string_view(s).substr(at - kAnd.size(), kAnd.size()) == kAnd) continue;
    s.replace(at, kIAre.size(), u"I am ");
  }
  text.set(s);
}

// A statement whose English begins with a bare verb gets "it" as its subject.
void subjectlessStart(RepairText& text) {
  if (azen::IsQuestionEnd(azen::State.SentenceEnd)) return;
  for (const std::u16string_view start : {u"is ", u"was/were ", u"will ", u"was "})
    if (trimBlanks(text.str()).starts_with(start)) text.set(u"it " + text.str());
  if (trimBlanks(text.str()).starts_with(u"is/are")) {
    const std::u16string& s = text.str();
    text.set(u" it " + s.substr(std::min(s.find_first_not_of(u' '), s.size())));
    replaceAll(text, u" it is/are ", u" it is ");
  }
}

// "been in" before a place's name that closes the clause is a visit: "I have been to
// London.", "Have you ever been to Baku?". A stay said with its length ("been in London
// for two years") keeps "in".
void beenToNamedPlaces(RepairText& text) {
  constexpr std::u16string_view kBeenIn = u" been in ";
  if (!text.holds(kBeenIn)) return;
  std::u16string s = text.str();
  for (std::size_t at = s.find(kBeenIn); at != std::u16string::npos; at = s.find(kBeenIn, at + 1)) {
    std::size_t p = at + kBeenIn.size();
    if (p >= s.size() || s[p] < u'A' || s[p] > u'Z') continue;
    // The name's words, each with a capital.
    while (p < s.size() && s[p] >= u'A' && s[p] <= u'Z') {
      while (p < s.size() && s[p] != u' ' && s[p] != u',' && s[p] != u'.' && s[p] != u'?' && s[p] != u'!') ++p;
      if (p + 1 < s.size() && s[p] == u' ' && s[p + 1] >= u'A' && s[p + 1] <= u'Z') ++p;
    }
    const std::size_t rest = s.find_first_not_of(u' ', p);
    const bool closes = rest == std::u16string::npos || std::u16string_view(u".,?!;").find(s[rest]) != std::u16string_view::npos ||
                        std::u16string_view(s).substr(rest).starts_with(u"before");
    if (closes) s.replace(at + 6, 2, u"to");
  }
  text.set(std::move(s));
}

}  // namespace

// "wait for" takes its particle with an object only: "Mən gözləyirəm." I wait, "Avtobus
// dayanacağının yanında gözlədik." We waited beside the bus stop, "Üç gün gözlədi." He
// waited three days. The particle goes before the end, a mark, a word of place or time
// that opens no object, and a span of time (a number or "a"/"an" and a unit).
bool opensNoObject(std::u16string_view rest) {
  static constexpr std::u16string_view kWords[] = {
      u"until", u"till", u"from", u"between", u"for",  u"in",    u"at",     u"on",     u"by",   u"here",  u"there",  u"long",
      u"all",   u"beside", u"near", u"next", u"behind", u"under", u"outside", u"inside", u"with",
      u"again", u"patiently", u"a lot", u"a little", u"home", u"today", u"yesterday"};
  static constexpr std::u16string_view kCounts[] = {u"a", u"an", u"one", u"two", u"three", u"four", u"five",
                                                    u"six", u"seven", u"eight", u"nine", u"ten", u"many",
                                                    u"several", u"few", u"some"};
  static constexpr std::u16string_view kUnits[] = {u"second", u"minute", u"hour", u"day", u"week", u"month", u"year"};
  while (!rest.empty() && rest.front() == u' ') rest.remove_prefix(1);
  if (rest.empty() || rest.front() == u',' || rest.front() == u'.' || rest.front() == u'?' || rest.front() == u'!')
    return true;
  const auto wordAt = [](std::u16string_view text, std::u16string_view w) {
    return text.starts_with(w) && (text.size() == w.size() || text[w.size()] == u' ' || text[w.size()] == u',' ||
                                   text[w.size()] == u'.');
  };
  for (const std::u16string_view w : kWords)
    if (wordAt(rest, w)) return true;
  std::size_t blank = rest.find(u' ');
  if (blank == std::u16string_view::npos) return false;
  const std::u16string_view count = rest.substr(0, blank);
  const bool digits = std::all_of(count.begin(), count.end(), [](char16_t ch) { return ch >= u'0' && ch <= u'9'; });
  if (!digits && std::find(std::begin(kCounts), std::end(kCounts), count) == std::end(kCounts)) return false;
  const std::u16string_view unit = rest.substr(blank + 1);
  return std::any_of(std::begin(kUnits), std::end(kUnits), [&](std::u16string_view u) { return unit.starts_with(u); });
}

void particleWithoutObject(RepairText& text) {
  static constexpr std::u16string_view kWaits[] = {u" wait for", u" waits for", u" waited for", u" waiting for"};
  constexpr std::size_t kParticle = 4;  // " for"
  for (const std::u16string_view verb : kWaits) {
    if (!text.mayHold(verb)) continue;
    std::u16string s = text.str();
    bool changed = false;
    for (std::size_t at = s.find(verb); at != std::u16string::npos; at = s.find(verb, at + 1)) {
      const std::size_t after = at + verb.size();
      if (after < s.size() && s[after] != u' ' && s[after] != u',' && s[after] != u'.') continue;
      if (!opensNoObject(std::u16string_view(s).substr(after))) continue;
      s.erase(after - kParticle, kParticle);
      changed = true;
    }
    if (changed) text.set(s);
  }
}

// Before a brother, sister, son or daughter, "small" and "big" tell the age: "Kiçik
// bacım" my younger sister, "ən kiçik qızı" his youngest daughter, "böyük qardaşım"
// my older brother.
constexpr std::u16string_view kKinNouns[] = {
    u"brother", u"brothers", u"sister", u"sisters", u"son", u"sons", u"daughter", u"daughters",
    u"child", u"children", u"grandson", u"granddaughter", u"grandchild", u"cousin", u"cousins"};
// A child is small or little as such; only the youngest and oldest of the children
// tell their age.
constexpr std::u16string_view kChildNouns[] = {u"child", u"children"};
constexpr PhraseRepair kKinAges[] = {{u" smallest ", u" youngest "}, {u" biggest ", u" oldest "},
                                     {u" small ", u" younger "},     {u" big ", u" older "},
                                     {u" little ", u" younger "}};

void kinAges(RepairText& text) {
  for (const PhraseRepair& r : kKinAges) {
    if (!text.mayHold(r.search)) continue;
    const bool degree = r.search == u" smallest " || r.search == u" biggest ";
    for (const std::u16string_view kin : kKinNouns) {
      if (!degree && std::ranges::find(kChildNouns, kin) != std::end(kChildNouns)) continue;
      const std::u16string kinSpaced = std::u16string(kin) + u" ";
      std::u16string s = text.str();
      std::u16string find = std::u16string(r.search) + std::u16string(kin);
      bool changed = false;
      for (std::size_t at = s.find(find); at != std::u16string::npos; at = s.find(find, at + 1)) {
        const std::size_t after = at + find.size();
        if (after < s.size() && s[after] != u' ' && s[after] != u',' && s[after] != u'.' && s[after] != u'?' &&
            s[after] != u'!')
          continue;
        s.replace(at, r.search.size(), r.replacement);
        changed = true;
      }
      if (changed) text.set(s);
    }
  }
}

// Finishing a school is finishing one's schooling: no article before the school that
// closes the clause ("Orta məktəbi bitirdim." I finished secondary school).
constexpr std::u16string_view kFinishForms[] = {u" finish the ", u" finished the ", u" finishes the ",
                                                u" finishing the "};
constexpr std::u16string_view kSchoolNouns[] = {u"school", u"secondary school", u"high school", u"university",
                                                u"college"};

// The rest of a text after a noun: the end, a mark, or a time phrase.
bool closesOrTime(std::u16string_view rest) {
  static constexpr std::u16string_view kTimeStarts[] = {u"last ", u"this ", u"in ", u"yesterday", u"with ",
                                                        u"two ", u"three ", u"many ", u"a year", u"ten "};
  if (rest.empty() || rest.front() == u'.' || rest.front() == u',' || rest.front() == u'?' || rest.front() == u'!')
    return true;
  while (!rest.empty() && rest.front() == u' ') rest.remove_prefix(1);
  if (rest.empty() || rest.front() == u'.' || rest.front() == u',' || rest.front() == u'?' || rest.front() == u'!')
    return true;
  return std::ranges::any_of(kTimeStarts, [&](std::u16string_view t) { return rest.starts_with(t); });
}

void finishedSchool(RepairText& text) {
  for (const std::u16string_view form : kFinishForms) {
    if (!text.mayHold(form)) continue;
    std::u16string s = text.str();
    bool changed = false;
    for (std::size_t at = s.find(form); at != std::u16string::npos; at = s.find(form, at + 1)) {
      const std::size_t noun = at + form.size();
      for (const std::u16string_view school : kSchoolNouns) {
        const std::size_t after = noun + school.size();
        if (s.compare(noun, school.size(), school) != 0) continue;
        if (!closesOrTime(std::u16string_view(s).substr(after))) continue;
        s.erase(noun - 4, 4);
        changed = true;
        break;
      }
    }
    if (changed) text.set(s);
  }
}

// A change by a share or an amount says "by" ("Qiymət 12,5 faiz artıb." The price has
// increased by 12.5 percent).
constexpr std::u16string_view kChangeVerbs[] = {u" increased ", u" increase ", u" increases ", u" decreased ",
                                                u" decrease ", u" decreases ", u" rose ", u" risen ",
                                                u" rise ", u" rises ", u" fell ", u" fallen ", u" grew ",
                                                u" grown ", u" dropped ", u" drop ", u" drops "};
constexpr std::u16string_view kNumberWords[] = {u"one", u"two", u"three", u"four", u"five", u"six",
                                                u"seven", u"eight", u"nine", u"ten", u"eleven", u"twelve",
                                                u"fifteen", u"twenty", u"thirty", u"forty", u"fifty",
                                                u"sixty", u"seventy", u"eighty", u"ninety", u"a hundred",
                                                u"one hundred", u"half"};
constexpr std::u16string_view kShareNouns[] = {u"percent", u"times", u"degrees", u"manats", u"dollars"};

void changeByAmount(RepairText& text) {
  for (const std::u16string_view verb : kChangeVerbs) {
    if (!text.mayHold(verb)) continue;
    std::u16string s = text.str();
    bool changed = false;
    for (std::size_t at = s.find(verb); at != std::u16string::npos; at = s.find(verb, at + 1)) {
      const std::size_t amount = at + verb.size();
      const std::size_t blank = s.find(u' ', amount);
      if (blank == std::u16string::npos || amount >= s.size()) continue;
      const std::u16string_view number = std::u16string_view(s).substr(amount, blank - amount);
      const bool digits = !number.empty() && std::ranges::all_of(number, [](char16_t ch) {
        return (ch >= u'0' && ch <= u'9') || ch == u'.' || ch == u',';
      });
      const bool spelled = std::ranges::any_of(kNumberWords, [&](std::u16string_view w) { return number.starts_with(w); });
      if (!digits && !spelled) continue;
      const std::u16string_view rest = std::u16string_view(s).substr(blank + 1);
      if (!std::ranges::any_of(kShareNouns, [&](std::u16string_view n) { return rest.starts_with(n); })) continue;
      s.insert(amount, u"by ");
      changed = true;
    }
    if (changed) text.set(s);
  }
}

// A span of time "later" from now is "in" that span: in the future and in a proposal
// ("İki gün sonra görüşək." Let's meet in two days; "Bir həftə sonra gələcək." He will
// come in a week); of the past it stays "two days later".
constexpr std::u16string_view kSpanUnits[] = {u"minutes", u"hours", u"days", u"weeks", u"months", u"years",
                                              u"minute", u"hour", u"day", u"week", u"month", u"year"};

// The same span said with "after" ("İki ay sonra toy olacaq." There will be a wedding
// in two months): "after" a count of a unit of time in the future is "in".
void afterSpanFromNow(RepairText& text) {
  constexpr std::u16string_view kAfter = u" after ";
  if (!text.mayHold(kAfter)) return;
  std::u16string s = text.str();
  if (s.find(u" will ") == std::u16string::npos) return;
  bool changed = false;
  for (std::size_t at = s.find(kAfter); at != std::u16string::npos; at = s.find(kAfter, at + 1)) {
    const std::size_t countStart = at + kAfter.size();
    const std::size_t countEnd = s.find(u' ', countStart);
    if (countEnd == std::u16string::npos) continue;
    const std::u16string_view count = std::u16string_view(s).substr(countStart, countEnd - countStart);
    const bool digits = !count.empty() && std::ranges::all_of(count, [](char16_t ch) { return ch >= u'0' && ch <= u'9'; });
    if (!digits && count != u"a" && count != u"an" && std::ranges::find(kNumberWords, count) == std::end(kNumberWords))
      continue;
    std::size_t unitEnd = countEnd + 1;
    while (unitEnd < s.size() && s[unitEnd] >= u'a' && s[unitEnd] <= u'z') ++unitEnd;
    const std::u16string_view unit = std::u16string_view(s).substr(countEnd + 1, unitEnd - countEnd - 1);
    if (std::ranges::find(kSpanUnits, unit) == std::end(kSpanUnits)) continue;
    if (unitEnd < s.size() && s[unitEnd] != u' ' && s[unitEnd] != u',' && s[unitEnd] != u'.' && s[unitEnd] != u'?' &&
        s[unitEnd] != u'!')
      continue;
    s.replace(at + 1, 5, u"in");
    changed = true;
  }
  if (changed) text.set(s);
}

void laterFromNow(RepairText& text) {
  constexpr std::u16string_view kLater = u" later";
  if (!text.mayHold(kLater)) {
    afterSpanFromNow(text);
    return;
  }
  std::u16string s = text.str();
  const bool ahead = s.find(u" will ") != std::u16string::npos || s.find(u"Let's ") != std::u16string::npos ||
                     s.find(u"let's ") != std::u16string::npos;
  if (!ahead) return;
  bool changed = false;
  for (std::size_t at = s.find(kLater); at != std::u16string::npos; at = s.find(kLater, at + 1)) {
    const std::size_t after = at + kLater.size();
    if (after < s.size() && s[after] != u' ' && s[after] != u',' && s[after] != u'.' && s[after] != u'?' &&
        s[after] != u'!')
      continue;
    const std::size_t unitStart = s.rfind(u' ', at - 1);
    if (unitStart == std::u16string::npos) continue;
    const std::u16string_view unit = std::u16string_view(s).substr(unitStart + 1, at - unitStart - 1);
    if (std::ranges::find(kSpanUnits, unit) == std::end(kSpanUnits)) continue;
    const std::size_t countStart = s.rfind(u' ', unitStart - 1);
    if (countStart == std::u16string::npos) continue;
    const std::u16string_view count = std::u16string_view(s).substr(countStart + 1, unitStart - countStart - 1);
    const bool digits = !count.empty() && std::ranges::all_of(count, [](char16_t ch) { return ch >= u'0' && ch <= u'9'; });
    if (!digits && count != u"a" && count != u"an" &&
        std::ranges::find(kNumberWords, count) == std::end(kNumberWords))
      continue;
    s.erase(at, kLater.size());
    s.insert(countStart + 1, u"in ");
    changed = true;
  }
  if (changed) text.set(s);
  afterSpanFromNow(text);
}

// "like" takes an object in English where the liked thing goes unsaid in Azerbaijani
// ("Sənin xoşuna gəldimi?" Did you like it?, "Xoşuma gəlmədi." I did not like it):
// before the end of the clause it gets "it".
void likeWithoutObject(RepairText& text) {
  static constexpr std::u16string_view kLikes[] = {u" like", u" likes", u" liked"};
  for (const std::u16string_view verb : kLikes) {
    if (!text.mayHold(verb)) continue;
    std::u16string s = text.str();
    bool changed = false;
    for (std::size_t at = s.find(verb); at != std::u16string::npos; at = s.find(verb, at + 1)) {
      std::size_t after = at + verb.size();
      if (after < s.size() && s[after] != u' ' && s[after] != u',' && s[after] != u'.' && s[after] != u'?' &&
          s[after] != u'!')
        continue;
      std::size_t next = after;
      while (next < s.size() && s[next] == u' ') ++next;
      if (next < s.size() && s[next] != u',' && s[next] != u'.' && s[next] != u'?' && s[next] != u'!') continue;
      s.insert(after, u" it");
      changed = true;
    }
    if (changed) text.set(s);
  }
}

// A time compared with another time ("Bu il keçən ildən daha çox işlədim."): the time of
// the clause opens the English, its standard stays after "than" ("This year I worked
// more than last year"), not the two times side by side at the end.
constexpr std::u16string_view kComparedTimes[] = {u"last year", u"last week", u"last month", u"last time",
                                                  u"yesterday", u"last summer", u"last winter"};
constexpr std::u16string_view kTimesNow[] = {u"this year", u"this week", u"this month", u"this time",
                                             u"today", u"this summer", u"this winter", u"now"};

void comparedTimeFirst(RepairText& text) {
  if (!text.mayHold(u" than ")) return;
  std::u16string s = text.str();
  std::size_t end = s.size();
  while (end > 0 && (s[end - 1] == u' ' || s[end - 1] == u'.' || s[end - 1] == u'!')) --end;
  for (const std::u16string_view standard : kComparedTimes)
    for (const std::u16string_view now : kTimesNow) {
      const std::u16string tail = u" than " + std::u16string(standard) + u" " + std::u16string(now);
      if (end < tail.size() || std::u16string_view(s).substr(end - tail.size(), tail.size()) != tail) continue;
      s.erase(end - now.size() - 1, now.size() + 1);
      std::size_t start = 0;
      while (start < s.size() && s[start] == u' ') ++start;
      s.insert(start, std::u16string(now) + u" ");
      text.set(s);
      return;
    }
}

void azen::PostEditEnglish(std::u16string& english) {
  RepairText text(english);
  replaceAll(text, u" # ", u" ");
  replaceAll(text, u" #", u" ");
  replaceAll(text, u"^{", u"(");
  replaceAll(text, u"}^", u")");
  pad(text);
  replaceAll(text, u" (an) a ", u" a ");
  pad(text);
  replaceAll(text, u" [3H]", u"");
  pad(text);
  for (const std::u16string_view slot : {u" [4H]", u" [5H]", u" [6H]"}) replaceAll(text, slot, u"");
  replaceAll(text, u" zrf ", u" ");
  replaceAll(text, u" STRF ", u" ");
  replaceAll(text, u" STRFof ", u" ");
  replaceAll(text, u"(+)", u" ");
  replaceAll(text, u" , ", u", ");
  replaceAll(text, u",,", u"");
  replaceAll(text, u", ,", u"");
  replaceAll(text, u")ed", u")");
  collapseBlanks(text);
  statives(text);
  apply(text, kRepairListA);
  replaceAll(text, u"  ", u" ");
  apply(text, kRepairListB);
  apply(text, kAnBeforeVowel);
  apply(text, kRepairListC);
  youAreOpening(text);
  apply(text, kSlashedPronouns);
  keepTheNounBed(text);
  apply(text, kRepairListD);
  replaceAll(text, kKeptBed, u"bed");
  // The comma the user wrote before "and" between two clauses (the clause split's
  // joiner) has passed the repairs that take a comma off "and".
  replaceAll(text, u",\x05", u",");
  subjectlessStart(text);
  replaceAll(text, u"good than ", u"better than ");
  replaceAll(text, u"it was/were ", u"it was ");
  collapseBlanks(text);
  apply(text, kEverydayPhrasing);
  apply(text, kAbilityInThePresent);
  apply(text, kFutureBeAsked);
  beenToNamedPlaces(text);
  particleWithoutObject(text);
  likeWithoutObject(text);
  kinAges(text);
  finishedSchool(text);
  changeByAmount(text);
  laterFromNow(text);
  comparedTimeFirst(text);
  surfacesTakeOn(text);
  severalOfOwned(text);
  apply(text, kLastRepairs);
  firstPersonAre(text);
  english = trimBlanks(english);
  for (char16_t& ch : english)
    if (ch == u'\x03') ch = u'-';
  NormaliseQuotes(english);
}
