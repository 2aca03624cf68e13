// An Azerbaijani document translated in the program: a new document of the direction
// "Azərbaycan-İngilis" in the main window and F9 reach the engine through the
// dispatcher as the program registers it; the sentence it delivers fills the
// translation side with its bounds. The clause stages are stand-ins here, so that the
// path from the key to the window is what is tested.
#include "Workbench.h"

#include "azen/UnAzEnTransfer.h"
#include "common/AzLetters.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "shell/Directions.h"
#include "shell/EngineRegistry.h"

#include <QTest>

#include <string>
#include <vector>

using namespace shell;
using testing_shell::translationOf;
using testing_shell::Workbench;

class AzEnDocumentTest : public QObject {
  Q_OBJECT
private slots:
  void f9InAnAzerbaijaniDocumentReachesTheEngine();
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

QTEST_MAIN(AzEnDocumentTest)
#include "AzEnDocument_qtest.moc"
