#pragma once
// A per-platform web or store link, and the page button that opens one. Links open through the
// engine's URL opener, which takes only http and https addresses and starts no shell.
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Lifetime.h"
#include "engine/data/Archive.h"
#include "game/core/components/ButtonBase.h"
#include "game/core/locator/MultiPlatformInfo.h"

namespace Quorvin {

class UrlConfig : public engine::ScriptableObject {
public:
    MultiPlatformStringInfo _link;

    // Opens the link of the platform the game runs as; an empty link opens nothing. True when the
    // opener took it.
    bool OpenLink() const;

    void Serialize(engine::Archive& ar) override { ar.Field("_link", _link); }
};

class OpenUrlButton : public ButtonBase {
public:
    engine::Ref<UrlConfig> _url;

    void Click() override;

    void Serialize(engine::Archive& ar) {
        ButtonBase::Serialize(ar);
        ar.Field("_url", _url);
    }
};

}  // namespace Quorvin
