// The main window: the program's multiple-document frame with the menu, two rows of
// tools, the row of document tabs and the status bar. It owns every user command;
// each acts on the active document window. Its document commands (new, open, save,
// close, the first show and the hand-over from a second start) are in
// MAIN_Documents.cpp.
#pragma once

#include "common/Hooks.h"

#include <QMainWindow>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QFontComboBox;
class QKeyEvent;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTabBar;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;

namespace shell {

class ColourPicker;
class HelpWindow;
class MainDialogs;
class TfmMDIChild;
class TranslationTarget;

// The two lines of the hint being shown; filled by the hint handler.
extern QString HintTitle;
extern QString HintDescription;

struct HintLines {
  QString title;
  QString description;
};
// A hint "title|description" split in its two lines (the whole text for both when
// there is no "|"), with the placeholder hints of the tool lists replaced.
HintLines splitHint(const QString& hint);

// Hint colour and hover colours of the flat buttons, as Windows colour values.
inline constexpr unsigned kHintColor = 0xF5EEEB;
inline constexpr unsigned kHoverFillColor = 0xEFD3C6;
inline constexpr unsigned kHoverBorderColor = 0xD89574;
inline constexpr unsigned kHoverPressedColor = 0xE4B59E;
inline constexpr int kHintPauseMs = 8000;

// Whether two document paths name the same file: their full, resolved paths are
// equal. A file of the same name in another folder is another file.
bool isSameDocumentPath(const QString& a, const QString& b);
// File names compared as the program compares them: lower-cased after turning each
// of "i", "I", "ı", "İ" into "i".
bool isSameFileName(const QString& a, const QString& b);

// The name proposed for one side of the document titled `title`: the document's
// name without its own extension, then " - Orijinal" or " - Tərcümə", as RTF;
// numbered when it would name `sourceFile` (the file the source came from) in
// either of the side's kinds.
QString sideFileName(const QString& title, bool original, const QString& sourceFile);

// How an open ended: the file opened; it failed, and its message has been shown; or
// the action ended silently (a name that is no document's, a file open already and
// brought to the front, no direction chosen).
enum class OpenResult { Opened, Failed, Silent };

class TfmVaronelMain : public QMainWindow {
  Q_OBJECT
public:
  explicit TfmVaronelMain(QWidget* parent = nullptr);
  ~TfmVaronelMain() override;

  // --- document windows
  // The active document window; the current action ends silently (vrn::SilentAbort)
  // when there is none.
  TfmMDIChild* ActiveChild() const;
  // The active document window or null.
  TfmMDIChild* activeChildOrNull() const;
  // The active document window as the translation callbacks see it, or null.
  TranslationTarget* activeTranslationTarget() const;
  // The document windows in the order of their tabs (opening order).
  const std::vector<TfmMDIChild*>& documents() const { return documents_; }

  // A new document window after its direction has loaded; null when the load failed.
  TfmMDIChild* NewChild(const QString& title, int direction);
  // Opens a document file; false when the action ended silently (the name does not
  // end in ".vrd", or the file is open already and was brought to the front) or the
  // file could not be read (its message has been shown).
  bool OpenDocument(const QString& path);
  // Opens any file the open command opens: a document file, or a text or RTF file
  // as the source of a document in the direction the user chooses. The command line
  // and a second start come here too.
  OpenResult openFile(const QString& path);
  // The close question of a document window; false keeps the window open.
  bool CloseChild(TfmMDIChild* child);
  // Closes every document window, the least recently used first; false when one
  // stayed open (Cancel, a cancelled save).
  bool closeAllDocuments();
  // The quit's questions, all before any window closes, in the order the windows
  // close: false (every document left open as it was) at Cancel or a save that did
  // not happen. The documents answered No then close without asking again.
  bool askBeforeQuit();

  // --- what the document windows report
  void ChildActivated(TfmMDIChild* child);
  void ShowCaretPos(int column, int line);
  void ShowKeyStates();
  void ShowSelAttributes(QTextEdit* editor);
  // The spare status panel says whether the active document's last translation was
  // stopped by the user.
  void ShowTranslationStopped(bool stopped);
  // Whether the engine follows a word with its other translations (on at start).
  bool VariantsOn() const;
  // Puts the variants switch (button and menu mark) up or down.
  void setVariantsOn(bool on);
  // Puts the window's frame on `frame` again once the window system has decorated
  // the shown window (the placement is read before its decoration is known).
  void keepFrameOnShow(const QRect& frame);

  // --- commands
  void actFileNewExecute();
  void actFileOpenExecute();
  void actFileCloseExecute();
  void actFileCloseAllExecute();
  // Saves the active document, or `child` (the one being closed); false when it was
  // not saved (cancelled, refused or failed).
  bool actFileSaveExecute(TfmMDIChild* child = nullptr);
  bool actFileSaveAsExecute();
  void actFileSaveOriginalExecute();
  void actFileSaveTranslationExecute();
  void actFilePrintOriginalExecute();
  void actFilePrintTranslationExecute();
  void actExitApplicationExecute();
  void actEditPasteExecute();
  void actEditFindExecute();
  void actReplaceExecute();
  void actTranslateExecute();
  void actVariantsExecute();
  void actSpeechExecute();
  void actVertDivExecute();
  void actHorDivExecute();
  void actZoomInExecute();
  void actZoomOutExecute();
  void actHelpExecute();
  void actRecommendationsExecute();
  void actCheckForNewVersionExecute();
  void actVaronelWebsiteExecute();
  void actAboutExecute();
  void cbDirectionChange();
  void cbFontNameChange();
  void cbFontSizeChange();
  void cbZoomChange();
  void clPickerChange();
  void TabCtrlChange();
  void tmSpeechTimer();
  // Takes the keyboard to the menu bar, as Alt alone does (F10).
  void enterMenuBar();

