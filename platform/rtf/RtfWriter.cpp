#include "platform/rtf/RtfWriter.h"

#include <algorithm>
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
        if (!r.format.font.empty()) add(fonts_, r.format.font);
        for (const auto& c : {r.format.color, r.format.background, r.format.underlineColor})
          if (c) add(colors_, *c);
      }
    }
  }
  int font(const std::u16string& name) const { return indexOf(fonts_, name); }
  // Colour 0 is the automatic colour, so the table's own entries count from 1.
  int color(const Color& c) const { return indexOf(colors_, c) + 1; }
  const std::vector<std::u16string>& fonts() const { return fonts_; }
  const std::vector<Color>& colors() const { return colors_; }

private:
  template <class T>
  static void add(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
  }
  template <class T>
  static int indexOf(const std::vector<T>& list, const T& value) {
    return static_cast<int>(std::find(list.begin(), list.end(), value) - list.begin());
  }
  std::vector<std::u16string> fonts_;
  std::vector<Color> colors_;
};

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
      // \u takes a signed 16-bit number.
      const int n = c > 0x7FFF ? static_cast<int>(c) - 0x10000 : static_cast<int>(c);
      out += "\\u" + std::to_string(n) + "?";
    }
  }
}

// A ";" would end the font's entry early, so it goes as a character number.
void writeFontName(std::string& out, std::u16string_view name) {
  for (const char16_t c : name) {
    if (c == u';') out += "\\u59?";
    else writeText(out, std::u16string_view(&c, 1));
  }
}

void word(std::string& out, const char* name, int value) {
  out += '\\';
  out += name;
  out += std::to_string(value);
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
  for (const int tab : p.tabs) word(out, "tx", tab);
  switch (p.list) {
    case ListStyle::None: break;
    case ListStyle::Bullet: out += "{\\*\\pn\\pnlvlblt{\\pntxtb\\u8226?}}"; break;
    case ListStyle::Decimal: out += "{\\*\\pn\\pnlvlbody\\pndec{\\pntxta.}}"; break;
  }
}

}  // namespace

std::string writeRtf(const Document& document) {
  const Tables tables(document);
  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\uc1\n";
  if (!tables.fonts().empty()) {
    out += "{\\fonttbl";
    for (std::size_t i = 0; i < tables.fonts().size(); ++i) {
      out += "{\\f" + std::to_string(i) + "\\fnil\\fcharset0 ";
      writeFontName(out, tables.fonts()[i]);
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
  // remainder after the final \par, so an empty last paragraph survives too.
  for (const Paragraph& p : document.paragraphs) {
    writeParaFormat(out, p.format);
    for (const Run& r : p.runs) {
      out += '{';
      const std::size_t before = out.size();
      writeCharFormat(out, r.format, tables);
      if (out.size() > before) out += ' ';  // ends the last control word
      writeText(out, r.text);
      out += '}';
    }
    out += "\\par\n";
  }
  out += "}";
  return out;
}

}  // namespace platform::rtf
