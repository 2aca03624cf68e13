#include "shell/unFrText.h"

#include "platform/RtfTextDocument.h"
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "shell/EditDifference.h"
#include "shell/UnVrnConst.h"
#include "shell/UnVrnMessages.h"
#include "shell/WinColor.h"

#include "common/Hooks.h"
#include "common/Text.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintDevice>
#include <QSaveFile>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace shell {

const QColor kWordMarkColor = QColor(0xFF, 0x00, 0xFF);
const QColor kHighlightColor = fromWinColor(0xC2EBDB);

namespace {

const QString kRtfMime = QStringLiteral("text/rtf");

QString rtfMime() {
  return VrnVar && !VrnVar->RtfClipboardFormat.isEmpty() ? VrnVar->RtfClipboardFormat : kRtfMime;
}

void showError(const QString& text) {
  TVrnMessages messages;
  (VrnMessages ? *VrnMessages : messages).ShowError(text);
}

void showError(const char* format, const QString& path) {
  showError(QString::fromUtf8(format).arg(path));
}

QTextCharFormat wordMark() {
  QTextCharFormat f;
  f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
  f.setUnderlineColor(kWordMarkColor);
  return f;
}

// Two letters are the same in any letter case when Azerbaijani and Turkish pair
// them (I with ı, İ with i) or when other languages do (I with i): "BAKI" is
// "Bakı", "izmir" is "İzmir", "INSERT" is "insert".
bool isSameLetterInAnyCase(QChar a, QChar b) {
  if (a == b) return true;
  // The pairs that the usual lower case misses (it maps I to i, and keeps İ).
  const auto isPair = [a, b](char16_t capital, char16_t small) {
    return (a == capital && b == small) || (a == small && b == capital);
  };
  if (isPair(u'I', u'\u0131') || isPair(u'\u0130', u'i')) return true;
  return a.toLower() == b.toLower();
}

bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

}  // namespace

namespace {

// `word` stands at `at` of `text` as a whole word, in any letter case.
bool wholeWordAt(QStringView text, QStringView word, qsizetype at) {
  const qsizetype length = word.size();
  if (length == 0 || at < 0 || at + length > text.size()) return false;
  if (at > 0 && isWordCharacter(text[at - 1])) return false;
  if (at + length < text.size() && isWordCharacter(text[at + length])) return false;
  for (qsizetype k = 0; k < length; ++k)
    if (!isSameLetterInAnyCase(text[at + k], word[k])) return false;
  return true;
}

// Two letters the same in any case have the same folded form (the converse need not
// hold), so the folded form picks the candidates a full comparison then decides on.
QChar foldedLetter(QChar c) {
  if (c == QChar(u'\u0130')) return QChar(u'i');
  const QChar lower = c.toLower();
  return lower == QChar(u'\u0131') ? QChar(u'i') : lower;
}

QString folded(QStringView s) {
  QString out(s.size(), Qt::Uninitialized);
  for (qsizetype k = 0; k < s.size(); ++k) out[k] = foldedLetter(s[k]);
  return out;
}

}  // namespace

int findWholeWord(QStringView text, QStringView word, int from) {
  const qsizetype length = word.size();
  if (length == 0) return -1;
  for (qsizetype at = std::max(0, from); at + length <= text.size(); ++at)
    if (wholeWordAt(text, word, at)) return static_cast<int>(at);
  return -1;
}

// In one pass over the text: a word that begins with a word character can only
// stand where a run of word characters begins, and its own leading run must then
// be that whole run; a word that begins with another character, only where that
// character stands. Each place is compared in full with the few words it can be.
std::vector<WordHit> findWholeWords(QStringView text, const QStringList& words) {
  if (words.isEmpty()) return {};
  QHash<QString, QList<int>> byRun;
  QHash<QChar, QList<int>> byMark;
  for (int k = 0; k < words.size(); ++k) {
    const QString& word = words[k];
    if (word.isEmpty()) continue;
    if (!isWordCharacter(word[0])) {
      byMark[foldedLetter(word[0])].append(k);
      continue;
    }
    qsizetype run = 1;
    while (run < word.size() && isWordCharacter(word[run])) ++run;
    byRun[folded(QStringView(word).first(run))].append(k);
  }
  // After a hit a word is looked for again one character past its end.
  std::vector<qsizetype> nextFrom(static_cast<std::size_t>(words.size()), 0);
  std::vector<WordHit> hits;
  const auto tryAt = [&](const QList<int>& candidates, qsizetype at) {
    for (const int k : candidates) {
      const QString& word = words[k];
      if (at < nextFrom[static_cast<std::size_t>(k)] || !wholeWordAt(text, word, at)) continue;
      hits.push_back({static_cast<int>(at), static_cast<int>(word.size())});
      nextFrom[static_cast<std::size_t>(k)] = at + word.size() + 1;
    }
  };
  for (qsizetype at = 0; at < text.size();) {
    if (!isWordCharacter(text[at])) {
      const auto marked = byMark.constFind(foldedLetter(text[at]));
      if (marked != byMark.constEnd()) tryAt(*marked, at);
      ++at;
      continue;
    }
    qsizetype end = at + 1;
    while (end < text.size() && isWordCharacter(text[end])) ++end;
    if (!byRun.isEmpty()) {
      const auto run = byRun.constFind(folded(text.sliced(at, end - at)));
      if (run != byRun.constEnd()) tryAt(*run, at);
    }
    at = end;
  }
  return hits;
}

namespace {

// The character format a cursor at `position` of the paragraph would report: that
// of the character before it, or of the first one at the start of a paragraph that
// has text.
QTextCharFormat charFormatBefore(const QTextBlock& paragraph, int position) {
  const int at = position == paragraph.position() && paragraph.length() > 1 ? position : position - 1;
  for (auto it = paragraph.begin(); !it.atEnd(); ++it) {
    const QTextFragment f = it.fragment();
    if (f.contains(at)) {
      QTextCharFormat format = f.charFormat();
      format.clearProperty(QTextFormat::ObjectIndex);
      return format;
    }
  }
  return paragraph.charFormat();
}

bool isMarkFormat(const QTextCharFormat& f) {
  return f.underlineStyle() == QTextCharFormat::WaveUnderline &&
         f.underlineColor() == kWordMarkColor;
}

// Two character formats look the same in the properties a translation takes from
// its source: colour, font, size, weight, slant, underline and strike-out.
bool looksTheSame(const QTextCharFormat& a, const QTextCharFormat& b) {
  return a.foreground() == b.foreground() && a.fontFamilies() == b.fontFamilies() &&
         a.fontPointSize() == b.fontPointSize() && a.fontWeight() == b.fontWeight() &&
         a.fontItalic() == b.fontItalic() && a.underlineStyle() == b.underlineStyle() &&
         a.fontStrikeOut() == b.fontStrikeOut();
}

// The character format most of the stretch [from, to) of the document is written
// in, by the number of its characters (the first of equal counts wins); none for an
// empty stretch. A sentence with two bold words is a sentence in plain letters; one
// bold from end to end is bold. Fragments are counted, never their text read: a
// long run of one format is not copied for every sentence in it.
std::optional<QTextCharFormat> prevailingCharFormat(const QTextDocument& doc, int from, int to) {
  // The characters of each format of the document in the stretch: mostly one or two
  // formats, looked up in a row; many, through a table.
  struct Counted {
    int index;  // the format's number in the document
    int characters;
    QTextCharFormat format;
  };
  std::vector<Counted> perIndex;
  QHash<int, std::size_t> where;
  for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const int start = std::max(from, f.position());
      const int end = std::min(to, f.position() + f.length());
      if (start >= end) continue;
      const int index = f.charFormatIndex();
      std::size_t at = perIndex.size();
      if (perIndex.size() <= 8) {
        for (std::size_t k = 0; k < perIndex.size(); ++k)
          if (perIndex[k].index == index) at = k;
      } else if (const auto known = where.constFind(index); known != where.constEnd()) {
        at = *known;
      }
      if (at == perIndex.size()) {
        QTextCharFormat format = f.charFormat();
        format.clearProperty(QTextFormat::ObjectIndex);
        perIndex.push_back({index, 0, format});
        if (perIndex.size() == 9)
          for (std::size_t k = 0; k < perIndex.size(); ++k) where.insert(perIndex[k].index, k);
        else if (perIndex.size() > 9)
          where.insert(index, at);
      }
      perIndex[at].characters += end - start;
    }
  }
  if (perIndex.empty()) return std::nullopt;
  if (perIndex.size() == 1) return perIndex.front().format;
  // Formats that differ in nothing a translation takes count together.
  std::vector<std::pair<QTextCharFormat, int>> counts;
  QHash<QString, std::size_t> byLook;
  for (const Counted& c : perIndex) {
    const QTextCharFormat& format = c.format;
    const QString look = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                             .arg(format.foreground().color().rgba())
                             .arg(format.foreground().style())
                             .arg(format.fontFamilies().toStringList().join(u','))
                             .arg(format.fontPointSize())
                             .arg(format.fontWeight())
                             .arg(int(format.fontItalic()) + 2 * int(format.fontStrikeOut()))
                             .arg(int(format.underlineStyle()));
    const auto same = byLook.constFind(look);
    if (same == byLook.constEnd()) {
      byLook.insert(look, counts.size());
      counts.emplace_back(format, c.characters);
    } else {
      counts[*same].second += c.characters;
    }
  }
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// Plain text files: UTF-16 or UTF-8 when they say so or decode cleanly, else the
// Windows code page the program's plain texts came in.
QString decodePlainText(const QByteArray& bytes) {
  if (bytes.startsWith("\xFF\xFE"))
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                              (bytes.size() - 2) / 2);
  if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
  const std::u16string utf16 = vrn::utf8ToWide(std::string_view(bytes.constData(), bytes.size()));
  if (utf16.find(u'\uFFFD') == std::u16string::npos)
    return QString::fromStdU16String(utf16);
  return QString::fromStdU16String(vrn::cp1251ToWide(std::string_view(bytes.constData(), bytes.size())));
}

