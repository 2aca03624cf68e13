#include "platform/rtf/RtfReader.h"

#include "common/Text.h"
#include "platform/rtf/CodePages.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace platform::rtf {

RtfError::RtfError(const std::string& what, std::size_t offset)
    : std::runtime_error("RTF, byte " + std::to_string(offset) + ": " + what), offset_(offset) {}

bool looksLikeRtf(std::string_view bytes) {
  const auto start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes.substr(start).starts_with("{\\rtf");
}

namespace {

enum class Destination {
  Text,        // body text
  Skip,        // everything inside is dropped
  FontTable,
  ColorTable,
  ListMarker,  // {\*\pn ...}: the bullet or numbering of a paragraph
  ListText,    // {\pntext ...}, {\listtext ...}: the marker as text, dropped
};

struct FontEntry {
  std::u16string name;
  int charset = -1;
};

struct GroupState {
  Destination destination = Destination::Text;
  CharFormat chr;
  int font = -1;  // \fN in force; -1: the document's default font
  ParaFormat para;
  int unicodeSkip = 1;  // \ucN
  ListStyle marker = ListStyle::None;  // what a ListMarker group found
};

// Destinations whose content is never text of the document.
constexpr std::string_view kSkippedDestinations[] = {
    "annotation", "atnauthor", "atnid", "author", "buptim", "colorschememapping",
    "comment", "creatim", "datastore", "doccomm", "filetbl", "fldinst", "footer", "footerf",
    "footerl", "footerr", "footnote", "ftncn", "ftnsep", "ftnsepc", "generator", "header",
    "headerf", "headerl", "headerr", "info", "keywords", "latentstyles", "listoverridetable",
    "listtable", "nonshppict", "object", "operator", "pgdsctbl", "pict", "printim", "revtbl",
    "revtim", "rsidtbl", "rxe", "shp", "shpinst", "stylesheet", "subject", "tc", "themedata",
    "title", "txe", "xe", "xmlnstbl", "mmathPr", "bkmkstart", "bkmkend", "userprops",
    "docvar", "template", "wgrffmtfilter", "pnseclvl"};

bool isSkippedDestination(std::string_view word) {
  return std::find(std::begin(kSkippedDestinations), std::end(kSkippedDestinations), word) !=
         std::end(kSkippedDestinations);
}

int clampInt(long long v, int lo, int hi) {
  return static_cast<int>(std::clamp<long long>(v, lo, hi));
}

// Twips of any length a paragraph may carry: beyond 22 inches nothing is sensible.
constexpr int kMaxTwips = 31680;

class Reader {
public:
  Reader(std::string_view in, const ReadLimits& limits) : in_(in), limits_(limits) {}

  Document read() {
    if (in_.size() > limits_.maxBytes)
      throw RtfError("the text has " + std::to_string(in_.size()) + " bytes; at most " +
                         std::to_string(limits_.maxBytes) + " are read",
                     0);
    if (!looksLikeRtf(in_)) throw RtfError("expected \"{\\rtf\" at the start", 0);
    pos_ = in_.find('{');
    doc_.paragraphs.clear();
    while (pos_ < in_.size()) {
      const char c = in_[pos_];
      if (c == '{') {
        ++pos_;
        openGroup();
      } else if (c == '}') {
        ++pos_;
        closeGroup();
        if (stack_.empty()) return finish();
      } else if (c == '\\') {
        ++pos_;
        controlSequence();
      } else {
        ++pos_;
        plainByte(static_cast<unsigned char>(c));
      }
    }
    throw RtfError("the text ends inside " + std::to_string(stack_.size()) + " open group(s)",
                   in_.size());
  }

private:
  GroupState& top() { return stack_.back(); }

  void openGroup() {
    flush();
    if (static_cast<int>(stack_.size()) >= limits_.maxDepth)
      throw RtfError("groups nested deeper than " + std::to_string(limits_.maxDepth), pos_ - 1);
    pendingSkip_ = 0;
    if (stack_.empty()) {
      stack_.push_back(GroupState{});
    } else {
      GroupState inner = top();
      inner.marker = ListStyle::None;
      stack_.push_back(inner);
    }
  }

  void closeGroup() {
    if (stack_.empty()) throw RtfError("\"}\" without a group to close", pos_ - 1);
    flush();
    pendingSkip_ = 0;
    const GroupState closed = stack_.back();
    stack_.pop_back();
    if (stack_.empty()) {
      finalPara_ = closed.para;
      return;
    }
    if (closed.destination == Destination::ListMarker && closed.marker != ListStyle::None)
      top().para.list = closed.marker;
    if (closed.destination == Destination::FontTable) finishFontEntry();
  }

