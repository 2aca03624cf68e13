// Speech: the synthesiser speaks into a buffer (there is no sound device here), the
// speech thread sets and clears Speaking, and a stop cuts the speech short.
#include "ShellServices.h"
#include "shell/UnVrnSeslendirme.h"

#include <QPointer>
#include <QTest>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

using namespace shell;
using testing_shell::ShellServices;

namespace {

// What a buffer sink has taken, read by the test while the speech thread writes.
struct Received {
  std::mutex mutex;
  long samples = 0;
  int loudest = 0;
  int opens = 0;
  int closes = 0;
  bool stoppedAtClose = false;

  long count() {
    const std::lock_guard lock(mutex);
    return samples;
  }
};

// Keeps the samples' count and loudness. `pace` makes each block take that long, as
// a sound device playing in real time would.
class BufferSink : public SpeechSink {
public:
  BufferSink(std::shared_ptr<Received> received, std::chrono::milliseconds pace = {},
             bool opens = true)
      : received_(std::move(received)), pace_(pace), opens_(opens) {}

  bool open(int sampleRate) override {
    const std::lock_guard lock(received_->mutex);
    ++received_->opens;
    return opens_ && sampleRate > 0;
  }
  bool write(const short* samples, int count) override {
    {
      const std::lock_guard lock(received_->mutex);
      received_->samples += count;
      for (int i = 0; i < count; ++i)
        received_->loudest = std::max(received_->loudest, std::abs(int(samples[i])));
    }
    if (pace_.count() > 0) std::this_thread::sleep_for(pace_);
    return true;
  }
  void close(bool stopped) override {
    const std::lock_guard lock(received_->mutex);
    ++received_->closes;
    received_->stoppedAtClose = stopped;
  }

private:
  std::shared_ptr<Received> received_;
  std::chrono::milliseconds pace_;
  bool opens_;
};

std::shared_ptr<SpeechVoice> bufferVoice(const std::shared_ptr<Received>& received,
                                         std::chrono::milliseconds pace = {}, bool opens = true) {
  return SpeechVoice::create(std::make_unique<BufferSink>(received, pace, opens));
}

QString longText() {
  QString text;
  for (int i = 0; i < 40; ++i)
    text += QStringLiteral("This sentence is read aloud slowly, one word after another. ");
  return text;
}

}  // namespace

class SpeechTest : public QObject {
  Q_OBJECT
private slots:
  void cleanup() { endSpeech(); }
  void voiceSpeaksUnicodeTextIntoABuffer();
  void speechThreadSetsAndClearsSpeaking();
  void stopCutsTheSpeechShortAndFreesTheThread();
  void aStoppedSpeechDoesNotEndTheNextOne();
  void emptyTextIsNotSpoken();
  void aVoiceWithoutOutputSaysSo();
  void theActionEndsItsSpeechWhenItGoes();
};

void SpeechTest::voiceSpeaksUnicodeTextIntoABuffer() {
  auto received = std::make_shared<Received>();
  const auto voice = bufferVoice(received);
  QVERIFY(voice);
  const std::atomic<bool> stop{false};
  QVERIFY(voice->speak(QStringLiteral("Hello, this is a short test."), stop));
  const long plain = received->count();
  QVERIFY2(plain > 10000, qPrintable(QString::number(plain)));
  QVERIFY(received->loudest > 1000);
  QCOMPARE(received->opens, 1);
  QCOMPARE(received->closes, 1);
  QVERIFY(!received->stoppedAtClose);

  // Characters outside any 8-bit code page reach the synthesiser as they are: the
  // curly quotes, the dash and the accented letters neither break nor end the text.
  auto unicode = std::make_shared<Received>();
  const auto unicodeVoice = bufferVoice(unicode);
  QVERIFY(unicodeVoice->speak(
      QStringLiteral("\u201CNaïve café\u201D \u2014 Hello, this is a short test."), stop));
  QVERIFY(unicode->count() > plain);

  // An editor's selection separates paragraphs with U+2029; a NUL does not end the text.
  for (const QChar separator : {QChar(QChar::ParagraphSeparator), QChar(QChar::Null)}) {
    auto split = std::make_shared<Received>();
    QVERIFY(bufferVoice(split)->speak(QStringLiteral("Hello, this is") + separator +
                                          QStringLiteral("a short test."),
                                      stop));
    QVERIFY2(split->count() > plain * 8 / 10, qPrintable(QString::number(split->count())));
  }
}

void SpeechTest::speechThreadSetsAndClearsSpeaking() {
  ShellServices s;
  auto received = std::make_shared<Received>();
  s.action.Voice = bufferVoice(received);
  Speak(QStringLiteral("Good morning."));
  QVERIFY(s.action.Speaking);
  QCOMPARE(s.action.SpeakText, QStringLiteral("Good morning."));
  QPointer<TSpeakThread> thread(s.action.SpeechThread);
  QVERIFY(thread);
  QTRY_VERIFY(thread.isNull());
  QVERIFY(!s.action.Speaking);
  QVERIFY(s.action.SpeechThread == nullptr);
  QVERIFY(received->count() > 0);
  QVERIFY(!received->stoppedAtClose);
}

