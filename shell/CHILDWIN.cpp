#include "shell/CHILDWIN.h"

#include "shell/Directions.h"
#include "shell/KeyboardState.h"
#include "shell/MAIN.h"
#include "shell/MainDialogs.h"
#include "shell/TranslateRequest.h"
#include "shell/UnVrnAction.h"
#include "shell/UnVrnConst.h"
#include "shell/UnVrnMessages.h"
#include "shell/unFmRecommendations.h"
#include "shell/unFrText.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <functional>
#include <optional>

namespace shell {

// One sentence as the engine delivered it.
struct Delivered {
  QString text;
  int origStart = 0, origEnd = 0, transStart = 0, transEnd = 0;
  QStringList words;
};

namespace {

constexpr const char* kUnchangedQuestion = "Mətn dəyişilməyib. Yenidən tərcümə edilsin?";
constexpr const char* kHandEditedQuestion = "Tərcümə əl ilə dəyişdirilib. Yenidən tərcümə edilsin?";
constexpr const char* kSearchEnded = "Axtarış qurtardı";
constexpr const char* kReplacedCount = "Axtarış qurtardı. %1 əvəzetmə yerinə yetirildi.";
constexpr const char* kStoppedNotice =
    "Tərcümə dayandırıldı: tərcümə natamamdır, yalnız dayandırılana qədər tərcümə olunmuş "
    "cümlələr göstərilir. Bütün mətni tərcümə etmək üçün F9 düyməsini basın.";

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

bool userSaysYes(const char* question) {
  return VrnMessages &&
         VrnMessages->AskYesNo(QString::fromUtf8(question)) == vrn::DialogResult::Yes;
}

void showInfo(const QString& text) {
  if (VrnMessages) VrnMessages->ShowInfo(text);
}

// Takes the sentences of a run that only looks at what the engine gives, for the
// document's direction.
class SentenceCollector : public TranslationTarget {
public:
  explicit SentenceCollector(int direction) : direction_(direction) {}
  int GetTranslateMode() const override { return 0; }
  void AddSentence(const QString& text, int origStart, int origEnd, int transStart, int transEnd,
                   const QStringList& words) override {
    sentences.push_back({text, origStart, origEnd, transStart, transEnd, words});
  }
  void StopTranslation() override {
    if (!VrnAction) return;
    VrnAction->StopTranslation(direction_);
    if (!isTranslationRunning()) VrnAction->EnableForms();
  }
  std::vector<Delivered> sentences;

private:
  int direction_;
};

// The letters of a translation: paragraph and cell breaks, spaces and the places of
// pictures are left out, so that a text read back from a file compares with the
// sentences it was made of however its breaks were kept.
QString lettersOf(const QString& text) {
  QString letters;
  letters.reserve(text.size());
  for (const QChar c : text)
    if (!c.isSpace() && c != QChar::ObjectReplacementCharacter && c.category() != QChar::Other_Control)
      letters.append(c);
  return letters;
}

}  // namespace
}  // namespace shell

QString shell::documentTitleOf(const QString& path) { return QFileInfo(path).fileName(); }

