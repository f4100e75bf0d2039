// Voxel bodies in code: parts of 5x5x5 cubes (cells of 0.1 m) over a 0.5 m box collider, an owner
// with health, and a battle level that receives the removal passes.
#include "BattleFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemManager.h"
#include "engine/physics/Joint.h"
#include "engine/render/InstancedCubes.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/LevelParticleController.h"
#include "game/battle/VoxelPart.h"

namespace battle_test {
namespace {

// A part is indexed by x * 25 + y * 5 + z, because Part() adds the cubes with x in the outer loop
// and z in the inner one. The middle cube is 2 * 25 + 2 * 5 + 2 = 62, and its +z neighbour is 63.
// Tests that pick cubes by index rely on that loop order.
constexpr int kCells = 5;
constexpr int kCubes = kCells * kCells * kCells;
// Layers are numbers here and become bit masks in Part(): layer 8 gives 1 << 8 = 256, layer 3
// gives 1 << 3 = 8.
constexpr int kHitLayer = 8;
constexpr int kOtherLayer = 3;

// Builds a body by hand instead of loading one. Body() comes first, as Part() hangs its objects
// under root and FightLevel() links the level to owner. root->Initialize() follows once the parts
// are listed, since it works on the lists that Part() fills.
struct VoxelFixture : BattleFixture {
    // The base set-up runs first because it provides app, which the particle system manager is
    // installed on. The break tests need that manager for their bursts to emit and advance with
    // the frames.
    void SetUp() override {
        BattleFixture::SetUp();
        engine::ParticleSystemManager::Install(app);
    }

    // A body root owned by a bare fighter with health; parts are added with Part().
    CollisionRoot* Body(bool withOwner = true) {
        // Each call makes a new body and points root and comPoint at it. A former body stays in
        // the scene until a test destroys it, so tests that step frames between cases destroy
        // theirs first.
        GameObject* object = GameObject::Create("Body");
        root = object->AddComponent<CollisionRoot>();
        // The links run both ways: the health and the root know the fighter, and the fighter knows
        // both. Without an owner the body stands for something like a weapon, and owner and health
        // are left as they were.
        if (withOwner) {
            owner = object->AddComponent<CharacterBase>();
            owner->_characterTeam = CharacterTeam::Enemy;
            health = object->AddComponent<HealthComponent>();
            health->_character = owner;
            health->_startHealth = 10.0f;
            // The start health is set before this call, so the fighter begins alive with 10.
            health->Initialize();
            owner->_healthComponent = health;
            owner->_collisionRoot = root;
            root->_character = owner;
        }
        comPoint = GameObject::Create("COM", object->GetTransform())->GetTransform();
        root->_comPoint = comPoint;
        return root;
    }

    // Parts must be added before root->Initialize(). The position is in world space, and a main
    // part is one whose loss kills the owner.
    CollisionPart* Part(const std::string& name, Vector3 position, bool isMain = false) {
        GameObject* object = GameObject::Create(name, root->GetTransform());
        object->SetLayer(kHitLayer);
        object->GetTransform()->SetPosition(position);
        auto* box = object->AddComponent<engine::BoxCollider>();
        // Five cells of 0.1 give 0.5, so the box encloses the cubes: the outermost centres lie at
        // 0.2 and half a cell more reaches 0.25.
        box->SetSize(Vector3(0.5f));
        auto* body = object->AddComponent<engine::Rigidbody>();
        // Without gravity a part stays where it was put while frames run, so positions and
        // velocities can be compared with exact numbers.
        body->SetUseGravity(false);
        // The intact look and the cubes are separate children of one part, so a hit can switch
        // between them: the origin's renderer goes off and the voxel object goes on.
        GameObject* originObject = GameObject::Create("Origin", object->GetTransform());
        auto* origin = originObject->AddComponent<OriginPart>();
        origin->Collider = box;
        origin->Renderer = originObject->AddComponent<engine::MeshRenderer>();
        GameObject* voxels = GameObject::Create("Voxels", object->GetTransform());
        auto* cubes = voxels->AddComponent<engine::InstancedCubes>();
        // The colour is built from the grid place, so no two cubes share one. Cube (1, 2, 2) is
        // (0.1, 0.2, 0.2), for example, which lets a test tell from a removal record which cube it
        // came from.
        for (int x = 0; x < kCells; ++x)
            for (int y = 0; y < kCells; ++y)
                for (int z = 0; z < kCells; ++z)
                    cubes->Add(Vector3(x - 2, y - 2, z - 2) * 0.1f, engine::Color(0.1f * x, 0.1f * y, 0.1f * z, 1.0f),
                               Vector3(0.096f));
        auto* voxel = voxels->AddComponent<VoxelPart>();
        voxel->_cubes = cubes;
        // A fixed marking radius of impulse x 0.021: at the capped impulse of 5 it reaches the six
        // neighbours 0.1 away, not the diagonals.
        voxel->_damageModifier = {0.021f, 0.021f};
        // Bakes the block records and their neighbours from the cubes, so it has to come after the
        // loop that adds them. Blocks() can be read from here on, even before the root is
        // initialized.
        voxel->RefreshInEditor();
        auto* part = object->AddComponent<CollisionPart>();
        part->Rigidbody = body;
        part->Origin = origin;
        part->Voxel = voxel;
        // Contacts are filtered by this mask while the part is attached; once it breaks off, the
        // broken mask takes over. The two share no layer, so a test can tell which one is in
        // force.
        part->_defaultLayerMask = 1 << kHitLayer;
        part->_brokenLayerMask = 1 << kOtherLayer;
        auto* rig = object->AddComponent<CharacterPartEntity>();
        rig->_rigidbody = body;
        rig->_collisionPart = part;
        // The root finds its parts and rigs through these lists, not by searching its children. A
        // part left out of them would be neither initialized nor counted.
        root->_parts.emplace_back(part);
        root->_rigs.emplace_back(rig);
        if (isMain) root->_mainParts.emplace_back(part);
        return part;
    }

