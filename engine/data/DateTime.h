#pragma once
// Dates and times in data: a system-clock time point, written as ISO 8601 in UTC with as many
// fraction digits as needed to read back exactly ("2024-05-01T12:30:00.25Z").
#include <chrono>
#include <string>
#include <string_view>

#include "engine/data/DataTraits.h"

namespace engine {

using DateTime = std::chrono::system_clock::time_point;

std::string FormatDateTime(DateTime time);
// Reads "YYYY-MM-DDTHH:MM:SS[.fraction][Z|+HH:MM|-HH:MM]" (a space instead of 'T' is accepted);
// false on anything else: a day the month lacks ("2024-02-31"), an offset past 23:59, or a time
// DateTime cannot hold (it counts nanoseconds, so about 1677-09-21 to 2262-04-11). `why`, when
// given, says which.
bool ParseDateTime(std::string_view text, DateTime& out, std::string* why = nullptr);

template <>
struct DataTraits<DateTime> {
    static nlohmann::json Write(WriteContext&, const DateTime& t) { return FormatDateTime(t); }
    static void Read(ReadContext& ctx, const nlohmann::json& node, DateTime& t);
    static std::string TypeName() { return "DateTime"; }
};

}  // namespace engine
