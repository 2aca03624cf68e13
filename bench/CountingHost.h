// Engine callbacks for the text benchmarks: they only count what the engine delivers,
// and the message pump does nothing; the previous ones come back at the end.
#pragma once

#include "common/EngineCallbacks.h"
#include "common/Hooks.h"

#include <string>
#include <utility>
#include <vector>

namespace bench {

struct DeliveryCounts {
  long long pieces = 0, characters = 0, progress = 0;
  // The unknown words of all deliveries.
  long long unknownDelivered = 0;
};

class CountingHost {
public:
  explicit CountingHost(DeliveryCounts& counts) {
    previous_ = vrn::setEngineCallbacks(
        {[](int) {},
         [&counts](const std::u16string& text, int, int, int, int, const std::vector<std::u16string>& words) {
           ++counts.pieces;
           counts.characters += static_cast<long long>(text.size());
           counts.unknownDelivered += static_cast<long long>(words.size());
         },
         [&counts](int n) { counts.progress += n; }});
    previousPump_ = vrn::setProcessMessagesHook([] {});
  }
  ~CountingHost() {
    vrn::setEngineCallbacks(std::move(previous_));
    vrn::setProcessMessagesHook(std::move(previousPump_));
  }
  CountingHost(const CountingHost&) = delete;
  CountingHost& operator=(const CountingHost&) = delete;

private:
  vrn::EngineCallbacks previous_;
  vrn::ProcessMessagesHook previousPump_;
};

}  // namespace bench
