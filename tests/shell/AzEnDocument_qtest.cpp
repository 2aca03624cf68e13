// An Azerbaijani document translated in the program: a new document of the direction
// "Azərbaycan-İngilis" in the main window, F9, the shipped tables of the direction
// loaded as the program loads them, both editors with their sentence pairs, linked
// highlighting by mouse clicks on either side, and the unknown word marked. With
// VARONEL_SCREENSHOT set to a file name, the main window is saved there as a picture
// after the translation. First, with stand-ins for the clause stages, the path from
// the key to the engine and back to the window alone.
#include "Workbench.h"

#include "azen/driver/UnAzEnTransfer.h"
#include "common/AzLetters.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "shell/Directions.h"
#include "shell/EngineRegistry.h"
#include "shell/UnVrnSentenceBounds.h"
#include "shell/unFrText.h"

#include <QTest>

#include <cstdlib>
#include <string>
#include <vector>

using namespace shell;
using testing_shell::clickAt;
using testing_shell::Highlight;
using testing_shell::highlightOf;
using testing_shell::showWithShippedEngine;
using testing_shell::translationOf;
using testing_shell::Workbench;
using testing_shell::wordMarkedAt;

namespace {

// Three sentences; the last has a word no dictionary knows.
const QString kAzEnSource = QStringLiteral(
    "Oğlan kitab oxuyur. Qoca qadın tək yaşayır. Oğlan zorblat oxuyur.");

// Each sentence is delivered with the blank after it. The unknown word, read as a
// name, takes no article.
const QString kTranslation =
    QStringLiteral("The boy reads a book. The old woman lives alone. The boy reads zorblat. ");

}  // namespace

class AzEnDocumentTest : public QObject {
  Q_OBJECT
private slots:
  void f9InAnAzerbaijaniDocumentReachesTheEngine();
  void anAzerbaijaniDocumentTranslatesWithF9SentenceBySentence();
  void englishLeftInTheTextIsMarkedOnlyWhereItStands();
};

void AzEnDocumentTest::f9InAnAzerbaijaniDocumentReachesTheEngine() {
  Workbench w;
  registerEngines();
  for (const int d : {kDirectionEnAz, kDirectionTrAz})
    setDirectionEntries(d, w.services.engines[d].Entries());
  vrn::setProgramFolder(VARONEL_BINARY_DIR);

  std::vector<std::string> clauses;
  azen::FragmentStages stages;
  stages.analyse = [&clauses](const std::u16string& clause) {
    // The clause arrives in the engine's form, widened one byte to one character.
    clauses.push_back(vrn::azToUtf8(vrn::wideToCp1251(clause)));
  };
  stages.transfer = [] {};
  stages.synthesise = [](std::u16string& result) { result = u"the boy reads a book"; };
  const azen::FragmentStages saved = azen::replaceFragmentStages(stages);

  w.main.resize(1000, 600);
  w.main.show();
  const QString source = QStringLiteral("Oğlan kitab oxuyur.");
  TfmMDIChild* doc = w.newDocument(kDirectionAzEn, source);
  QVERIFY(doc->windowTitle().endsWith(QStringLiteral(" (Azərbaycan-İngilis)")));
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  doc->OriginalEditor()->setFocus();
  QTest::keyClick(doc->OriginalEditor(), Qt::Key_F9);
  azen::replaceFragmentStages(saved);

  QCOMPARE(w.boxTexts(), QStringList{});
  QCOMPARE(clauses, (std::vector<std::string>{"Oğlan kitab oxuyur "}));
  QCOMPARE(translationOf(doc).trimmed(), QStringLiteral("The boy reads a book."));
  QVERIFY(w.main.isEnabled());
  QVERIFY(!doc->isBusy());
  const auto bounds = doc->frText->bounds().Bounds;
  QCOMPARE(bounds.size(), std::size_t{1});
  QCOMPARE(bounds[0].OrigStart, 0);
  QCOMPARE(bounds[0].TransStart, 0);
}

