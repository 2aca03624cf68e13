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
#include <QTextTable>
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
// Tables: the left edge in twips of a table's first column; a cell of the grid that
// stands for no cell of the model; the vertical merge of a model cell; a block Qt
// keeps beside a table that stands for no paragraph of the model.
constexpr int kTableLeftProperty = QTextFormat::UserProperty + 3;
constexpr int kFillerCellProperty = QTextFormat::UserProperty + 4;
constexpr int kCellMergeProperty = QTextFormat::UserProperty + 5;
constexpr int kFillerBlockProperty = QTextFormat::UserProperty + 6;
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

// --- tables

// A model table of r rows on the editor's grid of columns (the union of its rows'
// cell edges) costs r * columns cells of the editor. A run of rows whose grid would
// cost more than this many editor cells per model cell (rows of ever other edges)
// goes to a table of its own, so that no table costs more than its text allows.
constexpr std::size_t kGridCellsPerCell = 4;
constexpr std::size_t kGridCellsFree = 16;
// The width shared by the columns of a table whose widths the editor does not fix
// (a table pasted from a web page): a page's text width, 6.5 inches.
constexpr int kTextWidthTwips = 9360;

// A model cell on its way into the editor: its paragraphs [first, last) and its edges.
struct CellToPlace {
  std::size_t first = 0, last = 0;
  rtf::CellFormat format;
  int left = 0;
  bool absorbed = false;  // merged into the cell above it
  int rowSpan = 1;
};
using RowToPlace = std::vector<CellToPlace>;

// The rows of the table whose paragraphs are model.paragraphs[from, to), with edges
// that grow from cell to cell.
std::vector<RowToPlace> rowsOf(const rtf::Document& model, std::size_t from, std::size_t to) {
  std::vector<RowToPlace> rows;
  long long before = 0;
  for (std::size_t k = from; k < to; ++k) {
    const rtf::TablePlace& place = model.paragraphs[k].place;
    const bool newRow = k == from || !model.paragraphs[k - 1].place.sameRow(place);
    if (!newRow && model.paragraphs[k - 1].place.sameCell(place)) {
      rows.back().back().last = k + 1;
      continue;
    }
    if (newRow) {
      rows.emplace_back();
      const rtf::TableRow* row = model.rowOf(place);
      before = row ? row->left : 0;
    }
    CellToPlace cell;
    cell.first = k;
    cell.last = k + 1;
    cell.format = model.cellFormatOf(place);
    cell.left = static_cast<int>(before);
    const long long right = std::max<long long>(cell.format.right, before + rtf::kMinCellTwips);
    before = std::min<long long>(right, INT32_MAX / 2);
    cell.format.right = static_cast<int>(before);
    rows.back().push_back(cell);
  }
  return rows;
}

// Whether a cell continues a merged cell as the editor will give it back: the same
// edges and borders, and one empty paragraph of no format.
bool continuesAsShown(const rtf::Document& model, const CellToPlace& first, const CellToPlace& below) {
  if (below.left != first.left || below.format.right != first.format.right ||
      below.format.borders != first.format.borders || below.format.merge != rtf::VerticalMerge::Continue)
    return false;
  const rtf::Paragraph& only = model.paragraphs[below.first];
  return below.last == below.first + 1 && only.runs.empty() && *only.format == rtf::ParaFormat{};
}

// Vertical merges the editor can show: a first cell and the empty continuing cells
// of the same edges right below it become one cell of the editor.
void absorbMergedCells(const rtf::Document& model, std::vector<RowToPlace>& rows, std::size_t from,
                       std::size_t to) {
  for (std::size_t r = from; r < to; ++r) {
    for (CellToPlace& cell : rows[r]) {
      if (cell.format.merge != rtf::VerticalMerge::First) continue;
      for (std::size_t below = r + 1; below < to; ++below) {
        // The cells of a row stand in the order of their edges.
        auto at = std::lower_bound(rows[below].begin(), rows[below].end(), cell.left,
                                   [](const CellToPlace& c, int left) { return c.left < left; });
        if (at == rows[below].end() || !continuesAsShown(model, cell, *at)) break;
        at->absorbed = true;
        ++cell.rowSpan;
      }
    }
  }
}