QByteArray readWholeFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw std::runtime_error("cannot open " + fileName.toStdString() + ": " +
                             file.errorString().toStdString());
  return file.readAll();
}

// The text of a stretch of the editor as it would be pasted: paragraph breaks as
// the paragraph separator, which the map counts as CR LF.
QString rawText(const QTextDocument& doc) {
  QString text = doc.toRawText();
  if (text.endsWith(QChar::ParagraphSeparator)) text.chop(1);
  return text;
}

}  // namespace

// Lays out the editors' text as on a device with a scaled resolution, so that the
// zoom changes what is shown and never the text's formats.
class ZoomDevice : public QPaintDevice {
public:
  ZoomDevice(int baseDpi, double factor) : dpi_(std::max(1, static_cast<int>(baseDpi * factor))) {}
  QPaintEngine* paintEngine() const override { return nullptr; }

protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return dpi_;
      case PdmWidth:
      case PdmHeight: return 10000;
      case PdmWidthMM:
      case PdmHeightMM: return 10000 * 254 / (10 * dpi_);
      case PdmNumColors: return 1 << 24;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
  }

private:
  int dpi_;
};

// --- the editor

VrnRichEdit::VrnRichEdit(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  // The selection stays visible when the editor loses the focus.
  p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText,
             p.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(p);
  // Arial of 13 pixels, held in points (13 pixels at 96 dots per inch) so that the
  // zoom scales it with everything else.
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(9.75);
  document()->setDefaultFont(font);
}

QMimeData* VrnRichEdit::createMimeDataFromSelection() const {
  auto* mime = new QMimeData;
  // The plain text is the selection's as a text file holds it: a table's cells
  // separated by tabs, its rows by line breaks, and no mark of a picture or frame.
  const platform::rtf::Document selected = platform::toRtfModel(textCursor());
  mime->setText(QString::fromStdU16String(selected.exportText()));
  mime->setData(rtfMime(), QByteArray::fromStdString(platform::rtf::writeRtf(selected)));
  return mime;
}

namespace {

constexpr const char* kUnreadablePicture = "Buferdəki şəkil oxuna bilmədi, ona görə əlavə edilmədi.";

bool hasPictureFormat(const QMimeData* source) {
  if (source->hasImage()) return true;
  const QStringList formats = source->formats();
  return std::any_of(formats.begin(), formats.end(),
                     [](const QString& f) { return f.startsWith(QLatin1String("image/")); });
}

platform::rtf::Picture pictureOfBytes(platform::rtf::PictureKind kind, const QByteArray& bytes) {
  platform::rtf::Picture picture;
  picture.kind = kind;
  picture.data.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return picture;
}

std::optional<platform::rtf::Picture> pngOf(const QImage& image) {
  if (image.isNull()) return std::nullopt;
  QBuffer png;
  if (!png.open(QIODevice::WriteOnly) || !image.save(&png, "PNG")) return std::nullopt;
  return pictureOfBytes(platform::rtf::PictureKind::Png, png.data());
}

// The picture on the clipboard: PNG and JPEG bytes go in as they came, a picture of
// another kind (or one the clipboard hands over as an image) as PNG. None when no
// picture there can be read.
std::optional<platform::rtf::Picture> clipboardPicture(const QMimeData* source) {
  for (const QString& format : source->formats()) {
    if (!format.startsWith(QLatin1String("image/"))) continue;
    const QByteArray bytes = source->data(format);
    const QImage image = QImage::fromData(bytes);
    if (image.isNull()) continue;
    if (bytes.startsWith("\x89PNG\r\n\x1a\n"))
      return pictureOfBytes(platform::rtf::PictureKind::Png, bytes);
    if (bytes.startsWith("\xFF\xD8\xFF")) return pictureOfBytes(platform::rtf::PictureKind::Jpeg, bytes);
    if (auto png = pngOf(image)) return png;
  }
  if (source->hasImage()) return pngOf(qvariant_cast<QImage>(source->imageData()));
  return std::nullopt;
}

}  // namespace

bool VrnRichEdit::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasFormat(rtfMime()) || source->hasFormat(kRtfMime) ||
         QTextEdit::canInsertFromMimeData(source) || hasPictureFormat(source);
}

void VrnRichEdit::insertFromMimeData(const QMimeData* source) {
  settle();
  insertClipboardData(source);
  settle();
}

void VrnRichEdit::insertClipboardData(const QMimeData* source) {
  const QString mime = source->hasFormat(rtfMime()) ? rtfMime()
                       : source->hasFormat(kRtfMime) ? kRtfMime
                                                     : QString();
  if (!mime.isEmpty()) {
    const std::string rtf = stripHyperlinks(source->data(mime).toStdString());
    try {
      const auto model = platform::rtf::readRtf(rtf);
      QTextCursor cursor = textCursor();
      platform::insertRtfModel(cursor, model);
      setTextCursor(cursor);
      ensureCursorVisible();
      return;
    } catch (const platform::rtf::RtfError&) {
      // Bad RTF on the clipboard: the plain text that came with it goes in instead.
    }
  }
  if (source->hasText() && !source->text().isEmpty()) {
    textCursor().insertText(source->text());
    ensureCursorVisible();
    return;
  }
  // A picture alone (a screenshot, an image copied in a viewer) goes in as a picture
  // of the document, kept and saved as one read from a file.
  if (hasPictureFormat(source)) {
    const std::optional<platform::rtf::Picture> picture = clipboardPicture(source);
    if (!picture) {
      showError(QString::fromUtf8(kUnreadablePicture));
      return;
    }
    platform::rtf::Document model;
    platform::rtf::appendPicture(model.paragraphs.front(), *picture, platform::rtf::CharFormat());
    QTextCursor cursor = textCursor();
    platform::insertRtfModel(cursor, model);
    setTextCursor(cursor);
    ensureCursorVisible();
    return;
  }
  QTextEdit::insertFromMimeData(source);
}

void VrnRichEdit::undoStep() {
  settle();
  if (undo_)
    undo_();
  else
    undo();
  settle();
}

void VrnRichEdit::redoStep() {
  settle();
  if (redo_)
    redo_();
  else
    redo();
  settle();
}

void VrnRichEdit::keyPressEvent(QKeyEvent* event) {
  if (!isReadOnly() && event->matches(QKeySequence::Undo)) {
    undoStep();
    event->accept();
    return;
  }
  if (!isReadOnly() && event->matches(QKeySequence::Redo)) {
    redoStep();
    event->accept();
    return;
  }
  settle();
  QTextEdit::keyPressEvent(event);
  settle();
}