shell::TfmMDIChild::TfmMDIChild(QWidget* parent) : QWidget(parent) {
  setMinimumSize(347, 168);
  setWindowIcon(QIcon(programLogo(16)));
  setAttribute(Qt::WA_DeleteOnClose, false);  // the sub-window owns and frees it
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  lbStopped = new QLabel(QString::fromUtf8(kStoppedNotice), this);
  lbStopped->setObjectName(QStringLiteral("lbStopped"));
  lbStopped->setWordWrap(true);
  lbStopped->setStyleSheet(QStringLiteral(
      "QLabel { background: #fff4d6; color: #5f2d12; border-bottom: 1px solid #d89574;"
      " padding: 4px 8px; font-weight: bold; }"));
  lbStopped->hide();
  layout->addWidget(lbStopped);
  frText = new TfrText(this);
  layout->addWidget(frText, 1);
  focusedEditor_ = frText->reOriginal;
  setFocusProxy(frText->reOriginal);

  // The editors' focus, wheel and keys come here first (the window previews them).
  for (QTextEdit* e : {static_cast<QTextEdit*>(frText->reOriginal),
                       static_cast<QTextEdit*>(frText->reTranslation)}) {
    e->installEventFilter(this);
    e->viewport()->installEventFilter(this);
    // Connected after the pane's own handlers, so these run after them.
    connect(e, &QTextEdit::selectionChanged, this, [this, e] { editorSelectionChanged(e); });
    connect(e, &QTextEdit::cursorPositionChanged, this, [this, e] { editorSelectionChanged(e); });
    connect(e->document(), &QTextDocument::modificationChanged, this,
            [this] { emit modifiedChanged(IsModified()); });
  }
  UpdateCaption();
}

shell::TfmMDIChild::~TfmMDIChild() = default;

// --- translation

void shell::TfmMDIChild::Translate() {
  // One translation at a time: a request that arrives through the engine's message
  // loop (a queued F9) would run inside the one in hand.
  if (Busy || isTranslationRunning()) return;
  const QString source = frText->GetOriginalText();
  const bool outcomeChanged = VrnVar && (VrnVar->StopRequested || VrnVar->DirectionChanged);
  const bool variants = fmVaronelMain ? fmVaronelMain->VariantsOn() : true;
  // The user's own corrections of the translation are replaced only when the user
  // says so; the answer No leaves both sides as they are.
  bool handEdited = frText->translationEdited() && !frText->reTranslation->document()->isEmpty();
  // A translation read from a file may have been corrected in an earlier session:
  // it counts as corrected when the engine gives another text for its source. The
  // sentences of that run are the new translation when the source is still the same.
  std::optional<std::vector<Delivered>> given;
  if (!handEdited) {
    if (const std::optional<QString> fileSource = frText->sourceOfFileTranslation()) {
      given = engineSentences(*fileSource, variants);
      if (!given) return;  // stopped or failed: the document stays as it was
      QString made;
      for (const Delivered& d : *given) made += d.text;
      handEdited = lettersOf(made) != lettersOf(frText->GetTranslationText());
      if (*fileSource != source) given.reset();
    }
  }
  if (handEdited && !userSaysYes(kHandEditedQuestion)) return;
  if (isBlank(source)) {
    frText->SetTranslationText({});
    return;
  }
  if (!handEdited && !frText->GetTextChanged() && !outcomeChanged &&
      !userSaysYes(kUnchangedQuestion))
    return;
  Busy = true;
  showStopped(false);
  // A stop heard while the document is prepared ends the preparation; one heard
  // before has stopped the engine, and the preparation of what came runs whole.
  const auto finish = [this] {
    const bool stoppedBefore = VrnVar && VrnVar->StopRequested;
    frText->FinishTranslation(
        [stoppedBefore] { return !stoppedBefore && VrnVar && VrnVar->StopRequested; });
  };
  std::function<void()> deliverGiven;
  if (given)
    deliverGiven = [this, &given] {
      for (const Delivered& d : *given)
        AddSentence(d.text, d.origStart, d.origEnd, d.transStart, d.transEnd, d.words);
    };
  const bool completed =
      runTranslateRequest(*this, source, Direction, variants,
                          {[this] { frText->PrepareForTranslation(); }, finish}, deliverGiven);
  // The pane froze its editors for the run; a failed run never thawed them.
  if (!completed) frText->EndDelivery();
  Busy = false;
  // The progress window marked the stop; the document says so while it is active.
  showStopped(VrnVar && VrnVar->StopRequested);
  // The carets went back to the start while the status bar was not listening.
  if (fmVaronelMain && fmVaronelMain->activeChildOrNull() == this && focusedEditor_)
    editorSelectionChanged(focusedEditor_);
}

