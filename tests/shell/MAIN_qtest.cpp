// What the main window does for start-up, the callbacks and closing; and the small
// windows start-up makes.
#include "ShellServices.h"
#include "Workbench.h"
#include "common/Errors.h"
#include "shell/HelpWindow.h"
#include "shell/MAIN.h"
#include "shell/ToolIcons.h"
#include "shell/SingleInstance.h"
#include "shell/UnFmDBLoadProgress.h"
#include "shell/UnFmSplash.h"
#include "shell/UnVrnConst.h"
#include "shell/UnVrnSeslendirme.h"
#include "shell/unFmRecommendations.h"
#include "shell/unFrText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QAction>
#include <QToolButton>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTabBar>
#include <QMenu>
#include <QMenuBar>
#include <QFileInfo>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeView>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QMessageBox>
#include <QListView>

#include <functional>

using namespace shell;
using testing_shell::ShellServices;
using testing_shell::TestDocument;
using testing_shell::Workbench;
using testing_shell::translationOf;
using testing_shell::wordMarkedAt;
using testing_shell::writeFile;

namespace {

// Takes the speech and drops it.
class SilentSink : public SpeechSink {
public:
  bool open(int) override { return true; }
  bool write(const short*, int) override { return true; }
  void close(bool) override {}
};

// Whether the action's key works in the window: it is on a widget of the window, or
// in a menu whose own entry is (a menu of the bar, a menu in such a menu).
bool belongsToWindow(const QAction* action, const QWidget* window) {
  for (QObject* o : action->associatedObjects()) {
    auto* widget = qobject_cast<QWidget*>(o);
    if (!widget) continue;
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
      if (belongsToWindow(menu->menuAction(), window)) return true;
    } else if (widget->window() == window) {
      return true;
    }
  }
  return false;
}

// Receives the addresses the desktop would open in a browser.
class UrlCatcher : public QObject {
  Q_OBJECT
public:
  UrlCatcher() {
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
  }
  ~UrlCatcher() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  }
  QList<QUrl> urls;

public slots:
  void open(const QUrl& url) { urls << url; }
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT
private slots:
  void activeChildEndsTheActionSilentlyWithoutADocument();
  void closingUnloadsEveryDirectionThenWritesTheSettings();
  void closingIsRefusedWhileATranslationRuns();
  void firstShowOpensTheAdviceWindowUnlessSwitchedOff();
  void theAdviceWindowHasTheKeyboardAndItsEnterStaysThere();
  void theChangedMarkFollowsTheStepsTakenBack();
  void startUpWindowsCarryTheirTexts();
  void firstShowMakesANewDocumentInTheDefaultDirection();
  void firstShowOpensATextParameter();
  void aSecondStartHandsOverTextFilesToo();
  void aFailedOpenLeavesNothingBehind();
  void caretPanelFollowsTheDocumentInFront();
  void caretPanelFollowsATranslation();
  void cascadeLeavesEveryWindowLargeAndItsTitleInSight();
  void tilingShowsBothPanesOfEveryWindow();
  void aChangeOfDirectionReachesTheToolsAndTheNextTranslation();
  void aChangedDocumentIsMarkedBesideItsCaption();
  void commandsFollowTheNumberOfDocumentsAndTheDirection();
  void menusCarryTheirCaptionsAndKeys();
  void editingButtonsShowTheUsualPictures();
  void altAndF10WalkTheMenusFromTheKeyboard();
  void theMenuTheKeyboardStandsOnShowsAndNoLetterIsLost();
  void ctrlPlusOfTheMainKeysZoomsWhereverTheKeyboardIs();
  void eachKeyOfTheWindowMeetsOneCommand();
  void newDocumentTakesTheChosenDirectionOrNothing();
  void closeAllStartsWithTheLeastRecentlyUsedAndCancelKeepsTheRest();
  void exitWithCancelKeepsTheProgramRunning();
  void exitWithYesSavesTheDocumentNamedInTheQuestion();
  void aCancelledQuitClosesNoDocument();
  void openingComparesWholePaths();
  void openingATextFileFillsTheEmptyActiveDocument();
  void anOpenedFileIsUnchangedUntilEdited();
  void theFileIsReadBeforeItsDirectionIsAsked();
  void lettersTellTheDirection();
  void fileDialogsOpenInTheDocumentsFolder();
  void eachSideIsSavedUnderItsOwnNameAndTitle();
  void savingOntoAnotherOpenDocumentIsRefused();
  void saveAsOffersThisDocumentsOwnNameOnly();
  void fontSizeRules();
  void theSizeBoxShowsTheSizeOfTheTextAtTheCaret();
  void hintsSplitInTwoLines();
  void fileNamesFoldTheLettersI();
  void helpOpensInItsOwnWindowAndTheWebSiteThroughTheDesktop();
  void theAdviceLinkSaysWhatHappened();
  void versionCommandReportsTheLastFindings();
  void speechButtonFollowsTheSpeaking();
  void fileDialogsSpeakAzerbaijani();
  void fileDialogsShowTheKindChosenLast();
  void fileDialogsListFilesInAzerbaijani();
  void savedNamesTakeTheExtensionOfTheirKind();
  void aSideIsNeverWrittenOverADocument();
};

void MainWindowTest::activeChildEndsTheActionSilentlyWithoutADocument() {
  Workbench w;
  bool aborted = false;
  try {
    w.main.ActiveChild();
  } catch (const vrn::SilentAbort&) {
    aborted = true;
  }
  QVERIFY(aborted);
  // Every command that needs a document ends silently.
  for (QAction* a : {w.main.actTranslate, w.main.actFileSave, w.main.actEditFind,
                     w.main.actFilePrintOriginal, w.main.actVertDiv}) {
    a->setEnabled(true);
    a->trigger();
  }
  QVERIFY(w.boxTexts().isEmpty());
  TfmMDIChild* doc = w.newDocument();
  QCOMPARE(w.main.ActiveChild(), doc);
}

void MainWindowTest::closingUnloadsEveryDirectionThenWritesTheSettings() {
  ShellServices s;
  TfmVaronelMain main;
  fmVaronelMain = &main;
  main.move(33, 44);
  QVERIFY(s.action.LoadDirection(0, false));
  QVERIFY(s.action.LoadDirection(2, false));
  // The settings are written after the unload: the unload sees none written yet.
  bool settingsWrittenBeforeUnload = true;
  DirectionEntries e = s.engines[2].Entries();
  e.unload = [&] { settingsWrittenBeforeUnload = newSettings()->contains("fLeft"); };
  setDirectionEntries(2, e);

  QVERIFY(main.close());
  fmVaronelMain = nullptr;
  QCOMPARE(s.engines[0].unloads, 1);
  QVERIFY(!settingsWrittenBeforeUnload);
  QVERIFY(s.action.LoadedDirections.find_first_not_of(' ') == std::string::npos);
  QCOMPARE(newSettings()->value("fLeft").toInt(), 33);
}

void MainWindowTest::closingIsRefusedWhileATranslationRuns() {
  ShellServices s;
  TfmVaronelMain main;
  main.show();
  QVERIFY(s.action.LoadDirection(0, false));
  bool closedInside = true;
  vrn::setProcessMessagesHook([&] { closedInside = main.close(); });
  QString result;
  s.action.TranslateText(QStringLiteral("Bir."), 0, true, result);
  QVERIFY(!closedInside);
  QVERIFY(main.isVisible());
  QCOMPARE(s.engines[0].unloads, 0);
  QVERIFY(main.close());
}

void MainWindowTest::firstShowOpensTheAdviceWindowUnlessSwitchedOff() {
  ShellServices s;
  for (bool dontShow : {false, true}) {
    TfmRecommendations advice;
    fmRecommendations = &advice;
    // The main window's creation ticks the box from the settings.
    newSettings()->setValue("ShowRecommendations", dontShow ? 1 : 0);
    {
      TfmVaronelMain main;
      main.setStartFile({});
      main.show();
      QCOMPARE(advice.isVisible(), !dontShow);
      advice.hide();
      main.hide();
      main.show();  // only the first show opens it
      QVERIFY(!advice.isVisible());
    }
    fmRecommendations = nullptr;
  }
}

// At the first start the advice window has the keyboard: Enter closes it and puts
// nothing into the document behind it.
void MainWindowTest::theAdviceWindowHasTheKeyboardAndItsEnterStaysThere() {
  TfmRecommendations advice;
  fmRecommendations = &advice;
  const std::unique_ptr<void, void (*)(void*)> forget(&advice, [](void*) { fmRecommendations = nullptr; });
  {
    Workbench w;
    w.main.show();
    QVERIFY(advice.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &advice);
    QCOMPARE(QApplication::focusWidget(), advice.btOK);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!advice.isVisible());
    TfmMDIChild* doc = w.main.ActiveChild();
    QVERIFY(doc->OriginalEditor()->toPlainText().isEmpty());
    QVERIFY(!doc->IsModified());
    // The keyboard is back in the document.
    QTRY_COMPARE(QApplication::activeWindow(), &w.main);
    QTRY_COMPARE(QApplication::focusWidget(), doc->OriginalEditor());
    // Opened again from the help menu, it has the keyboard again; Esc closes it.
    w.main.actRecommendations->trigger();
    QTRY_COMPARE(QApplication::activeWindow(), &advice);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!advice.isVisible());
    QVERIFY(!doc->IsModified());
  }
}

// The document's changed mark follows the steps taken back: typed and taken back,
// the document stands as it was and is not marked (a paragraph break is one step,
// as any typing is). A translate request on an empty document changes nothing.
void MainWindowTest::theChangedMarkFollowsTheStepsTakenBack() {
  Workbench w;
  w.main.show();
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  TfmMDIChild* doc = w.main.ActiveChild();
  QMdiSubWindow* frame = w.main.mdiArea->currentSubWindow();
  const auto marked = [&] {
    const bool onTab = !w.main.TabCtrl->tabIcon(0).isNull();
    const bool onFrame = frame->windowTitle().endsWith(QStringLiteral(" *"));
    return onTab && onFrame && doc->IsModified() ? 1 : !onTab && !onFrame && !doc->IsModified() ? 0 : -1;
  };
  w.main.actTranslate->trigger();
  QCOMPARE(marked(), 0);
  for (QTextEdit* editor : {doc->OriginalEditor(), doc->TranslationEditor()}) {
    editor->setFocus();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      QTest::keyClick(editor, key);
      QCOMPARE(editor->document()->blockCount(), 2);
      QCOMPARE(marked(), 1);
      QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(editor->document()->blockCount(), 1);
      QCOMPARE(marked(), 0);
    }
    QTest::keyClicks(editor, "ab");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "c");
    QCOMPARE(marked(), 1);
    for (const char* text : {"ab\n", "ab", ""}) {
      QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(editor->toPlainText(), QString::fromLatin1(text));
    }
    QCOMPARE(marked(), 0);
  }
  // Saved, then changed and taken back: not marked.
  QTemporaryDir dir;
  w.dialogs->saveNames = {dir.filePath(QStringLiteral("adim.vrd"))};
  QTest::keyClicks(doc->OriginalEditor(), "Salam.");
  QVERIFY(w.main.actFileSaveExecute());
  QCOMPARE(marked(), 0);
  doc->OriginalEditor()->setFocus();
  QTest::keyClick(doc->OriginalEditor(), Qt::Key_Return);
  QCOMPARE(marked(), 1);
  w.main.actEditUndo->trigger();
  QCOMPARE(marked(), 0);
  QCOMPARE(doc->OriginalEditor()->toPlainText(), QStringLiteral("Salam."));
}

void MainWindowTest::startUpWindowsCarryTheirTexts() {
  TfmDBLoadProgress loading;
  QCOMPARE(loading.windowTitle(), QStringLiteral("Varonel"));
  QCOMPARE(loading.lbLoading->text(), QStringLiteral("yüklənir..."));
  QVERIFY(loading.lbLoading->font().bold());
  QVERIFY((loading.windowFlags() & Qt::WindowType_Mask) == Qt::Tool);

  TfmRecommendations advice;
  QCOMPARE(advice.windowTitle(), QStringLiteral("Varonel"));
  // The designed size, taller when the fonts at hand need it (a desktop whose font
  // for Arial is a wide one, a larger font for the controls): the advice is read
  // whole, without scrolling.
  const QFont appFont = QApplication::font();
  const QStringList arial = QFont::substitutes(QStringLiteral("Arial"));
  struct Fonts {
    const char* arial;
    int controlPixels;  // 0: the application's own
  };
  for (const Fonts f : {Fonts{nullptr, 0}, Fonts{"DejaVu Sans Mono", 0}, Fonts{nullptr, 24}}) {
    if (f.arial) QFont::insertSubstitution(QStringLiteral("Arial"), QLatin1String(f.arial));
    QFont controls = appFont;
    if (f.controlPixels > 0) controls.setPixelSize(f.controlPixels);
    QApplication::setFont(controls);
    TfmRecommendations shown;
    QCOMPARE(shown.width(), 669);
    QVERIFY(shown.height() >= 265);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QVERIFY2(shown.reText->verticalScrollBar()->maximum() == 0, f.arial ? f.arial : "controls");
    QFont::removeSubstitutions(QStringLiteral("Arial"));
    QFont::insertSubstitutions(QStringLiteral("Arial"), arial);
  }
  QApplication::setFont(appFont);
  QCOMPARE(advice.lbHeading->text(), QStringLiteral("DİQQƏT! İSTİFADƏ ETMƏZDƏN ÖNCƏ OXUYUN!"));
  QCOMPARE(advice.cbDontShow->text(), QStringLiteral("Proqram açılanda göstərmə"));
  QCOMPARE(advice.lbLink->text(), QStringLiteral("» Daha ətraflı"));
  QVERIFY(advice.lbLink->font().bold() && advice.lbLink->font().underline());
  advice.lbLinkMouseEnter();
  QVERIFY(advice.lbLink->font().bold() && !advice.lbLink->font().underline());
  const QStringList lines = recommendationLines();
  QCOMPARE(lines.size(), 12);
  QCOMPARE(lines.first(), QStringLiteral("Bu tərcümə sistemi mətnin ümumi mənasını çatdıra bilən, "
                                         "kifayət qədər anlaşıqlı tərcümə almağa imkan "));
  // Lines ending in a blank run on; the empty lines stay paragraph breaks.
  const QStringList paragraphs = advice.reText->toPlainText().split(QLatin1Char('\n'));
  QCOMPARE(paragraphs.size(), 7);
  QCOMPARE(paragraphs[0], lines[0] + lines[1]);
  QVERIFY(paragraphs[1].isEmpty());
  QCOMPARE(paragraphs[2], lines[3] + lines[4] + lines[5] + lines[6]);
  QCOMPARE(paragraphs.last(), lines.last());

  TfmSplash splash;
  QCOMPARE(splash.size(), QSize(389, 226));
  QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
  QVERIFY(!splash.grab().isNull());
}

