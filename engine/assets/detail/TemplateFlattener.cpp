#include "engine/assets/detail/TemplateFlattener.h"

#include <algorithm>

#include "engine/data/JsonFile.h"

namespace engine::detail {

bool IsLocalId(const nlohmann::json& value) {
    // Compared as unsigned, because a value above the int64 range would not survive being read as
    // int64.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(MaxLocalId);
    if (value.is_number_integer()) {
        const std::int64_t id = value.get<std::int64_t>();
        return id >= 0 && id <= MaxLocalId;
    }
    return false;
}

int JsonDepth(const nlohmann::json& value) {
    // A scalar counts 0 and an empty list or object 1: {"a": [1]} gives 1 for the list and 2 in
    // all.
    if (!value.is_structured()) return 0;
    int deepest = 0;
    for (const auto& item : value)
        deepest = std::max(deepest, JsonDepth(item));
    return deepest + 1;
}

namespace {
void MaxId(const nlohmann::json& value, std::int64_t& max) {
    if (value.is_object()) {
        if (auto it = value.find("$id"); it != value.end() && IsLocalId(*it))
            max = std::max(max, it->get<std::int64_t>());
        for (const auto& item : value)
            MaxId(item, max);
    } else if (value.is_array()) {
        for (const auto& item : value)
            MaxId(item, max);
    }
}

bool IsReference(const nlohmann::json& v) {
    return v.is_object() && (v.contains("$ref") || v.contains("$guid") || v.contains("$path"));
}

// Records merge key by key; anything else (numbers, lists, references, another class) replaces.
void MergeValue(nlohmann::json& slot, const nlohmann::json& patch) {
    // A patch that names no class is taken as the same class: {"y": 5} on {"x": 1, "y": 2} gives
    // {"x": 1, "y": 5}. A patch naming another class replaces the whole record, so no fields of
    // the old class linger.
    const bool sameClass = !patch.contains("$type") ||
                           (slot.is_object() && slot.value("$type", nlohmann::json()) == patch["$type"]);
    if (slot.is_object() && patch.is_object() && !IsReference(patch) && !IsReference(slot) && sameClass) {
        for (auto it = patch.begin(); it != patch.end(); ++it)
            MergeValue(slot[it.key()], it.value());
    } else {
        slot = patch;
    }
}

void Renumber(nlohmann::json& value, std::unordered_map<std::int64_t, std::int64_t>& map,
              std::int64_t& next) {
    if (value.is_object()) {
        if (auto it = value.find("$id"); it != value.end() && IsLocalId(*it)) {
            // With 7 as the highest id in the file, template ids 1 and 2 become 8 and 9. The pairs
            // go into `map` because a reference may point to an id that has not been renumbered
            // yet, so references are rewritten in a later walk.
            std::int64_t fresh = next++;
            map[it->get<std::int64_t>()] = fresh;
            *it = fresh;
        }
        for (auto& item : value)
            Renumber(item, map, next);
    } else if (value.is_array()) {
        for (auto& item : value)
            Renumber(item, map, next);
    }
}

void RewriteInnerRefs(nlohmann::json& value, const std::unordered_map<std::int64_t, std::int64_t>& map) {
    if (value.is_object()) {
        if (auto it = value.find("$ref"); it != value.end() && it->is_number_integer()) {
            auto m = map.find(it->get<std::int64_t>());
            *it = m == map.end() ? std::int64_t(-1) : m->second;  // -1: never an id, so it reads as missing
        }
        for (auto& item : value)
            RewriteInnerRefs(item, map);
    } else if (value.is_array()) {
        for (auto& item : value)
            RewriteInnerRefs(item, map);
    }
}

void IndexById(nlohmann::json& value, std::unordered_map<std::int64_t, nlohmann::json*>& index) {
    if (value.is_object()) {
        if (auto it = value.find("$id"); it != value.end() && IsLocalId(*it))
            index[it->get<std::int64_t>()] = &value;
        for (auto& item : value)
            IndexById(item, index);
    } else if (value.is_array()) {
        for (auto& item : value)
            IndexById(item, index);
    }
}

std::string NameOf(const nlohmann::json& node) {
    auto it = node.find("name");
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string("(unnamed)");
}
}  // namespace

void TemplateFlattener::Flatten(nlohmann::json& nodes, std::unordered_map<std::string, std::int64_t>& paths) {
    std::int64_t max = 0;
    // New ids start above the highest one in the file, so copies cannot collide with ids already
    // there.
    MaxId(nodes, max);
    next_ = max + 1;
    objects_ = 0;
    for (auto& node : nodes)
        Collect(node, paths, 1);
    // Runs after all Collect calls, as a reference may name an instance further down, and before
    // Expand, so that references inside overrides are already plain ids when they are merged into
    // a copy.
    RewritePathRefs(nodes, paths);
    for (auto& node : nodes)
        Expand(node);
    instances_.clear();
}

void TemplateFlattener::AddId(const nlohmann::json& node,
                              std::unordered_map<std::string, std::int64_t>& paths) {
    auto it = node.find("$id");
    if (it == node.end() || !IsLocalId(*it)) return;  // the tree reader reports bad ids
    const std::int64_t id = it->get<std::int64_t>();
    // On a duplicate the first registration stays and flattening goes on. Id 12 is entered as path
    // "12", so a one-step list reference works too.
    if (!paths.emplace(std::to_string(id), id).second) {
        ctx_.SetObject(NameOf(node), "");
        ctx_.Warn("local id " + std::to_string(id) + " is used twice in this file");
    }
}

void TemplateFlattener::Collect(nlohmann::json& node, std::unordered_map<std::string, std::int64_t>& paths,
                                int depth) {
    if (!node.is_object()) return;
    AddId(node, paths);
    if (node.contains("$template"))
        Prepare(node, paths, depth);
    else
        ++objects_;
    if (auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& c : *it)
            if (c.is_object()) {
                AddId(c, paths);
                ++objects_;
            }
    // Each child lies two JSON levels below its parent, one for the list and one for the object.
    if (auto it = node.find("children"); it != node.end() && it->is_array())
        for (auto& child : *it)
            Collect(child, paths, depth + 2);
}

void TemplateFlattener::Prepare(nlohmann::json& node, std::unordered_map<std::string, std::int64_t>& paths,
                                int depth) {
    Instance inst;
    if (auto it = node.find("$id"); it != node.end() && IsLocalId(*it)) inst.id = it->get<std::int64_t>();
    ctx_.SetObject(NameOf(node), "nested template");
    std::shared_ptr<const FlatTemplate> flat = loader_(node["$template"], ctx_);
    // Remembered because a refusal below also clears `flat`, after logging its own error.
    const bool loaded = flat != nullptr;
    if (flat && objects_ + flat->objects > MaxObjects) {
        ctx_.Error("nested template " + node["$template"].dump() + " would make more than " +
                   std::to_string(MaxObjects) + " objects in this file; refused, an empty object stands in");
        flat = nullptr;
    } else if (flat && depth - 1 + flat->depth > JsonFile::MaxDepth) {
        // The copy's root takes level `depth` itself, hence the minus one: at depth 3, a template
        // 4 levels deep ends at level 6.
        ctx_.Error("nested template " + node["$template"].dump() + " would nest deeper than " +
                   std::to_string(JsonFile::MaxDepth) + " levels here; refused, an empty object stands in");
        flat = nullptr;
    }
    objects_ += flat ? flat->objects : 1;
    if (!flat) {
        if (!loaded)
            ctx_.Warn("nested template " + node["$template"].dump() +
                      " cannot be loaded; an empty object stands in");
        inst.copy = {{"name", NameOf(node)}};
        if (inst.id >= 0) inst.copy["$id"] = inst.id;
    } else {
        inst.copy = flat->root;
        std::unordered_map<std::int64_t, std::int64_t> renumbered;
        Renumber(inst.copy, renumbered, next_);
        if (inst.id >= 0) {
            // The instance root answers to the instance's own id.
            if (auto it = inst.copy.find("$id"); it != inst.copy.end() && IsLocalId(*it)) {
                // References to the template's root must lead to the instance: with root id 1
                // renumbered to 8 and instance id 5, the map entry 1 to 8 becomes 1 to 5. This has
                // to happen before RewriteInnerRefs uses the map; 8 simply stays unused.
                const std::int64_t fresh = it->get<std::int64_t>();
                for (auto& [from, to] : renumbered)
                    if (to == fresh) to = inst.id;
            }
            inst.copy["$id"] = inst.id;
        }
        RewriteInnerRefs(inst.copy, renumbered);
        for (const auto& [path, id] : flat->paths) {
            auto m = renumbered.find(id);
            if (m != renumbered.end()) inst.map[path] = m->second;
        }
    }
    // The surrounding file reaches these objects by the instance id plus their path in the
    // template: "4/3" in instance 5 becomes "5/4/3". Without a usable id on the instance, none of
    // them is registered.
    if (inst.id >= 0)
        for (const auto& [path, id] : inst.map)
            paths[std::to_string(inst.id) + "/" + path] = id;
    instances_.emplace(&node, std::move(inst));
}

void TemplateFlattener::RewritePathRefs(nlohmann::json& value,
                                        const std::unordered_map<std::string, std::int64_t>& paths) {
    if (value.is_object()) {
        // The list [5, 3] is looked up as "5/3" and replaced by the id found there. An empty list,
        // a step that is not an integer and an unknown path all fail.
        if (auto it = value.find("$ref"); it != value.end() && it->is_array()) {
            std::string path;
            bool ok = !it->empty();
            for (const auto& step : *it) {
                if (!step.is_number_integer()) {
                    ok = false;
                    continue;
                }
                if (!path.empty()) path += '/';
                path += std::to_string(step.get<std::int64_t>());
            }
            auto found = ok ? paths.find(path) : paths.end();
            if (found == paths.end()) {
                ctx_.SetObject("", "");
                ctx_.Warn("reference " + it->dump() + " names no object of a nested template; left empty");
                value = nullptr;
                return;
            }
            *it = found->second;
        }
        for (auto& item : value)
            RewritePathRefs(item, paths);
    } else if (value.is_array()) {
        for (auto& item : value)
            RewritePathRefs(item, paths);
    }
}

void TemplateFlattener::ApplyOverrides(const Instance& inst, nlohmann::json& copy,
                                       const nlohmann::json& overrides, const std::string& instanceName) {
    ctx_.SetObject(instanceName, "nested template");
    if (!overrides.is_object()) {
        ctx_.Warn("\"overrides\" must be an object of path: fields");
        return;
    }
    std::unordered_map<std::int64_t, nlohmann::json*> index;
    IndexById(copy, index);
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        // The path in the template gives the new id, and the id gives the node in this copy.
        auto target = inst.map.find(it.key());
        auto at = target == inst.map.end() ? index.end() : index.find(target->second);
        nlohmann::json* node = at == index.end() ? nullptr : at->second;
        if (!node) {
            ctx_.Warn("override '" + it.key() + "' names no object of the nested template; ignored");
            continue;
        }
        if (!it.value().is_object()) {
            ctx_.Warn("override '" + it.key() + "' must be an object of fields");
            continue;
        }
        // A node without "$type" is treated as a game object; on a node with one, fields named
        // components or children are ordinary fields.
        const bool isGameObject = !node->contains("$type");
        for (auto f = it.value().begin(); f != it.value().end(); ++f) {
            const std::string& key = f.key();
            // Ids, references and class names stay as the template has them; a changed id would no
            // longer match the maps built in Prepare.
            if (!key.empty() && key[0] == '$') {
                ctx_.Warn("override '" + it.key() + "' cannot change '" + key + "'; ignored");
                continue;
            }
            // Replacing these lists would destroy nodes that `index` still points to.
            if (isGameObject && (key == "components" || key == "children")) {
                ctx_.Warn("override '" + it.key() + "' cannot replace '" + key +
                          "'; add them on the instance instead");
                continue;
            }
            MergeValue((*node)[key], f.value());
        }
    }
}

