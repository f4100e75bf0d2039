/*
 * Loads and unloads scenes by their position in a build list, which comes from SceneList.json or
 * from SetBuildList. Names are first turned into an index, the index into a file, and the file
 * into flattened JSON, from which Activate builds the objects. The direct load does all this in
 * one call; the asynchronous one spreads it over frames and ends in the same Activate. Loading and
 * unloading need a current Application, whose SceneManager holds the scenes.
 */
#include "engine/assets/SceneLoader.h"

#include <optional>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/detail/AssetDatabase.h"
#include "engine/assets/detail/TreeIO.h"
#include "engine/base/Log.h"
#include "engine/data/JsonFile.h"
#include "engine/runtime/Application.h"

namespace engine {

namespace {
// `files` without a value means the list has not been read yet, which differs from a list that was
// read and is empty. Once `overridden` is set, the file on disk is no longer consulted.
struct BuildListState {
    std::optional<std::vector<std::filesystem::path>> files;
    std::filesystem::path readFrom;  // the project folder it was read for
    bool overridden = false;
};
BuildListState& State() {
    static BuildListState s;
    return s;
}

std::vector<std::filesystem::path> ReadBuildList() {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path path = AssetPaths::ProjectFolder() / "SceneList.json";
    std::error_code ec;
    // A project without a scene list is allowed and gives an empty list without a log line.
    if (!std::filesystem::exists(path, ec)) return files;
    nlohmann::json doc;
    if (!JsonFile::ReadOrLog(path, doc)) return files;
    // The checks run in this order because indexing a JSON value that is no object throws.
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        Log::Errorf("file '{}': expected {{\"scenes\": [scene files]}}; no scenes listed", path.string());
        return files;
    }
    for (const auto& entry : doc["scenes"]) {
        // A skipped entry takes no index, so later scenes move up: in ["a.json", 5, "b.json"],
        // "b.json" gets build index 1.
        if (entry.is_string())
            files.emplace_back(entry.get<std::string>());
        else
            Log::Errorf("file '{}': scene entry {} is not a path; skipped", path.string(), entry.dump());
    }
    return files;
}

// An index out of range gives an empty path, which callers treat as failure. Relative entries are
// resolved against the project folder here; the list keeps them as written.
std::filesystem::path FileOf(int buildIndex) {
    const auto& list = SceneLoader::BuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return {};
    const std::filesystem::path& p = list[buildIndex];
    return p.is_absolute() ? p : AssetPaths::ProjectFolder() / p;
}

// Compares addresses and never reads through `scene`, so it may be asked about a scene that has
// already been destroyed.
bool IsLoadedScene(SceneManager& sm, const Scene* scene) {
    for (int i = 0; i < sm.SceneCount(); ++i)
        if (sm.GetSceneAt(i) == scene) return true;
    return false;
}

// Makes the objects of a flattened scene and wakes them.
Scene* Activate(int buildIndex, const std::filesystem::path& file, const nlohmann::json& roots,
                LoadSceneMode mode) {
    Application* app = Application::Current();
    SceneManager& sm = app->Scenes();
    Scene* scene = sm.CreateScene(AssetPaths::AssetNameOf(file));
    scene->SetPath(AssetPaths::ProjectPathOf(file));
    scene->SetBuildIndex(buildIndex);
    // The new scene exists and is active before the old ones go, so the manager is not left
    // without a scene in between.
    if (mode == LoadSceneMode::Single) {
        sm.SetActiveScene(scene);
        // The scenes to unload are gathered first, since unloading during the index loop would
        // shift the positions it walks over.
        std::vector<Scene*> others;
        for (int i = 0; i < sm.SceneCount(); ++i)
            if (sm.GetSceneAt(i) != scene) others.push_back(sm.GetSceneAt(i));
        for (Scene* s : others)
            sm.UnloadScene(s);
    }
    auto& db = detail::AssetDatabase::Get();
    // One table and one reader serve all the roots, so an object under one root can refer to an
    // object under another.
    LocalReferences table;
    table.assets = &db;
    ReadContext ctx(detail::AssetDatabase::Display(file));
    ctx.resolver = &table;
    detail::TreeReader reader(ctx, table);
    // Holds Refs because waking one root can destroy another; the check before SetActive then
    // passes over it.
    std::vector<std::pair<Ref<GameObject>, bool>> made;
    for (const auto& node : roots) {
        bool active = true;
        GameObject* root = reader.Create(node, nullptr, true, &active);
        if (!root) continue;
        // A root is created without naming a scene, so in an additive load it can land elsewhere
        // and has to be moved.
        if (root->GetScene() != scene) sm.MoveGameObjectToScene(root, scene);
        made.emplace_back(root, active);
    }
    // Fields are read only when every root has been created, and nothing is woken before that, so
    // Awake finds its references in place.
    reader.ReadFields();
    for (auto& [root, active] : made)
        if (root && active) root->SetActive(true);
    sm.SceneLoaded.Raise(scene);
    return scene;
}

// Spreads a scene load over several frames. Tick returns true when there is nothing more to do, on
// failure as well, and calls Finish first so that whoever waits on the operation is released.
class SceneLoadOperation : public AsyncOperation {
public:
    SceneLoadOperation(int index, std::filesystem::path file, LoadSceneMode mode)
        : index_(index), file_(std::move(file)), mode_(mode) {}

