// Every message of the program appears in one modal dialog whose titles and button
// captions are Azerbaijani. The boxes go through the dialog hook of common/Hooks.h,
// so the table reader and the dispatcher (which know no windows) show the same
// dialog, and tests answer the boxes by installing a hook of their own.
#pragma once

#include "common/Hooks.h"

#include <QMessageBox>
#include <QString>

#include <memory>
#include <string_view>

namespace shell {

class TVrnMessages {
public:
  vrn::DialogResult AskYesNoCancel(const QString& text);
  vrn::DialogResult AskYesNo(const QString& text);
  void ShowError(const QString& text);
  // Shows the error, then ends the current action silently (vrn::SilentAbort).
  [[noreturn]] void ShowErrorAndAbort(const QString& text);
  void ShowInfo(const QString& text);
};

// Created at start-up and kept for the life of the process.
extern TVrnMessages* VrnMessages;

QString dialogTitle(vrn::DialogType type);

// The dialog for a text, type and buttons (vrn::DialogButton bits), not yet shown.
std::unique_ptr<QMessageBox> createMessageDialog(const QString& text, vrn::DialogType type,
                                                 unsigned buttons, QWidget* parent = nullptr);

// Runs the dialog modally over the active window; installed as the dialog hook at
// start-up.
vrn::DialogResult showMessageDialog(std::u16string_view text, vrn::DialogType type,
                                    unsigned buttons);

}  // namespace shell
