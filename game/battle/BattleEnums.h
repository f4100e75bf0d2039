#pragma once
// The battle's small enumerations: a fighter's side, its body-part kinds and the faces it shows.
// Sides and faces are written by name; part kinds are flags and are written as numbers.
#include <span>

#include "engine/data/EnumNames.h"

namespace Quorvin {

enum class CharacterTeam : int { None = 0, Enemy = 1, Player = 2 };

enum class CharacterPartType : int {
    None = 0,
    Root = 1,
    Body = 2,
    Head = 4,
    UpArmR = 8,
    LowArmR = 16,
    HandR = 32,
    UpArmL = 64,
    LowArmL = 128,
    HandL = 256,
    UpLegR = 512,
    LowLegR = 1024,
    FootR = 2048,
    UpLegL = 4096,
    LowLegL = 8192,
    FootL = 16384
};

constexpr int operator&(CharacterPartType a, CharacterPartType b) {
    return static_cast<int>(a) & static_cast<int>(b);
}

enum class FaceType : int { None = 0, Idle = 1, Stun = 2, Hit = 3, Attack = 4, Death = 5, Win = 6 };

inline std::span<const engine::EnumName<CharacterTeam>> EnumNames(CharacterTeam) {
    static constexpr engine::EnumName<CharacterTeam> names[] = {
        {CharacterTeam::None, "None"}, {CharacterTeam::Enemy, "Enemy"}, {CharacterTeam::Player, "Player"}};
    return names;
}

inline std::span<const engine::EnumName<FaceType>> EnumNames(FaceType) {
    static constexpr engine::EnumName<FaceType> names[] = {
        {FaceType::None, "None"},     {FaceType::Idle, "Idle"},     {FaceType::Stun, "Stun"},
        {FaceType::Hit, "Hit"},       {FaceType::Attack, "Attack"}, {FaceType::Death, "Death"},
        {FaceType::Win, "Win"}};
    return names;
}

}  // namespace Quorvin
