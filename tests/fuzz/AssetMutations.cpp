// Every real asset under assets/, mutated in a seeded way, loaded in-process the way the game
// loads it: no mutation may abort (the sanitizers stop the process on undefined behaviour), throw
// out of a loader, or fail without a log line saying why.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/data/JsonFile.h"
#include "engine/runtime/Application.h"
#include "game/core/CoreTypes.h"
#include "game/core/assetlinks/GuidMapper.h"

namespace {

// Spread over however many assets there are, each mutated at least once: every case loads the whole
// start-up, so the run grows with the number of cases, not with the size of the assets.
constexpr int TotalCases = 320;

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Values a hostile tester puts where the asset had something else.
const std::vector<nlohmann::json>& HostileValues() {
    static const std::vector<nlohmann::json> values = [] {
        std::vector<nlohmann::json> v = {
            nullptr,
            true,
            -1,
            0,
            4294967297LL,
            std::numeric_limits<std::int64_t>::max(),
            std::numeric_limits<std::uint64_t>::max(),
            1e300,
            1e39,
            -1e39,
            2.5,
            "",
            "x",
            "NaN",
            "-Infinity",
            "../../../../etc/passwd",
            "/etc/passwd",
            "9999-12-31T23:59:59Z",
            "2024-02-31T00:00:00+99:99",
            std::string(5000, 'a'),
            nlohmann::json::array(),
            nlohmann::json::object(),
            nlohmann::json::array({1e39, 0, 0}),
            {{"$guid", 5}},
            {{"$guid", "ffffffffffffffffffffffffffffffff"}},
            {{"$path", "../Scenes/Main.scene"}},
            {{"$path", 1}},
            {{"$ref", 9223372036854775807LL}},
            {{"$ref", nlohmann::json::array({1, "x"})}},
            {{"$id", "one"}},
            {{"$type", 7}},
            {{"$type", "GameManager"}},
            {{"$template", {{"$path", "Prefabs/PoolManager"}}}},
        };
        return v;
    }();
    return values;
}

void CollectNodes(nlohmann::json& value, std::vector<nlohmann::json*>& out) {
    out.push_back(&value);
    if (value.is_structured())
        for (auto& item : value)
            CollectNodes(item, out);
}

// One seeded mutation of `text`: structural when it parses (a node replaced, a key dropped or
// renamed, a list repeated, a value buried deep), else and sometimes bytes.
std::string Mutate(const std::string& text, std::mt19937& rng) {
    auto pick = [&rng](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    nlohmann::json doc;
    const int kind = static_cast<int>(pick(8));
    if (kind < 5 && engine::JsonFile::Parse(text, "", doc)) {
        std::vector<nlohmann::json*> nodes;
        CollectNodes(doc, nodes);
        nlohmann::json& node = *nodes[pick(nodes.size())];
        switch (kind) {
            case 0:
            case 1:
                node = HostileValues()[pick(HostileValues().size())];
                break;
            case 2:  // drop or rename a key
                if (node.is_object() && !node.empty()) {
                    auto it = std::next(node.begin(), static_cast<long>(pick(node.size())));
                    const std::string key = it.key();
                    nlohmann::json moved = *it;
                    node.erase(key);
                    if (pick(2)) node[key + "_"] = std::move(moved);
                } else {
                    node = nullptr;
                }
                break;
            case 3:  // the same list many times over: templates and steps repeated
                if (node.is_array()) {
                    nlohmann::json copy = node;
                    for (int i = 0; i < 6; ++i)
                        for (const auto& item : copy)
                            node.push_back(item);
                } else {
                    node = nlohmann::json::array({node, node, node});
                }
                break;
            default: {  // buried under more nesting than any loader accepts
                nlohmann::json deep = node;
                for (int i = 0; i < engine::JsonFile::MaxDepth; ++i)
                    deep = nlohmann::json::array({std::move(deep)});
                node = std::move(deep);
                break;
            }
        }
        return doc.dump();
    }
    std::string out = text;
    if (out.empty()) return "\xff";
    switch (kind % 4) {
        case 0:  // flip bytes
            for (int i = 0; i < 3; ++i)
                out[pick(out.size())] ^= static_cast<char>(1 << pick(8));
            break;
        case 1:  // cut short
            out.resize(pick(out.size()));
            break;
        case 2: {  // drop a span
            const std::size_t at = pick(out.size());
            out.erase(at, pick(out.size() - at + 1));
            break;
        }
        default: {  // a number no double holds, or brackets that never close
            const std::size_t at = pick(out.size());
            out.insert(at, pick(2) ? "1e400" : std::string(6000, '['));
            break;
        }
    }
    return out;
}

// The assets are dealt over shards, each its own test entry, so the run spreads over the cores.
constexpr int Shards = 8;

class AssetMutations : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        Quorvin::RegisterCoreTypes();
        root_ = std::filesystem::temp_directory_path() / ("qb-mutations-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root_);
        for (const auto& e : std::filesystem::recursive_directory_iterator(QB_ASSETS_DIR)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            originals_.emplace_back(e.path().lexically_relative(QB_ASSETS_DIR), ReadAll(e.path()));
        }
        std::sort(originals_.begin(), originals_.end());
    }
    void TearDown() override {
        engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
        Quorvin::GuidMapper::Reset();
        std::filesystem::remove_all(root_);
    }

    // A fresh copy of the assets (its own folder, so the build list is read again), with
    // `relative` replaced by `text`.
    std::filesystem::path Prepare(int index, const std::filesystem::path& relative, const std::string& text) {
        const std::filesystem::path folder = root_ / std::to_string(index) / "assets";
        for (const auto& [rel, original] : originals_) {
            const std::filesystem::path p = folder / rel;
            std::filesystem::create_directories(p.parent_path());
            std::ofstream(p, std::ios::binary) << (rel == relative ? text : original);
        }
        return folder;
    }

    std::filesystem::path root_;
    std::vector<std::pair<std::filesystem::path, std::string>> originals_;
};

TEST_P(AssetMutations, NoMutationOfARealAssetAbortsOrFailsSilently) {
    ASSERT_GE(originals_.size(), 5u);
    const int casesPerAsset = std::max(1, TotalCases / static_cast<int>(originals_.size()));
    int index = 0, refused = 0;
    for (std::size_t a = static_cast<std::size_t>(GetParam()); a < originals_.size(); a += Shards) {
        const auto& [relative, original] = originals_[a];
        for (int n = 0; n < casesPerAsset; ++n, ++index) {
            std::mt19937 rng(static_cast<std::uint32_t>(1000 * a + n));
            const std::string mutated = Mutate(original, rng);
            SCOPED_TRACE(relative.string() + " case " + std::to_string(n));
            const std::filesystem::path folder = Prepare(index, relative, mutated);
            engine::AssetPaths::SetProjectFolder(folder);
            Quorvin::GuidMapper::Reset();
            engine::LogCapture log;
            try {
                engine::Application app;
                const std::filesystem::path file = folder / relative;
                const engine::AssetKind kind = engine::AssetPaths::KindOf(file);
                const std::string resource = (relative.parent_path().lexically_relative("Resources") /
                                              engine::AssetPaths::AssetNameOf(file))
                                                 .generic_string();
                if (kind == engine::AssetKind::Template) {
                    auto* loaded = engine::Resources::Load<engine::GameObject>(resource);
                    if (loaded) engine::Object::DestroyImmediate(engine::Instantiate(loaded));
                    EXPECT_TRUE(loaded || !log.Lines().empty()) << "a template failed without a message";
                } else if (kind == engine::AssetKind::DataAsset) {
                    auto* loaded = engine::Resources::Load<engine::ScriptableObject>(resource);
                    EXPECT_TRUE(loaded || !log.Lines().empty()) << "a data asset failed without a message";
                }
                // The game's own start: the first scene of the build list and its start-up steps.
                if (engine::SceneLoader::SceneCountInBuildSettings() > 0) {
                    auto* scene = engine::SceneLoader::LoadScene(0);
                    EXPECT_TRUE(scene || !log.Lines().empty()) << "the scene failed without a message";
                } else {
                    EXPECT_FALSE(log.Lines().empty()) << "an empty build list without a message";
                }
                app.RunFrames(30);
                refused +=
                    log.Contains(engine::LogLevel::Error, "") || log.Contains(engine::LogLevel::Warning, "");
            } catch (const std::exception& e) {
                ADD_FAILURE() << "exception out of the loaders: " << e.what();
            }
            std::filesystem::remove_all(root_ / std::to_string(index));
        }
    }
    // Most mutations must be noticed; were none, the mutations would not reach the loaders.
    std::printf("%d mutated starts, %d with a warning or error line\n", index, refused);
    EXPECT_GT(refused, index / 4);
}

INSTANTIATE_TEST_SUITE_P(Shards, AssetMutations, ::testing::Range(0, Shards));

}  // namespace
