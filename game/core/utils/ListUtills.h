#pragma once
// Collection helpers: safe and wrapping index clamps, random picks (from the shared engine
// random stream), shuffling, first-N and last-item reads, joining and averaging.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/MathTypes.h"
#include "engine/base/Random.h"

namespace Quorvin {

struct ListUtills {
    // `list` and `target` are different lists.
    template <typename T>
    static void Add(std::vector<T>& target, const std::vector<T>& list) {
        target.insert(target.end(), list.begin(), list.end());
    }

    // 0 below the range, the last index above it; an empty collection gives -1 (0 for a negative
    // index).
    template <typename C>
    static int ClampIndex(const C& collection, int index) {
        const int count = static_cast<int>(std::size(collection));
        if (index < 0) return 0;
        if (index > count - 1) return count - 1;
        return index;
    }
    // 0 at or past the end, the last index below 0 (no modulo: 7 in a collection of 5 gives 0).
    template <typename C>
    static int ClampIndexCircle(const C& collection, int index) {
        const int count = static_cast<int>(std::size(collection));
        if (index >= count) return 0;
        if (index < 0) return count - 1;
        return index;
    }
    // |index| modulo the count; |index| itself for an empty collection.
    template <typename C>
    static int ClampIndexByRemainder(const C& collection, int index) {
        const int count = static_cast<int>(std::size(collection));
        const int absolute = std::abs(index);
        return count == 0 ? absolute : absolute % count;
    }
    // The list is not empty.
    template <typename T>
    static const T& GetElementSafeByIndex(const std::vector<T>& list, int index, bool takeNearest) {
        return list[static_cast<std::size_t>(takeNearest ? ClampIndex(list, index)
                                                         : ClampIndexCircle(list, index))];
    }

    // Uniform in [0, count); 0 for an empty collection.
    template <typename C>
    static int GetRandomIndex(const C& collection) {
        return engine::Random::Range(0, static_cast<int>(std::size(collection)));
    }
    // T's default value for an empty collection.
    template <typename T>
    static T GetRandomElement(const std::vector<T>& collection) {
        if (collection.empty()) return T{};
        return collection[static_cast<std::size_t>(GetRandomIndex(collection))];
    }
    // The collection is not empty.
    template <typename T>
    static T GetRandomElement(const std::vector<T>& collection, int& index) {
        index = GetRandomIndex(collection);
        return collection[static_cast<std::size_t>(index)];
    }
    // Among the items not equal to `excludedElement`; T's default when none is left.
    template <typename T>
    static T GetRandomElement(const std::vector<T>& collection, const T& excludedElement) {
        std::vector<T> left;
        for (const T& item : collection)
            if (!(item == excludedElement)) left.push_back(item);
        return GetRandomElement(left);
    }
    // Among the items `excludedElements` does not contain; T's default when none is left.
    template <typename T>
    static T GetRandomElement(const std::vector<T>& collection, const std::vector<T>& excludedElements) {
        std::vector<T> left;
        for (const T& item : collection)
            if (std::find(excludedElements.begin(), excludedElements.end(), item) == excludedElements.end())
                left.push_back(item);
        return GetRandomElement(left);
    }

    template <typename T>
    static std::vector<T> GetFirstNElements(const std::vector<T>& list, int count) {
        const auto n = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(list.size())));
        return std::vector<T>(list.begin(), list.begin() + static_cast<long>(n));
    }

    // In place: for a from the count down to 2, the item at a random index below a swaps with
    // the item at a - 1. Fewer than 2 items draw no random number.
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        if (list.size() < 2) return;
        for (int a = static_cast<int>(list.size()); a >= 2; --a) {
            using std::swap;
            swap(list[static_cast<std::size_t>(engine::Random::Range(0, a))],
                 list[static_cast<std::size_t>(a - 1)]);
        }
    }

    // The list is not empty.
    template <typename T>
    static const T& LastItem(const std::vector<T>& list) {
        return list.back();
    }
    template <typename T>
    static T LastItemOrDefault(const std::vector<T>& list, T defaultValue) {
        return list.empty() ? defaultValue : list.back();
    }

    template <typename C, typename Selector>
    static std::string ToJoinedString(const C& collection, Selector selector, std::string_view separator) {
        std::string out;
        bool first = true;
        for (const auto& item : collection) {
            if (!first) out += separator;
            first = false;
            out += selector(item);
        }
        return out;
    }

    // Component-wise mean (not a number for an empty collection).
    static engine::Vector3 Average(const std::vector<engine::Vector3>& collection) {
        engine::Vector3 sum(0.0f);
        for (const auto& v : collection)
            sum += v;
        return sum / static_cast<float>(collection.size());
    }
};

}  // namespace Quorvin
