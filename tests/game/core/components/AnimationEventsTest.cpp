/*
 * Checks how animation events, animator states and parameter records act on the game. The fixture
 * subscribes one log to three event keys, so a test can send an animation key to a handler and
 * compare the keys that arrive, in order, with an expected list. Key handlers turn an animation
 * key into a bus key, while the effect and sound handlers spawn particles or play a unit. Later
 * tests build animator controllers in code and advance them by frames or by direct evaluation, to
 * reach clip events and state behaviours.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/EngineComponents.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Application.h"
#include "game/core/CoreTypes.h"
#include "game/core/audio/SfxAudioSystem.h"
#include "game/core/components/AnimationEventHandler.h"
#include "game/core/components/AnimatorHelper.h"
#include "game/core/components/StateMachineCustomBehaviour.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/services/EventsManager.h"

using engine::Animator;
using engine::AnimatorController;
using engine::AnimatorControllerParameterType;
using engine::GameObject;
using namespace Quorvin;

namespace {
// Records every key the event bus delivers.
class KeyLog : public IEventHandler {
public:
    // Keeps order and repeats, so a key sent twice shows up twice. The handlers tested here send
    // no parameters, and a delivery that carries some fails the test.
    void OnEvent(const std::string& key, const EventParameters& parameters) override {
        keys.push_back(key);
        EXPECT_TRUE(parameters.empty());
    }
    std::vector<std::string> keys;
};

class AnimationEvents : public ::testing::Test {
protected:
    AnimationEvents() {
        engine::AnimatorSystem::Install(app);
        app.AddSystem<engine::AudioSystem>(engine::AudioOutput::Null);
        engine::RegisterEngineComponents();
        RegisterCoreTypes();
        // The log hears only these keys. A test that sends another one would see an empty log even
        // if the handler worked.
        for (const char* key : {"hit", "win", "other"})
            EventsManager::Instance()->Subscribe(key, &log);
    }
    // A keys handler that sends `sent` for the animation key "step".
    AnimationKeysEventHandler* KeysHandler(const std::string& sent, GameObject* on = nullptr) {
        // The clip event test passes the animator's own object; without one, the handler gets a
        // new object to itself.
        if (!on) on = GameObject::Create("Keys");
        auto* handler = on->AddComponent<AnimationKeysEventHandler>();
        handler->_infos.push_back({"step", sent});
        return handler;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            app.Step();
    }

    engine::Application app;
    KeyLog log;
};
}  // namespace

TEST_F(AnimationEvents, LocksApplyPerHandlerAndGroupsForwardToEachMember) {
    // A locked member is skipped while the others still act, so locking the first leaves `win`. A
    // locked group forwards nothing, whatever the state of its members.
    const struct {
        bool groupLocked;
        bool firstLocked;
        std::vector<std::string> sent;
    } cases[] = {
        {false, false, {"hit", "win"}},
        {false, true, {"win"}},
        {true, false, {}},
    };
    for (const auto& c : cases) {
        // The log lasts for the whole test, so it is emptied for each case; the handlers are made
        // anew, so no lock carries over.
        log.keys.clear();
        AnimationKeysEventHandler* first = KeysHandler("hit");
        AnimationKeysEventHandler* second = KeysHandler("win");
        auto* group = GameObject::Create("Group")->AddComponent<AnimationGroupEventHandler>();
        // Members are called in list order, which is why `hit` is expected before `win`.
        group->_handlers = {first, second};
        group->SetIsLocked(c.groupLocked);
        first->SetIsLocked(c.firstLocked);
        group->OnEvent("step");
        EXPECT_EQ(log.keys, c.sent) << c.groupLocked << c.firstLocked;
    }
}

TEST_F(AnimationEvents, OnlyTheFirstRecordWithTheKeyActsAndOtherKeysDoNothing) {
    AnimationKeysEventHandler* handler = KeysHandler("hit");
    // Shares its key with the first record and is therefore never reached; a search that went on
    // would log both `hit` and `win`.
    handler->_infos.push_back({"step", "win"});
    handler->_infos.push_back({"jump", "other"});
    handler->OnEvent("step");
    handler->OnEvent("Step");  // keys compare exactly
    handler->OnEvent("missing");
    EXPECT_EQ(log.keys, (std::vector<std::string>{"hit"}));
}

TEST_F(AnimationEvents, EffectRecordsPlayTheFirstMatchingSpawnerAtItsTransform) {
    auto makeSpawner = [](const std::string& name) {
        GameObject* source = GameObject::Create(name);
        // The source effect is only a template and stays inactive; what plays is a new object that
        // the spawner makes.
        source->SetActive(false);
        source->AddComponent<engine::ParticleSystem>();
        GameObject* holder = GameObject::Create(name + "Spawner");
        holder->GetTransform()->SetPosition({1, 2, 3});
        auto* spawner = holder->AddComponent<EffectSpawner>();
        EffectSpawnInfo info;
        info.SourceEffect = source->GetComponent<engine::ParticleSystem>();
        spawner->SetInfo(info);
        return spawner;
    };
    EffectSpawner* dust = makeSpawner("Dust");
    EffectSpawner* sparks = makeSpawner("Sparks");
    auto* handler = GameObject::Create("Fighter")->AddComponent<AnimationEffectEventHandler>();
    handler->_eventInfos.push_back({"land", dust});
    handler->_eventInfos.push_back({"land", sparks});
    handler->OnEvent("land");
    // A spawned effect becomes a child of its spawner, so the child count tells which spawner
    // played. Sparks has the same key but comes second, so it stays at 0.
    EXPECT_EQ(dust->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(sparks->GetTransform()->ChildCount(), 0);
}

TEST_F(AnimationEvents, SoundRecordsPlayOnTheEffectsChannel) {
    auto* unit = engine::ScriptableObject::CreateInstance<AudioSystemUnit>();
    // 8000 samples at 8000 Hz make one second. No frame runs before the checks, so the sound must
    // start within the OnEvent call itself.
    unit->Clips.push_back(
        engine::AudioClip::FromSamples("step", std::vector<std::int16_t>(8000, 100), 1, 8000));
    auto* handler = GameObject::Create("Fighter")->AddComponent<AnimationSoundsEventHandler>();
    handler->_eventInfos.push_back({"footstep", unit});
    handler->OnEvent("footstep");
    std::vector<AudioSystemAudioSource*> sources = SfxAudioSystem::Instance()->Pool()->Sources();
    // Stops the test here if no sound was started, since front() on an empty vector is undefined.
    ASSERT_FALSE(sources.empty());
    EXPECT_EQ(sources.front()->CurrentUnit(), unit);
    EXPECT_TRUE(sources.front()->AudioSource()->IsPlaying());
}

TEST_F(AnimationEvents, ClipEventsReachTheReceiversOnTheAnimatorsObject) {
    auto clip = std::make_shared<engine::AnimationClip>("Attack");
    clip->length = 1.0f;
    engine::AnimationEvent e;
    e.time = 0.25f;
    // The clip event names the function to call and carries the animation key as its string. The
    // handler receives `step` and sends `hit` on the bus.
    e.functionName = std::string(AnimationEventHandler::EventFunctionName);
    e.stringParameter = "step";
    clip->AddEvent(e);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Attack", clip);
    GameObject* fighter = GameObject::Create("Fighter");
    // Added to the animator's own object, because that is where clip events are delivered.
    KeysHandler("hit", fighter);
    auto* animator = fighter->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    // At 60 frames per second the event at 0.25 s falls on frame 15. Ten frames (0.17 s) are too
    // few and twenty (0.33 s) are past it, while the 1 s clip has not come round to fire it again.
    Frames(10);
    EXPECT_TRUE(log.keys.empty());
    Frames(10);
    EXPECT_EQ(log.keys, (std::vector<std::string>{"hit"}));
}

TEST_F(AnimationEvents, StateBehavioursReportEnterAndExitAndSendTheExitKey) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Hide", AnimatorControllerParameterType::Trigger);
    controller->AddState("Idle");
    auto& shown = controller->AddState("Shown");
    shown.behaviours.push_back(engine::MakeBehaviour<StateMachineCustomBehaviour>());
    // A state stores functions that make behaviours, not the behaviours themselves. The exit key
    // is therefore set inside the function, so that the instance the animator builds has it.
    shown.behaviours.push_back([] {
        auto listener = std::make_unique<StateAnimatorListener>();
        listener->exitKey = "win";
        return std::unique_ptr<engine::StateMachineBehaviour>(std::move(listener));
    });
    controller->AddState("Hidden");
    engine::AnimatorStateTransition hide;
    hide.destinationState = "Hidden";
    hide.conditions.push_back({engine::AnimatorConditionMode::If, "Hide", 0.0f});
    // Fetched again by name, so the code does not rely on the `shown` reference staying valid
    // after another state was added.
    controller->FindState("Shown")->transitions.push_back(hide);

    auto* animator = GameObject::Create("Screen")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    animator->Evaluate(0.0f);  // builds the behaviours
    auto behaviours = animator->GetBehaviours<StateMachineCustomBehaviour>();
    // The state has two behaviours, but the query returns only the one of the requested class.
    ASSERT_EQ(behaviours.size(), 1u);
    int entered = 0;
    int exited = 0;
    // Subscribed before `Shown` is played, or the entry would be missed. This also has to follow
    // the first evaluation, as no instance exists before it.
    behaviours[0]->OnStateEnterEvent.Subscribe([&](const engine::AnimatorStateInfo& info) {
        EXPECT_TRUE(info.IsName("Shown"));
        ++entered;
    });
    behaviours[0]->OnStateExitEvent.Subscribe([&] { ++exited; });
    animator->Play("Shown", 0, 0.0f);
    // Play is carried out by the next evaluation; a step of zero enters the state without moving
    // time on.
    animator->Evaluate(0.0f);
    EXPECT_EQ(entered, 1);
    animator->SetTrigger("Hide");
    animator->Evaluate(0.1f);
    EXPECT_EQ(exited, 1);
    // The key comes from the listener's exit; entering the state has sent nothing.
    EXPECT_EQ(log.keys, (std::vector<std::string>{"win"}));
}

TEST_F(AnimationEvents, TheRandomIdStateSetsEachIndexBelowItsCount) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Idle", AnimatorControllerParameterType::Int);
    controller->AddState("Idle").behaviours.push_back([] {
        auto random = std::make_unique<RandomIdStateMachine>();
        // This names the integer parameter, not the state, though both are called `Idle`.
        random->_parameterName = "Idle";
        // The count itself is left out, so 3 allows the values 0, 1 and 2.
        random->_countAnimations = 3;
        return std::unique_ptr<engine::StateMachineBehaviour>(std::move(random));
    });
    controller->AddState("Other");
    auto* animator = GameObject::Create("Fighter")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    std::set<int> seen;
    // A new number is set on entering `Idle`, so each round passes through `Other` first. If the
    // draws are even, the chance that 200 rounds miss one of three values is about 3 * (2/3)^200,
    // below 1e-34.
    for (int i = 0; i < 200; ++i) {
        animator->Play("Other", 0, 0.0f);
        animator->Evaluate(0.0f);
        animator->Play("Idle", 0, 0.0f);
        animator->Evaluate(0.0f);
        seen.insert(animator->GetInteger("Idle"));
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(AnimationEvents, ParameterRecordsReachEveryAnimatorOfTheList) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Open", AnimatorControllerParameterType::Bool)
        .AddParameter("Speed", AnimatorControllerParameterType::Float)
        .AddParameter("Tier", AnimatorControllerParameterType::Int)
        .AddParameter("Show", AnimatorControllerParameterType::Trigger);
    controller->AddState("Idle");
    std::vector<Animator*> animators;
    for (const char* name : {"A", "B"}) {
        animators.push_back(GameObject::Create(name)->AddComponent<Animator>());
        animators.back()->SetRuntimeAnimatorController(controller);
    }
    animators.push_back(nullptr);  // a gone animator is skipped
    // Records as data would write them.
    const nlohmann::json data =
        nlohmann::json::array({{{"$type", "Bool"}, {"Name", "Open"}, {"Value", true}},
                               {{"$type", "Float"}, {"Name", "Speed"}, {"Value", 2.5}},
                               {{"$type", "Int"}, {"Name", "Tier"}, {"Value", 3}},
                               {{"$type", "Trigger"}, {"Name", "Show"}}});
    // Holds base pointers because `$type` selects a different class for each record: the four
    // objects become a bool, a float, an int and a trigger parameter.
    std::vector<std::unique_ptr<AnimatorUtills::AnimatorParameter>> parameters;
    engine::ReadContext ctx("parameters");
    engine::detail::ReadValue(ctx, data, parameters);
    ASSERT_EQ(parameters.size(), 4u);
    for (const auto& parameter : parameters)
        AnimatorHelper::AnimatorsSet(animators, *parameter);
    // Stops at 2, as the third entry is the null animator.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(animators[i]->GetBool("Open"));
        EXPECT_FLOAT_EQ(animators[i]->GetFloat("Speed"), 2.5f);
        EXPECT_EQ(animators[i]->GetInteger("Tier"), 3);
        EXPECT_TRUE(animators[i]->IsTriggerSet("Show"));
    }
    // The lookup goes by the hash of the name. An unknown hash and a null animator both give
    // false, so callers need no null check of their own.
    EXPECT_TRUE(AnimatorHelper::HasParameter(animators[0], Animator::StringToHash("Tier")));
    EXPECT_FALSE(AnimatorHelper::HasParameter(animators[0], Animator::StringToHash("Missing")));
    EXPECT_FALSE(AnimatorHelper::HasParameter(nullptr, Animator::StringToHash("Tier")));
}
