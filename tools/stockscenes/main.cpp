// Writes the stock test scene and test screen as templates, with the assets they use:
//     qb_stockscenes <assets folder>
// Run by hand when the stock content changes; its output under Resources/Stock is committed.
// Files already there keep their GUIDs, so rewriting changes only what changed.
//   Stock/Materials/<Name>.asset.json   lit materials of the scene's shapes
//   Stock/Rounded.png (+ .meta.json)    a soft white disc; nine-sliced it gives rounded rectangles
//   Stock/TestScene.prefab.json         camera, light, shapes and a voxel figure
//   Stock/TestScreen.prefab.json        a sample screen on its own overlay canvas
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/assets/AssetPaths.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/GuidIndex.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateWriter.h"
#include "engine/data/Archive.h"
#include "engine/data/JsonFile.h"
#include "engine/object/GameObject.h"
#include "engine/render/Image.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UI.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Set once at the start of main, before TestScene and TestScreen run; LitMaterial and
// RoundedSprite build their output paths from it.
fs::path g_resources;

// The GUID a file already has, or a new one.
std::string GuidOf(const fs::path& file) {
    nlohmann::json old;
    // The checks run from left to right and each makes the next one possible: get<std::string>
    // throws on a value that is not a string, so is_string comes first. A missing, unreadable or
    // malformed file is no error here; it just falls through to a new GUID.
    if (fs::exists(file) && JsonFile::Read(file, old) && old.is_object() && old.contains("$guid") &&
        old["$guid"].is_string() && GuidIndex::IsValidGuid(old["$guid"].get<std::string>()))
        return old["$guid"].get<std::string>();
    return GuidIndex::NewGuid();
}

// Creates missing parent folders first, so callers can name a file in a folder that does not exist
// yet. A failed write is reported on stderr and returned as false, while a folder that cannot be
// created throws from create_directories.
bool WriteJson(const fs::path& file, const nlohmann::json& doc) {
    fs::create_directories(file.parent_path());
    std::string error;
    if (JsonFile::Write(file, doc, 2, &error)) return true;
    std::fprintf(stderr, "qb_stockscenes: %s\n", error.c_str());
    return false;
}

// A lit material of one colour, as an asset file, loaded back so data can name it.
std::shared_ptr<Material> LitMaterial(const std::string& name, const Color& color) {
    // The name is also the file name, so two calls with the same name write the same file and the
    // later colour wins.
    const fs::path file = g_resources / "Stock" / "Materials" / (name + ".asset.json");
    Material m(ShaderKind::Lit, name);
    m.SetColor(color);
    WriteContext ctx(file.string());
    nlohmann::json doc = nlohmann::json::object();
    {
        // The inner block ends the archive's life before the header keys are added to the same
        // document.
        Archive ar(ctx, doc);
        m.Serialize(ar);
    }
    doc["$type"] = "Material";
    // Must run before WriteJson replaces the file, because the GUID to keep is read from the old
    // contents.
    doc["$guid"] = GuidOf(file);
    if (!WriteJson(file, doc)) return nullptr;
    // Loaded by its path below Resources without the .asset.json ending, and only after the write,
    // so the object returned stands for the file and not for the local m.
    return Resources::LoadAsset<Material>("Stock/Materials/" + name);
}

// ---- the scene ---------------------------------------------------------------------------

GameObject* Primitive(Transform* parent, const std::string& name, PrimitiveType type, const Vector3& pos,
                      const Vector3& scale, const Color& color, const std::string& material = {}) {
    GameObject* g = GameObject::Create(name, parent);
    g->GetTransform()->SetPosition(pos);
    g->GetTransform()->SetLocalScale(scale);
    g->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Shared(type));
    // Every primitive writes its own material file as a side effect. With no material name given,
    // the object name is used, so objects that share a name but not a colour must pass one.
    g->AddComponent<MeshRenderer>()->SetSharedMaterial(
        LitMaterial(material.empty() ? name : material, color));
    return g;
}

