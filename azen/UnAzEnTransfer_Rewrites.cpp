// The normalising replacements of a sentence: an ordered list of text replacements
// on the 8-bit form that collapses blanks, deletes filler words, joins multi-word
// texts into single tokens the dictionaries know and expands a few words, with the
// guards, conditions and the possessive verb expression in their places.
#include "azen/UnAzEnTransfer.h"

#include "azen/AzEnState.h"
#include "azen/unAzEnProcs.h"

#include "common/AzLetters.h"
#include "common/PascalString.h"

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using azen::State;

enum class Op : std::uint8_t {
  Replace,          // replace every `find` by `replace`
  TestAbsent,       // remember whether `find` is absent (for the ops marked IfAbsent)
  ReplaceIfAbsent,  // replace only when the last TestAbsent found its text absent
  ReplaceUnguarded, // replace only when no text of `guards` occurs
  TestPresent,      // remember whether `find` occurs (for the ops marked IfPresent)
  ReplaceIfPresent, // replace only when the last TestPresent found its text
  PossessorGroup,   // search the possessor forms of group `group`
  CollectedExpression,
};

// One row of the list. Texts are Azerbaijani in UTF-8, put into the 8-bit form once.
struct Row {
  Op op;
  std::string_view find;
  std::string_view replace = {};
  bool padded = false;      // one blank is put before and after the sentence first
  int group = 0;            // possessor group, or the guard list of ReplaceUnguarded
};

constexpr bool P = true;  // padded

