#include "tables/VrnFormat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <limits>

namespace vrn {
namespace {

KeyStream& processKeyStream() {
  static KeyStream stream;
  return stream;
}

// The first bytes of the key stream, kept once made: every file restarts the stream,
// so decoding a file becomes one XOR against this block instead of one generator
// step per byte. Files longer than the cache go on from the generator.
constexpr std::size_t kMaxCachedKeyBytes = std::size_t{64} << 20;

struct KeyStreamCache {
  std::string bytes;
  KeyStream after;  // the generator's state after the cached bytes
};

KeyStreamCache& keyStreamCache() {
  static KeyStreamCache cache;
  return cache;
}

const std::string& cachedKeyBytes(std::size_t size) {
  KeyStreamCache& cache = keyStreamCache();
  if (cache.bytes.size() < size) {
    std::size_t i = cache.bytes.size();
    cache.bytes.resize(size);
    for (; i < size; ++i) cache.bytes[i] = static_cast<char>(cache.after.next());
  }
  return cache.bytes;
}

std::string describe(const std::filesystem::path& file) { return file.string(); }

std::string systemError(const std::filesystem::path& file, std::string_view what) {
  return describe(file) + ": " + std::string(what) + ": " + std::strerror(errno);
}

// The whole file, or nothing when it does not exist; std::runtime_error when it exists
// but cannot be read.
std::optional<Block<char>> readWholeFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    throw std::runtime_error(systemError(file, "cannot open the file"));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw std::runtime_error(systemError(file, "cannot read the file"));
  if (!S_ISREG(info.st_mode))
    throw std::runtime_error(describe(file) + ": not a regular file");
  Block<char> bytes(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < bytes.size) {
    const ssize_t got = ::read(fd, bytes.data.get() + done, bytes.size - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(systemError(file, "cannot read the file"));
    }
    if (got == 0) break;  // the file shrank while we read it
    done += static_cast<std::size_t>(got);
  }
  bytes.size = done;
  return bytes;
}

std::int32_t int32At(std::string_view bytes, std::size_t offset) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(v);
}

// Little-endian 32-bit numbers into `out`, as many as it holds.
void copyInt32s(const char* from, std::vector<std::int32_t>& out) {
  if (out.empty()) return;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(out.data(), from, 4 * out.size());
  } else {
    for (std::size_t i = 0; i < out.size(); ++i) {
      std::uint32_t v = 0;
      for (int b = 3; b >= 0; --b) v = (v << 8) | static_cast<unsigned char>(from[4 * i + b]);
      out[i] = static_cast<std::int32_t>(v);
    }
  }
}