  Document finish() {
    flush();
    // Every paragraph ends with \par; what follows the last one is a paragraph
    // only when it holds text.
    if (!current_.runs.empty() || doc_.paragraphs.empty()) {
      current_.format = finalPara_;
      doc_.paragraphs.push_back(std::move(current_));
    }
    return std::move(doc_);
  }

  // --- bytes and text

  void plainByte(unsigned char c) {
    if (c == '\r' || c == '\n' || c == 0) return;
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    const Destination d = top().destination;
    if (d == Destination::ColorTable) {
      if (c == ';') finishColorEntry();
      return;
    }
    if (d == Destination::FontTable) {
      if (c == ';') {
        finishFontEntry();
        return;
      }
      fontName_.push_back(decodeByte(codePageOf(fontCharset_), c));
      return;
    }
    if (c == '\t') return text(u'\t');
    if (c < 0x20) return;
    text(decodeByte(currentCodePage(), c));
  }

  void text(char16_t c) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    switch (top().destination) {
      case Destination::Text: pending_.push_back(c); return;
      case Destination::FontTable: fontName_.push_back(c); return;
      case Destination::ListText:
        if (c >= u'0' && c <= u'9') listTextHasDigit_ = true;
        return;
      case Destination::Skip:
      case Destination::ColorTable:
      case Destination::ListMarker: return;
    }
  }

  void flush() {
    if (pending_.empty()) return;
    appendText(current_, pending_, effectiveFormat());
    pending_.clear();
  }

  CharFormat effectiveFormat() {
    CharFormat f = top().chr;
    const int number = top().font >= 0 ? top().font : defaultFont_;
    const auto it = fonts_.find(number);
    f.font = it != fonts_.end() ? it->second.name : std::u16string();
    return f;
  }

  int codePageOf(int charset) const {
    const int cp = charset >= 0 ? codePageOfCharset(charset) : 0;
    return cp != 0 ? cp : documentCodePage_;
  }

  int currentCodePage() {
    const int number = top().font >= 0 ? top().font : defaultFont_;
    const auto it = fonts_.find(number);
    return codePageOf(it != fonts_.end() ? it->second.charset : -1);
  }

  void endParagraph() {
    flush();
    if (top().destination != Destination::Text) return;
    current_.format = top().para;
    if (current_.format.list != ListStyle::None && listTextHasDigit_)
      current_.format.list = ListStyle::Decimal;
    listTextHasDigit_ = false;
    doc_.paragraphs.push_back(std::move(current_));
    current_ = Paragraph{};
  }

  // --- font and colour tables

  void finishFontEntry() {
    if (fontNumber_ < 0) return;
    std::u16string name = fontName_;
    while (!name.empty() && name.back() == u' ') name.pop_back();
    const auto first = name.find_first_not_of(u' ');
    name = first == std::u16string::npos ? std::u16string() : name.substr(first);
    fonts_[fontNumber_] = FontEntry{name, fontCharset_};
    fontNumber_ = -1;
    fontCharset_ = -1;
    fontName_.clear();
  }

  void finishColorEntry() {
    colors_.push_back(colorSet_ ? std::optional<Color>(colorEntry_) : std::nullopt);
    colorEntry_ = Color{};
    colorSet_ = false;
  }

  std::optional<Color> color(int index) const {
    if (index < 0 || index >= static_cast<int>(colors_.size())) return std::nullopt;
    return colors_[static_cast<std::size_t>(index)];
  }

  // --- control words

