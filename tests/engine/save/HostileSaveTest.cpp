// Save and preference files are outside input, and what the game saves must come back the same
// after a restart.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "SaveTestSupport.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/SaveStore.h"

using engine::SaveStore;

namespace {
// A record with a text field, so bad text can sit inside a nested value and a JSON array can turn
// up where a record is expected.
struct Score {
    int points = 0;
    std::string owner;
    void Serialize(engine::Archive& ar) {
        ar.Field("points", points, 0);
        ar.Field("owner", owner, "");
    }
};
}  // namespace

class HostileSaveTest : public TempFolderTest {};

TEST_F(HostileSaveTest, TextThatIsNotUtf8IsRefusedAtSaveTime) {
    // Each string breaks a different rule of UTF-8: a byte that cannot occur, a lead byte with its
    // second byte missing, an overlong form, a surrogate, and a code point just above U+10FFFF.
    const std::string bad[] = {"\xff", "a\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
    SaveStore store(folder);
    for (const std::string& text : bad) {
        SCOPED_TRACE(testing::PrintToString(text));
        engine::LogCapture log;
        EXPECT_FALSE(store.Save(text, 1));
        EXPECT_FALSE(store.Save("name", text));
        EXPECT_FALSE(store.Save("names", std::vector<std::string>{"ok", text}));
        EXPECT_FALSE(store.Save("byName", std::map<std::string, int>{{text, 1}}));
        EXPECT_FALSE(store.Save("score", Score{3, text}));
        // Five saves are refused per round, with the bad text as key, value, list element, map key
        // and record field. The capture is new in each round, so the counts do not add up across
        // strings.
        EXPECT_EQ(log.Count("holds text that is not valid UTF-8"), 4);
        EXPECT_EQ(log.Count("nothing stored"), 5);
        EXPECT_FALSE(store.KeyExists("name"));
    }
    // Valid text of every length goes through and survives a restart.
    const std::string good = "Сurrencies 日本 🥊";
    ASSERT_TRUE(store.Save(good, good));
    engine::Preferences prefs(folder);
    engine::LogCapture log;
    prefs.SetString("lang", "\xfe");
    EXPECT_FALSE(prefs.HasKey("lang"));
    EXPECT_TRUE(log.Contains("not valid UTF-8"));
    EXPECT_EQ(SaveStore(folder).Load(good, std::string()), good);
}

TEST_F(HostileSaveTest, AValueThatDoesNotReadAsItsTypeLoadsAsTheDefault) {
    // The declared types match the types asked for, so these reads must fail on the value itself.
    // 4294967297 is 2^32 + 1 and would become a plausible 1 if cut to 32 bits; 1e300 fits a double
    // but not a float.
    WriteFile(folder / "SaveFile.es3", R"({
        "coins": {"type": "int", "value": "many"},
        "big": {"type": "int", "value": 4294967297},
        "ratio": {"type": "float", "value": 1e300},
        "name": {"type": "string", "value": 7},
        "list": {"type": "List<int>", "value": {"a": 1}},
        "score": {"type": "Score", "value": [1, 2]}
    })");
    engine::LogCapture log;
    SaveStore store(folder);
    EXPECT_EQ(store.Load("coins", 12), 12);
    EXPECT_EQ(store.Load("big", 12), 12);
    EXPECT_EQ(store.Load("ratio", 0.5f), 0.5f);
    EXPECT_EQ(store.Load("name", std::string("anon")), "anon");
    EXPECT_EQ(store.Load("list", std::vector<int>{9}), std::vector<int>{9});
    EXPECT_EQ(store.Load("score", Score{5, "me"}).points, 5);
    int out = 77;
    // A failed TryLoad must leave the caller's variable alone, so 77 has to survive.
    EXPECT_FALSE(store.TryLoad("coins", out));
    EXPECT_EQ(out, 77);
    EXPECT_GE(log.Lines().size(), 6u);
}

