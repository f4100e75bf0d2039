#include "engine/data/Archive.h"

#include <algorithm>

namespace engine {

const nlohmann::json* Archive::Find(std::string_view key) {
    if (!in_ || !in_->is_object()) return nullptr;
    auto it = in_->find(key);
    if (it == in_->end()) return nullptr;
    claimed_.push_back(it.key());  // the node's own key string outlives this archive
    return &*it;
}

void Archive::ReportUnknownFields() {
    if (!reader_ || !reader_->reportUnknownFields || !in_ || !in_->is_object()) return;
    std::size_t formatKeys = 0;
    for (auto it = in_->begin(); it != in_->end(); ++it)
        if (!it.key().empty() && it.key()[0] == '$') ++formatKeys;
    if (in_->size() - formatKeys == claimed_.size()) return;  // every key was claimed once
    for (auto it = in_->begin(); it != in_->end(); ++it) {
        const std::string& key = it.key();
        if (!key.empty() && key[0] == '$') continue;
        if (std::find(claimed_.begin(), claimed_.end(), std::string_view(key)) != claimed_.end()) continue;
        auto scope = reader_->PushKey(key);
        reader_->Warn("unknown field (no such field in this class); ignored");
    }
}

}  // namespace engine
