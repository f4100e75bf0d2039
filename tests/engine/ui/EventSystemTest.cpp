// Event system: which object a pointer reaches (top-most raycast target, canvas groups,
// raycast targets, sorting, nested raycasters, 3D raycasters), the gesture events with their
// drag threshold and pointer ids, and the switches that stop input (disabled system, focus).
#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PhysicsRaycaster.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;

// Records every pointer event it gets as "name:Event#pointerId".
class Recorder : public UIBehaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IScrollHandler {
public:
    // Points to the fixture's log and is not owned. While it is null, events are dropped, which
    // covers the time between adding the component and setting this field.
    Log* log = nullptr;
    std::string tag;
    // With tag "b", a click by pointer 0 is stored as "b:Click#0". Tests compare these strings
    // exactly, so a changed format breaks their expected logs.
    void Add(const char* what, const PointerEventData& d) {
        if (log) log->push_back(tag + ":" + what + "#" + std::to_string(d.pointerId));
    }
    void OnPointerEnter(PointerEventData& d) override { Add("Enter", d); }
    void OnPointerExit(PointerEventData& d) override { Add("Exit", d); }
    void OnPointerDown(PointerEventData& d) override { Add("Down", d); }
    void OnPointerUp(PointerEventData& d) override { Add("Up", d); }
    void OnPointerClick(PointerEventData& d) override { Add("Click", d); }
    void OnInitializePotentialDrag(PointerEventData& d) override { Add("Potential", d); }
    void OnBeginDrag(PointerEventData& d) override { Add("BeginDrag", d); }
    void OnDrag(PointerEventData& d) override { Add("Drag", d); }
    void OnEndDrag(PointerEventData& d) override { Add("EndDrag", d); }
    void OnScroll(PointerEventData& d) override { Add("Scroll", d); }
};

// Only clicks, for "who got the click" tests.
class ClickCounter : public UIBehaviour, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class EventSystemTest : public UITest {
protected:
    // All recorders of a test write to the same log, so the order of events between different
    // objects can be checked as well.
    Recorder* Rec(Image* img, const std::string& tag) {
        auto* r = img->GetGameObject()->AddComponent<Recorder>();
        r->log = &log;
        r->tag = tag;
        return r;
    }
    ClickCounter* Counter(Image* img) { return img->GetGameObject()->AddComponent<ClickCounter>(); }
    // Asks for the raycast result without pressing anything, so no handlers run through it and no
    // pointer has to be released afterwards.
    GameObject* HitAt(Vector2 p) {
        PointerEventData d(events);
        d.position = p;
        std::vector<RaycastResult> hits;
        events->RaycastAll(d, hits);
        // The list comes sorted with the front-most hit first, and just that one is of interest.
        // No hit at all gives null.
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }
    Log log;
};

TEST_F(EventSystemTest, ClickReachesTheTopMostTarget) {
    Image* below = MakeImage("below", Root(), Vector2(0), Vector2(400, 400));
    Image* above = MakeImage("above", Root(), Vector2(0), Vector2(200, 200));
    ClickCounter* b = Counter(below);
    ClickCounter* a = Counter(above);
    Click(Px(0, 0));
    EXPECT_EQ(a->clicks, 1);
    EXPECT_EQ(b->clicks, 0);
    // The upper image ends at 100 and the lower one at 200, so 150 lies on the lower one alone.
    Click(Px(150, 0));  // outside the upper one
    EXPECT_EQ(b->clicks, 1);
    // Sibling order decides: moving the big one last puts it on top.
    below->GetTransform()->SetAsLastSibling();
    // The counts go on from before: the lower image reaches 2 and the other must stay at 1.
    Click(Px(0, 0));
    EXPECT_EQ(b->clicks, 2);
    EXPECT_EQ(a->clicks, 1);
}

