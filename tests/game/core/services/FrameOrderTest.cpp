#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/services/CustomUpdater.h"
#include "game/core/services/DelayManager.h"
#include "game/core/services/MainGameMonoBehavour.h"

using Quorvin::CustomUpdater;
using Quorvin::DelayManager;
using Quorvin::MainGameMonoBehavour;

namespace {
using Log = std::vector<std::string>;

class Ticker : public Quorvin::ICustomUpdate {
public:
    Ticker(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
    void CustomUpdate(float) override { log_->push_back(name_); }

private:
    Log* log_;
    std::string name_;
};
}  // namespace

// The order the core services rely on within one frame: the relay's frame event and the scaled
// ticks, then resumed delays and the real-time ticks, then the late pass, then the end of frame.
TEST(CoreFrameOrder, ServicesRunInTheirPhasesOfTheFrame) {
    engine::Application app;
    Log log;
    Ticker scaled(&log, "scaled tick"), unscaled(&log, "unscaled tick");
    MainGameMonoBehavour::Instance()->UpdateEvent.Subscribe([&] { log.push_back("update event"); });
    MainGameMonoBehavour::Instance()->LateUpdateEvent.Subscribe([&] { log.push_back("late event"); });
    CustomUpdater::Instance()->Register(&scaled);
    CustomUpdater::Instance()->RegisterUnscaled(&unscaled);
    app.Step();  // registrations take effect at the end of this frame
    log.clear();

    DelayManager::Instance()->ExecuteInEndOnFrame([&] { log.push_back("end of frame"); });
    DelayManager::Instance()->ExecuteInOneFrame([&] {
        log.push_back("one frame");
        DelayManager::Instance()->ExecuteBeforeLateUpdate([&] { log.push_back("late pass"); });
    });
    app.Step();
    EXPECT_EQ(log, (Log{"update event", "scaled tick", "unscaled tick", "one frame", "late event",
                        "late pass", "end of frame"}));
    CustomUpdater::Instance()->Unregister(&scaled);
    CustomUpdater::Instance()->UnregisterUnscaled(&unscaled);
    app.Step();
}

// Once the delay service is gone (its object destroyed), registrations no longer wait for the end
// of the frame: they are made at once, with a warning, instead of dereferencing nothing.
TEST(CustomUpdater, RegistersAtOnceWhenTheDelayServiceIsGone) {
    engine::Application app;
    Log log;
    Ticker scaled(&log, "scaled tick");
    CustomUpdater* updater = CustomUpdater::Instance();
    ASSERT_NE(DelayManager::Instance(), nullptr);
    engine::Object::DestroyImmediate(DelayManager::Instance()->GetGameObject());
    ASSERT_EQ(DelayManager::Instance(), nullptr);
    engine::LogCapture warnings;
    updater->Register(&scaled);
    updater->RegisterUnscaled(&scaled);
    EXPECT_EQ(updater->ScaledCount(), 1u);
    EXPECT_EQ(updater->UnscaledCount(), 1u);
    EXPECT_TRUE(warnings.Contains(engine::LogLevel::Warning, "CustomUpdater"));
    app.Step();
    EXPECT_EQ(log, (Log{"scaled tick"}));
    updater->Unregister(&scaled);
    updater->UnregisterUnscaled(&scaled);
    EXPECT_EQ(updater->ScaledCount(), 0u);
    EXPECT_EQ(updater->UnscaledCount(), 0u);
    app.Step();
    EXPECT_EQ(log, (Log{"scaled tick"}));
}