void MainWindowTest::firstShowMakesANewDocumentInTheDefaultDirection() {
  Workbench w;
  w.main.show();
  QCOMPARE(w.main.documents().size(), std::size_t{1});
  QCOMPARE(w.main.documents().front()->windowTitle(),
           QStringLiteral("Sənəd1 (İngilis-Azərbaycan)"));
  QCOMPARE(w.main.cbDirection->currentIndex(), 0);
  QVERIFY(w.main.pnlTabs->isVisible());
  QCOMPARE(w.main.TabCtrl->count(), 1);
}

void MainWindowTest::firstShowOpensATextParameter() {
  QTemporaryDir dir;
  const QString text = dir.filePath(QStringLiteral("qeyd.txt"));
  QVERIFY(writeFile(text, "Merhaba dunya."));
  const QString damaged = dir.filePath(QStringLiteral("korlanmış.vrd"));
  QVERIFY(writeFile(damaged, QByteArray("varonel").leftJustified(1806, '\0') + "\xff\xff\xff\xff"));
  struct Case {
    QString parameter;
    int direction;  // chosen in the direction window
    const char* caption;  // of the one document; null: none is left
    bool advice;
    int boxes;
  };
  // Only an open that ends silently (no direction chosen) ends the first show; one
  // that fails has said so, and the advice window and the version check follow.
  const Case kCases[] = {
      {text, 2, "qeyd.txt (Türk-Azərbaycan)", true, 0},
      {text, -1, nullptr, false, 0},                                // no direction chosen
      {dir.filePath(QStringLiteral("yox.txt")), 0, nullptr, true, 1},  // no such file
      {damaged, 0, nullptr, true, 1},
  };
  for (const Case& c : kCases) {
    Workbench w;
    TfmRecommendations advice;
    fmRecommendations = &advice;
    w.dialogs->direction = c.direction;
    w.main.setStartFile(c.parameter);
    w.main.show();
    fmRecommendations = nullptr;
    QCOMPARE(advice.isVisible(), c.advice);
    QCOMPARE(int(w.boxTexts().size()), c.boxes);
    if (!c.caption) {
      QVERIFY(w.main.documents().empty());
      QVERIFY(!w.main.pnlTabs->isVisible());
      continue;
    }
    QCOMPARE(w.main.documents().size(), std::size_t{1});
    TfmMDIChild* doc = w.main.documents().front();
    QCOMPARE(doc->windowTitle(), QString::fromUtf8(c.caption));
    QCOMPARE(doc->OriginalEditor()->toPlainText(), QStringLiteral("Merhaba dunya."));
    // The file stays the user's: saving asks for a document name.
    QVERIFY(!doc->GetHasFile());
    QVERIFY(w.boxTexts().isEmpty());
  }
}

void MainWindowTest::aSecondStartHandsOverTextFilesToo() {
  Workbench w;
  QTemporaryDir dir;
  const QString rtf = dir.filePath(QStringLiteral("məktub.rtf"));
  QVERIFY(writeFile(rtf, "{\\rtf1\\ansi Salam.}"));
  TfmMDIChild* busy = w.newDocument(0, QStringLiteral("Busy."));
  w.dialogs->direction = 1;
  w.main.copyDataReceived(kCopyDataPath, pathCopyData(rtf));
  QCOMPARE(w.main.documents().size(), std::size_t{2});
  TfmMDIChild* doc = w.main.ActiveChild();
  QVERIFY(doc != busy);
  QCOMPARE(doc->windowTitle(), QStringLiteral("məktub.rtf (Azərbaycan-İngilis)"));
  QCOMPARE(doc->OriginalEditor()->toPlainText(), QStringLiteral("Salam."));
  QCOMPARE(w.main.cbDirection->currentIndex(), 1);

  // The window comes up unless the open ended silently: a file that failed has
  // shown its message, which the user should see.
  struct Case {
    QString path;
    int direction;
    bool restored;
  };
  const Case kCases[] = {
      {dir.filePath(QStringLiteral("yox.txt")), 0, true},
      {dir.filePath(QStringLiteral("yox.vrd")), 0, true},
      {dir.filePath(QStringLiteral("məktub.rtf")), 0, false},  // open already
      {dir.filePath(QStringLiteral("qeyd.docx")), -1, false},  // no direction chosen
  };
  QVERIFY(writeFile(dir.filePath(QStringLiteral("qeyd.docx")), "Plain after all."));
  w.main.show();
  for (const Case& c : kCases) {
    w.main.setWindowState(Qt::WindowMinimized);
    QVERIFY(w.main.isMinimized());
    w.dialogs->direction = c.direction;
    w.main.copyDataReceived(kCopyDataPath, pathCopyData(c.path));
    QVERIFY2(w.main.isMinimized() != c.restored, qPrintable(c.path));
  }
}

void MainWindowTest::aFailedOpenLeavesNothingBehind() {
  Workbench w;
  QTemporaryDir dir;
  struct Case {
    const char* name;
    QByteArray bytes;  // empty: no such file
    const char* box;
  };
  const Case kCases[] = {
      {"bozuk.vrd", QByteArray("not a document at all"),
       "Səhv! Bu fayl varonel sənədi deyil. (%1)"},
      {"qısa.vrd", QByteArray("varonel"), "Səhv! Bu fayl varonel sənədi deyil. (%1)"},
      {"yox.vrd", QByteArray(), "Səhv! Fayl açıla bilmədi. (%1)"},
      {"yox.txt", QByteArray(), "Səhv! Fayl açıla bilmədi. (%1)"},
      // Pictures and programs renamed: neither RTF nor text.
      {"şəkil.rtf", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10", 20),
       "Səhv! Fayl açıla bilmədi. (%1)"},
      {"proqram.txt", QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10),
       "Səhv! Fayl açıla bilmədi. (%1)"},
  };
  // A damaged document file changes nothing while its message shows or after it:
  // no window is made for it, and the document the user was on stays in front.
  QByteArray whole;
  {
    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("Soon cut short."));
    const QString saved = dir.filePath(QStringLiteral("bütöv.vrd"));
    QVERIFY(pane.SaveToFile(saved, 0));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    whole = file.readAll();
  }
  const Case kDamaged = {"korlanmış.vrd", whole.left(whole.size() - 20), "Səhv! Fayl korlanmışdır. (%1)"};
  w.dialogs->direction = 0;
  for (bool intoEmpty : {false, true}) {
    for (TfmMDIChild* d : w.main.documents()) d->frText->SetModified(false);
    w.main.actFileCloseAll->trigger();
    TfmMDIChild* other = w.newDocument(0, QStringLiteral("Other."));
    TfmMDIChild* kept = w.newDocument(0, intoEmpty ? QString() : QStringLiteral("Kept."));
    for (TfmMDIChild* d : w.main.documents()) d->frText->SetModified(false);
    QCOMPARE(w.main.ActiveChild(), kept);
    std::vector<Case> cases(std::begin(kCases), std::end(kCases));
    cases.push_back(kDamaged);
    for (const Case& c : cases) {
      w.services.boxes.clear();
      const QString path = dir.filePath(QString::fromUtf8(c.name));
      if (!c.bytes.isEmpty()) QVERIFY(writeFile(path, c.bytes));
      w.dialogs->openNames = {path};
      int tabsWhileShown = -1;
      w.services.dialogs.onShow = [&](const testsupport::ShownBox&) { tabsWhileShown = w.main.TabCtrl->count(); };
      w.main.actFileOpen->trigger();
      w.services.dialogs.onShow = {};
      QVERIFY2(w.boxTexts() == QStringList{QString::fromUtf8(c.box).arg(path)}, c.name);
      QVERIFY2(tabsWhileShown == 2, c.name);
      QVERIFY2(w.main.documents().size() == 2 && w.main.TabCtrl->count() == 2, c.name);
      QVERIFY2(w.main.ActiveChild() == kept && w.main.TabCtrl->currentIndex() == 1, c.name);
      QVERIFY2(kept->OriginalEditor()->toPlainText() == (intoEmpty ? "" : "Kept."), c.name);
      QVERIFY2(other->OriginalEditor()->toPlainText() == QStringLiteral("Other."), c.name);
      QVERIFY2(!kept->IsModified() && !other->IsModified(), c.name);
    }
  }
}

void MainWindowTest::commandsFollowTheNumberOfDocumentsAndTheDirection() {
  Workbench w;
  const QList<QAction*> alwaysOn = {w.main.actFileNew,         w.main.actFileOpen,
                                    w.main.actExitApplication, w.main.actHelp,
                                    w.main.actRecommendations, w.main.actAbout,
                                    w.main.actVaronelWebsite,  w.main.actCheckForNewVersion};
  for (QAction* a : w.main.findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (a->menu() || a->objectName().startsWith(QLatin1String("actShow"))) continue;
    QCOMPARE(a->isEnabled(), alwaysOn.contains(a));
  }
  QVERIFY(!w.main.cbDirection->isEnabled() && !w.main.btTranslate->isEnabled());
  QVERIFY(!w.main.pnlTabs->isVisibleTo(&w.main));

  struct Case {
    int direction;
    bool speech, variants;
  };
  for (const Case c : {Case{2, false, false}, Case{1, true, false}, Case{0, true, true}}) {
    w.newDocument(c.direction);
    QVERIFY(w.main.pnlTabs->isVisibleTo(&w.main));
    QVERIFY(w.main.actTranslate->isEnabled() && w.main.btTranslate->isEnabled());
    QCOMPARE(w.main.actSpeech->isEnabled(), c.speech);
    QCOMPARE(w.main.btSpeech->isEnabled(), c.speech);
    QCOMPARE(w.main.actVariants->isEnabled(), c.variants);
    QCOMPARE(w.main.btVariants->isEnabled(), c.variants);
  }
  // A right-button press on a tab activates its document first; that sets its tools.
  QTest::mouseClick(w.main.TabCtrl, Qt::RightButton, {}, w.main.TabCtrl->tabRect(0).center());
  QCOMPARE(w.main.TabCtrl->currentIndex(), 0);
  QCOMPARE(w.main.ActiveChild(), w.main.documents().front());
  QVERIFY(!w.main.actSpeech->isEnabled());
  QCOMPARE(w.main.cbDirection->currentIndex(), 2);
}

void MainWindowTest::menusCarryTheirCaptionsAndKeys() {
  Workbench w;
  QStringList menus;
  for (QAction* a : w.main.menuBar()->actions()) menus << a->text();
  QCOMPARE(menus, (QStringList{QStringLiteral("Fayl"), QStringLiteral("Redaktə"),
                               QStringLiteral("Görünüş"), QStringLiteral("Tərcümə"),
                               QStringLiteral("Pəncərə"), QStringLiteral("Kömək")}));
  QCOMPARE(w.main.actTranslate->shortcut(), QKeySequence(Qt::Key_F9));
  QCOMPARE(w.main.actSpeech->shortcut(), QKeySequence(Qt::Key_F5));
  QCOMPARE(w.main.actFilePrintTranslation->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
  QCOMPARE(w.main.actZoomIn->shortcut(),
           QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)));
  QCOMPARE(w.main.actReplace->toolTip(),
           QStringLiteral("Əvəz et (Ctrl+H)|Verilmiş mətni axtarır və onu əvəz edir "));
  QCOMPARE(w.main.btTranslate->toolTip(), QStringLiteral("Tərcümə (F9)|Sənədi tərcümə edir"));
}

