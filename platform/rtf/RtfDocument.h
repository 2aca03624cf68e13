// A small rich-text document model: what the two editors of a document hold and
// what the RTF reader makes of other word processors' files. Paragraphs of runs;
// a run is text with one character format, or one picture. Tab is '\t', a line
// break inside a paragraph is U+2028, a picture is the one character U+FFFC. A
// table is a run of paragraphs that each name their table, row and cell; the
// table keeps its rows' cell edges, borders and merges. The model knows nothing of
// Qt; the shell's adapter maps it onto a QTextDocument.
//
// Font names, tab stops and pictures are shared between the runs and paragraphs
// that carry them, never copied: a document with one long font name and many runs,
// or many paragraphs with many tab stops, costs memory in proportion to its text.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace platform::rtf {

// An immutable value held once and shared by every copy; `edit` gives a private
// copy to change. An unset value reads (and compares) as the empty value. One
// pointer wide (the count lives with the value), since every paragraph format
// carries one.
template <class T>
class Shared {
  template <class U>
  static constexpr bool kFrom = std::is_constructible_v<T, U&&> &&
                                !std::is_same_v<std::remove_cv_t<std::remove_reference_t<U>>, Shared>;

  struct Node {
    template <class... A>
    explicit Node(A&&... args) : value(std::forward<A>(args)...) {}
    std::atomic<long> holders{1};
    T value;
  };

public:
  Shared() = default;
  template <class U, std::enable_if_t<kFrom<U>, int> = 0>
  Shared(U&& value) : node_(new Node(std::forward<U>(value))) {}
  template <class E, std::enable_if_t<std::is_constructible_v<T, std::initializer_list<E>>, int> = 0>
  Shared(std::initializer_list<E> values) : node_(new Node(values)) {}
  Shared(const Shared& other) noexcept : node_(other.node_) { hold(); }
  Shared(Shared&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
  Shared& operator=(const Shared& other) noexcept {
    Shared copy(other);
    std::swap(node_, copy.node_);
    return *this;
  }
  Shared& operator=(Shared&& other) noexcept {
    Shared taken(std::move(other));
    std::swap(node_, taken.node_);
    return *this;
  }
  ~Shared() { release(); }

  const T& get() const { return node_ ? node_->value : blank(); }
  const T& operator*() const { return get(); }
  const T* operator->() const { return &get(); }
  bool isSet() const { return node_ != nullptr; }
  bool empty() const { return get().empty(); }

  T& edit() {
    if (!node_) node_ = new Node();
    else if (node_->holders.load(std::memory_order_acquire) > 1) *this = Shared(T(node_->value));
    return node_->value;
  }

  bool operator==(const Shared& other) const {
    return node_ == other.node_ || get() == other.get();
  }
  // The same value held once (or both unset): the cheap half of ==.
  bool isSameAs(const Shared& other) const { return node_ == other.node_; }
  template <class U, std::enable_if_t<!std::is_same_v<U, Shared>, int> = 0>
  bool operator==(const U& other) const {
    return get() == other;
  }

private:
  void hold() {
    if (node_) node_->holders.fetch_add(1, std::memory_order_relaxed);
  }
  void release() {
    if (node_ && node_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete node_;
    node_ = nullptr;
  }
  static const T& blank() {
    static const T kBlank{};
    return kBlank;
  }
  Node* node_ = nullptr;
};

using FontName = Shared<std::u16string>;
using TabStops = Shared<std::vector<int>>;

struct Color {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Color&) const = default;
};

enum class Underline : std::uint8_t { None, Single, Double, Dotted, Dash, Wave, Words };

struct CharFormat {
  FontName font;         // family name; empty: the reader of the text decides
  int halfPoints = 0;    // size in half points; 0: not set
  bool bold = false;
  bool italic = false;
  bool strike = false;
  Underline underline = Underline::None;
  std::optional<Color> underlineColor;  // none: the text colour
  std::optional<Color> color;           // none: automatic
  std::optional<Color> background;      // none: transparent
  bool operator==(const CharFormat&) const = default;
};

// Equality for formats whose font names were shared where equal (as the reader
// shares them): the names are compared by identity only, so that a switch between
// fonts costs the same whatever the length of their names. Two separate copies of
// one name count as different here, never as equal when they are not.
bool sameFormat(const CharFormat& a, const CharFormat& b);

enum class Alignment : std::uint8_t { Left, Center, Right, Justify };
enum class ListStyle : std::uint8_t { None, Bullet, Decimal };

// Lengths are twips (1/20 point), as RTF writes them, within +-kMaxTwips (22
// inches, beyond which nothing is sensible). Kept small: the reader holds one per
// nested group.
inline constexpr int kMaxTwips = 31680;
struct ParaFormat {
  Alignment alignment = Alignment::Left;
  ListStyle list = ListStyle::None;
  bool lineMultiple = false;
  std::int16_t leftIndent = 0;
  std::int16_t rightIndent = 0;
  std::int16_t firstIndent = 0;  // first line relative to the left indent; negative hangs
  std::int16_t spaceBefore = 0;
  std::int16_t spaceAfter = 0;
  // \sl: 0 single; > 0 at least, < 0 exactly that many twips; with lineMultiple
  // the value is a multiple of single spacing in 240ths.
  std::int16_t lineSpacing = 0;
  std::int16_t listStart = 1;  // the number of a list's first item, 0 to 32767
  TabStops tabs;               // tab stop positions
  bool operator==(const ParaFormat&) const = default;
};

// The picture kinds kept with their bytes; other pictures are not read. The kind
// is what the file declared: the bytes are kept as they came, also when they are
// not an image of that kind, so that nothing read is lost on the way back out.
enum class PictureKind { Png, Jpeg };

struct Picture {
  PictureKind kind = PictureKind::Png;
  std::string data;     // the image file's bytes
  int widthTwips = 0;   // shown size; 0: the image's own
  int heightTwips = 0;
  bool operator==(const Picture&) const = default;
};

inline constexpr char16_t kPictureCharacter = u'\uFFFC';

struct Run {
  Run() = default;
  Run(std::u16string runText, CharFormat runFormat, Shared<Picture> runPicture = {})
      : text(std::move(runText)), format(std::move(runFormat)), picture(std::move(runPicture)) {}

