#include "shell/UnVrnSeslendirme.h"

#include "shell/UnVrnAction.h"
#include "shell/UnVrnInterfaceTools.h"
#include "shell/UnVrnMessages.h"

#include <espeak-ng/speak_lib.h>
#include <pcaudiolib/audio.h>

#include <QCoreApplication>
#include <QPointer>

#include <vector>

namespace shell {
namespace {

// The synthesiser is one global machine: started once, used by one text at a time.
std::mutex synthMutex;
int synthSampleRate = 0;  // 0 until started, -1 when it cannot start

constexpr const char* kUnheardSpeech =
    "Mətni səsləndirmək mümkün olmadı: səs cihazı və ya ingilis dilinin səsi tapılmadı.";

// Milliseconds of speech per block handed to the sink; a stop is seen between blocks.
constexpr int kBlockMs = 60;

// The text being spoken on this thread, for the synthesiser's callback.
struct Utterance {
  SpeechSink* sink;
  const std::atomic<bool>* stop;
  bool opened = false;
  bool failed = false;
  bool stopped = false;
};
thread_local Utterance* currentUtterance = nullptr;

int synthCallback(short* samples, int count, espeak_EVENT*) {
  Utterance* u = currentUtterance;
  if (!u) return 1;
  if (u->stop->load()) {
    u->stopped = true;
    return 1;
  }
  if (!samples || count <= 0) return 0;  // end of the text, or an empty block
  if (!u->opened) {
    if (!u->sink->open(synthSampleRate)) {
      u->failed = true;
      return 1;
    }
    u->opened = true;
  }
  if (!u->sink->write(samples, count)) {
    u->failed = true;
    return 1;
  }
  return 0;
}

// Starts the synthesiser on first use; false when it cannot run. Under synthMutex.
bool startSynthesiser() {
  if (synthSampleRate == 0) {
    synthSampleRate =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBlockMs, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (synthSampleRate <= 0) {
      synthSampleRate = -1;
      return false;
    }
    espeak_SetSynthCallback(synthCallback);
    if (espeak_SetVoiceByName("en") != EE_OK) {
      synthSampleRate = -1;
      return false;
    }
  }
  return synthSampleRate > 0;
}

// Which speech the Speaking flag belongs to: a thread that ends after a newer speech
// has started (or after a stop) leaves the flag alone.
std::mutex speakingMutex;
std::uint64_t currentSpeech = 0;

void setSpeaking(TVrnAction& action, std::uint64_t speech, bool on) {
  const std::lock_guard lock(speakingMutex);
  if (speech == currentSpeech) action.Speaking = on;
}

bool isCurrentSpeech(std::uint64_t speech) {
  const std::lock_guard lock(speakingMutex);
  return speech == currentSpeech;
}

// A speech that could not be heard is said to the user, on the main thread, unless a
// newer speech or a stop has come since (and never inside a running translation).
void reportUnheardSpeech(std::uint64_t speech) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  QMetaObject::invokeMethod(
      app,
      [speech] {
        if (!isCurrentSpeech(speech)) return;
        runAfterTranslation([] {
          if (VrnMessages) VrnMessages->ShowError(QString::fromUtf8(kUnheardSpeech));
        });
      },
      Qt::QueuedConnection);
}

// The speech threads started and not yet freed (main thread only).
std::vector<QPointer<TSpeakThread>>& speechThreads() {
  static std::vector<QPointer<TSpeakThread>> threads;
  return threads;
}

class SoundDeviceSink : public SpeechSink {
public:
  ~SoundDeviceSink() override { release(); }

  bool open(int sampleRate) override {
    audio_ = create_audio_device_object(nullptr, "Varonel", "Speech");
    if (!audio_) return false;
    if (audio_object_open(audio_, AUDIO_OBJECT_FORMAT_S16LE, static_cast<uint32_t>(sampleRate),
                          1) != 0) {
      audio_object_destroy(audio_);
      audio_ = nullptr;
      return false;
    }
    return true;
  }
  bool write(const short* samples, int count) override {
    return audio_ && audio_object_write(audio_, samples, sizeof(short) * count) == 0;
  }
  void close(bool stopped) override {
    if (!audio_) return;
    if (stopped)
      audio_object_flush(audio_);
    else
      audio_object_drain(audio_);
    release();
  }

private:
  void release() {
    if (!audio_) return;
    audio_object_close(audio_);
    audio_object_destroy(audio_);
    audio_ = nullptr;
  }

  audio_object* audio_ = nullptr;
};

}  // namespace
}  // namespace shell

shell::SpeechSink::~SpeechSink() = default;

