#include "platform/RtfTextDocument.h"

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

namespace platform {

namespace {

constexpr double kTwipsPerPixel = 15.0;

// Pictures are document resources named by their bytes' digest.
const QString kPictureScheme = QStringLiteral("varonel-picture");
// The kind a picture was read as, on its image format: the bytes go back out under
// the kind they came in with, whatever they hold.
constexpr int kPictureKindProperty = QTextFormat::UserProperty + 2;
// Paragraphs of one list share a list object in runs of at most this many. Qt
// revisits every paragraph of a list object whenever one joins it, so one object for
// a list of n paragraphs costs n * n. Bullets show no number, and runs of them look
// the same as one list. A numbered run counts from 1 in the editor, which shows no
// list start (a saved document keeps the list's own start on every run, as it came):
// its runs are longer than any everyday list, and a list of 12,000 numbers still opens
// in a fraction of a second.
constexpr int kBulletsPerList = 64;
constexpr int kNumbersPerList = 1000;

int paragraphsPerList(rtf::ListStyle style) {
  return style == rtf::ListStyle::Bullet ? kBulletsPerList : kNumbersPerList;
}

double toPixels(int twips) { return twips / kTwipsPerPixel; }
int toTwips(double pixels) { return static_cast<int>(std::lround(pixels * kTwipsPerPixel)); }
// A length of the model, which keeps them within +-kMaxTwips.
std::int16_t modelTwips(double twips) {
  if (!(twips > -rtf::kMaxTwips)) return -rtf::kMaxTwips;  // also not a number
  if (twips > rtf::kMaxTwips) return rtf::kMaxTwips;
  return static_cast<std::int16_t>(std::lround(twips));
}
std::int16_t modelTwipsOf(double pixels) { return modelTwips(pixels * kTwipsPerPixel); }

QString toQString(const std::u16string& s) {
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}
std::u16string toU16(const QString& s) { return s.toStdU16String(); }

QColor toQColor(const rtf::Color& c) { return QColor(c.red, c.green, c.blue); }
rtf::Color fromQColor(const QColor& c) {
  return rtf::Color{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
                    static_cast<std::uint8_t>(c.blue())};
}

std::optional<rtf::Color> brushColor(const QTextFormat& f, int property) {
  if (!f.hasProperty(property)) return std::nullopt;
  const QBrush b = f.brushProperty(property);
  if (b.style() == Qt::NoBrush) return std::nullopt;
  return fromQColor(b.color());
}

QTextCharFormat toQt(const rtf::CharFormat& f) {
  QTextCharFormat q;
  if (!f.font.empty()) q.setFontFamilies(QStringList{toQString(*f.font)});
  if (f.halfPoints > 0) q.setFontPointSize(f.halfPoints / 2.0);
  if (f.bold) q.setFontWeight(QFont::Bold);
  if (f.italic) q.setFontItalic(true);
  if (f.strike) q.setFontStrikeOut(true);
  switch (f.underline) {
    case rtf::Underline::None: break;
    case rtf::Underline::Single:
    case rtf::Underline::Double:
    case rtf::Underline::Words: q.setUnderlineStyle(QTextCharFormat::SingleUnderline); break;
    case rtf::Underline::Dotted: q.setUnderlineStyle(QTextCharFormat::DotLine); break;
    case rtf::Underline::Dash: q.setUnderlineStyle(QTextCharFormat::DashUnderline); break;
    case rtf::Underline::Wave: q.setUnderlineStyle(QTextCharFormat::WaveUnderline); break;
  }
  if (f.underlineColor) q.setUnderlineColor(toQColor(*f.underlineColor));
  if (f.color) q.setForeground(toQColor(*f.color));
  if (f.background) q.setBackground(toQColor(*f.background));
  return q;
}

rtf::CharFormat fromQt(const QTextCharFormat& q) {
  rtf::CharFormat f;
  if (q.hasProperty(QTextFormat::FontFamilies)) {
    const QStringList families = q.fontFamilies().toStringList();
    if (!families.isEmpty()) f.font = toU16(families.front());
  }
  if (q.hasProperty(QTextFormat::FontPointSize) && q.fontPointSize() > 0)
    f.halfPoints = std::clamp(static_cast<int>(std::lround(q.fontPointSize() * 2)), 2, 3276);
  f.bold = q.hasProperty(QTextFormat::FontWeight) && q.fontWeight() >= QFont::DemiBold;
  f.italic = q.fontItalic();
  f.strike = q.fontStrikeOut();
  switch (q.underlineStyle()) {
    case QTextCharFormat::NoUnderline: break;
    case QTextCharFormat::SingleUnderline:
    case QTextCharFormat::DashDotLine:
    case QTextCharFormat::DashDotDotLine: f.underline = rtf::Underline::Single; break;
    case QTextCharFormat::DashUnderline: f.underline = rtf::Underline::Dash; break;
    case QTextCharFormat::DotLine: f.underline = rtf::Underline::Dotted; break;
    case QTextCharFormat::WaveUnderline:
    case QTextCharFormat::SpellCheckUnderline: f.underline = rtf::Underline::Wave; break;
  }
  if (q.hasProperty(QTextFormat::TextUnderlineColor) && q.underlineColor().isValid())
    f.underlineColor = fromQColor(q.underlineColor());
  f.color = brushColor(q, QTextFormat::ForegroundBrush);
  f.background = brushColor(q, QTextFormat::BackgroundBrush);
  return f;
}

QTextBlockFormat toQt(const rtf::ParaFormat& p) {
  QTextBlockFormat q;
  switch (p.alignment) {
    case rtf::Alignment::Left: q.setAlignment(Qt::AlignLeft); break;
    case rtf::Alignment::Center: q.setAlignment(Qt::AlignHCenter); break;
    case rtf::Alignment::Right: q.setAlignment(Qt::AlignRight); break;
    case rtf::Alignment::Justify: q.setAlignment(Qt::AlignJustify); break;
  }
  if (p.leftIndent) q.setLeftMargin(toPixels(p.leftIndent));
  if (p.rightIndent) q.setRightMargin(toPixels(p.rightIndent));
  if (p.firstIndent) q.setTextIndent(toPixels(p.firstIndent));
  if (p.spaceBefore) q.setTopMargin(toPixels(p.spaceBefore));
  if (p.spaceAfter) q.setBottomMargin(toPixels(p.spaceAfter));
  if (p.lineMultiple && p.lineSpacing > 0)
    q.setLineHeight(p.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
  else if (p.lineSpacing > 0)
    q.setLineHeight(toPixels(p.lineSpacing), QTextBlockFormat::MinimumHeight);
  else if (p.lineSpacing < 0)
    q.setLineHeight(toPixels(-p.lineSpacing), QTextBlockFormat::FixedHeight);
  if (!p.tabs.empty()) {
    QList<QTextOption::Tab> tabs;
    for (const int t : *p.tabs) tabs.append(QTextOption::Tab(toPixels(t), QTextOption::LeftTab));
    q.setTabPositions(tabs);
  }
  return q;
}

rtf::ParaFormat fromQt(const QTextBlock& block) {
  const QTextBlockFormat q = block.blockFormat();
  rtf::ParaFormat p;
  const Qt::Alignment a = q.alignment() & Qt::AlignHorizontal_Mask;
  if (a & Qt::AlignHCenter) p.alignment = rtf::Alignment::Center;
  else if (a & Qt::AlignRight) p.alignment = rtf::Alignment::Right;
  else if (a & Qt::AlignJustify) p.alignment = rtf::Alignment::Justify;
  p.leftIndent = modelTwipsOf(q.leftMargin());
  p.rightIndent = modelTwipsOf(q.rightMargin());
  p.firstIndent = modelTwipsOf(q.textIndent());
  p.spaceBefore = std::max<std::int16_t>(0, modelTwipsOf(q.topMargin()));
  p.spaceAfter = std::max<std::int16_t>(0, modelTwipsOf(q.bottomMargin()));
  switch (q.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
      if (q.lineHeight() != 100.0) {
        p.lineSpacing = modelTwips(q.lineHeight() * 240.0 / 100.0);
        p.lineMultiple = true;
      }
      break;
    case QTextBlockFormat::MinimumHeight: p.lineSpacing = modelTwipsOf(q.lineHeight()); break;
    case QTextBlockFormat::FixedHeight: p.lineSpacing = static_cast<std::int16_t>(-modelTwipsOf(q.lineHeight())); break;
    default: break;
  }
  const QList<QTextOption::Tab> tabs = q.tabPositions();
  if (!tabs.isEmpty()) {
    std::vector<int>& stops = p.tabs.edit();
    for (const QTextOption::Tab& t : tabs) stops.push_back(toTwips(t.position));
  }
  if (const QTextList* list = block.textList()) {
    if (list->format().hasProperty(kListStartProperty))
      p.listStart = static_cast<std::int16_t>(std::clamp(list->format().intProperty(kListStartProperty), 0, 32767));
    switch (list->format().style()) {
      case QTextListFormat::ListDisc:
      case QTextListFormat::ListCircle:
      case QTextListFormat::ListSquare: p.list = rtf::ListStyle::Bullet; break;
      default: p.list = rtf::ListStyle::Decimal; break;
    }
  }
  return p;
}

QTextListFormat listFormat(const rtf::ParaFormat& p) {
  QTextListFormat f;
  f.setStyle(p.list == rtf::ListStyle::Decimal ? QTextListFormat::ListDecimal
                                               : QTextListFormat::ListDisc);
  if (p.listStart != 1) f.setProperty(kListStartProperty, p.listStart);
  return f;
}

std::optional<rtf::PictureKind> pictureKindOf(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return rtf::PictureKind::Png;
  if (bytes.startsWith("\xFF\xD8\xFF")) return rtf::PictureKind::Jpeg;
  return std::nullopt;
}

// The picture behind an image character of the document, when it is one of ours.
std::optional<rtf::Picture> pictureOf(const QTextDocument& doc, const QTextCharFormat& format) {
  if (!format.isImageFormat()) return std::nullopt;
  const QTextImageFormat image = format.toImageFormat();
  const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(image.name()));
  QByteArray bytes;
  if (resource.userType() == QMetaType::QByteArray) {
    bytes = resource.toByteArray();
  } else if (resource.userType() == QMetaType::QImage) {
    // A picture pasted from the clipboard is an image of Qt's own: kept as a PNG.
    QBuffer png(&bytes);
    if (!png.open(QIODevice::WriteOnly) || !resource.value<QImage>().save(&png, "PNG")) return std::nullopt;
  } else {
    return std::nullopt;
  }
  std::optional<rtf::PictureKind> kind;
  if (image.hasProperty(kPictureKindProperty))
    kind = image.intProperty(kPictureKindProperty) == static_cast<int>(rtf::PictureKind::Jpeg)
               ? rtf::PictureKind::Jpeg
               : rtf::PictureKind::Png;
  else
    kind = pictureKindOf(bytes);
  if (!kind) return std::nullopt;
  rtf::Picture picture;
  picture.kind = *kind;
  picture.data.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (image.width() > 0) picture.widthTwips = toTwips(image.width());
  if (image.height() > 0) picture.heightTwips = toTwips(image.height());
  return picture;
}

void insertPicture(QTextCursor& cursor, const rtf::Picture& picture, const QTextCharFormat& format) {
  const QByteArray bytes(picture.data.data(), static_cast<qsizetype>(picture.data.size()));
  const QString name = kPictureScheme + u':' +
                       QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
  cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), bytes);
  QTextImageFormat image;
  image.merge(format);
  image.setName(name);
  image.setProperty(kPictureKindProperty, static_cast<int>(picture.kind));
  if (picture.widthTwips > 0) image.setWidth(toPixels(picture.widthTwips));
  if (picture.heightTwips > 0) image.setHeight(toPixels(picture.heightTwips));
  cursor.insertImage(image);
}

