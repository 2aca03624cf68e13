/*
 * Checks editOf, which turns an editor's change report and the texts before and after it into an
 * EditorEdit or none, and replacesSelection, which tells whether a report covers the selection.
 */
#include "shell/EditDifference.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

// One report with its texts and numbers; the expected edit is empty where the report cannot be
// applied.
struct EditCase {
  const char* what;
  std::u16string_view before, after;
  int position, removed, added;
  bool overSelection;
  std::optional<EditorEdit> edit;
};

// Edits are trimmed to what really changed, e.g. "ab.cd" to "abXY.cd" reported at 1, -2, +4
// becomes "XY" added at 2; over a selection the whole removed text is kept.
const EditCase kEditCases[] = {
    {"a letter typed", u"One cat.", u"One cart.", 6, 0, 1, false, EditorEdit{6, u"", u"r"}},
    {"a letter deleted", u"One cat.", u"One at.", 4, 1, 0, false, EditorEdit{4, u"c", u""}},
    {"a format change only", u"One cat.", u"One cat.", 4, 3, 3, false, EditorEdit{7, u"", u""}},
    {"a paste reported with its neighbours", u"ab.cd", u"abXY.cd", 1, 2, 4, false,
     EditorEdit{2, u"", u"XY"}},
    // What was selected went whole: the full stop typed over "cat." is seen.
    {"a full stop typed over a selected sentence end", u"One cat. Two", u"One . Two", 4, 4, 1, true,
     EditorEdit{4, u"cat.", u"."}},
    {"the same edit without a selection", u"One cat. Two", u"One . Two", 4, 4, 1, false,
     EditorEdit{4, u"cat", u""}},
    {"a paragraph break typed", u"ab", u"a\u2029b", 1, 0, 1, false, EditorEdit{1, u"", u"\u2029"}},
    {"a report past the end", u"ab", u"abc", 2, 1, 2, false, std::nullopt},
    {"a report that does not fit the lengths", u"ab", u"abcd", 0, 0, 1, false, std::nullopt},
    {"a negative position", u"ab", u"ab", -1, 0, 0, false, std::nullopt},
};

}  // namespace

TEST(EditDifference, EditOf) {
  for (const EditCase& c : kEditCases) {
    const auto edit = editOf(c.before, c.after, c.position, c.removed, c.added, c.overSelection);
    // ASSERT ends the test on a mismatch, so *c.edit is read only when both hold a value.
    ASSERT_EQ(edit.has_value(), c.edit.has_value()) << c.what;
    if (edit) {
      EXPECT_EQ(*edit, *c.edit) << c.what;
    }
  }
}

// In these cases only a report at the selection's start removing at least its non-empty length
// replaces it.
TEST(EditDifference, ReplacesSelection) {
  struct Case { int selStart, selLength, position, removed; bool replaces; };
  const Case kCases[] = {
      {4, 4, 4, 4, true},   // typed or pasted over the selection
      {4, 4, 4, 6, true},   // the report covers more than the selection
      {4, 4, 4, 3, false},  // less than the selection went
      {4, 4, 5, 4, false},  // elsewhere
      {4, 0, 4, 1, false},  // no selection: a single delete
  };
  for (const Case& c : kCases)
    EXPECT_EQ(replacesSelection(c.selStart, c.selLength, c.position, c.removed), c.replaces)
        << c.selStart << "+" << c.selLength << " at " << c.position << " -" << c.removed;
}
