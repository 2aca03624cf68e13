/*
 * These Qt tests check message boxes: the title and icon for each DialogType, the Azerbaijani
 * button captions, a button set that follows the mb flags, plain text with every line break turned
 * into a newline, and a minimum width for short texts. Other tests go through ShellServices, whose
 * messages helpers are expected to record a box with the right type and buttons, or to throw after
 * one box. One test opens a real modal box and presses its No button from a timer.
 */
#include "ShellServices.h"
#include "common/Errors.h"
#include "shell/UnVrnMessages.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace shell;
using testing_shell::ShellServices;
using testing_shell::textOf;

// QTEST_MAIN runs each private slot as a test case, in the order the slots are declared.
class UnVrnMessagesTest : public QObject {
  Q_OBJECT
private slots:
  void dialogHasTheTitleOfItsTypeAndAzerbaijaniButtons();
  void eachBoxKindAsksWithItsTypeAndButtons();
  void showErrorAndAbortEndsTheActionSilentlyAfterOneBox();
  void realDialogAnswersTheButtonPressed();
  void textIsPlainAndEveryLineBreakBreaks();
  void aShortTextLeavesRoomForTheTitle();
};

// A box with a short text is as wide as its title in a title bar's bold letters
// with room for the icon and the close button; a long text still wraps as before.
void UnVrnMessagesTest::aShortTextLeavesRoomForTheTitle() {
  for (const vrn::DialogType type : {vrn::DialogType::Information, vrn::DialogType::Warning,
                                     vrn::DialogType::Confirmation, vrn::DialogType::Error}) {
    auto box = createMessageDialog(QStringLiteral("Axtarış qurtardı"), type, vrn::mbOK, nullptr);
    box->show();
    QFont bold = box->font();
    bold.setBold(true);
    // The title is measured in a bold copy of the box's own font. The 120 extra pixels required
    // below cover the icon and the close button.
    const int title = QFontMetrics(bold).horizontalAdvance(box->windowTitle());
    QVERIFY2(box->width() >= title + 120,
             qPrintable(QStringLiteral("%1: %2 wide").arg(box->windowTitle()).arg(box->width())));
    box->hide();
  }
  // The sentence is repeated 20 times. A box narrower than that whole text laid out on one line
  // must have wrapped it.
  const QString longText = QString(QStringLiteral("Uzun mətn sözlərlə davam edir. ")).repeated(20);
  auto box = createMessageDialog(longText, vrn::DialogType::Information, vrn::mbOK, nullptr);
  box->show();
  QVERIFY(box->width() < QFontMetrics(box->font()).horizontalAdvance(longText));
}

void UnVrnMessagesTest::dialogHasTheTitleOfItsTypeAndAzerbaijaniButtons() {
  struct Case {
    vrn::DialogType type;
    const char* title;
    QMessageBox::Icon icon;
  };
  // Confirmation maps to the Question icon and Error maps to Critical. Every title is compared as
  // UTF-8.
  const Case cases[] = {
      {vrn::DialogType::Warning, "Xəbərdarlıq", QMessageBox::Warning},
      {vrn::DialogType::Error, "Səhv", QMessageBox::Critical},
      {vrn::DialogType::Information, "İnformasiya", QMessageBox::Information},
      {vrn::DialogType::Confirmation, "Təsdiq", QMessageBox::Question},
  };
  for (const auto& c : cases) {
    // All four flags are combined, so every button exists and each caption can be checked. The "&"
    // marks the letter used as the keyboard shortcut.
    auto box = createMessageDialog(QStringLiteral("Birinci sətir\nİkinci sətir"), c.type,
                                   vrn::mbYes | vrn::mbNo | vrn::mbOK | vrn::mbCancel);
    QCOMPARE(box->windowTitle(), QString::fromUtf8(c.title));
    QCOMPARE(box->icon(), c.icon);
    QCOMPARE(box->text(), QStringLiteral("Birinci sətir\nİkinci sətir"));
    QCOMPARE(box->button(QMessageBox::Yes)->text(), QStringLiteral("&Bəli"));
    QCOMPARE(box->button(QMessageBox::No)->text(), QStringLiteral("&Xeyr"));
    QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("&OK"));
    QCOMPARE(box->button(QMessageBox::Cancel)->text(), QStringLiteral("&Ləğv et"));
  }
  // Only the buttons asked for are there.
  auto yesNo = createMessageDialog(QStringLiteral("?"), vrn::DialogType::Confirmation,
                                   vrn::mbYes | vrn::mbNo);
  // With only Yes and No asked for, the box holds exactly two buttons and has no Cancel button.
  QCOMPARE(yesNo->buttons().size(), 2);
  QVERIFY(!yesNo->button(QMessageBox::Cancel));
}

