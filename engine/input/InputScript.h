#pragma once
// Touches played back by frame number, for whole-program runs without a player. One step a line:
//   <frame> <down|move|up> <x> <y> [finger]
// with x and y as fractions of the screen (0..1, y up from the bottom edge) and finger 0 by
// default; blank lines and lines starting with '#' are skipped. A step is injected in the input
// step of its frame and so seen by the game from the next frame on. A bad line is a warning
// naming it and is skipped; the rest still plays.
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/base/MathTypes.h"
#include "engine/input/Touch.h"
#include "engine/runtime/EngineSystem.h"

namespace engine {

class Application;

class InputScript : public EngineSystem {
public:
    struct Step {
        std::int64_t frame = 0;
        TouchPhase phase = TouchPhase::Began;
        Vector2 position{0.0f};  // fractions of the screen
        int finger = 0;
    };

    // The steps of `text`, sorted by frame (steps of one frame keep their order).
    static std::vector<Step> Parse(std::string_view text);
    // The file's steps; an unreadable file is a warning and gives none.
    static std::vector<Step> Load(const std::filesystem::path& file);
    // Adds the system after the input system, so its touches queue for the next frame.
    static InputScript& Install(Application& app, std::vector<Step> steps);

    explicit InputScript(std::vector<Step> steps);

    void OnFrameStart() override;
    std::size_t Remaining() const { return steps_.size() - next_; }

private:
    std::vector<Step> steps_;
    std::size_t next_ = 0;
};

}  // namespace engine
