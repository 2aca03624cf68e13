/*
 * Decides whether an edit replaced the selection, and rebuilds the exact removed and added text
 * from before and after snapshots. Unchanged characters at both ends are trimmed unless the whole
 * selection was replaced.
 */
#include "shell/EditDifference.h"

bool shell::replacesSelection(int selectionStart, int selectionLength, int position, int removedCount) {
  return selectionLength > 0 && removedCount > 0 && position == selectionStart &&
         removedCount >= selectionLength;
}

std::optional<shell::EditorEdit> shell::editOf(std::u16string_view before, std::u16string_view after,
                                               int position, int removedCount, int addedCount,
                                               bool replacedSelection) {
  if (position < 0 || removedCount < 0 || addedCount < 0) return std::nullopt;
  const auto at = static_cast<std::size_t>(position);
  const auto gone = static_cast<std::size_t>(removedCount);
  const auto came = static_cast<std::size_t>(addedCount);
  // A report that runs past either text, or whose counts do not turn the old length into the new
  // one, gives no value.
  if (at + gone > before.size() || at + came > after.size() ||
      before.size() - gone + came != after.size())
    return std::nullopt;
  std::u16string_view removed = before.substr(at, gone);
  std::u16string_view added = after.substr(at, came);
  std::size_t head = 0;
  if (!replacedSelection) {
    while (head < removed.size() && head < added.size() && removed[head] == added[head]) ++head;
    std::size_t tail = 0;
    // The tail scan is bounded by what head left, so no character counts for both ends.
    while (tail < removed.size() - head && tail < added.size() - head &&
           removed[removed.size() - 1 - tail] == added[added.size() - 1 - tail])
      ++tail;
    removed = removed.substr(head, removed.size() - head - tail);
    added = added.substr(head, added.size() - head - tail);
  }
  return EditorEdit{position + static_cast<int>(head), std::u16string(removed), std::u16string(added)};
}