void MainWindowTest::editingButtonsShowTheUsualPictures() {
  struct Case {
    const char* action;
    ToolIcon icon;
  };
  const Case kCases[] = {{"actEditUndo", ToolIcon::Undo},   {"actEditCut", ToolIcon::Cut},
                         {"actEditCopy", ToolIcon::Copy},   {"actEditPaste", ToolIcon::Paste},
                         {"actEditFind", ToolIcon::Find},   {"actFilePrintTranslation", ToolIcon::Print}};
  // A desktop theme that has the pictures: the buttons show the theme's.
  QTemporaryDir themes;
  QVERIFY(QDir(themes.path()).mkpath(QStringLiteral("sinaq/16x16/actions")));
  QVERIFY(writeFile(themes.filePath(QStringLiteral("sinaq/index.theme")),
                    "[Icon Theme]\nName=sinaq\nDirectories=16x16/actions\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n"));
  QImage square(16, 16, QImage::Format_ARGB32);
  square.fill(Qt::red);
  for (const Case& c : kCases)
    QVERIFY(square.save(themes.filePath(QStringLiteral("sinaq/16x16/actions/%1.png")
                                            .arg(QLatin1String(themeNameOf(c.icon))))));
  const QStringList paths = QIcon::themeSearchPaths();
  const QString theme = QIcon::themeName();
  QIcon::setThemeSearchPaths({themes.path()});
  QIcon::setThemeName(QStringLiteral("sinaq"));
  {
    Workbench w;
    for (const Case& c : kCases) {
      const QIcon icon = w.main.findChild<QAction*>(QLatin1String(c.action))->icon();
      QVERIFY2(icon.name() == QLatin1String(themeNameOf(c.icon)), c.action);
    }
  }
  // None: the program's own pictures, not the style's list, tick and grid.
  QIcon::setThemeName(QStringLiteral("yoxdur"));
  {
    Workbench w;
    for (const Case& c : kCases) {
      const QIcon icon = w.main.findChild<QAction*>(QLatin1String(c.action))->icon();
      const QImage shown = icon.pixmap(16).toImage();
      QVERIFY2(shown == drawnToolIcon(c.icon).pixmap(16).toImage(), c.action);
      for (QStyle::StandardPixmap old :
           {QStyle::SP_FileDialogDetailedView, QStyle::SP_DialogApplyButton,
            QStyle::SP_FileDialogListView, QStyle::SP_FileDialogContentsView})
        QVERIFY2(shown != QApplication::style()->standardIcon(old).pixmap(16).toImage(), c.action);
    }
  }
  QIcon::setThemeSearchPaths(paths);
  QIcon::setThemeName(theme);
}

void MainWindowTest::altAndF10WalkTheMenusFromTheKeyboard() {
  Workbench w;
  w.main.show();
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  QMenuBar* bar = w.main.menuBar();
  const QList<QAction*> menus = bar->actions();
  QTextEdit* editor = w.main.ActiveChild()->OriginalEditor();
  // Alt pressed and let go alone, or F10.
  const std::function<void()> kEntries[] = {
      [editor] {
        QTest::keyPress(editor, Qt::Key_Alt);
        QTest::keyRelease(editor, Qt::Key_Alt);
      },
      [editor] { QTest::keyClick(editor, Qt::Key_F10); },
  };
  for (const auto& enter : kEntries) {
    editor->setFocus();
    QVERIFY(!bar->activeAction());
    enter();
    QCOMPARE(bar->activeAction(), menus.at(0));
    QCOMPARE(QApplication::focusWidget(), bar);
    // The arrows walk the bar, round its end too.
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->activeAction(), menus.at(1));
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->activeAction(), menus.last());
    QTest::keyClick(bar, Qt::Key_Right);
    // Down opens "Fayl" and walks its entries; Esc closes it and leaves the bar.
    QTest::keyClick(bar, Qt::Key_Down);
    auto* file = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(file);
    QCOMPARE(file, menus.at(0)->menu());
    QTest::keyClick(file, Qt::Key_Down);
    QCOMPARE(file->activeAction(), w.main.actFileOpen);
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!bar->activeAction());
  }
  // The captions are the menus' own, without access letters.
  for (QAction* menu : menus) QVERIFY2(!menu->text().contains(u'&'), qPrintable(menu->text()));
}

// The title the keyboard stands on in the bar is coloured before any menu opens; Alt
// with a menu's first letter opens it, Alt with another letter does nothing, and no
// letter ever goes into the document with Alt; a letter typed while the bar has the
// keyboard is typed into the document.
void MainWindowTest::theMenuTheKeyboardStandsOnShowsAndNoLetterIsLost() {
  Workbench w;
  w.main.show();
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  QMenuBar* bar = w.main.menuBar();
  const QList<QAction*> menus = bar->actions();
  QTextEdit* editor = w.main.ActiveChild()->OriginalEditor();
  editor->setFocus();
  // The pixels of the first title in the highlight colour.
  const auto lit = [bar, &menus] {
    const QImage picture = bar->grab(bar->actionGeometry(menus.at(0))).toImage();
    const QRgb highlight = bar->palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) count += picture.pixel(x, y) == highlight;
    return count;
  };
  QCOMPARE(lit(), 0);
  QTest::keyClick(editor, Qt::Key_F10);
  QCOMPARE(bar->activeAction(), menus.at(0));
  QVERIFY2(lit() > 20, qPrintable(QString::number(lit())));
  // A letter while the bar has the keyboard: typed into the document.
  QTest::keyClick(bar, Qt::Key_H);
  QCOMPARE(QApplication::focusWidget(), editor);
  QVERIFY(!bar->activeAction());
  QCOMPARE(editor->toPlainText(), QStringLiteral("h"));
  QCOMPARE(lit(), 0);

  struct AltKey {
    Qt::Key key;
    int menu;  // -1: none
  };
  for (const AltKey k : {AltKey{Qt::Key_F, 0}, AltKey{Qt::Key_R, 1}, AltKey{Qt::Key_G, 2},
                         AltKey{Qt::Key_T, 3}, AltKey{Qt::Key_P, 4}, AltKey{Qt::Key_K, 5},
                         AltKey{Qt::Key_Q, -1}, AltKey{Qt::Key_Z, -1}}) {
    editor->setFocus();
    QTest::keyClick(editor, k.key, Qt::AltModifier);
    QCOMPARE(editor->toPlainText(), QStringLiteral("h"));
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (k.menu < 0) {
      QVERIFY(!open);
      continue;
    }
    QVERIFY(open);
    QCOMPARE(open, menus.at(k.menu)->menu());
    QVERIFY(open->activeAction());
    // Esc closes the menu and leaves the keyboard on its title, which shows; the
    // next letter goes into the document.
    QTest::keyClick(open, Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(QApplication::focusWidget(), bar);
    QCOMPARE(bar->activeAction(), menus.at(k.menu));
    QTest::keyClick(bar, Qt::Key_X);
    QCOMPARE(QApplication::focusWidget(), editor);
    QCOMPARE(editor->toPlainText(), QStringLiteral("hx"));
    QTest::keyClick(editor, Qt::Key_Backspace);
  }
}

void MainWindowTest::ctrlPlusOfTheMainKeysZoomsWhereverTheKeyboardIs() {
  Workbench w;
  w.main.show();
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  TfmMDIChild* doc = w.main.ActiveChild();
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* zoom;
  };
  // The key presses as this window system reports them; a shifted "=" comes as
  // Ctrl++ where the keyboard's other sequences are known (see
  // eachKeyOfTheWindowMeetsOneCommand), and reaches the editor as Ctrl+Shift++ here.
  const Key kKeys[] = {
      {Qt::Key_Plus, Qt::ControlModifier, "125%"},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, "150%"},  // "+" over "="
      {Qt::Key_Equal, Qt::ControlModifier, "200%"},
      {Qt::Key_Minus, Qt::ControlModifier, "150%"},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "200%"},
      {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "150%"},
  };
  // From the editor and from a tool that has the keyboard.
  for (QWidget* focus : {static_cast<QWidget*>(doc->OriginalEditor()),
                         static_cast<QWidget*>(w.main.cbZoom)}) {
    w.main.cbZoom->setCurrentText(QStringLiteral("100%"));
    w.main.cbZoomChange();
    for (const Key& k : kKeys) {
      if (focus == w.main.cbZoom && k.modifiers.testFlag(Qt::ShiftModifier)) {
        w.main.actZoomIn->trigger();  // the Ctrl++ the window system adds
        continue;
      }
      focus->setFocus();
      QTest::keyClick(focus, k.key, k.modifiers);
      QVERIFY2(doc->GetZoomText() == QLatin1String(k.zoom),
               qPrintable(QKeySequence(k.key | k.modifiers).toString() + u' ' +
                          doc->GetZoomText()));
    }
  }
  QVERIFY(doc->OriginalEditor()->toPlainText().isEmpty());
}

// Every key of a command reaches it: the command belongs to the window (a command
// shown only through stand-ins in the menus and tool rows would never hear its key),
// and every key press meets exactly one sequence of the window. The window system
// reports one press as several sequences, the first as typed and then with the
// modifiers that made the character taken off; when two of them belong to the
// window, the press is ambiguous and does nothing.
void MainWindowTest::eachKeyOfTheWindowMeetsOneCommand() {
  Workbench w;
  w.main.show();
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  std::vector<std::pair<QKeySequence, QAction*>> keys;
  for (QAction* a : w.main.findChildren<QAction*>()) {
    if (a->shortcuts().isEmpty() || a->shortcutContext() == Qt::WidgetShortcut) continue;
    QVERIFY2(belongsToWindow(a, &w.main), qPrintable(a->objectName()));
    for (const QKeySequence& k : a->shortcuts()) keys.emplace_back(k, a);
  }
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t j = i + 1; j < keys.size(); ++j)
      QVERIFY2(keys[i].first != keys[j].first, qPrintable(keys[i].first.toString()));

  const auto seq = [](Qt::KeyboardModifiers m, Qt::Key k) { return QKeySequence(QKeyCombination(m, k)); };
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  struct Press {
    const char* name;
    QList<QKeySequence> reported;
    QAction* command;
  };
  const Press kPresses[] = {
      {"Ctrl and = (US)", {seq(ctrl, Qt::Key_Equal)}, w.main.actZoomIn},
      {"Ctrl, Shift and = (US)", {seq(ctrl | Qt::ShiftModifier, Qt::Key_Equal), seq(ctrl, Qt::Key_Plus)},
       w.main.actZoomIn},
      {"Ctrl and + of its own key", {seq(ctrl, Qt::Key_Plus)}, w.main.actZoomIn},
      {"Ctrl and the pad's +", {seq(ctrl | Qt::KeypadModifier, Qt::Key_Plus)}, w.main.actZoomIn},
      {"Ctrl and -", {seq(ctrl, Qt::Key_Minus)}, w.main.actZoomOut},
      {"Ctrl and the pad's -", {seq(ctrl | Qt::KeypadModifier, Qt::Key_Minus)}, w.main.actZoomOut},
      {"F5", {QKeySequence(Qt::Key_F5)}, w.main.actSpeech},
      {"F9", {QKeySequence(Qt::Key_F9)}, w.main.actTranslate},
  };
  for (const Press& p : kPresses) {
    // The pad's own sequence first; without a command for it, the same press without
    // the pad, as the window system also tries it.
    std::vector<QAction*> met;
    for (const bool withoutPad : {false, true}) {
      for (QKeySequence reported : p.reported) {
        if (withoutPad) reported = QKeySequence(QKeyCombination(reported[0].keyboardModifiers() & ~Qt::KeypadModifier, reported[0].key()));
        for (const auto& [k, a] : keys)
          if (k == reported) met.push_back(a);
      }
      if (!met.empty()) break;
    }
    QVERIFY2(met.size() == 1, qPrintable(QStringLiteral("%1: %2 commands").arg(p.name).arg(met.size())));
    QVERIFY2(met.front() == p.command, p.name);
  }
}

void MainWindowTest::newDocumentTakesTheChosenDirectionOrNothing() {
  Workbench w;
  w.dialogs->direction = -1;
  w.main.actFileNew->trigger();
  QVERIFY(w.main.documents().empty());

  w.dialogs->direction = 1;
  w.main.actFileNew->trigger();
  QCOMPARE(w.main.documents().size(), std::size_t{1});
  QCOMPARE(w.main.ActiveChild()->GetDirection(), 1);
  QCOMPARE(w.main.cbDirection->currentIndex(), 1);

  // A direction that does not load makes no window.
  w.services.engines[2].loadFailures = 1;
  w.dialogs->direction = 2;
  w.main.actFileNew->trigger();
  QCOMPARE(w.main.documents().size(), std::size_t{1});
  w.main.actFileNew->trigger();
  QCOMPARE(w.main.documents().back()->GetTitle(), QStringLiteral("Sənəd3"));
}

void MainWindowTest::closeAllStartsWithTheLeastRecentlyUsedAndCancelKeepsTheRest() {
  Workbench w;
  w.main.show();
  // The first show made the first document.
  TfmMDIChild* first = w.main.documents().front();
  first->OriginalEditor()->insertPlainText(QStringLiteral("First."));
  QCOMPARE(w.newDocument(0, QStringLiteral("Second."))->GetTitle(), QStringLiteral("Sənəd2"));
  TfmMDIChild* third = w.newDocument(0);
  third->frText->SetModified(false);
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  // Used order: second, first, third (the active one). Neither the order of
  // creation nor its reverse starts with the second.
  const auto windows = w.main.mdiArea->subWindowList();
  for (int i : {1, 0, 2}) w.main.mdiArea->setActiveSubWindow(windows.at(i));
  QCOMPARE(w.main.ActiveChild(), third);
  const QString question =
      QStringLiteral("\"%1\" faylında dəyişiklikləri yadda saxlamaq istəyirsiniz?");

  w.services.answer = vrn::DialogResult::Cancel;
  w.main.actFileCloseAll->trigger();
  QCOMPARE(w.boxTexts(), QStringList{question.arg(QStringLiteral("Sənəd2"))});
  QCOMPARE(w.main.documents().size(), std::size_t{3});

  w.services.answer = vrn::DialogResult::No;
  w.main.actFileCloseAll->trigger();
  QVERIFY(w.main.documents().empty());
  // The question brought the second to the front, so it is now the most recently
  // used: the first goes before it. The unmodified third asked nothing.
  QCOMPARE(w.boxTexts(), (QStringList{question.arg(QStringLiteral("Sənəd2")),
                                      question.arg(QStringLiteral("Sənəd1")),
                                      question.arg(QStringLiteral("Sənəd2"))}));
  QVERIFY(!w.main.pnlTabs->isVisible());
  QVERIFY(!w.main.actTranslate->isEnabled());
}

