/*
 * Checks the conversion between decibels and linear gain, then the mixer built on it: groups form
 * a tree under Master, and a group's effective gain is the product of the gains from Master down
 * to it. Exposed parameters override a group's authored volume until they are cleared. Further
 * tests cover lookup by path, lifetime and loading from JSON, where bad entries are logged and the
 * rest is kept.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/base/Log.h"

using engine::AudioMixer;
using engine::DecibelsToLinear;
using engine::LinearToDecibels;

TEST(AudioMixer, DecibelsMapToLinearGainAndMinus80IsSilence) {
    struct Case {
        float db;
        float linear;
    };
    // The curve is 10^(dB / 20), so 20 dB is 10 and -40 dB is 0.01. It is cut at the bottom: -79.9
    // dB still gives about 0.0001, but -80 dB gives exactly 0. The tolerance is 0.1 percent of the
    // expected value, plus a tiny amount for the zero cases.
    const Case cases[] = {{0.0f, 1.0f},   {-6.0206f, 0.5f},     {-20.0f, 0.1f}, {-40.0f, 0.01f},
                          {20.0f, 10.0f}, {-79.9f, 1.0116e-4f}, {-80.0f, 0.0f}, {-120.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(DecibelsToLinear(c.db), c.linear, c.linear * 1e-3f + 1e-9f) << c.db;
    // NaN counts as silence, so it cannot spread into the gains.
    EXPECT_EQ(DecibelsToLinear(NAN), 0.0f);
}

TEST(AudioMixer, LinearVolumeMapsToDecibelsWithSilenceFloor) {
    // The channel volume switch: 1 gives 0 dB, 0 (clamped to 0.0001) gives -80 dB.
    EXPECT_FLOAT_EQ(LinearToDecibels(1.0f), 0.0f);
    // The logarithm of 0 has no finite value, so the input is raised to 0.0001 first: 20 *
    // log10(0.0001) = -80. Negative input ends at the same floor.
    EXPECT_FLOAT_EQ(LinearToDecibels(0.0f), -80.0f);
    EXPECT_FLOAT_EQ(LinearToDecibels(0.0001f), -80.0f);
    EXPECT_NEAR(LinearToDecibels(0.5f), -6.0206f, 1e-3f);
    EXPECT_NEAR(LinearToDecibels(0.1f), -20.0f, 1e-4f);
    EXPECT_FLOAT_EQ(LinearToDecibels(-3.0f), -80.0f);
}

TEST(AudioMixer, ExposedParameterDrivesGroupGainDownTheTree) {
    auto mixer = AudioMixer::Create("Sfx");
    auto additional = mixer->AddGroup("Additional");
    auto child = mixer->AddGroup("Hits", additional.get(), -6.0206f);
    ASSERT_TRUE(mixer->ExposeVolume("Master", mixer->Master().get()));

    EXPECT_EQ(child->Path(), "Master/Additional/Hits");
    // The parents are at 0 dB, a gain of 1, so only the group's own -6.0206 dB counts.
    EXPECT_NEAR(child->EffectiveGain(), 0.5f, 1e-4f);

    ASSERT_TRUE(mixer->SetFloat("Master", -20.0f));
    float value = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("Master", value));
    EXPECT_FLOAT_EQ(value, -20.0f);
    EXPECT_NEAR(additional->EffectiveGain(), 0.1f, 1e-5f);
    // Master at -20 dB gives 0.1, Additional 1 and Hits 0.5, together 0.05.
    EXPECT_NEAR(child->EffectiveGain(), 0.05f, 1e-5f);

    // LinearToDecibels(0) is -80 dB, which maps to a gain of exactly 0, so the whole tree below
    // Master is silent.
    ASSERT_TRUE(mixer->SetFloat("Master", LinearToDecibels(0.0f)));
    EXPECT_EQ(child->EffectiveGain(), 0.0f);

    // Values are kept to the mixer's range, and clearing returns to the authored volume.
    mixer->SetFloat("Master", 50.0f);
    mixer->GetFloat("Master", value);
    EXPECT_FLOAT_EQ(value, 20.0f);
    EXPECT_TRUE(mixer->ClearFloat("Master"));
    mixer->GetFloat("Master", value);
    EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST(AudioMixer, UnknownParameterIsRefusedAndLogged) {
    engine::LogCapture log;
    auto mixer = AudioMixer::Create("Music");
    // The version is compared afterwards to show that a refused SetFloat changes nothing in the
    // mixer.
    const auto before = mixer->Version();
    EXPECT_FALSE(mixer->SetFloat("Volume", -10.0f));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no exposed parameter 'Volume'"));
    float value = 123.0f;
    EXPECT_FALSE(mixer->GetFloat("Volume", value));
    // A failed GetFloat leaves the caller's variable as it was.
    EXPECT_EQ(value, 123.0f);
    EXPECT_EQ(mixer->Version(), before);
    EXPECT_TRUE(mixer->ExposeVolume("Master", mixer->Master().get()));
    // A parameter name can be exposed once; the second attempt is refused even for the same group.
    EXPECT_FALSE(mixer->ExposeVolume("Master", mixer->Master().get()));
}

TEST(AudioMixer, FindMatchingGroupsSearchesPaths) {
    auto mixer = AudioMixer::Create("Sfx");
    auto a = mixer->AddGroup("Additional");
    mixer->AddGroup("Ui");
    auto found = mixer->FindMatchingGroups("Additional");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].get(), a.get());
    // The search runs over full paths, and Master is part of all three: Master, Master/Additional
    // and Master/Ui.
    EXPECT_EQ(mixer->FindMatchingGroups("Master").size(), 3u);
    EXPECT_TRUE(mixer->FindMatchingGroups("Nope").empty());
}

// The only mixer handle goes away with the inner block, so the group has to keep its mixer alive
// for Mixer() and the gain to work.
TEST(AudioMixer, GroupHandleKeepsItsMixerAlive) {
    engine::AudioMixerGroupPtr group;
    {
        auto mixer = AudioMixer::Create("Temp");
        group = mixer->AddGroup("Additional", nullptr, -20.0f);
    }
    EXPECT_EQ(group->Mixer().Name(), "Temp");
    EXPECT_NEAR(group->EffectiveGain(), 0.1f, 1e-5f);
}

TEST(AudioMixer, ReadsFromJsonAndSkipsBadEntriesWithWarnings) {
    engine::LogCapture log;
    const auto data = nlohmann::json::parse(R"({
        "name": "SfxMixer",
        "groups": [
            {"name": "Master", "volume": -6.0206},
            {"name": "Additional", "parent": "Master", "volume": 0},
            {"name": "Lost", "parent": "Nowhere"},
            {"volume": 3}
        ],
        "exposed": [
            {"name": "Master", "group": "Master"},
            {"name": "Broken", "group": "Missing"},
            {"name": 5}
        ]
    })");
    // The second argument is the name that the warnings carry.
    auto mixer = AudioMixer::FromJson(data, "Audio/SfxMixer.mixer.json");
    EXPECT_EQ(mixer->Name(), "SfxMixer");
    ASSERT_EQ(mixer->FindMatchingGroups("Additional").size(), 1u);
    EXPECT_NEAR(mixer->FindMatchingGroups("Additional")[0]->EffectiveGain(), 0.5f, 1e-4f);
    // A group with an unknown parent is not dropped; it is placed under Master.
    EXPECT_EQ(mixer->FindMatchingGroups("Lost")[0]->Path(), "Master/Lost");
    EXPECT_TRUE(mixer->HasParameter("Master"));
    EXPECT_FALSE(mixer->HasParameter("Broken"));
    EXPECT_TRUE(log.Contains("unknown parent 'Nowhere'"));
    EXPECT_TRUE(log.Contains("unknown group 'Missing'"));
    // One message for each bad entry: the group with an unknown parent, the group without a name,
    // the parameter for a missing group and the parameter whose name is a number.
    EXPECT_EQ(log.Count("Audio/SfxMixer.mixer.json"), 4);
    // Authored volume is what ClearFloat returns to.
    mixer->SetFloat("Master", 0.0f);
    mixer->ClearFloat("Master");
    float v = 0;
    mixer->GetFloat("Master", v);
    EXPECT_NEAR(v, -6.0206f, 1e-4f);
}
