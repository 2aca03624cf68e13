// The print preview window: pages with their character ranges, margins, navigation,
// ranges and copies, and the printout, checked in the PDF it makes.
#include "ShellServices.h"
#include "shell/MainDialogs.h"
#include "shell/RichEditPreview.h"
#include "shell/unFrText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>

using namespace shell;
using testing_shell::ShellServices;

namespace {

// Pads the number to three digits, so word(8) is "Alpha008" and word(80) is "Alpha080". Each word
// is then a unique substring of the document, and the contains() checks on PDF text cannot match
// one line inside another.
QString word(int n) { return QStringLiteral("Alpha%1").arg(n, 3, 10, QLatin1Char('0')); }

// Eighty short lines at 12 points: two pages on A4 and on Letter paper alike.
void fillTwoPages(QTextEdit& edit) {
  // The font and size are set explicitly, so the page break does not depend on the default font of
  // the machine running the tests.
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(12);
  edit.document()->setDefaultFont(font);
  QStringList lines;
  // The eighty lines are joined by newlines, so each one becomes its own paragraph. The page break
  // therefore falls between paragraphs.
  for (int i = 1; i <= 80; ++i) lines << word(i) + QStringLiteral(" line of the document");
  edit.setPlainText(lines.join(QLatin1Char('\n')));
}

// The text of one page of a PDF, through pdftotext.
QString pdfPageText(const QString& file, int page) {
  // Runs pdftotext with the same first and last page to extract that one page. The "-" argument
  // sends the text to standard output.
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page),
                                        QStringLiteral("-l"), QString::number(page), file,
                                        QStringLiteral("-")});
  // If the tool times out after 20 seconds or exits with an error, this returns a marker string.
  // Later contains() checks then fail, and their messages show this marker.
  if (!p.waitForFinished(20000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
  return QString::fromUtf8(p.readAllStandardOutput());
}

// How many pixels of the widget's picture are dark: text shows as such.
int darkPixels(QWidget& widget) {
  // grab() renders the widget as it is now painted. Pixels with a grey level under 128 count as
  // dark, so an empty white page gives close to zero.
  const QImage picture = widget.grab().toImage();
  int dark = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qGray(picture.pixel(x, y)) < 128) ++dark;
  return dark;
}

// Reads the "Pages:" line of pdfinfo. For example, "Pages:          2" becomes " 2" after mid(6),
// then 2 after trimmed() and toInt(). It returns -1 on a timeout or when no such line appears.
int pdfPageCount(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {file});
  if (!p.waitForFinished(20000)) return -1;
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.mid(6).trimmed().toInt();
  return -1;
}

// A preview window opened (not modal) on an editor, printing to PDF files.
struct OpenPreview {
  // Members are built in declaration order: dir exists before pdfFile is derived from it, and form
  // comes last. The chooser registered here records each suggested name and always answers with
  // pdfFile, so printing never opens a real file dialog.
  explicit OpenPreview(QTextEdit& edit) {
    form.Editor = &edit;
    form.Title = QStringLiteral("Sənəd1 (İngilis-Azərbaycan) - Orijinal");
    // setPdfFileChooser is static and so shared by every form. The lambda captures this, so the
    // destructor clears the chooser before the members go away and before a later test can call
    // it.
    TPreviewForm::setPdfFileChooser([this](QWidget*, const QString& suggested) {
      suggestedNames << suggested;
      return pdfFile;
    });
    form.show();
  }
  ~OpenPreview() { TPreviewForm::setPdfFileChooser({}); }

  // The temporary folder and its PDF are deleted when the fixture is destroyed. Each OpenPreview
  // therefore starts with no out.pdf.
  QTemporaryDir dir;
  QString pdfFile = dir.filePath(QStringLiteral("out.pdf"));
  QStringList suggestedNames;
  TPreviewForm form;
};

}  // namespace

