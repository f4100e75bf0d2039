/*
 * Produces what the player sees around a fighter, namely flags, names and the floating health bar,
 * and connects it to the battle components. WritePresentation draws each flag, saves the settings
 * asset that lists them and saves the info canvas as a template. The settings it returns are then
 * handed to WireFighterPresentation, so it has to run first. BuildInfo makes the canvas for both,
 * once to be saved and once for each fighter wired. WireCameraTarget stands apart and adds the
 * camera target to an arena.
 */
#include "Presentation.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BattleContent.h"
#include "ContentFiles.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CameraTargetController.h"
#include "game/battle/CharacterAnimatorController.h"
#include "game/battle/CharacterAttackController.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/CharacterCoutryUi.h"
#include "game/battle/CharacterImplementation.h"
#include "game/battle/CharacterInfoController.h"
#include "game/battle/CharacterInfoHealth.h"
#include "game/battle/Level.h"
#include "game/core/camera/CameraController.h"
#include "game/ui/widgets/TextUniversal.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace ui = engine::ui;

namespace {

using Rgb = glm::u8vec4;
constexpr Rgb kWhite{250, 250, 245, 255};

// ---- flags: made-up countries, each a shape over a unit rectangle (x right, y down)

using FlagShape = std::function<Rgb(float x, float y)>;

// The name doubles as the picture's file name, so it must be unique among the flags.
struct FlagPlan {
    const char* name;
    FlagShape shape;
};

// Each shape is asked for one point at a time, with x and y between 0 and 1, and its first
// matching test wins, so shapes on top are tested before the field.
std::vector<FlagPlan> Flags() {
    return {
        {"Vantria",  // teal field, a white band, an orange diamond on it
         [](float x, float y) {
             if (std::fabs(x - 0.5f) / 0.16f + std::fabs(y - 0.5f) / 0.28f <= 1.0f) return Rgb{245, 140, 30, 255};
             if (y > 0.36f && y < 0.64f) return kWhite;
             return Rgb{20, 150, 150, 255};
         }},
        {"Osmark",  // magenta hoist with a navy disc, white fly
         [](float x, float y) {
             // The flag is 1.5 times as wide as it is high, so x is stretched by 1.5 to keep the
             // disc round. Its radius is 0.24 of the height, about 7.7 pixels of 32.
             if (std::hypot((x - 0.25f) * 1.5f, y - 0.5f) < 0.24f) return Rgb{30, 40, 110, 255};
             return x < 0.5f ? Rgb{210, 40, 140, 255} : kWhite;
         }},
        {"Peloria",  // lime, navy, lime stripes, a white triangle at the hoist
         [](float x, float y) {
             // The triangle is deepest at mid-height, reaching x = 0.4, narrows to 0.2 at y = 0.25
             // and vanishes at the top and bottom edges.
             if (x < 0.4f * (1.0f - std::fabs(y - 0.5f) * 2.0f)) return kWhite;
             return (y > 1.0f / 3 && y < 2.0f / 3) ? Rgb{30, 40, 110, 255} : Rgb{150, 210, 40, 255};
         }},
        {"Quessa",  // orange field, two white squares in a checker
         [](float x, float y) {
             const float cx = (x - 0.5f) / 0.3f, cy = (y - 0.5f) / 0.45f;
             // Equal signs pick the upper left and lower right quarters. The half sizes differ in
             // units but match in pixels, 0.3 * 48 = 0.45 * 32 = 14.4, so the quarters come out
             // square.
             if (std::fabs(cx) < 1 && std::fabs(cy) < 1 && (cx < 0) == (cy < 0)) return kWhite;
             return Rgb{240, 110, 20, 255};
         }},
        {"Ruvel",  // purple below the diagonal, yellow above, a white stripe between
         [](float x, float y) {
             // The signed vertical distance from a line that falls from y = 0.2 at the left edge
             // to 0.8 at the right. As y runs down, a positive value lies below the line.
             const float d = (y - 0.5f) - (x - 0.5f) * 0.6f;
             if (std::fabs(d) < 0.07f) return kWhite;
             return d > 0 ? Rgb{110, 40, 160, 255} : Rgb{250, 205, 40, 255};
         }},
        {"Tazeen",  // navy field, a yellow ring
         [](float x, float y) {
             const float r = std::hypot((x - 0.5f) * 1.5f, y - 0.5f);
             return (r > 0.16f && r < 0.27f) ? Rgb{250, 205, 40, 255} : Rgb{25, 35, 90, 255};
         }},
    };
}

// 48 x 32 pixels, 4 x 4 samples a pixel, a thin dark frame so the flag reads on any backdrop.
engine::Image DrawFlag(const FlagShape& shape) {
    constexpr int w = 48, h = 32, samples = 4;
    engine::Image image(w, h);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const int y = h - 1 - py;  // image rows run from the bottom
            // The frame replaces the outermost pixels, so a shape's details there are never
            // sampled.
            if (px == 0 || py == 0 || px == w - 1 || py == h - 1) {
                image.SetPixel(px, y, {40, 40, 48, 255});
                continue;
            }
            glm::ivec3 sum{0};
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    // Samples sit at the centres of a 4 x 4 grid inside the pixel, so slanted and
                    // round edges blend between colours instead of stepping.
                    const Rgb c = shape((px + (sx + 0.5f) / samples) / w, (py + (sy + 0.5f) / samples) / h);
                    sum += glm::ivec3(c.r, c.g, c.b);
                }
            // Adding half the sample count, 8, before dividing by 16 rounds to the nearest value:
            // a sum of 2168 gives 135. Alpha is left out of the sum and every pixel is written
            // opaque.
            const glm::ivec3 avg = (sum + samples * samples / 2) / (samples * samples);
            image.SetPixel(px, y, {avg.r, avg.g, avg.b, 255});
        }
    return image;
}

