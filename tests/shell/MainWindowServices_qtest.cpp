// The main window's commands reach the windows of their own units: find and replace,
// print preview, about box, direction chooser, hint window and version check.
#include "PageServer.h"
#include "Workbench.h"
#include "shell/MainWindowServices.h"
#include "shell/RichEditPreview.h"
#include "shell/UnVrnHintWindow.h"
#include "shell/WinColor.h"
#include "shell/about.h"
#include "shell/unFmDirection.h"
#include "shell/unFmFindAndReplace.h"
#include "shell/unNewVersionCheck.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>

using namespace shell;
using testing_shell::httpReply;
using testing_shell::PageServer;
using testing_shell::Workbench;

namespace {

// The find window as start-up makes it, for one test.
struct FindWindow {
  FindWindow() {
    fmFindAndReplace = &form;
    form.activeDocument = activeDocumentSearch;
  }
  ~FindWindow() { fmFindAndReplace = nullptr; }
  TfmFindAndReplace form;
};

}  // namespace

class MainWindowServicesTest : public QObject {
  Q_OBJECT
private slots:
  void findAndReplaceWorkOnTheActiveDocument();
  void printCommandsOpenThePreview();
  void aboutBoxAndDirectionChooser();
  void hintsShowInTheHintWindow();
  void versionCommandReportsThenAnnounces();
};

void MainWindowServicesTest::findAndReplaceWorkOnTheActiveDocument() {
  Workbench w;
  FindWindow find;
  w.main.show();
  TfmMDIChild* child = w.newDocument(0, QStringLiteral("one two one"));
  QVERIFY(child);
  child->OriginalEditor()->setFocus();
  QTRY_VERIFY(child->ActiveEditor() == child->OriginalEditor());

  w.main.actEditFind->trigger();
  QVERIFY(find.form.isVisible());
  QCOMPARE(find.form.pcFindAndReplace->currentIndex(), 0);
  QCOMPARE(find.form.editor(), child->OriginalEditor());
  find.form.edFind->setText(QStringLiteral("one"));
  find.form.btFindNextClick();
  QCOMPARE(child->OriginalEditor()->textCursor().selectionStart(), 0);
  find.form.btFindNextClick();
  QCOMPARE(child->OriginalEditor()->textCursor().selectionStart(), 8);
  find.form.btFindNextClick();
  QCOMPARE(w.boxTexts(), QStringList{QStringLiteral("Axtarış qurtardı")});

  w.main.actReplace->trigger();
  QCOMPARE(find.form.pcFindAndReplace->currentIndex(), 1);
  find.form.edReplace->setText(QStringLiteral("three"));
  find.form.btReplaceAllClick();
  QCOMPARE(child->OriginalEditor()->toPlainText(), QStringLiteral("three two three"));
  QCOMPARE(w.boxTexts().last(), QStringLiteral("Axtarış qurtardı. 2 əvəzetmə yerinə yetirildi."));
}

void MainWindowServicesTest::printCommandsOpenThePreview() {
  Workbench w;
  TPreviewForm preview;
  installPrintPreview(&preview);
  TfmMDIChild* child = w.newDocument(0, QStringLiteral("A line to print."));
  QVERIFY(child);
  std::size_t pages = 0;
  QString title;
  QTimer::singleShot(0, &preview, [&] {
    pages = preview.Pages.size();
    title = preview.Title;
    preview.btnCloseClick();
  });
  w.main.actFilePrintOriginal->trigger();
  QCOMPARE(pages, std::size_t(1));
  QCOMPARE(title, child->windowTitle() + QStringLiteral(" - Orijinal"));

  // The PDF proposed is named after the document and the side, with all its
  // letters, in the document's folder: never the source file's ".txt".
  QTemporaryDir dir;
  const QString text = dir.filePath(QStringLiteral("qeyd.txt"));
  QVERIFY(testing_shell::writeFile(text, "Text."));
  w.dialogs->openNames = {text};
  w.main.actFileOpen->trigger();
  struct Case {
    QAction* command;
    const char* pdf;
  };
  const Case kCases[] = {{w.main.actFilePrintTranslation, "qeyd - Tərcümə.pdf"},
                         {w.main.actFilePrintOriginal, "qeyd - Orijinal.pdf"}};
  for (const Case& c : kCases) {
    QString pdf;
    QTimer::singleShot(0, &preview, [&] {
      pdf = preview.PdfFile;
      preview.btnCloseClick();
    });
    c.command->trigger();
    QCOMPARE(pdf, dir.filePath(QString::fromUtf8(c.pdf)));
  }
  installPrintPreview(nullptr);
}

