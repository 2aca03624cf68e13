/*
 * Tests the sentence-rewrite stage, ApplySentenceRewrites, and the table of steps it runs. A table
 * of cases goes through the real stage on State.NormalisedSentence and State.PossessorWord and
 * checks the trimmed sentence and the possessor it collects. numberedOps flattens rewrites::kSteps
 * into one list numbered from 1, with two empty slots held at 42 and 43. The list tests then check
 * groups, guards, kinds and lengths by those numbers. Another test feeds each plain replacement
 * its own find text and expects a change, so no row is shadowed by an earlier one.
 */
#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/UnAzEnTransfer_RewriteList.h"

#include "common/PascalString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace azen::testing {
namespace {

// Fixture for the tests that run the stage on the engine state; the pure table checks below use
// plain TEST.
class SentenceRewrites : public AzEnEngineTest {};

// A case sets the sentence to in and expects out after trimming, plus the possessor the stage
// records ("" when no expression is collected); why is printed on failure.
struct RewriteCase {
  const char* in;
  const char* out;
  const char* possessor;
  const char* why;
};
// Rows are roughly in the order of the step groups they exercise. The last rows put guard marks
// into the user's own text, so restoring the guarded words must not touch marks the sentence
// already held.
const RewriteCase kRewriteCases[] = {
    {"oğlan  kitab   oxuyur", "oğlan kitab oxuyur", "", "blanks collapse, nothing else changes"},
    {"ev - bağ", "ev, bağ", "", "a dash between blanks becomes a comma"},
    {"axı gəldim", "gəldim", "", "a filler word goes, at the start too"},
    {"nə üçün gəldin", "niyə gəldin", "", "a text beginning with a blank matches at the start"},
    {"gəldin nə üçün", "gəldin niyə", "", "and at the end"},
    {"başqa sözlə, o gəldi", "başqa_sözlə, o gəldi", "", "a multi-word text into one word, its comma stays"},
    {"Başqa sözlə, o gəldi", "Başqa_sözlə, o gəldi", "", "the opening capital read small, written again"},
    {"elə indi gəl", "indi gəl", "", "the partner of that join"},
    {"bir sözlə, bitdi", "qısa_desək, bitdi", "", "a phrase before a comma into the joined token"},
    {"hər vaxt və daim", "həmişə və həmişə", "", "texts with one common word"},
    {"xahiş eləyirəm və xahiş edərəm", "xahiş edirəm və xahiş edərəm", "",
     "the later texts of a group wait while its replacement is there"},
    {"xahiş edərəm gəlin", "xahiş edirəm gəlin", "", "and apply when it is not"},
    {"xudafiz və xuda hafiz", "xudahafiz və xuda hafiz", "", "the second such group"},
    {"xuda hafiz dostum", "xudahafiz dostum", "", "its later texts when it is absent"},
    {"ilk gün", "1-ci gün", "", "a word into a number with its ending"},
    {"o biri ev", "digər ev", "", "a two-word text into one word"},
    {"və və və ev", "və və və ev", "", "a conjunction said three times stays three times"},
    {"demək ki bitdi", "deməli, bitdi", "", "a join that brings its comma"},
    {"demək ki , bitdi", "deməli, bitdi", "", "and the comma the user typed is not doubled"},
    {"100-faiz doğru", "100 faiz doğru", "", "a number hyphenated to its noun"},
    {"madam ki gəldin", "madam_ki gəldin", "", "the connective joined with a low line"},
    {"madamki gəldin", "madam_ki gəldin", "", "and its one-word spelling"},
    {"bu ola bilər", "bu olabilər", "", "a joined form"},
    {"olan ola bilər", "olan olabilər", "", "the guarded word comes back"},
    {"nə qədər olan var", "neçə olan var", "", "a join between the guards"},
    {"kim isə gəldi", "kimsə gəldi", "", "an indefinite pronoun joined"},
    {"sora gəl", "sonra gəl", "", "a spoken spelling into the standard one"},
    {"nə zaman gəlir", "nə vaxt gəlir", "", "a two-word text into another"},
    {"o     , gəldi", "o, gəldi", "", "two blanks left by the collapse before a comma"},
    {"eee mən gəldim", "mən gəldim", "", "a spoken filler goes"},
    {"gündə bir dəfə və ildə bir dəfə", "hər gün bir dəfə və hər il bir dəfə", "",
     "two-word texts into three words, one between two guards"},
    {"gündəlik bir iş", "hər gün bir iş", "", "a variant into the same three words"},
    {"Yahu bu nədir", "Bu nədir", "", "an interjection in capital form; the sentence keeps its capital"},
    {"alma, armud və s. aldım", "alma, armud və s aldım", "", "the abbreviation loses its stop"},
    {"ən azı bir", "ən_azı bir", "", "a three-word text with one blank joined"},
    {"nöşün gəldin", "niyə gəldin", "", "one word into another"},
    {"bu lazımdır", "bu lazım olur", "", "an expansion"},
    {"o lazım deyil və lazımdır", "o lazım deyil və lazımdır", "", "blocked by its guard"},
    {"məcburdur, vacibdir", "məcburdur, vacib olur", "", "each expansion on its own"},
    {"ilər gəldi", "ilər gəldi", "", "a word start alone changes nothing"},
    {"dostum ilə iləri", "dostum ilə ilri", "", "with the whole word it does"},
    {"mənim xoşuma gəlir", "mən xoşlayıram", "my", "the expression becomes one word, its liker the subject"},
    {"onun xoşuna gəlmədi", "o, xoşlamadı", "his", "the first verb form found decides"},
    {"xoşlarına gəlir", "xoşlarına gəlir", "their",
     "a form without the first stem: the expression is left alone"},
    {"onların xoşuna gəlmir", "onlar xoşlamırlar", "their",
     "a longer form found later wins over the one inside it"},
    {"sənin xoşuna gəldi", "sən xoşladın", "your1", "the last form of the first group"},
    {"bu kitab xoşuma gəldi", "mən bu kitabı xoşladım", "my",
     "the liker opens the sentence, the liked thing is its object"},
    {"uşaqların xoşuna gəldi", "uşaqlar xoşladı", "his", "a genitive noun names the liker: it is the subject"},
    {"tomun bakı çox xoşuna gəldi", "tom bakını çox xoşladı", "his", "the liker before the liked thing"},
    {"kitab atamın xoşuna gəlməyib", "atam kitabı xoşlamayıb", "his", "the liker after it, the perfect negated"},
    {"film onun xoşuna gəlmişdi", "o, filmi xoşlamışdı", "his", "the past perfect takes the endings of xoşla"},
    {"sənin xoşuna gəldimi", "sən xoşladınmı", "your1", "the person before the question particle"},
    {"bu mahnı sizin xoşunuza gələcək", "siz bu mahnını xoşlayacaqsınız", "your", "the future, -nı after a vowel"},
    {"çörək xoşuma gələcək", "mən çörəyi xoşlayacağam", "my", "k softens before the vowel of each ending"},
    {"bu kitab \"xoşuma\" gəldi", "bu kitab \"xoşuma\" gəldi", "my", "a mark between the words: left as written"},
    {"bizim evdə", "bizim evdə", "our", "a possessor of a later group"},
    {"sizin özüm gəldim", "sizin özüm gəldim", "my", "a later group overrides an earlier one"},
    {"tək başına gəldi", "təkbaşına gəldi", "", "a join after the reflexives"},
    {"keçən il gəldi", "bildir gəldi", "", "a join after the locatives"},
    {"ona görə də gəldi", "onagörə gəldi", "", "a three-word text into one word"},
    {"ona görə ki yorğunam", "çünki yorğunam", "", "the guarded word inside it is back in time"},
    {"", "", "", "an empty sentence"},
    // The guard marks are ordinary characters: a sentence that holds them keeps them.
    {"a ### b", "a ### b", "", "a mark without its word"},
    {"olan ### ola bilər", "olan ### olabilər", "", "a mark beside the guarded word"},
    {"ki **** olan", "ki **** olan", "", "the second mark"},
    {"ilə ### iləri", "ilə ### ilri", "", "the mark of the word start"},
    {"ki #### olan ###", "ki #### olan ###", "", "the longer mark too"},
};

// Each case first sets PossessorWord to "old", so an expected "" shows the stage clears it even
// when no liking expression is found.
TEST_F(SentenceRewrites, ApplySentenceRewrites) {
  for (const RewriteCase& c : kRewriteCases) {
    State.NormalisedSentence = view(c.in);
    State.PossessorWord = "old";
    ApplySentenceRewrites();
    // Only the trimmed text is compared, so blanks the padded steps leave at either edge don't
    // count.
    EXPECT_EQ(viewUtf8(vrn::Trim(State.NormalisedSentence)), c.out) << c.why;
    EXPECT_EQ(State.PossessorWord, c.possessor) << c.why;
  }
}

// 5000 copies of "ev " match no rewrite; the trimmed text must come back identical, so no step
// cuts or alters a long sentence.
TEST_F(SentenceRewrites, ALongSentenceKeepsItsLength) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "ev ";
  State.NormalisedSentence = view(text);
  ApplySentenceRewrites();
  EXPECT_EQ(vrn::Trim(State.NormalisedSentence), vrn::Trim(view(text)));
}

