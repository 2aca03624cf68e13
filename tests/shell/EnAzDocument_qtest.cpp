// An English document translated from end to end in the program: a new document of
// the default direction, "İngilis-Azərbaycan", in the main window, F9, the shipped
// tables loaded as the program loads them, both editors with their sentence pairs,
// linked highlighting by mouse clicks on either side, the unknown word marked in both
// editors, the variants switch, and the document saved and opened again. With
// VARONEL_SCREENSHOT set to a file name, the main window is saved there as a picture
// after the translation.
#include "Workbench.h"

#include "common/Hooks.h"
#include "shell/Directions.h"
#include "shell/EngineRegistry.h"
#include "shell/UnVrnSentenceBounds.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QToolButton>

#include <cstdlib>

using namespace shell;
using testing_shell::clickAt;
using testing_shell::Highlight;
using testing_shell::highlightOf;
using testing_shell::saveCloseAndReopen;
using testing_shell::showWithShippedEngine;
using testing_shell::translationOf;
using testing_shell::Workbench;
using testing_shell::wordMarkedAt;

namespace {

// Four sentences; the last has a word no dictionary knows.
const QString kEnAzSource = QStringLiteral(
    "The boy reads a book. The old woman lives alone. The cat is sleeping under the chair. "
    "The boy reads a zorblat.");

// The engine translates the text with a line break appended, and the last sentence
// carries it, so the translation ends in an empty paragraph. "old" has a second
// meaning, shown in parentheses while the variants switch is on.
const QString kWithVariants = QStringLiteral(
    "Oğlan kitab oxuyur. Qoca (köhnə) qadın tək yaşayır. Pişik stulun altında yatır. "
    "Oğlan zorblat oxuyur.\n");
const QString kWithoutVariants = QStringLiteral(
    "Oğlan kitab oxuyur. Qoca qadın tək yaşayır. Pişik stulun altında yatır. "
    "Oğlan zorblat oxuyur.\n");

}  // namespace

class EnAzDocumentTest : public QObject {
  Q_OBJECT
private slots:
  void anEnglishDocumentTranslatesWithF9AndComesBackFromItsFile();
  void theVariantsSwitchDecidesOnTheParentheses();
  void paragraphsKeepTheirSentencePairs();
  void theStopButtonEndsTheTranslationAfterTheSentenceInHand();
  void anRtfLetterKeepsItsSalutationCommaAndItsItalicSentence();
};