void SpeechTest::stopCutsTheSpeechShortAndFreesTheThread() {
  ShellServices s;
  auto received = std::make_shared<Received>();
  // Each 60 ms block takes 30 ms: the whole text would take well over ten seconds.
  s.action.Voice = bufferVoice(received, std::chrono::milliseconds(30));
  Speak(longText());
  QPointer<TSpeakThread> thread(s.action.SpeechThread);
  QTRY_VERIFY(received->count() > 0);

  StopSpeaking();
  QVERIFY(!s.action.Speaking);
  QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 2000);
  QVERIFY(s.action.SpeechThread == nullptr);
  QVERIFY(!s.action.Speaking);
  QCOMPARE(received->closes, 1);
  QVERIFY(received->stoppedAtClose);
  // Far less than the whole text (about forty sentences) was spoken.
  QVERIFY2(received->count() < 22050 * 5, qPrintable(QString::number(received->count())));
}

void SpeechTest::aStoppedSpeechDoesNotEndTheNextOne() {
  ShellServices s;
  auto first = std::make_shared<Received>();
  s.action.Voice = bufferVoice(first, std::chrono::milliseconds(30));
  Speak(longText());
  QTRY_VERIFY(first->count() > 0);
  StopSpeaking();

  // The next speech starts before the first thread has ended; the first one's end
  // must not clear the flag of the second.
  auto second = std::make_shared<Received>();
  s.action.Voice = bufferVoice(second, std::chrono::milliseconds(30));
  Speak(longText());
  QPointer<TSpeakThread> secondThread(s.action.SpeechThread);
  QTRY_VERIFY(second->count() > 0);
  QTRY_VERIFY(first->closes == 1);
  QTest::qWait(50);
  QVERIFY(s.action.Speaking);
  QVERIFY(secondThread);
  StopSpeaking();
  QTRY_VERIFY(secondThread.isNull());
  QVERIFY(!s.action.Speaking);
}

void SpeechTest::emptyTextIsNotSpoken() {
  ShellServices s;
  auto received = std::make_shared<Received>();
  s.action.Voice = bufferVoice(received);
  Speak(QString());
  QVERIFY(!s.action.Speaking);
  QVERIFY(s.action.SpeechThread == nullptr);
  QCOMPARE(received->opens, 0);
}

void SpeechTest::aVoiceWithoutOutputSaysSo() {
  ShellServices s;
  auto received = std::make_shared<Received>();
  const std::atomic<bool> stop{false};
  const auto voice = bufferVoice(received, {}, false);
  QVERIFY(!voice->speak(QStringLiteral("Nobody hears this."), stop));
  QCOMPARE(received->count(), 0L);

  // The speech ends, and the user hears why nothing was heard.
  s.action.Voice = voice;
  Speak(QStringLiteral("Nobody hears this."));
  QPointer<TSpeakThread> thread(s.action.SpeechThread);
  QTRY_VERIFY(thread.isNull());
  QVERIFY(!s.action.Speaking);
  QTRY_COMPARE(s.boxes.size(), std::size_t(1));
  QCOMPARE(testing_shell::textOf(s.boxes[0]),
           QStringLiteral("Mətni səsləndirmək mümkün olmadı: səs cihazı və ya ingilis dilinin "
                          "səsi tapılmadı."));
  QCOMPARE(s.boxes[0].type, vrn::DialogType::Error);

  // A speech that is heard, or one stopped or followed by another, says nothing.
  s.boxes.clear();
  s.action.Voice = bufferVoice(received);
  Speak(QStringLiteral("Somebody hears this."));
  thread = s.action.SpeechThread;
  QTRY_VERIFY(thread.isNull());
  s.action.Voice = voice;
  Speak(QStringLiteral("Nobody hears this."));
  StopSpeaking();
  Speak(QStringLiteral("Nor this."));
  StopSpeaking();
  endSpeech();
  QTest::qWait(50);
  QVERIFY(s.boxes.empty());
}

void SpeechTest::theActionEndsItsSpeechWhenItGoes() {
  auto received = std::make_shared<Received>();
  QPointer<TSpeakThread> thread;
  {
    ShellServices s;
    s.action.Voice = bufferVoice(received, std::chrono::milliseconds(30));
    Speak(longText());
    thread = s.action.SpeechThread;
    QTRY_VERIFY(received->count() > 0);
  }
  // The thread was stopped, waited for and freed before the action went.
  QVERIFY(thread.isNull());
  QCOMPARE(received->closes, 1);
  QVERIFY(received->stoppedAtClose);
}

QTEST_MAIN(SpeechTest)
#include "UnVrnSeslendirme_qtest.moc"