void appendInt32(std::string& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

bool startsWithMagic(std::string_view bytes) {
  return bytes.substr(0, kVrnMagic.size()) == kVrnMagic;
}

// Where the cells of a table lie. Each cell is a length byte and that many bytes, so
// the start of a cell is known only once the cell before it has been read: one long
// chain of dependent loads. For large tables the cell area is cut into segments and
// a walk is started at the start of each segment as if a cell began there. Such a walk
// soon lands on a true cell start (walks over the same bytes merge), and from there on
// it is the true walk; the walks of all segments run side by side.
struct CellWalk {
  std::size_t cells = 0;  // cells found that start before the end of the data
  std::size_t after = 0;  // the position after the last of them
};

constexpr int kGuessLanes = 8;   // walks that count, one per segment
constexpr int kWriteLanes = 4;   // walks that write the starts, two segments each
constexpr int kBatch = 16;       // steps between two tests of the segment ends
constexpr std::size_t kMinParallelCells = 4096;
constexpr std::size_t kMinParallelBytes = std::size_t{kGuessLanes} * 16384;

CellWalk walkCellsInOrder(const unsigned char* data, std::size_t pos, std::size_t end,
                          std::uint32_t* starts, std::size_t count) {
  std::size_t i = 0;
  for (; i < count && pos < end; ++i) {
    starts[i] = static_cast<std::uint32_t>(pos);
    pos += 1u + data[pos];
  }
  return {i, pos};
}

// The offsets of the length bytes of `count` cells laid end to end from `first`;
// every cell found starts before `end`.
CellWalk findCellStarts(const unsigned char* data, std::size_t first, std::size_t end,
                        std::uint32_t* starts, std::size_t count) {
  if (count < kMinParallelCells || end - first < kMinParallelBytes)
    return walkCellsInOrder(data, first, end, starts, count);

  std::size_t lo[kGuessLanes + 1];
  for (int k = 0; k < kGuessLanes; ++k)
    lo[k] = first + (end - first) / kGuessLanes * static_cast<std::size_t>(k);
  lo[kGuessLanes] = end;

  // Count the cells of a walk from each segment start to that segment's end. The
  // walks step in unchecked batches while they are more than a batch of the longest
  // cells away from their ends; a walk near its end finishes alone and is parked on
  // a block of zero lengths, so that the others go on in batches (segments of equal
  // size hold very different numbers of cells).
  static constexpr unsigned char kParkedLengths[kBatch] = {};
  const unsigned char* pos[kGuessLanes];
  std::size_t walked[kGuessLanes] = {}, exitAt[kGuessLanes] = {};
  bool done[kGuessLanes] = {};
  for (int k = 0; k < kGuessLanes; ++k) pos[k] = data + lo[k];
  for (int running = kGuessLanes; running > 0;) {
    for (int k = 0; k < kGuessLanes; ++k) {
      if (done[k]) {
        pos[k] = kParkedLengths;
        continue;
      }
      if (static_cast<std::size_t>(pos[k] - data) + kBatch * 256 <= lo[k + 1]) {
        walked[k] += kBatch;
        continue;
      }
      for (; pos[k] < data + lo[k + 1]; ++walked[k]) pos[k] += 1u + *pos[k];
      exitAt[k] = static_cast<std::size_t>(pos[k] - data);
      done[k] = true;
      --running;
      pos[k] = kParkedLengths;
    }
    for (int step = 0; step < kBatch; ++step)
      for (int k = 0; k < kGuessLanes; ++k) pos[k] += 1u + *pos[k];
  }
  // Follow the true walk into each segment until it meets that segment's walk.
  std::size_t entry[kGuessLanes], cellsIn[kGuessLanes], offset[kGuessLanes];
  std::size_t total = 0, at = first;
  for (int k = 0; k < kGuessLanes; ++k) {
    entry[k] = at;
    offset[k] = total;
    cellsIn[k] = 0;
    if (at >= lo[k + 1]) continue;
    std::size_t t = at, s = lo[k], trueSteps = 0, guessSteps = 0;
    while (t != s && t < lo[k + 1]) {
      if (s < t) {
        s += 1u + data[s];
        ++guessSteps;
      } else {
        t += 1u + data[t];
        ++trueSteps;
      }
    }
    if (t == s && t < lo[k + 1]) {
      cellsIn[k] = trueSteps + (walked[k] - guessSteps);
      at = exitAt[k];
    } else {
      cellsIn[k] = trueSteps;
      at = t;
    }
    total += cellsIn[k];
  }
  const std::size_t found = total < count ? total : count;

  // Write the starts: each writing walk covers two segments of the true walk, and is
  // parked like the counting walks once it nears the last cell it writes.
  std::uint32_t parkedStarts[kBatch];
  const unsigned char* next[kWriteLanes];
  std::uint32_t* out[kWriteLanes];
  std::uint32_t* stop[kWriteLanes];
  std::size_t after = at;
  bool writing[kWriteLanes];
  int running = 0;
  for (int j = 0; j < kWriteLanes; ++j) {
    const int k = 2 * j;
    const std::size_t from = offset[k] < found ? offset[k] : found;
    const std::size_t to = offset[k] + cellsIn[k] + cellsIn[k + 1];
    next[j] = data + entry[k];
    out[j] = starts + from;
    stop[j] = starts + (to < found ? to : found);
    writing[j] = out[j] < stop[j];
    running += writing[j];
  }
  while (running > 0) {
    for (int j = 0; j < kWriteLanes; ++j) {
      if (writing[j] && stop[j] - out[j] >= kBatch) continue;
      if (writing[j]) {
        for (; out[j] < stop[j]; ++out[j]) {
          *out[j] = static_cast<std::uint32_t>(next[j] - data);
          next[j] += 1u + *next[j];
        }
        // The walk that wrote the last wanted cell knows where that cell ends.
        if (found == count && stop[j] == starts + count) after = static_cast<std::size_t>(next[j] - data);
        writing[j] = false;
        --running;
      }
      out[j] = parkedStarts;
      next[j] = kParkedLengths;
    }
    for (int step = 0; step < kBatch; ++step) {
      for (int j = 0; j < kWriteLanes; ++j) {
        *out[j]++ = static_cast<std::uint32_t>(next[j] - data);
        next[j] += 1u + *next[j];
      }
    }
  }
  return {found, after};
}

}  // namespace

}  // namespace vrn

