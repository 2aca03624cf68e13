#include "common/Hooks.h"

#include <system_error>
#include <utility>

namespace vrn {

namespace {

ProcessMessagesHook& pumpHook() {
  static ProcessMessagesHook hook;
  return hook;
}

MessageDialogHook& dialogHook() {
  static MessageDialogHook hook;
  return hook;
}

std::filesystem::path& programFolderSetting() {
  static std::filesystem::path folder;
  return folder;
}

DialogResult defaultAnswer(unsigned buttons) {
  if (buttons & mbOK) return DialogResult::OK;
  if (buttons & mbCancel) return DialogResult::Cancel;
  if (buttons & mbNo) return DialogResult::No;
  if (buttons & mbYes) return DialogResult::Yes;
  return DialogResult::None;
}

}  // namespace

void ProcessMessages() {
  if (pumpHook()) pumpHook()();
}

DialogResult messageDialog(std::u16string_view text, DialogType type, unsigned buttons) {
  if (dialogHook()) return dialogHook()(text, type, buttons);
  return defaultAnswer(buttons);
}

std::filesystem::path programFolder() {
  if (!programFolderSetting().empty()) return programFolderSetting();
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

ProcessMessagesHook setProcessMessagesHook(ProcessMessagesHook hook) {
  return std::exchange(pumpHook(), std::move(hook));
}

MessageDialogHook setMessageDialogHook(MessageDialogHook hook) {
  return std::exchange(dialogHook(), std::move(hook));
}

void setProgramFolder(std::filesystem::path folder) { programFolderSetting() = std::move(folder); }

}  // namespace vrn
