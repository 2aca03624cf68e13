#include "shell/UnVrnAction.h"

#include "shell/Directions.h"
#include "shell/MAIN.h"
#include "shell/UnFmDBLoadProgress.h"
#include "shell/UnFmProgress.h"
#include "shell/unFmRecommendations.h"
#include "shell/UnVrnConst.h"
#include "shell/UnVrnDispatcher.h"
#include "shell/UnVrnInterfaceTools.h"
#include "shell/UnVrnSeslendirme.h"

#include "common/Checked.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <memory>
#include <optional>
#include <stdexcept>

namespace shell {
TVrnAction* VrnAction = nullptr;

namespace {

QString& titleStore() {
  static QString title;
  return title;
}

std::string digitsOf(int d) { return std::to_string(d); }

// The value when it is present and a number.
std::optional<int> readInt(const QSettings& settings, const char* name) {
  const QVariant v = settings.value(QLatin1String(name));
  if (!v.isValid()) return std::nullopt;
  bool ok = false;
  const int n = v.toInt(&ok);
  if (!ok) return std::nullopt;
  return n;
}

Qt::WindowState stateOfSetting(int value) {
  switch (value & 0xFF) {
    case 1: return Qt::WindowMinimized;
    case 2: return Qt::WindowMaximized;
    default: return Qt::WindowNoState;
  }
}

int settingOfState(Qt::WindowStates states) {
  if (states & Qt::WindowMinimized) return 1;
  if (states & Qt::WindowMaximized) return 2;
  return 0;
}

QRect workArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

// Raised for the life of one load or translation, lowered however it ends.
class BusyFlag {
public:
  explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyFlag() { flag_ = false; }
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;

private:
  bool& flag_;
};

// Restores the cursor and hides the loading window however the load ends.
class LoadingIndicators {
public:
  LoadingIndicators(bool window) {
    if (window && fmDBLoadProgress) {
      window_ = fmDBLoadProgress;
      window_->show();
      window_->raise();
      window_->repaint();
    }
    // No hourglass before the main window exists (the start-up load).
    if (fmVaronelMain) {
      cursor_ = true;
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
  }
  ~LoadingIndicators() {
    if (cursor_) QGuiApplication::restoreOverrideCursor();
    if (window_) window_->hide();
  }
  LoadingIndicators(const LoadingIndicators&) = delete;
  LoadingIndicators& operator=(const LoadingIndicators&) = delete;

private:
  QWidget* window_ = nullptr;
  bool cursor_ = false;
};

}  // namespace
}  // namespace shell

void shell::setApplicationTitle(const QString& title) { titleStore() = title; }

QString shell::applicationTitle() { return titleStore(); }

std::unique_ptr<QSettings> shell::newSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QLatin1String(TVrnConst::kSettingsOrganization),
                                     QLatin1String(TVrnConst::kSettingsApplication));
}

shell::TVrnAction::~TVrnAction() { endSpeech(); }

bool shell::TVrnAction::IsDirectionLoaded(int d) const {
  return LoadedDirections.find(digitsOf(d)) != std::string::npos;
}

void shell::TVrnAction::MarkDirectionLoaded(int d) {
  if (!IsDirectionLoaded(d)) LoadedDirections += digitsOf(d) + ' ';
}

void shell::TVrnAction::ForgetDirection(int d) {
  // Only the digits go; the blank after them stays, as it does not matter to the test.
  const std::string digits = digitsOf(d);
  const auto at = LoadedDirections.find(digits);
  if (at != std::string::npos) LoadedDirections.erase(at, digits.size());
}

bool shell::TVrnAction::LoadDirection(int d, bool window) {
  if (IsDirectionLoaded(d)) return true;
  if (busy()) return false;
  bool result = false;
  {
    const BusyFlag loading(loading_);
    LoadingIndicators indicators(window);
    result = VrnDispatcher->LoadDatabase(d);
  }
  if (result) MarkDirectionLoaded(d);
  return result;
}

bool shell::TVrnAction::UnloadDirection(int d) {
  if (busy()) return false;
  bool result = false;
  if (IsDirectionLoaded(d)) result = VrnDispatcher->UnloadDatabase(d);
  ForgetDirection(d);
  return result;
}

void shell::TVrnAction::UnloadAll() {
  for (int d : {0, 1, 2}) UnloadDirection(d);
}

void shell::TVrnAction::UnloadAllOnClose() { UnloadAll(); }

