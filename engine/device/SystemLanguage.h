#pragma once
// The language the player's system is set to, as the value localisation chooses its table by.
// Read from the environment (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG; the "C" and "POSIX"
// locales name no language), unless `--lang` overrides it with a code ("ru", "pt_BR", "zh-TW")
// or a name ("Russian"). Nothing set means English; a code we do not know means Unknown.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

// "English", "ChineseSimplified", ...
const char* ToString(SystemLanguage language);
// ISO 639-1 code: "en", "ru"; the Chinese scripts are "zh-Hans" and "zh-Hant". "" for Unknown.
const char* IsoCode(SystemLanguage language);

// A locale ("ru_RU.UTF-8", "pt-BR", "zh_TW", "zh-Hant"), a code ("de") or a name ("German", any
// case). Unknown when it is none of these.
SystemLanguage ParseLanguage(std::string_view text);

struct LanguageChoice {
    SystemLanguage language = SystemLanguage::English;
    std::string isoCode = "en";
    std::string source;  // "--lang", "LANG", ... or "default"
};

// Reads an environment variable; null when unset. Tests pass their own.
using EnvironmentReader = std::function<const char*(const char*)>;

// The override when it names a language (an unknown one is a warning and ignored), else the
// environment.
LanguageChoice DetectSystemLanguage(std::string_view override = {}, const EnvironmentReader& env = {});

}  // namespace engine
