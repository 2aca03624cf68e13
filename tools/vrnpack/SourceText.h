// Reading the text files of a source folder (manifest, table sources, rule file).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vrnpack {

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The whole file; a PackError "<file>: cannot open the <what>" when it cannot be read.
std::string readSourceFile(const std::filesystem::path& file, std::string_view what);

// The lines of a source text without a leading byte-order mark, each without its line
// end (LF or CR LF). Element i is line i + 1 of the file, empty lines included.
std::vector<std::string_view> sourceLines(std::string_view text);

}  // namespace vrnpack
