#pragma once
// Keeps `count` active copies of an element template under a root: Refresh(count) makes the
// copies still missing (appended in order), activates the first `count` and deactivates the
// rest. Copies are never destroyed, so a shorter row reuses them later; a count of 0 or less
// deactivates all. Refresh() uses the base count (-1 by default: none shown).
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/data/Archive.h"
#include "engine/object/GameObject.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

template <typename T>
class ElementsCreator : public engine::MonoBehaviour {
public:
    void Refresh() { Refresh(_baseCount); }
    void Refresh(int count) {
        CurrentCount = count;
        // Copies destroyed by someone else are forgotten, not counted.
        std::erase_if(_createdElements, [](const engine::Ref<T>& ref) { return !ref; });
        T* prefab = _elementPrefab.Get();
        while (prefab && static_cast<int>(_createdElements.size()) < count) {
            T* copy = engine::Instantiate(prefab, _createRoot.Get());
            if (!copy) break;
            _createdElements.emplace_back(copy);
        }
        for (std::size_t i = 0; i < _createdElements.size(); ++i)
            if (T* element = _createdElements[i].Get())
                element->GetGameObject()->SetActive(static_cast<int>(i) < count);
    }

    std::vector<T*> CreatedElements() const {
        std::vector<T*> out;
        for (const auto& ref : _createdElements)
            if (T* element = ref.Get()) out.push_back(element);
        return out;
    }

    int CurrentCount = 0;
    engine::Ref<T> _elementPrefab;
    engine::Ref<engine::Transform> _createRoot;
    int _baseCount = -1;

    void Serialize(engine::Archive& ar) {
        ar.Field("_elementPrefab", _elementPrefab);
        ar.Field("_createRoot", _createRoot);
        ar.Field("_baseCount", _baseCount, -1);
    }

private:
    std::vector<engine::Ref<T>> _createdElements;
};

}  // namespace Quorvin
