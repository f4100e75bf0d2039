#pragma once
// A display of a progress ratio (1 = full).
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

class ProgressUiElementBase : public engine::MonoBehaviour {
public:
    virtual void ApplyProgress(float progress) = 0;
};

}  // namespace Quorvin
