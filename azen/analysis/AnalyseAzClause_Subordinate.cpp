// Verb forms that head a subordinate clause.
//
// The tense of a "when" clause. The -anda form has no tense of its own: it happens at
// the time of the rest of the sentence, so English gives it the past when the
// sentence goes on in the past ("O gələndə biz yeyirdik." "When he came, we were
// eating.") and the present otherwise ("Gələndə zəng edərəm." "When I come, I call.").
//
// The -(y)ıb converb ("götürüb getdi") is a verb of its own in English, in the tense and
// person of the predicate that follows it ("took ... and left"). The sentence's clause
// split gave its word that predicate's code and cut it off as a clause of its own; the
// clause analysis reads the word again from its text, so the code is taken back here.
//
// Before "əvvəl" (before) and "sonra" (after) the verb stands in the ablative: the
// negative converb -madan ("yatmadan əvvəl") or the participle -dıqdan ("bitirdikdən
// sonra"). English says "before sleeping", "after finishing": the -ing form, which is
// the English of the -araq converb, not "without sleeping" as -madan alone.
//
// A participle with its owner's person before "kimi" ("Bildiyiniz kimi" as you know,
// "Onun dediyi kimi" as he said), or in the ablative before "sonra"/"əvvəl" ("Sən
// getdiyindən sonra" after you went) is a clause of its own: the conjunction, the
// subject (a pronoun or genitive before it, else the person of its ending) and the verb
// in the tense of the sentence's last verb. It keeps its place at the start, with a
// comma after it.
//
// The concession: "Yağış yağsa da, biz getdik." The closing rewrites read the
// conditional before the particle "da" as the verbal noun with its possessive in the
// dative before "baxmayaraq" (despite), which is how "yağmasına baxmayaraq" is written.
// English says it with a clause of its own: "Although it rained, we went." The verbal
// noun becomes the finite verb, in the past when the sentence goes on in the past
// ("although"), else in the present ("even if": "Yağış yağsa da, gedəcəyik." "Even if it
// rains, we will go."); "baxmayaraq" becomes that conjunction, which the synthesis puts
// first, and a genitive before the verb ("onun gəlməsinə") its subject.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/driver/ClausesOfTime.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "common/PascalString.h"

#include <algorithm>
#include <string>
#include <utility>
#include <string_view>

