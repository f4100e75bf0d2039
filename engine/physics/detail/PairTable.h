#pragma once
// Open-addressing hash table from a non-zero 64-bit pair key to a small value, for the contact
// tracker's thousands of lookups per step (linear probing, backward-shift deletion, no nodes).
#include <cstdint>
#include <vector>

namespace engine::physics::detail {

template <typename Value>
class PairTable {
public:
    struct Slot {
        std::uint64_t key = 0;  // 0 = empty
        Value value{};
    };

    // The value for `key`, inserted default-made when missing; `inserted` tells which.
    Value& FindOrInsert(std::uint64_t key, bool& inserted) {
        if ((count_ + 1) * 4 > slots_.size() * 3) Grow();
        std::size_t mask = slots_.size() - 1;
        for (std::size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            Slot& s = slots_[i];
            if (s.key == key) {
                inserted = false;
                return s.value;
            }
            if (s.key == 0) {
                s.key = key;
                s.value = Value{};
                ++count_;
                inserted = true;
                return s.value;
            }
        }
    }

    void Erase(std::uint64_t key) {
        if (slots_.empty()) return;
        std::size_t mask = slots_.size() - 1;
        std::size_t i = Hash(key) & mask;
        while (slots_[i].key != key) {
            if (slots_[i].key == 0) return;
            i = (i + 1) & mask;
        }
        // Shift later members of the probe run back so lookups never meet a hole early.
        std::size_t hole = i;
        for (std::size_t j = (i + 1) & mask; slots_[j].key != 0; j = (j + 1) & mask) {
            std::size_t home = Hash(slots_[j].key) & mask;
            // Movable unless its home lies cyclically in (hole, j].
            bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
            if (movable) {
                slots_[hole] = slots_[j];
                hole = j;
            }
        }
        slots_[hole] = Slot{};
        --count_;
    }

    void Clear() {
        slots_.assign(slots_.size(), Slot{});
        count_ = 0;
    }
    std::size_t Size() const { return count_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }

private:
    static std::size_t Hash(std::uint64_t k) {
        k ^= k >> 33;
        k *= 0xff51afd7ed558ccdull;
        k ^= k >> 33;
        return static_cast<std::size_t>(k);
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
        count_ = 0;
        bool inserted;
        for (const Slot& s : old)
            if (s.key != 0) FindOrInsert(s.key, inserted) = s.value;
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace engine::physics::detail
