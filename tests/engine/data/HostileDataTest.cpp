// Data files are outside input: numbers past every range, nesting past any real asset, dates
// outside what DateTime holds. Each must be a refusal with a log line, never an exception,
// a crash or a silently wrong value.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/data/DateTime.h"
#include "engine/data/JsonFile.h"
#include "engine/data/JsonSerializer.h"

using engine::Archive;
using engine::JsonFile;
using engine::JsonSerializer;
using nlohmann::json;

namespace hostile {

// The gap at 1 matters: a number between the named values but without a name of its own must be
// refused.
enum class Stance { Idle = 0, Guard = 2 };
// The table has static storage, since the returned span only points at it.
inline std::span<const engine::EnumName<Stance>> EnumNames(Stance) {
    static constexpr engine::EnumName<Stance> names[] = {{Stance::Idle, "Idle"}, {Stance::Guard, "Guard"}};
    return names;
}

// The plain fields start away from zero, so one that was cleared or overwritten by a failed read
// shows up. The optionals and the map start empty, so anything a failed read adds shows as well.
struct Fields {
    float _speed = 1.5f;
    double _mass = 2.0;
    glm::vec3 _offset{1, 2, 3};
    glm::ivec2 _cell{4, 5};
    Stance _stance = Stance::Guard;
    std::optional<int> _bonus;
    std::optional<std::string> _note;
    engine::Color32 _tint{1, 2, 3, 4};
    engine::DateTime _when{std::chrono::seconds(1000)};
    std::map<Stance, int> _byStance;
    void Serialize(Archive& ar) {
        ar.Field("_speed", _speed);
        ar.Field("_mass", _mass);
        ar.Field("_offset", _offset);
        ar.Field("_cell", _cell);
        ar.Field("_stance", _stance);
        ar.Field("_bonus", _bonus);
        ar.Field("_note", _note);
        ar.Field("_tint", _tint);
        ar.Field("_when", _when);
        ar.Field("_byStance", _byStance);
    }
};

}  // namespace hostile

using hostile::Fields;

TEST(HostileJson, NumbersNoDoubleHoldsAreAParseErrorNotAnException) {
    // The JSON library reports such numbers by throwing; Parse must turn that into false and an
    // error that names the file, with out left null. A minus sign or a place deeper in a list
    // makes no difference.
    for (const char* text : {R"({"_speed": 1e400})", "[-1e400]", R"({"a": [1, 2, 9e99999]})"}) {
        SCOPED_TRACE(text);
        json out;
        std::string error;
        EXPECT_FALSE(JsonFile::Parse(text, "numbers.asset.json", out, &error));
        EXPECT_NE(error.find("numbers.asset.json"), std::string::npos) << error;
        EXPECT_NE(error.find("number overflow"), std::string::npos) << error;
        EXPECT_TRUE(out.is_null());
    }
}