// The list flattened into its numbered replacements (1 to 211, two of them gone).
struct NumberedOp {
  // find and replace are copied from the table's views, padded is taken from the step, and kind
  // records which step produced the operation.
  std::string find, replace;
  bool padded = false;
  rewrites::StepKind kind = rewrites::StepKind::Replace;
};
// Walks kSteps in order and appends one operation per pair. WhileAbsent adds its always-pairs,
// then its whileAbsent pairs. Expansions adds every row of kExpansions, and CollectedExpression
// adds each verb form with its possessor as the replacement. PossessorGroup adds none. WordStart
// adds three: guard word to mark, the word-start pair, then mark back to guard word.
std::vector<NumberedOp> numberedOps() {
  using namespace rewrites;
  // Slot 0 is a placeholder, so op[n] is operation n.
  std::vector<NumberedOp> ops(1);  // numbered from 1
  auto add = [&](const Pair& p, bool padded, StepKind kind) {
    ops.push_back({std::string(p.find), std::string(p.replace), padded, kind});
  };
  for (const Step& step : kSteps) {
    switch (step.kind) {
      case StepKind::Replace:
        for (const Pair& p : step.pairs) add(p, step.padded, step.kind);
        break;
      case StepKind::WhileAbsent:
        for (const Pair& p : step.conditional->always) add(p, step.padded, step.kind);
        for (const Pair& p : step.conditional->whileAbsent) add(p, step.padded, step.kind);
        break;
      case StepKind::Expansions:
        for (const ExpansionRow& row : kExpansions) add(row.pair, false, step.kind);
        break;
      case StepKind::CollectedExpression:
        for (const PossessorForm& v : kExpressionVerbForms) add({v.form, v.possessor}, false, step.kind);
        break;
      case StepKind::PossessorGroup: break;
      case StepKind::WordStart:
        add({kStartGuardWord, kGuardMark}, false, step.kind);
        add(kWordStart, false, step.kind);
        add({kGuardMark, kStartGuardWord}, false, step.kind);
        break;
      case StepKind::GuardOn: add({step.guard->word, step.guard->mark}, false, step.kind); break;
      case StepKind::GuardOff: add({step.guard->mark, step.guard->word}, false, step.kind); break;
    }
  }
  // Operations 42 and 43 made a doubled "və" one, which deleted a word the user wrote;
  // they are gone, and their numbers stay free so that the others keep theirs.
  ops.insert(ops.begin() + 42, 2, NumberedOp{{}, {}, true, StepKind::Replace});
  return ops;
}