void MainWindowTest::exitWithCancelKeepsTheProgramRunning() {
  Workbench w;
  w.main.show();
  w.newDocument(0, QStringLiteral("Unsaved."));
  w.services.answer = vrn::DialogResult::Cancel;
  QVERIFY(!w.main.close());
  QVERIFY(w.main.isVisible());
  QCOMPARE(w.services.engines[0].unloads, 0);
  QVERIFY(!newSettings()->contains("fLeft"));

  w.services.answer = vrn::DialogResult::No;
  w.main.actExitApplication->trigger();
  QVERIFY(!w.main.isVisible());
  QCOMPARE(w.services.engines[0].unloads, 1);
  QVERIFY(newSettings()->contains("fLeft"));
}

void MainWindowTest::exitWithYesSavesTheDocumentNamedInTheQuestion() {
  Workbench w;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("birinci.vrd"));
  QVERIFY(w.newDocument(0, QStringLiteral("First.")));
  TfmMDIChild* second = w.newDocument(0, QStringLiteral("Second."));
  QCOMPARE(w.main.ActiveChild(), second);
  // Yes to both; the second save dialog is cancelled, so the program stays with both
  // documents open, the first saved.
  w.services.answer = vrn::DialogResult::Yes;
  w.dialogs->saveNames = {path};
  // Each document asked about is the one in front while it is asked.
  QStringList inFront;
  w.services.dialogs.onShow = [&](const testsupport::ShownBox&) {
    inFront << w.main.ActiveChild()->GetTitle();
  };
  QVERIFY(!w.main.close());
  w.services.dialogs.onShow = nullptr;
  const QString question =
      QStringLiteral("\"%1\" faylında dəyişiklikləri yadda saxlamaq istəyirsiniz?");
  QCOMPARE(w.boxTexts(), (QStringList{question.arg(QStringLiteral("Sənəd1")),
                                      question.arg(QStringLiteral("Sənəd2"))}));
  QCOMPARE(inFront, (QStringList{QStringLiteral("Sənəd1"), QStringLiteral("Sənəd2")}));
  QCOMPARE(w.dialogs->saveDialogs.front().fileName, QStringLiteral("Sənəd1.vrd"));
  QCOMPARE(w.main.documents().size(), std::size_t{2});
  QCOMPARE(w.main.documents().back(), second);
  TfmMDIChild* first = w.main.documents().front();
  QCOMPARE(first->GetFilePath(), path);
  QVERIFY(!first->IsModified() && second->IsModified());
  QCOMPARE(w.services.engines[0].unloads, 0);
  const std::optional<DocumentFileRead> saved = readDocumentForPane(path);
  QVERIFY(saved);
  QCOMPARE(saved->original.plainText(), std::u16string(u"First."));
}

// The quit asks about every changed document before it closes any: Cancel at any
// question, or a save that does not happen, leaves every document open as it was,
// the unchanged ones too.
void MainWindowTest::aCancelledQuitClosesNoDocument() {
  using vrn::DialogResult;
  struct Case {
    const char* name;
    std::vector<DialogResult> answers;  // to the questions in turn
    int questions;
  };
  const Case cases[] = {
      {"Cancel at the first", {DialogResult::Cancel}, 1},
      {"No, then Cancel", {DialogResult::No, DialogResult::Cancel}, 2},
      {"Yes, the save dialog cancelled", {DialogResult::Yes}, 1},
      {"No, then Yes with the save dialog cancelled", {DialogResult::No, DialogResult::Yes}, 2},
  };
  for (const Case& c : cases) {
    Workbench w;
    w.main.show();
    TfmMDIChild* unchanged = w.main.documents().front();  // the first show's, least recently used
    TfmMDIChild* changed1 = w.newDocument(0, QStringLiteral("First."));
    TfmMDIChild* changed2 = w.newDocument(0, QStringLiteral("Second."));
    const std::vector<TfmMDIChild*> before = w.main.documents();
    std::size_t asked = 0;
    w.services.dialogs.onShow = [&](const testsupport::ShownBox&) {
      w.services.answer = c.answers.at(std::min(asked++, c.answers.size() - 1));
    };
    QVERIFY2(!w.main.close(), c.name);
    w.services.dialogs.onShow = nullptr;
    QVERIFY2(w.main.isVisible(), c.name);
    QVERIFY2(w.main.documents() == before, c.name);
    QVERIFY2(int(w.boxTexts().size()) == c.questions, c.name);
    QVERIFY2(!unchanged->IsModified() && changed1->IsModified() && changed2->IsModified(), c.name);
    QVERIFY2(changed1->OriginalEditor()->toPlainText() == QStringLiteral("First."), c.name);
    QVERIFY2(w.main.TabCtrl->count() == 3, c.name);
    QVERIFY2(w.services.engines[0].unloads == 0, c.name);

    // Answered No throughout, the quit closes everything, each question asked once.
    w.services.answer = DialogResult::No;
    QVERIFY2(w.main.close(), c.name);
    QVERIFY2(w.main.documents().empty(), c.name);
    QVERIFY2(int(w.boxTexts().size()) == c.questions + 2, c.name);
    QVERIFY2(w.services.engines[0].unloads == 1, c.name);
  }
}

void MainWindowTest::openingComparesWholePaths() {
  Workbench w;
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a")) &&
          QDir(dir.path()).mkpath(QStringLiteral("b")));
  const QString inA = dir.filePath(QStringLiteral("a/qeyd.vrd"));
  const QString inB = dir.filePath(QStringLiteral("b/qeyd.vrd"));
  for (const QString& path : {inA, inB}) {
    TfmMDIChild* doc = w.newDocument(0, QFileInfo(path).path());
    QVERIFY(doc->SaveDocument(path));
    doc->close();
  }
  QVERIFY(w.main.documents().empty());

  QVERIFY(w.main.OpenDocument(inA));
  // The file of the same name in another folder is another document.
  QVERIFY(w.main.OpenDocument(inB));
  QCOMPARE(w.main.documents().size(), std::size_t{2});
  QCOMPARE(w.main.ActiveChild()->OriginalEditor()->toPlainText(), QFileInfo(inB).path());

  // The same file again (also by another spelling of its path) comes to the front.
  QVERIFY(!w.main.OpenDocument(dir.filePath(QStringLiteral("b/../a/qeyd.vrd"))));
  QCOMPARE(w.main.documents().size(), std::size_t{2});
  QCOMPARE(w.main.ActiveChild()->GetFilePath(), inA);

  // Other names end silently.
  QVERIFY(!w.main.OpenDocument(dir.filePath(QStringLiteral("a/qeyd.txt"))));
  QVERIFY(w.boxTexts().isEmpty());
}

void MainWindowTest::openingATextFileFillsTheEmptyActiveDocument() {
  Workbench w;
  QTemporaryDir dir;
  const QString text = dir.filePath(QStringLiteral("mətn.txt"));
  QFile file(text);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("Salam dunya.");
  file.close();

  TfmMDIChild* empty = w.newDocument(0);
  w.dialogs->openNames = {text};
  w.dialogs->direction = 2;
  w.main.actFileOpen->trigger();
  QCOMPARE(w.main.documents().size(), std::size_t{1});
  QCOMPARE(empty->OriginalEditor()->toPlainText(), QStringLiteral("Salam dunya."));
  QCOMPARE(empty->GetDirection(), 2);
  // Named after its file, which does not become the document's file.
  QCOMPARE(empty->GetTitle(), QStringLiteral("mətn.txt"));
  QVERIFY(!empty->GetHasFile());
  QCOMPARE(w.main.TabCtrl->tabText(0), QStringLiteral("mətn.txt (Türk-Azərbaycan)"));

  // Now the active document has text: a new one takes another file.
  const QString other = dir.filePath(QStringLiteral("başqa.txt"));
  QVERIFY(writeFile(other, "Other text."));
  w.dialogs->openNames = {other};
  w.main.actFileOpen->trigger();
  QCOMPARE(w.main.documents().size(), std::size_t{2});
  TfmMDIChild* second = w.main.ActiveChild();
  QCOMPARE(second->GetTitle(), QStringLiteral("başqa.txt"));
  // Saved as a document, it proposes the file's name as a document's.
  w.dialogs->saveNames.clear();
  w.main.actFileSave->trigger();
  QCOMPARE(w.dialogs->saveDialogs.back().fileName, QStringLiteral("başqa.vrd"));

  // The same file again (by another spelling of its path too) brings its document
  // to the front and asks nothing, as a document file does.
  const std::size_t asked = w.dialogs->directionsAsked.size();
  w.dialogs->openNames = {dir.filePath(QStringLiteral("./mətn.txt"))};
  w.main.actFileOpen->trigger();
  QCOMPARE(w.main.documents().size(), std::size_t{2});
  QCOMPARE(w.main.TabCtrl->count(), 2);
  QCOMPARE(w.main.ActiveChild(), empty);
  QCOMPARE(w.dialogs->directionsAsked.size(), asked);

  // An empty document that has a file of its own takes a text file as well, and
  // keeps its name and its file.
  const QString saved = dir.filePath(QStringLiteral("boş.vrd"));
  TfmMDIChild* withFile = w.newDocument(0);
  QVERIFY(withFile->SaveDocument(saved));
  w.dialogs->openNames = {dir.filePath(QStringLiteral("üçüncü.txt"))};
  QVERIFY(writeFile(w.dialogs->openNames.first(), "Third."));
  w.main.actFileOpen->trigger();
  QCOMPARE(w.main.documents().size(), std::size_t{3});
  QCOMPARE(withFile->OriginalEditor()->toPlainText(), QStringLiteral("Third."));
  QCOMPARE(withFile->GetTitle(), QStringLiteral("boş.vrd"));
  QCOMPARE(withFile->GetFilePath(), saved);
}

// A text or RTF file opened into a document is the file as it is: the document is
// unchanged, and closes without a question, until the user edits it.
void MainWindowTest::anOpenedFileIsUnchangedUntilEdited() {
  const struct {
    const char* name;
    QByteArray bytes;
    bool intoNew;  // into a new document rather than the empty active one
  } cases[] = {
      {"text.txt", "Salam dunya.", false},
      {"text.rtf", "{\\rtf1 {\\b Salam} dunya.\\par}", false},
      {"table.rtf", "{\\rtf1 \\trowd\\cellx1000\\cellx2000 Bir\\cell Iki\\cell\\row Son.\\par}", false},
      {"list.rtf", "{\\rtf1 {\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec}Bir.\\par}", true},
  };
  for (const auto& c : cases) {
    Workbench w;
    w.main.show();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8(c.name));
    QVERIFY(writeFile(path, c.bytes));
    if (c.intoNew) w.newDocument(0, QStringLiteral("Busy."))->frText->SetModified(false);
    w.dialogs->openNames = {path};
    w.main.actFileOpen->trigger();
    TfmMDIChild* doc = w.main.ActiveChild();
    QVERIFY2(doc->GetTitle() == QString::fromUtf8(c.name), c.name);
    QVERIFY2(!doc->OriginalEditor()->toPlainText().isEmpty(), c.name);
    QVERIFY2(!doc->IsModified(), c.name);
    QVERIFY2(w.main.TabCtrl->tabText(w.main.TabCtrl->currentIndex()) == doc->windowTitle(), c.name);
    w.main.actFileClose->trigger();
    QVERIFY2(w.boxTexts().isEmpty(), c.name);
    QVERIFY2(std::find(w.main.documents().begin(), w.main.documents().end(), doc) ==
                 w.main.documents().end(), c.name);
  }
  // An edit after the opening is a change like any other.
  Workbench w;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.rtf"));
  QVERIFY(writeFile(path, "{\\rtf1 Bir.\\par}"));
  w.newDocument(0);
  w.dialogs->openNames = {path};
  w.main.actFileOpen->trigger();
  w.main.ActiveChild()->OriginalEditor()->insertPlainText(QStringLiteral("x"));
  QVERIFY(w.main.ActiveChild()->IsModified());
  w.services.answer = vrn::DialogResult::Cancel;
  w.main.actFileClose->trigger();
  QCOMPARE(w.boxTexts().size(), 1);
}

