// Skins on the voxel fighters: the voxel applier rewrites a part's cube data and rebakes its
// mesh from it; the shipped fighters and the menu character wear the player's equipped skins and
// the enemies their level's record.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "SkinsFixture.h"
#include "engine/assets/AssetPaths.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/object/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/Render.h"
#include "engine/render/VoxelMesh.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/ICharacterSkins.h"
#include "game/battle/Level.h"
#include "game/core/screens/ScreensManager.h"
#include "game/flow/MenuScreen.h"
#include "game/skins/CharacterVoxelSkinController.h"
#include "game/skins/PlayerCharacterVisual.h"
#include "game/skins/ProgressSkins.h"
#include "support/TestOutput.h"

using namespace skinstest;
using engine::Color;
using engine::GameObject;
using engine::InstancedCubes;
using engine::Vector3;

namespace {

InstancedCubes::Cube CubeAt(Vector3 p, Color c, float cell = 0.1f) {
    InstancedCubes::Cube cube;
    cube.position = p;
    cube.size = Vector3(cell * 0.96f);
    cube.color = c;
    return cube;
}

// A 2 x 2 x 2 part of light cells with one dark cell (an eye).
std::vector<InstancedCubes::Cube> SmallPart() {
    std::vector<InstancedCubes::Cube> out;
    for (int y = 0; y < 2; ++y)
        for (int z = 0; z < 2; ++z)
            for (int x = 0; x < 2; ++x)
                out.push_back(CubeAt(Vector3(x - 0.5f, y - 0.5f, z - 0.5f) * 0.1f,
                                     x + y + z == 0 ? Color(0.05f, 0.05f, 0.05f, 1) : Color(0.8f, 0.7f, 0.6f, 1)));
    return out;
}

GameObject* Find(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->Name() == name) return root;
    for (int i = 0; i < root->GetTransform()->ChildCount(); ++i)
        if (GameObject* g = Find(root->GetTransform()->GetChild(i)->GetGameObject(), name)) return g;
    return nullptr;
}

// The cubes of a fighter part (its voxel view's data).
InstancedCubes* CubesOf(GameObject* fighter, const std::string& part) {
    GameObject* voxels = Find(Find(fighter, part), "Voxels");
    return voxels ? voxels->GetComponent<InstancedCubes>() : nullptr;
}

// The most common colour among a part's cubes.
Color MainColour(InstancedCubes* cubes) {
    std::map<std::tuple<int, int, int>, int> counts;
    Color best;
    int top = 0;
    for (int i = 0; cubes && i < cubes->Count(); ++i) {
        const Color c = cubes->Get(i).color;
        const auto key = std::make_tuple(int(c.r * 100), int(c.g * 100), int(c.b * 100));
        if (++counts[key] > top) {
            top = counts[key];
            best = c;
        }
    }
    return best;
}

bool Reddish(Color c) { return c.r > 0.5f && c.r > c.g * 2 && c.r > c.b * 2; }
bool Bluish(Color c) { return c.b > 0.4f && c.b > c.r * 2; }

// The engine's components (the fighters' renderers and cube batches) and the shipped skins.
void ListShippedConfigs(GameRun& run) {
    engine::RegisterEngineComponents();
    for (const char* prefix : {"sets", "factory_hands", "factory_legs", "hairs"}) {
        auto* config = engine::Resources::Load<SkinsResourcesConfig>(std::string("Skins/Configs/SkinsConfig_") + prefix);
        ASSERT_NE(config, nullptr) << prefix;
        run.manager->AddGameConfig(config);
    }
}

}  // namespace

TEST(VoxelSkin, RecolouringKeepsTheDarkDetailAndTheLightOrder) {
    const std::vector<InstancedCubes::Cube> part = SmallPart();
    std::vector<InstancedCubes::Cube> brighter = part;
    brighter[7].color = Color(1.0f, 1.0f, 1.0f, 1);  // a light trim cell
    const std::vector<InstancedCubes::Cube> out = VoxelSkinUtils::Recolour(brighter, Color(0.2f, 0.4f, 0.9f, 1));
    ASSERT_EQ(out.size(), part.size());
    EXPECT_EQ(out[0].color, part[0].color) << "the eye keeps its colour";
    EXPECT_TRUE(Bluish(out[1].color));
    EXPECT_GT(out[7].color.b, out[1].color.b) << "a lighter cell stays lighter";
    EXPECT_EQ(out[1].position, part[1].position);
}

