// The check for a newer version of the program: one small page fetched over HTTP on
// a thread of its own, its dotted version compared with the program's. The findings
// reach the main thread only through calls made there (TVrnVar's two values, and the
// announcement box, which never opens inside a running translation).
#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

class QUrl;

namespace shell {

// Whether the dotted version `page` names a newer version than `own`: the pieces
// (split at ".", trimmed, an empty last piece dropped) are compared from the first;
// a missing piece or one that is not a whole number means "not newer".
bool IsNewerVersion(const QString& own, const QString& page);

// Where the version page is asked for. The server is the settings value
// "VersionServer" (a base address such as "http://varonel.az"); the path is always
// "/dev/version.html". Empty while no server is set: the maker's site the program is
// built with only holds the place, and no request is made of it.
QString versionPageUrl();

// The announcement of a newer version, two lines joined by a carriage return. It
// names the site set in the settings ("WebSite"), else the server that announced the
// version ("VersionServer"): never the address that only holds the place.
QString newVersionMessage();

// What the version check lacks while no server is set: that the address of the
// version server is not written, and in which file and line it goes. Empty once the
// server is set.
QString missingVersionServerMessage();

// The maker's site the web-site command opens: the settings value "WebSite", else
// the address the program is built with.
QString makerSiteUrl();
// The address the program is built with only holds the place of the maker's site
// and reaches nothing. While the settings value `settingName` ("WebSite") is not set, this says so and where to write the real address (the
// settings file and its line); empty once it is set.
QString placeholderAddressAdvice(const char* settingName);
// Opens the page `path` of the maker's site ("" for its front page) with `open` (the
// desktop's browser). While the site is the address the program is built with, says
// where the real one goes instead; when the page cannot be opened (no browser), says
// so. Nothing happens without a word.
void openMakerPage(const QString& path, const std::function<bool(const QUrl&)>& open);

class TNewVersionCheck : public QThread {
  Q_OBJECT
public:
  // The body of the page is read up to this many bytes; a longer page is cut there.
  static constexpr int kMaxPageBytes = 1024;
  // Milliseconds the request may stay without progress before it is given up.
  static constexpr int kDefaultTimeoutMs = 10000;

  explicit TNewVersionCheck(QString url, int timeoutMs = kDefaultTimeoutMs);

  // The page names a newer version.
  bool NewerFound = false;
  // The body of the page, empty when none was read.
  QByteArray PageText;

  // On the main thread: TVrnVar.VersionPageRead := a page was read.
  void SetVersionPageRead();
  // On the main thread: TVrnVar.NewVersionFound := NewerFound; the box when it is set.
  void AnnounceNewVersion();

  // Gives up the request at once; findings not yet handed over are dropped.
  void Abort() { aborted_ = true; }

protected:
  void run() override;

private:
  QByteArray fetchPage();
  void callOnMainThread(void (TNewVersionCheck::*step)());

  QString url_;
  int timeoutMs_;
  std::atomic<bool> aborted_{false};
};

// Starts a check on its own thread; the thread object frees itself when it ends.
// Returns it so that a caller may follow it (QPointer) until then.
TNewVersionCheck* StartVersionCheck();

// Ends the checks still running (the program is closing): their requests are given
// up, their findings dropped, and this returns once every thread has finished.
void stopVersionChecks();

}  // namespace shell