void vrn::RestartKeyStream() { processKeyStream().restart(); }

unsigned char vrn::NextKeyByte() { return processKeyStream().next(); }

void vrn::applyKeyStream(char* data, std::size_t size) {
  const std::size_t cached = size < kMaxCachedKeyBytes ? size : kMaxCachedKeyBytes;
  const char* key = cachedKeyBytes(cached).data();
  // Eight bytes at a time: the compiler turns this into vector instructions.
  std::size_t i = 0;
  for (; i + 8 <= cached; i += 8) {
    std::uint64_t a, b;
    std::memcpy(&a, data + i, 8);
    std::memcpy(&b, key + i, 8);
    a ^= b;
    std::memcpy(data + i, &a, 8);
  }
  for (; i < cached; ++i) data[i] ^= key[i];
  if (size == cached) return;
  KeyStream rest = keyStreamCache().after;
  for (std::size_t k = cached; k < size; ++k) data[k] ^= static_cast<char>(rest.next());
}

vrn::VrnContents vrn::readVrn(const std::filesystem::path& file) {
  std::optional<Block<char>> read = readWholeFile(file);
  if (!read) throw std::runtime_error(describe(file) + ": the file does not exist");
  const std::string_view bytes(read->data.get(), read->size);
  if (bytes.size() < kVrnMagic.size())
    throw std::runtime_error(describe(file) + ": read beyond the end of the file: " +
                             std::to_string(bytes.size()) + " bytes, the magic needs 7");
  if (!startsWithMagic(bytes)) throw VrnBadMagic();
  if (bytes.size() < kVrnHeaderSize)
    throw std::runtime_error(describe(file) + ": read beyond the end of the file: " +
                             std::to_string(bytes.size()) + " bytes, the header needs 15");
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::runtime_error(describe(file) + ": the file is larger than 4 GiB");

  VrnContents out;
  out.fieldCount = int32At(bytes, 7);
  out.recordCount = int32At(bytes, 11);
  const std::size_t cellArea = bytes.size() - kVrnHeaderSize;
  // Each count is checked on its own before anything is allocated for it: a product
  // of the two is 0 when either is, whatever the other announces. Every cell takes at
  // least its length byte, a record is made of its fields' cells (so a table without
  // fields has no records), and the field count has a fixed bound.
  const auto announces = [&] {
    return describe(file) + ": the header announces " + std::to_string(out.fieldCount) +
           " fields of " + std::to_string(out.recordCount) + " records";
  };
  if (out.fieldCount < 0 || out.recordCount < 0)
    throw std::runtime_error(announces() + "; neither count may be negative");
  if (out.fieldCount > kMaxFieldCount)
    throw std::runtime_error(announces() + "; a table has at most " +
                             std::to_string(kMaxFieldCount) + " fields");
  if (out.fieldCount == 0 && out.recordCount > 0)
    throw std::runtime_error(announces() + "; records without fields cannot be held");
  const long long cells = static_cast<long long>(out.fieldCount) * out.recordCount;
  if (static_cast<unsigned long long>(cells) > cellArea)
    throw std::runtime_error(announces() + ", but the file holds " + std::to_string(cellArea) +
                             " bytes of cells");

  applyKeyStream(read->data.get() + kVrnHeaderSize, cellArea);
  out.starts = Block<std::uint32_t>(static_cast<std::size_t>(cells));
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t end = bytes.size();
  const CellWalk walk = findCellStarts(data, kVrnHeaderSize, end, out.starts.data.get(), out.starts.size);
  if (walk.cells < out.starts.size) {
    const auto records = static_cast<std::size_t>(out.recordCount);
    throw std::runtime_error(describe(file) + ": read beyond the end of the file: field " +
                             std::to_string(walk.cells / records) + ", record " +
                             std::to_string(walk.cells % records) + " starts at byte " +
                             std::to_string(walk.after) + " of " + std::to_string(end));
  }
  if (walk.after > end) {
    const std::size_t last = out.starts.size - 1;
    throw std::runtime_error(describe(file) + ": read beyond the end of the file: the last cell (field " +
                             std::to_string(last / static_cast<std::size_t>(out.recordCount)) +
                             ") ends at byte " + std::to_string(walk.after) + " of " + std::to_string(end));
  }
  out.bytes = std::move(*read);
  return out;
}