TEST(VoxelSkin, AShapeRevoxelisesThePartAtHalfTheCellInsideTheShape) {
    const std::vector<InstancedCubes::Cube> part = SmallPart();
    std::shared_ptr<engine::Mesh> sphere = engine::MeshPrimitives::Create(engine::PrimitiveType::Sphere);
    std::shared_ptr<engine::Mesh> cube = engine::MeshPrimitives::Create(engine::PrimitiveType::Cube);
    ASSERT_TRUE(sphere && cube);
    EXPECT_TRUE(VoxelSkinUtils::Inside(*sphere, Vector3(0.0f)));
    EXPECT_FALSE(VoxelSkinUtils::Inside(*sphere, Vector3(0.45f, 0.45f, 0.45f)));
    const Color grey(0.5f, 0.5f, 0.5f, 1);
    const auto boxy = VoxelSkinUtils::Revoxelise(part, 0.1f, *cube, grey);
    const auto round = VoxelSkinUtils::Revoxelise(part, 0.1f, *sphere, grey);
    EXPECT_EQ(boxy.size(), 64u) << "the whole 0.2 m box in 0.05 m cells";
    EXPECT_LT(round.size(), boxy.size());
    EXPECT_GT(round.size(), 20u);
    for (const auto& c : round) {
        EXPECT_EQ(c.color, grey);
        EXPECT_LE(glm::length(c.position), 0.1f + 0.05f) << "inside the part's box, corners cut";
    }
}

TEST(VoxelSkin, TheBakedMeshHasTheOuterFacesOfTheShownCubes) {
    std::vector<InstancedCubes::Cube> two = {CubeAt({0, 0, 0}, Color::white), CubeAt({0.1f, 0, 0}, Color::white)};
    EXPECT_EQ(engine::BakeCubeMesh(two, 0.1f, "two")->Vertices().size(), 10u * 4u);
    two[1].visible = false;
    EXPECT_EQ(engine::BakeCubeMesh(two, 0.1f, "one")->Vertices().size(), 6u * 4u);
}

// A table of elements in turn on one part: each starts from the part's own cubes, and the baked
// mesh always matches the cube data.
TEST(VoxelSkin, EverySkinStartsFromThePartsOwnCubesAndTheMeshFollowsThem) {
    test::TempDataFolder data;
    GameRun run(data);
    GameObject* part = GameObject::Create("Part");
    auto* cubes = GameObject::Create("Voxels", part->GetTransform())->AddComponent<InstancedCubes>();
    for (const auto& c : SmallPart()) cubes->Add(c);
    GameObject* origin = GameObject::Create("Origin", part->GetTransform());
    auto* filter = origin->AddComponent<engine::MeshFilter>();
    auto* renderer = origin->AddComponent<engine::MeshRenderer>();
    auto* applier = part->AddComponent<CharacterVoxelSkinController>();
    VoxelSkinContainerInfo slot;
    slot.SkinType = SkinType::HandR;
    slot.Cubes = cubes;
    slot.Filter = filter;
    slot.Renderer = renderer;
    slot.CellSize = 0.1f;
    applier->VoxelContainers().push_back(slot);

    auto blue = std::make_shared<engine::Material>();
    blue->SetColor(Color(0.2f, 0.3f, 0.9f, 1));
    RendererSkinInfo paint, shape, plain, other;
    paint.SkinElements = {{SkinType::HandR, nullptr, {blue}, {}, true}};
    shape.SkinElements = {{SkinType::HandR, engine::MeshPrimitives::Create(engine::PrimitiveType::Sphere), {blue}, {}, true}};
    plain.SkinElements = {{SkinType::HandR, nullptr, {}, {}, true}};
    other.SkinElements = {{SkinType::FootR, nullptr, {blue}, {}, true}};
    struct Step {
        RendererSkinInfo* skin;
        bool hideOthers;
        std::size_t cubes;
        bool bluish, enabled;
    };
    const Step steps[] = {
        {&paint, false, 8, true, true},   // recoloured in place
        {&shape, false, 0, true, true},   // re-voxelised at half the cell (count checked below)
        {&plain, false, 8, false, true},  // nothing to change: the part's own cubes again
        {&paint, false, 8, true, true},
        {&other, false, 8, true, true},   // another slot: this one keeps its look
        {&other, true, 8, true, false},   // ... and is switched off when others are hidden
    };
    for (const Step& step : steps) {
        applier->SetSkin(step.skin, step.hideOthers);
        if (step.cubes) {
            EXPECT_EQ(static_cast<std::size_t>(cubes->Count()), step.cubes);
        } else {
            EXPECT_GT(cubes->Count(), 8);
        }
        EXPECT_EQ(Bluish(cubes->Get(3).color), step.bluish);
        EXPECT_EQ(renderer->Enabled(), step.enabled);
        ASSERT_NE(filter->SharedMesh(), nullptr);
        std::vector<InstancedCubes::Cube> now;
        for (int i = 0; i < cubes->Count(); ++i) now.push_back(cubes->Get(i));
        const float cell = step.skin == &shape ? 0.05f : 0.1f;
        EXPECT_EQ(filter->SharedMesh()->Vertices().size(), engine::BakeCubeMesh(now, cell, "x")->Vertices().size());
    }
}

