/*
 * Checks that the shared value records survive the whole loading path: a JSON asset is written to
 * a project folder, found by Resources::Load, and read field by field through Serialize. The type
 * has to be registered and the file written before the load.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/runtime/Application.h"
#include "game/core/utils/MinMax.h"
#include "game/core/utils/RendererUtils.h"
#include "support/ProjectFolder.h"

using namespace Quorvin;

namespace {
// A settings asset carrying the shared value records, as location and timing settings do.
class TimingSettings : public engine::ScriptableObject {
public:
    MinMaxFloat _delay;
    // Starts away from zero, so a Min missing from the asset can be seen to keep its 1.
    MinMaxInt _count = MinMaxInt::One;
    FogConfiguration _fog;
    void Serialize(engine::Archive& ar) override {
        ar.Field("_delay", _delay);
        ar.Field("_count", _count);
        ar.Field("_fog", _fog);
    }
};
}  // namespace

TEST(RecordFields, ValueRecordsLoadFromASettingsAsset) {
    // Ties the "$type" text in the asset to this class.
    engine::TypeRegistry<engine::ScriptableObject>::Register<TimingSettings>();
    test::ProjectFolder project;
    project.Write("Resources/Config/Timing.asset.json", nlohmann::json::parse(R"({"$type": "TimingSettings",
                      "_delay": {"Min": 0.5, "Max": 2},
                      "_count": {"Max": 4},
                      "_fog": {"IsFog": true, "Mode": 1, "Start": 5, "End": 40, "Color": [1, 0, 0, 1]}})"));
    engine::Application app;
    // The load path leaves out the Resources folder and the .asset.json ending.
    auto* settings = engine::Resources::Load<TimingSettings>("Config/Timing");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->_delay, (MinMaxFloat{0.5f, 2.0f}));
    EXPECT_EQ(settings->_count, (MinMaxInt{1, 4}));  // Min keeps its value when absent
    EXPECT_TRUE(settings->_fog.IsFog);
    // The asset stores the mode as a number, so reordering the enum would change what saved assets
    // mean.
    EXPECT_EQ(settings->_fog.Mode, engine::FogMode::Linear);
    EXPECT_FLOAT_EQ(settings->_fog.End, 40.0f);
    EXPECT_EQ(settings->_fog.Color, engine::Color(1, 0, 0, 1));
}
