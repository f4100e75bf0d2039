// Every engine component survives a template and a live copy with all its fields and its
// references into the copied tree.
#include <functional>
#include <set>

#include "AssetTestSupport.h"
#include "TreeDump.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/animation/SpringBone.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/TemplateWriter.h"
#include "engine/assets/detail/AssetDatabase.h"
#include "engine/assets/detail/TreeIO.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PlayableDirector.h"
#include "engine/audio/TimelineAsset.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UI.h"

using namespace assettest;
using namespace engine;
using namespace engine::ui;
using UIImage = engine::ui::Image;
using nlohmann::json;

namespace {

// Assets the components refer to, known to the asset store by built-in names of this test.
struct TestAssets {
    // These pointers hold the assets until the program ends, because Assets() keeps the struct in
    // a static. The name lookup in AddBuiltins compares raw addresses, which works as long as the
    // objects stay where they are.
    std::shared_ptr<Material> red = std::make_shared<Material>(ShaderKind::Lit, "Red");
    std::shared_ptr<Material> blue = std::make_shared<Material>(ShaderKind::Unlit, "Blue");
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>("Blob");
    std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(4, 4, glm::u8vec4(255, 0, 0, 255));
    // Members are initialized in the order they are declared, so `texture` must stay above
    // `sprite`, and `mixer` above `music` further down.
    std::shared_ptr<Sprite> sprite = Sprite::Create(texture);
    std::shared_ptr<Font> font = Font::Default();
    // The cast drops the const from the clip, since AddBuiltins<AudioClip> takes a map of pointers
    // to non-const assets.
    std::shared_ptr<AudioClip> clip = std::const_pointer_cast<AudioClip>(
        AudioClip::FromSamples("Beep", std::vector<std::int16_t>(64, 100), 1, 8000));
    std::shared_ptr<AudioMixer> mixer = AudioMixer::Create("Mixer");
    AudioMixerGroupPtr music = mixer->AddGroup("Music");
    // Held as the base type although the object is an AnimatorController, so that it fits the map
    // given to AddBuiltins<RuntimeAnimatorController>.
    std::shared_ptr<RuntimeAnimatorController> controller = std::make_shared<AnimatorController>();
    std::shared_ptr<TimelineAsset> timeline = std::make_shared<TimelineAsset>("Intro");
};
// Built on the first call and shared by every later one, so the setters, the name lookup and the
// final checks all see the same objects and can compare them by pointer.
const TestAssets& Assets() {
    static const TestAssets assets;
    return assets;
}

// Adds `named` in front of the built-in names the type already has.
template <typename T>
void AddBuiltins(std::map<std::string, std::shared_ptr<T>> named) {
    // The earlier hooks are copied out before the new ones are registered, and the lambdas hold
    // them by value. The fallback therefore does not depend on what `old` points to after
    // registration. Both copies are null if the type had no entry.
    const AssetTypes::Info* old = AssetTypes::Find(typeid(T));
    auto oldFind = old ? old->builtin : nullptr;
    auto oldName = old ? old->builtinName : nullptr;
    AssetTypes::RegisterBuiltins<T>(
        [named, oldFind](std::string_view name) -> std::shared_ptr<T> {
            // The test's names win over the earlier ones: "test:Red" gives the red material at
            // once, while a name missing from the map goes to the earlier hook, or gives null if
            // there is none. The cast back to T fits because the hook was looked up by typeid(T).
            if (auto it = named.find(std::string(name)); it != named.end()) return it->second;
            return oldFind ? std::static_pointer_cast<T>(oldFind(name)) : nullptr;
        },
        [named, oldName](const T* asset) -> std::string {
            // The way back from asset to name, used when a reference is written. It searches by
            // address, so an equal but separate asset is not taken for a named one.
            for (const auto& [name, a] : named)
                if (a.get() == asset) return name;
            return oldName ? oldName(asset) : std::string();
        });
}
void RegisterTestAssets() {
    // Every SetUp calls this function, but the static makes the body run once. Without it each
    // test would wrap the hooks of the test before in another layer of lambdas.
    static const bool done = [] {
        // AddBuiltins picks up the hooks that exist when it is called, so this has to come before
        // the first of those calls or there would be no earlier names to fall back to.
        engine::detail::AssetDatabase::Get();  // the engine's own asset types first
        const TestAssets& a = Assets();
        AddBuiltins<Material>({{"test:Red", a.red}, {"test:Blue", a.blue}});
        AddBuiltins<Mesh>({{"test:Blob", a.mesh}});
        AddBuiltins<Texture2D>({{"test:Texture", a.texture}});
        AddBuiltins<Sprite>({{"test:Sprite", a.sprite}});
        AddBuiltins<Font>({{"test:Font", a.font}});
        AddBuiltins<AudioClip>({{"test:Beep", a.clip}});
        AddBuiltins<AudioMixer>({{"test:Mixer", a.mixer}});  // its groups are named through it
        AddBuiltins<RuntimeAnimatorController>({{"test:Controller", a.controller}});
        AddBuiltins<TimelineAsset>({{"test:Intro", a.timeline}});
        return true;
    }();
    (void)done;
}

// The fields a component writes when defaults are left out.
json Written(Component* c) {
    // One table serves both sides: the writer fills it with ids, and the context uses it to name
    // the objects that a reference points to. It is declared first so that it outlives the context
    // and the writer that refer to it.
    LocalReferences table;
    WriteContext ctx("fields");
    ctx.namer = &table;
    engine::detail::TreeWriter writer(ctx, table);
    std::int64_t next = 1;
    // Ids are given out from the root of the hierarchy and not from the component's own object,
    // because the setters make reference targets such as "Target" beside the subject. It must run
    // before Serialize, or those targets would have no id to write.
    writer.AssignIds(c->GetGameObject()->GetTransform()->Root()->GetGameObject(), next);
    json node = json::object();
    Archive ar(ctx, node);
    // Goes through the registry because a plain Component pointer does not tell which field list
    // to use. The archive fills `node` in place.
    ComponentRegistry::Serialize(*c, ar);
    return node;
}

// Makes a UI object even for targets that are not UI, such as bones or a camera, so one helper
// serves all the setters. ChildRect depends on this choice.
GameObject* Child(GameObject* parent, const std::string& name) {
    return CreateUIObject(name, parent->GetTransform());
}
template <typename T>
T* ChildWith(GameObject* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<T>();
}
RectTransform* ChildRect(GameObject* parent, const std::string& name) {
    // The cast is unchecked and relies on Child using CreateUIObject, which gives the object a
    // RectTransform in place of a plain Transform.
    return static_cast<RectTransform*>(Child(parent, name)->GetTransform());
}

// One row of the table. `type` is the registered name and has three uses: it finds the registry
// entry, it is compared with the type name of the component made from it, and it names the
// template file. `keys` is a lower bound: the test looks for each listed key but does not object
// to others.
struct Case {
    std::string type;
    // Sets values other than the defaults on `c` (on the object "Subject" under "Root"), making
    // what it refers to under `root`.
    std::function<void(Component* c, GameObject* root)> set;
    std::vector<std::string> keys;  // written once `set` ran
};

// Turns a setter for a concrete type into one that takes a Component, so rows of all types fit in
// one vector. The cast back is unchecked: T and the type name must stand for the same class, as in
// Make<Slider>("Slider", ...). The test compares the component's type name with the row before it
// runs the setter.
template <typename T>
Case Make(std::string type, std::function<void(T*, GameObject*)> set, std::vector<std::string> keys) {
    return {std::move(type), [set](Component* c, GameObject* root) { set(static_cast<T*>(c), root); },
            std::move(keys)};
}

// Shared by the rows for Selectable and the controls built on it. It makes "Target" and
// "ScaleTarget" under the root and not under the subject, so these references lead out of the
// subject's own branch. Its six calls match the six names in kSelectableKeys; change both
// together.
void SetSelectable(Selectable* s, GameObject* root) {
    s->SetInteractable(false);
    s->SetTransition(Selectable::Transition::Scale);
    // Two members differ and the rest keep their defaults. That is enough for the block to differ
    // as a whole, so `_colors` is expected in the output; the same goes for the one changed member
    // of `_scales`.
    Selectable::ColorBlock colors;
    colors.pressedColor = Color(0.1f, 0.2f, 0.3f, 1.0f);
    colors.fadeDuration = 0.4f;
    s->SetColors(colors);
    Selectable::ScaleBlock scales;
    scales.pressedScale = 0.8f;
    s->SetScales(scales);
    s->SetTargetGraphic(ChildWith<UIImage>(root, "Target"));
    s->SetScaleTarget(ChildRect(root, "ScaleTarget"));
}
const std::vector<std::string> kSelectableKeys = {"_interactable", "_transition",    "_colors",
                                                  "_scales",       "_targetGraphic", "_scaleTarget"};
// Takes the first list by value, so a shared list such as kSelectableKeys is copied and stays
// unchanged. The order of the result does not matter, since the test looks each key up by name.
std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Covers what Graphic itself stores. The Image, RawImage, Text and RichTextLabel rows call it
// first and join kGraphicKeys to their own keys.
void SetGraphic(Graphic* g) {
    g->SetColor(Color(0.2f, 0.4f, 0.6f, 0.8f));
    g->SetRaycastTarget(false);
    g->SetMaskable(false);
}
const std::vector<std::string> kGraphicKeys = {"_color", "_raycastTarget", "_maskable"};

void SetCollider(Collider* c) {
    c->SetEnabled(false);
    c->SetIsTrigger(true);
    c->SetCenter({0.5f, 1.0f, -0.5f});
    // One call that sets two fields, which is why the four calls here are matched by five names in
    // kColliderKeys.
    c->SetMaterial(0.2f, 0.7f);
}
const std::vector<std::string> kColliderKeys = {"_enabled", "_isTrigger", "_center", "_friction",
                                                "_bounciness"};

void SetJoint(Joint* j, GameObject* root) {
    // The subject gets a body of its own, while the connected body sits on the separate child
    // "Other". The two ends of the joint are thus different objects, and a copy that mixed them up
    // would not match.
    j->GetGameObject()->AddComponent<Rigidbody>();
    j->SetConnectedBody(ChildWith<Rigidbody>(root, "Other"));
    j->SetAnchor({0.0f, 1.0f, 0.0f});
    j->SetConnectedAnchor({0.0f, -1.0f, 0.0f});
    j->SetAutoConfigureConnectedAnchor(false);
    j->SetAxis({0.0f, 0.0f, 1.0f});
    j->SetBreakForce(500.0f);
    j->SetBreakTorque(250.0f);
    j->SetEnableCollision(true);
}
const std::vector<std::string> kJointKeys = {
    "_connectedBody", "_anchor",     "_connectedAnchor", "_autoConfigureConnectedAnchor",
    "_axis",          "_breakForce", "_breakTorque",     "_enableCollision"};

void SetLayoutGroup(LayoutGroup* g) {
    // Four different numbers, so edges swapped on the way through the file would show up as a
    // difference.
    g->SetPadding(RectOffset{1, 2, 3, 4});
    g->SetChildAlignment(TextAnchor::LowerRight);
}

// Builds the table that the template test walks through, with a row for each engine component. A
// newly registered engine class needs a row here or that test fails. A setter must choose values
// that differ from the defaults, because Written leaves defaults out and the listed key would then
// be missing. The setters do not run here; they are stored and called later, once per row.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    // ---- object
    cases.push_back(Make<Transform>("Transform",
                                    [](Transform* t, GameObject*) {
                                        t->SetLocalPosition({1, 2, 3});
                                        // The angles go in as Euler values but are expected under
                                        // `_localRotation`, so the key follows the stored field
                                        // and not the setter's name.
                                        t->SetLocalEulerAngles({10, 20, 30});
                                        t->SetLocalScale({2, 2, 2});
                                    },
                                    {"_localPosition", "_localRotation", "_localScale"}));
    // ---- render
    cases.push_back(
        Make<Camera>("Camera",
                     [](Camera* c, GameObject*) {
                         c->SetOrthographic(true);
                         // The field of view is set along with the orthographic size although the
                         // camera is orthographic. Both are separate fields and must be kept
                         // whichever projection is in use.
                         c->SetFieldOfView(40);
                         c->SetOrthographicSize(3);
                         c->SetNearClipPlane(0.5f);
                         c->SetFarClipPlane(80);
                         c->SetRect(Rect(0.1f, 0.2f, 0.5f, 0.6f));
                         c->SetClearFlags(CameraClearFlags::SolidColor);
                         c->SetBackgroundColor(Color(1, 0, 0, 1));
                         c->SetDepth(2);
                         c->SetCullingMask(5);
                     },
                     {"_orthographic", "_fieldOfView", "_orthographicSize", "_nearClipPlane", "_farClipPlane",
                      "_rect", "_clearFlags", "_backgroundColor", "_depth", "_cullingMask"}));
    cases.push_back(Make<Light>("Light",
                                [](Light* l, GameObject*) {
                                    l->SetColor(Color(0.5f, 0.5f, 1, 1));
                                    l->SetIntensity(2.5f);
                                },
                                {"_color", "_intensity"}));
    // The mesh has the name "test:Blob" from RegisterTestAssets, so the template can refer to it
    // by name and loading can find the same object again.
    cases.push_back(Make<MeshFilter>(
        "MeshFilter", [](MeshFilter* f, GameObject*) { f->SetSharedMesh(Assets().mesh); }, {"_mesh"}));
    cases.push_back(Make<MeshRenderer>("MeshRenderer",
                                       [](MeshRenderer* r, GameObject*) {
                                           // Puts a second component on the subject, so this row
                                           // also takes an object with two components through the
                                           // template.
                                           r->GetGameObject()->AddComponent<MeshFilter>();
                                           // Two different materials, so the row checks that the
                                           // list keeps both its length and its order.
                                           r->SetSharedMaterials({Assets().red, Assets().blue});
                                           r->SetSortingOrder(3);
                                       },
                                       {"_materials", "_sortingOrder"}));
    cases.push_back(
        Make<SkinnedMeshRenderer>("SkinnedMeshRenderer",
                                  [](SkinnedMeshRenderer* r, GameObject* root) {
                                      Transform* a = Child(root, "BoneA")->GetTransform();
                                      // BoneB hangs below BoneA, so the bone list refers to
                                      // objects at two depths. BoneA is also the root bone, so two
                                      // fields must lead to the same object in the copy.
                                      Transform* b = Child(a->GetGameObject(), "BoneB")->GetTransform();
                                      r->SetSharedMesh(Assets().mesh);
                                      // A single material is expected under the plural key
                                      // `_materials` too, as with the two-material list of
                                      // MeshRenderer.
                                      r->SetSharedMaterial(Assets().blue);
                                      r->SetBones({a, b});
                                      r->SetRootBone(a);
                                      r->SetLocalBounds(Bounds(Vector3(0, 1, 0), Vector3(2, 3, 4)));
                                      r->SetSortingOrder(-2);
                                  },
                                  {"_mesh", "_materials", "_sortingOrder", "_bones", "_rootBone", "_localBounds"}));
    cases.push_back(Make<InstancedCubes>("InstancedCubes",
                                         [](InstancedCubes* c, GameObject*) {
                                             c->SetSharedMesh(Assets().mesh);
                                             c->SetSharedMaterial(Assets().red);
                                             // The two cubes are added in different ways: this one
                                             // from loose arguments, the next as a filled-in Cube,
                                             // which also brings a rotation and a cleared
                                             // `visible` flag into the data.
                                             c->Add({1, 0, 0}, Color(1, 0, 0, 1), Vector3(0.5f));
                                             InstancedCubes::Cube cube;
                                             cube.position = {0, 2, 0};
                                             cube.rotation = glm::angleAxis(0.5f, Vector3(0, 1, 0));
                                             cube.visible = false;
                                             c->Add(cube);
                                         },
                                         {"_mesh", "_materials", "_cubes"}));
    // ---- UI
    cases.push_back(Make<RectTransform>(
        "RectTransform",
        [](RectTransform* rt, GameObject*) {
            rt->SetPivot({0, 1});
            // This one call accounts for four of the six keys: both anchors, the anchored position
            // and the size delta. Pivot and scale have calls of their own.
            rt->SetPlacement({0.1f, 0.2f}, {0.9f, 0.8f}, {5, -7}, {-20, 30});
            rt->SetLocalScale({1, 2, 1});
        },
        {"_anchorMin", "_anchorMax", "_pivot", "_anchoredPosition", "_sizeDelta", "_localScale"}));
    cases.push_back(Make<Canvas>("Canvas",
                                 [](Canvas* c, GameObject* root) {
                                     c->SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
                                     c->SetSortingOrder(4);
                                     c->SetOverrideSorting(true);
                                     // The camera is another object in the same tree, so the copy
                                     // of this canvas has to point at the copied camera and not at
                                     // this one.
                                     c->SetWorldCamera(ChildWith<Camera>(root, "UICamera"));
                                     c->SetPlaneDistance(12);
                                     c->SetScaleFactor(2);
                                     c->SetReferencePixelsPerUnit(64);
                                 },
                                 {"_renderMode", "_sortingOrder", "_overrideSorting", "_worldCamera",
                                  "_planeDistance", "_scaleFactor", "_referencePixelsPerUnit"}));
    cases.push_back(
        Make<CanvasScaler>("CanvasScaler",
                           [](CanvasScaler* s, GameObject*) {
                               // One scale mode is chosen, yet the settings that belong to other
                               // modes are changed as well. They are separate fields and must be
                               // kept while they are not in use.
                               s->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
                               s->SetReferenceResolution({720, 1280});
                               s->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
                               s->SetMatchWidthOrHeight(0.5f);
                               s->SetScaleFactor(1.5f);
                               s->SetReferencePixelsPerUnit(50);
                               s->SetDefaultSpriteDPI(120);
                           },
                           {"_uiScaleMode", "_referenceResolution", "_screenMatchMode", "_matchWidthOrHeight",
                            "_scaleFactor", "_referencePixelsPerUnit", "_defaultSpriteDPI"}));
    cases.push_back(Make<CanvasGroup>("CanvasGroup",
                                      [](CanvasGroup* g, GameObject*) {
                                          g->SetAlpha(0.5f);
                                          g->SetInteractable(false);
                                          g->SetBlocksRaycasts(false);
                                          g->SetIgnoreParentGroups(true);
                                      },
                                      {"_alpha", "_interactable", "_blocksRaycasts", "_ignoreParentGroups"}));
    // The base class has a row of its own, so a fault in the shared fields shows up here as well
    // as in the rows of the classes built on it.
    cases.push_back(Make<Graphic>(
        "Graphic", [](Graphic* g, GameObject*) { SetGraphic(g); }, kGraphicKeys));
    cases.push_back(Make<UIImage>(
        "Image",
        [](UIImage* i, GameObject*) {
            SetGraphic(i);
            i->SetSprite(Assets().sprite);
            i->SetType(UIImage::Type::Filled);
            i->SetFillMethod(UIImage::FillMethod::Vertical);
            i->SetFillAmount(0.25f);
            i->SetFillOrigin(UIImage::Top);
            i->SetFillClockwise(false);
            i->SetFillCenter(false);
            i->SetPreserveAspect(true);
            i->SetPixelsPerUnitMultiplier(2);
            i->SetAlphaHitTestMinimumThreshold(0.5f);
        },
        With(kGraphicKeys, {"_sprite", "_type", "_fillMethod", "_fillAmount", "_fillOrigin", "_fillClockwise",
                            "_fillCenter", "_preserveAspect", "_pixelsPerUnitMultiplier",
                            "_alphaHitTestMinimumThreshold"})));
    cases.push_back(Make<RawImage>(
        "RawImage",
        [](RawImage* i, GameObject*) {
            SetGraphic(i);
            i->SetTexture(Assets().texture);
            i->SetUvRect(Rect(0.25f, 0.25f, 0.5f, 0.5f));
        },
        With(kGraphicKeys, {"_texture", "_uvRect"})));
    cases.push_back(Make<Text>(
        "Text",
        [](Text* t, GameObject*) {
            SetGraphic(t);
            // Letters outside ASCII and a tag in one string check that text goes through the JSON
            // file and back unchanged.
            t->SetText("Привет <b>world</b>");
            t->SetFont(Assets().font);
            t->SetFontSize(33);
            // Two flags joined in one value, so the field must be able to hold a combination and
            // not just one named style.
            t->SetFontStyle(FontStyles::Bold | FontStyles::Italic);
            t->SetAlignment(TextAnchor::MiddleCenter);
            // The key for this setter is `_richText`, which is shorter than the setter's name.
            t->SetSupportRichText(false);
            t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
            t->SetVerticalOverflow(VerticalWrapMode::Overflow);
            t->SetLineSpacing(1.5f);
        },
        With(kGraphicKeys, {"_text", "_font", "_fontSize", "_fontStyle", "_alignment", "_richText",
                            "_horizontalOverflow", "_verticalOverflow", "_lineSpacing"})));
    cases.push_back(Make<RichTextLabel>(
        "RichTextLabel",
        [](RichTextLabel* t, GameObject*) {
            SetGraphic(t);
            t->SetText("<s>Sold</s> out");
            t->SetFontStyle(FontStyles::Strikethrough | FontStyles::Underline);
            t->SetFontSize(40);
        },
        With(kGraphicKeys, {"_text", "_fontSize", "_fontStyle"})));
    cases.push_back(
        Make<Mask>("Mask", [](Mask* m, GameObject*) { m->SetShowMaskGraphic(false); }, {"_showMaskGraphic"}));
    // Nothing to set and no keys to look for, but the row still counts: the component has to be
    // registered, written to a template, loaded and copied. AudioListener has a row of the same
    // kind.
    cases.push_back(Make<RectMask2D>("RectMask2D", [](RectMask2D*, GameObject*) {}, {}));
    cases.push_back(Make<Selectable>("Selectable", SetSelectable, kSelectableKeys));
    cases.push_back(Make<Button>(
        "Button", [](Button* b, GameObject* root) { SetSelectable(b, root); }, kSelectableKeys));
    cases.push_back(Make<Toggle>(
        "Toggle",
        [](Toggle* t, GameObject* root) {
            SetSelectable(t, root);
            t->SetIsOnWithoutNotify(true);
            auto* group = ChildWith<ToggleGroup>(root, "Group");
            // This flag belongs to the group and not to the Toggle, so the key list does not cover
            // it. Comparing the whole trees at the end does.
            group->SetAllowSwitchOff(true);
            t->SetGroup(group);
            t->SetGraphic(ChildWith<UIImage>(root, "Check"));
            t->SetToggleTransition(Toggle::ToggleTransition::None);
        },
        With(kSelectableKeys, {"_isOn", "_group", "_graphic", "_toggleTransition"})));
    cases.push_back(Make<ToggleGroup>(
        "ToggleGroup", [](ToggleGroup* g, GameObject*) { g->SetAllowSwitchOff(true); }, {"_allowSwitchOff"}));
    cases.push_back(Make<Slider>(
        "Slider",
        [](Slider* s, GameObject* root) {
            SetSelectable(s, root);
            s->SetFillRect(ChildRect(root, "Fill"));
            s->SetHandleRect(ChildRect(root, "Handle"));
            s->SetDirection(Slider::Direction::TopToBottom);
            // The limits and the whole-number mode come before the value, so that any clamping or
            // rounding works with the new range. 7 lies between 2 and 12 and is already whole, so
            // it stays 7.
            s->SetMinValue(2);
            s->SetMaxValue(12);
            s->SetWholeNumbers(true);
            s->SetValueWithoutNotify(7);
        },
        With(kSelectableKeys, {"_fillRect", "_handleRect", "_direction", "_minValue", "_maxValue",
                               "_wholeNumbers", "_value"})));
    cases.push_back(Make<Scrollbar>(
        "Scrollbar",
        [](Scrollbar* s, GameObject* root) {
            SetSelectable(s, root);
            s->SetHandleRect(ChildRect(root, "Handle"));
            s->SetDirection(Scrollbar::Direction::BottomToTop);
            // Five steps put the stops at 0, 0.25, 0.5, 0.75 and 1. The value already sits on one
            // of them, so rounding to a step would not move it.
            s->SetValueWithoutNotify(0.75f);
            s->SetSize(0.5f);
            s->SetNumberOfSteps(5);
        },
        With(kSelectableKeys, {"_handleRect", "_direction", "_value", "_size", "_numberOfSteps"})));
    cases.push_back(Make<InputField>(
        "InputField",
        [](InputField* f, GameObject* root) {
            SetSelectable(f, root);
            f->SetTextComponent(ChildWith<Text>(root, "Label"));
            f->SetPlaceholder(ChildWith<Text>(root, "Placeholder"));
            f->SetContentType(InputField::ContentType::IntegerNumber);
            // Chosen to fit the settings around it: "42" is a valid integer for the content type
            // set just above, and its two characters are within the limit of 8 set below.
            f->SetTextWithoutNotify("42");
            f->SetLineType(InputField::LineType::MultiLineNewline);
            f->SetCharacterLimit(8);
            f->SetReadOnly(true);
        },
        With(kSelectableKeys, {"_textComponent", "_placeholder", "_text", "_contentType", "_lineType",
                               "_characterLimit", "_readOnly"})));
    cases.push_back(Make<Dropdown>(
        "Dropdown",
        [](Dropdown* d, GameObject* root) {
            SetSelectable(d, root);
            d->SetCaptionText(ChildWith<Text>(root, "Caption"));
            d->SetCaptionImage(ChildWith<UIImage>(root, "CaptionImage"));
            GameObject* tmpl = Child(root, "Template");
            d->SetTemplate(static_cast<RectTransform*>(tmpl->GetTransform()));
            // The label is a child of the template object, so the dropdown refers to both a parent
            // and an object inside it.
            d->SetItemText(ChildWith<Text>(tmpl, "ItemLabel"));
            d->SetItemHeight(55);
            d->SetMaxListHeight(420);
            d->AddOptions(std::vector<std::string>{"One", "Two"});
            d->AddOptions(std::vector<Dropdown::OptionData>{{"Three", Assets().sprite}});
            // The index counts from zero over both AddOptions calls: "One" is 0, "Two" is 1 and
            // "Three", the option with a sprite, is 2. The options must be there first for the
            // index to be in range.
            d->SetValueWithoutNotify(2);
        },
        With(kSelectableKeys, {"_captionText", "_captionImage", "_itemText", "_template", "_itemHeight",
                               "_maxListHeight", "_options", "_value"})));
    cases.push_back(Make<ScrollRect>(
        "ScrollRect",
        [](ScrollRect* s, GameObject* root) {
            RectTransform* viewport = ChildRect(root, "Viewport");
            s->SetViewport(viewport);
            // The content is placed inside the viewport, so the two references point at different
            // levels of one branch.
            s->SetContent(ChildRect(viewport->GetGameObject(), "Content"));
            // Vertical scrolling is left as it is, which is why the key list has no entry for it.
            s->SetHorizontal(false);
            s->SetMovementType(ScrollRect::MovementType::Clamped);
            s->SetElasticity(0.3f);
            s->SetInertia(false);
            s->SetDecelerationRate(0.5f);
            s->SetScrollSensitivity(3);
            // The two scrollbars have different names, visibility modes and spacings (4 and 6), so
            // a mix-up between horizontal and vertical would be seen.
            s->SetHorizontalScrollbar(ChildWith<Scrollbar>(root, "HBar"));
            s->SetVerticalScrollbar(ChildWith<Scrollbar>(root, "VBar"));
            s->SetHorizontalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHide);
            s->SetVerticalScrollbarVisibility(ScrollRect::ScrollbarVisibility::AutoHideAndExpandViewport);
            s->SetHorizontalScrollbarSpacing(4);
            s->SetVerticalScrollbarSpacing(6);
        },
        {"_content", "_viewport", "_horizontal", "_movementType", "_elasticity", "_inertia",
         "_decelerationRate", "_scrollSensitivity", "_horizontalScrollbar", "_verticalScrollbar",
         "_horizontalScrollbarVisibility", "_verticalScrollbarVisibility", "_horizontalScrollbarSpacing",
         "_verticalScrollbarSpacing"}));
    // Sets what the horizontal and vertical groups share, through their common base. This lambda
    // is local and the stored setters run after Cases has returned, so the rows below capture it
    // by copy; a captured reference would dangle.
    const auto setRowOrColumn = [](HorizontalOrVerticalLayoutGroup* g, GameObject*) {
        SetLayoutGroup(g);
        g->SetSpacing(8);
        g->SetChildForceExpandWidth(false);
        g->SetChildForceExpandHeight(false);
        g->SetChildControlWidth(false);
        g->SetChildControlHeight(false);
        g->SetChildScaleWidth(true);
        g->SetChildScaleHeight(true);
        g->SetReverseArrangement(true);
    };
    // Ten keys: two come from SetLayoutGroup and eight from the calls in setRowOrColumn. Both rows
    // use the list, so a field added to the shared base needs one change here.
    const std::vector<std::string> rowKeys = {"_padding",
                                              "_childAlignment",
                                              "_spacing",
                                              "_childForceExpandWidth",
                                              "_childForceExpandHeight",
                                              "_childControlWidth",
                                              "_childControlHeight",
                                              "_childScaleWidth",
                                              "_childScaleHeight",
                                              "_reverseArrangement"};
    cases.push_back(Make<HorizontalLayoutGroup>(
        "HorizontalLayoutGroup", [=](HorizontalLayoutGroup* g, GameObject* r) { setRowOrColumn(g, r); },
        rowKeys));
    cases.push_back(Make<VerticalLayoutGroup>(
        "VerticalLayoutGroup", [=](VerticalLayoutGroup* g, GameObject* r) { setRowOrColumn(g, r); },
        rowKeys));
    cases.push_back(Make<GridLayoutGroup>("GridLayoutGroup",
                                          [](GridLayoutGroup* g, GameObject*) {
                                              SetLayoutGroup(g);
                                              g->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
                                              g->SetStartAxis(GridLayoutGroup::Axis::Vertical);
                                              g->SetCellSize({50, 60});
                                              // Spacing is a pair of numbers for a grid, while the
                                              // row and column groups take a single one under the
                                              // same key.
                                              g->SetSpacing({3, 4});
                                              g->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
                                              g->SetConstraintCount(3);
                                          },
                                          {"_padding", "_childAlignment", "_startCorner", "_startAxis",
                                           "_cellSize", "_spacing", "_constraint", "_constraintCount"}));
    cases.push_back(
        Make<LayoutElement>("LayoutElement",
                            [](LayoutElement* e, GameObject*) {
                                e->SetIgnoreLayout(true);
                                // Width and height differ in each pair (10 and 11, 100 and 110, 1
                                // and 2), so fields swapped between the two axes would not match.
                                e->SetMinWidth(10);
                                e->SetMinHeight(11);
                                e->SetPreferredWidth(100);
                                e->SetPreferredHeight(110);
                                e->SetFlexibleWidth(1);
                                e->SetFlexibleHeight(2);
                                e->SetLayoutPriority(3);
                            },
                            {"_ignoreLayout", "_minWidth", "_minHeight", "_preferredWidth",
                             "_preferredHeight", "_flexibleWidth", "_flexibleHeight", "_layoutPriority"}));
    cases.push_back(Make<ContentSizeFitter>("ContentSizeFitter",
                                            [](ContentSizeFitter* f, GameObject*) {
                                                // Each direction gets a different mode, so the two
                                                // fields cannot be exchanged unnoticed.
                                                f->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
                                                f->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
                                            },
                                            {"_horizontalFit", "_verticalFit"}));
    cases.push_back(Make<EventSystem>("EventSystem",
                                      [](EventSystem* e, GameObject*) { e->SetPixelDragThreshold(25); },
                                      {"_pixelDragThreshold"}));
    cases.push_back(Make<GraphicRaycaster>(
        "GraphicRaycaster", [](GraphicRaycaster* r, GameObject*) { r->SetIgnoreReversedGraphics(false); },
        {"_ignoreReversedGraphics"}));
    cases.push_back(Make<PhysicsRaycaster>("PhysicsRaycaster",
                                           [](PhysicsRaycaster* r, GameObject*) {
                                               r->SetEventMask(6);
                                               r->SetMaxDistance(50);
                                           },
                                           {"_eventMask", "_maxDistance"}));
    // ---- physics
    cases.push_back(Make<Rigidbody>("Rigidbody",
                                    [](Rigidbody* b, GameObject*) {
                                        b->SetMass(3);
                                        b->SetDrag(0.5f);
                                        b->SetAngularDrag(0.25f);
                                        b->SetUseGravity(false);
                                        b->SetIsKinematic(true);
                                        b->SetConstraints(kFreezeRotation);
                                        b->SetMaxAngularVelocity(20);
                                        b->SetCenterOfMass({0, -0.5f, 0});
                                    },
                                    {"_mass", "_drag", "_angularDrag", "_useGravity", "_isKinematic",
                                     "_constraints", "_maxAngularVelocity", "_centerOfMass"}));
    cases.push_back(Make<BoxCollider>(
        "BoxCollider",
        [](BoxCollider* c, GameObject*) {
            SetCollider(c);
            c->SetSize({1, 2, 3});
        },
        With(kColliderKeys, {"_size"})));
    cases.push_back(Make<SphereCollider>(
        "SphereCollider",
        [](SphereCollider* c, GameObject*) {
            SetCollider(c);
            c->SetRadius(2);
        },
        With(kColliderKeys, {"_radius"})));
    cases.push_back(Make<CapsuleCollider>(
        "CapsuleCollider",
        [](CapsuleCollider* c, GameObject*) {
            SetCollider(c);
            c->SetRadius(0.25f);
            c->SetHeight(3);
            c->SetDirection(2);
        },
        With(kColliderKeys, {"_radius", "_height", "_direction"})));
    // SetJoint takes the base type, to which a FixedJoint pointer converts, so it can be passed as
    // it is. The row adds no keys to the shared joint list.
    cases.push_back(Make<FixedJoint>("FixedJoint", SetJoint, kJointKeys));
    cases.push_back(Make<ConfigurableJoint>(
        "ConfigurableJoint",
        [](ConfigurableJoint* j, GameObject* root) {
            SetJoint(j, root);
            // At right angles to the main axis that SetJoint chose: (1, 0, 0) and (0, 0, 1) have a
            // dot product of 0, so the two axes stay independent.
            j->SetSecondaryAxis({1, 0, 0});
            j->SetXMotion(ConfigurableJointMotion::Locked);
            j->SetYMotion(ConfigurableJointMotion::Limited);
            j->SetZMotion(ConfigurableJointMotion::Locked);
            j->SetAngularXMotion(ConfigurableJointMotion::Limited);
            j->SetAngularYMotion(ConfigurableJointMotion::Locked);
            j->SetAngularZMotion(ConfigurableJointMotion::Limited);
            j->SetLinearLimit({0.5f, 0.1f});
            // The low limit of -30 lies below the high limit of 45, so the pair forms a valid
            // range whichever is read first.
            j->SetLowAngularXLimit({-30, 0});
            j->SetHighAngularXLimit({45, 0.2f});
            j->SetAngularYLimit({20, 0});
            j->SetAngularZLimit({25, 0});
            j->SetLinearLimitSpring({100, 5});
            j->SetAngularXLimitSpring({50, 2});
            j->SetAngularYZLimitSpring({60, 3});
            // The three linear drives differ only in their first number, 10, 11 and 12. That is
            // enough to show a drive stored under the wrong axis.
            j->SetXDrive({10, 1, 100});
            j->SetYDrive({11, 1, 100});
            j->SetZDrive({12, 1, 100});
            j->SetAngularXDrive({200, 20, 1000});
            j->SetAngularYZDrive({300, 30, 1000});
            j->SetTargetPosition({0, 0.1f, 0});
            j->SetTargetRotation(glm::angleAxis(0.3f, Vector3(1, 0, 0)));
        },
        With(kJointKeys, {"_secondaryAxis",
                          "_xMotion",
                          "_yMotion",
                          "_zMotion",
                          "_angularXMotion",
                          "_angularYMotion",
                          "_angularZMotion",
                          "_linearLimit",
                          "_lowAngularXLimit",
                          "_highAngularXLimit",
                          "_angularYLimit",
                          "_angularZLimit",
                          "_linearLimitSpring",
                          "_angularXLimitSpring",
                          "_angularYZLimitSpring",
                          "_xDrive",
                          "_yDrive",
                          "_zDrive",
                          "_angularXDrive",
                          "_angularYZDrive",
                          "_targetPosition",
                          "_targetRotation"})));
    // ---- particles
    cases.push_back(Make<ParticleSystem>(
        "ParticleSystem",
        [](ParticleSystem* p, GameObject* root) {
            // The particle modules are public members and are changed directly. Each module is
            // written as one key, so finding `_main` proves only that the module was written; the
            // separate values inside it are left to the tree comparison.
            p->main.duration = 2;
            p->main.loop = false;
            p->main.startLifetime = MinMaxCurve(0.5f, 1.5f);
            // A number combined with a curve, next to the plain pair of numbers used for the
            // lifetime, so two forms of MinMaxCurve go through the file.
            p->main.startSize = MinMaxCurve(2.0f, AnimationCurve::Linear(0, 0, 1, 1));
            p->main.startColor = MinMaxGradient(Color(1, 0, 0, 1), Color(0, 0, 1, 1));
            p->main.simulationSpace = ParticleSystemSimulationSpace::World;
            p->main.maxParticles = 64;
            p->main.stopAction = ParticleSystemStopAction::Destroy;
            p->emission.rateOverTime = 0.0f;
            p->emission.SetBursts({ParticleSystemBurst(0.1f, 5, 9)});
            p->shape.shapeType = ParticleSystemShapeType::Sphere;
            p->shape.radius = 0.25f;
            p->collision.enabled = true;
            // The two planes are of different kinds. The first follows an object in the tree and
            // needs its reference moved over to the copy; the second is given by two vectors and
            // carries no reference.
            p->collision.AddPlane(Child(root, "Floor")->GetTransform());
            p->collision.AddPlane(Vector3(0, 1, 0), Vector3(0, 0, 1));
            p->collision.bounce = 0.5f;
            p->colorOverLifetime.enabled = true;
            p->colorOverLifetime.end = Color(1, 1, 1, 0);
            p->sizeOverLifetime.enabled = true;
            p->sizeOverLifetime.size = MinMaxCurve(1.0f, AnimationCurve::Linear(0, 1, 1, 0));
            p->render.renderMode = ParticleRenderMode::Cube;
            p->randomSeed = 77;
            p->useAutoRandomSeed = false;
        },
        {"_main", "_emission", "_shape", "_collision", "_colorOverLifetime", "_sizeOverLifetime", "_render",
         "_randomSeed", "_useAutoRandomSeed"}));
    cases.push_back(Make<ParticleSystemRenderer>(
        "ParticleSystemRenderer",
        [](ParticleSystemRenderer* r, GameObject*) {
            r->SetSharedMaterial(Assets().blue);
            r->SetSortingOrder(7);
        },
        {"_materials", "_sortingOrder"}));
    // ---- animation
    cases.push_back(Make<Animator>("Animator",
                                   [](Animator* a, GameObject*) {
                                       a->SetRuntimeAnimatorController(Assets().controller);
                                       a->speed = 2;
                                       a->updateMode = AnimatorUpdateMode::UnscaledTime;
                                       a->keepAnimatorStateOnDisable = true;
                                   },
                                   {"_controller", "_speed", "_updateMode", "_keepAnimatorStateOnDisable"}));
    cases.push_back(
        Make<ParentConstraint>("ParentConstraint",
                               [](ParentConstraint* c, GameObject* root) {
                                   c->weight = 0.5f;
                                   c->constraintActive = false;
                                   c->translationAtRest = {1, 0, 0};
                                   c->rotationAtRest = {0, 90, 0};
                                   c->translationAxis = kAxisX | kAxisZ;
                                   c->rotationAxis = kAxisY;
                                   // The offsets below are set by index, so the source has to be
                                   // added first: index 0 does not exist until this call.
                                   c->AddSource({Ref<Transform>(Child(root, "Hand")->GetTransform()), 0.75f});
                                   c->SetTranslationOffset(0, {0, 0.5f, 0});
                                   c->SetRotationOffset(0, {0, 0, 45});
                               },
                               {"_weight", "_constraintActive", "_translationAtRest", "_rotationAtRest",
                                "_translationAxis", "_rotationAxis", "_sources"}));
    cases.push_back(Make<SpringBone>("SpringBone",
                                     [](SpringBone* s, GameObject* root) {
                                         s->stiffness = 3;
                                         s->drag = 0.5f;
                                         s->gravity = {0, -2, 0};
                                         s->useUnscaledTime = true;
                                         // Replaces the whole list with one reference, which is
                                         // enough to check that references held in a list are
                                         // followed into the copied tree.
                                         s->bones = {Ref<Transform>(Child(root, "Tail")->GetTransform())};
                                     },
                                     {"_stiffness", "_drag", "_gravity", "_useUnscaledTime", "_bones"}));
    // ---- audio
    cases.push_back(Make<AudioSource>(
        "AudioSource",
        [](AudioSource* s, GameObject*) {
            s->SetClip(Assets().clip);
            // The group was not given a name of its own in RegisterTestAssets, which registers
            // just the mixer it belongs to. This row therefore checks a reference that has to be
            // found through another asset.
            s->SetOutputAudioMixerGroup(Assets().music);
            s->SetVolume(0.5f);
            s->SetPitch(1.5f);
            s->SetLoop(true);
            s->SetMute(true);
            s->SetPlayOnAwake(false);
        },
        {"_clip", "_outputAudioMixerGroup", "_volume", "_pitch", "_loop", "_mute", "_playOnAwake"}));
    cases.push_back(Make<AudioListener>("AudioListener", [](AudioListener*, GameObject*) {}, {}));
    cases.push_back(Make<PlayableDirector>("PlayableDirector",
                                           [](PlayableDirector* d, GameObject*) {
                                               d->SetPlayableAsset(Assets().timeline);
                                               d->SetPlayOnAwake(false);
                                               d->SetExtrapolationMode(DirectorWrapMode::Loop);
                                           },
                                           {"_playableAsset", "_playOnAwake", "_extrapolationMode"}));
    return cases;
}

