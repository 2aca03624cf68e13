// The program's own data files, each writer beside its reader in the same field
// order: the table file `.vrn`, its index file `.vrx`, the key stream that scrambles
// the cells of a table file, and the one-byte scrambler of the homonym rule file.
//
// `.vrn` (integers little-endian):  "varonel", field count F, record count R, then
//   F x R cells field-major, each one length byte and that many bytes; every byte of
//   the cell area is XORed with the next byte of the key stream, restarted per file.
// `.vrx` (plain):  "varonel", block count K, record count R, then K blocks of a field
//   number and R record numbers in ascending key order of that field.
//
// Readers check every read and every count against the file's size before they
// allocate; writers print nothing and throw std::runtime_error when they cannot write.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vrn {

inline constexpr std::string_view kVrnMagic = "varonel";
// Magic and the two counts.
inline constexpr std::size_t kVrnHeaderSize = 15;
inline constexpr std::size_t kMaxCellLength = 255;
// No table of the program has more than a few dozen fields; a header that announces
// more is damaged. The reader and the packer both hold tables to it.
inline constexpr std::int32_t kMaxFieldCount = 255;
// The byte every byte of a homonym rule line is XORed with. Its partners of CR and LF
// (0x12, 0x15) are control characters no rule text holds, so a scrambled line never
// breaks in two.
inline constexpr unsigned char kRuleScrambleByte = 0x1F;

// The key stream: a 32-bit xorshift (x ^= x << 13; x ^= x >> 17; x ^= x << 5) started
// at 0x2545F491; each byte is the low 8 bits of the state after one step. The
// arithmetic is modular on purpose.
class KeyStream {
public:
  static constexpr std::uint32_t kStart = 0x2545F491u;
  void restart() { state_ = kStart; }
  unsigned char next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<unsigned char>(state_ & 0xFFu);
  }

private:
  std::uint32_t state_ = kStart;
};

// The process-wide key stream of the table reader.
void RestartKeyStream();
unsigned char NextKeyByte();

// XORs `data` with the key stream from its start, as the cell area of a table file
// is scrambled (and unscrambled: the operation is its own inverse).
void applyKeyStream(char* data, std::size_t size);

// --- .vrn ---

// A `.vrn` file whose first seven bytes are not the magic.
class VrnBadMagic : public std::runtime_error {
public:
  VrnBadMagic() : std::runtime_error("the file does not start with \"varonel\"") {}
};

// A fixed-size array that is not zeroed when made: loading writes every element
// before anything reads it, and zeroing megabytes first would cost a pass of its own.
template <class T>
struct Block {
  std::unique_ptr<T[]> data;
  std::size_t size = 0;

  Block() = default;
  explicit Block(std::size_t n) : data(std::make_unique_for_overwrite<T[]>(n)), size(n) {}
  T& operator[](std::size_t i) { return data[i]; }
  const T& operator[](std::size_t i) const { return data[i]; }
};

// The decoded content of a `.vrn` file: the file in one block, and per cell
// (field-major) the offset of its length byte within that block.
struct VrnContents {
  std::int32_t fieldCount = 0;
  std::int32_t recordCount = 0;
  // The whole file, its cell area unscrambled.
  Block<char> bytes;
  Block<std::uint32_t> starts;
};

// Reads a table file. Throws VrnBadMagic for another magic and std::runtime_error,
// saying what was expected and what was found, for every other failure (no file, a
// short file, counts the file cannot hold). Bytes after the last cell are not read.
VrnContents readVrn(const std::filesystem::path& file);

// The bytes of a table file; `cells` is field-major, `fieldCount` entries of equal
// length, each cell at most 255 bytes (std::invalid_argument otherwise).
std::string encodeVrn(std::int32_t fieldCount, const std::vector<std::vector<std::string>>& cells);
void writeVrn(const std::filesystem::path& file, std::int32_t fieldCount,
              const std::vector<std::vector<std::string>>& cells);

// --- .vrx ---

// A `.vrx` file whose record count differs from its table's.
class VrxCountMismatch : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A `.vrx` file that starts with the magic but whose header or blocks are damaged.
class VrxDamaged : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct VrxBlock {
  std::int32_t field = 0;
  std::vector<std::int32_t> records;
};

// The index file of a table file: the `.vrn` name with its extension replaced by `.vrx`.
std::filesystem::path indexFileNameOf(const std::filesystem::path& tableFile);

// Reads an index file for a table of `fieldCount` fields and `recordCount` records:
// per field the record numbers in key order, empty for a field without a block (a
// later block of the same field replaces an earlier one). Returns nothing when the
// file does not exist or does not start with the magic (a file too short to hold it
// included). Throws VrxCountMismatch when its record count differs, VrxDamaged for a
// damaged header or block (a field number or a record number out of range, a negative
// block count, a short file), and std::runtime_error when the file cannot be read.
std::optional<std::vector<std::vector<std::int32_t>>> readVrx(const std::filesystem::path& file,
                                                              std::int32_t fieldCount,
                                                              std::int32_t recordCount);

std::string encodeVrx(std::int32_t recordCount, const std::vector<VrxBlock>& blocks);
void writeVrx(const std::filesystem::path& file, std::int32_t recordCount,
              const std::vector<VrxBlock>& blocks);

// --- homonym rule file ---

// XORs every byte of one line (without its line end) with kRuleScrambleByte; the same
// call unscrambles.
std::string scrambleRuleLine(std::string_view line);
std::string unscrambleRuleLine(std::string_view line);

// Writes `bytes` to `file` in one go; std::runtime_error naming the file on failure.
void writeFileBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace vrn