    // A level the owner fights in, with a break particle template of `burst` cubes.
    Level* FightLevel(int burst = 400, float duration = 3.0f) {
        MakeLevel(nullptr, nullptr);
        // Named by its burst: pools are per template name.
        GameObject* particleObject = GameObject::Create("VoxelBreak" + std::to_string(burst), holder->GetTransform());
        auto* particles = particleObject->AddComponent<engine::ParticleSystem>();
        particles->main.duration = duration;
        particles->main.loop = false;
        // The lifetime far exceeds the duration and the start speed is zero, so particles neither
        // expire nor drift from the places written into them while a test reads them.
        particles->main.startLifetime = 100.0f;
        particles->main.startSpeed = 0.0f;
        particles->main.playOnAwake = false;
        particles->main.maxParticles = 400;
        particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        // With no steady rate, the particles come from the single burst at time 0, which makes the
        // emitted number exactly `burst` as long as it stays within maxParticles.
        particles->emission.rateOverTime = 0.0f;
        particles->emission.SetBursts({engine::ParticleSystemBurst(0.0f, burst)});
        controller = level->GetGameObject()->AddComponent<LevelParticleController>();
        controller->_voxelBreakParticle = particles;
        level->_levelParticleController = controller;
        level->Initialize();
        // A body without an owner gets no level here. With one, the parts reach the level through
        // their fighter, which is how a removal pass plays its break and how broken parts find
        // their new parent.
        if (owner) owner->SetOwnerLevel(level);
        return level;
    }

    // nearbyint follows the current rounding mode, by default half to even: 0.5 * 255 = 127.5
    // becomes 128. The clamp comes before the cast, because converting an out-of-range float to an
    // 8-bit integer is undefined.
    static std::uint8_t Channel(float v) {
        return static_cast<std::uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    }

    // The direction is expected to have length 1, so that the length of the impulse vector equals
    // `impulse`. The defaults describe a hit at the world origin along +z.
    static VoxelCollideInfo Contact(float impulse, Vector3 point = Vector3(0.0f), Vector3 direction = {0, 0, 1}) {
        return VoxelCollideInfo{direction * impulse, point};
    }