void MainWindowTest::theFileIsReadBeforeItsDirectionIsAsked() {
  Workbench w;
  QTemporaryDir dir;
  struct Case {
    const char* name;
    QByteArray bytes;
    int preselected;  // -1: no direction asked (the file failed)
  };
  const Case kCases[] = {
      {"az.txt", "Mən hər gün kitab oxuyuram.", kDirectionAzEn},
      {"tr.txt", "Bugün hava çok güzel, değil mi? Kuşlar uçuyor.", kDirectionTrAz},
      {"en.txt", "I read a book every day.", kDirectionEnAz},
      // "ə" decides, also beside the Turkish letters and in an RTF file.
      {"az.rtf", "{\\rtf1\\ansi\\ansicpg1254 Ba\\u287?\\u305?r \\u601?lbətt\\par}", kDirectionAzEn},
      {"tr.rtf", "{\\rtf1\\ansi Ka\\u287?\\u305?t\\par}", kDirectionTrAz},
      {"bad.rtf", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), -1},
      {"missing.txt", QByteArray(), -1},
  };
  w.dialogs->direction = -1;  // the window is cancelled: nothing opens
  for (const Case& c : kCases) {
    w.dialogs->directionsAsked.clear();
    w.services.boxes.clear();
    const QString path = dir.filePath(QString::fromUtf8(c.name));
    if (!c.bytes.isEmpty()) QVERIFY(writeFile(path, c.bytes));
    w.dialogs->openNames = {path};
    w.main.actFileOpen->trigger();
    QVERIFY(w.main.documents().empty());
    if (c.preselected < 0) {
      QVERIFY2(w.dialogs->directionsAsked.empty(), c.name);
      QVERIFY2(w.boxTexts() == QStringList{QStringLiteral("Səhv! Fayl açıla bilmədi. (%1)").arg(path)},
               c.name);
      continue;
    }
    QVERIFY2(w.boxTexts().isEmpty(), c.name);
    QVERIFY2(w.dialogs->directionsAsked.size() == 1, c.name);
    QVERIFY2(w.dialogs->directionsAsked[0].fileName == path, c.name);
    QVERIFY2(w.dialogs->directionsAsked[0].preselected == c.preselected, c.name);
  }
  // A new document starts on the direction of the document in front, or the last
  // choice when there is none.
  w.dialogs->directionsAsked.clear();
  w.dialogs->direction = kDirectionTrAz;
  w.main.actFileNew->trigger();
  w.main.actFileNew->trigger();
  QCOMPARE(w.dialogs->directionsAsked.size(), std::size_t{2});
  QCOMPARE(w.dialogs->directionsAsked[0].preselected, -1);
  QCOMPARE(w.dialogs->directionsAsked[1].preselected, kDirectionTrAz);
  QVERIFY(w.dialogs->directionsAsked[1].fileName.isEmpty());
}

void MainWindowTest::lettersTellTheDirection() {
  struct Case {
    const char16_t* text;
    int direction;
  };
  constexpr Case kCases[] = {
      {u"", kDirectionEnAz},
      {u"Hello, world.", kDirectionEnAz},
      {u"Çok güzel bir gün.", kDirectionEnAz},  // ç, ü, ö are both languages'
      {u"Işık", kDirectionTrAz},
      {u"ŞEHİR", kDirectionTrAz},
      {u"dağ", kDirectionTrAz},
      {u"Bağça və ağac", kDirectionAzEn},  // ə wins over ğ
      {u"ƏLİ", kDirectionAzEn},
  };
  for (const Case& c : kCases)
    QVERIFY2(directionOfLetters(c.text) == c.direction,
             qPrintable(QString::fromUtf16(c.text)));
}

void MainWindowTest::fileDialogsOpenInTheDocumentsFolder() {
  Workbench w;
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a")) &&
          QDir(dir.path()).mkpath(QStringLiteral("b")));
  const QString a = dir.filePath(QStringLiteral("a"));
  const QString b = dir.filePath(QStringLiteral("b"));
  // A folder kept from an earlier session that is gone now counts as none.
  newSettings()->setValue("LastFolder", dir.filePath(QStringLiteral("silinib")));

  // No document and no folder used yet: the home folder, never the program's.
  w.main.actFileOpen->trigger();
  QCOMPARE(w.dialogs->openFolders.last(), QDir::homePath());

  // A text file opened from a: its document's dialogs show a.
  const QString text = a + QStringLiteral("/qeyd.txt");
  QVERIFY(writeFile(text, "Note."));
  w.dialogs->openNames = {text};
  w.main.actFileOpen->trigger();
  TfmMDIChild* imported = w.main.ActiveChild();
  w.main.actFileOpen->trigger();
  QCOMPARE(w.dialogs->openFolders.last(), a);
  w.main.actFileSaveTranslation->trigger();
  QCOMPARE(w.dialogs->saveDialogs.back().folder, a);

  // A new document has no folder: the last one used, kept in the settings.
  TfmMDIChild* fresh = w.newDocument(0, QStringLiteral("Fresh."));
  w.main.actFileOpen->trigger();
  QCOMPARE(w.dialogs->openFolders.last(), a);
  QCOMPARE(newSettings()->value("LastFolder").toString(), a);

  // Saved into b, the document's dialogs show b; Save As proposes the document's
  // own name.
  w.dialogs->saveNames = {b + QStringLiteral("/təzə.vrd")};
  QVERIFY(w.main.actFileSaveExecute());
  QCOMPARE(w.dialogs->saveDialogs.back().folder, a);
  QCOMPARE(w.dialogs->saveDialogs.back().fileName, QStringLiteral("Sənəd1.vrd"));
  QCOMPARE(fresh->GetFilePath(), b + QStringLiteral("/təzə.vrd"));
  QVERIFY(!w.main.actFileSaveAsExecute());
  QCOMPARE(w.dialogs->saveDialogs.back().folder, b);
  QCOMPARE(w.dialogs->saveDialogs.back().fileName, QStringLiteral("təzə.vrd"));
  // Ctrl+S of a document with a file asks nothing; a side's save of another
  // document (cancelled) leaves this one's name as it is.
  for (QMdiSubWindow* sub : w.main.mdiArea->subWindowList())
    if (sub->widget() == imported) w.main.mdiArea->setActiveSubWindow(sub);
  w.main.actFileSaveOriginal->trigger();
  QCOMPARE(w.dialogs->saveDialogs.back().fileName, QStringLiteral("qeyd - Orijinal.rtf"));
  for (QMdiSubWindow* sub : w.main.mdiArea->subWindowList())
    if (sub->widget() == fresh) w.main.mdiArea->setActiveSubWindow(sub);
  QVERIFY(!w.main.actFileSaveAsExecute());
  QCOMPARE(w.dialogs->saveDialogs.back().fileName, QStringLiteral("təzə.vrd"));
  const std::size_t shown = w.dialogs->saveDialogs.size();
  QVERIFY(w.main.actFileSaveExecute());
  QCOMPARE(w.dialogs->saveDialogs.size(), shown);
  QVERIFY(!w.main.actFileSaveAsExecute());
  QCOMPARE(w.dialogs->saveDialogs.back().fileName, QStringLiteral("təzə.vrd"));
}

void MainWindowTest::eachSideIsSavedUnderItsOwnNameAndTitle() {
  struct NameCase {
    const char* title;
    bool original;
    const char* sourceFile;
    const char* proposed;
  };
  // The proposal never names the file the source came from, in either kind.
  const NameCase kNames[] = {
      {"Sənəd1", true, "", "Sənəd1 - Orijinal.rtf"},
      {"Sənəd1", false, "", "Sənəd1 - Tərcümə.rtf"},
      {"qeyd.txt", false, "/d/qeyd.txt", "qeyd - Tərcümə.rtf"},
      {"hesabat.VRD", true, "", "hesabat - Orijinal.rtf"},
      {"x.vrd", true, "/d/x - Orijinal.txt", "x - Orijinal (2).rtf"},
      {"x.vrd", true, "/d/X - ORİJİNAL.rtf", "x - Orijinal (2).rtf"},
      {"a.rtf", false, "/d/a - Tərcümə.txt", "a - Tərcümə (2).rtf"},
  };
  for (const NameCase& c : kNames)
    QVERIFY2(sideFileName(QString::fromUtf8(c.title), c.original, QString::fromUtf8(c.sourceFile)) ==
                 QString::fromUtf8(c.proposed),
             c.proposed);

  Workbench w;
  QTemporaryDir dir;
  const QString source = dir.filePath(QStringLiteral("məktub.txt"));
  QVERIFY(writeFile(source, "Dear Peter."));
  w.dialogs->openNames = {source};
  w.main.actFileOpen->trigger();
  TfmMDIChild* doc = w.main.ActiveChild();
  doc->frText->SetTranslationText(QStringLiteral("Hörmətli Peter."));
  struct Side {
    QAction* command;
    const char* title;
    const char* name;
    const char* text;
  };
  // The second side is proposed in the kind the first was saved in.
  const Side kSides[] = {
      {w.main.actFileSaveOriginal, "Orijinalı yadda saxla", "məktub - Orijinal.rtf", "Dear Peter."},
      {w.main.actFileSaveTranslation, "Tərcüməni yadda saxla", "məktub - Tərcümə.txt",
       "Hörmətli Peter."},
  };
  for (const Side& side : kSides) {
    // The proposed name is taken: "Xeyr" to the question shows the dialog again,
    // where it was, and the second name chosen is written.
    const QString taken = dir.filePath(QString::fromUtf8(side.name));
    QVERIFY(writeFile(taken, "keep"));
    const QString chosen = dir.filePath(QStringLiteral("başqa.txt"));
    w.services.answer = vrn::DialogResult::No;
    w.services.boxes.clear();
    w.dialogs->saveDialogs.clear();
    w.dialogs->saveNames = {taken, chosen};
    w.dialogs->saveExtensions = {QStringLiteral("rtf"), QStringLiteral("txt")};
    QFile::remove(chosen);
    side.command->trigger();
    QCOMPARE(w.dialogs->saveDialogs.size(), std::size_t{2});
    for (const auto& shown : w.dialogs->saveDialogs) {
      QCOMPARE(shown.title, QString::fromUtf8(side.title));
      QCOMPARE(shown.folder, dir.path());
      QCOMPARE(shown.fileName, QString::fromUtf8(side.name));
    }
    QCOMPARE(w.boxTexts().size(), 1);
    QFile kept(taken);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep"));
    QFile written(chosen);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), QString::fromUtf8(side.text));
  }
  // The source file is untouched.
  QFile original(source);
  QVERIFY(original.open(QIODevice::ReadOnly));
  QCOMPARE(original.readAll(), QByteArray("Dear Peter."));
}

void MainWindowTest::savingOntoAnotherOpenDocumentIsRefused() {
  Workbench w;
  QTemporaryDir dir;
  const QString taken = dir.filePath(QStringLiteral("bir.vrd"));
  TfmMDIChild* first = w.newDocument(0, QStringLiteral("One."));
  QVERIFY(first->SaveDocument(taken));
  TfmMDIChild* second = w.newDocument(0, QStringLiteral("Two."));

  w.dialogs->saveNames = {taken};
  QVERIFY(!w.main.actFileSaveExecute(second));
  QCOMPARE(w.boxTexts(),
           QStringList{QStringLiteral("Bu fayl Varonelda açılıb. Onun əvəz etmək olmaz")});
  QVERIFY(!second->GetHasFile());

  // Save As of a document onto its own file asks nothing.
  w.main.mdiArea->setActiveSubWindow(w.main.mdiArea->subWindowList().at(0));
  w.dialogs->saveNames = {taken};
  QVERIFY(w.main.actFileSaveAsExecute());
  QCOMPARE(w.boxTexts().size(), 1);

  // Replacing an existing file needs Yes.
  const QString existing = dir.filePath(QStringLiteral("var.vrd"));
  QFile file(existing);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  w.main.mdiArea->setActiveSubWindow(w.main.mdiArea->subWindowList().at(1));
  w.services.answer = vrn::DialogResult::No;
  w.dialogs->saveNames = {existing};
  QVERIFY(!w.main.actFileSaveExecute());
  // The question names the file it is about.
  QCOMPARE(w.boxTexts().last(),
           QStringLiteral("Bu adlı fayl artıq mövcuddur. Onu əvəz etmək istəyirsiniz?\r") +
               QDir::toNativeSeparators(existing));
  QCOMPARE(QFileInfo(existing).size(), 0);
  w.services.answer = vrn::DialogResult::Yes;
  w.dialogs->saveNames = {existing};
  QVERIFY(w.main.actFileSaveExecute());
  QVERIFY(QFileInfo(existing).size() > 0);

  // One side as text: the side filter and the document's name.
  const QString side = dir.filePath(QStringLiteral("tərəf.txt"));
  w.dialogs->saveNames = {side};
  w.main.actFileSaveOriginal->trigger();
  QCOMPARE(w.dialogs->saveDialogs.back().filter,
           QStringLiteral("RTF formatlı fayllar (*.rtf)|*.rtf|Mətn faylları (*.txt)|*.txt"));
  QCOMPARE(w.dialogs->saveDialogs.back().fileName, QStringLiteral("var - Orijinal.rtf"));
  QFile written(side);
  QVERIFY(written.open(QIODevice::ReadOnly));
  QCOMPARE(written.readAll(), QByteArray("Two."));
}

