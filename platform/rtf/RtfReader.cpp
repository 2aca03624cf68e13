#include "platform/rtf/RtfReader.h"

#include "common/Text.h"
#include "platform/rtf/CodePages.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <deque>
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

// Every control word the reader acts on. Words not listed carry nothing the
// model keeps.
enum class Kw : std::uint8_t {
  Unknown,
  SkipDestination,  // a destination whose content is never text of the document
  // destinations
  fonttbl, colortbl, pn, pntext, listtext, pict, listtable, listoverridetable, list,
  listlevel, listoverride, shppict, field, fldrslt, shp, shpinst, sp, sn, sv,
  // document
  ansicpg, deff, uc, u, bin,
  // breaks and special characters
  par, sect, page, row, nestrow, cell, nestcell, line, tab, emdash, endash, emspace, enspace,
  bullet, lquote, rquote, ldblquote, rdblquote,
  // character formats
  plain, f, fs, b, i, strike, ul, ulnone, uldb, uld, uldash, ulwave, ulw, ulc, cf, cb,
  // paragraph formats
  pard, ql, qc, qr, qj, li, ri, fi, sb, sa, sl, slmult, tx, ls, ilvl, intbl,
  // table rows and cells
  trowd, trleft, cellx, clmrg, clvmgf, clvmrg, clbrdrt, clbrdrl, clbrdrb, clbrdrr,
  brdrline, brdrnone, brdrw, otherBorder,
  // font table, colour table
  fcharset, red, green, blue,
  // old-style list markers
  pnlvlblt, pnnumbered, pnstart,
  // list table
  listid, levelnfc, levelstartat,
  // pictures
  pngblip, jpegblip, otherblip, picw, pich, picwgoal, pichgoal, picscalex, picscaley,
};

struct Keyword {
  std::string_view name;
  Kw kw;
};

