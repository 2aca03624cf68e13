#include "tables/VrnFormat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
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
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0) {
      if (errno == EINTR) continue;
      throw std::runtime_error(systemError(file, "cannot read the file"));
    }
    if (got == 0) break;  // the file shrank while we read it
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

std::int32_t int32At(const std::string& bytes, std::size_t offset) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(v);
}

void appendInt32(std::string& out, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFFu));
}

bool startsWithMagic(const std::string& bytes) {
  return std::string_view(bytes).substr(0, kVrnMagic.size()) == kVrnMagic;
}

}  // namespace

void RestartKeyStream() { processKeyStream().restart(); }

unsigned char NextKeyByte() { return processKeyStream().next(); }

void applyKeyStream(char* data, std::size_t size) {
  const std::size_t cached = size < kMaxCachedKeyBytes ? size : kMaxCachedKeyBytes;
  const std::string& key = cachedKeyBytes(cached);
  for (std::size_t i = 0; i < cached; ++i) data[i] ^= key[i];
  if (size == cached) return;
  KeyStream rest = keyStreamCache().after;
  for (std::size_t i = cached; i < size; ++i) data[i] ^= static_cast<char>(rest.next());
}

VrnContents readVrn(const std::filesystem::path& file) {
  std::optional<std::string> read = readWholeFile(file);
  if (!read) throw std::runtime_error(describe(file) + ": the file does not exist");
  std::string& bytes = *read;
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
  // Every cell takes at least its length byte: counts the file cannot hold are
  // refused before anything is allocated for them.
  const long long cells = static_cast<long long>(out.fieldCount) * out.recordCount;
  if (out.fieldCount < 0 || out.recordCount < 0 || static_cast<unsigned long long>(cells) > cellArea)
    throw std::runtime_error(describe(file) + ": the header announces " +
                             std::to_string(out.fieldCount) + " fields of " +
                             std::to_string(out.recordCount) + " records, but the file holds " +
                             std::to_string(cellArea) + " bytes of cells");

  applyKeyStream(bytes.data() + kVrnHeaderSize, cellArea);
  out.starts.resize(static_cast<std::size_t>(cells));
  std::size_t pos = kVrnHeaderSize;
  const std::size_t end = bytes.size();
  for (std::size_t i = 0; i < out.starts.size(); ++i) {
    if (pos >= end) {
      const auto record = static_cast<long long>(i % static_cast<std::size_t>(out.recordCount));
      const auto field = static_cast<long long>(i / static_cast<std::size_t>(out.recordCount));
      throw std::runtime_error(describe(file) + ": read beyond the end of the file: field " +
                               std::to_string(field) + ", record " + std::to_string(record) +
                               " starts at byte " + std::to_string(pos) + " of " +
                               std::to_string(end));
    }
    out.starts[i] = static_cast<std::uint32_t>(pos);
    pos += 1 + static_cast<unsigned char>(bytes[pos]);
  }
  if (pos > end) {
    const std::size_t last = out.starts.size() - 1;
    throw std::runtime_error(describe(file) + ": read beyond the end of the file: the last cell (field " +
                             std::to_string(last / static_cast<std::size_t>(out.recordCount)) +
                             ") ends at byte " + std::to_string(pos) + " of " + std::to_string(end));
  }
  out.bytes = std::move(bytes);
  return out;
}

std::string encodeVrn(std::int32_t fieldCount, const std::vector<std::vector<std::string>>& cells) {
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

void writeVrn(const std::filesystem::path& file, std::int32_t fieldCount,
              const std::vector<std::vector<std::string>>& cells) {
  writeFileBytes(file, encodeVrn(fieldCount, cells));
}

std::filesystem::path indexFileNameOf(const std::filesystem::path& tableFile) {
  std::filesystem::path index = tableFile;
  index.replace_extension(".vrx");
  return index;
}

std::optional<std::vector<std::vector<std::int32_t>>> readVrx(const std::filesystem::path& file,
                                                              std::int32_t fieldCount,
                                                              std::int32_t recordCount) {
  std::optional<std::string> read = readWholeFile(file);
  if (!read || !startsWithMagic(*read)) return std::nullopt;
  const std::string& bytes = *read;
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
    for (std::int32_t i = 0; i < records; ++i, pos += 4) {
      const std::int32_t record = int32At(bytes, pos);
      if (record < 0 || record >= records)
        throw VrxDamaged("block " + std::to_string(k) + " (field " + std::to_string(field) +
                         "), position " + std::to_string(i) + " holds record " +
                         std::to_string(record) + "; the table has records 0.." +
                         std::to_string(records - 1));
      order[static_cast<std::size_t>(i)] = record;
    }
    index[static_cast<std::size_t>(field)] = std::move(order);
  }
  return index;
}

std::string encodeVrx(std::int32_t recordCount, const std::vector<VrxBlock>& blocks) {
  std::string out(kVrnMagic);
  appendInt32(out, static_cast<std::int32_t>(blocks.size()));
  appendInt32(out, recordCount);
  for (const VrxBlock& block : blocks) {
    appendInt32(out, block.field);
    for (std::int32_t record : block.records) appendInt32(out, record);
  }
  return out;
}

void writeVrx(const std::filesystem::path& file, std::int32_t recordCount,
              const std::vector<VrxBlock>& blocks) {
  for (const VrxBlock& block : blocks)
    if (block.records.size() != static_cast<std::size_t>(recordCount))
      throw std::invalid_argument("writeVrx: the block of field " + std::to_string(block.field) +
                                  " has " + std::to_string(block.records.size()) +
                                  " record numbers for " + std::to_string(recordCount) + " records");
  writeFileBytes(file, encodeVrx(recordCount, blocks));
}

std::string scrambleRuleLine(std::string_view line) {
  std::string out(line);
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ kRuleScrambleByte);
  return out;
}

std::string unscrambleRuleLine(std::string_view line) { return scrambleRuleLine(line); }

void writeFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error(describe(file) + ": cannot create the file");
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw std::runtime_error(describe(file) + ": cannot write the file");
}

}  // namespace vrn
