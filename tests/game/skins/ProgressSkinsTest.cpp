/*
 * Tests the bar that fills towards the next percent skin, from choosing its settings to claiming
 * or dropping the skin. Each test builds its own ProgressWorld, in which ShowWith() stores a
 * starting percent, wraps the skin in a record and takes the bar through Initialize() and then
 * Show(). The stored progress changes at once, while the picture and text catch up over later
 * frames, so tests check the two separately. FakeVideos answers rewarded videos on the spot.
 * Skins, statistics and the video shower are reached through process-wide instances, which the
 * tests and the bar share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkinsFixture.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levels/StatisticsManager.h"
#include "game/skins/ProgressSkins.h"
#include "game/skins/RewardedVideo.h"

using namespace skinstest;
using engine::GameObject;

namespace {

// Answers every rewarded video with a set result and remembers the placements.
struct FakeVideos : IRewardedVideoShower {
    // Registers itself for as long as it lives and clears the slot on destruction, so no dangling
    // shower is left behind. Only one can be in use at a time.
    FakeVideos() { RewardedVideo::SetShower(this); }
    ~FakeVideos() override { RewardedVideo::SetShower(nullptr); }
    void ShowRewardedVideo(const std::string& placement, std::function<void(bool)> callback) override {
        placements.push_back(placement);
        // The answer comes inside the call, so the effect of a click is complete when Raise()
        // returns and no frames need to run.
        callback(success);
    }
    bool success = true;
    std::vector<std::string> placements;
};

// The sets category with two progress skins and a bar on a plain object.
struct ProgressWorld {
    // Builds the category and then the bar by hand, with no template. The bar's parts are all
    // assigned before Create() is called.
    explicit ProgressWorld(const test::TempDataFolder& data) : run(data) {
        engine::TweenSystem::Install(run.app);
        // d is the default skin and takes no part in the progress. p1 and p2 each need 100
        // percent, so one remains to be offered when the other is taken.
        d = GameRun::Skin<SetsSkinReward>("d");
        p1 = GameRun::Skin<SetsSkinReward>("p1", SkinGetType::PercentProgress, 100);
        p2 = GameRun::Skin<SetsSkinReward>("p2", SkinGetType::PercentProgress, 100);
        run.Config("sets", {d}, {d, p1, p2}, {}, {p1, p2});
        GameObject* root = GameObject::Create("WinScreen");
        bar = root->AddComponent<ProgressSkinUiController>();
        bar->_progressImage = GameObject::Create("Fill", root->GetTransform())->AddComponent<engine::ui::Image>();
        bar->_progressText = GameObject::Create("Percent", root->GetTransform())->AddComponent<engine::ui::Text>();
        empty = GameObject::Create("NoSkin", root->GetTransform());
        bar->_emptyRewardSwitcher.enabledGameObjects = {empty};
        // In this mode Show() adds a step by itself. Tests that want to look at the starting state
        // switch it off first.
        bar->_isAutomaticControl = true;
        bar->Create();
    }
    // Shows the bar for the category's progress skin, stored at `stored` percent.
    SetsSkinReward* ShowWith(int stored) {
        // The handler decides between p1 and p2, so tests use the returned skin and do not assume
        // which one it is. A non-zero amount needs a progress skin to be left, as the pointer is
        // used unchecked.
        auto* skin = dynamic_cast<SetsSkinReward*>(SetsSkinResourceHandler::Instance()->GetProgressSkin());
        if (stored) skin->Collect(SkinValue(stored, SkinGetType::PercentProgress, "percent_progress"), false);
        auto record = std::make_shared<CommonProgressSkinScreenInfo>();
        record->SetReward(skin);
        bar->Initialize(record);
        bar->Show();
        // In automatic mode the returned skin already holds one step more than stored: 60 becomes
        // 80 with the default step of 20.
        return skin;
    }
    float Fill() const { return bar->_progressImage->FillAmount(); }
    std::string Text() const { return bar->_progressText->GetText(); }
    // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame, so 0.9 s gives 54 even
    // if the float product falls just short of it.
    void RunSeconds(float seconds) { run.app.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    GameRun run;
    SetsSkinReward *d, *p1, *p2;
    ProgressSkinUiController* bar;
    GameObject* empty;
};

}  // namespace

TEST(ProgressSkins, ScreenSettingsAreChosenByTheOpenedScreensCount) {
    test::TempDataFolder data;
    ProgressWorld w(data);
    EXPECT_EQ(w.bar->CurrentSkinScreenSetting()->ProgressForAdd, 20);  // no entries: the defaults
    // Reading the setting has cached the default, so the bar must be hidden before the new entries
    // can take effect.
    w.bar->Hide();

    auto* legs = engine::ScriptableObject::CreateInstance<ProgressSkinSettings>();
    legs->ProgressForAdd = 25;
    auto* sets = engine::ScriptableObject::CreateInstance<ProgressSkinSettings>();
    sets->ProgressForAdd = 50;
    // Each entry pairs an opened-screens count with its settings. Count 0 takes legs and 1 takes
    // sets; 7 has no entry of its own and stays with the last one, sets.
    w.bar->_infoSkinScreenSettings = {{0, legs}, {1, sets}};
    struct Case {
        int count;
        ProgressSkinSettings* chosen;
    };
    for (const Case& c : {Case{0, legs}, Case{1, sets}, Case{7, sets}}) {
        Quorvin::StatisticsManager::Instance()->SetOpenedGettingSkinsScreenCount(c.count);
        EXPECT_EQ(w.bar->CurrentSkinScreenSetting(), c.chosen) << c.count;
        // Switches to a count that would choose the other settings: 0 becomes 1, while 1 and 7
        // become 0. An uncached read would therefore show up.
        Quorvin::StatisticsManager::Instance()->SetOpenedGettingSkinsScreenCount(c.count == 0 ? 1 : 0);
        EXPECT_EQ(w.bar->CurrentSkinScreenSetting(), c.chosen) << "cached until hide";
        w.bar->Hide();
    }
}

TEST(ProgressSkins, TheFillRunsInRealTimeWhileTheGameIsStopped) {
    test::TempDataFolder data;
    ProgressWorld w(data);
    engine::Time::SetTimeScale(0.0f);
    int filled = 0;
    w.bar->OnCompleteFilling.Subscribe([&] { ++filled; });
    // Manual control keeps Show() from adding the step, so the bar can be checked at 80 first.
    w.bar->_isAutomaticControl = false;
    SetsSkinReward* skin = w.ShowWith(80);
    // The next step of 20 takes 80 to exactly 100, which already counts as final.
    EXPECT_TRUE(w.bar->IsNextFillIsFinal());
    EXPECT_FLOAT_EQ(w.Fill(), 0.8f);
    EXPECT_EQ(w.Text(), "80%");
    w.bar->AddProgress();
    // The stored value is complete before any frame has run; only the picture lags behind.
    EXPECT_EQ(skin->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 100);
    EXPECT_EQ(skin->CurrentSkinState(), SkinState::Locked);  // owning waits for the popup
    EXPECT_TRUE(w.bar->IsTargetCompleted());

    w.RunSeconds(0.9f);  // the delay before the fill
    EXPECT_FLOAT_EQ(w.Fill(), 0.8f);
    // Now 1.5 s after the step, the fill is under way but not finished, and completion has not
    // been announced.
    w.RunSeconds(0.6f);
    EXPECT_GT(w.Fill(), 0.8f);
    EXPECT_LT(w.Fill(), 1.0f);
    EXPECT_EQ(filled, 0);
    w.RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(w.Fill(), 1.0f);
    EXPECT_EQ(w.Text(), "100%");
    // Completion is announced exactly once, at the end of the fill and not when the progress was
    // stored.
    EXPECT_EQ(filled, 1);
    EXPECT_TRUE(w.bar->IsCompleted());
    // The time scale is global, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
}

TEST(ProgressSkins, AnOverfullStepNeverShowsMoreThanTheRequirement) {
    test::TempDataFolder data;
    ProgressWorld w(data);
    std::vector<std::string> texts;
    SetsSkinReward* skin = w.ShowWith(90);  // automatic: the step is added when shown
    // The stored progress may pass the requirement, here 90 + 20 = 110; the limit applies to what
    // is displayed.
    EXPECT_EQ(skin->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 110);
    // 150 frames are 2.5 s, enough for the delay and the whole fill. Checking every frame catches
    // an overshoot that would be visible only briefly.
    for (int frame = 0; frame < 150; ++frame) {
        w.run.app.Step();
        EXPECT_LE(w.Fill(), 1.0f);
        texts.push_back(w.Text());
    }
    EXPECT_EQ(texts.back(), "100%");
    // stoi stops at the percent sign, so "100%" is read as 100.
    for (const std::string& t : texts) EXPECT_LE(std::stoi(t), 100) << t;
}

TEST(ProgressSkins, WithoutAProgressSkinNothingIsAdded) {
    test::TempDataFolder data;
    ProgressWorld w(data);
    // Owning both progress skins leaves none to offer, so the record below is given a null reward
    // and the bar must cope with it.
    w.p1->Collect();
    w.p2->Collect();
    auto record = std::make_shared<CommonProgressSkinScreenInfo>();
    record->SetReward(dynamic_cast<ISkinReward*>(SetsSkinResourceHandler::Instance()->GetProgressSkin()));
    w.bar->Initialize(record);
    w.bar->Show();
    EXPECT_TRUE(w.empty->ActiveSelf());
    EXPECT_FALSE(w.bar->IsNextFillIsFinal());
    // Even a direct call adds nothing: the target stays at 0 and the bar counts as collected.
    w.bar->AddProgress();
    EXPECT_TRUE(w.bar->IsCollected());
    EXPECT_FLOAT_EQ(w.bar->TargetFillAmount(), 0.0f);
}

TEST(ProgressSkins, CollectOwnsAndEquipsSkipDropsAndBothChooseTheNextSkin) {
    struct Case {
        const char* name;
        bool collect;
    };
    for (const Case& c : {Case{"collect", true}, Case{"skip", false}}) {
        // A new folder and world for each case, so the skin collected in the first is not owned in
        // the second.
        test::TempDataFolder data;
        ProgressWorld w(data);
        FakeVideos videos;
        w.bar->_addSkinButton = GameObject::Create("Get")->AddComponent<engine::ui::Button>();
        w.bar->_skipButton = GameObject::Create("Skip")->AddComponent<engine::ui::Button>();
        int completed = 0;
        w.bar->OnProgressScreenCompleted.Subscribe([&] { ++completed; });
        // The automatic step brings 60 to 80, so both buttons are tried on a bar that is not yet
        // full.
        SetsSkinReward* skin = w.ShowWith(60);
        SetsSkinReward* other = skin == w.p1 ? w.p2 : w.p1;
        if (c.collect)
            w.bar->_addSkinButton->OnClick().Raise();
        else
            w.bar->_skipButton->OnClick().Raise();
        EXPECT_EQ(completed, 1) << c.name;
        w.bar->InvokeCompleteEvent();
        EXPECT_EQ(completed, 1) << c.name << ": subscribers are dropped after completion";
        // Either way the progress goes back to 0, and the handler moves on to the other skin, even
        // though a skipped one remains locked.
        EXPECT_EQ(skin->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 0) << c.name;
        EXPECT_EQ(SetsSkinResourceHandler::Instance()->GetProgressSkin(), other) << c.name;
        if (c.collect) {
            // Claiming asks for exactly one video; skipping asks for none.
            EXPECT_EQ(videos.placements, (std::vector<std::string>{"add_skin_screen"}));
            EXPECT_EQ(skin->CurrentSkinState(), SkinState::Used);
            ASSERT_EQ(w.run.Unlocks().size(), 1u);
            EXPECT_EQ(w.run.Unlocks()[0].params["unlock_type"], "percent_progress");
        } else {
            EXPECT_TRUE(videos.placements.empty());
            EXPECT_EQ(skin->CurrentSkinState(), SkinState::Locked);
        }
    }
}

TEST(ProgressSkins, ARefusedVideoChangesNothingAndAFullBarHiddenWithoutAPopupIsDropped) {
    test::TempDataFolder data;
    ProgressWorld w(data);
    FakeVideos videos;
    videos.success = false;
    w.bar->_isAutomaticControl = false;
    w.bar->_addProgressButton = GameObject::Create("More")->AddComponent<engine::ui::Button>();
    SetsSkinReward* skin = w.ShowWith(100);
    w.bar->_addProgressButton->OnClick().Raise();
    EXPECT_EQ(videos.placements, (std::vector<std::string>{"add_skin_progress_screen"}));
    // The refused video adds no step, so the value stays at 100 instead of growing to 120.
    EXPECT_EQ(skin->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 100);
    EXPECT_TRUE(w.bar->IsCompleted());
    w.bar->Hide();
    // Hiding the full bar without a claim clears its progress, and the skin is not handed out.
    EXPECT_EQ(skin->GetSkinProgressInfo(SkinGetType::PercentProgress).Value, 0);
    EXPECT_EQ(skin->CurrentSkinState(), SkinState::Locked);
}