// The character formats of a model turned into Qt's once each: a font name is
// converted (and hashed by Qt) once, not once per run.
class FormatCache {
public:
  const QTextCharFormat& operator()(const rtf::CharFormat& f) {
    // Names read from a file are shared, so the first pass mostly finds the format;
    // a model made otherwise may hold equal names apart.
    for (const auto& [model, qt] : entries_)
      if (rtf::sameFormat(model, f)) return qt;
    for (const auto& [model, qt] : entries_)
      if (model == f) return qt;
    if (entries_.size() >= kSize) entries_.erase(entries_.begin());
    entries_.emplace_back(f, toQt(f));
    return entries_.back().second;
  }

private:
  static constexpr std::size_t kSize = 32;
  std::vector<std::pair<rtf::CharFormat, QTextCharFormat>> entries_;
};

// The paragraphs of [from, to) of a document.
rtf::Document extract(const QTextDocument& doc, int from, int to) {
  rtf::Document out;
  out.paragraphs.clear();
  // Each format of the document, and each picture, is converted once: the runs
  // that carry it share the font name and the picture's bytes.
  std::map<int, rtf::CharFormat> formats;
  std::map<int, rtf::Shared<rtf::ParaFormat>> paragraphFormats;
  std::map<QString, std::optional<rtf::Shared<rtf::Picture>>> pictures;
  std::map<std::u16string, rtf::FontName> fontNames;
  for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
    rtf::Paragraph para;
    // The block format holds the link to the paragraph's list, so one index is one
    // paragraph format, list included.
    auto paraKnown = paragraphFormats.find(b.blockFormatIndex());
    if (paraKnown == paragraphFormats.end()) paraKnown = paragraphFormats.emplace(b.blockFormatIndex(), fromQt(b)).first;
    para.format = paraKnown->second;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      const int start = std::max(frag.position(), from);
      const int end = std::min(frag.position() + frag.length(), to);
      if (start >= end) continue;
      const QString text = frag.text().mid(start - frag.position(), end - start);
      const QTextCharFormat qtFormat = frag.charFormat();
      auto known = formats.find(frag.charFormatIndex());
      if (known == formats.end()) {
        rtf::CharFormat made = fromQt(qtFormat);
        // Formats of one font share its name, so that runs compare it by identity.
        if (made.font.isSet()) made.font = fontNames.emplace(*made.font, made.font).first->second;
        known = formats.emplace(frag.charFormatIndex(), std::move(made)).first;
      }
      const rtf::CharFormat& format = known->second;
      if (qtFormat.isImageFormat()) {
        const QString name = qtFormat.toImageFormat().name();
        auto picture = pictures.find(name);
        if (picture == pictures.end()) {
          auto read = pictureOf(doc, qtFormat);
          picture = pictures.emplace(name, read ? std::optional<rtf::Shared<rtf::Picture>>(std::move(*read))
                                                : std::nullopt).first;
        }
        if (picture->second) {
          for (qsizetype k = 0; k < text.size(); ++k) rtf::appendPicture(para, *picture->second, format);
          continue;
        }
      }
      // An object the model cannot hold is left out. The same character typed or
      // read as text (not an object of the document) is text like any other.
      if (qtFormat.isImageFormat() || qtFormat.objectType() != QTextFormat::NoObject) {
        QString kept = text;
        kept.remove(QChar::ObjectReplacementCharacter);
        rtf::appendTextOfSharedFonts(para, toU16(kept), format);
        continue;
      }
      rtf::appendTextOfSharedFonts(para, toU16(text), format);
    }
    out.paragraphs.push_back(std::move(para));
    if (b.position() + b.length() > to) break;
  }
  if (out.paragraphs.empty()) out.paragraphs.emplace_back();
  return out;
}

}  // namespace