void EnAzDocumentTest::anRtfLetterKeepsItsSalutationCommaAndItsItalicSentence() {
  Workbench w;
  showWithShippedEngine(w, kDirectionEnAz);
  TfmMDIChild* doc = w.main.ActiveChild();
  QTemporaryDir dir;
  const QString letter = dir.filePath(QStringLiteral("məktub.rtf"));
  QVERIFY(testing_shell::writeFile(letter, "{\\rtf1\\ansi Dear Peter,\\par {\\i The boy reads a "
                                           "book.}\\par The cat is sleeping.\\par}"));
  doc->LoadOriginalFromFile(letter);
  w.main.actTranslate->trigger();
  const QStringList lines = translationOf(doc).split(QLatin1Char('\n'));
  QCOMPARE(lines.value(0), QStringLiteral("Əziz Piter,"));
  QCOMPARE(lines.value(1), QStringLiteral("Oğlan kitab oxuyur."));
  // The italic sentence is italic in the translation, and only it.
  QTextDocument* translation = doc->TranslationEditor()->document();
  for (QTextBlock b = translation->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      QVERIFY2(it.fragment().charFormat().fontItalic() == (b.blockNumber() == 1),
               qPrintable(it.fragment().text()));
}

void EnAzDocumentTest::anEnglishDocumentTranslatesWithF9AndComesBackFromItsFile() {
  Workbench w;
  showWithShippedEngine(w, kDirectionEnAz);
  TfmMDIChild* doc = w.newDocument(kDefaultDirection, kEnAzSource);
  QVERIFY(doc);
  QVERIFY(doc->windowTitle().endsWith(QStringLiteral(" (İngilis-Azərbaycan)")));
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  QVERIFY(w.main.VariantsOn());
  doc->OriginalEditor()->setFocus();
  QTest::keyClick(doc->OriginalEditor(), Qt::Key_F9);

  QCOMPARE(w.boxTexts(), QStringList{});
  QCOMPARE(translationOf(doc), kWithVariants);
  QVERIFY(w.main.isEnabled());
  QVERIFY(!doc->isBusy());

  // Sentence by sentence: each pair runs from its sentence's start to the next one's;
  // the last source sentence reaches over the appended line break.
  const auto bounds = doc->frText->bounds().Bounds;
  QCOMPARE(bounds.size(), std::size_t{4});
  const int origStarts[] = {0, 22, 49, 86};
  const int transStarts[] = {0, 20, 52, 80};
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    QCOMPARE(bounds[i].OrigStart, origStarts[i]);
    QCOMPARE(bounds[i].TransStart, transStarts[i]);
  }
  QCOMPARE(bounds[3].OrigEnd, int(kEnAzSource.size()) + 2);
  QCOMPARE(bounds[3].TransEnd, int(kWithVariants.size()) + 1);

  // The unknown word carries the wave mark in both editors, and nothing else does.
  QCOMPARE(doc->frText->markedWords(), QStringList{QStringLiteral("zorblat")});
  QVERIFY(wordMarkedAt(doc->OriginalEditor(), kEnAzSource.indexOf(u"zorblat")));
  QVERIFY(wordMarkedAt(doc->TranslationEditor(), kWithVariants.indexOf(u"zorblat")));
  QVERIFY(!wordMarkedAt(doc->OriginalEditor(), kEnAzSource.indexOf(u"book")));
  QVERIFY(!wordMarkedAt(doc->TranslationEditor(), kWithVariants.indexOf(u"Oğlan zorblat")));

  // A click in the second source sentence colours both sentences of the pair.
  clickAt(doc->OriginalEditor(), kEnAzSource.indexOf(u"lives"));
  QCOMPARE(doc->frText->highlightedPair(), 1);
  QCOMPARE(highlightOf(doc->OriginalEditor()), (Highlight{22, 49}));
  QCOMPARE(highlightOf(doc->TranslationEditor()), (Highlight{20, 52}));

  // A click in the third translated sentence colours its source, and the source
  // caret moves to that sentence's start.
  clickAt(doc->TranslationEditor(), kWithVariants.indexOf(u"stulun"));
  QCOMPARE(doc->frText->highlightedPair(), 2);
  QCOMPARE(highlightOf(doc->TranslationEditor()), (Highlight{52, 80}));
  QCOMPARE(highlightOf(doc->OriginalEditor()), (Highlight{49, 86}));
  QCOMPARE(doc->OriginalEditor()->textCursor().position(), 49);

  if (const char* picture = std::getenv("VARONEL_SCREENSHOT")) QVERIFY(w.main.grab().save(picture));

  // Saved as a document file, closed and opened again.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ingiliscə.vrd"));
  TfmMDIChild* again = saveCloseAndReopen(w, doc, path);
  QVERIFY(again);
  QCOMPARE(again->GetDirection(), kDirectionEnAz);
  QCOMPARE(again->windowTitle(), QStringLiteral("ingiliscə.vrd (İngilis-Azərbaycan)"));
  QCOMPARE(again->OriginalEditor()->toPlainText(), kEnAzSource);
  QCOMPARE(translationOf(again), kWithVariants);
  QVERIFY(again->frText->bounds().Bounds == bounds);
  QVERIFY(wordMarkedAt(again->OriginalEditor(), kEnAzSource.indexOf(u"zorblat")));
  QVERIFY(wordMarkedAt(again->TranslationEditor(), kWithVariants.indexOf(u"zorblat")));
  QVERIFY(w.boxTexts().isEmpty());
  QVERIFY(w.services.action.UnloadDirection(kDirectionEnAz));
}

