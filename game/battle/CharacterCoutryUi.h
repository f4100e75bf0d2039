#pragma once
// A fighter's nameplate (name and flag), and the names-and-flags asset enemies draw theirs from.
#include <string>
#include <vector>

#include "engine/assets/ScriptableObject.h"
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

struct CharacterCountryInfo {
    std::string Name;
    std::string Flag;  // sprite path; empty hides the flag image

    void Serialize(engine::Archive& ar) {
        ar.Field("Name", Name, std::string());
        ar.Field("Flag", Flag, std::string());
    }
};

class CharacterCountrySettings : public engine::ScriptableObject {
public:
    std::vector<std::string> _names;
    std::vector<std::string> _flags;

    void Serialize(engine::Archive& ar) override {
        ar.Field("_names", _names);
        ar.Field("_flags", _flags);
    }
};

class CharacterCoutryUi : public engine::MonoBehaviour {
public:
    // An empty flag hides the flag image.
    void SetInfo(const std::string& name, const std::string& flag);
    const std::string& CurrentName() const { return _name; }
    const std::string& CurrentFlag() const { return _flag; }

private:
    std::string _name;
    std::string _flag;
};

}  // namespace Quorvin