bool IsEngineClass(const ComponentRegistry::Entry& e) {
    // True when the class name starts with the namespace; searching backwards from position 0 can
    // match nowhere but at the start. "engine::Camera" and "engine::ui::Text" pass, while
    // "assettest::Health", which is in the same registry, does not.
    return Demangle(e.type.name()).rfind("engine::", 0) == 0;
}

// Extends AssetsTest with the engine's components, the named test assets and a parent object for
// the trees. The base SetUp comes first because it makes the project folder that the templates are
// written to.
class ComponentFieldsTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        RegisterEngineComponents();
        RegisterTestAssets();
        holder = GameObject::Create("Holder");
        // Switched off before anything is placed under it, so each object created there later is
        // inactive in the hierarchy from the start.
        holder->SetActive(false);  // nothing under it wakes: originals and copies stay as set
    }
    GameObject* holder = nullptr;
};

}  // namespace

// Works in two passes. The first compares the registry with the table, so that no engine class
// goes untested. The second takes each row through the whole path: build a tree by hand, set the
// values, check the written keys, save a template, load it, instantiate it and compare the copy
// with the tree built by hand.
TEST_F(ComponentFieldsTest, EveryEngineComponentKeepsItsFieldsAndReferencesThroughATemplate) {
    const std::vector<Case> cases = Cases();
    std::set<std::string> covered;
    for (const Case& c : cases)
        covered.insert(c.type);
    // Every registered engine class lists its fields and has a case here.
    for (const ComponentRegistry::Entry* e : ComponentRegistry::All()) {
        // The fixture also registers Health and Weapon, which have no rows in the table.
        if (!IsEngineClass(*e)) continue;
        // These are expectations and not assertions, so a single run reports every class that
        // lacks a field list or a row.
        EXPECT_TRUE(e->hasFields) << e->name << " is registered without a field list";
        EXPECT_TRUE(covered.count(e->name)) << e->name << " has no case in this table";
    }

    for (const Case& c : cases) {
        // Adds the component's name to each failure message in this round, since the same checks
        // run for all rows.
        SCOPED_TRACE(c.type);
        const ComponentRegistry::Entry* entry = ComponentRegistry::Find(c.type);
        ASSERT_NE(entry, nullptr) << "not registered";
        GameObject* tree = CreateUIObject("Root", holder->GetTransform());
        // An object from CreateUIObject has a RectTransform, so the row for the plain Transform
        // needs an object made the ordinary way. All the other rows, RectTransform among them, use
        // the UI object.
        GameObject* subject = c.type == "Transform" ? GameObject::Create("Subject", tree->GetTransform())
                                                    : CreateUIObject("Subject", tree->GetTransform());
        // A transform comes with its object, so for the two transform rows the existing one is
        // used. Other components are made by the registry entry and added together with its hooks,
        // since the concrete type is not known here.
        Component* component =
            entry->isTransform ? subject->GetTransform() : subject->AddComponent(entry->make(), entry->hooks);
        // Has to come before the setter, because the cast inside Make does not check the type. An
        // assertion is used so that a wrong component never reaches it.
        ASSERT_EQ(TypeNameOf(*component), c.type);
        c.set(component, tree);

        // Taken after the setter has run; before that the fields would hold their defaults and be
        // left out.
        const json fields = Written(component);
        for (const std::string& key : c.keys)
            EXPECT_TRUE(fields.contains(key)) << key << " is not written: " << fields.dump();

        // The type name gives every row a file of its own. For Camera the file is
        // "Resources/Fields/Camera.prefab.json" under the assets folder, and it is loaded as
        // "Fields/Camera", without the Resources part and the extension.
        const std::string path = "Resources/Fields/" + c.type + ".prefab.json";
        ASSERT_TRUE(TemplateWriter::Write(tree, root / "assets" / path));
        auto* prototype = Resources::Load<GameObject>("Fields/" + c.type);
        ASSERT_NE(prototype, nullptr);
        // Created after the load, so the lines checked below come from the instantiation and not
        // from reading the file.
        LogCapture log;
        GameObject* copy = Instantiate(prototype, holder->GetTransform());
        ASSERT_NE(copy, nullptr);
        for (const auto& line : log.Lines())
            EXPECT_LT(line.level, LogLevel::Warning) << line.text;
        // The copy is compared with the tree built by hand and not with the loaded prototype. A
        // value lost in writing, in loading or in copying therefore fails here.
        EXPECT_TRUE(SameTree(tree, copy));
    }
}