void VrnRichEdit::inputMethodEvent(QInputMethodEvent* event) {
  settle();
  QTextEdit::inputMethodEvent(event);
  settle();
}

void VrnRichEdit::mousePressEvent(QMouseEvent* event) {
  settle();
  QTextEdit::mousePressEvent(event);
}

void undoIn(QTextEdit* editor) {
  if (auto* rich = qobject_cast<VrnRichEdit*>(editor))
    rich->undoStep();
  else if (editor)
    editor->undo();
}

void VrnRichEdit::mouseReleaseEvent(QMouseEvent* event) {
  QTextEdit::mouseReleaseEvent(event);
  emit clicked();
}

std::string stripHyperlinks(std::string rtf) {
  static const std::string kField = "{\\*\\fldinst HYPERLINK";
  std::size_t from = 0;
  while ((from = rtf.find(kField, from)) != std::string::npos) {
    const std::size_t word = from + kField.size() - 9;  // the H of HYPERLINK
    // The "}" that closes the instruction's group: inner groups and escaped
    // braces are passed over, so the group stays whole.
    std::size_t close = std::string::npos;
    int depth = 0;
    for (std::size_t i = word; i < rtf.size() && close == std::string::npos; ++i) {
      if (rtf[i] == '\\') ++i;
      else if (rtf[i] == '{') ++depth;
      else if (rtf[i] == '}' && depth-- == 0) close = i;
    }
    if (close == std::string::npos) break;
    rtf.erase(word, close - word);
    from = word;
  }
  return rtf;
}

// --- the pane

struct TfrText::SideState {
  QString shadow;         // the editor's text at its last change, while the map is on
  int lastLength = 0;     // LastLengthOrig / LastLengthTrans
  int lastSelStart = 0;
  int lastSelLength = 0;  // LastSelLengthOrig / LastSelLengthTrans
  QString lastSelText;    // LastSelTextOrig / LastSelTextTrans
};

// A picture of the source as the translation takes it.
struct SourcePicture {
  QTextImageFormat format;
  QVariant bytes;  // the source document's resource of that name
};

// A run's delivered text stands paragraph for paragraph for the source (every
// paragraph break the engines hand over is one of the source's): the translation's
// paragraph n stands where the source's paragraph n does, in the body or in a cell
// of a table, whose copy the translation gets when its first cell is reached. The
// object marks of the text stand for the source's pictures, in their order.
struct TfrText::SourceShape {
  bool hasTables = false;
  std::vector<std::optional<SourcePicture>> marks;
  std::size_t nextMark = 0;
  // The source paragraph (block number) the translation's last paragraph stands for,
  // and where that paragraph goes on; none before the first delivery.
  int block = -1;
  int at = 0;
  bool inTable = false;
  QHash<const QTextTable*, QTextTable*> copies;  // source table -> the translation's
};

TfrText::TfrText(QWidget* parent) : QWidget(parent) {
  sides_[0] = std::make_unique<SideState>();
  sides_[1] = std::make_unique<SideState>();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Splitter = new QSplitter(Qt::Horizontal, this);
  Splitter->setHandleWidth(4);
  Splitter->setChildrenCollapsible(false);
  reOriginal = new VrnRichEdit(Splitter);
  reTranslation = new VrnRichEdit(Splitter);
  reOriginal->setObjectName(QStringLiteral("reOriginal"));
  reTranslation->setObjectName(QStringLiteral("reTranslation"));
  layout->addWidget(Splitter);
  reOriginal->setUndoSteps([this] { undoSource(); }, [this] { redoSource(); });
  reOriginal->setSettle([this] { settleView(); });
  reTranslation->setSettle([this] { settleView(); });

  connect(reOriginal->document(), &QTextDocument::contentsChange, this, &TfrText::reOriginalChange);
  connect(reTranslation->document(), &QTextDocument::contentsChange, this,
          &TfrText::reTranslationChange);
  connect(reOriginal, &VrnRichEdit::clicked, this, &TfrText::reOriginalClick);
  connect(reTranslation, &VrnRichEdit::clicked, this, &TfrText::reTranslationClick);
  connect(reOriginal, &QTextEdit::cursorPositionChanged, this, &TfrText::reOriginalSelectionChange);
  connect(reTranslation, &QTextEdit::cursorPositionChanged, this,
          &TfrText::reTranslationSelectionChange);
  connect(reOriginal, &QTextEdit::selectionChanged, this, &TfrText::reOriginalSelectionChange);
  connect(reTranslation, &QTextEdit::selectionChanged, this,
          &TfrText::reTranslationSelectionChange);
}

TfrText::~TfrText() {
  // The layouts point at the zoom device; let them go before it does.
  for (VrnRichEdit* e : {reOriginal, reTranslation})
    e->document()->documentLayout()->setPaintDevice(nullptr);
}

TfrText::SideState& TfrText::side(int which) { return *sides_[which == kSideOriginal ? 0 : 1]; }

VrnRichEdit* TfrText::editorOf(int which) const {
  return which == kSideOriginal ? reOriginal : reTranslation;
}

void TfrText::reOriginalChange(int p, int r, int a) { editorChanged(kSideOriginal, p, r, a); }
void TfrText::reTranslationChange(int p, int r, int a) { editorChanged(kSideTranslation, p, r, a); }
void TfrText::reOriginalClick() { HighlightSentenceAt(reOriginal, kSideOriginal); }
void TfrText::reTranslationClick() { HighlightSentenceAt(reTranslation, kSideTranslation); }
void TfrText::reOriginalSelectionChange() { selectionChanged(kSideOriginal); }
void TfrText::reTranslationSelectionChange() { selectionChanged(kSideTranslation); }

void TfrText::refreshShadow(int which) {
  SideState& s = side(which);
  s.shadow = SyncOn ? rawText(*editorOf(which)->document()) : QString();
}

// Qt reports an edit once it is done, as where it happened and how many characters
// went and came; the text before it is kept while the map is on, so that what went
// can be told apart from a change of formats only.
void TfrText::editorChanged(int which, int position, int removed, int added) {
  // Nothing here may touch a cursor or format of an editor (see reporting_): the
  // colour and the typing format are settled once the report is over.
  struct Reporting {
    int& depth;
    explicit Reporting(int& d) : depth(d) { ++depth; }
    ~Reporting() { --depth; }
  } reporting(reporting_);
  VrnRichEdit* editor = editorOf(which);
  QTextDocument* doc = editor->document();
  SideState& s = side(which);
  const int length = mapLength(*doc);
  if (length != s.lastLength) TextChanged = true;
  if (which == kSideTranslation && internalEdits_ == 0 && !translating_) translationEdited_ = true;
  // An edit of the user's at a step of the source's history drops the steps that
  // were above it, marks steps among them.
  if (which == kSideOriginal && internalEdits_ == 0 && !translating_ && !undoingSource_) {
    const int step = doc->availableUndoSteps();
    std::erase_if(marksSteps_, [step](const MarksStep& m) { return m.end >= step; });
  }
  if (internalEdits_ > 0) {
    s.lastLength = length;
    refreshShadow(which);
    return;
  }
  try {
    if (SyncOn) {
      const QString now = rawText(*doc);
      const bool overSelection = replacesSelection(s.lastSelStart, s.lastSelLength, position, removed);
      const auto change = editOf(s.shadow.toStdU16String(), now.toStdU16String(), position, removed, added,
                                 overSelection);
      if (!change) {
        StopSync();
      } else {
        const QString gone = QString::fromStdU16String(change->removed);
        const QString came = QString::fromStdU16String(change->added);
        TextEdit edit;
        edit.position = editorToMapPosition(*doc, change->position);
        edit.removed = mapLengthOf(gone);
        edit.added = mapLengthOf(came);
        edit.removedHasBreak = hasSentenceBreak(gone);
        edit.addedHasBreak = hasSentenceBreak(came);
        edit.selectionRemoved = overSelection;
        if (!adjustSentenceBounds(Bounds, which, edit)) StopSync();
      }
    }
  } catch (...) {
    // Handlers of editor events swallow their errors; the map stays as it was.
  }
  // The typing format follows the caret where the user types; a delivery sets its own.
  if (!translating_) {
    typingPending_[which == kSideOriginal ? 0 : 1] = true;
    postSettle();
  }
  s.lastLength = length;
  refreshShadow(which);
}