void AzEnDocumentTest::anAzerbaijaniDocumentTranslatesWithF9SentenceBySentence() {
  Workbench w;
  showWithShippedEngine(w, kDirectionAzEn);
  TfmMDIChild* doc = w.newDocument(kDirectionAzEn, kAzEnSource);
  QVERIFY(doc);
  QVERIFY(doc->windowTitle().endsWith(QStringLiteral(" (Azərbaycan-İngilis)")));
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  doc->OriginalEditor()->setFocus();
  QTest::keyClick(doc->OriginalEditor(), Qt::Key_F9);

  QCOMPARE(w.boxTexts(), QStringList{});
  QCOMPARE(translationOf(doc), kTranslation);
  QVERIFY(w.main.isEnabled());
  QVERIFY(!doc->isBusy());

  // Sentence by sentence: each pair runs from its sentence's start to the next one's.
  const auto bounds = doc->frText->bounds().Bounds;
  QCOMPARE(bounds.size(), std::size_t{3});
  const int origStarts[] = {0, 20, 44};
  const int transStarts[] = {0, int(kTranslation.indexOf(u"The old")),
                             int(kTranslation.lastIndexOf(u"The boy"))};
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    QCOMPARE(bounds[i].OrigStart, origStarts[i]);
    QCOMPARE(bounds[i].TransStart, transStarts[i]);
  }

  // The unknown word carries the wave mark, and a known one does not.
  QCOMPARE(doc->frText->markedWords(), QStringList{QStringLiteral("zorblat")});
  QVERIFY(wordMarkedAt(doc->OriginalEditor(), kAzEnSource.indexOf(u"zorblat")));
  QVERIFY(wordMarkedAt(doc->TranslationEditor(), kTranslation.indexOf(u"zorblat")));
  QVERIFY(!wordMarkedAt(doc->OriginalEditor(), kAzEnSource.indexOf(u"kitab")));

  // A click in the second source sentence colours both sentences of the pair.
  clickAt(doc->OriginalEditor(), kAzEnSource.indexOf(u"qadın"));
  QCOMPARE(doc->frText->highlightedPair(), 1);
  QCOMPARE(highlightOf(doc->OriginalEditor()), (Highlight{20, 44}));
  QCOMPARE(highlightOf(doc->TranslationEditor()), (Highlight{transStarts[1], transStarts[2]}));

  // A click in the third translated sentence colours its source, and the source caret
  // moves to that sentence's start.
  clickAt(doc->TranslationEditor(), kTranslation.indexOf(u"zorblat"));
  QCOMPARE(doc->frText->highlightedPair(), 2);
  QCOMPARE(highlightOf(doc->OriginalEditor()).start, 44);
  QCOMPARE(doc->OriginalEditor()->textCursor().position(), 44);

  if (const char* picture = std::getenv("VARONEL_SCREENSHOT")) QVERIFY(w.main.grab().save(picture));
  QVERIFY(w.services.action.UnloadDirection(kDirectionAzEn));
}

// An English sentence in an Azerbaijani text is unknown to the engine word by word;
// its little words ("in", "the") stand in the English of the other sentences too,
// where they are the engine's own and carry no mark.
void AzEnDocumentTest::englishLeftInTheTextIsMarkedOnlyWhereItStands() {
  Workbench w;
  showWithShippedEngine(w, kDirectionAzEn);
  const QString source = QStringLiteral(
      "Mən Gəncədə işləyirəm. My friend reads in the garden. Biz sabah bazara gedəcəyik.");
  TfmMDIChild* doc = w.newDocument(kDirectionAzEn, source);
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  doc->OriginalEditor()->setFocus();
  QTest::keyClick(doc->OriginalEditor(), Qt::Key_F9);
  QCOMPARE(w.boxTexts(), QStringList{});
  const QString translation = translationOf(doc);
  const auto bounds = doc->frText->bounds().Bounds;
  QCOMPARE(bounds.size(), std::size_t{3});
  const int from = bounds[1].TransStart, to = bounds[1].TransEnd;
  QVERIFY2(translation.mid(from, to - from).contains(QStringLiteral("garden")), qPrintable(translation));
  QVERIFY(wordMarkedAt(doc->TranslationEditor(), int(translation.indexOf(u"garden"))));
  QVERIFY(wordMarkedAt(doc->OriginalEditor(), int(source.indexOf(u"garden"))));
  // The little words stand outside the English sentence too, and only there go unmarked.
  int outside = 0;
  for (const char16_t* little : {u"in", u"the"}) {
    for (int at = findWholeWord(translation, little, 0); at >= 0; at = findWholeWord(translation, little, at + 1)) {
      const bool inEnglish = at >= from && at < to;
      outside += !inEnglish;
      QVERIFY2(wordMarkedAt(doc->TranslationEditor(), at) == inEnglish,
               qPrintable(QStringLiteral("%1 at %2 of: %3").arg(QStringView(little)).arg(at).arg(translation)));
    }
  }
  QVERIFY2(outside > 0, qPrintable(translation));
  QVERIFY(w.services.action.UnloadDirection(kDirectionAzEn));
}

QTEST_MAIN(AzEnDocumentTest)
#include "AzEnDocument_qtest.moc"