void shell::TVrnAction::TranslateText(const QString& text, int d, bool variants, QString& result) {
  if (busy()) return;
  const BusyFlag running(translating_);
  // Without a session of the document that asked, sentences go to the active
  // document window; either way, hand-overs wait until the engine has returned.
  TranslationSession session(nullptr);
  std::u16string engineResult = result.toStdU16String();
  VrnDispatcher->TranslateText(text.toStdU16String(), d, variants, engineResult);
  result = QString::fromStdU16String(engineResult);
}

void shell::TVrnAction::StopTranslation(int d) { VrnDispatcher->StopTranslation(d); }

void shell::TVrnAction::DisableForms() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != fmProgress) w->setEnabled(false);
}

void shell::TVrnAction::EnableForms() {
  for (QWidget* w : QApplication::topLevelWidgets()) w->setEnabled(true);
}

QString shell::TVrnAction::DirectionName(int d) const {
  switch (d) {
    case kDirectionEnAz: return QStringLiteral("İngilis-Azərbaycan");
    case kDirectionAzEn: return QStringLiteral("Azərbaycan-İngilis");
    case kDirectionTrAz: return QStringLiteral("Türk-Azərbaycan");
    default: return {};
  }
}

QString shell::TVrnAction::NextDocumentName() {
  DocumentCounter = vrn::checkedAdd(DocumentCounter, 1);
  return QStringLiteral("Sənəd") + QString::number(DocumentCounter);
}

QString shell::TVrnAction::ProgramVersion() const {
  return QLatin1String(TVrnConst::kProgramVersion);
}

shell::WindowPlacement shell::ReadWindowPlacement(const QRect& area) {
  const auto settings = newSettings();
  const auto top = readInt(*settings, "fTop");
  const auto left = readInt(*settings, "fLeft");
  const auto width = readInt(*settings, "fWidth");
  const auto height = readInt(*settings, "fHeight");
  const auto state = readInt(*settings, "fWindowState");
  if (!top || !left || !width || !height || !state || (*state & 0xFF) >= 3)
    return {area, Qt::WindowNoState};
  return {QRect(*left, *top, *width, *height), stateOfSetting(*state)};
}

void shell::placeFrame(QWidget& window, const QRect& frame) {
  // A window's position is that of its frame; its size that of its client.
  const QSize decoration = window.frameGeometry().size() - window.geometry().size();
  window.move(frame.topLeft());
  window.resize(frame.size() - decoration);
}

void shell::TVrnAction::RestoreMainWindow(QWidget* main) {
  DocumentCounter = 0;
  // Qt needs no registration: rich text goes to the clipboard under its MIME type.
  if (VrnVar) VrnVar->RtfClipboardFormat = QStringLiteral("text/rtf");
  // The voice object is made by the speech service, which sets Voice itself.

  const WindowPlacement placement = ReadWindowPlacement(workArea());
  placeFrame(*main, placement.rect);
  main->setWindowState(placement.state);
  // The decoration comes with the first show; the frame is fitted again then, so that
  // on a first start the whole window, status bar included, lies in the work area.
  if (auto* window = qobject_cast<TfmVaronelMain*>(main);
      window && placement.state == Qt::WindowNoState)
    window->keepFrameOnShow(placement.rect);
  main->setWindowTitle(applicationTitle());

  const auto settings = newSettings();
  const int dontShow = readInt(*settings, "ShowRecommendations").value_or(0);
  if (fmRecommendations) fmRecommendations->cbDontShow->setChecked(dontShow != 0);
  // The variants switch as the user left it; down when it was never written.
  if (auto* window = qobject_cast<TfmVaronelMain*>(main))
    window->setVariantsOn(readInt(*settings, "ShowVariants").value_or(1) != 0);
}

void shell::TVrnAction::SaveSettings() {
  const auto settings = newSettings();
  if (fmVaronelMain) {
    settings->setValue(QStringLiteral("fTop"), fmVaronelMain->y());
    settings->setValue(QStringLiteral("fLeft"), fmVaronelMain->x());
    settings->setValue(QStringLiteral("fWidth"), fmVaronelMain->frameGeometry().width());
    settings->setValue(QStringLiteral("fHeight"), fmVaronelMain->frameGeometry().height());
    settings->setValue(QStringLiteral("fWindowState"),
                       settingOfState(fmVaronelMain->windowState()));
    settings->setValue(QStringLiteral("ShowVariants"), fmVaronelMain->VariantsOn() ? 1 : 0);
  }
  const bool dontShow = fmRecommendations && fmRecommendations->cbDontShow->isChecked();
  settings->setValue(QStringLiteral("ShowRecommendations"), dontShow ? 1 : 0);
  settings->sync();
  if (settings->status() != QSettings::NoError)
    throw std::runtime_error(
        QStringLiteral("Səhv! Parametrləri yazmaq mümkün olmadı. (%1)").arg(settings->fileName()).toStdString());
}