void MainWindowServicesTest::aboutBoxAndDirectionChooser() {
  Workbench w;
  QCOMPARE(showDirectionWindow({}, 0), -1);  // none made: no direction
  TfmAbout about;
  fmAbout = &about;
  bool shown = false;
  QTimer::singleShot(0, &about, [&] {
    shown = about.isVisible();
    about.TntButton1Click();
  });
  w.main.actAbout->trigger();
  QVERIFY(shown);
  fmAbout = nullptr;

  TfmDirection direction;
  fmDirection = &direction;
  QTimer::singleShot(0, &direction, [&] {
    direction.rbAzEn->setChecked(true);
    direction.btOKClick();
  });
  QCOMPARE(showDirectionWindow({}, -1), 1);
  QVERIFY(direction.lbFile->isHidden());

  // Asked for a file, it names the file and starts on the direction given; OK takes it.
  struct Case {
    const char* file;
    int preselected;
    int chosen;     // OK pressed at once
    const char* label;  // empty: none shown
  };
  const Case kCases[] = {
      {"/qovluq/məktub.rtf", 2, 2, "Fayl: məktub.rtf"},
      {"/qovluq/letter.txt", 0, 0, "Fayl: letter.txt"},
      {"", -1, 0, ""},  // a new document: the last choice stays
      {"", 1, 1, ""},
  };
  for (const Case& c : kCases) {
    QString shownLabel;
    QSize shownSize;
    QTimer::singleShot(0, &direction, [&] {
      shownLabel = direction.lbFile->isVisible() ? direction.lbFile->text() : QString();
      shownSize = direction.size();
      direction.btOKClick();
    });
    QCOMPARE(showDirectionWindow(QString::fromUtf8(c.file), c.preselected), c.chosen);
    QCOMPARE(shownLabel, QString::fromUtf8(c.label));
    QVERIFY(shownSize.width() >= 273 && shownSize.height() >= 91);
  }
  fmDirection = nullptr;
}

void MainWindowServicesTest::hintsShowInTheHintWindow() {
  Workbench w;
  w.main.show();
  QWidget button;
  button.setToolTip(QStringLiteral("Yeni (Ctrl+N)|Yeni sənəd yaradır"));
  button.show();
  QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button.mapToGlobal(QPoint(2, 2)));
  QApplication::sendEvent(&button, &help);
  auto* hint = w.main.findChild<TVrnHintWindow*>();
  QVERIFY(hint);
  QVERIFY(hint->isVisible());
  QCOMPARE(hint->title(), QStringLiteral("Yeni (Ctrl+N)"));
  QCOMPARE(hint->description(), QStringLiteral("Yeni sənəd yaradır"));
  QCOMPARE(hint->palette().color(QPalette::Window), fromWinColor(0xF5EEEB));

  // A hint without "|" shows its text as title and description.
  button.setToolTip(QStringLiteral("Variantlar"));
  QApplication::sendEvent(&button, &help);
  QCOMPARE(w.main.findChildren<TVrnHintWindow*>().size(), 1);
  QCOMPARE(hint->title(), QStringLiteral("Variantlar"));
  QCOMPARE(hint->description(), QStringLiteral("Variantlar"));
}

void MainWindowServicesTest::versionCommandReportsThenAnnounces() {
  Workbench w;
  PageServer server(httpReply(200, "2.2.6\r\n"));
  newSettings()->setValue(QStringLiteral("VersionServer"), server.base());
  // No check has finished yet: the command reports the error at once, and the check
  // it started announces the newer version afterwards.
  w.main.actCheckForNewVersion->trigger();
  QCOMPARE(w.boxTexts(),
           QStringList{QStringLiteral(
               "Versiyanı yoxlayarkən səhv yarandı. İnternet bağlantınızı yoxlayın.")});
  QTRY_COMPARE(w.boxTexts().size(), 2);
  QVERIFY(w.boxTexts()[1].startsWith(QStringLiteral("Varonel tərcümə sisteminin yeni versiyası")));
  QVERIFY(w.services.variables.VersionPageRead);
  QVERIFY(w.services.variables.NewVersionFound);
  // Now a newer version is known: the command itself says nothing more.
  w.main.actCheckForNewVersion->trigger();
  QTRY_COMPARE(w.boxTexts().size(), 3);
  QTest::qWait(100);
  QCOMPARE(w.boxTexts().size(), 3);
  stopVersionChecks();
}

QTEST_MAIN(MainWindowServicesTest)
#include "MainWindowServices_qtest.moc"