// Length of the text after vrn::azFromUtf8, not its UTF-8 byte count, so the expected sizes below
// are in that form.
std::size_t formLength(const std::string& utf8) { return vrn::azFromUtf8(utf8).size(); }

TEST(SentenceRewriteList, NumberedOperationsInTheirGroups) {
  using namespace rewrites;
  const std::vector<NumberedOp> op = numberedOps();
  // 212 is slot 0 plus operations 1 to 211; operations 3 to 72 are padded, and all others are not.
  ASSERT_EQ(op.size(), 212u);
  for (int n = 1; n <= 211; ++n) EXPECT_EQ(op[n].padded, n >= 3 && n <= 72) << "operation " << n;

  struct SameReplacement {
    int first;
    std::vector<int> others;
  };
  // Each group shares its first member's replacement; the NE checks below keep 17/18 and 31/35 in
  // separate groups.
  const SameReplacement same[] = {{17, {19}},         {18, {20}},         {22, {23, 24, 25, 26, 27}},
                                  {28, {29, 30}},     {31, {32, 33, 34}}, {35, {36, 37, 38}},
                                  {71, {72}},         {146, {154}},       {149, {155}}};
  for (const SameReplacement& g : same)
    for (const int n : g.others)
      EXPECT_EQ(op[n].replace, op[g.first].replace) << "operations " << g.first << " and " << n;
  EXPECT_NE(op[17].replace, op[18].replace);
  EXPECT_NE(op[31].replace, op[35].replace);
  // Operations 17 and 19 both find texts that end with a comma and a blank, so the comma is part
  // of what they match.
  EXPECT_EQ(op[17].find.substr(op[17].find.size() - 2), ", ");
  EXPECT_EQ(op[19].find.substr(op[19].find.size() - 2), ", ");
  EXPECT_EQ(formLength(op[22].replace), 13u);
  EXPECT_EQ(formLength(op[31].replace), 14u);
  EXPECT_EQ(formLength(op[35].replace), 11u);
  // Between 46 and 69 only 46–49 and 60–63 put a comma into their replacement.
  for (int n = 46; n <= 69; ++n)
    EXPECT_EQ(op[n].replace.find(',') != std::string::npos, (n <= 49) || (n >= 60 && n <= 63))
        << "operation " << n;
  EXPECT_TRUE(op[42].find.empty() && op[43].find.empty());
  EXPECT_EQ(op[84].find, op[85].find);
  // Operation 71's find without its first and last character, with its blank turned into "_" and
  // padded again, must equal its replacement; a find " x y " gives " x_y ".
  std::string joined = op[71].find.substr(1, op[71].find.size() - 2);
  joined[joined.find(' ')] = '_';
  EXPECT_EQ(op[71].replace, " " + joined + " ");
  // Operation 141 finds a text that opens with two blanks, which the collapse of a longer run can
  // leave before a comma.
  EXPECT_EQ(op[141].find.substr(0, 2), "  ");

  // The guards and their ends, in their places.
  for (const int n : {74, 82, 147}) EXPECT_EQ(op[n].kind, StepKind::GuardOn) << n;
  // Each guard is switched on before the rows it protects and switched off after them: 74/76,
  // 82/86 and 147/150.
  for (const int n : {76, 86, 150}) EXPECT_EQ(op[n].kind, StepKind::GuardOff) << n;
  EXPECT_EQ(op[148].find, kSecondGuardedWord);
  EXPECT_EQ(op[151].find, kSecondGuardMark);
  // The five expansion rows are 160–164, the four collected verb forms 165–168, and the three
  // word-start operations close the list at 209–211.
  for (int n = 160; n <= 164; ++n) EXPECT_EQ(op[n].kind, StepKind::Expansions) << n;
  for (int n = 165; n <= 168; ++n) EXPECT_EQ(op[n].kind, StepKind::CollectedExpression) << n;
  for (int n = 209; n <= 211; ++n) EXPECT_EQ(op[n].kind, StepKind::WordStart) << n;

  // Operation 156 finds the protected abbreviation, and its replacement is the find less its last
  // character, as "və s." becomes "və s".
  EXPECT_EQ(vrn::azFromUtf8(op[156].find), std::string(words::kProtectedAbbreviation.view()));
  EXPECT_EQ(op[156].replace, op[156].find.substr(0, op[156].find.size() - 1));
  // The start guard word is the word-start text plus one blank (4 + 1 = 5), and the word start is
  // rewritten to a 3-character form.
  EXPECT_EQ(formLength(std::string(kStartGuardWord)), 5u);
  EXPECT_EQ(std::string(kWordStart.find) + " ", kStartGuardWord);
  EXPECT_EQ(formLength(std::string(kWordStart.find)), 4u);
  EXPECT_EQ(formLength(std::string(kWordStart.replace)), 3u);
}

