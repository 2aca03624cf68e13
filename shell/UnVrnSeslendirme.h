// Reading English text aloud. The synthesiser (libespeak-ng, synchronous mode) runs
// on a speech thread of its own and hands its samples to a sink: the sound device in
// the program, a buffer in the tests. The text goes in as Unicode (UTF-8), never
// through an 8-bit code page. TVrnAction.Speaking tells the main window's timer when
// the speech has ended.
#pragma once

#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace shell {

class TVrnAction;

// Where synthesised speech goes: 16-bit signed mono samples.
class SpeechSink {
public:
  virtual ~SpeechSink();
  // Before the first samples of a text; false when the output cannot be opened.
  virtual bool open(int sampleRate) = 0;
  // False when the samples could not be taken (the speech then ends).
  virtual bool write(const short* samples, int count) = 0;
  // After the last samples of a text that was opened: `stopped` when it was cut short.
  virtual void close(bool stopped) = 0;
};

// The system's sound output (pulse, ALSA, ... as available).
std::unique_ptr<SpeechSink> newSoundDeviceSink();

// An English voice. Speech synthesis is one per process: a second text waits until
// the one being spoken has ended.
class SpeechVoice {
public:
  // None when the synthesiser cannot be started (no voice data on the system).
  static std::shared_ptr<SpeechVoice> create(std::unique_ptr<SpeechSink> sink);

  // Speaks the text and returns when it has been spoken, when `stop` is raised (it is
  // looked at between short blocks of samples), or on an error; false on an error.
  bool speak(const QString& text, const std::atomic<bool>& stop);

private:
  explicit SpeechVoice(std::unique_ptr<SpeechSink> sink) : sink_(std::move(sink)) {}
  std::unique_ptr<SpeechSink> sink_;
};

// The speech thread: speaks the text it was given with the voice it was given, and
// frees itself when it ends.
class TSpeakThread : public QThread {
  Q_OBJECT
public:
  TSpeakThread(TVrnAction& action, QString text, std::shared_ptr<SpeechVoice> voice,
               std::uint64_t speech);

  // Raised by StopSpeaking; the voice stops within a block of samples.
  std::atomic<bool> stopRequested{false};
  // The action whose Speaking this thread sets and clears.
  TVrnAction& action() const { return action_; }

protected:
  void run() override;

private:
  TVrnAction& action_;
  QString text_;
  std::shared_ptr<SpeechVoice> voice_;
  std::uint64_t speech_;
};

// TVrnAction.Voice := a voice on the sound device; none when it cannot be made.
void CreateVoice();
// Speaks the text on a new speech thread; an empty text does nothing. Without a voice
// the thread still runs and ends at once, and Speaking returns to false. A speech
// that cannot be heard (no voice, no sound device) is said in an error box once the
// thread has ended, unless it was stopped or another speech has started since.
void Speak(const QString& text);
// The speech thread's body: the voice speaks the text synchronously; errors are
// swallowed. False when there was no voice or it failed.
bool SpeakNow(const std::shared_ptr<SpeechVoice>& voice, const QString& text,
              const std::atomic<bool>& stop);
// Cuts the speech in progress short; its thread ends and frees itself, and Speaking
// is false at once.
void StopSpeaking();
// Stops the speech and waits until every speech thread has ended and is freed (the
// program is closing; TVrnAction's destructor). Touches nothing when none runs.
void endSpeech();

}  // namespace shell
