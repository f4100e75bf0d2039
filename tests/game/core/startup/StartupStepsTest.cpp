/*
 * Runs start-up step lists through an entry point and checks the order of work, waiting, weights,
 * events and the timing log. Tests build steps with MakeStep, put them into a list with
 * MakeEntryPoint and begin with Start, which gathers results in loadedEvents and finished.
 * RecordingStep writes to g_log when its work begins and can be held, so a test can look at the
 * state between start and finish. Steps that need no waiting end inside StartLoading; the others
 * need frames run on the fixture's app.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "game/core/singletons/SingletonMonoBehaviour.h"
#include "game/core/startup/DummyGameInitializeEntity.h"
#include "game/core/startup/GameEntryPointBase.h"
#include "game/core/startup/PrefabGameInitializeEntity.h"
#include "support/ForeignLocale.h"

using engine::GameObject;
using engine::ScriptableObject;
using GameLoading::DummyGameInitializeEntity;
using GameLoading::GameInitializeEntityBase;
using GameLoading::GameInitializeSettings;
using GameLoading::PrefabGameInitializeEntity;

namespace {
std::vector<std::string> g_log;

// A step that records when its work starts and can be held until released.
class RecordingStep : public GameInitializeEntityBase {
public:
    engine::Task<> Load() override {
        ++loads;
        g_log.push_back("work " + _name);
        if (hold) {
            engine::Task<> released = release.GetTask();
            co_await released;
        }
        // The base Load comes last on both paths, so a held step cannot get to it before its
        // release.
        engine::Task<> finish = GameInitializeEntityBase::Load();
        co_await finish;
    }
    int loads = 0;
    bool hold = false;
    engine::TaskCompletionSource<> release;
};

// A start-up object whose readiness the test decides.
class ReadyService : public Quorvin::SingletonMonoBehaviour<ReadyService> {
public:
    void Initialize() override { ++initializeCount; }
    engine::Task<> LoadingAwait() override { return ready.GetTask(); }
    // Static, so a test can set readiness before any instance exists and without knowing which
    // copy will be adopted.
    static inline engine::TaskCompletionSource<> ready;
    int initializeCount = 0;
};

class Plain : public engine::MonoBehaviour {};

class TestEntryPoint : public Quorvin::GameEntryPointBase<TestEntryPoint> {};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        // A new source for each test; a result set by an earlier test would otherwise make the
        // service ready from the start.
        ReadyService::ready = {};
        engine::ComponentRegistry::Register<ReadyService>();
        engine::ComponentRegistry::Register<Plain>();
    }

    // The object name and the step name get the same text, so the expected strings do not depend
    // on which of the two a listing uses.
    template <typename Step = RecordingStep>
    Step* MakeStep(const std::string& name, float weight = 1.0f) {
        Step* step = ScriptableObject::CreateInstance<Step>();
        step->SetName(name);
        step->SetStepName(name);
        step->SetWeight(weight);
        return step;
    }
    // An entry point on its own object, with one step list.
    TestEntryPoint* MakeEntryPoint(const std::vector<GameInitializeEntityBase*>& steps, bool log = true) {
        auto* list = ScriptableObject::CreateInstance<GameInitializeSettings>();
        for (auto* s : steps)
            list->InitializeEntities.emplace_back(s);
        GameObject* g = GameObject::Create("TestEntryPoint");
        // Kept inactive until the log flag and the step list are set, so the component does not
        // wake half configured.
        g->SetActive(false);
        auto* entry = g->AddComponent<TestEntryPoint>();
        entry->SetLogAvailable(log);
        entry->AddInitializeSettings(list);
        g->SetActive(true);
        entry->CreateInitializeEntity();  // adopted: gathers its steps
        return entry;
    }
    // Starts loading; counts the loaded event and the finished listings.
    void Start(TestEntryPoint* entry) {
        // Subscribed before StartLoading, because the loaded event can be raised inside that call
        // and a later handler would miss it.
        entry->OnLoadedEvent.Subscribe([this] { ++loadedEvents; });
        entry->StartLoading([this](GameInitializeEntityBase* s) { finished.push_back(s->LoadingInfo()); });
    }

    // Constructed with the fixture, before SetUp, so the tests create objects and run frames
    // without an Application of their own.
    engine::Application app;
    int loadedEvents = 0;
    std::vector<std::string> finished;
};
}  // namespace

TEST_F(StartupTest, StepsWithoutAwaitsStartTheirWorkAtOnce) {
    auto* a = MakeStep("A");
    auto* b = MakeStep("B", 2.0f);
    TestEntryPoint* entry = MakeEntryPoint({a, b});
    // The default weight 1 of A plus 2 of B.
    EXPECT_FLOAT_EQ(entry->LoadingWeight(), 3.0f);
    Start(entry);
    EXPECT_EQ(g_log, (std::vector<std::string>{"work A", "work B"}));
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(finished, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(entry->AwaitEntitiesCount(), 0);
}

TEST_F(StartupTest, AStepWaitsForItsAwaitsAndResumesOnALaterPass) {
    auto* a = MakeStep("A");
    a->hold = true;
    auto* b = MakeStep("B");
    b->AddAwaitEntity(a);
    auto* c = MakeStep("C");
    c->AddAwaitEntity(b);
    c->AddAwaitEntity(a);
    // Listed in the reverse of the order they can run in, so A, B, C in the log can come only from
    // the awaits.
    TestEntryPoint* entry = MakeEntryPoint({c, b, a});
    Start(entry);
    EXPECT_EQ(g_log, (std::vector<std::string>{"work A"}));
    a->release.TrySetResult();
    EXPECT_EQ(g_log.size(), 1u);  // released steps never resume inside the finishing call
    // C waits for B, which waits for A, so the release may need several passes to travel down the
    // chain. The limit makes a stuck chain fail instead of looping forever.
    for (int i = 0; i < 4 && loadedEvents == 0; ++i)
        app.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"work A", "work B", "work C"}));
    EXPECT_EQ(finished, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(loadedEvents, 1);
}

TEST_F(StartupTest, AnAwaitThatHasFinishedAlreadyDoesNotWait) {
    auto* early = MakeStep("Early");
    TestEntryPoint* first = MakeEntryPoint({early});
    Start(first);
    ASSERT_TRUE(early->IsFinished());

    auto* late = MakeStep("Late");
    late->AddAwaitEntity(early);
    // The entry point goes, but the step asset stays and keeps its finished state for the second
    // one.
    engine::Object::DestroyImmediate(first->GetGameObject());
    TestEntryPoint* second = MakeEntryPoint({late});
    // Start only adds to the counter, so the event of the first loading is cleared.
    loadedEvents = 0;
    Start(second);
    EXPECT_TRUE(late->IsFinished());  // inside StartLoading, no frame needed
    EXPECT_EQ(loadedEvents, 1);
}

TEST_F(StartupTest, AStepListedTwiceWorksOnceAndCountsForEachListing) {
    auto* a = MakeStep("A");
    // Held so that A is still working when its second listing is reached. Both listings then
    // depend on the same run.
    a->hold = true;
    auto* b = MakeStep("B");
    TestEntryPoint* entry = MakeEntryPoint({a, b, a});
    EXPECT_FLOAT_EQ(entry->LoadingWeight(), 3.0f);  // weights add up per listing
    Start(entry);
    EXPECT_EQ(loadedEvents, 0);
    a->release.TrySetResult();
    app.RunFrames(2);
    EXPECT_EQ(a->loads, 1);
    EXPECT_EQ(loadedEvents, 1);
    // B ends during StartLoading. A ends after the release and is reported for each of its two
    // listings.
    EXPECT_EQ(finished, (std::vector<std::string>{"B", "A", "A"}));
}

TEST_F(StartupTest, AStepRunByAnEarlierStageCountsAgainInTheNextOne) {
    auto* shared = MakeStep("Shared");
    TestEntryPoint* loading = MakeEntryPoint({shared});
    Start(loading);
    engine::Object::DestroyImmediate(loading->GetGameObject());
    TestEntryPoint* main = MakeEntryPoint({shared, MakeStep("Own")});
    loadedEvents = 0;
    finished.clear();
    Start(main);
    // The second stage reports the step as finished without running its work again.
    EXPECT_EQ(shared->loads, 1);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(finished, (std::vector<std::string>{"Shared", "Own"}));
}

TEST_F(StartupTest, AwaitsThatCanNeverEndAreLoggedAndDoNotHoldLoading) {
    engine::LogCapture log;
    auto* a = MakeStep("A");
    auto* b = MakeStep("B");
    a->AddAwaitEntity(b);
    b->AddAwaitEntity(a);
    auto* orphanWaiter = MakeStep("Waiter");
    // NeverRun is created but put into no list, so nothing here starts it and the wait could not
    // end by itself.
    orphanWaiter->AddAwaitEntity(MakeStep("NeverRun"));
    Start(MakeEntryPoint({a, b, orphanWaiter}));
    app.RunFrames(2);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "await each other"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NeverRun"));
}

TEST_F(StartupTest, NoStepsEndsLoadingAtOnce) {
    engine::LogCapture log;
    TestEntryPoint* entry = MakeEntryPoint({});
    EXPECT_EQ(entry->LoadingWeight(), 0.0f);
    Start(entry);
    EXPECT_EQ(loadedEvents, 1);
}

TEST_F(StartupTest, DummyDelayRunsInRealTimeEvenWhenTheGameIsStopped) {
    auto* none = MakeStep<DummyGameInitializeEntity>("None");
    auto* zero = MakeStep<DummyGameInitializeEntity>("Zero");
    zero->SetDummyDelay(0);
    auto* wait = MakeStep<DummyGameInitializeEntity>("Wait");
    wait->SetDummyDelay(100);
    TestEntryPoint* entry = MakeEntryPoint({none, zero, wait});
    // Scaled time stands still from here on, so only a delay measured in real time can end.
    engine::Time::SetTimeScale(0.0f);
    Start(entry);
    EXPECT_TRUE(none->IsFinished());
    EXPECT_TRUE(zero->IsFinished());
    EXPECT_FALSE(wait->IsFinished());
    // A frame is 1/60 s, so five frames make about 0.083 s, short of the 0.1 s delay. The three
    // below bring it to about 0.133 s, which is past it.
    app.RunFrames(5);
    EXPECT_FALSE(wait->IsFinished());
    app.RunFrames(3);
    EXPECT_TRUE(wait->IsFinished());
    // The end is noticed only on a frame, so the measured time may be off by up to one and a half
    // frames, 0.025 s.
    EXPECT_NEAR(wait->LoadingTime(), 0.1f, 1.5f / 60.0f);
    EXPECT_EQ(loadedEvents, 1);
}

TEST_F(StartupTest, TextFormHasFiveDecimalsWhateverTheLocale) {
    // In force until the end of the body, so both the loading and the ToString call run under it.
    test::ForeignLocale foreign;
    auto* step = MakeStep<DummyGameInitializeEntity>("Dummy", 1.5f);
    step->SetDummyDelay(250);
    Start(MakeEntryPoint({step}));
    // 250 ms take 15 frames at 1/60 s; one more is allowed for the step to finish.
    app.RunFrames(16);
    ASSERT_TRUE(step->IsFinished());
    const std::string text = step->ToString();
    const std::string prefix = "Dummy.\tWeight:1.5. Time: ";
    ASSERT_EQ(text.substr(0, prefix.size()), prefix);
    const std::string time = text.substr(prefix.size());
    // "0.25000" or so: a point and exactly five decimals.
    EXPECT_EQ(time.size(), 7u) << time;
    // Only the first decimal is fixed, because the time ends on a frame: 0.25000 and 0.26667 both
    // pass.
    EXPECT_EQ(time.substr(0, 3), "0.2") << time;
    EXPECT_EQ(time.find(','), std::string::npos) << time;
}

TEST_F(StartupTest, TimingLogListsEveryStepUnderTheTotal) {
    engine::LogCapture log;
    auto* a = MakeStep<DummyGameInitializeEntity>("A");
    TestEntryPoint* entry = MakeEntryPoint({a});
    // The step ends inside StartLoading, so no time passes and the offset alone gives the "Time:2"
    // expected below.
    entry->LoadingTimeOffset = 2.0f;
    Start(entry);
    EXPECT_EQ(entry->LoadingData(), "Game Loaded. Time:2\nA.\tWeight:1. Time: 0.00000\n");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GameLoading: Game Loaded. Time:2\nA.\tWeight:1."));

    // A new capture, so the total logged by the first entry point is not counted against the
    // second, which has its log off.
    engine::LogCapture quiet;
    Start(MakeEntryPoint({MakeStep("B")}, false));
    EXPECT_FALSE(quiet.Contains("Game Loaded"));
}

// The total counts from the start of loading (plus the offset), not from the start of the program.
TEST_F(StartupTest, TimingLogTotalCountsFromTheStartOfLoading) {
    app.RunFrames(90);  // 1.5 s pass before loading starts
    auto* step = MakeStep<DummyGameInitializeEntity>("Dummy");
    step->SetDummyDelay(250);
    TestEntryPoint* entry = MakeEntryPoint({step});
    entry->LoadingTimeOffset = 2.0f;
    Start(entry);
    // The delay needs about 15 frames; 60 is only a bound, and the assertion below reports a
    // loading that did not end.
    for (int i = 0; i < 60 && loadedEvents == 0; ++i)
        app.Step();
    ASSERT_EQ(loadedEvents, 1);
    const std::string prefix = "Game Loaded. Time:";
    const std::string text = entry->LoadingData();
    ASSERT_EQ(text.substr(0, prefix.size()), prefix) << text;
    // std::stof stops at the first character that is not part of the number, so the step lines
    // after the total do no harm.
    const float total = std::stof(text.substr(prefix.size()));
    // The offset 2 plus the delay 0.25 gives 2.25, with 1 ms of slack below for rounding and two
    // frames above. Counted from the start of the program, the total would be at least 3.75 and
    // fail the upper bound.
    EXPECT_GE(total, 2.25f - 1e-3f) << text;
    EXPECT_LE(total, 2.25f + 2.0f / 60.0f) << text;
}

TEST_F(StartupTest, LoadingDataAppendsLinesOrInsertsAtAnIndex) {
    TestEntryPoint* entry = MakeEntryPoint({});
    entry->AddLoadingData("one");
    entry->AddLoadingData("two");
    // After two appends the text is "one\ntwo\n". Index 3 is just behind "one", before its line
    // break, and inserted text gets no line break of its own.
    entry->AddLoadingData("[x]", 3);
    EXPECT_EQ(entry->LoadingData(), "one[x]\ntwo\n");
}

TEST_F(StartupTest, HasInitializeEntityMatchesClassAndNamePart) {
    TestEntryPoint* entry =
        MakeEntryPoint({MakeStep<DummyGameInitializeEntity>("AdsDelay"), MakeStep("Other")});
    EXPECT_TRUE(entry->HasInitializeEntity<DummyGameInitializeEntity>("Ads"));
    // The name fits but that step is a RecordingStep. The next check finds it through the base
    // class, so a derived step answers for its base.
    EXPECT_FALSE(entry->HasInitializeEntity<DummyGameInitializeEntity>("Other"));
    EXPECT_TRUE(entry->HasInitializeEntity<GameInitializeEntityBase>("Other"));
}

TEST_F(StartupTest, TemplateStepAdoptsAndAwaitsTheStartUpObjectOfItsCopy) {
    GameObject* original = GameObject::Create("ReadyServiceTemplate");
    // The original is inactive, so it does not wake as a service itself; the instance has to be
    // the copy, as its "(Clone)" name shows.
    original->SetActive(false);
    original->AddComponent<ReadyService>();
    auto* step = MakeStep<PrefabGameInitializeEntity>("Template");
    step->SetPrefab(original);
    EXPECT_EQ(step->LoadingInfo(), "ReadyServiceTemplate");
    Start(MakeEntryPoint({step}));
    ReadyService* service = ReadyService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->Name(), "ReadyServiceTemplate(Clone)");
    EXPECT_EQ(service->initializeCount, 1);
    app.RunFrames(2);
    EXPECT_FALSE(step->IsFinished());  // waits for the object's readiness
    ReadyService::ready.TrySetResult();
    app.RunFrames(2);
    EXPECT_TRUE(step->IsFinished());
    EXPECT_EQ(loadedEvents, 1);
}

TEST_F(StartupTest, TemplateStepsThatCannotWorkStillFinish) {
    engine::LogCapture log;
    // No prefab is set on this one. The other step has a prefab, but its component is not a
    // start-up object.
    auto* missing = MakeStep<PrefabGameInitializeEntity>("Missing");
    GameObject* plain = GameObject::Create("PlainTemplate");
    plain->SetActive(false);
    plain->AddComponent<Plain>();
    auto* noEntity = MakeStep<PrefabGameInitializeEntity>("NoEntity");
    noEntity->SetPrefab(plain);
    Start(MakeEntryPoint({missing, noEntity}));
    app.RunFrames(2);
    EXPECT_TRUE(missing->IsFinished());
    EXPECT_TRUE(noEntity->IsFinished());
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "Prefab PlainTemplate should have component which nested from IGameInitializeEntity"));
}

TEST_F(StartupTest, AnAlreadyCreatedStartUpObjectIsLoggedAndAdoptedAnyway) {
    // Ready from the start, so the step has nothing to wait for and the test is about adoption
    // alone.
    ReadyService::ready.TrySetResult();
    ReadyService* earlier = ReadyService::Instance();
    GameObject* original = GameObject::Create("ReadyServiceTemplate");
    original->SetActive(false);
    original->AddComponent<ReadyService>();
    auto* step = MakeStep<PrefabGameInitializeEntity>("Template");
    step->SetPrefab(original);
    engine::LogCapture log;
    Start(MakeEntryPoint({step}));
    app.RunFrames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ReadyServiceTemplate already created"));
    // The copy takes the place of the earlier instance in spite of the logged error.
    EXPECT_NE(ReadyService::Instance(), earlier);
    EXPECT_TRUE(step->IsFinished());
}
