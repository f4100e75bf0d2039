/*
 * Filters, sorts and cuts a list of rewards in one shared routine, Ranked; the two public methods
 * differ only in the comparison they pass.
 */
#pragma once
// Ranking of rewards: the collectable ones by weight (stable), cut to `count`.
#include <algorithm>
#include <vector>

namespace Quorvin::ResourcesFramework {

class ResourceUtils {
public:
    template <typename T>
    static std::vector<T*> BestReward(const std::vector<T*>& rewards, int count) {
        return Ranked(rewards, count, [](float a, float b) { return a > b; });
    }
    template <typename T>
    static std::vector<T*> WorstReward(const std::vector<T*>& rewards, int count) {
        return Ranked(rewards, count, [](float a, float b) { return a < b; });
    }

private:
    // `less` must be a strict comparison, as std::stable_sort requires. For weights 2, 5, 5 and a
    // count of 2, BestReward gives both fives in input order, and WorstReward gives the 2 and the
    // first 5.
    template <typename T, typename Less>
    static std::vector<T*> Ranked(const std::vector<T*>& rewards, int count, Less less) {
        std::vector<T*> out;
        for (T* r : rewards)
            if (r && r->CanCollect()) out.push_back(r);
        std::stable_sort(out.begin(), out.end(),
                         [&](T* a, T* b) { return less(a->RewardWeight(), b->RewardWeight()); });
        // A negative count means no cut, and 0 gives an empty list. Null and uncollectable entries
        // are already gone, so the result may be shorter than `count`.
        if (count >= 0 && static_cast<std::size_t>(count) < out.size())
            out.resize(static_cast<std::size_t>(count));
        return out;
    }
};

}  // namespace Quorvin::ResourcesFramework