std::optional<std::vector<shell::Delivered>> shell::TfmMDIChild::engineSentences(const QString& source,
                                                                                bool variants) {
  SentenceCollector collector(Direction);
  Busy = true;
  const bool completed = runTranslateRequest(collector, source, Direction, variants, {});
  Busy = false;
  if (!completed || (VrnVar && VrnVar->StopRequested)) return std::nullopt;
  return std::move(collector.sentences);
}

void shell::TfmMDIChild::showStopped(bool stopped) {
  stopped_ = stopped;
  lbStopped->setVisible(stopped);
  if (fmVaronelMain && fmVaronelMain->activeChildOrNull() == this)
    fmVaronelMain->ShowTranslationStopped(stopped);
}

void shell::TfmMDIChild::StopTranslation() {
  if (VrnAction) VrnAction->StopTranslation(Direction);
  // The windows stay disabled while the engine still runs: input queued behind the
  // stop would otherwise reach a window in the middle of the translation. The
  // request enables them when the engine has returned.
  if (!isTranslationRunning() && VrnAction) VrnAction->EnableForms();
}

void shell::TfmMDIChild::AddSentence(const QString& text, int origStart, int origEnd,
                                     int transStart, int transEnd, const QStringList& words) {
  frText->AddSentence(text, origStart, origEnd, transStart, transEnd, words);
}

// --- fields

void shell::TfmMDIChild::SetDirection(int direction) {
  Direction = direction;
  UpdateCaption();
  if (VrnVar) VrnVar->DirectionChanged = true;
}

void shell::TfmMDIChild::UpdateCaption() {
  const QString name = VrnAction ? VrnAction->DirectionName(Direction) : QString();
  setWindowTitle(Title + QStringLiteral(" (") + name + QLatin1Char(')'));
}

// --- files

bool shell::TfmMDIChild::LoadDocument(const QString& path) {
  const std::optional<DocumentFileRead> read = readDocumentForPane(path);
  if (!read) return false;
  LoadDocument(path, *read);
  return true;
}

void shell::TfmMDIChild::LoadDocument(const QString& path, const DocumentFileRead& read) {
  frText->SetDocument(read);
  TDocumentHeader header;
  frText->GetHeader(header);
  // A damaged direction byte would leave the document with no engine at all.
  Direction = isKnownDirection(header.direction()) ? header.direction() : kDefaultDirection;
  FilePath = path;
  sourceFile_.clear();
  Title = documentTitleOf(path);
  UpdateCaption();
  frText->SetModified(false);
  frText->SetZoom(frText->GetZoomText());
  HasFile = true;
}

bool shell::TfmMDIChild::Save() { return SaveDocument(FilePath); }

bool shell::TfmMDIChild::SaveDocument(const QString& path) {
  if (!frText->SaveToFile(path, Direction)) return false;
  FilePath = path;
  Title = documentTitleOf(path);
  UpdateCaption();
  HasFile = true;
  frText->SetModified(false);
  return true;
}

void shell::TfmMDIChild::LoadOriginalFromFile(const QString& fileName) {
  frText->LoadOriginalFromFile(fileName);
}

void shell::TfmMDIChild::SaveOriginalToFile(const QString& fileName) {
  frText->SaveOriginalToFile(fileName);
}

void shell::TfmMDIChild::SaveTranslationToFile(const QString& fileName) {
  frText->SaveTranslationToFile(fileName);
}

// A side printed to PDF is proposed the side's own name, in the document's folder.
QString shell::TfmMDIChild::pdfFileOf(bool original) const {
  const QString name =
      nameWithExtension(sideFileName(Title, original, sourceFile_), QStringLiteral("pdf"));
  return QDir(dialogFolder(folderFile())).filePath(name);
}

void shell::TfmMDIChild::PrintOriginal() {
  frText->PrintOriginal(windowTitle() + QStringLiteral(" - Orijinal"), pdfFileOf(true));
}