TEST_F(EventSystemTest, NonBlockingGroupAndNonTargetsLetClicksThrough) {
    Image* below = MakeImage("below", Root(), Vector2(0), Vector2(400, 400));
    RectTransform* panel =
        MakeRect("panel", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(300, 300));
    Image* inPanel = MakeImage("inPanel", panel, Vector2(0), Vector2(200, 200));
    ClickCounter* b = Counter(below);
    ClickCounter* p = Counter(inPanel);
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    // The group sits on the panel, so it takes the image inside out of raycasts while "below",
    // outside the panel, stays a target.
    group->SetBlocksRaycasts(false);
    Click(Px(0, 0));
    EXPECT_EQ(p->clicks, 0);
    EXPECT_EQ(b->clicks, 1);

    // A nested group that ignores its parents blocks again.
    auto* inner = inPanel->GetGameObject()->AddComponent<CanvasGroup>();
    // The inner group blocks by default. The flag cuts it off from the panel's setting, so the
    // image becomes a target again.
    inner->SetIgnoreParentGroups(true);
    Click(Px(0, 0));
    EXPECT_EQ(p->clicks, 1);

    // Both group settings go back to blocking first, so the miss that follows can only come from
    // the image's own raycast flag.
    inner->SetIgnoreParentGroups(false);
    group->SetBlocksRaycasts(true);
    // The image still has its click handler. Without being a raycast target it is never hit, and
    // the click lands on what lies behind.
    inPanel->SetRaycastTarget(false);
    Click(Px(0, 0));
    EXPECT_EQ(p->clicks, 1);
    EXPECT_EQ(b->clicks, 2);
}

TEST_F(EventSystemTest, InvisibleButBlockingStillCatchesClicks) {
    Image* below = MakeImage("below", Root(), Vector2(0), Vector2(400, 400));
    // Covers the whole 1080 x 1920 screen with alpha 0 in its own colour, which makes it invisible
    // even without the group.
    Image* blocker = MakeImage("blocker", Root(), Vector2(0), Vector2(1080, 1920), Color(0, 0, 0, 0));
    ClickCounter* b = Counter(below);
    ClickCounter* k = Counter(blocker);
    // On the canvas object the group applies to both images, so their order still decides which
    // one gets the click.
    auto* group = canvasObject->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);  // a hidden user interface is still clickable
    Click(Px(0, 0));
    EXPECT_EQ(k->clicks, 1);
    EXPECT_EQ(b->clicks, 0);
}

TEST_F(EventSystemTest, HigherSortingCanvasIsHitFirst) {
    Image* base = MakeImage("base", Root(), Vector2(0), Vector2(400, 400));
    GameObject* top = CreateUIObject("TopCanvas");
    auto* topCanvas = top->AddComponent<Canvas>();
    top->AddComponent<CanvasScaler>();
    top->AddComponent<GraphicRaycaster>();
    // The canvases have separate raycasters, so their hits are merged and this order decides
    // between them. With 5 the popup is in front, with -5 it falls behind the main canvas.
    topCanvas->SetSortingOrder(5);
    Image* popup = MakeImage("popup", top->GetTransform(), Vector2(0), Vector2(100, 100));
    EXPECT_EQ(HitAt(Px(0, 0)), popup->GetGameObject());
    topCanvas->SetSortingOrder(-5);
    EXPECT_EQ(HitAt(Px(0, 0)), base->GetGameObject());
    // Nested canvas overriding sorting goes above its siblings.
    GameObject* nested = CreateUIObject("Nested", Root());
    auto* nc = nested->AddComponent<Canvas>();
    nested->AddComponent<GraphicRaycaster>();
    // As first sibling the nested canvas is drawn under "base". Until it overrides sorting it
    // takes part in the parent's order, so "base" is still hit in the next check.
    nested->GetTransform()->SetAsFirstSibling();
    Image* inNested = MakeImage("inNested", nested->GetTransform(), Vector2(0), Vector2(50, 50));
    static_cast<RectTransform*>(nested->GetTransform())->Stretch();
    EXPECT_EQ(HitAt(Px(0, 0)), base->GetGameObject());
    nc->SetOverrideSorting(true);
    // The order 1 now counts against the main canvas as a whole, and the sibling position no
    // longer matters.
    nc->SetSortingOrder(1);
    EXPECT_EQ(HitAt(Px(0, 0)), inNested->GetGameObject());
}

