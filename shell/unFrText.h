// The document pane: the source editor and the translation editor side by side (or
// one above the other), the sentence map that pairs their sentences, and the
// services the document window and the main window use: delivery of translated
// sentences, linked highlighting, word marks, paste, find and replace, zoom, the
// side files and the document file.
//
// The map counts positions as the engines do (a paragraph break is CR LF, two
// characters); the editors count a paragraph break as one. Every conversion goes
// through UnVrnSentenceBounds.
#pragma once

#include "platform/rtf/RtfDocument.h"
#include "shell/UnVrnSentenceBounds.h"
#include "shell/unFrTextDocumentFile.h"

#include <QColor>
#include <QElapsedTimer>
#include <QSet>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QMimeData;
class QSplitter;
class QTextCursor;
class QTextList;
class QTextDocument;

namespace shell {

class ZoomDevice;

// A rich-text editor of the pane: copies and pastes RTF ("text/rtf") besides
// plain text, and reports mouse clicks.
class VrnRichEdit : public QTextEdit {
  Q_OBJECT
public:
  explicit VrnRichEdit(QWidget* parent = nullptr);

  // Undo and redo as the user asks for them (the keys, the menu): the pane may take
  // a step of its own along with the user's.
  void undoStep();
  void redoStep();
  void setUndoSteps(std::function<void()> undo, std::function<void()> redo) {
    undo_ = std::move(undo);
    redo_ = std::move(redo);
  }
  // Run before and after each input the editor handles (keys, input methods, paste
  // and drop, undo and redo): the pane settles there what it put off while the
  // document was reporting its change.
  void setSettle(std::function<void()> settle) { settle_ = std::move(settle); }

signals:
  void clicked();

protected:
  void keyPressEvent(QKeyEvent* event) override;
  QMimeData* createMimeDataFromSelection() const override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  void insertClipboardData(const QMimeData* source);
  void settle() const {
    if (settle_) settle_();
  }
  std::function<void()> undo_, redo_, settle_;
};

// Undo or redo in the editor as the user asks for it.
void undoIn(QTextEdit* editor);

// The word mark: a wave underline in the mark colour.
extern const QColor kWordMarkColor;
// Background of the highlighted sentence pair (Windows colour 0xC2EBDB).
extern const QColor kHighlightColor;
// A translation longer than this keeps no sentence map.
constexpr int kMaxMappedTranslation = 30000;

// Deletes, wherever "{\*\fldinst HYPERLINK" occurs, the instruction from the word
// HYPERLINK up to the "}" that closes its group, which stays, so that the RTF stays
// whole (the link's shown text follows in its own group). An occurrence whose group
// is never closed ends the stripping.
std::string stripHyperlinks(std::string rtf);

// The first place from `from` on where the word stands as a whole word in any
// letter case, with the Azerbaijani and Turkish pairs I/ı and İ/i; -1 when none.
int findWholeWord(QStringView text, QStringView word, int from);

// Every place where one of `words` stands as a whole word, as findWholeWord finds
// them word by word from the start; in time linear in the text.
struct WordHit {
  int position = 0, length = 0;
};
std::vector<WordHit> findWholeWords(QStringView text, const QStringList& words);

// While a translation is delivered or its words marked, the editors are repainted
// this often.
constexpr int kRepaintEveryMs = 100;
// The word marks go on in edits of this many, then twice as many each time up to
// the most, with the message loop run after each.
constexpr std::size_t kMarksPerEdit = 200;
constexpr std::size_t kMostMarksPerEdit = 3200;
// An edit of marks spans at most this many characters of the text.
constexpr int kMostMarkedSpan = 32768;

// A copy of the document with the marks of unknown words taken off (the user's own
// underlines stay).
std::unique_ptr<QTextDocument> withoutWordMarks(const QTextDocument& document);

// Whether a decoded file holds text: no control character but tab, line and page
// breaks (a binary file has NULs and other control bytes early on).
bool isPlainText(QStringView text);

// A text or RTF file read whole for the source editor, so that it is checked before
// the user is asked anything about it.
struct SourceFile {
  bool isRtf = false;
  platform::rtf::Document rtf;  // an RTF file
  QString text;                 // a plain-text file
  // The file's text without its formats, paragraphs separated by line breaks.
  QString plainText() const;
};
// std::runtime_error when the file cannot be read, its RTF is bad, or it holds
// neither RTF nor text.
SourceFile readSourceFile(const QString& fileName);

// A document file read whole and checked: its header, both sides and the map.
struct DocumentFileRead {
  TDocumentHeader header;
  platform::rtf::Document original, translation;
  TSentenceBoundArray bounds;
};
// Reads a document file for a pane; none when it cannot be read, is no document or is
// damaged, and then the message has been shown.
std::optional<DocumentFileRead> readDocumentForPane(const QString& fileName);

class TfrText : public QWidget {
  Q_OBJECT
public:
  explicit TfrText(QWidget* parent = nullptr);
  ~TfrText() override;

