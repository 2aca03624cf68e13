// The rule file and the rule store: reading rule lines into features, and handing
// features out by category and class or by number. Nothing here evaluates a rule.
#include "enaz/analysis/unEnAzOmonim.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "common/Text.h"
#include "tables/VrnFormat.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unordered_map>

namespace enaz {

TElametMassivleri Elametler(kCategoryCount);

}  // namespace enaz

using namespace enaz;

namespace {

// Rule-line fields by number.
constexpr std::size_t kFieldId = 0;
constexpr std::size_t kFieldCategory = 1;
constexpr std::size_t kFieldClass = 2;
constexpr std::size_t kFieldActive = 4;
constexpr std::size_t kFieldSpare = 5;
constexpr std::size_t kFieldName = 6;
constexpr std::size_t kFieldTarget = 7;
constexpr std::size_t kFieldMode = 8;
constexpr std::size_t kFieldConditions = 9;
constexpr std::size_t kFieldFirstText = 10;
constexpr std::size_t kRequiredFields = kFieldConditions + 1;

// Condition parts, split at "~".
constexpr std::size_t kRequiredConditionParts = 4;
constexpr std::size_t kPartArguments = 4;

// The pieces of `text` between the separators, each trimmed of blanks and control
// characters.
std::vector<std::string> splitTrimmed(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    pieces.push_back(vrn::Trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

// The fields of a rule line: split at TAB, trimmed, an empty last field dropped. An
// empty line has no fields.
std::vector<std::string> ruleFields(std::string_view line) {
  std::vector<std::string> fields = splitTrimmed(line, '\t');
  if (!fields.empty() && fields.back().empty()) fields.pop_back();
  return fields;
}

// A signed decimal number; anything that is not one counts as 0.
std::int32_t decimalOrZero(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return 0;
  return value;
}

std::uint8_t lowByte(std::string_view text) {
  return static_cast<std::uint8_t>(static_cast<std::uint32_t>(decimalOrZero(text)) & 0xFFu);
}

// A description field: UTF-8 to UTF-16, each double blank a line break.
std::u16string descriptionText(std::string_view field) {
  return vrn::ReplaceAll(vrn::utf8ToWide(field), u"  ", u"\r\n");
}

TFuncCall parseCondition(std::string_view text) {
  TFuncCall condition;
  if (vrn::Trim(text).empty()) return condition;  // never holds: function 0
  const std::vector<std::string> parts = splitTrimmed(text, '~');
  if (parts.size() < kRequiredConditionParts)
    throw std::invalid_argument("the condition \"" + std::string(text) + "\" has " +
                                std::to_string(parts.size()) +
                                " parts separated by \"~\"; it needs at least 4");
  condition.function = decimalOrZero(parts[0]);
  condition.position = decimalOrZero(parts[1]);
  condition.flags = decimalOrZero(parts[2]);
  condition.negation = lowByte(parts[3]);
  if (parts.size() > kPartArguments && !parts[kPartArguments].empty())
    condition.arguments = splitTrimmed(parts[kPartArguments], '|');
  return condition;
}

// Reads the lines of a text file: CR LF, LF or a lone CR ends a line.
std::vector<std::string> textLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 1;
    if (bytes[end] == '\r' && start < bytes.size() && bytes[start] == '\n') ++start;
  }
  return lines;
}

std::string readWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": the homonym rule file cannot be opened");
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error(file.string() + ": the homonym rule file cannot be read");
  return bytes;
}

[[noreturn]] void throwLineError(const std::filesystem::path& file, std::size_t line,
                                 const std::string& what) {
  throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

void checkRange(const std::filesystem::path& file, std::size_t line, const char* what,
                std::int32_t value, std::int32_t last) {
  if (value >= 0 && value <= last) return;
  throw vrn::RangeError(file.string() + ":" + std::to_string(line) + ": " + what + " " +
                        std::to_string(value) + " is outside 0.." + std::to_string(last));
}

}  // namespace

void enaz::ElametSetriniOxu(std::string_view line, TElamet& feature) {
  const std::vector<std::string> fields = ruleFields(line);
  if (fields.size() < kRequiredFields)
    throw std::invalid_argument("the line has " + std::to_string(fields.size()) +
                                " fields; a rule needs the fields 0 to 9");
  feature = TElamet{};
  std::string_view id = fields[kFieldId];
  if (!id.empty() && id.front() == '#') id.remove_prefix(1);
  feature.ID = decimalOrZero(id);
  feature.category = decimalOrZero(fields[kFieldCategory]);
  feature.priorityClass = decimalOrZero(fields[kFieldClass]);
  feature.active = lowByte(fields[kFieldActive]);
  feature.spare = lowByte(fields[kFieldSpare]);
  feature.name = fields[kFieldName];
  feature.targetType = decimalOrZero(fields[kFieldTarget]);
  feature.mode = decimalOrZero(fields[kFieldMode]);
  for (std::size_t t = 0; t < feature.texts.size() && kFieldFirstText + t < fields.size(); ++t)
    feature.texts[t] = descriptionText(fields[kFieldFirstText + t]);
  for (const std::string& condition : splitTrimmed(fields[kFieldConditions], '&'))
    feature.conditions.push_back(parseCondition(condition));
}

