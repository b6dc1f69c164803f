#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>

namespace Tovrenix {

/// Hands values from one thread to one other, without locks and without allocating.
template <class T, std::size_t Capacity>
class RingQueue {
public:
    /// False when the queue is full. The writing thread only.
    bool Push(const T& value) {
        const std::size_t at = written.load(std::memory_order_relaxed);
        if (at - read.load(std::memory_order_acquire) == Capacity) return false;
        slots[at % Capacity] = value;
        written.store(at + 1, std::memory_order_release);
        return true;
    }

    /// The reading thread only.
    std::optional<T> Pop() {
        const std::size_t at = read.load(std::memory_order_relaxed);
        if (at == written.load(std::memory_order_acquire)) return std::nullopt;
        const T value = slots[at % Capacity];
        read.store(at + 1, std::memory_order_release);
        return value;
    }

private:
    std::array<T, Capacity> slots{};
    std::atomic<std::size_t> written = 0, read = 0;
};

}  // namespace Tovrenix
