// A Turkish document translated from end to end in the program: a new document of the
// direction "Türk-Azərbaycan" in the main window, F9, the shipped tables, both editors
// with their sentence pairs, linked highlighting and word marks, and the document saved
// and opened again. With VARONEL_SCREENSHOT set to a file name, the main window is
// saved there as a picture after the translation.
#include "Workbench.h"

#include "common/Hooks.h"
#include "shell/Directions.h"
#include "shell/EngineRegistry.h"
#include "shell/UnVrnSentenceBounds.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace shell;
using testing_shell::saveCloseAndReopen;
using testing_shell::translationOf;
using testing_shell::Workbench;
using testing_shell::wordMarkedAt;

namespace {

void putCaret(QTextEdit* e, int position) {
  QTextCursor c(e->document());
  c.setPosition(position);
  e->setTextCursor(c);
}

}  // namespace

class TrAzDocumentTest : public QObject {
  Q_OBJECT
private slots:
  void aTurkishDocumentTranslatesWithF9AndComesBackFromItsFile();
};

void TrAzDocumentTest::aTurkishDocumentTranslatesWithF9AndComesBackFromItsFile() {
  Workbench w;
  // The program's own engine for Turkish; the other directions keep their fakes, as
  // their tables are not built here.
  registerEngines();
  for (const int d : {kDirectionEnAz, kDirectionAzEn}) setDirectionEntries(d, w.services.engines[d].Entries());
  vrn::setProgramFolder(VARONEL_BINARY_DIR);
  w.main.resize(1000, 600);
  w.main.show();
  const QString source = QStringLiteral(
      "Çocuk kitap okuyor. Kız kardeşim Zxqwy ile kalacak. Bu akşam evde kalacağım.");
  TfmMDIChild* doc = w.newDocument(kDirectionTrAz, source);
  QVERIFY(doc->windowTitle().endsWith(QStringLiteral(" (Türk-Azərbaycan)")));
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  doc->OriginalEditor()->setFocus();
  QTest::keyClick(doc->OriginalEditor(), Qt::Key_F9);

  const QString expected = QStringLiteral(
      "Uşaq kitab oxuyur. Bacım Zxqwy ilə qalacaq. Bu axşam evdə qalacağam.");
  QCOMPARE(w.boxTexts(), QStringList{});
  QCOMPARE(translationOf(doc), expected);
  QVERIFY(w.main.isEnabled());
  QVERIFY(!doc->isBusy());

  // Sentence by sentence.
  const auto bounds = doc->frText->bounds().Bounds;
  QCOMPARE(bounds.size(), std::size_t{3});
  QCOMPARE(bounds[1].OrigStart, 20);
  QCOMPARE(bounds[1].TransStart, 19);

  // The unknown word carries the wave mark in both editors.
  QCOMPARE(doc->frText->markedWords(), QStringList{QStringLiteral("Zxqwy")});
  QVERIFY(wordMarkedAt(doc->OriginalEditor(), source.indexOf(u"Zxqwy")));
  QVERIFY(wordMarkedAt(doc->TranslationEditor(), expected.indexOf(u"Zxqwy")));
  QVERIFY(!wordMarkedAt(doc->TranslationEditor(), expected.indexOf(u"Bacım")));

  // A click in the second source sentence colours its translation and moves there.
  putCaret(doc->OriginalEditor(), source.indexOf(u"kalacak"));
  QVERIFY(doc->frText->HighlightSentenceAt(doc->OriginalEditor(), kSideOriginal));
  QCOMPARE(doc->frText->highlightedPair(), 1);
  const auto selections = doc->TranslationEditor()->extraSelections();
  QCOMPARE(selections.size(), 1);
  QCOMPARE(selections[0].cursor.selectionStart(), 19);
  QCOMPARE(selections[0].format.background().color(), kHighlightColor);

  if (const char* picture = std::getenv("VARONEL_SCREENSHOT")) QVERIFY(w.main.grab().save(picture));

  // Saved as a document file, closed and opened again.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("türkcə.vrd"));
  TfmMDIChild* again = saveCloseAndReopen(w, doc, path);
  QVERIFY(again);
  QCOMPARE(again->GetDirection(), kDirectionTrAz);
  QCOMPARE(again->windowTitle(), QStringLiteral("türkcə.vrd (Türk-Azərbaycan)"));
  QCOMPARE(again->OriginalEditor()->toPlainText(), source);
  QCOMPARE(translationOf(again), expected);
  QVERIFY(again->frText->bounds().Bounds == bounds);
  QVERIFY(wordMarkedAt(again->TranslationEditor(), expected.indexOf(u"Zxqwy")));
  QVERIFY(w.boxTexts().isEmpty());
}

QTEST_MAIN(TrAzDocumentTest)
#include "TrAzDocument_qtest.moc"
