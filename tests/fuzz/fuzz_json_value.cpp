// JSON text into a record of every field kind, and back out.
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "FuzzSupport.h"
#include "engine/base/Log.h"
#include "engine/data/DateTime.h"
#include "engine/data/JsonFile.h"
#include "engine/data/JsonSerializer.h"

namespace {

// The values have gaps and one is negative (B is 5, C is -3), so code that used them as an index
// into the name table would fail here.
enum class Named { A = 0, B = 5, C = -3 };
inline std::span<const engine::EnumName<Named>> EnumNames(Named) {
    static constexpr engine::EnumName<Named> names[] = {{Named::A, "A"}, {Named::B, "B"}, {Named::C, "C"}};
    return names;
}
// Unlike Named it has no EnumNames overload, so _numbered covers an enum without a name table,
// stored in one byte.
enum class Numbered : std::uint8_t { X = 1 };

struct Leaf {
    int _n = 0;
    std::string _s;
    void Serialize(engine::Archive& ar) {
        ar.Field("_n", _n, 0);
        ar.Field("_s", _s, "");
    }
};

struct Base {
    virtual ~Base() = default;
    float _f = 0;
    virtual void Serialize(engine::Archive& ar) { ar.Field("_f", _f, 0.0f); }
};
struct Derived : Base {
    std::vector<Leaf> _leaves;
    // The base call keeps _f in the record; without it a Derived would be read and written with
    // its leaves alone.
    void Serialize(engine::Archive& ar) override {
        Base::Serialize(ar);
        ar.Field("_leaves", _leaves);
    }
};

// A new kind of field needs both a member and a Field line, because Serialize is where the archive
// learns of it. The maps differ in key type (string, enum, signed and unsigned integers), as JSON
// object keys are text and have to be converted.
struct Everything {
    bool _b = false;
    std::int8_t _i8 = 0;
    std::uint16_t _u16 = 0;
    int _i = 0;
    std::int64_t _i64 = 0;
    std::uint64_t _u64 = 0;
    float _f = 0;
    double _d = 0;
    std::string _s;
    Named _named = Named::A;
    Numbered _numbered = Numbered::X;
    glm::vec2 _v2{0};
    glm::vec3 _v3{0};
    glm::ivec3 _iv3{0};
    glm::quat _q{1, 0, 0, 0};
    engine::Color _color;
    engine::Color32 _color32;
    engine::Rect _rect;
    engine::Bounds _bounds;
    engine::AnimationCurve _curve;
    engine::DateTime _when{};
    std::vector<int> _ints;
    std::vector<bool> _bits;
    std::vector<std::vector<float>> _grid;
    std::map<std::string, Leaf> _byName;
    std::map<Named, int> _byNamed;
    std::unordered_map<std::int16_t, std::string> _byNumber;
    std::map<std::uint8_t, float> _byByte;
    std::optional<int> _maybeInt;
    std::optional<Leaf> _maybeLeaf;
    std::optional<engine::DateTime> _maybeWhen;
    std::unique_ptr<Base> _poly;
    std::vector<std::shared_ptr<Base>> _polys;
    Leaf _leaf;
    void Serialize(engine::Archive& ar) {
        ar.Field("_b", _b);
        ar.Field("_i8", _i8);
        ar.Field("_u16", _u16);
        ar.Field("_i", _i);
        ar.Field("_i64", _i64);
        ar.Field("_u64", _u64);
        ar.Field("_f", _f);
        ar.Field("_d", _d);
        ar.Field("_s", _s);
        ar.Field("_named", _named);
        ar.Field("_numbered", _numbered);
        ar.Field("_v2", _v2);
        ar.Field("_v3", _v3);
        ar.Field("_iv3", _iv3);
        ar.Field("_q", _q);
        ar.Field("_color", _color);
        ar.Field("_color32", _color32);
        ar.Field("_rect", _rect);
        ar.Field("_bounds", _bounds);
        ar.Field("_curve", _curve);
        ar.Field("_when", _when);
        ar.Field("_ints", _ints);
        ar.Field("_bits", _bits);
        ar.Field("_grid", _grid);
        ar.Field("_byName", _byName);
        ar.Field("_byNamed", _byNamed);
        ar.Field("_byNumber", _byNumber);
        ar.Field("_byByte", _byByte);
        ar.Field("_maybeInt", _maybeInt);
        ar.Field("_maybeLeaf", _maybeLeaf);
        ar.Field("_maybeWhen", _maybeWhen);
        ar.Field("_poly", _poly);
        ar.Field("_polys", _polys);
        ar.Field("_leaf", _leaf);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static initialiser runs once per process while this function runs once per input, so
    // both types are registered before the first _poly or _polys is read.
    static const bool registered = [] {
        engine::TypeRegistry<Base>::Register<Base>();
        engine::TypeRegistry<Base>::Register<Derived>();
        return true;
    }();
    (void)registered;
    engine::LogCapture quiet;
    const std::string_view text = fuzz::Text(data, size);
    nlohmann::json doc;
    std::string error;
    if (!engine::JsonFile::Parse(text, "fuzz.json", doc, &error)) return 0;
    Everything value;
    // No result is looked at here: a document of the wrong shape still goes on to be written, with
    // whatever ended up in value.
    engine::JsonSerializer::FromJson(doc, value, "fuzz.json");
    // Whatever was read writes out, and the written form reads again.
    const nlohmann::json written = engine::JsonSerializer::ToJson(value);
    Everything again;
    // Going through dump and parse tests the text and not just the tree. Dump writes a NaN or
    // infinite number as null, so such a field comes back as null. Dump throws on invalid UTF-8
    // and parse on malformed text; nothing here catches that, so it ends the process as a failed
    // input.
    engine::JsonSerializer::FromJson(nlohmann::json::parse(written.dump()), again, "fuzz.json");
    // A document that is one bare JSON string, with its quotes in the input, is also tried as a
    // date.
    if (doc.is_string()) {
        engine::DateTime t;
        engine::ParseDateTime(doc.get<std::string>(), t);
    }
    return 0;
}
