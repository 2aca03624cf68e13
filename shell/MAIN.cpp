#include "shell/MAIN.h"

#include "common/Errors.h"
#include "shell/EngineRegistry.h"
#include "shell/SingleInstance.h"
#include "shell/UnVrnAction.h"
#include "shell/UnVrnInterfaceTools.h"
#include "shell/UnVrnMessages.h"
#include "shell/unFmRecommendations.h"

#include <QGuiApplication>
#include <QScreen>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <exception>

namespace shell {

TfmVaronelMain* fmVaronelMain = nullptr;

TfmVaronelMain::TfmVaronelMain(QWidget* parent) : QMainWindow(parent) {
  setMinimumSize(370, 310);
  mdiArea = new QMdiArea;
  setCentralWidget(mdiArea);
  if (VrnAction) VrnAction->RestoreMainWindow(this);
  BuildEngineLists();
}

TfmVaronelMain::~TfmVaronelMain() {
  if (fmVaronelMain == this) fmVaronelMain = nullptr;
}

TranslationTarget* TfmVaronelMain::ActiveTranslationTarget() const {
  // The current sub-window stays current while another top-level window has the focus.
  const QMdiSubWindow* sub = mdiArea->currentSubWindow();
  if (!sub) return nullptr;
  return dynamic_cast<TranslationTarget*>(sub->widget());
}

TranslationTarget* TfmVaronelMain::ActiveChild() const {
  TranslationTarget* child = ActiveTranslationTarget();
  if (!child) throw vrn::SilentAbort();
  return child;
}

bool TfmVaronelMain::OpenDocument(const QString& path) {
  if (QFileInfo(path).suffix().toLower() != QLatin1String("vrd")) return false;
  emit documentRequested(path);
  return true;
}

void TfmVaronelMain::CopyDataReceived(quint32 dwData, const QByteArray& bytes) {
  // A second start may hand a document over while the engine runs the message loop;
  // opening it there would put a new document under the running translation.
  RunAfterTranslation([this, dwData, bytes] { handleCopyData(dwData, bytes); });
}

void TfmVaronelMain::handleCopyData(quint32 dwData, const QByteArray& bytes) {
  if (dwData == kCopyDataPath) {
    try {
      if (!OpenDocument(PathFromCopyData(bytes))) return;
    } catch (const vrn::SilentAbort&) {
      return;
    }
  }
  bringToFront();
}

void TfmVaronelMain::bringToFront() {
  if (isMinimized()) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
  }
  raise();
  activateWindow();
}

void TfmVaronelMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // The first show: the document named on the command line; a name that does not
  // end in ".vrd" ends this step silently, advice window included.
  const QString file = GetCommandLineFile();
  if (!file.isEmpty() && !OpenDocument(file)) return;
  if (fmRecommendations && !fmRecommendations->cbDontShow->isChecked()) fmRecommendations->show();
}

void TfmVaronelMain::closeEvent(QCloseEvent* event) {
  // Never inside the engine's message loop: the tables are in use.
  if (IsTranslationRunning()) {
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
  event->accept();
}

void CentreWindow(QWidget& window, bool onScreen) {
  const QRect area = (fmVaronelMain && !onScreen)
                         ? fmVaronelMain->frameGeometry()
                         : QGuiApplication::primaryScreen()->availableGeometry();
  QRect frame = window.frameGeometry();
  frame.moveCenter(area.center());
  window.move(frame.topLeft());
}

}  // namespace shell