rtf::Document toRtfModel(const QTextDocument& document) {
  return extract(document, 0, document.characterCount() - 1);
}

rtf::Document toRtfModel(const QTextCursor& selection) {
  if (!selection.document()) return rtf::Document{};
  return extract(*selection.document(), selection.selectionStart(), selection.selectionEnd());
}

void insertRtfModel(QTextCursor& cursor, const rtf::Document& model) {
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  QTextList* list = nullptr;
  rtf::ListStyle listStyle = rtf::ListStyle::None;
  int listLength = 0;
  FormatCache formats;
  // Paragraphs in a row mostly share their format (and its tab stops).
  const rtf::ParaFormat* lastPara = nullptr;
  QTextBlockFormat lastBlock;
  const auto blockFormat = [&](const rtf::ParaFormat& p) -> const QTextBlockFormat& {
    if (!lastPara || !(*lastPara == p)) lastBlock = toQt(p);
    lastPara = &p;
    return lastBlock;
  };
  for (std::size_t i = 0; i < model.paragraphs.size(); ++i) {
    const rtf::Paragraph& p = model.paragraphs[i];
    if (i > 0) cursor.insertBlock(blockFormat(*p.format), QTextCharFormat());
    else if (model.paragraphs.size() > 1) cursor.setBlockFormat(blockFormat(*p.format));
    if (model.paragraphs.size() > 1 || i > 0) {
      if (p.format->list == rtf::ListStyle::None) {
        if (QTextList* old = cursor.currentList()) old->remove(cursor.block());
        list = nullptr;
      } else if (list && listStyle == p.format->list && listLength < paragraphsPerList(listStyle)) {
        list->add(cursor.block());
        ++listLength;
      } else {
        list = cursor.createList(listFormat(*p.format));
        listStyle = p.format->list;
        listLength = 1;
      }
    }
    for (const rtf::Run& r : p.runs) {
      if (r.isPicture()) insertPicture(cursor, *r.picture, formats(r.format));
      else cursor.insertText(toQString(r.text), formats(r.format));
    }
  }
  cursor.endEditBlock();
}

void setRtfModel(QTextDocument& document, const rtf::Document& model) {
  document.clear();
  QTextCursor cursor(&document);
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  insertRtfModel(cursor, model);
  // A single paragraph gets its format here: insertion leaves the block's own.
  if (model.paragraphs.size() == 1) {
    cursor.setBlockFormat(toQt(*model.paragraphs.front().format));
    if (model.paragraphs.front().format->list != rtf::ListStyle::None)
      cursor.createList(listFormat(*model.paragraphs.front().format));
  }
  document.setUndoRedoEnabled(undo);
}

std::string documentToRtf(const QTextDocument& document) {
  return rtf::writeRtf(toRtfModel(document));
}

void setDocumentFromRtf(QTextDocument& document, std::string_view rtfText) {
  setRtfModel(document, rtf::readRtf(rtfText));
}

}  // namespace platform