    // One step per frame: read, then flatten, then (once allowed) activate.
    bool Tick() {
        switch (stage_) {
            case 0:
                if (!JsonFile::Read(file_, doc_, &error_)) {
                    Log::Error(error_ + "; the scene is not loaded");
                    Finish();
                    return true;
                }
                stage_ = 1;
                SetProgress(0.3f);
                return false;
            case 1:
                // `doc_` is moved from here, which is fine because stage 1 is left either way: on
                // success for stage 2, on failure for good.
                if (!detail::AssetDatabase::Get().FlattenSceneDoc(file_, std::move(doc_), roots_)) {
                    Finish();
                    return true;
                }
                stage_ = 2;
                SetProgress(0.9f);
                // Activation may follow in the same frame as flattening. If it is not allowed yet,
                // stage_ stays 2 and later ticks only repeat the check below, with roots_ kept
                // ready.
                [[fallthrough]];
            default:
                if (!AllowSceneActivation()) return false;
                Activate(index_, file_, roots_, mode_);
                Finish();
                return true;
        }
    }

private:
    int index_;
    std::filesystem::path file_;
    LoadSceneMode mode_;
    int stage_ = 0;
    nlohmann::json doc_;
    nlohmann::json roots_;
    std::string error_;
};

// Has no steps of its own; Done lets the frame callback in UnloadSceneAsync complete it.
class SceneUnloadOperation : public AsyncOperation {
public:
    void Done() { Finish(); }
};

std::filesystem::path CheckedFile(int buildIndex) {
    std::filesystem::path file = FileOf(buildIndex);
    if (file.empty())
        Log::Errorf("Scene with build index {} is not in the build list ({} scenes)", buildIndex,
                    SceneLoader::SceneCountInBuildSettings());
    return file;
}
}  // namespace

const std::vector<std::filesystem::path>& SceneLoader::BuildList() {
    BuildListState& s = State();
    // Reads the file on first use and again when the project folder changes. The returned
    // reference points into the shared state, so a later reread or SetBuildList invalidates what
    // was taken from it.
    if (!s.overridden && (!s.files || s.readFrom != AssetPaths::ProjectFolder())) {
        s.files = ReadBuildList();
        s.readFrom = AssetPaths::ProjectFolder();
    }
    return *s.files;
}

// Replaces the list for good: nothing here clears `overridden`, so a change of project folder no
// longer matters.
void SceneLoader::SetBuildList(std::vector<std::filesystem::path> files) {
    State().files = std::move(files);
    State().overridden = true;
}

int SceneLoader::BuildIndexOf(std::string_view nameOrPath) {
    const auto& list = BuildList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The first entry that matches by asset name or by path wins. A path must be spelled as in
        // the list, so an absolute path does not find a relative entry.
        if (AssetPaths::AssetNameOf(list[i]) == nameOrPath || list[i].generic_string() == nameOrPath)
            return static_cast<int>(i);
    }
    return -1;
}

Scene* SceneLoader::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (!Application::Current()) {
        Log::Error("Scenes cannot be loaded without an Application");
        return nullptr;
    }
    std::filesystem::path file = CheckedFile(buildIndex);
    if (file.empty()) return nullptr;
    nlohmann::json roots;
    // Flattening comes before Activate, so a file that cannot be read leaves the scenes already
    // loaded untouched.
    if (!detail::AssetDatabase::Get().FlattenScene(file, roots)) return nullptr;
    return Activate(buildIndex, file, roots, mode);
}

Scene* SceneLoader::LoadScene(std::string_view name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Errorf("Scene '{}' is not in the build list", name);
        return nullptr;
    }
    return LoadScene(index, mode);
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (!Application::Current()) {
        Log::Error("Scenes cannot be loaded without an Application");
        return nullptr;
    }
    std::filesystem::path file = CheckedFile(buildIndex);
    if (file.empty()) return nullptr;
    auto op = std::make_shared<SceneLoadOperation>(buildIndex, std::move(file), mode);
    // The callback holds a share of the operation, so loading carries on even if the caller drops
    // the returned pointer.
    detail::TickEachFrame([op] { return op->Tick(); });
    return op;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Errorf("Scene '{}' is not in the build list", name);
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadSceneAsync(Scene* scene) {
    Application* app = Application::Current();
    if (!app || !scene || !IsLoadedScene(app->Scenes(), scene)) {
        Log::Error("UnloadSceneAsync: the scene is not loaded");
        return nullptr;
    }
    auto op = std::make_shared<SceneUnloadOperation>();
    // The handle is read now, while the scene is known to be loaded; by the time the callback runs
    // it may be gone.
    const int handle = scene->Handle();
    detail::TickEachFrame([op, scene, handle] {
        SceneManager& sm = Application::Current()->Scenes();
        // The address is looked up among the loaded scenes before `scene` is read, so a destroyed
        // scene is never touched. Comparing handles then catches another scene made at the same
        // address. Either way the operation completes.
        if (IsLoadedScene(sm, scene) && scene->Handle() == handle) sm.UnloadScene(scene);
        op->Done();
        return true;
    });
    return op;
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadSceneAsync(int buildIndex) {
    Application* app = Application::Current();
    // With no Application or no matching scene, null goes on to the overload above, which logs the
    // error and returns nullptr.
    return UnloadSceneAsync(app ? app->Scenes().GetSceneByBuildIndex(buildIndex) : nullptr);
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadSceneAsync(std::string_view name) {
    Application* app = Application::Current();
    return UnloadSceneAsync(app ? app->Scenes().GetSceneByName(name) : nullptr);
}

}  // namespace engine
