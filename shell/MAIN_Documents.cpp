// The main window's document commands: the first show, new and opened documents,
// saving a document or one of its sides, closing documents and the program, and the
// document handed over by a second start.
#include "shell/MAIN.h"

#include "shell/CHILDWIN.h"
#include "shell/Directions.h"
#include "shell/MainDialogs.h"
#include "shell/MainWindowServices.h"
#include "shell/SingleInstance.h"
#include "shell/UnVrnAction.h"
#include "shell/UnVrnMessages.h"
#include "shell/unFmRecommendations.h"
#include "shell/unFrText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <optional>

namespace shell {
namespace {

constexpr const char* kOpenElsewhere = "Bu fayl Varonelda açılıb. Onun əvəz etmək olmaz";
constexpr const char* kSaveQuestion = " faylında dəyişiklikləri yadda saxlamaq istəyirsiniz?";

bool hasDocumentSuffix(const QString& path) {
  return QFileInfo(path).suffix().toLower() == QLatin1String("vrd");
}

}  // namespace
}  // namespace shell

// --- new and opened documents

shell::TfmMDIChild* shell::TfmVaronelMain::NewChild(const QString& title, int direction) {
  if (!VrnAction || !VrnAction->LoadDirection(direction, true)) return nullptr;
  setUpdatesEnabled(false);
  auto* child = new TfmMDIChild;
  child->SetTitle(title);
  child->SetDirection(direction);
  child->UpdateCaption();
  child->SetZoom(cbZoom->currentText());
  for (QTextEdit* editor : {child->OriginalEditor(), child->TranslationEditor()}) {
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(editor, &QWidget::customContextMenuRequested, this,
            [this, editor](const QPoint& at) { pmEditor->popup(editor->mapToGlobal(at)); });
  }
  QMdiSubWindow* sub = mdiArea->addSubWindow(child);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  connect(child, &QWidget::windowTitleChanged, this, [this, child] { updateTabCaption(child); });
  connect(child, &TfmMDIChild::modifiedChanged, this, [this, child] { updateTabCaption(child); });

  documents_.push_back(child);
  {
    const QSignalBlocker quiet(TabCtrl);
    TabCtrl->addTab(child->windowTitle());
    TabCtrl->setCurrentIndex(TabCtrl->count() - 1);
  }
  sub->showMaximized();
  mdiArea->setActiveSubWindow(sub);
  child->SetOriginalKeyboardLayout();

  updateCommands();
  setDirectionTools(direction);
  setUpdatesEnabled(true);
  update();
  return child;
}

void shell::TfmVaronelMain::actFileNewExecute() {
  // The chooser starts on the direction of the document in front.
  const TfmMDIChild* active = activeChildOrNull();
  const int direction = dialogs_->chooseDirection({}, active ? active->GetDirection() : -1);
  if (!isKnownDirection(direction)) return;
  if (!NewChild(VrnAction->NextDocumentName(), direction)) return;
  showDirection(direction);
}

void shell::TfmVaronelMain::actFileOpenExecute() {
  const TfmMDIChild* active = activeChildOrNull();
  const QString path =
      dialogs_->openFileName(this, dialogFolder(active ? active->folderFile() : QString()));
  if (path.isEmpty()) return;
  rememberDialogFolder(path);
  openFile(path);
  if (TfmMDIChild* child = activeChildOrNull()) child->SetOriginalKeyboardLayout();
}

shell::OpenResult shell::TfmVaronelMain::openFile(const QString& path) {
  if (hasDocumentSuffix(path)) return openDocumentFile(path);
  return openTextFile(path);
}

shell::TfmMDIChild* shell::TfmVaronelMain::documentFromSource(const QString& path) const {
  for (TfmMDIChild* child : documents_)
    if (isSameDocumentPath(child->sourceFile(), path)) return child;
  return nullptr;
}

void shell::TfmVaronelMain::bringDocumentToFront(TfmMDIChild* child) {
  if (QMdiSubWindow* sub = subWindowOf(child)) mdiArea->setActiveSubWindow(sub);
}