TEST_F(EventSystemTest, PageWithItsOwnRaycasterStopsWhenItIsDisabled) {
    Image* base = MakeImage("base", Root(), Vector2(0), Vector2(400, 400));
    GameObject* page = CreateUIObject("Page", Root());
    static_cast<RectTransform*>(page->GetTransform())->Stretch();
    // Its own canvas takes the page's graphics away from the main raycaster, so the button can be
    // reached only through the raycaster added next.
    page->AddComponent<Canvas>();
    auto* raycaster = page->AddComponent<GraphicRaycaster>();
    Image* button = MakeImage("button", page->GetTransform(), Vector2(0), Vector2(100, 100));
    EXPECT_EQ(HitAt(Px(0, 0)), button->GetGameObject());
    // The button stays visible but can no longer be hit, and the hit falls through to the image
    // behind the page.
    raycaster->SetEnabled(false);
    EXPECT_EQ(HitAt(Px(0, 0)), base->GetGameObject());
}

TEST_F(EventSystemTest, MasksCutOffHitsOutsideThem) {
    RectTransform* view =
        MakeRect("view", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(200, 200));
    view->GetGameObject()->AddComponent<RectMask2D>();
    // The item spans -300 to 300 and the mask -100 to 100. At 50 the point is inside both; at 250
    // it is on the item alone, and with nothing behind it the result is null.
    Image* item = MakeImage("item", view, Vector2(0, 0), Vector2(600, 100));
    EXPECT_EQ(HitAt(Px(50, 0)), item->GetGameObject());
    EXPECT_EQ(HitAt(Px(250, 0)), nullptr);  // on the item, outside the mask
}

class FakeRaycaster3D : public BaseRaycaster {
public:
    // Reported as hit wherever the pointer is. While it is null the raycaster finds nothing.
    Ref<GameObject> target;
    float distance = 5.0f;
    // Adds to the list without clearing or sorting it, because hits of other raycasters may
    // already be there.
    void Raycast(const PointerEventData& d, std::vector<RaycastResult>& out) override {
        if (!target) return;
        RaycastResult r;
        r.gameObject = target;
        r.module = this;
        r.distance = distance;
        r.screenPosition = d.position;
        out.push_back(r);
    }
};

TEST_F(EventSystemTest, ThreeDRaycasterSitsBelowOverlayUi) {
    GameObject* cube = GameObject::Create("cube");
    auto* cubeClicks = cube->AddComponent<ClickCounter>();
    // It needs no camera, since its hit does not depend on where the pointer is.
    auto* physics = eventSystemObject->AddComponent<FakeRaycaster3D>();
    physics->target = cube;
    Click(Px(0, 0));
    EXPECT_EQ(cubeClicks->clicks, 1);  // nothing of the UI there: the 3D object gets it
    Image* hud = MakeImage("hud", Root(), Vector2(0), Vector2(100, 100));
    ClickCounter* h = Counter(hud);
    // The fake raycaster still reports the cube here. The overlay image must win over it, and the
    // cube's count stays at 1.
    Click(Px(0, 0));
    EXPECT_EQ(h->clicks, 1);
    EXPECT_EQ(cubeClicks->clicks, 1);
}

