// Whole fights, headless on one thread: every level of the shipped locations settings is loaded
// from its template and fought to the end (or to a time cap) as the game runs it - physics,
// fighters with their controllers, the enemy's bot states, voxel bodies, particles, tweens,
// animators and the UI's per-frame work, with nothing drawn. The player's side is steered by a
// scripted finger drag through its input reader.
//
// Two figures:
//  - game seconds simulated per wall second (goal: at least 80 times real time);
//  - the whole frame's cost over raw Bullet stepping the same bodies and joints (goal: at most
//    1.2). A plain btDiscreteDynamicsWorld mirrors the engine's world: before each of the
//    engine's physics steps every body, static object, trigger and joint is copied into it (made
//    the first time, removed when gone) with its pose, velocities, forces, sleep state and joint
//    settings, and the mirror is stepped by the same dt. Both worlds then do the same Bullet
//    work, step for step, in the same run. The copying and the mirror's step are timed apart and
//    left out of the engine's time.
// Runs with the mirror and plain runs take turns; the figures are medians over rounds. A fault
// (a level that does not load, fighters missing, no physics steps, poses that are not numbers,
// no hit in any fight, a mirror that disturbs the fight) makes the program exit non-zero; slow
// figures do not.
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <LinearMath/btTransformUtil.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatorSystem.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/CollisionFilter.h"
#include "engine/physics/detail/PhysicsWorld.h"
#include "engine/physics/detail/Records.h"
#include "engine/render/Render.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UI.h"
#include "game/GameTypes.h"
#include "game/battle/CharacterBase.h"
#include "game/battle/HealthComponent.h"
#include "game/battle/Level.h"
#include "game/core/assetlinks/GuidMapper.h"
#include "game/core/input/CommonInputReader.h"
#include "game/core/input/NewInputInfo.h"
#include "game/core/pools/PoolUtils.h"
#include "game/core/time/TimeManager.h"
#include "game/flow/LocalGameInitializeEntity.h"
#include "game/levels/CommonLocationsSettings.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace pd = engine::physics::detail;

constexpr double kGoalTimesRealTime = 80.0;
constexpr double kGoalOverRaw = 1.2;
constexpr int kFramesPerSecond = 60;
// The scripted finger: how near (metres along the fight line) it stops closing in, and the
// frames of one swing at the enemy and back.
constexpr float kNear = 1.2f;
constexpr int kSwing = 40;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// This thread's processor time: what the fight cost on its one core, whatever else the machine runs.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

// ---------------------------------------------------------------- the raw mirror

// What the mirror's pair filter needs of each of its objects: the engine pairs two objects only
// when their layers collide, when one of them moves (a dynamic body; for a trigger, anything
// with a body) and when they are not parts of one body.
struct PairInfo {
    enum : unsigned { kDynamic = 1, kTrigger = 2, kHasBody = 4 };
    unsigned flags = 0;
    const void* owner = nullptr;  // the engine body it is or rides on
};

struct MirrorFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        auto* a = static_cast<const PairInfo*>(
            static_cast<btCollisionObject*>(p0->m_clientObject)->getUserPointer());
        auto* b = static_cast<const PairInfo*>(
            static_cast<btCollisionObject*>(p1->m_clientObject)->getUserPointer());
        if (!a || !b) return true;
        if (a->owner && a->owner == b->owner) return false;
        auto* oa = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* ob = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!oa->checkCollideWith(ob) || !ob->checkCollideWith(oa))
            return false;  // bodies a joint keeps apart
        if ((a->flags | b->flags) & PairInfo::kTrigger)
            return ((a->flags | b->flags) & PairInfo::kHasBody) != 0;
        return ((a->flags | b->flags) & PairInfo::kDynamic) != 0;
    }
};

// A copy of a shape: boxes, spheres, capsules, compounds of them and empty shapes (all the
// engine makes); nullptr for anything else.
std::unique_ptr<btCollisionShape> CloneShape(const btCollisionShape* s,
                                             std::vector<std::unique_ptr<btCollisionShape>>& children) {
    std::unique_ptr<btCollisionShape> out;
    switch (s->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            auto* box = static_cast<const btBoxShape*>(s);
            auto copy = std::make_unique<btBoxShape>(box->getHalfExtentsWithMargin());
            copy->setMargin(box->getMargin());
            out = std::move(copy);
            break;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            out = std::make_unique<btSphereShape>(static_cast<const btSphereShape*>(s)->getRadius());
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(s);
            const btScalar r = c->getRadius(), h = 2 * c->getHalfHeight();
            if (c->getUpAxis() == 0)
                out = std::make_unique<btCapsuleShapeX>(r, h);
            else if (c->getUpAxis() == 2)
                out = std::make_unique<btCapsuleShapeZ>(r, h);
            else
                out = std::make_unique<btCapsuleShape>(r, h);
            break;
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCompoundShape*>(s);
            auto copy =
                std::make_unique<btCompoundShape>(c->getDynamicAabbTree() != nullptr, c->getNumChildShapes());
            for (int i = 0; i < c->getNumChildShapes(); ++i) {
                std::unique_ptr<btCollisionShape> child = CloneShape(c->getChildShape(i), children);
                if (!child) return nullptr;
                copy->addChildShape(c->getChildTransform(i), child.get());
                children.push_back(std::move(child));
            }
            out = std::move(copy);
            break;
        }
        case EMPTY_SHAPE_PROXYTYPE:
            out = std::make_unique<btEmptyShape>();
            break;
        default:
            return nullptr;
    }
    out->setLocalScaling(s->getLocalScaling());
    return out;
}

