#pragma once
// Text files as assets ("Localization/Strings.csv", ".txt", ".tsv", ".md", ".xml"), for
// localisation tables and other text read as a whole. The text is UTF-8 (a leading byte-order
// mark is dropped); a file that is not UTF-8 is a log line naming it and no asset.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct AssetLoadContext;

class TextAsset {
public:
    static constexpr std::string_view AssetTypeName = "TextAsset";

    TextAsset(std::string name, std::string text) : name_(std::move(name)), text_(std::move(text)) {}

    const std::string& Name() const { return name_; }
    const std::string& Text() const { return text_; }

    static std::shared_ptr<TextAsset> Load(AssetLoadContext& load);

private:
    std::string name_;
    std::string text_;
};

}  // namespace engine
