#include "engine/data/JsonFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/DateTime.h"
#include "support/TempFolder.h"

namespace {
// A file in the test's own temporary folder, removed with it when the test ends.
struct TempCleanup {
    test::TempFolder folder{"qb-jsonfile"};
};
std::filesystem::path TempFile(const TempCleanup& temp, const std::string& name, const std::string& text) {
    auto path = temp.folder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}
}  // namespace

TEST(JsonFile, SyntaxErrorNamesFileLineAndColumn) {
    TempCleanup cleanup;
    auto path = TempFile(cleanup, "broken.asset.json", "{\n  \"_weight\": 1,\n  \"_name\": oops\n}\n");
    nlohmann::json out;
    std::string error;
    EXPECT_FALSE(engine::JsonFile::Read(path, out, &error));
    EXPECT_NE(error.find("broken.asset.json"), std::string::npos) << error;
    EXPECT_NE(error.find("line 3, column 12"), std::string::npos) << error;
}

TEST(JsonFile, MissingFileIsAnErrorNotAnException) {
    nlohmann::json out;
    std::string error;
    EXPECT_FALSE(engine::JsonFile::Read("/nonexistent/dir/x.json", out, &error));
    EXPECT_NE(error.find("cannot be opened"), std::string::npos);
}

TEST(JsonFile, WriteThenReadKeepsNonAsciiText) {
    TempCleanup cleanup;
    auto path = TempFile(cleanup, "Сurrencies.json", "");
    ASSERT_TRUE(engine::JsonFile::Write(path, {{"name", "Сurrencies 日本"}}));
    nlohmann::json out;
    ASSERT_TRUE(engine::JsonFile::Read(path, out));
    EXPECT_EQ(out["name"], "Сurrencies 日本");
}

TEST(DateTime, FormatsAndParsesIso8601) {
    using namespace std::chrono;
    struct Case {
        const char* text;
        long long nanosSinceEpoch;
        const char* formatted;  // how it is written back
    };
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", 0, "1970-01-01T00:00:00Z"},
        {"2024-05-01T12:30:00.25Z", 1714566600250000000LL, "2024-05-01T12:30:00.25Z"},
        {"2024-05-01 14:30:00+02:00", 1714566600000000000LL, "2024-05-01T12:30:00Z"},
        {"1969-12-31T23:59:59.5Z", -500000000LL, "1969-12-31T23:59:59.5Z"},
        {"2024-02-29T00:00:00", 1709164800000000000LL, "2024-02-29T00:00:00Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::DateTime t;
        ASSERT_TRUE(engine::ParseDateTime(c.text, t));
        EXPECT_EQ(duration_cast<nanoseconds>(t.time_since_epoch()).count(), c.nanosSinceEpoch);
        EXPECT_EQ(engine::FormatDateTime(t), c.formatted);
    }
    for (const char* bad :
         {"", "2024-13-01T00:00:00Z", "2024-05-01", "2024-05-01T12:30:00Zjunk", "2024-05-01T1:30:00Z"}) {
        engine::DateTime t;
        EXPECT_FALSE(engine::ParseDateTime(bad, t)) << bad;
    }
}
