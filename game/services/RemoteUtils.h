#pragma once
// Reads a remote text as a JSON record: the settings' default record when the text is empty (no
// network, a failed download) or is not a JSON record (logged), else the record read from it.
//
//   RemoteUtils::GetRemoteInfo<GeoDataInfo>(settings, [](const GeoDataInfo& geo) { ... });
#include <functional>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/net/JsonRecord.h"
#include "game/services/RemoteManager.h"
#include "game/services/RemoteSettings.h"

namespace Quorvin {

class RemoteUtils {
public:
    template <typename T>
    static T ReadRecord(const std::string& text, const T& defaultValue) {
        if (text.empty()) return defaultValue;
        T record{};
        if (!engine::FromJson(text, record, "remote record")) return defaultValue;
        return record;
    }

    // The settings are read when the text arrives; settings gone by then give a default record.
    template <typename T>
    static void GetRemoteInfo(RemoteSettingsBase<T>* settings, std::function<void(const T&)> callback) {
        if (!settings) {
            if (callback) callback(T{});
            return;
        }
        engine::Ref<RemoteSettingsBase<T>> ref(settings);
        RemoteManager::Instance()->GetRemoteInfo(
            settings->Uri, [ref, callback = std::move(callback)](const std::string& text) {
                if (!callback) return;
                RemoteSettingsBase<T>* now = ref.Get();
                callback(ReadRecord<T>(text, now ? now->DefaultValue : T{}));
            });
    }
};

}  // namespace Quorvin
