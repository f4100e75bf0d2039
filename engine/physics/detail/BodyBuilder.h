#pragma once
// Builds a body's Bullet state from its colliders and settings. A body with one solid collider
// uses that collider's shape directly (its centre of mass is the shape's centre); several
// colliders, or a centre of mass set by hand, make a compound whose children are placed around
// the principal frame, with the mass spread by volume.
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/detail/CollisionFilter.h"
#include "engine/physics/detail/Records.h"

namespace engine::physics::detail {

// Takes the body out of the world and drops every reference to its colliders' shapes, so they
// may change or die; BuildBody brings it back.
void UnbuildBody(btDiscreteDynamicsWorld& world, BodyRec& body);

// Shape, centre of mass, inertia, type and material; the body keeps its frame pose and velocities
// and joins the world. Returns the previous principal frame (joints re-anchor with it).
btTransform BuildBody(btDiscreteDynamicsWorld& world, BodyRec& body, const CollisionFilter& filter);

// Mass properties and kinematic/dynamic flags from the body's settings.
void ApplyBodyType(BodyRec& body);

// Velocity decay and freeze flags (cheap; applied at once when they change).
void ApplyDamping(BodyRec& body);
void ApplyFreezeFlags(BodyRec& body);
void ApplyGravityFlag(BodyRec& body, const btVector3& worldGravity);

}  // namespace engine::physics::detail
