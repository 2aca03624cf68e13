// Whether a clause is of a type: its type text holds the type's code.
#pragma once

#include "tables/unEnAzTools.h"

#include <string>
#include <string_view>

namespace enaz {

inline bool hasType(const TBudaqCumle& clause, std::string_view type) {
  return clause.Tip.find(type) != std::string::npos;
}

}  // namespace enaz