void EnAzDocumentTest::theVariantsSwitchDecidesOnTheParentheses() {
  Workbench w;
  showWithShippedEngine(w, kDirectionEnAz);
  TfmMDIChild* doc = w.newDocument(kDefaultDirection, kEnAzSource);
  QVERIFY(doc);
  QVERIFY(QTest::qWaitForWindowActive(&w.main));

  // Switched off on the toolbar before the first translation: no parentheses.
  QVERIFY(w.main.btVariants->isEnabled());
  QTest::mouseClick(w.main.btVariants, Qt::LeftButton);
  QVERIFY(!w.main.VariantsOn());
  QVERIFY(!w.main.actVariants->isChecked());
  doc->OriginalEditor()->setFocus();
  QTest::keyClick(doc->OriginalEditor(), Qt::Key_F9);
  QCOMPARE(translationOf(doc), kWithoutVariants);
  QCOMPARE(doc->frText->bounds().Bounds.size(), std::size_t{4});
  QCOMPARE(doc->frText->bounds().Bounds[1].TransEnd, 44);
  // The keyboard is back where F9 was pressed, for the next F9.
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  QCOMPARE(QApplication::focusWidget(), doc->OriginalEditor());

  // Switched on from the menu; the unchanged text is translated again when the user
  // says yes, and the second meaning of "old" is back.
  w.main.actVariants->trigger();
  QVERIFY(w.main.VariantsOn());
  w.services.answer = vrn::DialogResult::Yes;
  QTest::keyClick(doc->OriginalEditor(), Qt::Key_F9);
  QCOMPARE(w.boxTexts(), QStringList{QStringLiteral("Mətn dəyişilməyib. Yenidən tərcümə edilsin?")});
  QCOMPARE(translationOf(doc), kWithVariants);
  QCOMPARE(doc->frText->bounds().Bounds[1].TransEnd, 52);
  QVERIFY(QTest::qWaitForWindowActive(&w.main));

  // And off again: the switch is read before every text, not only the first.
  w.main.actVariants->trigger();
  QTest::keyClick(doc->OriginalEditor(), Qt::Key_F9);
  QCOMPARE(translationOf(doc), kWithoutVariants);
  QVERIFY(w.services.action.UnloadDirection(kDirectionEnAz));
}

void EnAzDocumentTest::paragraphsKeepTheirSentencePairs() {
  // The engine counts a paragraph break as CR LF, the editors as one character: the
  // pairs and the colours must still fall on the same sentences.
  Workbench w;
  showWithShippedEngine(w, kDirectionEnAz);
  const QString source = QStringLiteral(
      "The boy reads a book.\nThe cat is sleeping under the chair. The old woman lives alone.");
  TfmMDIChild* doc = w.newDocument(kDefaultDirection, source);
  QVERIFY(doc);
  w.main.actTranslate->trigger();
  const QString expected = QStringLiteral(
      "Oğlan kitab oxuyur.\nPişik stulun altında yatır. Qoca (köhnə) qadın tək yaşayır.\n");
  QCOMPARE(translationOf(doc), expected);
  QCOMPARE(doc->OriginalEditor()->document()->blockCount(), 2);
  QCOMPARE(doc->TranslationEditor()->document()->blockCount(), 3);

  const auto bounds = doc->frText->bounds().Bounds;
  QCOMPARE(bounds.size(), std::size_t{3});
  // The first pair ends behind the CR LF of its paragraph on both sides.
  QCOMPARE(bounds[0].OrigEnd, 23);
  QCOMPARE(bounds[0].TransEnd, 21);
  QCOMPARE(bounds[2].OrigStart, 60);
  QCOMPARE(bounds[2].TransStart, 49);

  // A click on the last translated sentence colours it and its source in the second
  // paragraph, each to the end of its text (the translation's with its line break).
  clickAt(doc->TranslationEditor(), expected.indexOf(u"qadın"));
  QCOMPARE(doc->frText->highlightedPair(), 2);
  QCOMPARE(highlightOf(doc->OriginalEditor()),
           (Highlight{int(source.indexOf(u"The old")), int(source.size())}));
  QCOMPARE(highlightOf(doc->TranslationEditor()),
           (Highlight{int(expected.indexOf(u"Qoca")), int(expected.size())}));
  QVERIFY(w.services.action.UnloadDirection(kDirectionEnAz));
}

void EnAzDocumentTest::theStopButtonEndsTheTranslationAfterTheSentenceInHand() {
  Workbench w;
  showWithShippedEngine(w, kDirectionEnAz);
  TfmMDIChild* doc = w.newDocument(kDefaultDirection, kEnAzSource);
  QVERIFY(doc);
  // The stop button is pressed while the first sentence is on the screen.
  vrn::setProcessMessagesHook([&] {
    if (!translationOf(doc).isEmpty()) w.progress.btStop->click();
  });
  w.main.actTranslate->trigger();
  vrn::setProcessMessagesHook([] { QCoreApplication::processEvents(); });
  QCOMPARE(translationOf(doc), QStringLiteral("Oğlan kitab oxuyur. "));
  QCOMPARE(doc->frText->bounds().Bounds.size(), std::size_t{1});
  QVERIFY(w.services.variables.StopRequested);
  QVERIFY(w.main.isEnabled());

  // The stopped text is translated again without a question, and whole.
  w.main.actTranslate->trigger();
  QVERIFY(w.boxTexts().isEmpty());
  QCOMPARE(translationOf(doc), kWithVariants);
  QVERIFY(w.services.action.UnloadDirection(kDirectionEnAz));
}

QTEST_MAIN(EnAzDocumentTest)
#include "EnAzDocument_qtest.moc"
