/*
 * Copies an object by serializing it to JSON and reading that JSON into new objects. Data assets
 * take a short route through CopyDataAsset; game objects and components go through a tree writer
 * and reader, and a template's prototype skips the writing because its flattened data is at hand.
 * Ids in the JSON tie references inside the tree to the copies, while OutsideReferences carries
 * pointers that leave the tree. The copy is activated last, once its fields, name and pose are
 * set.
 */
#include "engine/assets/Instantiate.h"

#include "engine/assets/ScriptableObject.h"
#include "engine/assets/detail/AssetDatabase.h"
#include "engine/assets/detail/TreeIO.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"

namespace engine::detail {

namespace {
// References that leave the copied tree: kept pointing at the same objects.
class OutsideReferences : public ReferenceResolver, public ReferenceNamer {
public:
    nlohmann::json Name(WriteContext&, const Trackable* target) override {
        targets_.push_back(const_cast<Trackable*>(target));
        return nlohmann::json{{"$ext", targets_.size() - 1}};
    }
    Trackable* Resolve(ReadContext& ctx, const nlohmann::json& node) override {
        auto it = node.find("$ext");
        // The type and range checks come before the lookup, so a node not written by Name ends in
        // the warning and an empty reference.
        if (it != node.end() && it->is_number_unsigned() && it->get<std::size_t>() < targets_.size())
            return targets_[it->get<std::size_t>()];
        ctx.Warn("reference " + node.dump() + " cannot be resolved in a copy; left empty");
        return nullptr;
    }

private:
    std::vector<Trackable*> targets_;
};

Object* CopyDataAsset(ScriptableObject* original) {
    const std::string type = TypeNameOf(*original);
    std::unique_ptr<ScriptableObject> copy = TypeRegistry<ScriptableObject>::Create(type);
    if (!copy) {
        Log::Errorf("Instantiate: data asset class '{}' is not registered; no copy made", type);
        return nullptr;
    }
    // The writer and the reader share these two tables, so they must outlive both passes.
    OutsideReferences outside;
    SharedAssetTable shared;
    WriteContext w("copy of '" + original->Name() + "'");
    w.writeDefaults = true;
    w.namer = &outside;
    w.keepAssets = &shared;
    nlohmann::json fields = nlohmann::json::object();
    {
        Archive ar(w, fields);
        original->Serialize(ar);
    }
    ReadContext r(w.File());
    r.SetObject(original->Name(), type);
    r.resolver = &outside;
    r.keptAssets = &shared;
    Archive ar(r, fields);
    copy->Serialize(ar);
    // Runs after Serialize, so the asset sees its copied fields here.
    copy->OnAfterLoad();
    copy->SetName(original->Name() + "(Clone)");
    // The raw pointer is taken before the move, which leaves `copy` empty. The database owns the
    // asset from then on.
    ScriptableObject* raw = copy.get();
    AssetDatabase::Get().AdoptRuntimeAsset(std::move(copy));
    return raw;
}
}  // namespace

Object* InstantiateObject(Object* original, const InstantiateParams& params) {
    if (!original) {
        Log::Error("Instantiate: the object to copy is empty");
        return nullptr;
    }
    if (auto* asset = dynamic_cast<ScriptableObject*>(original)) return CopyDataAsset(asset);
    GameObject* source = dynamic_cast<GameObject*>(original);
    // For a component, the whole game object it sits on is copied; the matching component is
    // picked out at the end.
    if (!source)
        if (auto* c = dynamic_cast<Component*>(original)) source = c->GetGameObject();
    if (!source) {
        Log::Errorf("Instantiate: a {} cannot be copied", TypeNameOf(*original));
        return nullptr;
    }
    if (!Application::Current()) {
        Log::Error("Instantiate needs an Application");
        return nullptr;
    }

    AssetDatabase& db = AssetDatabase::Get();
    LocalReferences copyTable;
    OutsideReferences outside;
    SharedAssetTable shared;  // a copy shares the original's assets, named or made at run time
    nlohmann::json written;
    const nlohmann::json* node = nullptr;
    std::int64_t originalId = -1;
    std::string where;
    const AssetDatabase::Entry* tmpl = db.TemplateOf(source);
    // Only the prototype's root takes this path. An object deeper in a prototype is written out
    // like a live one.
    if (tmpl && tmpl->prototype.Get() == source) {
        // A template: build from its data.
        node = &tmpl->flat->root;
        auto it = tmpl->prototypeIds.find(original);
        if (it != tmpl->prototypeIds.end()) originalId = it->second;
        where = AssetDatabase::Display(tmpl->file);
        copyTable.assets = &db;
    } else {
        // A live object: write it out with every field, then read the copy.
        LocalReferences sourceTable;
        sourceTable.assetNames = &outside;
        WriteContext w("copy of '" + source->Name() + "'");
        w.writeDefaults = true;
        w.namer = &sourceTable;
        w.keepAssets = &shared;
        TreeWriter writer(w, sourceTable);
        std::int64_t next = 1;
        // Ids are given to the whole tree before writing, so a reference to an object that comes
        // later already has an id. They start at 1, which leaves -1 free to mean "no id".
        writer.AssignIds(source, next);
        written = writer.Write(source);
        node = &written;
        originalId = sourceTable.IdOf(original);
        where = w.File();
        copyTable.assets = &outside;
    }

    ReadContext ctx(where);
    ctx.resolver = &copyTable;
    ctx.keptAssets = &shared;
    TreeReader reader(ctx, copyTable);
    bool active = true;
    // Create makes the objects first and ReadFields fills them afterwards, so references between
    // objects can be resolved in either direction. `active` receives the state to apply at the
    // end.
    GameObject* root = reader.Create(*node, params.parent, true, &active);
    if (!root) return nullptr;
    reader.ReadFields();
    root->SetName(source->Name() + "(Clone)");
    Transform* t = root->GetTransform();
    // An explicit pose wins. Without one, the source's world pose is used if there is no parent or
    // worldSpace is set; otherwise the local pose read from the data stays.
    if (params.hasPose) {
        t->SetPositionAndRotation(params.position, params.rotation);
    } else if (!params.parent || params.worldSpace) {
        Transform* st = source->GetTransform();
        t->SetPositionAndRotation(st->Position(), st->Rotation());
    }
    Object* found = originalId >= 0 ? dynamic_cast<Object*>(copyTable.Find(originalId)) : nullptr;
    if (!found) {
        // Objects nobody refers to may carry no id: match the root, or a root component by position.
        if (original == source) {
            found = root;
        } else if (auto* c = dynamic_cast<Component*>(original); c && c->GetGameObject() == source) {
            const auto& from = source->Components();
            const auto& to = root->Components();
            // Relies on both roots holding their components in the same order: the source's
            // component at index 2 matches the copy's at index 2. Checking both sizes keeps the
            // index in range.
            for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
                if (from[i].get() == c) found = to[i].get();
        }
        if (!found)
            Log::Errorf("Instantiate: the copy of '{}' has no counterpart of the object asked for",
                        source->Name());
    }
    // Awake and OnEnable can run arbitrary code and may destroy the object. The Ref then reads
    // empty, where a plain pointer would dangle.
    Ref<Object> result(found);
    if (active) root->SetActive(true);  // Awake and OnEnable run now, with every field in place
    return result.Get();
}

}  // namespace engine::detail