// An emptied editor types plain text again; typing inside a marked word does not
// carry the mark on.
void TfrText::settleTyping(int which) {
  VrnRichEdit* editor = editorOf(which);
  if (editor->document()->isEmpty()) {
    editor->setCurrentCharFormat(QTextCharFormat());
    return;
  }
  if (!editor->textCursor().hasSelection() && isMarked(editor)) {
    QTextCharFormat plain;
    plain.setUnderlineStyle(QTextCharFormat::NoUnderline);
    editor->mergeCurrentCharFormat(plain);
  }
}

// Once the event loop is back, should no input of an editor come first.
void TfrText::postSettle() {
  if (settlePosted_) return;
  settlePosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        settlePosted_ = false;
        settleView();
      },
      Qt::QueuedConnection);
}

void TfrText::settleView() {
  if (reporting_ > 0) {
    postSettle();
    return;
  }
  try {
    if (std::exchange(clearPending_, false)) ClearHighlight();
    for (int which : {kSideOriginal, kSideTranslation})
      if (std::exchange(typingPending_[which == kSideOriginal ? 0 : 1], false)) settleTyping(which);
  } catch (...) {
    // As the editors' handlers: an error leaves the view as it was.
  }
}

void TfrText::selectionChanged(int which) {
  SideState& s = side(which);
  const QTextCursor c = editorOf(which)->textCursor();
  s.lastSelStart = c.selectionStart();
  s.lastSelLength = c.selectionEnd() - c.selectionStart();
  s.lastSelText = c.selectedText();
}

bool TfrText::isMarked(const QTextEdit* editor) {
  const QTextCursor c = editor->textCursor();
  if (!c.hasSelection()) return isMarkFormat(c.charFormat());
  // Uniform over the selection: every fragment inside it carries the mark.
  const QTextDocument* doc = editor->document();
  for (QTextBlock b = doc->findBlock(c.selectionStart()); b.isValid() && b.position() < c.selectionEnd();
       b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.position() + f.length() <= c.selectionStart() || f.position() >= c.selectionEnd())
        continue;
      if (!isMarkFormat(f.charFormat())) return false;
    }
  }
  return true;
}

// --- delivery

namespace {

// The table of the document's body that holds the position (a table nested in a
// cell counts as text of that cell); null in the body.
QTextTable* bodyTableAt(const QTextDocument& doc, int position) {
  QTextFrame* frame = doc.frameAt(position);
  while (frame && frame->parentFrame() && frame->parentFrame() != doc.rootFrame()) frame = frame->parentFrame();
  return qobject_cast<QTextTable*>(frame);
}

// Each object mark of the document in text order: a picture, or none for a mark that
// is a character of the text.
std::vector<std::optional<SourcePicture>> objectMarksOf(const QTextDocument& doc) {
  std::vector<std::optional<SourcePicture>> marks;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      const QTextCharFormat format = f.charFormat();
      const QString text = f.text();
      for (const QChar c : text)
        if (c == QChar::ObjectReplacementCharacter) {
          if (!format.isImageFormat()) {
            marks.emplace_back(std::nullopt);
            continue;
          }
          const QTextImageFormat image = format.toImageFormat();
          marks.emplace_back(SourcePicture{image, doc.resource(QTextDocument::ImageResource, QUrl(image.name()))});
        }
    }
  return marks;
}

}  // namespace

// The text goes in at the cursor; each object mark that stands for a picture of the
// source becomes that picture.
void TfrText::insertDelivered(QTextCursor& target, QStringView text, const QTextCharFormat& typing) {
  qsizetype from = 0;
  for (qsizetype k = 0; k <= text.size(); ++k) {
    if (k < text.size() && text[k] != QChar::ObjectReplacementCharacter) continue;
    if (k > from) target.insertText(text.sliced(from, k - from).toString(), typing);
    from = k + 1;
    if (k == text.size()) break;
    std::optional<SourcePicture> picture;
    if (shape_ && shape_->nextMark < shape_->marks.size()) picture = shape_->marks[shape_->nextMark++];
    if (picture) {
      // The picture's bytes are a resource of the source's document.
      if (picture->bytes.isValid())
        target.document()->addResource(QTextDocument::ImageResource, QUrl(picture->format.name()), picture->bytes);
      target.insertImage(picture->format);
    } else {
      target.insertText(QString(QChar::ObjectReplacementCharacter), typing);
    }
  }
}

// Delivery into a translation whose source has tables: the text is cut at its
// paragraph breaks, and each new paragraph goes where its source paragraph stands.
void TfrText::deliverIntoTables(QTextCursor& target, const QString& text, const QTextCharFormat& typing) {
  SourceShape& shape = *shape_;
  QTextDocument* source = reOriginal->document();
  // Moves the target to the start of the translation's paragraph for source
  // paragraph shape.block; `opened` is whether a paragraph break was delivered.
  const auto goToParagraph = [&](bool opened) {
    const QTextBlock home = source->findBlockByNumber(shape.block);
    QTextTable* table = home.isValid() ? bodyTableAt(*source, home.position()) : nullptr;
    if (!table) {
      target.movePosition(QTextCursor::End);
      // The paragraph after a table is the one the table's copy left after it.
      if (opened && !shape.inTable) target.insertBlock();
      shape.inTable = false;
    } else {
      QTextTable* copy = shape.copies.value(table);
      if (!copy) {
        // The break before a table is the table's own start.
        target.movePosition(QTextCursor::End);
        copy = target.insertTable(table->rows(), table->columns(), table->format());
        for (int r = 0; r < table->rows(); ++r)
          for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() != r || cell.column() != c) continue;
            if (cell.rowSpan() > 1 || cell.columnSpan() > 1) copy->mergeCells(r, c, cell.rowSpan(), cell.columnSpan());
            copy->cellAt(r, c).setFormat(cell.format());
          }
        shape.copies.insert(table, copy);
      }
      const QTextTableCell cell = table->cellAt(home.position());
      const QTextTableCell into = copy->cellAt(cell.row(), cell.column());
      if (home.position() == cell.firstPosition() || !opened) {
        target.setPosition(into.firstPosition());
      } else {
        target.setPosition(into.lastPosition());
        target.insertBlock();
      }
      shape.inTable = true;
    }
    if (home.isValid()) {
      QTextBlockFormat format = home.blockFormat();
      format.clearProperty(QTextFormat::ObjectIndex);
      QTextList* list = target.currentList();
      target.setBlockFormat(format);
      if (list) list->add(target.block());
      carryList(home.textList(), target);
    }
  };
  qsizetype from = 0;
  for (qsizetype k = 0; k <= text.size(); ++k) {
    const bool end = k == text.size();
    const QChar c = end ? QChar() : text[k];
    const bool isBreak = c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator;
    if (!end && !isBreak) continue;
    if (shape.block < 0) {
      shape.block = 0;
      goToParagraph(false);
    } else {
      target.setPosition(shape.at);
    }
    insertDelivered(target, QStringView(text).sliced(from, k - from), typing);
    shape.at = target.position();
    if (end) break;
    if (c == u'\r' && k + 1 < text.size() && text[k + 1] == u'\n') ++k;
    from = k + 1;
    ++shape.block;
    goToParagraph(true);
    shape.at = target.position();
  }
}