QTextTableCellFormat cellFormat(const rtf::CellFormat& f) {
  QTextTableCellFormat q;
  const auto side = [&](rtf::Side s) { return toPixels(f.border(s)); };
  // Each drawn edge: its width, a solid line, black.
  const auto edge = [&](rtf::Side s, void (QTextTableCellFormat::*width)(qreal),
                        void (QTextTableCellFormat::*style)(QTextFrameFormat::BorderStyle),
                        void (QTextTableCellFormat::*brush)(const QBrush&)) {
    if (f.border(s) <= 0) return;
    (q.*width)(side(s));
    (q.*style)(QTextFrameFormat::BorderStyle_Solid);
    (q.*brush)(Qt::black);
  };
  edge(rtf::Side::Top, &QTextTableCellFormat::setTopBorder, &QTextTableCellFormat::setTopBorderStyle,
       &QTextTableCellFormat::setTopBorderBrush);
  edge(rtf::Side::Left, &QTextTableCellFormat::setLeftBorder, &QTextTableCellFormat::setLeftBorderStyle,
       &QTextTableCellFormat::setLeftBorderBrush);
  edge(rtf::Side::Bottom, &QTextTableCellFormat::setBottomBorder, &QTextTableCellFormat::setBottomBorderStyle,
       &QTextTableCellFormat::setBottomBorderBrush);
  edge(rtf::Side::Right, &QTextTableCellFormat::setRightBorder, &QTextTableCellFormat::setRightBorderStyle,
       &QTextTableCellFormat::setRightBorderBrush);
  if (f.merge != rtf::VerticalMerge::None) q.setProperty(kCellMergeProperty, static_cast<int>(f.merge));
  return q;
}

void markFiller(const QTextBlock& block) {
  if (!block.isValid() || block.length() != 1) return;
  QTextBlockFormat format = block.blockFormat();
  format.setProperty(kFillerBlockProperty, true);
  QTextCursor(block).setBlockFormat(format);
}

// Puts the model's paragraphs into the editor's document at a cursor.
class Inserter {
public:
  Inserter(QTextCursor& cursor, const rtf::Document& model) : cursor_(cursor), model_(model) {}

  void run() {
    const std::vector<rtf::Paragraph>& paragraphs = model_.paragraphs;
    bool afterTable = false;
    for (std::size_t i = 0; i < paragraphs.size();) {
      const rtf::Paragraph& p = paragraphs[i];
      if (p.place.inTable()) {
        std::size_t end = i + 1;
        while (end < paragraphs.size() && paragraphs[end].place.table == p.place.table) ++end;
        table(i, end, afterTable, i == 0);
        afterTable = true;
        i = end;
        continue;
      }
      // The block Qt keeps after a table takes the paragraph that follows it.
      const bool newBlock = i > 0 && !afterTable;
      paragraph(cursor_, p, newBlock, afterTable || paragraphs.size() > 1, paragraphs.size() > 1 || i > 0);
      afterTable = false;
      ++i;
    }
    // The block Qt keeps after a table that ends the document.
    if (afterTable && !cursor_.block().next().isValid()) markFiller(cursor_.block());
  }

private:
  // The paragraph into the cursor's block or a new block after it.
  void paragraph(QTextCursor& cursor, const rtf::Paragraph& p, bool newBlock, bool setFormat, bool lists) {
    if (newBlock) cursor.insertBlock(blockFormat(*p.format), QTextCharFormat());
    else if (setFormat) cursor.setBlockFormat(blockFormat(*p.format));
    if (lists) {
      if (p.format->list == rtf::ListStyle::None) {
        if (QTextList* old = cursor.currentList()) old->remove(cursor.block());
        list_ = nullptr;
      } else if (list_ && listStyle_ == p.format->list && listLength_ < paragraphsPerList(listStyle_)) {
        list_->add(cursor.block());
        ++listLength_;
      } else {
        list_ = cursor.createList(listFormat(*p.format));
        listStyle_ = p.format->list;
        listLength_ = 1;
      }
    }
    for (const rtf::Run& r : p.runs) {
      if (r.isPicture()) insertPicture(cursor, *r.picture, formats_(r.format));
      else cursor.insertText(toQString(r.text), formats_(r.format));
    }
  }

