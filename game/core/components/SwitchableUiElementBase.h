#pragma once
// An on/off element: SwitchActivity(on) sets it to on XOR _isInverse, so an inverse element is
// off when asked to switch on, and the reverse.
#include "engine/data/Archive.h"
#include "engine/object/MonoBehaviour.h"

namespace Quorvin {

class SwitchableUiElementBase : public engine::MonoBehaviour {
public:
    void SwitchActivity(bool isActive) { SetActivity(isActive != _isInverse); }
    virtual void SetActivity(bool isActive) = 0;

    bool IsInverse() const { return _isInverse; }
    void SetIsInverse(bool value) { _isInverse = value; }

    void Serialize(engine::Archive& ar) { ar.Field("_isInverse", _isInverse, false); }

protected:
    bool _isInverse = false;
};

}  // namespace Quorvin
