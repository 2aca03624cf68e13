#include "shell/unNewVersionCheck.h"

#include "shell/UnVrnAction.h"
#include "shell/UnVrnConst.h"
#include "shell/UnVrnInterfaceTools.h"
#include "shell/UnVrnMessages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace shell {
namespace {

constexpr const char* kVersionPagePath = "/dev/version.html";

// The pieces of a dotted text: trimmed, an empty last piece dropped.
QStringList versionPieces(const QString& text) {
  QStringList pieces = text.split(QLatin1Char('.'));
  for (QString& piece : pieces) piece = piece.trimmed();
  if (!pieces.isEmpty() && pieces.last().isEmpty()) pieces.removeLast();
  return pieces;
}

// The piece as a whole number; none for other text and for numbers too large to hold.
std::optional<qlonglong> wholeNumber(const QString& piece) {
  bool ok = false;
  const qlonglong n = piece.toLongLong(&ok, 10);
  if (!ok) return std::nullopt;
  return n;
}

// The checks started and not yet ended (main thread only).
std::vector<QPointer<TNewVersionCheck>>& runningChecks() {
  static std::vector<QPointer<TNewVersionCheck>> checks;
  return checks;
}

}  // namespace
}  // namespace shell

bool shell::IsNewerVersion(const QString& own, const QString& page) {
  const QStringList ownPieces = versionPieces(own);
  const QStringList pagePieces = versionPieces(page);
  for (qsizetype i = 0; i < ownPieces.size(); ++i) {
    if (i >= pagePieces.size()) return false;
    const std::optional<qlonglong> theirs = wholeNumber(pagePieces[i]);
    if (!theirs) return false;
    const qlonglong ours = wholeNumber(ownPieces[i]).value_or(0);
    if (*theirs > ours) return true;
    if (*theirs < ours) return false;
  }
  return false;
}

QString shell::versionPageUrl() {
  const auto settings = newSettings();
  QString server = settings->value(QStringLiteral("VersionServer")).toString().trimmed();
  if (server.isEmpty()) return {};
  while (server.endsWith(QLatin1Char('/'))) server.chop(1);
  return server + QLatin1String(kVersionPagePath);
}

QString shell::makerSiteUrl() {
  const QString configured = newSettings()->value(QStringLiteral("WebSite")).toString().trimmed();
  return configured.isEmpty() ? QString::fromLatin1(TVrnConst::kMakerSite) : configured;
}

QString shell::placeholderAddressAdvice(const char* settingName) {
  const auto settings = newSettings();
  const QString name = QLatin1String(settingName);
  if (!settings->value(name).toString().trimmed().isEmpty()) return {};
  return QStringLiteral("Proqramdakı ünvan (%1) yalnız yer tutur və heç yerə aparmır. Həqiqi "
                        "ünvanı %2 faylında \"%3=\" sətrində yazın.")
      .arg(QString::fromLatin1(TVrnConst::kMakerSite), settings->fileName(), name);
}

void shell::openMakerPage(const QString& path, const std::function<bool(const QUrl&)>& open) {
  const QString advice = placeholderAddressAdvice("WebSite");
  if (!advice.isEmpty()) {
    if (VrnMessages) VrnMessages->ShowInfo(advice);
    return;
  }
  QString site = makerSiteUrl();
  while (site.endsWith(QLatin1Char('/'))) site.chop(1);
  const QUrl page(site + path);
  if ((!open || !open(page)) && VrnMessages)
    VrnMessages->ShowError(QStringLiteral("Səhv! Səhifə açıla bilmədi. (%1)").arg(page.toString()));
}

QString shell::newVersionMessage() {
  // The site the other commands open when it is set; else the maker's server that
  // holds the version page, which is a real address where the placeholder is none.
  QString site = newSettings()->value(QStringLiteral("WebSite")).toString().trimmed();
  if (site.isEmpty()) site = newSettings()->value(QStringLiteral("VersionServer")).toString().trimmed();
  while (site.endsWith(QLatin1Char('/'))) site.chop(1);
  if (site.isEmpty()) site = makerSiteUrl();
  return QStringLiteral("Varonel tərcümə sisteminin yeni versiyası çıxıb") + QLatin1Char('\r') +
         QStringLiteral("Zəhmət olmasa, ") + site +
         QStringLiteral(" saytından yeni versiyanı yükləyin");
}

