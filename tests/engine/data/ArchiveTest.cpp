/*
 * Checks that objects survive the trip to JSON and back, and that bad data is reported without
 * stopping the load. Each test type has one Serialize method that names its fields; the archive
 * passed in decides whether they are written or read, so both directions stay in step.
 * JsonSerializer drives that method through ToJson and FromJson, and a LogCapture created before a
 * load collects the warnings it raises. FromJson returns false when a value or field was reported,
 * even though the good fields were loaded.
 */
#include "engine/data/Archive.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/data/JsonSerializer.h"

using engine::Archive;
using engine::JsonSerializer;
using nlohmann::json;

namespace testdata {

// The values leave gaps, so a number in the data can be told from a position in the name table: 3
// is Angry, not the entry at index 3.
enum class Mood { Calm = 0, Angry = 3, Sleepy = 7 };
// The argument is used for its type alone, to pick the overload for this enum. The table must be
// static, because a span does not own what it points to and would outlive a local array.
inline std::span<const engine::EnumName<Mood>> EnumNames(Mood) {
    static constexpr engine::EnumName<Mood> names[] = {
        {Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}, {Mood::Sleepy, "Sleepy"}};
    return names;
}
enum class Raw : int { A = 1, B = 2 };  // no names: read and written by number

struct Inner {
    int _count = 0;
    std::string _label;
    void Serialize(Archive& ar) {
        // The third argument of Field is the default, and a value equal to it is left out when
        // writing.
        ar.Field("_count", _count, 0);
        ar.Field("_label", _label, "");
    }
    bool operator==(const Inner&) const = default;
};

struct AllKinds {
    bool _flag = false;
    std::int8_t _small = 0;
    int _int = 0;
    std::int64_t _long = 0;
    std::uint32_t _unsigned = 0;
    float _float = 0;
    float _nan = 0;
    float _inf = 0;
    double _double = 0;
    std::string _text;
    Mood _mood = Mood::Calm;
    Raw _raw = Raw::A;
    glm::vec2 _v2{0};
    glm::vec3 _v3{0};
    glm::vec4 _v4{0};
    glm::ivec2 _iv2{0};
    glm::quat _rotation{1, 0, 0, 0};
    engine::DateTime _when{};
    std::vector<int> _ints;
    std::vector<std::string> _names;
    // std::vector<bool> hands out proxy objects, not bool references, so it cannot go through code
    // that binds an element as bool&.
    std::vector<bool> _bits;
    std::map<std::string, Inner> _byName;
    std::map<Mood, int> _byMood;
    std::unordered_map<int, std::string> _byNumber;
    std::optional<std::string> _maybe;
    std::optional<std::string> _absent;
    Inner _inner;
    std::vector<std::vector<float>> _grid;
    engine::Color _color = engine::Color::white;
    engine::Color32 _color32;
    engine::Rect _rect;
    engine::Bounds _bounds;
    engine::AnimationCurve _curve;

    // The names given here are the keys in the JSON. A field without a default is written even
    // when it holds nothing, as _absent shows by coming out as null.
    void Serialize(Archive& ar) {
        ar.Field("_flag", _flag, false);
        ar.Field("_small", _small, 0);
        ar.Field("_int", _int, 0);
        ar.Field("_long", _long, 0);
        ar.Field("_unsigned", _unsigned, 0u);
        ar.Field("_float", _float, 0.0f);
        ar.Field("_nan", _nan);
        ar.Field("_inf", _inf);
        ar.Field("_double", _double, 0.0);
        ar.Field("_text", _text, "");
        ar.Field("_mood", _mood, Mood::Calm);
        ar.Field("_raw", _raw, Raw::A);
        ar.Field("_v2", _v2);
        ar.Field("_v3", _v3);
        ar.Field("_v4", _v4);
        ar.Field("_iv2", _iv2);
        ar.Field("_rotation", _rotation);
        ar.Field("_when", _when);
        ar.Field("_ints", _ints);
        ar.Field("_names", _names);
        ar.Field("_bits", _bits);
        ar.Field("_byName", _byName);
        ar.Field("_byMood", _byMood);
        ar.Field("_byNumber", _byNumber);
        ar.Field("_maybe", _maybe);
        ar.Field("_absent", _absent);
        ar.Field("_inner", _inner);
        ar.Field("_grid", _grid);
        ar.Field("_color", _color, engine::Color::white);
        ar.Field("_color32", _color32);
        ar.Field("_rect", _rect);
        ar.Field("_bounds", _bounds);
        ar.Field("_curve", _curve);
    }
};

}  // namespace testdata

