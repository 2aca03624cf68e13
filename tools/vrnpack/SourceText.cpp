/*
 * Reads a source file whole, in binary, and splits text into lines; a file that cannot be opened
 * throws PackError naming it.
 */
#include "tools/vrnpack/SourceText.h"

#include "tools/vrnpack/Manifest.h"

#include <fstream>
#include <sstream>

std::string vrnpack::readSourceFile(const std::filesystem::path& file, std::string_view what) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw PackError(file.string() + ": cannot open the " + std::string(what));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string_view> vrnpack::sourceLines(std::string_view text) {
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // A leading UTF-8 mark and the CR of each CR LF end are dropped, and the views point into the
  // caller's text.
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // A final newline adds no empty line after it.
    start = end + 1;
  }
  return lines;
}

