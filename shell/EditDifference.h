// What an edit of an editor changed, told from the text before it, the text after
// it and the editor's report of where it happened. The editor (Qt) reports an edit
// only once it is done, as a position and counts of characters that went and
// came; the report may also cover characters whose format alone changed. This
// unit works in the editor's own positions (a paragraph break is one character)
// and knows nothing of Qt, so that the pane's bookkeeping can be tested on plain
// strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell {

struct EditorEdit {
  int position = 0;         // where the edit begins
  std::u16string removed;   // the characters that went
  std::u16string added;     // the characters that came
  bool operator==(const EditorEdit&) const = default;
};

// Whether a reported edit replaced the selection that the editor held before it
// (deleted it, typed or pasted over it).
bool replacesSelection(int selectionStart, int selectionLength, int position, int removedCount);

// The edit that turned `before` into `after`, reported at `position` with
// `removedCount` characters gone and `addedCount` come. Characters that the report
// covers but that stayed the same are trimmed off both ends, unless the edit
// replaced the selection: what was selected then went whole and what was typed
// came whole, so that a sentence break typed over a selected one is seen. No
// value when the report does not fit the two texts.
std::optional<EditorEdit> editOf(std::u16string_view before, std::u16string_view after, int position,
                                 int removedCount, int addedCount, bool replacedSelection);

}  // namespace shell