class RawMirror {
public:
    RawMirror() { world_.getPairCache()->setOverlapFilterCallback(&filter_); }
    ~RawMirror() {
        for (auto& [key, c] : constraints_)
            world_.removeConstraint(c.copy.get());
        for (auto& [key, o] : objects_)
            world_.removeCollisionObject(o.copy.get());
    }

    // Makes the mirror match the engine's world as it is now (at the start of its step).
    [[gnu::noinline]] void Sync(btDiscreteDynamicsWorld& engine, btScalar dt) {
        ++generation_;
        world_.setGravity(engine.getGravity());
        world_.getSolverInfo() = engine.getSolverInfo();
        world_.setForceUpdateAllAabbs(engine.getForceUpdateAllAabbs());
        btCollisionObjectArray& objects = engine.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i)
            SyncObject(objects[i], dt);
        for (auto it = objects_.begin(); it != objects_.end();) {
            if (it->second.generation == generation_) {
                ++it;
                continue;
            }
            DropConstraintsOf(it->second.copy.get());
            world_.removeCollisionObject(it->second.copy.get());
            it = objects_.erase(it);
        }
        for (int i = 0; i < engine.getNumConstraints(); ++i)
            SyncConstraint(engine.getConstraint(i));
        for (auto it = constraints_.begin(); it != constraints_.end();) {
            if (it->second.generation == generation_) {
                ++it;
                continue;
            }
            world_.removeConstraint(it->second.copy.get());
            it = constraints_.erase(it);
        }
    }

    [[gnu::noinline]] void Step(btScalar dt) { world_.stepSimulation(dt, 0, dt); }
    int Manifolds() { return world_.getDispatcher()->getNumManifolds(); }
    int Bodies() const { return world_.getNumCollisionObjects(); }
    int Joints() const { return world_.getNumConstraints(); }
    // Something of the engine's world the mirror cannot copy (the figures then mean less).
    const std::string& Unsupported() const { return unsupported_; }

