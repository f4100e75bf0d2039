#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"

using namespace engine;

namespace {
// Records, per Update, the frame and the touches seen.
struct TouchRecorder : Component {
    std::vector<std::string> seen;
    void Update() override {
        for (const Touch& t : Input::Touches())
            seen.push_back(std::to_string(Time::FrameCount()) + ":" + std::to_string(t.fingerId) +
                           ToString(t.phase) + "@" + std::to_string(static_cast<int>(t.position.x)) + "," +
                           std::to_string(static_cast<int>(t.position.y)));
    }
};
}  // namespace

TEST(InputScript, BadLinesAreSkippedWithAWarningAndTheRestIsSortedByFrame) {
    LogCapture log;
    const auto steps = InputScript::Parse(
        "# a tap, then a drag\n"
        "\n"
        "20 up 0.5 0.25\n"
        "10 down 0.5 0.25 2\r\n"
        "12 hover 0.5 0.5\n"
        "13 down 1.5 0.5\n"
        "14 down 0.5\n"
        "-1 down 0.5 0.5\n"
        "2.5 move 0.5 0.5\n"
        "15 move nan 0.5\n"
        "16 down 0.5 0.5 10\n"
        "20 move 0.25 0.75\n");
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0].frame, 10);
    EXPECT_EQ(steps[0].finger, 2);
    EXPECT_EQ(steps[1].phase, TouchPhase::Ended);
    EXPECT_EQ(steps[2].phase, TouchPhase::Moved);  // the same frame keeps the written order
    EXPECT_FLOAT_EQ(steps[2].position.y, 0.75f);
    for (int line : {5, 6, 7, 8, 9, 10, 11})
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "line " + std::to_string(line) + " ")) << line;
    EXPECT_TRUE(InputScript::Load("/nonexistent/touches.txt").empty());
}

TEST(InputScript, StepsBecomeTouchesInScreenPixelsFromTheFrameAfterTheirs) {
    Application app;
    auto& script = InputScript::Install(app, InputScript::Parse("3 down 0.5 0.25\n5 up 0.5 0.25\n"));
    Screen::UpdateSize(540, 960);
    auto* recorder = GameObject::Create("Recorder")->AddComponent<TouchRecorder>();
    app.RunFrames(8);
    EXPECT_EQ(script.Remaining(), 0u);
    ASSERT_FALSE(recorder->seen.empty());
    EXPECT_EQ(recorder->seen.front(), std::string("4:0") + ToString(TouchPhase::Began) + "@270,240");
    EXPECT_EQ(recorder->seen.back(), std::string("6:0") + ToString(TouchPhase::Ended) + "@270,240");
    Screen::Reset();
}
