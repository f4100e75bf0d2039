// Templates written from objects built in code load back as the same tree.
#include "AssetTestSupport.h"
#include "TreeDump.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/GuidIndex.h"
#include "engine/assets/TemplateWriter.h"
#include "engine/data/JsonFile.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UI.h"

using namespace assettest;
using engine::GameObject;
using engine::Resources;
using nlohmann::json;

namespace {

// Gives the tests an inactive holder to build trees under, so their components stay asleep while
// they are written and compared, and helpers that map a resource name to its file.
class TemplateWriterTest : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // Templates name classes by "$type", such as "Rigidbody", so the engine's own components
        // are registered before anything is written or loaded.
        engine::RegisterEngineComponents();
        holder = GameObject::Create("Holder");
        holder->SetActive(false);
    }
    // Points at the place Resources::Load reads from: File("Props/Crate") is the file behind the
    // resource path "Props/Crate".
    std::filesystem::path File(const std::string& name) {
        return root / "assets" / "Resources" / (name + ".prefab.json");
    }
    json Read(const std::string& name) {
        json doc;
        // EXPECT is used because gtest's ASSERT macros need a function returning void. After a
        // failed read the test carries on with whatever doc holds.
        EXPECT_TRUE(engine::JsonFile::Read(File(name), doc));
        return doc;
    }
    // A crate with a lid on a joint and a label whose button tints its image.
    GameObject* Crate() {
        GameObject* crate = GameObject::Create("Crate", holder->GetTransform());
        auto* body = crate->AddComponent<engine::Rigidbody>();
        body->SetMass(5);
        crate->AddComponent<engine::BoxCollider>()->SetSize({2, 1, 2});
        GameObject* lid = GameObject::Create("Lid", crate->GetTransform());
        lid->GetTransform()->SetLocalPosition({0, 0.6f, 0});
        lid->AddComponent<engine::Rigidbody>();
        // The joint refers up the tree to the crate's body. Together with the button's link to a
        // component on its own object and the label's link to its sibling Lid, the tree holds
        // references in several directions.
        lid->AddComponent<engine::FixedJoint>()->SetConnectedBody(body);
        GameObject* label = engine::ui::CreateUIObject("Label", crate->GetTransform());
        auto* image = label->AddComponent<engine::ui::Image>();
        label->AddComponent<engine::ui::Button>()->SetTargetGraphic(image);
        // Added last on purpose of position: after the transform, Image and Button it is component
        // 3, the index a test below reads.
        auto* health = label->AddComponent<Health>();
        health->_max = 40;
        health->_target = lid;
        return crate;
    }
    GameObject* holder = nullptr;
};

}  // namespace

// Compares twice: crate against prototype covers writing and loading, crate against copy adds
// instantiation on top.
TEST_F(TemplateWriterTest, AWrittenTreeLoadsBackTheSame) {
    GameObject* crate = Crate();
    ASSERT_TRUE(engine::TemplateWriter::Write(crate, File("Props/Crate")));
    auto* prototype = Resources::Load<GameObject>("Props/Crate");
    ASSERT_NE(prototype, nullptr);
    EXPECT_TRUE(SameTree(crate, prototype));
    GameObject* copy = engine::Instantiate(prototype, holder->GetTransform());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(SameTree(crate, copy));
}

TEST_F(TemplateWriterTest, FieldsAtTheirDefaultsAreLeftOutAndTheGuidIsKept) {
    GameObject* plain = GameObject::Create("Plain", holder->GetTransform());
    // Drag is the only value changed, so "_drag" must appear in the file and "_mass" must not.
    plain->AddComponent<engine::Rigidbody>()->SetDrag(0.5f);
    ASSERT_TRUE(engine::TemplateWriter::Write(plain, File("Plain")));
    const json doc = Read("Plain");
    ASSERT_TRUE(doc.contains("$guid"));
    const std::string guid = doc["$guid"].get<std::string>();
    EXPECT_TRUE(engine::GuidIndex::IsValidGuid(guid));
    // Index 0 holds the transform, so the added body comes at index 1.
    const json& body = doc["root"]["components"][1];
    EXPECT_EQ(body["$type"], "Rigidbody");
    EXPECT_EQ(body["_drag"], 0.5);
    EXPECT_FALSE(body.contains("_mass")) << body.dump();

    // Writing again keeps the file's GUID (references to it stay valid); a given one wins.
    ASSERT_TRUE(engine::TemplateWriter::Write(plain, File("Plain")));
    EXPECT_EQ(Read("Plain")["$guid"], guid);
    const std::string other = engine::GuidIndex::NewGuid();
    ASSERT_TRUE(engine::TemplateWriter::Write(plain, File("Plain"), other));
    EXPECT_EQ(Read("Plain")["$guid"], other);
}

TEST_F(TemplateWriterTest, ReferencesLeavingTheTreeAreWrittenEmptyWithAWarning) {
    GameObject* outside = GameObject::Create("Outside");
    GameObject* crate = Crate();
    // Moves the label's target from Lid, inside the crate, to an object the written tree does not
    // contain.
    crate->GetTransform()->Find("Label")->GetGameObject()->GetComponent<Health>()->_target = outside;
    engine::LogCapture log;
    const json doc = engine::TemplateWriter::ToJson(crate);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "cannot name")) << "no warning";
    // ToJson gives the tree alone; the "$guid" seen in written files is not part of its result.
    EXPECT_FALSE(doc.contains("$guid"));
    // Children are written in the order they were created: Lid is 0, Label is 1.
    const json& label = doc["root"]["children"][1];
    ASSERT_EQ(label["name"], "Label");
    // The field is still present but null, not left out as a default would be.
    EXPECT_TRUE(label["components"][3]["_target"].is_null()) << label.dump();
}