private:
    struct Object {
        std::unique_ptr<btCollisionObject> copy;
        std::unique_ptr<btCollisionShape> shape;
        std::vector<std::unique_ptr<btCollisionShape>> children;
        PairInfo pair;
        const btCollisionShape* sourceShape = nullptr;
        int sourceFlags = 0;
        int group = 0, mask = 0;
        std::uint64_t generation = 0;
    };
    struct Constraint {
        std::unique_ptr<btGeneric6DofSpring2Constraint> copy;
        const btRigidBody* a = nullptr;
        const btRigidBody* b = nullptr;
        std::uint64_t generation = 0;
    };

    // The layers and pairing class of an engine object, read from the record it points back at.
    static void Classify(const btCollisionObject* o, PairInfo& pair, int& group, int& mask) {
        pair = {};
        group = btBroadphaseProxy::DefaultFilter;
        mask = btBroadphaseProxy::AllFilter;
        if (o->getUserIndex() == pd::kObjectBody) {
            auto* b = static_cast<const pd::BodyRec*>(o->getUserPointer());
            group = static_cast<int>(b->layerBits);
            mask = static_cast<int>(b->collideMask);
            pair.owner = b;
            pair.flags = PairInfo::kHasBody | (b->desc.isKinematic ? 0u : unsigned(PairInfo::kDynamic));
        } else if (o->getUserIndex() == pd::kObjectCollider) {
            auto* c = static_cast<const pd::ColliderRec*>(o->getUserPointer());
            group = static_cast<int>(1u << (c->desc.layer & 31));
            mask = c->filter ? static_cast<int>(c->filter->CollideMask(c->desc.layer)) : -1;
            pair.owner = c->body;
            pair.flags = (c->desc.isTrigger ? unsigned(PairInfo::kTrigger) : 0u) |
                         (c->body ? unsigned(PairInfo::kHasBody) : 0u);
        }
    }

    void Add(Object& m, const btCollisionObject* source) {
        if (auto* rb = btRigidBody::upcast(m.copy.get()))
            world_.addRigidBody(rb, m.group, m.mask);
        else
            world_.addCollisionObject(m.copy.get(), m.group, m.mask);
        if (!source->isActive() || source->isStaticObject()) world_.updateSingleAabb(m.copy.get());
    }

    Object* Make(const btCollisionObject* source) {
        Object m;
        m.shape = CloneShape(source->getCollisionShape(), m.children);
        if (!m.shape) {
            unsupported_ = "shape type " + std::to_string(source->getCollisionShape()->getShapeType());
            return nullptr;
        }
        if (const btRigidBody* s = btRigidBody::upcast(source)) {
            const btScalar mass = s->getInvMass() > 0 ? 1 / s->getInvMass() : 0;
            btRigidBody::btRigidBodyConstructionInfo info(
                mass, nullptr, m.shape.get(), mass > 0 ? s->getLocalInertia() : btVector3(0, 0, 0));
            info.m_startWorldTransform = s->getWorldTransform();
            info.m_linearDamping = s->getLinearDamping();
            info.m_angularDamping = s->getAngularDamping();
            info.m_linearSleepingThreshold = s->getLinearSleepingThreshold();
            info.m_angularSleepingThreshold = s->getAngularSleepingThreshold();
            auto rb = std::make_unique<btRigidBody>(info);
            rb->setFlags(s->getFlags());
            rb->setLinearFactor(s->getLinearFactor());
            rb->setAngularFactor(s->getAngularFactor());
            m.copy = std::move(rb);
        } else {
            m.copy = std::make_unique<btCollisionObject>();
            m.copy->setCollisionShape(m.shape.get());
            m.copy->setWorldTransform(source->getWorldTransform());
        }
        btCollisionObject& c = *m.copy;
        c.setCollisionFlags(source->getCollisionFlags());
        c.setFriction(source->getFriction());
        c.setRollingFriction(source->getRollingFriction());
        c.setSpinningFriction(source->getSpinningFriction());
        c.setRestitution(source->getRestitution());
        c.setContactProcessingThreshold(source->getContactProcessingThreshold());
        c.setCcdMotionThreshold(source->getCcdMotionThreshold());
        c.setCcdSweptSphereRadius(source->getCcdSweptSphereRadius());
        c.setInterpolationWorldTransform(source->getInterpolationWorldTransform());
        Classify(source, m.pair, m.group, m.mask);
        m.sourceShape = source->getCollisionShape();
        m.sourceFlags = source->getCollisionFlags();
        auto [it, added] = objects_.insert_or_assign(source, std::move(m));
        Object& stored = it->second;
        stored.copy->setUserPointer(&stored.pair);
        Add(stored, source);
        return &stored;
    }

    void SyncObject(const btCollisionObject* source, btScalar dt) {
        auto it = objects_.find(source);
        Object* m = nullptr;
        if (it != objects_.end()) {
            m = &it->second;
            PairInfo pair;
            int group, mask;
            Classify(source, pair, group, mask);
            // A new shape or a changed kind (static, kinematic, dynamic): made again, as the
            // engine rebuilds its own.
            if (m->sourceShape != source->getCollisionShape() ||
                m->sourceFlags != source->getCollisionFlags()) {
                DropConstraintsOf(m->copy.get());
                world_.removeCollisionObject(m->copy.get());
                objects_.erase(it);
                m = nullptr;
            } else if (group != m->group || mask != m->mask || pair.owner != m->pair.owner ||
                       pair.flags != m->pair.flags) {
                world_.removeCollisionObject(m->copy.get());
                m->pair = pair;
                m->group = group;
                m->mask = mask;
                Add(*m, source);
            }
        }
        if (!m) m = Make(source);
        if (!m) return;
        m->generation = generation_;
        btCollisionObject& c = *m->copy;
        const bool moved = !(c.getWorldTransform() == source->getWorldTransform());
        c.setWorldTransform(source->getWorldTransform());
        c.setFriction(source->getFriction());
        c.setRestitution(source->getRestitution());
        if (c.getActivationState() != source->getActivationState())
            c.forceActivationState(source->getActivationState());
        c.setDeactivationTime(source->getDeactivationTime());
        const btRigidBody* s = btRigidBody::upcast(source);
        btRigidBody* rb = btRigidBody::upcast(&c);
        if (!s || !rb) {
            c.setInterpolationWorldTransform(source->getInterpolationWorldTransform());
            if (moved && !source->isActive()) world_.updateSingleAabb(&c);
            return;
        }
        if (rb->getInvMass() != s->getInvMass()) {
            rb->setMassProps(s->getInvMass() > 0 ? 1 / s->getInvMass() : 0, s->getLocalInertia());
            rb->updateInertiaTensor();
        }
        rb->setDamping(s->getLinearDamping(), s->getAngularDamping());
        rb->setSleepingThresholds(s->getLinearSleepingThreshold(), s->getAngularSleepingThreshold());
        rb->setLinearFactor(s->getLinearFactor());
        rb->setAngularFactor(s->getAngularFactor());
        rb->setGravity(s->getGravity());
        rb->setLinearVelocity(s->getLinearVelocity());
        rb->setAngularVelocity(s->getAngularVelocity());
        rb->setInterpolationLinearVelocity(s->getInterpolationLinearVelocity());
        rb->setInterpolationAngularVelocity(s->getInterpolationAngularVelocity());
        if (s->isKinematicObject()) {
            // The mirror's step derives a kinematic body's velocity from where it was; put that
            // one step back along the velocity the engine's step derived.
            btTransform before;
            btTransformUtil::integrateTransform(s->getWorldTransform(), -s->getLinearVelocity(),
                                                -s->getAngularVelocity(), dt, before);
            rb->setInterpolationWorldTransform(before);
        } else {
            rb->setInterpolationWorldTransform(source->getInterpolationWorldTransform());
        }
        rb->updateInertiaTensor();
        // The engine's step has added gravity to its forces already; the mirror's step adds its own.
        rb->clearForces();
        btVector3 force = s->getTotalForce();
        if (s->isActive() && !s->isStaticOrKinematicObject() && s->getInvMass() > 0)
            force -= s->getGravity() / s->getInvMass();
        rb->applyCentralForce(force);
        rb->applyTorque(s->getTotalTorque());
        if (moved && !source->isActive()) world_.updateSingleAabb(&c);
    }

    btRigidBody* Mirrored(const btRigidBody& source) {
        if (&source == &btTypedConstraint::getFixedBody()) return &btTypedConstraint::getFixedBody();
        auto it = objects_.find(&source);
        return it == objects_.end() ? nullptr : btRigidBody::upcast(it->second.copy.get());
    }

    void SyncConstraint(btTypedConstraint* source) {
        if (source->getConstraintType() != D6_SPRING_2_CONSTRAINT_TYPE) {
            unsupported_ = "constraint type " + std::to_string(source->getConstraintType());
            return;
        }
        auto* s = static_cast<btGeneric6DofSpring2Constraint*>(source);
        auto it = constraints_.find(source);
        if (it != constraints_.end() &&
            (it->second.a != &s->getRigidBodyA() || it->second.b != &s->getRigidBodyB())) {
            world_.removeConstraint(it->second.copy.get());
            constraints_.erase(it);
            it = constraints_.end();
        }
        if (it == constraints_.end()) {
            btRigidBody* a = Mirrored(s->getRigidBodyA());
            btRigidBody* b = Mirrored(s->getRigidBodyB());
            if (!a || !b) {
                unsupported_ = "a joint on a body outside the world";
                return;
            }
            Constraint m;
            m.copy = std::make_unique<btGeneric6DofSpring2Constraint>(
                *a, *b, s->getFrameOffsetA(), s->getFrameOffsetB(), s->getRotationOrder());
            m.a = &s->getRigidBodyA();
            m.b = &s->getRigidBodyB();
            // Bodies a joint keeps apart in the engine stay apart in the mirror.
            const bool apart = !s->getRigidBodyA().checkCollideWith(&s->getRigidBodyB());
            world_.addConstraint(m.copy.get(), apart);
            it = constraints_.emplace(source, std::move(m)).first;
        }
        Constraint& m = it->second;
        m.generation = generation_;
        btGeneric6DofSpring2Constraint& c = *m.copy;
        c.setFrames(s->getFrameOffsetA(), s->getFrameOffsetB());
        *c.getTranslationalLimitMotor() = *s->getTranslationalLimitMotor();
        for (int i = 0; i < 3; ++i)
            *c.getRotationalLimitMotor(i) = *s->getRotationalLimitMotor(i);
        // Bullet reads per-axis stop values only where their flag is set, as the engine sets them.
        for (int dof = 0; dof < 6; ++dof) {
            c.setParam(BT_CONSTRAINT_STOP_ERP, s->getParam(BT_CONSTRAINT_STOP_ERP, dof), dof);
            c.setParam(BT_CONSTRAINT_STOP_CFM, s->getParam(BT_CONSTRAINT_STOP_CFM, dof), dof);
        }
        c.setEnabled(s->isEnabled());
        c.setBreakingImpulseThreshold(s->getBreakingImpulseThreshold());
        c.setOverrideNumSolverIterations(s->getOverrideNumSolverIterations());
    }

    void DropConstraintsOf(const btCollisionObject* copy) {
        for (auto it = constraints_.begin(); it != constraints_.end();) {
            if (&it->second.copy->getRigidBodyA() == copy || &it->second.copy->getRigidBodyB() == copy) {
                world_.removeConstraint(it->second.copy.get());
                it = constraints_.erase(it);
            } else {
                ++it;
            }
        }
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    MirrorFilter filter_;
    std::unordered_map<const btCollisionObject*, Object> objects_;
    std::unordered_map<const btTypedConstraint*, Constraint> constraints_;
    std::uint64_t generation_ = 0;
    std::string unsupported_;
};