// QTest runs these private slots one after another, and initTestCase runs first. If initTestCase
// fails, no other slot runs.
class PreviewTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void twipsTitlesAndPageOrder();
  void previewCountsAndLeafsThroughPages();
  void noTextOrNoRoomGivesNoPages();
  void marginsAreClampedToThePrinter();
  void badRangesAreRefused();
  void pdfHoldsTheTextOfBothPages();
  void aParagraphAcrossPagesIsSplitAtALine();
  void copiesWithAndWithoutCollation();
  void altKeysReachTheirControls();
  void thePanesPrintCommandsOpenTheWindow();
  void thePageZoomsAndScrolls();
  void theKeysZoomFromAnyControlOfAWindowThatOpensLarge();
};

// Several tests read the printed PDF through pdftotext, so the whole run stops here if the tool is
// not found on the PATH.
void PreviewTest::initTestCase() {
  QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
           "pdftotext (poppler-utils) is needed to read the printed PDF");
}

void PreviewTest::twipsTitlesAndPageOrder() {
  // Tw converts centimetres to twips, with 2.54 cm = 1440 twips. For example, 2.0 cm gives 2.0 *
  // 1440 / 2.54 = 1133.86, and the expected 1134 shows rounding to the nearest twip.
  QCOMPARE(Tw(2.0), 1134LL);
  QCOMPARE(Tw(0.635), 360LL);
  QCOMPARE(Tw(2.54), 1440LL);
  QCOMPARE(Tw(0.0), 0LL);

  QCOMPARE(MakeJobTitle(QStringLiteral("Əlaqə İlk ılıq")), QStringLiteral("Elaqe Ilk iliq"));
  QCOMPARE(MakeJobTitle(QStringLiteral("Söz")), QStringLiteral("Söz"));

  struct Case {
    int first, last, copies;
    bool collate;
    std::vector<int> pages;
  };
  // printSequence lists the page indices in printing order. With collation, the whole range
  // repeats copies times; without it, each page repeats copies times. Zero copies gives an empty
  // list.
  const Case cases[] = {
      {0, 2, 2, true, {0, 1, 2, 0, 1, 2}},
      {0, 2, 2, false, {0, 0, 1, 1, 2, 2}},
      {1, 1, 3, true, {1, 1, 1}},
      {0, 1, 1, false, {0, 1}},
      {0, 1, 0, true, {}},
  };
  for (const Case& c : cases)
    QVERIFY2(printSequence(c.first, c.last, c.copies, c.collate) == c.pages,
             qPrintable(QStringLiteral("%1-%2 x%3").arg(c.first).arg(c.last).arg(c.copies)));
}

void PreviewTest::previewCountsAndLeafsThroughPages() {
  QTextEdit edit;
  fillTwoPages(edit);
  OpenPreview p(edit);
  TPreviewForm& f = p.form;

  QCOMPARE(f.Pages.size(), std::size_t(2));
  QCOMPARE(f.Edit1->text(), QStringLiteral("1 / 2"));
  QVERIFY(f.btnPrint->isEnabled());
  QVERIFY(f.gbMargins->isEnabled());
  // The margin edits show millimetres, while Rect is in twips. The default 20 mm is 2.0 cm, which
  // is Tw(2.0) = 1134, and the test checks this as the rectangle's left edge below.
  QCOMPARE(f.edLeftMargin->text(), QStringLiteral("20"));
  QVERIFY(f.lblPageDimensions->text().endsWith(QStringLiteral(" mm")));
  // The pages cover the text without gaps, up to its end.
  QCOMPARE(f.Pages[0].First, 0);
  QCOMPARE(f.Pages[1].First, f.Pages[0].Last + 1);
  // characterCount() counts the final paragraph separator, so the last index is characterCount() -
  // 1. The second page therefore covers the text to its very end.
  QCOMPARE(f.Pages[1].Last, edit.document()->characterCount() - 1);
  QCOMPARE(f.Pages[0].Rect, f.formatRect());
  QCOMPARE(f.Pages[0].Rect.left(), 1134);

  // Button3 moves forward, and a second press on the last page stays on page 1. Button1 returns
  // from 1 to 0. Button2 on page 0 stays at 0. Button4 jumps to the last page.
  f.Button3Click();
  QCOMPARE(f.Edit1->text(), QStringLiteral("2 / 2"));
  f.Button3Click();
  QCOMPARE(f.CurrentPage, 1);
  f.Button1Click();
  QCOMPARE(f.CurrentPage, 0);
  f.Button2Click();
  QCOMPARE(f.CurrentPage, 0);
  f.Button4Click();
  QCOMPARE(f.Edit1->text(), QStringLiteral("2 / 2"));

  // The surface keeps the page's shape and shows its text.
  const QSize s = f.Surface->size();
  QVERIFY(!s.isEmpty());
  // The surface's width-to-height ratio must match the paper's to within 0.05, so the page is
  // scaled without stretching.
  const double aspect = double(f.pageSizeTwips().width()) / f.pageSizeTwips().height();
  QVERIFY(std::abs(double(s.width()) / s.height() - aspect) < 0.05);
  QVERIFY(darkPixels(*f.Surface) > 20);
}

