// The document window: one document pane filling a child window of the main
// window's document area. It knows the document's direction, title and file, runs
// the translation of the whole source text, keeps the direction and the caption in
// step, chooses the keyboard layout of the editor that has the focus, turns wheel
// and key gestures into zoom commands, asks whether to save when it is closed, and
// passes the main window's search, replace, paste, print, zoom and file requests on
// to its pane.
#pragma once

#include "shell/UnVrnInterfaceTools.h"

#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QTextEdit;

namespace shell {

class TfrText;
struct DocumentFileRead;
struct Delivered;

class TfmMDIChild : public QWidget, public TranslationTarget {
  Q_OBJECT
public:
  explicit TfmMDIChild(QWidget* parent = nullptr);
  ~TfmMDIChild() override;

  TfrText* frText;
  // Above the pane while the translation is one the user stopped: it says so where
  // the user reads it, and that the translation holds only part of the text.
  QLabel* lbStopped;

  // --- translation
  // The translate request: the question "Tərcümə əl ilə dəyişdirilib. Yenidən
  // tərcümə edilsin?" when the translation was changed by hand since it was made
  // (for a translation read from a file: when the engine gives another text for the
  // source it came with);
  // nothing for a blank source (the translation is emptied); the question "Mətn
  // dəyişilməyib. Yenidən tərcümə edilsin?" when neither the text, the direction nor
  // the outcome of the last translation changed; then the run around the engine. The
  // run is one step of the translation's history; the source's history stays.
  // Refused while this or any other translation runs.
  void Translate();
  void StopTranslation() override;
  void AddSentence(const QString& text, int origStart, int origEnd, int transStart, int transEnd,
                   const QStringList& words) override;
  bool isBusy() const { return Busy; }
  // Whether the user stopped the last translation of this document: its translation
  // holds only the sentences done before the stop.
  bool wasStopped() const { return stopped_; }

  // --- fields
  void SetDirection(int direction);
  int GetDirection() const { return Direction; }
  int GetTranslateMode() const override { return TranslateMode; }
  void SetTranslateMode(int mode) { TranslateMode = mode; }
  QString GetTitle() const { return Title; }
  void SetTitle(const QString& title) { Title = title; }
  QString GetFilePath() const { return FilePath; }
  bool GetHasFile() const { return HasFile; }
  // The text or RTF file the source side was opened from; empty when none. The
  // file stays the user's: it never becomes the document's file.
  QString sourceFile() const { return sourceFile_; }
  void setSourceFile(const QString& path) { sourceFile_ = path; }
  // The file the document lives in or came from, whose folder the file dialogs
  // show: its document file, else its source file; empty for a new document.
  QString folderFile() const { return HasFile ? FilePath : sourceFile_; }
  // Title + " (" + the direction's name + ")".
  void UpdateCaption();

  // --- files; the failures have shown their messages and change nothing here
  bool LoadDocument(const QString& path);
  // The document file `path`, read before.
  void LoadDocument(const QString& path, const DocumentFileRead& read);
  bool Save();
  bool SaveDocument(const QString& path);
  // Side files; std::runtime_error when the file cannot be read or written.
  void LoadOriginalFromFile(const QString& fileName);
  void SaveOriginalToFile(const QString& fileName);
  void SaveTranslationToFile(const QString& fileName);
  void PrintOriginal();
  void PrintTranslation();
  bool IsModified() const;

  // --- editors
  // The focused editor of this window (the last one that had the focus), or null.
  QTextEdit* ActiveEditor() const;
  QTextEdit* OriginalEditor() const;
  QTextEdit* TranslationEditor() const;
  void FocusActiveEditor();
  void Paste();

  // --- search and replace, for the find-and-replace window
  void SetSearchText(const QString& text);
  void SetReplaceText(const QString& text);
  void SetSearchOptions(unsigned char options);
  bool FindNext();
  bool FindAndReplaceNext();
  void ReplaceSelection();
  int ReplaceAll();

  // --- view
  void SetSplit(int mode);
  void SetZoom(const QString& zoomText);
  QString GetZoomText() const;
  void SetOriginalKeyboardLayout();
  void SetTranslationKeyboardLayout();

  // The window became the active document window.
  void TntFormActivate();

signals:
  // Either editor's modified mark changed; `modified` is the document's.
  void modifiedChanged(bool modified);

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool wheelTurned(QWheelEvent* event);
  bool keyPressed(QKeyEvent* event);
  bool breakParagraphInOneStep(QTextEdit* editor, QKeyEvent* event);
  void editorEntered(QTextEdit* editor);
  void editorSelectionChanged(QTextEdit* editor);
  void showStopped(bool stopped);
  // The sentences the engine gives for the text, the document left as it is; none
  // when the run was stopped or failed.
  std::optional<std::vector<Delivered>> engineSentences(const QString& source, bool variants);
  QString pdfFileOf(bool original) const;

  bool Busy = false;
  int Direction = 0;
  int TranslateMode = 0;
  QString Title;
  QString FilePath;
  bool HasFile = false;
  QString sourceFile_;
  QTextEdit* focusedEditor_ = nullptr;
  bool stopped_ = false;
  bool breakingParagraph_ = false;
};

// The document's name as the window shows it: the file name without its folder.
QString documentTitleOf(const QString& path);

}  // namespace shell