// Hooks on the engine's Bullet world: the time inside its own step, and, with a mirror, the
// mirror brought up to date before the step and stepped (both timed apart) just before or just
// after the engine's own step. Whichever runs second finds Bullet's code and branch history
// warm, so runs take both orders and the figures combine them.
enum class Mirror { None, Before, After };

struct StepHooks {
    RawMirror* mirror = nullptr;
    bool rawFirst = false;
    Clock::time_point begin;
    btScalar dt = 0;
    double insideBullet = 0;  // the engine's world, pre-tick to post-tick
    double mirrorSync = 0;
    double mirrorStep = 0;
    std::int64_t steps = 0;
    std::int64_t manifoldsOurs = 0, manifoldsRaw = 0;

    void Attach(btDynamicsWorld& world) {
        world.setInternalTickCallback(&Before, this, true);
        world.setInternalTickCallback(&After, this, false);
    }
    void StepMirror() {
        const auto start = Clock::now();
        mirror->Step(dt);
        mirrorStep += Since(start);
        manifoldsRaw += mirror->Manifolds();
    }
    static void Before(btDynamicsWorld* world, btScalar dt) {
        auto* h = static_cast<StepHooks*>(world->getWorldUserInfo());
        h->dt = dt;
        if (h->mirror) {
            const auto start = Clock::now();
            h->mirror->Sync(*static_cast<btDiscreteDynamicsWorld*>(world), dt);
            h->mirrorSync += Since(start);
            if (h->rawFirst) h->StepMirror();
        }
        h->begin = Clock::now();
    }
    static void After(btDynamicsWorld* world, btScalar) {
        auto* h = static_cast<StepHooks*>(world->getWorldUserInfo());
        h->insideBullet += Since(h->begin);
        ++h->steps;
        if (!h->mirror) return;
        h->manifoldsOurs += world->getDispatcher()->getNumManifolds();
        if (!h->rawFirst) h->StepMirror();
    }
};

