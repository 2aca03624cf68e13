// The program block: the single-instance check, then the start-up steps in their
// fixed order, then the message loop.
#include "shell/Directions.h"
#include "shell/EngineRegistry.h"
#include "shell/MAIN.h"
#include "shell/MainWindowServices.h"
#include "shell/RichEditPreview.h"
#include "shell/SingleInstance.h"
#include "shell/UnFmDBLoadProgress.h"
#include "shell/UnFmProgress.h"
#include "shell/UnFmSplash.h"
#include "shell/UnVrnAction.h"
#include "shell/UnVrnConst.h"
#include "shell/UnVrnDispatcher.h"
#include "shell/UnVrnInterfaceTools.h"
#include "shell/UnVrnMessages.h"
#include "shell/UnVrnSeslendirme.h"
#include "shell/about.h"
#include "shell/unFmDirection.h"
#include "shell/unFmFindAndReplace.h"
#include "shell/unFmRecommendations.h"
#include "shell/unNewVersionCheck.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace shell;

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName(QLatin1String(TVrnConst::kSettingsOrganization));
  QCoreApplication::setApplicationName(QLatin1String(TVrnConst::kSettingsApplication));

  // A second start hands its document to the running program and ends.
  if (CheckRunningInstance()) return 0;

  installInterfaceTools();
  registerEngines();
  setEngineDataPaths();

  auto recommendations = std::make_unique<TfmRecommendations>();
  fmRecommendations = recommendations.get();

  auto splash = std::make_unique<TfmSplash>();
  fmSplash = splash.get();
  splash->show();
  splash->repaint();
  QCoreApplication::processEvents();

  auto action = std::make_unique<TVrnAction>();
  auto messages = std::make_unique<TVrnMessages>();
  auto dispatcher = std::make_unique<TVrnDispatcher>();
  auto constants = std::make_unique<TVrnConst>();
  auto variables = std::make_unique<TVrnVar>();
  VrnAction = action.get();
  VrnMessages = messages.get();
  VrnDispatcher = dispatcher.get();
  VrnConst = constants.get();
  VrnVar = variables.get();

  // The default direction loads while the splash shows; a failure has shown its box
  // and start-up goes on.
  VrnAction->LoadDirection(kDefaultDirection, false);

  splash->close();
  setApplicationTitle(QString::fromUtf8(TVrnConst::kApplicationTitle));

  auto mainWindow = std::make_unique<TfmVaronelMain>();
  fmVaronelMain = mainWindow.get();
  auto progress = std::make_unique<TfmProgress>();
  fmProgress = progress.get();
  auto secondSplash = std::make_unique<TfmSplash>();
  fmSplash = secondSplash.get();
  auto loading = std::make_unique<TfmDBLoadProgress>();
  fmDBLoadProgress = loading.get();
  auto findAndReplace = std::make_unique<TfmFindAndReplace>();
  fmFindAndReplace = findAndReplace.get();
  fmFindAndReplace->activeDocument = activeDocumentSearch;
  auto direction = std::make_unique<TfmDirection>();
  fmDirection = direction.get();
  auto about = std::make_unique<TfmAbout>();
  fmAbout = about.get();
  auto preview = std::make_unique<TPreviewForm>();
  installPrintPreview(preview.get());

  // Two starts at once both find no running program; the one that listens second
  // hands its document to the other and ends instead of running deaf.
  InstanceServer instanceServer;
  if (!instanceServer.listen()) {
    if (CheckRunningInstance()) return 0;
    std::fprintf(stderr, "varonel: documents of later starts cannot be received: %s\n",
                 qPrintable(instanceServer.errorString()));
  }
  QObject::connect(&instanceServer, &InstanceServer::copyDataReceived, fmVaronelMain,
                   &TfmVaronelMain::copyDataReceived);

  fmVaronelMain->show();

  // VARONEL_GRAB=<file.png>: save a picture of the main window and end (for review).
  // VARONEL_GRAB_DELAY_MS waits longer before the picture (default 500 ms), so that a
  // second start can hand over a document first; VARONEL_GRAB_TILED lays the
  // document windows side by side before it is taken.
  const QString grabFile = qEnvironmentVariable("VARONEL_GRAB");
  if (!grabFile.isEmpty()) {
    bool delayGiven = false;
    const int delay = qEnvironmentVariableIntValue("VARONEL_GRAB_DELAY_MS", &delayGiven);
    QTimer::singleShot(delayGiven ? delay : 500, fmVaronelMain, [&] {
      if (qEnvironmentVariableIsSet("VARONEL_GRAB_TILED")) {
        fmVaronelMain->WindowTileVertical2->trigger();
        QCoreApplication::processEvents();
      }
      fmVaronelMain->grab().save(grabFile);
      QCoreApplication::quit();
    });
  }

  const int code = QApplication::exec();
  // The speech and version-check threads end before the windows and services go.
  endSpeech();
  stopVersionChecks();
  installPrintPreview(nullptr);
  fmAbout = nullptr;
  fmDirection = nullptr;
  fmFindAndReplace = nullptr;
  fmDBLoadProgress = nullptr;
  fmSplash = nullptr;
  fmProgress = nullptr;
  fmVaronelMain = nullptr;
  fmRecommendations = nullptr;
  return code;
}
