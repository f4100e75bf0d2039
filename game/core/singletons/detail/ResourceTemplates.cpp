#include "game/core/singletons/detail/ResourceTemplates.h"

#include "engine/object/GameObject.h"

namespace Quorvin::detail {
namespace {
TemplateSource& Source() {
    static TemplateSource source;
    return source;
}
}  // namespace

engine::GameObject* InstantiateResourceTemplate(const std::string& resourcePath) {
    if (Source()) return Source()(resourcePath);
    return nullptr;
}

void SetTemplateSource(TemplateSource source) {
    Source() = std::move(source);
}

}  // namespace Quorvin::detail