namespace azen::passes {

namespace {

// A predicate in the past that is no verb: the copula written apart ("idi", "idim":
// its class is the one the clause split closes a clause at) or a nominal predicate
// with its past ("xəstəydim").
bool nominalPastPredicate(int j) {
  const std::string& code = SentenceCodes[j];
  if (code.starts_with(codes::kClass011))
    return AzEnLowerCase(SentenceWords[j]).starts_with(words::kPastCopula.view());
  return !code.starts_with(codes::kVerbClass) &&
         code.find(std::string(codes::kPredicateForm) + std::string(codes::kSimplePast)) != std::string::npos;
}

// The first later verb of the sentence after the word `word` with the -anda form is a
// past (-dı, also after -ır, or -mış), or a later predicate without a verb is ("O
// gələndə mən evdə idim." "When he came, I was at home."). One scan over the
// sentence's words.
bool sentenceGoesOnInPast(const std::string& word) {
  bool seen = false;
  for (int j = 1; j <= SentenceWordCount; ++j) {
    const std::string& code = SentenceCodes[j];
    if (seen && nominalPastPredicate(j)) return true;
    if (!code.starts_with(codes::kVerbClass)) continue;
    if (!seen) {
      seen = SentenceWords[j] == word && (code.ends_with(codes::kWhenForm) || IsWhenParticiple(code));
      continue;
    }
    if (code.ends_with(codes::kWhenForm) || IsWhenParticiple(code)) continue;
    const std::string_view tail = std::string_view(code).substr(codes::kVerbClass.size());
    return tail.find(codes::kSimplePast) != std::string_view::npos ||
           tail.find(codes::kPerfect) != std::string_view::npos;
  }
  return false;
}

// The "when" verb at slot v tells a deed that was going on: the -arkən converb, or a
// deed that takes a while ("bişirəndə", "oxuyanda", "yatanda").
bool deedGoingOn(const ClauseView& c, int v) {
  // "as soon as" tells the point the deed is done ("Uşaq yatan kimi" as soon as the
  // child slept).
  if (State.AsSoonAs) return false;
  return lists::WhileConverbEndings.has(AzEnLowerCase(c.word(v))) ||
         lists::WhileDeedStems.has(AzEnLowerCase(c.stem(v)));
}

// A verb code string with a tense or person after the class, other than the converb's.
bool finiteVerbCode(const std::string& code) {
  return code.starts_with(codes::kVerbClass) && code.size() > codes::kVerbClass.size() &&
         code.find(codes::kClauseClosing) == std::string::npos &&
         code.find(codes::kClauseClosingMarked) == std::string::npos &&
         !code.ends_with(codes::kWhenForm);
}

std::string withoutNegation(const std::string& code) {
  const std::string_view rest = std::string_view(code).substr(codes::kVerbClass.size());
  if (!rest.starts_with(codes::kCode037)) return code;
  return std::string(codes::kVerbClass) + std::string(rest.substr(codes::kCode037.size()));
}

// The code the sentence's split gave the word (empty when it left the converb's own);
// the bare order's when the converb took the order that ends the sentence ("Bazara
// gedib meyvə al." Go to the market and buy fruit).
std::string sentenceCodeOf(const std::string& word) {
  for (int j = 1; j <= SentenceWordCount; ++j)
    if (SentenceWords[j] == word)
      return finiteVerbCode(SentenceCodes[j]) || SentenceCodes[j] == codes::kVerbClass ? SentenceCodes[j]
                                                                                         : std::string();
  return {};
}

// The code `code` holds at one of its three-digit places after the class.
bool holdsCodeAt3(std::string_view codeString, std::string_view code) {
  for (std::size_t at = codes::kVerbClass.size(); at + code.size() <= codeString.size(); at += 3)
    if (codeString.substr(at, code.size()) == code) return true;
  return false;
}

// A verb with a tense: the present, past, future, aorist, perfect or necessity.
bool tensedVerb(std::string_view code) {
  if (!code.starts_with(codes::kVerbClass)) return false;
  for (const std::string_view tense : codes::kConcessiveMainTenses)
    if (holdsCodeAt3(code, tense)) return true;
  return false;
}
bool pastVerb(std::string_view code) {
  return holdsCodeAt3(code, codes::kSimplePast) || holdsCodeAt3(code, codes::kPerfect);
}

// The verbal noun of a concession (its negation aside): "yağmasına", or the despite
// rule's reading of "yağsa".
bool concessiveVerbNoun(std::string_view code, bool& negated) {
  if (!code.starts_with(codes::kVerbClass)) return false;
  std::string_view rest = code.substr(codes::kVerbClass.size());
  negated = rest.starts_with(codes::kCode037);
  if (negated) rest.remove_prefix(codes::kCode037.size());
  for (const std::string_view noun : codes::kConcessiveVerbNouns)
    if (rest == noun) return true;
  return false;
}

// The sentence's first word after the word before the concession at slot `despite`
// (past the sentence's end when the word is not found).
int sentenceWordAfterConcession(const ClauseView& c, int despite) {
  const std::string& word = c.word(despite - 1);
  for (int j = 1; j <= SentenceWordCount; ++j)
    if (SentenceWords[j] == word) return j + 1;
  return SentenceWordCount + 1;
}

// The sentence goes on in the past after slot `verb`: the first tensed verb after the
// concession, in the clause, else in the sentence after the verb's word.
bool concessionGoesOnInPast(const ClauseView& c, int despite) {
  for (int k = despite + 1; k <= c.n(); ++k) {
    if (tensedVerb(c.codes(k))) return pastVerb(c.codes(k));
    // A nominal predicate in the past ("biz xoşbəxt idik"), the copula joined to its word.
    if (!c.codes(k).starts_with(codes::kVerbClass) && kit::hasSuffixCode(c.codes(k), codes::kSimplePast)) return true;
  }
  for (int j = sentenceWordAfterConcession(c, despite); j <= SentenceWordCount; ++j) {
    if (tensedVerb(SentenceCodes[j])) return pastVerb(SentenceCodes[j]);
    static constexpr vrn::AzForm kWasNot("deyildi");
    const std::string w = AzEnLowerCase(SentenceWords[j]);
    if (kit::inList(words::kCode011Words.view(), w) || w.starts_with(kWasNot.view())) return true;
    if (!SentenceCodes[j].starts_with(codes::kVerbClass) && kit::hasSuffixCode(SentenceCodes[j], codes::kSimplePast))
      return true;
  }
  return false;
}

// The sentence goes on in the present after slot `despite`: the first tensed verb after
// the concession, in the clause, else in the sentence, is in the present tense.
bool concessionGoesOnInPresent(const ClauseView& c, int despite) {
  for (int k = despite + 1; k <= c.n(); ++k)
    if (tensedVerb(c.codes(k))) return holdsCodeAt3(c.codes(k), codes::kPresent);
  for (int j = sentenceWordAfterConcession(c, despite); j <= SentenceWordCount; ++j)
    if (tensedVerb(SentenceCodes[j])) return holdsCodeAt3(SentenceCodes[j], codes::kPresent);
  return false;
}

}  // namespace

namespace {

// The conditional with a person ending before the particle ("gəlsəm də", "gözləsək də"),
// which the despite rule, keyed on the bare conditional, leaves: its person tail, and
// whether it is negated; false for any other codes.
bool conditionalWithPerson(std::string_view code, bool& negated, std::string_view& person) {
  if (!code.starts_with(codes::kVerbClass)) return false;
  std::string_view rest = code.substr(codes::kVerbClass.size());
  negated = rest.starts_with(codes::kCode037);
  if (negated) rest.remove_prefix(codes::kCode037.size());
  if (!rest.starts_with(codes::kConditional)) return false;
  person = rest.substr(codes::kConditional.size());
  if (person == codes::kPlural) return true;
  for (const std::string_view p : codes::kNonThirdPersonEndings)
    if (person == p) return true;
  return false;
}

// A person form of the conditional followed by the particle: the particle's slot
// becomes the despite word's (a slot is made where the clause text rewrites dropped
// the particle); the verb's person tail, or false when slot v is none.
bool personConcession(ClauseView& c, int v, bool& negated, std::string_view& person) {
  if (!conditionalWithPerson(c.codes(v), negated, person)) return false;
  if (!lists::DespiteTriggerWords.has(c.word(v + 1))) {
    if (!particleFollowedAsWritten(c.word(v), lists::DespiteTriggerWords) || !insertWordSlot(c.arrays(), v + 1))
      return false;
    c.setPunct(v + 1, c.punct(v));
    c.setPunct(v, "");
  }
  c.setWord(v + 1, lists::kDespiteWordFormText.view());
  return true;
}

}  // namespace

void concessiveClauses(ClauseView& c) {
  // The verb may close its clause ("Yorğun olsam da, xoşbəxt idim.": the concession
  // before a nominal predicate is a clause of its own).
  for (int v = 1; v <= c.n(); ++v) {
    bool negated = false;
    std::string_view person;
    // The person tail outlives the rewrite of the verb's codes below.
    std::string tail;
    if (AzEnLowerCase(c.word(v + 1)) == lists::kDespiteWordFormText.view() &&
        concessiveVerbNoun(c.codes(v), negated)) {
    } else if (personConcession(c, v, negated, person)) {
      tail = std::string(person);
    } else {
      continue;
    }
    const int d = v + 1;
    const bool past = concessionGoesOnInPast(c, d);
    c.setCodes(v, std::string(codes::kVerbClass) + std::string(negated ? codes::kCode037 : "") +
                      std::string(past ? codes::kSimplePast : codes::kPresent) + tail);
    c.setSuffixCodes(v, kit::tailAfter(c.codes(v), codes::kVerbClass.size()));
    // "onun gəlməsinə": the owner of the verbal noun is the subject of the verb.
    if (v > 1 && !c.commaAfter(v - 1) && kit::lastCode(c.codes(v - 1)) == codes::kGenitive &&
        c.codes(v - 1).size() == 6)
      c.setCodes(v - 1, std::string(kit::headOf(c.codes(v - 1), 3)));
    // "nə qədər çalışsa da" however much he tried: the words of degree go with the
    // conjunction (the sentence replacements write them "neçə" inside a sentence).
    // A state conceded before a clause in the present is a fact ("Hava soyuq olsa da,
    // biz gəzməyə çıxırıq." Although it is cold, we are going out for a walk); before a
    // future or an order it stays open ("even if").
    static constexpr vrn::AzForm kBe("ol");
    const bool state = AzEnLowerCase(c.stem(v)) == kBe.view() && concessionGoesOnInPresent(c, d);
    std::u16string_view conjunction = past || state ? u"although" : u"even if";
    if (v > 1 && lists::HowManyWord.has(AzEnLowerCase(c.word(v - 1)))) {
      conjunction = u"however much";
      c.clear(v - 1);
    } else if (v > 2 && lists::WhatWord.has(AzEnLowerCase(c.word(v - 2))) &&
               lists::ApproxWord.has(AzEnLowerCase(c.word(v - 1)))) {
      conjunction = u"however much";
      c.clear(v - 2);
      c.clear(v - 1);
    }
    if (conjunction == u"however much" && lists::EffortStems.has(AzEnLowerCase(c.stem(v)))) conjunction = u"however hard";
    c.setCodes(d, codes::kConjunctionClass);
    c.setEn(d, std::u16string(conjunction));
    if (d < c.n() && c.punct(d).empty()) c.setPunct(d, ",");
  }
  c.compact();
}

// A concession with no subject of its own before a clause that names its subject with
// a pronoun shares that subject: "Yorğun olsa da, o, işə getdi." Although he was tired,
// he went to work. A state of the weather or the time ("Soyuq olsa da") keeps "it":
// only the states of a person and the other verbs take the pronoun.
namespace {
// The weather verbs say "it" themselves ("Qar yağsa da" although it snowed).
bool weatherVerb(const std::u16string& english) {
  for (const std::u16string_view w : {u" rain", u" snow"})
    if (english.find(w) != std::u16string::npos) return true;
  return false;
}
}  // namespace

void sharedSubjectOfConcession(ClauseView& c) {
  static constexpr vrn::AzForm kBe("ol");
  static constexpr std::u16string_view kSlot = u"mub ";
  static constexpr std::u16string_view kThirdPersons[] = {u"he", u"she"};
  for (int d = 2; d < c.n(); ++d) {
    const int v = d - 1;
    if (c.codes(d) != codes::kConjunctionClass || (c.en(d) != u"although" && c.en(d) != u"even if") ||
        kit::classOf(c.codes(v)) != codes::kVerbClass || !c.en(v).starts_with(kSlot))
      continue;
    bool ownSubject = false;
    for (int j = v - 1; j >= 1 && !c.commaAfter(j); --j)
      ownSubject = ownSubject || ((kit::classOf(c.codes(j)) == codes::kNounClass ||
                                   kit::classOf(c.codes(j)) == codes::kPronounClass) &&
                                  !kit::hasSuffixCodes(c.codes(j)));
    if (ownSubject) continue;
    if (AzEnLowerCase(c.stem(v)) == kBe.view() &&
        (v < 2 || c.commaAfter(v - 1) || !lists::PersonStates.has(AzEnLowerCase(c.word(v - 1)))))
      continue;
    const int s = d + 1;
    // A plural ending names the doers itself: "Yorğun olsalar da, uşaqlar oynadılar."
    // Although they were tired, the children played. A verb of the third person
    // singular takes "he" or "she" from the clause after it.
    std::u16string subject;
    if (kit::hasSuffixCode(c.codes(v), codes::kPlural))
      subject = u"they";
    else if (s <= c.n() && c.codes(s) == codes::kPronounClass &&
             std::find(std::begin(kThirdPersons), std::end(kThirdPersons), c.en(s)) != std::end(kThirdPersons))
      subject = c.en(s);
    // A deed of the third person with no one named for it: "he" ("Gəlsə də, biz
    // getmədik." Although he came, we did not go).
    else if (weatherVerb(c.en(v)))
      subject = u"it";
    else if (AzEnLowerCase(c.stem(v)) != kBe.view())
      subject = u"he";
    if (subject.empty()) continue;
    std::u16string e = c.en(v);
    e.replace(e.find(kSlot), kSlot.size(), subject + u" ");
    c.setEn(v, e);
  }
}

namespace {

// The subject pronoun of a possessive English before the participle ("my" I).
std::u16string subjectOfDeterminer(const std::u16string& determiner) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kSubjects[] = {
      {u"my", u"I"}, {u"your", u"you"}, {u"his", u"he"}, {u"her", u"she"}, {u"our", u"we"}, {u"their", u"they"}};
  for (const auto& [det, subject] : kSubjects)
    if (determiner == det) return std::u16string(subject);
  return {};
}

// The verb's own English: its first word, without the marks of its slots.
std::u16string verbWord(const std::u16string& english) {
  std::u16string w = english.substr(0, english.find(u' '));
  w.erase(std::remove(w.begin(), w.end(), u'*'), w.end());
  return w;
}

// "Atam gələn kimi" as soon as my father came: the -(y)an participle before "kimi" with
// the noun or pronoun before it as its subject ("he" without one). Whether it built the
// clause: a complement before the participle leaves it.
bool asSoonAs(ClauseView& c, int i, bool past) {
  std::u16string subject = u"he";
  int start = i;
  if (i > 1 && !c.commaAfter(i - 1)) {
    const std::string& before = c.codes(i - 1);
    const std::string_view tail = kit::tailAfter(before, 3);
    std::u16string determiner;
    for (const codes::PossessiveDeterminer& d : codes::kPossessiveDeterminers)
      if (tail == d.code) determiner = std::u16string(d.english) + u" ";
    const bool noun = kit::classOf(before) == codes::kNounClass && (tail.empty() || !determiner.empty());
    if (before == codes::kPronounClass || before == codes::kPluralPronoun || noun) {
      const std::u16string& e = c.en(i - 1);
      const bool name = !e.empty() && e[0] >= u'A' && e[0] <= u'Z';
      subject = noun && determiner.empty() && !name ? u"the " + e : determiner + e;
      start = i - 1;
    } else {
      // A complement of the participle ("evə çatan kimi") is left to the clause.
      return false;
    }
  }
  const std::u16string verb = verbWord(c.en(i));
  std::u16string form;
  if (past) form = c.pastForm(i).empty() ? EnPast(verb) : AzEnInternalToWide(c.pastForm(i));
  else form = subject == u"I" || subject == u"you" || subject == u"we" || subject == u"they" ? verb : EnThirdPerson(verb);
  std::string words;
  for (int s = start; s <= i + 1; ++s) words += (s == start ? "" : " ") + c.word(s);
  c.setWord(i, words);
  c.setSuffixCodes(i, {});
  c.setEn(i, u"as soon as " + subject + u" " + form);
  c.setCodes(i, std::string(codes::kNounClass) + std::string(codes::kCode065));
  c.setPunct(i, c.punct(i + 1).empty() ? std::string(",") : c.punct(i + 1));
  if (start < i) c.clear(start);
  c.clear(i + 1);
  return true;
}

}  // namespace

namespace {

// The predicate of the rest of the sentence: the first tensed verb, order or past
// nominal predicate after the word `word`, else the last one before it ("Mən yatdım, o
// getdikdən sonra."): whether it is in the past, and the person ending of a verb of
// "I", "you", "we" or "they" (empty for the third person singular and a noun predicate).
struct RestPredicate {
  bool past = false;
  std::string person;
};

// An order's doer is "you": "Evə çatanda mənə zəng et." When you reach home, call me.
// The negated order that closes the sentence reads as the verbal noun in -ma as well
// ("Çıxanda açarları götürməyi unutma." When you go out, do not forget to take the keys).
const codes::OrderPerson* orderAt(int j) {
  for (const codes::OrderPerson& o : codes::kOrderPersons)
    if (SentenceCodes[j] == o.code) return &o;
  static constexpr codes::OrderPerson kNegatedOrder{codes::kVerbNoun036, codes::kPersonYou};
  if (j == SentenceWordCount && SentenceCodes[j] == codes::kVerbNoun036) return &kNegatedOrder;
  return nullptr;
}

RestPredicate predicateAt(int j) {
  if (const codes::OrderPerson* order = orderAt(j)) return {false, std::string(order->finite)};
  if (nominalPastPredicate(j)) return {true, {}};
  const std::string& code = SentenceCodes[j];
  if (!tensedVerb(code)) return {};
  RestPredicate p{pastVerb(code), {}};
  const std::string_view last = kit::lastCode(code);
  if (last == codes::kPlural) p.person = std::string(codes::kPlural);
  for (const std::string_view ending : codes::kNonThirdPersonEndings)
    if (last == ending) p.person = std::string(ending);
  return p;
}

bool isPredicateAt(int j) { return nominalPastPredicate(j) || tensedVerb(SentenceCodes[j]) || orderAt(j) != nullptr; }

RestPredicate restOfSentencePredicate(const std::string& word) {
  int at = 0;
  for (int j = 1; j <= SentenceWordCount && at == 0; ++j)
    if (SentenceWords[j] == word) at = j;
  if (at == 0) return {};
  for (int j = at + 1; j <= SentenceWordCount; ++j)
    if (isPredicateAt(j)) return predicateAt(j);
  for (int j = at - 1; j >= 1; --j)
    if (isPredicateAt(j)) return predicateAt(j);
  return {};
}

bool subjectAt(const ClauseView& c, int k) {
  return CanBeClauseSubject(c.codes(k), c.en(k), c.flags(k), c.flags2(k));
}

// The owner of the participle in the genitive ("Onun getdiyindən", "Atamın gəldiyində")
// is its subject: the slot loses the genitive and reads as one.
bool genitiveOwner(ClauseView& c, int k) {
  const std::string& cs = c.codes(k);
  if (!kit::hasSuffixCodes(cs) || kit::lastCode(cs) != codes::kGenitive) return false;
  const std::string nominative = cs.substr(0, cs.size() - codes::kGenitive.size());
  if (!CanBeClauseSubject(nominative, c.en(k), c.flags(k), c.flags2(k))) return false;
  c.setCodes(k, nominative);
  c.setSuffixCodes(k, kit::tailAfter(nominative, codes::kNounClass.size()));
  return true;
}

// "o" that is the subject of a clause of time is the pronoun, also before a noun in a
// case ("O evə getdikdən sonra" after he went home, not "that home"): it is read as if
// written with its comma.
void demonstrativeSubjectIsThePronoun(ClauseView& c, int s, int v) {
  if (s + 1 >= v || !c.punct(s).empty() || !lists::FarDemonstrative.has(AzEnLowerCase(c.word(s)))) return;
  const std::string& next = c.codes(s + 1);
  if (kit::classOf(next) != codes::kNounClass || !kit::hasSuffixCodes(next) ||
      !kit::inList(codes::kCasesAfterSubjectPronoun, kit::lastCode(next)))
    return;
  c.setPunct(s, ",");
}

// The finite person ending of the verb of subject slot `s`, else (s is 0) of the
// participle's owner `owner`: the written subject decides, as "-(y)in" is the ending
// of "you" and of "he" alike ("Sən getdiyindən", "O getdiyindən"). The plural
// participle's owner ("getdiklərindən") is "they".
std::string finitePerson(const ClauseView& c, int s, std::string_view owner) {
  if (s != 0) {
    const bool plural = kit::hasSuffixCode(c.codes(s), codes::kPlural);
    if (kit::classOf(c.codes(s)) != codes::kPronounClass) return plural ? std::string(codes::kPlural) : std::string();
    for (const codes::PronounPerson& p : codes::kPronounPersons)
      if (c.en(s) == p.english && p.plural == plural) return std::string(p.finite);
    return {};
  }
  for (const codes::ParticiplePerson& p : codes::kParticiplePersons)
    if (owner == p.code) return std::string(p.finite);
  return owner.starts_with(codes::kPlural) ? std::string(codes::kPlural) : std::string();
}

// Going with nothing between its subject and it (where its goal would stand), in a
// clause of time, is leaving: "O getdikdən sonra" after he left; "O evə getdikdən
// sonra" after he went home.
void goingIsLeaving(ClauseView& c, int v, int subject) {
  std::u16string e = c.en(v);
  e.erase(std::remove(e.begin(), e.end(), u'*'), e.end());
  // "go out" ("çıx") is no going away.
  if (v - 1 != subject || vrn::Trim(e) != u"go") return;
  c.setEn(v, u"leave" + c.en(v).substr(2));
  c.arrays().pastForms.set(v, "left");
  c.arrays().partForms.set(v, "left");
  c.arrays().ingForms.set(v, "leaving");
}

// The first slot of the clause of time whose verb is slot v and whose last slot is
// `last`: the clause ends there (the clause's end or a comma), and no verb of its own
// stands before its verb back to the clause's start or a comma; 0 when it is none.
int clauseOfTimeStart(const ClauseView& c, int last, int v) {
  if (last != c.n() && !c.commaAfter(last)) return 0;
  int start = v;
  while (start > 1 && !c.commaAfter(start - 1) && kit::classOf(c.codes(start - 1)) != codes::kVerbClass)
    --start;
  return start > 1 && !c.commaAfter(start - 1) ? 0 : start;
}

// The subject slot of the clause of time from `start` to its verb v (0 when it has
// none): the first word that can be one, the participle's owner in the genitive, a
// bare noun right before a verb without an object, or a pronoun written with its comma
// before the clause ("O, evə getdikdən sonra").
int subjectOfClauseOfTime(ClauseView& c, int start, int v, std::string_view owner) {
  for (int k = start; k < v; ++k)
    if (subjectAt(c, k) || (!owner.empty() && genitiveOwner(c, k))) return k;
  if (v > start && IsBareNounSubject(c.codes(v - 1), c.flags(v), AzEnLowerCase(c.stem(v)))) return v - 1;
  if (start > 1 && (start == 2 || c.commaAfter(start - 2)) &&
      kit::classOf(c.codes(start - 1)) == codes::kPronounClass && subjectAt(c, start - 1))
    return start - 1;
  return 0;
}

// A verb that takes an object and has none in its clause of time shares the object
// the main clause names in the accusative, which English says again as "it": "Mən
// oxuduğumdan sonra kitabı sənə verərəm." After I read it, I will give you the book.
// `first` is the first slot after the clause's subject.
void sharedObjectIsIt(ClauseView& c, int v, int first) {
  const std::string& flags = c.flags(v);
  if (flags.size() < codes::kObjectFlagDigit || flags[codes::kObjectFlagDigit - 1] != '1' || first != v) return;
  int at = 0;
  for (int j = 1; j <= SentenceWordCount && at == 0; ++j)
    if (SentenceWords[j] == c.word(v)) at = j;
  if (at == 0) return;
  // The main clause after the relation word, up to its predicate.
  for (int j = at + 2; j <= SentenceWordCount; ++j) {
    const std::string& code = SentenceCodes[j];
    if (code.starts_with(codes::kNounClass) && kit::lastCode(code) == codes::kCase074) {
      c.setEn(v, c.en(v) + u" it");
      return;
    }
    if (isPredicateAt(j)) return;
  }
}

// The finite codes of verb v: its negation (never -madan's), the past or the present,
// the person. A deed going on in the past is the past continuous.
void makeFinite(ClauseView& c, int v, bool past, const std::string& person, bool continuous = false) {
  std::string_view tail = kit::tailAfter(c.codes(v), codes::kVerbClass.size());
  const bool negated = tail.starts_with(codes::kCode037) &&
                       tail.substr(codes::kCode037.size()) != codes::kWithoutConverb;
  const std::string tense = past && continuous ? std::string(codes::kPresent) + std::string(codes::kSimplePast)
                            : past             ? std::string(codes::kSimplePast)
                                               : std::string(codes::kPresent);
  c.setCodes(v, std::string(codes::kVerbClass) + std::string(negated ? codes::kCode037 : "") + tense + person);
}

}  // namespace

