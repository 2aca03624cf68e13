// Pictures through the document file and the pane: a document whose source holds
// pictures of every shape the reader keeps (one whose bytes are no image of their
// declared kind, one placed in a drawing shape, one with a character format) is
// opened and saved again; nothing is lost and every sentence position stays.
#include "shell/unFrText.h"
#include "shell/unFrTextDocumentFile.h"

#include "platform/rtf/RtfReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace shell;

namespace {

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const std::string& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) &&
         f.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

DocumentFileReading readBack(const QString& path) {
  const QByteArray bytes = fileBytes(path);
  return readDocumentFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

class DocumentPicturesTest : public QObject {
  Q_OBJECT

private slots:
  void picturesAndSentencesSurviveOpenAndSave() {
    QFile fixture(QStringLiteral(VARONEL_SOURCE_DIR "/tests/fixtures/rtf/shape_pictures.rtf"));
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    const std::string shapes = fixture.readAll().toStdString();
    const struct {
      const char* name;
      std::string source;
    } kCases[] = {
        {"bytes that are no PNG", "{\\rtf1 One {\\pict\\pngblip 0102030405} two. Three.\\par}"},
        {"bytes that are no JPEG, bold", "{\\rtf1 One {\\b{\\pict\\jpegblip 00}} two. Three.\\par}"},
        {"pictures in shapes", shapes},
    };
    for (const auto& c : kCases) {
      QTemporaryDir dir;
      DocumentFileContent content;
      BuildHeader(content.header, u"a.vrd", 0, 45000.5);
      content.originalRtf = c.source;
      content.translationRtf = "{\\rtf1 Bir. \\u304?ki.\\par}";
      content.bounds = {{0, 10, 0, 4}, {11, 17, 5, 9}};
      QVERIFY(writeBytes(dir.filePath("a.vrd"), writeDocumentFile(content)));

      TfrText pane;
      QVERIFY2(pane.LoadFromFile(dir.filePath("a.vrd")), c.name);
      const QString source = pane.GetOriginalText();
      QVERIFY2(pane.SaveToFile(dir.filePath("b.vrd"), 0), c.name);

      const DocumentFileReading saved = readBack(dir.filePath("b.vrd"));
      QVERIFY2(saved.error == DocumentFileError::None, c.name);
      QVERIFY2(saved.content.bounds == content.bounds, c.name);
      QVERIFY2(platform::rtf::readRtf(saved.content.originalRtf) == platform::rtf::readRtf(c.source), c.name);
      TfrText again;
      QVERIFY2(again.LoadFromFile(dir.filePath("b.vrd")), c.name);
      QCOMPARE(again.GetOriginalText(), source);
    }
  }
};

QTEST_MAIN(DocumentPicturesTest)
#include "DocumentPictures_qtest.moc"
