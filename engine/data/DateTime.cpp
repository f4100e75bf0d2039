/*
 * Converts between time points and ISO 8601 text by way of whole seconds plus a nanosecond
 * remainder. Formatting splits the count and lets gmtime_r produce the calendar fields. Parsing
 * walks the text with one shared position, checks the fields, turns the date into days since 1970
 * and joins the parts with overflow checks. The data reader at the end puts the parser's reason
 * into its warning and keeps the old value on failure.
 */
#include "engine/data/DateTime.h"

#include <fmt/format.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <type_traits>

namespace engine {

std::string FormatDateTime(DateTime time) {
    using namespace std::chrono;
    auto ns = duration_cast<nanoseconds>(time.time_since_epoch()).count();
    long long secs = ns / 1'000'000'000;
    long long frac = ns % 1'000'000'000;
    // Division truncates toward zero, so an instant before 1970 can leave a negative remainder;
    // borrowing a second makes it positive. For -250,000,000 ns, secs 0 and frac -250,000,000
    // become -1 and 750,000,000, printed as 1969-12-31T23:59:59.75Z.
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
        // Padding to nine places keeps leading zeros: 50,000,000 ns becomes "050000000", then
        // ".05". The trimming loop ends because frac is not zero here.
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
// Reads exactly `count` digits and moves `pos` past them. On failure `pos` and `out` hold partial
// results, so callers must give up at once.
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

namespace {
bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
// `m` indexes the table, so it must already be 1 to 12; the parser's || chain tests the month
// before it calls this.
int DaysInMonth(int y, int m) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}
// Days from 1970-01-01 to the date in the proleptic Gregorian calendar (valid for any year here).
long long DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day last and moves January and February
    // into the year before. 1970-01-01 becomes year 1969: era 4, yoe 369, doy 306, doe 135080, and
    // 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}
bool Refuse(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}
}  // namespace

bool ParseDateTime(std::string_view text, DateTime& out, std::string* why) {
    std::size_t p = 0;
    int year, month, day, hour, minute, second;
    if (!Digits(text, p, 4, year) || !Expect(text, p, '-') || !Digits(text, p, 2, month) ||
        !Expect(text, p, '-') || !Digits(text, p, 2, day))
        return Refuse(why, "not YYYY-MM-DD");
    if (p >= text.size() || (text[p] != 'T' && text[p] != ' ')) return Refuse(why, "no time after the date");
    ++p;
    if (!Digits(text, p, 2, hour) || !Expect(text, p, ':') || !Digits(text, p, 2, minute) ||
        !Expect(text, p, ':') || !Digits(text, p, 2, second))
        return Refuse(why, "not HH:MM:SS");
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return Refuse(why, "no such day");
    if (hour > 23 || minute > 59 || second > 59) return Refuse(why, "no such time of day");
    long long nanos = 0;
    if (p < text.size() && text[p] == '.') {
        ++p;
        int n = 0;
        long long scale = 100'000'000;
        while (p < text.size() && std::isdigit(static_cast<unsigned char>(text[p]))) {
            // ".25" gives 2 * 100,000,000 + 5 * 10,000,000 = 250,000,000. Digits after the ninth
            // are consumed but dropped, not rounded.
            if (n < 9) nanos += (text[p] - '0') * scale;
            scale /= 10;
            ++n;
            ++p;
        }
        if (n == 0) return Refuse(why, "no digits after the decimal point");
    }
    long long offsetSeconds = 0;
    if (p < text.size()) {
        char c = text[p++];
        if (c == 'Z') {
        } else if (c == '+' || c == '-') {
            int oh, om;
            if (!Digits(text, p, 2, oh) || !Expect(text, p, ':') || !Digits(text, p, 2, om))
                return Refuse(why, "the offset is not +HH:MM");
            if (oh > 23 || om > 59) return Refuse(why, "no such offset");
            // The offset is how far the written time is ahead of UTC, so it is subtracted below:
            // 12:30:00+02:00 gives 7200 and ends as 10:30:00Z. Text without a suffix keeps 0 and
            // reads as UTC.
            offsetSeconds = (oh * 3600LL + om * 60LL) * (c == '+' ? 1 : -1);
        } else {
            return Refuse(why, "unexpected text after the time");
        }
    }
    if (p != text.size()) return Refuse(why, "unexpected text after the time");
    // Years 1 to 9999 in seconds fit easily; the nanosecond count may not.
    long long secs =
        DaysFromCivil(year, month, day) * 86400LL + hour * 3600LL + minute * 60LL + second - offsetSeconds;
    // The earliest instant, 1677-09-21T00:12:43.145224192Z, has secs -9223372037, which overflows
    // 64 bits when multiplied by a billion. Moving one second across gives -9223372036 and
    // -854,775,808 ns, whose sum is exactly the 64-bit minimum.
    if (secs < 0 && nanos > 0) {  // so that the earliest instants do not overflow on the way
        ++secs;
        nanos -= 1'000'000'000;
    }
    long long count = 0;
    if (__builtin_mul_overflow(secs, 1'000'000'000LL, &count) || __builtin_add_overflow(count, nanos, &count))
        return Refuse(why, "outside the dates this program can hold (1677-09-21 to 2262-04-11)");
    using Rep = DateTime::duration::rep;
    static_assert(std::is_same_v<DateTime::duration::period, std::nano> && sizeof(Rep) == sizeof(long long),
                  "DateTime is counted in 64-bit nanoseconds");
    // `out` is first written here, so refused text leaves the caller's value alone.
    out = DateTime(DateTime::duration(static_cast<Rep>(count)));
    return true;
}

void DataTraits<DateTime>::Read(ReadContext& ctx, const nlohmann::json& node, DateTime& t) {
    DateTime parsed;
    std::string why;
    if (node.is_string()) {
        if (ParseDateTime(node.get_ref<const std::string&>(), parsed, &why)) {
            t = parsed;
            return;
        }
        ctx.Warn("expected a date and time (\"2024-05-01T12:30:00Z\"), found " + node.dump() + ": " + why +
                 "; value kept");
        return;
    }
    detail::WarnMismatch(ctx, "a date and time (\"2024-05-01T12:30:00Z\")", node);
}

}  // namespace engine