shell::OpenResult shell::TfmVaronelMain::openTextFile(const QString& path) {
  // A text or RTF file becomes the source of a document named after the file; the
  // file does not become the document's file, so saving asks for a document name.
  // The same file opened again brings its document to the front, as a document
  // file does.
  if (TfmMDIChild* open = documentFromSource(path)) {
    bringDocumentToFront(open);
    return OpenResult::Silent;
  }
  // The file is read before anything is asked: a file that cannot be opened asks
  // for no direction. The chooser names the file and starts on the direction its
  // letters suggest.
  SourceFile file;
  try {
    file = readSourceFile(path);
  } catch (const std::exception&) {
    if (VrnMessages)
      VrnMessages->ShowError(QStringLiteral("Səhv! Fayl açıla bilmədi. (%1)").arg(path));
    return OpenResult::Failed;
  }
  const int direction =
      dialogs_->chooseDirection(path, directionOfLetters(file.plainText().toStdU16String()));
  if (!isKnownDirection(direction)) return OpenResult::Silent;
  // An empty active document takes the file; otherwise a new one is made for it.
  TfmMDIChild* child = activeChildOrNull();
  if (!child || !child->frText->GetOriginalText().isEmpty())
    child = NewChild(documentTitleOf(path), direction);
  if (!child) return OpenResult::Failed;  // its direction did not load; the box has said so
  child->frText->SetOriginal(file);
  // A document that has a file of its own keeps its name, so that its name and the
  // file it is saved to stay one.
  if (!child->GetHasFile()) child->SetTitle(documentTitleOf(path));
  child->setSourceFile(path);
  child->SetDirection(direction);
  VrnAction->LoadDirection(direction, true);
  showDirection(direction);
  child->SetOriginalKeyboardLayout();
  return OpenResult::Opened;
}

shell::TfmMDIChild* shell::TfmVaronelMain::documentWithPath(const QString& path,
                                                            const TfmMDIChild* except) const {
  for (TfmMDIChild* child : documents_)
    if (child != except && isSameDocumentPath(child->GetFilePath(), path)) return child;
  return nullptr;
}

bool shell::TfmVaronelMain::OpenDocument(const QString& path) {
  return openDocumentFile(path) == OpenResult::Opened;
}

shell::OpenResult shell::TfmVaronelMain::openDocumentFile(const QString& path) {
  if (!hasDocumentSuffix(path)) return OpenResult::Silent;
  // The same file is open already: its window comes to the front. Whole paths are
  // compared, so a file of the same name in another folder opens beside it.
  if (TfmMDIChild* open = documentWithPath(path, nullptr)) {
    bringDocumentToFront(open);
    return OpenResult::Silent;
  }
  // The file is read whole before any window is made or reused for it: one that
  // cannot be read has said so, and the documents stand as they were, the one the
  // user was on in front.
  const std::optional<DocumentFileRead> read = readDocumentForPane(path);
  if (!read) return OpenResult::Failed;
  TfmMDIChild* child = activeChildOrNull();
  const bool reuse = child && child->frText->GetOriginalText().isEmpty();
  if (!reuse) child = NewChild(QString(), kDefaultDirection);
  if (!child) return OpenResult::Failed;
  child->LoadDocument(path, *read);
  updateTabCaption(child);
  VrnAction->LoadDirection(child->GetDirection(), true);
  showDirection(child->GetDirection());
  return OpenResult::Opened;
}

// --- saving

QString shell::TfmVaronelMain::askSavePath(TfmMDIChild* child, const QString& title,
                                           const QString& filter, const QString& fileName,
                                           bool askOnOwnPath) {
  const bool forDocument = filter == documentFilter();
  QString folder = dialogFolder(child->folderFile());
  QString name = fileName;
  for (;;) {
    const SaveChoice choice = dialogs_->saveFileName(this, title, filter, folder, name);
    if (choice.path.isEmpty()) return {};
    // A document goes to a ".vrd" file, a side to the extension of its filter: a
    // name typed with another extension gets that one appended, so that neither is
    // ever written over a file of the other kind.
    const QString path =
        forDocument ? pathWithExtension(choice.path, {QStringLiteral("vrd")}, QStringLiteral("vrd"))
                    : pathWithExtension(choice.path, filterExtensions(filter), choice.extension);
    rememberDialogFolder(path);
    if (forDocument && documentWithPath(path, child)) {
      if (VrnMessages) VrnMessages->ShowError(QString::fromUtf8(kOpenElsewhere));
      return {};
    }
    const bool ownPath = path == child->GetFilePath();
    if (!(askOnOwnPath || !ownPath) || mayReplaceFile(path)) return path;
    // "Xeyr": the dialog again, where it was, for another name.
    folder = QFileInfo(path).absolutePath();
    name = QFileInfo(path).fileName();
  }
}

// The name the document dialog proposes: the document's own file name, or for a
// new document its title as a document's name. Never the file of another open
// document in the folder the dialog shows: such a name is numbered, "ad (2).vrd".
QString shell::TfmVaronelMain::proposedDocumentName(TfmMDIChild* child) const {
  const QString own = child->GetHasFile() ? QFileInfo(child->GetFilePath()).fileName()
                                          : nameWithExtension(child->GetTitle(), QStringLiteral("vrd"));
  const QDir folder(dialogFolder(child->folderFile()));
  const QString base = QFileInfo(own).completeBaseName();
  QString name = own;
  for (int n = 2; documentWithPath(folder.filePath(name), child); ++n)
    name = nameWithExtension(base + QStringLiteral(" (%1)").arg(n), QStringLiteral("vrd"));
  return name;
}