using namespace testdata;

TEST(Archive, RoundTripsEveryFieldKind) {
    AllKinds a;
    a._flag = true;
    a._small = -100;
    a._int = -123456;
    // This and the next value do not fit a signed 32-bit integer, so narrowing on the way would
    // show.
    a._long = 9'000'000'000'000LL;
    a._unsigned = 4'000'000'000u;
    a._float = 0.1f;
    a._nan = std::nanf("");
    a._inf = -INFINITY;
    a._double = 1.0 / 3.0;
    a._text = "Сurrencies \"quoted\" 日本";
    a._mood = Mood::Sleepy;
    a._raw = Raw::B;
    a._v2 = {1.5f, -2};
    a._v3 = {1, 2, 3};
    a._v4 = {0.25f, 0.5f, 0.75f, 1};
    a._iv2 = {-3, 4};
    a._rotation = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 3)));
    a._when = engine::DateTime(std::chrono::nanoseconds(1714566600123456789LL));
    a._ints = {3, 1, 2};
    a._names = {"a", "", "c"};
    a._bits = {true, false, true};
    a._byName = {{"first", {1, "one"}}, {"second", {2, "two"}}};
    a._byMood = {{Mood::Angry, 5}, {Mood::Calm, 1}};
    a._byNumber = {{10, "ten"}, {-2, "minus two"}};
    a._maybe = "here";
    a._inner = {7, "seven"};
    // The empty row in the middle must come back as a row of its own.
    a._grid = {{1, 2}, {}, {3}};
    a._color = engine::Color(0.1f, 0.2f, 0.3f, 0.4f);
    a._color32 = engine::Color32(1, 2, 3, 250);
    a._rect = engine::Rect(1, 2, 30, 40.5f);
    a._bounds = engine::Bounds(engine::Vector3(1, 2, 3), engine::Vector3(4, 5, 6));
    a._curve = engine::AnimationCurve({{0, 0, 0, 1}, {1, 2, 1, 0}});

    json j = JsonSerializer::ToJson(a);
    // The written form stays readable by hand.
    EXPECT_EQ(j["_mood"], "Sleepy");
    EXPECT_EQ(j["_raw"], 2);
    // Widened to double, 0.1f would print as 0.10000000149011612; the short form still reads back
    // to the same float.
    EXPECT_EQ(j["_float"].dump(), "0.1");
    // JSON has no number for NaN, so it is stored as text.
    EXPECT_EQ(j["_nan"], "NaN");
    EXPECT_EQ(j["_byMood"]["Angry"], 5);
    EXPECT_EQ(j["_when"], "2024-05-01T12:30:00.123456789Z");
    EXPECT_TRUE(j["_absent"].is_null());

    AllKinds b;
    engine::LogCapture log;
    // Going through dump and parse tests the written text, not just the tree in memory.
    ASSERT_TRUE(JsonSerializer::FromJson(json::parse(j.dump()), b, "kinds.json"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(b._flag, true);
    EXPECT_EQ(b._small, -100);
    EXPECT_EQ(b._int, -123456);
    EXPECT_EQ(b._long, a._long);
    EXPECT_EQ(b._unsigned, a._unsigned);
    EXPECT_EQ(b._float, 0.1f);
    // NaN is not equal to itself, so it needs its own check.
    EXPECT_TRUE(std::isnan(b._nan));
    EXPECT_EQ(b._inf, -INFINITY);
    EXPECT_EQ(b._double, a._double);
    EXPECT_EQ(b._text, a._text);
    EXPECT_EQ(b._mood, Mood::Sleepy);
    EXPECT_EQ(b._raw, Raw::B);
    EXPECT_EQ(b._v2, a._v2);
    EXPECT_EQ(b._v3, a._v3);
    EXPECT_EQ(b._v4, a._v4);
    EXPECT_EQ(b._iv2, a._iv2);
    EXPECT_EQ(b._rotation, a._rotation);
    EXPECT_EQ(b._when, a._when);
    EXPECT_EQ(b._ints, a._ints);
    EXPECT_EQ(b._names, a._names);
    EXPECT_EQ(b._bits, a._bits);
    EXPECT_EQ(b._byName, a._byName);
    EXPECT_EQ(b._byMood, a._byMood);
    EXPECT_EQ(b._byNumber, a._byNumber);
    EXPECT_EQ(b._maybe, a._maybe);
    EXPECT_FALSE(b._absent.has_value());
    EXPECT_EQ(b._inner, a._inner);
    EXPECT_EQ(b._grid, a._grid);
    EXPECT_EQ(b._color, a._color);
    EXPECT_EQ(b._color32, a._color32);
    EXPECT_EQ(b._rect.x, 1.0f);
    EXPECT_EQ(b._rect.height, 40.5f);
    EXPECT_EQ(b._bounds.center, a._bounds.center);
    EXPECT_EQ(b._bounds.extents, a._bounds.extents);
    EXPECT_EQ(b._curve, a._curve);
}

TEST(Archive, HandWrittenForms) {
    AllKinds v;
    // Forms that are easy to type: a hex colour, a byte colour without alpha, which then becomes
    // 255, a vector with named parts, and curve keys given as a list or as an object. The hex
    // alpha 80 is 128 / 255, about 0.502, hence the tolerance below.
    json data = {{"_color", "#FF000080"},
                 {"_color32", json::array({10, 20, 30})},
                 {"_v3", {{"x", 1}, {"y", 2}, {"z", 3}}},
                 {"_curve", {{"keys", json::array({json::array({0, 1}), {{"time", 2}, {"value", 3}}})}}}};
    ASSERT_TRUE(JsonSerializer::FromJson(data, v));
    EXPECT_EQ(v._color.r, 1.0f);
    EXPECT_NEAR(v._color.a, 0.5f, 0.01f);
    EXPECT_EQ(v._color32, engine::Color32(10, 20, 30, 255));
    EXPECT_EQ(v._v3, glm::vec3(1, 2, 3));
    ASSERT_EQ(v._curve.length(), 2);
    EXPECT_EQ(v._curve[1].value, 3.0f);
}

TEST(Archive, DefaultsAreNotWrittenUnlessAsked) {
    Inner fresh;
    EXPECT_EQ(JsonSerializer::ToJson(fresh), json::object());
    Inner changed{0, "x"};
    EXPECT_EQ(JsonSerializer::ToJson(changed), (json{{"_label", "x"}}));

    // With writeDefaults set, a field equal to its default is no longer dropped.
    engine::WriteContext all;
    all.writeDefaults = true;
    EXPECT_EQ(JsonSerializer::ToJson(fresh, all), (json{{"_count", 0}, {"_label", ""}}));
}

TEST(Archive, AbsentFieldsKeepTheirValues) {
    Inner value{5, "kept"};
    // _label is missing from the data, so it stays "kept" and is not reset to the default given in
    // Serialize. A missing field is no error, and the load returns true.
    ASSERT_TRUE(JsonSerializer::FromJson(json{{"_count", 9}}, value));
    EXPECT_EQ(value, (Inner{9, "kept"}));
}

// A bad value is a warning naming file, object and field; that field keeps its value and the
// rest of the object still loads.
TEST(Archive, WrongValuesAreReportedAndLoadingGoesOn) {
    struct Case {
        const char* field;
        json bad;
        const char* message;
    };
    const Case cases[] = {
        {"_int", "12", "expected a whole number"},
        {"_int", 2.5, "expected a whole number"},
        {"_small", 300, "out of range"},
        {"_unsigned", -1, "negative"},
        {"_flag", 1, "expected true or false"},
        {"_float", json::array(), "expected a number"},
        {"_text", 5, "expected a string"},
        {"_mood", "Furious", "unknown name 'Furious' for enum Mood"},
        {"_raw", "B", "has no names"},
        {"_v3", json::array({1, 2}), "a list of 3 numbers"},
        {"_ints", json::object(), "expected a list"},
        {"_byName", json::array(), "expected a map"},
        {"_byMood", json{{"Jolly", 1}}, "map key 'Jolly' is not a valid Mood"},
        {"_inner", "x", "expected an object"},
        {"_when", "yesterday", "expected a date and time"},
        {"_color", "#nothex", "expected a colour"},
        {"_color32", json::array({1, 2, 300}), "expected a byte colour"},
        {"_curve", json::array(), "expected a curve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        AllKinds value;
        value._int = 41;
        value._text = "before";
        // _double is the good field beside the bad one. Serialize reaches it after _flag, _small,
        // _int, _unsigned and _float, so for those cases it shows that loading went past the
        // failure.
        json data = {{"_double", 2.5}, {c.field, c.bad}};
        engine::ReadContext ctx("Resources/Settings.asset.json");
        ctx.SetObject("Settings", "AllKinds");
        engine::LogCapture log;
        EXPECT_FALSE(JsonSerializer::FromJson(data, value, ctx));
        // A bad value must raise one warning and not set off others; the ASSERT also guards the
        // index below.
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0].text;
        EXPECT_NE(line.find("Resources/Settings.asset.json"), std::string::npos) << line;
        EXPECT_NE(line.find("'Settings' (AllKinds)"), std::string::npos) << line;
        // The closing quote is left out of the search, so a path that goes on into the field, such
        // as a list element, matches too.
        EXPECT_NE(line.find(std::string("field '") + c.field), std::string::npos) << line;
        EXPECT_NE(line.find(c.message), std::string::npos) << line;
        EXPECT_EQ(value._double, 2.5);  // loading went on
        if (std::string(c.field) == "_int") {
            EXPECT_EQ(value._int, 41);
        }
    }
}

TEST(Archive, NestedFieldPathsNameTheElement) {
    AllKinds value;
    // The path joins map keys and members with dots and puts list positions in brackets, counted
    // from 0: [1][1] is the "x" in the second row. The 2 before it is still stored.
    json data = {{"_byName", {{"hero", {{"_count", "many"}}}}},
                 {"_grid", json::array({json::array({1}), json::array({2, "x"})})}};
    engine::LogCapture log;
    JsonSerializer::FromJson(data, value, "f.json");
    EXPECT_TRUE(log.Contains("field '_byName.hero._count'"));
    EXPECT_TRUE(log.Contains("field '_grid[1][1]'"));
    EXPECT_EQ(value._byName["hero"]._count, 0);
    EXPECT_EQ(value._grid[1][0], 2.0f);
}

TEST(Archive, UnknownFieldsAreReportedNotDropped) {
    Inner value;
    engine::LogCapture log;
    // The misspelt key makes the load return false, yet _count has been taken over.
    EXPECT_FALSE(
        JsonSerializer::FromJson(json{{"_count", 2}, {"_lable", "typo"}, {"$id", 4}}, value, "a.json"));
    EXPECT_EQ(value._count, 2);
    ASSERT_EQ(log.Lines().size(), 1u);  // "$id" belongs to the format
    EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
    EXPECT_TRUE(log.Contains("field '_lable': unknown field"));
}

TEST(Archive, EnumsReadByNameOrNumber) {
    AllKinds value;
    ASSERT_TRUE(JsonSerializer::FromJson(json{{"_mood", 3}, {"_raw", 2}}, value));
    EXPECT_EQ(value._mood, Mood::Angry);
    EXPECT_EQ(value._raw, Raw::B);
    // A number without a name is still written, as a number.
    value._mood = static_cast<Mood>(42);
    EXPECT_EQ(JsonSerializer::ToJson(value)["_mood"], 42);
}

namespace testdata {
// sum starts at -1, which the inputs used below cannot produce, and applied counts the runs of the
// hook.
struct Counted {
    int _a = 0;
    int _b = 0;
    int sum = -1;
    int applied = 0;
    void Serialize(Archive& ar) {
        ar.Field("_a", _a, 0);
        ar.Field("_b", _b, 0);
    }
    // Needs both fields to be read first, so it cannot be run from inside Serialize before the
    // last Field call.
    void OnAfterLoad() {
        sum = _a + _b;
        ++applied;
    }
};
}  // namespace testdata

TEST(Archive, AfterLoadHookRunsOnceWithAllFieldsSet) {
    std::vector<Counted> list;
    ASSERT_TRUE(JsonSerializer::FromJson(json::array({{{"_a", 1}, {"_b", 2}}, {{"_b", 5}}}), list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].sum, 3);
    EXPECT_EQ(list[0].applied, 1);
    // The second entry has no _a, so its sum is 0 + 5.
    EXPECT_EQ(list[1].sum, 5);
}
