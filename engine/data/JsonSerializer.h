#pragma once
// Whole values to and from JSON through their field lists (see Archive.h for the field kinds).
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/Archive.h"

namespace engine {

class JsonSerializer {
public:
    template <typename T>
    static nlohmann::json ToJson(const T& value, WriteContext& ctx) {
        return detail::WriteValue(ctx, value);
    }
    template <typename T>
    static nlohmann::json ToJson(const T& value) {
        WriteContext ctx;
        return ToJson(value, ctx);
    }

    // Reads `node` into `value`; fields absent from the node keep their values. Problems are logged
    // through `ctx`; true when there were none.
    template <typename T>
    static bool FromJson(const nlohmann::json& node, T& value, ReadContext& ctx) {
        int before = ctx.Problems();
        detail::ReadValue(ctx, node, value);
        return ctx.Problems() == before;
    }
    template <typename T>
    static bool FromJson(const nlohmann::json& node, T& value, std::string fileForMessages = {}) {
        ReadContext ctx(std::move(fileForMessages));
        return FromJson(node, value, ctx);
    }

    // The name a value of type T is tagged with in save files ("float", "List<string>",
    // "Dictionary<string,LevelInfo>", the simple class name of a record).
    template <typename T>
    static std::string TypeTag() {
        return detail::DataTypeName<T>();
    }
};

}  // namespace engine