// A little voxel figure: legs, body, arms and head of small cubes in one instanced batch.
void VoxelFigure(Transform* parent, const Vector3& at, const Color& body) {
    GameObject* g = GameObject::Create("VoxelFigure", parent);
    g->GetTransform()->SetPosition(at);
    // Half a turn would point the figure's +z side straight back at the camera, which looks
    // towards +z; the extra 20 degrees show some of its side too.
    g->GetTransform()->SetEulerAngles({0.0f, 200.0f, 0.0f});
    auto* cubes = g->AddComponent<InstancedCubes>();
    // White, because the colours are given cube by cube in Add and one material serves the whole
    // batch.
    cubes->SetSharedMaterial(LitMaterial("Cubes", Color::white));
    const float s = 0.2f;
    const Color skin{0.96f, 0.78f, 0.62f, 1.0f}, dark{0.15f, 0.15f, 0.2f, 1.0f};
    // Fills a block of grid cells, with both ends of each range included: x from -2 to -1 is two
    // cubes wide. Half a cell is added to y so that row 0 has its centre at 0.1 and its underside
    // about on the ground. Each cube is 0.192 wide in a 0.2 cell, which leaves a thin gap that
    // keeps the cubes distinct.
    const auto box = [&](int x0, int x1, int y0, int y1, int z0, int z1, const Color& c) {
        for (int x = x0; x <= x1; ++x)
            for (int y = y0; y <= y1; ++y)
                for (int z = z0; z <= z1; ++z)
                    cubes->Add({x * s, y * s + s * 0.5f, z * s}, c, Vector3(s * 0.96f));
    };
    // The legs leave column 0 empty as the gap between them. The parts stack by row without
    // overlap: legs 0 to 3, body 4 to 8, head 9 to 11, which makes the figure 12 rows or 2.4 units
    // tall.
    box(-2, -1, 0, 3, 0, 1, dark);  // legs
    box(1, 2, 0, 3, 0, 1, dark);
    box(-2, 2, 4, 8, 0, 1, body);   // body
    box(-4, -3, 5, 8, 0, 1, body);  // arms
    box(3, 4, 5, 8, 0, 1, body);
    box(-1, 1, 9, 11, -1, 1, skin);  // head
}

// Builds everything below one root, since the template is written from a single object. The
// material files are written along the way, through Primitive and VoxelFigure.
GameObject* TestScene() {
    GameObject* root = GameObject::Create("TestScene");
    Transform* t = root->GetTransform();

    GameObject* cam = GameObject::Create("MainCamera", t);
    cam->SetTag("MainCamera");
    cam->GetTransform()->SetPosition({0.0f, 4.5f, -9.0f});
    // Needs the position set just before, as the direction is worked out from where the camera
    // stands.
    cam->GetTransform()->LookAt({0.0f, 0.8f, 2.0f});
    auto* camera = cam->AddComponent<Camera>();
    camera->SetFieldOfView(60.0f);
    camera->SetFarClipPlane(200.0f);

    GameObject* sun = GameObject::Create("Directional Light", t);
    sun->GetTransform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<Light>();
    light->SetColor({1.0f, 0.96f, 0.86f, 1.0f});
    light->SetIntensity(1.0f);

    Primitive(t, "Ground", PrimitiveType::Plane, {0.0f, 0.0f, 20.0f}, {12.0f, 1.0f, 12.0f},
              {0.45f, 0.62f, 0.38f, 1.0f});
    // For the cubes and the sphere, y is half the scale, so a mesh one unit high stands on the
    // ground at y 0: 0.5 for scale 1, 0.75 for scale 1.5. Change both together.
    Primitive(t, "RedCube", PrimitiveType::Cube, {-2.5f, 0.5f, 0.0f}, Vector3(1.0f),
              {0.90f, 0.15f, 0.12f, 1.0f});
    Primitive(t, "BlueCube", PrimitiveType::Cube, {2.5f, 0.75f, 1.0f}, Vector3(1.5f),
              {0.15f, 0.35f, 0.90f, 1.0f})
        ->GetTransform()
        ->SetEulerAngles({0.0f, 30.0f, 0.0f});
    Primitive(t, "YellowCube", PrimitiveType::Cube, {-1.0f, 0.4f, 3.5f}, Vector3(0.8f),
              {0.95f, 0.80f, 0.15f, 1.0f});
    Primitive(t, "Sphere", PrimitiveType::Sphere, {1.0f, 0.6f, -2.0f}, Vector3(1.2f),
              {0.95f, 0.95f, 0.95f, 1.0f});
    Primitive(t, "Capsule", PrimitiveType::Capsule, {4.0f, 1.0f, 5.0f}, Vector3(1.0f),
              {0.70f, 0.30f, 0.80f, 1.0f});
    Primitive(t, "Cylinder", PrimitiveType::Cylinder, {-4.5f, 0.75f, 4.0f}, {0.8f, 0.75f, 0.8f},
              {0.2f, 0.75f, 0.7f, 1.0f});
    // A row of far cubes fading into the fog.
    for (int i = 0; i < 6; ++i) {
        // Depth runs 12, 19, 26 and so on to 47, while x alternates between -6 and 6, leaving the
        // middle of the view open.
        const float z = 12.0f + i * 7.0f;
        // All six objects are named FarCube, but green rises from 0.35 to 0.85 along the row, so
        // each needs its own material file, FarCube1 to FarCube6.
        Primitive(t, "FarCube", PrimitiveType::Cube, {-6.0f + (i % 2) * 12.0f, 1.0f, z}, Vector3(2.0f),
                  {0.85f, 0.35f + 0.1f * i, 0.20f, 1.0f}, "FarCube" + std::to_string(i + 1));
    }
    VoxelFigure(t, {0.0f, 0.0f, 0.5f}, {0.20f, 0.70f, 0.30f, 1.0f});
    return root;
}

