// A save file and a preferences file from one input (cut at "--" lines), read through the save
// store and the preferences as values of many types, then written again. The third and fourth
// parts are saved as a key and a string value: what a save accepts must read back the same after
// a restart.
#include "FuzzSupport.h"
#include "engine/base/Log.h"
#include "engine/data/JsonFile.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/SaveStore.h"

namespace {

enum class Kind { Wins, Kills };
inline std::span<const engine::EnumName<Kind>> EnumNames(Kind) {
    static constexpr engine::EnumName<Kind> names[] = {{Kind::Wins, "Wins"}, {Kind::Kills, "Kills"}};
    return names;
}

struct Progress {
    Kind kind = Kind::Wins;
    int current = 0;
    float share = 0;
    std::optional<std::string> note;
    std::vector<engine::DateTime> times;
    void Serialize(engine::Archive& ar) {
        ar.Field("kind", kind);
        ar.Field("current", current, 0);
        ar.Field("share", share, 0.0f);
        ar.Field("note", note);
        ar.Field("times", times);
    }
};

template <typename T>
void LoadAs(engine::SaveStore& store, const std::string& key) {
    T value{};
    store.TryLoad(key, value);
    store.Load(key, value);
}

// The keys of a file, read as the stores would not: straight from its JSON.
std::vector<std::string> KeysOf(std::string_view text) {
    std::vector<std::string> keys;
    nlohmann::json doc;
    if (engine::JsonFile::Parse(text, "keys", doc) && doc.is_object())
        for (auto it = doc.begin(); it != doc.end(); ++it)
            keys.push_back(it.key());
    return keys;
}

// Writes without fsync: the harness is about reading, and a flush per save would dominate.
std::shared_ptr<engine::AtomicFileWriter> Writer() {
    static const auto writer = [] {
        auto w = std::make_shared<engine::AtomicFileWriter>();
        w->durable = false;
        return w;
    }();
    return writer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const auto parts = fuzz::Split(fuzz::Text(data, size), 4);
    const std::filesystem::path& folder = fuzz::FreshFolder();
    fuzz::WriteFile(folder / engine::SaveStore::DefaultFileName, parts[0]);
    fuzz::WriteFile(folder / engine::Preferences::FileName, parts[1]);
    {
        engine::SaveStore store(folder, Writer());
        for (const std::string& key : store.GetKeys()) {
            store.TypeOf(key);
            LoadAs<bool>(store, key);
            LoadAs<int>(store, key);
            LoadAs<std::uint8_t>(store, key);
            LoadAs<std::int64_t>(store, key);
            LoadAs<float>(store, key);
            LoadAs<double>(store, key);
            LoadAs<std::string>(store, key);
            LoadAs<Kind>(store, key);
            LoadAs<engine::DateTime>(store, key);
            LoadAs<glm::vec3>(store, key);
            LoadAs<std::vector<int>>(store, key);
            LoadAs<std::vector<std::string>>(store, key);
            LoadAs<std::map<std::string, Progress>>(store, key);
            LoadAs<std::map<Kind, std::vector<Progress>>>(store, key);
            LoadAs<std::map<int, float>>(store, key);
            LoadAs<Progress>(store, key);
            store.Save(key, key);
        }
        store.Save("fuzz", Progress{});
        store.DeleteKey("fuzz");
    }
    {
        engine::Preferences prefs(folder, Writer());
        for (const std::string& key : KeysOf(parts[1])) {
            prefs.GetInt(key, 1);
            prefs.GetFloat(key, 1);
            prefs.GetString(key, "d");
            prefs.SetString(key, key);
        }
        prefs.SetInt("fuzz", 1);
        prefs.Save();
    }
    const std::string& key = parts[2];
    const std::string& value = parts[3];
    bool saved = false;
    {
        engine::SaveStore store(folder, Writer());
        saved = store.Save(key, value);
        engine::Preferences(folder, Writer()).SetString(key, value);
    }
    engine::SaveStore again(folder, Writer());
    if (saved && again.Load(key, std::string("\x01missing")) != value) __builtin_trap();
    engine::Preferences prefs(folder, Writer());
    if (saved && prefs.GetString(key, "\x01missing") != value) __builtin_trap();
    return 0;
}