namespace {

// Where a feature stands in the store: category, class and place in the list.
struct FeaturePlace {
  std::size_t category = 0, priorityClass = 0, index = 0;
};

// The place of the first feature of each number, in the order ElametiGotur walks the
// store. The store's lists are open to their users, so a place is checked before it
// is used and the map is made again when a number is found elsewhere.
std::unordered_map<std::int32_t, FeaturePlace> featurePlaces;

const TElamet* featureAtPlace(const FeaturePlace& p, int ID) {
  if (p.category >= Elametler.size()) return nullptr;
  const TElametMassivi& list = Elametler[p.category][p.priorityClass];
  if (p.index >= list.size() || list[p.index].ID != ID) return nullptr;
  return &list[p.index];
}

void placeFeatures() {
  featurePlaces.clear();
  for (std::size_t category = 1; category < Elametler.size(); ++category)
    for (std::size_t cls = 0; cls < Elametler[category].size(); ++cls) {
      const TElametMassivi& list = Elametler[category][cls];
      for (std::size_t i = 0; i < list.size(); ++i) featurePlaces.try_emplace(list[i].ID, FeaturePlace{category, cls, i});
    }
}

const TElamet* firstFeatureNumbered(int ID) {
  for (std::size_t category = 1; category < Elametler.size(); ++category)
    for (const TElametMassivi& list : Elametler[category])
      for (const TElamet& feature : list)
        if (feature.ID == ID) return &feature;
  return nullptr;
}

}  // namespace

void enaz::ElametleriYukle(bool Scrambled) {
  ElametleriTemizle();
  const std::filesystem::path file =
      std::filesystem::path(EnAzDataFolder) / (Scrambled ? "omelam.vrn" : "elametler.txt");
  std::vector<std::string> lines = textLines(readWholeFile(file));
  if (!Scrambled && !lines.empty()) vrn::Delete(lines.front(), 1, 3);  // the byte-order mark
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string line = Scrambled ? vrn::unscrambleRuleLine(lines[n]) : lines[n];
    const std::vector<std::string> fields = ruleFields(line);
    if (fields.empty()) continue;
    const std::size_t lineNo = n + 1;
    if (fields.size() < kRequiredFields)
      throwLineError(file, lineNo,
                     "the line has " + std::to_string(fields.size()) +
                         " fields; a rule needs the fields 0 to 9");
    const std::int32_t category = decimalOrZero(fields[kFieldCategory]);
    const std::int32_t priorityClass = decimalOrZero(fields[kFieldClass]);
    checkRange(file, lineNo, "the class", priorityClass, kClassCount - 1);
    checkRange(file, lineNo, "the category", category, kCategoryCount - 1);
    TElamet feature;
    try {
      ElametSetriniOxu(line, feature);
    } catch (const std::invalid_argument& e) {
      throwLineError(file, lineNo, e.what());
    }
    Elametler[category][priorityClass].push_back(std::move(feature));
  }
}

void enaz::ElametleriTemizle() {
  // Fresh empty lists give back everything the features held.
  Elametler.clear();
  Elametler.shrink_to_fit();
  Elametler.resize(kCategoryCount);
  featurePlaces.clear();
}

TElametMassivi& enaz::KateqoriyaElametleri(int Category, int Class) {
  if (Class < 0 || Class >= kClassCount) vrn::throwRangeError(Class, kClassCount);
  return vrn::checkedAt(Elametler, Category)[Class];
}

namespace {

// The feature as the interpreters evaluate it: every field but the descriptions, which
// no stage reads (copying their six texts cost more than the rest on every look-up).
void copyForEvaluation(const TElamet& from, TElamet& to) {
  to.ID = from.ID;
  to.unused = from.unused;
  to.priorityClass = from.priorityClass;
  to.conditions = from.conditions;
  to.category = from.category;
  to.targetType = from.targetType;
  to.mode = from.mode;
  to.name = from.name;
  to.satisfied = from.satisfied;
  to.active = from.active;
  to.spare = from.spare;
}

}  // namespace

void enaz::ElametiGotur(int ID, TElamet& Feature) {
  Feature = TElamet{};
  if (ID <= 0) return;
  try {
    if (const auto known = featurePlaces.find(ID); known != featurePlaces.end())
      if (const TElamet* feature = featureAtPlace(known->second, ID)) {
        copyForEvaluation(*feature, Feature);
        return;
      }
    const TElamet* feature = firstFeatureNumbered(ID);
    if (feature == nullptr) return;
    copyForEvaluation(*feature, Feature);
    placeFeatures();
  } catch (const std::exception& e) {
    Feature = TElamet{};
    WriteLog(u"SƏHV! ƏlamətiGötür() {" + vrn::utf8ToWide(e.what()) + u"}");
  }
}
