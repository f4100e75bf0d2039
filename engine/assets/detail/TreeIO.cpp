/*
 * Turns JSON nodes into live object trees and live trees back into nodes. Reading takes two passes
 * joined by a pending list: Create builds a tree, registers its "$id" values and queues its
 * components, then ReadFields fills in their fields, so a reference may point to an object further
 * down the file. The queue keeps raw pointers into the caller's JSON, which must stay alive and
 * unchanged until ReadFields returns. Writing has the same order: AssignIds numbers the tree, then
 * Write looks the numbers up. Malformed input costs a warning and the value or entry concerned,
 * and loading goes on.
 */
#include "engine/assets/detail/TreeIO.h"

#include "engine/assets/detail/TemplateFlattener.h"
#include "engine/base/Log.h"

namespace engine::detail {

namespace {
constexpr const char* DefaultTag = "Untagged";

// Any key starting with '$' counts as known, so format keys such as "$id" need no entry of their
// own here.
bool IsNodeKey(const std::string& key) {
    return key == "name" || key == "active" || key == "layer" || key == "tag" || key == "components" ||
           key == "children" || (!key.empty() && key[0] == '$');
}

// Serves game objects and components alike. A node without "$id" is normal and passes silently; a
// bad id loses only the registration, and the object itself stays.
void AddId(ReadContext& ctx, LocalReferences& table, const nlohmann::json& node, Trackable* object) {
    auto it = node.find("$id");
    if (it == node.end()) return;
    if (!IsLocalId(*it)) {
        ctx.Warn("\"$id\" must be a whole number from 0 to " + std::to_string(MaxLocalId) + ", found " +
                 it->dump() + "; ignored");
        return;
    }
    const std::int64_t id = it->get<std::int64_t>();
    if (table.Find(id)) ctx.Warn("local id " + std::to_string(id) + " is used twice in this file");
    table.Add(id, object);
}
}  // namespace

GameObject* TreeReader::Create(const nlohmann::json& node, Transform* parent, bool holdInactive,
                               bool* rootActive) {
    return CreateNode(node, parent, true, holdInactive, rootActive);
}

GameObject* TreeReader::CreateNode(const nlohmann::json& node, Transform* parent, bool isRoot,
                                   bool holdInactive, bool* rootActive) {
    if (!node.is_object()) {
        ctx_.Warn("expected a game object node, found " + node.dump().substr(0, 40) + "; skipped");
        return nullptr;
    }
    std::string name = "GameObject";
    if (auto it = node.find("name"); it != node.end()) {
        if (it->is_string())
            name = it->get<std::string>();
        else
            ctx_.Warn("\"name\" must be a string");
    }
    ctx_.SetObject(name, "GameObject");

    static const nlohmann::json noComponents = nlohmann::json::array();
    const nlohmann::json* components = &noComponents;
    if (auto it = node.find("components"); it != node.end()) {
        if (it->is_array())
            components = &*it;
        else
            ctx_.Warn("\"components\" must be a list");
    }

    // The transform comes first: it is made with the object.
    std::unique_ptr<Transform> transform;
    // Stays null when no transform is listed; then no id is registered for it and ReadFields reads
    // it from an empty object.
    const nlohmann::json* transformNode = nullptr;
    const ComponentRegistry::Entry* transformEntry = nullptr;
    for (const auto& c : *components) {
        // Malformed and unknown entries are passed over silently here because the second loop over
        // the list warns about them; a warning in both places would report each one twice.
        if (!c.is_object() || !c.contains("$type") || !c["$type"].is_string()) continue;
        const ComponentRegistry::Entry* e = ComponentRegistry::Find(c["$type"].get<std::string>());
        if (!e || !e->isTransform) continue;
        // Ownership moves from the pointer make() returns to the Transform one. The cast is
        // unchecked, so isTransform may be set only for classes derived from Transform.
        transform.reset(static_cast<Transform*>(e->make().release()));
        transformNode = &c;
        transformEntry = e;
        break;
    }
    // ReadFields uses the entry even for this default transform, so "Transform" must be a
    // registered class name.
    if (!transform) {
        transform = std::make_unique<Transform>();
        transformEntry = ComponentRegistry::Find("Transform");
    }

    GameObject* go = GameObject::Create(name, parent, std::move(transform));
    bool active = true;
    if (auto it = node.find("active"); it != node.end()) {
        if (it->is_boolean())
            active = it->get<bool>();
        else
            ctx_.Warn("\"active\" must be true or false");
    }
    // Only the root is held back; children get their own flag at once, below an inactive root. For
    // a root with "active": true and holdInactive set, the object starts inactive and *rootActive
    // becomes true, for the caller to apply after ReadFields.
    if (isRoot && holdInactive) {
        go->SetActive(false);
        if (rootActive) *rootActive = active;
    } else {
        if (isRoot && rootActive) *rootActive = active;
        go->SetActive(active);
    }
    if (auto it = node.find("layer"); it != node.end()) {
        // The type test comes first because get() throws on a value that is not a number. 31 is
        // accepted; 32, -1 and 2.0 (a floating-point value in JSON) are warned about and the layer
        // is left as it was.
        if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() <= 31)
            go->SetLayer(it->get<int>());
        else
            ctx_.Warn("\"layer\" must be a whole number from 0 to 31, found " + it->dump() + "; ignored");
    }
    if (auto it = node.find("tag"); it != node.end()) {
        if (it->is_string())
            go->SetTag(it->get<std::string>());
        else
            ctx_.Warn("\"tag\" must be a string");
    }
    for (auto it = node.begin(); it != node.end(); ++it)
        if (!IsNodeKey(it.key())) ctx_.Warn("unknown key '" + it.key() + "' on a game object; ignored");
    AddId(ctx_, table_, node, go);
    if (transformNode) AddId(ctx_, table_, *transformNode, go->GetTransform());
    // Queued before the object's other components, so its transform's fields are read first.
    pending_.push_back({go->GetTransform(), transformNode, transformEntry});