TEST(HostileJson, NestingPastTheLimitIsRefusedAndUpToItParses) {
    // Builds depth opening marks followed by as many closing ones, so a depth of 3 with square
    // brackets gives [[[]]].
    auto nested = [](int depth, const char* open, const char* close) {
        std::string s;
        for (int i = 0; i < depth; ++i)
            s += open;
        for (int i = 0; i < depth; ++i)
            s += close;
        return s;
    };
    json out;
    std::string error;
    // MaxDepth itself is allowed and one level more is not.
    EXPECT_TRUE(JsonFile::Parse(nested(JsonFile::MaxDepth, "[", "]"), "ok.json", out, &error)) << error;
    EXPECT_FALSE(JsonFile::Parse(nested(JsonFile::MaxDepth + 1, "[", "]"), "deep.json", out, &error));
    EXPECT_NE(error.find("deeper than"), std::string::npos) << error;
    // 10 KB of nested lists, as in a hostile save file, and objects nested the same way.
    EXPECT_FALSE(JsonFile::Parse(nested(5000, "[", "]"), "save.es3", out, &error));
    EXPECT_FALSE(JsonFile::Parse(nested(3000, "{\"a\":", "}"), "obj.json", out, &error));
    // Brackets inside strings are text, not nesting.
    EXPECT_EQ(JsonFile::NestingDepth(R"({"a": "[[[[{{{\"[[["})"), 1);
    // 5000 real levels were refused above; the same number of brackets inside a string parses.
    EXPECT_TRUE(JsonFile::Parse("{\"a\": \"" + std::string(5000, '[') + "\"}", "str.json", out, &error));
}

TEST(HostileJson, OutOfRangeFieldValuesAreRefusedWithAWarningAndTheValueKept) {
    struct Case {
        const char* data;
        const char* warning;
    };
    // 1e39 is past the largest float, about 3.4e38. 4294967296 is 2^32, which cut to 32 bits would
    // turn into a plain 0, and 4294967297 into 1, so the range has to be checked before the number
    // is narrowed.
    const Case cases[] = {
        {R"({"_speed": 1e300})", "out of range for a float"},
        {R"({"_speed": -1e39})", "out of range for a float"},
        {R"({"_offset": [0, 1e39, 0]})", "out of range"},
        {R"({"_cell": [1e39, 0]})", "out of range"},
        {R"({"_cell": [4294967296, 0]})", "out of range"},
        {R"({"_stance": 1})", "not a value of enum"},
        {R"({"_stance": 4294967297})", "out of range"},
        {R"({"_tint": [4294967297, 0, 0, 0]})", "byte colour"},
        {R"({"_tint": [-1, 0, 0, 0]})", "byte colour"},
        {R"({"_byStance": {"1": 5, "2": 6}})", "map key '1' is not a valid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        engine::LogCapture log;
        Fields f;
        EXPECT_FALSE(JsonSerializer::FromJson(json::parse(c.data), f));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
        EXPECT_EQ(f._speed, 1.5f);
        // One bad component refuses the whole vector; the good ones beside it are not taken over.
        EXPECT_EQ(f._offset, glm::vec3(1, 2, 3));
        EXPECT_EQ(f._cell, glm::ivec2(4, 5));
        EXPECT_EQ(f._stance, hostile::Stance::Guard);
        EXPECT_EQ(f._tint, engine::Color32(1, 2, 3, 4));
        // Key "1" has no name in Stance, so it must not end up as an entry.
        EXPECT_FALSE(f._byStance.contains(static_cast<hostile::Stance>(1)));
    }
    // The largest float written out reads back (its shortest decimal is a little past it).
    Fields f;
    f._speed = std::numeric_limits<float>::max();
    Fields back;
    // The value goes through text here, so both the digits written and the range check on reading
    // are exercised.
    ASSERT_TRUE(JsonSerializer::FromJson(json::parse(JsonSerializer::ToJson(f).dump()), back));
    EXPECT_EQ(back._speed, std::numeric_limits<float>::max());
    // Infinity as written stays infinity; a double field takes what a double holds.
    ASSERT_TRUE(JsonSerializer::FromJson(json::parse(R"({"_speed": "-Infinity", "_mass": 1e300})"), back));
    EXPECT_EQ(back._speed, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(back._mass, 1e300);
}

TEST(HostileJson, AnEmptyOptionalStaysEmptyWhenTheDataHoldsTheWrongKind) {
    engine::LogCapture log;
    Fields f;
    // A failed read must not leave a 0 or an empty string in an optional that held nothing, since
    // that would pass for real data.
    EXPECT_FALSE(JsonSerializer::FromJson(json::parse(R"({"_bonus": "ten", "_note": 5})"), f));
    EXPECT_FALSE(f._bonus.has_value());
    EXPECT_FALSE(f._note.has_value());
    EXPECT_EQ(log.Count("expected"), 2);
    ASSERT_TRUE(JsonSerializer::FromJson(json::parse(R"({"_bonus": 10, "_note": "x"})"), f));
    EXPECT_EQ(f._bonus, 10);
    EXPECT_EQ(f._note, "x");
    // An engaged optional keeps its value on a wrong kind, like any field.
    EXPECT_FALSE(JsonSerializer::FromJson(json::parse(R"({"_bonus": [1]})"), f));
    EXPECT_EQ(f._bonus, 10);
}

TEST(HostileDateTime, TheWholeRangeDateTimeHoldsReadsExactlyAndBeyondItIsRefused) {
    using namespace std::chrono;
    struct Good {
        const char* text;
        long long nanos;
    };
    // The first two are the ends of a signed 64-bit count of nanoseconds. The lowest is awkward:
    // its whole second is -9223372037, and that times 1'000'000'000 already overflows, though
    // adding the fraction of 145224192 brings the sum back into range. In the last, an offset of
    // -23:59 means UTC is later, so 23 * 3600 + 59 * 60 = 86340 seconds are added.
    const Good good[] = {
        {"1677-09-21T00:12:43.145224192Z", std::numeric_limits<long long>::min()},
        {"2262-04-11T23:47:16.854775807Z", std::numeric_limits<long long>::max()},
        {"2000-02-29T00:00:00Z", 951782400LL * 1'000'000'000},
        {"2024-12-31T23:59:59-23:59", (1735689599LL + 86340) * 1'000'000'000},
    };
    for (const Good& g : good) {
        SCOPED_TRACE(g.text);
        engine::DateTime t;
        ASSERT_TRUE(engine::ParseDateTime(g.text, t));
        EXPECT_EQ(duration_cast<nanoseconds>(t.time_since_epoch()).count(), g.nanos);
    }
    struct Bad {
        const char* text;
        const char* why;
    };
    // The third and fourth lie one nanosecond outside the limits accepted above. Year 0 is refused
    // as a day, while year 1 is a real one out of range. 1900 is not a leap year, being divisible
    // by 100 but not by 400. Hours stop at 23 and minutes and seconds at 59, so a leap second is
    // refused too; offsets have the same limits for hours and minutes.
    const Bad bad[] = {
        {"9999-12-31T23:59:59Z", "outside the dates"},
        {"0001-01-01T00:00:00Z", "outside the dates"},
        {"1677-09-21T00:12:43.145224191Z", "outside the dates"},
        {"2262-04-11T23:47:16.854775808Z", "outside the dates"},
        {"0000-01-01T00:00:00Z", "no such day"},
        {"2024-02-31T00:00:00Z", "no such day"},
        {"2023-02-29T00:00:00Z", "no such day"},
        {"1900-02-29T00:00:00Z", "no such day"},
        {"2024-04-31T00:00:00Z", "no such day"},
        {"2024-05-01T24:00:00Z", "no such time"},
        {"2024-05-01T12:60:00Z", "no such time"},
        {"2024-05-01T12:00:60Z", "no such time"},
        {"2024-05-01T12:00:00+99:99", "no such offset"},
        {"2024-05-01T12:00:00+24:00", "no such offset"},
        {"2024-05-01T12:00:00-00:60", "no such offset"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.text);
        // A known starting time shows that a refused text leaves the target untouched.
        engine::DateTime t{seconds(5)};
        std::string why;
        EXPECT_FALSE(engine::ParseDateTime(b.text, t, &why));
        EXPECT_NE(why.find(b.why), std::string::npos) << why;
        EXPECT_EQ(t, engine::DateTime{seconds(5)});
    }
    // In a data field the refusal is a warning naming the reason, and the field keeps its value.
    engine::LogCapture log;
    Fields f;
    EXPECT_FALSE(JsonSerializer::FromJson(json::parse(R"({"_when": "9999-12-31T00:00:00Z"})"), f));
    EXPECT_EQ(f._when, engine::DateTime{seconds(1000)});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "outside the dates"));
}