// Sorted by name; looked up once per control word among the words of its first letter.
constexpr Keyword kKeywords[] = {
    {"annotation", Kw::SkipDestination}, {"ansicpg", Kw::ansicpg},
    {"atnauthor", Kw::SkipDestination}, {"atnid", Kw::SkipDestination},
    {"author", Kw::SkipDestination}, {"b", Kw::b}, {"bin", Kw::bin},
    {"bkmkend", Kw::SkipDestination}, {"bkmkstart", Kw::SkipDestination}, {"blue", Kw::blue},
    {"box", Kw::otherBorder}, {"brdrb", Kw::otherBorder}, {"brdrdash", Kw::brdrline},
    {"brdrdashd", Kw::brdrline}, {"brdrdashdd", Kw::brdrline}, {"brdrdashsm", Kw::brdrline},
    {"brdrdb", Kw::brdrline}, {"brdrdot", Kw::brdrline}, {"brdremboss", Kw::brdrline},
    {"brdrengrave", Kw::brdrline}, {"brdrhair", Kw::brdrline}, {"brdrinset", Kw::brdrline},
    {"brdrl", Kw::otherBorder}, {"brdrnil", Kw::brdrnone}, {"brdrnone", Kw::brdrnone},
    {"brdroutset", Kw::brdrline}, {"brdrr", Kw::otherBorder}, {"brdrs", Kw::brdrline},
    {"brdrsh", Kw::brdrline}, {"brdrt", Kw::otherBorder}, {"brdrth", Kw::brdrline},
    {"brdrtriple", Kw::brdrline}, {"brdrw", Kw::brdrw}, {"brdrwavy", Kw::brdrline},
    {"bullet", Kw::bullet}, {"buptim", Kw::SkipDestination}, {"cb", Kw::cb}, {"cell", Kw::cell},
    {"cellx", Kw::cellx}, {"cf", Kw::cf}, {"chbrdr", Kw::otherBorder}, {"chcbpat", Kw::cb},
    {"clbrdrb", Kw::clbrdrb}, {"clbrdrl", Kw::clbrdrl}, {"clbrdrr", Kw::clbrdrr},
    {"clbrdrt", Kw::clbrdrt}, {"clmrg", Kw::clmrg}, {"clvmgf", Kw::clvmgf}, {"clvmrg", Kw::clvmrg},
    {"colorschememapping", Kw::SkipDestination}, {"colortbl", Kw::colortbl},
    {"comment", Kw::SkipDestination}, {"creatim", Kw::SkipDestination},
    {"datastore", Kw::SkipDestination}, {"deff", Kw::deff}, {"dibitmap", Kw::otherblip},
    {"doccomm", Kw::SkipDestination}, {"docvar", Kw::SkipDestination}, {"emdash", Kw::emdash},
    {"emfblip", Kw::otherblip}, {"emspace", Kw::emspace}, {"endash", Kw::endash},
    {"enspace", Kw::enspace}, {"f", Kw::f}, {"fcharset", Kw::fcharset}, {"fi", Kw::fi},
    {"field", Kw::field}, {"filetbl", Kw::SkipDestination}, {"fldinst", Kw::SkipDestination},
    {"fldrslt", Kw::fldrslt}, {"fonttbl", Kw::fonttbl}, {"footer", Kw::SkipDestination},
    {"footerf", Kw::SkipDestination}, {"footerl", Kw::SkipDestination},
    {"footerr", Kw::SkipDestination}, {"footnote", Kw::SkipDestination}, {"fs", Kw::fs},
    {"ftncn", Kw::SkipDestination}, {"ftnsep", Kw::SkipDestination},
    {"ftnsepc", Kw::SkipDestination}, {"generator", Kw::SkipDestination}, {"green", Kw::green},
    {"header", Kw::SkipDestination}, {"headerf", Kw::SkipDestination},
    {"headerl", Kw::SkipDestination}, {"headerr", Kw::SkipDestination}, {"highlight", Kw::cb},
    {"i", Kw::i}, {"ilvl", Kw::ilvl}, {"info", Kw::SkipDestination}, {"intbl", Kw::intbl},
    {"jpegblip", Kw::jpegblip}, {"keywords", Kw::SkipDestination},
    {"latentstyles", Kw::SkipDestination}, {"ldblquote", Kw::ldblquote}, {"levelnfc", Kw::levelnfc},
    {"levelnfcn", Kw::levelnfc}, {"levelstartat", Kw::levelstartat}, {"li", Kw::li},
    {"line", Kw::line}, {"list", Kw::list}, {"listid", Kw::listid}, {"listlevel", Kw::listlevel},
    {"listoverride", Kw::listoverride}, {"listoverridetable", Kw::listoverridetable},
    {"listtable", Kw::listtable}, {"listtext", Kw::listtext}, {"lquote", Kw::lquote},
    {"ls", Kw::ls}, {"macpict", Kw::otherblip}, {"mmathPr", Kw::SkipDestination},
    {"nestcell", Kw::nestcell}, {"nestrow", Kw::nestrow}, {"nonesttables", Kw::SkipDestination},
    {"nonshppict", Kw::SkipDestination}, {"object", Kw::SkipDestination},
    {"operator", Kw::SkipDestination}, {"page", Kw::page}, {"par", Kw::par}, {"pard", Kw::pard},
    {"pgdsctbl", Kw::SkipDestination}, {"pich", Kw::pich}, {"pichgoal", Kw::pichgoal},
    {"picscalex", Kw::picscalex}, {"picscaley", Kw::picscaley}, {"pict", Kw::pict},
    {"picw", Kw::picw}, {"picwgoal", Kw::picwgoal}, {"plain", Kw::plain},
    {"pmmetafile", Kw::otherblip}, {"pn", Kw::pn}, {"pndec", Kw::pnnumbered},
    {"pngblip", Kw::pngblip}, {"pnlcltr", Kw::pnnumbered}, {"pnlcrm", Kw::pnnumbered},
    {"pnlvlblt", Kw::pnlvlblt}, {"pnlvlbody", Kw::pnnumbered}, {"pnseclvl", Kw::SkipDestination},
    {"pnstart", Kw::pnstart}, {"pntext", Kw::pntext}, {"pnucltr", Kw::pnnumbered},
    {"pnucrm", Kw::pnnumbered}, {"printim", Kw::SkipDestination}, {"qc", Kw::qc}, {"qd", Kw::qj},
    {"qj", Kw::qj}, {"ql", Kw::ql}, {"qr", Kw::qr}, {"rdblquote", Kw::rdblquote}, {"red", Kw::red},
    {"revtbl", Kw::SkipDestination}, {"revtim", Kw::SkipDestination}, {"ri", Kw::ri},
    {"row", Kw::row}, {"rquote", Kw::rquote}, {"rsidtbl", Kw::SkipDestination},
    {"rxe", Kw::SkipDestination}, {"sa", Kw::sa}, {"sb", Kw::sb}, {"sect", Kw::sect},
    {"shp", Kw::shp}, {"shpinst", Kw::shpinst}, {"shppict", Kw::shppict},
    {"shprslt", Kw::SkipDestination}, {"shptxt", Kw::SkipDestination}, {"sl", Kw::sl},
    {"slmult", Kw::slmult}, {"sn", Kw::sn}, {"sp", Kw::sp}, {"strike", Kw::strike},
    {"striked", Kw::strike}, {"stylesheet", Kw::SkipDestination}, {"subject", Kw::SkipDestination},
    {"sv", Kw::sv}, {"tab", Kw::tab}, {"tb", Kw::tx}, {"tc", Kw::SkipDestination},
    {"template", Kw::SkipDestination}, {"themedata", Kw::SkipDestination},
    {"title", Kw::SkipDestination}, {"trbrdrb", Kw::otherBorder}, {"trbrdrh", Kw::otherBorder},
    {"trbrdrl", Kw::otherBorder}, {"trbrdrr", Kw::otherBorder}, {"trbrdrt", Kw::otherBorder},
    {"trbrdrv", Kw::otherBorder}, {"trleft", Kw::trleft}, {"trowd", Kw::trowd}, {"tx", Kw::tx},
    {"txe", Kw::SkipDestination}, {"u", Kw::u}, {"uc", Kw::uc}, {"ul", Kw::ul}, {"ulc", Kw::ulc},
    {"uld", Kw::uld}, {"uldash", Kw::uldash}, {"uldashd", Kw::uldash}, {"uldashdd", Kw::uldash},
    {"uldb", Kw::uldb}, {"ulhwave", Kw::ulwave}, {"ulldash", Kw::uldash}, {"ulnone", Kw::ulnone},
    {"ulth", Kw::ul}, {"ulthd", Kw::uld}, {"ulthdash", Kw::uldash}, {"ululdbwave", Kw::ulwave},
    {"ulw", Kw::ulw}, {"ulwave", Kw::ulwave}, {"userprops", Kw::SkipDestination},
    {"wbitmap", Kw::otherblip}, {"wgrffmtfilter", Kw::SkipDestination},
    {"wmetafile", Kw::otherblip}, {"xe", Kw::SkipDestination}, {"xmlnstbl", Kw::SkipDestination},
};

constexpr bool keywordsAreSorted() {
  for (std::size_t k = 1; k < std::size(kKeywords); ++k)
    if (!(kKeywords[k - 1].name < kKeywords[k].name)) return false;
  return true;
}
static_assert(keywordsAreSorted(), "kKeywords must be sorted by name, without repeats");

// Where the words of each first letter begin in kKeywords ('a' to 'z', and the end).
constexpr std::array<std::uint16_t, 27> firstLetterStarts() {
  std::array<std::uint16_t, 27> starts{};
  std::size_t k = 0;
  for (int letter = 0; letter < 26; ++letter) {
    starts[static_cast<std::size_t>(letter)] = static_cast<std::uint16_t>(k);
    while (k < std::size(kKeywords) && kKeywords[k].name[0] == 'a' + letter) ++k;
  }
  starts[26] = static_cast<std::uint16_t>(k);
  return starts;
}
constexpr std::array<std::uint16_t, 27> kFirstLetterStarts = firstLetterStarts();
static_assert(kFirstLetterStarts[26] == std::size(kKeywords), "every keyword begins with a-z");

Kw lookUp(std::string_view word) {
  const char first = word[0];
  if (first < 'a' || first > 'z') return Kw::Unknown;
  const auto letter = static_cast<std::size_t>(first - 'a');
  for (std::size_t k = kFirstLetterStarts[letter]; k < kFirstLetterStarts[letter + 1]; ++k)
    if (kKeywords[k].name.size() == word.size() && kKeywords[k].name == word) return kKeywords[k].kw;
  return Kw::Unknown;
}