void TemplateFlattener::Expand(nlohmann::json& node) {
    if (!node.is_object()) return;
    auto found = instances_.find(&node);
    if (found == instances_.end()) {
        if (auto it = node.find("children"); it != node.end() && it->is_array())
            for (auto& child : *it)
                Expand(child);
        return;
    }
    Instance& inst = found->second;
    // The copy is not searched for further instances, as a flat template has its nested ones
    // expanded already.
    nlohmann::json result = std::move(inst.copy);
    const std::string name = NameOf(node);
    if (auto it = node.find("overrides"); it != node.end()) ApplyOverrides(inst, result, *it, name);
    // Set after the overrides, so the instance's own values win on the root.
    for (const char* key : {"name", "active", "layer", "tag"})
        if (auto it = node.find(key); it != node.end()) result[key] = *it;
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        nlohmann::json& list = result["components"];
        if (!list.is_array()) list = nlohmann::json::array();
        for (auto& c : *it)
            list.push_back(c);
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        // Children must be expanded before they are moved into the list, because their prepared
        // copies are found by address.
        for (auto& child : *it)
            Expand(child);
        // A list the template lacks comes out of the lookup as null and is made an array; the
        // template's own children stay first.
        nlohmann::json& list = result["children"];
        if (!list.is_array()) list = nlohmann::json::array();
        for (auto& child : *it)
            list.push_back(std::move(child));
    }
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::string& key = it.key();
        if (key == "$id" || key == "$template" || key == "overrides" || key == "name" || key == "active" ||
            key == "layer" || key == "tag" || key == "components" || key == "children")
            continue;
        ctx_.SetObject(name, "nested template");
        ctx_.Warn("unknown key '" + key + "' on a nested template instance; ignored");
    }
    node = std::move(result);
}

}  // namespace engine::detail
