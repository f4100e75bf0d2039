#pragma once
// How the engine's base value types appear in data:
//   Color           [r, g, b, a]; also read from [r, g, b] (opaque) and "#RRGGBB[AA]"
//   Color32         [r, g, b, a] in bytes; also "#RRGGBB[AA]"
//   Rect            {"x", "y", "width", "height"}
//   Bounds          {"center": [x, y, z], "size": [x, y, z]}
//   AnimationCurve  {"keys": [[time, value, inTangent, outTangent], ...]}; a key may also be
//                   {"time", "value", "inTangent", "outTangent"}
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/data/DataTraits.h"

namespace engine {

template <>
struct DataTraits<Color> {
    static nlohmann::json Write(WriteContext& ctx, const Color& c);
    static void Read(ReadContext& ctx, const nlohmann::json& node, Color& c);
    static std::string TypeName() { return "Color"; }
};

template <>
struct DataTraits<Color32> {
    static nlohmann::json Write(WriteContext& ctx, const Color32& c);
    static void Read(ReadContext& ctx, const nlohmann::json& node, Color32& c);
    static std::string TypeName() { return "Color32"; }
};

template <>
struct DataTraits<Rect> {
    static nlohmann::json Write(WriteContext& ctx, const Rect& r);
    static void Read(ReadContext& ctx, const nlohmann::json& node, Rect& r);
    static std::string TypeName() { return "Rect"; }
};

template <>
struct DataTraits<Bounds> {
    static nlohmann::json Write(WriteContext& ctx, const Bounds& b);
    static void Read(ReadContext& ctx, const nlohmann::json& node, Bounds& b);
    static std::string TypeName() { return "Bounds"; }
};

template <>
struct DataTraits<AnimationCurve> {
    static nlohmann::json Write(WriteContext& ctx, const AnimationCurve& curve);
    static void Read(ReadContext& ctx, const nlohmann::json& node, AnimationCurve& curve);
    static std::string TypeName() { return "AnimationCurve"; }
};

}  // namespace engine
