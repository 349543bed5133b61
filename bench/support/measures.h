#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/error.h"

namespace tolvo::bench {

/// On a clock that all processes share.
double wallMs();
/// The processor time of all threads, the rasteriser's among them.
double processCpuMs();

/// In millions of bytes.
double residentMb();
double peakResidentMb();
/// What is allocated, without the freed memory that the allocator has kept.
double heapInUseMb();

/// The least of the items' values that `percent` of them do not exceed.
template <typename Item, typename Value = std::identity>
double percentile(std::vector<Item> items, double percent, Value valueOf = {}) {
    require(!items.empty(), "nothing was measured");
    const auto nth = items.begin() + static_cast<int>(std::ceil(percent * items.size() / 100)) - 1;
    std::ranges::nth_element(items, nth, {}, valueOf);
    return std::invoke(valueOf, *nth);
}

template <typename Item, typename Value = std::identity>
double median(std::vector<Item> items, Value valueOf = {}) {
    return percentile(std::move(items), 50, valueOf);
}

template <typename Item, typename Value = std::identity>
double highest(std::vector<Item> items, Value valueOf = {}) {
    return percentile(std::move(items), 100, valueOf);
}

}  // namespace tolvo::bench
