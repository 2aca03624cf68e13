#pragma once
// A quick "cannot be there" test for long lists of phrases run over one short text.
// The sieve holds the text's pairs of neighbouring characters, hashed into a small
// bit set; a phrase with a pair the set lacks cannot occur in the text, so its search
// is skipped. A hash collision only lets a search through that finds nothing: the
// answer "may be there" is never wrong. Filled in one pass over the text; refill it
// (or add the new pairs) whenever the text changes.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

namespace azen {

template <class C>
class PhraseSieve {
public:
  // A phrase's pairs, each once; a phrase of one character has none and may be anywhere.
  using Keys = std::vector<std::uint16_t>;

  static Keys keysOf(std::basic_string_view<C> phrase) {
    Keys keys;
    for (std::size_t i = 1; i < phrase.size(); ++i) keys.push_back(key(phrase[i - 1], phrase[i]));
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
  }

  void fill(std::basic_string_view<C> text) {
    bits_.fill(0);
    addText(text);
  }
  void addText(std::basic_string_view<C> text) {
    for (std::size_t i = 1; i < text.size(); ++i) add(text[i - 1], text[i]);
  }
  void add(C a, C b) {
    const std::uint16_t k = key(a, b);
    bits_[k / 64] |= std::uint64_t{1} << (k % 64);
  }

  bool mayHold(const Keys& keys) const {
    return std::all_of(keys.begin(), keys.end(),
                       [this](std::uint16_t k) { return has(k); });
  }
  // The same answer for a phrase whose keys are not kept.
  bool mayHoldText(std::basic_string_view<C> phrase) const {
    for (std::size_t i = 1; i < phrase.size(); ++i)
      if (!has(key(phrase[i - 1], phrase[i]))) return false;
    return true;
  }

private:
  static constexpr unsigned kBitCountLog2 = 12;

  bool has(std::uint16_t k) const { return (bits_[k / 64] >> (k % 64)) & 1u; }

  static std::uint16_t key(C a, C b) {
    using U = std::make_unsigned_t<C>;
    const std::uint32_t pair = (std::uint32_t{static_cast<U>(a)} << 16) ^ std::uint32_t{static_cast<U>(b)};
    return static_cast<std::uint16_t>((pair * 2654435761u) >> (32 - kBitCountLog2));
  }

  std::array<std::uint64_t, (1u << kBitCountLog2) / 64> bits_{};
};

}  // namespace azen
