/*
 * Decides the system language from an override or the environment, and converts between languages,
 * names and ISO codes. DetectSystemLanguage tries its sources in a fixed order and passes each
 * candidate to ParseLanguage, which looks through the name table, then the special cases for
 * Chinese, then the aliases and the codes. The chosen language is returned together with its code
 * and the name of the source that decided it.
 */
#include "engine/device/SystemLanguage.h"

#include <array>
#include <cctype>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct Entry {
    SystemLanguage language;
    const char* name;
    const char* iso;
};

// The size must equal the number of rows. With too few rows the spare entries would have null
// names, which the name loop in ParseLanguage would pass to Lower; with too many it doesn't
// compile.
constexpr std::array<Entry, 44> kLanguages = {{
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},
    {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},
    {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},
    {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", "zh"},
    {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},
    {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},
    {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},
    {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},
    {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},
    {SystemLanguage::Hebrew, "Hebrew", "he"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},
    {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id"},
    {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},
    {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},
    {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "no"},
    {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},
    {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},
    {SystemLanguage::SerboCroatian, "SerboCroatian", "sh"},
    {SystemLanguage::Slovak, "Slovak", "sk"},
    {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},
    {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},
    {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},
    {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", "zh-Hans"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", "zh-Hant"},
    {SystemLanguage::Hindi, "Hindi", "hi"},
    {SystemLanguage::Unknown, "Unknown", ""},
}};

// Codes that mean a language listed under another code.
struct Alias {
    const char* code;
    SystemLanguage language;
};
// Looked up only when parsing. Going the other way, IsoCode gives the code from the main table, so
// "nb" is read as Norwegian and reported as "no".
constexpr Alias kAliases[] = {
    {"iw", SystemLanguage::Hebrew},        {"in", SystemLanguage::Indonesian},
    {"nb", SystemLanguage::Norwegian},     {"nn", SystemLanguage::Norwegian},
    {"hr", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"bs", SystemLanguage::SerboCroatian},
};

// The cast to unsigned char is required: tolower is undefined for negative values other than EOF,
// which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Recognises values that name no language: empty ones and the "C" and "POSIX" locales. The
// encoding and modifier are cut off first, so "C.UTF-8" counts as well.
bool IsNoLanguage(std::string_view value) {
    const std::string v = Lower(value.substr(0, value.find_first_of(".@")));
    return v.empty() || v == "c" || v == "posix";
}

SystemLanguage Chinese(std::string_view rest) {
    // rest: what follows "zh", e.g. "_TW.UTF-8", "-Hant-HK", "_CN".
    const std::string r = Lower(rest);
    // Any of these marks for script or region selects Traditional; "_TW.UTF-8" contains "tw" once
    // lowered. Plain "zh" and "_CN" contain none and give Simplified.
    for (const char* mark : {"hant", "tw", "hk", "mo"})
        if (r.find(mark) != std::string::npos) return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
}

}  // namespace

const char* ToString(SystemLanguage language) {
    for (const auto& e : kLanguages)
        if (e.language == language) return e.name;
    return "Unknown";
}

const char* IsoCode(SystemLanguage language) {
    for (const auto& e : kLanguages)
        if (e.language == language) return e.iso;
    return "";
}

// Takes a full name, a bare code or a locale string, in any case, and gives Unknown when nothing
// fits. Names are tried first, so "Chinese" gives the general Chinese value, while the code "zh"
// goes on to a choice between Simplified and Traditional.
SystemLanguage ParseLanguage(std::string_view text) {
    const std::string lower = Lower(text);
    for (const auto& e : kLanguages)
        if (lower == Lower(e.name) && e.language != SystemLanguage::Unknown) return e.language;
    if (lower == "zh-hans") return SystemLanguage::ChineseSimplified;
    if (lower == "zh-hant") return SystemLanguage::ChineseTraditional;

    // Cuts at the first separator: "pt_BR.UTF-8" leaves "pt". With no separator, end is npos and
    // substr returns the whole text.
    const std::size_t end = lower.find_first_of("_-.@");
    const std::string code = lower.substr(0, end);
    if (code.size() < 2 || code.size() > 3) return SystemLanguage::Unknown;
    // Must come before the table search, whose "zh" row would otherwise return the general Chinese
    // value and lose the region. The view passed on points into lower, which outlives the call.
    if (code == "zh") return Chinese(end == std::string::npos ? "" : std::string_view(lower).substr(end));
    for (const auto& a : kAliases)
        if (code == a.code) return a.language;
    for (const auto& e : kLanguages)
        if (code == e.iso) return e.language;
    return SystemLanguage::Unknown;
}

// The order is the override, LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, and English last. An
// override that can't be parsed is logged and the search goes on with the environment. An empty
// env reader means the real environment is read.
LanguageChoice DetectSystemLanguage(std::string_view override, const EnvironmentReader& env) {
    auto choose = [](SystemLanguage language, std::string source) {
        return LanguageChoice{language, IsoCode(language), std::move(source)};
    };
    if (!override.empty()) {
        const SystemLanguage language = ParseLanguage(override);
        if (language != SystemLanguage::Unknown) return choose(language, "--lang");
        Log::Warningf("Language: '{}' given to --lang is not a language we know; using the system's",
                      override);
    }
    auto read = [&](const char* name) -> std::string_view {
        const char* value = env ? env(name) : std::getenv(name);
        // An unset variable comes back as null, and a string_view must not be built from null, so
        // it is turned into an empty value.
        return value ? value : "";
    };
    // LANGUAGE is a preference list ("de:en"): its first usable entry wins.
    std::string_view list = read("LANGUAGE");
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!IsNoLanguage(entry)) {
            const SystemLanguage language = ParseLanguage(entry);
            // An unknown entry doesn't end the search: "C:xx:de" skips "C" as no language and "xx"
            // as unknown, then chooses German.
            if (language != SystemLanguage::Unknown) return choose(language, "LANGUAGE");
        }
        // The last entry has no colon after it; emptying the list there ends the loop.
        list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view value = read(name);
        if (IsNoLanguage(value)) continue;
        // The first variable that names a locale decides, even if its language isn't in the table.
        // With LC_ALL "xx_YY" and LANG "de_DE" the result is Unknown with an empty code and the
        // source "LC_ALL", so callers must be ready for Unknown.
        return choose(ParseLanguage(value), name);
    }
    return choose(SystemLanguage::English, "default");
}

}  // namespace engine