// The shipped player fighter from its template, dressed by its own skin applier in the default
// skins and then in another set, hands and legs: pixels change on the chest, the hands and the
// forehead (the set's headband) and stay on the background.
TEST(FighterSkins, OneFighterInTwoSkinsDiffersWhereTheSkinDiffers) {
    test::TempDataFolder data;
    engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
    GameRun run(data);
    engine::RenderDeviceOptions o;
    o.mode = engine::RenderMode::Offscreen;
    o.width = 240;
    o.height = 320;
    engine::RenderSystem& render = engine::render::Install(run.app, o);
    if (render.Mode() != engine::RenderMode::Offscreen) GTEST_SKIP() << "no OpenGL context: picture not taken";
    ListShippedConfigs(run);

    // In front of the fighter (it faces +z), looking back at it.
    GameObject* cameraObject = GameObject::Create("MainCamera");
    cameraObject->GetTransform()->SetPosition({0.0f, 1.0f, 3.0f});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion(0.0f, 0.0f, 1.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.9f, 0.9f, 0.85f, 1.0f});
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform()->SetRotation(engine::Quaternion(0.0f, 0.0f, 1.0f, 0.0f));  // shining on its front
    sun->AddComponent<engine::Light>();

    auto* prefab = engine::Resources::Load<GameObject>("Battle/Fighters/PlayerFighter");
    ASSERT_NE(prefab, nullptr);
    GameObject* fighter = engine::Instantiate(prefab);
    auto* character = fighter->GetComponent<Quorvin::CharacterBase>();
    ASSERT_NE(character, nullptr);
    Quorvin::ICharacterSkins* skins = character->CharactersComboSkinController();
    ASSERT_NE(skins, nullptr);
    skins->Initialize();  // the defaults: rookie set, fists, boots

    auto capture = [&](const std::string& file) {
        engine::Image image;
        render.CaptureNextFrame([&](const engine::Image& img) { image = img; });
        render.RequestScreenshot(test::OutputFile(file));
        run.app.Step();
        return image;
    };
    auto at = [&](const engine::Image& image, const Vector3& world) {
        const Vector3 v = camera->WorldToViewportPoint(world);
        return image.Pixel(static_cast<int>(v.x * static_cast<float>(image.Width())),
                           static_cast<int>(v.y * static_cast<float>(image.Height())));
    };
    const engine::Image rookie = capture("fighter-skins-rookie.png");
    SetsSkinResourceHandler::Instance()->SkinForId("set_brawler")->Use();
    HandsResourceHandler::Instance()->SkinForId("hands_maces")->Use();
    LegsResourceHandler::Instance()->SkinForId("legs_rockets")->Use();
    run.app.Step();  // objects taken off go at the end of the frame
    const engine::Image brawler = capture("fighter-skins-brawler.png");
    ASSERT_GT(rookie.Width(), 0);

    const auto front = [&](const char* part, float ahead) {
        return Find(fighter, part)->GetTransform()->Position() + Vector3(0.0f, 0.0f, ahead);
    };
    const Vector3 chest = front("Torso", 0.16f);
    const glm::u8vec4 rookieChest = at(rookie, chest), brawlerChest = at(brawler, chest);
    EXPECT_TRUE(rookieChest.b > 100 && rookieChest.b > rookieChest.r * 2) << "blue rookie shirt";
    EXPECT_TRUE(brawlerChest.r > 120 && brawlerChest.r > brawlerChest.g * 2) << "red brawler shirt";
    EXPECT_NE(at(rookie, front("ForeArmR", 0.11f)), at(brawler, front("ForeArmR", 0.11f)));
    EXPECT_NE(at(rookie, front("ShinL", 0.11f)), at(brawler, front("ShinL", 0.11f)));
    // The headband crosses the forehead, in front of the face, only in the second outfit.
    const Vector3 band = Find(fighter, "FacePoint")->GetTransform()->Position() + Vector3(0.0f, 0.1f, 0.31f);
    EXPECT_NE(at(rookie, band), at(brawler, band));
    const glm::u8vec4 bandColour = at(brawler, band);
    EXPECT_TRUE(bandColour.r > 120 && bandColour.r > bandColour.g * 2);
    EXPECT_EQ(at(rookie, {1.0f, 0.3f, 0.0f}), at(brawler, {1.0f, 0.3f, 0.0f}));  // background
    skins->Dispose();
}

