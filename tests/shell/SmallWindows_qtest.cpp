// The small windows: the direction chooser, the about box and the two-line hint window.
#include "ShellServices.h"
#include "shell/UnVrnHintWindow.h"
#include "shell/WinColor.h"
#include "shell/about.h"
#include "shell/MainDialogs.h"
#include "shell/RichEditPreview.h"
#include "shell/UnVrnMessages.h"
#include "shell/unFmDirection.h"
#include "shell/unFmFindAndReplace.h"
#include "shell/unFmRecommendations.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace shell;

// Each private slot is one test case that QTest runs in turn; the moc include at the end of the
// file supplies the slot table that QTEST_MAIN needs.
class SmallWindowsTest : public QObject {
  Q_OBJECT
private slots:
  void directionChooserAnswersTheCheckedDirection();
  void directionChooserCancelledAnswersNone();
  void directionChooserStartsOnTheList();
  void aboutBoxTextsAndLinks();
  void hintSizeAndDrawing();
  void hintShowsForItsTimeAndHidesOnAKey();
  void dialogsHaveTheFrameOfADialog();
};

// Every dialog asks for a title and the close button only: never the buttons that
// minimise or maximise a main window (the print preview may be maximised).
void SmallWindowsTest::dialogsHaveTheFrameOfADialog() {
  TfmDirection direction;
  TfmAbout about;
  TfmFindAndReplace find;
  TfmRecommendations advice;
  TPreviewForm preview;
  // The message box and the file dialog come back as owning pointers, so get() is used to put them
  // in the table beside the stack-built forms.
  const auto box = createMessageDialog(QStringLiteral("?"), vrn::DialogType::Confirmation,
                                       vrn::mbYes | vrn::mbNo, nullptr);
  const auto files = newFileDialog(nullptr, true, documentFilter(), {}, QStringLiteral("a.vrd"));
  // Each dialog is paired with whether it may carry the maximise button; only the print preview is
  // expected to.
  const std::pair<const QWidget*, bool> kDialogs[] = {
      {&direction, false}, {&about, false}, {&find, false}, {&advice, false},
      {box.get(), false},  {files.get(), false}, {&preview, true}};
  for (const auto& [dialog, maximisable] : kDialogs) {
    const Qt::WindowFlags f = dialog->windowFlags();
    // The class name is the failure message, so a failing pass of the loop names its dialog.
    const char* name = dialog->metaObject()->className();
    // Qt applies the title and close hints in place of the default frame only when
    // CustomizeWindowHint is also set.
    QVERIFY2(f.testFlag(Qt::CustomizeWindowHint) && f.testFlag(Qt::WindowTitleHint) &&
                 f.testFlag(Qt::WindowCloseButtonHint),
             name);
    QVERIFY2(!f.testFlag(Qt::WindowMinimizeButtonHint), name);
    // Comparing with the expected value checks both ways: the button is present on the preview and
    // absent on every other dialog.
    QVERIFY2(f.testFlag(Qt::WindowMaximizeButtonHint) == maximisable, name);
  }
}

void SmallWindowsTest::directionChooserAnswersTheCheckedDirection() {
  TfmDirection form;
  QCOMPARE(form.windowTitle(), QStringLiteral("Varonel"));
  QCOMPARE(form.lbPrompt->text(), QStringLiteral("Tərcümə istiqamətini seçin"));
  QCOMPARE(form.rbEnAz->text(), QStringLiteral("İngilis-Azərbaycan"));
  QCOMPARE(form.rbAzEn->text(), QStringLiteral("Azərbaycan-İngilis"));
  QCOMPARE(form.rbTrAz->text(), QStringLiteral("Türk-Azərbaycan"));
  QVERIFY(form.rbEnAz->isChecked());
  QVERIFY(form.btOK->isDefault());
  QCOMPARE(form.btCancel->text(), QStringLiteral("Ləğv et"));

  // Each radio button is paired with the direction number it should yield; the list ends back on
  // the first button, so the last pass also shows that a choice can be taken back.
  const std::pair<QRadioButton*, int> choices[] = {
      {form.rbAzEn, 1}, {form.rbTrAz, 2}, {form.rbEnAz, 0}};
  for (const auto& [radio, direction] : choices) {
    // A zero-delay timer fires inside the modal loop that exec starts below; the lambda must end
    // that loop through btOKClick or exec never returns. The binding is copied into the capture by
    // name.
    QTimer::singleShot(0, &form, [&form, radio = radio] {
      radio->setChecked(true);
      form.btOKClick();
    });
    QCOMPARE(form.exec(), int(QDialog::Accepted));
    QCOMPARE(form.SelectedDirection(), direction);
  }
  // The last choice stays checked for the next showing.
  QTimer::singleShot(0, &form, [&form] { form.btOKClick(); });
  form.exec();
  QCOMPARE(form.SelectedDirection(), 0);
}

