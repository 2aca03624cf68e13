// The few services the engines and the table reader need from the user interface.
// The shell installs real ones at start-up; until then (and in tests that install
// nothing) the defaults do nothing: the pump returns, the dialog answers its
// default, and the program folder is the folder of the running executable.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace vrn {

enum class DialogType { Warning, Error, Information, Confirmation };

// Buttons of the message dialog, combined as bits.
enum DialogButton : unsigned { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };

enum class DialogResult { None, Yes, No, OK, Cancel };

using ProcessMessagesHook = std::function<void()>;
using MessageDialogHook =
    std::function<DialogResult(std::u16string_view text, DialogType type, unsigned buttons)>;

// Lets the message loop run once (the engines call it between sentences).
void ProcessMessages();
// Shows a modal message dialog and answers the button pressed.
DialogResult messageDialog(std::u16string_view text, DialogType type, unsigned buttons);
// The folder the program lives in; the data folders lie beside it.
std::filesystem::path programFolder();

// Each setter returns the hook it replaced; an empty function restores the default.
ProcessMessagesHook setProcessMessagesHook(ProcessMessagesHook hook);
MessageDialogHook setMessageDialogHook(MessageDialogHook hook);
void setProgramFolder(std::filesystem::path folder);

}  // namespace vrn