// A live tree (awake, running) with UI, render, physics and particles: the copy holds the same
// values and its references point at its own objects.
TEST_F(ComponentFieldsTest, ALiveTreeIsCopiedWithEveryComponentAndInnerReference) {
    // Made outside the inactive holder, so unlike the trees of the other test this one is active
    // and its components run.
    GameObject* level = GameObject::Create("Level");
    auto* camera = ChildWith<Camera>(level, "Camera");
    camera->SetFieldOfView(35);
    GameObject* crate = Child(level, "Crate");
    crate->AddComponent<MeshFilter>()->SetSharedMesh(Assets().mesh);
    // A material made at run time has no name in data: the copy shares it.
    crate->AddComponent<MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Material>(ShaderKind::Lit, "Crate"));
    auto* body = crate->AddComponent<Rigidbody>();
    body->SetMass(4);
    crate->AddComponent<BoxCollider>()->SetSize({2, 1, 2});
    GameObject* lid = Child(crate, "Lid");
    auto* lidBody = lid->AddComponent<Rigidbody>();
    lid->AddComponent<SphereCollider>()->SetRadius(0.3f);
    auto* hinge = lid->AddComponent<ConfigurableJoint>();
    // The lid is a child of the crate, so this reference leads from a child up to a component of
    // its parent.
    hinge->SetConnectedBody(body);
    hinge->SetAngularXMotion(ConfigurableJointMotion::Limited);
    auto* sparks = ChildWith<ParticleSystem>(level, "Sparks");
    sparks->main.maxParticles = 20;
    sparks->collision.enabled = true;
    // Here the reference crosses from one branch of the level to another.
    sparks->collision.AddPlane(crate->GetTransform());
    sparks->GetGameObject()->AddComponent<ParticleSystemRenderer>();

    GameObject* screen = Child(level, "Screen");
    auto* canvas = screen->AddComponent<Canvas>();
    canvas->SetRenderMode(ui::RenderMode::ScreenSpaceCamera);
    // The camera was made under the same level, so it is copied along with the canvas, and the
    // copied canvas must use the copied camera.
    canvas->SetWorldCamera(camera);
    screen->AddComponent<CanvasScaler>();
    screen->AddComponent<GraphicRaycaster>();
    auto* buttonImage = ChildWith<UIImage>(screen, "Button");
    buttonImage->SetSprite(Assets().sprite);
    auto* button = buttonImage->GetGameObject()->AddComponent<Button>();
    // Button and image sit on the same object, so the reference is to a neighbouring component and
    // not to another object.
    button->SetTargetGraphic(buttonImage);
    auto* group = ChildWith<ToggleGroup>(screen, "Tabs");
    auto* tab = ChildWith<Toggle>(group->GetGameObject(), "Tab");
    tab->SetGroup(group);
    // Switched on after joining the group, so the group already has this toggle as a member. The
    // copied group is later expected to have a toggle on as well.
    tab->SetIsOn(true);
    auto* slider = ChildWith<Slider>(screen, "Volume");
    slider->SetFillRect(ChildRect(slider->GetGameObject(), "Fill"));
    slider->SetValue(0.4f);
    auto* scroll = ChildWith<ScrollRect>(screen, "List");
    RectTransform* viewport = ChildRect(scroll->GetGameObject(), "Viewport");
    viewport->GetGameObject()->AddComponent<RectMask2D>();
    RectTransform* content = ChildRect(viewport->GetGameObject(), "Content");
    content->GetGameObject()->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
    ChildWith<LayoutElement>(content->GetGameObject(), "Row")->SetPreferredHeight(30);
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    auto* bar = ChildWith<Scrollbar>(scroll->GetGameObject(), "Bar");
    scroll->SetVerticalScrollbar(bar);
    // Lets the components wake and update before the copy is made, so what is copied is a tree in
    // use and not one that was just built.
    app.RunFrames(2);

    LogCapture log;
    // Copies the live object directly: no template file or loaded prototype is involved.
    GameObject* copy = Instantiate(level);
    ASSERT_NE(copy, nullptr);
    for (const auto& line : log.Lines())
        EXPECT_LT(line.level, LogLevel::Warning) << line.text;
    // Compared before another frame runs, because physics and particles could then change either
    // tree and the values would no longer have to match.
    EXPECT_TRUE(SameTree(level, copy));
    // Gives the copy a frame of its own before its components are checked at work, as with HasBody
    // and AnyTogglesOn below.
    app.RunFrames(1);

    // The copy's references are to its own objects, and its components work.
    Transform* t = copy->GetTransform();
    auto* copyCamera = t->Find("Camera")->GetGameObject()->GetComponent<Camera>();
    auto* copyCanvas = t->Find("Screen")->GetGameObject()->GetComponent<Canvas>();
    ASSERT_NE(copyCanvas, nullptr);
    // Both sides are looked up inside the copy, so a canvas that still pointed at the camera of
    // the original level would fail.
    EXPECT_EQ(copyCanvas->WorldCamera(), copyCamera);
    auto* copyButton = t->Find("Screen/Button")->GetGameObject()->GetComponent<Button>();
    EXPECT_EQ(copyButton->TargetGraphic(), copyButton->GetGameObject()->GetComponent<UIImage>());
    auto* copyTab = t->Find("Screen/Tabs/Tab")->GetGameObject()->GetComponent<Toggle>();
    EXPECT_EQ(copyTab->Group(), t->Find("Screen/Tabs")->GetGameObject()->GetComponent<ToggleGroup>());
    // Goes beyond the stored reference: the copied group must itself know of the copied toggle and
    // see that it is on.
    EXPECT_TRUE(copyTab->Group()->AnyTogglesOn());
    auto* copyScroll = t->Find("Screen/List")->GetGameObject()->GetComponent<ScrollRect>();
    EXPECT_EQ(copyScroll->Content(), t->Find("Screen/List/Viewport/Content"));
    EXPECT_EQ(copyScroll->VerticalScrollbar(),
              t->Find("Screen/List/Bar")->GetGameObject()->GetComponent<Scrollbar>());
    auto* copySlider = t->Find("Screen/Volume")->GetGameObject()->GetComponent<Slider>();
    EXPECT_EQ(copySlider->FillRect(), t->Find("Screen/Volume/Fill"));
    EXPECT_FLOAT_EQ(copySlider->Value(), 0.4f);
    auto* copyHinge = t->Find("Crate/Lid")->GetGameObject()->GetComponent<ConfigurableJoint>();
    EXPECT_EQ(copyHinge->ConnectedBody(), t->Find("Crate")->GetGameObject()->GetComponent<Rigidbody>());
    // The connected Rigidbody must have its physics body by now, and not just its copied field
    // values.
    EXPECT_TRUE(copyHinge->ConnectedBody()->HasBody());
    auto* copySparks = t->Find("Sparks")->GetGameObject()->GetComponent<ParticleSystem>();
    // An assertion, because the next line reads the first plane and needs it to exist.
    ASSERT_EQ(copySparks->collision.planes.size(), 1u);
    EXPECT_EQ(copySparks->collision.planes[0].transform.Get(), t->Find("Crate"));
    EXPECT_EQ(t->Find("Crate")->GetGameObject()->GetComponent<MeshRenderer>()->SharedMaterial(),
              crate->GetComponent<MeshRenderer>()->SharedMaterial());
    // Assets are outside the copied tree, so here the pointer must be the same as in the original,
    // while the references to objects above must differ from it.
    EXPECT_EQ(copyButton->GetGameObject()->GetComponent<UIImage>()->GetSprite(), Assets().sprite);
    // The original is untouched.
    EXPECT_EQ(canvas->WorldCamera(), camera);
    // Making the copy must not redirect the references of the original tree, so the joint still
    // has to name the first crate's body.
    EXPECT_EQ(hinge->ConnectedBody(), body);
    (void)lidBody;
}