void TfrText::AddSentence(const QString& text, int origStart, int origEnd, int transStart,
                          int transEnd, const QStringList& words) {
  AddSentenceBound(Bounds, origStart, origEnd, transStart, transEnd);

  // The source is read where its sentence lies, without a cursor: placing one works
  // out its place on the screen, which shapes the line's text again.
  const int middle = static_cast<int>((static_cast<long long>(origStart) + origEnd) / 2);
  const int sourceAt =
      mapToEditorPosition(*reOriginal->document(), middle <= 0 ? origStart : middle);
  const QTextBlock sourceParagraph = reOriginal->document()->findBlock(sourceAt);
  // The translation's end is reached inside the edit that appends to it, where a
  // cursor does not work out its place either; one edit is laid out once.
  QTextCursor target(reTranslation->document());
  beginTranslationEdit(target);
  target.movePosition(QTextCursor::End);
  const bool intoTables = shape_ && shape_->hasTables;

  // The translation takes the paragraph and character format of its source. A
  // list is no part of Qt's paragraph format (only a link to the list object of the
  // paragraph's own document), so numbering and bullets are carried on their own.
  // Where the source has tables, each paragraph takes its own source paragraph's.
  if (!intoTables) {
    QTextBlockFormat sourceBlock = sourceParagraph.blockFormat();
    sourceBlock.clearProperty(QTextFormat::ObjectIndex);
    QTextBlockFormat targetBlock = target.blockFormat();
    targetBlock.clearProperty(QTextFormat::ObjectIndex);
    if (sourceBlock != targetBlock) {
      QTextList* list = target.currentList();
      target.setBlockFormat(sourceBlock);
      if (list) list->add(target.block());
    }
    carryList(sourceParagraph.textList(), target);
  }
  QTextCharFormat typing = target.charFormat();
  typing.clearProperty(QTextFormat::ObjectIndex);
  if (typing.isImageFormat()) typing = QTextCharFormat();
  const QTextCharFormat sourceChar =
      prevailingCharFormat(*reOriginal->document(), mapToEditorPosition(*reOriginal->document(), origStart),
                           mapToEditorPosition(*reOriginal->document(), origEnd))
          .value_or(charFormatBefore(sourceParagraph, sourceAt));
  if (!looksTheSame(sourceChar, typing)) typing = sourceChar;
  if (isMarkFormat(sourceChar)) {
    typing.setUnderlineStyle(QTextCharFormat::NoUnderline);
    typing.clearProperty(QTextFormat::TextUnderlineColor);
  }
  typing.clearBackground();
  // The editor's own caret follows only when the screen catches up: placing it is
  // asking the editor to lay out and scroll to it.
  if (intoTables)
    deliverIntoTables(target, text, typing);
  else
    insertDelivered(target, text, typing);
  target.endEditBlock();

  SentenceWords own{origStart, origEnd, transStart, transEnd, {}};
  QSet<QString> ownSet;
  for (const QString& w : words) {
    if (w.size() < 2 || ownSet.contains(w)) continue;
    ownSet.insert(w);
    own.words.append(w);
    if (markedSet_.contains(w)) continue;
    markedSet_.insert(w);
    MarkedWords.append(w);
  }
  if (!own.words.isEmpty()) sentenceWords_.push_back(std::move(own));

  // The screen catches up every little while, however the text falls into
  // paragraphs: a repaint of both editors costs far more than a sentence, so one at
  // every paragraph end would make a long text of short paragraphs many times slower
  // to deliver than to translate, and a long paragraph would show nothing. A screen
  // that is slow to catch up (the editor lays out a table whole whenever a cell of it
  // changes) catches up less often, so that it takes at most a fifth of the time.
  if (!repaintClock_.isValid() || repaintClock_.hasExpired(repaintEveryMs_)) {
    QElapsedTimer cost;
    cost.start();
    const bool held = delivery_ != nullptr;
    releaseDelivery();
    reTranslation->setTextCursor(target);
    repaintUnderLock();
    if (held) holdDelivery();
    repaintEveryMs_ = std::max<qint64>(kRepaintEveryMs, 4 * cost.elapsed());
    repaintClock_.start();
  }
}

// While a translation is delivered, its sentences go in under one edit that is let
// go only when the screen catches up: the editor then lays out what came at once,
// each paragraph once, rather than its last paragraph again at every sentence.
void TfrText::holdDelivery() {
  if (delivery_) return;
  delivery_ = std::make_unique<QTextCursor>(reTranslation->document());
  beginTranslationEdit(*delivery_);
}

// Every edit of a translation run joins the first one, so that the run is one step in
// the translation's history: one undo there brings back the translation it replaced.
void TfrText::beginTranslationEdit(QTextCursor& cursor) const {
  if (translating_ && reTranslation->document()->availableUndoSteps() > runStartStep_)
    cursor.joinPreviousEditBlock();
  else
    cursor.beginEditBlock();
}

// The marks of a translation are no edit of the user's: in the source they are a
// step of their own that an undo or redo of the user's goes through (undoSource), so
// that the history of the source stays as the user made it. A source without a
// history is marked outside it (there is nothing in it to lose). Returns whether the
// edit is outside the history; endSourceMarksEdit then lets the history go on.
bool TfrText::beginSourceMarksEdit(QTextCursor& cursor) {
  QTextDocument* doc = reOriginal->document();
  const int steps = doc->availableUndoSteps();
  const bool outside = steps == 0;
  if (outside) {
    doc->setUndoRedoEnabled(false);  // which drops the steps to redo
    marksSteps_.clear();
    cursor.beginEditBlock();
  } else if (steps > runSourceStep_) {
    cursor.joinPreviousEditBlock();  // the run's step is under way
  } else {
    cursor.beginEditBlock();
  }
  return outside;
}

bool TfrText::isMarksStepEnd(int step) const {
  return std::any_of(marksSteps_.begin(), marksSteps_.end(),
                     [step](const MarksStep& m) { return m.end == step; });
}

bool TfrText::isMarksStepStart(int step) const {
  return std::any_of(marksSteps_.begin(), marksSteps_.end(),
                     [step](const MarksStep& m) { return m.start == step; });
}

// An undo that reaches the marks of a run takes them back with the user's step
// before them: the user never undoes marks alone.
void TfrText::undoSource() {
  QTextDocument* doc = reOriginal->document();
  undoingSource_ = true;
  bool marks = isMarksStepEnd(doc->availableUndoSteps());
  reOriginal->undo();
  while (marks && doc->isUndoAvailable()) {
    marks = isMarksStepEnd(doc->availableUndoSteps());
    reOriginal->undo();
  }
  undoingSource_ = false;
}

// A redo of the user's step that a run's marks followed brings the marks back too.
void TfrText::redoSource() {
  QTextDocument* doc = reOriginal->document();
  undoingSource_ = true;
  reOriginal->redo();
  while (isMarksStepStart(doc->availableUndoSteps()) && doc->isRedoAvailable()) reOriginal->redo();
  undoingSource_ = false;
}

void TfrText::endSourceMarksEdit(QTextCursor& cursor, bool outside) const {
  cursor.endEditBlock();
  if (outside) reOriginal->document()->setUndoRedoEnabled(true);
}

void TfrText::releaseDelivery() {
  if (!delivery_) return;
  const std::unique_ptr<QTextCursor> held = std::move(delivery_);
  held->endEditBlock();
}

void TfrText::EndDelivery() {
  releaseDelivery();
  endTranslationEdits();
}

// The translation's paragraph at the end joins a list of the source paragraph's
// style: the list of the paragraph before it when that has the style, else a new
// one; it leaves any list when the source paragraph has none.
void TfrText::carryList(const QTextList* sourceList, QTextCursor& target) {
  QTextList* targetList = target.currentList();
  const QTextBlock block = target.block();
  if (!sourceList) {
    if (targetList) targetList->remove(block);
    return;
  }
  const QTextListFormat::Style style = sourceList->format().style();
  if (targetList && targetList->format().style() == style) return;
  if (targetList) targetList->remove(block);
  QTextList* previous = block.previous().textList();
  if (previous && previous->format().style() == style) {
    previous->add(block);
    return;
  }
  QTextListFormat format;
  format.setStyle(style);
  for (const int property : {int(QTextFormat::ListIndent), platform::kListStartProperty})
    if (sourceList->format().hasProperty(property))
      format.setProperty(property, sourceList->format().property(property));
  target.createList(format);
}

void TfrText::PrepareForTranslation() {
  settleView();
  setUpdateLock(true);
  TextChanged = false;
  StopSync();
  translating_ = true;
  runStartStep_ = reTranslation->document()->availableUndoSteps();
  runSourceStep_ = reOriginal->document()->availableUndoSteps();
  clearTranslation();
  MarkedWords.clear();
  markedSet_.clear();
  sentenceWords_.clear();
  // The marks of the last translation go: the words the new one does not know (in
  // another direction, or after the user's corrections) are marked afresh.
  removeSourceWordMarks();
  shape_ = std::make_unique<SourceShape>();
  shape_->hasTables = !reOriginal->document()->rootFrame()->childFrames().isEmpty();
  shape_->marks = objectMarksOf(*reOriginal->document());
  repaintClock_.invalidate();
  repaintEveryMs_ = kRepaintEveryMs;
  keepZoom();
  holdDelivery();
}