// ---- the screen --------------------------------------------------------------------------

// A white disc with soft edges, written as a picture with nine-slice borders.
std::shared_ptr<Sprite> RoundedSprite() {
    constexpr int kSize = 64;
    // Starts as white with zero alpha, not black, so filtering at the edge blends white with white
    // and leaves no dark rim.
    engine::Image picture(kSize, kSize, glm::u8vec4(255, 255, 255, 0));
    const float r = kSize * 0.5f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance from the pixel's centre to the centre of the picture, hence the added half.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
            // Alpha falls from 1 to 0 over the last pixel of the radius. Pixel (0, 31) lies about
            // 31.5 from the centre, so it gets about 0.5 and is stored as 126; the corner (0, 0)
            // lies about 44.5 away and stays clear.
            const float a = std::clamp(r - d, 0.0f, 1.0f);
            picture.SetPixel(x, y, glm::u8vec4(255, 255, 255, static_cast<std::uint8_t>(a * 255.0f)));
        }
    const fs::path file = g_resources / "Stock" / "Rounded.png";
    fs::create_directories(file.parent_path());
    if (!picture.WritePng(file.string())) {
        std::fprintf(stderr, "qb_stockscenes: cannot write %s\n", file.string().c_str());
        return nullptr;
    }
    const fs::path meta = file.string() + ".meta.json";
    // The picture cannot hold a GUID itself, so the GUID lives in this side file, and GuidOf reads
    // it back from there on the next run. Borders of 30 on each side of a 64 pixel picture leave a
    // middle strip of 4 pixels to stretch. Both files must exist before the sprite is loaded
    // below.
    if (!WriteJson(meta,
                   {{"$guid", GuidOf(meta)}, {"_wrapMode", "Clamp"}, {"_spriteBorder", {30, 30, 30, 30}}}))
        return nullptr;
    return Resources::LoadAsset<Sprite>("Stock/Rounded");
}

using ui::RectTransform;
using ui::TextAnchor;

// Creates a UI object and places it in one call. Where the two anchors are equal, size is the
// plain size; where they span the parent, size is added to that span, so negative values inset the
// rect. Lines, for example, is 60 narrower and 40 lower than the 980 x 300 card: 920 x 260.
RectTransform* Rect_(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                     Vector2 pivot, Vector2 pos, Vector2 size) {
    auto* rt = static_cast<RectTransform*>(ui::CreateUIObject(name, parent)->GetTransform());
    rt->SetPivot(pivot);
    rt->SetPlacement(anchorMin, anchorMax, pos, size);
    return rt;
}

// Sliced drawing keeps the sprite's corners at their own shape while the middle stretches, so one
// disc serves for cards, buttons and rows of different sizes.
ui::Image* Panel(RectTransform* rt, const std::shared_ptr<Sprite>& sprite, Color color) {
    auto* img = rt->GetGameObject()->AddComponent<ui::Image>();
    img->SetSprite(sprite);
    img->SetType(ui::Image::Type::Sliced);
    img->SetColor(color);
    return img;
}

// The text fills its parent, so alignment is relative to the parent's rect; callers that want
// margins pass an inset rect, as the card and the rows do.
ui::Text* Label(Transform* parent, const std::string& text, float size, Color color, TextAnchor align) {
    auto* rt = static_cast<RectTransform*>(ui::CreateUIObject("Text", parent)->GetTransform());
    rt->Stretch();
    auto* t = rt->GetGameObject()->AddComponent<ui::Text>();
    t->SetFontSize(size);
    t->SetColor(color);
    t->SetAlignment(align);
    // Text lies on top of buttons and rows; without this it could catch the pointer in place of
    // the graphic behind it.
    t->SetRaycastTarget(false);
    t->SetText(text);
    return t;
}

