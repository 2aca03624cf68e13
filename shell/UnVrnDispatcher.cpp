#include "shell/UnVrnDispatcher.h"

#include "common/Hooks.h"

#include <array>
#include <utility>

namespace shell {
TVrnDispatcher* VrnDispatcher = nullptr;

namespace {

std::array<DirectionEntries, kDirectionCount>& entryTable() {
  static std::array<DirectionEntries, kDirectionCount> table;
  return table;
}

// Entries of a direction, or null for a number the program does not know.
const DirectionEntries* entriesOf(int direction) {
  if (!isKnownDirection(direction)) return nullptr;
  return &entryTable()[direction];
}

// The same box as TVrnMessages::ShowError, reached through the dialog hook so that
// this unit needs no window code.
void showError(std::u16string_view text) {
  vrn::messageDialog(text, vrn::DialogType::Error, vrn::mbOK);
}

// Runs one loader; any exception is a failure reported by `message`.
bool runLoader(const std::function<void()>& loader, std::u16string_view message) {
  if (!loader) return true;
  try {
    loader();
  } catch (...) {
    showError(message);
    return false;
  }
  return true;
}

}  // namespace
}  // namespace shell

shell::DirectionEntries shell::setDirectionEntries(int direction, DirectionEntries entries) {
  if (!isKnownDirection(direction)) return {};
  return std::exchange(entryTable()[direction], std::move(entries));
}

bool shell::TVrnDispatcher::LoadDatabase(int direction) {
  const DirectionEntries* e = entriesOf(direction);
  if (!e) return true;
  return runLoader(e->load, u"Bazanı yükləyərkən səhv yarandı");
}

bool shell::TVrnDispatcher::UnloadDatabase(int direction) {
  const DirectionEntries* e = entriesOf(direction);
  if (!e) return true;
  return runLoader(e->unload, u"Bazanı yaddaşdan silərkən səhv yarandı");
}

void shell::TVrnDispatcher::TranslateText(const std::u16string& text, int direction, bool variants,
                                          std::u16string& result) {
  const DirectionEntries* e = entriesOf(direction);
  if (!e || !e->translate) return;
  try {
    // The switch is copied before every text, so a text without alternatives after
    // one with them really shows none.
    if (direction == 0 && e->setShowVariants) e->setShowVariants(variants);
    e->translate(text, result);
  } catch (...) {
    result = text;
  }
}

void shell::TVrnDispatcher::StopTranslation(int direction) {
  const DirectionEntries* e = entriesOf(direction);
  if (e && e->stop) e->stop();
}
