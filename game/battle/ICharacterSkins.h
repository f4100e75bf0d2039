#pragma once
// What the battle asks of a fighter's skin appliers (the combo applier on every fighter, the
// objects applier on enemies). The skins module implements it on its components; a fighter whose
// template references no such component wears its template's own parts, and every call is a
// no-op. Skin assets are passed as plain data assets so the battle stays free of skin types.
#include "engine/assets/ScriptableObject.h"

namespace Quorvin {

class ICharacterSkins {
public:
    virtual ~ICharacterSkins() = default;
    virtual void Initialize() {}
    virtual void Dispose() {}
    // Puts on one skin payload (a set, hands, legs or an objects record); `hideOthers` false keeps
    // the skins already worn.
    virtual void SetSkin(engine::ScriptableObject* skin, bool hideOthers) = 0;
};

}  // namespace Quorvin
