// The first steps of a comma segment: adverb slots, lead words, adverbial classes,
// possessive subjects, compound predicates and words whose codes are dropped.
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "tables/UnAzEnData.h"

namespace azen::synthesis {

namespace c = azen::codes;
namespace wd = azen::words;

void ClauseSynthesis::fillAdverbSlots() {
  bool removed = false;
  for (int a = first; a <= last; ++a) {
    if (!contains(en[a], u"zrf")) continue;
    for (int p = 1; p <= a; ++p) {
      if (codes[p].empty() || !inList(codes[p], c::kAdverbClasses) || flag(p, 2) != '1') continue;
      const std::u16string adverb = en[p];
      en.set(a, replaced(en[a], u"zrf", adverb));
      if (!startsWith(stemCodes[a], c::kVerbClass))
        stemCodes.set(a, vrn::ReplaceAll(stemCodes[a], "zrf", NarrowView(adverb), true));
      removeWord(p);
      removed = true;
      break;
    }
  }
  if (removed) compact();
}

void ClauseSynthesis::joinCodeSeparators() {
  for (int w = first; w <= last; ++w)
    if (contains(codes[w], " | ")) codes.set(w, vrn::ReplaceAll(codes[w], " | ", " "));
}

void ClauseSynthesis::takeLeadWords() {
  for (int w = first; w <= last; ++w) {
    // A lead word set off by its comma that the combination joined to the adverb after
    // it ("Başqa sözlə, o sabah gəlir." In other words, he comes tomorrow): the lead
    // goes first, the adverb keeps its own place.
    const std::string lowered = AzEnLowerCase(NarrowView(words[w]));
    const std::size_t blank = lowered.find(' ');
    const std::size_t comma = en[w].find(u", ");
    if (blank != std::string::npos && blank > 1 && lowered[blank - 1] == ',' && comma != std::u16string::npos &&
        inList(lowered.substr(0, blank - 1), wd::kLeadWords.view())) {
      State.LeadText = en[w].substr(0, comma + 1) + u" " + State.LeadText;
      en.set(w, en[w].substr(comma + 2));
      words.set(w, words[w].substr(blank + 1));
      continue;
    }
    // A reason that opens a statement goes first, set off by its comma ("Xəstəliyinə
    // görə işə çıxmadı." Because of his illness, he did not go to work); "ona görə" of a
    // pronoun is rather "that is why", and keeps its place.
    if (w == first && w < last && segmentNumber == 1 && codes[w] == c::kAdverbClass &&
        startsWith(en[w], u"because of ") && !IsQuestionEnd(State.SentenceEnd) &&
        !contains(u" him her it them this that ", u" " + en[w].substr(en[w].rfind(u' ') + 1) + u" ")) {
      State.LeadText = en[w] + u", " + State.LeadText;
      removeWord(w);
      continue;
    }
    if (codes[w] != c::kInsertedAnd && !inList(AzEnLowerCase(NarrowView(words[w])), wd::kLeadWords.view()))
      continue;
    State.LeadText = en[w] + u" " + State.LeadText;
    removeWord(w);
  }
  compact();
}

void ClauseSynthesis::sortAdverbials() {
  nounBeforeAdverbial = false;
  for (int w = first; w <= last; ++w) {
    const std::string& cs = codes[w];
    const bool front = flag(w, 2) == '1';
    std::u16string* target = nullptr;
    if (cs == c::kAdverb105) target = front ? &front105 : &end105;
    else if (cs == c::kAdverb205) target = front ? &front205 : &end205;
    else if (startsWith(cs, c::kVerbClass) && endsWith(cs, c::kAdverbialVerbEnding)) target = &end205;
    else if (cs == c::kAdverbialVerb083005 || (cs == c::kAdverb305 && front)) target = &front305;
    else if (cs == c::kAdverb305) target = &end305;
    else if (cs == c::kAdverb405) target = front ? &front405 : &end405;
    else if (cs == c::kAdverb505) target = front ? &front505 : &end505;
    else if (cs == c::kAdverbClass) target = front ? &front005 : &end005;
    if (target == &end005 && companyWord(w)) target = &endCompany;
    // "Həftə sonundan başqa hər gün işləyirəm." I work every day except the weekend.
    if ((target == &end005 || target == &front005) && startsWith(trimmed(en[w]), u"except ")) target = &endExcept;
    if (target == nullptr) continue;
    if (w > first && (codes[w - 1] == c::kNounClass || codes[w - 1] == c::kPluralNoun) && !words[w - 1].empty())
      nounBeforeAdverbial = true;
    *target += u" " + en[w];
    removeWord(w);
  }
  compact();
}

void ClauseSynthesis::possessiveSubjects() {
  struct Rewrite {
    std::string_view from, to;
  };
  static constexpr Rewrite kCodes[] = {{c::kGenitiveNoun, c::kNounClass},
                                       {c::kGenitivePronoun, c::kPronounClass},
                                       {c::kGenitivePronounPlural, c::kPluralPronoun},
                                       {c::kGenitiveNoun086, c::kNoun086},
                                       {c::kGenitiveNounPlural, c::kPluralNoun}};
  struct Pronoun {
    std::u16string_view possessive, subject;
  };
  static constexpr Pronoun kPronouns[] = {{u"my", u"I"},
                                          {u"your", u"you"},
                                          {u"his/her/its", u"he/she/it"},
                                          {u"our", u"we"},
                                          {u"their", u"they"}};
  for (int a = first; a <= last; ++a) {
    if (marks[a] != "y") continue;
    const int p = a - 1;
    for (const Rewrite& r : kCodes)
      if (codes[p] == r.from) {
        codes.set(p, std::string(r.to));
        break;
      }
    for (const Pronoun& r : kPronouns)
      if (en[p] == r.possessive) {
        en.set(p, std::u16string(r.subject));
        break;
      }
    if (startsWith(en[p], u"of ")) en.set(p, en[p].substr(3));
    if (codes[a] == c::kPlainPresentVerb) {
      en.set(a, replaced(en[a], u" mub ", u" " + en[p] + u" "));
      removeWord(p);
    }
  }
  compact();
}

namespace {

// The English before and after the first verb-phrase end mark (character 2).
std::u16string beforeMark(const std::u16string& s) {
  const auto at = s.find(u'\x02');
  return at == std::u16string::npos ? std::u16string() : s.substr(0, at);
}
std::u16string afterMark(const std::u16string& s) {
  const auto at = s.find(u'\x02');
  return at == std::u16string::npos ? s : s.substr(at + 1);
}

}  // namespace

void ClauseSynthesis::splitCompoundPredicates() {
  if (countCoded(c::kNominalCounted) != 0) return;
  for (int w = first; w <= last; ++w) {
    const std::string& cs = codes[w];
    if (!startsWith(cs, c::kVerb057) || !contains(words[w], u" ") || flag(w, 10) != '0' ||
        !vrn::tblAzEnXeber.Locate(cs))
      continue;
    const std::string form = NarrowView(words[w]);
    TSoz e;
    AnalyseEdgeWord(form, 'f', e);
    if (e.codes == c::kAttributeClass) AnalyseEdgeWord(form.substr(form.find(' ') + 1), 'f', e);
    if (WordClass(e.codes) != 1) continue;
    // The split-off noun needs a free slot behind the segment. A slot vacated by an
    // earlier removal is free, and so is the slot after the clause; otherwise the rest
    // of the clause moves up by one, so that no word of the next segment is overwritten.
    const int originalLast = segmentBounds[static_cast<std::size_t>(segmentNumber + 1)];
    if (last >= originalLast && last < wordCount) openSlotAfter(last);
    const int t = last;
    TSoz lastWord;
    AnalyseEdgeWord(form, 'l', lastWord);
    en.set(t + 1, afterMark(en[w]));
    words.set(t + 1, e.word);
    codes.set(t + 1, std::string(c::kNounClass));
    flags.set(t + 1, std::string(c::kNumberFlags));
    words.set(w, lastWord.word);
    en.set(w, beforeMark(en[w]));
    last = t + 1;
  }
  // A word of the two classes joins the segment's last word; the last word itself is
  // none to join (it would go, its English with it: "Evə gəlmiş." kept only "home").
  int end = last;
  for (int w = first; w <= end && w <= last;) {
    if (w == last || codes[w].empty() || !inList(lastCode(codes[w]), c::kJoinsLastWord)) {
      ++w;
      continue;
    }
    en.set(last, en[last] + u" " + en[w]);
    removeWord(w);
    compact();
    --end;
  }
}

void ClauseSynthesis::openSlotAfter(int t) {
  if (wordCount + 1 >= kClauseSlots) vrn::throwRangeError(wordCount + 1, kClauseSlots);
  for (int j = wordCount; j > t; --j) {
    words.set(j + 1, words[j]);
    stems.set(j + 1, stems[j]);
    en.set(j + 1, en[j]);
    codes.set(j + 1, codes[j]);
    suffixCodes.set(j + 1, suffixCodes[j]);
    marks.set(j + 1, marks[j]);
    stemCodes.set(j + 1, stemCodes[j]);
    punct.set(j + 1, punct[j]);
    flags.set(j + 1, flags[j]);
    flags2.set(j + 1, flags2[j]);
    presForms.set(j + 1, presForms[j]);
    pastForms.set(j + 1, pastForms[j]);
    partForms.set(j + 1, partForms[j]);
    ingForms.set(j + 1, ingForms[j]);
    field11.set(j + 1, field11[j]);
    ClauseRoles.set(j + 1, ClauseRoles[j]);
  }
  ++wordCount;
  for (std::size_t k = static_cast<std::size_t>(segmentNumber) + 1; k < segmentBounds.size(); ++k)
    if (segmentBounds[k] >= t) ++segmentBounds[k];
  for (myarray* a : {&codes, &suffixCodes, &marks, &stemCodes, &punct, &flags, &flags2,
                     &presForms, &pastForms, &partForms, &ingForms, &field11})
    a->set(t + 1, "");
  words.set(t + 1, u"");
  stems.set(t + 1, u"");
  en.set(t + 1, u"");
}

void ClauseSynthesis::clearListedCodes() {
  for (int w = first; w < last; ++w)
    if (inList(NarrowView(words[w]), wd::kCodeClearWords.view())) codes.set(w, "");
}

}  // namespace azen::synthesis
