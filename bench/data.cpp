// Engine data costs: save store writes (each one a whole atomic file write) and instantiation of a
// 2,000-object template and of a 2,000-object live tree.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/runtime/Application.h"
#include "engine/save/SaveStore.h"

namespace {

// The process id and the name keep parallel runs and different benchmarks apart. Whatever is
// already in the folder is deleted first, so a benchmark function that the library calls again
// starts empty. The caller removes the folder when done.
std::filesystem::path TempFolder(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("qb-bench-data-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Stays an aggregate, because the record map below fills it by position. The defaults given to
// Field repeat the member initializers, so change the two together.
struct Record {
    float Progress = 0;
    bool IsCompleted = false;
    float Time = 0;
    void Serialize(engine::Archive& ar) {
        ar.Field("Progress", Progress, 0.0f);
        ar.Field("IsCompleted", IsCompleted, false);
        ar.Field("Time", Time, 0.0f);
    }
};

// Writes one float into a file that already holds `range(0)` keys; range(1) = flush to disk.
void BM_SaveStoreWrite(benchmark::State& state) {
    auto folder = TempFolder("save");
    auto writer = std::make_shared<engine::AtomicFileWriter>();
    writer->durable = state.range(1) != 0;
    engine::SaveStore store(folder, writer);
    // The existing keys are written one save at a time, before timing starts.
    for (int i = 0; i < state.range(0); ++i)
        store.Save("key_" + std::to_string(i), i, "Bench.es3");
    float value = 0;
    // The value grows with each pass (1, 2, 3...), so no save repeats the previous content. The
    // key is added by the first pass and overwritten by later ones, so the file stays at range(0)
    // + 1 keys.
    for (auto _ : state)
        store.Save("CURRENCY_MAIN", value += 1.0f, "Bench.es3");
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(folder);
}
// Four runs: 1 and 100 keys, each without and with the flush.
BENCHMARK(BM_SaveStoreWrite)->ArgsProduct({{1, 100}, {0, 1}})->ArgNames({"keys", "fsync"});

// A map of 200 records under one key, as a level-results table is saved.
void BM_SaveStoreWriteRecordMap(benchmark::State& state) {
    auto folder = TempFolder("records");
    auto writer = std::make_shared<engine::AtomicFileWriter>();
    // Without the flush, the figure is about building and writing the map rather than waiting for
    // the disk.
    writer->durable = false;
    engine::SaveStore store(folder, writer);
    std::map<std::string, Record> levels;
    // Level_3, for example, gets progress 0.5, not completed, time 3.
    for (int i = 0; i < 200; ++i)
        levels["Level_" + std::to_string(i)] = {0.5f, i % 2 == 0, float(i)};
    for (auto _ : state)
        store.Save("common_levels_progress", levels);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveStoreWriteRecordMap);

// Mixes plain numbers, a colour and two object references. The names in Serialize must match the
// keys that BigTemplate writes; _tint is not among those.
class Part : public engine::MonoBehaviour {
public:
    float _mass = 1.0f;
    int _hits = 0;
    engine::Color _tint = engine::Color::white;
    engine::Ref<engine::Transform> _anchor;
    engine::Ref<Part> _neighbour;
    void Serialize(engine::Archive& ar) {
        ar.Field("_mass", _mass, 1.0f);
        ar.Field("_hits", _hits, 0);
        ar.Field("_tint", _tint, engine::Color::white);
        ar.Field("_anchor", _anchor);
        ar.Field("_neighbour", _neighbour);
    }
};

constexpr int kObjects = 2000;

// Root with 40 groups of 49 parts (1 + 40 + 1960 = 2001 objects, counted as 2,000): each part has
// a transform and a Part with references to its group and to the previous part.
nlohmann::json BigTemplate() {
    nlohmann::json groups = nlohmann::json::array();
    // Ids must be unique across the whole template; 1 is the root's. A group takes two (object,
    // transform) and a part three (object, transform, Part). Group 0 has 10 and 11, its first part
    // 12 to 14, and group 1 starts at 10 + 2 + 49 * 3 = 159.
    std::int64_t id = 10;
    for (int g = 0; g < 40; ++g) {
        const std::int64_t groupTransform = id + 1;
        nlohmann::json group = {{"$id", id}, {"name", "Group" + std::to_string(g)}};
        // The outer braces make the components array and the inner ones its single object.
        group["components"] = {
            {{"$type", "Transform"}, {"$id", groupTransform}, {"_localPosition", {g, 0, 0}}}};
        id += 2;
        nlohmann::json parts = nlohmann::json::array();
        // Reset for each group, so neighbour links stay inside it and its first part has none.
        std::int64_t previousPart = -1;
        for (int p = 0; p < 49; ++p) {
            nlohmann::json part = {{"$id", id}, {"name", "Part" + std::to_string(p)}};
            nlohmann::json comp = {{"$type", "Part"},
                                   {"$id", id + 2},
                                   {"_mass", 2.5},
                                   {"_hits", p},
                                   {"_anchor", {{"$ref", groupTransform}}}};
            if (previousPart >= 0) comp["_neighbour"] = {{"$ref", previousPart}};
            part["components"] = {
                {{"$type", "Transform"}, {"$id", id + 1}, {"_localPosition", {0, p * 0.1, 0}}}, comp};
            // Must run before id moves on: it keeps the id of the Part component, not of its
            // object. In group 0 the second part thus refers to 14.
            previousPart = id + 2;
            id += 3;
            parts.push_back(std::move(part));
        }
        group["children"] = std::move(parts);
        groups.push_back(std::move(group));
    }
    return {{"root", {{"$id", 1}, {"children", std::move(groups)}}}};
}

void BM_InstantiateTemplate(benchmark::State& state) {
    // The template names its component type as "Part", so the type is registered before anything
    // is loaded.
    engine::ComponentRegistry::Register<Part>();
    auto folder = TempFolder("template");
    std::filesystem::create_directories(folder / "Resources");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load reads it.
    std::ofstream(folder / "Resources" / "Big.prefab.json") << BigTemplate().dump();
    // The project folder is shared by the whole process, so it is put back at the end for the
    // benchmarks that follow.
    const std::filesystem::path previous = engine::AssetPaths::ProjectFolder();
    engine::AssetPaths::SetProjectFolder(folder);
    engine::Application app;
    auto* prototype = engine::Resources::Load<engine::GameObject>("Big");
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(prototype);
        benchmark::DoNotOptimize(copy);
        // Destroying the copy is left out of the timing, but done in every pass so that copies
        // don't pile up.
        state.PauseTiming();
        engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    // The library multiplies the count by the iterations and divides by the time: 10 copies in 0.5
    // s give 40,000 objects/s.
    state.counters["objects/s"] = benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate);
    engine::AssetPaths::SetProjectFolder(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMillisecond);

// Same set-up as the template benchmark, but the source is an instance made once before the loop,
// so the two figures compare copying a loaded template with copying a live tree.
void BM_InstantiateLiveTree(benchmark::State& state) {
    engine::ComponentRegistry::Register<Part>();
    auto folder = TempFolder("live");
    std::filesystem::create_directories(folder / "Resources");
    std::ofstream(folder / "Resources" / "Big.prefab.json") << BigTemplate().dump();
    const std::filesystem::path previous = engine::AssetPaths::ProjectFolder();
    engine::AssetPaths::SetProjectFolder(folder);
    engine::Application app;
    engine::GameObject* live = engine::Instantiate(engine::Resources::Load<engine::GameObject>("Big"));
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(live);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        // Only the copy goes; the live tree has to survive as the source of the next pass.
        engine::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.counters["objects/s"] = benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate);
    engine::AssetPaths::SetProjectFolder(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_InstantiateLiveTree)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
