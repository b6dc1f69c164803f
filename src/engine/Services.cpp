/*
 * Keeps services in a table indexed by a slot number per type, beside a list that owns them in
 * order of arrival.
 */
#include "engine/Services.h"

#include <algorithm>
#include <atomic>

namespace Tovrenix {

std::size_t Services::NewSlot() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

void Services::Store(std::size_t slot, std::shared_ptr<void> service) {
    if (slot >= bySlot.size()) bySlot.resize(slot + 1);
    bySlot[slot] = service.get();
    owned.push_back(std::move(service));
}

void Services::Clear() {
    while (!owned.empty()) {
        const std::shared_ptr<void> newest = std::move(owned.back());
        owned.pop_back();
        // The slots are emptied before `newest` goes out of scope, so `Find` no longer returns the
        // service while its destructor runs.
        std::replace(bySlot.begin(), bySlot.end(), newest.get(), static_cast<void*>(nullptr));
    }
}

}  // namespace Tovrenix