TEST_F(EventSystemTest, WorldSpaceCanvasIsHitThroughItsCamera) {
    GameObject* camObject = GameObject::Create("Camera");
    // Ten units in front of the origin, looking along +z at the sign. The distance check at the
    // end builds on this 10.
    camObject->GetTransform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = camObject->AddComponent<Camera>();
    GameObject* sign = CreateUIObject("Sign");
    auto* world = sign->AddComponent<Canvas>();
    world->SetRenderMode(ui::RenderMode::WorldSpace);
    // A world canvas needs a camera to turn the pointer's pixel position into a ray.
    world->SetWorldCamera(camera);
    sign->AddComponent<GraphicRaycaster>();
    auto* signRect = static_cast<RectTransform*>(sign->GetTransform());
    // Switching to world space keeps the screen fit it had; place it at the origin instead.
    signRect->SetAnchoredPosition3D(Vector3(0));
    // The scale left over from the screen fit would change the sign's size, so it is reset before
    // sizes are given in world units.
    signRect->SetLocalScale(Vector3(1));
    signRect->SetSizeDelta(Vector2(4, 4));  // world units, facing the camera
    Image* panel = MakeImage("panel", signRect, Vector2(0), Vector2(2, 2));
    ClickCounter* clicks = Counter(panel);
    canvas->SetEnabled(false);  // only the world canvas
    Click(Vector2(540, 960));   // the screen centre looks at the panel's centre
    EXPECT_EQ(clicks->clicks, 1);
    // 940 is still inside the 1080 pixel wide screen. The ray is cast as usual and passes beside
    // the panel, which reaches just 1 unit to each side.
    Click(Vector2(540 + 400, 960));  // far to the side of a 2-unit panel 10 units away
    EXPECT_EQ(clicks->clicks, 1);
    PointerEventData d(events);
    d.position = Vector2(540, 960);
    std::vector<RaycastResult> hits;
    events->RaycastAll(d, hits);
    ASSERT_FALSE(hits.empty());
    // The central ray runs straight along z, so its length to the panel is the plain 10 units less
    // the near plane.
    EXPECT_NEAR(hits[0].distance, 10.0f - camera->NearClipPlane(), 1e-3f);  // rays start at the near plane
}

TEST_F(EventSystemTest, PhysicsRaycasterClicksColliders) {
    engine::physics::Install(app);
    GameObject* camObject = GameObject::Create("Camera");
    camObject->GetTransform()->SetPosition(Vector3(0, 0, -10));
    camObject->AddComponent<Camera>();
    // Sits on the camera's object and casts through that camera. The main canvas has no images
    // here, so nothing in front of the box can take the click.
    camObject->AddComponent<PhysicsRaycaster>();
    GameObject* box = GameObject::Create("box");
    box->AddComponent<engine::BoxCollider>();
    ClickCounter* boxClicks = box->AddComponent<ClickCounter>();
    Click(Vector2(540, 960));
    EXPECT_EQ(boxClicks->clicks, 1);
    Click(Vector2(100, 960));  // beside the box
    EXPECT_EQ(boxClicks->clicks, 1);
    box->SetLayer(5);
    // The box is on layer 5, bit 32, and the mask holds layer 3, bit 8. They share no bit, so a
    // click at the same place as the first now misses.
    camObject->GetComponent<PhysicsRaycaster>()->SetEventMask(1 << 3);
    Click(Vector2(540, 960));  // not on the event mask
    EXPECT_EQ(boxClicks->clicks, 1);
}

TEST_F(EventSystemTest, PressAndReleaseSendTheGestureEvents) {
    Image* img = MakeImage("b", Root(), Vector2(0), Vector2(200, 200));
    Rec(img, "b");
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    events->ProcessPointer(0, PointerPhase::Moved, Px(5, 0));  // under the threshold
    events->ProcessPointer(0, PointerPhase::Ended, Px(5, 0));
    // The potential drag is announced on the press even though no drag follows. The 5 pixel move
    // leaves no entry, and the release also ends the hover, hence the Exit after the click.
    EXPECT_EQ(log, (Log{"b:Enter#0", "b:Down#0", "b:Potential#0", "b:Up#0", "b:Click#0", "b:Exit#0"}));
}