const std::vector<std::string>& FighterNames() {
    static const std::vector<std::string> names = {"Brick", "Noodle", "Rocco", "Mako", "Zed",
                                                   "Tank",  "Pip",    "Vex",   "Juno", "Buster"};
    return names;
}

// ---- the info tree: a world-space canvas of 160 x 64 units at 1 cm a unit

struct InfoBuild {
    GameObject* root = nullptr;
    Quorvin::CharacterInfoHealth* health = nullptr;
    Quorvin::CharacterCoutryUi* plate = nullptr;
};

// The cast depends on CreateUIObject giving the object a RectTransform, so UI nodes have to be
// made through it and not through GameObject::Create.
ui::RectTransform* Rect(const char* name, engine::Transform* parent, Vector2 position, Vector2 size) {
    GameObject* g = ui::CreateUIObject(name, parent);
    auto* rt = static_cast<ui::RectTransform*>(g->GetTransform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Raycasts are turned off because the panels are for display and should not catch pointer input.
ui::Image* Panel(const char* name, engine::Transform* parent, Vector2 position, Vector2 size, Color color) {
    auto* image = Rect(name, parent, position, size)->GetGameObject()->AddComponent<ui::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// Filled horizontally from the left, so a lower fill amount shortens the bar at its right end
// while its rectangle keeps its size.
ui::Image* FillBar(const char* name, engine::Transform* parent, Vector2 size, Color color) {
    ui::Image* bar = Panel(name, parent, Vector2(0.0f), size, color);
    bar->SetType(ui::Image::Type::Filled);
    bar->SetFillMethod(ui::Image::FillMethod::Horizontal);
    bar->SetFillOrigin(ui::Image::Left);
    return bar;
}

// The scale of 0.01 turns 160 x 64 units into 1.6 x 0.64 in the world. Parent may be null, which
// leaves the canvas as a root of its own, as needed for saving the template.
InfoBuild BuildInfo(engine::Transform* parent) {
    InfoBuild out;
    out.root = ui::CreateUIObject("CharacterInfo", parent);
    // World space first: a canvas that wakes as a screen canvas fits itself to the screen.
    out.root->AddComponent<ui::Canvas>()->SetRenderMode(ui::RenderMode::WorldSpace);
    auto* rt = static_cast<ui::RectTransform*>(out.root->GetTransform());
    rt->SetAnchors(Vector2(0.5f), Vector2(0.5f));
    rt->SetSizeDelta(Vector2(160, 64));
    rt->SetLocalPosition(Vector3(0.0f));
    rt->SetLocalScale(Vector3(0.01f));
    // Its parent looks at the camera; a canvas shows its face along its -z.
    rt->SetLocalEulerAngles(Vector3(0, 180, 0));

    ui::RectTransform* bar = Rect("HealthBar", rt, Vector2(0, -14), Vector2(120, 14));
    // Siblings are drawn in the order they are created, so the backing comes first and shows as a
    // border of 3 units around the bar. The falling bar comes next and is seen only where the
    // current one no longer covers it.
    Panel("Back", bar, Vector2(0.0f), Vector2(126, 20), Color(0.11f, 0.11f, 0.14f, 1.0f));
    ui::Image* falling = FillBar("Falling", bar, Vector2(120, 14), Color(1.0f, 0.86f, 0.35f, 1.0f));
    ui::Image* current = FillBar("Current", bar, Vector2(120, 14), Color(0.27f, 0.86f, 0.35f, 1.0f));
    out.health = bar->GetGameObject()->AddComponent<Quorvin::CharacterInfoHealth>();
    out.health->_currentHealthBar = current;
    out.health->_fallingHealthBar = falling;
    out.health->_changeFillDelay = 0.4f;
    out.health->_changeFillTime = 0.3f;

    ui::RectTransform* plate = Rect("Nameplate", rt, Vector2(0, 14), Vector2(160, 30));
    Panel("Back", plate, Vector2(0.0f), Vector2(160, 30), Color(0.0f, 0.0f, 0.0f, 0.35f));
    // A size of 33 x 22 keeps the 3 to 2 shape of the 48 x 32 flag pictures, so they are not
    // stretched.
    ui::Image* flag = Panel("Flag", plate, Vector2(-58, 0), Vector2(33, 22), Color::white);
    ui::RectTransform* nameRect = Rect("Name", plate, Vector2(17, 0), Vector2(118, 30));
    auto* text = nameRect->GetGameObject()->AddComponent<ui::Text>();
    text->SetFontSize(22);
    text->SetColor(Color::white);
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    auto* label = nameRect->GetGameObject()->AddComponent<Quorvin::TextUniversal>();
    label->SetComponents(text, nullptr);
    out.plate = plate->GetGameObject()->AddComponent<Quorvin::CharacterCoutryUi>();
    out.plate->_name = label;
    out.plate->_country = flag;
    return out;
}

}  // namespace

// Gives null when a flag, the settings or the template cannot be written, so the caller has to
// check the result before wiring fighters with it.
Quorvin::CharacterCountrySettings* WritePresentation(ContentFiles& files) {
    const std::string folder = std::string(kBattleFolder) + "/UI/";
    auto* countries = engine::ScriptableObject::CreateInstance<Quorvin::CharacterCountrySettings>();
    countries->_names = FighterNames();
    for (const FlagPlan& plan : Flags()) {
        std::shared_ptr<engine::Sprite> flag = files.Picture(folder + "Flags/" + plan.name, DrawFlag(plan.shape));
        if (!flag) return nullptr;
        countries->_availableCountries.push_back(flag);
    }
    const std::string settingsPath = folder + "CharacterCountrySettings";
    const bool written = files.DataAsset(*countries, "CharacterCountrySettings", settingsPath);
    // The instance built here serves only as the source for the file. The write result is kept
    // first, so the instance is removed whether or not the write worked.
    engine::Object::DestroyImmediate(countries);
    if (!written) return nullptr;

    const InfoBuild info = BuildInfo(nullptr);
    const bool ok = files.Template(info.root, folder + "CharacterInfo");
    engine::Object::DestroyImmediate(info.root);
    // Loads the settings from their file, so that templates referring to them name the saved asset
    // and not the temporary instance destroyed above.
    return ok ? engine::Resources::Load<Quorvin::CharacterCountrySettings>(settingsPath) : nullptr;
}

// Needs a finished body and a character whose _infoRoot is already set, as that one is used
// without a check. The controllers and the enemy implementation are optional, and each is wired
// only if present.
void WireFighterPresentation(FighterBody& body, Quorvin::CharacterBase* character,
                             Quorvin::CharacterCountrySettings* countries) {
    // The root stays where the fighter spawned; the hips carry the body around.
    body.infoPoint->SetParent(body.parts[Hips].object->GetTransform(), true);
    GameObject* infoRoot = character->_infoRoot.Get();
    // The component that turns toward the camera goes on the parent, so the half turn BuildInfo
    // gives the canvas stays a fixed local rotation beneath it.
    infoRoot->AddComponent<Quorvin::LookAtCameraObject>();
    const InfoBuild info = BuildInfo(infoRoot->GetTransform());
    character->_coutryUi = info.plate;
    if (Quorvin::CharacterInfoController* controller = character->InfoController())
        controller->_characterInfoHealth = info.health;
    // Only an enemy implementation receives the country settings; for any other kind of character
    // the cast gives null and the argument goes unused.
    if (auto* enemy = dynamic_cast<Quorvin::EnemyImplementation*>(character->GetCharacterImplementation()))
        enemy->_countrySettings = countries;
    // The handler is looked up on the root at this moment, so it has to be added there before this
    // call.
    if (Quorvin::CharacterAnimatorController* animator = character->AnimatorController())
        animator->_animationHandler = body.root->GetComponent<Quorvin::CharacterAnimationHandler>();
}

// The target is created under the arena's root, so it belongs to the arena's tree and is saved or
// destroyed along with it.
void WireCameraTarget(ArenaBuild& arena, Quorvin::Level* level) {
    GameObject* object = GameObject::Create("CameraTarget", arena.root->GetTransform());
    auto* target = object->AddComponent<Quorvin::CameraTargetController>();
    target->_level = level;
    target->_minDistance = 2.0f;
    target->_cameraPositionOffset = 0.1f;
    target->_cameraPositionSpeed = 1.0f;
    target->_startMovementDuration = 1.0f;
    target->_forwardSpeed = 4.0f;
}

}  // namespace content
