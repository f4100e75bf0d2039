/*
 * Opens a configured link through the device's URL opener, from code or from a button press.
 */
#include "game/services/UrlConfig.h"

#include "engine/base/Log.h"
#include "engine/device/DeviceServices.h"

namespace Quorvin {

bool UrlConfig::OpenLink() const {
    const std::string& link = _link.Value();
    if (link.empty()) return false;
    engine::DeviceServices* devices = engine::DeviceServices::Current();
    if (!devices) {
        engine::Log::Warning("UrlConfig: no device services to open links with");
        return false;
    }
    return devices->GetUrlOpener().OpenURL(link);
}

void OpenUrlButton::Click() {
    // The base click runs even when no link is assigned; whether the link opened is not reported.
    ButtonBase::Click();
    if (UrlConfig* url = _url.Get()) url->OpenLink();
}

}  // namespace Quorvin
