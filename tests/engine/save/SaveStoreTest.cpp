/*
 * Exercises a store that keeps typed values under string keys in files of a data folder: round
 * trips, interrupted writes, damaged files, deletion and file names. Many tests write through one
 * store and read through a second one on the same folder, which stands for the next run of the
 * game. Records join in through a Serialize method that names their fields, and enums through an
 * EnumNames overload. To imitate a crash, a writer subclass is handed to the store and told to
 * stop just before the rename.
 */
#include "engine/save/SaveStore.h"

#include "SaveTestSupport.h"
#include "engine/base/Log.h"

using engine::Archive;
using engine::SaveStore;

namespace savetest {

enum class Kind { Wins, Kills, Coins };
// The unnamed argument carries no data; its type selects the overload for this enum.
inline std::span<const engine::EnumName<Kind>> EnumNames(Kind) {
    // Static, because the returned span only points at the table and would dangle if the array
    // ended with the call.
    static constexpr engine::EnumName<Kind> names[] = {
        {Kind::Wins, "Wins"}, {Kind::Kills, "Kills"}, {Kind::Coins, "Coins"}};
    return names;
}

struct LevelResult {
    float Progress = 0;
    bool IsCompleted = false;
    float Time = 0;
    void Serialize(Archive& ar) {
        ar.Field("Progress", Progress, 0.0f);
        ar.Field("IsCompleted", IsCompleted, false);
        ar.Field("Time", Time, 0.0f);
    }
    // Compares floats exactly, so the round-trip test passes only if no digit that matters is lost
    // in the file.
    bool operator==(const LevelResult&) const = default;
};

struct Mission {
    Kind kind = Kind::Wins;
    int current = 0;
    int target = 0;
    bool completed = false;
    // The test data holds this both set and unset, so an absent value has to come back as absent
    // rather than as empty text.
    std::optional<std::string> note;
    void Serialize(Archive& ar) {
        ar.Field("kind", kind);
        ar.Field("current", current, 0);
        ar.Field("target", target, 0);
        ar.Field("completed", completed, false);
        ar.Field("note", note);
    }
    bool operator==(const Mission&) const = default;
};

}  // namespace savetest

using namespace savetest;

class SaveStoreTest : public TempFolderTest {};

TEST_F(SaveStoreTest, ValuesOfEveryKindSurviveARestart) {
    const engine::DateTime when{std::chrono::seconds(1714566600)};
    const std::map<std::string, LevelResult> levels = {{"Level_1", {1, true, 20}},
                                                       {"Level 2 «ё»", {0.5f, false, 7}}};
    // Nests records in lists in a map, and includes an empty list, which must come back as a key
    // with no elements rather than vanish.
    const std::map<std::string, std::vector<Mission>> progress = {
        {"cloak_red", {{Kind::Coins, 3, 10, false, "x"}}}, {"empty", {}}};
    // Here an enum is the map key, so it has to be turned into a key and back as well as stored as
    // a field.
    const std::map<Kind, Mission> active = {{Kind::Kills, {Kind::Kills, 1, 5, false, std::nullopt}}};
    {
        SaveStore store(folder);
        EXPECT_TRUE(store.Save("flag", true));
        EXPECT_TRUE(store.Save("count", 42));
        // Neither 0.3f nor 1.0 / 7.0 has an exact decimal form of a few digits, so the file must
        // hold enough digits to give back the same float and the same double.
        EXPECT_TRUE(store.Save("ratio", 0.3f));
        EXPECT_TRUE(store.Save("precise", 1.0 / 7.0));
        EXPECT_TRUE(store.Save("name", "Игрок 1"));
        EXPECT_TRUE(store.Save("when", when));
        EXPECT_TRUE(store.Save("kind", Kind::Kills));
        EXPECT_TRUE(store.Save("owned", std::vector<std::string>{"a", "b"}));
        EXPECT_TRUE(store.Save("levels", levels));
        EXPECT_TRUE(store.Save("snapshot", LevelResult{0.25f, false, 3}));
        EXPECT_TRUE(store.Save("progress", progress, "Skins.es3"));
        EXPECT_TRUE(store.Save("missions", active, "Skins.es3"));
    }
    SaveStore store(folder);
    EXPECT_EQ(store.Load("flag", false), true);
    EXPECT_EQ(store.Load("count", 0), 42);
    EXPECT_EQ(store.Load("ratio", 0.0f), 0.3f);
    EXPECT_EQ(store.Load("precise", 0.0), 1.0 / 7.0);
    EXPECT_EQ(store.Load("name", ""), "Игрок 1");
    EXPECT_EQ(store.Load("when", engine::DateTime{}), when);
    EXPECT_EQ(store.Load("kind", Kind::Wins), Kind::Kills);
    EXPECT_EQ(store.Load("owned", std::vector<std::string>{}), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(store.Load("levels", std::map<std::string, LevelResult>{}), levels);
    EXPECT_EQ(store.Load("snapshot", LevelResult{}), (LevelResult{0.25f, false, 3}));
    EXPECT_EQ(store.Load("progress", std::map<std::string, std::vector<Mission>>{}, "Skins.es3"), progress);
    EXPECT_EQ(store.Load("missions", std::map<Kind, Mission>{}, "Skins.es3"), active);
    EXPECT_EQ(store.Load("absent", 7), 7);
    // Keys belong to one file: "levels" went into the default file, so it must not show up in the
    // other.
    EXPECT_FALSE(store.KeyExists("levels", "Skins.es3"));
    // The type name is built from the parts of the C++ type, and the record appears without its
    // namespace.
    EXPECT_EQ(store.TypeOf("levels"), "Dictionary<string,LevelResult>");
}

TEST_F(SaveStoreTest, EverySaveIsOnDiskAtOnce) {
    SaveStore writer(folder);
    writer.Save("a", 1);
    SaveStore reader(folder);  // reads the disk, while the writer is still alive
    EXPECT_EQ(reader.Load("a", 0), 1);
    writer.Save("a", 2);
    SaveStore later(folder);
    EXPECT_EQ(later.Load("a", 0), 2);
    EXPECT_EQ(FileNames(), std::vector<std::string>{"SaveFile.es3"});  // no temporary left behind
}

TEST_F(SaveStoreTest, NonAsciiFileNamesWork) {
    const std::string name = "СurrenciesData.es3";  // the first letter is the Cyrillic Es
    // Guards the test itself: 0xD0 0xA1 is the UTF-8 form of the Cyrillic letter, and an editor
    // that swapped in the Latin C would leave both saves below in one file.
    ASSERT_EQ(static_cast<unsigned char>(name[0]), 0xD0);
    ASSERT_EQ(static_cast<unsigned char>(name[1]), 0xA1);
    {
        SaveStore store(folder);
        store.Save("CURRENCY_MAIN", 15.0f, name);
        store.Save("CURRENCY_MAIN", 99.0f, "CurrenciesData.es3");  // the Latin look-alike is another file
    }
    // Strings compare as unsigned bytes, so the Latin C (0x43) sorts before 0xD0.
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"CurrenciesData.es3", name}));
    SaveStore store(folder);
    EXPECT_EQ(store.Load("CURRENCY_MAIN", 0.0f, name), 15.0f);
    EXPECT_TRUE(store.FileExists(name));
}