// Words that may follow "\*" and still be read: destinations the reader knows.
bool isKnownDestination(Kw k) {
  switch (k) {
    case Kw::pn: case Kw::listtable: case Kw::listoverridetable: case Kw::shppict:
    case Kw::pict: case Kw::fldrslt: case Kw::field: case Kw::shpinst:
      return true;
    default:
      return false;
  }
}

enum class Destination : std::uint8_t {
  Text,        // body text
  Skip,        // everything inside is dropped
  FontTable,
  ColorTable,
  ListMarker,  // {\*\pn ...}: the bullet or numbering of a paragraph
  ListText,    // {\pntext ...}, {\listtext ...}: the marker as text, dropped
  ListTable,   // {\*\listtable ...} and {\*\listoverridetable ...}
  Picture,     // {\pict ...}
  // A drawing shape, {\shp {\*\shpinst ...}}: nothing of it is text, but the picture
  // of a picture frame or a picture fill is the document's picture at that place,
  // {\sp{\sn pib}{\sv {\pict ...}}} (and the same with fillBlip).
  Shape,
  ShapeName,   // {\sn ...}: the name of a shape property
  ShapeValue,  // {\sv ...}: its value
};

// What closing a group finishes: the group that opened a picture, a list of the
// list table or an entry of the override table.
enum class Owner : std::uint8_t { None, Picture, List, ListOverride };

struct FontEntry {
  FontName name;
  int charset = -1;
};

// A colour of the colour table or none, in one number: 0 none, else the colour
// with kColorSet added.
using PackedColor = std::uint32_t;
constexpr PackedColor kColorSet = 1u << 24;

PackedColor pack(const std::optional<Color>& c) {
  return c ? kColorSet | PackedColor{c->red} << 16 | PackedColor{c->green} << 8 | c->blue : 0;
}

std::optional<Color> unpack(PackedColor c) {
  if (!(c & kColorSet)) return std::nullopt;
  return Color{static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
               static_cast<std::uint8_t>(c)};
}

// The character format of a group, without the font's name (the font table gives
// it when the text is flushed).
struct CharState {
  std::int32_t font = -1;  // \fN in force; -1: the document's default font
  std::int16_t halfPoints = 0;
  bool bold = false;
  bool italic = false;
  bool strike = false;
  Underline underline = Underline::None;
  PackedColor underlineColor = 0;
  PackedColor color = 0;
  PackedColor background = 0;
  bool operator==(const CharState&) const = default;
};

// The state of one group. A frame of it is kept for every nested group that
// changes anything, so it is kept small: a document of deeply nested groups costs
// memory in proportion to its size.
struct GroupState {
  CharState chr;
  ParaFormat para;
  std::int16_t listOverride = 0;  // \lsN; 0: none
  std::int16_t markerStart = 1;   // a ListMarker group's \pnstart
  std::uint8_t listLevel = 0;     // \ilvlN
  std::uint8_t unicodeSkip = 1;   // \ucN
  bool inTable = false;           // \intbl
  Destination destination = Destination::Text;
  Owner owner = Owner::None;
  ListStyle marker = ListStyle::None;  // what a ListMarker group found
  // Nested groups that changed nothing yet and share this frame.
  std::uint32_t sharedBy = 0;
};

struct ListLevel {
  int numberFormat = 0;  // \levelnfc; 23 is a bullet, 255 no number
  int startAt = 1;
};

// \levelnfc values that show no number.
constexpr int kBulletFormat = 23;
constexpr int kNoNumberFormat = 255;

int clampInt(long long v, int lo, int hi) {
  return static_cast<int>(std::clamp<long long>(v, lo, hi));
}

// Tab stops kept per paragraph.
constexpr std::size_t kMaxTabs = 256;

// At least as many as the paragraphs the text can hold: the control words and
// symbols that end one. The document reserves this many once, so that it never
// holds its paragraphs twice while it grows.
std::size_t paragraphEndsIn(std::string_view in) {
  std::size_t count = 0;
  for (std::size_t at = in.find('\\'); at != std::string_view::npos && at + 1 < in.size();
       at = in.find('\\', at + 1)) {
    const char next = in[at + 1];
    if (next == '\\') {
      ++at;  // an escaped backslash
      continue;
    }
    if (next == '\r' || next == '\n') {
      ++count;
      continue;
    }
    if (next != 'p' && next != 's' && next != 'c' && next != 'r' && next != 'n') continue;
    std::size_t end = at + 1;
    while (end < in.size() && end - at <= 9 && in[end] >= 'a' && in[end] <= 'z') ++end;
    const std::string_view word = in.substr(at + 1, end - at - 1);
    if (word == "par" || word == "sect" || word == "page" || word == "cell" || word == "row" ||
        word == "nestcell" || word == "nestrow")
      ++count;
  }
  return count;
}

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
    doc_.paragraphs.reserve(paragraphEndsIn(in_) + 1);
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
    throw RtfError("the text ends inside " + std::to_string(depth_) + " open group(s)",
                   in_.size());
  }

