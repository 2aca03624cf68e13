/*
 * Holds the message-pump hook, the dialog hook and a program-folder override in function-local
 * statics. Each public call uses the installed value when there is one and falls back to a default
 * otherwise.
 */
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

// Picks the first button the mask contains, in the order OK, Cancel, No, Yes. For example,
// mbYes|mbNo (3) answers No, and an empty mask answers None.
DialogResult defaultAnswer(unsigned buttons) {
  if (buttons & mbOK) return DialogResult::OK;
  if (buttons & mbCancel) return DialogResult::Cancel;
  if (buttons & mbNo) return DialogResult::No;
  if (buttons & mbYes) return DialogResult::Yes;
  return DialogResult::None;
}

}  // namespace

}  // namespace vrn

void vrn::ProcessMessages() {
  if (pumpHook()) pumpHook()();
}

vrn::DialogResult vrn::messageDialog(std::u16string_view text, DialogType type, unsigned buttons) {
  if (dialogHook()) return dialogHook()(text, type, buttons);
  return defaultAnswer(buttons);
}

std::filesystem::path vrn::programFolder() {
  if (!programFolderSetting().empty()) return programFolderSetting();
  std::error_code ec;
  // /proc/self/exe names the running executable on Linux. When it cannot be read, the current
  // directory is answered instead; if that also fails, the result is an empty path.
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

vrn::ProcessMessagesHook vrn::setProcessMessagesHook(ProcessMessagesHook hook) {
  return std::exchange(pumpHook(), std::move(hook));
}

vrn::MessageDialogHook vrn::setMessageDialogHook(MessageDialogHook hook) {
  return std::exchange(dialogHook(), std::move(hook));
}

void vrn::setProgramFolder(std::filesystem::path folder) { programFolderSetting() = std::move(folder); }

