#include "platform/rtf/RtfWriter.h"

#include <charconv>
#include <map>
#include <unordered_map>
#include <vector>

namespace platform::rtf {

namespace {

// Fonts and colours in the order of their first use, so that the tables and the
// numbers that point into them are the same for the same document.
class Tables {
public:
  explicit Tables(const Document& doc) {
    for (const Paragraph& p : doc.paragraphs) {
      for (const Run& r : p.runs) {
        if (!r.format.font.empty()) {
          // Runs that share a font share its name: one look-up by address each.
          const auto [at, added] = byAddress_.try_emplace(&r.format.font.get(), 0);
          if (added) at->second = numberOf(r.format.font);
        }
        for (const auto& c : {r.format.color, r.format.background, r.format.underlineColor})
          if (c && colorNumbers_.emplace(key(*c), static_cast<int>(colors_.size()) + 1).second)
            colors_.push_back(*c);
      }
    }
  }
  int font(const FontName& name) const { return byAddress_.at(&name.get()); }
  // Colour 0 is the automatic colour, so the table's own entries count from 1.
  int color(const Color& c) const { return colorNumbers_.at(key(c)); }
  const std::vector<FontName>& fonts() const { return fonts_; }
  const std::vector<Color>& colors() const { return colors_; }

private:
  int numberOf(const FontName& name) {
    const auto [at, added] = fontNumbers_.try_emplace(*name, static_cast<int>(fonts_.size()));
    if (added) fonts_.push_back(name);
    return at->second;
  }
  static int key(const Color& c) { return c.red << 16 | c.green << 8 | c.blue; }
  std::unordered_map<const std::u16string*, int> byAddress_;
  std::map<std::u16string, int> fontNumbers_;
  std::vector<FontName> fonts_;
  std::unordered_map<int, int> colorNumbers_;
  std::vector<Color> colors_;
};

// Two lower-case hex digits of a byte.
void hexDigits(std::string& out, unsigned value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += kDigits[(value >> 4) & 0xF];
  out += kDigits[value & 0xF];
}

void hexByte(std::string& out, unsigned value) {
  out += "\\'";
  hexDigits(out, value);
}

void number(std::string& out, int value) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void unicodeChar(std::string& out, char16_t c) {
  // \u takes a signed 16-bit number.
  out += "\\u";
  number(out, c > 0x7FFF ? static_cast<int>(c) - 0x10000 : static_cast<int>(c));
  out += '?';
}

void writeText(std::string& out, std::u16string_view text) {
  for (const char16_t c : text) {
    if (c == u'\\' || c == u'{' || c == u'}') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == u'\t') {
      out += "\\tab ";
    } else if (c == u'\u2028') {
      out += "\\line ";
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      unicodeChar(out, c);
    }
  }
}

// A font's entry ends at a plain ";", and \tab or \line mean nothing inside it: a
// ";", a tab or any other control character goes as an escaped byte, which every
// reader takes as a character of the name, and a line break as its character
// number.
void writeFontName(std::string& out, std::u16string_view name) {
  for (const char16_t c : name) {
    if (c == u';' || c < 0x20) hexByte(out, c);
    else if (c == u'\u2028' || c >= 0x7F) unicodeChar(out, c);
    else writeText(out, std::u16string_view(&c, 1));
  }
}

void word(std::string& out, const char* name, int value) {
  out += '\\';
  out += name;
  number(out, value);
}

void writePicture(std::string& out, const Picture& picture) {
  out += "{\\pict";
  out += picture.kind == PictureKind::Png ? "\\pngblip" : "\\jpegblip";
  if (picture.widthTwips > 0) word(out, "picwgoal", picture.widthTwips);
  if (picture.heightTwips > 0) word(out, "pichgoal", picture.heightTwips);
  for (std::size_t i = 0; i < picture.data.size(); ++i) {
    if (i % 64 == 0) out += '\n';
    hexDigits(out, static_cast<unsigned char>(picture.data[i]));
  }
  out += "}";
}

const char* underlineWord(Underline u) {
  switch (u) {
    case Underline::None: return "";
    case Underline::Single: return "\\ul";
    case Underline::Double: return "\\uldb";
    case Underline::Dotted: return "\\uld";
    case Underline::Dash: return "\\uldash";
    case Underline::Wave: return "\\ulwave";
    case Underline::Words: return "\\ulw";
  }
  return "";
}

void writeCharFormat(std::string& out, const CharFormat& f, const Tables& tables) {
  if (!f.font.empty()) word(out, "f", tables.font(f.font));
  if (f.halfPoints > 0) word(out, "fs", f.halfPoints);
  if (f.bold) out += "\\b";
  if (f.italic) out += "\\i";
  if (f.strike) out += "\\strike";
  out += underlineWord(f.underline);
  if (f.underlineColor) word(out, "ulc", tables.color(*f.underlineColor));
  if (f.color) word(out, "cf", tables.color(*f.color));
  if (f.background) word(out, "highlight", tables.color(*f.background));
}

void writeParaFormat(std::string& out, const ParaFormat& p) {
  out += "\\pard";
  switch (p.alignment) {
    case Alignment::Left: break;
    case Alignment::Center: out += "\\qc"; break;
    case Alignment::Right: out += "\\qr"; break;
    case Alignment::Justify: out += "\\qj"; break;
  }
  if (p.leftIndent != 0) word(out, "li", p.leftIndent);
  if (p.rightIndent != 0) word(out, "ri", p.rightIndent);
  if (p.firstIndent != 0) word(out, "fi", p.firstIndent);
  if (p.spaceBefore != 0) word(out, "sb", p.spaceBefore);
  if (p.spaceAfter != 0) word(out, "sa", p.spaceAfter);
  if (p.lineSpacing != 0) word(out, "sl", p.lineSpacing);
  if (p.lineMultiple) out += "\\slmult1";
  for (const int tab : *p.tabs) word(out, "tx", tab);
  switch (p.list) {
    case ListStyle::None: break;
    // Without \pnstart other readers count from 0. A bullet list keeps the start it
    // was read with, so that reading gives the same document back.
    case ListStyle::Bullet:
      out += "{\\*\\pn\\pnlvlblt\\pnstart" + std::to_string(p.listStart) + "{\\pntxtb\\u8226?}}";
      break;
    case ListStyle::Decimal:
      out += "{\\*\\pn\\pnlvlbody\\pndec\\pnstart" + std::to_string(p.listStart) + "{\\pntxta.}}";
      break;
  }
}

const char* const kBorderWords[] = {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"};

// The definition of the row whose first paragraph is paragraphs[first]: its left
// edge, then each cell's merge, borders and right edge, for the cells its
// paragraphs name in their order.
void writeRowDefinition(std::string& out, const Document& document, std::size_t first) {
  const std::vector<Paragraph>& paragraphs = document.paragraphs;
  const TablePlace& place = paragraphs[first].place;
  const TableRow* row = document.rowOf(place);
  out += "\\trowd\\trgaph108";
  word(out, "trleft", row ? row->left : 0);
  for (std::size_t k = first; k < paragraphs.size() && paragraphs[k].place.sameRow(place); ++k) {
    if (k > first && paragraphs[k].place.sameCell(paragraphs[k - 1].place)) continue;
    const CellFormat cell = document.cellFormatOf(paragraphs[k].place);
    if (cell.merge == VerticalMerge::First) out += "\\clvmgf";
    if (cell.merge == VerticalMerge::Continue) out += "\\clvmrg";
    for (std::size_t side = 0; side < cell.borders.size(); ++side) {
      if (cell.borders[side] <= 0) continue;
      out += kBorderWords[side];
      word(out, "brdrs\\brdrw", cell.borders[side]);
    }
    word(out, "cellx", cell.right);
  }
  out += '\n';
}

}  // namespace

std::string writeRtf(const Document& document) {
  const Tables tables(document);
  std::size_t estimate = 64;
  for (const Paragraph& p : document.paragraphs) {
    estimate += 32;
    for (const Run& r : p.runs) estimate += 24 + 2 * r.text.size();
  }
  std::string out;
  out.reserve(estimate);
  out += "{\\rtf1\\ansi\\ansicpg1252\\uc1\n";
  if (!tables.fonts().empty()) {
    out += "{\\fonttbl";
    for (std::size_t i = 0; i < tables.fonts().size(); ++i) {
      out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
      writeFontName(out, *tables.fonts()[i]);
      out += ";}";
    }
    out += "}\n";
  }
  if (!tables.colors().empty()) {
    out += "{\\colortbl;";
    for (const Color& c : tables.colors()) {
      word(out, "red", c.red);
      word(out, "green", c.green);
      word(out, "blue", c.blue);
      out += ';';
    }
    out += "}\n";
  }
  // Every paragraph ends with \par, also the last: the reader drops the empty
  // remainder after the final \par, so an empty last paragraph survives too. The
  // last paragraph of a cell ends with \cell instead, and the last of a row also
  // ends the row.
  const std::vector<Paragraph>& paragraphs = document.paragraphs;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const Paragraph& p = paragraphs[i];
    const bool inTable = p.place.inTable();
    if (inTable && (i == 0 || !paragraphs[i - 1].place.sameRow(p.place)))
      writeRowDefinition(out, document, i);
    writeParaFormat(out, *p.format);
    if (inTable) out += "\\intbl";
    for (const Run& r : p.runs) {
      // A picture takes the character format of the group around it.
      out += '{';
      const std::size_t before = out.size();
      writeCharFormat(out, r.format, tables);
      if (r.isPicture()) {
        writePicture(out, *r.picture);
      } else {
        if (out.size() > before) out += ' ';  // ends the last control word
        writeText(out, r.text);
      }
      out += '}';
    }
    const Paragraph* next = i + 1 < paragraphs.size() ? &paragraphs[i + 1] : nullptr;
    if (!inTable || (next && next->place.sameCell(p.place))) {
      out += "\\par\n";
      continue;
    }
    // A cell's text may end with \par before \cell, which the reader takes as no
    // paragraph of its own; an empty last paragraph after another one in its cell
    // is therefore ended both ways, and survives.
    if (p.runs.empty() && i > 0 && paragraphs[i - 1].place.sameCell(p.place)) out += "\\par";
    if (next && next->place.sameRow(p.place)) out += "\\cell\n";
    else out += "\\cell\\row\n";
  }
  out += "}";
  return out;
}

}  // namespace platform::rtf