// Save As proposes the document's own file name, or a new document's title; never a
// name typed in another dialog (another document's file, a side's name), and never
// the file of another open document.
void MainWindowTest::saveAsOffersThisDocumentsOwnNameOnly() {
  Workbench w;
  QTemporaryDir dir;
  newSettings()->setValue("LastFolder", dir.path());
  const QString neighbour = dir.filePath(QStringLiteral("qonşu.vrd"));
  TfmMDIChild* saved = w.newDocument(0, QStringLiteral("Saved."));
  w.dialogs->saveNames = {neighbour};
  QVERIFY(w.main.actFileSaveExecute());
  QCOMPARE(saved->GetFilePath(), neighbour);
  const auto activate = [&w](TfmMDIChild* child) {
    for (QMdiSubWindow* sub : w.main.mdiArea->subWindowList())
      if (sub->widget() == child) w.main.mdiArea->setActiveSubWindow(sub);
    QCOMPARE(w.main.ActiveChild(), child);
  };
  const auto proposed = [&w] { return w.dialogs->saveDialogs.back().fileName; };

  // A new document after the save: its title, not the neighbour's file.
  TfmMDIChild* fresh = w.newDocument(0, QStringLiteral("Fresh."));
  QVERIFY(!w.main.actFileSaveAsExecute());
  QCOMPARE(proposed(), QStringLiteral("%1.vrd").arg(fresh->GetTitle()));
  // A side's save cancelled: the next Save As of the saved document offers its file.
  activate(saved);
  w.main.actFileSaveTranslation->trigger();
  QCOMPARE(proposed(), QStringLiteral("qonşu - Tərcümə.rtf"));
  QVERIFY(!w.main.actFileSaveAsExecute());
  QCOMPARE(proposed(), QStringLiteral("qonşu.vrd"));
  QCOMPARE(w.dialogs->saveDialogs.back().folder, dir.path());
  activate(fresh);
  QVERIFY(!w.main.actFileSaveAsExecute());
  QCOMPARE(proposed(), QStringLiteral("%1.vrd").arg(fresh->GetTitle()));

  // A document named like the neighbour (its source came from "qonşu.txt" beside it)
  // is offered a name of its own.
  const QString text = dir.filePath(QStringLiteral("qonşu.txt"));
  QVERIFY(writeFile(text, "Neighbour's text."));
  w.dialogs->openNames = {text};
  w.main.actFileOpen->trigger();
  TfmMDIChild* namesake = w.main.ActiveChild();
  QCOMPARE(namesake->GetTitle(), QStringLiteral("qonşu.txt"));
  QVERIFY(!w.main.actFileSaveAsExecute());
  QCOMPARE(proposed(), QStringLiteral("qonşu (2).vrd"));
  w.main.actFileSave->trigger();
  QCOMPARE(proposed(), QStringLiteral("qonşu (2).vrd"));
  QCOMPARE(w.boxTexts(), QStringList{});
}

void MainWindowTest::fontSizeRules() {
  Workbench w;
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("Size."));
  QTextEdit* editor = doc->OriginalEditor();
  struct Case {
    const char* typed;
    qreal expected;  // 0: unchanged
  };
  // The refused sizes follow an applied one, so "unchanged" is a size of our own.
  constexpr Case kCases[] = {{"30", 30}, {"0", 0}, {"1638", 0}, {"1637", 1637}, {"abc", 12}};
  for (const Case& c : kCases) {
    editor->selectAll();
    w.main.cbFontSize->setCurrentText(QString::fromLatin1(c.typed));
    const qreal was = editor->currentCharFormat().fontPointSize();
    w.main.cbFontSizeChange();
    editor->selectAll();
    QCOMPARE(editor->currentCharFormat().fontPointSize(), c.expected == 0 ? was : c.expected);
  }
}

void MainWindowTest::theSizeBoxShowsTheSizeOfTheTextAtTheCaret() {
  Workbench w;
  QTemporaryDir dir;
  const QString rtf = dir.filePath(QStringLiteral("ölçülər.rtf"));
  QVERIFY(writeFile(rtf, "{\\rtf1\\ansi {\\fs20 On} {\\fs28 Ondord}\\par}"));
  // A new document, and text typed into it, have the editor's own size: 13 pixels,
  // about 10 points, not the size box's first item.
  QCOMPARE(w.main.cbFontSize->currentText(), QStringLiteral("12"));
  w.newDocument(0);
  QCOMPARE(w.main.cbFontSize->currentText(), QStringLiteral("10"));
  TfmMDIChild* typed = w.newDocument(0, QStringLiteral("Typed."));
  QCOMPARE(w.main.cbFontSize->currentText(), QStringLiteral("10"));
  TfmMDIChild* opened = w.newDocument(0);
  opened->LoadOriginalFromFile(rtf);
  QTextEdit* editor = opened->OriginalEditor();
  struct Case {
    int position;
    const char* size;
  };
  constexpr Case kCases[] = {{2, "10"}, {1, "10"}, {5, "14"}};
  for (const Case& c : kCases) {
    QTextCursor at(editor->document());
    at.setPosition(c.position);
    editor->setTextCursor(at);
    QCOMPARE(w.main.cbFontSize->currentText(), QLatin1String(c.size));
  }
  // The document brought to the front shows its own.
  for (QMdiSubWindow* sub : w.main.mdiArea->subWindowList())
    if (sub->widget() == typed) w.main.mdiArea->setActiveSubWindow(sub);
  QCOMPARE(w.main.cbFontSize->currentText(), QStringLiteral("10"));
  for (QMdiSubWindow* sub : w.main.mdiArea->subWindowList())
    if (sub->widget() == opened) w.main.mdiArea->setActiveSubWindow(sub);
  QCOMPARE(w.main.cbFontSize->currentText(), QStringLiteral("14"));
}

void MainWindowTest::hintsSplitInTwoLines() {
  struct Case {
    const char* hint;
    const char* title;
    const char* description;
  };
  const Case kCases[] = {
      {"Yeni (Ctrl+N)|Yeni sənəd yaradır", "Yeni (Ctrl+N)", "Yeni sənəd yaradır"},
      {"|Alətlər paneli göstər/gizlət", "", "Alətlər paneli göstər/gizlət"},
      {"Keyfiyyətli tərcümə almaq üçün tövsiyələr", "Keyfiyyətli tərcümə almaq üçün tövsiyələr",
       "Keyfiyyətli tərcümə almaq üçün tövsiyələr"},
      {"<srift>", "Mətnin şrifti", "Seçilmiş mətnin şriftini dəyişir"},
      {"<olcu>", "Şrift ölçüsü", "Seçilmiş mətnin şrift ölçüsünü dəyişir"},
      {"<reng>", "Mətnin rəngi", "Seçilmiş mətnin rəngini dəyişir"},
      {"<miqyas>", "Miqyas", "Mətnin miqyasını dəyişir"},
  };
  for (const Case& c : kCases) {
    const HintLines lines = splitHint(QString::fromUtf8(c.hint));
    QCOMPARE(lines.title, QString::fromUtf8(c.title));
    QCOMPARE(lines.description, QString::fromUtf8(c.description));
  }
}

void MainWindowTest::fileNamesFoldTheLettersI() {
  QVERIFY(isSameFileName(QStringLiteral("İNSAN.vrd"), QStringLiteral("insan.VRD")));
  QVERIFY(isSameFileName(QStringLiteral("BAKI.vrd"), QStringLiteral("bakı.vrd")));
  QVERIFY(isSameFileName(QStringLiteral("ılıq.vrd"), QStringLiteral("ILIQ.vrd")));
  QVERIFY(!isSameFileName(QStringLiteral("bakı.vrd"), QStringLiteral("baku.vrd")));
}

void MainWindowTest::helpOpensInItsOwnWindowAndTheWebSiteThroughTheDesktop() {
  Workbench w;
  w.main.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w.main));
  w.main.setGeometry(60, 50, 700, 520);
  QApplication::processEvents();
  // A program folder without the help pages reports the missing page.
  QTemporaryDir program;
  vrn::setProgramFolder(program.path().toStdString());
  const QString folder = program.filePath(QStringLiteral("help"));
  const QString page = folder + QStringLiteral("/index.html");
  w.main.actHelp->trigger();
  QCOMPARE(w.boxTexts(), QStringList{QStringLiteral("Səhv! Fayl açıla bilmədi. (%1)").arg(page)});
  QVERIFY(!w.main.helpWindow());

  // With them, the program's own window shows the contents page; the desktop's
  // browser is not asked.
  QVERIFY(QDir().mkpath(folder));
  QVERIFY(writeFile(page, "<html><head><title>Kömək</title></head><body><p>Mündəricat</p></body></html>"));
  w.main.actHelp->trigger();
  vrn::setProgramFolder({});
  HelpWindow* help = w.main.helpWindow();
  QVERIFY(help);
  QVERIFY(help->isVisible());
  QCOMPARE(help->page(), QUrl::fromLocalFile(page));
  QVERIFY(help->browser->toPlainText().contains(QStringLiteral("Mündəricat")));
  QVERIFY(w.dialogs->openedUrls.isEmpty());
  // It stands over the middle of the main window, not over its menus at the corner;
  // Esc closes it.
  QVERIFY(QTest::qWaitForWindowExposed(help));
  QVERIFY2((help->frameGeometry().center() - w.main.frameGeometry().center()).manhattanLength() <= 4,
           qPrintable(QStringLiteral("%1,%2 %3,%4").arg(help->frameGeometry().center().x()).arg(help->frameGeometry().center().y()).arg(w.main.frameGeometry().center().x()).arg(w.main.frameGeometry().center().y())));
  help->browser->setFocus();
  QTest::keyClick(help->browser, Qt::Key_Escape);
  QVERIFY(!help->isVisible());

  // The site the program is built with reaches nothing: the command says where the
  // real address goes, and opens it once it is there.
  w.services.boxes.clear();
  w.main.actVaronelWebsite->trigger();
  QVERIFY(w.dialogs->openedUrls.isEmpty());
  QCOMPARE(w.boxTexts().size(), 1);
  const QString settingsFile = newSettings()->fileName();
  QVERIFY(w.boxTexts()[0].contains(QString::fromLatin1(TVrnConst::kMakerSite)));
  QVERIFY(w.boxTexts()[0].contains(settingsFile));
  QVERIFY(w.boxTexts()[0].contains(QStringLiteral("\"WebSite=\"")));
  newSettings()->setValue("WebSite", QStringLiteral("https://sayt.az"));
  w.main.actVaronelWebsite->trigger();
  QCOMPARE(w.dialogs->openedUrls, QList<QUrl>{QUrl(QStringLiteral("https://sayt.az"))});
  QCOMPARE(w.boxTexts().size(), 1);
  // Without a browser the command says that the page did not open.
  w.dialogs->urlsOpen = false;
  w.main.actVaronelWebsite->trigger();
  QCOMPARE(w.boxTexts().size(), 2);
  QCOMPARE(w.boxTexts().last(), QStringLiteral("Səhv! Səhifə açıla bilmədi. (https://sayt.az)"));
}

// The advice window's link says what happened, as the web-site command does: where
// the real address goes while the program has none, or that the page did not open;
// and it opens the advice page of the site set.
void MainWindowTest::theAdviceLinkSaysWhatHappened() {
  ShellServices s;
  TfmRecommendations advice;
  advice.show();
  QTest::mouseClick(advice.lbLink, Qt::LeftButton);
  QCOMPARE(s.boxes.size(), std::size_t(1));
  QVERIFY(testing_shell::textOf(s.boxes[0]).contains(newSettings()->fileName()));
  QVERIFY(testing_shell::textOf(s.boxes[0]).contains(QStringLiteral("\"WebSite=\"")));
  newSettings()->setValue("WebSite", QStringLiteral("https://sayt.az/"));
  UrlCatcher catcher;
  QTest::mouseClick(advice.lbLink, Qt::LeftButton);
  QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://sayt.az/tovsiyeler"))});
  QCOMPARE(s.boxes.size(), std::size_t(1));
}

void MainWindowTest::versionCommandReportsTheLastFindings() {
  Workbench w;
  struct Case {
    bool pageRead, newer;
    const char* box;  // null: none
  };
  const Case kCases[] = {
      {false, false, "Versiyanı yoxlayarkən səhv yarandı. İnternet bağlantınızı yoxlayın."},
      {true, false, "Yeni versiya çıxmayıb"},
      {true, true, nullptr},
  };
  for (const Case& c : kCases) {
    w.services.boxes.clear();
    w.services.variables.VersionPageRead = c.pageRead;
    w.services.variables.NewVersionFound = c.newer;
    w.main.actCheckForNewVersion->trigger();
    QCOMPARE(w.boxTexts(), c.box ? QStringList{QString::fromUtf8(c.box)} : QStringList{});
  }
  // With no server set no page is asked for: the message says what is missing and
  // where it goes, blames no connection, and is information, not an error.
  newSettings()->remove("VersionServer");
  w.services.boxes.clear();
  w.services.variables.VersionPageRead = false;
  w.main.actCheckForNewVersion->trigger();
  QCOMPARE(w.boxTexts(),
           QStringList{QStringLiteral("Yeni versiyanı yoxlamaq üçün versiya serverinin ünvanı yazılmayıb. "
                                      "Serverin ünvanını %1 faylında \"VersionServer=\" sətrində yazın.")
                           .arg(newSettings()->fileName())});
  QCOMPARE(w.services.boxes[0].type, vrn::DialogType::Information);
}

void MainWindowTest::speechButtonFollowsTheSpeaking() {
  Workbench w;
  // A voice that speaks into nothing: no sound in the tests, and it ends quickly.
  w.services.action.Voice = SpeechVoice::create(std::make_unique<SilentSink>());
  w.main.show();
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("Hello."));
  // F5 where the text is typed.
  doc->OriginalEditor()->setFocus();
  QTest::keyClick(doc->OriginalEditor(), Qt::Key_F5);
  QVERIFY(w.main.btSpeech->isChecked());
  QCOMPARE(w.services.action.SpeakText, QStringLiteral("Hello."));
  QCOMPARE(w.main.btSpeech->text(), QStringLiteral("Dayandır"));
  QCOMPARE(w.main.actSpeech->text(), QStringLiteral("Dayandır"));
  // Speech has ended: the next tick releases the button.
  QTRY_VERIFY(!w.services.action.Speaking);
  w.main.tmSpeechTimer();
  QVERIFY(!w.main.btSpeech->isChecked());
  QCOMPARE(w.main.btSpeech->text(), QStringLiteral("Səsləndir"));
  QCOMPARE(w.main.actSpeech->text(), QStringLiteral("Səsləndir (yalnız ingilis)"));

  // While it speaks, the command stops it.
  w.main.actSpeech->trigger();
  w.services.action.Speaking = true;
  w.main.tmSpeechTimer();
  QVERIFY(w.main.btSpeech->isChecked());
  w.main.actSpeech->trigger();
  QVERIFY(!w.main.btSpeech->isChecked());
  QCOMPARE(w.main.btSpeech->text(), QStringLiteral("Səsləndir"));
  w.services.action.Speaking = false;
}