std::string vrn::encodeVrn(std::int32_t fieldCount, const std::vector<std::vector<std::string>>& cells) {
  if (fieldCount < 0 || cells.size() != static_cast<std::size_t>(fieldCount))
    throw std::invalid_argument("encodeVrn: " + std::to_string(cells.size()) +
                                " fields given for a field count of " + std::to_string(fieldCount));
  const std::size_t records = cells.empty() ? 0 : cells.front().size();
  if (records > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw std::invalid_argument("encodeVrn: too many records");
  std::string out(kVrnMagic);
  appendInt32(out, fieldCount);
  appendInt32(out, static_cast<std::int32_t>(records));
  for (std::size_t f = 0; f < cells.size(); ++f) {
    if (cells[f].size() != records)
      throw std::invalid_argument("encodeVrn: field " + std::to_string(f) + " has " +
                                  std::to_string(cells[f].size()) + " records, field 0 has " +
                                  std::to_string(records));
    for (std::size_t r = 0; r < records; ++r) {
      const std::string& cell = cells[f][r];
      if (cell.size() > kMaxCellLength)
        throw std::invalid_argument("encodeVrn: field " + std::to_string(f) + ", record " +
                                    std::to_string(r) + " has " + std::to_string(cell.size()) +
                                    " bytes; a cell holds at most 255");
      out.push_back(static_cast<char>(cell.size()));
      out += cell;
    }
  }
  applyKeyStream(out.data() + kVrnHeaderSize, out.size() - kVrnHeaderSize);
  return out;
}

void vrn::writeVrn(const std::filesystem::path& file, std::int32_t fieldCount,
              const std::vector<std::vector<std::string>>& cells) {
  writeFileBytes(file, encodeVrn(fieldCount, cells));
}

std::filesystem::path vrn::indexFileNameOf(const std::filesystem::path& tableFile) {
  std::filesystem::path index = tableFile;
  index.replace_extension(".vrx");
  return index;
}

std::optional<std::vector<std::vector<std::int32_t>>> vrn::readVrx(const std::filesystem::path& file,
                                                              std::int32_t fieldCount,
                                                              std::int32_t recordCount) {
  std::optional<Block<char>> read = readWholeFile(file);
  if (!read) return std::nullopt;
  const std::string_view bytes(read->data.get(), read->size);
  if (!startsWithMagic(bytes)) return std::nullopt;
  if (bytes.size() < kVrnHeaderSize)
    throw VrxDamaged("read beyond the end of the file: " + std::to_string(bytes.size()) +
                     " bytes, the header needs 15");
  const std::int32_t blocks = int32At(bytes, 7);
  const std::int32_t records = int32At(bytes, 11);
  if (records != recordCount)
    throw VrxCountMismatch("the index holds " + std::to_string(records) + " records, the table " +
                           std::to_string(recordCount));
  if (blocks < 0) throw VrxDamaged("negative block count " + std::to_string(blocks));
  const unsigned long long blockSize = 4ull + 4ull * static_cast<unsigned long long>(records);
  const std::size_t available = bytes.size() - kVrnHeaderSize;
  if (static_cast<unsigned long long>(blocks) * blockSize > available)
    throw VrxDamaged("read beyond the end of the file: " + std::to_string(blocks) +
                     " blocks need " + std::to_string(blocks * blockSize) + " bytes, the file holds " +
                     std::to_string(available));

  std::vector<std::vector<std::int32_t>> index(static_cast<std::size_t>(fieldCount));
  std::size_t pos = kVrnHeaderSize;
  for (std::int32_t k = 0; k < blocks; ++k) {
    const std::int32_t field = int32At(bytes, pos);
    pos += 4;
    if (field < 0 || field >= fieldCount)
      throw VrxDamaged("block " + std::to_string(k) + " names field " + std::to_string(field) +
                       "; the table has fields 0.." + std::to_string(fieldCount - 1));
    std::vector<std::int32_t> order(static_cast<std::size_t>(records));
    copyInt32s(bytes.data() + pos, order);
    pos += 4 * order.size();
    // One pass that only gathers, then a second that names the first bad entry.
    bool outOfRange = false;
    for (std::int32_t record : order) outOfRange |= static_cast<std::uint32_t>(record) >= static_cast<std::uint32_t>(records);
    if (outOfRange) {
      const auto bad = std::find_if(order.begin(), order.end(),
                                    [&](std::int32_t r) { return r < 0 || r >= records; });
      throw VrxDamaged("block " + std::to_string(k) + " (field " + std::to_string(field) +
                       "), position " + std::to_string(bad - order.begin()) + " holds record " +
                       std::to_string(*bad) + "; the table has records 0.." +
                       std::to_string(records - 1));
    }
    index[static_cast<std::size_t>(field)] = std::move(order);
  }
  return index;
}

std::string vrn::encodeVrx(std::int32_t recordCount, const std::vector<VrxBlock>& blocks) {
  std::string out(kVrnMagic);
  appendInt32(out, static_cast<std::int32_t>(blocks.size()));
  appendInt32(out, recordCount);
  for (const VrxBlock& block : blocks) {
    appendInt32(out, block.field);
    for (std::int32_t record : block.records) appendInt32(out, record);
  }
  return out;
}

void vrn::writeVrx(const std::filesystem::path& file, std::int32_t recordCount,
              const std::vector<VrxBlock>& blocks) {
  for (const VrxBlock& block : blocks)
    if (block.records.size() != static_cast<std::size_t>(recordCount))
      throw std::invalid_argument("writeVrx: the block of field " + std::to_string(block.field) +
                                  " has " + std::to_string(block.records.size()) +
                                  " record numbers for " + std::to_string(recordCount) + " records");
  writeFileBytes(file, encodeVrx(recordCount, blocks));
}

std::string vrn::scrambleRuleLine(std::string_view line) {
  std::string out(line);
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ kRuleScrambleByte);
  return out;
}

std::string vrn::unscrambleRuleLine(std::string_view line) { return scrambleRuleLine(line); }

void vrn::writeFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error(describe(file) + ": cannot create the file");
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error(describe(file) + ": cannot write the file");
}