TEST_F(HostileSaveTest, PreferencesOutOfRangeGiveTheDefaultWithAWarning) {
    // The integers probe the 32-bit limits: -2147483648 just fits and -2147483649 is one too low.
    // 18446744073709551615 is 2^64 - 1, which would turn into -1 if forced into a signed 64-bit
    // number.
    WriteFile(folder / "prefs.json", R"({
        "wins": {"type": "int", "value": 4294967297},
        "losses": {"type": "int", "value": -2147483649},
        "fine": {"type": "int", "value": -2147483648},
        "top": {"type": "int", "value": 18446744073709551615},
        "half": {"type": "int", "value": 2.5},
        "volume": {"type": "float", "value": 1e300},
        "pitch": {"type": "float", "value": "loud"},
        "lang": {"type": "string", "value": 3}
    })");
    engine::LogCapture log;
    engine::Preferences prefs(folder);
    EXPECT_EQ(prefs.GetInt("wins", 3), 3);
    EXPECT_EQ(prefs.GetInt("losses", 3), 3);
    EXPECT_EQ(prefs.GetInt("fine", 3), INT32_MIN);
    EXPECT_EQ(prefs.GetInt("top", 3), 3);
    EXPECT_EQ(prefs.GetInt("half", 3), 3);
    EXPECT_EQ(prefs.GetFloat("volume", 0.25f), 0.25f);
    EXPECT_EQ(prefs.GetFloat("pitch", 0.25f), 0.25f);
    EXPECT_EQ(prefs.GetString("lang", "en"), "en");
    // Eight values are read and "fine" is the one that fits, hence seven warnings.
    EXPECT_EQ(log.Count("the default is used"), 7);
}

TEST_F(HostileSaveTest, AFileThatCannotBeLoadedForAnyReasonIsMovedAsideAndTheNextStartWorks) {
    // The brackets balance, so this is well-formed JSON; the trouble is 5000 levels of nesting,
    // which can exhaust the stack of a parser that recurses. The numbers below are beyond the
    // range of a double.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const std::string contents[] = {
        deep,
        R"({"a": {"type": "float", "value": 1e400}})",
        R"({"a": {"type": "int", "value": -1e99999}})",
    };
    for (const char* name : {"SaveFile.es3", "prefs.json"}) {
        for (const std::string& text : contents) {
            SCOPED_TRACE(std::string(name) + ": " + text.substr(0, 30));
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            WriteFile(folder / name, text);
            {
                engine::LogCapture log;
                SaveStore store(folder);
                engine::Preferences prefs(folder);
                EXPECT_EQ(store.Load("a", 2.0f), 2.0f);
                EXPECT_EQ(prefs.GetFloat("a", 2.0f), 2.0f);
                EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read"));
            }
            auto names = FileNames();
            // A single entry means the bad file was renamed rather than copied, and that reading
            // defaults wrote no new file.
            ASSERT_EQ(names.size(), 1u);
            EXPECT_EQ(names[0].rfind(std::string(name) + ".corrupt-", 0), 0u) << names[0];
            // The next start finds no bad file and no error.
            engine::LogCapture log;
            SaveStore store(folder);
            engine::Preferences prefs(folder);
            EXPECT_EQ(store.Load("a", 3.0f), 3.0f);
            EXPECT_EQ(prefs.GetFloat("a", 3.0f), 3.0f);
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

namespace {
// Runs in a child process: the limit and the ignored signal must not leak into the other tests.
[[noreturn]] void SaveUnderAFileSizeLimit(const std::filesystem::path& dir) {
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which ends a process by default. With the signal
    // ignored the write fails with an error the store can report, so this must come before the
    // large save.
    engine::Application::InstallSignalHandlers();
    // 4096 bytes leave room for the 100-character value but not for the 10000-character one.
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    engine::LogCapture log;
    SaveStore store(dir);
    const bool small = store.Save("small", std::string(100, 'a'));
    const bool large = store.Save("large", std::string(10000, 'b'));
    const bool logged = log.Contains(engine::LogLevel::Error, "was not written");
    // What was saved before the failed write is still on disk.
    const bool kept = SaveStore(dir).Load("small", std::string()) == std::string(100, 'a');
    // _Exit skips destructors and exit handlers, so the child does not clean up what belongs to
    // the parent. The exit code folds the four results into one.
    std::_Exit(small && !large && logged && kept ? 0 : 1);
}
}  // namespace

TEST_F(HostileSaveTest, PastAFileSizeLimitTheSaveFailsAndTheGameGoesOn) {
    EXPECT_EXIT(SaveUnderAFileSizeLimit(folder), testing::ExitedWithCode(0), "");
}