void TfrText::FinishTranslation() { FinishTranslation({}); }

// The sides already stand as the editors will save and show them (the delivery
// built the translation with the formats of its source, and the source is as the
// user left it), so nothing is rebuilt: the map is settled first, then the marks go
// on in steps with the message loop running between them, so that the window
// repaints and a stop is heard. A stop ends the marking where it is; both texts and
// the map are whole already, and the rest of the ending (carets, modified marks) is
// done as after a full run.
void TfrText::FinishTranslation(const std::function<bool()>& stopRequested) {
  releaseDelivery();
  // A translation too long to keep a map never takes one, and its text is not copied
  // for the map's bookkeeping.
  if (mapLength(*reTranslation->document()) <= kMaxMappedTranslation) {
    StartSync();
  } else {
    ClearSentenceBounds(Bounds);
    HighlightedPair = -1;
    ClearHighlight();
  }
  ++internalEdits_;
  try {
    markWords(stopRequested);
  } catch (...) {
    --internalEdits_;
    endTranslationEdits();
    throw;
  }
  --internalEdits_;
  for (int which : {kSideOriginal, kSideTranslation}) {
    side(which).lastLength = mapLength(*editorOf(which)->document());
    refreshShadow(which);
  }
  keepZoom();
  TextChanged = false;
  for (VrnRichEdit* e : {reOriginal, reTranslation}) {
    QTextCursor c(e->document());
    e->setTextCursor(c);
  }
  SetModified(true);
  endTranslationEdits();
}

// The translation as the run left it is the one the next run may replace without
// asking; the screen is let go. Both histories stay: the source's as the user made
// it, the translation's with the run as its last step.
void TfrText::endTranslationEdits() {
  const int sourceSteps = reOriginal->document()->availableUndoSteps();
  if (runSourceStep_ > 0 && sourceSteps > runSourceStep_) {
    // A run after undoing drops the steps that were above it.
    std::erase_if(marksSteps_, [this](const MarksStep& m) { return m.end > runSourceStep_; });
    marksSteps_.push_back({runSourceStep_, sourceSteps});
  }
  translating_ = false;
  translationEdited_ = false;
  translationFromFile_ = false;
  shape_.reset();
  setUpdateLock(false);
}

// The translation goes in one step of its history, and its last paragraph is left
// plain, as in a new document.
void TfrText::clearTranslation() {
  QTextDocument* doc = reTranslation->document();
  if (doc->isEmpty() && !doc->begin().textList() && doc->begin().blockFormat() == QTextBlockFormat())
    return;
  QTextCursor c(doc);
  beginTranslationEdit(c);
  c.select(QTextCursor::Document);
  c.removeSelectedText();
  if (QTextList* list = c.currentList()) list->remove(c.block());
  c.setBlockFormat(QTextBlockFormat());
  c.setBlockCharFormat(QTextCharFormat());
  c.endEditBlock();
  reTranslation->setCurrentCharFormat(QTextCharFormat());
}

// Where the words of each sentence stand in that sentence on one side, as whole
// words in any letter case (after a hit the search goes on one character past its
// end), in text order.
std::vector<WordHit> TfrText::wordHits(int which) const {
  std::vector<WordHit> hits;
  if (sentenceWords_.empty()) return hits;
  const QTextDocument& doc = *editorOf(which)->document();
  const QString text = doc.toRawText();
  const int last = static_cast<int>(text.size());
  for (const SentenceWords& sentence : sentenceWords_) {
    const bool source = which == kSideOriginal;
    const int start = std::clamp(mapToEditorPosition(doc, source ? sentence.origStart : sentence.transStart), 0, last);
    const int end = std::clamp(mapToEditorPosition(doc, source ? sentence.origEnd : sentence.transEnd), start, last);
    for (WordHit hit : findWholeWords(QStringView(text).sliced(start, end - start), sentence.words)) {
      hit.position += start;
      hits.push_back(hit);
    }
  }
  // Sentences come in text order; an engine that reported them otherwise is put right.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const WordHit& a, const WordHit& b) { return a.position < b.position; });
  return hits;
}

// Each sentence's words get the mark in that sentence, in both editors.
// The marks go on in edits of a bounded number each, so that the layout redone after
// each edit stays local, and the message loop runs every little while between them.
// Returns false when a stop ended the marking.
bool TfrText::markWords(const std::function<bool()>& stopRequested) {
  const QTextCharFormat mark = wordMark();
  QElapsedTimer clock;
  clock.start();
  bool whole = true;
  for (VrnRichEdit* e : {reOriginal, reTranslation}) {
    QTextDocument* doc = e->document();
    const int characters = doc->characterCount();
    const bool source = e == reOriginal;
    const std::vector<WordHit> hits =
        whole ? wordHits(source ? kSideOriginal : kSideTranslation) : std::vector<WordHit>();
    QTextCursor marker(doc);
    // Each edit also costs a pass over the paragraphs after it, so the edits grow
    // from a first small one (the loop runs soon) up to a bounded size; the editor
    // lays out again every paragraph an edit reaches, so an edit also spans a
    // bounded stretch of the text.
    std::size_t step = kMarksPerEdit;
    for (std::size_t from = 0, to = 0; whole && from < hits.size(); from = to) {
      to = from + 1;
      const std::size_t most = std::min(hits.size(), from + step);
      while (to < most && hits[to].position - hits[from].position < kMostMarkedSpan) ++to;
      step = std::min(2 * step, kMostMarksPerEdit);
      bool outside = false;
      if (source)
        outside = beginSourceMarksEdit(marker);
      else
        beginTranslationEdit(marker);
      for (std::size_t k = from; k < to; ++k) {
        marker.setPosition(hits[k].position);
        marker.setPosition(hits[k].position + hits[k].length, QTextCursor::KeepAnchor);
        marker.mergeCharFormat(mark);
      }
      if (source)
        endSourceMarksEdit(marker, outside);
      else
        marker.endEditBlock();
      if (clock.hasExpired(kRepaintEveryMs)) {
        clock.start();
        repaintUnderLock();
      }
      vrn::ProcessMessages();
      // Nothing of the user's reaches the editors while a translation runs; should
      // the text change all the same, the hits found before no longer hold.
      whole = !(stopRequested && stopRequested()) && doc->characterCount() == characters;
    }
    QTextCursor c = e->textCursor();
    c.clearSelection();
    e->setTextCursor(c);
  }
  return whole;
}

// Takes the marks of unknown words off the source; the user's own underlines stay.
// The edit joins the user's last step there (beginSourceMarksEdit), and the map does
// not see it.
void TfrText::removeSourceWordMarks() {
  QTextDocument* doc = reOriginal->document();
  struct Marked {
    int from, to;
    QTextCharFormat format;
  };
  std::vector<Marked> marked;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (isMarkFormat(f.charFormat())) marked.push_back({f.position(), f.position() + f.length(), f.charFormat()});
    }
  if (marked.empty()) return;
  ++internalEdits_;
  QTextCursor c(doc);
  const bool outside = beginSourceMarksEdit(c);
  for (Marked& m : marked) {
    c.setPosition(m.from);
    c.setPosition(m.to, QTextCursor::KeepAnchor);
    m.format.setUnderlineStyle(QTextCharFormat::NoUnderline);
    m.format.clearProperty(QTextFormat::TextUnderlineColor);
    c.setCharFormat(m.format);
  }
  endSourceMarksEdit(c, outside);
  --internalEdits_;
}

// The editors are painted once as they stand, and the update lock taken again.
void TfrText::repaintUnderLock() {
  setUpdateLock(false);
  reOriginal->viewport()->repaint();
  reTranslation->viewport()->repaint();
  setUpdateLock(true);
}

void TfrText::setUpdateLock(bool locked) {
  reOriginal->setUpdatesEnabled(!locked);
  reTranslation->setUpdatesEnabled(!locked);
}