  // Paragraphs in a row mostly share their format (and its tab stops).
  const QTextBlockFormat& blockFormat(const rtf::ParaFormat& p) {
    if (!lastPara_ || !(*lastPara_ == p)) lastBlock_ = toQt(p);
    lastPara_ = &p;
    return lastBlock_;
  }

  // The table of paragraphs [from, to), as one editor table or a few.
  // A table right after another (or a table of the editor right after another of
  // the same model table) stands after the block Qt keeps between them; a table
  // that comes first stands after the document's first block when put there.
  void table(std::size_t from, std::size_t to, bool afterTable, bool comesFirst) {
    std::vector<RowToPlace> rows = rowsOf(model_, from, to);
    for (std::size_t first = 0; first < rows.size();) {
      std::vector<int> edges;
      std::size_t cells = 0, end = first;
      for (; end < rows.size(); ++end) {
        std::vector<int> more = edges;
        more.push_back(rows[end].front().left);
        for (const CellToPlace& c : rows[end]) more.push_back(c.format.right);
        std::sort(more.begin(), more.end());
        more.erase(std::unique(more.begin(), more.end()), more.end());
        const std::size_t grid = (end - first + 1) * (more.size() - 1);
        if (end > first && grid > kGridCellsPerCell * (cells + rows[end].size()) + kGridCellsFree) break;
        cells += rows[end].size();
        edges = std::move(more);
      }
      grid(rows, first, end, edges, afterTable || first > 0, comesFirst && first == 0);
      first = end;
    }
    list_ = nullptr;
  }

  void grid(std::vector<RowToPlace>& rows, std::size_t from, std::size_t to, const std::vector<int>& edges,
            bool afterTable, bool comesFirst) {
    const int columns = static_cast<int>(edges.size()) - 1;
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(4);
    QList<QTextLength> widths;
    for (std::size_t c = 0; c + 1 < edges.size(); ++c)
      widths.append(QTextLength(QTextLength::FixedLength, toPixels(edges[c + 1] - edges[c])));
    format.setColumnWidthConstraints(widths);
    format.setProperty(kTableLeftProperty, edges.front());
    const bool atBlockStart = cursor_.positionInBlock() == 0;
    QTextTable* table = cursor_.insertTable(static_cast<int>(to - from), columns, format);
    // Qt keeps a block before a table: one the model does not have when the table
    // came first, or right after another.
    const QTextBlock before = cursor_.document()->findBlock(table->firstPosition() - 1);
    if (atBlockStart && (afterTable || (comesFirst && before.position() == 0))) markFiller(before);
    const auto column = [&](int edge) {
      return static_cast<int>(std::lower_bound(edges.begin(), edges.end(), edge) - edges.begin());
    };
    absorbMergedCells(model_, rows, from, to);
    // Merged first: the cells are still empty.
    for (std::size_t r = from; r < to; ++r)
      for (const CellToPlace& cell : rows[r]) {
        const int c0 = column(cell.left), c1 = column(cell.format.right);
        if (!cell.absorbed && (cell.rowSpan > 1 || c1 - c0 > 1))
          table->mergeCells(static_cast<int>(r - from), c0, cell.rowSpan, c1 - c0);
      }
    QTextTableCellFormat filler;
    filler.setProperty(kFillerCellProperty, true);
    for (std::size_t r = from; r < to; ++r) {
      const int row = static_cast<int>(r - from);
      int c = 0;
      for (const CellToPlace& cell : rows[r]) {
        for (const int c0 = column(cell.left); c < c0; ++c) markFillerCell(table, row, c, filler);
        c = column(cell.format.right);
        if (cell.absorbed) continue;
        QTextTableCell at = table->cellAt(row, column(cell.left));
        at.setFormat(cellFormat(cell.format));
        QTextCursor in = at.firstCursorPosition();
        list_ = nullptr;
        for (std::size_t k = cell.first; k < cell.last; ++k)
          paragraph(in, model_.paragraphs[k], k > cell.first, true, true);
      }
      for (; c < columns; ++c) markFillerCell(table, row, c, filler);
    }
    cursor_.setPosition(table->lastPosition() + 1);
  }

