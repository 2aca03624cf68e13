// Clauses of time. A verb form in the ablative before "sonra" (after) or "əvvəl",
// "qabaq", "öncə" (before) heads a clause of time: the participle -dıqdan ("getdikdən"),
// the same with its owner's person ("getdiyimdən"), the participle -(y)andan
// ("gələndən"), the same in the dative before "qədər" or "dək" (until: "gələnə qədər")
// and the negative converb -madan ("gəlmədən əvvəl", before he came: the
// negation belongs to the form, not to the meaning). The participle -dıqda
// ("gəldikdə", "gəldiyimdə") is "when".
//
// With a subject of its own (a pronoun, a noun with its possessive, a name, a noun that
// names a person, or the owner's person on the participle) the clause is one of its own
// in English too, opened by its conjunction: "O getdikdən sonra mən yatdım." "After he
// left, I slept." The sentence's split cuts it after the relation word; the clause
// analysis makes its verb finite. Without one the form stays in the clause of the verb
// it serves, whose subject it shares: "Kitabı oxuduqdan sonra yatdım." "I slept after
// reading the book."
#pragma once

#include <string_view>

namespace azen {

// The code string (class first; the negation 037 may follow the class) is a verb form
// that heads a clause of time before a relation word.
bool IsTimeRelationVerb(std::string_view codes);
// The code string is the participle -dıq in the locative, with or without its owner's
// person ("gəldikdə", "gəldiyimdə"): the verb of a "when" clause.
bool IsWhenParticiple(std::string_view codes);
// The person code of the participle's owner in such a form ("086" in -dığımdan), empty
// when the form names none.
std::string_view ParticipleOwner(std::string_view codes);
// The lower-cased word (8-bit) is a relation word after which a clause of time ends:
// "sonra" gives "after", "əvvəl", "qabaq", "öncə" "before", "bəri" "since", "qədər" and
// "dək" (after the -(y)an participle in the dative) "until"; empty for any other word.
std::u16string_view TimeRelationConjunction(std::string_view lowerWord);
// A word of this analysis can be the subject of a clause: a personal pronoun in the
// nominative, a noun without a case that has a possessive, or one that names a person
// or is a name.
bool CanBeClauseSubject(std::string_view codes, std::u16string_view english, std::string_view flags,
                        std::string_view flags2);
// A bare noun (or its plural) right before a verb that takes no object is its subject
// ("Qatar gələndə" when the train came, "Dərs başlamadan əvvəl" before the lesson
// started); before one that does it is the object ("Yemək yedikdən sonra" after
// eating). The verb by its flags and its lower-cased stem (8-bit).
bool IsBareNounSubject(std::string_view nounCodes, std::string_view verbFlags, std::string_view verbStem);
// The verb at slot `verb` of the sentence arrays heads a clause of time with a subject
// of its own, so that the split closes the clause at the relation word after it.
bool ClosesClauseOfTime(int verb);

}  // namespace azen