// ---------------------------------------------------------------- one fight

struct FightResult {
    bool ok = false;
    std::string fault;
    double gameSeconds = 0;   // scaled game time simulated
    double realSeconds = 0;   // unscaled frame time simulated
    double wall = 0;          // the engine's frames, less the mirror
    double cpu = 0;           // this thread's time over the frames (plain runs: the engine's alone)
    double insideBullet = 0;  // of which inside the engine's Bullet step
    double raw = 0;           // the mirror's steps
    std::int64_t frames = 0, steps = 0;
    std::int64_t manifoldsOurs = 0, manifoldsRaw = 0;
    int bodies = 0, joints = 0;
    bool finished = false, won = false, hit = false;
    float health[2] = {0, 0};  // the player's and the enemy's at the end
    std::uint64_t poseHash = 0;
    std::string unsupported;
};

engine::Transform* FindPart(engine::GameObject* root, const std::string& name) {
    if (root->Name() == name) return root->GetTransform();
    for (const auto& child : root->Children())
        if (engine::Transform* t = FindPart(child.get(), name)) return t;
    return nullptr;
}

std::uint64_t PoseHash(const std::vector<engine::GameObject*>& roots) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    const auto mix = [&](float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 0x100000001b3ull;
    };
    for (engine::GameObject* root : roots)
        for (engine::Rigidbody* b : root->GetComponentsInChildren<engine::Rigidbody>(true)) {
            const engine::Vector3 p = b->GetTransform()->Position();
            const engine::Quaternion q = b->GetTransform()->Rotation();
            mix(p.x), mix(p.y), mix(p.z), mix(q.w), mix(q.x), mix(q.y), mix(q.z);
        }
    return h;
}

Quorvin::CommonLocationsSettings* LoadLocations() {
    return engine::Resources::Load<Quorvin::CommonLocationsSettings>("Settings/CommonLocationsSettings");
}

// The level of that name in the tutorial or the looping locations.
Quorvin::CommonLevelInfo* FindLevel(Quorvin::CommonLocationsSettings* settings, const std::string& name) {
    if (!settings) return nullptr;
    for (auto* locations : {&settings->TutorialLocationInfos(), &settings->LocationInfos()})
        for (Quorvin::CommonLocationInfo& location : *locations)
            for (Quorvin::CommonLevelInfo& level : location.LevelInfos)
                if (level.Name == name) return &level;
    return nullptr;
}

