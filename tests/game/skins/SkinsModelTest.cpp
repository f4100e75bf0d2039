/*
 * Checks the hair skins' model against saved data: which skins are owned, which one is equipped,
 * how progress adds up and which progress skin is offered next. Tests either share a small world
 * of two default and two locked skins or configure a run of their own where progress lists or bad
 * entries matter. The data folder comes first and the run after it, because the model takes up
 * what is already stored. Results are read both from the model and from SaveStore by key, since
 * the two may differ on purpose. Ending a world and reopening the folder stands for a restart.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/save/SaveStore.h"
#include "SkinsFixture.h"
#include "game/core/rewards/CurrencyRewards.h"

using namespace skinstest;
using engine::SaveStore;
using Hairs = HairsSkinResourceHandler;

namespace {

// The common cast: d1 and d2 are the defaults, a is epic and needs two ads, and b keeps the
// helper's own requirement, shown further down to be 100 of the main currency. Whatever a test
// wants preloaded has to be saved before this is built.
struct HairsWorld {
    explicit HairsWorld(const test::TempDataFolder& data) : run(data) {
        d1 = GameRun::Skin<HairsSkinReward>("d1");
        d2 = GameRun::Skin<HairsSkinReward>("d2");
        a = GameRun::Skin<HairsSkinReward>("a", SkinGetType::Ads, 2, SkinRarity::Epic);
        b = GameRun::Skin<HairsSkinReward>("b");
        // The defaults appear in both lists, as defaults and among all skins. The first entry of
        // the default list is the one a first run equips.
        config = run.Config("hairs", {d1, d2}, {d1, d2, a, b});
    }
    Hairs& Model() { return *Hairs::Instance(); }

    GameRun run;
    HairsSkinReward *d1, *d2, *a, *b;
    SkinsResourcesConfig* config;
};

// Reads the owned ids from the store and not from the model, so a change that stayed in memory
// shows up as a difference. A missing key gives an empty list.
std::vector<std::string> StoredOwned() {
    return SaveStore::Global().Load("hairs_purchased_skins_key", std::vector<std::string>{});
}

}  // namespace

TEST(SkinsModel, FirstRunOwnsEveryDefaultAndEquipsOnlyTheFirst) {
    test::TempDataFolder data;
    HairsWorld w(data);
    Hairs& m = w.Model();
    EXPECT_EQ(m.PurchasedSkins(), (std::vector<std::string>{"d1", "d2"}));
    EXPECT_EQ(StoredOwned(), (std::vector<std::string>{"d1", "d2"}));
    EXPECT_EQ(m.UsedSkin(), "d1");
    EXPECT_EQ(SaveStore::Global().Load("hairs_used_skins_key", std::string()), "d1");
    EXPECT_TRUE(m.IsUseDefaultSkin());
    EXPECT_TRUE(w.d1->IsDefault() && w.d2->IsDefault());
    EXPECT_FALSE(w.a->IsDefault());
    EXPECT_FALSE(w.d1->IsNew() || w.d2->IsNew());
    EXPECT_EQ(w.d2->CurrentSkinState(), SkinState::Unlocked);
    EXPECT_TRUE(w.run.Unlocks().empty());
}

TEST(SkinsModel, ReturningRunKeepsTheEquippedSkinOrFallsBackInMemory) {
    test::TempDataFolder data;
    {
        HairsWorld w(data);
        w.b->Collect();
        w.b->Use();
    }
    // The inner scope has ended the first world by now, so the next one can learn about b only
    // from what was saved.
    data.Reopen();
    {
        HairsWorld w(data);
        EXPECT_EQ(w.Model().UsedSkin(), "b");  // not re-equipped to the default
        EXPECT_EQ(w.Model().PurchasedSkins(), (std::vector<std::string>{"d1", "d2", "b"}));
        // Owning b was reported in the run that collected it; loading it again must not raise a
        // second unlock event.
        EXPECT_TRUE(w.run.Unlocks().empty());
        // An equipped id that no skin carries any longer.
        SaveStore::Global().Save("hairs_used_skins_key", std::string("gone"));
    }
    data.Reopen();
    HairsWorld w(data);
    EXPECT_EQ(w.Model().UsedSkin(), "d1");
    EXPECT_EQ(w.Model().UsedSkinReward(), w.d1);
    EXPECT_EQ(SaveStore::Global().Load("hairs_used_skins_key", std::string()), "gone");  // until the next Use
}

TEST(SkinsModel, AddResourceSumsEveryStoredEntryOfTheWay) {
    test::TempDataFolder data;
    // Ads is stored twice for the same skin, with percent progress between the two, and saved
    // before the world exists so that the model loads it as it stands.
    SaveStore::Global().Save("hairs_skins_progress_key",
                             Hairs::ProgressMap{{"a", {{SkinGetType::Ads, 1}, {SkinGetType::PercentProgress, 7},
                                                       {SkinGetType::Ads, 3}}}});
    HairsWorld w(data);
    Hairs& m = w.Model();
    SkinValue ads(5, SkinGetType::Ads, "specific_ads");
    ads.SkinId = "a";
    // The 5 goes onto both Ads entries, 1 + 5 = 6 and 3 + 5 = 8, while the percent entry keeps its
    // 7.
    m.AddResource(ads);
    const std::vector<SkinProgressInfo> expected = {
        {SkinGetType::Ads, 6}, {SkinGetType::PercentProgress, 7}, {SkinGetType::Ads, 8}};
    EXPECT_EQ(m.ProgressSkins().at("a"), expected);
    EXPECT_EQ(m.GetSkinProgressInfo(ads).Value, 6);  // the first entry of the way

    SkinValue level(4, SkinGetType::Level, "");
    level.SkinId = "a";
    // The skin has no Level entry yet, so one is appended behind the existing three.
    m.AddResource(level);
    // Amounts are not held at zero: 6 - 10 gives -4 and 8 - 10 gives -2, and both are saved that
    // way.
    ads.Progress.Value = -10;
    m.AddResource(ads);
    SkinValue fresh(20, SkinGetType::PercentProgress, "");
    fresh.SkinId = "b";
    m.AddResource(fresh);
    // Added twice to a skin without any progress: the first call creates the entry with 20, the
    // second raises it to 40.
    m.AddResource(fresh);

    const Hairs::ProgressMap stored = SaveStore::Global().Load("hairs_skins_progress_key", Hairs::ProgressMap{});
    EXPECT_EQ(stored, m.ProgressSkins());
    EXPECT_EQ(stored.at("a"), (std::vector<SkinProgressInfo>{{SkinGetType::Ads, -4},
                                                             {SkinGetType::PercentProgress, 7},
                                                             {SkinGetType::Ads, -2},
                                                             {SkinGetType::Level, 4}}));
    EXPECT_EQ(stored.at("b"), (std::vector<SkinProgressInfo>{{SkinGetType::PercentProgress, 40}}));
    // Beyond the requirement, progress alone owns nothing.
    EXPECT_FALSE(m.HasResource(fresh));

    // With an amount of 0 AddResource grants the skin itself, even though its Ads progress is
    // negative at this point.
    SkinValue own(0, SkinGetType::Ads, "");
    own.SkinId = "a";
    m.AddResource(own);
    EXPECT_TRUE(m.HasResource(own));
    EXPECT_EQ(m.ProgressSkins().count("a"), 0u);  // owning drops the progress
}

TEST(SkinsModel, OwnsAnIdOnceAndReportsOnlyNonDefaultSkins) {
    test::TempDataFolder data;
    HairsWorld w(data);
    Hairs& m = w.Model();
    struct Case {
        std::string id, unlockType;
        std::size_t events;  // "skin_unlock" events after owning it twice
    };
    const Case cases[] = {
        {"a", "specific_ads", 1},
        {"b", "", 2},       // no unlock type: reported as "debug"
        {"d2", "chest_room", 2},  // a default: never reported
        {"stray", "random_ads", 2},  // no skin carries it: owned silently
    };
    // Each id is granted through both entry points, and the second must change nothing. The event
    // counts are running totals over the cases, 1, 2, 2, 2, so reordering the cases means
    // recounting them.
    for (const Case& c : cases) {
        SkinValue v(c.id);
        v.UnlockType = c.unlockType;
        m.AddSkin(v);
        m.AddResource(v);
        EXPECT_EQ(w.run.Unlocks().size(), c.events) << c.id;
    }
    // Ids are kept in the order they were gained. The default d2 is not repeated, and stray is
    // stored although no skin has that id.
    EXPECT_EQ(StoredOwned(), (std::vector<std::string>{"d1", "d2", "a", "b", "stray"}));
    const auto unlocks = w.run.Unlocks();
    ASSERT_EQ(unlocks.size(), 2u);
    // The whole text is compared, so the order of the fields matters as well as their values.
    EXPECT_EQ(unlocks[0].params.dump(),
              R"({"skin_type":"hairs","skin_name":"a","skin_rarity":"epic","unlock_type":"specific_ads"})");
    EXPECT_EQ(unlocks[1].params["unlock_type"], "debug");
    // A gained skin counts as new until it is equipped, not merely until it is owned.
    EXPECT_TRUE(w.a->IsNew());
    w.a->Use();
    EXPECT_FALSE(w.a->IsNew());
}

TEST(SkinsModel, UseEquipsWithoutOwningAndRewritesOnlyOnChange) {
    test::TempDataFolder data;
    HairsWorld w(data);
    Hairs& m = w.Model();
    std::vector<ISkinReward*> raised;
    m.OnChangeUsedSkin.Subscribe([&](ISkinReward* s) { raised.push_back(s); });

    m.Use("a");
    EXPECT_EQ(m.UsedSkin(), "a");
    EXPECT_FALSE(m.HasResource(SkinValue("a")));
    EXPECT_EQ(w.a->CurrentSkinState(), SkinState::Locked);  // equipped but not owned
    EXPECT_EQ(SaveStore::Global().Load("hairs_used_skins_key", std::string()), "a");

    // Removing the key makes a write visible: equipping the same id again must leave it missing,
    // yet the event is still raised, which is why w.a stands twice in the list below.
    SaveStore::Global().DeleteKey("hairs_used_skins_key");
    m.Use("a");
    EXPECT_FALSE(SaveStore::Global().KeyExists("hairs_used_skins_key"));
    m.Use("stray");
    EXPECT_EQ(m.UsedSkin(), "stray");
    EXPECT_EQ(raised, (std::vector<ISkinReward*>{w.a, w.a, w.d1}));  // an unknown id reports the default

    // The raised list was compared before this call, so an event from the reset would not disturb
    // it.
    m.ResetToDefault();
    EXPECT_EQ(m.UsedSkin(), "d1");
}

// Used needs both ownership and equipping; a skin that is equipped but not owned stays Locked.
// CanCollect looks at ownership alone.
TEST(SkinsModel, SkinStateFollowsOwnershipAndEquipping) {
    struct Case {
        bool own, equip;
        SkinState state;
    };
    const Case cases[] = {{false, false, SkinState::Locked},
                          {false, true, SkinState::Locked},
                          {true, false, SkinState::Unlocked},
                          {true, true, SkinState::Used}};
    for (const Case& c : cases) {
        // A folder for each case keeps the ownership saved by one from leaking into the next.
        test::TempDataFolder caseData;
        HairsWorld cw(caseData);
        if (c.own) cw.b->Collect();
        if (c.equip) cw.b->Use();
        EXPECT_EQ(cw.b->CurrentSkinState(), c.state) << c.own << c.equip;
        EXPECT_EQ(cw.b->CanCollect(), !c.own);
    }
}

TEST(SkinsModel, CollectWithTheFlagOwnsWhenTheWayIsComplete) {
    test::TempDataFolder data;
    HairsWorld w(data);
    // The skin asks for two ads. The first leaves it at 1 of 2 and locked, the second completes
    // the way and owns it, reporting the unlock type that came with the value.
    w.a->Collect(SkinValue(1, SkinGetType::Ads, "specific_ads"), true);
    EXPECT_EQ(w.a->CurrentSkinState(), SkinState::Locked);
    EXPECT_EQ(w.a->GetSkinProgressInfo(SkinGetType::Ads).Value, 1);
    w.a->Collect(SkinValue(1, SkinGetType::Ads, "specific_ads"), true);
    EXPECT_EQ(w.a->CurrentSkinState(), SkinState::Unlocked);
    ASSERT_EQ(w.run.Unlocks().size(), 1u);
    EXPECT_EQ(w.run.Unlocks()[0].params["unlock_type"], "specific_ads");

    // A way the asset does not list requires nothing.
    w.b->Collect(SkinValue(1, SkinGetType::Level, "random_currency"), true);
    EXPECT_EQ(w.b->CurrentSkinState(), SkinState::Unlocked);
    EXPECT_EQ(w.b->GetInfo(), SkinProgressInfo(SkinGetType::MainCurrency, 100));
}

TEST(SkinsModel, UnlockRandomOwnsOneLockedSkinUntilNoneIsLeft) {
    test::TempDataFolder data;
    HairsWorld w(data);
    Hairs& m = w.Model();
    // Two of the four skins start out owned, so the calls lead to 3, then 4, and the third finds
    // nothing locked and does nothing. Which skin comes first is left open.
    m.UnlockRandom();
    EXPECT_EQ(m.PurchasedSkins().size(), 3u);
    m.UnlockRandom();
    m.UnlockRandom();
    EXPECT_EQ(m.PurchasedSkins().size(), 4u);
    EXPECT_TRUE(m.NotPurchasedSkins().empty());
}

TEST(SkinsModel, ProgressSkinIsChosenAgainWhenTheCurrentOneIsOwned) {
    test::TempDataFolder data;
    GameRun run(data);
    auto* d = GameRun::Skin<HairsSkinReward>("d");
    auto* p1 = GameRun::Skin<HairsSkinReward>("p1", SkinGetType::PercentProgress, 100);
    auto* p2 = GameRun::Skin<HairsSkinReward>("p2", SkinGetType::PercentProgress, 100);
    // The fourth list holds the first-priority progress skins, empty here, and the fifth the
    // ordinary ones.
    run.Config("hairs", {d}, {d, p1, p2}, {}, {p1, p2});
    Hairs& m = *Hairs::Instance();
    RewardSO* first = m.GetProgressSkin();
    ASSERT_TRUE(first == p1 || first == p2);
    EXPECT_EQ(m.GetProgressSkin(), first);  // remembered
    // The pick may be either skin, so the rest of the test speaks of first and other.
    auto* other = first == p1 ? p2 : p1;
    EXPECT_EQ(SaveStore::Global().Load("hairs_last_progress_skin_key", std::string()), dynamic_cast<ISkinReward*>(first)->Id());

    // Owning the current skin moves the choice on at once, in memory and in the store, without
    // another call to GetProgressSkin.
    first->Collect();
    EXPECT_EQ(m.LastProgressRewardId, other->Id());
    EXPECT_EQ(SaveStore::Global().Load("hairs_last_progress_skin_key", std::string()), other->Id());
    // Only the current one is left: it is offered again.
    EXPECT_EQ(m.RefreshProgressSkin(), other);
    other->Collect();
    EXPECT_EQ(m.LastProgressRewardId, "");
    EXPECT_EQ(m.GetProgressSkin(), nullptr);
    // The key stays in the store when no progress skin is left to offer.
    EXPECT_TRUE(SaveStore::Global().KeyExists("hairs_last_progress_skin_key"));
    EXPECT_EQ(SaveStore::Global().Load("hairs_last_progress_skin_key", std::string("x")), "");
}

TEST(SkinsModel, FirstPriorityProgressSkinsAreOfferedFirst) {
    test::TempDataFolder data;
    GameRun run(data);
    auto* d = GameRun::Skin<HairsSkinReward>("d");
    auto* f = GameRun::Skin<HairsSkinReward>("f", SkinGetType::PercentProgress, 100);
    auto* p = GameRun::Skin<HairsSkinReward>("p", SkinGetType::PercentProgress, 100);
    auto* q = GameRun::Skin<HairsSkinReward>("q", SkinGetType::PercentProgress, 100);
    run.Config("hairs", {d}, {d, f, p, q}, {f}, {p, q});
    Hairs& m = *Hairs::Instance();
    std::set<RewardSO*> seen;
    for (int i = 0; i < 20; ++i) {
        // The remembered id is cleared each round, because a current f would be passed over.
        // Twenty rounds make it very unlikely that a draw from all three skins would show only f.
        m.LastProgressRewardId = "";
        seen.insert(m.RefreshProgressSkin());
    }
    EXPECT_EQ(seen, (std::set<RewardSO*>{f}));
    // With the first-priority one current, the other list is drawn from.
    m.LastProgressRewardId = "f";
    RewardSO* next = m.RefreshProgressSkin();
    EXPECT_TRUE(next == p || next == q);
}

TEST(SkinsModel, ValidationNamesBadEntriesDuplicatesAndProgressSkinsWithoutAPercent) {
    test::TempDataFolder data;
    GameRun run(data);
    auto* d = GameRun::Skin<HairsSkinReward>("d");
    auto* twin = GameRun::Skin<HairsSkinReward>("d");
    // Both skins have the id d, so a name of its own is needed to tell them apart in the message.
    twin->SetName("Twin");
    // Listed as a progress skin below but asking for an ad, so it has no percent requirement to
    // fill.
    auto* p = GameRun::Skin<HairsSkinReward>("p", SkinGetType::Ads, 1);
    auto* coins = engine::ScriptableObject::CreateInstance<Quorvin::ResourcesFramework::Demo::MainCurrencyRewardSO>();
    coins->SetName("Coins");
    SkinsResourcesConfig* config = run.Config("hairs", {d}, {d, coins, twin, p}, {}, {p});
    // Indexes count from zero in the full list, which puts the coins at 1. The text has one line
    // for each finding, in the order bad entry, duplicate, progress skin.
    EXPECT_EQ(config->ValidateSkinsListWithResult(),
              "Coins in index 1 in not SkinRewardSO\n"
              "Duplicate id: d in 'dAsset' and 'Twin'\n"
              "No setup progress info in progress skin pAsset\n");
    EXPECT_EQ(Hairs::Instance()->ValidateSkins(), config->ValidateSkinsListWithResult());
}