void shell::TfmMDIChild::PrintTranslation() {
  frText->PrintTranslation(windowTitle() + QStringLiteral(" - Tercume"), pdfFileOf(false));
}

bool shell::TfmMDIChild::IsModified() const { return frText->IsModified(); }

// --- editors

QTextEdit* shell::TfmMDIChild::ActiveEditor() const { return focusedEditor_; }
QTextEdit* shell::TfmMDIChild::OriginalEditor() const { return frText->reOriginal; }
QTextEdit* shell::TfmMDIChild::TranslationEditor() const { return frText->reTranslation; }

void shell::TfmMDIChild::FocusActiveEditor() {
  if (focusedEditor_) focusedEditor_->setFocus();
}

void shell::TfmMDIChild::Paste() {
  if (QTextEdit* e = ActiveEditor()) frText->Paste(e);
}

// --- search and replace

void shell::TfmMDIChild::SetSearchText(const QString& text) { frText->SetSearchText(text); }
void shell::TfmMDIChild::SetReplaceText(const QString& text) { frText->SetReplaceText(text); }
void shell::TfmMDIChild::SetSearchOptions(unsigned char options) {
  frText->SetSearchOptions(options);
}

bool shell::TfmMDIChild::FindNext() {
  QTextEdit* e = ActiveEditor();
  if (!e) return false;
  const bool found = frText->FindNext(e);
  if (!found) showInfo(QString::fromUtf8(kSearchEnded));
  return found;
}

bool shell::TfmMDIChild::FindAndReplaceNext() {
  QTextEdit* e = ActiveEditor();
  if (!e) return false;
  const bool found = frText->FindAndReplaceNext(e);
  if (!found) showInfo(QString::fromUtf8(kSearchEnded));
  return found;
}

void shell::TfmMDIChild::ReplaceSelection() {
  if (QTextEdit* e = ActiveEditor()) frText->ReplaceSelection(e);
}

int shell::TfmMDIChild::ReplaceAll() {
  QTextEdit* e = ActiveEditor();
  if (!e) return 0;
  const int count = frText->ReplaceAll(e);
  showInfo(QString::fromUtf8(kReplacedCount).arg(count));
  return count;
}

// --- view

void shell::TfmMDIChild::SetSplit(int mode) { frText->SetSplit(mode); }
void shell::TfmMDIChild::SetZoom(const QString& zoomText) { frText->SetZoom(zoomText); }
QString shell::TfmMDIChild::GetZoomText() const { return frText->GetZoomText(); }

void shell::TfmMDIChild::SetOriginalKeyboardLayout() {
  keyboardState().activateLayout(originalLayoutName(Direction));
}

void shell::TfmMDIChild::SetTranslationKeyboardLayout() {
  keyboardState().activateLayout(translationLayoutName(Direction));
}

void shell::TfmMDIChild::TntFormActivate() {
  if (focusedEditor_ == frText->reOriginal) SetOriginalKeyboardLayout();
  if (fmVaronelMain) fmVaronelMain->ChildActivated(this);
  SetOriginalKeyboardLayout();
}

// --- events

void shell::TfmMDIChild::closeEvent(QCloseEvent* event) {
  // The close is held back until the main window has asked about saving; a
  // document whose translation runs is never closed under the engine.
  const bool mayClose = !Busy && (!fmVaronelMain || fmVaronelMain->CloseChild(this));
  if (mayClose)
    event->accept();
  else
    event->ignore();
}

void shell::TfmMDIChild::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  SetOriginalKeyboardLayout();
}