void PreviewTest::noTextOrNoRoomGivesNoPages() {
  QTextEdit empty;
  {
    OpenPreview p(empty);
    QVERIFY(p.form.Pages.empty());
    QVERIFY(!p.form.btnPrint->isEnabled());
    QVERIFY(!p.form.gbRange->isEnabled());
    QVERIFY(!p.form.gbCopies->isEnabled());
  }
  QTextEdit edit;
  fillTwoPages(edit);
  OpenPreview p(edit);
  QVERIFY(p.form.btnPrint->isEnabled());
  // Margins that leave a strip lower than one line: no character fits.
  const int pageMm = static_cast<int>(p.form.pageSizeTwips().height() * 25.4 / 1440);
  p.form.edTopMargin->setText(QString::number(pageMm / 2 - 1));
  p.form.edTopMarginExit();
  p.form.edBottomMargin->setText(QString::number(pageMm / 2 - 1));
  p.form.edBottomMarginExit();
  QVERIFY(p.form.Pages.empty());
  QVERIFY(!p.form.btnPrint->isEnabled());
  // Margins wider than the page.
  p.form.edTopMargin->setText(QStringLiteral("20"));
  p.form.edTopMarginExit();
  p.form.edBottomMargin->setText(QStringLiteral("20"));
  p.form.edBottomMarginExit();
  QVERIFY(!p.form.Pages.empty());
  // A left margin of 2000000000 mm goes far past the page width. The preview must then produce no
  // pages at all and keep the print button disabled.
  p.form.edLeftMargin->setText(QStringLiteral("2000000000"));
  p.form.edLeftMarginExit();
  QVERIFY(p.form.Pages.empty());
  QVERIFY(!p.form.btnPrint->isEnabled());
}

void PreviewTest::marginsAreClampedToThePrinter() {
  QTextEdit edit;
  fillTwoPages(edit);
  OpenPreview p(edit);
  TPreviewForm& f = p.form;
  // A printer whose unprintable border is a quarter inch (6.35 mm).
  f.MinLeftMargin = f.MinRightMargin = 0.635;
  f.edLeftMargin->setText(QStringLiteral("5"));
  f.edLeftMarginExit();
  QCOMPARE(f.edLeftMargin->text(), QStringLiteral("7"));
  QCOMPARE(f.LeftMargin, 0.7);
  QCOMPARE(f.Pages[0].Rect.left(), static_cast<int>(Tw(0.7)));

  // Not a number: the old value comes back.
  f.edLeftMargin->setText(QStringLiteral("abc"));
  f.edLeftMarginExit();
  QCOMPARE(f.edLeftMargin->text(), QStringLiteral("7"));
  QCOMPARE(f.LeftMargin, 0.7);

  // Enter in a margin edit applies it and goes no further.
  f.edRightMargin->setText(QStringLiteral("30"));
  // Return is sent straight to the margin edit. The window must stay open, so Enter does not
  // trigger a default button. The margin is applied: 30 mm becomes 3.0 cm.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(f.edRightMargin, &enter);
  QVERIFY(f.isVisible());
  QCOMPARE(f.RightMargin, 3.0);
  // QRect::right() is left + width - 1, hence the + 1 when comparing with the page width minus the
  // right margin.
  QCOMPARE(f.Pages[0].Rect.right() + 1, f.pageSizeTwips().width() - static_cast<int>(Tw(3.0)));
}