// The keyboard starts on the checked direction: the arrow keys move the choice and
// Enter takes it.
void SmallWindowsTest::directionChooserStartsOnTheList() {
  // One form serves every case, so SetChoice has to override whatever the previous case left
  // checked.
  TfmDirection form;
  struct Case {
    int preselected;
    Qt::Key key;
    int chosen;
  };
  // For example, preselected 0 with Down gives 1, and 2 with Up also gives 1; no case moves past
  // either end of the list.
  const Case cases[] = {{0, Qt::Key_Down, 1}, {2, Qt::Key_Up, 1}, {1, Qt::Key_Down, 2}};
  for (const Case& c : cases) {
    form.SetChoice({}, c.preselected);
    QWidget* focused = nullptr;
    // The lambda captures the case and focused by reference; both stay alive because exec returns
    // before the loop moves on.
    QTimer::singleShot(0, &form, [&] {
      form.activateWindow();
      // If the window never becomes active, rejecting ends the modal loop so the test fails on the
      // comparisons below instead of hanging.
      if (!QTest::qWaitForWindowActive(&form)) return form.reject();
      focused = QApplication::focusWidget();
      QTest::keyClick(focused, c.key);
      // Return goes to whatever holds focus after the arrow key, since the arrows move focus
      // between the radio buttons.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    form.exec();
    QRadioButton* const choices[] = {form.rbEnAz, form.rbAzEn, form.rbTrAz};
    // Focus must have started on the preselected button, not on OK or the first button.
    QCOMPARE(focused, static_cast<QWidget*>(choices[c.preselected]));
    QCOMPARE(form.SelectedDirection(), c.chosen);
  }
}

void SmallWindowsTest::directionChooserCancelledAnswersNone() {
  TfmDirection form;
  form.rbTrAz->setChecked(true);
  QTimer::singleShot(0, &form, [&form] { form.btOKClick(); });
  form.exec();
  QCOMPARE(form.SelectedDirection(), 2);
  // Cancelling answers -1 yet leaves the last choice checked for the next showing; closing the
  // window below is treated the same way.
  QTimer::singleShot(0, &form, [&form] { form.btCancelClick(); });
  form.exec();
  QCOMPARE(form.SelectedDirection(), -1);
  QVERIFY(form.rbTrAz->isChecked());
  QTimer::singleShot(0, &form, [&form] { form.close(); });
  form.exec();
  QCOMPARE(form.SelectedDirection(), -1);
}

void SmallWindowsTest::aboutBoxTextsAndLinks() {
  // The services capture message boxes into boxes instead of showing them, which the link clicks
  // below rely on.
  testing_shell::ShellServices services;
  TfmAbout form;
  QList<QUrl> opened;
  bool browser = true;
  // The opener records each address and reports success or failure through browser, so no real
  // browser is started.
  form.setUrlOpener([&](const QUrl& url) {
    opened << url;
    return browser;
  });
  QCOMPARE(form.windowTitle(), QStringLiteral("Varonel"));
  QCOMPARE(form.size(), QSize(367, 251));
  QVERIFY(form.lbDescription->text().startsWith(
      QStringLiteral("Mətnlərin Azərbaycan-İngilis, İngilis-Azərbaycan və Türk-Azərbaycan")));
  QCOMPARE(form.lbVersion->text(), QStringLiteral("2.2.5.1 beta"));
  QVERIFY(form.lbVersion->font().bold());
  QCOMPARE(form.lbVersion->palette().color(QPalette::WindowText), fromWinColor(0x735B3E));
  QCOMPARE(form.TntButton1->text(), QStringLiteral("OK"));
  QVERIFY(form.TntButton1->isDefault());
  QStringList labels;
  for (const QLabel* l : form.findChildren<QLabel*>()) labels << l->text();
  QVERIFY(labels.contains(QStringLiteral("Versiya:")));
  QVERIFY(labels.contains(QStringLiteral("Rəsmi sayt:")));
  QVERIFY(labels.contains(QStringLiteral("Layihə qrupu:")));

  // The links show their addresses, lose the underline under the mouse and open on a
  // click as the web-site command does: while no site is set the box says where it
  // goes, without a browser it says that the page did not open.
  QCOMPARE(form.lbSite->text(), QString::fromLatin1(TVrnConst::kMakerSite));
  QCOMPARE(form.lbAuthors->text(), QString::fromLatin1(TVrnConst::kMakerSite) + "/layihe-qrupu");
  QVERIFY(form.lbSite->font().underline());
  QCOMPARE(form.lbSite->cursor().shape(), Qt::PointingHandCursor);
  // Hovering one link drops only its own underline; the other link keeps its underline.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(form.lbAuthors, &enter);
  QVERIFY(!form.lbAuthors->font().underline());
  QVERIFY(form.lbSite->font().underline());
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(form.lbAuthors, &leave);
  QVERIFY(form.lbAuthors->font().underline());
  form.show();
  // With no site set, the click opens nothing and shows one box whose text names the setting to
  // fill in.
  QTest::mouseClick(form.lbSite, Qt::LeftButton);
  QVERIFY(opened.isEmpty());
  QCOMPARE(services.boxes.size(), std::size_t(1));
  QVERIFY(testing_shell::textOf(services.boxes[0]).contains(QStringLiteral("\"WebSite=\"")));
  form.TntButton1Click();

  // The setting is read again when the box is shown: stored with a trailing slash, it shows
  // without one, and the authors link adds its path to the trimmed address.
  newSettings()->setValue(QStringLiteral("WebSite"), QStringLiteral("https://sayt.az/"));
  form.show();
  QCOMPARE(form.lbSite->text(), QStringLiteral("https://sayt.az"));
  QCOMPARE(form.lbAuthors->text(), QStringLiteral("https://sayt.az/layihe-qrupu"));
  QTest::mouseClick(form.lbSite, Qt::LeftButton);
  QTest::mouseClick(form.lbAuthors, Qt::LeftButton);
  QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("https://sayt.az")),
                                QUrl(QStringLiteral("https://sayt.az/layihe-qrupu"))}));
  QCOMPARE(services.boxes.size(), std::size_t(1));
  // With the opener now failing, a click adds a second box, an error that quotes the address.
  browser = false;
  QTest::mouseClick(form.lbAuthors, Qt::LeftButton);
  QCOMPARE(services.boxes.size(), std::size_t(2));
  QCOMPARE(testing_shell::textOf(services.boxes[1]),
           QStringLiteral("Səhv! Səhifə açıla bilmədi. (https://sayt.az/layihe-qrupu)"));
  QCOMPARE(services.boxes[1].type, vrn::DialogType::Error);
  newSettings()->remove(QStringLiteral("WebSite"));
  form.TntButton1Click();
  QVERIFY(!form.isVisible());
}