bool shell::TfmMDIChild::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Wheel: return wheelTurned(static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress:
      // The Insert key switches typing over in the editor that has it.
      if (switchTypingOver(qobject_cast<QTextEdit*>(watched), static_cast<QKeyEvent*>(event))) {
        if (fmVaronelMain) fmVaronelMain->ShowKeyStates();
        return true;
      }
      if (breakParagraphInOneStep(qobject_cast<QTextEdit*>(watched), static_cast<QKeyEvent*>(event)))
        return true;
      return keyPressed(static_cast<QKeyEvent*>(event));
    case QEvent::FocusIn:
      if (watched == frText->reOriginal || watched == frText->reTranslation)
        editorEntered(static_cast<QTextEdit*>(watched));
      return false;
    default: return QWidget::eventFilter(watched, event);
  }
}

// Enter makes one step to take back, as any typing does. The editor's own Enter is
// two steps (it sets the paragraph's format again before it breaks it), and one
// Ctrl+Z would leave the text as it was but the document marked as changed.
bool shell::TfmMDIChild::breakParagraphInOneStep(QTextEdit* editor, QKeyEvent* event) {
  if (!editor || breakingParagraph_ || editor->isReadOnly()) return false;
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  breakingParagraph_ = true;
  QTextCursor step(editor->document());
  step.beginEditBlock();
  QCoreApplication::sendEvent(editor, event);
  step.endEditBlock();
  breakingParagraph_ = false;
  // The edit was reported at its end, after the editor's own key handling.
  frText->settleView();
  return true;
}

bool shell::TfmMDIChild::wheelTurned(QWheelEvent* event) {
  const bool exactlyCtrl =
      event->modifiers() == Qt::ControlModifier && event->buttons() == Qt::NoButton;
  const bool exactlyLeft =
      event->modifiers() == Qt::NoModifier && event->buttons() == Qt::LeftButton;
  if (exactlyCtrl || exactlyLeft) {
    const int turn = event->angleDelta().y();
    if (fmVaronelMain && turn > 0) fmVaronelMain->actZoomInExecute();
    if (fmVaronelMain && turn < 0) fmVaronelMain->actZoomOutExecute();
    return true;
  }
  // The editor would zoom its own font with Ctrl held; the document's zoom is the
  // only one, so other Ctrl combinations do nothing.
  return event->modifiers().testFlag(Qt::ControlModifier);
}

bool shell::TfmMDIChild::keyPressed(QKeyEvent* event) {
  // Ctrl with the plus/equals or minus key zooms. Ctrl with the keypad's plus and
  // minus are the zoom commands' own keys; when the window system hands them to the
  // editor rather than to the menu, they zoom as well and never type "+" or "-".
  // "+" is a shifted "=" on some layouts, so Shift may be held with it.
  const bool mainKeys = event->modifiers() == Qt::ControlModifier;
  const bool shiftedKeys = event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
  const bool padKeys = event->modifiers() == (Qt::ControlModifier | Qt::KeypadModifier);
  const int key = event->key();
  int step = 0;
  if (((mainKeys || shiftedKeys) && key == Qt::Key_Equal) ||
      ((mainKeys || shiftedKeys || padKeys) && key == Qt::Key_Plus))
    step = 1;
  if ((mainKeys || padKeys) && key == Qt::Key_Minus) step = -1;
  if (fmVaronelMain) {
    if (step > 0) fmVaronelMain->actZoomInExecute();
    if (step < 0) fmVaronelMain->actZoomOutExecute();
    fmVaronelMain->ShowKeyStates();
  }
  return step != 0 && fmVaronelMain;
}

void shell::TfmMDIChild::editorEntered(QTextEdit* editor) {
  focusedEditor_ = editor;
  if (editor == frText->reOriginal)
    SetOriginalKeyboardLayout();
  else
    SetTranslationKeyboardLayout();
}

void shell::TfmMDIChild::editorSelectionChanged(QTextEdit* editor) {
  if (Busy || !fmVaronelMain) return;
  const QTextCursor c = editor->textCursor();
  fmVaronelMain->ShowCaretPos(c.positionInBlock(), c.blockNumber());
  fmVaronelMain->ShowSelAttributes(editor);
}