void MainWindowTest::fileDialogsSpeakAzerbaijani() {
  const auto open = newFileDialog(nullptr, false, openSaveFilter(), {}, {});
  QCOMPARE(open->windowTitle(), QStringLiteral("Aç"));
  QCOMPARE(open->defaultSuffix(), QStringLiteral("rtf"));
  QCOMPARE(open->labelText(QFileDialog::Accept), QStringLiteral("&Aç"));
  QCOMPARE(open->labelText(QFileDialog::Reject), QStringLiteral("&Ləğv et"));
  QCOMPARE(open->labelText(QFileDialog::FileType), QStringLiteral("Fayl &tipi:"));
  QCOMPARE(open->labelText(QFileDialog::FileName), QStringLiteral("&Fayl adı:"));
  QCOMPARE(open->labelText(QFileDialog::LookIn), QStringLiteral("&Qovluq:"));
  // Qt reads the patterns from the last brackets, and shows the description.
  QCOMPARE(open->nameFilters().size(), 4);
  QCOMPARE(open->nameFilters().last(),
           QStringLiteral("Bütün sənədlər (*.vrd, *.txt, *.rtf) (*.vrd *.txt *.rtf)"));
  const auto* kinds = open->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  QVERIFY(kinds);
  QCOMPARE(kinds->itemText(3), QStringLiteral("Bütün sənədlər (*.vrd, *.txt, *.rtf)"));
  const auto save = newFileDialog(nullptr, true, documentFilter(), {}, QStringLiteral("Sənəd1"));
  QCOMPARE(save->windowTitle(), QStringLiteral("Yadda Saxla"));
  QCOMPARE(save->defaultSuffix(), QStringLiteral("vrd"));
  QCOMPARE(save->labelText(QFileDialog::Accept), QStringLiteral("&Saxla"));
  QCOMPARE(save->nameFilters(), QStringList{QStringLiteral("Varonel sənədləri (*.vrd) (*.vrd)")});
  // What Qt's dialog shows of its own accord is Azerbaijani too: the columns, the
  // places, the tool tips; and the labels' "&" marks the access key of a control.
  const auto* columns = save->findChild<QTreeView*>(QStringLiteral("treeView"));
  QVERIFY(columns);
  QStringList titles;
  for (int i = 0; i < 4; ++i) titles << columns->model()->headerData(i, Qt::Horizontal).toString();
  QCOMPARE(titles, (QStringList{QStringLiteral("Ad"), QStringLiteral("Ölçü"),
                                QStringLiteral("Növ"), QStringLiteral("Dəyişmə tarixi")}));
  const auto* places = save->findChild<QListView*>(QStringLiteral("sidebar"));
  QVERIFY(places);
  QStringList placeNames;
  for (int i = 0; i < places->model()->rowCount(); ++i)
    placeNames << places->model()->index(i, 0).data().toString();
  QVERIFY2(placeNames.contains(QStringLiteral("Kompüter")), qPrintable(placeNames.join(',')));
  struct Tip {
    const char* button;
    const char* tip;
  };
  constexpr Tip kTips[] = {{"backButton", "Geri"},
                           {"forwardButton", "İrəli"},
                           {"toParentButton", "Yuxarı qovluq"},
                           {"newFolderButton", "Yeni qovluq yarat"},
                           {"listModeButton", "Siyahı"},
                           {"detailModeButton", "Ətraflı"}};
  for (const Tip& t : kTips) {
    const auto* b = save->findChild<QWidget*>(QLatin1String(t.button));
    QVERIFY2(b && b->toolTip() == QString::fromUtf8(t.tip), t.button);
  }
  for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
    const auto* l = save->findChild<QLabel*>(QLatin1String(label));
    QVERIFY2(l && l->buddy(), label);
  }
  // Its own question (deleting a file from the list) answers with Azerbaijani buttons.
  QMessageBox question(QMessageBox::Question, QString(), QString(),
                       QMessageBox::Yes | QMessageBox::No, save.get());
  QCOMPARE(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Bəli"));
  QCOMPARE(question.button(QMessageBox::No)->text(), QStringLiteral("&Xeyr"));
  // The command asks about an existing file; the dialog does not ask again.
  QVERIFY(save->testOption(QFileDialog::DontConfirmOverwrite));
  // A side's dialog adds the extension of the filter chosen, and the proposed name
  // follows the filter.
  const auto side = newFileDialog(nullptr, true, sideFilter(), {}, QStringLiteral("məktub.rtf"));
  QCOMPARE(side->defaultSuffix(), QStringLiteral("rtf"));
  side->selectNameFilter(side->nameFilters().at(1));
  emit side->filterSelected(side->nameFilters().at(1));
  QCOMPARE(side->defaultSuffix(), QStringLiteral("txt"));
  QCOMPARE(QFileInfo(side->selectedFiles().value(0)).fileName(), QStringLiteral("məktub.txt"));
}

// The open dialog shows every document the program opens until the user chooses
// another kind, and then that kind; a side is proposed in the kind it was saved in
// last, and its dialog shows that kind.
void MainWindowTest::fileDialogsShowTheKindChosenLast() {
  ShellServices s;
  const QStringList entries = qtNameFilters(openSaveFilter());
  const auto shown = [](const QFileDialog& d) { return shownFilterIndex(openSaveFilter(), d.selectedNameFilter()); };
  QCOMPARE(shown(*newOpenDialog(nullptr, {})), 3);
  for (const int chosen : {1, 2, 0, 3}) {
    const auto dialog = newOpenDialog(nullptr, {});
    dialog->selectNameFilter(entries.at(chosen));
    keepOpenFilter(*dialog);
    QCOMPARE(shown(*newOpenDialog(nullptr, {})), chosen);
  }

  Workbench w;
  QTemporaryDir dir;
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("Text."));
  struct Save {
    QAction* command;
    const char* chosenKind;
    const char* proposed;
  };
  const Save kSaves[] = {
      {w.main.actFileSaveOriginal, "txt", "Sənəd1 - Orijinal.rtf"},
      {w.main.actFileSaveTranslation, "rtf", "Sənəd1 - Tərcümə.txt"},
      {w.main.actFileSaveTranslation, "txt", "Sənəd1 - Tərcümə.rtf"},
      {w.main.actFileSaveOriginal, "txt", "Sənəd1 - Orijinal.txt"},
  };
  int number = 0;
  for (const Save& save : kSaves) {
    const QString name = QStringLiteral("tərəf%1").arg(++number);
    w.dialogs->saveNames = {dir.filePath(name)};
    w.dialogs->saveExtensions = {QString::fromLatin1(save.chosenKind)};
    save.command->trigger();
    QCOMPARE(w.dialogs->saveDialogs.back().fileName, QString::fromUtf8(save.proposed));
    QVERIFY(QFileInfo::exists(dir.filePath(name + u'.' + QLatin1String(save.chosenKind))));
  }
  // A cancelled dialog keeps the kind.
  w.main.actFileSaveOriginal->trigger();
  QCOMPARE(w.dialogs->saveDialogs.back().fileName, QStringLiteral("Sənəd1 - Orijinal.txt"));
  (void)doc;
  // The dialog itself shows the entry of the proposed name's kind.
  const auto side = newFileDialog(nullptr, true, sideFilter(), {}, QStringLiteral("Sənəd1 - Orijinal.txt"));
  QCOMPARE(shownFilterIndex(sideFilter(), side->selectedNameFilter()), 1);
  QCOMPARE(side->defaultSuffix(), QStringLiteral("txt"));
}

void MainWindowTest::fileDialogsListFilesInAzerbaijani() {
  struct SizeCase {
    qint64 bytes;
    const char* text;
  };
  constexpr SizeCase kSizes[] = {
      {0, "0 bayt"},          {1023, "1023 bayt"},   {1024, "1 KB"},
      {1536, "1,5 KB"},       {1048576, "1 MB"},     {3000000, "2,9 MB"},
      {5368709120LL, "5 GB"}, {1LL << 50, "1024 TB"},
  };
  for (const SizeCase& c : kSizes)
    QVERIFY2(fileSizeText(c.bytes) == QLatin1String(c.text), c.text);

  QTemporaryDir dir;
  QVERIFY(writeFile(dir.filePath(QStringLiteral("a.vrd")), QByteArray(2000, '\0')));
  QVERIFY(writeFile(dir.filePath(QStringLiteral("b.txt")), QByteArray(20, 'x')));
  QVERIFY(writeFile(dir.filePath(QStringLiteral("c.RTF")), QByteArray(1536, 'x')));
  QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("qovluq")));
  const auto dialog = newFileDialog(nullptr, false, openSaveFilter(), dir.path(), {});
  dialog->selectNameFilter(dialog->nameFilters().last());
  dialog->resize(640, 420);
  dialog->show();
  auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
  QVERIFY(tree);
  QAbstractItemModel* model = tree->model();
  QTRY_COMPARE(model->rowCount(tree->rootIndex()), 4);
  const QString today =
      QFileInfo(dir.filePath(QStringLiteral("a.vrd"))).lastModified().toString(
          QStringLiteral("dd.MM.yyyy HH:mm"));
  struct Row {
    const char* name;
    const char* size;
    const char* kind;
  };
  const Row kRows[] = {{"qovluq", "", "Qovluq"},
                       {"a.vrd", "2 KB", "Varonel sənədi"},
                       {"b.txt", "20 bayt", "Mətn faylı"},
                       {"c.RTF", "1,5 KB", "RTF faylı"}};
  QHeaderView* header = tree->header();
  for (int r = 0; r < 4; ++r) {
    const QModelIndex name = model->index(r, 0, tree->rootIndex());
    const Row* row = nullptr;
    for (const Row& candidate : kRows)
      if (name.data().toString() == QString::fromUtf8(candidate.name)) row = &candidate;
    QVERIFY2(row, qPrintable(name.data().toString()));
    const QString cells[] = {QString::fromUtf8(row->size), QString::fromUtf8(row->kind), today};
    for (int column = 1; column <= 3; ++column) {
      const QString shown = model->index(r, column, tree->rootIndex()).data().toString();
      QVERIFY2(shown == cells[column - 1] || (column == 3 && row->size[0] == '\0'),
               qPrintable(shown));
      // Shown whole, and in sight.
      QVERIFY2(tree->fontMetrics().horizontalAdvance(shown) < header->sectionSize(column),
               qPrintable(shown));
      QVERIFY(header->sectionViewportPosition(column) + header->sectionSize(column) <=
              tree->viewport()->width());
    }
  }
  // Sorted by size through the file model, the smallest first: numbers, not texts.
  header->setSortIndicator(1, Qt::AscendingOrder);
  QTRY_COMPARE(model->index(1, 0, tree->rootIndex()).data().toString(), QStringLiteral("b.txt"));
  QCOMPARE(model->index(2, 0, tree->rootIndex()).data().toString(), QStringLiteral("c.RTF"));
}

void MainWindowTest::savedNamesTakeTheExtensionOfTheirKind() {
  struct NameCase {
    const char* name;
    const char* extension;
    const char* proposed;
  };
  constexpr NameCase kNames[] = {
      {"Sənəd1", "rtf", "Sənəd1.rtf"},     {"Sənəd1", "vrd", "Sənəd1.vrd"},
      {"qeyd.vrd", "rtf", "qeyd.rtf"},     {"qeyd.VRD", "txt", "qeyd.txt"},
      {"qeyd.txt", "vrd", "qeyd.vrd"},     {"hesabat.2024", "rtf", "hesabat.2024.rtf"},
      {"a.b.rtf", "txt", "a.b.txt"},
  };
  for (const NameCase& c : kNames)
    QVERIFY2(nameWithExtension(QString::fromUtf8(c.name), QLatin1String(c.extension)) ==
                 QString::fromUtf8(c.proposed),
             c.name);

  struct PathCase {
    const char* path;
    const char* extension;  // of the filter chosen
    const char* written;
  };
  const QStringList sides = filterExtensions(sideFilter());
  QCOMPARE(sides, (QStringList{QStringLiteral("rtf"), QStringLiteral("txt")}));
  constexpr PathCase kSides[] = {
      {"/t/ad", "rtf", "/t/ad.rtf"},         {"/t/ad", "txt", "/t/ad.txt"},
      {"/t/ad.rtf", "txt", "/t/ad.rtf"},     {"/t/ad.TXT", "rtf", "/t/ad.TXT"},
      {"/t/sənəd.vrd", "rtf", "/t/sənəd.vrd.rtf"}, {"", "rtf", ""},
  };
  for (const PathCase& c : kSides)
    QVERIFY2(pathWithExtension(QString::fromUtf8(c.path), sides, QLatin1String(c.extension)) ==
                 QString::fromUtf8(c.written),
             c.path);
}