TEST_F(EventSystemTest, DragBeginsAtTheThreshold) {
    Image* img = MakeImage("b", Root(), Vector2(0), Vector2(400, 400));
    Rec(img, "b");
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    events->ProcessPointer(0, PointerPhase::Moved, Px(9, 0));
    // Nine pixels are one too few, so the last entry is still the one from the press.
    EXPECT_EQ(log.back(), "b:Potential#0");
    // The threshold itself counts. This one move sends both BeginDrag and the first Drag; the move
    // to 30 sends the second, and the release at the same place adds none.
    events->ProcessPointer(0, PointerPhase::Moved, Px(10, 0));  // 10 px: the default threshold
    events->ProcessPointer(0, PointerPhase::Moved, Px(30, 0));
    events->ProcessPointer(0, PointerPhase::Ended, Px(30, 0));
    // The pressed object is the dragged one, so the release still counts as its click.
    EXPECT_EQ(log, (Log{"b:Enter#0", "b:Down#0", "b:Potential#0", "b:BeginDrag#0", "b:Drag#0", "b:Drag#0",
                        "b:Up#0", "b:Click#0", "b:EndDrag#0", "b:Exit#0"}));
}

// Takes presses and clicks but no drags (a button in a scroll list).
class PressOnly : public UIBehaviour,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
public:
    // Has to be set before the first event, because these handlers use it without a null check,
    // unlike Recorder.
    Log* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back("button:Down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("button:Up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("button:Click"); }
};

TEST_F(EventSystemTest, DragOfAnAncestorEndsTheChildsPressWithoutClick) {
    Image* list = MakeImage("list", Root(), Vector2(0), Vector2(600, 600));
    // The list handles drags and the button does not, so a drag that starts on the button is taken
    // by its parent.
    Rec(list, "list");
    Image* button = MakeImage("button", list->GetTransform(), Vector2(0), Vector2(200, 100));
    button->GetGameObject()->AddComponent<PressOnly>()->log = &log;
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    // Past the 10 pixel threshold, but still on the button, which reaches 50 up from its centre.
    // The missing click is therefore due to the drag and not to leaving the button.
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, 40));
    // The release is at another place than the last move, so it brings one more Drag before
    // EndDrag.
    events->ProcessPointer(0, PointerPhase::Ended, Px(0, 0));
    Log relevant;
    // Keeps entries that start with "button" or contain "Drag". The list's hover and potential
    // drag entries are not part of what is checked.
    for (auto& e : log)
        if (e.rfind("button", 0) == 0 || e.find("Drag") != std::string::npos) relevant.push_back(e);
    // The button gets its Up as soon as the parent's drag begins, before the first Drag, and it
    // gets no Click at the real release.
    EXPECT_EQ(relevant, (Log{"button:Down", "list:BeginDrag#0", "button:Up", "list:Drag#0", "list:Drag#0",
                             "list:EndDrag#0"}));
}

TEST_F(EventSystemTest, TwoPointersDragIndependently) {
    Image* left = MakeImage("L", Root(), Vector2(-300, 0), Vector2(300, 300));
    Image* right = MakeImage("R", Root(), Vector2(300, 0), Vector2(300, 300));
    Rec(left, "L");
    Rec(right, "R");
    events->ProcessPointer(1, PointerPhase::Began, Px(-300, 0));
    events->ProcessPointer(2, PointerPhase::Began, Px(300, 0));
    // Drops the enter and press events of both pointers, so the expected log starts with the
    // drags.
    log.clear();
    events->ProcessPointer(1, PointerPhase::Moved, Px(-300, 50));
    events->ProcessPointer(2, PointerPhase::Moved, Px(300, -50));
    // Null means that the pointer is not known. The test stops here in that case instead of
    // reading through the null pointer below.
    ASSERT_NE(events->GetPointerData(1), nullptr);
    EXPECT_TRUE(events->GetPointerData(1)->dragging);
    EXPECT_EQ(events->GetPointerData(1)->pointerDrag.Get(), left->GetGameObject());
    EXPECT_EQ(events->GetPointerData(2)->pointerDrag.Get(), right->GetGameObject());
    events->ProcessPointer(1, PointerPhase::Ended, Px(-300, 50));
    EXPECT_TRUE(events->GetPointerData(2)->dragging);  // the other finger still drags
    // Moves on after the first finger has gone. The log must show a plain Drag here, without a
    // second BeginDrag.
    events->ProcessPointer(2, PointerPhase::Moved, Px(300, -80));
    events->ProcessPointer(2, PointerPhase::Ended, Px(300, -80));
    EXPECT_EQ(log,
              (Log{"L:BeginDrag#1", "L:Drag#1", "R:BeginDrag#2", "R:Drag#2", "L:Up#1", "L:Click#1",
                   "L:EndDrag#1", "L:Exit#1", "R:Drag#2", "R:Up#2", "R:Click#2", "R:EndDrag#2", "R:Exit#2"}));
}