void SmallWindowsTest::hintSizeAndDrawing() {
  TVrnHintWindow hint;
  const QString title = QStringLiteral("Yeni (Ctrl+N)");
  const QString description = QStringLiteral("Yeni sənəd yaradır");
  QFont bold = hint.font();
  bold.setBold(true);
  const QFontMetrics normal(hint.font());
  const QFontMetrics boldMetrics(bold);
  // The width is the wider of the bold title and the normal description, the height two normal
  // lines, and each gets 10 pixels of margin.
  const int width =
      std::max(boldMetrics.horizontalAdvance(title), normal.horizontalAdvance(description));
  QCOMPARE(hint.CalcHintRect(title, description),
           QRect(0, 0, width + 10, 2 * normal.height() + 10));
  // A short description: the bold title decides the width.
  QCOMPARE(hint.CalcHintRect(QStringLiteral("Miqyas"), QStringLiteral("x")).width(),
           boldMetrics.horizontalAdvance(QStringLiteral("Miqyas")) + 10);

  // The last argument is how long the hint stays up; it is long here so the hint is still visible
  // while it is grabbed.
  hint.activateHint(QPoint(100, 100), title, description, fromWinColor(0xF5EEEB), 8000);
  QVERIFY(hint.isVisible());
  QCOMPARE(hint.size(), hint.CalcHintRect(title, description).size());
  QCOMPARE(hint.title(), title);
  QCOMPARE(hint.description(), description);
  // Drawn in the hint text colour on the hint colour, in two lines.
  const QImage picture = hint.grab().toImage();
  // Pixel (1, 1) lies in the margin, so it must be the background colour.
  QCOMPARE(picture.pixelColor(1, 1), fromWinColor(0xF5EEEB));
  // Rows holding any pixel in the hint text colour are counted, and runs counts blocks of adjacent
  // such rows; starting lastTextRow at -10 makes the first text row open a run. For example, text
  // in rows 6 to 14 and 22 to 30 gives 18 rows in 2 runs.
  int textRows = 0;
  int lastTextRow = -10;
  int runs = 0;
  for (int y = 0; y < picture.height(); ++y) {
    bool text = false;
    for (int x = 0; x < picture.width() && !text; ++x)
      text = picture.pixelColor(x, y) == hintTextColor();
    if (!text) continue;
    ++textRows;
    if (y > lastTextRow + 1) ++runs;
    lastTextRow = y;
  }
  // More than four rows shows real glyphs were drawn, not a stray line of pixels.
  QVERIFY(textRows > 4);
  QCOMPARE(runs, 2);
}

void SmallWindowsTest::hintShowsForItsTimeAndHidesOnAKey() {
  TVrnHintWindow hint;
  QWidget owner;
  owner.show();
  // A time of 100 lets QTRY_VERIFY poll until the hint's own timer hides it.
  hint.activateHint(QPoint(10, 10), QStringLiteral("a"), QStringLiteral("b"), Qt::white, 100,
                    &owner);
  QVERIFY(hint.isVisible());
  QTRY_VERIFY(!hint.isVisible());

  hint.activateHint(QPoint(10, 10), QStringLiteral("a"), QStringLiteral("b"), Qt::white, 8000,
                    &owner);
  // A key press on the owner hides the hint at once, long before its time runs out.
  QTest::keyClick(&owner, Qt::Key_A);
  QVERIFY(!hint.isVisible());

  hint.activateHint(QPoint(10, 10), QStringLiteral("a"), QStringLiteral("b"), Qt::white, 8000,
                    &owner);
  // The mouse leaving the owner also hides the hint immediately.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&owner, &leave);
  QVERIFY(!hint.isVisible());
}

QTEST_MAIN(SmallWindowsTest)
#include "SmallWindows_qtest.moc"
