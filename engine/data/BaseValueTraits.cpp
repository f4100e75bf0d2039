#include "engine/data/BaseValueTraits.h"

namespace engine {

namespace {
// Reads exactly `count` numbers from a list; false when the node is anything else.
bool Numbers(const nlohmann::json& node, std::size_t count, float* out) {
    if (!node.is_array() || node.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        double d = 0;
        if (!detail::JsonToDouble(node[i], d) || !detail::DoubleToFloat(d, out[i])) return false;
    }
    return true;
}
bool Number(const nlohmann::json& node, const char* key, float& out) {
    auto it = node.find(key);
    double d = 0;
    return it != node.end() && detail::JsonToDouble(*it, d) && detail::DoubleToFloat(d, out);
}
}  // namespace

nlohmann::json DataTraits<Color>::Write(WriteContext&, const Color& c) {
    return nlohmann::json::array({detail::FloatToJson(c.r), detail::FloatToJson(c.g),
                                  detail::FloatToJson(c.b), detail::FloatToJson(c.a)});
}

void DataTraits<Color>::Read(ReadContext& ctx, const nlohmann::json& node, Color& c) {
    float v[4] = {0, 0, 0, 1};
    if (Numbers(node, 4, v) || Numbers(node, 3, v)) {
        c = Color(v[0], v[1], v[2], v[3]);
        return;
    }
    if (node.is_string() && ColorUtility::TryParseHtmlString(node.get_ref<const std::string&>(), c)) return;
    detail::WarnMismatch(ctx, "a colour ([r, g, b, a] or \"#RRGGBB\")", node);
}

nlohmann::json DataTraits<Color32>::Write(WriteContext&, const Color32& c) {
    return nlohmann::json::array({c.r, c.g, c.b, c.a});
}

void DataTraits<Color32>::Read(ReadContext& ctx, const nlohmann::json& node, Color32& c) {
    if (node.is_array() && (node.size() == 4 || node.size() == 3)) {
        std::uint8_t bytes[4] = {0, 0, 0, 255};
        bool ok = true;
        const std::size_t count = node.size() < 4 ? node.size() : 4;
        for (std::size_t i = 0; i < count; ++i) {
            if (!node[i].is_number_integer() || node[i].get<std::int64_t>() < 0 ||
                node[i].get<std::int64_t>() > 255)
                ok = false;
            else
                bytes[i] = static_cast<std::uint8_t>(node[i].get<std::int64_t>());
        }
        if (ok) {
            c = Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
            return;
        }
    }
    Color parsed;
    if (node.is_string() && ColorUtility::TryParseHtmlString(node.get_ref<const std::string&>(), parsed)) {
        c = Color32(parsed);
        return;
    }
    detail::WarnMismatch(ctx, "a byte colour ([r, g, b, a] of 0..255 or \"#RRGGBB\")", node);
}

nlohmann::json DataTraits<Rect>::Write(WriteContext&, const Rect& r) {
    return {{"x", detail::FloatToJson(r.x)},
            {"y", detail::FloatToJson(r.y)},
            {"width", detail::FloatToJson(r.width)},
            {"height", detail::FloatToJson(r.height)}};
}

void DataTraits<Rect>::Read(ReadContext& ctx, const nlohmann::json& node, Rect& r) {
    Rect out;
    if (node.is_object() && Number(node, "x", out.x) && Number(node, "y", out.y) &&
        Number(node, "width", out.width) && Number(node, "height", out.height)) {
        r = out;
        return;
    }
    detail::WarnMismatch(ctx, "a rect {\"x\", \"y\", \"width\", \"height\"}", node);
}

nlohmann::json DataTraits<Bounds>::Write(WriteContext& ctx, const Bounds& b) {
    return {{"center", DataTraits<Vector3>::Write(ctx, b.center)},
            {"size", DataTraits<Vector3>::Write(ctx, b.size())}};
}

void DataTraits<Bounds>::Read(ReadContext& ctx, const nlohmann::json& node, Bounds& b) {
    float center[3], size[3];
    if (node.is_object() && node.contains("center") && node.contains("size") &&
        Numbers(node["center"], 3, center) && Numbers(node["size"], 3, size)) {
        b = Bounds(Vector3(center[0], center[1], center[2]), Vector3(size[0], size[1], size[2]));
        return;
    }
    detail::WarnMismatch(ctx, "bounds {\"center\": [x, y, z], \"size\": [x, y, z]}", node);
}

nlohmann::json DataTraits<AnimationCurve>::Write(WriteContext&, const AnimationCurve& curve) {
    nlohmann::json keys = nlohmann::json::array();
    for (const Keyframe& k : curve.keys())
        keys.push_back({detail::FloatToJson(k.time), detail::FloatToJson(k.value),
                        detail::FloatToJson(k.inTangent), detail::FloatToJson(k.outTangent)});
    return {{"keys", std::move(keys)}};
}

void DataTraits<AnimationCurve>::Read(ReadContext& ctx, const nlohmann::json& node, AnimationCurve& curve) {
    if (!node.is_object() || !node.contains("keys") || !node["keys"].is_array()) {
        detail::WarnMismatch(ctx, "a curve {\"keys\": [[time, value, inTangent, outTangent], ...]}", node);
        return;
    }
    std::vector<Keyframe> keys;
    const nlohmann::json& list = node["keys"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& k = list[i];
        float v[4] = {0, 0, 0, 0};
        Keyframe key;
        if (Numbers(k, 4, v) || Numbers(k, 2, v)) {
            key = Keyframe(v[0], v[1], v[2], v[3]);
        } else if (k.is_object() && Number(k, "time", key.time) && Number(k, "value", key.value)) {
            Number(k, "inTangent", key.inTangent);
            Number(k, "outTangent", key.outTangent);
        } else {
            auto scope = ctx.PushIndex(i);
            detail::WarnMismatch(ctx, "a key [time, value, inTangent, outTangent]", k);
            continue;
        }
        keys.push_back(key);
    }
    curve.SetKeys(std::move(keys));
}

}  // namespace engine
