#pragma once
// Shared pieces of the screen tests: an application on the manual clock with the UI system, a
// 1080 x 1920 screen, pages built in code (a canvas, a raycaster and the page component), a
// recording page and screen component, and an animator whose "Hide" state reports its exit one
// real second after the trigger.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/EngineComponents.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UI.h"
#include "game/core/CoreTypes.h"
#include "game/core/components/StateMachineCustomBehaviour.h"
#include "game/core/screens/IScreenComponent.h"
#include "game/core/screens/PopupBase.h"
#include "game/core/screens/ScreenBase.h"

namespace screentest {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Ref;
using Log = std::vector<std::string>;

// The page under test writes what happens to it here.
inline Log* gLog = nullptr;
inline void Note(const std::string& what) {
    if (gLog) gLog->push_back(what);
}

// A screen component that notes its calls as "<name>.<Call>".
class NotingComponent : public engine::MonoBehaviour, public Quorvin::IScreenComponent {
public:
    float order = 0.0f;
    float Order() const override { return order; }
    void Create() override { Note(GetGameObject()->Name() + ".Create"); }
    void Initialize(Quorvin::ScreenShowRecord) override { Note(GetGameObject()->Name() + ".Initialize"); }
    void Show() override { Note(GetGameObject()->Name() + ".Show"); }
    void Hide() override { Note(GetGameObject()->Name() + ".Hide"); }
    void Serialize(engine::Archive& ar) { ar.Field("order", order, 0.0f); }
};

// A page that notes its calls as "<name>.<Call>" and its completed hides as "<name>.Hidden".
template <typename Base>
class NotingPage : public Base {
public:
    void Initialize(Quorvin::ScreenShowRecord record) override {
        Note(this->GetGameObject()->Name() + ".Initialize");
        Base::Initialize(std::move(record));
    }
    void Show() override {
        Note(this->GetGameObject()->Name() + ".Show");
        Base::Show();
    }
    void Hide(Quorvin::ScreenHideRecord record) override {
        Note(this->GetGameObject()->Name() + ".Hide");
        Base::Hide(record);
    }
    void InvokeHideCallback() override {
        if (this->IsHidePending()) Note(this->GetGameObject()->Name() + ".Hidden");
        Base::InvokeHideCallback();
    }
};

// Page classes of the manager tests; each page's object is named after its class.
class MenuScreen : public NotingPage<Quorvin::ScreenBase> {};
class GameScreen : public NotingPage<Quorvin::ScreenBase> {};
class ShopScreen : public NotingPage<Quorvin::ScreenBase> {};
class TopBarScreen : public NotingPage<Quorvin::ScreenBase> {};
class SettingsPopup : public NotingPage<Quorvin::PopupBase> {};
class RewardPopup : public NotingPage<Quorvin::PopupBase> {};
class ShopPopup : public NotingPage<Quorvin::PopupBase> {};

// Registers what copies of pages carry: the engine's components and the test classes.
inline void RegisterTestTypes() {
    Quorvin::RegisterCoreTypes();
    engine::RegisterEngineComponents();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<NotingComponent>();
    ComponentRegistry::Register<MenuScreen>();
    ComponentRegistry::Register<GameScreen>();
    ComponentRegistry::Register<ShopScreen>();
    ComponentRegistry::Register<TopBarScreen>();
    ComponentRegistry::Register<SettingsPopup>();
    ComponentRegistry::Register<RewardPopup>();
    ComponentRegistry::Register<ShopPopup>();
}

// A page object `name` with a nested canvas and a raycaster, under `parent`.
template <typename T>
T* MakePage(const std::string& name, engine::Transform* parent = nullptr) {
    GameObject* object = ui::CreateUIObject(name, parent);
    auto* canvas = object->AddComponent<ui::Canvas>();
    auto* raycaster = object->AddComponent<ui::GraphicRaycaster>();
    T* page = object->template AddComponent<T>();
    page->SetScreenCanvas(canvas);
    page->SetRaycaster(raycaster);
    return page;
}

inline NotingComponent* AddComponentChild(Quorvin::ScreenBase* page, const std::string& name, float order) {
    GameObject* child = ui::CreateUIObject(name, page->GetTransform());
    auto* c = child->AddComponent<NotingComponent>();
    c->order = order;
    return c;
}

// Idle -> (trigger Show) Shown; any state -> (trigger Hide) Hide, a one-second state whose exit
// (to Idle) is reported by a StateMachineCustomBehaviour.
inline std::shared_ptr<engine::AnimatorController> MakeShowHideController() {
    using engine::AnimatorConditionMode;
    using engine::AnimatorControllerParameterType;
    auto c = std::make_shared<engine::AnimatorController>();
    c->AddParameter("Show", AnimatorControllerParameterType::Trigger);
    c->AddParameter("Hide", AnimatorControllerParameterType::Trigger);
    c->AddState("Idle");
    c->AddState("Shown");
    engine::AnimatorState& hide = c->AddState("Hide");
    hide.behaviours.push_back(engine::MakeBehaviour<Quorvin::StateMachineCustomBehaviour>());
    engine::AnimatorStateTransition back;
    back.destinationState = "Idle";
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    hide.transitions.push_back(back);
    engine::AnimatorStateTransition toShown;
    toShown.destinationState = "Shown";
    toShown.conditions.push_back({AnimatorConditionMode::If, "Show", 0.0f});
    engine::AnimatorStateTransition toHide;
    toHide.destinationState = "Hide";
    toHide.conditions.push_back({AnimatorConditionMode::If, "Hide", 0.0f});
    c->BaseLayer().anyStateTransitions = {toShown, toHide};
    return c;
}

// An unscaled animator on the page playing the show/hide controller.
inline engine::Animator* AddShowHideAnimator(Quorvin::ScreenBase* page) {
    auto* animator = page->GetGameObject()->AddComponent<engine::Animator>();
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    animator->SetRuntimeAnimatorController(MakeShowHideController());
    page->Animators().emplace_back(animator);
    return animator;
}

class ScreensTest : public ::testing::Test {
protected:
    ScreensTest() {
        engine::Screen::Reset();
        engine::Screen::UpdateSize(1080, 1920);
        engine::TweenSystem::Install(app);
        ui::UISystem::Install(app);
        RegisterTestTypes();
        gLog = &log;
    }
    ~ScreensTest() override {
        gLog = nullptr;
        engine::Time::SetTimeScale(1.0f);
        engine::Screen::Reset();
    }
    // An event system and an overlay canvas with a raycaster; returns the canvas transform.
    engine::Transform* canvasRoot() {
        if (!canvas) {
            events = GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
            GameObject* object = ui::CreateUIObject("Canvas");
            canvas = object->AddComponent<ui::Canvas>();
            object->AddComponent<ui::CanvasScaler>();
            object->AddComponent<ui::GraphicRaycaster>();
        }
        return canvas->GetTransform();
    }
    // Frames of 1/60 s.
    void Seconds(float s) { app.RunFrames(static_cast<int>(s * 60.0f + 0.5f)); }

    engine::Application app;
    Log log;
    ui::EventSystem* events = nullptr;
    ui::Canvas* canvas = nullptr;
};

}  // namespace screentest