QString shell::missingVersionServerMessage() {
  const auto settings = newSettings();
  if (!settings->value(QStringLiteral("VersionServer")).toString().trimmed().isEmpty()) return {};
  return QStringLiteral("Yeni versiyanı yoxlamaq üçün versiya serverinin ünvanı yazılmayıb. "
                        "Serverin ünvanını %1 faylında \"VersionServer=\" sətrində yazın.")
      .arg(settings->fileName());
}

shell::TNewVersionCheck::TNewVersionCheck(QString url, int timeoutMs)
    : url_(std::move(url)), timeoutMs_(timeoutMs) {}

void shell::TNewVersionCheck::run() {
  NewerFound = false;
  PageText = fetchPage();
  callOnMainThread(&TNewVersionCheck::SetVersionPageRead);
  if (PageText.isEmpty()) return;
  if (!IsNewerVersion(QLatin1String(TVrnConst::kProgramVersion), QString::fromLatin1(PageText)))
    return;
  NewerFound = true;
  callOnMainThread(&TNewVersionCheck::AnnounceNewVersion);
}

QByteArray shell::TNewVersionCheck::fetchPage() {
  if (url_.isEmpty()) return {};  // no server set: there is nothing to ask
  // The manager, the reply and the loop belong to this thread.
  QNetworkAccessManager manager;
  QNetworkRequest request{QUrl(url_)};
  request.setTransferTimeout(timeoutMs_);
  std::unique_ptr<QNetworkReply> reply(manager.get(request));

  QByteArray body;
  bool cut = false;
  QEventLoop loop;
  QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, [&] {
    body += reply->read(kMaxPageBytes - body.size());
    if (body.size() < kMaxPageBytes) return;
    cut = true;
    reply->abort();
  });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // A server that trickles its answer is given up as well as one that is silent.
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { reply->abort(); });
  deadline.start(timeoutMs_);
  QTimer abortPoll;
  QObject::connect(&abortPoll, &QTimer::timeout, &loop, [&] {
    if (aborted_) reply->abort();
  });
  abortPoll.start(20);
  if (!reply->isFinished()) loop.exec();

  if (aborted_) return {};
  if (cut) return body;
  if (reply->error() != QNetworkReply::NoError) return {};
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (status < 200 || status >= 300) return {};
  body += reply->read(kMaxPageBytes - body.size());
  return body;
}

void shell::TNewVersionCheck::callOnMainThread(void (TNewVersionCheck::*step)()) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || aborted_) return;
  QMetaObject::invokeMethod(
      app,
      [this, step] {
        if (!aborted_) (this->*step)();
      },
      Qt::BlockingQueuedConnection);
}

void shell::TNewVersionCheck::SetVersionPageRead() {
  if (VrnVar) VrnVar->VersionPageRead = !PageText.isEmpty();
}

void shell::TNewVersionCheck::AnnounceNewVersion() {
  if (VrnVar) VrnVar->NewVersionFound = NewerFound;
  if (!NewerFound) return;
  // A translation runs the message loop; the box waits until it has finished.
  runAfterTranslation([] {
    if (VrnMessages) VrnMessages->ShowInfo(newVersionMessage());
  });
}

shell::TNewVersionCheck* shell::StartVersionCheck() {
  auto* check = new TNewVersionCheck(versionPageUrl());
  QObject::connect(check, &QThread::finished, check, &QObject::deleteLater);
  auto& checks = runningChecks();
  // A check still running when the application object goes is ended first.
  static const bool endedAtExit = [] {
    qAddPostRoutine(stopVersionChecks);
    return true;
  }();
  (void)endedAtExit;
  std::erase_if(checks, [](const QPointer<TNewVersionCheck>& c) { return c.isNull(); });
  checks.emplace_back(check);
  check->start();
  return check;
}

void shell::stopVersionChecks() {
  for (const QPointer<TNewVersionCheck>& check : runningChecks()) {
    if (!check) continue;
    check->Abort();
    // The thread may be waiting for a call on this thread: keep serving them.
    while (check && !check->wait(10)) QCoreApplication::processEvents();
  }
  // Their finished handlers are still queued: run them so the threads are freed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  runningChecks().clear();
}