private:
  // The group stack. A group that has changed nothing yet shares its parent's
  // frame (the frame's `sharedBy` counts such groups), so that deep nesting of
  // empty groups costs no memory; `edit` gives the innermost group a frame of its
  // own before anything of its state changes. A deque, so that growing it never
  // holds the old frames and their copies at once.
  const GroupState& top() const { return stack_.back(); }

  GroupState& edit() {
    if (stack_.back().sharedBy == 0) return stack_.back();
    if (stack_.back().sharedBy == UINT32_MAX) throw RtfError("groups nested too deep", pos_);
    --stack_.back().sharedBy;
    GroupState inner = stack_.back();
    inner.owner = Owner::None;
    inner.marker = ListStyle::None;
    inner.markerStart = 1;
    inner.sharedBy = 0;
    stack_.push_back(std::move(inner));
    return stack_.back();
  }

  void openGroup() {
    flush();
    pendingSkip_ = 0;
    ++depth_;
    if (stack_.empty()) stack_.push_back(GroupState{});
    else if (stack_.back().sharedBy == UINT32_MAX) throw RtfError("groups nested too deep", pos_ - 1);
    else ++stack_.back().sharedBy;
  }

  void closeGroup() {
    if (stack_.empty()) throw RtfError("\"}\" without a group to close", pos_ - 1);
    flush();
    pendingSkip_ = 0;
    --depth_;
    if (stack_.back().sharedBy > 0) {
      --stack_.back().sharedBy;  // the group changed nothing
      return;
    }
    const GroupState closed = std::move(stack_.back());
    stack_.pop_back();
    if (stack_.empty()) {
      finalPara_ = closed.para;
      return;
    }
    switch (closed.owner) {
      case Owner::None: break;
      case Owner::Picture: finishPicture(); break;
      case Owner::List: lists_[listId_] = std::move(levels_); break;
      case Owner::ListOverride: overrides_[overrideNumber_] = overrideListId_; break;
    }
    if (closed.destination == Destination::ListMarker && closed.marker != ListStyle::None) {
      GroupState& parent = edit();
      parent.para.list = closed.marker;
      parent.para.listStart = closed.markerStart;
    }
    if (closed.destination == Destination::FontTable) finishFontEntry();
  }

  Document finish() {
    flush();
    closeTable();
    // Every paragraph ends with \par; what follows the last one is a paragraph
    // only when it holds text.
    if (!current_.runs.empty() || doc_.paragraphs.empty()) {
      current_.format = shareFormat(finalPara_);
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
    switch (top().destination) {
      case Destination::ColorTable:
        if (c == ';') finishColorEntry();
        return;
      case Destination::FontTable:
        if (c == ';') return finishFontEntry();
        fontName_.push_back(decodeByte(codePageOf(fontCharset_), c));
        return;
      case Destination::Picture: return pictureHexDigit(static_cast<char>(c));
      case Destination::ShapeName: shapeName_.push_back(static_cast<char16_t>(c)); return;
      case Destination::Skip:
      case Destination::ListTable:
      case Destination::Shape:
      case Destination::ShapeValue: return;
      case Destination::Text:
      case Destination::ListMarker:
      case Destination::ListText: break;
    }
    if (c == '\t') return text(u'\t');
    if (c < 0x20) return;
    // Every code page read here keeps ASCII as it is.
    text(c < 0x80 ? static_cast<char16_t>(c) : decodeByte(currentCodePage(), c));
  }

  void text(char16_t c) {
    if (pendingSkip_ > 0) {
      --pendingSkip_;
      return;
    }
    switch (top().destination) {
      case Destination::Text:
        pending_.push_back(c);
        afterParInTable_ = false;
        return;
      case Destination::FontTable: fontName_.push_back(c); return;
      case Destination::ListText:
        if (c >= u'0' && c <= u'9') listTextHasDigit_ = true;
        return;
      case Destination::ShapeName: shapeName_.push_back(c); return;
      case Destination::Skip:
      case Destination::ColorTable:
      case Destination::ListMarker:
      case Destination::ListTable:
      case Destination::Picture:
      case Destination::Shape:
      case Destination::ShapeValue: return;
    }
  }

  // The font names of the document are shared where equal (finishFontEntry), so
  // neighbouring runs compare their fonts by identity.
  void flush() {
    if (pending_.empty()) return;
    appendTextOfSharedFonts(current_, pending_, effectiveFormat());
    pending_.clear();
  }

  // The font table's entry of the font in force; null when the table has none.
  const FontEntry* currentFont() const {
    const int number = top().chr.font >= 0 ? top().chr.font : defaultFont_;
    const auto it = fonts_.find(number);
    return it != fonts_.end() ? &it->second : nullptr;
  }

  // The format of the text in force. Text mostly comes in the format of the text
  // before it, so the last one made is kept.
  const CharFormat& effectiveFormat() {
    const CharState& c = top().chr;
    const FontEntry* font = currentFont();
    if (formatMade_ && madeFrom_ == c && madeFont_ == (font ? &font->name : nullptr)) return made_;
    CharFormat& f = made_;
    f = CharFormat{};
    if (font) f.font = font->name;
    f.halfPoints = c.halfPoints;
    f.bold = c.bold;
    f.italic = c.italic;
    f.strike = c.strike;
    f.underline = c.underline;
    f.underlineColor = unpack(c.underlineColor);
    f.color = unpack(c.color);
    f.background = unpack(c.background);
    formatMade_ = true;
    madeFrom_ = c;
    madeFont_ = font ? &font->name : nullptr;
    return f;
  }

  int codePageOf(int charset) const {
    const int cp = charset >= 0 ? codePageOfCharset(charset) : 0;
    return cp != 0 ? cp : documentCodePage_;
  }

  int currentCodePage() const {
    const FontEntry* font = currentFont();
    return codePageOf(font ? font->charset : -1);
  }

  bool paragraphIsEmpty() const { return pending_.empty() && current_.runs.empty(); }

  // A paragraph ended by \cell is in a table also without \intbl.
  void endParagraph(bool endsCell = false) {
    flush();
    if (top().destination != Destination::Text) return;
    current_.format = shareFormat(paragraphFormat());
    current_.place = placeParagraph(endsCell || top().inTable);
    listTextHasDigit_ = false;
    afterParInTable_ = current_.place.inTable();
    doc_.paragraphs.push_back(std::move(current_));
    current_ = Paragraph{};
  }

  // A table cell ends its paragraph with the cell's own format, unless the cell's
  // text already ended with \par (some writers end every cell paragraph so). An
  // empty cell is one empty paragraph.
  void endCell() {
    flush();
    if (top().destination != Destination::Text) return;
    if (!(afterParInTable_ && paragraphIsEmpty())) endParagraph(true);
    afterParInTable_ = false;
    if (table_ != 0) ++cell_;
  }

  // A cell of a table nested in a cell ends a paragraph of the outer cell.
  void endNestedCell() {
    flush();
    if (top().destination != Destination::Text) return;
    if (!(afterParInTable_ && paragraphIsEmpty())) endParagraph(true);
  }

  // The end of a table row is no paragraph of its own: text after the last cell
  // (which well-formed tables do not have) is a cell of its own.
  void endRow() {
    flush();
    if (top().destination != Destination::Text) return;
    if (!paragraphIsEmpty()) {
      endParagraph(true);
      ++cell_;
    }
    afterParInTable_ = false;
    finishRow();
  }

  void endNestedRow() {
    flush();
    if (top().destination != Destination::Text) return;
    if (!paragraphIsEmpty()) endParagraph(true);
  }

  // --- tables

  // Where the paragraph being ended stands; a paragraph of the body ends the table
  // before it.
  TablePlace placeParagraph(bool inTable) {
    if (!inTable) {
      closeTable();
      return TablePlace{};
    }
    if (table_ == 0) {
      doc_.tables.emplace_back();
      table_ = static_cast<std::uint32_t>(doc_.tables.size());
      row_ = cell_ = rowCells_ = 0;
    }
    rowCells_ = std::max(rowCells_, cell_ + 1);
    return TablePlace{table_, row_, cell_};
  }

  // The row read so far becomes a row of the table, with a format for each of its
  // cells: the row's definition where it has one, else the default. A row without
  // cells is none.
  void finishRow() {
    if (table_ == 0) return;
    const std::uint32_t cells = std::max(rowCells_, cell_);
    cell_ = rowCells_ = 0;
    if (cells == 0) return;
    TableRow row;
    row.left = rowDefinition_.left;
    const std::size_t defined = std::min<std::size_t>(rowDefinition_.cells.size(), cells);
    row.cells.assign(rowDefinition_.cells.begin(),
                     rowDefinition_.cells.begin() + static_cast<std::ptrdiff_t>(defined));
    row.cells.resize(cells);
    // Edges grow from cell to cell; a cell without an edge of its own is as wide as
    // the default, up to the widest edge: an edge read back from a file is taken
    // the same way, so the row reads the same after it is written out.
    long long before = row.left;
    for (std::size_t k = 0; k < row.cells.size(); ++k) {
      CellFormat& cell = row.cells[k];
      const long long wanted = k < defined ? cell.right : std::min<long long>(before + kDefaultCellTwips, kMaxTwips);
      const long long edge = std::max<long long>(wanted, before + kMinCellTwips);
      cell.right = static_cast<int>(std::min<long long>(edge, INT32_MAX / 2));
      before = cell.right;
    }
    joinMergedCells(row, defined);
    doc_.tables[table_ - 1].rows.push_back(std::move(row));
    ++row_;
  }

  // A cell merged with the cell before it in its row (\clmrg) is one cell with it:
  // the first cell reaches to the merged one's right edge and takes its right
  // border. The merged cell's text (mostly one empty paragraph, which goes) follows
  // the first cell's; the cells after it count on from there.
  void joinMergedCells(TableRow& row, std::size_t defined) {
    bool any = false;
    for (std::size_t k = 1; k < defined && k < rowJoins_.size(); ++k) any = any || rowJoins_[k];
    if (!any) return;
    std::vector<std::uint32_t> target(row.cells.size());
    std::vector<CellFormat> kept;
    for (std::size_t k = 0; k < row.cells.size(); ++k) {
      const bool joins = k > 0 && k < defined && k < rowJoins_.size() && rowJoins_[k];
      if (!joins) {
        kept.push_back(row.cells[k]);
      } else {
        CellFormat& first = kept.back();
        first.right = row.cells[k].right;
        first.borders[static_cast<std::size_t>(Side::Right)] = row.cells[k].border(Side::Right);
      }
      target[k] = static_cast<std::uint32_t>(kept.size() - 1);
    }
    row.cells = std::move(kept);
    // The row's paragraphs are the last ones read.
    std::vector<Paragraph>& paragraphs = doc_.paragraphs;
    std::size_t first = paragraphs.size();
    while (first > 0 && paragraphs[first - 1].place.table == table_ && paragraphs[first - 1].place.row == row_)
      --first;
    std::size_t out = first;
    for (std::size_t k = first; k < paragraphs.size(); ++k) {
      const std::uint32_t cell = paragraphs[k].place.cell;
      const bool merged = cell < target.size() && cell > 0 && target[cell] == target[cell - 1];
      const bool alone = (k == first || paragraphs[k - 1].place.cell != cell) &&
                         (k + 1 == paragraphs.size() || paragraphs[k + 1].place.cell != cell);
      if (merged && alone && paragraphs[k].runs.empty()) continue;
      Paragraph moved = std::move(paragraphs[k]);
      if (cell < target.size()) moved.place.cell = target[cell];
      paragraphs[out++] = std::move(moved);
    }
    paragraphs.resize(out);
  }

  // A row left open (a \cell without \row) is a row all the same.
  void closeTable() {
    if (table_ == 0) return;
    finishRow();
    table_ = row_ = cell_ = rowCells_ = 0;
  }

  void tableWord(Kw k, long long n) {
    switch (k) {
      case Kw::trowd:
        rowDefinition_ = TableRow{};
        cellDefinition_ = CellFormat{};
        rowJoins_.clear();
        cellJoins_ = false;
        borderSide_ = -1;
        return;
      case Kw::trleft: rowDefinition_.left = clampInt(n, -kMaxTwips, kMaxTwips); return;
      case Kw::cellx:
        cellDefinition_.right = clampInt(n, -kMaxTwips, kMaxTwips);
        rowDefinition_.cells.push_back(cellDefinition_);
        rowJoins_.push_back(cellJoins_);
        cellDefinition_ = CellFormat{};
        cellJoins_ = false;
        borderSide_ = -1;
        return;
      case Kw::clmrg: cellJoins_ = true; return;
      case Kw::clvmgf: cellDefinition_.merge = VerticalMerge::First; return;
      case Kw::clvmrg: cellDefinition_.merge = VerticalMerge::Continue; return;
      case Kw::clbrdrt: borderSide_ = static_cast<int>(Side::Top); return;
      case Kw::clbrdrl: borderSide_ = static_cast<int>(Side::Left); return;
      case Kw::clbrdrb: borderSide_ = static_cast<int>(Side::Bottom); return;
      case Kw::clbrdrr: borderSide_ = static_cast<int>(Side::Right); return;
      case Kw::otherBorder: borderSide_ = -1; return;
      case Kw::brdrline:
        if (borderSide_ >= 0 && cellDefinition_.borders[static_cast<std::size_t>(borderSide_)] == 0)
          cellDefinition_.borders[static_cast<std::size_t>(borderSide_)] = kDefaultBorderTwips;
        return;
      case Kw::brdrw:
        if (borderSide_ >= 0)
          cellDefinition_.borders[static_cast<std::size_t>(borderSide_)] =
              static_cast<std::int16_t>(n > 0 ? clampInt(n, 1, 255) : kDefaultBorderTwips);
        return;
      case Kw::brdrnone:
        if (borderSide_ >= 0) cellDefinition_.borders[static_cast<std::size_t>(borderSide_)] = 0;
        borderSide_ = -1;
        return;
      default: return;
    }
  }

  // The format of the paragraph before, when it is the same.
  Shared<ParaFormat> shareFormat(ParaFormat format) {
    if (!lastFormat_.isSet() || !(*lastFormat_ == format)) lastFormat_ = Shared<ParaFormat>(std::move(format));
    return lastFormat_;
  }

  ParaFormat paragraphFormat() const {
    ParaFormat format = top().para;
    const int number = top().listOverride;
    if (number > 0) {
      if (const ListLevel* level = listLevel(number, top().listLevel)) {
        const bool bullet =
            level->numberFormat == kBulletFormat || level->numberFormat == kNoNumberFormat;
        format.list = bullet ? ListStyle::Bullet : ListStyle::Decimal;
        format.listStart = level->startAt;
        return format;
      }
      // A list the file does not describe: an old-style marker's kind, else a bullet.
      if (format.list == ListStyle::None) format.list = ListStyle::Bullet;
    }
    if (format.list == ListStyle::Bullet && listTextHasDigit_) format.list = ListStyle::Decimal;
    return format;
  }

  const ListLevel* listLevel(int overrideNumber, int level) const {
    const auto o = overrides_.find(overrideNumber);
    if (o == overrides_.end()) return nullptr;
    const auto l = lists_.find(o->second);
    if (l == lists_.end() || l->second.empty()) return nullptr;
    const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(level), l->second.size() - 1);
    return &l->second[index];
  }

  // --- font and colour tables

  void finishFontEntry() {
    if (fontNumber_ < 0) return;
    std::u16string name = fontName_;
    while (!name.empty() && name.back() == u' ') name.pop_back();
    const auto first = name.find_first_not_of(u' ');
    name = first == std::u16string::npos ? std::u16string() : name.substr(first);
    // One name, one shared value: fonts of equal names compare by identity.
    auto known = fontNames_.find(name);
    if (known == fontNames_.end()) known = fontNames_.emplace(name, FontName(name)).first;
    fonts_[fontNumber_] = FontEntry{known->second, fontCharset_};
    formatMade_ = false;  // the entry may have been one the last format used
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

  // --- pictures

  void startPicture() {
    pictureKind_.reset();
    pictureKnown_ = false;
    pictureData_.clear();
    pictureNibble_ = -1;
    pictureWidth_ = pictureHeight_ = 0;
    pictureGoalWidth_ = pictureGoalHeight_ = 0;
    pictureScaleX_ = pictureScaleY_ = 100;
  }

  void pictureHexDigit(char c) {
    const int v = vrn::hexDigitValue(c);
    if (v < 0) return;  // blanks and line breaks between the digits
    if (pictureNibble_ < 0) {
      pictureNibble_ = v;
      return;
    }
    pictureData_.push_back(static_cast<char>(pictureNibble_ * 16 + v));
    pictureNibble_ = -1;
  }

  void finishPicture() {
    const Destination at = top().destination;
    if (!pictureKind_ || pictureData_.empty() || (at != Destination::Text && at != Destination::ShapeValue))
      return;
    Picture picture;
    picture.kind = *pictureKind_;
    picture.data = std::move(pictureData_);
    // The goal size is in twips; without it, the size in pixels of a PNG or JPEG.
    const long long width = pictureGoalWidth_ > 0 ? pictureGoalWidth_ : std::max(0LL, pictureWidth_) * 15;
    const long long height =
        pictureGoalHeight_ > 0 ? pictureGoalHeight_ : std::max(0LL, pictureHeight_) * 15;
    picture.widthTwips = clampInt(width * pictureScaleX_ / 100, 0, kMaxTwips);
    picture.heightTwips = clampInt(height * pictureScaleY_ / 100, 0, kMaxTwips);
    appendPicture(current_, std::move(picture), effectiveFormat());
    if (at == Destination::ShapeValue) shapePictureTaken_ = true;
    afterParInTable_ = false;
    pictureData_.clear();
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

    const Kw k = lookUp(word);
    if (k == Kw::bin) return binary(param.value_or(0), start);
    if (pendingSkip_ > 0 && k != Kw::u) {
      --pendingSkip_;
      return;
    }
    if (k == Kw::u) return unicodeChar(param.value_or(0));
    controlWord(k, param);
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
    // In the font table an escaped byte is part of the name, also ";".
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

  void binary(long long n, std::size_t at) {
    if (n < 0 || static_cast<unsigned long long>(n) > in_.size() - pos_)
      throw RtfError("\\bin" + std::to_string(n) + " runs past the end of the text", at);
    const auto count = static_cast<std::size_t>(n);
    if (top().destination == Destination::Picture) pictureData_.append(in_.substr(pos_, count));
    pos_ += count;
  }

  void controlWord(Kw k, std::optional<long long> param) {
    const bool starred = starred_;
    starred_ = false;
    if (starred && !isKnownDestination(k)) return switchTo(Destination::Skip);
    if (k == Kw::SkipDestination) return switchTo(Destination::Skip);
    switch (top().destination) {
      case Destination::Skip: return;
      case Destination::FontTable: return fontTableWord(k, param.value_or(1));
      case Destination::ColorTable: return colorTableWord(k, param.value_or(1));
      case Destination::ListMarker: return listMarkerWord(k, param.value_or(1));
      case Destination::ListTable: return listTableWord(k, param.value_or(0));
      case Destination::Picture: return pictureWord(k, param);
      case Destination::Shape:
      case Destination::ShapeName:
      case Destination::ShapeValue: return shapeWord(k);
      case Destination::Text:
      case Destination::ListText: return bodyWord(k, param);
    }
  }

  void fontTableWord(Kw k, long long n) {
    if (k == Kw::f) {
      finishFontEntry();
      fontNumber_ = clampInt(n, 0, 65535);
    } else if (k == Kw::fcharset) {
      fontCharset_ = clampInt(n, 0, 255);
    }
  }

  void colorTableWord(Kw k, long long n) {
    const auto v = static_cast<std::uint8_t>(clampInt(n, 0, 255));
    if (k == Kw::red) colorEntry_.red = v, colorSet_ = true;
    else if (k == Kw::green) colorEntry_.green = v, colorSet_ = true;
    else if (k == Kw::blue) colorEntry_.blue = v, colorSet_ = true;
  }

  void listMarkerWord(Kw k, long long n) {
    if (k == Kw::pnlvlblt) edit().marker = ListStyle::Bullet;
    else if (k == Kw::pnnumbered) edit().marker = ListStyle::Decimal;
    else if (k == Kw::pnstart) edit().markerStart = clampInt(n, 0, 32767);
  }

  void listTableWord(Kw k, long long n) {
    switch (k) {
      case Kw::list:
        edit().owner = Owner::List;
        listId_ = 0;
        levels_.clear();
        return;
      case Kw::listlevel: levels_.push_back(ListLevel{}); return;
      case Kw::levelnfc:
        if (!levels_.empty()) levels_.back().numberFormat = clampInt(n, 0, 255);
        return;
      case Kw::levelstartat:
        if (!levels_.empty()) levels_.back().startAt = clampInt(n, 0, 32767);
        return;
      case Kw::listoverride:
        edit().owner = Owner::ListOverride;
        overrideListId_ = 0;
        overrideNumber_ = 0;
        return;
      case Kw::listid:
        if (top().owner == Owner::ListOverride) overrideListId_ = n;
        else listId_ = n;
        return;
      case Kw::ls: overrideNumber_ = clampInt(n, 0, 32767); return;
      default: return;
    }
  }

  // Inside a shape only the picture of the properties "pib" (a picture frame) and
  // "fillBlip" (a picture fill) is read, the first of them the reader keeps, once
  // per shape.
  void shapeWord(Kw k) {
    switch (k) {
      case Kw::shp: return startShape(true);  // a shape of a group shape
      case Kw::shpinst: return;
      case Kw::sn:
        switchTo(Destination::ShapeName);
        shapeName_.clear();
        return;
      case Kw::sv: return switchTo(Destination::ShapeValue);
      case Kw::pict:
        if (top().destination == Destination::ShapeValue && !shapePictureTaken_ &&
            (shapeName_ == u"pib" || shapeName_ == u"fillBlip")) {
          switchTo(Destination::Picture);
          edit().owner = Owner::Picture;
          return startPicture();
        }
        return switchTo(Destination::Skip);
      default: return;
    }
  }

  void startShape(bool newShape) {
    if (top().destination != Destination::Shape) switchTo(Destination::Shape);
    if (newShape) shapePictureTaken_ = false;
  }

  // The first blip word of a picture decides its kind; none for a kind not kept.
  void blip(std::optional<PictureKind> kind) {
    if (!pictureKnown_) pictureKind_ = kind;
    pictureKnown_ = true;
  }

  void pictureWord(Kw k, std::optional<long long> param) {
    const long long n = param.value_or(0);
    switch (k) {
      case Kw::pngblip: return blip(PictureKind::Png);
      case Kw::jpegblip: return blip(PictureKind::Jpeg);
      case Kw::otherblip: return blip(std::nullopt);
      case Kw::picw: pictureWidth_ = n; return;
      case Kw::pich: pictureHeight_ = n; return;
      case Kw::picwgoal: pictureGoalWidth_ = n; return;
      case Kw::pichgoal: pictureGoalHeight_ = n; return;
      case Kw::picscalex: pictureScaleX_ = clampInt(n, 1, 1000); return;
      case Kw::picscaley: pictureScaleY_ = clampInt(n, 1, 1000); return;
      default: return;
    }
  }

  void bodyWord(Kw k, std::optional<long long> param) {
    const long long n = param.value_or(1);
    const bool on = n != 0;
    switch (k) {
      // Destinations.
      case Kw::fonttbl: return switchTo(Destination::FontTable);
      case Kw::colortbl: return switchTo(Destination::ColorTable);
      case Kw::pn: return switchTo(Destination::ListMarker);
      case Kw::pntext:
      case Kw::listtext: return switchTo(Destination::ListText);
      case Kw::listtable:
      case Kw::listoverridetable: return switchTo(Destination::ListTable);
      case Kw::pict:
        switchTo(Destination::Picture);
        edit().owner = Owner::Picture;
        return startPicture();
      case Kw::shppict:
      case Kw::field:
      case Kw::fldrslt: return;  // the shown text or picture is body text
      case Kw::shp:
      case Kw::shpinst: return startShape(true);
      // Document.
      case Kw::ansicpg: documentCodePage_ = clampInt(n, 0, 65535); return;
      case Kw::deff: defaultFont_ = clampInt(n, 0, 65535); return;
      case Kw::uc: edit().unicodeSkip = clampInt(n, 0, 255); return;
      // Breaks and special characters.
      case Kw::par:
      case Kw::sect:
      case Kw::page: return endParagraph();
      case Kw::cell: return endCell();
      case Kw::nestcell: return endNestedCell();
      case Kw::row: return endRow();
      case Kw::nestrow: return endNestedRow();
      case Kw::line: return text(u'\u2028');
      case Kw::tab: return text(u'\t');
      case Kw::emdash: return text(u'\u2014');
      case Kw::endash: return text(u'\u2013');
      case Kw::emspace: return text(u'\u2003');
      case Kw::enspace: return text(u'\u2002');
      case Kw::bullet: return text(u'\u2022');
      case Kw::lquote: return text(u'\u2018');
      case Kw::rquote: return text(u'\u2019');
      case Kw::ldblquote: return text(u'\u201C');
      case Kw::rdblquote: return text(u'\u201D');
      // Character formats.
      case Kw::plain: {
        flush();
        GroupState& s = edit();
        s.chr = CharState{};
        return;
      }
      case Kw::f: flush(); edit().chr.font = clampInt(n, 0, 65535); return;
      case Kw::fs: flush(); edit().chr.halfPoints = static_cast<std::int16_t>(n <= 0 ? 0 : clampInt(n, 2, 3276)); return;
      case Kw::b: flush(); edit().chr.bold = on; return;
      case Kw::i: flush(); edit().chr.italic = on; return;
      case Kw::strike: flush(); edit().chr.strike = on; return;
      case Kw::ul: return underline(on ? Underline::Single : Underline::None);
      case Kw::ulnone: return underline(Underline::None);
      case Kw::uldb: return underline(on ? Underline::Double : Underline::None);
      case Kw::uld: return underline(on ? Underline::Dotted : Underline::None);
      case Kw::uldash: return underline(on ? Underline::Dash : Underline::None);
      case Kw::ulwave: return underline(on ? Underline::Wave : Underline::None);
      case Kw::ulw: return underline(on ? Underline::Words : Underline::None);
      case Kw::ulc: flush(); edit().chr.underlineColor = pack(color(clampInt(n, -1, 65535))); return;
      case Kw::cf: flush(); edit().chr.color = pack(color(clampInt(n, -1, 65535))); return;
      case Kw::cb: flush(); edit().chr.background = pack(color(clampInt(n, -1, 65535))); return;
      // Paragraph formats.
      case Kw::pard: {
        GroupState& s = edit();
        s.para = ParaFormat{};
        s.listOverride = 0;
        s.listLevel = 0;
        s.inTable = false;
        return;
      }
      case Kw::ql: edit().para.alignment = Alignment::Left; return;
      case Kw::qc: edit().para.alignment = Alignment::Center; return;
      case Kw::qr: edit().para.alignment = Alignment::Right; return;
      case Kw::qj: edit().para.alignment = Alignment::Justify; return;
      case Kw::li: edit().para.leftIndent = clampInt(n, -kMaxTwips, kMaxTwips); return;
      case Kw::ri: edit().para.rightIndent = clampInt(n, -kMaxTwips, kMaxTwips); return;
      case Kw::fi: edit().para.firstIndent = clampInt(n, -kMaxTwips, kMaxTwips); return;
      case Kw::sb: edit().para.spaceBefore = clampInt(n, 0, kMaxTwips); return;
      case Kw::sa: edit().para.spaceAfter = clampInt(n, 0, kMaxTwips); return;
      case Kw::sl: edit().para.lineSpacing = clampInt(param.value_or(0), -kMaxTwips, kMaxTwips); return;
      case Kw::slmult: edit().para.lineMultiple = on; return;
      case Kw::tx: {
        GroupState& s = edit();
        if (s.para.tabs->size() < kMaxTabs) s.para.tabs.edit().push_back(clampInt(n, 0, kMaxTwips));
        return;
      }
      case Kw::ls: {
        GroupState& s = edit();
        s.listOverride = n > 0 ? clampInt(n, 0, 32767) : 0;
        if (s.listOverride == 0) s.para.list = ListStyle::None;
        return;
      }
      case Kw::ilvl: edit().listLevel = clampInt(n, 0, 8); return;
      case Kw::intbl: edit().inTable = on; return;
      // Table rows.
      case Kw::trowd: case Kw::trleft: case Kw::cellx: case Kw::clmrg: case Kw::clvmgf: case Kw::clvmrg:
      case Kw::clbrdrt: case Kw::clbrdrl: case Kw::clbrdrb: case Kw::clbrdrr:
      case Kw::brdrline: case Kw::brdrnone: case Kw::brdrw: case Kw::otherBorder:
        return tableWord(k, param.value_or(0));
      // Words of other destinations, and the ones handled before.
      case Kw::Unknown: case Kw::SkipDestination: case Kw::u: case Kw::bin:
      case Kw::list: case Kw::listlevel: case Kw::listoverride:
      case Kw::fcharset: case Kw::red: case Kw::green: case Kw::blue:
      case Kw::pnlvlblt: case Kw::pnnumbered: case Kw::pnstart:
      case Kw::listid: case Kw::levelnfc: case Kw::levelstartat:
      case Kw::sp: case Kw::sn: case Kw::sv:
      case Kw::pngblip: case Kw::jpegblip: case Kw::otherblip: case Kw::picw: case Kw::pich:
      case Kw::picwgoal: case Kw::pichgoal: case Kw::picscalex: case Kw::picscaley:
        return;
    }
  }

  void underline(Underline u) {
    flush();
    edit().chr.underline = u;
  }

  void switchTo(Destination d) {
    flush();
    edit().destination = d;
    if (d == Destination::FontTable) fontNumber_ = -1, fontName_.clear();
  }

  std::string_view in_;
  ReadLimits limits_;
  std::size_t pos_ = 0;
  std::deque<GroupState> stack_;
  std::size_t depth_ = 0;  // groups open
  Document doc_;
  Paragraph current_;
  ParaFormat finalPara_;
  Shared<ParaFormat> lastFormat_;
  // The last character format made, and what it was made from.
  CharFormat made_;
  CharState madeFrom_;
  const FontName* madeFont_ = nullptr;
  bool formatMade_ = false;
  std::u16string pending_;
  int pendingSkip_ = 0;
  bool starred_ = false;
  bool listTextHasDigit_ = false;
  bool afterParInTable_ = false;  // the last thing read was a \par inside a table

  // The row being defined (\trowd ... \cellx) and its cell before its \cellx.
  TableRow rowDefinition_;
  CellFormat cellDefinition_;
  std::vector<bool> rowJoins_;  // by cell of the definition: merged with the cell before
  bool cellJoins_ = false;
  int borderSide_ = -1;        // the cell border the border words describe; -1: none
  std::uint32_t table_ = 0;    // the table being read, as TablePlace::table; 0: none
  std::uint32_t row_ = 0;      // the row being read
  std::uint32_t cell_ = 0;     // the cell being read in it
  std::uint32_t rowCells_ = 0; // 1 + the last cell of the row that holds a paragraph

  int documentCodePage_ = 1252;
  int defaultFont_ = -1;
  std::map<int, FontEntry> fonts_;
  std::map<std::u16string, FontName> fontNames_;
  int fontNumber_ = -1;
  int fontCharset_ = -1;
  std::u16string fontName_;
  std::vector<std::optional<Color>> colors_;
  Color colorEntry_;
  bool colorSet_ = false;

  std::map<long long, std::vector<ListLevel>> lists_;  // by \listid
  std::map<int, long long> overrides_;                 // \ls number -> \listid
  long long listId_ = 0;
  std::vector<ListLevel> levels_;
  long long overrideListId_ = 0;
  int overrideNumber_ = 0;

  std::optional<PictureKind> pictureKind_;
  bool pictureKnown_ = false;  // the first blip word decides the kind
  std::string pictureData_;
  int pictureNibble_ = -1;
  long long pictureWidth_ = 0, pictureHeight_ = 0;
  long long pictureGoalWidth_ = 0, pictureGoalHeight_ = 0;
  int pictureScaleX_ = 100, pictureScaleY_ = 100;

  std::u16string shapeName_;        // the property name of the last {\sn ...}
  bool shapePictureTaken_ = false;  // the shape read has given its picture
};

}  // namespace

Document readRtf(std::string_view rtf, const ReadLimits& limits) {
  return Reader(rtf, limits).read();
}

}  // namespace platform::rtf
