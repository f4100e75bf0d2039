#pragma once
// Owning table of records addressed by generation-checked handles. Records keep their address for
// their whole life, so Bullet objects may point back at them.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine::physics::detail {

template <typename T, typename Id>
class SlotTable {
public:
    template <typename... Args>
    std::pair<Id, T*> Emplace(Args&&... args) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.push_back({});
        }
        Slot& s = slots_[index];
        s.generation = NextGeneration(s.generation);
        s.item = std::make_unique<T>(std::forward<Args>(args)...);
        Id id{index, s.generation};
        return {id, s.item.get()};
    }

    T* Get(Id id) const {
        if (!id.IsSet() || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.item.get() : nullptr;
    }

    // Destroys the record; its handle goes stale.
    std::unique_ptr<T> Take(Id id) {
        if (!Get(id)) return nullptr;
        Slot& s = slots_[id.index];
        s.generation = NextGeneration(s.generation);  // stale at once, even before reuse
        free_.push_back(id.index);
        return std::move(s.item);
    }

    // Visits live records in slot order (deterministic).
    template <typename Fn>
    void ForEach(Fn&& fn) const {
        for (const Slot& s : slots_)
            if (s.item) fn(*s.item);
    }

    template <typename Fn>
    void ForEachMutable(Fn&& fn) {
        for (Slot& s : slots_)
            if (s.item) fn(*s.item);
    }

    std::size_t Capacity() const { return slots_.size(); }

private:
    struct Slot {
        std::uint32_t generation = 0;
        std::unique_ptr<T> item;
    };
    static std::uint32_t NextGeneration(std::uint32_t g) { return g + 1 == 0 ? 1 : g + 1; }

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

}  // namespace engine::physics::detail