void clausesOfTime(ClauseView& c) {
  for (int v = 1; v <= c.n(); ++v) {
    const std::string form = c.codes(v);
    const bool anda = form == codes::kVerbWhenForm;
    const bool when = anda || IsWhenParticiple(form);
    if (!when && !IsTimeRelationVerb(form)) continue;
    const std::u16string_view conjunction =
        when ? std::u16string_view() : TimeRelationConjunction(AzEnLowerCase(c.word(v + 1)));
    if (!when && (conjunction.empty() || c.commaAfter(v))) continue;
    const int start = clauseOfTimeStart(c, when ? v : v + 1, v);
    if (start == 0) continue;
    const std::string_view owner = ParticipleOwner(form);
    const RestPredicate rest = restOfSentencePredicate(c.word(v));
    const int subject = subjectOfClauseOfTime(c, start, v, owner);
    if (subject != 0) demonstrativeSubjectIsThePronoun(c, subject, v);
    if (when && subject == 0 && owner.empty()) {
      // A "when" clause without a subject has the subject of the rest of the sentence:
      // "Evə gələndə zəng etdim." When I came home, I called. For the third person the
      // -anda form's own way stays (its tense comes with the closing rewrites).
      if (!rest.person.empty()) makeFinite(c, v, rest.past, rest.person, deedGoingOn(c, v));
      else if (!anda) c.setCodes(v, codes::kVerbWhenForm);
      c.setSuffixCodes(v, codes::kWhenForm);
      continue;
    }
    // A pronoun of the speaker or the hearer before an -anda verb of the present gives
    // it its person ("Mən evə gələndə yatıram." When I come home, I sleep); a past
    // takes its tense in the closing pass.
    if (anda && subject != 0 && !rest.past) {
      const std::string person = finitePerson(c, subject, owner);
      if (!person.empty() && person != codes::kPlural) {
        makeFinite(c, v, false, person);
        c.setSuffixCodes(v, codes::kWhenForm);
      }
    }
    if (anda || (subject == 0 && owner.empty())) continue;
    // What a clause of "since" tells is over: "Sən getdiyindən bəri" since you left.
    makeFinite(c, v, rest.past || conjunction == u"since", finitePerson(c, subject, owner));
    if (when) {
      c.setSuffixCodes(v, codes::kWhenForm);
      continue;
    }
    c.setSuffixCodes(v, kit::tailAfter(c.codes(v), codes::kVerbClass.size()));
    goingIsLeaving(c, v, subject);
    sharedObjectIsIt(c, v, subject == 0 ? start : subject + 1);
    // The conjunction is read no more as a homonym ("sonra" after a verb: "later").
    c.setCodes(v + 1, codes::kConjunctionClass);
    c.setEn(v + 1, conjunction);
    c.clearMark(v + 1);
  }
}

