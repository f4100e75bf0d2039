/*
 * Defines the game's states and the table that pairs each one with its name.
 */
#pragma once
#include <span>

#include "engine/data/EnumNames.h"

namespace Quorvin {

enum class GameState : int {
    None = 0,
    Menu = 1,
    Game = 2,
    Shop = 3,
    Loading = 4,
    LevelsScreen = 5,
    Finish = 6,
    Guns = 7,
    Revive = 8
};

// The unnamed parameter only selects this overload by enum type. The table is static, so the
// returned span stays valid after the call. A new state needs a row here as well.
inline std::span<const engine::EnumName<GameState>> EnumNames(GameState) {
    static constexpr engine::EnumName<GameState> names[] = {
        {GameState::None, "None"},       {GameState::Menu, "Menu"},
        {GameState::Game, "Game"},       {GameState::Shop, "Shop"},
        {GameState::Loading, "Loading"}, {GameState::LevelsScreen, "LevelsScreen"},
        {GameState::Finish, "Finish"},   {GameState::Guns, "Guns"},
        {GameState::Revive, "Revive"}};
    return names;
}

}  // namespace Quorvin
