/*
 * Converts a value to or from JSON by picking one branch per type at compile time in ReadValue and
 * WriteValue. Lists, maps and optionals call back into that dispatch for their items, while
 * records hand over to their own Serialize through an Archive. Problems are logged on the context
 * and reading goes on. What a failed read leaves behind depends on the kind: a scalar, list or map
 * of the wrong kind keeps its old value, whereas a reference that cannot be resolved is emptied.
 */
#pragma once
// Reading and writing one value of each field kind. Included by Archive.h; not for direct use.
//
// Field kinds:
//   bool; integers (range checked); float and double (NaN and infinities as strings);
//   std::string; enums (by name when the enum has EnumNames, else by number; both are read);
//   glm vectors and quaternions, Color, Color32, Rect, Bounds, AnimationCurve (BaseValueTraits.h),
//   DateTime and anything with a DataTraits specialisation;
//   std::vector; std::map / std::unordered_map keyed by string, enum (by name) or integer;
//   std::optional (null when empty);
//   records (a Serialize(Archive&) member), nested as JSON objects;
//   polymorphic records through std::unique_ptr / std::shared_ptr of a base: "$type" holds the
//     simple class name and the object is made through TypeRegistry<Base>;
//   Ref<T> references (see engine/data/References.h);
//   shared assets: std::shared_ptr<T> / std::shared_ptr<const T> of an asset class, as asset
//     references (see engine/data/AssetReference.h), also in lists and maps.
#include <charconv>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Lifetime.h"
#include "engine/base/TypeName.h"
#include "engine/data/AssetReference.h"
#include "engine/data/BaseValueTraits.h"
#include "engine/data/DataContext.h"
#include "engine/data/DataTraits.h"
#include "engine/data/DateTime.h"
#include "engine/data/EnumNames.h"
#include "engine/data/References.h"
#include "engine/data/detail/ScalarIO.h"