void personalParticipleClauses(ClauseView& c) {
  bool cleared = false;
  const bool past = c.n() > 0 && c.codes(c.n()).find(codes::kSimplePast) != std::string::npos;
  for (int i = 1; i < c.n(); ++i) {
    const std::string& cs = c.codes(i);
    if (cs == codes::kVerb022 && !c.commaAfter(i) &&
        AzEnLowerCase(c.word(i + 1)) == words::kParticipleAsWord.view()) {
      if (asSoonAs(c, i, past)) {
        cleared = true;
        ++i;
      }
      continue;
    }
    if (!cs.starts_with(codes::kParticiple070) || c.commaAfter(i)) continue;
    std::string_view tail = std::string_view(cs).substr(codes::kParticiple070.size());
    const std::string next = AzEnLowerCase(c.word(i + 1));
    const bool ablative = tail.ends_with(codes::kCase005);
    if (ablative) tail.remove_suffix(codes::kCase005.size());
    std::u16string conjunction;
    if (!ablative && next == words::kParticipleAsWord.view()) conjunction = u"as";
    else if (ablative && next == words::kTimeAfterWord.view()) conjunction = u"after";
    else if (ablative && kit::inList(words::kTimeBeforeWords.view(), next)) conjunction = u"before";
    if (conjunction.empty()) continue;
    const codes::ParticiplePerson* person = nullptr;
    for (const codes::ParticiplePerson& p : codes::kParticiplePersons)
      if (tail == p.code) person = &p;
    if (person == nullptr) continue;
    std::u16string subject(person->subject);
    int start = i;
    if (i > 1 && !c.commaAfter(i - 1)) {
      const std::string& before = c.codes(i - 1);
      if (kit::classOf(before) == codes::kPronounClass) {
        subject = c.en(i - 1);
        start = i - 1;
      } else if (kit::lastCode(before) == codes::kGenitive) {
        const std::u16string pronoun = subjectOfDeterminer(c.en(i - 1));
        subject = pronoun.empty() ? c.en(i - 1) : pronoun;
        start = i - 1;
      }
    }
    std::u16string verb = verbWord(c.en(i));
    // "Mən müəllim olduğum kimi, o da müəllimdir." (Just as I am a teacher, he is a
    // teacher too): "ol" after its bare noun or adjective says what the subject is, the
    // subject a pronoun before them or the participle's person.
    // A noun after a plural person would need its plural: left as it was.
    const bool pluralPerson = person->subject == u"we" || person->subject == u"they" || person->code == codes::kCode098;
    if (conjunction == u"as" && verb == u"be" && start == i && i > 1 && !c.commaAfter(i - 1) &&
        (c.codes(i - 1) == codes::kAttributeClass || (c.codes(i - 1) == codes::kNounClass && !pluralPerson))) {
      std::u16string complement = c.en(i - 1);
      const bool name = !complement.empty() && complement[0] >= u'A' && complement[0] <= u'Z';
      if (c.codes(i - 1) == codes::kNounClass && !complement.empty() && !name)
        complement = (std::u16string_view(u"aeiou").find(complement[0]) != std::u16string_view::npos ? u"an " : u"a ") +
                     complement;
      start = i - 1;
      if (i > 2 && !c.commaAfter(i - 2) && kit::classOf(c.codes(i - 2)) == codes::kPronounClass) {
        subject = c.en(i - 2);
        start = i - 2;
      } else if (i > 2 && !c.commaAfter(i - 2) && kit::classOf(c.codes(i - 2)) == codes::kNounClass) {
        // An owned noun before them is the subject ("Atam həkim olduğu kimi" just as my
        // father is a doctor).
        for (const codes::PossessiveDeterminer& d : codes::kPossessiveDeterminers)
          if (kit::tailAfter(c.codes(i - 2), codes::kNounClass.size()) == d.code) {
            subject = std::u16string(d.english) + u" " + c.en(i - 2);
            start = i - 2;
          }
      }
      const bool one = subject == u"I" || subject == u"he" || subject == u"she" || subject == u"it" ||
                       subject.find(u' ') != std::u16string::npos;
      const std::u16string be = subject == u"I" ? (past ? u"was" : u"am")
                                : one         ? (past ? u"was" : u"is")
                                              : (past ? u"were" : u"are");
      std::string words;
      for (int s = start; s <= i + 1; ++s) words += (s == start ? "" : " ") + c.word(s);
      c.setWord(i, words);
      c.setSuffixCodes(i, {});
      c.setEn(i, u"just as " + subject + u" " + be + u" " + complement);
      c.setCodes(i, std::string(codes::kNounClass) + std::string(codes::kCode065));
      c.setPunct(i, c.punct(i + 1).empty() ? std::string(",") : c.punct(i + 1));
      for (int s = start; s < i; ++s) c.clear(s);
      c.clear(i + 1);
      cleared = true;
      ++i;
      continue;
    }
    // Going with no goal before it, in a clause of time, is leaving: "Sən getdiyindən
    // sonra" after you left.
    const bool opensItsClause = start == 1 || c.commaAfter(start - 1);
    const bool leaving = verb == u"go" && conjunction != u"as" && opensItsClause;
    if (leaving) verb = u"leave";
    std::u16string form;
    if (past && leaving) form = u"left";
    else if (past) form = c.pastForm(i).empty() ? EnPast(verb) : AzEnInternalToWide(c.pastForm(i));
    else form = subject == u"he" || subject == u"she" ? EnThirdPerson(verb) : verb;
    std::string words;
    for (int s = start; s <= i + 1; ++s) words += (s == start ? "" : " ") + c.word(s);
    c.setWord(i, words);
    c.setSuffixCodes(i, {});
    c.setEn(i, conjunction + u" " + subject + u" " + form);
    c.setCodes(i, std::string(codes::kNounClass) + std::string(codes::kCode065));
    c.setPunct(i, c.punct(i + 1).empty() ? std::string(",") : c.punct(i + 1));
    if (start < i) c.clear(start);
    c.clear(i + 1);
    cleared = true;
    ++i;
  }
  if (cleared) c.compact();
}

