#pragma once
// Keys of the game-area input events (sent by keyed buttons, read by the input reader). Each key
// equals its own name.
#include <string_view>

namespace Quorvin {

struct EventKeys {
    static constexpr std::string_view GameDefaultInputDown = "GameDefaultInputDown";
    static constexpr std::string_view GameDefaultInputUp = "GameDefaultInputUp";
    static constexpr std::string_view GameDrawDown = "GameDrawDown";
    static constexpr std::string_view GameDrawUp = "GameDrawUp";
};

}  // namespace Quorvin
