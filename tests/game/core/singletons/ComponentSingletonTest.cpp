/*
 * Checks where a singleton component gets its instance from: an object in the scene, a prefab
 * template, a newly made object, or a component that puts itself forward through
 * CreateInitializeEntity. The service classes count their Initialize calls to show that setup
 * happens once, and the fixture supplies a project folder for the templates. Creation is lazy, so
 * a test must place its objects and templates before the first Instance() call. A new Application
 * starts with no instance.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/singletons/SingletonMonoBehaviour.h"
#include "game/core/singletons/SingletonMonoBehaviourAutoCreate.h"
#include "game/core/singletons/SingletonMonoBehaviourResource.h"
#include "support/ProjectFolder.h"

using engine::Application;
using engine::GameObject;

namespace {
// Takes the singleton variant as a template parameter, so one counter serves all three. Self is
// handed on to the variant, which is how Instance() comes back typed as the concrete service.
template <typename Self, template <typename> class Base>
class Counted : public Base<Self> {
public:
    void Initialize() override { ++initializeCount; }
    int initializeCount = 0;
};

class Service : public Counted<Service, Quorvin::SingletonMonoBehaviour> {};
class AutoService : public Counted<AutoService, Quorvin::SingletonMonoBehaviourAutoCreate> {};
class ResourceService : public Counted<ResourceService, Quorvin::SingletonMonoBehaviourResource> {};
// A subclass shares the base's name, template and instance.
class LocalResourceService : public ResourceService {};

// A project folder whose templates the test writes; the singleton classes are registered so
// templates can name them.
class ComponentSingletonTest : public ::testing::Test {
protected:
    // Runs before every test, so the same classes are registered repeatedly. Registration has to
    // come before a template is loaded, because the "$type" text is resolved to a class by name.
    void SetUp() override {
        engine::ComponentRegistry::Register<Service>();
        engine::ComponentRegistry::Register<AutoService>();
        engine::ComponentRegistry::Register<ResourceService>();
        engine::ComponentRegistry::Register<LocalResourceService>();
    }
    // "Prefabs/<name>" holding one component of class `type` (none when empty).
    void AddTemplate(const std::string& name, const std::string& type) {
        // An empty type leaves the array empty, which gives a template that exists but lacks the
        // component. AddTemplate("Service", "Service") writes
        // Resources/Prefabs/Service.prefab.json with one Service on its root.
        nlohmann::json components = nlohmann::json::array();
        if (!type.empty()) components.push_back({{"$type", type}});
        project.Write("Resources/Prefabs/" + name + ".prefab.json",
                      {{"root", {{"$id", 1}, {"components", components}}}});
    }

    // As a fixture member it is built before the test body and destroyed after it, so the folder
    // outlasts the Application created there.
    test::ProjectFolder project;
};
}  // namespace

TEST_F(ComponentSingletonTest, SceneObjectNamedLikeTheClassIsTakenBeforeTheTemplate) {
    Application app;
    AddTemplate("Service", "Service");
    GameObject* placed = GameObject::Create("Service");
    Service* inScene = placed->AddComponent<Service>();
    // Adding the component to an object does not make it the instance; that happens at the first
    // Instance() call.
    EXPECT_FALSE(Service::HasInstance());
    EXPECT_FALSE(inScene->IsCreated());

    EXPECT_EQ(Service::Instance(), inScene);
    EXPECT_TRUE(inScene->IsCreated());
    EXPECT_EQ(inScene->initializeCount, 1);
    // An object made from a template gets "(Clone)" after its name, so finding none shows that the
    // template was not used.
    EXPECT_EQ(GameObject::Find("Service(Clone)"), nullptr);
    // Kept across scene changes.
    EXPECT_EQ(placed->GetScene(), app.Scenes().DontDestroyOnLoadScene());
    // A later call returns the stored instance and must not initialize it again.
    Service::Instance();
    EXPECT_EQ(inScene->initializeCount, 1);
}

TEST_F(ComponentSingletonTest, SceneObjectWithoutTheComponentFallsBackToTheTemplate) {
    Application app;
    AddTemplate("Service", "Service");
    GameObject::Create("Service");  // the right name, but no Service on it
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "Service(Clone)");
    EXPECT_EQ(s->initializeCount, 1);
}

TEST_F(ComponentSingletonTest, WithoutSceneObjectOrTemplateANewObjectIsMade) {
    Application app;
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "Service");
    EXPECT_EQ(s->GetGameObject()->GetScene(), app.Scenes().DontDestroyOnLoadScene());
    EXPECT_EQ(s->initializeCount, 1);
}

TEST_F(ComponentSingletonTest, TemplateWithoutTheComponentCountsAsNone) {
    Application app;
    AddTemplate("Service", "");
    engine::LogCapture log;
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "Service");
    // The unusable template must not leave a stray copy in the scene either.
    EXPECT_EQ(GameObject::Find("Service(Clone)"), nullptr);
}

TEST_F(ComponentSingletonTest, AutoCreateAlwaysMakesANewObject) {
    Application app;
    AddTemplate("AutoService", "AutoService");
    // A scene object and a template are both on offer here, and this variant has to pass over
    // both.
    AutoService* placed = GameObject::Create("AutoService")->AddComponent<AutoService>();
    AutoService* s = AutoService::Instance();
    ASSERT_NE(s, nullptr);
    // Both objects are named "AutoService", so the pointers are what tells them apart.
    EXPECT_NE(s, placed);
    EXPECT_EQ(s->Name(), "AutoService");
    EXPECT_EQ(GameObject::Find("AutoService(Clone)"), nullptr);
    EXPECT_EQ(placed->initializeCount, 0);
}

TEST_F(ComponentSingletonTest, ResourceVariantUsesOnlyItsTemplate) {
    Application app;
    AddTemplate("ResourceService", "ResourceService");
    // Carries the right name and component, yet this variant ignores it and instantiates the
    // template.
    GameObject::Create("ResourceService")->AddComponent<ResourceService>();
    ResourceService* s = ResourceService::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "ResourceService(Clone)");
    EXPECT_EQ(s->initializeCount, 1);
}

TEST_F(ComponentSingletonTest, MissingTemplateIsLoggedAndTheInstanceIsEmpty) {
    Application app;
    engine::LogCapture log;
    EXPECT_EQ(ResourceService::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "No file in \"Resources/Prefabs/\" for singleton named ResourceService"));
    // True although the pointer is null: it says that the lookup has been made, not that it found
    // something. Code that needs the object must test the pointer itself.
    EXPECT_TRUE(ResourceService::HasInstance());
    // The holder ran once: no second attempt, no second log line.
    EXPECT_EQ(ResourceService::Instance(), nullptr);
    EXPECT_EQ(log.Count("No file in"), 1);
}

// LocalResourceService inherits ResourceService as its Self, so the template is looked up under
// the base's name and Instance() has the base's type. The template may still name the subclass,
// and the cast shows that the real object is one.
TEST_F(ComponentSingletonTest, SubclassIsReturnedTypedAsItsBaseUnderTheBaseName) {
    Application app;
    AddTemplate("ResourceService", "LocalResourceService");
    ResourceService* s = ResourceService::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_NE(dynamic_cast<LocalResourceService*>(s), nullptr);
}

TEST_F(ComponentSingletonTest, CreateInitializeEntityOnASecondCopyAdoptsIt) {
    Application app;
    Service* first = Service::Instance();
    // A start-up step instantiated a copy that carries the component.
    Service* second = GameObject::Create("Copy")->AddComponent<Service>();
    // True even though this copy has not been adopted or initialized. It tells whether the class
    // has an instance, not whether this object is that instance.
    EXPECT_TRUE(second->IsCreated());
    // Replaces the stored instance with this copy, initializes it and moves it to the scene that
    // is kept across changes.
    second->CreateInitializeEntity();
    EXPECT_EQ(Service::Instance(), second);
    EXPECT_EQ(second->initializeCount, 1);
    EXPECT_EQ(second->GetGameObject()->GetScene(), app.Scenes().DontDestroyOnLoadScene());
    // The first copy is left alone, just no longer returned.
    EXPECT_EQ(first->initializeCount, 1);
    EXPECT_NE(GameObject::Find("Service"), nullptr);
}

TEST_F(ComponentSingletonTest, AdoptionBeforeFirstUseSkipsTheFactory) {
    Application app;
    AddTemplate("ResourceService", "ResourceService");
    ResourceService* copy = GameObject::Create("Instantiated")->AddComponent<ResourceService>();
    // Fills the stored instance before anyone has asked for it, so the later Instance() call has
    // nothing to create. The template is there to show this: had it been used, a clone would
    // exist.
    copy->CreateInitializeEntity();
    EXPECT_EQ(ResourceService::Instance(), copy);
    EXPECT_EQ(GameObject::Find("ResourceService(Clone)"), nullptr);
    EXPECT_EQ(copy->initializeCount, 1);
}

TEST_F(ComponentSingletonTest, DestroyedInstanceReadsEmptyAndANewApplicationMakesAnother) {
    {
        Application app;
        Service* s = Service::Instance();
        engine::Object::DestroyImmediate(s->GetGameObject());
        // A destroyed instance is not replaced within the same Application; callers get null from
        // then on, while HasInstance() stays true.
        EXPECT_EQ(Service::Instance(), nullptr);
        EXPECT_TRUE(Service::HasInstance());
    }
    // The inner scope has ended the first Application, and with it the stored instance, so the
    // lookup starts afresh and makes a new object with its own count.
    Application app;
    EXPECT_FALSE(Service::HasInstance());
    Service* again = Service::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->initializeCount, 1);
}