  // A cell of the grid that stands for no cell of the model (a row shorter than
  // the others, or right of a merged cell the editor cannot show merged).
  static void markFillerCell(QTextTable* table, int row, int column, const QTextTableCellFormat& filler) {
    QTextTableCell cell = table->cellAt(row, column);
    if (cell.row() == row && cell.column() == column) cell.setFormat(filler);
  }

  QTextCursor& cursor_;
  const rtf::Document& model_;
  QTextList* list_ = nullptr;
  rtf::ListStyle listStyle_ = rtf::ListStyle::None;
  int listLength_ = 0;
  FormatCache formats_;
  const rtf::ParaFormat* lastPara_ = nullptr;
  QTextBlockFormat lastBlock_;
};

// The outermost table a block stands in; null for the body.
QTextTable* outermostTable(const QTextBlock& block) {
  QTextTable* found = nullptr;
  for (QTextFrame* f = QTextCursor(block).currentFrame(); f; f = f->parentFrame())
    if (auto* t = qobject_cast<QTextTable*>(f)) found = t;
  return found;
}

// The cells selected in a table: rows [firstRow, firstRow + rows), columns the same.
struct CellRange {
  const QTextTable* table = nullptr;
  int firstRow = 0, rows = 0, firstColumn = 0, columns = 0;
};

// The paragraphs of [from, to) of a document, or of the cells of a range.
class Extractor {
public:
  Extractor(const QTextDocument& doc, int from, int to, CellRange cells = {})
      : doc_(doc), from_(from), to_(to), cells_(cells), hasFrames_(!doc.rootFrame()->childFrames().isEmpty()) {}

  rtf::Document run() {
    out_.paragraphs.clear();
    if (cells_.table) table(*cells_.table);
    QTextBlock b = cells_.table ? QTextBlock() : doc_.findBlock(from_);
    while (b.isValid() && b.position() <= to_) {
      QTextTable* t = hasFrames_ ? outermostTable(b) : nullptr;
      if (t && !inOneCell(*t)) {
        table(*t);
        if (t->lastPosition() + 1 > to_) break;
        b = doc_.findBlock(t->lastPosition() + 1);
        continue;
      }
      if (!isFiller(b)) out_.paragraphs.push_back(paragraph(b, {}));
      if (b.position() + b.length() > to_) break;
      b = b.next();
    }
    if (out_.paragraphs.empty()) out_.paragraphs.emplace_back();
    return std::move(out_);
  }

private:
  // A selection within one cell of a table is text, not a table.
  bool inOneCell(const QTextTable& t) const {
    const QTextTableCell a = t.cellAt(from_), b = t.cellAt(to_);
    return a.isValid() && b.isValid() && a == b;
  }

  // A block Qt keeps beside a table that stands for no paragraph of the model.
  bool isFiller(const QTextBlock& b) const {
    if (b.length() != 1 || !b.blockFormat().hasProperty(kFillerBlockProperty)) return false;
    return !b.next().isValid() || outermostTable(b.next()) != nullptr;
  }

