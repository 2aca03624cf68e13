// Test support for the document and main windows: the services, a main window with
// its progress window, scripted file dialogs and direction choices, and a keyboard
// that records the layouts asked for.
#pragma once

#include "ShellServices.h"
#include "common/Hooks.h"
#include "shell/CHILDWIN.h"
#include "shell/Directions.h"
#include "shell/EngineRegistry.h"
#include "shell/KeyboardState.h"
#include "shell/MAIN.h"
#include "shell/MainDialogs.h"
#include "shell/UnFmProgress.h"
#include "shell/UnVrnDispatcher.h"
#include "shell/unFrText.h"

#include <QFile>
#include <QStringList>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <memory>
#include <utility>
#include <vector>

namespace testing_shell {

// What a save dialog was shown with.
struct SaveDialogShown {
  QString title, filter, folder, fileName;
};

// What the direction window was asked with.
struct DirectionAsked {
  QString fileName;
  int preselected;
};

// Answers the dialogs from lists; an empty list answers "cancelled".
class ScriptedDialogs : public shell::MainDialogs {
public:
  QString openFileName(QWidget*, const QString& folder) override {
    openFolders << folder;
    return take(openNames);
  }
  // The filter chosen is the first unless `saveExtensions` names another.
  shell::SaveChoice saveFileName(QWidget*, const QString& title, const QString& filter,
                                 const QString& folder, const QString& fileName) override {
    saveDialogs.push_back({title, filter, folder, fileName});
    const QString extension = take(saveExtensions);
    return {take(saveNames),
            extension.isEmpty() ? shell::filterExtensions(filter).value(0) : extension};
  }
  int chooseDirection(const QString& fileName, int preselected) override {
    directionsAsked.push_back({fileName, preselected});
    return direction;
  }
  bool openUrl(const QUrl& url) override {
    openedUrls << url;
    return urlsOpen;
  }

  QStringList openNames;
  QStringList saveNames;
  QStringList saveExtensions;
  int direction = 0;
  QStringList openFolders;
  std::vector<SaveDialogShown> saveDialogs;
  std::vector<DirectionAsked> directionsAsked;
  QList<QUrl> openedUrls;
  bool urlsOpen = true;  // false: as without a browser

private:
  static QString take(QStringList& list) { return list.isEmpty() ? QString() : list.takeFirst(); }
};

class RecordingKeyboard : public shell::KeyboardState {
public:
  explicit RecordingKeyboard(QStringList& log) : log_(log) {}
  void activateLayout(const QString& name) override { log_ << name; }

private:
  QStringList& log_;
};

// Services, a main window and a progress window as start-up makes them.
class Workbench {
public:
  Workbench() {
    // The version check the main window starts when first shown stays off the
    // network: nothing listens on this loopback port, so it ends at once.
    shell::newSettings()->setValue(QStringLiteral("VersionServer"),
                                   QStringLiteral("http://127.0.0.1:1"));
    shell::fmVaronelMain = &main;
    shell::fmProgress = &progress;
    auto scripted = std::make_unique<ScriptedDialogs>();
    dialogs = scripted.get();
    main.setDialogs(std::move(scripted));
    main.setStartFile({});  // not the test program's own parameters
    oldKeyboard = shell::setKeyboardState(std::make_unique<RecordingKeyboard>(layouts));
  }
  ~Workbench() {
    shell::setKeyboardState(std::move(oldKeyboard));
    shell::fmProgress = nullptr;
    shell::fmVaronelMain = nullptr;
  }

  // A new document window with this source text, typed in (so the document counts
  // as modified).
  shell::TfmMDIChild* newDocument(int direction = 0, const QString& text = {}) {
    shell::TfmMDIChild* child = main.NewChild(services.action.NextDocumentName(), direction);
    if (child && !text.isEmpty()) child->OriginalEditor()->insertPlainText(text);
    return child;
  }
  QStringList boxTexts() const {
    QStringList texts;
    for (const auto& b : services.boxes) texts << textOf(b);
    return texts;
  }

  ShellServices services;
  shell::TfmVaronelMain main;
  shell::TfmProgress progress;
  ScriptedDialogs* dialogs = nullptr;
  QStringList layouts;
  std::unique_ptr<shell::KeyboardState> oldKeyboard;
};

// Writes a file whole; false when it could not be written.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QString translationOf(const shell::TfmMDIChild* child) {
  return child->TranslationEditor()->toPlainText();
}

// Whether the character at `position` carries the wave mark of an unknown word.
inline bool wordMarkedAt(QTextEdit* e, int position) {
  QTextCursor c(e->document());
  c.setPosition(position + 1);
  const QTextCharFormat f = c.charFormat();
  return f.underlineStyle() == QTextCharFormat::WaveUnderline && f.underlineColor() == shell::kWordMarkColor;
}

// Saves the document as `path` through the save dialog, closes it and opens the file
// again: the window that shows it then, or null when a step fails (the saved
// document still open after its close included).
inline shell::TfmMDIChild* saveCloseAndReopen(Workbench& w, shell::TfmMDIChild* doc, const QString& path) {
  w.dialogs->saveNames = {path};
  w.main.actFileSave->trigger();
  if (!doc->GetHasFile()) return nullptr;
  w.main.actFileClose->trigger();
  for (shell::TfmMDIChild* d : w.main.documents())
    if (d->GetFilePath() == path) return nullptr;
  if (!w.main.OpenDocument(path)) return nullptr;
  for (shell::TfmMDIChild* d : w.main.documents())
    if (d->GetFilePath() == path) return d;
  return nullptr;
}

// The program's own engine of `direction` with the tables built beside the program
// (the other directions keep their fakes), and the main window shown at the size of
// the document pictures.
inline void showWithShippedEngine(Workbench& w, int direction) {
  shell::registerEngines();
  for (int d = 0; d < shell::kDirectionCount; ++d)
    if (d != direction) shell::setDirectionEntries(d, w.services.engines[d].Entries());
  vrn::setProgramFolder(VARONEL_BINARY_DIR);
  shell::setEngineDataPaths();
  w.main.resize(1000, 600);
  w.main.show();
}

// A left click on the character at `position`, as the user makes it.
inline void clickAt(QTextEdit* e, int position) {
  QTextCursor c(e->document());
  c.setPosition(position);
  QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->cursorRect(c).center());
}

struct Highlight {
  int start = -1, end = -1;
};

// The coloured span of an editor; none when it holds no single coloured span.
inline Highlight highlightOf(QTextEdit* e) {
  const auto selections = e->extraSelections();
  if (selections.size() != 1 || selections[0].format.background().color() != shell::kHighlightColor)
    return {};
  return {selections[0].cursor.selectionStart(), selections[0].cursor.selectionEnd()};
}

inline bool operator==(Highlight a, Highlight b) { return a.start == b.start && a.end == b.end; }

inline char* toString(const Highlight& h) {
  return QTest::toString(QStringLiteral("[%1, %2)").arg(h.start).arg(h.end));
}

}  // namespace testing_shell
