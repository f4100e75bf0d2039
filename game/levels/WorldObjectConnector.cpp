/*
 * A transform target reports its own current position, read anew on each call.
 */
#include "game/levels/WorldObjectConnector.h"

#include "engine/object/Transform.h"

namespace Quorvin {

engine::Vector3 WorldObjectConnectorTransformTarget::WorldObjectPosition() const {
    return GetTransform()->Position();
}

}  // namespace Quorvin