  void table(const QTextTable& t) {
    const QTextTableFormat format = t.format();
    const int columns = t.columns();
    // The edges of the grid's columns.
    std::vector<int> edges{format.intProperty(kTableLeftProperty)};  // 0 when not set
    const QList<QTextLength> widths = format.columnWidthConstraints();
    for (int c = 0; c < columns; ++c) {
      int width = kTextWidthTwips / std::max(1, columns);
      if (c < widths.size() && widths[c].type() == QTextLength::FixedLength)
        width = toTwips(widths[c].rawValue());
      else if (c < widths.size() && widths[c].type() == QTextLength::PercentageLength)
        width = static_cast<int>(std::lround(kTextWidthTwips * widths[c].rawValue() / 100.0));
      const long long edge = static_cast<long long>(edges.back()) + std::clamp(width, rtf::kMinCellTwips, rtf::kMaxTwips);
      edges.push_back(static_cast<int>(std::min<long long>(edge, INT32_MAX / 2)));
    }
    const int tableBorder = format.border() > 0 ? toTwips(format.border()) : 0;
    out_.tables.emplace_back();
    const auto tableNumber = static_cast<std::uint32_t>(out_.tables.size());
    for (int r = 0; r < t.rows(); ++r) {
      if (!rowIsSelected(t, r)) continue;
      if (cells_.table && (r < cells_.firstRow || r >= cells_.firstRow + cells_.rows)) continue;
      rtf::TableRow row;
      const auto rowNumber = static_cast<std::uint32_t>(out_.tables.back().rows.size());
      for (int c = 0; c < columns;) {
        const QTextTableCell cell = t.cellAt(r, c);
        if (!cell.isValid()) {
          ++c;
          continue;
        }
        const int first = cell.column(), span = std::max(1, cell.columnSpan());
        c = first + span;
        if (!isSelectedColumn(first, span)) continue;
        const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
        const bool starts = cell.row() == r;
        const bool empty = cell.firstPosition() == cell.lastPosition();
        if (starts && empty && cellFormat.hasProperty(kFillerCellProperty)) continue;
        if (row.cells.empty()) row.left = edges[static_cast<std::size_t>(first)];
        rtf::CellFormat made;
        made.right = edges[static_cast<std::size_t>(std::min(first + span, columns))];
        made.borders = {borderOf(cellFormat, QTextFormat::TableCellTopBorder, tableBorder),
                        borderOf(cellFormat, QTextFormat::TableCellLeftBorder, tableBorder),
                        borderOf(cellFormat, QTextFormat::TableCellBottomBorder, tableBorder),
                        borderOf(cellFormat, QTextFormat::TableCellRightBorder, tableBorder)};
        if (!starts) made.merge = rtf::VerticalMerge::Continue;
        else if (cellFormat.hasProperty(kCellMergeProperty))
          made.merge =
              static_cast<rtf::VerticalMerge>(std::clamp(cellFormat.intProperty(kCellMergeProperty), 0, 2));
        else if (cell.rowSpan() > 1)
          made.merge = rtf::VerticalMerge::First;
        const rtf::TablePlace place{tableNumber, rowNumber, static_cast<std::uint32_t>(row.cells.size())};
        row.cells.push_back(made);
        if (!starts) {
          out_.paragraphs.emplace_back(rtf::Shared<rtf::ParaFormat>{}, std::vector<rtf::Run>{}, place);
          continue;
        }
        // A table nested in the cell gives the cell its paragraphs.
        const int last = cell.lastPosition();
        for (QTextBlock b = doc_.findBlock(cell.firstPosition()); b.isValid() && b.position() <= last; b = b.next())
          out_.paragraphs.push_back(paragraph(b, place));
      }
      if (!row.cells.empty()) out_.tables.back().rows.push_back(std::move(row));
    }
    if (out_.tables.back().rows.empty()) out_.tables.pop_back();
  }

  // Whether a cell of columns [first, first + span) is among the cells selected.
  bool isSelectedColumn(int first, int span) const {
    return !cells_.table || (first + span > cells_.firstColumn && first < cells_.firstColumn + cells_.columns);
  }

