#include "engine/data/DateTime.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <ctime>

namespace engine {

std::string FormatDateTime(DateTime time) {
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(time.time_since_epoch()).count();
    long long secs = ns / 1'000'000'000;
    long long frac = ns % 1'000'000'000;
    if (frac < 0) {
        frac += 1'000'000'000;
        --secs;
    }
    std::time_t tt = static_cast<std::time_t>(secs);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    std::string out = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", tm.tm_year + 1900, tm.tm_mon + 1,
                                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    if (frac != 0) {
        std::string digits = fmt::format("{:09}", frac);
        while (digits.back() == '0')
            digits.pop_back();
        out += '.';
        out += digits;
    }
    out += 'Z';
    return out;
}

namespace {
bool Digits(std::string_view text, std::size_t& pos, int count, int& out) {
    out = 0;
    for (int i = 0; i < count; ++i, ++pos) {
        if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos]))) return false;
        out = out * 10 + (text[pos] - '0');
    }
    return true;
}
bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}
}  // namespace

bool ParseDateTime(std::string_view text, DateTime& out) {
    std::size_t p = 0;
    int year, month, day, hour, minute, second;
    if (!Digits(text, p, 4, year) || !Expect(text, p, '-') || !Digits(text, p, 2, month) ||
        !Expect(text, p, '-') || !Digits(text, p, 2, day))
        return false;
    if (p >= text.size() || (text[p] != 'T' && text[p] != ' ')) return false;
    ++p;
    if (!Digits(text, p, 2, hour) || !Expect(text, p, ':') || !Digits(text, p, 2, minute) ||
        !Expect(text, p, ':') || !Digits(text, p, 2, second))
        return false;
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return false;
    long long nanos = 0;
    if (p < text.size() && text[p] == '.') {
        ++p;
        int n = 0;
        long long scale = 100'000'000;
        while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) {
            if (n < 9) nanos += (text[p] - '0') * scale;
            scale /= 10;
            ++n;
            ++p;
        }
        if (n == 0) return false;
    }
    long long offsetSeconds = 0;
    if (p < text.size()) {
        char c = text[p++];
        if (c == 'Z') {
        } else if (c == '+' || c == '-') {
            int oh, om;
            if (!Digits(text, p, 2, oh) || !Expect(text, p, ':') || !Digits(text, p, 2, om)) return false;
            offsetSeconds = (oh * 3600LL + om * 60LL) * (c == '+' ? 1 : -1);
        } else {
            return false;
        }
    }
    if (p != text.size()) return false;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    long long secs = static_cast<long long>(timegm(&tm)) - offsetSeconds;
    using namespace std::chrono;
    out = DateTime(duration_cast<DateTime::duration>(seconds(secs) + nanoseconds(nanos)));
    return true;
}

void DataTraits<DateTime>::Read(ReadContext& ctx, const nlohmann::json& node, DateTime& t) {
    DateTime parsed;
    if (node.is_string() && ParseDateTime(node.get_ref<const std::string&>(), parsed)) {
        t = parsed;
        return;
    }
    detail::WarnMismatch(ctx, "a date and time (\"2024-05-01T12:30:00Z\")", node);
}

}  // namespace engine
