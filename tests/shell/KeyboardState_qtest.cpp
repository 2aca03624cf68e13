// The status bar's key panels: Num Lock and Caps Lock as the keyboard reports them,
// Insert as the active editor's typing over, switched by the Insert key.
#include "Workbench.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTest>

using namespace shell;
using testing_shell::Workbench;

namespace {

class FixedLocks : public KeyboardState {
public:
  FixedLocks(bool num, bool caps) : num_(num), caps_(caps) {}
  bool isNumLockOn() const override { return num_; }
  bool isCapsLockOn() const override { return caps_; }

private:
  bool num_, caps_;
};

}  // namespace

class KeyboardStateTest : public QObject {
  Q_OBJECT

private slots:
  void lockPanelsShowTheLocksThatAreOn() {
    Workbench w;
    w.newDocument(0, QStringLiteral("mətn"));
    struct Case { bool num, caps; const char* numPanel; const char* capsPanel; };
    const Case kCases[] = {
        {false, false, "", ""}, {true, false, "NUM", ""}, {false, true, "", "CAP"}, {true, true, "NUM", "CAP"}};
    for (const Case& c : kCases) {
      auto kept = setKeyboardState(std::make_unique<FixedLocks>(c.num, c.caps));
      w.main.ShowKeyStates();
      const QString row = QStringLiteral("num %1 caps %2").arg(c.num).arg(c.caps);
      QVERIFY2(w.main.StatusPanels[1]->text() == QLatin1String(c.numPanel), qPrintable(row));
      QVERIFY2(w.main.StatusPanels[3]->text() == QLatin1String(c.capsPanel), qPrintable(row));
      QVERIFY2(w.main.StatusPanels[2]->text().isEmpty(), qPrintable(row));
      setKeyboardState(std::move(kept));
    }
  }

  // Insert alone switches the active editor to typing over and back; the panel
  // follows at once. Shift+Insert (paste) leaves the mode alone.
  void insertKeySwitchesTypingOver() {
    Workbench w;
    TfmMDIChild* doc = w.newDocument(0, QStringLiteral("abc"));
    QTextEdit* editor = doc->OriginalEditor();
    editor->moveCursor(QTextCursor::Start);
    QCOMPARE(doc->ActiveEditor(), editor);
    QCOMPARE(w.main.StatusPanels[2]->text(), QString());

    QTest::keyClick(editor, Qt::Key_Insert);
    QVERIFY(editor->overwriteMode());
    QCOMPARE(w.main.StatusPanels[2]->text(), QStringLiteral("INS"));
    QTest::keyClick(editor, Qt::Key_X);
    QCOMPARE(editor->toPlainText(), QStringLiteral("xbc"));

    QTest::keyClick(editor, Qt::Key_Insert, Qt::ShiftModifier);
    QVERIFY(editor->overwriteMode());
    QTest::keyClick(editor, Qt::Key_Insert);
    QVERIFY(!editor->overwriteMode());
    QCOMPARE(w.main.StatusPanels[2]->text(), QString());
    QTest::keyClick(editor, Qt::Key_Y);
    QCOMPARE(editor->toPlainText(), QStringLiteral("xybc"));
  }

  // Away from an X display (here the offscreen one) the lock keys read as off and
  // nothing fails.
  void locksReadOffWithoutAnXDisplay() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) QSKIP("runs on an X display");
    const KeyboardState real;
    QVERIFY(!real.isNumLockOn());
    QVERIFY(!real.isCapsLockOn());
    QVERIFY(!real.isInsertOn(nullptr));
  }
};

QTEST_MAIN(KeyboardStateTest)
#include "KeyboardState_qtest.moc"