// Each fight has an application of its own (and with it its own resource store and physics
// world), so every run starts from the same state.
FightResult Fight(const std::string& levelName, double capSeconds, Mirror mirrorOrder) {
    const bool mirrored = mirrorOrder != Mirror::None;
    FightResult r;
    engine::ApplicationConfig config;
    config.headless = true;
    config.realClock = false;
    config.frameStep = 1.0 / kFramesPerSecond;
    engine::Application app(config);
    app.SetTargetFrameRate(kFramesPerSecond);
    // The systems of a headless game, as the program installs them; nothing is drawn.
    engine::render::Install(app, engine::RenderMode::Headless);
    engine::TweenSystem::Install(app);
    engine::AnimatorSystem::Install(app);
    engine::ParticleSystemManager::Install(app);
    engine::physics::Install(app);
    engine::ui::UISystem::Install(app);

    Quorvin::CommonLevelInfo* info = FindLevel(LoadLocations(), levelName);
    Quorvin::CommonLevel* prototype = info ? info->Load() : nullptr;
    if (!prototype) {
        r.fault = "the level template does not load";
        return r;
    }
    engine::GameObject* root = engine::Instantiate(prototype->GetGameObject());
    auto* level = root ? root->GetComponent<Quorvin::Level>() : nullptr;
    if (!level) {
        r.fault = "the template has no battle level";
        if (root) engine::Object::DestroyImmediate(root);
        return r;
    }
    level->OnLevelFinished.Subscribe([&r](const Quorvin::CommonLevelFinishInfo& finish) {
        r.finished = true;
        r.won = finish.IsWin;
    });
    // The game makes its services during start-up, long before a fight; here the time-scale
    // service (and the scene locator it reads) would otherwise be made from templates at the
    // first strong hit, inside the timed frames.
    Quorvin::TimeManager::Instance();
    // The game's start-up fills the pools of what fights spawn again and again (the voxel debris
    // bursts); without it the first hits would build their copies inside the timed frames.
    if (auto* startup = engine::Resources::Load<GameLoading::LocalGameInitializeEntity>("Startup/LocalGame"))
        for (const Quorvin::PoolInitializeInfo& pool : startup->InitializeInfos())
            Quorvin::PoolUtils::Initialize(pool, false);
    level->Initialize();
    level->StartLevel();
    app.Step();
    Quorvin::CharacterBase* player = level->PlayerCharacter();
    Quorvin::CharacterBase* enemy = level->EnemyCharacter();
    auto* reader = player ? player->GetGameObject()->GetComponent<Quorvin::CommonInputReader>() : nullptr;
    engine::Transform* hand = player ? FindPart(player->GetGameObject(), "HandR") : nullptr;
    engine::Transform* chest = enemy ? FindPart(enemy->GetGameObject(), "Torso") : nullptr;
    engine::Transform* playerHips = player ? FindPart(player->GetGameObject(), "Hips") : nullptr;
    engine::Transform* enemyHips = enemy ? FindPart(enemy->GetGameObject(), "Hips") : nullptr;
    if (!player || !enemy || !reader || !hand || !chest || !playerHips || !enemyHips) {
        r.fault = "the fighters, the player's input reader or their parts are missing";
        engine::Object::DestroyImmediate(root);
        return r;
    }
    const engine::Ref<Quorvin::CharacterBase> playerRef = player, enemyRef = enemy;
    const float playerStart = player->GetHealthComponent()->CurrentHealth();
    const float enemyStart = enemy->GetHealthComponent()->CurrentHealth();

    RawMirror mirror;
    StepHooks hooks;
    hooks.mirror = mirrored ? &mirror : nullptr;
    hooks.rawFirst = mirrorOrder == Mirror::Before;
    btDiscreteDynamicsWorld& bullet = engine::PhysicsSystem::Get().World().Bullet();
    hooks.Attach(bullet);

    const double gameStart = engine::Time::GameTime(), realStart = engine::Time::UnscaledTime();
    const int frames = static_cast<int>(capSeconds * kFramesPerSecond);
    double wall = 0;
    const double cpuStart = ThreadSeconds();
    reader->OnPointerDownEvent.Raise(engine::Vector2(270, 480));
    for (int frame = 0; frame < frames && !level->IsLevelFinished(); ++frame) {
        // A finger that closes in on the enemy while it is far and, once near, swings the
        // weapon hand at its chest and back, so the fight goes on instead of both falling off.
        if (playerRef && enemyRef) {
            const engine::Vector3 gap = enemyHips->Position() - playerHips->Position();
            engine::Vector3 d = chest->Position() - hand->Position();
            if (std::abs(gap.z) < kNear && (frame % kSwing) >= kSwing / 2) d = -d;
            Quorvin::NewInputInfo drag;
            drag.FrameDelta = engine::Vector2(d.z, d.y) * 20.0f;
            reader->OnDrag.Raise(drag);
        }
        const double mirrorBefore = hooks.mirrorSync + hooks.mirrorStep;
        const auto start = Clock::now();
        app.Step();
        wall += Since(start) - (hooks.mirrorSync + hooks.mirrorStep - mirrorBefore);
        ++r.frames;
    }
    r.cpu = ThreadSeconds() - cpuStart;
    bullet.setInternalTickCallback(nullptr, nullptr, true);
    bullet.setInternalTickCallback(nullptr, nullptr, false);

    r.gameSeconds = engine::Time::GameTime() - gameStart;
    r.realSeconds = engine::Time::UnscaledTime() - realStart;
    r.wall = wall;
    r.insideBullet = hooks.insideBullet;
    r.raw = hooks.mirrorStep;
    r.steps = hooks.steps;
    r.manifoldsOurs = hooks.manifoldsOurs;
    r.manifoldsRaw = hooks.manifoldsRaw;
    r.bodies = bullet.getNumCollisionObjects();
    r.joints = bullet.getNumConstraints();
    r.unsupported = mirror.Unsupported();
    if (playerRef && enemyRef) {
        r.hit = player->GetHealthComponent()->CurrentHealth() != playerStart ||
                enemy->GetHealthComponent()->CurrentHealth() != enemyStart;
        r.poseHash = PoseHash({player->GetGameObject(), enemy->GetGameObject()});
        r.health[0] = player->GetHealthComponent()->CurrentHealth();
        r.health[1] = enemy->GetHealthComponent()->CurrentHealth();
    }
    r.hit = r.hit || r.finished;
    bool finite = true;
    for (engine::Rigidbody* b : root->GetComponentsInChildren<engine::Rigidbody>(true)) {
        const engine::Vector3 p = b->GetTransform()->Position();
        finite &= std::isfinite(p.x + p.y + p.z);
    }
    engine::Object::DestroyImmediate(root);
    if (r.steps == 0)
        r.fault = "no physics step ran";
    else if (!finite)
        r.fault = "a body's position is not a number";
    else if (mirrored && !r.unsupported.empty())
        r.fault = "the mirror cannot copy " + r.unsupported;
    r.ok = r.fault.empty();
    return r;
}