// A row that earlier rows always take its text away from would be dead data: each
// plain replacement must change a sentence made of its own text.
TEST_F(SentenceRewrites, EveryReplacementReachesItsText) {
  // Starts at operation 3. 141 and the empty slots are skipped, and only Replace, WhileAbsent and
  // Expansions rows are checked, since guards and collected forms don't rewrite their own text on
  // their own.
  const std::vector<NumberedOp> op = numberedOps();
  for (int n = 3; n <= 211; ++n) {
    // The blanks before a comma are left only by the collapse of five blanks (a row
    // of the sentence table shows it).
    if (n == 141 || op[n].find.empty()) continue;
    if (op[n].kind != rewrites::StepKind::Replace && op[n].kind != rewrites::StepKind::WhileAbsent &&
        op[n].kind != rewrites::StepKind::Expansions)
      continue;
    const std::u16string in = view(op[n].find);
    State.NormalisedSentence = in;
    ApplySentenceRewrites();
    // A sentence made of exactly the find text must change; if an earlier row always consumed that
    // text, this row could never apply.
    EXPECT_NE(vrn::Trim(State.NormalisedSentence), vrn::Trim(in)) << "operation " << n << ": " << op[n].find;
  }
}

// Checks the order of the possessors in each group and the stems that the collected expression
// looks for.
TEST(SentenceRewriteList, PossessorGroupsAndTheCollectedExpression) {
  using namespace rewrites;
  // The eleven forms of the first group, in table order; "his" and "their" repeat because several
  // forms share a possessor.
  const char* const firstGroup[] = {"my", "our", "their", "his", "his", "his",
                                    "your", "your", "their", "their", "your1"};
  ASSERT_EQ(std::size(kExpressionForms), std::size(firstGroup));
  int withoutStem = 0;
  for (std::size_t k = 0; k < std::size(firstGroup); ++k) {
    EXPECT_EQ(kExpressionForms[k].possessor, firstGroup[k]) << k;
    withoutStem += kExpressionForms[k].form.find(kExpressionStems[0]) == std::string_view::npos;
  }
  // Exactly one first-group form lacks the first stem; the case "xoşlarına gəlir" shows such a
  // form leaves the expression alone.
  EXPECT_EQ(withoutStem, 1);
  // The owner pronouns, reflexives and locatives each hold six forms, with their possessors in
  // this same order.
  const char* const laterGroups[] = {"my", "his", "our", "their", "your", "your1"};
  for (const auto group : {std::span<const PossessorForm>(kOwnerPronouns),
                           std::span<const PossessorForm>(kReflexives),
                           std::span<const PossessorForm>(kLocatives)}) {
    ASSERT_EQ(group.size(), std::size(laterGroups));
    for (std::size_t k = 0; k < group.size(); ++k) EXPECT_EQ(group[k].possessor, laterGroups[k]) << k;
  }
  EXPECT_EQ(formLength(std::string(kExpressionStems[0])), 4u);
  EXPECT_EQ(formLength(std::string(kExpressionStems[1])), 3u);
  // Every guard of an expansion row must be non-empty, since an empty guard text would match
  // everywhere.
  for (const ExpansionRow& row : kExpansions)
    for (const std::string_view g : row.guards) EXPECT_FALSE(g.empty()) << row.pair.find;
}

}  // namespace
}  // namespace azen::testing