// Position is the button's centre measured from the top middle of the parent, so y is negative. At
// x -250 and 250 with width 420, the two buttons leave 80 between them.
void MakeButton(Transform* parent, const std::string& text, Vector2 pos, Color color,
                const std::shared_ptr<Sprite>& sprite) {
    RectTransform* rt = Rect_("Button " + text, parent, Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f),
                              pos, Vector2(420, 140));
    Panel(rt, sprite, color);
    rt->GetGameObject()->AddComponent<ui::Button>();
    Label(rt, text, 56, Color::white, TextAnchor::MiddleCenter)->SetFontStyle(ui::FontStyles::Bold);
}

GameObject* TestScreen() {
    GameObject* canvasObject = ui::CreateUIObject("TestScreen");
    canvasObject->AddComponent<ui::Canvas>();
    canvasObject->AddComponent<ui::CanvasScaler>();  // 1080 x 1920 reference
    canvasObject->AddComponent<ui::GraphicRaycaster>();
    Transform* root = canvasObject->GetTransform();
    // Written and loaded once, then shared by every rounded part of the screen.
    const std::shared_ptr<Sprite> rounded = RoundedSprite();
    const Color ink(0.12f, 0.13f, 0.18f, 1.0f);

    // Title bar across the top, kept inside the safe area's top.
    RectTransform* bar =
        Rect_("TitleBar", root, Vector2(0, 1), Vector2(1, 1), Vector2(0.5f, 1), Vector2(0), Vector2(0, 200));
    bar->GetGameObject()->AddComponent<ui::Image>()->SetColor(Color(0.16f, 0.2f, 0.32f, 0.95f));
    Label(bar, "<b>UI toolkit</b>  <color=#ffd24a>sample</color>", 72, Color::white,
          TextAnchor::MiddleCenter);

    // Texts in three scripts on a card.
    RectTransform* card = Rect_("Card", root, Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f, 1),
                                Vector2(0, -240), Vector2(980, 300));
    Panel(card, rounded, Color(0.96f, 0.96f, 0.98f, 0.97f));
    RectTransform* lines =
        Rect_("Lines", card, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(-60, -40));
    ui::Text* texts = Label(lines, "Hello, world!\nПривет, мир!\n奖金关卡  <s>old</s> <size=40>small</size>",
                            64, ink, TextAnchor::MiddleLeft);
    texts->SetLineSpacing(1.05f);

    MakeButton(root, "Play", Vector2(-250, -650), Color(0.18f, 0.62f, 0.34f, 1.0f), rounded);
    MakeButton(root, "Настройки", Vector2(250, -650), Color(0.85f, 0.35f, 0.25f, 1.0f), rounded);

    // A progress bar filled to 65 %, with its value written on it.
    RectTransform* track = Rect_("ProgressBar", root, Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f),
                                 Vector2(-110, -860), Vector2(760, 80));
    Panel(track, rounded, Color(0.2f, 0.22f, 0.28f, 0.9f));
    RectTransform* fillRt =
        Rect_("Fill", track, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(-16, -16));
    // Inset by 8 on each side of the track, so the full bar is 744 wide and 0.65 of it covers
    // about 484. The label below is a fixed text and has to be changed along with the fill amount.
    ui::Image* fill = fillRt->GetGameObject()->AddComponent<ui::Image>();
    fill->SetColor(Color(1.0f, 0.78f, 0.2f, 1.0f));
    fill->SetType(ui::Image::Type::Filled);
    fill->SetFillMethod(ui::Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.65f);
    Label(track, "65%", 48, Color::white, TextAnchor::MiddleCenter);

    // A radial timer next to it.
    RectTransform* dial = Rect_("Timer", root, Vector2(0.5f, 1), Vector2(0.5f, 1), Vector2(0.5f),
                                Vector2(390, -860), Vector2(120, 120));
    auto* dialBack = dial->GetGameObject()->AddComponent<ui::Image>();
    dialBack->SetSprite(rounded);
    dialBack->SetColor(Color(0.2f, 0.22f, 0.28f, 0.9f));
    RectTransform* sweep =
        Rect_("Sweep", dial, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(-20, -20));
    ui::Image* sweepImg = sweep->GetGameObject()->AddComponent<ui::Image>();
    sweepImg->SetSprite(rounded);
    sweepImg->SetColor(Color(0.35f, 0.75f, 1.0f, 1.0f));
    sweepImg->SetType(ui::Image::Type::Filled);
    // The sweep starts at the top of the circle; the fill method is left at its default here,
    // unlike in the progress bar.
    sweepImg->SetFillOrigin(ui::Image::Origin360Top);
    sweepImg->SetFillAmount(0.7f);

    // A scroll list of rows, scrolled a little so the mask cuts the first and last rows.
    RectTransform* view = Rect_("ScrollView", root, Vector2(0.5f, 0), Vector2(0.5f, 0), Vector2(0.5f, 0),
                                Vector2(0, 120), Vector2(900, 760));
    Panel(view, rounded, Color(0.9f, 0.92f, 0.96f, 0.95f));
    RectTransform* viewport =
        Rect_("Viewport", view, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(0), Vector2(-40, -40));
    viewport->GetGameObject()->AddComponent<ui::RectMask2D>();
    // Anchored to the viewport's top edge with no height of its own. The layout group adds up the
    // rows and the size fitter turns that sum into the height, so the list grows downwards.
    RectTransform* content =
        Rect_("Content", viewport, Vector2(0, 1), Vector2(1, 1), Vector2(0.5f, 1), Vector2(0), Vector2(0));
    auto* column = content->GetGameObject()->AddComponent<ui::VerticalLayoutGroup>();
    column->SetSpacing(12);
    column->SetChildForceExpandHeight(false);
    content->GetGameObject()->AddComponent<ui::ContentSizeFitter>()->SetVerticalFit(
        ui::ContentSizeFitter::FitMode::PreferredSize);
    // Four items, each in three scripts. The loop bound and the hue divisor below are both 12 and
    // must follow the length of this list.
    const char* names[] = {"Sword", "Меч", "剑", "Shield", "Щит",   "盾",
                           "Bow",   "Лук", "弓", "Axe",    "Топор", "斧"};
    for (int i = 0; i < 12; ++i) {
        RectTransform* row =
            Rect_("Row", content, Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(100, 100));
        // The layout reads this preferred height of 110; the 100 x 100 given to Rect_ is only a
        // starting size.
        row->GetGameObject()->AddComponent<ui::LayoutElement>()->SetPreferredHeight(110);
        Panel(row, rounded, i % 2 ? Color(1, 1, 1, 1) : Color(0.82f, 0.88f, 1.0f, 1));
        RectTransform* icon = Rect_("Icon", row, Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(0, 0.5f),
                                    Vector2(20, 0), Vector2(80, 80));
        auto* iconImg = icon->GetGameObject()->AddComponent<ui::Image>();
        iconImg->SetSprite(rounded);
        // The float division spreads the hues evenly from 0 to 11/12, stopping short of 1, which
        // would be the same red as 0.
        iconImg->SetColor(Color::HSVToRGB(i / 12.0f, 0.6f, 0.95f));
        // Being 160 narrower than the row and shifted right by 60, the text starts 140 from the
        // left edge and ends 20 from the right. The icon takes up 20 to 100, so 40 stay free
        // between them.
        RectTransform* textRt =
            Rect_("Name", row, Vector2(0), Vector2(1), Vector2(0.5f), Vector2(60, 0), Vector2(-160, 0));
        Label(textRt, std::to_string(i + 1) + ". " + names[i], 52, ink, TextAnchor::MiddleLeft);
    }
    auto* scroll = view->GetGameObject()->AddComponent<ui::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    // The scroll position is a fraction of the content's overflow, so the layout has to run first;
    // until then the content still has its height of zero. Twelve rows of 110 with 11 gaps of 12
    // come to 1452 against a viewport of 720, which leaves 732 to scroll.
    ui::Canvas::ForceUpdateCanvases();
    scroll->SetVerticalNormalizedPosition(0.8f);
    return canvasObject;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <assets folder>\n", argv[0]);
        return 2;
    }
    const fs::path assets = argv[1];
    AssetPaths::SetProjectFolder(assets);
    // Depends on the project folder set in the line above, and must be filled in before any
    // content is built.
    g_resources = AssetPaths::ResourcesFolder();
    Application app;
    render::Install(app, RenderMode::Headless);
    ui::UISystem::Install(app);
    RegisterEngineComponents();

    // Building comes after the installs and the component registration, since both functions
    // create objects and add engine and UI components. The assets they use are on disk by the time
    // the templates that name them are written.
    GameObject* scene = TestScene();
    GameObject* screen = TestScreen();
    app.RunFrames(1);
    const fs::path stock = g_resources / "Stock";
    // If the scene cannot be written, the screen is not attempted and the exit code is 1; wrong
    // arguments give 2.
    bool ok = TemplateWriter::Write(scene, stock / "TestScene.prefab.json") &&
              TemplateWriter::Write(screen, stock / "TestScreen.prefab.json");
    return ok ? 0 : 1;
}
