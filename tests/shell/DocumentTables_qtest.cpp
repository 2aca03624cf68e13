// Tables through the pane: a word processor's table opened as the source, and a
// table pasted into it, stay tables (rows, cells, their text) through the document
// file and through saving the source as RTF; the engines read each cell as lines
// of its own.
#include "shell/unFrText.h"
#include "shell/unFrTextDocumentFile.h"
#include "shell/UnVrnSentenceBounds.h"

#include "PaneTranslator.h"
#include "common/EngineCallbacks.h"
#include "platform/rtf/RtfReader.h"
#include "tests/support/RtfTables.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextFrame>
#include <QTextTable>

using namespace shell;

namespace {

QByteArray bytesOfFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

platform::rtf::Document readRtfFile(const QString& path) {
  const QByteArray bytes = bytesOfFile(path);
  return platform::rtf::readRtf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

DocumentFileReading documentFileAt(const QString& path) {
  const QByteArray bytes = bytesOfFile(path);
  return readDocumentFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

int tablesIn(const QTextEdit* editor) {
  int tables = 0;
  for (QTextFrame* f : editor->document()->rootFrame()->childFrames())
    tables += qobject_cast<QTextTable*>(f) != nullptr;
  return tables;
}

QString layoutOf(const platform::rtf::Document& d) { return QString::fromStdString(testsupport::tableLayout(d)); }

const QString kFixture = QStringLiteral(VARONEL_SOURCE_DIR "/tests/fixtures/rtf/wordproc_table.rtf");

}  // namespace

class DocumentTablesTest : public QObject {
  Q_OBJECT

private slots:
  void aWordProcessorsTableStaysATable() {
    const platform::rtf::Document source = readRtfFile(kFixture);
    QTemporaryDir dir;
    TfrText pane;
    pane.LoadOriginalFromFile(kFixture);
    QCOMPARE(tablesIn(pane.reOriginal), 1);
    // The text the engines read: each paragraph of a cell a line of its own (the
    // empty cell merged into the one above it is no line of the editor).
    QCOMPARE(pane.GetOriginalText(),
             QStringLiteral("Prices for the week:\r\nItem\r\nPrice\r\nNote\r\nBread\r\n1.20\r\nFresh daily\r\n"
                            "Baked at dawn.\r\nMilk\r\n0.90\r\nTotal\r\n2.10\r\nThank you."));

    // The sentence map counts the text the engines read.
    QCOMPARE(mapLength(*pane.reOriginal->document()), pane.GetOriginalText().size());

    // "Save the original" writes it back as a table.
    pane.SaveOriginalToFile(dir.filePath("back.rtf"));
    const platform::rtf::Document saved = readRtfFile(dir.filePath("back.rtf"));
    QCOMPARE(layoutOf(saved), layoutOf(source));
    QVERIFY(saved.tables == source.tables);

    // The document file keeps it, and opens it as a table again.
    QVERIFY(pane.SaveToFile(dir.filePath("a.vrd"), 0));
    const DocumentFileReading file = documentFileAt(dir.filePath("a.vrd"));
    QVERIFY(file.error == DocumentFileError::None);
    QVERIFY(platform::rtf::readRtf(file.content.originalRtf).tables == source.tables);
    TfrText again;
    QVERIFY(again.LoadFromFile(dir.filePath("a.vrd")));
    QCOMPARE(tablesIn(again.reOriginal), 1);
    QCOMPARE(again.GetOriginalText(), pane.GetOriginalText());
  }

  // A translation of a source with a table: every cell's text is delivered and
  // the sentence map covers the source's text.
  void aTableIsTranslatedCellByCell() {
    TfrText pane;
    pane.LoadOriginalFromFile(kFixture);
    shelltest::PaneTranslator(pane).run(pane);
    const QString translation = pane.reTranslation->toPlainText();
    for (const char* cell : {"ITEM", "PRICE", "NOTE", "BREAD", "FRESH DAILY", "BAKED AT DAWN.", "0.90", "TOTAL",
                             "THANK YOU."})
      QVERIFY2(translation.contains(QString::fromLatin1(cell)), cell);
    QVERIFY(!pane.bounds().Bounds.empty());
    QCOMPARE(pane.bounds().Bounds.back().OrigEnd, mapLength(*pane.reOriginal->document()));
  }

  // A table pasted from another program (as a web page's table or as RTF) keeps its
  // cells after the document is saved and opened again.
  void aPastedTableKeepsItsCells() {
    const struct {
      const char* format;
      QByteArray data;
      const char* layout;
    } kCases[] = {
        {"text/html",
         "<table border=\"1\"><tr><td>Bir</td><td>Iki</td></tr><tr><td>Uc</td><td>Dord</td></tr></table>",
         // Qt pastes a web page's table after the empty line the caret was on.
         "Before;;{[Bir|Iki][Uc|Dord]};"},
        {"text/rtf", "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl Bir\\cell Iki\\cell\\row"
                     "\\trowd\\cellx2000\\pard\\intbl Uc\\cell\\row}",
         "Before;;{[Bir|Iki][Uc]}"},
    };
    for (const auto& c : kCases) {
      TfrText pane;
      pane.reOriginal->setPlainText(QStringLiteral("Before\n"));
      QTextCursor end(pane.reOriginal->document());
      end.movePosition(QTextCursor::End);
      pane.reOriginal->setTextCursor(end);
      auto* data = new QMimeData;
      data->setData(QString::fromLatin1(c.format), c.data);
      QApplication::clipboard()->setMimeData(data);
      pane.Paste(pane.reOriginal);
      QCOMPARE(tablesIn(pane.reOriginal), 1);

      QTemporaryDir dir;
      QVERIFY(pane.SaveToFile(dir.filePath("a.vrd"), 0));
      TfrText again;
      QVERIFY(again.LoadFromFile(dir.filePath("a.vrd")));
      QCOMPARE(tablesIn(again.reOriginal), 1);
      const DocumentFileReading file = documentFileAt(dir.filePath("a.vrd"));
      QCOMPARE(layoutOf(platform::rtf::readRtf(file.content.originalRtf)), QString::fromLatin1(c.layout));
    }
  }
};

QTEST_MAIN(DocumentTablesTest)
#include "DocumentTables_qtest.moc"