void whenClauseTense(ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i) {
    if (c.codes(i) != codes::kVerbWhenForm) continue;
    if (!sentenceGoesOnInPast(c.word(i))) continue;
    c.setCodes(i, deedGoingOn(c, i) ? std::string(codes::kVerbClass) + std::string(codes::kPresent) +
                                          std::string(codes::kSimplePast)
                                    : std::string(codes::kVerbPast));
  }
}

// "heç nə" (nothing) right before a -madan converb is its object, "anything" after the
// verb: "Biz heç nə yemədən yatdıq." We slept without eating anything.
void nothingBeforeWithout(ClauseView& c) {
  static constexpr vrn::AzForm kNothing("heç nə");
  static constexpr vrn::AzForm kNothingObject("heç nəyi");
  bool cleared = false;
  for (int i = 2; i <= c.n(); ++i) {
    const std::string before = AzEnLowerCase(c.word(i - 1));
    if (c.codes(i) != codes::kVerbWithoutConverb || c.commaAfter(i - 1) ||
        (before != kNothing.view() && before != kNothingObject.view()))
      continue;
    // The verb's English is still its dictionary form ("eat*"): its object follows it.
    c.setEn(i, c.en(i) + u" anything");
    c.clear(i - 1);
    cleared = true;
  }
  if (cleared) c.compact();
}

