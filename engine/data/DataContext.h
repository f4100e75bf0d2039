#pragma once
// Where a read or write is: the file, the object and the field path. Every problem found while
// loading data is logged through the context, so the line names all three and loading goes on.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Trackable;
class ReferenceResolver;
class ReferenceNamer;
class SharedAssetTable;

class DataContext {
public:
    explicit DataContext(std::string file = {});
    virtual ~DataContext() = default;
    DataContext(const DataContext&) = delete;
    DataContext& operator=(const DataContext&) = delete;

    const std::string& File() const { return file_; }
    void SetFile(std::string file) { file_ = std::move(file); }

    // The object being read or written, for messages ("'Canvas' (Image)").
    void SetObject(std::string name, std::string type);
    const std::string& ObjectName() const { return objectName_; }
    const std::string& ObjectType() const { return objectType_; }

    // One step into the field path; popped when the scope ends.
    class PathScope {
    public:
        explicit PathScope(DataContext& ctx) : ctx_(ctx) {}
        ~PathScope() { ctx_.path_.pop_back(); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;

    private:
        DataContext& ctx_;
    };
    // `key` must outlive the scope (field names are literals; map keys live in their container).
    [[nodiscard]] PathScope PushKey(std::string_view key) {
        path_.push_back({key, 0, false});
        return PathScope(*this);
    }
    [[nodiscard]] PathScope PushIndex(std::size_t index) {
        path_.push_back({{}, index, true});
        return PathScope(*this);
    }

    // "_items[2]._weight"
    std::string FieldPath() const;
    // "file 'x.json', object 'Canvas' (Image), field '_color'" (parts that are unknown are left out).
    std::string Where() const;

    // Data problems: one log line naming the place; counted so callers can tell a clean load.
    void Warn(std::string_view message);
    void Error(std::string_view message);
    int Problems() const { return problems_; }

private:
    struct Frame {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    std::string file_;
    std::string objectName_;
    std::string objectType_;
    std::vector<Frame> path_;
    int problems_ = 0;
};

class ReadContext : public DataContext {
public:
    using DataContext::DataContext;

    // Turns reference nodes ({"$ref": 3}, {"$guid": "..."}) into objects; none means every
    // reference reads as empty (with a warning).
    ReferenceResolver* resolver = nullptr;
    // Keys that no field claims are reported; off when reading data known to carry extra keys.
    bool reportUnknownFields = true;
    // Assets a copy hands over by index ({"$asset": 2}); see engine/data/AssetReference.h.
    const SharedAssetTable* keptAssets = nullptr;
};

class WriteContext : public DataContext {
public:
    using DataContext::DataContext;

    // Names referenced objects; none means references are written as null (with a warning).
    ReferenceNamer* namer = nullptr;
    // Write fields even when they hold their declared default (deep copies need every value).
    bool writeDefaults = false;
    // When set, shared assets are kept here and written by index, so the read of a copy gets the
    // very same assets (also those made at run time).
    SharedAssetTable* keepAssets = nullptr;
};

}  // namespace engine