bool shell::TfmVaronelMain::saveAs(TfmMDIChild* child, const QString& fileName, bool askOnOwnPath) {
  const QString path =
      askSavePath(child, QStringLiteral("Yadda Saxla"), documentFilter(), fileName, askOnOwnPath);
  if (path.isEmpty()) return false;
  const bool saved = child->SaveDocument(path);
  updateTabCaption(child);
  return saved;
}

bool shell::TfmVaronelMain::actFileSaveExecute(TfmMDIChild* child) {
  if (!child) child = activeChildOrNull();
  if (!child) return false;
  if (child->GetHasFile()) return child->Save();
  return saveAs(child, proposedDocumentName(child), true);
}

bool shell::TfmVaronelMain::actFileSaveAsExecute() {
  TfmMDIChild* child = activeChildOrNull();
  if (!child) return false;
  // The dialog proposes this document's own name, never a name typed for another
  // document or for a side; saving onto the document's own file asks nothing.
  return saveAs(child, proposedDocumentName(child), false);
}

QString shell::sideFileName(const QString& title, bool original, const QString& sourceFile) {
  // Each side has a name of its own, that of the document and the side's, so that
  // saving one side never offers the other's file, nor the file the source came from.
  QString base = title;
  for (const QString& own : {QStringLiteral(".vrd"), QStringLiteral(".txt"), QStringLiteral(".rtf")})
    if (base.endsWith(own, Qt::CaseInsensitive)) base.chop(own.size());
  base += original ? QStringLiteral(" - Orijinal") : QStringLiteral(" - Tərcümə");
  const QStringList extensions = filterExtensions(sideFilter());
  const QString source = QFileInfo(sourceFile).fileName();
  const auto takesTheSource = [&](const QString& name) {
    for (const QString& e : extensions)
      if (!source.isEmpty() && isSameFileName(nameWithExtension(name, e), source)) return true;
    return false;
  };
  QString name = base;
  for (int n = 2; takesTheSource(name); ++n) name = base + QStringLiteral(" (%1)").arg(n);
  return nameWithExtension(name, extensions.first());
}

void shell::TfmVaronelMain::saveSide(bool original) {
  TfmMDIChild* child = ActiveChild();
  // In the kind the user saved a side in last.
  const QString name =
      nameWithExtension(sideFileName(child->GetTitle(), original, child->sourceFile()), sideFileKind());
  const QString title =
      original ? QStringLiteral("Orijinalı yadda saxla") : QStringLiteral("Tərcüməni yadda saxla");
  const QString path = askSavePath(child, title, sideFilter(), name, true);
  if (path.isEmpty()) return;
  keepSideFileKind(path);
  try {
    if (original)
      child->SaveOriginalToFile(path);
    else
      child->SaveTranslationToFile(path);
  } catch (const std::exception&) {
    if (VrnMessages)
      VrnMessages->ShowError(QStringLiteral("Səhv! Fayla yazmaq mümkün olmadı. (%1)").arg(path));
  }
}

void shell::TfmVaronelMain::actFileSaveOriginalExecute() { saveSide(true); }
void shell::TfmVaronelMain::actFileSaveTranslationExecute() { saveSide(false); }

// --- closing

vrn::DialogResult shell::TfmVaronelMain::askToSave(TfmMDIChild* child) {
  // The document asked about is the one on screen.
  bringDocumentToFront(child);
  const QString question =
      QLatin1Char('"') + child->GetTitle() + QLatin1Char('"') + QString::fromUtf8(kSaveQuestion);
  return VrnMessages ? VrnMessages->AskYesNoCancel(question) : vrn::DialogResult::Cancel;
}

bool shell::TfmVaronelMain::CloseChild(TfmMDIChild* child) {
  const bool answered =
      std::find(answeredNo_.begin(), answeredNo_.end(), child) != answeredNo_.end();
  if (child->IsModified() && !answered) {
    const vrn::DialogResult answer = askToSave(child);
    if (answer == vrn::DialogResult::Cancel) return false;
    if (answer == vrn::DialogResult::Yes && !actFileSaveExecute(child)) return false;
  }
  removeDocument(child);
  return true;
}

