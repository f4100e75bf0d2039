#pragma once
// Keyed values that add up: each key holds one value (new values under a known key merge into it
// unless reset), and Sum merges them all in insertion order. Used for stacked modifiers (speed
// bonuses by source, offsets by owner).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/MathTypes.h"

namespace Quorvin {

template <typename T>
class ValuesList {
public:
    virtual ~ValuesList() = default;

    // The neutral value.
    virtual T Default() const = 0;
    virtual T MergeValues(const T& oldValue, const T& newValue) const = 0;

    void AddValue(std::string_view key, const T& value, bool shouldResetExisted = false) {
        _isChanged = true;
        auto it = _valuesIndexes.find(std::string(key));
        if (it != _valuesIndexes.end()) {
            T& slot = _values[it->second];
            slot = shouldResetExisted ? value : MergeValues(slot, value);
            return;
        }
        ++_uniqueCount;
        _valuesIndexes.emplace(std::string(key), _values.size());
        _values.push_back(value);
    }
    void SetValue(std::string_view key, const T& value) { AddValue(key, value, true); }
    // Every other key keeps its own value. UniqueCount is not lowered.
    void RemoveValue(std::string_view key) {
        auto it = _valuesIndexes.find(std::string(key));
        if (it == _valuesIndexes.end()) return;
        _isChanged = true;
        const std::size_t removed = it->second;
        _valuesIndexes.erase(it);
        _values.erase(_values.begin() + static_cast<long>(removed));
        for (auto& [name, index] : _valuesIndexes)
            if (index > removed) --index;
    }
    T GetValue(std::string_view key) const {
        auto it = _valuesIndexes.find(std::string(key));
        return it == _valuesIndexes.end() ? Default() : _values[it->second];
    }
    T Sum() {
        if (!_isChanged) return _lastSum;
        T sum = Default();
        for (const T& v : _values)
            sum = MergeValues(sum, v);
        _lastSum = sum;
        _isChanged = false;
        return sum;
    }
    // How many times a new key was added.
    int UniqueCount() const { return _uniqueCount; }

private:
    T _lastSum{};
    bool _isChanged = true;
    int _uniqueCount = 0;
    std::vector<T> _values;
    std::unordered_map<std::string, std::size_t> _valuesIndexes;
};

class FloatValuesList final : public ValuesList<float> {
public:
    float Default() const override { return 0.0f; }
    float MergeValues(const float& oldValue, const float& newValue) const override {
        return oldValue + newValue;
    }
};

class IntValuesList final : public ValuesList<int> {
public:
    int Default() const override { return 0; }
    int MergeValues(const int& oldValue, const int& newValue) const override { return oldValue + newValue; }
};

class Vector3ValuesList final : public ValuesList<engine::Vector3> {
public:
    engine::Vector3 Default() const override { return engine::Vector3(0.0f); }
    engine::Vector3 MergeValues(const engine::Vector3& oldValue,
                                const engine::Vector3& newValue) const override {
        return oldValue + newValue;
    }
};

}  // namespace Quorvin