TEST_F(SaveStoreTest, TypeMismatchOnReadIsDetectable) {
    SaveStore store(folder);
    store.Save("keys_currency", 120, "Currencies.es3");
    // A value the store does not hold, so a write to the variable by the failed read would show.
    float asFloat = -1;
    EXPECT_FALSE(store.TryLoad("keys_currency", asFloat, "Currencies.es3"));
    EXPECT_EQ(asFloat, -1);
    EXPECT_TRUE(store.KeyExists("keys_currency", "Currencies.es3"));
    EXPECT_EQ(store.TypeOf("keys_currency", "Currencies.es3"), "int");
    {
        engine::LogCapture log;
        // An int is not widened to a float on the way out: the caller gets its default 5, not 120,
        // and the log names both types.
        EXPECT_EQ(store.Load("keys_currency", 5.0f, "Currencies.es3"), 5.0f);
        EXPECT_TRUE(log.Contains("key 'keys_currency' holds a int, not a float"));
    }
    // The carry-over a caller does: read as the old type, store as the new one.
    int old = store.Load("keys_currency", 0, "Currencies.es3");
    // Saving under the same key replaces the type along with the value, so the float read below
    // succeeds.
    store.Save("keys_currency", static_cast<float>(old), "Currencies.es3");
    float now = 0;
    EXPECT_TRUE(store.TryLoad("keys_currency", now, "Currencies.es3"));
    EXPECT_EQ(now, 120.0f);
    // Records and lists are checked the same way.
    store.Save("list", std::vector<int>{1});
    std::vector<std::string> strings;
    EXPECT_FALSE(store.TryLoad("list", strings));
}

namespace {
// Stops every write just before its rename, as a crash there would.
class CrashingWriter : public engine::AtomicFileWriter {
public:
    bool crash = false;

protected:
    // Returning false makes the writer give up at this point, when the new contents are written
    // but the real file has not been replaced.
    bool BeforeRename(const std::filesystem::path&, const std::filesystem::path&) override { return !crash; }
};
}  // namespace