  // A message handed over by a second start. While a translation runs it waits, and
  // it is handled once the translation has finished.
  void copyDataReceived(quint32 dwData, const QByteArray& bytes);

  // The document the first show opens: the first command-line parameter unless set.
  void setStartFile(const QString& path) { startFile_ = path; }

  // The file dialogs, the direction window and the desktop opener; tests put
  // scripted ones in.
  void setDialogs(std::unique_ptr<MainDialogs> dialogs);
  // The help window, once the help command has made it; else null.
  HelpWindow* helpWindow() const { return help_; }

  // --- actions, by menu
  QAction *actFileNew, *actFileOpen, *actFileClose, *actFileCloseAll, *actFileSave, *actFileSaveAs,
      *actFileSaveOriginal, *actFileSaveTranslation, *actFilePrintOriginal,
      *actFilePrintTranslation, *actExitApplication;
  QAction *actEditUndo, *actEditCut, *actEditCopy, *actEditPaste, *EditSelectAll1, *actEditFind,
      *actReplace;
  QAction *actRichEditBold, *actRichEditItalic, *actRichEditUnderline, *actRichEditAlignLeft,
      *actRichEditAlignCenter, *actRichEditAlignRight, *actRichEditBullets;
  QAction *actTranslate, *actVariants, *actSpeech;
  QAction *actVertDiv, *actHorDiv, *actZoomIn, *actZoomOut, *actShowToolbar, *actShowTabs,
      *actShowStatusBar;
  QAction *WindowCascade2, *WindowTileVertical2;
  QAction *actHelp, *actRecommendations, *actCheckForNewVersion, *actVaronelWebsite, *actAbout;

  // --- tools
  QComboBox* cbDirection;
  QToolButton *btTranslate, *btVariants, *btSpeech, *btHelp;
  QFontComboBox* cbFontName;
  QComboBox* cbFontSize;
  ColourPicker* clPicker;
  QToolButton *btVertDiv, *btHorDiv, *btZoomIn, *btZoomOut;
  QComboBox* cbZoom;
  QWidget* pnlTabs;
  QTabBar* TabCtrl;
  QLabel* StatusPanels[5];
  QTimer* tmSpeech;
  QMdiArea* mdiArea;
  QMenu *pmEditor, *pmTab;

protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void createFileActions();
  void createEditActions();
  void createFormatActions();
  void createTranslationActions();
  void createViewActions();
  void createWindowActions();
  void createHelpActions();
  void createMenus();
  void createToolBars();
  void createTabRow();
  void createStatusBar();

  // Enables every command while a document is open, else only those that need none;
  // shows or hides the tab row.
  void updateCommands();
  // Speech for directions with English, variants for English to Azerbaijani only.
  void setDirectionTools(int direction);
  void showDirection(int direction);
  void updateTabCaption(TfmMDIChild* child);
  void removeDocument(TfmMDIChild* child);
  QMdiSubWindow* subWindowOf(TfmMDIChild* child) const;
  TfmMDIChild* documentWithPath(const QString& path, const TfmMDIChild* except) const;
  // The save dialog titled `title`, showing the document's folder with `fileName`,
  // and the replace question, whose "Xeyr" shows the dialog again; empty when the
  // user gave up.
  QString askSavePath(TfmMDIChild* child, const QString& title, const QString& filter,
                      const QString& fileName, bool askOnOwnPath);
  bool saveAs(TfmMDIChild* child, const QString& fileName, bool askOnOwnPath);
  QString proposedDocumentName(TfmMDIChild* child) const;
  void saveSide(bool original);
  void tileSideBySide();
  void cascade();
  void fillWindowMenu();
  bool menuKeyPressed(QWidget* target, QKeyEvent* key);
  void setSpeechCaptions(bool speaking);
  QTextEdit* activeEditor() const;
  void firstShow();
  void handleCopyData(quint32 dwData, const QByteArray& bytes);
  OpenResult openTextFile(const QString& path);
  OpenResult openDocumentFile(const QString& path);
  // The document whose source came from the text or RTF file `path`, or null.
  TfmMDIChild* documentFromSource(const QString& path) const;
  void bringDocumentToFront(TfmMDIChild* child);
  // The document windows from the least recently used to the active one.
  std::vector<TfmMDIChild*> closingOrder() const;
  // Brings the changed document to the front and asks whether to save it.
  vrn::DialogResult askToSave(TfmMDIChild* child);
  void fitKeptFrame();
  void bringToFront();

  std::vector<TfmMDIChild*> documents_;
  std::vector<TfmMDIChild*> answeredNo_;  // during a quit: closed without saving
  std::vector<QToolBar*> toolBars_;
  QMenu* mnWindow = nullptr;
  std::unique_ptr<MainDialogs> dialogs_;
  bool shown_ = false;
  std::optional<QRect> frameToKeep_;  // the frame to fit once the window is decorated
  QString startFile_;
  HelpWindow* help_ = nullptr;
};

// Created at start-up, the first of the windows, and kept for the life of the process.
extern TfmVaronelMain* fmVaronelMain;

}  // namespace shell
