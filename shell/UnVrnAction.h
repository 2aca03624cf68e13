// The service through which the windows load and free directions, translate and
// stop, disable and enable the windows around a translation, name new documents and
// directions, and keep the main window's placement and the advice-window switch in
// the settings.
#pragma once

#include <QRect>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

class QSettings;
class QWidget;

namespace shell {

class SpeechVoice;
class TSpeakThread;

// Where and how the main window stands.
struct WindowPlacement {
  QRect rect;  // left, top, width, height
  Qt::WindowState state = Qt::WindowNoState;
};

class TVrnAction {
public:
  TVrnAction() = default;
  // Ends the speech still running: its thread sets Speaking of this object.
  ~TVrnAction();
  TVrnAction(const TVrnAction&) = delete;
  TVrnAction& operator=(const TVrnAction&) = delete;

  // The directions loaded so far, each as its digit followed by a blank ("0 2 ").
  std::string LoadedDirections;
  // The speech thread last started.
  TSpeakThread* SpeechThread = nullptr;
  // Counter behind the names of new documents.
  std::int32_t DocumentCounter = 0;
  // The speech voice; none when it could not be made.
  std::shared_ptr<SpeechVoice> Voice;
  // The text handed to the speech thread (as Unicode), and whether it is speaking now
  // (written by that thread and by StopSpeaking, read by the main window's timer).
  QString SpeakText;
  std::atomic<bool> Speaking{false};

  bool IsDirectionLoaded(int d) const;
  void MarkDirectionLoaded(int d);
  void ForgetDirection(int d);
  // Loads the direction on its first use, with the loading window when `window` is
  // set; true when the direction is loaded afterwards. A failed load leaves the
  // direction unmarked, so its next use tries again. Loads, unloads and translations
  // all run the message loop: while one runs, a load, unload or translation asked for
  // from inside that loop is refused (false; a translation leaves `result` as it was),
  // so nothing starts on half-loaded tables.
  bool LoadDirection(int d, bool window);
  bool UnloadDirection(int d);
  void UnloadAll();
  void UnloadAllOnClose();

  // The dispatcher's translation. A call made while a translation runs (from inside
  // the engine's message loop) is refused and leaves `result` as it was.
  void TranslateText(const QString& text, int d, bool variants, QString& result);
  void StopTranslation(int d);

  // Every window but the progress window is disabled, so that nothing else starts
  // while the engine runs the message loop.
  void DisableForms();
  void EnableForms();

  QString DirectionName(int d) const;
  QString NextDocumentName();
  QString ProgramVersion() const;

  // Called by the main window's creation.
  void RestoreMainWindow(QWidget* main);
  // Writes the settings values: the placement, the advice-window switch and the
  // variants switch; called when the main window closes.
  void SaveSettings();

private:
  bool busy() const { return translating_ || loading_; }

  bool translating_ = false;
  bool loading_ = false;
};

// Created at start-up and kept for the life of the process.
extern TVrnAction* VrnAction;

// The application's title, set by the program block; the main window's caption.
void setApplicationTitle(const QString& title);
QString applicationTitle();

// The settings store (Software\Varonel of the current user).
std::unique_ptr<QSettings> newSettings();

// The placement stored in the settings; the screen's work area in the normal state
// when a value is missing or not a number, or the stored state is not one of
// normal (0), minimised (1) and maximised (2).
WindowPlacement ReadWindowPlacement(const QRect& workArea);

// The stored placement is the window's outer rectangle, its frame included: puts
// the window's frame there. The decoration of a window not shown yet may be unknown;
// the frame is then the client.
void placeFrame(QWidget& window, const QRect& frame);

}  // namespace shell