void PreviewTest::badRangesAreRefused() {
  // ShellServices captures the message boxes the form raises in s.boxes, so the test can read
  // their type and text instead of showing real dialogs.
  ShellServices s;
  QTextEdit edit;
  fillTwoPages(edit);
  OpenPreview p(edit);
  TPreviewForm& f = p.form;
  f.rbRange->setChecked(true);
  // The bad ranges are: start after end, page zero, past the two pages, not a number, and the
  // smallest int. Each must give exactly one error box, and the check below shows the PDF chooser
  // is never reached.
  const std::pair<const char*, const char*> bad[] = {{"2", "1"}, {"0", "1"}, {"1", "3"},
                                                     {"x", "1"}, {"-2147483648", "1"}};
  for (const auto& [from, to] : bad) {
    f.edRangeFrom->setText(QLatin1String(from));
    f.edRangeTo->setText(QLatin1String(to));
    s.boxes.clear();
    f.btnPrintClick();
    QCOMPARE(s.boxes.size(), std::size_t(1));
    QCOMPARE(testing_shell::textOf(s.boxes[0]), QStringLiteral("Səhv! Diapazon düzgün deyil."));
    QCOMPARE(s.boxes[0].type, vrn::DialogType::Error);
  }
  QVERIFY(p.suggestedNames.isEmpty());
  QVERIFY(!QFile::exists(p.pdfFile));

  // From 1 to the number of pages prints them all.
  f.edRangeFrom->setText(QStringLiteral("1"));
  f.edRangeTo->setText(QStringLiteral("2"));
  s.boxes.clear();
  f.btnPrintClick();
  QCOMPARE(s.boxes.size(), std::size_t(1));  // no error: only the word that the PDF is written
  QCOMPARE(s.boxes[0].type, vrn::DialogType::Information);
  QCOMPARE(pdfPageCount(p.pdfFile), 2);
}

void PreviewTest::pdfHoldsTheTextOfBothPages() {
  ShellServices s;
  QTextEdit edit;
  fillTwoPages(edit);
  OpenPreview p(edit);
  TPreviewForm& f = p.form;
  QCOMPARE(f.Pages.size(), std::size_t(2));
  f.btnPrintClick();
  // No PdfFile was set, so the chooser is offered the window title with ".pdf" appended.
  QCOMPARE(p.suggestedNames, QStringList{f.Title + QStringLiteral(".pdf")});
  QVERIFY(!f.isVisible());  // printing closes the window
  QCOMPARE(pdfPageCount(p.pdfFile), 2);
  // The file written is named to the user, and its folder is the next dialog's.
  QCOMPARE(s.boxes.size(), std::size_t(1));
  QCOMPARE(testing_shell::textOf(s.boxes[0]), QStringLiteral("PDF faylı yazıldı: ") + p.pdfFile);
  QCOMPARE(dialogFolder({}), p.dir.path());
  // A file proposed by the caller is the one proposed.
  f.PdfFile = p.dir.filePath(QStringLiteral("Sənəd1 - Tərcümə.pdf"));
  f.show();
  f.btnPrintClick();
  QCOMPARE(p.suggestedNames.last(), f.PdfFile);

  // Each page of the PDF holds exactly the lines the preview put on it.
  const QString text = edit.toPlainText();
  // Counting "Alpha" in the text up to the first page's last character gives the number of lines
  // on page 1. The 30–80 bounds only confirm the break falls inside the text.
  const int lastOnFirst = text.left(f.Pages[0].Last + 1).count(QStringLiteral("Alpha"));
  QVERIFY(lastOnFirst > 30 && lastOnFirst < 80);
  const QString first = pdfPageText(p.pdfFile, 1);
  const QString second = pdfPageText(p.pdfFile, 2);
  QVERIFY2(first.contains(word(1)), qPrintable(first.left(200)));
  QVERIFY(first.contains(word(lastOnFirst)));
  QVERIFY(!first.contains(word(lastOnFirst + 1)));
  QVERIFY2(second.contains(word(lastOnFirst + 1)), qPrintable(second.left(200)));
  QVERIFY(second.contains(word(80)));
  QVERIFY(!second.contains(word(lastOnFirst)));
}

