// A small rich-text document model: what the two editors of a document hold and
// what the RTF reader makes of other word processors' files. Paragraphs of runs;
// a run is text with one character format. Tab is '\t', a line break inside a
// paragraph is U+2028. The model knows nothing of Qt; the shell's adapter maps it
// onto a QTextDocument.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::rtf {

struct Color {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Color&) const = default;
};

enum class Underline { None, Single, Double, Dotted, Dash, Wave, Words };

struct CharFormat {
  std::u16string font;   // family name; empty: the reader of the text decides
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

enum class Alignment { Left, Center, Right, Justify };
enum class ListStyle { None, Bullet, Decimal };

// Lengths are twips (1/20 point), as RTF writes them.
struct ParaFormat {
  Alignment alignment = Alignment::Left;
  int leftIndent = 0;
  int rightIndent = 0;
  int firstIndent = 0;  // first line relative to the left indent; negative hangs
  int spaceBefore = 0;
  int spaceAfter = 0;
  // \sl: 0 single; > 0 at least, < 0 exactly that many twips; with lineMultiple
  // the value is a multiple of single spacing in 240ths.
  int lineSpacing = 0;
  bool lineMultiple = false;
  ListStyle list = ListStyle::None;
  std::vector<int> tabs;  // tab stop positions
  bool operator==(const ParaFormat&) const = default;
};

struct Run {
  std::u16string text;
  CharFormat format;
  bool operator==(const Run&) const = default;
};

struct Paragraph {
  ParaFormat format;
  std::vector<Run> runs;  // no two neighbours share a format; no empty run
  bool operator==(const Paragraph&) const = default;
  std::u16string text() const;
};

// Always holds at least one paragraph.
struct Document {
  std::vector<Paragraph> paragraphs{Paragraph{}};
  bool operator==(const Document&) const = default;
  // The text with paragraphs joined by CR LF.
  std::u16string plainText() const;
};

// Appends text to the paragraph, merging it into the last run when the formats match.
void appendText(Paragraph& paragraph, std::u16string_view text, const CharFormat& format);

}  // namespace platform::rtf