std::unique_ptr<shell::SpeechSink> shell::newSoundDeviceSink() {
  return std::make_unique<SoundDeviceSink>();
}

std::shared_ptr<shell::SpeechVoice> shell::SpeechVoice::create(std::unique_ptr<SpeechSink> sink) {
  {
    const std::lock_guard lock(synthMutex);
    if (!startSynthesiser()) return nullptr;
  }
  return std::shared_ptr<SpeechVoice>(new SpeechVoice(std::move(sink)));
}

bool shell::SpeechVoice::speak(const QString& text, const std::atomic<bool>& stop) {
  const std::lock_guard lock(synthMutex);
  if (!startSynthesiser()) return false;
  // Paragraph and line separators (as an editor's selection holds them) become line
  // breaks, and a NUL, which would end the text early, a blank.
  QString input = text;
  input.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  input.replace(QChar::LineSeparator, QLatin1Char('\n'));
  input.replace(QChar::Null, QLatin1Char(' '));
  const QByteArray utf8 = input.toUtf8();
  Utterance utterance{sink_.get(), &stop};
  currentUtterance = &utterance;
  const espeak_ERROR result = espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1,
                                           0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  currentUtterance = nullptr;
  if (utterance.opened) sink_->close(utterance.stopped);
  return result == EE_OK && !utterance.failed;
}

shell::TSpeakThread::TSpeakThread(TVrnAction& action, QString text,
                                  std::shared_ptr<SpeechVoice> voice, std::uint64_t speech)
    : action_(action), text_(std::move(text)), voice_(std::move(voice)), speech_(speech) {}

void shell::TSpeakThread::run() {
  setSpeaking(action_, speech_, true);
  const bool heard = SpeakNow(voice_, text_, stopRequested);
  setSpeaking(action_, speech_, false);
  if (!heard && !stopRequested) reportUnheardSpeech(speech_);
}

void shell::CreateVoice() {
  if (!VrnAction) return;
  try {
    VrnAction->Voice = SpeechVoice::create(newSoundDeviceSink());
  } catch (...) {
    VrnAction->Voice = nullptr;
  }
}

void shell::Speak(const QString& text) {
  if (text.isEmpty() || !VrnAction) return;
  VrnAction->SpeakText = text;
  if (!VrnAction->Voice) CreateVoice();
  std::uint64_t speech = 0;
  {
    const std::lock_guard lock(speakingMutex);
    speech = ++currentSpeech;
    VrnAction->Speaking = true;
  }
  // The thread gets its own copy of the text and of the voice: neither changes under it.
  TVrnAction& action = *VrnAction;
  auto* thread = new TSpeakThread(action, action.SpeakText, action.Voice, speech);
  action.SpeechThread = thread;
  // `finished` comes from the speech thread; its handler runs here, on the main thread.
  // The action outlives its threads: its destructor ends them (endSpeech).
  QObject::connect(thread, &QThread::finished, thread, [thread, &action] {
    if (action.SpeechThread == thread) action.SpeechThread = nullptr;
    thread->deleteLater();
  });
  auto& threads = speechThreads();
  // A speech still running when the application object goes is ended first.
  static const bool endedAtExit = [] {
    qAddPostRoutine(endSpeech);
    return true;
  }();
  (void)endedAtExit;
  std::erase_if(threads, [](const QPointer<TSpeakThread>& t) { return t.isNull(); });
  threads.emplace_back(thread);
  thread->start();
}

bool shell::SpeakNow(const std::shared_ptr<SpeechVoice>& voice, const QString& text,
                     const std::atomic<bool>& stop) {
  if (!voice) return false;
  try {
    return voice->speak(text, stop);
  } catch (...) {
    return false;
  }
}

void shell::StopSpeaking() {
  {
    const std::lock_guard lock(speakingMutex);
    ++currentSpeech;
    if (VrnAction) VrnAction->Speaking = false;
  }
  if (VrnAction && VrnAction->SpeechThread) VrnAction->SpeechThread->stopRequested = true;
}

void shell::endSpeech() {
  auto& threads = speechThreads();
  std::erase_if(threads, [](const QPointer<TSpeakThread>& t) { return t.isNull(); });
  if (threads.empty()) return;
  {
    // No thread that still runs may set Speaking again.
    const std::lock_guard lock(speakingMutex);
    ++currentSpeech;
  }
  for (const QPointer<TSpeakThread>& thread : threads) {
    if (!thread) continue;
    thread->stopRequested = true;
    thread->wait();
    thread->action().Speaking = false;
  }
  // Their finished handlers are still queued: run them so the threads are freed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  speechThreads().clear();
}