void PreviewTest::aParagraphAcrossPagesIsSplitAtALine() {
  QTextEdit edit;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(12);
  edit.document()->setDefaultFont(font);
  QStringList words;
  for (int i = 1; i <= 700; ++i) words << word(i);
  // Seven hundred eight-letter words joined by spaces make a single paragraph, so the page break
  // must fall between lines of that one paragraph.
  edit.setPlainText(words.join(QLatin1Char(' ')));  // one paragraph
  OpenPreview p(edit);
  QCOMPARE(p.form.Pages.size(), std::size_t(2));
  const int split =
      edit.toPlainText().left(p.form.Pages[0].Last + 1).count(QStringLiteral("Alpha"));
  p.form.btnPrintClick();
  const QString first = pdfPageText(p.pdfFile, 1);
  const QString second = pdfPageText(p.pdfFile, 2);
  QVERIFY(first.contains(word(1)) && first.contains(word(split)));
  QVERIFY(!first.contains(word(split + 1)));
  QVERIFY(second.contains(word(split + 1)) && second.contains(word(700)));
  // Qt's layout draws the one line above the clip of a page as well: the last line of
  // the first page is on the second one too, clipped away (invisible) but still in
  // the PDF's text. Anything further up is not.
  QVERIFY(!second.contains(word(1) + QLatin1Char(' ')));
  QVERIFY(!second.contains(word(split - 12)));
}

void PreviewTest::copiesWithAndWithoutCollation() {
  QTextEdit edit;
  fillTwoPages(edit);
  // A fresh OpenPreview in each pass gives a new temporary folder and form. The same filled editor
  // serves both passes.
  for (const bool collate : {true, false}) {
    OpenPreview p(edit);
    p.form.edCopies->setValue(2);
    p.form.ckCollate->setChecked(collate);
    // isVisibleTo checks visibility relative to the form, so the collation picture is judged even
    // if the window itself is not yet exposed.
    QCOMPARE(p.form.imgCollated->isVisibleTo(&p.form), collate);
    p.form.btnPrintClick();
    // Two pages times two copies gives four PDF pages. Page 1 contains word(1) and page 2 contains
    // word(80), so their order shows the collation.
    QCOMPARE(pdfPageCount(p.pdfFile), 4);
    const QStringList expected = collate
                                     ? QStringList{word(1), word(80), word(1), word(80)}
                                     : QStringList{word(1), word(1), word(80), word(80)};
    for (int page = 1; page <= 4; ++page)
      QVERIFY2(pdfPageText(p.pdfFile, page).contains(expected[page - 1]),
               qPrintable(QStringLiteral("page %1 collate %2").arg(page).arg(collate)));
  }
}

