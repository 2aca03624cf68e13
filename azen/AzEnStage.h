// How the stages of the Azerbaijani to English engine meet their own errors: a stage
// wrapper drops every exception that leaves its stage, without a message, so that a
// failing stage costs only its clause (or the rest of it) and the next stage still runs.
// Memory running out is no fault of a rule: it passes on to the text driver, which gives
// the sentence back as typed and records it, rather than deliver a clause with nothing.
#pragma once

#include <new>

namespace azen {

// Runs `body`; every exception that leaves it is dropped, except std::bad_alloc. True
// when it ran to its end.
template <class Body>
bool droppingErrors(Body&& body) {
  try {
    body();
    return true;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (...) {
    return false;
  }
}

}  // namespace azen
