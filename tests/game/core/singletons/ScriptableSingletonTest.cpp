/*
 * Checks that a ScriptableSingleton loads the asset named after its class from the root of
 * Resources, and that an object with default values is used when there is none. Each test writes
 * its file into the fixture's project folder before it creates the Application and asks for
 * Instance().
 */
#include <gtest/gtest.h>

#include "engine/assets/ScriptableObject.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "game/core/singletons/ScriptableSingleton.h"
#include "support/ProjectFolder.h"

namespace {
class CurvesTable : public Quorvin::ScriptableSingleton<CurvesTable> {
public:
    // The default differs from the 3 written by the tests, so the value shows whether the asset
    // was read.
    float _scale = 1.0f;
    void Serialize(engine::Archive& ar) override { ar.Field("_scale", _scale, 1.0f); }
};

class ScriptableSingletonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TypeRegistry<engine::ScriptableObject>::Register<CurvesTable>(); }
    test::ProjectFolder project;
};
}  // namespace

TEST_F(ScriptableSingletonTest, LoadsTheAssetNamedLikeTheClassOnceAndKeepsIt) {
    project.Write("Resources/CurvesTable.asset.json", {{"$type", "CurvesTable"}, {"_scale", 3}});
    engine::Application app;
    EXPECT_EQ(CurvesTable::ScriptableName(), "CurvesTable");
    CurvesTable* table = CurvesTable::Instance();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->_scale, 3.0f);
    EXPECT_EQ(CurvesTable::Instance(), table);
}

TEST_F(ScriptableSingletonTest, WithoutTheAssetAnEmptyOneStandsInAfterALogLine) {
    // In a folder it is not found: the name is looked up without any folder.
    project.Write("Resources/Config/CurvesTable.asset.json", {{"$type", "CurvesTable"}, {"_scale", 3}});
    engine::Application app;
    engine::LogCapture log;
    CurvesTable* table = CurvesTable::Instance();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->_scale, 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find resource of CurvesTable"));
    EXPECT_EQ(CurvesTable::Instance(), table);
    // Two Instance() calls leave one line: the failed lookup is not repeated.
    EXPECT_EQ(log.Count("Can't find resource of"), 1);
}