void MainWindowTest::aSideIsNeverWrittenOverADocument() {
  Workbench w;
  QTemporaryDir dir;
  const QString document = dir.filePath(QStringLiteral("məktub.vrd"));
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("Dear friend."));
  // A new document proposes its name as a document file.
  w.dialogs->saveNames = {dir.filePath(QStringLiteral("məktub"))};
  QVERIFY(w.main.actFileSaveExecute());
  QCOMPARE(w.dialogs->saveDialogs.back().fileName, QStringLiteral("Sənəd1.vrd"));
  QCOMPARE(doc->GetFilePath(), document);
  const QByteArray saved = [&] {
    QFile f(document);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  QVERIFY(saved.startsWith("varonel"));

  struct Case {
    const char* typed;      // as the dialog hands it back
    const char* extension;  // of the filter chosen
    const char* written;    // the file that appears
    const char* begins;     // its first bytes
  };
  const Case kCases[] = {
      {"məktub.vrd", "rtf", "məktub.vrd.rtf", "{\\rtf"},
      {"məktub.vrd", "txt", "məktub.vrd.txt", "Dear friend."},
      {"qeyd", "rtf", "qeyd.rtf", "{\\rtf"},
      {"qeyd", "txt", "qeyd.txt", "Dear friend."},
  };
  w.services.answer = vrn::DialogResult::Yes;
  QString kind = QStringLiteral("rtf");  // the kind proposed: that of the last side saved
  for (const Case& c : kCases) {
    w.dialogs->saveNames = {dir.filePath(QString::fromUtf8(c.typed))};
    w.dialogs->saveExtensions = {QLatin1String(c.extension)};
    w.main.actFileSaveOriginal->trigger();
    QCOMPARE(w.dialogs->saveDialogs.back().fileName, QStringLiteral("məktub - Orijinal.") + kind);
    kind = QLatin1String(c.extension);
    QFile f(dir.filePath(QString::fromUtf8(c.written)));
    QVERIFY2(f.open(QIODevice::ReadOnly), c.written);
    QVERIFY2(f.readAll().startsWith(c.begins), c.written);
  }
  // The document file was never asked about nor touched, and still opens.
  QVERIFY(w.boxTexts().isEmpty());
  QFile f(document);
  QVERIFY(f.open(QIODevice::ReadOnly));
  QCOMPARE(f.readAll(), saved);
  f.close();
  w.services.answer = vrn::DialogResult::No;
  w.main.actFileClose->trigger();
  QVERIFY(w.main.OpenDocument(document));
  QCOMPARE(w.main.ActiveChild()->OriginalEditor()->toPlainText(), QStringLiteral("Dear friend."));

  // A side written over an existing side file asks once.
  w.dialogs->saveNames = {dir.filePath(QStringLiteral("qeyd.txt"))};
  w.main.actFileSaveTranslation->trigger();
  QCOMPARE(w.boxTexts(), QStringList{replaceQuestion(dir.filePath(QStringLiteral("qeyd.txt")))});
  QVERIFY(w.boxTexts().front().endsWith(QStringLiteral("\r") + dir.filePath(QStringLiteral("qeyd.txt"))));
}

void MainWindowTest::aChangedDocumentIsMarkedBesideItsCaption() {
  Workbench w;
  w.main.show();
  TfmMDIChild* doc = w.main.ActiveChild();
  QMdiSubWindow* frame = w.main.mdiArea->currentSubWindow();
  const QString caption = QStringLiteral("Sənəd1 (İngilis-Azərbaycan)");
  const auto marked = [&] {
    // The caption itself never changes; the mark stands beside it.
    if (doc->windowTitle() != w.main.TabCtrl->tabText(0)) return -1;
    const bool onTab = !w.main.TabCtrl->tabIcon(0).isNull();
    const bool onFrame = frame->windowTitle() == doc->windowTitle() + QStringLiteral(" *");
    const bool onMain = w.main.windowTitle().contains(doc->windowTitle() + QStringLiteral(" *"));
    if (onTab != onFrame || onTab != onMain) return -1;
    return onTab ? 1 : 0;
  };
  QCOMPARE(doc->windowTitle(), caption);
  QCOMPARE(marked(), 0);
  QTest::keyClicks(doc->OriginalEditor(), "Hello");
  QCOMPARE(marked(), 1);
  // A change of direction changes the caption and keeps the mark.
  w.main.cbDirection->setCurrentIndex(kDirectionTrAz);
  w.main.cbDirectionChange();
  QCOMPARE(doc->windowTitle(), QStringLiteral("Sənəd1 (Türk-Azərbaycan)"));
  QCOMPARE(marked(), 1);
  // Saved, the mark goes; changed again, it comes back.
  QTemporaryDir dir;
  w.dialogs->saveNames = {dir.filePath(QStringLiteral("salam.vrd"))};
  QVERIFY(w.main.actFileSaveExecute());
  QCOMPARE(doc->windowTitle(), QStringLiteral("salam.vrd (Türk-Azərbaycan)"));
  QCOMPARE(marked(), 0);
  QTest::keyClicks(doc->TranslationEditor(), "x");
  QCOMPARE(marked(), 1);
}

void MainWindowTest::caretPanelFollowsTheDocumentInFront() {
  Workbench w;
  w.main.show();
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  // The carets of a document's editors: at the end of three lines in the first, at
  // the start in the second.
  TfmMDIChild* first = w.main.documents().front();
  TfmMDIChild* second = w.newDocument(0);
  for (QTextEdit* e : {first->OriginalEditor(), first->TranslationEditor()})
    e->insertPlainText(QStringLiteral("Bir.\nİki.\nÜç."));
  for (QTextEdit* e : {second->OriginalEditor(), second->TranslationEditor()}) {
    e->insertPlainText(QStringLiteral("Tək."));
    e->moveCursor(QTextCursor::Start);
  }
  struct Case {
    TfmMDIChild* front;
    const char* panel;
  };
  const Case kCases[] = {{first, "Sətir: 3 Sütun: 4"}, {second, "Sətir: 1 Sütun: 1"},
                         {first, "Sətir: 3 Sütun: 4"}};
  for (const Case& c : kCases) {
    for (QMdiSubWindow* sub : w.main.mdiArea->subWindowList())
      if (sub->widget() == c.front) w.main.mdiArea->setActiveSubWindow(sub);
    QCOMPARE(w.main.ActiveChild(), c.front);
    QCOMPARE(w.main.StatusPanels[0]->text(), QString::fromUtf8(c.panel));
  }
  // With no document left, the panel speaks of none.
  w.services.answer = vrn::DialogResult::No;
  w.main.actFileCloseAll->trigger();
  QVERIFY(w.main.documents().empty());
  QVERIFY(w.main.StatusPanels[0]->text().isEmpty());
}

// Cascade lays the document windows one over the other, each title in sight below
// the one before, each window as large as the area leaves it; the active one in front.
void MainWindowTest::cascadeLeavesEveryWindowLargeAndItsTitleInSight() {
  Workbench w;
  w.main.resize(1000, 700);
  w.main.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w.main));
  for (int k = 0; k < 3; ++k) w.newDocument(0);
  TfmMDIChild* active = w.main.ActiveChild();
  w.main.WindowCascade2->trigger();
  const QRect area = w.main.mdiArea->viewport()->rect();
  const QList<QMdiSubWindow*> windows = w.main.mdiArea->subWindowList(QMdiArea::CreationOrder);
  QCOMPARE(windows.size(), 4);
  const int title = windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front());
  for (int k = 0; k < windows.size(); ++k) {
    const QRect g = windows[k]->geometry();
    QVERIFY2(!windows[k]->isMaximized(), qPrintable(QString::number(k)));
    QVERIFY2(g.width() >= area.width() * 2 / 3 && g.height() >= area.height() * 2 / 3,
             qPrintable(QStringLiteral("%1: %2x%3").arg(k).arg(g.width()).arg(g.height())));
    QVERIFY(area.contains(g));
    if (k > 0) QCOMPARE(g.topLeft() - windows[k - 1]->geometry().topLeft(), QPoint(title, title));
  }
  QCOMPARE(w.main.ActiveChild(), active);
  QCOMPARE(w.main.mdiArea->subWindowList(QMdiArea::StackingOrder).last()->widget(), active);
}

// Tiling puts the windows side by side, in rows when a row cannot hold them all at
// a width that shows both panes: the tiles fill the area, none overlaps another or
// runs past the area, and in each both panes lie inside the window, side by side and
// as wide as each other.
void MainWindowTest::tilingShowsBothPanesOfEveryWindow() {
  struct Case {
    QSize main;
    int documents;
    int rows;
  };
  // The offscreen screen holds a main window of about 800 by 800: two windows in a row.
  const Case cases[] = {
      {{800, 800}, 1, 1}, {{800, 800}, 2, 1}, {{800, 800}, 3, 2},
      {{800, 800}, 4, 2}, {{800, 800}, 5, 3},
  };
  for (const Case& c : cases) {
    const QString name = QStringLiteral("%1x%2, %3 documents")
                             .arg(c.main.width()).arg(c.main.height()).arg(c.documents);
    Workbench w;
    w.main.resize(c.main);
    w.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.main));
    for (int k = 1; k < c.documents; ++k) w.newDocument(0, QStringLiteral("Bir iki üç dörd beş."));
    w.main.WindowTileVertical2->trigger();
    QCoreApplication::processEvents();
    const QRect area = w.main.mdiArea->viewport()->rect();
    const QList<QMdiSubWindow*> windows = w.main.mdiArea->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(windows.size(), c.documents);
    QSet<int> tops;
    int covered = 0;
    for (int k = 0; k < windows.size(); ++k) {
      const QRect g = windows[k]->geometry();
      const QString at = QStringLiteral("%1, window %2: %3,%4 %5x%6")
                             .arg(name).arg(k).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
      QVERIFY2(area.contains(g), qPrintable(at));
      for (int j = 0; j < k; ++j)
        QVERIFY2(!windows[j]->geometry().intersects(g), qPrintable(at));
      tops.insert(g.y());
      covered += g.width() * g.height();
      const auto* doc = qobject_cast<TfmMDIChild*>(windows[k]->widget());
      QVERIFY(doc);
      const auto inWindow = [&](const QWidget* pane) {
        return QRect(pane->mapTo(windows[k], QPoint(0, 0)), pane->size());
      };
      const QRect source = inWindow(doc->OriginalEditor());
      const QRect translation = inWindow(doc->TranslationEditor());
      QVERIFY2(windows[k]->rect().contains(source) && windows[k]->rect().contains(translation),
               qPrintable(at));
      QVERIFY2(translation.left() > source.right(), qPrintable(at));
      const int handle = doc->frText->Splitter->handleWidth();
      QVERIFY2(std::abs(translation.width() - source.width()) <= handle + 1, qPrintable(at));
      QVERIFY2(doc->TranslationEditor()->verticalScrollBar()->isVisible(), qPrintable(at));
    }
    QVERIFY2(tops.size() == c.rows, qPrintable(name));
    QVERIFY2(covered == area.width() * area.height(), qPrintable(name));
  }
}

// The carets go back to the start of both texts after a translation; the panel says so.
void MainWindowTest::caretPanelFollowsATranslation() {
  Workbench w;
  w.main.show();
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  TfmMDIChild* doc = w.main.ActiveChild();
  doc->OriginalEditor()->setFocus();
  QTest::keyClicks(doc->OriginalEditor(), "Cats run.");
  QCOMPARE(w.main.StatusPanels[0]->text(), QStringLiteral("Sətir: 1 Sütun: 10"));
  QTest::keyClick(doc->OriginalEditor(), Qt::Key_F9);
  QCOMPARE(translationOf(doc), QStringLiteral("CATS RUN."));
  QCOMPARE(w.main.StatusPanels[0]->text(), QStringLiteral("Sətir: 1 Sütun: 1"));
}

// A direction chosen in the tool list sets speech and the variants at once, and the
// next translation marks only what the new direction does not know.
void MainWindowTest::aChangeOfDirectionReachesTheToolsAndTheNextTranslation() {
  Workbench w;
  w.main.show();
  TfmMDIChild* doc = w.main.ActiveChild();
  doc->OriginalEditor()->insertPlainText(QStringLiteral("Zorb waits here. Cats run."));
  w.services.engines[kDirectionEnAz].unknownWords = {u"Zorb", u"Cats"};
  w.main.actTranslate->trigger();
  QVERIFY(wordMarkedAt(doc->OriginalEditor(), 0));
  QVERIFY(wordMarkedAt(doc->OriginalEditor(), 17));

  struct Case {
    int direction;
    bool speech, variants;
  };
  for (const Case c : {Case{kDirectionAzEn, true, false}, Case{kDirectionTrAz, false, false},
                       Case{kDirectionEnAz, true, true}, Case{kDirectionAzEn, true, false}}) {
    w.main.cbDirection->setCurrentIndex(c.direction);
    emit w.main.cbDirection->activated(c.direction);
    QCOMPARE(doc->GetDirection(), c.direction);
    QCOMPARE(w.main.actSpeech->isEnabled(), c.speech);
    QCOMPARE(w.main.btSpeech->isEnabled(), c.speech);
    QCOMPARE(w.main.actVariants->isEnabled(), c.variants);
    QCOMPARE(w.main.btVariants->isEnabled(), c.variants);
  }
  // Azerbaijani to English knows "Zorb" and not "Cats": the old marks go.
  w.services.engines[kDirectionAzEn].unknownWords = {u"Cats"};
  w.main.actTranslate->trigger();
  QCOMPARE(w.boxTexts(), QStringList{});
  QCOMPARE(w.services.engines[kDirectionAzEn].texts, 1);
  QVERIFY(!wordMarkedAt(doc->OriginalEditor(), 0));
  QVERIFY(wordMarkedAt(doc->OriginalEditor(), 17));
  QVERIFY(!wordMarkedAt(doc->TranslationEditor(), 0));
  QVERIFY(wordMarkedAt(doc->TranslationEditor(), 17));
}

QTEST_MAIN(MainWindowTest)
#include "MAIN_qtest.moc"
