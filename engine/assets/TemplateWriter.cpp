/*
 * Turns a live object tree into a template document and saves it as a file. Write settles the GUID
 * first, then has ToJson number the tree before any node is written.
 */
#include "engine/assets/TemplateWriter.h"

#include "engine/assets/GuidIndex.h"
#include "engine/assets/detail/AssetDatabase.h"
#include "engine/assets/detail/TreeIO.h"
#include "engine/base/Log.h"
#include "engine/data/JsonFile.h"

namespace engine {

nlohmann::json TemplateWriter::ToJson(GameObject* root, const std::string& guid) {
    nlohmann::json doc = nlohmann::json::object();
    if (!root) {
        Log::Error("TemplateWriter: no object to write");
        return doc;
    }
    LocalReferences table;
    table.assetNames = &detail::AssetDatabase::Get();
    WriteContext ctx("template of '" + root->Name() + "'");
    ctx.namer = &table;
    detail::TreeWriter writer(ctx, table);
    std::int64_t next = 1;
    // Ids start at 1 and are given out before writing begins, so a field can refer to an object
    // that is written later.
    writer.AssignIds(root, next);
    if (!guid.empty()) doc["$guid"] = guid;
    doc["root"] = writer.Write(root);
    return doc;
}

bool TemplateWriter::Write(GameObject* root, const std::filesystem::path& file, std::string guid) {
    if (!root) {
        Log::Error("TemplateWriter: no object to write");
        return false;
    }
    // Overwriting keeps the file's GUID, so references to it from elsewhere stay valid. An
    // unreadable file or an invalid GUID leads to a new one.
    if (guid.empty()) {
        nlohmann::json old;
        std::error_code ec;
        if (std::filesystem::exists(file, ec) && JsonFile::Read(file, old) && old.is_object()) {
            auto it = old.find("$guid");
            if (it != old.end() && it->is_string() && GuidIndex::IsValidGuid(it->get<std::string>()))
                guid = it->get<std::string>();
        }
        if (guid.empty()) guid = GuidIndex::NewGuid();
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    if (!JsonFile::Write(file, ToJson(root, guid), 2, &error)) {
        Log::Errorf("TemplateWriter: {}", error);
        return false;
    }
    return true;
}

}  // namespace engine
