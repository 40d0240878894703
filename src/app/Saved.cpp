#include "app/Saved.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

/// Sums stop at the limits of an int rather than wrap round, so that a huge balance cannot turn negative.
int saturated(long long value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

}  // namespace

int SavedNumber::add(int amount) const {
    set(saturated(static_cast<long long>(get()) + amount));
    return get();
}

int Saved::coinBalance() {
    return saturated(static_cast<long long>(coinsEarned.get()) - coinsSpent.get());
}

}  // namespace game
