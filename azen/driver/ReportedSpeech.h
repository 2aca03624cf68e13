// Reported speech. Azerbaijani keeps the speaker's own tense in a clause after a verb of
// saying ("Dedi ki, sabah gələcək." He said that he would come tomorrow; "Soruşdu ki,
// harada yaşayıram." He asked where I lived); English moves it back after a past verb of
// saying, asking, writing or knowing: the future "will" becomes "would", "can" "could",
// the present of a deed its past, a continuous and a perfect their past, "do" "did". A
// state said with the copula keeps its present after "said" ("Həkim dedi ki, uşaq
// xəstədir." The doctor said that the child is ill: it still holds); an indirect
// question puts it in the past as well ("asked where you were").
#pragma once

#include <string>

namespace azen {

// True when the English of the clause before (`previousEnglish`) holds a past verb of
// saying, asking, writing, telling, knowing or hearing, after which a reported clause
// moves back its tense.
bool ReportsInThePast(const std::u16string& previousEnglish);

// True when the English of the clause before holds the past of asking: the reported
// clause is an indirect question, whose copula goes into the past too.
bool AsksInThePast(const std::u16string& previousEnglish);

// Moves the first finite verb of the reported clause's English back one tense: "will"
// would, "can" could, "is/are/am" before an -ing form (or always, when `copulaToo`) was/
// were, "have/has" had ("have been" after asking was/were), "do/does" did, and the
// present of a lexical verb after a pronoun, a name or its question word its past
// ("he works" he worked, "I live" I lived). A clause with no such verb is unchanged.
void BackshiftReportedClause(std::u16string& english, bool copulaToo);

// The same inside one clause's English: the words after "that" when a past verb of
// saying stands before it ("We said that we have got tired" ... that we had got tired).
void BackshiftReportedInside(std::u16string& english);

// The simple past of an English verb in its base form ("go" went, "stop" stopped,
// "live" lived, "carry" carried).
std::u16string EnglishSimplePast(const std::u16string& base);

}  // namespace azen
