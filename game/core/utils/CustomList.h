#pragma once
// A growable array list whose growth is bounded for large lists: the capacity doubles from 4 up
// to BigCapacity, then grows by 4 at a time. Items() exposes the backing array (its length is the
// capacity) for tight loops. Indexes outside [0, Count) are programming errors.
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Quorvin {

template <typename T>
class CustomList {
public:
    static constexpr int DefaultCapacity = 4;

    CustomList() : _items(s_emptyArray) {}
    explicit CustomList(int capacity)
        : _items(capacity > 0 ? std::vector<T>(static_cast<std::size_t>(capacity)) : s_emptyArray) {}
    CustomList(int capacity, int bigCapacity) : CustomList(capacity) { BigCapacity = bigCapacity; }

    int BigCapacity = 10000;

    int Count() const { return _size; }
    int Capacity() const { return static_cast<int>(_items.size()); }
    // Below Count is not allowed.
    void SetCapacity(int value) {
        if (value == Capacity()) return;
        if (value < _size) throw std::invalid_argument("CustomList capacity below its count");
        if (value <= 0) {
            _items = s_emptyArray;
            return;
        }
        std::vector<T> items(static_cast<std::size_t>(value));
        std::move(_items.begin(), _items.begin() + _size, items.begin());
        _items = std::move(items);
    }

    const T& operator[](int index) const { return _items[Checked(index)]; }
    void Set(int index, T value) {
        _items[Checked(index)] = std::move(value);
        ++_version;
    }

    void Add(T item) {
        ++_version;
        if (_size < Capacity()) {
            _items[static_cast<std::size_t>(_size++)] = std::move(item);
            return;
        }
        AddWithResize(std::move(item));
    }
    void EnsureCapacity(int min) {
        const int length = Capacity();
        if (length >= min) return;
        int grown = length == 0 ? DefaultCapacity : (length < BigCapacity ? length * 2 : length + 4);
        SetCapacity(std::max(grown, min));
    }
    void Clear() {
        ++_version;
        std::fill(_items.begin(), _items.begin() + _size, T{});
        _size = 0;
    }

    std::vector<T>& Items() { return _items; }
    const std::vector<T>& Items() const { return _items; }
    int Version() const { return _version; }

private:
    inline static const std::vector<T> s_emptyArray{};

    void AddWithResize(T item) {
        EnsureCapacity(_size + 1);
        _items[static_cast<std::size_t>(_size++)] = std::move(item);
    }
    std::size_t Checked(int index) const {
        // Compared as unsigned, so negative indexes fail too.
        if (static_cast<unsigned>(index) >= static_cast<unsigned>(_size))
            throw std::out_of_range("Out of range in CustomList");
        return static_cast<std::size_t>(index);
    }

    std::vector<T> _items;
    int _size = 0;
    int _version = 0;
};

}  // namespace Quorvin