namespace engine::detail {

// ---- records -------------------------------------------------------------------------------

template <typename T>
void ReadRecord(ReadContext& ctx, const nlohmann::json& node, T& value) {
    // A node of the wrong kind leaves the record untouched, and neither Serialize nor OnAfterLoad
    // runs.
    if (!node.is_object()) {
        WarnMismatch(ctx, "an object", node);
        return;
    }
    Archive ar(ctx, node);
    value.Serialize(ar);
    // Has to follow Serialize, since only that run shows which fields the record asks for.
    ar.ReportUnknownFields();
    // The hook is optional and runs even if some fields had problems, so it must cope with fields
    // still at their earlier values. It is looked up on the static type T: for an object read
    // through a base pointer, the base must declare it, as a virtual, for a derived version to
    // run.
    if constexpr (requires { value.OnAfterLoad(); }) value.OnAfterLoad();
}

template <typename T>
nlohmann::json WriteRecord(WriteContext& ctx, const T& value) {
    // Starts as an empty object, so a record without fields is written as {} and not as null.
    nlohmann::json out = nlohmann::json::object();
    Archive ar(ctx, out);
    // Serialize is one function for both directions; in writing mode it only reads the fields.
    const_cast<T&>(value).Serialize(ar);
    return out;
}

// Fills the object behind an owning pointer, creating or replacing it when needed. An object that
// already has the right class is reused, so fields absent from the node keep their values; with a
// shared_ptr, other holders see the change too.
template <typename P>
void ReadOwned(ReadContext& ctx, const nlohmann::json& node, P& value) {
    using B = typename P::element_type;
    if (node.is_null()) {
        value.reset();
        return;
    }
    if (!node.is_object()) {
        WarnMismatch(ctx, "an object or null", node);
        return;
    }
    auto typeIt = node.find("$type");
    if (typeIt != node.end()) {
        if (!typeIt->is_string()) {
            ctx.Warn("\"$type\" must be a class name; left empty");
            value.reset();
            return;
        }
        const std::string& name = typeIt->template get_ref<const std::string&>();
        // Only a different class, or an empty pointer, calls for a new object. If value holds an
        // instance of the named class, it is filled in place.
        if (!value || TypeNameOf(*value) != name) {
            std::unique_ptr<B> made;
            // A polymorphic base can have many classes, so the registry makes the object by name.
            // A plain B can only be itself, and any other name counts as unknown.
            if constexpr (std::is_polymorphic_v<B>)
                made = TypeRegistry<B>::Create(name);
            else if (name == TypeName<B>())
                made = std::make_unique<B>();
            // An unknown name empties the pointer, even if it held an object before, so data meant
            // for one class is not read into another.
            if (!made) {
                ctx.Warn("unknown type '" + name + "' (no class of that name is registered as " +
                         TypeName<B>() + "); left empty");
                value.reset();
                return;
            }
            // The previous object is released only here, after its replacement exists.
            value = std::move(made);
        }
    } else if (!value) {
        // Without "$type" the declared class is the only candidate. An object already present
        // skips this and is filled whatever its class.
        if constexpr (std::is_default_constructible_v<B> && !std::is_abstract_v<B>) {
            value = P(new B());
        } else {
            // The pointer was empty on entry to this branch, so returning leaves it empty.
            ctx.Warn("missing \"$type\" for an element of abstract class " + TypeName<B>() + "; left empty");
            return;
        }
    }
    // The static type passed on is B, so the fields of a derived class are reached only if B
    // declares Serialize as virtual.
    ReadRecord(ctx, node, *value);
}

// The counterpart of ReadOwned: an empty pointer becomes null, and the class name is added only
// for polymorphic bases, where the reader could not otherwise tell which class to make.
template <typename P>
nlohmann::json WriteOwned(WriteContext& ctx, const P& value) {
    using B = typename P::element_type;
    if (!value) return nullptr;
    nlohmann::json out = WriteRecord(ctx, *value);
    if constexpr (std::is_polymorphic_v<B>) {
        // Takes the name of the object's actual class, not of B, because that is what the reader
        // passes to the registry.
        std::string name = TypeNameOf(*value);
        if (!TypeRegistry<B>::Has(name))
            ctx.Warn("class '" + name + "' is not registered as " + TypeName<B>() +
                     "; it will not load back");
        // Set after the record is written, so it replaces any field that Serialize stored under
        // the same key.
        out["$type"] = std::move(name);
    }
    return out;
}

// ---- references ----------------------------------------------------------------------------

template <typename T>
void ReadReference(ReadContext& ctx, const nlohmann::json& node, Ref<T>& value) {
    static_assert(std::is_base_of_v<Trackable, T>, "Ref<T> fields need a Trackable target");
    if (node.is_null()) {
        value.Reset();
        return;
    }
    if (!node.is_object()) {
        WarnMismatch(ctx, "a reference ({\"$ref\": id}, {\"$guid\": ...}, {\"$path\": ...}) or null", node);
        value.Reset();
        return;
    }
    if (!ctx.resolver) {
        ctx.Warn("references cannot be resolved in this data; left empty");
        value.Reset();
        return;
    }
    Trackable* target = ctx.resolver->Resolve(ctx, node);
    // No warning here, because Resolve has already logged the reason.
    if (!target) {
        value.Reset();
        return;
    }
    T* typed = CastReference<T>(target);
    if (!typed) {
        ctx.Warn("referenced object is a " + TypeNameOf(*target) + ", not a " + TypeName<T>() +
                 "; left empty");
        value.Reset();
        return;
    }
    value = Ref<T>(typed);
}

template <typename T>
nlohmann::json WriteReference(WriteContext& ctx, const Ref<T>& value) {
    // An empty reference is normal and written as null without a warning; only a live target that
    // gets no name is reported below.
    T* target = value.Get();
    if (!target) return nullptr;
    // With no namer the result is a default json, which is null, so both cases share the warning.
    nlohmann::json named = ctx.namer ? ctx.namer->Name(ctx, target) : nlohmann::json();
    if (named.is_null())
        ctx.Warn("reference to a " + TypeNameOf(*target) + " that this file cannot name; written as empty");
    return named;
}

// ---- shared assets ------------------------------------------------------------------------

template <typename P>
void ReadAsset(ReadContext& ctx, const nlohmann::json& node, P& value) {
    using T = typename P::element_type;
    using U = std::remove_const_t<T>;
    // The cast makes no check at run time; it relies on ReadAssetReference returning an asset of
    // the class described by AssetTypeInfo, or nothing. The result is assigned in either case, so
    // an empty one clears the field. Const is stripped for the cast and comes back on assignment.
    value = std::static_pointer_cast<U>(ReadAssetReference(ctx, node, AssetTypeInfo::Of<T>()));
}

template <typename P>
nlohmann::json WriteAsset(WriteContext& ctx, const P& value) {
    using T = typename P::element_type;
    using U = std::remove_const_t<T>;
    // Drops const only to fit the parameter; the new pointer shares ownership and the asset is not
    // copied.
    return WriteAssetReference(ctx, std::const_pointer_cast<U>(value), AssetTypeInfo::Of<T>());
}

// ---- dispatch ------------------------------------------------------------------------------

template <typename T>
bool ReadHeldValue(ReadContext& ctx, const nlohmann::json& node, T& value);

// The order of the branches matters. DataTraits come first so that a specialisation overrides the
// built-in handling, bool comes before the integers because it is an integral type too, and asset
// pointers come before owning pointers because both match shared_ptr.
template <typename T>
void ReadValue(ReadContext& ctx, const nlohmann::json& node, T& value) {
    if constexpr (HasDataTraits<T>) {
        DataTraits<T>::Read(ctx, node, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        ReadBool(ctx, node, value);
    } else if constexpr (std::is_enum_v<T>) {
        ReadEnum(ctx, node, value);
    } else if constexpr (std::is_integral_v<T>) {
        ReadInteger(ctx, node, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        ReadFloating(ctx, node, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        ReadString(ctx, node, value);
    } else if constexpr (IsVector<T>::value) {
        if (!node.is_array()) {
            WarnMismatch(ctx, "a list", node);
            return;
        }
        using E = typename T::value_type;
        // Built aside and moved in at the end, so the data replaces the whole list and old
        // elements are not merged in.
        T list;
        // Elements start out value-initialised and a bad one keeps its slot: [1, "x", 3] read as a
        // list of int gives 1, 0, 3 and one warning.
        list.resize(node.size());
        for (std::size_t i = 0; i < node.size(); ++i) {
            auto scope = ctx.PushIndex(i);
            // A vector<bool> hands out proxy objects that cannot bind to bool&, so the element
            // goes through a local.
            if constexpr (std::is_same_v<E, bool>) {
                bool b = false;
                ReadValue(ctx, node[i], b);
                list[i] = b;
            } else {
                ReadValue(ctx, node[i], list[i]);
            }
        }
        value = std::move(list);
    } else if constexpr (IsMap<T>::value) {
        if (!node.is_object()) {
            WarnMismatch(ctx, "a map (an object of key: value)", node);
            return;
        }
        // Like a list, a map is replaced as a whole; keys absent from the node are gone
        // afterwards.
        T map;
        for (auto it = node.begin(); it != node.end(); ++it) {
            auto scope = ctx.PushKey(it.key());
            typename T::key_type key{};
            // A bad key drops its entry, since there is nothing to store it under. A bad value
            // under a good key is still stored, as a default item.
            if (!KeyFromString(ctx, it.key(), key)) continue;
            typename T::mapped_type item{};
            ReadValue(ctx, it.value(), item);
            // Different texts can parse to the same key, and the later one wins. The keys "01" and
            // "1" both give 1; nlohmann's json iterates in sorted order, so the value under "1"
            // stays.
            map.insert_or_assign(std::move(key), std::move(item));
        }
        value = std::move(map);
    } else if constexpr (IsOptional<T>::value) {
        if (node.is_null()) {
            value.reset();
            return;
        }
        // An engaged optional is read in place, so a record inside keeps the fields the node
        // leaves out and a wrong kind keeps the old value.
        if (value) {
            ReadValue(ctx, node, *value);
            return;
        }
        // An empty optional takes a value only when the data holds one: a wrong kind leaves it
        // empty instead of engaged with a default.
        typename T::value_type item{};
        // For an empty optional<int>, the node 5 engages it, while "x" logs a warning and leaves
        // it empty.
        if (ReadHeldValue(ctx, node, item)) value = std::move(item);
    } else if constexpr (IsAssetPtr<T>::value) {
        ReadAsset(ctx, node, value);
    } else if constexpr (IsOwningPtr<T>::value) {
        ReadOwned(ctx, node, value);
    } else if constexpr (IsRef<T>::value) {
        ReadReference(ctx, node, value);
    } else if constexpr (SerializableRecord<T>) {
        ReadRecord(ctx, node, value);
    } else {
        static_assert(AlwaysFalse<T>,
                      "no way to read this field kind: add Serialize(Archive&) or DataTraits");
    }
}

// Reads `node` into `value` and tells whether the node held a value of T's kind: a scalar read
// without a problem, or a list, map or record (a bad item or field inside those is warned about
// and skipped, and the rest still counts).
template <typename T>
bool ReadHeldValue(ReadContext& ctx, const nlohmann::json& node, T& value) {
    const int before = ctx.Problems();
    ReadValue(ctx, node, value);
    // Containers and records are judged by the node's kind and not by the problem count. An empty
    // optional list of int given [1, "x"] logs one problem and still becomes engaged with 1, 0.
    // For the remaining kinds, a single problem means no value was held.
    if constexpr (IsVector<T>::value)
        return node.is_array();
    else if constexpr (IsMap<T>::value || SerializableRecord<T>)
        return node.is_object();
    else
        return ctx.Problems() == before;
}

// Mirrors ReadValue branch for branch. A type handled in one and not in the other can be compiled
// in one direction only, so new kinds belong in both, in the same order.
template <typename T>
nlohmann::json WriteValue(WriteContext& ctx, const T& value) {
    if constexpr (HasDataTraits<T>) {
        return DataTraits<T>::Write(ctx, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return WriteEnum(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        // Floats take their own route instead of being widened to double, so the writer knows the
        // value has only float precision.
        return FloatToJson(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return DoubleToJson(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsVector<T>::value) {
        nlohmann::json out = nlohmann::json::array();
        std::size_t i = 0;
        for (const auto& item : value) {
            auto scope = ctx.PushIndex(i++);
            // The items of a vector<bool> may be proxies, whose type has no branch in this
            // dispatch, hence the cast to a real bool.
            if constexpr (std::is_same_v<typename T::value_type, bool>)
                out.push_back(static_cast<bool>(item));
            else
                out.push_back(WriteValue(ctx, item));
        }
        return out;
    } else if constexpr (IsMap<T>::value) {
        // nlohmann's json keeps object keys sorted, so an unordered_map gives the same text
        // whatever its iteration order.
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, item] : value) {
            std::string text = KeyToString(key);
            auto scope = ctx.PushKey(text);
            out[text] = WriteValue(ctx, item);
        }
        return out;
    } else if constexpr (IsOptional<T>::value) {
        // Null stands for empty, so an engaged optional whose content is itself written as null,
        // such as an empty reference, reads back as empty.
        if (!value) return nullptr;
        return WriteValue(ctx, *value);
    } else if constexpr (IsAssetPtr<T>::value) {
        return WriteAsset(ctx, value);
    } else if constexpr (IsOwningPtr<T>::value) {
        return WriteOwned(ctx, value);
    } else if constexpr (IsRef<T>::value) {
        return WriteReference(ctx, value);
    } else if constexpr (SerializableRecord<T>) {
        return WriteRecord(ctx, value);
    } else {
        static_assert(AlwaysFalse<T>,
                      "no way to write this field kind: add Serialize(Archive&) or DataTraits");
    }
}

// ---- type names (save files tag each value with one) ---------------------------------------

template <typename T>
std::string DataTypeName() {
    // Builds the tag from the type alone, recursing into containers: a map from string to a vector
    // of int gives "Dictionary<string,List<int>>", with no space after the comma. The tags are
    // stored in save files, so changing a spelling makes it differ from those already written.
    if constexpr (HasDataTraits<T>)
        return DataTraits<T>::TypeName();
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_enum_v<T>)
        return TypeName<T>();
    else if constexpr (std::is_same_v<T, char>)
        return "char";
    else if constexpr (std::is_integral_v<T>) {
        // Chosen by size and not by C++ name, so types of equal width and signedness share a tag
        // on each platform. char is handled above; signed char arrives here and gives "byte".
        std::string base = sizeof(T) <= 1   ? "byte"
                           : sizeof(T) == 2 ? "short"
                           : sizeof(T) == 4 ? "int"
                                            : "long";
        // An unsigned 8-bit type becomes "ubyte" and an unsigned 64-bit one "ulong".
        if constexpr (std::is_unsigned_v<T>) return "u" + base;
        return base;
    } else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_floating_point_v<T>)
        return "double";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (IsVector<T>::value)
        return "List<" + DataTypeName<typename T::value_type>() + ">";
    else if constexpr (IsMap<T>::value)
        return "Dictionary<" + DataTypeName<typename T::key_type>() + "," +
               DataTypeName<typename T::mapped_type>() + ">";
    else if constexpr (IsOptional<T>::value)
        return DataTypeName<typename T::value_type>() + "?";
    else if constexpr (IsAssetPtr<T>::value)
        return std::string(std::remove_const_t<typename T::element_type>::AssetTypeName);
    else if constexpr (IsOwningPtr<T>::value)
        return TypeName<typename T::element_type>();
    else if constexpr (IsRef<T>::value)
        return "Ref<" + TypeName<typename IsRef<T>::Target>() + ">";
    else
        return TypeName<T>();
}

}  // namespace engine::detail