TEST_F(EventSystemTest, MovingOffAndBackSendsExitAndEnter) {
    RectTransform* panel =
        MakeRect("panel", Root(), Vector2(0.5f), Vector2(0.5f), Vector2(0.5f), Vector2(0), Vector2(600, 600));
    auto* panelImg = panel->GetGameObject()->AddComponent<Image>();
    Image* child = MakeImage("child", panel, Vector2(0), Vector2(100, 100));
    Rec(panelImg, "P");
    Rec(child, "C");
    // Far above the 200 pixel moves below, so no drag starts and the hover events are tested by
    // themselves.
    events->SetPixelDragThreshold(1000);
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    // The child ends at 50 and the panel at 300. The panel stays under the pointer, so it must not
    // get an Exit.
    events->ProcessPointer(0, PointerPhase::Moved, Px(200, 0));  // child -> panel only
    events->ProcessPointer(0, PointerPhase::Moved, Px(0, 0));    // back onto the child
    events->ProcessPointer(0, PointerPhase::Canceled, Px(0, 0));
    Log hover;
    for (auto& e : log)
        if (e.find("Enter") != std::string::npos || e.find("Exit") != std::string::npos) hover.push_back(e);
    // Entering the child also enters its parent, child first. The two moves in between concern the
    // child alone, and the cancel sends Exit to both.
    EXPECT_EQ(hover, (Log{"C:Enter#0", "P:Enter#0", "C:Exit#0", "C:Enter#0", "C:Exit#0", "P:Exit#0"}));
    // Canceled: no click.
    for (auto& e : log)
        EXPECT_EQ(e.find("Click"), std::string::npos) << e;
}

TEST_F(EventSystemTest, ScrollGoesToTheHandlerUnderThePointer) {
    Image* img = MakeImage("s", Root(), Vector2(0), Vector2(200, 200));
    Rec(img, "s");
    events->ProcessScroll(Px(0, 0), Vector2(0, 1));
    // On the 1080 pixel wide screen but outside the image, which ends at 100, so no handler
    // receives it.
    events->ProcessScroll(Px(500, 0), Vector2(0, 1));
    // One entry for two scrolls. A scroll is given without a pointer id, and its event carries
    // -100, which keeps it apart from the ids used for presses here.
    EXPECT_EQ(log, (Log{"s:Scroll#-100"}));
}

