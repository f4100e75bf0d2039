/*
 * Draws random names and flags from an asset's two lists and writes a name and flag onto a
 * nameplate. The random draws share one helper and advance the caller's stream, so their number
 * and order matter to whatever is drawn from it afterwards.
 */
#include "game/battle/CharacterCoutryUi.h"

#include "engine/object/GameObject.h"
#include "game/ui/widgets/TextUniversal.h"

namespace Quorvin {

namespace {

template <typename T>
T Draw(const std::vector<T>& list, engine::RandomGenerator& random) {
    // An empty list returns before the stream is touched. Otherwise the upper bound is exclusive:
    // three entries give index 0, 1 or 2.
    if (list.empty()) return T{};
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace

CharacterCountryInfo CharacterCountrySettings::RandomInfo(engine::RandomGenerator& random) const {
    CharacterCountryInfo info;
    // The flag is drawn before the name; swapping the two would change both results for the same
    // seed.
    info.Country = RandomCountry(random);
    info.Name = RandomName(random);
    return info;
}

std::shared_ptr<engine::Sprite> CharacterCountrySettings::RandomCountry(engine::RandomGenerator& random) const {
    return Draw(_availableCountries, random);
}

std::string CharacterCountrySettings::RandomName(engine::RandomGenerator& random) const {
    return Draw(_names, random);
}

std::shared_ptr<engine::Sprite> CharacterCountrySettings::CountryByName(const std::string& name) const {
    for (const std::shared_ptr<engine::Sprite>& flag : _availableCountries)
        if (flag && flag->name == name) return flag;
    return nullptr;
}

void CharacterCoutryUi::Initialize(const std::string& name, std::shared_ptr<engine::Sprite> country) {
    if (TextUniversal* label = _name.Get()) label->SetText(name);
    if (engine::ui::Image* flag = _country.Get()) {
        // Has to be read before the move below, which leaves the pointer empty.
        const bool hasFlag = country != nullptr;
        flag->SetSprite(std::move(country));
        flag->GetGameObject()->SetActive(hasFlag);
    }
}

}  // namespace Quorvin
