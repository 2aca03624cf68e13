// How the stages of the Azerbaijani to English engine meet their own errors: a stage
// wrapper drops every exception that leaves its stage, without a message, so that a
// failing stage costs only its clause (or the rest of it) and the next stage still runs.
#pragma once

namespace azen {

// Runs `body`; every exception that leaves it is dropped. True when it ran to its end.
template <class Body>
bool droppingErrors(Body&& body) noexcept {
  try {
    body();
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace azen
