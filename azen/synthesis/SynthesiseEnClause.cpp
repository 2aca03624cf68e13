/*
 * Turns one analysed Azerbaijani clause, held in parallel word-indexed arrays, into its English
 * text. run() reads the clause for its conjunction and a carried-over object, builds a pattern of
 * word-class tokens and may apply a clause template that re-runs the combination rules. It then
 * cuts the clause at inner punctuation and either copies a short segment's English or assembles it
 * through a fixed chain of steps. clauseResult() and run() finish the text by post-editing,
 * reordering and adding the conjunction and particles. A function-local static flag keeps a
 * template re-run from starting another re-run.
 */
#include "azen/synthesis/SynthesiseEnClause.h"

#include "azen/AzEnCodes.h"
#include "azen/AzEnStage.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/synthesis/PostEditEnglish.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"
#include "azen/combination/TransferAzPhrases.h"
#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/CarriedRuns.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "tables/UnAzEnData.h"

#include <charconv>
#include <stdexcept>

namespace azen::synthesis {

namespace c = azen::codes;
namespace wd = azen::words;

bool startsWith(std::string_view s, std::string_view p) { return s.starts_with(p); }
bool endsWith(std::string_view s, std::string_view p) { return s.ends_with(p); }
bool contains(std::string_view s, std::string_view p) { return s.find(p) != std::string_view::npos; }
bool contains(std::u16string_view s, std::u16string_view p) {
  return s.find(p) != std::u16string_view::npos;
}
bool startsWith(std::u16string_view s, std::u16string_view p) { return s.starts_with(p); }
bool endsWith(std::u16string_view s, std::u16string_view p) { return s.ends_with(p); }

// Returns the last three characters of a code string, or the whole string when it has three or
// fewer (for example "N0A074" gives "074").
std::string_view lastCode(std::string_view codes) {
  return codes.size() <= 3 ? codes : codes.substr(codes.size() - 3);
}

// Tests membership in a space-delimited list: "ab" is found in " ab cd " but not in "ab cd", so
// every entry needs a space on each side.
bool inList(std::string_view x, std::string_view list) {
  return contains(list, " " + std::string(x) + " ");
}

// Flags are read 1-based. A position outside 1..size yields '\0' rather than throwing.
char flagDigit(std::string_view flags, int n) {
  if (n < 1 || static_cast<std::size_t>(n) > flags.size()) return '\0';
  return flags[static_cast<std::size_t>(n - 1)];
}

// Narrows the first character and checks that its byte lies in 192..223. An empty form is never
// capitalised.
bool beginsWithCapital(std::u16string_view form) {
  if (form.empty()) return false;
  const auto b = static_cast<unsigned char>(NarrowView(form.substr(0, 1))[0]);
  return b >= 192 && b <= 223;
}

std::string loweredForm(std::u16string_view form) { return Cp1251LowerCase(NarrowView(form)); }

std::u16string englishOf(std::string_view cell) { return AzEnInternalToWide(cell); }

// Parses the trimmed text as a whole int, so " 12 " gives 12. An empty text, an overflowing value
// or trailing characters such as "12a" throw std::invalid_argument.
int wholeNumber(std::string_view text) {
  const std::string t = vrn::Trim(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  if (t.empty() || ec != std::errc{} || end != t.data() + t.size())
    throw std::invalid_argument("not a whole number");
  return value;
}

std::u16string replaced(std::u16string_view s, std::u16string_view from, std::u16string_view to) {
  return vrn::ReplaceAll(s, from, to);
}

std::u16string trimmed(std::u16string_view s) { return vrn::Trim(s); }

// True only when s is the pronoun followed by at least three characters that open and close with
// the carry mark and hold only marks and digits in between. For example, pronoun + mark + "12" +
// mark passes, while pronoun + mark alone fails the length test.
bool pronounWithCarriedMarks(std::u16string_view s, std::u16string_view pronoun) {
  if (s.size() <= pronoun.size() + 2 || !s.starts_with(pronoun) || s[pronoun.size()] != CarriedRuns::kMark)
    return false;
  const std::u16string_view marks = s.substr(pronoun.size());
  return marks.back() == CarriedRuns::kMark && std::all_of(marks.begin(), marks.end(), [](char16_t c) {
           return c == CarriedRuns::kMark || (c >= u'0' && c <= u'9');
         });
}

// Lowers only ASCII A–Z by adding 32. Every other character, Cyrillic included, is left as it is.
std::u16string asciiLowered(std::u16string s) {
  for (char16_t& ch : s)
    if (ch >= u'A' && ch <= u'Z') ch = static_cast<char16_t>(ch + 32);
  return s;
}

// One flag shared by every ClauseSynthesis, so a nested synthesis sees it too. It is set and
// cleared only by RerunMark in applyClauseTemplate.
bool& templateRerunActive() {
  static bool active = false;
  return active;
}

// Binds the caller's arrays by reference, with the dictionary index always taken from
// ClauseDictIndex. All edits made by the steps land in the caller's arrays.
ClauseSynthesis::ClauseSynthesis(mywidearray& Words, mywidearray& Stems, mywidearray& En,
                                 myarray& Codes, myarray& SuffixCodes, myarray& Marks,
                                 myarray& StemCodes, myarray& Punct, myarray& Flags,
                                 myarray& Flags2, myarray& PresForms, myarray& PastForms,
                                 myarray& PartForms, myarray& IngForms, myarray& Field11,
                                 myarray& Positions, int& WordCount)
    : ClauseArrayRefs{Words,     Stems,    En,      Codes,     SuffixCodes, Marks,
                      StemCodes, Punct,    Flags,   Flags2,    PresForms,   PastForms,
                      PartForms, IngForms, Field11, Positions, ClauseDictIndex, WordCount} {}

// Blanks the word in place without shifting later words; compact() removes the blanks afterwards.
void ClauseSynthesis::removeWord(int w, bool withCodes) {
  words.set(w, u"");
  if (withCodes) codes.set(w, "");
}

void ClauseSynthesis::compact() {
  int f = first;
  CompactSynthesisArrays(words, stems, en, codes, suffixCodes, marks, stemCodes, punct, flags,
                         flags2, presForms, pastForms, partForms, ingForms, field11, ClauseRoles,
                         f, last);
}

// Counts the words in the current segment (first..last) whose non-empty code is an entry of the
// space-delimited list.
int ClauseSynthesis::countCoded(std::string_view list) const {
  int n = 0;
  for (int w = first; w <= last; ++w)
    if (!codes[w].empty() && inList(codes[w], list)) ++n;
  return n;
}

// Builds the pattern token for a verb word, with the fourth flag digit (or nothing) in the
// trailing brackets. For a verbal noun carrying kCase074 with flag 4 of '1', the result is "
// M[074][1]". An empty result tells buildClausePattern to try the FX tokens.
std::string ClauseSynthesis::verbToken(int w) const {
  const std::string& cs = codes[w];
  const char digit = flag(w, 4);
  const std::string d4 = digit == '\0' ? std::string() : std::string(1, digit);
  // For verbal nouns the tests run in a fixed order: 053 applies only when no case code is
  // present, then 074, then the genitive, then the remaining case codes.
  if (startsWith(cs, c::kVerbNoun036) || startsWith(cs, c::kVerbNoun136)) {
    const bool caseCodes = contains(cs, c::kGenitive) || contains(cs, c::kCase074) ||
                           contains(cs, c::kCase079) || contains(cs, c::kCase003) ||
                           contains(cs, c::kCase005);
    if (contains(cs, c::kCode053) && !caseCodes) return " M[053][" + d4 + "]";
    if (contains(cs, c::kCase074)) return " M[074][" + d4 + "]";
    if (contains(cs, c::kGenitive)) return " M[080][" + d4 + "]";
    if (contains(cs, c::kCase003) || contains(cs, c::kCase079) || contains(cs, c::kCase005))
      return " M[ihs][" + d4 + "]";
    return " M[" + d4 + "]";
  }
  // Only codes whose first six characters follow a space in kFsVerbStarts get FS tokens.
  if (cs.size() < 6 || !contains(c::kFsVerbStarts, " " + cs.substr(0, 6))) return {};
  const std::string key =
      vrn::ReplaceAll(vrn::ReplaceAll(cs, c::kCode037, "", true), c::kCode057, "", true);
  // A code found in tblAzEnXeber once 037 and 057 are removed gets no FS token here.
  // buildClausePattern gives it an FX token instead.
  if (vrn::tblAzEnXeber.Locate(key)) return {};
  if (contains(cs, c::kPlural)) return " FS[053][" + d4 + "]004";
  for (const std::string_view code : c::kFs053Codes)
    if (contains(cs, code)) return " FS[053][" + d4 + "]";
  if (contains(cs, c::kGenitive)) return " FS[080][" + d4 + "]";
  if (contains(cs, c::kCode057)) return " FS[m]";
  return " FS[" + d4 + "]";
}

// ---- the codes handed to the driver ----

void ClauseSynthesis::segmentCodes() {
  // In segment mode, records the codes of the clause's last word.
  if (State.SegmentMode) State.SegmentLastCodes = codes[wordCount];
}

// ---- the clause pattern ----

void ClauseSynthesis::buildClausePattern() {
  // clausePattern and tokenPlaces grow together: the k-th token of the pattern belongs to word
  // tokenPlaces[k-1]. Words that get no token add nothing, so token numbers and word numbers can
  // differ.
  clausePattern.clear();
  tokenPlaces.clear();
  const auto add = [&](int i, const std::string& token) {
    clausePattern += token + punct[i];
    tokenPlaces.push_back(i);
  };
  for (int i = 1; i <= wordCount; ++i) {
    const std::string& cs = codes[i];
    const bool nominal = startsWith(cs, c::kNounClass) || startsWith(cs, c::kPronounClass);
    if (nominal && !vrn::tblAzEnXeber.Locate(cs)) {
      const bool named = flag(i, 2) == '1';
      if (WordClass(cs) != 1) {
        // Non-class-1 nominals keep part of their code: a named word gives " Ad" plus the code
        // after its first three characters, and any other word gives the first three characters
        // plus the last three.
        add(i, named ? " Ad" + cs.substr(3) : " " + cs.substr(0, 3) + std::string(lastCode(cs)));
      } else if (named) {
        add(i, " Ad");
      } else if (marks[i] == "-") {
        add(i, " Sol");
      } else if (startsWith(cs, c::kPronounClass)) {
        add(i, std::string(c::kPronounToken));
      } else if (marks[i] == "j") {
        add(i, " IS");
      } else {
        add(i, std::string(c::kNounToken));
      }
    } else if (!startsWith(cs, c::kVerbClass) && vrn::tblAzEnXeber.Locate(cs)) {
      add(i, " XI");
    } else if (startsWith(cs, c::kVerbClass)) {
      std::string token = verbToken(i);
      if (token.empty()) {
        const std::string key =
            vrn::ReplaceAll(vrn::ReplaceAll(cs, c::kCode037, "", true), c::kCode057, "", true);
        if (vrn::tblAzEnXeber.Locate(key)) {
          if (flag(i, 4) == '1') token = " FX[1]";
          else if (contains(cs, c::kCode057)) token = " FX[m]";
          else token = " FX[0]";
        }
      }
      if (!token.empty()) add(i, token);
    }
    // A kClass011 word gets an extra present token after any token it got above, so it can own two
    // entries in tokenPlaces.
    if (cs == c::kClass011) add(i, std::string(c::kPresentToken));
  }
}

// ---- the clause template ----

void ClauseSynthesis::applyClauseTemplate() {
  // The whole trimmed pattern must match a template row. A field 1 containing "+" is not applied
  // here, and any other value must be a 1-based token number, or wholeNumber throws.
  if (!vrn::tblAzEnTFTst.Locate(vrn::Trim(clausePattern))) return;
  const std::string field = vrn::Trim(vrn::tblAzEnTFTst.FieldValue(1));
  if (contains(field, "+")) return;
  const int k = wholeNumber(field);
  // A synthesis that the re-run below starts (through the combination rules) must not
  // start a re-run of its own: the two stages would call each other without end.
  if (templateRerunActive()) return;
  // Arrays of a caller's own are compacted by its re-run with a copy of the shared
  // dictionary indexes, so that the clause being translated keeps its own.
  const bool sharedArrays = &words == &ClauseWords;
  DictIndexArray ownIndex = ClauseDictIndex;
  const ClauseArrayRefs refs{words,     stems,    en,      codes,     suffixCodes,
                             marks,     stemCodes, punct,  flags,     flags2,
                             presForms, pastForms, partForms, ingForms, field11,
                             positions, sharedArrays ? ClauseDictIndex : ownIndex, wordCount};
  // The position is read before the restore: ClausePositions is not restored.
  const int place = vrn::checkedAt(tokenPlaces, static_cast<long long>(k) - 1);
  // The token's word place gives, through positions, the word number s that the restored arrays
  // are edited at.
  const int s = wholeNumber(positions[place]);
  RestoreClauseSnapshot(refs);
  codes.set(s, std::string(c::kAttributeClass));
  const auto& set = vrn::checkedAt(vrn::AzEnDictionarySets, ClauseDictIndex[s]);
  // When the dictionary's homonym table holds the lowered word, its field 7 English is used. It
  // replaces a one-word English whole, or only the edge word's English inside a longer one.
  if (set.Homonyms != nullptr && set.Homonyms->Locate(loweredForm(words[s]))) {
    const std::u16string homonymEnglish = englishOf(set.Homonyms->FieldValue(7));
    if (!contains(en[s], u" ")) {
      en.set(s, homonymEnglish);
    } else {
      TSoz edge;
      AnalyseEdgeWord(NarrowView(words[s]), 'l', edge);
      if (!edge.english.empty()) en.set(s, replaced(en[s], edge.english, homonymEnglish));
    }
  }
  // The combination rules run again over the arrays just restored: over the shared
  // ones through their wrapper, over arrays of a caller's own directly, so that a
  // nested synthesis never rewrites the clause its caller is walking.
  struct RerunMark {
    RerunMark() { templateRerunActive() = true; }
    ~RerunMark() { templateRerunActive() = false; }
    RerunMark(const RerunMark&) = delete;
    RerunMark& operator=(const RerunMark&) = delete;
  } mark;
  if (sharedArrays) {
    RunTransferAzPhrases();
  } else {
    droppingErrors([&] {
      TransferAzPhrases(words, stems, en, codes, suffixCodes, marks, stemCodes, punct, flags,
                        flags2, presForms, pastForms, partForms, ingForms, field11, positions,
                        refs.dictIndex, wordCount);
    });
  }
}

// ---- comma segments ----

void ClauseSynthesis::cutSegments() {
  // The two leading zeros make segment k span words segmentBounds[k]+1 .. segmentBounds[k+1]. For
  // five words with a comma after word 2, the bounds are [0,0,2,5]: words 1–2 and 3–5. The last
  // segment's punctuation becomes "," if the clause ended with any mark, and "" otherwise.
  segmentBounds.assign(2, 0);
  segmentPunct.assign(2, "");
  for (int i = 1; i <= wordCount - 1; ++i) {
    if (punct[i].empty()) continue;
    segmentBounds.push_back(i);
    segmentPunct.push_back(punct[i]);
  }
  segmentBounds.push_back(wordCount);
  segmentPunct.push_back(punct[wordCount].empty() ? "" : ",");
}

void ClauseSynthesis::assembleSegment() {
  // Per-segment slot texts start empty. The steps below then run over first..last in this fixed
  // order, each seeing the slots and arrays as the earlier steps left them.
  subjectText.clear();
  predicateText.clear();
  modalText.clear();
  complementText.clear();
  objectText.clear();
  for (std::u16string* t : {&front105, &front305, &front405, &front205, &front005, &front505,
                            &end505, &end305, &end405, &end205, &end005, &end105, &endCompany, &endExcept, &endWithout})
    t->clear();
  fillAdverbSlots();
  joinCodeSeparators();
  takeLeadWords();
  sortAdverbials();
  possessiveSubjects();
  splitCompoundPredicates();
  clearListedCodes();
  scanPredicate();
  placeWords();
  flag9Nouns();
  datives();
  goalDatives();
  receiverDatives();
  roleComplement();
  placeLeft();
  buildSegmentPattern();
  applySegmentTemplate();
  strayArticles();
  capitalisedMiddleNoun();
  wordsMarkedM();
  complements074();
  wordsMarkedZ();
  obliqueCases();
  companyToEnd();
  timePhrasesToEnd();
  nonVerbalPhrases();
  numberPhrases();
  threeNominals();
  threeNounsByFlags();
  fourNounsBeforePossessive();
  nounPairsWithArticle();
  nounBeforePossessive();
  findSubject();
  pronominalPredicates();
  pluralDo();
  words004();
  nominalComplements();
  pluralVerbForm();
  modalWord();
  nominalLeadConjunction();
  objects();
  forcedSubjects();
  fixedForms();
  pluralMarks();
  pluralNounPredicate();
  cleanSubject();
  fillSubjectSlots();
  personOfBeInPiece();
  fillCaseSlots();
  possibleForms();
  necessaryForms();
  words001022();
  groupAdverbials();
  thereIs();
  leftovers();
  nominalPredicateOrder();
  segmentText();
}

// ---- the clause's English ----

void ClauseSynthesis::clauseResult() {
  subjectOfLoneVerb();
  // The " mub " token is dropped before post-editing.
  englishClauseText = replaced(englishClauseText, u" mub ", u" ");
  PostEditEnglish(englishClauseText);
  // A negated copula at the end reads as "there is not ..."; a text that is only the
  // copula keeps nothing before it.
  struct Ending {
    std::u16string_view tail;
    std::u16string_view lead;
    std::size_t cut;
  };
  // cut is the tail's length plus one, so the space before it goes too. "the book is not" becomes
  // "there is not the book", and a text that is only "is not" becomes "there is not".
  static constexpr Ending kEndings[] = {{u"is not", u"there is not ", 7},
                                        {u"are not", u"there are not ", 8},
                                        {u"was not", u"there was not ", 8},
                                        {u"were not", u"there were not ", 9}};
  for (const Ending& e : kEndings) {
    const std::u16string t = trimmed(englishClauseText);
    if (!endsWith(t, e.tail)) continue;
    englishClauseText =
        trimmed(std::u16string(e.lead) + t.substr(0, t.size() > e.cut ? t.size() - e.cut : 0));
  }
  // English places frequency and question words where Azerbaijani order does not.
  personOfBe();
  frequencyToEnd();
  questionOrder();
}

// Fixes the clause's conjunction and accusative object from the unedited arrays, then builds,
// templates, segments and assembles, and finally adds the leftover trailing word, conjunction and
// particles.
std::u16string ClauseSynthesis::run() {
  // While the words still stand where the analysis left them.
  const std::u16string conjunction = subordinateConjunction();
  // The object a later clause opened by a contrast may leave unsaid: a noun in the
  // accusative, "them" in the plural.
  std::u16string object;
  // A clause counts as opening with a contrast when its first of two or more words, lowered, is in
  // kButWords.
  opensWithContrast = wordCount > 1 && inList(AzEnLowerCase(NarrowView(words[1])), wd::kButWords.view());
  // Only the first noun whose last code is kCase074 is kept; it becomes "them" when a plural code
  // follows the noun class, and "it" otherwise.
  for (int w = 1; w <= wordCount && object.empty(); ++w)
    if (startsWith(codes[w], c::kNounClass) && lastCode(codes[w]) == c::kCase074)
      object = contains(codes[w].substr(c::kNounClass.size()), c::kPlural) ? u"them" : u"it";
  timeConjunctionOutOfAssembly();
  equativeLike();
  noteLoneVerbSubject();
  segmentCodes();
  buildClausePattern();
  applyClauseTemplate();
  cutSegments();
  englishClauseText.clear();
  // The count excludes the two leading bounds. An empty clause still gives one segment, from 0 to
  // 0, whose English is skipped because to is 0.
  const int segments = static_cast<int>(segmentBounds.size()) - 2;
  for (int k = 1; k <= segments; ++k) {
    segmentNumber = k;
    const int from = segmentBounds[static_cast<std::size_t>(k)];
    const int to = segmentBounds[static_cast<std::size_t>(k + 1)];
    const std::string& after = segmentPunct[static_cast<std::size_t>(k + 1)];
    // A one-word segment keeps its English, unless it is a nominal predicate, whose
    // copula takes the subject its person ending names ("Necəsən?" "How are you?").
    if (to - from <= 1 && !contains(codes[1], c::kCode057) && !(to > 0 && nominalPredicateWord(to))) {
      // A lone verb of a question is its predicate, for the question's order
      // ("Gəlirsən?" Do you come?).
      if (to > 0 && predicateCodes.empty() && IsQuestionEnd(State.SentenceEnd) &&
          startsWith(codes[to], c::kVerbClass)) {
        predicateCodes = codes[to];
        predicateForm = words[to];
      }
      englishClauseText += u" " + (to == 0 ? std::u16string() : en[to]) + WidenView(after);
      continue;
    }
    // first and last set the word range that every assembly step reads.
    first = from + 1;
    last = to;
    assembleSegment();
  }
  // The word the analysis left for the end of an assembled segment ("too" of "Mən də")
  // goes at the end of the clause when no segment took it: it belongs to no later one.
  if (!State.TrailingWord.empty()) {
    // After a negation it is "either" ("O da gəlmir." He is not coming either).
    if (State.TrailingWord == u"too" && contains(u" " + englishClauseText + u" ", u" not "))
      State.TrailingWord = u"either";
    englishClauseText += u", " + State.TrailingWord;
    State.TrailingWord.clear();
  }
  clauseResult();
  // English opens an "if" or "when" clause with its conjunction.
  if (!conjunction.empty()) conjunctionFirst(conjunction);
  // The clause particles the combination rules took out ("isə") open the clause.
  const std::u16string particles = trimmed(State.ClauseParticleEn);
  State.ClauseParticleEn.clear();
  if (!particles.empty()) englishClauseText = particles + u" " + trimmed(englishClauseText);
  // Stored for the next clause, which may leave this object unsaid; it is empty when no accusative
  // noun was found.
  State.ObjectOfClauseBefore = object;
  return englishClauseText;
}

}  // namespace azen::synthesis

// Runs one synthesis over the caller's arrays, which it may edit, and writes the clause's English
// into result.
void azen::SynthesiseEnClause(mywidearray& Words, mywidearray& Stems, mywidearray& En,
                              myarray& Codes, myarray& SuffixCodes, myarray& Marks,
                              myarray& StemCodes, myarray& Punct, myarray& Flags, myarray& Flags2,
                              myarray& PresForms, myarray& PastForms, myarray& PartForms,
                              myarray& IngForms, myarray& Field11, myarray& Positions,
                              int& WordCount, std::u16string& result) {
  synthesis::ClauseSynthesis run(Words, Stems, En, Codes, SuffixCodes, Marks, StemCodes, Punct,
                                 Flags, Flags2, PresForms, PastForms, PartForms, IngForms,
                                 Field11, Positions, WordCount);
  result = run.run();
}
