/*
 * Reads JSON text into a plain struct through the from_json that sits in the struct's own
 * namespace. Good text fills the record, while a failed read returns false, logs a warning and
 * leaves the record untouched.
 */
#include "engine/net/JsonRecord.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace geo {
struct Info {
    std::string status = "fail";
    std::string country = "Unknown";
};
void from_json(const nlohmann::json& j, Info& info) {
    // The present value is the fallback for a missing key, so "fail" survives. at() below throws
    // instead, which makes country mandatory.
    info.status = j.value("status", info.status);
    info.country = j.at("country").get<std::string>();
}
}  // namespace geo

TEST(JsonRecord, ReadsThroughTheRecordsOwnFromJson) {
    geo::Info info;
    ASSERT_TRUE(engine::FromJson(R"({"status":"success","country":"Spain","extra":1})", info));
    EXPECT_EQ(info.status, "success");
    EXPECT_EQ(info.country, "Spain");

    // A field the text lacks keeps its value when the record reads it leniently.
    geo::Info partial;
    ASSERT_TRUE(engine::FromJson(R"({"country":"Peru"})", partial));
    EXPECT_EQ(partial.status, "fail");
}

TEST(JsonRecord, BadTextOrShapeKeepsTheRecordAndWarns) {
    const char* texts[] = {"", "<html>busy</html>", R"({"status":"success"})", R"({"country":5})", "[1,2]"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        // With only a status in the text, from_json assigns it before at() throws, yet "kept" must
        // remain: a half-read record may not reach the caller.
        geo::Info info{"kept", "Home"};
        EXPECT_FALSE(engine::FromJson(text, info, "geo lookup"));
        EXPECT_EQ(info.status, "kept");
        EXPECT_EQ(info.country, "Home");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "JSON geo lookup"));
    }
    engine::LogCapture log;
    const auto fallback = engine::FromJsonOr<geo::Info>("nope", geo::Info{"default", "Nowhere"});
    EXPECT_EQ(fallback.country, "Nowhere");
}