  void controlSequence() {
    if (pos_ >= in_.size()) throw RtfError("the text ends after \"\\\"", pos_);
    const char c = in_[pos_];
    if (!isLetter(c)) return controlSymbol(c);
    const std::size_t start = pos_;
    while (pos_ < in_.size() && isLetter(in_[pos_])) {
      if (pos_ - start >= 32) throw RtfError("control word longer than 32 letters", start);
      ++pos_;
    }
    const std::string_view word = in_.substr(start, pos_ - start);
    std::optional<long long> param;
    bool negative = false;
    if (pos_ < in_.size() && in_[pos_] == '-') {
      negative = true;
      ++pos_;
    }
    const std::size_t digits = pos_;
    long long value = 0;
    while (pos_ < in_.size() && in_[pos_] >= '0' && in_[pos_] <= '9') {
      if (pos_ - digits >= 10) throw RtfError("number longer than 10 digits", digits);
      value = value * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    if (pos_ > digits) param = negative ? -value : value;
    else if (negative) throw RtfError("\"-\" without a number after \\" + std::string(word), digits);
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;

    if (word == "bin") return skipBinary(param.value_or(0), start);
    if (pendingSkip_ > 0 && word != "u") {
      --pendingSkip_;
      return;
    }
    if (word == "u") return unicodeChar(param.value_or(0));
    controlWord(word, param);
  }

  static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

  void controlSymbol(char c) {
    ++pos_;
    switch (c) {
      case '\\': case '{': case '}': return text(static_cast<char16_t>(c));
      case '\'': return hexByte();
      case '*': starred_ = true; return;
      case '~': return text(u'\u00A0');
      case '-': return text(u'\u00AD');
      case '_': return text(u'\u2011');
      case '\r': case '\n': return endParagraph();
      default:
        if (pendingSkip_ > 0) --pendingSkip_;
        return;  // \| \: and the like carry nothing we keep
    }
  }

  void hexByte() {
    if (pos_ + 2 > in_.size()) throw RtfError("\"\\'\" needs two hex digits", pos_);
    const int hi = vrn::hexDigitValue(in_[pos_]), lo = vrn::hexDigitValue(in_[pos_ + 1]);
    if (hi < 0 || lo < 0) throw RtfError("\"\\'\" needs two hex digits", pos_);
    pos_ += 2;
    const auto byte = static_cast<unsigned char>(hi * 16 + lo);
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    if (top().destination == Destination::FontTable)
      return text(decodeByte(codePageOf(fontCharset_), byte));
    if (top().destination == Destination::ColorTable) return;
    text(decodeByte(currentCodePage(), byte));
  }

  void unicodeChar(long long n) {
    pendingSkip_ = 0;
    if (n < -32768 || n > 65535) return;
    if (n < 0) n += 65536;
    text(static_cast<char16_t>(n));
    pendingSkip_ = top().unicodeSkip;
  }

  void skipBinary(long long n, std::size_t at) {
    if (n < 0 || static_cast<unsigned long long>(n) > in_.size() - pos_)
      throw RtfError("\\bin" + std::to_string(n) + " runs past the end of the text", at);
    pos_ += static_cast<std::size_t>(n);
  }

  void controlWord(std::string_view w, std::optional<long long> param) {
    const bool starred = starred_;
    starred_ = false;
    const long long n = param.value_or(1);
    const bool on = n != 0;
    GroupState& s = top();

    // Destinations.
    if (w == "fonttbl") return switchTo(Destination::FontTable);
    if (w == "colortbl") return switchTo(Destination::ColorTable);
    if (w == "pn") return switchTo(Destination::ListMarker);
    if (w == "pntext" || w == "listtext") return switchTo(Destination::ListText);
    if (w == "fldrslt") return;  // the field's shown text is body text
    if (w == "field") return;
    if (starred || isSkippedDestination(w)) return switchTo(Destination::Skip);
    if (s.destination == Destination::Skip) return;

    if (s.destination == Destination::FontTable) {
      if (w == "f") {
        finishFontEntry();
        fontNumber_ = clampInt(n, 0, 65535);
      } else if (w == "fcharset") {
        fontCharset_ = clampInt(n, 0, 255);
      }
      return;
    }
    if (s.destination == Destination::ColorTable) {
      const auto v = static_cast<std::uint8_t>(clampInt(n, 0, 255));
      if (w == "red") colorEntry_.red = v, colorSet_ = true;
      else if (w == "green") colorEntry_.green = v, colorSet_ = true;
      else if (w == "blue") colorEntry_.blue = v, colorSet_ = true;
      return;
    }
    if (s.destination == Destination::ListMarker) {
      if (w == "pnlvlblt") s.marker = ListStyle::Bullet;
      else if (w == "pnlvlbody" || w == "pndec" || w == "pnucltr" || w == "pnlcltr" ||
               w == "pnucrm" || w == "pnlcrm")
        s.marker = ListStyle::Decimal;
      return;
    }

    // Document.
    if (w == "ansicpg") documentCodePage_ = clampInt(n, 0, 65535);
    else if (w == "deff") defaultFont_ = clampInt(n, 0, 65535);
    else if (w == "uc") s.unicodeSkip = clampInt(n, 0, 255);
    // Breaks and special characters.
    else if (w == "par" || w == "sect" || w == "page" || w == "row") endParagraph();
    else if (w == "line") text(u'\u2028');
    else if (w == "tab" || w == "cell" || w == "nestcell") text(u'\t');
    else if (w == "emdash") text(u'\u2014');
    else if (w == "endash") text(u'\u2013');
    else if (w == "emspace") text(u'\u2003');
    else if (w == "enspace") text(u'\u2002');
    else if (w == "bullet") text(u'\u2022');
    else if (w == "lquote") text(u'\u2018');
    else if (w == "rquote") text(u'\u2019');
    else if (w == "ldblquote") text(u'\u201C');
    else if (w == "rdblquote") text(u'\u201D');
    // Character formats.
    else if (w == "plain") flush(), s.chr = CharFormat{}, s.font = -1;
    else if (w == "f") flush(), s.font = clampInt(n, 0, 65535);
    else if (w == "fs") flush(), s.chr.halfPoints = n <= 0 ? 0 : clampInt(n, 2, 3276);
    else if (w == "b") flush(), s.chr.bold = on;
    else if (w == "i") flush(), s.chr.italic = on;
    else if (w == "strike" || w == "striked") flush(), s.chr.strike = on;
    else if (w == "ul" || w == "ulth") flush(), s.chr.underline = on ? Underline::Single : Underline::None;
    else if (w == "ulnone") flush(), s.chr.underline = Underline::None;
    else if (w == "uldb") flush(), s.chr.underline = on ? Underline::Double : Underline::None;
    else if (w == "uld" || w == "ulthd") flush(), s.chr.underline = on ? Underline::Dotted : Underline::None;
    else if (w == "uldash" || w == "uldashd" || w == "uldashdd" || w == "ulldash" || w == "ulthdash")
      flush(), s.chr.underline = on ? Underline::Dash : Underline::None;
    else if (w == "ulwave" || w == "ulhwave" || w == "ululdbwave")
      flush(), s.chr.underline = on ? Underline::Wave : Underline::None;
    else if (w == "ulw") flush(), s.chr.underline = on ? Underline::Words : Underline::None;
    else if (w == "ulc") flush(), s.chr.underlineColor = color(clampInt(n, -1, 65535));
    else if (w == "cf") flush(), s.chr.color = color(clampInt(n, -1, 65535));
    else if (w == "cb" || w == "highlight" || w == "chcbpat")
      flush(), s.chr.background = color(clampInt(n, -1, 65535));
    // Paragraph formats.
    else if (w == "pard") s.para = ParaFormat{};
    else if (w == "ql") s.para.alignment = Alignment::Left;
    else if (w == "qc") s.para.alignment = Alignment::Center;
    else if (w == "qr") s.para.alignment = Alignment::Right;
    else if (w == "qj" || w == "qd") s.para.alignment = Alignment::Justify;
    else if (w == "li") s.para.leftIndent = clampInt(n, -kMaxTwips, kMaxTwips);
    else if (w == "ri") s.para.rightIndent = clampInt(n, -kMaxTwips, kMaxTwips);
    else if (w == "fi") s.para.firstIndent = clampInt(n, -kMaxTwips, kMaxTwips);
    else if (w == "sb") s.para.spaceBefore = clampInt(n, 0, kMaxTwips);
    else if (w == "sa") s.para.spaceAfter = clampInt(n, 0, kMaxTwips);
    else if (w == "sl") s.para.lineSpacing = clampInt(param.value_or(0), -kMaxTwips, kMaxTwips);
    else if (w == "slmult") s.para.lineMultiple = on;
    else if (w == "tx" || w == "tb") {
      if (s.para.tabs.size() < 256) s.para.tabs.push_back(clampInt(n, 0, kMaxTwips));
    } else if (w == "ls") s.para.list = n > 0 ? ListStyle::Bullet : ListStyle::None;
    // Anything else carries nothing this model keeps.
  }

  void switchTo(Destination d) {
    flush();
    top().destination = d;
    if (d == Destination::FontTable) fontNumber_ = -1, fontName_.clear();
  }

  std::string_view in_;
  ReadLimits limits_;
  std::size_t pos_ = 0;
  std::vector<GroupState> stack_;
  Document doc_;
  Paragraph current_;
  ParaFormat finalPara_;
  std::u16string pending_;
  int pendingSkip_ = 0;
  bool starred_ = false;
  bool listTextHasDigit_ = false;

  int documentCodePage_ = 1252;
  int defaultFont_ = -1;
  std::map<int, FontEntry> fonts_;
  int fontNumber_ = -1;
  int fontCharset_ = -1;
  std::u16string fontName_;
  std::vector<std::optional<Color>> colors_;
  Color colorEntry_;
  bool colorSet_ = false;
};

}  // namespace

Document readRtf(std::string_view rtf, const ReadLimits& limits) {
  return Reader(rtf, limits).read();
}

}  // namespace platform::rtf
