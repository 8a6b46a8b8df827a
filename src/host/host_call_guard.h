#pragma once
// What the host calls must not throw back into it: a fault would take the
// player's unsaved games with it. An allocation failure leaves the step undone.

template <class Result, class Body>
Result GuardHostCall(Result fallback, Body&& body) noexcept {
  try {
    return body();
  } catch (...) {
    return fallback;
  }
}

template <class Body>
void GuardHostCall(Body&& body) noexcept {
  try {
    body();
  } catch (...) {
  }
}
