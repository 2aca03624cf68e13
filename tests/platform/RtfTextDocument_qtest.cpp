// The editors' documents through the RTF model and back.
#include "platform/RtfTextDocument.h"

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextDocument>

using namespace platform;

class RtfTextDocumentTest : public QObject {
  Q_OBJECT

private slots:
  // Everything Qt can hold comes back as it went in: model -> document -> model.
  void modelSurvivesTheDocument() {
    rtf::Document model;
    rtf::CharFormat all;
    all.font = u"Arial";
    all.halfPoints = 27;
    all.bold = all.italic = all.strike = true;
    all.underline = rtf::Underline::Wave;
    all.underlineColor = rtf::Color{255, 0, 255};
    all.color = rtf::Color{10, 20, 30};
    all.background = rtf::Color{219, 235, 194};
    rtf::ParaFormat para;
    para.alignment = rtf::Alignment::Center;
    para.leftIndent = 720;
    para.rightIndent = 100;
    para.firstIndent = -200;
    para.spaceBefore = 60;
    para.spaceAfter = 120;
    para.lineSpacing = 360;
    para.lineMultiple = true;
    para.tabs = {720, 1440};
    rtf::ParaFormat bullet;
    bullet.list = rtf::ListStyle::Bullet;
    rtf::ParaFormat numbered;
    numbered.list = rtf::ListStyle::Decimal;
    model.paragraphs = {
        {para, {{u"plain ", {}}, {u"all\ttab", all}}},
        {bullet, {{u"one", {}}}},
        {bullet, {{u"two\u2028line", {}}}},
        {numbered, {{u"first", {}}}},
        {rtf::ParaFormat{}, {}},
    };
    QTextDocument doc;
    setRtfModel(doc, model);
    QCOMPARE(doc.blockCount(), 5);
    QVERIFY(toRtfModel(doc) == model);
    QVERIFY(doc.findBlockByNumber(1).textList() == doc.findBlockByNumber(2).textList());

    // And the same through RTF text.
    QTextDocument again;
    setDocumentFromRtf(again, documentToRtf(doc));
    QCOMPARE(documentToRtf(again), documentToRtf(doc));
  }

  void insertingJoinsTheBlockAtTheCursor() {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("ab"));
    QTextCursor c(&doc);
    c.setPosition(1);
    insertRtfModel(c, rtf::readRtf(R"({\rtf1 {\b X}\par Y\par})"));
    QCOMPARE(doc.toPlainText(), QStringLiteral("aX\nYb"));
    QTextCursor sel(&doc);
    sel.setPosition(1);
    sel.setPosition(4, QTextCursor::KeepAnchor);
    const rtf::Document piece = toRtfModel(sel);
    QCOMPARE(piece.paragraphs.size(), size_t(2));
    QVERIFY(piece.paragraphs[0].runs.at(0).format.bold);
    QVERIFY(piece.paragraphs[1].text() == u"Y");
  }

  void badRtfLeavesTheDocument() {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("kept"));
    QVERIFY_THROWS_EXCEPTION(rtf::RtfError, setDocumentFromRtf(doc, "{\\rtf1 {"));
    QCOMPARE(doc.toPlainText(), QStringLiteral("kept"));
  }
};

QTEST_MAIN(RtfTextDocumentTest)
#include "RtfTextDocument_qtest.moc"
