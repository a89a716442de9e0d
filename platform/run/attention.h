// What wants the routine's attention between its steps: an error of the step,
// a request to end, a pause. The routine looks after every one of its many
// steps, so all of them are one word: each source sets and clears its own
// bit, and the routine tests the word once.
#pragma once

#include <atomic>

namespace platform {

enum class AttentionReason : unsigned {
  kError = 1u << 0,
  kEnd = 1u << 1,
  kPause = 1u << 2,
};

namespace detail {
inline std::atomic<unsigned> attention_reasons{0};
}  // namespace detail

// True while any reason is set.
inline bool attention() { return detail::attention_reasons.load(std::memory_order_acquire) != 0; }

inline bool attention_for(AttentionReason reason) {
  return (detail::attention_reasons.load(std::memory_order_acquire) & static_cast<unsigned>(reason)) != 0;
}

inline void raise_attention(AttentionReason reason) {
  detail::attention_reasons.fetch_or(static_cast<unsigned>(reason), std::memory_order_acq_rel);
}

inline void clear_attention(AttentionReason reason) {
  detail::attention_reasons.fetch_and(~static_cast<unsigned>(reason), std::memory_order_acq_rel);
}

}  // namespace platform