    CollisionRoot* root = nullptr;
    CharacterBase* owner = nullptr;
    HealthComponent* health = nullptr;
    engine::Transform* comPoint = nullptr;
    LevelParticleController* controller = nullptr;
};

}  // namespace

// --- voxel view -----------------------------------------------------------------------------

TEST_F(VoxelFixture, BakedNeighboursFollowTheGrid) {
    Body();
    // The part sits at the world origin, so the local places of its cubes are world places too and
    // contact points can be given directly in cube coordinates.
    VoxelPart* voxel = Part("Arm", Vector3(0.0f))->GetVoxelPart();
    const auto& blocks = voxel->Blocks();
    ASSERT_EQ(blocks.size(), static_cast<std::size_t>(kCubes));
    // A corner has three neighbours, the middle of a face five, the centre all six.
    EXPECT_EQ(blocks[0].SideBlocks().size(), 3u);
    // Index 60 is cube (2, 2, 0), the middle of the -z face: it lacks just the neighbour beyond
    // that face.
    EXPECT_EQ(blocks[2 * 25 + 2 * 5 + 0].SideBlocks().size(), 5u);
    const VoxelBlock& centre = blocks[2 * 25 + 2 * 5 + 2];
    EXPECT_EQ(centre.SideBlocks().size(), static_cast<std::size_t>(VoxelBlock::MaxSidesCount));
    // The result is an index into the blocks, not a block. From cube (2, 2, 2) a direction of +z
    // leads to (2, 2, 3).
    EXPECT_EQ(centre.HitSideBlock({0, 0, 1}, blocks), 2 * 25 + 2 * 5 + 3);
    // Only the surface is drawn: the inner 3x3x3 lies buried.
    root->Initialize();
    EXPECT_TRUE(centre.IsBuried(blocks));
    EXPECT_EQ(voxel->Cubes()->VisibleCount(), kCubes - 27);
    // Cubes rewritten after the baking (as a skin does) get fresh records with their neighbours.
    voxel->Cubes()->Add(Vector3(0.3f, 0, 0), engine::Color::red, Vector3(0.096f));
    // The cube added at x = 0.3 lies one cell beyond the +x face, whose centres are at 0.2.
    // Initialize() notices that cubes and baked records no longer agree and bakes again, 126
    // records in all.
    voxel->Initialize();
    ASSERT_EQ(voxel->Blocks().size(), static_cast<std::size_t>(kCubes + 1));
    EXPECT_EQ(voxel->Blocks().back().SideBlocks().size(), 1u);  // it touches the +x face only
    EXPECT_EQ(voxel->AliveBlocksCount(), kCubes + 1);
}

// The low and high cases separate the two limits. An impulse of 0.99 would still give a radius of
// about 0.0208 that holds the centre cube, so its zero marks come from the minimum. An impulse of
// 500 would reach 10.5 m and take all 125 cubes if it were not capped at 5.
TEST_F(VoxelFixture, TakeDamageFollowsTheBreakForceRange) {
    struct Case {
        const char* name;
        float impulse;
        bool damaged;
        int marked;  // cubes within impulse-capped-at-5 x 0.021 of the centre
    };
    const Case cases[] = {
        {"just below the minimum", 0.99f, false, 0},
        {"at the minimum: radius 0.021 holds the centre cube", 1.0f, true, 1},
        {"at the maximum: radius 0.105 holds the centre and its six neighbours", 5.0f, true, 7},
        {"far above the maximum counts as the maximum", 500.0f, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Body();
        VoxelPart* voxel = Part("Arm", Vector3(0.0f))->GetVoxelPart();
        root->Initialize();
        EXPECT_EQ(voxel->TakeDamage(Contact(c.impulse)), c.damaged);
        EXPECT_EQ(voxel->MarkedCount(), c.marked);
    }
}

TEST_F(VoxelFixture, TheBudgetRefusesASecondContactUntilTheRemovalPassButAFailedMarkingSpendsNothing) {
    Body();
    VoxelPart* voxel = Part("Arm", Vector3(0.0f))->GetVoxelPart();
    root->Initialize();
    ASSERT_TRUE(voxel->TakeDamage(Contact(5.0f)));
    // The count is the number of contacts accepted since the last removal pass. With the default
    // budget one contact uses it up, so the next is refused and adds no marks.
    EXPECT_EQ(voxel->CurrentCollisionsCount(), 1);
    EXPECT_FALSE(voxel->TakeDamage(Contact(5.0f, {0.1f, 0, 0})));
    EXPECT_EQ(voxel->MarkedCount(), 7);
    voxel->TryDestroyMarkedBlocks();
    EXPECT_EQ(voxel->CurrentCollisionsCount(), 0);
    EXPECT_TRUE(voxel->TakeDamage(Contact(5.0f, {0.1f, 0, 0})));

    // A marking that never gets dense enough keeps its cubes listed and the budget untouched.
    Body();
    VoxelPart* sparse = Part("Leg", Vector3(0.0f))->GetVoxelPart();
    // A ratio no marking can reach. TakeDamage() still returns true, yet the contact is not
    // charged, and so a second one is accepted without a removal pass in between.
    sparse->_minCollisionDencityRatio = 1000.0f;
    root->Initialize();
    EXPECT_TRUE(sparse->TakeDamage(Contact(5.0f)));
    EXPECT_EQ(sparse->CurrentCollisionsCount(), 0);
    // All three steps along the impulse listed their cubes: more than the first step's seven.
    EXPECT_GT(sparse->MarkedCount(), 7);
    EXPECT_TRUE(sparse->TakeDamage(Contact(5.0f)));
}

TEST_F(VoxelFixture, TheRemovalPassCountsEveryListingHidesTheCubesAndReportsToTheLevel) {
    Body();
    VoxelPart* voxel = Part("Arm", Vector3(0.0f))->GetVoxelPart();
    // Room for two contacts in one pass, so the same cubes can be listed twice before they are
    // removed.
    voxel->_maxCollisionsCountInFrame = 2;
    FightLevel();
    root->Initialize();
    ASSERT_TRUE(voxel->TakeDamage(Contact(5.0f)));
    ASSERT_TRUE(voxel->TakeDamage(Contact(5.0f)));  // the same seven cubes, listed again
    ASSERT_EQ(voxel->MarkedCount(), 14);
    voxel->TryDestroyMarkedBlocks();
    EXPECT_EQ(voxel->MarkedCount(), 0);
    // The alive count drops by listings, not by distinct cubes: two contacts of seven give 125 -
    // 14 = 111, although just seven cubes vanish. The full break ratio works on this number, so
    // overlapping hits bring a break nearer.
    EXPECT_EQ(voxel->AliveBlocksCount(), kCubes - 14);
    // Seven inner cubes went; the twelve edge cubes of the inner 3x3x3 they uncovered are drawn
    // now, its eight corner cubes stay buried.
    EXPECT_EQ(voxel->Cubes()->VisibleCount(), kCubes - 27 + 12);
    // There is one record per listing, in the order of the contacts: 0 to 6 belong to the first
    // and 7 to 13 to the second, which is why record 7 repeats the colour of record 0.
    ASSERT_EQ(voxel->VoxelInfos().size(), 14u);
    const VoxelBlock& centre = voxel->Blocks()[2 * 25 + 2 * 5 + 2];
    EXPECT_FALSE(centre.IsActive());
    // Records follow the listings: the lowest index first, the centre's -x neighbour.
    const VoxelBlock& first = voxel->Blocks()[1 * 25 + 2 * 5 + 2];
    EXPECT_NEAR(glm::length(voxel->VoxelInfos().front().Position - Vector3(-0.1f, 0, 0)), 0.0f, 1e-5f);
    EXPECT_EQ(voxel->VoxelInfos().front().Color, first.Color());
    EXPECT_EQ(voxel->VoxelInfos()[7].Color, first.Color());  // listed again by the second contact
    // One removal pass plays one break for all it removed, however many contacts led to it.
    EXPECT_EQ(controller->PlayedBreaks(), 1);
}

// The comparison is strict. At a ratio of 0.4 the limit is 125 * 0.4 = 50: 75 listings leave 50
// alive and do not qualify, 76 leave 49 and do. At a ratio of 1 the first lost cube is enough.
TEST_F(VoxelFixture, TheFullBreakRatioHoldsBelowItsShareOfAliveCubes) {
    struct Case {
        float ratio;
        int removedListings;
        bool canBreak;
    };
    // 125 cubes: the default 0.4 needs fewer than 50 alive.
    for (Case c : {Case{0.4f, 0, false}, Case{0.4f, 75, false}, Case{0.4f, 76, true}, Case{1.0f, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " removed " << c.removedListings);
        Body(false);
        VoxelPart* voxel = Part("Arm", Vector3(0.0f))->GetVoxelPart();
        voxel->_aliveRatioForFullBreak = c.ratio;
        // Raises the budget above the 76 contacts made before the single removal pass; otherwise
        // the later ones would be refused and not counted.
        voxel->_maxCollisionsCountInFrame = 1000;
        root->Initialize();
        // Listing one cube per contact (radius 0.021 around a cube's centre); the same cube may
        // be listed again, as the count does not look at which.
        for (int i = 0; i < c.removedListings; ++i) voxel->TakeDamage(Contact(1.0f, voxel->BlockPosition(voxel->Blocks()[0])));
        voxel->TryDestroyMarkedBlocks();
        EXPECT_EQ(voxel->CanBreakByRatio(), c.canBreak);
    }
}

// After a removal the next two passes leave the marks alone and the third removes them, for a rate
// of 3. The first removal comes without a wait of its own.
TEST_F(VoxelFixture, RemovalWaitsForItsFrameRateCountdown) {
    Body(false);
    VoxelPart* voxel = Part("Arm", Vector3(0.0f))->GetVoxelPart();
    voxel->_collisionFrameRate = 3;
    root->Initialize();
    voxel->TryDestroyMarkedBlocks();  // nothing marked: the countdown keeps falling
    voxel->TakeDamage(Contact(5.0f));
    voxel->TryDestroyMarkedBlocks();  // the first pass after a marking removes at once
    EXPECT_EQ(voxel->AliveBlocksCount(), kCubes - 7);
    voxel->TakeDamage(Contact(5.0f, {0.2f, 0.2f, 0.2f}));
    // The number is stored instead of written out, since what matters is that the two waiting
    // passes leave it unchanged.
    const int marked = voxel->MarkedCount();
    voxel->TryDestroyMarkedBlocks();
    voxel->TryDestroyMarkedBlocks();
    EXPECT_EQ(voxel->MarkedCount(), marked);
    voxel->TryDestroyMarkedBlocks();
    EXPECT_EQ(voxel->MarkedCount(), 0);
}

// --- break particles ------------------------------------------------------------------------

TEST_F(VoxelFixture, ABurstOfNRecordsReadsBackNParticlesWithTheirPlacesAndColours) {
    struct Case {
        const char* name;
        int burst;   // particles the template emits
        int shown;   // particles that carry a cube
    };
    for (Case c : {Case{"enough particles", 400, 6}, Case{"a template emitting fewer than the cubes", 4, 4}}) {
        SCOPED_TRACE(c.name);
        Body();
        FightLevel(c.burst);
        VoxelBreakInfo info;
        const engine::Color colors[] = {{0.5f, 0.0f, 1.0f, 1.0f}, {1.5f, -0.2f, 0.25f, 1.0f}, {0.1f, 0.2f, 0.3f, 0.4f},
                                        {1, 1, 1, 1},            {0, 0, 0, 1},               {0.9f, 0.8f, 0.7f, 1.0f}};
        // The places differ from record to record, so a particle that received the wrong record
        // would fail the position check. The colours include channels above 1 and below 0 on
        // purpose.
        for (int i = 0; i < 6; ++i) info.Voxels.push_back({Vector3(i * 0.3f, 1.0f + i * 0.1f, -0.5f), colors[i]});
        info.Count = 6;
        info.Force = {0, 0, 1};
        info.Position = {0.75f, 1.25f, -0.5f};
        level->PlayVoxelBreak(info);
        Frames(1);  // the burst emits in the animation step; its particles are written in the late pass
        const auto bursts = controller->CreatedParticles();
        ASSERT_EQ(bursts.size(), 1u);
        engine::ParticleSystem* burst = bursts.front();
        EXPECT_EQ(burst->GetTransform()->Parent(), level->SpawnObjectsRoot());
        std::vector<engine::Particle> live;
        // GetParticles() fills the vector and returns the number alive. With a burst of 4 and six
        // records the first four records are shown and the rest are dropped.
        ASSERT_EQ(burst->GetParticles(live), c.shown);
        for (int i = 0; i < c.shown; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(glm::length(live[i].position - info.Voxels[i].Position), 0.0f, 1e-4f);
            const engine::Color& want = info.Voxels[i].Color;
            EXPECT_EQ(live[i].startColor,
                      engine::Color32(Channel(want.r), Channel(want.g), Channel(want.b), Channel(want.a)));
        }
        // 0.5 x 255 = 127.5 rounds to the even 128; out-of-range channels are clamped.
        EXPECT_EQ(live[0].startColor.r, 128);
        if (c.shown > 1) {
            EXPECT_EQ(live[1].startColor.r, 255);
            EXPECT_EQ(live[1].startColor.g, 0);
        }
        // Dispose() hands the burst back before the level goes away, and the frame afterwards lets
        // the destruction happen, so the next case starts with a level of its own.
        level->Dispose();
        level->GetGameObject()->SetActive(false);
        engine::Object::Destroy(level->GetGameObject());
        Frames(1);
    }
}

// A burst of 3 s pauses at 3 - 2 = 1 s. It is still running about 0.9 s after the start and paused
// at about 1.1 s. Pausing keeps its particles lying in place rather than letting the system
// finish.
TEST_F(VoxelFixture, BurstsPauseTwoSecondsBeforeTheirEndAndGoBackToThePoolWithTheLevel) {
    Body();
    FightLevel(400, 3.0f);
    VoxelBreakInfo info;
    info.Count = 1;
    info.Voxels.push_back({Vector3(0.0f), engine::Color::white});
    level->PlayVoxelBreak(info);
    Frames(1);
    engine::ParticleSystem* burst = controller->CreatedParticles().front();
    EXPECT_TRUE(burst->isPlaying());
    Seconds(0.9f);
    EXPECT_FALSE(burst->isPaused());
    Seconds(0.2f);
    EXPECT_TRUE(burst->isPaused());
    level->Dispose();
    // The level's Dispose() empties the list and switches the burst off without destroying it, so
    // the pointer stays valid and can be compared with the one handed out after the next
    // Initialize().
    EXPECT_TRUE(controller->CreatedParticles().empty());
    EXPECT_FALSE(burst->GetGameObject()->ActiveSelf());
    // A second break takes the pooled burst again.
    level->Initialize();
    level->PlayVoxelBreak(info);
    EXPECT_EQ(controller->CreatedParticles().front(), burst);
}

// --- body parts -----------------------------------------------------------------------------

TEST_F(VoxelFixture, InitializeSetsTeamsWaitsKinematicForTheMatchAndIsSafeTwice) {
    Body();
    CollisionPart* arm = Part("Arm", Vector3(0, 1, 0));
    CollisionPart* leg = Part("Leg", Vector3(0, 0, 0));
    int lost = 0;
    // Counts the reports the root passes on. If the second Initialize() had subscribed to the
    // parts again, one break would be counted twice and the number of parts left would be off as
    // well.
    root->OnPartOnConnectionLost.Subscribe([&](CollisionPart*) { ++lost; });
    root->Initialize();
    root->Initialize();
    EXPECT_EQ(root->LeftPartsCount(), 2);
    EXPECT_EQ(arm->Team, CharacterTeam::Enemy);
    EXPECT_EQ(arm->Character.Get(), owner);
    EXPECT_EQ(arm->GetGameObject()->GetComponent<CharacterPartEntity>()->Team, CharacterTeam::Enemy);
    EXPECT_TRUE(arm->GetRigidbody()->IsKinematic());
    EXPECT_TRUE(arm->GetOriginPart()->GetRenderer()->Enabled());  // the intact view
    EXPECT_FALSE(arm->GetVoxelPart()->GetGameObject()->ActiveSelf());
    // Until the match starts the bodies are kinematic, so no force or contact moves them.
    // StartMatch() releases them.
    root->StartMatch();
    EXPECT_FALSE(leg->GetRigidbody()->IsKinematic());
    Frames(1);
    EXPECT_NEAR(comPoint->Position().y, 0.5f, 1e-5f);  // the average of the two rigs
    arm->BreakPart();
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(root->LeftPartsCount(), 1);
}

// Both balls follow the same path into the arm, and just the one whose layer is in the part's mask
// does damage. The other leaves the intact view and all the cubes untouched.
TEST_F(VoxelFixture, AContactOnTheMaskSwitchesThePartToItsVoxelView) {
    struct Case {
        int layer;
        bool damaged;
    };
    for (Case c : {Case{kHitLayer, true}, Case{kOtherLayer, false}}) {
        SCOPED_TRACE(c.layer);
        Body();
        CollisionPart* arm = Part("Arm", Vector3(0, 1, 0));
        root->Initialize();
        root->StartMatch();
        GameObject* ball = GameObject::Create("Ball");
        ball->SetLayer(c.layer);
        ball->GetTransform()->SetPosition({0, 1, -1});
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
        auto* body = ball->AddComponent<engine::Rigidbody>();
        body->SetUseGravity(false);
        body->SetMass(3.0f);
        body->SetVelocity({0, 0, 10});
        // The ball's centre has to travel from z = -1 to about -0.35, where its 0.1 radius meets
        // the box at -0.25. At 10 m/s that takes 0.065 s, well within the time given.
        Seconds(0.3f);
        EXPECT_EQ(arm->WasDamaged(), c.damaged);
        EXPECT_EQ(arm->GetVoxelPart()->GetGameObject()->ActiveSelf(), c.damaged);
        EXPECT_EQ(arm->GetOriginPart()->GetRenderer()->Enabled(), !c.damaged);
        // The fighter's body ran its removal pass on its own.
        EXPECT_EQ(arm->GetVoxelPart()->AliveBlocksCount() < kCubes, c.damaged);
        // The stored impulse is a direction of length 1, and zero before the first accepted
        // contact. The strength of the hit is not kept in it.
        EXPECT_NEAR(glm::length(arm->LastImpulse()), c.damaged ? 1.0f : 0.0f, 1e-4f);
        engine::Object::Destroy(ball);
        engine::Object::Destroy(root->GetGameObject());
        Frames(1);
    }
}

// The contact is handed in directly, without physics, so the seven marks are known. A fighter's
// body removes them during the next frame; one without an owner keeps them until
// CheckDestruction() is called for it.
TEST_F(VoxelFixture, OnlyAFightersBodyRunsItsOwnRemovalPass) {
    for (bool withOwner : {true, false}) {
        SCOPED_TRACE(withOwner ? "fighter" : "weapon");
        Body(withOwner);
        CollisionPart* part = Part("Blade", Vector3(0.0f));
        root->Initialize();
        part->HandleDamage(Contact(5.0f));
        ASSERT_TRUE(part->WasDamaged());
        Frames(1);
        EXPECT_EQ(part->GetVoxelPart()->MarkedCount(), withOwner ? 0 : 7);
        root->CheckDestruction();  // what a weapon runs for its body
        EXPECT_EQ(part->GetVoxelPart()->MarkedCount(), 0);
        engine::Object::Destroy(root->GetGameObject());
        Frames(1);
    }
}

// Two conditions must hold together: the impulse is strictly above 2000, and the alive cubes have
// already fallen below the full break ratio when the contact arrives.
TEST_F(VoxelFixture, AContactAboveTheBreakImpulseBreaksOnlyAMostlyDestroyedPart) {
    struct Case {
        const char* name;
        bool destroyedFirst;
        float impulse;
        bool breaks;
    };
    const Case cases[] = {
        {"mostly destroyed, above", true, 2000.5f, true},
        {"mostly destroyed, at the threshold", true, 2000.0f, false},
        {"intact, far above", false, 1e5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Body();
        CollisionPart* arm = Part("Arm", Vector3(0.0f));
        // The capped impulse of 5 gives 5 * 0.2 = 1 m, while the farthest cube centre is about
        // 0.35 m from the middle.
        arm->GetVoxelPart()->_damageModifier = {0.2f, 0.2f};  // a radius of 1 m takes every cube
        root->Initialize();
        if (c.destroyedFirst) {
            arm->HandleDamage(Contact(5.0f));
            // Marks do not lower the alive count until a removal pass has run, so the pass must
            // come before the second contact for the part to count as destroyed.
            root->CheckDestruction();
        }
        arm->HandleDamage(Contact(c.impulse));
        EXPECT_EQ(arm->IsBroken, c.breaks);
        engine::Object::Destroy(root->GetGameObject());
        Frames(1);
    }
}

// A and B each hang on the other. Breaking A takes away B's last support, so B breaks within the
// same call and reports back to A, which is already broken by then. Without that guard the two
// would go on breaking each other.
TEST_F(VoxelFixture, BreakingOffIsIdempotentAndMutualPartsBreakOnceEach) {
    Body();
    FightLevel();
    CollisionPart* a = Part("A", Vector3(0, 1, 0));
    CollisionPart* b = Part("B", Vector3(0, 2, 0));
    Part("C", Vector3(0, 3, 0));
    a->_connectedParts.emplace_back(b);
    b->_connectedParts.emplace_back(a);
    auto* joint = a->GetGameObject()->AddComponent<engine::FixedJoint>();
    joint->SetConnectedBody(b->GetRigidbody());
    a->Joints.emplace_back(joint);
    int aLost = 0, bLost = 0;
    a->OnConnectionLost.Subscribe([&](CollisionPart*) { ++aLost; });
    b->OnConnectionLost.Subscribe([&](CollisionPart*) { ++bLost; });
    root->Initialize();
    a->BreakPart();
    a->BreakPart();
    b->BreakPart();
    EXPECT_EQ(aLost, 1);
    EXPECT_EQ(bLost, 1);
    EXPECT_TRUE(a->IsBroken);
    EXPECT_TRUE(b->IsBroken);
    EXPECT_EQ(root->LeftPartsCount(), 1);
    EXPECT_EQ(a->CollisionMask(), 1 << kOtherLayer);
    // A part that breaks off is released even though StartMatch() was not called, as it has to
    // fall freely from then on.
    EXPECT_FALSE(a->GetRigidbody()->IsKinematic());
    Frames(1);
    EXPECT_EQ(a->GetGameObject()->GetComponent<engine::FixedJoint>(), nullptr);
}

// A part counts the connected parts it has lost and breaks when the count reaches the length of
// its list. Here the list has two entries, so the first loss gives 1 of 2 and holds, and the
// second gives 2 of 2.
TEST_F(VoxelFixture, APartBreaksOffWhenEveryPartItHangsOnIsLost) {
    Body();
    CollisionPart* upper = Part("Upper", Vector3(0, 3, 0));
    CollisionPart* other = Part("Other", Vector3(0, 2, 0));
    CollisionPart* both = Part("Both", Vector3(0, 1, 0));
    CollisionPart* loose = Part("Loose", Vector3(0, 0, 0));
    both->_connectedParts = {engine::Ref<CollisionPart>(upper), engine::Ref<CollisionPart>(other)};
    root->Initialize();
    upper->BreakPart();
    EXPECT_FALSE(both->IsBroken);
    EXPECT_EQ(both->DisconnectedPartsCount(), 1);
    other->BreakPart();
    EXPECT_TRUE(both->IsBroken);
    EXPECT_FALSE(loose->IsBroken);  // no connected parts: never through this rule
}

TEST_F(VoxelFixture, AJointBreakBreaksThePartOff) {
    Body();
    CollisionPart* arm = Part("Arm", Vector3(0, 1, 0));
    auto* joint = arm->GetGameObject()->AddComponent<engine::FixedJoint>();
    joint->SetBreakForce(10.0f);
    arm->Joints.emplace_back(joint);
    root->Initialize();
    // The push needs a dynamic body; a kinematic one would ignore the impulse and the joint would
    // carry no load.
    root->StartMatch();
    // With gravity off the joint has nothing to carry, so these frames show that it holds at rest
    // and that the later push is what breaks it.
    Frames(2);
    EXPECT_FALSE(arm->IsBroken);
    arm->GetRigidbody()->AddForce({0, 0, 50}, engine::ForceMode::Impulse);
    Frames(3);
    EXPECT_TRUE(arm->IsBroken);
    EXPECT_EQ(root->LeftPartsCount(), 0);
}

// The report of the lost head kills the owner, whose death disposes the body while BreakPart() is
// still running. The rest of the break must still be carried out: the neck follows and the head is
// moved under the level's spawn root.
TEST_F(VoxelFixture, LosingAMainPartKillsTheOwnerAlsoWhenTheDeathDisposesTheBodyInsideTheBreak) {
    Body();
    FightLevel();
    CollisionPart* head = Part("Head", Vector3(0, 2, 0), true);
    CollisionPart* neck = Part("Neck", Vector3(0, 1, 0));
    neck->_connectedParts.emplace_back(head);
    Part("Hips", Vector3(0, 0, 0), true);
    // As a fighter does on death: the body is disposed from inside the part's report.
    health->OnKilled.Subscribe([&] { root->Dispose(); });
    int full = 0;
    root->OnFullBroken.Subscribe([&] { ++full; });
    root->Initialize();
    head->BreakPart();
    EXPECT_FALSE(health->IsAlive());
    EXPECT_TRUE(head->IsBroken);
    EXPECT_TRUE(neck->IsBroken);  // the part hanging on it followed
    EXPECT_EQ(head->GetTransform()->Parent(), level->SpawnObjectsRoot());
    // The hips were never lost, so the body is not fully broken even though its owner is dead.
    EXPECT_EQ(full, 0);
    Frames(1);
}

TEST_F(VoxelFixture, OnFullBrokenIsRaisedWhenTheLastPartIsLost) {
    Body();
    CollisionPart* a = Part("A", Vector3(0, 1, 0));
    CollisionPart* b = Part("B", Vector3(0, 0, 0));
    int full = 0;
    root->OnFullBroken.Subscribe([&] { ++full; });
    root->Initialize();
    a->BreakPart();
    EXPECT_EQ(full, 0);
    b->BreakPart();
    EXPECT_EQ(full, 1);
    EXPECT_EQ(root->LeftPartsCount(), 0);
}

// Where a broken part goes is decided when it breaks: under the level's own spawn root while the
// level runs, and under the finish's root once the level has been disposed.
TEST_F(VoxelFixture, BrokenPartsGoUnderTheSpawnRootAndAfterTheLevelsDisposeUnderTheFinishRoot) {
    for (bool disposed : {false, true}) {
        SCOPED_TRACE(disposed ? "after Dispose" : "during the fight");
        Body();
        FightLevel();
        CollisionPart* arm = Part("Arm", Vector3(0, 1, 0));
        arm->_afterDisconnectForce = 3.0f;
        root->Initialize();
        root->StartMatch();
        if (disposed) level->Dispose();
        // The hitter has no collider or body. It just supplies the layer that the part's mask
        // checks, so physics adds no contact of its own.
        GameObject* hitter = GameObject::Create("Hitter");
        hitter->SetLayer(kHitLayer);
        engine::Collision contact;
        contact.gameObject = hitter;
        contact.impulse = {5, 0, 0};
        engine::ContactPoint point;
        // The contact point is the arm's centre in world space, which puts it within reach of
        // cubes to mark.
        point.point = {0, 1, 0};
        contact.contacts.push_back(point);
        arm->OnCollisionEnter(contact);
        ASSERT_TRUE(arm->WasDamaged());
        arm->BreakPart();
        EXPECT_EQ(arm->GetTransform()->Parent(), disposed ? finish->SpawnObjectsRoot() : level->_spawnObjectsRoot.Get());
        // The change of parent keeps the world position, so the part does not jump when it comes
        // loose.
        EXPECT_NEAR(glm::length(arm->GetTransform()->Position() - Vector3(0, 1, 0)), 0.0f, 1e-5f);
        Frames(1);
        // Pushed along the last contact (no connected parts), the impulse over the body's mass.
        const Vector3 v = arm->GetRigidbody()->Velocity();
        // The size of the push comes from _afterDisconnectForce and just its direction from the
        // contact: an impulse of 5 along +x still gives 3 divided by the mass.
        EXPECT_NEAR(v.x, 3.0f / arm->GetRigidbody()->Mass(), 0.05f);
        engine::Object::Destroy(hitter);
        engine::Object::Destroy(level->GetGameObject());
        engine::Object::Destroy(root->GetGameObject());
        Frames(1);
    }
}

}  // namespace battle_test