    for (const auto& c : *components) {
        // Compares addresses, not contents: only the very entry used above is skipped, and a
        // second transform with identical text still reaches the warning below.
        if (&c == transformNode) continue;
        if (!c.is_object() || !c.contains("$type") || !c["$type"].is_string()) {
            ctx_.Warn("a component entry needs \"$type\" with its class name; skipped");
            continue;
        }
        const std::string& type = c["$type"].get_ref<const std::string&>();
        const ComponentRegistry::Entry* e = ComponentRegistry::Find(type);
        if (!e) {
            ctx_.Warn("unknown component class '" + type + "' (not registered); skipped");
            continue;
        }
        if (e->isTransform) {
            ctx_.Warn("a second transform ('" + type + "') on one object; skipped");
            continue;
        }
        Component* made = go->AddComponent(e->make(), e->hooks);
        AddId(ctx_, table_, c, made);
        pending_.push_back({made, &c, e});
    }

    if (auto it = node.find("children"); it != node.end()) {
        if (!it->is_array()) {
            ctx_.Warn("\"children\" must be a list");
        } else {
            // Depth first, so a parent's components are queued before those of its children. The
            // null rootActive keeps a child from overwriting the root's flag.
            for (const auto& child : *it)
                CreateNode(child, go->GetTransform(), false, holdInactive, nullptr);
        }
    }
    return go;
}

// Works through the queue in creation order and empties it at the end, so several Create calls may
// share one ReadFields and no component is read twice.
void TreeReader::ReadFields() {
    static const nlohmann::json empty = nlohmann::json::object();
    for (const Pending& p : pending_) {
        const nlohmann::json& node = p.node ? *p.node : empty;
        ctx_.SetObject(p.component->Name(), p.entry->name);
        Archive ar(ctx_, node);
        p.entry->serialize(*p.component, ar);
        // Has to follow serialize, since a field counts as unknown only once the component has
        // asked for those it knows.
        ar.ReportUnknownFields();
        // Applied after serialize, so the component already has its loaded fields when its enabled
        // state changes.
        if (auto it = node.find("$enabled"); it != node.end()) {
            auto* behaviour = dynamic_cast<Behaviour*>(p.component);
            if (!it->is_boolean())
                ctx_.Warn("\"$enabled\" must be true or false");
            else if (!behaviour)
                ctx_.Warn("\"$enabled\" on a component that cannot be disabled; ignored");
            else
                behaviour->SetEnabled(it->get<bool>());
        }
    }
    pending_.clear();
}

// Numbers an object, then its components, then each child's subtree. With next = 1, a root with
// two components and a child with one gives root 1, components 2 and 3, child 4, its component 5,
// and leaves next at 6. As next is a reference, several roots can be numbered in one run without
// clashes.
void TreeWriter::AssignIds(GameObject* root, std::int64_t& next) {
    table_.Add(next++, root);
    for (const auto& c : root->Components())
        table_.Add(next++, c.get());
    for (const auto& child : root->Children())
        AssignIds(child.get(), next);
}

nlohmann::json TreeWriter::Write(GameObject* root) {
    nlohmann::json node = nlohmann::json::object();
    ctx_.SetObject(root->Name(), "GameObject");
    // A negative result means the object has no local id, so the key is left out.
    if (std::int64_t id = table_.IdOf(root); id >= 0) node["$id"] = id;
    node["name"] = root->Name();
    // Values equal to the format's defaults are omitted; writeDefaults forces out "active" here,
    // but not layer or tag.
    if (!root->ActiveSelf() || ctx_.writeDefaults) node["active"] = root->ActiveSelf();
    if (root->Layer() != 0) node["layer"] = root->Layer();
    if (root->Tag() != DefaultTag) node["tag"] = root->Tag();
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : root->Components()) {
        const ComponentRegistry::Entry* e = ComponentRegistry::Of(*c);
        // The number AssignIds gave such a component stays used up, so ids in the output may have
        // gaps.
        if (!e) {
            ctx_.Warn("component class '" + TypeNameOf(*c) + "' is not registered; left out");
            continue;
        }
        ctx_.SetObject(root->Name(), e->name);
        nlohmann::json entry = nlohmann::json::object();
        Archive ar(ctx_, entry);
        e->serialize(*c, ar);
        // The format's own keys go in after the archive has filled the same object with the
        // component's fields.
        entry["$type"] = e->name;
        if (std::int64_t id = table_.IdOf(c.get()); id >= 0) entry["$id"] = id;
        // Written only when false; on reading, a missing "$enabled" leaves the component's state
        // alone.
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->Enabled()) entry["$enabled"] = false;
        components.push_back(std::move(entry));
    }
    node["components"] = std::move(components);
    if (!root->Children().empty()) {
        nlohmann::json children = nlohmann::json::array();
        for (const auto& child : root->Children())
            children.push_back(Write(child.get()));
        node["children"] = std::move(children);
    }
    return node;
}

}  // namespace engine::detail
