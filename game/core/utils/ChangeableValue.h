#pragma once
// A value holder that reports changes: setting a different value (or the first value, even T's
// default) raises OnValueChangedEvent; setting the held value again does nothing.
#include <optional>

#include "engine/base/Event.h"

namespace Quorvin {

template <typename T>
class ChangeableValue {
public:
    engine::Event<> OnValueChangedEvent;

    T Value() const { return _value.value_or(T{}); }
    void SetValue(const T& value) {
        if (_value.has_value() && *_value == value) return;
        _value = value;
        OnValueChangedEvent.Raise();
    }

private:
    std::optional<T> _value;
};

}  // namespace Quorvin