// ---------------------------------------------------------------- running

// The names of the levels of the locations settings, tutorial ones first, each once.
std::vector<std::string> ShippedLevels() {
    engine::Application app;
    std::vector<std::string> out;
    Quorvin::CommonLocationsSettings* settings = LoadLocations();
    if (!settings) return out;
    auto add = [&](std::vector<Quorvin::CommonLocationInfo>& locations) {
        for (Quorvin::CommonLocationInfo& location : locations)
            for (Quorvin::CommonLevelInfo& level : location.LevelInfos)
                if (std::find(out.begin(), out.end(), level.Name) == out.end()) out.push_back(level.Name);
    };
    add(settings->TutorialLocationInfos());
    add(settings->LocationInfos());
    return out;
}

}  // namespace

// Options: --rounds=N (rounds of every level with and without the mirror, default 5),
// --seconds=S (game seconds a fight may last, default 60), --level=NAME (that level only),
// --one=NAME (plain fights of that level only, as many as the rounds, for a profiler; with
// --mirror beside the raw mirror: valgrind --tool=callgrind --toggle-collect='engine::Application::Step()'
// then gives the instructions of both worlds' steps, free of the machine's noise).
int main(int argc, char** argv) {
    int rounds = 5;
    double cap = 60.0;
    std::string only, one;
    bool mirrorOne = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) == 0) rounds = std::max(1, std::atoi(argv[i] + 9));
        if (std::strncmp(argv[i], "--seconds=", 10) == 0) cap = std::max(1.0, std::atof(argv[i] + 10));
        if (std::strncmp(argv[i], "--level=", 8) == 0) only = argv[i] + 8;
        if (std::strncmp(argv[i], "--one=", 6) == 0) one = argv[i] + 6;
        if (std::strcmp(argv[i], "--mirror") == 0) mirrorOne = true;
    }
    engine::RegisterEngineComponents();
    Quorvin::RegisterGameTypes();
    Quorvin::GuidMapper::Parse();
    std::vector<std::string> levels = ShippedLevels();
    if (!one.empty()) only = one;
    if (!only.empty())
        levels.erase(
            std::remove_if(levels.begin(), levels.end(), [&](const std::string& n) { return n != only; }),
            levels.end());
    if (levels.empty()) {
        std::fprintf(stderr, "fight bench: no level to fight in Settings/CommonLocationsSettings\n");
        return 1;
    }
    if (!one.empty()) {
        bool ok = true;
        for (int i = 0; i < rounds; ++i) {
            FightResult r = Fight(levels[0], cap, mirrorOne ? Mirror::After : Mirror::None);
            std::printf(
                "%s: %.1f game s in %.3f s, %.1fx real time, %s (health: player %.1f, enemy %.1f), poses %016llx%s%s\n",
                one.c_str(), r.gameSeconds, r.wall, r.wall > 0 ? r.gameSeconds / r.wall : 0.0,
                !r.finished ? "cap"
                : r.won     ? "won"
                            : "lost",
                r.health[0], r.health[1], static_cast<unsigned long long>(r.poseHash), r.ok ? "" : ", fault: ",
                r.fault.c_str());
            ok &= r.ok;
        }
        return ok ? 0 : 1;
    }

    // Per level and round: a plain run and one run beside the mirror in each order, the kinds
    // taking turns at going first. A round's ratio over raw is the geometric mean of its two
    // orders, which cancels the warm-cache advantage of whichever side runs second.
    constexpr Mirror kKinds[] = {Mirror::None, Mirror::After, Mirror::Before};
    struct PerLevel {
        std::vector<double> timesReal, timesRealCpu, overRaw, bulletOverRaw;
        FightResult last;
        std::uint64_t hash[3] = {0, 0, 0};
    };
    std::vector<PerLevel> per(levels.size());
    std::vector<double> roundTimesReal, roundTimesRealCpu, roundOverRaw, roundBulletOverRaw, orderOverRaw[3];
    bool faulty = false, anyHit = false, mirrorDisturbs = false;
    for (int round = 0; round < rounds; ++round) {
        double game = 0, plainWall = 0, plainCpu = 0, wall[3] = {}, inside[3] = {}, raw[3] = {};
        for (std::size_t l = 0; l < levels.size(); ++l) {
            double levelWall[3] = {}, levelInside[3] = {}, levelRaw[3] = {};
            for (int k = 0; k < 3; ++k) {
                const int kind = (round + k) % 3;
                FightResult r = Fight(levels[l], cap, kKinds[kind]);
                if (!r.ok) {
                    std::fprintf(stderr, "fight bench: %s: %s\n", levels[l].c_str(), r.fault.c_str());
                    faulty = true;
                    continue;
                }
                anyHit |= r.hit;
                per[l].hash[kind] = r.poseHash;
                if (kKinds[kind] == Mirror::None) {
                    per[l].timesReal.push_back(r.gameSeconds / r.wall);
                    per[l].timesRealCpu.push_back(r.gameSeconds / r.cpu);
                    game += r.gameSeconds;
                    plainWall += r.wall;
                    plainCpu += r.cpu;
                } else {
                    levelWall[kind] = r.wall, levelInside[kind] = r.insideBullet, levelRaw[kind] = r.raw;
                    wall[kind] += r.wall, inside[kind] += r.insideBullet, raw[kind] += r.raw;
                    per[l].last = r;
                }
            }
            if (levelRaw[1] > 0 && levelRaw[2] > 0) {
                per[l].overRaw.push_back(std::sqrt(levelWall[1] / levelRaw[1] * levelWall[2] / levelRaw[2]));
                per[l].bulletOverRaw.push_back(
                    std::sqrt(levelInside[1] / levelRaw[1] * levelInside[2] / levelRaw[2]));
            }
            // The mirror only reads the engine's world: the fight must not change beside it.
            if (per[l].hash[0] != per[l].hash[1] || per[l].hash[0] != per[l].hash[2]) {
                std::fprintf(stderr, "fight bench: %s ended in other poses beside the mirror\n", levels[l].c_str());
                mirrorDisturbs = true;
            }
        }
        if (plainWall > 0) roundTimesReal.push_back(game / plainWall);
        if (plainCpu > 0) roundTimesRealCpu.push_back(game / plainCpu);
        if (raw[1] > 0 && raw[2] > 0) {
            for (int k = 1; k < 3; ++k)
                orderOverRaw[k].push_back(wall[k] / raw[k]);
            roundOverRaw.push_back(std::sqrt(wall[1] / raw[1] * wall[2] / raw[2]));
            roundBulletOverRaw.push_back(std::sqrt(inside[1] / raw[1] * inside[2] / raw[2]));
        }
    }

    std::printf(
        "whole fights on the shipped levels, headless, one thread, release build; medians of %d rounds\n"
        "(per level and round a plain run and two beside the raw Bullet mirror, stepped before and\n"
        "after the engine's own step; ratios are the geometric means of the two orders).\n"
        "x real = game seconds per wall second, x cpu per second of this thread's processor time;\n"
        "frame/raw = the engine's whole frame time over raw Bullet's step time for the same bodies and\n"
        "joints; bullet/raw = the engine's time inside its Bullet step over raw's (near 1 when both\n"
        "worlds do the same work); manifolds o/r = contact manifolds per step, ours and raw's\n",
        rounds);
    std::printf("%-10s %7s %6s %6s %5s %5s %7s | %8s %8s %9s %10s | %13s\n", "level", "game s", "frames",
                "steps", "objs", "jnts", "result", "x real", "x cpu", "frame/raw", "bullet/raw",
                "manifolds o/r");
    for (std::size_t l = 0; l < levels.size(); ++l) {
        const FightResult& r = per[l].last;
        const double steps = std::max<double>(1, static_cast<double>(r.steps));
        std::printf("%-10s %7.1f %6lld %6lld %5d %5d %7s | %8.1f %8.1f %9.3f %10.3f | %6.1f %6.1f\n",
                    levels[l].c_str(), r.gameSeconds, static_cast<long long>(r.frames),
                    static_cast<long long>(r.steps), r.bodies, r.joints,
                    !r.finished ? "cap"
                    : r.won     ? "won"
                                : "lost",
                    Median(per[l].timesReal), Median(per[l].timesRealCpu), Median(per[l].overRaw),
                    Median(per[l].bulletOverRaw), r.manifoldsOurs / steps, r.manifoldsRaw / steps);
    }
    const double timesReal = Median(roundTimesReal), overRaw = Median(roundOverRaw);
    std::printf(
        "all levels: engine's Bullet step over raw %.3f; whole frame over raw with the mirror stepped after\n"
        "the engine %.3f, before it %.3f\n",
        Median(roundBulletOverRaw), Median(orderOverRaw[1]), Median(orderOverRaw[2]));
    const double timesRealCpu = Median(roundTimesRealCpu);
    std::printf(
        "game seconds per wall second: %.1fx real time (goal >= %.0f: %s); per second of this thread's\n"
        "processor time %.1fx (%s)\n",
        timesReal, kGoalTimesRealTime, timesReal >= kGoalTimesRealTime ? "met" : "NOT met", timesRealCpu,
        timesRealCpu >= kGoalTimesRealTime ? "met" : "NOT met");
    std::printf("engine's whole frame over raw Bullet: %.3f (goal <= %.1f: %s)\n", overRaw, kGoalOverRaw,
                overRaw <= kGoalOverRaw ? "met" : "NOT met");
    if (!anyHit) {
        std::fprintf(stderr, "fight bench: no fight landed a single hit\n");
        faulty = true;
    }
    if (mirrorDisturbs) {
        std::fprintf(stderr, "fight bench: a fight beside the mirror ended in other poses than without it\n");
        faulty = true;
    }
    return faulty ? 1 : 0;
}