  bool rowIsSelected(const QTextTable& t, int r) const {
    for (int c = 0; c < t.columns(); ++c) {
      const QTextTableCell cell = t.cellAt(r, c);
      if (cell.isValid() && cell.firstPosition() <= to_ && cell.lastPosition() >= from_) return true;
    }
    return false;
  }

  static std::int16_t borderOf(const QTextTableCellFormat& f, int property, int tableBorder) {
    const int twips = f.hasProperty(property) ? toTwips(f.doubleProperty(property)) : tableBorder;
    return static_cast<std::int16_t>(std::clamp(twips, 0, 255));
  }

  rtf::Paragraph paragraph(const QTextBlock& b, const rtf::TablePlace& place) {
    rtf::Paragraph para;
    para.place = place;
    // The block format holds the link to the paragraph's list, so one index is one
    // paragraph format, list included.
    auto paraKnown = paragraphFormats_.find(b.blockFormatIndex());
    if (paraKnown == paragraphFormats_.end())
      paraKnown = paragraphFormats_.emplace(b.blockFormatIndex(), fromQt(b)).first;
    para.format = paraKnown->second;
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      const int start = std::max(frag.position(), from_);
      const int end = std::min(frag.position() + frag.length(), to_);
      if (start >= end) continue;
      const QString text = frag.text().mid(start - frag.position(), end - start);
      const QTextCharFormat qtFormat = frag.charFormat();
      auto known = formats_.find(frag.charFormatIndex());
      if (known == formats_.end()) {
        rtf::CharFormat made = fromQt(qtFormat);
        // Formats of one font share its name, so that runs compare it by identity.
        if (made.font.isSet()) made.font = fontNames_.emplace(*made.font, made.font).first->second;
        known = formats_.emplace(frag.charFormatIndex(), std::move(made)).first;
      }
      const rtf::CharFormat& format = known->second;
      if (qtFormat.isImageFormat()) {
        const QString name = qtFormat.toImageFormat().name();
        auto picture = pictures_.find(name);
        if (picture == pictures_.end()) {
          auto read = pictureOf(doc_, qtFormat);
          picture = pictures_.emplace(name, read ? std::optional<rtf::Shared<rtf::Picture>>(std::move(*read))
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
    return para;
  }

  const QTextDocument& doc_;
  const int from_, to_;
  const CellRange cells_;
  const bool hasFrames_;  // a document without frames has no tables to look for
  rtf::Document out_;
  // Each format of the document, and each picture, is converted once: the runs
  // that carry it share the font name and the picture's bytes.
  std::map<int, rtf::CharFormat> formats_;
  std::map<int, rtf::Shared<rtf::ParaFormat>> paragraphFormats_;
  std::map<QString, std::optional<rtf::Shared<rtf::Picture>>> pictures_;
  std::map<std::u16string, rtf::FontName> fontNames_;
};

}  // namespace

rtf::Document toRtfModel(const QTextDocument& document) {
  return Extractor(document, 0, document.characterCount() - 1).run();
}

rtf::Document toRtfModel(const QTextCursor& selection) {
  if (!selection.document()) return rtf::Document{};
  const QTextDocument& doc = *selection.document();
  // A selection of cells of a table copies them whole.
  if (selection.hasComplexSelection() && selection.currentTable()) {
    CellRange cells;
    cells.table = selection.currentTable();
    selection.selectedTableCells(&cells.firstRow, &cells.rows, &cells.firstColumn, &cells.columns);
    return Extractor(doc, 0, doc.characterCount() - 1, cells).run();
  }
  return Extractor(doc, selection.selectionStart(), selection.selectionEnd()).run();
}

void insertRtfModel(QTextCursor& cursor, const rtf::Document& model) {
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  Inserter(cursor, model).run();
  cursor.endEditBlock();
}

void setRtfModel(QTextDocument& document, const rtf::Document& model) {
  document.clear();
  QTextCursor cursor(&document);
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  insertRtfModel(cursor, model);
  // A single paragraph gets its format here: insertion leaves the block's own.
  if (model.paragraphs.size() == 1 && !model.paragraphs.front().place.inTable()) {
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