TEST_F(EventSystemTest, InputOffMeansNoEvents) {
    Image* img = MakeImage("b", Root(), Vector2(0), Vector2(200, 200));
    Rec(img, "b");
    // Deactivating the object clears the current event system, and calls made directly on the
    // component are ignored as well.
    eventSystemObject->SetActive(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    Click(Px(0, 0));
    events->ProcessScroll(Px(0, 0), Vector2(0, 1));
    EXPECT_TRUE(log.empty());
    eventSystemObject->SetActive(true);
    Click(Px(0, 0));
    // The same component works again after reactivation; it does not have to be created anew.
    EXPECT_FALSE(log.empty());
}

TEST_F(EventSystemTest, TurningInputOffMidPressReleasesWithoutClick) {
    Image* img = MakeImage("b", Root(), Vector2(0), Vector2(400, 400));
    Rec(img, "b");
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    // Past the threshold, so the input is switched off with both a press and a drag open.
    events->ProcessPointer(0, PointerPhase::Moved, Px(40, 0));
    events->SetEnabled(false);
    events->ProcessPointer(0, PointerPhase::Ended, Px(40, 0));
    // Up, EndDrag and Exit still arrive, so handlers are not left in a pressed or dragging state.
    // Compared with a normal release after such a drag, only the Click is missing.
    EXPECT_EQ(log, (Log{"b:Enter#0", "b:Down#0", "b:Potential#0", "b:BeginDrag#0", "b:Drag#0", "b:Up#0",
                        "b:EndDrag#0", "b:Exit#0"}));
    // The pointer's record is gone too, so a later press with id 0 starts fresh.
    EXPECT_EQ(events->GetPointerData(0), nullptr);
}

TEST_F(EventSystemTest, FocusLossReleasesPointersAndPausesInput) {
    Image* img = MakeImage("b", Root(), Vector2(0), Vector2(400, 400));
    Rec(img, "b");
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    app.Focus(false);
    // Checked before any further input is sent, so the release can only have come from losing
    // focus.
    EXPECT_EQ(log.back(), "b:Exit#0");
    EXPECT_NE(std::find(log.begin(), log.end(), "b:Up#0"), log.end());
    // The length marks where the focus loss ended. Clicks without focus must not add a single
    // entry.
    const std::size_t before = log.size();
    Click(Px(0, 0));
    EXPECT_EQ(log.size(), before);
    app.Focus(true);
    Click(Px(0, 0));
    EXPECT_EQ(log.back(), "b:Exit#0");
    // The search starts at the mark, so it looks only at what arrived after focus came back. The
    // cast is there because iterator offsets are signed.
    EXPECT_NE(std::find(log.begin() + static_cast<long>(before), log.end(), "b:Click#0"), log.end());
}

TEST_F(EventSystemTest, HandlerMayDestroyWhatItWasPressing) {
    Image* img = MakeImage("b", Root(), Vector2(0), Vector2(400, 400));
    struct Killer : UIBehaviour, IPointerDownHandler {
        // Destroys the object in the middle of its own press, together with this component.
        // Nothing after this line may use members, and the test does not touch img again.
        void OnPointerDown(PointerEventData&) override { Object::DestroyImmediate(GetGameObject()); }
    };
    img->GetGameObject()->AddComponent<Killer>();
    events->ProcessPointer(0, PointerPhase::Began, Px(0, 0));
    // The remaining phases refer to a pressed object that no longer exists. They must run through
    // without using it, and the record must be dropped at the end.
    events->ProcessPointer(0, PointerPhase::Moved, Px(50, 0));
    events->ProcessPointer(0, PointerPhase::Ended, Px(50, 0));
    EXPECT_EQ(events->GetPointerData(0), nullptr);
}

TEST_F(EventSystemTest, PointerOverObjectIsReported) {
    // It has no handler at all; being a raycast target is enough to count as being under the
    // pointer.
    MakeImage("b", Root(), Vector2(0), Vector2(200, 200));
    events->ProcessPointer(3, PointerPhase::Began, Px(0, 0));
    EXPECT_TRUE(events->IsPointerOverGameObject(3));
    // Pointer 4 has never been seen and is reported as over nothing.
    EXPECT_FALSE(events->IsPointerOverGameObject(4));
    events->ProcessPointer(3, PointerPhase::Moved, Px(400, 0));
    // Asked without an id. Pointer 3 is the one pointer in play, and 400 is well outside the
    // image, which ends at 100.
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

}  // namespace
}  // namespace uitest
