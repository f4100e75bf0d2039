#pragma once
// A fighter's nameplate (a name label and a flag image), and the names-and-flags asset enemies
// draw theirs from. Draws use the given random stream (a fight's own stream keeps its replays
// equal); by default the shared engine stream.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Lifetime.h"
#include "engine/base/Random.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "game/ui/widgets/TextUniversal.h"

namespace Quorvin {

struct CharacterCountryInfo {
    std::string Name;
    std::shared_ptr<engine::Sprite> Country;  // none hides the flag image
};

class CharacterCountrySettings : public engine::ScriptableObject {
public:
    // A flag, then a name, each drawn uniformly (none or empty from an empty list).
    CharacterCountryInfo RandomInfo(engine::RandomGenerator& random = engine::Random::Global()) const;
    std::shared_ptr<engine::Sprite> RandomCountry(engine::RandomGenerator& random = engine::Random::Global()) const;
    std::string RandomName(engine::RandomGenerator& random = engine::Random::Global()) const;
    // The first flag whose asset name equals `name`; none otherwise.
    std::shared_ptr<engine::Sprite> CountryByName(const std::string& name) const;

    void Serialize(engine::Archive& ar) override {
        ar.Field("_names", _names);
        ar.Field("_availableCountries", _availableCountries);
    }

    std::vector<std::string> _names;
    std::vector<std::shared_ptr<engine::Sprite>> _availableCountries;
};

class CharacterCoutryUi : public engine::MonoBehaviour {
public:
    // Writes the name into the label (when there is one) and shows the flag image only with a flag.
    void Initialize(const std::string& name, std::shared_ptr<engine::Sprite> country);

    void Serialize(engine::Archive& ar) {
        ar.Field("_name", _name);
        ar.Field("_country", _country);
    }

    engine::Ref<TextUniversal> _name;
    engine::Ref<engine::ui::Image> _country;
};

}  // namespace Quorvin
