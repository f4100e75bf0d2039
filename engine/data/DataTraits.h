#pragma once
// Customisation point for value types that are neither built-in field kinds nor records:
//     template <> struct engine::DataTraits<MyValue> {
//         static nlohmann::json Write(WriteContext& ctx, const MyValue& v);
//         static void Read(ReadContext& ctx, const nlohmann::json& node, MyValue& v);  // warn + keep on bad
//         data static std::string TypeName();  // name used in save files ("Vector3")
//     };
// The maths types (glm vectors and quaternions) are described here.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/data/DataContext.h"

namespace engine {

template <typename T>
struct DataTraits;

template <typename T>
concept HasDataTraits = requires {
    sizeof(DataTraits<T>);
};

namespace detail {

// A float as the shortest decimal that reads back to the same float ("0.1", not
// "0.10000000149011612"); NaN and infinities, which JSON lacks, as strings.
inline nlohmann::json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof(buf), f).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    return d;
}
inline nlohmann::json DoubleToJson(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    return d;
}
// Reads a number (or one of the strings above); false when the node is neither.
bool JsonToDouble(const nlohmann::json& node, double& out);
// `d` as a float: NaN and infinities stay what they are, a finite number past the float range
// is refused (false) rather than cast.
bool DoubleToFloat(double d, float& out);
// `d` as a whole number of type I; false when it has a fraction or is out of I's range.
template <typename I>
bool DoubleToInteger(double d, I& out) {
    if (!std::isfinite(d) || d != std::trunc(d)) return false;
    // Both bounds are zero or powers of two, so they are exact in a double.
    const double lo = static_cast<double>(std::numeric_limits<I>::min());
    const double limit = std::ldexp(1.0, std::numeric_limits<I>::digits);  // I's max + 1
    if (d < lo || d >= limit) return false;
    out = static_cast<I>(d);
    return true;
}
// "expected X, found a string ("abc")": the usual wrong-type warning.
void WarnMismatch(ReadContext& ctx, std::string_view expected, const nlohmann::json& found);

}  // namespace detail

// glm vectors: [x, y] / [x, y, z] / [x, y, z, w]; {"x": .., "y": ..} objects are read too.
template <glm::length_t L, typename T, glm::qualifier Q>
struct DataTraits<glm::vec<L, T, Q>> {
    using V = glm::vec<L, T, Q>;
    static nlohmann::json Write(WriteContext&, const V& v) {
        nlohmann::json out = nlohmann::json::array();
        for (glm::length_t i = 0; i < L; ++i) {
            if constexpr (std::is_same_v<T, float>)
                out.push_back(detail::FloatToJson(v[i]));
            else
                out.push_back(v[i]);
        }
        return out;
    }
    static void Read(ReadContext& ctx, const nlohmann::json& node, V& v) {
        static constexpr const char* axes[] = {"x", "y", "z", "w"};
        V result = v;
        for (glm::length_t i = 0; i < L; ++i) {
            const nlohmann::json* c = nullptr;
            if (node.is_array() && node.size() == static_cast<std::size_t>(L))
                c = &node[i];
            else if (node.is_object() && node.contains(axes[i]))
                c = &node[axes[i]];
            double d = 0;
            if (!c || !detail::JsonToDouble(*c, d)) {
                detail::WarnMismatch(ctx, "a list of " + std::to_string(L) + " numbers", node);
                return;
            }
            bool fits = false;
            if constexpr (std::is_same_v<T, float>)
                fits = detail::DoubleToFloat(d, result[i]);
            else if constexpr (std::is_integral_v<T>)
                fits = detail::DoubleToInteger(d, result[i]);
            else {
                result[i] = static_cast<T>(d);
                fits = true;
            }
            if (!fits) {
                ctx.Warn("component " + c->dump() + " is out of range for this vector; value kept");
                return;
            }
        }
        v = result;
    }
    static std::string TypeName() {
        std::string name = "Vector" + std::to_string(L);
        if constexpr (std::is_integral_v<T>) name += "Int";
        return name;
    }
};

// Quaternions: [x, y, z, w] (the identity is [0, 0, 0, 1]).
template <typename T, glm::qualifier Q>
struct DataTraits<glm::qua<T, Q>> {
    using Quat = glm::qua<T, Q>;
    static nlohmann::json Write(WriteContext& ctx, const Quat& q) {
        return DataTraits<glm::vec<4, T, Q>>::Write(ctx, glm::vec<4, T, Q>(q.x, q.y, q.z, q.w));
    }
    static void Read(ReadContext& ctx, const nlohmann::json& node, Quat& q) {
        glm::vec<4, T, Q> v(q.x, q.y, q.z, q.w);
        DataTraits<glm::vec<4, T, Q>>::Read(ctx, node, v);
        q = Quat(v.w, v.x, v.y, v.z);
    }
    static std::string TypeName() { return "Quaternion"; }
};

}  // namespace engine
