#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Application.h"
#include "game/core/singletons/SingletonMonoBehaviour.h"
#include "game/core/singletons/SingletonMonoBehaviourAutoCreate.h"
#include "game/core/singletons/SingletonMonoBehaviourResource.h"
#include "game/core/singletons/detail/ResourceTemplates.h"

using engine::Application;
using engine::GameObject;

namespace {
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

// Templates by resource path; each instantiation makes the named object with its component.
class ComponentSingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Quorvin::detail::SetTemplateSource([this](const std::string& path) -> GameObject* {
            auto it = templates.find(path);
            if (it == templates.end()) return nullptr;
            ++instantiated[path];
            return it->second();
        });
    }
    void TearDown() override { Quorvin::detail::SetTemplateSource({}); }

    template <typename T>
    void AddTemplate(const std::string& path, const std::string& objectName) {
        templates[path] = [objectName] {
            GameObject* g = GameObject::Create(objectName);
            g->AddComponent<T>();
            return g;
        };
    }

    std::map<std::string, std::function<GameObject*()>> templates;
    std::map<std::string, int> instantiated;
};
}  // namespace

TEST_F(ComponentSingletonTest, SceneObjectNamedLikeTheClassIsTakenBeforeTheTemplate) {
    Application app;
    AddTemplate<Service>("Prefabs/Service", "Service(Clone)");
    GameObject* placed = GameObject::Create("Service");
    Service* inScene = placed->AddComponent<Service>();
    EXPECT_FALSE(Service::HasInstance());
    EXPECT_FALSE(inScene->IsCreated());

    EXPECT_EQ(Service::Instance(), inScene);
    EXPECT_TRUE(inScene->IsCreated());
    EXPECT_EQ(inScene->initializeCount, 1);
    EXPECT_EQ(instantiated["Prefabs/Service"], 0);
    // Kept across scene changes.
    EXPECT_EQ(placed->GetScene(), app.Scenes().DontDestroyOnLoadScene());
    Service::Instance();
    EXPECT_EQ(inScene->initializeCount, 1);
}

TEST_F(ComponentSingletonTest, SceneObjectWithoutTheComponentFallsBackToTheTemplate) {
    Application app;
    AddTemplate<Service>("Prefabs/Service", "Service(Clone)");
    GameObject::Create("Service");  // the right name, but no Service on it
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "Service(Clone)");
    EXPECT_EQ(instantiated["Prefabs/Service"], 1);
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
    templates["Prefabs/Service"] = [] { return GameObject::Create("Service(Clone)"); };
    engine::LogCapture log;
    Service* s = Service::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name(), "Service");
    EXPECT_EQ(GameObject::Find("Service(Clone)"), nullptr);
}

TEST_F(ComponentSingletonTest, AutoCreateAlwaysMakesANewObject) {
    Application app;
    AddTemplate<AutoService>("Prefabs/AutoService", "AutoService(Clone)");
    AutoService* placed = GameObject::Create("AutoService")->AddComponent<AutoService>();
    AutoService* s = AutoService::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_NE(s, placed);
    EXPECT_EQ(s->Name(), "AutoService");
    EXPECT_EQ(instantiated["Prefabs/AutoService"], 0);
    EXPECT_EQ(placed->initializeCount, 0);
}

TEST_F(ComponentSingletonTest, ResourceVariantUsesOnlyItsTemplate) {
    Application app;
    AddTemplate<ResourceService>("Prefabs/ResourceService", "ResourceService(Clone)");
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
    EXPECT_TRUE(ResourceService::HasInstance());
    // The holder ran once: no second attempt, no second log line.
    EXPECT_EQ(ResourceService::Instance(), nullptr);
    EXPECT_EQ(log.Count("No file in"), 1);
}

TEST_F(ComponentSingletonTest, SubclassIsReturnedTypedAsItsBaseUnderTheBaseName) {
    Application app;
    AddTemplate<LocalResourceService>("Prefabs/ResourceService", "ResourceService(Clone)");
    ResourceService* s = ResourceService::Instance();
    ASSERT_NE(s, nullptr);
    EXPECT_NE(dynamic_cast<LocalResourceService*>(s), nullptr);
}

TEST_F(ComponentSingletonTest, CreateInitializeEntityOnASecondCopyAdoptsIt) {
    Application app;
    Service* first = Service::Instance();
    // A start-up step instantiated a copy that carries the component.
    Service* second = GameObject::Create("Copy")->AddComponent<Service>();
    EXPECT_TRUE(second->IsCreated());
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
    AddTemplate<ResourceService>("Prefabs/ResourceService", "ResourceService(Clone)");
    ResourceService* copy = GameObject::Create("Instantiated")->AddComponent<ResourceService>();
    copy->CreateInitializeEntity();
    EXPECT_EQ(ResourceService::Instance(), copy);
    EXPECT_EQ(instantiated["Prefabs/ResourceService"], 0);
    EXPECT_EQ(copy->initializeCount, 1);
}

TEST_F(ComponentSingletonTest, DestroyedInstanceReadsEmptyAndANewApplicationMakesAnother) {
    {
        Application app;
        Service* s = Service::Instance();
        engine::Object::DestroyImmediate(s->GetGameObject());
        EXPECT_EQ(Service::Instance(), nullptr);
        EXPECT_TRUE(Service::HasInstance());
    }
    Application app;
    EXPECT_FALSE(Service::HasInstance());
    Service* again = Service::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->initializeCount, 1);
}
