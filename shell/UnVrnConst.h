// Fixed values of the program (TVrnConst) and the run-time values the windows share
// (TVrnVar).
#pragma once

#include <QString>

namespace shell {

class TVrnConst {
public:
  static constexpr const char* kProgramVersion = "2.2.5.128";
  static constexpr const char* kApplicationTitle = "Varonel 2.2 beta";
  // The main window's class name; a second start finds the running one by it.
  static constexpr const char* kMainWindowClassName = "TfmVaronelMain.UnicodeClass";
  // Settings live under Software\Varonel of the current user.
  static constexpr const char* kSettingsOrganization = "Varonel";
  static constexpr const char* kSettingsApplication = "Varonel";
  // Address of the maker's site shown on the splash window and opened by links.
  static constexpr const char* kMakerSite = "https://varonel.example.org";
};

class TVrnVar {
public:
  // The clipboard format for rich text; empty when none is available.
  QString RtfClipboardFormat;
  // The user stopped the last translation (set by the progress window).
  bool StopRequested = false;
  // The direction of the active document changed since its last translation.
  bool DirectionChanged = false;
  bool NewVersionFound = false;
  bool VersionPageRead = false;
};

// Created at start-up and kept for the life of the process.
extern TVrnConst* VrnConst;
extern TVrnVar* VrnVar;

}  // namespace shell