// The list, in its order. Filler words and multi-word texts are this engine's data.
constexpr Row kRows[] = {
    {Op::Replace, "   ", " "},
    {Op::Replace, "  ", " "},
    {Op::Replace, " - ", ", ", P},
    {Op::Replace, " axı ", " ", P},
    // Texts after a blank into shorter forms.
    {Op::Replace, " bu gün ", " bugün ", P},
    {Op::Replace, " hər bir ", " hər ", P},
    {Op::Replace, " o biri ", " digər ", P},
    {Op::Replace, " nə üçün ", " niyə ", P},
    {Op::Replace, " bir az ", " azca ", P},
    {Op::Replace, " bu cür ", " belə ", P},
    {Op::Replace, " o cür ", " elə ", P},
    {Op::Replace, " heç kim ", " heçkim ", P},
    {Op::Replace, " heç nə ", " heçnə ", P},
    {Op::Replace, " hər şey ", " hərşey ", P},
    {Op::Replace, " bir şey ", " birşey ", P},
    {Op::Replace, " hər kəs ", " hərkəs ", P},
    // Multi-word texts into one word.
    {Op::Replace, " bir sözlə, ", " birsözlə, ", P},
    {Op::Replace, " o vaxtdan bəri ", " o_vaxtdan ", P},
    {Op::Replace, " qısa desək, ", " birsözlə, ", P},
    {Op::Replace, " o vaxtdan ", " o_vaxtdan ", P},
    {Op::Replace, " ola bilsin ", " olabilsin ", P},
    // Texts ending in a comma into one common replacement.
    {Op::Replace, " bir tərəfdən, ", " bir_tərəfdən, ", P},
    {Op::Replace, " digər tərəfdən, ", " o_biri_tərəfdən, ", P},
    {Op::Replace, " başqa sözlə, ", " yəni, ", P},
    {Op::Replace, " başqa cür desək, ", " yəni, ", P},
    // A common two-word replacement, and two more texts only while it is absent.
    {Op::Replace, " çox sağ olun ", " təşəkkür edirəm ", P},
    {Op::Replace, " sağ olun ", " təşəkkür edirəm ", P},
    {Op::TestAbsent, " təşəkkür edirəm "},
    {Op::ReplaceIfAbsent, " sağ ol ", " təşəkkür edirəm ", P},
    {Op::ReplaceIfAbsent, " çox sağ ol ", " təşəkkür edirəm ", P},
    {Op::Replace, " bir neçə ", " neçə ", P},
    {Op::Replace, " 1-ci ", " birinci ", P},
    {Op::Replace, " bəs ", " ", P},
    {Op::Replace, " ona görə də ", " onagörə ", P},
    {Op::Replace, " ona görə ", " onagörə ", P},
    {Op::Replace, " buna görə də ", " bunagörə ", P},
    {Op::Replace, " buna görə ", " bunagörə ", P},
    {Op::Replace, " çünki, ", " çünki ", P},
    {Op::Replace, " halbuki, ", " halbuki ", P},
    {Op::Replace, " baxmayaraq ki ", " baxmayaraq_ki ", P},
    {Op::Replace, " nəinki ", " nəinki_", P},
    // Without blanks added from here on.
    {Op::Replace, ", ,", ", "},
    // A guarded word keeps away from the replacements up to the end of its guard.
    {Op::Replace, " olan ", " ### "},
    {Op::Replace, " ola bilər ", " olabilər "},
    {Op::Replace, " ### ", " olan "},
    {Op::Replace, " nə qədər ", " nəqədər "},
    {Op::Replace, " o qədər ", " oqədər "},
    {Op::Replace, " bu qədər ", " buqədər "},
    {Op::Replace, " bir qədər ", " birqədər "},
    {Op::Replace, " heç vaxt ", " heçvaxt "},
    {Op::Replace, " hər vaxt ", " hərvaxt "},
    {Op::Replace, " hər zaman ", " hərvaxt "},
    {Op::Replace, " sabah səhər ", " sabahsəhər "},
    {Op::Replace, " dünən axşam ", " dünənaxşam "},
    {Op::Replace, " bu axşam ", " buaxşam "},
    {Op::Replace, " və s.", " və s"},
    // Words with a second word in their replacement, each blocked by its guards.
    {Op::ReplaceUnguarded, " lazımdır ", " lazım olur ", false, 1},
    {Op::ReplaceUnguarded, " gərəkdir ", " gərək olur ", false, 2},
    // The possessive verb expression; possessor groups before the later texts.
    {Op::CollectedExpression, ""},
    {Op::PossessorGroup, "", "", false, 2},
    {Op::Replace, " xahiş edirəm ", " xahişedirəm "},
    {Op::Replace, " diqqət edin ", " diqqətedin "},
    {Op::PossessorGroup, "", "", false, 3},
    {Op::Replace, " fikir verin ", " fikirverin "},
    {Op::PossessorGroup, "", "", false, 4},
    {Op::Replace, " bir də ki ", " birdəki "},
    {Op::Replace, " nə vaxt ki ", " nəvaxtki "},
    // A word start rewritten only in sentences that hold the whole word.
    {Op::TestPresent, " ilə "},
    {Op::ReplaceIfPresent, " ilə ", " ### "},
    {Op::ReplaceIfPresent, " ilə", " il"},
    {Op::ReplaceIfPresent, " ### ", " ilə "},
};

// The six texts whose presence blocks each guarded replacement.
constexpr std::string_view kGuards[][6] = {
    {},
    {" lazım deyil ", " lazım olan ", " lazım olur ", " lazım idi ", " lazım olsa ", " lazımsız "},
    {" gərək deyil ", " gərək olan ", " gərək olur ", " gərək idi ", " gərək olsa ", " gərəksiz "},
};

// The possessor forms: a form and the possessor it gives, group by group (group 1
// also decides whether the expression is collected).
struct PossessorForm {
  std::string_view form;
  std::string_view possessor;
};
constexpr PossessorForm kGroup1[] = {
    {"xoşuma", "my"},          {"xoşumuza", "our"},     {"xoşlarına", "their"},
    {"xoşuna", "his"},         {"onun xoşuna", "his"},  {"ona xoş", "his"},
    {"xoşunuza", "your"},      {"sizin xoşunuza", "your"}, {"onların xoşuna", "their"},
    {"xoşlarına gəl", "their"}, {"sənin xoşuna", "your1"},
};
constexpr PossessorForm kGroup2[] = {
    {" mənim ", "my"},  {" onun ", "his"},  {" bizim ", "our"},
    {" onların ", "their"}, {" sizin ", "your"}, {" sənin ", "your1"},
};
constexpr PossessorForm kGroup3[] = {
    {" özüm ", "my"},  {" özü ", "his"},  {" özümüz ", "our"},
    {" özləri ", "their"}, {" özünüz ", "your"}, {" özün ", "your1"},
};
constexpr PossessorForm kGroup4[] = {
    {" məndə ", "my"},  {" onda ", "his"},  {" bizdə ", "our"},
    {" onlarda ", "their"}, {" sizdə ", "your"}, {" səndə ", "your1"},
};