void UnVrnMessagesTest::eachBoxKindAsksWithItsTypeAndButtons() {
  ShellServices s;
  // s.answer sets the reply that the captured boxes give, so both questions are expected to return
  // No.
  s.answer = vrn::DialogResult::No;
  QCOMPARE(s.messages.AskYesNoCancel(QStringLiteral("a")), vrn::DialogResult::No);
  QCOMPARE(s.messages.AskYesNo(QStringLiteral("b")), vrn::DialogResult::No);
  s.messages.ShowError(QStringLiteral("c"));
  s.messages.ShowInfo(QStringLiteral("d"));
  // The four calls must leave four boxes in call order. Both error and information boxes carry
  // only OK.
  QCOMPARE(s.boxes.size(), std::size_t(4));
  const unsigned yesNoCancel = vrn::mbYes | vrn::mbNo | vrn::mbCancel;
  QCOMPARE(s.boxes[0].type, vrn::DialogType::Confirmation);
  QCOMPARE(s.boxes[0].buttons, yesNoCancel);
  QCOMPARE(s.boxes[1].type, vrn::DialogType::Confirmation);
  QCOMPARE(s.boxes[1].buttons, unsigned(vrn::mbYes | vrn::mbNo));
  QCOMPARE(s.boxes[2].type, vrn::DialogType::Error);
  QCOMPARE(s.boxes[2].buttons, unsigned(vrn::mbOK));
  QCOMPARE(s.boxes[3].type, vrn::DialogType::Information);
  QCOMPARE(s.boxes[3].buttons, unsigned(vrn::mbOK));
  QCOMPARE(textOf(s.boxes[3]), QStringLiteral("d"));
}

void UnVrnMessagesTest::showErrorAndAbortEndsTheActionSilentlyAfterOneBox() {
  ShellServices s;
  bool reachedAfter = false;
  bool aborted = false;
  try {
    s.messages.ShowErrorAndAbort(QStringLiteral("Səhv! Fayl açıla bilmədi. (x)"));
    // This line runs only if ShowErrorAndAbort returns normally. The checks below require a
    // SilentAbort instead, after exactly one Error box.
    reachedAfter = true;
  } catch (const vrn::SilentAbort&) {
    aborted = true;
  }
  QVERIFY(aborted);
  QVERIFY(!reachedAfter);
  QCOMPARE(s.boxes.size(), std::size_t(1));
  QCOMPARE(s.boxes[0].type, vrn::DialogType::Error);
}

void UnVrnMessagesTest::realDialogAnswersTheButtonPressed() {
  // The hook the program installs: a modal box whose No button is pressed.
  QString title;
  // showMessageDialog blocks in the box's modal loop, so the zero-delay timer fires inside that
  // loop. It finds the visible QMessageBox, records its title and clicks No.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box || !box->isVisible()) continue;
      title = box->windowTitle();
      box->button(QMessageBox::No)->click();
    }
  });
  const auto answer =
      showMessageDialog(u"Mətn dəyişilməyib. Yenidən tərcümə edilsin?",
                        vrn::DialogType::Confirmation, vrn::mbYes | vrn::mbNo);
  QCOMPARE(answer, vrn::DialogResult::No);
  QCOMPARE(title, QStringLiteral("Təsdiq"));
}

void UnVrnMessagesTest::textIsPlainAndEveryLineBreakBreaks() {
  // The text mixes CR, CRLF and LF breaks and contains HTML tags. The expected text has a single
  // "\n" for each break and keeps the tags as literal characters.
  auto box = createMessageDialog(QStringLiteral("Səhv! <b>a</b>.vrd\rİkinci\r\nÜçüncü\nDördüncü"),
                                 vrn::DialogType::Error, vrn::mbOK, nullptr);
  QCOMPARE(box->textFormat(), Qt::PlainText);
  QCOMPARE(box->text(), QStringLiteral("Səhv! <b>a</b>.vrd\nİkinci\nÜçüncü\nDördüncü"));
  // The label shows the characters as typed.
  box->show();
  bool shown = false;
  // The label whose text matches the box's text must also be set to plain text, otherwise the tags
  // would be rendered.
  for (const QLabel* label : box->findChildren<QLabel*>())
    if (label->text() == box->text()) shown = label->textFormat() == Qt::PlainText;
  QVERIFY(shown);
}

QTEST_MAIN(UnVrnMessagesTest)
#include "UnVrnMessages_qtest.moc"