void PreviewTest::altKeysReachTheirControls() {
  QTextEdit edit;
  fillTwoPages(edit);
  OpenPreview p(edit);
  TPreviewForm& f = p.form;
  // Alt shortcuts need the window to be active. Focus moves to btnClose before each key, so any
  // focus change comes from the key itself.
  f.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&f));
  const std::pair<Qt::Key, QWidget*> keys[] = {
      {Qt::Key_K, f.edLeftMargin}, {Qt::Key_R, f.cbPrinters}, {Qt::Key_Y, f.edCopies}};
  for (const auto& [key, target] : keys) {
    f.btnClose->setFocus();
    QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier);
    QApplication::sendEvent(&f, &press);
    // QTRY waits because focus may move through events. isAncestorOf accepts focus landing on an
    // inner child of the target control, such as a spin box's line edit.
    QTRY_VERIFY(target->hasFocus() || target->isAncestorOf(QApplication::focusWidget()));
  }
}

void PreviewTest::thePageZoomsAndScrolls() {
  QTextEdit edit;
  fillTwoPages(edit);
  OpenPreview p(edit);
  TPreviewForm& f = p.form;
  // Waiting for exposure lets the layout give Surface its fitted size before that size is recorded
  // as the 100% reference.
  QVERIFY(QTest::qWaitForWindowExposed(&f));
  const QSize fitted = f.Surface->size();
  QCOMPARE(f.zoomPercent(), 100);
  QCOMPARE(f.lbZoom->text(), QStringLiteral("100%"));
  QVERIFY(!f.pnlPreview->horizontalScrollBar()->isVisible());
  // The buttons, Ctrl with the wheel and Ctrl with plus and minus step through the
  // zooms, from the page that fits up to four times it.
  struct Step {
    std::function<void()> act;
    int zoom;
  };
  // Sends a wheel event with Ctrl held: a delta of 120 is one notch forward and -120 one notch
  // back.
  const auto wheel = [&f](int delta) {
    QWheelEvent e(QPointF(5, 5), f.Surface->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.Surface, &e);
  };
  // The zoom levels run 100, 150, 200, 300 and 400. Zooming in at 400 and zooming out at 100 leave
  // the zoom unchanged. Ctrl with the equals key zooms in like Ctrl with plus.
  const Step kSteps[] = {
      {[&] { QTest::mouseClick(f.btZoomIn, Qt::LeftButton); }, 150},
      {[&] { wheel(120); }, 200},
      {[&] { QTest::keyClick(&f, Qt::Key_Plus, Qt::ControlModifier); }, 300},
      {[&] { QTest::keyClick(&f, Qt::Key_Equal, Qt::ControlModifier); }, 400},
      {[&] { QTest::mouseClick(f.btZoomIn, Qt::LeftButton); }, 400},
      {[&] { wheel(-120); }, 300},
      {[&] { QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier); }, 200},
      {[&] { QTest::mouseClick(f.btZoomOut, Qt::LeftButton); }, 150},
      {[&] { QTest::mouseClick(f.btZoomOut, Qt::LeftButton); }, 100},
      {[&] { QTest::mouseClick(f.btZoomOut, Qt::LeftButton); }, 100},
  };
  for (const Step& step : kSteps) {
    step.act();
    QCOMPARE(f.zoomPercent(), step.zoom);
    QCOMPARE(f.lbZoom->text(), QStringLiteral("%1%").arg(step.zoom));
    // The surface scales from the fitted size within one pixel of rounding. For example, a fitted
    // width of 500 at 150% must be 749 to 751.
    QVERIFY(std::abs(f.Surface->width() - fitted.width() * step.zoom / 100) <= 1);
    QVERIFY(std::abs(f.Surface->height() - fitted.height() * step.zoom / 100) <= 1);
    if (step.zoom == 400) {
      // Lets the scroll area process the resize and update its scroll bars before their state is
      // checked.
      QApplication::processEvents();
      QVERIFY(f.pnlPreview->verticalScrollBar()->isVisible());
      QVERIFY(f.pnlPreview->verticalScrollBar()->maximum() > 0);
    }
  }
  QCOMPARE(f.Surface->size(), fitted);
  // The page shown zoomed holds its text.
  f.zoomIn();
  QVERIFY(darkPixels(*f.Surface) > 20);
}

