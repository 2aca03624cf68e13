// Measures the heap a piece of work holds at its peak: a replacement operator new
// over malloc that keeps the bytes in use and their highest mark. Include it in
// exactly one file of a benchmark (each benchmark is its own program); call
// startPeak() before the work and read peakBytes() after it.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

inline std::atomic<long long> liveBytes{0};
inline std::atomic<long long> peakMark{0};

inline void startPeak() { peakMark.store(liveBytes.load()); }
// The most bytes held at once since startPeak, beyond what was held then.
inline long long peakBytes(long long heldAtStart) { return peakMark.load() - heldAtStart; }
inline long long heldBytes() { return liveBytes.load(); }

}  // namespace bench

void* operator new(std::size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  const long long now = bench::liveBytes += static_cast<long long>(malloc_usable_size(p));
  long long peak = bench::peakMark.load(std::memory_order_relaxed);
  while (now > peak && !bench::peakMark.compare_exchange_weak(peak, now)) {
  }
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  bench::liveBytes -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