// The two stems from which the expression is collected, and the verb forms whose
// presence in it turns the whole expression into one word.
constexpr std::string_view kExpressionStems[] = {"xoşu", "gəl"};
constexpr PossessorForm kExpressionVerbForms[] = {
    {"gəlmədi", "xoşlamadı"}, {"gəlmir", "xoşlamır"}, {"gəldi", "xoşladı"}, {"gəlir", "xoşlayır"},
};

std::string az(std::string_view utf8) { return vrn::azFromUtf8(utf8); }

bool has(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

void searchPossessors(const std::string& s, std::span<const PossessorForm> forms) {
  for (const PossessorForm& f : forms)
    if (has(s, az(f.form))) State.PossessorWord = std::string(f.possessor);
}

std::span<const PossessorForm> possessorGroup(int group) {
  switch (group) {
    case 1: return kGroup1;
    case 2: return kGroup2;
    case 3: return kGroup3;
    default: return kGroup4;
  }
}

// From the first occurrence of `stem` up to the next blank (or the end); empty when
// the stem does not occur.
std::string wordFrom(const std::string& s, std::string_view stem) {
  const std::size_t at = s.find(stem);
  if (at == std::string::npos) return {};
  const std::size_t end = s.find(' ', at);
  return s.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

void collectExpression(std::string& s) {
  State.PossessorWord.clear();
  searchPossessors(s, kGroup1);
  if (State.PossessorWord.empty()) return;
  const std::string first = wordFrom(s, az(kExpressionStems[0]));
  // A form without the first stem gives the expression no start: it is left alone.
  if (first.empty()) return;
  const std::string collected = first + " " + wordFrom(s, az(kExpressionStems[1]));
  for (const PossessorForm& v : kExpressionVerbForms)
    if (has(collected, az(v.form))) s = vrn::ReplaceAll(s, collected, az(v.possessor));
}

// The rows' texts in the 8-bit form, converted once.
struct FormRow {
  std::string find, replace;
};
const std::vector<FormRow>& formRows() {
  static const std::vector<FormRow> rows = [] {
    std::vector<FormRow> out;
    for (const Row& row : kRows) out.push_back({az(row.find), az(row.replace)});
    return out;
  }();
  return rows;
}

// Most rows find nothing in a sentence: it is rebuilt only when the row's text is there.
void replaceIn(std::string& s, const std::string& find, const std::string& replace) {
  if (!find.empty() && s.find(find) != std::string::npos) s = vrn::ReplaceAll(s, find, replace);
}

}  // namespace

void azen::ApplySentenceRewrites() {
  std::string s = NarrowView(State.NormalisedSentence);
  bool absent = true;
  bool present = false;
  const std::vector<FormRow>& texts = formRows();
  for (std::size_t k = 0; k < std::size(kRows); ++k) {
    const Row& row = kRows[k];
    if (row.padded) s = " " + s + " ";
    const std::string& find = texts[k].find;
    const std::string& replace = texts[k].replace;
    switch (row.op) {
      case Op::Replace: replaceIn(s, find, replace); break;
      case Op::TestAbsent: absent = !has(s, find); break;
      case Op::ReplaceIfAbsent:
        if (absent) replaceIn(s, find, replace);
        break;
      case Op::ReplaceUnguarded: {
        bool guarded = false;
        for (const std::string_view g : kGuards[row.group]) guarded = guarded || (!g.empty() && has(s, az(g)));
        if (!guarded) replaceIn(s, find, replace);
        break;
      }
      case Op::TestPresent: present = has(s, find); break;
      case Op::ReplaceIfPresent:
        if (present) replaceIn(s, find, replace);
        break;
      case Op::PossessorGroup: searchPossessors(s, possessorGroup(row.group)); break;
      case Op::CollectedExpression: collectExpression(s); break;
    }
  }
  State.NormalisedSentence = WidenView(s);
}
