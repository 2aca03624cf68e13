// Clauses that English opens with a conjunction the Azerbaijani verb carries.
//
// The "if" clause. Azerbaijani marks it on the verb (-sa, "gəlsə", "olmasaq") and may
// put "əgər" before it, anywhere before the verb; English opens the clause with "if" and
// gives the verb the present ("If it rains, ..."). The verb's English comes from the
// predicate tables like any finite verb; here the "if" that "əgər" left where the word
// order put it goes, and one "if" opens the clause, also when "əgər" was not written.
//
// A conjunction at the start of the clause stays there.
//
// The "when" clause: its verb ends in -anda ("gələndə"), which the clause analysis gives
// the tense of the sentence; "when" opens it, "while" the -arkən converb ("yeyərkən").
//
// The concession: the clause analysis made "baxmayaraq" after a verb the conjunction
// "although" or "even if" ("Yağış yağsa da, biz getdik." "Although it rained, we
// went."); it opens the English as "if" does.
#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"
#include "azen/driver/ClausesOfTime.h"
#include "azen/driver/unAzEnProcs.h"

#include <string>
#include <string_view>

namespace azen::synthesis {

namespace c = azen::codes;

namespace {

constexpr std::u16string_view kIf = u"if";
constexpr std::u16string_view kWhen = u"when";
constexpr std::u16string_view kWhile = u"while";
constexpr std::u16string_view kAsSoonAs = u"as soon as";
// English words that lose their capital when "if" goes before them; a name or "I"
// keeps its own.
constexpr std::u16string_view kLowered[] = {u"He",   u"She",  u"It",  u"They", u"We",  u"You",
                                            u"My",   u"His",  u"Her", u"Its",  u"Our", u"Your",
                                            u"Their", u"The", u"A",   u"An",   u"This", u"That"};

// The suffix codes after the conditional: nothing, a person ending or the plural.
bool personTail(std::string_view tail) {
  if (tail.empty() || tail == c::kPlural) return true;
  for (const std::string_view p : c::kNonThirdPersonEndings)
    if (tail == p) return true;
  return false;
}

// The word is `conjunction`, its first letter a capital or not.
bool isWord(std::u16string_view word, std::u16string_view conjunction) {
  if (word.size() != conjunction.size() || word.empty()) return false;
  return (word[0] == conjunction[0] || word[0] == conjunction[0] - u'a' + u'A') &&
         word.substr(1) == conjunction.substr(1);
}

// The conjunction's own words at the start of a slot's English ("even if"): text the
// slot carries after them (a bracket written after "da,") stays where the clause puts
// the slot, and opens no clause a second time.
std::u16string conjunctionWords(std::u16string_view english) {
  const std::u16string text = trimmed(english);
  std::size_t end = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u' ') {
      const char16_t ch = text[i];
      if (!((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'))) break;
      continue;
    }
    end = i;
  }
  return text.substr(0, end);
}

}  // namespace

bool ClauseSynthesis::conditionalClause() const {
  for (int w = 1; w <= wordCount; ++w) {
    const std::string& code = codes[w];
    if (!startsWith(code, c::kVerbClass)) continue;
    std::string_view rest = std::string_view(code).substr(c::kVerbClass.size());
    if (rest.starts_with(c::kCode037)) rest.remove_prefix(c::kCode037.size());
    if (!rest.starts_with(c::kConditional)) continue;
    std::string_view tail = rest.substr(c::kConditional.size());
    // -saydı, the condition that did not come true, opens with "if" as well.
    if (tail.starts_with(c::kSimplePast)) tail.remove_prefix(c::kSimplePast.size());
    if (!personTail(tail)) continue;
    // "zəhmət olmasa" is "please", not a condition.
    const std::string pair = NarrowView(words[w - 1]) + " " + NarrowView(words[w]);
    if (w > 1 && lists::PleaseWords.has(AzEnLowerCase(pair))) continue;
    if (lists::PleaseWords.has(AzEnLowerCase(NarrowView(words[w])))) continue;
    return true;
  }
  return false;
}

std::u16string ClauseSynthesis::subordinateConjunction() const {
  // The clause analysis made "baxmayaraq" after a verb, and the relation word after the
  // verb of a clause of time, the conjunction.
  for (int w = 1; w <= wordCount; ++w) {
    if (codes[w] != c::kConjunctionClass) continue;
    const std::string lower = AzEnLowerCase(NarrowView(words[w]));
    if (lower == lists::kDespiteWordFormText.view() || !TimeRelationConjunction(lower).empty())
      return conjunctionWords(en[w]);
  }
  if (conditionalClause()) return std::u16string(kIf);
  for (int w = 1; w <= wordCount; ++w)
    if (startsWith(codes[w], c::kVerbClass) && endsWith(suffixCodes[w], c::kWhenForm)) {
      // The -arkən converb is the deed going on: "while".
      if (lists::WhileConverbEndings.has(AzEnLowerCase(NarrowView(words[w])))) return std::u16string(kWhile);
      return std::u16string(State.AsSoonAs ? kAsSoonAs : kWhen);
    }
  // A conjunction that opens the sentence ("Amma o gəlmədi.", "Ona görə də gəlmədim.")
  // stays first in English, where the word order would put it after the verb.
  if (wordCount > 1 && codes[1] == c::kConjunctionClass) return trimmed(en[1]);
  return {};
}

void ClauseSynthesis::timeConjunctionOutOfAssembly() {
  for (int w = 1; w <= wordCount; ++w)
    if (codes[w] == c::kConjunctionClass && !TimeRelationConjunction(AzEnLowerCase(NarrowView(words[w]))).empty())
      en.set(w, {});
}

void ClauseSynthesis::conjunctionFirst(std::u16string_view conjunction) {
  // The clause's words without the conjunction where the word order left it ("əgər"
  // gives an "if"); its punctuation stays with the word before it ("He comes if," ->
  // "He comes,"). Only one copy goes: the user may have written the word again.
  // A conjunction of two words ("even if") is its first word followed by the rest.
  const std::size_t blank = conjunction.find(u' ');
  const std::u16string_view head1 = conjunction.substr(0, blank);
  const std::u16string_view rest = blank == std::u16string_view::npos ? std::u16string_view()
                                                                       : conjunction.substr(blank);
  std::u16string out;
  bool taken = false;
  std::size_t i = 0;
  const std::u16string& t = englishClauseText;
  while (i < t.size()) {
    if (t[i] == u' ') {
      out += t[i++];
      continue;
    }
    std::size_t end = i;
    if (!rest.empty() && std::u16string_view(t).substr(i).find(rest) == head1.size())
      end = i + head1.size() + rest.size();
    while (end < t.size() && t[end] != u' ') ++end;
    std::u16string_view word(t.data() + i, end - i);
    std::size_t core = word.size();
    while (core > 0 && (word[core - 1] == u',' || word[core - 1] == u'.')) --core;
    const std::u16string_view head = word.substr(0, core);
    if (!taken && head.size() == conjunction.size() && isWord(head.substr(0, head1.size()), head1) &&
        head.substr(head1.size()) == rest) {
      taken = true;
      while (!out.empty() && out.back() == u' ') out.pop_back();
      out += word.substr(core);
    } else {
      out += word;
    }
    i = end;
  }
  out = trimmed(out);
  for (const std::u16string_view w : kLowered) {
    if (out.starts_with(w) && (out.size() == w.size() || out[w.size()] == u' ')) {
      out[0] = static_cast<char16_t>(out[0] - u'A' + u'a');
      break;
    }
  }
  englishClauseText = std::u16string(conjunction) + u" " + out;
}

}  // namespace azen::synthesis
