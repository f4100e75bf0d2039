#pragma once
// A value for each of the two phone platforms; `Value()` is the one of the platform the game runs
// as (`--platform`, Android by default).
#include <string>

#include "engine/data/Archive.h"
#include "engine/device/SystemInfo.h"

namespace Quorvin {

template <typename V>
class MultiPlatformInfo {
public:
    MultiPlatformInfo() = default;
    MultiPlatformInfo(V android, V ios) : _android(std::move(android)), _ios(std::move(ios)) {}

    const V& AndroidValue() const { return _android; }
    const V& IosValue() const { return _ios; }
    const V& Value() const {
        return engine::SystemInfo::Platform() == engine::BuildPlatform::IOS ? _ios : _android;
    }

    void Serialize(engine::Archive& ar) {
        ar.Field("_android", _android);
        ar.Field("_ios", _ios);
    }

protected:
    V _android{};
    V _ios{};
};

class MultiPlatformBoolInfo : public MultiPlatformInfo<bool> {
public:
    using MultiPlatformInfo<bool>::MultiPlatformInfo;
    static MultiPlatformBoolInfo AllInclude() { return {true, true}; }
};
class MultiPlatformFloatInfo : public MultiPlatformInfo<float> {
public:
    using MultiPlatformInfo<float>::MultiPlatformInfo;
};
class MultiPlatformIntInfo : public MultiPlatformInfo<int> {
public:
    using MultiPlatformInfo<int>::MultiPlatformInfo;
};
class MultiPlatformStringInfo : public MultiPlatformInfo<std::string> {
public:
    using MultiPlatformInfo<std::string>::MultiPlatformInfo;
};

}  // namespace Quorvin