TEST_F(SaveStoreTest, ASaveInterruptedBeforeTheRenameLeavesThePreviousFileIntact) {
    // Shared with the store, so the test can switch the crash on after some saves have gone
    // through normally.
    auto writer = std::make_shared<CrashingWriter>();
    SaveStore store(folder, writer);
    store.Save("balance", 10.0f);
    store.Save("name", "kept");
    // The raw bytes are kept, so the check after the failed save covers the whole file and not
    // just the keys read later.
    const std::string before = ReadFile(store.PathOf());

    writer->crash = true;
    engine::LogCapture log;
    EXPECT_FALSE(store.Save("balance", 20.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SaveFile.es3"));
    EXPECT_EQ(ReadFile(store.PathOf()), before);
    EXPECT_EQ(store.Load("balance", 0.0f), 20.0f);  // this run still sees its latest value

    // The next run finds the old file whole; the half-done temporary is cleared away.
    SaveStore restarted(folder);
    EXPECT_EQ(restarted.Load("balance", 0.0f), 10.0f);
    EXPECT_EQ(restarted.Load("name", ""), "kept");
    EXPECT_EQ(FileNames(), std::vector<std::string>{"SaveFile.es3"});
}

TEST_F(SaveStoreTest, AFailedWriteGoesOutWithTheNextOne) {
    auto writer = std::make_shared<CrashingWriter>();
    SaveStore store(folder, writer);
    writer->crash = true;
    engine::LogCapture log;
    store.Save("first", 1);
    writer->crash = false;
    // The failed save left "first" in memory. This write puts out the whole contents of the file,
    // so it carries both keys to disk.
    store.Save("second", 2);
    SaveStore restarted(folder);
    EXPECT_EQ(restarted.Load("first", 0), 1);
    EXPECT_EQ(restarted.Load("second", 0), 2);
}

TEST_F(SaveStoreTest, AnUnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Four ways to be unreadable: JSON cut off in the middle, valid JSON whose top level is a list
    // instead of an object, an empty file, and bytes that are not JSON.
    const char* contents[] = {"{\"balance\": {\"type\": \"float\", \"value\": 3", "[1, 2, 3]", "",
                              "\x01\x02garbage"};
    for (const char* text : contents) {
        SCOPED_TRACE(text);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::string name = "СurrenciesData.es3";
        WriteFile(folder / name, text);

        engine::LogCapture log;
        SaveStore store(folder);
        EXPECT_EQ(store.Load("balance", 50.0f, name), 50.0f);
        EXPECT_FALSE(store.KeyExists("balance", name));
        // The file is asked for twice above but may be reported once, since the first access has
        // already moved it aside. The assertion also protects the index on the next line.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(log.Contains(name + "' cannot be read"));
        EXPECT_TRUE(log.Contains("starting from defaults"));

        auto names = FileNames();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(names[0].rfind(name + ".corrupt-", 0), 0u) << names[0];
        EXPECT_EQ(ReadFile(folder / names[0]), text);  // kept as it was, for a person to look at

        // The store carries on with a fresh file.
        store.Save("balance", 1.0f, name);
        SaveStore restarted(folder);
        EXPECT_EQ(restarted.Load("balance", 0.0f, name), 1.0f);
    }
}

TEST_F(SaveStoreTest, AMalformedEntryIsDroppedAndTheOthersLoad) {
    // "bad" is a bare number and "odd" is an object without a type. Both are dropped by
    // themselves, while a file that does not parse is set aside whole.
    WriteFile(folder / "SaveFile.es3",
              R"({"good": {"type": "int", "value": 4}, "bad": 17, "odd": {"value": 1}})");
    engine::LogCapture log;
    SaveStore store(folder);
    EXPECT_EQ(store.Load("good", 0), 4);
    EXPECT_FALSE(store.KeyExists("bad"));
    EXPECT_TRUE(log.Contains("entry 'bad' is not a typed value"));
    EXPECT_TRUE(log.Contains("entry 'odd' is not a typed value"));
}

TEST_F(SaveStoreTest, DeletingKeysAndFiles) {
    SaveStore store(folder);
    store.Save("a", 1, "Daily.es3");
    store.Save("b", 2, "Daily.es3");
    EXPECT_EQ(store.GetKeys("Daily.es3"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(store.DeleteKey("a", "Daily.es3"));
    EXPECT_FALSE(store.DeleteKey("a", "Daily.es3"));
    // Read through a new store, so the deletion must be on disk and not just in the memory of the
    // first one.
    EXPECT_EQ(SaveStore(folder).GetKeys("Daily.es3"), std::vector<std::string>{"b"});
    EXPECT_TRUE(store.DeleteFile("Daily.es3"));
    EXPECT_FALSE(store.FileExists("Daily.es3"));
    // Deleting the file must also forget the values already loaded from it; otherwise 2 would come
    // back here.
    EXPECT_EQ(store.Load("b", 0, "Daily.es3"), 0);
    EXPECT_FALSE(store.DeleteFile("Daily.es3"));
}

TEST_F(SaveStoreTest, FileNamesStayInsideTheDataFolder) {
    SaveStore store(folder);
    // The subfolder does not exist yet, so the save has to create it.
    EXPECT_TRUE(store.Save("x", 1, "players/one.es3"));
    EXPECT_TRUE(std::filesystem::exists(folder / "players" / "one.es3"));
    engine::LogCapture log;
    // One name climbs out with two dots and the other is absolute. An absolute path would replace
    // the folder if simply joined to it, so both must be refused before the path is built.
    EXPECT_FALSE(store.Save("x", 1, "../escape.es3"));
    EXPECT_FALSE(store.Save("x", 1, "/tmp/abs.es3"));
    EXPECT_EQ(log.Count("is not a relative path inside the data folder"), 2);
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.es3"));
}
