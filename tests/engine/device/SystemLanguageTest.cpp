#include "engine/device/SystemLanguage.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/base/Log.h"

using engine::SystemLanguage;

namespace {
engine::EnvironmentReader Env(std::map<std::string, std::string> vars) {
    return [vars = std::move(vars)](const char* name) -> const char* {
        auto it = vars.find(name);
        return it == vars.end() ? nullptr : it->second.c_str();
    };
}
}  // namespace

TEST(SystemLanguage, ParsesLocalesCodesAndNames) {
    struct Case {
        const char* text;
        SystemLanguage language;
    };
    const Case cases[] = {
        {"ru_RU.UTF-8", SystemLanguage::Russian},
        {"en_US.UTF-8@euro", SystemLanguage::English},
        {"pt-BR", SystemLanguage::Portuguese},
        {"de", SystemLanguage::German},
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {"zh", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh_TW", SystemLanguage::ChineseTraditional},
        {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
        {"nb_NO", SystemLanguage::Norwegian},
        {"iw_IL", SystemLanguage::Hebrew},
        {"sr_RS", SystemLanguage::SerboCroatian},
        {"Russian", SystemLanguage::Russian},
        {"chinesetraditional", SystemLanguage::ChineseTraditional},
        {"xx_YY", SystemLanguage::Unknown},
        {"Klingon", SystemLanguage::Unknown},
        {"Unknown", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::ParseLanguage(c.text), c.language) << c.text;
    EXPECT_STREQ(engine::ToString(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_STREQ(engine::IsoCode(SystemLanguage::Russian), "ru");
    EXPECT_STREQ(engine::IsoCode(SystemLanguage::ChineseTraditional), "zh-Hant");
}

TEST(SystemLanguage, EnvironmentIsReadInPrecedenceOrder) {
    struct Case {
        std::map<std::string, std::string> env;
        SystemLanguage language;
        const char* source;
    };
    const Case cases[] = {
        {{}, SystemLanguage::English, "default"},
        {{{"LANG", "fr_FR.UTF-8"}}, SystemLanguage::French, "LANG"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "it_IT"}}, SystemLanguage::Italian, "LC_MESSAGES"},
        {{{"LANG", "fr_FR"}, {"LC_MESSAGES", "it_IT"}, {"LC_ALL", "es_ES"}},
         SystemLanguage::Spanish,
         "LC_ALL"},
        {{{"LC_ALL", "es_ES"}, {"LANGUAGE", "ja:en"}}, SystemLanguage::Japanese, "LANGUAGE"},
        // A list entry we cannot use falls through to the next one, then to the locale variables.
        {{{"LANGUAGE", "xx:ko"}}, SystemLanguage::Korean, "LANGUAGE"},
        {{{"LANGUAGE", "xx"}, {"LANG", "pl_PL"}}, SystemLanguage::Polish, "LANG"},
        // "C" and "POSIX" name no language.
        {{{"LC_ALL", "C"}, {"LANG", "uk_UA.UTF-8"}}, SystemLanguage::Ukrainian, "LANG"},
        {{{"LANG", "C.UTF-8"}}, SystemLanguage::English, "default"},
        {{{"LANG", "POSIX"}}, SystemLanguage::English, "default"},
        {{{"LANG", "xx_YY.UTF-8"}}, SystemLanguage::Unknown, "LANG"},
    };
    for (const auto& c : cases) {
        const auto choice = engine::DetectSystemLanguage({}, Env(c.env));
        EXPECT_EQ(choice.language, c.language) << c.source;
        EXPECT_EQ(choice.source, c.source);
        EXPECT_EQ(choice.isoCode, engine::IsoCode(c.language));
    }
}

TEST(SystemLanguage, CommandLineOverrideWinsUnlessItIsNoLanguage) {
    const auto env = Env({{"LANG", "de_DE.UTF-8"}});
    auto choice = engine::DetectSystemLanguage("ru", env);
    EXPECT_EQ(choice.language, SystemLanguage::Russian);
    EXPECT_EQ(choice.isoCode, "ru");
    EXPECT_EQ(choice.source, "--lang");
    EXPECT_EQ(engine::DetectSystemLanguage("ChineseSimplified", env).isoCode, "zh-Hans");

    engine::LogCapture log;
    choice = engine::DetectSystemLanguage("klingon", env);
    EXPECT_EQ(choice.language, SystemLanguage::German);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'klingon'"));
}