std::vector<shell::TfmMDIChild*> shell::TfmVaronelMain::closingOrder() const {
  std::vector<TfmMDIChild*> order;
  for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder)) {
    auto* child = qobject_cast<TfmMDIChild*>(sub->widget());
    if (std::find(documents_.begin(), documents_.end(), child) != documents_.end() &&
        std::find(order.begin(), order.end(), child) == order.end())
      order.push_back(child);
  }
  for (TfmMDIChild* child : documents_)
    if (std::find(order.begin(), order.end(), child) == order.end()) order.push_back(child);
  return order;
}

bool shell::TfmVaronelMain::askBeforeQuit() {
  answeredNo_.clear();
  for (TfmMDIChild* child : closingOrder()) {
    if (!child->IsModified()) continue;
    const vrn::DialogResult answer = askToSave(child);
    if (answer == vrn::DialogResult::No) {
      answeredNo_.push_back(child);
      continue;
    }
    if (answer == vrn::DialogResult::Yes && actFileSaveExecute(child)) continue;
    answeredNo_.clear();
    return false;
  }
  return true;
}

void shell::TfmVaronelMain::removeDocument(TfmMDIChild* child) {
  const auto at = std::find(documents_.begin(), documents_.end(), child);
  if (at == documents_.end()) return;
  const int index = static_cast<int>(at - documents_.begin());
  documents_.erase(at);
  std::erase(answeredNo_, child);
  {
    const QSignalBlocker quiet(TabCtrl);
    TabCtrl->removeTab(index);
  }
  if (documents_.empty()) {
    // No document is left to speak of.
    StatusPanels[0]->clear();
    ShowTranslationStopped(false);
  }
  updateCommands();
}

void shell::TfmVaronelMain::actFileCloseExecute() {
  TfmMDIChild* child = ActiveChild();
  if (QMdiSubWindow* sub = subWindowOf(child)) sub->close();
}

bool shell::TfmVaronelMain::closeAllDocuments() {
  while (!documents_.empty()) {
    // The activation history runs from the least recently used window to the active
    // one; the least recently used closes first.
    TfmMDIChild* next = closingOrder().front();
    QMdiSubWindow* sub = subWindowOf(next);
    const bool closed = sub ? sub->close() : CloseChild(next);
    if (!closed) return false;
  }
  return true;
}

void shell::TfmVaronelMain::actFileCloseAllExecute() { closeAllDocuments(); }

void shell::TfmVaronelMain::closeEvent(QCloseEvent* event) {
  // Never inside the engine's message loop: the tables are in use. Every question
  // comes before any document closes, so that a Cancel keeps the program as it was.
  if (isTranslationRunning() || !askBeforeQuit()) {
    event->ignore();
    return;
  }
  const bool closed = closeAllDocuments();
  answeredNo_.clear();
  if (!closed) {
    event->ignore();
    return;
  }
  if (VrnAction) {
    VrnAction->UnloadAllOnClose();
    try {
      VrnAction->SaveSettings();
    } catch (const std::exception& e) {
      if (VrnMessages) VrnMessages->ShowError(QString::fromStdString(e.what()));
    }
  }
  tmSpeech->stop();
  event->accept();
}

// --- the first show and the hand-over

void shell::TfmVaronelMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // The window system may have decorated the window by the time the loop runs.
  QTimer::singleShot(0, this, [this] { fitKeptFrame(); });
  firstShow();
}

void shell::TfmVaronelMain::firstShow() {
  if (!startFile_.isEmpty()) {
    // An open that ends silently (no direction chosen for a text file) ends the
    // first show here; a file that failed has said so, and the show goes on.
    if (openFile(startFile_) == OpenResult::Silent) return;
  } else if (VrnAction) {
    if (NewChild(VrnAction->NextDocumentName(), kDefaultDirection))
      showDirection(kDefaultDirection);
  }
  if (fmRecommendations && !fmRecommendations->cbDontShow->isChecked()) fmRecommendations->showOver(this);
  startVersionCheck();
}

void shell::TfmVaronelMain::copyDataReceived(quint32 dwData, const QByteArray& bytes) {
  // A second start may hand a document over while the engine runs the message loop;
  // opening it there would put a new document under the running translation.
  runAfterTranslation([this, dwData, bytes] { handleCopyData(dwData, bytes); });
}

void shell::TfmVaronelMain::handleCopyData(quint32 dwData, const QByteArray& bytes) {
  // An open that ends silently leaves the window where it is; one that failed has
  // shown its message and brings the window up with it.
  if (dwData == kCopyDataPath && openFile(pathFromCopyData(bytes)) == OpenResult::Silent) return;
  bringToFront();
}

void shell::TfmVaronelMain::bringToFront() {
  if (isMinimized()) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
  }
  raise();
  activateWindow();
}