// The battle level spawns the player's fighter wearing what the models have equipped, and the
// fighter follows a later change; the level's enemy wears its record's hair.
TEST(FighterSkins, ThePlayerFighterSpawnedByALevelWearsTheUsedSkins) {
    test::TempDataFolder data;
    engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
    GameRun run(data);
    engine::physics::Install(run.app);
    engine::TweenSystem::Install(run.app);
    ListShippedConfigs(run);
    SetsSkinResourceHandler::Instance()->SkinForId("set_brawler")->Use();
    HandsResourceHandler::Instance()->SkinForId("hands_maces")->Use();

    auto* prefab = engine::Resources::Load<GameObject>("Battle/Levels/Level01");
    ASSERT_NE(prefab, nullptr);
    auto* level = engine::Instantiate(prefab)->GetComponent<Quorvin::Level>();
    ASSERT_NE(level, nullptr);
    GameObject* undressed = engine::Instantiate(engine::Resources::Load<GameObject>("Battle/Fighters/PlayerFighter"));
    InstancedCubes* templateHand = CubesOf(undressed, "HandR");
    ASSERT_NE(templateHand, nullptr);
    level->Initialize();
    ASSERT_NE(level->PlayerCharacter(), nullptr);
    GameObject* player = level->PlayerCharacter()->GetGameObject();
    EXPECT_TRUE(Reddish(MainColour(CubesOf(player, "Torso"))));
    // Maces: the hand is re-voxelised as a ball at half the cell, in the mace's grey.
    InstancedCubes* hand = CubesOf(player, "HandR");
    EXPECT_GT(hand->Count(), templateHand->Count());
    const Color grey = MainColour(hand);
    EXPECT_NEAR(grey.r, grey.b, 0.1f);
    EXPECT_NEAR(grey.g, grey.b, 0.1f);

    SetsSkinResourceHandler::Instance()->SkinForId("set_rookie")->Use();
    EXPECT_TRUE(Bluish(MainColour(CubesOf(player, "Torso"))));
    EXPECT_GT(CubesOf(player, "HandR")->Count(), templateHand->Count()) << "the set change keeps the chosen hands";

    GameObject* enemy = level->EnemyCharacter()->GetGameObject();
    GameObject* hat = Find(enemy, "HatPoint");
    ASSERT_NE(hat, nullptr);
    EXPECT_EQ(hat->GetTransform()->ChildCount(), 1) << "the first level's enemy wears a mohawk";
}

// The menu page shows the menu character dressed in the equipped skins while it is up, following
// changes; once hidden it no longer follows them, and its rig films only while the page is up.
TEST(FighterSkins, TheMenuCharacterWearsTheUsedSkinsWhileTheMenuShows) {
    test::TempDataFolder data;
    engine::AssetPaths::SetProjectFolder(QB_ASSETS_DIR);
    GameRun run(data);
    engine::TweenSystem::Install(run.app);
    engine::ui::UISystem::Install(run.app);
    ListShippedConfigs(run);
    Quorvin::ScreensManager* screens = Quorvin::ScreensManager::Instance();
    ASSERT_NE(screens, nullptr);
    EXPECT_NE(screens->GetScreen<ProgressSkinScreen>(), nullptr) << "the new-skin popup is listed";

    auto* menu = screens->ShowScreen<Quorvin::MenuScreen>();
    ASSERT_NE(menu, nullptr);
    run.app.RunFrames(2);
    PlayerCharacterVisual* visual = menu->CharacterVisual();
    ASSERT_NE(visual, nullptr);
    GameObject* character = visual->GetGameObject();
    GameObject* rig = menu->_previewRoot.Get();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->GetTransform()->Parent(), nullptr) << "out of the page's canvas";
    EXPECT_TRUE(rig->ActiveSelf());
    EXPECT_TRUE(Bluish(MainColour(CubesOf(character, "Torso"))));
    SetsSkinResourceHandler::Instance()->SkinForId("set_brawler")->Use();
    EXPECT_TRUE(Reddish(MainColour(CubesOf(character, "Torso"))));

    screens->HideScreen<Quorvin::MenuScreen>();
    run.app.RunFrames(2);
    EXPECT_FALSE(rig->ActiveSelf());
    SetsSkinResourceHandler::Instance()->SkinForId("set_rookie")->Use();
    EXPECT_TRUE(Reddish(MainColour(CubesOf(character, "Torso")))) << "no longer dressed by the models";
    screens->ShowScreen<Quorvin::MenuScreen>();
    run.app.RunFrames(2);
    EXPECT_TRUE(Bluish(MainColour(CubesOf(character, "Torso"))));
}
