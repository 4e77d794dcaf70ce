// Owns things of one kind and finds them by handle. A thing stays at its address until it is erased.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/handle.h"

namespace engine {

// Generations are unique in the whole program, so a handle that outlived its engine names nothing in the
// next.
inline std::uint32_t newGeneration() {
    static std::uint32_t last = 0;
    if (++last == 0) ++last;
    return last;
}

// T has a member `handle`, which is filled in here.
template <typename T>
class SlotMap {
public:
    T& add() {
        if (free_.empty()) {
            free_.push_back(static_cast<std::uint32_t>(slots_.size()));
            slots_.push_back({0, &storage_.emplace_back()});
        }
        const Handle handle{free_.back(), newGeneration()};
        free_.pop_back();
        slots_[handle.slot].generation = handle.generation;
        T& thing = slots_[handle.slot].thing->emplace();
        thing.handle = handle;
        return thing;
    }

    T* find(Handle handle) const {
        if (handle.generation == 0 || handle.slot >= slots_.size()) return nullptr;
        const Slot& slot = slots_[handle.slot];
        return slot.generation == handle.generation ? &**slot.thing : nullptr;
    }

    void erase(Handle handle) {
        if (!find(handle)) return;
        slots_[handle.slot].generation = 0;
        slots_[handle.slot].thing->reset();
        free_.push_back(handle.slot);
    }

    std::size_t bytes() const { return slots_.size() * (sizeof(Slot) + sizeof(T)); }

private:
    struct Slot {
        std::uint32_t generation;
        std::optional<T>* thing;
    };

    std::deque<std::optional<T>> storage_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine
