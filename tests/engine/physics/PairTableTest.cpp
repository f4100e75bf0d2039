// The contact tracker's hash table against a reference map, through many inserts and erases.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/physics/detail/PairTable.h"

using engine::physics::detail::PairTable;

TEST(PairTableTest, MatchesAReferenceMapThroughChurn) {
    PairTable<int> table;
    std::map<std::uint64_t, int> reference;
    std::mt19937 rng(7);
    // Few distinct keys, so probe runs collide, wrap and get erased from the middle.
    std::uniform_int_distribution<std::uint64_t> key(1, 300);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t k = key(rng);
        if (rng() % 3 == 0) {
            table.Erase(k);
            reference.erase(k);
        } else {
            bool inserted;
            int& v = table.FindOrInsert(k, inserted);
            EXPECT_EQ(inserted, reference.count(k) == 0);
            v = i;
            reference[k] = i;
        }
        if (i % 1000 == 0) {
            ASSERT_EQ(table.Size(), reference.size());
            for (auto [k2, v2] : reference) {
                bool inserted;
                ASSERT_EQ(table.FindOrInsert(k2, inserted), v2);
                ASSERT_FALSE(inserted);
            }
        }
    }
    std::size_t live = 0;
    for (const auto& s : table.Slots())
        live += s.key != 0;
    EXPECT_EQ(live, reference.size());
}