// The zoom keys work at once, whichever control has the keyboard (the printer list
// has it when the window opens); the window opens at most of the screen, with the
// buttons of a dialog that may be maximised.
void PreviewTest::theKeysZoomFromAnyControlOfAWindowThatOpensLarge() {
  QTextEdit edit;
  fillTwoPages(edit);
  OpenPreview p(edit);
  TPreviewForm& f = p.form;
  QVERIFY(QTest::qWaitForWindowActive(&f));
  // The window must fill at least 80% of the screen's available area in each dimension, and never
  // exceed it.
  const QSize area = f.screen()->availableGeometry().size();
  QVERIFY2(f.width() >= area.width() * 8 / 10 && f.height() >= area.height() * 8 / 10,
           qPrintable(QStringLiteral("%1x%2 of %3x%4").arg(f.width()).arg(f.height()).arg(area.width()).arg(area.height())));
  QVERIFY(f.width() <= area.width() && f.height() <= area.height());
  const Qt::WindowFlags flags = f.windowFlags();
  QVERIFY(flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowCloseButtonHint) &&
          flags.testFlag(Qt::WindowMaximizeButtonHint) && !flags.testFlag(Qt::WindowMinimizeButtonHint));

  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int zoom;
  };
  const Key kKeys[] = {
      {Qt::Key_Equal, Qt::ControlModifier, 150},
      {Qt::Key_Plus, Qt::ControlModifier, 200},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 300},
      {Qt::Key_Minus, Qt::ControlModifier, 200},
      {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 150},
  };
  for (QWidget* control : {static_cast<QWidget*>(f.cbPrinters), static_cast<QWidget*>(f.edCopies),
                           static_cast<QWidget*>(f.edLeftMargin)}) {
    // Four steps down take any zoom, even 400, back to the floor of 100 before each control is
    // tried.
    f.zoomOut();
    f.zoomOut();
    f.zoomOut();
    f.zoomOut();
    QCOMPARE(f.zoomPercent(), 100);
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    // The margin edit's text is saved so the test can confirm the zoom keys were taken as
    // commands, not typed into the field.
    const QString before = control == f.edLeftMargin ? f.edLeftMargin->text() : QString();
    for (const Key& k : kKeys) {
      // Keys go to whichever widget really has focus, which may be a child of the control. The
      // keypad variants must zoom the same way.
      QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
      QVERIFY2(f.zoomPercent() == k.zoom,
               qPrintable(QStringLiteral("%1: %2").arg(control->metaObject()->className()).arg(f.zoomPercent())));
    }
    if (control == f.edLeftMargin) QCOMPARE(f.edLeftMargin->text(), before);
  }
}

void PreviewTest::thePanesPrintCommandsOpenTheWindow() {
  TfrText pane;
  fillTwoPages(*pane.reTranslation);
  TPreviewForm form;
  installPrintPreview(&form);
  std::size_t pagesSeen = 0;
  QString titleSeen;
  // The single-shot timer fires once an event loop runs, and the test relies on that loop being
  // inside PrintTranslation while the window is open.
  QTimer::singleShot(0, &form, [&] {
    pagesSeen = form.Pages.size();
    titleSeen = form.Title;
    form.btnCloseClick();
  });
  pane.PrintTranslation(QStringLiteral("Sənəd1 (İngilis-Azərbaycan) - Tercume"));
  QCOMPARE(pagesSeen, std::size_t(2));
  QCOMPARE(titleSeen, QStringLiteral("Sənəd1 (İngilis-Azərbaycan) - Tercume"));
  // After PrintTranslation returns, the form no longer points at any editor.
  QVERIFY(form.Editor == nullptr);
  // Removes the global preview hook before form is destroyed at the end of this function.
  installPrintPreview(nullptr);
}

// QTEST_MAIN supplies main(), which creates the application object the widgets need and runs every
// private slot of PreviewTest.
QTEST_MAIN(PreviewTest)
#include "RichEditPreview_qtest.moc"
