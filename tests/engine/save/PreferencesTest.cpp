/*
 * Checks that preferences keep typed values when the folder is opened again, that a read as
 * another type gives the default, and that the data folder follows the environment or an explicit
 * setting. The last test changes state shared by the whole process, namely environment variables
 * and the global stores, so it puts the variables back before it goes on to the stores.
 */
#include "engine/save/PlayerPrefs.h"

#include <cstdlib>

#include "SaveTestSupport.h"
#include "engine/save/DataFolder.h"
#include "engine/save/SaveStore.h"

class PreferencesTest : public TempFolderTest {};

TEST_F(PreferencesTest, ValuesSurviveARestart) {
    {
        engine::Preferences prefs(folder);
        prefs.SetInt("LoseStreakCounter", 3);
        prefs.SetFloat("volume", 0.7f);
        prefs.SetString("lang", "ru");
    }
    engine::Preferences prefs(folder);
    EXPECT_EQ(prefs.GetInt("LoseStreakCounter", 1), 3);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.7f);
    EXPECT_EQ(prefs.GetString("lang"), "ru");
    EXPECT_EQ(prefs.GetInt("missing", 9), 9);
    EXPECT_TRUE(prefs.Save());
}

TEST_F(PreferencesTest, AnotherTypeReadsAsTheDefault) {
    engine::Preferences prefs(folder);
    // 2.5 must be neither cut to 2 nor turned into text by the reads below; the entry itself stays
    // until it is deleted.
    prefs.SetFloat("value", 2.5f);
    EXPECT_EQ(prefs.GetInt("value", -1), -1);
    EXPECT_EQ(prefs.GetString("value", "d"), "d");
    EXPECT_TRUE(prefs.HasKey("value"));
    prefs.DeleteKey("value");
    EXPECT_FALSE(prefs.HasKey("value"));
    prefs.SetInt("a", 1);
    prefs.DeleteAll();
    // A second object on the same folder sees the deletion while the first is still alive, so it
    // must have reached the disk.
    EXPECT_FALSE(engine::Preferences(folder).HasKey("a"));
}

TEST_F(PreferencesTest, DataFolderComesFromTheSettingThenXdg) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldTest = std::getenv("QB_TEST");
    // Copied before the environment changes, because setenv and unsetenv may invalidate what
    // getenv returned. Afterwards the old pointers are tested for null but not read through.
    std::string savedXdg = oldXdg ? oldXdg : "", savedTest = oldTest ? oldTest : "";
    ::unsetenv("QB_TEST");
    ::setenv("XDG_DATA_HOME", "/some/where", 1);
    EXPECT_EQ(engine::DataFolder::Default(), std::filesystem::path("/some/where/quorvin-brawl"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);  // only absolute paths count
    EXPECT_EQ(engine::DataFolder::Default().filename(), "quorvin-brawl");
    EXPECT_NE(engine::DataFolder::Default().string().find(".local/share"), std::string::npos);
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    if (oldTest) ::setenv("QB_TEST", savedTest.c_str(), 1);

    // Setting the folder reopens the global stores there.
    engine::DataFolder::Set(folder / "a");
    engine::SaveStore::Global().Save("k", 1);
    engine::PlayerPrefs::SetInt("p", 2);
    engine::DataFolder::Set(folder / "b");
    EXPECT_FALSE(engine::SaveStore::Global().KeyExists("k"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("p"));
    // Going back to the first folder shows that the switch left its values on disk.
    engine::DataFolder::Set(folder / "a");
    EXPECT_EQ(engine::SaveStore::Global().Load("k", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("p"), 2);
    EXPECT_EQ(engine::DataFolder::Path(), folder / "a");
}
