/*
 * Turns the file, object and field path into a place name and puts it before each logged problem.
 * The path reflects whichever scopes are alive at that moment, so the place is built afresh for
 * every message. Warnings and errors share one problem count.
 */
#include "engine/data/DataContext.h"

#include "engine/base/Log.h"

namespace engine {

DataContext::DataContext(std::string file) : file_(std::move(file)) {}

void DataContext::SetObject(std::string name, std::string type) {
    objectName_ = std::move(name);
    objectType_ = std::move(type);
}

std::string DataContext::FieldPath() const {
    std::string out;
    for (const Frame& f : path_) {
        if (f.isIndex) {
            out += '[';
            out += std::to_string(f.index);
            out += ']';
        } else {
            // A dot precedes a key unless the key starts the path, while an index attaches
            // directly: index 0 then key "name" gives "[0].name".
            if (!out.empty()) out += '.';
            out += f.key;
        }
    }
    return out;
}

std::string DataContext::Where() const {
    std::string out;
    auto add = [&out](std::string_view part) {
        if (!out.empty()) out += ", ";
        out += part;
    };
    if (!file_.empty()) add("file '" + file_ + "'");
    if (!objectName_.empty() || !objectType_.empty()) {
        std::string obj = "object '" + objectName_ + "'";
        if (!objectType_.empty()) obj += " (" + objectType_ + ")";
        add(obj);
    }
    std::string field = FieldPath();
    if (!field.empty()) add("field '" + field + "'");
    return out;
}

void DataContext::Warn(std::string_view message) {
    ++problems_;
    std::string where = Where();
    // With no place known the message goes out alone, so the line does not begin with a bare ": ".
    if (where.empty())
        Log::Warning(message);
    else
        Log::Warningf("{}: {}", where, message);
}

void DataContext::Error(std::string_view message) {
    ++problems_;
    std::string where = Where();
    if (where.empty())
        Log::Error(message);
    else
        Log::Errorf("{}: {}", where, message);
}

}  // namespace engine