  VrnRichEdit* reOriginal = nullptr;
  QSplitter* Splitter = nullptr;
  VrnRichEdit* reTranslation = nullptr;

  // --- delivery of a translation
  void AddSentence(const QString& text, int origStart, int origEnd, int transStart,
                   int transEnd, const QStringList& words);
  void PrepareForTranslation();
  void FinishTranslation();
  // As FinishTranslation; the message loop runs between steps of the word marks, and
  // when stopRequested answers true there, the marking ends where it is (the texts
  // and the map are whole by then).
  void FinishTranslation(const std::function<bool()>& stopRequested);
  // Ends a translation that failed on the way: the translation as delivered so far
  // is shown and edited as usual again.
  void EndDelivery();

  // --- the sentence map
  bool HighlightSentenceAt(QTextEdit* editor, int side);
  void StartSync();
  void StopSync();
  // Inside a change report of an editor's document the colour goes once the report
  // is over (see settleView).
  void ClearHighlight();
  // Does what the pane put off while a document was reporting a change: the colour
  // taken off, the typing format set for the caret. The editors run it after each
  // input, the pane after each of its own edits, and the event loop soon after any
  // other change (a text set or cleared by a caller).
  void settleView();
  bool isSyncOn() const { return SyncOn; }
  const TVrnSentenceBounds& bounds() const { return Bounds; }
  int highlightedPair() const { return HighlightedPair; }
  // Every word an engine reported unknown in the last translation (each once).
  const QStringList& markedWords() const { return MarkedWords; }

  // --- text and state
  QString GetOriginalText() const;
  void SetTranslationText(const QString& text);
  bool IsModified() const;
  void SetModified(bool modified);
  bool GetTextChanged() const { return TextChanged; }
  void SetTextChanged(bool changed) { TextChanged = changed; }
  // Whether the translation was changed by hand (typed, pasted, replaced, formatted
  // or taken back with undo) since the last translation was made or read from a file:
  // a new translation would replace those changes.
  bool translationEdited() const { return translationEdited_; }
  // The source the translation read from a document file was made of, while that
  // translation stands untouched: whether it was corrected by hand before the file
  // was saved is told by translating this source again. None when the translation
  // is empty, was made or changed in this session.
  std::optional<QString> sourceOfFileTranslation() const;
  QString GetTranslationText() const;

  // --- view
  QString GetZoomText() const { return ZoomText; }
  // "150%" zooms both editors to 1.5; a text without a number before its last
  // character raises std::invalid_argument. The zoom changes the view only.
  void SetZoom(const QString& zoomText);
  void SetSplit(int mode);
  int splitMode() const { return SplitMode; }
  void FrameResize();

  // --- editing services
  void Paste(QTextEdit* editor);
  void SetSearchText(const QString& text) { SearchText = text; }
  void SetReplaceText(const QString& text) { ReplaceText = text; }
  void SetSearchOptions(unsigned char options) { SearchOptions = options; }
  bool FindNext(QTextEdit* editor);
  void ReplaceSelection(QTextEdit* editor);
  int ReplaceAll(QTextEdit* editor);
  bool FindAndReplaceNext(QTextEdit* editor);

  // --- files
  // Plain-text files open as text, RTF files as formatted text; std::runtime_error
  // when the file cannot be read or its RTF is bad.
  void LoadOriginalFromFile(const QString& fileName);
  // The source editor's whole text becomes the file's, marked unchanged as the file is.
  void SetOriginal(const SourceFile& file);
  // ".txt" writes plain text (UTF-8, CR LF between paragraphs and table rows, tabs
  // between cells, pictures left out), any other name RTF;
  // std::runtime_error when the file cannot be written.
  void SaveOriginalToFile(const QString& fileName);
  void SaveTranslationToFile(const QString& fileName);
  bool SaveToFile(const QString& fileName, int direction);
  bool LoadFromFile(const QString& fileName);
  // Both sides and the map become those of a document file read before.
  void SetDocument(const DocumentFileRead& read);
  void GetHeader(TDocumentHeader& header) const { header = Header; }
  void SetHeader(const TDocumentHeader& header) { Header = header; }

  // --- printing: the print preview window installs how a side is shown. `pdfFile`
  // is the file a print to PDF proposes (empty: one named after the title).
  using PrintPreviewRunner =
      std::function<void(const QString& title, const QString& pdfFile, QTextEdit* editor)>;
  static void setPrintPreviewRunner(PrintPreviewRunner runner);
  int PrintOriginal(const QString& title, const QString& pdfFile = {});
  int PrintTranslation(const QString& title, const QString& pdfFile = {});