// --- the map

void TfrText::StartSync() {
  SyncOn = true;
  for (int which : {kSideOriginal, kSideTranslation}) {
    side(which).lastLength = mapLength(*editorOf(which)->document());
    refreshShadow(which);
  }
}

void TfrText::StopSync() {
  if (!SyncOn) return;
  SyncOn = false;
  ClearSentenceBounds(Bounds);
  HighlightedPair = -1;
  ClearHighlight();
  side(kSideOriginal).shadow.clear();
  side(kSideTranslation).shadow.clear();
}

// The colour is a view of the pair, not a format of the text: it never reaches a
// file, the undo history or the modified mark.
void TfrText::ClearHighlight() {
  if (reporting_ > 0) {
    clearPending_ = true;
    postSettle();
    return;
  }
  clearPending_ = false;
  for (VrnRichEdit* e : {reOriginal, reTranslation}) {
    e->setExtraSelections({});
    QTextCursor c = e->textCursor();
    c.setPosition(c.selectionStart());
    e->setTextCursor(c);
  }
}

namespace {

// The stretch [from, to) of the editor's text cut where it passes from one cell of a
// table to another, or between a cell and the body: a selection from one cell into
// another selects every cell of the rectangle between them, so each part is coloured
// on its own (the break that ends a part is not coloured). A stretch that stays in
// one cell or in the body is one part.
std::vector<std::pair<int, int>> partsByCell(const QTextDocument& doc, int from, int to) {
  const auto cellOf = [&doc](const QTextBlock& b) -> std::pair<const QTextFrame*, int> {
    const QTextFrame* frame = doc.frameAt(b.position());
    if (const auto* table = qobject_cast<const QTextTable*>(frame))
      return {frame, table->cellAt(b.position()).firstPosition()};
    return {frame, -1};
  };
  std::vector<std::pair<int, int>> parts;
  QTextBlock last = doc.findBlock(from);
  auto cell = cellOf(last);
  int start = from;
  for (QTextBlock next = last.next(); next.isValid() && next.position() <= to; next = next.next()) {
    const auto nextCell = cellOf(next);
    if (nextCell != cell) {
      const int end = last.position() + last.length() - 1;
      if (end > start) parts.emplace_back(start, end);
      start = next.position();
      cell = nextCell;
    }
    last = next;
  }
  if (to > start) parts.emplace_back(start, to);
  if (parts.empty()) parts.emplace_back(from, from);
  return parts;
}

}  // namespace

void TfrText::colourPair(int index) {
  const TSentenceBound& b = Bounds.Bounds.at(static_cast<std::size_t>(index));
  auto paint = [](VrnRichEdit* e, int start, int end) {
    QList<QTextEdit::ExtraSelection> selections;
    const QTextDocument& doc = *e->document();
    for (const auto& [from, to] : partsByCell(doc, mapToEditorPosition(doc, start), mapToEditorPosition(doc, end))) {
      QTextEdit::ExtraSelection sel;
      sel.cursor = QTextCursor(e->document());
      sel.cursor.setPosition(from);
      sel.cursor.setPosition(to, QTextCursor::KeepAnchor);
      sel.format.setBackground(kHighlightColor);
      selections.append(sel);
    }
    e->setExtraSelections(selections);
  };
  paint(reOriginal, b.OrigStart, b.OrigEnd);
  paint(reTranslation, b.TransStart, b.TransEnd);
}

bool TfrText::HighlightSentenceAt(QTextEdit* editor, int which) {
  try {
    if (!SyncOn || !editor || editor->textCursor().hasSelection()) return false;
    const int caret = editorToMapPosition(*editor->document(), editor->textCursor().position());
    const int index = FindSentenceBound(Bounds, caret, which);
    if (index == -1 || index == HighlightedPair) return false;
    colourPair(index);
    if (HighlightedPair != -1) {
      // The other side follows to the new pair's start.
      const TSentenceBound& b = Bounds.Bounds.at(static_cast<std::size_t>(index));
      VrnRichEdit* other = which == kSideOriginal ? reTranslation : reOriginal;
      const int start = which == kSideOriginal ? b.TransStart : b.OrigStart;
      QTextCursor c(other->document());
      c.setPosition(mapToEditorPosition(*other->document(), start));
      other->setTextCursor(c);
      other->ensureCursorVisible();
    }
    HighlightedPair = index;
    return true;
  } catch (...) {
    return false;
  }
}

// --- text and state

QString TfrText::GetOriginalText() const { return mapText(*reOriginal->document()); }

QString TfrText::GetTranslationText() const { return mapText(*reTranslation->document()); }

std::optional<QString> TfrText::sourceOfFileTranslation() const {
  if (!translationFromFile_ || translationEdited_ || reTranslation->document()->isEmpty())
    return std::nullopt;
  return fileSource_;
}

// An edit of the text, so that the document counts as changed only when the text
// did change (the editor's own clearing reports a change even of an empty text).
void TfrText::SetTranslationText(const QString& text) {
  QTextDocument* doc = reTranslation->document();
  if (text.isEmpty() && doc->isEmpty()) return;
  QTextCursor c(doc);
  c.select(QTextCursor::Document);
  if (text.isEmpty())
    c.removeSelectedText();
  else
    c.insertText(text);
  // The program's own text, not the user's.
  translationEdited_ = false;
  translationFromFile_ = false;
  settleView();
}

bool TfrText::IsModified() const {
  return reOriginal->document()->isModified() || reTranslation->document()->isModified();
}

void TfrText::SetModified(bool modified) {
  reOriginal->document()->setModified(modified);
  reTranslation->document()->setModified(modified);
}

// --- view

void TfrText::SetZoom(const QString& zoomText) {
  bool ok = false;
  const int percent = zoomText.left(zoomText.size() - 1).trimmed().toInt(&ok);
  if (!ok || percent <= 0)
    throw std::invalid_argument("\"" + zoomText.toStdString() + "\" is not a zoom");
  ZoomText = zoomText;
  zoom_ = percent / 100.0;
  applyZoom();
}

// The zoom of both editors as it stands, set again only where an editor has lost it.
void TfrText::keepZoom() {
  for (VrnRichEdit* e : {reOriginal, reTranslation})
    if (e->document()->documentLayout()->paintDevice() != zoomDevice_.get()) {
      applyZoom();
      return;
    }
}

void TfrText::applyZoom() {
  for (VrnRichEdit* e : {reOriginal, reTranslation})
    e->document()->documentLayout()->setPaintDevice(nullptr);
  zoomDevice_.reset();
  if (zoom_ != 1.0) zoomDevice_ = std::make_unique<ZoomDevice>(reOriginal->logicalDpiY(), zoom_);
  for (VrnRichEdit* e : {reOriginal, reTranslation}) {
    QTextDocument* doc = e->document();
    doc->documentLayout()->setPaintDevice(zoomDevice_.get());
    doc->markContentsDirty(0, doc->characterCount());
    e->viewport()->update();
  }
}

void TfrText::SetSplit(int mode) {
  if (mode == SplitMode) return;
  SplitMode = mode;
  Splitter->setOrientation(mode == 1 ? Qt::Vertical : Qt::Horizontal);
  FrameResize();
}

void TfrText::FrameResize() {
  const int whole = SplitMode == 1 ? Splitter->height() : Splitter->width();
  const int half = whole / 2;
  Splitter->setSizes({half, std::max(0, whole - half - Splitter->handleWidth())});
}

void TfrText::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FrameResize();
}

// --- editing services

void TfrText::Paste(QTextEdit* editor) {
  if (!editor) return;
  editor->paste();
  settleView();
}

bool TfrText::FindNext(QTextEdit* editor) {
  if (SearchText.isEmpty() || !editor) return false;
  QTextDocument::FindFlags flags;
  if (SearchOptions & 1) flags |= QTextDocument::FindWholeWords;
  if (SearchOptions & 2) flags |= QTextDocument::FindCaseSensitively;
  const QTextCursor hit =
      editor->document()->find(SearchText, editor->textCursor().selectionEnd(), flags);
  if (hit.isNull()) return false;
  editor->setTextCursor(hit);
  editor->ensureCursorVisible();
  return true;
}