void converbsBeforeTimeWords(ClauseView& c) {
  const std::string relationWords(words::kTimeRelationWords.view());
  for (int i = 1; i < c.n(); ++i) {
    if (c.codes(i) != codes::kVerbWithoutConverb && c.codes(i) != codes::kVerbParticipleAblative &&
        c.codes(i) != codes::kVerbAnParticipleAblative)
      continue;
    if (relationWords.find(" " + AzEnLowerCase(c.word(i + 1)) + " ") == std::string::npos) continue;
    c.setCodes(i, std::string(codes::kVerbIngConverb));
  }
}

void converbTakesPredicateForm(ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i) {
    if (c.codes(i) != codes::kVerb012) continue;
    std::string taken = sentenceCodeOf(c.word(i));
    // Right before its predicate the split leaves the converb in the clause: the next
    // verb of the clause gives the form, without its negation ("gəlib getmədi" "came
    // and did not go").
    for (int k = i + 1; k <= c.n() && taken.empty(); ++k) {
      if (!finiteVerbCode(c.codes(k))) continue;
      // "oxuyub bitirdi": what was finished is the reading ("finished reading").
      taken = AzEnLowerCase(c.stem(k)) == words::kFinishVerbStem.view() ? std::string(codes::kVerbIngConverb)
                                                                         : withoutNegation(c.codes(k));
    }
    if (!taken.empty()) c.setCodes(i, taken);
  }
}

}  // namespace azen::passes