  // Whether the editor's caret (or its whole selection) carries the word mark.
  static bool isMarked(const QTextEdit* editor);

protected:
  void resizeEvent(QResizeEvent* event) override;

private:
  void reOriginalChange(int position, int removed, int added);
  void reTranslationChange(int position, int removed, int added);
  void reOriginalClick();
  void reTranslationClick();
  void reOriginalSelectionChange();
  void reTranslationSelectionChange();

  struct SideState;
  SideState& side(int which);
  VrnRichEdit* editorOf(int which) const;
  void editorChanged(int which, int position, int removed, int added);
  void settleTyping(int which);
  void postSettle();
  void selectionChanged(int which);
  void refreshShadow(int which);
  void carryList(const QTextList* sourceList, QTextCursor& target);
  void applyZoom();
  void keepZoom();
  void setUpdateLock(bool locked);
  void repaintUnderLock();
  void endTranslationEdits();
  void holdDelivery();
  void releaseDelivery();
  bool markWords(const std::function<bool()>& stopRequested);
  std::vector<WordHit> wordHits(int which) const;
  void removeSourceWordMarks();
  void undoSource();
  void redoSource();
  bool isMarksStepEnd(int step) const;
  bool isMarksStepStart(int step) const;
  void clearTranslation();
  void beginTranslationEdit(QTextCursor& cursor) const;
  bool beginSourceMarksEdit(QTextCursor& cursor);
  void endSourceMarksEdit(QTextCursor& cursor, bool outside) const;
  void colourPair(int index);
  void saveSide(VrnRichEdit* editor, const QString& fileName);
  int printSide(VrnRichEdit* editor, const QString& title, const QString& pdfFile);

  TDocumentHeader Header;
  QString SearchText;
  QString ReplaceText;
  unsigned char SearchOptions = 0;  // bit 0 whole words only, bit 1 match case
  QString ZoomText = QStringLiteral("100%");
  bool SyncOn = false;
  bool TextChanged = false;
  bool translationEdited_ = false;
  bool translationFromFile_ = false;  // the translation is the one a document file gave
  QString fileSource_;                // the source that file gave with it
  bool translating_ = false;  // from PrepareForTranslation to the end of the run
  int runStartStep_ = 0;      // the translation's undo steps when the run began
  int runSourceStep_ = 0;     // the source's undo steps when the run began
  // The steps of the source's history that hold only the marks of a run, each from
  // the step count before it to the count after it. An undo or redo of the user's
  // goes through them along with the user's own step next to them.
  struct MarksStep {
    int start = 0, end = 0;
  };
  std::vector<MarksStep> marksSteps_;
  bool undoingSource_ = false;
  int HighlightedPair = -1;
  int SplitMode = 0;
  TVrnSentenceBounds Bounds;
  QStringList MarkedWords;
  QSet<QString> markedSet_;  // the words of MarkedWords, for the look-up at each delivery
  // The words each sentence was delivered with, and where it lies on both sides (map
  // positions): a word is marked only in the sentence whose delivery named it, so a
  // word unknown in one sentence (say, English left in an Azerbaijani text) is not
  // marked where another sentence uses it as a known word.
  struct SentenceWords {
    int origStart = 0, origEnd = 0, transStart = 0, transEnd = 0;
    QStringList words;
  };
  std::vector<SentenceWords> sentenceWords_;
  QElapsedTimer repaintClock_;
  qint64 repaintEveryMs_ = kRepaintEveryMs;

  std::unique_ptr<SideState> sides_[2];
  std::unique_ptr<ZoomDevice> zoomDevice_;
  double zoom_ = 1.0;
  int internalEdits_ = 0;  // edits of our own that the map must not see
  // A document's change report is running (contentsChange). Qt's document is in the
  // middle of its own edit then (a clear or a whole new text keeps its cursors aside
  // and puts them back after the report), so no cursor, extra selection or typing
  // format of an editor may be made, replaced or dropped in it: the work waits.
  int reporting_ = 0;
  bool clearPending_ = false;
  bool typingPending_[2] = {false, false};
  bool settlePosted_ = false;
  std::unique_ptr<QTextCursor> delivery_;  // holds the edit of the sentences being delivered
  // What a run carries over from the source besides formats: its pictures and the
  // shape of its tables.
  struct SourceShape;
  std::unique_ptr<SourceShape> shape_;
  void deliverIntoTables(QTextCursor& target, const QString& text, const QTextCharFormat& typing);
  void insertDelivered(QTextCursor& target, QStringView text, const QTextCharFormat& typing);
};

}  // namespace shell