void TfrText::ReplaceSelection(QTextEdit* editor) {
  if (!editor || !editor->textCursor().hasSelection()) return;
  editor->textCursor().insertText(ReplaceText);
  StopSync();
  settleView();
}

int TfrText::ReplaceAll(QTextEdit* editor) {
  if (!editor) return 0;
  int count = 0;
  // Every replacement goes into one edit, which one undo takes back whole.
  QTextCursor whole(editor->document());
  whole.beginEditBlock();
  editor->setUpdatesEnabled(false);
  while (FindNext(editor)) {
    ReplaceSelection(editor);
    ++count;
  }
  editor->setUpdatesEnabled(true);
  whole.endEditBlock();
  if (count > 0) StopSync();
  settleView();
  return count;
}

bool TfrText::FindAndReplaceNext(QTextEdit* editor) {
  if (!FindNext(editor)) return false;
  ReplaceSelection(editor);
  StopSync();
  return true;
}

// --- side files

bool isPlainText(QStringView text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    // Tab, line and page breaks, and the end-of-file mark of old text files.
    if (u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f' || u == u'\v' ||
        u == 0x1A)
      continue;
    return false;
  }
  return true;
}

SourceFile readSourceFile(const QString& fileName) {
  const QByteArray bytes = readWholeFile(fileName);
  const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  SourceFile file;
  if (platform::rtf::looksLikeRtf(view)) {
    file.isRtf = true;
    file.rtf = platform::rtf::readRtf(view);
    return file;
  }
  // Whatever its name, a file that is neither RTF nor text (a picture, a program, a
  // packed file) is refused rather than shown as a screen of stray characters.
  file.text = decodePlainText(bytes);
  if (!isPlainText(file.text))
    throw std::runtime_error(fileName.toStdString() + ": neither RTF nor text");
  return file;
}

QString SourceFile::plainText() const {
  if (!isRtf) return text;
  QString all;
  for (const platform::rtf::Paragraph& p : rtf.paragraphs) {
    if (!all.isEmpty()) all += u'\n';
    all += QString::fromStdU16String(p.text());
  }
  return all;
}

void TfrText::LoadOriginalFromFile(const QString& fileName) { SetOriginal(readSourceFile(fileName)); }

void TfrText::SetOriginal(const SourceFile& file) {
  if (file.isRtf)
    platform::setRtfModel(*reOriginal->document(), file.rtf);
  else
    reOriginal->setPlainText(file.text);
  // The text is the file's, unchanged, whatever its kind: a document that holds
  // only an opened file closes without asking.
  reOriginal->document()->setModified(false);
  settleView();
}

void TfrText::SaveOriginalToFile(const QString& fileName) { saveSide(reOriginal, fileName); }
void TfrText::SaveTranslationToFile(const QString& fileName) { saveSide(reTranslation, fileName); }

std::unique_ptr<QTextDocument> withoutWordMarks(const QTextDocument& document) {
  std::unique_ptr<QTextDocument> copy(document.clone());
  for (QTextBlock b = copy->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment part = it.fragment();
      QTextCharFormat f = part.charFormat();
      if (f.underlineStyle() != QTextCharFormat::WaveUnderline ||
          f.underlineColor() != kWordMarkColor)
        continue;
      f.setUnderlineStyle(QTextCharFormat::NoUnderline);
      f.clearProperty(QTextFormat::TextUnderlineColor);
      QTextCursor c(copy.get());
      c.setPosition(part.position());
      c.setPosition(part.position() + part.length(), QTextCursor::KeepAnchor);
      c.setCharFormat(f);
    }
  }
  return copy;
}

void TfrText::saveSide(VrnRichEdit* editor, const QString& fileName) {
  QByteArray bytes;
  if (QFileInfo(fileName).suffix().toLower() == QStringLiteral("txt"))
    bytes = QString::fromStdU16String(platform::toRtfModel(*editor->document()).exportText()).toUtf8();
  else
    // The marks of unknown words are the editor's, kept in the document file; a side
    // handed to another program goes without them.
    bytes = QByteArray::fromStdString(
        platform::documentToRtf(*withoutWordMarks(*editor->document())));
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    throw std::runtime_error("cannot write " + fileName.toStdString() + ": " +
                             file.errorString().toStdString());
}

// --- the document file

bool TfrText::SaveToFile(const QString& fileName, int direction) {
  ClearHighlight();
  try {
    DocumentFileContent content;
    BuildHeader(content.header, fileName.toStdU16String(), direction, currentOleDate());
    // A document read from a file keeps the file's creation time.
    if (Header.creationTime() != 0) content.header.setCreationTime(Header.creationTime());
    content.originalRtf = platform::documentToRtf(*reOriginal->document());
    content.translationRtf = platform::documentToRtf(*reTranslation->document());
    content.bounds = Bounds.Bounds;
    const std::string bytes = writeDocumentFile(content);
    // Written beside the old file and put in its place only when complete, so a
    // failed save leaves the previous document as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
      showError("Səhv! Fayla yazmaq mümkün olmadı. (%1)", fileName);
      return false;
    }
  } catch (...) {
    showError("Səhv! Fayla yazmaq mümkün olmadı. (%1)", fileName);
    return false;
  }
  return true;
}

std::optional<DocumentFileRead> readDocumentForPane(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    showError("Səhv! Fayl açıla bilmədi. (%1)", fileName);
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  file.close();
  const DocumentFileReading reading =
      readDocumentFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (reading.error == DocumentFileError::NotADocument) {
    showError("Səhv! Bu fayl varonel sənədi deyil. (%1)", fileName);
    return std::nullopt;
  }
  // Both sides are read before anything changes: a file that cannot be read whole
  // changes nothing.
  DocumentFileRead read;
  bool readable = reading.error == DocumentFileError::None;
  if (readable) {
    try {
      read.original = platform::rtf::readRtf(reading.content.originalRtf);
      read.translation = platform::rtf::readRtf(reading.content.translationRtf);
    } catch (const platform::rtf::RtfError&) {
      readable = false;
    }
  }
  if (!readable) {
    showError("Səhv! Fayl korlanmışdır. (%1)", fileName);
    return std::nullopt;
  }
  read.header = reading.content.header;
  read.bounds = reading.content.bounds;
  return read;
}

bool TfrText::LoadFromFile(const QString& fileName) {
  const std::optional<DocumentFileRead> read = readDocumentForPane(fileName);
  if (!read) return false;
  SetDocument(*read);
  return true;
}

void TfrText::SetDocument(const DocumentFileRead& read) {
  ++internalEdits_;
  platform::setRtfModel(*reOriginal->document(), read.original);
  platform::setRtfModel(*reTranslation->document(), read.translation);
  --internalEdits_;
  Bounds.Bounds = read.bounds;
  if (!Bounds.Bounds.empty()) SyncOn = true;
  translationEdited_ = false;
  translationFromFile_ = !reTranslation->document()->isEmpty();
  fileSource_ = GetOriginalText();
  for (int which : {kSideOriginal, kSideTranslation}) {
    side(which).lastLength = mapLength(*editorOf(which)->document());
    refreshShadow(which);
  }
  SetHeader(read.header);
  settleView();
}

// --- printing

namespace {
TfrText::PrintPreviewRunner& previewRunner() {
  static TfrText::PrintPreviewRunner runner;
  return runner;
}
}  // namespace

void TfrText::setPrintPreviewRunner(PrintPreviewRunner runner) { previewRunner() = std::move(runner); }

int TfrText::PrintOriginal(const QString& title, const QString& pdfFile) {
  return printSide(reOriginal, title, pdfFile);
}
int TfrText::PrintTranslation(const QString& title, const QString& pdfFile) {
  return printSide(reTranslation, title, pdfFile);
}

int TfrText::printSide(VrnRichEdit* editor, const QString& title, const QString& pdfFile) {
  ClearHighlight();
  if (!previewRunner()) return 1;
  // The page shows the text as it is exported: without the marks of unknown words.
  const std::unique_ptr<QTextDocument> text = withoutWordMarks(*editor->document());
  QTextEdit printable;
  printable.setDocument(text.get());
  previewRunner()(title, pdfFile, &printable);
  return 1;
}

}  // namespace shell