  std::u16string text;  // for a picture: the one character kPictureCharacter
  CharFormat format;
  Shared<Picture> picture;  // set for a picture
  bool operator==(const Run&) const = default;
  bool isPicture() const { return picture.isSet(); }
};

// Where a paragraph stands: in the body, or in a cell of a table.
struct TablePlace {
  std::uint32_t table = 0;  // 0: the body; else 1 + the table's index in Document::tables
  std::uint32_t row = 0;    // counted from 0 in the table
  std::uint32_t cell = 0;   // counted from 0 in the row
  bool operator==(const TablePlace&) const = default;
  bool inTable() const { return table != 0; }
  bool sameCell(const TablePlace& other) const { return *this == other; }
  bool sameRow(const TablePlace& other) const { return table == other.table && row == other.row; }
};

// A cell merged with the cells below it: the first of them holds the text, the
// others are empty.
enum class VerticalMerge : std::uint8_t { None, First, Continue };

enum class Side : std::uint8_t { Top, Left, Bottom, Right };

// The width of a border line that names none.
inline constexpr int kDefaultBorderTwips = 10;
struct CellFormat {
  // The cell's right edge in twips from the left margin, as RTF gives it (\cellx).
  // Edges grow from cell to cell by at least kMinCellTwips.
  int right = 0;
  // The width in twips of the border line on each side, by Side; 0: none.
  std::array<std::int16_t, 4> borders{};
  VerticalMerge merge = VerticalMerge::None;
  bool operator==(const CellFormat&) const = default;
  int border(Side side) const { return borders[static_cast<std::size_t>(side)]; }
};
inline constexpr int kMinCellTwips = 15;
// The width given to a cell whose row names no edge for it.
inline constexpr int kDefaultCellTwips = 1440;

struct TableRow {
  int left = 0;  // the left edge of the first cell in twips from the left margin
  std::vector<CellFormat> cells;
  bool operator==(const TableRow&) const = default;
};

struct Table {
  std::vector<TableRow> rows;
  bool operator==(const Table&) const = default;
};

// The format is shared like the tab stops: paragraphs in a row mostly have one,
// and a paragraph costs little more than its text.
struct Paragraph {
  Paragraph() = default;
  Paragraph(Shared<ParaFormat> paragraphFormat, std::vector<Run> paragraphRuns, TablePlace at = {})
      : format(std::move(paragraphFormat)), runs(std::move(paragraphRuns)), place(at) {}

  Shared<ParaFormat> format;
  std::vector<Run> runs;  // no two neighbouring text runs share a format; no empty run
  TablePlace place;
  bool operator==(const Paragraph&) const = default;
  std::u16string text() const;
};

// Always holds at least one paragraph. The paragraphs of a table stand together,
// in the order of its rows and of the cells in a row; every cell holds at least
// one paragraph, and the table has a row for each row its paragraphs name, the
// row a format for each of its cells. The reader makes documents so; the writer
// and the editors' adapter also take a document that is not (a place without its
// table, row or cell format takes the defaults).
struct Document {
  std::vector<Paragraph> paragraphs{Paragraph{}};
  std::vector<Table> tables;
  bool operator==(const Document&) const = default;
  // The text with paragraphs joined by CR LF: each cell's paragraphs are lines of
  // their own.
  std::u16string plainText() const;
  // The text as a plain-text file or the clipboard's plain text carries it: the
  // cells of a table row separated by tabs, rows and paragraphs ended by CR LF
  // (also a cell's paragraphs, and a line break inside a paragraph). Pictures, the
  // object mark (U+FFFC) and the noncharacters (U+FDD0 to U+FDEF, which an editor
  // uses for table frames, U+FFFE, U+FFFF) leave nothing.
  std::u16string exportText() const;
  // The row a paragraph of a table stands in; null for the body or a row the
  // document does not describe.
  const TableRow* rowOf(const TablePlace& place) const;
  // The format of a paragraph's cell, or the default for a cell its row does not
  // describe (right edge kDefaultCellTwips past the cell before).
  CellFormat cellFormatOf(const TablePlace& place) const;
};

// Appends text to the paragraph, merging it into the last run when the formats match.
void appendText(Paragraph& paragraph, std::u16string_view text, const CharFormat& format);
// The same for formats whose font names are shared where equal: the formats are
// compared with sameFormat.
void appendTextOfSharedFonts(Paragraph& paragraph, std::u16string_view text, const CharFormat& format);
// Appends a picture as a run of its own.
void appendPicture(Paragraph& paragraph, Shared<Picture> picture, const CharFormat& format);

}  // namespace platform::rtf
