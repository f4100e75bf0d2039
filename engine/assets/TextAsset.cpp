/*
 * Reads a whole text file, drops a leading byte-order mark and makes an asset only when the rest
 * passes the UTF-8 check.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetPaths.h"
#include "engine/assets/AssetTypes.h"
#include "engine/base/Log.h"
#include "engine/data/JsonFile.h"

namespace engine {

namespace {
// Offset of the first byte that breaks UTF-8, or npos when the text is well formed.
std::size_t FirstBadUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 0x6, so two bytes; a stray 0x80 matches
        // nothing and gives 0.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) return i;
        // The result is the start of the broken sequence: 'a', 0xC3, 'b' gives 1, not 2.
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return i;
        i += len;
    }
    return std::string_view::npos;
}
}  // namespace

std::shared_ptr<TextAsset> TextAsset::Load(AssetLoadContext& load) {
    std::string text;
    std::string error;
    if (!JsonFile::ReadText(load.file, text, &error)) {
        Log::Errorf("TextAsset '{}' cannot be read{}; not loaded", load.display,
                    error.empty() ? "" : ": " + error);
        return nullptr;
    }
    // Dropped before the check, so a logged offset counts from after the mark.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    if (std::size_t bad = FirstBadUtf8(text); bad != std::string_view::npos) {
        Log::Errorf("TextAsset '{}' is not UTF-8 text (byte {}); not loaded", load.display, bad);
        return nullptr;
    }
    return std::make_shared<TextAsset>(AssetPaths::AssetNameOf(load.file), std::move(text));
}

}  // namespace engine
